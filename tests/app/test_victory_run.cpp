// The whole program from the last level to the credits: the autoplayer
// flies level 100 (unhittable, from the mid-boss, the beast falling once it
// is up), its results, the last world's bonus tunnel and its results, and
// the victory ending rolls. The won run's score is in the saved table.
// Real time, so it is labelled apart.
#include <gtest/gtest.h>

#include <string>

#include "game/records.h"
#include "game_run.h"
#include "store/save_crypt.h"
#include "store/store.h"
#include "support/subprocess.h"
#include "support/tmpdir.h"

TEST(VictoryRun, TheLastTunnelLeadsToTheCreditsAndTheScoreIsKept) {
    testsupport::TempDir dir;
    const testsupport::RunOptions o = apptest::autoplayEnv(dir, 400, "play:100");
    // The credits roll for minutes: SIGTERM ends the run once they begin.
    const std::string script = apptest::signalOnceLogged("TERM", "0.5", "ending\\] mode 0", 360);
    const auto r = testsupport::run({"/bin/sh", "-c", script, TM_GAME_BIN, dir.path()}, o);
    const std::string out = testsupport::readText(dir / "out.txt");
    EXPECT_NE(r.out.find("status=0"), std::string::npos) << r.out << out;
    std::size_t at = 0;
    for (const char* line : {"[stage] start stage 100 ", "[stage] cleared stage 100:", "[tunnel] start world 10",
                             "[tunnel] done world 10: score +", "[ending] mode 0 tier 1\n",
                             "[ending] score "}) {
        at = out.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << " (in this order)\n" << out;
    }

    game::Progress p;
    std::string plain;
    ASSERT_EQ(platform::saveDecrypt(testsupport::readText(dir / "data/ovTarnwickMoltaven/saves.dat"), &plain), 0);
    ASSERT_TRUE(store::decodeProgress(plain, &p));
    EXPECT_FALSE(p.runActive);
    ASSERT_EQ(p.scores.size(), 1u);
    EXPECT_GT(p.scores[0].score, 0);
    EXPECT_EQ(p.scores[0].stage, 100);
    EXPECT_EQ(p.scores[0].name, "---");
    EXPECT_EQ(p.tiersCleared & 2, 2) << "Normal cleared";
}
