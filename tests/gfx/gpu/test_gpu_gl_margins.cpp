// Copies of pictures with wide clear margins, which a GPU renderer draws
// band by band under the clip, give the pixels of SDL's one whole copy
// (offscreen driver, Mesa).
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"
#include "test_gpu_fixture.h"

namespace {

using gputest::GpuTest;
using gputest::mixBits;
using gputest::Place;

constexpr int kW = 320, kH = 240;

class ClearMargins : public GpuTest {
protected:
    ClearMargins() : GpuTest(kW, kH, 0) {}

    // The window laid with scrambled opaque pixels, so that any change a
    // blend or an add makes shows.
    void scramble() { GpuTest::scramble(17); }
};

// A soft round light in its square, its corners clear; off its centre so
// that the bands' columns differ on either side. ctx: the scale, or null.
void paintLight(cairo_t* cr, void* ctx) {
    if (ctx) cairo_scale(cr, *static_cast<double*>(ctx), *static_cast<double*>(ctx));
    cairo_pattern_t* g = cairo_pattern_create_radial(32, 36, 0, 32, 36, 30);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.8, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.4, 0.6, 0.8, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_arc(cr, 32, 36, 30, 0, 2 * 3.141592653589793);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A thin lit stroke with clear rows above and below and every pixel
// its own shade: sampling across a band's edge shows.
void paintStroke(cairo_t* cr, void*) {
    for (int x = 4; x < 60; ++x) {
        cairo_rectangle(cr, x, 20 + x % 5, 1, 3);
        cairo_set_source_rgba(cr, x / 64.0, 1 - x / 64.0, 0.5, (x % 7 + 1) / 8.0);
        cairo_fill(cr);
    }
}

// A soft ring with a clear middle, as a gate's outline: bands across the
// middle go as two copies, one each side of the hole. Off its centre, as
// the light.
void paintRing(cairo_t* cr, void*) {
    cairo_set_line_width(cr, 7);
    cairo_arc(cr, 62, 60, 50, 0, 2 * 3.141592653589793);
    cairo_set_source_rgba(cr, 0.5, 0.9, 1, 0.8);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, 62, 60, 56, 0, 2 * 3.141592653589793);
    cairo_set_source_rgba(cr, 1, 0.7, 0.3, 0.25);
    cairo_stroke(cr);
}

TEST_F(ClearMargins, BandedCopiesGiveTheWholeCopysPixels) {
    if (!onGpu()) GTEST_SKIP() << "needs a GL renderer";
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Texture* light = gfx::gpuTexture("light", 80, 72, paintLight, nullptr);
    double twice = 2;
    SDL_Texture* big = gfx::gpuTexture("light.big", 160, 144, paintLight, &twice);
    SDL_Texture* stroke = gfx::gpuTexture("stroke", 64, 48, paintStroke, nullptr);
    ASSERT_NE(light, nullptr);
    ASSERT_NE(big, nullptr);
    SDL_Texture* ring = gfx::gpuTexture("ring", 140, 130, paintRing, nullptr);
    ASSERT_NE(stroke, nullptr);
    ASSERT_NE(ring, nullptr);
    // Every GPU renderer bands them, or this would hold the whole copy against itself.
    for (SDL_Texture* t : {light, big, stroke, ring}) ASSERT_TRUE(gfx::detail::state().litRows.count(t));
    // The ring's middle rows are known to be clear inside, or the split goes untried.
    const gfx::detail::LitSpan middle = gfx::detail::state().litRows.at(ring)[60];
    ASSERT_LT(middle.first, 62 - 40);
    ASSERT_LE(middle.holeFirst, 62 - 40);
    ASSERT_GE(middle.holeEnd, 62 + 40);
    ASSERT_LT(middle.holeEnd, middle.end);
    // And the faint light's rim is left out too, or the faint rows go untried.
    for (SDL_Texture* t : {light, big}) ASSERT_TRUE(gfx::detail::state().faintRows.count(t));
    enum Kind { Tinted, Additive, Faded, TintedTurned, AddedTurned };
    const struct {
        const char* note;
        SDL_Texture* tex;
        Kind kind;
        SDL_Rect at;  // unturned
        double alpha;
        double angle = 0;
        bool flip = false;
    } copies[] = {
        {"light tinted, stretched wide", light, Tinted, {13, 21, 287, 151}, 0.22},
        {"light added, stretched tall", light, Additive, {40, -9, 130, 251}, 0.7},
        {"light faded, one to one", big, Faded, {100, 70, 160, 144}, 1},
        {"light tinted, one to one", big, Tinted, {-30, 50, 160, 144}, 0.4},
        {"light added, past every edge", light, Additive, {-70, -60, 460, 390}, 1},
        {"stroke faded, stretched", stroke, Faded, {7, 3, 301, 229}, 0.9},
        {"stroke added, squeezed", stroke, Additive, {31, 17, 157, 211}, 1},
        {"light tinted, turned", light, TintedTurned, {20, 30, 250, 160}, 0.5, 37},
        {"light tinted, turned back, mirrored", light, TintedTurned, {40, 10, 200, 190}, 0.8, -71, true},
        {"stroke added, turned", stroke, AddedTurned, {30, 20, 260, 180}, 1, 123},
        {"stroke added, mirrored", stroke, AddedTurned, {30, 20, 260, 180}, 1, 0, true},
        {"stroke added, unturned the turning way", stroke, AddedTurned, {3, 9, 290, 200}, 0.6, 0},
        {"stroke tinted, a quarter turn", stroke, TintedTurned, {50, 0, 200, 230}, 0.7, 90},
        // So faint that the rim's texels round to nothing: cut closer.
        {"light tinted faintly, one to one", big, Tinted, {60, 40, 160, 144}, 0.06},
        {"light tinted faintly, stretched", light, Tinted, {10, 20, 290, 190}, 0.1},
        {"light added faintly", light, Additive, {30, 10, 250, 210}, 0.04},
        {"light tinted faintly, turned", light, TintedTurned, {30, 30, 260, 170}, 0.08, 21},
        {"stroke tinted faintly, turned", stroke, TintedTurned, {40, 20, 250, 200}, 0.12, -35},
        {"ring added, one to one", ring, Additive, {90, 50, 140, 130}, 0.8},
        {"ring tinted, stretched", ring, Tinted, {5, 2, 310, 236}, 0.6},
        {"ring faded, squeezed", ring, Faded, {70, 40, 120, 150}, 0.9},
        {"ring added, past every edge", ring, Additive, {-90, -70, 500, 380}, 1},
        {"ring tinted faintly, stretched", ring, Tinted, {12, 8, 300, 220}, 0.05},
        {"ring added, turned", ring, AddedTurned, {20, 10, 280, 220}, 0.9, 23},
        {"ring tinted, turned back, mirrored", ring, TintedTurned, {30, 20, 260, 200}, 0.7, -38, true},
        {"ring added, turned, squeezed", ring, AddedTurned, {60, 30, 200, 170}, 1, 12},
        {"ring tinted, a quarter turn", ring, TintedTurned, {50, 0, 220, 240}, 0.6, 90},
        {"ring added faintly, turned", ring, AddedTurned, {10, 10, 300, 220}, 0.05, -17},
    };
    const Place places[] = {
        {"whole window", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"clip", {37, 29, 190, 141}, {0, 0, 0, 0}},
        {"clip a row high", {0, 90, 320, 1}, {0, 0, 0, 0}},
        {"viewport", {0, 0, 0, 0}, {21, 13, 250, 190}},
        {"clip in a viewport", {10, 40, 200, 60}, {21, 13, 250, 190}},
    };
    // Cut as finely as the rows allow, and as the game cuts them (fewer
    // bands, some copies whole).
    const long gameCost = gfx::detail::bandsFrom(0);
    for (const long cost : {0L, gameCost})
        for (const Place& p : places)
            for (const auto& c : copies) {
                gfx::detail::bandsFrom(cost);
                const SDL_Rect& d = c.at;
                const double cx = d.x + d.w / 2.0, cy = d.y + d.h / 2.0;
                scramble();
                within(p.viewport, p.clip, [&] {
                    switch (c.kind) {
                        case Tinted: gfx::gpuBlitTinted(c.tex, d.x, d.y, d.w, d.h, 0xe8f0f8, c.alpha); break;
                        case Additive: gfx::gpuBlitAdditive(c.tex, d.x, d.y, d.w, d.h, 0xffa050, c.alpha); break;
                        case Faded: gfx::gpuBlit(c.tex, d.x, d.y, d.w, d.h, c.alpha); break;
                        case TintedTurned:
                            gfx::gpuBlitTintedRotated(c.tex, cx, cy, d.w, d.h, c.angle, 0x70c0ff, c.alpha, c.flip);
                            break;
                        case AddedTurned:
                            gfx::gpuBlitAdditiveRotated(c.tex, cx, cy, d.w, d.h, c.angle, 0xffa050, c.alpha, c.flip);
                            break;
                    }
                });
                const std::vector<Uint32> got = frame();
                // SDL's whole copy, with the modulation and blend the layer gave it.
                Uint8 r, g, b, a;
                SDL_GetTextureColorMod(c.tex, &r, &g, &b);
                SDL_GetTextureAlphaMod(c.tex, &a);
                const bool added = c.kind == Additive || c.kind == AddedTurned;
                const bool turning = c.kind == TintedTurned || c.kind == AddedTurned;
                scramble();
                within(p.viewport, p.clip, [&] {
                    SDL_SetTextureBlendMode(c.tex, added ? SDL_BLENDMODE_ADD : gfx::gpuLayerBlend());
                    if (turning)
                        SDL_RenderCopyEx(renderer_, c.tex, nullptr, &d, c.angle, nullptr,
                                         c.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
                    else
                        SDL_RenderCopy(renderer_, c.tex, nullptr, &d);
                });
                SDL_SetTextureBlendMode(c.tex, gfx::gpuLayerBlend());
                const std::vector<Uint32> want = frame();
                int differing = 0;
                for (std::size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
                EXPECT_EQ(differing, 0) << c.note << ", " << p.note << ", band cost " << cost << " (mod " << int(r)
                                        << "," << int(g) << "," << int(b) << "," << int(a) << ")";
            }
    gfx::detail::bandsFrom(gameCost);
}

// A bend that moves every inner grid point, so that cells stretch unevenly.
void bend(double u, double v, const void*, double* dx, double* dy) {
    *dx = 0.06 * std::sin(6 * v + 1);
    *dy = 0.04 * std::cos(5 * u);
}

// Warped meshes leave out the cells whose texels are clear; SDL's whole
// mesh (as a recording hands it over) gives the same pixels.
TEST_F(ClearMargins, WarpedMeshesLeaveOutOnlyClearCells) {
    if (!onGpu()) GTEST_SKIP() << "needs a GL renderer";
    SDL_Texture* light = gfx::gpuTexture("light", 80, 72, paintLight, nullptr);
    SDL_Texture* stroke = gfx::gpuTexture("stroke", 64, 48, paintStroke, nullptr);
    ASSERT_NE(light, nullptr);
    ASSERT_NE(stroke, nullptr);
    using gfx::WarpBlend;
    const struct {
        const char* note;
        SDL_Texture* tex;
        WarpBlend blend;
        double cx, cy, w, h, angle, alpha;
        int grid;
        bool bent;
    } meshes[] = {
        {"light, fine grid, bent", light, WarpBlend::Normal, 150, 110, 230, 190, 0, 1, 16, true},
        {"light, coarse grid, turned", light, WarpBlend::Normal, 160, 120, 200, 170, 33, 0.8, 4, true},
        {"light added, finest grid", light, WarpBlend::Additive, 140, 100, 260, 200, -20, 0.7, 32, false},
        {"light as a shadow, squeezed", light, WarpBlend::Shadow, 170, 130, 90, 60, 0, 0.42, 8, true},
        {"stroke, one texel rows lit", stroke, WarpBlend::Normal, 160, 120, 300, 220, 12, 1, 16, true},
        {"stroke added, past the edge", stroke, WarpBlend::Additive, 40, 30, 280, 210, 0, 1, 8, false},
    };
    for (const auto& m : meshes) {
        auto draw = [&] {
            gfx::gpuBlitWarped(m.tex, m.cx, m.cy, m.w, m.h, m.angle, m.blend, 0x70c0ff, m.alpha,
                               m.bent ? bend : nullptr, nullptr, m.grid);
        };
        scramble();
        draw();
        const std::vector<Uint32> got = frame();
        scramble();
        gfx::gpuRecordStart(true);
        draw();
        gfx::gpuRecordStop();
        const std::vector<Uint32> want = frame();
        int differing = 0;
        for (std::size_t i = 0; i < got.size(); ++i) differing += got[i] != want[i];
        EXPECT_EQ(differing, 0) << m.note;
    }
    // Left out at all: the light's corners are clear, the stroke's only
    // lit rows are its middle ones; none of a picture without lit spans.
    const struct {
        const char* note;
        SDL_Texture* tex;
        int grid;
        bool fewer;
    } counts[] = {
        {"light", light, 8, true},
        {"stroke", stroke, 16, true},
        {"one cell", light, 1, false},
        {"no lit spans", nullptr, 8, false},
    };
    for (const auto& c : counts) {
        std::vector<SDL_Vertex> verts;
        std::vector<int> idx;
        gfx::buildWarpMesh(100, 100, 120, 100, 0, 1, SDL_Color{255, 255, 255, 255}, nullptr, nullptr, c.grid, verts,
                           idx);
        const std::size_t all = idx.size();
        gfx::detail::dropClearCells(c.tex, c.grid, idx);
        EXPECT_EQ(idx.size() < all, c.fewer) << c.note;
        EXPECT_EQ(idx.size() % 6, 0u) << c.note;
    }
}

TEST(LitSpans, EachRowsLitColumns) {
    constexpr int w = 6, stride = 8;
    const struct {
        const char* note;
        std::uint32_t row[stride];
        gfx::detail::LitSpan want;
    } cases[] = {
        {"clear", {0, 0, 0, 0, 0, 0, 7, 7}, {6, 6}},
        {"one pixel", {0, 0, 0x01000000u, 0, 0, 0, 7, 7}, {2, 3}},
        {"both edges", {0x80000000u, 0, 0, 0, 0, 1, 7, 7}, {0, 6, 1, 5}},
        {"a clear gap inside", {0, 5, 0, 0, 5, 0, 0, 0}, {1, 5, 2, 4}},
        {"the wider of two gaps", {5, 0, 5, 0, 0, 5, 7, 7}, {0, 6, 3, 5}},
    };
    std::vector<std::uint32_t> px;
    for (const auto& c : cases) px.insert(px.end(), c.row, c.row + stride);
    std::vector<gfx::detail::LitSpan> got = gfx::detail::litSpans(px.data(), stride, w, std::size(cases));
    gfx::detail::findHoles(got, px.data(), stride);
    ASSERT_EQ(got.size(), std::size(cases));
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, cases[i].want.first) << cases[i].note;
        EXPECT_EQ(got[i].end, cases[i].want.end) << cases[i].note;
        EXPECT_EQ(got[i].holeFirst, cases[i].want.holeFirst) << cases[i].note;
        EXPECT_EQ(got[i].holeEnd, cases[i].want.holeEnd) << cases[i].note;
    }
}

// A ring's rows: clear runs across the four-texel steps the search takes,
// the widest kept, faint texels clear at their level.
TEST(LitSpans, TheWidestClearRunInsideIsTheHole) {
    constexpr int w = 29;
    const struct {
        const char* note;
        int level;
        std::vector<int> lit;  // the lit texels, the rest clear
        int holeFirst, holeEnd;
    } cases[] = {
        {"a ring's middle", 0, {2, 3, 25, 26}, 4, 25},
        {"the second run wider", 0, {0, 5, 6, 13, 28}, 14, 28},
        {"the first run wider", 0, {0, 17, 18, 22, 28}, 1, 17},
        {"runs of one to three",
         0,
         {0, 2, 4, 5, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28},
         6,
         9},
        {"no gap", 0, {3, 4, 5, 6, 7}, 0, 0},
        {"one lit texel", 0, {9}, 0, 0},
        {"faint texels inside clear", 2, {1, 27}, 2, 27},
    };
    for (const auto& c : cases) {
        // Faint texels (all bytes 2) between the lit ones.
        std::vector<std::uint32_t> row(w, c.level > 0 ? 0x02020202u : 0u);
        for (int x : c.lit) row[std::size_t(x)] = 0x40302010u;
        std::vector<gfx::detail::LitSpan> got = gfx::detail::litSpans(row.data(), w, w, 1, c.level);
        gfx::detail::findHoles(got, row.data(), w, c.level);
        EXPECT_EQ(got[0].holeFirst, c.holeFirst) << c.note;
        EXPECT_EQ(got[0].holeEnd, c.holeEnd) << c.note;
    }
}

// At a faint level a texel is clear while every one of its bytes is at
// most the level.
TEST(LitSpans, FaintTexelsCountClear) {
    constexpr int w = 6;
    const struct {
        const char* note;
        int level;
        std::uint32_t row[w];
        gfx::detail::LitSpan want;
    } cases[] = {
        {"all bytes at the level", 2, {0x02020202u, 0, 0x01000001u, 0, 0, 0x02000000u}, {6, 6}},
        {"alpha above it", 2, {0, 0x03000000u, 0, 0, 0x01010101u, 0}, {1, 2}},
        {"one colour byte above it", 2, {0x00000300u, 0, 0, 0, 0, 0x00030000u}, {0, 6}},
        {"blue alone above it", 4, {0, 0x04040404u, 0x00000005u, 0, 0x04000004u, 0}, {2, 3}},
        {"level zero is the clear one", 0, {0, 0x00000001u, 0, 0, 0, 0}, {1, 2}},
    };
    for (const auto& c : cases) {
        const std::vector<gfx::detail::LitSpan> got = gfx::detail::litSpans(c.row, w, w, 1, c.level);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].first, c.want.first) << c.note;
        EXPECT_EQ(got[0].end, c.want.end) << c.note;
    }
}

}  // namespace
