/*
 * Feeds hand-built SDL events to app::applyInputEvent and reads back what they leave in an
 * app::Ctx: queued UI keys, flags, mouse state and the returned EventAction. The key and pad table
 * gives each row a fresh Ctx, while the mouse test keeps one across calls because its checks
 * depend on what builds up between them. app::debugGesture is tested apart, from an event and a
 * finger count without a Ctx. The last test fills a Ctx and checks what app::resetFrame clears and
 * what it leaves.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "app/ctx.h"
#include "app/events.h"

namespace {

using app::UiKey;

// The event's type tells the receiver which member of the SDL_Event union to read, so it is set
// together with the matching key member. A held key is written as one call with repeat false
// followed by calls with repeat true.
SDL_Event key(SDL_Keycode k, bool repeat = false, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event padButton(SDL_GameControllerButton b) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    // SDL stores the button as a Uint8, so b must be a real button: SDL_CONTROLLER_BUTTON_INVALID
    // is -1 and would wrap to 255.
    e.cbutton.button = Uint8(b);
    return e;
}

// Gathers four Ctx flags into one value so that a row compares them at once. The tables fill it by
// position, so the field order matters: {false, true, true, true} means again, next and prev
// without pause, and {} means none.
struct Flags {
    bool pause, again, next, prev;
    bool operator==(const Flags&) const = default;
};

Flags flags(const app::Ctx& c) { return {c.pause, c.again, c.next, c.prev}; }

}  // namespace

TEST(Events, KeysAndPadButtonsOfOneFrame) {
    struct Case {
        const char* note;
        std::vector<SDL_Event> events;
        std::vector<UiKey> keys;
        Flags flags;
        // Only the action of the row's last event is kept, so an event whose action matters has to
        // stand last.
        app::EventAction last;
    };
    // Keys are compared in order and with duplicates. The pad row sends eight events but expects
    // six keys: Start sets only the pause flag and X adds nothing.
    const Case cases[] = {
        {.note = "arrows and WASD navigate",
         .events = {key(SDLK_UP), key(SDLK_s), key(SDLK_LEFT), key(SDLK_d)},
         .keys = {UiKey::Up, UiKey::Down, UiKey::Left, UiKey::Right}, .flags = {},
         .last = app::EventAction::None},
        {.note = "Return, keypad Enter and Space confirm",
         .events = {key(SDLK_RETURN), key(SDLK_KP_ENTER), key(SDLK_SPACE)},
         .keys = {UiKey::Ok, UiKey::Ok, UiKey::Ok}, .flags = {}, .last = app::EventAction::None},
        {.note = "held Escape: Back on every repeat, pause once",
         .events = {key(SDLK_ESCAPE), key(SDLK_ESCAPE, true), key(SDLK_ESCAPE, true)},
         .keys = {UiKey::Back, UiKey::Back, UiKey::Back}, .flags = {true, false, false, false},
         .last = app::EventAction::None},
        {.note = "a repeat alone does not pause", .events = {key(SDLK_ESCAPE, true)},
         .keys = {UiKey::Back}, .flags = {}, .last = app::EventAction::None},
        {.note = "Backspace goes back without pausing", .events = {key(SDLK_BACKSPACE)},
         .keys = {UiKey::Back}, .flags = {}, .last = app::EventAction::None},
        {.note = "Android Back goes back and pauses", .events = {key(SDLK_AC_BACK)},
         .keys = {UiKey::Back}, .flags = {true, false, false, false},
         .last = app::EventAction::None},
        {.note = "P and Pause pause without a key", .events = {key(SDLK_p), key(SDLK_PAUSE)},
         .keys = {}, .flags = {true, false, false, false}, .last = app::EventAction::None},
        {.note = "R, PageDown, PageUp on first press",
         .events = {key(SDLK_r), key(SDLK_PAGEDOWN), key(SDLK_PAGEUP)}, .keys = {},
         .flags = {false, true, true, true}, .last = app::EventAction::None},
        {.note = "their repeats do nothing",
         .events = {key(SDLK_r, true), key(SDLK_PAGEDOWN, true), key(SDLK_PAGEUP, true)},
         .keys = {}, .flags = {}, .last = app::EventAction::None},
        {.note = "F11 toggles fullscreen on the first press only", .events = {key(SDLK_F11)},
         .keys = {}, .flags = {}, .last = app::EventAction::ToggleFullscreen},
        {.note = "F11 repeat", .events = {key(SDLK_F11, true)}, .keys = {}, .flags = {},
         .last = app::EventAction::None},
        {.note = "F9 asks for the developer screen on its first press only, and for nothing else",
         .events = {key(SDLK_F9)}, .keys = {}, .flags = {}, .last = app::EventAction::ToggleDebug},
        {.note = "F9 repeat", .events = {key(SDLK_F9, true)}, .keys = {}, .flags = {},
         .last = app::EventAction::None},
        {.note = "Ctrl+Q quits and appends nothing", .events = {key(SDLK_q, false, KMOD_RCTRL)},
         .keys = {}, .flags = {}, .last = app::EventAction::Quit},
        {.note = "Q alone is nothing here", .events = {key(SDLK_q)}, .keys = {}, .flags = {},
         .last = app::EventAction::None},
        {.note = "pad: A, B, d-pad navigate, Start pauses",
         .events = {padButton(SDL_CONTROLLER_BUTTON_A), padButton(SDL_CONTROLLER_BUTTON_B), padButton(SDL_CONTROLLER_BUTTON_DPAD_UP), padButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN), padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), padButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), padButton(SDL_CONTROLLER_BUTTON_START), padButton(SDL_CONTROLLER_BUTTON_X)},
         .keys = {UiKey::Ok, UiKey::Back, UiKey::Up, UiKey::Down, UiKey::Left, UiKey::Right},
         .flags = {true, false, false, false}, .last = app::EventAction::None},
    };
    for (const Case& c : cases) {
        app::Ctx ctx;
        app::EventAction last = app::EventAction::None;
        // No reset runs between a row's events, so they count as one frame: keys append and a flag
        // once set stays set, even when a later repeat does not raise it.
        for (const SDL_Event& e : c.events) last = app::applyInputEvent(e, ctx);
        EXPECT_EQ(ctx.keys, c.keys) << c.note;
        EXPECT_EQ(flags(ctx), c.flags) << c.note;
        EXPECT_EQ(last, c.last) << c.note;
    }
}

// The third finger down is the gesture; the first, second and fourth are not.
TEST(Events, ThreeFingersAreTheDeveloperGesture) {
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    SDL_Event up{};
    up.type = SDL_FINGERUP;
    struct Case {
        const SDL_Event* e;
        int fingers;
        bool gesture;
    };
    // The finger count comes from the table, not from the event. The last row shows that three
    // fingers are not enough: lifting one is no gesture.
    const Case cases[] = {{.e = &down, .fingers = 1, .gesture = false}, {.e = &down, .fingers = 2, .gesture = false},
                          {.e = &down, .fingers = 3, .gesture = true},  {.e = &down, .fingers = 4, .gesture = false},
                          {.e = &up, .fingers = 3, .gesture = false}};
    for (const Case& c : cases) EXPECT_EQ(app::debugGesture(*c.e, c.fingers), c.gesture) << c.fingers;
}

TEST(Events, MouseButtonsWheelAndQuit) {
    app::Ctx ctx;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    app::applyInputEvent(e, ctx);
    // Checked before the left press, because mousePressed stays set once raised and would hide a
    // right button that counted.
    EXPECT_FALSE(ctx.mousePressed);
    e.button.button = SDL_BUTTON_LEFT;
    app::applyInputEvent(e, ctx);
    e.type = SDL_MOUSEBUTTONUP;
    app::applyInputEvent(e, ctx);
    // The release must not undo the press, or a click that starts and ends within one frame would
    // be lost.
    EXPECT_TRUE(ctx.mousePressed);
    EXPECT_TRUE(ctx.mouseReleased);

    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.y = 2;
    app::applyInputEvent(w, ctx);
    w.wheel.y = -3;
    app::applyInputEvent(w, ctx);
    // Wheel steps add up within a frame: 2 + (-3) = -1. Keeping only the last event would give -3.
    EXPECT_EQ(ctx.wheel, -1);

    SDL_Event q{};
    q.type = SDL_QUIT;
    EXPECT_EQ(app::applyInputEvent(q, ctx), app::EventAction::Quit);
}

TEST(Events, FrameResetKeepsQuitShotAndTextScale) {
    app::Ctx ctx;
    // Escape fills two fields at once, a Back key and the pause flag, so both have something to
    // lose in the reset.
    app::applyInputEvent(key(SDLK_ESCAPE), ctx);
    ctx.quit = ctx.playing = ctx.focusLost = ctx.clickTaken = true;
    ctx.shotPath = "x.png";
    ctx.wheel = 3;
    app::resetFrame(ctx);
    EXPECT_TRUE(ctx.keys.empty());
    EXPECT_FALSE(ctx.pause || ctx.playing || ctx.focusLost || ctx.clickTaken);
    EXPECT_EQ(ctx.wheel, 0);
    EXPECT_TRUE(ctx.quit);
    EXPECT_EQ(ctx.shotPath, "x.png");
    // Nothing here sets textScale, so 1.0 is the value a new Ctx starts with; a reset that zeroed
    // it would fail.
    EXPECT_EQ(ctx.textScale, 1.0);
}
