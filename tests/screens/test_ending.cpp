// The ending on synthetic frames: when the credits give way to the victory
// panel, what the panel offers and starts, the grades' rows and their Start
// buttons, and the new start on a tier with what it keeps and saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/progress.h"
#include "platform/input.h"
#include "screens/ending.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "store/store.h"
#include "support/bundled_fonts.h"
#include "nav_record.h"
#include "ui_frame.h"

namespace {

using app::UiKey;
using uitest::UiFrame;

// The tests rely on one update moving the screen's clock on by this much.
constexpr double kFrame = 1.0 / 60;

class EndingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // init reads whatever an earlier test saved, so the records are put back to their defaults
        // afterwards.
        store::init();
        store::progress() = game::Progress{};
        store::settings() = game::Settings{};
        navtest::start(f.ctx);
        screens::testing::recordCues(&cues);
    }
    void TearDown() override {
        // Detached before the fixture and its cues vector are destroyed, since the recorder holds
        // a pointer to it.
        screens::testing::recordCues(nullptr);
        nav::clear();
    }

    // A victory over a run on `tier` with `score`.
    screens::Ending victory(int tier, std::int64_t score = 0) {
        // The run has to be in the store before the screen is built: the constructor takes tier
        // and score from it, records the score and ends the run.
        game::Progress& p = store::progress();
        p.runActive = true;
        p.runDifficulty = tier;
        p.runScore = score;
        return screens::Ending(0);
    }
    // One frame: what the player does is set by `input` before the screen runs.
    template <class Input>
    void frame(screens::Ending& e, std::initializer_list<UiKey> keys, Input&& input) {
        // The order matters: next() begins the frame with its keys, input() adds to it, the screen
        // reacts, and nav::update then carries out the screen changes it asked for.
        f.next(keys);
        input();
        e.update(f.ctx);
        nav::update(f.ctx);
    }
    void frame(screens::Ending& e, std::initializer_list<UiKey> keys = {}) {
        frame(e, keys, [] {});
    }
    // Frames until the panel shows or `seconds` of credits have run; the
    // screen's clock when it showed, or -1.
    template <class Input>
    double rollUntilPanel(screens::Ending& e, double seconds, Input&& input) {
        while (e.time < seconds) {
            // The time is noted before the update because opening the panel sets the screen's
            // clock back to 0; afterwards e.time could no longer tell when the skip happened.
            const double before = e.time;
            f.next();
            input(before + kFrame);
            e.update(f.ctx);
            if (e.victoryShown) return before + kFrame;
        }
        return -1;
    }

    // At scale 1 a layout unit is one pixel, so the click positions and lengths below can be
    // written in plain units.
    UiFrame f{1280, 720, 1.0};
    std::vector<screens::CueCall> cues;
};

// A player may still be holding fire when the last level ends. That hold must not skip the
// credits: fire has to be seen up once, then down again, and the first 0.6 s must have passed.
TEST_F(EndingTest, FireHeldFromTheLastLevelSkipsOnlyWhenPressedAnew) {
    struct Case {
        const char* note;
        // A value of 99 lies far past the 3 s that are rolled: as releaseFrom it means fire never
        // goes up, as releaseTo that it never goes down again.
        double releaseFrom, releaseTo;  // fire is up in [from, to); held otherwise
        double skipsAt;                 // -1: rolls on
    };
    const Case cases[] = {
        {.note = "held throughout", .releaseFrom = 99, .releaseTo = 99, .skipsAt = -1},
        {.note = "released, pressed again after 0.6 s", .releaseFrom = 1.0, .releaseTo = 1.5, .skipsAt = 1.5},
        {.note = "released and pressed again early: from 0.6 s on", .releaseFrom = 0.2, .releaseTo = 0.3,
         .skipsAt = 0.6},
        {.note = "released for good", .releaseFrom = 0.5, .releaseTo = 99, .skipsAt = -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        screens::Ending e = victory(1);
        const double at = rollUntilPanel(e, 3, [&](double t) {
            // The clock is a sum of sixtieths and may fall a hair short of a bound such as 1.5;
            // the small tolerance keeps such a frame on the intended side.
            const bool up = t >= c.releaseFrom - 1e-9 && t < c.releaseTo - 1e-9;
            f.ctx.held = up ? 0u : static_cast<std::uint32_t>(input::ActFire);
        });
        if (c.skipsAt < 0) {
            EXPECT_EQ(at, -1);
        } else {
            EXPECT_NEAR(at, c.skipsAt, kFrame + 1e-9);
            // When fire is pressed again at 0.3 s and kept down, the skip waits for the first
            // frame past 0.6 s, so the early press is delayed and not lost.
            EXPECT_GT(at, 0.6);
        }
    }
}

TEST_F(EndingTest, OkAndAPressSkipTheCreditsAfterTheirFirstMoment) {
    struct Case {
        const char* note;
        double at;      // when the player acts
        bool press;     // a mouse press, else Ok
        bool skips;
    };
    const Case cases[] = {
        {.note = "Ok at 0.5 s", .at = 0.5, .press = false, .skips = false},
        {.note = "Ok at 0.7 s", .at = 0.7, .press = false, .skips = true},
        {.note = "a press at 0.5 s", .at = 0.5, .press = true, .skips = false},
        {.note = "a press at 0.7 s", .at = 0.7, .press = true, .skips = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        screens::Ending e = victory(1);
        bool acted = false;
        const double at = rollUntilPanel(e, 1.5, [&](double t) {
            // The player acts once, on the first frame at or after c.at. An Ok or press at 0.5 s
            // is therefore dropped for good, unlike a held fire button, which still counts once
            // 0.6 s are over.
            if (acted || t < c.at) return;
            acted = true;
            if (c.press) f.press(640, 360);
            else f.ctx.keys.push_back(UiKey::Ok);
        });
        if (c.skips) {
            EXPECT_NEAR(at, c.at, kFrame + 1e-9);
            EXPECT_EQ(e.time, 0) << "the panel's clock starts";
        } else {
            EXPECT_EQ(at, -1);
        }
    }
}

TEST_F(EndingTest, UntouchedTheRollEndsWhenTheThanksHaveLeftTheTop) {
    screens::Ending e = victory(1);
    // The length is known only after the screen has run a frame, so one is run before it is
    // checked.
    frame(e);
    EXPECT_NEAR(e.creditsLength, 13106, 1e-6) << "title to thanks, plus 40u";
    // The last seconds of the roll; the frames before change nothing.
    e.time = 196;
    const double at = rollUntilPanel(e, 199, [](double) {});
    // The roll covers its own length plus the 720 of the window's height at 70 units a second:
    // 13826 / 70 is about 197.5 s. That lies between the jump to 196 and the limit of 199.
    EXPECT_NEAR(at, (13106.0 + 720) / 70, kFrame + 1e-9);

    // The length is in pixels and grows with the scale: 1.5 * 13106 = 19659.
    UiFrame big{1920, 1080, 1.5};
    screens::Ending e2 = victory(1);
    big.next();
    e2.update(big.ctx);
    EXPECT_NEAR(e2.creditsLength, 1.5 * 13106, 1e-6);
}

TEST_F(EndingTest, TheVictoryRecordsTheRunsScoreAndEndsTheRun) {
    game::Progress& p = store::progress();
    game::ScoreEntry old;
    old.score = 5000;
    old.name = "OLD";
    p.scores = {old};
    p.runLoop = 1;
    // The lines checked below are printed by the constructor, so the capture has to surround the
    // making of the screen.
    testing::internal::CaptureStdout();
    screens::Ending e = victory(3, 9000);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[ending] mode 0 tier 3\n"), std::string::npos) << out;
    // 9000 beats the 5000 already in the table, so the new entry goes in ahead of it.
    EXPECT_NE(out.find("[ending] score 9000 takes place 1\n"), std::string::npos) << out;
    EXPECT_EQ(e.tier, 3);
    EXPECT_EQ(e.score, 9000);
    ASSERT_EQ(p.scores.size(), 2u);
    EXPECT_EQ(p.scores[0].score, 9000);
    EXPECT_EQ(p.scores[0].name, "---");
    EXPECT_EQ(p.scores[0].stage, 100);
    EXPECT_EQ(p.scores[0].loop, 1);
    EXPECT_EQ(p.scores[0].difficulty, 3);
    EXPECT_FALSE(p.runActive);
    ASSERT_FALSE(cues.empty());
    EXPECT_EQ(cues.back().cue, screens::Cue::Song);
    EXPECT_EQ(cues.back().arg, static_cast<int>(audio::Song::Title));

    // What was saved holds both.
    store::init();
    // init loads the records from the file again, so these checks see what was written and not
    // what was left in memory.
    EXPECT_EQ(store::progress().scores.size(), 2u);
    EXPECT_FALSE(store::progress().runActive);
}

class PanelTest : public EndingTest {
protected:
    // A victory whose panel has just opened.
    screens::Ending panel(int tier) {
        // Opens the panel by setting its state directly, which spares the tests the credits. The
        // clock starts at 0 because the fade-in is timed by it.
        screens::Ending e = victory(tier);
        e.victoryShown = true;
        e.time = 0;
        return e;
    }
};

TEST_F(PanelTest, TakesNoInputWhileItFadesIn) {
    screens::Ending e = panel(1);
    // Stops one frame short of 0.8 s: 0.8 s is 48 frames, so 47 run, each with both an Ok and a
    // click on the place of the next button, at y = 86.4 + 252 = 338.4.
    while (e.time + kFrame < 0.8 - 1e-9) {
        frame(e, {UiKey::Ok}, [&] { f.click(640, 0.12 * 720 + 252); });
        ASSERT_TRUE(navtest::g_made.empty()) << "at " << e.time;
        // No button is registered during the fade, so there is nothing for Ok to act on.
        ASSERT_EQ(e.focus.count, 0);
    }
    EXPECT_TRUE(store::settings().difficulty == 1);
}

TEST_F(PanelTest, NextStartsTheFollowingTierOnTheMapOverTheMenu) {
    game::Progress& p = store::progress();
    p.credits = 700;
    p.stagesCleared = 100;
    // A bit mask with bit t for tier t: 2 means that tier 1 is cleared, which opens tier 2.
    p.tiersCleared = 2;
    screens::Ending e = panel(1);
    // 50 frames are about 0.83 s, just past the 0.8 s during which the panel takes no input.
    for (int i = 0; i < 50; ++i) frame(e);
    EXPECT_EQ(e.focus.count, 2) << "next and main menu";
    navtest::g_made.clear();
    testing::internal::CaptureStdout();
    frame(e, {UiKey::Ok});  // the first button has the focus
    const std::string out = testing::internal::GetCapturedStdout();
    // The menu is made first and the map after it, so leaving the map leads back to the menu.
    EXPECT_EQ(navtest::g_made, (std::vector<std::string>{"Menu 0", "Map 0"}));
    EXPECT_NE(out.find("[grades] new start on tier 2\n"), std::string::npos) << out;
    EXPECT_NE(out.find("[run] new run: stage 1, difficulty 2,"), std::string::npos) << out;
    EXPECT_EQ(store::settings().difficulty, 2);
    EXPECT_TRUE(p.runActive);
    EXPECT_EQ(p.runDifficulty, 2);
    // A new start clears the credits and the stages, while the mask of cleared tiers stays, or the
    // tier just opened would be locked again.
    EXPECT_EQ(p.credits, 0);
    EXPECT_EQ(p.stagesCleared, 0);
    EXPECT_EQ(p.tiersCleared, 2);
}

TEST_F(PanelTest, TheLastTierIsALegendWithOnlyTheWayToTheMenu) {
    // Tiers run from 0 to 5, so after 5 there is no next one to offer.
    screens::Ending e = panel(5);
    for (int i = 0; i < 50; ++i) frame(e);
    EXPECT_EQ(e.focus.count, 1);
    // The legend in gold where the next button would stand (B + 32u).
    int gold = 0;
    const int y = static_cast<int>(0.12 * 720 + 252);
    const std::vector<std::uint32_t> pixels = f.canvas.pixels();
    for (int x = 440; x < 840; ++x) {
        const std::uint32_t px = pixels[static_cast<std::size_t>(y) * 1280 + x];
        // Gold is told by much red, a fair amount of green and little blue; white lettering fails
        // the blue limit, so a usual button label would not be counted.
        gold += (px >> 16 & 0xFF) > 180 && (px >> 8 & 0xFF) > 120 && (px & 0xFF) < 120;
    }
    EXPECT_GT(gold, 20);
    frame(e, {UiKey::Ok});
    EXPECT_EQ(navtest::g_made, std::vector<std::string>{"Menu 0"});
    EXPECT_EQ(store::settings().difficulty, 1) << "nothing restarted";
}

TEST(VictoryStats, HoursAndMinutesOfPlay) {
    struct Case {
        std::int64_t seconds;
        const char* ends;
    };
    // Seconds are cut off, not rounded: 11100 s is 3 h and 300 s, so 3:05, and 59 s is still 0:00.
    // Hours do not wrap at a day or at two digits, as 363599 s gives 100:59, and a negative time
    // counts as zero.
    const Case cases[] = {
        {.seconds = 11100, .ends = "  3:05 h"},
        {.seconds = 59, .ends = "  0:00 h"},
        {.seconds = 360000 + 3599, .ends = "  100:59 h"},
        {.seconds = -5, .ends = "  0:00 h"},
    };
    for (const Case& c : cases) {
        const std::string s = screens::victoryStats(12345, c.seconds);
        EXPECT_TRUE(s.ends_with(c.ends)) << s;
        EXPECT_TRUE(s.starts_with("Score  12345   \u00b7   Time")) << s;
    }
}

// In these cases a Start shows only on a row that is open, neither cleared nor current, and whose
// tier below is cleared. Easy stays without one when Normal alone is cleared, as it has no tier
// below. Cleared wins over current: with Normal cleared and in use its row reads Cleared.
TEST(Grades, RowsFollowTheClearedTiers) {
    using S = screens::TierState;
    struct Case {
        const char* note;
        // Bit t stands for tier t, so 4 is Hard alone and 63 is all six.
        int cleared;               // tiersCleared
        bool run;                  // a run on tier 4 is active
        S state[6];
        bool start[6];
    };
    const Case cases[] = {
        {.note = "none cleared, Normal in use",
         .cleared = 0,
         .run = false,
         .state = {S::Open, S::Current, S::Open, S::Locked, S::Locked, S::Locked},
         .start = {}},
        {.note = "Easy cleared: Normal is current, nothing to start",
         .cleared = 1,
         .run = false,
         .state = {S::Cleared, S::Current, S::Open, S::Locked, S::Locked, S::Locked},
         .start = {}},
        {.note = "Normal cleared and current: Hard starts",
         .cleared = 2,
         .run = false,
         .state = {S::Open, S::Cleared, S::Open, S::Locked, S::Locked, S::Locked},
         .start = {false, false, true, false, false, false}},
        {.note = "Hard cleared opens Pro",
         .cleared = 4,
         .run = false,
         .state = {S::Open, S::Current, S::Cleared, S::Open, S::Locked, S::Locked},
         .start = {false, false, false, true, false, false}},
        {.note = "a run on Master: the run's tier is current",
         .cleared = 1 | 2 | 4 | 8,
         .run = true,
         .state = {S::Cleared, S::Cleared, S::Cleared, S::Cleared, S::Current, S::Locked},
         .start = {}},
        {.note = "all cleared: no Start anywhere",
         .cleared = 63,
         .run = false,
         .state = {S::Cleared, S::Cleared, S::Cleared, S::Cleared, S::Cleared, S::Cleared},
         .start = {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        game::Progress p;
        p.tiersCleared = c.cleared;
        p.runActive = c.run;
        // Set in every case on purpose: without an active run it must be ignored and the settings'
        // tier taken as the current one.
        p.runDifficulty = 4;
        game::Settings s;  // Normal
        for (int t = 0; t < 6; ++t) {
            const screens::TierRow row = screens::tierRow(t, p, s);
            EXPECT_EQ(row.state, c.state[t]) << "tier " << t;
            EXPECT_EQ(row.start, c.start[t]) << "tier " << t;
            // The first three tiers are open from the start; each later one needs the bit of the
            // tier below. With cleared = 4, tier 3 is open (4 >> 2 & 1 is 1) and tier 4 is not (4
            // >> 3 is 0). The shift is reached only for t above 2, so it is never negative.
            EXPECT_EQ(row.open, t <= 2 || (c.cleared >> (t - 1) & 1)) << "tier " << t;
        }
    }
}

TEST(Grades, TierKeysAreClamped) {
    // Indices outside 0 to 5 take the nearest end, so a stray tier still gets a usable text key.
    EXPECT_STREQ(screens::tierKey(-1), "difficulty.easy");
    EXPECT_STREQ(screens::tierKey(3), "difficulty.pro");
    EXPECT_STREQ(screens::tierKey(9), "difficulty.insane");
}

class GradesTest : public EndingTest {};

TEST_F(GradesTest, StartRestartsTheGameOnItsTierAndGoesToTheMenu) {
    store::progress().tiersCleared = 1 | 2;
    // Argument 1 opens the grades list, where 0 opens the victory.
    screens::Ending e(1);
    // The buttons are registered while the screen runs, so one frame goes by before they are
    // counted and clicked.
    frame(e);
    EXPECT_EQ(e.focus.count, 2) << "the back button and Hard's Start";
    // Hard's Start: row 2's top is 110 + 164; the button 180u in from the right.
    testing::internal::CaptureStdout();
    // This is (920, 309). The row's right edge is at 640 + 380 = 1020, so the button begins at 840
    // and x = 920 falls inside it.
    frame(e, {}, [&] { f.click(640 + 380 - 100, 274 + 35); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(navtest::g_made, std::vector<std::string>{"Menu 0"});
    EXPECT_NE(out.find("[grades] new start on tier 2\n"), std::string::npos) << out;
    EXPECT_EQ(store::settings().difficulty, 2);
}

TEST_F(GradesTest, BackLeaves) {
    screens::Ending e(1);
    nav::push(nav::Grades, 0);  // stands for e on the stack
    nav::update(f.ctx);
    frame(e, {UiKey::Back});
    // The Back frame has already run the screen on the stack, so the list is emptied; the next
    // update then names only the screen that is on top after the pop.
    navtest::g_ran.clear();
    f.next();
    nav::update(f.ctx);
    EXPECT_EQ(navtest::g_ran, std::vector<std::string>{"Menu"});
}

TEST_F(GradesTest, ANewStartKeepsWhatWasEarnedForGood) {
    // Each value set here differs from what the new start should leave behind or is one that must
    // survive it, so a field that is wrongly kept or wrongly cleared shows up.
    game::Progress& p = store::progress();
    p.credits = 1234;
    p.creditsTotal = 99999;
    p.upgrades = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    p.skillRanks = {3, 1, 2};
    p.variants = {1, 2, 0, 1, 2, 0, 1, 2};
    p.pilotXp = 4242;
    p.stagesCleared = 100;
    p.loopsCleared = 2;
    p.tiersCleared = 7;
    game::ScoreEntry best;
    best.score = 77777;
    best.name = "ZED";
    p.scores = {best};
    p.runActive = true;
    p.runStage = 42;
    p.runLoop = 1;
    p.runDifficulty = 2;
    p.runScore = 555;
    p.runLives = 7;
    p.runLoadout.weapon = 5;
    p.runLoadout.level = 8;
    p.runContinues = 3;
    p.playSeconds = 11100;
    // Captured only to keep the printed lines out of the test's output; the text is dropped.
    testing::internal::CaptureStdout();
    // The new tier goes into the settings. No run begins here, so runDifficulty falls back to its
    // default of 1 and does not become 3.
    screens::startTier(3);
    testing::internal::GetCapturedStdout();

    struct Field {
        const char* name;
        bool same;  // the value now equals the expected one
    };
    // A default loadout to compare with; the table also checks its level, bombs and speed as
    // numbers, so a changed default is noticed as well.
    const game::Loadout bare;
    const Field fields[] = {
        {.name = "credits 0", .same = p.credits == 0},
        {.name = "creditsTotal kept", .same = p.creditsTotal == 99999},
        {.name = "upgrades 0", .same = p.upgrades == std::array<int, 9>{}},
        {.name = "skills emptied", .same = p.skillRanks.empty()},
        {.name = "styles 0", .same = p.variants == std::array<int, 8>{}},
        {.name = "pilotXp 0", .same = p.pilotXp == 0},
        {.name = "stagesCleared 0", .same = p.stagesCleared == 0},
        {.name = "loopsCleared 0", .same = p.loopsCleared == 0},
        {.name = "tiersCleared kept", .same = p.tiersCleared == 7},
        {.name = "scores kept", .same = p.scores.size() == 1 && p.scores[0].name == "ZED"},
        {.name = "no run", .same = !p.runActive},
        {.name = "runStage 0", .same = p.runStage == 0},
        {.name = "runLoop 0", .same = p.runLoop == 0},
        {.name = "runDifficulty 1", .same = p.runDifficulty == 1},
        {.name = "runScore 0", .same = p.runScore == 0},
        {.name = "runLives 3", .same = p.runLives == 3},
        {.name = "bare loadout", .same = p.runLoadout == bare && bare.level == 1 && bare.bombs == 3 && bare.speed == 1},
        {.name = "runContinues 0", .same = p.runContinues == 0},
        {.name = "playSeconds kept", .same = p.playSeconds == 11100},
        {.name = "tier stored", .same = store::settings().difficulty == 3},
    };
    // Each field is reported under its own name and the loop goes on after a failure, so one run
    // shows everything that went wrong.
    for (const Field& field : fields) EXPECT_TRUE(field.same) << field.name;

    // Both files were written: loading them gives the same records.
    const game::Progress saved = p;
    const game::Settings settings = store::settings();
    // Wiping memory first means that a value missing from the files comes back as its default and
    // cannot pass by having stayed in place.
    store::progress() = game::Progress{};
    store::settings() = game::Settings{};
    ASSERT_TRUE(store::init());
    // The file keeps a rank for every skill: no ranks come back as zeros.
    std::vector<int>& ranks = store::progress().skillRanks;
    EXPECT_TRUE(std::all_of(ranks.begin(), ranks.end(), [](int r) { return r == 0; }));
    // The copy has an empty list, so the loaded zeros are removed before the two records are
    // compared as a whole.
    ranks.clear();
    EXPECT_EQ(store::progress(), saved);
    EXPECT_EQ(store::settings(), settings);
}

}  // namespace
