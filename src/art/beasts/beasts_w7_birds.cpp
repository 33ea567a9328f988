// The birds of the Orbital Shipyard, seen from above: the clock crane, a
// silver bird with spread metal wings and a dial on its breast, and the
// mecha peacock with its train of metal feathers and enamel eye spots.
#include <cairo.h>

#include <cmath>
#include <cstdlib>

#include "art/beasts/beasts_w7_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::clockwork {

// ---- clock crane ------------------------------------------------------------------------

namespace {

constexpr unsigned kSilver = 0xD8DCE4;
constexpr unsigned kInk = 0x1A1C26;

// The sign s multiplies whole x expressions and leaves y alone, so one set of right-hand numbers
// draws both wings. The order runs from the long feathers up to the arm, with later parts lying
// over the roots of earlier ones.
void craneWing(cairo_t* cr, int s) {
    for (int q = 0; q <= 8; ++q)
        feather(cr, (26 + 9 * q) * s, -2 - 1.5 * q, (30 + 9 * q) * s, 46 - 2.25 * q, 8,
                q % 2 ? kSilver : light(kSilver, 0.2), 0, kInk);
    // The primaries fan from slightly forward to back.
    for (int k = 0; k <= 5; ++k) {
        // Roots step inward and back while the angle swings from -14 to 56 degrees and the length
        // drops from 38 to 28. For k = 0 the tip lands near (133, -23), for k = 5 near (102, 24).
        const double u = 96 - 2 * k, y0 = -14 + 3 * k, a = (-14 + 14 * k) * kDeg, L = u - 58;
        feather(cr, u * s, y0, (u + L * std::cos(a)) * s, y0 + L * std::sin(a), 6, kSilver, 0, kInk);
    }
    // Two rows of short coverts hide the long feathers' roots. Row 1 sits 10 units further back
    // and is drawn second, so it overlaps row 0.
    for (int row = 0; row < 2; ++row)
        for (int m = 0; m <= 7; ++m) {
            const double t = m / 7.0;
            feather(cr, (24 + 72 * t) * s, -8 - 12 * t + 10 * row, (26 + 72 * t) * s, 10 - 12 * t + 10 * row, 5.5,
                    row ? kBrass : kSilver, row ? kBlue : kTeal, 0);
        }
    // The two arm pistons share the point (58, -20), and the gears drawn afterwards cover that
    // elbow and the outer end at (98, -14). Moving a joint means changing the piston, gear and
    // glow together.
    piston(cr, 16 * s, -6, 58 * s, -20, 7, kBrass);
    piston(cr, 58 * s, -20, 98 * s, -14, 5.5, kBrass);
    gear(cr, 58 * s, -20, 5.5, 10, kCopper, 0.3, 0, 0);
    pk::glowDot(cr, 58 * s, -20, 2.75, kCyan, 0.5);
    gear(cr, 98 * s, -14, 6, 9, kGold, 0.2, 0.5, kCyan);
    pk::filigree(cr, 24 * s, -14, 54 * s, -24, 0.2 * s, kGold);
}

}  // namespace

// Painted from the bottom up: legs, tail, wings, body, neck, beak, head. Negative y points toward
// the beak. Changing the order would expose roots that a later part now covers.
void paintCrane(cairo_t* cr) {
    for (int s : kSides) {
        piston(cr, 8 * s, 50, 11 * s, 102, 3.6, kSteel);
        piston(cr, 11 * s, 102, 12 * s, 128, 2.8, kSteel);
        gear(cr, 11 * s, 102, 3, 10, kCopper, 0.3, 0, 0);
        pk::glowDot(cr, 11 * s, 102, 1.5, kCyan, 0.5);
        for (int k = 0; k < 3; ++k) blade(cr, 12 * s, 128, (7 + 5 * k) * s, 140, 2, 0, kSteel, 0.4);
    }
    // The middle tail feather reaches y = 88 and the outer pair 80. The roots at y = 52 lie inside
    // the body ellipse, which ends at y = 58 and is drawn later.
    for (int j = -2; j <= 2; ++j) feather(cr, 2 * j, 52, 7 * j, 88 - 4 * std::abs(j), 6.5, kSilver, 0, kInk);
    for (int s : kSides) craneWing(cr, s);

    ellipse(cr, 0, 14, 22, 44);
    // The four numbers after the colour are the extents of the path just laid: 0 ± 22 and 14 ± 44.
    // Keep them in step with the ellipse when resizing it.
    metalFill(cr, kSilver, -22, -30, 22, 58, 1.4, 30, 81);
    // The clip is one unit smaller than the body, so the scales stay off its edge. It lasts until
    // cairo_restore; without that call the dial, neck and head would be cut to the ellipse too.
    clipTo(cr, [&] { ellipse(cr, 0, 14, 21, 43); });
    // The rows are lopsided: even ones from -24 to 26, odd ones -19 to 21.
    scaleRows(cr, {.rows = 11, .y0 = 4, .dy = 5.75, .xEven = -24, .xOdd = -19, .step = 10, .xEnd = 27, .r = 5,
                   .base = kSilver, .third = kBrass});
    cairo_restore(cr);
    dial(cr, 0, 2, 11, 5, 0.4);
    sym(cr, {0, -100, 6, -100, 8, -80, 8, -60, 9, -40, 14, -26, 0, -22});
    enamelFill(cr, kInk, -14, -100, 14, -22, 1, kGold);
    // The neck rings widen with the neck, from a half-width of 7.5 at y = -86 to 9.5 at y = -31.
    for (int k = 0; k <= 5; ++k) {
        const double w = 7.5 + 0.4 * k, y = -86 + 11 * k;
        rect(cr, -w, y, w, y + 3);
        metalFill(cr, kBrass, -w, y, w, y + 3, 0.5, kPlain, kNoSeed);
    }
    // The beak runs back to y = -106 while the head starts at -116, so the head drawn next covers
    // the last ten units of the beak and its dark centre line.
    sym(cr, {0, -142, 2, -142, 3.5, -130, 4, -118, 5, -110, 3, -106, 0, -106});
    metalFill(cr, kSteel, -5, -142, 5, -106, 0.8, kPlain, kNoSeed);
    pk::line(cr, 0, -140, 0, -110, 0.4, 0x000000, 0.6);
    sym(cr, {0, -116, 9, -116, 11, -106, 11, -100, 10, -92, 6, -90, 0, -90});
    metalFill(cr, kSilver, -11, -116, 11, -90, 1, kPlain, kNoSeed);
    ellipse(cr, 0, -102, 6, 7);
    enamelFill(cr, kRuby, -6, -109, 6, -95, 0.8, kGold);
    pk::gem(cr, 0, -102, 3.5, 0xFF3040);
    lensEye(cr, -8.5, -108, 2.6, kAmber);
    lensEye(cr, 8.5, -108, 2.6, kAmber);
}

// ---- mecha peacock ------------------------------------------------------------------------

namespace {

constexpr unsigned kGreen = 0x2A9A5A;

// Four nested enamel ellipses about (cx, cy) turned by th, size k.
void eyeSpot(cairo_t* cr, double cx, double cy, double th, double k) {
    struct Layer {
        double rx, ry;
        unsigned c;
        double rim;
    };
    // Listed from largest to smallest, because the layers are painted in this order and a larger
    // one drawn later would cover the smaller. With k = 12 the long radii are 16.2, 12.6, 8.4 and
    // about 5.
    constexpr Layer kLayers[] = {
        {1.35, 1, 0x8A6A20, 0.8}, {1.05, 0.8, kGreen, 0}, {0.7, 0.6, kTeal, 0}, {0.42, 0.42, 0x101A50, 0}};
    for (const Layer& l : kLayers) {
        ellipse(cr, cx, cy, l.rx * k, l.ry * k, th);
        enamelFill(cr, l.c, cx - k, cy - k, cx + k, cy + k, l.rim, kGold);
    }
    pk::glowDot(cr, cx, cy, 0.5 * k, kCyan, 0.6);
}

// A spot on the circle of radius r about the train's centre (0, 4), turned
// to face along its angle.
void spotAt(cairo_t* cr, double r, double phi, double k) {
    // With r = 126 and phi = 14 degrees the spot lands near (122, 34). Since y grows downward,
    // positive angles fan out behind the bird.
    eyeSpot(cr, r * std::cos(phi), 4 + r * std::sin(phi), phi, k);
}

void trainFeather(cairo_t* cr, int h, bool top) {
    // Feathers 0 to 22 spread over 10 to 170 degrees, about 7.3 apart, with number 11 pointing
    // straight back. That one is the longest at 146; the outermost shrink to 139.4.
    const double a = (10 + 160.0 * h / 22) * kDeg, R = 146 - 0.6 * std::abs(h - 11);
    // Seven threads share a root and spread to 0.066 radians either side at the tip, beneath the
    // feather drawn after them. For negative odd i the remainder is -1, which still counts as
    // true, so the colours are symmetric.
    for (int i = -3; i <= 3; ++i)
        pk::line(cr, 30 * std::cos(a), 4 + 30 * std::sin(a), R * std::cos(a + 0.022 * i),
                 4 + R * std::sin(a + 0.022 * i), 0.5, i % 2 ? kGold : kGreen, 0.7);
    feather(cr, 26 * std::cos(a), 4 + 26 * std::sin(a), R * std::cos(a), 4 + R * std::sin(a), 7.5,
            top ? kBrass : light(kBrass, 0.15), top ? kGreen : kTeal, 0);
}

// Kept as a function because the outline is needed twice, once to fill and once to clip.
void peacockBody(cairo_t* cr) { sym(cr, {0, -44, 18, -44, 26, -20, 26, 4, 26, 26, 14, 40, 0, 42}); }

}  // namespace

void paintPeacock(cairo_t* cr) {
    // Drops any leftover path, then builds a closed sector around the train's centre. At 8 to 172
    // degrees it reaches two degrees past the outermost feather axes on both sides.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 4);
    cairo_arc(cr, 0, 4, 150, 8 * kDeg, 172 * kDeg);
    cairo_close_path(cr);
    pk::radialSource(cr, 0, 4, 20, 0, 4, 150, {{0, 0x0C2A40, 1}, {0.6, 0x0D4A4A, 1}, {1, 0x1A3020, 1}});
    cairo_fill(cr);
    // The odd feathers lie over the even ones.
    for (int h = 0; h <= 22; h += 2) trainFeather(cr, h, false);
    for (int h = 1; h <= 22; h += 2) trainFeather(cr, h, true);

    struct Spot {
        double x, y;
    };
    constexpr Spot kLarge[] = {{-100, 62}, {-56, 98}, {0, 110}, {56, 98}, {100, 62}};
    double theta[5];
    for (int i = 0; i < 5; ++i) {
        // These angles are measured from (0, 0), not from the train's centre, and fall from about
        // 148 to 32 degrees. They are kept so that the smaller spots can be placed between
        // neighbours.
        theta[i] = std::atan2(kLarge[i].y, kLarge[i].x);
        eyeSpot(cr, kLarge[i].x, kLarge[i].y, theta[i], 12);
    }
    spotAt(cr, 126, 14 * kDeg, 9);
    // Stops at 3 because it reads theta[i + 1]. The first midpoint is (148.2 + 119.7) / 2, about
    // 134 degrees.
    for (int i = 0; i < 4; ++i) spotAt(cr, 126, (theta[i] + theta[i + 1]) / 2, 9);
    spotAt(cr, 126, 166 * kDeg, 9);
    // Mirror images about 89.8 degrees, not 90.
    for (int i = 0; i <= 6; ++i) spotAt(cr, 74, (22 + 22.6 * i) * kDeg, 7);
    cairo_new_path(cr);
    // A zigzag hem: even points lie at radius 151, odd ones at 144, and both ends are even. On an
    // empty path the first cairo_line_to acts as a move, so no line comes in from elsewhere.
    for (int j = 0; j <= 40; ++j) {
        const double a = (9 + 162.0 * j / 40) * kDeg, r = j % 2 ? 144 : 151;
        cairo_line_to(cr, r * std::cos(a), 4 + r * std::sin(a));
    }
    stroke(cr, kGold, 0.85, 1.4);
    gear(cr, 0, 10, 26, 18, kBrass, 0.1, 0.6, kCyan);

    for (int s : kSides) feather(cr, 16 * s, -24, 26 * s, 40, 12, kCopper, kBlue, 0);
    peacockBody(cr);
    enamelFill(cr, kBlue, -26, -44, 26, 42, 1.4, kGold);
    clipTo(cr, [&] { peacockBody(cr); });
    // Half-circles of radius 4.5 stand 8 apart, so neighbours overlap by one unit, and odd rows
    // shift by half a step. An odd row runs from -20 to 28, past the body's edge, where the clip
    // trims it.
    for (int r = 0; r <= 8; ++r) {
        const double y = 9 * r - 38;
        for (int k = 0; k <= 6; ++k) {
            const double x = -24 + 4 * (r % 2) + 8 * k;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 4.5, 0, kPi);
            stroke(cr, kGold, 0.75, 0.7);
            pk::glowDot(cr, x, y + 2, 2, kCyan, 0.35);
        }
    }
    cairo_restore(cr);
    coreWindow(cr, 0, 6, 10, kCyan, 0.5);
    sym(cr, {0, -100, 6, -100, 8, -84, 7, -70, 7, -56, 14, -46, 0, -40});
    enamelFill(cr, light(kBlue, 0.1), -14, -100, 14, -40, 1, kGold);
    for (double y : {-88, -77, -66, -55}) {
        curve(cr, -7, y, -3, y + 2, 3, y + 2, 7, y);
        stroke(cr, kGold, 0.8, 0.9);
    }
    // Five crest stalks fan from -120 to -60 degrees around the head's centre; k = 2 ends at (0,
    // -134). They come before the head, which hides their shared root.
    for (int k = 0; k <= 4; ++k) {
        const double a = (-120 + 15 * k) * kDeg, x = 30 * std::cos(a), y = -104 + 30 * std::sin(a);
        pk::line(cr, 0, -104, x, y, 1, kGold, 1);
        pk::gem(cr, x, y, 3.6, k % 2 ? kCyan : kGreen);
    }
    ellipse(cr, 0, -104, 11, 12);
    enamelFill(cr, light(kBlue, 0.15), -11, -116, 11, -92, 1, kGold);
    // One whole segment and four spare values: a lopsided little beak.
    sym(cr, {0, -124, 2, -124, 4, -118, 5, -114, 3, -112, 0, -112});
    metalFill(cr, kGold, -5, -124, 5, -112, 0.5, kPlain, kNoSeed);
    for (int s : kSides) {
        segment(cr, 3 * s, -108, 11 * s, -102);
        stroke(cr, kIvory, 0.9, 1.5);
        lensEye(cr, 6 * s, -106, 2.6, kAmber);
    }
}

}  // namespace gfx::clockwork
