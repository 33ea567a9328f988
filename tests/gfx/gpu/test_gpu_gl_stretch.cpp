// Big smooth copies drawn again at one size, which a GPU renderer draws one
// to one from a copy stretched once, give the pixels of the smooth copy
// itself within a unit of rounding (offscreen driver, Mesa).
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "test_gpu_fixture.h"

namespace {

using gputest::GpuTest;
using gputest::mixBits;

constexpr int kW = 320, kH = 240;

class KeptStretch : public GpuTest {
protected:
    KeptStretch() : GpuTest(kW, kH, 0) {}

    void TearDown() override {
        gfx::gpuStretchedCopies(true);
        GpuTest::TearDown();
    }

    // The window laid with scrambled opaque pixels, so that any change a
    // blend or an add makes shows.
    void scramble() { GpuTest::scramble(5); }

    // The frame after draw() ran in each of `frames` frames.
    std::vector<Uint32> after(int frames, const std::function<void()>& draw) {
        for (int f = 0; f < frames; ++f) {
            gfx::gpuBeginFrame();
            scramble();
            draw();
            gfx::gpuFlush();
        }
        return frame();
    }
};

// A soft round light in its square, its corners clear, off its centre.
void paintLight(cairo_t* cr, void*) {
    cairo_pattern_t* g = cairo_pattern_create_radial(60, 68, 0, 60, 68, 56);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.8, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.4, 0.6, 0.8, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_arc(cr, 60, 68, 56, 0, 2 * 3.141592653589793);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Opaque, every pixel its own colour: a sample off its texel shows.
void paintNoise(cairo_t* cr, void*) {
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 90; ++x) {
            const Uint32 v = mixBits(y * 90 + x);
            cairo_rectangle(cr, x, y, 1, 1);
            cairo_set_source_rgb(cr, (v & 0xFF) / 255.0, (v >> 8 & 0xFF) / 255.0, (v >> 16 & 0xFF) / 255.0);
            cairo_fill(cr);
        }
}

// The largest difference of any channel between two frames.
int largestDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            most = std::max(most, std::abs(int(a[i] >> shift & 0xFF) - int(b[i] >> shift & 0xFF)));
    return most;
}

// Tinted after one copy of the picture at its own size, which samples it
// nearest.
enum class Way { Faded, Whole, Tinted, Added, TintedAfterOwnSize };

TEST_F(KeptStretch, GivesTheSmoothCopysPixels) {
    if (!onGpu()) GTEST_SKIP() << "needs a GL renderer";
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Texture* light = gfx::gpuTexture("light", 120, 120, paintLight, nullptr);
    SDL_Texture* noise = gfx::gpuTexture("noise", 90, 90, paintNoise, nullptr);
    ASSERT_NE(light, nullptr);
    ASSERT_NE(noise, nullptr);
    const struct {
        const char* note;
        SDL_Texture* tex;
        Way way;
        double x, y, w, h;
        int frames;                    // a copy asked for in a third is kept from the fourth
        bool kept;                     // a stretched copy is held afterwards
        SDL_Rect clip = {0, 0, 0, 0};  // none when empty
    } cases[] = {
        {"light tinted, as the fog", light, Way::Tinted, 20.4, 13.6, 300, 230, 4, true},
        {"light added, past the left and top edges", light, Way::Added, -41, -22.5, 300, 260, 5, true},
        {"light faded, past the right edge", light, Way::Faded, 101, 30, 280, 240, 4, true},
        {"light tinted under a clip", light, Way::Tinted, 20.4, 13.6, 300, 230, 4, true, {50, 40, 190, 130}},
        {"light tinted after a copy at its own size", light, Way::TintedAfterOwnSize, 9.7, 20.2, 301, 229, 4, true},
        {"opaque, a row more than its picture", noise, Way::Whole, 7, 3, 290, 231, 4, true},
        {"opaque, faded", noise, Way::Faded, 15, 9, 261, 252, 4, true},
        {"asked for in three frames: made only as the next one starts", light, Way::Tinted, 20, 13, 300, 230, 3, false},
        {"asked for in two frames only", light, Way::Tinted, 20, 13, 300, 230, 2, false},
        {"too small to pay", light, Way::Tinted, 20, 13, 250, 250, 5, false},
    };
    for (const auto& c : cases) {
        const auto draw = [&] {
            if (c.clip.w > 0) gfx::gpuSetClip(c.clip.x, c.clip.y, c.clip.w, c.clip.h);
            switch (c.way) {
                case Way::Faded: gfx::gpuBlit(c.tex, c.x, c.y, c.w, c.h, 0.6); break;
                case Way::Whole: gfx::gpuBlit(c.tex, c.x, c.y, c.w, c.h, 1); break;
                case Way::Tinted: gfx::gpuBlitTinted(c.tex, c.x, c.y, c.w, c.h, 0xe8f0f8, 0.22); break;
                case Way::Added: gfx::gpuBlitAdditive(c.tex, c.x, c.y, c.w, c.h, 0x60a0ff, 0.7); break;
                case Way::TintedAfterOwnSize:
                    gfx::gpuBlit(c.tex, 3, 5, 120, 120, 0.5);
                    gfx::gpuBlitTinted(c.tex, c.x, c.y, c.w, c.h, 0xe8f0f8, 0.22);
                    break;
            }
            gfx::gpuClearClip();
        };
        gfx::gpuStretchedCopies(false);
        const std::vector<Uint32> want = after(1, draw);
        gfx::gpuStretchedCopies(true);
        const std::vector<Uint32> got = after(c.frames, draw);
        EXPECT_EQ(gfx::gpuStretchedCount() > 0, c.kept) << c.note;
        EXPECT_LE(largestDifference(got, want), 1) << c.note;
        // Drawn again, the held copy gives the same frame.
        if (c.kept) {
            EXPECT_TRUE(after(1, draw) == got) << c.note;
        }
        gfx::gpuStretchedCopies(false);
    }
}

}  // namespace
