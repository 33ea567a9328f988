// Every message box of the program goes through here, so tests can answer
// one without a display. Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct SDL_Window;

namespace app {

struct MessageBox {
    enum Kind { Information, Warning, Error };
    struct Button {
        int id;
        std::string text;
        bool returnDefault = false;
        bool escapeDefault = false;
    };
    Kind kind = Information;
    SDL_Window* parent = nullptr;  // null: no parent window
    std::string title;
    std::string text;
    std::vector<Button> buttons;   // empty: SDL's single OK button
};

// Shows the box and waits; the id of the chosen button, 0 for a box without
// buttons, -1 when nothing could be shown.
int showMessageBox(const MessageBox& box);

// Tests answer boxes with their own function; null restores SDL.
using MessageBoxHandler = int (*)(const MessageBox& box);
void setMessageBoxHandler(MessageBoxHandler handler);

// text as SDL's own box shows it: that box draws the marks that keep a
// path's order in a right-to-left text as boxes and never wraps, so they go
// and lines are broken at spaces to about `columns` characters.
std::string sdlBoxText(const std::string& text, std::size_t columns = 72);

// The translated text of key, whose one %s takes path.
std::string textWithPath(const char* key, const std::string& path);
// The same for a text whose two %s take first and second.
std::string textWithPaths(const char* key, const std::string& first, const std::string& second);

// The start-up dialogs. A second copy is refused with the first box; a
// start that could take no lock at all (in the data directory dir or in the
// user's runtime directory) with the second.
MessageBox alreadyRunningBox();
MessageBox noLockBox(const std::string& dir);
// The system grants the game too few resources; detail names the limit
// ("ulimit -u: 4 < 61") or what was refused.
MessageBox resourcesBox(const std::string& detail);
// Files a newer version wrote were copied to `copies` before this version
// saves over them.
void tellNewerFormat(SDL_Window* parent, const std::vector<std::string>& copies);
// Asks whether to send the previous run's crash report. Unanswered: no box
// could be shown, so the player never saw the question.
enum class CrashAnswer { Send, Discard, Unanswered };
CrashAnswer askToSendCrashReport(SDL_Window* parent);
// No mail program, mailto handler or folder window took the report at
// `report`: it was not sent and is offered again at the next start.
MessageBox crashNotSentBox(SDL_Window* parent, const std::string& report);

}  // namespace app
