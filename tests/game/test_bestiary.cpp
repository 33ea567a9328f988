// The beast table against its flag and signature columns, row by row.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/bestiary.h"

namespace {

using game::Atk;
using game::BMove;
using S = game::SigMove;

// Letters: U upright, P shielded by parts, W walks in, G grounded, S stops
// the scroll, T statues, X an extra attack.
struct Flags {
    // A set of letters in free order, since has() searches the whole string. In the rows below W
    // never stands without G, but G does stand without W, as for the rattlesnake.
    const char* flags;
    // Compared as a plain number with the beast's idleMove.
    int idle;
    // It is 1 except in rows 30, 32 and 34, which hold 0.65, 0.6 and 0.8.
    double pace;
    // The order counts, because slot 0 is compared with slot 0 and slot 1 with slot 1. A beast
    // without signature moves has None in both slots, and a move may also fill both, as SlimeTrail
    // does in row 32.
    S sig[2];
};

// The position in this array is the level index, so row i is held against beastFor(i). The test
// below reads a hundred entries, so the table must keep a hundred rows in level order; a row put
// in the middle would shift each later one against the wrong beast. The trailing numbers and names
// are for the reader alone and are not checked.
constexpr Flags kRows[] = {
    {.flags = "WG", .idle = 1, .pace = 1, .sig = {S::Roll, S::PuffUp}},  // 0 hedgehog
    {.flags = "WG", .idle = 0, .pace = 1, .sig = {S::PuffUp, S::Pounce}},  // 1 toad
    {.flags = "WG", .idle = 4, .pace = 1, .sig = {S::Pounce, S::Stomp}},  // 2 crab
    {.flags = "U", .idle = 3, .pace = 1, .sig = {S::Snipe, S::Spin}},  // 3 seahorse
    {.flags = "", .idle = 4, .pace = 1, .sig = {S::DiveBomb, S::Snipe}},  // 4 pelican
    {.flags = "P", .idle = 2, .pace = 1, .sig = {S::Dig, S::Spin}},  // 5 seaturtle
    {.flags = "", .idle = 3, .pace = 1, .sig = {S::PuffUp, S::Spin}},  // 6 pufferfish
    {.flags = "WG", .idle = 2, .pace = 1, .sig = {S::Spin, S::Pounce}},  // 7 starfish
    {.flags = "WG", .idle = 4, .pace = 1, .sig = {S::Sweep, S::Pounce}},  // 8 lobster
    {.flags = "U", .idle = 3, .pace = 1, .sig = {S::InkBlots, S::Spin}},  // 9 kraken
    {.flags = "", .idle = 0, .pace = 1, .sig = {S::Pounce, S::Whirl}},  // 10 fennec
    {.flags = "PWG", .idle = 4, .pace = 1, .sig = {S::Roll, S::Dig}},  // 11 armadillo
    {.flags = "GX", .idle = 0, .pace = 1, .sig = {S::Spit, S::Strike}},  // 12 rattlesnake
    {.flags = "", .idle = 4, .pace = 1, .sig = {S::Feathers, S::DiveBomb}},  // 13 vulture
    {.flags = "WG", .idle = 0, .pace = 1, .sig = {S::PuffUp, S::Roll}},  // 14 thornydevil
    {.flags = "GS", .idle = 1, .pace = 1, .sig = {S::TwinStream, S::Spit}},  // 15 camel
    {.flags = "S", .idle = 0, .pace = 1, .sig = {S::Dig, S::Roar}},  // 16 meerkat
    {.flags = "US", .idle = 0, .pace = 1, .sig = {S::None, S::None}},  // 17 hyena
    {.flags = "UWGS", .idle = 0, .pace = 1, .sig = {S::None, S::None}},  // 18 buffalo
    {.flags = "G", .idle = 2, .pace = 1, .sig = {S::Strike, S::Sweep}},  // 19 scorpion
    {.flags = "US", .idle = 0, .pace = 1, .sig = {S::None, S::None}},  // 20 rat
    {.flags = "UWGS", .idle = 0, .pace = 1, .sig = {S::None, S::None}},  // 21 raccoon
    {.flags = "X", .idle = 3, .pace = 1, .sig = {S::Feathers, S::WingFan}},  // 22 pigeon
    {.flags = "US", .idle = 0, .pace = 1, .sig = {S::None, S::None}},  // 23 alleycat
    {.flags = "WGX", .idle = 1, .pace = 1, .sig = {S::DiveBomb, S::Roar}},  // 24 bat
    {.flags = "US", .idle = 0, .pace = 1, .sig = {S::None, S::None}},  // 25 crow
    {.flags = "WG", .idle = 4, .pace = 1, .sig = {S::Sweep, S::Pounce}},  // 26 gecko
    {.flags = "US", .idle = 0, .pace = 1, .sig = {S::None, S::None}},  // 27 opossum
    {.flags = "US", .idle = 0, .pace = 1, .sig = {S::None, S::None}},  // 28 bulldog
    {.flags = "X", .idle = 0, .pace = 1, .sig = {S::Spit, S::Sweep}},  // 29 neondragon
    {.flags = "U", .idle = 3, .pace = 0.65, .sig = {S::InkBlots, S::Spin}},  // 30 starjelly
    {.flags = "UWGST", .idle = 0, .pace = 1, .sig = {S::Pounce, S::Dig}},  // 31 moonhare
    {.flags = "PG", .idle = 4, .pace = 0.6, .sig = {S::SlimeTrail, S::SlimeTrail}},  // 32 cometsnail
    {.flags = "", .idle = 3, .pace = 1, .sig = {S::None, S::None}},  // 33 starurchin
    {.flags = "US", .idle = 0, .pace = 0.8, .sig = {S::None, S::None}},  // 34 spaceotter
    {.flags = "WG", .idle = 4, .pace = 1, .sig = {S::PuffUp, S::Roll}},  // 35 tardigrade
    {.flags = "UP", .idle = 3, .pace = 1, .sig = {S::InkBlots, S::InkBlots}},  // 36 nautilus
    {.flags = "US", .idle = 0, .pace = 1, .sig = {S::None, S::None}},  // 37 meteorrhino
    {.flags = "US", .idle = 0, .pace = 1, .sig = {S::None, S::None}},  // 38 starstag
    {.flags = "", .idle = 3, .pace = 1, .sig = {S::DiveBomb, S::InkBlots}},  // 39 spacewhale
    {.flags = "WG", .idle = 2, .pace = 1, .sig = {S::DiveBomb, S::Roll}},  // 40 penguin
    {.flags = "", .idle = 0, .pace = 1, .sig = {S::Feathers, S::DiveBomb}},  // 41 snowowl
    {.flags = "WG", .idle = 1, .pace = 1, .sig = {S::DiveBomb, S::Roar}},  // 42 seal
    {.flags = "WG", .idle = 0, .pace = 1, .sig = {S::Pounce, S::Sweep}},  // 43 snowleopard
    {.flags = "WG", .idle = 4, .pace = 1, .sig = {S::Stomp, S::Roar}},  // 44 walrus
    {.flags = "WG", .idle = 1, .pace = 1, .sig = {S::Stomp, S::Pounce}},  // 45 polarbear
    {.flags = "WG", .idle = 2, .pace = 1, .sig = {S::Dig, S::Pounce}},  // 46 ermine
    {.flags = "", .idle = 0, .pace = 1, .sig = {S::DiveBomb, S::Spin}},  // 47 narwhal
    {.flags = "WG", .idle = 1, .pace = 1, .sig = {S::Stomp, S::Roar}},  // 48 yak
    {.flags = "WG", .idle = 2, .pace = 1, .sig = {S::Stomp, S::Roar}},  // 49 mammoth
    {.flags = "G", .idle = 0, .pace = 1, .sig = {S::Spit, S::Sweep}},  // 50 salamander
    {.flags = "", .idle = 3, .pace = 1, .sig = {S::DiveBomb, S::Feathers}},  // 51 firefalcon
    {.flags = "G", .idle = 2, .pace = 1, .sig = {S::Sweep, S::Dig}},  // 52 lavacroc
    {.flags = "WG", .idle = 4, .pace = 1, .sig = {S::Pounce, S::Roar}},  // 53 emberwolf
    {.flags = "G", .idle = 0, .pace = 1, .sig = {S::Spit, S::Strike}},  // 54 basilisk
    {.flags = "WG", .idle = 2, .pace = 1, .sig = {S::Stomp, S::Pounce}},  // 55 firebull
    {.flags = "G", .idle = 4, .pace = 1, .sig = {S::Spit, S::Sweep}},  // 56 komodo
    {.flags = "WG", .idle = 1, .pace = 1, .sig = {S::Roar, S::Pounce}},  // 57 cerberus
    {.flags = "WG", .idle = 0, .pace = 1, .sig = {S::Pounce, S::Sweep}},  // 58 firepanther
    {.flags = "", .idle = 0, .pace = 1, .sig = {S::DiveBomb, S::Feathers}},  // 59 phoenix
    {.flags = "WG", .idle = 0, .pace = 1, .sig = {S::Pounce, S::Snipe}},  // 60 monkey
    {.flags = "", .idle = 4, .pace = 1, .sig = {S::Snipe, S::DiveBomb}},  // 61 toucan
    {.flags = "UWG", .idle = 4, .pace = 1, .sig = {S::Spin, S::Pounce}},  // 62 sloth
    {.flags = "G", .idle = 1, .pace = 1, .sig = {S::Sweep, S::Spit}},  // 63 iguana
    {.flags = "WG", .idle = 2, .pace = 1, .sig = {S::Pounce, S::Sweep}},  // 64 jaguar
    {.flags = "G", .idle = 0, .pace = 1, .sig = {S::Spit, S::Strike}},  // 65 anaconda
    {.flags = "WG", .idle = 1, .pace = 1, .sig = {S::DiveBomb, S::Roar}},  // 66 parrot
    {.flags = "WG", .idle = 2, .pace = 1, .sig = {S::Stomp, S::Roar}},  // 67 gorilla
    {.flags = "WG", .idle = 4, .pace = 1, .sig = {S::Stomp, S::Snipe}},  // 68 elephant
    {.flags = "G", .idle = 0, .pace = 1, .sig = {S::Spit, S::Dig}},  // 69 chameleon
    {.flags = "GS", .idle = 0, .pace = 1, .sig = {S::Dig, S::Spin}},  // 70 mechamole
    {.flags = "", .idle = 0, .pace = 1, .sig = {S::Feathers, S::Spin}},  // 71 clockowl
    {.flags = "G", .idle = 1, .pace = 1, .sig = {S::Sweep, S::Snipe}},  // 72 steambeaver
    {.flags = "", .idle = 4, .pace = 1, .sig = {S::DiveBomb, S::Spin}},  // 73 mechashark
    {.flags = "WG", .idle = 4, .pace = 1, .sig = {S::Stomp, S::Roar}},  // 74 mechamoose
    {.flags = "WG", .idle = 1, .pace = 1, .sig = {S::Stomp, S::Pounce}},  // 75 mechastallion
    {.flags = "", .idle = 4, .pace = 1, .sig = {S::DiveBomb, S::Snipe}},  // 76 clockcrane
    {.flags = "", .idle = 0, .pace = 1, .sig = {S::Feathers, S::Spin}},  // 77 mechapeacock
    {.flags = "PWG", .idle = 1, .pace = 1, .sig = {S::Pounce, S::Roar}},  // 78 mechalion
    {.flags = "WG", .idle = 2, .pace = 1, .sig = {S::Curtain, S::Pounce}},  // 79 mechaspider
    {.flags = "", .idle = 0, .pace = 1, .sig = {S::DiveBomb, S::WingFan}},  // 80 albatross
    {.flags = "", .idle = 0, .pace = 1, .sig = {S::DiveBomb, S::WingFan}},  // 81 flyingsquirrel
    {.flags = "", .idle = 4, .pace = 1, .sig = {S::DiveBomb, S::Spin}},  // 82 hummingbird
    {.flags = "", .idle = 0, .pace = 1, .sig = {S::DiveBomb, S::Feathers}},  // 83 eagle
    {.flags = "", .idle = 3, .pace = 1, .sig = {S::DiveBomb, S::PuffUp}},  // 84 skyfish
    {.flags = "", .idle = 4, .pace = 1, .sig = {S::PuffUp, S::WingFan}},  // 85 cloudsheep
    {.flags = "WG", .idle = 4, .pace = 1, .sig = {S::DiveBomb, S::Stomp}},  // 86 pegasus
    {.flags = "WG", .idle = 1, .pace = 1, .sig = {S::DiveBomb, S::Pounce}},  // 87 griffin
    {.flags = "", .idle = 4, .pace = 1, .sig = {S::Feathers, S::DiveBomb}},  // 88 thunderbird
    {.flags = "", .idle = 0, .pace = 1, .sig = {S::DiveBomb, S::WingFan}},  // 89 stormray
    {.flags = "G", .idle = 1, .pace = 1, .sig = {S::Spit, S::Dig}},  // 90 anteater
    {.flags = "WG", .idle = 0, .pace = 1, .sig = {S::Dig, S::Pounce}},  // 91 shrew
    {.flags = "", .idle = 0, .pace = 1, .sig = {S::Snipe, S::DiveBomb}},  // 92 woodpecker
    {.flags = "", .idle = 3, .pace = 1, .sig = {S::DiveBomb, S::Feathers}},  // 93 swallow
    {.flags = "WG", .idle = 2, .pace = 1, .sig = {S::Pounce, S::Sweep}},  // 94 mantisshrimp
    {.flags = "PWG", .idle = 4, .pace = 1, .sig = {S::Roll, S::Dig}},  // 95 pangolin
    {.flags = "GS", .idle = 0, .pace = 1, .sig = {S::Dig, S::Spit}},  // 96 aardvark
    {.flags = "WG", .idle = 2, .pace = 1, .sig = {S::Spit, S::Roar}},  // 97 hydra
    {.flags = "WG", .idle = 0, .pace = 1, .sig = {S::PuffUp, S::Pounce}},  // 98 frogking
    {.flags = "", .idle = 3, .pace = 1, .sig = {S::Curtain, S::WingFan}},  // 99 swarmqueen
};

// The search stops at the terminating zero, so the string must have one. Pass a letter: strchr
// would also find the terminator itself if asked for the character zero.
bool has(const char* flags, char c) { return std::strchr(flags, c) != nullptr; }

TEST(Bestiary, EveryRowCarriesItsDerivedFlags) {
    // An assertion rather than an expectation, because the loop indexes both tables up to 99 and
    // its results would mean nothing with another count.
    ASSERT_EQ(100, game::beastCount());
    for (int i = 0; i < 100; ++i) {
        // Both references are taken with the same index, which is the sole link between the
        // expected row and the beast.
        const game::BeastSpec& b = game::beastFor(i);
        const Flags& f = kRows[i];
        // The checks in this loop look alike for a hundred beasts, so a failure carries the row
        // number and key, for row 0 "0 beast.hedgehog".
        SCOPED_TRACE(std::to_string(i) + " " + b.key);
        // Worlds hold ten levels in a row and integer division finds the world: row 47 belongs to
        // world 4, row 99 to world 9.
        EXPECT_EQ(i / 10, b.world);
        // The letter must be present exactly when the column is 1, so a wrongly set flag fails
        // just as a missing one does. The same holds for the five letters below; P is compared
        // directly with its column.
        EXPECT_EQ(has(f.flags, 'U'), b.upright == 1);
        EXPECT_EQ(has(f.flags, 'P'), b.shieldedByParts);
        EXPECT_EQ(has(f.flags, 'W'), b.walksIn == 1);
        EXPECT_EQ(has(f.flags, 'G'), b.grounded == 1);
        EXPECT_EQ(has(f.flags, 'S'), b.stopsScroll == 1);
        EXPECT_EQ(has(f.flags, 'T'), b.statues == 1);
        // X says merely that there is some extra attack. Which one it is gets checked in
        // ExtraAttacksAndColumns, so a new X row needs an entry there too.
        EXPECT_EQ(has(f.flags, 'X'), b.extraAttack != Atk::None);
        EXPECT_EQ(f.idle, b.idleMove);
        EXPECT_DOUBLE_EQ(f.pace, b.pace);
        // Slots are compared one by one, so a pair with the right moves in swapped order fails.
        EXPECT_EQ(f.sig[0], b.signature[0]);
        EXPECT_EQ(f.sig[1], b.signature[1]);
    }
}

// An index off either end gives the nearest row instead of reading outside the table: -5 becomes
// 0, while 100 and 1000 become 99.
TEST(Bestiary, IndexClampsToTheTable) {
    EXPECT_STREQ("beast.hedgehog", game::beastFor(-5).key);
    EXPECT_STREQ("beast.swarmqueen", game::beastFor(100).key);
    EXPECT_STREQ("beast.swarmqueen", game::beastFor(1000).key);
    // The addresses are compared, not the contents, so beastFor must hand out a reference to the
    // table's own row and not to some equal copy.
    EXPECT_EQ(&game::beastFor(99), &game::beastFor(1000));
}

// Checks single cells that the flag rows above do not reach: attack lists, parts, satellites and
// the movement kind.
TEST(Bestiary, ExtraAttacksAndColumns) {
    struct Case {
        int row;
        Atk extra;
    };
    // These are the four rows marked X in the flag table, each with the attack it should carry.
    for (const Case c : {Case{.row = 12, .extra = Atk::VeilCloud}, Case{.row = 22, .extra = Atk::Plunge},
                         Case{.row = 24, .extra = Atk::MinionWall},
                         Case{.row = 29, .extra = Atk::SatelliteVolley}})
        EXPECT_EQ(c.extra, game::beastFor(c.row).extraAttack) << c.row;

    // The first row is looked into more closely. If a value had slipped into a neighbouring
    // column, the attack list or the part would no longer match.
    const game::BeastSpec& hedgehog = game::beastFor(0);
    // The first index picks one of the beast's attack lists and the second a place in it, so the
    // order inside the list is fixed as well.
    EXPECT_EQ(Atk::TwinRing, hedgehog.attacks[1][0]);
    EXPECT_EQ(Atk::Spiral, hedgehog.attacks[1][1]);
    // Must hold before parts[0] is read in the lines that follow, hence the assertion.
    ASSERT_EQ(1u, hedgehog.parts.size());
    EXPECT_EQ(game::PartKind::Fan, hedgehog.parts[0].kind);
    // One entry with mirrored set stands for two parts on the beast, so this list is shorter than
    // the number of parts that beastPartAt counts.
    EXPECT_EQ(1, hedgehog.parts[0].mirrored);
    EXPECT_EQ(Atk::AimedBurst, hedgehog.parts[0].attack);

    // The last row gets the same look as the first, so a shift that builds up along the table
    // shows here.
    const game::BeastSpec& queen = game::beastFor(99);
    EXPECT_EQ(Atk::Seeker, queen.attacks[1][0]);
    EXPECT_EQ(3u, queen.parts.size());
    // A spot check of the satellites column, on a beast whose flags say nothing about them.
    EXPECT_EQ(16, game::beastFor(65).satellites);
    EXPECT_EQ(BMove::Antlers, game::beastFor(38).bmove);
    // A serpent keeps its pair; a bison judged on its cleared pair walks in.
    EXPECT_EQ(S::Spit, game::beastFor(65).signature[0]);
    // Row 65 is grounded without walking in, and still has both its moves in the order of the flag
    // table.
    EXPECT_EQ(S::Strike, game::beastFor(65).signature[1]);
    // The buffalo has None in both signature slots and still walks in, so walksIn cannot be worked
    // out from the signature moves stored in the table. The fennec below is the opposite case,
    // with Pounce in its pair and walksIn at 0.
    EXPECT_EQ(1, game::beastFor(18).walksIn);
    EXPECT_EQ(0, game::beastFor(10).walksIn);  // the fennec pounces but does not walk in
}

}  // namespace
