/*
 * Checks what the GPU drawing layer puts on screen and how it counts its draws. The renderer tests
 * fetch a small texture through the layer's cache, clear the window straight through SDL, call a
 * gfx function and then read back single pixels, the texture's modulation or the draw-call count.
 * That count starts at zero because the fixture begins a frame before the test body, and clearing
 * does not add to it. The WarpMesh and ShadeBand tests need no window: they call the mesh builders
 * directly and compare the vertices and indices written to the caller's vectors.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "test_gpu_fixture.h"

namespace {

using gputest::GpuTest;

// Modulation as SDL keeps it on a texture: 0 to 255 per channel, 255 leaving the texel unchanged.
struct Mods {
    Uint8 r, g, b, a;
};

// Starts from zeroes, so a query that fails still yields defined values to compare.
Mods modsOf(SDL_Texture* t) {
    Mods m{};
    SDL_GetTextureColorMod(t, &m.r, &m.g, &m.b);
    SDL_GetTextureAlphaMod(t, &m.a);
    return m;
}

// Compares red, green and blue one by one and ignores the top byte. The casts to int matter: an
// unsigned difference would wrap when got is below want. With the default tolerance 0x7F3200
// matches 0x803200, but 0x7E3200 does not.
bool near(unsigned got, unsigned want, int tolerance = 1) {
    for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>(got >> shift & 0xFF) - static_cast<int>(want >> shift & 0xFF)) >
            tolerance)
            return false;
    return true;
}

// Texture modulation each blit leaves behind is exactly what it drew with.
TEST_F(GpuTest, BlitsModulateByAlphaAndTint) {
    using Call = std::function<void(SDL_Texture*)>;
    // Alpha is clamped to 0..1 and scaled to 0..255 with rounding: 0.5 gives 127.5, so 128, and
    // 0.6 gives 153. The texels are premultiplied, so a normal blit scales colour along with
    // alpha: 0xFF00FF at 0.25 becomes 64, 0, 64, 64. Additive blits put the strength into the
    // colour alone and leave alpha at 255.
    const struct {
        const char* note;
        Call call;
        Mods want;
    } cases[] = {
        {"negative alpha", [](SDL_Texture* t) { gfx::gpuBlit(t, 0, 0, 4, 4, -0.5); }, {0, 0, 0, 0}},
        {"alpha above 1", [](SDL_Texture* t) { gfx::gpuBlit(t, 0, 0, 4, 4, 1.7); },
         {255, 255, 255, 255}},
        {"half", [](SDL_Texture* t) { gfx::gpuBlit(t, 0, 0, 4, 4, 0.5); }, {128, 128, 128, 128}},
        {"tinted white half",
         [](SDL_Texture* t) { gfx::gpuBlitTinted(t, 0, 0, 4, 4, 0xFFFFFF, 0.5); },
         {128, 128, 128, 128}},
        {"tinted colour", [](SDL_Texture* t) { gfx::gpuBlitTinted(t, 0, 0, 4, 4, 0x804020, 1); },
         {128, 64, 32, 255}},
        {"shadow", [](SDL_Texture* t) { gfx::gpuBlitTinted(t, 0, 0, 4, 4, 0x000000, 0.6); },
         {0, 0, 0, 153}},
        {"additive keeps full alpha",
         [](SDL_Texture* t) { gfx::gpuBlitAdditive(t, 0, 0, 4, 4, 0xFF0000, 0.5); },
         {128, 0, 0, 255}},
        {"additive rotated",
         [](SDL_Texture* t) { gfx::gpuBlitAdditiveRotated(t, 8, 8, 4, 4, 30, 0x00FF80, 2, true); },
         {0, 255, 128, 255}},
        {"tinted rotated",
         [](SDL_Texture* t) { gfx::gpuBlitTintedRotated(t, 8, 8, 4, 4, 30, 0xFF00FF, 0.25, false); },
         {64, 0, 64, 64}},
        {"mirrored", [](SDL_Texture* t) { gfx::gpuBlitMirrored(t, 8, 8, 4, 4, 0, true, 0.2); },
         {51, 51, 51, 51}},
        {"pivot", [](SDL_Texture* t) { gfx::gpuBlitPivot(t, 0, 0, 4, 4, 2, 2, 45, false, 1); },
         {255, 255, 255, 255}},
        {"multiply", [](SDL_Texture* t) { gfx::gpuBlitMultiply(t, 0, 0, 4, 4); },
         {255, 255, 255, 255}},
    };
    SDL_Texture* t = gputest::solid("white", 0xFFFFFF);
    ASSERT_NE(t, nullptr);
    for (const auto& c : cases) {
        // No row expects 7, so a blit that forgets to set a channel fails here instead of passing
        // on what the row before left.
        SDL_SetTextureColorMod(t, 7, 7, 7);
        SDL_SetTextureAlphaMod(t, 7);
        // Resets the draw-call count, so the 1 expected below belongs to this row alone.
        gfx::gpuBeginFrame();
        c.call(t);
        const Mods m = modsOf(t);
        EXPECT_EQ(m.r, c.want.r) << c.note;
        EXPECT_EQ(m.g, c.want.g) << c.note;
        EXPECT_EQ(m.b, c.want.b) << c.note;
        EXPECT_EQ(m.a, c.want.a) << c.note;
        EXPECT_EQ(gfx::gpuDrawCalls(), 1) << c.note;
        // Additive and multiply blits need another blend mode for their copy. The texture is
        // shared through the cache, so they must put the layer's own mode back for the next user.
        SDL_BlendMode mode;
        SDL_GetTextureBlendMode(t, &mode);
        EXPECT_EQ(mode, gfx::gpuLayerBlend()) << c.note << ": blend set back";
    }
}

// Logical edges are multiplied by the scale and then rounded: 10.25 * 2 = 20.5 goes up to 21, and
// 5.5 * 2 = 11 pixels cover columns 21 to 31. The probes sit on both sides of each edge, so a
// shift of one pixel is caught.
TEST_F(GpuTest, PositionsRoundToDevicePixels) {
    gfx::gpuSetScale(2);
    SDL_Texture* t = gputest::solid("white", 0xFFFFFF);
    clear(0, 0, 0);
    gfx::gpuBlit(t, 10.25, 0, 5.5, 5.5, 1);  // device (21, 0, 11, 11)
    EXPECT_EQ(pixel(20, 0), 0u);
    EXPECT_EQ(pixel(21, 0), 0xFFFFFFu);
    EXPECT_EQ(pixel(31, 10), 0xFFFFFFu);
    EXPECT_EQ(pixel(32, 0), 0u);
    EXPECT_EQ(pixel(21, 11), 0u);

    clear(0, 0, 0);
    // Rotated blits take the centre, not the corner: (10, 20) becomes (20, 40) on the device, and
    // half of the 10 pixel side puts the corner at (15, 35).
    gfx::gpuBlitRotated(t, 10, 20, 5, 5, 0, 1);  // device (15, 35, 10, 10)
    EXPECT_EQ(pixel(14, 35), 0u);
    EXPECT_EQ(pixel(15, 35), 0xFFFFFFu);
    EXPECT_EQ(pixel(24, 44), 0xFFFFFFu);
    EXPECT_EQ(pixel(25, 44), 0u);
    EXPECT_EQ(pixel(24, 45), 0u);
}

// The alpha clamps to 0, which leaves the background 10, 20, 30 (0x0A141E) as it was. The copy is
// still issued, so the count goes up, unlike the calls in NothingToDrawCountsNothing.
TEST_F(GpuTest, NegativeAlphaDrawsNothingButCounts) {
    SDL_Texture* t = gputest::solid("white", 0xFFFFFF);
    clear(10, 20, 30);
    gfx::gpuBlit(t, 0, 0, 64, 64, -0.5);
    EXPECT_EQ(gfx::gpuDrawCalls(), 1);
    EXPECT_EQ(pixel(5, 5), 0x0A141Eu);
}

TEST_F(GpuTest, AdditiveAddsAndLeavesTheTextureNormal) {
    SDL_Texture* t = gputest::solid("white", 0xFFFFFF);
    clear(0, 50, 0);
    // Half red adds 128 to the red channel and leaves green at 50 (0x32). Rounding may differ by
    // one between renderers, hence near.
    gfx::gpuBlitAdditive(t, 0, 0, 32, 32, 0xFF0000, 0.5);
    EXPECT_TRUE(near(pixel(5, 5), 0x803200)) << std::hex << pixel(5, 5);
    // Adds to the result of the first blit: 128 + 255 saturates at 255 instead of wrapping, and
    // green stays 0x32.
    gfx::gpuBlitAdditive(t, 0, 0, 32, 32, 0xFF0000, 1);
    EXPECT_EQ(pixel(5, 5), 0xFF3200u) << "additive only brightens, up to white";
    clear(0, 50, 0);
    gfx::gpuBlit(t, 0, 0, 32, 32, 1);
    EXPECT_EQ(pixel(5, 5), 0xFFFFFFu) << "a later plain blit covers";
}

// Each channel becomes frame * texel / 255: 200 * 128 / 255 is about 100 (0x64), 100 * 255 / 255
// stays 100, and 50 * 0 is 0. The pixel at (40, 40) lies outside the 32 x 32 blit and keeps the
// cleared colour.
TEST_F(GpuTest, MultiplyDarkensTheFrame) {
    SDL_Texture* t = gputest::solid("light", 0x80FF00);
    clear(200, 100, 50);
    gfx::gpuBlitMultiply(t, 0, 0, 32, 32);
    EXPECT_TRUE(near(pixel(5, 5), 0x646400)) << std::hex << pixel(5, 5);
    EXPECT_EQ(pixel(40, 40), 0xC86432u);
}

// Red left half, blue right half, 20 x 10 logical pixels.
void paintHalves(cairo_t* cr, void*) {
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, 10, 10);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 10, 0, 10, 10);
    cairo_fill(cr);
}

TEST_F(GpuTest, RotationMirrorAndPivot) {
    // The two colours make orientation visible: a turn or a mirror moves red and blue to other
    // probes. A flip from top to bottom would not show, since both halves are uniform in height.
    SDL_Texture* t = gfx::gpuTexture("halves", 20, 10, paintHalves, nullptr);
    ASSERT_NE(t, nullptr);
    using Call = std::function<void()>;
    // Two probes per row, each with the colour expected there. Centred on (32, 32) the unturned
    // picture spans x 22 to 42 and y 27 to 37, so x 25 falls in the left half and x 39 in the
    // right. For the pivot row the corner (22, 27) stays put and the picture swings to x 12 to 22,
    // y 27 to 47, with red on top. The magenta tint passes both red and blue, so that row shows
    // the mirror alone.
    const struct {
        const char* note;
        Call call;
        int x1, y1;
        unsigned c1;
        int x2, y2;
        unsigned c2;
    } cases[] = {
        {"plain", [t] { gfx::gpuBlitRotated(t, 32, 32, 20, 10, 0, 1); },
         25, 32, 0xFF0000, 39, 32, 0x0000FF},
        {"mirrored", [t] { gfx::gpuBlitMirrored(t, 32, 32, 20, 10, 0, true, 1); },
         25, 32, 0x0000FF, 39, 32, 0xFF0000},
        {"quarter turn clockwise", [t] { gfx::gpuBlitRotated(t, 32, 32, 20, 10, 90, 1); },
         32, 25, 0xFF0000, 32, 39, 0x0000FF},
        {"half turn", [t] { gfx::gpuBlitMirrored(t, 32, 32, 20, 10, 180, false, 1); },
         25, 32, 0x0000FF, 39, 32, 0xFF0000},
        {"about the top-left corner",
         [t] { gfx::gpuBlitPivot(t, 22, 27, 20, 10, 0, 0, 90, false, 1); },
         17, 32, 0xFF0000, 17, 42, 0x0000FF},
        {"tinted mirrored",
         [t] { gfx::gpuBlitTintedRotated(t, 32, 32, 20, 10, 0, 0xFF00FF, 1, true); },
         25, 32, 0x0000FF, 39, 32, 0xFF0000},
    };
    for (const auto& c : cases) {
        clear(0, 0, 0);
        c.call();
        EXPECT_EQ(pixel(c.x1, c.y1), c.c1) << c.note;
        EXPECT_EQ(pixel(c.x2, c.y2), c.c2) << c.note;
    }
}

// Rectangles take colour and alpha separately, and alpha must be applied once: red at 0.5 over
// black gives 0x80, while applying it twice would give about 0x40.
TEST_F(GpuTest, RectanglesUseStraightColour) {
    clear(0, 0, 0);
    gfx::gpuFillRect(0, 0, 16, 16, 0xFF0000, 0.5);
    EXPECT_TRUE(near(pixel(5, 5), 0x800000)) << std::hex << pixel(5, 5);
    EXPECT_EQ(pixel(16, 16), 0u);
    // The outline lies inside its rectangle, on columns and rows 20 and 29, and counts as one draw
    // call however many sides it has.
    gfx::gpuStrokeRect(20, 20, 10, 10, 0x00FF00, 1);
    EXPECT_EQ(pixel(20, 25), 0x00FF00u);
    EXPECT_EQ(pixel(29, 29), 0x00FF00u);
    EXPECT_EQ(pixel(25, 25), 0u);
    EXPECT_EQ(gfx::gpuDrawCalls(), 2);
    // Empty or negative sizes are dropped before drawing, so the count stays at 2.
    gfx::gpuFillRect(0, 0, 0, 16, 0xFFFFFF, 1);
    gfx::gpuFillRect(0, 0, 16, -1, 0xFFFFFF, 1);
    gfx::gpuStrokeRect(0, 0, 0, 0, 0xFFFFFF, 1);
    EXPECT_EQ(gfx::gpuDrawCalls(), 2);
    EXPECT_EQ(pixel(40, 40), 0u);
}

// The clip is given in logical units like the drawing itself. At scale 2 the fill covers the whole
// 64 x 64 window, so the clip alone decides what stays black.
TEST_F(GpuTest, ClipLimitsDrawingUntilCleared) {
    gfx::gpuSetScale(2);
    clear(0, 0, 0);
    gfx::gpuSetClip(0, 0, 16, 16);  // device (0, 0, 32, 32)
    gfx::gpuFillRect(0, 0, 32, 32, 0xFFFFFF, 1);
    EXPECT_EQ(pixel(31, 31), 0xFFFFFFu);
    EXPECT_EQ(pixel(32, 32), 0u);
    gfx::gpuClearClip();
    gfx::gpuFillRect(0, 0, 32, 32, 0xFFFFFF, 1);
    EXPECT_EQ(pixel(40, 40), 0xFFFFFFu);
    EXPECT_EQ(gfx::gpuDrawCalls(), 2);
}

TEST_F(GpuTest, NothingToDrawCountsNothing) {
    using Call = std::function<void()>;
    // Each blit must return on a null texture before it counts. The shade bands fail for other
    // reasons: a single point spans no width, and three points with two lower values do not match
    // up.
    const Call calls[] = {
        [] { gfx::gpuBlit(nullptr, 0, 0, 4, 4, 1); },
        [] { gfx::gpuBlitTinted(nullptr, 0, 0, 4, 4, 0, 1); },
        [] { gfx::gpuBlitAdditive(nullptr, 0, 0, 4, 4, 0, 1); },
        [] { gfx::gpuBlitRotated(nullptr, 0, 0, 4, 4, 0, 1); },
        [] { gfx::gpuBlitAdditiveRotated(nullptr, 0, 0, 4, 4, 0, 0, 1, false); },
        [] { gfx::gpuBlitTintedRotated(nullptr, 0, 0, 4, 4, 0, 0, 1, false); },
        [] { gfx::gpuBlitMirrored(nullptr, 0, 0, 4, 4, 0, false, 1); },
        [] { gfx::gpuBlitPivot(nullptr, 0, 0, 4, 4, 0, 0, 0, false, 1); },
        [] { gfx::gpuBlitMultiply(nullptr, 0, 0, 4, 4); },
        [] {
            gfx::gpuBlitWarped(nullptr, 0, 0, 4, 4, 0, gfx::WarpBlend::Normal, 0, 1, nullptr,
                               nullptr, 4);
        },
        [] { gfx::gpuShadeBand({0}, {0}, {0}, 0, 0, 1); },
        [] { gfx::gpuShadeBand({0, 1, 2}, {0, 1, 2}, {0, 1}, 0, 0, 1); },
    };
    for (const Call& c : calls) c();
    EXPECT_EQ(gfx::gpuDrawCalls(), 0);

    SDL_Texture* t = gputest::solid("white", 0xFFFFFF);
    // With no renderer bound the drawing calls must return early, even for a texture pointer
    // fetched before. The fixture's TearDown shuts the layer down again, so a second shutdown has
    // to be harmless.
    gfx::gpuShutdown();
    gfx::gpuBlit(t, 0, 0, 4, 4, 1);
    gfx::gpuFillRect(0, 0, 4, 4, 0, 1);
    gfx::gpuShadeBand({0, 1}, {0, 1}, {0, 1}, 0, 0, 1);
    gfx::gpuSetClip(0, 0, 4, 4);
    EXPECT_EQ(gfx::gpuDrawCalls(), 0);
}

TEST(WarpMesh, GridSizesAreClamped) {
    // The grid is clamped to 1..32 cells a side. A grid of n has (n + 1) squared vertices and 6
    // indices per cell: for 32 that is 33 * 33 = 1089 and 32 * 32 * 6 = 6144.
    const struct { int grid; std::size_t verts, idx; } cases[] = {
        {0, 4, 6}, {-5, 4, 6}, {1, 4, 6}, {2, 9, 24}, {32, 1089, 6144}, {40, 1089, 6144}};
    // Reused across rows, so the builder must replace their contents; appending would break the
    // sizes from the second row on.
    std::vector<SDL_Vertex> v;
    std::vector<int> i;
    for (const auto& c : cases) {
        gfx::buildWarpMesh(0, 0, 10, 10, 0, 1, SDL_Color{255, 255, 255, 255}, nullptr, nullptr,
                           c.grid, v, i);
        EXPECT_EQ(v.size(), c.verts) << c.grid;
        EXPECT_EQ(i.size(), c.idx) << c.grid;
    }
}

TEST(WarpMesh, PlainMeshIsTheRotatedRectangle) {
    std::vector<SDL_Vertex> v;
    std::vector<int> i;
    const SDL_Color c{10, 20, 30, 40};
    // 20 x 10 centred on (50, 50), a quarter turn clockwise, at scale 2.
    gfx::buildWarpMesh(50, 50, 20, 10, 90, 2, c, nullptr, nullptr, 2, v, i);
    ASSERT_EQ(v.size(), 9u);
    // Vertices run row by row, three to a row here. Vertex 0 starts 10 left of and 5 above the
    // centre; the clockwise turn takes (-10, -5) to (5, -10), so it lands on (55, 40), or (110,
    // 80) at scale 2. Positions are compared loosely because they pass through sine and cosine; 0,
    // 0.5 and 1 are exact.
    const struct { int k; float x, y, u, tv; } want[] = {
        {0, 110, 80, 0, 0}, {2, 110, 120, 1, 0}, {4, 100, 100, 0.5f, 0.5f},
        {6, 90, 80, 0, 1}, {8, 90, 120, 1, 1}};
    for (const auto& w : want) {
        EXPECT_NEAR(v[w.k].position.x, w.x, 1e-3) << w.k;
        EXPECT_NEAR(v[w.k].position.y, w.y, 1e-3) << w.k;
        EXPECT_EQ(v[w.k].tex_coord.x, w.u) << w.k;
        EXPECT_EQ(v[w.k].tex_coord.y, w.tv) << w.k;
        EXPECT_EQ(v[w.k].color.a, 40) << w.k;
    }
    // First cell, then the first cell of the second row.
    EXPECT_EQ(std::vector<int>(i.begin(), i.begin() + 6), (std::vector<int>{0, 1, 4, 0, 4, 3}));
    // Two cells of six indices fill the first row, so the second row starts at index 12.
    EXPECT_EQ(std::vector<int>(i.begin() + 12, i.begin() + 18),
              (std::vector<int>{3, 4, 7, 3, 7, 6}));
}

// Pushes the right edge out by a tenth of the width and checks that the warp
// starts from zero each time.
void stretchRight(double u, double, const void* ctx, double* dx, double* dy) {
    // ctx points to the test's own non-const bool, which makes it legal to cast const away and
    // write the result back.
    if (*dx != 0 || *dy != 0) *static_cast<bool*>(const_cast<void*>(ctx)) = false;
    if (u == 1) *dx += 0.1;
}

// Offsets are fractions of the picture's size: 0.1 of 20 moves the right edge from 10 to 12. With
// a grid of 1 the vertices 1 and 3 are the right corners, and their texture coordinate stays 1, so
// the picture stretches instead of being cut.
TEST(WarpMesh, WarpDisplacesPositionsButNotTextureCoordinates) {
    std::vector<SDL_Vertex> v;
    std::vector<int> i;
    bool clean = true;
    gfx::buildWarpMesh(0, 0, 20, 10, 0, 1, SDL_Color{}, stretchRight, &clean, 1, v, i);
    EXPECT_TRUE(clean);
    EXPECT_FLOAT_EQ(v[0].position.x, -10);
    EXPECT_FLOAT_EQ(v[1].position.x, 12);
    EXPECT_FLOAT_EQ(v[3].position.x, 12);
    EXPECT_EQ(v[1].tex_coord.x, 1);
}

TEST(ShadeBand, VerticesClampToTheCurveAndTheFloor) {
    std::vector<SDL_Vertex> v;
    std::vector<int> i;
    // Fewer than two points or lists of unequal length are refused, and the output stays empty.
    EXPECT_FALSE(gfx::buildShadeBand({1}, {1}, {1}, 5, 0, 1, 1, v, i));
    EXPECT_FALSE(gfx::buildShadeBand({1, 2, 3}, {1, 2, 3}, {1, 2}, 5, 0, 1, 1, v, i));
    EXPECT_TRUE(v.empty());
    ASSERT_TRUE(gfx::buildShadeBand({0, 10}, {5, 5}, {2, 8}, 7, 0x102030, 0.5, 2, v, i));
    ASSERT_EQ(v.size(), 6u);
    // Each point gives three vertices from top to bottom: curve, lower edge of the fade, floor. At
    // scale 2 the first point has 5, 2 raised to 5, and 7, so 10, 10, 14; the second has 5, 8, and
    // the floor 7 pushed down to 8, so 10, 16, 16. This keeps the strip from folding over itself.
    const float ys[] = {10, 10, 14, 10, 16, 16};  // zs above ys clamps to ys; zs below floor wins
    for (int k = 0; k < 6; ++k) {
        EXPECT_FLOAT_EQ(v[k].position.x, k < 3 ? 0 : 20) << k;
        EXPECT_FLOAT_EQ(v[k].position.y, ys[k]) << k;
        // Transparent on the curve and at the full 0.5 (128) from the second vertex down, so the
        // fade happens in the upper strip alone.
        EXPECT_EQ(v[k].color.a, k % 3 == 0 ? 0 : 128) << k;
        EXPECT_EQ(v[k].color.g, 0x20) << k;
    }
    // Two quads of two triangles: 0, 3, 4, 1 is the fading strip and 1, 4, 5, 2 the even one below
    // it.
    EXPECT_EQ(i, (std::vector<int>{0, 3, 4, 0, 4, 1, 1, 4, 5, 1, 5, 2}));
}

TEST_F(GpuTest, MeshesDrawAndCountOnce) {
    SDL_Texture* t = gputest::solid("white", 0xFFFFFF);
    clear(0, 0, 0);
    // Turned by 45 degrees, the square reaches about 14 pixels from its centre along the axes.
    // That covers (32, 20) but not (22, 22), which an unturned square would cover.
    gfx::gpuBlitWarped(t, 32, 32, 20, 20, 45, gfx::WarpBlend::Normal, 0, 1, nullptr, nullptr, 8);
    EXPECT_EQ(pixel(32, 32), 0xFFFFFFu);
    EXPECT_EQ(pixel(32, 20), 0xFFFFFFu) << "the diamond reaches up 14 pixels";
    EXPECT_EQ(pixel(22, 22), 0u);
    // The additive mesh's pixels are checked on the GL renderer: the software
    // triangle filler does not add.
    gfx::gpuBlitWarped(t, 32, 32, 20, 20, 0, gfx::WarpBlend::Additive, 0xFF0000, 0.5, nullptr,
                       nullptr, 40);
    clear(0, 0, 0);
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(t, &mode);
    EXPECT_EQ(mode, gfx::gpuLayerBlend());
    gfx::gpuShadeBand({0, 64}, {10, 10}, {20, 20}, 40, 0x0000FF, 1);
    EXPECT_EQ(pixel(32, 30), 0x0000FFu);
    // The fade runs from y 10 to 20. At the pixel's centre, 15.5, it stands at 0.55, about 140
    // against the expected 128, hence the wide tolerance.
    EXPECT_TRUE(near(pixel(32, 15), 0x000080, 16)) << "half way from the curve";
    EXPECT_EQ(pixel(32, 50), 0u);
    EXPECT_EQ(gfx::gpuDrawCalls(), 3);

    // Drawn through the wrapper directly, without texture or index list: three vertices make one
    // triangle, and 0 means success.
    SDL_Vertex tri[3] = {};
    tri[1].position.x = 4;
    tri[2].position.y = 4;
    EXPECT_EQ(gfx::renderGeometry(renderer_, nullptr, tri, 3, nullptr, 0), 0);
    EXPECT_EQ(gfx::gpuDrawCalls(), 3) << "the tunnel's own geometry is not counted";
    EXPECT_TRUE(gfx::hasGeometry());
}

}  // namespace
