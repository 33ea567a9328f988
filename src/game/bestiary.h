// The beast table: one row per level (index = world * 10 + level within
// the world), the whole description of that level's boss. The row index is
// also the boss record's `kind` and picks the beast's painter, text key,
// voice and motion row elsewhere. Built once on first use, read-only
// afterwards; safe to read from any thread.
#pragma once

#include <cstdint>
#include <vector>

namespace game {

// What a detachable body part is; picks its sprite.
enum class PartKind : std::uint8_t { Turret, Fan, Eye, Pincers, Star, Fin, Horn, Core, Segment };

// Fight style of a beast. Styles 10..20 belong to one beast each.
enum class BMove : std::uint8_t {
    Sway, Glide, Pace, Trot, Circle, Burrow, Hop, Slither, Float, Dart, Hyena, Bison, Rat,
    TrashBins, Lurk, HopSwoop, PlayDead, Chained, Lake, Charge, Antlers
};

// Signature moves. A boss holds its running move as an int, -1 for none.
enum class SigMove : std::uint8_t {
    None, DiveBomb, PuffUp, Spin, Roll, Pounce, Roar, Sweep, Strike, Spit, Dig, Feathers,
    Snipe, InkBlots, Stomp, Curtain, WingFan, TwinStream, Whirl, SlimeTrail
};

// Attack kinds; one call of the boss's `attack` fires a whole volley. A
// value above ArcFountain (54) fires nothing.
enum class Atk : std::uint8_t {
    None, TwinRing, AimedBurst, TurretFans, TurretCross, PincerStreams, AimedBeam, SweepBeam,
    TwinFans, BurstBalls, TossRain, SeekerTrio, GapRings, HomingPair, Spiral, DropWall,
    Lightning, BurstFan, Lunge, FinFans, AccelRing, Spores, Seeker, RisingHomers, Pups,
    CoreHold, SpiralShort, Eggs, MinionWall, StudVolley, SatelliteVolley, EyeBeams, Plunge,
    VeilCloud, Minions, Snap, TailSweep, Drips, IceShards, Seeds, Shells, LaunchParts,
    ClosingFan, CrabToss, LightningFan, SpiralBloom, PartingFan, MortarFan, ImplodeRing,
    MeteorShower, Meteor, StyleMoveA, StyleMoveB, WaveStream, ArcFountain
};

// One detachable body part.
struct PartSpec {
    PartKind kind = PartKind::Turret;
    double x = 0, y = 0;        // offset from the body centre as painted (before the
                                // half turn of a beast that is not upright)
    double radius = 0;          // hit radius
    double hp = 0;              // before the boss's difficulty scale
    Atk attack = Atk::None;     // fired by the part on its own
    std::uint8_t mirrored = 0;  // 1: a second copy at -x
};

// A member a row leaves out is off: no parts, flags or extra attack, pace 1.
struct BeastSpec {
    const char* key = "";              // text key "beast.<name>"; the name also finds voice and motion
    int world = 0;                     // index / 10
    double size = 0;                   // body size, field units (130..520)
    double radius = 0;                 // hit radius of the body
    double hp = 0;                     // base hit points, before the difficulty scale
    BMove bmove = BMove::Sway;         // fight style
    Atk attacks[3][2] = {};            // the two attacks of each fight phase
    std::vector<PartSpec> parts = {};  // detachable body parts, may be none
    bool shieldedByParts = false;      // invulnerable after the entry while a part lives
    std::uint8_t upright = 0;          // 0: drawn turned by 180 degrees, part offsets negated
    int satellites = 0;                // body segments that trail the beast
    unsigned bulletColor = 0;          // 0..4, of the boss, its parts and satellites
    double pace = 1.0;                 // divides the brain's timings (1 for most)
    SigMove signature[2] = {};         // its two signature moves
    std::uint8_t walksIn = 0;          // enters walking in from a side
    std::uint8_t grounded = 0;         // walks on the ground
    std::uint8_t stopsScroll = 0;      // the ground eases to a stand before the fight
    std::uint8_t statues = 0;          // the moon hare's statue fight
    Atk extraAttack = Atk::None;       // replaces the phase attack on every fifth volley
    std::uint8_t idleMove = 0;         // 0..4 walk pattern between pauses; 0 none
};

// Row min(stage, count - 1); row 0 for a negative stage. References stay
// valid for the whole run.
const BeastSpec& beastFor(int stage);
// 100.
int beastCount();

}  // namespace game
