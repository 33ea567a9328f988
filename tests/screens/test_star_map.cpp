// The star map's planets as the GPU layer receives them: full, dimmed with
// a padlock, or dark, by the progress; painted on the painter threads. A
// map's pictures through its flight, queued ahead by a preview.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "game/progress.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/test_gpu_fixture.h"
#include "screens/map.h"
#include "store/store.h"
#include "support/bundled_fonts.h"
#include "ui_frame.h"
#include "support/wait.h"

namespace {

using gputest::GpuTest;

// One star-map frame, recorded once the ten planets have been painted.
std::vector<gfx::GpuOp> starMapFrame(screens::Map& map, uitest::UiFrame& f) {
    f.next();
    map.drawStarMap(f.ctx);  // asks for the planets
    testsupport::waitUntil([] { return gfx::gpuAsyncQueued() == 0; }, [] {
        gfx::gpuPumpAsync(10);
        SDL_Delay(1);
    });
    EXPECT_EQ(gfx::gpuAsyncQueued(), 0);
    gfx::gpuBeginFrame();
    gfx::gpuRecordStart(false);
    f.next();
    map.drawStarMap(f.ctx);
    std::vector<gfx::GpuOp> ops = gfx::gpuRecordLog();
    gfx::gpuRecordStop();
    return ops;
}

const gfx::GpuOp* find(const std::vector<gfx::GpuOp>& ops, const std::string& prefix, int nth = 0) {
    for (const gfx::GpuOp& op : ops)
        if (op.key.rfind(prefix, 0) == 0 && nth-- == 0) return &op;
    return nullptr;
}

TEST_F(GpuTest, PlanetsByProgressAndRelease) {
    struct Case {
        const char* note;
        int stagesCleared;
        int full, dimmed;  // planets 0..full-1 full, the next `dimmed` locked; the rest dark
    };
    const Case cases[] = {
        {.note = "no progress", .stagesCleared = 0, .full = 1, .dimmed = 3},
        {.note = "world 2 reached", .stagesCleared = 20, .full = 3, .dimmed = 1},
        {.note = "all cleared: worlds 4..9 stay dark", .stagesCleared = 100, .full = 4, .dimmed = 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        store::init();
        store::progress() = game::Progress{};
        store::progress().stagesCleared = c.stagesCleared;
        uitest::UiFrame f(1280, 720, 1.0);
        screens::Map map(2);
        const std::vector<gfx::GpuOp> ops = starMapFrame(map, f);
        for (int k = 0; k < 10; ++k) {
            const gfx::GpuOp* op = find(ops, "spr:planet:" + std::to_string(k) + ":");
            ASSERT_NE(op, nullptr) << "planet " << k;
            const game::Vec2 centre = screens::planetCentre(k, 1280, 720);
            EXPECT_NEAR(op->x, centre.x, 0.5) << k;
            EXPECT_NEAR(op->y, centre.y, 2.5) << k;  // bobbing
            if (k < c.full) {
                EXPECT_EQ(op->kind, gfx::GpuOpKind::BlitRotated) << k;
            } else if (k < c.full + c.dimmed) {
                EXPECT_EQ(op->kind, gfx::GpuOpKind::BlitTintedRotated) << k;
                EXPECT_EQ(op->rgb, 0x707080u) << k;
            } else {
                EXPECT_EQ(op->kind, gfx::GpuOpKind::BlitTintedRotated) << k;
                EXPECT_EQ(op->rgb, 0x202028u) << k;
                EXPECT_EQ(op->alpha, 0.85) << k;
            }
        }
        int locks = 0;
        while (find(ops, "spr:maplock:", locks)) ++locks;
        EXPECT_EQ(locks, c.dimmed);
    }
}

// What a map asks for through its flight (the stations and the beasts of
// cleared levels, the dragonfly at every size it shrinks through into the
// gate, the planets and the glows) was queued by its preview, which draws
// nothing: its frames, drawn through a look-ahead, ask for nothing new.
TEST_F(GpuTest, AMapsFlightWasQueuedByItsPreview) {
    struct Case {
        const char* note;
        int code;
        int runStage;
    };
    const Case cases[] = {
        {.note = "to the next level", .code = 0, .runStage = 7},
        {.note = "browsing a world", .code = 3, .runStage = 7},
        {.note = "into the tunnel gate", .code = 4, .runStage = 9},
        {.note = "to the next world", .code = 1 << 4 | 1, .runStage = 20},
        {.note = "browsing the stars", .code = 2, .runStage = 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        store::init();
        store::progress() = game::Progress{};
        store::progress().stagesCleared = c.runStage;
        store::progress().runActive = true;
        store::progress().runStage = c.runStage;
        gfx::gpuFakeAsync(true);
        uitest::UiFrame f(1280, 720, 1.0);
        gfx::gpuRecordStart(false);
        const int queued = screens::paintAheadMap(f.ctx, c.code);
        gfx::gpuRecordStop();
        EXPECT_TRUE(gfx::gpuRecordLog().empty());
        EXPECT_GT(queued, 0);
        const std::size_t before = gfx::gpuFakeAsyncLog().size();

        screens::Map map(c.code);
        for (int i = 0; i < 60 * 6; ++i) {
            f.next();
            map.elapsed += f.ctx.dt;
            gfx::PaintAhead drawing;
            if (c.code == 0 || c.code == 3)
                map.drawWorldMap(f.ctx);
            else
                map.drawStarMap(f.ctx);
        }
        const auto& log = gfx::gpuFakeAsyncLog();
        for (std::size_t i = before; i < log.size(); ++i)
            if (log[i].key.rfind("spr:", 0) == 0) ADD_FAILURE() << log[i].key;
        gfx::gpuFakeAsync(false);
    }
}

}  // namespace
