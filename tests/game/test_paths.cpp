/*
 * Checks paths both as curves evaluated at a time and as generated shapes. Hand-made paths go
 * through at() with and without mirroring, including degenerate ones with no points or no
 * duration. The first path of a stage script is then compared with fixed coordinates, which holds
 * only while the generator draws its random numbers in the same order. Last, two equally seeded
 * generators run side by side at different speeds to show that speed changes nothing but the
 * duration.
 */
#include <gtest/gtest.h>

#include "game/levels.h"
#include "game/paths.h"

using game::Path;
using game::Vec2;

namespace {

// A failure is reported at these lines, so callers need a SCOPED_TRACE to show which case it was.
void expectAt(Vec2 expected, Vec2 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-9);
    EXPECT_NEAR(expected.y, actual.y, 1e-9);
}

}  // namespace

TEST(Path, AtEdgeCases) {
    const Path two{{{100, 0}, {100, 120}}, 2};
    const Path four{{{100, 0}, {200, 100}, {300, 50}, {400, 200}}, 3};
    const Path still{{{10, 10}, {20, 20}, {30, 30}}, 0};
    struct Case {
        const Path* path;
        double t;
        bool mirror;
        Vec2 expected;
        const char* note;
    };
    const Path empty{};
    const Path one{{{42, 7}}, 5};
    // Mirroring gives 600 - x: 100 becomes 500 and 42 becomes 558. The path named four has three
    // segments in 3 s, so each whole second lands on a control point. At t = 4 the path named two
    // has gone 2 s past its end at 60 units/s, from y 120 to 240.
    const Case cases[] = {
        {&two, -1, false, {100, 0}, "before the start: the first point"},
        {&two, 2, false, {100, 120}, "at the duration: the last point"},
        {&two, 4, false, {100, 240}, "twice the duration: straight on along the last segment"},
        {&two, 0, true, {500, 0}, "mirrored: x read as the field width - x"},
        {&four, 1, false, {200, 100}, "passes through every control point"},
        {&four, 2, true, {300, 50}, "mirrored control point"},
        {&still, 1, false, {30, 30}, "no duration: past the end is the last point"},
        {&empty, 1, false, {0, 0}, "no points"},
        {&one, 3, true, {558, 7}, "one point, mirrored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        expectAt(c.expected, c.path->at(c.t, c.mirror));
    }
    // Between points the curve is the uniform Catmull-Rom spline.
    const Vec2 mid = four.at(1.5, false);
    // t = 1.5 is halfway from the second point to the third. The x values are evenly spaced, so
    // the square and cubic terms vanish and the result is 0.5 x (400 + 100) = 250.
    EXPECT_NEAR(0.5 * (2 * 200 + (300 - 100) * 0.5 + (2 * 100 - 5 * 200 + 4 * 300 - 400) * 0.25 +
                       (3 * 200 - 100 - 3 * 300 + 400) * 0.125),
                mid.x, 1e-9);
}

TEST(Path, FirstPathOfStageZeroIsAClampedWeave) {
    const game::StageScript s = game::stageScript(0, 0, game::Difficulty::Normal);
    const Path& p = s.paths[0];
    const Vec2 expected[] = {{435.007573, -40}, {570, 200}, {255.017878, 400}, {570, 600},
                             {435.007573, 860}};
    ASSERT_EQ(5u, p.points.size());
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(expected[i].x, p.points[i].x, 1e-6) << i;
        EXPECT_NEAR(expected[i].y, p.points[i].y, 1e-6) << i;
    }
    // This is 6.6 / 1.15, the base duration of shape 7 in the table below at speed 1.15.
    EXPECT_NEAR(5.739130, p.duration, 1e-6);
}

// Each shape has its own point count and base duration; the speed only
// divides the duration; two paths in a row never share a shape.
TEST(Path, ShapesDurationsAndNoRepeats) {
    const std::size_t kPoints[10] = {4, 12, 5, 7, 12, 7, 9, 5, 6, 5};
    const double kBase[10] = {4.8, 7.2, 5.52, 7.2, 8.4, 6, 9, 6.6, 7.8, 5.76};
    // Equal seeds give equal draws, so the points can match only if the speed does not affect how
    // random numbers are used.
    game::Rng slow(77), fast(77);
    int lastSlow = -1, lastFast = -1;
    std::vector<Path> a, b;
    bool seen[10] = {};
    for (int i = 0; i < 2000; ++i) {
        const int before = lastSlow;
        game::makePath(slow, lastSlow, a, 1.0);
        game::makePath(fast, lastFast, b, 1.15);
        // An ASSERT, like the range checks after it, because lastSlow then indexes the arrays.
        ASSERT_NE(before, lastSlow);
        ASSERT_GE(lastSlow, 0);
        ASSERT_LT(lastSlow, 10);
        seen[lastSlow] = true;
        // makePath appends to the vector, so the newest path is at the back.
        const Path& p = a.back();
        EXPECT_EQ(kPoints[lastSlow], p.points.size());
        EXPECT_DOUBLE_EQ(kBase[lastSlow], p.duration);
        EXPECT_DOUBLE_EQ(kBase[lastSlow] / 1.15, b.back().duration);
        EXPECT_EQ(p.points, b.back().points);
        if (lastSlow == 7) {
            for (const Vec2& q : p.points) {
                EXPECT_GE(q.x, 30);
                EXPECT_LE(q.x, 570);
            }
        }
    }
    for (bool s : seen) EXPECT_TRUE(s);
}
