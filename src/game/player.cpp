// The ship: movement, fly-in, hyper, bombs on the press, hits and lives,
// and the setters of perks and pilot level; members of game::World.
#include <algorithm>
#include <cstdint>

#include "game/actions.h"
#include "game/world.h"

namespace game {

namespace {

// Where the ship starts and returns: below the field, so it flies in.
Vec2 entryPoint(double W) { return {W / 2, 840}; }

// True only on the tick a bit goes from clear to set, so a held key triggers once.
bool pressed(std::uint32_t now, std::uint32_t before, std::uint32_t bit) {
    return (now & bit) && !(before & bit);
}

}  // namespace

// Timers run down before the alive check, so they keep falling while the ship is gone. The dead
// branch returns early, so neither movement nor a bomb or hyper press counts until the tick after
// the respawn.
void World::updatePlayer(std::uint32_t input) {
    invulnTimer -= kTick;
    if (timerDone(invulnTimer)) invulnTimer = 0;
    hitFlash = std::max(0.0, hitFlash - 1.0 / 60);
    bombAge += kTick;

    if (hyperTime > 0) {
        hyperTime -= kTick;
        if (timerDone(hyperTime)) {
            hyperTime = 0;
            pushEvent(EventKind::HyperOff, playerPos);
        }
    }

    if (!playerAlive) {
        // hitPlayer has already taken the lost ship off lives, so 0 here means none is left and
        // the game ends.
        if (lives > 0) {
            respawnTimer -= kTick;
            if (timerDone(respawnTimer)) {
                playerAlive = true;
                playerPos = entryPoint(fieldW);
                invulnTimer = 3;
                pilotArmorLeft = pilotArmorMax;
                // Without the refill the trail would still lead back to where the ship was lost.
                trail.fill(playerPos);
                pushEvent(EventKind::Respawn, playerPos);
            }
        } else if (phase != Phase::GameOver) {
            phase = Phase::GameOver;
            phaseTime = 0;
        }
        return;
    }

    // Control reaches down to 778, so below 730 the fly-in must only hold
    // during the intro or right after a respawn, never for a steered ship.
    if (playerPos.y > 730 && (phase == Phase::Intro || invulnTimer > 2.1)) {
        playerPos.y -= 260.0 / 120;
        focusHeld = input & ActFocus;
        fireHeld = false;
        bank += (0 - bank) / 12;
    } else {
        const bool flyingOff = phase == Phase::Cleared && phaseTime >= 2.5;
        // The fly-off takes the ship away whatever is held.
        const std::uint32_t held = flyingOff ? 0 : input;
        // Opposite keys held together cancel out, leaving that axis at 0.
        double dx = 0, dy = 0;
        if ((held & ActRight) && !(held & ActLeft)) dx = 1;
        if ((held & ActLeft) && !(held & ActRight)) dx = -1;
        if ((held & ActUp) && !(held & ActDown)) dy = -1;
        if ((held & ActDown) && !(held & ActUp)) dy = 1;
        // Scaling both axes by 1/√2 keeps a diagonal as fast as a straight move.
        if (dx != 0 && dy != 0) {
            dx *= 0.70710678;
            dy *= 0.70710678;
        }
        if (flyingOff) {
            dx = 0;
            dy = -1.6;
        }
        focusHeld = held & ActFocus;
        // Speed step 1 gives 230 units a second, or 110.4 focused.
        const double speed = (185 + 45.0 * loadout.speed) * (focusHeld ? 0.48 : 1);
        playerPos += Vec2{dx, dy} * (speed / 120);
        // The fly-off skips the clamp, which would otherwise stop the ship at y = 24.
        if (!flyingOff) {
            playerPos.x = std::clamp(playerPos.x, 18.0, fieldW - 18);
            playerPos.y = std::clamp(playerPos.y, 24.0, 778.0);
        }
        fireHeld = held & ActFire;
        bank += (dx - bank) / 12;
    }

    if (pressed(input, prevInput, ActBomb)) useBomb();

    if (pressed(input, prevInput, ActHyper) && hyperMeter >= 1 && hyperTime <= 0) {
        hyperMeter = 0;
        hyperTime = 8;
        // The max keeps a longer protection, such as the one after a respawn, from being cut to 1.
        invulnTimer = std::max(invulnTimer, 1.0);
        cancelBullets(true);
        pushEvent(EventKind::HyperOn, playerPos);
    }

    // The trail is a ring of 64 points spaced by distance, so a resting ship keeps its trail. At
    // 230 units a second a tick moves 1.92, so every second tick records a point.
    if (length(playerPos - trail[static_cast<std::size_t>(trailHead)]) > 2) {
        trailHead = (trailHead + 1) % 64;
        trail[static_cast<std::size_t>(trailHead)] = playerPos;
    }
}

// Protection is tried in order: god mode, shield, pilot armour, then a life. Each returns, so one
// hit costs one thing.
void World::hitPlayer() {
    if (!playerAlive || invulnTimer > 0 || phase == Phase::Cleared) return;
    if (godMode) {
        ++godHits;
        return;
    }

    if (loadout.shields > 0) {
        --loadout.shields;
        // Kept below the 2.1 that updatePlayer takes as a fresh respawn; a larger value could
        // start the fly-in low on the field.
        invulnTimer = 1.2;
        hitFlash = 1;
        cancelBullets(false);
        pushEvent(EventKind::ShieldBreak, playerPos);
        return;
    }
    if (pilotArmorLeft >= 1) {
        --pilotArmorLeft;
        invulnTimer = 1;
        hitFlash = 0.6;
        pushEvent(EventKind::ShieldBreak, playerPos);
        return;
    }

    --lives;
    ++deaths;
    respawnTimer = 1.6;
    playerAlive = false;
    hyperTime = 0;  // ends silently: the loss has its own effects
    pushEvent(EventKind::PlayerDown, playerPos, 40);
    pushEvent(EventKind::Explosion, playerPos, 46);
    cancelBullets(false);
    for (Beam& b : beams) b.alive = false;

    // At most two levels go, never below the floor: level 5 with floor 4 loses one, level 8 with
    // floor 3 loses two.
    const int lost = std::min(loadout.level - levelFloor, 2);
    for (int i = 0; i < lost; ++i) {
        --loadout.level;
        dropItem(ItemKind::Power, playerPos);
        const double u1 = rng.uniform();
        const double u2 = rng.uniform();
        // back() must still be the item just dropped. Draws in 0..1 give x -90..90 and y
        // -140..-60, which is upward.
        items.back().vel = {u1 * 180 - 90, u2 * 80 - 140};
    }
    if (loadout.options > optionFloor) {
        --loadout.options;
        dropItem(ItemKind::Option, playerPos);
        const double u = rng.uniform();
        items.back().vel = {u * 180 - 90, -120};
    }
    if (loadout.missile > missileFloor) --loadout.missile;

    medalChain = 0;
    loadout.bombs = std::max(loadout.bombs, 2);
    loadout.speed = std::max(loadout.speed - 1, 1);
}

// Equipment is only ever raised here; the floors stay behind to limit what hitPlayer takes away.
void World::setPerks(double magnet, double hyper, int shields, int level, int options,
                     int missile) {
    magnetRadius = magnet;
    hyperMul = hyper;
    loadout.shields = std::max(loadout.shields, std::min(shields, 3));
    levelFloor = std::clamp(level, 1, 8);
    optionFloor = std::clamp(options, 0, 4);
    missileFloor = std::clamp(missile, 0, 4);
    loadout.level = std::max(loadout.level, levelFloor);
    loadout.options = std::max(loadout.options, optionFloor);
    loadout.missile = std::max(loadout.missile, missileFloor);
}

void World::setPilot(double damageMul, int armor, bool fresh) {
    pilotDamageMul = damageMul;
    // A level-up mid-run keeps the charges already spent in this life spent.
    if (fresh)
        pilotArmorLeft = armor;
    else
        pilotArmorLeft = std::clamp(armor - (pilotArmorMax - pilotArmorLeft), 0, armor);
    // Set last, because the spent charges are counted against the old maximum: 1 of 2 left and a
    // new armour of 3 leaves 3 - (2 - 1) = 2.
    pilotArmorMax = armor;
}

}  // namespace game
