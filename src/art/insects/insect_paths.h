// Small path and paint helpers of the insect painter files. Everything here
// sits in an unnamed namespace: each world's file gets its own private copy,
// so a world's object exports nothing but its look function.
#pragma once

#include <cairo.h>

#include <initializer_list>

#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx {

namespace {

using pm::kPi;

// Sides of a mirrored step: right first.
constexpr double kSides[] = {1, -1};

struct Pt {
    double x, y;
};

// Point t of the cubic p0 p1 p2 p3.
inline Pt bezier(Pt p0, Pt p1, Pt p2, Pt p3, double t) {
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

// Adds the ellipse as a sub-path; built on the unit circle so that the
// stroke that follows, after the restore, keeps a uniform width.
inline void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double t = 0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, t);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

inline void disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// Adds the circular arc about (x, y) from angle `from` to `to` (radians).
inline void arc(cairo_t* cr, double x, double y, double r, double from, double to) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, from, to);
}

// A closed path: the first pair is the start, every further six numbers
// are the two controls and the end of one cubic.
inline void curves(cairo_t* cr, std::initializer_list<double> xy) {
    const double* p = xy.begin();
    cairo_move_to(cr, p[0], p[1]);
    for (p += 2; p + 6 <= xy.end(); p += 6) cairo_curve_to(cr, p[0], p[1], p[2], p[3], p[4], p[5]);
    cairo_close_path(cr);
}

// The same path through straight lines: start, then each further pair.
inline void polyline(cairo_t* cr, std::initializer_list<double> xy, bool closed = false) {
    const double* p = xy.begin();
    cairo_move_to(cr, p[0], p[1]);
    for (p += 2; p + 2 <= xy.end(); p += 2) cairo_line_to(cr, p[0], p[1]);
    if (closed) cairo_close_path(cr);
}

// A new path holding just the closed triangle p0 p1 p2.
inline void triangle(cairo_t* cr, Pt p0, Pt p1, Pt p2) {
    cairo_new_path(cr);
    cairo_move_to(cr, p0.x, p0.y);
    cairo_line_to(cr, p1.x, p1.y);
    cairo_line_to(cr, p2.x, p2.y);
    cairo_close_path(cr);
}

// An open cubic from p0 to p3.
inline void cubic(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3) {
    cairo_move_to(cr, p0.x, p0.y);
    cairo_curve_to(cr, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
}

// Fresh paths: each drops whatever path was there first.

// A fresh closed path of cubics (see curves()).
inline void shape(cairo_t* cr, std::initializer_list<double> xy) {
    cairo_new_path(cr);
    curves(cr, xy);
}

// A fresh closed outline mirrored about x = 0 (pk::mirrored on an empty path).
inline void mirror(cairo_t* cr, std::initializer_list<double> xy) {
    cairo_new_path(cr);
    pk::mirrored(cr, xy);
}

inline void newDisc(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    disc(cr, x, y, r);
}

inline void newEllipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_new_path(cr);
    ellipse(cr, x, y, rx, ry);
}

inline void newRect(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
}

// A fresh open cubic from (x0, y0) to (x3, y3).
inline void newCubic(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                     double y3) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
}

inline void fill(cairo_t* cr, unsigned c, double alpha) {
    pk::src(cr, c, alpha);
    cairo_fill(cr);
}

inline void stroke(cairo_t* cr, unsigned c, double alpha, double width) {
    pk::src(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Point t of the quadratic p0 c p1.
inline Pt quadPoint(Pt p0, Pt c, Pt p1, double t) {
    const double u = 1 - t;
    return {u * u * p0.x + 2 * u * t * c.x + t * t * p1.x, u * u * p0.y + 2 * u * t * c.y + t * t * p1.y};
}

// The quadratic p0 c p1 as the cubic that traces it exactly, a fresh path.
inline void quadCurve(cairo_t* cr, Pt p0, Pt c, Pt p1) {
    newCubic(cr, p0.x, p0.y, p0.x + 2. / 3 * (c.x - p0.x), p0.y + 2. / 3 * (c.y - p0.y),
             p1.x + 2. / 3 * (c.x - p1.x), p1.y + 2. / 3 * (c.y - p1.y), p1.x, p1.y);
}

// Strokes the current path and keeps it for another stroke.
inline void strokeKeep(cairo_t* cr, unsigned c, double alpha, double width) {
    pk::src(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

struct Stop {
    double at;
    unsigned c;
    double alpha;
};

// A gradient's stops, then it becomes the source; the caller fills,
// strokes or paints and the pattern is dropped.
class Gradient {
public:
    Gradient(cairo_pattern_t* p, std::initializer_list<Stop> stops) : p_(p) {
        for (const Stop& s : stops) pk::stop(p_, s.at, s.c, s.alpha);
    }
    ~Gradient() { cairo_pattern_destroy(p_); }
    Gradient(const Gradient&) = delete;
    Gradient& operator=(const Gradient&) = delete;
    void use(cairo_t* cr) const { cairo_set_source(cr, p_); }

private:
    cairo_pattern_t* p_;
};

// Paints the whole clip with a linear gradient from (x0, y0) to (x1, y1).
inline void paintLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
    Gradient(cairo_pattern_create_linear(x0, y0, x1, y1), stops).use(cr);
    cairo_paint(cr);
}

// Paints the whole clip with a radial gradient from the circle (x0, y0,
// r0) to the circle (x1, y1, r1).
inline void paintRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                        std::initializer_list<Stop> stops) {
    Gradient(cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1), stops).use(cr);
    cairo_paint(cr);
}

// Fills the current path with a linear gradient; `keep` leaves the path.
inline void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops,
                       bool keep = false) {
    Gradient(cairo_pattern_create_linear(x0, y0, x1, y1), stops).use(cr);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

// Fills the current path with a radial gradient from the circle (x0, y0,
// r0) to the circle (x1, y1, r1); `keep` leaves the path.
inline void fillRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                       std::initializer_list<Stop> stops, bool keep = false) {
    Gradient(cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1), stops).use(cr);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

// A copy of the current path, appended again as often as a painter needs
// it (to clip, then to outline).
class SavedPath {
public:
    explicit SavedPath(cairo_t* cr) : p_(cairo_copy_path(cr)) {}
    ~SavedPath() { cairo_path_destroy(p_); }
    SavedPath(const SavedPath&) = delete;
    SavedPath& operator=(const SavedPath&) = delete;
    void append(cairo_t* cr) const { cairo_append_path(cr, p_); }
    // The path alone again, to fill or outline.
    void again(cairo_t* cr) const {
        cairo_new_path(cr);
        append(cr);
    }
    // Under a save: the path becomes the clip until the matching restore.
    void clip(cairo_t* cr) const {
        cairo_save(cr);
        append(cr);
        cairo_clip(cr);
    }

private:
    cairo_path_t* p_;
};

}  // namespace

}  // namespace gfx
