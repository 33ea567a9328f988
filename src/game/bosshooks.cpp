// The hook table of the boss frame, and the stand-ins for the layers that
// are not built yet.
#include "game/bossbrain.h"

#include "game/world.h"

namespace game {

namespace {

// stub: the entries of the single-beast styles are missing; they come in
// like any other beast, so none is left off the field or hidden.
void styleEntryStandIn(World&, Enemy&, const BeastSpec&, double, double) {}

const BossHooks kGameHooks{
    .style = fightStyle,
    .styleEntry = styleEntryStandIn,
    .signature = signatureStep,
    .timedMoves = timedMoves,
    .nextBodyAttack = nextBodyAttack,
    .attack = attack,
    .extras = beastExtras,
    .statueFight = statueFight,
    .placeTower = placeTower,
    .spawnBin = spawnBin,
    .knockBin = knockBin,
    .launchCrab = launchCrab,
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
