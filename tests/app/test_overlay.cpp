// The overlay on SDL's software renderer under the dummy video driver.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "app/overlay.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_simd.h"
#include "support/tmpdir.h"

namespace {

class Overlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("t", 0, 0, winW, winH, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        app::destroyOverlay(overlay);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    std::uint32_t pixel(int x, int y) {
        std::uint32_t p = 0;
        SDL_Rect r{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4), 0);
        return p;
    }
    int winW = 64, winH = 48;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    app::Overlay overlay;
};

int channel(std::uint32_t p, int shift) { return int((p >> shift) & 0xFF); }

}  // namespace

TEST_F(Overlay, TranslucentPaintBlendsAsPremultipliedOver) {
    ASSERT_TRUE(app::ensureOverlay(overlay, renderer, 64, 48));
    SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
    SDL_RenderClear(renderer);
    // Logical units at a pixel ratio of 2: the rectangle covers x 0..31.
    cairo_t* cr = app::beginOverlay(overlay, 2.0);
    cairo_rectangle(cr, 0, 0, 16, 24);
    cairo_set_source_rgba(cr, 1, 0, 0, 0.5);
    cairo_fill(cr);
    app::compositeOverlay(overlay, renderer, cr);

    const std::uint32_t mixed = pixel(10, 10);
    EXPECT_NEAR(channel(mixed, 16), 128, 2);  // half the red, not a quarter
    EXPECT_NEAR(channel(mixed, 0), 128, 2);   // half the blue shows through
    EXPECT_EQ(channel(mixed, 8), 0);
    EXPECT_EQ(pixel(40, 10) & 0xFFFFFF, 0x0000FFu);  // clear overlay leaves the frame
}

TEST_F(Overlay, EachFrameStartsClearAndTheSurfaceIsReused) {
    ASSERT_TRUE(app::ensureOverlay(overlay, renderer, 64, 48));
    cairo_surface_t* first = overlay.surface;
    cairo_t* cr = app::beginOverlay(overlay, 1.0);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    app::compositeOverlay(overlay, renderer, cr);

    ASSERT_TRUE(app::ensureOverlay(overlay, renderer, 64, 48));
    EXPECT_EQ(overlay.surface, first);
    SDL_SetRenderDrawColor(renderer, 0, 255, 0, 255);
    SDL_RenderClear(renderer);
    app::compositeOverlay(overlay, renderer, app::beginOverlay(overlay, 1.0));
    EXPECT_EQ(pixel(5, 5) & 0xFFFFFF, 0x00FF00u);

    ASSERT_TRUE(app::ensureOverlay(overlay, renderer, 32, 20));
    EXPECT_EQ(cairo_image_surface_get_width(overlay.surface), 32);
    EXPECT_EQ(cairo_image_surface_get_height(overlay.surface), 20);
}

TEST_F(Overlay, ScreenshotReportsWhetherThePngWasWritten) {
    testsupport::TempDir dir;
    SDL_SetRenderDrawColor(renderer, 200, 100, 50, 255);
    SDL_RenderClear(renderer);
    const std::string good = dir / "shot.png";
    EXPECT_TRUE(app::writeScreenshot(renderer, 64, 48, good));
    cairo_surface_t* png = cairo_image_surface_create_from_png(good.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 64);
    EXPECT_EQ(cairo_image_surface_get_height(png), 48);
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(png));
    EXPECT_EQ(data[0] & 0xFFFFFF, 0xC86432u);
    cairo_surface_destroy(png);

    EXPECT_FALSE(app::writeScreenshot(renderer, 64, 48, dir / "missing/dir/shot.png"));
}

namespace {

// The division per pixel, written out plainly: what the fast pass must
// reproduce byte for byte.
std::uint32_t straightOne(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 0) return p;
    const std::uint32_t k = (255u * 65536u + a / 2) / a;
    auto ch = [&](int shift) {
        const std::uint32_t c = (((p >> shift) & 0xFF) * k + 32768) >> 16;
        return (c > 255 ? 255 : c) << shift;
    };
    return (a << 24) | ch(16) | ch(8) | ch(0);
}

}  // namespace

// Rows of clear, opaque and translucent runs of every length around the
// pass's blocks, repeats and lone pixels, every alpha with its largest
// channel, and colour over a clear alpha: each pixel as divided alone, in
// place and into another row.
TEST(OverlayStraighten, EveryPixelAsDividedAlone) {
    std::vector<std::uint32_t> row;
    std::uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (std::uint32_t a = 0; a < 256; ++a) row.push_back(a << 24 | a << 16 | (a / 2) << 8 | 1);
    for (int run = 1; run < 40; ++run) {
        const std::uint32_t r = next();
        const int kind = static_cast<int>(r >> 29);
        for (int i = 0; i < run; ++i) {
            const std::uint32_t q = kind < 2 ? r : next();
            const std::uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : (q >> 24);
            const std::uint32_t c = a ? (q & 0xFF) % (a + 1) : 0;
            row.push_back(a << 24 | c << 16 | (c / 3) << 8 | (a - c));
        }
    }
    // One translucent pixel of each alpha alone among clear or opaque ones.
    for (std::uint32_t a = 1; a < 255; ++a)
        for (int i = 0; i < 16; ++i)
            row.push_back(i == static_cast<int>(a % 16) ? (a << 24 | a << 8)
                          : a % 2 ? 0u : 0xFF102030u);
    row.push_back(0x00123456);  // colour under a clear alpha stays as it is
    for (const int n : {0, 1, 15, 16, 17, 31, 33, static_cast<int>(row.size())}) {
        SCOPED_TRACE(n);
        std::vector<std::uint32_t> into(static_cast<std::size_t>(n), 0xDEADBEEF);
        std::vector<std::uint32_t> inPlace(row.begin(), row.begin() + n);
        app::straightenPixels(row.data(), into.data(), n);
        app::straightenPixels(inPlace.data(), inPlace.data(), n);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(straightOne(row[static_cast<std::size_t>(i)]), into[static_cast<std::size_t>(i)]) << i;
            ASSERT_EQ(into[static_cast<std::size_t>(i)], inPlace[static_cast<std::size_t>(i)]) << i;
        }
    }
}

// A row swapped red for blue over what it held: every word ends swapped,
// and the answer says whether any was not already, whichever block of the
// pass (or the short last one laid over the block before it) it is in.
TEST(OverlaySwap, OnlyChangedWordsAndEveryOneOfThem) {
    const struct Case {
        int n;
        int changed;  // the word that differs from what dst held (-1: none)
    } cases[] = {
        {.n = 1, .changed = -1},  {.n = 1, .changed = 0},   {.n = 15, .changed = 14}, {.n = 16, .changed = -1},
        {.n = 16, .changed = 15}, {.n = 17, .changed = 16}, {.n = 17, .changed = 0},  {.n = 40, .changed = -1},
        {.n = 40, .changed = 20}, {.n = 40, .changed = 33}, {.n = 40, .changed = 39}, {.n = 96, .changed = 47},
        {.n = 24, .changed = 9},  {.n = 32, .changed = 24},
    };
    auto swapped = [](std::uint32_t p) { return (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16; };
    // The wide path and the plain one.
    for (const bool plain : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "n " << c.n << ", changed " << c.changed << (plain ? ", plain" : ""));
            gfx::detail::forcePlainLoops(plain);
            std::vector<std::uint32_t> src(std::size_t(c.n)), held(std::size_t(c.n));
            for (int i = 0; i < c.n; ++i) {
                src[std::size_t(i)] = 0x80000000u | std::uint32_t(i) * 0x010203u;
                held[std::size_t(i)] = swapped(src[std::size_t(i)]);
            }
            if (c.changed >= 0) src[std::size_t(c.changed)] ^= 0x00FF0000u;
            const bool changed = app::swapRedBlueChanged(src.data(), held.data(), c.n);
            gfx::detail::forcePlainLoops(false);
            EXPECT_EQ(changed, c.changed >= 0);
            for (int i = 0; i < c.n; ++i) ASSERT_EQ(held[std::size_t(i)], swapped(src[std::size_t(i)])) << i;
        }
    }
}

// Only the painted tiles (64 x 16) are uploaded and copied: every non-zero
// word must lie in a box, and runs that line up down the rows merge.
TEST(OverlayBoxes, CoverWhatWasPaintedTileByTile) {
    struct Case {
        const char* note;
        std::vector<std::pair<int, int>> dots;  // (x, y) of non-zero words
        std::vector<std::array<int, 4>> boxes;  // x, y, w, h
    };
    const Case cases[] = {
        {.note = "all clear", .dots = {}, .boxes = {}},
        {.note = "one word", .dots = {{70, 20}}, .boxes = {{64, 16, 64, 16}}},
        {.note = "two tiles apart", .dots = {{1, 1}, {198, 2}}, .boxes = {{0, 0, 64, 16}, {192, 0, 8, 16}}},
        {.note = "neighbours join", .dots = {{63, 0}, {64, 15}}, .boxes = {{0, 0, 128, 16}}},
        {.note = "a column merges", .dots = {{5, 0}, {5, 17}, {5, 40}}, .boxes = {{0, 0, 64, 48}}},
        {.note = "a gap splits", .dots = {{5, 0}, {5, 40}}, .boxes = {{0, 0, 64, 16}, {0, 32, 64, 16}}},
        {.note = "last rows", .dots = {{199, 49}}, .boxes = {{192, 48, 8, 2}}},
    };
    constexpr int w = 200, h = 50;
    auto boxesOf = [&](const std::vector<std::uint32_t>& px) {
        const auto got = app::paintedBoxes(reinterpret_cast<const unsigned char*>(px.data()), w * 4, w, h);
        std::vector<std::array<int, 4>> boxes;
        for (const auto& b : got) boxes.push_back({b.x, b.y, b.w, b.h});
        std::sort(boxes.begin(), boxes.end());
        return boxes;
    };
    for (const bool plain : {false, true}) {
        SCOPED_TRACE(plain ? "plain loops" : "wide where the processor has them");
        gfx::detail::forcePlainLoops(plain);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.note);
            std::vector<std::uint32_t> px(std::size_t(w) * h, 0);
            for (auto [x, y] : c.dots) px[std::size_t(y) * w + x] = 0x00000001;
            EXPECT_EQ(boxesOf(px), c.boxes);
        }
        // A lone word at every place of a whole tile's row, its lowest or
        // its highest bit set, on the tile's last row.
        for (int x = 64; x < 128; ++x)
            for (const std::uint32_t word : {0x00000001u, 0x80000000u}) {
                std::vector<std::uint32_t> px(std::size_t(w) * h, 0);
                px[std::size_t(31) * w + x] = word;
                EXPECT_EQ(boxesOf(px), (std::vector<std::array<int, 4>>{{64, 16, 64, 16}})) << x << " " << word;
            }
    }
    gfx::detail::forcePlainLoops(false);
}

// A frame painted in one corner and then one painted in another: the
// second shows nothing of the first, and the frame outside the paint is
// untouched.
TEST_F(Overlay, PaintOfTheLastFrameIsGoneInTheNext) {
    ASSERT_TRUE(app::ensureOverlay(overlay, renderer, 64, 48));
    SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
    SDL_RenderClear(renderer);
    cairo_t* cr = app::beginOverlay(overlay, 1.0);
    cairo_rectangle(cr, 0, 0, 10, 10);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_fill(cr);
    app::compositeOverlay(overlay, renderer, cr);
    EXPECT_EQ(pixel(5, 5) & 0xFFFFFF, 0xFF0000u);

    SDL_RenderClear(renderer);
    cr = app::beginOverlay(overlay, 1.0);
    cairo_rectangle(cr, 50, 40, 10, 8);
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_fill(cr);
    app::compositeOverlay(overlay, renderer, cr);
    EXPECT_EQ(pixel(5, 5) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(pixel(55, 45) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(pixel(30, 20) & 0xFFFFFF, 0x0000FFu);
}

// With the GPU layer bound to the CPU renderer the overlay is blended into
// the window without its texture: every byte as the texture's copy gives.
TEST_F(Overlay, BlendedInPlaceAsItsTextureWould) {
    gfx::gpuInit(renderer);
    ASSERT_TRUE(app::ensureOverlay(overlay, renderer, 64, 48));
    auto frame = [&](bool own, int shift) {
        gfx::gpuOwnBlending(own);
        for (int y = 0; y < 48; y += 4)
            for (int x = 0; x < 64; x += 4) {
                SDL_SetRenderDrawColor(renderer, Uint8(x * 4), Uint8(y * 5), Uint8(255 - x - y), 255);
                const SDL_Rect cell{x, y, 4, 4};
                SDL_RenderFillRect(renderer, &cell);
            }
        cairo_t* cr = app::beginOverlay(overlay, 1.0);
        cairo_pattern_t* p = cairo_pattern_create_linear(shift, 0, 60, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.8, 0.1, 0);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.4, 1, 1);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, shift, 3, 58 - shift, 17);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_set_source_rgb(cr, 1, 1, 1);  // opaque
        cairo_rectangle(cr, 5, 30 - shift, 9, 6);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0.3, 1, 0.2, 0.35);
        cairo_arc(cr, 45, 36, 9.5, 0, 6.3);
        cairo_fill(cr);
        app::compositeOverlay(overlay, renderer, cr);
        std::vector<std::uint32_t> px(64 * 48);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 64 * 4), 0);
        return px;
    };
    for (int shift : {0, 7, 2}) {
        const std::vector<std::uint32_t> want = frame(false, shift);
        EXPECT_TRUE(frame(true, shift) == want) << "shift " << shift;
    }
    gfx::gpuOwnBlending(true);
    gfx::gpuShutdown();
}

// Blended in place, the overlay holds no window-sized texture: it is made
// at the first frame that goes through it, and serves from then on.
TEST_F(Overlay, TheTextureIsMadeOnlyWhenAFrameNeedsIt) {
    gfx::gpuInit(renderer);
    ASSERT_TRUE(app::ensureOverlay(overlay, renderer, 64, 48));
    auto frame = [&](bool own) {
        gfx::gpuOwnBlending(own);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        cairo_t* cr = app::beginOverlay(overlay, 1.0);
        cairo_set_source_rgba(cr, 0, 0, 1, 0.5);
        cairo_rectangle(cr, 8, 8, 20, 10);
        cairo_fill(cr);
        app::compositeOverlay(overlay, renderer, cr);
        return pixel(12, 12);
    };
    const std::uint32_t inPlace = frame(true);
    EXPECT_EQ(overlay.texture, nullptr);
    EXPECT_NEAR(channel(inPlace, 0), 128, 2);  // half the blue over black
    EXPECT_EQ(frame(false), inPlace);
    EXPECT_NE(overlay.texture, nullptr);
    EXPECT_EQ(frame(true), inPlace);
    gfx::gpuOwnBlending(true);
    gfx::gpuShutdown();
}

// Blended in place, the overlay's scan and straightening may share their
// rows with the GPU layer's second thread: the same boxes, the same bytes.
TEST_F(Overlay, SharedWithTheSecondThreadAsOnOne) {
    gfx::gpuInit(renderer);
    ASSERT_TRUE(app::ensureOverlay(overlay, renderer, 64, 48));
    auto frame = [&](gfx::RowSplit how, double y) {
        gfx::gpuSplitRows(how);
        SDL_SetRenderDrawColor(renderer, 40, 90, 160, 255);
        SDL_RenderClear(renderer);
        cairo_t* cr = app::beginOverlay(overlay, 1.0);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + 30);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.7, 0.2, 0.1);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.3, 1, 0.9);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, 3, y, 50, 30);  // across the bands of tiles
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_set_source_rgba(cr, 0.9, 0.9, 0.2, 0.6);
        cairo_rectangle(cr, 40, 44, 20, 4);  // the last rows alone
        cairo_fill(cr);
        app::compositeOverlay(overlay, renderer, cr);
        std::vector<std::uint32_t> px(64 * 48);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 64 * 4), 0);
        return px;
    };
    for (double y : {0.0, 9.5, 17.0}) {
        const std::vector<std::uint32_t> alone = frame(gfx::RowSplit::Off, y);
        EXPECT_TRUE(frame(gfx::RowSplit::Halves, y) == alone) << "from row " << y;
    }
    gfx::gpuSplitRows(gfx::RowSplit::Shared);
    gfx::gpuShutdown();
}

// While copies are grouped the GPU layer holds the frame's draws, and the
// overlay's blends join them: composited, the frame is whole (read back
// without another flush) and every byte is as drawn at once, on one
// thread or two.
TEST_F(Overlay, HeldWithTheFramesDrawsAsDrawnAtOnce) {
    gfx::gpuInit(renderer);
    ASSERT_TRUE(app::ensureOverlay(overlay, renderer, 64, 48));
    const auto paintDisc = [](cairo_t* cr, void*) {
        cairo_set_source_rgba(cr, 0.2, 0.8, 0.5, 0.7);
        cairo_arc(cr, 10, 10, 9, 0, 6.3);
        cairo_fill(cr);
    };
    auto frame = [&](bool grouped, gfx::RowSplit how) {
        gfx::gpuSplitRows(how);
        gfx::gpuGroupCopies(grouped);
        gfx::gpuBeginFrame();
        SDL_SetRenderDrawColor(renderer, 40, 90, 160, 255);
        SDL_RenderClear(renderer);
        SDL_Texture* disc = gfx::gpuTexture("overlay/disc", 20, 20, paintDisc, nullptr);
        EXPECT_NE(disc, nullptr);
        gfx::gpuFillRect(0, 5, 64, 30, 0xE04020, 0.4);
        gfx::gpuBlit(disc, 30, 12, 20, 20, 0.9);
        gfx::gpuBlitRotated(disc, 12, 30, 30, 24, 35, 0.8);
        cairo_t* cr = app::beginOverlay(overlay, 1.0);
        cairo_set_source_rgba(cr, 0.9, 0.9, 0.2, 0.6);
        cairo_rectangle(cr, 3, 10, 50, 30);
        cairo_fill(cr);
        app::compositeOverlay(overlay, renderer, cr);
        std::vector<std::uint32_t> px(64 * 48);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 64 * 4), 0);
        gfx::gpuGroupCopies(false);
        return px;
    };
    const std::vector<std::uint32_t> atOnce = frame(false, gfx::RowSplit::Off);
    EXPECT_TRUE(frame(true, gfx::RowSplit::Off) == atOnce) << "one thread";
    EXPECT_TRUE(frame(true, gfx::RowSplit::Halves) == atOnce) << "two threads";
    gfx::gpuSplitRows(gfx::RowSplit::Shared);
    gfx::gpuShutdown();
}

namespace {

// Four columns of tiles, the last 5 pixels wide, and a last band of 8 rows.
class OverlayFrames : public Overlay {
protected:
    OverlayFrames() {
        winW = 197;
        winH = 40;
    }
};

struct Rect {
    int x, y, w, h;
    double r, g, b, a;
};

struct KeptCase {
    const char* what;
    std::vector<Rect> first, second;
};

// A translucent label, a half-covered gauge and an opaque mark: the HUD's
// kinds of paint, in three tiles.
const std::vector<Rect> kHud = {
    {.x = 3, .y = 2, .w = 50, .h = 11, .r = 0.9, .g = 0.6, .b = 0.1, .a = 0.45},
    {.x = 70, .y = 18, .w = 41, .h = 9, .r = 0.1, .g = 0.8, .b = 1.0, .a = 0.7},
    {.x = 140, .y = 30, .w = 7, .h = 7, .r = 1, .g = 1, .b = 1, .a = 1},
};

std::vector<Rect> with(std::vector<Rect> v, const Rect& extra) {
    v.push_back(extra);
    return v;
}

}  // namespace

// A frame blended in place after another reuses the straightened rows of
// what did not change: every frame has the bytes of SDL's copy of its own
// straightened texture, whatever the frame before held.
TEST_F(OverlayFrames, EachBlendedAsIfAlone) {
    gfx::gpuInit(renderer);
    const std::vector<KeptCase> cases = {
        {.what = "unchanged", .first = kHud, .second = kHud},
        {.what = "one word changed",
         .first = kHud,
         .second = with(kHud, {.x = 20, .y = 5, .w = 1, .h = 1, .r = 0.2, .g = 0.3, .b = 0.9, .a = 0.6})},
        {.what = "the last word of a box cleared",  // the box of x 64..191, y 16..31
         .first = with(kHud, {.x = 191, .y = 31, .w = 1, .h = 1, .r = 0.5, .g = 0, .b = 0.5, .a = 0.5}),
         .second = kHud},
        {.what = "moved a tile along",
         .first = {kHud[0]},
         .second = {{.x = 67, .y = 2, .w = 50, .h = 11, .r = 0.9, .g = 0.6, .b = 0.1, .a = 0.45}}},
        {.what = "new", .first = {kHud[0]}, .second = kHud},
        {.what = "gone before an unchanged one", .first = kHud, .second = {kHud[1], kHud[2]}},
        {.what = "grown over its old box and a neighbour's",
         .first = kHud,
         .second = with(kHud, {.x = 50, .y = 10, .w = 30, .h = 10, .r = 0.3, .g = 0.9, .b = 0.3, .a = 0.3})},
        {.what = "in the odd last tile",
         .first = with(kHud, {.x = 192, .y = 33, .w = 5, .h = 7, .r = 0.8, .g = 0.2, .b = 0.4, .a = 0.55}),
         .second = with(kHud, {.x = 194, .y = 33, .w = 3, .h = 7, .r = 0.8, .g = 0.2, .b = 0.4, .a = 0.55})},
        {.what = "all gone, then back", .first = {}, .second = kHud},
    };
    auto frame = [&](app::Overlay& o, const std::vector<Rect>& rects, bool own) {
        gfx::gpuOwnBlending(own);
        EXPECT_TRUE(app::ensureOverlay(o, renderer, winW, winH));
        for (int y = 0; y < winH; y += 4)
            for (int x = 0; x < winW; x += 4) {
                SDL_SetRenderDrawColor(renderer, Uint8(x), Uint8(y * 6), Uint8(255 - x), 255);
                const SDL_Rect cell{x, y, 4, 4};
                SDL_RenderFillRect(renderer, &cell);
            }
        cairo_t* cr = app::beginOverlay(o, 1.0);
        for (const Rect& r : rects) {
            cairo_set_source_rgba(cr, r.r, r.g, r.b, r.a);
            cairo_rectangle(cr, r.x, r.y, r.w, r.h);
            cairo_fill(cr);
        }
        app::compositeOverlay(o, renderer, cr);
        std::vector<std::uint32_t> px(std::size_t(winW) * winH);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), winW * 4), 0);
        return px;
    };
    for (const KeptCase& c : cases) {
        app::Overlay fresh;
        const std::vector<std::uint32_t> want = frame(fresh, c.second, false);
        app::destroyOverlay(fresh);
        frame(overlay, c.first, true);
        EXPECT_TRUE(frame(overlay, c.second, true) == want) << c.what;
        // And back: the first frame's boxes were kept no longer.
        app::Overlay again;
        const std::vector<std::uint32_t> back = frame(again, c.first, false);
        app::destroyOverlay(again);
        EXPECT_TRUE(frame(overlay, c.first, true) == back) << c.what << ", back";
    }
    gfx::gpuOwnBlending(true);
    gfx::gpuShutdown();
}

namespace {

class OverlayLarge : public Overlay {
protected:
    OverlayLarge() {
        winW = 1024;
        winH = 512;
    }
};

long minorFaults() {
    rusage ru{};
    getrusage(RUSAGE_THREAD, &ru);
    return ru.ru_minflt;
}

}  // namespace

// A screen's first frame paints where nothing was painted before. Once the
// overlay has run a while, what it keeps of such boxes lies in pages
// already mapped: the frame meets next to no fresh page.
TEST_F(OverlayLarge, BoxesInNewPlacesMeetMappedPages) {
    gfx::gpuInit(renderer);
    gfx::gpuSplitRows(gfx::RowSplit::Off);  // every page touched on this thread
    ASSERT_TRUE(app::ensureOverlay(overlay, renderer, winW, winH));
    auto frame = [&](const Rect& r) {
        cairo_t* cr = app::beginOverlay(overlay, 1.0);
        cairo_set_source_rgba(cr, r.r, r.g, r.b, r.a);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_fill(cr);
        const long before = minorFaults();
        app::compositeOverlay(overlay, renderer, cr);
        return minorFaults() - before;
    };
    for (int i = 0; i < 60; ++i) frame({.x = 4, .y = 4, .w = 16, .h = 16, .r = 1, .g = 1, .b = 1, .a = 0.5});
    // Some 670 pages of kept words, had they come fresh.
    const long faults = frame({.x = 64, .y = 64, .w = 896, .h = 384, .r = 0.2, .g = 0.5, .b = 0.9, .a = 0.6});
    EXPECT_LT(faults, 64);
    gfx::gpuSplitRows(gfx::RowSplit::Shared);
    gfx::gpuShutdown();
}
