// The maker's two addresses and the way the game hands a link to the
// desktop: the about screen's buttons open theirs here. (The crash
// reporter starts xdg-open itself, for it must know whether anything took
// the link, which SDL_OpenURL never says.)
#pragma once

#include <string>

namespace platform {

// Build settings: the support mailbox (crash mails and the about screen's
// mail link) and the web site's address with its scheme.
const char* supportMailbox();
const char* website();

// Opens uri with the desktop's handler (SDL_OpenURL, which answers 0
// whether or not a program took it). Any thread.
int openUri(const std::string& uri);

namespace testing {
// Replaces the desktop handler (null: the desktop's again), so no test
// starts a browser or a mail client.
void setUriOpener(int (*opener)(const std::string& uri));
}  // namespace testing

}  // namespace platform
