// The beast table: one row per level (index = world * 10 + level within
// the world). Built once on first use, read-only afterwards; safe to read
// from any thread.
#pragma once

#include <cstdint>

namespace game {

// Fight style of a beast.
enum class BMove : std::uint8_t {
    Sway, Glide, Pace, Trot, Circle, Burrow, Hop, Slither, Float, Dart, Hyena, Bison, Rat,
    TrashBins, Lurk, HopSwoop, PlayDead, Chained, Lake, Charge, Antlers
};

// stub: only the columns the simulation reads so far; attacks, parts,
// signature moves and the post-pass flags other than stopsScroll are
// missing until the beasts subsystem lands.
struct BeastSpec {
    const char* key;          // text key, "beast.<name>"
    int world;
    double size;              // body size, field units
    double radius;            // hit radius of the body
    double hp;                // base hit points
    BMove bmove;
    int satellites;
    unsigned bulletColor;
    std::uint8_t stopsScroll; // the ground eases to a stand before the fight
};

// Row min(stage, 99); row 0 for a negative stage.
const BeastSpec& beastFor(int stage);
int beastCount();

}  // namespace game
