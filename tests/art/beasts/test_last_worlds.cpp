// The beasts of worlds 7 to 9 as a whole: their rows of the beast table
// and the contract every one of their painters keeps (one fixed picture
// whatever its ints, the same bytes every time, the context as it was).
// Each world's painters join the contract table when they are painted.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "art/beasts/beasts.h"
#include "art/beasts/painter_bench.h"
#include "game/bestiary.h"

namespace {

struct Row {
    int beast;
    const char* key;
    double size;
};
constexpr Row kRows[] = {
    {70, "beast.mechamole", 240},     {71, "beast.clockowl", 260},       {72, "beast.steambeaver", 260},
    {73, "beast.mechashark", 290},    {74, "beast.mechamoose", 300},     {75, "beast.mechastallion", 280},
    {76, "beast.clockcrane", 290},    {77, "beast.mechapeacock", 330},   {78, "beast.mechalion", 300},
    {79, "beast.mechaspider", 350},   {80, "beast.albatross", 320},      {81, "beast.flyingsquirrel", 270},
    {82, "beast.hummingbird", 220},   {83, "beast.eagle", 320},          {84, "beast.skyfish", 260},
    {85, "beast.cloudsheep", 260},    {86, "beast.pegasus", 320},        {87, "beast.griffin", 330},
    {88, "beast.thunderbird", 340},   {89, "beast.stormray", 380},       {90, "beast.anteater", 300},
    {91, "beast.shrew", 220},         {92, "beast.woodpecker", 260},     {93, "beast.swallow", 280},
    {94, "beast.mantisshrimp", 280},  {95, "beast.pangolin", 280},       {96, "beast.aardvark", 270},
    {97, "beast.hydra", 330},         {98, "beast.frogking", 270},       {99, "beast.swarmqueen", 400},
};

TEST(LastWorlds, BeastTableRows) {
    for (const Row& r : kRows) {
        const game::BeastSpec& b = game::beastFor(r.beast);
        EXPECT_EQ(std::string(b.key), r.key) << r.beast;
        EXPECT_EQ(b.size, r.size) << r.key;
        EXPECT_EQ(b.satellites, 0) << r.key;
        EXPECT_EQ(b.upright, 0) << r.key;
    }
}

// Every beast of the three worlds is painted.
constexpr int kPainted[] = {70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84,
                            85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99};

TEST(LastWorlds, PaintersIgnoreTheirIntsRepeatAndKeepTheContext) {
    for (int beast : kPainted) {
        SCOPED_TRACE(beast);
        const gfx::SpritePainter p = gfx::beastPainter(beast);
        const double size = game::beastFor(beast).size;
        const artbench::Picture first = artbench::paint(p, 0, beast, size, 128);
        EXPECT_FALSE(first.blank());
        EXPECT_EQ(artbench::paint(p, 0, beast, size, 128).pixels, first.pixels) << "the same bytes twice";
        struct Ints {
            int a, b;
        };
        for (Ints i : {Ints{0, beast}, Ints{1, 0}, Ints{2, INT_MAX}, Ints{INT_MIN, 7}})
            EXPECT_EQ(artbench::paint(p, i.a, i.b, size, 128).pixels, first.pixels) << i.a << ", " << i.b;
        artbench::expectStateKept(p, 0, beast, size);
    }
}

}  // namespace
