// The high-score screen on synthetic frames: stepping an initial, the
// cursor, Done, the touch arrows, the view mode and the table's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progress.h"
#include "platform/input.h"
#include "screens/scores.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "store/store.h"
#include "support/bundled_fonts.h"
#include "nav_record.h"
#include "ui_frame.h"

namespace {

using app::UiKey;
using uitest::UiFrame;

TEST(Initials, StepThroughTheAlphabetAndWrap) {
    struct Case {
        char from;
        int step;
        char to;
    };
    const Case cases[] = {
        {.from = 'A', .step = -1, .to = '-'}, {.from = '-', .step = 1, .to = 'A'}, {.from = '9', .step = 1, .to = '-'},
        {.from = 'Z', .step = 1, .to = '0'},  {.from = 'A', .step = 1, .to = 'B'}, {.from = '?', .step = 1, .to = 'B'},
        {.from = '?', .step = -1, .to = '-'}, {.from = 'a', .step = 1, .to = 'B'}, {.from = '\0', .step = 1, .to = 'B'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screens::stepInitial(c.from, c.step), c.to) << "'" << c.from << "' " << c.step;
}

TEST(ScoreLevel, CountsOverAllLoops) {
    game::ScoreEntry e;
    e.loop = 1;
    e.stage = 7;
    EXPECT_EQ(screens::scoreLevel(e), 107);
    e.loop = 0;
    e.stage = 100;
    EXPECT_EQ(screens::scoreLevel(e), 100);
}

class ScoresTest : public ::testing::Test {
protected:
    void SetUp() override {
        store::init();
        store::progress() = game::Progress{};
        store::settings() = game::Settings{};
        store::settings().touchMode = 2;  // no touch arrows unless a test asks
        navtest::start(f.ctx);
        nav::push(nav::Scores, 0);  // stands for the screen under test on the stack
        nav::update(f.ctx);
        navtest::g_made.clear();
        screens::testing::recordCues(&cues);
    }
    void TearDown() override {
        screens::testing::recordCues(nullptr);
        nav::clear();
    }
    // n entries, best first, 12345 at place 3 when there are three or more.
    void table(int n) {
        std::vector<game::ScoreEntry>& s = store::progress().scores;
        s.clear();
        for (int i = 0; i < n; ++i) {
            game::ScoreEntry e;
            e.score = i == 2 ? 12345 : 100000 - 1000 * i;
            e.stage = 7;
            e.loop = i % 2;
            e.difficulty = i % 6;
            e.name = "---";
            s.push_back(e);
        }
    }
    void frame(screens::Scores& s, std::initializer_list<UiKey> keys = {}) {
        f.next(keys);
        s.update(f.ctx);
        nav::update(f.ctx);
    }
    // The screen was popped: the stand-in under it runs again.
    bool popped() {
        navtest::g_ran.clear();
        f.next();
        nav::update(f.ctx);
        return navtest::g_ran == std::vector<std::string>{"Menu"};
    }
    int ticks() const {
        int n = 0;
        for (const screens::CueCall& c : cues) n += c.cue == screens::Cue::Tick;
        return n;
    }

    UiFrame f{1280, 720, 1.0};
    std::vector<screens::CueCall> cues;
};

TEST_F(ScoresTest, KeysChangeOneInitialAFrameAndMoveTheCursorWithinThree) {
    table(3);
    screens::Scores s(2);
    frame(s, {UiKey::Up, UiKey::Up});
    EXPECT_EQ(s.initials, "BAA") << "two Ups in a frame move once";
    EXPECT_EQ(ticks(), 1);
    frame(s, {UiKey::Down});
    frame(s, {UiKey::Down});
    EXPECT_EQ(s.initials, "-AA");
    frame(s, {UiKey::Left});
    EXPECT_EQ(s.cursor, 0);
    for (int i = 0; i < 4; ++i) frame(s, {UiKey::Right});
    EXPECT_EQ(s.cursor, 2);
    frame(s, {UiKey::Up});
    EXPECT_EQ(s.initials, "-AB");
    EXPECT_EQ(ticks(), 4);
}

TEST_F(ScoresTest, BackDoesNothingWhileNaming) {
    table(3);
    screens::Scores s(2);
    frame(s, {UiKey::Back});
    frame(s, {UiKey::Back});
    EXPECT_EQ(s.rank, 2);
    EXPECT_FALSE(popped());
}

TEST_F(ScoresTest, DoneStoresTheNameSavesLogsAndLeaves) {
    table(3);
    screens::Scores s(2);
    frame(s);
    EXPECT_EQ(s.focus.count, 1) << "only Done without touch";
    s.initials = "ABC";
    testing::internal::CaptureStdout();
    frame(s, {UiKey::Ok});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "[scores] entry 3: ABC 12345\n");
    EXPECT_EQ(s.rank, -1);
    EXPECT_EQ(store::progress().scores[2].name, "ABC");
    EXPECT_TRUE(popped());
    store::progress().scores[2].name = "---";
    store::init();
    ASSERT_EQ(store::progress().scores.size(), 3u);
    EXPECT_EQ(store::progress().scores[2].name, "ABC") << "saved";
}

TEST_F(ScoresTest, TouchArrowsStandForTheKeys) {
    store::settings().touchMode = 1;
    table(3);
    screens::Scores s(2);
    frame(s);
    EXPECT_EQ(s.focus.count, 5) << "four arrows and Done";
    // The arrows' row: 58u wide, 12u apart, from 640 - 134u, top 720 - 148u.
    auto arrow = [&](int k) {
        f.next();
        f.click(640 - 134 + 70 * k + 29, 720 - 148 + 20);
        s.update(f.ctx);
        nav::update(f.ctx);
    };
    arrow(1);
    arrow(1);
    EXPECT_EQ(s.initials, "CAA");
    arrow(3);
    arrow(2);
    EXPECT_EQ(s.initials, "C-A");
    arrow(0);
    arrow(0);
    EXPECT_EQ(s.cursor, 0);
    EXPECT_EQ(ticks(), 3);
    // Up and Down still step the initial, and also move the focus.
    frame(s, {UiKey::Down});
    EXPECT_EQ(s.initials, "B-A");
    EXPECT_EQ(s.focus.cur, 1);
}

TEST_F(ScoresTest, OnlyLookingHasTheWayBack) {
    struct Case {
        const char* note;
        int rows;
        int rank;
    };
    const Case cases[] = {
        {.note = "an empty table", .rows = 0, .rank = -1},
        {.note = "a full table", .rows = 10, .rank = -1},
        {.note = "a place past the table", .rows = 3, .rank = 3},
        {.note = "a place in an empty table", .rows = 0, .rank = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        table(c.rows);
        screens::Scores s(c.rank);
        frame(s);
        EXPECT_EQ(s.rank, -1);
        EXPECT_EQ(s.focus.count, 1) << "the back button alone";
        frame(s, {UiKey::Back});
        EXPECT_TRUE(popped());
        nav::push(nav::Scores, 0);
        nav::update(f.ctx);
    }
}

TEST_F(ScoresTest, TenRowsEndAt546) {
    table(10);
    screens::Scores s(-1);
    frame(s);
    cairo_surface_write_to_png(f.canvas.surface, TM_BINARY_DIR "/scores_ten_rows.png");
    // The wooden frame of a row is brighter than the dimmed backdrop; the
    // middle column of the table, row by row.
    const std::vector<std::uint32_t> px = f.canvas.pixels();
    auto lit = [&](int y) {
        int n = 0;
        for (int x = 300; x < 980; ++x) {
            const std::uint32_t p = px[static_cast<std::size_t>(y) * 1280 + x];
            n += (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF) > 90;
        }
        return n;
    };
    EXPECT_GT(lit(546 + 2), 200) << "the tenth row's top";
    EXPECT_GT(lit(546 + 42), 200) << "its bottom";
    EXPECT_EQ(lit(546 + 47), 0) << "nothing below";
    EXPECT_EQ(lit(546 - 4), 0) << "the gap above it";
}

TEST_F(ScoresTest, NamingPlaysTheNestSong) {
    screens::Scores look(-1);
    EXPECT_TRUE(cues.empty());
    table(1);
    screens::Scores name(0);
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].cue, screens::Cue::Song);
    EXPECT_EQ(cues[0].arg, static_cast<int>(audio::Song::Hangar));
}

}  // namespace

// The initials screen opens under a confirm still held from the game over
// (fire or Return kept down, its key repeating): the repeats press nothing
// until it is let go; the next press names the entry. Before, the repeats
// saved "AAA" at once, and the menu after it started a new run.
TEST_F(ScoresTest, AConfirmHeldIntoTheScreenWaitsForItsRelease) {
    struct Case {
        const char* held;
        std::uint32_t fire;
        bool okHeld;
    };
    const Case cases[] = {{.held = "fire", .fire = input::ActFire, .okHeld = false},
                          {.held = "Return", .fire = 0, .okHeld = true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        table(3);
        nav::Factories made = navtest::recordersFor({nav::Menu});
        made[nav::Scores] = screens::makeScores;
        nav::setFactories(made);
        nav::clear();
        nav::root(nav::Menu, 0);
        nav::update(f.ctx);
        auto held = [&](bool down, std::initializer_list<UiKey> keys) {
            f.next(keys);
            f.ctx.held = down ? c.fire : 0;
            f.ctx.okHeld = down && c.okHeld;
            nav::update(f.ctx);
        };
        nav::push(nav::Scores, 2);
        held(true, {UiKey::Ok});  // the frame that opens it
        for (int i = 0; i < 30; ++i) held(true, {UiKey::Ok});
        EXPECT_EQ(store::progress().scores[2].name, "---") << "nothing named while held";
        held(false, {});
        held(false, {UiKey::Ok});
        EXPECT_EQ(store::progress().scores[2].name, "AAA");
        EXPECT_TRUE(popped());
    }
}
