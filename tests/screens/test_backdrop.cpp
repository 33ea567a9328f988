// The space backdrop as the GPU layer receives it: what the first frame
// draws before any picture has arrived, the planet group's order once the
// painter threads delivered, the moon passing behind and in front, the
// shooting star's window, the smallest textures, the same frame twice, and
// the UFO's visits over an hour of clock.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/ctx.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/test_gpu_fixture.h"
#include "screens/backdrop.h"
#include "screens/screens.h"
#include "support/wait.h"

namespace {

using gfx::GpuOp;
using gfx::GpuOpKind;
using gputest::GpuTest;

app::Ctx ctxOf(double w, double h, double t) {
    app::Ctx c;
    c.w = w;
    c.h = h;
    c.time = t;
    return c;
}

std::vector<GpuOp> record(const app::Ctx& c) {
    app::Ctx ctx = c;
    gfx::gpuBeginFrame();
    gfx::gpuRecordStart(false);
    screens::drawBackdrop(ctx);
    std::vector<GpuOp> ops = gfx::gpuRecordLog();
    gfx::gpuRecordStop();
    return ops;
}

// Asks for the pictures and waits until the painter threads delivered.
void paintPictures(const app::Ctx& c) {
    record(c);
    testsupport::waitUntil([] { return gfx::gpuAsyncQueued() == 0; }, [] {
        gfx::gpuPumpAsync(10);
        SDL_Delay(1);
    });
    ASSERT_EQ(gfx::gpuAsyncQueued(), 0);
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

int countKey(const std::vector<GpuOp>& ops, const char* prefix) {
    int n = 0;
    for (const GpuOp& op : ops) n += startsWith(op.key, prefix);
    return n;
}

// Index of the first op whose key starts with prefix, -1 without one.
int indexOf(const std::vector<GpuOp>& ops, const char* prefix) {
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (startsWith(ops[i].key, prefix)) return int(i);
    return -1;
}

// A quiet moment: no UFO and no shooting star.
constexpr double kQuiet = 5;

TEST_F(GpuTest, FirstFrameDrawsWhatNeedsNoPainterThread) {
    ASSERT_FALSE(screens::sky::ufoAt(kQuiet, 1280, 720).shown);
    const std::vector<GpuOp> ops = record(ctxOf(1280, 720, kQuiet));
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].kind, GpuOpKind::FillRect);
    EXPECT_EQ(ops[0].rgb, 0x05061Au);
    EXPECT_EQ(countKey(ops, "spr:glow:"), 420 + 90) << "stars and dust";
    EXPECT_EQ(countKey(ops, "spr:light:"), 32) << "two spikes on each of sixteen stars";
    EXPECT_EQ(countKey(ops, "spr:moon:"), 1);
    EXPECT_EQ(countKey(ops, "spr:ufo:"), 0);
    for (const char* picture : {"menuneb4", "menugal", "menuringB:", "menuplanet3:", "menuringF:"})
        EXPECT_EQ(countKey(ops, picture), 0) << picture;
    EXPECT_EQ(ops.size(), 1u + 420 + 90 + 32 + 1);
}

TEST_F(GpuTest, PicturesFollowOnceTheyArriveInTheirOrder) {
    struct Case {
        double t;
        bool moonBehind;
    };
    for (const Case c : {Case{.t = 70, .moonBehind = true}, Case{.t = 10, .moonBehind = false}}) {
        SCOPED_TRACE(c.t);
        const app::Ctx ctx = ctxOf(1280, 720, c.t);
        paintPictures(ctx);
        const std::vector<GpuOp> ops = record(ctx);
        const int nebula = indexOf(ops, "menuneb4"), galaxy = indexOf(ops, "menugal");
        const int back = indexOf(ops, "menuringB:"), planet = indexOf(ops, "menuplanet3:");
        const int front = indexOf(ops, "menuringF:"), moon = indexOf(ops, "spr:moon:");
        ASSERT_GE(nebula, 0);
        EXPECT_LT(nebula, galaxy);
        EXPECT_LT(galaxy, back);
        EXPECT_LT(back, planet);
        EXPECT_LT(planet, front);
        if (c.moonBehind)
            EXPECT_LT(moon, back);
        else
            EXPECT_GT(moon, front);
        // The planet 2.4 K across at (0.83 w, 0.8 h), K = 0.33 h.
        const double K = 0.33 * 720;
        EXPECT_NEAR(ops[planet].x, 0.83 * 1280 - 1.2 * K, 1e-9);
        EXPECT_NEAR(ops[planet].w, 2.4 * K, 1e-9);
        EXPECT_EQ(ops[galaxy].kind, GpuOpKind::BlitAdditiveRotated);
        EXPECT_EQ(ops[galaxy].angle, -28);
    }
}

// The plain colour under the nebula is left out once the picture has come:
// the picture must then be opaque and cover every window at every moment of
// its drift.
TEST_F(GpuTest, OnceComeTheNebulaAloneCoversTheWindow) {
    struct Window {
        double w, h;
    };
    for (const Window win :
         {Window{1280, 720}, Window{1920, 1080}, Window{800, 1280}, Window{2560, 720}, Window{640, 480}}) {
        SCOPED_TRACE(std::to_string(int(win.w)) + "x" + std::to_string(int(win.h)));
        paintPictures(ctxOf(win.w, win.h, kQuiet));
        // The drift's sine and cosine run through their whole range.
        for (double t = 0; t < 600; t += 7.3) {
            const std::vector<GpuOp> ops = record(ctxOf(win.w, win.h, t));
            const int nebula = indexOf(ops, "menuneb4");
            ASSERT_EQ(nebula, 0) << t;
            for (const GpuOp& op : ops) ASSERT_NE(op.kind, GpuOpKind::FillRect) << t;
            const GpuOp& n = ops[std::size_t(nebula)];
            // Whole pixels, as the layer places the copy.
            EXPECT_LE(std::lround(n.x), 0) << t;
            EXPECT_LE(std::lround(n.y), 0) << t;
            EXPECT_GE(std::lround(n.x) + std::lround(n.w), win.w) << t;
            EXPECT_GE(std::lround(n.y) + std::lround(n.h), win.h) << t;
        }
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 160, 90);
    cairo_t* cr = cairo_create(s);
    screens::sky::paintNebula(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* px = cairo_image_surface_get_data(s);
    int clear = 0;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 160; ++x)
            clear += (reinterpret_cast<const std::uint32_t*>(px + y * stride)[x] >> 24) != 255;
    EXPECT_EQ(clear, 0) << "pixels of the nebula not opaque";
    cairo_surface_destroy(s);
}

TEST_F(GpuTest, ShootingStarOnlyInTheFirstTenthOfItsNineSeconds) {
    // Its tail is the one light blit turned by 28 degrees.
    for (double t : {9.0, 9.5, 9.89, 9.91, 13.0, 18.2, 26.9, 27.0}) {
        const std::vector<GpuOp> ops = record(ctxOf(1280, 720, t));
        int tails = 0;
        for (const GpuOp& op : ops) tails += startsWith(op.key, "spr:light:") && op.angle == 28;
        EXPECT_EQ(tails, std::fmod(t, 9) < 0.9 ? 1 : 0) << t;
    }
}

TEST_F(GpuTest, ATinyWindowStillAsksForTheSmallestTextures) {
    const screens::sky::PlanetTextures px = screens::sky::planetTextures(60, 1);
    EXPECT_EQ(px.planetPx, 64);
    EXPECT_EQ(px.ringW, 64);
    EXPECT_EQ(px.ringH, 32);
    paintPictures(ctxOf(100, 60, kQuiet));
    EXPECT_TRUE(gfx::gpuHas("menuringB:64", 64, 32));
    EXPECT_TRUE(gfx::gpuHas("menuringF:64", 64, 32));
    EXPECT_TRUE(gfx::gpuHas("menuplanet3:64", 64, 64));
}

TEST_F(GpuTest, TheSameWindowAndTimeGiveTheSameFrame) {
    const app::Ctx ctx = ctxOf(1600, 900, 123.4);
    paintPictures(ctx);
    auto text = [](const std::vector<GpuOp>& ops) {
        std::vector<std::string> lines;
        for (const GpuOp& op : ops) lines.push_back(gfx::gpuOpText(op));
        return lines;
    };
    EXPECT_EQ(text(record(ctx)), text(record(ctx)));
}

// At most one visit per 40 s cycle, starting 6..32 s into it, 4.6 s long.
TEST(BackdropUfo, VisitsOverAnHour) {
    const double step = 0.05;
    int visits = 0, triangles = 0, cyclesSeen = -1;
    double shownSince = -1;
    int lastCycle = -1;
    for (int k = 0; k <= int(4000 / step); ++k) {
        const double t = k * step;
        const screens::sky::Ufo u = screens::sky::ufoAt(t, 1280, 720);
        cyclesSeen = std::max(cyclesSeen, u.cycle);
        if (u.shown && shownSince < 0) {
            ASSERT_NE(u.cycle, lastCycle) << "a second visit in one cycle at " << t;
            lastCycle = u.cycle;
            shownSince = t;
            const double into = std::fmod(t, 40);
            EXPECT_GE(into, 6 - 1e-9) << t;
            EXPECT_LE(into, 32 + step) << t;
            ++visits;
            triangles += u.variant == 1;
        } else if (!u.shown && shownSince >= 0) {
            EXPECT_NEAR(t - shownSince, 4.6, step + 1e-9) << shownSince;
            shownSince = -1;
        }
        if (u.shown) {
            EXPECT_GE(u.opacity, 0);
            EXPECT_LE(u.opacity, 1);
        }
    }
    // About 60 % of the cycles, about 35 % of the visits in the triangle.
    EXPECT_GT(visits, 40);
    EXPECT_LT(visits, 85);
    EXPECT_GT(triangles, visits / 6);
    EXPECT_LT(triangles, visits * 3 / 5);
}

}  // namespace
