#include "app/switches.h"

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "game/progress.h"
#include "game/records.h"
#include "game/run.h"
#include "platform/log.h"
#include "platform/version.h"
#include "store/store.h"

namespace app {

bool envOn(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && std::strcmp(v, "0") != 0;
}

namespace {

void warn(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

// v in T's own range, then as a T.
template <class T>
T fitted(long long v) {
    return T(std::clamp<long long>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// A whole decimal number and nothing else; false for anything else and for
// a number beyond the long long range.
bool wholeNumber(const char* v, long long* out) {
    errno = 0;
    char* end = nullptr;
    const long long n = std::strtoll(v, &end, 10);
    if (end == v || *end != '\0' || errno == ERANGE) return false;
    *out = n;
    return true;
}

// A number switch: a value that is no whole number (or none that fits) is
// refused and leaves *field alone; one outside lo..hi is clamped. Either
// is said on standard error. The value is clamped into the field's own
// type before it is stored: a range wider than the type (LLONG_MIN for
// "any negative") must not wrap a far value round to a positive one.
template <class T>
void readClamped(const char* name, long long lo, long long hi, T* field) {
    const char* v = std::getenv(name);
    if (!v) return;
    long long n = 0;
    if (!wholeNumber(v, &n)) {
        warn(std::string("[switch] ") + name + "=" + v + " is not a whole number - ignored");
        return;
    }
    const long long c = std::clamp(n, lo, hi);
    if (c != n)
        warn(std::string("[switch] ") + name + "=" + v + " is outside " + std::to_string(lo) + ".." +
             std::to_string(hi) + " - using " + std::to_string(c));
    *field = fitted<T>(c);
}

// A seconds switch: a finite number and nothing after it, else refused.
bool readSeconds(const char* name, double* out) {
    const char* v = std::getenv(name);
    if (!v) return false;
    char* end = nullptr;
    const double t = std::strtod(v, &end);
    if (end == v || *end != '\0' || !std::isfinite(t)) {
        warn(std::string("[switch] ") + name + "=" + v + " is not a number of seconds - ignored");
        return false;
    }
    *out = t;
    return true;
}

// "WxH" with two whole numbers that fit an int.
bool sizeValue(const std::string& v, int* w, int* h) {
    const std::size_t x = v.find('x');
    if (x == std::string::npos) return false;
    long long a = 0, b = 0;
    if (!wholeNumber(v.substr(0, x).c_str(), &a) || !wholeNumber(v.substr(x + 1).c_str(), &b)) return false;
    if (a < INT_MIN || a > INT_MAX || b < INT_MIN || b > INT_MAX) return false;
    *w = int(a);
    *h = int(b);
    return true;
}

}  // namespace

Options parseArgs(int argc, const char* const* argv) {
    Options o;
    std::string unknown;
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
        } else if (std::strcmp(a, "--size") == 0) {
            if (i + 1 >= argc) {
                o.warnings.push_back("[window] --size without WxH ignored");
                continue;
            }
            // The value is consumed whether or not it parses.
            const std::string v = argv[++i];
            int w = 0, h = 0;
            if (!sizeValue(v, &w, &h)) {
                o.warnings.push_back("[window] --size " + v + " refused: not WxH");
            } else if (w < 640 || h < 400) {
                o.warnings.push_back("[window] --size " + v + " refused: smaller than 640x400");
            } else {
                o.sizeW = w;
                o.sizeH = h;
            }
        } else {
            unknown += std::string(unknown.empty() ? "" : " ") + a;
        }
    }
    if (!unknown.empty()) o.warnings.push_back("[app] unknown arguments ignored: " + unknown);
    return o;
}

void printArgWarnings(const Options& o) {
    for (const std::string& w : o.warnings) warn(w);
}

Options boundSize(Options o, int maxW, int maxH) {
    if (o.sizeW <= maxW && o.sizeH <= maxH) return o;
    platform::logError("window", "--size %dx%d refused: larger than the screen allows (%dx%d)",
                       o.sizeW, o.sizeH, maxW, maxH);
    o.sizeW = o.sizeH = 0;
    return o;
}

void printVersion() {
    std::printf("%s %s (Build %d)\n", platform::kTitle, platform::kVersion, platform::kBuild);
}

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
        platform::kTitle, platform::kVersion, platform::kBuild);
}

LoopSwitches readLoopSwitches() {
    LoopSwitches s;
    if (const char* v = std::getenv("OVMOLTAVEN_SHOT"); v && *v) s.shotPath = v;
    // "nan" or "inf" would never trigger and screenshot mode would run on.
    readSeconds("OVMOLTAVEN_SHOT_AT", &s.shotAt);
    s.stats = envOn("OVMOLTAVEN_STATS");
    s.keepFocus = envOn("OVMOLTAVEN_KEEPFOCUS");
    s.mute = envOn("OVMOLTAVEN_MUTE");
    // A day is far beyond any sensible delay and keeps the value an int;
    // 0 or less shows the window at once.
    readClamped("OVMOLTAVEN_SHOW_DELAY_MS", LLONG_MIN, 86400000LL, &s.showDelayMs);
    s.showDelayMs = std::max(s.showDelayMs, 0);
    return s;
}

void applyTouchSwitch(game::Settings& settings) {
    const char* v = std::getenv("OVMOLTAVEN_TOUCH");
    if (v && *v && v[0] != '0') settings.touchMode = 1;
}

namespace {

// strtol clamped into int range first, so no switch value overflows.
int readInt(const char* v) {
    const long n = std::strtol(v, nullptr, 10);
    return int(std::clamp<long>(n, INT_MIN, INT_MAX));
}

// The number after the first ':' of a start-screen value, else fallback.
int numberAfterColon(const std::string& value, int fallback) {
    const std::size_t colon = value.find(':');
    return colon == std::string::npos ? fallback : readInt(value.c_str() + colon + 1);
}

// "A-B" or "A": the levels' numbers, read as long long (a far number
// stays far; sscanf's %d would wrap it into int). A value that does not
// begin with a number leaves both alone; one number gives b := a.
void reelRange(const char* v, long long* a, long long* b) {
    char* end = nullptr;
    const long long first = std::strtoll(v, &end, 10);
    if (end == v) return;
    *a = first;
    const char* second = end;
    if (*second == '-') {
        ++second;
        const long long last = std::strtoll(second, &end, 10);
        if (end != second) {
            *b = last;
            return;
        }
    }
    *b = *a;
}

// One flag that is on with envOn and also marks the cheat mask when set at
// all, even to "0".
void readCheat(const char* name, int maskBit, bool* field, int* mask) {
    *field = envOn(name);
    if (std::getenv(name)) *mask |= maskBit;
}

}  // namespace

TestSwitches& testSwitches() {
    static TestSwitches switches;
    return switches;
}

void readTestSwitches(TestSwitches& ts) {
    // Negative gives 0: no second of the script comes before it.
    if (double at = 0; readSeconds("OVMOLTAVEN_AT", &at)) ts.at = std::max(at, 0.0);
    readCheat("OVMOLTAVEN_GOD", 1, &ts.god, &ts.cheatMask);
    readCheat("OVMOLTAVEN_AUTOWIN", 4, &ts.autowin, &ts.cheatMask);
    readCheat("OVMOLTAVEN_FIRE", 8, &ts.fire, &ts.cheatMask);
    if (const char* v = std::getenv("OVMOLTAVEN_GEAR")) {
        ts.cheatMask |= 2;
        ts.gearMax = std::strcmp(v, "max") == 0;
    }
    ts.bossTest = envOn("OVMOLTAVEN_BOSSTEST");
    ts.bot = envOn("OVMOLTAVEN_BOT");
    if (const char* dir = std::getenv("OVMOLTAVEN_BOSSREEL")) {
        ts.bossReelDir = dir;
        ts.god = true;
        ts.fire = true;
        long long a = 1, b = 100;
        if (const char* reel = std::getenv("OVMOLTAVEN_REEL")) reelRange(reel, &a, &b);
        ts.reelFrom = int(std::clamp(a, 1LL, 100LL)) - 1;
        // Never below the first level: a range like "-5" would otherwise end
        // before it starts.
        ts.reelTo = std::max(ts.reelFrom, int(std::clamp(std::max(a, b), 0LL, 100LL)) - 1);
    }
    readClamped("OVMOLTAVEN_WORLD", 0, 9, &ts.world);
    readClamped("OVMOLTAVEN_WEAPON", 0, 7, &ts.weapon);
    readClamped("OVMOLTAVEN_STYLE", 0, 2, &ts.style);
    readClamped("OVMOLTAVEN_SUB", 0, 3, &ts.sub);
    readClamped("OVMOLTAVEN_FORM", 0, 3, &ts.form);
}

void applyCreditsSwitch(game::Progress& progress) {
    readClamped("OVMOLTAVEN_CREDITS", 0, LLONG_MAX, &progress.credits);
}

StartRequest startRequest(const std::string& value, game::Progress& progress,
                          const game::Settings& settings) {
    auto push = [](nav::Id id, int arg) { return StartRequest{true, id, arg}; };
    if (value == "menu") return {};
    if (value.starts_with("play")) {
        const int n = numberAfterColon(value, 1);
        game::newRun(progress, std::clamp(n, 1, 100) - 1, settings.difficulty);
        readClamped("OVMOLTAVEN_LIVES", 1, 9, &progress.runLives);
        return push(nav::Play, 0);
    }
    // The nest takes a level index; out of range it would index nothing.
    if (value.starts_with("hangar")) return push(nav::Hangar, std::clamp(numberAfterColon(value, 0), 0, 99));
    if (value == "levels") return push(nav::Levels, 0);
    if (value.starts_with("tunnel")) {
        const int world = std::clamp(numberAfterColon(value, 1), 1, 10) - 1;
        return push(nav::Tunnel, world | 0x20);  // bit 5: a test tunnel
    }
    if (value.starts_with("map")) return push(nav::Map, numberAfterColon(value, 2));
    if (value == "touch") return push(nav::TouchSetup, 0);
    if (value == "debug") return push(nav::Debug, 0);
    if (value.starts_with("scores")) {
        const int n = numberAfterColon(value, 0);
        if (n > 0 && progress.scores.empty()) {
            game::ScoreEntry sample;
            sample.score = 12345;
            sample.stage = 3;
            sample.loop = 0;
            sample.difficulty = 1;
            sample.time = 0;
            sample.name = "---";
            game::insertScore(progress, sample);
        }
        // A rank past the last row would open a table without its back
        // button or its entry controls; the last row takes the initials.
        const int rows = int(progress.scores.size());
        const int rank = n <= 0 ? -1 : std::min(n - 1, rows - 1);
        return push(nav::Scores, rank);
    }
    if (value == "settings") return push(nav::Settings, 0);
    if (value == "about") return push(nav::About, 0);
    if (value == "licenses") return push(nav::Licenses, 0);
    std::fprintf(stderr,
                 "OVMOLTAVEN_SCREEN: menu play[:N] hangar[:N] tunnel[:N] map[:N] debug scores "
                 "settings about licenses\n");
    return {};
}

void openStartScreen() {
    const char* v = std::getenv("OVMOLTAVEN_SCREEN");
    if (!v || !*v) return;
    const StartRequest r = startRequest(v, store::progress(), store::settings());
    if (r.push) nav::push(r.id, r.arg);
}

}  // namespace app
