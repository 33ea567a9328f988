// The nest's textures as the GPU layer receives them: the background
// and the medallion painted on the painter threads, one of each
// per window size, the old ones released when the size changes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>

#include "app/switches.h"
#include "game/progress.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/test_gpu_fixture.h"
#include "screens/nest.h"
#include "screens/sound.h"
#include "store/store.h"
#include "support/bundled_fonts.h"
#include "ui_frame.h"
#include "support/wait.h"

namespace {

using gputest::GpuTest;

// What one window size should leave in the texture cache. gpuHas() takes a name together with a
// width and height, so both are worked out here from the nest's own layout.
struct Keys {
    std::string bg, medal;
    int bgW, bgH, medalW, medalH;
};

Keys keysFor(double w, double h) {
    const screens::NestLayout l = screens::nestLayout(w, h, 1, false);
    Keys k;
    // The centre is cut to whole pixels, not rounded, and the pieces and colons must match the
    // name the nest asks for, or the lookups below miss.
    k.bg = "nest.bg:" + std::to_string(static_cast<int>(w)) + ":" + std::to_string(static_cast<int>(h)) + ":" +
           std::to_string(static_cast<int>(l.cx)) + ":" + std::to_string(static_cast<int>(l.cy));
    k.medal = "nest.medal:" + std::to_string(static_cast<int>(l.radius)) + ":100";
    k.bgW = static_cast<int>(w);
    k.bgH = static_cast<int>(h);
    // Rounded up, so a fraction of a pixel still gets its row or column: a radius of 90 gives 220
    // wide and 269.5, hence 270, high.
    k.medalW = static_cast<int>(std::ceil(2 * l.radius + 40));
    k.medalH = static_cast<int>(std::ceil(2 * l.radius + 40 + 0.55 * l.radius));
    return k;
}

// The size goes into the context before the frame starts, and the GPU frame is begun before the
// nest draws into it.
void frameAt(screens::Hangar& nest, uitest::UiFrame& f, double w, double h) {
    f.ctx.w = w;
    f.ctx.h = h;
    f.next();
    gfx::gpuBeginFrame();
    nest.update(f.ctx);
}

// Uploads finished paints until the queue is empty. The wait can also run out, which the assertion
// catches; it leaves this helper but not the calling test.
void pumpAll() {
    testsupport::waitUntil([] { return gfx::gpuAsyncQueued() == 0; }, [] {
        gfx::gpuPumpAsync(10);
        SDL_Delay(1);
    });
    ASSERT_EQ(gfx::gpuAsyncQueued(), 0);
}

class NestGpu : public GpuTest {
protected:
    void SetUp() override {
        GpuTest::SetUp();
        store::init();
        store::progress() = game::Progress{};
        app::testSwitches() = app::TestSwitches{};
        screens::testing::recordCues(&cues);
    }
    void TearDown() override {
        // The recorder holds a pointer to a member of this fixture, so it is unhooked before the
        // fixture goes.
        screens::testing::recordCues(nullptr);
        GpuTest::TearDown();
    }
    std::vector<screens::CueCall> cues;
};

TEST_F(NestGpu, BackgroundOnThePainterThreadsThenBlitted) {
    uitest::UiFrame f(1280, 720, 1.0);
    screens::Hangar nest(1);
    const Keys k = keysFor(1280, 720);
    gfx::gpuRecordStart(false);
    frameAt(nest, f, 1280, 720);
    std::vector<gfx::GpuOp> ops = gfx::gpuRecordLog();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].kind, gfx::GpuOpKind::FillRect) << "plain wood while the background is painted";
    pumpAll();
    EXPECT_TRUE(gfx::gpuHas(k.bg, k.bgW, k.bgH));
    EXPECT_TRUE(gfx::gpuHas(k.medal, k.medalW, k.medalH));
    // Recording starts afresh, so ops[0] is the first thing drawn in the second frame and not the
    // earlier plain fill.
    gfx::gpuRecordStart(false);
    frameAt(nest, f, 1280, 720);
    ops = gfx::gpuRecordLog();
    gfx::gpuRecordStop();
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].kind, gfx::GpuOpKind::Blit);
    EXPECT_EQ(ops[0].key, k.bg);
    EXPECT_EQ(ops[0].w, 1280);
    EXPECT_EQ(ops[0].h, 720);
    EXPECT_EQ(ops[1].key, k.medal);
}

TEST_F(NestGpu, ANewWindowSizeReleasesTheOldTextures) {
    uitest::UiFrame f(1280, 720, 1.0);
    screens::Hangar nest(1);
    const Keys big = keysFor(1280, 720), mid = keysFor(1100, 650), small = keysFor(1000, 600);
    // The medallion's name depends on the radius alone. Were the radii equal, one texture would
    // have to be both released and present at the end.
    ASSERT_NE(big.medal, small.medal);
    frameAt(nest, f, 1280, 720);
    pumpAll();
    ASSERT_TRUE(gfx::gpuHas(big.bg, big.bgW, big.bgH));
    // A size passed through before its paint was uploaded leaves nothing.
    frameAt(nest, f, 1100, 650);
    frameAt(nest, f, 1000, 600);
    pumpAll();
    // The queue is empty by now, so this frame runs with the new textures ready before the old
    // ones are looked for.
    frameAt(nest, f, 1000, 600);
    EXPECT_FALSE(gfx::gpuHas(big.bg, big.bgW, big.bgH));
    EXPECT_FALSE(gfx::gpuHas(big.medal, big.medalW, big.medalH));
    EXPECT_FALSE(gfx::gpuHas(mid.bg, mid.bgW, mid.bgH));
    EXPECT_FALSE(gfx::gpuHas(mid.medal, mid.medalW, mid.medalH));
    EXPECT_TRUE(gfx::gpuHas(small.bg, small.bgW, small.bgH));
    EXPECT_TRUE(gfx::gpuHas(small.medal, small.medalW, small.medalH));
}

}  // namespace
