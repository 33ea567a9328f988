// On the CPU renderer translucent rectangles and unturned copies are blended
// by the layer itself: every frame must come out byte for byte as when SDL
// blends them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"
#include "test_both_loops.h"
#include "test_gpu_fixture.h"

namespace {

using gputest::GpuTest;
using gputest::kWinH;
using gputest::kWinW;

class OwnBlend : public GpuTest {
protected:
    void SetUp() override {
        GpuTest::SetUp();
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        // Otherwise the layer leaves fills to SDL and nothing here is tested.
        ASSERT_TRUE(s && s->format->format == SDL_PIXELFORMAT_RGB888);
        // Window pixel i holds i, 7i + 3 and 255 - i (mod 256) in its
        // channels: every value under every channel in four rows.
        std::vector<Uint32> px(kWinW * kWinH);
        for (int i = 0; i < kWinW * kWinH; ++i)
            px[i] = 0xFF000000u | Uint32(i & 0xFF) << 16 | Uint32((7 * i + 3) & 0xFF) << 8 | Uint32(255 - (i & 0xFF));
        backdrop_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWinW, kWinH);
        ASSERT_NE(backdrop_, nullptr);
        SDL_UpdateTexture(backdrop_, nullptr, px.data(), kWinW * 4);
        SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
    }
    void TearDown() override {
        gfx::gpuOwnBlending(true);
        if (backdrop_) SDL_DestroyTexture(backdrop_);
        GpuTest::TearDown();
    }

    // The frame after draw over the backdrop, blended by the layer (own) or by SDL.
    template <class Draw>
    std::vector<Uint32> frame(bool own, Draw&& draw) {
        gfx::gpuOwnBlending(own);
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, backdrop_, nullptr, nullptr);
        draw();
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        std::vector<Uint32> px(kWinW * kWinH);
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kWinW * 4), 0);
        return px;
    }

    SDL_Texture* backdrop_ = nullptr;
};

// The blends, turns and stretches below have wide paths: those cases run
// both ways.
using OwnBlendLoops = gputest::BothLoops<OwnBlend>;
TM_BOTH_LOOPS(OwnBlendLoops);

// Every alpha byte against every colour value and every window value.
TEST_P(OwnBlendLoops, FillsOfEveryAlphaColourAndBackgroundAsSdl) {
    constexpr int kBands = kWinH / 4;  // four rows hold all 256 window values
    for (int a = 0; a < 256; ++a)
        for (int c0 = 0; c0 < 256; c0 += kBands) {
            auto draw = [&] {
                for (int band = 0; band < kBands; ++band) {
                    const unsigned c = unsigned(c0 + band);
                    gfx::gpuFillRect(0, 4 * band, kWinW, 4, c << 16 | (255 - c) << 8 | (c ^ 0xA5), a / 255.0);
                }
            };
            const std::vector<Uint32> want = frame(false, draw);
            ASSERT_TRUE(frame(true, draw) == want) << "alpha byte " << a << ", colours from " << c0;
        }
}

TEST_P(OwnBlendLoops, FillsPlacedAndCutAsSdl) {
    const struct {
        const char* note;
        double x, y, w, h;
        SDL_Rect clip;      // w 0: none
        SDL_Rect viewport;  // w 0: the whole window
    } cases[] = {
        {.note = "inside", .x = 5.4, .y = 7.6, .w = 20.2, .h = 11.5, .clip = {}, .viewport = {}},
        {.note = "past every edge", .x = -10, .y = -3, .w = 90, .h = 80, .clip = {}, .viewport = {}},
        {.note = "wholly outside", .x = 70, .y = 10, .w = 8, .h = 8, .clip = {}, .viewport = {}},
        {.note = "thinner than a pixel", .x = 9, .y = 9, .w = 0.3, .h = 0.2, .clip = {}, .viewport = {}},
        {.note = "cut by the clip", .x = 2, .y = 2, .w = 50, .h = 50, .clip = {10, 12, 20, 30}, .viewport = {}},
        {.note = "clip apart from it", .x = 2, .y = 2, .w = 8, .h = 8, .clip = {40, 40, 10, 10}, .viewport = {}},
        {.note = "in a viewport", .x = 3, .y = 4, .w = 40, .h = 40, .clip = {}, .viewport = {11, 6, 30, 50}},
        {.note = "viewport and clip", .x = -5, .y = 0, .w = 60, .h = 60, .clip = {4, 3, 40, 9},
         .viewport = {20, 20, 40, 40}},
    };
    for (const auto& c : cases)
        for (double alpha : {0.0, 0.01, 0.5, 0.99, 1.0}) {
            auto draw = [&] {
                within(c.viewport, c.clip, [&] {
                    gfx::gpuFillRect(c.x, c.y, c.w, c.h, 0x3080F0, alpha);
                    gfx::gpuFillRect(c.x + 1, c.y + 2, c.w, c.h, 0xFF2010, alpha);  // over the first
                });
            };
            const std::vector<Uint32> want = frame(false, draw);
            EXPECT_TRUE(frame(true, draw) == want) << c.note << ", alpha " << alpha;
        }
}

// Every alpha and colour of a source pixel over the window's values: clear,
// opaque and everything between, each channel differently.
void paintAllAlphas(cairo_t* cr, void*) {
    cairo_surface_t* s = cairo_get_target(cr);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
            const unsigned i = unsigned(y * 53 + x * 7), a = (i * 5) & 0xFF;
            // Premultiplied as the layer's pictures are, and a few that are not.
            const unsigned top = (x + y) % 11 == 0 ? 255 : a;
            reinterpret_cast<Uint32*>(data + y * stride)[x] =
                a << 24 | (i % (top + 1)) << 16 | ((i * 3) % (top + 1)) << 8 | ((255 - i) % (top + 1));
        }
    cairo_surface_mark_dirty(s);
}

TEST_P(OwnBlendLoops, CopiesAsSdl) {
    using Call = std::function<void(SDL_Texture*)>;
    const struct {
        const char* note;
        Call call;
    } calls[] = {
        {"plain", [](SDL_Texture* t) { gfx::gpuBlit(t, 3, 2, 37, 45, 1); }},
        {"faded", [](SDL_Texture* t) { gfx::gpuBlit(t, 9, 5, 37, 45, 0.45); }},
        {"tinted", [](SDL_Texture* t) { gfx::gpuBlitTinted(t, 5, 6, 37, 45, 0x80FF40, 1); }},
        {"tinted and faded", [](SDL_Texture* t) { gfx::gpuBlitTinted(t, 20, 1, 37, 45, 0x10C0FE, 0.7); }},
        {"additive", [](SDL_Texture* t) { gfx::gpuBlitAdditive(t, 3, 10, 37, 45, 0xFFFFFF, 1); }},
        {"additive tinted", [](SDL_Texture* t) { gfx::gpuBlitAdditive(t, 3, 10, 37, 45, 0xFFC080, 0.8); }},
        {"past every edge", [](SDL_Texture* t) { gfx::gpuBlit(t, -9, -20, 37, 45, 1); }},
        {"past the bottom right", [](SDL_Texture* t) { gfx::gpuBlit(t, 40, 44, 37, 45, 0.9); }},
        {"stretched", [](SDL_Texture* t) { gfx::gpuBlit(t, 10, 12, 41, 29, 1); }},
        {"stretched additive", [](SDL_Texture* t) { gfx::gpuBlitAdditive(t, 10, 12, 30, 50, 0x60A0FF, 0.75); }},
        {"turned", [](SDL_Texture* t) { gfx::gpuBlitRotated(t, 30, 31, 39, 27, 33.5, 0.9); }},
        {"tinted turned mirrored",
         [](SDL_Texture* t) { gfx::gpuBlitTintedRotated(t, 25, 40, 30, 21, 200, 0xFF8000, 0.5, true); }},
        {"additive turned", [](SDL_Texture* t) { gfx::gpuBlitAdditiveRotated(t, 32, 30, 44, 30, 118, 0xFFFFFF, 1, false); }},
    };
    const gputest::Place places[] = {
        {"whole window", {}, {}},
        {"cutting clip", {14, 9, 30, 40}, {}},
        {"viewport", {}, {7, 11, 50, 40}},
        {"viewport and clip", {3, 2, 20, 50}, {12, 5, 45, 55}},
    };
    SDL_Texture* tex = gfx::gpuTexture("all alphas", 37, 45, paintAllAlphas, nullptr);
    ASSERT_NE(tex, nullptr);
    for (const auto& place : places)
        for (const auto& c : calls) {
            auto draw = [&] {
                gfx::gpuBeginFrame();
                within(place.viewport, place.clip, [&] {
                    c.call(tex);
                    c.call(tex);  // twice: the second copy blends over the first
                });
            };
            const std::vector<Uint32> want = frame(false, draw);
            // The first frame notes a stretch or turn, the second makes it.
            for (int f = 0; f < 3; ++f)
                EXPECT_TRUE(frame(true, draw) == want) << place.note << ", " << c.note << ", frame " << f;
        }
}

// Turned copies drawn at the picture's own size are turned by the layer
// itself: every size parity, plain and quarter angles, mirrored, both
// samplings, all three blends, inside the window and past its edges.
TEST_P(OwnBlendLoops, TurnedCopiesAsSdl) {
    using Call = std::function<void(SDL_Texture*, double, double, double, double, double, bool)>;
    const struct {
        const char* note;
        Call call;
    } calls[] = {
        {"plain", [](SDL_Texture* t, double x, double y, double w, double h, double a, bool f) {
             gfx::gpuBlitMirrored(t, x, y, w, h, a, f, 1);
         }},
        {"faded", [](SDL_Texture* t, double x, double y, double w, double h, double a, bool f) {
             gfx::gpuBlitMirrored(t, x, y, w, h, a, f, 0.55);
         }},
        {"tinted", [](SDL_Texture* t, double x, double y, double w, double h, double a, bool f) {
             gfx::gpuBlitTintedRotated(t, x, y, w, h, a, 0x40C0FF, 0.8, f);
         }},
        {"additive", [](SDL_Texture* t, double x, double y, double w, double h, double a, bool f) {
             gfx::gpuBlitAdditiveRotated(t, x, y, w, h, a, 0xFFA040, 0.9, f);
         }},
    };
    // The last two a hair off a quarter turn: one fraction creeps through
    // every value, the other sits at the top of its range.
    const struct {
        double angle;
        bool flip;
    } turns[] = {
        {.angle = 33.5, .flip = false},   {.angle = -71.25, .flip = true},  {.angle = 118, .flip = false},
        {.angle = 200.7, .flip = true},   {.angle = 359.99, .flip = false}, {.angle = 0.01, .flip = false},
        {.angle = 90, .flip = false},     {.angle = -90, .flip = true},     {.angle = 180, .flip = false},
        {.angle = 270, .flip = true},     {.angle = 0, .flip = true},       {.angle = 450, .flip = false},
        {.angle = -180, .flip = true},    {.angle = 44.999, .flip = false}, {.angle = 89.99, .flip = true},
        {.angle = 179.99, .flip = false},
    };
    const struct {
        const char* note;
        double cx, cy;
        SDL_Rect clip;  // w 0: none
    } places[] = {
        {"inside", 31, 30, {}},
        {"past the top left", 3, 1, {}},
        {"past the bottom right", 60, 62, {}},
        {"cut by a clip", 33, 32, {10, 12, 27, 30}},
    };
    const struct {
        int w, h;
    } sizes[] = {{37, 45}, {20, 13}, {1, 9}, {64, 5}};  // the last: long rows, thin where both rows are inside
    gfx::gpuStretchedCopies(false);  // every call turns afresh
    for (const char* sampling : {"linear", "nearest"}) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, sampling);
        for (const auto& size : sizes) {
            gfx::gpuDrop("all alphas");
            SDL_Texture* tex = gfx::gpuTexture("all alphas", size.w, size.h, paintAllAlphas, nullptr);
            ASSERT_NE(tex, nullptr);
            for (const auto& c : calls)
                for (const auto& t : turns)
                    for (const auto& place : places) {
                        auto draw = [&] {
                            if (place.clip.w > 0) SDL_RenderSetClipRect(renderer_, &place.clip);
                            c.call(tex, place.cx, place.cy, size.w, size.h, t.angle, t.flip);
                            c.call(tex, place.cx + 3, place.cy - 2, size.w, size.h, t.angle + 1, t.flip);
                        };
                        const std::vector<Uint32> want = frame(false, draw);
                        EXPECT_TRUE(frame(true, draw) == want)
                            << sampling << " " << size.w << "x" << size.h << ", " << c.note << ", angle " << t.angle
                            << (t.flip ? " mirrored" : "") << ", " << place.note;
                    }
        }
    }
    // Else SDL turned everything and nothing above was the layer's.
    EXPECT_TRUE(gfx::gpuOwnTurning());
    gfx::gpuStretchedCopies(true);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

// Copies at another size than the picture's are stretched by SDL's own
// stretch but cut, turned and blended by the layer: grown and shrunk, both
// samplings, cut by clips, viewports and the window's edges, plain and
// turned, all three blends. Nothing is kept, so every call goes that way.
TEST_P(OwnBlendLoops, StretchedCopiesAsSdl) {
    using Call = std::function<void(SDL_Texture*, double, double, double, double)>;
    const struct {
        const char* note;
        Call call;
    } calls[] = {
        {"plain", [](SDL_Texture* t, double x, double y, double w, double h) { gfx::gpuBlit(t, x, y, w, h, 1); }},
        {"tinted", [](SDL_Texture* t, double x, double y, double w, double h) {
             gfx::gpuBlitTinted(t, x, y, w, h, 0xE8F0F8, 0.22);
         }},
        {"additive", [](SDL_Texture* t, double x, double y, double w, double h) {
             gfx::gpuBlitAdditive(t, x, y, w, h, 0xFFC080, 0.8);
         }},
        {"turned", [](SDL_Texture* t, double x, double y, double w, double h) {
             gfx::gpuBlitRotated(t, x + w / 2, y + h / 2, w, h, 33.5, 0.9);
         }},
        {"tinted turned mirrored", [](SDL_Texture* t, double x, double y, double w, double h) {
             gfx::gpuBlitTintedRotated(t, x + w / 2, y + h / 2, w, h, 200.25, 0xFF8000, 0.5, true);
         }},
        {"additive quarter turn", [](SDL_Texture* t, double x, double y, double w, double h) {
             gfx::gpuBlitAdditiveRotated(t, x + w / 2, y + h / 2, w, h, 90, 0x60A0FF, 0.75, false);
         }},
    };
    const struct {
        const char* note;
        double x, y, w, h;
    } sizes[] = {
        {"grown", 6, 5, 51, 58},       {"shrunk", 9, 12, 17, 23},   {"grown wide", 2, 20, 61, 13},
        {"past the top left", -9, -14, 41, 50}, {"past the bottom right", 30, 33, 47, 40},
    };
    const gputest::Place places[] = {
        {"whole window", {}, {}},
        {"cutting clip", {14, 9, 30, 40}, {}},
        {"thin clip", {0, 30, 64, 7}, {}},
        {"viewport", {}, {7, 11, 50, 40}},
        {"viewport and clip", {3, 2, 20, 50}, {12, 5, 45, 55}},
    };
    gfx::gpuStretchedCopies(false);
    for (const char* sampling : {"linear", "nearest"}) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, sampling);
        gfx::gpuDrop("all alphas");
        SDL_Texture* tex = gfx::gpuTexture("all alphas", 37, 45, paintAllAlphas, nullptr);
        ASSERT_NE(tex, nullptr);
        for (const auto& place : places)
            for (const auto& size : sizes)
                for (const auto& c : calls) {
                    auto draw = [&] {
                        within(place.viewport, place.clip, [&] {
                            c.call(tex, size.x, size.y, size.w, size.h);
                            c.call(tex, size.x + 2, size.y + 1, size.w, size.h);  // over the first
                        });
                    };
                    const std::vector<Uint32> want = frame(false, draw);
                    EXPECT_TRUE(frame(true, draw) == want)
                        << sampling << ", " << place.note << ", " << size.note << ", " << c.note;
                }
    }
    // Else SDL stretched everything and nothing above was the layer's.
    EXPECT_TRUE(gfx::gpuOwnScaling());
    gfx::gpuStretchedCopies(true);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

// Pictures whose faint texels round to nothing under a low alpha: a soft
// puff (bright middle, faint rim), bright shapes over a faint field, and a
// field faint all over.
void paintPuff(cairo_t* cr, void*) {
    const double w = cairo_image_surface_get_width(cairo_get_target(cr));
    const double h = cairo_image_surface_get_height(cairo_get_target(cr));
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::min(w, h) / 2);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.7, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.4, 0.8, 0.5, 0.3, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.5, 0.3, 0.2, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// A bright shape over a faint field: a spot in a corner, or a stroke from
// corner to corner (user non-null), so that what shows lies along a diagonal.
void paintOnFaint(cairo_t* cr, void* stroke) {
    const double w = cairo_image_surface_get_width(cairo_get_target(cr));
    const double h = cairo_image_surface_get_height(cairo_get_target(cr));
    cairo_set_source_rgba(cr, 0.9, 0.9, 1, 3.0 / 255);
    cairo_paint(cr);
    cairo_set_source_rgba(cr, 1, 0.7, 0.3, 1);
    if (stroke) {
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, 2, 2);
        cairo_line_to(cr, w - 2, h - 2);
        cairo_stroke(cr);
    } else {
        cairo_arc(cr, 0.78 * w, 0.25 * h, 3, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void paintFaint(cairo_t* cr, void*) {
    cairo_set_source_rgba(cr, 1, 1, 1, 2.0 / 255);
    cairo_paint(cr);
}

// A copy changes the window only where its texels survive the modulation:
// the layer stretches and turns those alone. Whether texels just below or
// just above the cut, grown, shrunk or at their own size, turned or not,
// near the window's edges, the pixels are SDL's.
TEST_P(OwnBlendLoops, CopiesOfFaintPicturesAsSdl) {
    using Flat = void (*)(SDL_Texture*, double, double, double, double, unsigned, double);
    using Turned = void (*)(SDL_Texture*, double, double, double, double, double, unsigned, double, bool);
    const Flat plain = [](SDL_Texture* t, double x, double y, double w, double h, unsigned, double a) {
        gfx::gpuBlit(t, x, y, w, h, a);
    };
    const Turned plainTurned = [](SDL_Texture* t, double cx, double cy, double w, double h, double angle, unsigned,
                                  double a, bool flip) { gfx::gpuBlitMirrored(t, cx, cy, w, h, angle, flip, a); };
    const struct {
        const char* note;
        Flat flat;
        Turned turned;
        unsigned rgb;
        double alpha;
    } calls[] = {
        {"plain", plain, plainTurned, 0xFFFFFF, 1},
        {"tinted, alpha 1/255", gfx::gpuBlitTinted, gfx::gpuBlitTintedRotated, 0x202024, 0.004},
        {"tinted, alpha 8/255", gfx::gpuBlitTinted, gfx::gpuBlitTintedRotated, 0x5A5A60, 0.03},
        {"tinted, alpha 115/255", gfx::gpuBlitTinted, gfx::gpuBlitTintedRotated, 0xFFD0A0, 0.45},
        {"additive, alpha 5/255", gfx::gpuBlitAdditive, gfx::gpuBlitAdditiveRotated, 0xFFFFFF, 0.02},
        {"additive, alpha 153/255", gfx::gpuBlitAdditive, gfx::gpuBlitAdditiveRotated, 0xFF7A20, 0.6},
    };
    // Centred on (cx, cy); unturned and unmirrored through the flat calls.
    auto copy = [](const auto& c, SDL_Texture* t, double cx, double cy, double w, double h, double angle, bool flip) {
        if (angle != 0 || flip)
            c.turned(t, cx, cy, w, h, angle, c.rgb, c.alpha, flip);
        else
            c.flat(t, cx - w / 2, cy - h / 2, w, h, c.rgb, c.alpha);
    };
    int stroke = 1;
    const struct {
        const char* note;
        void (*paint)(cairo_t*, void*);
        void* user;
    } pictures[] = {{"puff", paintPuff, nullptr},
                    {"spot", paintOnFaint, nullptr},
                    {"diagonal", paintOnFaint, &stroke},
                    {"faint", paintFaint, nullptr}};
    const struct {
        double angle;
        bool flip;
    } turns[] = {{0, false}, {33.5, false}, {200.7, true}, {301, false}, {-71.25, true}};
    const struct {
        const char* note;
        double cx, cy, w, h;
    } copies[] = {
        {"own size", 31, 30, 29, 27},
        {"grown", 32, 31, 47, 44},
        {"shrunk", 30, 33, 17, 13},
        {"past the top left", 4, 3, 41, 38},
        {"past the bottom right", 61, 58, 29, 27},
        // Large enough that the rows are cut at the corners too: one corner
        // in the window, another, then the middle.
        {"large, past the bottom right", 86, 80, 150, 140},
        {"large, past the top left", -22, -18, 150, 140},
        {"large, around the window", 30, 34, 150, 140},
    };
    gfx::gpuStretchedCopies(false);  // every call turns afresh
    // Small copies too are sampled within the octagon around what shows.
    const long hullsFrom = gfx::detail::turnHullsFrom(0);
    for (const char* sampling : {"linear", "nearest"}) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, sampling);
        for (const auto& pic : pictures) {
            gfx::gpuDrop("faint");
            SDL_Texture* tex = gfx::gpuTexture("faint", 29, 27, pic.paint, pic.user);
            ASSERT_NE(tex, nullptr);
            for (const auto& c : calls)
                for (const auto& t : turns)
                    for (const auto& at : copies) {
                        auto draw = [&] { copy(c, tex, at.cx, at.cy, at.w, at.h, t.angle, t.flip); };
                        const std::vector<Uint32> want = frame(false, draw);
                        EXPECT_TRUE(frame(true, draw) == want)
                            << sampling << ", " << pic.note << ", " << c.note << ", angle " << t.angle
                            << (t.flip ? " mirrored" : "") << ", " << at.note;
                    }
        }
    }
    // Else SDL did those and nothing above was the layer's.
    EXPECT_TRUE(gfx::gpuOwnTurning());
    EXPECT_TRUE(gfx::gpuOwnScaling());
    gfx::detail::turnHullsFrom(hullsFrom);
    gfx::gpuStretchedCopies(true);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

// A turned copy is kept only once it is asked for in a third frame: drawn
// twice in a frame (a wing and its glow) or held for a frame or two,
// keeping it would cost more than turning it again. Pixels agree either way.
TEST_F(OwnBlend, KeepsTurnedCopiesAskedForInAThirdFrame) {
    gfx::gpuDrop("all alphas");
    SDL_Texture* tex = gfx::gpuTexture("all alphas", 21, 17, paintAllAlphas, nullptr);
    ASSERT_NE(tex, nullptr);
    auto draw = [&] {
        gfx::gpuBlitRotated(tex, 30, 31, 21, 17, 33.5, 0.9);
        gfx::gpuBlitAdditiveRotated(tex, 30, 31, 21, 17, 33.5, 0xFFA040, 0.5, false);
    };
    gfx::gpuStretchedCopies(false);
    const std::vector<Uint32> want = frame(true, draw);
    gfx::gpuStretchedCopies(true);
    const struct {
        const char* note;
        int kept;
    } frames[] = {
        {"first frame: both turned afresh", 0},
        {"second frame: turned afresh again", 0},
        {"third frame: kept", 1},
        {"drawn from the kept copy", 1},
    };
    for (const auto& f : frames) {
        gfx::gpuBeginFrame();
        EXPECT_TRUE(frame(true, draw) == want) << f.note;
        EXPECT_EQ(gfx::gpuStretchedCount(), f.kept) << f.note;
    }
}

// What SDL still holds queued lands before the layer's own blend, and what
// comes after over it.
TEST_F(OwnBlend, KeepsTheOrderOfQueuedCalls) {
    gputest::Fill green{0x20FF40, 1};
    SDL_Texture* tex = gfx::gpuTexture("green", 8, 8, gputest::paintFill, &green);
    ASSERT_NE(tex, nullptr);
    auto draw = [&] {
        gfx::gpuBlit(tex, 10, 10, 8, 8, 1);
        gfx::gpuFillRect(5, 5, 30, 30, 0x000000, 0.5);
        gfx::gpuStrokeRect(8, 8, 30, 30, 0xFFFFFF, 0.5);
        gfx::gpuBlit(tex, 20, 20, 8, 8, 0.7);
        gfx::gpuBlitMultiply(tex, 15, 15, 8, 8);
    };
    const std::vector<Uint32> want = frame(false, draw);
    EXPECT_TRUE(frame(true, draw) == want);
}

}  // namespace
