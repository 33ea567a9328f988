// The star map's planets as the GPU layer receives them: full, dimmed with
// a padlock, or dark, by the progress; painted on the painter threads.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "game/progress.h"
#include "gfx/core/gpu.h"
#include "gfx/core/test_gpu_fixture.h"
#include "screens/map.h"
#include "store/store.h"
#include "support/bundled_fonts.h"
#include "ui_frame.h"

namespace {

using gputest::GpuTest;

// One star-map frame, recorded once the ten planets have been painted.
std::vector<gfx::GpuOp> starMapFrame(screens::Map& map, uitest::UiFrame& f) {
    f.next();
    map.drawStarMap(f.ctx);  // asks for the planets
    for (int i = 0; i < 1000 && gfx::gpuAsyncQueued() > 0; ++i) {
        gfx::gpuPumpAsync(10);
        SDL_Delay(10);
    }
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

}  // namespace
