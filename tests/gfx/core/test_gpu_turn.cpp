// A turned row's span: outside it every pixel maps outside the picture and
// is left alone, and it holds the pixels that map inside widened by exactly
// one on each side (the blends that follow cover the span and no more).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gfx/core/gpu_internal.h"
#include "test_both_loops.h"

namespace {

using TurnSpans = gputest::BothLoops<::testing::Test>;
TM_BOTH_LOOPS(TurnSpans);

constexpr Uint32 kUnwritten = 0x12345678;

// An opaque picture: a pixel of the turned row is lit exactly where it maps
// inside the picture, its neighbours too when sampled smoothly.
TEST_P(TurnSpans, HoldWhatMapsInsideWidenedByOne) {
    const struct { int w, h; } sizes[] = {{37, 45}, {20, 13}, {1, 9}, {64, 5}, {300, 7}};
    // Steep and shallow, both signs of both steps, and a hair off a quarter
    // turn where one step is a few units of 1/65536.
    const double angles[] = {33.5, -71.25, 118, 200.7, 301, 0.01, 44.999, 89.99, 179.99, 269.999};
    for (const auto& size : sizes) {
        const std::vector<Uint32> px(std::size_t(size.w) * size.h, 0xFFFFFFFF);
        for (const double angle : angles)
            for (const bool flip : {false, true})
                for (const bool smooth : {true, false}) {
                    const gfx::detail::TurnPlan p = gfx::detail::planTurn(size.w, size.h, angle, flip, smooth);
                    for (const int x0 : {0, 3}) {
                        SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << " angle " << angle
                                                        << (flip ? " mirrored" : "") << (smooth ? " smooth" : " nearest")
                                                        << " x0 " << x0);
                        const int n = p.box.w - x0;
                        if (n <= 0) continue;
                        std::vector<Uint32> row(static_cast<std::size_t>(n));
                        for (int y = 0; y < p.box.h; ++y) {
                            std::fill(row.begin(), row.end(), kUnwritten);
                            int first = -1, end = -1;
                            gfx::detail::turnRow(p, px.data(), size.w, y, x0, row.data(), n, &first, &end);
                            ASSERT_TRUE(0 <= first && first <= end && end <= n);
                            int lit = n, last = -1;
                            for (int x = 0; x < n; ++x) {
                                const bool inside = x >= first && x < end;
                                if (!inside) {
                                    EXPECT_EQ(row[std::size_t(x)], kUnwritten) << x;
                                }
                                if (inside && row[std::size_t(x)] != 0) {
                                    lit = std::min(lit, x);
                                    last = x;
                                }
                            }
                            if (last < 0) continue;
                            EXPECT_EQ(first, std::max(0, lit - 1)) << "row " << y;
                            EXPECT_EQ(end, std::min(n, last + 2)) << "row " << y;
                        }
                    }
                }
    }
}

}  // namespace
