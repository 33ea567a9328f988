// The ending through the GPU layer and the software renderer: which beast
// rows of the credits are painted and drawn, and whole frames of the
// credits, the victory panel and the grades kept as PNG to be looked at.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "game/bestiary.h"
#include "game/progress.h"
#include "gfx/gpu/gpu.h"
#include "screens/ending.h"
#include "screens/sound.h"
#include "store/store.h"
#include "support/bundled_fonts.h"
#include "frame_shot.h"
#include "ui_frame.h"

namespace {

using gfx::GpuOp;

constexpr int kW = 1280, kH = 720;

class EndingFrames : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shot.ok()) << SDL_GetError();
        store::init();
        store::progress() = game::Progress{};
        store::settings() = game::Settings{};
        screens::testing::recordCues(&cues);
    }
    void TearDown() override { screens::testing::recordCues(nullptr); }

    // The victory's credits at time t (frames of no time are drawn).
    std::unique_ptr<screens::Ending> credits(double t) {
        store::progress().runActive = true;
        auto e = std::make_unique<screens::Ending>(0);
        e->time = t;
        return e;
    }
    void still(screens::Ending& e) {
        f.ctx.dt = 0;
        f.next();
        shot.frame(e, f);
    }

    frametest::FrameShot shot{kW, kH};
    uitest::UiFrame f{kW, kH, 1.0};
    std::vector<screens::CueCall> cues;
};

// The key of beast b's credits picture at UI scale 1.
std::string beastKey(int b) {
    const game::BeastSpec& spec = game::beastFor(b);
    const int px = b % 10 == 9 ? 148 : 110;
    char key[96];
    std::snprintf(key, sizeof key, "spr:beast:0:%d:%d:%d", b, static_cast<int>(spec.size * 10), px);
    return key;
}

TEST_F(EndingFrames, OnlyRowsNearTheWindowArePaintedAndDrawn) {
    // The rows' centres at time t: the first world's heading lies 80u below
    // the title, which starts 40u below the window; 70u a second.
    struct Case {
        double t;
        std::vector<int> drawn;  // beasts whose rows are within 120u
    };
    const Case cases[] = {
        {.t = 0, .drawn = {}},
        {.t = 10, .drawn = {0, 1, 2, 3, 4, 5}},       // rows at 196 .. 786
        {.t = 27, .drawn = {8, 9, 10, 11, 12, 13, 14}},   // rows at -50, 68, then 272 .. 744
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        auto e = credits(c.t);
        gfx::gpuRecordStart(false);
        still(*e);
        gfx::gpuRecordStop();
        std::vector<int> drawn;
        for (const GpuOp& op : gfx::gpuRecordLog()) {
            if (!op.key.starts_with("spr:beast:")) continue;
            int b = -1;
            std::sscanf(op.key.c_str(), "spr:beast:0:%d:", &b);
            drawn.push_back(b);
            EXPECT_GT(op.y, -120);
            EXPECT_LT(op.y, kH + 120);
            EXPECT_NEAR(op.x, b % 2 == 0 ? 640 - 170 : 640 + 170, 0.5) << "alternating sides";
            EXPECT_NEAR(op.w, b % 10 == 9 ? 148.5 : 110, 0.5);
        }
        EXPECT_EQ(drawn, c.drawn);
    }
    // The rows of the next five seconds, 862 .. 1098, were handed to the
    // painter threads; nothing further ahead was painted or asked for.
    EXPECT_TRUE(gfx::gpuHas(beastKey(14), 110, 110));
    EXPECT_TRUE(gfx::gpuHas(beastKey(9), 148, 148));
    for (int b : {15, 16, 17}) EXPECT_TRUE(gfx::gpuHas(beastKey(b), 110, 110) || gfx::gpuAsyncBusy(beastKey(b))) << b;
    for (int b : {18, 40, 99})
        EXPECT_FALSE(gfx::gpuHas(beastKey(b), 110, 110) || gfx::gpuHas(beastKey(b), 148, 148) ||
                     gfx::gpuAsyncBusy(beastKey(b)))
            << b;
}

TEST_F(EndingFrames, CreditsPanelAndGradesAsThePlayerSeesThem) {
    auto roll = credits(10);
    still(*roll);
    shot.settle();
    still(*roll);
    shot.save("ending_credits.png");
    // The sea star at the left of the first row, over the veiled sky.
    int lit = 0;
    for (int y = 160; y < 232; y += 4)
        for (int x = 430; x < 510; x += 4) {
            const unsigned p = shot.pixel(x, y);
            lit += (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF) > 200;
        }
    EXPECT_GT(lit, 40);

    store::progress().playSeconds = 11100;
    for (int tier : {1, 5}) {
        store::progress().runActive = true;
        store::progress().runDifficulty = tier;
        store::progress().runScore = 123456;
        screens::Ending panel(0);
        panel.victoryShown = true;
        panel.time = 1;
        still(panel);
        shot.save(tier == 1 ? "ending_panel.png" : "ending_panel_legend.png");
        // The gold title on the panel.
        int gold = 0;
        for (int x = 540; x < 740; ++x) {
            const unsigned p = shot.pixel(x, static_cast<int>(0.12 * kH + 62));
            gold += (p >> 16 & 0xFF) > 180 && (p >> 8 & 0xFF) > 110 && (p & 0xFF) < 120;
        }
        EXPECT_GT(gold, 10) << tier;
    }

    store::progress() = game::Progress{};
    store::progress().tiersCleared = 1 | 2;
    store::progress().stagesCleared = 37;
    screens::Ending grades(1);
    still(grades);
    shot.save("ending_grades.png");
}

}  // namespace
