// The jointed legs several worlds' insects share: the coast's and the
// canyon's `limb`, the city's and the belt's `leg`. Like the path helpers
// they sit in an unnamed namespace: each world's file gets its own copy and
// exports nothing of them.
#pragma once

#include <cairo.h>

#include <initializer_list>

#include "art/insects/insect_paths.h"
#include "gfx/core/paintkit.h"

namespace gfx {

namespace {

// A jointed leg through the x, y pairs of `points`, x mirrored by side,
// tapering from w0 to w1: outline, colour and shine passes over separate
// segments, then a dark disc on each joint. Fewer than two points draw
// nothing and touch nothing. Leaves round caps set.
inline void limb(cairo_t* cr, double side, std::initializer_list<double> points, double w0, double w1, unsigned c) {
    const int m = static_cast<int>(points.size() / 2);
    if (m < 2) return;
    const double* p = points.begin();
    auto at = [&](int k) { return Pt{side * p[2 * k], p[2 * k + 1]}; };
    auto width = [&](int k) { return m > 2 ? w0 + (w1 - w0) * k / (m - 2) : w0; };
    auto segment = [&](int k, double shift) {
        const Pt a = at(k), b = at(k + 1);
        cairo_move_to(cr, a.x + shift, a.y + shift);
        cairo_line_to(cr, b.x + shift, b.y + shift);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k + 1 < m; ++k) {
        segment(k, 0);
        stroke(cr, pk::dark(c, .75), .95, width(k) + .7);
    }
    for (int k = 0; k + 1 < m; ++k) {
        segment(k, 0);
        stroke(cr, c, 1, width(k));
    }
    // The shift comes after mirroring: the shine lies up-left on both sides.
    for (int k = 0; k + 1 < m; ++k) {
        segment(k, -.18 * width(k));
        stroke(cr, pk::light(c, .55), .7, .32 * width(k));
    }
    for (int k = 1; k + 1 < m; ++k) {
        const Pt j = at(k);
        disc(cr, j.x, j.y, .45 * w0);
        fill(cr, pk::dark(c, .55), 1);
    }
}

// A two-part leg from the root over the knee (x1, y1) to the foot: outline,
// colour and a pale knee. Leaves round joins and caps set; the caller
// mirrors x.
inline void leg(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double w, unsigned c) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    polyline(cr, {x0, y0, x1, y1, x2, y2});
    stroke(cr, pk::dark(c, .75), .95, w + .7);
    polyline(cr, {x0, y0, x1, y1, x2, y2});
    stroke(cr, c, 1, w);
    disc(cr, x1, y1, .55 * w);
    fill(cr, pk::light(c, .35), 1);
}

}  // namespace

}  // namespace gfx
