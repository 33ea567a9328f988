// Inside the boss behaviour: the frame of one boss step (bossframe.cpp),
// its fight phases (bossphase.cpp) and shared manoeuvres
// (bossmanoeuvres.cpp), and the hook table through which the frame reaches
// the fight styles, signature moves, attacks and arena mechanics that live
// in their own units. Simulation thread only; nothing here is drawing.
#pragma once

#include <cstdint>

#include "game/bestiary.h"
#include "game/bullets.h"
#include "game/vec2.h"

namespace game {

class World;
struct Enemy;

// Where a step leaves the boss: the target point and whether the boss is
// put on it exactly (a snap) rather than eased toward it.
struct BossAim {
    Vec2 target;
    bool snap = false;
};

// Everything the frame calls that belongs to a later layer of the beast
// code. One table, so that a layer plugs in without touching the frame.
struct BossHooks {
    // The fight style of the row: sets the target from the style clock c.
    void (*style)(World&, Enemy&, const BeastSpec&, double c, BossAim&);
    // The style's own entry placement (styles 10..20), after the common one.
    void (*styleEntry)(World&, Enemy&, const BeastSpec&, double t, double s);
    // Runs the signature move `sigMove` one step and ends it when its time is
    // up. Null: no signature move ever starts.
    void (*signature)(World&, Enemy&, const BeastSpec&, BossAim&);
    // Lunge, plunge and blink.
    void (*timedMoves)(World&, Enemy&, const BeastSpec&, BossAim&);
    // The attack of every seventh regular volley.
    Atk (*nextBodyAttack)(const Enemy&, const BeastSpec&);
    // One whole volley; returns the recovery time in seconds.
    double (*attack)(World&, Enemy&, Atk, Vec2 origin, std::uint8_t colour, double intensity);
    // Extras of single beasts, keyed by name (star urchin, nautilus, whale).
    void (*extras)(World&, Enemy&, const BeastSpec&);
    // The statue fight that replaces the whole frame. Null: the ordinary frame.
    void (*statueFight)(World&, Enemy&, const BeastSpec&);
    // Arena props.
    void (*placeTower)(World&, const Enemy& owner, Vec2 p);
    void (*spawnBin)(World&, const Enemy& boss, int slot);
    bool (*knockBin)(World&, const Enemy& boss, int slot);
    void (*launchCrab)(World&, Vec2 from, Vec2 to, double flightTime);
};

// The table in force on this thread.
const BossHooks& bossHooks();
// The game's own table.
const BossHooks& defaultBossHooks();

// Test seam: swaps the table for this thread while it lives.
class BossHooksOverride {
public:
    explicit BossHooksOverride(const BossHooks& hooks);
    ~BossHooksOverride();
    BossHooksOverride(const BossHooksOverride&) = delete;
    BossHooksOverride& operator=(const BossHooksOverride&) = delete;

private:
    const BossHooks* previous_;
};

// One whole volley of `kind` from `origin` (bossattacks.cpp): the beast
// family's bullet look, then the kind; returns the recovery in seconds.
double attack(World& world, Enemy& shooter, Atk kind, Vec2 origin, std::uint8_t colour,
              double intensity);

// One bullet at speed x the difficulty's bullet speed, with its homing and
// burst age; nothing when the world refuses it.
void shoot(World& world, Vec2 at, double angle, double speed, BulletShape shape,
           std::uint8_t colour, double homing, double burstAt);

// --- the frame (bossframe.cpp) ---
void bossStep(World& world, Enemy& e);
void midBossStep(World& world, Enemy& e);
// The walk pattern of `idleMove` at fight time F: advances moveClock and
// opens or closes attackWindow; returns the style clock.
double walkPattern(Enemy& e, int idleMove, double F);
// Puts the beast's position at the front of the world's trail and the
// satellites on it.
void satelliteTrail(World& world, const Enemy& e, const BeastSpec& spec);
// The regular attack the cadence would fire next.
Atk nextRegularAttack(const Enemy& e, const BeastSpec& spec);

// --- fight styles 0..9 (bossstyles.cpp) ---
void fightStyle(World& world, Enemy& e, const BeastSpec& spec, double c, BossAim& aim);

// The entries of the hand-built styles (10..20), after the common one; s is
// the entry's eased progress at t seconds.
void styleEntry(World& world, Enemy& e, const BeastSpec& spec, double t, double s);

// --- hand-built styles: hyena, buffalo, rat (bossrunners.cpp) ---
void hyenaStyle(World& world, Enemy& e, double c, BossAim& aim);
void bisonStyle(World& world, Enemy& e, BossAim& aim);
void ratStyle(World& world, Enemy& e, BossAim& aim);

// --- hand-built styles: raccoon, alley cat, crow (bossalley.cpp) ---
void raccoonStyle(World& world, Enemy& e, BossAim& aim);
void catStyle(World& world, Enemy& e, const BeastSpec& spec, BossAim& aim);
void crowStyle(World& world, Enemy& e, BossAim& aim);

// --- hand-built styles: opossum, bulldog (bossyard.cpp) ---
void opossumStyle(World& world, Enemy& e, BossAim& aim);
void bulldogStyle(World& world, Enemy& e, BossAim& aim);
// p moved so that both 500-unit chains from the collar to the posts reach;
// W is the field width.
Vec2 bulldogChains(Vec2 p, double W);

// --- hand-built styles: meteor rhino, star stag (bosshorns.cpp) ---
void rhinoStyle(World& world, Enemy& e, BossAim& aim);
void stagStyle(World& world, Enemy& e, const BeastSpec& spec, double c, BossAim& aim);

// --- hand-built style: the space otter in its lake (bosslake.cpp) ---
void otterStyle(World& world, Enemy& e, BossAim& aim);

// --- signature moves (bosssignature.cpp) ---
// Seconds the move lasts (0 for None or an unknown value).
double signatureDuration(int move);
// One step of the running move; ends it when its time is up.
void signatureStep(World& world, Enemy& e, const BeastSpec& spec, BossAim& aim);
// The attack of every seventh regular volley, by the beast's row.
Atk nextBodyAttack(const Enemy& e, const BeastSpec& spec);

// --- lunge, plunge and blink (bosstimed.cpp) ---
void timedMoves(World& world, Enemy& e, const BeastSpec& spec, BossAim& aim);

// --- per-beast extras (bossextras.cpp) ---
// The star urchin's, nautilus's and space whale's own behaviour, by name.
void beastExtras(World& world, Enemy& e, const BeastSpec& spec);
// The whale places itself while it dives: the frame does not ease it.
bool whaleDiving(const Enemy& e, const BeastSpec& spec);

// --- the moon hare's statue fight (bossstatues.cpp) ---
void statueFight(World& world, Enemy& e, const BeastSpec& spec);

// --- arena props (bossarena.cpp) ---
// A tower near p (none when three statues or towers stand); off the burrow
// holes for the burrowing beasts; at most 440 down the field.
void placeTower(World& world, const Enemy& owner, Vec2 p);
// Statue 0 (left post) or 1 (right post) of the moon hare.
void placeStatue(World& world, const Enemy& boss, int slot);
// One step of the boss's statues: hops home, and with `fighting` their
// clocks, new homes and actions.
void updateStatues(World& world, const Enemy& boss, bool fighting);
// Bin number slot (0..4) standing at its place.
void spawnBin(World& world, const Enemy& boss, int slot);
// Knocks the standing bin of that slot down the field; false when there is
// none or it is already knocked.
bool knockBin(World& world, const Enemy& boss, int slot);
// The live bin of that slot, or null.
Enemy* binAt(World& world, const Enemy& boss, int slot);
// A crab thrown from one point to another, landing after flightTime s.
void launchCrab(World& world, Vec2 from, Vec2 to, double flightTime);
// A lake spot more than 170 from `away` (the twelfth try when none is);
// with `shore` on the shore line, else out on the water.
Vec2 otterSpot(World& world, Vec2 away, bool shore);
// n shots from random tines of the stag's antlers; a tine above y 20 fires
// nothing but spends its draws.
void tineVolley(World& world, const Enemy& stag, int n);

// --- fight phases (bossphase.cpp) ---
void fightPhaseStep(World& world, Enemy& e, const BeastSpec& spec);

// --- shared manoeuvres (bossmanoeuvres.cpp) ---
void hyenaTeeth(World& world, Enemy& e);
void tailSweep(World& world, Enemy& e, BossAim& aim);
void wanderingHops(World& world, Enemy& e, const BeastSpec& spec, BossAim& aim);
// Bullet look of a running signature move, 24 (none) for most.
BulletShape signatureLook(int sigMove, int world);
void windupGlow(Enemy& e, const BeastSpec& spec);
void ringSpray(World& world, Enemy& e, const BeastSpec& spec);
void coreSprays(World& world, Enemy& e, const BeastSpec& spec);
void eyeBeams(World& world, Enemy& e);
// Attack origin offsets that follow a turned head: rot(v) by `rotation`.
Vec2 turned(const Enemy& e, Vec2 v);

}  // namespace game
