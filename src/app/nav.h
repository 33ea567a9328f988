// The screen stack. Requests only record one pending change (the last one
// of a frame wins); nav::update runs the top screen's frame and then
// applies it, so a screen may ask for its own removal from inside update.
// Main thread only.
#pragma once

#include <array>
#include <memory>

#include "app/screen.h"

namespace app {
struct Ctx;
}

namespace nav {

enum Id : int {
    Menu = 0,
    Settings = 1,
    About = 2,
    Licenses = 3,
    Hangar = 4,
    Scores = 5,
    Play = 6,
    Levels = 7,
    Debug = 8,
    Tunnel = 9,
    TouchSetup = 10,
    Map = 11,
    Victory = 12,
    Grades = 13,
};
inline constexpr int kIdCount = 14;

// Makes the screen of one Id with the argument of its request.
using Factory = std::unique_ptr<app::Screen> (*)(int arg);
using Factories = std::array<Factory, kIdCount>;

// The screens' factories, indexed by Id; main registers them before the
// first request applies. An Id outside the table makes the Menu; an empty
// entry makes nothing.
void setFactories(const Factories& table);

void push(Id id, int arg = 0);
void replace(Id id, int arg = 0);
void pop();
// A stack of only the new screen.
void root(Id id, int arg = 0);
// A stack of the Menu with the new screen above it.
void overMenu(Id id, int arg = 0);

// Runs the top screen's frame, then applies the pending request. Popping
// the last screen keeps it and sets ctx.quit instead. A screen that comes
// to the top gets no Ok key while a confirm held from before stays down
// (fire in ctx.held, or ctx.okHeld); once it is released, Ok acts again.
void update(app::Ctx& ctx);
// The same for a panel that appears on the running screen, from this
// frame's keys on.
void latchConfirm(app::Ctx& ctx);
bool empty();

// Destroys every screen, bottom first, and drops any pending request. The
// main loop calls it after the last frame so that no screen outlives the
// services it uses.
void clear();

}  // namespace nav
