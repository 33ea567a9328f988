// The Orbital Shipyard's clockwork kit (see beasts_w7_kit.h).
#include "art/beasts/beasts_w7_kit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/beasts/kitdraws.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::clockwork {

namespace {

using pk::src;

// The current path kept to be laid down again for each pass; freed at the
// end of the scope.
class Copy {
public:
    // Copying leaves the context's path in place, so the first fill or stroke can still use it.
    // The points are kept in user space: a transform set before append moves the copy.
    explicit Copy(cairo_t* cr) : cr_(cr), p_(cairo_copy_path(cr)) {}
    ~Copy() { cairo_path_destroy(p_); }
    // A copied object would hold the same path pointer and free it twice.
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;
    // Filling, stroking and clipping clear the current path, so a further pass needs its own call.
    // This adds to the path and does not start a new one.
    void append() const { cairo_append_path(cr_, p_); }

private:
    cairo_t* cr_;
    cairo_path_t* p_;
};

// Puts two opposite corners in order, so callers that mirror a shape by negating x can pass them
// either way round.
struct Frame {
    double x0, y0, x1, y1;
    Frame(double ax, double ay, double bx, double by)
        : x0(std::min(ax, bx)), y0(std::min(ay, by)), x1(std::max(ax, bx)), y1(std::max(ay, by)) {}
};

// The new sub-path stops Cairo from joining the circle to an earlier point with a line. Earlier
// sub-paths are kept, which ring relies on.
void disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

void fillDisc(cairo_t* cr, double x, double y, double r, unsigned c, double alpha) {
    cairo_new_path(cr);
    disc(cr, x, y, r);
    src(cr, c, alpha);
    cairo_fill(cr);
}

// The vane of a feather: from root q along e for length k, half-width v.
void vane(cairo_t* cr, double qx, double qy, double ex, double ey, double k, double v) {
    // e must have length 1, since both the distance along it and the offset along this normal are
    // scaled by it.
    const double nx = -ey, ny = ex;
    // v places control points, not the edge itself: halfway along, a side bulges to 3/8 of (v +
    // 0.9 v), about 0.71 v.
    auto at = [&](double t, double s) { return std::pair{qx + t * k * ex + s * nx, qy + t * k * ey + s * ny}; };
    cairo_move_to(cr, qx, qy);
    auto [a1x, a1y] = at(0.2, v);
    auto [a2x, a2y] = at(0.75, 0.9 * v);
    auto [tx, ty] = at(1, 0);
    cairo_curve_to(cr, a1x, a1y, a2x, a2y, tx, ty);
    auto [b1x, b1y] = at(0.75, -0.9 * v);
    auto [b2x, b2y] = at(0.2, -v);
    cairo_curve_to(cr, b1x, b1y, b2x, b2y, qx, qy);
    cairo_close_path(cr);
}

}  // namespace

void ring(cairo_t* cr, double x, double y, double outer, double inner) {
    cairo_new_path(cr);
    disc(cr, x, y, outer);
    cairo_new_sub_path(cr);
    // The inner circle runs against the outer one, so under Cairo's default winding rule the two
    // cancel and the middle stays unfilled.
    cairo_arc_negative(cr, x, y, inner, 2 * kPi, 0);
}

// Advances the state and maps its low 16 bits to 0 through 1, both ends included. The same seed
// gives the same sequence, so a call added or moved changes what later draws produce.
double Rng::unit() {
    pm::xorshift32(x);
    countKitDraw();
    return static_cast<double>(x & 0xFFFFu) / 65535.0;
}

// ---- plates, fills and fittings -----------------------------------------------

void rivet(cairo_t* cr, double x, double y, double r, unsigned c) {
    // Needs an empty path on entry, because cairo_arc would draw a line from a current point. The
    // shadow sits to the lower right and the highlight to the upper left, matching the light in
    // metalFill.
    cairo_arc(cr, x + 0.25 * r, y + 0.3 * r, r, 0, 2 * kPi);
    src(cr, 0x000000, 0.4);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    src(cr, dark(c, 0.25), 1);
    cairo_fill(cr);
    cairo_arc(cr, x - 0.3 * r, y - 0.3 * r, 0.5 * r, 0, 2 * kPi);
    src(cr, light(c, 0.65), 1);
    cairo_fill(cr);
}

// Strokes the current path dark, then again lighter, thinner and a little down and right, so the
// line looks cut in. For w = 1 the light copy is 0.6 wide, shifted by 0.6, at half the alpha.
void groove(cairo_t* cr, double w, double alpha) {
    const Copy path(cr);
    // The cap is set outside the save, so it stays round after the return, and callers that stroke
    // next inherit it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, 0x000000, alpha, w);
    cairo_save(cr);
    cairo_translate(cr, 0.6 * w, 0.6 * w);
    // The copy is appended after the translate on purpose: its user-space points are then placed
    // in the shifted frame.
    path.append();
    stroke(cr, 0xFFFFFF, alpha / 2, 0.6 * w);
    cairo_restore(cr);
}

void enamelFill(cairo_t* cr, unsigned c, double x0, double y0, double x1, double y1, double rimWidth,
                unsigned rimColour) {
    // Kept before the base fill, which clears the path; the clip and the two rim strokes lay it
    // down again. The box steers the shading alone, not the shape.
    const Copy path(cr);
    const Frame f(x0, y0, x1, y1);
    linearSource(cr, f.x0, f.y0, f.x1, f.y1, {{0, light(c, 0.4), 1}, {0.4, c, 1}, {1, dark(c, 0.6), 1}});
    cairo_fill(cr);

    cairo_save(cr);
    path.append();
    cairo_clip(cr);
    // The gloss is clear at both ends of its gradient, so painting the whole clip leaves just a
    // band. It peaks 29% of the way along the box's diagonal (0.7 times 0.42) and is gone by about
    // 39%.
    linearSource(cr, f.x0, f.y0, f.x0 + 0.7 * (f.x1 - f.x0), f.y0 + 0.7 * (f.y1 - f.y0),
                 {{0, 0xFFFFFF, 0}, {0.42, 0xFFFFFF, 0.3}, {0.55, 0xFFFFFF, 0}});
    cairo_paint(cr);
    cairo_restore(cr);

    // The dark stroke is 0.8 wider than the rim, so 0.4 shows on either side of it. A width of 0
    // leaves the rim out, which dial uses because it adds its own ring.
    if (rimWidth > 0) {
        path.append();
        stroke(cr, dark(rimColour, 0.6), 1, rimWidth + 0.8);
        path.append();
        stroke(cr, rimColour, 1, rimWidth);
    }
}

void metalFill(cairo_t* cr, unsigned c, double x0, double y0, double x1, double y1, double lineWidth, int scratches,
               std::uint32_t seed) {
    // The caller lays the shape first and this uses it up. The box places gradient, scratches and
    // highlight without bounding the shape, so one that does not match gives wrong shading, not a
    // wrong outline.
    const Copy path(cr);
    const Frame f(x0, y0, x1, y1);
    // The floor of 1 keeps the highlight's radius above zero when the box is flat or empty.
    const double W = std::max(f.x1 - f.x0, 1.0), H = std::max(f.y1 - f.y0, 1.0), M = std::max(W, H);
    linearSource(cr, f.x0, f.y0, f.x1, f.y1,
                 {{0, light(c, 0.55), 1},
                  {0.25, light(c, 0.15), 1},
                  {0.55, c, 1},
                  {0.8, dark(c, 0.3), 1},
                  {1, dark(c, 0.6), 1}});
    cairo_fill(cr);

    cairo_save(cr);
    path.append();
    cairo_clip(cr);
    // The seed matters only when there are scratches; with none, no random number is drawn.
    if (scratches != 0) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Rng rng(seed);
        for (int i = 0; i < scratches; ++i) {
            // Five draws per scratch, in separate statements so that their order is fixed.
            // Reordering them would change the look of every scratched plate. Lengths come to 8%
            // to 25% of the longer side of the box.
            const double x = f.x0 + rng.unit() * W;
            const double y = f.y0 + rng.unit() * H;
            const double l = (0.08 + 0.17 * rng.unit()) * M;
            const double alpha = 0.06 + 0.09 * rng.unit();
            const double width = 0.3 + 0.5 * rng.unit();
            cairo_move_to(cr, x, y);
            // The fixed slope makes the scratches parallel, like brushed metal; they alternate
            // between dark and white.
            cairo_line_to(cr, x + 0.9 * l, y + 0.35 * l);
            stroke(cr, i % 2 ? 0xFFFFFF : dark(c, 0.7), alpha, width);
        }
    }
    radialSource(cr, f.x0 + 0.32 * W, f.y0 + 0.26 * H, 0, f.x0 + 0.32 * W, f.y0 + 0.26 * H, 0.55 * M,
                 {{0, 0xFFFFFF, 0.5}, {0.4, 0xFFFFFF, 0.12}, {1, 0xFFFFFF, 0}});
    cairo_paint(cr);
    path.append();
    // Stroked inside the clip, so just the inner half shows as a soft shade along the edge: for a
    // line width of 1, the stroke is 2.6 wide and 1.3 of it is seen.
    stroke(cr, dark(c, 0.65), 0.35, std::max(2.6 * lineWidth, 1.2));
    cairo_restore(cr);

    // The outline waits until the clip is gone, as otherwise its outer half would be cut off. The
    // round join set here remains after the return.
    path.append();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    stroke(cr, dark(c, 0.8), 0.95, lineWidth);
}

void limbPlate(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1, unsigned c,
               int scratches, std::uint32_t seed) {
    const double a = std::atan2(y1 - y0, x1 - x0);
    cairo_new_path(cr);
    // The outline runs down one side, round the far end, back up the other side and round the near
    // end. a - 90 and a + 90 degrees are the two sides, and the widths are full widths, hence the
    // halving.
    cairo_move_to(cr, x0 + w0 / 2 * std::cos(a - kPi / 2), y0 + w0 / 2 * std::sin(a - kPi / 2));
    cairo_line_to(cr, x1 + w1 / 2 * std::cos(a - kPi / 2), y1 + w1 / 2 * std::sin(a - kPi / 2));
    cairo_arc(cr, x1, y1, w1 / 2, a - kPi / 2, a + kPi / 2);
    cairo_line_to(cr, x0 + w0 / 2 * std::cos(a + kPi / 2), y0 + w0 / 2 * std::sin(a + kPi / 2));
    cairo_arc(cr, x0, y0, w0 / 2, a + kPi / 2, a + 3 * kPi / 2);
    cairo_close_path(cr);
    // The larger half-width pads the box on every side, so the rounded ends fall within the
    // shading.
    const double m = w0 < w1 ? w1 / 2 : w0 / 2;
    metalFill(cr, c, std::min(x0, x1) - m, std::min(y0, y1) - m, std::max(x0, x1) + m, std::max(y0, y1) + m, 1.1,
              scratches, seed);
    const double dx = x1 - x0, dy = y1 - y0, kx = -std::sin(a), ky = std::cos(a);
    // metalFill has cleared the path, so this begins a fresh one: a crease beside the centre line,
    // from 15% to 80% of the length and easing inward towards the far end.
    cairo_move_to(cr, x0 + 0.15 * dx + 0.15 * w0 * kx, y0 + 0.15 * dy + 0.15 * w0 * ky);
    cairo_line_to(cr, x0 + 0.8 * dx + 0.1 * w1 * kx, y0 + 0.8 * dy + 0.1 * w1 * ky);
    groove(cr, 0.8, 0.35);
}

// The unit circle is laid under a scale that is undone before anything is stroked, so the outline
// keeps an even width. Neither radius may be zero, since Cairo puts the context in an error state
// on a singular matrix.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// The list is a start point, then six numbers per curve down the right-hand side. The first and
// last points should have x = 0, otherwise the halves do not meet on the axis.
void symPath(cairo_t* cr, std::initializer_list<double> list) {
    const std::vector<double> v(list);
    const int count = static_cast<int>(v.size());
    if (count < 2) return;
    cairo_move_to(cr, v[0], v[1]);
    // Integer division drops an incomplete last curve: 20 numbers give three curves, and so would
    // 22.
    const int k = (count - 2) / 6;
    for (int j = 0; j < k; ++j) {
        const double* s = &v[2 + 6 * j];
        cairo_curve_to(cr, s[0], s[1], s[2], s[3], s[4], s[5]);
    }
    // Walks the curves backwards with x negated and the control points swapped. A curve from (30,
    // 70) through (20, 90) and (10, 100) to (0, 100) returns through (-10, 100) and (-20, 90) to
    // (-30, 70).
    for (int j = k - 1; j >= 0; --j) {
        const double* s = &v[2 + 6 * j];
        const double* start = &v[6 * j];  // the end of segment j - 1, or the start point
        cairo_curve_to(cr, -s[2], s[3], -s[0], s[1], -start[0], start[1]);
    }
    cairo_close_path(cr);
}

void piston(cairo_t* cr, double x0, double y0, double x1, double y1, double w, unsigned c) {
    const double L = std::hypot(x1 - x0, y1 - y0), a = std::atan2(y1 - y0, x1 - x0);
    // From here the rod lies along the local x axis from 0 to L, so its outline and its gradient
    // need no trigonometry. If both ends coincide, the two caps form a round dot.
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, a);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -w / 2);
    cairo_line_to(cr, L, -w / 2);
    cairo_arc(cr, L, 0, w / 2, -kPi / 2, kPi / 2);
    cairo_line_to(cr, 0, w / 2);
    cairo_arc(cr, 0, 0, w / 2, kPi / 2, 3 * kPi / 2);
    cairo_close_path(cr);
    // The light band on the rod's upper or left side whichever way it runs.
    const bool flip = std::sin(a) - std::cos(a) > 0;
    // The side at local -w/2 faces (sin a, -cos a) on the page; a positive sum means it points
    // down or right, so the light goes to the other side. A rod running right keeps -w/2, and one
    // running left flips.
    const double top = flip ? w / 2 : -w / 2;
    linearSource(cr, 0, top, 0, -top,
                 {{0, dark(c, 0.2), 1},
                  {0.22, light(c, 0.6), 1},
                  {0.42, c, 1},
                  {0.85, dark(c, 0.45), 1},
                  {1, dark(c, 0.65), 1}});
    // The path is preserved for the outline stroke that follows.
    cairo_fill_preserve(cr);
    stroke(cr, dark(c, 0.8), 0.95, std::max(0.08 * w, 0.5));
    cairo_restore(cr);
}

void steam(cairo_t* cr, double x, double y, double r, double dx, double dy) {
    for (int i = 0; i < 4; ++i) {
        // The four puffs shrink from r to 0.55 r and fade from 0.42 to 0.24 at the centre. dx and
        // dy are steps measured in units of r, not page distances.
        const double R = (1 - 0.15 * i) * r;
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, R);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.42 - 0.06 * i);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 0.92, 0.95, 1, 0.18);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.9, 0.95, 1, 0);
        cairo_arc(cr, x, y, R, 0, 2 * kPi);
        cairo_set_source(cr, g);
        // The context holds its own reference once the source is set, so the pattern can be
        // released before the fill.
        cairo_pattern_destroy(g);
        cairo_fill(cr);
        x += dx * r;
        y += dy * r;
    }
}

void fur(cairo_t* cr, double cx, double cy, double rx, double ry, int count, std::uint32_t seed, double length) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double t = 2 * kPi * rng.unit();
        // The square root spreads the hairs evenly by area instead of crowding them at the centre.
        // The 0.15 leaves the innermost part bare, out to about 0.39 of the radii.
        const double q = std::sqrt(0.15 + 0.85 * rng.unit());
        const double x = cx + rx * q * std::cos(t), y = cy + ry * q * std::sin(t);
        cairo_move_to(cr, x, y);
        // A hair points outward from the centre, with a constant lean to the right and down the
        // page, so its length varies with its direction.
        cairo_line_to(cr, x + length * (std::cos(t) + 0.3), y + length * (std::sin(t) + 0.6));
        groove(cr, 0.55, 0.3);
    }
}

void bolt(cairo_t* cr, double x0, double y0, double x1, double y1, std::uint32_t seed, unsigned c, double w) {
    // The floor on L avoids dividing by zero when the ends coincide.
    const double dx = x1 - x0, dy = y1 - y0, L = std::max(std::hypot(dx, dy), 0.01);
    const double nx = -dy / L, ny = dx / L;
    Rng rng(seed);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    for (int k = 1; k <= 6; ++k) {
        // The offset is at most a tenth of the length to either side. The ends themselves are not
        // moved, so a bolt meets exactly the points it was given.
        const double j = (2 * rng.unit() - 1) * 0.1 * L;
        cairo_line_to(cr, x0 + k / 7.0 * dx + j * nx, y0 + k / 7.0 * dy + j * ny);
    }
    cairo_line_to(cr, x1, y1);
    const Copy path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Widest and faintest first, so the white core ends on top. With w = 0.45 the strokes are
    // about 2.0, 0.9 and 0.3 wide.
    stroke(cr, c, 0.2, 4.5 * w);
    path.append();
    stroke(cr, c, 0.55, 2 * w);
    path.append();
    stroke(cr, 0xFFFFFF, 0.95, 0.7 * w);
}

// ---- mechanisms ---------------------------------------------------------------------

void feather(cairo_t* cr, double x0, double y0, double x1, double y1, double w, unsigned c, unsigned inlay,
             unsigned tip) {
    // With coinciding ends the floor makes e a zero vector instead of dividing by zero.
    const double L = std::max(std::hypot(x1 - x0, y1 - y0), 0.01);
    const double ex = (x1 - x0) / L, ey = (y1 - y0) / L, nx = -ey, ny = ex;
    cairo_new_path(cr);
    vane(cr, x0, y0, ex, ey, L, w);
    // Taken before metalFill uses up the path, because the tip colour is clipped to the same vane.
    const Copy shape(cr);
    metalFill(cr, c, std::min(x0, x1) - w, std::min(y0, y1) - w, std::max(x0, x1) + w, std::max(y0, y1) + w, 0.8, 0,
              1);
    // Zero stands for no tip colour, and likewise for no inlay below, so pure black cannot be
    // asked for in either.
    if (tip != 0) {
        cairo_save(cr);
        shape.append();
        cairo_clip(cr);
        const double gx = x0 + 1.05 * L * ex, gy = y0 + 1.05 * L * ey;
        // The centre lies 5% beyond the tip. The colour is solid back to 65% of the feather's
        // length and has faded out at 60%.
        radialSource(cr, gx, gy, 0.2 * L, gx, gy, 0.45 * L, {{0, tip, 1}, {0.8, tip, 1}, {1, tip, 0}});
        cairo_paint(cr);
        cairo_restore(cr);
    }
    if (inlay != 0) {
        cairo_new_path(cr);
        // The inlay is a smaller vane covering 18% to 86% of the length, which leaves a border of
        // the base metal round it.
        vane(cr, x0 + 0.18 * L * ex, y0 + 0.18 * L * ey, ex, ey, 0.68 * L, 0.42 * w);
        enamelFill(cr, inlay, x0, y0, x1, y1, 0.5, light(c, 0.2));
    }
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + 0.92 * L * ex, y0 + 0.92 * L * ey);
    stroke(cr, light(c, 0.55), 0.85, std::max(0.12 * w, 0.5));
    for (int i = 1; i <= 5; ++i) {
        const double t = 0.12 + 0.13 * i, bx = x0 + t * L * ex, by = y0 + t * L * ey;
        // The sine makes the barbs longest near the middle: its value is 0.76 at t = 0.25 and 0.46
        // at t = 0.77.
        const double k = std::sin(1.1 * t * kPi);
        for (int s : {1, -1})
            pk::line(cr, bx, by, bx + s * 0.75 * k * w * nx + 0.5 * w * ex, by + s * 0.75 * k * w * ny + 0.5 * w * ey,
                     0.35, dark(c, 0.6), 0.45);
    }
    rivet(cr, x0 + 0.3 * w * ex, y0 + 0.3 * w * ey, std::max(0.14 * w, 0.8), kBrass);
}

void pipe(cairo_t* cr, pm::V from, pm::V c1, pm::V c2, pm::V to, double w, unsigned c) {
    const double x0 = from.x, y0 = from.y, c1x = c1.x, c1y = c1.y, c2x = c2.x, c2y = c2.y, x1 = to.x, y1 = to.y;
    // Laid again for the three strokes, since a stroke clears the path. The last one runs inside a
    // translate, which shifts its highlight up and left.
    auto path = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, c1x, c1y, c2x, c2y, x1, y1);
    };
    // Flat caps stop the tube at its end points, under the collars. The setting stays in force
    // after the return, unlike the round caps that groove leaves.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    path();
    stroke(cr, dark(c, 0.75), 1, w + 1.2);
    path();
    stroke(cr, c, 1, w);
    cairo_save(cr);
    cairo_translate(cr, -0.2 * w, -0.2 * w);
    path();
    stroke(cr, light(c, 0.6), 0.75, 0.3 * w);
    cairo_restore(cr);
    // The collars come last to cover the cut ends. Their radius of 0.75 w exceeds the dark
    // stroke's half-width once w is above 2.4.
    for (auto [x, y] : {std::pair{x0, y0}, std::pair{x1, y1}}) {
        cairo_new_path(cr);
        disc(cr, x, y, 0.75 * w);
        metalFill(cr, kBrass, x - w, y - w, x + w, y + w, 0.5, 0, 1);
    }
}

void lensEye(cairo_t* cr, double x, double y, double r, unsigned c) {
    // Built from back to front: the halo, the brass rim, the glass with its iris lines, the
    // glowing pupil and a small highlight to the upper left.
    pk::glowDot(cr, x, y, 2.6 * r, c, 0.5);
    ring(cr, x, y, 1.38 * r, r);
    metalFill(cr, kBrass, x - 1.4 * r, y - 1.4 * r, x + 1.4 * r, y + 1.4 * r, std::max(0.08 * r, 0.4), 0, 1);
    pk::glass(cr, x, y, r, r, c);
    for (int k = 0; k < 6; ++k) {
        // An iris line ends 0.7 radians further round than it starts, so the six form a swirl and
        // not a star.
        const double a = k * kPi / 3 + 0.3;
        pk::line(cr, x + 0.4 * r * std::cos(a), y + 0.4 * r * std::sin(a), x + 0.92 * r * std::cos(a + 0.7),
                 y + 0.92 * r * std::sin(a + 0.7), std::max(0.07 * r, 0.2), dark(c, 0.6), 0.5);
    }
    pk::glowDot(cr, x, y, 0.55 * r, light(c, 0.3), 0.9);
    fillDisc(cr, x - 0.35 * r, y - 0.38 * r, 0.22 * r, 0xFFFFFF, 0.8);
}

// Draws a tapering plate from a root of width w to a point. bend is a fraction of the length and
// shifts the curves sideways, while root and tip stay put: 0.18 on a length of 22.8 moves the
// first control points by about 4.1.
void blade(cairo_t* cr, double x0, double y0, double x1, double y1, double w, double bend, unsigned c,
           double lineWidth) {
    const double L = std::max(std::hypot(x1 - x0, y1 - y0), 0.01);
    const double ex = (x1 - x0) / L, ey = (y1 - y0) / L, nx = -ey, ny = ex;
    const double bx = bend * L * nx, by = bend * L * ny;
    // t runs along the blade, s is the distance across it and b the share of the bend, which is 0
    // at the root so that its position does not shift.
    auto at = [&](double t, double s, double b) {
        return std::pair{x0 + t * L * ex + s * nx + b * bx, y0 + t * L * ey + s * ny + b * by};
    };
    cairo_new_path(cr);
    auto [sx, sy] = at(0, 0.5 * w, 0);
    cairo_move_to(cr, sx, sy);
    auto [a1x, a1y] = at(0.4, 0.45 * w, 1);
    auto [a2x, a2y] = at(0.8, 0.15 * w, 0.8);
    cairo_curve_to(cr, a1x, a1y, a2x, a2y, x1, y1);
    auto [b1x, b1y] = at(0.8, -0.15 * w, 0.8);
    auto [b2x, b2y] = at(0.4, -0.45 * w, 1);
    auto [ex2, ey2] = at(0, -0.5 * w, 0);
    cairo_curve_to(cr, b1x, b1y, b2x, b2y, ex2, ey2);
    cairo_close_path(cr);
    // The box is taken from the two ends and the width, not from the bend, so a strongly curved
    // blade is shaded as if it were straight.
    metalFill(cr, c, std::min(x0, x1) - 0.5 * w, std::min(y0, y1) - 0.5 * w, std::max(x0, x1) + 0.5 * w,
              std::max(y0, y1) + 0.5 * w, lineWidth, 0, 1);
    cairo_move_to(cr, x0, y0);
    auto [c1x, c1y] = at(0.4, 0, 1);
    auto [c2x, c2y] = at(0.8, 0, 0.8);
    // The highlight stops at 97% of the length, short of the sharp point.
    auto [tx, ty] = at(0.97, 0, 0);
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, tx, ty);
    stroke(cr, light(c, 0.6), 0.55, std::max(0.1 * w, 0.4));
}

void dial(cairo_t* cr, double cx, double cy, double r, double a1, double a2) {
    cairo_new_path(cr);
    disc(cr, cx, cy, r);
    enamelFill(cr, 0xEEE2C4, cx - r, cy - r, cx + r, cy + r, 0, kBrass);
    for (int i = 0; i < 12; ++i) {
        // Angle 0 points right and angles grow clockwise on the page, 30 degrees a mark; the hands
        // use the same convention, in radians. Marks 0, 3, 6 and 9 are longer and thicker.
        const double a = i * kPi / 6, co = std::cos(a), si = std::sin(a);
        const bool major = i % 3 == 0;
        const double from = major ? 0.68 * r : 0.78 * r;
        pk::line(cr, cx + from * co, cy + from * si, cx + 0.9 * r * co, cy + 0.9 * r * si, major ? 0.09 * r : 0.04 * r,
                 0x2A2018, 0.9);
    }
    cairo_new_path(cr);
    disc(cr, cx, cy, 0.55 * r);
    stroke(cr, 0x2350A8, 0.25, 0.05 * r);
    // a1 sets the short, wide hand and a2 the long, narrow one. The gem afterwards covers the
    // point where they meet.
    blade(cr, cx, cy, cx + 0.5 * r * std::cos(a1), cy + 0.5 * r * std::sin(a1), 0.14 * r, 0, 0x30241A, 0.3);
    blade(cr, cx, cy, cx + 0.82 * r * std::cos(a2), cy + 0.82 * r * std::sin(a2), 0.09 * r, 0, 0x30241A, 0.3);
    pk::gem(cr, cx, cy, 0.12 * r, 0xB01830);
    ring(cr, cx, cy, 1.16 * r, r);
    metalFill(cr, 0xF0C860, cx - 1.16 * r, cy - 1.16 * r, cx + 1.16 * r, cy + 1.16 * r, 0.6, 0, 1);
}

void gear(cairo_t* cr, double cx, double cy, double r, int teeth, unsigned c, double angle, double glow,
          unsigned glowColour) {
    // The angle from one tooth to the next; teeth must be positive.
    const double s = 2 * kPi / teeth;
    if (glow > 0) pk::glowDot(cr, cx, cy, 1.8 * r, glowColour, glow);
    cairo_new_path(cr);
    auto polar = [&](double rho, double t) { cairo_line_to(cr, cx + rho * std::cos(t), cy + rho * std::sin(t)); };
    for (int i = 0; i < teeth; ++i) {
        const double t = i * s + angle;
        if (i == 0)
            cairo_move_to(cr, cx + 0.82 * r * std::cos(t - 0.25 * s), cy + 0.82 * r * std::sin(t - 0.25 * s));
        else
            polar(0.82 * r, t - 0.25 * s);
        polar(r, t - 0.15 * s);
        polar(r, t + 0.15 * s);
        polar(0.82 * r, t + 0.25 * s);
        // The root arc covers the gap from this tooth to the start of the next, at t + 0.75 s. A
        // tooth thus takes half the pitch at its base and 0.3 of it at its top.
        cairo_arc(cr, cx, cy, 0.82 * r, t + 0.25 * s, t + 0.75 * s);
    }
    cairo_close_path(cr);
    metalFill(cr, c, cx - r, cy - r, cx + r, cy + r, std::max(0.06 * r, 0.3), 0, 1);
    // Gears of radius 3 or less stay solid, as the openings would be too small to read.
    if (r > 3) {
        for (int j = 0; j < 10; j += 2) {
            // Stepping j by two gives five openings 72 degrees apart. Taking 0.44 radians off the
            // sweep leaves spokes of that angle between them.
            const double b = j * kPi / 5 + angle + 0.22, f = b + 2 * kPi / 5 - 0.44;
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, 0.64 * r, b, f);
            cairo_arc_negative(cr, cx, cy, 0.34 * r, f, b);
            cairo_close_path(cr);
            src(cr, glow > 0 ? light(glowColour, 0.25) : dark(c, 0.8), 0.9);
            cairo_fill(cr);
        }
    }
    cairo_new_path(cr);
    disc(cr, cx, cy, 0.3 * r);
    metalFill(cr, light(c, 0.1), cx - 0.3 * r, cy - 0.3 * r, cx + 0.3 * r, cy + 0.3 * r, std::max(0.04 * r, 0.25), 0,
              1);
    fillDisc(cr, cx, cy, 0.1 * r, dark(c, 0.85), 1);
}

void coreWindow(cairo_t* cr, double cx, double cy, double r, unsigned c, double angle) {
    pk::glowDot(cr, cx, cy, 2.2 * r, c, 0.35);
    fillDisc(cr, cx, cy, r, 0x060C16, 1);
    // The gears reach past the window: the second one's centre is about 0.83 r out with a radius
    // of 0.42 r. The clip cuts them off at the glass.
    cairo_save(cr);
    disc(cr, cx, cy, r);
    cairo_clip(cr);
    pk::glowDot(cr, cx, cy, 1.1 * r, c, 0.8);
    // One angle drives the three gears, the second turning the opposite way and faster. With r = 6
    // their radii are 4.32, 2.52 and 1.8, so the first alone gets spokes.
    gear(cr, cx - 0.12 * r, cy - 0.1 * r, 0.72 * r, 12, light(kBrass, 0.1), angle, 0.6, c);
    gear(cr, cx + 0.62 * r, cy + 0.55 * r, 0.42 * r, 8, 0xC8703A, -1.7 * angle, 0.4, c);
    gear(cr, cx - 0.7 * r, cy + 0.6 * r, 0.3 * r, 7, 0x8C98AA, 2.3 * angle, 0.3, c);
    radialSource(cr, cx - 0.3 * r, cy - 0.35 * r, 0.05 * r, cx, cy, r,
                 {{0, 0xFFFFFF, 0.35}, {0.5, c, 0.12}, {1, dark(c, 0.6), 0.45}});
    // The glass tint is painted over the gears while the clip still holds, darkening towards the
    // rim.
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, cx - 0.35 * r, cy - 0.45 * r);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 0.4 * r, 0.18 * r);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Undoing the scale keeps the oval already laid in the path, ready for the fill.
    cairo_restore(cr);
    src(cr, 0xFFFFFF, 0.5);
    cairo_fill(cr);
    // Drawn outside the clip, the frame covers the cut edge of the glass. The rivets at 1.11 r sit
    // midway between its inner and outer edge.
    ring(cr, cx, cy, 1.22 * r, r);
    metalFill(cr, kBrass, cx - 1.22 * r, cy - 1.22 * r, cx + 1.22 * r, cy + 1.22 * r, 0.8, 0, 1);
    for (int k = 0; k < 12; ++k)
        rivet(cr, cx + 1.11 * r * std::cos(k * kPi / 6), cy + 1.11 * r * std::sin(k * kPi / 6), std::max(0.05 * r, 0.6),
              kBrass);
}

// ---- what the painters share ----------------------------------------------------------

void circle(cairo_t* cr, double x, double y, double r) {
    // Unlike disc, this drops whatever path was there, so it cannot be used to add a second circle
    // to a shape.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_new_path(cr);
    ellipsePath(cr, cx, cy, rx, ry, angle);
}

void sym(cairo_t* cr, std::initializer_list<double> list) {
    cairo_new_path(cr);
    symPath(cr, list);
}

void segment(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

void curve(cairo_t* cr, double x0, double y0, double ax, double ay, double bx, double by, double x1, double y1) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, ax, ay, bx, by, x1, y1);
}

void rect(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_new_path(cr);
    const Frame f(x0, y0, x1, y1);
    // Sorting the corners keeps width and height from going negative.
    cairo_rectangle(cr, f.x0, f.y0, f.x1 - f.x0, f.y1 - f.y0);
}

void metalDisc(cairo_t* cr, double x, double y, double r, unsigned c, double lineWidth) {
    circle(cr, x, y, r);
    metalFill(cr, c, x - r, y - r, x + r, y + r, lineWidth, kPlain, kNoSeed);
}

void enamelDisc(cairo_t* cr, double x, double y, double r, unsigned c, double rimWidth, unsigned rimColour) {
    circle(cr, x, y, r);
    enamelFill(cr, c, x - r, y - r, x + r, y + r, rimWidth, rimColour);
}

// w is the half-width, and c0 and c1 are control heights, not the crest: the middle lies at a
// quarter of y0 plus three quarters of c0. With y0 = 36 and c0 = 18 the upper edge peaks at 22.5.
void archBand(cairo_t* cr, double w, double y0, double c0, double y1, double c1) {
    cairo_new_path(cr);
    cairo_move_to(cr, -w, y0);
    cairo_curve_to(cr, -30, c0, 30, c0, w, y0);
    cairo_line_to(cr, w, y1);
    cairo_curve_to(cr, 30, c1, -30, c1, -w, y1);
    cairo_close_path(cr);
}

void scaleRows(cairo_t* cr, const ScaleRows& rows) {
    for (int k = 0; k < rows.rows; ++k) {
        const double y = rows.y0 + rows.dy * k;
        // Odd and even rows start at their own x so the scales interlock, and later rows overlap
        // earlier ones. step must be positive, or the loop does not end.
        for (double x = k % 2 ? rows.xOdd : rows.xEven; x < rows.xEnd; x += rows.step) {
            cairo_new_path(cr);
            // From 0 to pi is the lower half of the circle, because y grows down the page.
            cairo_arc(cr, x, y, rows.r, 0, kPi);
            cairo_close_path(cr);
            // Casting cuts x / r to a whole number, and adding k shifts the accent colour from row
            // to row. With r = 10, x = 25 and k = 1 the sum is 2 + 1, so that scale gets it.
            const bool third = (static_cast<int>(x / rows.r) + k) % 3 == 0;
            metalFill(cr, third ? rows.third : rows.base, x - rows.r, y - rows.r, x + rows.r, y + rows.r, 0.5, kPlain,
                      kNoSeed);
        }
    }
}

// Fades from clear at from to full strength at to, in either direction along x. Cairo extends the
// end colours beyond the gradient and the paint fills the whole clip, so the caller must clip to
// the body first.
void flankShade(cairo_t* cr, double from, double to, double r, double g, double b, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(from, 0, to, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, r, g, b, alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_paint(cr);
}

}  // namespace gfx::clockwork
