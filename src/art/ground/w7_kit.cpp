// The Orbital Shipyard's machine-part kit: plates, rivets, pipes, wheels,
// girders, hatches, gauges, steam, glass tubes, and the three large parts
// (gear, radar dish, garden dome). Light from the upper left: glints
// toward warm white up-left, shades toward black down-right.
#include <algorithm>
#include <cmath>

#include "art/ground/w7_internal.h"

namespace gfx::w7 {

void src(cairo_t* cr, u32 c, double alpha) {
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, alpha);
}

void stop(cairo_pattern_t* p, double at, u32 c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, at, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                                      alpha);
}

// Takes over the caller's reference to p, so a pattern serves one fill only and must not be used
// afterwards. With keep the path survives, which lets the caller stroke an outline along the same
// edge.
void fillWith(cairo_t* cr, cairo_pattern_t* p, bool keep) {
    cairo_set_source(cr, p);
    if (keep)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    // Drops only the caller's reference; the context holds its own for as long as p is its source.
    cairo_pattern_destroy(p);
}

void fillDisc(cairo_t* cr, double x, double y, double r, cairo_pattern_t* p, bool keep) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    fillWith(cr, p, keep);
}

// Does not clear the path first, unlike disc: anything still pending in the current path would be
// filled along with the rectangle.
void fillRect(cairo_t* cr, double x, double y, double w, double h, u32 c, double alpha) {
    cairo_rectangle(cr, x, y, w, h);
    src(cr, c, alpha);
    cairo_fill(cr);
}

void disc(cairo_t* cr, double x, double y, double r, u32 c, double alpha) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    src(cr, c, alpha);
    cairo_fill(cr);
}

namespace {

// Appends to the current path instead of painting. The new sub-path keeps cairo_arc from drawing a
// line from the previous point to the start of the circle.
void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// Angles grow clockwise on the image because y points down, so kPi to 1.5 kPi is the upper-left
// quarter, where the callers put glints. The line width stays set on return.
void strokeArc(cairo_t* cr, double x, double y, double r, double a0, double a1, u32 c, double alpha, double width) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, a0, a1);
    src(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

// The alpha is full out to 0.6 r and fades to nothing at 1.15 r: for r = 10, solid to 6 and gone
// at 11.5. The disc ends exactly where the fade does, so no edge shows.
void softShadow(cairo_t* cr, double x, double y, double r, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0.6 * r, x, y, 1.15 * r);
    stop(g, 0, kBlack, alpha);
    stop(g, 1, kBlack, 0);
    fillDisc(cr, x, y, 1.15 * r, g);
}

void glow(cairo_t* cr, double x, double y, double r, u32 colour, double alpha) {
    cairo_save(cr);
    // Adds light to what is already painted instead of covering it. The surrounding save and
    // restore keep the operator from leaking into later drawing.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    stop(g, 0, colour, alpha);
    stop(g, 0.4, colour, 0.35 * alpha);
    stop(g, 1, colour, 0);
    fillDisc(cr, x, y, r, g);
    cairo_restore(cr);
}

void rivet(cairo_t* cr, double x, double y, double r, u32 colour) {
    disc(cr, x + 0.45 * r, y + 0.6 * r, r, kBlack, 0.42);
    disc(cr, x, y, r, mixc(colour, kBlack, 0.18));
    disc(cr, x - 0.3 * r, y - 0.3 * r, 0.45 * r, mixc(colour, kWarm, 0.45), 0.85);
}

// The count is truncated and the rivets are then spread evenly, so the gap is stretched rather
// than leaving a remainder: 100 units at spacing 30 give n = 3, four rivets 33.3 apart. A line
// shorter than spacing still gets both ends. spacing must be above zero.
void rivetLine(cairo_t* cr, double x0, double y0, double x1, double y1, double spacing, double r, u32 colour) {
    const int n = std::max(1, static_cast<int>(std::hypot(x1 - x0, y1 - y0) / spacing));
    for (int i = 0; i <= n; ++i) rivet(cr, x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n, r, colour);
}

void plate(cairo_t* cr, double x, double y, double w, double h, u32 colour, double edge) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + 0.35 * w, y + h);
    stop(g, 0, mixc(colour, kWarm, 0.1));
    stop(g, 0.5, colour);
    stop(g, 1, mixc(colour, kBlack, 0.2));
    cairo_rectangle(cr, x, y, w, h);
    fillWith(cr, g);
    cairo_set_line_width(cr, edge);
    // Both bevel strokes run half an edge inside the plate, so they stay within its rectangle.
    // Each stops one edge short of the corners they share, top right and bottom left, so light and
    // dark do not overlap there.
    cairo_move_to(cr, x + edge / 2, y + h - edge);
    cairo_line_to(cr, x + edge / 2, y + edge / 2);
    cairo_line_to(cr, x + w - edge, y + edge / 2);
    src(cr, mixc(colour, kWarm, 0.34), 0.85);
    cairo_stroke(cr);
    cairo_move_to(cr, x + w - edge / 2, y + edge);
    cairo_line_to(cr, x + w - edge / 2, y + h - edge / 2);
    cairo_line_to(cr, x + edge, y + h - edge / 2);
    src(cr, mixc(colour, kBlack, 0.55), 0.9);
    cairo_stroke(cr);
}

namespace {

// Dark at both ends with the brightest stop at 0.30, off the middle, which makes a flat rectangle
// read as a cylinder lit from one side. Callers must start the gradient at the upper or left edge
// to keep the light there.
void pipeStops(cairo_pattern_t* g, u32 c) {
    stop(g, 0, mixc(c, kBlack, 0.6));
    stop(g, 0.16, c);
    stop(g, 0.30, mixc(c, kWarm, 0.38));
    stop(g, 0.42, mixc(c, kWarm, 0.12));
    stop(g, 0.75, mixc(c, kBlack, 0.22));
    stop(g, 1, mixc(c, kBlack, 0.65));
}

}  // namespace

void pipeH(cairo_t* cr, double x0, double x1, double y, double d, u32 colour) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - d / 2, 0, y + d / 2);
    pipeStops(g, colour);
    cairo_rectangle(cr, x0, y - d / 2, x1 - x0, d);
    fillWith(cr, g);
}

void pipeV(cairo_t* cr, double x, double y0, double y1, double d, u32 colour) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x - d / 2, 0, x + d / 2, 0);
    pipeStops(g, colour);
    cairo_rectangle(cr, x - d / 2, y0, d, y1 - y0);
    fillWith(cr, g);
}

// The collar overhangs the pipe by 3.5 on each side, and its rivets sit 1.3 outside the pipe's
// edge whatever d is. For d = 20 the plate is 27 wide and the rivets are at x - 11.3 and x + 11.3.
void flangeV(cairo_t* cr, double x, double y, double d, u32 colour) {
    const double F = d + 7;
    fillRect(cr, x - F / 2 + 3, y, F, 6, kBlack, 0.35);
    plate(cr, x - F / 2, y - 3, F, 6, colour, 1);
    rivet(cr, x - F / 2 + 2.2, y, 1.1, colour);
    rivet(cr, x + F / 2 - 2.2, y, 1.1, colour);
}

// Draws rim and spokes twice, first as a shifted shadow and then in colour, so no shadow falls
// over the metal. The rim is stroked centred on R and so reaches 1.11 R once R is large enough to
// pass the minimum width. The line cap is butt on return, whatever it was before.
void wheel(cairo_t* cr, double x, double y, double R, u32 colour, double angle) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        const double ox = pass == 0 ? 0.25 * R + 1.5 : 0, oy = pass == 0 ? 0.3 * R + 2 : 0;
        if (pass == 0)
            src(cr, kBlack, 0.4);
        else
            src(cr, mixc(colour, kBlack, 0.1));
        // The lower bounds keep the rim and spokes of very small wheels from thinning away.
        cairo_set_line_width(cr, std::max(0.22 * R, 1.4));
        cairo_new_path(cr);
        cairo_arc(cr, x + ox, y + oy, R, 0, 2 * kPi);
        cairo_stroke(cr);
        cairo_set_line_width(cr, std::max(0.14 * R, 1.0));
        for (int k = 0; k < 4; ++k) {
            const double phi = angle + k * kPi / 2;
            cairo_move_to(cr, x + ox, y + oy);
            cairo_line_to(cr, x + ox + R * std::cos(phi), y + oy + R * std::sin(phi));
        }
        cairo_stroke(cr);
    }
    strokeArc(cr, x, y, 0.96 * R, 1.05 * kPi, 1.6 * kPi, mixc(colour, kWarm, 0.45), 0.8, std::max(0.08 * R, 0.7));
    rivet(cr, x, y, 0.22 * R, colour);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// y is the girder's upper edge and h its full depth, with 4-unit chords inside it. h must be above
// zero, since both loops advance by p = 0.9 h and would otherwise never end.
void trussH(cairo_t* cr, double x0, double x1, double y, double h, u32 colour, bool shadow) {
    const double p = 0.9 * h;
    auto shape = [&](double dx, double dy, u32 c, double alpha) {
        src(cr, c, alpha);
        cairo_rectangle(cr, x0 + dx, y + dy, x1 - x0, 4);
        cairo_rectangle(cr, x0 + dx, y + h - 4 + dy, x1 - x0, 4);
        cairo_fill(cr);
        bool down = true;
        // Diagonals alternate down and up, and the last is cut at x1. With x0 = 0, x1 = 100 and h
        // = 20, p is 18, so six are drawn and the last spans 90 to 100. Stopping 1 short of x1
        // avoids a sliver when rounding leaves a tiny rest.
        for (double u = x0; u < x1 - 1; u += p, down = !down) {
            const double ue = std::min(u + p, x1);
            cairo_move_to(cr, u + dx, (down ? y + 2 : y + h - 2) + dy);
            cairo_line_to(cr, ue + dx, (down ? y + h - 2 : y + 2) + dy);
        }
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    };
    if (shadow) shape(9, 13, kBlack, 0.4);
    shape(0, 0, mixc(colour, kBlack, 0.15), 1);
    cairo_move_to(cr, x0, y + 0.6);
    cairo_line_to(cr, x1, y + 0.6);
    cairo_move_to(cr, x0, y + h - 3.4);
    cairo_line_to(cr, x1, y + h - 3.4);
    src(cr, mixc(colour, kWarm, 0.4), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The bound reaches 1 past x1 so that a joint meant to land on x1 still gets its rivets after
    // rounding. A cut-off last bay gets none at x1.
    for (double u = x0; u < x1 + 1; u += p) {
        rivet(cr, u, y + 2, 1.3, colour);
        rivet(cr, u, y + h - 2, 1.3, colour);
    }
}

void hatch(cairo_t* cr, double x, double y, double r) {
    softShadow(cr, x + 4, y + 5, r, 0.55);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - r, y - r, x + r, y + r);
    stop(g, 0, mixc(kBrass, kWarm, 0.25));
    stop(g, 0.5, kBrass);
    stop(g, 1, mixc(kBrass, kBlack, 0.45));
    fillDisc(cr, x, y, r, g);
    cairo_pattern_t* lid = cairo_pattern_create_radial(x - 0.3 * r, y - 0.35 * r, 0.1 * r, x, y, 0.8 * r);
    stop(lid, 0, kSteel);
    stop(lid, 1, kAxle);
    // The path is kept so that the dark outline below follows the lid's edge. The gradient ends at
    // 0.8 r, a little outside the lid.
    fillDisc(cr, x, y, 0.76 * r, lid, true);
    src(cr, kBlack, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Ten bolts 36 degrees apart, at 0.88 r: the middle of the brass ring left showing between the
    // lid at 0.76 r and the edge.
    for (int k = 0; k < 10; ++k)
        rivet(cr, x + 0.88 * r * std::cos(k * kPi / 5), y + 0.88 * r * std::sin(k * kPi / 5), std::max(1.1, 0.05 * r),
              kBrass);
    wheel(cr, x, y, 0.45 * r, kBrass, 0.3);
}

// angle is in cairo radians, not a reading. The seven ticks run from 0.75 kPi at the lower left
// over the top to 2.25 kPi at the lower right, with the gap at the bottom; the needle is not
// clamped to that range.
void gauge(cairo_t* cr, double x, double y, double r, double angle) {
    softShadow(cr, x + 2, y + 3, r, 0.5);
    disc(cr, x, y, r, kBrass);
    strokeArc(cr, x, y, r - 0.5, kPi, 1.5 * kPi, mixc(kBrass, kWarm, 0.4), 0.8, 0.8);
    disc(cr, x, y, 0.74 * r, 0x6e6a5c);
    for (int k = 0; k <= 6; ++k) {
        const double a = 0.75 * kPi + k * kPi / 4;
        cairo_move_to(cr, x + 0.55 * r * std::cos(a), y + 0.55 * r * std::sin(a));
        cairo_line_to(cr, x + 0.7 * r * std::cos(a), y + 0.7 * r * std::sin(a));
    }
    src(cr, 0x2a2620, 0.8);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 0.62 * r * std::cos(angle), y + 0.62 * r * std::sin(angle));
    src(cr, 0x7a2018);
    cairo_set_line_width(cr, std::max(0.1 * r, 0.6));
    cairo_stroke(cr);
    // The glare is offset by 0.32 r and has radius 0.4 r, so it ends at 0.72 r, just inside the
    // 0.74 r face.
    disc(cr, x - 0.2 * r, y - 0.25 * r, 0.4 * r, 0xffffff, 0.12);
}

// Five overlapping puffs whose alphas build up where they cross. They can reach 1.7 size to the
// right and 1.6 size upward of (x, y), which matters when deciding whether a puff touches a tile.
void steam(cairo_t* cr, double x, double y, double size, double alpha, u32 seed) {
    Rng R = rngFrom(seed);
    for (int i = 0; i < 5; ++i) {
        // Each draw has its own statement. As arguments of one call their order would be
        // unspecified, and the same seed could give different steam.
        const double cx = x + size * R.uniform(-0.6, 0.9);
        const double cy = y + size * R.uniform(-0.8, 0.4);
        const double rho = size * R.uniform(0.45, 0.8);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx - 0.2 * rho, cy - 0.2 * rho, 0, cx, cy, rho);
        stop(g, 0, 0xd8d2c4, alpha);
        stop(g, 0.6, 0xb8b2a8, 0.45 * alpha);
        stop(g, 1, 0xb8b2a8, 0);
        fillDisc(cr, cx, cy, rho, g);
    }
}

// Counts with the same start, step and bound as the collar loop in glassTube, so a change to one
// needs the other. For L = 50 the collars start at 8, 24 and 40, giving 3; at L = 12 or less there
// are none.
int tubeCollars(double L) {
    if (!(L - 4 > 8)) return 0;
    int n = 0;
    for (double u = 8; u < L - 4; u += 16) ++n;
    return n;
}

// Works in a frame with its origin at the first end and x along the tube. The shading belongs to
// that frame, so the order of the ends matters: drawn left to right, the bright band lies above.
void glassTube(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
    const double L = std::hypot(x1 - x0, y1 - y0), a = std::atan2(y1 - y0, x1 - x0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, a);
    // Turns the page offset (7, 10) back by the tube's angle, so the shadow falls 7 right and 10
    // down however the tube lies. For a tube running straight down this gives sx = 10, sy = -7.
    const double sx = 7 * std::cos(a) + 10 * std::sin(a), sy = -7 * std::sin(a) + 10 * std::cos(a);
    fillRect(cr, sx, sy - w / 2, L, w, kBlack, 0.45);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -w / 2, 0, w / 2);
    stop(g, 0, 0x30443e);
    stop(g, 0.3, 0x6a8a84);
    stop(g, 0.5, 0x3e5650);
    stop(g, 1, 0x1e2a28);
    cairo_rectangle(cr, 0, -w / 2, L, w);
    fillWith(cr, g);
    fillRect(cr, 0, -2, L, 4, 0x2a2a20, 0.6);
    // The last collar starts before L - 4 and is 3.5 wide, so it never hangs over the tube's end.
    if (L - 4 > 8)
        for (double u = 8; u < L - 4; u += 16) plate(cr, u, -w / 2 - 1, 3.5, w + 2, kBrass, 0.8);
    cairo_move_to(cr, 0, -0.28 * w);
    cairo_line_to(cr, L, -0.28 * w);
    src(cr, 0xe0f0e8, 0.22);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---- gear, dish, dome ----------------------------------------------------------------------

void gearPath(cairo_t* cr, double cx, double cy, double R, int n, double phase, double depth) {
    // Each step holds one tooth and one gap: up the flank by 0.16, along the tip to 0.42, down by
    // 0.58, then along the root circle. phase therefore marks the foot of the first flank, and the
    // middle of its tip lies 0.29 step further on. With 20 teeth a step is 18 degrees and the tip
    // runs from 2.88 to 7.56 degrees.
    const double step = 2 * kPi / n;
    cairo_new_path(cr);
    auto pt = [&](double r, double a, bool first) {
        if (first)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    };
    for (int i = 0; i < n; ++i) {
        const double a = phase + i * step;
        pt(R - depth, a, i == 0);
        pt(R, a + 0.16 * step, false);
        pt(R, a + 0.42 * step, false);
        pt(R - depth, a + 0.58 * step, false);
        // Ends on the next tooth's first point, so the outline stays one connected path for
        // filling and stroking.
        cairo_arc(cr, cx, cy, R - depth, a + 0.58 * step, a + step);
    }
    cairo_close_path(cr);
}

// Working from the outside in: R = 40 gives depth 4.4, 10 teeth, rim 31.6, hub 13.6, holes of
// radius 6.48 on a ring at 22.6, and 6 bolts. R = 20 gets the minimum 8 teeth and neither holes
// nor bolts. Below about R = 9.9 the rim radius drops under the hub's, leaving no web between
// them.
GearShape gearShape(double R) {
    GearShape g;
    g.depth = std::clamp(0.11 * R, 3.5, 8.0);
    g.teeth = std::max(8, static_cast<int>(0.25 * R));
    g.rim = R - g.depth - std::max(0.1 * R, 3.0);
    g.hub = 0.34 * R;
    g.holes = R > 34;
    g.holeRing = (g.rim + g.hub) / 2;
    g.holeRadius = 0.36 * (g.rim - g.hub);
    g.bolts = g.hub > 9 ? 6 : 0;
    return g;
}

// The outline, nut and bolts follow phase directly, so they turn together. The seed decides only
// the number of spokes and their extra turn.
void gear(cairo_t* cr, double x, double y, double R, u32 colour, double phase, u32 seed) {
    const GearShape s = gearShape(R);
    const double D = s.depth, Q = s.rim, H = s.hub;
    gearPath(cr, x + 6, y + 8, R, s.teeth, phase, D);
    src(cr, kBlack, 0.5);
    cairo_fill(cr);
    gearPath(cr, x, y, R, s.teeth, phase, D);
    cairo_pattern_t* body = cairo_pattern_create_linear(x - R, y - R, x + R, y + R);
    stop(body, 0, mixc(colour, kWarm, 0.24));
    stop(body, 0.45, colour);
    stop(body, 1, mixc(colour, kBlack, 0.4));
    fillWith(cr, body, true);
    src(cr, mixc(colour, kBlack, 0.7), 0.9);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    strokeArc(cr, x, y, R - D - 1.2, kPi, 1.55 * kPi, mixc(colour, kWarm, 0.5), 0.55, 1.4);

    cairo_new_path(cr);
    cairo_arc(cr, x, y, Q, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    // Runs against the outer circle's direction, so the default winding rule leaves the hub out of
    // the fill and only the ring is painted. Its gradient goes dark to lighter, the reverse of the
    // body's, which makes the web look sunken.
    cairo_arc_negative(cr, x, y, H, 2 * kPi, 0);
    cairo_pattern_t* web = cairo_pattern_create_linear(x - R, y - R, x + R, y + R);
    stop(web, 0, mixc(colour, kBlack, 0.55));
    stop(web, 0.6, mixc(colour, kBlack, 0.3));
    stop(web, 1, mixc(colour, kBlack, 0.15));
    fillWith(cr, web);

    Rng rng = rngFrom(seed);
    // Four to six spokes. Both draws are made before the test for holes, so the spokes do not
    // depend on it.
    const int m = 4 + static_cast<int>(rng.nextU32() % 3);
    const double T = phase + kPi * rng.next();
    if (s.holes) {
        const double M = s.holeRing, q = s.holeRadius;
        for (int i = 0; i < m; ++i) {
            // The half step puts each hole midway between two spokes, which are drawn later at
            // whole steps from the same T.
            const double a = T + (i + 0.5) * 2 * kPi / m;
            const double px = x + M * std::cos(a), py = y + M * std::sin(a);
            disc(cr, px, py, q, kHoleDark);
            disc(cr, px + 2, py + 2.5, 0.85 * q, kBlack, 0.6);
            strokeArc(cr, px, py, q, 0.05 * kPi, 0.55 * kPi, mixc(colour, kWarm, 0.3), 0.7, 1);
        }
    }
    // Has to come after the holes, since strokeArc leaves its own line width behind.
    cairo_set_line_width(cr, std::max(0.1 * R, 2.0));
    for (int i = 0; i < m; ++i) {
        const double a = T + i * 2 * kPi / m;
        cairo_move_to(cr, x + H * std::cos(a), y + H * std::sin(a));
        cairo_line_to(cr, x + Q * std::cos(a), y + Q * std::sin(a));
    }
    src(cr, mixc(colour, kBlack, 0.08));
    cairo_stroke(cr);

    cairo_pattern_t* hub = cairo_pattern_create_linear(x - H, y - H, x + H, y + H);
    stop(hub, 0, mixc(colour, kWarm, 0.35));
    stop(hub, 1, mixc(colour, kBlack, 0.35));
    fillDisc(cr, x, y, H, hub, true);
    src(cr, mixc(colour, kBlack, 0.7), 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    disc(cr, x, y, 0.42 * H, kAxle);
    // The seventh point repeats the first and closes the hexagon.
    for (int k = 0; k <= 6; ++k) {
        const double a = phase + k * kPi / 3;
        if (k == 0)
            cairo_move_to(cr, x + 0.26 * H * std::cos(a), y + 0.26 * H * std::sin(a));
        else
            cairo_line_to(cr, x + 0.26 * H * std::cos(a), y + 0.26 * H * std::sin(a));
    }
    src(cr, kSteel, 0.9);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    for (int k = 0; k < s.bolts; ++k) {
        const double a = phase + k * kPi / 3;
        rivet(cr, x + 0.72 * H * std::cos(a), y + 0.72 * H * std::sin(a), std::max(1.0, 0.09 * H), colour);
    }
}

void dish(cairo_t* cr, double x, double y, double r, double squash, double angle) {
    // Paths are built in the dish's frame and painted outside it, so the
    // squash leaves line widths even.
    auto inFrame = [&](auto&& build) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        // squash must not be zero: cairo cannot invert such a matrix and would put the context
        // into an error state.
        cairo_scale(cr, 1, squash);
        cairo_new_path(cr);
        build();
        // Restores the transform but not the path, which is no part of cairo's saved state; the
        // finished outline is left for the caller to fill or stroke.
        cairo_restore(cr);
    };
    softShadow(cr, x + 12, y + 16, 1.05 * r, 0.7);
    inFrame([&] { cairo_arc(cr, 0, 0, 1.06 * r, 0, 2 * kPi); });
    src(cr, mixc(kBrass, kBlack, 0.3));
    cairo_fill(cr);
    inFrame([&] { cairo_arc(cr, 0, 0, r, 0, 2 * kPi); });
    // The bright spot sits to the lower right, opposite to the raised parts: in a hollow bowl it
    // is the far wall that faces the light.
    cairo_pattern_t* bowl = cairo_pattern_create_radial(x + 0.3 * r, y + 0.35 * r, 0.05 * r, x, y, 1.05 * r);
    stop(bowl, 0, 0x847c66);
    stop(bowl, 0.45, 0x585446);
    stop(bowl, 1, 0x22211d);
    fillWith(cr, bowl);
    inFrame([&] {
        circle(cr, 0, 0, 0.35 * r);
        circle(cr, 0, 0, 0.68 * r);
        for (int j = 0; j < 12; ++j) {
            const double a = j * kPi / 6;
            cairo_move_to(cr, 0.35 * r * std::cos(a), 0.35 * r * std::sin(a));
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
    });
    src(cr, 0x1e1c18, 0.55);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    inFrame([&] { cairo_arc(cr, 0, 0, 0.98 * r, 0, 2 * kPi); });
    src(cr, mixc(kBrass, kBlack, 0.5), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double fx = x - 0.12 * r, fy = y - 0.16 * r;
    cairo_set_line_width(cr, 1.8);
    // All three strut shadows go down in one stroke before any strut, so no shadow crosses a strut
    // and overlapping shadows do not darken twice.
    for (int pass = 0; pass < 2; ++pass) {
        for (int j = 0; j < 3; ++j) {
            const double b = angle + 0.5 + 2 * kPi * j / 3;
            const double footX = x + 0.95 * r * std::cos(b), footY = y + 0.95 * r * squash * std::sin(b);
            if (pass == 0) {
                cairo_move_to(cr, footX + 4, footY + 5);
                cairo_line_to(cr, fx + 7, fy + 9);
            } else {
                cairo_move_to(cr, footX, footY);
                cairo_line_to(cr, fx, fy);
            }
        }
        if (pass == 0)
            src(cr, kBlack, 0.35);
        else
            src(cr, kStrut);
        cairo_stroke(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    rivet(cr, fx, fy, 0.09 * r, kCopper);
    glow(cr, fx, fy, 0.25 * r, 0x6a4010, 0.6);
}

// One rivet per 3.2 units of radius, truncated: r = 40 gives 12, about 22 units apart on the ring.
// Below 3.2 it is 0, and dome's loop then never reaches its division by n.
int domeRivets(double r) { return static_cast<int>(r / 3.2); }

namespace {

// The dome's flower colours.
constexpr u32 kFlowers[4] = {0x8a5a5a, 0x8a7a4a, 0x7a6a8a, 0x9a8a6a};

// Must run inside dome's circular clip, because the ground and the glass are laid with
// cairo_paint, which covers everything the clip allows. R is shared by reference, so an added or
// removed draw changes everything planted after it.
void domeGarden(cairo_t* cr, double x, double y, double r, Rng& R) {
    cairo_pattern_t* ground = cairo_pattern_create_radial(x - 0.3 * r, y - 0.3 * r, 0.1 * r, x, y, r);
    stop(ground, 0, 0x435a34);
    stop(ground, 1, 0x26361f);
    cairo_set_source(cr, ground);
    cairo_paint(cr);
    cairo_pattern_destroy(ground);

    // Picks the layout: 0 has a round path and a pool, 1 a winding path and a pool, 2 a winding
    // path and a round centrepiece. The pool takes three draws that layout 2 skips.
    const u32 v = R.nextU32() % 3;
    cairo_new_path(cr);
    if (v == 0) {
        cairo_arc(cr, x, y, 0.55 * r, 0, 2 * kPi);
    } else {
        cairo_move_to(cr, x - r, y + 0.1 * r);
        cairo_curve_to(cr, x - 0.3 * r, y - 0.3 * r, x + 0.2 * r, y + 0.4 * r, x + r, y - 0.1 * r);
    }
    src(cr, 0x5e5240, 0.9);
    cairo_set_line_width(cr, 0.07 * r);
    cairo_stroke(cr);
    if (v != 2) {
        const double px = x + r * R.uniform(-0.2, 0.2);
        const double py = y + r * R.uniform(-0.2, 0.2);
        const double rho = r * R.uniform(0.18, 0.26);
        disc(cr, px, py, 1.15 * rho, 0x2a3a2a);
        cairo_pattern_t* water = cairo_pattern_create_linear(px - rho, py - rho, px + rho, py + rho);
        stop(water, 0, 0x1a2c34);
        stop(water, 1, 0x34505a);
        fillDisc(cr, px, py, rho, water);
        strokeArc(cr, px + 0.1 * rho, py + 0.1 * rho, 0.6 * rho, 0.1 * kPi, 0.6 * kPi, 0xc0d8d0, 0.25, 0.8);
    }
    for (int i = 0; i < 26; ++i) {
        const double theta = 2 * kPi * R.next();
        // The square root spreads the flowers evenly over the area; without it they would crowd
        // the centre. A draw of 0.25 lands at half the radius, and the inner quarter of the area
        // gets a quarter of the flowers.
        const double delta = 0.95 * r * std::sqrt(R.next());
        const u32 c = kFlowers[R.nextU32() & 3];
        const double rad = 0.8 + 0.8 * R.next();
        disc(cr, x + delta * std::cos(theta), y + delta * std::sin(theta), rad, c, 0.75);
    }
    // Comes after the flowers so that the green band covers those that fell under it.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 0.9 * r, 0, 2 * kPi);
    src(cr, 0x1e301c);
    cairo_set_line_width(cr, 0.09 * r);
    cairo_stroke(cr);
    strokeArc(cr, x - 0.6, y - 0.8, 0.9 * r, 0.9 * kPi, 1.7 * kPi, 0x40582e, 0.8, 0.03 * r);
    if (v == 2) {
        softShadow(cr, x + 2, y + 3, 0.16 * r, 0.5);
        disc(cr, x, y, 0.16 * r, 0x6a6458);
        disc(cr, x, y, 0.12 * r, 0x34505a);
        disc(cr, x, y, 0.03 * r, 0xc0d8d0, 0.4);
    }
    // Seven to thirteen trees with four draws each. Crowns can reach past the dome's edge, where
    // the clip trims them, or lean over the centrepiece.
    const int trees = 7 + static_cast<int>(R.nextU32() % 7);
    for (int i = 0; i < trees; ++i) {
        const double a = 2 * kPi * R.next();
        const double delta = r * R.uniform(0.25, 0.92);
        // Crown size scales with the dome: 7 to 15 units at r = 80, half that at r = 40.
        const double s = r * (7 + 8 * R.next()) / 80;
        const double k = R.next();
        const u32 C = k < 0.12 ? 0x6a5428 : k < 0.5 ? 0x2e4a2a : 0x3c5630;
        const double tx = x + delta * std::cos(a), ty = y + delta * std::sin(a);
        disc(cr, tx + 0.5 * s, ty + 0.6 * s, s, kBlack, 0.35);
        for (int j = 0; j < 4; ++j) {
            const double b = a + j * kPi / 2;
            disc(cr, tx + 0.45 * s * std::cos(b), ty + 0.45 * s * std::sin(b), 0.65 * s, mixc(C, kBlack, 0.15));
        }
        disc(cr, tx - 0.1 * s, ty - 0.1 * s, 0.7 * s, C);
        disc(cr, tx - 0.35 * s, ty - 0.35 * s, 0.35 * s, mixc(C, kWarm, 0.25), 0.9);
    }
    glow(cr, x + 0.2 * r, y + 0.25 * r, 0.6 * r, 0x3a3010, 0.5);
    cairo_pattern_t* glass = cairo_pattern_create_radial(x - 0.25 * r, y - 0.25 * r, 0.1 * r, x, y, r);
    // Clear near the upper left and denser toward the rim. It is painted last so that the tint
    // lies over the whole garden.
    stop(glass, 0, 0x9ac8c0, 0);
    stop(glass, 0.7, 0x7ab0b0, 0.06);
    stop(glass, 1, 0x4a8090, 0.32);
    cairo_set_source(cr, glass);
    cairo_paint(cr);
    cairo_pattern_destroy(glass);
}

}  // namespace

void dome(cairo_t* cr, double x, double y, double r, u32 seed) {
    Rng R = rngFrom(seed);
    softShadow(cr, x + 9, y + 12, 1.06 * r, 0.65);
    cairo_pattern_t* ring = cairo_pattern_create_linear(x - r, y - r, x + r, y + r);
    stop(ring, 0, mixc(kBrass, kWarm, 0.2));
    stop(ring, 0.5, kBrass);
    stop(ring, 1, mixc(kBrass, kBlack, 0.5));
    fillDisc(cr, x, y, 1.1 * r, ring);
    const int n = domeRivets(r);
    for (int k = 0; k < n; ++k)
        rivet(cr, x + 1.05 * r * std::cos(2 * kPi * k / n), y + 1.05 * r * std::sin(2 * kPi * k / n), 1.2, kBrass);

    // A clip can only be narrowed, so the restore after the garden is what lets the later ribs,
    // rim and glints draw freely again.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_clip(cr);
    domeGarden(cr, x, y, r, R);
    cairo_restore(cr);

    const u32 bar = mixc(kBrass, kBlack, 0.15);
    for (int pass = 0; pass < 2; ++pass) {
        const double o = pass == 0 ? 1 : 0;
        cairo_new_path(cr);
        for (int k = 0; k < 8; ++k) {
            const double a = k * kPi / 4 + 0.2;
            cairo_move_to(cr, x + 1.5 * o + 0.1 * r * std::cos(a), y + 2 * o + 0.1 * r * std::sin(a));
            cairo_line_to(cr, x + 1.5 * o + r * std::cos(a), y + 2 * o + r * std::sin(a));
        }
        if (pass == 0) {
            src(cr, kBlack, 0.25);
            cairo_set_line_width(cr, 1.6);
        } else {
            src(cr, bar, 0.9);
            cairo_set_line_width(cr, 1.3);
        }
        cairo_stroke(cr);
    }
    // Both hoops rely on the bar colour and the 1.3 width left by the second pass above, so
    // nothing that changes either may come between.
    for (double k : {0.42, 0.74}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, k * r, 0, 2 * kPi);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    src(cr, mixc(kBrass, kBlack, 0.4));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    disc(cr, x, y, 0.1 * r, kBrass);
    disc(cr, x - 0.03 * r, y - 0.03 * r, 0.04 * r, mixc(kBrass, kWarm, 0.5), 0.8);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 0.9 * r, 1.02 * kPi, 1.48 * kPi);
    // Runs back along a smaller circle centred 0.1 r down-right, closing a curved glint about 0.22
    // r thick at its middle: 0.9 r outside against 0.82 r - 0.14 r inside.
    cairo_arc_negative(cr, x + 0.1 * r, y + 0.1 * r, 0.82 * r, 1.46 * kPi, 1.04 * kPi);
    cairo_close_path(cr);
    src(cr, 0xe8f4f0, 0.2);
    cairo_fill(cr);
    cairo_restore(cr);
    disc(cr, x - 0.42 * r, y - 0.5 * r, 0.05 * r, 0xf4fff8, 0.35);
}

}  // namespace gfx::w7
