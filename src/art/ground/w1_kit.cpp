// Red Canyon object kit: the shaded blob most round things are made of,
// tracks, pebbles, rocks, jars, husks, beams and skeletons. Each draws its
// cast shadow (0x24121c, to the lower right) or its body, by the pass flag.
#include <algorithm>
#include <cmath>

#include "art/ground/w1_internal.h"
#include "gfx/core/paintkit.h"

namespace gfx::w1 {

namespace {


// Seeded painters' salts.
constexpr std::uint32_t kSaltRockCount = 2, kSaltRockAngle = 3, kSaltRockRadius = 4, kSaltTracks = 15, kSaltJar = 17;

// A rock's outline: at most nine vertices.
struct Outline {
    // Only the first n entries of x and y are set; rock() draws n as 7, 8 or 9, so the arrays hold
    // the largest case exactly.
    int n = 0;
    double x[9], y[9];
    void path(cairo_t* cr, double dx, double dy) const {
        cairo_move_to(cr, x[0] + dx, y[0] + dy);
        for (int i = 1; i < n; ++i) cairo_line_to(cr, x[i] + dx, y[i] + dy);
        cairo_close_path(cr);
    }
};

}  // namespace

// The saved matrix covers only the path building. Cairo keeps the finished path when the matrix is
// restored, so a later stroke has an even pen width instead of one squashed by q. The caller fills
// or strokes. A q of zero would make the matrix singular and put the context into an error state.
void ellipse(cairo_t* cr, double x, double y, double r, double q, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, 1, q);
    // Without this, cairo_arc would join the ellipse to whatever current point the path already
    // has.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
}

void litBlob(cairo_t* cr, double x, double y, double r, unsigned colour, double squash, double angle) {
    ellipse(cr, x, y, r, squash, angle);
    // The gradient is built after ellipse() has restored the matrix, so the highlight stays to the
    // upper left whatever the angle. For r = 10 it runs from a circle of radius 1 at (-4, -4) to
    // one of radius 11.5 about the centre, which puts the darkest stop just outside an unsquashed
    // rim.
    cairo_pattern_t* g = cairo_pattern_create_radial(x - 0.4 * r, y - 0.4 * r, 0.1 * r, x, y, 1.15 * r);
    pk::stop(g, 0, pk::light(colour, 0.3), 1);
    pk::stop(g, 0.55, colour, 1);
    pk::stop(g, 1, pk::dark(colour, 0.42), 1);
    cairo_set_source(cr, g);
    // The path is kept because the rim stroke below reuses it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    pk::src(cr, pk::dark(colour, 0.55), 0.8);
    // The floor of 0.35 takes over below a radius of about 3.9, so tiny blobs keep a visible rim.
    cairo_set_line_width(cr, std::max(0.09 * r, 0.35));
    cairo_stroke(cr);
}

void tracks(cairo_t* cr, double x, double y, double length, unsigned seed) {
    pk::src(cr, 0x3a2418, 0.36);
    double a = 2 * kPi * unit(seed);
    // The drift is drawn once per trail, at most 0.04 radians a step either way, so a trail bends
    // steadily to one side while the sine term makes it sway.
    const double drift = 0.08 * (unit(hash3(seed, 1, kSaltTracks)) - 0.5);
    const double phase = 6 * unit(hash3(seed, 2, kSaltTracks));
    double px = x, py = y;
    // The heading is updated before each step. A length of 120 gives 38 steps, s = 0 to 118.4, and
    // so a walk of 121.6 units, slightly more than asked for.
    for (double s = 0; s < length; s += 3.2) {
        a = a + 0.05 * std::sin(0.07 * s + phase) + drift;
        px = px + 3.2 * std::cos(a);
        py = py + 3.2 * std::sin(a);
        const double side = static_cast<long long>(s / 3.2) % 2 != 0 ? 2.6 : -2.6;
        // The print is set 2.6 units off the path along its normal (-sin a, cos a) and turned 0.39
        // radians towards the side it lies on.
        ellipse(cr, px - side * std::sin(a), py + side * std::cos(a), 1.25, 0.55, a + 0.15 * side);
        cairo_fill(cr);
    }
}

void pebble(cairo_t* cr, double x, double y, double r, double angle, unsigned colour, bool sh) {
    if (sh) {
        ellipse(cr, x + 0.4 * r, y + 0.4 * r, 1.05 * r, 0.75, angle);
        pk::src(cr, kShadow, 0.32);
        cairo_fill(cr);
        return;
    }
    litBlob(cr, x, y, r, colour, 0.75, angle);
    disc(cr, x - 0.35 * r, y - 0.3 * r, 0.22 * r);
    pk::src(cr, 0xffffff, 0.22);
    cairo_fill(cr);
}

void rock(cairo_t* cr, double x, double y, double r, unsigned seed, unsigned colour, bool sh) {
    // The outline depends only on the position, radius and seed, so the shadow pass and the body
    // pass rebuild the same shape.
    Outline o;
    o.n = static_cast<int>(hash3(seed, 1, kSaltRockCount) % 3) + 7;
    for (int i = 0; i < o.n; ++i) {
        const std::uint32_t k = static_cast<std::uint32_t>(i);
        // The jitter is at most 0.3 of a step, so the angles keep rising and the outline cannot
        // cross itself. With eight vertices, vertex 2 lies between 90 and 103.5 degrees.
        const double a = 2 * kPi * (i + 0.3 * unit(hash3(seed, k, kSaltRockAngle))) / o.n;
        const double rho = (0.72 + 0.38 * unit(hash3(seed, k, kSaltRockRadius))) * r;
        o.x[i] = x + rho * std::cos(a);
        o.y[i] = y + 0.85 * rho * std::sin(a);
    }
    if (sh) {
        o.path(cr, 0.55 * r, 0.55 * r);
        pk::src(cr, kShadow, 0.38);
        cairo_fill(cr);
        return;
    }
    o.path(cr, 0, 0);
    // The flat fill goes under the facets so that the ground does not show through their
    // antialiased joins.
    pk::src(cr, colour, 1);
    cairo_fill(cr);
    const double qx = x - 0.12 * r, qy = y - 0.12 * r;
    for (int i = 0; i < o.n; ++i) {
        const int j = (i + 1) % o.n;
        const double mx = (o.x[i] + o.x[j]) / 2 - x, my = (o.y[i] + o.y[j]) / 2 - y;
        // t is the cosine between the direction to the edge's middle and the upper left. An offset
        // of (-3, -3) gives about 1, (3, -3) gives 0 and (3, 3) gives about -1. The small constant
        // avoids a division by zero.
        const double t = (-mx - my) / (1.4142 * std::hypot(mx, my) + 0.000001);
        cairo_move_to(cr, qx, qy);
        cairo_line_to(cr, o.x[i], o.y[i]);
        cairo_line_to(cr, o.x[j], o.y[j]);
        cairo_close_path(cr);
        // In the dark branch t is zero or negative, so the minus sign makes the amount positive.
        pk::src(cr, t > 0 ? pk::light(colour, 0.28 * t) : pk::dark(colour, -0.38 * t), 1);
        cairo_fill(cr);
    }
    pk::src(cr, pk::dark(colour, 0.5), 0.5);
    cairo_set_line_width(cr, std::max(0.05 * r, 0.3));
    for (int i = 0; i < o.n; i += 2) segment(cr, qx, qy, o.x[i], o.y[i]);
    cairo_stroke(cr);
    o.path(cr, 0, 0);
    pk::src(cr, pk::dark(colour, 0.62), 0.9);
    cairo_set_line_width(cr, std::max(0.08 * r, 0.4));
    cairo_stroke(cr);
    // The second half of the vertices runs from the left over the top, since y grows downwards
    // here. With n = 8 these are vertices 4 to 7. The path stays open, so only the lit side gets
    // the pale line.
    cairo_move_to(cr, o.x[o.n / 2], o.y[o.n / 2]);
    for (int i = o.n / 2 + 1; i < o.n; ++i) cairo_line_to(cr, o.x[i], o.y[i]);
    pk::src(cr, pk::light(colour, 0.45), 0.5);
    cairo_set_line_width(cr, std::max(0.06 * r, 0.3));
    cairo_stroke(cr);
}

void jar(cairo_t* cr, double x, double y, double r, unsigned seed, bool sh) {
    if (sh) {
        disc(cr, x + 0.6 * r, y + 0.6 * r, r);
        pk::src(cr, kShadow, 0.32);
        cairo_fill(cr);
        return;
    }
    const unsigned c = pk::mix(0xa45a3a, 0x8a5a3e, unit(hash3(seed, 2, kSaltJar)));
    // About 35 in 100 jars fail this test and are drawn broken below. The shadow above is a full
    // disc in both cases.
    if (unit(hash3(seed, 1, kSaltJar)) >= 0.35) {
        litBlob(cr, x, y, r, c, 1, 0);
        disc(cr, x + 0.05 * r, y + 0.05 * r, 0.4 * r);
        pk::src(cr, 0x2a1810, 1);
        cairo_fill(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, 0.48 * r, 0.9 * kPi, 1.6 * kPi);
        pk::src(cr, pk::light(c, 0.3), 0.8);
        cairo_set_line_width(cr, 0.12 * r);
        cairo_stroke(cr);
        return;
    }
    const double b = 2 * kPi * unit(seed);
    cairo_new_sub_path(cr);
    // The ring covers 1.2 pi and leaves a gap of 0.8 pi. The three shards lie outside that gap,
    // from b + 1.4 pi to about b + 1.72 pi.
    cairo_arc(cr, x, y, r, b, b + 1.2 * kPi);
    pk::src(cr, c, 1);
    cairo_set_line_width(cr, 0.35 * r);
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {
        const double beta = b + 1.4 * kPi + 0.5 * k;
        litBlob(cr, x + 1.6 * r * std::cos(beta), y + 1.6 * r * std::sin(beta), 0.25 * r, c, 0.6, beta);
    }
}

void husk(cairo_t* cr, double x, double y, double r, double angle, bool sh) {
    if (sh) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        ellipse(cr, 0.25 * r, 0.25 * r, r, 0.62, 0);
        pk::src(cr, kShadow, 0.3);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    // The body is drawn before the frame is turned and takes the angle as an argument, so its
    // shading keeps the light at the upper left. The lines that follow use the local frame.
    litBlob(cr, x, y, r, 0x6e3a2a, 0.62, angle);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    pk::src(cr, 0x2e1610, 0.7);
    cairo_set_line_width(cr, 0.06 * r);
    for (int i = -2; i <= 2; ++i) {
        const double rx = 0.3 * i * r;
        cairo_move_to(cr, rx, -0.55 * r);
        cairo_curve_to(cr, rx + 0.08 * r, -0.2 * r, rx + 0.08 * r, 0.2 * r, rx, 0.55 * r);
    }
    cairo_stroke(cr);
    segment(cr, -r, 0, r, 0);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -0.1 * r, -0.15 * r, 0.5 * r, 1.1 * kPi, 1.5 * kPi);
    pk::src(cr, 0xd0a080, 0.35);
    cairo_set_line_width(cr, 0.08 * r);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void beam(cairo_t* cr, double x, double y, double length, double angle, bool sh) {
    const double dx = 0.5 * length * std::cos(angle), dy = 0.5 * length * std::sin(angle);
    // Other painters leave round caps set on the context; butt caps keep the ends square and the
    // length exact.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    auto stroke = [&](double ox, double oy, unsigned c, double alpha, double width) {
        segment(cr, x - dx + ox, y - dy + oy, x + dx + ox, y + dy + oy);
        pk::src(cr, c, alpha);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    if (sh) {
        stroke(4, 4, kShadow, 0.35, 3.2);
        return;
    }
    // The narrower second stroke leaves a dark rim 0.5 wide along each side of the first.
    stroke(0, 0, 0x3a2a1e, 1, 3.4);
    stroke(0, 0, 0x6e563e, 1, 2.4);
    stroke(-0.6, -0.6, 0x8e7656, 0.8, 0.7);
}

void skeleton(cairo_t* cr, double x, double y, double length, double angle, bool sh) {
    const double L = length;
    auto spine = [&] {
        cairo_move_to(cr, -0.5 * L, 0);
        cairo_curve_to(cr, -0.2 * L, 0.04 * L, 0.2 * L, -0.04 * L, 0.55 * L, 0);
    };
    auto ribs = [&] {
        for (int i = 0; i <= 6; ++i) {
            // Rib reach peaks at the middle pair: 0.28 L for i = 3, falling to 0.205 L for i = 0
            // and i = 6.
            const double xi = -0.25 * L + 0.09 * L * i, wi = (0.28 - 0.025 * std::abs(i - 3)) * L;
            for (double sg : {-1.0, 1.0}) {
                cairo_move_to(cr, xi, 0);
                cairo_curve_to(cr, xi + 0.02 * L, 0.6 * sg * wi, xi - 0.06 * L, sg * wi, xi - 0.12 * L, 0.95 * sg * wi);
            }
        }
    };
    // Spine and ribs are stroked apart because they differ in width, and each stroke clears the
    // path for the next.
    auto bones = [&](unsigned c, double alpha, double spineW, double ribW) {
        pk::src(cr, c, alpha);
        spine();
        cairo_set_line_width(cr, spineW);
        cairo_stroke(cr);
        ribs();
        cairo_set_line_width(cr, ribW);
        cairo_stroke(cr);
    };
    // The cap outlives the call, as every painter's stroke state does.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_save(cr);
    // This shift comes before the rotation, so the shadow falls to the lower right whichever way
    // the skeleton lies.
    if (sh) cairo_translate(cr, 0.08 * L, 0.08 * L);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    constexpr unsigned kBone = 0xa49478;
    const unsigned outline = pk::dark(kBone, 0.5);
    if (sh) {
        bones(kShadow, 0.3, 0.06 * L, 0.042 * L);
        cairo_restore(cr);
        return;
    }
    // All bones are stroked 1.35 times too wide in the dark tone first. The pale pass then covers
    // the joints, leaving the outline only around the whole figure.
    bones(outline, 1, 0.0675 * L, 0.04725 * L);
    bones(kBone, 1, 0.05 * L, 0.035 * L);
    cairo_save(cr);
    cairo_translate(cr, 0.62 * L, 0);
    cairo_scale(cr, 1.4, 1);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 0.08 * L, 0, 2 * kPi);
    // The stretch is undone before stroking, so the skull's outline is equally thick all round.
    cairo_restore(cr);
    pk::src(cr, kBone, 1);
    cairo_fill_preserve(cr);
    pk::src(cr, outline, 1);
    cairo_set_line_width(cr, 0.015 * L);
    cairo_stroke(cr);
    pk::src(cr, 0x2a1e18, 0.8);
    for (double ey : {-0.04 * L, 0.04 * L}) {
        disc(cr, 0.6 * L, ey, 0.014 * L);
        cairo_fill(cr);
    }
    for (double sg : {-1.0, 1.0}) {
        cairo_move_to(cr, 0.58 * L, 0.07 * sg * L);
        cairo_curve_to(cr, 0.55 * L, 0.2 * sg * L, 0.45 * L, 0.24 * sg * L, 0.38 * L, 0.2 * sg * L);
    }
    pk::src(cr, outline, 1);
    cairo_set_line_width(cr, 0.03 * L);
    // Both curves stay in the path for the narrower pale stroke, which leaves a dark edge.
    cairo_stroke_preserve(cr);
    pk::src(cr, kBone, 1);
    cairo_set_line_width(cr, 0.018 * L);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace gfx::w1
