// The map screen on synthetic frames: its codes, timers and skips, where
// each mode leaves to, the "More soon" end of a run with its score, the
// world map's stations and clicks, and the star map's statuses, clicks and
// flights. Navigation requests are caught by recording factories.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/nav.h"
#include "game/progress.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/ornament.h"
#include "platform/input.h"
#include "screens/map.h"
#include "screens/nav_record.h"
#include "screens/nest.h"
#include "screens/widgets_kit.h"
#include "store/store.h"
#include "support/bundled_fonts.h"
#include "ui_frame.h"

namespace {

using app::UiKey;
using game::Vec2;
using screens::Map;
using uitest::UiFrame;

using navtest::g_made;

// Every screen is a blank page that notes its name and argument; the
// Settings page is the one the map runs above.
nav::Factories recorders() {
    return navtest::recordersFor(
        {nav::Menu, nav::Settings, nav::Hangar, nav::Scores, nav::Play, nav::Tunnel, nav::Map});
}

// A map screen driven frame by frame above a blank page; what it asks of
// nav is applied after each frame and lands in g_made.
struct MapRun {
    UiFrame f{1280, 720, 1.0};
    std::unique_ptr<Map> map;

    explicit MapRun(int code) {
        nav::setFactories(recorders());
        nav::clear();
        nav::root(nav::Settings, 0);
        nav::update(f.ctx);
        g_made.clear();
        testing::internal::CaptureStdout();
        map = std::make_unique<Map>(code);
        log = testing::internal::GetCapturedStdout();
        f.ctx.dt = 0.05;
    }
    ~MapRun() { nav::clear(); }

    // One frame; prepare input through `input` before the map runs.
    template <class Input>
    void frame(Input&& input) {
        f.next();
        input(f);
        map->update(f.ctx);
        nav::update(f.ctx);
    }
    void frame() {
        frame([](UiFrame&) {});
    }
    // Frames until something is asked for or `seconds` have passed; the
    // elapsed time at the request, or -1.
    double runUntilLeaving(double seconds) {
        return runUntilLeavingWith([](UiFrame&) {}, seconds);
    }
    template <class Input>
    double runUntilLeavingWith(Input&& input, double seconds = 10) {
        while (map->elapsed < seconds) {
            frame(input);
            if (!g_made.empty()) return map->elapsed;
        }
        return -1;
    }
    std::string log;
};

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Work held to a share of the frame's time (the nest drawn ahead)
        // runs every frame, however loaded the machine.
        app::testing::setClock([] { return 0.0; });
        store::init();
        store::progress() = game::Progress{};
        g_made.clear();
    }
    void TearDown() override { app::testing::setClock(nullptr); }
};

TEST_F(MapTest, CodesDecode) {
    struct Case {
        int code;
        bool runActive;
        int runStage;
        int mode, world, level, loop, fromLevel;
    };
    const Case cases[] = {
        // Mode 0 takes its level from the run; code 0 flies from the station before.
        {.code = 0, .runActive = true, .runStage = 37, .mode = 0, .world = 3, .level = 37, .loop = 0, .fromLevel = 36},
        {.code = 38 << 12, .runActive = true, .runStage = 37, .mode = 0, .world = 3, .level = 37, .loop = 0, .fromLevel = 37},
        {.code = 5 << 12 | 1 << 8, .runActive = true, .runStage = 12, .mode = 0, .world = 1, .level = 12, .loop = 1, .fromLevel = 4},
        // Mode 2 shows the run's world whatever the code says.
        {.code = 7 << 4 | 2, .runActive = true, .runStage = 25, .mode = 2, .world = 2, .level = 0, .loop = 0, .fromLevel = -1},
        {.code = 2, .runActive = false, .runStage = 25, .mode = 2, .world = 0, .level = 0, .loop = 0, .fromLevel = -1},
        {.code = 3 << 4 | 4 | 1 << 8, .runActive = true, .runStage = 39, .mode = 4, .world = 3, .level = 0, .loop = 1, .fromLevel = -1},
        {.code = 7 << 4 | 1, .runActive = true, .runStage = 70, .mode = 1, .world = 7, .level = 0, .loop = 0, .fromLevel = -1},
        {.code = 9 << 4 | 3, .runActive = false, .runStage = 0, .mode = 3, .world = 9, .level = 0, .loop = 0, .fromLevel = -1},
    };
    for (const Case& c : cases) {
        game::Progress& p = store::progress();
        p.runActive = c.runActive;
        p.runStage = c.runStage;
        MapRun run(c.code);
        const Map& m = *run.map;
        EXPECT_EQ(m.mode, c.mode) << c.code;
        EXPECT_EQ(m.world, c.world) << c.code;
        EXPECT_EQ(m.level, c.level) << c.code;
        EXPECT_EQ(m.loop, c.loop) << c.code;
        EXPECT_EQ(m.fromLevel, c.fromLevel) << c.code;
        char line[64];
        std::snprintf(line, sizeof line, "[map] mode %d world %d level %d\n", c.mode, c.world + 1, c.level + 1);
        EXPECT_NE(run.log.find(line), std::string::npos) << run.log;
        EXPECT_NE(run.log.find("[screen] map"), std::string::npos);
    }
}

TEST_F(MapTest, AutomaticModesLeaveOnceOnTime) {
    struct Case {
        int code;
        int runStage;
        double after;  // seconds the flight lasts
        const char* to;
    };
    const Case cases[] = {
        {.code = 21 << 12, .runStage = 20, .after = 1.6, .to = "Play 0"},  // Continue: no flight
        {.code = 0, .runStage = 20, .after = 3.1, .to = "Play 0"},
        {.code = 2 << 4 | 4 | 1 << 8, .runStage = 29, .after = 5.4, .to = "Tunnel 18"},  // world 2, loop flag
        {.code = 1 << 4 | 1, .runStage = 20, .after = 3.4, .to = "Hangar 20"},
    };
    for (const Case& c : cases) {
        store::progress().runActive = true;
        store::progress().runStage = c.runStage;
        MapRun run(c.code);
        const double left = run.runUntilLeaving(10);
        EXPECT_GT(left, c.after) << c.code;
        EXPECT_LT(left, c.after + 0.06) << c.code;
        EXPECT_EQ(g_made, std::vector<std::string>{c.to}) << c.code;
        EXPECT_TRUE(run.map->done);
        // The screen may run on for a frame after its request: no second one.
        g_made.clear();
        run.frame();
        run.frame([](UiFrame& f) { f.ctx.keys = {UiKey::Ok}; });
        EXPECT_TRUE(g_made.empty()) << c.code;
    }
}

// The nest a star flight lands in is drawn ahead on the flight's frames:
// its first frame paints no panel, plaque or icon anew.
TEST_F(MapTest, AStarFlightLandsInANestAlreadyPainted) {
    store::progress().runActive = true;
    store::progress().runStage = 20;
    // As a fresh process has them: a button's replayed pixels would spare
    // the flight the painting the nest then has to do.
    gfx::orn::dropCachedSurfaces();
    ui::kit::buttonMemo().clear();
    MapRun run(1 << 4 | 1);
    ASSERT_GT(run.runUntilLeaving(10), 0);
    ASSERT_EQ(g_made, std::vector<std::string>{"Hangar 20"});
    const std::size_t cached = gfx::orn::cachedSurfaces();
    testing::internal::CaptureStdout();
    screens::Hangar nest(20);
    testing::internal::GetCapturedStdout();
    run.f.next();
    nest.update(run.f.ctx);
    EXPECT_EQ(gfx::orn::cachedSurfaces(), cached);
}

TEST_F(MapTest, SkipsOnlyAfterTheFirstMomentAndOnlyOnANewFirePress) {
    store::progress().runActive = true;
    store::progress().runStage = 20;
    {
        // Ok in the first 0.4 s does nothing; the same key afterwards leaves.
        MapRun run(0);
        while (run.map->elapsed < 0.35) run.frame([](UiFrame& f) { f.ctx.keys = {UiKey::Ok}; });
        EXPECT_TRUE(g_made.empty());
        run.frame();
        run.frame();
        run.frame([](UiFrame& f) { f.ctx.keys = {UiKey::Back}; });
        EXPECT_EQ(g_made, std::vector<std::string>{"Play 0"});
        EXPECT_LT(run.map->elapsed, 0.6);
    }
    g_made.clear();
    {
        // Fire held from the screen before never skips...
        MapRun run(0);
        const double left = run.runUntilLeavingWith([](UiFrame& f) { f.ctx.held = input::ActFire; });
        EXPECT_GT(left, 3.1);
    }
    g_made.clear();
    {
        // ...but let go and pressed again it does.
        MapRun run(0);
        run.frame([](UiFrame& f) { f.ctx.held = input::ActFire; });
        while (run.map->elapsed < 0.6) run.frame([](UiFrame& f) { f.ctx.held = 0; });
        EXPECT_TRUE(g_made.empty());
        run.frame([](UiFrame& f) { f.ctx.held = input::ActFire; });
        EXPECT_EQ(g_made, std::vector<std::string>{"Play 0"});
    }
    g_made.clear();
    {
        // A click skips too.
        MapRun run(1 << 4 | 1);
        while (run.map->elapsed < 0.5) run.frame();
        run.frame([](UiFrame& f) { f.press(10, 10); });
        EXPECT_EQ(g_made, std::vector<std::string>{"Hangar 20"});
    }
}

TEST_F(MapTest, MoreSoonEndsTheRunAndRecordsItsScore) {
    struct Case {
        const char* note;
        bool runActive;
        std::int64_t score;
        std::vector<std::string> afterButton;
    };
    const Case cases[] = {
        {.note = "a score that enters the table is named first", .runActive = true, .score = 5000,
         .afterButton = {"Menu 0", "Scores 0"}},
        {.note = "no score: straight to the menu", .runActive = true, .score = 0, .afterButton = {"Menu 0"}},
        {.note = "no run: nothing recorded", .runActive = false, .score = 5000, .afterButton = {"Menu 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        store::progress() = game::Progress{};
        game::Progress& p = store::progress();
        p.runActive = c.runActive;
        p.runStage = 40;
        p.runLoop = 1;
        p.runDifficulty = 3;
        p.runScore = c.score;
        const std::int64_t before = std::time(nullptr);
        MapRun run(3 << 4 | 5);
        EXPECT_FALSE(p.runActive);
        const bool ranked = c.runActive && c.score > 0;
        ASSERT_EQ(p.scores.size(), ranked ? 1u : 0u);
        if (ranked) {
            const game::ScoreEntry& e = p.scores[0];
            EXPECT_EQ(e.score, c.score);
            EXPECT_EQ(e.stage, 40);
            EXPECT_EQ(e.loop, 1);
            EXPECT_EQ(e.difficulty, 3);
            EXPECT_GE(e.time, before);
            EXPECT_EQ(e.name, "---");
            EXPECT_EQ(run.map->scoreRank, 0);
        }
        // Saved: the run is over and the score kept even if the game is
        // closed while the panel shows.
        const game::Progress shown = p;
        p = game::Progress{};
        store::init();
        EXPECT_FALSE(store::progress().runActive);
        EXPECT_EQ(store::progress().scores, shown.scores);

        // The button appears after a second; Ok before that does nothing.
        while (run.map->elapsed < 0.9) run.frame([](UiFrame& f) { f.ctx.keys = {UiKey::Ok}; });
        EXPECT_TRUE(g_made.empty());
        while (run.map->elapsed < 1.1) run.frame();
        run.frame([](UiFrame& f) { f.ctx.keys = {UiKey::Ok}; });
        EXPECT_EQ(g_made, c.afterButton);
    }
}

TEST_F(MapTest, MoreSoonKeepsABetterTable) {
    game::Progress& p = store::progress();
    for (int i = 0; i < 10; ++i) {
        game::ScoreEntry e;
        e.score = 100000 - i;
        game::insertScore(p, e);
    }
    p.runActive = true;
    p.runScore = 500;
    MapRun run(3 << 4 | 5);
    EXPECT_EQ(run.map->scoreRank, -1);
    EXPECT_EQ(p.scores.size(), 10u);
    EXPECT_EQ(p.scores.back().score, 100000 - 9);
    EXPECT_FALSE(p.runActive);
}

// ---- world map ------------------------------------------------------------------

Vec2 screenOf(const UiFrame& f, Vec2 field) {
    const gfx::View v = gfx::fieldView(f.ctx);
    return {field.x * v.scale + v.ox, field.y * v.scale + v.oy};
}

// Clicks station i of a world map in mode 3 (bobbing aside: the reach is
// 28 units) and returns what was asked for.
std::vector<std::string> clickStation(MapRun& run, int i) {
    g_made.clear();
    const Vec2 at = screenOf(run.f, run.map->stationAt(i));
    run.frame([&](UiFrame& f) { f.press(at.x, at.y); });
    return g_made;
}

TEST_F(MapTest, NothingReachedOnlyTheFirstStationTakesAClick) {
    MapRun run(0 << 4 | 3);
    const screens::MapReach reach = screens::mapReach(store::progress());
    EXPECT_EQ(run.map->stationLabel(0, reach), "1");
    for (int i = 1; i < 10; ++i) EXPECT_EQ(run.map->stationLabel(i, reach), "?") << i;
    for (int i = 1; i < 10; ++i) EXPECT_TRUE(clickStation(run, i).empty()) << i;
    EXPECT_FALSE(store::progress().runActive);

    testing::internal::CaptureStdout();
    EXPECT_EQ(clickStation(run, 0), (std::vector<std::string>{"Menu 0", "Map " + std::to_string(1 << 12)}));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[map] start level 1"), std::string::npos) << out;
    const game::Progress& p = store::progress();
    EXPECT_TRUE(p.runActive);
    EXPECT_EQ(p.runStage, 0);
    EXPECT_EQ(p.runScore, 0);
}

TEST_F(MapTest, ClicksFollowTheReleaseAndTheReach) {
    struct Case {
        const char* note;
        int world;
        int stagesCleared, loopsCleared;
        std::vector<int> clickable;
    };
    const Case cases[] = {
        {.note = "cleared and current", .world = 1, .stagesCleared = 14, .loopsCleared = 0, .clickable = {0, 1, 2, 3, 4}},
        {.note = "a cleared loop opens worlds 0..3", .world = 3, .stagesCleared = 0, .loopsCleared = 1,
         .clickable = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {.note = "world 4 never", .world = 4, .stagesCleared = 0, .loopsCleared = 1, .clickable = {}},
        {.note = "world 4 never, even reached", .world = 4, .stagesCleared = 45, .loopsCleared = 0, .clickable = {}},
        {.note = "a later world not reached", .world = 2, .stagesCleared = 14, .loopsCleared = 0, .clickable = {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        for (int i = 0; i < 10; ++i) {
            store::progress() = game::Progress{};
            store::progress().stagesCleared = c.stagesCleared;
            store::progress().loopsCleared = c.loopsCleared;
            MapRun run(c.world << 4 | 3);
            const bool expect = std::find(c.clickable.begin(), c.clickable.end(), i) != c.clickable.end();
            EXPECT_EQ(!clickStation(run, i).empty(), expect) << "station " << i;
        }
    }
}

TEST_F(MapTest, TheRunningLevelKeepsItsRunAnotherStartsAfresh) {
    game::Progress& p = store::progress();
    p.stagesCleared = 14;
    p.runActive = true;
    p.runStage = 12;
    p.runScore = 777;
    p.runLives = 1;
    {
        MapRun run(1 << 4 | 3);
        EXPECT_EQ(clickStation(run, 2), (std::vector<std::string>{"Menu 0", "Map " + std::to_string(15 << 12)}));
        EXPECT_EQ(p.runScore, 777);
        EXPECT_EQ(p.runLives, 1);
    }
    {
        MapRun run(1 << 4 | 3);
        testing::internal::CaptureStdout();
        clickStation(run, 1);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(p.runStage, 11);
        EXPECT_EQ(p.runScore, 0);
        EXPECT_EQ(p.runLives, game::startLives(p));
    }
}

TEST_F(MapTest, FlightsStartWhereTheyShould) {
    game::Progress& p = store::progress();
    p.runActive = true;
    p.runStage = 10;  // the first level of world 1
    Vec2 at, dir;
    {
        MapRun run(0);  // from level 9, in world 0
        EXPECT_TRUE(run.map->shipPath(screens::mapReach(p), &at, &dir));
        EXPECT_EQ(at, (Vec2{300, 715}));
    }
    {
        MapRun run(11 << 12);  // Continue: from the level itself, no flight
        run.map->elapsed = 1.0;
        run.map->shipPath(screens::mapReach(p), &at, &dir);
        EXPECT_EQ(at, run.map->stationAt(0));
        EXPECT_EQ(dir, (Vec2{0, -1}));
    }
    {
        p.runStage = 13;
        MapRun run(0);  // from station 2 to station 3 of world 1
        run.map->shipPath(screens::mapReach(p), &at, &dir);
        EXPECT_EQ(at, run.map->stationAt(2));
        run.map->elapsed = 2.1;
        run.map->shipPath(screens::mapReach(p), &at, &dir);
        EXPECT_EQ(at, run.map->stationAt(3));
    }
}

TEST_F(MapTest, StationsStayInsideTheField) {
    for (int w = 0; w < 10; ++w) {
        MapRun run(w << 4 | 3);
        for (int i = 0; i < 10; ++i) {
            const Vec2 s = run.map->stationAt(i);
            EXPECT_GE(s.x, 95);
            EXPECT_LE(s.x, 505);
            EXPECT_GE(s.y, 150);
            EXPECT_LE(s.y, 630);
        }
    }
}

// ---- star map ---------------------------------------------------------------------

TEST_F(MapTest, StarMapClicksOnlyOpenDiscoveredWorldsWhileBrowsing) {
    game::Progress& p = store::progress();
    p.runActive = true;
    p.runStage = 25;  // worlds 0..2 discovered
    struct Case {
        int code;
        int planet;
        const char* made;
    };
    const Case cases[] = {
        {.code = 2, .planet = 0, .made = "Map 3"},
        {.code = 2, .planet = 2, .made = "Map 35"},
        {.code = 2, .planet = 3, .made = nullptr},   // locked
        {.code = 2, .planet = 6, .made = nullptr},   // not released
        {.code = 1 << 4 | 1, .planet = 0, .made = nullptr},  // only while browsing
    };
    for (const Case& c : cases) {
        MapRun run(c.code);
        const Vec2 at = screens::planetCentre(c.planet, 1280, 720);
        run.frame([&](UiFrame& f) { f.press(at.x, at.y); });
        if (c.made)
            EXPECT_EQ(g_made, std::vector<std::string>{c.made}) << c.planet;
        else
            EXPECT_TRUE(g_made.empty()) << c.planet;
        EXPECT_EQ(run.f.ctx.clickTaken, c.made != nullptr) << c.planet;
    }
}

// Browsing needs no pointer: Down walks from the back button over what a
// click could choose, in route order, and Ok chooses as the click does.
TEST_F(MapTest, BrowsingChoosesByKeys) {
    struct Case {
        const char* note;
        int code;
        int downs;  // Down presses after the first frame
        std::vector<std::string> made;
        int runStage = -1;  // the level a chosen station starts, or -1
    };
    const Case cases[] = {
        {.note = "first world", .code = 2, .downs = 1, .made = {"Map 3"}},
        {.note = "third world", .code = 2, .downs = 3, .made = {"Map 35"}},
        // Worlds 0..2 are the only choices: the fourth Down is back on the back button.
        {.note = "wraps past the choosable worlds", .code = 2, .downs = 5, .made = {"Map 3"}},
        {.note = "station of level 13", .code = 1 << 4 | 3, .downs = 4,
         .made = {"Menu 0", "Map " + std::to_string(26 << 12)}, .runStage = 13},
        // Levels 10..25 are reached in world 1: all ten stations, then the back button.
        {.note = "last station", .code = 1 << 4 | 3, .downs = 10,
         .made = {"Menu 0", "Map " + std::to_string(26 << 12)}, .runStage = 19},
        {.note = "nothing without Ok", .code = 2, .downs = 2, .made = {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        game::Progress& p = store::progress();
        p = game::Progress{};
        p.stagesCleared = 25;  // worlds 0..2 discovered
        MapRun run(c.code);
        run.frame();
        for (int i = 0; i < c.downs; ++i) run.frame([](UiFrame& f) { f.ctx.keys = {UiKey::Down}; });
        EXPECT_TRUE(g_made.empty());
        testing::internal::CaptureStdout();
        if (!c.made.empty()) run.frame([](UiFrame& f) { f.ctx.keys = {UiKey::Ok}; });
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(g_made, c.made);
        if (c.runStage >= 0) {
            EXPECT_EQ(p.runStage, c.runStage);
        }
    }
}

TEST_F(MapTest, TheTunnelGate) {
    const double w = 1280, h = 720, u = 1;
    // World 9's gate sits on its own planet.
    const Vec2 g9 = screens::routePoint(9, 0.5, w, h);
    EXPECT_LT(std::sqrt(game::dist2(g9, screens::planetCentre(9, w, h))), screens::planetRadius(9, w, h));
    for (int world : {0, 3, 9}) {
        // After a world's last level the dragonfly hovers, flies and reaches
        // the gate at 2.3 s, shrinking into it.
        const screens::StarShip start = screens::starShip(screens::WorldCleared, world, 0.1, w, h, u, 0);
        EXPECT_EQ(start.heading, -90);
        EXPECT_EQ(start.atPlanet, 1);
        const screens::StarShip at = screens::starShip(screens::WorldCleared, world, 2.3, w, h, u, 0);
        const Vec2 gate = screens::routePoint(world, 0.5, w, h);
        EXPECT_NEAR(at.pos.x, gate.x, 1e-9);
        EXPECT_NEAR(at.pos.y, gate.y, 1e-9);
        EXPECT_GT(std::sqrt(game::dist2(screens::starShip(screens::WorldCleared, world, 1.3, w, h, u, 0).pos, gate)), 5);
        EXPECT_NEAR(screens::starShip(screens::WorldCleared, world, 3.0, w, h, u, 0).size, 0.15, 1e-9);
        EXPECT_NEAR(screens::starShip(screens::WorldCleared, world, 2.5, w, h, u, 0).gate, 1, 1e-9);
    }
    // Out of the gate: the next planet is reached at 2.5 s and hovered over by 3 s.
    const screens::StarShip arrived = screens::starShip(screens::StarFlight, 2, 3.1, w, h, u, 0);
    const Vec2 c3 = screens::planetCentre(3, w, h);
    EXPECT_NEAR(arrived.pos.x, c3.x, 1e-9);
    EXPECT_NEAR(arrived.pos.y, c3.y - 1.25 * screens::planetRadius(3, w, h), 1e-9);
    EXPECT_EQ(arrived.gate, 0);
}

TEST_F(MapTest, ReachAndRelease) {
    struct Case {
        int stagesCleared, loopsCleared;
        bool runActive;
        int runStage;
        int reached, selectable, runWorld;
    };
    const Case cases[] = {
        {.stagesCleared = 0, .loopsCleared = 0, .runActive = false, .runStage = 0, .reached = 0, .selectable = 0, .runWorld = 0},
        {.stagesCleared = 14, .loopsCleared = 0, .runActive = true, .runStage = 22, .reached = 22, .selectable = 22, .runWorld = 2},
        {.stagesCleared = 45, .loopsCleared = 0, .runActive = false, .runStage = 3, .reached = 45, .selectable = 39, .runWorld = 4},
        {.stagesCleared = 12, .loopsCleared = 1, .runActive = true, .runStage = 5, .reached = 100, .selectable = 39, .runWorld = 0},
        {.stagesCleared = 100, .loopsCleared = 0, .runActive = false, .runStage = 0, .reached = 100, .selectable = 39, .runWorld = 9},
    };
    for (const Case& c : cases) {
        game::Progress p;
        p.stagesCleared = c.stagesCleared;
        p.loopsCleared = c.loopsCleared;
        p.runActive = c.runActive;
        p.runStage = c.runStage;
        const screens::MapReach r = screens::mapReach(p);
        EXPECT_EQ(r.reached, c.reached);
        EXPECT_EQ(r.selectable, c.selectable);
        EXPECT_EQ(r.runWorld, c.runWorld);
    }
    for (int k = 0; k < 10; ++k) EXPECT_EQ(screens::worldOpen(k), k <= 3) << k;
}

}  // namespace
