// Whole frames of one screen as the program shows them, in the test's own
// process: a hidden window of the frame's size and the renderer the test
// group's driver gives (the software one under the dummy driver), the GPU
// layer bound to it, and the overlay composited over the GPU layer as the
// main loop does. A frame can be read back and kept as PNG to be looked at.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/overlay.h"
#include "app/screen.h"
#include "gfx/gpu/gpu.h"
#include "ui_frame.h"
#include "support/wait.h"

namespace frametest {

class FrameShot {
public:
    // A w x h window; the caller's UiFrame should have the same size.
    FrameShot(int w, int h) : w_(w), h_(h) {
        ok_ = SDL_Init(SDL_INIT_VIDEO) == 0;
        if (ok_) window_ = SDL_CreateWindow("frame", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
        ok_ = renderer_ != nullptr;
        if (!ok_) return;
        gfx::gpuSetScale(1);
        gfx::gpuInit(renderer_);
    }
    ~FrameShot() {
        gfx::gpuRecordStop();
        gfx::gpuShutdown();
        app::destroyOverlay(overlay_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    FrameShot(const FrameShot&) = delete;
    FrameShot& operator=(const FrameShot&) = delete;

    bool ok() const { return ok_; }

    // One frame of the screen with the input f holds: f.next() is the
    // caller's, as with the synthetic frames. The screen paints the real
    // overlay; f's own canvas stays blank. With overlay, what the screen
    // painted there is kept in it, before it is composited.
    void frame(app::Screen& screen, uitest::UiFrame& f, std::vector<std::uint32_t>* overlay = nullptr) {
        gfx::gpuBeginFrame();
        gfx::gpuPumpAsync(6);
        SDL_SetRenderDrawColor(renderer_, 2, 3, 9, 255);
        gfx::gpuRenderClear(renderer_);
        ASSERT_TRUE(app::ensureOverlay(overlay_, renderer_, w_, h_));
        cairo_t* cr = app::beginOverlay(overlay_, 1);
        cairo_t* own = f.ctx.overlay;
        f.ctx.overlay = cr;
        screen.update(f.ctx);
        f.ctx.overlay = own;
        if (overlay) {
            cairo_surface_flush(overlay_.surface);
            const auto* px = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(overlay_.surface));
            overlay->assign(px, px + std::size_t(cairo_image_surface_get_stride(overlay_.surface) / 4) * h_);
        }
        app::compositeOverlay(overlay_, renderer_, cr);
    }

    // Waits until the painter threads have painted what was asked and
    // uploads it, so the next frame shows the backdrop's big pictures.
    void settle() {
        testsupport::waitUntil([] { return gfx::gpuAsyncQueued() == 0; }, [] {
            gfx::gpuPumpAsync(10);
            SDL_Delay(1);
        });
        EXPECT_EQ(gfx::gpuAsyncQueued(), 0);
    }

    // The last frame as PNG in the build tree.
    void save(const std::string& name) {
        EXPECT_TRUE(app::writeScreenshot(renderer_, w_, h_, std::string(TM_BINARY_DIR) + "/" + name));
    }

    // The last frame's pixel at (x, y) as 0xRRGGBB.
    unsigned pixel(int x, int y) {
        Uint32 v = 0;
        SDL_Rect one{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &v, 4), 0) << SDL_GetError();
        return v & 0xFFFFFF;
    }

private:
    int w_, h_;
    bool ok_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    app::Overlay overlay_;
};

}  // namespace frametest
