// Controller hot-plug with SDL's virtual game controllers.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "platform/input.h"

namespace {

class Gamepad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    void TearDown() override {
        input::shutdown();
        SDL_Quit();
    }
    // Adds a virtual controller; returns its device index.
    static int attach(const char* name) {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.name = name;
        return SDL_JoystickAttachVirtualEx(&d);
    }
    // Hands every pending event to the module, as the main loop does.
    static void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) input::handleEvent(e);
    }
    static SDL_Joystick* open(const char* name) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (std::string(SDL_JoystickNameForIndex(i)) == name) return SDL_JoystickOpen(i);
        return nullptr;
    }
    static void setAxis(SDL_Joystick* j, SDL_GameControllerAxis a, int v) {
        SDL_JoystickSetVirtualAxis(j, a, Sint16(v));
        SDL_GameControllerUpdate();
    }
};

}  // namespace

TEST_F(Gamepad, StickThroughSdlAndHotPlug) {
    ASSERT_GE(attach("Pad One"), 0) << SDL_GetError();
    ASSERT_TRUE(SDL_IsGameController(0));
    testing::internal::CaptureStdout();
    input::init();
    pump();  // the device's own added event finds it open already
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[gamepad] Pad One \xE2\x80\x94 connected\n");

    SDL_Joystick* one = open("Pad One");
    ASSERT_NE(one, nullptr);
    setAxis(one, SDL_CONTROLLER_AXIS_LEFTX, -12000);
    EXPECT_EQ(input::heldActions(), 0u);
    setAxis(one, SDL_CONTROLLER_AXIS_LEFTX, -12001);
    EXPECT_EQ(input::heldActions(), std::uint32_t(input::ActLeft));
    setAxis(one, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickSetVirtualButton(one, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_GameControllerUpdate();
    EXPECT_EQ(input::heldActions(), std::uint32_t(input::ActBomb));
    SDL_JoystickClose(one);

    // A second controller while one is open changes nothing.
    testing::internal::CaptureStdout();
    ASSERT_GE(attach("Pad Two"), 0);
    pump();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(input::heldActions(), std::uint32_t(input::ActBomb));

    // Unplugging the open one hands over to the other at once.
    testing::internal::CaptureStdout();
    ASSERT_EQ(SDL_JoystickDetachVirtual(0), 0) << SDL_GetError();
    pump();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[gamepad] disconnected\n[gamepad] Pad Two \xE2\x80\x94 connected\n");
    SDL_Joystick* two = open("Pad Two");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(input::heldActions(), 0u);
    setAxis(two, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
    EXPECT_EQ(input::heldActions(), std::uint32_t(input::ActFire));
    SDL_JoystickClose(two);
}
