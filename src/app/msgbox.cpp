/*
 * Builds the program's message boxes and shows them through one replaceable handler, or through
 * SDL when none is set. Some builders only return a filled box for the caller to show;
 * tellNewerFormat and askToSendCrashReport show theirs at once. Texts with a path carry invisible
 * isolate marks around it, and these are stripped only on the SDL route, so a handler sees the
 * text with its marks.
 */
#include "app/msgbox.h"

#include <SDL.h>

#include <cstdio>

#include "app/signals.h"
#include "i18n/i18n.h"
#include "platform/version.h"

namespace app {

namespace {

MessageBoxHandler g_handler = nullptr;

Uint32 sdlFlags(MessageBox::Kind k) {
    switch (k) {
        case MessageBox::Warning: return SDL_MESSAGEBOX_WARNING;
        case MessageBox::Error: return SDL_MESSAGEBOX_ERROR;
        // Leaves the switch for the return below, which also answers a value outside the enum.
        case MessageBox::Information: break;
    }
    return SDL_MESSAGEBOX_INFORMATION;
}

int showWithSdl(const MessageBox& box) {
    const ChildrenEndWithUs guard;  // a box never outlives the game
    const std::string text = sdlBoxText(box.text);
    if (box.buttons.empty()) {
        return SDL_ShowSimpleMessageBox(sdlFlags(box.kind), box.title.c_str(), text.c_str(),
                                        box.parent) == 0
                   ? 0
                   : -1;
    }
    // The SDL structures only borrow the strings of box and text, so both must outlive the call,
    // and the vector must be full before its data() is taken.
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const auto& b : box.buttons) {
        Uint32 f = 0;
        if (b.returnDefault) f |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (b.escapeDefault) f |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        buttons.push_back({f, b.id, b.text.c_str()});
    }
    SDL_MessageBoxData data{};
    data.flags = sdlFlags(box.kind);
    data.window = box.parent;
    data.title = box.title.c_str();
    data.message = text.c_str();
    data.numbuttons = int(buttons.size());
    data.buttons = buttons.data();
    // Stays -1 if SDL succeeds without naming a button, which callers read as no answer.
    int chosen = -1;
    if (SDL_ShowMessageBox(&data, &chosen) != 0) return -1;
    return chosen;
}

// The bound comes first so that a sequence cut off at the end of s is not read past. Bytes are
// compared unsigned, since a signed char never equals 0xE2.
bool isolateMark(const std::string& s, std::size_t i) {
    // U+2066..U+2069 are E2 81 A6..A9 in UTF-8.
    const auto at = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    return i + 2 < s.size() && at(i) == 0xE2 && at(i + 1) == 0x81 && at(i + 2) >= 0xA6 && at(i + 2) <= 0xA9;
}

}  // namespace

// Wraps greedily in one pass. lastSpace indexes out, not text, because dropped marks shift the two
// apart. With columns 5, "ab cdef" overflows at e: the space becomes a newline, shown restarts at
// 3 for "cde", and f follows.
std::string sdlBoxText(const std::string& text, std::size_t columns) {
    std::string out;
    std::size_t lastSpace = std::string::npos, shown = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (isolateMark(text, i)) {
            i += 3;
            continue;
        }
        const char c = text[i++];
        out += c;
        if (c == '\n') {
            lastSpace = std::string::npos;
            shown = 0;
            continue;
        }
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // the rest of a character
        if (c == ' ') lastSpace = out.size() - 1;
        // A word longer than columns stays whole; the line then breaks at the next space.
        if (++shown <= columns || lastSpace == std::string::npos) continue;
        // Break at the last space: what followed it starts the next line.
        out[lastSpace] = '\n';
        shown = 0;
        // Counts characters by their lead bytes, as above, so accented letters weigh one.
        for (std::size_t j = lastSpace + 1; j < out.size(); ++j)
            if ((static_cast<unsigned char>(out[j]) & 0xC0) != 0x80) ++shown;
        lastSpace = std::string::npos;
    }
    return out;
}

int showMessageBox(const MessageBox& box) {
    return g_handler ? g_handler(box) : showWithSdl(box);
}

void setMessageBoxHandler(MessageBoxHandler handler) { g_handler = handler; }

MessageBox alreadyRunningBox() {
    MessageBox box;
    box.title = i18n::T("instance.title");
    box.text = i18n::T("instance.body");
    return box;
}

namespace {

// A path keeps its own left-to-right order inside a right-to-left text.
std::string isolated(const std::string& path) { return "\u2068" + path + "\u2069"; }

}  // namespace

std::string textWithPath(const char* key, const std::string& path) {
    // The translation is itself the format, so a literal percent sign in it must be doubled. Text
    // beyond 2047 bytes is cut.
    char text[2048];
    std::snprintf(text, sizeof text, i18n::T(key), isolated(path).c_str());
    return text;
}

std::string textWithPaths(const char* key, const std::string& first, const std::string& second) {
    char text[4096];
    std::snprintf(text, sizeof text, i18n::T(key), isolated(first).c_str(), isolated(second).c_str());
    return text;
}

namespace {

// An error box of the text of key, with path (or a detail) set apart in it.
MessageBox errorWithPath(const char* key, const std::string& path) {
    MessageBox box;
    box.kind = MessageBox::Error;
    box.title = platform::kTitle;
    box.text = textWithPath(key, path);
    return box;
}

}  // namespace

MessageBox noLockBox(const std::string& dir) { return errorWithPath("instance.nolock", dir); }

MessageBox resourcesBox(const std::string& detail) { return errorWithPath("app.resources", detail); }

// One box per copy, each waiting for the one before; an empty list shows nothing.
void tellNewerFormat(SDL_Window* parent, const std::vector<std::string>& copies) {
    for (const std::string& copy : copies) {
        MessageBox box;
        box.kind = MessageBox::Warning;
        box.parent = parent;
        box.title = platform::kTitle;
        box.text = textWithPath("app.save_newer", copy);
        showMessageBox(box);
    }
}

MessageBox crashNotSentBox(SDL_Window* parent, const std::string& report) {
    MessageBox box;
    box.kind = MessageBox::Warning;
    box.parent = parent;
    box.title = i18n::T("crash.title");
    box.text = textWithPath("crash.not_sent", report);
    return box;
}

CrashAnswer askToSendCrashReport(SDL_Window* parent) {
    MessageBox box;
    box.kind = MessageBox::Warning;
    box.parent = parent;
    box.title = i18n::T("crash.title");
    box.text = i18n::T("crash.body");
    // Return sends and Escape discards; the ids are what the switch below tests.
    box.buttons = {{1, i18n::T("crash.send"), true, false},
                   {0, i18n::T("crash.discard"), false, true}};
    switch (showMessageBox(box)) {
        case 1: return CrashAnswer::Send;
        // Kept apart from a refusal, so the caller can tell that the question went unanswered.
        case -1: return CrashAnswer::Unanswered;
        default: return CrashAnswer::Discard;
    }
}

}  // namespace app
