// The tunnel's 3D pipeline and models, read as triangles from the pure
// build step (no renderer): placement, the near plane, determinism and
// what each model is made of.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstring>
#include <vector>

#include "screens/dragonfly3d.h"
#include "screens/mesh3d.h"

namespace {

using gfx::Dragonfly3D;
using gfx::mesh3d::Ctx;
using gfx::mesh3d::Tri;
using gfx::mesh3d::V3;

// Stand-ins for wing textures: the build step only carries the pointers.
int g_wingA = 0, g_wingB = 0;
SDL_Texture* const kWingA = reinterpret_cast<SDL_Texture*>(&g_wingA);
SDL_Texture* const kWingB = reinterpret_cast<SDL_Texture*>(&g_wingB);

Ctx ctxFor(std::vector<Tri>& tris, const Dragonfly3D& pose = {}, double x = 400, double y = 300,
           double scale = 3, double pixelScale = 1) {
    return gfx::mesh3d::makeCtx(pose, x, y, scale, pixelScale, &tris);
}

std::vector<Tri> dragonfly(int level, const Dragonfly3D& pose = {}) {
    std::vector<Tri> tris;
    gfx::mesh3d::buildDragonfly(ctxFor(tris, pose), level, 2, pose.time, kWingA);
    return tris;
}

std::vector<Tri> bug(int kind, const Dragonfly3D& pose = {}) {
    std::vector<Tri> tris;
    SDL_Texture* const wings[2] = {kWingA, kWingB};
    gfx::mesh3d::buildBug(ctxFor(tris, pose), kind, pose.time, wings);
    return tris;
}

bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y && std::memcmp(&a.color, &b.color, sizeof a.color) == 0;
}

// Index of the first triangle that differs, -1 when the lists are alike.
long firstDifference(const std::vector<Tri>& a, const std::vector<Tri>& b) {
    if (a.size() != b.size()) return static_cast<long>(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool same = a[i].depth == b[i].depth && a[i].texture == b[i].texture &&
                          sameVertex(a[i].v[0], b[i].v[0]) && sameVertex(a[i].v[1], b[i].v[1]) &&
                          sameVertex(a[i].v[2], b[i].v[2]);
        if (!same) return static_cast<long>(i);
    }
    return -1;
}

// The largest distance in device pixels between matching corners of two
// lists of the same triangles, compared in their built order.
double largestShift(const std::vector<Tri>& a, const std::vector<Tri>& b) {
    if (a.size() != b.size()) return INFINITY;
    double most = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int k = 0; k < 3; ++k)
            most = std::max(most, std::hypot(double(a[i].v[k].position.x) - b[i].v[k].position.x,
                                             double(a[i].v[k].position.y) - b[i].v[k].position.y));
    return most;
}

int textured(const std::vector<Tri>& tris) {
    int n = 0;
    for (const Tri& t : tris) n += t.texture != nullptr;
    return n;
}

// Triangles of the limbs in exactly this colour: a limb is a pair of
// untextured triangles at one depth, unlit (lit surfaces may keep a dark
// colour unchanged at a few corners, never with a twin at the same depth).
int flatIn(const std::vector<Tri>& tris, unsigned rgb) {
    auto flat = [rgb](const Tri& t) {
        bool all = !t.texture;
        for (const SDL_Vertex& v : t.v) {
            const unsigned c = unsigned(v.color.r) << 16 | unsigned(v.color.g) << 8 | v.color.b;
            all = all && c == rgb && v.color.a == 255;
        }
        return all;
    };
    int n = 0;
    for (std::size_t i = 0; i + 1 < tris.size(); ++i) {
        if (flat(tris[i]) && flat(tris[i + 1]) && tris[i].depth == tris[i + 1].depth) {
            n += 2;
            ++i;
        }
    }
    return n;
}

Dragonfly3D movedBack(double z) {
    Dragonfly3D pose;
    pose.offset[2] = z;
    return pose;
}

// The offset (along z, to 1e-6) at which a primitive built at that offset
// first loses triangles as it comes toward the eye; count gives its
// triangles at an offset.
template <class F>
double threshold(F&& count, double visible, double behind) {
    const int full = count(visible);
    for (int i = 0; i < 60; ++i) {
        const double mid = (visible + behind) / 2;
        (count(mid) == full ? visible : behind) = mid;
    }
    return behind;
}

}  // namespace

TEST(Mesh3D, OriginAndUnitLandWhereTheCallerAsked) {
    struct Case {
        double x, y, scale, pixelScale;
    };
    const Case cases[] = {
        {.x = 640, .y = 460.8, .scale = 2.55, .pixelScale = 1},
        {.x = 100, .y = 50, .scale = 1, .pixelScale = 2},
        {.x = 0, .y = 0, .scale = 7.5, .pixelScale = 1.25},
    };
    for (const Case& c : cases) {
        std::vector<Tri> tris;
        const Ctx ctx = ctxFor(tris, {}, c.x, c.y, c.scale, c.pixelScale);
        const auto o = gfx::mesh3d::project(ctx, gfx::mesh3d::transform(ctx, {0, 0, 0}));
        const auto one = gfx::mesh3d::project(ctx, gfx::mesh3d::transform(ctx, {1, 0, 0}));
        ASSERT_TRUE(o.visible && one.visible);
        EXPECT_NEAR(o.x, c.x * c.pixelScale, 1e-3);
        EXPECT_NEAR(o.y, c.y * c.pixelScale, 1e-3);
        EXPECT_NEAR(one.x - o.x, c.scale * c.pixelScale, 1e-3);
        EXPECT_NEAR(one.y, o.y, 1e-3);
    }
}

TEST(Mesh3D, PoseTurnsAndMovesTheModel) {
    std::vector<Tri> tris;
    Dragonfly3D pose;
    pose.bank = std::numbers::pi / 2;  // a quarter roll lays +x onto +y
    pose.offset[0] = 5;
    const Ctx ctx = ctxFor(tris, pose);
    const V3 w = gfx::mesh3d::transform(ctx, {1, 0, 0});
    EXPECT_NEAR(w.x, 5, 1e-9);
    EXPECT_NEAR(w.y, 1, 1e-9);
    EXPECT_NEAR(w.z, 0, 1e-9);
}

TEST(Mesh3D, LightingStaysInRangeAndGlowBrightens) {
    // Facing the light, then facing away; a glowing surface ignores both.
    const V3 up{0, 1, 0}, down{0, -1, 0}, p{0, 0, 0};
    const SDL_Color lit = gfx::mesh3d::shade(0x808080, up, p, 0, 0);
    const SDL_Color dark = gfx::mesh3d::shade(0x808080, down, p, 0, 0);
    EXPECT_GT(lit.r, dark.r);
    EXPECT_EQ(lit.a, 255);
    const SDL_Color hot = gfx::mesh3d::shade(0xFFF070, down, p, 1.0, 1.0);
    EXPECT_EQ(hot.r, 255);  // 1.15 x the colour, clamped
    const SDL_Color white = gfx::mesh3d::shade(0xFFFFFF, up, p, 1.0, 0);
    EXPECT_EQ(white.r, 255);
}

TEST(Mesh3D, NearPlaneDropsWingsWholeAndEllipsoidsCellByCell) {
    auto wingTris = [](double z) {
        std::vector<Tri> tris;
        gfx::mesh3d::wing(ctxFor(tris, movedBack(z)), kWingA, {0, 0, 0}, 56, 1, 0.3, 0.2);
        return static_cast<int>(tris.size());
    };
    auto eggTris = [](double z) {
        std::vector<Tri> tris;
        gfx::mesh3d::ellipsoid(ctxFor(tris, movedBack(z)), {0, 0, 0}, {10, 8, 12}, 0x8080FF, 0.5, 8, 12, 0);
        return static_cast<int>(tris.size());
    };
    ASSERT_EQ(wingTris(0), 24);
    ASSERT_EQ(eggTris(0), 2 * 8 * 12);

    // Just past the point where the first vertex crosses the near plane,
    // the wing is gone at once ...
    const double wingEdge = threshold(wingTris, 0, -200);
    EXPECT_EQ(wingTris(wingEdge - 1e-4), 0);
    // ... while the ellipsoid has lost only the cells around that vertex.
    const double eggEdge = threshold(eggTris, 0, -200);
    const int left = eggTris(eggEdge - 1e-4);
    EXPECT_GT(left, 2 * 8 * 12 - 12);
    EXPECT_LT(left, 2 * 8 * 12);
    std::vector<Tri> tris;
    gfx::mesh3d::ellipsoid(ctxFor(tris, movedBack(eggEdge - 20)), {0, 0, 0}, {10, 8, 12}, 0x8080FF, 0.5, 8, 12, 0);
    ASSERT_FALSE(tris.empty());
    for (const Tri& t : tris) EXPECT_GE(t.depth, 8);
}

TEST(Mesh3D, LimbNeedsBothEnds) {
    struct Case {
        V3 a, b;
        int expect;
        const char* note;
    };
    const Case cases[] = {
        {.a = {0, 0, 0}, .b = {0, -10, 5}, .expect = 2, .note = "both ends in front"},
        {.a = {0, 0, 0}, .b = {0, 62, -145}, .expect = 0, .note = "far end at the eye"},
        {.a = {0, 70, -160}, .b = {0, 0, 0}, .expect = 0, .note = "near end behind the eye"},
        {.a = {3, 4, 5}, .b = {3, 4, 5}, .expect = 2, .note = "zero length: a degenerate quad"},
    };
    for (const Case& c : cases) {
        std::vector<Tri> tris;
        gfx::mesh3d::limb(ctxFor(tris), c.a, c.b, 1.5, 0x15141C);
        ASSERT_EQ(static_cast<int>(tris.size()), c.expect) << c.note;
        for (const Tri& t : tris) {
            EXPECT_EQ(t.texture, nullptr);
            for (const SDL_Vertex& v : t.v) EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y)) << c.note;
        }
    }
}

TEST(Mesh3D, ModelWhollyBehindTheEyeAddsNothing) {
    EXPECT_TRUE(dragonfly(5, movedBack(-1000)).empty());
    EXPECT_TRUE(bug(4, movedBack(-1000)).empty());
    std::vector<Tri> none;
    EXPECT_EQ(gfx::mesh3d::flush(nullptr, none), 0);
}

TEST(Dragonfly3D, OnePoseGivesTheSameTrianglesTwice) {
    Dragonfly3D pose;
    pose.time = 1.37;
    pose.bank = 0.4;
    pose.pitch = -0.2;
    pose.spin = 0.1;
    pose.offset[1] = 12;
    EXPECT_EQ(firstDifference(dragonfly(4, pose), dragonfly(4, pose)), -1);
    for (int kind = 0; kind < 10; ++kind) EXPECT_EQ(firstDifference(bug(kind, pose), bug(kind, pose)), -1) << kind;
}

TEST(Dragonfly3D, LevelsOutsideTheRangeDrawAsItsEnds) {
    EXPECT_EQ(firstDifference(dragonfly(12), dragonfly(7)), -1);
    EXPECT_EQ(firstDifference(dragonfly(-4), dragonfly(0)), -1);
    EXPECT_NE(firstDifference(dragonfly(6), dragonfly(7)), -1);  // the body shifts toward violet
}

TEST(Dragonfly3D, BandsFromLevelOneAndThePlateFromLevelThree) {
    // Weapon bands on five even tail segments (6 x 12 cells each); the
    // dorsal plate is one ellipsoid of 6 x 10 cells.
    const std::size_t band = 5 * 2 * 6 * 12, plate = 2 * 6 * 10;
    EXPECT_EQ(dragonfly(1).size(), dragonfly(0).size() + band);
    EXPECT_EQ(dragonfly(2).size(), dragonfly(1).size());
    EXPECT_EQ(dragonfly(3).size(), dragonfly(2).size() + plate);
    EXPECT_EQ(dragonfly(7).size(), dragonfly(3).size());
    // Four wings of 24 triangles, six legs of two limbs.
    EXPECT_EQ(textured(dragonfly(3)), 4 * 24);
    EXPECT_EQ(flatIn(dragonfly(3), 0x15141C), 12 * 2);
}

TEST(Dragonfly3D, WingsBeatNineTimesASecond) {
    Dragonfly3D a, b, c;
    a.time = 0.02;
    b.time = 0.02 + 1.0 / 9;  // one beat later: the same picture
    c.time = 0.02 + 0.5 / 9;  // half a beat later: wings elsewhere
    EXPECT_LT(largestShift(dragonfly(2, a), dragonfly(2, b)), 1e-2);
    EXPECT_GT(largestShift(dragonfly(2, a), dragonfly(2, c)), 5);
}

TEST(Bug3D, BuildNumbersWrapIntoTen) {
    struct Case {
        int kind, build;
    };
    const Case cases[] = {{.kind = 10, .build = 0}, {.kind = 20, .build = 0}, {.kind = -10, .build = 0},
                          {.kind = -1, .build = 9}, {.kind = 13, .build = 3}};
    for (const Case& c : cases) EXPECT_EQ(firstDifference(bug(c.kind), bug(c.build)), -1) << c.kind;
}

TEST(Bug3D, WingPairsLegsAndAntennae) {
    struct Case {
        int build;
        int wings;         // wing sheets
        unsigned legs;     // leg colour
        int legFlat;       // flat triangles in the leg colour
        unsigned antenna = 0;  // antenna colour, 0: not checked apart
        int antennaFlat = 0;
    };
    // Six legs and two antennae of two limbs each, two triangles a limb;
    // where legs and antennae share a colour their triangles add up.
    const Case cases[] = {
        {.build = 0, .wings = 2, .legs = 0x1A1410, .legFlat = 24, .antenna = 0x2A2018, .antennaFlat = 8},
        {.build = 1, .wings = 4, .legs = 0x201810, .legFlat = 32},
        {.build = 2, .wings = 2, .legs = 0x101010, .legFlat = 34},  // and the shell's seam
        {.build = 3, .wings = 4, .legs = 0x5A3A20, .legFlat = 24, .antenna = 0x6A4A2A, .antennaFlat = 8},
        {.build = 4, .wings = 2, .legs = 0xD0A020, .legFlat = 24, .antenna = 0x181410, .antennaFlat = 8},
        {.build = 5, .wings = 2, .legs = 0x302010, .legFlat = 24},
        {.build = 6, .wings = 2, .legs = 0x184028, .legFlat = 32},
        {.build = 7, .wings = 2, .legs = 0x404040, .legFlat = 32},
        {.build = 8, .wings = 4, .legs = 0x302018, .legFlat = 32},
        {.build = 9, .wings = 2, .legs = 0x305020, .legFlat = 32},
    };
    for (const Case& c : cases) {
        const std::vector<Tri> tris = bug(c.build);
        EXPECT_EQ(textured(tris), c.wings * 24) << c.build;
        EXPECT_EQ(flatIn(tris, c.legs), c.legFlat) << c.build;
        if (c.antenna) {
            EXPECT_EQ(flatIn(tris, c.antenna), c.antennaFlat) << c.build;
        }
    }
    // Build 8's two pairs have outlines of their own, so two textures.
    int first = 0, second = 0;
    for (const Tri& t : bug(8)) {
        first += t.texture == kWingA;
        second += t.texture == kWingB;
    }
    EXPECT_EQ(first, 48);
    EXPECT_EQ(second, 48);
    EXPECT_NE(gfx::mesh3d::bugWingKind(8, 0), gfx::mesh3d::bugWingKind(8, 1));
}

TEST(Bug3D, PoseLevelAndWeaponDoNotChangeAnInsect) {
    Dragonfly3D plain, armed;
    armed.level = 7;
    armed.weapon = 5;
    for (int kind = 0; kind < 10; ++kind) EXPECT_EQ(firstDifference(bug(kind, plain), bug(kind, armed)), -1) << kind;
}
