// The bonus-tunnel screen stepped in process: a synthetic frame, no window
// and no renderer (the scene draws nothing, the HUD paints the overlay),
// the song clock and the sound requests in the test's hands, and recording
// stand-ins for the screens it hands over to.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/ctx.h"
#include "app/nav.h"
#include "app/switches.h"
#include "game/progress.h"
#include "game/tunnel.h"
#include "i18n/i18n.h"
#include "platform/input.h"
#include "screens/nav_record.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "screens/tally.h"
#include "screens/tunnel.h"
#include "screens/ui_frame.h"
#include "store/store.h"

namespace {

using screens::Cue;
using screens::CueCall;

using navtest::g_made;
app::Screen* g_tunnel = nullptr;
double g_songClock = -1;  // what the song clock says; -1: not audible

double songClock(audio::Song) { return g_songClock; }

// Every screen a recording stand-in but the menu page below (silent) and
// the tunnel itself, which is noted and real.
nav::Factories factories() {
    nav::Factories f = navtest::recordersOf(std::make_integer_sequence<int, nav::kIdCount>{});
    f[nav::Menu] = [](int) -> std::unique_ptr<app::Screen> {
        return std::make_unique<navtest::Blank>("Menu");
    };
    f[nav::Tunnel] = [](int a) -> std::unique_ptr<app::Screen> {
        g_made.push_back("Tunnel " + std::to_string(a));
        auto s = screens::makeTunnel(a);
        g_tunnel = s.get();
        return s;
    };
    return f;
}

class Tunnel : public ::testing::Test {
protected:
    uitest::UiFrame frame{1280, 720};
    std::vector<CueCall> cues;

    void SetUp() override {
        store::init();
        store::progress() = game::Progress{};
        store::settings() = game::Settings{};
        app::testSwitches() = app::TestSwitches{};
        i18n::setLanguage("en");
        g_made.clear();
        g_tunnel = nullptr;
        g_songClock = -1;
        screens::testing::setSongClock(songClock);
        screens::testing::recordCues(&cues);
        nav::setFactories(factories());
        nav::clear();
        nav::root(nav::Menu, 0);
        step(0.01);
    }
    void TearDown() override {
        nav::clear();
        screens::testing::recordCues(nullptr);
        screens::testing::setSongClock(nullptr);
        app::testSwitches() = app::TestSwitches{};
    }

    // Opens the tunnel of this code above the menu; the made-screen log
    // keeps only what comes after it.
    void open(int code) {
        nav::push(nav::Tunnel, code);
        step(0);
        ASSERT_NE(g_tunnel, nullptr);
        g_made.clear();
    }

    void step(double dt, std::uint32_t held = 0, std::initializer_list<app::UiKey> keys = {}) {
        frame.ctx.dt = dt;
        frame.next(keys);
        frame.ctx.held = held;
        nav::update(frame.ctx);
    }

    screens::testing::TunnelParts parts() const { return screens::testing::inspectTunnel(*g_tunnel); }
    game::Tunnel& tunnel() const { return *parts().tunnel; }

    // Frames of dt until done() or `limit` frames; true when done.
    template <class F>
    bool runUntil(F&& done, int limit, double dt = 0.1, std::uint32_t held = 0) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step(dt, held);
        }
        return done();
    }
    // The flight to its last gate.
    bool flyToEnd(std::uint32_t held = 0) {
        return runUntil([&] { return tunnel().state == 2; }, 1200, 0.1, held);
    }
    int count(Cue c) const {
        int n = 0;
        for (const CueCall& k : cues) n += k.cue == c;
        return n;
    }
};

}  // namespace

TEST_F(Tunnel, NoTickUntilTheSongPlaysOrSixTenthsOfASecondPassed) {
    open(0);
    // Muted: the song never becomes audible, so the wait times out.
    for (int i = 0; i < 6; ++i) {
        step(0.1);
        EXPECT_EQ(tunnel().time, 0) << "frame " << i;
    }
    EXPECT_FALSE(*parts().started);
    step(0.1);
    EXPECT_TRUE(*parts().started);
    EXPECT_NEAR(tunnel().time, 0.1, 1e-9);

    // With sound the first frame that hears the song starts the flight,
    // and the tunnel follows the song's clock.
    nav::replace(nav::Tunnel, 1);
    step(0);
    g_songClock = 0.4;
    step(0.02);
    EXPECT_TRUE(*parts().started);
    EXPECT_NEAR(tunnel().time, 0.4, 1e-9);  // more than 0.25 s apart: it jumps
}

TEST_F(Tunnel, ALongFrameRunsAtMostTwelveTicks) {
    open(0);
    runUntil([&] { return *parts().started; }, 20);
    const double before = tunnel().time;
    step(0.5);
    EXPECT_NEAR(tunnel().time - before, 12.0 / 120, 1e-9);
}

TEST_F(Tunnel, PerfectsChimeInOctavesAndMissesBreak) {
    open(0);
    // Nobody steers: the first gate sits on the axis (perfect), the next
    // ones are off it (missed).
    ASSERT_TRUE(runUntil([&] { return tunnel().passed > 0; }, 200));
    ASSERT_EQ(tunnel().perfect, 1);
    EXPECT_EQ(*parts().message, i18n::T("tunnel.perfect"));
    EXPECT_NEAR(*parts().messageTime, 0.9, 0.1 + 1e-9);
    EXPECT_EQ(screens::testing::tunnelSparks(*g_tunnel), 40u);
    const int note = tunnel().gates[0].note;
    std::vector<CueCall> chimes;
    for (const CueCall& c : cues)
        if (c.cue == Cue::Chime) chimes.push_back(c);
    ASSERT_EQ(chimes.size(), 2u);
    EXPECT_EQ(chimes[0].arg, note);
    EXPECT_DOUBLE_EQ(chimes[0].value, 0.75);
    EXPECT_EQ(chimes[1].arg, note + 12);
    EXPECT_DOUBLE_EQ(chimes[1].value, 0.55);

    cues.clear();
    const int missedBefore = static_cast<int>(tunnel().gates.size()) - tunnel().passed;
    ASSERT_TRUE(runUntil([&] { return count(Cue::ShieldBreak) > 0; }, 200));
    EXPECT_EQ(*parts().message, i18n::T("tunnel.failed"));
    EXPECT_GT(missedBefore, 0);
}

TEST_F(Tunnel, AutopilotPassesEveryGateAndTheTallyCountsInTicks) {
    app::testSwitches().bot = true;
    open(2);
    ASSERT_TRUE(flyToEnd());
    EXPECT_EQ(tunnel().passed, static_cast<int>(tunnel().gates.size()));
    EXPECT_EQ(count(Cue::PowerUp), 1);

    // No tally during the 3.8 s victory trick.
    ASSERT_TRUE(runUntil([&] { return tunnel().stateTime > 3.7; }, 100, 0.05));
    EXPECT_EQ(*parts().tally, nullptr);
    ASSERT_TRUE(runUntil([&] { return *parts().tally != nullptr; }, 10, 0.05));
    EXPECT_GT(tunnel().stateTime, 3.8);
    // Odd frame lengths: the tally still moves in whole ticks.
    for (double dt : {0.013, 0.029, 0.041}) {
        step(dt);
        const double ticks = (*parts().tally)->time * 120;
        EXPECT_NEAR(ticks, std::round(ticks), 1e-6);
    }
    const auto& lines = (*parts().tally)->lines;
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_STREQ(lines[0].row.key, "tunnel.gates");
    EXPECT_EQ(lines[0].row.value, tunnel().passed);
    EXPECT_EQ(lines[0].row.max, static_cast<std::int64_t>(tunnel().gates.size()));
    EXPECT_EQ(lines[3].row.value, tunnel().points + tunnel().bonusScore());
    EXPECT_STREQ(lines[4].row.key, "tally.credits");
    EXPECT_EQ(lines[4].row.value, tunnel().bonusCredits());
}

TEST_F(Tunnel, ContinuePaysTheBonusAndFliesOn) {
    struct Case {
        int code;
        const char* next;
    };
    const Case cases[] = {
        {.code = 0, .next = "Map 1"},
        {.code = 2, .next = "Map 33"},
        {.code = 3, .next = "Map 53"},
        {.code = 8, .next = "Map 133"},
        {.code = 9, .next = "Victory 0"},
        {.code = 16 | 1, .next = "Map 17"},  // a later loop
    };
    app::testSwitches().bot = true;  // flies, and continues 3 s after the count
    for (const Case& c : cases) {
        SetUp();
        app::testSwitches().bot = true;
        game::Progress& p = store::progress();
        p.runScore = 1000;
        p.credits = 50;
        p.creditsTotal = 500;
        open(c.code);
        ASSERT_TRUE(flyToEnd()) << c.code;
        const game::Tunnel& t = tunnel();
        const std::int64_t score = t.points + t.bonusScore();
        const std::int64_t credits = t.bonusCredits();
        EXPECT_GT(credits, 0) << c.code;
        ASSERT_TRUE(runUntil([&] { return !g_made.empty(); }, 400)) << c.code;
        EXPECT_EQ(g_made, std::vector<std::string>{c.next}) << c.code;
        EXPECT_EQ(p.runScore, 1000 + score) << c.code;
        EXPECT_EQ(p.credits, 50 + credits) << c.code;
        EXPECT_EQ(p.creditsTotal, 500 + credits) << c.code;
    }
}

TEST_F(Tunnel, LaterLoopDoublesTheBaseBonus) {
    app::testSwitches().bot = true;
    open(16 | 4);
    ASSERT_TRUE(flyToEnd());
    const game::Tunnel& t = tunnel();
    EXPECT_EQ(t.loop, 1);
    const double share = t.share();
    EXPECT_EQ(t.bonusScore(), static_cast<std::int64_t>(2 * 5 * 5000 * share) + t.perfect * 5 * 200);
    // The credits of loop 0 with the same result, times 1.5.
    const bool clean = t.passed == static_cast<int>(t.gates.size());
    const bool flawless = clean && t.perfect == t.passed;
    const double base = (25 * 4 + 40) * share + (clean ? 5 * 4 + 15 : 0) + (flawless ? 10 * 4 + 30 : 0);
    EXPECT_EQ(t.bonusCredits(), static_cast<std::int64_t>(base * 1.5 + 0.5));
}

TEST_F(Tunnel, TestFlightRecordsNothingAndOffersARetry) {
    app::testSwitches().bot = true;
    open(32 | 5);
    ASSERT_TRUE(flyToEnd());
    ASSERT_TRUE(runUntil([&] { return *parts().tally && (*parts().tally)->time >= (*parts().tally)->end(); }, 200));
    // The first button is the retry: Ok on it flies the same tunnel again.
    step(0.01, 0, {app::UiKey::Ok});
    EXPECT_EQ(g_made, std::vector<std::string>{"Tunnel 37"});
    g_made.clear();

    // The fresh test flight, continued: back to the menu with the title song.
    ASSERT_TRUE(flyToEnd());
    cues.clear();
    ASSERT_TRUE(runUntil([&] { return nav::empty() || g_made.size() > 0 || count(Cue::Song) > 0; }, 400));
    EXPECT_TRUE(g_made.empty());
    ASSERT_EQ(count(Cue::Song), 1);
    for (const CueCall& c : cues) {
        if (c.cue == Cue::Song) {
            EXPECT_EQ(c.arg, static_cast<int>(audio::Song::Title));
        }
    }
    const game::Progress& p = store::progress();
    EXPECT_EQ(p.runScore, 0);
    EXPECT_EQ(p.credits, 0);
}

TEST_F(Tunnel, FireHeldFromTheFlightNeitherSkipsNorContinues) {
    open(0);
    ASSERT_TRUE(flyToEnd(input::ActFire));
    ASSERT_TRUE(runUntil([&] { return *parts().tally != nullptr; }, 100, 0.1, input::ActFire));
    const double E = (*parts().tally)->end();
    ASSERT_TRUE(runUntil([&] { return (*parts().tally)->time > 0.6; }, 20, 0.1, input::ActFire));
    EXPECT_LT((*parts().tally)->time, E);  // not skipped
    ASSERT_TRUE(runUntil([&] { return (*parts().tally)->time > E + 2; }, 200, 0.1, input::ActFire));
    EXPECT_TRUE(g_made.empty());  // nor continued
    EXPECT_TRUE(*parts().fireLatch);

    // Let go once, then fire: after 0.6 s past the count it continues.
    step(0.1);
    EXPECT_FALSE(*parts().fireLatch);
    ASSERT_TRUE(runUntil([&] { return !g_made.empty(); }, 5, 0.1, input::ActFire));
    EXPECT_EQ(g_made, std::vector<std::string>{"Map 1"});
}

TEST_F(Tunnel, FireAfterAReleaseSkipsTheCount) {
    open(0);
    ASSERT_TRUE(flyToEnd());
    ASSERT_TRUE(runUntil([&] { return *parts().tally && (*parts().tally)->time > 0.5; }, 100));
    const double E = (*parts().tally)->end();
    ASSERT_LT((*parts().tally)->time, E);
    step(0.01, input::ActFire);
    EXPECT_DOUBLE_EQ((*parts().tally)->time, E);
    EXPECT_TRUE(g_made.empty());  // the skip does not continue as well
}

TEST_F(Tunnel, TheStampComesOnceAndOnlyForAFlawlessRun) {
    struct Case {
        bool flawless;
        int stamps;
    };
    for (const Case c : {Case{.flawless = true, .stamps = 1}, Case{.flawless = false, .stamps = 0}}) {
        SetUp();
        open(32);
        ASSERT_TRUE(flyToEnd());
        game::Tunnel& t = tunnel();
        const int gates = static_cast<int>(t.gates.size());
        t.passed = gates;
        t.perfect = c.flawless ? gates : gates - 1;
        cues.clear();
        ASSERT_TRUE(runUntil([&] { return *parts().tally && (*parts().tally)->time > (*parts().tally)->end() + 1; },
                             300));
        EXPECT_EQ(count(Cue::BossPhase), c.stamps) << c.flawless;
        EXPECT_EQ(screens::tunnelConfetti(t), c.flawless ? 140 : 70);
        nav::clear();
    }
}

TEST(TunnelRules, CountdownComboAndConfetti) {
    i18n::setLanguage("en");
    struct Count {
        double beats;
        const char* text;
    };
    const Count counts[] = {{.beats = 0, .text = ""},   {.beats = 4.99, .text = ""}, {.beats = 5, .text = "3"},
                            {.beats = 6.5, .text = "2"}, {.beats = 7, .text = "1"},   {.beats = 8.9, .text = "1"}};
    for (const Count& c : counts) EXPECT_STREQ(screens::tunnelCountdown(c.beats), c.text) << c.beats;

    EXPECT_EQ(screens::tunnelComboLine(1), "");
    EXPECT_EQ(screens::tunnelComboLine(2), std::string(i18n::T("tunnel.combo")) + " ×2");

    game::Tunnel t(0, 0);
    const int gates = static_cast<int>(t.gates.size());
    struct Run {
        int passed, perfect, confetti;
    };
    const Run runs[] = {{.passed = gates - 1, .perfect = gates - 1, .confetti = 0},
                        {.passed = gates, .perfect = gates - 3, .confetti = 70},
                        {.passed = gates, .perfect = gates, .confetti = 140}};
    for (const Run& r : runs) {
        t.passed = r.passed;
        t.perfect = r.perfect;
        EXPECT_EQ(screens::tunnelConfetti(t), r.confetti) << r.passed << " " << r.perfect;
    }
}
