// The enemy record: every foe of a level, from script insects to the beast
// and its parts. Records are plain values in World::enemies, made only by
// World::spawnEnemy (enemies.cpp), which also holds the script spawner and
// the per-step enemy pass. Insect stats and movement are in insects.h.
#pragma once

#include <array>
#include <cstdint>

#include "game/bullets.h"
#include "game/vec2.h"

namespace game {

enum class EnemyType : std::uint8_t {
    Insect, Carrier, Spore, Rock, Small, MidBoss, Boss, Part, Satellite, Minion, Statue
};

// Movement program run by updateEnemy.
enum class Move : std::uint8_t {
    Straight, Weave, Swoop, Loop, Hover, Formation, Bounce, Zigzag, Rise, Drift, Boss,
    Attached, Path, Seek, Escort
};

// One record per foe. The beast's working state at the end belongs to its
// behaviour and its drawing; the generic pass only gives it defaults.
struct Enemy {
    int id = 0;
    EnemyType type = EnemyType::Insect;
    Move move = Move::Straight;
    Vec2 pos;
    Vec2 vel;                      // units/s
    Vec2 anchor;                   // spawn point or hover target
    double hp = 1;
    double maxHp = 1;
    double radius = 12;
    double age = 0;                // seconds; negative = waiting to enter
    double heading = 90;           // degrees, 90 = down the screen
    double spin = 0;               // deg/s
    double moveParam = 0;
    std::uint32_t lostParts = 0;   // bit k: beast part k shot off
    double speed = 100;            // units/s
    bool mirror = false;
    bool ground = false;
    bool alive = true;
    bool targetable = false;       // set once inside the field
    bool invulnerable = false;

    // Fire, damage over time and loot.
    double fireTimer = 0;          // seconds to the next volley
    double fireInterval = 2;
    int volleys = 0;
    Pattern pattern = Pattern::None;
    int burst = 1;
    double spread = 30;            // degrees
    double bulletSpeed = 180;
    std::uint8_t bulletColor = 0;
    double burnTime = 0;
    double burnRate = 0;           // damage per second
    int dropItem = -1;             // ItemKind, -1 none
    int scoreValue = 100;

    // Script, family and look.
    int parentId = -1;             // beast it belongs to; dies with it
    Vec2 partOffset;
    int slot = -1;                 // formation slot; beast index of parts
    int wave = -1;                 // script wave index
    int world = 0;                 // 0..9 of its look
    int look = 0;                  // 0..14 within the world; part index
    int kind = 0;                  // insect role, beast index, part kind, ...
    int path = -1;                 // index into script.paths
    double scale = 1;
    double timer = 0;
    bool hidden = false;           // burrowed or submerged
    int rigType = -1;

    // Drawing state the simulation keeps up to date.
    double hitFlash = 0;
    double flashCooldown = 0;      // tough enemies flash at most this often
    double healGlow = 0;
    double whirl = 0;              // 0..1 whirl around the beast
    double night = 0;              // 0..1 darkness over the field
    double glare = 0;              // 0..1 light pillar
    double glareX = 300;
    int fightPhase = 0;            // boss: 0, 1, 2 by hit points left; satellite: their count
    double rotation = 0;           // degrees
    double grow = 1;
    double charge = 0;             // 0..1 glow before an attack
    double animPhase = 0;

    // Thrown crab (its flight: startPos, throwTime).
    double blink = 0;              // flash after firing

    // Move::Formation's dive.
    double diveClock = 0;          // seconds into the dive
    double diveTimer = 0;          // seconds to the next dive
    int diving = 0;
    Vec2 diveFrom;

    // Working state of the beast behaviour.
    double moveClock = 0;
    int attackWindow = 0;
    double hurryTime = 0;
    double clawTimer = 0;
    double pose = 0;
    double pose2 = 0;
    double windup = 0;
    double spinTime = 0;
    double spinWait = 0;
    double antlerPitch = 0;
    Vec2 home;
    double spinAngle = 0;
    double spinRate = 40;
    double armShotClock = 0;
    double lastHp = -1;
    double flinch = 0;
    double fade = 1;
    // A flight or walk from startPos: a thrown crab's from startPos to
    // anchor, a statue's hop to chargeDir, the rhino's charge along the unit
    // chargeDir. throwTime: seconds into a crab's flight or a statue's hop,
    // below 0 while none runs.
    Vec2 startPos;
    Vec2 chargeDir;
    Vec2 homePos;                  // statue: where it stands
    double throwTime = -1;
    int duoState = 0;
    double duoTime = 0;
    double duoHp = 0;
    int runSide = -1;
    std::array<double, 12> partTimers{};
    int bossState = 0;
    double stateTime = 0;
    int facing = 1;
    double styleValue = 300;
    double goalX = 300;
    int targetIndex = -1;
    bool peeking = false;
    double tailWag = 0;
    double tailLength = 1;
    double tailCurl = 0;
    double waterLine = 0;
    double surfacing = 0;
    double pawSwipe = 0;
    int surfaceCount = 0;
    std::array<double, 5> binTimers{};
    double binWait = 0;
    double extraAngle = 0;
    double plungeTime = 0;
    double plungeOutAt = 0;
    double lidOpen = 0;
    double eyeGlow = 0;
    double hopTime = 0;
    double hopFromX = 0;
    double wingPose = 0;
    double flight = 0;
    double pupTimer = 0;
    double chainStrain = 0;
    double blinkTime = 0;          // hide timer: parts share `hidden` while > 0
    double blinkClock = 0;
    Vec2 blinkFrom;
    Vec2 blinkTo;
    double tailTime = 0;
    int tailSide = 1;
    double tailY = 500;
    double tailReach = 0;
    double towerClock = 0;
    int attackCount = 0;
    int sigMove = -1;
    int sigCount = 0;
    double sigTime = 0;
    Vec2 moveFrom;
    Vec2 moveTo;
    double fightClock = 0;
    double lungeTime = 0;
    Vec2 lungeFrom;
    int chargePoints = 0;
    std::array<Vec2, 2> chargeAt{};
};

}  // namespace game
