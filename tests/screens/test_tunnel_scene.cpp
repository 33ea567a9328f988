// The tunnel's scene through the GPU layer's recording: where the
// dragonfly stands, which gates show at which depth, the lead insect's
// halo and the dust. The tunnel's clock is set by hand and frames of no
// time are drawn, so nothing ticks between the setting and the picture.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/switches.h"
#include "game/tunnel.h"
#include "gfx/gpu/gpu.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "screens/tunnel.h"
#include "screens/ui_frame.h"
#include "store/store.h"

namespace {

using gfx::GpuOp;
using gfx::GpuOpKind;

constexpr unsigned kGateColor0 = 0x50E8FF;

class Scene : public ::testing::Test {
protected:
    uitest::UiFrame frame{1280, 720};
    std::vector<screens::CueCall> cues;
    std::unique_ptr<app::Screen> screen;

    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("tunnel", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        gfx::gpuSetScale(1);
        gfx::gpuInit(renderer_);
        store::init();
        app::testSwitches() = app::TestSwitches{};
        screens::testing::recordCues(&cues);
    }
    void TearDown() override {
        screen.reset();
        screens::testing::recordCues(nullptr);
        gfx::gpuRecordStop();
        gfx::gpuShutdown();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    void open(int code) { screen = screens::makeTunnel(code); }
    game::Tunnel& tunnel() { return *screens::testing::inspectTunnel(*screen).tunnel; }

    // One frame of no time, recorded; returns the log.
    const std::vector<GpuOp>& draw() {
        gfx::gpuBeginFrame();
        gfx::gpuRecordStart(false);
        frame.ctx.dt = 0;
        frame.next();
        screen->update(frame.ctx);
        gfx::gpuRecordStop();
        return gfx::gpuRecordLog();
    }

    // Gate bodies drawn (the tinted silver frame, one per gate in full).
    static int bodies(const std::vector<GpuOp>& ops) {
        int n = 0;
        for (const GpuOp& op : ops) n += op.kind == GpuOpKind::BlitTintedRotated && op.key.starts_with("spr:tgate:0:");
        return n;
    }
    static int glows(const std::vector<GpuOp>& ops, unsigned rgb) {
        int n = 0;
        for (const GpuOp& op : ops) n += op.kind == GpuOpKind::BlitAdditive && op.key.starts_with("spr:glow:") && op.rgb == rgb;
        return n;
    }
    static std::size_t firstGeometry(const std::vector<GpuOp>& ops) {
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == GpuOpKind::Geometry) return i;
        return ops.size();
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace

TEST_F(Scene, DragonflyStandsWhereTheRingPlaneMeetsTheAxis) {
    open(32);
    const std::vector<GpuOp> ops = draw();
    const auto parts = screens::testing::inspectTunnel(*screen);
    EXPECT_NEAR(*parts.scale, 720.0 / 494, 1e-12);  // min(720 / 494, 1280 / 588)
    EXPECT_DOUBLE_EQ(*parts.originX, 640);
    EXPECT_DOUBLE_EQ(*parts.originY, 460.8);
    // Its halo in the gate colour is centred on it, and the model follows.
    bool halo = false;
    std::size_t at = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const GpuOp& op = ops[i];
        if (op.kind == GpuOpKind::BlitAdditive && op.rgb == kGateColor0 && op.w > op.h) {
            EXPECT_NEAR(op.x + op.w / 2, 640, 1e-9);
            EXPECT_NEAR(op.y + op.h / 2, 460.8, 1e-9);
            halo = true;
            at = i;
        }
    }
    ASSERT_TRUE(halo);
    bool model = false;
    for (std::size_t i = at; i < ops.size(); ++i) model = model || ops[i].kind == GpuOpKind::Geometry;
    EXPECT_TRUE(model);
}

TEST_F(Scene, GatesShowFromTheirDepthAndOnlyFourAtOnce) {
    open(32);
    game::Tunnel& t = tunnel();
    ASSERT_GT(t.gates.size(), 8u);
    const double g0 = t.gates[0].time, g1 = t.gates[1].time;
    struct Case {
        double now;
        bool judgeFirst;
        int bodies;
        const char* note;
    };
    const Case cases[] = {
        {.now = g0 - 10900 / 975.0, .judgeFirst = false, .bodies = 1, .note = "the first gate at depth 10900"},
        {.now = g0 - 10940 / 975.0, .judgeFirst = false, .bodies = 0, .note = "the first gate beyond 10920"},
        {.now = g1 - 7790 / 975.0, .judgeFirst = true, .bodies = 1, .note = "the second gate at depth 7790"},
        {.now = g1 - 7810 / 975.0, .judgeFirst = true, .bodies = 0, .note = "the second gate beyond 7800"},
        {.now = g0 - 0.2, .judgeFirst = false, .bodies = 4, .note = "near gates: the next and three after it"},
    };
    for (const Case& c : cases) {
        t.time = c.now;
        t.gates[0].passed = c.judgeFirst;
        EXPECT_EQ(bodies(draw()), c.bodies) << c.note;
    }
}

TEST_F(Scene, AGateOnTheRingPlaneIsStillAheadOfTheDragonfly) {
    open(32);
    game::Tunnel& t = tunnel();
    t.time = t.gates[0].time;  // depth 0, not judged yet
    const std::vector<GpuOp> ops = draw();
    std::size_t body = ops.size();
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (ops[i].kind == GpuOpKind::BlitTintedRotated && ops[i].key.starts_with("spr:tgate:0:")) body = std::min(body, i);
    ASSERT_LT(body, ops.size());
    // The lead insect is a model too; the dragonfly's comes after the gates.
    std::size_t lastModel = 0;
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (ops[i].kind == GpuOpKind::Geometry) lastModel = i;
    EXPECT_LT(body, lastModel);
}

TEST_F(Scene, LeadInsectHaloByWorldAndGoneAfterTheLastGate) {
    struct Case {
        int code;
        unsigned rgb;
    };
    for (const Case& c : {Case{.code = 32, .rgb = 0xFFF070}, Case{.code = 32 | 4, .rgb = 0xFFFFFF}}) {
        open(c.code);
        tunnel().time = 1;
        const std::vector<GpuOp> ops = draw();
        int halos = 0;
        for (const GpuOp& op : ops) {
            if (op.kind != GpuOpKind::BlitAdditive || op.rgb != c.rgb) continue;
            // World 0's firefly pulses brightly, the others shimmer faintly.
            if (c.code == 32 ? op.alpha >= 0.6 : op.alpha == 0.18) ++halos;
        }
        EXPECT_EQ(halos, 1) << c.code;
        EXPECT_GT(glows(ops, 0x40FF70), 0) << "the guide path";
    }
    // Finished: no guide path, no lead insect.
    open(32);
    game::Tunnel& t = tunnel();
    for (game::TunnelGate& g : t.gates) g.passed = true;
    t.state = 2;
    t.stateTime = 0.5;
    t.time = t.gates.back().time + 2;
    const std::vector<GpuOp> ops = draw();
    EXPECT_EQ(glows(ops, 0x40FF70), 0);
    EXPECT_EQ(glows(ops, 0xFFF070), 0);
}

TEST_F(Scene, DustStillStreamsLongIntoTheFlight) {
    open(32);
    game::Tunnel& t = tunnel();
    // Finished, with every gate long judged: the only white glows left are
    // the dust motes.
    for (game::TunnelGate& g : t.gates) g.passed = true;
    t.state = 2;
    t.stateTime = 60;
    int early = 0;
    for (double now : {1.0, 30.0, 45.5, 80.0}) {
        t.time = now;
        const int motes = glows(draw(), 0xFFFFFF);
        if (now == 1.0) early = motes;
        EXPECT_GT(motes, 40) << now;
        EXPECT_NEAR(motes, early, 25) << now;
    }
}
