// The command line and the environment switches that main reads: the
// options of the window and the loop, and the test switches the screens
// consult. Everything here runs once at start-up on the main thread.
#pragma once

#include <string>

namespace game {
struct Settings;
}

namespace app {

// True when the variable is set, non-empty and not exactly "0".
bool envOn(const char* name);

struct Options {
    bool version = false;   // print the version and leave
    bool help = false;      // print the help and leave
    bool fullscreen = false;
    int sizeW = 0, sizeH = 0;  // accepted "--size WxH", 0 when none
};

// Scans the arguments in order; "--version" or "--help" ends the scan.
Options parseArgs(int argc, const char* const* argv);
void printVersion();
void printHelp();

// Switches of the frame loop.
struct LoopSwitches {
    std::string shotPath;    // "OVMOLTAVEN_SHOT": screenshot mode when non-empty
    double shotAt = 6;       // "OVMOLTAVEN_SHOT_AT": second of the screenshot
    bool stats = false;      // "OVMOLTAVEN_STATS"
    bool keepFocus = false;  // "OVMOLTAVEN_KEEPFOCUS"
    bool mute = false;       // "OVMOLTAVEN_MUTE"
    int showDelayMs = 0;     // "OVMOLTAVEN_SHOW_DELAY_MS", 0: show at once
};
LoopSwitches readLoopSwitches();

// "OVMOLTAVEN_TOUCH": touch controls always on.
void applyTouchSwitch(game::Settings& settings);

// The game's test switches into screens::testSwitches() and the credits
// into the progress record; before SDL starts.
void readTestSwitches();

// "OVMOLTAVEN_SCREEN": one request to nav above the root Menu, applied at
// the end of the first frame.
void openStartScreen();

}  // namespace app
