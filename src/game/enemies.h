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

// What a Small record is, kept in its `kind`: a rock's fragment or an object
// a beast throws.
enum class SmallKind { Fragment, Pup, Bin, Egg, CrowBomb, Starfish, Crab };

// One record per foe. Positions are field units, angles degrees (90 = down
// the screen), times seconds. The beast's working state at the end belongs
// to its behaviour and its drawing; the generic pass only gives it defaults.
struct Enemy {
    int id = 0;                    // unique in the level, counting up from 1
    EnemyType type = EnemyType::Insect;
    Move move = Move::Straight;
    Vec2 pos;
    Vec2 vel;                      // units/s, for the moves driven by velocity
    Vec2 anchor;                   // spawn point or hover target the move is relative to;
                                   // beast: end of its entry; thrown object: where it lands
    double hp = 1;                 // hit points
    double maxHp = 1;
    double radius = 12;            // hit radius
    double age = 0;                // seconds since spawn; negative = waiting to enter
    double heading = 90;           // degrees, 90 = down the screen
    double spin = 0;               // deg/s
    double moveParam = 0;          // height, distance or amplitude of the move; part: the
                                   // attack it fires (0 none); bin, crow bomb, starfish,
                                   // crab: their stage (see insects.cpp); lunge: target x
    std::uint32_t lostParts = 0;   // bit k: beast part k shot off
    double speed = 100;            // units/s
    bool mirror = false;           // move mirrored left-right
    bool ground = false;           // ground unit: drawn under the ground's upper layer,
                                   // not touched by the ship's body, drops a medal
    bool alive = true;             // false: removed at the end of the step
    bool targetable = false;       // shots and bombs can hit it; set once inside the field
    bool invulnerable = false;     // hits only clink

    // Fire, damage over time and loot.
    double fireTimer = 0;          // seconds to the next volley
    double fireInterval = 2;       // seconds between volleys
    int volleys = 0;               // volleys fired; turns the rings of Ring and CurveRing
    Pattern pattern = Pattern::None;
    int burst = 1;                 // bullets per volley
    double spread = 30;            // degrees
    double bulletSpeed = 180;      // units/s before the difficulty factor
    std::uint8_t bulletColor = 0;  // colour index 0..4
    double burnTime = 0;           // seconds of burning left
    double burnRate = 0;           // damage per second
    int dropItem = -1;             // ItemKind, -1 none
    int scoreValue = 100;          // points for destroying it

    // Script, family and look.
    int parentId = -1;             // beast it belongs to; dies with it
    Vec2 partOffset;               // offset from the parent for Attached; knocked bin:
                                   // x = its sideways drift in units/s
    int slot = -1;                 // formation slot; beast index of parts and
                                   // satellites; bins and statues: their index
    int wave = -1;                 // script wave index
    int world = 0;                 // 0..9 of its look
    int look = 0;                  // 0..14 within the world; part index
    int kind = 0;                  // insect role 0..4; boss: beast index 0..99; part:
                                   // PartKind; satellite: number from 1; Small: SmallKind
    int path = -1;                 // index into script.paths
    double scale = 1;              // drawing scale (mid-boss 2.4)
    double timer = 0;              // countdown or clock of special behaviours: role-3
                                   // help, fuses, a bin's take-off, a crab's hop time
    bool hidden = false;           // burrowed or submerged: not drawn, not hit, no burn
    int rigType = -1;              // rig the drawing uses, -1 none

    // Drawing state the simulation keeps up to date.
    double hitFlash = 0;           // 0..1 white flash after a hit
    double flashCooldown = 0;      // seconds before a tough enemy can flash again
    double healGlow = 0;           // 0..1 glow after a heal
    double whirl = 0;              // 0..1 whirl around the beast
    double night = 0;              // 0..1 darkness over the field
    double glare = 0;              // 0..1 light pillar
    double glareX = 300;           // x of the light pillar
    int fightPhase = 0;            // boss: 0, 1, 2 by hit points left; satellite: their count
    double rotation = 0;           // degrees; parts of late beasts turn with it
    double grow = 1;               // 0..1 grow-in of a beast's body
    double charge = 0;             // 0..1 glow before an attack
    double animPhase = 0;          // gait cycles of a beast's body

    // Thrown crab (its flight: startPos, throwTime).
    double blink = 0;              // 0..1 flash after firing

    // Move::Formation's dive.
    double diveClock = 0;          // seconds into the dive
    double diveTimer = 0;          // seconds to the next dive
    int diving = 0;                // 1 while diving
    Vec2 diveFrom;                 // where the dive began

    // Working state of the beast behaviour. Members named for one beast are
    // read by that beast's fight style and drawing only.
    double moveClock = 0;          // movement clock the fight styles read, seconds
    int attackWindow = 0;          // non-zero while the beast may attack
    double hurryTime = 0;          // seconds of hurry left: faster easing and attacks
    double clawTimer = 0;          // seconds of a bite or mouth, set to 1.1 by an attack
    double pose = 0;               // 0..1 jaw, head or paw of a hand-built body;
                                   // crab: claws up; statue: head lift
    double pose2 = 0;              // statue: its twin lights
    double windup = 0;             // 0..1 glow while a wind-up attack is next
    double spinTime = 0;           // nautilus: seconds into its spin, 0 none
    double spinWait = 0;           // nautilus: seconds before the next spin
    double antlerPitch = 0;        // stag: head pitch, degrees (-14..150)
    Vec2 home;                     // stag: body position
    double spinAngle = 0;          // star urchin: arm angle, degrees
    double spinRate = 40;          // star urchin: arm spin, deg/s
    double armShotClock = 0;       // star urchin: seconds on the arms' shot clock
    double lastHp = -1;            // hit points at the previous check
    double flinch = 0;             // flinch after a hit, decaying
    double fade = 1;               // statue: 0..1 stone and visibility
    // A flight or walk from startPos: a thrown crab's from startPos to
    // anchor, a statue's hop to chargeDir, the rhino's charge along the unit
    // chargeDir. throwTime: seconds into a crab's flight or a statue's hop,
    // below 0 while none runs.
    Vec2 startPos;
    Vec2 chargeDir;
    Vec2 homePos;                  // statue: where it stands
    double throwTime = -1;
    int duoState = 0;              // moon hare: statue fight state 0..3
    double duoTime = 0;            // moon hare: seconds in duoState
    double duoHp = 0;              // moon hare: hit points when the statues merged
    int runSide = -1;              // hyena: run side, < 1 faces right
    std::array<double, 12> partTimers{};  // regrowth seconds per tooth or stud
    int bossState = 0;             // state of a fight style's state machine
    double stateTime = 0;          // seconds in bossState
    int facing = 1;                // +1 faces right, -1 left
    double styleValue = 300;       // per fight style: a row y, a variant, a dive time
    double goalX = 300;            // x the fight style walks, swims or charges to
    int targetIndex = -1;          // manhole, bin or swoop the style goes for, -1 none
    bool peeking = false;          // burrowed beast shows its head
    double tailWag = 0;            // rat: tail wag
    double tailLength = 1;         // rat: tail length factor
    double tailCurl = 0;           // rat: tail curl
    double waterLine = 0;          // otter: water line y, > 0 in water
    double surfacing = 0;          // otter: 0..1 surfacing
    double pawSwipe = 0;           // otter: 0..1 paw swipe, decaying
    int surfaceCount = 0;          // surfacings since the last leap or in this dive
    std::array<double, 5> binTimers{};  // raccoon: respawn seconds per bin slot
    double binWait = 0;            // raccoon: seconds left in its bin
    double extraAngle = 0;         // core part: extra drawn angle, degrees
    double plungeTime = 0;         // seconds into a plunge through the bottom edge
    double plungeOutAt = 0;        // plungeTime when it left the bottom, 0 still falling
    double lidOpen = 0;            // core part: 0..1 opening
    double eyeGlow = 0;            // seconds into a special action (eye beams, a part
                                   // launch); statue: eye glow
    double hopTime = 0;            // crow: seconds into its hop
    double hopFromX = 0;           // crow: x its hop started at
    double wingPose = 0;           // crow: -1..1 wing and dive pose
    double flight = 0;             // crow: 0 on the ground .. 1 flying
    double pupTimer = 0;           // opossum: seconds without pups
    double chainStrain = 0;        // bulldog: chain tension, decaying
    double blinkTime = 0;          // seconds into a vanish-and-return, 0 none; parts share
                                   // `hidden` while > 0
    double blinkClock = 0;         // seconds since the last blink
    Vec2 blinkFrom;                // where the blink started
    Vec2 blinkTo;                  // where it comes back into view
    double tailTime = 0;           // seconds into a tail sweep, 0 none
    int tailSide = 1;              // tail sweep from the right edge when > 0
    double tailY = 500;            // tail sweep row y
    double tailReach = 0;          // 0..1 tail reach
    double towerClock = 0;         // seconds of fast scrolling since the last tower
    int attackCount = 0;           // volleys fired (the cadence's count rules)
    int sigMove = -1;              // current signature move, -1 none
    int sigCount = 0;              // signature moves started so far
    double sigTime = 0;            // seconds into the current signature move
    Vec2 moveFrom;                 // start point of the current move
    Vec2 moveTo;                   // target of the current move (crow: unit direction)
    double fightClock = 0;         // seconds since the boss brain first ran for it
    double lungeTime = 0;          // seconds of lunge left, from 1.8
    Vec2 lungeFrom;                // where the lunge started
    int chargePoints = 0;          // charge-glow points, 0: one below the centre
    std::array<Vec2, 2> chargeAt{};  // offsets of the charge-glow points from pos
};

inline SmallKind smallKind(const Enemy& e) { return static_cast<SmallKind>(e.kind); }

}  // namespace game
