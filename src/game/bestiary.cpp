// stub: the beast rows carry only key, size, radius, hit points, fight
// style, satellites, bullet colour and the stops-scroll flag.
#include "game/bestiary.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

struct Row {
    const char* key;
    double size, radius, hp;
    BMove bmove;
    int satellites;
    unsigned bulletColor;
    std::uint8_t stopsScroll;
};

// Values of the beast table for the columns above, in level order.
std::vector<BeastSpec> build() {
    static constexpr Row kRows[] = {
        {"beast.hedgehog", 200, 44, 900, BMove::Sway, 0, 2, 0},
        {"beast.toad", 240, 56, 1000, BMove::Hop, 0, 3, 0},
        {"beast.crab", 240, 50, 1050, BMove::Pace, 0, 0, 0},
        {"beast.seahorse", 220, 40, 1050, BMove::Glide, 0, 1, 0},
        {"beast.pelican", 250, 46, 1100, BMove::Sway, 0, 2, 0},
        {"beast.seaturtle", 270, 64, 1150, BMove::Pace, 0, 3, 0},
        {"beast.pufferfish", 230, 54, 1150, BMove::Float, 0, 4, 0},
        {"beast.starfish", 250, 44, 1200, BMove::Circle, 0, 0, 0},
        {"beast.lobster", 270, 48, 1250, BMove::Trot, 0, 2, 0},
        {"beast.kraken", 340, 70, 1900, BMove::Float, 0, 4, 0},
        {"beast.fennec", 380, 52, 1150, BMove::Dart, 0, 2, 0},
        {"beast.armadillo", 240, 56, 1250, BMove::Trot, 0, 2, 0},
        {"beast.rattlesnake", 130, 30, 1250, BMove::Slither, 12, 3, 0},
        {"beast.vulture", 270, 42, 1300, BMove::Circle, 0, 0, 0},
        {"beast.thornydevil", 230, 48, 1300, BMove::Hop, 0, 2, 0},
        {"beast.camel", 350, 52, 1350, BMove::Pace, 0, 1, 1},
        {"beast.meerkat", 190, 38, 1300, BMove::Burrow, 0, 1, 1},
        {"beast.hyena", 330, 78, 1400, BMove::Hyena, 0, 0, 1},
        {"beast.buffalo", 270, 60, 1450, BMove::Bison, 0, 2, 1},
        {"beast.scorpion", 330, 64, 2100, BMove::Pace, 0, 3, 0},
        {"beast.rat", 220, 44, 1400, BMove::Rat, 0, 1, 1},
        {"beast.raccoon", 230, 46, 2900, BMove::TrashBins, 0, 4, 1},
        {"beast.pigeon", 230, 40, 1450, BMove::Glide, 0, 1, 0},
        {"beast.alleycat", 520, 110, 2400, BMove::Lurk, 0, 1, 1},
        {"beast.bat", 280, 40, 1500, BMove::Float, 0, 4, 0},
        {"beast.crow", 220, 46, 1550, BMove::HopSwoop, 0, 4, 1},
        {"beast.gecko", 230, 40, 1550, BMove::Sway, 0, 3, 0},
        {"beast.opossum", 240, 50, 1600, BMove::PlayDead, 0, 0, 1},
        {"beast.bulldog", 300, 62, 1650, BMove::Chained, 0, 2, 1},
        {"beast.neondragon", 210, 46, 2300, BMove::Slither, 14, 0, 0},
        {"beast.starjelly", 260, 44, 1650, BMove::Float, 0, 4, 0},
        {"beast.moonhare", 220, 42, 1650, BMove::Hop, 0, 1, 1},
        {"beast.cometsnail", 250, 54, 1700, BMove::Pace, 0, 4, 0},
        {"beast.starurchin", 240, 50, 1700, BMove::Circle, 0, 0, 0},
        {"beast.spaceotter", 230, 42, 1750, BMove::Lake, 0, 1, 1},
        {"beast.tardigrade", 250, 54, 1800, BMove::Pace, 0, 3, 0},
        {"beast.nautilus", 260, 56, 1800, BMove::Circle, 0, 4, 0},
        {"beast.meteorrhino", 270, 52, 1850, BMove::Charge, 0, 2, 1},
        {"beast.starstag", 300, 40, 1900, BMove::Antlers, 0, 1, 1},
        {"beast.spacewhale", 380, 84, 2700, BMove::Sway, 0, 1, 0},
        {"beast.penguin", 210, 44, 1900, BMove::Trot, 0, 1, 0},
        {"beast.snowowl", 260, 44, 1950, BMove::Circle, 0, 1, 0},
        {"beast.seal", 240, 50, 1950, BMove::Pace, 0, 1, 0},
        {"beast.snowleopard", 240, 44, 2000, BMove::Dart, 0, 1, 0},
        {"beast.walrus", 270, 60, 2050, BMove::Sway, 0, 1, 0},
        {"beast.polarbear", 280, 60, 2100, BMove::Trot, 0, 1, 0},
        {"beast.ermine", 220, 38, 2050, BMove::Glide, 0, 4, 0},
        {"beast.narwhal", 290, 54, 2150, BMove::Trot, 0, 1, 0},
        {"beast.yak", 270, 58, 2200, BMove::Pace, 0, 2, 0},
        {"beast.mammoth", 360, 80, 3000, BMove::Pace, 0, 1, 0},
        {"beast.salamander", 130, 30, 2200, BMove::Slither, 8, 2, 0},
        {"beast.firefalcon", 270, 42, 2250, BMove::Circle, 0, 2, 0},
        {"beast.lavacroc", 300, 56, 2300, BMove::Pace, 0, 2, 0},
        {"beast.emberwolf", 250, 48, 2300, BMove::Trot, 0, 2, 0},
        {"beast.basilisk", 150, 34, 2350, BMove::Slither, 10, 3, 0},
        {"beast.firebull", 280, 62, 2400, BMove::Trot, 0, 2, 0},
        {"beast.komodo", 290, 54, 2450, BMove::Pace, 0, 3, 0},
        {"beast.cerberus", 310, 66, 2500, BMove::Sway, 0, 2, 0},
        {"beast.firepanther", 260, 46, 2500, BMove::Dart, 0, 2, 0},
        {"beast.phoenix", 370, 60, 3300, BMove::Circle, 0, 2, 0},
        {"beast.monkey", 230, 44, 2500, BMove::Hop, 0, 3, 0},
        {"beast.toucan", 250, 42, 2550, BMove::Sway, 0, 2, 0},
        {"beast.sloth", 250, 50, 2650, BMove::Float, 0, 3, 0},
        {"beast.iguana", 270, 50, 2600, BMove::Pace, 0, 3, 0},
        {"beast.jaguar", 260, 48, 2650, BMove::Trot, 0, 2, 0},
        {"beast.anaconda", 160, 36, 2750, BMove::Slither, 16, 3, 0},
        {"beast.parrot", 250, 42, 2700, BMove::Glide, 0, 0, 0},
        {"beast.gorilla", 280, 62, 2800, BMove::Pace, 0, 3, 0},
        {"beast.elephant", 320, 72, 2900, BMove::Sway, 0, 2, 0},
        {"beast.chameleon", 340, 66, 3600, BMove::Dart, 0, 3, 0},
        {"beast.mechamole", 240, 50, 2800, BMove::Burrow, 0, 2, 1},
        {"beast.clockowl", 260, 46, 2850, BMove::Circle, 0, 2, 0},
        {"beast.steambeaver", 260, 54, 2900, BMove::Pace, 0, 2, 0},
        {"beast.mechashark", 290, 54, 2950, BMove::Trot, 0, 0, 0},
        {"beast.mechamoose", 300, 56, 3000, BMove::Sway, 0, 1, 0},
        {"beast.mechastallion", 280, 52, 3050, BMove::Trot, 0, 2, 0},
        {"beast.clockcrane", 290, 44, 3100, BMove::Glide, 0, 1, 0},
        {"beast.mechapeacock", 330, 50, 3150, BMove::Float, 0, 4, 0},
        {"beast.mechalion", 300, 60, 3200, BMove::Sway, 0, 2, 0},
        {"beast.mechaspider", 350, 64, 3900, BMove::Pace, 0, 2, 0},
        {"beast.albatross", 320, 42, 3200, BMove::Circle, 0, 1, 0},
        {"beast.flyingsquirrel", 270, 44, 3250, BMove::Dart, 0, 2, 0},
        {"beast.hummingbird", 220, 34, 3250, BMove::Glide, 0, 3, 0},
        {"beast.eagle", 320, 48, 3350, BMove::Trot, 0, 2, 0},
        {"beast.skyfish", 260, 46, 3350, BMove::Glide, 0, 1, 0},
        {"beast.cloudsheep", 260, 58, 3400, BMove::Float, 0, 4, 0},
        {"beast.pegasus", 320, 50, 3450, BMove::Trot, 0, 1, 0},
        {"beast.griffin", 330, 54, 3500, BMove::Circle, 0, 2, 0},
        {"beast.thunderbird", 340, 50, 3550, BMove::Sway, 0, 1, 0},
        {"beast.stormray", 380, 64, 4300, BMove::Glide, 0, 1, 0},
        {"beast.anteater", 300, 56, 3700, BMove::Pace, 0, 3, 0},
        {"beast.shrew", 220, 38, 3700, BMove::Dart, 0, 4, 0},
        {"beast.woodpecker", 260, 42, 3800, BMove::Hop, 0, 0, 0},
        {"beast.swallow", 280, 38, 3800, BMove::Glide, 0, 1, 0},
        {"beast.mantisshrimp", 280, 54, 3900, BMove::Trot, 0, 4, 0},
        {"beast.pangolin", 280, 58, 4000, BMove::Trot, 0, 3, 0},
        {"beast.aardvark", 270, 54, 4000, BMove::Burrow, 0, 3, 1},
        {"beast.hydra", 330, 70, 4200, BMove::Sway, 0, 3, 0},
        {"beast.frogking", 270, 56, 4200, BMove::Hop, 0, 3, 0},
        {"beast.swarmqueen", 400, 76, 5200, BMove::Float, 0, 4, 0},
    };
    std::vector<BeastSpec> out;
    out.reserve(100);
    int i = 0;
    for (const Row& r : kRows) {
        out.push_back({r.key, i / 10, r.size, r.radius, r.hp, r.bmove, r.satellites,
                       r.bulletColor, r.stopsScroll});
        ++i;
    }
    return out;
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
