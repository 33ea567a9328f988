// The play screen: runs one level in fixed 1/120 s ticks, turns the world's
// events into effects, popups, cues and cries, counts the cleared level up
// in its tally, ends a lost run on the game-over panel, and hands over to
// the nest, the map or the tunnel. Also the run start and the test modes
// (autoplayer, boss test, boss reel) that drive this screen.
#include "screens/play.h"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <numbers>
#include <string>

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
#include "gfx/play/dragonfly.h"
#include "gfx/play/fx.h"
#include "gfx/play/motion.h"
#include "gfx/play/render.h"
#include "gfx/play/stagebg.h"
#include "i18n/i18n.h"
#include "platform/input.h"
#include "platform/touch.h"
#include "screens/codes.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "screens/tally.h"
#include "screens/widgets.h"
#include "store/store.h"

namespace screens {

namespace orn = gfx::orn;
using game::EventKind;
using game::Phase;

namespace {

constexpr double kTick = game::kTick;
// Fire, bomb and overdrive: kept from the world while a level is cleared.
constexpr std::uint32_t kActionMask = input::ActFire | input::ActBomb | input::ActHyper;

constexpr const char* kCallNames[] = {"hurt", "attack", "special", "phase", "enter", "death"};

enum State : int { Flying = 0, Tallying = 1, Over = 2 };

long asLong(std::int64_t v) { return static_cast<long>(v); }

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Main-thread milliseconds a frame gives the fight played ahead: it is over
// in a second or two, long before the beast comes.
constexpr double kFightAheadMs = 2;

// The Ink of the test-mode lines and the level line: plain, with a rim that
// stays visible at small scales.
orn::Ink plainInk(double u, unsigned colour, double rim) {
    orn::Ink ink = orn::inkPlain(u, colour);
    ink.outlineWidth = std::max(rim * u, 1.0);
    return ink;
}

class Play final : public app::Screen {
public:
    Play();
    ~Play() override;
    void update(app::Ctx& ctx) override;
    void resumed() override;

    void begin();
    void handleEvents();

    // -- members, in the order the game's rules name them --
    double prewarmScale = 0;   // view scale the level's sprites were queued for; 0 none
    std::unique_ptr<gfx::FightAhead> fightAhead;  // the beast's fight being played ahead
    int fightAheadQueued = 0;  // sprites it has queued so far
    double fightAheadMs = 0;   // main-thread milliseconds it has taken so far
    game::Bot bot;
    double botOverWait = 0;    // seconds of game over while the autoplayer plays
    double overTime = 0;       // seconds the game-over panel has shown
    int reelLevel = -1;        // level of the boss reel; -1 before it starts
    double reelWait = 0;       // seconds waited for the reel level's boss
    bool reelNext = false;     // the reel moves on next frame
    double lastBossHp = -1;    // boss health with its parts at the last tick; -1 no fight
    double hurtAccum = 0;      // health lost since the last hurt cry
    double hurtCooldown = 0;   // seconds until the next hurt cry may sound
    double lastAttackCall = -10;  // play clock of the beast's last attack cry
    double wingPhase = 1.0;    // the vulture's last wing-beat phase
    int wingBossId = -1;       // the enemy wingPhase belongs to
    std::unique_ptr<game::World> world;
    gfx::Fx fx;
    double clock = 0;          // play clock: seconds simulated in this level
    double stepAccum = 0;      // frame time not yet simulated
    double tileScale = 0;      // view scale of the cached ground tiles; 0 none
    double hitCooldown = 0, shotCooldown = 0, enemyShotCooldown = 0, grazeCooldown = 0;
    std::unique_ptr<Tally> tally;
    int pilotLevel = 1;        // pilot level the screen has acknowledged
    std::int64_t levelXp = 0;  // pilot experience earned in this level
    bool fireLatch = false;    // fire held into the tally acts only after a release
    bool paused = false;
    bool bossSongStarted = false;
    int scoreRank = -1;        // rank of the last score entry recorded here
    int state = Flying;
    ui::Focus focus;
    bool leaving = false;      // a screen change is asked for this frame

private:
    void readPauseKeys(app::Ctx& ctx);
    void simulate(app::Ctx& ctx);
    void tick(std::uint32_t bits);
    void takeXp();
    void flightLog() const;
    void changeState();
    void bossHurtCalls();
    void trailsAndDust();
    void vultureWingDust();
    void bossReel(app::Ctx& ctx);
    void startReelLevel();
    void bossTestKeys(app::Ctx& ctx);
    void levelEnd();
    void recordScore();
    void autoContinue();
    void gameOverChosen();

    void onPickup(const game::Event& e);
    void cry(audio::Call call, double intensity, bool log);

    void draw(app::Ctx& ctx);
    gfx::HudInfo hudInfo() const;
    void drawTestLines(app::Ctx& ctx, const gfx::View& view) const;
    void playFightAhead();
    void drawTallyPanel(app::Ctx& ctx, const gfx::View& view);
    void drawGameOver(app::Ctx& ctx, const gfx::View& view);
    void drawPause(app::Ctx& ctx);
};

// -- construction -------------------------------------------------------------

Play::Play() {
    fx.particles.reserve(5000);
    fx.cap = 5000;
    fx.density = 1.0;
    fx.flashColor = 0xFFFFFF;
    fx.rng = 0x01234567;
    std::printf("[screen] play\n");
    std::fflush(stdout);
    begin();
}

Play::~Play() {
    game::kFieldW = 600;
    // Boss-test mode lasts for one play screen.
    app::testSwitches().bossTest = false;
}

void Play::resumed() { paused = state == Flying; }

void Play::begin() {
    game::Progress& p = store::progress();
    const game::Settings& settings = store::settings();
    const app::TestSwitches& ts = app::testSwitches();

    // A run in memory only: nothing is saved or logged for it.
    if (!p.runActive) game::newRun(p, 0, settings.difficulty);
    // Seeded with the run's own loop: the tiers' extra loops replay the
    // same level draws.
    const std::uint64_t seed = game::World::levelSeed(p.runStage, p.runLoop);
    game::kFieldW = std::clamp(gfx::wideFieldW(), 600.0, 800.0);

    const int tier = p.runDifficulty;
    const auto difficulty = static_cast<game::Difficulty>(std::min(std::max(tier, 0), 2));
    const int loop = p.runLoop + std::max(tier, 2) - 2;
    world = std::make_unique<game::World>(p.runStage, difficulty, p.runLoadout, p.runLives, p.runScore, loop,
                                          seed);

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
    if (ts.bossTest) {
        world->skipTo(world->script.bossTime);
        std::printf("[debug] boss test level %d: %s\n", p.runStage + 1, game::beastFor(p.runStage).key);
    }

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
    std::printf("[stage] start stage %d loop %d difficulty %d score %ld lives %d weapon %d level %d options %d\n",
                p.runStage + 1, p.runLoop, p.runDifficulty, asLong(p.runScore), p.runLives,
                static_cast<int>(p.runLoadout.weapon), p.runLoadout.level, p.runLoadout.options);
    std::fflush(stdout);
}

// -- one frame ------------------------------------------------------------------

void Play::update(app::Ctx& ctx) {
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
    if (ts.bot) {
        if (state == Tallying && tally && tally->time >= tally->end() + 2.5) levelEnd();
        if (state == Over) {
            botOverWait += std::min(ctx.dt, 0.1);
            if (botOverWait > 3) autoContinue();
        }
    }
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
    while (stepAccum >= kTick - 1e-9 && state != Over) {
        std::uint32_t tickBits = bits;
        if (state == Tallying || world->phase == Phase::Cleared) tickBits &= ~kActionMask;
        if (ts.bot && state == Flying) tickBits = bot.step(*world);
        tick(tickBits);
    }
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
        std::printf("[pilot] level %d (xp %ld, damage x%.2f, armor %d)\n", level, asLong(p.pilotXp),
                    game::pilotDamage(level), game::pilotArmor(level));
        std::fflush(stdout);
        pilotLevel = level;
        world->levelUpAt = world->time;
    }
    world->pilotLevel = level;
    world->pilotXpFrac = game::pilotXpFrac(p.pilotXp);
}

void Play::flightLog() const {
    const game::World& w = *world;
    const game::Loadout& l = w.loadout;
    std::printf("[flight] stage %d t=%.0f phase %d scroll %.0f score %ld lives %d weapon %d lv %d opt %d mis %d "
                "bombs %d enemies %zu bullets %zu fx %zu\n",
                w.stage + 1, w.time, static_cast<int>(w.phase), w.scrollSpeed, asLong(w.score), w.lives,
                static_cast<int>(l.weapon), l.level, l.options, l.missile, l.bombs, w.enemies.size(),
                w.bullets.size(), fx.particles.size());
    std::fflush(stdout);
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
        std::printf("[gameover] stage %d score %ld\n", w.stage + 1, asLong(w.score));
        std::fflush(stdout);
    }
}

// -- events ---------------------------------------------------------------------

void Play::cry(audio::Call call, double intensity, bool log) {
    const game::BeastSpec& beast = game::beastFor(world->stage);
    beastCry(beast.key, beast.size, call, intensity);
    if (log) {
        const char* key = beast.key ? beast.key : "";
        std::printf("[boss] call %s (%s)\n", kCallNames[static_cast<int>(call)],
                    std::strlen(key) > 6 ? key + 6 : "");
        std::fflush(stdout);
    }
}

void Play::onPickup(const game::Event& e) {
    const game::Vec2 ship = world->playerPos;
    const game::Vec2 at{ship.x, ship.y - 40};
    const auto kind = static_cast<game::ItemKind>(e.a);
    std::uint32_t colour = 0xA0E0FF;
    if (kind == game::ItemKind::Weapon) colour = gfx::weaponColor(e.b);
    else if (kind == game::ItemKind::Medal) colour = 0xFFD040;
    else if (kind == game::ItemKind::BigCrystal) colour = 0xFF60D0;
    if (kind != game::ItemKind::Crystal) fx.pickup(e.pos, colour, clock);
    switch (kind) {
        case game::ItemKind::Option:
            // The fourth drone completes a formation: name it instead.
            if (world->loadout.options > 3) fx.popup(at, gfx::formationName(e.b), 0x80E0FF, clock, 1.15);
            else fx.popup(at, i18n::T("pop.option"), colour, clock, 1.0);
            break;
        case game::ItemKind::Sub: fx.popup(at, gfx::subWeaponName(e.b), 0xFFA060, clock, 1.15); break;
        case game::ItemKind::Speed: fx.popup(at, i18n::T("pop.speed"), colour, clock, 1.0); break;
        case game::ItemKind::Bomb: fx.popup(at, i18n::T("pop.bomb"), colour, clock, 1.0); break;
        case game::ItemKind::Shield: fx.popup(at, i18n::T("pop.shield"), colour, clock, 1.0); break;
        case game::ItemKind::Life: fx.popup(at, i18n::T("pop.extend"), colour, clock, 1.0); break;
        default: break;
    }
    cue(Cue::Pickup, 0, e.a);
}

void Play::handleEvents() {
    game::World& w = *world;
    const game::Vec2 ship = w.playerPos;
    char buf[160];
    for (const game::Event& e : w.events) {
        switch (e.kind) {
            case EventKind::Explosion:
                fx.explosion(e.pos, e.value, e.a == 1 ? 1 : 0, clock);
                cue(Cue::Explosion, std::clamp(e.value / 40, 0.2, 1.2));
                break;
            case EventKind::Hit:
                if (hitCooldown > 0) break;
                fx.hit(e.pos, e.value >= 0 ? 0xFFC060 : 0x90C8FF, clock);
                cue(Cue::Hit);
                hitCooldown = 0.025;
                break;
            case EventKind::PlayerShot: {
                const std::uint32_t colour = gfx::weaponColor(e.a);
                fx.muzzle({ship.x, ship.y - 26}, colour, 30, clock);
                for (int i = 0; i < std::min(w.loadout.options, 4); ++i)
                    fx.muzzle({w.optionPos[i].x, w.optionPos[i].y - 10}, colour, 16, clock);
                if (shotCooldown <= 0) {
                    cue(Cue::Shot, 0, e.a);
                    shotCooldown = 0.07;
                }
                break;
            }
            case EventKind::EnemyShot:
                fx.muzzle(e.pos, 0xFFA0C0, 22, clock);
                if (enemyShotCooldown <= 0) {
                    cue(Cue::EnemyShot);
                    enemyShotCooldown = 0.09;
                }
                break;
            case EventKind::Missile: cue(Cue::Missile); break;
            case EventKind::Pickup: onPickup(e); break;
            case EventKind::PowerUp:
                if (e.a <= 7) std::snprintf(buf, 48, i18n::T("pop.level"), e.a);
                else std::snprintf(buf, 48, "%s", i18n::T("pop.max"));
                fx.popup({ship.x, ship.y - 46}, buf, 0xFFD060, clock, 1.3);
                cue(Cue::PowerUp);
                break;
            case EventKind::WeaponSwap:
                fx.popup({ship.x, ship.y - 46}, gfx::weaponName(e.a), gfx::weaponColor(e.a), clock, 1.3);
                cue(Cue::PowerUp);
                break;
            case EventKind::Bomb:
                fx.bomb(e.pos, clock);
                cue(Cue::Bomb);
                std::printf("[bomb] stage %d t=%.1f bombs left %d\n", w.stage + 1, w.time, w.loadout.bombs);
                std::fflush(stdout);
                break;
            case EventKind::PlayerDown:
                fx.explosion(e.pos, 50, 0, clock);
                fx.shockwave(e.pos, 260, 0xFFFFFF, clock, 0.7);
                fx.flash = std::min(fx.flash + 0.4, 1.0);
                fx.flashColor = 0xFFD0A0;
                cue(Cue::PlayerDown);
                std::printf("[down] stage %d t=%.1f at %.0f,%.0f lives left %d bullets %zu\n", w.stage + 1, w.time,
                            e.pos.x, e.pos.y, w.lives, w.bullets.size());
                std::fflush(stdout);
                break;
            case EventKind::Respawn: cue(Cue::Respawn); break;
            case EventKind::ShieldBreak:
                fx.shockwave(e.pos, 140, 0x60A0FF, clock, 0.5);
                cue(Cue::ShieldBreak);
                break;
            case EventKind::Graze:
                fx.graze(e.pos, clock);
                if (grazeCooldown <= 0) {
                    cue(Cue::Graze);
                    grazeCooldown = 0.06;
                }
                break;
            case EventKind::ScorePopup:
                std::snprintf(buf, 24, "%d", e.a);
                fx.popup(e.pos, buf, 0xFFD040, clock, e.a > 9999 ? 1.4 : 1.0);
                cue(Cue::Medal, 0, w.medalChain);
                break;
            case EventKind::Extend:
                fx.popup({ship.x, ship.y - 54}, i18n::T("pop.extend"), 0x80FF80, clock, 1.5);
                cue(Cue::Extend);
                break;
            case EventKind::BossWarning:
                cue(Cue::Warning);
                song(audio::Song::None);
                std::printf("[boss] warning stage %d t=%.1f\n", w.stage + 1, w.time);
                std::fflush(stdout);
                break;
            case EventKind::BossDeath:
                fx.bigExplosion(e.pos, std::max(e.value, 60.0), clock);
                fx.flashColor = 0xFFFFFF;
                fx.flash = 1;
                cry(audio::Call::Death, 1, true);
                cue(Cue::BossDown);
                song(audio::Song::Clear);
                std::printf("[boss] down stage %d t=%.1f score %ld\n", w.stage + 1, w.time, asLong(w.score));
                std::fflush(stdout);
                break;
            case EventKind::Cleared: break;
            case EventKind::HyperOn:
                fx.shockwave(e.pos, 300, 0xD080FF, clock, 0.6);
                fx.flash = std::min(fx.flash + 0.3, 1.0);
                fx.flashColor = 0xE0B0FF;
                cue(Cue::Hyper, 0, 1);
                break;
            case EventKind::HyperOff: cue(Cue::Hyper, 0, 0); break;
            case EventKind::BeamCharge: cue(Cue::BeamCharge); break;
            case EventKind::Cancel:
                if (e.value > 0) cue(Cue::Cancel);
                break;
            case EventKind::BossPhase:
                fx.shockwave(e.pos, 5 * e.value, 0xFF8060, clock, 0.5);
                cue(Cue::BossPhase);
                cry(audio::Call::Phase, 1, true);
                break;
            case EventKind::PartOff: {
                // Pieces of a beast drawn turned by 180 degrees fall turned too.
                const double angle = game::beastFor(e.a).upright ? 0 : 180;
                fx.pieceOff(e.pos, e.a, e.b, angle, clock);
                fx.explosion(e.pos, 1.2 * e.value, 0, clock);
                fx.shake = std::min(fx.shake + 5, 24.0);
                cry(audio::Call::Hurt, 1, false);
                hurtCooldown = 0.5;
                break;
            }
            case EventKind::Dust:
                fx.dust(e.pos, e.value, clock, false);
                if (e.value > 90) fx.shake = std::min(fx.shake + 9, 24.0);
                break;
            case EventKind::Ink: fx.ink(e.pos, e.value, clock); break;
            case EventKind::Gas: fx.gas(e.pos, e.value, clock); break;
            case EventKind::Toss: fx.toss(e.pos, e.a, clock); break;
            case EventKind::Snort: fx.snort(e.pos, e.a, clock); break;
            case EventKind::BeastCall:
                switch (game::beastCallOf(e)) {
                    case game::BeastCall::Attack:
                        // Attack cries would chatter with every volley.
                        if (clock - lastAttackCall > 1.8) {
                            cry(audio::Call::Attack, 1, true);
                            lastAttackCall = clock;
                        }
                        break;
                    case game::BeastCall::Enter: cry(audio::Call::Enter, 1, true); break;
                    case game::BeastCall::Special: cry(audio::Call::Special, 1, true); break;
                    case game::BeastCall::Surprise:
                        cry(audio::Call::Special, 1, true);
                        std::printf("[boss] surprise\n");
                        std::fflush(stdout);
                        break;
                    default: cry(audio::Call::Attack, 1, true); break;  // a call of no known kind
                }
                break;
            case EventKind::Veil:
                fx.veil(e.pos, e.value, clock, 0.1 * e.a, (e.b & 1) != 0, ((e.b >> 1) & 1) != 0,
                        ((e.b >> 2) & 1) != 0);
                break;
            case EventKind::Healed:
                std::snprintf(buf, 96, i18n::T("pop.healed"), e.a);
                fx.popup({e.pos.x, e.pos.y - 12}, buf, 0x60FF70, clock, 1.1);
                break;
            case EventKind::Splash:
                fx.splash(e.pos, e.value, e.a == 1, clock);
                if (e.value >= 50) cue(Cue::Splash, e.value / 80);
                break;
        }
    }
    w.events.clear();
}

void Play::bossHurtCalls() {
    const game::Enemy* boss = world->boss();
    if (!boss || world->phase != Phase::Boss) {
        lastBossHp = -1;  // a new fight counts afresh
        return;
    }
    double hp = boss->hp;
    for (const game::Enemy& e : world->enemies)
        if (e.alive && e.type == game::EnemyType::Part && e.parentId == boss->id) hp += e.hp;
    if (lastBossHp >= 0 && lastBossHp > hp) hurtAccum += lastBossHp - hp;
    lastBossHp = hp;
    hurtCooldown -= kTick;
    if (hurtAccum > 0 && hurtCooldown <= 0) {
        // A fortieth of the beast's health makes a full-strength cry.
        const double d = 0.025 * boss->maxHp;
        if (d > 1) hurtAccum /= d;
        cry(audio::Call::Hurt, std::clamp(hurtAccum, 0.3, 1.0), false);
        hurtAccum = 0;
        hurtCooldown = std::fmod(7.3 * clock, 1.0) * 0.25 + 0.38;
    }
}

void Play::trailsAndDust() {
    for (const game::Shot& s : world->shots) {
        if (s.kind != game::ShotKind::Missile) continue;
        const double len = std::hypot(s.vel.x, s.vel.y);
        const game::Vec2 off = len > 1e-9 ? game::Vec2{-10 * s.vel.x / len, -10 * s.vel.y / len} : game::Vec2{0, -10};
        fx.smokeTrail({s.pos.x + off.x, s.pos.y + off.y}, s.vel, clock);
    }
    for (const game::Bullet& b : world->bullets) {
        if (b.shape != game::BulletShape::Rocket) continue;
        const double len = std::hypot(b.vel.x, b.vel.y);
        const game::Vec2 off = len > 1e-9 ? game::Vec2{-9 * b.vel.x / len, -9 * b.vel.y / len} : game::Vec2{0, -9};
        fx.smokeTrail({b.pos.x + off.x, b.pos.y + off.y}, b.vel, clock);
    }
    vultureWingDust();
}

// Each downbeat of the vulture's wings blows dust off the ground below it.
void Play::vultureWingDust() {
    const game::Enemy* boss = world->boss();
    if (!boss || boss->hidden || !boss->targetable) return;
    const game::BeastSpec& spec = game::beastFor(boss->kind);
    if (std::strcmp(spec.key, "beast.vulture") != 0) return;
    const gfx::Motion m = gfx::beastMotion(boss->kind);
    if (m.wingAmp <= 0) return;
    const double phase = std::fmod((boss->id * 0.37 + clock) * m.wingFreq, 1.0);
    const bool wrapped = wingPhase > phase && wingBossId == boss->id;
    wingBossId = boss->id;
    wingPhase = phase;
    if (!wrapped) return;
    const game::Vec2 p = boss->pos;
    const double w = 0.42 * spec.size * boss->scale;
    fx.dust({p.x, p.y + 50}, 95, clock, true);
    for (const double s : {-1.0, 1.0}) {
        const game::Vec2 f{p.x + w * s, p.y + 10};
        fx.dust({f.x, f.y + 30}, 80, clock, true);
        fx.dust({f.x - 0.45 * w * s, f.y + 45}, 65, clock, true);
        fx.dust({f.x + 25 * s, f.y - 20}, 50, clock, true);
        fx.swirl(f, 80, {0.85 * s, 0.5}, clock);
        fx.swirl({f.x - 40 * s, f.y + 34}, 64, {0.5 * s, 0.85}, clock);
        fx.swirl({f.x + 10 * s, f.y - 40}, 56, {0.9 * s, -0.3}, clock);
    }
}

// -- level end, game over, continue --------------------------------------------

void Play::levelEnd() {
    if (leaving) return;
    leaving = true;
    game::Progress& p = store::progress();
    const game::LevelEnd end = game::endLevel(p, *world);
    store::saveProgress();
    std::printf("[stage] cleared stage %d: credits +%ld (total %ld) score %ld\n", end.cleared + 1, asLong(end.reward),
                asLong(p.credits), asLong(p.runScore));
    std::fflush(stdout);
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

void Play::autoContinue() {
    game::Progress& p = store::progress();
    botOverWait = 0;
    game::payLostLevel(p, *world);
    recordScore();
    game::continueRun(p);
    store::saveProgress();
    std::printf("[continue] stage %d continues %d\n", p.runStage + 1, p.runContinues);
    std::fflush(stdout);
    begin();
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

// -- test modes -----------------------------------------------------------------

void Play::startReelLevel() {
    store::progress().runStage = reelLevel;
    begin();
    world->skipTo(world->script.bossTime - 1);
    reelWait = 0;
}

void Play::bossReel(app::Ctx& ctx) {
    app::TestSwitches& ts = app::testSwitches();
    if (reelLevel < 0) {
        reelLevel = ts.reelFrom;
        startReelLevel();
        return;
    }
    if (reelNext) {
        reelNext = false;
        if (reelLevel < ts.reelTo) {
            ++reelLevel;
            startReelLevel();
        } else {
            ts.bossReelDir.clear();
            ctx.quit = true;
        }
        return;
    }
    const game::Enemy* boss = world->boss();
    if (boss && boss->fightClock >= 6) {
        char path[1024];
        std::snprintf(path, sizeof path, "%s/boss_%03d.png", ts.bossReelDir.c_str(), reelLevel + 1);
        ctx.shotPath = path;
        reelNext = true;
        return;
    }
    reelWait += std::min(ctx.dt, 0.1);
    if (reelWait > 60) {
        std::printf("[reel] level %d: no boss after 60 s\n", reelLevel + 1);
        std::fflush(stdout);
        reelNext = true;
    }
}

void Play::bossTestKeys(app::Ctx& ctx) {
    const int keyStep = ctx.prev ? -1 : (ctx.next ? 1 : 0);
    const game::World& w = *world;
    bool move = false;
    int step = keyStep;
    if (state == Flying && w.phase == Phase::Cleared && w.phaseTime > 2) {
        move = true;
        step = 1;
    } else if (w.phase == Phase::GameOver && w.phaseTime > 1.5) {
        move = true;
    } else if (keyStep != 0 || ctx.again) {
        move = true;
    }
    if (!move) return;
    game::Progress& p = store::progress();
    game::restartAt(p, (p.runStage + step + 100) % 100);
    begin();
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

void Play::draw(app::Ctx& ctx) {
    const game::Settings& settings = store::settings();
    const app::TestSwitches& ts = app::testSwitches();
    gfx::View view = gfx::fieldView(ctx);
    if (settings.screenShake && !paused) {
        view.camX = std::sin(91 * clock) * fx.shake * 0.6;
        view.camY = std::cos(77 * clock) * fx.shake * 0.6;
    }
    view.time = clock;
    view.detail = settings.effects;

    if (view.scale != tileScale) {
        if (tileScale > 0) gfx::dropStageTiles();
        tileScale = view.scale;
    }
    const gfx::HudInfo info = hudInfo();
    gfx::drawPanels(ctx, view, *world, clock, info.credits);
    gfx::RenderOpts opts;
    opts.showHitbox = settings.showHitbox;
    opts.softFlash = false;
    opts.world = ts.world;
    gfx::drawWorld(*world, view, fx, clock, opts);
    gfx::drawHud(ctx, view, *world, fx, info);
    // After the first frame's own requests, so the visible ground tiles
    // and the HUD come first.
    if (view.scale != prewarmScale) {
        const auto t0 = std::chrono::steady_clock::now();
        const int queued = gfx::paintAheadLevel(*world, view);
        const double ms = msSince(t0);
        std::printf("[ahead] level %d: %d sprites for the painter threads (%.1f ms)\n", world->stage + 1,
                    queued, ms);
        std::fflush(stdout);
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
    if (paused) drawPause(ctx);
}

void Play::playFightAhead() {
    const auto t0 = std::chrono::steady_clock::now();
    do fightAheadQueued += fightAhead->advance(4);
    while (!fightAhead->done() && msSince(t0) < kFightAheadMs);
    fightAheadMs += msSince(t0);
    if (!fightAhead->done()) return;
    std::printf("[ahead] level %d beast fight: %d sprites for the painter threads (%.1f ms)\n", world->stage + 1,
                fightAheadQueued, fightAheadMs);
    std::fflush(stdout);
    fightAhead.reset();
}

void Play::drawTestLines(app::Ctx& ctx, const gfx::View& view) const {
    const app::TestSwitches& ts = app::testSwitches();
    const double u = ctx.uiScale;
    const double fieldW = game::kFieldW * view.scale;
    const double x = view.ox + fieldW / 2;
    const double y = ctx.h - 14 * u;
    if (ts.bot)
        orn::text(ctx.overlay, x, y, "AUTOPILOT", 13 * u, 0, gfx::Align::Center, plainInk(u, 0x9CFFC0, 1.3));
    if (ts.bossTest) {
        const game::BeastSpec& beast = game::beastFor(world->stage);
        char line[160];
        std::snprintf(line, sizeof line, "BOSS-TEST  Level %d  %s   Bild\u2193 weiter  Bild\u2191 zur\u00fcck  R nochmal",
                      world->stage + 1, beast.key ? i18n::T(beast.key) : "");
        orn::text(ctx.overlay, x, y, line, 13 * u, fieldW - 16 * u, gfx::Align::Center, plainInk(u, 0xFFD080, 1.3));
    }
}

void Play::drawTallyPanel(app::Ctx& ctx, const gfx::View& view) {
    const double u = ctx.uiScale;
    const double F = game::kFieldW * view.scale;
    const gfx::Rect rect{view.ox + 0.07 * F, 0.34 * ctx.h, 0.86 * F, Tally::height(ctx, 6)};
    tally->draw(ctx, rect, {view.ox + F + 120 * u, ctx.h - 40 * u});

    ui::begin(ctx, focus);
    const double end = tally->end();
    const bool fire = (ctx.held & input::ActFire) != 0;
    if (tally->time > 0.4 && tally->time < end && fire && !fireLatch) tally->time = end;
    if (!fire) fireLatch = false;
    if (tally->time >= end) {
        const gfx::Rect button{view.ox + F / 2 - 120 * u, rect.y + rect.h + 16 * u, 240 * u, 46 * u};
        const bool pressed = ui::button(ctx, focus, button, i18n::T("tally.next"), ui::Style::Primary, {}, true);
        if (pressed || (fire && !fireLatch && tally->time > end + 0.6)) levelEnd();
    }
    ui::end(focus);
}

void Play::drawGameOver(app::Ctx& ctx, const gfx::View& view) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    const double F = game::kFieldW * view.scale;
    const double cx = view.ox + F / 2;
    const double h = ctx.h;
    overTime += std::min(ctx.dt, 0.1);
    const double T = overTime;

    gfx::fillRect(cr, {view.ox, 0, F, h}, 0x000000, 0.6);

    // The fallen ship drops and turns over in its first 1.2 s, darkened in
    // its own outline.
    const double k = std::min(T / 1.2, 1.0);
    const game::Loadout& l = world->loadout;
    cairo_save(cr);
    cairo_translate(cr, cx, 0.72 * h - 60 * u * (1 - k));
    cairo_rotate(cr, ((6 * std::sin(0.7 * T) * (1 - k) + 100) * std::numbers::pi / 180) * k);
    cairo_scale(cr, 1.9 * u, 1.9 * u);
    cairo_push_group(cr);
    gfx::paintDragonflyStill(cr, std::clamp(l.level - 1, 0, 7), l.weapon);
    cairo_pattern_t* ship = cairo_pop_group(cr);
    cairo_set_source(cr, ship);
    cairo_paint_with_alpha(cr, 0.85);
    cairo_set_source_rgba(cr, 0.25, 0.25, 0.3, 0.6);
    cairo_mask(cr, ship);
    cairo_pattern_destroy(ship);
    cairo_restore(cr);

    // A wisp rising from the wreck.
    const double f = std::fmod(0.22 * T, 1.0);
    const double wx = cx + 10 * u * std::sin(1.3 * T);
    const double wy = 0.72 * h - 20 * u - 0.25 * h * f;
    cairo_pattern_t* wisp = cairo_pattern_create_radial(wx, wy, 0, wx, wy, 22 * u);
    cairo_pattern_add_color_stop_rgba(wisp, 0, 1.0, 0.95, 0.8, 0.8 * std::sin(std::numbers::pi * f));
    cairo_pattern_add_color_stop_rgba(wisp, 1, 0.6, 0.8, 1.0, 0);
    cairo_save(cr);
    cairo_set_source(cr, wisp);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(wisp);

    const double ry = 0.3 * h + 26 * u;
    cairo_save(cr);
    cairo_translate(cr, cx, ry);
    cairo_scale(cr, u, u);
    orn::ribbon(cr, 0, 0, std::min(460 * u, F - 70 * u) / u, 64, (view.ox + 16 * u - cx) / u,
                (view.ox + F - 16 * u - cx) / u, orn::Cloth::Crimson);
    orn::jewel(cr, 0, -36, 6, 0xFF3A5C);
    cairo_restore(cr);

    orn::Ink title;
    title.top = 0xFFE8D0;
    title.mid = 0xFF5060;
    title.bottom = 0x8A0A1C;
    title.outline = 0x1A0004;
    title.outlineWidth = std::max(2.6 * u, 1.5);
    title.shadow = true;
    title.gloss = true;
    title.bold = true;
    title.alpha = 1;
    orn::text(cr, cx, ry - 2 * u, i18n::T("over.title"), 42 * u, std::min(420 * u, F - 110 * u), gfx::Align::Center,
              title);

    char level[48];
    std::snprintf(level, sizeof level, i18n::T("levels.level"), world->stage + 1 + 100 * world->loop);
    orn::Ink plain = plainInk(u, 0xF0E2C0, 1.2);
    plain.bold = false;
    orn::text(cr, cx, ry + 62 * u, level, 18 * u, F - 40 * u, gfx::Align::Center, plain);

    ui::begin(ctx, focus);
    bool chosen = ui::button(ctx, focus, {cx - 130 * u, 0.5 * h, 260 * u, 46 * u}, i18n::T("pause.menu"),
                             ui::Style::Primary, {}, true);
    if (T > 1.5 && std::find(ctx.keys.begin(), ctx.keys.end(), app::UiKey::Ok) != ctx.keys.end()) chosen = true;
    ui::end(focus);
    if (chosen) gameOverChosen();
}

void Play::drawPause(app::Ctx& ctx) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    const double w = ctx.w;
    const double h = ctx.h;
    ui::dim(ctx, 0.6);
    const gfx::Rect rect{w / 2 - 200 * u, 0.4 * h - 84 * u, 400 * u, 282 * u};
    ui::panel(cr, rect, 16 * u, 1.0);
    cairo_save(cr);
    cairo_translate(cr, w / 2, rect.y);
    cairo_scale(cr, u, u);
    orn::ribbon(cr, 0, 0, 320, 44, 0, 0, orn::Cloth::Crimson);
    cairo_restore(cr);
    orn::text(cr, w / 2, rect.y - 5 * u, i18n::T("pause.title"), 30 * u, 270 * u, gfx::Align::Center,
              orn::inkGold(u));

    ui::begin(ctx, focus);
    const double bx = w / 2 - 140 * u;
    const double step = 46 * u + 12 * u;
    gfx::Rect b{bx, 0.4 * h, 280 * u, 46 * u};
    bool resume = ui::button(ctx, focus, b, i18n::T("pause.resume"), ui::Style::Primary, {}, true);
    // The Back that came with the pause key must not close the panel it opened.
    if (!ctx.pause && std::find(ctx.keys.begin(), ctx.keys.end(), app::UiKey::Back) != ctx.keys.end())
        resume = true;
    b.y += step;
    const bool settingsChosen = ui::button(ctx, focus, b, i18n::T("menu.settings"), ui::Style::Normal, {}, true);
    b.y += step;
    const bool menu = ui::button(ctx, focus, b, i18n::T("pause.menu"), ui::Style::Normal, {}, true);
    ui::end(focus);

    if (resume) {
        paused = false;
        pauseSfx(false);
    } else if (settingsChosen) {
        nav::push(nav::Settings, 0);
    } else if (menu) {
        // The run stays stored as it was at the level's start, so Continue
        // flies this level again.
        pauseSfx(false);
        song(audio::Song::Title);
        nav::pop();
    }
}

}  // namespace

std::unique_ptr<app::Screen> makePlay(int) { return std::make_unique<Play>(); }

void startNewRun(int stage, bool viaMap) {
    game::Progress& p = store::progress();
    game::newRun(p, stage, store::settings().difficulty);
    store::saveProgress();
    std::printf("[run] new run: stage %d, difficulty %d, lives %d\n", p.runStage + 1, p.runDifficulty, p.runLives);
    std::fflush(stdout);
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
