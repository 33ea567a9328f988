// The hook table of the boss frame.
#include "game/bossbrain.h"

#include "game/world.h"

namespace game {

namespace {

// Binds each boss hook to its usual function and hands the table out through a pointer that
// BossHooksOverride can replace; shoot is a shared helper for scaled bullets.
const BossHooks kGameHooks{
    .style = fightStyle,
    .styleEntry = styleEntry,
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

// One pointer per thread, so an override does not affect other threads.
thread_local const BossHooks* tHooks = &kGameHooks;

}  // namespace

const BossHooks& bossHooks() { return *tHooks; }
const BossHooks& defaultBossHooks() { return kGameHooks; }

// Keeps only the address, so the table must outlive the override. Nested overrides must end in
// reverse order.
BossHooksOverride::BossHooksOverride(const BossHooks& hooks) : previous_(tHooks) {
    tHooks = &hooks;
}
BossHooksOverride::~BossHooksOverride() { tHooks = previous_; }

void shoot(World& world, Vec2 at, double angle, double speed, BulletShape shape,
           std::uint8_t colour, double homing, double burstAt) {
    // fireBullet may return null, and then nothing is set.
    if (Bullet* b = world.fireBullet(at, angle, speed * world.bulletSpeedMul(), shape, colour, 0)) {
        b->homing = homing;
        b->burstAt = burstAt;
    }
}

}  // namespace game
