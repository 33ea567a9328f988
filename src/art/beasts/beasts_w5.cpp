// The beasts of the Volcano World: the fire kit their painters share, the
// wing kit of the two birds, and the selector. The painters live in
// beasts_w5_serpents.cpp (salamander, basilisk), beasts_w5_birds.cpp
// (phoenix, fire falcon), beasts_w5_reptiles.cpp (komodo, lava croc) and
// beasts_w5_furred.cpp (fire panther, ember wolf, cerberus, fire bull).
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w5_kit.h"
#include "art/beasts/kitdraws.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::fire {

// ---- generator, curves, shapes ---------------------------------------------------------------

double Rng::unit() {
    // The count goes up before the state advances, so each number handed out is tallied once. The
    // state moves on in place, which makes the order of calls part of the picture: one extra or
    // missing draw shifts everything after it.
    countKitDraw();
    pm::xorshift32(x);
    return pm::unitOf<24>(x);
}

// The copy is taken first, then the extents, and the current path is cleared last; the context is
// left with an empty path. The points are kept in user space, so a later build lands in the same
// place only under the same transform. The extents measure the bare path, without any stroke
// width.
Shape::Shape(cairo_t* cr) : path_(cairo_copy_path(cr)) {
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
}
// The path copied by the constructor belongs to this object and is released here.
Shape::~Shape() { cairo_path_destroy(path_); }
// Replaces whatever path is current. Cairo's plain fill, stroke and clip consume the path, so
// painters call this again before each step that needs the outline.
void Shape::build(cairo_t* cr) const {
    cairo_new_path(cr);
    cairo_append_path(cr, path_);
}

// ---- small helpers ---------------------------------------------------------------------------

namespace {

// With cairo's y axis pointing down, growing angles turn clockwise on screen: 0 points right and
// kPi / 2 points down.
V unit(double a) { return {std::cos(a), std::sin(a)}; }

}  // namespace

// ---- kit routines ----------------------------------------------------------------------------

void aura(cairo_t* cr, double cx, double cy, double rx, double ry, unsigned c, double alpha) {
    // A unit circle is stretched to rx by ry, and the gradient is set under the same scale, so the
    // fade follows the ellipse rather than staying round. Both radii must be non-zero, since cairo
    // puts the context into an error state on a scale that cannot be inverted.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    radialSource(cr, 0, 0, 0, 0, 0, 1, {{0, c, alpha}, {0.5, c, 0.45 * alpha}, {1, c, 0}});
    cairo_fill(cr);
    cairo_restore(cr);
}

// Shades the current path from its own extents and consumes it, so a caller can start its next
// path straight after. The lit spot sits up and to the left of the middle. A 20 by 10 path at the
// origin gets its centre at (6.8, 3) and a radius of 17, so the darkest stop lies just beyond the
// far corner. The floor of 1 keeps the gradient from collapsing on a tiny or empty path.
void fillShade(cairo_t* cr, unsigned c, double lightMix, double darkMix) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    const double w = x1 - x0, h = y1 - y0;
    const double cx = x0 + 0.34 * w, cy = y0 + 0.3 * h, R = std::max(1.0, 0.85 * std::max(w, h));
    radialSource(cr, cx, cy, 0, cx, cy, R, {{0, light(c, lightMix), 1}, {0.45, c, 1}, {1, dark(c, darkMix), 1}});
    cairo_fill(cr);
}

void scales(cairo_t* cr, double x0, double y0, double x1, double y1, double cell, unsigned c, double alpha) {
    // The arcs spill over the box, so the caller sets a clip first, as recipe does for limb. The
    // cell must be above zero, because it is the step of both loops.
    const double r = cell / 2;
    // Rows overshoot the box by a cell, so the clip's edge is always covered.
    auto rims = [&](double radius, double dx, double dy, double a0, double a1) {
        cairo_new_path(cr);
        int k = 0;
        // Odd rows start half a cell to the left, so the rims interlock like roof tiles; rows lie
        // 0.55 cells apart and therefore overlap.
        for (double y = y0; y <= y1 + cell; y += 0.55 * cell, ++k)
            for (double x = k % 2 ? x0 - r : x0; x <= x1 + cell; x += cell) {
                // Without a new sub-path cairo would draw a straight line from the end of one arc
                // to the start of the next.
                cairo_new_sub_path(cr);
                cairo_arc(cr, x + dx, y + dy, radius, a0, a1);
            }
    };
    // From 0.2 to kPi - 0.2 the arc runs through the lower half of the circle, as y points down.
    // This is the dark rim of the scale.
    rims(r, 0, 0, 0.2, kPi - 0.2);
    stroke(cr, dark(c, 0.7), alpha, 0.12 * cell);
    // A shorter arc inside the first, on its lower left, gives the thin light edge. It walks the
    // same grid, so it stays paired with the dark rims.
    rims(0.62 * r, -0.1 * r, -0.05 * r, 0.55 * kPi, 0.95 * kPi);
    stroke(cr, light(c, 0.45), 0.6 * alpha, 0.1 * cell);
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha) {
    // The rotation comes before the scale so that the ellipse keeps its shape and simply turns.
    // Scaling first would skew it.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    radialSource(cr, 0, 0, 0, 0, 0, 1, {{0, 0xFFFFFF, alpha}, {1, 0xFFFFFF, 0}});
    cairo_fill(cr);
    cairo_restore(cr);
}

void setting(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // The gradient runs across the disc from upper left to lower right, so the gold looks lit from
    // the same side as fillShade's forms.
    linearSource(cr, cx - r, cy - r, cx + r, cy + r,
                 {{0, light(kGold, 0.5), 1}, {0.5, kGold, 1}, {1, dark(kGold, 0.55), 1}});
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 0.78 * r, 0, 2 * kPi);
    fill(cr, dark(kGold, 0.65), 1);
    // Twelve beads sit 30 degrees apart. Centred at 0.9 r with a radius of 0.07 r, they span 0.83
    // r to 0.97 r and stay within the gold band left between the dark disc at 0.78 r and the rim.
    for (int i = 0; i < 12; ++i) {
        const V b = V{cx, cy} + (0.9 * r) * unit(i * kPi / 6);
        cairo_new_sub_path(cr);
        cairo_arc(cr, b.x, b.y, 0.07 * r, 0, 2 * kPi);
    }
    fill(cr, light(kGold, 0.6), 1);
}

void shard(cairo_t* cr, double x, double y, double angle, double length, double width) {
    // The pair (-s, c) is the direction square to the shard. At angle 0, length 20 and width 5 the
    // corners are (x, y + 5), the point (x + 20, y), (x, y - 5) and a short tail at (x - 3, y).
    const double c = std::cos(angle), s = std::sin(angle);
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * width, y + c * width);
    cairo_line_to(cr, x + c * length, y + s * length);
    cairo_line_to(cr, x + s * width, y - c * width);
    cairo_line_to(cr, x - 0.6 * c * width, y - 0.6 * s * width);
    cairo_close_path(cr);
    // The gradient is laid in unrotated coordinates, so shards at different angles catch the light
    // from the same corner.
    linearSource(cr, x - width, y - width, x + width, y + width,
                 {{0, 0x6A5A66, 1}, {0.45, 0x1A1218, 1}, {1, 0x0A0608, 1}});
    cairo_fill_preserve(cr);
    stroke(cr, kLava, 0.8, std::max(0.4, 0.18 * width));
    pk::line(cr, x, y, x + 0.85 * c * length, y + 0.85 * s * length, std::max(0.3, 0.15 * width), 0xFFFFFF, 0.35);
}

void salaBlotch(cairo_t* cr, double x, double y, double rx, double ry, double angle) {
    // The glow goes down first, so the blotch covers its middle and a halo is left around the
    // edge.
    pk::glowDot(cr, x, y, 1.7 * std::max(rx, ry), kLava, 0.3);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, -rx, 0);
    cairo_curve_to(cr, -rx, -0.9 * ry, -0.2 * rx, -1.1 * ry, 0.3 * rx, -0.8 * ry);
    cairo_curve_to(cr, 1.1 * rx, -0.6 * ry, 1.05 * rx, 0.4 * ry, 0.5 * rx, 0.8 * ry);
    cairo_curve_to(cr, 0, 1.2 * ry, -1.1 * rx, 0.8 * ry, -rx, 0);
    cairo_close_path(cr);
    // The path keeps its rotated position after the restore, while the gradient set next is placed
    // in the outer coordinates. The hot spot therefore stays at the upper left however the blotch
    // is turned.
    cairo_restore(cr);
    radialSource(cr, x - 0.25 * rx, y - 0.3 * ry, 0, x, y, 1.2 * std::max(rx, ry),
                 {{0, kHot, 1}, {0.35, kBlotch, 1}, {0.75, kLava, 1}, {1, kEmber, 1}});
    cairo_fill_preserve(cr);
    stroke(cr, dark(kEmber, 0.5), 0.8, 0.6);
}

void flame(cairo_t* cr, double x, double y, double angle, double length, double width, double alpha) {
    struct Layer {
        double f;
        unsigned c;
        double alpha;
    };
    // Largest first, so the hot core ends up on top.
    static constexpr Layer kLayers[3] = {{1, kEmber, 0.7}, {0.72, kLava, 0.85}, {0.42, kTip, 0.95}};
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    for (const Layer& l : kLayers) {
        // Length shrinks faster than width, which keeps the inner layers plump at the root. For
        // length 20 and width 5 the lengths are 20, 14.4 and 8.4, and the half-widths 5, 4.16 and
        // 3.26.
        const double E = l.f * length, H = (0.6 * l.f + 0.4) * width, a = alpha * l.alpha;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -H);
        cairo_curve_to(cr, 0.35 * E, -1.15 * H, 0.55 * E, 0.2 * H, E, 0.18 * H);
        cairo_curve_to(cr, 0.6 * E, 0.4 * H, 0.3 * E, 1.1 * H, 0, H);
        // The arc closes the root by going round behind it, so the flame reaches H back from (x,
        // y) as well as E forward.
        cairo_arc(cr, 0, 0, H, kPi / 2, 3 * kPi / 2);
        cairo_close_path(cr);
        // Fading to nothing at the tip hides the blunt end where the two curves meet.
        linearSource(cr, 0, 0, E, 0, {{0, l.c, a}, {0.6, l.c, 0.85 * a}, {1, l.c, 0}});
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

namespace {

// The crack paths, drawn afresh from the seed each time.
void crackPaths(cairo_t* cr, double x0, double y0, double x1, double y1, int count, double scale, std::uint32_t seed) {
    // A fresh generator on the same seed repeats the same cracks, and that is what lets the passes
    // in cracks lie exactly on top of one another.
    Rng g(seed);
    cairo_new_path(cr);
    for (int i = 0; i < count; ++i) {
        // One draw per statement fixes the order in which the numbers are used. Folding the calls
        // into function arguments would leave that order to the compiler.
        const double ux = g.unit();
        const double uy = g.unit();
        const double uh = g.unit();
        V p{x0 + ux * (x1 - x0), y0 + uy * (y1 - y0)};
        double heading = uh * 2 * kPi;
        cairo_move_to(cr, p.x, p.y);
        const int n = 3 + static_cast<int>(4 * g.unit());
        for (int k = 0; k < n; ++k) {
            const double turn = g.unit();
            // Each step turns by up to 0.7 radians either way from the last heading, so a crack
            // wanders without doubling back at once.
            heading += 1.4 * turn - 0.7;
            const double len = g.unit();
            p = p + ((5 + 6 * len) * scale) * unit(heading);
            cairo_line_to(cr, p.x, p.y);
            // About three steps in ten grow a side branch. The others take no further draws, so
            // changing this threshold changes the rest of the pattern too.
            if (g.unit() >= 0.3) continue;
            const double side = g.unit() < 0.5 ? 1 : -1;
            const double spread = g.unit();
            const double branch = heading + side * (0.6 + 0.6 * spread);
            const double blen = g.unit();
            const V end = p + ((3 + 4 * blen) * scale) * unit(branch);
            cairo_line_to(cr, end.x, end.y);
            // Goes back to the joint, so the main crack continues from there and not from the end
            // of its branch.
            cairo_move_to(cr, p.x, p.y);
        }
    }
}

}  // namespace

void cracks(cairo_t* cr, double x0, double y0, double x1, double y1, int count, double scale, std::uint32_t seed) {
    struct Pass {
        unsigned c;
        double alpha, width;
    };
    // Widest and faintest first: a glow, the crack itself, then a thin hot core. At scale 1 the
    // widths are 3.2, 1.2 and 0.45.
    const Pass passes[3] = {{kLava, 0.22, 3.2 * scale}, {mix(kLava, kEmber, 0.3), 0.85, 1.2 * scale}, {kHot, 0.9, 0.45 * scale}};
    // The caps and joins stay set on the context afterwards. Just the starting points are held to
    // the box, so the cracks can run out of it unless the caller clips.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Pass& p : passes) {
        crackPaths(cr, x0, y0, x1, y1, count, scale, seed);
        stroke(cr, p.c, p.alpha, p.width);
    }
}

void volume(cairo_t* cr, double x0, double y0, double x1, double y1) {
    const double w = x1 - x0, h = y1 - y0;
    const double cx = x0 + 0.36 * w, cy = y0 + 0.32 * h, R = std::max(1.0, 0.8 * std::max(w, h));
    radialSource(cr, cx, cy, 0, cx, cy, R,
                 {{0, 0xFFFFFF, 0.14}, {0.35, 0xFFFFFF, 0}, {0.7, 0x000000, 0.18}, {1, 0x000000, 0.5}});
    // The paint fills the whole clip and not just the box, so a clip must be in place; recipe sets
    // one to the shape. White fades out by 0.35 of the radius, and the shadow builds from there to
    // half black.
    cairo_paint(cr);
}

void symPath(cairo_t* cr, double topY, std::initializer_list<double> values) {
    // The values come in groups of six, two control points and an end point per curve, describing
    // the right half from the top down. Values left over after the last full group are ignored,
    // and with no full group the path is untouched.
    const std::size_t n = values.size() / 6;
    if (n == 0) return;
    const double* v = values.begin();
    cairo_move_to(cr, 0, topY);
    for (std::size_t k = 0; k < n; ++k) {
        const double* s = v + 6 * k;
        cairo_curve_to(cr, s[0], s[1], s[2], s[3], s[4], s[5]);
    }
    const double* last = v + 6 * (n - 1);
    // Crosses the axis to the mirror of the last end point. If that point lies on the axis, the
    // line has no length.
    cairo_line_to(cr, -last[4], last[5]);
    // The index is unsigned, so it is tested before being lowered; the loop runs from n - 1 to 0
    // without wrapping.
    for (std::size_t k = n; k-- > 0;) {
        const double* s = v + 6 * k;
        // Walking a curve backwards swaps its control points and ends where the curve before it
        // ended. s[-2] and s[-1] are that earlier end point: for k = 1 they are v[4] and v[5]. The
        // first curve has none before it and ends at the top.
        const double ex = k == 0 ? 0 : -s[-2], ey = k == 0 ? topY : s[-1];
        cairo_curve_to(cr, -s[2], s[3], -s[0], s[1], ex, ey);
    }
    cairo_close_path(cr);
}

void beads(cairo_t* cr, double x0, double y0, double x1, double y1, double cell, unsigned c, std::uint32_t seed) {
    struct Bead {
        double x, y, r;
        int tone;
    };
    // The beads are gathered first so that one fill can cover each tone. Overlapping beads of the
    // same tone then do not darken each other, as separate translucent fills would.
    std::vector<Bead> all;
    // A xorshift state of zero stays zero, so a zero seed is replaced by 1.
    Rng g(seed ? seed : 1);
    int k = 0;
    for (double y = y0; y <= y1; y += 0.85 * cell, ++k)
        for (double x = k % 2 ? x0 + 0.5 * cell : x0; x <= x1; x += cell) {
            const double u1 = g.unit();
            const double u2 = g.unit();
            const double u3 = g.unit();
            // The first draw picks the tone: below 0.45 dark, below 0.9 light, and for about one
            // bead in ten the lava tint.
            all.push_back({x + (0.2 * u2 - 0.1) * cell, y, (0.36 + 0.1 * u3) * cell, u1 < 0.45 ? 0 : u1 < 0.9 ? 1 : 2});
        }
    const unsigned tones[3] = {dark(c, 0.25), light(c, 0.12), mix(c, kLava, 0.55)};
    for (int t = 0; t < 3; ++t) {
        cairo_new_path(cr);
        for (const Bead& b : all)
            if (b.tone == t) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, b.x, b.y, b.r, 0, 2 * kPi);
            }
        fill(cr, tones[t], 0.55);
    }
    cairo_new_path(cr);
    for (const Bead& b : all) {
        cairo_new_sub_path(cr);
        // The highlight's far side lies about 0.77 of the bead's radius from its centre, so it
        // does not spill over the edge.
        cairo_arc(cr, b.x - 0.3 * b.r, b.y - 0.3 * b.r, 0.35 * b.r, 0, 2 * kPi);
    }
    fill(cr, 0xFFFFFF, 0.16);
}

void tube(cairo_t* cr, const Bez& b, double r0, double r1) {
    // The outline is sampled at 31 points along the curve, then walked out along one side and back
    // along the other. r0 and r1 are radii, so the tube is twice as wide as the numbers given.
    constexpr int kStations = 30;
    V pts[kStations + 1], normals[kStations + 1];
    double radii[kStations + 1];
    for (int i = 0; i <= kStations; ++i) {
        const double t = static_cast<double>(i) / kStations;
        V d = b.tangent(t);
        // The tangent vanishes where an end point and its control point coincide, as at the tips
        // of salaLeg's toes. The line from start to end then stands in for the direction, and the
        // floor below avoids dividing by zero.
        if (std::hypot(d.x, d.y) < 1e-6) d = b.p3 - b.p0;
        const double len = std::max(std::hypot(d.x, d.y), 1e-6);
        pts[i] = b.at(t);
        normals[i] = {-d.y / len, d.x / len};
        radii[i] = r0 + t * (r1 - r0);
    }
    // Adds a sub-path and leaves the existing path alone, which lets limb join two tubes into one
    // shape. Callers that want a tube by itself must start from an empty path.
    cairo_new_sub_path(cr);
    for (int i = 0; i <= kStations; ++i) {
        const V p = pts[i] + radii[i] * normals[i];
        cairo_line_to(cr, p.x, p.y);
    }
    if (r1 > 0.05) {
        // The normal lies a quarter turn past the direction of travel, so half a turn backwards
        // from it sweeps round the front of the end. A radius of almost nothing skips the cap and
        // leaves a point, as claw wants.
        const double a1 = std::atan2(normals[kStations].y, normals[kStations].x);
        cairo_arc_negative(cr, pts[kStations].x, pts[kStations].y, r1, a1, a1 - kPi);
    }
    for (int i = kStations; i >= 0; --i) {
        const V p = pts[i] - radii[i] * normals[i];
        cairo_line_to(cr, p.x, p.y);
    }
    if (r0 > 0.05) {
        const double a0 = std::atan2(normals[0].y, normals[0].x);
        // The same half turn, begun on the opposite side, carries the cap round behind the start.
        cairo_arc_negative(cr, pts[0].x, pts[0].y, r0, a0 - kPi, a0 - 2 * kPi);
    }
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle) {
    // Adds to the path without painting. The restore comes before the caller strokes, so the pen
    // is not stretched by rx and ry.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void claw(cairo_t* cr, double x, double y, double angle, double length, double width, unsigned c) {
    // The curve bends towards (-dy, dx), clockwise on screen. At angle 0 and length 10 the claw
    // ends at (10, 3.5) from its root.
    const double dx = length * std::cos(angle), dy = length * std::sin(angle);
    cairo_new_path(cr);
    tube(cr,
         {{x, y},
          {x + 0.4 * dx, y + 0.4 * dy},
          {x + 0.8 * dx - 0.15 * dy, y + 0.8 * dy + 0.15 * dx},
          {x + dx - 0.35 * dy, y + dy + 0.35 * dx}},
         width, 0);
    fillShade(cr, c, 0.5, 0.55);
}

void hoof(cairo_t* cr, double x, double y, double angle) {
    for (int k : {1, -1}) {
        // The two halves of the hoof splay 0.3 radians either side of the angle.
        const double a = angle + 0.3 * k;
        cairo_new_path(cr);
        ellipse(cr, x + 3.5 * std::cos(a), y + 3.5 * std::sin(a), 6, 4.5, a);
        fillShade(cr, 0x1A1214, 0.35, 0.7);
    }
    cairo_new_path(cr);
    // The gold band covers the arc facing away from the toes, from 0.6 to 1.4 kPi past the angle.
    cairo_arc(cr, x, y, 7.5, angle + 0.6 * kPi, angle + 1.4 * kPi);
    stroke(cr, kGold, 1, 2);
}

void limb(cairo_t* cr, const Bones& b, double w0, double w1, unsigned c, std::uint32_t seed, Skin skin,
          unsigned furTip) {
    const V P0 = b.hip, P1 = b.knee, P2 = b.foot;
    // Both bones use this radius at the knee, so their round ends meet there without a step. With
    // w0 = 10 and w1 = 6 it is 8.5.
    const double wk = (w0 + w1) / 2 + 0.5;
    cairo_new_path(cr);
    tube(cr, {P0, P0 + 0.4 * (P1 - P0), P0 + 0.7 * (P1 - P0), P1}, w0, wk);
    tube(cr, {P1, P1 + 0.3 * (P2 - P1), P1 + 0.7 * (P2 - P1), P2}, wk, w1);
    const Shape shape(cr);
    // The box is padded by the hip radius so that the skin pattern covers the flesh around the
    // bones; recipe's clip trims the excess.
    const double bx0 = std::min({P0.x, P1.x, P2.x}) - w0, by0 = std::min({P0.y, P1.y, P2.y}) - w0;
    const double bx1 = std::max({P0.x, P1.x, P2.x}) + w0, by1 = std::max({P0.y, P1.y, P2.y}) + w0;
    recipe(cr, shape, {.skin = c, .outline = 1.8, .rim = kLava, .a0 = 0.5, .a1 = 0.15, .rimWidth = 6}, [&] {
        switch (skin) {
        case Skin::Plain:
            break;
        case Skin::Fur: {
            // Each stroke follows the bone its root lies along: the thigh up to
            // the knee's share of the hip-to-foot line, the shin after it.
            const V v = P2 - P0;
            const double vv = std::max(v.x * v.x + v.y * v.y, 1e-6);
            // The knee's position along the hip-to-foot line, as a fraction of it. For a hip at
            // (0, 0), knee at (5, 10) and foot at (0, 20) it is 200 / 400 = 0.5, so strokes rooted
            // above y = 10 follow the thigh.
            const double tk = ((P1 - P0).x * v.x + (P1 - P0).y * v.y) / vv;
            const double a1 = std::atan2(P1.y - P0.y, P1.x - P0.x), a2 = std::atan2(P2.y - P1.y, P2.x - P1.x);
            const Heading along = [=](double x, double y) {
                return ((x - P0.x) * v.x + (y - P0.y) * v.y) / vv < tk ? a1 : a2;
            };
            furStrokes(cr, {.x0 = bx0, .y0 = by0, .x1 = bx1, .y1 = by1, .g = std::max(2.0, 0.28 * w0),
                            .L = std::max(4.0, 0.65 * w0), .heading = along,
                            .tones = {dark(c, 0.6), dark(c, 0.2), light(c, 0.22), furTip}, .alpha = 0.6, .seed = seed});
            break;
        }
        case Skin::Scales:
            // The lower bounds on cell size here and in the other skins keep thin limbs from
            // filling with countless tiny marks.
            scales(cr, bx0, by0, bx1, by1, std::max(3.5, 0.5 * w0), c, 0.7);
            break;
        case Skin::Beads:
            beads(cr, bx0, by0, bx1, by1, std::max(3.0, 0.42 * w0), c, seed);
            break;
        }
    });
}

void furStrokes(cairo_t* cr, const Fur& f) {
    struct Stroke {
        V a, b;
    };
    std::array<std::vector<Stroke>, 4> tones;
    Rng g(f.seed ? f.seed : 1);
    const double bw = std::max(1.0, f.x1 - f.x0), bh = std::max(1.0, f.y1 - f.y0);
    for (double y = f.y0; y <= f.y1; y += 0.9 * f.g)
        for (double x = f.x0; x <= f.x1; x += f.g) {
            const double ux = g.unit();
            const double uy = g.unit();
            const double uh = g.unit();
            const double px = x + (ux - 0.5) * f.g, py = y + (uy - 0.5) * f.g;
            // The test comes after three draws and before the last three, so a root outside the
            // clip uses up fewer numbers. Changing the clip shape thus alters the strokes that
            // follow, not just those at its edge.
            if (!cairo_in_clip(cr, px, py)) continue;
            const double heading = f.heading(px, py) + 0.5 * uh - 0.25;
            const double ul = g.unit();
            g.unit();  // drawn and never used: kept, so the strokes stay as they are
            const double us = g.unit();
            const double len = (0.7 + 0.6 * ul) * f.L;
            // Position adds up to 0.75, growing towards the lower right, and chance adds up to
            // 0.7. With us = 0.2 the upper left corner gives 0.14 and the tip tone, and the lower
            // right gives 0.89 and tone 1. The coat is lit from the upper left but stays mixed.
            const double s = ((px - f.x0) / bw + (py - f.y0) / bh) * 0.5 * 0.75 + 0.7 * us;
            const int tone = s < 0.3 ? 3 : s < 0.6 ? 2 : s < 0.95 ? 1 : 0;
            tones[tone].push_back({{px, py}, V{px, py} + len * unit(heading)});
        }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
    // Tone 0 goes down first and the tips last, so the lightest strokes lie on top, thinner and a
    // little fainter.
    for (int t = 0; t < 4; ++t) {
        if (tones[t].empty()) continue;
        cairo_new_path(cr);
        for (const Stroke& s : tones[t]) {
            cairo_move_to(cr, s.a.x, s.a.y);
            cairo_line_to(cr, s.b.x, s.b.y);
        }
        const bool tips = t == 3;
        stroke(cr, f.tones[t], tips ? 0.8 * f.alpha : f.alpha, (tips ? 0.28 : 0.4) * f.g);
    }
}

void embers(cairo_t* cr, int count, std::uint32_t seed, double cx, double cy, double ax, double ay, double size) {
    Rng g(seed);
    for (int i = 0; i < count; ++i) {
        const double u1 = g.unit();
        const double u2 = g.unit();
        const double u3 = g.unit();
        const double u4 = g.unit();
        const double u5 = g.unit();
        // The square root spreads the embers evenly over the ellipse. A draw of 0.25 gives half
        // the radius, and the inner half holds a quarter of the area; without the root they would
        // crowd the middle.
        const double t = 2 * kPi * u1, rho = std::sqrt(u2);
        pk::glowDot(cr, cx + ax * rho * std::cos(t), cy + ay * rho * std::sin(t), size * (0.6 + 0.8 * u5),
                    u4 < 0.5 ? kLava : kBlotch, 0.5 + 0.4 * u3);
    }
}

void crocFoot(cairo_t* cr, double x, double y, double angle) {
    const V P{x, y};
    V d[4];
    // The four toes point 0.63 and 0.21 radians to either side of the foot's angle.
    for (int i = 0; i < 4; ++i) d[i] = unit(angle + 0.42 * (i - 1.5));
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    for (const V& di : d) {
        // The web stops at 12 while the toes go on to 14, so they stand out beyond it.
        const V q = P + 12 * di;
        cairo_line_to(cr, q.x, q.y);
    }
    cairo_close_path(cr);
    fill(cr, kEmber, 0.5);
    for (int i = 0; i < 4; ++i) {
        const V tip = P + 14 * d[i];
        tube(cr, {P, P + 6 * d[i], P + 10 * d[i], tip}, 3, 2);
        fillShade(cr, 0x3E3232, 0.4, 0.7);
        claw(cr, tip.x, tip.y, angle + 0.42 * (i - 1.5), 7, 1.6, 0x2A2024);
    }
    cairo_new_path(cr);
    // The pad comes last to cover the place where the toes meet.
    ellipse(cr, x, y, 7, 6, angle);
    fillShade(cr, 0x3E3232, 0.4, 0.7);
}

void salaLeg(cairo_t* cr, int side, const Bones& b, double footAngle, double width, std::uint32_t seed) {
    // The bones are given for the right side, and side, 1 or -1, mirrors them by flipping x.
    const Bones m{{side * b.hip.x, b.hip.y}, {side * b.knee.x, b.knee.y}, {side * b.foot.x, b.foot.y}};
    limb(cr, m, width, 0.65 * width, kSalaSkin, seed, Skin::Plain, kLava);
    // Mirrors the direction to match the bones: the cosine changes sign and the sine stays, so a
    // foot pointing down and right points down and left.
    if (side < 1) footAngle = kPi - footAngle;
    const V P = m.foot;
    for (int i = 0; i < 4; ++i) {
        const V d = unit(footAngle + 0.48 * (i - 1.5));
        const V T = P + 9.5 * d;
        cairo_new_path(cr);
        tube(cr, {P, P + 4 * d, T, T}, 0.32 * width, 0.24 * width);
        fillShade(cr, kSalaSkin, 0.5, 0.7);
        cairo_arc(cr, T.x, T.y, 0.3 * width, 0, 2 * kPi);
        fillShade(cr, mix(kSalaSkin, kLava, 0.55), 0.4, 0.7);
    }
    ellipse(cr, P.x, P.y, 0.8 * width, 0.68 * width, footAngle);
    fillShade(cr, kSalaSkin, 0.45, 0.7);
    // The offset is not mirrored with the side, so the shine sits at the upper left on both feet.
    gloss(cr, P.x - 1.2, P.y - 1.2, 1.8, 1.1, -0.5, 0.4);
}

void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye) {
    const double rx = eye.rx;
    const double ry = eye.ry;
    const double angle = eye.angle;
    const unsigned c = eye.colour;
    const bool slit = eye.slit;
    pk::glowDot(cr, x, y, 3 * rx, c, 0.45);
    // A dark ellipse 1.3 times the iris lies beneath it and shows as a rim around the eye.
    ellipse(cr, x, y, 1.3 * rx, 1.3 * ry, angle);
    fill(cr, 0x0A0608, 1);
    ellipse(cr, x, y, rx, ry, angle);
    radialSource(cr, x - 0.2 * rx, y - 0.25 * ry, 0, x, y, 1.1 * std::max(rx, ry),
                 {{0, kHot, 1}, {0.35, light(c, 0.3), 1}, {0.8, c, 1}, {1, dark(c, 0.5), 1}});
    cairo_fill(cr);
    if (slit)
        ellipse(cr, x, y, 0.2 * rx, 0.85 * ry, angle);
    else
        ellipse(cr, x, y, 0.42 * rx, 0.42 * ry, angle);
    fill(cr, 0x080406, 1);
    // The highlight is painted after the pupil so that it is never covered.
    cairo_arc(cr, x - 0.35 * rx, y - 0.4 * ry, 0.24 * std::min(rx, ry), 0, 2 * kPi);
    fill(cr, 0xFFFFFF, 0.9);
}

// ---- shapes ----------------------------------------------------------------------------------

void recipe(cairo_t* cr, const Shape& s, const Recipe& r, const std::function<void()>& inner) {
    // The outline is stroked before the fill, which then hides its inner half: a width of 1.8
    // shows as 0.9. It also hides lines inside the shape where sub-paths overlap, such as the two
    // bones of a limb.
    s.build(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, dark(r.skin, 0.85), 0.95, r.outline);
    s.build(cr);
    fillShade(cr, r.skin, 0.4, 0.7);
    cairo_save(cr);
    s.build(cr);
    cairo_clip(cr);
    // The decoration runs inside the clip and the saved state, so it may draw past the edge and
    // change settings freely. The volume shading follows so that it falls over the pattern too.
    if (inner) inner();
    volume(cr, s.x0, s.y0, s.x1, s.y1);
    cairo_restore(cr);
    // The rim light, brightest at the lower right; the clip keeps the inner
    // half of the stroke.
    const double w = s.x1 - s.x0, h = s.y1 - s.y0;
    s.build(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The light fades along the diagonal. For a 100 by 100 box at the origin the gradient runs
    // from (100, 100) to (35, 35) and is gone by (48, 48), so the upper left edge gets none.
    linearSource(cr, s.x1, s.y1, (s.x0 + s.x1) / 2 - 0.15 * w, (s.y0 + s.y1) / 2 - 0.15 * h,
                 {{0, r.rim, r.a0}, {0.45, r.rim, r.a1}, {0.8, r.rim, 0}});
    cairo_set_line_width(cr, r.rimWidth);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void form(cairo_t* cr, const Shape& s, unsigned c, double outline, const Fur* fur, const std::function<void()>& deco,
          double rimWidth, double rimAlpha) {
    recipe(cr, s, {.skin = c, .outline = outline, .rim = kLava, .a0 = rimAlpha, .a1 = 0.3 * rimAlpha, .rimWidth = rimWidth},
           [&] {
               // Fur goes on before the decoration, so markings lie over the coat. Either may be
               // left out.
               if (fur) furStrokes(cr, *fur);
               if (deco) deco();
           });
}

void rosettes(cairo_t* cr, const Rosettes& r) {
    Rng g(r.seed);
    for (int row = 0; row < r.rows; ++row) {
        const double y = r.y0 + row * r.dy;
        double x = r.x0 + (row % 2 ? r.stagger : 0);
        // The test comes after the body, so a row gets at least one rosette even if it starts past
        // x1. The step dx must be above zero for the row to end.
        do {
            const double ux = g.unit();
            const double uy = g.unit();
            const double us = g.unit();
            const double cx = x + (0.7 * ux - 0.35) * r.k, cy = y + (0.7 * uy - 0.35) * r.k;
            const double s = r.k * (0.5 + 0.15 * us);
            pk::glowDot(cr, cx, cy, 1.3 * s, kEmber, 0.16);
            const int n = 4 + static_cast<int>(2 * g.unit());
            const double start = 2 * kPi * g.unit();
            cairo_new_path(cr);
            for (int i = 0; i < n; ++i) {
                const double jitter = g.unit();
                const double a = 2 * kPi * i / n + start + 0.5 * jitter - 0.25;
                // The extra quarter turn lays the long side of each spot along the ring, so four
                // or five of them read as a broken circle.
                ellipse(cr, cx + s * std::cos(a), cy + s * std::sin(a), 0.42 * s, 0.24 * s, a + kPi / 2);
            }
            fill(cr, mix(kLava, kEmber, 0.4), 0.55);
            x += r.dx;
        } while (x <= r.x1);
    }
}

void clawedPaw(cairo_t* cr, double cx, double cy, double angle, double k, unsigned pad, unsigned clawColour,
               double clawLength) {
    const V P{cx, cy};
    double a[4];
    // The toes fan over 1.5 radians, from -0.75 to 0.75 in steps of 0.5. Dividing by 3.0 keeps the
    // fraction; integer division would put the first three at the same angle.
    for (int i = 0; i < 4; ++i) a[i] = angle + 1.5 * (i / 3.0 - 0.5);
    for (double ai : a) {
        // Claws are painted first, rooted at 1.2 k. The toes reach 0.85 k + 0.36 k = 1.21 k, so
        // they just cover the roots.
        const V c = P + (1.2 * k) * unit(ai);
        claw(cr, c.x, c.y, ai, clawLength, 0.17 * k, clawColour);
    }
    cairo_new_path(cr);
    ellipse(cr, cx, cy, 0.95 * k, 0.8 * k, angle);
    fillShade(cr, pad, 0.4, 0.7);
    for (double ai : a) {
        const V c = P + (0.85 * k) * unit(ai);
        ellipse(cr, c.x, c.y, 0.36 * k, 0.3 * k, ai);
        const Shape toe(cr);
        toe.build(cr);
        fillShade(cr, light(pad, 0.06), 0.4, 0.7);
        toe.build(cr);
        stroke(cr, dark(pad, 0.8), 0.8, 0.06 * k);
    }
}

// ---- the wing kit ------------------------------------------------------------------------------

void feather(cairo_t* cr, double x, double y, double angle, const Feather& look) {
    const double L = look.length, W = look.halfWidth, edgeAlpha = look.edgeAlpha;
    const unsigned base = look.base, tip = look.tip, edge = look.edge;
    const bool bars = look.bars;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // From here the feather lies along the x axis with its root at the origin. The vane is
    // captured and replayed under this same transform.
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 0.2 * L, -W, 0.75 * L, -1.05 * W, L, -0.15 * W);
    cairo_curve_to(cr, 1.02 * L, 0.3 * W, 0.75 * L, W, 0.4 * L, 0.95 * W);
    cairo_curve_to(cr, 0.2 * L, 0.9 * W, 0.05 * L, 0.5 * W, 0, 0);
    cairo_close_path(cr);
    const Shape vane(cr);
    vane.build(cr);
    linearSource(cr, 0, 0, L, 0, {{0, base, 1}, {0.55, mix(base, tip, 0.6), 1}, {1, tip, 1}});
    cairo_fill(cr);
    // Lit from the upper left of the screen, whichever way the feather lies.
    vane.build(cr);
    // The sum is positive when the -W edge faces the screen's upper left. At angle 0 that edge is
    // the top one, 1 - 0 > 0, and it is lit. At 90 degrees it faces right, the sum is -1, and the
    // other edge is lit instead.
    if (std::cos(angle) - std::sin(angle) > 0)
        linearSource(cr, 0, -W, 0, W, {{0, 0xFFFFFF, 0.22}, {0.5, 0x808080, 0}, {1, 0x000000, 0.35}});
    else
        linearSource(cr, 0, -W, 0, W, {{0, 0x000000, 0.35}, {0.5, 0x808080, 0}, {1, 0xFFFFFF, 0.22}});
    cairo_fill(cr);
    cairo_new_path(cr);
    for (int k = 1; k <= 7; ++k) {
        // The barbs lean towards the tip by 0.07 of the length and are longest near the middle,
        // keeping within the narrowing vane.
        const double t = k / 9.0, s = std::sin(k * kPi / 9), h = (0.8 * s + 0.1) * W;
        cairo_move_to(cr, t * L, 0);
        cairo_line_to(cr, (t + 0.07) * L, -h);
        cairo_move_to(cr, t * L, 0);
        cairo_line_to(cr, (t + 0.07) * L, h);
    }
    stroke(cr, dark(tip, 0.6), 0.3, std::max(0.3, 0.06 * W));
    if (bars)
        for (int j = 1; j <= 3; ++j) {
            // The bars fall at 0.38, 0.58 and 0.78 of the length.
            const double t = 0.2 * j + 0.18, s = std::sin(t * kPi);
            cairo_move_to(cr, t * L, -0.85 * s * W);
            cairo_curve_to(cr, (t + 0.05) * L, -0.3 * W, (t + 0.05) * L, 0.3 * W, t * L, 0.85 * s * W);
            stroke(cr, 0x221A1E, 0.55, 0.35 * W);
        }
    pk::line(cr, 0.02 * L, 0, 0.92 * L, -0.08 * W, std::max(0.4, 0.1 * W), light(base, 0.5), 0.75);
    vane.build(cr);
    stroke(cr, edge, edgeAlpha, std::max(0.4, 0.1 * W));
    cairo_restore(cr);
}

WingLayout placeWing(int side, const WingCfg& w) {
    // Directions are given for the right wing; the left one turns them over.
    auto dir = [side](double degrees) { return side > 0 ? degrees * kPi / 180 : kPi - degrees * kPi / 180; };
    const V S{side * w.shoulderX, w.shoulderY}, Wr{side * w.wristX, w.wristY};
    WingLayout out;
    const int n = w.primaries, m = w.secondaries;
    for (int k = 0; k < n; ++k) {
        // Runs from 0 at the wrist to 1 at the last primary; a lone feather stays at 0 rather than
        // dividing by zero.
        const double t = n > 1 ? static_cast<double>(k) / (n - 1) : 0;
        // Roots step towards the body and down while the lengths shrink to 68 percent, so a length
        // of 100 ends at 68.
        out.primaries.push_back({.x = Wr.x - 16 * side * t, .y = Wr.y + 14 * t,
                                 .dir = dir(w.primaryFrom + t * (w.primaryTo - w.primaryFrom)),
                                 .len = (1 - 0.32 * t) * w.primaryLength, .half = w.primaryWidth, .flame = w.flames});
    }
    // The secondaries start where the last primary is rooted and run in to the shoulder, so the
    // trailing edge has no gap.
    const V from{Wr.x - 16 * side, Wr.y + 14}, to{S.x + 6 * side, S.y + 10};
    for (int k = 0; k < m; ++k) {
        const double t = m > 1 ? static_cast<double>(k) / (m - 1) : 0;
        const V b = from + t * (to - from);
        out.secondaries.push_back({.x = b.x, .y = b.y, .dir = dir(68 + 30 * t), .len = (1 - 0.18 * t) * w.secondaryLength,
                                   .half = w.secondaryWidth, .flame = w.flames && k % 2 == 0});
    }
    static constexpr double kCovertLength[3] = {0.62, 0.42, 0.26};
    for (int r = 0; r < 3; ++r) {
        // Rows get shorter in both count and length, and each is set 3 higher: with five
        // secondaries they hold 8, 7 and 6 feathers.
        const int count = m + 3 - r;
        for (int j = 0; j < count; ++j) {
            const double t = static_cast<double>(j) / (count - 1);
            out.coverts[r].push_back({.x = Wr.x + t * (S.x - Wr.x), .y = Wr.y + t * (S.y - Wr.y) - 3 * r,
                                      .dir = dir(50 + 45 * t), .len = kCovertLength[r] * w.secondaryLength,
                                      .half = (1 - 0.12 * r) * w.secondaryWidth});
        }
    }
    return out;
}

void birdWing(cairo_t* cr, int side, const WingCfg& w, unsigned armColour) {
    const WingLayout l = placeWing(side, w);
    const V S{side * w.shoulderX, w.shoulderY}, Wr{side * w.wristX, w.wristY};
    auto along = [](const F& f, double k) { return V{f.x, f.y} + (k * f.len) * unit(f.dir); };
    // A dark backing fills the gaps between feathers. It stops at 85 and 80 percent of their
    // length, so the tips stand clear of it. The feathers must be visited in layout order for the
    // outline to run from wrist to shoulder.
    cairo_new_path(cr);
    cairo_move_to(cr, S.x, S.y - 6);
    cairo_line_to(cr, Wr.x, Wr.y - 6);
    for (const F& f : l.primaries) {
        const V p = along(f, 0.85);
        cairo_line_to(cr, p.x, p.y);
    }
    for (const F& f : l.secondaries) {
        const V p = along(f, 0.8);
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_line_to(cr, S.x, S.y + 12);
    cairo_close_path(cr);
    fill(cr, dark(w.featherTip, 0.35), 0.95);
    const auto flight = [&](const F& f) {
        feather(cr, f.x, f.y, f.dir,
                {.length = f.len,
                 .halfWidth = f.half,
                 .base = w.featherBase,
                 .tip = w.featherTip,
                 .edge = w.featherEdge,
                 .edgeAlpha = w.edgeAlpha,
                 .bars = w.bars});
    };
    for (const F& f : l.primaries) {
        // The flame is painted before its feather, so the vane covers its root. It starts at 0.78
        // of the length and is 0.55 long, reaching a third of a length past the tip.
        if (f.flame) {
            const V p = along(f, 0.78);
            flame(cr, p.x, p.y, f.dir, 0.55 * f.len, 0.75 * f.half, 0.85);
        }
        flight(f);
    }
    for (const F& f : l.secondaries) {
        if (f.flame) {
            const V p = along(f, 0.8);
            flame(cr, p.x, p.y, f.dir, 0.5 * f.len, 0.65 * f.half, 0.8);
        }
        flight(f);
    }
    const unsigned tips[3] = {mix(armColour, w.featherTip, 0.25), armColour, light(armColour, 0.12)};
    // The longest row goes first, so the shorter ones above overlap it, and the arm painted next
    // covers their roots.
    for (int r = 0; r < 3; ++r)
        for (const F& f : l.coverts[r])
            feather(cr, f.x, f.y, f.dir,
                    {.length = f.len,
                     .halfWidth = f.half,
                     .base = mix(tips[r], w.featherBase, 0.2),
                     .tip = tips[r],
                     .edge = w.featherEdge,
                     .edgeAlpha = 0.6 * w.edgeAlpha,
                     .bars = w.bars && r == 0});
    cairo_new_path(cr);
    tube(cr, {S, {S.x + 0.5 * (Wr.x - S.x), S.y - 8}, {Wr.x - 6 * side, Wr.y - 4}, Wr}, 8, 5);
    fillShade(cr, dark(armColour, 0.1), 0.35, 0.7);
    for (int j = 0; j < 3; ++j) {
        // The three flourishes cover 0.12 to 0.36, 0.40 to 0.64 and 0.68 to 0.92 of the arm,
        // leaving small gaps between them.
        const double q = 0.12 + 0.28 * j, q2 = q + 0.24;
        const V a = S + q * (Wr - S) - V{0, 5}, b = S + q2 * (Wr - S) - V{0, 5};
        pk::filigree(cr, a.x, a.y, b.x, b.y, 0.3 * side, kGold);
    }
    setting(cr, Wr.x, Wr.y, 5.5);
    pk::gem(cr, Wr.x, Wr.y, 4.2, kLava);
}

}  // namespace gfx::fire

namespace gfx {

namespace {

// The painters leave source, line width, caps and joins as their last
// strokes set them; the beast contract wants the context as it was found.
// Fit shrinks a picture about its centre: laid out at full size, the fire
// falcon's and the phoenix's wing-tip flames and the cerberus's middle
// crown run past their sprites and the texture would cut them straight.
template <SpritePainter Paint, double Fit = 1.0>
void kept(cairo_t* cr, int a, int b) {
    // The scale sits inside the save, so the restore undoes it along with the painter's settings.
    // The current path is not part of cairo's saved state and is not brought back. At a fit of
    // 0.92, a point 100 from the origin lands at 92.
    cairo_save(cr);
    if (Fit != 1.0) cairo_scale(cr, Fit, Fit);
    Paint(cr, a, b);
    cairo_restore(cr);
}

}  // namespace

SpritePainter beastPainterW5(int slot) {
    using namespace fire;
    static constexpr SpritePainter kSlots[10] = {
        kept<paintSalamander>, kept<paintFireFalcon, 0.92>, kept<paintLavaCroc>,      kept<paintEmberWolf>,
        kept<paintBasilisk>,   kept<paintFireBull>,         kept<paintKomodo>,        kept<paintCerberus, 0.96>,
        kept<paintFirePanther>, kept<paintPhoenix, 0.95>};
    // Slots out of range take the nearest end, so -1 gives the salamander and 12 the phoenix. The
    // table's order is what ties a slot number to its beast.
    return kSlots[std::clamp(slot, 0, 9)];
}

}  // namespace gfx
