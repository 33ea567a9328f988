// Whole frames of the play screen at full HD through the CPU renderer, the
// heaviest the game draws: the neon dragon's special, its fire and smoke
// over the field, and level 45's beast falling in its smoke. Drawn by one,
// two and four threads (the main thread and row helpers taking the frame's
// bands and big blends), its draws held for the frame and drawn band by
// band as the game loop has them or drawn one by one, every byte of the
// window is the same.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/switches.h"
#include "game/progress.h"
#include "game/world.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/ornament.h"
#include "i18n/i18n.h"
#include "screens/play.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "store/store.h"
#include "frame_shot.h"
#include "fresh_player.h"
#include "ui_frame.h"
#include "support/wait.h"

namespace {

constexpr int kW = 1920, kH = 1080;

class PlayThreads : public frametest::FreshPlayer {
protected:
    void TearDown() override {
        gfx::gpuGroupCopies(false);
        gfx::gpuSplitRows(gfx::RowSplit::Shared);
        gfx::gpuSetBandThreads(0);
        FreshPlayer::TearDown();
    }

    // The window's bytes after one more frame of the same moment, drawn by
    // threads threads shared as how says, its draws held for the frame
    // (grouped, as the game loop has them) or drawn one by one.
    std::vector<std::uint32_t> frameOn(frametest::FrameShot& shot, app::Screen& play, gfx::RowSplit how,
                                       int threads, bool grouped = false) {
        gfx::gpuSplitRows(how);
        gfx::gpuSetBandThreads(threads);
        gfx::gpuGroupCopies(grouped);
        f.next();
        shot.frame(play, f);
        std::vector<std::uint32_t> px(std::size_t(kW) * kH);
        EXPECT_EQ(SDL_RenderReadPixels(gfx::gpuRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4), 0)
            << SDL_GetError();
        gfx::gpuGroupCopies(false);
        gfx::gpuSplitRows(gfx::RowSplit::Shared);
        gfx::gpuSetBandThreads(0);
        return px;
    }

    uitest::UiFrame f{kW, kH, 1.0};
};

// The first pixel that differs, as "x,y", or "none".
std::string firstDiff(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int n = 0, x0 = kW, y0 = kH, x1 = -1, y1 = -1;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) { ++n; int x = int(i % kW), y = int(i / kW); x0 = std::min(x0, x); x1 = std::max(x1, x); y0 = std::min(y0, y); y1 = std::max(y1, y); }
    if (n) return std::to_string(n) + " px in " + std::to_string(x0) + "," + std::to_string(y0) + " - " + std::to_string(x1) + "," + std::to_string(y1);
    return a.size() == b.size() ? "none" : "sizes";
}

TEST_F(PlayThreads, HeavyFramesAreTheSameOnOneTwoAndFourThreads) {
    const struct {
        const char* note;
        const char* start;  // as OVMOLTAVEN_SCREEN takes it
        bool fall;          // the beast made to fall 3 s into its fight
        int frames;         // of a tenth of a second each, from the level's start
    } scenes[] = {
        {"the neon dragon's second special", "play:30", false, 147},
        {"level 45's beast falling, its smoke at the heaviest", "play:45", true, 75},
    };
    const struct {
        const char* note;
        gfx::RowSplit how;
        int threads;
        bool grouped = false;
    } ways[] = {
        {"two threads, halves", gfx::RowSplit::Halves, 2},
        {"two threads", gfx::RowSplit::Shared, 2},
        {"four threads, halves", gfx::RowSplit::Halves, 4},
        {"four threads", gfx::RowSplit::Shared, 4},
        {"one thread, held", gfx::RowSplit::Off, 1, true},
        {"two threads, halves, held", gfx::RowSplit::Halves, 2, true},
        {"two threads, held", gfx::RowSplit::Shared, 2, true},
        {"four threads, held", gfx::RowSplit::Shared, 4, true},
    };
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.note);
        app::TestSwitches& ts = app::testSwitches();
        ts = app::TestSwitches{};
        ts.god = ts.fire = ts.gearMax = ts.bossTest = true;
        ts.autowin = scene.fall;
        frametest::FrameShot shot{kW, kH};
        ASSERT_TRUE(shot.ok()) << SDL_GetError();
        const app::StartRequest req = app::startRequest(scene.start, store::progress(), store::settings());
        ASSERT_TRUE(req.push);
        std::unique_ptr<app::Screen> play = screens::factories()[req.id](req.arg);
        // The simulation's ticks as they come, ten frames a second.
        f.ctx.dt = 0.1;
        for (int i = 0; i < scene.frames; ++i) {
            f.next();
            shot.frame(*play, f);
        }
        // Then the same moment again and again, paused (no missile leaves
        // a puff of smoke more), every picture painted.
        *screens::testing::inspect(*play).paused = true;
        f.ctx.dt = 0;
        shot.frame(*play, f);
        shot.settle();
        testsupport::waitUntil([] { return gfx::orn::textAheadPending() == 0; }, [] { SDL_Delay(1); });
        frameOn(shot, *play, gfx::RowSplit::Off, 1);
        const std::vector<std::uint32_t> alone = frameOn(shot, *play, gfx::RowSplit::Off, 1);
        // A frame of a thousand draws and more, not one the level has left.
        EXPECT_GT(gfx::gpuDrawCalls(), 1000);
        shot.save(std::string("play-threads-") + (scene.fall ? "fall45" : "dragon30") + ".png");
        for (const auto& way : ways) {
            SCOPED_TRACE(way.note);
            EXPECT_EQ(firstDiff(frameOn(shot, *play, way.how, way.threads, way.grouped), alone), "none");
        }
        // The moment held still: one thread again gives its bytes.
        EXPECT_EQ(firstDiff(frameOn(shot, *play, gfx::RowSplit::Off, 1), alone), "none") << "drawn again alone";
        play.reset();
    }
}

}  // namespace
