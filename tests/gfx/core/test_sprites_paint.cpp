// The sprite painters on cairo image surfaces: same pixels twice, empty
// where nothing is to be drawn, otherwise visible and inside the painted
// extent, balanced cairo state, plausible colours; and a contact sheet of all
// of them for a person to look at.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "game/enemies.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"
#include "gfx/play/dragonfly.h"
#include "gfx/play/render.h"
#include "test_draw_canvas.h"

namespace {

using testcanvas::Canvas;
using testcanvas::colourOf;

constexpr int kPx = 128;  // the painted extent spans this many pixels

// The life badge carries the play layer's dragonfly, as in the game.
[[maybe_unused]] const bool kDragonfly = (gfx::setDragonflyPainter(gfx::paintDragonflyStill), true);

struct Args {
    int a, b;
};

// The extent is the width of the painter's own square, in its units and centred on the origin.
// Pairs in args must leave visible ink, pairs in empty must leave every pixel transparent.
struct Family {
    const char* name;
    gfx::SpritePainter paint;
    double extent;
    std::vector<Args> args;
    std::vector<Args> empty;  // arguments that must draw nothing
};

// Takes the box from the game's own table, so the tests follow a change of size there. The cast
// lets a plain int from the case lists through.
double enemyBox(int type) { return gfx::boxFor(static_cast<game::EnemyType>(type)); }

// Every painter with the arguments its callers use, a few out of range.
const std::vector<Family>& families() {
    // Built on the first call and kept for the rest of the run, so the reference handed out stays
    // valid for the tests that loop over it.
    static const std::vector<Family> k = [] {
        std::vector<Family> f = {
            {.name = "glow", .paint = gfx::paintGlow, .extent = 64, .args = {{0, 0}}, .empty = {}},
            {.name = "light", .paint = gfx::paintLight, .extent = 64, .args = {{0, 0}}, .empty = {}},
            {.name = "spark", .paint = gfx::paintSpark, .extent = 64, .args = {{0, 0}}, .empty = {}},
            {.name = "ring", .paint = gfx::paintRing, .extent = 128, .args = {{0, 0}}, .empty = {}},
            {.name = "smoke", .paint = gfx::paintSmoke, .extent = 64,
             .args = {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, .empty = {}},
            {.name = "dust", .paint = gfx::paintDust, .extent = 64,
             .args = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {-4, 0}}, .empty = {}},
            {.name = "swirl", .paint = gfx::paintSwirl, .extent = 64,
             .args = {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, .empty = {}},
            {.name = "debris", .paint = gfx::paintDebris, .extent = 24,
             .args = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, .empty = {}},
            {.name = "beam", .paint = gfx::paintBeam, .extent = 64, .args = {{0, 0}}, .empty = {}},
            {.name = "wave", .paint = gfx::paintWaveArc, .extent = 128, .args = {{0, 0}},
             .empty = {}},
            {.name = "item", .paint = gfx::paintItem, .extent = 40, .args = {},
             .empty = {{11, 0}, {12, 3}, {255, 0}, {-1, 0}}},
            {.name = "shot", .paint = gfx::paintShot, .extent = 64, .args = {}, .empty = {}},
            {.name = "opt", .paint = gfx::paintOption, .extent = 30, .args = {}, .empty = {}},
            {.name = "pup", .paint = gfx::paintArmadilloPup, .extent = 48, .args = {{0, 0}},
             .empty = {}},
            {.name = "googly", .paint = gfx::paintGoogly, .extent = 24, .args = {{0, 0}, {1, 0}},
             .empty = {}},
            {.name = "starfish", .paint = gfx::paintSpinStar, .extent = 120,
             .args = {{0, 0xE0604A}, {0, 0x5A9AE0}, {1, 0}, {2, 0}, {3, 0}}, .empty = {}},
            {.name = "bul", .paint = gfx::paintBulletCore, .extent = 32, .args = {},
             .empty = {{5, 0}, {5, 3}, {24, 0}, {99, 2}, {-1, 0}}},
        };
        // Four families start with empty args and are filled in here by name. If one is renamed in
        // the table but not here, its list stays empty and the loops over it check nothing.
        for (Family& fam : f) {
            const std::string n = fam.name;
            if (n == "item") {
                for (int b = 0; b < 8; ++b) fam.args.push_back({0, b});
                for (int k = 1; k <= 10; ++k) fam.args.push_back({k, 0});
                // Starts at 1 because the loop above has already added {3, 0}.
                for (int b = 1; b < 4; ++b) fam.args.push_back({3, b});
            } else if (n == "shot") {
                for (int a = 0; a <= 13; ++a) fam.args.push_back({a, 0});
                // A nonzero b for shot 2, whose plain glow it widens; the loop above covers b = 0
                // alone.
                fam.args.push_back({2, 8});
            } else if (n == "opt") {
                for (int a = 0; a < 8; ++a) fam.args.push_back({a, 0});
            } else if (n == "bul") {
                for (int s = 0; s < 24; ++s) {
                    // Shape 5 draws nothing in any colour and is listed under empty instead. The
                    // other 23 shapes in 5 colours give 115 pairs.
                    if (s == 5) continue;
                    for (int c = 0; c < 5; ++c) fam.args.push_back({s, c});
                }
            }
        }
        return f;
    }();
    return k;
}

// Enemies have one extent per type, so they are listed per type.
struct EnemyCase {
    int type;
    std::vector<int> worlds;
};
// Worlds 12 and -3 lie outside the 0 to 9 that type 2 runs through, so out-of-range worlds get
// painted as well.
const EnemyCase kEnemies[] = {
    {.type = 1, .worlds = {0, 2, 5, 9}},
    {.type = 2, .worlds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {.type = 3, .worlds = {0, 4, 12}},
    {.type = 4, .worlds = {0, 4, -3}}};

// The painter called directly (as a beast painter may), with the extent
// spanning the middle kPx pixels of a canvas `margin` times as wide.
struct Painted {
    // The canvas is square: w pixels a side, stored row by row, so pixel (x, y) is at y * w + x.
    std::vector<std::uint32_t> px;
    int w;
};

// Puts the origin at the canvas centre and scales so that the extent covers kPx pixels. With
// extent 64 and margin 2 the canvas is 256 wide, one unit is 2 pixels, and the texture area runs
// from pixel 64 to 191. What a painter draws outside its extent then stays visible instead of
// being clipped.
Painted paintDirect(gfx::SpritePainter p, int a, int b, double extent, int margin) {
    const int w = kPx * margin;
    Canvas cv(w, w);
    cairo_translate(cv.cr, w / 2.0, w / 2.0);
    cairo_scale(cv.cr, kPx / extent, kPx / extent);
    // Taken after the translate and scale, as the state the painter must hand back; expectBalanced
    // gets it for comparison.
    cairo_matrix_t set;
    cairo_get_matrix(cv.cr, &set);
    p(cv.cr, a, b);
    Painted out{cv.pixels(), w};
    testcanvas::expectBalanced(cv.cr, w, w, &set);
    return out;
}

// Used in failure traces and as the captions of the contact sheet. Text longer than 63 characters
// is cut off, not overrun.
std::string label(const char* name, int a, int b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s(%d, %d)", name, a, b);
    return buf;
}

// Ink is what a player can see: faint glow rims that the texture edge cuts
// are allowed to run on.
constexpr int kInkAlpha = 16;

// Smallest box around the pixels of at least kInkAlpha, with both ends inclusive. It starts inside
// out, from p.w down to -1, so an image without such a pixel comes back with x0 greater than x1,
// which checkOne tests for.
testcanvas::Box visibleBox(const Painted& p) {
    testcanvas::Box box{p.w, p.w, -1, -1};
    for (int y = 0; y < p.w; ++y)
        for (int x = 0; x < p.w; ++x)
            if (testcanvas::alphaOf(p.px[static_cast<size_t>(y) * p.w + x]) >= kInkAlpha) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x);
                box.y1 = std::max(box.y1, y);
            }
    return box;
}

// Powers of two, so that several edges fit in one int: kLeft | kRight is 5.
enum Edge { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

// Looks whose soft glow runs past their texture, which cuts it: the
// carrier's capsule glow (2 units below its box), the halo's round caps of
// the wave arc (3 units each side) and the rocket bullet's exhaust glow
// (2 units below).
int cutEdges(gfx::SpritePainter p, int a) {
    // A returned edge is excused altogether, however far the ink runs over it; the remaining edges
    // are still checked.
    if (p == gfx::paintEnemy && a == 1) return kBottom;
    if (p == gfx::paintWaveArc) return kLeft | kRight;
    if (p == gfx::paintBulletCore && a == 15) return kBottom;
    return 0;
}

// Paints the same arguments twice on fresh canvases and compares them, then either demands full
// transparency or measures the visible ink against the texture's square. The balance check runs
// inside paintDirect, for both paintings.
void checkOne(const char* name, gfx::SpritePainter p, int a, int b, double extent, bool empty) {
    SCOPED_TRACE(label(name, a, b));
    // Twice as wide as the texture, so that ink beyond the extent shows.
    const Painted first = paintDirect(p, a, b, extent, 2);
    const Painted again = paintDirect(p, a, b, extent, 2);
    EXPECT_EQ(first.px, again.px) << "not deterministic";
    if (empty) {
        // Alpha must be exactly 0 here. The kInkAlpha threshold does not apply, so even a faint
        // trace counts as drawing.
        for (std::uint32_t v : first.px) ASSERT_EQ(testcanvas::alphaOf(v), 0) << "should draw nothing";
        return;
    }
    ASSERT_FALSE(testcanvas::blank(first.px));
    const testcanvas::Box box = visibleBox(first);
    // Must stop here when nothing is visible: the inside-out box, with x0 = 256 and x1 = -1, would
    // pass all four edge checks below.
    ASSERT_LE(box.x0, box.x1) << "nothing visible";
    // The texture is the middle kPx square; one pixel of antialiasing.
    const int lo = kPx / 2 - 1;
    // With kPx at 128 the square covers pixels 64 to 191, so ink may reach from 63 to 192.
    const int hi = kPx / 2 + kPx;
    const int cut = cutEdges(p, a);
    // An excused edge makes the condition true before the box is looked at.
    EXPECT_TRUE((cut & kLeft) || box.x0 >= lo) << "left " << box.x0;
    EXPECT_TRUE((cut & kTop) || box.y0 >= lo) << "top " << box.y0;
    EXPECT_TRUE((cut & kRight) || box.x1 <= hi) << "right " << box.x1;
    EXPECT_TRUE((cut & kBottom) || box.y1 <= hi) << "bottom " << box.y1;
}

TEST(SpritePainters, DeterministicVisibleInsideTheirCanvasAndBalanced) {
    for (const Family& f : families()) {
        for (const Args& g : f.args) checkOne(f.name, f.paint, g.a, g.b, f.extent, false);
        for (const Args& g : f.empty) checkOne(f.name, f.paint, g.a, g.b, f.extent, true);
    }
    for (const EnemyCase& e : kEnemies)
        for (int w : e.worlds) checkOne("enemy", gfx::paintEnemy, e.type, w, enemyBox(e.type), false);
    // Any other type is the spore, in the spore's box.
    for (int t : {0, 5, 9}) checkOne("enemy", gfx::paintEnemy, t, 3, enemyBox(2), false);
}

// Margin 1 makes the canvas the size of the texture, so ink past the extent is clipped and plays
// no part in the comparisons.
std::vector<std::uint32_t> pixelsOf(gfx::SpritePainter p, int a, int b, double extent) {
    return paintDirect(p, a, b, extent, 1).px;
}

// Pairs of arguments that select the same picture, or different ones.
TEST(SpritePainters, ArgumentsThatShareOrSplitAPicture) {
    struct Case {
        const char* note;
        gfx::SpritePainter p;
        double extent;
        Args x, y;
        bool same;
    };
    // Const with a constant value, which lets it stand in a braced Args although b is an int: the
    // compiler can see that 0xE0604A fits. A variable set at run time would be a narrowing error
    // there.
    const unsigned starCol = 0xE0604A;
    // Rows marked same pin down clamping and ignored arguments; the others make sure that an
    // argument still has an effect. World 12 shows both: a spore paints it as world 9, while a
    // rock uses the raw number as its seed and comes out different.
    const Case cases[] = {
        {.note = "needle is the vulcan streak", .p = gfx::paintShot, .extent = 64, .x = {5, 0},
         .y = {0, 0}, .same = true},
        {.note = "only the low byte of the shot look counts", .p = gfx::paintShot, .extent = 64,
         .x = {256, 0}, .y = {0, 0}, .same = true},
        {.note = "wave and spark are the plain glow", .p = gfx::paintShot, .extent = 64,
         .x = {2, 0}, .y = {6, 0}, .same = true},
        {.note = "b widens the plain glow", .p = gfx::paintShot, .extent = 64, .x = {2, 0},
         .y = {2, 6}, .same = false},
        {.note = "option colour clamps above", .p = gfx::paintOption, .extent = 30, .x = {9, 0},
         .y = {7, 0}, .same = true},
        {.note = "option colour clamps below", .p = gfx::paintOption, .extent = 30, .x = {-1, 0},
         .y = {0, 0}, .same = true},
        {.note = "options differ by weapon", .p = gfx::paintOption, .extent = 30, .x = {1, 0},
         .y = {2, 0}, .same = false},
        {.note = "type 0 is the spore", .p = gfx::paintEnemy, .extent = 42, .x = {0, 4},
         .y = {2, 4}, .same = true},
        {.note = "type 5 is the spore", .p = gfx::paintEnemy, .extent = 42, .x = {5, 4},
         .y = {2, 4}, .same = true},
        {.note = "spores take the world's palette", .p = gfx::paintEnemy, .extent = 42, .x = {2, 0},
         .y = {2, 2}, .same = false},
        {.note = "the palette clamps the world", .p = gfx::paintEnemy, .extent = 42, .x = {2, 12},
         .y = {2, 9}, .same = true},
        {.note = "the rock seed takes the world unclamped", .p = gfx::paintEnemy, .extent = 86,
         .x = {3, 12}, .y = {3, 9}, .same = false},
        {.note = "rocks of other worlds differ", .p = gfx::paintEnemy, .extent = 86, .x = {3, 0},
         .y = {3, 1}, .same = false},
        {.note = "any googly but 0 is the pupil", .p = gfx::paintGoogly, .extent = 24, .x = {-1, 0},
         .y = {1, 0}, .same = true},
        {.note = "spiral eye for -1", .p = gfx::paintSpinStar, .extent = 120, .x = {-1, 0},
         .y = {3, 0}, .same = true},
        {.note = "spiral is not the pupil", .p = gfx::paintSpinStar, .extent = 120, .x = {-1, 0},
         .y = {2, 0}, .same = false},
        {.note = "the body takes its colour from b", .p = gfx::paintSpinStar, .extent = 120,
         .x = {0, starCol}, .y = {0, 0x40A040}, .same = false},
        {.note = "only the low byte of the item kind counts", .p = gfx::paintItem, .extent = 40,
         .x = {256, 3}, .y = {0, 3}, .same = true},
        {.note = "capsule glyph beyond 7 is homing, colour clamps", .p = gfx::paintItem,
         .extent = 40, .x = {0, 9}, .y = {0, 100}, .same = true},
        {.note = "capsule 9 is not the prism capsule", .p = gfx::paintItem, .extent = 40,
         .x = {0, 9}, .y = {0, 7}, .same = false},
        {.note = "sub-weapon kind clamps", .p = gfx::paintItem, .extent = 40, .x = {3, 7},
         .y = {3, 3}, .same = true},
        {.note = "sub-weapon kind clamps below", .p = gfx::paintItem, .extent = 40, .x = {3, -2},
         .y = {3, 0}, .same = true},
        {.note = "badges ignore b", .p = gfx::paintItem, .extent = 40, .x = {6, 5}, .y = {6, 0},
         .same = true},
        {.note = "crystal and big crystal", .p = gfx::paintItem, .extent = 40, .x = {9, 0},
         .y = {10, 0}, .same = false},
        {.note = "swirls of odd and even variants", .p = gfx::paintSwirl, .extent = 64, .x = {1, 0},
         .y = {2, 0}, .same = false},
        {.note = "smoke variants", .p = gfx::paintSmoke, .extent = 64, .x = {0, 0}, .y = {1, 0},
         .same = false},
        {.note = "dust variants", .p = gfx::paintDust, .extent = 64, .x = {2, 0}, .y = {3, 0},
         .same = false},
        {.note = "debris variants", .p = gfx::paintDebris, .extent = 24, .x = {4, 0}, .y = {5, 0},
         .same = false},
        {.note = "effects ignore b", .p = gfx::paintDust, .extent = 64, .x = {1, 0}, .y = {1, 77},
         .same = true},
    };
    for (const Case& c : cases) {
        // Both pictures are compared pixel for pixel, alpha included, so a difference of a single
        // step in one channel already makes them different.
        const bool same = pixelsOf(c.p, c.x.a, c.x.b, c.extent) == pixelsOf(c.p, c.y.a, c.y.b, c.extent);
        EXPECT_EQ(same, c.same) << c.note;
    }
}

// Colour indices -3 and 9 must match 0 and 4, the ends of the range. Then colours 1 to 4 are held
// against colour 0: looks in the fixed list must not change at all, and the others must change
// with each of them, apart from shape 17.
TEST(BulletLooks, ColourIndexClampsAndFixedLooksIgnoreIt) {
    const int fixed[] = {9, 11, 14, 16, 18, 21};  // slime, water, flame, ice, frost, fire
    for (int s = 0; s < 24; ++s) {
        // Shape 5 draws nothing, so its colours could not be told apart and the check below would
        // fail for it.
        if (s == 5) continue;
        SCOPED_TRACE("shape " + std::to_string(s));
        const auto c0 = pixelsOf(gfx::paintBulletCore, s, 0, 32);
        const auto c4 = pixelsOf(gfx::paintBulletCore, s, 4, 32);
        EXPECT_EQ(pixelsOf(gfx::paintBulletCore, s, -3, 32), c0);
        EXPECT_EQ(pixelsOf(gfx::paintBulletCore, s, 9, 32), c4);
        const bool isFixed = std::find(std::begin(fixed), std::end(fixed), s) != std::end(fixed);
        for (int c = 1; c < 5; ++c) {
            const bool same = pixelsOf(gfx::paintBulletCore, s, c, 32) == c0;
            // This look has two pictures, so it fits neither group: 1, 2 and 4 must equal colour
            // 0, and 3 must not.
            if (s == 17) {
                EXPECT_EQ(same, c != 3) << "seeds: green for 3, violet for the rest";
            } else {
                EXPECT_EQ(same, isFixed) << "colour " << c;
            }
        }
    }
}

// Straight colour at painter point (x, y) of a kPx rendering.
testcanvas::Colour colourAt(gfx::SpritePainter p, int a, int b, double extent, double x, double y) {
    // Renders the whole sprite and picks one pixel. For x = 4.4 in an extent of 32 that is 64 +
    // 4.4 x 128 / 32 = 81.6, cut to column 81. The index is not checked, so a point has to lie
    // inside the extent; the right and lower borders themselves are already one pixel too far.
    const auto px = pixelsOf(p, a, b, extent);
    const int cx = static_cast<int>(kPx / 2.0 + x * kPx / extent);
    const int cy = static_cast<int>(kPx / 2.0 + y * kPx / extent);
    return colourOf(px[static_cast<size_t>(cy) * kPx + cx]);
}

// True when each channel is within tol of the 0xRRGGBB colour, tol itself included. The channels
// of want are cast to int before subtracting, so a darker result gives a negative difference for
// abs and not a huge unsigned one.
bool near(const testcanvas::Colour& got, unsigned want, int tol) {
    return std::abs(got.r - static_cast<int>(want >> 16 & 0xFF)) <= tol &&
           std::abs(got.g - static_cast<int>(want >> 8 & 0xFF)) <= tol &&
           std::abs(got.b - static_cast<int>(want & 0xFF)) <= tol;
}

// Flat, opaque features whose colour the looks name exactly.
TEST(SpritePainters, ColoursAtNamedFeatures) {
    struct Case {
        const char* note;
        gfx::SpritePainter p;
        int a, b;
        double extent, x, y;
        unsigned want;
    };
    // Points are in painter units from the centre, with y growing downwards. Moving or resizing a
    // feature in its painter can put a point on a neighbouring colour, and then the point needs
    // moving too.
    const Case cases[] = {
        // Orbs: the colour ring between the white core and the dark rim.
        {.note = "dot ring is the bullet colour", .p = gfx::paintBulletCore, .a = 0, .b = 1,
         .extent = 32, .x = 4.4, .y = 0, .want = 0x4FB4FF},
        {.note = "big orb ring", .p = gfx::paintBulletCore, .a = 3, .b = 2, .extent = 32, .x = 8.2,
         .y = 0, .want = 0xFFA53C},
        {.note = "orb core is white", .p = gfx::paintBulletCore, .a = 1, .b = 0, .extent = 32,
         .x = 0, .y = 0.5, .want = 0xFFFFFF},
        {.note = "snowflake centre takes the colour", .p = gfx::paintBulletCore, .a = 13, .b = 3,
         .extent = 32, .x = 0.5, .y = 0.5, .want = 0x6CFF6A},
        {.note = "mine core is the light colour", .p = gfx::paintBulletCore, .a = 20, .b = 0,
         .extent = 32, .x = 0.5, .y = 0.5, .want = gfx::pk::light(0xFF4F9A, 0.3)},
        {.note = "rocket nose cone", .p = gfx::paintBulletCore, .a = 15, .b = 4, .extent = 32,
         .x = 0.2, .y = -9, .want = 0xC77DFF},
        {.note = "glow centre is white", .p = gfx::paintGlow, .a = 0, .b = 0, .extent = 64,
         .x = 0.3, .y = 0.3, .want = 0xFFFFFF},
        {.note = "medal star is cream", .p = gfx::paintItem, .a = 8, .b = 0, .extent = 40, .x = 0.3,
         .y = -5, .want = 0xFFF8D8},
        {.note = "googly pupil is dark", .p = gfx::paintGoogly, .a = 1, .b = 0, .extent = 24,
         .x = 1.5, .y = 1.5, .want = 0x08040C},
        {.note = "googly iris", .p = gfx::paintGoogly, .a = 1, .b = 0, .extent = 24, .x = 4.4,
         .y = 0, .want = 0x30B8E8},
        {.note = "starfish eye white", .p = gfx::paintSpinStar, .a = 1, .b = 0, .extent = 120,
         .x = 8, .y = -5, .want = 0xFFFFFF},
        {.note = "pup nose", .p = gfx::paintArmadilloPup, .a = 0, .b = 0, .extent = 48, .x = 19.5,
         .y = 0, .want = 0x5A2A20},
        {.note = "carrier capsule, first wedge over the dark disc", .p = gfx::paintEnemy, .a = 1,
         .b = 0, .extent = 64, .x = 5, .y = 21, .want = gfx::pk::mix(0x101820, 0xFF5A3C, 0.95)},
    };
    for (const Case& c : cases) {
        const testcanvas::Colour got = colourAt(c.p, c.a, c.b, c.extent, c.x, c.y);
        // Checked along with the colour because cairo stores channels multiplied by alpha: the
        // thinner the pixel, the more rounding error the straight colour carries, and a tolerance
        // of 6 would mean little.
        EXPECT_GE(got.a, 240) << c.note;
        EXPECT_TRUE(near(got, c.want, 6)) << c.note << ": got " << got.r << "," << got.g << "," << got.b;
    }
}

// The strongest channel of a pixel, 0 red, 1 green, 2 blue.
int strongest(int r, int g, int b) { return r >= g && r >= b ? 0 : (g >= b ? 1 : 2); }
// Splits 0xRRGGBB and asks the overload above. On a tie the earlier channel wins, so white gives
// 0; 0x40D0FF gives 2.
int strongest(unsigned c) { return strongest(c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF); }

// Shaded bodies keep the hue of their colour: lightening and darkening
// never reorder the channels.
TEST(SpritePainters, ShadedBodiesKeepTheirHue) {
    struct Case {
        const char* note;
        gfx::SpritePainter p;
        int a, b;
        double extent, x, y;
        // A full colour, of which the comparison uses the strongest channel alone.
        unsigned hue;
    };
    std::vector<Case> cases;
    // The hue comes from the shared weapon table, so a capsule must agree with weaponColor for the
    // same index. Its point (7, 7) in an extent of 40 is pixel 86 both ways.
    for (int w = 0; w < 8; ++w) cases.push_back({"capsule", gfx::paintItem, 0, w, 40, 7, 7, gfx::weaponColor(w)});
    // Strongest channels in order: red, red, blue, green. The first two badges are therefore not
    // told apart by this test.
    const unsigned subCol[] = {0xFF4040, 0xFFA030, 0x40C0FF, 0x80E040};
    for (int s = 0; s < 4; ++s) cases.push_back({"sub badge", gfx::paintItem, 3, s, 40, -8, -6, subCol[s]});
    cases.push_back({"power badge", gfx::paintItem, 1, 0, 40, -8, -6, 0xFFA020});
    cases.push_back({"option badge", gfx::paintItem, 2, 0, 40, -8, -6, 0x40D0FF});
    cases.push_back({"speed badge", gfx::paintItem, 4, 0, 40, -8, -6, 0x40FF90});
    cases.push_back({"bomb badge", gfx::paintItem, 5, 0, 40, -8, -6, 0xC040FF});
    cases.push_back({"shield badge", gfx::paintItem, 6, 0, 40, 9, -1, 0x3A8AFF});
    cases.push_back({"life badge", gfx::paintItem, 7, 0, 40, -7, 8, 0xFF3A6A});
    cases.push_back({"medal", gfx::paintItem, 8, 0, 40, 6, 6, 0xF0B020});
    cases.push_back({"crystal gem", gfx::paintItem, 9, 0, 40, 1, 3, 0x40F0FF});
    cases.push_back({"big crystal gem", gfx::paintItem, 10, 0, 40, 1, 4, 0xFF60D0});
    // Here b is the colour itself and not an index, so the same number serves as argument and as
    // expected hue.
    cases.push_back({"starfish body", gfx::paintSpinStar, 0, 0x40A040, 120, 11, 11, 0x40A040});
    cases.push_back({"starfish body", gfx::paintSpinStar, 0, 0xE0604A, 120, 11, 11, 0xE0604A});
    for (int c = 0; c < 5; ++c)
        cases.push_back({"leaf", gfx::paintBulletCore, 6, c, 32, 2.5, -6, gfx::bulletColor(c)});
    for (const Case& c : cases) {
        const testcanvas::Colour got = colourAt(c.p, c.a, c.b, c.extent, c.x, c.y);
        // Looser than the 240 asked of flat features: a shaded body needs to be solid enough for
        // its strongest channel to be clear, not for an exact match.
        EXPECT_GE(got.a, 200) << c.note << " " << c.b;
        EXPECT_EQ(strongest(got.r, got.g, got.b), strongest(c.hue))
            << c.note << " " << c.b << ": got " << got.r << "," << got.g << "," << got.b;
    }
}

// Effect sprites are white or grey, so that tinted blits give them colour.
TEST(SpritePainters, EffectSpritesAreNeutral) {
    struct Case {
        const char* name;
        gfx::SpritePainter p;
        double extent;
    };
    const Case cases[] = {
        {.name = "glow", .p = gfx::paintGlow, .extent = 64},
        {.name = "light", .p = gfx::paintLight, .extent = 64},
                          {.name = "spark", .p = gfx::paintSpark, .extent = 64},
        {.name = "ring", .p = gfx::paintRing, .extent = 128},
                          {.name = "beam", .p = gfx::paintBeam, .extent = 64},
        {.name = "smoke", .p = gfx::paintSmoke, .extent = 64},
                          {.name = "fireball", .p = gfx::paintFireball, .extent = 64},
    };
    for (const Case& c : cases) {
        // These are premultiplied pixels. Alpha scales the three channels alike, so grey stays
        // grey and the test needs no conversion back; transparent pixels pass as 0, 0, 0.
        for (std::uint32_t v : pixelsOf(c.p, 2, 0, c.extent)) {
            const unsigned r = v >> 16 & 0xFF, g = v >> 8 & 0xFF, b = v & 0xFF;
            ASSERT_TRUE(r == g && g == b) << c.name << " has colour " << std::hex << v;
        }
    }
}

// The extent changes the scale set on the context, here 128 / 24 against 128 / 512. Equal pixels
// show that the painter goes by the size of the surface and ignores that scale.
TEST(Fireball, FillsItsTextureWhateverTheExtent) {
    for (int a = 0; a < 6; ++a) {
        SCOPED_TRACE("variant " + std::to_string(a));
        const auto small = pixelsOf(gfx::paintFireball, a, 0, 24);
        const auto large = pixelsOf(gfx::paintFireball, a, 0, 512);
        EXPECT_EQ(small, large) << "the extent must not matter";
        EXPECT_EQ(small, pixelsOf(gfx::paintFireball, a, 0, 64));
        // Centre: well inside the mask; corners: outside the ball.
        EXPECT_GE(testcanvas::alphaOf(small[(kPx / 2) * kPx + kPx / 2]), 140);
        // First and last pixel of the buffer, which are the upper left and lower right corners.
        EXPECT_EQ(testcanvas::alphaOf(small[0]), 0);
        EXPECT_EQ(testcanvas::alphaOf(small.back()), 0);
        // Each variant is compared with the one before it, so 0 has no partner and is left out.
        if (a > 0) {
            EXPECT_NE(small, pixelsOf(gfx::paintFireball, a - 1, 0, 64));
        }
    }
}

// An A8 surface has one byte of alpha per pixel and no colour. The painter must leave it at the
// zeros it was created with and must not put the context in an error state.
TEST(Fireball, LeavesOtherSurfacesAlone) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 16, 16);
    cairo_t* cr = cairo_create(s);
    gfx::paintFireball(cr, 0, 0);
    // Cairo asks for a flush before the pixel memory is read directly; without it pending drawing
    // might not show up in the bytes.
    cairo_surface_flush(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    bool clean = true;
    // Goes by stride and not by width, because cairo may pad its rows; the padding bytes are
    // included and have to be zero too.
    for (int i = 0; i < 16 * stride; ++i) clean = clean && d[i] == 0;
    EXPECT_TRUE(clean);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

// ---- paintSprite: the transform and the failure checks ----

void quadrant(cairo_t* cr, int, int) {
    cairo_rectangle(cr, -50, -50, 50, 50);  // the top-left quarter of a 100-unit extent
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_fill(cr);
}
// The scale makes the open save matter: what is drawn next would come out at twice the size if the
// painter's state were carried on.
void leavesSave(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_scale(cr, 2, 2);
}
// Undoes a save that the painter did not make, which would take away state belonging to its
// caller.
void extraRestore(cairo_t* cr, int, int) { cairo_restore(cr); }
void badArgument(cairo_t* cr, int, int) { const double dash = -1;  // negative dashes put cairo in an error state
    cairo_set_dash(cr, &dash, 1, 0); }
// Turns the context between its own save and restore, then draws. Its quarter is upright only if
// the restore took the rotation back.
void balancedDetour(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_rotate(cr, 1);
    cairo_restore(cr);
    quadrant(cr, 0, 0);
}

// The box is given in logical units and the ink is measured in pixels. At scale 2 the 128 pixel
// canvas is 64 units wide, the quarter covers units 0 to 32, and that is again pixels 0 to 63, as
// at scale 1.
TEST(PaintSprite, PlacesTheExtentOverTheBoxAtDeviceScale) {
    for (double scale : {1.0, 2.0}) {
        Canvas cv(kPx, kPx);
        cairo_surface_set_device_scale(cv.surface, scale, scale);
        const double logical = kPx / scale;
        EXPECT_EQ(gfx::paintSprite(cv.cr, quadrant, 0, 0, 100, logical, logical), CAIRO_STATUS_SUCCESS);
        const testcanvas::Box b = testcanvas::inkBox(cv.pixels(), kPx, kPx);
        EXPECT_EQ(b.x0, 0);
        EXPECT_EQ(b.y0, 0);
        EXPECT_EQ(b.x1, kPx / 2 - 1) << "scale " << scale;
        EXPECT_EQ(b.y1, kPx / 2 - 1);
        testcanvas::expectBalanced(cv.cr, static_cast<int>(logical), static_cast<int>(logical));
    }
}

// The status returned by paintSprite is what tells a caller that a picture is not to be used.
// Balanced saves inside a painter must not be reported, and a missing and a surplus restore give
// the same status.
TEST(PaintSprite, ReportsPaintersThatBreakTheContext) {
    struct Case {
        const char* note;
        gfx::SpritePainter p;
        cairo_status_t want;
    };
    const Case cases[] = {
        {.note = "fine", .p = quadrant, .want = CAIRO_STATUS_SUCCESS},
        {.note = "a save and restore of its own", .p = balancedDetour, .want = CAIRO_STATUS_SUCCESS},
        {.note = "a save left open", .p = leavesSave, .want = CAIRO_STATUS_INVALID_RESTORE},
        {.note = "one restore too many", .p = extraRestore, .want = CAIRO_STATUS_INVALID_RESTORE},
        {.note = "an invalid argument", .p = badArgument, .want = CAIRO_STATUS_INVALID_DASH},
    };
    for (const Case& c : cases) {
        // A new canvas for each row, since a cairo context stays in its error state once it has
        // entered it and would fail the rows that follow.
        Canvas cv(16, 16);
        EXPECT_EQ(gfx::paintSprite(cv.cr, c.p, 0, 0, 100, 16, 16), c.want) << c.note;
    }
}

// ---- contact sheet ----

// One PNG with every sprite of the families above on a dark field, each in
// a cell with its name and arguments, written to the build tree.
TEST(SpriteSheet, WritesEveryFamilyToOnePng) {
    // The drawing arguments of one sprite with its caption, so that families, enemies and
    // fireballs can go through one loop.
    struct Cell {
        std::string text;
        gfx::SpritePainter p;
        int a, b;
        double extent;
    };
    std::vector<Cell> cells;
    for (const Family& f : families())
        for (const Args& g : f.args) cells.push_back({label(f.name, g.a, g.b), f.paint, g.a, g.b, f.extent});
    for (const EnemyCase& e : kEnemies)
        for (int w : e.worlds)
            cells.push_back({label("enemy", e.type, w), gfx::paintEnemy, e.type, w, enemyBox(e.type)});
    // Added by hand because fireballs are not in families(): they fill the whole surface, so on
    // the double-width canvas of checkOne their ink would run past the extent.
    for (int a = 0; a < 6; ++a) cells.push_back({label("fireball", a, 0), gfx::paintFireball, a, 0, 64});

    // A cell is the 128 pixels of a sprite plus 2 on either side, with a strip of 14 below it for
    // the caption.
    constexpr int kCell = 132, kText = 14, kCols = 16;
    // Rounds up so that a last, partly filled row gets its space: 17 cells need 2 rows.
    const int rows = (static_cast<int>(cells.size()) + kCols - 1) / kCols;
    Canvas sheet(kCols * kCell, rows * (kCell + kText));
    cairo_set_source_rgb(sheet.cr, 0.07, 0.08, 0.12);
    cairo_paint(sheet.cr);
    cairo_select_font_face(sheet.cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(sheet.cr, 10);
    // Cells run left to right and then down: cell 17 is in column 1 of row 1, at x = 132 and y =
    // 146.
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        const double x = static_cast<double>(i % kCols) * kCell;
        const double y = static_cast<double>(i / kCols) * (kCell + kText);
        // Each sprite on its own surface: the fireball writes whole surfaces.
        Canvas one(kPx, kPx);
        // Goes through paintSprite, so a painter that leaves the context unbalanced or in error
        // fails the test here, with the caption as the message.
        ASSERT_EQ(gfx::paintSprite(one.cr, c.p, c.a, c.b, c.extent, kPx, kPx), CAIRO_STATUS_SUCCESS) << c.text;
        cairo_surface_flush(one.surface);
        cairo_set_source_rgb(sheet.cr, 0.12, 0.14, 0.2);
        cairo_rectangle(sheet.cr, x + 2, y + 2, kPx, kPx);
        cairo_fill(sheet.cr);
        // Same offset as the panel just filled, so the sprite covers it exactly and its
        // transparent parts show the panel colour.
        cairo_set_source_surface(sheet.cr, one.surface, x + 2, y + 2);
        cairo_paint(sheet.cr);
        cairo_set_source_rgb(sheet.cr, 0.75, 0.78, 0.85);
        // Text is placed by its baseline, which sits 4 pixels above the bottom of the strip to
        // leave room for descenders.
        cairo_move_to(sheet.cr, x + 3, y + kCell + kText - 4);
        cairo_show_text(sheet.cr, c.text.c_str());
    }
    const std::string path = std::string(TM_BINARY_DIR) + "/sprites_contact.png";
    // The picture is not compared with anything. Apart from a painter's error above, a failed
    // write is what can make this test fail.
    ASSERT_EQ(cairo_surface_write_to_png(sheet.surface, path.c_str()), CAIRO_STATUS_SUCCESS) << path;
    std::printf("[sprite] contact sheet: %s (%zu sprites)\n", path.c_str(), cells.size());
}

}  // namespace
