// The play screen stepped in process: a synthetic frame context, no window
// and no renderer, the real play screen on the nav stack and recording
// stand-ins for the screens it hands over to; sound requests are recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/clock.h"
#include "app/ctx.h"
#include "app/nav.h"
#include "app/switches.h"
#include "game/bestiary.h"
#include "game/items.h"
#include "game/progress.h"
#include "game/run.h"
#include "game/world.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/ornament.h"
#include "gfx/play/fx.h"
#include "i18n/i18n.h"
#include "platform/input.h"
#include "screens/nav_record.h"
#include "screens/nest.h"
#include "screens/play.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "screens/tally.h"
#include "screens/ui_frame.h"
#include "store/store.h"
#include "fresh_player.h"
#include "support/bundled_fonts.h"

namespace {

using game::EventKind;
using game::Phase;
using screens::Cue;
using screens::CueCall;

// Every screen other than the play screen: a recording stand-in, but the
// menu page below stays silent and the settings page is noted without its
// argument.
using navtest::g_made;
// The play screen made last, borrowed: the nav stack owns it. After a pop or clear the pointer is
// stale until the Play factory runs again, so nothing may read through it in between.
app::Screen* g_play = nullptr;

// All ids start as recorders and three are then replaced, so a test can tell where the play screen
// went by reading g_made.
nav::Factories factories() {
    nav::Factories f = navtest::recordersOf(std::make_integer_sequence<int, nav::kIdCount>{});
    f[nav::Menu] = [](int) -> std::unique_ptr<app::Screen> {
        return std::make_unique<navtest::Blank>("Menu");
    };
    f[nav::Settings] = [](int) -> std::unique_ptr<app::Screen> {
        g_made.push_back("Settings");
        return std::make_unique<navtest::Blank>("Settings");
    };
    f[nav::Play] = [](int a) -> std::unique_ptr<app::Screen> {
        auto s = screens::makePlay(a);
        // The address is taken before ownership moves to the caller; afterwards s is empty.
        g_play = s.get();
        return s;
    };
    return f;
}

// Drives the real play screen through nav::update one frame at a time. Tests shorten long waits by
// writing phases, times and events straight into the world, then stepping a frame so that the
// screen reacts.
class Play : public frametest::FreshPlayer {
protected:
    uitest::UiFrame frame{1280, 720};

    void SetUp() override {
        FreshPlayer::SetUp();
        g_made.clear();
        g_play = nullptr;
        nav::setFactories(factories());
        nav::clear();
        // The menu lies under everything, so a play screen that pops itself has somewhere to land.
        // It adds nothing to g_made.
        nav::root(nav::Menu, 0);
        step(0.01);
        cues.clear();  // only what the play screen asks for
    }
    void TearDown() override {
        // The screens go first, while the state set up by the base fixture still stands.
        nav::clear();
        FreshPlayer::TearDown();
    }

    // Starts the stored run (or a fresh one) on a play screen above the menu.
    void open(int stage = -1, int loop = 0) {
        game::Progress& p = store::progress();
        // With the default stage the store is left as it is. Otherwise the lives and loadout are
        // worked out from the stored progress, so a test that wants another difficulty or pilot
        // level sets it before calling open().
        if (stage >= 0) {
            p.runActive = true;
            p.runStage = stage;
            p.runLoop = loop;
            p.runLives = game::startLives(p);
            p.runLoadout = game::startLoadout(p, stage);
        }
        nav::push(nav::Play, 0);
        step(0.01);
        ASSERT_NE(g_play, nullptr);
        // Drops what opening the screen asked for, so counts in a test start at zero.
        cues.clear();
    }

    // One frame of dt seconds with these inputs.
    void step(double dt, std::uint32_t held = 0, std::initializer_list<app::UiKey> keys = {}) {
        frame.ctx.dt = dt;
        frame.next(keys);
        // Held buttons are set after next() has prepared the frame and before the screens read it.
        // Tests that set focusLost, pause or prev by hand keep the same order.
        frame.ctx.held = held;
        nav::update(frame.ctx);
    }

    // Pointers into the live play screen, fetched anew on each call; they must not be kept past
    // the screen's end.
    screens::testing::PlayParts parts() const { return screens::testing::inspect(*g_play); }
    game::World& world() const { return *parts().world; }
    // 0 is flight, 1 the tally and 2 the game over panel.
    int state() const { return *parts().state; }

    // Steps 0.1 s frames until done() or `limit` frames; true when done.
    template <class F>
    bool runUntil(F&& done, int limit, std::uint32_t held = 0) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last. A limit of 60 allows 6 s of play.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step(0.1, held);
        }
        return done();
    }

    // The world's queue holds exactly these events; they are handled as a
    // tick would.
    void handle(std::initializer_list<game::Event> events) {
        // Replaces whatever was queued, so events left over from earlier frames cannot add to the
        // counts.
        world().events.assign(events.begin(), events.end());
        screens::testing::handleEvents(*g_play);
    }
    int count(Cue c) const {
        int n = 0;
        for (const CueCall& k : cues) n += k.cue == c;
        return n;
    }
};

TEST_F(Play, ClearedLevelCountsUpAndGoesToTheNest) {
    app::TestSwitches& ts = app::testSwitches();
    // The level is flown for real up to the tally, so the ship must survive and fly without input;
    // the same autoplayer later leaves the tally.
    ts.god = ts.autowin = ts.bot = true;
    testing::internal::CaptureStdout();
    open();  // no run stored: a fresh one at level 0
    ASSERT_TRUE(runUntil([&] { return state() == 1; }, 2500)) << "no tally";
    screens::Tally& tally = *parts().tally;
    const game::World& w = world();
    ASSERT_EQ(tally.lines.size(), 6u);
    const char* keys[] = {"tally.kills", "tally.medals", "tally.grazes", "tally.nomiss", "tally.xp", "tally.credits"};
    // The order of the rows is fixed here because the checks below pick them by index.
    for (int i = 0; i < 6; ++i) EXPECT_STREQ(tally.lines[i].row.key, keys[i]);
    EXPECT_EQ(tally.lines[0].row.value, w.kills);
    EXPECT_EQ(tally.lines[0].row.max, w.spawned);
    EXPECT_EQ(tally.lines[1].row.value, w.medals);
    EXPECT_EQ(tally.lines[2].row.value, w.grazes);
    EXPECT_TRUE(tally.lines[3].row.yesNo);
    EXPECT_EQ(tally.lines[3].row.yes, w.deaths == 0);
    EXPECT_EQ(tally.lines[4].row.value, *parts().levelXp);
    EXPECT_GT(*parts().levelXp, 0);

    // Level 0: no per-level share, 20 for the clear, 30 without a loss,
    // 25 for nine foes in ten.
    const std::int64_t c = w.credits;
    // The share of foes is compared in whole numbers: 27 of 30 gives 270 >= 270 and earns the 25,
    // 26 of 30 gives 260 and does not. A level without foes earns none. The most this can add is
    // 75.
    const std::int64_t bonus = 20 + (w.deaths == 0 ? 30 : 0) +
                               (w.spawned > 0 && w.kills * 10 >= w.spawned * 9 ? 25 : 0);
    EXPECT_EQ(tally.lines[5].row.value, c + bonus);
    EXPECT_EQ(game::levelReward(w), c + bonus);

    // Kept as a plain number because w belongs to the play screen, which may be gone once the
    // tally has been left.
    const std::int64_t reward = c + bonus;
    ASSERT_TRUE(runUntil([&] { return !g_made.empty(); }, 200)) << "the autoplayer leaves the tally";
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_made, std::vector<std::string>{"Hangar 1"});
    const game::Progress& p = store::progress();
    EXPECT_EQ(p.stagesCleared, 1);
    EXPECT_EQ(p.runStage, 1);
    EXPECT_TRUE(p.runActive);
    // A fresh player starts with nothing, so the balance and the lifetime total both equal this
    // one reward.
    EXPECT_EQ(p.credits, reward);
    EXPECT_EQ(p.creditsTotal, reward);
    // The log counts levels from 1, the stored run from 0: stage 1 here is runStage 0.
    EXPECT_NE(out.find("[stage] start stage 1 loop 0"), std::string::npos);
    EXPECT_NE(out.find("[boss] warning stage 1"), std::string::npos);
    EXPECT_NE(out.find("[boss] down stage 1"), std::string::npos);
    EXPECT_NE(out.find("[stage] cleared stage 1: credits +" + std::to_string(reward)), std::string::npos);
    EXPECT_GT(count(Cue::Buy), 0) << "the credit row's chime";

    // The nest was drawn ahead during the tally: it opens painted.
    const std::size_t cached = gfx::orn::cachedSurfaces();
    testing::internal::CaptureStdout();
    screens::Hangar nest(1);
    testing::internal::GetCapturedStdout();
    frame.next();
    nest.update(frame.ctx);
    // Had the tally left something unpainted, this first frame of a new nest would have added it
    // to the cache and the count would differ.
    EXPECT_EQ(gfx::orn::cachedSurfaces(), cached);
}

TEST_F(Play, LevelEndLeadsToTheNextScreen) {
    struct Case {
        int stage, loop, tier;
        const char* made;
        int runStage;
    };
    // Levels 9 and 19 end a world of ten and lead to the map, 42 lies inside a world and leads to
    // the nest, and 99 is the last: it leads to the tunnel and puts the stored stage back to 0.
    const Case cases[] = {
        {.stage = 9, .loop = 0, .tier = 1, .made = "Map 4", .runStage = 10},
        {.stage = 19, .loop = 1, .tier = 1, .made = "Map 276", .runStage = 20},  // world 1, mode 4, loop flag
        {.stage = 42, .loop = 0, .tier = 1, .made = "Hangar 43", .runStage = 43},
        {.stage = 99, .loop = 0, .tier = 3, .made = "Tunnel 9", .runStage = 0},
        {.stage = 99, .loop = 2, .tier = 0, .made = "Tunnel 25", .runStage = 0},
    };
    app::TestSwitches& ts = app::testSwitches();
    ts.god = ts.autowin = ts.bot = true;
    for (const Case& c : cases) {
        nav::clear();
        nav::root(nav::Menu, 0);
        step(0.01);
        g_made.clear();
        game::Progress& p = store::progress();
        // Reset for each case, since a tier's bit set by an earlier one would stay in the store.
        // With stagesCleared equal to the level about to be flown, clearing it must add exactly
        // one.
        p.tiersCleared = 0;
        p.stagesCleared = c.stage;
        p.runDifficulty = c.tier;
        open(c.stage, c.loop);
        // Skips the waves; the boss still has to be met and beaten.
        world().skipTo(world().script.bossTime);
        ASSERT_TRUE(runUntil([&] { return !g_made.empty(); }, 800)) << c.made;
        EXPECT_EQ(g_made.front(), c.made);
        EXPECT_EQ(p.runStage, c.runStage) << c.made;
        EXPECT_EQ(p.stagesCleared, c.stage + 1) << c.made;
        // One bit per tier, set by the last level alone: tier 3 gives 8, tier 0 gives 1, and the
        // cases that end earlier leave 0.
        EXPECT_EQ(p.tiersCleared, c.stage == 99 ? 1 << c.tier : 0) << c.made;
    }
}

TEST_F(Play, RunStartBuildsTheWorldFromTheStoredRun) {
    game::Progress& p = store::progress();
    // The extra loops are added to the stored one: 2 + 3 makes the world's loop 5, while the seed
    // below still uses 2.
    p.runDifficulty = 5;  // Hard with three extra loops
    p.runContinues = 1;
    // Ten points past the threshold of level 4, so the level must be looked up from a total and
    // not from an exact match.
    p.pilotXp = game::pilotXpFor(4) + 10;
    open(23, 2);
    const game::World& w = world();
    EXPECT_EQ(w.stage, 23);
    EXPECT_EQ(w.loop, 5);
    EXPECT_EQ(w.difficulty, game::Difficulty::Hard);
    // Seeded with the stored loop, not the played one.
    const game::World twin(23, game::Difficulty::Hard, p.runLoadout, p.runLives, 0, 5,
                           game::World::levelSeed(23, 2));
    // The twin is never stepped, whereas open() has run one short frame, so that frame must not
    // draw from the generator either.
    EXPECT_EQ(w.rng.state, twin.rng.state);
    EXPECT_EQ(w.pilotLevel, 4);
    EXPECT_EQ(w.fieldW, 600);
}

TEST_F(Play, TestGearSwitches) {
    app::TestSwitches& ts = app::testSwitches();
    // Set before open(), because the world is built from them there.
    ts.weapon = 5;
    ts.style = 2;
    ts.god = true;
    open(3);
    const game::World& w = world();
    EXPECT_EQ(w.loadout.weapon, 5);
    EXPECT_EQ(w.loadout.sub, 0) << "sub-weapon and formation untouched";
    EXPECT_EQ(w.loadout.formation, 0);
    // The style goes to the whole set of weapons, not just to the one carried.
    for (const game::WeaponMods& m : w.mods.weapon) EXPECT_EQ(m.style, 2);
    EXPECT_TRUE(w.godMode);
}

TEST_F(Play, FramesRunWholeTicks) {
    open(0);
    const double t0 = world().time;
    // A tick is 1/120 s, so the 0.1 s that count make 12 ticks; the remaining 0.4 s are dropped
    // and not caught up later.
    step(0.5);  // counts as 0.1 s
    EXPECT_NEAR(world().time - t0, 12 * game::kTick, 1e-9);
    // Compared without a starting value, unlike the world's time: the frame run by open() must
    // have left this clock at zero.
    EXPECT_NEAR(*parts().clock, 12 * game::kTick, 1e-9);
    step(1.0 / 240);  // half a tick waits for the next frame
    EXPECT_NEAR(*parts().clock, 12 * game::kTick, 1e-9);
    step(1.0 / 240);
    EXPECT_NEAR(*parts().clock, 13 * game::kTick, 1e-9);
}

TEST_F(Play, FocusLossPausesOnlyAPlayerInFlight) {
    struct Case {
        int state;
        bool bot;
        bool pauses;
    };
    const Case cases[] = {{.state = 0, .bot = false, .pauses = true},
                          {.state = 0, .bot = true, .pauses = false},
                          {.state = 1, .bot = false, .pauses = false},
                          {.state = 2, .bot = false, .pauses = false}};
    for (const Case& c : cases) {
        app::testSwitches().bot = c.bot;
        open(0);
        if (c.state == 1) {
            world().phase = Phase::Cleared;
            // Just past the pause that follows a cleared level, so a single tick is enough to
            // reach the tally.
            world().phaseTime = 3.1;
            step(game::kTick);
        } else if (c.state == 2) {
            world().phase = Phase::GameOver;
            world().phaseTime = 2.1;
            step(game::kTick);
        }
        ASSERT_EQ(state(), c.state);
        const double clock = *parts().clock;
        // Written out instead of calling step(), because focusLost has to be set between next()
        // and the update.
        frame.ctx.dt = 0.05;
        frame.next();
        frame.ctx.focusLost = true;
        nav::update(frame.ctx);
        EXPECT_EQ(*parts().paused, c.pauses) << "state " << c.state << " bot " << c.bot;
        EXPECT_EQ(count(Cue::PauseSfx), 0) << "focus loss leaves the sounds alone";
        if (c.pauses) {
            // At 0.05 s this frame would otherwise have run six ticks.
            EXPECT_EQ(*parts().clock, clock) << "a paused world stands still";
        }
        // Back to the menu, so the next case opens a new play screen with no pause or end state
        // carried over.
        nav::pop();
        step(0.01);
    }
}

TEST_F(Play, FireIsMaskedAtTheEndAndLatchedIntoTheTally) {
    open(0);
    world().phase = Phase::Script;
    world().playerPos = {300, 500};
    world().invulnTimer = 0;
    step(0.05, input::ActFire);
    ASSERT_TRUE(world().fireHeld) << "in flight fire reaches the ship";
    // Only the phase changes between the two frames. The button stays down, so a cleared fireHeld
    // shows that the screen masks it.
    world().phase = Phase::Cleared;
    world().phaseTime = 0;
    step(0.05, input::ActFire);
    EXPECT_FALSE(world().fireHeld) << "no fire while the level is cleared";

    ASSERT_TRUE(runUntil([&] { return state() == 1; }, 60, input::ActFire));
    // The tally opened with fire down, so the latch is set and the button is ignored until it has
    // been seen released.
    EXPECT_TRUE(*parts().fireLatch);
    screens::Tally& tally = *parts().tally;
    // Held from before the tally: neither skips it nor presses "next".
    ASSERT_TRUE(runUntil([&] { return tally.time > tally.end() + 1; }, 200, input::ActFire));
    EXPECT_TRUE(g_made.empty());
    // One frame without fire is enough to open the latch. The hold that follows then counts as a
    // new press.
    step(0.05, 0);  // released
    EXPECT_FALSE(*parts().fireLatch);
    runUntil([&] { return !g_made.empty(); }, 10, input::ActFire);
    EXPECT_EQ(g_made, std::vector<std::string>{"Hangar 1"});
}

TEST_F(Play, FirePressedAgainSkipsTheCountUp) {
    open(0);
    world().phase = Phase::Cleared;
    world().phaseTime = 3.1;
    step(game::kTick);
    ASSERT_EQ(state(), 1);
    // The four released frames also bring the count-up past 0.4 s, which is checked before the
    // press is tried.
    step(0.1);  // fire released: the latch opens
    step(0.1);
    step(0.1);
    step(0.1);
    screens::Tally& tally = *parts().tally;
    ASSERT_GT(tally.time, 0.4);
    step(0.02, input::ActFire);
    EXPECT_GE(tally.time, tally.end()) << "skipped to the end";
    // The press that skips the count-up must not leave the tally as well. The ten frames below
    // give the held button 1 s, enough for the 0.6 s it needs.
    EXPECT_TRUE(g_made.empty());
    runUntil([&] { return !g_made.empty(); }, 10, input::ActFire);
    EXPECT_EQ(g_made, std::vector<std::string>{"Hangar 1"}) << "held on, it presses next after 0.6 s";
}

TEST_F(Play, EventsBecomeEffectsAndCues) {
    open(0);
    gfx::Fx& fx = *parts().fx;
    const game::Vec2 at{300, 300};

    // A lone hit gives the number of particles to compare with, so the test does not depend on how
    // many a hit makes.
    handle({{.kind = EventKind::Hit, .pos = at, .value = 1}});
    const std::size_t oneHit = fx.particles.size();
    ASSERT_GT(oneHit, 0u);
    fx.particles.clear();
    cues.clear();
    step(0.1);  // the throttle runs out
    // Cleared again, since the frame just stepped may have added particles and cues of its own.
    fx.particles.clear();
    cues.clear();
    handle({{.kind = EventKind::Hit, .pos = at, .value = 1}, {.kind = EventKind::Hit, .pos = at, .value = 1}});
    EXPECT_EQ(fx.particles.size(), oneHit) << "the second hit of a tick makes nothing";
    EXPECT_EQ(count(Cue::Hit), 1);

    struct Popup {
        int points;
        double size;
    };
    // The two sides of the limit: from 10000 points the popup is larger, at 9999 it keeps the
    // normal size.
    for (const Popup& c : {Popup{.points = 10000, .size = 1.4}, Popup{.points = 9999, .size = 1.0}}) {
        fx.popups.clear();
        handle({{.kind = EventKind::ScorePopup, .pos = at, .a = c.points}});
        ASSERT_EQ(fx.popups.size(), 1u);
        EXPECT_EQ(fx.popups[0].size, c.size) << c.points;
        EXPECT_EQ(fx.popups[0].text, std::to_string(c.points));
    }
}

TEST_F(Play, PickupPopups) {
    open(0);
    gfx::Fx& fx = *parts().fx;
    const int option = static_cast<int>(game::ItemKind::Option);
    struct Case {
        int kind, detail, options;
        const char* text;  // null: no popup
        std::uint32_t rgb;
        bool effect;
    };
    const Case cases[] = {
        {.kind = option, .detail = 2, .options = 3, .text = "+1 FIREFLY", .rgb = 0xA0E0FF, .effect = true},
        {.kind = option, .detail = 2, .options = 4, .text = "Circle", .rgb = 0x80E0FF, .effect = true},
        {.kind = static_cast<int>(game::ItemKind::Sub), .detail = 3, .options = 0, .text = "Spore Bombs",
         .rgb = 0xFFA060, .effect = true},
        {.kind = static_cast<int>(game::ItemKind::Medal), .detail = 0, .options = 0, .text = nullptr, .rgb = 0,
         .effect = true},
        {.kind = static_cast<int>(game::ItemKind::Crystal), .detail = 0, .options = 0, .text = nullptr, .rgb = 0,
         .effect = false},
    };
    for (const Case& c : cases) {
        fx.popups.clear();
        fx.particles.clear();
        cues.clear();
        // The same pickup reads differently by this count: with 3 the popup announces one more,
        // with 4 it names "Circle" instead.
        world().loadout.options = c.options;
        handle({{.kind = EventKind::Pickup, .pos = {200, 200}, .a = c.kind, .b = c.detail}});
        // The sound does not depend on the rest: the crystal has neither popup nor particles and
        // still asks for one cue.
        EXPECT_EQ(count(Cue::Pickup), 1) << c.kind;
        EXPECT_EQ(!fx.particles.empty(), c.effect) << c.kind;
        if (!c.text) {
            EXPECT_TRUE(fx.popups.empty()) << c.kind;
            continue;
        }
        ASSERT_EQ(fx.popups.size(), 1u);
        EXPECT_EQ(fx.popups[0].text, c.text);
        EXPECT_EQ(fx.popups[0].rgb, c.rgb) << c.text;
    }
}

TEST_F(Play, AttackCriesAreSpacedOut) {
    open(0);
    const game::Event attack{.kind = EventKind::BeastCall, .pos = {300, 200}, .a = 1};
    handle({attack});
    EXPECT_EQ(count(Cue::BeastCall), 1) << "the first cry of a screen sounds";
    cues.clear();
    step(0.1);
    step(0.1);
    handle({attack});
    EXPECT_EQ(count(Cue::BeastCall), 0) << "within 1.8 s";
    // With the two frames above this makes 1.9 s since the cry that sounded, but only 1.7 s since
    // the refused one. A refused cry therefore must not start the wait again.
    for (int i = 0; i < 17; ++i) step(0.1);
    handle({attack});
    EXPECT_EQ(count(Cue::BeastCall), 1);
    cues.clear();
    // Sent straight after an attack cry that sounded, when another attack would be refused.
    handle({{.kind = EventKind::BeastCall, .pos = {300, 200}, .a = 4}});
    ASSERT_EQ(count(Cue::BeastCall), 1) << "other cries are never held back";
    EXPECT_EQ(cues[0].arg, static_cast<int>(audio::Call::Enter));
}

TEST_F(Play, HurtCryStrengthFollowsTheHealthLost) {
    app::testSwitches().god = true;
    open(0);
    game::World& w = world();
    w.skipTo(w.script.bossTime);
    ASSERT_TRUE(runUntil([&] { return world().boss() && world().phase == Phase::Boss; }, 400));
    game::Enemy* boss = w.find(w.boss()->id);
    // Keeps shots from changing its health, so the loss made by hand is the only one.
    boss->invulnerable = true;
    for (int i = 0; i < 12; ++i) step(0.1);  // any earlier cry's pause runs out
    boss->maxHp = 4000;
    boss->hp = 3000;
    // Lets the screen see 3000 as the health to compare with. Without this tick the jump to the
    // new figures could itself be taken for a loss.
    step(game::kTick);
    cues.clear();
    boss->hp -= 200;
    step(game::kTick);
    ASSERT_EQ(count(Cue::BeastCall), 1);
    EXPECT_EQ(cues.back().arg, static_cast<int>(audio::Call::Hurt));
    EXPECT_EQ(cues.back().value, 1) << "200 / (0.025 x 4000) = 2, at most 1";
}

TEST_F(Play, GameOverBanksTheCrystalsAndEndsTheRun) {
    struct Case {
        std::int64_t score;
        bool fullTable;
        const char* made;
    };
    const Case cases[] = {{.score = 5000, .fullTable = true, .made = nullptr},
                          {.score = 5000, .fullTable = false, .made = "Scores 0"}};
    for (const Case& c : cases) {
        game::Progress& p = store::progress();
        p.scores.clear();
        // Ten scores from 900000 down to 899991 leave no place for 5000, so no score screen opens;
        // with an empty table the same score gets in.
        if (c.fullTable)
            for (int i = 0; i < 10; ++i) p.scores.push_back({.score = 900000 - i});
        p.credits = 1000;
        p.creditsTotal = 5000;
        g_made.clear();
        open(19);
        world().credits = 120;
        world().score = c.score;
        world().phase = Phase::GameOver;
        world().phaseTime = 2.1;
        step(game::kTick);
        ASSERT_EQ(state(), 2);
        EXPECT_EQ(cues.back().cue, Cue::Song);
        EXPECT_EQ(cues.back().arg, static_cast<int>(audio::Song::Over));
        const double clock = *parts().clock;
        // Eight frames of 0.1 s would be 96 ticks if the field still ran.
        for (int i = 0; i < 8; ++i) step(0.1);
        EXPECT_EQ(*parts().clock, clock) << "the field stands still";
        EXPECT_TRUE(p.runActive) << "the panel waits for the player";
        // The menu button holds the focus, so Ok takes it even before 1.5 s;
        // once it is taken the screen is gone and only the stored run is read.
        for (int i = 0; i < 20 && p.runActive; ++i) step(0.1, 0, {app::UiKey::Ok});
        ASSERT_FALSE(p.runActive) << "Ok chooses the menu";
        // The stage share is 19 x 120 / 40 = 57, which with the 120 collected makes 177. It is
        // added to the balance and to the lifetime total alike.
        EXPECT_EQ(p.credits, 1000 + 177) << "120 + 19 x 120 / 40";
        EXPECT_EQ(p.creditsTotal, 5000 + 177);
        EXPECT_FALSE(p.runActive);
        if (c.made) {
            ASSERT_FALSE(g_made.empty());
            EXPECT_EQ(g_made.front(), c.made);
            ASSERT_FALSE(p.scores.empty());
            EXPECT_EQ(p.scores[0].name, "---");
            // The table counts levels from 1, so stage 19 is entered as 20.
            EXPECT_EQ(p.scores[0].stage, 20);
            EXPECT_EQ(p.scores[0].score, c.score);
        } else {
            // The menu makes no entry in g_made, so an empty list means that no other screen was
            // opened.
            EXPECT_TRUE(g_made.empty()) << "popped back to the menu";
            EXPECT_EQ(p.scores.size(), 10u);
        }
        nav::clear();
        nav::root(nav::Menu, 0);
        step(0.01);
    }
}

// Fire held through the fall: its key repeats do not press the panel's
// button, however long; once it is let go, the next Ok does. Before, the
// repeats chose the menu as soon as the panel took them. Fire is let go
// and pressed anew in flight first, so that the confirm held when the play
// screen opened is over and only the game over's own latch holds it back.
TEST_F(Play, FireHeldThroughAGameOverWaitsForItsRelease) {
    game::Progress& p = store::progress();
    open(3);
    step(0.1);
    step(0.1, input::ActFire, {app::UiKey::Ok});
    for (int i = 0; i < 3; ++i) step(0.1, input::ActFire, {app::UiKey::Ok});
    ASSERT_EQ(state(), 0) << "still flying";
    world().phase = Phase::GameOver;
    world().phaseTime = 2.1;
    step(game::kTick, input::ActFire, {app::UiKey::Ok});
    ASSERT_EQ(state(), 2);
    // Four seconds of repeats, well beyond the 1.5 s that the panel waits in the test above, so
    // the latch and not that wait must be what holds them back.
    for (int i = 0; i < 40; ++i) step(0.1, input::ActFire, {app::UiKey::Ok});
    EXPECT_TRUE(p.runActive) << "the panel waits for a new press";
    // A frame with nothing held releases the latch; Ok follows in a frame of its own, without
    // fire.
    step(0.1);
    step(0.1, 0, {app::UiKey::Ok});
    EXPECT_FALSE(p.runActive);
}

TEST_F(Play, AutoplayerContinuesALostRun) {
    app::testSwitches().bot = true;
    open(5);
    world().credits = 40;
    world().phase = Phase::GameOver;
    world().phaseTime = 2.1;
    step(game::kTick);
    ASSERT_EQ(state(), 2);
    testing::internal::CaptureStdout();
    // Five seconds for the autoplayer to choose on the panel; success is the return from state 2
    // to flight.
    runUntil([&] { return state() == 0; }, 50);
    const std::string out = testing::internal::GetCapturedStdout();
    const game::Progress& p = store::progress();
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(p.runContinues, 1);
    // The crystals are banked on continuing too: 40 plus 5 x 40 / 40 = 5 makes 45, starting from
    // an empty purse.
    EXPECT_EQ(p.credits, 40 + 5 * 40 / 40);
    EXPECT_TRUE(p.runActive);
    EXPECT_NE(out.find("[continue] stage 6 continues 1"), std::string::npos);
    EXPECT_NE(out.find("[stage] start stage 6"), std::string::npos);
}

TEST_F(Play, PausePanel) {
    open(0);
    // The pause key comes with a Back in the same frame: the panel stays.
    frame.ctx.dt = 0.02;
    // Were Back still handled after the pause key had opened the panel, it would close it again
    // within the same frame.
    frame.next({app::UiKey::Back});
    frame.ctx.pause = true;
    nav::update(frame.ctx);
    EXPECT_TRUE(*parts().paused);
    ASSERT_EQ(count(Cue::PauseSfx), 1);
    EXPECT_EQ(cues.back().arg, 1);
    const double clock = *parts().clock;
    step(0.1);
    EXPECT_EQ(*parts().clock, clock);

    // Settings, then back: still paused.
    const double u = frame.ctx.uiScale;
    // The place of the settings button, worked out from the panel's layout: at scale 1 it is 288 +
    // 58 + 23 = 369 down. If the panel's rows move, this must follow.
    const double bx = 640, by = 0.4 * 720 + 58 * u + 23 * u;
    frame.ctx.dt = 0.02;
    frame.next();
    frame.click(bx, by);
    nav::update(frame.ctx);
    EXPECT_EQ(g_made, std::vector<std::string>{"Settings"});
    // The play screen stayed on the stack below the settings page, so its paused state has to
    // survive.
    nav::pop();
    step(0.02);
    EXPECT_TRUE(*parts().paused);

    // Back alone closes the panel. The cue's argument tells the two apart: 1 when the pause
    // begins, 0 when it ends.
    step(0.02, 0, {app::UiKey::Back});
    EXPECT_FALSE(*parts().paused);
    EXPECT_EQ(cues.back().cue, Cue::PauseSfx);
    EXPECT_EQ(cues.back().arg, 0);
}

TEST_F(Play, BossTestMovesBetweenLevels) {
    app::testSwitches().bossTest = true;
    testing::internal::CaptureStdout();
    open(0);
    frame.ctx.dt = 0.02;
    frame.next();
    frame.ctx.prev = true;
    nav::update(frame.ctx);
    // The step back from level 0 wraps round to the last of the hundred.
    EXPECT_EQ(world().stage, 99) << "PageUp from the first level";
    EXPECT_GE(world().time, world().script.bossTime - 1);

    world().phase = Phase::GameOver;
    // Less than the 2.1 s used for the game over panel elsewhere: a boss test restarts the fight
    // and does not show the panel.
    world().phaseTime = 1.6;
    step(game::kTick);
    EXPECT_EQ(world().stage, 99) << "a lost fight starts again";
    EXPECT_NE(world().phase, Phase::GameOver);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[debug] boss test level 100: beast."), std::string::npos);
    nav::clear();
    EXPECT_FALSE(app::testSwitches().bossTest) << "it ends with the play screen";
}

}  // namespace

// The vulture's downbeats blow dust: one burst of three dust clouds a side
// and six swirls per wing cycle, none from a beast without that rule.
TEST_F(Play, VultureWingsBlowDustOncePerBeat) {
    struct Case {
        int stage;
        bool dust;
    };
    for (const Case c : {Case{.stage = 13, .dust = true}, Case{.stage = 14, .dust = false}}) {
        SCOPED_TRACE(c.stage);
        app::testSwitches().god = true;
        open(c.stage);
        game::World& w = world();
        w.skipTo(w.script.bossTime);
        // Waits until the boss can be hit, so its entrance does not count towards the beats.
        ASSERT_TRUE(runUntil([&] { return world().boss() && world().boss()->targetable; }, 600));
        std::vector<double> bursts;  // birth times of the swirls seen
        for (int i = 0; i < 600; ++i) {  // 5 s in ticks
            step(game::kTick);
            for (const gfx::Particle& p : parts().fx->particles) {
                if (p.kind != static_cast<std::uint8_t>(gfx::ParticleKind::Swirl)) continue;
                // The swirls of one burst share a birth time, so each new time is a new burst,
                // however many swirls it holds and however many ticks they live.
                if (std::find(bursts.begin(), bursts.end(), p.born) == bursts.end()) bursts.push_back(p.born);
            }
        }
        if (!c.dust) {
            EXPECT_TRUE(bursts.empty());
        } else {
            // About one beat a second; never a burst on two frames running.
            EXPECT_GE(bursts.size(), 3u);
            EXPECT_LE(bursts.size(), 7u);
            // Bursts are noted in the order the particle list yields them, so they are sorted
            // before neighbours are compared. More than 0.5 s apart means more than 60 ticks.
            std::sort(bursts.begin(), bursts.end());
            for (std::size_t k = 1; k < bursts.size(); ++k) EXPECT_GT(bursts[k] - bursts[k - 1], 0.5);
        }
        // Drops this level's screen and puts back the bare menu, so the next beast starts with no
        // particles from this one.
        nav::clear();
        nav::root(nav::Menu, 0);
        step(0.01);
    }
}
