// The insects of the Cloud Sea: fifteen fluffy, glowing sky creatures in
// cream, lavender, gold, peach and pink, from the silk moth and the cloud
// midge to the kite beetle whose body is a kite and the storm insects
// charged with lightning, each painted in one still pose seen from above,
// head toward -y. The play field adds the wings, the beat and the sway from
// the look record. Fur, pollen grains, speckles and the zigzag of a bolt come
// from a small xorshift stream with a literal seed per call, so each picture
// is the same on every call and thread.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

#include "art/insects/insect_legs.h"
#include "art/insects/insect_paths.h"
#include "art/insects/insects.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx {

namespace {

// ---- kit ---------------------------------------------------------------------

constexpr unsigned kLavender = 0xB8A0E8;
// Colours are plain 0xRRGGBB numbers with no alpha in them. Opacity goes to the drawing calls as a
// separate number or as the third value of a gradient stop.
constexpr unsigned kCream = 0xFFF4EA;
constexpr unsigned kGold = 0xFFD468;
constexpr unsigned kPeach = 0xFFB27A;
constexpr unsigned kPink = 0xF08AA8;
constexpr unsigned kStorm = 0xBFE4FF;
constexpr unsigned kWhite = 0xFFFFFF;

using pk::dark;
using pk::light;
using pk::mix;

// The detail stream: xorshift32 from the caller's seed, each draw a value
// in [0, 1] with both ends reachable. A zero seed stays zero; every caller
// passes a literal that is not.
struct Detail {
    // The whole state of the stream. Copying a Detail would replay the same values, so a painter
    // keeps one object and draws from it in a fixed order.
    std::uint32_t x;
    int draws = 0;
    double next() {
        // Advances x in place before it is read, so the seed itself is not used as a value.
        pm::xorshift32(x);
        ++draws;
        // Takes the low 16 bits and divides by 65535, not 65536, which is what makes 1.0
        // reachable: 0xFFFF gives exactly 1 and 0x0000 gives 0. Code that scales a draw to a range
        // must accept both end values.
        return (x & 0xFFFF) / 65535.0;
    }
};

// One cloud puff in the fixed cloud colours; only the alpha scales.
void puff(cairo_t* cr, double x, double y, double r, double a) {
    // The gradient's focus sits up and to the left, which puts the light there. Its outer circle
    // is 5% wider than the disc, so the rim falls just short of the last stop. With a = .85 the
    // stops run .85, .782, .7225 and .51.
    newDisc(cr, x, y, r);
    fillRadial(cr, x - .4 * r, y - .45 * r, 0, x, y, 1.05 * r,
               {{0, kWhite, a}, {.5, kCream, .92 * a}, {.85, light(kLavender, .25), .85 * a}, {1, kLavender, .6 * a}});
}

// An opaque bead lit from the upper left. The focus lies about .53 r from the centre, inside the
// gradient circle, and the last stop lands exactly on the disc's rim.
void ball(cairo_t* cr, double x, double y, double r, unsigned c) {
    newDisc(cr, x, y, r);
    fillRadial(cr, x - .35 * r, y - .4 * r, 0, x, y, r, {{0, light(c, .6), 1}, {.5, c, 1}, {1, dark(c, .55), 1}});
}

// Fills the current path as kite cloth shaded from (x0, y0) to (x1, y1),
// then outlines it.
void cloth(cairo_t* cr, unsigned c, double x0, double y0, double x1, double y1, double w) {
    // The trailing true keeps the path alive after the fill, because the stroke below outlines the
    // same path.
    fillLinear(cr, x0, y0, x1, y1, {{0, light(c, .45), 1}, {.45, c, 1}, {1, mix(c, 0x5A3A68, .35), 1}}, true);
    // This stroke uses up the path. A caller that needs the shape again, as the kite panels do for
    // their clip, has to store it in a SavedPath before calling cloth.
    stroke(cr, mix(c, 0x3A2648, .6), .9, w);
}

// A mirrored pair of curved thread antennae along the quadratic from
// (x0, y0) over (cx, cy) to (x1, y1). Leaves round caps set.
void threadAntennae(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1, double w,
                    unsigned c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Only x is multiplied by the side, so the pair is mirrored about x = 0 and the points are
    // given for the right-hand thread. The path is kept after the dark stroke so that the light
    // core, 35% as wide, runs along the same curve: .1925 inside a .55 thread.
    for (double s : kSides) {
        quadCurve(cr, {s * x0, y0}, {s * cx, cy}, {s * x1, y1});
        strokeKeep(cr, dark(c, .35), 1, w);
        stroke(cr, light(c, .4), .7, .35 * w);
    }
}

// One plumed antenna (not mirrored): n barb pairs up to about L long along
// the quadratic p0 c p1, longest a third of the way out, slanted toward the
// tip; the stem last.
void featherAntenna(cairo_t* cr, Pt p0, Pt c, Pt p1, double L, unsigned stem, unsigned barb, int n) {
    struct Barb {
        double x0, y0, x1, y1;
    };
    // Barbs are gathered before anything is drawn. That lets the dark pass finish for the whole
    // plume before the light pass starts, so no dark underlay crosses a neighbour's light line.
    std::vector<Barb> barbs;
    for (int i = 1; i <= n; ++i) {
        // Dividing by n + 1 leaves out both ends of the stem. With n = 7 the barbs sit at t =
        // .125, .25 and so on up to .875.
        const double t = static_cast<double>(i) / (n + 1);
        const Pt q = quadPoint(p0, c, p1, t);
        // The derivative of the quadratic at t, which gives the stem's direction for the barbs to
        // lean along. It is divided by its length below, so the control points must not make it
        // vanish at a sampled t.
        const double dx = 2 * (1 - t) * (c.x - p0.x) + 2 * t * (p1.x - c.x);
        const double dy = 2 * (1 - t) * (c.y - p0.y) + 2 * t * (p1.y - c.y);
        const double len = std::hypot(dx, dy), tx = dx / len, ty = dy / len;
        // The sine's argument runs from .15 pi to pi, so it stays non-negative for t between 0 and
        // 1. A negative base under the power .6 would give NaN. At t = .5 this yields about .885
        // L, and at t = .875 about .38 L, which tapers the plume toward the tip.
        const double b = (1.1 - .4 * t) * std::pow(std::sin((.85 * t + .15) * kPi), .6) * L;
        // The side k flips the normal (-ty, tx) while the .55 share of the tangent stays, so both
        // barbs of a pair lean toward the tip. Each barb is about 1.14 b long, since hypot(1, .55)
        // is 1.14.
        for (double k : kSides)
            barbs.push_back({q.x, q.y, q.x + b * (-k * ty + .55 * tx), q.y + b * (k * tx + .55 * ty)});
    }
    for (const Barb& b : barbs) pk::line(cr, b.x0, b.y0, b.x1, b.y1, .75, dark(barb, .35), .5);
    for (const Barb& b : barbs) pk::line(cr, b.x0, b.y0, b.x1, b.y1, .35, light(barb, .3), .95);
    // Drawn after the barbs so that the stem covers their roots.
    quadCurve(cr, p0, c, p1);
    stroke(cr, stem, 1, .6);
}

// A pollen load of radius 4.2 centred (x, 10.5): glow, ball, 14 grains
// within 0.85 of the radius (28 draws), highlight.
void pollenBall(cairo_t* cr, double x, std::uint32_t seed) {
    // The height is fixed to suit the bumble's hind legs, which pass through this spot between
    // their points (13, 9.5) and (13.5, 15). Moving those legs means moving this value as well.
    constexpr double y = 10.5, R = 4.2;
    pk::glowDot(cr, x, y, 2.3 * R, kGold, .5);
    newDisc(cr, x, y, R);
    fillRadial(cr, x - .35 * R, y - .4 * R, 0, x, y, R, {{0, 0xFFFBE0, 1}, {.45, kGold, 1}, {1, dark(kPeach, .2), 1}});
    Detail d{seed};
    for (int i = 0; i < 14; ++i) {
        // The angle is drawn first and the distance second, in separate statements. Swapping them,
        // or changing the count of grains, gives a different but equally repeatable picture.
        const double angle = 2 * kPi * d.next();
        // The square root spreads grains evenly over the area; without it they would crowd the
        // centre. The farthest centre is 3.57 out and a grain's radius is .546, so the sum of
        // 4.116 keeps grains inside the 4.2 rim.
        const double dist = .85 * R * std::sqrt(d.next());
        newDisc(cr, x + dist * std::cos(angle), y + dist * std::sin(angle), .13 * R);
        // Grains 0, 3, 6, 9 and 12 are white and the other nine dark.
        if (i % 3 == 0) fill(cr, kWhite, .7);
        else fill(cr, dark(kPeach, .15), .45);
    }
    pk::glowDot(cr, x - .35 * R, y - .4 * R, .5 * R, kWhite, .9);
}

// A closed uniform Catmull-Rom loop through the right-half points and the
// mirror images of the inner ones, left as the current path.
void smoothMirrored(cairo_t* cr, std::initializer_list<double> points) {
    // Values are read as x, y pairs, so a spare last value would be dropped. At least one pair is
    // needed, because the path starts at q[0].
    const int n = static_cast<int>(points.size() / 2);
    const double* p = points.begin();
    std::vector<Pt> q;
    for (int i = 0; i < n; ++i) q.push_back({p[2 * i], p[2 * i + 1]});
    // Walks back up the left side and skips the first and last points. Those two belong on the
    // axis at x = 0, and mirroring them would put two points in one place. Five input points
    // become a loop of 2 * 5 - 2 = 8.
    for (int i = n - 2; i >= 1; --i) q.push_back({-p[2 * i], p[2 * i + 1]});
    const int m = static_cast<int>(q.size());
    // Wraps the index both ways. The remainder of a negative int is negative in C++, so m is added
    // before the second remainder: at(-1) with m = 8 gives -1, then 7.
    auto at = [&](int i) { return q[static_cast<std::size_t>(((i % m) + m) % m)]; };
    cairo_new_path(cr);
    cairo_move_to(cr, q[0].x, q[0].y);
    for (int i = 0; i < m; ++i) {
        // Turns the spline span from a to b into a cubic Bezier. Each control point is offset by a
        // sixth of the chord between the neighbours on either side, so adjacent spans share a
        // tangent and the outline has no corners. The last span ends on q[0], so closing the path
        // adds no visible edge.
        const Pt a = at(i), b = at(i + 1), before = at(i - 1), after = at(i + 2);
        cairo_curve_to(cr, a.x + (b.x - before.x) / 6, a.y + (b.y - before.y) / 6, b.x - (after.x - a.x) / 6,
                       b.y - (after.y - a.y) / 6, b.x, b.y);
    }
    cairo_close_path(cr);
}

// A furry ellipsoid about (0, cy): halo, two passes of rim hairs (lighter
// toward the upper left), the shaded body, surface hairs. 4.5 (rx + ry)
// hairs a pass. Leaves round caps set.
void fluff(cairo_t* cr, double cy, double rx, double ry, unsigned c, unsigned edge, std::uint32_t seed, double L) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Hair count follows the size: radii 5.6 and 5.2 give 48.6, cut to 48. The stream is read nine
    // times per hair index, three in each rim pass and three for the surface, which makes 432
    // draws here. Changing a radius can therefore rearrange the whole coat.
    const int n = static_cast<int>(4.5 * (rx + ry));
    // A faint ellipse reaching .7 L beyond the body, which fills the gaps between the rim hairs
    // drawn over it.
    newEllipse(cr, 0, cy, rx + .7 * L, ry + .7 * L);
    fill(cr, mix(c, edge, .4), .3);
    Detail d{seed};
    const unsigned dim = mix(c, edge, .7), bright = light(c, .35);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < n; ++i) {
            // Gives each hair its own sector of the rim and lets it wander at most half a sector
            // either way. Purely random angles would leave bald patches.
            const double th = (d.next() - .5 + i) * 2 * kPi / n;
            // The light weight by direction, with y pointing down. At 225 degrees, the upper left,
            // it comes to about 1.09 and is clamped to 1. At 45 degrees it is about -.09 and
            // becomes 0. The clamp keeps mix within its two colours.
            const double t = std::clamp(.5 - .6 * (.7 * std::sin(th) + .7 * std::cos(th)), 0.0, 1.0);
            // A hair is between .5 L and 1.15 L long in the first pass and 70% of that in the
            // second, which is thinner and more opaque.
            const double len = L * (.5 + .65 * d.next()) * (pass == 0 ? 1 : .7);
            const double jitter = .6 * d.next() - .3;
            // Hairs start at .85 of the radii, inside the outline, and the body painted after the
            // loop hides those roots. Drawing the body first would leave the roots lying on top of
            // it.
            pk::line(cr, .85 * rx * std::cos(th), cy + .85 * ry * std::sin(th), (rx + len) * std::cos(th) + jitter,
                     cy + (ry + len) * std::sin(th), pass == 0 ? .9 : .5, mix(dim, bright, t), pass == 0 ? .4 : .85);
        }
    newEllipse(cr, 0, cy, rx, ry);
    // The gradient circle reaches 15% past the longer radius, so the edge colour is approached but
    // not fully reached at the outline.
    fillRadial(cr, -.35 * rx, cy - .4 * ry, 0, 0, cy, 1.15 * std::max(rx, ry),
               {{0, light(c, .55), 1}, {.45, c, 1}, {1, edge, 1}});
    for (int i = 0; i < n; ++i) {
        const double phi = 2 * kPi * d.next();
        // The square root spreads the roots evenly over the area, and .8 keeps them off the rim.
        const double rho = .8 * std::sqrt(d.next());
        const double px = rx * std::cos(phi) * rho, py = cy + ry * std::sin(phi) * rho;
        // The hair points outward from the centre, turned by at most half a radian either way.
        const double psi = phi + (d.next() - .5);
        // Tests which side of the falling diagonal through the centre the root lies on, so the
        // light hairs match the highlight of the body.
        const bool upperLeft = (py - cy) + px < 0;
        pk::line(cr, px, py, px + .9 * L * std::cos(psi), py + .9 * L * std::sin(psi), .45,
                 upperLeft ? light(c, .6) : edge, upperLeft ? .5 : .35);
    }
}

// A three-layer lightning bolt of n segments whose inner points zigzag
// across the line by up to `jag` (two draws each, the sign alternating).
// The ends are exact. Leaves round caps and joins set.
void bolt(cairo_t* cr, double x0, double y0, double x1, double y1, int n, double jag, unsigned c, double w,
          std::uint32_t seed) {
    // The two ends must differ, because the next line divides by their distance.
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    // The unit normal to the bolt's line. Inner points are pushed along it, so jag is a true
    // distance whatever the bolt's direction.
    const double nx = -dy / len, ny = dx / len;
    Detail d{seed};
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    // Runs over the inner points 1 to n - 1. A bolt with n = 3 has two of them and reads four
    // values; n = 6 has five and reads ten.
    for (int k = 1; k < n; ++k) {
        double u1 = 2 * jag * d.next() - jag;
        if (k % 2 == 0) u1 = -u1;
        const double u2 = 2 * jag * d.next() - jag;
        // The mean of two values that each lie within jag also lies within jag, but is more often
        // small than extreme.
        const double o = .5 * u1 + .5 * u2, f = static_cast<double>(k) / n;
        cairo_line_to(cr, x0 + f * dx + o * nx, y0 + f * dy + o * ny);
    }
    cairo_line_to(cr, x1, y1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Three strokes on one kept path, widest and faintest first: a halo, a tinted core and a white
    // thread. For w = .35 the widths are 1.12, .49 and .1925. The last call gives up the path.
    strokeKeep(cr, c, .25, 3.2 * w);
    strokeKeep(cr, light(c, .3), .7, 1.4 * w);
    stroke(cr, kWhite, 1, .55 * w);
}

// ---- insects I: midge, krill, copepod, kite beetle, sky flea, caterpillar, click beetle

void paintCloudMidge(cairo_t* cr, int, int) {
    // Legs go down first, then the see-through abdomen, the cloud puffs of the chest and the head,
    // so that each later part hides the roots of the earlier ones.
    const unsigned legC = mix(kLavender, 0x6A5A98, .4);
    legs(cr, {1.6, -5, 6, -10, 9.5, -16.5}, .55, legC, kGold);
    legs(cr, {2, -2.5, 9, -3.5, 16, 1.5}, .55, legC, kGold);
    legs(cr, {1.8, 0, 8, 5.5, 13, 15}, .55, legC, kGold);
    // These spots repeat points of the three legs calls above: the puffs sit on the second and
    // third knees, the glows on the three feet. A leg that is moved needs its spot moved too.
    for (double s : kSides) {
        puff(cr, 9 * s, -3.5, 1.3, .85);
        puff(cr, 8 * s, 5.5, 1.2, .85);
        pk::glowDot(cr, 16 * s, 1.5, 1.4, kGold, .8);
        pk::glowDot(cr, 13 * s, 15, 1.4, kGold, .8);
        pk::glowDot(cr, 9.5 * s, -16.5, 1.3, kGold, .8);
    }
    // The outline runs down the right side to the tail tip at (0, 16.5), and the curve below
    // brings it back up the left to its start.
    newCubic(cr, 0, -.5, 3.4, 0, 3, 11, 0, 16.5);
    cairo_curve_to(cr, -3, 11, -3.4, 0, 0, -.5);
    // Keeps a copy of the outline. Fills and the drawing inside the clip replace cairo's current
    // path, and the shape is needed twice more.
    const SavedPath abdomen(cr);
    fillLinear(cr, -3, 0, 3, 16, {{0, light(kLavender, .5), .75}, {.5, kLavender, .55}, {1, kPink, .7}});
    // The clip comes with a saved cairo state, whose other half is the cairo_restore below. The
    // two must stay paired, or the clip would go on cutting whatever is painted next.
    abdomen.clip(cr);
    // Dividing by 3.0 and not 3 keeps the colour step fractional: the four glows take 0, 1/3, 2/3
    // and 1 of the way from peach to pink. Their radii shrink from 2.6 to 1.55 as the abdomen
    // narrows.
    for (int i = 0; i < 4; ++i) pk::glowDot(cr, 0, 3.2 * i + 3.5, 2.6 - .35 * i, mix(kPeach, kPink, i / 3.0), .75);
    // The stripes run from -3 to 3, wider than the abdomen, and rely on the clip for their ends.
    for (int i = 0; i < 5; ++i) pk::line(cr, -3, 2.8 * i + 2.2, 3, 2.8 * i + 2.8, .35, 0x6A5A98, .45);
    cairo_restore(cr);
    // The outline is stroked after the clip has been lifted; inside it the outer half of the line
    // would be cut away.
    abdomen.again(cr);
    stroke(cr, 0x6A5A98, .7, .5);
    for (double s : kSides) {
        pk::line(cr, 2 * s, -.8, 3.6 * s, .6, .35, legC, 1);
        pk::glowDot(cr, 3.8 * s, .8, 1.1, kPink, .9);
    }
    puff(cr, -2.6, -2.2, 2.6, .9);
    puff(cr, 2.6, -2.2, 2.6, .9);
    puff(cr, 0, -1, 3, .92);
    puff(cr, -1.8, -5, 2.7, .95);
    puff(cr, 1.8, -5, 2.7, .95);
    puff(cr, 0, -4, 2.4, .95);
    // Glow and gem come after the six puffs, which would otherwise cover them.
    pk::glowDot(cr, 0, -3, 2.2, kGold, .35);
    pk::gem(cr, 0, -3.4, .95, kGold);
    // The line starts inside the head, which is painted next and hides its lower end.
    pk::line(cr, 0, -9.5, 0, -12.8, .45, 0x6A5A98, .9);
    pk::segment(cr, 0, -8.4, 2.3, 1.9, mix(kLavender, 0x7A6AB0, .5), 0);
    pk::eye(cr, 1.7, -8.9, 1.35, kGold);
    pk::eye(cr, -1.7, -8.9, 1.35, kGold);
    for (double s : kSides)
        featherAntenna(cr, {.9 * s, -9.8}, {2 * s, -13.5}, {5.6 * s, -15.2}, 1.3, 0x6A5A98, light(kLavender, .3), 7);
}

// Painted from the far layers to the near ones: antennae, tail fan, the tail's rings from back to
// front, swimming legs, then the shell, which covers the roots of legs and antennae. Eyes and
// glows come last.
void paintGlowKrill(cairo_t* cr, int, int) {
    const unsigned K = mix(kPink, kPeach, .25);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double s : kSides) {
        newCubic(cr, s, -13.5, 4 * s, -24, 14 * s, -20, 15.5 * s, 2);
        stroke(cr, light(K, .2), .85, .4);
    }
    for (double s : kSides)
        featherAntenna(cr, {.6 * s, -14}, {1.2 * s, -17}, {3.4 * s, -19.5}, .9, dark(K, .3), light(K, .35), 6);
    // The side blades are built turned and shaded upright.
    for (double angle : {.64, .32, -.32, -.64}) {
        // The blade's path is built in a frame turned about (0, 13.5), but the state is restored
        // before cloth paints it. Cairo's current path is not part of the saved state, so the
        // turned shape survives while the gradient and line width are applied in the upright
        // frame.
        cairo_save(cr);
        cairo_translate(cr, 0, 13.5);
        cairo_rotate(cr, angle);
        smoothMirrored(cr, {0, 0, 1, 1.5, 1.1, 5, .6, 7.2, 0, 7.6});
        cairo_restore(cr);
        cloth(cr, mix(K, kLavender, .3), -2, 13.5, 2, 21, .35);
    }
    // The middle blade is painted after the four side blades and so lies on top of them.
    smoothMirrored(cr, {0, 13, .8, 14, .7, 19, 0, 20.5});
    cloth(cr, K, -1, 13, 1, 20.5, .35);
    // Counts down so that the ring nearest the head is painted last and overlaps the one behind
    // it. Rings are 2.9 tall and 2.2 apart, which leaves .7 of overlap; a larger step would open
    // gaps.
    for (int k = 5; k >= 0; --k) {
        const double w = 3 - .28 * k, y = 2.2 * k + 1.2;
        smoothMirrored(cr, {0, y - 1.4, .8 * w, y - 1.2, w, y + .2, .8 * w, y + 1.3, 0, y + 1.5});
        cloth(cr, mix(K, kCream, .15 + .03 * k), -w, y - 1.4, w, y + 1.5, .35);
        pk::line(cr, -.7 * w, y - .9, .7 * w, y - .9, .3, light(K, .5), .7);
        pk::glowDot(cr, 0, y, 1.7, kStorm, .85);
    }
    for (int j = 0; j < 6; ++j) {
        // lj is the sideways reach of leg j. It equals the leg's end minus its start, (6 + .2 j) -
        // 2.8, so the two formulas must change together.
        const double yj = 1.6 * j - 9.5, lj = 3.2 + .2 * j;
        for (double s : kSides) {
            pk::line(cr, 2.8 * s, yj, (6 + .2 * j) * s, yj + 2.6, .35, light(K, .15), .85);
            for (int m = 1; m <= 3; ++m) {
                // Quarter points of the leg: x advances by a quarter of lj and y by .65, a quarter
                // of the 2.6 drop. The bristles therefore start exactly on the leg.
                const double x = 2.8 + .25 * m * lj, y = yj + .65 * m;
                pk::line(cr, s * x, y, s * (x + .3), y + .8, .18, kCream, .7);
            }
        }
    }
    smoothMirrored(cr, {0, -14, 2.2, -13.4, 3.6, -9.5, 3.8, -4, 3.2, -.2, 0, .3});
    // Stored before filling, since the shape serves as fill, clip and outline in turn. Its stops
    // are between .85 and .95 opaque, so the parts below shimmer through slightly.
    const SavedPath carapace(cr);
    fillLinear(cr, -3.8, -14, 3.8, 0, {{0, light(K, .55), .95}, {.5, K, .85}, {1, mix(K, 0x7A3A68, .45), .95}});
    carapace.clip(cr);
    pk::glowDot(cr, 0, -6, 3.2, kGold, .6);
    for (double s : kSides)
        for (int m = 0; m < 5; ++m) pk::line(cr, 2.2 * s, 1.3 * m - 7.5, 3.6 * s, 1.3 * m - 7, .3, kPink, .7);
    cairo_restore(cr);
    carapace.again(cr);
    stroke(cr, dark(K, .45), .8, .45);
    pk::line(cr, 0, -13.6, 0, -15.6, .6, K, 1);
    pk::glowDot(cr, 3.4, -3, 1.6, kStorm, .9);
    pk::glowDot(cr, -3.4, -3, 1.6, kStorm, .9);
    for (double s : kSides) {
        pk::line(cr, .8 * s, -12.8, 2.6 * s, -14.2, .9, K, 1);
        pk::glowDot(cr, 2 * s, -12.6, 1.4, kStorm, .95);
        pk::eye(cr, 3 * s, -14.6, 1.3, 0x3A2A60);
    }
}

// Bristles, egg clusters, tail rings and antennae are painted before the body, whose partly clear
// fill covers their roots. The eye spot and the short front strokes go on top.
void paintCopepod(cairo_t* cr, int, int) {
    const unsigned B = mix(kPeach, kCream, .25), D = mix(kPink, 0x6A3A68, .35);
    for (double s : kSides) {
        pk::line(cr, .5 * s, 11.5, 1.2 * s, 14, .6, D, 1);
        // Three bristles spread from the end of one stem at (1.2, 14) to x = 1, 2.6 and 4.2, the
        // outer ones a little shorter.
        for (int b = 0; b < 3; ++b) {
            const double ex = (1 + 1.6 * b) * s, ey = 19.5 - .8 * b;
            pk::line(cr, 1.2 * s, 14, ex, ey, .25, kCream, .85);
            pk::glowDot(cr, ex, ey, .9, kPink, .7);
        }
    }
    for (double s : kSides) {
        pk::glowDot(cr, 3 * s, 9, 4.5, kGold, .35);
        for (int k = 0; k < 9; ++k) {
            // Turns k into row q and column r of a three by three cluster. For k = 5 that is q =
            // 1, r = 2, which puts the egg at x = 4.3 and y = 8.7. The k % 2 term shifts odd eggs
            // down by .4 so the grid looks less regular.
            const int q = k / 3, r = k % 3;
            ball(cr, s * (2.6 + .95 * r - .2 * q), 6.4 + 1.9 * q + .4 * (k % 2), .75,
                 k % 2 == 0 ? light(kGold, .3) : kCream);
        }
    }
    // Back to front, so the ring nearest the body ends on top. Spacing 2.2 against a height of 2.4
    // leaves a small overlap.
    for (int k = 3; k >= 0; --k) pk::segment(cr, 0, 2.2 * k + 3.6, 1.6 - .12 * k, 1.2, mix(B, kPink, .3 + .08 * k), 0);
    for (double s : kSides) {
        // The same four points feed the stroke and the bezier calls below, which keeps bristles
        // and gold beads on the antenna when the curve is edited.
        const Pt p0{2.2 * s, -8.6}, p1{8 * s, -11}, p2{14 * s, -10.5}, p3{19 * s, -6.5};
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        newCubic(cr, p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
        strokeKeep(cr, D, 1, .8);
        stroke(cr, light(kPink, .4), .8, .3);
        // Stepping m / 11 from 1 to 10 leaves both ends bare. Every third step, at m = 3, 6 and 9,
        // also gets a bead.
        for (int m = 1; m <= 10; ++m) {
            const Pt p = bezier(p0, p1, p2, p3, m / 11.0);
            pk::line(cr, p.x, p.y, p.x + .5 * s, p.y + 1.4, .2, kCream, .8);
            if (m % 3 == 0) {
                newDisc(cr, p.x, p.y, .4);
                fill(cr, kGold, 1);
            }
        }
        pk::glowDot(cr, p3.x, p3.y, 1.5, kGold, .9);
    }
    smoothMirrored(cr, {0, -11.5, 2.6, -11, 4.4, -7.5, 4.6, -3, 3.4, 1, 1.6, 2.6, 0, 2.8});
    const SavedPath body(cr);
    fillRadial(cr, -1.6, -7, .3, 0, -4, 8, {{0, kWhite, .95}, {.4, B, .85}, {1, mix(kPink, kLavender, .3), .9}});
    body.clip(cr);
    // The bands span -5 to 5, just past the body's widest 4.6, and the clip trims them to the
    // outline.
    for (int m = 0; m < 4; ++m) {
        const double y = 2.2 * m - 6;
        newCubic(cr, -5, y - .8, -2, y + .4, 2, y + .4, 5, y - .8);
        stroke(cr, D, .55, .35);
    }
    pk::glowDot(cr, 0, -3, 2.6, kGold, .55);
    cairo_restore(cr);
    body.again(cr);
    stroke(cr, D, .85, .45);
    pk::glowDot(cr, 0, -9.4, 2.2, kPink, .8);
    ball(cr, 0, -9.4, .85, mix(kPink, 0xD02050, .4));
    for (double s : kSides) pk::line(cr, 1.4 * s, -10.4, 3 * s, -12.4, .4, D, 1);
}

// The kite's sail halves differ in colour on purpose.
void paintKiteBeetle(cairo_t* cr, int, int) {
    // Order matters here: tail string and bows, legs, the four sail panels, gold rim, spars, the
    // sun at the crossing, then the beetle's own body and head over the front of the sail.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    newCubic(cr, 0, 22.5, 4, 25, -4, 27.5, 1, 31.5);
    stroke(cr, kCream, .9, .7);
    // Typed positions near the tail string, not computed from its curve. If the cubic above
    // changes, the bows have to be moved by hand.
    const Pt bows[] = {{1.4, 24.6}, {-1.2, 27.4}, {.6, 30.4}};
    for (int k = 0; k < 3; ++k) {
        const Pt b = bows[k];
        const unsigned c = k == 1 ? kPeach : kPink;
        for (double s : kSides) {
            cairo_new_path(cr);
            polyline(cr, {b.x, b.y, b.x + 3.4 * s, b.y - 1.5, b.x + 3.1 * s, b.y + 1.5}, true);
            // Both triangles of a bow use one gradient running over its full width, so the shading
            // continues through the knot and is not mirrored.
            cloth(cr, c, b.x - 3.4, b.y - 1.5, b.x + 3.4, b.y + 1.5, .35);
        }
        ball(cr, b.x, b.y, .55, kGold);
    }
    // Legs are painted before the sail, which hides their roots and leaves the outer parts showing
    // beyond its edge.
    legs(cr, {3, -17, 7.5, -20, 9.5, -24.5, 10, -26}, 1.4, 0x4A3058, kGold);
    legs(cr, {6, -5, 17, -7.5, 23, -5, 24.5, -4}, 1.4, 0x4A3058, kGold);
    legs(cr, {6, 4, 13.5, 11, 15.5, 17.5, 16, 19.5}, 1.4, 0x4A3058, kGold);
    for (double s : kSides)
        for (bool upper : {true, false}) {
            // Four colours for four panels: pink and lavender on the side where s is positive,
            // peach and a pale pink on the other.
            const unsigned c = s > 0 ? (upper ? kPink : kLavender) : (upper ? kPeach : mix(kPink, kCream, .35));
            cairo_new_path(cr);
            // Every panel starts at the crossing (0, -3), follows the spine to the front or rear
            // tip and curves out to the side tip at (22 s, -3). Closing the path runs back along y
            // = -3, where the upper and lower panels meet.
            cairo_move_to(cr, 0, -3);
            if (upper) {
                cairo_line_to(cr, 0, -16);
                cairo_curve_to(cr, 7.8 * s, -12, 15 * s, -5.2, 22 * s, -3);
            } else {
                cairo_line_to(cr, 0, 23);
                cairo_curve_to(cr, 8.5 * s, 18, 16 * s, 3.5, 22 * s, -3);
            }
            cairo_close_path(cr);
            // Has to come before cloth, which uses up the path. The copy then serves as clip and
            // as seam.
            const SavedPath panel(cr);
            cloth(cr, c, 2 * s, upper ? -16 : -3, 22 * s, upper ? -3 : 23, .5);
            panel.clip(cr);
            // Slanted threads that lean 14 sideways over 43 down. The range of m overshoots so
            // that the slanted rows still cover the whole panel; the clip removes the rest.
            for (int m = -8; m <= 11; ++m) {
                const double x = 2.6 * m;
                pk::line(cr, s * x, -18, s * (x + 14), 25, .18, dark(c, .3), .3);
            }
            // Unlike the abdomens above, the outline is stroked while the clip is still active.
            // Only the inner half of the 1.3 line remains, a pale seam .65 wide along the inside
            // of the panel.
            panel.again(cr);
            stroke(cr, light(c, .55), .6, 1.3);
            cairo_restore(cr);
        }
    for (double s : kSides) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -16);
        // Repeats the outer curves of the panels, the lower one with its control points in reverse
        // order because it is walked from side tip to tail. A change to a panel's edge must be
        // made here as well, or the gold rim will leave the sail.
        cairo_curve_to(cr, 7.8 * s, -12, 15 * s, -5.2, 22 * s, -3);
        cairo_curve_to(cr, 16 * s, 3.5, 8.5 * s, 18, 0, 23);
        stroke(cr, kGold, .95, .55);
    }
    // A wide dark pass followed by a narrow light one makes flat lines look like round rods. The
    // cross spar bends forward, reaching y = -4.875 at the middle, close to the sun's centre at
    // -4.6.
    const struct {
        unsigned c;
        double w;
    } spars[] = {{0x3A2648, 1.5}, {light(0x3A2648, .45), .7}};
    for (const auto& spar : spars) {
        pk::line(cr, 0, -16.5, 0, 23.5, spar.w, spar.c, .95);
        newCubic(cr, -22, -3, -11, -5.5, 11, -5.5, 22, -3);
        stroke(cr, spar.c, .95, spar.w);
    }
    for (double s : kSides) {
        ball(cr, 22 * s, -3, 1, kGold);
        pk::glowDot(cr, 22 * s, -3, 3, kGold, .6);
        // The last number before the colour is also multiplied by s, so the curl is mirrored along
        // with the end points.
        pk::filigree(cr, 2.5 * s, 2, 9 * s, 9, .35 * s, kGold);
        pk::filigree(cr, 2.5 * s, -4.5, 8 * s, -8, -.3 * s, kGold);
    }
    ball(cr, 0, 23, 1, kGold);
    pk::glowDot(cr, 0, -4.6, 6, kPeach, .55);
    // Twelve rays, 30 degrees apart, alternating between radius 4.4 and 3.6. They start at 2.6,
    // outside the 2.3 of the gem that is painted after them.
    for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6, r = k % 2 == 0 ? 4.4 : 3.6;
        pk::line(cr, 2.6 * std::cos(a), 2.6 * std::sin(a) - 4.6, r * std::cos(a), r * std::sin(a) - 4.6, .45, kGold, .95);
    }
    pk::gem(cr, 0, -4.6, 2.3, kPink);
    smoothMirrored(cr, {0, -19, 3.6, -18.8, 6.4, -16.5, 6.6, -13.6, 4, -11.8, 0, -11.6});
    pk::chitin(cr, mix(kLavender, 0x4A3058, .45), -6.5, -19, 6.5, -11.5, .7);
    for (double s : kSides) pk::filigree(cr, 0, -17.5, 5.2 * s, -14, .3 * s, kGold);
    pk::segment(cr, 0, -21, 3.4, 2.6, mix(kLavender, 0x4A3058, .6), 0);
    pk::eye(cr, 2.8, -21.4, 1.5, kGold);
    pk::eye(cr, -2.8, -21.4, 1.5, kGold);
    threadAntennae(cr, 1.4, -23, 4, -30, 10.5, -29.5, .55, 0x4A3058);
    for (double s : kSides) {
        for (const auto& [t, c] : {std::pair{1 / 3.0 + .1, kPink}, std::pair{2 / 3.0 + .1, kGold}}) {
            // Uses the same three points as the threadAntennae call above, so the pennants hang
            // from the thread. The two t values are about .43 and .77. Keep both sets of points
            // equal.
            const Pt q = quadPoint({1.4, -23}, {4, -30}, {10.5, -29.5}, t);
            cairo_new_path(cr);
            polyline(cr, {s * q.x, q.y, s * (q.x + 1.6), q.y + 1.6, s * (q.x + .4), q.y + 1.9}, true);
            fill(cr, c, .9);
        }
        pk::glowDot(cr, 10.5 * s, -29.5, 1.6, kGold, .9);
    }
}

// The sting and the shoulder struts go first, then the clear balloon with its inner parts painted
// under a clip, and the head last, over the front of the balloon.
void paintSkyFlea(cairo_t* cr, int, int) {
    const unsigned F = mix(kLavender, kCream, .35);
    pk::line(cr, 0, 10.5, 0, 18.5, .7, mix(kLavender, 0x5A4A88, .5), 1);
    pk::line(cr, -.15, 10.5, -.15, 18, .25, kCream, .8);
    pk::glowDot(cr, 0, 18.5, 1.4, kPink, .85);
    for (double s : kSides) {
        newCubic(cr, 1.8 * s, -8, 3.6 * s, -9.2, 5 * s, -9.6, 6.4 * s, -9.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, mix(kLavender, 0x5A4A88, .4), 1, 1.4);
        for (double f : {.35, .7}) {
            newDisc(cr, s * (1.8 + 4.6 * f), -9 - .6 * f, .35);
            fill(cr, kGold, .9);
        }
        ball(cr, 6.4 * s, -9.6, .7, kGold);
    }
    smoothMirrored(cr, {0, -5.5, 4.6, -5, 7, -1, 7, 4.5, 4.8, 9, 1.4, 11.2, 0, 11.4});
    const SavedPath balloon(cr);
    // The middle stop is .55 opaque, so what was painted earlier shows through the balloon. The
    // organs are painted after this fill and keep their full strength.
    fillRadial(cr, -2, -1.5, .5, 0, 2.5, 9.5, {{0, kWhite, .75}, {.45, F, .55}, {1, mix(kLavender, kPink, .4), .8}});
    balloon.clip(cr);
    for (double s : kSides)
        for (int b = 0; b < 5; ++b) {
            const double y = 2 * b - 2.5;
            pk::line(cr, 1.2 * s, y, 3.6 * s, y + .8, .35, light(kPink, .2), .55);
            // Each hair moves .6 sideways and .2 down, the same slope as the rib's .8 over 2.4, so
            // it starts on the rib.
            for (int m = 1; m <= 3; ++m) {
                const double x = 1.2 + .6 * m;
                pk::line(cr, s * x, y + .2 * m, s * x, y + .2 * m + .7, .18, kCream, .5);
            }
        }
    newCubic(cr, 0, -4, 1.6, 0, -1.4, 4, .6, 9.5);
    stroke(cr, mix(kGold, kPeach, .5), .85, .9);
    for (const Pt p : {Pt{-1.8, 4.8}, Pt{-.4, 5.6}, Pt{1.2, 5}, Pt{-1, 7}, Pt{.6, 7.2}}) {
        // The glow goes under its own egg, but over the eggs painted before it.
        pk::glowDot(cr, p.x, p.y, 1.3, kPeach, .5);
        ball(cr, p.x, p.y, .75, kCream);
    }
    pk::glowDot(cr, .6, -2.2, 2.6, kPink, .8);
    ball(cr, .6, -2.2, .8, kPink);
    // Seventeen pairs of crossing diagonals, 1.6 apart, form the fine net of the skin. They are
    // painted last inside the clip, so they lie over the organs.
    for (int k = -8; k <= 8; ++k) {
        const double x = 1.6 * k;
        pk::line(cr, x - 8, -6, x + 8, 12, .15, kWhite, .25);
        pk::line(cr, x + 8, -6, x - 8, 12, .15, kWhite, .25);
    }
    cairo_restore(cr);
    balloon.again(cr);
    stroke(cr, light(kLavender, .5), .9, .55);
    smoothMirrored(cr, {0, -11.5, 2.6, -11, 3.6, -8.4, 3, -5.6, 0, -5});
    // The trailing true keeps the head's path for the rim stroke on the next line.
    fillRadial(cr, -1, -10, .2, 0, -8, 4.5, {{0, kWhite, .85}, {.6, F, .7}, {1, kLavender, .85}}, true);
    stroke(cr, light(kLavender, .5), .9, .5);
    pk::eye(cr, 0, -8.8, 1.7, kGold);
    newDisc(cr, 0, -6.4, .45);
    fill(cr, 0x3A2648, 1);
}

// The caterpillar's eleven stations: a sideways sway, 3.1 apart, the last
// three narrowing.
struct Station {
    // The centre of one body ring and its half-width; the ring's half-height is a fixed 2.4 where
    // the body is painted.
    double x, y, r;
};
// Station 0 is at (0, -14) with no sway, close to where the head is painted, and station 10 is at
// y = 17. The radius stays 4.8 up to station 7, then falls to 4.25, 3.7 and 3.15. The sway stays
// within 1.4 of the axis.
Station station(int i) {
    return {1.4 * std::sin(.55 * i), -14 + 3.1 * i, i <= 7 ? 4.8 : 4.8 - .55 * (i - 7)};
}

// Parts that follow the body take their place from station(), so a change to the sway moves rings,
// legs, bristles and saddles together. Clouds, bristles and legs are painted before the rings,
// saddles and tufts after them, the head near the end.
void paintCloudCaterpillar(cairo_t* cr, int, int) {
    const unsigned cA = mix(kLavender, kCream, .2), cB = mix(kLavender, 0x4A3A78, .5);
    for (const auto& [x, y, r] : {std::tuple{9.5, 2.0, 2.8}, std::tuple{8.0, 16.0, 2.6}})
        for (double s : kSides) {
            puff(cr, s * x - .7 * s * r, y + .25 * r, .7 * r, .55);
            puff(cr, s * x + .75 * s * r, y + .3 * r, .6 * r, .55);
            puff(cr, s * x, y - .1 * r, .8 * r, .65);
        }
    // One stream for the bristles and the saddle speckles.
    Detail d{1401};
    // The bristles take 10 * 2 * 6 * 2 = 240 values before the saddles take theirs. Adding or
    // dropping a bristle therefore also changes the speckles further down.
    for (int i = 1; i <= 10; ++i) {
        const Station st = station(i);
        for (double s : kSides)
            for (int j = 0; j < 6; ++j) {
                // Up to .7 radian above or below straight sideways, about 40 degrees.
                const double th = 1.4 * d.next() - .7;
                // Measured from the ring's centre, which is why the radius is added: between 3 and
                // 5.5 of it shows outside the body.
                const double len = 3 + 2.5 * d.next() + st.r;
                pk::line(cr, st.x + .7 * s * st.r, st.y, st.x + s * len * std::cos(th), st.y + len * std::sin(th), .3,
                         j % 2 == 0 ? light(kPink, .4) : kCream, .8);
            }
    }
    for (int i = 1; i <= 3; ++i) {
        const Station st = station(i);
        for (double s : kSides) {
            pk::line(cr, st.x + 3 * s, st.y, st.x + 5.6 * s, st.y - .8, .9, cB, 1);
            pk::line(cr, st.x + 5.6 * s, st.y - .8, st.x + 6 * s, st.y - 2, .6, cB, 1);
            ball(cr, st.x + 4.4 * s, st.y - .4, .45, kGold);
        }
    }
    for (int i = 6; i <= 10; ++i) {
        const Station st = station(i);
        for (double s : kSides) {
            // The stump reaches from .7 inside the ring's edge to 1.9 outside. The ring painted
            // later covers the inner part.
            newEllipse(cr, st.x + s * (st.r + .6), st.y + .3, 1.3, 1.1);
            cloth(cr, mix(cA, kPink, .3), st.x + s * st.r, st.y - 1, st.x + s * (st.r + 2), st.y + 1.5, .35);
            for (int k = -1; k <= 1; ++k)
                pk::line(cr, st.x + s * (st.r + 1.7), st.y + .5 * k, st.x + s * (st.r + 2.3), st.y + .6 * k, .2, kGold, .9);
        }
    }
    // From the tail forward, so each ring overlaps the one behind it. Rings are 4.8 tall and 3.1
    // apart. The term i % 3 cycles the pink share through 0, .1 and .2.
    for (int i = 10; i >= 1; --i) {
        const Station st = station(i);
        const unsigned c = pk::hue(mix(cA, kPink, .1 * (i % 3)), 2 * i);
        newEllipse(cr, st.x, st.y, st.r, 2.4);
        // Both y values are 0 because a linear gradient changes only along its axis; the shading
        // runs from left to right whatever the ring's height.
        fillLinear(cr, st.x - st.r, 0, st.x + st.r, 0, {{0, light(c, .35), 1}, {.35, c, 1}, {1, mix(c, 0x4A3A78, .5), 1}});
        newCubic(cr, st.x - .9 * st.r, st.y + 1.2, st.x - .4 * st.r, st.y + 2.4, st.x + .4 * st.r, st.y + 2.4,
                 st.x + .9 * st.r, st.y + 1.2);
        stroke(cr, mix(c, 0x3A2A60, .6), .55, .35);
        for (double s : kSides) {
            newDisc(cr, st.x + .75 * s * st.r, st.y + .3, .42);
            pk::src(cr, kCream, 1);
            // Fills without dropping the path, so the stroke below can ring the same disc.
            cairo_fill_preserve(cr);
            stroke(cr, 0x3A2A60, .8, .2);
            ball(cr, st.x + .45 * s * st.r, st.y - .6, .55, kPink);
        }
    }
    // A separate loop after the body loop. Painted along with its ring, a saddle would be partly
    // covered by the next ring forward.
    for (int i = 3; i <= 6; ++i) {
        const Station st = station(i);
        const double p = st.y - .2;
        pk::glowDot(cr, st.x, p, 3.6, kGold, .35);
        newEllipse(cr, st.x, p, 2.2, 1.4);
        cloth(cr, mix(kCream, kGold, .3), st.x - 2, p - 1.3, st.x + 2, p + 1.3, .3);
        for (int k = 0; k < 26; ++k) {
            // The two initialisers run in order, a before b. Written as two arguments of one call,
            // their order would be unspecified and the speckles could differ between builds.
            const double a = d.next(), b = d.next();
            newDisc(cr, st.x - 1.9 + 3.8 * a, p - 1.2 + 2.4 * b, .25);
            fill(cr, k % 3 == 0 ? dark(kGold, .2) : kWhite, .9);
        }
        for (double s : kSides)
            for (int m = 0; m < 4; ++m)
                pk::line(cr, st.x + 2 * s, p - 1 + .7 * m, st.x + 2.8 * s, p - 1.3 + .8 * m, .25, kCream, .9);
    }
    // The front and rear hair tufts follow the sway of the first and last rings sideways. Their y
    // values are typed in, one unit beyond those rings' centres at -10.9 and 17, so a new ring
    // spacing needs them changed too.
    const double x1 = station(1).x, x10 = station(10).x;
    for (double s : kSides)
        for (int m = 0; m < 6; ++m)
            pk::line(cr, x1 + 2 * s, -11.9, x1 + s * (5 + .35 * m), -19.4 + .4 * m, .3, m % 2 == 0 ? kPink : 0x4A3A78, .9);
    for (int k = 0; k < 7; ++k) pk::line(cr, x10, 18, x10 + .7 * (k - 3), 24, .3, k % 2 == 0 ? kPink : 0x4A3A78, .9);
    newEllipse(cr, 0, -14.5, 4, 3.3);
    cloth(cr, mix(kPeach, kPink, .4), -4, -17.8, 4, -11.2, .6);
    for (double s : kSides) {
        for (int m = 0; m < 3; ++m) pk::glowDot(cr, s * (1.8 + .5 * m), -15.6 + .6 * m, .6, kGold, .95);
        pk::line(cr, .7 * s, -17.3, 1.1 * s, -18.3, .6, dark(kPeach, .5), 1);
    }
    pk::line(cr, 0, -16.6, 0, -13, .3, kCream, .7);
}

// Layers from below: a wide warm glow, legs, the two wing covers, the neck shield over their front
// edge, the lamps on the shield, the head and the combed antennae.
void paintClickBeetle(cairo_t* cr, int, int) {
    constexpr unsigned kPlum = 0x5A3058;
    const unsigned E = mix(kPlum, kLavender, .3), cAnt = mix(kPink, kLavender, .3);
    pk::glowDot(cr, 0, -4, 9, kPeach, .6);
    legs(cr, {3, -12, 5.8, -14, 7, -16.5}, .7, 0x40243E, kGold);
    legs(cr, {4, -4, 8, -4.5, 10, -2}, .7, 0x40243E, kGold);
    legs(cr, {4, -1, 7.5, 3.5, 8.6, 7.5}, .7, 0x40243E, kGold);
    for (double s : kSides) {
        cairo_new_path(cr);
        // The cover starts .3 from the axis. The narrow gap between the two is where the dark seam
        // line is drawn after the loop.
        cairo_move_to(cr, .3 * s, -5.4);
        cairo_line_to(cr, 5.8 * s, -5.4);
        cairo_curve_to(cr, 6.4 * s, 2, 5.6 * s, 11, 3 * s, 16);
        cairo_curve_to(cr, 2 * s, 18, s, 19.5, .3 * s, 19.8);
        cairo_close_path(cr);
        const SavedPath elytron(cr);
        pk::chitin(cr, E, .3 * s, -5.4, 6.4 * s, 19.8, .6);
        elytron.clip(cr);
        for (int k = 1; k <= 4; ++k) {
            // X carries the side's sign, so the groove and its dots need no further mirroring of
            // their main term. The grooves run from 1.25 to 5 off the axis and close in to .3 X at
            // the tail.
            const double X = 1.25 * k * s;
            newCubic(cr, X, -5, 1.05 * X, 4, .95 * X, 11, .3 * X, 19);
            stroke(cr, dark(kPlum, .4), .6, .3);
            for (int m = 0; m < 9; ++m) {
                // The dots follow the taper: the factor falls from 1 to .52 over the nine rows,
                // and .55 shifts them outward, between the grooves.
                newDisc(cr, (1 - .06 * m) * X + .55 * s, 2.4 * m - 3.5, .2);
                fill(cr, light(kPink, .4), .55);
            }
        }
        cairo_restore(cr);
    }
    pk::line(cr, 0, -5.2, 0, 19.6, .4, dark(kPlum, .6), .9);
    mirror(cr, {0, -16, 3, -15.8, 5, -13.4, 5.8, -9, 6, -6.4, 7.6, -3.6, 5.2, -5, 0, -5});
    pk::chitin(cr, kPlum, -7.6, -16, 7.6, -3.6, .6);
    pk::line(cr, 0, -15.5, 0, -5.5, .35, light(kPink, .3), .6);
    for (double s : kSides) {
        // The glow is painted before the lamp so that the lamp's bright centre stays crisp.
        pk::glowDot(cr, 3.4 * s, -12.6, 5, kGold, .75);
        newEllipse(cr, 3.4 * s, -12.6, 1.5, 1.2);
        fillRadial(cr, 3.1 * s, -13, .1, 3.4 * s, -12.6, 1.6, {{0, kWhite, 1}, {.5, light(kGold, .4), 1}, {1, kPeach, 1}});
        pk::glowDot(cr, 7.4 * s, -3.8, 1.3, kPink, .85);
    }
    pk::gem(cr, 0, -8.6, 1, kPink);
    pk::segment(cr, 0, -17.2, 2.6, 1.9, dark(kPlum, .15), 0);
    pk::eye(cr, 2.2, -17.4, 1, kGold);
    pk::eye(cr, -2.2, -17.4, 1, kGold);
    for (double s : kSides)
        for (int j = 0; j < 9; ++j) {
            // Each tooth spans one ninth of the antenna's curve, from j / 9 to (j + 1) / 9.
            const Pt a = quadPoint({1.6, -18.6}, {4, -22.5}, {9, -23}, j / 9.0);
            const Pt b = quadPoint({1.6, -18.6}, {4, -22.5}, {9, -23}, (j + 1) / 9.0);
            const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
            // The normal is worked out for the right-hand curve, where it points forward, and only
            // the finished corners are multiplied by s. Taking it from mirrored points would turn
            // the teeth the other way on one side. Tooth size falls from 1.5 at the base to about
            // .97 at the tip.
            const double nx = dy / len, ny = -dx / len, w = 1.5 * (1 - .4 * j / 9);
            triangle(cr, {s * a.x, a.y}, {s * (b.x + .2 * w * nx), b.y + .2 * w * ny},
                     {s * (b.x + 1.4 * w * nx), b.y + 1.4 * w * ny + .3});
            fill(cr, j % 2 == 0 ? light(cAnt, .2) : cAnt, 1);
        }
}

// ---- insects II: plume moth, silk moth, pollen bumble, sky lobster ------------

void paintPlumeMoth(cairo_t* cr, int, int) {
    // P and L are the body and leg tints. The legs come first, then the slim abdomen, the furry
    // chest and head, and the antennae.
    const unsigned P = mix(kCream, kPeach, .25), L = mix(kCream, kLavender, .45);
    legs(cr, {.9, -5, 2.8, -7.5, 3.4, -10.5}, .4, L, kPink);
    legs(cr, {1, -2.6, 4.5, -.2, 6.5, 4.5}, .4, L, kPink);
    legs(cr, {1, -1.2, 3.6, 5.5, 4.6, 12.5, 5.2, 19}, .45, L, kPink);
    for (double s : kSides) {
        for (double f : {.35, .75}) {
            // Lies on the straight stretch of the hind leg from (3.6, 5.5) to (4.6, 12.5), so the
            // spurs grow from the leg. At f = .35 this is (3.95, 7.95).
            const double x = 3.6 + f, y = 5.5 + 7 * f;
            pk::line(cr, s * x, y, s * (x + 1.5), y + .6, .35, kGold, .9);
            pk::line(cr, s * x, y, s * (x - .9), y + 1.2, .35, kGold, .9);
        }
        for (double y : {14.5, 17.0}) {
            // The same for the last stretch, from (4.6, 12.5) to (5.2, 19), solved for x at a
            // given y. Both formulas hold only while the third legs call keeps these points.
            const double x = 4.6 + .6 * (y - 12.5) / 6.5;
            pk::line(cr, s * x, y, s * (x + 1.3), y + .5, .3, kGold, .9);
            pk::line(cr, s * x, y, s * (x - .8), y + 1.1, .3, kGold, .9);
        }
        pk::glowDot(cr, 5.2 * s, 19, 1, kGold, .8);
    }
    smoothMirrored(cr, {0, -1.5, 1.3, -.8, 1.2, 5, .8, 10, .45, 13.5, 0, 14.4});
    fillLinear(cr, -1.3, 0, 1.3, 0, {{0, light(P, .5), 1}, {.5, P, 1}, {1, mix(kPeach, kPink, .6), 1}}, true);
    stroke(cr, dark(kPeach, .4), .7, .3);
    for (int j = 0; j < 6; ++j) {
        // Half-width and height of ring j: from 1.2 at y = .6 down to .6 at y = 11.6, following
        // the taper of the abdomen.
        const double w = 1.2 - .12 * j, y = .6 + 2.2 * j;
        pk::line(cr, -w, y, w, y, .3, kPink, .7);
        for (double s : kSides) {
            pk::line(cr, s * w, y, s * (w + 1), y + .8, .3, kCream, .85);
            pk::line(cr, s * w, y + .2, s * (w + .7), y + 1.2, .25, kLavender, .7);
        }
    }
    const unsigned edge = mix(kLavender, kPink, .3);
    // The chest is painted over the front of the abdomen and the head over the front of the chest.
    // The two calls use different seeds so that their coats differ.
    fluff(cr, -4, 2, 2.6, kCream, edge, 1011, .6);
    pk::gem(cr, 0, -4, .7, kPink);
    fluff(cr, -7.6, 1.5, 1.3, kCream, edge, 1012, .4);
    pk::eye(cr, 1.1, -7.9, .75, kLavender);
    pk::eye(cr, -1.1, -7.9, .75, kLavender);
    mirror(cr, {0, -11, .5, -9, .6, -8.6});
    fill(cr, kPeach, 1);
    threadAntennae(cr, .6, -8.6, 3.2, -9, 4.5, 1, .4, mix(kPeach, kLavender, .4));
    for (double s : kSides)
        for (int m = 1; m <= 6; ++m) {
            // Six cross ticks on the curve that threadAntennae has just drawn. The three points
            // are repeated here and must match that call.
            const Pt q = quadPoint({.6, -8.6}, {3.2, -9}, {4.5, 1}, m / 7.0);
            pk::line(cr, s * (q.x - .3), q.y, s * (q.x + .3), q.y, .25, kCream, .8);
        }
}

// Three furry bodies overlap from tail to head: the abdomen spans y from 1.1 to 15.9, the chest
// from -8.7 to 1.7 and the head from -12.5 to -7.1. The order of the calls decides which coat lies
// on top, so bands and gem follow their own body and precede the next.
void paintSilkMoth(cairo_t* cr, int, int) {
    const unsigned E = mix(kLavender, kPink, .3);
    legs(cr, {3.5, -7.5, 5.4, -9, 6.2, -11}, .7, mix(kCream, kPeach, .4), kPink);
    fluff(cr, 8.5, 4.4, 7.4, kCream, E, 81, .8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 4; ++k) {
        // Four bands, 3.2 apart, with half-widths from 4 down to 2.35 to stay on the narrowing
        // abdomen. They sag in the middle, which makes the body look round.
        const double w = 4 - .55 * k, y = 3.2 * k + 4;
        newCubic(cr, -w, y - .6, -.4 * w, y + .9, .4 * w, y + .9, w, y - .6);
        stroke(cr, mix(kPeach, kPink, k / 3.0), .55, .9);
    }
    for (int k = -2; k <= 2; ++k) pk::line(cr, .6 * k, 15, 1.1 * k, 17.4, .6, light(kPink, .4), .8);
    fluff(cr, -3.5, 5.6, 5.2, kCream, E, 82, 1.5);
    newCubic(cr, -4.6, -7, -2, -5, 2, -5, 4.6, -7);
    stroke(cr, kPink, .45, 1.6);
    pk::filigree(cr, .6, -2, 3.6, -4.8, .35, kGold);
    pk::filigree(cr, -.6, -2, -3.6, -4.8, -.35, kGold);
    pk::gem(cr, 0, -3, 1.4, kPink);
    fluff(cr, -9.8, 3.3, 2.7, kCream, E, 83, .9);
    pk::eye(cr, 2.5, -10.6, 1.7, 0x9A6AD8);
    pk::eye(cr, -2.5, -10.6, 1.7, 0x9A6AD8);
    // The plumes start at y = -12.4, at the front edge of the head's fur, and bend outward. The
    // side is applied to the points here because featherAntenna draws a single plume.
    for (double s : kSides)
        featherAntenna(cr, {s, -12.4}, {3.2 * s, -17}, {9.5 * s, -17}, 1.9, dark(kPeach, .35), mix(kPeach, kGold, .4),
                       11);
}

void paintPollenBumble(cairo_t* cr, int, int) {
    constexpr unsigned M = 0x5A3A68;
    legs(cr, {4.5, -9, 8, -11, 9.5, -14.5}, 1, 0x4A3058, kPink);
    legs(cr, {6, -4, 11, -3.5, 13.5, -1}, 1, 0x4A3058, kPink);
    legs(cr, {6, 1, 11.5, 5, 13, 9.5, 13.5, 15}, 1.3, 0x4A3058, kPink);
    // Different seeds give the two loads different grains. They are painted over the hind legs and
    // before the body.
    pollenBall(cr, 13.2, 501);
    pollenBall(cr, -13.2, 502);
    // Tail first: each stripe overlaps the one behind it.
    const struct {
        // Centre and half-width of a stripe. The half-height is 3.6 for all five and the centres
        // are 3.5 apart, so nearly half of a stripe is covered by the next one forward.
        double y, rx;
        unsigned c;
    } stripes[] = {{16, 5, kPink}, {12.5, 7.6, kCream}, {9, 9, kGold}, {5.5, 9.4, kPeach}, {2, 8.8, kGold}};
    // The counter is unsigned to match the seed type it is added to. The stripes use seeds 510 to
    // 514, clear of 520 and 521 for chest and head.
    for (std::uint32_t k = 0; k < 5; ++k)
        fluff(cr, stripes[k].y, stripes[k].rx, 3.6, stripes[k].c, dark(mix(stripes[k].c, M, .45), .1), 510 + k, 1.2);
    pk::line(cr, 0, 18.5, 0, 20, .8, M, 1);
    // The chest ends at y = .4 and the first stripe begins at -1.6, so the two coats overlap by 2.
    fluff(cr, -6, 7.2, 6.4, mix(kGold, kPeach, .35), mix(kPeach, M, .45), 520, 1.6);
    newEllipse(cr, 0, -5.8, 3, 2.6);
    fillRadial(cr, -.8, -6.8, 0, 0, -5.8, 3.2, {{0, light(M, .35), 1}, {1, dark(M, .3), 1}});
    for (double s : kSides) pk::filigree(cr, 2.6 * s, -4, 5.2 * s, -1.5, .3 * s, kGold);
    pk::gem(cr, 0, -5.8, 1.7, kPink);
    fluff(cr, -13.6, 4.3, 3.2, M, dark(M, .4), 521, .8);
    pk::eye(cr, 3.1, -14, 1.8, kGold);
    pk::eye(cr, -3.1, -14, 1.8, kGold);
    for (double s : kSides) {
        // Two strokes that share the elbow at (2.4 s, -19.8).
        pk::line(cr, 1.2 * s, -16.2, 2.4 * s, -19.8, .8, dark(M, .3), 1);
        pk::line(cr, 2.4 * s, -19.8, 6 * s, -21.2, .8, dark(M, .3), 1);
        pk::glowDot(cr, 6 * s, -21.2, 1.3, kGold, .9);
    }
    // Loose grains around the insect. The points are absolute and not mirrored.
    for (const Pt p : {Pt{16.5, 2}, Pt{-17, 4.5}, Pt{17.5, 16.5}, Pt{-16, 17.5}, Pt{10.5, 19}})
        pk::glowDot(cr, p.x, p.y, 1.3, kGold, .9);
}

// Each claw is drawn in a frame turned by 0.12 s; its two pincer fingers
// are the same pair in that frame on both claws.
void paintSkyLobster(cairo_t* cr, int, int) {
    // The long feelers and the tail fan are painted first, then walking legs, tail rings, arms
    // with claws, and the shell, which covers the roots of arms and legs.
    constexpr unsigned S = 0x4E4C9A;
    const unsigned T = mix(kPink, kPeach, .3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double s : kSides) {
        newCubic(cr, 2 * s, -17, 8 * s, -30, 22 * s, -20, 24 * s, 12);
        stroke(cr, T, .9, .7);
        pk::glowDot(cr, 24 * s, 12, 1.8, kGold, .8);
    }
    for (int k = -2; k <= 2; ++k) {
        // As with the krill's blades, the path is built turned and painted after the restore. The
        // four side blades share one upright gradient from (-6, 21) to (6, 30), so the fan is
        // shaded as a whole.
        cairo_save(cr);
        cairo_translate(cr, 0, 21);
        cairo_rotate(cr, -.38 * k);
        smoothMirrored(cr, {0, 0, 1.6, 1.2, 1.9, 5.5, 1, 8.6, 0, 9});
        cairo_restore(cr);
        if (k != 0) cloth(cr, mix(kLavender, kPink, .25), -6, 21, 6, 30, .45);
        else pk::chitin(cr, mix(S, kLavender, .25), -2, 21, 2, 30, .5);
    }
    pk::glowDot(cr, 6, 27, 1.4, kGold, .7);
    pk::glowDot(cr, -6, 27, 1.4, kGold, .7);
    for (int j = 0; j < 4; ++j) {
        // Root height of leg pair j. Knee and foot drop further the farther back the pair sits:
        // for j = 3 the root is at y = 0, the knee at 2.3 and the foot at 5.4.
        const double y0 = 3 * j - 9;
        legs(cr, {5.5, y0, 10, y0 + .5 + .6 * j, 12, y0 + 3 + .8 * j}, .8, T, kGold);
    }
    // From the tail forward. Rings are 3.6 tall and 2.9 apart, so .7 of each is covered, and the
    // half-width grows from 3.95 to 6.2 toward the shell.
    for (int k = 5; k >= 0; --k) {
        const double y = 5 + 2.9 * k, w = 6.2 - .45 * k;
        smoothMirrored(cr, {0, y - 1.8, .8 * w, y - 1.6, w, y, .85 * w, y + 1.5, 0, y + 1.8});
        pk::chitin(cr, pk::hue(S, 4 * k), -w, y - 1.8, w, y + 1.8, .6);
        for (double s : kSides) {
            triangle(cr, {s * (w - .5), y - .6}, {s * (w + 1.3), y + 1.4}, {s * (w - .6), y + 1.2});
            fill(cr, T, .9);
        }
        pk::line(cr, -.7 * w, y - 1.1, .7 * w, y - 1.1, .35, light(S, .45), .6);
        pk::glowDot(cr, 0, y, 1, kGold, .55);
    }
    for (double s : kSides) {
        for (const auto& [a, b] : {std::pair{Pt{4.5 * s, -11}, Pt{9.5 * s, -14}}, std::pair{Pt{9.5 * s, -14}, Pt{11 * s, -19}}}) {
            pk::line(cr, a.x, a.y, b.x, b.y, 3, dark(S, .5), 1);
            pk::line(cr, a.x, a.y, b.x, b.y, 2.2, mix(S, kLavender, .3), 1);
        }
        ball(cr, 9.5 * s, -14, 1.5, T);
        cairo_save(cr);
        // The claw's centre. The palm reaches 4.6 from it, far enough to cover the end of the arm
        // at (11 s, -19).
        cairo_translate(cr, 11.5 * s, -22.5);
        cairo_rotate(cr, .12 * s);
        newEllipse(cr, 0, 0, 3.6, 4.6);
        pk::chitin(cr, S, -3.6, -4.6, 3.6, 4.6, .7);
        for (int m = 0; m < 6; ++m) {
            // Integer division pairs the dots: m % 2 selects one of two columns and m / 2 one of
            // three rows, at y = -2.5, -.5 and 1.5.
            newDisc(cr, s * (2 * (m % 2) - 1.5), 2 * (m / 2) - 2.5, .45);
            fill(cr, T, .9);
        }
        for (double f : {-1.0, 1.0}) {
            shape(cr, {.6 * f, -4, 2.6 * f, -6.5, 2.2 * f, -9.5, .4 * f, -11, .9 * f, -8.5, .6 * f, -6, .1 * f, -4.2});
            pk::chitin(cr, mix(S, kPink, .25), -2.6, -11, 2.6, -4, .5);
        }
        pk::glowDot(cr, 0, -9, 2.8, kGold, .7);
        // Ends the claw's frame. The shell and the second claw are placed in the insect's own
        // coordinates.
        cairo_restore(cr);
    }
    smoothMirrored(cr, {0, -17.5, 3.2, -16.6, 5.8, -12, 6.6, -4, 6, 3, 3.6, 4.6, 0, 4.8});
    const SavedPath carapace(cr);
    pk::chitin(cr, S, -6.6, -17.5, 6.6, 4.8, .8);
    carapace.clip(cr);
    newCubic(cr, -6, -8, -2, -5.5, 2, -5.5, 6, -8);
    stroke(cr, dark(S, .5), .8, .45);
    Detail d{1291};
    // Three values per speckle in the order radius, y, x. Positions cover the rectangle around the
    // shell, and the clip drops what falls outside it.
    for (int k = 0; k < 30; ++k) {
        const double r = .2 + .25 * d.next();
        const double y = -16 + 20 * d.next();
        const double x = -6 + 12 * d.next();
        newDisc(cr, x, y, r);
        fill(cr, k % 3 == 0 ? T : light(S, .4), .55);
    }
    cairo_restore(cr);
    for (double s : kSides) pk::filigree(cr, s, -4, 4.8 * s, 2, .3 * s, kGold);
    pk::gem(cr, 0, -2, 1.6, kPink);
    mirror(cr, {0, -23, .8, -18, 1.4, -16.5});
    pk::chitin(cr, T, -1.4, -23, 1.4, -16.5, .4);
    for (double s : kSides) {
        pk::line(cr, 1.8 * s, -16, 3.2 * s, -18, 1, mix(S, kLavender, .3), 1);
        pk::eye(cr, 3.4 * s, -18.4, 1.2, kGold);
        for (int q = 0; q < 2; ++q) pk::line(cr, s, -18, s * (2 + 1.8 * q), q - 24, .45, light(T, .2), .9);
    }
}

// ---- insects III: harvestman, hoverfly, storm cricket, thunder beetle ---------

void paintHarvestman(cairo_t* cr, int, int) {
    const unsigned H = mix(0x4A2A58, kLavender, .25);
    const struct {
        // The loop below unpacks these members by position, so their order matters.
        Pt base, knee, foot;
    } legsOf[] = {{{2.6, -3.5}, {9.5, -12}, {15.5, -23}},
                  {{3.6, -1.6}, {14, -9.5}, {24.5, -9}},
                  {{3.8, 1.2}, {13.5, 6}, {23.5, 15}},
                  {{3, 3.4}, {9, 12}, {13, 24}}};
    for (const auto& [base, knee, foot] : legsOf) {
        for (double s : kSides) {
            // The cloud under a foot is painted before its leg, so the foot stands on top of it.
            puff(cr, s * foot.x, foot.y + .6, 1.5, .6);
            pk::glowDot(cr, s * foot.x, foot.y, 1.6, kGold, .7);
        }
        legs(cr, {base.x, base.y, knee.x, knee.y, foot.x, foot.y}, .55, H, kGold);
        for (double s : kSides)
            for (int m = 1; m <= 5; ++m) {
                // Five dots between .55 and .95 of the way from knee to foot.
                const double f = .45 + .1 * m;
                newDisc(cr, s * (knee.x + f * (foot.x - knee.x)), knee.y + f * (foot.y - knee.y), .3);
                fill(cr, light(kPink, .3), .85);
            }
        for (double s : kSides) ball(cr, s * knee.x, knee.y, .8, mix(kGold, kPeach, .3));
    }
    legs(cr, {1.4, -5.2, 2.6, -7.4, 2, -9}, .55, H, kPink);
    for (double s : kSides) ball(cr, .7 * s, -5.9, .7, mix(kPeach, kPink, .5));
    // The body alone grows by 1.3 about its centre; legs, palps and clouds not.
    cairo_save(cr);
    // Moves (0, .6) to the origin, scales, and moves it back, so that point stays put. The body's
    // lower edge at y = 6.2 lands at .6 + 5.6 * 1.3 = 7.88. Line widths and glows drawn before the
    // last restore grow with it.
    cairo_translate(cr, 0, .6);
    cairo_scale(cr, 1.3, 1.3);
    cairo_translate(cr, 0, -.6);
    newEllipse(cr, 0, .6, 4.6, 5.6);
    const SavedPath body(cr);
    cloth(cr, mix(kPeach, kPink, .45), -4.6, -5, 4.6, 6.2, .6);
    body.clip(cr);
    smoothMirrored(cr, {0, -2, 2.4, -1.4, 3, 1.6, 2, 4.4, .8, 6, 0, 6.4});
    fill(cr, mix(kLavender, 0x5A3A78, .3), .75);
    for (int m = 0; m < 4; ++m) {
        const double y = .8 + 1.4 * m;
        newCubic(cr, -4.5, y - .6, -2, y + .4, 2, y + .4, 4.5, y - .6);
        stroke(cr, dark(kPink, .45), .5, .3);
    }
    pk::glowDot(cr, -1.6, -2.4, 2.4, kWhite, .45);
    // Removes only the clip. The enlarged frame stays in force for the eyes and glows that follow,
    // until the restore at the end.
    cairo_restore(cr);
    ball(cr, 0, -2.2, 1.4, mix(kLavender, 0x5A3A78, .2));
    pk::eye(cr, .8, -2.3, .55, kGold);
    pk::eye(cr, -.8, -2.3, .55, kGold);
    pk::glowDot(cr, 2.6, 3.2, .9, kGold, .8);
    pk::glowDot(cr, -2.6, 3.2, .9, kGold, .8);
    cairo_restore(cr);
}

void paintHoverfly(cairo_t* cr, int, int) {
    constexpr unsigned V = 0x4A3050;
    const unsigned L = mix(kPeach, 0x6A4A60, .35);
    // Legs, then abdomen, chest and head from back to front, each covering the front edge of the
    // part before it.
    legs(cr, {2, -6.4, 4.2, -8.2, 5, -10}, .5, L, kGold);
    legs(cr, {2.6, -4.2, 5.4, -3.6, 6.6, -1.4}, .5, L, kGold);
    legs(cr, {2.4, -2.6, 4.8, 2, 5.4, 5.2}, .55, L, kGold);
    smoothMirrored(cr, {0, -1.6, 3.4, -1, 4.6, 3, 4.2, 7.5, 2.6, 10.8, 0, 12});
    const SavedPath abdomen(cr);
    pk::chitin(cr, V, -4.6, -1.6, 4.6, 12, .6);
    abdomen.clip(cr);
    for (int k = 0; k < 3; ++k) {
        const double y = 1 + 3.4 * k;
        for (double s : kSides) {
            // A band starts .7 from the axis, which leaves a gap of 1.4 between the halves. It
            // runs out to 5, past the abdomen's 4.6, and is trimmed by the clip.
            shape(cr, {.7 * s, y + .6, 2 * s, y - .4, 4 * s, y - .5, 5 * s, y + .2, 4 * s, y + 1.3, 2.2 * s, y + 1.5,
                       .7 * s, y + .6});
            fillLinear(cr, 0, y - .5, 0, y + 1.5, {{0, light(kGold, .4), 1}, {1, mix(kGold, kPeach, .6), 1}});
        }
        pk::line(cr, -5, y + 2.4, 5, y + 2.4, .3, dark(V, .5), .8);
    }
    cairo_restore(cr);
    abdomen.again(cr);
    stroke(cr, light(kPink, .3), .5, .35);
    for (double s : kSides) {
        pk::line(cr, 2.4 * s, -2.4, 3.6 * s, -1.4, .3, L, 1);
        ball(cr, 3.8 * s, -1.2, .55, kCream);
    }
    pk::segment(cr, 0, -5, 3.3, 3.2, mix(V, kLavender, .25), 0);
    for (double s : kSides) pk::line(cr, .9 * s, -7.6, s, -3, .45, light(kLavender, .35), .75);
    newEllipse(cr, 0, -1.9, 2.2, 1);
    cloth(cr, kGold, -2.2, -2.9, 2.2, -.9, .35);
    pk::segment(cr, 0, -9.3, 3.7, 2.3, V, 0);
    for (double s : kSides) {
        // The eye is drawn at the origin of a frame placed at its centre, so the squeeze to 85% in
        // height flattens it without moving it.
        cairo_save(cr);
        cairo_translate(cr, 1.75 * s, -9.6);
        cairo_scale(cr, 1, .85);
        pk::eye(cr, 0, 0, 1.95, mix(kPink, kPeach, .3));
        cairo_restore(cr);
    }
    for (double s : kSides) {
        pk::line(cr, .4 * s, -11.1, .9 * s, -12.3, .45, V, 1);
        ball(cr, s, -12.5, .45, kPeach);
        pk::line(cr, s, -12.5, 2 * s, -13.6, .2, kCream, .9);
    }
}

// The wing covers overlap the back plate, which overlaps the clouds.
void paintStormCricket(cairo_t* cr, int, int) {
    constexpr unsigned N = 0x6A78C8, R = 0xE08A98, W = 0xF09098;
    for (double s : kSides) {
        // Clouds first, then the stone plate, the front legs, the big hind legs, the abdomen and
        // the wing covers, and at the end chest, head and antennae.
        puff(cr, 16.5 * s, 15, 4, .8);
        puff(cr, 12 * s, 19, 3.4, .8);
        puff(cr, 19.5 * s, 11, 2.6, .7);
        pk::glowDot(cr, 15 * s, 13.5, 2.5, kPeach, .35);
    }
    cairo_new_path(cr);
    // An uneven outline of eleven points written out in full, since the plate is not mirrored. The
    // inner facet lines begin at its corners (-10, -7.5) and (8, -8), so those pairs must stay
    // equal.
    polyline(cr, {-15, -1, -10, -7.5, -2, -9, 8, -8, 15.5, -2.5, 17.5, 6, 14, 15, 5, 19.5, -6, 19, -14.5, 14.5, -17.5, 6},
             true);
    const SavedPath plate(cr);
    fillLinear(cr, -14, -8, 14, 18,
               {{0, mix(kPeach, 0x5A4A78, .45), 1}, {.3, 0x4E4270, 1}, {.7, 0x342C52, 1}, {1, 0x1E1A34, 1}});
    plate.clip(cr);
    pk::line(cr, -10, -7.5, -6, 3, .5, 0x16122A, .7);
    pk::line(cr, -6, 3, -14, 9, .5, 0x16122A, .7);
    pk::line(cr, 8, -8, 9.5, 4, .5, 0x16122A, .7);
    pk::line(cr, 9.5, 4, 16, 9, .5, 0x16122A, .7);
    pk::line(cr, -6, 3, 9.5, 4, .4, light(kPeach, .3), .35);
    // These two lines retrace the upper left edges of the plate. The clip keeps their inner half,
    // which reads as a lit rim, and the dark outline is stroked afterwards.
    pk::line(cr, -15, -1, -10, -7.5, 1, light(kPeach, .4), .7);
    pk::line(cr, -10, -7.5, -2, -9, 1, light(kPeach, .4), .7);
    cairo_restore(cr);
    plate.again(cr);
    stroke(cr, 0x2A2240, .9, .8);
    pk::gem(cr, -12.5, 13, 2, kGold);
    pk::gem(cr, -10.3, 15.2, 1.3, kPink);
    pk::gem(cr, 14, 4, 1.4, kLavender);
    legs(cr, {3, -9, 7.5, -11.5, 9.5, -15.5, 10.5, -16.5}, .9, R, kGold);
    legs(cr, {3.8, -4.5, 8.5, -4.5, 11.5, -7.5, 12.5, -8}, .9, R, kGold);
    for (double s : kSides) {
        shape(cr, {3 * s, -2, 9 * s, -2.5, 11.5 * s, 6, 10.5 * s, 13.5, 9.8 * s, 14.5, 9 * s, 14, 8.6 * s, 13, 7.5 * s, 7,
                   5.5 * s, 2, 2.6 * s, 1});
        pk::chitin(cr, R, 2 * s, -3, 12 * s, 14, .7);
        for (int m = 0; m < 5; ++m) {
            const double x = s * (6 + .7 * m), y = .5 + 2.4 * m;
            pk::line(cr, x - 1.6 * s, y - 1, x, y + .4, .4, light(kPeach, .3), .75);
            pk::line(cr, x + 1.4 * s, y - 1, x, y + .4, .4, dark(R, .4), .6);
        }
        pk::line(cr, 10 * s, 13.8, 13.5 * s, 1, 1.6, dark(R, .7), 1);
        pk::line(cr, 10 * s, 13.8, 13.5 * s, 1, 1, light(R, .15), 1);
        for (int m = 1; m <= 4; ++m) {
            // A point on the shin, which runs from (10, 13.8) to (13.5, 1): x gains 3.5 f and y
            // loses 12.8 f. The spines stay attached only while both shin lines keep those ends.
            const double f = m / 5.0;
            pk::line(cr, s * (10 + 3.5 * f), 13.8 - 12.8 * f, s * (11.4 + 3.5 * f), 14.4 - 12.8 * f, .4, kGold, .9);
        }
        pk::line(cr, 13.5 * s, 1, 15 * s, -1.5, .7, dark(R, .3), 1);
        newDisc(cr, 10 * s, 13.8, .9);
        fill(cr, kGold, 1);
    }
    pk::segment(cr, 0, 9, 3.6, 6.5, dark(N, .15), 0);
    for (double s : kSides) {
        pk::line(cr, s, 15, 3 * s, 20.5, .6, dark(N, .4), 1);
        pk::glowDot(cr, 3 * s, 20.5, 1, kLavender, .8);
    }
    const unsigned U = dark(W, .55);
    for (double s : kSides) {
        // The covers start .2 from the axis and are painted after the abdomen, which they largely
        // hide.
        shape(cr, {.2 * s, -3.5, 4 * s, -3.5, 5.6 * s, 2, 5 * s, 9, 4.6 * s, 13, 2.5 * s, 15.5, .2 * s, 16});
        pk::chitin(cr, W, -s, -4, 6 * s, 16, .7);
        newCubic(cr, s, -1, 4 * s, 1, 4.5 * s, 4, 1.2 * s, 6.5);
        fill(cr, kLavender, .55);
        pk::line(cr, s, -2, 3.8 * s, 12, .45, U, .85);
        pk::line(cr, 2.5 * s, -2.5, 4.6 * s, 6, .4, U, .75);
        for (int m = 0; m < 4; ++m) pk::line(cr, .6 * s, 3.2 * m + 1, 4.4 * s, 3 * m + 2.5, .3, U, .6);
        pk::line(cr, 1.4 * s, -.5, 3.4 * s, 4, .35, kGold, .9);
    }
    mirror(cr, {0, -9.5, 3.8, -9, 4.8, -5.5, 4, -3, 0, -3.4});
    pk::chitin(cr, N, -5, -10, 5, -3, .7);
    // Placed between chest and head in the order, so that the head can cover the front end of the
    // bolt.
    bolt(cr, 0, -9, 0, -3.8, 3, .9, kStorm, .35, 601);
    pk::segment(cr, 0, -12.5, 3.6, 3.8, N, 0);
    for (double s : kSides) {
        pk::eye(cr, 2.8 * s, -13.2, 1.6, kGold);
        pk::line(cr, s, -15.8, 1.6 * s, -17, .5, R, 1);
    }
    pk::gem(cr, 0, -11.5, 1, kLavender);
    // Each antenna carries its own bolt.
    for (const auto& [s, seed] : {std::pair{1.0, 602u}, std::pair{-1.0, 603u}}) {
        // The antenna ends at (22.5 s, -12), where the glow is centred and the bolt starts. The
        // three must be moved together.
        newCubic(cr, 1.4 * s, -15.6, 3 * s, -26, 16 * s, -25.5, 22.5 * s, -12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, dark(N, .4), 1, .7);
        pk::glowDot(cr, 22.5 * s, -12, 2.4, kStorm, .9);
        bolt(cr, 22.5 * s, -12, 20 * s, -6, 3, 1, kStorm, .3, seed);
    }
}

// The two wing covers carry different lightning on purpose: each side has
// its own seeds.
void paintThunderBeetle(cairo_t* cr, int, int) {
    constexpr unsigned kNavy = 0x26305E, kElytra = 0x2C3C7A, kHead = 0x1E2856, kBolt = 0x9AD0FF;
    const unsigned J = mix(kNavy, kGold, .55);
    // The last point of each legs call is a foot, and the claw loop below lists the same three
    // feet again.
    legs(cr, {6, -11, 12.5, -15.5, 15.5, -21, 18, -23}, 2.3, kNavy, J);
    legs(cr, {9, -2, 17, -1, 22, 5, 24, 6.5}, 2.3, kNavy, J);
    legs(cr, {8.5, 6, 15.5, 13, 19, 22.5, 21, 25}, 2.3, kNavy, J);
    for (double s : kSides)
        for (const Pt f : {Pt{18, -23}, Pt{24, 6.5}, Pt{21, 25}}) {
            pk::line(cr, s * f.x, f.y, s * (f.x + 1.2), f.y - 1, .5, kGold, .9);
            pk::line(cr, s * f.x, f.y, s * (f.x + 1.4), f.y + .6, .5, kGold, .9);
        }
    for (double s : kSides) {
        const bool right = s > 0;
        shape(cr, {.4 * s, -6.5, 9 * s, -7.5, 14 * s, -3, 13.5 * s, 7, 13 * s, 17, 7 * s, 25.5, .4 * s, 26.5});
        // Stored before chitin paints the path. It serves as the clip for clouds, ribs and bolts,
        // which are allowed to run past the cover's edge.
        const SavedPath cover(cr);
        pk::chitin(cr, kElytra, -2 * s, -7, 14 * s, 26, 1);
        cover.clip(cr);
        // Each cloud takes three values, x, y and radius, for 18 in all. The bolts do not touch
        // this stream, since bolt starts its own from the seed it is given.
        Detail d{right ? 301u : 302u};
        for (int m = 0; m < 6; ++m) {
            const double x = s * (2 + 10 * d.next());
            const double y = 25 * d.next() - 3;
            newDisc(cr, x, y, 2.5 + 2 * d.next());
            fill(cr, m % 2 == 0 ? 0x8090C0 : kLavender, .12);
        }
        for (int k = 1; k <= 3; ++k) {
            newCubic(cr, 3.2 * k * s, -5.5, 3.6 * k * s, 6, 3.3 * k * s, 16, 2 * k * s, 24);
            stroke(cr, kHead, .7, .45);
        }
        // Bolt ends are mirrored exactly and only the zigzag between them depends on the seed.
        // That is why the glows after the loop can sit at (11.5, 10) and (4, 21) on both sides and
        // still meet the ends of the first two bolts.
        bolt(cr, 1.5 * s, -2, 11.5 * s, 10, 6, 2.2, kBolt, .5, right ? 401 : 402);
        bolt(cr, 6.5 * s, 4, 4 * s, 21, 5, 1.8, kGold, .45, right ? 403 : 404);
        bolt(cr, 10 * s, 13, 12.5 * s, 20, 3, 1.2, kBolt, .35, right ? 405 : 406);
        cairo_restore(cr);
    }
    pk::line(cr, 0, -6, 0, 26, .8, 0x0E1430, .9);
    for (double y : {0.0, 9.0, 18.0}) {
        pk::filigree(cr, .5, y - 1, 4, y + 2.5, .3, kGold);
        pk::filigree(cr, -.5, y - 1, -4, y + 2.5, -.3, kGold);
    }
    // Painted after the clip is gone, so the glow can spill over the cover's edge.
    pk::glowDot(cr, 11.5, 10, 2.2, kBolt, .8);
    pk::glowDot(cr, -11.5, 10, 2.2, kBolt, .8);
    pk::glowDot(cr, 4, 21, 1.8, kGold, .8);
    pk::glowDot(cr, -4, 21, 1.8, kGold, .8);
    // Chest, then head, then horns, each over the part behind it.
    mirror(cr, {0, -18, 6.5, -17.5, 11, -14, 11.5, -8.5, 8, -6.2, 0, -6.6});
    pk::chitin(cr, kHead, -11, -18, 11, -6, 1);
    for (double s : kSides) {
        bolt(cr, 2.8 * s, -12, 10 * s, -9, 4, 1, kBolt, .35, s > 0 ? 407 : 408);
        pk::filigree(cr, 2 * s, -16.8, 9.5 * s, -14, .25 * s, kGold);
    }
    pk::gem(cr, 0, -12, 2.4, kGold);
    pk::segment(cr, 0, -20, 5, 3.4, kHead, 0);
    pk::eye(cr, 4, -20.5, 2, 0xFFE070);
    pk::eye(cr, -4, -20.5, 2, 0xFFE070);
    for (double s : kSides) {
        pk::line(cr, 3 * s, -22.5, 6.5 * s, -25, .6, kNavy, 1);
        // Three short strokes from one point form the antenna's fan, with tips at y = -27.2, -26
        // and -24.8.
        for (int q = 0; q < 3; ++q)
            pk::line(cr, 6.5 * s, -25, s * (7.5 + .4 * q), 1.2 * q - 27.2, .9, light(kElytra, .2), 1);
    }
    mirror(cr, {0, -21, 1.6, -21.5, 1.4, -25, 3.6, -28.5, 2.8, -29, .7, -26.5, 0, -27});
    pk::chitin(cr, mix(kElytra, 0x8090C0, .4), -3.6, -29, 3.6, -21, .6);
    pk::glowDot(cr, 3.3, -28.8, 2.4, kStorm, .9);
    pk::glowDot(cr, -3.3, -28.8, 2.4, kStorm, .9);
    // Spans the gap between the two horn tips, at the same points as the glows. The line is level,
    // so its inner points move up and down by at most .9.
    bolt(cr, -3.3, -28.8, 3.3, -28.8, 4, .9, kStorm, .35, 409);
}

// ---- looks -----------------------------------------------------------------------

// The fifteen looks of the Cloud Sea, by index (role L, F, H, S, G by index
// mod 5; the role sets the size). Every field not named keeps the record's
// default: a wingless insect keeps the default wing colour and beat, unused
// slots (0, 0, 30, 1, 0, 0).
constexpr InsectLook kLooks[15] = {
    {.paint = paintSilkMoth, .size = 40, .wingKind = 2, .wingColor = 0xF2B89C, .wingCount = 2,
     .wings = {{3, -5, 18, .9, -14, 0}, {3, -.5, 14, .8, 30, .08}}, .flapRate = 10, .flapDepth = .55, .wobble = .03},
    {.paint = paintCloudMidge, .size = 40, .wingKind = 4, .wingColor = 0xC8B4FF, .wingCount = 1,
     .wings = {{2.5, -4, 17, .6, 22, 0}}, .flapRate = 28, .flapDepth = .55, .wobble = .03},
    {.paint = paintThunderBeetle, .size = 64, .wingKind = 1, .wingColor = 0x8AB4FF, .wingCount = 1,
     .wings = {{8, -3, 28, .8, 32, 0}}, .flapRate = 20, .flapDepth = .5, .wobble = .03},
    {.paint = paintPollenBumble, .size = 48, .wingKind = 1, .wingColor = 0xFFD890, .wingCount = 2,
     .wings = {{5, -7, 16, .8, 4, 0}, {4.5, -3.5, 11, .75, 34, .1}}, .flapRate = 30, .flapDepth = .6, .wobble = .03},
    {.paint = paintStormCricket, .size = 52, .wobble = .03},
    {.paint = paintHoverfly, .size = 40, .wingKind = 1, .wingColor = 0xFFD8A8, .wingCount = 1,
     .wings = {{3, -5, 17, .85, 26, 0}}, .flapRate = 32, .flapDepth = .6, .wobble = .02},
    {.paint = paintSkyFlea, .size = 40, .wingKind = 4, .wingColor = 0xE8D8FF, .wingCount = 2,
     .wings = {{6, -9.8, 12, .4, -28, 0}, {6, -9.4, 11, .38, 8, .15}}, .flapRate = 8, .flapDepth = .65, .wobble = .03},
    {.paint = paintKiteBeetle, .size = 64, .wingKind = 1, .wingColor = 0xFFA8C0, .wingCount = 1,
     .wings = {{6, 4, 26, .75, 38, 0}}, .flapRate = 18, .flapDepth = .5, .wobble = .02},
    {.paint = paintClickBeetle, .size = 48, .wingKind = 1, .wingColor = 0xFFC8A0, .wingCount = 1,
     .wings = {{4.5, -3.5, 21, .7, 34, 0}}, .flapRate = 22, .flapDepth = .5, .wobble = .015},
    {.paint = paintHarvestman, .size = 52, .wobble = .01},
    {.paint = paintPlumeMoth, .size = 40, .wingKind = 4, .wingColor = 0xFFF0E0, .wingCount = 3,
     .wings = {{1.4, -5, 17, .24, -4, 0}, {1.4, -4.2, 15.5, .22, 22, .05}, {1.4, -3.4, 14, .2, 46, .1}},
     .flapRate = 12, .flapDepth = .45, .wobble = .035},
    {.paint = paintCopepod, .size = 40, .wingKind = 4, .wingColor = 0xFFD0C0, .wingCount = 1,
     .wings = {{3, -2, 9, .45, 58, 0}}, .flapRate = 9, .flapDepth = .65, .wobble = .03},
    {.paint = paintSkyLobster, .size = 64, .wingKind = 4, .wingColor = 0xC0B8FF, .wingCount = 2,
     .wings = {{4.5, 7, 10, .5, 62, 0}, {4, 12, 9, .5, 70, .25}}, .flapRate = 7, .flapDepth = .6, .wobble = .03},
    {.paint = paintGlowKrill, .size = 48, .wingKind = 4, .wingColor = 0xFFB8D0, .wingCount = 3,
     .wings = {{2.4, 2, 7, .45, 60, 0}, {2.2, 4.4, 6.5, .45, 66, .2}, {2, 6.8, 6, .45, 72, .4}}, .flapRate = 10,
     .flapDepth = .6, .wobble = .05},
    {.paint = paintCloudCaterpillar, .size = 52, .wobble = .04},
};

}  // namespace

// Returns a copy, so the shared table stays constant and may be read from several threads at once.
// Testing for a negative index as well as for 15 and above keeps the table access in bounds.
InsectLook insectLookW8(int index) {
    // The cloud caterpillar stands in for any index out of range.
    InsectLook look = kLooks[index >= 0 && index < 15 ? index : 14];
    // Stores the index as it was passed in, not the table slot that was used: index 20 gives the
    // caterpillar's look with 20 here.
    look.a = index;
    return look;
}

}  // namespace gfx
