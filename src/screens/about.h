// The about screen: the logo, version, credits and the maker's two links,
// with the dragonfly flying a figure of eight behind them. Its motion is a
// function of the clock, given here for the tests.
#pragma once

#include <string>

#include "game/vec2.h"

namespace screens {

// The figure of eight at time tau in a window viewW field units wide (800
// high): it spans 0.8 of the width and 500 units of the height.
game::Vec2 aboutPath(double tau, double viewW);
// The direction of flight along it, in degrees (atan2).
double aboutHeading(double tau, double viewW);
// Laps flown at time t, 0..7: picks the dragonfly's look and colour.
int aboutLap(double t);
// The flash at the start of each lap: 1 as it begins, falling to 0 over 0.6 s.
double aboutFlash(double t);
// "Version 1.0.3 · Build 1293" in the current language.
std::string aboutVersionLine();

// The people who made the game, as the about screen and the closing
// credits name them; not translated.
inline constexpr const char* kDevelopersLine = "The Tarnwick Moltaven team";

}  // namespace screens
