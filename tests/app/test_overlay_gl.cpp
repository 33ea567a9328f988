// The overlay on a GL renderer (offscreen driver, Mesa): its texture holds
// the surface's words red first, and a frame must show exactly what the
// surface's own ARGB8888 words give when copied with the same blend.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/overlay.h"
#include "gfx/gpu/gpu.h"

namespace {

constexpr int kW = 160, kH = 72;

std::uint32_t mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    return x ^ (x >> 16);
}

class OverlayGl : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("t", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, 0);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        app::destroyOverlay(overlay);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    bool onGpu() const {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer, &info);
        return !(info.flags & SDL_RENDERER_SOFTWARE);
    }
    // A background no blend matches by accident.
    void scramble() {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        for (int y = 0; y < kH; y += 4)
            for (int x = 0; x < kW; x += 4) {
                const std::uint32_t c = mix(std::uint32_t(y * kW + x));
                SDL_SetRenderDrawColor(renderer, c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF, 255);
                const SDL_Rect cell{x, y, 4, 4};
                SDL_RenderFillRect(renderer, &cell);
            }
    }
    // The frame the surface's words give through an ARGB8888 texture,
    // blended as the overlay blends them (premultiplied over), over the
    // scrambled background.
    std::vector<std::uint32_t> viaOwnWords(cairo_surface_t* s) {
        scramble();
        SDL_Texture* ref = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
        EXPECT_NE(ref, nullptr) << SDL_GetError();
        if (!ref) return {};
        EXPECT_EQ(SDL_SetTextureBlendMode(
                      ref, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
                  0);
        SDL_SetTextureScaleMode(ref, SDL_ScaleModeNearest);
        cairo_surface_flush(s);
        SDL_UpdateTexture(ref, nullptr, cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s));
        SDL_RenderCopy(renderer, ref, nullptr, nullptr);
        std::vector<std::uint32_t> px = frame();
        SDL_DestroyTexture(ref);
        return px;
    }
    std::vector<std::uint32_t> frame() {
        std::vector<std::uint32_t> px(std::size_t(kW) * kH);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4), 0);
        return px;
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    app::Overlay overlay;
};

// Opaque, translucent and clear paint in boxes of several widths, every
// texel its own colour, so a channel taken from the wrong place shows.
void paintSpeckles(cairo_t* cr, const SDL_Rect& at, std::uint32_t seed) {
    for (int y = at.y; y < at.y + at.h; ++y)
        for (int x = at.x; x < at.x + at.w; ++x) {
            const std::uint32_t c = mix(seed * 7919u + std::uint32_t(y * kW + x));
            const double a = (c >> 24) < 64 ? 1.0 : (c >> 24) < 96 ? 0.0 : (c >> 24) / 255.0;
            cairo_rectangle(cr, x, y, 1, 1);
            cairo_set_source_rgba(cr, (c >> 16 & 0xFF) / 255.0, (c >> 8 & 0xFF) / 255.0, (c & 0xFF) / 255.0, a);
            cairo_fill(cr);
        }
}

// A surface of its own with paint(cr) on it, as the overlay's would hold
// it: what a frame must show, whatever the overlay kept or cleared.
template <class F>
cairo_surface_t* paintedAlone(F paint) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    // Taken for painted over, as the overlay's reused surface is.
    cairo_surface_mark_dirty(s);
    cairo_t* cr = cairo_create(s);
    paint(cr);
    cairo_destroy(cr);
    return s;
}

void expectSame(const std::vector<std::uint32_t>& got, const std::vector<std::uint32_t>& want) {
    ASSERT_EQ(got.size(), want.size());
    int wrong = 0, firstX = -1, firstY = -1;
    for (int i = 0; i < kW * kH; ++i)
        if (got[std::size_t(i)] != want[std::size_t(i)] && wrong++ == 0) firstX = i % kW, firstY = i / kW;
    EXPECT_EQ(wrong, 0) << "first at " << firstX << "," << firstY;
}

}  // namespace

TEST_F(OverlayGl, FrameIsTheSurfaceCopiedWithItsOwnWords) {
    if (!onGpu()) GTEST_SKIP() << "needs a GL renderer";
    const struct {
        const char* note;
        std::vector<SDL_Rect> boxes;
    } cases[] = {
        {"one tile", {{3, 2, 20, 9}}},
        {"a run of tiles and a box of its own below", {{10, 5, 130, 12}, {70, 40, 9, 30}}},
        {"ragged widths at the right edge", {{97, 20, 63, 3}, {150, 60, 10, 12}}},
    };
    std::uint32_t seed = 1;
    // The scan for painted boxes alone and shared with the second thread.
    for (const gfx::RowSplit how : {gfx::RowSplit::Off, gfx::RowSplit::Halves}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.note);
            SCOPED_TRACE(how == gfx::RowSplit::Off ? "scanned alone" : "scan shared");
            gfx::gpuSplitRows(how);
            ASSERT_TRUE(app::ensureOverlay(overlay, renderer, kW, kH));
            scramble();
            const std::uint32_t first = seed;
            auto paint = [&](cairo_t* cr) {
                seed = first;
                for (const SDL_Rect& b : c.boxes) paintSpeckles(cr, b, seed++);
            };
            cairo_t* cr = app::beginOverlay(overlay, 1.0);
            paint(cr);
            app::compositeOverlay(overlay, renderer, cr);
            const std::vector<std::uint32_t> got = frame();

            cairo_surface_t* alone = paintedAlone(paint);
            const std::vector<std::uint32_t> want = viaOwnWords(alone);
            cairo_surface_destroy(alone);

            expectSame(got, want);
        }
    }
    gfx::gpuSplitRows(gfx::RowSplit::Shared);
}

// One overlay frame after frame: the texture keeps what earlier frames sent,
// and each frame must still show its own paint, whichever boxes it shares
// with the last.
TEST_F(OverlayGl, EachFrameShowsItsOwnPaintWhateverEarlierFramesSent) {
    if (!onGpu()) GTEST_SKIP() << "needs a GL renderer";
    struct Paint {
        SDL_Rect at;
        std::uint32_t seed;
        // Words of another colour, as offsets inside the box.
        std::vector<SDL_Point> dots = {};
    };
    const SDL_Point last{59, 19};  // the last word of b
    const SDL_Rect a{3, 2, 20, 9}, b{70, 40, 60, 20}, c{100, 2, 50, 12}, d{36, 20, 50, 12};
    const struct {
        const char* note;
        std::vector<Paint> paint;
    } frames[] = {
        {"two boxes", {{a, 1}, {b, 2}}},
        {"the first as it was, the second repainted", {{a, 1}, {b, 3}}},
        {"the second back to what it held two frames ago", {{a, 1}, {b, 2}}},
        {"one word of the second changed", {{a, 1}, {b, 2, {last}}}},
        {"the first gone, the second as it was, one new", {{b, 2, {last}}, {c, 4}}},
        {"the first back over its old place, the new one moved", {{a, 1}, {b, 2, {last}}, {d, 4}}},
        {"a word in a middle row of the second changed", {{a, 1}, {b, 2, {last, {30, 9}}}, {d, 4}}},
        {"words in its first and last rows changed, not between",
         {{a, 1}, {b, 2, {{0, 0}, {30, 9}, {10, 19}}}, {d, 4}}},
        {"a word near a row's start changed", {{a, 1}, {b, 2, {{1, 0}, {30, 9}, {10, 19}}}, {d, 4}}},
        {"nothing", {}},
        {"all as before the empty frame", {{a, 1}, {b, 2, {last}}, {d, 4}}},
    };
    ASSERT_TRUE(app::ensureOverlay(overlay, renderer, kW, kH));
    for (const auto& f : frames) {
        SCOPED_TRACE(f.note);
        auto paint = [&](cairo_t* cr) {
            for (const Paint& p : f.paint) {
                paintSpeckles(cr, p.at, p.seed);
                for (const SDL_Point& dot : p.dots) {
                    cairo_rectangle(cr, p.at.x + dot.x, p.at.y + dot.y, 1, 1);
                    cairo_set_source_rgba(cr, 0.2, 0.9, 0.4, 1);
                    cairo_fill(cr);
                }
            }
        };
        scramble();
        cairo_t* cr = app::beginOverlay(overlay, 1.0);
        paint(cr);
        app::compositeOverlay(overlay, renderer, cr);
        const std::vector<std::uint32_t> got = frame();
        cairo_surface_t* alone = paintedAlone(paint);
        expectSame(got, viaOwnWords(alone));
        cairo_surface_destroy(alone);
    }
}
