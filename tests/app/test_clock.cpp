#include "app/clock.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// The loop as the game runs it: a frame's work, then a sleep to the due time
// cut to whole milliseconds and skipped when under 2 ms.
double framesPerSecond(double work, double budget, int frames) {
    double now = 0, due = 0, first = 0;
    for (int i = 0; i < frames; ++i) {
        const double start = now;
        if (i == 0) first = start;
        now += work;
        due = app::nextFrameDue(due, start, budget);
        const double remaining = due - now;
        if (remaining > 0.002) now += std::floor(remaining * 1000) / 1000 + 0.00005;
    }
    return (frames - 1) / (now - first);
}

TEST(FramePacing, HeldLoopsKeepTheirRateAlthoughSleepsAreCutToMilliseconds) {
    struct Case { double work, budget; } cases[] = {
        {0.0004, 1.0 / 60}, {0.0037, 1.0 / 60}, {0.0121, 1.0 / 60}, {0.0150, 1.0 / 60}, {0.0093, 1.0 / 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        EXPECT_NEAR(framesPerSecond(c.work, c.budget, 601), 1 / c.budget, 0.2);
    }
}

TEST(FramePacing, ALateFrameStartsAfreshInsteadOfHurrying) {
    const double budget = 1.0 / 60;
    EXPECT_DOUBLE_EQ(app::nextFrameDue(0, 5.0, budget), 5.0 + budget);          // the first held frame
    EXPECT_DOUBLE_EQ(app::nextFrameDue(5.0, 5.001, budget), 5.0 + budget);      // on time
    EXPECT_DOUBLE_EQ(app::nextFrameDue(5.0, 4.999, budget), 5.0 + budget);      // woke early
    EXPECT_DOUBLE_EQ(app::nextFrameDue(5.0, 5.008, budget), 5.0 + budget);      // late, made up
    EXPECT_DOUBLE_EQ(app::nextFrameDue(5.0, 5.2, budget), 5.2 + budget);        // a hitch
}

}  // namespace
