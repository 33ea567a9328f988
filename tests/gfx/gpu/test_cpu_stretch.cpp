// The layer's own stretch must give SDL's software stretch's bytes for any
// picture, part and size, and any window of the stretched picture the same
// bytes as that window of the whole.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gfx/gpu/gpu_internal.h"
#include "test_both_loops.h"

namespace {

// Every byte value in every channel, clear and opaque pixels among them.
std::vector<Uint32> busyPixels(int w, int h, std::uint32_t seed) {
    std::vector<Uint32> px(std::size_t(w) * h);
    for (Uint32& v : px) {
        seed = seed * 1664525u + 1013904223u;
        v = seed;
        if ((v >> 24 & 3) == 0) v &= 0x00FFFFFF;
        if ((v >> 24 & 3) == 1) v |= 0xFF000000;
    }
    return px;
}

// part of the w x h picture px stretched to dw x dh by SDL.
std::vector<Uint32> sdlStretch(std::vector<Uint32>& px, int w, int h, SDL_Rect part, int dw, int dh, bool smooth) {
    std::vector<Uint32> out(std::size_t(dw) * dh, 0xDEADBEEF);
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), dw, dh, 32, dw * 4, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_TRUE(src && dst);
    if (src && dst) {
        EXPECT_EQ(smooth ? SDL_SoftStretchLinear(src, &part, dst, nullptr) : SDL_SoftStretch(src, &part, dst, nullptr), 0);
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    return out;
}

// The stretch's wide path and its plain loops.
using OwnStretch = gputest::BothLoops<::testing::Test>;
TM_BOTH_LOOPS(OwnStretch);

TEST_P(OwnStretch, GivesSdlsBytes) {
    const struct {
        const char* note;
        int w, h;
        SDL_Rect part;  // w 0: the whole picture
        int dw, dh;
    } cases[] = {
        {.note = "grown", .w = 13, .h = 9, .part = {}, .dw = 30, .dh = 17},
        {.note = "grown by a whole factor", .w = 8, .h = 5, .part = {}, .dw = 32, .dh = 10},
        {.note = "fog bank", .w = 270, .h = 270, .part = {}, .dw = 702, .dh = 378},
        {.note = "smoke grown sevenfold", .w = 82, .h = 82, .part = {}, .dw = 612, .dh = 597},
        {.note = "shrunk a little", .w = 47, .h = 33, .part = {}, .dw = 41, .dh = 30},
        {.note = "shrunk far (columns mixed one by one)", .w = 94, .h = 94, .part = {}, .dw = 28, .dh = 28},
        {.note = "shrunk to a pixel", .w = 5, .h = 6, .part = {}, .dw = 1, .dh = 1},
        {.note = "grown one way, shrunk the other", .w = 16, .h = 21, .part = {}, .dw = 37, .dh = 8},
        {.note = "same size", .w = 11, .h = 14, .part = {}, .dw = 11, .dh = 14},
        {.note = "a row of one pixel", .w = 9, .h = 1, .part = {}, .dw = 23, .dh = 3},
        {.note = "a column of one pixel", .w = 1, .h = 7, .part = {}, .dw = 4, .dh = 19},
        {.note = "one pixel", .w = 1, .h = 1, .part = {}, .dw = 9, .dh = 5},
        {.note = "a ground tile a pixel taller", .w = 81, .h = 54, .part = {}, .dw = 81, .dh = 55},
        {.note = "a part", .w = 13, .h = 9, .part = {2, 1, 9, 6}, .dw = 25, .dh = 19},
        {.note = "a part at the far corner", .w = 20, .h = 16, .part = {12, 9, 8, 7}, .dw = 5, .dh = 13},
        {.note = "a part one pixel wide", .w = 20, .h = 16, .part = {7, 5, 1, 3}, .dw = 6, .dh = 8},
    };
    gfx::detail::Stretcher st;
    for (const auto& c : cases) {
        std::vector<Uint32> px = busyPixels(c.w, c.h, std::uint32_t(c.w * 131 + c.h));
        const SDL_Rect part = c.part.w > 0 ? c.part : SDL_Rect{0, 0, c.w, c.h};
        const Uint32* corner = px.data() + part.y * c.w + part.x;
        for (const bool smooth : {true, false}) {
            const std::vector<Uint32> want = sdlStretch(px, c.w, c.h, part, c.dw, c.dh, smooth);
            // Windows: the whole, a middle run of columns, one column at each edge.
            const struct {
                int x0, n;
            } windows[] = {{0, c.dw}, {c.dw / 3, (c.dw + 1) / 2}, {0, 1}, {c.dw - 1, 1}};
            for (const auto& win : windows) {
                if (win.x0 + win.n > c.dw) continue;
                st.plan(corner, c.w, part.w, part.h, c.dw, c.dh, smooth, win.x0, win.n);
                std::vector<Uint32> row(std::size_t(win.n));
                for (int y = 0; y < c.dh; ++y) {
                    st.row(y, row.data());
                    const auto from = want.begin() + std::ptrdiff_t(y) * c.dw + win.x0;
                    ASSERT_TRUE(std::equal(row.begin(), row.end(), from))
                        << c.note << (smooth ? ", smooth" : ", nearest") << ", columns " << win.x0 << "+" << win.n
                        << ", row " << y;
                }
            }
        }
    }
}

// The samples that reach a run of source pixels are those that reach any
// one of them, found by a search; reaches walks every sample.
TEST(StretchReach, FindsEverySampleThatTouchesTheRun) {
    const struct {
        int src, n;
    } axes[] = {{13, 30}, {82, 612}, {47, 41}, {94, 28}, {11, 11}, {1, 9}, {5, 1}, {9, 23}, {3, 700}};
    for (const auto& ax : axes) {
        for (const bool smooth : {true, false}) {
            std::vector<int> first, last;
            gfx::detail::Stretcher::reaches(ax.src, ax.n, smooth, first, last);
            for (int lo = 0; lo < ax.src; ++lo) {
                int want0 = ax.n, want1 = -1;
                for (int hi = lo; hi < ax.src; ++hi) {
                    want0 = std::min(want0, first[std::size_t(hi)]);
                    want1 = std::max(want1, last[std::size_t(hi)]);
                    int a = -1, b = -1;
                    gfx::detail::Stretcher::reach(ax.src, ax.n, smooth, lo, hi, &a, &b);
                    const bool none = want1 < want0;
                    EXPECT_EQ(a, none ? ax.n : want0)
                        << ax.src << " to " << ax.n << (smooth ? " smooth " : " nearest ") << lo << ".." << hi;
                    EXPECT_EQ(b, none ? ax.n : want1 + 1)
                        << ax.src << " to " << ax.n << (smooth ? " smooth " : " nearest ") << lo << ".." << hi;
                }
            }
        }
    }
}

}  // namespace
