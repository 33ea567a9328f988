#include "platform/links.h"

#include <SDL.h>

#include <atomic>

namespace platform {

namespace {

// The crash reporter may open its link from its worker thread.
std::atomic<int (*)(const std::string&)> g_opener{nullptr};

}  // namespace

const char* supportMailbox() { return TM_SUPPORT_MAILBOX; }
const char* website() { return TM_WEBSITE; }

int openUri(const std::string& uri) {
    if (auto* opener = g_opener.load()) return opener(uri);
    return SDL_OpenURL(uri.c_str());
}

namespace testing {
void setUriOpener(int (*opener)(const std::string& uri)) { g_opener.store(opener); }
}  // namespace testing

}  // namespace platform
