// The hook table of the boss frame, and the stand-ins for the layers that
// are not built yet.
#include "game/bossbrain.h"

#include "game/world.h"

namespace game {

namespace {

// stub: fight styles are missing; the beast keeps to its place.
void styleStandIn(World&, Enemy& e, const BeastSpec& spec, double, BossAim&) {
    // stub: the styles of single beasts (10..20) are missing; they attack
    // whenever their timer allows.
    if (static_cast<int>(spec.bmove) >= 10) e.attackWindow = 1;
}

// stub: the entries of the single-beast styles are missing; they come in
// like any other beast, so none is left off the field or hidden.
void styleEntryStandIn(World&, Enemy&, const BeastSpec&, double, double) {}

// stub: lunges, plunges and blinks are missing; each ends at once so no
// timer holds the attack cadence.
void timedMovesStandIn(World&, Enemy& e, const BeastSpec&, BossAim&) {
    e.lungeTime = 0;
    e.plungeTime = 0;
    e.blinkTime = 0;
}

// stub: the body attack of every seventh volley is the regular one.
Atk nextBodyAttackStandIn(const Enemy& e, const BeastSpec& spec) {
    return spec.attacks[std::clamp(e.fightPhase, 0, 2)][e.attackCount % 2];
}

// stub: the extras of single beasts are missing.
void extrasStandIn(World&, Enemy&, const BeastSpec&) {}

// stub: arena props are missing.
void placeTowerStandIn(World&, const Enemy&, Vec2) {}
void spawnBinStandIn(World&, const Enemy&, int) {}
bool knockBinStandIn(World&, const Enemy&, int) { return false; }
void launchCrabStandIn(World&, Vec2, Vec2, double) {}

const BossHooks kGameHooks{
    .style = styleStandIn,
    .styleEntry = styleEntryStandIn,
    .signature = nullptr,  // stub: no signature moves yet
    .timedMoves = timedMovesStandIn,
    .nextBodyAttack = nextBodyAttackStandIn,
    .attack = attack,
    .extras = extrasStandIn,
    .statueFight = nullptr,  // stub: the moon hare fights like any beast
    .placeTower = placeTowerStandIn,
    .spawnBin = spawnBinStandIn,
    .knockBin = knockBinStandIn,
    .launchCrab = launchCrabStandIn,
};

thread_local const BossHooks* tHooks = &kGameHooks;

}  // namespace

const BossHooks& bossHooks() { return *tHooks; }
const BossHooks& defaultBossHooks() { return kGameHooks; }

BossHooksOverride::BossHooksOverride(const BossHooks& hooks) : previous_(tHooks) {
    tHooks = &hooks;
}
BossHooksOverride::~BossHooksOverride() { tHooks = previous_; }

void shoot(World& world, Vec2 at, double angle, double speed, BulletShape shape,
           std::uint8_t colour, double homing, double burstAt) {
    if (Bullet* b = world.fireBullet(at, angle, speed * world.bulletSpeedMul(), shape, colour, 0)) {
        b->homing = homing;
        b->burstAt = burstAt;
    }
}

}  // namespace game
