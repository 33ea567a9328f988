// Rez Ivada Ruzud's insect-eater kit (see beasts_w9_kit.h).
#include "art/beasts/beasts_w9_kit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/beasts/kitdraws.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::eater {

namespace {

using pk::src;

// Adds one hair to the path without drawing it, so a caller can stroke many at once. Both control
// points coincide, which makes the hair bow three quarters of the way from its chord toward (cx,
// cy).
void addStroke(cairo_t* cr, const Stroke& s) {
    cairo_move_to(cr, s.x0, s.y0);
    cairo_curve_to(cr, s.cx, s.cy, s.cx, s.cy, s.x1, s.y1);
}

}  // namespace

// Adds an ellipse to the current path without clearing what is already there. The matrix is
// restored before anyone strokes, so line widths are not stretched, while the path survives
// because cairo_restore does not touch it. Both radii must be non-zero, since a zero scale puts
// the cairo context into an error state.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// Steps the generator once and maps its low 24 bits to 0 through 1, both ends included. The
// sequence depends only on the state, so equal seeds repeat a drawing exactly. Xorshift turns zero
// into zero, so a zero state would never leave it.
double Rng::unit() {
    pm::xorshift32(x);
    countKitDraw();
    return static_cast<double>(x & 0xFFFFFFu) / 16777215.0;
}

// ---- shading, plates and claws --------------------------------------------------------

void shade(cairo_t* cr, unsigned c, double x0, double y0, double x1, double y1, double lineWidth, double rim) {
    // The caller sets the path first; the box does not clip, it only places the light and sizes
    // the rims. For the shrew's body, 80 by 120 from (-40, -64), the highlight centre is (-11.2,
    // -28) and the gradient radius 102.
    const double w = x1 - x0, h = y1 - y0, m = std::min(w, h);
    // Fill, clip, inner shadow, light rim and outline each use up the path, so a kept copy is
    // appended again for every step.
    const Kept P(cr);
    const double cx = x0 + 0.36 * w, cy = y0 + 0.3 * h;
    radialSource(cr, cx, cy, 0, cx, cy, 0.85 * std::max(w, h), {{0, light(c, 0.32)}, {0.45, c}, {1, dark(c, 0.62)}});
    cairo_fill(cr);
    cairo_save(cr);
    P.append();
    cairo_clip(cr);
    P.append();
    stroke(cr, dark(c, 0.8), 0.35, 0.14 * m);
    if (rim > 0) {
        // Shifted down and right inside the clip, only the upper left shows.
        const double d = std::max(0.035 * m, 0.8);
        // Translating moves the outline appended next but not the clip already set. For a smaller
        // box side of 80 the shift is 2.8.
        cairo_translate(cr, d, d);
        P.append();
        stroke(cr, light(c, 0.65), rim, 1.1 * d);
    }
    // Drops the clip and the shift together, so the final outline is drawn in place and at its
    // full width.
    cairo_restore(cr);
    P.append();
    stroke(cr, dark(c, 0.82), 0.95, lineWidth);
}

// The circle joins whatever path is pending, so callers need an empty one. Most of the fading
// happens early: with r = 108 and alpha 0.12, it is down to 0.042 at radius 64.8 and zero at the
// rim.
void aura(cairo_t* cr, double x, double y, double r, unsigned c, double alpha) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    radialSource(cr, x, y, 0, x, y, r, {{0, c, alpha}, {0.6, c, 0.35 * alpha}, {1, c, 0}});
    cairo_fill(cr);
}

// Works in a local frame with the quill at the origin and the tip at x = length, so angle 0 points
// right. As the shape value goes from 0 to 1, the tip moves onto the axis and the lower edge pulls
// back.
void feather(cairo_t* cr, double x, double y, double angle, const Feather& look) {
    const double L = look.length, W = look.width, k = look.shape;
    const unsigned c = look.colour, tip = look.tip, barColour = look.barColour;
    const int bars = look.bars;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, -0.36 * W);
    cairo_curve_to(cr, 0.3 * L, -1.24 * W, 0.75 * L, -1.1 * W, L, -0.12 * W * (1 - k));
    cairo_curve_to(cr, (0.98 - 0.05 * k) * L, 0.6 * W, 0.7 * L, W, 0.3 * L, 0.9 * W);
    cairo_curve_to(cr, 0.12 * L, 0.8 * W, 0, 0.4 * W, 0, 0.2 * W);
    cairo_close_path(cr);
    const Kept P(cr);
    linearSource(cr, 0, -1.2 * W, 0.3 * L, 1.2 * W, {{0, light(c, 0.3)}, {0.6, c}, {1, dark(c, 0.45)}});
    cairo_fill(cr);

    cairo_save(cr);
    P.append();
    // The tint, bars and barbs below all overshoot the blade and rely on this clip. It is nested
    // in its own save so that the outline and shaft can be drawn without it in the same rotated
    // frame.
    cairo_clip(cr);
    linearSource(cr, 0.55 * L, 0, L, 0, {{0, tip, 0}, {1, tip, 0.85}});
    cairo_paint(cr);
    for (int i = 0; i < bars; ++i) {
        // Bar centres are spread evenly between 0.2 and 0.9 of the length; three bars give about
        // 0.32, 0.55 and 0.78. With no bars the loop does not run, so the division by bars never
        // sees zero.
        const double g = ((i + 0.5) * 0.7 / bars + 0.2) * L;
        cairo_move_to(cr, g - 0.03 * L, -2 * W);
        cairo_line_to(cr, g + 0.05 * L, -2 * W);
        cairo_line_to(cr, g + 0.02 * L, 2 * W);
        cairo_line_to(cr, g - 0.06 * L, 2 * W);
        cairo_close_path(cr);
        src(cr, barColour, 0.85);
        cairo_fill(cr);
    }
    const double barb = std::max(0.06 * W, 0.3);
    for (int i = 1; i <= 8; ++i) {
        const double xi = i * L / 9.5;
        pk::line(cr, xi, 0, xi + 0.08 * L, -W, barb, dark(c, 0.5), 0.45);
        pk::line(cr, xi, 0, xi + 0.08 * L, 0.9 * W, barb, dark(c, 0.5), 0.35);
    }
    cairo_restore(cr);

    P.append();
    stroke(cr, dark(c, 0.85), 0.9, std::max(0.12 * W, 0.5));
    pk::line(cr, 0, 0, 0.92 * L, -0.04 * W, std::max(0.14 * W, 0.5), light(c, 0.55), 0.75);
    cairo_restore(cr);
}

// Draws one plate with its root edge centred on (x, y) and its tip h further along, so angle 0
// points down the picture. Overlapping rows must be painted from the tip side toward the root
// side.
void scale(cairo_t* cr, double x, double y, double w, double h, double angle, unsigned c, unsigned e, double p) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // As p rises from 0 to 1 the tip sharpens: its control points close in from 0.35 to 0.15 of
    // the width and drop from 0.95 h to h.
    const double nx = (0.35 - 0.2 * p) * w, ny = (0.95 + 0.05 * p) * h;
    cairo_move_to(cr, -0.5 * w, 0);
    cairo_curve_to(cr, -0.58 * w, 0.55 * h, -nx, ny, 0, h);
    cairo_curve_to(cr, nx, ny, 0.58 * w, 0.55 * h, 0.5 * w, 0);
    cairo_close_path(cr);
    linearSource(cr, -0.5 * w, 0, 0.5 * w, h, {{0, light(c, 0.25)}, {0.5, c}, {1, dark(c, 0.5)}});
    cairo_fill_preserve(cr);
    stroke(cr, dark(c, 0.8), 0.9, std::max(0.05 * w, 0.5));
    cairo_move_to(cr, -0.42 * w, 0.62 * h);
    cairo_curve_to(cr, -0.3 * w, 0.9 * h, 0.3 * w, 0.9 * h, 0.42 * w, 0.62 * h);
    stroke(cr, e, 0.75, std::max(0.07 * w, 0.5));
    pk::line(cr, 0, 0.12 * h, 0, 0.7 * h, std::max(0.04 * w, 0.4), light(c, 0.35), 0.45);
    cairo_restore(cr);
}

void rune(cairo_t* cr, double x, double y, double r, unsigned c, int kind) {
    pk::glowDot(cr, x, y, 2.2 * r, c, 0.3);
    const double lw = std::max(0.22 * r, 0.5);
    auto bar = [&](double ax, double ay, double bx, double by) { pk::energyLine(cr, ax, ay, bx, by, c, lw); };
    // Kinds 0 and 1 have their own strokes and any other value gets the ring. Adding a kind
    // therefore changes what callers already passing that number see.
    switch (kind) {
        case 0:
            bar(x, y - r, x, y + r);
            bar(x - 0.7 * r, y - 0.3 * r, x, y + 0.3 * r);
            bar(x + 0.7 * r, y - 0.3 * r, x, y + 0.3 * r);
            break;
        case 1:
            bar(x - 0.6 * r, y - r, x + 0.6 * r, y + r);
            bar(x + 0.6 * r, y - r, x - 0.6 * r, y + r);
            bar(x - 0.8 * r, y, x + 0.8 * r, y);
            break;
        default:
            for (int pass = 0; pass < 2; ++pass) {
                // Clearing the path also clears the current point, which cairo_arc would otherwise
                // join to the ring with a line. The first pass is a wide faint halo, the second a
                // thin bright core.
                cairo_new_path(cr);
                cairo_arc(cr, x, y, 0.7 * r, 0, 2 * kPi);
                if (pass == 0)
                    stroke(cr, c, 0.4, 2.4 * lw);
                else
                    stroke(cr, light(c, 0.55), 1, lw);
            }
            bar(x, y - r, x, y + r);
            break;
    }
}

void spike(cairo_t* cr, double x0, double y0, double x1, double y1, double width, unsigned c, int bands) {
    const double dx = x1 - x0, dy = y1 - y0, D = std::hypot(dx, dy);
    // A spike whose ends coincide has no direction, so it is skipped before the division by D.
    if (D < 1e-6) return;
    const double nx = -dy / D * 0.5 * width, ny = dx / D * 0.5 * width;
    cairo_move_to(cr, x0 + nx, y0 + ny);
    // The flanks keep their full width up to the halfway control point and only then close in,
    // which gives a slightly swollen thorn rather than a straight triangle.
    cairo_curve_to(cr, x0 + nx + 0.5 * dx, y0 + ny + 0.5 * dy, x1 + 0.2 * nx, y1 + 0.2 * ny, x1, y1);
    cairo_curve_to(cr, x1 - 0.2 * nx, y1 - 0.2 * ny, x0 - nx + 0.5 * dx, y0 - ny + 0.5 * dy, x0 - nx, y0 - ny);
    cairo_close_path(cr);
    linearSource(cr, x0 + nx, y0 + ny, x0 - nx, y0 - ny, {{0, light(c, 0.4)}, {0.5, c}, {1, dark(c, 0.5)}});
    cairo_fill_preserve(cr);
    stroke(cr, dark(c, 0.7), 0.9, std::max(0.1 * width, 0.5));
    for (int i = 1; i <= bands; ++i) {
        // Bands narrow toward the tip.
        const double f = i / (bands + 1.5), s = 1 - 0.85 * f;
        const double bx = x0 + f * dx, by = y0 + f * dy;
        pk::line(cr, bx + s * nx, by + s * ny, bx - s * nx, by - s * ny, std::max(0.08 * width, 0.4), dark(c, 0.45),
                 0.7);
    }
}

// Angle 0 points right and the base is centred on (x, y). The hook is a fraction of the length,
// positive meaning clockwise on screen: length 18 with hook -0.2 puts the tip about 2 units to the
// other side of the axis.
void talon(cairo_t* cr, double x, double y, double angle, double L, double w, unsigned c, double hook) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double b = hook * L;
    cairo_move_to(cr, 0, -0.5 * w);
    cairo_curve_to(cr, 0.45 * L, -0.6 * w, 0.85 * L, -0.2 * w + 0.3 * b, L, 0.55 * b);
    cairo_curve_to(cr, 0.7 * L, 0.25 * w + 0.2 * b, 0.35 * L, 0.55 * w, 0, 0.5 * w);
    cairo_close_path(cr);
    linearSource(cr, 0, -w, 0, w, {{0, light(c, 0.5)}, {0.5, c}, {1, dark(c, 0.45)}});
    cairo_fill_preserve(cr);
    stroke(cr, dark(c, 0.7), 0.9, std::max(0.12 * w, 0.5));
    cairo_restore(cr);
}

// ---- paths, tubes, hair and eyes ------------------------------------------------------

void smoothPath(cairo_t* cr, const Points& pts, bool closed) {
    // An odd trailing value is ignored, and fewer than two points add nothing to the path.
    const int n = static_cast<int>(pts.size() / 2);
    if (n <= 1) return;
    // Closed curves wrap their neighbours, open ones repeat their ends.
    auto at = [&](int i) {
        // C++ remainders keep the sign, hence the second modulo: with six points, -1 becomes 5 and
        // 7 becomes 1.
        i = closed ? (i % n + n) % n : std::clamp(i, 0, n - 1);
        return std::pair{pts[2 * i], pts[2 * i + 1]};
    };
    cairo_move_to(cr, pts[0], pts[1]);
    const int segments = closed ? n : n - 1;
    for (int k = 0; k < segments; ++k) {
        const auto [ax, ay] = at(k);
        const auto [bx, by] = at(k + 1);
        const auto [px, py] = at(k - 1);
        const auto [qx, qy] = at(k + 2);
        // This is the Bezier form of a Catmull-Rom spline. The control points lie a sixth of the
        // chord between a point's neighbours away from it, so the curve passes through every point
        // and adjoining segments share a tangent.
        cairo_curve_to(cr, ax + (bx - px) / 6, ay + (by - py) / 6, bx - (qx - ax) / 6, by - (qy - ay) / 6, bx, by);
    }
    if (closed) cairo_close_path(cr);
}

void mirrorPath(cairo_t* cr, const Points& right) {
    Points all(right.begin(), right.begin() + static_cast<long>(right.size() / 2 * 2));
    const int m = static_cast<int>(all.size() / 2);
    // Walks back up the left side, leaving out the first and last points because they lie on the
    // midline and would be doubled. Seven points on the right thus become twelve around the
    // outline.
    for (int i = m - 2; i >= 1; --i) {
        all.push_back(-right[2 * i]);
        all.push_back(right[2 * i + 1]);
    }
    smoothPath(cr, all, true);
}

// Turns a centre line of x, y and radius triples into one closed outline: a cap point, one side
// forward, the far cap point, then the other side back. An incomplete last triple is ignored.
void tube(cairo_t* cr, const Points& t) {
    const int n = static_cast<int>(t.size() / 3);
    if (n < 1) return;
    auto X = [&](int i) { return t[3 * i]; };
    auto Y = [&](int i) { return t[3 * i + 1]; };
    auto R = [&](int i) { return t[3 * i + 2]; };
    std::vector<double> ux(n), uy(n);
    for (int i = 0; i < n; ++i) {
        // The direction at a point runs from its predecessor to its successor; at either end the
        // point itself stands in for the missing neighbour.
        const int a = std::max(i - 1, 0), b = std::min(i + 1, n - 1);
        const double tx = X(b) - X(a), ty = Y(b) - Y(a);
        // Repeated points give a zero tangent: rim points on the centre line.
        const double len = std::max(std::hypot(tx, ty), 1e-6);
        ux[i] = tx / len;
        uy[i] = ty / len;
    }
    Points out;
    out.reserve(4 * n + 4);
    // The cap reaches 0.7 of the radius past the end, and the smooth curve through it and the rim
    // points rounds the end off.
    out.push_back(X(0) - 0.7 * R(0) * ux[0]);
    out.push_back(Y(0) - 0.7 * R(0) * uy[0]);
    for (int i = 0; i < n; ++i) {
        out.push_back(X(i) - uy[i] * R(i));
        out.push_back(Y(i) + ux[i] * R(i));
    }
    out.push_back(X(n - 1) + 0.7 * R(n - 1) * ux[n - 1]);
    out.push_back(Y(n - 1) + 0.7 * R(n - 1) * uy[n - 1]);
    for (int i = n - 1; i >= 0; --i) {
        out.push_back(X(i) + uy[i] * R(i));
        out.push_back(Y(i) - ux[i] * R(i));
    }
    smoothPath(cr, out, true);
}

namespace {

Points timesS(std::initializer_list<double> list, int s, std::size_t stride) {
    Points out(list);
    // Only the first value of each group is multiplied, so y values and tube radii keep their
    // sign; a negative radius would swap the two sides of a tube.
    for (std::size_t i = 0; i < out.size(); i += stride) out[i] *= s;
    return out;
}

}  // namespace

Points side(std::initializer_list<double> pairs, int s) { return timesS(pairs, s, 2); }
Points sideT(std::initializer_list<double> triples, int s) { return timesS(triples, s, 3); }

// Strokes an open curve twice, a faint halo three times as wide under a bright core. The round
// line cap is not undone here.
void vein(cairo_t* cr, const Points& points, double width, unsigned c, double alpha) {
    smoothPath(cr, points, false);
    const Kept P(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, c, 0.3 * alpha, 3 * width);
    P.append();
    stroke(cr, light(c, 0.5), 0.95 * alpha, width);
}

std::vector<Stroke> edgeHairs(cairo_t* cr, const cairo_path_t* path, double spacing, double length,
                              std::uint32_t seed, double lean) {
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    // Flattening turns curves into short lines that can be walked by length. The original outline
    // stays the current path throughout, because the inside test further down works on it.
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    std::vector<std::vector<std::pair<double, double>>> lists;
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t& d = flat->data[i];
        if (d.header.type == CAIRO_PATH_MOVE_TO) lists.emplace_back();
        // Close elements are skipped, since the walk below joins the last point to the first
        // anyway. Open outlines are therefore treated as closed too.
        if (d.header.type == CAIRO_PATH_MOVE_TO || d.header.type == CAIRO_PATH_LINE_TO) {
            if (lists.empty()) lists.emplace_back();
            lists.back().emplace_back(flat->data[i + 1].point.x, flat->data[i + 1].point.y);
        }
    }
    cairo_path_destroy(flat);

    Rng rng(seed);
    std::vector<Stroke> hairs;
    for (const auto& pts : lists) {
        const int count = static_cast<int>(pts.size());
        double a = 0;
        for (int i = 0; i < count; ++i) {
            const auto [sx, sy] = pts[i];
            const auto [tx, ty] = pts[(i + 1) % count];
            const double D = std::hypot(tx - sx, ty - sy);
            // Skips repeated points and a lone point paired with itself, neither of which has a
            // direction.
            if (D < 1e-6) continue;
            const double ex = (tx - sx) / D, ey = (ty - sy) / D;
            double last = a;
            for (double s = a; s < D;) {
                const double qx = sx + s * ex, qy = sy + s * ey;
                // Probes 1.5 units to one side of the edge to learn which side is inside. Hairs
                // thus point outward whichever way round the outline was drawn.
                const bool leftInside = cairo_in_fill(cr, qx + 1.5 * ey, qy - 1.5 * ex);
                const double ox = leftInside ? -ey : ey, oy = leftInside ? ex : -ex;
                double gx = ox, gy = oy + lean;
                // A lean that cancels the normal exactly would leave no
                // direction: such a hair keeps the normal.
                const double g = std::hypot(gx, gy);
                if (g < 1e-9) {
                    gx = ox;
                    gy = oy;
                } else {
                    gx /= g;
                    gy /= g;
                }
                // Length, bend and step are drawn in this order for every hair; a change shifts
                // the rest of the fringe. A length of 16 gives hairs from 8.8 to 19.2.
                const double h = length * rng.in(0.55, 1.2);
                const double bend = h * rng.in(-0.2, 0.2);
                // Spacing must be above zero, or s would never reach the end of the edge.
                const double step = spacing * rng.in(0.7, 1.3);
                // The root sits 35% of the hair's length inside the outline, so the fringe
                // overlaps the filled shape without a gap.
                const double x0 = qx - 0.35 * h * ox, y0 = qy - 0.35 * h * oy;
                const double x1 = x0 + h * gx, y1 = y0 + h * gy;
                hairs.push_back({x0, y0, (x0 + x1) / 2 - bend * gy, (y0 + y1) / 2 + bend * gx, x1, y1, 0});
                last = s;
                s += step;
            }
            // Carries the spacing round corners. With spacing 2, an edge 5 long and its last hair
            // at 4.2, the next edge starts 1.2 in. A result outside that range starts it at 0.
            const double m = last - D + spacing;
            a = (m > 0 && m <= spacing) ? m : 0;
        }
    }
    return hairs;
}

void furEdge(cairo_t* cr, const cairo_path_t* path, double spacing, double length, double lineWidth, unsigned c,
             std::uint32_t seed, double alpha, double lean) {
    const std::vector<Stroke> hairs = edgeHairs(cr, path, spacing, length, seed, lean);
    // Removes the outline that edgeHairs leaves as the current path, which would otherwise be
    // stroked with the hairs. One stroke for all of them keeps crossing hairs from darkening each
    // other.
    cairo_new_path(cr);
    for (const Stroke& s : hairs) addStroke(cr, s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, c, alpha, lineWidth);
}

std::vector<Stroke> fillStrokes(int count, std::uint32_t seed, Box box, double S, Lean lean) {
    Rng rng(seed);
    std::vector<Stroke> out;
    out.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // Each hair takes six draws in a fixed order, so reordering these lines changes every
        // coat. Roots are spread over the box, not the outline; furFill does the trimming.
        const double x0 = box.x + box.w * rng.unit();
        const double y0 = box.y + box.h * rng.unit();
        const double jitter = 0.44 * rng.unit() - 0.22;
        // With a lean, hairs fan away from x = 0: at x0 = 30 and a lean of 60 they turn 0.5 rad
        // outward from straight down. Smaller values fan more strongly, and zero would divide by
        // zero.
        const double a = lean ? kPi / 2 - x0 / *lean + jitter : kPi / 2 + jitter;
        const double L = S * (0.6 + 0.65 * rng.unit());
        const double b = (0.5 * rng.unit() - 0.25) * L;
        // Lighter toward the box's upper left.
        const double v = 0.7 * rng.unit() - 0.35 + 1 - 0.5 * ((x0 - box.x) / box.w + (y0 - box.y) / box.h);
        const double ca = std::cos(a), sa = std::sin(a);
        const double x1 = x0 + L * ca, y1 = y0 + L * sa;
        // The thresholds sort v into dark, middle and light. At the box's upper left v runs from
        // 0.65 to 1.35, so no hair is dark there; at the lower right it stays below 0.35, so none
        // is light.
        out.push_back({x0, y0, (x0 + x1) / 2 - b * sa, (y0 + y1) / 2 + b * ca, x1, y1, v < 0.32 ? 0 : v < 0.72 ? 1 : 2});
    }
    return out;
}

void furFill(cairo_t* cr, const cairo_path_t* path, int count, std::uint32_t seed, Box box, double S, Lean lean,
             unsigned base, double alpha, double lineWidth) {
    const std::vector<Stroke> strokes = fillStrokes(count, seed, box, S, lean);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const unsigned tones[3] = {dark(base, 0.5), light(base, 0.1), light(base, 0.42)};
    // Hairs are stroked tone by tone, so light ones always lie over dark ones whatever their order
    // in the list, and a coat of any size needs just three strokes.
    for (int tone = 0; tone < 3; ++tone) {
        cairo_new_path(cr);
        for (const Stroke& s : strokes)
            if (s.tone == tone) addStroke(cr, s);
        stroke(cr, tones[tone], alpha, lineWidth);
    }
    // Takes away both the clip and the round line cap, so nothing set here leaks into later
    // drawing.
    cairo_restore(cr);
}

void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye) {
    const double r = eye.r;
    const unsigned c = eye.colour;
    const double angle = eye.angle;
    pk::glowDot(cr, x, y, 2.6 * r, c, 0.35);
    // ellipse only adds to the path, so anything left over from earlier would be filled along with
    // the eye.
    cairo_new_path(cr);
    ellipse(cr, x, y, r, r, angle);
    radialSource(cr, x - 0.3 * r, y - 0.3 * r, 0, x, y, r, {{0, light(c, 0.55)}, {0.5, c}, {1, dark(c, 0.7)}});
    cairo_fill(cr);
    // The pupil is an upright slit, 0.66 by 2.4 in half-axes for r = 3. It is the one part where
    // the angle shows, the rest of the eye being round.
    ellipse(cr, x, y, 0.22 * r, 0.8 * r, angle);
    src(cr, 0x08040C, 1);
    cairo_fill(cr);
    ellipse(cr, x, y, r, r, angle);
    stroke(cr, 0x100818, 0.9, std::max(0.18 * r, 0.6));
    pk::glowDot(cr, x - 0.35 * r, y - 0.4 * r, 0.45 * r, 0xFFFFFF, 0.95);
}

}  // namespace gfx::eater
