// On a GPU the ground is left out under the lake's water: the rectangle
// lakeHides gives must be one the lake picture replaces pixel for pixel,
// whatever lay under it. Drawn over a black and over a white frame, the
// two frames agree on every pixel of it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/test_gpu_fixture.h"
#include "gfx/play/lake.h"

namespace {

constexpr int kW = 200, kH = 260;

class LakeGlTest : public gputest::GpuTest {
protected:
    LakeGlTest() : GpuTest(kW, kH, 0) {}
    void TearDown() override {
        gfx::gpuFakeAsync(false);
        gfx::dropLakePictures();
        GpuTest::TearDown();
    }

    // The frame after the lake was drawn over a flat grey.
    std::vector<Uint32> over(Uint8 grey, const gfx::View& v, double offset) {
        clear(grey, grey, grey);
        gfx::gpuSetClip(v.ox, v.oy, v.fieldW * v.scale, 800 * v.scale);
        gfx::drawLake(v, offset, 2.5);
        gfx::gpuClearClip();
        gfx::gpuFlush();
        return frame();
    }
};

TEST_F(LakeGlTest, WaterItHidesReplacesWhatLiesUnder) {
    if (!onGpu()) GTEST_SKIP() << "no GPU renderer here";
    struct Case {
        const char* note;
        double offset, camX, camY, scale, fieldW;
    };
    for (const Case& c :
         {Case{.note = "at rest", .offset = 100, .camX = 0, .camY = 0, .scale = 0.25, .fieldW = 600},
          Case{.note = "shaken, half in", .offset = -300, .camX = 3.3, .camY = -2.6, .scale = 0.25, .fieldW = 600},
          Case{.note = "wide field", .offset = 40, .camX = -1.7, .camY = 1.2, .scale = 0.23, .fieldW = 780}}) {
        SCOPED_TRACE(c.note);
        gfx::View v;
        v.ox = 7.4;
        v.oy = 20.6;
        v.scale = c.scale;
        v.camX = c.camX;
        v.camY = c.camY;
        v.fieldW = c.fieldW;
        double x = 0, y = 0, w = 0, h = 0;
        gfx::gpuFakeAsync(true);
        gfx::drawLake(v, c.offset, 0);
        ASSERT_FALSE(gfx::lakeHides(v, c.offset, x, y, w, h)) << "nothing hidden before the picture exists";
        gfx::gpuFakeAsyncRun(1);
        ASSERT_TRUE(gfx::lakeHides(v, c.offset, x, y, w, h));
        // The water is the lake's upper four fifths: most of it is hidden.
        EXPECT_GT(w, 0.9 * c.fieldW * c.scale);
        EXPECT_GT(h, 0.5 * std::min(640.0 + c.offset, 800.0) * c.scale);
        EXPECT_EQ(x, std::round(x)) << "whole pixels";
        EXPECT_EQ(h, std::round(h));
        const std::vector<Uint32> black = over(0, v, c.offset), white = over(255, v, c.offset);
        int same = 0;
        for (int py = static_cast<int>(y); py < y + h; ++py)
            for (int px = static_cast<int>(x); px < x + w; ++px) {
                // Only the field is drawn (the ground's parts are cut to it too).
                if (px < v.ox + 1 || py < v.oy + 1 || px >= std::min<double>(kW, v.ox + v.fieldW * v.scale) ||
                    py >= std::min<double>(kH, v.oy + 800 * v.scale))
                    continue;
                const std::size_t i = static_cast<std::size_t>(py) * kW + px;
                ASSERT_EQ(black[i] & 0xFFFFFF, white[i] & 0xFFFFFF) << "pixel " << px << "," << py;
                ++same;
            }
        EXPECT_GT(same, 1000);
        gfx::dropLakePictures();
    }
}

TEST_F(LakeGlTest, NothingIsHiddenOutsideTheLakesWindow) {
    if (!onGpu()) GTEST_SKIP() << "no GPU renderer here";
    gfx::View v;
    v.scale = 0.25;
    gfx::gpuFakeAsync(true);
    gfx::drawLake(v, 0, 0);
    gfx::gpuFakeAsyncRun(1);
    double x = 0, y = 0, w = 0, h = 0;
    for (double offset : {-1455.0, 920.5}) EXPECT_FALSE(gfx::lakeHides(v, offset, x, y, w, h)) << offset;
    EXPECT_TRUE(gfx::lakeHides(v, 920, x, y, w, h));
}

}  // namespace
