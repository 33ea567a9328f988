// The menu drawn as the main loop draws it while its window is resized
// through sizes far larger and smaller than where it ends: what the
// picture caches and the heap hold afterwards stays near what the same
// window held when it first had that size.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>

#include "app/ctx.h"
#include "app/overlay.h"
#include "gfx/gpu/gpu.h"
#include "screens/menu.h"
#include "store/store.h"

namespace {

// A resizable hidden window on the software renderer, its GPU layer and
// its overlay; a frame is drawn at the size the renderer gives.
class Resizable {
public:
    Resizable(int w, int h) {
        ok_ = SDL_Init(SDL_INIT_VIDEO) == 0;
        if (ok_) window_ = SDL_CreateWindow("sizes", 0, 0, w, h, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
        ok_ = renderer_ != nullptr;
        if (!ok_) return;
        gfx::gpuSetScale(1);
        gfx::gpuInit(renderer_);
        gfx::gpuGroupCopies(true);
    }
    ~Resizable() {
        gfx::gpuShutdown();
        app::destroyOverlay(overlay_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    Resizable(const Resizable&) = delete;
    Resizable& operator=(const Resizable&) = delete;

    bool ok() const { return ok_; }

    void resize(int w, int h) {
        SDL_SetWindowSize(window_, w, h);
        SDL_PumpEvents();
    }

    // n frames of screen, each pumping the painters' finished pictures as
    // the main loop does; the output size is the frame's, as there.
    void frames(app::Screen& screen, int n) {
        for (int i = 0; i < n; ++i) {
            int w = 0, h = 0;
            ASSERT_EQ(SDL_GetRendererOutputSize(renderer_, &w, &h), 0);
            ASSERT_TRUE(app::ensureOverlay(overlay_, renderer_, w, h));
            ctx_.w = w;
            ctx_.h = h;
            ctx_.uiScale = std::clamp(std::min(h / 720.0, w / 1280.0), 0.7, 2.0);
            ctx_.dt = 1.0 / 60;
            ctx_.time += ctx_.dt;
            app::resetFrame(ctx_);
            gfx::gpuBeginFrame();
            gfx::gpuPumpAsync(6);
            SDL_SetRenderDrawColor(renderer_, 2, 3, 9, 255);
            SDL_RenderClear(renderer_);
            ctx_.overlay = app::beginOverlay(overlay_, 1);
            screen.update(ctx_);
            cairo_t* cr = ctx_.overlay;
            ctx_.overlay = nullptr;
            app::compositeOverlay(overlay_, renderer_, cr);
            SDL_RenderPresent(renderer_);
        }
    }

    // Frames until the painter threads have had nothing to paint for n
    // frames in a row: the menu asks for some pictures only once others
    // have come.
    void settle(app::Screen& screen, int n) {
        for (int quiet = 0, i = 0; quiet < n && i < 2000; ++i) {
            frames(screen, 1);
            quiet = gfx::gpuAsyncQueued() > 0 ? 0 : quiet + 1;
            if (quiet == 0) SDL_Delay(2);
        }
        EXPECT_EQ(gfx::gpuAsyncQueued(), 0);
    }

private:
    bool ok_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    app::Overlay overlay_;
    app::Ctx ctx_;
};

// Bytes the heap holds for the program.
long heapBytes() {
    const struct mallinfo2 m = mallinfo2();
    return long(m.uordblks + m.hblkhd);
}

TEST(WindowSizes, PicturesOfSizesNoLongerShownAreLetGo) {
    store::init();
    constexpr int kW = 984, kH = 560;
    Resizable window(kW, kH);
    ASSERT_TRUE(window.ok()) << SDL_GetError();
    screens::Menu menu;
    window.settle(menu, 150);
    const long pictures = gfx::gpuHeldBytes(), heap = heapBytes();
    ASSERT_GT(pictures, 0);

    // Through sizes larger and smaller, each long enough to settle and
    // have all its pictures painted, and back.
    for (const SDL_Point size : {SDL_Point{2560, 1440}, SDL_Point{3200, 1800}, SDL_Point{640, 360},
                                 SDL_Point{1920, 1080}, SDL_Point{kW, kH}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        window.resize(size.x, size.y);
        window.settle(menu, 150);
        std::printf("%dx%d: pictures %ld KB heap %ld KB\n", size.x, size.y, gfx::gpuHeldBytes() / 1024, heapBytes() / 1024);
    }
    std::printf("first: pictures %ld KB heap %ld KB\n", pictures / 1024, heap / 1024);
    EXPECT_LE(gfx::gpuHeldBytes(), 1.3 * pictures);
    EXPECT_LE(heapBytes(), 1.3 * heap) << "first " << heap / 1024 << " KB";
}

}  // namespace
