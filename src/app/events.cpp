/*
 * Turns one SDL event at a time into changes of the frame context or an action for the caller.
 * applyInputEvent tests the debug gesture first, then passes key presses to keyDown and controller
 * buttons to padButton, and handles mouse buttons and wheel itself. Flags, keys and wheel steps
 * gather in the context over a frame's events, so resetFrame must run before the first of them.
 */
#include "app/events.h"

#include <SDL.h>

#include "app/ctx.h"

namespace app {

namespace {

EventAction keyDown(const SDL_KeyboardEvent& k, Ctx& ctx) {
    const SDL_Keycode key = k.keysym.sym;
    // One-shot flags act on the first press only; navigation keys repeat.
    const bool first = k.repeat == 0;
    if (key == SDLK_F11) return first ? EventAction::ToggleFullscreen : EventAction::None;
    if (key == SDLK_q && (k.keysym.mod & KMOD_CTRL)) return EventAction::Quit;
    if (first) {
        // Escape and the AC_BACK key also push Back in the switch below, so one press gives both;
        // held down, they go on pushing Back but set pause once.
        if (key == SDLK_p || key == SDLK_ESCAPE || key == SDLK_PAUSE || key == SDLK_AC_BACK)
            ctx.pause = true;
        if (key == SDLK_r) ctx.again = true;
        if (key == SDLK_PAGEDOWN) ctx.next = true;
        if (key == SDLK_PAGEUP) ctx.prev = true;
    }
    switch (key) {
        case SDLK_UP:
        case SDLK_w: ctx.keys.push_back(UiKey::Up); break;
        case SDLK_DOWN:
        case SDLK_s: ctx.keys.push_back(UiKey::Down); break;
        case SDLK_LEFT:
        case SDLK_a: ctx.keys.push_back(UiKey::Left); break;
        case SDLK_RIGHT:
        case SDLK_d: ctx.keys.push_back(UiKey::Right); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: ctx.keys.push_back(UiKey::Ok); break;
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: ctx.keys.push_back(UiKey::Back); break;
        default: break;
    }
    return EventAction::None;
}

void padButton(Uint8 button, Ctx& ctx) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: ctx.keys.push_back(UiKey::Ok); break;
        case SDL_CONTROLLER_BUTTON_B: ctx.keys.push_back(UiKey::Back); break;
        case SDL_CONTROLLER_BUTTON_START: ctx.pause = true; break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: ctx.keys.push_back(UiKey::Up); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: ctx.keys.push_back(UiKey::Down); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: ctx.keys.push_back(UiKey::Left); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: ctx.keys.push_back(UiKey::Right); break;
        default: break;
    }
}

}  // namespace

bool debugGesture(const SDL_Event& e, int fingersDown) {
    if (e.type == SDL_KEYDOWN) return e.key.keysym.sym == SDLK_F9 && e.key.repeat == 0;
    return e.type == SDL_FINGERDOWN && fingersDown == 3;
}

EventAction applyInputEvent(const SDL_Event& e, Ctx& ctx) {
    // tfinger is the valid member of the event union for finger events alone, so other types pass
    // 0 without reading it.
    const int fingers = e.type == SDL_FINGERDOWN ? SDL_GetNumTouchFingers(e.tfinger.touchId) : 0;
    if (debugGesture(e, fingers)) return EventAction::ToggleDebug;
    switch (e.type) {
        case SDL_QUIT: return EventAction::Quit;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) ctx.mousePressed = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) ctx.mouseReleased = true;
            break;
        // A frame may bring several wheel events, so their steps are summed: 1, 1 and -1 leave 1.
        case SDL_MOUSEWHEEL: ctx.wheel += e.wheel.y; break;
        case SDL_KEYDOWN: return keyDown(e.key, ctx);
        case SDL_CONTROLLERBUTTONDOWN: padButton(e.cbutton.button, ctx); break;
        default: break;
    }
    return EventAction::None;
}

}  // namespace app
