// The tapering jointed legs of the Cloud Sea's and the hive's insects: one
// pair, right leg first, through the x, y pairs of the right leg from the
// body outward. File-local like the path helpers.
#pragma once

#include <cairo.h>

#include <initializer_list>

#include "art/insects/insect_paths.h"
#include "gfx/core/paintkit.h"

namespace gfx {

namespace {

// Each segment a quarter of w thinner than the one before, drawn as rim,
// limb and a shine that lies up and left on both legs; a disc of radius
// 0.55 w in `joint` on every inner point. Fewer than two points draw
// nothing; an odd trailing value is ignored. Leaves round caps set.
inline void legs(cairo_t* cr, std::initializer_list<double> points, double w, unsigned c, unsigned joint) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int n = static_cast<int>(points.size() / 2);
    const double* p = points.begin();
    for (double s : kSides) {
        for (int k = 0; k + 1 < n; ++k) {
            const double wk = (1 - .25 * k) * w;
            const double x0 = s * p[2 * k], y0 = p[2 * k + 1], x1 = s * p[2 * k + 2], y1 = p[2 * k + 3];
            pk::line(cr, x0, y0, x1, y1, wk + .9, pk::dark(c, .75), .95);
            pk::line(cr, x0, y0, x1, y1, wk, c, 1);
            pk::line(cr, x0 - .15, y0 - .2, x1 - .15, y1 - .2, .35 * wk, pk::light(c, .45), .6);
        }
        for (int k = 1; k + 1 < n; ++k) {
            newDisc(cr, s * p[2 * k], p[2 * k + 1], .55 * w);
            fill(cr, joint, 1);
        }
    }
}

}  // namespace

}  // namespace gfx
