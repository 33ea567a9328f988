// The insects of the Jungle Planet: fifteen creatures of leaf and blossom,
// from the morpho and the leaf insect to the orchid mantis, the centipede
// and the pink-toed tarantula, each painted in one still pose seen from
// above, head toward -y. They are built from leaf lobes, petals, tapered
// limbs and hairy spider legs. The play field adds the flying wings, the
// beat and the sway from the look record; a body painter draws only what
// belongs to the resting body (wing covers, fore wings, elytra). The only
// random detail is the tarantula's fur, from the stateless hashUnits, so
// each picture is the same on every call and thread.
//
// The strokes that run along a segment divide by its length; every caller
// passes distinct end points.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "art/insects/insect_paths.h"
#include "art/insects/insects.h"
#include "gfx/core/paintkit.h"

namespace gfx {

namespace {

// ---- kit ---------------------------------------------------------------------

// The jungle's accent tones; each painter adds body colours of its own.
constexpr unsigned kGold = 0xE8C060;    // filigree, antenna clubs, feet, spots
constexpr unsigned kOrchid = 0xFF6FB4;  // gems, eye spots, leg and antenna tips, toes
constexpr unsigned kLime = 0xB8FF60;    // eyes of the later insects
constexpr unsigned kMint = 0x7DFFD0;    // gems, glints, spot glows, knee rings

using pk::dark;
using pk::light;
using pk::mix;

Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(double k, Pt a) { return {k * a.x, k * a.y}; }

// Sides of a mirrored step, left first where the right half must lie on
// top across the midline.
constexpr double kLeftFirst[] = {-1, 1};

// The filled triangle B + w n, B + v, B - w n with n the unit normal of v:
// a thorn of base half-width w centred on B, its tip at B + v.
void spine(cairo_t* cr, Pt b, Pt v, double w, unsigned c) {
    const double len = std::hypot(v.x, v.y);
    const Pt n{-v.y / len, v.x / len};
    triangle(cr, b + w * n, b + v, b - w * n);
    fill(cr, c, 1);
}

// A spot or an eye of a painter's table: centre and radius.
struct Dot {
    double x, y, r;
};

// Along a segment P0-P1: the direction d, its length, the unit direction e
// and the unit normal m (90 degrees from e toward +y when e points along +x).
struct Along {
    Pt p0, d, e, m;
    double len;
    Along(double x0, double y0, double x1, double y1)
        : p0{x0, y0}, d{x1 - x0, y1 - y0}, e{}, m{}, len(std::hypot(x1 - x0, y1 - y0)) {
        e = (1 / len) * d;
        m = {-e.y, e.x};
    }
    Pt at(double t, double n = 0) const { return p0 + t * d + n * m; }
};

// ---- strokes -------------------------------------------------------------------

// A bristly ball on a glow: the treehopper's helmet ornaments.
void helmBall(cairo_t* cr, double x, double y, double r, unsigned c) {
    pk::glowDot(cr, x, y, 2.2 * r, c, .55);
    for (int k = 0; k < 18; ++k) {
        const double a = k * 2 * kPi / 18, ca = std::cos(a), sa = std::sin(a);
        pk::line(cr, x + .8 * r * ca, y + .8 * r * sa, x + 1.5 * r * ca, y + 1.5 * r * sa, .22, light(c, .3), .8);
    }
    pk::segment(cr, x, y, r, r, c, 0);
    pk::glowDot(cr, x - .3 * r, y - .35 * r, .45 * r, 0xFFFFFF, .75);
}

// A symmetric leaf from its base P0 to its tip P1, half-width w, midrib.
void leafLobe(cairo_t* cr, double x0, double y0, double x1, double y1, double w, unsigned c) {
    const Along s(x0, y0, x1, y1);
    const Pt a = s.at(.3, w), b = s.at(.75, .7 * w), e = s.at(.75, -.7 * w), f = s.at(.3, -w);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, x1, y1);
    cairo_curve_to(cr, e.x, e.y, f.x, f.y, x0, y0);
    cairo_close_path(cr);
    pk::chitin(cr, c, x0 - w, y0 - w, x1 + w, y1 + w, .5);
    const Pt rib = s.at(.85);
    pk::line(cr, x0, y0, rib.x, rib.y, .35, light(c, .45), .85);
}

// A lopsided petal from P0 to P1, full on the +m side (the other side for
// a negative w) with four veins there. The highlight keeps its offset up
// and to the left whatever the petal's direction, and the gradient radius
// takes w with its sign: mirrored petals are shaded differently.
void petal(cairo_t* cr, double x0, double y0, double x1, double y1, double w, unsigned c) {
    const Along s(x0, y0, x1, y1);
    const Pt a = s.at(.15, 1.2 * w), b = s.at(.85, 1.15 * w), e = s.at(.8, -.5 * w), f = s.at(.2, -.45 * w);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, x1, y1);
    cairo_curve_to(cr, e.x, e.y, f.x, f.y, x0, y0);
    cairo_close_path(cr);
    const Pt h = s.at(.45, .35 * w);
    fillRadial(cr, h.x - .4, h.y - .4, .2, h.x, h.y, .62 * s.len + w, {{0, 0xFFFFFF, 1}, {.45, 0xFDEAF3, 1}, {1, c, 1}},
               true);
    stroke(cr, dark(c, .35), .8, .35);
    for (int i = 0; i < 4; ++i) {
        const double t = .2 + .18 * i;
        const Pt p = s.at(.6 * t), q = s.at(t, .85 * w);
        pk::line(cr, p.x, p.y, q.x, q.y, .18, mix(c, 0xFFFFFF, .3), .7);
    }
}

// A rounded limb segment from P0 (half-width r0) to P1 (r1). The gradient
// box is grown by r0 on every side, at the tip too.
void taper(cairo_t* cr, double x0, double y0, double x1, double y1, double r0, double r1, unsigned c) {
    const Along s(x0, y0, x1, y1);
    const double a = std::atan2(s.d.y, s.d.x);
    const Pt p1{x1, y1};
    const Pt start = s.at(0, r0), c1 = s.at(.4, 1.15 * r0), tipL = p1 + r1 * s.m;
    const Pt tipR = p1 - r1 * s.m, c2 = s.at(.4, -1.15 * r0), end = s.at(0, -r0);
    cairo_move_to(cr, start.x, start.y);
    cairo_curve_to(cr, c1.x, c1.y, tipL.x, tipL.y, tipL.x, tipL.y);
    cairo_arc_negative(cr, x1, y1, r1, a + kPi / 2, a - kPi / 2);
    cairo_curve_to(cr, tipR.x, tipR.y, c2.x, c2.y, end.x, end.y);
    cairo_arc_negative(cr, x0, y0, r0, a - kPi / 2, a + kPi / 2);
    cairo_close_path(cr);
    pk::chitin(cr, c, std::min(x0, x1) - r0, std::min(y0, y1) - r0, std::max(x0, x1) + r0, std::max(y0, y1) + r0,
               .6);
}

// n short hairs along P0-P1 at t = (k + .5) / n, first on the -m side
// then alternating, slanted toward P1; stroked as one path.
void hairs(cairo_t* cr, double x0, double y0, double x1, double y1, double len, int n, unsigned c, double alpha,
           double width) {
    const Along s(x0, y0, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < n; ++k) {
        const double q = k % 2 ? 1 : -1;
        const Pt b = s.at((k + .5) / n);
        const Pt from = b + (.3 * q) * s.m, to = b + len * ((.85 * q) * s.m + .5 * s.e);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
    }
    stroke(cr, c, alpha, width);
}

// A jointed leg of straight segments (x, y pairs, at least two points),
// each segment .22 of the root width w thinner than the last: outline,
// colour and an up-left shine per segment, then a disc at every inner
// joint. The shine offset is not mirrored: callers pass x * s. Leaves
// round caps and joins set.
void limb(cairo_t* cr, std::initializer_list<double> points, double w, unsigned c) {
    const double* p = points.begin();
    const int m = static_cast<int>(points.size() / 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int k = 0; k + 1 < m; ++k) {
        const double wk = (1 - .22 * k) * w;
        const double ax = p[2 * k], ay = p[2 * k + 1], bx = p[2 * k + 2], by = p[2 * k + 3];
        pk::line(cr, ax, ay, bx, by, wk + .7, dark(c, .7), .95);
        pk::line(cr, ax, ay, bx, by, wk, c, 1);
        pk::line(cr, ax - .2, ay - .25, bx - .2, by - .25, .35 * wk, light(c, .5), .7);
    }
    for (int k = 1; k + 1 < m; ++k) {
        disc(cr, p[2 * k], p[2 * k + 1], .55 * w);
        fill(cr, light(c, .15), 1);
    }
}

// The eight-hair bristle row of the file (length .9, alpha .6, width .22).
void bristles(cairo_t* cr, double x0, double y0, double x1, double y1, unsigned c) {
    hairs(cr, x0, y0, x1, y1, .9, 8, c, .6, .22);
}

// A hairy tarantula leg through hip, knee, ankle and tip: coarse fur under
// the leg, sheen hairs over it, pale knee rings and a pink toe.
void spiderLeg(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
               unsigned c) {
    const unsigned f = mix(c, 0x9A8A78, .45);
    hairs(cr, x0, y0, x1, y1, 2.4, 24, f, .9, .38);
    hairs(cr, x1, y1, x2, y2, 2.1, 20, f, .9, .36);
    hairs(cr, x2, y2, x3, y3, 1.7, 12, f, .85, .32);
    limb(cr, {x0, y0, x1, y1, x2, y2, x3, y3}, 2.8, c);
    const unsigned g = mix(c, 0x8FE8D0, .5);
    hairs(cr, x0, y0, x1, y1, 1.3, 16, g, .6, .3);
    hairs(cr, x1, y1, x2, y2, 1.1, 12, g, .6, .3);
    for (const Pt k : {Pt{x1, y1}, Pt{x2, y2}}) {
        disc(cr, k.x, k.y, 1);
        stroke(cr, mix(c, kMint, .4), .45, .35);
    }
    pk::glowDot(cr, x3, y3, 2.2, kOrchid, .75);
    pk::segment(cr, x3, y3, 1.4, 1.4, kOrchid, 0);
}

// ---- random detail ---------------------------------------------------------------

struct Units {
    double a, b;  // both in 0..1, ends included
};

// The stateless detail hash of the file: every hair of a set has its own
// key, so no picture depends on the order of its draws.
Units hashUnits(std::uint32_t key) {
    std::uint32_t v = key ^ (key >> 13);
    v *= 0x5BD1E995u;
    return {(v & 0xFFFFu) / 65535.0, (v >> 16) / 65535.0};
}

// The key of item k of the hair set with base number o.
std::uint32_t hairKey(std::uint32_t k, std::uint32_t o) { return (k + o) * 0x9E3779B1u; }

// ---- bodies 0-4 ------------------------------------------------------------------

// The body of a morpho: a navy abdomen with cyan band lines and a glowing
// tail tip, a thorax ringed by blue hairs, big cyan eyes, a coiled gold
// proboscis with a gap, gold-clubbed antennae. Its wings come from the look.
void paintMorpho(cairo_t* cr, int, int) {
    constexpr unsigned kNavy = 0x1C2258, kBlue = 0x2F6CFF, kCyan = 0x7FE8FF;
    for (double s : kSides) {
        pk::antenna(cr, .9 * s, -11.5, 5.5 * s, -17.5, -1.4 * s, light(kNavy, .4), kCyan);
        ellipse(cr, 5.5 * s, -17.3, .8, 1.4, .7 * s);
        fill(cr, kGold, .9);
    }
    for (int n = 5; n >= 0; --n) {
        const double rx = 2.5 - .2 * n;
        pk::segment(cr, 0, 2.5 * n + 1.5, rx, 1.8, n % 2 ? kNavy : mix(kNavy, kBlue, .35), 0);
        pk::line(cr, -.6 * rx, 2.5 * n + .6, .6 * rx, 2.5 * n + .6, .4, kCyan, .5);
    }
    pk::glowDot(cr, 0, 15.6, 1.4, kCyan, .7);
    for (int k = 0; k < 22; ++k) {
        const double a = k * 2 * kPi / 22;
        const Pt p{3.5 * std::cos(a), 4.3 * std::sin(a) - 4};
        pk::line(cr, p.x, p.y, p.x + 1.1 * std::cos(a + .3), p.y + 1.1 * std::sin(a + .3), .35, light(kBlue, .5), .55);
    }
    pk::segment(cr, 0, -4, 3.5, 4.3, mix(kNavy, kBlue, .4), 0);
    for (double s : kSides) pk::filigree(cr, .6 * s, -7, 2.8 * s, -2, .3 * s, kGold);
    pk::gem(cr, 0, -4.2, 1.4, kCyan);
    pk::segment(cr, 0, -9.6, 2.4, 2, kNavy, 0);
    pk::eye(cr, 1.9, -10, 1.45, kCyan);
    pk::eye(cr, -1.9, -10, 1.45, kCyan);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -12.6, .9, kPi / 2, 2.3 * kPi);
    stroke(cr, kGold, .9, .45);
}

// A leaf insect: a broad leaf of an abdomen with a midrib, side veins,
// brown spots and pink gems; six thin legs each carrying a leaf lobe.
void paintLeafInsect(cairo_t* cr, int, int) {
    constexpr unsigned kLeaf = 0x58B640, kStem = 0x2F7A2C, kOlive = 0x5F8F2E;
    for (double s : kSides) {
        limb(cr, {1.5 * s, -9, 5.5 * s, -13, 5 * s, -17.5}, .8, kStem);
        leafLobe(cr, 2 * s, -9.6, 7.2 * s, -14.8, 2.3, kLeaf);
        limb(cr, {2 * s, -4.5, 9 * s, -6.5, 14 * s, -2.5}, .8, kStem);
        leafLobe(cr, 3 * s, -5, 10.5 * s, -7.6, 2.2, mix(kLeaf, kOlive, .4));
        limb(cr, {3 * s, 1, 10 * s, 6, 13.5 * s, 13}, .8, kStem);
        leafLobe(cr, 4.5 * s, 2, 11.5 * s, 7.5, 2.4, mix(kLeaf, kOlive, .3));
    }
    curves(cr, {0, -3.5, 6, -3, 11.5, 1.5, 11, 7.5, 10.5, 12.5, 4.5, 15.5, 0, 18.5, -4.5, 15.5, -10.5, 12.5, -11, 7.5,
                -11.5, 1.5, -6, -3, 0, -3.5});
    pk::chitin(cr, kLeaf, -11, -4, 11, 18, .9);
    pk::line(cr, 0, -3, 0, 17.5, .7, light(kLeaf, .5), .9);
    for (int i = 0; i < 5; ++i) {
        const double y = 3.3 * i - .5, R = 9.5 - 1.6 * std::fabs(i - 1.5);
        for (double s : kSides) {
            cubic(cr, {0, y}, {.4 * R * s, y + .5}, {.8 * R * s, y + 1.8}, {R * s, y + 3.2});
            stroke(cr, light(kLeaf, .4), .7, .4);
        }
    }
    for (const Pt p : {Pt{9.6, 4}, Pt{-8, 12}, Pt{5.5, 14}}) {
        disc(cr, p.x, p.y, 1.1);
        fill(cr, mix(kGold, 0x8A5A20, .4), .75);
    }
    pk::gem(cr, -4.5, 5, 1, kOrchid);
    pk::gem(cr, 4, 9.5, .8, kOrchid);
    pk::mirrored(cr, {0, -11, 1.8, -10, 2.4, -6, 2.8, -2.5, 0, -2});
    pk::chitin(cr, mix(kLeaf, kStem, .3), -3, -11, 3, -2, .9);
    pk::line(cr, 0, -10.5, 0, -2.5, .4, light(kLeaf, .4), .8);
    pk::segment(cr, 0, -12.6, 2.2, 1.9, mix(kLeaf, kStem, .25), 0);
    for (double s : kSides) {
        pk::eye(cr, 1.7 * s, -13.2, .95, kGold);
        cubic(cr, {.6 * s, -14.2}, {1.2 * s, -16}, {2 * s, -17}, {3.4 * s, -18});
        stroke(cr, kStem, 1, .55);
        pk::glowDot(cr, 3.4 * s, -18, .9, kGold, .8);
    }
}

// A praying mantis: a long striped abdomen under two leathery wing covers
// with pink eye spots (the right one on top), a long prothorax, raptorial
// fore legs with spiny thighs and folded pink-tipped shins, a triangular
// head with big green eyes.
void paintMantis(cairo_t* cr, int, int) {
    constexpr unsigned kGreen = 0x48C060, kLegs = 0x267A3E, kCover = 0x1FB27A;
    for (double s : kSides) {
        limb(cr, {2.5 * s, -4, 13 * s, -8, 21 * s, -1}, 1.1, kLegs);
        limb(cr, {2.5 * s, 1, 14 * s, 9, 20 * s, 24}, 1.1, kLegs);
    }
    pk::mirrored(cr, {0, -6, 5.5, -3, 7, 8, 6, 18, 3, 26, 0, 27.5});
    pk::chitin(cr, mix(kGreen, kGold, .15), -7, -6, 7, 28, .9);
    for (int i = 0; i < 7; ++i) pk::line(cr, .4 * i - 6, 4 * i - 1, 6 - .4 * i, 4 * i - 1, .4, dark(kGreen, .4), .6);
    for (double s : kLeftFirst) {
        curves(cr, {.5 * s, -6, 6.5 * s, -4, 7 * s, 10, 4.5 * s, 22, 3.5 * s, 25, s, 25.5, -.5 * s, 22, -s, 10, -.8 * s,
                    -2, .5 * s, -6});
        pk::chitin(cr, s > 0 ? kCover : mix(kCover, kGreen, .4), -2 * s, -6, 7 * s, 25, .9);
        pk::line(cr, 2.2 * s, -3, 3 * s, 20, .5, light(kGreen, .5), .8);
        for (int j = 0; j < 6; ++j)
            pk::line(cr, 2.4 * s, 3.8 * j - 1, 5.2 * s, 3.8 * j + 1.8, .3, light(kGreen, .4), .6);
    }
    for (double s : kSides) {
        disc(cr, 3.4 * s, 9, 1.6);
        fill(cr, dark(kOrchid, .3), .9);
        pk::glowDot(cr, 3.4 * s, 9, 1.4, kOrchid, .8);
    }
    pk::mirrored(cr, {0, -22, 1.8, -21, 2.2, -16, 1.6, -11, 3.4, -7, 3, -4.5, 0, -4});
    pk::chitin(cr, kGreen, -3.5, -22, 3.5, -4, .9);
    pk::line(cr, 0, -21, 0, -5, .5, dark(kGreen, .4), .7);
    for (double s : kSides) pk::filigree(cr, .6 * s, -9, 3 * s, -6, .35 * s, kGold);
    pk::gem(cr, 0, -8.2, 1.5, kOrchid);
    for (double s : kSides) {
        limb(cr, {1.6 * s, -18.5, 7.8 * s, -20.5}, 2.6, kGreen);
        taper(cr, 7.6 * s, -20.4, 9.8 * s, -31, 1.9, 1.1, light(kGreen, .08));
        pk::line(cr, 8.6 * s, -21.5, 10 * s, -29.5, .5, light(kGreen, .6), .8);
        for (int j = 0; j < 5; ++j) {
            const double t = .17 * j + .12, y = -20.4 - 10.6 * t, x = 7.6 + 2.2 * t - (1.9 - .8 * t);
            cairo_move_to(cr, x * s, y + .4);
            cairo_line_to(cr, (x - 1.5) * s, y - .2);
            cairo_line_to(cr, x * s, y - .6);
            cairo_close_path(cr);
            fill(cr, kGold, 1);
        }
        taper(cr, 9.6 * s, -30.8, 6.8 * s, -24.2, .95, .55, mix(light(kGreen, .25), kOrchid, .25));
        pk::glowDot(cr, 6.8 * s, -24.2, 1.6, kOrchid, .85);
    }
    pk::mirrored(cr, {0, -27.5, 2, -26.5, 5.6, -24.8, 5.2, -23, 2, -21.5, 0, -21.2});
    pk::chitin(cr, mix(kGreen, kCover, .3), -5.6, -27.5, 5.6, -21, .9);
    for (double s : kSides) {
        pk::eye(cr, 4.8 * s, -24.7, 1.9, 0x9DFF70);
        pk::antenna(cr, .7 * s, -26.5, 4.5 * s, -29.6, -s, kLegs, kOrchid);
    }
    pk::gem(cr, 0, -24.2, .9, kGold);
    for (int i = -1; i <= 1; ++i) {
        disc(cr, .9 * i, .3 * std::abs(i) - 25.9, .3);
        fill(cr, 0xFFF0A0, .9);
    }
}

void lanternWing(cairo_t* cr, double s) {
    curves(cr, {0, -7, 6 * s, -7.5, 9.5 * s, -3, 9 * s, 6, 8.5 * s, 13, 5.5 * s, 18.5, 1.5 * s, 19.5, .3 * s, 12, .2 * s,
                0, 0, -7});
}

// A lanternfly: a red abdomen almost hidden under two spotted olive fore
// wings (the right one on top), a long curved snout ringed in gold that
// ends in a glowing orange lantern.
void paintLanternfly(cairo_t* cr, int, int) {
    constexpr unsigned kOliveWing = 0x8C9A48, kLegs = 0x3C4A22, kRed = 0xD04060;
    for (double s : kSides) {
        limb(cr, {3 * s, -6, 7 * s, -9, 8.5 * s, -12}, .8, kLegs);
        limb(cr, {3.5 * s, -3, 9 * s, -1.5, 11 * s, 2.5}, .8, kLegs);
        limb(cr, {3 * s, 0, 8.5 * s, 6, 10 * s, 11}, .9, kLegs);
    }
    pk::segment(cr, 0, 9, 4, 8, mix(kRed, kLegs, .3), 0);
    constexpr Dot kSpots[] = {{3, -2, 1.2}, {6.5, 1.5, 1.6}, {4, 6, 1}, {7, 9.5, 1.3}, {3.5, 12.5, 1.4}, {5, 16, .9}, {2, 3, .8}};
    for (double s : kLeftFirst) {
        lanternWing(cr, s);
        pk::chitin(cr, s > 0 ? kOliveWing : mix(kOliveWing, 0x5F8F2E, .5), -s, -7, 9.5 * s, 20, .9);
        cairo_save(cr);
        lanternWing(cr, s);
        cairo_clip(cr);
        const unsigned tones[] = {light(kGold, .3), dark(kOliveWing, .45), 0xF4ECC8};
        for (int i = 0; i < 7; ++i) {
            disc(cr, kSpots[i].x * s, kSpots[i].y, kSpots[i].r);
            fill(cr, tones[i % 3], .7);
        }
        for (int j = 0; j < 5; ++j) pk::line(cr, s, j - 5, 9 * s, 4.5 * j - 1, .3, dark(kOliveWing, .5), .5);
        cairo_restore(cr);
    }
    pk::segment(cr, 0, -6, 4.8, 2.8, mix(kOliveWing, kGold, .35), 0);
    for (double s : kSides) pk::filigree(cr, .5 * s, -6.5, 4 * s, -5, .3 * s, kGold);
    pk::segment(cr, 0, -9.6, 3.6, 2.2, mix(kOliveWing, kLegs, .3), 0);
    pk::eye(cr, 3.6, -9.6, 1.4, 0xFF5060);
    pk::eye(cr, -3.6, -9.6, 1.4, 0xFF5060);
    cairo_move_to(cr, -1.8, -11);
    cairo_curve_to(cr, -1.6, -14.5, -.6, -16.5, -.4, -18);
    cairo_line_to(cr, 1.4, -18);
    cairo_curve_to(cr, 1.6, -16, 1.8, -14, 1.8, -11);
    cairo_close_path(cr);
    pk::chitin(cr, mix(kRed, kOrchid, .3), -2, -18, 2, -11, .6);
    for (int k = 0; k < 4; ++k) pk::line(cr, .3 * k - 1.5, -12 - 1.6 * k, 1.6 - .1 * k, -12.2 - 1.6 * k, .35, kGold, .8);
    pk::glowDot(cr, .5, -19.4, 4.4, 0xFFC040, .85);
    ellipse(cr, .5, -19.4, 1.8, 2.3);
    fillRadial(cr, 0, -20.2, .2, .5, -19.4, 2.4, {{0, 0xFFFFFF, 1}, {.4, light(0xFFC040, .4), 1}, {1, 0xFF7A20, 1}});
    pk::glowDot(cr, .2, -20, 1.2, 0xFFFFFF, .9);
}

void weevilCase(cairo_t* cr, double s) {
    curves(cr, {0, -8.5, 9 * s, -9.5, 14 * s, -2, 13.5 * s, 7, 13 * s, 16, 6 * s, 21.5, 0, 22});
}

// A jewel weevil: two teal elytra (the right one on top) each with a grid
// of dark spots lit by gold and mint glows and three grooves, a long
// rostrum and elbowed antennae with gold clubs. Wingless.
void paintWeevil(cairo_t* cr, int, int) {
    constexpr unsigned kTeal = 0x128F78, kLegs = 0x1D5A4A, kDeep = 0x0D3B34;
    for (double s : kSides) {
        limb(cr, {5 * s, -11, 12 * s, -14, 15.5 * s, -20.5}, 1.5, kLegs);
        limb(cr, {8 * s, -4, 17 * s, -3, 21 * s, 3}, 1.5, kLegs);
        limb(cr, {7 * s, 6, 16 * s, 13, 18.5 * s, 21}, 1.5, kLegs);
        for (const Pt f : {Pt{15.5, -20.5}, Pt{21, 3}, Pt{18.5, 21}}) {
            disc(cr, f.x * s, f.y, 1);
            fill(cr, kGold, .9);
        }
    }
    for (double s : kLeftFirst) {
        weevilCase(cr, s);
        pk::chitin(cr, s > 0 ? kTeal : mix(kTeal, 0x2A7AD0, .35), -2 * s, -9, 14 * s, 22, .9);
        cairo_save(cr);
        weevilCase(cr, s);
        cairo_clip(cr);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 6; ++j) {
                const int f = i + j;
                const double g = j <= 3 ? 0 : (j == 4 ? 1.3 : 2.6);
                const double x = s * (3.7 * i + 2.6 - g), y = 4.6 * j - 5.5 + .8 * i;
                disc(cr, x, y, f % 2 ? .7 : 1.05);
                fill(cr, kDeep, .85);
                pk::glowDot(cr, x, y, f % 2 ? 1 : 1.5, f % 3 == 0 ? kGold : kMint, .9);
            }
        for (int j = 0; j < 3; ++j) {
            cubic(cr, {(3.7 * j + 1.2) * s, -8}, {(4.5 * j + 2) * s, 2}, {(4.2 * j + 2) * s, 12}, {(1 + 2 * j) * s, 21});
            stroke(cr, dark(kTeal, .5), .45, .35);
        }
        cairo_restore(cr);
    }
    pk::line(cr, 0, -8.5, 0, 22, .6, kDeep, .9);
    pk::gem(cr, 0, 17, 1.6, kOrchid);
    pk::segment(cr, 0, -11, 7.5, 4.6, mix(kTeal, kDeep, .25), 0);
    for (double s : kSides) pk::filigree(cr, s, -13.5, 6 * s, -10.5, .35 * s, kGold);
    pk::gem(cr, 0, -11.2, 1.5, kMint);
    pk::segment(cr, 0, -16, 3.2, 2.2, dark(kTeal, .2), 0);
    pk::eye(cr, 2.6, -16.4, 1.1, kGold);
    pk::eye(cr, -2.6, -16.4, 1.1, kGold);
    pk::mirrored(cr, {0, -17, 1.6, -17.5, 1.1, -22.4, 1.5, -23.5, 0, -23.8});
    pk::chitin(cr, mix(kTeal, kDeep, .3), -1.6, -24, 1.6, -17, .5);
    pk::line(cr, 0, -17.5, 0, -23, .3, light(kTeal, .5), .6);
    for (double s : kSides) {
        limb(cr, {1.1 * s, -20.5, 4.6 * s, -20, 6.4 * s, -22.4}, .5, kLegs);
        ellipse(cr, 6.6 * s, -22.7, .9, 1.2);
        fill(cr, kGold, 1);
    }
}

// ---- bodies 5-9 ------------------------------------------------------------------

// The body of a swallowtail: a yellow abdomen with a black back stripe,
// red and blue tail spots, a black thorax ringed by pale hairs, lime eyes,
// a gold proboscis rolled into a closed ring, orange-clubbed antennae.
void paintSwallowtail(cairo_t* cr, int, int) {
    constexpr unsigned kYellow = 0xF4DC72, kBlack = 0x17160F;
    for (double s : kSides) {
        pk::antenna(cr, .7 * s, -10.8, 5 * s, -19, -.8 * s, mix(kBlack, kYellow, .25), kOrchid);
        ellipse(cr, 5 * s, -18.9, .6, 1.25, .5 * s);
        fill(cr, 0xFF8A3A, 1);
    }
    pk::mirrored(cr, {0, -1.2, 2.2, -.2, 2.25, 5.5, 1.7, 11.5, .9, 16.2, 0, 17.4});
    pk::chitin(cr, kYellow, -2.3, -1.2, 2.3, 17.4, .8);
    pk::mirrored(cr, {0, -.8, 1.05, .2, .95, 7.5, .55, 14.5, 0, 16.8});
    pk::chitin(cr, kBlack, -1.1, -.8, 1.1, 16.8, .3);
    for (int i = 0; i < 6; ++i) {
        const double h = 2.2 - .22 * i;
        pk::line(cr, -h, 2.4 * i + 1.6, h, 2.4 * i + 1.7, .3, dark(kYellow, .55), .75);
    }
    for (double s : kSides) {
        pk::glowDot(cr, .9 * s, 13.6, 1, 0xFF4040, .9);
        pk::glowDot(cr, .7 * s, 15.4, .8, 0x4AA0FF, .9);
    }
    for (int k = 0; k < 24; ++k) {
        const double a = k * 2 * kPi / 24;
        const Pt p{3.1 * std::cos(a), 4 * std::sin(a) - 4.6};
        pk::line(cr, p.x, p.y, p.x + 1.1 * std::cos(a + .3), p.y + 1.1 * std::sin(a + .3), .35, light(kYellow, .2), .55);
    }
    pk::segment(cr, 0, -4.6, 3.1, 4, kBlack, 0);
    for (double s : kSides) {
        cubic(cr, {1.2 * s, -8}, {2.6 * s, -6}, {2.6 * s, -3}, {1.4 * s, -1.2});
        stroke(cr, kYellow, .95, .8);
    }
    pk::gem(cr, 0, -4.4, 1, kOrchid);
    pk::segment(cr, 0, -9.7, 2.2, 1.7, kBlack, 0);
    for (double s : kSides) {
        pk::eye(cr, 1.75 * s, -10, 1.3, kLime);
        pk::line(cr, .45 * s, -11, .7 * s, -12.4, .4, kYellow, .9);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -12.2, .7, .4 * kPi, 2.4 * kPi);
    stroke(cr, kGold, .9, .35);
}

// A winged leafcutter ant carrying a jagged piece of leaf over its head:
// a banded gaster with pale bristles, two waist nodes, a spined thorax, a
// heart-shaped head with cheek spines and dark mandibles gripping the leaf.
void paintLeafcutter(cairo_t* cr, int, int) {
    constexpr unsigned kAnt = 0xB4542A, kDark = 0x4A1C10, kLeaf = 0x4FB244;
    for (double s : kSides) {
        limb(cr, {1.6 * s, -5.5, 7 * s, -9, 9.5 * s, -14.5}, .75, kAnt);
        limb(cr, {1.8 * s, -3, 8.5 * s, -2, 13 * s, 2.5}, .75, kAnt);
        limb(cr, {1.6 * s, -.5, 8 * s, 4.5, 11.5 * s, 12}, .75, kAnt);
    }
    pk::segment(cr, 0, 10, 4.6, 5.8, mix(kAnt, kDark, .25), 0);
    for (int i = 0; i < 3; ++i) pk::line(cr, .3 * i - 3.8, 2.6 * i + 7, 3.8 - .3 * i, 2.6 * i + 7.2, .3, dark(kAnt, .55), .6);
    bristles(cr, -3, 6, -3.6, 14, light(kAnt, .6));
    bristles(cr, 3, 6, 3.6, 14, light(kAnt, .6));
    pk::segment(cr, 0, 3.9, 1.5, 1.2, kAnt, 0);
    pk::segment(cr, 0, 1.6, 1.3, 1.1, kAnt, 0);
    pk::mirrored(cr, {0, -8, 1.9, -7.4, 2.1, -4.6, 1.3, -3.4, 1.7, -1.4, .9, .5, 0, .6});
    pk::chitin(cr, kAnt, -2.2, -8, 2.2, .6, .7);
    for (double s : kSides) {
        spine(cr, {1.6 * s, -6.8}, {2.2 * s, -1.6}, .45, light(kAnt, .2));
        spine(cr, {1.4 * s, -1}, {1.8 * s, .8}, .4, light(kAnt, .2));
    }
    curves(cr, {0, -9, 2, -8, 4.8, -8.4, 4.9, -11.2, 5, -14, 3, -15.6, 0, -15.4, -3, -15.6, -5, -14, -4.9, -11.2, -4.8,
                -8.4, -2, -8, 0, -9});
    pk::chitin(cr, mix(kAnt, kGold, .1), -5, -15.6, 5, -8, .8);
    pk::line(cr, 0, -9.3, 0, -14, .35, dark(kAnt, .5), .7);
    for (double s : kSides) {
        spine(cr, {4.2 * s, -9.4}, {1.3 * s, 1}, .5, light(kAnt, .25));
        pk::eye(cr, 3.6 * s, -12.6, .85, kLime);
        limb(cr, {1.3 * s, -14.6, 3.6 * s, -17.4, 7.2 * s, -17.6}, .4, kDark);
    }
    cairo_save(cr);
    cairo_translate(cr, .6, -16.2);
    cairo_rotate(cr, 1.05);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 3, -6.5, 12, -6.5, 14.5, 2);
    // The bitten edge: ten points zigzagging back to the stem.
    for (int h = 1; h <= 10; ++h) {
        const double e = h % 2 ? .45 : -.25, f = h % 2 ? .45 : 0;
        cairo_line_to(cr, 14.5 * (1 - h / 10.0) + e, 2 * (1 - h / 10.0) + 1.6 * std::sin(kPi * h / 10) + f);
    }
    cairo_close_path(cr);
    pk::chitin(cr, kLeaf, 0, -6.5, 14.5, 3, .6);
    cubic(cr, {1, -.6}, {4, -4.6}, {10, -4.4}, {13, .8});
    stroke(cr, light(kLeaf, .55), .9, .45);
    for (int i = 0; i < 5; ++i) {
        const double t = .17 * i + .15, x = 12 * t + 1, y = -.6 - 3.4 * std::sin(kPi * t) + 1.4 * t;
        pk::line(cr, x, y, x + .9, y - 2.4 + 2 * std::fabs(t - .5), .25, light(kLeaf, .45), .75);
        pk::line(cr, x, y, x - .4, y + 2, .25, light(kLeaf, .4), .6);
    }
    pk::glowDot(cr, 7, -3.2, .9, 0xE8FFF0, .75);
    pk::gem(cr, 9.8, -1.6, .6, kOrchid);
    cairo_restore(cr);
    for (double s : kSides) {
        cubic(cr, {1.4 * s, -15}, {2.6 * s, -16.6}, {1.6 * s, -17.8}, {.2 * s, -17.6});
        stroke(cr, kDark, 1, .9);
    }
}

void rhinoCase(cairo_t* cr, double s) {
    curves(cr, {.4 * s, -5, 9 * s, -6, 13.5 * s, -1, 13 * s, 9, 12.5 * s, 20, 7 * s, 27.5, 2.2 * s, 27, s, 18, .4 * s, 6,
                .4 * s, -5});
}

// A rhinoceros beetle: thick dark legs with gold spines, olive-gold elytra
// (the right one on top) with dark spots, grooves and a pale shine, a black
// pronotum, a spiny horn base and a tall horn with a row of gold bristles.
void paintRhinoBeetle(cairo_t* cr, int, int) {
    constexpr unsigned kOliveGold = 0x9A9442, kBlack = 0x1A1612, kLegs = 0x2A2018;
    for (double s : kSides) {
        limb(cr, {7 * s, -9, 14.5 * s, -14, 17 * s, -24}, 2, kLegs);
        limb(cr, {9.5 * s, -1, 20 * s, 1, 25 * s, 10}, 2, kLegs);
        limb(cr, {8.5 * s, 9, 19 * s, 17, 21.5 * s, 28}, 2, kLegs);
        for (int j = 0; j < 3; ++j) {
            spine(cr, {(15 + .7 * j) * s, -15 - 3.0 * j}, {1.6 * s, .3}, .45, kGold);
            spine(cr, {(20.8 + 1.4 * j) * s, 2.5 + 2.4 * j}, {1.4 * s, -.6}, .45, kGold);
            spine(cr, {(19.4 + .7 * j) * s, 18.5 + 3 * j}, {1.5 * s, .2}, .45, kGold);
        }
    }
    constexpr Dot kSpots[] = {{5, .5, 1.3},   {9.5, 4, 1}, {4, 8, .9},   {8, 12.5, 1.6},
                               {10.5, 17, .8}, {4.5, 16, 1.1}, {6.5, 22, 1}, {2.6, 3, .6}};
    for (double s : kLeftFirst) {
        rhinoCase(cr, s);
        pk::chitin(cr, s > 0 ? kOliveGold : mix(kOliveGold, 0x5F8F2E, .3), -s, -6, 14 * s, 28, .9);
        cairo_save(cr);
        rhinoCase(cr, s);
        cairo_clip(cr);
        for (const Dot& p : kSpots) {
            disc(cr, p.x * s, p.y, p.r);
            fill(cr, kBlack, .85);
        }
        for (int j = 0; j < 4; ++j) {
            cubic(cr, {(2.6 * j + 1.8) * s, -4.5}, {(3.2 * j + 2.5) * s, 6}, {(3 * j + 2.4) * s, 16},
                  {(1.6 * j + 2) * s, 26});
            stroke(cr, dark(kOliveGold, .45), .4, .3);
        }
        cubic(cr, {4 * s, -3.5}, {6 * s, 4}, {6.2 * s, 12}, {5 * s, 20});
        stroke(cr, 0xFFFBE0, .35, 1);
        cairo_restore(cr);
    }
    pk::line(cr, 0, -5, 0, 20, .6, dark(kOliveGold, .6), .9);
    pk::mirrored(cr, {0, -5.5, 2.2, -5, 0, -1});
    pk::chitin(cr, kBlack, -2.2, -5.5, 2.2, -1, .4);
    pk::mirrored(cr, {0, -17.5, 4, -17, 9.5, -13.5, 10.5, -8, 8.5, -4.6, 0, -4.2});
    pk::chitin(cr, kBlack, -10.5, -17.5, 10.5, -4.2, 1);
    disc(cr, -4, -12.5, 2.2);
    fill(cr, 0xFFFFFF, .18);
    for (double s : kSides) pk::filigree(cr, 2 * s, -6, 8.5 * s, -9, -.35 * s, kGold);
    pk::segment(cr, 0, -18.6, 3.6, 2.2, kBlack, 0);
    pk::eye(cr, 3.2, -18.4, 1.1, 0x9DFF70);
    pk::eye(cr, -3.2, -18.4, 1.1, 0x9DFF70);
    pk::mirrored(cr, {0, -27, 1.3, -26, 1.8, -22, 2.4, -19, 0, -19});
    pk::chitin(cr, dark(kBlack, .1), -2.4, -27, 2.4, -19, .6);
    for (double s : kSides) {
        spine(cr, {1.4 * s, -22.5}, {1.6 * s, -.8}, .5, kBlack);
        spine(cr, {1.1 * s, -25}, {1.4 * s, -1}, .45, kBlack);
    }
    // The horn leans a little toward -x at its tip.
    curves(cr, {-2.6, -15, -2.4, -22, -1.6, -27.5, -.4, -31.5, .4, -31, 1.4, -27, 2, -22, 2.4, -18.5, 2.6, -16, 2.6, -15});
    pk::chitin(cr, kBlack, -2.6, -31.5, 2.6, -15, .7);
    hairs(cr, 0, -17, 0, -28.5, 1.3, 16, kGold, .85, .22);
    pk::line(cr, -.9, -16.5, -.6, -29, .5, 0xFFFFFF, .35);
    for (double s : kSides) spine(cr, {2 * s, -20}, {1.4 * s, -1.2}, .5, kBlack);
    pk::gem(cr, 0, -11.5, 1.6, kMint);
}

// An orchid mantis: pink walking legs each with a petal lobe, petal flaps
// along the abdomen, an abdomen shaded from white through blush to
// pink-green, short raptorial fore legs with pink spines, conical eye
// points. Its petals are mirrored in outline but not in their shading.
void paintOrchidMantis(cairo_t* cr, int, int) {
    constexpr unsigned kPink = 0xF27CB8, kBlush = 0xFBE3EF;
    for (double s : kSides) {
        limb(cr, {2.5 * s, -2, 12 * s, -5.5, 17.5 * s, -.5}, .6, mix(kPink, kBlush, .4));
        limb(cr, {2.5 * s, 2.5, 12 * s, 8, 15 * s, 17}, .6, mix(kPink, kBlush, .4));
        petal(cr, 3 * s, -2.2, 12.5 * s, -5.8, 3.4 * s, kPink);
        petal(cr, 3 * s, 2.7, 12.5 * s, 8.2, -3.4 * s, kPink);
        pk::glowDot(cr, 17.5 * s, -.5, .7, kOrchid, .8);
        pk::glowDot(cr, 15 * s, 17, .7, kOrchid, .8);
    }
    for (double s : kSides)
        for (int j = 0; j < 4; ++j)
            petal(cr, 2 * s, 4 * j + 3, (8.4 - .9 * j) * s, 4 * j + 6.2, -2 * s, mix(kPink, kOrchid, .3));
    pk::mirrored(cr, {0, -3, 4, -1.5, 5.4, 5, 4.6, 12, 2.4, 18, .8, 21, 0, 21.5});
    fillLinear(cr, 0, -3, 0, 21.5, {{0, 0xFFFFFF, 1}, {.55, kBlush, 1}, {1, mix(kPink, 0x7CC860, .35), 1}}, true);
    stroke(cr, dark(kPink, .35), .8, .45);
    for (int i = 0; i < 6; ++i) {
        const double y = 3.2 * i + .5, h = 4.6 - .6 * std::fabs(i - 1.5);
        cubic(cr, {-h, y}, {-.4 * h, y + .9}, {.4 * h, y + .9}, {h, y});
        stroke(cr, kPink, .55, .35);
    }
    pk::glowDot(cr, 0, 9, 2.2, kOrchid, .5);
    pk::gem(cr, 0, 9, 1.1, kGold);
    pk::mirrored(cr, {0, -14, 1.4, -13.5, 1.6, -9, 2.6, -4, 2.2, -2.5, 0, -2.4});
    pk::chitin(cr, kBlush, -2.6, -14, 2.6, -2.4, .5);
    pk::line(cr, 0, -13.5, 0, -3, .4, kPink, .7);
    for (double s : kSides) {
        limb(cr, {1.2 * s, -12, 4 * s, -15.5}, 1.3, kBlush);
        taper(cr, 4 * s, -15.5, 2.2 * s, -19, .85, .45, mix(kBlush, kPink, .3));
        for (int j = 0; j < 3; ++j) spine(cr, {(3.6 - .55 * j) * s, -16.2 - .9 * j}, {-s, .1}, .3, kOrchid);
    }
    pk::mirrored(cr, {0, -18.8, 1.6, -18.2, 4, -16, 3.6, -14.6, 1.4, -13.6, 0, -13.5});
    pk::chitin(cr, kBlush, -4, -18.8, 4, -13.5, .5);
    for (double s : kSides) {
        cairo_move_to(cr, 3 * s, -15);
        cairo_line_to(cr, 4.9 * s, -18.4);
        cairo_line_to(cr, 4.2 * s, -15);
        cairo_close_path(cr);
        fill(cr, mix(kPink, kBlush, .3), 1);
        pk::eye(cr, 3.4 * s, -15.9, 1.15, kLime);
        pk::antenna(cr, .6 * s, -18.2, 3 * s, -22.6, -.8 * s, kPink, kOrchid);
    }
    for (int i = -1; i <= 1; ++i) {
        disc(cr, .8 * i, .3 * std::abs(i) - 17, .25);
        fill(cr, kGold, .9);
    }
}

// A jungle centipede: fourteen segments in alternating dark reds with gold
// side dots, waving gold legs with pink tips (all drawn before any
// segment), long trailing last legs, curved poison claws, long antennae.
void paintCentipede(cairo_t* cr, int, int) {
    constexpr unsigned kRed = 0x84281A, kLegs = 0xF0B43C, kSeam = 0x2A0C08;
    auto w = [](int i) { return 4.2 + 1.2 * std::sin((i + 1.5) * kPi / 15); };
    auto y = [](int i) { return 2.85 * i - 16.5; };
    for (int i = 0; i < 14; ++i) {
        const double wi = w(i), yi = y(i), p = std::sin(1.3 * i);
        for (double s : kSides) {
            if (i < 13) {
                limb(cr, {(wi - .8) * s, yi, (wi + 3.4) * s, yi - .6 + 1.2 * p, (wi + 5.6) * s, yi + 2 + 1.2 * p}, .7,
                     kLegs);
                pk::glowDot(cr, (wi + 5.6) * s, yi + 2 + 1.2 * p, .45, kOrchid, .7);
            } else {
                limb(cr, {(wi - 1.5) * s, yi + .8, (wi + 1.5) * s, yi + 4, (wi + 2.6) * s, yi + 8.5}, .9, kLegs);
            }
        }
    }
    for (int n = 13; n >= 0; --n) {
        const double wn = w(n), yn = y(n);
        pk::mirrored(cr, {0, yn - 1.7, .8 * wn, yn - 1.6, wn, yn - .6, .95 * wn, yn + 1, .7 * wn, yn + 1.7, 0, yn + 1.8});
        pk::chitin(cr, n % 2 ? kRed : mix(kRed, 0x6A3A10, .3), -wn, yn - 1.7, wn, yn + 1.8, .7);
        pk::line(cr, -.75 * wn, yn + 1.15, .75 * wn, yn + 1.15, .55, kSeam, .85);
        pk::line(cr, -.55 * wn, yn - .9, .55 * wn, yn - .9, .35, light(kRed, .55), .6);
        for (double s : kSides) {
            pk::line(cr, .35 * wn * s, yn - 1.3, .35 * wn * s, yn + .9, .25, dark(kRed, .5), .6);
            disc(cr, .85 * wn * s, yn, .35);
            fill(cr, kGold, .85);
        }
    }
    for (double s : kSides) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cubic(cr, {1.2 * s, -19.6}, {4.4 * s, -20.5}, {4.6 * s, -23.6}, {1.4 * s, -24.6});
        stroke(cr, kSeam, 1, 1.3);
        cubic(cr, {1.2 * s, -19.6}, {4.4 * s, -20.5}, {4.6 * s, -23.6}, {1.4 * s, -24.6});
        stroke(cr, mix(kRed, kGold, .3), 1, .7);
        pk::glowDot(cr, 1.5 * s, -24.5, .9, kOrchid, .9);
        pk::antenna(cr, 1.4 * s, -21, 9 * s, -25.4, s, mix(kLegs, kRed, .4), kGold);
    }
    pk::mirrored(cr, {0, -22.4, 2.6, -22, 4.2, -20, 3.8, -18, 0, -17.6});
    pk::chitin(cr, mix(kRed, 0x3A1008, .3), -4.2, -22.4, 4.2, -17.6, .7);
    pk::eye(cr, 2.6, -20.6, .7, kLime);
    pk::eye(cr, -2.6, -20.6, .7, kLime);
}

// ---- bodies 10-14 ----------------------------------------------------------------

void assassinAbdomen(cairo_t* cr) { pk::mirrored(cr, {0, -2, 4.6, -1, 7.4, 5, 6.8, 10.5, 3.6, 15, 0, 16}); }

// An assassin bug: a dark abdomen with orange bands under two fore wings
// of a leathery half and a veined membrane (the right one on top), orange
// shoulder spines, five gold spines down the pronotum all pointing to -x,
// a slender head with red eyes and a curved gold beak.
void paintAssassinBug(cairo_t* cr, int, int) {
    constexpr unsigned kDark = 0x1F3A2C, kGlow = 0xFF8A30, kMembrane = 0xA07A3A;
    for (double s : kSides) {
        limb(cr, {1.6 * s, -8, 6.5 * s, -12.5, 8 * s, -18.5}, .6, dark(kDark, .2));
        limb(cr, {2.6 * s, -3.5, 10 * s, -4, 14.5 * s, 2}, .6, dark(kDark, .2));
        limb(cr, {2.4 * s, -.5, 10.5 * s, 6.5, 13 * s, 16}, .6, dark(kDark, .2));
        for (const Pt k : {Pt{6.5, -12.5}, Pt{10, -4}, Pt{10.5, 6.5}}) pk::glowDot(cr, k.x * s, k.y, .6, kGlow, .9);
    }
    assassinAbdomen(cr);
    pk::chitin(cr, dark(kDark, .2), -7.4, -2, 7.4, 16, .7);
    cairo_save(cr);
    assassinAbdomen(cr);
    cairo_clip(cr);
    for (int k = 0; k < 4; ++k) {
        cairo_rectangle(cr, -9, -1 + 4.4 * k, 18, 2.2);
        fill(cr, kGlow, .9);
    }
    cairo_restore(cr);
    for (double s : kLeftFirst) {
        cairo_move_to(cr, .4 * s, -2.6);
        cairo_curve_to(cr, 4 * s, -2.8, 5.4 * s, 2, 4.8 * s, 8.5);
        cairo_line_to(cr, -.8 * s, 6.2);
        cairo_close_path(cr);
        pk::chitin(cr, s > 0 ? kDark : mix(kDark, 0x1FB27A, .3), -s, -3, 5.5 * s, 8.5, .6);
        cairo_move_to(cr, 4.8 * s, 8.5);
        cairo_curve_to(cr, 4.4 * s, 13, s, 15.5, -2.4 * s, 14.8);
        cairo_line_to(cr, -.8 * s, 6.2);
        cairo_close_path(cr);
        pk::src(cr, kMembrane, .75);
        cairo_fill_preserve(cr);
        stroke(cr, dark(kMembrane, .5), .8, .3);
        for (int j = 0; j < 3; ++j)
            pk::line(cr, (1.2 * j + .4) * s, 7.5, (1.5 * j - .6) * s, 13.8, .2, light(kMembrane, .4), .7);
    }
    pk::mirrored(cr, {0, -8.6, 1.6, -8.4, 4.2, -3.6, 3.8, -2.4, 0, -2.6});
    pk::chitin(cr, mix(kDark, 0x1FB27A, .35), -4.2, -8.6, 4.2, -2.4, .7);
    for (double s : kSides) spine(cr, {3.8 * s, -3.6}, {1.8 * s, -1.4}, .55, kGlow);
    for (int k = 0; k < 5; ++k) spine(cr, {0, 1.1 * k - 7.6}, {-1.2, -.2}, .32, kGold);
    pk::line(cr, 0, -8.4, 0, -10.2, 1.1, kDark, 1);
    pk::mirrored(cr, {0, -15.8, .9, -15.4, 1.3, -12.5, 1, -10, 0, -9.8});
    pk::chitin(cr, kDark, -1.3, -15.8, 1.3, -9.8, .5);
    for (double s : kSides) {
        pk::eye(cr, 1.5 * s, -12, .85, 0xFF6040);
        pk::antenna(cr, .6 * s, -15, 4.4 * s, -19.4, .6 * s, dark(kDark, .1), kGlow);
    }
    cubic(cr, {0, -15.6}, {.6, -16.8}, {.4, -18}, {-.2, -18.6});
    stroke(cr, kGold, 1, .45);
}

// A stick insect: a thin bark-brown body with streaks, node rings, lichen
// spots, thorns and tail cerci; six thin legs, the front pair reaching
// forward beside the head.
void paintStickInsect(cairo_t* cr, int, int) {
    constexpr unsigned kBark = 0x7A5836, kLichen = 0x8FB04A;
    for (double s : kSides) {
        limb(cr, {.7 * s, -13, 2.2 * s, -16.5, 2.8 * s, -19.6}, .45, kBark);
        limb(cr, {.9 * s, -6, 8 * s, -9, 12.5 * s, -4.5}, .45, kBark);
        limb(cr, {.9 * s, .5, 8.5 * s, 4, 11.5 * s, 12.5}, .45, kBark);
        disc(cr, 8 * s, -9, .5);
        fill(cr, kLichen, .9);
    }
    pk::mirrored(cr, {0, -15, 1, -14.6, 1.2, -12, 1, -9, 1.5, -6.5, 1.1, -3, 1.6, 0, 1.5, 6, 1.2, 12, .7, 17.5, 0, 18.5});
    fillLinear(cr, -1.6, 0, 1.6, 0, {{0, light(kBark, .35), 1}, {.45, kBark, 1}, {1, dark(kBark, .5), 1}}, true);
    stroke(cr, dark(kBark, .65), .9, .35);
    for (int i = 0; i < 9; ++i) {
        const double y = 3.4 * i - 13;
        pk::line(cr, -.4, y, -.2, y + 2.2, .18, dark(kBark, .4), .7);
        pk::line(cr, .5, y + 1.2, .6, y + 2.8, .15, light(kBark, .4), .5);
    }
    for (double y : {-9.0, -3.0, 0.0, 6.0, 12.0}) {
        ellipse(cr, 0, y, 1.7, .6);
        fill(cr, dark(kBark, .25), .9);
    }
    for (const Pt p : {Pt{.7, -7.5}, Pt{-.6, 2.5}, Pt{.5, 9}, Pt{-.4, 14.5}}) {
        disc(cr, p.x, p.y, .7);
        fill(cr, kLichen, .85);
        pk::glowDot(cr, p.x - .2, p.y - .2, .4, light(kLichen, .6), .6);
    }
    for (double s : kSides) {
        spine(cr, {s, -10.5}, {.9 * s, -.6}, .25, dark(kBark, .3));
        spine(cr, {1.2 * s, -4.5}, {.9 * s, -.5}, .25, dark(kBark, .3));
        pk::line(cr, .3 * s, 18, 1.4 * s, 19.6, .35, kBark, 1);
    }
    pk::segment(cr, 0, -16.2, 1.3, 1.5, mix(kBark, kLichen, .2), 0);
    for (double s : kSides) {
        pk::eye(cr, s, -16.6, .55, 0xFFD060);
        cubic(cr, {.4 * s, -17.4}, {s, -18.8}, {1.8 * s, -19.4}, {2 * s, -19.8});
        stroke(cr, dark(kBark, .2), 1, .3);
    }
}

void goliathCase(cairo_t* cr) {
    curves(cr, {-1, 0, 3, -1.6, 9.5, 0, 10, 8, 10.4, 15, 7, 21.5, 3.5, 22.5, 1, 22, -1.2, 14, -1, 0});
}

void goliathShield(cairo_t* cr) { pk::mirrored(cr, {0, -18.5, 4.5, -18, 9, -14.5, 9.5, -9, 7, -5.5, 0, -5}); }

// A goliath beetle: the long front legs with gold spines, a dark banded
// abdomen, olive elytra spread open with cream patches and a gold rim, a
// cream pronotum with five dark stripes, a forked horn.
void paintGoliathBeetle(cairo_t* cr, int, int) {
    constexpr unsigned kDark = 0x18140F, kOlive = 0x5C7A34, kCream = 0xF2EAD2, kLegs = 0x2C2218;
    for (double s : kSides) {
        limb(cr, {6 * s, -12, 12 * s, -20, 13.5 * s, -29.5}, 1.8, kLegs);
        for (int j = 0; j < 3; ++j) spine(cr, {(12.4 + .4 * j) * s, -21.5 - 2.5 * j}, {1.5 * s, .2}, .45, kGold);
        limb(cr, {7 * s, -2, 14 * s, 6, 15 * s, 13}, 1.6, kLegs);
        limb(cr, {6 * s, 4, 11 * s, 15, 10.5 * s, 22}, 1.6, kLegs);
    }
    pk::segment(cr, 0, 9, 8, 15, mix(kDark, kOlive, .25), 0);
    for (int i = 0; i < 6; ++i) {
        const double y = 4 * i, h = 7.6 - .9 * std::fabs(i - 1.5);
        cubic(cr, {-h, y}, {-.4 * h, y + 1.6}, {.4 * h, y + 1.6}, {h, y});
        stroke(cr, light(kOlive, .25), .55, .5);
    }
    struct Patch {
        double x, y, rx, ry;
    };
    constexpr Patch kPatches[] = {{3, 4, 2.4, 1.2}, {6.8, 7, 1.6, 2.4}, {3.6, 11.5, 2, 1.4},
                                  {6.4, 15, 1.4, 2}, {3.4, 18.5, 1.2, 1.6}, {8, 2.5, 1, 1.3}};
    for (double s : kSides) {
        cairo_save(cr);
        cairo_translate(cr, 4 * s, -6);
        cairo_scale(cr, s, 1);
        cairo_rotate(cr, -.62);
        goliathCase(cr);
        pk::chitin(cr, kOlive, -1, -1, 10.5, 23, 1);
        cairo_save(cr);
        goliathCase(cr);
        cairo_clip(cr);
        for (const Patch& p : kPatches) {
            ellipse(cr, p.x, p.y, p.rx, p.ry);
            fill(cr, kCream, .8);
        }
        pk::line(cr, 1.8, 1, 2.6, 20, 1.2, 0xFFFFFF, .18);
        cairo_restore(cr);
        goliathCase(cr);
        stroke(cr, kGold, .8, .4);
        cairo_restore(cr);
    }
    goliathShield(cr);
    pk::chitin(cr, kCream, -9.5, -18.5, 9.5, -5, 1);
    cairo_save(cr);
    goliathShield(cr);
    cairo_clip(cr);
    for (double x : {-6.5, -3.2, 0.0, 3.2, 6.5}) {
        cubic(cr, {.75 * x, -19}, {.95 * x, -14}, {1.05 * x, -10}, {.9 * x, -4.5});
        stroke(cr, kDark, .85, x == 0 ? 1.6 : 1.1);
    }
    cairo_restore(cr);
    pk::gem(cr, 0, -9.5, 1.5, kOrchid);
    pk::segment(cr, 0, -20, 3.6, 2.4, kDark, 0);
    for (double s : kSides) {
        pk::eye(cr, 3.2 * s, -19.8, 1.1, kLime);
        limb(cr, {.6 * s, -21.5, .9 * s, -24, 2.6 * s, -26.2}, 1, kDark);
        spine(cr, {.9 * s, -23.5}, {1.4 * s, -.4}, .4, kDark);
    }
    pk::line(cr, 0, -19, 0, -22, .5, light(kCream, .2), .6);
}

// One piece of the treehopper's helmet stalk: an edge, a gold-brown core
// and a pale shine.
void stalk(cairo_t* cr, Pt a, Pt b, double w) {
    constexpr unsigned kBrown = 0x5A4A20;
    pk::line(cr, a.x, a.y, b.x, b.y, w + .5, dark(kBrown, .6), .95);
    pk::line(cr, a.x, a.y, b.x, b.y, w, mix(kBrown, kGold, .35), 1);
    pk::line(cr, a.x - .15, a.y, b.x - .15, b.y, .35 * w, light(kGold, .4), .7);
}

// A treehopper with a branched helmet: a gold-brown stalk rising forward
// from the head forks into arms carrying bristly balls, differently
// coloured on the two sides; a small banded abdomen under a narrow keel.
void paintTreehopper(cairo_t* cr, int, int) {
    constexpr unsigned kBrown = 0x5A4A20, kGreen = 0x3F8F3A;
    for (double s : kSides) {
        limb(cr, {2.6 * s, -4, 6 * s, -5.5, 7 * s, -8}, .6, dark(kBrown, .2));
        limb(cr, {3 * s, -1, 7 * s, .5, 8 * s, 3}, .6, dark(kBrown, .2));
        limb(cr, {2.8 * s, 2, 6.5 * s, 6, 7 * s, 9.5}, .7, dark(kBrown, .2));
    }
    pk::mirrored(cr, {0, -2, 3.6, -1.5, 4, 3, 2.6, 9, 0, 13});
    pk::chitin(cr, mix(kBrown, kGreen, .4), -4, -2, 4, 13, .7);
    for (int i = 0; i < 4; ++i) pk::line(cr, .5 * i - 3.4, 2.4 * i + 1.5, 3.4 - .5 * i, 2.4 * i + 1.5, .3, dark(kBrown, .4), .6);
    pk::mirrored(cr, {0, -4, 1.2, -3, .7, 6, .2, 15.5, 0, 16});
    pk::chitin(cr, dark(kBrown, .1), -1.2, -4, 1.2, 16, .5);
    pk::line(cr, -.3, -2.5, -.1, 13, .25, light(kBrown, .5), .6);
    pk::mirrored(cr, {0, -7.8, 3, -7.4, 5, -5.6, 4.4, -3.6, 0, -3.2});
    pk::chitin(cr, mix(kBrown, kGreen, .2), -5, -7.8, 5, -3.2, .6);
    pk::eye(cr, 4.4, -5.4, 1.2, 0xFFD060);
    pk::eye(cr, -4.4, -5.4, 1.2, 0xFFD060);
    for (double x : {-1.2, 1.2}) {
        disc(cr, x, -6, .35);
        fill(cr, kGold, .9);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stalk(cr, {0, -5}, {0, -13}, 1);
    for (double s : kSides) {
        stalk(cr, {0, -13}, {6.8 * s, -14.5}, .75);
        stalk(cr, {0, -13}, {2.8 * s, -19.4}, .6);
        spine(cr, {3.5 * s, -13.8}, {.2 * s, 1.4}, .3, mix(kBrown, kGold, .3));
    }
    for (double s : kSides) {
        helmBall(cr, 6.8 * s, -14.5, 2.5, s > 0 ? kOrchid : mix(kOrchid, 0xFF8A3A, .5));
        helmBall(cr, 2.8 * s, -19.6, 1.9, s > 0 ? kMint : kLime);
    }
    pk::gem(cr, 0, -12.6, 1, kGold);
}

// One set of the tarantula's fur: `count` hairs keyed from base `o`, each
// rooted evenly over the ellipse (cx, cy, rx, ry), pointing outward and a
// little down, lighter where it faces up-left.
void tarantulaFur(cairo_t* cr, double cx, double cy, double rx, double ry, std::uint32_t o, int count, unsigned f) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, .28);
    const unsigned shadow = dark(f, .35), lit = light(f, .45);
    for (int k = 0; k < count; ++k) {
        const Units u = hashUnits(hairKey(static_cast<std::uint32_t>(k), o));
        const double t = 2 * kPi * u.a, r = std::sqrt(u.b);
        const double ct = std::cos(t), st = std::sin(t);
        const Pt p{cx + rx * r * ct, cy + ry * r * st};
        const double l = .6 + .9 * r;
        cairo_move_to(cr, p.x, p.y);
        cairo_line_to(cr, p.x + l * ct, p.y + l * st + .25);
        const double q = std::clamp(.5 - .5 * r * (.6 * ct + .8 * st), 0.0, 1.0);
        pk::src(cr, mix(shadow, lit, q), .75);
        cairo_stroke(cr);
    }
}

// A pink-toed tarantula: eight hairy black legs with pink toes, a furry
// abdomen with three chevrons, pink-tipped pedipalps, dark chelicerae with
// mint fang glints, a furry carapace with radial grooves, eight mint eyes.
void paintTarantula(cairo_t* cr, int, int) {
    constexpr unsigned kBlack = 0x1A1C2C;
    for (double s : kSides) {
        spiderLeg(cr, 3.4 * s, -8, 9 * s, -13, 12 * s, -19, 13.5 * s, -24, kBlack);
        spiderLeg(cr, 4.4 * s, -5, 12 * s, -7.5, 17.5 * s, -11, 21.5 * s, -14, kBlack);
        spiderLeg(cr, 4.6 * s, -2, 12.5 * s, -.5, 18.5 * s, 4, 21.5 * s, 8.5, kBlack);
        spiderLeg(cr, 3.6 * s, 1, 10 * s, 6.5, 14 * s, 14, 16 * s, 21.5, kBlack);
    }
    pk::segment(cr, 0, 10, 7.6, 8.4, kBlack, 0);
    tarantulaFur(cr, 0, 10, 7.2, 8, 7, 240, mix(kBlack, 0x1F5A4C, .5));
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, .8 * i - 4, 3.6 * i + 6);
        cairo_line_to(cr, 0, 3.6 * i + 8.2);
        cairo_line_to(cr, 4 - .8 * i, 3.6 * i + 6);
        stroke(cr, i == 1 ? kGold : kOrchid, .75, .6);
    }
    for (double s : kSides) {
        limb(cr, {2 * s, -9.5, 4 * s, -13, 4.4 * s, -16.4}, 1.2, kBlack);
        bristles(cr, 2 * s, -9.5, 4 * s, -13, light(kBlack, .5));
        pk::segment(cr, 4.4 * s, -16.4, .9, .9, mix(kOrchid, kBlack, .3), 0);
        pk::segment(cr, 1.2 * s, -11.2, 1.3, 1.8, dark(kBlack, .3), 0);
        pk::line(cr, 1.2 * s, -12.6, .6 * s, -13.6, .5, kMint, .8);
    }
    pk::segment(cr, 0, -3.6, 6.2, 6.4, kBlack, 0);
    tarantulaFur(cr, 0, -3.6, 5.8, 6, 31, 140, mix(kBlack, 0x1F5A4C, .4));
    for (int i = 0; i < 8; ++i) {
        const double t = kPi / 8 + i * kPi / 4;
        pk::line(cr, 1.2 * std::cos(t), 1.2 * std::sin(t) - 3.6, 5.2 * std::cos(t), 5.4 * std::sin(t) - 3.6, .3,
                 dark(kBlack, .5), .8);
    }
    pk::segment(cr, 0, -6.8, 1.6, 1.2, dark(kBlack, .2), 0);
    constexpr Dot kEyes[] = {{-.6, -7.2, .4},  {.6, -7.2, .4},   {-1.2, -6.6, .3}, {1.2, -6.6, .3},
                             {-.9, -6.2, .25}, {.9, -6.2, .25}, {-.3, -6.4, .22}, {.3, -6.4, .22}};
    for (const Dot& e : kEyes) pk::glowDot(cr, e.x, e.y, 2.2 * e.r, 0x9DFFD0, .9);
    pk::glowDot(cr, -1.6, -5, 2, 0xFFFFFF, .15);
}

// ---- looks -----------------------------------------------------------------------

// The fifteen looks of the jungle, by index (role L, F, H, S, G by index
// mod 5). Every field not named keeps the record's default: a wingless
// insect keeps the default wing colour and beat, unused slots
// (0, 0, 30, 1, 0, 0). The butterflies' wings all come from here; the
// swallowtail's third, narrow pair makes the tails of its hind wings.
constexpr InsectLook kLooks[15] = {
    {.paint = paintMorpho, .size = 40, .wingKind = 2, .wingColor = 0x2A78FF, .wingCount = 2,
     .wings = {{2.2, -5.5, 20, 1, -16, 0}, {2.2, -1.5, 15, .95, 30, .04}}, .flapRate = 9, .flapDepth = .7,
     .wobble = .03},
    {.paint = paintLeafInsect, .size = 40, .wingKind = 5, .wingColor = 0x6FC24A, .wingCount = 1,
     .wings = {{2.4, -6, 15, .85, 18, 0}}, .flapRate = 16, .flapDepth = .5, .wobble = .03},
    {.paint = paintMantis, .size = 64, .wingKind = 4, .wingColor = 0x2EE08A, .wingCount = 2,
     .wings = {{3.5, -5, 21, .9, 10, 0}, {3.5, -2, 19, 1, 38, .12}}, .flapRate = 14, .flapDepth = .55,
     .wobble = .03},
    {.paint = paintLanternfly, .size = 48, .wingKind = 2, .wingColor = 0xE8406C, .wingCount = 1,
     .wings = {{3.5, -4.5, 19, .95, 18, 0}}, .flapRate = 12, .flapDepth = .6, .wobble = .03},
    {.paint = paintWeevil, .size = 52},
    {.paint = paintSwallowtail, .size = 40, .wingKind = 2, .wingColor = 0xF2C020, .wingCount = 3,
     .wings = {{2, -6, 20, .8, -24, 0}, {2, -2, 15, .7, 42, .05}, {1.6, .5, 16, .22, 72, .08}}, .flapRate = 8,
     .flapDepth = .72, .wobble = .04},
    {.paint = paintLeafcutter, .size = 40, .wingKind = 1, .wingColor = 0xB8E890, .wingCount = 2,
     .wings = {{1.8, -6, 15, .8, 22, 0}, {1.8, -3, 11, .8, 44, .1}}, .flapRate = 20, .flapDepth = .5,
     .wobble = .03},
    {.paint = paintRhinoBeetle, .size = 64, .wingKind = 3, .wingColor = 0xD0A050, .wingCount = 1,
     .wings = {{6, -3, 30, 1, 28, 0}}, .flapRate = 18, .flapDepth = .5, .wobble = .012},
    {.paint = paintOrchidMantis, .size = 48, .wingKind = 4, .wingColor = 0xFF8AC8, .wingCount = 1,
     .wings = {{2.5, -4, 18, .85, 30, 0}}, .flapRate = 12, .flapDepth = .55, .wobble = .03},
    {.paint = paintCentipede, .size = 52, .wobble = .05},
    {.paint = paintAssassinBug, .size = 40, .wingKind = 3, .wingColor = 0xFF9A40, .wingCount = 1,
     .wings = {{2.5, -2.5, 17, .85, 26, 0}}, .flapRate = 17, .flapDepth = .5, .wobble = .025},
    {.paint = paintStickInsect, .size = 40, .wingKind = 2, .wingColor = 0xFF6FB4, .wingCount = 1,
     .wings = {{1, -2.5, 12, .9, 25, 0}}, .flapRate = 14, .flapDepth = .6, .wobble = .045},
    {.paint = paintGoliathBeetle, .size = 64, .wingKind = 3, .wingColor = 0xE0B060, .wingCount = 1,
     .wings = {{5, -6, 32, .95, 18, 0}}, .flapRate = 16, .flapDepth = .5, .wobble = .012},
    {.paint = paintTreehopper, .size = 48, .wingKind = 1, .wingColor = 0xC8FFB0, .wingCount = 1,
     .wings = {{2.5, -1.5, 17, .8, 32, 0}}, .flapRate = 18, .flapDepth = .5, .wobble = .02},
    {.paint = paintTarantula, .size = 52, .wobble = .02},
};

}  // namespace

InsectLook insectLookW6(int index) {
    // The weevil stands in for any index out of range.
    InsectLook look = kLooks[index >= 0 && index < 15 ? index : 4];
    look.a = index;
    return look;
}

}  // namespace gfx
