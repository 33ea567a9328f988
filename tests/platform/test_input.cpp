/*
 * Checks how held keys, controller state and the forced-input text become action bits. The three
 * table tests hand made-up state straight to keyboardActions, padActions and forcedFromText, so
 * they need neither SDL_Init nor a device. The last test goes through heldActions with SDL's video
 * running, because it checks that the environment switch is read once and then kept.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/input.h"

using namespace input;

TEST(Input, KeyboardTable) {
    struct Case {
        std::vector<SDL_Scancode> held;
        std::uint32_t bits;
    };
    // Actions with several keys list them one by one, so a lost binding is named by its own case.
    // Return, Escape and P must give no bits, even when held together.
    const Case cases[] = {
        {.held = {}, .bits = 0},
        {.held = {SDL_SCANCODE_UP}, .bits = ActUp},
        {.held = {SDL_SCANCODE_W, SDL_SCANCODE_UP}, .bits = ActUp},  // two keys, one bit
        {.held = {SDL_SCANCODE_S}, .bits = ActDown},
        {.held = {SDL_SCANCODE_A}, .bits = ActLeft},
        {.held = {SDL_SCANCODE_RIGHT}, .bits = ActRight},
        // Opposite directions both stay; the simulation resolves them.
        {.held = {SDL_SCANCODE_LEFT, SDL_SCANCODE_D}, .bits = ActLeft | ActRight},
        {.held = {SDL_SCANCODE_W, SDL_SCANCODE_S}, .bits = ActUp | ActDown},
        {.held = {SDL_SCANCODE_SPACE}, .bits = ActFire},
        {.held = {SDL_SCANCODE_Z}, .bits = ActFire},
        {.held = {SDL_SCANCODE_J}, .bits = ActFire},
        {.held = {SDL_SCANCODE_E}, .bits = ActBomb},
        {.held = {SDL_SCANCODE_V}, .bits = ActBomb},
        {.held = {SDL_SCANCODE_B}, .bits = ActBomb},
        {.held = {SDL_SCANCODE_N}, .bits = ActBomb},
        {.held = {SDL_SCANCODE_X}, .bits = ActBomb},
        {.held = {SDL_SCANCODE_K}, .bits = ActBomb},
        {.held = {SDL_SCANCODE_LSHIFT}, .bits = ActFocus},
        {.held = {SDL_SCANCODE_RSHIFT}, .bits = ActFocus},
        {.held = {SDL_SCANCODE_C}, .bits = ActFocus},
        {.held = {SDL_SCANCODE_L}, .bits = ActFocus},
        {.held = {SDL_SCANCODE_F}, .bits = ActHyper},
        {.held = {SDL_SCANCODE_Q}, .bits = ActHyper},
        {.held = {SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_P}, .bits = 0},
    };
    for (const Case& c : cases) {
        // Indexed by scancode, as SDL's own keyboard state is, and zeroed anew for each case so no
        // key stays held from the case before.
        std::uint8_t keys[SDL_NUM_SCANCODES] = {};
        // Collects the key names for the failure message; it stays empty for the case with nothing
        // held.
        std::string names;
        for (SDL_Scancode s : c.held) {
            keys[s] = 1;
            names += SDL_GetScancodeName(s) + std::string(" ");
        }
        EXPECT_EQ(keyboardActions(keys), c.bits) << names;
    }
}

TEST(Input, PadTable) {
    // Starts from a default PadState and lets the case change a few fields, so whatever a case
    // does not name is at rest and cannot add bits.
    auto with = [](auto set) {
        PadState p;
        set(p);
        return p;
    };
    struct Case {
        const char* note;
        PadState pad;
        std::uint32_t bits;
    };
    // Both thresholds are strict: the stick counts beyond 12000 either way and a trigger above
    // 16000, so 12000 and 16000 give nothing while 12001 and 16001 do. Negative Y is up, as in
    // SDL. Full up is -32768, whose positive counterpart does not fit 16 bits, so code that
    // negates the value in that width would get it wrong. Stick and d-pad bits are combined,
    // neither overriding the other.
    const Case cases[] = {
        {.note = "at rest", .pad = {}, .bits = 0},
        {.note = "stick X exactly at the dead zone edge",
         .pad = with([](PadState& p) { p.leftX = -12000; }), .bits = 0},
        {.note = "one past the edge", .pad = with([](PadState& p) { p.leftX = -12001; }),
         .bits = ActLeft},
        {.note = "right edge", .pad = with([](PadState& p) { p.leftX = 12000; }), .bits = 0},
        {.note = "right past it", .pad = with([](PadState& p) { p.leftX = 12001; }),
         .bits = ActRight},
        {.note = "stick full up", .pad = with([](PadState& p) { p.leftY = -32768; }), .bits = ActUp},
        {.note = "stick down", .pad = with([](PadState& p) { p.leftY = 12001; }), .bits = ActDown},
        {.note = "diagonal", .pad = with([](PadState& p) { p.leftX = 20000; p.leftY = -20000; }),
         .bits = ActRight | ActUp},
        {.note = "d-pad and stick in opposite directions",
         .pad = with([](PadState& p) { p.left = true; p.leftX = 30000; }),
         .bits = ActLeft | ActRight},
        {.note = "d-pad", .pad = with([](PadState& p) { p.up = p.down = true; }),
         .bits = ActUp | ActDown},
        {.note = "A fires", .pad = with([](PadState& p) { p.a = true; }), .bits = ActFire},
        {.note = "right trigger at half is not pulled",
         .pad = with([](PadState& p) { p.rightTrigger = 16000; }), .bits = 0},
        {.note = "right trigger past half fires",
         .pad = with([](PadState& p) { p.rightTrigger = 16001; }), .bits = ActFire},
        {.note = "B bombs", .pad = with([](PadState& p) { p.b = true; }), .bits = ActBomb},
        {.note = "X and Y overdrive", .pad = with([](PadState& p) { p.x = true; }),
         .bits = ActHyper},
        {.note = "Y", .pad = with([](PadState& p) { p.y = true; }), .bits = ActHyper},
        {.note = "shoulders focus", .pad = with([](PadState& p) { p.leftShoulder = true; }),
         .bits = ActFocus},
        {.note = "right shoulder", .pad = with([](PadState& p) { p.rightShoulder = true; }),
         .bits = ActFocus},
        {.note = "left trigger past half focuses",
         .pad = with([](PadState& p) { p.leftTrigger = 16001; }), .bits = ActFocus},
    };
    for (const Case& c : cases) EXPECT_EQ(padActions(c.pad), c.bits) << c.note;
}

TEST(Input, ForcedText) {
    struct Case {
        const char* text;
        std::uint32_t bits;
    };
    // Null and empty text both mean nothing is forced. A comma, a space or no separator at all
    // works between names: "downfocus" gives both ActDown and ActFocus. Names that cannot be
    // forced add no bits and cause no error.
    const Case cases[] = {
        {.text = nullptr, .bits = 0},
        {.text = "", .bits = 0},
        {.text = "up,fire", .bits = ActUp | ActFire},
        {.text = "left right", .bits = ActLeft | ActRight},
        {.text = "downfocus", .bits = ActDown | ActFocus},
        {.text = "bomb,hyper", .bits = 0},  // cannot be forced
        {.text = "UP", .bits = 0},          // names are lower case
    };
    for (const Case& c : cases) EXPECT_EQ(forcedFromText(c.text), c.bits) << (c.text ? c.text : "null");
}

// Runs in its own process (one test per ctest case), so this is the first
// read of the switch.
TEST(Input, ForcedSwitchHoldsBitsForTheWholeRun) {
    // Must be set before the first heldActions call, which fixes the value for the rest of the
    // process.
    setenv("OVMOLTAVEN_INPUT", "up,fire", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_EQ(heldActions(), std::uint32_t(ActUp | ActFire));
    // The new value must be ignored: if the switch were read on each call, the result would turn
    // into ActLeft.
    setenv("OVMOLTAVEN_INPUT", "left", 1);
    EXPECT_EQ(heldActions(), std::uint32_t(ActUp | ActFire));
    SDL_Quit();
}
