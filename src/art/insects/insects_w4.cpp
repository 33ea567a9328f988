// The insects of the Ice Moon: fifteen creatures of ice, from the frost
// gnat and the snow lacewing to the woolly bear, each painted in one still
// pose seen from above, head toward -y. Crystal spikes, ice panels with a
// glint band, ice crumbs, frost ferns, six-armed snowflakes, frost-white
// filigree and violet gems. The play field adds the flying wings, the beat
// and the sway from the look record; a body painter draws only what belongs
// to the resting body (wing cases, folded wing covers). Every painter
// ignores its two ints and takes its scattered detail from the stateless
// frostHash, so each picture is the same on every call and thread.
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

// The moon's tones; each painter adds body colours of its own.
constexpr unsigned kFrost = 0xEAF8FF;    // frost lines, filigree, hairs, glows, antenna tips
constexpr unsigned kIce = 0xC6ECFF;      // crystal spikes, ice panels
constexpr unsigned kViolet = 0xC0A0FF;   // gems, eyes, foot and knee glows, dots
constexpr unsigned kCyan = 0x9FF0FF;     // gems, eyes, antenna tips
constexpr unsigned kGlacier = 0x8FD0F0;  // body rings, snowflake glows
constexpr unsigned kCrack = 0x3C74B8;    // dark passes of cracks and snowflakes, always darkened

using pk::dark;
using pk::hue;
using pk::light;
using pk::mix;

// 0..1, both ends included, from (seed, i) taken as unsigned: the lowbias32
// hash of seed x 0x9E3779B1 + i x 40503. Stateless, so no picture depends
// on the order of its draws.
double frostHash(std::uint32_t seed, std::uint32_t i) {
    std::uint32_t x = seed * 0x9E3779B1u + i * 40503u;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x / 4294967295.0;
}

Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(double k, Pt a) { return {k * a.x, k * a.y}; }

// ---- strokes -------------------------------------------------------------------

// A bent leg through three points, the middle one the knee: outline,
// colour and a shine shifted up-left on both sides, then a pale knee.
// Leaves round caps and joins set.
void leg(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double w, unsigned c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    polyline(cr, {x0, y0, x1, y1, x2, y2});
    stroke(cr, dark(c, .75), .95, w + .6);
    polyline(cr, {x0, y0, x1, y1, x2, y2});
    stroke(cr, c, 1, w);
    const double d = -.18 * w;
    polyline(cr, {x0 + d, y0 + d, x1 + d, y1 + d, x2 + d, y2 + d});
    stroke(cr, light(c, .55), .7, .3 * w);
    disc(cr, x1, y1, .55 * w);
    fill(cr, light(c, .25), 1);
}

// One arched plate of a segmented body from yT to yB, half widths hT at
// the top and hB at the bottom, both edges arching toward -y by sag.
void plate(cairo_t* cr, double yT, double yB, double hT, double hB, double sag, unsigned c) {
    const double m = std::max(hT, hB), h = yB - yT;
    cairo_move_to(cr, -hT, yT + sag);
    cairo_curve_to(cr, -.5 * hT, yT - .15 * sag, .5 * hT, yT - .15 * sag, hT, yT + sag);
    cairo_curve_to(cr, m + .5, yT + sag + .35 * h, hB + .5, yB + sag - .2 * h, hB, yB + sag);
    cairo_curve_to(cr, .5 * hB, yB - .15 * sag, -.5 * hB, yB - .15 * sag, -hB, yB + sag);
    cairo_curve_to(cr, -hB - .5, yB + sag - .2 * h, -m - .5, yT + sag + .35 * h, -hT, yT + sag);
    pk::chitin(cr, c, -m, yT, m, yB + sag, .7);
}

// The frosted rim along a plate's bottom edge at y, half width h: a dark
// shadow line, then a frost line a little inside and above it.
void plateRim(cairo_t* cr, double y, double h, double sag, double shadow, double frost) {
    cubic(cr, {-h, y + sag}, {-.5 * h, y - .15 * sag}, {.5 * h, y - .15 * sag}, {h, y + sag});
    stroke(cr, dark(kCrack, .55), shadow, .7);
    const double g = .92 * h, f = y - .45;
    cubic(cr, {-g, f + sag}, {-.5 * g, f - .15 * sag}, {.5 * g, f - .15 * sag}, {g, f + sag});
    stroke(cr, kFrost, frost, .3);
}

// A two-faced crystal spike of base width w from (x0, y0) to its tip, lit
// from the upper left, with a white ridge and a glint at the tip. A spike
// shorter than 1e-6 draws nothing.
void shard(cairo_t* cr, double x0, double y0, double x1, double y1, double w, unsigned c, double alpha) {
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    if (len < 1e-6) return;
    const double nx = -dy / len * w / 2, ny = dx / len * w / 2;
    const bool plusLit = nx + ny < 0;  // the +n face looks up-left
    for (int k : {1, -1}) {
        triangle(cr, {x0 + k * nx, y0 + k * ny}, {x1, y1}, {x0 - .08 * dx, y0 - .08 * dy});
        fill(cr, (k > 0) == plusLit ? light(c, .6) : dark(hue(c, 15), .2), alpha);
    }
    polyline(cr, {x0 + nx, y0 + ny, x1, y1, x0 - nx, y0 - ny});
    stroke(cr, dark(c, .55), .8, .35);
    pk::line(cr, x0, y0, x1, y1, .25, 0xFFFFFF, .75);
    pk::glowDot(cr, x1, y1, std::max(.35 * w, .6), 0xFFFFFF, .7);
}

// A frost fern along the stalk (x0, y0)-(x1, y1): at .3, .55 and .78 of it
// a branch to each side, turned .75 rad, (1 - t) .55 as long and .85 as
// opaque, grown to `depth` levels. A stalk under .6 ends the growth.
void frostFern(cairo_t* cr, double x0, double y0, double x1, double y1, int depth, double alpha) {
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    if (len < .6) return;
    pk::line(cr, x0, y0, x1, y1, std::max(.05 * len, .18), kFrost, alpha);
    if (depth == 0) return;
    const double ux = dx / len, uy = dy / len;
    for (double t : {.3, .55, .78})
        for (int k : {1, -1}) {
            const double a = .75 * k, l = (1 - t) * .55 * len;
            const double px = x0 + t * dx, py = y0 + t * dy;
            const double bx = ux * std::cos(a) - uy * std::sin(a), by = uy * std::cos(a) + ux * std::sin(a);
            frostFern(cr, px, py, px + l * bx, py + l * by, depth - 1, .85 * alpha);
        }
}

// Fills the caller's path as a piece of ice along the gradient line (x0,
// y0)-(x1, y1), lays a glint band and a glint disc in its box, then strokes
// its outline dark and frost; the path is consumed. A box mirrored with the
// side mirrors the glint band's lean.
void iceFill(cairo_t* cr, unsigned c, double x0, double y0, double x1, double y1, double alpha) {
    const SavedPath path(cr);
    fillLinear(cr, x0, y0, x1, y1,
               {{0, light(c, .75), alpha},
                {.35, c, .8 * alpha},
                {.7, dark(hue(c, 25), .25), .85 * alpha},
                {1, dark(hue(c, 40), .55), alpha}});
    path.clip(cr);
    const double w = x1 - x0, h = y1 - y0;
    polyline(cr, {x0 + .15 * w, y0, x0 + .42 * w, y0, x0 + .05 * w, y1, x0 - .22 * w, y1}, true);
    fill(cr, 0xFFFFFF, .22);
    disc(cr, x0 + .3 * w, y0 + .22 * h, .18 * std::max(std::fabs(w), std::fabs(h)));
    fill(cr, 0xFFFFFF, .25);
    cairo_restore(cr);
    path.append(cr);
    pk::src(cr, dark(c, .6), .9);
    cairo_set_line_width(cr, .7);
    cairo_stroke_preserve(cr);
    stroke(cr, light(c, .7), .6, .3);
}

// One leg of a beetle that grips the ice, right side: the leg through
// base, knee and foot, its tarsus on to `tarsus` and an ice claw from there
// to `claw`.
struct ClawedLeg {
    Pt base, knee, foot;
    double w;
    Pt tarsus, claw;
};

// The three legs of one side, mirrored by s: all legs, then all tarsi, then
// all claws, each tarsus tw and each claw cw wide.
void clawedLegs(cairo_t* cr, double s, const ClawedLeg (&legs)[3], double tw, double cw, unsigned c) {
    for (const ClawedLeg& l : legs) leg(cr, l.base.x * s, l.base.y, l.knee.x * s, l.knee.y, l.foot.x * s, l.foot.y, l.w, c);
    for (const ClawedLeg& l : legs) pk::line(cr, l.foot.x * s, l.foot.y, l.tarsus.x * s, l.tarsus.y, tw, c, .95);
    for (const ClawedLeg& l : legs) shard(cr, l.tarsus.x * s, l.tarsus.y, l.claw.x * s, l.claw.y, cw, kIce, .95);
}

// A broken ice crumb of five uneven corners turned by a.
void fragment(cairo_t* cr, double cx, double cy, double r, double a) {
    constexpr double kReach[] = {1, .6, .9, .55, .8};
    Pt corner[5];
    for (int k = 0; k < 5; ++k) {
        const double t = a + 2 * kPi * k / 5;
        corner[k] = {cx + kReach[k] * r * std::cos(t), cy + kReach[k] * r * std::sin(t)};
    }
    cairo_move_to(cr, corner[0].x, corner[0].y);
    for (int k = 1; k < 5; ++k) cairo_line_to(cr, corner[k].x, corner[k].y);
    cairo_close_path(cr);
    iceFill(cr, 0xBFE8FF, cx - r, cy - r, cx + r, cy + r, .9);
    pk::line(cr, corner[0].x, corner[0].y, corner[2].x, corner[2].y, .25, 0xFFFFFF, .8);
    pk::glowDot(cr, cx, cy, 1.3 * r, 0x9FE8FF, .35);
}

// An antenna of n + 1 shining beads along a curve bent by `bend`, growing
// from radius r0 at the base to r1 at the tip and paling toward frost.
// Leaves round caps set.
void beadedAntenna(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, int n, double r0, double r1,
                   unsigned c) {
    const Pt a{x0, y0}, q{(x0 + x1) / 2 + bend, (y0 + y1) / 2 - .3 * std::fabs(bend)}, b{x1, y1};
    cubic(cr, a, q, q, b);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, dark(c, .6), .9, 1.2 * r1);
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n, r = r0 + (r1 - r0) * t;
        const Pt p = bezier(a, q, q, b, t);
        disc(cr, p.x, p.y, r);
        fill(cr, mix(c, kFrost, .5 * t), 1);
        disc(cr, p.x - .3 * r, p.y - .35 * r, .4 * r);
        fill(cr, 0xFFFFFF, .55);
    }
    pk::glowDot(cr, x1, y1, 3 * r1, kFrost, .8);
}

// A six-armed snowflake of radius r over a glacier halo: a dark shadow
// pass, then the bright one, each arm with two pairs of branches.
void snowflake(cairo_t* cr, double x, double y, double r) {
    pk::glowDot(cr, x, y, 1.4 * r, light(kGlacier, .3), .45);
    struct Pass {
        unsigned c;
        double w, alpha;
    };
    for (const Pass p : {Pass{dark(kCrack, .2), std::max(.22 * r, .5), .55}, Pass{kFrost, std::max(.1 * r, .22), 1}})
        for (int k = 0; k < 6; ++k) {
            const double a = k * kPi / 3 - kPi / 2;  // arm 0 points up
            pk::line(cr, x, y, x + r * std::cos(a), y + r * std::sin(a), p.w, p.c, p.alpha);
            struct Branch {
                double at, len;
            };
            for (const Branch b : {Branch{.45, .32}, Branch{.72, .22}}) {
                const double bx = x + b.at * r * std::cos(a), by = y + b.at * r * std::sin(a);
                for (int side : {1, -1}) {
                    const double t = a + .85 * side;
                    pk::line(cr, bx, by, bx + b.len * r * std::cos(t), by + b.len * r * std::sin(t), .8 * p.w, p.c,
                             p.alpha);
                }
            }
        }
    pk::glowDot(cr, x, y, .35 * r, 0xFFFFFF, .95);
}

// Ice glints of size g at each point: a frost glow with a white core.
void iceGlints(cairo_t* cr, double g, std::initializer_list<Pt> at) {
    for (Pt p : at) {
        pk::glowDot(cr, p.x, p.y, 1.2 * g, kFrost, .55);
        disc(cr, p.x, p.y, .3 * g);
        fill(cr, 0xFFFFFF, .95);
    }
}

// One link of a chain of segments from a to b: a chitin segment on the
// midpoint turned along a-b, `along` times its length long.
void link(cairo_t* cr, Pt a, Pt b, double along, double ry, unsigned c) {
    const Pt d = b - a;
    pk::segment(cr, (a.x + b.x) / 2, (a.y + b.y) / 2, along * std::hypot(d.x, d.y), ry, c, std::atan2(d.y, d.x));
}

// The arc of the ellipse (cx, cy, rx, ry) from angle `from` to `to`,
// stroked after the scale is undone so its width stays even.
void rimArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to, unsigned c, double alpha,
            double width) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
    stroke(cr, c, alpha, width);
}

// A crack through the points stroked twice: a dark line at alpha `shade`,
// then a white one at alpha `shine`.
void iceCrack(cairo_t* cr, std::initializer_list<double> xy, double shade, double shine) {
    polyline(cr, xy);
    stroke(cr, dark(kCrack, .3), shade, .6);
    polyline(cr, xy);
    stroke(cr, 0xFFFFFF, shine, .25);
}

// ---- bodies 0-4 ------------------------------------------------------------------

// A frost gnat: thin legs with violet feet, a slim ringed abdomen ending in
// an ice spike, knobbed halteres, a proboscis and plumed antennae.
void paintFrostGnat(cairo_t* cr, int, int) {
    constexpr unsigned kLegs = 0x8CB4DC;
    for (double s : kSides) {
        leg(cr, 1.5 * s, -6.5, 8 * s, -10.5, 11.5 * s, -16.5, .55, kLegs);
        leg(cr, 2 * s, -4.5, 10.5 * s, -5, 16 * s, 1.5, .55, kLegs);
        leg(cr, 1.8 * s, -2.5, 9 * s, 4.5, 13.5 * s, 15.5, .55, kLegs);
        for (Pt k : {Pt{8, -10.5}, Pt{10.5, -5}, Pt{9, 4.5}}) pk::glowDot(cr, k.x * s, k.y, 1.4, kFrost, .8);
        for (Pt f : {Pt{11.5, -16.5}, Pt{16, 1.5}, Pt{13.5, 15.5}}) pk::glowDot(cr, f.x * s, f.y, 1, kViolet, .9);
    }
    for (int n = 6; n >= 0; --n) {
        const double cy = .6 + 2.25 * n, rx = 2.5 - .17 * n;
        pk::segment(cr, 0, cy, rx, 1.55, n % 2 ? mix(kGlacier, kViolet, .45) : kGlacier, 0);
        pk::line(cr, -.75 * rx, cy - .9, .75 * rx, cy - .9, .35, kFrost, .85);
    }
    pk::energyLine(cr, 0, .5, 0, 14, 0xB8F0FF, .35);
    shard(cr, 0, 15.5, 0, 18.2, 1.4, 0xD8F4FF, .95);
    for (double s : kSides) {
        pk::line(cr, 2.2 * s, -2.2, 4.4 * s, -.8, .4, kLegs, .9);
        pk::glowDot(cr, 4.6 * s, -.7, 1, kFrost, .9);
    }
    pk::segment(cr, 0, -5.2, 3.5, 4.1, 0x78B8E8, 0);
    for (double s : kSides) pk::filigree(cr, .6 * s, -8.2, 2.6 * s, -3, .3 * s, kFrost);
    pk::gem(cr, 0, -5.4, 1.1, kViolet);
    pk::line(cr, 0, -12.5, 0, -17.2, .45, dark(kLegs, .4), .95);
    pk::glowDot(cr, 0, -17.2, .9, kFrost, .9);
    pk::segment(cr, 0, -10.6, 2.3, 1.9, 0x5D94CC, 0);
    pk::eye(cr, 1.9, -11, 1.55, kViolet);
    pk::eye(cr, -1.9, -11, 1.55, kViolet);
    for (double s : kSides) {
        const Pt b{.8 * s, -12.6}, t{6.5 * s, -17.6};
        pk::antenna(cr, b.x, b.y, t.x, t.y, .8 * s, 0x9FC8EE, kFrost);
        const Pt d = t - b;
        const double len = std::hypot(d.x, d.y);
        const Pt u{d.x / len, d.y / len}, m{-u.y, u.x};
        // The hairs lean back toward the base and lie over the stalk.
        for (int k = 1; k <= 6; ++k) {
            const Pt p = b + (k / 7.0) * d;
            const double h = 2.2 * (1 - .6 * k / 7);
            for (double side : {1.0, -1.0}) {
                const Pt e = p + (side * h) * m - .6 * u;
                pk::line(cr, p.x, p.y, e.x, e.y, .25, kFrost, .8);
            }
        }
    }
}

// A snow lacewing: pale legs, a long ringed abdomen with violet dots, a
// thorax and abdomen studded with snowflakes, long curved antennae.
void paintSnowLacewing(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0xA6E2EA, kLegs = 0xC4E2EE;
    for (double s : kSides) {
        leg(cr, 1.2 * s, -7.2, 4.6 * s, -9.2, 6.8 * s, -12.4, .45, kLegs);
        leg(cr, 1.5 * s, -4.2, 5.8 * s, -3.4, 8.2 * s, -.2, .45, kLegs);
        leg(cr, 1.4 * s, -2, 5.6 * s, 2.2, 7.6 * s, 6.6, .45, kLegs);
    }
    for (int n = 7; n >= 0; --n) {
        const double cy = 2.15 * n - .4;
        pk::segment(cr, 0, cy, 2.15 - .12 * n, 1.45, n % 2 ? light(kBody, .25) : kBody, 0);
        if (n == 7) continue;  // every ring but the last carries a dot
        disc(cr, 0, cy, .45);
        fill(cr, kViolet, .9);
    }
    pk::line(cr, -.8, 15.6, -1.6, 17.4, .45, kLegs, .9);
    pk::line(cr, .8, 15.6, 1.6, 17.4, .45, kLegs, .9);
    pk::segment(cr, 0, -4.4, 2.9, 3.5, kBody, 0);
    pk::segment(cr, 0, -9, 1.8, 1.5, light(kBody, .1), 0);
    snowflake(cr, 0, -4.4, 3);
    for (double s : kSides) {
        snowflake(cr, 4.4 * s, -6.6, 1.7);
        snowflake(cr, 4.2 * s, -2.4, 1.5);
    }
    for (double y : {1.75, 6.05, 10.35}) snowflake(cr, 0, y, 1);  // on rings 1, 3 and 5
    pk::segment(cr, 0, -11.8, 1.9, 1.7, mix(kBody, 0x6AA0C8, .4), 0);
    pk::eye(cr, 1.95, -12.1, 1.55, 0xE2C8FF);
    pk::eye(cr, -1.95, -12.1, 1.55, 0xE2C8FF);
    for (double s : kSides) pk::antenna(cr, .6 * s, -13.4, 9.2 * s, -18, -3.2 * s, 0xD0EAF6, kFrost);
}

// A heavy ice beetle: domed blue wing cases holding ice panels and rows of
// big crystal spikes, a spiked pronotum, ice-blade mandibles.
void paintIceBeetle(cairo_t* cr, int, int) {
    constexpr unsigned kShell = 0x3F80C4, kLegs = 0x2E5C94;
    for (double s : kSides) {
        leg(cr, 5 * s, -10, 12 * s, -14.5, 14 * s, -21, 1.8, kLegs);
        leg(cr, 7 * s, -2, 15.5 * s, -1, 19.5 * s, 4.5, 1.8, kLegs);
        leg(cr, 7 * s, 7, 14 * s, 12.5, 16.5 * s, 21, 1.8, kLegs);
        shard(cr, 12 * s, -14.5, 14.5 * s, -12.5, 1.2, kIce, .95);
        shard(cr, 15.5 * s, -1, 17.5 * s, -3.5, 1.2, kIce, .95);
        shard(cr, 14 * s, 12.5, 17 * s, 11, 1.2, kIce, .95);
    }
    pk::segment(cr, 0, 22.5, 5, 3, dark(kShell, .3), 0);
    for (double s : kSides) {
        curves(cr, {0, -6, 7 * s, -7, 13.5 * s, -5, 13.5 * s, 2, 13.5 * s, 12, 9 * s, 21, 0, 25});
        pk::chitin(cr, kShell, -2 * s, -8, 14 * s, 26, 1);
        curves(cr, {1.5 * s, -4.5, 7 * s, -5, 11.5 * s, -3, 11.5 * s, 3, 11.5 * s, 11, 8 * s, 17, 1.5 * s, 21});
        iceFill(cr, 0x9CD6FF, s, -5, 12 * s, 21, .45);
        for (int i = 0; i < 3; ++i) {
            const double x = 3.5 + 2.8 * i;
            cubic(cr, {x * s, -3.5 + .8 * i}, {(x + .8) * s, 6}, {x * s, 12}, {(x - 1.5) * s, 18 - 2.5 * i});
            stroke(cr, dark(kShell, .5), .55, .5);
        }
        pk::filigree(cr, 2 * s, 18, 9 * s, 10, .3 * s, kFrost);
        shard(cr, 12 * s, -1, 19 * s, -5.5, 3.4, kIce, .95);
        shard(cr, 13 * s, 6.5, 21 * s, 6, 3.6, kIce, .95);
        shard(cr, 11 * s, 14, 17.5 * s, 19, 3.2, kIce, .95);
        shard(cr, 5 * s, -1, 6.5 * s, 7, 2.6, light(kIce, .2), .85);
        shard(cr, 7.5 * s, 9, 7.8 * s, 16.5, 2.4, light(kIce, .2), .85);
    }
    pk::line(cr, 0, -5.5, 0, 24.5, .8, kFrost, .8);
    pk::gem(cr, 0, 4, 1.8, kViolet);
    pk::gem(cr, 0, 13, 1.4, kCyan);
    pk::mirrored(cr, {0, -17.5, 6.5, -16.8, 10.2, -12, 9.6, -7, 0, -5.4});
    pk::chitin(cr, dark(kShell, .1), -10, -18, 10, -5, 1);
    for (double s : kSides) {
        shard(cr, 4 * s, -15.5, 6.8 * s, -24.5, 3, kIce, .95);
        shard(cr, 9.5 * s, -10, 14.5 * s, -12.5, 2.2, kIce, .95);
        pk::filigree(cr, 1.5 * s, -7, 7.5 * s, -9.5, -.3 * s, kFrost);
    }
    pk::gem(cr, 0, -11.2, 2.6, kViolet);
    for (double s : kSides) {
        curves(cr, {2.2 * s, -20.5, 4.8 * s, -23, 4.2 * s, -26.5, 1.2 * s, -28.5, 2.8 * s, -26, 2.6 * s, -23.5, .8 * s,
                    -21.5});
        iceFill(cr, kIce, .5 * s, -29, 5 * s, -20, .95);
        pk::antenna(cr, 3.2 * s, -21.5, 8.5 * s, -27, 1.5 * s, kLegs, kCyan);
    }
    pk::segment(cr, 0, -19.4, 5, 3.4, dark(kShell, .25), 0);
    pk::eye(cr, 3.9, -20, 2.2, kCyan);
    pk::eye(cr, -3.9, -20, 2.2, kCyan);
    iceGlints(cr, 1.2, {{-3, -2}, {4.5, 11}, {-6, 16}, {9, 1}, {-10, 6}, {2.5, 20}});
}

// An ice cicada: a body of clear ice in three pieces with white chevrons
// and fine cracks, a violet W on the thorax, wide-set violet eyes, and ice
// crumbs fallen behind its tail.
void paintIceCicada(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0xA8DCFF;
    fragment(cr, -4.2, 18.2, 1.6, .4);
    fragment(cr, 3.8, 19, 1.3, 2.1);
    fragment(cr, -.2, 20.6, 1, 1.2);
    fragment(cr, 6, 15.5, .8, .8);
    for (double s : kSides) {
        leg(cr, 4 * s, -6.5, 8.2 * s, -9.5, 9 * s, -13.5, 1, 0x7AB0DC);
        leg(cr, 4.5 * s, -2, 9 * s, -1, 10.5 * s, 2.5, 1, 0x7AB0DC);
    }
    pk::mirrored(cr, {0, .5, 5.6, 1.5, 7.2, 6.5, 5.6, 12, 2.8, 15, 0, 16.2});
    iceFill(cr, kBody, -7, 0, 7, 16, .88);
    for (int j = 1; j <= 4; ++j) {
        const double y = 2.8 * j + 1.5, w = 6.6 - std::fabs(j - 1.8);
        polyline(cr, {-w, y - .6, 0, y + .6, w, y - .6});
        stroke(cr, 0xFFFFFF, .55, .4);
    }
    pk::glowDot(cr, 0, 6.5, 5.5, 0x9FE8FF, .5);
    iceCrack(cr, {-1, 2, 1.5, 5, -.8, 8.2, 2.2, 11.5, .6, 15}, .48, .8);
    iceCrack(cr, {1.5, 5, 4.6, 6.6, 5.6, 9.4}, .36, .6);
    pk::mirrored(cr, {0, -11.2, 5.8, -10.8, 8.6, -6.2, 7.2, -.4, 3, 1.4, 0, 1.6});
    iceFill(cr, mix(kBody, kViolet, .25), -8.6, -11.2, 8.6, 1.6, .88);
    polyline(cr, {-5.5, -8.5, -2.8, -3, 0, -6.5, 2.8, -3, 5.5, -8.5});
    stroke(cr, kViolet, .85, .9);
    for (double s : kSides) pk::filigree(cr, 1.2 * s, -1.2, 6.2 * s, -2.5, .25 * s, kFrost);
    iceCrack(cr, {-6.5, -5.5, -4.2, -6.8, -3.8, -9.6}, .36, .6);
    pk::gem(cr, 0, -3, 1.7, kCyan);
    pk::mirrored(cr, {0, -15.6, 3.6, -15.2, 6.6, -13.2, 6.2, -11, 0, -10.8});
    iceFill(cr, light(kBody, .1), -6.6, -15.6, 6.6, -10.8, .88);
    struct Ridge {
        double top, bottom;  // x at either end
    };
    for (const Ridge r : {Ridge{-2.4, -2.6}, Ridge{-.8, -.85}, Ridge{.8, .9}, Ridge{2.4, 2.65}})
        pk::line(cr, r.top, -15.2, r.bottom, -11.4, .3, dark(kBody, .4), .6);
    pk::eye(cr, 7, -12.9, 2.3, kViolet);
    pk::eye(cr, -7, -12.9, 2.3, kViolet);
    for (Pt o : {Pt{0, -13.9}, Pt{-1.4, -12.6}, Pt{1.4, -12.6}}) pk::gem(cr, o.x, o.y, .75, 0xFFFFFF);
    for (double s : kSides) pk::antenna(cr, 3.5 * s, -15.2, 5.2 * s, -18.4, .5 * s, 0x7AB0DC, kFrost);
    iceGlints(cr, .9, {{-4.5, 4}, {3.8, 10.5}, {5.8, -7.5}, {-2.5, 13}});
}

// A glacier flea: a round dark blue abdomen with frosted bands, a rim of
// ice spikes and a snowflake, thick striped jumping legs, bead antennae.
void paintGlacierFlea(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x3D4FA6, kLegs = 0x4C60B4;
    for (double s : kSides) {
        pk::line(cr, .8 * s, 15.5, 3.4 * s, 22.2, 1.8, dark(kBody, .6), .95);
        pk::line(cr, .8 * s, 15.5, 3.4 * s, 22.2, 1, light(kBody, .3), .95);
        shard(cr, 3.2 * s, 21.8, 4 * s, 23.8, 1.3, kIce, .95);
    }
    for (double s : kSides) {
        leg(cr, 5 * s, -8, 10 * s, -11.5, 10.5 * s, -17, 1.6, kLegs);
        leg(cr, 6.5 * s, -2.5, 13 * s, -5, 16 * s, -1, 1.6, kLegs);
    }
    for (double s : kSides) {
        const Pt r{6.5 * s, 1.5}, k{18.2 * s, 12.5};
        leg(cr, k.x, k.y, 19.5 * s, 18.5, 16.5 * s, 23, 1.1, kLegs);
        for (int j = 1; j <= 3; ++j)
            pk::line(cr, (18.2 + .325 * j) * s, 12.5 + 1.5 * j, (19.7 + .325 * j) * s, 12.1 + 1.5 * j, .35, kIce, .9);
        const Pt d = k - r;
        const double len = std::hypot(d.x, d.y);
        const Pt u{d.x / len, d.y / len}, m{-u.y, u.x}, mid = r + .35 * d;
        const Pt start = r + 2.4 * m, knee = k + 2.08 * u;
        cairo_move_to(cr, start.x, start.y);
        const Pt a1 = mid + 4.6 * m - .12 * d, a2 = mid + 4 * m + .25 * d, a3 = k + 1.3 * m;
        cairo_curve_to(cr, a1.x, a1.y, a2.x, a2.y, a3.x, a3.y);
        const Pt b3 = k - 1.3 * m;
        cairo_curve_to(cr, knee.x, knee.y, knee.x, knee.y, b3.x, b3.y);
        const Pt c1 = mid - 4 * m + .25 * d, c2 = mid - 4.6 * m - .12 * d, c3 = r - 2.4 * m;
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, c3.x, c3.y);
        cairo_close_path(cr);
        pk::chitin(cr, mix(kLegs, kViolet, .3), std::min(r.x, k.x) - 4, -2.5, std::max(r.x, k.x) + 4, 16.5, .8);
        for (int j = 0; j < 4; ++j) {
            const double f = .2 + .16 * j, x = 6.5 + 11.7 * f, y = 1.5 + 11 * f;
            pk::line(cr, (x - 1.6) * s, y + 1.4, (x + 1.2) * s, y - 1.4, .45, kFrost, .5);
        }
        pk::glowDot(cr, k.x, k.y, 2, kViolet, .85);
    }
    pk::segment(cr, 0, 7.5, 10, 9.5, kBody, 0);
    for (int i = 0; i < 3; ++i) {
        const double h = 9.2 - 1.6 * std::fabs(i - .8), y = 3 + 4.2 * i;
        for (int pass = 0; pass < 2; ++pass) {
            cubic(cr, {-h, y}, {-.4 * h, y + 2.2}, {.4 * h, y + 2.2}, {h, y});
            if (pass == 0) stroke(cr, dark(kBody, .55), .6, .7);
            else stroke(cr, kFrost, .55, .3);
        }
    }
    for (double s : kSides)
        for (int j = 0; j < 5; ++j) {
            const double t = .25 + .32 * j;
            shard(cr, 9.4 * s * std::cos(t), 7.5 + 9 * std::sin(t), 12 * s * std::cos(t), 8.3 + 11.6 * std::sin(t), 1.5,
                  kIce, .95);
        }
    pk::segment(cr, 0, -1.8, 8.2, 3.2, hue(kBody, 12), 0);
    pk::segment(cr, 0, -6.6, 7.2, 3, light(kBody, .06), 0);
    rimArc(cr, 0, -6.6, .8 * 7.2, .8 * 3, 1.15 * kPi, 1.85 * kPi, kFrost, .7, .6);
    rimArc(cr, 0, -1.8, .8 * 8.2, .8 * 3, 1.15 * kPi, 1.85 * kPi, kFrost, .7, .6);
    snowflake(cr, 0, 7.5, 4.2);
    for (double s : kSides) {
        pk::filigree(cr, 2.5 * s, 13.5, 7.5 * s, 9.5, .3 * s, kFrost);
        pk::filigree(cr, 2.5 * s, 1.8, 7 * s, 5, -.3 * s, kFrost);
    }
    pk::gem(cr, 0, -1.8, 1.4, kViolet);
    pk::gem(cr, 0, -6.6, 1.1, kCyan);
    iceGlints(cr, .975, {{-6, 11}, {6.2, 12.5}, {6.8, 2.5}, {-4, 15}, {5.2, -6}, {-6, -1.5}});
    for (double s : kSides) {
        const Pt p[5] = {{2.2 * s, -15.5}, {3.6 * s, -18.2}, {5.6 * s, -20}, {7.4 * s, -21.2}, {8.6 * s, -23}};
        for (int k = 0; k < 4; ++k) link(cr, p[k], p[k + 1], .62, 1.15 - .12 * k, mix(kLegs, kGlacier, .18 * k));
        pk::glowDot(cr, p[4].x, p[4].y, 1.5, kFrost, .9);
    }
    pk::segment(cr, 0, -12.6, 6.4, 4.6, dark(kBody, .12), 0);
    pk::line(cr, 0, -16.6, 0, -9.5, .5, dark(kBody, .6), .6);
    for (double s : kSides) {
        pk::eye(cr, 3.8 * s, -13.6, 1.7, kViolet);
        pk::glowDot(cr, 5.4 * s, -11.6, 1.2, kViolet, .9);
        pk::glowDot(cr, 5.3 * s, -15.2, 1, kViolet, .9);
        pk::filigree(cr, .8 * s, -10, 3.5 * s, -9.4, .3 * s, kFrost);
    }
}

// ---- bodies 5-9 ------------------------------------------------------------------

// An ice leafhopper: a narrow wedge with the wings folded roof-like over
// it, frosted seams, a violet midline, ice spines on the hind legs.
void paintIceLeafhopper(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x58A8D8, kLegs = 0x4A7CC0;
    for (double s : kSides) {
        leg(cr, 2.4 * s, -10.4, 4.6 * s, -11.6, 5.6 * s, -14, .5, kLegs);
        leg(cr, 2.6 * s, -7, 5.4 * s, -6.4, 6.6 * s, -3.6, .5, kLegs);
        leg(cr, 2.4 * s, -4.6, 5.6 * s, -1, 6.6 * s, 11, .6, kLegs);
        for (int j = 1; j <= 5; ++j)
            shard(cr, (5.6 + j / 6.0) * s, 2 * j - 1, (7 + j / 6.0) * s, 2 * j - 1.6, .45, kIce, .9);
        pk::glowDot(cr, 6.6 * s, 11, .9, kViolet, .9);
    }
    pk::mirrored(cr, {0, -9.4, 3.4, -9, 3.3, -1, 2.4, 7, 1.2, 13.6, 0, 15.6});
    pk::chitin(cr, kBody, -3.4, -9.4, 3.4, 15.6, .8);
    for (int i = 0; i < 8; ++i) {
        const double y = 2.6 * i - 6.6, w = .9 * (3.3 - .17 * std::max(y, 0.0));
        pk::line(cr, -w, y, w, y + .5, .3, dark(kBody, .5), .55);
    }
    for (double s : kSides) {
        cubic(cr, {2.2 * s, -16.4}, {2.8 * s, -8}, {2.2 * s, 4}, {.5 * s, 14.6});
        stroke(cr, dark(kCrack, .3), .6, .9);
        cubic(cr, {2.2 * s, -16.4}, {2.8 * s, -8}, {2.2 * s, 4}, {.5 * s, 14.6});
        stroke(cr, kFrost, .95, .4);
    }
    pk::line(cr, 0, -8.6, 0, 14.6, .5, kViolet, .85);
    triangle(cr, {-2.6, -9}, {2.6, -9}, {0, -5});
    iceFill(cr, 0xA8E4FF, -2.6, -9, 2.6, -5, .95);
    pk::mirrored(cr, {0, -13.4, 4.4, -13.6, 5, -11, 3.6, -9.2, 0, -9});
    pk::chitin(cr, light(kBody, .08), -5, -13.6, 5, -9, .8);
    pk::mirrored(cr, {0, -17.6, 2.8, -17.2, 4.9, -15.4, 4.6, -13.6, 0, -13.2});
    pk::chitin(cr, dark(kBody, .12), -4.9, -17.6, 4.9, -13.2, .8);
    for (double s : kSides) {
        pk::eye(cr, 4.1 * s, -14.9, 1.25, kViolet);
        pk::line(cr, 3 * s, -16.8, 4.8 * s, -18.8, .3, kLegs, .95);
        pk::glowDot(cr, 4.8 * s, -18.8, .7, kFrost, .9);
        pk::gem(cr, 1.4 * s, -16, .5, 0xFFFFFF);
    }
    pk::gem(cr, 0, -15.4, .7, kCyan);
    iceGlints(cr, .675, {{-1.4, 3}, {1.2, 8.4}, {-1, -3}});
}

// An ice dance fly carrying its gift: a glassy orb with a snowflake inside,
// wound round with white threads, held under the tail by its long legs.
void paintIceDanceFly(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x3C5AA8, kLegs = 0x7090CC;
    pk::glowDot(cr, 0, 12.4, 7, 0x9FE8FF, .45);
    pk::glass(cr, 0, 12.4, 4.6, 4.6, 0xA8E4FF);
    snowflake(cr, 0, 12.4, 2.4);
    constexpr double kThread[] = {1.2, 2.1, 3};
    for (int k = 0; k < 7; ++k) {
        ellipse(cr, 0, 12.4, 4.6, kThread[k % 3], -1.2 + .45 * k);
        stroke(cr, 0xFFFFFF, .45, .22);
    }
    pk::glowDot(cr, -1.6, 10.6, 1.1, 0xFFFFFF, .9);
    for (double s : kSides) {
        leg(cr, 1.4 * s, -4.6, 5 * s, -7, 7 * s, -11.6, .4, kLegs);
        leg(cr, 1.8 * s, -2, 6 * s, 2.4, 4.2 * s, 9, .45, kLegs);
        leg(cr, 1.6 * s, 0, 7.4 * s, 5.6, 9 * s, 13.6, .45, kLegs);
        pk::glowDot(cr, 4.2 * s, 9, .8, kFrost, .9);  // the middle foot on the orb
        pk::glowDot(cr, 9 * s, 13.6, .8, kViolet, .9);
    }
    for (int n = 4; n >= 0; --n) {
        const double cy = .8 + 1.6 * n, rx = 1.9 - .12 * n;
        pk::segment(cr, 0, cy, rx, 1.1, n % 2 ? mix(kBody, kViolet, .35) : kBody, 0);
        pk::line(cr, -.6 * rx, cy - .55, .6 * rx, cy - .55, .25, kFrost, .8);
    }
    pk::segment(cr, 0, -3, 3, 3.4, light(kBody, .06), 0);
    pk::glowDot(cr, -.9, -4.4, 1.6, 0xFFFFFF, .5);
    for (double s : kSides) {
        pk::filigree(cr, .5 * s, -5.8, 2.4 * s, -.8, .3 * s, kFrost);
        for (double y : {-4.4, -3.0, -1.6}) pk::line(cr, 2.6 * s, y, 3.6 * s, y - .4, .25, kFrost, .7);
    }
    pk::gem(cr, 0, -2.6, .9, kViolet);
    shard(cr, 0, -9, 0, -15.6, .9, light(kIce, .3), .95);
    pk::segment(cr, 0, -7.6, 1.8, 1.6, dark(kBody, .15), 0);
    for (double s : kSides) {
        pk::eye(cr, 1.6 * s, -7.8, 1.25, kCyan);
        pk::line(cr, .6 * s, -8.8, 1.4 * s, -10.4, .35, kLegs, .95);
        pk::line(cr, 1.4 * s, -10.4, 3 * s, -12.6, .18, kFrost, .9);
    }
}

// A glacier ground beetle: long ridged wing cases with striae and rows of
// violet-glowing pits (the left case a little cooler), frosted rims, a
// broad pronotum, ice-blade mandibles, long beaded antennae.
void paintGlacierCaraboid(cairo_t* cr, int, int) {
    constexpr unsigned kShell = 0x2E5AA4, kLegs = 0x264A8A;
    static constexpr ClawedLeg kLegRows[] = {
        {.base = {5, -11}, .knee = {12, -14}, .foot = {15, -22}, .w = 1.3, .tarsus = {16, -26}, .claw = {16.4, -27.6}},
        {.base = {7, -1}, .knee = {17, -2}, .foot = {22, 4}, .w = 1.3, .tarsus = {25, 6.4}, .claw = {26.4, 7.2}},
        {.base = {7, 6}, .knee = {16, 13}, .foot = {19, 24}, .w = 1.4, .tarsus = {20, 28}, .claw = {20.4, 29.6}},
    };
    for (double s : kSides) clawedLegs(cr, s, kLegRows, .6, .8, kLegs);
    for (double s : kSides) {
        cairo_move_to(cr, 0, -4.6);
        cairo_line_to(cr, 9.6 * s, -4.6);
        cairo_curve_to(cr, 12.4 * s, -4.2, 12.6 * s, -2, 12.6 * s, 2);
        cairo_curve_to(cr, 12.8 * s, 14, 11 * s, 24, 0, 29);
        cairo_close_path(cr);
        pk::chitin(cr, s > 0 ? kShell : hue(kShell, -10), -2 * s, -5, 13 * s, 29, 1);
        for (int i = 0; i < 6; ++i) {
            cubic(cr, {(1.6 + 1.75 * i) * s, -3.6}, {(1.6 + 1.75 * i) * s, 8}, {(1.6 + 1.6 * i) * s, 16},
                  {(.8 + .85 * i) * s, 26 - 2.2 * i});
            stroke(cr, dark(kShell, .55), .6, .35);
        }
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 4; ++r) {
                const double x = (3.4 + 3.5 * c - .15 * c * r) * s, y = 1 + 1.2 * c + 6 * r;
                pk::glowDot(cr, x, y, 1.2, kViolet, .55);
                disc(cr, x, y, .45);
                fill(cr, 0xE8F4FF, .95);
            }
        cubic(cr, {12.2 * s, 2}, {12.4 * s, 14}, {10.6 * s, 23.6}, {.8 * s, 28.4});
        stroke(cr, kFrost, .7, .55);
    }
    pk::line(cr, 0, -4.4, 0, 28.6, .7, kFrost, .8);
    pk::mirrored(cr, {0, -16, 6.2, -15.6, 9, -12, 8, -7.6, 5.4, -5, 0, -4.8});
    pk::chitin(cr, dark(kShell, .05), -9, -16, 9, -4.8, 1);
    pk::line(cr, 0, -15.4, 0, -5.4, .4, dark(kShell, .6), .6);
    for (double s : kSides) {
        cubic(cr, {6 * s, -15}, {8.4 * s, -12}, {7.8 * s, -8}, {5.2 * s, -5.6});
        stroke(cr, kFrost, .7, .5);
        pk::gem(cr, 4 * s, -10.6, .9, kCyan);
    }
    for (double s : kSides) {
        curves(cr, {1.6 * s, -20.6, 5.4 * s, -22, 5 * s, -26, 1.2 * s, -27.4, 3 * s, -25.4, 2.8 * s, -23, .6 * s,
                    -21.8});
        iceFill(cr, 0x8CCFFF, .6 * s, -27.4, 5.4 * s, -20.6, .95);
        pk::glowDot(cr, 1.2 * s, -27.4, 1, 0xFFFFFF, .8);
        beadedAntenna(cr, 3.6 * s, -21.6, 13.6 * s, -31, 2 * s, 14, .5, .3, 0x4A6CB0);
    }
    pk::segment(cr, 0, -18.6, 5, 3.4, dark(kShell, .2), 0);
    for (double s : kSides) {
        pk::eye(cr, 4.4 * s, -19, 1.6, kCyan);
        pk::filigree(cr, .6 * s, -17, 3.2 * s, -20.4, .3 * s, kFrost);
    }
    pk::gem(cr, 0, -18.4, 1.2, kViolet);
    iceGlints(cr, .9, {{-6, 14}, {7, 20}, {-9, 3}, {2.4, 24}});
}

// A hexagonal lace over one region of the lace bug: cell radius r, row
// height h from the first row at y0, `rows` rows of `pairs` cell pairs
// from xs, every pair 3r right of the one before.
struct Lace {
    double r, h, y0;
    int rows;
    double xs;
    int pairs;
};

// The lace of a wing cover over the box x0..x1: its pairs start a cell
// left of the box and run while they start left of a cell past its end.
Lace coverLace(double x0, double x1) {
    constexpr double kR = 1.35;
    int pairs = 0;
    for (double x = x0 - kR; x < x1 + kR; x += 3 * kR) ++pairs;
    return {.r = kR, .h = 2.3382, .y0 = -6.35, .rows = 13, .xs = x0 - kR, .pairs = pairs};
}
constexpr Lace kHoodLace{.r = 1.15, .h = 1.9918, .y0 = -15.15, .rows = 7, .xs = -13.15, .pairs = 8};
constexpr Lace kDomeLace{.r = .9, .h = 1.5588, .y0 = -19.7, .rows = 7, .xs = -4.3, .pairs = 4};

enum class Tint { None, Violet, White };

// One cell of a lace: its centre and its hash-chosen tint.
struct LaceCell {
    double x, y;
    Tint tint;
};

// The tint of the cell centred at x in row k, first (q 0) or second (q 1)
// of its pair. The hash key truncates 7x toward zero, so a cell's tint
// rests on the exact x its pair reached by repeated addition.
Tint laceTint(int k, double x, int q) {
    const auto key = static_cast<std::uint32_t>(977 * k + static_cast<int>(std::trunc(7 * x)) + q);
    const double u = frostHash(31, key);
    return u < .12 ? Tint::Violet : u < .3 ? Tint::White : Tint::None;
}

// Calls cell(LaceCell) for every cell of the lace, row by row from the top
// and in each row pair by pair from the left.
template <class Cell>
void eachLaceCell(const Lace& lace, Cell&& cell) {
    double y = lace.y0;
    for (int k = 0; k < lace.rows; ++k, y += lace.h) {
        double x = lace.xs;
        for (int p = 0; p < lace.pairs; ++p, x += 3 * lace.r) {
            cell(LaceCell{x, y, laceTint(k, x, 0)});
            cell(LaceCell{x + 1.5 * lace.r, y + lace.h / 2, laceTint(k, x + 1.5 * lace.r, 1)});
        }
    }
}

// Fills the caller's path as ice, nets it with the lace's cells clipped to
// it, then draws its outline over them; the path is consumed. Each cell is
// tinted and stroked on its own, so every inner edge takes the dark and
// frost strokes of both its cells in turn. The heaviest first paint of the
// moon; batching cells into fewer paths was tried and is no cheaper, as
// cairo's cost lies in the stroked outlines, not in the number of calls.
void laceRegion(cairo_t* cr, const Lace& lace, unsigned c, double x0, double y0, double x1, double y1) {
    const SavedPath region(cr);
    iceFill(cr, c, x0, y0, x1, y1, .55);
    region.clip(cr);
    eachLaceCell(lace, [&](const LaceCell& cell) {
        cairo_new_sub_path(cr);
        for (int j = 0; j < 6; ++j)
            cairo_line_to(cr, cell.x + lace.r * std::cos(j * kPi / 3), cell.y + lace.r * std::sin(j * kPi / 3));
        cairo_close_path(cr);
        if (cell.tint == Tint::Violet) {
            pk::src(cr, kViolet, .35);
            cairo_fill_preserve(cr);
        } else if (cell.tint == Tint::White) {
            pk::src(cr, 0xFFFFFF, .12);
            cairo_fill_preserve(cr);
        }
        pk::src(cr, dark(kCrack, .3), .55);
        cairo_set_line_width(cr, .45);
        cairo_stroke_preserve(cr);
        stroke(cr, kFrost, .8, .18);
    });
    cairo_restore(cr);
    region.append(cr);
    stroke(cr, kFrost, .9, .5);
}

// An ice lace bug: broad wing covers, a wide hood over the thorax and a
// dome over the head, all clear ice netted with hexagonal lace; a dark
// body shows through the middle.
void paintIceLaceBug(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x2A3C7C, kLegs = 0x5A78B8;
    for (double s : kSides) {
        leg(cr, 3 * s, -8, 8 * s, -10, 9.6 * s, -14.4, .7, kLegs);
        leg(cr, 3.6 * s, -2, 12 * s, -1, 15.4 * s, 2.6, .7, kLegs);
        leg(cr, 3.4 * s, 3, 11 * s, 9, 13 * s, 15, .7, kLegs);
    }
    for (double s : kSides) {
        curves(cr, {0, -4, 8 * s, -5, 13.6 * s, -1, 13.2 * s, 7, 12.8 * s, 15, 7 * s, 20.6, 0, 21.4});
        // The box does not mirror: left to right on both covers.
        const double x0 = s > 0 ? 0 : -13.6, x1 = s > 0 ? 13.6 : 0;
        laceRegion(cr, coverLace(x0, x1), 0x9AD8FF, x0, -5, x1, 21.4);
        cubic(cr, {3 * s, -3}, {6.4 * s, 3}, {6.6 * s, 10}, {3.6 * s, 17});
        stroke(cr, kFrost, .85, .6);
        pk::glowDot(cr, 8.4 * s, 8, 2.4, kViolet, .5);
    }
    pk::line(cr, 0, -4, 0, 21, .5, kFrost, .8);
    ellipse(cr, 0, 5, 3, 9);
    fill(cr, kBody, .45);
    pk::mirrored(cr, {0, -14, 4, -13.4, 9.4, -12.4, 12, -9, 9.6, -4.6, 0, -3.4});
    laceRegion(cr, kHoodLace, 0xA8E0FF, -12, -14, 12, -3.4);
    pk::segment(cr, 0, -8.4, 3.2, 4.2, kBody, 0);
    for (double s : kSides) {
        polyline(cr, {1.8 * s, -12, 2.2 * s, -4.4});
        stroke(cr, kFrost, .8, .45);
    }
    pk::gem(cr, 0, -8.6, 1.3, kViolet);
    pk::segment(cr, 0, -15.2, 2, 1.6, kBody, 0);
    for (double s : kSides) {
        pk::eye(cr, 2 * s, -15, .9, kViolet);
        pk::line(cr, s, -16.4, 3.6 * s, -20, .4, dark(kLegs, .3), .95);
        pk::line(cr, 3.6 * s, -20, 5.6 * s, -21.4, .4, dark(kLegs, .3), .95);
        pk::segment(cr, 6.2 * s, -21.8, .9, .55, kIce, .6 * s);
        pk::glowDot(cr, 6.2 * s, -21.8, 1.4, kFrost, .7);
    }
    ellipse(cr, 0, -14.4, 3.4, 4.4);
    laceRegion(cr, kDomeLace, 0xC8F0FF, -3.4, -18.8, 3.4, -10);
    pk::glowDot(cr, -1, -16, 1.2, 0xFFFFFF, .6);
}

// An ice crawler: a long flat wingless body of twelve frost-rimmed arched
// plates with a blue energy line, long beaded cerci, clawed legs, a
// rounded head with long beaded antennae.
void paintIceCrawler(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0xA8C8EC, kLegs = 0x86A8D8;
    cairo_new_path(cr);
    for (double s : kSides) {
        Pt p[8];
        for (int i = 0; i < 8; ++i) {
            const double t = i / 7.0;
            p[i] = {(1.6 + 5.2 * t + 1.6 * t * t) * s, 15.6 + 8.4 * t};
        }
        for (int i = 0; i < 7; ++i) link(cr, p[i], p[i + 1], .6, .62 - .05 * i, i % 2 ? light(kBody, .2) : kBody);
        pk::glowDot(cr, 8.4 * s, 24, 1.1, kFrost, .8);
    }
    static constexpr ClawedLeg kLegRows[] = {
        {.base = {3.4, -8.8}, .knee = {8.6, -11.4}, .foot = {10.6, -17.6}, .w = 1, .tarsus = {11, -19.8},
         .claw = {11.6, -21.2}},
        {.base = {4, -3.2}, .knee = {10.6, -3}, .foot = {14.2, 2}, .w = 1, .tarsus = {15.8, 3.6}, .claw = {17, 4.6}},
        {.base = {4, 1.4}, .knee = {10.6, 6.6}, .foot = {12.6, 14}, .w = 1.15, .tarsus = {13.4, 16.4},
         .claw = {13.8, 17.9}},
    };
    for (double s : kSides) clawedLegs(cr, s, kLegRows, .5, .9, kLegs);
    // Half widths: 4.7 at the front plate's top, 1.82 at the last one's foot.
    auto width = [](int k) { return 4.7 - .12 * k - .45 * std::max(0, k - 5); };
    for (int n = 8; n >= 0; --n) {
        const double yT = 1.2 + 1.65 * n, yB = yT + 1.75;
        plate(cr, yT, yB, width(n), width(n + 1), .5, n % 2 ? kBody : mix(kBody, kViolet, .18));
        plateRim(cr, yB, width(n + 1), .5, .42, .45);
    }
    pk::energyLine(cr, 0, 1.6, 0, 15.6, 0x6FB0FF, .35);
    plate(cr, -1.6, 1.4, 4.4, 4.7, .6, kBody);
    plate(cr, -5.4, -1.6, 4.2, 4.4, .6, light(kBody, .05));
    plate(cr, -11.2, -5.4, 4, 4.3, .5, light(kBody, .12));
    plateRim(cr, -1.6, 4.4, .6, .49, .525);
    plateRim(cr, -5.4, 4.2, .6, .49, .525);
    for (double s : kSides) {
        pk::filigree(cr, .6 * s, -10.4, 3.2 * s, -6.6, .3 * s, kFrost);
        pk::glowDot(cr, 2.2 * s, -3.4, .9, kViolet, .8);
    }
    pk::gem(cr, 0, -8.2, 1.3, kCyan);
    for (double s : kSides) {
        pk::line(cr, 1.6 * s, -16.4, 3.4 * s, -18.6, .5, kLegs, .95);
        pk::line(cr, 3.4 * s, -18.6, 3 * s, -19.8, .45, kLegs, .95);
        cubic(cr, {.6 * s, -16.6}, {1.8 * s, -17.6}, {1.6 * s, -18.6}, {.4 * s, -18.8});
        stroke(cr, dark(kLegs, .4), .95, .6);
    }
    pk::segment(cr, 0, -13.6, 4, 3.4, light(kBody, .08), 0);
    rimArc(cr, 0, -13.6, 3.2, 2.72, 1.15 * kPi, 1.85 * kPi, kFrost, .7, .5);
    pk::line(cr, 0, -16.2, 0, -12, .3, dark(kBody, .5), .5);
    for (double s : kSides) {
        disc(cr, 3 * s, -13, .75);
        fill(cr, 0x101830, 1);
        pk::glowDot(cr, 3 * s, -13, .6, kViolet, .95);
        beadedAntenna(cr, 1.6 * s, -16.4, 13 * s, -24.6, -2 * s, 18, .42, .22, kBody);
    }
    iceGlints(cr, .75, {{-2.2, 5}, {2.4, 9.6}, {-1.4, 13}, {2.6, -9.6}});
}

// ---- bodies 10-14 ----------------------------------------------------------------

// An aurora butterfly at rest, its wings left to the look: a dark slim body
// crossed by bands shading from aurora green to violet, a furred thorax, a
// coiled proboscis and clubbed antennae.
void paintAuroraButterfly(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x262C68, kLegs = 0x7A86D4, kAurora = 0x7CF0C0;
    for (double s : kSides) {
        leg(cr, s, -4.6, 3.6 * s, -5.8, 4.6 * s, -8.2, .4, kLegs);
        leg(cr, 1.2 * s, -3, 4.2 * s, -2, 5.4 * s, .2, .4, kLegs);
    }
    for (int n = 6; n >= 0; --n)
        pk::segment(cr, 0, .6 + 1.65 * n, 1.9 - .12 * n, 1.15, n % 2 ? mix(kBody, kViolet, .3) : kBody, 0);
    for (int i = 0; i < 6; ++i) {
        const double y = 1 + 1.65 * i, w = 1.6 - .12 * i;
        pk::energyLine(cr, -w, y, w, y + .2, mix(kAurora, kViolet, i / 5.0), .35);
    }
    pk::segment(cr, 0, -3.4, 2.8, 3.3, mix(kBody, kLegs, .5), 0);
    for (std::uint32_t k = 0; k < 26; ++k) {
        const double t = 2 * kPi * frostHash(10, k), l = 1.6 + 1.2 * frostHash(11, k);
        const Pt p{.9 * l * std::cos(t), -3.4 + l * std::sin(t)};
        pk::line(cr, p.x, p.y, 1.3 * p.x, p.y + .3 * l * std::sin(t) + .2, .32, k % 3 ? light(kLegs, .4) : kAurora,
                 .7);
    }
    pk::glowDot(cr, 0, -3.6, 1.4, kAurora, .6);
    pk::segment(cr, 0, -7.6, 1.9, 1.7, mix(kBody, kLegs, .3), 0);
    pk::eye(cr, 1.7, -7.9, 1.35, kAurora);
    pk::eye(cr, -1.7, -7.9, 1.35, kAurora);
    cairo_new_path(cr);
    for (int j = 0; j <= 30; ++j) {
        const double r = .15 + .045 * j;
        cairo_line_to(cr, r * std::cos(.42 * j), -10.4 + r * std::sin(.42 * j));
    }
    stroke(cr, 0xD0C0FF, .95, .35);
    for (double s : kSides) {
        cubic(cr, {.7 * s, -9}, {2.5 * s, -13}, {4.5 * s, -16}, {6 * s, -17.6});
        stroke(cr, dark(kLegs, .4), .95, .45);
        pk::segment(cr, 6.3 * s, -18, .65, 1.3, mix(kAurora, kViolet, .3), .7 * s);
        pk::glowDot(cr, 6.3 * s, -18, 1.8, kAurora, .8);
    }
}

// A flag-legged bug: hind legs carrying broad ice flags, a dark oval body
// edged with dots, wing covers with a frost fern and clear ice tips,
// shoulder spikes, four-jointed antennae with ice clubs.
void paintFlagLegBug(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x4C74C0, kLegs = 0x3C5CA4;
    for (double s : kSides) {
        leg(cr, 3.6 * s, 4, 8.6 * s, 8.4, 10.4 * s, 17.6, .75, kLegs);
        curves(cr, {8.9 * s, 10, 12.6 * s, 10.6, 13.6 * s, 13.4, 12.4 * s, 16.4, 11.6 * s, 15.4, 10.6 * s, 15, 10.2 * s,
                    15.6, 9.4 * s, 13.6, 9 * s, 12, 8.9 * s, 10});
        iceFill(cr, mix(0x9AD8FF, kViolet, .3), 8.9 * s, 10, 13.6 * s, 16.4, .92);
        pk::line(cr, 9.4 * s, 11, 11.8 * s, 15, .3, 0xFFFFFF, .75);
        pk::glowDot(cr, 11.4 * s, 13.2, 2.2, kViolet, .45);
        leg(cr, 3.2 * s, -6.4, 6.6 * s, -7.6, 8.2 * s, -11.2, .6, kLegs);
        leg(cr, 3.6 * s, -1.4, 8.2 * s, -.4, 10 * s, 3.2, .6, kLegs);
    }
    pk::mirrored(cr, {0, -4, 6.4, -3.4, 7, 4, 6.2, 11, 3.4, 15, 0, 15.6});
    pk::chitin(cr, dark(kBody, .35), -7, -4, 7, 15.6, .8);
    for (int i = 0; i < 6; ++i)
        for (double s : kSides) pk::glowDot(cr, (6.6 - .3 * i) * s, 2.4 * i - 1.6, .7, i % 2 ? kFrost : kViolet, .8);
    for (double s : kSides) {
        curves(cr, {.3 * s, 10, 3.6 * s, 10.6, 4.6 * s, 13, 2.6 * s, 16.6, 1.2 * s, 17.2, .2 * s, 15.6, 0, 13.6});
        iceFill(cr, 0xB8E6FF, 0, 10, 4.6 * s, 17.2, .75);
        cairo_move_to(cr, .4 * s, -3.6);
        cairo_line_to(cr, 5.8 * s, -3.6);
        cairo_curve_to(cr, 6.4 * s, 2, 5.6 * s, 7, 3.6 * s, 11);
        cairo_line_to(cr, .4 * s, 10.2);
        cairo_close_path(cr);
        pk::chitin(cr, kBody, .4 * s, -3.6, 6.4 * s, 11, .8);
        pk::line(cr, 5 * s, -2.4, 3.2 * s, 9.6, .3, dark(kBody, .5), .6);
        frostFern(cr, 4.8 * s, 7, 2.6 * s, 0, 1, .6);
    }
    triangle(cr, {-3, -3.8}, {3, -3.8}, {0, 2.6});
    iceFill(cr, 0xA0DCFF, -3, -3.8, 3, 2.6, .95);
    pk::gem(cr, 0, -1.6, 1, kViolet);
    pk::mirrored(cr, {0, -11.4, 2.8, -11.2, 6.2, -5.6, 8.2, -5, 6.6, -3.4, 0, -3.2});
    pk::chitin(cr, light(kBody, .05), -8.2, -11.4, 8.2, -3.2, .9);
    for (double s : kSides) {
        shard(cr, 6.4 * s, -5.2, 9.8 * s, -5.6, 1.4, kIce, .95);
        pk::line(cr, .8 * s, -10.4, 5.4 * s, -5, .3, kFrost, .65);
        pk::glowDot(cr, 3 * s, -6.4, .8, kCyan, .9);
    }
    pk::mirrored(cr, {0, -15.4, 1.4, -15.2, 2.4, -12.6, 2, -11.2, 0, -11});
    pk::chitin(cr, dark(kBody, .15), -2.4, -15.4, 2.4, -11, .8);
    for (double s : kSides) {
        pk::eye(cr, 2.3 * s, -12.6, .95, kViolet);
        const Pt p[5] = {{s, -15}, {2.6 * s, -16.6}, {4.4 * s, -17.4}, {6.2 * s, -18.6}, {7.4 * s, -19.8}};
        for (int k = 0; k < 4; ++k) link(cr, p[k], p[k + 1], .6, k < 3 ? .38 : .7, k < 3 ? kLegs : kIce);
        pk::glowDot(cr, 6.8 * s, -19.2, 1.2, kFrost, .6);  // on the club
    }
}

// A glacier horntail: a long abdomen of eight frost-rimmed arched plates
// each with a small ice spike, ending in a large ice horn over a long
// ovipositor; shoulder spikes, an ice collar, beaded antennae.
void paintGlacierHorntail(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x2A4890, kPale = 0x7CC4F0, kLegs = 0x5A88D0;
    pk::line(cr, 0, 21, 0, 31, 1, dark(kBody, .5), .95);
    pk::line(cr, 0, 21, 0, 31, .45, kIce, 1);
    pk::glowDot(cr, 0, 31, 1.6, 0x9FE8FF, .9);
    for (double s : kSides) {
        leg(cr, 4.6 * s, -17, 10.6 * s, -20, 12.6 * s, -25.6, 1.3, kLegs);
        leg(cr, 6 * s, -10, 13.6 * s, -9, 17 * s, -3.6, 1.3, kLegs);
        leg(cr, 5.6 * s, -6, 12 * s, 0, 14.6 * s, 8.6, 1.4, kLegs);
        for (Pt f : {Pt{12.6, -25.6}, Pt{17, -3.6}, Pt{14.6, 8.6}}) pk::glowDot(cr, f.x * s, f.y, 1, kFrost, .8);
    }
    constexpr double kHalf[] = {6.6, 7, 7.2, 7.2, 7, 6.6, 6, 5, 3.8};
    for (int n = 7; n >= 0; --n) {
        const double yT = 3.4 * n - 6.4, yB = yT + 3.5;
        if (n == 1 || n == 2 || n == 5) {
            plate(cr, yT, yB, kHalf[n], kHalf[n + 1], .9, kPale);
            polyline(cr, {-.8 * kHalf[n], yT + 1, .8 * kHalf[n], yT + 1});
            stroke(cr, 0xFFFFFF, .45, .5);
        } else {
            plate(cr, yT, yB, kHalf[n], kHalf[n + 1], .9, n % 2 ? kBody : hue(kBody, 10));
        }
        plateRim(cr, yB, kHalf[n + 1], .9, .49, .525);
        shard(cr, 0, yT + .8, 0, yT + 3.4, 1.6, light(kIce, .1), .9);
    }
    shard(cr, 0, 19.6, 0, 27.4, 3, kIce, .95);
    pk::segment(cr, 0, -12.6, 7.6, 6.8, mix(kBody, kCrack, .3), 0);
    for (double s : kSides) {
        shard(cr, 5.2 * s, -16.4, 7.8 * s, -18.4, 1.6, kIce, .95);
        pk::filigree(cr, 1.2 * s, -8.2, 6.2 * s, -12.6, -.3 * s, kFrost);
        pk::glowDot(cr, 4 * s, -11, 1, kViolet, .85);
    }
    pk::segment(cr, 0, -16.6, 5.2, 2, kPale, 0);
    pk::line(cr, -4, -17, 4, -17, .35, 0xFFFFFF, .7);
    pk::gem(cr, 0, -11.6, 1.8, kViolet);
    pk::segment(cr, 0, -22.6, 5.4, 4.2, dark(kBody, .15), 0);
    for (double s : kSides) {
        pk::segment(cr, 3.6 * s, -21.6, 1.5, 1.1, kPale, 0);
        pk::eye(cr, 4.6 * s, -23.6, 1.4, kCyan);
        pk::line(cr, s, -26.4, 2 * s, -27.8, .6, kIce, .95);
        beadedAntenna(cr, 2.2 * s, -26.2, 10.6 * s, -31, 1.4 * s, 14, .5, .3, 0x5A80C0);
    }
    pk::glowDot(cr, 0, -24, .8, kViolet, .9);
    iceGlints(cr, .825, {{-4, 2}, {4.6, 8}, {-3.4, 15}, {5, -14}});
}

// A male scale insect trailing two fans of long wax filaments: a small
// violet body dusted with wax, halteres, long beaded antennae fringed with
// fine white hairs.
void paintWaxTailScale(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x5A4CA8, kLegs = 0x7A80C8;
    for (double s : kSides) {
        // The middle filament is the longest, widest and most opaque.
        for (int j = 0; j < 9; ++j) {
            const double b = j / 8.0, c = std::fabs(b - .5), e = 15 + 3 * b - 2 * c;
            const Pt end{(2 + 6 * b) * s, 5.6 + e};
            cubic(cr, {(.6 + 1.2 * b) * s, 5.6}, {(1 + 1.2 * b) * s, 5.6 + .4 * e}, {(6 * b - .4) * s, 5.6 + .65 * e},
                  end);
            stroke(cr, j % 3 ? 0xF2F8FF : kGlacier, .55 + .35 * (1 - c), .35 + .25 * (1 - 2 * c));
            if (j % 2 == 0) pk::glowDot(cr, end.x, end.y, .9, 0xFFFFFF, .6);
        }
        pk::glowDot(cr, 4 * s, 16, 5, 0x9FE8FF, .18);
    }
    for (int i = -3; i <= 3; ++i) pk::line(cr, .25 * i, 6, .7 * i, 10.4, .3, 0xFFFFFF, .8);
    for (double s : kSides) {
        leg(cr, 1.4 * s, -3.6, 4.6 * s, -5.4, 6 * s, -8.6, .4, kLegs);
        leg(cr, 1.8 * s, -1.6, 5.6 * s, -.6, 7.4 * s, 2.6, .4, kLegs);
        leg(cr, 1.6 * s, .4, 5 * s, 3.6, 6 * s, 7.4, .4, kLegs);
        pk::line(cr, 2.4 * s, -.8, 3.8 * s, .4, .35, kLegs, .9);
        pk::glowDot(cr, 4 * s, .6, .7, kFrost, .9);
    }
    for (int n = 3; n >= 0; --n) {
        const double cy = .8 + 1.4 * n, rx = 2.6 - .35 * n;
        pk::segment(cr, 0, cy, rx, 1, n % 2 ? kBody : mix(kBody, kViolet, .3), 0);
        for (int e = -1; e <= 1; ++e) pk::glowDot(cr, e * rx / 2, cy - .2, .45, 0xFFFFFF, .6);
    }
    pk::segment(cr, 0, -2.6, 3.2, 3, light(kBody, .05), 0);
    pk::line(cr, -2.6, -3.4, 2.6, -3.4, .6, kFrost, .75);
    pk::gem(cr, 0, -1.6, 1, kCyan);
    pk::segment(cr, 0, -6.6, 1.9, 1.6, dark(kBody, .15), 0);
    for (double s : kSides) {
        pk::glowDot(cr, 1.2 * s, -7.4, .9, kCyan, .95);
        pk::glowDot(cr, 1.4 * s, -5.8, .75, kViolet, .95);
    }
    for (double s : kSides) {
        const Pt a{.8 * s, -7.8}, q{8 * s, -14.82}, b{10.4 * s, -20.4};
        beadedAntenna(cr, a.x, a.y, b.x, b.y, 2.4 * s, 12, .32, .22, 0xB0B8EC);
        // The hairs follow the quadratic through the antenna's control
        // point, close to its line.
        for (int k = 1; k <= 11; ++k) {
            const double t = k / 12.0;
            const Pt p = (1 - t) * (1 - t) * a + 2 * t * (1 - t) * q + t * t * b;
            pk::line(cr, p.x, p.y, p.x + .9 * s, p.y + .5, .15, 0xFFFFFF, .7);
            pk::line(cr, p.x, p.y, p.x - .6 * s, p.y - .7, .15, 0xFFFFFF, .6);
        }
    }
}

// Ring n of the woolly bear, head (0) to tail (11): centre height and half
// width.
double ringY(int n) { return 3.2 * n - 15.6; }
double ringHalf(int n) { return n < 2 ? 4.8 + .6 * n : n < 10 ? 6.2 : 6 - .7 * (n - 9); }
bool middleRing(int n) { return n >= 4 && n <= 7; }

// A woolly bear caterpillar: twelve round rings, the middle four violet,
// each ringed by 22 long frosty hairs of hashed length and tint; prolegs
// with glowing crochets, a dark head with a frost rim.
void paintWoollyBear(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x26306A, kLegs = 0x3C4A8C;
    for (double s : kSides) {
        for (int n : {5, 6, 7, 8, 11}) {
            const double w = ringHalf(n), y = ringY(n);
            pk::segment(cr, (w + .6) * s, y + .4, 1.4, 1, kLegs, 0);
            for (int i = 0; i < 3; ++i) pk::glowDot(cr, (w + 1.6) * s, y - .4 + .5 * i, .35, kFrost, .9);
        }
        for (int n : {0, 1, 2}) {
            const double w = ringHalf(n), y = ringY(n);
            pk::line(cr, .6 * w * s, y + .6, (w + 1.8) * s, y - .2, .8, dark(kLegs, .3), .95);
            pk::glowDot(cr, (w + 1.8) * s, y - .2, .5, kCyan, .9);
        }
    }
    for (int n = 11; n >= 0; --n) {
        const double w = ringHalf(n), y = ringY(n);
        const bool middle = middleRing(n);
        pk::segment(cr, 0, y, w, 2.4, middle ? mix(kBody, kViolet, .35) : kBody, 0);
        for (int i = 0; i < 22; ++i) {
            const auto m = static_cast<std::uint32_t>(64 * n + i);
            const double t = 2 * kPi * i / 22 + .25 * frostHash(51, m);
            const double l = 4 + 3.6 * frostHash(52, m);
            const double u = frostHash(53, m);
            const Pt p{.75 * w * std::cos(t), y + 1.3 * std::sin(t)};
            const Pt end{p.x + l * std::cos(t), p.y + .55 * l * std::sin(t) + .6};
            // Hairs toward the upper left are more opaque: .3825 to .8075.
            const double q = .8 * std::cos(t) + .6 * std::sin(t);
            pk::line(cr, p.x, p.y, end.x, end.y, .32,
                     middle ? mix(0xD8C8FF, kViolet, .6 * u) : mix(kFrost, kGlacier, .7 * u),
                     .85 * (q < 0 ? .45 - .5 * q : .45));
            if (i % 4 == 0) pk::glowDot(cr, end.x, end.y, .5, 0xFFFFFF, .7);
        }
        for (double s : kSides) {
            disc(cr, .45 * w * s, y - .3, .45);
            fill(cr, middle ? kViolet : kCyan, .9);
        }
    }
    pk::energyLine(cr, 0, -12, 0, 20.4, 0x9FE8FF, .25);
    for (double s : kSides) {
        cubic(cr, {.6 * s, -21.4}, {1.8 * s, -22.6}, {1.6 * s, -23.4}, {.5 * s, -23.6});
        stroke(cr, 0x9FD8FF, .95, .6);
        pk::line(cr, 2 * s, -21.2, 3.4 * s, -23, .45, kLegs, .95);
        pk::glowDot(cr, 3.4 * s, -23, .6, kFrost, .9);
    }
    pk::segment(cr, 0, -18.8, 4.4, 3.4, 0x1C2454, 0);
    rimArc(cr, 0, -18.8, 3.3, 2.55, 1.1 * kPi, 1.6 * kPi, 0xFFFFFF, .6, .5);
    pk::line(cr, 0, -21.4, 0, -17.2, .3, 0x9FD8FF, .6);
    for (double s : kSides)
        for (int j = 0; j < 3; ++j) pk::glowDot(cr, (2.2 + .5 * j) * s, -19.6 + .6 * j, .45, kCyan, .95);
}

// ---- looks -----------------------------------------------------------------------

// The fifteen looks of the moon, by index (role L, F, H, S, G by index mod
// 5). Every field not named keeps the record's default: a wingless insect
// keeps the default wing colour and beat, unused slots (0, 0, 30, 1, 0, 0).
constexpr InsectLook kLooks[15] = {
    {.paint = paintFrostGnat, .size = 40, .wingKind = 4, .wingColor = 0x6CC0FF, .wingCount = 1,
     .wings = {{2.2, -5.6, 18, .62, 16, 0}}, .flapRate = 26, .flapDepth = .55, .wobble = .03},
    {.paint = paintSnowLacewing, .size = 40, .wingKind = 6, .wingColor = 0x8AD8FF, .wingCount = 2,
     .wings = {{2.2, -6, 22, 1, -12, 0}, {2.2, -3, 20, .95, 18, .15}}, .flapRate = 12, .flapDepth = .38,
     .wobble = .03},
    {.paint = paintIceBeetle, .size = 64, .wingKind = 6, .wingColor = 0x5AB0FF, .wingCount = 1,
     .wings = {{7, -4, 31, .85, 26, 0}}, .flapRate = 18, .flapDepth = .5, .wobble = .03},
    {.paint = paintIceCicada, .size = 48, .wingKind = 6, .wingCount = 2,
     .wings = {{4.5, -6, 30, .75, 70, 0}, {4.5, -2.5, 20, .8, 46, .12}}, .flapRate = 16, .flapDepth = .4,
     .wobble = .03},
    {.paint = paintGlacierFlea, .size = 52},
    {.paint = paintIceLeafhopper, .size = 40, .wingKind = 6, .wingColor = 0x7AC8FF, .wingCount = 2,
     .wings = {{2.4, -8, 18, .55, 20, 0}, {2.4, -6, 15, .55, 44, .1}}, .flapRate = 20, .flapDepth = .5,
     .wobble = .02},
    {.paint = paintIceDanceFly, .size = 40, .wingKind = 1, .wingColor = 0xA8D8FF, .wingCount = 1,
     .wings = {{2.2, -4.5, 19, .75, 26, 0}}, .flapRate = 22, .flapDepth = .5, .wobble = .02},
    {.paint = paintGlacierCaraboid, .size = 64, .wingKind = 6, .wingColor = 0x5AB0FF, .wingCount = 1,
     .wings = {{10, -2, 30, .8, 30, 0}}, .flapRate = 17, .flapDepth = .5, .wobble = .01},
    {.paint = paintIceLaceBug, .size = 48, .wingKind = 6, .wingColor = 0xB0A0FF, .wingCount = 1,
     .wings = {{5, -2, 18, .7, 50, 0}}, .flapRate = 18, .flapDepth = .45, .wobble = .01},
    {.paint = paintIceCrawler, .size = 52},
    {.paint = paintAuroraButterfly, .size = 40, .wingKind = 4, .wingColor = 0x5EE0B8, .wingCount = 2,
     .wings = {{1.6, -4.6, 21, 1, -22, 0}, {1.6, -2.2, 16, 1.05, 30, .08}}, .flapRate = 9, .flapDepth = .6,
     .wobble = .02},
    {.paint = paintFlagLegBug, .size = 40, .wingKind = 1, .wingColor = 0x8AC8FF, .wingCount = 1,
     .wings = {{4, -3, 15, .75, 36, 0}}, .flapRate = 20, .flapDepth = .5, .wobble = .015},
    {.paint = paintGlacierHorntail, .size = 64, .wingKind = 1, .wingColor = 0x7AA8E8, .wingCount = 2,
     .wings = {{6.5, -15, 30, .65, 22, 0}, {6.5, -11, 24, .65, 44, .1}}, .flapRate = 18, .flapDepth = .45,
     .wobble = .015},
    {.paint = paintWaxTailScale, .size = 48, .wingKind = 4, .wingColor = 0xB8D0FF, .wingCount = 1,
     .wings = {{2.8, -3.6, 21, .8, 30, 0}}, .flapRate = 14, .flapDepth = .5, .wobble = .04},
    {.paint = paintWoollyBear, .size = 52, .wobble = .05},
};

}  // namespace

InsectLook insectLookW4(int index) {
    // The woolly bear stands in for any index out of range, below 0 too.
    InsectLook look = kLooks[static_cast<unsigned>(index) < 14 ? index : 14];
    look.a = index;
    return look;
}

}  // namespace gfx
