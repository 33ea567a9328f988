// The painting kit of the Coral Coast insects, shared by insects_w0.cpp (the
// kit, the pond bodies and the looks) and insects_w0_shore.cpp (the shore
// bodies) only. Other worlds keep kits of the same names, hence the
// namespace. Pure functions of their arguments on the caller's context.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "art/insects/insect_paths.h"
#include "gfx/core/noise.h"
#include "gfx/core/paintkit.h"

namespace gfx::coastbugs {

// The coast's six accent tones; each painter adds a body colour or two.
constexpr unsigned kTeal = 0x1FA8A0;   // water strokes, glows, gems, eyes
constexpr unsigned kDeep = 0x135A78;   // legs and bands of the slender flyers
constexpr unsigned kPearl = 0xF2ECF6;  // glints, hairs, foam, band lines
constexpr unsigned kCoral = 0xFF6F5E;  // eyes, tail and tip glows
constexpr unsigned kSand = 0xE8D0A0;   // legs and spines of the shore insects
constexpr unsigned kGold = 0xE8C060;   // filigree, swimming hairs, bristles

using pk::dark;
using pk::hue;
using pk::light;
using pk::mix;

// Header-local like insect_paths.h, so the world's objects export only
// what they must.
namespace {

// A bubble or a bead: centre and radius.
struct Bubble {
    double x, y, r;
};

// The finalised 32-bit hash of (seed, i); unitHash scales its low 16 bits.
inline std::uint32_t hashBits(std::uint32_t seed, std::uint32_t i) {
    const std::uint32_t k = seed * 0x9E3779B1u;
    const std::uint32_t m = 0x165667B1u + i * 0x85EBCA77u;
    return noise::fmix(k ^ m);
}

// 0..1, both ends included. Stateless: every detail is its own (seed, i)
// pair, so no picture depends on the order of its draws.
inline double unitHash(std::uint32_t seed, std::uint32_t i) { return (hashBits(seed, i) & 0xFFFFu) / 65535.0; }

// Adds the arc of an ellipse from angle `from` to `to` (radians).
inline void ellipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
}

// A translucent bubble with a rim, an inner glint and a highlight.
inline void bubble(cairo_t* cr, double x, double y, double r, unsigned c) {
    disc(cr, x, y, r);
    fillRadial(cr, x - .25 * r, y - .3 * r, 0, x, y, r,
               {{0, 0xFFFFFF, .08}, {.65, c, .16}, {1, light(c, .6), .55}});
    disc(cr, x, y, r);
    stroke(cr, 0xFFFFFF, .55, std::max(.1 * r, .25));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, .7 * r, .15 * kPi, .6 * kPi);
    stroke(cr, hue(c, 60), .45, std::max(.08 * r, .2));
    disc(cr, x - .38 * r, y - .38 * r, .2 * r);
    fill(cr, 0xFFFFFF, .9);
}

// A glinting arc of water: a wide teal halo under a thin pearl line.
// Leaves round caps set.
inline void waterArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to, double width,
              double alpha) {
    ellipseArc(cr, cx, cy, rx, ry, from, to);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, light(kTeal, .45), .45 * alpha, 2.4 * width);
    ellipseArc(cr, cx, cy, rx, ry, from, to);
    stroke(cr, kPearl, alpha, .7 * width);
}

// n hairs around the ellipse (cx, cy, rx, ry), each from .65-.9 to
// 1-1.25 of the radius at a jittered angle.
inline void fuzz(cairo_t* cr, double cx, double cy, double rx, double ry, int n, unsigned c, double alpha,
          std::uint32_t seed) {
    for (int i = 0; i < n; ++i) {
        const auto u = static_cast<std::uint32_t>(i);
        const double t = (i + .8 * unitHash(seed, u)) * 2 * kPi / n;
        const double f0 = .65 + .25 * unitHash(seed + 7, u);
        const double f1 = 1 + .25 * unitHash(seed + 13, u);
        pk::line(cr, cx + f0 * rx * std::cos(t), cy + f0 * ry * std::sin(t), cx + f1 * rx * std::cos(t),
                 cy + f1 * ry * std::sin(t), .28, c, alpha);
    }
}

// The dimple a leg tip presses into the water: three rings and a glow.
inline void ripple(cairo_t* cr, double x, double y, double r) {
    struct Ring {
        int k;
        unsigned c;
        double alpha;
    };
    for (const Ring g : {Ring{3, light(kTeal, .5), .18}, Ring{2, light(kTeal, .5), .38}, Ring{1, kPearl, .58}}) {
        ellipse(cr, x, y, g.k * r / 3, .62 * g.k * r / 3);
        stroke(cr, g.c, g.alpha, .45);
    }
    pk::glowDot(cr, x, y, .45 * r, light(kTeal, .6), .35);
}

// A beaded antenna along the cubic b: a dark stroke under a light one,
// then `beads` alternating pearl and dark beads at b(m / (beads + 1)).
inline void beadedAntenna(cairo_t* cr, const Pt (&b)[4], int beads, unsigned c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cubic(cr, b[0], b[1], b[2], b[3]);
    stroke(cr, dark(c, .6), .95, .82);
    cubic(cr, b[0], b[1], b[2], b[3]);
    stroke(cr, c, 1, .42);
    for (int m = 1; m <= beads; ++m) {
        const Pt p = bezier(b[0], b[1], b[2], b[3], static_cast<double>(m) / (beads + 1));
        disc(cr, p.x, p.y, m % 2 ? .2604 : .21);
        fill(cr, m % 2 ? kPearl : dark(c, .4), .9);
    }
}

}  // namespace

// The shore bodies (looks 10-14), painted in insects_w0_shore.cpp; each
// ignores its two ints.
void paintTaumelkaefer(cairo_t* cr, int, int);
void paintTangfliege(cairo_t* cr, int, int);
void paintDuenenwalker(cairo_t* cr, int, int);
void paintBrandungsspringer(cairo_t* cr, int, int);
void paintSalzkaefer(cairo_t* cr, int, int);

}  // namespace gfx::coastbugs
