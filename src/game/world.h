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

#include "game/broad.h"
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

// The cry a beast asks for: the `a` of a BeastCall event, whose value is
// the beast's radius. The numbers are the event's and stay as they are.
enum class BeastCall : int { Attack = 1, Special = 2, Enter = 4, Surprise = 5 };

inline BeastCall beastCallOf(const Event& e) { return static_cast<BeastCall>(e.a); }

// Score at which the n-th extra life is given, and the medal chain's value.
std::int64_t extendScore(int n);
int medalValue(int chain);

class World {
public:
    // fieldW: the field's width in field units, kBaseFieldW..kMaxFieldW.
    World(int stage, Difficulty difficulty, const Loadout& loadout, int lives,
          std::int64_t score, int loop, std::uint64_t seed, double fieldW = kBaseFieldW);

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

    // One 1/120 s tick with the held game::Action bits.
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
    // A beast's cry at pos; radius is the beast's (or what stands for it).
    void pushBeastCall(Vec2 pos, double radius, BeastCall call) {
        pushEvent(EventKind::BeastCall, pos, radius, static_cast<int>(call));
    }

    // ---- state, public for the play screen, the drawing and the bot ----
    // Positions are field units, times seconds.
    std::vector<Shot> pendingShots;  // made during the hit pass (splits, forks), appended after it
    Mods mods;                       // skill modifiers of the run, copied in after construction
    double pilotDamageMul = 1;       // pilot level's factor on every damage to an enemy
    int pilotArmorMax = 0;           // armour charges the pilot level grants
    std::int64_t xpEarned = 0;       // pilot experience not yet moved into the progress
    int pilotLevel = 1;              // for the HUD, written by the play screen
    double pilotXpFrac = 0;          // 0..1 to the next pilot level, written by the play screen
    double levelUpAt = -1;           // world time of the last pilot level-up, -1 none
    double fieldW = kBaseFieldW;     // field width in field units, fixed at construction
    int stage = 0;                   // level 0..99, world = stage / 10
    int loop = 0;                    // passes through the hundred levels, from 0
    Difficulty difficulty = Difficulty::Normal;
    Phase phase = Phase::Intro;
    BulletShape bulletShapeOverride = BulletShape::NoShape;  // a beast's bullet look
    double time = 0;                 // seconds since the level started
    double phaseTime = 0;            // seconds since the phase began
    double scroll = 0;               // ground scroll position
    double scrollSpeed = 0;          // units/s
    double stopScroll = -1;          // scroll where the ground stands still for the lake
                                     // beast, -1 until known
    Vec2 playerPos;                  // the ship
    bool playerAlive = true;         // the ship is in play
    double respawnTimer = 0;         // seconds until the ship returns after a loss
    double invulnTimer = 0;          // seconds of invulnerability left
    Loadout loadout;                 // the ship's equipment now
    int lives = 0;                   // at most 9
    double hyperMeter = 0;           // 0..1 overdrive gauge
    double hyperTime = 0;            // seconds of overdrive left
    double fireCooldown = 0, subCooldown = 0, optionCooldown = 0;  // seconds to the next shot
    bool fireHeld = false;           // fire held this step (false while flying in)
    bool focusHeld = false;          // focus held this step
    int pilotArmorLeft = 0;          // armour charges left in this life
    std::array<double, 4> optionShieldCooldown{};  // seconds until option i absorbs again
    double sparkCooldown = 0;        // seconds to the options' next spark
    double bank = 0;                 // -1..1 ship banking
    double hitFlash = 0;             // 0..1 armour-ring flash after an absorbed hit
    std::array<Vec2, 64> trail{};    // ring of past ship positions
    int trailHead = 0;               // index of the newest trail point
    std::array<Vec2, 4> optionPos{};  // the options
    double bombAge = 0;              // seconds since the last bomb
    int bombsUsed = 0;               // bombs used this level
    Reserved<Enemy, kEnemyReserve> enemies;  // every foe, beast parts included
    Reserved<Shot, kShotReserve> shots;      // the ship's shots
    Reserved<Bullet, kBulletReserve> bullets;  // enemy bullets
    Reserved<Item, kItemReserve> items;      // pickups
    std::vector<Beam> beams;                 // enemy beams
    std::vector<Event> events;               // effect requests of this step
    std::int64_t score = 0;          // carried in from the run
    int medalChain = 0;              // 0..6
    int nextExtend = 0;              // index of the next extra-life score
    int kills = 0;                   // enemies destroyed this level
    int spawned = 0;                 // enemies spawned this level
    int medals = 0;                  // medals collected
    int credits = 0;                 // crystals collected this level (small 1, big 5)
    int deaths = 0;                  // lives lost this level
    int grazes = 0;                  // bullets grazed
    double playTime = 0;             // copy of `time`, refreshed every step
    Rng rng;                         // every random draw of the level
    StageScript script;              // the level's generated script
    std::uint64_t nextSpawn = 0;     // index of the next script entry to spawn
    bool midBossSpawned = false;
    int nextEnemyId = 1;
    int waveCount = 0;               // script entries spawned = index of the next wave
    std::vector<int> waveKilled, waveSize, wavePrize;  // per wave: destroyed, spawned,
                                                       // prize ItemKind (-1 none)
    std::vector<Vec2> waveLastKill;  // per wave: where its last member died
    int bossId = -1;                 // enemy id of the level's beast, -1 none
    bool godMode = false;            // test switch: hits on the ship are ignored
    bool scanAll = false;            // test switch: searches scan every record, no grid
    int godHits = 0;                 // hits the ship would have taken in god mode
    std::uint32_t prevInput = 0;     // input bits of the previous step
    double magnetRadius = 40;        // item attraction radius
    double hyperMul = 1;             // overdrive gauge gain factor
    int levelFloor = 1, optionFloor = 0, missileFloor = 0;  // lowest weapon level, options
                                                            // and sub-weapon a loss leaves
    std::vector<Vec2> bossTrail;     // recent beast positions, newest first

    // Handed out by spawnEnemy past the cap. Per world, so that worlds on
    // different threads never write the same record.
    Enemy discard;

private:
    Enemy& spawnUpTo(std::size_t limit, EnemyType type, Vec2 pos);
    void stepScroll();
    void removeDead();
    // The grid of the hit tests while the records stand still (the first
    // half of a step, and the collision pass), built on first use; null at
    // any other time, when callers scan every record.
    const EnemyGrid* openGrid() const;
    void closeGrid();
    void shotsAgainstEnemies();

    mutable IdIndex ids_;     // find() by id
    mutable EnemyGrid grid_;  // broad phase, see openGrid
    bool gridOpen_ = false;   // no record moves until the grid is closed
};

}  // namespace game
