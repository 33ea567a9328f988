// The insects of the City of Lights: fifteen night creatures, from the neon
// moth and the firefly to the stag beetle and the silverfish, each painted
// in one still pose seen from above, head toward -y: dark chitin lit by
// pink, cyan and yellow glow strokes, glow dots and energy lines, all with
// cairo's plain compositing. The play field adds the flying wings, the beat
// and the sway from the look record. Every painter ignores its two ints and
// restarts its detail from a literal seed of xorshiftUnit, so each picture
// is the same on every call and thread. The painters start on the empty
// path they are handed.
#include <cairo.h>

#include <algorithm>
#include <array>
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

// The city's three neon accents; each painter adds a body colour or two,
// mostly dark.
constexpr unsigned kPink = 0xFF3CC8;
constexpr unsigned kCyan = 0x38F0FF;
constexpr unsigned kYellow = 0xFFE448;
constexpr unsigned kGold = 0xE8C060;  // filigree

using pk::dark;
using pk::light;
using pk::mix;

// One step of the city's 32-bit xorshift: advances the state, then reads
// its low 16 bits as 0..1, both ends included. A state of 0 stays 0.
double xorshiftUnit(std::uint32_t& x) {
    pm::xorshift32(x);
    return pm::unitOf<16>(x);
}

// The neon stroke: the current path stroked wide and faint in c, then
// narrow in its light core, at 3 : 1. Keeps the line cap as it is.
void glow(cairo_t* cr, unsigned c, double w) {
    const SavedPath path(cr);
    stroke(cr, c, .3, 3 * w);
    path.append(cr);
    stroke(cr, light(c, .55), .95, w);
}

using Bezier = std::array<double, 8>;  // the four points of a cubic

Pt at(const Bezier& p, double t) { return bezier({p[0], p[1]}, {p[2], p[3]}, {p[4], p[5]}, {p[6], p[7]}, t); }

// ---- strokes -------------------------------------------------------------------

// A furry ellipse lit from the upper left: the shaded body, then n hairs,
// light on the upper-left rim and dark elsewhere. Five draws a hair.
void fur(cairo_t* cr, double cx, double cy, double rx, double ry, unsigned c, int n, double len, std::uint32_t seed) {
    ellipse(cr, cx, cy, rx, ry);
    fillRadial(cr, cx - .35 * rx, cy - .4 * ry, .2, cx, cy, 1.1 * std::max(rx, ry),
               {{0, light(c, .45), 1}, {.5, c, 1}, {1, dark(c, .6), 1}});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    std::uint32_t x = seed;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * xorshiftUnit(x);
        const double k = .55 + .45 * xorshiftUnit(x);
        const double px = cx + k * rx * std::cos(a), py = cy + k * ry * std::sin(a);
        const double l = (.6 + .6 * xorshiftUnit(x)) * len;
        // Separate draws for the two axes: slant and length vary on both.
        const double dx = std::cos(a + .8 * xorshiftUnit(x) - .4);
        const double dy = std::sin(a + .8 * xorshiftUnit(x) - .4);
        const double j = .5 - .35 * (std::cos(a) + std::sin(a));
        const unsigned tone = j > .55 ? light(c, .3 * j + .25) : dark(c, .4 * (1 - j) + .15);
        pk::line(cr, px, py, px + l * dx, py + l * dy, .45, tone, .85);
    }
}

// A plumed antenna along the quadratic from (x0, y0) to (x1, y1): n - 1
// pairs of barbs, longest in the middle, swept back toward the base, then
// the shaft over them.
void featherAntenna(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, int n, double len,
                    unsigned c) {
    const Pt k{(x0 + x1) / 2 + bend, (y0 + y1) / 2};
    auto b = [&](double t) {
        const double u = 1 - t;
        return Pt{u * u * x0 + 2 * u * t * k.x + t * t * x1, u * u * y0 + 2 * u * t * k.y + t * t * y1};
    };
    for (int i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        const Pt p = b(t), q = b(std::min(t + .02, 1.0));
        const double l = std::hypot(q.x - p.x, q.y - p.y) + .000001;
        const Pt u{(q.x - p.x) / l, (q.y - p.y) / l};
        const double barb = 1.1 * len * std::sin(kPi * t) + .3;
        for (double s : kSides)
            pk::line(cr, p.x, p.y, p.x + barb * (-s * u.y - .6 * u.x), p.y + barb * (s * u.x - .6 * u.y), .35,
                     light(c, .2), .8);
    }
    cubic(cr, {x0, y0}, {x0 + .66 * (k.x - x0), y0 + .66 * (k.y - y0)}, {x1 + .66 * (k.x - x1), y1 + .66 * (k.y - y1)},
          {x1, y1});
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, dark(c, .3), 1, .7);
}

// A segmented limb or antenna of n joints along the cubic p, tapering from
// w0 by `taper`, every odd joint banded when band is not 0, a glow on the
// tip. Leaves round caps set.
void jointed(cairo_t* cr, const Bezier& p, int n, double w0, double taper, unsigned c, unsigned band, unsigned tip) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cubic(cr, {p[0], p[1]}, {p[2], p[3]}, {p[4], p[5]}, {p[6], p[7]});
    stroke(cr, dark(c, .8), .9, w0 + .5);
    for (int i = 0; i < n; ++i) {
        // A small gap at every joint.
        const Pt a = at(p, static_cast<double>(i) / n + .008), e = at(p, static_cast<double>(i + 1) / n - .008);
        const double w = w0 - taper * (i + .5) / n;
        unsigned colour = c;
        double shine = .3;
        if (band != 0 && i % 2) {
            pk::line(cr, a.x, a.y, e.x, e.y, 2.8 * w, band, .28);
            colour = light(band, .25);
            shine = .6;
        }
        pk::line(cr, a.x, a.y, e.x, e.y, w, colour, 1);
        pk::line(cr, a.x, a.y, (a.x + e.x) / 2, (a.y + e.y) / 2, .35 * w, 0xFFFFFF, shine);
    }
    pk::glowDot(cr, p[6], p[7], 1.4 + w0 - taper, tip, .9);
}

// A tapered shell horn or mandible along the cubic p, base width w, the tip
// keeping .15 of it, with a white streak along the edge nearer the upper
// left.
void horn(cairo_t* cr, const Bezier& p, double w, unsigned c) {
    Pt left[17], right[17];
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (int i = 0; i <= 16; ++i) {
        const double t = i / 16.0;
        const Pt m = at(p, t), f = at(p, std::min(t + .01, 1.0)), b = at(p, std::max(t - .01, 0.0));
        const Pt d{f.x - b.x, f.y - b.y};
        const double l = std::hypot(d.x, d.y) + .000000001;
        const Pt nrm{-d.y / l, d.x / l};
        const double h = (1 - .85 * t * t) * w / 2;
        left[i] = {m.x + h * nrm.x, m.y + h * nrm.y};
        right[i] = {m.x - h * nrm.x, m.y - h * nrm.y};
        for (const Pt& q : {left[i], right[i]}) {
            x0 = std::min(x0, q.x);
            y0 = std::min(y0, q.y);
            x1 = std::max(x1, q.x);
            y1 = std::max(y1, q.y);
        }
    }
    cairo_move_to(cr, left[0].x, left[0].y);
    for (int i = 1; i <= 16; ++i) cairo_line_to(cr, left[i].x, left[i].y);
    for (int i = 16; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_close_path(cr);
    pk::chitin(cr, c, x0, y0, x1, y1, .6);
    const Pt* edge = right[8].x + right[8].y > left[8].x + left[8].y ? left : right;
    cairo_move_to(cr, .85 * edge[1].x + .15 * p[0], .85 * edge[1].y + .15 * p[1]);
    for (int k = 2; k <= 15; ++k) {
        const Pt m = at(p, k / 16.0);
        cairo_line_to(cr, .7 * edge[k].x + .3 * m.x, .7 * edge[k].y + .3 * m.y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, 0xFFFFFF, .45, std::max(.12 * w, .25));
}

// ---- bodies 0-4 ------------------------------------------------------------------

// A plump moth, all fur: a violet abdomen ringed in pink and cyan neon, a
// pale collar, feathered antennae and a coiled yellow proboscis.
void paintNeonMoth(cairo_t* cr, int, int) {
    constexpr unsigned kViolet = 0x4A3A98;
    fur(cr, 0, 6.5, 3.4, 8, kViolet, 70, 1.3, 11);
    for (int k = 0; k < 4; ++k) {
        const double y = 2.5 + 3 * k, j = 2.8 - .45 * k;
        cubic(cr, {-j, y}, {-.4 * j, y + 1}, {.4 * j, y + 1}, {j, y});
        glow(cr, k % 2 ? kCyan : kPink, .55);
    }
    pk::glowDot(cr, 0, 14.5, 3, kPink, .8);
    fur(cr, 0, -3.5, 4.4, 4.8, mix(kViolet, 0x9080E0, .25), 80, 1.4, 23);
    fur(cr, 0, -7.6, 3.6, 1.8, 0xD8C8FF, 36, .9, 37);
    pk::gem(cr, 0, -3, 1.5, kCyan);
    for (double s : kSides) pk::glowDot(cr, 2.4 * s, -1, 1.4, kPink, .8);
    fur(cr, 0, -10, 2.6, 2, dark(kViolet, .15), 24, .8, 41);
    for (double s : kSides) {
        featherAntenna(cr, s, -11.5, 6.5 * s, -17.5, 1.5 * s, 9, 1.4, 0xB8A0FF);
        pk::glowDot(cr, 6.5 * s, -17.5, 1.6, kCyan, .9);
        pk::eye(cr, 2 * s, -10.6, 1.6, kCyan);
    }
    // A coil open toward the lower left.
    arc(cr, 0, -12.6, .7, kPi, 2.6 * kPi);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, kYellow, .9, .4);
}

// A firefly with a big three-band lantern under a white glow, blue wing
// cases edged in cyan neon and a pink shield.
void paintFirefly(cairo_t* cr, int, int) {
    constexpr unsigned kBlue = 0x2C3C96, kLime = 0xD8FF50, kLegs = 0x2A2A48;
    // The halo reaches past the sprite and is cut by its edge.
    pk::glowDot(cr, 0, 12.5, 13, kLime, .55);
    for (double s : kSides) {
        leg(cr, 2.5 * s, -6, 7 * s, -9, 8.5 * s, -13, .6, kLegs);
        leg(cr, 2.8 * s, -3, 8 * s, -2, 10 * s, 1, .6, kLegs);
        leg(cr, 2.5 * s, 0, 7 * s, 4, 8 * s, 8.5, .6, kLegs);
    }
    for (int i = 0; i < 3; ++i) pk::segment(cr, 0, 2.6 * i - 1, 3.7 - .1 * i, 1.8, dark(kBlue, .2), 0);
    for (int i = 0; i < 3; ++i) {
        const double cy = 7.5 + 2.8 * i, rx = 3.6 - .55 * i;
        ellipse(cr, 0, cy, rx, 1.8);
        fillRadial(cr, -.3 * rx, cy - .6, .2, 0, cy, 1.1 * rx,
                   {{0, 0xFFFFFF, 1}, {.35, light(kLime, .4), 1}, {1, mix(kLime, 0x60C020, .4), 1}}, true);
        stroke(cr, mix(kLime, 0x406010, .6), .8, .4);
    }
    pk::glowDot(cr, 0, 10.5, 5.5, 0xFFFFFF, .7);
    for (double s : kSides) {
        curves(cr, {.6 * s, -7.5, 4.5 * s, -8.5, 6.2 * s, -5, 6.4 * s, 0, 6.5 * s, 4, 5.6 * s, 7, 4.2 * s, 8.2, 3.2 * s,
                    4, 1.6 * s, -2, .6 * s, -7.5});
        pk::chitin(cr, kBlue, -s, -9, 7 * s, 8, .6);
        cubic(cr, {3.6 * s, -7.7}, {5.8 * s, -6.5}, {6.4 * s, -3}, {6.3 * s, 1});
        cairo_curve_to(cr, 6.2 * s, 4, 5.4 * s, 6.6, 4.2 * s, 8);
        glow(cr, kCyan, .45);
        pk::line(cr, 2.2 * s, -6, 4 * s, 5, .35, light(kBlue, .35), .6);
        pk::glowDot(cr, 4.5 * s, -2, 1.2, kPink, .8);
    }
    pk::mirrored(cr, {0, -16, 3, -15.6, 5.6, -13.2, 6.4, -9.6, 5, -7.2, 0, -7});
    pk::chitin(cr, 0xFF5F88, -6.4, -16, 6.4, -7, .6);
    pk::segment(cr, 0, -11.4, 2.3, 2.6, 0x221838, 0);
    pk::filigree(cr, -3.6, -9, -5.2, -13, .3, kGold);
    pk::filigree(cr, 3.6, -9, 5.2, -13, -.3, kGold);
    pk::gem(cr, 0, -11.6, 1.2, kYellow);
    for (double s : kSides) {
        pk::antenna(cr, 1.4 * s, -16, 5.5 * s, -19, -.5 * s, 0x403860, kYellow);
        pk::eye(cr, 2.6 * s, -15.8, 1.3, kYellow);
    }
}

// A large furry moth: a plum abdomen with pink and yellow neon rings and
// cyan lights, a mauve thorax with cyan arcs and a ringed pink gem, long
// feathered antennae.
void paintGiantMoth(cairo_t* cr, int, int) {
    constexpr unsigned kPlum = 0x8A3A7A;
    pk::glowDot(cr, 0, 10, 16, kPink, .18);
    fur(cr, 0, 10, 6.4, 13, kPlum, 170, 2, 101);
    for (int k = 0; k < 5; ++k) {
        const double y = 2 + 4 * k, j = 5.6 - .7 * k;
        cubic(cr, {-j, y}, {-.4 * j, y + 1.6}, {.4 * j, y + 1.6}, {j, y});
        glow(cr, k % 2 ? kYellow : kPink, .6);
    }
    for (int k = 0; k < 4; ++k)
        for (double s : kSides) pk::glowDot(cr, (4 - .5 * k) * s, 4 + 4 * k, 1.3, kCyan, .85);
    fur(cr, 0, -6.5, 8.2, 8.4, mix(kPlum, 0xB06090, .4), 200, 2.2, 211);
    fur(cr, 0, -13.2, 6, 2.6, 0xFFE0F0, 70, 1.3, 223);
    for (double s : kSides) {
        cubic(cr, {1.4 * s, -11.5}, {6.2 * s, -10}, {6.5 * s, -4}, {2.2 * s, -1});
        glow(cr, kCyan, .6);
        pk::filigree(cr, 1.8 * s, -2.5, 5.8 * s, -1.5, .3 * s, kGold);
    }
    disc(cr, 0, -6.4, 3);
    stroke(cr, kGold, 1, .9);
    pk::gem(cr, 0, -6.4, 2.6, kPink);
    fur(cr, 0, -17, 4, 3, dark(kPlum, .25), 50, 1.1, 307);
    for (double s : kSides) {
        featherAntenna(cr, 1.5 * s, -19, 13 * s, -28.5, -s, 16, 3, 0xFFC890);
        pk::glowDot(cr, 13 * s, -28.5, 2, kYellow, .9);
        pk::eye(cr, 3 * s, -17.6, 2.4, kPink);
    }
    pk::gem(cr, 0, -20.4, 1, kYellow);
}

// A mosquito: very long thin legs dotted with cyan lights, a slim banded
// abdomen under a red glow of blood, plumed antennae and a long glowing
// red proboscis.
void paintMosquito(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x363C78;
    for (double s : kSides) {
        leg(cr, 1.5 * s, -6, 9 * s, -12, 13 * s, -21, .5, 0x7078B8);
        leg(cr, 2 * s, -4, 12 * s, -4, 21 * s, 2, .5, 0x7078B8);
        leg(cr, 1.6 * s, -2, 10 * s, 6, 17 * s, 20, .5, 0x7078B8);
        for (double t : {.35, .7}) {
            pk::glowDot(cr, (9 + 4 * t) * s, -12 - 9 * t, .8, kCyan, .9);
            pk::glowDot(cr, (12 + 9 * t) * s, -4 + 6 * t, .8, kCyan, .9);
            pk::glowDot(cr, (10 + 7 * t) * s, 6 + 14 * t, .8, kCyan, .9);
        }
    }
    for (int c = 7; c >= 0; --c) {
        const double cy = 2.3 * c + 1, rx = 2.3 - .12 * c;
        pk::segment(cr, 0, cy, rx, 1.5, c % 2 ? kBody : dark(kBody, .3), 0);
        pk::line(cr, -.8 * rx, cy - .9, .8 * rx, cy - .9, .7, c % 2 ? kCyan : kPink, .95);
    }
    pk::glowDot(cr, 0, 10, 6, 0xFF2050, .45);
    pk::segment(cr, 0, -4, 3.4, 4, mix(kBody, 0x506080, .3), 0);
    pk::line(cr, 0, -7.4, 0, -1, .6, kCyan, .8);
    for (double s : kSides) pk::line(cr, 1.3 * s, -6.5, 2 * s, -1.5, .4, light(kCyan, .4), .6);
    for (double s : kSides) {
        pk::line(cr, 2.6 * s, -1.2, 4.4 * s, .4, .4, 0x8090B0, 1);
        pk::glowDot(cr, 4.6 * s, .6, 1, kYellow, .9);
    }
    pk::segment(cr, 0, -9.4, 2, 1.9, kBody, 0);
    for (double s : kSides) {
        pk::eye(cr, 1.4 * s, -9.6, 1.6, kPink);
        featherAntenna(cr, .6 * s, -11, 4.5 * s, -16.5, .6 * s, 7, 1.2, 0x9AA0C8);
        pk::line(cr, .4 * s, -11, .9 * s, -15.5, .5, 0x4A4E78, 1);
    }
    // The proboscis glow runs past the sprite's top and is cut there.
    pk::energyLine(cr, 0, -11, 0, -22.5, 0xFF3060, .7);
    pk::line(cr, 0, -11, 0, -22, .6, 0x5A2040, 1);
    pk::line(cr, -.15, -11, -.15, -21, .25, 0xFFC0D0, .8);
    pk::glowDot(cr, 0, -22.5, 1.6, 0xFF4070, .95);
}

// A cockroach: spiny brown legs, two leathery wing cases printed with
// cyan and pink circuit traces, the right one over the left, a pale-rimmed
// shield with yellow neon arcs, long sweeping antennae.
void paintCockroach(cairo_t* cr, int, int) {
    constexpr unsigned kBrown = 0x5A2A28, kLegs = 0x5A3428;
    for (double s : kSides) {
        leg(cr, 5 * s, -7, 13 * s, -11, 19 * s, -17, .9, kLegs);
        leg(cr, 6 * s, -1, 15 * s, 0, 22 * s, -3, .9, kLegs);
        leg(cr, 5 * s, 5, 15 * s, 10, 21 * s, 20, 1, kLegs);
        for (double t : {.3, .6}) {
            const Pt m{(15 + 7 * t) * s, -3 * t}, h{(15 + 6 * t) * s, 10 + 10 * t};
            pk::line(cr, m.x, m.y, m.x + .6 * s, m.y + 1.4, .35, 0xD09060, 1);
            pk::line(cr, h.x, h.y, h.x + 1.3 * s, h.y - .4, .35, 0xD09060, 1);
        }
    }
    for (double s : kSides) pk::line(cr, 2 * s, 20, 4 * s, 23.5, .8, kLegs, 1);
    pk::segment(cr, 0, 16.5, 6, 5, dark(kBrown, .2), 0);
    // The left case first: the right one overlaps it along the midline.
    for (double s : {-1.0, 1.0}) {
        curves(cr, {-.6 * s, -6.5, 5 * s, -7.8, 9.2 * s, -4, 9.2 * s, 4, 9.2 * s, 13, 5.5 * s, 20, .5 * s, 21.5, -1.2 * s,
                    12, -1.2 * s, 0, -.6 * s, -6.5});
        pk::chitin(cr, s < 0 ? dark(kBrown, .1) : kBrown, -9, -8, 9, 22, .7);
        cubic(cr, {3 * s, -4}, {6 * s, 0}, {6.4 * s, 8}, {4.2 * s, 15});
        stroke(cr, 0xFFFFFF, .28, 1.2);
        polyline(cr, {7.6 * s, -2, 7.6 * s, 8, 5.6 * s, 11, 5.6 * s, 16});
        glow(cr, kCyan, .45);
        polyline(cr, {3.4 * s, 2, 3.4 * s, 9, 2.4 * s, 11});
        glow(cr, kPink, .4);
        pk::glowDot(cr, 5.6 * s, 16.2, 1.2, kCyan, .95);
        pk::glowDot(cr, 3.4 * s, 2, 1, kPink, .95);
    }
    ellipse(cr, 0, -11, 9.4, 6.4);
    pk::chitin(cr, mix(kBrown, 0x8A5040, .5), -9.4, -17.4, 9.4, -4.6, .7);
    ellipse(cr, 0, -11, 8.4, 5.5);
    stroke(cr, 0xE8C090, .5, .7);
    for (double s : kSides) {
        pk::segment(cr, 2.6 * s, -11.5, 2.4, 3.4, 0x2A1418, .3 * s);
        cubic(cr, {.8 * s, -15.5}, {5.5 * s, -15}, {6 * s, -9}, {2.4 * s, -7.2});
        glow(cr, kYellow, .4);
    }
    pk::gem(cr, 0, -11.5, 1.4, kCyan);
    pk::segment(cr, 0, -18.4, 3.2, 2, dark(kBrown, .3), 0);
    for (double s : kSides) {
        pk::eye(cr, 2.2 * s, -18.6, 1.2, kPink);
        cubic(cr, {1.2 * s, -20}, {6 * s, -26}, {18 * s, -25}, {22 * s, -12});
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, 0x2A1810, 1, .9);
        cubic(cr, {1.2 * s, -20}, {6 * s, -26}, {18 * s, -25}, {22 * s, -12});
        stroke(cr, 0xC07850, .9, .45);
        pk::glowDot(cr, 22 * s, -12, 1.6, kPink, .9);
    }
}

// ---- bodies 5-9 ------------------------------------------------------------------

// Short dark bristles scattered over the ellipse (cx, cy, rx, ry): one
// colour, one jitter of the direction for both axes, four draws each.
void bristleRing(cairo_t* cr, double cx, double cy, double rx, double ry, int n, double len, unsigned c,
                 std::uint32_t seed) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    std::uint32_t x = seed;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * xorshiftUnit(x);
        const double k = .35 + .6 * xorshiftUnit(x);
        const double px = cx + k * rx * std::cos(a), py = cy + k * ry * std::sin(a);
        const double d = xorshiftUnit(x) - .5;
        const double l = (.6 + .6 * xorshiftUnit(x)) * len;
        pk::line(cr, px, py, px + l * std::cos(a + d), py + l * std::sin(a + d), .28, c, .9);
    }
}

// A housefly: bristled dark legs with pink foot lights, a round grey-blue
// abdomen with a soft checker and neon bands, a striped bristled thorax,
// big red eyes.
void paintHousefly(cairo_t* cr, int, int) {
    constexpr unsigned kGrey = 0x4C5478, kLegs = 0x24263A;
    for (double s : kSides) {
        leg(cr, 2.6 * s, -6.5, 6.8 * s, -9.5, 8.6 * s, -14.5, .75, kLegs);
        leg(cr, 3.4 * s, -3.5, 9 * s, -2.4, 12 * s, 1.5, .75, kLegs);
        leg(cr, 3 * s, -.5, 8 * s, 5, 10 * s, 10.5, .8, kLegs);
        for (Pt f : {Pt{8.6, -14.5}, Pt{12, 1.5}, Pt{10, 10.5}}) pk::glowDot(cr, f.x * s, f.y, 1.2, kPink, .7);
        // Only the ring's centre follows the side; its bristles (seed 6
        // on the right, 4 on the left) are not mirrored.
        bristleRing(cr, 9.5 * s, -2, 2, 1.2, 6, .8, 0x101018, static_cast<std::uint32_t>(s + 5));
    }
    ellipse(cr, 0, 6.2, 5.8, 6.4);
    pk::chitin(cr, dark(kGrey, .3), -5.8, 0, 5.8, 12.6, .8);
    cairo_save(cr);
    ellipse(cr, 0, 6.2, 5.6, 6.2);
    cairo_clip(cr);
    // Light where column plus row is odd: not mirror-symmetric.
    for (int j = 0; j < 3; ++j)
        for (int c = -2; c <= 1; ++c) {
            const double x = 2.6 * c + 1.3, y = 2.4 + 3.2 * j;
            if ((c + j) % 2) paintRadial(cr, x, y, 0, x, y, 1.9, {{0, 0xD8E0FF, .32}, {1, 0xD8E0FF, 0}});
            else paintRadial(cr, x, y, 0, x, y, 1.9, {{0, 0x05050C, .45}, {1, 0x05050C, 0}});
        }
    for (double s : kSides) pk::glowDot(cr, 4.4 * s, 3.5, 3.4, kYellow, .55);
    cairo_restore(cr);
    for (int j = 1; j <= 3; ++j) {
        cubic(cr, {.4 * j - 5.2, .6 + 3 * j}, {-2, 1.6 + 3 * j}, {2, 1.6 + 3 * j}, {5.2 - .4 * j, .6 + 3 * j});
        glow(cr, j == 2 ? kPink : kCyan, .22);
    }
    pk::line(cr, 0, 1, 0, 11.5, .9, 0x141420, .55);
    bristleRing(cr, 0, 6.5, 5.2, 5.8, 22, .7, 0x0A0A14, 61);
    pk::glowDot(cr, 0, 12, 1.6, kPink, .8);
    ellipse(cr, 0, -4, 5, 5.2);
    pk::chitin(cr, kGrey, -5, -9.2, 5, 1.2, .8);
    for (double x : {-2.5, -.9, .9, 2.5}) pk::line(cr, x, -8.3, .9 * x, 0, .75, 0x141626, .85);
    polyline(cr, {0, -8.6, 0, .4});
    glow(cr, kCyan, .3);
    for (double s : kSides) {
        cubic(cr, {4.2 * s, -7}, {5.2 * s, -4}, {5 * s, -1}, {3.4 * s, .6});
        glow(cr, kPink, .3);
    }
    ellipse(cr, 0, 1.3, 2.4, 1.3);
    pk::chitin(cr, light(kGrey, .15), -2.4, 0, 2.4, 2.6, .5);
    bristleRing(cr, 0, -4, 4.6, 4.8, 26, 1.5, 0x08080E, 77);
    ellipse(cr, 0, -11, 4.8, 3);
    pk::chitin(cr, dark(kGrey, .3), -4.8, -14, 4.8, -8, .6);
    pk::eye(cr, 2.55, -11.4, 2.5, 0xFF3050);
    pk::eye(cr, -2.55, -11.4, 2.5, 0xFF3050);
    pk::line(cr, 0, -13.4, 0, -9, .9, 0xD0D8F0, .9);
    for (Pt o : {Pt{-.6, -13}, Pt{0, -13.6}, Pt{.6, -13}}) pk::glowDot(cr, o.x, o.y, .7, kYellow, .95);
    for (double s : kSides) {
        pk::line(cr, .5 * s, -13.5, s, -15, .6, 0x30324A, 1);
        pk::line(cr, s, -15, 2.4 * s, -16.4, .25, 0xA0A8D0, .9);
    }
    ellipse(cr, 0, -14.6, 1, .7);
    pk::chitin(cr, 0x8A6A7A, -1, -15.3, 1, -13.9, .3);
}

// A slender green midge: long thin legs, the front pair raised like
// feelers, a beaded abdomen in a soft halo, double-plumed antennae.
void paintMidge(cairo_t* cr, int, int) {
    constexpr unsigned kGreen = 0x2AA878, kMint = 0x60FFB0, kLegs = 0x5A9A8A;
    for (double s : kSides) {
        leg(cr, s, -6.5, 3.6 * s, -12, 3.2 * s, -19, .38, kLegs);
        leg(cr, 1.3 * s, -4.5, 7.5 * s, -4, 12 * s, 1.5, .38, kLegs);
        leg(cr, 1.2 * s, -2.6, 6 * s, 4, 8 * s, 12.5, .38, kLegs);
        pk::glowDot(cr, 3.2 * s, -19, 1, kMint, .9);
    }
    pk::glowDot(cr, 0, 6, 7, kMint, .25);
    for (int n = 8; n >= 0; --n) {
        const double cy = 1.85 * n - .2, rx = 1.45 - .04 * n;
        ellipse(cr, 0, cy, rx, 1.15);
        fillLinear(cr, -rx, 0, rx, 0, {{0, light(kGreen, .5), 1}, {.45, kGreen, 1}, {1, dark(kGreen, .55), 1}});
        pk::line(cr, -.85 * rx, cy + .75, .85 * rx, cy + .75, .32, n % 2 ? kMint : dark(kGreen, .5), .9);
    }
    for (double s : kSides) {
        cubic(cr, {.5 * s, 15.4}, {1.8 * s, 16.2}, {1.8 * s, 17.6}, {.6 * s, 18.2});
        stroke(cr, light(kGreen, .3), 1, .45);
    }
    pk::glowDot(cr, 0, 16.8, 1.6, kMint, .8);
    ellipse(cr, 0, -4.6, 2.7, 3.3);
    pk::chitin(cr, mix(kGreen, 0x204838, .3), -2.7, -7.9, 2.7, -1.3, .6);
    for (double x : {-1.1, 0.0, 1.1}) pk::line(cr, x, -7, .8 * x, -2.6, .5, 0x123828, .8);
    for (double s : kSides) {
        pk::line(cr, 2 * s, -1.8, 3.6 * s, -.8, .3, kLegs, 1);
        pk::glowDot(cr, 3.7 * s, -.7, .9, kYellow, .9);
    }
    ellipse(cr, 0, -8.8, 1.6, 1.3);
    pk::chitin(cr, dark(kGreen, .35), -1.6, -10.1, 1.6, -7.5, .4);
    pk::eye(cr, 1.15, -9, .9, kPink);
    pk::eye(cr, -1.15, -9, .9, kPink);
    for (double s : kSides) {
        pk::glowDot(cr, 4.5 * s, -14, 4.2, kMint, .18);
        featherAntenna(cr, .5 * s, -9.8, 5 * s, -16, 1.2 * s, 16, 2.8, 0xB0FFD8);
        featherAntenna(cr, .5 * s, -9.8, 5 * s, -16, 1.2 * s, 11, 2.2, 0x70E0B0);
        pk::glowDot(cr, 5 * s, -16, 1, kCyan, .9);
    }
}

// A stag beetle: strong dark legs with pale spines, dotted violet wing
// cases with pink neon edges, a broad shield with yellow arcs, and two
// huge antler mandibles under pink halos. Drawn 1.6 toward the tail.
void paintStagBeetle(cairo_t* cr, int, int) {
    constexpr unsigned kViolet = 0x3C1E40, kLegs = 0x2E1A30, kJaw = 0x9A3C48;
    cairo_save(cr);
    cairo_translate(cr, 0, 1.6);
    for (double s : kSides) {
        leg(cr, 6.5 * s, -10, 14 * s, -14, 17 * s, -21, 1.2, kLegs);
        leg(cr, 8.5 * s, -1, 17 * s, 0, 23 * s, -4, 1.2, kLegs);
        leg(cr, 8.5 * s, 6, 17 * s, 13, 21 * s, 23, 1.3, kLegs);
        for (double t : {.3, .55, .8}) {
            const Pt f{(14 + 3 * t) * s, -14 - 7 * t}, m{(17 + 6 * t) * s, -4 * t}, h{(17 + 4 * t) * s, 13 + 10 * t};
            pk::line(cr, f.x, f.y, f.x + 1.2 * s, f.y + .3, .4, 0xD090B0, 1);
            pk::line(cr, m.x, m.y, m.x, m.y + 1.3, .4, 0xD090B0, 1);
            pk::line(cr, h.x, h.y, h.x + 1.3 * s, h.y, .4, 0xD090B0, 1);
        }
        for (Pt f : {Pt{17, -21}, Pt{23, -4}, Pt{21, 23}}) pk::glowDot(cr, f.x * s, f.y, 1.3, kCyan, .8);
    }
    for (double s : kSides) {
        cairo_move_to(cr, .3 * s, -4);
        cairo_line_to(cr, 9.6 * s, -4);
        cairo_curve_to(cr, 11.2 * s, 2, 11 * s, 16, 8.5 * s, 22.5);
        cairo_curve_to(cr, 6.5 * s, 26.5, 2 * s, 27.5, .3 * s, 26.5);
        cairo_close_path(cr);
        pk::chitin(cr, s > 0 ? kViolet : dark(kViolet, .08), -10, -4, 10, 27, .9);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 9; ++j) {
                disc(cr, (2.4 * i + 2.6) * s, 2.6 * j - 1.5 - .5 * i, .32);
                fill(cr, light(kViolet, .45), .55);
            }
        cubic(cr, {4 * s, -2}, {7.5 * s, 4}, {7.8 * s, 13}, {5.6 * s, 20});
        stroke(cr, 0xFFFFFF, .22, 1.5);
        cubic(cr, {9.8 * s, -3}, {11 * s, 3}, {10.8 * s, 15}, {8.4 * s, 21.8});
        cairo_curve_to(cr, 6.6 * s, 25.6, 3 * s, 26.6, s, 26);
        glow(cr, kPink, .5);
    }
    polyline(cr, {0, -3.5, 0, 26.3});
    glow(cr, kCyan, .45);
    pk::mirrored(cr, {0, -12.5, 7.5, -12.5, 10.2, -10.6, 10.8, -6.5, 9.6, -3.4, 0, -3.4});
    pk::chitin(cr, mix(kViolet, 0x5A3060, .4), -10.8, -12.5, 10.8, -3.4, .9);
    for (double s : kSides) {
        cubic(cr, {1.5 * s, -11.6}, {7.5 * s, -11.4}, {9.4 * s, -8}, {7.8 * s, -4.4});
        glow(cr, kYellow, .4);
    }
    pk::gem(cr, 0, -8, 1.6, kCyan);
    pk::mirrored(cr, {0, -21, 6, -21, 9.2, -19, 9.6, -15.5, 7.6, -12.6, 0, -12.6});
    pk::chitin(cr, dark(kViolet, .15), -9.6, -21, 9.6, -12.6, .9);
    for (double s : kSides) {
        pk::line(cr, 2.5 * s, -19.5, 5.5 * s, -14.5, .5, light(kViolet, .4), .6);
        pk::eye(cr, 8.4 * s, -16, 1.5, kCyan);
        pk::line(cr, 7 * s, -19.5, 10.5 * s, -23, .8, kLegs, 1);
        pk::line(cr, 10.5 * s, -23, 13 * s, -21, .6, kLegs, 1);
        for (int j = 0; j < 4; ++j) {
            const double x = (13 + .7 * j) * s, y = .5 * j - 21;
            pk::line(cr, x, y, x + .5 * s, y - 1.6, .55, j % 2 ? kYellow : light(kLegs, .6), .95);
        }
    }
    for (double s : kSides) {
        pk::glowDot(cr, 8 * s, -26.5, 7, kPink, .16);
        horn(cr, {9.6 * s, -25, 8 * s, -24.6, 6.6 * s, -25.4, 5.4 * s, -26.6}, 1.6, kJaw);  // inner tooth
        horn(cr, {9.4 * s, -28.6, 9.9 * s, -30.6, 9.6 * s, -31.4, 9 * s, -31.9}, 1.3, kJaw);  // tip tine
        horn(cr, {3.6 * s, -20, 13.5 * s, -22.5, 12.5 * s, -30, 4.4 * s, -31.2}, 3.6, kJaw);  // the mandible
        pk::glowDot(cr, 4.4 * s, -31.2, 1.8, kCyan, .95);
        pk::glowDot(cr, 5.4 * s, -26.6, 1.2, kCyan, .9);
        pk::glowDot(cr, 9 * s, -31.9, 1.1, kCyan, .9);
    }
    cairo_restore(cr);
}

// An earwig: tan legs, curved tail forceps with inner teeth and pink
// lights, seven bulging segments with side lights, short wing cases edged
// in yellow neon, a heart-shaped head with long banded antennae.
void paintEarwig(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x6A2C48, kLegs = 0xC0907A;
    for (double s : kSides) {
        leg(cr, 2.6 * s, -10.5, 6 * s, -12, 8 * s, -15.5, .65, kLegs);
        leg(cr, 3 * s, -6.5, 7.5 * s, -5.5, 9.6 * s, -2.5, .65, kLegs);
        leg(cr, 3 * s, -2, 7.5 * s, 1, 9 * s, 5.5, .65, kLegs);
    }
    for (double s : kSides) {
        pk::glowDot(cr, 3 * s, 19, 5, kPink, .2);
        const Bezier forceps{1.6 * s, 12.6, 5 * s, 15.5, 4.6 * s, 20.5, .9 * s, 23};
        horn(cr, forceps, 2.2, 0xB04070);
        for (double t : {.35, .55}) {
            const Pt p = at(forceps, t);
            pk::line(cr, p.x, p.y, p.x - .9 * s, p.y + .3, .4, 0xFFC0D8, .9);
        }
        pk::glowDot(cr, .9 * s, 23, 1.7, kPink, .95);
    }
    for (int n = 6; n >= 0; --n) {
        const double w = 3 + 1.3 * std::sin((n + 1) * kPi / 8), y0 = 1.6 + 1.75 * n;
        cairo_move_to(cr, -w, y0 - 1);
        cairo_curve_to(cr, -.4 * w, y0 - 1.6, .4 * w, y0 - 1.6, w, y0 - 1);
        cairo_line_to(cr, .94 * w, y0 + 1.2);
        cairo_curve_to(cr, .4 * w, y0 + 1.7, -.4 * w, y0 + 1.7, -.94 * w, y0 + 1.2);
        cairo_close_path(cr);
        pk::chitin(cr, n % 2 ? kBody : dark(kBody, .1), -w, y0 - 1.6, w, y0 + 1.7, .6);
        for (double s : kSides) pk::glowDot(cr, (w - .6) * s, y0, .9, n % 2 ? kCyan : kYellow, .9);
    }
    for (double s : kSides) {
        ellipse(cr, 1.4 * s, .4, 1.3, 1.6, .3 * s);
        pk::chitin(cr, 0xE8E0F0, 1.4 * s - 1.3, -1.2, 1.4 * s + 1.3, 2, .4);
    }
    for (double s : kSides) {
        cairo_move_to(cr, .25 * s, -7.6);
        cairo_line_to(cr, 3.5 * s, -7.6);
        cairo_curve_to(cr, 4.3 * s, -6, 4.3 * s, -2, 3.7 * s, -.6);
        cairo_line_to(cr, .25 * s, -.4);
        cairo_close_path(cr);
        pk::chitin(cr, mix(kBody, 0xA86A50, .45), -4, -7.6, 4, -.4, .7);
        cubic(cr, {3.5 * s, -7.4}, {4.2 * s, -5.8}, {4.2 * s, -2.2}, {3.6 * s, -.8});
        glow(cr, kYellow, .35);
    }
    cairo_rectangle(cr, -3, -11.4, 6, 3.9);
    pk::chitin(cr, dark(kBody, .15), -3, -11.4, 3, -7.5, .6);
    pk::line(cr, -2.6, -11, 2.6, -11, .4, 0xE0A0B0, .7);
    curves(cr, {0, -11.2, -3.6, -11.5, -4, -15.5, -2.2, -17.2, -1, -17.8, -.3, -17, 0, -16.4, .3, -17, 1, -17.8, 2.2,
                -17.2, 4, -15.5, 3.6, -11.5, 0, -11.2});
    pk::chitin(cr, mix(kBody, 0x8A3A5A, .4), -3.8, -17.6, 3.8, -11.2, .7);
    pk::line(cr, 0, -16, 0, -12.2, .35, light(kBody, .4), .6);
    for (double s : kSides) {
        pk::eye(cr, 2.7 * s, -14, .85, kCyan);
        jointed(cr, {1.6 * s, -16.6, 3 * s, -20, 5.5 * s, -21.5, 8 * s, -22}, 11, .7, .3, 0x8A5A60, kPink, kPink);
    }
}

// The half width of the woodlouse's oval outline at y.
double woodlouseWidth(double y) { return std::fabs(y) < 19 ? 11.6 * std::sqrt(1 - (y / 19) * (y / 19)) : 0; }

// A woodlouse: a broad oval of thirteen overlapping plates, short legs
// with cyan foot lights peeking out, pale speckles and side lights on the
// front plates, a cyan midline, jointed antennae.
void paintWoodlouse(cairo_t* cr, int, int) {
    constexpr unsigned kSlate = 0x4A5274, kLegs = 0x9098B8;
    for (int i = 0; i < 7; ++i) {
        const double y = 3.4 * i - 10.5, p = woodlouseWidth(y);
        for (double s : kSides) {
            leg(cr, (p - 2.5) * s, y, (p + 1.6) * s, y - .6, (p + 3.4) * s, y + 1.8, .55, kLegs);
            pk::glowDot(cr, (p + 3.4) * s, y + 1.8, .8, kCyan, .6);
        }
    }
    for (double s : kSides) {
        pk::line(cr, 1.8 * s, 17.5, 4 * s, 22.5, 1.1, dark(kSlate, .4), 1);
        pk::line(cr, 1.8 * s, 17.5, 4 * s, 22.5, .6, kLegs, 1);
        pk::glowDot(cr, 4 * s, 22.5, 1.3, kPink, .9);
    }
    // Front and back edges, the tail plate first: each plate overlaps the
    // one behind it.
    constexpr Pt kPlates[13] = {{15.5, 19.2}, {14.8, 16.6}, {13.7, 15.5}, {12.6, 14.4}, {11.5, 13.3},
                                {10.4, 12.2}, {6.7, 11.2},  {3.15, 7.65}, {-.4, 4.1},   {-3.95, .55},
                                {-7.5, -3},   {-11.05, -6.55}, {-14.6, -10.1}};
    std::uint32_t x = 907;  // runs on across the plates
    for (int i = 0; i < 13; ++i) {
        const double y0 = kPlates[i].x, y1 = kPlates[i].y;
        const unsigned c = i % 2 ? mix(kSlate, 0x6070A0, .35) : mix(kSlate, 0x3A4060, .35);
        if (i == 0) {
            cairo_move_to(cr, -3.6, y0);
            cairo_curve_to(cr, -1.5, y0 - .8, 1.5, y0 - .8, 3.6, y0);
            cairo_line_to(cr, 0, y1);
            cairo_close_path(cr);
            pk::chitin(cr, c, -3.6, y0 - 1.2, 3.6, y1, .7);
            continue;
        }
        const double f = i <= 5 ? .8 : 1, w0 = f * woodlouseWidth(y0), w1 = f * woodlouseWidth(y1);
        cairo_move_to(cr, -w0, y0 + .4);
        cairo_curve_to(cr, -.4 * w0, y0 - 1.2, .4 * w0, y0 - 1.2, w0, y0 + .4);
        cairo_line_to(cr, w1 + .4, y1 + .2);
        cairo_curve_to(cr, .4 * w1, y1 - .8, -.4 * w1, y1 - .8, -w1 - .4, y1 + .2);
        cairo_close_path(cr);
        const double m = std::max(w0, w1);
        pk::chitin(cr, c, -m, y0 - 1.2, m, y1, .7);
        cubic(cr, {-.95 * w1, y1 - .2}, {-.4 * w1, y1 - 1}, {.4 * w1, y1 - 1}, {.95 * w1, y1 - .2});
        stroke(cr, light(c, .5), .55, .35);
        if (i < 6) continue;
        for (int k = 0; k < 6; ++k) {
            const double u = xorshiftUnit(x), v = xorshiftUnit(x);
            disc(cr, .75 * w0 * (2 * u - 1), y0 + .4 + (y1 - y0 - 1.6) * v, .35);
            fill(cr, light(c, .55), .6);
        }
        for (double s : kSides) pk::glowDot(cr, (w1 - .9) * s, (y0 + y1) / 2, 1.1, i % 2 ? kCyan : kPink, .9);
    }
    polyline(cr, {0, -14, 0, 15});
    glow(cr, kCyan, .3);
    for (double s : kSides)
        jointed(cr, {3 * s, -17.5, 7 * s, -23.5, 11 * s, -24.5, 14.5 * s, -20}, 6, .9, .4, kLegs, kCyan, kCyan);
    ellipse(cr, 0, -16.8, 6.2, 2.9);
    pk::chitin(cr, dark(kSlate, .15), -6.2, -19.7, 6.2, -13.9, .7);
    for (double s : kSides) {
        for (Pt e : {Pt{4, -17.4}, Pt{4.7, -17.4}, Pt{4, -16.6}, Pt{4.7, -16.6}}) {
            disc(cr, e.x * s, e.y, .4);
            fill(cr, 0x080810, 1);
        }
        pk::glowDot(cr, 4.3 * s, -17, 1, kYellow, .6);
        pk::line(cr, s, -19.3, 1.8 * s, -20.6, .45, kLegs, 1);
    }
}

// ---- bodies 10-14 ----------------------------------------------------------------

// The paper wasp's teardrop abdomen.
void waspAbdomen(cairo_t* cr) {
    curves(cr, {0, -1, 2.6, -.8, 3.9, 2.5, 3.6, 6, 3.3, 10, 1.4, 13.5, 0, 15.6, -1.4, 13.5, -3.3, 10, -3.6, 6, -3.9, 2.5,
                -2.6, -.8, 0, -1});
}

// A paper wasp: black chitin with a teardrop abdomen banded yellow and
// orange, long hanging hind legs with yellow feet, a yellow face plate,
// dark red eyes and orange antennae.
void paintPaperWasp(cairo_t* cr, int, int) {
    constexpr unsigned kBlack = 0x1A1830, kLegs = 0x302440;
    for (double s : kSides) {
        leg(cr, 1.6 * s, -9, 4.6 * s, -12, 5.6 * s, -16, .5, kLegs);
        leg(cr, 1.9 * s, -6.5, 6 * s, -5.5, 8.4 * s, -1, .5, kLegs);
        leg(cr, 1.8 * s, -4.4, 5.2 * s, 3, 4.6 * s, 13, .55, kLegs);
        pk::line(cr, 4.6 * s, 13, 4 * s, 18.5, .75, dark(kYellow, .4), 1);
        pk::line(cr, 4.6 * s, 13, 4 * s, 18.5, .45, kYellow, 1);
        pk::glowDot(cr, 4 * s, 18.6, 1.2, kYellow, .9);
        pk::line(cr, 8.4 * s, -1, 8.8 * s, 1.5, .4, kYellow, .9);
    }
    waspAbdomen(cr);
    pk::chitin(cr, kBlack, -3.9, -1, 3.9, 15.6, .7);
    cairo_save(cr);
    waspAbdomen(cr);
    cairo_clip(cr);
    for (int k = 0; k < 5; ++k) {
        const double y = 1.6 + 2.75 * k;
        cairo_move_to(cr, -5, y);
        cairo_curve_to(cr, -2, y + 1.2, 2, y + 1.2, 5, y);
        cairo_line_to(cr, 5, y + 1);
        cairo_curve_to(cr, 2, y + 2.2, -2, y + 2.2, -5, y + 1);
        cairo_close_path(cr);
        fill(cr, k % 2 ? 0xFFB030 : kYellow, .95);
        for (double x : {1.4, -1.4}) {
            disc(cr, x, y + .3, .45);
            fill(cr, kBlack, .85);
        }
    }
    pk::glowDot(cr, -1.4, 4, 3.2, 0xFFFFFF, .25);
    cairo_restore(cr);
    for (int k = 0; k < 5; ++k) pk::glowDot(cr, 0, 2.6 + 2.75 * k, 2.6, kYellow, .18);
    pk::line(cr, 0, 15.4, 0, 18, .4, 0xFFD0E0, 1);
    pk::glowDot(cr, 0, 18, 1.3, kPink, .95);
    pk::segment(cr, 0, -1.8, .9, 1.1, kBlack, 0);
    ellipse(cr, 0, -6.6, 2.8, 4);
    pk::chitin(cr, kBlack, -2.8, -10.6, 2.8, -2.6, .6);
    for (double s : kSides) {
        cubic(cr, {.8 * s, -9.6}, {2 * s, -8.6}, {2.2 * s, -6.6}, {1.4 * s, -5.4});
        glow(cr, kYellow, .3);
        pk::glowDot(cr, 1.8 * s, -3.6, .8, kYellow, .9);
    }
    ellipse(cr, 0, -3.4, 1.6, .8);
    pk::chitin(cr, 0xD0A020, -1.6, -4.2, 1.6, -2.6, .3);
    curves(cr, {0, -16, 2.6, -16, 3.4, -13.2, 2.8, -11.8, 1.8, -10.4, -1.8, -10.4, -2.8, -11.8, -3.4, -13.2, -2.6, -16,
                0, -16});
    pk::chitin(cr, kBlack, -3.4, -16, 3.4, -10.6, .6);
    pk::mirrored(cr, {0, -14.2, 1.2, -14, 1, -11.6, 0, -11});
    pk::chitin(cr, kYellow, -1.2, -14.2, 1.2, -11, .3);
    for (double s : kSides) {
        ellipse(cr, 2.3 * s, -13.4, .9, 1.7, -.25 * s);
        pk::chitin(cr, 0x5A1A40, 2.3 * s - .9, -15.1, 2.3 * s + .9, -11.7, .3);
        pk::glowDot(cr, 2.3 * s, -13.6, 1.2, kPink, .6);
        pk::line(cr, .8 * s, -15.6, 1.4 * s, -17.6, .55, kLegs, 1);
        cubic(cr, {1.4 * s, -17.6}, {3 * s, -18.6}, {5 * s, -18.6}, {6.2 * s, -17});
        stroke(cr, 0xFF9A30, 1, .5);
        pk::glowDot(cr, 6.2 * s, -17, 1.1, 0xFFB040, .9);
    }
    for (Pt o : {Pt{-.5, -14.9}, Pt{0, -15.3}, Pt{.5, -14.9}}) pk::glowDot(cr, o.x, o.y, .45, kCyan, .95);
}

// A mayfly: a slender tan abdomen with pink chevrons, three long jointed
// tail filaments, thin legs and two large orange eyes on top of the head.
void paintMayfly(cairo_t* cr, int, int) {
    constexpr unsigned kTan = 0xD09068, kLegs = 0xA07A6A;
    jointed(cr, {-.5, 9.5, -2.5, 13, -5, 16, -7, 19.5}, 10, .5, .25, light(kTan, .2), 0, kPink);
    jointed(cr, {.5, 9.5, 2.5, 13, 5, 16, 7, 19.5}, 10, .5, .25, light(kTan, .2), 0, kPink);
    jointed(cr, {0, 9.5, .3, 13, -.3, 16.5, 0, 19.8}, 10, .5, .25, light(kTan, .2), 0, kCyan);
    for (double s : kSides) {
        leg(cr, 1.2 * s, -8, 3 * s, -12, 3.8 * s, -18, .42, kLegs);
        leg(cr, 1.6 * s, -5, 5 * s, -4, 7 * s, -1, .42, kLegs);
        leg(cr, 1.6 * s, -3, 4.6 * s, 1, 6 * s, 5, .42, kLegs);
    }
    pk::glowDot(cr, 0, 3.5, 6, kPink, .18);
    for (int n = 9; n >= 0; --n) {
        const double y = 1.18 * n - 1.6, rx = 1.9 - .1 * n;
        ellipse(cr, 0, y, rx, .85);
        fillLinear(cr, -rx, 0, rx, 0, {{0, light(kTan, .5), 1}, {.4, kTan, 1}, {1, dark(kTan, .5), 1}});
        if (n % 2) continue;
        polyline(cr, {-.6 * rx, y - .4, 0, y + .4, .6 * rx, y - .4});
        glow(cr, kPink, .22);
    }
    ellipse(cr, 0, -5.4, 2.6, 3.4);
    pk::chitin(cr, mix(kTan, 0x9A5A48, .4), -2.6, -8.8, 2.6, -2, .6);
    polyline(cr, {0, -8.4, 0, -2.6});
    glow(cr, kCyan, .25);
    ellipse(cr, 0, -9.6, 2, 1.4);
    pk::chitin(cr, dark(kTan, .2), -2, -11, 2, -8.2, .4);
    for (double s : kSides) {
        pk::eye(cr, 1.9 * s, -9.3, .8, 0x302040);
        pk::glowDot(cr, 1.1 * s, -11.3, 2.8, 0xFF8A30, .35);
        // The highlight sits left of centre on both eyes.
        ellipse(cr, 1.1 * s, -11.3, 1.3, 1.25);
        fillRadial(cr, 1.1 * s - .4, -11.8, .1, 1.1 * s, -11.3, 1.4,
                   {{0, 0xFFFFFF, 1}, {.35, 0xFFB050, 1}, {1, 0xA03A10, 1}});
        pk::line(cr, .5 * s, -12.4, 1.4 * s, -13.8, .3, kLegs, 1);
    }
}

// A broad shield bug: a wide pronotum with pink-tipped shoulders, a large
// scutellum with a pink stripe, punctured blue forewing plates with cyan
// rims, dark membranes at the rear, banded side plates.
void paintShieldBug(cairo_t* cr, int, int) {
    constexpr unsigned kBlue = 0x2A5480, kLegs = 0x24344A;
    for (double s : kSides) {
        leg(cr, 5 * s, -11, 11 * s, -14, 13 * s, -19.5, 1, kLegs);
        leg(cr, 7 * s, -2, 14.5 * s, 0, 17 * s, 4.5, 1, kLegs);
        leg(cr, 7 * s, 5, 14.5 * s, 11, 16.5 * s, 18, 1.05, kLegs);
        for (Pt f : {Pt{13, -19.5}, Pt{17, 4.5}, Pt{16.5, 18}}) pk::glowDot(cr, f.x * s, f.y, 1.2, kPink, .75);
    }
    for (double s : kSides)
        for (int i = 0; i < 5; ++i) {
            const double y = 3.6 * i - 3, w = i <= 2 ? 12.6 : 12.6 - 1.2 * (i - 2);
            polyline(cr, {(w - 2.6) * s, y, w * s, y + .3, (w - .5) * s, y + 3.4, (w - 3) * s, y + 3.6}, true);
            pk::chitin(cr, i % 2 ? 0x30244A : 0x1A2A40, (w - 3) * s, y, w * s, y + 3.6, .5);
            pk::glowDot(cr, (w - 1) * s, y + 1.5, 1.4, i % 2 ? kPink : kCyan, .9);
        }
    for (double s : kSides) {
        curves(cr, {-.5 * s, 13.5, 5 * s, 13, 8.6 * s, 15.5, 8 * s, 19.5, 7 * s, 23.5, 1.5 * s, 24.5, -1.5 * s, 22.8});
        pk::src(cr, 0x1C1C34, .95);
        cairo_fill_preserve(cr);
        stroke(cr, 0x8090D0, .5, .4);
        for (int j = 0; j < 5; ++j) {
            cubic(cr, {(1.6 * j + 1) * s, 14.6}, {(1.7 * j + 1.5) * s, 18}, {(1.5 * j + 1) * s, 21},
                  {(1.3 * j + .2) * s, 23.8 - .6 * j});
            stroke(cr, 0x9AA8E0, .4, .3);
        }
    }
    std::uint32_t x = 1207;  // once, before the right plate; runs on into the pronotum
    for (double s : kSides) {
        cairo_move_to(cr, s, -4);
        cairo_line_to(cr, 11.8 * s, -4);
        cairo_curve_to(cr, 12.4 * s, 2, 11.8 * s, 9, 10 * s, 14.5);
        cairo_curve_to(cr, 7 * s, 15.5, 3.5 * s, 15, s, 13);
        cairo_close_path(cr);
        pk::chitin(cr, kBlue, -12, -4, 12, 15, .8);
        for (int k = 0; k < 26; ++k) {
            const double u1 = xorshiftUnit(x), u2 = xorshiftUnit(x);
            disc(cr, (9 * u2 + 2) * s, 16 * u1 - 3, .28);
            fill(cr, dark(kBlue, .6), .7);
        }
        cubic(cr, {11.6 * s, -3}, {12.2 * s, 2.5}, {11.6 * s, 9}, {9.8 * s, 14.2});
        glow(cr, kCyan, .4);
    }
    cairo_move_to(cr, -7.6, -4);
    cairo_line_to(cr, 7.6, -4);
    cairo_curve_to(cr, 6, 4, 2.5, 12, 0, 15.8);
    cairo_curve_to(cr, -2.5, 12, -6, 4, -7.6, -4);
    cairo_close_path(cr);
    pk::chitin(cr, mix(kBlue, 0x3A7AB0, .4), -7.6, -4, 7.6, 15.8, .8);
    cubic(cr, {-6.2, -3}, {-4.6, 4}, {-2, 10.5}, {0, 14});
    cairo_curve_to(cr, 2, 10.5, 4.6, 4, 6.2, -3);
    glow(cr, kPink, .4);
    for (double s : kSides) pk::glowDot(cr, 5.2 * s, -2.6, 1.5, kYellow, .95);
    pk::gem(cr, 0, 4, 1.8, kPink);
    pk::mirrored(cr, {0, -14.2, 3.6, -14.6, 5.8, -15.2, 12.4, -8.6, 16.4, -6.4, 12.4, -3.6, 0, -3.6});
    pk::chitin(cr, mix(kBlue, 0x3A6AA0, .3), -16.4, -15, 16.4, -3.6, .9);
    for (int k = 0; k < 30; ++k) {
        const double u1 = xorshiftUnit(x), u2 = xorshiftUnit(x);
        disc(cr, 22 * u2 - 11, 7.5 * u1 - 12.5, .26);
        fill(cr, dark(kBlue, .6), .6);
    }
    polyline(cr, {-5.6, -14.4, -12, -8.4, -15.6, -6.4});
    polyline(cr, {5.6, -14.4, 12, -8.4, 15.6, -6.4});
    glow(cr, kCyan, .4);
    for (double s : kSides) pk::glowDot(cr, 16.2 * s, -6.4, 2, kPink, .95);
    cairo_move_to(cr, 0, -21.4);
    cairo_curve_to(cr, 2.4, -21.6, 4.2, -20.4, 4.4, -18);
    cairo_line_to(cr, 3.6, -14.4);
    cairo_line_to(cr, -3.6, -14.4);
    cairo_line_to(cr, -4.4, -18);
    cairo_curve_to(cr, -4.2, -20.4, -2.4, -21.6, 0, -21.4);
    cairo_close_path(cr);
    pk::chitin(cr, dark(kBlue, .2), -4.4, -21.6, 4.4, -14.4, .7);
    for (double s : kSides) pk::line(cr, 1.1 * s, -21, 1.3 * s, -15.4, .35, light(kBlue, .4), .7);
    for (double s : kSides) {
        pk::eye(cr, 4.3 * s, -16.6, 1.2, kYellow);
        pk::glowDot(cr, 1.6 * s, -17.2, .6, kCyan, .95);
        jointed(cr, {3.4 * s, -19.8, 6.5 * s, -23.5, 8.5 * s, -26.5, 12 * s, -28.5}, 5, .8, .25, 0x3A4A6A, kCyan,
                kYellow);
    }
}

// The outline of one of the longhorn's wing cases.
void longhornCase(cairo_t* cr, double s) {
    cairo_move_to(cr, .3 * s, -5.6);
    cairo_line_to(cr, 4.9 * s, -5.6);
    cairo_curve_to(cr, 5.6 * s, 0, 5.2 * s, 12, 4 * s, 17.5);
    cairo_curve_to(cr, 3.2 * s, 20.5, 1.2 * s, 21, .3 * s, 20.4);
    cairo_close_path(cr);
}

// A longhorn beetle: two very long banded antennae sweeping out and back,
// dark blue wing cases with yellow zigzag bands, a round spined pronotum
// with a yellow collar, kidney-shaped pink eyes.
void paintLonghorn(cairo_t* cr, int, int) {
    constexpr unsigned kNavy = 0x1C2242, kLegs = 0x2A2E4A;
    for (double s : kSides) {
        leg(cr, 3 * s, -9, 7.5 * s, -12.5, 9.5 * s, -18, .6, kLegs);
        leg(cr, 3.6 * s, -3.5, 9.5 * s, -3.5, 13 * s, .5, .6, kLegs);
        leg(cr, 3.6 * s, 1.5, 9 * s, 8.5, 11.5 * s, 17, .65, kLegs);
        for (Pt f : {Pt{9.5, -18}, Pt{13, .5}, Pt{11.5, 17}}) pk::glowDot(cr, f.x * s, f.y, 1, kYellow, .8);
    }
    for (double s : kSides)
        jointed(cr, {1.6 * s, -14.8, 7 * s, -25, 19.5 * s, -21, 21 * s, 8}, 13, 1, .55, 0x2A3050, kCyan, kPink);
    for (double s : kSides) {
        longhornCase(cr, s);
        pk::chitin(cr, kNavy, -5.6, -5.6, 5.6, 21, .7);
        cairo_save(cr);
        longhornCase(cr, s);
        cairo_clip(cr);
        for (double y0 : {-1.5, 5.5, 12.5}) {
            const std::initializer_list<double> zigzag = {.3 * s, y0 + 1.2, 1.8 * s, y0 - .6, 3.4 * s, y0 + 1, 5.6 * s,
                                                          y0 - 1};
            polyline(cr, zigzag);
            stroke(cr, kYellow, .35, 2.6);
            polyline(cr, zigzag);
            stroke(cr, light(kYellow, .3), 1, 1.1);
        }
        cairo_restore(cr);
        cubic(cr, {3 * s, -4}, {4 * s, 2}, {3.8 * s, 9}, {3.2 * s, 14});
        stroke(cr, 0xFFFFFF, .2, .8);
    }
    polyline(cr, {0, -5.4, 0, 20.4});
    glow(cr, kCyan, .3);
    for (double s : kSides) {
        pk::line(cr, 3 * s, -9, 5 * s, -9.8, .9, dark(kNavy, .4), 1);
        pk::glowDot(cr, 5.1 * s, -9.9, 1, kPink, .95);
    }
    ellipse(cr, 0, -8.9, 3.4, 3.2);
    pk::chitin(cr, mix(kNavy, 0x3A4070, .4), -3.4, -12.1, 3.4, -5.7, .6);
    for (double y : {-10.6, -8.9, -7.2}) pk::line(cr, -2.4, y, 2.4, y, .3, dark(kNavy, .5), .6);
    cubic(cr, {-2.2, -11.4}, {-1, -12}, {1, -12}, {2.2, -11.4});
    glow(cr, kYellow, .3);
    for (double s : kSides) pk::line(cr, .8 * s, -16.8, 1.6 * s, -18, .7, 0x403848, 1);
    ellipse(cr, 0, -14.4, 2.6, 2.4);
    pk::chitin(cr, dark(kNavy, .1), -2.6, -16.8, 2.6, -12, .5);
    for (double s : kSides) {
        const double from = s > 0 ? -.6 : kPi - 2, to = s > 0 ? 2 : kPi + .6;
        arc(cr, 1.6 * s, -14.8, 1.2, from, to);
        stroke(cr, kPink, .4, 1.6);
        arc(cr, 1.6 * s, -14.8, 1.2, from, to);
        stroke(cr, light(kPink, .4), 1, .8);
    }
}

// One overlapping plate of the silverfish: centre line y, half width w,
// length h.
void silverPlate(cairo_t* cr, double y, double w, double h) {
    curves(cr, {-w, y - .6 * h, -.4 * w, y - 1.4 * h, .4 * w, y - 1.4 * h, w, y - .6 * h, 1.04 * w, y + .6 * h, .6 * w,
                y + 1.3 * h, 0, y + 1.3 * h, -.6 * w, y + 1.3 * h, -1.04 * w, y + .6 * h, -w, y - .6 * h});
}

// A silverfish: a flat tapering body of thirteen overlapping silver plates
// with a pink-to-cyan sheen and fine scale marks, three jointed tail
// filaments, long jointed antennae, short legs and a wide head.
void paintSilverfish(cairo_t* cr, int, int) {
    constexpr unsigned kSilver = 0xA8B4D8, kLegs = 0x8A90B0;
    jointed(cr, {0, 10.5, .3, 15, -.3, 20, 0, 25}, 12, .55, .3, kSilver, kCyan, kCyan);
    for (double s : kSides) {
        jointed(cr, {.7 * s, 10.5, 3 * s, 14, 6 * s, 18, 9 * s, 23}, 12, .55, .3, kSilver, kPink, kPink);
        jointed(cr, {1.4 * s, -17.6, 3 * s, -21, 7 * s, -24, 12.5 * s, -25}, 14, .55, .3, kSilver, kCyan, kCyan);
    }
    for (double s : kSides) {
        leg(cr, 4 * s, -10.5, 8 * s, -11.5, 10 * s, -14.5, .6, kLegs);
        leg(cr, 4.6 * s, -6.5, 9 * s, -5.5, 11.2 * s, -2.5, .6, kLegs);
        leg(cr, 4.4 * s, -2.5, 8.6 * s, 1, 10 * s, 5, .6, kLegs);
        for (int j = 0; j < 3; ++j) pk::line(cr, 1.2 * s, 7 + 1.3 * j, 2.8 * s, 8.6 + 1.3 * j, .3, kLegs, .8);
    }
    std::uint32_t x = 1407;
    // Tail first, so each plate covers the front edge of the one behind.
    for (int k = 12; k >= 0; --k) {
        constexpr Pt kFront[3] = {{-12.6, 5.6}, {-9.2, 5.8}, {-5.8, 6}};  // y and w; their length is 1.9
        const double y = k < 3 ? kFront[k].x : -3.2 + 1.45 * (k - 3);
        const double w = k < 3 ? kFront[k].y : 5.6 - .48 * (k - 3);
        const double h = k < 3 ? 1.9 : 1;
        silverPlate(cr, y, w, h);
        const SavedPath plate(cr);
        fillLinear(cr, -w, 0, w, 0,
                   {{0, light(kSilver, .6), 1}, {.35, kSilver, 1}, {.75, dark(kSilver, .35), 1}, {1, dark(kSilver, .65), 1}},
                   true);
        fillLinear(cr, -w, y, w, y, {{0, kPink, 0}, {.3, kPink, .28}, {.6, kCyan, .3}, {1, kCyan, 0}}, true);
        cairo_new_path(cr);
        plate.clip(cr);
        for (int m = 0; -w + 1.2 * m < w; ++m) {
            arc(cr, -w + 1.2 * m, y + .6 * xorshiftUnit(x) - .3, .65, .15 * kPi, .85 * kPi);
            stroke(cr, 0xFFFFFF, .35, .22);
        }
        cairo_restore(cr);
        plate.append(cr);
        stroke(cr, dark(kSilver, .7), .8, .4);
        if (k > 2) continue;
        for (double s : kSides) pk::glowDot(cr, (w - .8) * s, y, 1, k == 1 ? kPink : kCyan, .9);
    }
    polyline(cr, {0, -13.5, 0, 10.5});
    glow(cr, kCyan, .25);
    ellipse(cr, 0, -15.8, 4.4, 2.4);
    pk::chitin(cr, light(kSilver, .1), -4.4, -18.2, 4.4, -13.4, .5);
    for (double s : kSides) {
        for (Pt f : {Pt{3, -16.4}, Pt{3.5, -15.9}, Pt{3, -15.4}}) {
            disc(cr, f.x * s, f.y, .35);
            fill(cr, 0x101020, 1);
        }
        pk::line(cr, 1.4 * s, -17.6, 2.6 * s, -19, .45, kLegs, 1);
    }
    pk::glowDot(cr, 0, -15.6, 1.6, kPink, .4);
}

// ---- looks -----------------------------------------------------------------------

// The fifteen looks of the city, by index (role L, F, H, S, G by index
// mod 5). Every field not named keeps the record's default: a wingless
// insect keeps the default wing colour, unused slots (0, 0, 30, 1, 0, 0).
constexpr InsectLook kLooks[15] = {
    {.paint = paintNeonMoth, .size = 40, .wingKind = 2, .wingColor = 0x3A6CFF, .wingCount = 2,
     .wings = {{2.6, -4.5, 17, 1, -18, 0}, {2.4, 0, 13, .95, 32, .12}}, .flapRate = 12, .flapDepth = .55},
    {.paint = paintFirefly, .size = 40, .wingKind = 3, .wingColor = 0xB8FF70, .wingCount = 1,
     .wings = {{3, -4, 16, .9, 22, 0}}, .flapRate = 22, .flapDepth = .5},
    {.paint = paintGiantMoth, .size = 64, .wingKind = 2, .wingColor = 0xD83CA8, .wingCount = 2,
     .wings = {{5.5, -9, 31, 1.1, -16, 0}, {5, -1, 24, 1, 34, .1}}, .flapRate = 9},
    {.paint = paintMosquito, .size = 48, .wingKind = 1, .wingColor = 0x60F0FF, .wingCount = 1,
     .wings = {{2.2, -4, 18, .6, 38, 0}}, .flapRate = 30, .flapDepth = .6},
    {.paint = paintCockroach, .size = 52},
    {.paint = paintHousefly, .size = 40, .wingKind = 3, .wingColor = 0x9AA8FF, .wingCount = 1,
     .wings = {{3.4, -4.5, 17, .8, 30, 0}}, .flapRate = 28, .flapDepth = .6, .wobble = .015},
    {.paint = paintMidge, .size = 40, .wingKind = 1, .wingColor = 0x70FFB0, .wingCount = 1,
     .wings = {{2, -5, 15, .5, 38, 0}}, .flapRate = 32, .flapDepth = .6, .wobble = .05},
    {.paint = paintStagBeetle, .size = 64, .wingKind = 3, .wingColor = 0xFF5AB0, .wingCount = 1,
     .wings = {{7, -3, 30, .95, 26, 0}}, .flapRate = 16, .flapDepth = .5, .wobble = .01},
    {.paint = paintEarwig, .size = 48, .wingKind = 3, .wingColor = 0xFFE448, .wingCount = 1,
     .wings = {{3, -4, 19, 1.25, 34, 0}}, .flapRate = 18, .flapDepth = .5, .wobble = .04},
    {.paint = paintWoodlouse, .size = 52, .wobble = .01},
    {.paint = paintPaperWasp, .size = 40, .wingKind = 1, .wingColor = 0xFFC848, .wingCount = 2,
     .wings = {{2.4, -8.5, 17, .55, 22, 0}, {2.2, -6.2, 11, .5, 42, .05}}, .flapRate = 26, .flapDepth = .55,
     .wobble = .045},
    {.paint = paintMayfly, .size = 40, .wingKind = 4, .wingColor = 0xFF6AD8, .wingCount = 2,
     .wings = {{2.2, -7, 19, .9, 8, 0}, {2, -3.6, 8, .8, 38, .06}}, .flapRate = 13, .flapDepth = .5, .wobble = .05},
    {.paint = paintShieldBug, .size = 64, .wingKind = 3, .wingColor = 0x5ADCFF, .wingCount = 1,
     .wings = {{8, -2, 27, .85, 32, 0}}, .flapRate = 15, .flapDepth = .5, .wobble = .01},
    {.paint = paintLonghorn, .size = 48, .wingKind = 3, .wingColor = 0x38F0FF, .wingCount = 1,
     .wings = {{3.2, -4.6, 20, .75, 30, 0}}, .flapRate = 18, .flapDepth = .5, .wobble = .015},
    {.paint = paintSilverfish, .size = 52},
};

}  // namespace

InsectLook insectLookW2(int index) {
    // The cockroach stands in for any index out of range.
    InsectLook look = kLooks[index >= 0 && index < 15 ? index : 4];
    look.a = index;
    return look;
}

}  // namespace gfx
