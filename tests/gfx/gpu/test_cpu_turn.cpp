// A turned row's span: outside it every pixel maps outside the picture and
// is left alone, and it holds the pixels that map inside widened by exactly
// one on each side (the blends that follow cover the span and no more).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gfx/gpu/gpu_internal.h"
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

// The rows turnRowsRead names for a block of the turned picture, and the
// columns turnColumnsRead names in each, are all it reads: every other
// texel changed, the block's pixels stay.
TEST_P(TurnSpans, ReadOnlyTheTexelsNamed) {
    const struct { int w, h; } sizes[] = {{37, 45}, {64, 5}, {9, 70}, {120, 96}};
    const double angles[] = {33.5, -71.25, 118, 200.7, 0.01, 1.5, 89.99, 90, 180, 315};
    for (const auto& size : sizes) {
        std::vector<Uint32> px(std::size_t(size.w) * size.h);
        std::uint32_t seed = 7;
        for (Uint32& v : px) v = seed = seed * 1664525u + 1013904223u;
        for (const double angle : angles)
            for (const bool flip : {false, true})
                for (const bool smooth : {true, false}) {
                    const gfx::detail::TurnPlan p = gfx::detail::planTurn(size.w, size.h, angle, flip, smooth);
                    // The whole box, and blocks cut from each side of it.
                    const SDL_Rect blocks[] = {{0, 0, p.box.w, p.box.h},
                                               {p.box.w / 3, p.box.h / 4, p.box.w / 2, p.box.h / 3},
                                               {0, p.box.h / 2, p.box.w, 2},
                                               {p.box.w - 3, 0, 3, p.box.h}};
                    for (const SDL_Rect& b : blocks) {
                        if (b.w <= 0 || b.h <= 0) continue;
                        SCOPED_TRACE(testing::Message()
                                     << size.w << "x" << size.h << " angle " << angle << (flip ? " mirrored" : "")
                                     << (smooth ? " smooth" : " nearest") << " block " << b.x << "," << b.y << " "
                                     << b.w << "x" << b.h);
                        int r0 = 0, r1 = 0;
                        gfx::detail::turnRowsRead(p, b.y, b.y + b.h, b.x, b.w, &r0, &r1);
                        const gfx::detail::TurnStrip strip = gfx::detail::turnStrip(p, b.y, b.y + b.h);
                        std::vector<Uint32> poisoned = px;
                        for (int y = 0; y < size.h; ++y) {
                            int c0 = 0, c1 = 0;
                            gfx::detail::turnColumnsRead(p, strip, y, &c0, &c1);
                            ASSERT_TRUE(0 <= c0 && c0 <= c1 && c1 <= size.w);
                            for (int x = 0; x < size.w; ++x)
                                if (y < r0 || y >= r1 || x < c0 || x >= c1) poisoned[std::size_t(y) * size.w + x] = ~0u;
                        }
                        std::vector<Uint32> want(std::size_t(b.w)), got(std::size_t(b.w));
                        for (int y = b.y; y < b.y + b.h; ++y) {
                            int first = 0, end = 0;
                            std::fill(want.begin(), want.end(), kUnwritten);
                            std::fill(got.begin(), got.end(), kUnwritten);
                            gfx::detail::turnRow(p, px.data(), size.w, y, b.x, want.data(), b.w, &first, &end);
                            gfx::detail::turnRow(p, poisoned.data(), size.w, y, b.x, got.data(), b.w, &first, &end);
                            ASSERT_EQ(got, want) << "row " << y;
                        }
                    }
                }
    }
}

// The spans' quotients round down whatever the signs, where a quotient is
// whole, a hair either side of one (in floating point both round onto it)
// and from small numbers up to 2^50, beyond any span's.
TEST(QuickFloorDiv, RoundsDownAsIntegersDo) {
    auto exact = [](std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && a < 0); };
    const std::int64_t bs[] = {1, 3, 7, 65536, 65537, 97 * 65536 + 11, (std::int64_t(1) << 40) + 1};
    for (const std::int64_t b : bs)
        for (const std::int64_t k : {std::int64_t(0), std::int64_t(1), std::int64_t(5), std::int64_t(1) << 20,
                                     (std::int64_t(1) << 31) + 3})
            for (const std::int64_t sign : {1, -1})
                for (const std::int64_t off : {-2, -1, 0, 1, 2}) {
                    if (k > (std::int64_t(1) << 50) / b) continue;
                    const std::int64_t a = sign * k * b + off;
                    EXPECT_EQ(gfx::detail::quickFloorDiv(a, b), exact(a, b)) << a << " / " << b;
                }
}

}  // namespace
