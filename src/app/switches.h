// The command line and the environment switches that main reads: the
// options of the window and the loop, and the test switches the screens
// consult. Everything here runs once at start-up on the main thread.
#pragma once

#include <string>
#include <vector>

#include "app/nav.h"

namespace game {
struct Settings;
struct Progress;
}

namespace app {

// True when the variable is set, non-empty and not exactly "0".
bool envOn(const char* name);

struct Options {
    bool version = false;   // print the version and leave
    bool help = false;      // print the help and leave
    bool fullscreen = false;
    int sizeW = 0, sizeH = 0;  // accepted "--size WxH", 0 when none
    std::vector<std::string> warnings;  // tagged lines on what was refused
};

// Scans the arguments in order; "--version" or "--help" ends the scan. A
// "--size" that is no WxH or below 640x400 and any unknown arguments are
// refused with a line in warnings (unknown ones together in one line).
Options parseArgs(int argc, const char* const* argv);
// The warnings on standard error; main prints them once the log holds lines.
void printArgWarnings(const Options& o);

// An accepted "--size" wider or taller than maxW x maxH (the largest
// display's usable area) is refused with a line on standard error: such a
// window fails to open or costs gigabytes. The options come back without it.
Options boundSize(Options o, int maxW, int maxH);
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

// The game's test switches, read once by main before SDL starts; the play,
// nest and tunnel screens consult them.
struct TestSwitches {
    double at = 0;          // skip the stage script to this second
    bool god = false;       // ship cannot be hit (hits are counted)
    bool gearMax = false;
    bool autowin = false;
    bool fire = false;
    int cheatMask = 0;      // 1 god, 2 gear, 4 autowin, 8 fire
    int world = -1;         // -1: unset
    int weapon = -1;
    int style = -1;
    int sub = -1;
    int form = -1;
    bool bossTest = false;
    bool bot = false;
    std::string bossReelDir;
    int reelFrom = 0;       // 0-based level indices
    int reelTo = 99;
};

// The process-wide record.
TestSwitches& testSwitches();

// The game's test switches (AT, GOD, GEAR, AUTOWIN, FIRE, BOSSTEST, BOT,
// BOSSREEL with REEL, WORLD, WEAPON, STYLE, SUB, FORM) into ts; before SDL
// starts. Switches that are not set leave their fields alone.
void readTestSwitches(TestSwitches& ts);
// "OVMOLTAVEN_CREDITS": the credits in the save (a negative value gives 0).
// Number switches refuse a value that is no whole number (or none that fits
// 64 bits) and clamp one outside their range, each with a "[switch]" line.
void applyCreditsSwitch(game::Progress& progress);

// What an "OVMOLTAVEN_SCREEN" value asks of nav.
struct StartRequest {
    bool push = false;  // false: the Menu stays
    nav::Id id = nav::Menu;
    int arg = 0;
};
// Matches the value; "play" starts a new run in progress (lives from
// "OVMOLTAVEN_LIVES"), "scores:N" with N > 0 puts a sample entry into an
// empty table; an unknown value prints the usage line on stderr.
StartRequest startRequest(const std::string& value, game::Progress& progress,
                          const game::Settings& settings);

// "OVMOLTAVEN_SCREEN": one request to nav above the root Menu, applied at
// the end of the first frame.
void openStartScreen();

}  // namespace app
