// The insects of the Asteroid Belt: fifteen space creatures, from the comet
// fly and the star hawk to the trilobite, each painted in one still pose
// seen from above, head toward -y. Dark indigo, violet and slate shells set
// with gold filigree and gems, stars and star specks, craters and glowing
// cracks, nebula glows and crystal facets. The play field adds the flying
// wings, the beat and the sway from the look record; a body painter draws
// only what belongs to the resting body (the mole cricket's folded fore
// wings, halteres). Every painter ignores its two ints; its random details
// come from an Rng it seeds itself with a literal, drawn in painting order,
// so each picture is the same on every call and thread.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "art/insects/insect_limb.h"
#include "art/insects/insect_paths.h"
#include "art/insects/insects.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx {

namespace {

// ---- kit ---------------------------------------------------------------------

// The belt's five accent tones; each painter adds body colours of its own.
constexpr unsigned kViolet = 0x8A5CFF;  // nebula: glows, gems, cracks, rim light
constexpr unsigned kComet = 0x9AE8FF;   // comet glows, stars, gems, eye glows, antenna tips
constexpr unsigned kCream = 0xFFF2D0;   // stars, specks, bright rims, spots, sparks
constexpr unsigned kGold = 0xE8C060;    // filigree, the coiled proboscis
constexpr unsigned kBronze = 0xB07A44;  // shields, horns, spines, knobs, granules

using pk::dark;
using pk::hue;
using pk::light;
using pk::mix;

using P = Pt;

// The belt's random-detail state: one 32-bit xorshift word, seeded with a
// literal by each painter that scatters anything.
struct Rng {
    std::uint32_t state;
};

// Steps the state (13, 17, 5) and returns its low 16 bits as 0..1, both
// ends included. The state moves before the first draw is read.
double xorshiftUnit(Rng& rng) {
    std::uint32_t x = rng.state;
    pm::xorshift32(x);
    rng.state = x;
    return pm::unitOf<16>(x);
}

// ---- strokes -------------------------------------------------------------------

// A four-pointed sparkle over a glow: the sides curve in almost to the
// centre, leaving four thin rays of length r.
void star(cairo_t* cr, double x, double y, double r, unsigned c, double alpha) {
    pk::glowDot(cr, x, y, 1.6 * r, c, .6 * alpha);
    const double k = .12 * r;
    cairo_move_to(cr, x, y - r);
    cairo_curve_to(cr, x + k, y - k, x + k, y - k, x + r, y);
    cairo_curve_to(cr, x + k, y + k, x + k, y + k, x, y + r);
    cairo_curve_to(cr, x - k, y + k, x - k, y + k, x - r, y);
    cairo_curve_to(cr, x - k, y - k, x - k, y - k, x, y - r);
    cairo_close_path(cr);
    fill(cr, light(c, .6), alpha);
}

// A crater lit from the upper left: a dished floor, a lit lower-right wall
// and a shaded upper-left one. The walls keep a least width, so small
// craters still show a rim.
void crater(cairo_t* cr, double x, double y, double r, unsigned c) {
    disc(cr, x, y, r);
    fillRadial(cr, x - .3 * r, y - .3 * r, .1 * r, x, y, r,
               {{0, dark(c, .55), 1}, {.7, dark(c, .3), 1}, {1, light(c, .35), 1}});
    arc(cr, x, y, r, -.2 * kPi, .8 * kPi);
    stroke(cr, light(c, .5), .8, std::max(.22 * r, .35));
    arc(cr, x, y, r, .8 * kPi, 1.8 * kPi);
    stroke(cr, dark(c, .7), .7, std::max(.16 * r, .3));
}

// Paints the caller's path as a crystal facet along the gradient line
// (x0, y0)-(x1, y1), then outlines it; the path is consumed.
void crystalFill(cairo_t* cr, double x0, double y0, double x1, double y1, unsigned c) {
    fillLinear(cr, x0, y0, x1, y1, {{0, light(c, .7), .97}, {.45, c, .92}, {1, dark(hue(c, 30), .35), .95}}, true);
    stroke(cr, dark(c, .6), .9, .45);
}

// The closed outline of a stroke along the cubic p0 p1 p2 p3 whose width
// runs from w0 to w1, from 19 samples; builds the path, paints nothing. The
// tangent is taken across two hundredths of the curve, one-sided at the
// ends, and never shorter than 1e-6, so a curve of four equal points still
// gives a finite (collapsed) outline.
void taper(cairo_t* cr, P p0, P p1, P p2, P p3, double w0, double w1) {
    constexpr int kSamples = 19;
    P left[kSamples], right[kSamples];
    for (int i = 0; i < kSamples; ++i) {
        const double t = i / 18.0;
        const P c = bezier(p0, p1, p2, p3, t);
        const P ahead = t + .01 >= 1 ? p3 : bezier(p0, p1, p2, p3, t + .01);
        const P behind = t - .01 <= 0 ? p0 : bezier(p0, p1, p2, p3, t - .01);
        const double dx = ahead.x - behind.x, dy = ahead.y - behind.y;
        const double len = std::max(std::hypot(dx, dy), 1e-6);
        const double h = (w0 + (w1 - w0) * t) / 2;
        left[i] = {c.x - h * dy / len, c.y + h * dx / len};
        right[i] = {c.x + h * dy / len, c.y - h * dx / len};
    }
    cairo_move_to(cr, left[0].x, left[0].y);
    for (int i = 1; i < kSamples; ++i) cairo_line_to(cr, left[i].x, left[i].y);
    for (int i = kSamples - 1; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_close_path(cr);
}

// A glowing crack through the points: a wide faint halo of K under a thin
// bright line. Leaves round joins set.
void crack(cairo_t* cr, std::initializer_list<double> xy, unsigned k) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    polyline(cr, xy);
    stroke(cr, k, .35, 1.6);
    polyline(cr, xy);
    stroke(cr, light(k, .6), .95, .45);
}

// A limb or antenna through the points in two passes, an outline of
// dark(c, .75) and the colour, with a joint disc of .75 w on each inner
// point when `joints`. Leaves round caps and joins set.
void twoPass(cairo_t* cr, std::initializer_list<P> points, double w, unsigned c, bool joints) {
    auto path = [&] {
        cairo_move_to(cr, points.begin()->x, points.begin()->y);
        for (const P* p = points.begin() + 1; p != points.end(); ++p) cairo_line_to(cr, p->x, p->y);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    path();
    stroke(cr, dark(c, .75), .95, w + .5);
    path();
    stroke(cr, c, 1, w);
    if (!joints) return;
    for (const P* p = points.begin() + 1; p + 1 < points.end(); ++p) {
        disc(cr, p->x, p->y, .75 * w);
        fill(cr, light(c, .3), 1);
    }
}

// Where star specks fall: x0 + w u, y0 + h u, radius r0 + dr u and alpha
// alpha0 + .5 u, in that order of draws.
struct SpeckField {
    double x0, w, y0, h, r0, dr, alpha0;
};

// n cream star specks from an Rng seeded with `seed`.
void starSpecks(cairo_t* cr, std::uint32_t seed, int n, const SpeckField& f) {
    Rng rng{seed};
    for (int k = 0; k < n; ++k) {
        const double x = f.x0 + f.w * xorshiftUnit(rng);
        const double y = f.y0 + f.h * xorshiftUnit(rng);
        const double r = f.r0 + f.dr * xorshiftUnit(rng);
        disc(cr, x, y, r);
        const double alpha = f.alpha0 + .5 * xorshiftUnit(rng);
        fill(cr, kCream, alpha);
    }
}

// A shallow band arc across a body at height y, half width w, bowing `sag`
// toward the tail.
void band(cairo_t* cr, double y, double w, double sag) {
    cairo_move_to(cr, -w, y);
    cairo_curve_to(cr, -.4 * w, y + sag, .4 * w, y + sag, w, y);
}

// ---- bodies 0-4 ------------------------------------------------------------------

// A fly trailing a comet tail: a violet-bronze abdomen with cream bands, a
// bristled thorax under a comet-blue shield, large pink eyes.
void paintCometFly(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x5A4AA8;
    pk::glowDot(cr, 0, 11, 8, kComet, .3);
    curves(cr, {-3.4, 5, -3, 11, -1.4, 16, 0, 19.5, 1.4, 16, 3, 11, 3.4, 5});
    fillLinear(cr, 0, 5, 0, 19.5, {{0, 0xFFFFFF, .9}, {.3, kComet, .6}, {1, kViolet, 0}});
    for (double s : kSides) pk::line(cr, 1.6 * s, 7, .8 * s, 17.5, .4, kComet, .6);
    star(cr, 1.2, 13.5, 1.2, kCream, .9);
    star(cr, -.9, 16.8, .9, kComet, .8);
    for (double s : kSides) {
        leg(cr, 2.5 * s, -4, 6 * s, -6, 7 * s, -9.5, .5, 0x302848);
        leg(cr, 3 * s, -2, 6.5 * s, 0, 7.5 * s, 3, .5, 0x302848);
        leg(cr, 2.5 * s, 0, 5.5 * s, 4, 5.8 * s, 8, .5, 0x302848);
    }
    curves(cr, {0, 11.5, 2.4, 9.5, 4, 5, 3.8, 2, 3.6, -.5, 1.5, -1.2, 0, -1.2, -1.5, -1.2, -3.6, -.5, -3.8, 2, -4, 5,
                -2.4, 9.5, 0, 11.5});
    pk::chitin(cr, mix(kBody, kBronze, .3), -4, -1, 4, 11.5, .6);
    for (int j = 0; j < 3; ++j) {
        band(cr, 2.6 + 2.7 * j, 3.4 - .8 * j, .9);
        stroke(cr, kCream, .75, .45);
    }
    pk::segment(cr, 0, -3.6, 4.2, 4, kBody, 0);
    Rng rng{17};
    for (int k = 0; k < 14; ++k) {
        const double a = kPi * xorshiftUnit(rng) - kPi;  // the upper half
        pk::line(cr, 3.6 * std::cos(a), 3.4 * std::sin(a) - 3.6, 4.5 * std::cos(a), 3.4 * std::sin(a) - 4.4, .3,
                 0x1A1430, .8);
    }
    pk::mirrored(cr, {0, -6.2, 1.8, -5.2, 1.6, -2.2, 0, -1.2});
    pk::chitin(cr, kComet, -2, -6.2, 2, -1.2, .4);
    pk::segment(cr, 0, -9, 4.4, 2.8, dark(kBody, .2), 0);
    pk::eye(cr, 2.7, -9.6, 2.7, 0xFF5A8A);
    pk::eye(cr, -2.7, -9.6, 2.7, 0xFF5A8A);
    pk::glowDot(cr, 0, -11, 2.2, kComet, .9);
    for (double s : kSides) pk::antenna(cr, .6 * s, -11.4, 2 * s, -14, .5 * s, kBody, kComet);
    pk::glowDot(cr, 0, -12.5, 6.5, kComet, .25);  // over the head
}

// A hawk moth: a spindle-shaped indigo abdomen with spots, a tail spike, a
// sparkling thorax with cream rims and filigree, a coiled gold proboscis.
void paintStarHawk(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x3A2C7A;
    cairo_move_to(cr, -1.2, 14);
    cairo_line_to(cr, 0, 19.5);
    cairo_line_to(cr, 1.2, 14);
    cairo_close_path(cr);
    fillLinear(cr, 0, 14, 0, 19.5, {{0, kCream, .85}, {1, kViolet, 0}});
    curves(cr, {0, 15.5, 1.8, 12, 3.4, 6, 3.3, 1, 3.2, -2, 1.6, -2.5, 0, -2.5, -1.6, -2.5, -3.2, -2, -3.3, 1, -3.4, 6,
                -1.8, 12, 0, 15.5});
    pk::chitin(cr, kBody, -3.4, -2.5, 3.4, 15.5, .6);
    for (int i = 0; i < 5; ++i) {
        const double y = 1.6 + 2.6 * i, w = 3.1 - .42 * i;
        pk::line(cr, -.9 * w, y + .6, .9 * w, y + .6, .35, dark(kBody, .5), .8);
        for (double s : kSides) {
            disc(cr, .62 * w * s, y - .3, .55);
            fill(cr, i % 2 ? kCream : light(kViolet, .4), 1);
        }
    }
    pk::line(cr, 0, 0, 0, 13, .5, light(kViolet, .5), .7);
    star(cr, 0, 14.6, 1.4, kCream, 1);
    pk::segment(cr, 0, -5, 4, 4.8, mix(kBody, 0x6A50B8, .4), 0);
    for (double s : kSides) {
        cubic(cr, {.8 * s, -9.2}, {3.8 * s, -8.4}, {4.2 * s, -3.6}, {1.4 * s, -.8});
        stroke(cr, kCream, .7, .5);
        pk::filigree(cr, .8 * s, -2, 3.2 * s, -4, .35 * s, kGold);
    }
    star(cr, 0, -5.2, 2.2, kCream, 1);
    pk::segment(cr, 0, -10.6, 2.8, 2.2, dark(kBody, .2), 0);
    for (double s : kSides) {
        pk::eye(cr, 2.1 * s, -10.8, 1.9, 0x7AB8FF);
        cubic(cr, {.9 * s, -12.4}, {2 * s, -15.5}, {3 * s, -16.5}, {4.6 * s, -17.2});
        cairo_line_to(cr, 5.4 * s, -16.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, 0xD8D0F0, 1, .8);
        pk::glowDot(cr, 5.4 * s, -16.4, 1.4, kCream, .9);
    }
    // The coil turns about 1.6 times from (0, -16.4) inward to radius .32.
    cairo_move_to(cr, 0, -12.6);
    for (int k = 0; k <= 24; ++k) {
        const double a = kPi / 2 + .42 * k, q = 2 - .07 * k;
        cairo_line_to(cr, q * std::cos(a), -14.6 - .9 * q * std::sin(a));
    }
    stroke(cr, kGold, .95, .45);
}

// A horned beetle whose wing cases are a slate meteor rock: speckled,
// cratered, split by glowing cracks; a cratered pronotum, a bronze horn.
void paintMeteorBeetle(cairo_t* cr, int, int) {
    constexpr unsigned kRock = 0x6C6270, kPronotum = 0x8A5E48, kLegs = 0x5A4838;
    for (double s : kSides) {
        leg(cr, 8 * s, -8, 17 * s, -14, 22 * s, -22, 1.5, kLegs);
        leg(cr, 10 * s, 0, 20 * s, 1, 27 * s, -4, 1.5, kLegs);
        leg(cr, 9 * s, 8, 19 * s, 15, 24 * s, 26, 1.6, kLegs);
        for (double t : {.35, .7}) {
            pk::line(cr, (17 + 5 * t) * s, -14 - 8 * t, (15.6 + 5 * t) * s, -14.4 - 8 * t, .5, kBronze, 1);
            pk::line(cr, (20 + 7 * t) * s, 1 - 5 * t, (20 + 7 * t) * s, 2.6 - 5 * t, .5, kBronze, 1);
            pk::line(cr, (19 + 5 * t) * s, 15 + 11 * t, (20.5 + 5 * t) * s, 15 + 11 * t, .5, kBronze, 1);
        }
    }
    ellipse(cr, 0, 10, 13.5, 17);
    pk::chitin(cr, kRock, -13.5, -7, 13.5, 27, 1);
    cairo_save(cr);
    ellipse(cr, 0, 10, 13.5, 17);
    cairo_clip(cr);
    Rng rng{404};
    for (int k = 0; k < 70; ++k) {
        const double x = 26 * xorshiftUnit(rng) - 13;
        const double y = 32 * xorshiftUnit(rng) - 6;
        const double r = .5 * xorshiftUnit(rng) + .3;
        disc(cr, x, y, r);
        const double tone = xorshiftUnit(rng);
        fill(cr, tone > .5 ? light(kRock, .3) : dark(kRock, .45), .5);  // exactly .5 is dark
    }
    struct Crater {
        double x, y, r;
    };
    for (const Crater c : {Crater{-6.5, 3, 3}, Crater{7, 7, 2.2}, Crater{-4.5, 16, 2.4}, Crater{6, 18.5, 3.2},
                           Crater{-9.5, 10, 1.3}, Crater{2, 23.5, 1.5}, Crater{10, 0, 1.2}})
        crater(cr, c.x, c.y, c.r, kRock);
    crack(cr, {-11, 6, -8, 8, -7.5, 12, -3, 13, -1, 18}, kViolet);
    crack(cr, {12, 11, 9.5, 12, 8.5, 14.5, 3.5, 13}, kViolet);
    crack(cr, {-3, 0, -1.5, 4, -2.6, 8}, 0xFF7AD8);
    cairo_restore(cr);
    pk::line(cr, 0, -6, 0, 26.5, .9, dark(kRock, .7), .9);
    pk::line(cr, .5, -5, .5, 25, .4, light(kRock, .3), .5);
    pk::mirrored(cr, {0, -17.5, 6.5, -16.5, 11, -12, 12, -6.5, 9.5, -3, 0, -4.5});
    pk::chitin(cr, kPronotum, -12, -17.5, 12, -3, .9);
    crater(cr, 6, -9, 1.4, kPronotum);
    crater(cr, -7, -7.5, 1, kPronotum);
    for (double s : kSides) pk::filigree(cr, 2 * s, -5.8, 8 * s, -8.5, .3 * s, kGold);
    pk::gem(cr, 0, -9.5, 2.2, kViolet);
    pk::segment(cr, 0, -19.5, 4.6, 2.8, dark(kRock, .3), 0);
    pk::eye(cr, 3.6, -19.8, 1.5, 0xC080FF);
    pk::eye(cr, -3.6, -19.8, 1.5, 0xC080FF);
    curves(cr, {-4.2, -19.5, -4.6, -25, -3.2, -29, -.6, -31, .6, -31.5, 1.8, -30.6, 1.4, -29.2, 1, -26.5, 2.8, -23,
                4.2, -19.5});
    pk::chitin(cr, mix(kBronze, kCream, .15), -4.6, -31.5, 4.2, -19.5, .8);
    for (int k = 0; k < 4; ++k)
        pk::line(cr, .6 * k - 3, -21.5 - 2.2 * k, 3 - .8 * k, -21 - 2.2 * k, .35, dark(kBronze, .5), .6);
    pk::glowDot(cr, .2, -29.8, 2, kViolet, .9);
}

// Legs of the space tick, right side: base, knee, foot and the way the
// claw hooks (-1 forward, +1 back).
struct TickLeg {
    P base, knee, foot;
    double hook;
};
constexpr TickLeg kTickLegs[] = {{{6, -7}, {13, -12}, {15, -19}, -1},
                                 {{8, -4}, {16, -6}, {20, -11}, -1},
                                 {{9, 1}, {17, 3}, {21, 8}, 1},
                                 {{8, 5}, {14, 11}, {16, 18}, 1}};

// A tick: a round violet body with a nebula window full of stars in its
// back, a bronze shield, hooked claws, chelicerae and a barbed hypostome.
void paintSpaceTick(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x6A3AB0;
    for (double s : kSides)
        for (const TickLeg& l : kTickLegs) {
            leg(cr, l.base.x * s, l.base.y, l.knee.x * s, l.knee.y, l.foot.x * s, l.foot.y, 1.2, 0x8A6A50);
            disc(cr, (l.knee.x + l.foot.x) / 2 * s, (l.knee.y + l.foot.y) / 2, .7);
            fill(cr, kBronze, 1);
            // The claw runs on along the shin, then bends aside by the hook.
            const double len = std::hypot(l.foot.x - l.knee.x, l.foot.y - l.knee.y);
            const double ux = (l.foot.x - l.knee.x) / len, uy = (l.foot.y - l.knee.y) / len;
            const double x2 = l.foot.x, y2 = l.foot.y, h = l.hook;
            cubic(cr, {x2 * s, y2}, {(x2 + 2 * ux) * s, y2 + 2 * uy},
                  {(x2 + 2.4 * ux - 1.6 * h * uy) * s, y2 + 2.4 * uy + 1.6 * h * ux},
                  {(x2 + ux - 2.2 * h * uy) * s, y2 + uy + 2.2 * h * ux});
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            stroke(cr, 0xE8D8B0, 1, .6);
        }
    pk::glowDot(cr, 0, 5, 18, kViolet, .25);
    ellipse(cr, 0, 5, 12, 14.5);
    pk::chitin(cr, kBody, -12, -9.5, 12, 19.5, .9);
    cairo_save(cr);
    ellipse(cr, 0, 6, 9.5, 11.5);
    cairo_clip(cr);
    paintRadial(cr, 1, 8, .5, 0, 6, 12, {{0, 0xFF80D0, .55}, {.45, 0x5A40D0, .45}, {1, 0x100828, 0}});
    starSpecks(cr, 73, 22, {.x0 = -8, .w = 16, .y0 = -4, .h = 20, .r0 = .25, .dr = .35, .alpha0 = .5});
    star(cr, -3.5, 4, 1.4, kCream, 1);
    star(cr, 4, 11, 1, kComet, 1);
    cairo_restore(cr);
    ellipse(cr, -4.5, -1.5, 3.2, 4.2);
    fill(cr, 0xFFFFFF, .22);
    for (int k = -4; k <= 4; ++k) {
        const double a = kPi / 2 + .22 * k;
        pk::line(cr, .86 * 12 * std::cos(a), 5 + .86 * 14.5 * std::sin(a), 12 * std::cos(a), 5 + 14.5 * std::sin(a),
                 .5, dark(kBody, .5), .8);
    }
    pk::mirrored(cr, {0, -10.5, 4.5, -10, 7, -6.5, 5.5, -1.5, 0, .5});
    pk::chitin(cr, kBronze, -7, -10.5, 7, .5, .7);
    for (double s : kSides) {
        pk::filigree(cr, s, -1.5, 5 * s, -7, .3 * s, kGold);
        pk::eye(cr, 4.8 * s, -7.8, 1, kComet);
    }
    pk::gem(cr, 0, -5.2, 1.7, 0xFF5AB8);
    pk::mirrored(cr, {0, -13.5, 2.6, -13, 3.4, -10, 0, -9.5});
    pk::chitin(cr, dark(kBronze, .2), -3.4, -13.5, 3.4, -9.5, .6);
    for (double s : kSides) {
        pk::segment(cr, 3 * s, -16, 1.2, 3, mix(kBronze, kBody, .4), .25 * s);
        cubic(cr, {.8 * s, -13}, {1.4 * s, -16.5}, {1.6 * s, -19.5}, {.2 * s, -21});
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, 0xF0E0C0, 1, .8);
    }
    pk::line(cr, 0, -13, 0, -19.5, 1.1, 0x4A2A30, 1);
    for (double s : kSides)
        for (int k = 0; k < 3; ++k) pk::line(cr, 0, -14.5 - 1.6 * k, .9 * s, -13.6 - 1.6 * k, .35, 0xE8D0B0, .9);
    pk::glowDot(cr, 0, -19.8, 1.4, 0xFF5AB8, .9);
}

// A bark-boring beetle: a long indigo body with rows of glinting pits and
// two rear teeth, a granulated pronotum, a bronze drill-bit horn.
void paintBoreBeetle(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x4A3488, kLegs = 0x5A4060;
    for (double s : kSides) {
        leg(cr, 5 * s, -6, 12 * s, -9, 15 * s, -15, 1.2, kLegs);
        leg(cr, 6 * s, 2, 14 * s, 3, 18 * s, -1, 1.2, kLegs);
        leg(cr, 5.5 * s, 9, 13 * s, 14, 15 * s, 21, 1.3, kLegs);
        for (double y : {-9, 3, 14}) pk::line(cr, 12.6 * s, y, 13.8 * s, y + .8, .4, kBronze, 1);
    }
    pk::mirrored(cr, {0, -3, 6, -3, 8, 0, 8, 14, 7, 19.5, 4, 22.5, 0, 23.5});
    pk::chitin(cr, kBody, -8, -3, 8, 23.5, .9);
    for (double s : kSides) {
        // The columns shorten toward the rim: 8, 8 and 7 pits.
        for (int c = 0; c < 3; ++c) {
            const double x = (1.6 + 2 * c) * s, ymax = 19.5 - 2.2 * c;
            for (int r = 0; r < 8 && 2.4 * r - .5 <= ymax; ++r) {
                const double y = 2.4 * r - .5;
                disc(cr, x, y, .45);
                fill(cr, dark(kBody, .6), .85);
                disc(cr, x + .2, y + .25, .25);  // the glint does not mirror
                fill(cr, light(kViolet, .5), .55);
            }
        }
        for (int k = 0; k < 2; ++k) {
            const double x = (4.6 + 1.6 * k) * s, y = 18.5 - 1.6 * k;
            cairo_move_to(cr, x - .6, y);
            cairo_line_to(cr, x + 1.2 * s, y + 2.2);
            cairo_line_to(cr, x + .6, y);
            cairo_close_path(cr);
            fill(cr, kBronze, 1);
        }
        polyline(cr, {7.6 * s, .5, 7.6 * s, 14});
        stroke(cr, light(hue(kBody, 60), .4), .7, .6);
    }
    pk::line(cr, 0, -3, 0, 23.5, .7, dark(kBody, .7), .9);
    pk::glowDot(cr, 0, 21.5, 2, kViolet, .7);
    pk::mirrored(cr, {0, -14, 4.5, -13.5, 7.2, -10.5, 7.8, -6, 7, -3, 0, -2.5});
    pk::chitin(cr, mix(kBody, kBronze, .35), -7.8, -14, 7.8, -2.5, .8);
    Rng rng{919};
    for (int k = 0; k < 26; ++k) {
        const double x = 11 * xorshiftUnit(rng) - 5.5;
        const double y = 4.7 * xorshiftUnit(rng) - 13.2;
        // A candidate off the ellipse is dropped after its two draws.
        if ((x / 6) * (x / 6) + ((y + 9) / 5) * ((y + 9) / 5) > 1) continue;
        disc(cr, x, y, .45);
        fill(cr, light(kBronze, .4), .85);
    }
    pk::gem(cr, 0, -6.6, 1.6, kComet);
    for (double s : kSides) pk::filigree(cr, 1.4 * s, -4, 6 * s, -6, .3 * s, kGold);
    pk::segment(cr, 0, -15.6, 3.6, 2.4, dark(kBody, .2), 0);
    pk::eye(cr, 3, -15.8, 1.3, 0xFFB050);
    pk::eye(cr, -3, -15.8, 1.3, 0xFFB050);
    triangle(cr, {-3.6, -16.5}, {0, -24.6}, {3.6, -16.5});
    pk::chitin(cr, kBronze, -3.6, -24.6, 3.6, -16.5, .6);
    cairo_save(cr);
    triangle(cr, {-3.6, -16.5}, {0, -24.6}, {3.6, -16.5});
    cairo_clip(cr);
    for (int k = 0; k < 6; ++k) {
        const double y = -17 - 1.6 * k;
        pk::line(cr, -4, y + 1.2, 4, y - .8, .6, dark(kBronze, .55), .85);
        pk::line(cr, -4, y + 1.7, 4, y - .3, .3, light(kBronze, .5), .7);
    }
    cairo_restore(cr);
    star(cr, 0, -24, 1.4, kComet, 1);
    for (double s : kSides) {
        polyline(cr, {1.6 * s, -19.5, 5 * s, -20.5, 6.5 * s, -24});
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        stroke(cr, 0xB090C0, 1, .55);
        pk::segment(cr, 6.7 * s, -24.4, .9, 1.3, kBronze, 0);
    }
    for (P p : {P{-4.5, -23}, P{4, -24.5}, P{-2.6, -24.8}, P{5.5, -22}}) pk::glowDot(cr, p.x, p.y, .9, kCream, .85);
}

// ---- bodies 5-9 ------------------------------------------------------------------

// A stalk-eyed fly: a small banded abdomen, gold halteres, two long
// gold-ringed eye stalks ending in large pink eyes.
void paintStalkEyeFly(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x4A3478, kLegs = 0x6A5070;
    for (double s : kSides) {
        leg(cr, 1.8 * s, -5.6, 4.6 * s, -7.4, 5.6 * s, -10.6, .45, kLegs);
        leg(cr, 2.4 * s, -3.8, 5.6 * s, -3.2, 7.2 * s, -.6, .45, kLegs);
        leg(cr, 2.2 * s, -2.2, 5 * s, 1.6, 5.6 * s, 5.6, .5, kLegs);
    }
    ellipse(cr, 0, 4.4, 3.4, 5.4);
    pk::chitin(cr, mix(kBody, kBronze, .25), -3.4, -1, 3.4, 9.8, .6);
    for (int k = 0; k < 4; ++k) {
        // Half widths follow the abdomen's ellipse (2.741 outer, 3.243 inner).
        const double y = 1.4 + 2 * k;
        band(cr, y, 3.3 * std::sqrt(std::max(0.0, 1 - (y - 4.4) * (y - 4.4) / 29)), .8);
        stroke(cr, k % 2 ? kCream : light(kViolet, .5), .75, .4);
    }
    pk::glowDot(cr, 0, 9, 1.4, kViolet, .7);
    ellipse(cr, -1.3, 2.4, 1, 1.6);
    fill(cr, 0xFFFFFF, .2);
    for (double s : kSides) {
        triangle(cr, {1.4 * s, -1.4}, {2.6 * s, .6}, {2.2 * s, -1.6});
        fill(cr, kGold, 1);
    }
    pk::segment(cr, 0, -4.2, 3, 3.2, kBody, 0);
    for (double s : kSides) pk::line(cr, .9 * s, -6.8, 1.2 * s, -1.8, .35, light(kViolet, .4), .7);
    star(cr, 0, -4.6, 1.2, kCream, 1);
    for (double s : kSides) {
        const P p0{1.2 * s, -8.6}, p1{4.5 * s, -9.4}, p2{8.5 * s, -9.8}, p3{12 * s, -10.4};
        taper(cr, p0, p1, p2, p3, 1.5, .8);
        // Left to right on both stalks: both are lit from the same side.
        pk::chitin(cr, mix(kBody, kBronze, .4), std::min(p0.x, p3.x), -11, std::max(p0.x, p3.x), -8, .5);
        for (double t : {.25, .5, .75}) {
            const P q = bezier(p0, p1, p2, p3, t);
            pk::line(cr, q.x, q.y - .6, q.x, q.y + .6, .25, light(kGold, .2), .8);
        }
        pk::glowDot(cr, 12.8 * s, -10.5, 4, 0xFF7AD8, .3);
        pk::eye(cr, 12.8 * s, -10.5, 1.8, 0xFF7AD8);
        star(cr, 13.2 * s, -11, .9, kCream, .9);
    }
    pk::segment(cr, 0, -8.6, 2, 1.7, dark(kBody, .15), 0);
    for (double s : kSides) pk::line(cr, .5 * s, -10, 1.2 * s, -12, .35, light(kBody, .4), 1);
    pk::segment(cr, 0, -10.6, .7, .8, kBronze, 0);
    pk::glowDot(cr, 0, -11.4, 1, kComet, .8);
}

// A thrips: a slim dark violet body of nine seams with pale and violet
// marks, bladder feet, a bronze tail tube, bead antennae.
void paintStarThrips(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x3A2A5A, kLegs = 0x7A6A8A, kBeads = 0xB8A8D8;
    for (double s : kSides) {
        leg(cr, 1.6 * s, -9, 3.8 * s, -10.6, 4.4 * s, -13.4, .5, kLegs);
        leg(cr, 1.8 * s, -6.6, 4.6 * s, -6.2, 6 * s, -4, .5, kLegs);
        leg(cr, 1.8 * s, -4.6, 4.2 * s, -2, 4.8 * s, 1.6, .5, kLegs);
        for (P f : {P{4.4, -13.4}, P{6, -4}, P{4.8, 1.6}}) {
            disc(cr, f.x * s, f.y, .55);
            fill(cr, 0xD8F0FF, .9);
        }
    }
    cairo_move_to(cr, 0, -4.6);
    cairo_curve_to(cr, 2.6, -4.6, 2.8, 1, 2.5, 6);
    cairo_curve_to(cr, 2.2, 10, 1.2, 13, .7, 14);
    cairo_line_to(cr, -.7, 14);
    cairo_curve_to(cr, -1.2, 13, -2.2, 10, -2.5, 6);
    cairo_curve_to(cr, -2.8, 1, -2.6, -4.6, 0, -4.6);
    cairo_close_path(cr);
    pk::chitin(cr, kBody, -2.8, -4.6, 2.8, 14, .6);
    for (int j = 0; j < 9; ++j) {
        // Segments 5-8 narrow to 2.14, 1.78, 1.42 and 1.06.
        const double y = 1.75 * j - 3.2, w = j <= 4 ? 2.5 : 2.5 - .36 * (j - 4);
        pk::line(cr, -w, y, w, y, .3, dark(kBody, .6), .85);
        for (double s : kSides) {
            triangle(cr, {.5 * w * s, y + .2}, {.95 * w * s, y + .25}, {.75 * w * s, y + 1.2});
            fill(cr, j % 2 ? 0xD8D0F0 : light(kViolet, .5), .75);
        }
    }
    pk::line(cr, 0, -4, 0, 13, .3, light(kComet, .4), .5);
    taper(cr, {0, 13.6}, {0, 15}, {0, 16.4}, {0, 17.8}, 1.2, .7);
    pk::chitin(cr, kBronze, -.6, 13.6, .6, 17.8, .4);
    for (double s : kSides) pk::line(cr, 0, 17.6, 1.4 * s, 19.2, .25, 0xE0D8F0, .8);
    pk::glowDot(cr, 0, 18.6, 2, kComet, .9);
    pk::mirrored(cr, {0, -10, 2, -9.8, 2.6, -7.6, 2.6, -5, 2, -4.2, 0, -4.2});
    pk::chitin(cr, mix(kBody, kBronze, .3), -2.6, -10, 2.6, -4.2, .6);
    pk::gem(cr, 0, -7.2, 1, kComet);
    for (double s : kSides) pk::filigree(cr, .4 * s, -5, 2.2 * s, -6.8, .25 * s, kGold);
    pk::mirrored(cr, {0, -13.6, 1.3, -13.4, 1.8, -12, 1.8, -10.4, 0, -10});
    pk::chitin(cr, dark(kBody, .1), -1.8, -13.6, 1.8, -10, .5);
    for (double s : kSides) {
        pk::eye(cr, 1.5 * s, -11.8, .75, 0xFF6AA0);
        for (int k = 0; k <= 7; ++k) {
            const double t = k / 7.0, r = .42 - .12 * t;
            const P q = bezier({.7 * s, -13.5}, {1.4 * s, -15}, {2.2 * s, -16.4}, {3.4 * s, -17.8}, t);
            disc(cr, q.x, q.y, r);
            fill(cr, dark(kBeads, .45), 1);
            disc(cr, q.x - .2 * r, q.y - .2 * r, .7 * r);  // up-left on both sides
            fill(cr, kBeads, 1);
            disc(cr, q.x - .35 * r, q.y - .35 * r, .28 * r);
            fill(cr, 0xFFFFFF, .55);
        }
    }
    pk::glowDot(cr, 0, -12, .6, kCream, .9);
}

// A burying beetle: short near-black wing cases crossed by two wavy
// nebula bands, glowing abdominal segments behind, antennae ending in
// orange clubs of four lamellae.
void paintNebulaBuryingBeetle(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x22183A, kOrange = 0xFFA860, kLegs = 0x3A2C48, kAntenna = 0x6A5A80;
    for (double s : kSides) {
        leg(cr, 7 * s, -9, 15 * s, -13, 19 * s, -20, 1.4, kLegs);
        leg(cr, 9 * s, 1, 18 * s, 1, 24 * s, -3, 1.4, kLegs);
        leg(cr, 8 * s, 9, 17 * s, 15, 21 * s, 25, 1.5, kLegs);
        for (double t : {.3, .6, .85}) {
            pk::line(cr, (15 + 4 * t) * s, -13 - 7 * t, (16.2 + 4 * t) * s, -12.6 - 7 * t, .45, kBronze, 1);
            pk::line(cr, (18 + 6 * t) * s, 1 - 4 * t, (18 + 6 * t) * s, 2.3 - 4 * t, .45, kBronze, 1);
            pk::line(cr, (17 + 4 * t) * s, 15 + 10 * t, (18.3 + 4 * t) * s, 14.7 + 10 * t, .45, kBronze, 1);
        }
    }
    for (int n = 4; n >= 0; --n) {
        const double c = 15.5 + 2.5 * n, w = 9 - 1.4 * n;
        pk::mirrored(cr, {0, c - 1.4, w, c - 1.2, .92 * w, c + .9, .5 * w, c + 1.6, 0, c + 1.7});
        pk::chitin(cr, n % 2 ? kBody : mix(kBody, 0x4A3478, .4), -w, c - 1.4, w, c + 1.7, .6);
        for (int k = -4; k <= 4; ++k) pk::line(cr, .2 * k * w, c + 1.3, .21 * k * w, c + 2.3, .25, 0xD8B890, .7);
        pk::glowDot(cr, 0, c, .9, n % 2 ? kViolet : kOrange, .7);
    }
    auto cases = [cr] { pk::mirrored(cr, {0, -1.5, 9, -1.5, 11.6, 1, 12.2, 8, 11.8, 14.6, 0, 14.6}); };
    cases();
    pk::chitin(cr, kBody, -12.2, -1.5, 12.2, 14.6, 1);
    cairo_save(cr);
    cases();
    cairo_clip(cr);
    for (int b = 0; b < 2; ++b) {
        const double y0 = 1.6 + 7 * b;
        auto x = [](int j) { return 25 * j / 24.0 - 12.5; };
        cairo_move_to(cr, -12.5, y0 + .6);
        for (int j = 0; j <= 24; ++j) cairo_line_to(cr, x(j), y0 + .9 * std::sin(.75 * x(j) + b));
        for (int j = 24; j >= 0; --j) cairo_line_to(cr, x(j), y0 + 3.2 + .9 * std::sin(.75 * x(j) + b + 1.3));
        cairo_close_path(cr);
        fillLinear(cr, 0, y0, 0, y0 + 3.2,
                   {{0, light(kOrange, .4), .95}, {.5, b == 0 ? kOrange : 0xFF7AD8, .9}, {1, kViolet, .85}});
    }
    starSpecks(cr, 4747, 30, {.x0 = -12, .w = 24, .y0 = -1, .h = 15.5, .r0 = .15, .dr = .25, .alpha0 = .4});
    for (double s : kSides)
        for (int k = 1; k <= 3; ++k) pk::line(cr, 2.8 * k * s, -1, 2.9 * k * s, 14.5, .35, dark(kBody, .6), .7);
    ellipse(cr, -6.5, .5, 2, 1.2);
    fill(cr, 0xFFFFFF, .2);
    cairo_restore(cr);
    pk::line(cr, 0, -1.5, 0, 14.5, .8, 0x08040E, .95);
    pk::line(cr, -12, 14.5, 12, 14.5, .5, light(kViolet, .3), .6);
    pk::mirrored(cr, {0, -1.6, 2.2, -1.6, 0, 2.6});
    pk::chitin(cr, mix(kBody, kBronze, .3), -2.2, -1.6, 2.2, 2.6, .5);
    ellipse(cr, 0, -7.5, 10.4, 6.6);
    pk::chitin(cr, mix(kBody, 0x4A3478, .35), -10.4, -14.1, 10.4, -.9, .9);
    ellipse(cr, 0, -7.6, 8, 4.8);
    pk::chitin(cr, kBody, -8, -12.4, 8, -2.8, .5);
    for (double s : kSides) pk::filigree(cr, 1.4 * s, -3.6, 7 * s, -7, .3 * s, kGold);
    pk::gem(cr, 0, -7.8, 1.9, kOrange);
    pk::segment(cr, 0, -16.2, 5.6, 3.4, dark(kBody, .1), 0);
    for (double s : kSides) {
        pk::eye(cr, 4.6 * s, -16.6, 1.5, 0xFFB070);
        cubic(cr, {1.6 * s, -19}, {3.2 * s, -21.4}, {2.4 * s, -23}, {.6 * s, -22.6});
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, kBronze, 1, .9);
        twoPass(cr, {{3.6 * s, -18.4}, {6 * s, -21.6}, {8 * s, -24.6}}, .6, kAntenna, true);
        pk::glowDot(cr, 9.6 * s, -27.2, 3, kOrange, .35);
        for (int j = 0; j < 4; ++j)
            pk::segment(cr, (8.3 + .6 * j) * s, -25.2 - j, 1.3 - .05 * j, .55, j % 2 ? kOrange : light(kOrange, .3),
                        -.5 * s);
    }
}

// A whip spider: very long ringed whip legs reaching forward, a round plum
// abdomen, a flat carapace with small eyes, spined pedipalps folded in front.
void paintWhipSpider(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x4A2A6A, kLimbs = 0x9A7A68;
    for (double s : kSides) {
        twoPass(cr, {{4.4 * s, -5}, {6 * s, -6.5}}, .7, kLimbs, false);
        const P w0{6 * s, -6.5}, w1{13 * s, -12}, w2{15 * s, -20}, w3{22.5 * s, -22.5};
        cubic(cr, w0, w1, w2, w3);
        stroke(cr, dark(kLimbs, .5), 1, .6);
        cubic(cr, w0, w1, w2, w3);
        stroke(cr, light(kLimbs, .35), 1, .28);
        for (int k = 1; k <= 13; ++k) {
            const P q = bezier(w0, w1, w2, w3, k / 14.0);
            disc(cr, q.x, q.y, .28);
            fill(cr, k % 3 == 0 ? kCream : light(kLimbs, .2), .9);
        }
        pk::glowDot(cr, w3.x, w3.y, 1.5, kComet, .9);
    }
    for (double s : kSides) {
        twoPass(cr, {{5.6 * s, -4}, {11 * s, -6.5}, {16 * s, -5}, {19.5 * s, -2}}, .65, kLimbs, true);
        twoPass(cr, {{5.8 * s, -2.4}, {11.5 * s, 0}, {16.5 * s, 3.5}, {19 * s, 7.5}}, .65, kLimbs, true);
        twoPass(cr, {{5 * s, -1}, {9.5 * s, 5}, {12.5 * s, 11}, {13.5 * s, 16}}, .65, kLimbs, true);
        for (P k : {P{11, -6.5}, P{11.5, 0}, P{9.5, 5}}) {
            disc(cr, k.x * s, k.y, .7);
            fill(cr, kBronze, 1);
        }
    }
    ellipse(cr, 0, 7.5, 5.6, 8);
    pk::chitin(cr, kBody, -5.6, -.5, 5.6, 15.5, .8);
    for (int k = 0; k < 7; ++k) {
        const double y = 1.2 + 2 * k;
        const double w = 5.4 * std::sqrt(std::max(0.0, 1 - (y - 7.5) * (y - 7.5) / 64));
        band(cr, y, w, .9);
        stroke(cr, dark(kBody, .55), .85, .45);
        for (double s : kSides) {
            disc(cr, .5 * w * s, y + .9, .3);
            fill(cr, k % 2 ? kCream : 0xFF8AD8, .85);
        }
    }
    pk::glowDot(cr, 0, 8.5, 3, kViolet, .4);
    pk::mirrored(cr, {0, -10, 4, -9.8, 7, -7, 7.4, -3, 5.6, -.4, 0, 0});
    pk::chitin(cr, mix(kBody, kBronze, .3), -7.4, -10, 7.4, 0, .8);
    for (double s : kSides) {
        for (double a : {-.6, 0.0, .6})
            pk::line(cr, 1.4 * s, -4.5, (1.4 + 4.6 * std::cos(a)) * s, -4.5 + 3 * std::sin(a), .3, dark(kBody, .5), .6);
        for (int j = 0; j < 3; ++j) pk::eye(cr, (5 + .5 * j) * s, -7.6 + .5 * j, .42, kComet);
    }
    pk::eye(cr, -.7, -9, .55, 0xFF7AD8);
    pk::eye(cr, .7, -9, .55, 0xFF7AD8);
    pk::gem(cr, 0, -4.6, 1.2, kComet);
    const unsigned palp = mix(kLimbs, kBody, .3);
    for (double s : kSides) {
        const P f0{2.4 * s, -9.6}, f1{5.5 * s, -11}, f2{7.5 * s, -12}, f3{9 * s, -13.4};
        const P t0{9 * s, -13.4}, t1{8 * s, -15.5}, t2{5.5 * s, -17}, t3{2.6 * s, -17.6};
        taper(cr, f0, f1, f2, f3, 1.8, 1.4);
        pk::chitin(cr, palp, 2.4 * s, -13.4, 9 * s, -9.6, .6);
        taper(cr, t0, t1, t2, t3, 1.5, .8);
        pk::chitin(cr, palp, 2.6 * s, -17.6, 9 * s, -13.4, .6);
        for (double t : {.2, .45, .7}) {
            const P f = bezier(f0, f1, f2, f3, t), g = bezier(t0, t1, t2, t3, t);
            pk::line(cr, f.x, f.y - .4, f.x - .3 * s, f.y - 2, .35, 0xF0E0C0, .95);
            pk::line(cr, g.x, g.y + .3, g.x + .2 * s, g.y + 1.9, .35, 0xF0E0C0, .95);
        }
        pk::glowDot(cr, t3.x, t3.y, 1.1, kComet, .85);
    }
}

// A mole cricket in rock armour: long cerci, short folded fore wings over
// pale pads, digging fore legs with claws of crystal teeth, a grained
// rocky pronotum with a violet heart and two glowing cracks.
void paintRockMoleCricket(cairo_t* cr, int, int) {
    constexpr unsigned kLimbs = 0x8A6A58, kRock = 0x6A5068;
    for (double s : kSides) {
        const P c0{1.4 * s, 14}, c1{2.6 * s, 17.5}, c2{3.6 * s, 21}, c3{5 * s, 24.6};
        taper(cr, c0, c1, c2, c3, 1, .2);
        fill(cr, light(kLimbs, .2), 1);
        for (int k = 1; k <= 5; ++k) {
            const P q = bezier(c0, c1, c2, c3, k / 6.0);
            pk::line(cr, q.x, q.y, q.x + .9 * s, q.y + .3, .2, 0xE0D0C0, .7);
        }
        pk::glowDot(cr, c3.x, c3.y, 1, kViolet, .85);
    }
    for (double s : kSides) {
        leg(cr, 4.5 * s, -1, 10.5 * s, -1, 13.5 * s, 3, .9, kLimbs);
        taper(cr, {4 * s, 3}, {5.6 * s, 5.4}, {6.8 * s, 7.6}, {7.6 * s, 10.4}, 2.8, 1.5);
        pk::chitin(cr, kLimbs, 4 * s, 3, 7.6 * s, 10.4, .6);
        leg(cr, 7.6 * s, 10.4, 8.4 * s, 14, 9.6 * s, 18, .8, kLimbs);
        for (double y : {12, 14, 16})
            pk::line(cr, (8 + .25 * (y - 12)) * s, y, (9.2 + .25 * (y - 12)) * s, y + .2, .35, kGold, 1);
    }
    ellipse(cr, 0, 7.5, 5.6, 8);
    pk::chitin(cr, mix(kRock, 0x8A6A7A, .3), -5.6, -.5, 5.6, 15.5, .7);
    for (int k = 0; k < 4; ++k) {
        band(cr, 9.5 + 1.5 * k, 5 - .9 * k, .7);
        stroke(cr, dark(kRock, .5), .8, .4);
    }
    for (double s : kSides) {
        triangle(cr, {.4 * s, -1}, {1.4 * s, 13}, {2.4 * s, -1});
        fill(cr, 0xD8C8E8, .75);
        curves(cr, {0, -2, 4 * s, -2.2, 5.4 * s, 1, 5.2 * s, 5, 4.8 * s, 7.5, 2.5 * s, 8.6, 0, 8.4});
        pk::chitin(cr, mix(kRock, kBronze, .3), 0, -2.2, 5.4 * s, 8.6, .6);
        for (int k = 0; k < 4; ++k)
            pk::line(cr, (.8 + 1.1 * k) * s, -1.4, (.6 + k) * s, 7.6 - .6 * k, .25, light(kGold, .1), .55);
        pk::line(cr, .4 * s, 2, 4.8 * s, 3, .25, light(kGold, .1), .55);
    }
    for (double s : kSides) {
        taper(cr, {4.6 * s, -10.5}, {6.4 * s, -12}, {7.4 * s, -13.4}, {8.2 * s, -15}, 2.6, 2.2);
        pk::chitin(cr, kLimbs, 4.6 * s, -15, 8.2 * s, -10.5, .7);
        pk::glowDot(cr, 9.6 * s, -19.6, 3.4, kComet, .3);
        for (int k = 0; k < 4; ++k) {
            const double d = .32 * k - .15, ux = s * std::sin(d), uy = -std::cos(d);
            const P c{9 * s + 1.6 * ux, -17 + 1.6 * uy}, tip{c.x + 3 * ux, c.y + 3 * uy};
            triangle(cr, {c.x - .6 * uy, c.y + .6 * ux}, tip, {c.x + .6 * uy, c.y - .6 * ux});
            crystalFill(cr, c.x, c.y, tip.x, tip.y, mix(kComet, kViolet, .3));
        }
        pk::segment(cr, 9 * s, -16.6, 2.4, 1.9, mix(kLimbs, kBronze, .4), .5 * s);
        pk::line(cr, 7.6 * s, -16.4, 10.4 * s, -17.2, .3, light(kBronze, .4), .7);
    }
    auto pronotum = [cr] {
        curves(cr, {0, -15, 5, -15.2, 7.4, -12, 7.2, -7, 7, -3, 4.6, -1.2, 0, -1.2, -4.6, -1.2, -7, -3, -7.2, -7, -7.4,
                    -12, -5, -15.2, 0, -15});
    };
    pronotum();
    pk::chitin(cr, kRock, -7.4, -15.2, 7.4, -1.2, .9);
    cairo_save(cr);
    pronotum();
    cairo_clip(cr);
    Rng rng{6060};
    for (int k = 0; k < 110; ++k) {
        const double x = 14 * xorshiftUnit(rng) - 7;
        const double y = 13.5 * xorshiftUnit(rng) - 15;
        const double tone = xorshiftUnit(rng);
        pk::line(cr, x, y, x + .3, y + .5, .2, tone > .5 ? light(kRock, .35) : dark(kRock, .4), .6);
    }
    cairo_restore(cr);
    cairo_move_to(cr, 0, -11.5);
    cairo_curve_to(cr, -3, -13.5, -4.6, -9, 0, -5.5);
    cairo_curve_to(cr, 4.6, -9, 3, -13.5, 0, -11.5);
    fill(cr, light(kViolet, .35), .5);
    crack(cr, {-5, -9, -3.6, -6.5, -4.4, -4}, kViolet);
    crack(cr, {5.4, -10, 4, -7, 5, -4.6}, kViolet);
    pk::gem(cr, 0, -8.4, 1.3, kComet);
    pk::segment(cr, 0, -16.8, 3, 2.2, dark(kRock, .15), 0);
    const unsigned antenna = light(kRock, .3);
    for (double s : kSides) {
        pk::eye(cr, 2.4 * s, -17, .9, 0xFFB050);
        twoPass(cr, {{s, -18.4}, {1.8 * s, -20.8}, {3.4 * s, -23}}, .45, antenna, true);
        pk::glowDot(cr, 3.4 * s, -23, .9, kCream, .85);
    }
}

// ---- bodies 10-14 ----------------------------------------------------------------

// A male twisted-wing parasite: a broad dark violet hind body, a short
// banded abdomen ending in a curled gold tail, club-shaped halteres,
// raspberry eyes of nine facets and fan antennae of three branches.
void paintVoidStrepsipter(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x3A2A60, kLegs = 0x7A6070;
    for (double s : kSides) {
        leg(cr, 1.8 * s, -6.2, 4.4 * s, -7.8, 5 * s, -10.8, .4, kLegs);
        leg(cr, 2 * s, -4.4, 5 * s, -3.8, 6.4 * s, -1.4, .4, kLegs);
        leg(cr, 2 * s, -1, 4.4 * s, 2.6, 4.8 * s, 6.4, .45, kLegs);
    }
    for (int n = 5; n >= 0; --n)
        pk::segment(cr, 0, 5.4 + 1.3 * n, 1.9 - .18 * n, .8, n % 2 ? kBody : mix(kBody, kGold, .3), 0);
    taper(cr, {0, 12}, {.2, 13.4}, {1.2, 14.6}, {2.2, 15}, .9, .2);
    fill(cr, kGold, 1);
    pk::glowDot(cr, 2.2, 15, 1.2, kComet, .8);
    auto hindBody = [cr] {
        curves(cr, {0, -6.6, 3.8, -6.6, 4.4, -2, 3.6, 2, 3, 5.4, 1.4, 8.6, 0, 9.4, -1.4, 8.6, -3, 5.4, -3.6, 2, -4.4, -2,
                    -3.8, -6.6, 0, -6.6});
    };
    hindBody();
    pk::chitin(cr, kBody, -4.4, -6.6, 4.4, 9.4, .7);
    cairo_save(cr);
    hindBody();
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        const double y = 3.6 * i - 3;
        cubic(cr, {-4, y}, {-1.5, y + 1.6}, {1.5, y + 1.6}, {4, y});
        stroke(cr, light(kViolet, .4), .5, .3);
    }
    cairo_restore(cr);
    for (double s : kSides) pk::filigree(cr, .3 * s, 6, 2.2 * s, -2, .4 * s, kGold);
    star(cr, 0, .6, 1.4, kCream, 1);
    for (double s : kSides) {
        // A club, thick at its outer end.
        taper(cr, {2.6 * s, -6.4}, {4.4 * s, -7.4}, {5 * s, -5.6}, {6.4 * s, -6}, .5, 1.4);
        pk::chitin(cr, kBronze, 2.6 * s, -7.4, 6.4 * s, -5.4, .4);
        pk::line(cr, 4 * s, -7, 5.2 * s, -5.6, .25, dark(kBronze, .5), .8);
        pk::glowDot(cr, 6.4 * s, -6, 1.2, kCream, .7);
    }
    pk::segment(cr, 0, -8.4, 2.6, 1.6, dark(kBody, .15), 0);
    const unsigned stalk = light(kLegs, .3);
    for (double s : kSides) {
        pk::glowDot(cr, 3 * s, -8.6, 3.2, 0xFF5A8A, .3);
        for (int j = 0; j < 9; ++j) {
            const int r = j / 3, k = j % 3;
            const double x = (2.4 + .75 * k + (r == 1 ? .35 : 0)) * s, y = -9.6 + .75 * r;
            disc(cr, x, y, .42);
            // The highlight sits up-left on both sides.
            fillRadial(cr, x - .15, y - .15, .05, x, y, .42, {{0, 0xFFE0F0, 1}, {.5, 0xFF5A8A, 1}, {1, 0x6A1030, 1}});
        }
        pk::line(cr, .8 * s, -9.6, 1.6 * s, -11.4, .45, stalk, 1);
        for (int k = 0; k < 3; ++k) {
            const double x = (2.4 + 2.2 * k) * s, y = k == 1 ? -15.8 : -15;
            cubic(cr, {1.6 * s, -11.4}, {(1.6 + .4 * k) * s, -12.8}, {x - .8 * s, y + 1}, {x, y});
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            stroke(cr, stalk, 1, .32);
            pk::glowDot(cr, x, y, .8, k == 1 ? kComet : kCream, .8);
        }
    }
}

// A crane fly: six very long legs with pale joints, a slender banded
// abdomen, halteres ending in blue pulsar stars, a tapering snout.
void paintPulsarCranefly(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x8A6A58, kLegs = 0xB09878;
    for (double s : kSides) {
        twoPass(cr, {{s, -5.6}, {4 * s, -9}, {9 * s, -13.5}, {13.5 * s, -17}, {15.5 * s, -19.4}}, .32, kLegs, true);
        twoPass(cr, {{1.2 * s, -4.2}, {5.5 * s, -4.6}, {11.5 * s, -2.2}, {17 * s, 1}, {19 * s, 2.6}}, .32, kLegs, true);
        twoPass(cr, {{s, -3}, {4.6 * s, 0}, {9 * s, 7}, {12 * s, 14}, {13 * s, 18.6}}, .32, kLegs, true);
        for (P f : {P{15.5, -19.4}, P{19, 2.6}, P{13, 18.6}}) pk::glowDot(cr, f.x * s, f.y, .7, kCream, .7);
    }
    curves(cr, {0, -2, 1.5, -2, 1.5, 2, 1.3, 7, 1.2, 10.5, 1, 13, .7, 14.6, .4, 15.4, -.4, 15.4, -.7, 14.6, -1, 13,
                -1.2, 10.5, -1.3, 7, -1.5, 2, -1.5, -2, 0, -2});
    pk::chitin(cr, kBody, -1.5, -2, 1.5, 15.4, .5);
    for (int i = 0; i < 9; ++i) {
        const double y = 1.6 * i - .4, h = 1.35 - .06 * i;
        pk::line(cr, -h, y, h, y, .3, dark(kBody, .55), .85);
        pk::line(cr, -.6 * h, y + .35, .6 * h, y + .35, .2, light(kGold, .2), .55);
    }
    pk::line(cr, 0, -1, 0, 13.5, .3, light(kViolet, .5), .6);
    pk::glowDot(cr, 0, 14.6, 1.6, kViolet, .6);
    for (double s : kSides) {
        pk::line(cr, 1.2 * s, -2.6, 3.4 * s, -1, .3, kLegs, 1);
        pk::glowDot(cr, 3.6 * s, -.9, 2.4, kComet, .6);
        star(cr, 3.6 * s, -.9, 1.4, kComet, 1);
        disc(cr, 3.6 * s, -.9, .55);
        fill(cr, 0xFFFFFF, 1);
    }
    pk::segment(cr, 0, -4.6, 2.3, 2.9, mix(kBody, 0x6A4A88, .3), 0);
    for (double x : {-.9, 0.0, .9}) pk::line(cr, x, -6.8, .7 * x, -2.6, .35, dark(kBody, .55), .8);
    pk::gem(cr, 0, -3.4, .6, kViolet);
    pk::segment(cr, 0, -8.4, 1.3, 1.2, dark(kBody, .2), 0);
    for (double s : kSides) {
        pk::eye(cr, s, -8.6, .75, 0xFFA060);
        pk::line(cr, .5 * s, -9.4, 1.8 * s, -11.6, .3, light(kBody, .3), 1);
        pk::line(cr, 1.8 * s, -11.6, 2.2 * s, -12.6, .25, light(kBody, .3), 1);
    }
    taper(cr, {0, -9.2}, {0, -10}, {0, -10.8}, {0, -11.6}, .9, .4);
    fill(cr, dark(kBody, .3), 1);
}

// A violin beetle: wing cases spread into broad violin-shaped flanges with
// rows of punctures and a spiral of dots on each side; a long narrow head
// with long jointed antennae.
void paintViolinBeetle(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x2E1E50, kLegs = 0x4A3A5A;
    for (double s : kSides) {
        leg(cr, 3.5 * s, -8, 10 * s, -11, 14 * s, -18, .9, kLegs);
        leg(cr, 4 * s, 2, 16 * s, 4, 23 * s, -1, .9, kLegs);
        leg(cr, 4 * s, 10, 15 * s, 18, 18 * s, 28, 1, kLegs);
    }
    auto flanges = [cr] {
        pk::mirrored(cr, {0, -6.5, 5, -6.5, 10, -4.5, 12, -.5, 11, 4, 9, 7.5, 9.5, 10.5, 13.5, 14, 15, 19, 13.5, 24.5,
                          8.5, 28.5, 0, 29.5});
    };
    flanges();
    pk::chitin(cr, mix(kBody, 0x6A4AA0, .35), -15, -6.5, 15, 29.5, 1);
    cairo_save(cr);
    flanges();
    cairo_clip(cr);
    paintRadial(cr, 0, 11, 4, 0, 11, 17, {{0, 0x100828, 0}, {.6, kViolet, .25}, {1, light(kViolet, .5), .5}});
    for (double s : kSides)
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 14; ++k) {
                const double y = 2.3 * k - 4;
                disc(cr, (6.5 + 1.6 * r + 1.2 * std::sin(.22 * y)) * s, y, .28);
                fill(cr, dark(kBody, .6), .6);
            }
    for (double s : kSides) {
        pk::glowDot(cr, 9 * s, 18, 5, 0xFF7AD8, .35);
        for (int i = 0; i < 22; ++i) {
            const double t = i / 21.0, r = .6 + 4.4 * t, a = s > 0 ? 4.2 * t : kPi - 4.2 * t;
            disc(cr, 9 * s + r * std::cos(a), 18 + .9 * r * std::sin(a), .45 - .25 * t);
            fill(cr, t < .3 ? kCream : i % 2 ? kComet : 0xFF9AE0, .95 - .45 * t);
        }
        disc(cr, 9 * s, 18, .7);
        fill(cr, 0x06020E, 1);
    }
    cairo_restore(cr);
    flanges();
    stroke(cr, light(kGold, .05), .7, .5);
    ellipse(cr, 0, 11, 5, 15.5);
    pk::chitin(cr, kBody, -5, -4.5, 5, 26.5, .9);
    for (double s : kSides) {
        cubic(cr, {2.6 * s, -2}, {4.2 * s, 6}, {4.2 * s, 16}, {2.4 * s, 24});
        stroke(cr, 0xFFFFFF, s > 0 ? .1 : .25, .9);
    }
    pk::line(cr, 0, -4.5, 0, 26, .6, 0x0A0618, .9);
    pk::gem(cr, 0, 2, .9, kComet);
    pk::gem(cr, 0, 10, .9, kViolet);
    pk::gem(cr, 0, 18, .9, kViolet);
    pk::mirrored(cr, {0, -14, 2.6, -14, 4.4, -12, 4.8, -8.5, 4, -6, 0, -5.6});
    pk::chitin(cr, mix(kBody, 0x5A40A0, .4), -4.8, -14, 4.8, -5.6, .8);
    for (double s : kSides) pk::line(cr, 4.2 * s, -12, 4.4 * s, -7, .4, light(kViolet, .5), .7);
    pk::mirrored(cr, {0, -24.5, 1.4, -24.2, 2.2, -21, 2.4, -16.5, 2, -14, 0, -13.8});
    pk::chitin(cr, dark(kBody, .05), -2.4, -24.5, 2.4, -13.8, .7);
    pk::line(cr, 0, -23.6, 0, -15, .3, light(kViolet, .5), .6);
    for (double s : kSides) {
        pk::eye(cr, 2 * s, -17, .9, kComet);
        pk::line(cr, .8 * s, -24, 1.6 * s, -26, .6, kBronze, 1);
        twoPass(cr, {{1.6 * s, -22.5}, {4 * s, -25}, {6.5 * s, -27.5}, {9.5 * s, -29.5}, {12.5 * s, -30.6}}, .4,
                0xB0A0C8, true);
        pk::glowDot(cr, 12.5 * s, -30.6, 1.2, kCream, .85);
    }
}

// A globular springtail: a round violet orb with a pink and a cyan spiral
// arm and star specks, a spring fork under the tail, eye patches ringed by
// blue eyelets, elbowed antennae with dotted clubs.
void paintOrbSpringtail(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x5A3A8A, kLimbs = 0x9A8090;
    for (double s : kSides) {
        taper(cr, {.6 * s, 14}, {s, 16}, {1.8 * s, 18}, {2.6 * s, 19.6}, 1.1, .4);
        pk::chitin(cr, light(kLimbs, .1), .6 * s, 14, 2.6 * s, 19.6, .4);
        pk::glowDot(cr, 2.6 * s, 19.6, 1.1, kComet, .85);
    }
    for (double s : kSides) {
        leg(cr, 3.5 * s, -5, 7 * s, -5.6, 8.6 * s, -3.4, .6, kLimbs);
        leg(cr, 4 * s, -3, 8.6 * s, -1, 9.8 * s, 2, .6, kLimbs);
        leg(cr, 4 * s, -1, 9 * s, 3.4, 10.6 * s, 6.4, .6, kLimbs);
    }
    disc(cr, 0, 4.5, 10);
    pk::chitin(cr, kBody, -10, -5.5, 10, 14.5, .9);
    cairo_save(cr);
    disc(cr, 0, 4.5, 10);
    cairo_clip(cr);
    for (int b = 0; b < 2; ++b) {
        const unsigned c = b == 0 ? 0xFF8AD8 : kComet;
        auto arm = [cr, b] {
            cairo_move_to(cr, 0, 4.5);
            for (int i = 0; i <= 40; ++i) {
                const double t = i / 40.0, a = 5 * t + b * kPi, r = 9.5 * t;
                cairo_line_to(cr, r * std::cos(a), 4.5 + r * std::sin(a));
            }
        };
        arm();
        stroke(cr, c, .3, 2.4);
        arm();
        stroke(cr, light(c, .4), .85, .6);
    }
    Rng rng{1212};
    for (int k = 0; k < 26; ++k) {
        const double a = 2 * kPi * xorshiftUnit(rng);
        const double d = 2 + 8 * xorshiftUnit(rng);
        const double r = .15 + .25 * xorshiftUnit(rng);
        const double alpha = .5 + .5 * xorshiftUnit(rng);
        disc(cr, d * std::cos(a), 4.5 + d * std::sin(a), r);
        fill(cr, kCream, alpha);
    }
    paintRadial(cr, -3.5, .5, 1, 0, 4.5, 10, {{0, 0xFFFFFF, .22}, {.5, 0xFFFFFF, 0}, {1, 0x000000, .45}});
    cairo_restore(cr);
    star(cr, 0, 4.5, 1.6, kCream, 1);
    for (int i = 0; i < 20; ++i) {
        const double a = .05 * kPi + .9 * kPi * i / 19;  // the lower half of the rim
        pk::line(cr, 10 * std::cos(a), 4.5 + 10 * std::sin(a), 11 * std::cos(a), 4.5 + 11 * std::sin(a), .2, 0xD8C8E8,
                 .7);
    }
    ellipse(cr, 0, -8, 6.2, 4.6);
    pk::chitin(cr, mix(kBody, kBronze, .35), -6.2, -12.6, 6.2, -3.4, .9);
    for (double s : kSides) {
        ellipse(cr, 4 * s, -9.6, 1.6, 1.3);
        fill(cr, 0x14081E, 1);
        for (int j = 0; j < 8; ++j)
            pk::glowDot(cr, 4 * s + .9 * std::cos(j * kPi / 4), -9.6 + .7 * std::sin(j * kPi / 4), .45, kComet, .95);
        twoPass(cr, {{2 * s, -12}, {3.6 * s, -15}, {6.8 * s, -15.8}, {9 * s, -18.4}}, .75, kLimbs, true);
        const P c0{9 * s, -18.4}, c1{10.5 * s, -20}, c2{12.6 * s, -20.4}, c3{14.4 * s, -19.6};
        taper(cr, c0, c1, c2, c3, 1, .5);
        fill(cr, kLimbs, 1);
        for (int k = 1; k <= 5; ++k) {
            const P q = bezier(c0, c1, c2, c3, k / 6.0);
            disc(cr, q.x, q.y, .3);
            fill(cr, dark(kLimbs, .5), .8);
        }
        pk::glowDot(cr, c3.x, c3.y, 1.2, kCream, .85);
    }
    pk::segment(cr, 0, -12.4, 1.4, .9, dark(kBody, .2), 0);
    pk::gem(cr, 0, -7.6, 1.2, 0xFF5AB8);
    ellipse(cr, -2.6, -9.8, 1.6, 1);
    fill(cr, 0xFFFFFF, .2);
}

// The trilobite's head shield: a half moon with long cheek spines.
void headShield(cairo_t* cr) {
    cairo_move_to(cr, 0, -21);
    cairo_curve_to(cr, 8, -21, 13.6, -15, 13.8, -8);
    cairo_line_to(cr, 15.6, 4);
    cairo_line_to(cr, 12, -5.2);
    cairo_curve_to(cr, 8, -6.4, 4, -6.2, 0, -6);
    cairo_curve_to(cr, -4, -6.2, -8, -6.4, -12, -5.2);
    cairo_line_to(cr, -15.6, 4);
    cairo_line_to(cr, -13.8, -8);
    cairo_curve_to(cr, -13.6, -15, -8, -21, 0, -21);
    cairo_close_path(cr);
}

// A trilobite: a broad violet-grey shell in three lobes; a granulated head
// shield with crystal eyes, a crater and a glowing crack, nine thorax
// segments painted from the tail forward, a ribbed tail shield, spiny legs.
void paintStarTrilobite(cairo_t* cr, int, int) {
    constexpr unsigned kShell = 0x76648A, kLimbs = 0xA08A78;
    for (double s : kSides) {
        twoPass(cr, {{2 * s, -19}, {4.2 * s, -22.6}, {6 * s, -24.4}, {8.6 * s, -25.2}}, .5, kLimbs, true);
        pk::glowDot(cr, 8.6 * s, -25.2, 1, kComet, .85);
    }
    for (double s : kSides)
        for (int i = 0; i < 9; ++i) {
            const double y = 1.9 * i - 6, w = 11.4 - .55 * i;
            twoPass(cr, {{(w - 1.5) * s, y + .6}, {(w + 1.6) * s, y + 1}, {(w + 3) * s, y + 2.4}}, .45, kLimbs, true);
            if (i % 2) continue;
            for (int j = 0; j < 3; ++j)
                pk::line(cr, (w - .5) * s, y + .4, (w + 1.2 + .4 * j) * s, y - .4 - .25 * j, .2, light(kComet, .3), .6);
        }
    pk::mirrored(cr, {0, 10.6, 7.6, 10.8, 8, 13, 6.4, 16.4, 3.2, 18.4, 0, 18.8});
    pk::chitin(cr, kShell, -8, 10.6, 8, 18.8, .8);
    for (double s : kSides)
        for (int j = 0; j < 4; ++j)
            pk::line(cr, 2 * s, 11.6 + 1.6 * j, (7.2 - 1.2 * j) * s, 12.8 + 1.9 * j, .35, dark(kShell, .5), .8);
    pk::mirrored(cr, {0, 10.6, 2, 10.8, 1.6, 16, 0, 16.8});
    pk::chitin(cr, mix(kShell, kBronze, .4), -2, 10.6, 2, 16.8, .5);
    pk::glowDot(cr, 0, 18, 1.4, kViolet, .8);
    // Tail first: each segment covers the front edge of the one behind.
    for (int n = 8; n >= 0; --n) {
        const double y = 1.9 * n - 6, w = 11.4 - .55 * n;
        for (double s : kSides) {
            polyline(cr, {2.8 * s, y - .2, (w - .6) * s, y, (w + .9) * s, y + 1.6, (w - .8) * s, y + 2.1, 2.8 * s, y + 2},
                     true);
            // The gradient runs left to right across the lobe on both sides.
            const double x0 = s > 0 ? 2.8 : -(w + .9), x1 = s > 0 ? w + .9 : -2.8;
            pk::chitin(cr, n % 2 ? kShell : mix(kShell, 0x5A4A78, .3), x0, y - .2, x1, y + 2.1, .5);
            pk::line(cr, 3.4 * s, y + .6, (w - 1.2) * s, y + .9, .3, dark(kShell, .5), .7);
        }
        pk::segment(cr, 0, y + .95, 3, 1.178, mix(kShell, kBronze, n % 2 ? .45 : .3), 0);
        if (n % 3 == 1) pk::glowDot(cr, 0, y + .95, .9, kComet, .8);  // n = 7, 4, 1
    }
    headShield(cr);
    pk::chitin(cr, kShell, -15.6, -21, 15.6, 4, 1);
    cairo_save(cr);
    headShield(cr);
    cairo_clip(cr);
    Rng rng{3030};
    for (int k = 0; k < 70; ++k) {
        const double x = 28 * xorshiftUnit(rng) - 14;
        const double y = 16 * xorshiftUnit(rng) - 21;
        const double r = .2 + .25 * xorshiftUnit(rng);
        disc(cr, x, y, r);
        const double tone = xorshiftUnit(rng);
        fill(cr, tone > .5 ? light(kShell, .35) : dark(kShell, .4), .5);
    }
    headShield(cr);
    stroke(cr, light(kViolet, .35), .5, 1.6);  // only its inner half shows
    cairo_restore(cr);
    crater(cr, -8.6, -14, 1, kShell);
    crack(cr, {9, -17, 10.4, -14, 9.4, -11.6, 11, -9}, kViolet);
    pk::mirrored(cr, {0, -20, 2.8, -19.4, 4.2, -16, 3.6, -10, 2.8, -6.4, 0, -6.2});
    pk::chitin(cr, mix(kShell, kBronze, .45), -4.2, -20, 4.2, -6.2, .7);
    for (int j = 0; j < 3; ++j) {
        const double y = 2.6 * j - 14.4;
        for (double s : kSides) pk::line(cr, 3.6 * s, y, 1.6 * s, y + .6, .35, dark(kBronze, .5), .8);
    }
    pk::gem(cr, 0, -16.8, 1.3, kComet);
    for (double s : kSides) {
        // The left eye is the mirror image of the right.
        cairo_save(cr);
        cairo_translate(cr, 7 * s, -12.4);
        cairo_scale(cr, s, 1);
        curves(cr, {-1, -2.6, 1.6, -2.2, 2, 1.8, -.2, 2.6, .6, 1, .4, -1.2, -1, -2.6});
        crystalFill(cr, -1, -2.6, 2, 2.6, kComet);
        for (P l : {P{.4, -1.6}, P{1, -.5}, P{1, .6}, P{.4, 1.7}}) {
            disc(cr, l.x, l.y, .25);
            fill(cr, 0xFFFFFF, .8);
        }
        cairo_restore(cr);
        pk::glowDot(cr, 7.4 * s, -12.4, 2.4, kComet, .3);
        pk::glowDot(cr, 15.4 * s, 3.6, 1, kViolet, .8);  // the cheek spine's tip
    }
}

// ---- looks -----------------------------------------------------------------------

// The fifteen looks of the belt, by index (role L, F, H, S, G by index
// mod 5). Every field not named keeps the record's default: a wingless
// insect keeps the default wing colour and beat, unused slots (0, 0, 30,
// 1, 0, 0).
constexpr InsectLook kLooks[15] = {
    {.paint = paintCometFly, .size = 40, .wingKind = 3, .wingColor = 0xA8DCFF, .wingCount = 1,
     .wings = {{2.8, -4, 15, .85, 36, 0}}, .flapRate = 26, .flapDepth = .55, .wobble = .03},
    {.paint = paintStarHawk, .size = 40, .wingKind = 4, .wingColor = 0x9A7CFF, .wingCount = 2,
     .wings = {{2.8, -6, 19, .62, 28, 0}, {2.6, -2, 11, .7, 58, .15}}, .flapRate = 20, .flapDepth = .5,
     .wobble = .03},
    {.paint = paintMeteorBeetle, .size = 64, .wingKind = 3, .wingColor = 0x8A7CC0, .wingCount = 1,
     .wings = {{9, -3, 28, .95, 22, 0}}, .flapRate = 15, .flapDepth = .5, .wobble = .03},
    {.paint = paintSpaceTick, .size = 48},
    {.paint = paintBoreBeetle, .size = 52},
    {.paint = paintStalkEyeFly, .size = 40, .wingKind = 3, .wingColor = 0xC0A0FF, .wingCount = 1,
     .wings = {{2.4, -3.6, 14, .8, 42, 0}}, .flapRate = 26, .flapDepth = .55, .wobble = .03},
    {.paint = paintStarThrips, .size = 40, .wingKind = 4, .wingColor = 0xD8D0FF, .wingCount = 2,
     .wings = {{2, -7.6, 16, .3, 30, 0}, {2, -5.6, 14, .28, 52, .15}}, .flapRate = 24, .flapDepth = .5,
     .wobble = .035},
    {.paint = paintNebulaBuryingBeetle, .size = 64, .wingKind = 3, .wingColor = 0xC08AD0, .wingCount = 1,
     .wings = {{9.5, 0, 26, .9, 26, 0}}, .flapRate = 14, .flapDepth = .5, .wobble = .01},
    {.paint = paintWhipSpider, .size = 48, .wobble = .02},
    {.paint = paintRockMoleCricket, .size = 52, .wobble = .02},
    {.paint = paintVoidStrepsipter, .size = 40, .wingKind = 1, .wingColor = 0xE8C060, .wingCount = 1,
     .wings = {{2.8, -3, 17, 1.25, 30, 0}}, .flapRate = 22, .flapDepth = .55, .wobble = .03},
    {.paint = paintPulsarCranefly, .size = 40, .wingKind = 1, .wingColor = 0xB8C8FF, .wingCount = 1,
     .wings = {{1.8, -5, 17, .42, 38, 0}}, .flapRate = 16, .flapDepth = .5, .wobble = .045},
    {.paint = paintViolinBeetle, .size = 64, .wingKind = 3, .wingColor = 0x7A6AC8, .wingCount = 1,
     .wings = {{10, -1, 22, .85, 28, 0}}, .flapRate = 15, .flapDepth = .5, .wobble = .015},
    {.paint = paintOrbSpringtail, .size = 48, .wobble = .02},
    {.paint = paintStarTrilobite, .size = 52, .wobble = .015},
};

}  // namespace

InsectLook insectLookW3(int index) {
    // The bore beetle stands in for any index out of range.
    InsectLook look = kLooks[index >= 0 && index < 15 ? index : 4];
    look.a = index;
    return look;
}

}  // namespace gfx
