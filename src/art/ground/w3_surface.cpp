// The Asteroid Belt's larger objects of rock and ring: crystal clusters,
// faceted chunks, impact craters and fossil skeletons.
#include <algorithm>
#include <cmath>

#include "art/ground/w3_internal.h"
#include "gfx/core/paintkit.h"

namespace gfx::w3 {

using gfx::pk::dark;
using gfx::pk::light;
using gfx::pk::mix;
using gfx::pk::src;

namespace {

// Cosine of 45 degrees. The sum of -kR2 times x and y tells how far a unit direction points to the
// upper left, where the light is.
constexpr double kR2 = 0.7071067811865476;

// One prism of a cluster: (dx, dy) moves its base off the cluster's centre, and angle points from
// base to tip. Prisms are kept in a list because shadows, bodies and tip glows are painted in
// separate sweeps.
struct Pr {
    double angle, len, width, dx, dy;
};

// An open path through the points.
template <class Points>
void path(cairo_t* cr, const Points& pts) {
    bool first = true;
    for (const P& p : pts) {
        if (first) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
        first = false;
    }
}

// Needed beside the vector version because a template such as path cannot deduce its type from a
// braced list.
void polygon(cairo_t* cr, std::initializer_list<P> pts) {
    path(cr, pts);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, const std::vector<P>& pts) {
    path(cr, pts);
    cairo_close_path(cr);
}

void polyline(cairo_t* cr, std::initializer_list<P> pts, u32 c, double a, double width) {
    path(cr, pts);
    src(cr, c, a);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

// All shadows go down first, then the glow and rubble, then the prisms, then the tip glows. So no
// shadow darkens a neighbouring prism and no prism hides a tip glow.
int crystalCluster(cairo_t* cr, double x, double y, double r, u32 c, u32 seed) {
    Rng g(seed);
    const int n = 3 + static_cast<int>(4 * g.unit());
    const double a0 = 2 * kPi * g.unit();
    std::vector<Pr> prisms;
    for (int k = 0; k < n; ++k) {
        // Each prism takes six draws whether they are used or not, which keeps the sequence
        // steady: B matters only for odd k, where a value below 0.35 sends the prism out on the
        // opposite side.
        const double A = g.unit(), B = g.unit(), C = g.unit(), D = g.unit(), E = g.unit(), F = g.unit();
        const double flip = (k % 2 == 1 && B < 0.35) ? kPi : 0;
        Pr p;
        p.angle = (2.8 * A - 1.4) + a0 + flip;
        p.len = (0.45 + 0.55 * C) * r * (k == 0 ? 1.15 : 1);
        p.width = (0.34 + 0.12 * D) * p.len;
        p.dx = (0.24 * E - 0.12) * r;
        p.dy = (0.24 * F - 0.12) * r;
        prisms.push_back(p);
    }
    // Prisms pointing up the tile first: nearer ones cover farther ones.
    std::sort(prisms.begin(), prisms.end(),
              [](const Pr& a, const Pr& b) { return std::sin(a.angle) < std::sin(b.angle); });
    for (const Pr& p : prisms) {
        const double bx = x + p.dx, by = y + p.dy, co = std::cos(p.angle), si = std::sin(p.angle);
        polygon(cr, {{bx - 0.4 * p.width, by},
                     {bx + p.len * co + 0.35 * p.len, by + p.len * si + 0.3 * p.len},
                     {bx + 0.4 * p.width, by + 0.3 * p.width}});
        src(cr, 0x000000, 0.35);
        cairo_fill(cr);
    }
    glow(cr, x, y, 1.2 * r, dark(c, 0.35), 0.35);
    for (int i = 0; i < 5; ++i) {
        // e1 becomes the rock's seed; scaled to at most 1000000000 it fits a u32. rock runs a
        // generator of its own, so the number of draws it takes does not disturb this one.
        const double e1 = g.unit(), e2 = g.unit(), e3 = g.unit(), e4 = g.unit();
        rock(cr, x + (0.7 * e4 - 0.35) * r, y + (0.7 * e3 - 0.35) * r, (0.06 + 0.06 * e2) * r, 0x34304A,
             static_cast<u32>(e1 * 1000000000.0), false, 0.35);
    }
    for (const Pr& p : prisms) {
        const double co = std::cos(p.angle), si = std::sin(p.angle);
        const P B{x + p.dx, y + p.dy}, T{B.x + p.len * co, B.y + p.len * si};
        const P h{-si * p.width / 2, co * p.width / 2};
        // S is the shoulder: the prism keeps its full width for 76 percent of its length, then
        // narrows to the tip T.
        const P S{B.x + 0.76 * p.len * co, B.y + 0.76 * p.len * si};
        auto face = [&](std::initializer_list<P> pts, double f) {
            polygon(cr, pts);
            linear(cr, B.x, B.y, T.x, T.y,
                   {{0, dark(mix(dark(c, 0.55), light(c, 0.25), f), 0.35)}, {1, mix(dark(c, 0.45), light(c, 0.4), f)}});
            cairo_fill(cr);
        };
        // This face looks along (si, -co); the dot product with the light direction, moved from
        // -1..1 to 0..1, is its brightness. A prism pointing straight up has co = 0 and si = -1,
        // which gives its left face 0.85 and its right face 0.15.
        face({{B.x - h.x, B.y - h.y}, {S.x - h.x, S.y - h.y}, T, B}, ((co - si) * kR2 + 1) / 2);
        face({B, T, {S.x + h.x, S.y + h.y}, {B.x + h.x, B.y + h.y}}, ((si - co) * kR2 + 1) / 2);
        polyline(cr, {{B.x + 0.1 * p.len * co, B.y + 0.1 * p.len * si}, T}, light(c, 0.55), 0.55,
                 std::max(0.35, 0.07 * p.width));
        polyline(cr, {{S.x - h.x, S.y - h.y}, {S.x + 0.04 * p.len * co, S.y + 0.04 * p.len * si}, {S.x + h.x, S.y + h.y}},
                 light(c, 0.35), 0.4, std::max(0.3, 0.05 * p.width));
        // Stroked last to cover the edges of both faces, and left open across the base.
        polyline(cr, {{B.x - h.x, B.y - h.y}, {S.x - h.x, S.y - h.y}, T, {S.x + h.x, S.y + h.y}, {B.x + h.x, B.y + h.y}},
                 dark(c, 0.8), 0.8, std::max(0.35, 0.06 * p.width));
    }
    for (const Pr& p : prisms)
        if (p.len > 0.7 * r) {
            const double bx = x + p.dx, by = y + p.dy;
            glow(cr, bx + 0.9 * p.len * std::cos(p.angle), by + 0.9 * p.len * std::sin(p.angle), 0.9 * p.width,
                 light(c, 0.2), 0.3);
        }
    return n;
}

// A flat top ringed by sloping sides, each side joining an edge of the outline to the matching
// edge of the top. A scales the opacity of every layer, so a faint chunk fades as a whole.
int facetChunk(cairo_t* cr, double x, double y, double r, u32 c, u32 seed, double A) {
    Rng g(seed);
    const int n = 6 + static_cast<int>(4 * g.unit());
    const double k = 0.65 + 0.35 * g.unit();
    const double a = kPi * g.unit();
    const double tx = x - 0.12 * r, ty = y - 0.14 * r;
    const double O = 0.38 + 0.17 * g.unit();
    const double ca = std::cos(a), sa = std::sin(a);
    std::vector<P> outer(static_cast<std::size_t>(n)), top(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // A corner strays at most a quarter step, so the corners keep their order: with n = 6 each
        // stays within 15 degrees of its multiple of 60 before the squash.
        const double th = (0.5 * g.unit() - 0.25 + i) * 2 * kPi / n;
        const double rho = (0.75 + 0.25 * g.unit()) * r;
        const double ex = rho * std::cos(th), ey = k * rho * std::sin(th);
        P& o = outer[static_cast<std::size_t>(i)];
        o = {x + ex * ca - ey * sa, y + ex * sa + ey * ca};
        P& t = top[static_cast<std::size_t>(i)];
        // Each top corner follows its outline corner at about O times the distance. x and y take
        // separate draws, so the top echoes the outline without being an exact smaller copy.
        t.x = tx + (0.85 + 0.3 * g.unit()) * (o.x - x) * O;
        t.y = ty + (0.85 + 0.3 * g.unit()) * (o.y - y) * O;
    }
    // How much an edge faces the upper left, seen from (cx, cy).
    auto facing = [](P p, P q, double cx, double cy) {
        const double mx = 0.5 * (p.x + q.x) - cx, my = 0.5 * (p.y + q.y) - cy;
        // The cosine between the upper left and the direction from the centre to the edge's
        // middle, about 0.71 for an edge due left. The tiny term prevents 0 / 0 when that middle
        // falls on the centre.
        return (-kR2 * mx - kR2 * my) / (std::hypot(mx, my) + 1e-9);
    };
    for (int i = 0; i < n; ++i) {
        const std::size_t a0 = static_cast<std::size_t>(i), j = static_cast<std::size_t>((i + 1) % n);
        const double L = facing(outer[a0], outer[j], x, y);
        polygon(cr, {outer[a0], outer[j], top[j], top[a0]});
        const double f = (1 + L) / 2;
        // Squaring keeps the bright colour for sides well turned to the light: at L = 0, f is 0.5
        // but the mix takes only 0.25.
        src(cr, mix(dark(c, 0.68), light(c, 0.12), f * f), A);
        cairo_fill_preserve(cr);
        src(cr, dark(c, 0.7), 0.35 * A);
        cairo_set_line_width(cr, std::max(0.35, 0.02 * r));
        cairo_stroke(cr);
    }
    polygon(cr, top);
    linear(cr, tx - 0.5 * r, ty - 0.5 * r, tx + 0.5 * r, ty + 0.5 * r,
           {{0, light(c, 0.1), A}, {0.6, dark(c, 0.12), A}, {1, dark(c, 0.25), A}});
    cairo_fill(cr);
    for (int i = 0; i < n; ++i) {
        const std::size_t a0 = static_cast<std::size_t>(i), j = static_cast<std::size_t>((i + 1) % n);
        const double L = facing(top[a0], top[j], tx, ty);
        // Edges turned from the light get no highlight. The weakest one drawn, at L = -0.1, has
        // alpha 0.165 A, the strongest 0.55 A.
        if (L < -0.1) continue;
        polyline(cr, {top[a0], top[j]}, light(c, 0.45), (0.35 * L + 0.2) * A, std::max(0.4, 0.035 * r));
    }
    if (r > 14) glow(cr, tx + 0.1 * r, ty + 0.12 * r, 0.7 * r, 0x142838, 0.3 * A);
    int crack = -1;
    if (r > 12) {
        crack = crackCorner(n, g.unit());
        // The crack ends at the outline corner roughly opposite its start: n = 7 and crack = 5
        // give (3 + 5) % 7 = 1.
        const std::size_t i0 = static_cast<std::size_t>(crack), i1 = static_cast<std::size_t>((n / 2 + crack) % n);
        const double q1 = g.unit(), q2 = g.unit();
        polyline(cr,
                 {top[i0],
                  {0.5 * (top[i0].x + top[i1].x) + (0.2 * q2 - 0.1) * r,
                   0.5 * (top[i0].y + top[i1].y) + (0.2 * q1 - 0.1) * r},
                  outer[i1]},
                 light(c, 0.55), 0.22 * A, std::max(0.3, 0.015 * r));
    }
    polygon(cr, outer);
    src(cr, dark(c, 0.8), 0.7 * A);
    cairo_set_line_width(cr, std::max(0.4, 0.025 * r));
    cairo_stroke(cr);
    return crack;
}

// Drawn in coordinates centred on the crater and flattened by q, so plain circles come out as
// ellipses and all parts share one shape. The result stays 0 for r up to 25.
int crater(cairo_t* cr, double x, double y, double r, u32 c, u32 seed) {
    Rng g(seed);
    const double q = 0.85 + 0.15 * g.unit();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, q);
    circle(cr, 0, 0, 1.75 * r);
    radial(cr, 0, 0, r, 0, 0, 1.75 * r, {{0, light(c, 0.15), 0.35}, {1, c, 0}});
    cairo_fill(cr);
    int rays = 0;
    if (r > 25) {
        rays = 6 + static_cast<int>(6 * g.unit());
        for (int i = 0; i < rays; ++i) {
            const double angle = 2 * kPi * g.unit();
            const double length = (1.4 + g.unit()) * r;
            // A thin spike with its base on the rim and its tip 1.4 to 2.4 r out. The rim disc
            // painted afterwards covers its root.
            polygon(cr, {{r * std::cos(angle - 0.08), r * std::sin(angle - 0.08)},
                         {length * std::cos(angle), length * std::sin(angle)},
                         {r * std::cos(angle + 0.08), r * std::sin(angle + 0.08)}});
            src(cr, light(c, 0.2), 0.12);
            cairo_fill(cr);
        }
    }
    circle(cr, 0, 0, 1.16 * r);
    linear(cr, -r, -r, r, r, {{0, light(c, 0.2)}, {0.5, c}, {1, dark(c, 0.4)}});
    cairo_fill(cr);
    circle(cr, 0, 0, r);
    src(cr, dark(c, 0.72), 1);
    cairo_fill_preserve(cr);
    // Holds the next disc inside the bowl. That disc sits to the lower right and would reach 1.32
    // r there, while to the upper left it stops near 0.48 r and leaves the dark floor bare as the
    // wall's shadow.
    cairo_clip(cr);
    circle(cr, 0.3 * r, 0.3 * r, 0.9 * r);
    radial(cr, 0.05 * r, 0.05 * r, 0, 0.3 * r, 0.3 * r, 0.9 * r,
           {{0, dark(c, 0.42)}, {0.7, dark(c, 0.22)}, {1, light(c, 0.06)}});
    cairo_fill(cr);
    // Only the largest craters get a central peak, painted while the bowl's clip still holds.
    if (r > 45) {
        const double pa = 3 * g.unit();
        const double cp = std::cos(pa), sp = std::sin(pa);
        std::vector<P> pts;
        for (int N = 0; N < 7; ++N) {
            const double th = (0.6 * g.unit() - 0.3 + N) * 2 * kPi / 7;
            const double rho = (1 - 0.35 * g.unit()) * 0.18 * r;
            const double ex = rho * std::cos(th), ey = 0.8 * rho * std::sin(th);
            pts.push_back({0.1 * r + ex * cp - ey * sp, 0.1 * r + ex * sp + ey * cp});
        }
        smoothPath(cr, pts, 0.06 * r, 0.05 * r);
        src(cr, 0x000000, 0.45);
        cairo_fill(cr);
        smoothPath(cr, pts, 0, 0);
        radial(cr, 0.04 * r, 0.04 * r, 0, 0.1 * r, 0.1 * r, 0.2 * r, {{0, light(c, 0.15)}, {1, dark(c, 0.35)}});
        cairo_fill(cr);
    }
    // Lifts the bowl's clip, which would cut away the highlight at 1.12 r. It drops the crater's
    // coordinates as well, so they are set up again.
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, q);
    cairo_new_path(cr);
    // Lights the inner wall at the lower right; the arc after it lights the outer slope at the
    // upper left. Both surfaces face the light.
    cairo_arc(cr, 0, 0, 0.93 * r, -0.05 * kPi, 0.55 * kPi);
    src(cr, light(c, 0.22), 0.55);
    cairo_set_line_width(cr, std::max(0.6, 0.09 * r));
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1.12 * r, 0.95 * kPi, 1.55 * kPi);
    src(cr, light(c, 0.4), 0.45);
    cairo_set_line_width(cr, std::max(0.5, 0.05 * r));
    cairo_stroke(cr);
    cairo_restore(cr);
    return rays;
}

// Lays out thirteen spine points first, tail at 0 and head at 12. Ribs, vertebrae and skull are
// then placed on them and painted in that order, so the vertebrae cover the ribs' roots.
void fossil(cairo_t* cr, double x, double y, double r, u32 seed) {
    constexpr u32 bone = 0x6E6656;
    Rng g(seed);
    const double a = 2 * kPi * g.unit();
    const double b = g.unit() - 0.5;
    const P dir{std::cos(a), std::sin(a)}, side{std::cos(a + kPi / 2), std::sin(a + kPi / 2)};
    P p[13];
    double th[13];
    for (int k = 0; k <= 12; ++k) {
        const double t = k / 12.0 - 0.5;
        // Zero at both ends and b * r / 4 in the middle, so the spine bows to one side as a
        // parabola.
        const double bow = b * r * (0.25 - t * t);
        p[k] = {x + 2.4 * r * t * dir.x + bow * side.x, y + 2.4 * r * t * dir.y + bow * side.y};
        th[k] = a + 2 * b * t;
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        const bool shadow = pass == 0;
        const double off = shadow ? 0.06 * r : 0;
        for (int m = 2; m <= 9; ++m) {
            const double v = g.unit();
            // The sine shapes the rib cage: it is 1 at m = 6 and half that at m = 2.
            const double L = ((0.9 + 0.1 * v) * 0.4 + 0.6) * std::sin(m * kPi / 12) * r * 0.9;
            const P dm{std::cos(th[m]), std::sin(th[m])};
            for (int sg : {-1, 1}) {
                const double phi = th[m] + sg * kPi / 2;
                const P nphi{std::cos(phi), std::sin(phi)};
                const P o{p[m].x + off, p[m].y + off};
                const P end{o.x + L * nphi.x - 0.45 * L * dm.x, o.y + L * nphi.y - 0.45 * L * dm.y};
                cairo_move_to(cr, o.x, o.y);
                cairo_curve_to(cr, o.x + 0.7 * L * nphi.x, o.y + 0.7 * L * nphi.y, end.x + 0.1 * L * dm.x,
                               end.y + 0.1 * L * dm.y, end.x, end.y);
                if (shadow) src(cr, 0x000000, 0.4);
                else src(cr, ((std::cos(phi) + std::sin(phi) < 0) == (sg < 0)) ? light(bone, 0.15) : bone, 0.85);
                cairo_set_line_width(cr, 0.065 * r);
                cairo_stroke(cr);
            }
        }
    }
    // Back to cairo's default cap by hand, since no save surrounds the ribs and the round one
    // would carry over to later strokes.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int k = 0; k <= 12; ++k) {
        // Thickest a little before the middle, close to 0.1 r at k = 5, and thinning to about 0.06
        // r at the tail and 0.05 r at the head.
        const double rv = (1 - std::fabs(k / 12.0 - 0.45) * 0.9) * 0.1 * r;
        fillCircle(cr, p[k].x + 0.4 * rv, p[k].y + 0.4 * rv, rv, 0x000000, 0.4);
        circle(cr, p[k].x, p[k].y, rv);
        radial(cr, p[k].x - 0.4 * rv, p[k].y - 0.4 * rv, 0, p[k].x, p[k].y, rv,
               {{0, light(bone, 0.3)}, {1, dark(bone, 0.35)}});
        cairo_fill(cr);
    }
    const double R = 0.28 * r;
    std::vector<P> skull;
    for (int i = 0; i < 8; ++i) {
        const double ph = (0.6 * g.unit() - 0.3 + i) * 2 * kPi / 8;
        const double rho = (1 - 0.15 * g.unit()) * R;
        const double ex = rho * std::cos(ph), ey = 0.7 * rho * std::sin(ph);
        skull.push_back({p[12].x + 0.6 * R * dir.x + ex * dir.x - ey * dir.y,
                         p[12].y + 0.6 * R * dir.y + ex * dir.y + ey * dir.x});
    }
    smoothPath(cr, skull, 0.15 * R, 0.15 * R);
    src(cr, 0x000000, 0.4);
    cairo_fill(cr);
    smoothPath(cr, skull, 0, 0);
    radial(cr, p[12].x - 0.3 * R, p[12].y - 0.3 * R, 0, p[12].x, p[12].y, 1.6 * R,
           {{0, light(bone, 0.25)}, {1, dark(bone, 0.4)}});
    cairo_fill(cr);
    for (int sg : {-1, 1})
        fillCircle(cr, p[12].x + 0.8 * R * dir.x + 0.35 * R * std::cos(a + sg * kPi / 2),
                   p[12].y + 0.8 * R * dir.y + 0.35 * R * std::sin(a + sg * kPi / 2), 0.18 * R, 0x0A0806, 1);
    // A veil of one flat colour over the tail end, painted last so that it covers bones and
    // shadows alike. Its alpha is about 0.54 at the tail's tip, 1.2 r behind the centre, and
    // reaches 0 at 0.45 r behind, so the head stays clear.
    circle(cr, x, y, 1.6 * r);
    linear(cr, x - 1.5 * r * dir.x, y - 1.5 * r * dir.y, x + 1.5 * r * dir.x, y + 1.5 * r * dir.y,
           {{0, 0x38322C, 0.75}, {0.35, 0x38322C, 0}, {1, 0x38322C, 0}});
    cairo_fill(cr);
}

}  // namespace gfx::w3
