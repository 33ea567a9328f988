// A light map made by the layer itself on the CPU renderer must be the
// render target SDL would draw, byte for byte, its alpha included, and
// count and record as the calls it stands for.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "test_both_loops.h"
#include "test_gpu_fixture.h"

namespace {

using gputest::GpuTest;

// A round light: bright middle, fading to clear well inside the square's
// corners, and a faint rim.
void paintLight(cairo_t* cr, void*) {
    const double w = cairo_image_surface_get_width(cairo_get_target(cr));
    const double h = cairo_image_surface_get_height(cairo_get_target(cr));
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, 0.45 * std::min(w, h));
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.95, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.9, 0.8, 0.6, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0.97, 0.5, 0.5, 0.5, 2.0 / 255);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

class LightMap : public GpuTest {
protected:
    // Smooth sampling, as the game asks for before making its renderer: the
    // layer makes maps only of smoothly sampled lights.
    void SetUp() override {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        GpuTest::SetUp();
    }
    void TearDown() override {
        gfx::gpuOwnBlending(true);
        gfx::gpuSetScale(1);
        GpuTest::TearDown();
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, nullptr);
    }

    struct Made {
        std::vector<Uint32> frame;
        int access = -1;  // the map's texture's
        int calls = 0;
    };

    // Over a scrambled window, the map blended at (4, 3) and multiplied at
    // (20, 26): the blend shows its alpha, the multiply its colour. Made by
    // the layer (own) or as a render target by SDL.
    Made make(bool own, double scale, const std::vector<gfx::GpuLight>& lights, const SDL_Rect& fill, int mw, int mh) {
        gfx::gpuOwnBlending(own);
        gfx::gpuSetScale(scale);
        gfx::gpuDrop("map");
        gfx::gpuBeginFrame();
        SDL_Texture* light = gfx::gpuTexture("light", 24, 24, paintLight, nullptr);
        EXPECT_NE(light, nullptr);
        scramble(7);
        Made m;
        SDL_Texture* map = gfx::gpuLightMap("map", mw, mh, fill.x, fill.y, fill.w, fill.h, 0x1C2030, light, lights);
        m.calls = gfx::gpuDrawCalls();
        EXPECT_NE(map, nullptr);
        if (!map) return m;
        SDL_QueryTexture(map, nullptr, &m.access, nullptr, nullptr);
        gfx::gpuBlit(map, 4 / scale, 3 / scale, mw / scale, mh / scale, 1);
        gfx::gpuBlitMultiply(map, 20 / scale, 26 / scale, mw / scale, mh / scale);
        gfx::gpuFlush();
        m.frame = frame();
        return m;
    }
};

using LightMapLoops = gputest::BothLoops<LightMap>;
TM_BOTH_LOOPS(LightMapLoops);

TEST_P(LightMapLoops, MadeByTheLayerAsSdlDrawsItsTarget) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<gfx::GpuLight> lights = {
        {12, 12, 24, 24, 0xFFFFFF, 1},         // at its own size
        {20, 17, 57, 55, 0xFFC080, 0.8},       // grown
        {30.4, 22.6, 113, 101, 0x6080D0, 0.45},  // grown far, over the others
        {8, 30, 11, 9, 0x40FF80, 0.9},         // shrunk
        {-3, 4, 30, 30, 0xFF4040, 0.7},        // past the top left
        {44, 40, 26, 33, 0x8FA8FF, 0.6},       // past the bottom right
        {25, 20, 40, 40, 0xFFFFFF, 0.01},      // so faint little of it adds anything
        {26, 21, 36, 36, 0xFFFFFF, 3},         // alpha above one
        {27, 22, 36, 36, 0xFFFFFF, nan},       // alpha not a number
        {5, 5, 0.3, 0.3, 0xFFFFFF, 1},         // less than a pixel
        {24, 24, 48, 48, 0xFFFFFF, 1},         // bright over bright: the adds cap
        {24, 24, 48, 48, 0xFFFFFF, 1},
    };
    const struct {
        const char* note;
        double scale;
        SDL_Rect fill;
        int w, h;
    } maps[] = {
        {"filled whole", 1, {0, 0, 46, 40}, 46, 40},
        {"filled in part: clear around the fill", 1, {3, 5, 30, 28}, 46, 40},
        {"unfilled", 1, {0, 0, 0, 0}, 46, 40},
        {"at a scale", 1.5, {0, 0, 31, 27}, 46, 40},
    };
    for (const auto& m : maps)
        for (std::size_t n : {std::size_t(1), std::size_t(5), lights.size()}) {
            const std::vector<gfx::GpuLight> some(lights.begin(), lights.begin() + std::ptrdiff_t(n));
            const Made want = make(false, m.scale, some, m.fill, m.w, m.h);
            const Made got = make(true, m.scale, some, m.fill, m.w, m.h);
            EXPECT_TRUE(got.frame == want.frame) << m.note << ", " << n << " lights";
            EXPECT_EQ(got.calls, want.calls) << m.note << ", " << n << " lights";
            // Else SDL drew both and nothing above was the layer's.
            EXPECT_EQ(want.access, SDL_TEXTUREACCESS_TARGET) << m.note;
            EXPECT_EQ(got.access, SDL_TEXTUREACCESS_STREAMING) << m.note;
        }
}

// Recorded, the map is the calls it stands for, and the frame's count is
// the same either way.
TEST_F(LightMap, RecordsTheCallsItStandsFor) {
    const std::vector<gfx::GpuLight> lights = {{10, 10, 30, 30, 0xFFFFFF, 1}, {20, 15, 12, 12, 0x8080FF, 0.5}};
    gfx::gpuBeginFrame();
    SDL_Texture* light = gfx::gpuTexture("light", 24, 24, paintLight, nullptr);
    ASSERT_NE(light, nullptr);
    gfx::gpuRecordStart(true);
    gfx::gpuLightMap("map", 40, 30, 0, 0, 40, 30, 0x101010, light, lights);
    gfx::gpuRecordStop();
    std::vector<std::string> kinds;
    for (const gfx::GpuOp& op : gfx::gpuRecordLog()) kinds.push_back(gfx::gpuOpName(op.kind));
    const std::vector<std::string> want = {"targetBegin", "clearClip", "fillRect", "blitAdditiveRotated",
                                           "blitAdditiveRotated", "targetEnd"};
    EXPECT_EQ(kinds, want);
}

}  // namespace
