// The whole program plays the first world on its own: from start-up with
// the menu as root, ten levels (unhittable, won once the beast is up,
// flown by the autoplayer), the nest between them, the map's flights, and
// the world-cleared map into the bonus tunnel, the tunnel flown and its
// bonus paid, the flight to the second world, its nest and its first level.
// Real time, so it runs for minutes and is labelled apart.
#include <gtest/gtest.h>

#include <string>

#include "game/records.h"
#include "game_run.h"
#include "store/save_crypt.h"
#include "store/store.h"
#include "support/subprocess.h"
#include "support/tmpdir.h"

namespace {

// Position of `line` in `out` at or after `from`; npos when missing.
std::size_t after(const std::string& out, const std::string& line, std::size_t from) {
    return from == std::string::npos ? std::string::npos : out.find(line, from);
}

// The first world from level `first` on: each level to its nest, the
// world-cleared map, the tunnel, the flight to the second world, its nest
// and its first level. `timeout` and `wait` bound the run in seconds.
void playWorldOneFrom(int first, double timeout, int wait) {
    testsupport::TempDir dir;
    const testsupport::RunOptions o = apptest::autoplayEnv(dir, timeout, "play:" + std::to_string(first));
    // The run does not end by itself: SIGTERM saves and ends it once the
    // second world has begun.
    const std::string script = apptest::signalOnceLogged("TERM", "0.5", "stage\\] start stage 11", wait);
    const auto r = testsupport::run({"/bin/sh", "-c", script, TM_GAME_BIN, dir.path()}, o);
    const std::string out = testsupport::readText(dir / "out.txt");
    EXPECT_NE(r.out.find("status=0"), std::string::npos) << r.out << out;

    std::size_t at = after(out, "[screen] menu", 0);
    for (int n = first; n <= 10; ++n) {
        const std::string n1 = std::to_string(n);
        at = after(out, "[stage] start stage " + n1 + " ", at);
        ASSERT_NE(at, std::string::npos) << "no start of level " << n << " (in order)\n" << out;
        at = after(out, "[stage] cleared stage " + n1 + ":", at);
        ASSERT_NE(at, std::string::npos) << "level " << n << " not cleared (in order)\n" << out;
        if (n < 10) {
            at = after(out, "[screen] hangar", at);
            at = after(out, "[bot] nest done", at);
            ASSERT_NE(at, std::string::npos) << "no nest after level " << n << "\n" << out;
        }
    }
    at = after(out, "[map] mode 4 world 1", at);
    ASSERT_NE(at, std::string::npos) << "no world-cleared map\n" << out;
    const char* onward[] = {
        "[screen] tunnel",
        "[tunnel] start world 1 loop 0",
        "[tunnel] cleared world 1 gates ",
        "[tunnel] done world 1: score +",
        "[map] mode 1 world 1",
        "[screen] hangar",
        "[bot] nest done",
        "[stage] start stage 11 ",
    };
    for (const char* line : onward) {
        at = after(out, line, at);
        ASSERT_NE(at, std::string::npos) << line << " (in this order)\n" << out;
    }

    game::Progress p;
    std::string plain;
    ASSERT_EQ(platform::saveDecrypt(testsupport::readText(dir / "data/ovTarnwickMoltaven/saves.dat"), &plain), 0);
    ASSERT_TRUE(store::decodeProgress(plain, &p));
    EXPECT_EQ(p.stagesCleared, 10);
    EXPECT_TRUE(p.runActive);
    EXPECT_EQ(p.runStage, 10);
    EXPECT_GT(p.runScore, 0);  // the levels' score and the tunnel's bonus
}

}  // namespace

TEST(FirstWorld, PlaysThroughTheTenLevelsAndTheNests) {
    // About 50 s a level with its tally, nest and flight: 8.5 minutes in
    // all on a loaded machine, 12 under a full test run beside it; then
    // about 2 minutes from the tunnel to level 11 (60 s of flight, 20 s of
    // results, the flight and the nest), 3 under a full run.
    playWorldOneFrom(1, 1600, 1500);
}

// The sample of the above that every test run takes: the last level's
// clearing into the world's end, the tunnel and the second world.
TEST(FirstWorld, PlaysTheLastLevelIntoTheSecondWorld) { playWorldOneFrom(10, 600, 500); }
