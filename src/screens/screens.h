// Factories of every screen. Each returns a new screen that the nav stack
// owns; constructors may start music and read or save the stored records.
#pragma once

#include <memory>

#include "app/nav.h"
#include "app/screen.h"

namespace app {
struct Ctx;
}

namespace screens {

std::unique_ptr<app::Screen> makeMenu();
std::unique_ptr<app::Screen> makeSettings();
std::unique_ptr<app::Screen> makeAbout();
std::unique_ptr<app::Screen> makeLicenses();
std::unique_ptr<app::Screen> makeHangar(int nextLevel);
std::unique_ptr<app::Screen> makeScores(int rank);   // -1: only show
std::unique_ptr<app::Screen> makePlay(int arg);      // arg unused
std::unique_ptr<app::Screen> makeLevels();
std::unique_ptr<app::Screen> makeDebug();            // gives the Menu (no developer screen)
// World in bits 0-3, loop flag bit 4, test flag bit 5.
std::unique_ptr<app::Screen> makeTunnel(int arg);
std::unique_ptr<app::Screen> makeTouchSetup();
// Mode bits 0-3, world bits 4-7, loop flag bit 8, level + 1 from bit 12.
std::unique_ptr<app::Screen> makeMap(int arg);
std::unique_ptr<app::Screen> makeEnding(int mode);   // 0 victory, 1 grades

// Writes a fresh run at level `stage` (clamped to 0..99) with the settings'
// difficulty into the stored progress, saves and logs it, then pushes the
// map, which flies to the level (viaMap), or the play screen.
void startNewRun(int stage, bool viaMap);

// The animated space scene behind the menus and the tunnel, on the GPU
// layer over the whole window; the first thing such a screen draws. Its
// big pictures arrive from the painter threads a few frames after the
// first call (backdrop.h).
void drawBackdrop(app::Ctx& ctx);
// The insect formations flying behind the main menu's widgets, seeded from
// the clock on the first call (showcase.h).
void drawShowcase(app::Ctx& ctx);

// The developer screen's hooks. This build has none: debugEnabled is
// false, so the main loop's F9 and three-finger toggle and the start-up
// load stay closed; debugOpen is false and loadDebugState does nothing.
bool debugEnabled();
bool debugOpen();
void loadDebugState();
// The main loop's answer to F9 or three fingers: closes the developer
// screen when open, else asks for it; nothing unless debugEnabled.
void toggleDebug();

// The factory of every nav::Id, for main to register with nav.
const nav::Factories& factories();

}  // namespace screens
