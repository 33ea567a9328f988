// The maker's two addresses and the one way the game hands a link to the
// desktop: the about screen's buttons and the crash reporter's fallback
// both open theirs here.
#pragma once

#include <string>

namespace platform {

// Build settings: the support mailbox (crash mails and the about screen's
// mail link) and the web site's address with its scheme.
const char* supportMailbox();
const char* website();

// Opens uri with the desktop's handler (SDL_OpenURL); 0 when it was handed
// over, -1 when nothing could take it. Any thread.
int openUri(const std::string& uri);

namespace testing {
// Replaces the desktop handler (null: the desktop's again), so no test
// starts a browser or a mail client.
void setUriOpener(int (*opener)(const std::string& uri));
}  // namespace testing

}  // namespace platform
