// The tunnel's 3D creatures: the player's dragonfly, whose colours follow
// the ship's level and weapon, and ten insect builds, one per world, all
// made of the same parts: abdomen segments, thorax, head, eyes, wings,
// two-part legs and antennae.
#include "screens/dragonfly3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "gfx/play/insect.h"
#include "screens/mesh3d.h"

namespace gfx {

using mesh3d::V3;

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Rebuilt for every model; the capacity stays.
std::vector<mesh3d::Tri>& modelTris() {
    // One buffer per thread, shared by both draw functions. It still holds the previous model
    // until the caller clears it, so a model must be flushed before the next one is begun.
    thread_local std::vector<mesh3d::Tri> tris;
    return tris;
}

// ---- the insect builds ------------------------------------------------------
// The numbers are the builds' designs: model units, x right, y up, the head
// toward +z.

// Ellipsoid part; `mirrored` parts stand on both sides (x times -1, then +1).
struct Part {
    unsigned rgb = 0;
    // Mesh fineness handed to ellipsoid. The tables lower it for eyes and other small parts, which
    // need fewer triangles to look round.
    int rings = 10, segments = 14;
    double spec = 0.5, glow = 0;
    V3 centre, radii;
    bool mirrored = false;
};

// A straight limb part (seam, proboscis).
struct Stick {
    // Emitted once, exactly as given. There is no mirroring, so a stick on one side needs a second
    // entry for the other.
    V3 a, b;
    double width = 0;
    unsigned rgb = 0;
};

// Segment i of the abdomen: centre (0, cy, z0 - dz i), radii (rx - drx i,
// ry - dry i, rz). Colours alternate even / odd, or with `split` > 0 the
// first `split` segments take `even` and the rest `odd`.
struct Chain {
    // Zero segments means no abdomen, as in builds 2 and 6. The radii shrink linearly, so n and
    // the drx and dry steps must leave the last segment a positive size: in build 4 it is 2.3 -
    // 0.28 * 4 = 1.18 wide.
    int n = 0;
    double cy = 0, z0 = 0, dz = 0, rx = 0, drx = 0, ry = 0, dry = 0, rz = 0;
    int rings = 6, segments = 10;
    double spec = 0.4;
    unsigned even = 0, odd = 0;
    int split = 0;
};

// One pair: flap = a sin(2 pi f t + phase) + b.
struct WingPair {
    // f is in beats per second and phase in radians. The flap swings between b - a and b + a, so b
    // lifts or lowers the whole stroke.
    double f = 0, phase = 0, a = 0, b = 0, size = 0, sweep = 0, rootZ = 0;
    // Both drawBug3D and buildBug test this for a negative value, so an absent pair gets neither a
    // texture nor a wing.
    int kind = -1;  // outline kind; -1: no such pair
};

// Hip (1.6 s, -1.8, 2.5 - 2.2 j) -> knee (kx s, ky, 3.5 - 2.2 j) -> foot
// (fx s, fy, 3.0 - 2.8 j); the lower part is 0.8 as wide.
struct Legs {
    // There is no value for "no legs": buildBug emits three pairs for every build, so each build
    // has to fill this in.
    double kx = 0, ky = 0, fx = 0, fy = 0, width = 0;
    unsigned rgb = 0;
};

// Base (s, 1.2, z) -> middle (2.2 s, ym, zm) -> tip (3 s, yt, zt).
struct Antennae {
    // buildBug looks at width alone to decide whether antennae exist; a colour of 0 with a width
    // would be black antennae.
    double z = 0, ym = 0, zm = 0, yt = 0, zt = 0, width = 0;
    unsigned rgb = 0;  // 0 with width 0: none
};

// One creature's full design. Members a build leaves out keep their defaults, which stand for no
// abdomen, no sticks, no wing pair and no antennae.
struct Build {
    Chain chain;
    std::vector<Part> parts;
    std::vector<Stick> sticks;
    WingPair wings[2];
    Legs legs;
    Antennae antennae;
    unsigned tint = 0;  // wing tint
};

// The position in this vector is the build number. The count of ten is repeated in bugBuild,
// bugWingKind and paintBugWing, so another build means changing all of them.
std::vector<Build> makeBuilds() {
    std::vector<Build> b(10);
    // 0: dark body ending in a glowing lamp.
    b[0].chain = {.n = 4, .cy = -0.2, .z0 = -2.0, .dz = 1.9, .rx = 2.2, .drx = 0.1, .ry = 1.6, .dry = 0, .rz = 1.4,
                  .rings = 6, .segments = 10, .spec = 0.4, .even = 0x3A2A20, .odd = 0x5A4028, .split = 2};
    // The lamp is the one part of any build with a glow. The last abdomen segment is centred at z
    // = -2.0 - 1.9 * 3 = -7.7 and ends at -9.1, while the lamp starts at -7.2, so the two overlap
    // without a gap.
    b[0].parts = {
        {.rgb = 0xFFF070, .rings = 7, .segments = 12, .spec = 0.3, .glow = 0.9, .centre = {0, -0.4, -9.2},
         .radii = {2.2, 1.8, 2.0}},
        {.rgb = 0x2A2018, .spec = 0.5, .centre = {0, 0.5, 1.5}, .radii = {2.4, 1.8, 2.4}},
        {.rgb = 0x1A1410, .spec = 0.4, .centre = {0, 0.6, 4.2}, .radii = {1.6, 1.4, 1.3}},
        {.rgb = 0x202020, .rings = 5, .segments = 8, .spec = 0.9, .centre = {1.1, 1.0, 4.8}, .radii = {0.8, 0.8, 0.7},
         .mirrored = true},
    };
    // The flap runs from -0.3 to 0.6, mostly above the level position.
    b[0].wings[0] = {.f = 11, .phase = 0, .a = 0.45, .b = 0.15, .size = 12, .sweep = 0.25, .rootZ = 2.5, .kind = 3};
    b[0].legs = {.kx = 4.1, .ky = -3.9, .fx = 3.7, .fy = -7.0, .width = 0.45, .rgb = 0x1A1410};
    b[0].antennae = {.z = 5.0, .ym = 4.2, .zm = 7.5, .yt = 5.3, .zt = 10.0, .width = 0.45, .rgb = 0x2A2018};
    b[0].tint = 0xD8E8C0;

    // 1: broad striped abdomen with a sting, two wing pairs.
    b[1].chain = {.n = 4, .cy = -0.3, .z0 = -2.4, .dz = 2.0, .rx = 3.0, .drx = 0.35, .ry = 2.7, .dry = 0.3,
                  .rz = 1.5, .rings = 7, .segments = 12, .spec = 0.25, .even = 0xF0B020, .odd = 0x201810};
    // The sting spans z -11 to -9 and the last segment ends at -9.9, so its root is buried in the
    // abdomen.
    b[1].parts = {
        {.rgb = 0x201810, .rings = 5, .segments = 8, .spec = 0.3, .centre = {0, -0.3, -10.0}, .radii = {1.0, 0.9, 1.0}},
        {.rgb = 0xC89030, .spec = 0.15, .centre = {0, 0.6, 1.2}, .radii = {3.0, 2.8, 2.8}},
        {.rgb = 0x201810, .spec = 0.4, .centre = {0, 0.6, 4.6}, .radii = {2.0, 1.9, 1.6}},
        {.rgb = 0x302820, .rings = 5, .segments = 8, .spec = 1.0, .centre = {1.4, 1.0, 5.0}, .radii = {1.0, 1.4, 0.9},
         .mirrored = true},
    };
    b[1].wings[0] = {.f = 16, .phase = 0, .a = 0.5, .b = 0.2, .size = 13, .sweep = 0.3, .rootZ = 2.8, .kind = 1};
    // The beat rate matches the front pair's, so the 0.6 rad lead, about a tenth of a beat, holds
    // for good. With different rates the pairs would drift in and out of step.
    b[1].wings[1] = {.f = 16, .phase = 0.6, .a = 0.45, .b = 0.1, .size = 8, .sweep = 0.5, .rootZ = 1.0, .kind = 1};
    b[1].legs = {.kx = 4.25, .ky = -4.0, .fx = 3.875, .fy = -7.5, .width = 0.55, .rgb = 0x201810};
    b[1].antennae = {.z = 5.5, .ym = 4.0, .zm = 7.5, .yt = 5.0, .zt = 9.5, .width = 0.45, .rgb = 0x201810};
    b[1].tint = 0xE0D8B0;

    // 2: a red dome with six black spots; no abdomen chain.
    b[2].parts = {
        {.rgb = 0xE02818, .rings = 10, .segments = 16, .spec = 0.9, .centre = {0, 0.6, -1.5}, .radii = {4.2, 3.0, 4.6}},
    };
    // Three mirrored entries give the six spots, the middle pair standing furthest out at x = 2.2.
    // Each spot is mostly sunk into the dome: the first pair's tops are at y = 3.5, where the
    // dome's surface is at about 3.24.
    const double spotX[3] = {1.6, 2.2, 1.6};
    for (int k = 0; k < 3; ++k) {
        b[2].parts.push_back({.rgb = 0x101010, .rings = 4, .segments = 8, .spec = 0.5,
                              .centre = {spotX[k], 3.0 - 0.4 * k, -0.2 - 2.0 * k}, .radii = {0.85, 0.5, 0.85},
                              .mirrored = true});
    }
    // The white eyes that follow are centred at z = 4.4, near the front of this black head, which
    // ends at 4.9.
    b[2].parts.push_back({.rgb = 0x101010, .spec = 0.6, .centre = {0, 0.4, 3.4}, .radii = {2.4, 1.8, 1.5}});
    b[2].parts.push_back({.rgb = 0xF0F0F0, .rings = 4, .segments = 6, .spec = 0.6, .centre = {1.2, 0.9, 4.4},
                          .radii = {0.6, 0.6, 0.5}, .mirrored = true});
    b[2].sticks = {{.a = {0, 3.55, 2.8}, .b = {0, 3.4, -5.8}, .width = 0.35, .rgb = 0x101010}};
    b[2].wings[0] = {.f = 14, .phase = 0, .a = 0.4, .b = 0.25, .size = 11, .sweep = 0.6, .rootZ = -1.0, .kind = 3};
    b[2].legs = {.kx = 3.92, .ky = -3.78, .fx = 3.49, .fy = -6.4, .width = 0.45, .rgb = 0x101010};
    b[2].antennae = {.z = 4.5, .ym = 3.7, .zm = 5.75, .yt = 4.55, .zt = 7.0, .width = 0.45, .rgb = 0x101010};
    b[2].tint = 0xC8D8E8;

    // 3: pale brown, broad slow wings, thick antennae.
    b[3].chain = {.n = 4, .cy = -0.2, .z0 = -2.0, .dz = 1.9, .rx = 1.9, .drx = 0.2, .ry = 1.7, .dry = 0.2, .rz = 1.5,
                  .rings = 6, .segments = 10, .spec = 0.2, .even = 0x8A6A48, .odd = 0x8A6A48};
    b[3].parts = {
        {.rgb = 0x9A7A54, .spec = 0.15, .centre = {0, 0.4, 1.0}, .radii = {2.2, 2.0, 2.4}},
        {.rgb = 0x7A5A3A, .spec = 0.2, .centre = {0, 0.4, 3.8}, .radii = {1.5, 1.4, 1.2}},
        {.rgb = 0x201810, .rings = 5, .segments = 8, .spec = 0.9, .centre = {1.0, 0.8, 4.4}, .radii = {0.7, 0.7, 0.6},
         .mirrored = true},
    };
    b[3].wings[0] = {.f = 5, .phase = 0, .a = 0.6, .b = 0.15, .size = 17, .sweep = 0.05, .rootZ = 2.0, .kind = 2};
    // Starts 0.3 rad ahead of the front pair at the same rate, and its larger sweep and root
    // further back set it behind the front wings.
    b[3].wings[1] = {.f = 5, .phase = 0.3, .a = 0.55, .b = 0.05, .size = 12, .sweep = 0.45, .rootZ = -0.5, .kind = 2};
    b[3].legs = {.kx = 4.1, .ky = -3.9, .fx = 3.7, .fy = -7.0, .width = 0.4, .rgb = 0x5A3A20};
    b[3].antennae = {.z = 4.5, .ym = 4.4, .zm = 7.5, .yt = 5.6, .zt = 10.5, .width = 0.6, .rgb = 0x6A4A2A};
    b[3].tint = 0xB89070;

    // 4: striped abdomen behind a thin waist, yellow head.
    b[4].chain = {.n = 5, .cy = -0.4, .z0 = -3.6, .dz = 1.9, .rx = 2.3, .drx = 0.28, .ry = 2.0, .dry = 0.25,
                  .rz = 1.3, .rings = 7, .segments = 12, .spec = 0.6, .even = 0xF8D020, .odd = 0x181410};
    // The first part is the waist. It spans z -2.5 to -0.7 and so reaches into both the first
    // abdomen segment, which ends at -2.3, and the thorax, which begins at -1.3. Moving any of the
    // three can open a gap.
    b[4].parts = {
        {.rgb = 0x181410, .rings = 4, .segments = 8, .spec = 0.4, .centre = {0, -0.1, -1.6}, .radii = {0.6, 0.6, 0.9}},
        {.rgb = 0x302010, .spec = 0.5, .centre = {0, 0.4, 1.0}, .radii = {2.0, 1.8, 2.3}},
        {.rgb = 0xF0C020, .spec = 0.6, .centre = {0, 0.5, 4.0}, .radii = {1.7, 1.6, 2.2}},
        {.rgb = 0x181410, .rings = 5, .segments = 8, .spec = 1.0, .centre = {1.1, 0.9, 4.5}, .radii = {0.8, 1.2, 0.8},
         .mirrored = true},
    };
    b[4].wings[0] = {.f = 18, .phase = 0, .a = 0.45, .b = 0.1, .size = 13, .sweep = 0.35, .rootZ = 2.2, .kind = 1};
    b[4].legs = {.kx = 4.28, .ky = -4.02, .fx = 3.91, .fy = -7.6, .width = 0.4, .rgb = 0xD0A020};
    b[4].antennae = {.z = 5.0, .ym = 4.2, .zm = 7.5, .yt = 5.3, .zt = 10.0, .width = 0.45, .rgb = 0x181410};
    b[4].tint = 0xE8D090;

    // 5: striped abdomen, large red eyes, no head and no antennae.
    b[5].chain = {.n = 4, .cy = -0.3, .z0 = -2.2, .dz = 1.8, .rx = 2.7, .drx = 0.3, .ry = 1.2, .dry = 0, .rz = 1.3,
                  .rings = 6, .segments = 12, .spec = 0.7, .even = 0xF0C830, .odd = 0x202018};
    // The eyes take the place of a head: centred at x = 1.25 with a radius of 1.4, the two cross
    // the middle by 0.15 and close the front.
    b[5].parts = {
        {.rgb = 0x605020, .spec = 0.6, .centre = {0, 0.5, 1.0}, .radii = {2.3, 2.0, 2.2}},
        {.rgb = 0xB02018, .rings = 6, .segments = 10, .spec = 1.0, .centre = {1.25, 0.8, 3.8},
         .radii = {1.4, 1.5, 1.2}, .mirrored = true},
    };
    b[5].wings[0] = {.f = 24, .phase = 0, .a = 0.35, .b = 0.05, .size = 12, .sweep = 0.35, .rootZ = 2.0, .kind = 3};
    b[5].legs = {.kx = 4.04, .ky = -3.86, .fx = 3.63, .fy = -6.8, .width = 0.4, .rgb = 0x302010};
    // The antennae are left at their defaults, and their zero width makes buildBug skip them.
    b[5].tint = 0xD0E0F0;

    // 6: two shiny green wing covers over a green body.
    b[6].parts = {
        {.rgb = 0x30C060, .rings = 8, .segments = 12, .spec = 1.0, .centre = {1.5, 0.8, -2.0}, .radii = {1.9, 1.6, 4.4},
         .mirrored = true},
        {.rgb = 0x186030, .spec = 0.6, .centre = {0, 0.2, -2.0}, .radii = {2.8, 1.6, 4.2}},
        {.rgb = 0x40D070, .spec = 1.0, .centre = {0, 0.6, 3.0}, .radii = {2.4, 1.8, 1.6}},
        {.rgb = 0x208040, .spec = 0.8, .centre = {0, 0.4, 4.8}, .radii = {1.4, 1.1, 1.0}},
    };
    b[6].wings[0] = {.f = 13, .phase = 0, .a = 0.45, .b = 0.3, .size = 12, .sweep = 0.4, .rootZ = 1.5, .kind = 3};
    b[6].legs = {.kx = 3.98, .ky = -3.82, .fx = 3.56, .fy = -6.6, .width = 0.5, .rgb = 0x184028};
    b[6].antennae = {.z = 5.0, .ym = 3.7, .zm = 6.25, .yt = 4.55, .zt = 7.5, .width = 0.45, .rgb = 0x184028};
    b[6].tint = 0xC0F0C0;

    // 7: thin grey six-segment body, long legs, a proboscis, the fastest wings.
    b[7].chain = {.n = 6, .cy = -0.3, .z0 = -1.8, .dz = 1.3, .rx = 0.9, .drx = 0.05, .ry = 0.8, .dry = 0, .rz = 0.8,
                  .rings = 5, .segments = 8, .spec = 0.4, .even = 0x9A9A9A, .odd = 0x707070};
    b[7].parts = {
        {.rgb = 0x8A8A8A, .spec = 0.4, .centre = {0, 0.3, 0.8}, .radii = {1.4, 1.3, 1.5}},
        {.rgb = 0x505050, .rings = 5, .segments = 8, .spec = 0.5, .centre = {0, 0.2, 2.8}, .radii = {0.8, 0.8, 0.7}},
    };
    // The proboscis starts inside the head, whose front is at z = 3.5, so no gap shows at its
    // root.
    b[7].sticks = {{.a = {0, 0, 3.4}, .b = {0, -0.6, 6.4}, .width = 0.3, .rgb = 0x303030}};
    b[7].wings[0] = {.f = 26, .phase = 0, .a = 0.4, .b = 0.1, .size = 9, .sweep = 0.5, .rootZ = 1.0, .kind = 3};
    // The longest legs of the ten builds, with feet down at y = -10.5, so this build needs the
    // most room below its centre.
    b[7].legs = {.kx = 5.15, .ky = -4.6, .fx = 4.925, .fy = -10.5, .width = 0.25, .rgb = 0x404040};
    b[7].antennae = {.z = 3.0, .ym = 3.7, .zm = 4.25, .yt = 4.55, .zt = 5.5, .width = 0.3, .rgb = 0x404040};
    b[7].tint = 0xD8D8E0;

    // 8: slim dark body, two large slowly beating pairs of different outline.
    b[8].chain = {.n = 5, .cy = -0.1, .z0 = -1.6, .dz = 1.4, .rx = 0.9, .drx = 0.08, .ry = 0.8, .dry = 0, .rz = 1.0,
                  .rings = 5, .segments = 8, .spec = 0.4, .even = 0x302018, .odd = 0x302018};
    b[8].parts = {
        {.rgb = 0x402818, .spec = 0.3, .centre = {0, 0.3, 0.8}, .radii = {1.2, 1.1, 1.6}},
        {.rgb = 0x302018, .rings = 5, .segments = 8, .spec = 0.4, .centre = {0, 0.3, 2.8}, .radii = {0.9, 0.9, 0.8}},
    };
    b[8].wings[0] = {.f = 4, .phase = 0, .a = 0.75, .b = 0.25, .size = 18, .sweep = 0, .rootZ = 1.2, .kind = 4};
    // Uses a different outline from the front pair, so the two pairs need separate textures. The
    // flap goes from -0.55 to 0.85, a little less than the front pair's -0.5 to 1.0 span.
    b[8].wings[1] = {.f = 4, .phase = 0.25, .a = 0.7, .b = 0.15, .size = 13, .sweep = 0.5, .rootZ = -0.4, .kind = 2};
    b[8].legs = {.kx = 3.95, .ky = -3.8, .fx = 3.525, .fy = -6.5, .width = 0.25, .rgb = 0x302018};
    b[8].antennae = {.z = 3.0, .ym = 4.4, .zm = 6.0, .yt = 5.6, .zt = 9.0, .width = 0.3, .rgb = 0x302018};
    b[8].tint = 0xFFA040;

    // 9: green body with red eyes.
    b[9].chain = {.n = 4, .cy = -0.3, .z0 = -2.2, .dz = 1.8, .rx = 2.6, .drx = 0.35, .ry = 2.0, .dry = 0.3, .rz = 1.4,
                  .rings = 6, .segments = 10, .spec = 0.5, .even = 0x58A040, .odd = 0x407A30};
    // The eyes sit at x = 2.4 on a head 2.6 wide to each side, so they bulge out to 3.4.
    b[9].parts = {
        {.rgb = 0x60B048, .spec = 0.7, .centre = {0, 0.6, 1.2}, .radii = {3.0, 2.4, 2.6}},
        {.rgb = 0x4A8A38, .spec = 0.6, .centre = {0, 0.6, 3.9}, .radii = {2.6, 1.6, 1.2}},
        {.rgb = 0xA03020, .rings = 5, .segments = 8, .spec = 1.0, .centre = {2.4, 1.0, 4.0}, .radii = {1.0, 1.0, 0.9},
         .mirrored = true},
    };
    // Here a equals b, so the flap runs from 0 to 0.7 and the wings do not dip below the level
    // position.
    b[9].wings[0] = {.f = 12, .phase = 0, .a = 0.35, .b = 0.35, .size = 15, .sweep = 0.55, .rootZ = 2.6, .kind = 0};
    b[9].legs = {.kx = 4.04, .ky = -3.86, .fx = 3.63, .fy = -6.8, .width = 0.45, .rgb = 0x305020};
    b[9].antennae = {.z = 4.5, .ym = 3.5, .zm = 5.25, .yt = 4.25, .zt = 6.0, .width = 0.3, .rgb = 0x305020};
    b[9].tint = 0xB0F0D0;
    return b;
}

// Built on the first call and constant from then on. C++ makes this initialisation run once even
// if several threads arrive together, and the reference stays valid for the rest of the run.
const std::vector<Build>& builds() {
    static const std::vector<Build> kBuilds = makeBuilds();
    return kBuilds;
}

// Walks from the thorax backwards. In build 1 the last segment, i = 3, lies at z = -8.4 with radii
// 1.95 and 1.8. Segments get no glow.
void chain(const mesh3d::Ctx& ctx, const Chain& c) {
    for (int i = 0; i < c.n; ++i) {
        // With split = 2 and n = 4, as in build 0, segments 0 and 1 take even and 2 and 3 take
        // odd. With split = 0 the colours alternate.
        const bool first = c.split > 0 ? i < c.split : i % 2 == 0;
        mesh3d::ellipsoid(ctx, {0, c.cy, c.z0 - c.dz * i}, {c.rx - c.drx * i, c.ry - c.dry * i, c.rz},
                          first ? c.even : c.odd, c.spec, c.rings, c.segments, 0);
    }
}

}  // namespace

namespace mesh3d {

// The % operator keeps the sign of its left side, so 10 is added before the second one: -3 gives
// 7, and 23 gives 3.
int bugBuild(int kind) { return (kind % 10 + 10) % 10; }

// Unlike bugBuild this does not wrap: a build or pair out of range gives -1, the same answer as a
// pair the build does not have.
int bugWingKind(int build, int pair) {
    if (build < 0 || build > 9 || pair < 0 || pair > 1) return -1;
    return builds()[build].wings[pair].kind;
}

// Adds one creature's triangles to the list behind ctx; drawing them is left to flush. wings[p]
// belongs to pair p and has to be painted with that pair's outline, as drawBug3D does.
void buildBug(const Ctx& ctx, int kind, double time, SDL_Texture* const wings[2]) {
    const Build& b = builds()[bugBuild(kind)];
    chain(ctx, b.chain);
    for (const Part& p : b.parts) {
        for (int s = -1; s <= 1; s += 2) {
            // A part that is not mirrored is skipped on the -1 pass, so it is emitted once, at its
            // own x.
            if (!p.mirrored && s < 0) continue;
            const V3 centre{p.mirrored ? p.centre.x * s : p.centre.x, p.centre.y, p.centre.z};
            ellipsoid(ctx, centre, p.radii, p.rgb, p.spec, p.rings, p.segments, p.glow);
        }
    }
    for (const Stick& k : b.sticks) limb(ctx, k.a, k.b, k.width, k.rgb);
    for (int s = -1; s <= 1; s += 2) {
        // Leg pairs from front to back: the hips stand at z 2.5, 0.3 and -1.9 and the feet at 3.0,
        // 0.2 and -2.6. The wider step for the feet splays the legs.
        for (int j = 0; j < 3; ++j) {
            const Legs& l = b.legs;
            const V3 hip{1.6 * s, -1.8, 2.5 - 2.2 * j};
            const V3 knee{l.kx * s, l.ky, 3.5 - 2.2 * j};
            const V3 foot{l.fx * s, l.fy, 3.0 - 2.8 * j};
            limb(ctx, hip, knee, l.width, l.rgb);
            limb(ctx, knee, foot, 0.8 * l.width, l.rgb);
        }
    }
    if (b.antennae.width > 0) {
        const Antennae& a = b.antennae;
        for (int s = -1; s <= 1; s += 2) {
            const V3 base{1.0 * s, 1.2, a.z};
            const V3 middle{2.2 * s, a.ym, a.zm};
            const V3 tip{3.0 * s, a.yt, a.zt};
            limb(ctx, base, middle, a.width, a.rgb);
            limb(ctx, middle, tip, 0.8 * a.width, a.rgb);
        }
    }
    for (int p = 0; p < 2; ++p) {
        const WingPair& w = b.wings[p];
        if (w.kind < 0) continue;
        // Worked out once per pair, so left and right beat together; the side s passed to wing
        // tells them apart. The angle comes straight from time, so no state is kept between
        // frames.
        const double flap = w.a * std::sin(kTwoPi * w.f * time + w.phase) + w.b;
        for (int s = -1; s <= 1; s += 2) wing(ctx, wings[p], {1.4 * s, 1.6, w.rootZ}, w.size, s, flap, w.sweep);
    }
}

void buildDragonfly(const Ctx& ctx, int level, int weapon, double time, SDL_Texture* wings) {
    // Holds the colour mix, the tail bands and the wing size to the eight known levels. Level 12
    // is drawn as level 7.
    const int lv = std::clamp(level, 0, 7);
    const unsigned body = pk::mix(0x1FA89A, 0x4A3AD8, lv / 7.0);  // teal to violet
    const unsigned band = weaponColor(weapon);
    // A quarter of the weapon's colour is mixed into the red, so the eyes shift slightly with the
    // weapon.
    const unsigned eye = pk::mix(0xD02838, band, 0.25);

    // Tail: ten segments from the thorax backwards, sagging slightly.
    for (int i = 0; i < 10; ++i) {
        // The last segment, i = 9, has z = -47.6, r = 2.22 and y = -0.675. Centres are 4.9 apart
        // and each segment reaches 3.9 either way, so neighbours overlap by 2.9 and the tail stays
        // closed.
        const double z = -3.5 - 4.9 * i, r = 3.3 - 0.12 * i, y = -0.075 * i;
        ellipsoid(ctx, {0, y, z}, {r, 0.92 * r, 3.9}, i % 2 ? body : pk::light(body, 0.12), 0.55, 8, 12, 0);
        // A dark joint halfway to the next segment, 4.9 / 2 behind this centre. The segment has
        // narrowed there to about 0.78 r, so a joint of 0.86 r shows as a ring; much below that it
        // would vanish inside.
        ellipsoid(ctx, {0, y, z - 2.45}, {0.86 * r, 0.8 * r, 0.9}, pk::dark(body, 0.45), 0.2, 5, 12, 0);
        // From level 1 on, five of the ten segments carry a band in the weapon's colour. At 1.04 r
        // it stands clear of the body, which is about 0.95 r wide at that place.
        if (lv >= 1 && i % 2 == 0)
            ellipsoid(ctx, {0, y, z + 1.2}, {1.04 * r, 0.96 * r, 0.75}, band, 0.4, 6, 12, 0);
    }
    ellipsoid(ctx, {0, 0.6, 5.0}, {5.4, 4.8, 7.6}, pk::light(body, 0.05), 0.7, 10, 14, 0);
    if (lv > 2) ellipsoid(ctx, {0, 4.2, 5.0}, {2.2, 1.0, 4.5}, 0xE8C060, 0.9, 6, 10, 0);  // dorsal plate
    ellipsoid(ctx, {0, 0.8, 13.5}, {4.6, 4.0, 3.4}, pk::dark(body, 0.25), 0.5, 10, 14, 0);
    // Centred 3.3 to each side with a radius of 3.7, the eyes overlap by 0.4 across the middle.
    for (int s = -1; s <= 1; s += 2) ellipsoid(ctx, {3.3 * s, 1.8, 15.2}, {3.7, 3.6, 3.3}, eye, 1.0, 10, 14, 0);

    for (int s = -1; s <= 1; s += 2) {
        for (int j = 0; j < 3; ++j) {
            // Hips are 3.5 apart along z but feet 4.5, so the front leg reaches forward and the
            // last one back.
            const V3 hip{2.4 * s, -3.5, 9 - 3.5 * j};
            const V3 knee{7.5 * s, -8.5, 11.5 - 3.5 * j};
            const V3 foot{6.5 * s, -15, 10.5 - 4.5 * j};
            limb(ctx, hip, knee, 1.1, 0x15141C);
            limb(ctx, knee, foot, 0.8, 0x15141C);
        }
    }

    // Nine beats a second; the hind wing trails the fore wing by 1.1 rad.
    const double k = 1 + 0.06 * lv;
    const double phi = time * 18 * std::numbers::pi;
    for (int s = -1; s <= 1; s += 2) {
        // Both pairs share one texture and differ in size, root, sweep and flap. The size factor k
        // brings the fore wing from 47 units at level 0 to about 67 at level 7, and its flap runs
        // from -0.31 to 0.45.
        wing(ctx, wings, {3.0 * s, 2.6, 8.5}, 47 * k, s, 0.38 * std::sin(phi) + 0.07, -0.08);
        wing(ctx, wings, {3.0 * s, 2.4, 3.0}, 44 * k, s, 0.36 * std::sin(phi - 1.1) + 0.02, 0.12);
    }
}

}  // namespace mesh3d

// Outline and colour both come from dragonflyLook, so the 3D wing uses the wing choice held in
// that look. The two ints are the painter's whole input besides the context.
void paintWing3D(cairo_t* cr, int level, int weapon) {
    const InsectLook look = dragonflyLook(level, weapon);
    pk::wing(cr, look.wingKind, look.wingColor);
}

// The outline and the build come in separately because a build can have two pairs of different
// outline but has one tint. The clamp keeps the table index valid; kind is passed on as it is, so
// callers filter out -1 first.
void paintBugWing(cairo_t* cr, int kind, int build) {
    pk::wing(cr, kind, builds()[std::clamp(build, 0, 9)].tint);
}

void drawDragonfly3D(const Dragonfly3D& pose, double x, double y, double scale) {
    SDL_Renderer* renderer = gpuRenderer();
    if (!renderer) return;
    // The same clamp as in buildDragonfly, so the wing texture and the body agree on the level
    // even when the pose holds one out of range.
    const int lv = std::clamp(pose.level, 0, 7);
    SDL_Texture* wings = painted("wing3d", paintWing3D, lv, pose.weapon, 64, 8);
    std::vector<mesh3d::Tri>& tris = modelTris();
    // Has to come before building, or the previous creature's triangles would be drawn again with
    // this one.
    tris.clear();
    // ctx carries a pointer to tris, and the build call appends through it. The list must
    // therefore stay in place until flush has drawn it.
    const mesh3d::Ctx ctx = mesh3d::makeCtx(pose, x, y, scale, gpuScale(), &tris);
    mesh3d::buildDragonfly(ctx, lv, pose.weapon, pose.time, wings);
    mesh3d::flush(renderer, tris);
}

void drawBug3D(int kind, const Dragonfly3D& pose, double x, double y, double scale) {
    SDL_Renderer* renderer = gpuRenderer();
    if (!renderer) return;
    // Wrapped once here so that textures and body use the same build; the second wrap inside
    // buildBug leaves 0..9 unchanged.
    const int build = mesh3d::bugBuild(kind);
    // An absent pair keeps its null entry, and buildBug skips the same pair, so that entry is not
    // passed to wing.
    SDL_Texture* wings[2] = {nullptr, nullptr};
    for (int p = 0; p < 2; ++p) {
        const int wingKind = mesh3d::bugWingKind(build, p);
        // The outline and the build number are the painter's two arguments, so pairs with
        // different outlines ask for different pictures, while build 1's two pairs make the same
        // request.
        if (wingKind >= 0) wings[p] = painted("bugwing", paintBugWing, wingKind, build, 64, 6);
    }
    std::vector<mesh3d::Tri>& tris = modelTris();
    tris.clear();
    const mesh3d::Ctx ctx = mesh3d::makeCtx(pose, x, y, scale, gpuScale(), &tris);
    mesh3d::buildBug(ctx, build, pose.time, wings);
    mesh3d::flush(renderer, tris);
}

}  // namespace gfx
