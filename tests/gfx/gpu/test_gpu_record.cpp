/*
 * Holds the layer's call recorder to its log, both as text and as ops. Drawing calls issued
 * between a start and a stop are appended in order, and the tests read them back through
 * gpuRecordLog. The flag given to gpuRecordStart decides whether those calls also reach the frame.
 * The log outlasts a stop, and is emptied by the next start or by gpuRecordClear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "test_gpu_fixture.h"

namespace {

using gputest::GpuTest;

std::vector<std::string> lines() {
    std::vector<std::string> out;
    for (const gfx::GpuOp& op : gfx::gpuRecordLog()) out.push_back(gfx::gpuOpText(op));
    return out;
}

void wave(double u, double, const void*, double* dx, double*) { *dx = 0.05 * u; }

// Run by gpuRenderTarget while recording, so its fill must appear between the targetBegin and
// targetEnd lines.
void drawPanel(void*) {
    gfx::gpuFillRect(1, 2, 3, 4, 0x112233, 0.75);
}

TEST_F(GpuTest, RecordingLogsCallsAsIssued) {
    SDL_Texture* a = gputest::solid("spr:a", 0xFFFFFF);
    // Made by SDL directly, with no key in the layer, so its blit is logged with "-" where a key
    // would stand.
    SDL_Texture* foreign =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2, 2);
    gfx::gpuRecordStart(false);
    gfx::gpuSetClip(0, 0, 40, 30);
    gfx::gpuFillRect(0, 0, 40, 30, 0x020309, 1);
    gfx::gpuBlitRotated(a, 10, 20, 8, 8, 90, 0.5);
    gfx::gpuBlit(nullptr, 0, 0, 8, 8, 1);  // draws nothing, so not logged
    gfx::gpuBlitTinted(a, -2.5, 3, 16, 4, 0x000000, 0.3);
    // An alpha above one is logged as given: a=1.5, not capped.
    gfx::gpuBlitAdditiveRotated(a, 5, 5, 6, 6, -45, 0xFF8000, 1.5, true);
    gfx::gpuBlitPivot(a, 1, 2, 3, 4, 0.5, 1, 30, false, 1);
    gfx::gpuBlit(foreign, 0, 0, 2, 2, 1);
    gfx::gpuClearClip();
    gfx::gpuBlitWarped(a, 32, 32, 16, 16, 10, gfx::WarpBlend::Shadow, 0x000000, 0.4, wave,
                       nullptr, 6);
    gfx::gpuShadeBand({0, 10, 20}, {5, 6, 7}, {9, 9, 9}, 30, 0x336699, 0.8);
    gfx::gpuStrokeRect(4, 4, 8, 8, 0xFFFFFF, 1);
    gfx::gpuRenderTarget("hud.panel:1", 8, 6, drawPanel, nullptr, false);
    gfx::gpuBlitMultiply(a, 0, 0, 64, 64);

    // Values that change nothing are left out of the text: alpha 1, a white tint, no turn, no
    // flip. Black is a real tint, so #000000 is printed.
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "setClip - 0,0 40x30",
                           "fillRect - 0,0 40x30 #020309",
                           "blitRotated spr:a 10,20 8x8 a=0.5 r=90",
                           "blitTinted spr:a -2.5,3 16x4 #000000 a=0.3",
                           "blitAdditiveRotated spr:a 5,5 6x6 #ff8000 a=1.5 r=-45 flip",
                           "blitPivot spr:a 1,2 3x4 r=30 pivot=0.5,1",
                           "blit - 0,0 2x2",
                           "clearClip - 0,0 0x0",
                           "warped spr:a 32,32 16x16 #000000 a=0.4 r=10 mode=2 grid=6",
                           "shadeBand - 0,0 0x0 #336699 a=0.8 n=3 floor=30",
                           "strokeRect - 4,4 8x8",
                           "targetBegin hud.panel:1 0,0 8x6",
                           "fillRect - 1,2 3x4 #112233 a=0.75",
                           "targetEnd hud.panel:1 0,0 0x0",
                           "blitMultiply spr:a 0,0 64x64",
                       }));
    // Fifteen lines were logged; less the two for the clip and the two for the target, eleven
    // draw.
    EXPECT_EQ(gfx::gpuDrawCalls(), 11) << "logged calls still count";
    const gfx::GpuOp& rot = gfx::gpuRecordLog()[2];
    EXPECT_EQ(rot.kind, gfx::GpuOpKind::BlitRotated);
    EXPECT_EQ(rot.texture, a);
    EXPECT_EQ(rot.alpha, 0.5);
    SDL_DestroyTexture(foreign);
}

TEST_F(GpuTest, RecordingWithoutPassThroughLeavesTheFrameAlone) {
    SDL_Texture* a = gputest::solid("spr:a", 0xFFFFFF);
    // Black first, so that either white call below, had it been drawn, would show at (5, 5).
    clear(0, 0, 0);
    gfx::gpuRecordStart(false);
    gfx::gpuBlit(a, 0, 0, 32, 32, 1);
    gfx::gpuFillRect(0, 0, 32, 32, 0xFFFFFF, 1);
    EXPECT_EQ(pixel(5, 5), 0u);

    // Started again with no stop between: the two ops logged above must go, and drawing now passes
    // through.
    gfx::gpuRecordStart(true);
    EXPECT_EQ(gfx::gpuRecordLog().size(), 0u) << "a start clears the log";
    gfx::gpuFillRect(0, 0, 32, 32, 0xFFFFFF, 1);
    EXPECT_EQ(pixel(5, 5), 0xFFFFFFu);
    gfx::gpuRecordStop();
    EXPECT_FALSE(gfx::gpuRecording());
    gfx::gpuBlit(a, 0, 0, 32, 32, 1);
    ASSERT_EQ(gfx::gpuRecordLog().size(), 1u) << "stopped: nothing more is logged";
    EXPECT_EQ(gfx::gpuRecordLog()[0].kind, gfx::GpuOpKind::FillRect);
    gfx::gpuRecordClear();
    EXPECT_TRUE(gfx::gpuRecordLog().empty());
}

}  // namespace
