// Runs of the game binary for the tests of the whole program: each with
// its own throw-away home and data directory, never a sound device.
#pragma once

#include <string>

#include "support/subprocess.h"
#include "support/tmpdir.h"

namespace apptest {

inline testsupport::RunOptions gameEnv(const testsupport::TempDir& dir, double timeoutSeconds) {
    testsupport::RunOptions o;
    o.env["XDG_DATA_HOME"] = dir / "data";
    o.env["HOME"] = dir.path();
    o.env["OVMOLTAVEN_MUTE"] = "1";
    o.timeoutSeconds = timeoutSeconds;
    return o;
}

// The game as user uid may start it, with the fonts it reads beside it:
// the build tree may be closed to that user (testsupport::reachableBy).
inline testsupport::Reachable gameFor(unsigned uid) { return testsupport::reachableBy(uid, TM_GAME_BIN, {"assets"}); }

inline bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// What the game says on its error stream when it finds no display to open.
inline const std::string kNoDisplaySaid =
    "The game cannot start: no display was found to show its window on (neither DISPLAY nor "
    "WAYLAND_DISPLAY names one that can be reached). Start it from within a desktop session.\n";

// A start that writes its first frame to dir/shot.png, with no display:
// a message box fails at once instead of waiting for a click.
inline testsupport::RunOptions headlessShotEnv(const testsupport::TempDir& dir) {
    testsupport::RunOptions o = gameEnv(dir, 60);
    o.env["OVMOLTAVEN_SHOT"] = dir / "shot.png";
    o.env["OVMOLTAVEN_SHOT_AT"] = "0";
    o.env["DISPLAY"] = std::nullopt;
    o.env["WAYLAND_DISPLAY"] = std::nullopt;
    return o;
}

// The same in English, whatever the machine's language: for tests that read
// the game's messages.
inline testsupport::RunOptions englishShotEnv(const testsupport::TempDir& dir) {
    testsupport::RunOptions o = headlessShotEnv(dir);
    o.env["OVMOLTAVEN_LANG"] = "en";
    return o;
}

// The autoplayer on its own from the start screen `screen` ("play:N"):
// unhittable, each level from its mid-boss, the beast falling once it is
// up, playing on when the window loses focus, never on a real display.
inline testsupport::RunOptions autoplayEnv(const testsupport::TempDir& dir, double timeoutSeconds,
                                           const std::string& screen) {
    testsupport::RunOptions o = gameEnv(dir, timeoutSeconds);
    o.env["OVMOLTAVEN_KEEPFOCUS"] = "1";
    o.env["OVMOLTAVEN_SCREEN"] = screen;
    o.env["OVMOLTAVEN_BOT"] = "1";
    o.env["OVMOLTAVEN_GOD"] = "1";
    o.env["OVMOLTAVEN_AUTOWIN"] = "1";
    o.env["OVMOLTAVEN_AT"] = "95";
    o.env["DISPLAY"] = std::nullopt;
    o.env["WAYLAND_DISPLAY"] = std::nullopt;
    return o;
}

// A script for /bin/sh -c with the game as $0 and the scratch directory as
// $1: starts the game with its output in $1/out.txt, waits until a line
// matching the grep pattern `waitFor` shows (at most `waitSeconds` times
// kSlowdown), lets it run for `settle` seconds, sends one SIG`signal` and
// prints "status=N" with the game's exit status. With splitErr the standard error goes to
// $1/err.txt instead.
inline std::string signalOnceLogged(const std::string& signal, const std::string& settle,
                                    const std::string& waitFor, int waitSeconds, bool splitErr = false) {
    return std::string(splitErr ? "\"$0\" >\"$1/out.txt\" 2>\"$1/err.txt\" & pid=$!\n"
                                : "\"$0\" >\"$1/out.txt\" 2>&1 & pid=$!\n") +
           "i=0; until grep -q '" + waitFor + "' \"$1/out.txt\" 2>/dev/null; do\n"
           "  i=$((i+1)); [ $i -gt " + std::to_string(int(waitSeconds * 20 * testsupport::kSlowdown)) +
           " ] && break; sleep 0.05; done\n"
           "sleep " + settle + "; kill -" + signal + " $pid; wait $pid; echo \"status=$?\"\n";
}

// The same once the menu is up.
inline std::string signalOnceRunning(const std::string& signal, const std::string& settle) {
    return signalOnceLogged(signal, settle, "screen\\] menu", 20);
}

}  // namespace apptest
