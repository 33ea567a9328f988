// Rez Ivada Ruzud's beasts and their insect-eater kit: the random stream,
// the path builders read back from cairo, the kit's widths, glows and the
// state it leaves, the hair fringes and fills, the selector, the pictures
// pinned with their reach, and contact sheets.
#include <gtest/gtest.h>

#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w9_kit.h"
#include "art/beasts/painter_bench.h"
#include "art/beasts/world_rows.h"
#include "game/bestiary.h"
#include "gfx/core/paintkit.h"

namespace {

namespace kit = gfx::eater;
using artbench::Picture;
using artbench::paintTen;

constexpr double kPi = 3.14159265358979323846;

// A context on a small surface, origin in the middle, for code that only
// builds paths or sets state.
class Scratch {
public:
    // Members are initialised in the order they are declared, so s_ must stay declared before cr_:
    // the context is created on the surface. The translation puts (0, 0) in the middle of the 64
    // by 64 pixels.
    Scratch() : s_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64)), cr_(cairo_create(s_)) {
        cairo_translate(cr_, 32, 32);
    }
    ~Scratch() {
        cairo_destroy(cr_);
        cairo_surface_destroy(s_);
    }
    // A copy would hold the same two handles, and both destructors would then release them.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    cairo_t* cr() const { return cr_; }

private:
    cairo_surface_t* s_;
    cairo_t* cr_;
};

// The end points of every element of a built path (move, line, curve),
// and the types of its elements.
struct Built {
    // A closing element has a type but no point, so ends can be shorter than types, and the same
    // index need not mean the same element in both.
    std::vector<int> types;
    std::vector<std::array<double, 2>> ends;
    std::vector<std::array<double, 6>> curves;  // c1, c2, end
};
Built built(const std::function<void(cairo_t*)>& build) {
    Scratch s;
    build(s.cr());
    Built b;
    cairo_path_t* p = cairo_copy_path(s.cr());
    // An element's length counts its header and its points: 2 for a move or a line, 4 for a curve,
    // 1 for a close. Stepping by it lands on the next header, and the last entry of an element is
    // its end point.
    for (int i = 0; i < p->num_data; i += p->data[i].header.length) {
        const cairo_path_data_t* d = &p->data[i];
        b.types.push_back(d->header.type);
        if (d->header.length > 1) {
            const cairo_path_data_t& e = d[d->header.length - 1];
            b.ends.push_back({e.point.x, e.point.y});
        }
        if (d->header.type == CAIRO_PATH_CURVE_TO)
            b.curves.push_back({d[1].point.x, d[1].point.y, d[2].point.x, d[2].point.y, d[3].point.x, d[3].point.y});
    }
    // The copied path belongs to the caller and has to be released here. By now its coordinates
    // have been copied into the vectors, so the result does not depend on it.
    cairo_path_destroy(p);
    return b;
}

// Cairo keeps path points in 24.8 fixed point.
constexpr double kFixed = 1.0 / 256;

bool passesThrough(const Built& b, double x, double y) {
    // Looks only at the points where elements end, not at places along a curve, and allows one
    // fixed-point step, 1/256, on each axis.
    for (const auto& e : b.ends)
        if (std::abs(e[0] - x) <= kFixed && std::abs(e[1] - y) <= kFixed) return true;
    return false;
}

// ---- the random stream ----------------------------------------------------------------

TEST(HiveRng, StepsBeforeItDrawsAndTakesElevenForZero) {
    kit::Rng one(1);
    // 1 stepped by (13, 17, 5): 0x42021, all within the low 24 bits.
    EXPECT_EQ(one.unit(), 0x42021 / 16777215.0);
    // The state after the step is the number that was scaled: 0x42021 is 270369, and divided by
    // 16777215, the largest 24-bit value, it gives about 0.0161.
    EXPECT_EQ(one.x, 0x42021u);
    kit::Rng zero(0), eleven(11);
    // A shift-and-xor generator started at 0 would stay at 0 for good, so zero has to be replaced
    // by another seed. Five equal draws in a row show that the streams run on together, not just
    // that they start alike.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(zero.unit(), eleven.unit()) << i;
    artbench::DrawCount draws;
    kit::Rng r(5);
    r.in(2, 3);
    r.unit();
    EXPECT_EQ(draws(), 2);
}

// ---- paths -------------------------------------------------------------------------------

TEST(HiveKitPaths, BuiltPathsReadBack) {
    // Cairo reports a fresh move after each close, back to the start of the closed outline, which
    // is why the closed cases end in Z and then M.
    constexpr int M = CAIRO_PATH_MOVE_TO, C = CAIRO_PATH_CURVE_TO, Z = CAIRO_PATH_CLOSE_PATH;
    const kit::Points square = {0, 0, 10, 0, 10, 10, 0, 10};
    struct Case {
        const char* what;
        std::function<void(cairo_t*)> build;
        std::vector<int> types;
        std::vector<std::array<double, 2>> through;
    };
    // Open paths have one curve fewer than points, closed ones as many. The mirrored path reflects
    // only (8, 0), since its two ends lie on the axis, and so has four curves. The tube takes x, y
    // and radius: its caps reach 0.7 of the radius past the ends, to -2.8 and 10 + 1.4 = 11.4,
    // which makes six points and six curves.
    const Case cases[] = {
        {.what = "open through three",
         .build = [](cairo_t* cr) { kit::smoothPath(cr, {0, 0, 10, 0, 20, 0}, false); },
         .types = {M, C, C},
         .through = {{0, 0}, {10, 0}, {20, 0}}},
        {.what = "closed over four",
         .build = [&](cairo_t* cr) { kit::smoothPath(cr, square, true); },
         .types = {M, C, C, C, C, Z, M},
         .through = {{10, 0}, {10, 10}, {0, 10}, {0, 0}}},
        {.what = "open over four",
         .build = [&](cairo_t* cr) { kit::smoothPath(cr, square, false); },
         .types = {M, C, C, C},
         .through = {{10, 10}, {0, 10}}},
        {.what = "one point adds nothing",
         .build = [](cairo_t* cr) { kit::smoothPath(cr, {3, 4}, true); },
         .types = {},
         .through = {}},
        {.what = "a partial pair is ignored",
         .build = [](cairo_t* cr) { kit::smoothPath(cr, {3, 4, 5}, false); },
         .types = {},
         .through = {}},
        {.what = "mirrored",
         .build = [](cairo_t* cr) { kit::mirrorPath(cr, {0, -10, 8, 0, 0, 10}); },
         .types = {M, C, C, C, C, Z, M},
         .through = {{0, -10}, {8, 0}, {0, 10}, {-8, 0}}},
        {.what = "tube",
         .build = [](cairo_t* cr) { kit::tube(cr, {0, 0, 4, 10, 0, 2}); },
         .types = {M, C, C, C, C, C, C, Z, M},
         .through = {{-2.8, 0}, {0, 4}, {10, 2}, {11.4, 0}, {10, -2}, {0, -4}}},
    };
    for (const Case& c : cases) {
        const Built b = built(c.build);
        EXPECT_EQ(b.types, c.types) << c.what;
        for (const auto& p : c.through) EXPECT_TRUE(passesThrough(b, p[0], p[1])) << c.what << ": " << p[0] << ", " << p[1];
    }
}

TEST(HiveKitPaths, OpenSplineRepeatsItsEnds) {
    const Built b = built([](cairo_t* cr) { kit::smoothPath(cr, {0, 0, 10, 0, 20, 0}, false); });
    ASSERT_EQ(b.curves.size(), 2u);
    // Control points lie a sixth of the distance between a point's neighbours away from it. With
    // the first point repeated, the first curve leaves at 0 + (10 - 0) / 6 = 5/3 and arrives from
    // 10 - (20 - 0) / 6 = 20/3. The last point is repeated likewise, giving 20 - (20 - 10) / 6 =
    // 55/3.
    const std::array<double, 6> want[] = {{5.0 / 3, 0, 20.0 / 3, 0, 10, 0}, {40.0 / 3, 0, 55.0 / 3, 0, 20, 0}};
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(b.curves[k][i], want[k][i], kFixed) << k << " " << i;
}

TEST(HiveKitPaths, SidesNegateOnlyTheirXs) {
    EXPECT_EQ(kit::side({3, 4, 5, 6}, -1), (kit::Points{-3, 4, -5, 6}));
    EXPECT_EQ(kit::side({3, 4, 5, 6}, 1), (kit::Points{3, 4, 5, 6}));
    // This list goes in threes, so the third number of each group, 1 and 2 here, keeps its sign.
    // Treating it as pairs would negate the wrong entries.
    EXPECT_EQ(kit::sideT({3, 4, 1, 5, 6, 2}, -1), (kit::Points{-3, 4, 1, -5, 6, 2}));
    EXPECT_TRUE(kit::side({}, -1).empty());
    EXPECT_TRUE(kit::sideT({}, -1).empty());
}

// ---- the kit's strokes, glows and state ----------------------------------------------

// What a piece of cairo code strokes and its radial gradients, read back
// from its cairo script (drawn with the origin at 200, 200).
struct Script {
    std::vector<double> strokeWidths;
    std::vector<std::array<double, 6>> radials;  // x0 y0 r0 x1 y1 r1, in the pattern's units
};
// Cairo scripts put operands before their operator. Numbers are therefore gathered until some
// other token arrives, that token uses the last ones it needs, and the list is then cleared so
// that old operands are not taken for those of a later operator.
Script scriptOf(const std::function<void(cairo_t*)>& draw) {
    Script out;
    std::istringstream in(artbench::scriptOf(draw));
    std::vector<double> nums;
    double width = 2;  // cairo's default
    for (std::string tok; in >> tok;) {
        char* end = nullptr;
        const double v = std::strtod(tok.c_str(), &end);
        // A token counts as a number only if strtod consumed all of it. A word that merely begins
        // with digits is treated as an operator.
        if (end != tok.c_str() && *end == '\0') {
            nums.push_back(v);
            continue;
        }
        const std::size_t n = nums.size();
        if (tok == "set-line-width" && n >= 1) width = nums[n - 1];
        if (tok == "stroke" || tok == "stroke+") out.strokeWidths.push_back(width);
        if (tok == "radial" && n >= 6)
            out.radials.push_back({nums[n - 6], nums[n - 5], nums[n - 4], nums[n - 3], nums[n - 2], nums[n - 1]});
        nums.clear();
    }
    return out;
}

TEST(HiveKit, FeatherWidthsFloorAtThinFeathers) {
    struct Case {
        double width, barb, outline, shaft;
    };
    // At width 6.5 the three strokes are 0.06, 0.12 and 0.14 of the width: 0.39, 0.78 and 0.91. At
    // width 3 the same shares would be 0.18, 0.36 and 0.42, so the floors of 0.3, 0.5 and 0.5 take
    // over.
    const Case cases[] = {{.width = 3, .barb = 0.3, .outline = 0.5, .shaft = 0.5},
                          {.width = 6.5, .barb = 0.39, .outline = 0.78, .shaft = 0.91}};
    for (const Case& c : cases) {
        const kit::Feather look{.length = 40, .width = c.width, .colour = 0x2E2A70, .tip = 0x9AFF70, .bars = 2,
                                .barColour = 0xE8DFC6, .shape = 0.5};
        const Script s = scriptOf([&](cairo_t* cr) { kit::feather(cr, 0, 0, 0, look); });
        // The 18 strokes are 16 barbs, then the outline, then the shaft. The indices below depend
        // on that order as well as on the count.
        ASSERT_EQ(s.strokeWidths.size(), 18u) << c.width;
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(s.strokeWidths[i], c.barb, 1e-6) << c.width << " barb " << i;
        EXPECT_NEAR(s.strokeWidths[16], c.outline, 1e-6) << c.width;
        EXPECT_NEAR(s.strokeWidths[17], c.shaft, 1e-6) << c.width;
    }
}

TEST(HiveKit, BeastEyeGlowRimAndHighlight) {
    const double x = 5, y = -4, r = 3;
    const Script s = scriptOf([&](cairo_t* cr) { kit::beastEye(cr, x, y, {.r = r, .colour = 0x9AFF70}); });
    // Glow, iris, highlight.
    ASSERT_EQ(s.radials.size(), 3u);
    // With r = 3 the glow reaches 2.6 * 3 = 7.8. The highlight is moved left by 0.35 * 3 = 1.05
    // and up by 0.4 * 3 = 1.2, with a radius of 0.45 * 3 = 1.35. The iris, entry 1, is only
    // counted.
    const std::array<double, 6> glow = {x, y, 0, x, y, 7.8};
    const std::array<double, 6> highlight = {x - 1.05, y - 1.2, 0, x - 1.05, y - 1.2, 1.35};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(s.radials[0][i], glow[i], 1e-6) << i;
        EXPECT_NEAR(s.radials[2][i], highlight[i], 1e-6) << i;
    }
    ASSERT_EQ(s.strokeWidths.size(), 1u);
    EXPECT_NEAR(s.strokeWidths[0], 0.6, 1e-6) << "the rim's floor";
}

TEST(HiveKit, SpikeWithItsTipOnItsBaseDrawsNothing) {
    // Base and tip are both (3, 4), so the spike has no direction. The call further down moves
    // only the tip, to (3, 14), and strokes once for the outline and three times for its bands.
    const artbench::Ops none = artbench::countOps([](cairo_t* cr) { kit::spike(cr, 3, 4, 3, 4, 5, 0xE8DFC6, 3); });
    EXPECT_EQ(none.strokes + none.fills + none.paints, 0);
    // Body, outline and one line per band.
    const artbench::Ops banded = artbench::countOps([](cairo_t* cr) { kit::spike(cr, 3, 4, 3, 14, 5, 0xE8DFC6, 3); });
    EXPECT_EQ(banded.fills, 1);
    EXPECT_EQ(banded.strokes, 4);
}

TEST(HiveKit, RuneKindsBeyondOneAreTheRing) {
    auto rune = [](int kind) { return paintTen([=](cairo_t* cr) { kit::rune(cr, 1, 2, 8, 0x9AFF70, kind); }).pixels; };
    // Numbers above and below the known kinds both have to give the ring. The two inequalities
    // that follow keep this meaningful, as the equalities would also hold if every kind drew the
    // same picture.
    EXPECT_EQ(rune(5), rune(2));
    EXPECT_EQ(rune(-3), rune(2));
    EXPECT_NE(rune(0), rune(1));
    EXPECT_NE(rune(1), rune(2));
}

TEST(HiveKit, ShadeConsumesThePathAndKeepsFrameAndClip) {
    // Runs once without a rim and once with one, because drawing the rim must leave the context in
    // the same condition as leaving it out.
    for (double rim : {0.0, 0.5}) {
        Scratch s;
        cairo_t* cr = s.cr();
        cairo_rectangle(cr, -20, -20, 40, 30);
        cairo_clip(cr);
        cairo_matrix_t before, after;
        cairo_get_matrix(cr, &before);
        double c0[4], c1[4];
        cairo_clip_extents(cr, &c0[0], &c0[1], &c0[2], &c0[3]);
        kit::ellipse(cr, 0, 0, 10, 6);
        kit::shade(cr, 0x2E8A6A, -10, -6, 10, 6, 1, rim);
        EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS) << rim;
        EXPECT_FALSE(cairo_has_current_point(cr)) << rim;
        cairo_get_matrix(cr, &after);
        // The matrix is compared byte for byte, so it has to be restored exactly; undoing a
        // transform by applying its inverse could leave rounding behind.
        EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << rim;
        cairo_clip_extents(cr, &c1[0], &c1[1], &c1[2], &c1[3]);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(c0[k], c1[k]) << rim;
        cairo_path_t* p = cairo_copy_path(cr);
        // No current point and no path elements together show that the ellipse is used up. A
        // remainder would be joined to whatever the caller draws next.
        EXPECT_EQ(p->num_data, 0) << rim;
        cairo_path_destroy(p);
    }
}

TEST(HiveKit, ShadeRimShowsOnlyWhenAsked) {
    auto shaded = [](double rim) {
        return paintTen([=](cairo_t* cr) {
            kit::ellipse(cr, 0, 0, 15, 12);
            kit::shade(cr, 0x3A2450, -15, -12, 15, 12, 1, rim);
        });
    };
    // Both pictures use the same shading and differ only in the rim, so subtracting one from the
    // other at a point isolates the rim even though the shading itself varies across the shape.
    const Picture plain = shaded(0), rimmed = shaded(0.5);
    EXPECT_NE(plain.pixels, rimmed.pixels);
    // The rim lights the inside of the left edge (the outline shifted in
    // by .84), not the right one.
    const double lit = artbench::colourAt(rimmed, -14.16, 0).brightness() - artbench::colourAt(plain, -14.16, 0).brightness();
    EXPECT_GT(lit, 5);
    EXPECT_EQ(artbench::colourAt(rimmed, 14.16, 0).brightness(), artbench::colourAt(plain, 14.16, 0).brightness());
}

// ---- hair -------------------------------------------------------------------------------

cairo_path_t* squarePath(cairo_t* cr, double half) {
    // The path is cleared before and after, so nothing of the caller's gets into the copy and the
    // square does not linger in the context, where a later clip or fill would pick it up. The
    // caller owns the returned path and must destroy it.
    cairo_new_path(cr);
    cairo_rectangle(cr, -half, -half, 2 * half, 2 * half);
    cairo_path_t* p = cairo_copy_path(cr);
    cairo_new_path(cr);
    return p;
}

TEST(HiveFur, UnleanedHairsStartInsideAlongTheOutwardNormal) {
    Scratch s;
    cairo_path_t* sq = squarePath(s.cr(), 10);
    const std::vector<kit::Stroke> hairs = kit::edgeHairs(s.cr(), sq, 3, 4, 7, 0);
    // Makes sure the loop below has hairs to check, since it would pass on an empty list.
    ASSERT_GT(hairs.size(), 20u);
    for (const kit::Stroke& h : hairs) {
        const double dx = h.x1 - h.x0, dy = h.y1 - h.y0, len = std::hypot(dx, dy);
        // Straight out of its side: one axis only, pointing away from the middle.
        const double ox = std::abs(dx) > std::abs(dy) ? (dx > 0 ? 1 : -1) : 0;
        // Exactly one of ox and oy is nonzero: the longer component of the hair picks the axis and
        // its sign the side. The two checks that follow then demand that the other component is
        // zero.
        const double oy = ox == 0 ? (dy > 0 ? 1 : -1) : 0;
        EXPECT_NEAR(dx, len * ox, 1e-9);
        EXPECT_NEAR(dy, len * oy, 1e-9);
        // Its root .35 of its length inside that side.
        const double root = ox != 0 ? ox * h.x0 : oy * h.y0;
        // Measured along the outward normal, the root is inside the side at 10 by 0.35 of the
        // hair: a hair of length 4 starts at 8.6 and ends at 12.6. Lengths run from 2.2 to 4.8,
        // which is 0.55 to 1.2 times the 4 passed in.
        EXPECT_NEAR(root, 10 - 0.35 * len, 1e-9) << h.x0 << ", " << h.y0;
        EXPECT_GE(len, 4 * 0.55 - 1e-9);
        EXPECT_LE(len, 4 * 1.2 + 1e-9);
    }
    EXPECT_EQ(kit::edgeHairs(s.cr(), sq, 3, 4, 7, 0).size(), hairs.size()) << "the same hairs each time";
    cairo_path_destroy(sq);
}

TEST(HiveFur, FringeLeavesRoundCapsAndFillLeavesCapAndClip) {
    Scratch s;
    cairo_t* cr = s.cr();
    cairo_path_t* sq = squarePath(cr, 10);
    // A square cap is neither cairo's default nor the round cap the fringe leaves, so finding it
    // again after the fill shows that it was really kept.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    cairo_rectangle(cr, -15, -12, 30, 20);
    cairo_clip(cr);
    double c0[4], c1[4];
    cairo_clip_extents(cr, &c0[0], &c0[1], &c0[2], &c0[3]);
    kit::furFill(cr, sq, 40, 3, {-10, -10, 20, 20}, 4, 30, 0x4E3C5C, 0.5, 0.7);
    EXPECT_EQ(cairo_get_line_cap(cr), CAIRO_LINE_CAP_SQUARE);
    cairo_clip_extents(cr, &c1[0], &c1[1], &c1[2], &c1[3]);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(c0[k], c1[k]);
    kit::furEdge(cr, sq, 3, 4, 0.8, 0x4E3C5C, 9, 0.7, 0.8);
    EXPECT_EQ(cairo_get_line_cap(cr), CAIRO_LINE_CAP_ROUND);
    EXPECT_FALSE(cairo_has_current_point(cr));
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    // The fringe has just left round caps, so the cap is set to butt first. Without that the check
    // after the vein would pass even if the vein did not touch it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    kit::vein(cr, {0, 0, 5, 5, 9, 4}, 1, 0x9AFF70, 0.5);
    EXPECT_EQ(cairo_get_line_cap(cr), CAIRO_LINE_CAP_ROUND);
    cairo_path_destroy(sq);
}

TEST(HiveFur, FillOfNoStrokesDrawsNothing) {
    const Picture p = paintTen([](cairo_t* cr) {
        cairo_path_t* sq = squarePath(cr, 10);
        kit::furFill(cr, sq, 0, 3, {-10, -10, 20, 20}, 4, kit::kNoLean, 0x4E3C5C, 1, 2);
        cairo_path_destroy(sq);
    });
    EXPECT_TRUE(p.blank());
    // The strokes are asked for directly as well, this time with a lean, so that a count of zero
    // gives an empty list both with and without one.
    EXPECT_TRUE(kit::fillStrokes(0, 3, {-10, -10, 20, 20}, 4, 30).empty());
}

// The first stroke of the pictures' fills: where it starts (when given)
// and where it points.
TEST(HiveFur, FirstFillStrokesOfThePictures) {
    // Marks a start point that is not checked. Only x0 is tested against it, so a row has to give
    // both coordinates or neither.
    constexpr double kAny = 1e9;
    struct Case {
        const char* what;
        int count;
        std::uint32_t seed;
        kit::Box box;
        double S;
        kit::Lean lean;
        double x0, y0, angle;
    };
    // The boxes are left, top, width and height, so {-18, -89, 36, 42} spans x from -18 to 18 and
    // y from -89 to -47. Angles are measured with y downward, which makes pi / 2 straight down;
    // the pangolin's row has no lean and differs from that by 0.207, within the 0.22 allowed
    // below.
    const Case cases[] = {
        {.what = "woodpecker head", .count = 160, .seed = 302, .box = {-18, -89, 36, 42}, .S = 4, .lean = 30,
         .x0 = 4.2049, .y0 = -86.7994, .angle = 1.4078},
        {.what = "woodpecker crest", .count = 110, .seed = 303, .box = {-10, -82, 20, 36}, .S = 5, .lean = 25,
         .x0 = 2.0137, .y0 = -81.2355, .angle = 1.5970},
        {.what = "pangolin head", .count = 120, .seed = 501, .box = {-24, -126, 48, 64}, .S = 4, .lean = kit::kNoLean,
         .x0 = kAny, .y0 = kAny, .angle = kPi / 2 + 0.207},
        {.what = "anteater tail", .count = 400, .seed = 101, .box = {-50, 20, 100, 114}, .S = 30, .lean = 70,
         .x0 = kAny, .y0 = kAny, .angle = std::atan2(0.9728, 0.2315)},
        {.what = "anteater body", .count = 520, .seed = 103, .box = {-56, -66, 112, 130}, .S = 14, .lean = 70,
         .x0 = kAny, .y0 = kAny, .angle = std::atan2(0.9994, -0.0334)},
    };
    for (const Case& c : cases) {
        const std::vector<kit::Stroke> strokes = kit::fillStrokes(c.count, c.seed, c.box, c.S, c.lean);
        ASSERT_EQ(strokes.size(), static_cast<std::size_t>(c.count)) << c.what;
        const kit::Stroke& f = strokes[0];
        if (c.x0 != kAny) {
            EXPECT_NEAR(f.x0, c.x0, 5e-5) << c.what;
            EXPECT_NEAR(f.y0, c.y0, 5e-5) << c.what;
        }
        // Only the direction is compared, so a change to the stroke's length alone would not show
        // up here.
        EXPECT_NEAR(std::atan2(f.y1 - f.y0, f.x1 - f.x0), c.angle, 1e-3) << c.what;
        for (const kit::Stroke& k : strokes) {
            EXPECT_GE(k.tone, 0) << c.what;
            EXPECT_LE(k.tone, 2) << c.what;
        }
    }
    // Without a lean the strokes hang straight down, give or take .22.
    for (const kit::Stroke& k : kit::fillStrokes(50, 302, {-18, -89, 36, 42}, 4, kit::kNoLean))
        EXPECT_LE(std::abs(std::atan2(k.y1 - k.y0, k.x1 - k.x0) - kPi / 2), 0.22 + 1e-9);
}

TEST(HiveFur, TheShrewsFirstWhiskerJitter) {
    // The first draw of stream 205 jitters the right side's first whisker.
    kit::Rng whiskers(205);
    // The fixed part is 0.55 - pi / 2, about -1.021, and the jitter stays within 0.05 of it either
    // way. The expected -1.053 corresponds to a first draw of about 0.178.
    const double q = 0.55 - kPi / 2 + (0.1 * whiskers.unit() - 0.05);
    EXPECT_NEAR(q, -1.053, 5e-4);
}

// ---- the ten beasts ----------------------------------------------------------------------

constexpr int kWorld = 90;

struct Beast {
    int slot;
    const char* name;
    std::uint64_t hash;  // the picture at 256 px, device scale 1
    // How far past size/2 its ink may reach at the top and the bottom, cut
    // by the texture: the shrew's upper whiskers, the queen's upward rays,
    // the anteater's tail-tip fringe. (The hydra's aura passes the top too,
    // but too faint there to count as ink.)
    double overUp;
    double overDown;
};
// The shrew and the queen may pass the top, by 30 and 12 units, and the anteater the bottom, by 4.
// All other allowances are zero, so ink past the edge in those places fails.
const Beast kBeasts[] = {
    {.slot = 0, .name = "anteater", .hash = 0x1c33d166dcf99145ull, .overUp = 0, .overDown = 4},
    {.slot = 1, .name = "shrew", .hash = 0x1c3dd6c4371fbd74ull, .overUp = 30, .overDown = 0},
    {.slot = 2, .name = "woodpecker", .hash = 0x96144dc777ae135eull, .overUp = 0, .overDown = 0},
    {.slot = 3, .name = "swallow", .hash = 0xc74e09c3a21084f9ull, .overUp = 0, .overDown = 0},
    {.slot = 4, .name = "mantisshrimp", .hash = 0x52ebff6fca846b54ull, .overUp = 0, .overDown = 0},
    {.slot = 5, .name = "pangolin", .hash = 0x1f8f7209d901da31ull, .overUp = 0, .overDown = 0},
    {.slot = 6, .name = "aardvark", .hash = 0x8fb88a509b33017dull, .overUp = 0, .overDown = 0},
    {.slot = 7, .name = "hydra", .hash = 0x9dc9a75f440a9357ull, .overUp = 0, .overDown = 0},
    {.slot = 8, .name = "frogking", .hash = 0x8256ad93550bd717ull, .overUp = 0, .overDown = 0},
    {.slot = 9, .name = "swarmqueen", .hash = 0xee92150e8671e042ull, .overUp = 12, .overDown = 0},
};

// The bestiary holds the sizes, with this world's beasts at 90 to 99. The tests that paint a beast
// directly take its size from here and pass the same number, kWorld + slot, to the painter.
double sizeOf(int slot) { return game::beastFor(kWorld + slot).size; }

const worldrows::World kHive{.name = "hive", .first = kWorld, .select = gfx::beastPainterW9};

TEST(HiveBeasts, TheSelectorFallsBackOnTheQueenAndTheDispatchReachesIt) {
    // Slots out of range on either side go to 9, so -1 gives the last beast here and not the
    // first.
    worldrows::expectFallTo(kHive, {12, -1}, 9);
    worldrows::expectSelector(kHive, kBeasts);
}

TEST(HiveBeasts, Pinned) {
    for (const Beast& b : kBeasts) worldrows::expectPinned(kHive, b.slot, 0, b.hash, b.name);
}

TEST(HiveBeasts, OneStreamDrawsInOrder) {
    struct Case {
        int slot;
        const char* what;
        long draws;
    };
    // The frog king's total is 198 + 45 + 180 = 423 and the queen's is 280. One draw added or
    // dropped in the middle would shift every later value taken from the stream, and with it the
    // picture.
    const Case cases[] = {
        // 18 spots of 4 + 7 draws, nine warts of 5 (none under the collar,
        // which would skip two), 60 bumps of 3.
        {.slot = 8, .what = "frog king", .draws = 18 * 11 + 9 * 5 + 60 * 3},
        {.slot = 9, .what = "swarm queen: 70 spots of 4", .draws = 70 * 4},
    };
    for (const Case& c : cases) {
        artbench::DrawCount draws;
        // The picture is discarded; painting it just drives the draws being counted, so a small
        // one of 64 pixels will do.
        artbench::paint(gfx::beastPainterW9(c.slot), 0, kWorld + c.slot, sizeOf(c.slot), 64);
        EXPECT_EQ(draws(), c.draws) << c.what;
    }
}

TEST(HiveBeasts, InkStaysWithinHalfTheirSize) {
    for (const Beast& b : kBeasts)
        worldrows::expectInkWithinHalf(kHive, b.slot, 0, b.name, {.up = b.overUp, .down = b.overDown}, {1.0});
}

// A named feature of each picture has its colour.
TEST(HiveBeasts, FeaturesHaveTheirColours) {
    using artbench::Colour;
    // Each test compares channels by a margin instead of matching a fixed colour, which leaves
    // room for shading. Orange, for instance, needs red over green by 30 and green over blue by
    // 20. None of them captures anything, so they convert to the plain function pointer that Probe
    // holds.
    auto green = [](Colour c) { return c.g > c.r + 40 && c.g > c.b + 40; };
    auto red = [](Colour c) { return c.r > c.g + 60 && c.r > c.b + 30; };
    auto orange = [](Colour c) { return c.r > c.g + 30 && c.g > c.b + 20; };
    auto gold = [](Colour c) { return c.r > c.b + 60 && c.g > c.b + 40; };
    auto pink = [](Colour c) { return c.r > 150 && c.r > c.g + 30 && c.b > c.g; };
    auto violet = [](Colour c) { return c.b > c.g + 20 && c.r > c.g; };
    struct Probe {
        int slot;
        const char* what;
        double x, y;
        bool (*plausible)(Colour);
    };
    const Probe probes[] = {
        {.slot = 0, .what = "anteater's tongue tip", .x = -20, .y = -137, .plausible = green},
        {.slot = 1, .what = "shrew's shoulder knob", .x = -26, .y = 10, .plausible = green},
        {.slot = 2, .what = "woodpecker's crest", .x = 0, .y = -62, .plausible = red},
        {.slot = 3, .what = "swallow's crown", .x = 0, .y = -71, .plausible = red},
        {.slot = 4, .what = "mantis shrimp's club", .x = 56, .y = -68, .plausible = orange},
        {.slot = 5, .what = "pangolin's body scales", .x = 22, .y = 30, .plausible = violet},
        {.slot = 6, .what = "aardvark's snout pad", .x = 0, .y = -118.5, .plausible = pink},
        {.slot = 7, .what = "hydra's body scales", .x = 20, .y = 30, .plausible = violet},
        {.slot = 8, .what = "frog king's crown ring", .x = 0, .y = -87, .plausible = gold},
        {.slot = 9, .what = "swarm queen's eye", .x = 28, .y = -72, .plausible = green},
    };
    for (const Probe& p : probes) {
        const Picture pic = artbench::paint(gfx::beastPainterW9(p.slot), 0, kWorld + p.slot, sizeOf(p.slot), 512);
        // Averages a small area around the probe point, so that a single stroke or an antialiased
        // pixel does not decide the result. The alpha check comes before the colour because an
        // almost empty spot says nothing about the feature.
        const Colour c = artbench::meanColour(pic, p.x, p.y, 1.2);
        EXPECT_GT(c.a, 200) << p.what;
        EXPECT_TRUE(p.plausible(c)) << p.what << ": " << c.r << ", " << c.g << ", " << c.b;
    }
}

// The beasts drawn for s = +1 and s = -1 alike have outlines that are
// their own mirror images, up to their one-sided parts (the woodpecker's
// random fringe, the queen's alternating crest); the light falls from the
// upper left, so their colours are not mirrored. The shrew, aardvark and
// hydra with their curled tails and the anteater with its tongue make no
// such claim.
TEST(HiveBeasts, SymmetricBeastsHaveMirroredSilhouettes) {
    struct Case {
        int slot;
        double minIoU;
    };
    const Case cases[] = {{.slot = 2, .minIoU = 0.98}, {.slot = 3, .minIoU = 0.99}, {.slot = 4, .minIoU = 0.99},
                          {.slot = 5, .minIoU = 0.99}, {.slot = 8, .minIoU = 0.99}, {.slot = 9, .minIoU = 0.98}};
    // The picture is compared with its own mirror image, and an overlap of 1 would be perfect
    // symmetry. The woodpecker and the queen get 0.98 for their one-sided parts, the others 0.99.
    for (const Case& c : cases) {
        const Picture p = artbench::paint(gfx::beastPainterW9(c.slot), 0, kWorld + c.slot, sizeOf(c.slot), 256);
        EXPECT_GE(artbench::silhouetteIoU(p, p, true), c.minIoU) << game::beastFor(kWorld + c.slot).key;
    }
}

// Reach past their sprites' edges, which cut them as in play.
TEST(HiveBeasts, ContactSheets) {
    // This list is wider than the allowances in the table: the hydra and the woodpecker are named
    // here although their rows allow no ink past the edge.
    worldrows::writeSheets(kHive, {.world = "hive", .overrun = {"anteater", "hydra", "shrew", "swarmqueen", "woodpecker"}});
}

}  // namespace
