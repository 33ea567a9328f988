// The otter's lake: when its picture is asked for and drawn as the lake
// scrolls in, what a frame draws over it (recorded through the GPU layer
// with the fake painter queue: nothing reaches the renderer), dropping old
// sizes, and the still picture painted on a cairo surface.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/anatomy.h"
#include "game/field.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/test_gpu_fixture.h"
#include "gfx/play/fx.h"
#include "gfx/play/lake.h"
#include "gfx/play/play_scene.h"
#include "gfx/play/render.h"
#include "gfx/play/stagebg.h"

namespace {

using gfx::GpuOp;
using gfx::GpuOpKind;

constexpr int kOtterStage = 34;

bool has(const GpuOp& op, const char* prefix) { return op.key.rfind(prefix, 0) == 0; }

class LakeTest : public gputest::GpuTest {
protected:
    void SetUp() override {
        GpuTest::SetUp();
        gfx::gpuFakeAsync(true);
    }
    void TearDown() override {
        gfx::gpuFakeAsync(false);
        gfx::dropLakePictures();
        GpuTest::TearDown();
    }

    static gfx::View view(double scale = 0.1) {
        gfx::View v;
        v.scale = scale;
        return v;
    }

    static std::vector<GpuOp> record(const gfx::View& v, double offset, double t) {
        gfx::gpuRecordStart(false);
        gfx::drawLake(v, offset, t);
        gfx::gpuRecordStop();
        return gfx::gpuRecordLog();
    }

    // The picture at v's size, painted by the fake queue.
    static void paintPicture(const gfx::View& v) {
        gfx::drawLake(v, 0, 0);
        gfx::gpuFakeAsyncRun(1);
    }
};

TEST_F(LakeTest, PictureIsAskedAheadAndDrawnOnlyInsideItsWindow) {
    enum class Ask { None, Background, Urgent };
    struct Case {
        double offset;
        Ask ask;
        bool draws;  // once the picture exists
    };
    for (const Case c : {Case{.offset = -1500.5, .ask = Ask::None, .draws = false},
                         Case{.offset = -1500, .ask = Ask::Background, .draws = false},
                         Case{.offset = -1455, .ask = Ask::Background, .draws = false},
                         Case{.offset = -1454.5, .ask = Ask::Urgent, .draws = true},
                         Case{.offset = 0, .ask = Ask::Urgent, .draws = true},
                         Case{.offset = 920, .ask = Ask::Urgent, .draws = true},
                         Case{.offset = 920.5, .ask = Ask::None, .draws = false}}) {
        SCOPED_TRACE(c.offset);
        gfx::dropLakePictures();
        gfx::gpuFakeAsync(true);
        EXPECT_TRUE(record(view(), c.offset, 3).empty()) << "nothing before the picture exists";
        const auto& log = gfx::gpuFakeAsyncLog();
        if (c.ask == Ask::None) {
            EXPECT_TRUE(log.empty());
        } else {
            ASSERT_EQ(1u, log.size());
            EXPECT_EQ("lake-60x66", log[0].key);
            EXPECT_EQ(c.ask == Ask::Urgent, log[0].urgent);
        }
        paintPicture(view());
        EXPECT_EQ(c.draws, !record(view(), c.offset, 3).empty());
    }
}

TEST_F(LakeTest, FrameIsThePictureThenAdditiveSprites) {
    gfx::View v = view();
    v.ox = 10;
    v.oy = 20;
    v.camX = 3;
    v.camY = -4;
    paintPicture(v);
    const auto ops = record(v, -200, 7.5);
    ASSERT_GT(ops.size(), 100u);
    const GpuOp& pic = ops[0];
    EXPECT_EQ(GpuOpKind::Blit, pic.kind);
    EXPECT_EQ("lake-60x66", pic.key);
    EXPECT_DOUBLE_EQ(10 + 3 * 0.1, pic.x);
    EXPECT_DOUBLE_EQ(20 + (-200 - 60 - 4) * 0.1, pic.y);
    EXPECT_DOUBLE_EQ(60, pic.w);
    EXPECT_DOUBLE_EQ(65.5 + 0.5, pic.h);
    EXPECT_EQ(1, pic.alpha);
    for (std::size_t i = 1; i < ops.size(); ++i) {
        SCOPED_TRACE(gfx::gpuOpText(ops[i]));
        EXPECT_EQ(GpuOpKind::BlitAdditiveRotated, ops[i].kind);
        EXPECT_TRUE(has(ops[i], "spr:waveglint:") || has(ops[i], "spr:light:") || has(ops[i], "spr:ring:"));
        EXPECT_EQ(0, ops[i].angle);
    }
    EXPECT_TRUE(gfx::gpuFakeAsyncLog().size() == 1) << "a cached picture is not asked for again";
}

TEST_F(LakeTest, FixedTimeGivesTheSameFrame) {
    paintPicture(view());
    auto text = [](const std::vector<GpuOp>& ops) {
        std::string s;
        for (const GpuOp& op : ops) s += gfx::gpuOpText(op) + "\n";
        return s;
    };
    const std::string a = text(record(view(), -30, 41.25));
    EXPECT_EQ(a, text(record(view(), -30, 41.25)));
    EXPECT_NE(a, text(record(view(), -30, 41.5))) << "and it moves with time";
}

TEST_F(LakeTest, GlintsStayClearOfTheShoreAndFadeInAboveIt) {
    const gfx::View v = view();
    paintPicture(v);
    int fading = 0;
    for (double t = 0; t < 20; t += 0.7) {
        for (const GpuOp& op : record(v, 0, t)) {
            // Wave glints are squashed to 0.55 (a sparkle's to 0.25).
            if (!has(op, "spr:waveglint:") || std::fabs(op.h / op.w - 0.55) > 1e-9) continue;
            const double x = op.x / v.scale, y0 = op.y / v.scale;
            const double above = game::lakeShoreY(x) - y0;
            ASSERT_GE(above, 12 - 1e-9) << "t " << t << " x " << x;
            // The brightest glint is 0.42 x 1 strong; 12..42 above the shore
            // that is faded in proportion.
            EXPECT_LE(op.alpha, 0.42 * std::min((above - 12) / 30, 1.0) + 1e-12);
            fading += above < 42;
        }
    }
    EXPECT_GT(fading, 0) << "some glints were seen fading in";
}

TEST_F(LakeTest, ANewScaleAsksANewPictureAndDroppingForgetsTheOld) {
    paintPicture(view(0.1));
    ASSERT_TRUE(gfx::gpuHas("lake-60x66", 60, 66));
    gfx::gpuFakeAsync(true);
    record(view(0.12), 0, 0);
    ASSERT_EQ(1u, gfx::gpuFakeAsyncLog().size());
    EXPECT_EQ("lake-72x79", gfx::gpuFakeAsyncLog()[0].key);
    gfx::gpuSetScale(2);
    record(view(0.1), 0, 0);
    gfx::gpuSetScale(1);
    ASSERT_EQ(2u, gfx::gpuFakeAsyncLog().size());
    EXPECT_EQ("lake-120x131", gfx::gpuFakeAsyncLog()[1].key) << "device pixels count";

    // The play screen drops the stage tiles when the View scale changes:
    // the old lake goes with them, and so do the queued ones.
    const int before = gfx::gpuTextureCount();
    gfx::dropStageTiles();
    EXPECT_FALSE(gfx::gpuHas("lake-60x66", 60, 66));
    EXPECT_EQ(before - 1, gfx::gpuTextureCount());
    EXPECT_FALSE(gfx::gpuAsyncBusy("lake-72x79"));
    record(view(0.12), 0, 0);
    EXPECT_TRUE(gfx::gpuAsyncBusy("lake-72x79")) << "asked again at once";
}

TEST_F(LakeTest, TheCpuRendererDrawsTheGroundUnderTheWaterToo) {
    const gfx::View v = view();
    paintPicture(v);
    double x = 0, y = 0, w = 0, h = 0;
    EXPECT_FALSE(gfx::lakeHides(v, 0, x, y, w, h)) << "its blends stay the reference pixels";
}

TEST_F(LakeTest, DrawWorldShowsTheLakeOnlyForTheOttersLevel) {
    struct Case {
        int stage;
        double stopScroll;
        int worldOverride;
        bool asks;
    };
    for (const Case c : {Case{.stage = kOtterStage, .stopScroll = 1234, .worldOverride = -1, .asks = true},
                         Case{.stage = kOtterStage, .stopScroll = -1, .worldOverride = -1, .asks = false},
                         Case{.stage = kOtterStage, .stopScroll = 1234, .worldOverride = 3, .asks = false},
                         Case{.stage = kOtterStage - 1, .stopScroll = 1234, .worldOverride = -1, .asks = false}}) {
        SCOPED_TRACE(c.stage);
        game::World w = playscene::sceneWorld(c.stage);
        w.stopScroll = c.stopScroll;  // the scene's scroll is 1234: the lake at rest
        gfx::gpuFakeAsync(true);
        gfx::drawWorld(w, view(), gfx::Fx{}, 5, {.world = c.worldOverride});
        const auto& log = gfx::gpuFakeAsyncLog();
        EXPECT_EQ(c.asks, std::any_of(log.begin(), log.end(), [](const gfx::AsyncRequest& r) {
                      return r.key.rfind("lake-", 0) == 0 && r.urgent;
                  }));
    }
}

// ---- the still picture --------------------------------------------------------

struct Picture {
    int w, h;
    std::vector<std::uint32_t> px;  // premultiplied ARGB words
    std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
};

// The lake of width W at one pixel per unit, lake y -60 on the first row;
// with a name also written to build/shots/<name>.png for a person to see.
Picture paint(double W, const char* name = nullptr) {
    Picture p{static_cast<int>(W), 655, {}};
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.w, p.h);
    cairo_t* cr = cairo_create(s);
    gfx::lakeJob(W, 1)(cr);
    EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_status(cr));
    cairo_destroy(cr);
    cairo_surface_flush(s);
    if (name) {
        const std::filesystem::path dir = std::filesystem::path(TM_BINARY_DIR) / "shots";
        std::filesystem::create_directories(dir);
        cairo_surface_write_to_png(s, (dir / (std::string(name) + ".png")).c_str());
    }
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    p.px.resize(static_cast<std::size_t>(p.w) * p.h);
    for (int y = 0; y < p.h; ++y) std::memcpy(&p.px[static_cast<std::size_t>(y) * p.w], data + y * stride, p.w * 4u);
    cairo_surface_destroy(s);
    return p;
}

// Open water: opaque and clearly blue (the beach, its pebbles and rocks
// are grey, the shore line and foam near white).
bool water(std::uint32_t c) {
    const int a = c >> 24, r = c >> 16 & 0xff, b = c & 0xff;
    return a == 255 && b - r > 40;
}

TEST(LakePicture, PaintsTheSameOpaqueWaterEveryTime) {
    const Picture a = paint(600, "lake"), b = paint(600);
    EXPECT_EQ(a.px, b.px);
    std::vector<std::uint32_t> colours(a.px);
    std::sort(colours.begin(), colours.end());
    EXPECT_GT(std::unique(colours.begin(), colours.end()) - colours.begin(), 1000) << "not blank or flat";
    for (int x = 0; x < a.w; x += 7) {
        EXPECT_EQ(0xffu, a.at(x, 0) >> 24) << "the water reaches the top, column " << x;
        EXPECT_LT(a.at(x, a.h - 1) >> 24, 0x20u) << "the beach fades out at the bottom, column " << x;
    }
}

TEST(LakePicture, ShoreFollowsItsCurveAtAnyWidth) {
    for (double W : {600.0, 800.0}) {
        SCOPED_TRACE(W);
        const Picture p = paint(W);
        int onCurve = 0, onFlat = 0, columns = 0;
        for (int x = 0; x < p.w; x += 2) {
            // Six rocks lie on the shore, 7 % of the width in and 17.2 %
            // apart, within 18 of their place and at most 21 across.
            bool rock = false;
            for (int i = 0; i < 6; ++i) rock = rock || std::fabs(x - (0.07 + 0.172 * i) * W) < 40;
            if (rock) continue;
            // The first row from the middle of the lake down that is no
            // longer open water (the top is too dark to tell).
            int y = 360;
            while (y < p.h && water(p.at(x, y))) ++y;
            const double edge = y - 60 + 0.5;  // lake y of that row's middle
            const double ys = game::lakeShoreY(x + 0.5);
            ++columns;
            // The shore line and its foam lie just above the curve.
            onCurve += edge > ys - 9 && edge < ys + 2;
            onFlat += edge > 505 - 9 && edge < 505 + 2;
        }
        EXPECT_GT(onCurve, columns * 95 / 100);
        EXPECT_LT(onFlat, columns * 6 / 10) << "a straight shore would not fit";
    }
}

TEST(LakePicture, LeavesTheContextAsItFoundIt) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 60, 66);
    cairo_t* cr = cairo_create(s);
    const auto lake = [](cairo_t* c, int, int) { gfx::paintLake(c, 600); };
    EXPECT_EQ(CAIRO_STATUS_SUCCESS, gfx::paintSprite(cr, lake, 0, 0, 655, 60, 66));
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

}  // namespace
