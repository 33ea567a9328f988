/*
 * Turns the current keyboard and controller state into one set of action bits. Whoever needs input
 * calls heldActions, which samples the devices at that moment and ORs the result with bits fixed
 * by an environment variable. Events serve only to open and close the controller, so the readings
 * are as fresh as SDL's last event pump. The conversions from key array, pad snapshot and text to
 * bits touch no device and can be run on made-up input.
 */
#include "platform/input.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>

#include "platform/log.h"

namespace input {

namespace {

// Owned here; null means no controller is open. Callers of openFirstPad make sure it is null
// first, because that function overwrites it without closing.
SDL_GameController* g_pad = nullptr;

// Stick and trigger thresholds in SDL's units: a third of the stick's
// travel ignores resting drift, half the trigger's travel counts as pulled.
constexpr int kStickDead = 12000;
constexpr int kTriggerPull = 16000;

void openFirstPad() {
    const int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i) {
        const char* name = SDL_JoystickNameForIndex(i);
        if (!name) name = "?";
        if (!SDL_IsGameController(i)) {
            platform::logInfo("gamepad", "%s - not a known game controller, not used", name);
            continue;
        }
        // A failed open leaves null here, so the loop goes on to the next device.
        g_pad = SDL_GameControllerOpen(i);
        platform::logInfo("gamepad", "%s \xE2\x80\x94 %s", name, g_pad ? "connected" : SDL_GetError());
        if (g_pad) break;
    }
}

// The environment is read on the first call only; later changes to the variable have no effect.
std::uint32_t forcedActions() {
    static const std::uint32_t forced = forcedFromText(std::getenv("OVMOLTAVEN_INPUT"));
    return forced;
}

PadState readPad(SDL_GameController* p) {
    auto btn = [p](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(p, b) != 0; };
    auto axis = [p](SDL_GameControllerAxis a) { return int(SDL_GameControllerGetAxis(p, a)); };
    PadState s;
    s.up = btn(SDL_CONTROLLER_BUTTON_DPAD_UP);
    s.down = btn(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    s.left = btn(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    s.right = btn(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    s.a = btn(SDL_CONTROLLER_BUTTON_A);
    s.b = btn(SDL_CONTROLLER_BUTTON_B);
    s.x = btn(SDL_CONTROLLER_BUTTON_X);
    s.y = btn(SDL_CONTROLLER_BUTTON_Y);
    s.leftShoulder = btn(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    s.rightShoulder = btn(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    s.leftX = axis(SDL_CONTROLLER_AXIS_LEFTX);
    s.leftY = axis(SDL_CONTROLLER_AXIS_LEFTY);
    s.leftTrigger = axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    s.rightTrigger = axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    return s;
}

}  // namespace

// Plain case-sensitive substring search, so separators don't matter: "left+fire" and "leftfire"
// both give 0x04 | 0x10 = 0x14.
std::uint32_t forcedFromText(const char* text) {
    if (!text) return 0;
    std::uint32_t bits = 0;
    if (std::strstr(text, "up")) bits |= ActUp;
    if (std::strstr(text, "left")) bits |= ActLeft;
    if (std::strstr(text, "right")) bits |= ActRight;
    if (std::strstr(text, "down")) bits |= ActDown;
    if (std::strstr(text, "fire")) bits |= ActFire;
    if (std::strstr(text, "focus")) bits |= ActFocus;
    return bits;
}

// Scancodes name key positions, not letters, so the WASD block stays in place on other layouts.
// Opposite keys held together set both bits.
std::uint32_t keyboardActions(const std::uint8_t* k) {
    std::uint32_t bits = 0;
    if (k[SDL_SCANCODE_UP] || k[SDL_SCANCODE_W]) bits |= ActUp;
    if (k[SDL_SCANCODE_DOWN] || k[SDL_SCANCODE_S]) bits |= ActDown;
    if (k[SDL_SCANCODE_LEFT] || k[SDL_SCANCODE_A]) bits |= ActLeft;
    if (k[SDL_SCANCODE_RIGHT] || k[SDL_SCANCODE_D]) bits |= ActRight;
    if (k[SDL_SCANCODE_SPACE] || k[SDL_SCANCODE_Z] || k[SDL_SCANCODE_J]) bits |= ActFire;
    if (k[SDL_SCANCODE_E] || k[SDL_SCANCODE_V] || k[SDL_SCANCODE_B] || k[SDL_SCANCODE_N] ||
        k[SDL_SCANCODE_X] || k[SDL_SCANCODE_K])
        bits |= ActBomb;
    if (k[SDL_SCANCODE_LSHIFT] || k[SDL_SCANCODE_RSHIFT] || k[SDL_SCANCODE_C] || k[SDL_SCANCODE_L])
        bits |= ActFocus;
    if (k[SDL_SCANCODE_F] || k[SDL_SCANCODE_Q]) bits |= ActHyper;
    return bits;
}

// SDL's vertical axis grows downwards, so a negative leftY means up. The thresholds are exclusive:
// -12000 gives nothing, -12001 gives ActUp.
std::uint32_t padActions(const PadState& p) {
    std::uint32_t bits = 0;
    // One reading per axis, so a stick never gives both of its directions.
    if (p.up || p.leftY < -kStickDead) bits |= ActUp;
    if (p.down || p.leftY > kStickDead) bits |= ActDown;
    if (p.left || p.leftX < -kStickDead) bits |= ActLeft;
    if (p.right || p.leftX > kStickDead) bits |= ActRight;
    if (p.a || p.rightTrigger > kTriggerPull) bits |= ActFire;
    if (p.b) bits |= ActBomb;
    if (p.x || p.y) bits |= ActHyper;
    if (p.leftShoulder || p.rightShoulder || p.leftTrigger > kTriggerPull) bits |= ActFocus;
    return bits;
}

void init() {
    if (!g_pad) openFirstPad();
}

void handleEvent(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        if (!g_pad) openFirstPad();
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        // On removal, `which` is an instance id, not a device index, so it is compared with the
        // open pad's id; unplugging another controller changes nothing.
        if (g_pad &&
            e.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(g_pad))) {
            platform::logInfo("gamepad", "disconnected");
            SDL_GameControllerClose(g_pad);
            // Cleared before the search, which leaves g_pad alone when it finds no controller; the
            // closed handle would otherwise stay in use.
            g_pad = nullptr;
            openFirstPad();
        }
    }
}

std::uint32_t heldActions() {
    std::uint32_t bits = forcedActions();
    // The array belongs to SDL and must not be freed.
    bits |= keyboardActions(SDL_GetKeyboardState(nullptr));
    if (g_pad) bits |= padActions(readPad(g_pad));
    return bits;
}

void shutdown() {
    if (g_pad) SDL_GameControllerClose(g_pad);
    g_pad = nullptr;
}

}  // namespace input
