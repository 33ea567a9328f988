/*
 * Pins how command-line arguments and OVMOLTAVEN_ environment variables become options, loop and
 * test switches, changed progress or a start-screen request. Most tests walk a table of cases: set
 * the environment, build fresh input, call the app functions, then compare plain fields with the
 * row, which also labels a failure. The environment belongs to the whole process and so outlives a
 * test; setSwitches clears a fixed list of names before a case sets its own. Printed refusals are
 * checked by capturing stderr around the calls, while those from argument parsing come back as
 * strings in the options.
 */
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

// Puts a program name in front, as main's argv has one, so a case lists only the real arguments:
// {"--size", "640x400"} arrives with a count of 3. The vector is taken by value, which keeps the
// insert out of the case's own list. Its data has no terminating null pointer, so the parser must
// go by the count.
app::Options parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tarnwick-moltaven");
    return app::parseArgs(int(args.size()), args.data());
}

}  // namespace

// The order of arguments matters here. --size takes the next argument whatever it looks like, so a
// --version right after it is a value and not a flag, and --help ends the scan before a later
// --version is seen. A refused size changes nothing that was set earlier and does not stop the
// scan.
TEST(Switches, CommandLine) {
    struct Case {
        const char* note;
        std::vector<const char*> args;
        bool version, help, fullscreen;
        // Expected size; 0 by 0 means that no size was accepted, so a refused value and a missing
        // one look alike here.
        int w, h;
    };
    const Case cases[] = {
        {.note = "nothing", .args = {}, .version = false, .help = false, .fullscreen = false,
         .w = 0, .h = 0},
        {.note = "height below 400 is ignored and its value skipped",
         .args = {"--size", "800x300", "--fullscreen"}, .version = false, .help = false,
         .fullscreen = true, .w = 0, .h = 0},
        {.note = "the smallest accepted size", .args = {"--size", "640x400"}, .version = false,
         .help = false, .fullscreen = false, .w = 640, .h = 400},
        {.note = "width below 640", .args = {"--size", "639x480"}, .version = false, .help = false,
         .fullscreen = false, .w = 0, .h = 0},
        {.note = "a later accepted size overrides",
         .args = {"--size", "800x600", "--size", "1024x768"}, .version = false, .help = false,
         .fullscreen = false, .w = 1024, .h = 768},
        {.note = "a later rejected size keeps the earlier",
         .args = {"--size", "800x600", "--size", "big"}, .version = false, .help = false,
         .fullscreen = false, .w = 800, .h = 600},
        {.note = "--size as the last argument is ignored", .args = {"--size"}, .version = false,
         .help = false, .fullscreen = false, .w = 0, .h = 0},
        {.note = "--version after other arguments", .args = {"--fullscreen", "x", "--version"},
         .version = true, .help = false, .fullscreen = true, .w = 0, .h = 0},
        {.note = "--version consumed as the value of --size", .args = {"--size", "--version"},
         .version = false, .help = false, .fullscreen = false, .w = 0, .h = 0},
        {.note = "--help stops the scan", .args = {"--help", "--version"}, .version = false,
         .help = true, .fullscreen = false, .w = 0, .h = 0},
        {.note = "unknown arguments are ignored", .args = {"-f", "--sizes", "1x1"},
         .version = false, .help = false, .fullscreen = false, .w = 0, .h = 0},
    };
    for (const Case& c : cases) {
        // The checks below are EXPECT and not ASSERT, so one bad row does not hide the rows after
        // it.
        const app::Options o = parse(c.args);
        EXPECT_EQ(o.version, c.version) << c.note;
        EXPECT_EQ(o.help, c.help) << c.note;
        EXPECT_EQ(o.fullscreen, c.fullscreen) << c.note;
        EXPECT_EQ(o.sizeW, c.w) << c.note;
        EXPECT_EQ(o.sizeH, c.h) << c.note;
    }
}

// The off values are unset, empty and exactly "0". The test is on the text and not on a number:
// "00" is numerically zero yet counts as on, and so does "no".
TEST(Switches, EnvOn) {
    struct Case {
        const char* value;  // null: unset
        bool on;
    };
    const Case cases[] = {
        {.value = nullptr, .on = false},
        {.value = "", .on = false},
        {.value = "0", .on = false},
        {.value = "1", .on = true},
                          {.value = "00", .on = true},
        {.value = "no", .on = true},
    };
    for (const Case& c : cases) {
        // A null value stands for an absent variable, which is not the same case as an empty one,
        // so it goes through unsetenv. The final 1 lets setenv overwrite the value left by the
        // previous row.
        if (c.value) setenv("OVMOLTAVEN_TESTFLAG", c.value, 1);
        else unsetenv("OVMOLTAVEN_TESTFLAG");
        EXPECT_EQ(app::envOn("OVMOLTAVEN_TESTFLAG"), c.on) << (c.value ? c.value : "(unset)");
    }
}

TEST(Switches, LoopSwitches) {
    // The defaults below show only when the variables are absent, and the shell that started the
    // tests may have set them.
    unsetenv("OVMOLTAVEN_SHOT");
    unsetenv("OVMOLTAVEN_SHOT_AT");
    unsetenv("OVMOLTAVEN_SHOW_DELAY_MS");
    app::LoopSwitches s = app::readLoopSwitches();
    EXPECT_TRUE(s.shotPath.empty());
    EXPECT_EQ(s.shotAt, 6);
    EXPECT_EQ(s.showDelayMs, 0);

    // Three kinds of value in one read: a path is taken as it stands, a fraction of a second is
    // kept, and a negative delay becomes 0. The value 0.5 has an exact binary form, so comparing
    // it with EXPECT_EQ is sound.
    setenv("OVMOLTAVEN_SHOT", "/tmp/a.png", 1);
    setenv("OVMOLTAVEN_SHOT_AT", "0.5", 1);
    setenv("OVMOLTAVEN_SHOW_DELAY_MS", "-20", 1);
    s = app::readLoopSwitches();
    EXPECT_EQ(s.shotPath, "/tmp/a.png");
    EXPECT_EQ(s.shotAt, 0.5);
    EXPECT_EQ(s.showDelayMs, 0);

    // A second that can never come would leave screenshot mode running.
    setenv("OVMOLTAVEN_SHOT_AT", "nan", 1);
    // nan compares false with every time and inf lies beyond every finite one, so both give the
    // default of 6.
    EXPECT_EQ(app::readLoopSwitches().shotAt, 6);
    setenv("OVMOLTAVEN_SHOT_AT", "inf", 1);
    EXPECT_EQ(app::readLoopSwitches().shotAt, 6);
}

// Mode 2 is set beforehand so that a setting left alone can be told from one forced to 1. A
// leading zero leaves it alone, as "01" shows, whereas envOn takes "00" as on; the two rules are
// not interchangeable.
TEST(Switches, TouchSwitch) {
    struct Case {
        const char* value;
        int mode;
    };
    const Case cases[] = {
        {.value = nullptr, .mode = 2},
        {.value = "", .mode = 2},
        {.value = "0", .mode = 2},
        {.value = "01", .mode = 2},
        {.value = "1", .mode = 1},
        {.value = "yes", .mode = 1},
    };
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

// The names setSwitches clears. A game switch left out of this list could carry its value from one
// case into the next. OVMOLTAVEN_SCREEN, OVMOLTAVEN_SHOT_AT and OVMOLTAVEN_SHOW_DELAY_MS are not
// in it, so the tables further down that set them also unset them.
const char* const kGameSwitches[] = {
    "OVMOLTAVEN_AT",    "OVMOLTAVEN_GOD",   "OVMOLTAVEN_AUTOWIN", "OVMOLTAVEN_FIRE",
    "OVMOLTAVEN_GEAR",  "OVMOLTAVEN_BOSSTEST", "OVMOLTAVEN_BOT",  "OVMOLTAVEN_BOSSREEL",
    "OVMOLTAVEN_REEL",  "OVMOLTAVEN_WORLD", "OVMOLTAVEN_WEAPON", "OVMOLTAVEN_STYLE",
    "OVMOLTAVEN_SUB",   "OVMOLTAVEN_FORM",  "OVMOLTAVEN_CREDITS", "OVMOLTAVEN_LIVES",
};

// One variable to set. The value goes straight to setenv, so it must not be null; a case that
// wants a variable absent leaves it out of the list.
struct Env {
    const char* name;
    const char* value;
};

// The switches of one case, and nothing left over from another.
void setSwitches(std::initializer_list<Env> env) {
    // Clearing comes first; the other way round it would wipe what the case has just set.
    for (const char* n : kGameSwitches) unsetenv(n);
    for (const Env& e : env) setenv(e.name, e.value, 1);
}

// Starts from a default TestSwitches, so a field whose switch is absent or refused shows its
// default. The variables stay set after the return, until the next setSwitches call.
app::TestSwitches read(std::initializer_list<Env> env) {
    setSwitches(env);
    app::TestSwitches ts;
    app::readTestSwitches(ts);
    return ts;
}

}  // namespace

// cheatMask records that a cheat variable is present, not that it is on: GOD=0 leaves god off but
// still sets bit 1. GEAR gives 2, and AUTOWIN with FIRE gives 12, which is 4 and 8 together. The
// god and fire that BOSSREEL turns on by itself leave the mask at 0.
TEST(Switches, GameSwitches) {
    using TS = app::TestSwitches;
    struct Case {
        const char* note;
        // An initializer_list does not own its elements. Their array lives as long as the table
        // because the rows are brace-initialized in place; a copy of the list kept beyond the
        // table would dangle.
        std::initializer_list<Env> env;
        // A plain function pointer, so a row's lambda cannot capture and has to judge by the
        // switches passed in.
        bool (*check)(const TS&);
    };
    // REEL counts levels from 1, while reelFrom and reelTo count from 0 and include both ends:
    // "5-20" gives 4 to 19. Each end is held within 0 to 99, and the end is never before the
    // start: "150-3" starts at 149, cut to 99, and its end of 2 is raised to 99. For the loadout
    // numbers and the world, -1 means not set, which is why a refused value gives -1 and a
    // negative number gives 0.
    const Case cases[] = {
        {.note = "nothing set keeps the defaults", .env = {},
         .check = [](const TS& t) {
             // Without BOSSREEL the range already spans all levels, 0 to 99, and the empty
             // directory is what tells that no reel was asked for.
             return t.at == 0 && !t.god && !t.fire && t.cheatMask == 0 && t.world == -1 &&
                    t.weapon == -1 && t.reelFrom == 0 && t.reelTo == 99 && t.bossReelDir.empty();
         }},
        {.note = "AT reads seconds", .env = {{"OVMOLTAVEN_AT", "95.5"}},
         .check = [](const TS& t) { return t.at == 95.5; }},
        {.note = "AT negative gives 0", .env = {{"OVMOLTAVEN_AT", "-4"}},
         .check = [](const TS& t) { return t.at == 0; }},
        {.note = "AT nan gives 0", .env = {{"OVMOLTAVEN_AT", "nan"}},
         .check = [](const TS& t) { return t.at == 0; }},
        {.note = "GOD=0 is off but marks the cheat", .env = {{"OVMOLTAVEN_GOD", "0"}},
         .check = [](const TS& t) { return !t.god && t.cheatMask == 1; }},
        {.note = "GOD=1", .env = {{"OVMOLTAVEN_GOD", "1"}},
         .check = [](const TS& t) { return t.god && t.cheatMask == 1; }},
        {.note = "AUTOWIN and FIRE bits",
         .env = {{"OVMOLTAVEN_AUTOWIN", "1"}, {"OVMOLTAVEN_FIRE", "1"}},
         .check = [](const TS& t) { return t.autowin && t.fire && t.cheatMask == 12; }},
        {.note = "GEAR=max", .env = {{"OVMOLTAVEN_GEAR", "max"}},
         .check = [](const TS& t) { return t.gearMax && t.cheatMask == 2; }},
        {.note = "GEAR anything else marks only", .env = {{"OVMOLTAVEN_GEAR", "1"}},
         .check = [](const TS& t) { return !t.gearMax && t.cheatMask == 2; }},
        {.note = "BOSSTEST and BOT", .env = {{"OVMOLTAVEN_BOSSTEST", "1"}, {"OVMOLTAVEN_BOT", "0"}},
         .check = [](const TS& t) { return t.bossTest && !t.bot; }},
        {.note = "REEL without BOSSREEL is not read", .env = {{"OVMOLTAVEN_REEL", "30"}},
         .check = [](const TS& t) { return t.reelFrom == 0 && t.reelTo == 99 && !t.god; }},
        {.note = "BOSSREEL alone: every level, god and fire",
         .env = {{"OVMOLTAVEN_BOSSREEL", "/tmp/reel"}}, .check = [](const TS& t) {
             // The reel needs both god and fire on, yet neither GOD nor FIRE was set, so the mask
             // has to stay 0.
             return t.bossReelDir == "/tmp/reel" && t.god && t.fire && t.reelFrom == 0 &&
                    t.reelTo == 99 && t.cheatMask == 0;
         }},
        {.note = "REEL 30 alone", .env = {{"OVMOLTAVEN_BOSSREEL", "d"}, {"OVMOLTAVEN_REEL", "30"}},
         .check = [](const TS& t) { return t.reelFrom == 29 && t.reelTo == 29; }},
        {.note = "REEL 150-3", .env = {{"OVMOLTAVEN_BOSSREEL", "d"}, {"OVMOLTAVEN_REEL", "150-3"}},
         .check = [](const TS& t) { return t.reelFrom == 99 && t.reelTo == 99; }},
        {.note = "REEL 5-20", .env = {{"OVMOLTAVEN_BOSSREEL", "d"}, {"OVMOLTAVEN_REEL", "5-20"}},
         .check = [](const TS& t) { return t.reelFrom == 4 && t.reelTo == 19; }},
        {.note = "REEL negative never ends before it starts",
         .env = {{"OVMOLTAVEN_BOSSREEL", "d"}, {"OVMOLTAVEN_REEL", "-5"}},
         .check = [](const TS& t) { return t.reelFrom == 0 && t.reelTo == 0; }},
        {.note = "WORLD 12 gives 9", .env = {{"OVMOLTAVEN_WORLD", "12"}},
         .check = [](const TS& t) { return t.world == 9; }},
        {.note = "WORLD -3 gives 0", .env = {{"OVMOLTAVEN_WORLD", "-3"}},
         .check = [](const TS& t) { return t.world == 0; }},
        {.note = "WORLD beyond long is refused", .env = {{"OVMOLTAVEN_WORLD", "99999999999999999999"}},
         .check = [](const TS& t) { return t.world == -1; }},
        {.note = "the loadout switches clamp, and refuse what is no number",
         .env = {{"OVMOLTAVEN_WEAPON", "8"}, {"OVMOLTAVEN_STYLE", "2"}, {"OVMOLTAVEN_SUB", "-1"}, {"OVMOLTAVEN_FORM", "x"}},
         .check = [](const TS& t) { return t.weapon == 7 && t.style == 2 && t.sub == 0 && t.form == -1; }},
    };
    // One capture spans the whole loop, as googletest allows only one stderr capture at a time.
    // Failure messages go to stdout and still show.
    testing::internal::CaptureStderr();  // the refusals' lines: see RefusedInputSaysSo
    for (const Case& c : cases) EXPECT_TRUE(c.check(read(c.env))) << c.note;
    // The text is dropped; the call is needed to end the capture and give stderr back.
    testing::internal::GetCapturedStderr();
    // The last row's variables are still set at this point and would reach whatever test runs next
    // in this process.
    setSwitches({});
}

// Credits begin at 77, a number no row sets, so an absent switch shows as 77 and cannot be
// mistaken for a clamp to 0. The value 12345678901 does not fit in 32 bits and fails if the number
// passes through a narrower type on its way.
TEST(Switches, Credits) {
    struct Case {
        const char* value;  // null: unset
        std::int64_t credits;
    };
    const Case cases[] = {
        {.value = nullptr, .credits = 77},
        {.value = "5000", .credits = 5000},
        {.value = "-10", .credits = 0},
        {.value = "12345678901", .credits = 12345678901},
    };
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

// A request is a screen name, for some screens followed by ":N", and each screen reads N its own
// way. The hangar takes it as it is up to 99. The tunnel counts from 1, holds the result within 0
// to 9 and adds the flag 0x20: 4 gives 3 | 0x20, and 11 gives 10, cut to 9, with the same flag.
// The map falls back to 2 without a number, and scores uses -1 for no rank. Names are
// case-sensitive.
TEST(Switches, StartScreenRequests) {
    struct Case {
        const char* value;
        bool push;
        // Compared only when push is true; in the other rows id and arg are fillers.
        nav::Id id;
        int arg;
    };
    const Case cases[] = {
        {.value = "menu", .push = false, .id = nav::Menu, .arg = 0},
        {.value = "play", .push = true, .id = nav::Play, .arg = 0},
        {.value = "hangar", .push = true, .id = nav::Hangar, .arg = 0},
        {.value = "hangar:12", .push = true, .id = nav::Hangar, .arg = 12},
        {.value = "hangar:500", .push = true, .id = nav::Hangar, .arg = 99},
        {.value = "levels", .push = true, .id = nav::Levels, .arg = 0},
        {.value = "tunnel", .push = true, .id = nav::Tunnel, .arg = 0x20},
        {.value = "tunnel:0", .push = true, .id = nav::Tunnel, .arg = 0x20},
        {.value = "tunnel:4", .push = true, .id = nav::Tunnel, .arg = 3 | 0x20},
        {.value = "tunnel:11", .push = true, .id = nav::Tunnel, .arg = 9 | 0x20},
        {.value = "map", .push = true, .id = nav::Map, .arg = 2},
        {.value = "map:0", .push = true, .id = nav::Map, .arg = 0},
        {.value = "touch", .push = true, .id = nav::TouchSetup, .arg = 0},
        {.value = "debug", .push = true, .id = nav::Debug, .arg = 0},
        {.value = "scores", .push = true, .id = nav::Scores, .arg = -1},
        {.value = "scores:-4", .push = true, .id = nav::Scores, .arg = -1},
        {.value = "settings", .push = true, .id = nav::Settings, .arg = 0},
        {.value = "about", .push = true, .id = nav::About, .arg = 0},
        {.value = "licenses", .push = true, .id = nav::Licenses, .arg = 0},
        {.value = "levels:2", .push = false, .id = nav::Menu, .arg = 0},  // compared whole
        {.value = "Menu", .push = false, .id = nav::Menu, .arg = 0},
    };
    // A play request reads OVMOLTAVEN_LIVES, so the switches are cleared before the table runs.
    setSwitches({});
    for (const Case& c : cases) {
        // Fresh for each row because startRequest writes to it: play starts a run, and scores with
        // a number can add an entry.
        game::Progress p;
        const app::StartRequest r = app::startRequest(c.value, p, game::Settings{});
        EXPECT_EQ(r.push, c.push) << c.value;
        if (!c.push) continue;
        EXPECT_EQ(r.id, c.id) << c.value;
        EXPECT_EQ(r.arg, c.arg) << c.value;
    }
}

// Asking for play does more than pick a screen: it fills in the run fields of the progress before
// the screen opens. Stages are counted from 1 in the request and from 0 in runStage, so 12 gives
// 11, while 0 and 250 end at the limits 0 and 99. Lives are held within 1 to 9, so 40 gives 9 and
// 0 gives 1.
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
        // Leftovers of an earlier run. Without them the checks for 0 below could pass even if
        // startRequest reset nothing.
        p.runScore = 900;
        p.runContinues = 2;
        p.runLoop = 3;
        game::Settings s;
        // The difficulty of the run has to come from the settings passed in, so it gets a value of
        // its own to be recognized by.
        s.difficulty = 4;
        const app::StartRequest r = app::startRequest(c.value, p, s);
        EXPECT_TRUE(r.push && r.id == nav::Play) << c.value;
        EXPECT_TRUE(p.runActive) << c.value;
        EXPECT_EQ(p.runStage, c.stage) << c.value;
        EXPECT_EQ(p.runLoop, 0) << c.value;
        EXPECT_EQ(p.runDifficulty, 4) << c.value;
        EXPECT_EQ(p.runScore, 0) << c.value;
        EXPECT_EQ(p.runContinues, 0) << c.value;
        // Default lives and loadout are asked of the game's own functions instead of being written
        // out, so a change to those rules does not break this test. Both are computed from the
        // progress as startRequest left it.
        EXPECT_EQ(p.runLives, c.runLives < 0 ? game::startLives(p) : c.runLives) << c.value;
        EXPECT_EQ(p.runLoadout, game::startLoadout(p, c.stage)) << c.value;
    }
    setSwitches({});
}

TEST(Switches, StartScreenScoresSample) {
    // An empty table gets the sample entry, which then takes the initials.
    game::Progress p;
    // The number plays two parts. With an empty table it becomes the stage of the sample entry,
    // here 3, and the returned rank is 0, the place of that sole entry. With a full table it is a
    // rank counted from 1, so the same 3 comes back as 2.
    app::StartRequest r = app::startRequest("scores:3", p, game::Settings{});
    // ASSERT and not EXPECT, since the lines below index the first entry and would read out of
    // bounds in an empty table.
    ASSERT_EQ(p.scores.size(), 1u);
    EXPECT_EQ(p.scores[0].score, 12345);
    EXPECT_EQ(p.scores[0].stage, 3);
    EXPECT_EQ(p.scores[0].difficulty, 1);
    EXPECT_EQ(p.scores[0].time, 0);
    EXPECT_EQ(p.scores[0].name, "---");
    EXPECT_EQ(r.arg, 0);

    // A full table is left alone and the rank passes through.
    game::Progress full;
    // Ten entries from 10000 down to 1000, all with different scores, so the order of the table
    // does not depend on how ties are settled.
    for (int i = 0; i < 10; ++i) {
        game::ScoreEntry e;
        e.score = 1000 * (10 - i);
        game::insertScore(full, e);
    }
    // A copy and not a reference; a reference would compare the table with itself and always
    // match.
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

// An unknown name opens nothing and prints the list of screens. The text is compared whole, line
// end included, so a change to the usage line has to be made here as well.
TEST(Switches, UnknownStartScreenPrintsTheUsage) {
    game::Progress p;
    testing::internal::CaptureStderr();
    const app::StartRequest r = app::startRequest("shop", p, game::Settings{});
    // Ends the capture before the checks, so stderr is back in place whatever their outcome.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(r.push);
    EXPECT_EQ(err,
              "OVMOLTAVEN_SCREEN: menu play[:N] hangar[:N] tunnel[:N] map[:N] debug scores "
              "settings about licenses\n");
}

// A size no display can hold is refused with a line; one that fits stays.
TEST(Switches, SizeBoundByTheDisplay) {
    // The limits are inclusive: 1920x1080 fits a display of that size, and one pixel more in
    // either direction refuses it. A refusal clears both dimensions to 0, the mark for no size
    // asked for; it does not shrink the window to the limit or keep the dimension that fits.
    struct Case {
        int w, h, maxW, maxH;
        bool kept;
    };
    const Case cases[] = {
        {.w = 1920, .h = 1080, .maxW = 1920, .maxH = 1080, .kept = true},
        {.w = 1921, .h = 1080, .maxW = 1920, .maxH = 1080, .kept = false},
        {.w = 1280, .h = 1081, .maxW = 1920, .maxH = 1080, .kept = false},
        {.w = 99999, .h = 99999, .maxW = 8192, .maxH = 8192, .kept = false},
        {.w = 0, .h = 0, .maxW = 640, .maxH = 400, .kept = true},  // no size asked for
    };
    for (const Case& c : cases) {
        app::Options o;
        // Set to show that boundSize hands on the options it has no business with, even when it
        // refuses the size.
        o.fullscreen = true;
        o.sizeW = c.w;
        o.sizeH = c.h;
        testing::internal::CaptureStderr();
        const app::Options b = app::boundSize(o, c.maxW, c.maxH);
        const std::string err = testing::internal::GetCapturedStderr();
        // The trace names the row in the failures of the checks below, which carry no message of
        // their own.
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_TRUE(b.fullscreen);
        EXPECT_EQ(b.sizeW, c.kept ? c.w : 0);
        EXPECT_EQ(b.sizeH, c.kept ? c.h : 0);
        EXPECT_EQ(err, c.kept ? "" : "[window] --size " + std::to_string(c.w) + "x" + std::to_string(c.h) +
                                         " refused: larger than the screen allows (" +
                                         std::to_string(c.maxW) + "x" + std::to_string(c.maxH) + ")\n");
    }
}

// Nonsense on the command line and in the number switches is refused with a
// tagged line, never taken in silence. Before, "--size 99999999999x500"
// wrapped to 1215752191 wide, an unparsable or too small size and unknown
// arguments went unmentioned, and "OVMOLTAVEN_CREDITS=1e99" gave 1 credit.
TEST(Switches, RefusedInputSaysSo) {
    struct Arg {
        std::vector<const char*> args;
        int w, h;
        // Expected lines in order. Unknown arguments are gathered into a single line: from "-f
        // --sizes --size 640x400 1x1" it names -f, --sizes and 1x1, but not 640x400, which --size
        // has taken as its value.
        std::vector<std::string> warnings;
    };
    const Arg args[] = {
        {.args = {"--size", "99999999999x500"}, .w = 0, .h = 0,
         .warnings = {"[window] --size 99999999999x500 refused: not WxH"}},
        {.args = {"--size", "800x600px"}, .w = 0, .h = 0,
         .warnings = {"[window] --size 800x600px refused: not WxH"}},
        {.args = {"--size", "800x300"}, .w = 0, .h = 0,
         .warnings = {"[window] --size 800x300 refused: smaller than 640x400"}},
        {.args = {"--size"}, .w = 0, .h = 0, .warnings = {"[window] --size without WxH ignored"}},
        {.args = {"-f", "--sizes", "--size", "640x400", "1x1"}, .w = 640, .h = 400,
         .warnings = {"[app] unknown arguments ignored: -f --sizes 1x1"}},
        {.args = {"--fullscreen", "--size", "1024x768"}, .w = 1024, .h = 768, .warnings = {}},
    };
    for (const Arg& a : args) {
        const app::Options o = parse(a.args);
        // The second argument tells the --size rows apart; a row with one argument has none, so
        // the first is used.
        SCOPED_TRACE(a.args.size() > 1 ? a.args[1] : a.args[0]);
        EXPECT_EQ(o.sizeW, a.w);
        EXPECT_EQ(o.sizeH, a.h);
        EXPECT_EQ(o.warnings, a.warnings);
    }

    struct Switch {
        const char* name;
        const char* value;
        // Being a plain function pointer, it cannot capture; it reaches the results through the
        // static objects below.
        std::int64_t (*field)();  // read after the switches
        std::int64_t expect;
        const char* line;  // after "[switch] NAME=VALUE", "" for none
    };
    // Static so that the lambdas in the table can name them without a capture. They keep their
    // values from row to row, which is why the loop resets or overwrites them before each check.
    static app::TestSwitches ts;
    static game::Progress p;
    static app::LoopSwitches loop;
    // Two outcomes are kept apart. Text that is not wholly a number, or does not fit in 64 bits,
    // is ignored and the old value stays: "1e99" leaves the 77 credits, and "3 " fails on its
    // trailing space. A proper number outside the range is replaced by the nearest limit, and the
    // line names the value used. The largest 64-bit number is still in range for credits and
    // prints nothing.
    const Switch switches[] = {
        {.name = "OVMOLTAVEN_CREDITS", .value = "1e99", .field = [] { return p.credits; }, .expect = 77,
         .line = " is not a whole number - ignored"},
        {.name = "OVMOLTAVEN_CREDITS", .value = "99999999999999999999", .field = [] { return p.credits; },
         .expect = 77, .line = " is not a whole number - ignored"},
        {.name = "OVMOLTAVEN_CREDITS", .value = "-10", .field = [] { return p.credits; }, .expect = 0,
         .line = " is outside 0..9223372036854775807 - using 0"},
        {.name = "OVMOLTAVEN_CREDITS", .value = "9223372036854775807", .field = [] { return p.credits; },
         .expect = INT64_MAX, .line = ""},
        {.name = "OVMOLTAVEN_WORLD", .value = "12", .field = [] { return std::int64_t(ts.world); }, .expect = 9,
         .line = " is outside 0..9 - using 9"},
        {.name = "OVMOLTAVEN_WEAPON", .value = "3 ", .field = [] { return std::int64_t(ts.weapon); },
         .expect = -1, .line = " is not a whole number - ignored"},
        {.name = "OVMOLTAVEN_AT", .value = "95s", .field = [] { return std::int64_t(ts.at); }, .expect = 0,
         .line = " is not a number of seconds - ignored"},
        {.name = "OVMOLTAVEN_SHOT_AT", .value = "inf", .field = [] { return std::int64_t(loop.shotAt); },
         .expect = 6, .line = " is not a number of seconds - ignored"},
        {.name = "OVMOLTAVEN_SHOW_DELAY_MS", .value = "9e9",
         .field = [] { return std::int64_t(loop.showDelayMs); }, .expect = 0,
         .line = " is not a whole number - ignored"},
    };
    for (const Switch& sw : switches) {
        SCOPED_TRACE(std::string(sw.name) + "=" + sw.value);
        setSwitches({});
        // setSwitches does not cover these two, and a bad value left by an earlier test would add
        // its own line to the captured text.
        unsetenv("OVMOLTAVEN_SHOT_AT");
        unsetenv("OVMOLTAVEN_SHOW_DELAY_MS");
        // Has to follow the clearing above, which would otherwise remove the switch under test.
        setenv(sw.name, sw.value, 1);
        ts = app::TestSwitches{};
        p = game::Progress{};
        p.credits = 77;
        testing::internal::CaptureStderr();
        // All three readers run for every row, whichever one owns the switch. As the captured text
        // is compared whole, this also proves that a refusal is printed once and that the other
        // readers stay silent.
        app::readTestSwitches(ts);
        app::applyCreditsSwitch(p);
        loop = app::readLoopSwitches();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(sw.field(), sw.expect);
        EXPECT_EQ(err, *sw.line ? "[switch] " + std::string(sw.name) + "=" + sw.value + sw.line + "\n" : "");
        unsetenv(sw.name);
    }
    setSwitches({});
}

// Every number switch keeps a far value far: it is clamped within its own
// type before it is narrowed. Before, OVMOLTAVEN_SHOW_DELAY_MS of
// -63333333333332 wrapped to +254413484 ms, a window hidden for days where
// the help promises "0 or less shows the window at once", and REEL's
// 4294967297 read as level 1.
TEST(Switches, FarValuesAreClampedBeforeTheyAreNarrowed) {
    // Each row gives a number that fits its field only after clamping; the expected value is the
    // limit on the side where the number lies.
    struct Case {
        const char* name;
        const char* value;
        std::int64_t (*field)();  // read after the switches
        std::int64_t expect;
    };
    static app::TestSwitches ts;
    static game::Progress p;
    static app::LoopSwitches loop;
    static app::StartRequest start;
    const auto delay = [] { return std::int64_t(loop.showDelayMs); };
    const auto from = [] { return std::int64_t(ts.reelFrom); };
    const auto to = [] { return std::int64_t(ts.reelTo); };
    // Many of the numbers sit near a multiple of 2^32, so cutting them to 32 bits first would give
    // a harmless-looking value. 4294967396 is 2^32 + 100 and would become a delay of 100 instead
    // of the limit 86400000; weapon 4294967296 would become 0 instead of 7. REEL differs from the
    // plain number switches: a start too big for 64 bits goes to the last level and is not
    // ignored. The tunnel row masks with 0x1F to drop the 0x20 flag.
    const Case cases[] = {
        {"OVMOLTAVEN_SHOW_DELAY_MS", "-63333333333332", delay, 0},
        {"OVMOLTAVEN_SHOW_DELAY_MS", "-2147483649", delay, 0},
        {"OVMOLTAVEN_SHOW_DELAY_MS", "-9223372036854775808", delay, 0},
        {"OVMOLTAVEN_SHOW_DELAY_MS", "4294967396", delay, 86400000},
        {"OVMOLTAVEN_REEL", "4294967297", from, 99},
        {"OVMOLTAVEN_REEL", "4294967297", to, 99},
        {"OVMOLTAVEN_REEL", "2-4294967297", to, 99},
        {"OVMOLTAVEN_REEL", "-4294967295", from, 0},
        {"OVMOLTAVEN_REEL", "-4294967295", to, 0},
        {"OVMOLTAVEN_REEL", "99999999999999999999-3", from, 99},
        {"OVMOLTAVEN_WORLD", "-9223372036854775808", [] { return std::int64_t(ts.world); }, 0},
        {"OVMOLTAVEN_WEAPON", "4294967296", [] { return std::int64_t(ts.weapon); }, 7},
        {"OVMOLTAVEN_STYLE", "-4294967294", [] { return std::int64_t(ts.style); }, 0},
        {"OVMOLTAVEN_SUB", "4294967299", [] { return std::int64_t(ts.sub); }, 3},
        {"OVMOLTAVEN_FORM", "9223372036854775807", [] { return std::int64_t(ts.form); }, 3},
        {"OVMOLTAVEN_CREDITS", "-9223372036854775808", [] { return p.credits; }, 0},
        {"OVMOLTAVEN_LIVES", "4294967297", [] { return std::int64_t(p.runLives); }, 9},
        {"OVMOLTAVEN_LIVES", "-4294967295", [] { return std::int64_t(p.runLives); }, 1},
        {"OVMOLTAVEN_SCREEN", "play:4294967297", [] { return std::int64_t(p.runStage); }, 99},
        {"OVMOLTAVEN_SCREEN", "hangar:4294967296", [] { return std::int64_t(start.arg); }, 99},
        {"OVMOLTAVEN_SCREEN", "tunnel:4294967297", [] { return std::int64_t(start.arg & 0x1F); }, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.value);
        // REEL is read only when BOSSREEL is set, so every row gets a reel directory; the fields
        // checked in the other rows do not depend on it.
        setSwitches({{"OVMOLTAVEN_BOSSREEL", "d"}});
        unsetenv("OVMOLTAVEN_SHOW_DELAY_MS");
        setenv(c.name, c.value, 1);
        ts = app::TestSwitches{};
        p = game::Progress{};
        testing::internal::CaptureStderr();  // out-of-range lines: see RefusedInputSaysSo
        app::readTestSwitches(ts);
        app::applyCreditsSwitch(p);
        loop = app::readLoopSwitches();
        // The test reads this variable itself and passes the text on. Rows for other switches fall
        // back to "play", which starts a run and so gives the LIVES rows a runLives to check.
        const char* screen = std::getenv("OVMOLTAVEN_SCREEN");
        start = app::startRequest(screen ? screen : "play", p, game::Settings{});
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.field(), c.expect);
        // Needed for OVMOLTAVEN_SCREEN above all: setSwitches does not clear it, and the rows
        // after it would go on asking for the same screen.
        unsetenv(c.name);
    }
    unsetenv("OVMOLTAVEN_SHOW_DELAY_MS");
    setSwitches({});
}
