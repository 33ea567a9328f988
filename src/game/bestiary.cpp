// The beast table. The values are the game design's: one row per level in
// level order, then a post-pass that derives the behaviour flags from the
// fight style, the signature moves and the beast's name.
#include "game/bestiary.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace game {

namespace {

using S = SigMove;

// One row; the derived members start neutral and are set by the post-pass.
// A phase list of one attack fills both slots, an empty one none.
BeastSpec B(const char* key, int world, double size, double radius, double hp, BMove bmove,
            std::initializer_list<Atk> p1, std::initializer_list<Atk> p2,
            std::initializer_list<Atk> p3, std::vector<PartSpec> parts, unsigned bulletColor,
            bool shieldedByParts, int satellites) {
    BeastSpec r{.key = key, .world = world, .size = size, .radius = radius, .hp = hp,
                .bmove = bmove, .attacks = {}, .parts = std::move(parts),
                .shieldedByParts = shieldedByParts, .upright = 0, .satellites = satellites,
                .bulletColor = bulletColor, .pace = 1.0, .signature = {S::None, S::None},
                .walksIn = 0, .grounded = 0, .stopsScroll = 0, .statues = 0,
                .extraAttack = Atk::None, .idleMove = 0};
    const std::initializer_list<Atk>* lists[3] = {&p1, &p2, &p3};
    for (int ph = 0; ph < 3; ++ph) {
        const auto& l = *lists[ph];
        const Atk* a = l.begin();
        if (l.size() == 1) {
            r.attacks[ph][0] = r.attacks[ph][1] = a[0];
        } else if (l.size() >= 2) {
            r.attacks[ph][0] = a[0];
            r.attacks[ph][1] = a[1];
        }
    }
    return r;
}

// Each beast's two signature moves before the post-pass; the fight styles
// of their own (10..20) drop theirs, but two of them still enter walking
// by what stands here.
struct Sig {
    const char* name;
    SigMove a, b;
};

constexpr Sig kSigs[] = {
        {"hedgehog", S::Roll, S::PuffUp},
        {"toad", S::PuffUp, S::Pounce},
        {"crab", S::Pounce, S::Stomp},
        {"seahorse", S::Snipe, S::Spin},
        {"pelican", S::DiveBomb, S::Snipe},
        {"seaturtle", S::Dig, S::Spin},
        {"pufferfish", S::PuffUp, S::Spin},
        {"starfish", S::Spin, S::Pounce},
        {"lobster", S::Sweep, S::Pounce},
        {"kraken", S::InkBlots, S::Spin},
        {"fennec", S::Pounce, S::Whirl},
        {"armadillo", S::Roll, S::Dig},
        {"rattlesnake", S::Spit, S::Strike},
        {"vulture", S::Feathers, S::DiveBomb},
        {"thornydevil", S::PuffUp, S::Roll},
        {"camel", S::TwinStream, S::Spit},
        {"meerkat", S::Dig, S::Roar},
        {"hyena", S::Pounce, S::Roar},
        {"buffalo", S::Stomp, S::Pounce},
        {"scorpion", S::Strike, S::Sweep},
        {"rat", S::Pounce, S::Dig},
        {"raccoon", S::Pounce, S::Roar},
        {"pigeon", S::Feathers, S::WingFan},
        {"alleycat", S::Pounce, S::Roar},
        {"bat", S::DiveBomb, S::Roar},
        {"crow", S::DiveBomb, S::Feathers},
        {"gecko", S::Sweep, S::Pounce},
        {"opossum", S::Pounce, S::Sweep},
        {"bulldog", S::Roar, S::Pounce},
        {"neondragon", S::Spit, S::Sweep},
        {"starjelly", S::InkBlots, S::Spin},
        {"moonhare", S::Pounce, S::Dig},
        {"cometsnail", S::SlimeTrail, S::SlimeTrail},
        {"starurchin", S::None, S::None},
        {"spaceotter", S::Spin, S::DiveBomb},
        {"tardigrade", S::PuffUp, S::Roll},
        {"nautilus", S::InkBlots, S::InkBlots},
        {"meteorrhino", S::Stomp, S::Pounce},
        {"starstag", S::Stomp, S::Roar},
        {"spacewhale", S::DiveBomb, S::InkBlots},
        {"penguin", S::DiveBomb, S::Roll},
        {"snowowl", S::Feathers, S::DiveBomb},
        {"seal", S::DiveBomb, S::Roar},
        {"snowleopard", S::Pounce, S::Sweep},
        {"walrus", S::Stomp, S::Roar},
        {"polarbear", S::Stomp, S::Pounce},
        {"ermine", S::Dig, S::Pounce},
        {"narwhal", S::DiveBomb, S::Spin},
        {"yak", S::Stomp, S::Roar},
        {"mammoth", S::Stomp, S::Roar},
        {"salamander", S::Spit, S::Sweep},
        {"firefalcon", S::DiveBomb, S::Feathers},
        {"lavacroc", S::Sweep, S::Dig},
        {"emberwolf", S::Pounce, S::Roar},
        {"basilisk", S::Spit, S::Strike},
        {"firebull", S::Stomp, S::Pounce},
        {"komodo", S::Spit, S::Sweep},
        {"cerberus", S::Roar, S::Pounce},
        {"firepanther", S::Pounce, S::Sweep},
        {"phoenix", S::DiveBomb, S::Feathers},
        {"monkey", S::Pounce, S::Snipe},
        {"toucan", S::Snipe, S::DiveBomb},
        {"sloth", S::Spin, S::Pounce},
        {"iguana", S::Sweep, S::Spit},
        {"jaguar", S::Pounce, S::Sweep},
        {"anaconda", S::Spit, S::Strike},
        {"parrot", S::DiveBomb, S::Roar},
        {"gorilla", S::Stomp, S::Roar},
        {"elephant", S::Stomp, S::Snipe},
        {"chameleon", S::Spit, S::Dig},
        {"mechamole", S::Dig, S::Spin},
        {"clockowl", S::Feathers, S::Spin},
        {"steambeaver", S::Sweep, S::Snipe},
        {"mechashark", S::DiveBomb, S::Spin},
        {"mechamoose", S::Stomp, S::Roar},
        {"mechastallion", S::Stomp, S::Pounce},
        {"clockcrane", S::DiveBomb, S::Snipe},
        {"mechapeacock", S::Feathers, S::Spin},
        {"mechalion", S::Pounce, S::Roar},
        {"mechaspider", S::Curtain, S::Pounce},
        {"albatross", S::DiveBomb, S::WingFan},
        {"flyingsquirrel", S::DiveBomb, S::WingFan},
        {"hummingbird", S::DiveBomb, S::Spin},
        {"eagle", S::DiveBomb, S::Feathers},
        {"skyfish", S::DiveBomb, S::PuffUp},
        {"cloudsheep", S::PuffUp, S::WingFan},
        {"pegasus", S::DiveBomb, S::Stomp},
        {"griffin", S::DiveBomb, S::Pounce},
        {"thunderbird", S::Feathers, S::DiveBomb},
        {"stormray", S::DiveBomb, S::WingFan},
        {"anteater", S::Spit, S::Dig},
        {"shrew", S::Dig, S::Pounce},
        {"woodpecker", S::Snipe, S::DiveBomb},
        {"swallow", S::DiveBomb, S::Feathers},
        {"mantisshrimp", S::Pounce, S::Sweep},
        {"pangolin", S::Roll, S::Dig},
        {"aardvark", S::Dig, S::Spit},
        {"hydra", S::Spit, S::Roar},
        {"frogking", S::PuffUp, S::Pounce},
        {"swarmqueen", S::Curtain, S::WingFan},
};
static_assert(std::size(kSigs) == 100);

bool named(const char* name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const char* n) { return std::strcmp(name, n) == 0; });
}

bool anyOf(const SigMove (&pair)[2], std::initializer_list<SigMove> moves) {
    return std::any_of(moves.begin(), moves.end(),
                       [&](SigMove m) { return pair[0] == m || pair[1] == m; });
}

// Derived flags. Order matters: walking in feeds `grounded`, which feeds
// the walk pattern.
void postPass(std::vector<BeastSpec>& rows) {
    static constexpr std::uint8_t kOther[3] = {3, 1, 2}, kAir[3] = {3, 4, 0},
                                  kLand[3] = {1, 2, 4};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        BeastSpec& r = rows[i];
        const char* name = r.key + 6;
        const Sig& sig = kSigs[i];
        r.signature[0] = sig.a;
        r.signature[1] = sig.b;
        const int style = static_cast<int>(r.bmove);
        const auto walker = [&](const SigMove (&pair)[2]) -> std::uint8_t {
            return std::strcmp(name, "fennec") != 0 &&
                           anyOf(pair, {S::Roll, S::Pounce, S::Roar, S::Stomp})
                       ? 1
                       : 0;
        };
        if (style >= 10) {
            const SigMove pair[2] = {sig.a, sig.b};
            r.walksIn = r.bmove == BMove::Bison || r.bmove == BMove::TrashBins ? walker(pair) : 0;
            r.signature[0] = r.signature[1] = S::None;
        } else if (r.bmove == BMove::Slither) {
            // A serpent has no legs to dive, roll, pounce, dig or stomp with.
            for (SigMove& m : r.signature)
                if (m == S::DiveBomb || m == S::Roll || m == S::Pounce || m == S::Dig ||
                    m == S::Stomp)
                    m = S::Strike;
            r.walksIn = 0;
        } else if (r.bmove == BMove::Burrow) {
            r.walksIn = 0;
        } else {
            r.walksIn = walker(r.signature);
        }

        r.grounded = r.walksIn;
        if (named(name, {"camel", "scorpion", "lavacroc", "iguana", "komodo", "anteater",
                         "steambeaver", "chameleon", "cometsnail", "aardvark", "mechamole",
                         "salamander", "rattlesnake", "basilisk", "anaconda"}))
            r.grounded = 1;

        r.stopsScroll =
            r.bmove == BMove::Burrow || r.bmove == BMove::Rat || r.bmove == BMove::Lake ||
                    r.bmove == BMove::Charge || r.bmove == BMove::Antlers ||
                    named(name, {"camel", "hyena", "buffalo", "raccoon", "alleycat", "crow",
                                 "opossum", "bulldog", "moonhare"})
                ? 1
                : 0;
        r.statues = std::strcmp(r.key, "beast.moonhare") == 0 ? 1 : 0;

        if (style <= 4 || r.bmove == BMove::Float) {
            const std::uint8_t* table =
                r.grounded ? kLand
                : anyOf(r.signature, {S::DiveBomb, S::Feathers, S::WingFan}) ? kAir
                                                                              : kOther;
            r.idleMove = table[i % 3];
        }
        if (std::strcmp(name, "camel") == 0) r.idleMove = 1;
        if (std::strcmp(name, "pigeon") == 0) r.idleMove = 3;

        if (std::strcmp(name, "rattlesnake") == 0) r.extraAttack = Atk::VeilCloud;
        if (std::strcmp(name, "pigeon") == 0) r.extraAttack = Atk::Plunge;
        if (std::strcmp(name, "bat") == 0) r.extraAttack = Atk::MinionWall;
        if (std::strcmp(name, "neondragon") == 0) r.extraAttack = Atk::SatelliteVolley;

        if (std::strcmp(name, "starjelly") == 0) r.pace = 0.65;
        if (std::strcmp(name, "cometsnail") == 0) r.pace = 0.6;
        if (std::strcmp(name, "spaceotter") == 0) r.pace = 0.8;

        if (named(name, {"seahorse", "kraken", "starjelly", "nautilus", "sloth", "rat", "raccoon",
                         "alleycat", "crow", "opossum", "bulldog", "hyena", "buffalo", "moonhare",
                         "spaceotter", "meteorrhino", "starstag"}))
            r.upright = 1;
    }
}

std::vector<BeastSpec> build() {
    using enum Atk;
    std::vector<BeastSpec> rows;
    rows.reserve(100);
    BeastSpec table[] = {
        B("beast.hedgehog", 0, 200, 44, 900, BMove::Sway, {TwinRing, AimedBurst}, {TwinRing, Spiral}, {TwinRing, AimedBurst},
          {{PartKind::Fan, 46, 12, 18, 100, Atk::AimedBurst, 1}}, 2, false, 0),
        B("beast.toad", 0, 240, 56, 1000, BMove::Hop, {TurretFans, AimedBeam}, {TurretCross, AimedBeam}, {TurretCross, BurstBalls},
          {{PartKind::Turret, 40, 18, 18, 110, Atk::TurretFans, 1}, {PartKind::Turret, 0, 48, 18, 110, Atk::TurretFans}}, 3, false, 0),
        B("beast.crab", 0, 240, 50, 1050, BMove::Pace, {PincerStreams, BurstBalls}, {PincerStreams, DropWall}, {PincerStreams, GapRings},
          {{PartKind::Pincers, 72, -24, 24, 130, Atk::PincerStreams, 1}}, 0, false, 0),
        B("beast.seahorse", 0, 220, 40, 1050, BMove::Glide, {BurstBalls, Spiral}, {HomingPair, Spiral}, {BurstBalls, HomingPair},
          {{PartKind::Star, 0, -78, 18, 100, Atk::HomingPair}}, 1, false, 0),
        B("beast.pelican", 0, 250, 46, 1100, BMove::Sway, {TwinFans, TossRain}, {TwinFans, BurstBalls}, {TwinFans, TossRain},
          {{PartKind::Core, 0, -52, 20, 120, Atk::BurstBalls}}, 2, false, 0),
        B("beast.seaturtle", 0, 270, 64, 1150, BMove::Pace, {TurretFans, GapRings}, {TurretCross, DropWall}, {Spiral, GapRings},
          {{PartKind::Turret, 46, -16, 18, 100, Atk::TurretFans, 1}, {PartKind::Turret, 46, 42, 18, 100, Atk::TurretFans, 1}}, 3, true, 0),
        B("beast.pufferfish", 0, 230, 54, 1150, BMove::Float, {TwinRing, BurstBalls}, {TwinRing, BurstFan}, {TwinRing, HomingPair},
          {{PartKind::Fan, 62, 0, 18, 100, Atk::AimedBurst, 1}}, 4, false, 0),
        B("beast.starfish", 0, 250, 44, 1200, BMove::Circle, {Spiral, GapRings}, {Spiral, DropWall}, {Spiral, HomingPair},
          {{PartKind::Eye, 0, -92, 16, 80, Atk::AimedBurst}, {PartKind::Eye, 86, -28, 16, 80, Atk::AimedBurst, 1}, {PartKind::Eye, 54, 74, 16, 80, Atk::AimedBurst, 1}}, 0, false, 0),
        B("beast.lobster", 0, 270, 48, 1250, BMove::Trot, {PincerStreams, Lunge}, {PincerStreams, AimedBurst}, {Lunge, Spiral},
          {{PartKind::Pincers, 62, -76, 26, 140, Atk::PincerStreams, 1}}, 2, false, 0),
        B("beast.kraken", 0, 340, 70, 1900, BMove::Float, {FinFans, BurstBalls}, {FinFans, Spiral}, {FinFans, DropWall},
          {{PartKind::Fin, 82, 64, 18, 110, Atk::FinFans, 1}, {PartKind::Fin, 124, 8, 18, 110, Atk::FinFans, 1}, {PartKind::Fin, 50, 116, 18, 110, Atk::FinFans, 1}, {PartKind::Eye, 0, -46, 20, 140, Atk::HomingPair}}, 4, false, 0),
        B("beast.fennec", 1, 380, 52, 1150, BMove::Dart, {AimedBurst, HomingPair}, {AimedBurst, Spiral}, {HomingPair, AimedBurst},
          {}, 2, false, 0),
        B("beast.armadillo", 1, 240, 56, 1250, BMove::Trot, {GapRings, Pups}, {Lunge, GapRings}, {Pups, TwinRing},
          {{PartKind::Fan, 52, 22, 18, 100, Atk::RisingHomers, 1}, {PartKind::Eye, 0, -76, 16, 100}}, 2, true, 0),
        B("beast.rattlesnake", 1, 130, 30, 1250, BMove::Slither, {AimedBurst, Spiral}, {AimedBeam, HomingPair}, {AccelRing, AimedBurst},
          {}, 3, false, 12),
        B("beast.vulture", 1, 270, 42, 1300, BMove::Circle, {TwinFans, TossRain}, {TwinFans, HomingPair}, {TossRain, TwinFans},
          {}, 0, false, 0),
        B("beast.thornydevil", 1, 230, 48, 1300, BMove::Hop, {TwinRing, AimedBurst}, {TwinRing, BurstFan}, {TwinRing, DropWall},
          {{PartKind::Fan, 44, -20, 18, 100, Atk::AimedBurst, 1}, {PartKind::Fan, 40, 40, 18, 100, Atk::AimedBurst, 1}}, 2, false, 0),
        B("beast.camel", 1, 350, 52, 1350, BMove::Pace, {TossRain, AimedBurst}, {BurstFan, AimedBurst}, {TossRain, DropWall},
          {}, 1, false, 0),
        B("beast.meerkat", 1, 190, 38, 1300, BMove::Burrow, {AimedBurst, SeekerTrio}, {HomingPair, SeekerTrio}, {AimedBurst, HomingPair},
          {}, 1, false, 0),
        B("beast.hyena", 1, 330, 78, 1400, BMove::Hyena, {Snap, AimedBurst}, {Snap, AccelRing}, {Snap, BurstFan},
          {}, 0, false, 0),
        B("beast.buffalo", 1, 270, 60, 1450, BMove::Bison, {GapRings, DropWall}, {DropWall, GapRings}, {GapRings, DropWall},
          {}, 2, false, 0),
        B("beast.scorpion", 1, 330, 64, 2100, BMove::Pace, {PincerStreams, TailSweep}, {PincerStreams, TailSweep}, {TailSweep, Spiral},
          {{PartKind::Pincers, 92, -82, 26, 150, Atk::PincerStreams, 1}, {PartKind::Fan, 0, 124, 20, 160, Atk::HomingPair}, {PartKind::Eye, 0, -40, 16, 100}}, 3, false, 0),
        B("beast.rat", 2, 220, 44, 1400, BMove::Rat, {SeekerTrio, AimedBurst}, {SeekerTrio, DropWall}, {AimedBurst, SeekerTrio},
          {}, 1, false, 0),
        B("beast.raccoon", 2, 230, 46, 2900, BMove::TrashBins, {CoreHold, AimedBurst}, {CoreHold, HomingPair}, {CoreHold, Spiral},
          {{PartKind::Core, 0, -62, 30, 120}}, 4, false, 0),
        B("beast.pigeon", 2, 230, 40, 1450, BMove::Glide, {TwinFans, Eggs}, {TwinFans, Plunge}, {Eggs, Plunge},
          {{PartKind::Turret, 64, -16, 13, 90, Atk::SpiralShort, 1}}, 1, false, 0),
        B("beast.alleycat", 2, 520, 110, 2400, BMove::Lurk, {EyeBeams, AimedBurst}, {EyeBeams, AccelRing}, {EyeBeams, Spiral},
          {}, 1, false, 0),
        B("beast.bat", 2, 280, 40, 1500, BMove::Float, {AccelRing, HomingPair}, {AccelRing, Spiral}, {AccelRing, DropWall},
          {}, 4, false, 0),
        B("beast.crow", 2, 220, 46, 1550, BMove::HopSwoop, {TwinFans, BurstFan}, {TwinFans, HomingPair}, {BurstFan, TossRain},
          {}, 4, false, 0),
        B("beast.gecko", 2, 230, 40, 1550, BMove::Sway, {AimedBeam, AimedBurst}, {AimedBeam, Spiral}, {AimedBeam, DropWall},
          {}, 3, false, 0),
        B("beast.opossum", 2, 240, 50, 1600, BMove::PlayDead, {BurstFan, DropWall}, {BurstFan, BurstBalls}, {DropWall, BurstFan},
          {}, 0, false, 0),
        B("beast.bulldog", 2, 300, 62, 1650, BMove::Chained, {AccelRing, StudVolley}, {StudVolley, GapRings}, {GapRings, StudVolley},
          {}, 2, false, 0),
        B("beast.neondragon", 2, 210, 46, 2300, BMove::Slither, {SweepBeam, SatelliteVolley}, {SatelliteVolley, HomingPair}, {SweepBeam, SatelliteVolley},
          {}, 0, false, 14),
        B("beast.starjelly", 3, 260, 44, 1650, BMove::Float, {FinFans, Lightning}, {FinFans, HomingPair}, {Lightning, Spiral},
          {{PartKind::Fin, 30, 74, 14, 90, Atk::FinFans, 1}, {PartKind::Fin, 72, 60, 14, 90, Atk::FinFans, 1}}, 4, false, 0),
        B("beast.moonhare", 3, 220, 42, 1650, BMove::Hop, {AimedBurst, GapRings}, {BurstFan, AimedBurst}, {GapRings, BurstFan},
          {}, 1, false, 0),
        B("beast.cometsnail", 3, 250, 54, 1700, BMove::Pace, {IceShards, Seeds}, {IceShards, Shells}, {IceShards, Seeds},
          {{PartKind::Eye, 16, -78, 14, 90, Atk::None, 1}}, 4, true, 0),
        B("beast.starurchin", 3, 240, 50, 1700, BMove::Circle, {LaunchParts, LaunchParts}, {LaunchParts, LaunchParts}, {LaunchParts, LaunchParts},
          {{PartKind::Fan, 0, -64, 18, 100}, {PartKind::Fan, 56, -30, 18, 100, Atk::None, 1}, {PartKind::Fan, 40, 50, 18, 100, Atk::None, 1}}, 0, false, 0),
        B("beast.spaceotter", 3, 230, 42, 1750, BMove::Lake, {ClosingFan, LightningFan}, {CrabToss, ClosingFan}, {LightningFan, ClosingFan},
          {}, 1, false, 0),
        B("beast.tardigrade", 3, 250, 54, 1800, BMove::Pace, {MortarFan, ImplodeRing}, {ImplodeRing, MortarFan}, {MortarFan, ImplodeRing},
          {{PartKind::Pincers, 56, -44, 16, 90, Atk::PincerStreams, 1}, {PartKind::Pincers, 56, 44, 16, 90, Atk::PincerStreams, 1}}, 3, false, 0),
        B("beast.nautilus", 3, 260, 56, 1800, BMove::Circle, {SpiralBloom, FinFans}, {PartingFan, SpiralBloom}, {SpiralBloom, PartingFan},
          {{PartKind::Fin, 0, 78, 14, 90, Atk::FinFans}, {PartKind::Fin, 24, 72, 14, 90, Atk::FinFans, 1}}, 4, true, 0),
        B("beast.meteorrhino", 3, 270, 52, 1850, BMove::Charge, {MeteorShower, Meteor}, {Meteor, MeteorShower}, {MeteorShower, Meteor},
          {}, 2, false, 0),
        B("beast.starstag", 3, 300, 40, 1900, BMove::Antlers, {StyleMoveA, StyleMoveB}, {StyleMoveB, StyleMoveA}, {StyleMoveA, StyleMoveB},
          {}, 1, false, 0),
        B("beast.spacewhale", 3, 380, 84, 2700, BMove::Sway, {WaveStream, TurretCross}, {ArcFountain, WaveStream}, {TurretCross, ArcFountain},
          {{PartKind::Turret, 72, 0, 20, 130, Atk::TurretFans, 1}, {PartKind::Turret, 52, 92, 20, 130, Atk::TurretFans, 1}, {PartKind::Core, 0, -40, 22, 150, Atk::ArcFountain}}, 1, false, 0),
        B("beast.penguin", 4, 210, 44, 1900, BMove::Trot, {AimedBurst, BurstFan}, {Lunge, BurstFan}, {BurstFan, DropWall},
          {}, 1, false, 0),
        B("beast.snowowl", 4, 260, 44, 1950, BMove::Circle, {TwinFans, HomingPair}, {TwinFans, AccelRing}, {TwinFans, TossRain},
          {}, 1, false, 0),
        B("beast.seal", 4, 240, 50, 1950, BMove::Pace, {BurstBalls, BurstFan}, {BurstBalls, DropWall}, {BurstFan, BurstBalls},
          {}, 1, false, 0),
        B("beast.snowleopard", 4, 240, 44, 2000, BMove::Dart, {PincerStreams, AimedBurst}, {SweepBeam, HomingPair}, {AimedBurst, SweepBeam},
          {{PartKind::Pincers, 58, -30, 16, 90, Atk::PincerStreams, 1}}, 1, false, 0),
        B("beast.walrus", 4, 270, 60, 2050, BMove::Sway, {GapRings, AimedBurst}, {GapRings, BurstFan}, {DropWall, GapRings},
          {{PartKind::Horn, 24, -66, 16, 110, Atk::AimedBurst, 1}}, 1, false, 0),
        B("beast.polarbear", 4, 280, 60, 2100, BMove::Trot, {PincerStreams, Lunge}, {PincerStreams, SweepBeam}, {Lunge, GapRings},
          {{PartKind::Pincers, 70, -44, 22, 130, Atk::PincerStreams, 1}}, 1, false, 0),
        B("beast.ermine", 4, 220, 38, 2050, BMove::Glide, {AimedBurst, Spiral}, {AimedBurst, HomingPair}, {Spiral, AimedBurst},
          {}, 4, false, 0),
        B("beast.narwhal", 4, 290, 54, 2150, BMove::Trot, {Lunge, Lightning}, {Lightning, BurstBalls}, {Lunge, DropWall},
          {{PartKind::Horn, 0, -128, 16, 140, Atk::Lightning}}, 1, false, 0),
        B("beast.yak", 4, 270, 58, 2200, BMove::Pace, {Lunge, BurstFan}, {GapRings, TossRain}, {Lunge, TossRain},
          {{PartKind::Horn, 56, -60, 16, 110, Atk::AimedBurst, 1}}, 2, false, 0),
        B("beast.mammoth", 4, 360, 80, 3000, BMove::Pace, {BurstFan, Lunge}, {AccelRing, BurstFan}, {GapRings, TossRain},
          {{PartKind::Horn, 62, -112, 20, 150, Atk::AimedBurst, 1}, {PartKind::Star, 0, 20, 20, 140, Atk::BurstFan}, {PartKind::Star, 40, 60, 18, 120, Atk::BurstFan, 1}}, 1, false, 0),
        B("beast.salamander", 5, 130, 30, 2200, BMove::Slither, {SweepBeam, AimedBurst}, {SweepBeam, Spiral}, {SweepBeam, HomingPair},
          {}, 2, false, 8),
        B("beast.firefalcon", 5, 270, 42, 2250, BMove::Circle, {TwinFans, SweepBeam}, {TwinFans, HomingPair}, {TwinFans, TossRain},
          {}, 2, false, 0),
        B("beast.lavacroc", 5, 300, 56, 2300, BMove::Pace, {SweepBeam, AimedBurst}, {SweepBeam, Lunge}, {SweepBeam, DropWall},
          {}, 2, false, 0),
        B("beast.emberwolf", 5, 250, 48, 2300, BMove::Trot, {Lunge, AccelRing}, {Lunge, HomingPair}, {Lunge, Spiral},
          {}, 2, false, 0),
        B("beast.basilisk", 5, 150, 34, 2350, BMove::Slither, {Lightning, Spiral}, {Lightning, AimedBurst}, {Lightning, DropWall},
          {}, 3, false, 10),
        B("beast.firebull", 5, 280, 62, 2400, BMove::Trot, {Lunge, SweepBeam}, {Lunge, GapRings}, {Lunge, TossRain},
          {{PartKind::Horn, 56, -64, 18, 120, Atk::AimedBurst, 1}}, 2, false, 0),
        B("beast.komodo", 5, 290, 54, 2450, BMove::Pace, {AimedBeam, HomingPair}, {AimedBeam, Spores}, {AimedBeam, Spiral},
          {}, 3, false, 0),
        B("beast.cerberus", 5, 310, 66, 2500, BMove::Sway, {SweepBeam, AimedBurst}, {SweepBeam, GapRings}, {SweepBeam, Spiral},
          {{PartKind::Eye, 70, -82, 18, 120, Atk::AimedBurst, 1}, {PartKind::Eye, 0, -100, 18, 120, Atk::AimedBurst}}, 2, false, 0),
        B("beast.firepanther", 5, 260, 46, 2500, BMove::Dart, {PincerStreams, HomingPair}, {PincerStreams, Spiral}, {PincerStreams, SweepBeam},
          {{PartKind::Pincers, 60, -30, 18, 100, Atk::PincerStreams, 1}}, 2, false, 0),
        B("beast.phoenix", 5, 370, 60, 3300, BMove::Circle, {TwinFans, SweepBeam}, {TwinFans, TossRain}, {SweepBeam, Spiral},
          {{PartKind::Star, 0, -70, 18, 150, Atk::HomingPair}}, 2, false, 0),
        B("beast.monkey", 6, 230, 44, 2500, BMove::Hop, {BurstFan, AimedBurst}, {BurstFan, HomingPair}, {BurstFan, TossRain},
          {}, 3, false, 0),
        B("beast.toucan", 6, 250, 42, 2550, BMove::Sway, {TwinFans, BurstBalls}, {TwinFans, HomingPair}, {TwinFans, Spiral},
          {{PartKind::Core, 0, -70, 18, 110, Atk::BurstBalls}}, 2, false, 0),
        B("beast.sloth", 6, 250, 50, 2650, BMove::Float, {DropWall, Spiral}, {HomingPair, DropWall}, {Spiral, Spores},
          {}, 3, false, 0),
        B("beast.iguana", 6, 270, 50, 2600, BMove::Pace, {AimedBeam, AimedBurst}, {AimedBeam, TwinRing}, {AimedBeam, DropWall},
          {{PartKind::Fan, 0, 30, 16, 100, Atk::AimedBurst}}, 3, false, 0),
        B("beast.jaguar", 6, 260, 48, 2650, BMove::Trot, {PincerStreams, Lunge}, {PincerStreams, HomingPair}, {Lunge, Spiral},
          {{PartKind::Pincers, 58, -34, 18, 110, Atk::PincerStreams, 1}}, 2, false, 0),
        B("beast.anaconda", 6, 160, 36, 2750, BMove::Slither, {Spiral, AimedBurst}, {DropWall, Spiral}, {HomingPair, Spiral},
          {}, 3, false, 16),
        B("beast.parrot", 6, 250, 42, 2700, BMove::Glide, {TwinFans, AccelRing}, {TwinFans, HomingPair}, {TwinFans, Spiral},
          {}, 0, false, 0),
        B("beast.gorilla", 6, 280, 62, 2800, BMove::Pace, {GapRings, BurstFan}, {GapRings, PincerStreams}, {BurstFan, GapRings},
          {{PartKind::Pincers, 76, -20, 24, 140, Atk::PincerStreams, 1}}, 3, false, 0),
        B("beast.elephant", 6, 320, 72, 2900, BMove::Sway, {TurretFans, AccelRing}, {TurretCross, Lunge}, {TurretCross, GapRings},
          {{PartKind::Turret, 30, 10, 20, 130, Atk::TurretFans, 1}, {PartKind::Horn, 40, -96, 16, 110, Atk::AimedBurst, 1}}, 2, false, 0),
        B("beast.chameleon", 6, 340, 66, 3600, BMove::Dart, {AimedBeam, Spiral}, {AimedBeam, HomingPair}, {AimedBeam, DropWall},
          {{PartKind::Eye, 44, -64, 18, 140, Atk::AimedBurst, 1}}, 3, false, 0),
        B("beast.mechamole", 7, 240, 50, 2800, BMove::Burrow, {BurstFan, AimedBurst}, {Spores, BurstFan}, {TossRain, BurstFan},
          {{PartKind::Pincers, 54, -58, 18, 110, Atk::PincerStreams, 1}}, 2, false, 0),
        B("beast.clockowl", 7, 260, 46, 2850, BMove::Circle, {Lightning, TwinFans}, {HomingPair, Lightning}, {Spiral, Lightning},
          {{PartKind::Eye, 26, -40, 16, 100, Atk::None, 1}}, 2, false, 0),
        B("beast.steambeaver", 7, 260, 54, 2900, BMove::Pace, {TurretFans, DropWall}, {TurretCross, Spores}, {TurretCross, DropWall},
          {{PartKind::Turret, 0, 72, 20, 130, Atk::TurretFans}}, 2, false, 0),
        B("beast.mechashark", 7, 290, 54, 2950, BMove::Trot, {Lunge, AimedBurst}, {Lunge, HomingPair}, {Lunge, Spiral},
          {{PartKind::Turret, 40, 10, 16, 100, Atk::TurretFans, 1}}, 0, false, 0),
        B("beast.mechamoose", 7, 300, 56, 3000, BMove::Sway, {Lightning, DropWall}, {Lightning, Spiral}, {Lightning, GapRings},
          {{PartKind::Horn, 70, -84, 18, 130, Atk::Lightning, 1}}, 1, false, 0),
        B("beast.mechastallion", 7, 280, 52, 3050, BMove::Trot, {Lunge, DropWall}, {Lunge, GapRings}, {Lunge, AimedBurst},
          {}, 2, false, 0),
        B("beast.clockcrane", 7, 290, 44, 3100, BMove::Glide, {TwinFans, Lightning}, {TwinFans, TossRain}, {Lightning, Spiral},
          {}, 1, false, 0),
        B("beast.mechapeacock", 7, 330, 50, 3150, BMove::Float, {HomingPair, TwinFans}, {HomingPair, Spiral}, {HomingPair, DropWall},
          {{PartKind::Eye, 0, 110, 14, 90, Atk::HomingPair}, {PartKind::Eye, 56, 98, 14, 90, Atk::HomingPair, 1}, {PartKind::Eye, 100, 62, 14, 90, Atk::HomingPair, 1}}, 4, false, 0),
        B("beast.mechalion", 7, 300, 60, 3200, BMove::Sway, {TurretCross, GapRings}, {TurretCross, Spiral}, {Lunge, TurretCross},
          {{PartKind::Turret, 44, -10, 18, 120, Atk::TurretFans, 1}, {PartKind::Turret, 34, 56, 18, 120, Atk::TurretFans, 1}}, 2, true, 0),
        B("beast.mechaspider", 7, 350, 64, 3900, BMove::Pace, {TurretFans, SeekerTrio}, {Lightning, TurretCross}, {Spiral, SeekerTrio},
          {{PartKind::Turret, 46, 20, 20, 140, Atk::TurretFans, 1}, {PartKind::Eye, 20, -56, 14, 110, Atk::Lightning, 1}}, 2, false, 0),
        B("beast.albatross", 8, 320, 42, 3200, BMove::Circle, {TwinFans, TossRain}, {TwinFans, DropWall}, {TwinFans, HomingPair},
          {}, 1, false, 0),
        B("beast.flyingsquirrel", 8, 270, 44, 3250, BMove::Dart, {AimedBurst, BurstFan}, {HomingPair, AimedBurst}, {BurstFan, Spiral},
          {}, 2, false, 0),
        B("beast.hummingbird", 8, 220, 34, 3250, BMove::Glide, {AimedBurst, Spiral}, {AimedBurst, HomingPair}, {Spiral, AimedBurst},
          {}, 3, false, 0),
        B("beast.eagle", 8, 320, 48, 3350, BMove::Trot, {TwinFans, Lunge}, {PincerStreams, TwinFans}, {Lunge, TwinFans},
          {{PartKind::Pincers, 30, 40, 16, 110, Atk::PincerStreams, 1}}, 2, false, 0),
        B("beast.skyfish", 8, 260, 46, 3350, BMove::Glide, {BurstBalls, DropWall}, {BurstBalls, Spiral}, {DropWall, HomingPair},
          {}, 1, false, 0),
        B("beast.cloudsheep", 8, 260, 58, 3400, BMove::Float, {BurstBalls, Lightning}, {TossRain, BurstBalls}, {Lightning, TossRain},
          {}, 4, false, 0),
        B("beast.pegasus", 8, 320, 50, 3450, BMove::Trot, {TwinFans, Lunge}, {TwinFans, Lightning}, {Lunge, Spiral},
          {}, 1, false, 0),
        B("beast.griffin", 8, 330, 54, 3500, BMove::Circle, {PincerStreams, TwinFans}, {PincerStreams, SweepBeam}, {TwinFans, Spiral},
          {{PartKind::Pincers, 40, -60, 18, 120, Atk::PincerStreams, 1}}, 2, false, 0),
        B("beast.thunderbird", 8, 340, 50, 3550, BMove::Sway, {Lightning, TwinFans}, {Lightning, TossRain}, {Lightning, Spiral},
          {{PartKind::Star, 0, -40, 18, 140, Atk::Lightning}}, 1, false, 0),
        B("beast.stormray", 8, 380, 64, 4300, BMove::Glide, {Lightning, DropWall}, {Lightning, BurstBalls}, {Lightning, Spiral},
          {{PartKind::Eye, 40, -30, 16, 140, Atk::HomingPair, 1}, {PartKind::Star, 0, 150, 18, 160, Atk::Lightning}}, 1, false, 0),
        B("beast.anteater", 9, 300, 56, 3700, BMove::Pace, {AimedBeam, AimedBurst}, {AimedBeam, SeekerTrio}, {AimedBeam, Spiral},
          {}, 3, false, 0),
        B("beast.shrew", 9, 220, 38, 3700, BMove::Dart, {AimedBurst, HomingPair}, {AimedBurst, Spiral}, {HomingPair, AimedBurst},
          {}, 4, false, 0),
        B("beast.woodpecker", 9, 260, 42, 3800, BMove::Hop, {AimedBurst, BurstFan}, {Lunge, AimedBurst}, {BurstFan, TossRain},
          {}, 0, false, 0),
        B("beast.swallow", 9, 280, 38, 3800, BMove::Glide, {TwinFans, HomingPair}, {TwinFans, Spiral}, {HomingPair, TwinFans},
          {}, 1, false, 0),
        B("beast.mantisshrimp", 9, 280, 54, 3900, BMove::Trot, {PincerStreams, GapRings}, {PincerStreams, Spiral}, {GapRings, PincerStreams},
          {{PartKind::Pincers, 50, -70, 20, 130, Atk::PincerStreams, 1}}, 4, false, 0),
        B("beast.pangolin", 9, 280, 58, 4000, BMove::Trot, {TwinRing, Lunge}, {GapRings, TwinRing}, {Lunge, DropWall},
          {{PartKind::Fan, 46, 0, 16, 110, Atk::AimedBurst, 1}, {PartKind::Eye, 0, -84, 14, 90}}, 3, true, 0),
        B("beast.aardvark", 9, 270, 54, 4000, BMove::Burrow, {AimedBurst, SeekerTrio}, {BurstFan, SeekerTrio}, {AimedBurst, BurstFan},
          {}, 3, false, 0),
        B("beast.hydra", 9, 330, 70, 4200, BMove::Sway, {SweepBeam, Spiral}, {SweepBeam, HomingPair}, {SweepBeam, DropWall},
          {{PartKind::Eye, 76, -90, 18, 140, Atk::AimedBurst, 1}, {PartKind::Eye, 0, -116, 18, 140, Atk::AimedBurst}}, 3, false, 0),
        B("beast.frogking", 9, 270, 56, 4200, BMove::Hop, {AimedBeam, BurstBalls}, {AimedBeam, HomingPair}, {AimedBeam, Spiral},
          {{PartKind::Star, 0, -70, 16, 130, Atk::HomingPair}}, 3, false, 0),
        B("beast.swarmqueen", 9, 400, 76, 5200, BMove::Float, {SeekerTrio, Spiral}, {Seeker, Lightning}, {Spiral, DropWall},
          {{PartKind::Core, 70, 70, 22, 160, Atk::Seeker, 1}, {PartKind::Core, 0, 120, 22, 160, Atk::Seeker}, {PartKind::Eye, 28, -72, 16, 140, Atk::HomingPair, 1}}, 4, false, 0),
    };
    for (BeastSpec& r : table) rows.push_back(std::move(r));
    postPass(rows);
    return rows;
}

const std::vector<BeastSpec>& all() {
    static const std::vector<BeastSpec> table = build();
    return table;
}

}  // namespace

const BeastSpec& beastFor(int stage) {
    const auto& t = all();
    return t[static_cast<std::size_t>(std::clamp(stage, 0, static_cast<int>(t.size()) - 1))];
}

int beastCount() { return static_cast<int>(all().size()); }

}  // namespace game
