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
    const Case cases[] = {
        {{}, 0},
        {{SDL_SCANCODE_UP}, ActUp},
        {{SDL_SCANCODE_W, SDL_SCANCODE_UP}, ActUp},  // two keys, one bit
        {{SDL_SCANCODE_S}, ActDown},
        {{SDL_SCANCODE_A}, ActLeft},
        {{SDL_SCANCODE_RIGHT}, ActRight},
        // Opposite directions both stay; the simulation resolves them.
        {{SDL_SCANCODE_LEFT, SDL_SCANCODE_D}, ActLeft | ActRight},
        {{SDL_SCANCODE_W, SDL_SCANCODE_S}, ActUp | ActDown},
        {{SDL_SCANCODE_SPACE}, ActFire},
        {{SDL_SCANCODE_Z}, ActFire},
        {{SDL_SCANCODE_J}, ActFire},
        {{SDL_SCANCODE_E}, ActBomb},
        {{SDL_SCANCODE_V}, ActBomb},
        {{SDL_SCANCODE_B}, ActBomb},
        {{SDL_SCANCODE_N}, ActBomb},
        {{SDL_SCANCODE_X}, ActBomb},
        {{SDL_SCANCODE_K}, ActBomb},
        {{SDL_SCANCODE_LSHIFT}, ActFocus},
        {{SDL_SCANCODE_RSHIFT}, ActFocus},
        {{SDL_SCANCODE_C}, ActFocus},
        {{SDL_SCANCODE_L}, ActFocus},
        {{SDL_SCANCODE_F}, ActHyper},
        {{SDL_SCANCODE_Q}, ActHyper},
        {{SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_P}, 0},
    };
    for (const Case& c : cases) {
        std::uint8_t keys[SDL_NUM_SCANCODES] = {};
        std::string names;
        for (SDL_Scancode s : c.held) {
            keys[s] = 1;
            names += SDL_GetScancodeName(s) + std::string(" ");
        }
        EXPECT_EQ(keyboardActions(keys), c.bits) << names;
    }
}

TEST(Input, PadTable) {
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
    const Case cases[] = {
        {"at rest", {}, 0},
        {"stick X exactly at the dead zone edge", with([](PadState& p) { p.leftX = -12000; }), 0},
        {"one past the edge", with([](PadState& p) { p.leftX = -12001; }), ActLeft},
        {"right edge", with([](PadState& p) { p.leftX = 12000; }), 0},
        {"right past it", with([](PadState& p) { p.leftX = 12001; }), ActRight},
        {"stick full up", with([](PadState& p) { p.leftY = -32768; }), ActUp},
        {"stick down", with([](PadState& p) { p.leftY = 12001; }), ActDown},
        {"diagonal", with([](PadState& p) { p.leftX = 20000; p.leftY = -20000; }),
         ActRight | ActUp},
        {"d-pad and stick in opposite directions", with([](PadState& p) { p.left = true; p.leftX = 30000; }),
         ActLeft | ActRight},
        {"d-pad", with([](PadState& p) { p.up = p.down = true; }), ActUp | ActDown},
        {"A fires", with([](PadState& p) { p.a = true; }), ActFire},
        {"right trigger at half is not pulled", with([](PadState& p) { p.rightTrigger = 16000; }), 0},
        {"right trigger past half fires", with([](PadState& p) { p.rightTrigger = 16001; }), ActFire},
        {"B bombs", with([](PadState& p) { p.b = true; }), ActBomb},
        {"X and Y overdrive", with([](PadState& p) { p.x = true; }), ActHyper},
        {"Y", with([](PadState& p) { p.y = true; }), ActHyper},
        {"shoulders focus", with([](PadState& p) { p.leftShoulder = true; }), ActFocus},
        {"right shoulder", with([](PadState& p) { p.rightShoulder = true; }), ActFocus},
        {"left trigger past half focuses", with([](PadState& p) { p.leftTrigger = 16001; }), ActFocus},
    };
    for (const Case& c : cases) EXPECT_EQ(padActions(c.pad), c.bits) << c.note;
}

TEST(Input, ForcedText) {
    struct Case {
        const char* text;
        std::uint32_t bits;
    };
    const Case cases[] = {
        {nullptr, 0},
        {"", 0},
        {"up,fire", ActUp | ActFire},
        {"left right", ActLeft | ActRight},
        {"downfocus", ActDown | ActFocus},
        {"bomb,hyper", 0},  // cannot be forced
        {"UP", 0},          // names are lower case
    };
    for (const Case& c : cases) EXPECT_EQ(forcedFromText(c.text), c.bits) << (c.text ? c.text : "null");
}

// Runs in its own process (one test per ctest case), so this is the first
// read of the switch.
TEST(Input, ForcedSwitchHoldsBitsForTheWholeRun) {
    setenv("OVMOLTAVEN_INPUT", "up,fire", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_EQ(heldActions(), std::uint32_t(ActUp | ActFire));
    setenv("OVMOLTAVEN_INPUT", "left", 1);
    EXPECT_EQ(heldActions(), std::uint32_t(ActUp | ActFire));
    SDL_Quit();
}
