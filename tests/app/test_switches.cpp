#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/switches.h"
#include "game/progress.h"
#include "game/records.h"

namespace {

app::Options parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tarnwick-moltaven");
    return app::parseArgs(int(args.size()), args.data());
}

}  // namespace

TEST(Switches, CommandLine) {
    struct Case {
        const char* note;
        std::vector<const char*> args;
        bool version, help, fullscreen;
        int w, h;
    };
    const Case cases[] = {
        {"nothing", {}, false, false, false, 0, 0},
        {"height below 400 is ignored and its value skipped", {"--size", "800x300", "--fullscreen"},
         false, false, true, 0, 0},
        {"the smallest accepted size", {"--size", "640x400"}, false, false, false, 640, 400},
        {"width below 640", {"--size", "639x480"}, false, false, false, 0, 0},
        {"a later accepted size overrides", {"--size", "800x600", "--size", "1024x768"}, false,
         false, false, 1024, 768},
        {"a later rejected size keeps the earlier", {"--size", "800x600", "--size", "big"}, false,
         false, false, 800, 600},
        {"--size as the last argument is ignored", {"--size"}, false, false, false, 0, 0},
        {"--version after other arguments", {"--fullscreen", "x", "--version"}, true, false, true,
         0, 0},
        {"--version consumed as the value of --size", {"--size", "--version"}, false, false, false,
         0, 0},
        {"--help stops the scan", {"--help", "--version"}, false, true, false, 0, 0},
        {"unknown arguments are ignored", {"-f", "--sizes", "1x1"}, false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        const app::Options o = parse(c.args);
        EXPECT_EQ(o.version, c.version) << c.note;
        EXPECT_EQ(o.help, c.help) << c.note;
        EXPECT_EQ(o.fullscreen, c.fullscreen) << c.note;
        EXPECT_EQ(o.sizeW, c.w) << c.note;
        EXPECT_EQ(o.sizeH, c.h) << c.note;
    }
}

TEST(Switches, EnvOn) {
    struct Case {
        const char* value;  // null: unset
        bool on;
    };
    const Case cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true},
                          {"00", true},     {"no", true}};
    for (const Case& c : cases) {
        if (c.value) setenv("OVMOLTAVEN_TESTFLAG", c.value, 1);
        else unsetenv("OVMOLTAVEN_TESTFLAG");
        EXPECT_EQ(app::envOn("OVMOLTAVEN_TESTFLAG"), c.on) << (c.value ? c.value : "(unset)");
    }
}

TEST(Switches, LoopSwitches) {
    unsetenv("OVMOLTAVEN_SHOT");
    unsetenv("OVMOLTAVEN_SHOT_AT");
    unsetenv("OVMOLTAVEN_SHOW_DELAY_MS");
    app::LoopSwitches s = app::readLoopSwitches();
    EXPECT_TRUE(s.shotPath.empty());
    EXPECT_EQ(s.shotAt, 6);
    EXPECT_EQ(s.showDelayMs, 0);

    setenv("OVMOLTAVEN_SHOT", "/tmp/a.png", 1);
    setenv("OVMOLTAVEN_SHOT_AT", "0.5", 1);
    setenv("OVMOLTAVEN_SHOW_DELAY_MS", "-20", 1);
    s = app::readLoopSwitches();
    EXPECT_EQ(s.shotPath, "/tmp/a.png");
    EXPECT_EQ(s.shotAt, 0.5);
    EXPECT_EQ(s.showDelayMs, 0);

    // A second that can never come would leave screenshot mode running.
    setenv("OVMOLTAVEN_SHOT_AT", "nan", 1);
    EXPECT_EQ(app::readLoopSwitches().shotAt, 6);
    setenv("OVMOLTAVEN_SHOT_AT", "inf", 1);
    EXPECT_EQ(app::readLoopSwitches().shotAt, 6);
}

TEST(Switches, TouchSwitch) {
    struct Case {
        const char* value;
        int mode;
    };
    const Case cases[] = {{nullptr, 2}, {"", 2}, {"0", 2}, {"01", 2}, {"1", 1}, {"yes", 1}};
    for (const Case& c : cases) {
        if (c.value) setenv("OVMOLTAVEN_TOUCH", c.value, 1);
        else unsetenv("OVMOLTAVEN_TOUCH");
        game::Settings s;
        s.touchMode = 2;
        app::applyTouchSwitch(s);
        EXPECT_EQ(s.touchMode, c.mode) << (c.value ? c.value : "(unset)");
    }
}

namespace {

const char* const kGameSwitches[] = {
    "OVMOLTAVEN_AT",    "OVMOLTAVEN_GOD",   "OVMOLTAVEN_AUTOWIN", "OVMOLTAVEN_FIRE",
    "OVMOLTAVEN_GEAR",  "OVMOLTAVEN_BOSSTEST", "OVMOLTAVEN_BOT",  "OVMOLTAVEN_BOSSREEL",
    "OVMOLTAVEN_REEL",  "OVMOLTAVEN_WORLD", "OVMOLTAVEN_WEAPON", "OVMOLTAVEN_STYLE",
    "OVMOLTAVEN_SUB",   "OVMOLTAVEN_FORM",  "OVMOLTAVEN_CREDITS", "OVMOLTAVEN_LIVES",
};

struct Env {
    const char* name;
    const char* value;
};

// The switches of one case, and nothing left over from another.
void setSwitches(std::initializer_list<Env> env) {
    for (const char* n : kGameSwitches) unsetenv(n);
    for (const Env& e : env) setenv(e.name, e.value, 1);
}

app::TestSwitches read(std::initializer_list<Env> env) {
    setSwitches(env);
    app::TestSwitches ts;
    app::readTestSwitches(ts);
    return ts;
}

}  // namespace

TEST(Switches, GameSwitches) {
    using TS = app::TestSwitches;
    struct Case {
        const char* note;
        std::initializer_list<Env> env;
        bool (*check)(const TS&);
    };
    const Case cases[] = {
        {"nothing set keeps the defaults", {},
         [](const TS& t) {
             return t.at == 0 && !t.god && !t.fire && t.cheatMask == 0 && t.world == -1 &&
                    t.weapon == -1 && t.reelFrom == 0 && t.reelTo == 99 && t.bossReelDir.empty();
         }},
        {"AT reads seconds", {{"OVMOLTAVEN_AT", "95.5"}}, [](const TS& t) { return t.at == 95.5; }},
        {"AT negative gives 0", {{"OVMOLTAVEN_AT", "-4"}}, [](const TS& t) { return t.at == 0; }},
        {"AT nan gives 0", {{"OVMOLTAVEN_AT", "nan"}}, [](const TS& t) { return t.at == 0; }},
        {"GOD=0 is off but marks the cheat", {{"OVMOLTAVEN_GOD", "0"}},
         [](const TS& t) { return !t.god && t.cheatMask == 1; }},
        {"GOD=1", {{"OVMOLTAVEN_GOD", "1"}}, [](const TS& t) { return t.god && t.cheatMask == 1; }},
        {"AUTOWIN and FIRE bits", {{"OVMOLTAVEN_AUTOWIN", "1"}, {"OVMOLTAVEN_FIRE", "1"}},
         [](const TS& t) { return t.autowin && t.fire && t.cheatMask == 12; }},
        {"GEAR=max", {{"OVMOLTAVEN_GEAR", "max"}},
         [](const TS& t) { return t.gearMax && t.cheatMask == 2; }},
        {"GEAR anything else marks only", {{"OVMOLTAVEN_GEAR", "1"}},
         [](const TS& t) { return !t.gearMax && t.cheatMask == 2; }},
        {"BOSSTEST and BOT", {{"OVMOLTAVEN_BOSSTEST", "1"}, {"OVMOLTAVEN_BOT", "0"}},
         [](const TS& t) { return t.bossTest && !t.bot; }},
        {"REEL without BOSSREEL is not read", {{"OVMOLTAVEN_REEL", "30"}},
         [](const TS& t) { return t.reelFrom == 0 && t.reelTo == 99 && !t.god; }},
        {"BOSSREEL alone: every level, god and fire", {{"OVMOLTAVEN_BOSSREEL", "/tmp/reel"}},
         [](const TS& t) {
             return t.bossReelDir == "/tmp/reel" && t.god && t.fire && t.reelFrom == 0 &&
                    t.reelTo == 99 && t.cheatMask == 0;
         }},
        {"REEL 30 alone", {{"OVMOLTAVEN_BOSSREEL", "d"}, {"OVMOLTAVEN_REEL", "30"}},
         [](const TS& t) { return t.reelFrom == 29 && t.reelTo == 29; }},
        {"REEL 150-3", {{"OVMOLTAVEN_BOSSREEL", "d"}, {"OVMOLTAVEN_REEL", "150-3"}},
         [](const TS& t) { return t.reelFrom == 99 && t.reelTo == 99; }},
        {"REEL 5-20", {{"OVMOLTAVEN_BOSSREEL", "d"}, {"OVMOLTAVEN_REEL", "5-20"}},
         [](const TS& t) { return t.reelFrom == 4 && t.reelTo == 19; }},
        {"REEL negative never ends before it starts",
         {{"OVMOLTAVEN_BOSSREEL", "d"}, {"OVMOLTAVEN_REEL", "-5"}},
         [](const TS& t) { return t.reelFrom == 0 && t.reelTo == 0; }},
        {"WORLD 12 gives 9", {{"OVMOLTAVEN_WORLD", "12"}}, [](const TS& t) { return t.world == 9; }},
        {"WORLD -3 gives 0", {{"OVMOLTAVEN_WORLD", "-3"}}, [](const TS& t) { return t.world == 0; }},
        {"WORLD beyond long", {{"OVMOLTAVEN_WORLD", "99999999999999999999"}},
         [](const TS& t) { return t.world == 9; }},
        {"the loadout switches clamp",
         {{"OVMOLTAVEN_WEAPON", "8"}, {"OVMOLTAVEN_STYLE", "2"}, {"OVMOLTAVEN_SUB", "-1"},
          {"OVMOLTAVEN_FORM", "x"}},
         [](const TS& t) { return t.weapon == 7 && t.style == 2 && t.sub == 0 && t.form == 0; }},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.check(read(c.env))) << c.note;
    setSwitches({});
}

TEST(Switches, Credits) {
    struct Case {
        const char* value;  // null: unset
        std::int64_t credits;
    };
    const Case cases[] = {{nullptr, 77}, {"5000", 5000}, {"-10", 0}, {"12345678901", 12345678901}};
    for (const Case& c : cases) {
        if (c.value) setSwitches({{"OVMOLTAVEN_CREDITS", c.value}});
        else setSwitches({});
        game::Progress p;
        p.credits = 77;
        app::applyCreditsSwitch(p);
        EXPECT_EQ(p.credits, c.credits) << (c.value ? c.value : "(unset)");
    }
    setSwitches({});
}

TEST(Switches, StartScreenRequests) {
    struct Case {
        const char* value;
        bool push;
        nav::Id id;
        int arg;
    };
    const Case cases[] = {
        {"menu", false, nav::Menu, 0},
        {"play", true, nav::Play, 0},
        {"hangar", true, nav::Hangar, 0},
        {"hangar:12", true, nav::Hangar, 12},
        {"hangar:500", true, nav::Hangar, 99},
        {"levels", true, nav::Levels, 0},
        {"tunnel", true, nav::Tunnel, 0x20},
        {"tunnel:0", true, nav::Tunnel, 0x20},
        {"tunnel:4", true, nav::Tunnel, 3 | 0x20},
        {"tunnel:11", true, nav::Tunnel, 9 | 0x20},
        {"map", true, nav::Map, 2},
        {"map:0", true, nav::Map, 0},
        {"touch", true, nav::TouchSetup, 0},
        {"debug", true, nav::Debug, 0},
        {"scores", true, nav::Scores, -1},
        {"scores:-4", true, nav::Scores, -1},
        {"settings", true, nav::Settings, 0},
        {"about", true, nav::About, 0},
        {"licenses", true, nav::Licenses, 0},
        {"levels:2", false, nav::Menu, 0},  // compared whole
        {"Menu", false, nav::Menu, 0},
    };
    setSwitches({});
    for (const Case& c : cases) {
        game::Progress p;
        const app::StartRequest r = app::startRequest(c.value, p, game::Settings{});
        EXPECT_EQ(r.push, c.push) << c.value;
        if (!c.push) continue;
        EXPECT_EQ(r.id, c.id) << c.value;
        EXPECT_EQ(r.arg, c.arg) << c.value;
    }
}

TEST(Switches, StartScreenPlayStartsARun) {
    struct Case {
        const char* value;
        const char* lives;  // "OVMOLTAVEN_LIVES", null: unset
        int stage;
        int runLives;       // -1: the progress's own start lives
    };
    const Case cases[] = {
        {"play", nullptr, 0, -1},
        {"play:250", nullptr, 99, -1},
        {"play:0", nullptr, 0, -1},
        {"play:12", "7", 11, 7},
        {"play:12", "40", 11, 9},
        {"play:12", "0", 11, 1},
    };
    for (const Case& c : cases) {
        if (c.lives) setSwitches({{"OVMOLTAVEN_LIVES", c.lives}});
        else setSwitches({});
        game::Progress p;
        p.runScore = 900;
        p.runContinues = 2;
        p.runLoop = 3;
        game::Settings s;
        s.difficulty = 4;
        const app::StartRequest r = app::startRequest(c.value, p, s);
        EXPECT_TRUE(r.push && r.id == nav::Play) << c.value;
        EXPECT_TRUE(p.runActive) << c.value;
        EXPECT_EQ(p.runStage, c.stage) << c.value;
        EXPECT_EQ(p.runLoop, 0) << c.value;
        EXPECT_EQ(p.runDifficulty, 4) << c.value;
        EXPECT_EQ(p.runScore, 0) << c.value;
        EXPECT_EQ(p.runContinues, 0) << c.value;
        EXPECT_EQ(p.runLives, c.runLives < 0 ? game::startLives(p) : c.runLives) << c.value;
        EXPECT_EQ(p.runLoadout, game::startLoadout(p, c.stage)) << c.value;
    }
    setSwitches({});
}

TEST(Switches, StartScreenScoresSample) {
    // An empty table gets the sample entry, which then takes the initials.
    game::Progress p;
    app::StartRequest r = app::startRequest("scores:3", p, game::Settings{});
    ASSERT_EQ(p.scores.size(), 1u);
    EXPECT_EQ(p.scores[0].score, 12345);
    EXPECT_EQ(p.scores[0].stage, 3);
    EXPECT_EQ(p.scores[0].difficulty, 1);
    EXPECT_EQ(p.scores[0].time, 0);
    EXPECT_EQ(p.scores[0].name, "---");
    EXPECT_EQ(r.arg, 0);

    // A full table is left alone and the rank passes through.
    game::Progress full;
    for (int i = 0; i < 10; ++i) {
        game::ScoreEntry e;
        e.score = 1000 * (10 - i);
        game::insertScore(full, e);
    }
    const auto before = full.scores;
    r = app::startRequest("scores:3", full, game::Settings{});
    EXPECT_EQ(full.scores, before);
    EXPECT_EQ(r.arg, 2);

    // Without a number nothing is inserted.
    game::Progress empty;
    r = app::startRequest("scores", empty, game::Settings{});
    EXPECT_TRUE(empty.scores.empty());
    EXPECT_EQ(r.arg, -1);
}

TEST(Switches, UnknownStartScreenPrintsTheUsage) {
    game::Progress p;
    testing::internal::CaptureStderr();
    const app::StartRequest r = app::startRequest("shop", p, game::Settings{});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(r.push);
    EXPECT_EQ(err,
              "OVMOLTAVEN_SCREEN: menu play[:N] hangar[:N] tunnel[:N] map[:N] debug scores "
              "settings about licenses\n");
}
