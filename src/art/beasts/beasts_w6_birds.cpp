// The birds of the Jungle Planet, seen from above with the wings spread:
// the scarlet macaw and the black toucan with its banded beak. Both wings
// are rows of feathers, the left one the right one mirrored.
#include <cairo.h>

#include <cmath>
#include <utility>

#include "art/beasts/beasts_w6_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::jungle {

namespace {

// A row of n feathers; feather k has f = k / (n - 1) and each of its
// numbers is a + b f. The outer row is laid from its last feather.
struct Row {
    // Must be at least 2, because wingRow divides by n - 1.
    int n;
    // The k members are spans added over the row, not end values: x0 = 50 with xk = 16 runs from
    // 50 to 66. Angles are in radians, and with y pointing down a positive one points towards the
    // tail.
    double x0, xk, y0, yk, l0, lk, a0, ak, width;
    unsigned c0, c1;  // colour mix(c0, c1, f)
    unsigned tip;
    // Changes only which feather overlaps which; a feather's own place, length and colour still
    // follow from k.
    bool fromLast;
};

// s is 1 or -1 and multiplies only x, which mirrors the positions for the other wing. In the first
// parrot row, feather 0 runs from (50, -14) to about (97.5, -29.7) and feather 8 from (66, 2) to
// about (88.4, 27.5).
void wingRow(cairo_t* cr, const Row& r, double s) {
    for (int i = 0; i < r.n; ++i) {
        const int k = r.fromLast ? r.n - 1 - i : i;
        const double f = static_cast<double>(k) / (r.n - 1);
        const double X = r.x0 + r.xk * f, Y = r.y0 + r.yk * f, L = r.l0 + r.lk * f, a = r.a0 + r.ak * f;
        feather(cr, s * X, Y, s * (X + L * std::cos(a)), Y + L * std::sin(a), r.width, mix(r.c0, r.c1, f), r.tip);
    }
}

// Wing rows, outer first.
const Row kParrotRows[] = {
    {.n = 9, .x0 = 50, .xk = 16, .y0 = -14, .yk = 16, .l0 = 50, .lk = -16, .a0 = -0.32, .ak = 1.17, .width = 13,
     .c0 = 0x2A5AE0, .c1 = 0x1A2A90, .tip = 0x0A1450, .fromLast = true},
    {.n = 8, .x0 = 16, .xk = 34, .y0 = -10, .yk = 4, .l0 = 40, .lk = 4, .a0 = 1.3, .ak = -0.45, .width = 13,
     .c0 = mix(0x2A5AE0, 0x40B050, 0.3), .c1 = 0x2A5AE0, .tip = 0x1A2A90, .fromLast = false},
    {.n = 9, .x0 = 16, .xk = 48, .y0 = -16, .yk = 6, .l0 = 22, .lk = 0, .a0 = 1, .ak = -0.7, .width = 10,
     .c0 = 0x40B050, .c1 = 0xF6C020, .tip = mix(0xF6C020, 0x40C0FF, 0.3), .fromLast = false},
    {.n = 8, .x0 = 16, .xk = 44, .y0 = -20, .yk = 2, .l0 = 13, .lk = -1, .a0 = 0.75, .ak = -0.45, .width = 8,
     .c0 = 0xF6C020, .c1 = mix(0xF6C020, 0xD82A2A, 0.3), .tip = light(0xF6C020, 0.4), .fromLast = false},
    {.n = 8, .x0 = 14, .xk = 44, .y0 = -24, .yk = 2, .l0 = 9, .lk = -1, .a0 = 0.6, .ak = -0.35, .width = 7,
     .c0 = 0xD82A2A, .c1 = 0xD82A2A, .tip = light(0xD82A2A, 0.35), .fromLast = false},
};
// The rows start with lengths 46, 34, 18 and 10, so each shorter row lies over the roots of the
// longer ones before it. The order of the entries is thus the order of painting, and the named
// members must follow their order in Row.
const Row kToucanRows[] = {
    {.n = 8, .x0 = 44, .xk = 14, .y0 = -8, .yk = 14, .l0 = 46, .lk = -12, .a0 = -0.25, .ak = 1.2, .width = 13,
     .c0 = 0x1C2030, .c1 = dark(0x1C2030, 0.2), .tip = 0x1F7A6A, .fromLast = true},
    {.n = 8, .x0 = 16, .xk = 30, .y0 = -8, .yk = 4, .l0 = 34, .lk = 6, .a0 = 1.25, .ak = -0.45, .width = 13,
     .c0 = 0x1C2030, .c1 = 0x1C2030, .tip = mix(0x1F7A6A, 0x2A4AD8, 0.4), .fromLast = false},
    {.n = 8, .x0 = 16, .xk = 42, .y0 = -14, .yk = 6, .l0 = 18, .lk = 2, .a0 = 0.95, .ak = -0.6, .width = 10,
     .c0 = 0x262C40, .c1 = 0x30364A, .tip = 0x2AA080, .fromLast = false},
    {.n = 7, .x0 = 18, .xk = 36, .y0 = -18, .yk = 2, .l0 = 10, .lk = 1, .a0 = 0.6, .ak = -0.3, .width = 8,
     .c0 = 0x30364A, .c1 = 0x3A405A, .tip = light(0x1F7A6A, 0.3), .fromLast = false},
};

constexpr unsigned kRed = 0xD82A2A, kBlue = 0x2A5AE0, kCream = 0xF4ECE4;

}  // namespace

// Painted from back to front around the origin, with the head towards negative y: shadow, tail,
// wings, body, head, face and beak. No Rnd is used here. Moving a step changes what covers what.
void paintParrot(cairo_t* cr, int, int) {
    shadow(cr, 6, 14, 110, 96);
    // Outer pair first, the middle feather last and alone in plain blue.
    for (int v : {0, 4, 1, 3, 2}) {
        // t runs from -1 to 1, fanning the tail: the middle feather ends at (0, 116) and the outer
        // ones at (-18, 98) and (18, 98).
        const double t = (v - 2) / 2.0;
        feather(cr, 5 * t, 36, 18 * t, 116 - 18 * std::abs(t), 13, kRed, v == 2 ? kBlue : mix(kBlue, 0x40C0FF, 0.4));
    }
    // Both wings are finished before the body is painted, so the body hides the inner feather
    // roots.
    for (double s : kSides) {
        for (const Row& r : kParrotRows) wingRow(cr, r, s);
        cubic(cr, {16 * s, -26}, {32 * s, -32}, {50 * s, -28}, {62 * s, -20});
        goldPath(cr, 2);
        pk::filigree(cr, 34 * s, -26, 50 * s, -16, 0.25 * s, kGold);
        pk::gem(cr, 62 * s, -20, 3.4, kEmerald);
    }

    cairo_new_path(cr);
    ellipse(cr, 0, 2, 22, 40);
    flesh(cr, kRed, 0, 2, 40, [&] { scales(cr, -24, -34, 24, 44, 4.6, kRed, 0.5); });
    cubic(cr, {-16, -24}, {-6, -18}, {6, -18}, {16, -24});
    goldPath(cr, 2.8);
    pk::gem(cr, 0, -20, 4, kEmerald);
    cairo_new_path(cr);
    ellipse(cr, 0, -40, 20, 19);
    flesh(cr, kRed, 0, -40, 20, [&] { scales(cr, -20, -60, 20, -20, 3.6, kRed, 0.45); });

    for (double s : kSides) {
        cairo_new_path(cr);
        // The tilt is multiplied by s as well as the x position; otherwise both patches would lean
        // the same way instead of mirroring each other.
        ellipse(cr, 11 * s, -46, 7, 8.5, 0.3 * s);
        flesh(cr, kCream, 11 * s, -46, 8.5, [&] {
            for (int i = 0; i <= 3; ++i) pk::line(cr, 6 * s, 2.5 * i - 50, 15 * s, 2.5 * i - 49, 0.5, 0x8A2A2A, 0.5);
        });
        // Called after flesh has dropped its clip, so the glow round the eye can spill past the
        // pale patch.
        beastEye(cr, 12 * s, -46, {.r = 3.2, .colour = 0xFFF0A0, .slit = false});
    }
    // Five short feathers fan out over the join of head and body, from x = k to 3k, so the
    // outermost runs from -6 to -18. Being laid from left to right, each one overlaps the one
    // before.
    for (double k : {-6.0, -3.0, 0.0, 3.0, 6.0}) feather(cr, k, -32, 3 * k, -18, 6, kRed, kBlue);

    cairo_new_path(cr);
    ellipse(cr, 0, -57, 11, 6);
    flesh(cr, 0x2A2624, 0, -57, 11);
    cairo_new_path(cr);
    // Six points with two on the axis make a ten-point outline. The base is at y = -55 in the
    // middle but -53 beside it, which gives it a shallow notch.
    symSmooth(cr, {0, -81, 4, -79, 9, -71, 11.5, -61, 9, -53, 0, -55});
    linearSource(cr, -10, -56, 4, -81, {{0, 0xFFFAF0, 1}, {0.55, 0xE0D4C0, 1}, {0.85, 0x8A8070, 1}, {1, 0x2A2420, 1}});
    cairo_fill_preserve(cr);
    strokeWith(cr, 0x2A2420, 1, 0.9);
    cubic(cr, {-10, -56}, {-4, -60}, {4, -60}, {10, -56});
    strokeWith(cr, kCream, 1, 2.2);
    pk::line(cr, 0, -60, 0, -78, 0.8, 0x6A6058, 0.6);
    pk::line(cr, -5, -62, -3, -74, 1.4, 0xFFFFFF, 0.6);
    pk::gem(cr, 0, -33, 3.8, kMagenta);
}

void paintToucan(cairo_t* cr, int, int) {
    constexpr unsigned kBlack = 0x1C2030;
    // Only the head fur draws from this, 120 hairs at seven draws each. Any draw added before it
    // would change every hair.
    Rnd rnd(6200);
    shadow(cr, 6, 16, 105, 92);
    // Outer pairs first, the middle feather last and alone gold-tipped.
    for (int v : {0, 6, 1, 5, 2, 4, 3}) {
        // As on the parrot, t fans the tail from -1 to 1: the middle feather ends at (0, 112) and
        // the outer ones at 26 to either side and y = 102.
        const double t = (v - 3) / 3.0;
        feather(cr, 6 * t, 40, 26 * t, 112 - 10 * std::abs(t), 15, kBlack, v == 3 ? kGold : 0x1F7A6A);
    }
    for (double s : kSides) {
        for (const Row& r : kToucanRows) wingRow(cr, r, s);
        cubic(cr, {18 * s, -20}, {34 * s, -26}, {50 * s, -22}, {60 * s, -14});
        goldPath(cr, 2.2);
        pk::gem(cr, 60 * s, -14, 3.6, kEmerald);
    }

    // This patch spans y from 32 to 52 and the body painted next reaches down to 48, so only its
    // lower fringe stays visible.
    cairo_new_path(cr);
    ellipse(cr, 0, 42, 15, 10);
    flesh(cr, 0xE0302A, 0, 42, 15, [&] { scales(cr, -16, 32, 16, 52, 5, 0xE0302A, 0.5); });
    cairo_new_path(cr);
    ellipse(cr, 0, 6, 28, 42);
    flesh(cr, kBlack, 0, 6, 42, [&] { scales(cr, -30, -36, 30, 50, 7.5, light(kBlack, 0.35), 0.55); });
    cubic(cr, {-20, -22}, {-8, -15}, {8, -15}, {20, -22});
    goldPath(cr, 3.2);
    for (int k = -2; k <= 2; ++k) pk::gem(cr, 7.5 * k, 0.6 * k * k - 18.5, 2.6, k == 0 ? kMagenta : kEmerald);

    cairo_new_path(cr);
    ellipse(cr, 0, -36, 22, 19);
    flesh(cr, kBlack, 0, -36, 22, [&] {
        // The box slightly overshoots the head ellipse so hairs reach its edge, where the clip
        // trims them. Hairs point away from the head's centre, and the lean of 0.4 turns them
        // towards the tail.
        fur(cr, rnd, {.box = {-22, -56, 22, -16}, .count = 120, .length = 3.5, .centre = {0, -36}, .lean = {0, 0.4}},
            kBlack, 0.6);
    });

    for (double s : kSides) {
        cairo_new_path(cr);
        ellipse(cr, 14 * s, -42, 8.5, 11, 0.2 * s);
        flesh(cr, 0xF4E070, 14 * s, -42, 11);
        cairo_new_path(cr);
        // The blue patch lies over the yellow one and under the eye, so these three steps must
        // stay in this order.
        ellipse(cr, 15 * s, -44, 6.5, 6);
        flesh(cr, 0x3AA0E0, 15 * s, -44, 6.5);
        beastEye(cr, 15 * s, -44, {.r = 3.6, .colour = 0x80FFE0, .slit = false});
    }

    constexpr unsigned kFruit[3] = {kMagenta, 0xFF8A20, 0x8A40D0};
    for (double s : kSides)
        for (int k = 0; k <= 2; ++k) {
            // The fruits shrink and move inwards towards the head: the first is at x = 19, y = -80
            // with radius 6.5, the last at x = 16, y = -62 with radius 5.3.
            const double x = s * (19 - 1.5 * k), y = 9 * k - 80, r = 6.5 - 0.6 * k;
            pk::glowDot(cr, x, y, 2.2 * r, kFruit[k], 0.4);
            cairo_new_path(cr);
            circle(cr, x, y, r);
            flesh(cr, kFruit[k], x, y, r);
            // The tilt is taken from straight up, so changing the sign of s mirrors the leaf to
            // the other side.
            leaf(cr, x + 0.5 * s * r, y - 0.6 * r, 0.8 * s - kPi / 2, 1.2 * r, 0.4 * r, kEmerald);
        }

    // All cords of both nets go into one path and one stroke, so the half-transparent gold does
    // not thicken where they cross. It follows the fruits in order to lie over them.
    cairo_new_path(cr);
    for (double s : kSides)
        for (int j = 0; j <= 4; ++j) {
            cairo_move_to(cr, 10 * s, 7 * j - 90);
            cairo_line_to(cr, 27 * s, 7 * j - 84);
            cairo_move_to(cr, (12 + 3.5 * j) * s, -90);
            cairo_line_to(cr, (12 + 3.5 * j) * s, -58);
        }
    strokeWith(cr, kGold, 0.55, 0.6);

    cairo_new_path(cr);
    symSmooth(cr, {0, -121, 5, -119, 10, -108, 13.5, -84, 15, -60, 14.5, -48, 0, -46});
    // The clip below consumes the path, so the copy is kept for the final outline.
    cairo_path_t* beak = cairo_copy_path(cr);
    linearSource(cr, 0, -46, 0, -121,
                 {{0, 0x7AC83A, 1}, {0.22, 0xF0D020, 1}, {0.6, 0xFF8A20, 1}, {0.88, 0xE03020, 1}, {1, 0x3A0C0C, 1}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // A second gradient rounds the beak without hiding its colours: white fades out by x = -3,
    // black begins at x = 3, and the strip between stays as it was.
    linearSource(cr, -15, 0, 15, 0, {{0, 0xFFFFFF, 0.35}, {0.4, 0xFFFFFF, 0}, {0.6, 0, 0}, {1, 0, 0.45}});
    cairo_paint(cr);
    // Nine short marks per side, from y = -110 to -54. Near the tip the beak is narrower than
    // their outer end at x = 14, so the clip trims them to its edge.
    for (double s : kSides)
        for (int y = -110; y <= -54; y += 7) pk::line(cr, 14 * s, y, 9 * s, y + 3, 0.7, 0x3A1808, 0.5);
    // The clip has to go before the outline is stroked, or its outer half would be lost.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, beak);
    cairo_path_destroy(beak);
    strokeWith(cr, 0x3A1808, 0.95, 1.1);

    pk::line(cr, 0, -50, 0, -118, 1.4, 0x2A1008, 0.8);
    pk::line(cr, -5, -56, -6, -104, 1.6, 0xFFFFFF, 0.45);
    // w is about half the beak's width at that height, and the band's ends go 3 beyond it. The
    // curve bows towards the tip, with its middle at y - 1.75 and its ends at y + 2.
    for (auto [y, w] : {std::pair{-84.0, 13.8}, std::pair{-64.0, 15.0}}) {
        cubic(cr, {-w - 3, y + 2}, {-0.5 * w, y - 3}, {0.5 * w, y - 3}, {w + 3, y + 2});
        goldPath(cr, 2.6, 0x8AC040);
    }
    cubic(cr, {-14, -50}, {-6, -54}, {6, -54}, {14, -50});
    goldPath(cr, 3);
    pk::gem(cr, 0, -53, 3.4, kMagenta);
}

}  // namespace gfx::jungle
