#include "app/switches.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/version.h"
#include "game/records.h"

namespace app {

bool envOn(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && std::strcmp(v, "0") != 0;
}

Options parseArgs(int argc, const char* const* argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--version") == 0) {
            o.version = true;
            return o;
        }
        if (std::strcmp(a, "--help") == 0) {
            o.help = true;
            return o;
        }
        if (std::strcmp(a, "--fullscreen") == 0) {
            o.fullscreen = true;
        } else if (std::strcmp(a, "--size") == 0 && i + 1 < argc) {
            // The value is consumed whether or not it parses.
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) == 2 && w >= 640 && h >= 400) {
                o.sizeW = w;
                o.sizeH = h;
            }
        }
    }
    return o;
}

void printVersion() { std::printf("%s %s (Build %d)\n", kTitle, kVersion, kBuild); }

void printHelp() {
    std::printf(
        "%s %s (Build %d)\n"
        "  --version     print the version\n"
        "  --fullscreen  start in fullscreen\n"
        "  --size WxH    start with this window size\n"
        "\n"
        "Test switches (environment):\n"
        "  OVMOLTAVEN_SCREEN=menu|play:N|levels|hangar[:N]|scores|settings|about|licenses\n"
        "  OVMOLTAVEN_AT=95             skip the stage script to this second (95 = after the "
        "mid-boss)\n"
        "  OVMOLTAVEN_GOD=1             ship cannot be hit (hits are counted)\n"
        "  OVMOLTAVEN_GEAR=max          full weapon, drones, missiles, bombs, overdrive\n"
        "  OVMOLTAVEN_CREDITS=5000      credits in the save (ONLY with a throw-away HOME)\n"
        "  OVMOLTAVEN_AUTOWIN=1         boss falls 3 s after it appears\n"
        "  OVMOLTAVEN_FIRE=1            fire without a key (screenshots)\n"
        "  OVMOLTAVEN_BOSSTEST=1        every level starts at its boss; PgDn/PgUp/R "
        "next/previous/again\n"
        "  OVMOLTAVEN_INPUT=up,left,fire,focus  hold actions\n"
        "  OVMOLTAVEN_LANG=de           language for this run (not saved)\n"
        "  OVMOLTAVEN_STATS=1           fps, CPU, GPU, draw calls, profile\n"
        "  OVMOLTAVEN_MUTE=1            do not open any sound device\n"
        "  OVMOLTAVEN_KEEPFOCUS=1       do not pause when focus is lost\n"
        "  OVMOLTAVEN_SHOW_DELAY_MS=N   show the window only after N ms\n",
        kTitle, kVersion, kBuild);
}

LoopSwitches readLoopSwitches() {
    LoopSwitches s;
    if (const char* v = std::getenv("OVMOLTAVEN_SHOT"); v && *v) s.shotPath = v;
    if (const char* v = std::getenv("OVMOLTAVEN_SHOT_AT")) {
        const double t = std::strtod(v, nullptr);
        // "nan" or "inf" would never trigger and screenshot mode would run on.
        if (std::isfinite(t)) s.shotAt = t;
    }
    s.stats = envOn("OVMOLTAVEN_STATS");
    s.keepFocus = envOn("OVMOLTAVEN_KEEPFOCUS");
    s.mute = envOn("OVMOLTAVEN_MUTE");
    if (const char* v = std::getenv("OVMOLTAVEN_SHOW_DELAY_MS")) {
        const long ms = std::strtol(v, nullptr, 10);
        // A day is far beyond any sensible delay and keeps the value an int.
        s.showDelayMs = ms > 0 ? int(ms < 86400000L ? ms : 86400000L) : 0;
    }
    return s;
}

void applyTouchSwitch(game::Settings& settings) {
    const char* v = std::getenv("OVMOLTAVEN_TOUCH");
    if (v && *v && v[0] != '0') settings.touchMode = 1;
}

// stub: the game's test switches (AT, GOD, GEAR, AUTOWIN, FIRE, BOSSTEST,
// BOT, BOSSREEL, REEL, WORLD, WEAPON, STYLE, SUB, FORM) and CREDITS are not
// read yet.
void readTestSwitches() {}

// stub: "OVMOLTAVEN_SCREEN" is not read yet; the game always opens on the
// Menu.
void openStartScreen() {}

}  // namespace app
