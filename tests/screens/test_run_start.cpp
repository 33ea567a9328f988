// A new run: the level is clamped, the run record written whole and saved,
// the start logged, and the map or the play screen asked for.
#include <gtest/gtest.h>

#include <string>

#include "app/ctx.h"
#include "app/nav.h"
#include "game/progress.h"
#include "screens/screens.h"
#include "store/store.h"

namespace {

// Runs startNewRun against the nav stack with factories that note what was asked for instead of
// building real screens. Each case spoils the stored progress, puts a bare menu at the root,
// starts the run, and lets nav::update carry the request to a factory, which leaves its name and
// argument in g_made. The progress record is then checked in memory and again after a reload.
std::string g_made;

nav::Factories recorders() {
    nav::Factories f{};
    for (int id = 0; id < nav::kIdCount; ++id) f[id] = [](int) -> std::unique_ptr<app::Screen> { return nullptr; };
    // The menu alone yields a real screen, since it is the root the run is started from.
    f[nav::Menu] = [](int) -> std::unique_ptr<app::Screen> {
        struct Root : app::Screen {
            void update(app::Ctx&) override {}
        };
        return std::make_unique<Root>();
    };
    f[nav::Map] = [](int a) -> std::unique_ptr<app::Screen> {
        g_made = "Map " + std::to_string(a);
        return nullptr;
    };
    f[nav::Play] = [](int a) -> std::unique_ptr<app::Screen> {
        g_made = "Play " + std::to_string(a);
        return nullptr;
    };
    return f;
}

TEST(RunStart, WritesTheRunAndOpensTheNextScreen) {
    store::init();
    nav::setFactories(recorders());
    struct Case {
        int stage;
        bool viaMap;
        int expectStage;
        const char* made;
    };
    // Stages count from 0 and the log from 1, so 250 is held to 99 and logged as stage 100.
    const Case cases[] = {
        {.stage = -4, .viaMap = false, .expectStage = 0, .made = "Play 0"},
        {.stage = 250, .viaMap = true, .expectStage = 99, .made = "Map 0"},
        {.stage = 37, .viaMap = true, .expectStage = 37, .made = "Map 0"},
    };
    for (const Case& c : cases) {
        game::Progress& p = store::progress();
        p.upgrades[static_cast<int>(game::Upgrade::Hull)] = 2;  // five lives
        // Leftovers of an older run: a field the new run failed to write would still show 1234, 3
        // or 2.
        p.runActive = false;
        p.runScore = 1234;
        p.runLoop = 3;
        p.runContinues = 2;
        store::settings().difficulty = 4;
        app::Ctx ctx;
        nav::clear();
        nav::root(nav::Menu, 0);
        nav::update(ctx);
        // The last two cases both expect "Map 0", so a name left from the case before could pass
        // for a new one.
        g_made.clear();

        testing::internal::CaptureStdout();
        screens::startNewRun(c.stage, c.viaMap);
        const std::string out = testing::internal::GetCapturedStdout();
        nav::update(ctx);

        EXPECT_EQ(g_made, c.made) << c.stage;
        EXPECT_TRUE(p.runActive);
        EXPECT_EQ(p.runStage, c.expectStage);
        EXPECT_EQ(p.runLoop, 0);
        EXPECT_EQ(p.runDifficulty, 4);
        EXPECT_EQ(p.runScore, 0);
        EXPECT_EQ(p.runLives, 5);
        EXPECT_EQ(p.runContinues, 0);
        EXPECT_EQ(p.runLoadout, game::startLoadout(p, c.expectStage));
        EXPECT_EQ(out, "[run] new run: stage " + std::to_string(c.expectStage + 1) + ", difficulty 4, lives 5\n");

        // Saved: a fresh load reads the same run.
        game::Progress saved = p;
        // Spoiled in memory only, after the copy, so the right stage can come back only from what
        // was saved.
        p.runStage = -1;
        store::init();
        EXPECT_EQ(store::progress().runStage, saved.runStage);
        EXPECT_TRUE(store::progress().runActive);
    }
    nav::clear();
}

}  // namespace
