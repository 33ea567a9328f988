// The play screen: runs one level in fixed 1/120 s ticks, counts the
// cleared level up in its tally, ends a lost run on the game-over panel,
// and hands over to the nest, the map or the tunnel; also the run start.
// Its events, panels and test modes are in the play_*.cpp files beside it.
#include "screens/play.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

#include "app/clock.h"
#include "app/ctx.h"
#include "app/nav.h"
#include "app/switches.h"
#include "audio/audio.h"
#include "game/bestiary.h"
#include "game/bot.h"
#include "game/field.h"
#include "game/progress.h"
#include "game/run.h"
#include "game/skills.h"
#include "game/world.h"
#include "gfx/core/sprites.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/ornament.h"
#include "gfx/play/fx.h"
#include "gfx/play/motion.h"
#include "gfx/play/render.h"
#include "gfx/play/stagebg.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/touch.h"
#include "screens/ahead.h"
#include "screens/codes.h"
#include "screens/play_screen.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "screens/tally.h"
#include "store/store.h"

namespace screens {

namespace play_screen {

using game::Phase;

namespace {

constexpr double kTick = game::kTick;
// Fire, bomb and overdrive: kept from the world while a level is cleared.
constexpr std::uint32_t kActionMask = input::ActFire | input::ActBomb | input::ActHyper;

double msSince(double t0) { return 1000 * (app::nowSeconds() - t0); }

// Main-thread milliseconds a frame gives the fight played ahead: it is over
// in a second or two, long before the beast comes.
constexpr double kFightAheadMs = 2;

// Seconds of tally before the nest is drawn ahead: it lasts some five, and
// the nest takes about thirty frames.
constexpr double kNestAheadFromS = 1;

}  // namespace

// -- construction -------------------------------------------------------------

Play::Play() {
    setUpFx();
    platform::logInfo("screen", "play");
    begin();
}

Play::Play(Preview) : preview(true) {
    setUpFx();
    const game::Progress& p = store::progress();
    if (!p.runActive) return;
    makeWorld(p);
    fx.setLevel(store::settings().effects);
}

Play::~Play() {
    // Boss-test mode lasts for one play screen.
    if (!preview) app::testSwitches().bossTest = false;
}

void Play::setUpFx() {
    fx.particles.reserve(5000);
    fx.cap = 5000;
    fx.density = 1.0;
    fx.flashColor = 0xFFFFFF;
    fx.rng = 0x01234567;
}

void Play::resumed() { paused = state == Flying; }

void Play::begin() {
    game::Progress& p = store::progress();
    const game::Settings& settings = store::settings();

    // A run in memory only: nothing is saved or logged for it.
    if (!p.runActive) game::newRun(p, 0, settings.difficulty);
    makeWorld(p);
    if (app::testSwitches().bossTest)
        platform::logInfo("debug", "boss test level %d: %s", p.runStage + 1, game::beastFor(p.runStage).key);

    bot = game::Bot{};
    bot.rngState = static_cast<std::uint32_t>(p.runStage * 31 + p.runContinues * 101 + 7);
    botOverWait = 0;

    fx.particles.clear();
    fx.popups.clear();
    fx.shake = 0;
    fx.flash = 0;
    fx.setLevel(settings.effects);

    state = Flying;
    paused = false;
    bossSongStarted = false;
    prewarmScale = 0;
    fightAhead.reset();
    clock = 0;
    stepAccum = 0;

    gfx::dropStageTiles();
    song(audio::songForStage(p.runStage / 10));
    platform::logInfo("stage", "start stage %d loop %d difficulty %d score %ld lives %d weapon %d level %d options %d",
                      p.runStage + 1, p.runLoop, p.runDifficulty, asLong(p.runScore), p.runLives,
                      static_cast<int>(p.runLoadout.weapon), p.runLoadout.level, p.runLoadout.options);
}

// The world of the run's level as the run and the test switches make it.
void Play::makeWorld(const game::Progress& p) {
    const app::TestSwitches& ts = app::testSwitches();
    // Seeded with the run's own loop: the tiers' extra loops replay the
    // same level draws.
    const std::uint64_t seed = game::World::levelSeed(p.runStage, p.runLoop);
    const double fieldW = std::clamp(gfx::wideFieldW(), game::kBaseFieldW, game::kMaxFieldW);

    const int tier = p.runDifficulty;
    const auto difficulty = static_cast<game::Difficulty>(std::min(std::max(tier, 0), 2));
    const int loop = p.runLoop + std::max(tier, 2) - 2;
    world = std::make_unique<game::World>(p.runStage, difficulty, p.runLoadout, p.runLives, p.runScore, loop,
                                          seed, fieldW);

    const game::Perks perks = game::perks(p);
    world->setPerks(perks.magnetRadius, perks.hyperMul, perks.shields, perks.level, perks.options, perks.missile);

    game::Mods mods = game::mods(p);
    if (ts.style >= 0)
        for (game::WeaponMods& w : mods.weapon) w.style = ts.style;
    world->mods = mods;

    const int level = game::pilotLevel(p.pilotXp);
    world->setPilot(game::pilotDamage(level), game::pilotArmor(level), true);
    world->pilotLevel = level;
    world->pilotXpFrac = game::pilotXpFrac(p.pilotXp);
    pilotLevel = level;
    levelXp = 0;

    if (ts.gearMax) world->giveMax();
    if (ts.weapon >= 0 || ts.sub >= 0 || ts.form >= 0) world->setTestGear(ts.weapon, ts.sub, ts.form);
    if (ts.god) world->godMode = true;
    if (ts.at > 0) world->skipTo(ts.at);
    if (ts.bossTest) world->skipTo(world->script.bossTime);
}

// -- one frame ------------------------------------------------------------------

void Play::update(app::Ctx& ctx) {
    frameStart = app::nowSeconds();
    ctx.playing = true;
    if (!world) return;
    leaving = false;
    const app::TestSwitches& ts = app::testSwitches();

    readPauseKeys(ctx);
    if (!paused && state != Over) {
        const double scroll = world->scroll;
        simulate(ctx);
        fx.update(std::min(ctx.dt, 0.1), clock, world->scroll - scroll);
        trailsAndDust();
    }
    if (!ts.bossReelDir.empty()) bossReel(ctx);
    if (ts.bot) autoplayer(ctx);
    if (ts.bossTest && !paused) bossTestKeys(ctx);
    draw(ctx);
}

void Play::readPauseKeys(app::Ctx& ctx) {
    if (state != Flying) return;
    // Losing the window pauses the game but leaves the sounds alone; the
    // autoplayer never pauses, so unattended runs go on in the background.
    if (ctx.focusLost && !paused && !app::testSwitches().bot) paused = true;
    if (ctx.pause) {
        paused = !paused;
        pauseSfx(paused);
    }
}

void Play::simulate(app::Ctx& ctx) {
    const game::Settings& settings = store::settings();
    const app::TestSwitches& ts = app::testSwitches();
    stepAccum += std::min(ctx.dt, 0.1);
    std::uint32_t bits = ctx.held;
    if (settings.autoFire || ts.fire) bits |= input::ActFire;
    // A hair below a whole tick still runs it: 0.1 s is twelve ticks even
    // after twelve inexact subtractions of 1/120.
    const bool wasOver = state == Over;
    while (stepAccum >= kTick - 1e-9 && state != Over) {
        std::uint32_t tickBits = bits;
        if (state == Tallying || world->phase == Phase::Cleared) tickBits &= ~kActionMask;
        if (ts.bot && state == Flying) tickBits = bot.step(*world);
        tick(tickBits);
    }
    // Fire held through the fall must not press the game-over panel's button.
    if (state == Over && !wasOver) nav::latchConfirm(ctx);
}

void Play::tick(std::uint32_t bits) {
    const app::TestSwitches& ts = app::testSwitches();
    world->step(bits);
    takeXp();
    clock += kTick;
    stepAccum -= kTick;
    handleEvents();
    bossHurtCalls();
    hitCooldown -= kTick;
    shotCooldown -= kTick;
    enemyShotCooldown -= kTick;
    grazeCooldown -= kTick;
    if (world->phase == Phase::Boss && !bossSongStarted) {
        bossSongStarted = true;
        song(world->stage % 10 == 9 ? audio::Song::FinalBoss : audio::Song::Boss);
    }
    if (ts.autowin && world->phase == Phase::Boss && world->phaseTime > 3) world->killAllForTest();
    if (std::fmod(world->time, 5.0) < kTick) flightLog();
    changeState();
}

void Play::takeXp() {
    const std::int64_t xp = world->xpEarned;
    world->xpEarned = 0;
    if (xp <= 0) return;
    game::Progress& p = store::progress();
    game::earnXp(p, xp);
    levelXp += xp;
    const int level = game::pilotLevel(p.pilotXp);
    if (level > pilotLevel) {
        // Charges already used in this level stay used.
        world->setPilot(game::pilotDamage(level), game::pilotArmor(level), false);
        cue(Cue::Extend);
        platform::logInfo("pilot", "level %d (xp %ld, damage x%.2f, armor %d)", level, asLong(p.pilotXp),
                          game::pilotDamage(level), game::pilotArmor(level));
        pilotLevel = level;
        world->levelUpAt = world->time;
    }
    world->pilotLevel = level;
    world->pilotXpFrac = game::pilotXpFrac(p.pilotXp);
}

void Play::flightLog() const {
    const game::World& w = *world;
    const game::Loadout& l = w.loadout;
    platform::logInfo("flight",
                      "stage %d t=%.0f phase %d scroll %.0f score %ld lives %d weapon %d lv %d opt %d mis %d "
                      "bombs %d enemies %zu bullets %zu fx %zu",
                      w.stage + 1, w.time, static_cast<int>(w.phase), w.scrollSpeed, asLong(w.score), w.lives,
                      static_cast<int>(l.weapon), l.level, l.options, l.missile, l.bombs, w.enemies.size(),
                      w.bullets.size(), fx.particles.size());
}

void Play::changeState() {
    const game::World& w = *world;
    if (state == Flying && w.phase == Phase::Cleared && w.phaseTime > 3) {
        tally = std::make_unique<Tally>(std::vector<TallyRow>{
            {.key = "tally.kills", .value = w.kills, .max = w.spawned},
            {.key = "tally.medals", .value = w.medals},
            {.key = "tally.grazes", .value = w.grazes},
            {.key = "tally.nomiss", .value = 0, .yesNo = true, .yes = w.deaths == 0},
            {.key = "tally.xp", .value = levelXp},
            {.key = "tally.credits", .value = game::levelReward(w)},
        });
        state = Tallying;
        fireLatch = true;
    }
    if (state == Tallying) tally->step(kTick);
    if (state == Flying && w.phase == Phase::GameOver && w.phaseTime > 2) {
        state = Over;
        song(audio::Song::Over);
        platform::logInfo("gameover", "stage %d score %ld", w.stage + 1, asLong(w.score));
    }
}

// -- level end, game over, continue --------------------------------------------

void Play::levelEnd() {
    if (leaving) return;
    leaving = true;
    game::Progress& p = store::progress();
    const game::LevelEnd end = game::endLevel(p, *world);
    store::saveProgress();
    platform::logInfo("stage", "cleared stage %d: credits +%ld (total %ld) score %ld", end.cleared + 1,
                      asLong(end.reward), asLong(p.credits), asLong(p.runScore));
    switch (end.next) {
        case game::AfterLevel::Hangar: nav::replace(nav::Hangar, end.cleared + 1); break;
        case game::AfterLevel::WorldCleared:
            nav::replace(nav::Map, mapCode({.mode = WorldCleared, .world = end.cleared / 10, .loop = p.runLoop > 0}));
            break;
        case game::AfterLevel::Tunnel: nav::replace(nav::Tunnel, tunnelCode({.world = 9, .loop = p.runLoop > 0})); break;
    }
}

void Play::recordScore() {
    game::Progress& p = store::progress();
    scoreRank = game::recordLostScore(p, *world, static_cast<std::int64_t>(std::time(nullptr)));
    if (scoreRank >= 0) store::saveProgress();
}

void Play::gameOverChosen() {
    if (leaving) return;
    leaving = true;
    game::Progress& p = store::progress();
    game::payLostLevel(p, *world);
    recordScore();
    game::endRun(p);
    store::saveProgress();
    song(audio::Song::Title);
    if (scoreRank < 0) nav::pop();
    else nav::replace(nav::Scores, scoreRank);
}

// -- drawing --------------------------------------------------------------------

gfx::HudInfo Play::hudInfo() const {
    const game::Progress& p = store::progress();
    gfx::HudInfo info;
    info.bestScore = p.scores.empty() ? 0 : p.scores.front().score;
    info.continues = p.runContinues;
    std::int64_t c = world->credits;
    if (state == Tallying && tally) {
        // The HUD's balance counts up in step with the tally.
        const std::int64_t reward = game::levelReward(*world);
        const double f = std::clamp(tally->time / std::max(tally->end(), 0.1), 0.0, 1.0);
        c += std::lround(static_cast<double>(reward - c) * f);
    }
    info.credits = game::addSaturating(p.credits, c);
    return info;
}

gfx::View Play::fieldView(const app::Ctx& ctx) const {
    const game::Settings& settings = store::settings();
    gfx::View view = gfx::fieldView(ctx, world->fieldW);
    if (settings.screenShake && !paused) {
        view.camX = std::sin(91 * clock) * fx.shake * 0.6;
        view.camY = std::cos(77 * clock) * fx.shake * 0.6;
    }
    view.time = clock;
    view.detail = settings.effects;
    return view;
}

gfx::RenderOpts Play::renderOpts() const {
    gfx::RenderOpts opts;
    opts.showHitbox = store::settings().showHitbox;
    opts.softFlash = false;
    opts.world = app::testSwitches().world;
    return opts;
}

void Play::draw(app::Ctx& ctx) {
    const gfx::View view = fieldView(ctx);
    if (view.scale != tileScale) {
        if (tileScale > 0) gfx::dropStageTiles();
        tileScale = view.scale;
    }
    const gfx::HudInfo info = hudInfo();
    // First, so a painter thread has the world's drawing to paint it in.
    gfx::paintHudAhead(ctx, view, *world);
    paintGameOverShipAhead(ctx, view);
    gfx::drawPanels(ctx, view, *world, clock, info.credits);
    gfx::drawWorld(*world, view, fx, clock, renderOpts());
    gfx::drawHud(ctx, view, *world, fx, info);
    // After the first frame's own requests, so the visible ground tiles
    // and the HUD come first.
    if (view.scale != prewarmScale) {
        const double t0 = app::nowSeconds();
        const int queued = gfx::paintAheadLevel(*world, view);
        const double ms = msSince(t0);
        platform::logInfo("ahead", "level %d: %d sprites for the painter threads (%.1f ms)", world->stage + 1, queued,
                          ms);
        prewarmScale = view.scale;
        fightAhead = std::make_unique<gfx::FightAhead>(*world, view);
        fightAheadQueued = 0;
        fightAheadMs = 0;
    } else if (fightAhead) {
        playFightAhead();
    }
    if (ctx.overlay) drawTestLines(ctx, view);
    if (touch::active()) touch::draw(ctx, view, -1, false, state == Flying && !paused);
    if (!ctx.overlay) return;
    if (state == Tallying && tally) drawTallyPanel(ctx, view);
    if (state == Over) drawGameOver(ctx, view);
    if (state == Flying) drawGameOverAhead(ctx, view);
    if (paused) drawPause(ctx);
    if (state == Tallying && !leaving) drawNestAhead(ctx);
}

// The level's end is worked out on a copy of the progress: only where it
// leads to the nest is the nest drawn ahead, once the tally has shown for a
// second (its first frames bring in the panel and are long already).
void Play::drawNestAhead(app::Ctx& ctx) {
    if (!tally || tally->time < kNestAheadFromS) return;
    if (!nestAhead) {
        if (nestAheadAsked) return;
        nestAheadAsked = true;
        game::Progress after = store::progress();
        const game::LevelEnd end = game::endLevel(after, *world);
        if (end.next == game::AfterLevel::Hangar) nestAhead = std::make_unique<NestAhead>(end.cleared + 1, after);
        return;
    }
    if (msSince(frameStart) < kNestAheadAfterMs) nestAhead->step(ctx);
}

// The first frame plays the ticks of a frame's time before it draws; its
// events have no effects here, nor its experience (which the stored
// progress would earn). Then, a part a frame: the side panels and the field
// as sprites queued, the HUD as texts asked for and replayed drawings kept,
// and the level's sprites as the first frame queues them after its own.
bool Play::drawAhead(app::Ctx& ctx) {
    if (!world) return false;
    const int k = aheadPart++;
    if (k == 0) {
        const app::TestSwitches& ts = app::testSwitches();
        const std::uint32_t bits = store::settings().autoFire || ts.fire ? std::uint32_t{input::ActFire} : 0;
        const double scroll = world->scroll;
        for (int i = 0; i < 2; ++i) {
            world->step(bits);
            world->events.clear();
            world->xpEarned = 0;
            clock += kTick;
        }
        fx.update(2 * kTick, clock, world->scroll - scroll);
        trailsAndDust();
    }
    const gfx::View view = fieldView(ctx);
    if (k == 0) {
        gfx::PaintAhead sprites;
        gfx::drawPanels(ctx, view, *world, clock, hudInfo().credits);
        gfx::RenderOpts opts = renderOpts();
        opts.stage = false;
        gfx::drawWorld(*world, view, fx, clock, opts);
        return true;
    }
    if (k == 1) {
        gfx::orn::TextsAhead texts;
        gfx::drawHud(ctx, view, *world, fx, hudInfo());
        drawTestLines(ctx, view);
        return true;
    }
    gfx::paintAheadLevel(*world, view, false);
    return false;
}

void Play::playFightAhead() {
    const double t0 = app::nowSeconds();
    do fightAheadQueued += fightAhead->advance(4);
    while (!fightAhead->done() && msSince(t0) < kFightAheadMs);
    fightAheadMs += msSince(t0);
    if (!fightAhead->done()) return;
    platform::logInfo("ahead", "level %d beast fight: %d sprites for the painter threads (%.1f ms)", world->stage + 1,
                      fightAheadQueued, fightAheadMs);
    fightAhead.reset();
}

}  // namespace play_screen

using play_screen::Play;

PlayAhead::PlayAhead() : play(std::make_unique<Play>(Play::Preview{})) {}

PlayAhead::~PlayAhead() = default;

bool PlayAhead::step(const app::Ctx& frame) {
    if (done) return false;
    app::Ctx c;
    if (!scratch.open(frame, c)) {
        done = true;
        return false;
    }
    const double t0 = app::nowSeconds();
    done = !play->drawAhead(c);
    cairo_destroy(c.overlay);
    tally.add(1000 * (app::nowSeconds() - t0));
    if (done) {
        scratch.release();
        if (play->world)
            platform::logInfo("ahead", "level %d first frame: %d parts on as many frames (%.1f ms, longest %.1f ms)",
                              play->world->stage + 1, tally.parts, tally.totalMs, tally.longestMs);
        play.reset();
    }
    return !done;
}

std::unique_ptr<app::Screen> makePlay(int) { return std::make_unique<Play>(); }

void startNewRun(int stage, bool viaMap) {
    game::Progress& p = store::progress();
    game::newRun(p, stage, store::settings().difficulty);
    store::saveProgress();
    platform::logInfo("run", "new run: stage %d, difficulty %d, lives %d", p.runStage + 1, p.runDifficulty, p.runLives);
    nav::push(viaMap ? nav::Map : nav::Play, 0);
}

namespace testing {

PlayParts inspect(app::Screen& s) {
    Play& p = static_cast<Play&>(s);
    return {p.world.get(), &p.fx, p.tally.get(), &p.state, &p.paused, &p.fireLatch, &p.clock, &p.levelXp,
            &p.scoreRank};
}

void handleEvents(app::Screen& s) { static_cast<Play&>(s).handleEvents(); }

}  // namespace testing

}  // namespace screens
