// The level-end tally: row timing, the ease-out count, the cues of a step
// (ticks at least 0.045 s apart, one chime per row) and the panel's pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "screens/sound.h"
#include "screens/tally.h"
#include "screens/ui_frame.h"
#include "support/bundled_fonts.h"

namespace {

using screens::Cue;
using screens::CueCall;
using screens::Tally;
using screens::TallyRow;

// The six rows of a level: 50 of 60 foes, 12 medals, 31 grazes, no life
// lost, 240 experience and 480 credits.
std::vector<TallyRow> levelRows(bool noMiss = true) {
    return {
        {.key = "tally.kills", .value = 50, .max = 60},
        {.key = "tally.medals", .value = 12},
        {.key = "tally.grazes", .value = 31},
        {.key = "tally.nomiss", .value = 0, .yesNo = true, .yes = noMiss},
        {.key = "tally.xp", .value = 240},
        {.key = "tally.credits", .value = 480},
    };
}

class CueLog : public ::testing::Test {
protected:
    std::vector<CueCall> log;
    void SetUp() override { screens::testing::recordCues(&log); }
    void TearDown() override { screens::testing::recordCues(nullptr); }

    // Steps t to its end plus `extra` in 1/120 s ticks; returns the table
    // times of the ticks and the cues other than ticks.
    void run(Tally& t, double extra, std::vector<double>* ticks, std::vector<Cue>* chimes) {
        const double stop = t.end() + extra;
        while (t.time < stop) {
            const std::size_t before = log.size();
            t.step(1.0 / 120);
            for (std::size_t i = before; i < log.size(); ++i) {
                if (log[i].cue == Cue::Tick) ticks->push_back(t.time);
                else chimes->push_back(log[i].cue);
            }
        }
    }
};

TEST(TallyTiming, RowsFollowOneAnother) {
    const Tally t(levelRows());
    struct Row {
        double start, duration;
    };
    const Row expect[] = {{.start = 0.55, .duration = 0.95},  {.start = 1.72, .duration = 0.494},
                          {.start = 2.434, .duration = 0.722}, {.start = 3.376, .duration = 0.45},
                          {.start = 4.046, .duration = 1.3},   {.start = 5.566, .duration = 1.3}};
    ASSERT_EQ(t.lines.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(t.lines[i].start, expect[i].start, 1e-9) << "row " << i;
        EXPECT_NEAR(t.lines[i].duration, expect[i].duration, 1e-9) << "row " << i;
    }
    EXPECT_NEAR(t.end(), 7.216, 1e-9);
    EXPECT_EQ(Tally(std::vector<TallyRow>{}).end(), 0);

    const Tally small({{.key = "a", .value = 8}, {.key = "b", .value = 80}, {.key = "c", .value = 0}});
    EXPECT_DOUBLE_EQ(small.lines[0].duration, 0.45);
    EXPECT_DOUBLE_EQ(small.lines[1].duration, 1.3);
    EXPECT_DOUBLE_EQ(small.lines[2].duration, 0.45);

    uitest::UiFrame f(1280, 720, 1.5);
    EXPECT_DOUBLE_EQ(Tally::height(f.ctx, 6), (37 * 6 + 65) * 1.5);
}

TEST(TallyTiming, CountEasesOut) {
    const Tally t(levelRows());
    const Tally::Line& kills = t.lines[0];
    struct Case {
        double t;
        std::int64_t count;
    };
    const Case cases[] = {{.t = 0, .count = 0},
                          {.t = 0.55, .count = 0},
                          {.t = 0.55 + 0.475, .count = 44},  // half the time, 7/8 of the count
                          {.t = 1.5, .count = 50},
                          {.t = 99, .count = 50}};
    for (const Case& c : cases) EXPECT_EQ(Tally::countAt(kills, c.t), c.count) << c.t;
}

TEST_F(CueLog, OneChimePerRowAndTicksApart) {
    Tally t(levelRows());
    std::vector<double> ticks;
    std::vector<Cue> chimes;
    run(t, 0.5, &ticks, &chimes);
    const std::vector<Cue> expect = {Cue::Tally, Cue::Tally, Cue::Tally, Cue::PowerUp, Cue::Tally, Cue::Buy};
    EXPECT_EQ(chimes, expect);
    ASSERT_GT(ticks.size(), 20u);
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_GT(ticks[i] - ticks[i - 1], 0.045) << "tick " << i;
}

TEST_F(CueLog, QuietRows) {
    // A "no" answer rings nothing; a zero row never ticks and ends with the
    // chime of its place.
    Tally t({{.key = "a", .value = 0}, {.key = "n", .yesNo = true, .yes = false}, {.key = "z", .value = 0}});
    std::vector<double> ticks;
    std::vector<Cue> chimes;
    run(t, 0.1, &ticks, &chimes);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(chimes, (std::vector<Cue>{Cue::Tally, Cue::Buy}));
}

TEST_F(CueLog, JumpsPlayOnlyEndChimes) {
    Tally t(levelRows());
    t.step(1.5);  // over the whole first row
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].cue, Cue::Tally);

    log.clear();
    t.time = t.end();  // a skipped count-up: nothing passed rings again
    t.step(1.0 / 120);
    EXPECT_TRUE(log.empty());
}

TEST(TallyDraw, PanelRowsAndGems) {
    uitest::UiFrame a(1280, 720), b(1280, 720);
    const gfx::Rect r{400, 245, 480, Tally::height(a.ctx, 6)};
    for (double time : {0.1, 2.0, 5.0, 6.2, 7.3}) {
        Tally t(levelRows());
        t.time = time;
        a.next();
        b.next();
        t.draw(a.ctx, r, {1000, 680});
        t.draw(b.ctx, r, {1000, 680});
        const auto pa = a.canvas.pixels();
        // TM_SHOT_DIR=dir keeps the pictures for a person to look at.
        if (const char* dir = std::getenv("TM_SHOT_DIR"))
            cairo_surface_write_to_png(a.canvas.surface,
                                       (std::string(dir) + "/tally_" + std::to_string(time) + ".png").c_str());
        EXPECT_EQ(pa, b.canvas.pixels()) << "same pixels twice at " << time;
        EXPECT_FALSE(testcanvas::blank(pa)) << time;
        // Only the sparkles of a finished count rise a little above the
        // panel, and the credit gems leave it: they fly only while the last
        // row counts (6.2 s here).
        const testcanvas::Box box = testcanvas::inkBox(pa, 1280, 720);
        if (time != 6.2) {
            EXPECT_GE(box.x0, 390) << time;
            EXPECT_LE(box.x1, 890) << time;
            EXPECT_GE(box.y0, 245 - 70) << time;
            EXPECT_LE(box.y1, 245 + r.h + 10) << time;
        } else {
            EXPECT_GT(box.x1, 890) << "gems on their way to the HUD";
        }
    }
}

TEST(TallyDraw, EmptyTableIsOnlyThePanel) {
    uitest::UiFrame f(640, 480);
    Tally t(std::vector<TallyRow>{});
    t.time = 1;
    f.next();
    t.draw(f.ctx, {100, 100, 300, 200}, {600, 460});
    const testcanvas::Box box = testcanvas::inkBox(f.canvas.pixels(), 640, 480);
    EXPECT_GE(box.x0, 100);
    EXPECT_LE(box.x1, 400);
    EXPECT_GE(box.y0, 100);
    EXPECT_LE(box.y1, 300);
}

}  // namespace
