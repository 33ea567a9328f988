// The hunters of the Red Canyon: the rattlesnake and the vulture.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w1_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::desert {

// ---- rattlesnake ---------------------------------------------------------------------------

namespace {

// kSnake is the body colour handed to shading and scales in all three pieces; the pale and dark
// tones make the diamonds and the cheek stripes.
constexpr unsigned kSnake = 0xc8a070;
constexpr unsigned kSnakePale = 0xf0dcb0;
constexpr unsigned kSnakeDark = 0x5a3420;

// Corners run top, right, bottom, left, so hw and hh are half sizes. The rhomb is left as the
// whole current path for the caller to fill.
void rhomb(cairo_t* cr, double cy, double hw, double hh) {
    polygon(cr, {{0, cy - hh}, {hw, cy}, {0, cy + hh}, {-hw, cy}});
}

// The diamond marking on one body piece, around (0, cy).
void snakePattern(cairo_t* cr, double cy, double hw, double hh) {
    // Three rhombs nest from large to small, each rebuilt because fillWith consumes the path. With
    // hw 21 the dark one is 17.22 wide to a side, which leaves a pale border of 3.78 at the side
    // corners.
    rhomb(cr, cy, hw, hh);
    fillWith(cr, kSnakePale, 0.95);
    rhomb(cr, cy, 0.82 * hw, 0.82 * hh);
    fillWith(cr, kSnakeDark, 0.95);
    rhomb(cr, cy, 0.3 * hw, 0.3 * hh);
    fillWith(cr, light(kSnakeDark, 0.25), 0.8);
    for (int k : {1, -1}) {
        // These corner spots overshoot on purpose of the clip: at hw 21 they sit at x = 26.25 with
        // radius 7.35 and reach 33.6, past the segment's edge at 28. Call snakePattern from inside
        // a part's clip, or they spill over.
        blot(cr, 1.25 * k * hw, cy - 0.9 * hh, 0.35 * hw, 0.35 * hh, kSnakeDark, 0.7);
        blot(cr, 1.25 * k * hw, cy + 0.9 * hh, 0.35 * hw, 0.35 * hh, kSnakeDark, 0.7);
    }
}

void snakeSegment(cairo_t* cr) {
    // Seven points down the right side; mir adds five mirrored ones, leaving out the two on the
    // axis, for twelve in all.
    const Outline o = mir({0, -50, 18, -46, 27, -24, 28, 0, 27, 24, 18, 46, 0, 50});
    const Box box = bbox(o);
    shadedOutline(
        cr, o, kSnake,
        [&] {
            // The diamond goes down first so that the scale rows run over it, and the sheen lies
            // over both.
            snakePattern(cr, 0, 21, 30);
            scaleRows(cr, box, 5.2, kSnake, 0.55);
            cairo_new_path(cr);
            cairo_rectangle(cr, -8, -50, 16, 100);
            // The sheen fades to nothing at both sides of its strip and peaks at 0.4 of the width,
            // x = -1.6, slightly left of the middle.
            linearSource(cr, -8, 0, 8, 0, {{0, 0xffffff, 0}, {0.4, 0xffffff, 0.22}, {1, 0xffffff, 0}});
            cairo_fill(cr);
        },
        0.9, 0.55);
    // Painted after shadedOutline has returned, so the gem and the gold lie over the finished body
    // and its clip does not cut them.
    ringedGem(cr, 0, 0, 3.75, 1.05, 3, kCyanGem);
    for (int k : {1, -1}) {
        pk::filigree(cr, 4 * k, -6, 13 * k, 0, 0.3 * k, kGold);
        pk::filigree(cr, 4 * k, 6, 13 * k, 0, -0.3 * k, kGold);
    }
}

void snakeTail(cairo_t* cr) {
    // The half widths belong to the spine points one by one, 26 at the top down to 9. The caps add
    // 0.2 * 26 = 5.2 above and 0.4 * 9 = 3.6 below, so the piece runs from about y = -57 to 21.6.
    const Outline o = taper({{0, -52}, {0, -26}, {0, 0}, {0, 18}}, {26, 21, 14, 9}, 0.2, 0.4);
    const Box box = bbox(o);
    shadedOutline(
        cr, o, kSnake,
        [&] {
            snakePattern(cr, -46, 17, 20);
            // Dark bands 5.5 high start 11 apart, so the gaps between them are 5.5 too. They are
            // 60 wide, more than the tail, and the clip trims them.
            for (double y : {-14.0, -3.0, 8.0}) {
                cairo_new_path(cr);
                cairo_rectangle(cr, -30, y, 60, 5.5);
                fillWith(cr, 0x241812, 0.92);
            }
            scaleRows(cr, box, 4.5, kSnake, 0.5);
        },
        0.9, 0.5);
    for (int i = 0; i < 6; ++i) {
        // The rattle's rings shrink as they go down: i = 0 gives centre 20 and half width 9.5, i =
        // 5 gives 53 and 5. The first one's corners at y = 17 overlap the tail's tip, and each
        // later ring covers the lower rim of the one before by 2.9.
        const double yc = 20 + 6.6 * i, h = 9.5 - 0.9 * i;
        cairo_new_path(cr);
        cairo_move_to(cr, -h, yc - 3);
        cairo_curve_to(cr, -1.15 * h, yc + 4, -0.5 * h, yc + 6, 0, yc + 6.5);
        cairo_curve_to(cr, 0.5 * h, yc + 6, 1.15 * h, yc + 4, h, yc - 3);
        // The closing edge sags below the two corners, so the top of the ring is hollow.
        cairo_curve_to(cr, 0.6 * h, yc - 1, -0.6 * h, yc - 1, -h, yc - 3);
        cairo_close_path(cr);
        shaded(cr, i % 2 == 0 ? 0xc8ac78 : 0xd8c090, {-h, yc - 4, h, yc + 7}, {}, 0.7, 0.4);
        pk::line(cr, -0.6 * h, yc + 1, 0.4 * h, yc + 1, 0.5, 0xfff4d8, 0.5);
    }
    pk::glowDot(cr, 0, 58, 7, 0xffb040, 0.5);
    pk::gem(cr, 0, 26, 2.4, kRedGem);
}

void snakeHead(cairo_t* cr) {
    // Neck, tongue and head are painted in that order: the head, from y = -58 to 12, then hides
    // the neck's upper end at -4 and the tongue's root at -54.
    const Outline neck = taper({{0, -4}, {2, 14}, {4, 32}, {1, 50}, {0, 64}}, {15, 13.5, 17, 21, 24}, 0.3, 0.2);
    const Box neckBox = bbox(neck);
    shadedOutline(
        cr, neck, kSnake,
        [&] {
            snakePattern(cr, 40, 13, 17);
            scaleRows(cr, neckBox, 4.6, kSnake, 0.55);
        },
        0.8, 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -54);
    cairo_curve_to(cr, -1, -58, 1, -61, 0, -64);
    cairo_line_to(cr, -3, -69);
    // A second subpath starts at the fork, so one stroke paints the stem and both prongs. The
    // round cap set below stays in the context until rattlesnake restores it.
    cairo_move_to(cr, 0, -64);
    cairo_line_to(cr, 3, -69);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeWith(cr, 0xd02838, 1, 1.3);
    const Outline head = mir({0, -58, 8, -57, 14, -51, 19, -40, 24, -27, 27, -13, 24, 0, 16, 8, 0, 12});
    const Box headBox = bbox(head);
    const unsigned brow = mix(kSnake, kSnakeDark, 0.15);
    shadedOutline(
        cr, head, kSnake,
        [&] {
            // The rows start at y = -40 instead of the box's top, because the lozenges further
            // down cover the snout and end at -41.
            scaleRows(cr, {headBox.x0, -40, headBox.x1, headBox.y1}, 3.4, kSnake, 0.5);
            for (int k : {1, -1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, 17 * k, -30);
                cairo_curve_to(cr, 19 * k, -20, 20 * k, -10, 18 * k, 0);
                strokeWith(cr, kSnakePale, 0.7, 4.5);
                // No new path is needed, as strokeWith has consumed the last one. The dark line is
                // thinner and shifted 1 outward: at the top it covers 16.8 to 19.2 of the pale
                // 14.75 to 19.25, so the pale shows on the inner side.
                cairo_move_to(cr, 18 * k, -30);
                cairo_curve_to(cr, 20 * k, -20, 21 * k, -10, 19 * k, 0);
                strokeWith(cr, kSnakeDark, 0.9, 2.4);
            }
            polygon(cr, {{0, -18}, {11, -2}, {6, 8}, {0, 0}, {-6, 8}, {-11, -2}});
            fillWith(cr, kSnakeDark, 0.75);
            for (int k : {1, -1}) {
                polygon(cr, {{9.0 * k, -40}, {16.0 * k, -42}, {19.0 * k, -36}, {14.0 * k, -29}, {9.0 * k, -32}});
                // Kept as given: the left plate's box is reversed, so it
                // shades the other way round.
                shaded(cr, brow, {9.0 * k - 1, -42, 19.0 * k, -29}, {}, 0.5, 0.3);
                for (int j = 0; j < 3; ++j) {
                    // Three lozenges a side step outward and back, from (3, -49) through (7.5,
                    // -46.5) to (12, -44).
                    const double x = k * (4.5 * j + 3), y = 2.5 * j - 49;
                    polygon(cr, {{x - 2.4, y}, {x, y - 2.6}, {x + 2.4, y}, {x, y + 3}});
                    strokeWith(cr, dark(kSnake, 0.5), 0.6, 0.45);
                }
            }
            blot(cr, -7, -44, 9, 5, 0xffffff, 0.22, -0.4);
        },
        1.0, 0.5);
    for (int k : {1, -1}) {
        pk::filigree(cr, 3 * k, -26, 9 * k, -34, 0.35 * k, kGold);
        pk::filigree(cr, 3 * k, -16, 10 * k, -10, -0.35 * k, kGold);
    }
    ringedGem(cr, 0, -21, 4.25, 1.19, 3.4, kCyanGem);
    for (int k : {1, -1}) {
        fillCircle(cr, 14 * k, -47, 1.6, kNose, 0.85);
        pk::glowDot(cr, 14 * k, -47, 3.4, 0xff6030, 0.55);
        fillCircle(cr, 5 * k, -54, 1, kNose, 0.9);
        // The angle changes sign with k, so the two eyes lean as mirror images.
        beastEye(cr, 19.5 * k, -33,
                 {.r = 4.2, .colour = 0xffc020, .angle = -0.5 * k, .slitWidth = 0.16, .squash = 0.8});
    }
}

}  // namespace

// The only world-1 painter that reads a: 1 a body segment, 2 the tail with
// its rattle, anything else the head.
void rattlesnake(cairo_t* cr, int a, int) {
    cairo_save(cr);
    // cairo_save does not cover the path, so a path left by the caller is dropped here before a
    // piece adds to it.
    cairo_new_path(cr);
    if (a == 1)
        snakeSegment(cr);
    else if (a == 2)
        snakeTail(cr);
    else
        snakeHead(cr);
    cairo_restore(cr);
}

}  // namespace gfx::desert
// ---- vulture ---------------------------------------------------------------------------------

namespace gfx::desert {

// Builds the vane in the feather's own axes, u along it and n across. The 16 draws happen whatever
// the colours and length are, so changing those leaves the caller's later draws in place.
void feather(cairo_t* cr, Pt root, Pt tip, double w, unsigned c, Rng& rng, unsigned tipColour) {
    const Pt d = tip - root;
    // The floor keeps the division finite when root and tip coincide; d is then zero and the
    // outline collapses onto the root.
    const double L = std::max(length(d), 1e-6);
    const Pt u = (1 / L) * d, n{-u.y, u.x};
    auto at = [&](double a, double b) { return root + a * u + b * n; };
    cairo_new_path(cr);
    // These are control points, not points on the edge: the vane swells to only about 0.75 w on
    // either side. The base stays open by 0.7 w and is closed with a straight line.
    const Pt s0 = at(0, -0.35 * w), a1 = at(0.3 * L, -w), a2 = at(0.85 * L, -0.85 * w);
    const Pt b1 = at(0.85 * L, 0.9 * w), b2 = at(0.3 * L, 0.95 * w), e = at(0, 0.35 * w);
    cairo_move_to(cr, s0.x, s0.y);
    cairo_curve_to(cr, a1.x, a1.y, a2.x, a2.y, tip.x, tip.y);
    cairo_curve_to(cr, b1.x, b1.y, b2.x, b2.y, e.x, e.y);
    cairo_close_path(cr);
    const Pt g0 = root + w * n, g1 = root - w * n + 0.3 * d;
    // The stops swap with the direction so that the lighter edge faces the lower right. For a
    // feather pointing straight down n points left, the gradient starts there, and the dark stop
    // comes first.
    if (u.x - u.y < 0)
        linearSource(cr, g0.x, g0.y, g1.x, g1.y, {{0, dark(c, 0.35), 1}, {0.5, c, 1}, {1, light(c, 0.25), 1}});
    else
        linearSource(cr, g0.x, g0.y, g1.x, g1.y, {{0, light(c, 0.25), 1}, {0.5, c, 1}, {1, dark(c, 0.35), 1}});
    cairo_fill_preserve(cr);
    // cairo_clip consumes the path and the barbs replace it, so the vane is copied for the outline
    // stroked after the restore. The copy is ours to destroy.
    cairo_path_t* vane = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    if (tipColour != 0) {
        linearSource(cr, root.x, root.y, tip.x, tip.y, {{0, tipColour, 0}, {0.7, tipColour, 0}, {1, tipColour, 0.7}});
        cairo_paint(cr);
    }
    for (int i = 1; i <= 8; ++i) {
        // Barbs leave the shaft from 0.2 L to 0.9 L and slant 0.08 L toward the tip. Their reach
        // of 0.8 to 1.1 w exceeds the vane's half width, so the clip ends them at the edge.
        const double s = (0.1 * i + 0.1) * L;
        for (int q : {1, -1}) {
            const double b = q * w * (0.8 + 0.30000000000000004 * rng.unit());
            const Pt from = root + s * u, to = root + (s + 0.08 * L) * u + b * n;
            pk::line(cr, from.x, from.y, to.x, to.y, 0.35, q > 0 ? dark(c, 0.4) : light(c, 0.3), 0.55);
        }
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, vane);
    cairo_path_destroy(vane);
    strokeWith(cr, dark(c, 0.7), 0.85, 0.5);
    const Pt shaftEnd = root + (0.95 * L) * u;
    // The shaft is 0.12 w thick; the floor of 0.4 takes over for w below about 3.3.
    pk::line(cr, root.x, root.y, shaftEnd.x, shaftEnd.y, std::max(0.12 * w, 0.4), light(c, 0.55), 0.85);
}

namespace {

constexpr unsigned kVultureBrown = 0x5a3e2c;
constexpr unsigned kVultureDark = 0x2e2420;
constexpr unsigned kVultureTip = 0x3ad8c8;

}  // namespace

// Paints from back to front: tail, wings, body, ruff, neck, head, beak and eyes, so that later
// parts hide the roots of earlier ones.
void vulture(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    // One generator runs through the whole bird. The nine tail feathers alone take 9 * 16 = 144
    // draws, so adding or reordering a feather changes the details of everything painted after it.
    Rng rng(1404);
    for (int j = -4; j <= 4; ++j) {
        // The tail fans 0.48 radians to each side of straight down. The parity test further on
        // compares with 0 because j % 2 is -1 for negative odd j.
        const double a = kPi / 2 + 0.12 * j;
        feather(cr, {2.0 * j, 52}, {2 * j + 58 * std::cos(a), 52 + 58 * std::sin(a)}, 6.2,
                j % 2 == 0 ? kVultureBrown : 0x30251f, rng, kVultureTip);
    }
    for (int s : {1, -1}) {
        for (int F = 0; F <= 6; ++F) {
            // g runs from 0 to 1 along the wing tip while the angle turns from -0.38 to 0.77. The
            // length is 34.6 at F = 0, peaks at 39.4 for F = 2 and falls to 27.4 at F = 6.
            const double g = F / 6.0, p = 1.15 * g - 0.38, K = 40 - 18 * std::fabs(g - 0.3);
            const Pt root{s * (92 + 10 * g), 26 * g - 26};
            feather(cr, root, root + Pt{s * K * std::cos(p), K * std::sin(p)}, 5.2,
                    F % 2 == 0 ? mix(kVultureDark, kVultureBrown, 0.3) : kVultureDark, rng, kVultureTip);
        }
        for (int c = 0; c <= 10; ++c) {
            // Runs from the wing tip inward, roots from x = 96 to 24, so inner feathers lie over
            // outer ones. The sine term lets the middle of the row hang lowest.
            const double e = c / 10.0;
            feather(cr, {s * (96 - 72 * e), 2 * e - 18}, {s * (102 - 76 * e), 26 - 4 * e + 12 * std::sin(kPi * e)}, 6.6,
                    c % 2 == 0 ? kVultureDark : mix(kVultureDark, kVultureBrown, 0.4), rng, c % 3 == 0 ? kVultureTip : 0);
        }
        const Outline panel{{18.0 * s, -38}, {52.0 * s, -44}, {86.0 * s, -42}, {110.0 * s, -34},
                            {104.0 * s, -18}, {80.0 * s, -6}, {48.0 * s, 0}, {22.0 * s, 4}};
        shadedOutline(cr, panel, kVultureBrown, {}, 0.8, 0.3);
        struct Row {
            int n;
            double M, B;
            unsigned colour;
            double width;
            unsigned tip;
        };
        for (Row row : {Row{9, 80, -32, light(0x8a5232, 0.15), 4.4, 0}, Row{7, 70, -22, 0x8a5232, 4, 0},
                        Row{5, 60, -12, kVultureBrown, 3.6, kVultureTip}})
            for (int i = 0; i < row.n; ++i) {
                // Feathers sit at the centres of equal cells: the row with n = 5 and M = 60 gives
                // x = 30, 42, 54, 66, 78. Rows go from the upper edge down, each over the tips of
                // the one before.
                const double t = (i + 0.5) / row.n, x = 24 + row.M * t, y = row.B + 4 * t - 4 * std::sin(kPi * t);
                feather(cr, {s * x, y - 4}, {s * (x + 5), y + 12}, row.width, row.colour, rng, row.tip);
            }
        cairo_new_path(cr);
        cairo_move_to(cr, 20 * s, -38);
        cairo_curve_to(cr, 50 * s, -46, 84 * s, -44, 106 * s, -34);
        strokeWith(cr, 0xe8d8b8, 0.6, 3.2);
        cairo_move_to(cr, 24 * s, -36);
        cairo_curve_to(cr, 52 * s, -43, 82 * s, -41, 102 * s, -33);
        goldStroke(cr, 0.9);
        for (double x : {40.0, 60.0, 80.0}) pk::filigree(cr, x * s, -36, (x + 8) * s, -28, 0.4 * s, kGold);
        ringedGem(cr, 104 * s, -32, 4.5, 1.26, 3.6, kVultureTip);
    }
    shadedOutline(
        cr, mir({0, -56, 20, -52, 30, -30, 30, 10, 24, 44, 12, 62, 0, 66}), kVultureBrown,
        [&] {
            for (int i = 0; i <= 10; ++i)
                for (int j = -3; j <= 3; ++j) {
                    // Odd rows shift by half the spacing of 9, like bricks. Feathers are 14 long
                    // on rows 10 apart, so each row covers the tips above it.
                    const double x = 9 * j + 4.5 * (i % 2);
                    feather(cr, {x, 10.0 * i - 49}, {1.1 * x, 10.0 * i - 35}, 4.6, i % 3 == 0 ? 0x6a4630 : kVultureBrown, rng, 0);
                }
        },
        0.9, 0.55);
    furShape(cr, mir({0, -78, 14, -74, 26, -62, 28, -48, 18, -40, 0, -38}), 0xeee2cc, rng, 3.4, 260, from(0, -64), 6, 0.9);
    shadedOutline(cr, taper({{0, -62}, {0, -74}, {0, -82}}, {8, 6.5, 7.5}, 0.7, 0.7), 0xc06a5a, {}, 0.7, 0.5);
    ellipse(cr, 0, -92, 11, 13);
    shaded(
        cr, 0xd27a66, {-11, -105, 11, -79},
        [&] {
            for (int i = 0; i < 26; ++i) {
                // Each draw has its own statement: C++ leaves the evaluation order of function
                // arguments open, and the order x, y, h is part of the picture.
                const double x = -10 + 20 * rng.unit();
                const double y = -104 + 24 * rng.unit();
                const double h = 2 + 2 * rng.unit();
                cairo_new_path(cr);
                cairo_move_to(cr, x - h, y);
                cairo_curve_to(cr, x - 0.3 * h, y - 1.2, x + 0.3 * h, y + 1.2, x + h, y);
                strokeWith(cr, 0x7a3428, 0.45, 0.45);
            }
            fur(cr, rng, {-6, -92, 6, -80}, 40, backward(0.1), 0x5a3a30, 2.5, 0.5, 0.6);
            blot(cr, -3, -96, 5, 6, 0xf8c0a0, 0.4);
        },
        0.7, 0.5);
    cairo_new_path(cr);
    cairo_move_to(cr, -5.5, -100);
    cairo_curve_to(cr, -6, -108, -4, -116, 0, -121);
    cairo_curve_to(cr, 4, -116, 6, -108, 5.5, -100);
    cairo_close_path(cr);
    shaded(cr, 0xe8dcc0, {-6, -121, 6, -100}, [&] { blot(cr, 0, -119, 4, 5, 0x3a2a20, 0.9); }, 0.6, 0.3);
    ellipse(cr, 0, -101, 1.6, 1);
    fillWith(cr, kNose, 0.8);
    ellipse(cr, 0, -76, 8.5, 3.2);
    goldStroke(cr, 1.3);
    ringedGem(cr, 0, -73, 3, 0.84, 2.4, kRedGem);
    for (int k : {1, -1})
        beastEye(cr, 8 * k, -94, {.r = 3.2, .colour = 0xffa020, .angle = -0.8 * k, .slitWidth = 0, .squash = 0.8});
    cairo_restore(cr);
}

}  // namespace gfx::desert
