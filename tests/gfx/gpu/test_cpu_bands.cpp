// The layer's blends on SDL's CPU renderer share their rows with row
// helpers, one to seven: every row must be drawn once, and every byte of
// the window must be what the calling thread alone leaves.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"
#include "test_gpu_fixture.h"

namespace {

using gfx::RowSplit;

// Odd sizes, and a full-window blend above the size from which blends are
// shared outside the test seam.
constexpr int kW = 171, kH = 119;

// A translucent picture with clear and opaque runs, premultiplied.
void paintSprite(cairo_t* cr, void*) {
    cairo_pattern_t* body = cairo_pattern_create_radial(30, 26, 3, 30, 30, 30);
    cairo_pattern_add_color_stop_rgba(body, 0, 1, 0.8, 0.1, 1);
    cairo_pattern_add_color_stop_rgba(body, 0.5, 0.1, 0.6, 0.9, 0.6);
    cairo_pattern_add_color_stop_rgba(body, 1, 0.7, 0.1, 0.5, 0.02);
    cairo_set_source(cr, body);
    cairo_arc(cr, 30, 30, 29, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    cairo_set_source_rgba(cr, 0.2, 0.7, 0.3, 1);
    for (int i = 0; i < 6; ++i) cairo_rectangle(cr, 3 + 10 * i, 12, 4, 36);
    cairo_fill(cr);
}

// Another picture of the sprite's size, unlike it everywhere.
void paintDecoy(cairo_t* cr, void*) {
    cairo_set_source_rgba(cr, 0.9, 0.2, 0.1, 0.8);
    cairo_paint(cr);
}

void wave(double u, double v, const void*, double* dx, double* dy) {
    *dx = 0.07 * std::sin(5 * v + 0.4);
    *dy = 0.05 * std::sin(4 * u);
}

// Bends only the right half: the left half's cells stay upright
// rectangles, which SDL copies as rectangles.
void halfWave(double u, double v, const void*, double* dx, double* dy) {
    if (u > 0.5) {
        *dx = 0.05 * std::sin(7 * v);
        *dy = 0.04 * (u - 0.5);
    }
}

class Bands : public gputest::GpuTest {
protected:
    Bands() : GpuTest(kW, kH, SDL_RENDERER_SOFTWARE) {}

    void SetUp() override {
        GpuTest::SetUp();
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        // Otherwise the layer leaves everything to SDL and nothing is shared.
        ASSERT_TRUE(s && s->format->format == SDL_PIXELFORMAT_RGB888);
        sprite_ = gfx::gpuTexture("bands/sprite", 60, 60, paintSprite, nullptr);
        ASSERT_NE(sprite_, nullptr);
        decoy_ = gfx::gpuTexture("bands/decoy", 60, 60, paintDecoy, nullptr);
        ASSERT_NE(decoy_, nullptr);
    }
    void TearDown() override {
        gfx::gpuSplitRows(RowSplit::Shared);
        gfx::gpuSetBandThreads(0);
        gfx::detail::refuseHelperStartsFrom(-1);
        GpuTest::TearDown();
    }

    // Every byte of the window after draw(sprite_) over stripes, its rows
    // shared as how says among threads threads. draw(decoy_) goes first,
    // so that the rows the layer keeps between calls (stretches, turns)
    // hold another picture's pixels: a row a thread leaves undone shows.
    template <class Draw>
    std::vector<std::uint8_t> after(RowSplit how, Draw&& draw, int threads = 2) {
        gfx::gpuSplitRows(how);
        gfx::gpuSetBandThreads(threads);
        draw(decoy_);
        const auto stripe = [](int x, int y) { return gputest::mixBits(std::uint32_t(x / 3 + 61 * (y / 2))); };
        auto bytes = windowBytesAfter(stripe, [&] { draw(sprite_); });
        gfx::gpuSplitRows(RowSplit::Shared);
        gfx::gpuSetBandThreads(0);
        return bytes;
    }

    SDL_Texture* sprite_ = nullptr;
    SDL_Texture* decoy_ = nullptr;
};

// Every row of a split run exactly once; in halves the lower half on the
// helpers, a stripe each, so each helper draws its own, told apart by its
// own index.
TEST_F(Bands, EveryRowOnceAndEachHelperTakesPart) {
    const struct {
        const char* note;
        RowSplit how;
        int threads;
        int y0, y1, width, chunks;
        int windowW, windowH;  // the frame's window
        bool here;             // every row on the calling thread
    } cases[] = {
        {"halves, even rows", RowSplit::Halves, 2, 0, 64, 10, 0, 171, 119, false},
        {"halves, odd rows from an odd start", RowSplit::Halves, 2, 7, 36, 3, 0, 171, 119, false},
        {"halves, two rows", RowSplit::Halves, 2, 5, 7, 1, 0, 171, 119, false},
        {"halves, one row stays here", RowSplit::Halves, 2, 3, 4, 500, 0, 1920, 1080, true},
        {"halves on four threads", RowSplit::Halves, 4, 0, 64, 10, 0, 171, 119, false},
        {"halves on three threads, odd rows", RowSplit::Halves, 3, 7, 36, 3, 0, 171, 119, false},
        {"halves on eight threads, full HD", RowSplit::Halves, 8, 0, 1080, 1920, 0, 1920, 1080, false},
        {"halves on four threads, fewer rows than helpers", RowSplit::Halves, 4, 5, 9, 1, 0, 171, 119, false},
        {"halves on one thread: still shared", RowSplit::Halves, 1, 0, 64, 10, 0, 171, 119, false},
        {"shared, full HD", RowSplit::Shared, 2, 0, 1080, 1920, 0, 1920, 1080, false},
        {"shared on four threads, full HD", RowSplit::Shared, 4, 0, 1080, 1920, 0, 1920, 1080, false},
        {"shared on eight threads, full HD", RowSplit::Shared, 8, 0, 1080, 1920, 0, 1920, 1080, false},
        {"shared, a few bands", RowSplit::Shared, 2, 13, 790, 600, 4, 1920, 1080, false},
        {"shared on four threads, a few bands", RowSplit::Shared, 4, 13, 790, 600, 4, 1920, 1080, false},
        {"shared, too small to share", RowSplit::Shared, 4, 0, 10, 100, 0, 1920, 1080, true},
        // Right after a full-window blend the helper may still be awake, and
        // then takes part in a medium one; never in a small one.
        {"shared, full HD again", RowSplit::Shared, 4, 0, 1080, 1920, 0, 1920, 1080, false},
        {"shared, medium, the helper perhaps awake", RowSplit::Shared, 4, 100, 300, 700, 0, 1920, 1080, false},
        {"shared, small, the helper perhaps awake", RowSplit::Shared, 4, 100, 115, 1000, 0, 1920, 1080, true},
        {"shared, a window too small to share", RowSplit::Shared, 4, 0, 720, 1280, 0, 1280, 720, true},
        {"shared on one thread", RowSplit::Shared, 1, 0, 1080, 1920, 0, 1920, 1080, true},
        {"off", RowSplit::Off, 4, 0, 300, 1920, 0, 1920, 1080, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        gfx::gpuSplitRows(c.how);
        gfx::gpuSetBandThreads(c.threads);
        gfx::detail::splitForWindow(c.windowW, c.windowH);
        // Each row written by whichever thread draws it: a row drawn twice
        // counts twice (and is a race a thread sanitizer sees).
        std::vector<int> times(std::size_t(c.y1), 0), who(std::size_t(c.y1), -1);
        gfx::detail::splitRows(
            c.y0, c.y1, c.width,
            [&](int a, int b, int w) {
                for (int y = a; y < b; ++y) {
                    ++times[std::size_t(y)];
                    who[std::size_t(y)] = w;
                }
            },
            c.chunks);
        for (int y = 0; y < c.y1; ++y) EXPECT_EQ(times[std::size_t(y)], y < c.y0 ? 0 : 1) << "row " << y;
        // A helper woken late for the blend before may take rows too.
        for (int y = c.y0; y < c.y1; ++y) {
            EXPECT_GE(who[std::size_t(y)], 0) << "row " << y;
            EXPECT_LT(who[std::size_t(y)], gfx::detail::kBandThreads) << "row " << y;
        }
        const int rows = c.y1 - c.y0;
        if (c.how == RowSplit::Halves && rows >= 2) {
            // Helper i (from 1) draws the i-th stripe of the lower half.
            const int helpers = std::max(c.threads, 2) - 1, half = rows / 2;
            for (int i = 0; i < helpers; ++i)
                for (int y = half + (rows - half) * i / helpers; y < half + (rows - half) * (i + 1) / helpers; ++y)
                    EXPECT_EQ(who[std::size_t(c.y0 + y)], i + 1) << "row " << c.y0 + y;
        }
        if (c.here) {
            for (int y = c.y0; y < c.y1; ++y) EXPECT_EQ(who[std::size_t(y)], 0) << "row " << y;
        }
    }
    gfx::gpuSplitRows(RowSplit::Shared);
    gfx::gpuSetBandThreads(0);
    gfx::detail::splitForWindow(kW, kH);
}

// The helpers the renderer starts: one a usable core beside the calling
// thread's, at most seven.
TEST(BandHelpers, OneFewerThanTheCoresUpToSeven) {
    const struct {
        int cores, helpers;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {8, 7}, {9, 7}, {64, 7}};
    for (const auto& c : cases) EXPECT_EQ(gfx::gpuBandHelpers(c.cores), c.helpers) << c.cores << " cores";
}

// Each kind of blend the layer draws itself, and one SDL draws between
// them, under cuts and viewports: the same bytes on one thread, two or
// four.
TEST_F(Bands, SharedBlendsLeaveTheBytesOfOneThread) {
    using Call = std::function<void(SDL_Texture*)>;
    const struct {
        const char* note;
        Call call;
    } calls[] = {
        {"full-window fill", [](SDL_Texture*) { gfx::gpuFillRect(-4, -3, kW + 9, kH + 7, 0x2060C0, 0.37); }},
        {"fill over the middle row", [](SDL_Texture*) { gfx::gpuFillRect(11, 50, 90, 19, 0xF04010, 0.6); }},
        {"copy", [](SDL_Texture* t) { gfx::gpuBlit(t, 41, 33, 60, 60, 1); }},
        {"faded copy past the bottom", [](SDL_Texture* t) { gfx::gpuBlit(t, 100, 80, 60, 60, 0.55); }},
        {"additive tinted copy", [](SDL_Texture* t) { gfx::gpuBlitAdditive(t, 20, 30, 60, 60, 0xFFB060, 0.8); }},
        {"stretched over the window", [](SDL_Texture* t) { gfx::gpuBlitTinted(t, 0, 0, kW, kH, 0x80C0FF, 0.5); }},
        {"stretched past the top left", [](SDL_Texture* t) { gfx::gpuBlit(t, -30, -25, 150, 131, 0.9); }},
        {"turned", [](SDL_Texture* t) { gfx::gpuBlitRotated(t, 85, 60, 60, 60, 33.5, 0.9); }},
        {"tinted turned mirrored",
         [](SDL_Texture* t) { gfx::gpuBlitTintedRotated(t, 90, 58, 97, 83, 200, 0xFF8000, 0.7, true); }},
        {"bent mesh", [](SDL_Texture* t) {
             gfx::gpuBlitWarped(t, 85, 60, 110, 100, 23, gfx::WarpBlend::Normal, 0, 0.8, wave, nullptr, 12);
         }},
        {"bent additive mesh past the edges", [](SDL_Texture* t) {
             gfx::gpuBlitWarped(t, 150, 100, 120, 120, -60, gfx::WarpBlend::Additive, 0x40FF80, 0.9, wave, nullptr, 8);
         }},
        {"unbent mesh: SDL's rectangles among them", [](SDL_Texture* t) {
             gfx::gpuBlitWarped(t, 85, 60, 100, 100, 0, gfx::WarpBlend::Shadow, 0x202040, 0.5, nullptr, nullptr, 6);
         }},
    };
    const gputest::Place places[] = {
        {"whole window", {}, {}},
        {"clip across the middle", {20, 47, 120, 31}, {}},
        {"viewport", {}, {9, 13, 140, 100}},
        {"viewport and clip", {5, 2, 100, 80}, {30, 20, 130, 95}},
    };
    for (const auto& place : places) {
        auto draw = [&](SDL_Texture* t) {
            gfx::gpuBeginFrame();
            within(place.viewport, place.clip, [&] {
                for (const auto& c : calls) {
                    c.call(t);
                    // SDL's own, in its place between them.
                    SDL_SetRenderDrawColor(renderer_, 200, 90, 30, 255);
                    const SDL_Rect bar{15, 40, 60, 3};
                    SDL_RenderFillRect(renderer_, &bar);
                }
            });
        };
        SCOPED_TRACE(place.note);
        const std::vector<std::uint8_t> alone = after(RowSplit::Off, draw);
        EXPECT_EQ(gputest::firstDifference(after(RowSplit::Halves, draw), alone), -1);
        EXPECT_EQ(gputest::firstDifference(after(RowSplit::Shared, draw), alone), -1);
        EXPECT_EQ(gputest::firstDifference(after(RowSplit::Halves, draw, 4), alone), -1) << "four threads";
        EXPECT_EQ(gputest::firstDifference(after(RowSplit::Shared, draw, 4), alone), -1) << "four threads";
    }
    // Each call alone as well, so a fault names its blend.
    for (const auto& c : calls) {
        SCOPED_TRACE(c.note);
        auto draw = [&](SDL_Texture* t) {
            gfx::gpuBeginFrame();
            c.call(t);
        };
        const std::vector<std::uint8_t> alone = after(RowSplit::Off, draw);
        EXPECT_EQ(gputest::firstDifference(after(RowSplit::Halves, draw), alone), -1);
        EXPECT_EQ(gputest::firstDifference(after(RowSplit::Halves, draw, 4), alone), -1) << "four threads";
    }
}

// While copies are grouped the layer's own copies are held and drawn band
// by band on the drawing threads when something else is to draw: a cloud of
// overlapping turned, stretched and plain copies across the bands' edges,
// with fills, SDL's own copies, a changed clip and a picture dropped while
// its copies are held among them, leaves the bytes of drawing each at once.
TEST_F(Bands, HeldCopiesLeaveTheBytesOfCopiesDrawnAtOnce) {
    auto frame = [&](SDL_Texture* t) {
        SDL_Texture* passing = gfx::gpuTexture("bands/passing", 60, 60, paintSprite, nullptr);
        ASSERT_NE(passing, nullptr);
        SDL_Texture* blocky = gfx::gpuTexture("bands/blocky", 60, 60, paintDecoy, nullptr);
        ASSERT_NE(blocky, nullptr);
        gfx::gpuSetFilter(blocky, SDL_ScaleModeNearest);
        gfx::gpuBeginFrame();
        for (int i = 0; i < 48; ++i) {
            const double x = 7 + (i * 37) % 170, y = -10 + (i * 23) % 140, s = 20 + (i * 13) % 70;
            const double a = 1 - 0.015 * i;
            switch (i % 6) {
                case 0: gfx::gpuBlitTintedRotated(t, x, y, s, 0.8 * s, 17.0 * i + 3, 0x906040, a, i % 4 == 0); break;
                case 1: gfx::gpuBlitAdditiveRotated(t, x, y, s, s, -29.0 * i, 0x60A0FF, a, false); break;
                case 2: gfx::gpuBlit(t, x - 30, y - 30, 60, 60, a); break;
                case 3: gfx::gpuBlitTinted(t, x - s / 2, y - s / 2, s, 1.3 * s, 0xFFD080, a); break;
                case 4: gfx::gpuBlitRotated(passing, x, y, 60, 60, 90, a); break;
                default: gfx::gpuBlitAdditive(t, x - s, y - s, 2 * s, 2 * s, 0x808080, a); break;
            }
            if (i == 11) gfx::gpuFillRect(30, 20, 80, 50, 0x103050, 0.45);  // the layer's own, at once
            if (i == 17) gfx::gpuFillRect(60, 70, 20, 20, 0xC0C0C0, 1);     // opaque
            if (i == 23) gfx::gpuBlit(blocky, 50, 40, 60, 60, 0.6);         // SDL's own copy
            if (i == 29) gfx::gpuSetClip(20, 30, 120, 70);
            if (i == 35) gfx::gpuDrop("bands/passing");
            if (i == 35) passing = gfx::gpuTexture("bands/passing", 60, 60, paintDecoy, nullptr);
            if (i == 41) gfx::gpuClearClip();
        }
        gfx::gpuFlush();
        gfx::gpuDrop("bands/passing");
    };
    const gputest::Place places[] = {
        {"whole window", {}, {}},
        {"viewport and clip", {5, 2, 100, 80}, {30, 20, 130, 95}},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.note);
        const auto grouped = [&](bool on) {
            return [&, on](SDL_Texture* t) {
                gfx::gpuGroupCopies(on);
                within(place.viewport, place.clip, [&] { frame(t); });
                gfx::gpuGroupCopies(false);
            };
        };
        const std::vector<std::uint8_t> alone = after(RowSplit::Off, grouped(false));
        EXPECT_EQ(gputest::firstDifference(after(RowSplit::Halves, grouped(true)), alone), -1);
        EXPECT_EQ(gputest::firstDifference(after(RowSplit::Shared, grouped(true)), alone), -1);
        EXPECT_EQ(gputest::firstDifference(after(RowSplit::Off, grouped(true)), alone), -1);
        EXPECT_EQ(gputest::firstDifference(after(RowSplit::Halves, grouped(true), 4), alone), -1) << "four threads";
        EXPECT_EQ(gputest::firstDifference(after(RowSplit::Shared, grouped(true), 4), alone), -1) << "four threads";
    }
}


// Where the process may start no more threads, the helpers that do not
// start leave their rows to the threads that run, down to the calling
// thread alone: the same rows once each and the same bytes, no throw.
TEST_F(Bands, HelpersThatCannotStartLeaveTheirRowsToTheOthers) {
    const auto draw = [](SDL_Texture* t) {
        gfx::gpuBeginFrame();
        gfx::gpuFillRect(-4, -3, kW + 9, kH + 7, 0x2060C0, 0.37);
        gfx::gpuBlitTinted(t, 0, 0, kW, kH, 0x80C0FF, 0.5);
        gfx::gpuBlitTintedRotated(t, 90, 58, 97, 83, 200, 0xFF8000, 0.7, true);
        gfx::gpuBlitWarped(t, 85, 60, 110, 100, 23, gfx::WarpBlend::Normal, 0, 0.8, wave, nullptr, 12);
    };
    const auto grouped = [&](SDL_Texture* t) {
        gfx::gpuGroupCopies(true);
        draw(t);
        gfx::gpuFlush();
        gfx::gpuGroupCopies(false);
    };
    const std::vector<std::uint8_t> alone = after(RowSplit::Off, draw, 1);
    for (const int refusedFrom : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "starts refused from helper " << refusedFrom);
        gfx::detail::splitShutdown();
        gfx::detail::refuseHelperStartsFrom(refusedFrom);
        EXPECT_EQ(gfx::detail::rowHelpersRunning(), 0);
        EXPECT_EQ(gputest::firstDifference(after(RowSplit::Halves, draw, 4), alone), -1) << "at once";
        EXPECT_EQ(gputest::firstDifference(after(RowSplit::Halves, grouped, 4), alone), -1) << "held";
        EXPECT_EQ(gputest::firstDifference(after(RowSplit::Shared, grouped, 4), alone), -1) << "held, shared";
        EXPECT_EQ(gfx::detail::rowHelpersRunning(), refusedFrom);
        gfx::gpuSplitRows(RowSplit::Halves);
        gfx::gpuSetBandThreads(4);
        std::vector<int> times(64, 0);
        gfx::detail::splitRows(0, 64, 10, [&](int a, int b, int who) {
            EXPECT_LE(who, refusedFrom);
            for (int y = a; y < b; ++y) ++times[std::size_t(y)];
        });
        EXPECT_EQ(std::count(times.begin(), times.end(), 1), 64);
        gfx::gpuSplitRows(RowSplit::Shared);
        gfx::gpuSetBandThreads(0);
    }
    gfx::detail::refuseHelperStartsFrom(-1);
}

// A soft puff: a round gradient clear at its rim, as smoke's pictures are.
void paintPuff(cairo_t* cr, void*) {
    cairo_pattern_t* puff = cairo_pattern_create_radial(8, 8, 0, 8, 8, 8);
    cairo_pattern_add_color_stop_rgba(puff, 0, 1, 0.9, 0.6, 0.95);
    cairo_pattern_add_color_stop_rgba(puff, 0.6, 0.8, 0.3, 0.1, 0.5);
    cairo_pattern_add_color_stop_rgba(puff, 1, 0.2, 0.1, 0.1, 0);
    cairo_set_source(cr, puff);
    cairo_paint(cr);
    cairo_pattern_destroy(puff);
}

// Straight-alpha rows with clear, translucent and opaque pixels.
std::vector<Uint32> straightRows(int w, int h, std::uint32_t seed) {
    std::vector<Uint32> rows(std::size_t(w) * h);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Uint32 p = gputest::mixBits(seed + std::uint32_t(i));
        if ((p >> 24 & 3) == 0) p &= 0x00FFFFFF;
        if ((p >> 24 & 3) == 1) p |= 0xFF000000;
        rows[i] = p;
    }
    return rows;
}

// Every kind of draw the layer makes itself, held while copies are grouped
// and drawn band by band where the frame must be whole, leaves the bytes
// of the same draws made at once: on one thread, two, three and four, in
// bands of a few rows whose edges cut through every copy, turned copy and
// mesh, and in the bands the window calls for. Draws SDL makes itself (a
// mesh of SDL's rectangles) come between them in their place; the window's
// clear, held, leaves SDL's bytes.
TEST_F(Bands, EveryKindOfHeldDrawLeavesTheBytesOfDrawsMadeAtOnce) {
    SDL_Texture* puff = gfx::gpuTexture("bands/puff", 16, 16, paintPuff, nullptr);
    ASSERT_NE(puff, nullptr);
    for (SDL_Texture* t : {sprite_, decoy_, puff}) gfx::gpuSetFilter(t, SDL_ScaleModeLinear);
    std::vector<Uint32> rows = straightRows(70, 45, 5), keptRows = straightRows(50, 80, 9);
    using Call = std::function<void(SDL_Texture*)>;
    const struct {
        const char* note;
        Call call;
    } calls[] = {
        {"the window cleared", [this](SDL_Texture*) {
             SDL_SetRenderDrawColor(renderer_, 37, 140, 201, 90);
             gfx::gpuRenderClear(renderer_);
         }},
        {"translucent fill", [](SDL_Texture*) { gfx::gpuFillRect(-4, 9, kW + 9, 61, 0x2060C0, 0.37); }},
        {"opaque fill", [](SDL_Texture*) { gfx::gpuFillRect(40, 30, 21, 50, 0xC08020, 1); }},
        {"copy", [](SDL_Texture* t) { gfx::gpuBlit(t, 41, 33, 60, 60, 1); }},
        {"faded copy past the bottom", [](SDL_Texture* t) { gfx::gpuBlit(t, 100, 80, 60, 60, 0.55); }},
        {"added tinted copy", [](SDL_Texture* t) { gfx::gpuBlitAdditive(t, 20, 30, 60, 60, 0xFFB060, 0.8); }},
        {"stretched over the window", [](SDL_Texture* t) { gfx::gpuBlitTinted(t, 0, 0, kW, kH, 0x80C0FF, 0.5); }},
        {"stretched past the top left", [](SDL_Texture* t) { gfx::gpuBlit(t, -30, -25, 150, 131, 0.9); }},
        {"shrunk", [](SDL_Texture* t) { gfx::gpuBlit(t, 70, 41, 37, 29, 0.8); }},
        {"turned", [](SDL_Texture* t) { gfx::gpuBlitRotated(t, 85, 60, 60, 60, 33.5, 0.9); }},
        {"tinted turned mirrored and stretched",
         [](SDL_Texture* t) { gfx::gpuBlitTintedRotated(t, 90, 58, 97, 83, 200, 0xFF8000, 0.7, true); }},
        {"added turned past the edge",
         [](SDL_Texture* t) { gfx::gpuBlitAdditiveRotated(t, 150, 10, 70, 50, -61, 0x60A0FF, 0.9, false); }},
        {"quarter turn", [](SDL_Texture* t) { gfx::gpuBlitRotated(t, 60, 70, 60, 44, 90, 0.8); }},
        {"bent mesh", [](SDL_Texture* t) {
             gfx::gpuBlitWarped(t, 85, 60, 110, 100, 23, gfx::WarpBlend::Normal, 0, 0.8, wave, nullptr, 12);
         }},
        {"bent added mesh past the edges", [](SDL_Texture* t) {
             gfx::gpuBlitWarped(t, 150, 100, 120, 120, -60, gfx::WarpBlend::Additive, 0x40FF80, 0.9, wave, nullptr, 8);
         }},
        {"unbent mesh: SDL's rectangles among them", [](SDL_Texture* t) {
             gfx::gpuBlitWarped(t, 85, 60, 100, 100, 0, gfx::WarpBlend::Shadow, 0x202040, 0.5, nullptr, nullptr, 6);
         }},
        {"unbent mesh at the picture's size: SDL's copies one to one", [](SDL_Texture* t) {
             gfx::gpuBlitWarped(t, 85, 60, 60, 60, 0, gfx::WarpBlend::Normal, 0, 1, nullptr, nullptr, 6);
         }},
        {"half-bent added mesh past the edges", [](SDL_Texture* t) {
             gfx::gpuBlitWarped(t, 25, 20, 90, 86, 0, gfx::WarpBlend::Additive, 0xFF9040, 0.8, halfWave, nullptr, 7);
         }},
        {"opaque triangles", [this](SDL_Texture*) {
             SDL_Vertex v[6] = {};
             const float at[6][2] = {{10.5f, 5.25f}, {150.75f, 40.5f}, {30.25f, 110.5f},
                                     {160.5f, 2.5f}, {120.25f, 115.75f}, {60.5f, 60.25f}};
             for (int i = 0; i < 6; ++i) {
                 v[i].position = SDL_FPoint{at[i][0], at[i][1]};
                 v[i].color = SDL_Color{Uint8(40 * i), Uint8(200 - 30 * i), Uint8(90 + 20 * i), 255};
             }
             ASSERT_TRUE(gfx::gpuFillTriangles(renderer_, v, 6));
         }},
        {"straight rows, changed after the call", [&](SDL_Texture*) {
             std::vector<Uint32> mine = rows;
             ASSERT_TRUE(gfx::gpuBlendStraight(renderer_, mine.data(), 70 * 4, SDL_Rect{80, 60, 70, 45}));
             std::fill(mine.begin(), mine.end(), 0xFF00FF00u);
         }},
        {"straight rows kept", [&](SDL_Texture*) {
             ASSERT_TRUE(gfx::gpuBlendStraightKept(renderer_, keptRows.data(), 50 * 4, SDL_Rect{-9, 50, 50, 80}));
         }},
        {"soft copies, small", [](SDL_Texture* t) {
             const gfx::GpuSoftCopies soft;
             gfx::gpuBlitTintedRotated(t, 70, 50, 40, 40, 12, 0xFFE0C0, 0.8, false);
             gfx::gpuBlitAdditiveRotated(t, 100, 70, 50, 50, -40, 0x80FF80, 0.6, false);
         }},
        {"soft copies, blown up", [](SDL_Texture*) {
             SDL_Texture* p = gfx::gpuTexture("bands/puff", 16, 16, paintPuff, nullptr);
             const gfx::GpuSoftCopies soft;
             gfx::gpuBlitTintedRotated(p, 70, 50, 60, 60, 12, 0xFFE0C0, 0.8, false);
             gfx::gpuBlitTintedRotated(p, 95, 65, 110, 100, -50, 0xC0C0FF, 0.6, true);
             gfx::gpuBlitAdditiveRotated(p, 60, 90, 80, 80, 30, 0xFF8040, 0.9, false);
             gfx::gpuBlitAdditiveRotated(p, 120, 40, 40, 40, 0, 0x4080FF, 0.7, false);
             gfx::gpuBlitTintedRotated(p, 40, 40, 50, 50, 70, 0x808080, 0.9, false);
         }},
    };
    const gputest::Place places[] = {
        {"whole window", {}, {}},
        {"clip across the middle", {20, 47, 120, 31}, {}},
        {"viewport and clip", {5, 2, 100, 80}, {30, 20, 130, 95}},
    };
    const struct {
        const char* note;
        RowSplit how;
        int threads;
        int bandRows;  // 0: as the window calls for
    } ways[] = {
        {"one thread, bands of 7 rows", RowSplit::Off, 2, 7},
        {"two threads, bands of 7 rows", RowSplit::Halves, 2, 7},
        {"two threads shared, bands of 7 rows", RowSplit::Shared, 2, 7},
        {"two threads shared, the window's bands", RowSplit::Shared, 2, 0},
        {"one thread, the window's bands", RowSplit::Off, 2, 0},
        {"three threads, bands of 7 rows", RowSplit::Halves, 3, 7},
        {"four threads, bands of 7 rows", RowSplit::Halves, 4, 7},
        {"four threads shared, the window's bands", RowSplit::Shared, 4, 0},
        {"four threads, the window's bands", RowSplit::Halves, 4, 0},
    };
    // Every byte of the window after frame(t), the layer's draws made at
    // once (held false) or held, drawn as way says.
    const auto bytes = [&](bool held, RowSplit how, int threads, int bandRows,
                           const std::function<void(SDL_Texture*)>& frame) {
        gfx::gpuSplitRows(how);
        gfx::gpuSetBandThreads(threads);
        const int before = gfx::detail::heldBandRows(bandRows);
        gfx::gpuGroupCopies(held);
        gfx::gpuBeginFrame();
        frame(decoy_);
        gfx::gpuFlush();
        const auto stripe = [](int x, int y) { return gputest::mixBits(std::uint32_t(x / 3 + 61 * (y / 2))); };
        auto out = windowBytesAfter(stripe, [&] {
            gfx::gpuBeginFrame();
            frame(sprite_);
            gfx::gpuFlush();
        });
        gfx::gpuGroupCopies(false);
        gfx::detail::heldBandRows(before);
        gfx::gpuSplitRows(RowSplit::Shared);
        gfx::gpuSetBandThreads(0);
        return out;
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.note);
        const auto each = [&](const Call& call) {
            return [&, call](SDL_Texture* t) { within(place.viewport, place.clip, [&] { call(t); }); };
        };
        const auto all = [&](SDL_Texture* t) {
            within(place.viewport, place.clip, [&] {
                for (const auto& c : calls) c.call(t);
            });
        };
        const std::vector<std::uint8_t> allAtOnce = bytes(false, RowSplit::Off, 1, 0, all);
        for (const auto& way : ways) {
            SCOPED_TRACE(way.note);
            EXPECT_EQ(gputest::firstDifference(bytes(true, way.how, way.threads, way.bandRows, all), allAtOnce), -1)
                << "all";
            for (const auto& c : calls) {
                SCOPED_TRACE(c.note);
                const std::vector<std::uint8_t> atOnce = bytes(false, RowSplit::Off, 1, 0, each(c.call));
                EXPECT_EQ(
                    gputest::firstDifference(bytes(true, way.how, way.threads, way.bandRows, each(c.call)), atOnce),
                    -1);
            }
        }
    }
}

// A mesh SDL draws partly as rectangles is held with the frame's other
// draws, the rectangles as SDL's copies of them, instead of drawing all
// held so far and then itself: the window is untouched until the flush.
// Not where SDL would take a nearest-sampled stretch into its blend.
TEST_F(Bands, MeshesWithSdlsRectanglesAreHeldWithTheFrame) {
    const struct {
        const char* note;
        double cx, cy, size;
        gfx::WarpFn warp;
        SDL_ScaleMode mode;
        bool held;
    } cases[] = {
        {"stretched cells", 85, 60, 100, nullptr, SDL_ScaleModeLinear, true},
        {"cells at the picture's size", 85, 60, 60, nullptr, SDL_ScaleModeLinear, true},
        {"rectangles among triangles, past the edges", 25, 20, 90, halfWave, SDL_ScaleModeLinear, true},
        {"nearest-sampled stretched cells", 85, 60, 100, nullptr, SDL_ScaleModeNearest, false},
        {"nearest-sampled cells at the picture's size", 85, 60, 60, nullptr, SDL_ScaleModeNearest, true},
    };
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    const auto* px = static_cast<const std::uint8_t*>(s->pixels);
    const std::size_t bytes = std::size_t(s->pitch) * s->h;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        gfx::gpuSetFilter(sprite_, c.mode);
        gfx::gpuGroupCopies(true);
        gfx::gpuBeginFrame();
        gfx::gpuFillRect(10, 10, 50, 40, 0x2060C0, 0.5);
        SDL_RenderFlush(renderer_);
        const std::vector<std::uint8_t> before(px, px + bytes);
        gfx::gpuBlitWarped(sprite_, c.cx, c.cy, c.size, c.size, 0, gfx::WarpBlend::Normal, 0, 0.9, c.warp, nullptr, 6);
        SDL_RenderFlush(renderer_);
        EXPECT_EQ(std::vector<std::uint8_t>(px, px + bytes) == before, c.held);
        gfx::gpuFlush();
        EXPECT_NE(std::vector<std::uint8_t>(px, px + bytes), before);
        gfx::gpuGroupCopies(false);
    }
    gfx::gpuSetFilter(sprite_, SDL_ScaleModeLinear);
}

}  // namespace
