// game::World: one level in play, and all of its simulation. Its owner
// (the play screen) makes a fresh one for each attempt, feeds step() the
// held input bits once per 1/120 s tick, empties `events` after each step
// and draws from the public members.
//
// Replays depend on it being closed: no clock, file or device is read, and
// every random choice draws on `rng`, so equal constructor arguments,
// setter calls and inputs replay bit for bit. One thread per world at a
// time; worlds share nothing mutable, so several may run in parallel.
//
// The per-kind updates live in their own units: enemies.cpp (spawning and
// the enemy pass), insects.cpp (behaviour), player.cpp (ship), weapons.cpp
// (shots), options.cpp (options, bombs, spore bursts), bullets.cpp (enemy
// bullets and beams), items.cpp (pickups), collide.cpp (hits and score).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/bullets.h"
#include "game/enemies.h"
#include "game/field.h"
#include "game/items.h"
#include "game/levels.h"
#include "game/progress.h"
#include "game/records.h"
#include "game/reserved.h"
#include "game/rng.h"
#include "game/vec2.h"
#include "game/weapons.h"

namespace game {

enum class Phase : std::uint8_t { Intro, Script, Warning, Boss, Cleared, GameOver };

enum class EventKind : std::uint8_t {
    Explosion, Hit, PlayerShot, EnemyShot, Missile, Pickup, PowerUp, WeaponSwap, Bomb,
    PlayerDown, Respawn, ShieldBreak, Graze, ScorePopup, Extend, BossWarning, BossDeath,
    Cleared, HyperOn, HyperOff, BeamCharge, Cancel, BossPhase, PartOff, Dust, Ink, Gas,
    Toss, Snort, BeastCall, Veil, Healed, Splash
};

// An effect request for the play screen; fields a producer does not name
// stay 0.
struct Event {
    EventKind kind = EventKind::Explosion;
    Vec2 pos;
    double value = 0;
    int a = 0;
    int b = 0;
};

// Score at which the n-th extra life is given, and the medal chain's value.
std::int64_t extendScore(int n);
int medalValue(int chain);

class World {
public:
    World(int stage, Difficulty difficulty, const Loadout& loadout, int lives,
          std::int64_t score, int loop, std::uint64_t seed);

    // Seed the play screen passes for a level.
    static std::uint64_t levelSeed(int stage, int loop) {
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(stage) * 977 +
                                          static_cast<std::int64_t>(loop) * 131) +
               0x5EED0000ull;
    }

    // --- setup, called once after construction in this order ---
    void setPerks(double magnetRadius, double hyperMul, int shields, int level, int options,
                  int missile);
    void setPilot(double damageMul, int armor, bool fresh);
    // Test hooks of the play screen's switches.
    void setTestGear(int weapon, int sub, int formation);
    void skipTo(double t);
    void giveMax();
    void killAllForTest();

    // One 1/120 s tick with the held input::Action bits.
    void step(std::uint32_t input);

    // --- queries ---
    const Enemy* boss() const;
    double bossHealth() const;  // hp / maxHp, -1 without a boss
    Enemy* find(int id);        // live enemy with this id, or null
    const Enemy* find(int id) const;
    double aimAt(Vec2 p) const;  // degrees from p to the ship
    // Id of the nearest hittable enemy strictly inside `radius`, -1 none.
    int nearestEnemy(Vec2 p, double radius, bool groundOnly) const;
    double bulletSpeedMul() const;
    double fireRateMul() const;
    int extraShots() const;
    int weaponOffer(int k) const;

    // --- enemies (enemies.cpp) ---
    // The returned reference stays valid while enemies are only appended:
    // the cap lies below the reserve. Past the cap it is this world's
    // throw-away record, which is never simulated.
    Enemy& spawnEnemy(EnemyType type, Vec2 pos);
    // The same for the level beast, its parts and satellites only: past the
    // cap into the room above it (kBossFamilyRoom), refused only when the
    // reserve is full.
    Enemy& spawnFamily(EnemyType type, Vec2 pos);
    Enemy& spawnInsect(int role, Vec2 pos, Move move, int look);
    void spawnFromScript(const Spawn& entry, int wave);
    void runScript();
    void updateEnemies();

    // --- enemy bullets and beams (bullets.cpp) ---
    Bullet* fireBullet(Vec2 pos, double angleDeg, double speed, BulletShape shape,
                       std::uint8_t color, double radius);
    void firePattern(const Enemy& e, Pattern p, int count, double spread, double speed,
                     double angle);
    void updateBullets();
    void updateBeams();
    void cancelBullets(bool crystals);
    void windBlast(Vec2 centre, double radius, double spin);

    // --- hits and score (collide.cpp) ---
    void collide();
    void damageEnemy(Enemy& e, double damage, Vec2 at);
    void destroyEnemy(Enemy& e);
    void addScore(std::int64_t points);

    // --- items (items.cpp) ---
    void dropItem(ItemKind kind, Vec2 pos);
    void dropLoot(const Enemy& e);
    void updateItems();
    void collect(Item& item);

    // --- ship (player.cpp) ---
    void updatePlayer(std::uint32_t input);
    void hitPlayer();

    // --- weapons, options, bombs (weapons.cpp, options.cpp) ---
    void fireWeapons();
    void updateShots();
    void updateOptions();
    void useBomb();
    void sporeBurst(Vec2 centre, double radius, double damage);
    // Options absorb bullets; the collision pass calls it before any bullet
    // is tested against the ship (options.cpp).
    void shieldOptions();

    // --- boss hand-over ---
    void startBoss();
    void bossDefeated(Enemy& boss);

    void pushEvent(EventKind kind, Vec2 pos, double value = 0, int a = 0, int b = 0) {
        events.push_back({kind, pos, value, a, b});
    }

    // ---- state, public for the play screen, the drawing and the bot ----
    std::vector<Shot> pendingShots;
    Mods mods;
    double pilotDamageMul = 1;
    int pilotArmorMax = 0;
    std::int64_t xpEarned = 0;
    int pilotLevel = 1;
    double pilotXpFrac = 0;
    double levelUpAt = -1;
    int stage = 0;
    int loop = 0;
    Difficulty difficulty = Difficulty::Normal;
    Phase phase = Phase::Intro;
    BulletShape bulletShapeOverride = BulletShape::NoShape;
    double time = 0;
    double phaseTime = 0;
    double scroll = 0;
    double scrollSpeed = 0;
    double stopScroll = -1;
    Vec2 playerPos;
    bool playerAlive = true;
    double respawnTimer = 0;
    double invulnTimer = 0;
    Loadout loadout;
    int lives = 0;
    double hyperMeter = 0;
    double hyperTime = 0;
    double fireCooldown = 0, subCooldown = 0, optionCooldown = 0;
    bool fireHeld = false;
    bool focusHeld = false;
    int pilotArmorLeft = 0;
    std::array<double, 4> optionShieldCooldown{};
    double sparkCooldown = 0;
    double bank = 0;
    double hitFlash = 0;
    std::array<Vec2, 64> trail{};
    int trailHead = 0;
    std::array<Vec2, 4> optionPos{};
    double bombAge = 0;
    int bombsUsed = 0;
    Reserved<Enemy, kEnemyReserve> enemies;
    Reserved<Shot, kShotReserve> shots;
    Reserved<Bullet, kBulletReserve> bullets;
    Reserved<Item, kItemReserve> items;
    std::vector<Beam> beams;
    std::vector<Event> events;
    std::int64_t score = 0;
    int medalChain = 0;
    int nextExtend = 0;
    int kills = 0;
    int spawned = 0;
    int medals = 0;
    int credits = 0;
    int deaths = 0;
    int grazes = 0;
    double playTime = 0;
    Rng rng;
    StageScript script;
    std::uint64_t nextSpawn = 0;
    bool midBossSpawned = false;
    int nextEnemyId = 1;
    int waveCount = 0;
    std::vector<int> waveKilled, waveSize, wavePrize;
    std::vector<Vec2> waveLastKill;
    int bossId = -1;
    bool godMode = false;
    int godHits = 0;  // hits the ship would have taken in god mode
    std::uint32_t prevInput = 0;
    double magnetRadius = 40;
    double hyperMul = 1;
    int levelFloor = 1, optionFloor = 0, missileFloor = 0;
    std::vector<Vec2> bossTrail;

    // Handed out by spawnEnemy past the cap. Per world, so that worlds on
    // different threads never write the same record.
    Enemy discard;

private:
    Enemy& spawnUpTo(std::size_t limit, EnemyType type, Vec2 pos);
    void stepScroll();
    void removeDead();
};

}  // namespace game
