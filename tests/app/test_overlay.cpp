// The overlay on SDL's software renderer under the dummy video driver.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <cstdio>

#include "app/overlay.h"
#include "support/tmpdir.h"

namespace {

class Overlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("t", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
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
