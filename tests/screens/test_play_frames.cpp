// Whole frames of the play screen through the GPU layer and the software
// renderer: a level's first frame after it was drawn ahead, and the
// game-over panel's falling ship painted on a painter thread. Each is held
// against the same frame drawn without the help, on the overlay, which the
// painter threads' ground tiles do not reach.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/clock.h"
#include "app/switches.h"
#include "game/progress.h"
#include "game/run.h"
#include "game/world.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/ornament.h"
#include "i18n/i18n.h"
#include "screens/ahead.h"
#include "screens/play.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "store/store.h"
#include "frame_shot.h"
#include "fresh_player.h"
#include "ui_frame.h"
#include "support/wait.h"

namespace {

constexpr int kW = 1280, kH = 720;
using Overlay = std::vector<std::uint32_t>;

class PlayFrames : public frametest::FreshPlayer {
protected:
    void TearDown() override {
        gfx::gpuFakeAsync(false);
        FreshPlayer::TearDown();
    }

    // A run in progress at level index stage, as the nest launches it.
    static void runAt(int stage) {
        game::Progress& p = store::progress();
        p.runActive = true;
        p.runStage = stage;
        p.runLives = game::startLives(p);
        p.runLoadout = game::startLoadout(p, stage);
    }

    // Every text asked of the text thread painted.
    static void settleTexts() {
        testsupport::waitUntil([] { return gfx::orn::textAheadPending() == 0; }, [] { SDL_Delay(1); });
        ASSERT_EQ(gfx::orn::textAheadPending(), 0);
    }

    uitest::UiFrame f{kW, kH, 1.0};
};

TEST_F(PlayFrames, ALevelDrawnAheadStartsWithNothingLeftToPaint) {
    struct Run {
        Overlay overlay;
        double paintedMs = 0;  // on this thread, in the level's first frame
        long textsTaken = 0;   // from the text thread
    } runs[2];
    for (const bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "drawn ahead" : "as it comes");
        frametest::FrameShot shot{kW, kH};
        ASSERT_TRUE(shot.ok()) << SDL_GetError();
        gfx::orn::dropTextPictures();
        f.ctx.time = 0;
        runAt(44);
        if (ahead) {
            screens::PlayAhead level;
            for (int part = 0; part < 10 && level.step(f.ctx); ++part) shot.settle();
            shot.settle();
            settleTexts();
        }
        Run& r = runs[ahead];
        const long taken = gfx::orn::textAheadTaken();
        auto play = screens::makePlay(0);
        f.next();
        shot.frame(*play, f, &r.overlay);
        r.paintedMs = gfx::gpuFramePaintMs();
        r.textsTaken = gfx::orn::textAheadTaken() - taken;
    }
    EXPECT_EQ(runs[true].overlay, runs[false].overlay) << "the HUD as drawn in place";
    EXPECT_EQ(runs[true].paintedMs, 0) << "every sprite of the first frame was painted ahead";
    EXPECT_GT(runs[false].paintedMs, 0);
    EXPECT_GE(runs[true].textsTaken, 20) << "the side panels' texts";
    EXPECT_LE(runs[false].textsTaken, 2) << "the scores alone are asked for as the frame begins";
}

TEST_F(PlayFrames, TheFallingShipOfTheGameOverPanelIsTheShipPaintedInPlace) {
    // The panel's first 1.3 s: the ship drops and turns, then lies still.
    constexpr int kFrames = 80;
    std::vector<Overlay> frames[2];
    long ahead = 0;
    for (const bool inPlace : {true, false}) {
        SCOPED_TRACE(inPlace ? "in place" : "on a painter thread");
        frametest::FrameShot shot{kW, kH};
        ASSERT_TRUE(shot.ok()) << SDL_GetError();
        // Under the fake queue no job reaches a painter thread.
        gfx::gpuFakeAsync(inPlace);
        f.ctx.time = 0;
        runAt(3);
        auto play = screens::makePlay(0);
        const screens::testing::PlayParts parts = screens::testing::inspect(*play);
        f.next();
        shot.frame(*play, f);
        // The level's sprites painted, as long before a real game over.
        if (!inPlace) shot.settle();
        parts.world->phase = game::Phase::GameOver;
        parts.world->phaseTime = 2.1;
        f.next();
        shot.frame(*play, f);
        ASSERT_EQ(*parts.state, 2);
        for (int i = 0; i < kFrames; ++i) {
            f.next();
            frames[inPlace].emplace_back();
            shot.frame(*play, f, &frames[inPlace].back());
        }
        if (!inPlace) ahead = screens::testing::gameOverShipsAhead(*play);
        gfx::gpuFakeAsync(false);
    }
    ASSERT_EQ(frames[0].size(), frames[1].size());
    for (int i = 0; i < kFrames; ++i) EXPECT_EQ(frames[0][i], frames[1][i]) << "frame " << i;
    // How many depends on how soon the painter threads get a core.
    EXPECT_GT(ahead, 0) << "falling ships came from the painter thread";
}

}  // namespace
