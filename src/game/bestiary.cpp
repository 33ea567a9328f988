// The beast table. The values are the game design's: one row per level in
// level order. A row holds what only the design can say; `derive` works out
// the rest (the moves a style keeps, who walks in, who stands on the ground,
// who stops the scroll, the walk pattern between pauses) by the rules, so a
// new or changed beast needs none of them worked out by hand.
#include "game/bestiary.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace game {

namespace {

using S = SigMove;

// One row as written: what the design says of a beast, its members as in
// BeastSpec up to `pace`. What the rules say has no member here, so no row
// can write it by hand; `derive` fills it.
struct Row {
    // Each key is a string literal, so the pointer stays good for the whole run. The world tables
    // fill these members by name, and C++ requires the names to follow the declaration order, so
    // moving a member here means moving it in each row that uses it. A member that a row leaves
    // out takes the default written here.
    const char* key = "";
    // Copied through as written. The level index comes from a row's place in the tables, not from
    // this number, so a row moved to another world needs both changed.
    int world = 0;
    double size = 0, radius = 0, hp = 0;
    BMove bmove = BMove::Sway;
    // Three pairs of attacks, which `derive` copies as six values. A row that gave fewer would
    // leave the rest at the zero value of Atk; each row below fills all six.
    Atk attacks[3][2] = {};
    // A mirrored entry is written once, with the offset of one side, and beastPartAt counts it as
    // two. The toad's two entries therefore make three parts: 0 at x 40, 1 at x -40 and 2 at x 0.
    // Reordering entries renumbers the parts. An entry on the centre line is left unmirrored,
    // since its copy would land on the same spot.
    std::vector<PartSpec> parts = {};
    bool shieldedByParts = false;
    std::uint8_t upright = 0;
    // Set by the Slither rows and no others, from 8 for the salamander to 16 for the anaconda.
    int satellites = 0;
    unsigned bulletColor = 0;
    double pace = 1.0;
    // These stay untouched while `derive` edits its own copy, because the walk-in rule has to see
    // the pair as written: the raccoon ends up without signature moves, yet its Pounce and Roar
    // still walk it in. A row without this member, like the star urchin's, holds the zero value of
    // SigMove twice.
    SigMove moves[2] = {};          // its own pair, before its style clears or changes it
    std::uint8_t dartsIn = 0;       // 1: darts in though its moves would walk it in
    // Leads to grounded without walksIn, so the beast also takes its walk pattern from the land
    // table if its style has one. The scorpion is such a case: neither Strike nor Sweep walks a
    // beast in, but index 19 still gets land[1], pattern 2.
    std::uint8_t crawls = 0;        // 1: on the ground though it does not walk in
    // Can only add a stop. A 0 here does not free a style that `derive` lists among its stoppers:
    // the meerkat stops the ground as a burrower with nothing written in its row.
    std::uint8_t stopsScroll = 0;   // 1: the ground stops for it, whatever its style
    std::uint8_t statues = 0;
    Atk extraAttack = Atk::None;
    // Because 0 means no choice, a row cannot ask for pattern 0 here. In `derive` that pattern is
    // handed out by the third entry of the air table.
    std::uint8_t idleMove = 0;      // its own walk pattern between pauses; 0: the rule's
};

// World 0: the shore.
std::vector<Row> world0() {
    using enum Atk;
    using enum PartKind;
    // Rows take their level from their position, here 0 to 9, and that index also picks the walk
    // pattern, so inserting or swapping rows changes more than the order. The hedgehog at 0 walks
    // in because of Roll and gets land[0], pattern 1. The pelican at 4 has DiveBomb and nothing
    // that walks it in, so it gets air[1], pattern 4. The sea turtle at 5 has Dig and Spin, which
    // leaves it the third table and pattern 2.
    return {
        {.key = "beast.hedgehog", .world = 0, .size = 200, .radius = 44, .hp = 900, .bmove = BMove::Sway,
         .attacks = {{TwinRing, AimedBurst}, {TwinRing, Spiral}, {TwinRing, AimedBurst}},
         .parts = {{.kind = Fan, .x = 46, .y = 12, .radius = 18, .hp = 100, .attack = AimedBurst, .mirrored = 1}},
         .bulletColor = 2, .moves = {S::Roll, S::PuffUp}},
        {.key = "beast.toad", .world = 0, .size = 240, .radius = 56, .hp = 1000, .bmove = BMove::Hop,
         .attacks = {{TurretFans, AimedBeam}, {TurretCross, AimedBeam}, {TurretCross, BurstBalls}},
         .parts = {{.kind = Turret, .x = 40, .y = 18, .radius = 18, .hp = 110, .attack = TurretFans, .mirrored = 1},
                   {.kind = Turret, .x = 0, .y = 48, .radius = 18, .hp = 110, .attack = TurretFans}},
         .bulletColor = 3, .moves = {S::PuffUp, S::Pounce}},
        {.key = "beast.crab", .world = 0, .size = 240, .radius = 50, .hp = 1050, .bmove = BMove::Pace,
         .attacks = {{PincerStreams, BurstBalls}, {PincerStreams, DropWall}, {PincerStreams, GapRings}},
         .parts = {{.kind = Pincers, .x = 72, .y = -24, .radius = 24, .hp = 130, .attack = PincerStreams, .mirrored = 1}},
         .bulletColor = 0, .moves = {S::Pounce, S::Stomp}},
        {.key = "beast.seahorse", .world = 0, .size = 220, .radius = 40, .hp = 1050, .bmove = BMove::Glide,
         .attacks = {{BurstBalls, Spiral}, {HomingPair, Spiral}, {BurstBalls, HomingPair}},
         .parts = {{.kind = Star, .x = 0, .y = -78, .radius = 18, .hp = 100, .attack = HomingPair}},
         .upright = 1, .bulletColor = 1, .moves = {S::Snipe, S::Spin}},
        {.key = "beast.pelican", .world = 0, .size = 250, .radius = 46, .hp = 1100, .bmove = BMove::Sway,
         .attacks = {{TwinFans, TossRain}, {TwinFans, BurstBalls}, {TwinFans, TossRain}},
         .parts = {{.kind = Core, .x = 0, .y = -52, .radius = 20, .hp = 120, .attack = BurstBalls}},
         .bulletColor = 2, .moves = {S::DiveBomb, S::Snipe}},
        {.key = "beast.seaturtle", .world = 0, .size = 270, .radius = 64, .hp = 1150, .bmove = BMove::Pace,
         .attacks = {{TurretFans, GapRings}, {TurretCross, DropWall}, {Spiral, GapRings}},
         .parts = {{.kind = Turret, .x = 46, .y = -16, .radius = 18, .hp = 100, .attack = TurretFans, .mirrored = 1},
                   {.kind = Turret, .x = 46, .y = 42, .radius = 18, .hp = 100, .attack = TurretFans, .mirrored = 1}},
         .shieldedByParts = true, .bulletColor = 3, .moves = {S::Dig, S::Spin}},
        {.key = "beast.pufferfish", .world = 0, .size = 230, .radius = 54, .hp = 1150, .bmove = BMove::Float,
         .attacks = {{TwinRing, BurstBalls}, {TwinRing, BurstFan}, {TwinRing, HomingPair}},
         .parts = {{.kind = Fan, .x = 62, .y = 0, .radius = 18, .hp = 100, .attack = AimedBurst, .mirrored = 1}},
         .bulletColor = 4, .moves = {S::PuffUp, S::Spin}},
        {.key = "beast.starfish", .world = 0, .size = 250, .radius = 44, .hp = 1200, .bmove = BMove::Circle,
         .attacks = {{Spiral, GapRings}, {Spiral, DropWall}, {Spiral, HomingPair}},
         .parts = {{.kind = Eye, .x = 0, .y = -92, .radius = 16, .hp = 80, .attack = AimedBurst},
                   {.kind = Eye, .x = 86, .y = -28, .radius = 16, .hp = 80, .attack = AimedBurst, .mirrored = 1},
                   {.kind = Eye, .x = 54, .y = 74, .radius = 16, .hp = 80, .attack = AimedBurst, .mirrored = 1}},
         .bulletColor = 0, .moves = {S::Spin, S::Pounce}},
        {.key = "beast.lobster", .world = 0, .size = 270, .radius = 48, .hp = 1250, .bmove = BMove::Trot,
         .attacks = {{PincerStreams, Lunge}, {PincerStreams, AimedBurst}, {Lunge, Spiral}},
         .parts = {{.kind = Pincers, .x = 62, .y = -76, .radius = 26, .hp = 140, .attack = PincerStreams, .mirrored = 1}},
         .bulletColor = 2, .moves = {S::Sweep, S::Pounce}},
        {.key = "beast.kraken", .world = 0, .size = 340, .radius = 70, .hp = 1900, .bmove = BMove::Float,
         .attacks = {{FinFans, BurstBalls}, {FinFans, Spiral}, {FinFans, DropWall}},
         .parts = {{.kind = Fin, .x = 82, .y = 64, .radius = 18, .hp = 110, .attack = FinFans, .mirrored = 1},
                   {.kind = Fin, .x = 124, .y = 8, .radius = 18, .hp = 110, .attack = FinFans, .mirrored = 1},
                   {.kind = Fin, .x = 50, .y = 116, .radius = 18, .hp = 110, .attack = FinFans, .mirrored = 1},
                   {.kind = Eye, .x = 0, .y = -46, .radius = 20, .hp = 140, .attack = HomingPair}},
         .upright = 1, .bulletColor = 4, .moves = {S::InkBlots, S::Spin}},
    };
}

// World 1: the desert.
std::vector<Row> world1() {
    using enum Atk;
    using enum PartKind;
    // Levels 10 to 19. The fennec's Pounce would walk it in, and dartsIn turns that off. The
    // rattlesnake, camel and scorpion are grounded by crawls, since none of their moves walks a
    // beast in. The hyena and buffalo both lose their signature pair to their style, but the
    // buffalo's Stomp and Pounce are still read to walk it in, while the hyena's pair has no such
    // effect. Both set stopsScroll here because their styles are not among the stoppers.
    return {
        {.key = "beast.fennec", .world = 1, .size = 380, .radius = 52, .hp = 1150, .bmove = BMove::Dart,
         .attacks = {{AimedBurst, HomingPair}, {AimedBurst, Spiral}, {HomingPair, AimedBurst}},
         .bulletColor = 2, .moves = {S::Pounce, S::Whirl}, .dartsIn = 1},
        {.key = "beast.armadillo", .world = 1, .size = 240, .radius = 56, .hp = 1250, .bmove = BMove::Trot,
         .attacks = {{GapRings, Pups}, {Lunge, GapRings}, {Pups, TwinRing}},
         .parts = {{.kind = Fan, .x = 52, .y = 22, .radius = 18, .hp = 100, .attack = RisingHomers, .mirrored = 1},
                   {.kind = Eye, .x = 0, .y = -76, .radius = 16, .hp = 100}},
         .shieldedByParts = true, .bulletColor = 2, .moves = {S::Roll, S::Dig}},
        {.key = "beast.rattlesnake", .world = 1, .size = 130, .radius = 30, .hp = 1250, .bmove = BMove::Slither,
         .attacks = {{AimedBurst, Spiral}, {AimedBeam, HomingPair}, {AccelRing, AimedBurst}},
         .satellites = 12, .bulletColor = 3, .moves = {S::Spit, S::Strike}, .crawls = 1, .extraAttack = VeilCloud},
        {.key = "beast.vulture", .world = 1, .size = 270, .radius = 42, .hp = 1300, .bmove = BMove::Circle,
         .attacks = {{TwinFans, TossRain}, {TwinFans, HomingPair}, {TossRain, TwinFans}},
         .bulletColor = 0, .moves = {S::Feathers, S::DiveBomb}},
        {.key = "beast.thornydevil", .world = 1, .size = 230, .radius = 48, .hp = 1300, .bmove = BMove::Hop,
         .attacks = {{TwinRing, AimedBurst}, {TwinRing, BurstFan}, {TwinRing, DropWall}},
         .parts = {{.kind = Fan, .x = 44, .y = -20, .radius = 18, .hp = 100, .attack = AimedBurst, .mirrored = 1},
                   {.kind = Fan, .x = 40, .y = 40, .radius = 18, .hp = 100, .attack = AimedBurst, .mirrored = 1}},
         .bulletColor = 2, .moves = {S::PuffUp, S::Roll}},
        {.key = "beast.camel", .world = 1, .size = 350, .radius = 52, .hp = 1350, .bmove = BMove::Pace,
         .attacks = {{TossRain, AimedBurst}, {BurstFan, AimedBurst}, {TossRain, DropWall}},
         .bulletColor = 1, .moves = {S::TwinStream, S::Spit}, .crawls = 1, .stopsScroll = 1, .idleMove = 1},
        {.key = "beast.meerkat", .world = 1, .size = 190, .radius = 38, .hp = 1300, .bmove = BMove::Burrow,
         .attacks = {{AimedBurst, SeekerTrio}, {HomingPair, SeekerTrio}, {AimedBurst, HomingPair}},
         .bulletColor = 1, .moves = {S::Dig, S::Roar}},
        {.key = "beast.hyena", .world = 1, .size = 330, .radius = 78, .hp = 1400, .bmove = BMove::Hyena,
         .attacks = {{Snap, AimedBurst}, {Snap, AccelRing}, {Snap, BurstFan}},
         .upright = 1, .bulletColor = 0, .moves = {S::Pounce, S::Roar}, .stopsScroll = 1},
        {.key = "beast.buffalo", .world = 1, .size = 270, .radius = 60, .hp = 1450, .bmove = BMove::Bison,
         .attacks = {{GapRings, DropWall}, {DropWall, GapRings}, {GapRings, DropWall}},
         .upright = 1, .bulletColor = 2, .moves = {S::Stomp, S::Pounce}, .stopsScroll = 1},
        {.key = "beast.scorpion", .world = 1, .size = 330, .radius = 64, .hp = 2100, .bmove = BMove::Pace,
         .attacks = {{PincerStreams, TailSweep}, {PincerStreams, TailSweep}, {TailSweep, Spiral}},
         .parts = {{.kind = Pincers, .x = 92, .y = -82, .radius = 26, .hp = 150, .attack = PincerStreams, .mirrored = 1},
                   {.kind = Fan, .x = 0, .y = 124, .radius = 20, .hp = 160, .attack = HomingPair},
                   {.kind = Eye, .x = 0, .y = -40, .radius = 16, .hp = 100}},
         .bulletColor = 3, .moves = {S::Strike, S::Sweep}, .crawls = 1},
    };
}

// World 2: the city.
std::vector<Row> world2() {
    using enum Atk;
    using enum PartKind;
    // Levels 20 to 29. Six rows use styles from Hyena up, so the moves written for them are
    // cleared, and of these only the raccoon still walks in. The rat gets its stopped ground from
    // its style, the other five from their own flag. The pigeon at 22 would take air[1], pattern
    // 4, but its own idleMove makes it 3. The neon dragon is the one serpent without crawls, so it
    // is not grounded.
    return {
        {.key = "beast.rat", .world = 2, .size = 220, .radius = 44, .hp = 1400, .bmove = BMove::Rat,
         .attacks = {{SeekerTrio, AimedBurst}, {SeekerTrio, DropWall}, {AimedBurst, SeekerTrio}},
         .upright = 1, .bulletColor = 1, .moves = {S::Pounce, S::Dig}},
        {.key = "beast.raccoon", .world = 2, .size = 230, .radius = 46, .hp = 2900, .bmove = BMove::TrashBins,
         .attacks = {{CoreHold, AimedBurst}, {CoreHold, HomingPair}, {CoreHold, Spiral}},
         .parts = {{.kind = Core, .x = 0, .y = -62, .radius = 30, .hp = 120}},
         .upright = 1, .bulletColor = 4, .moves = {S::Pounce, S::Roar}, .stopsScroll = 1},
        {.key = "beast.pigeon", .world = 2, .size = 230, .radius = 40, .hp = 1450, .bmove = BMove::Glide,
         .attacks = {{TwinFans, Eggs}, {TwinFans, Plunge}, {Eggs, Plunge}},
         .parts = {{.kind = Turret, .x = 64, .y = -16, .radius = 13, .hp = 90, .attack = SpiralShort, .mirrored = 1}},
         .bulletColor = 1, .moves = {S::Feathers, S::WingFan}, .extraAttack = Plunge, .idleMove = 3},
        {.key = "beast.alleycat", .world = 2, .size = 520, .radius = 110, .hp = 2400, .bmove = BMove::Lurk,
         .attacks = {{EyeBeams, AimedBurst}, {EyeBeams, AccelRing}, {EyeBeams, Spiral}},
         .upright = 1, .bulletColor = 1, .moves = {S::Pounce, S::Roar}, .stopsScroll = 1},
        {.key = "beast.bat", .world = 2, .size = 280, .radius = 40, .hp = 1500, .bmove = BMove::Float,
         .attacks = {{AccelRing, HomingPair}, {AccelRing, Spiral}, {AccelRing, DropWall}},
         .bulletColor = 4, .moves = {S::DiveBomb, S::Roar}, .extraAttack = MinionWall},
        {.key = "beast.crow", .world = 2, .size = 220, .radius = 46, .hp = 1550, .bmove = BMove::HopSwoop,
         .attacks = {{TwinFans, BurstFan}, {TwinFans, HomingPair}, {BurstFan, TossRain}},
         .upright = 1, .bulletColor = 4, .moves = {S::DiveBomb, S::Feathers}, .stopsScroll = 1},
        {.key = "beast.gecko", .world = 2, .size = 230, .radius = 40, .hp = 1550, .bmove = BMove::Sway,
         .attacks = {{AimedBeam, AimedBurst}, {AimedBeam, Spiral}, {AimedBeam, DropWall}},
         .bulletColor = 3, .moves = {S::Sweep, S::Pounce}},
        {.key = "beast.opossum", .world = 2, .size = 240, .radius = 50, .hp = 1600, .bmove = BMove::PlayDead,
         .attacks = {{BurstFan, DropWall}, {BurstFan, BurstBalls}, {DropWall, BurstFan}},
         .upright = 1, .bulletColor = 0, .moves = {S::Pounce, S::Sweep}, .stopsScroll = 1},
        {.key = "beast.bulldog", .world = 2, .size = 300, .radius = 62, .hp = 1650, .bmove = BMove::Chained,
         .attacks = {{AccelRing, StudVolley}, {StudVolley, GapRings}, {GapRings, StudVolley}},
         .upright = 1, .bulletColor = 2, .moves = {S::Roar, S::Pounce}, .stopsScroll = 1},
        {.key = "beast.neondragon", .world = 2, .size = 210, .radius = 46, .hp = 2300, .bmove = BMove::Slither,
         .attacks = {{SweepBeam, SatelliteVolley}, {SatelliteVolley, HomingPair}, {SweepBeam, SatelliteVolley}},
         .satellites = 14, .bulletColor = 0, .moves = {S::Spit, S::Sweep}, .extraAttack = SatelliteVolley},
    };
}

// World 3: space.
std::vector<Row> world3() {
    using enum Atk;
    using enum PartKind;
    // Levels 30 to 39. The otter, rhino and stag stop the ground through their styles and need no
    // flag, whereas the moon hare hops and has to ask for it; it is also the one row that sets
    // statues. The star urchin repeats LaunchParts in all six slots, and its parts name no attack
    // of their own. The comet snail is grounded by crawls, and 32 % 3 = 2 gives it land[2],
    // pattern 4.
    return {
        {.key = "beast.starjelly", .world = 3, .size = 260, .radius = 44, .hp = 1650, .bmove = BMove::Float,
         .attacks = {{FinFans, Lightning}, {FinFans, HomingPair}, {Lightning, Spiral}},
         .parts = {{.kind = Fin, .x = 30, .y = 74, .radius = 14, .hp = 90, .attack = FinFans, .mirrored = 1},
                   {.kind = Fin, .x = 72, .y = 60, .radius = 14, .hp = 90, .attack = FinFans, .mirrored = 1}},
         .upright = 1, .bulletColor = 4, .pace = 0.65, .moves = {S::InkBlots, S::Spin}},
        {.key = "beast.moonhare", .world = 3, .size = 220, .radius = 42, .hp = 1650, .bmove = BMove::Hop,
         .attacks = {{AimedBurst, GapRings}, {BurstFan, AimedBurst}, {GapRings, BurstFan}},
         .upright = 1, .bulletColor = 1, .moves = {S::Pounce, S::Dig}, .stopsScroll = 1, .statues = 1},
        {.key = "beast.cometsnail", .world = 3, .size = 250, .radius = 54, .hp = 1700, .bmove = BMove::Pace,
         .attacks = {{IceShards, Seeds}, {IceShards, Shells}, {IceShards, Seeds}},
         .parts = {{.kind = Eye, .x = 16, .y = -78, .radius = 14, .hp = 90, .mirrored = 1}},
         .shieldedByParts = true, .bulletColor = 4, .pace = 0.6, .moves = {S::SlimeTrail, S::SlimeTrail}, .crawls = 1},
        {.key = "beast.starurchin", .world = 3, .size = 240, .radius = 50, .hp = 1700, .bmove = BMove::Circle,
         .attacks = {{LaunchParts, LaunchParts}, {LaunchParts, LaunchParts}, {LaunchParts, LaunchParts}},
         .parts = {{.kind = Fan, .x = 0, .y = -64, .radius = 18, .hp = 100},
                   {.kind = Fan, .x = 56, .y = -30, .radius = 18, .hp = 100, .mirrored = 1},
                   {.kind = Fan, .x = 40, .y = 50, .radius = 18, .hp = 100, .mirrored = 1}},
         .bulletColor = 0},
        {.key = "beast.spaceotter", .world = 3, .size = 230, .radius = 42, .hp = 1750, .bmove = BMove::Lake,
         .attacks = {{ClosingFan, LightningFan}, {CrabToss, ClosingFan}, {LightningFan, ClosingFan}},
         .upright = 1, .bulletColor = 1, .pace = 0.8, .moves = {S::Spin, S::DiveBomb}},
        {.key = "beast.tardigrade", .world = 3, .size = 250, .radius = 54, .hp = 1800, .bmove = BMove::Pace,
         .attacks = {{MortarFan, ImplodeRing}, {ImplodeRing, MortarFan}, {MortarFan, ImplodeRing}},
         .parts = {{.kind = Pincers, .x = 56, .y = -44, .radius = 16, .hp = 90, .attack = PincerStreams, .mirrored = 1},
                   {.kind = Pincers, .x = 56, .y = 44, .radius = 16, .hp = 90, .attack = PincerStreams, .mirrored = 1}},
         .bulletColor = 3, .moves = {S::PuffUp, S::Roll}},
        {.key = "beast.nautilus", .world = 3, .size = 260, .radius = 56, .hp = 1800, .bmove = BMove::Circle,
         .attacks = {{SpiralBloom, FinFans}, {PartingFan, SpiralBloom}, {SpiralBloom, PartingFan}},
         .parts = {{.kind = Fin, .x = 0, .y = 78, .radius = 14, .hp = 90, .attack = FinFans},
                   {.kind = Fin, .x = 24, .y = 72, .radius = 14, .hp = 90, .attack = FinFans, .mirrored = 1}},
         .shieldedByParts = true, .upright = 1, .bulletColor = 4, .moves = {S::InkBlots, S::InkBlots}},
        {.key = "beast.meteorrhino", .world = 3, .size = 270, .radius = 52, .hp = 1850, .bmove = BMove::Charge,
         .attacks = {{MeteorShower, Meteor}, {Meteor, MeteorShower}, {MeteorShower, Meteor}},
         .upright = 1, .bulletColor = 2, .moves = {S::Stomp, S::Pounce}},
        {.key = "beast.starstag", .world = 3, .size = 300, .radius = 40, .hp = 1900, .bmove = BMove::Antlers,
         .attacks = {{StyleMoveA, StyleMoveB}, {StyleMoveB, StyleMoveA}, {StyleMoveA, StyleMoveB}},
         .upright = 1, .bulletColor = 1, .moves = {S::Stomp, S::Roar}},
        {.key = "beast.spacewhale", .world = 3, .size = 380, .radius = 84, .hp = 2700, .bmove = BMove::Sway,
         .attacks = {{WaveStream, TurretCross}, {ArcFountain, WaveStream}, {TurretCross, ArcFountain}},
         .parts = {{.kind = Turret, .x = 72, .y = 0, .radius = 20, .hp = 130, .attack = TurretFans, .mirrored = 1},
                   {.kind = Turret, .x = 52, .y = 92, .radius = 20, .hp = 130, .attack = TurretFans, .mirrored = 1},
                   {.kind = Core, .x = 0, .y = -40, .radius = 22, .hp = 150, .attack = ArcFountain}},
         .bulletColor = 1, .moves = {S::DiveBomb, S::InkBlots}},
    };
}

// World 4: the ice.
std::vector<Row> world4() {
    using enum Atk;
    using enum PartKind;
    // Levels 40 to 49. No row here sets a flag, so the moves and the style decide everything. The
    // seal has both DiveBomb and Roar, and since Roar walks it in, the land table wins over the
    // air one: index 42 gives land[0], pattern 1. The narwhal pairs DiveBomb with Spin, stays off
    // the ground and gets air[2], pattern 0. The snow leopard walks in by Pounce, as it lacks the
    // fennec's dartsIn.
    return {
        {.key = "beast.penguin", .world = 4, .size = 210, .radius = 44, .hp = 1900, .bmove = BMove::Trot,
         .attacks = {{AimedBurst, BurstFan}, {Lunge, BurstFan}, {BurstFan, DropWall}},
         .bulletColor = 1, .moves = {S::DiveBomb, S::Roll}},
        {.key = "beast.snowowl", .world = 4, .size = 260, .radius = 44, .hp = 1950, .bmove = BMove::Circle,
         .attacks = {{TwinFans, HomingPair}, {TwinFans, AccelRing}, {TwinFans, TossRain}},
         .bulletColor = 1, .moves = {S::Feathers, S::DiveBomb}},
        {.key = "beast.seal", .world = 4, .size = 240, .radius = 50, .hp = 1950, .bmove = BMove::Pace,
         .attacks = {{BurstBalls, BurstFan}, {BurstBalls, DropWall}, {BurstFan, BurstBalls}},
         .bulletColor = 1, .moves = {S::DiveBomb, S::Roar}},
        {.key = "beast.snowleopard", .world = 4, .size = 240, .radius = 44, .hp = 2000, .bmove = BMove::Dart,
         .attacks = {{PincerStreams, AimedBurst}, {SweepBeam, HomingPair}, {AimedBurst, SweepBeam}},
         .parts = {{.kind = Pincers, .x = 58, .y = -30, .radius = 16, .hp = 90, .attack = PincerStreams, .mirrored = 1}},
         .bulletColor = 1, .moves = {S::Pounce, S::Sweep}},
        {.key = "beast.walrus", .world = 4, .size = 270, .radius = 60, .hp = 2050, .bmove = BMove::Sway,
         .attacks = {{GapRings, AimedBurst}, {GapRings, BurstFan}, {DropWall, GapRings}},
         .parts = {{.kind = Horn, .x = 24, .y = -66, .radius = 16, .hp = 110, .attack = AimedBurst, .mirrored = 1}},
         .bulletColor = 1, .moves = {S::Stomp, S::Roar}},
        {.key = "beast.polarbear", .world = 4, .size = 280, .radius = 60, .hp = 2100, .bmove = BMove::Trot,
         .attacks = {{PincerStreams, Lunge}, {PincerStreams, SweepBeam}, {Lunge, GapRings}},
         .parts = {{.kind = Pincers, .x = 70, .y = -44, .radius = 22, .hp = 130, .attack = PincerStreams, .mirrored = 1}},
         .bulletColor = 1, .moves = {S::Stomp, S::Pounce}},
        {.key = "beast.ermine", .world = 4, .size = 220, .radius = 38, .hp = 2050, .bmove = BMove::Glide,
         .attacks = {{AimedBurst, Spiral}, {AimedBurst, HomingPair}, {Spiral, AimedBurst}},
         .bulletColor = 4, .moves = {S::Dig, S::Pounce}},
        {.key = "beast.narwhal", .world = 4, .size = 290, .radius = 54, .hp = 2150, .bmove = BMove::Trot,
         .attacks = {{Lunge, Lightning}, {Lightning, BurstBalls}, {Lunge, DropWall}},
         .parts = {{.kind = Horn, .x = 0, .y = -128, .radius = 16, .hp = 140, .attack = Lightning}},
         .bulletColor = 1, .moves = {S::DiveBomb, S::Spin}},
        {.key = "beast.yak", .world = 4, .size = 270, .radius = 58, .hp = 2200, .bmove = BMove::Pace,
         .attacks = {{Lunge, BurstFan}, {GapRings, TossRain}, {Lunge, TossRain}},
         .parts = {{.kind = Horn, .x = 56, .y = -60, .radius = 16, .hp = 110, .attack = AimedBurst, .mirrored = 1}},
         .bulletColor = 2, .moves = {S::Stomp, S::Roar}},
        {.key = "beast.mammoth", .world = 4, .size = 360, .radius = 80, .hp = 3000, .bmove = BMove::Pace,
         .attacks = {{BurstFan, Lunge}, {AccelRing, BurstFan}, {GapRings, TossRain}},
         .parts = {{.kind = Horn, .x = 62, .y = -112, .radius = 20, .hp = 150, .attack = AimedBurst, .mirrored = 1},
                   {.kind = Star, .x = 0, .y = 20, .radius = 20, .hp = 140, .attack = BurstFan},
                   {.kind = Star, .x = 40, .y = 60, .radius = 18, .hp = 120, .attack = BurstFan, .mirrored = 1}},
         .bulletColor = 1, .moves = {S::Stomp, S::Roar}},
    };
}

// World 5: fire.
std::vector<Row> world5() {
    using enum Atk;
    using enum PartKind;
    // Levels 50 to 59. The salamander, lava croc, basilisk and komodo have no move that walks a
    // beast in, so crawls is what grounds them. Without it the croc at 52 and the komodo at 56
    // would drop from land patterns 2 and 4 to patterns 1 and 2 of the third table. The fire
    // falcon and the phoenix share style and moves yet walk differently: 51 gives air[0], pattern
    // 3, and 59 gives air[2], pattern 0.
    return {
        {.key = "beast.salamander", .world = 5, .size = 130, .radius = 30, .hp = 2200, .bmove = BMove::Slither,
         .attacks = {{SweepBeam, AimedBurst}, {SweepBeam, Spiral}, {SweepBeam, HomingPair}},
         .satellites = 8, .bulletColor = 2, .moves = {S::Spit, S::Sweep}, .crawls = 1},
        {.key = "beast.firefalcon", .world = 5, .size = 270, .radius = 42, .hp = 2250, .bmove = BMove::Circle,
         .attacks = {{TwinFans, SweepBeam}, {TwinFans, HomingPair}, {TwinFans, TossRain}},
         .bulletColor = 2, .moves = {S::DiveBomb, S::Feathers}},
        {.key = "beast.lavacroc", .world = 5, .size = 300, .radius = 56, .hp = 2300, .bmove = BMove::Pace,
         .attacks = {{SweepBeam, AimedBurst}, {SweepBeam, Lunge}, {SweepBeam, DropWall}},
         .bulletColor = 2, .moves = {S::Sweep, S::Dig}, .crawls = 1},
        {.key = "beast.emberwolf", .world = 5, .size = 250, .radius = 48, .hp = 2300, .bmove = BMove::Trot,
         .attacks = {{Lunge, AccelRing}, {Lunge, HomingPair}, {Lunge, Spiral}},
         .bulletColor = 2, .moves = {S::Pounce, S::Roar}},
        {.key = "beast.basilisk", .world = 5, .size = 150, .radius = 34, .hp = 2350, .bmove = BMove::Slither,
         .attacks = {{Lightning, Spiral}, {Lightning, AimedBurst}, {Lightning, DropWall}},
         .satellites = 10, .bulletColor = 3, .moves = {S::Spit, S::Strike}, .crawls = 1},
        {.key = "beast.firebull", .world = 5, .size = 280, .radius = 62, .hp = 2400, .bmove = BMove::Trot,
         .attacks = {{Lunge, SweepBeam}, {Lunge, GapRings}, {Lunge, TossRain}},
         .parts = {{.kind = Horn, .x = 56, .y = -64, .radius = 18, .hp = 120, .attack = AimedBurst, .mirrored = 1}},
         .bulletColor = 2, .moves = {S::Stomp, S::Pounce}},
        {.key = "beast.komodo", .world = 5, .size = 290, .radius = 54, .hp = 2450, .bmove = BMove::Pace,
         .attacks = {{AimedBeam, HomingPair}, {AimedBeam, Spores}, {AimedBeam, Spiral}},
         .bulletColor = 3, .moves = {S::Spit, S::Sweep}, .crawls = 1},
        {.key = "beast.cerberus", .world = 5, .size = 310, .radius = 66, .hp = 2500, .bmove = BMove::Sway,
         .attacks = {{SweepBeam, AimedBurst}, {SweepBeam, GapRings}, {SweepBeam, Spiral}},
         .parts = {{.kind = Eye, .x = 70, .y = -82, .radius = 18, .hp = 120, .attack = AimedBurst, .mirrored = 1},
                   {.kind = Eye, .x = 0, .y = -100, .radius = 18, .hp = 120, .attack = AimedBurst}},
         .bulletColor = 2, .moves = {S::Roar, S::Pounce}},
        {.key = "beast.firepanther", .world = 5, .size = 260, .radius = 46, .hp = 2500, .bmove = BMove::Dart,
         .attacks = {{PincerStreams, HomingPair}, {PincerStreams, Spiral}, {PincerStreams, SweepBeam}},
         .parts = {{.kind = Pincers, .x = 60, .y = -30, .radius = 18, .hp = 100, .attack = PincerStreams, .mirrored = 1}},
         .bulletColor = 2, .moves = {S::Pounce, S::Sweep}},
        {.key = "beast.phoenix", .world = 5, .size = 370, .radius = 60, .hp = 3300, .bmove = BMove::Circle,
         .attacks = {{TwinFans, SweepBeam}, {TwinFans, TossRain}, {SweepBeam, Spiral}},
         .parts = {{.kind = Star, .x = 0, .y = -70, .radius = 18, .hp = 150, .attack = HomingPair}},
         .bulletColor = 2, .moves = {S::DiveBomb, S::Feathers}},
    };
}

// World 6: the jungle.
std::vector<Row> world6() {
    using enum Atk;
    using enum PartKind;
    // Levels 60 to 69. The sloth floats, but Pounce walks it in, so at 62 it takes land[2],
    // pattern 4, and not the third table's 2. The chameleon is grounded by crawls, though a Dart
    // beast gets no walk pattern from that. The elephant's mirrored Turret and mirrored Horn make
    // four parts; partIsPainted is true for the horns, parts 2 and 3, and false for the turrets.
    return {
        {.key = "beast.monkey", .world = 6, .size = 230, .radius = 44, .hp = 2500, .bmove = BMove::Hop,
         .attacks = {{BurstFan, AimedBurst}, {BurstFan, HomingPair}, {BurstFan, TossRain}},
         .bulletColor = 3, .moves = {S::Pounce, S::Snipe}},
        {.key = "beast.toucan", .world = 6, .size = 250, .radius = 42, .hp = 2550, .bmove = BMove::Sway,
         .attacks = {{TwinFans, BurstBalls}, {TwinFans, HomingPair}, {TwinFans, Spiral}},
         .parts = {{.kind = Core, .x = 0, .y = -70, .radius = 18, .hp = 110, .attack = BurstBalls}},
         .bulletColor = 2, .moves = {S::Snipe, S::DiveBomb}},
        {.key = "beast.sloth", .world = 6, .size = 250, .radius = 50, .hp = 2650, .bmove = BMove::Float,
         .attacks = {{DropWall, Spiral}, {HomingPair, DropWall}, {Spiral, Spores}},
         .upright = 1, .bulletColor = 3, .moves = {S::Spin, S::Pounce}},
        {.key = "beast.iguana", .world = 6, .size = 270, .radius = 50, .hp = 2600, .bmove = BMove::Pace,
         .attacks = {{AimedBeam, AimedBurst}, {AimedBeam, TwinRing}, {AimedBeam, DropWall}},
         .parts = {{.kind = Fan, .x = 0, .y = 30, .radius = 16, .hp = 100, .attack = AimedBurst}},
         .bulletColor = 3, .moves = {S::Sweep, S::Spit}, .crawls = 1},
        {.key = "beast.jaguar", .world = 6, .size = 260, .radius = 48, .hp = 2650, .bmove = BMove::Trot,
         .attacks = {{PincerStreams, Lunge}, {PincerStreams, HomingPair}, {Lunge, Spiral}},
         .parts = {{.kind = Pincers, .x = 58, .y = -34, .radius = 18, .hp = 110, .attack = PincerStreams, .mirrored = 1}},
         .bulletColor = 2, .moves = {S::Pounce, S::Sweep}},
        {.key = "beast.anaconda", .world = 6, .size = 160, .radius = 36, .hp = 2750, .bmove = BMove::Slither,
         .attacks = {{Spiral, AimedBurst}, {DropWall, Spiral}, {HomingPair, Spiral}},
         .satellites = 16, .bulletColor = 3, .moves = {S::Spit, S::Strike}, .crawls = 1},
        {.key = "beast.parrot", .world = 6, .size = 250, .radius = 42, .hp = 2700, .bmove = BMove::Glide,
         .attacks = {{TwinFans, AccelRing}, {TwinFans, HomingPair}, {TwinFans, Spiral}},
         .bulletColor = 0, .moves = {S::DiveBomb, S::Roar}},
        {.key = "beast.gorilla", .world = 6, .size = 280, .radius = 62, .hp = 2800, .bmove = BMove::Pace,
         .attacks = {{GapRings, BurstFan}, {GapRings, PincerStreams}, {BurstFan, GapRings}},
         .parts = {{.kind = Pincers, .x = 76, .y = -20, .radius = 24, .hp = 140, .attack = PincerStreams, .mirrored = 1}},
         .bulletColor = 3, .moves = {S::Stomp, S::Roar}},
        {.key = "beast.elephant", .world = 6, .size = 320, .radius = 72, .hp = 2900, .bmove = BMove::Sway,
         .attacks = {{TurretFans, AccelRing}, {TurretCross, Lunge}, {TurretCross, GapRings}},
         .parts = {{.kind = Turret, .x = 30, .y = 10, .radius = 20, .hp = 130, .attack = TurretFans, .mirrored = 1},
                   {.kind = Horn, .x = 40, .y = -96, .radius = 16, .hp = 110, .attack = AimedBurst, .mirrored = 1}},
         .bulletColor = 2, .moves = {S::Stomp, S::Snipe}},
        {.key = "beast.chameleon", .world = 6, .size = 340, .radius = 66, .hp = 3600, .bmove = BMove::Dart,
         .attacks = {{AimedBeam, Spiral}, {AimedBeam, HomingPair}, {AimedBeam, DropWall}},
         .parts = {{.kind = Eye, .x = 44, .y = -64, .radius = 18, .hp = 140, .attack = AimedBurst, .mirrored = 1}},
         .bulletColor = 3, .moves = {S::Spit, S::Dig}, .crawls = 1},
    };
}

// World 7: the machines.
std::vector<Row> world7() {
    using enum Atk;
    using enum PartKind;
    // Levels 70 to 79. The mole has the Burrow style, so the ground stops for it and the walk-in
    // rule is skipped; crawls is what grounds it. The peacock shows how a longer part list is
    // numbered: one eye on the centre line and two mirrored entries make five, with part 0 at x 0,
    // parts 1 and 2 at 56 and -56, and parts 3 and 4 at 100 and -100.
    return {
        {.key = "beast.mechamole", .world = 7, .size = 240, .radius = 50, .hp = 2800, .bmove = BMove::Burrow,
         .attacks = {{BurstFan, AimedBurst}, {Spores, BurstFan}, {TossRain, BurstFan}},
         .parts = {{.kind = Pincers, .x = 54, .y = -58, .radius = 18, .hp = 110, .attack = PincerStreams, .mirrored = 1}},
         .bulletColor = 2, .moves = {S::Dig, S::Spin}, .crawls = 1},
        {.key = "beast.clockowl", .world = 7, .size = 260, .radius = 46, .hp = 2850, .bmove = BMove::Circle,
         .attacks = {{Lightning, TwinFans}, {HomingPair, Lightning}, {Spiral, Lightning}},
         .parts = {{.kind = Eye, .x = 26, .y = -40, .radius = 16, .hp = 100, .mirrored = 1}},
         .bulletColor = 2, .moves = {S::Feathers, S::Spin}},
        {.key = "beast.steambeaver", .world = 7, .size = 260, .radius = 54, .hp = 2900, .bmove = BMove::Pace,
         .attacks = {{TurretFans, DropWall}, {TurretCross, Spores}, {TurretCross, DropWall}},
         .parts = {{.kind = Turret, .x = 0, .y = 72, .radius = 20, .hp = 130, .attack = TurretFans}},
         .bulletColor = 2, .moves = {S::Sweep, S::Snipe}, .crawls = 1},
        {.key = "beast.mechashark", .world = 7, .size = 290, .radius = 54, .hp = 2950, .bmove = BMove::Trot,
         .attacks = {{Lunge, AimedBurst}, {Lunge, HomingPair}, {Lunge, Spiral}},
         .parts = {{.kind = Turret, .x = 40, .y = 10, .radius = 16, .hp = 100, .attack = TurretFans, .mirrored = 1}},
         .bulletColor = 0, .moves = {S::DiveBomb, S::Spin}},
        {.key = "beast.mechamoose", .world = 7, .size = 300, .radius = 56, .hp = 3000, .bmove = BMove::Sway,
         .attacks = {{Lightning, DropWall}, {Lightning, Spiral}, {Lightning, GapRings}},
         .parts = {{.kind = Horn, .x = 70, .y = -84, .radius = 18, .hp = 130, .attack = Lightning, .mirrored = 1}},
         .bulletColor = 1, .moves = {S::Stomp, S::Roar}},
        {.key = "beast.mechastallion", .world = 7, .size = 280, .radius = 52, .hp = 3050, .bmove = BMove::Trot,
         .attacks = {{Lunge, DropWall}, {Lunge, GapRings}, {Lunge, AimedBurst}},
         .bulletColor = 2, .moves = {S::Stomp, S::Pounce}},
        {.key = "beast.clockcrane", .world = 7, .size = 290, .radius = 44, .hp = 3100, .bmove = BMove::Glide,
         .attacks = {{TwinFans, Lightning}, {TwinFans, TossRain}, {Lightning, Spiral}},
         .bulletColor = 1, .moves = {S::DiveBomb, S::Snipe}},
        {.key = "beast.mechapeacock", .world = 7, .size = 330, .radius = 50, .hp = 3150, .bmove = BMove::Float,
         .attacks = {{HomingPair, TwinFans}, {HomingPair, Spiral}, {HomingPair, DropWall}},
         .parts = {{.kind = Eye, .x = 0, .y = 110, .radius = 14, .hp = 90, .attack = HomingPair},
                   {.kind = Eye, .x = 56, .y = 98, .radius = 14, .hp = 90, .attack = HomingPair, .mirrored = 1},
                   {.kind = Eye, .x = 100, .y = 62, .radius = 14, .hp = 90, .attack = HomingPair, .mirrored = 1}},
         .bulletColor = 4, .moves = {S::Feathers, S::Spin}},
        {.key = "beast.mechalion", .world = 7, .size = 300, .radius = 60, .hp = 3200, .bmove = BMove::Sway,
         .attacks = {{TurretCross, GapRings}, {TurretCross, Spiral}, {Lunge, TurretCross}},
         .parts = {{.kind = Turret, .x = 44, .y = -10, .radius = 18, .hp = 120, .attack = TurretFans, .mirrored = 1},
                   {.kind = Turret, .x = 34, .y = 56, .radius = 18, .hp = 120, .attack = TurretFans, .mirrored = 1}},
         .shieldedByParts = true, .bulletColor = 2, .moves = {S::Pounce, S::Roar}},
        {.key = "beast.mechaspider", .world = 7, .size = 350, .radius = 64, .hp = 3900, .bmove = BMove::Pace,
         .attacks = {{TurretFans, SeekerTrio}, {Lightning, TurretCross}, {Spiral, SeekerTrio}},
         .parts = {{.kind = Turret, .x = 46, .y = 20, .radius = 20, .hp = 140, .attack = TurretFans, .mirrored = 1},
                   {.kind = Eye, .x = 20, .y = -56, .radius = 14, .hp = 110, .attack = Lightning, .mirrored = 1}},
         .bulletColor = 2, .moves = {S::Curtain, S::Pounce}},
    };
}

// World 8: the sky.
std::vector<Row> world8() {
    using enum Atk;
    using enum PartKind;
    // Levels 80 to 89. No row carries a flag, yet two beasts end up grounded: the pegasus at 86 by
    // Stomp, with land[2], pattern 4, and the griffin at 87 by Pounce, with land[0], pattern 1.
    // The others stay off the ground, and those with a pausing style all read the air table
    // through DiveBomb, Feathers or WingFan. Giving one of them Pounce, Roar, Roll or Stomp would
    // change both how it enters and how it walks.
    return {
        {.key = "beast.albatross", .world = 8, .size = 320, .radius = 42, .hp = 3200, .bmove = BMove::Circle,
         .attacks = {{TwinFans, TossRain}, {TwinFans, DropWall}, {TwinFans, HomingPair}},
         .bulletColor = 1, .moves = {S::DiveBomb, S::WingFan}},
        {.key = "beast.flyingsquirrel", .world = 8, .size = 270, .radius = 44, .hp = 3250, .bmove = BMove::Dart,
         .attacks = {{AimedBurst, BurstFan}, {HomingPair, AimedBurst}, {BurstFan, Spiral}},
         .bulletColor = 2, .moves = {S::DiveBomb, S::WingFan}},
        {.key = "beast.hummingbird", .world = 8, .size = 220, .radius = 34, .hp = 3250, .bmove = BMove::Glide,
         .attacks = {{AimedBurst, Spiral}, {AimedBurst, HomingPair}, {Spiral, AimedBurst}},
         .bulletColor = 3, .moves = {S::DiveBomb, S::Spin}},
        {.key = "beast.eagle", .world = 8, .size = 320, .radius = 48, .hp = 3350, .bmove = BMove::Trot,
         .attacks = {{TwinFans, Lunge}, {PincerStreams, TwinFans}, {Lunge, TwinFans}},
         .parts = {{.kind = Pincers, .x = 30, .y = 40, .radius = 16, .hp = 110, .attack = PincerStreams, .mirrored = 1}},
         .bulletColor = 2, .moves = {S::DiveBomb, S::Feathers}},
        {.key = "beast.skyfish", .world = 8, .size = 260, .radius = 46, .hp = 3350, .bmove = BMove::Glide,
         .attacks = {{BurstBalls, DropWall}, {BurstBalls, Spiral}, {DropWall, HomingPair}},
         .bulletColor = 1, .moves = {S::DiveBomb, S::PuffUp}},
        {.key = "beast.cloudsheep", .world = 8, .size = 260, .radius = 58, .hp = 3400, .bmove = BMove::Float,
         .attacks = {{BurstBalls, Lightning}, {TossRain, BurstBalls}, {Lightning, TossRain}},
         .bulletColor = 4, .moves = {S::PuffUp, S::WingFan}},
        {.key = "beast.pegasus", .world = 8, .size = 320, .radius = 50, .hp = 3450, .bmove = BMove::Trot,
         .attacks = {{TwinFans, Lunge}, {TwinFans, Lightning}, {Lunge, Spiral}},
         .bulletColor = 1, .moves = {S::DiveBomb, S::Stomp}},
        {.key = "beast.griffin", .world = 8, .size = 330, .radius = 54, .hp = 3500, .bmove = BMove::Circle,
         .attacks = {{PincerStreams, TwinFans}, {PincerStreams, SweepBeam}, {TwinFans, Spiral}},
         .parts = {{.kind = Pincers, .x = 40, .y = -60, .radius = 18, .hp = 120, .attack = PincerStreams, .mirrored = 1}},
         .bulletColor = 2, .moves = {S::DiveBomb, S::Pounce}},
        {.key = "beast.thunderbird", .world = 8, .size = 340, .radius = 50, .hp = 3550, .bmove = BMove::Sway,
         .attacks = {{Lightning, TwinFans}, {Lightning, TossRain}, {Lightning, Spiral}},
         .parts = {{.kind = Star, .x = 0, .y = -40, .radius = 18, .hp = 140, .attack = Lightning}},
         .bulletColor = 1, .moves = {S::Feathers, S::DiveBomb}},
        {.key = "beast.stormray", .world = 8, .size = 380, .radius = 64, .hp = 4300, .bmove = BMove::Glide,
         .attacks = {{Lightning, DropWall}, {Lightning, BurstBalls}, {Lightning, Spiral}},
         .parts = {{.kind = Eye, .x = 40, .y = -30, .radius = 16, .hp = 140, .attack = HomingPair, .mirrored = 1},
                   {.kind = Star, .x = 0, .y = 150, .radius = 18, .hp = 160, .attack = Lightning}},
         .bulletColor = 1, .moves = {S::DiveBomb, S::WingFan}},
    };
}

// World 9: the hive.
std::vector<Row> world9() {
    using enum Atk;
    using enum PartKind;
    // Levels 90 to 99. The last row is also what beastFor gives for a stage past the end, so a row
    // added after the swarm queen takes over that role. The hydra's Roar walks it in, and 97 % 3 =
    // 1 gives land[1], pattern 2. The woodpecker and the frog king both hop, but only the frog
    // king has a move that walks it in. The swarm queen's three entries, two of them mirrored,
    // make five parts.
    return {
        {.key = "beast.anteater", .world = 9, .size = 300, .radius = 56, .hp = 3700, .bmove = BMove::Pace,
         .attacks = {{AimedBeam, AimedBurst}, {AimedBeam, SeekerTrio}, {AimedBeam, Spiral}},
         .bulletColor = 3, .moves = {S::Spit, S::Dig}, .crawls = 1},
        {.key = "beast.shrew", .world = 9, .size = 220, .radius = 38, .hp = 3700, .bmove = BMove::Dart,
         .attacks = {{AimedBurst, HomingPair}, {AimedBurst, Spiral}, {HomingPair, AimedBurst}},
         .bulletColor = 4, .moves = {S::Dig, S::Pounce}},
        {.key = "beast.woodpecker", .world = 9, .size = 260, .radius = 42, .hp = 3800, .bmove = BMove::Hop,
         .attacks = {{AimedBurst, BurstFan}, {Lunge, AimedBurst}, {BurstFan, TossRain}},
         .bulletColor = 0, .moves = {S::Snipe, S::DiveBomb}},
        {.key = "beast.swallow", .world = 9, .size = 280, .radius = 38, .hp = 3800, .bmove = BMove::Glide,
         .attacks = {{TwinFans, HomingPair}, {TwinFans, Spiral}, {HomingPair, TwinFans}},
         .bulletColor = 1, .moves = {S::DiveBomb, S::Feathers}},
        {.key = "beast.mantisshrimp", .world = 9, .size = 280, .radius = 54, .hp = 3900, .bmove = BMove::Trot,
         .attacks = {{PincerStreams, GapRings}, {PincerStreams, Spiral}, {GapRings, PincerStreams}},
         .parts = {{.kind = Pincers, .x = 50, .y = -70, .radius = 20, .hp = 130, .attack = PincerStreams, .mirrored = 1}},
         .bulletColor = 4, .moves = {S::Pounce, S::Sweep}},
        {.key = "beast.pangolin", .world = 9, .size = 280, .radius = 58, .hp = 4000, .bmove = BMove::Trot,
         .attacks = {{TwinRing, Lunge}, {GapRings, TwinRing}, {Lunge, DropWall}},
         .parts = {{.kind = Fan, .x = 46, .y = 0, .radius = 16, .hp = 110, .attack = AimedBurst, .mirrored = 1},
                   {.kind = Eye, .x = 0, .y = -84, .radius = 14, .hp = 90}},
         .shieldedByParts = true, .bulletColor = 3, .moves = {S::Roll, S::Dig}},
        {.key = "beast.aardvark", .world = 9, .size = 270, .radius = 54, .hp = 4000, .bmove = BMove::Burrow,
         .attacks = {{AimedBurst, SeekerTrio}, {BurstFan, SeekerTrio}, {AimedBurst, BurstFan}},
         .bulletColor = 3, .moves = {S::Dig, S::Spit}, .crawls = 1},
        {.key = "beast.hydra", .world = 9, .size = 330, .radius = 70, .hp = 4200, .bmove = BMove::Sway,
         .attacks = {{SweepBeam, Spiral}, {SweepBeam, HomingPair}, {SweepBeam, DropWall}},
         .parts = {{.kind = Eye, .x = 76, .y = -90, .radius = 18, .hp = 140, .attack = AimedBurst, .mirrored = 1},
                   {.kind = Eye, .x = 0, .y = -116, .radius = 18, .hp = 140, .attack = AimedBurst}},
         .bulletColor = 3, .moves = {S::Spit, S::Roar}},
        {.key = "beast.frogking", .world = 9, .size = 270, .radius = 56, .hp = 4200, .bmove = BMove::Hop,
         .attacks = {{AimedBeam, BurstBalls}, {AimedBeam, HomingPair}, {AimedBeam, Spiral}},
         .parts = {{.kind = Star, .x = 0, .y = -70, .radius = 16, .hp = 130, .attack = HomingPair}},
         .bulletColor = 3, .moves = {S::PuffUp, S::Pounce}},
        {.key = "beast.swarmqueen", .world = 9, .size = 400, .radius = 76, .hp = 5200, .bmove = BMove::Float,
         .attacks = {{SeekerTrio, Spiral}, {Seeker, Lightning}, {Spiral, DropWall}},
         .parts = {{.kind = Core, .x = 70, .y = 70, .radius = 22, .hp = 160, .attack = Seeker, .mirrored = 1},
                   {.kind = Core, .x = 0, .y = 120, .radius = 22, .hp = 160, .attack = Seeker},
                   {.kind = Eye, .x = 28, .y = -72, .radius = 16, .hp = 140, .attack = HomingPair, .mirrored = 1}},
         .bulletColor = 4, .moves = {S::Curtain, S::WingFan}},
    };
}

bool oneOf(SigMove m, std::initializer_list<SigMove> of) { return std::ranges::find(of, m) != of.end(); }
// Takes a reference to an array of exactly two, so it accepts a row's moves and a spec's signature
// but not a bare pointer or another length. One match in either place is enough: {Sweep, Pounce}
// passes a test for Pounce just as {Pounce, Sweep} does.
bool either(const SigMove (&pair)[2], std::initializer_list<SigMove> of) {
    return oneOf(pair[0], of) || oneOf(pair[1], of);
}

// A beast that rolls, pounces, roars or stomps walks in from the side.
std::uint8_t walksInBy(const Row& r) {
    // dartsIn is checked first and overrules the moves. The fennec's Pounce alone would give 1,
    // but its flag makes the result 0; the shrew, also a Dart beast, has Pounce and no flag and
    // gives 1. Moves outside the list do not count against a beast: the penguin has DiveBomb and
    // Roll, and still walks in.
    return !r.dartsIn && either(r.moves, {S::Roll, S::Pounce, S::Roar, S::Stomp});
}

// The rules that give a row its derived flags; `index` is its level.
BeastSpec derive(Row r, int index) {
    // The row arrives by value so that its parts can be moved out rather than copied. r.parts must
    // not be relied on after this statement, while the other members stay as written and the rules
    // below go on reading them. Members not named here, such as walksIn, grounded and stopsScroll,
    // start at BeastSpec's own defaults.
    BeastSpec b{.key = r.key, .world = r.world, .size = r.size, .radius = r.radius, .hp = r.hp, .bmove = r.bmove,
                .parts = std::move(r.parts), .shieldedByParts = r.shieldedByParts, .upright = r.upright,
                .satellites = r.satellites, .bulletColor = r.bulletColor, .pace = r.pace, .statues = r.statues,
                .extraAttack = r.extraAttack};
    // An array member cannot be initialised from another array, so the attacks are copied here.
    // Six is three pairs of two, first pair first; a change of shape in Row or BeastSpec has to
    // change this count as well.
    std::copy_n(&r.attacks[0][0], 6, &b.attacks[0][0]);
    // Has to come before the switch, which edits this copy and leaves r.moves as written.
    std::ranges::copy(r.moves, b.signature);
    switch (r.bmove) {
    case BMove::Slither:  // a serpent strikes where another beast would dive, roll, pounce, dig or stomp
        // The loop variable is a reference, so the replacement lands in b. Each slot is judged by
        // itself: a serpent written as {Spit, Dig} would come out as {Spit, Strike}, and {Roll,
        // Dig} as Strike twice. The walk-in rule is not run for serpents, so a Pounce in the row
        // would not walk one in.
        for (SigMove& m : b.signature)
            if (oneOf(m, {S::DiveBomb, S::Roll, S::Pounce, S::Dig, S::Stomp})) m = S::Strike;
        break;
    case BMove::Burrow:  // burrowers come up from below
        // Keeps the written moves but skips the walk-in rule. Without this case a burrower would
        // reach the default branch, and the meerkat's Roar would walk it in.
        break;
    default:
        // Rests on the order of BMove: a style that fights in its own way must stand at or after
        // Hyena, and an ordinary one before it. An ordinary style added at the end of the enum
        // would lose its signature moves here without an error.
        if (r.bmove >= BMove::Hyena) {
            // Styles 10..20 fight in a way of their own, without signature
            // moves; the buffalo and the raccoon still walk in by the moves
            // they would have had.
            b.signature[0] = b.signature[1] = S::None;
            // Passes the row and not b, whose pair has just been cleared. The buffalo has Stomp
            // and Pounce, the raccoon Pounce and Roar, so both get 1. For the other styles of this
            // group walksIn keeps its default even when the row holds such a move, as with the
            // bulldog's Roar.
            if (r.bmove == BMove::Bison || r.bmove == BMove::TrashBins) b.walksIn = walksInBy(r);
        } else {
            b.walksIn = walksInBy(r);
        }
    }
    // Has to follow the switch, which settles walksIn, and precede the choice of pattern, which
    // reads this result. Either reason is enough: the crab is grounded by Pounce, the komodo by
    // crawls. Serpents and burrowers get no walksIn from the switch, so for them it rests on
    // crawls.
    b.grounded = b.walksIn || r.crawls;
    // The styles that need the room stop the ground.
    const BMove stoppers[] = {BMove::Burrow, BMove::Rat, BMove::Lake, BMove::Charge, BMove::Antlers};
    // The search returns the end of the array for a style that is not listed, so the second half
    // is true just for the five above. The row's flag serves the others: the crab and the camel
    // both pace, and only the camel, by its flag, stops the ground.
    b.stopsScroll = r.stopsScroll || std::ranges::find(stoppers, r.bmove) != std::end(stoppers);
    // The styles that walk between pauses take their pattern by level from
    // the table of their kind: on the ground, divers and fliers, the rest.
    const BMove pausing[] = {BMove::Sway, BMove::Glide, BMove::Pace, BMove::Trot, BMove::Circle, BMove::Float};
    // For styles not listed, such as Hop, Dart or Slither, idleMove keeps BeastSpec's default
    // unless the row names one. The six listed are ordinary styles, so their signature moves are
    // still those of the row when the tables are chosen.
    if (std::ranges::find(pausing, r.bmove) != std::end(pausing)) {
        static constexpr std::uint8_t land[] = {1, 2, 4}, air[] = {3, 4, 0}, other[] = {3, 1, 2};
        // Grounded is asked first, so a beast on the ground does not reach the test for flying
        // moves: the pegasus has DiveBomb, but Stomp walks it in and it uses land. Off the ground,
        // DiveBomb, Feathers or WingFan in either slot chooses air, as for the vulture, and
        // anything else chooses other, as for the kraken. Each table needs three entries to suit
        // the remainder below.
        const std::uint8_t* table =
            b.grounded ? land : either(b.signature, {S::DiveBomb, S::Feathers, S::WingFan}) ? air : other;
        // Neighbouring levels that share a table get different patterns. The walrus, polar bear
        // and ermine at 44, 45 and 46 are all grounded, so they take land[2], land[0] and land[1],
        // which are 4, 1 and 2. The index counts up from 0, so the remainder stays within 0 to 2.
        b.idleMove = table[index % 3];
    }
    // Comes last so that the row's own choice replaces the rule's: the pigeon gets 4 from the air
    // table and then 3 from its row. It is not tied to the pausing styles, so a value written in a
    // row of another style is passed on too.
    if (r.idleMove) b.idleMove = r.idleMove;
    return b;
}

// The ten worlds in order: row index = world * 10 + level within it.
std::vector<BeastSpec> build() {
    std::vector<BeastSpec> t;
    // Room for ten worlds of ten rows. The figure only saves regrowing the vector; a longer world
    // would still load, but it would shift the index of each row after it and with that their walk
    // patterns.
    t.reserve(100);
    using World = std::vector<Row> (*)();
    // The order of this list is the level order. The table's size is read before the new spec is
    // pushed, so it is the index of the row being derived: the first row of world2 sees 20. Each
    // function returns a fresh vector that lives until its inner loop ends, which is why its rows
    // may be moved from. A new world function needs the same signature to go in this list.
    for (const World world : {world0, world1, world2, world3, world4, world5, world6, world7, world8, world9})
        for (Row& r : world()) t.push_back(derive(std::move(r), static_cast<int>(t.size())));
    return t;
}

const std::vector<BeastSpec>& all() {
    // Built on the first call and kept for the rest of the run. C++ makes threads that arrive
    // during the build wait for it; afterwards the table is const and is not resized, so
    // references into it stay good. An exception during the build would leave it unbuilt, and the
    // next call would try again.
    static const std::vector<BeastSpec> table = build();
    return table;
}

}  // namespace

const BeastSpec& beastFor(int stage) {
    const auto& t = all();
    // A stage out of range is pulled to the nearest end: -1 gives the hedgehog at 0, and 100 or
    // more the swarm queen at 99. The size becomes an int before 1 is taken off, so the clamp
    // works in signed numbers and a negative stage is caught before the cast to an index. The
    // result refers into the shared table and is not a copy.
    return t[static_cast<std::size_t>(std::clamp(stage, 0, static_cast<int>(t.size()) - 1))];
}

// Builds the table if nothing has yet. Stages with a row of their own run from 0 to one less than
// this, 99 with the present tables.
int beastCount() { return static_cast<int>(all().size()); }

}  // namespace game
