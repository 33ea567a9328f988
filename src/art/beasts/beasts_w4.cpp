// The beasts of the Ice Moon: the ice kit their painters share and the
// selector. The painters, furred and feathered with the kit and jewelled
// with ice, live in beasts_w4_birds.cpp (penguin, snow owl),
// beasts_w4_marine.cpp (seal, walrus, narwhal), beasts_w4_furred.cpp (polar
// bear, snow leopard, ermine) and beasts_w4_woolly.cpp (yak, mammoth).
// Every painter ignores its two ints and takes its randomness from literal
// seeds, so each picture is the same on every call; the order of the random
// draws is part of the picture.
#include "art/beasts/beasts_w4_kit.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/beasts/beasts.h"
#include "art/beasts/kitdraws.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::ice {

namespace {

// The vector over its length, the length at least 1e-6.
V unitOf(V d) {
    // A zero vector comes back as (0, 0) rather than dividing by zero, so a point whose two
    // neighbours coincide gets no tangent and no normal.
    const double l = std::max(std::hypot(d.x, d.y), 1e-6);
    return {d.x / l, d.y / l};
}

// Wraps the index round the closed outline in both directions. C++ keeps the sign in %, so -1 % 56
// is -1; adding n and taking the remainder again gives 55. The outline must not be empty, since n
// is the divisor.
const V& at(const Outline& p, long i) {
    const long n = static_cast<long>(p.size());
    return p[static_cast<std::size_t>(((i % n) + n) % n)];
}

// +1 when the shoelace sum of the closed polygon is positive, else -1.
double orientation(const Outline& p) {
    // With y growing downward, a positive sum means the points run clockwise on screen. The square
    // (0,0), (1,0), (1,1), (0,1) sums to 2 and gives +1. An outline without area gives -1.
    double sum = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const V a = p[i], b = p[(i + 1) % p.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum > 0 ? 1 : -1;
}

// Unit tangent and outward normal at each point of a resampled outline.
struct Frame {
    V tangent, normal;
};
// The tangent at a point is the direction from its previous neighbour to its next one, which evens
// out corners. The factor from orientation makes the normal point outward whichever way the
// outline winds.
std::vector<Frame> frames(const Outline& p) {
    const double sigma = orientation(p);
    std::vector<Frame> out;
    out.reserve(p.size());
    for (long i = 0; i < static_cast<long>(p.size()); ++i) {
        const V t = unitOf(at(p, i + 1) - at(p, i - 1));
        // On the top edge of a clockwise outline the tangent is (1, 0), so the normal is (0, -1):
        // up on screen, away from the body.
        out.push_back({t, sigma * V{t.y, -t.x}});
    }
    return out;
}

// One stroke of fur: from p to its end, both control points at c.
struct Strand {
    V p, c, end;
};
// Collects the whole set in one path and leaves the stroke to the caller. A single stroke covers
// crossing hairs once, so a translucent colour does not build up where they overlap.
void appendStrands(cairo_t* cr, const std::vector<Strand>& set) {
    cairo_new_path(cr);
    for (const Strand& s : set) {
        cairo_move_to(cr, s.p.x, s.p.y);
        cairo_curve_to(cr, s.c.x, s.c.y, s.c.x, s.c.y, s.end.x, s.end.y);
    }
}

}  // namespace

// ---- small helpers -------------------------------------------------------------

Outline mirror(Outline p) {
    // Flipping about x = 0 also reverses the winding. The fur helpers cope because frames measures
    // the orientation afresh.
    for (V& v : p) v.x = -v.x;
    return p;
}

// The factor applies before the addition: a width of 10 with times 1.2 and add 2 becomes 14.
std::vector<St> widened(std::vector<St> s, double add, double times) {
    for (St& t : s) t.w = t.w * times + add;
    return s;
}

void fillDisc(cairo_t* cr, double x, double y, double r, unsigned c, double alpha) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    fillWith(cr, c, alpha);
}
void polygon(cairo_t* cr, std::initializer_list<V> pts) {
    cairo_new_path(cr);
    bool first = true;
    for (V p : pts) {
        if (first)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
}
// The restore undoes the transform but not the path, which cairo does not keep in the saved state.
// The caller is left with an ellipse of radii sx * r and sy * r, and a later stroke has an
// undistorted pen.
void ovalPath(cairo_t* cr, double x, double y, double angle, double sx, double sy, double r) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, sx, sy);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
}
void curvePath(cairo_t* cr, V a, V c1, V c2, V b) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, b.x, b.y);
}
// A wide faint line under one about a third as wide at full alpha gives a highlight with soft
// edges.
void sheen(cairo_t* cr, V a, V b, double width, double alpha) {
    pk::line(cr, a.x, a.y, b.x, b.y, width, kWhite, 0.35 * alpha);
    pk::line(cr, a.x, a.y, b.x, b.y, 0.35 * width, kWhite, alpha);
}
// A clip can only be narrowed, so the save and restore around it are what give the caller the old
// clip back.
void clippedSheen(cairo_t* cr, const Outline& clip, V a, V b, double width, double alpha) {
    cairo_save(cr);
    trace(cr, clip);
    cairo_clip(cr);
    sheen(cr, a, b, width, alpha);
    cairo_restore(cr);
}

// ---- stream and fields --------------------------------------------------------

Stream::Stream(std::uint32_t seed) : x(seed * 0x9E3779B1u + 0x9E3779B9u) {
    if (x == 0) x = 7;
}

// Each call moves the state on by one step, so one call more or less shifts all later values of
// that stream. Callers store each draw in its own local because C++ leaves the order of evaluating
// operands and arguments open.
double Stream::unit() {
    countKitDraw();
    pm::xorshift32(x);
    return pm::unitOf<24>(x);
}

// The 0.01 gives a point exactly at the centre a direction, straight down, where the zero vector
// would have none. The centre is captured by value, so the field may outlive this call.
Field flowOut(double cx, double cy) {
    return [cx, cy](V p) { return unitOf({p.x - cx, p.y - cy + 0.01}); };
}
// The downward part stays positive, so hairs never point up; they lean further sideways the
// farther they are from x0. With k = 0.02, a point 50 to the right gets (1, 1) scaled to about
// (0.71, 0.71).
Field flowBack(double x0, double k) {
    return [x0, k](V p) { return unitOf({(p.x - x0) * k, 1}); };
}

// ---- outlines -----------------------------------------------------------------------

Box bounds(const Outline& pts) {
    if (pts.empty()) return {};
    Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (V p : pts) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// Casts a ray to the right and flips the answer at each edge it crosses. Comparing both ends with
// the same strict test counts a shared corner once and skips level edges, so b.y - a.y is never
// zero in the division. For an empty outline the index j wraps, but the loop does not run and the
// answer is false.
bool inside(const Outline& pts, V p) {
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const V a = pts[j], b = pts[i];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) in = !in;
    }
    return in;
}

// A closed Catmull-Rom spline, which passes through each control point. Every segment runs from p1
// towards p2, with p0 and p3 setting the slopes.
Outline smooth(const Outline& q, int samples) {
    Outline out;
    if (q.empty() || samples < 1) return out;
    out.reserve(q.size() * static_cast<std::size_t>(samples));
    for (long j = 0; j < static_cast<long>(q.size()); ++j) {
        const V p0 = at(q, j - 1), p1 = at(q, j), p2 = at(q, j + 1), p3 = at(q, j + 2);
        for (int s = 0; s < samples; ++s) {
            // t stops short of 1, because the next segment starts at that very point. With 4
            // samples it takes 0, 0.25, 0.5 and 0.75, so no point appears twice at a joint.
            const double t = static_cast<double>(s) / samples, t2 = t * t, t3 = t2 * t;
            out.push_back(0.5 * (2 * p1 + t * (p2 - p0) + t2 * (2 * p0 - 5 * p1 + 4 * p2 - p3) +
                                 t3 * (3 * p1 - p0 - 3 * p2 + p3)));
        }
    }
    return out;
}

Outline blob(double cx, double cy, double rx, double ry, double a) {
    Outline out;
    out.reserve(56);
    const double ca = std::cos(a), sa = std::sin(a);
    for (int i = 0; i < 56; ++i) {
        const double t = 2 * kPi * i / 56, ct = std::cos(t), st = std::sin(t);
        out.push_back({cx + rx * ct * ca - ry * st * sa, cy + rx * ct * sa + ry * st * ca});
    }
    return out;
}

// Builds a closed ring round a spine whose w is a half width: start cap, one flank forward, end
// cap, the other flank backward. That order keeps the ring from crossing itself at the ends. Three
// stations give 8 control points and, after smoothing, 48 outline points.
Outline tube(const std::vector<St>& s, double startCap, double endCap) {
    const long n = static_cast<long>(s.size());
    if (n == 0) return {};
    auto centre = [&](long i) { return V{s[static_cast<std::size_t>(i)].x, s[static_cast<std::size_t>(i)].y}; };
    std::vector<V> d;
    // Inner stations take their direction from both neighbours; clamping the index leaves the
    // first and last with their one neighbour. A lone station has no direction, so its whole ring
    // falls on its centre.
    for (long i = 0; i < n; ++i) d.push_back(unitOf(centre(std::min(i + 1, n - 1)) - centre(std::max(i - 1, 0L))));
    auto w = [&](long i) { return s[static_cast<std::size_t>(i)].w; };
    auto dir = [&](long i) { return d[static_cast<std::size_t>(i)]; };
    Outline q;
    // The cap point lies beyond the station by its half width times the cap factor: near 1 the end
    // is rounded, at 0 it is blunt, and larger values draw it to a point.
    q.push_back(centre(0) - (w(0) * startCap) * dir(0));
    for (long i = 0; i < n; ++i) q.push_back(centre(i) + w(i) * V{dir(i).y, -dir(i).x});
    q.push_back(centre(n - 1) + (w(n - 1) * endCap) * dir(n - 1));
    for (long i = n - 1; i >= 0; --i) q.push_back(centre(i) + w(i) * V{-dir(i).y, dir(i).x});
    return smooth(q, 6);
}

// Walks the closed outline and drops a point each step of arc length. The negated test also turns
// away NaN, and a step of zero would never leave the inner loop.
Outline resample(const Outline& p, double step) {
    Outline out;
    if (!(step > 0)) return out;
    double d = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const V a = p[i], b = p[(i + 1) % p.size()];
        const double L = std::hypot(b.x - a.x, b.y - a.y);
        // d is the distance from the start of this edge to the next point and carries over between
        // edges. With step 4 and an edge of 10, points fall at 0, 4 and 8, and d = 12 leaves 2 for
        // the next edge. An edge of zero length skips the loop, so d / L is not evaluated.
        for (; d < L; d += step) out.push_back(a + (d / L) * (b - a));
        d -= L;
    }
    return out;
}

// n is a target, not a limit, because the stride is rounded down: 500 points with n = 140 give a
// stride of 3 and keep 167. Below 2n points nothing is dropped.
Outline coarse(const Outline& p, int n) {
    const std::size_t k = std::max<std::size_t>(p.size() / static_cast<std::size_t>(std::max(n, 1)), 1);
    Outline out;
    for (std::size_t i = 0; i < p.size(); i += k) out.push_back(p[i]);
    return out;
}

// Turns a plain outline into one with tufts: even points become tips and odd ones the notches
// between them, so a tuft takes two steps of s. The smoothing rounds them and triples the number
// of points.
Outline fringe(const Outline& pts, double D, double s, std::uint32_t seed, double droop) {
    const Outline p = resample(pts, s);
    const std::vector<Frame> f = frames(p);
    Stream rng(seed);
    Outline tufts;
    tufts.reserve(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        const V nu = f[i].normal, tau = f[i].tangent;
        // Notches are tucked in by a fixed 5% of D and take no random draws; only tips use the
        // stream.
        if (i % 2 == 1) {
            tufts.push_back(p[i] - (0.05 * D) * nu);
            continue;
        }
        const double u1 = rng.unit();
        const double u2 = rng.unit();
        // Tips reach 0.2 to 0.6 of D outward and up to 0.3 of D sideways. With D = 10 and u1 = 0.5
        // the reach is 4. Droop then pulls the tip down in proportion to |nu.x|, so tufts on the
        // flanks hang while those at the very top and bottom do not.
        const double M = (0.2 + 0.4 * u1) * D, J = (0.6 * u2 - 0.3) * D;
        tufts.push_back(p[i] + M * nu + J * tau + V{0, M * droop * std::abs(nu.x)});
    }
    return smooth(tufts, 3);
}

// Lights the coat from the upper left: without jitter t runs from 0 at that corner of the box to 1
// at the opposite one. The jitter of up to 0.28 blurs the border. It draws once, or twice when t
// falls between 0.42 and 0.6, so the caller's later draws depend on the outcome.
bool toneIsLight(const Box& b, V p, Stream& rng) {
    const double u = rng.unit();
    const double t =
        0.5 * ((p.x - b.x0) / std::max(b.w(), 1.0) + (p.y - b.y0) / std::max(b.h(), 1.0)) + (0.56 * u - 0.28);
    if (t < 0.42) return true;
    if (t > 0.6) return false;
    const double coin = rng.unit();
    return coin < 0.5;
}

// ---- drawing --------------------------------------------------------------------

void trace(cairo_t* cr, const Outline& pts) {
    cairo_new_path(cr);
    if (pts.empty()) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

void aura(cairo_t* cr, double cx, double cy, double r, unsigned c, double a) {
    radialSource(cr, {cx, cy}, 0.2 * r, {cx, cy}, r, {{0, c, a}, {0.6, c, 0.35 * a}, {1, c, 0}});
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
}

void shadows(cairo_t* cr, std::initializer_list<const Outline*> outlines, double dx, double dy, double alpha) {
    // One group, so where the outlines overlap the shadow does not darken
    // twice.
    cairo_push_group(cr);
    // The shift needs no undoing here: pushing a group saves the state and popping it restores the
    // state. The silhouettes are opaque inside the group, and alpha is applied once when the group
    // is painted.
    cairo_translate(cr, dx, dy);
    for (const Outline* o : outlines) {
        trace(cr, *o);
        fillWith(cr, 0x000008, 1);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void pelt(cairo_t* cr, const Outline& pts, unsigned c0, unsigned c1, unsigned c2) {
    if (pts.empty()) return;
    const Box b = bounds(pts);
    // The highlight sits up and to the left. Its depth is capped by the width so that on a tall
    // part it stays near the top: a box of 100 by 400 puts it 45 down, not 120.
    const V g{b.x0 + 0.32 * b.w(), b.y0 + std::min(0.3 * b.h(), 0.45 * b.w())};
    // On a square part the radius just passes the farthest corner: for 100 by 100 it is about 102
    // against a distance of about 98, so the edge colour c2 is nearly reached there.
    radialSource(cr, g, 0, g, 0.72 * std::hypot(b.w(), b.h()), {{0, c0, 1}, {0.42, c1, 1}, {1, c2, 1}});
    trace(cr, pts);
    cairo_fill(cr);
}

void rim(cairo_t* cr, const Outline& pts, unsigned cl, unsigned cs, double w, double al, double as) {
    if (pts.empty()) return;
    // The outline is traced five times below, so a thinned copy saves work; clip and strokes share
    // it and stay aligned.
    const Outline r = coarse(pts, 140);
    cairo_save(cr);
    // The clip must be set before the translations. It is fixed where it was made, so the strokes
    // move while the clip stays on the body and hides whatever falls outside.
    trace(cr, r);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline stroked shifted down-right shows inside the upper-left
    // edge, shifted up-left inside the lower-right one; a second, narrower
    // and stronger pass hugs the edge.
    for (double k : {1.0, 0.5}) {
        const bool first = k == 1.0;
        cairo_save(cr);
        cairo_translate(cr, k * w, 1.1 * k * w);
        trace(cr, r);
        strokeWith(cr, cl, first ? 0.5 * al : al, 2 * w * k);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, -1.2 * k * w, -1.2 * k * w);
        trace(cr, r);
        strokeWith(cr, cs, first ? 0.55 * as : as, 2.4 * w * k);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// Draws a row of hairs across the outline so that they hide its hard edge. All go into one path,
// so the single stroke does not darken where neighbours cross.
void edgeFur(cairo_t* cr, const Outline& pts, double s, double L, unsigned c, double alpha, std::uint32_t seed,
             double droop, double lw) {
    const Outline p = resample(pts, s);
    if (p.empty()) return;
    const std::vector<Frame> f = frames(p);
    Stream rng(seed);
    cairo_new_path(cr);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const V nu = f[i].normal, tau = f[i].tangent;
        const double u1 = rng.unit();
        const double u2 = rng.unit();
        const double Lt = (0.5 + 0.65 * u1) * L, v = 0.7 * u2 - 0.35;
        const V e = nu + v * tau + V{0, std::abs(nu.x) * droop};
        // Roots start inside the body, where the coat covers the join. With L = 10 and u1 = 0.5,
        // an upright hair without droop starts 4.5 inside and, being 1.1 * 8.25 long, ends about
        // 4.6 outside.
        const V B = p[i] - (0.45 * L) * nu, D = Lt * e;
        // Only the second control point gets the extra sideways push, so the root leaves straight
        // and the bend comes near the tip.
        const V c1 = B + 0.5 * D, c2 = B + 0.8 * D + (0.3 * Lt * v) * tau, end = B + 1.1 * D;
        cairo_move_to(cr, B.x, B.y);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, end.x, end.y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeWith(cr, c, alpha, lw);
}

// Scatters hairs over the box, keeps those rooted inside the outline and lets the field give each
// its direction. The hairs are sorted into two tones so that each tone needs one stroke.
void fur(cairo_t* cr, const Outline& pts, const Field& field, const FurLook& look) {
    const int tries = look.tries;
    const double L = look.length, lw = look.width, al = look.light.alpha, ad = look.dark.alpha;
    const unsigned cl = look.light.colour, cd = look.dark.colour;
    const std::uint32_t seed = look.seed;
    if (pts.empty() || tries < 1) return;
    const Box b = bounds(pts);
    // Tested against fewer points: hundreds of tries a part.
    const Outline test = coarse(pts, 100);
    Stream rng(seed);
    std::vector<Strand> lightSet, darkSet;
    for (int i = 0; i < tries; ++i) {
        const double u1 = rng.unit();
        const double u2 = rng.unit();
        const V p{b.x0 + u1 * b.w(), b.y0 + u2 * b.h()};
        // A rejected try has used two draws, an accepted one goes on to use five or six. Changing
        // the test outline or the number of tries can therefore change hairs other than the one
        // affected, and tries is an upper bound on the hairs drawn.
        if (!inside(test, p)) continue;
        const V d = field(p);
        const double u3 = rng.unit();
        const double l = (0.55 + 0.65 * u3) * L;
        const double u4 = rng.unit();
        const double bend = (0.7 * u4 - 0.35) * l;
        const Strand s{p, p + (0.5 * l) * d + bend * V{-d.y, d.x}, p + l * d};
        (toneIsLight(b, p, rng) ? lightSet : darkSet).push_back(s);
    }
    // The roots are inside but the tips may not be, so the clip cuts the hairs at the full
    // outline, not at the thinned one used for testing.
    cairo_save(cr);
    trace(cr, pts);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, lw);
    // Dark hairs go first so that the light ones lie on top.
    appendStrands(cr, darkSet);
    pk::src(cr, cd, ad);
    cairo_stroke(cr);
    appendStrands(cr, lightSet);
    pk::src(cr, cl, al);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The specks are spread over the whole box and the clip removes what lies outside, so fewer than n
// may show and some are cut by the edge. Each takes five draws whether it shows or not, so
// reshaping the outline within the same box leaves the others unchanged.
void speckles(cairo_t* cr, const Outline& pts, int n, double r0, double r1, unsigned c, double alpha,
              std::uint32_t seed, double sx, double sy) {
    if (pts.empty() || n < 1) return;
    const Box b = bounds(pts);
    Stream rng(seed);
    cairo_save(cr);
    trace(cr, pts);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        const double u1 = rng.unit();
        const double u2 = rng.unit();
        const double u3 = rng.unit();
        const double r = r0 + u3 * (r1 - r0);
        cairo_save(cr);
        cairo_translate(cr, b.x0 + u1 * b.w(), b.y0 + u2 * b.h());
        const double u4 = rng.unit();
        // Half a turn covers all tilts, since an ellipse looks the same after 180 degrees.
        cairo_rotate(cr, u4 * kPi);
        const double u5 = rng.unit();
        cairo_scale(cr, (0.7 + 0.6 * u5) * sx * r, sy * r);
        // Without a new sub-path, the arc would be joined to the previous speck by a straight
        // line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
    }
    fillWith(cr, c, alpha);
    cairo_restore(cr);
}

// Lays rows of small downward arcs like overlapping feathers. Rows are 0.75 * s apart and odd rows
// are shifted by half a step, so each arc sits below the gap between two above it.
void scallops(cairo_t* cr, const Outline& pts, double s, double r, unsigned c1, unsigned c2, double alpha,
              std::uint32_t seed) {
    if (pts.empty() || !(s > 0)) return;
    const Box b = bounds(pts);
    Stream rng(seed);
    cairo_save(cr);
    trace(cr, pts);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    std::vector<V> kept;
    for (int j = 0;; ++j) {
        const double y = b.y0 + 0.75 * s * j;
        if (!(y < b.y1 + s)) break;
        const double o = j % 2 == 0 ? 0 : 0.5 * s;
        for (int i = 0;; ++i) {
            const double x = b.x0 + o + i * s;
            if (!(x < b.x1 + s)) break;
            // Both draws come before the inside test, so a cell outside the outline uses as many
            // as one within it.
            const double u1 = rng.unit();
            const double u2 = rng.unit();
            const V q{x + (2 * u1 - 1) * 0.12 * s, y + (2 * u2 - 1) * 0.1 * s};
            if (!inside(pts, q)) continue;
            cairo_new_sub_path(cr);
            // With y downward, the angles from 0.12 to 0.88 of pi trace the lower part of the
            // circle, open at the top.
            cairo_arc(cr, q.x, q.y, r, 0.12 * kPi, 0.88 * kPi);
            kept.push_back(q);
        }
    }
    strokeWith(cr, c1, alpha, 0.22 * r);
    cairo_new_path(cr);
    // The second tone reuses the jittered centres instead of drawing new ones. Its smaller arcs,
    // moved up and slightly left, sit inside the first: their lowest point is 0.55 * r below the
    // centre, against r.
    for (V q : kept) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, q.x - 0.1 * r, q.y - 0.25 * r, 0.8 * r, kPi / 4, 3 * kPi / 4);
    }
    strokeWith(cr, c2, 0.8 * alpha, 0.14 * r);
    cairo_restore(cr);
}

// Angle 0 points up and positive angles turn clockwise. The crystal is 0.75 * w to each side at
// the foot, widest at 0.7 of its length with w to each side, and then closes to the tip T.
void shard(cairo_t* cr, double x, double y, double a, double L, double w, unsigned c, double g) {
    const V f{std::sin(a), -std::cos(a)}, q = w * V{std::cos(a), std::sin(a)};
    const V O{x, y}, A = O - 0.75 * q, E = O + 0.75 * q, M = O + (0.7 * L) * f;
    const V B = M - q, D = M + q, T = O + L * f;
    if (g > 0) pk::glowDot(cr, M.x, M.y, 0.75 * L, c, 0.45 * g);
    // The two facets meet along the line from O through M to T: light on the left, dark on the
    // right. The white triangle over the upper left facet, the outline, the ridge and the glint
    // must follow in that order to stay visible.
    polygon(cr, {A, B, T, M, O});
    fillWith(cr, light(c, 0.55), 0.94);
    polygon(cr, {O, M, T, D, E});
    fillWith(cr, mix(dark(pk::hue(c, 25), 0.45), 0x3050A0, 0.3), 0.96);
    polygon(cr, {B, T, M});
    fillWith(cr, kWhite, 0.45);
    cairo_new_path(cr);
    cairo_move_to(cr, A.x, A.y);
    for (V p : {B, T, D, E}) cairo_line_to(cr, p.x, p.y);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeWith(cr, dark(c, 0.55), 0.7, std::max(0.14 * w, 0.4));
    pk::line(cr, O.x, O.y, T.x, T.y, std::max(0.12 * w, 0.3), kWhite, 0.65);
    pk::glowDot(cr, T.x, T.y, 1.1 * w, kWhite, 0.8);
}

void crystals(cairo_t* cr, double x, double y, double S, unsigned c, std::uint32_t seed, double F) {
    pk::glowDot(cr, x, y, 1.6 * S, c, 0.4);
    Stream rng(seed);
    // The outer shards first, the middle one last, on top.
    for (int k : {0, 6, 1, 5, 2, 4, 3}) {
        // h runs from -1 at the left shard to 1 at the right one and drives lean, offset and
        // length. F scales the spread of the fan.
        const double h = (k - 3) / 3.0;
        const double u1 = rng.unit();
        const double angle = 0.24 * u1 - 0.12 + 1.15 * h * F;
        double length = 1.35 * S, width = 0.26 * S;
        unsigned colour = c;
        if (k != 3) {
            const double u2 = rng.unit();
            // Side shards shrink outward: next to the middle they are 0.72 to 0.99 of S long, at
            // the ends 0.48 to 0.66, against 1.35 for the middle one. The middle shard skips this
            // draw.
            length = (0.8 + 0.3 * u2) * (1.05 - 0.45 * std::abs(h)) * S;
            width = 0.19 * S;
            colour = k % 2 == 1 ? c : mix(c, kViolet, 0.45);
        }
        shard(cr, x + 0.32 * h * S, y + 0.12 * std::abs(h) * S, angle, length, width, colour, 0.25);
    }
}

void snowflake(cairo_t* cr, double cx, double cy, double r, unsigned c, double alpha) {
    pk::glowDot(cr, cx, cy, 1.5 * r, c, 0.35 * alpha);
    const V o{cx, cy};
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
        // Subtracting a quarter turn makes the first arm point straight up; the others follow
        // every 60 degrees.
        const double theta = k * kPi / 3 - kPi / 2;
        const V e{std::cos(theta), std::sin(theta)};
        const V a = o + (0.15 * r) * e, b = o + r * e;
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        for (double f : {0.45, 0.72}) {
            const V base = o + (f * r) * e;
            // The exact comparison holds because f is a copy of the same literal. The inner pair
            // of barbs is longer, which tapers the arm.
            const double len = f == 0.45 ? 0.3 * r : 0.2 * r;
            for (double phi : {theta + 0.8, theta - 0.8}) {
                cairo_move_to(cr, base.x, base.y);
                cairo_line_to(cr, base.x + len * std::cos(phi), base.y + len * std::sin(phi));
            }
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    pk::src(cr, c, 0.45 * alpha);
    cairo_set_line_width(cr, 0.16 * r);
    // Preserving the path lets the thin bright stroke run down the middle of the wide faint one.
    cairo_stroke_preserve(cr);
    strokeWith(cr, light(c, 0.7), alpha, 0.06 * r);
    pk::gem(cr, cx, cy, 0.2 * r, c);
}

void beastEye(cairo_t* cr, double x, double y, const EyeSpec& eye) {
    const double r = eye.r;
    const unsigned c = eye.iris;
    const double slit = eye.slitWidth;
    const double angle = eye.angle;
    const double glow = eye.glow;
    pk::glowDot(cr, x, y, 2.8 * r, c, glow);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // From here on the eye's centre is the origin, so the coordinates below are relative to it.
    // The two white glints turn with the eye.
    cairo_rotate(cr, angle);
    ovalPath(cr, 0, 0, 0, 1.3, 1, r);
    fillWith(cr, 0x0C1020, 0.95);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 0.86 * r, 0, 2 * kPi);
    radialSource(cr, {-0.3 * r, -0.35 * r}, 0, {0, 0}, 0.9 * r, {{0, light(c, 0.75), 1}, {0.5, c, 1}, {1, dark(c, 0.55), 1}});
    cairo_fill(cr);
    // A positive slit is the pupil's width relative to its height: with r = 10 and slit 0.3 it
    // reaches 2.2 sideways and 7.2 up and down. Zero or less gives a round pupil of radius 4.2.
    if (slit > 0)
        ovalPath(cr, 0, 0, 0, slit, 1, 0.72 * r);
    else
        ovalPath(cr, 0, 0, 0, 1, 1, 0.42 * r);
    fillWith(cr, 0x04060A, 1);
    fillDisc(cr, -0.3 * r, -0.36 * r, 0.24 * r, kWhite, 0.95);
    fillDisc(cr, 0.28 * r, 0.3 * r, 0.1 * r, kWhite, 0.6);
    cairo_restore(cr);
}

void paw(cairo_t* cr, const Paw& p) {
    const double x = p.at.x, y = p.at.y, r = p.r, a = p.angle;
    const unsigned c0 = p.centre, c1 = p.middle, c2 = p.edge, cc = p.claw;
    const std::uint32_t seed = p.seed;
    const bool claws = p.claws;
    // f points from the paw towards the toes and across to its right, so the toe lines and claws
    // below turn with the angle.
    const V o{x, y}, f{std::sin(a), -std::cos(a)}, across{std::cos(a), std::sin(a)};
    const Outline pad = fringe(blob(x, y, r, 0.88 * r, a), 0.12 * r, 0.22 * r, seed, 0.2);
    pelt(cr, pad, c0, c1, c2);
    // Strands growing out from the paw's centre.
    fur(cr, pad, [o](V p) { return unitOf(p - o); },
        {.tries = 40,
         .length = 0.35 * r,
         .width = 0.5,
         .light = {light(c0, 0.5), 0.55},
         .dark = {c2, 0.45},
         .seed = seed + 1});
    for (int i = -1; i <= 1; ++i) {
        // Three short lines, at -0.38, 0 and 0.38 of r across, run back from near the front edge
        // and divide the pad into four toes.
        const V s = o + (0.38 * i * r) * across, a0 = s + (0.95 * r) * f, a1 = s + (0.35 * r) * f;
        pk::line(cr, a0.x, a0.y, a1.x, a1.y, 0.07 * r, c2, 0.6);
    }
    if (!claws) return;
    for (int i = 0; i < 4; ++i) {
        // The claws sit at -0.63, -0.21, 0.21 and 0.63 of r, one to a toe. They start at 0.8 * r,
        // inside the pad, end at 1.25 * r, and splay a little because the tip moves out by 0.15 of
        // the offset.
        const double off = (i - 1.5) * 0.42 * r;
        const V k = o + off * across + (0.8 * r) * f;
        polygon(cr, {k - (0.1 * r) * across, k + (0.45 * r) * f + (0.15 * off) * across, k + (0.1 * r) * across});
        fillWith(cr, cc, 0.95);
    }
}

// Like fur, but in a single colour and without a clip of its own, so tips may run past the
// outline. Lengths range from 0.6 to 1.25 times Lmax.
void strands(cairo_t* cr, const Outline& pts, int tries, std::uint32_t seed, double Lmax, const Field& field,
             double lw, unsigned c, double alpha) {
    if (pts.empty() || tries < 1) return;
    const Box b = bounds(pts);
    const Outline test = coarse(pts, 100);
    cairo_new_path(cr);
    Stream rng(seed);
    for (int i = 0; i < tries; ++i) {
        const double r1 = rng.unit();
        const double r2 = rng.unit();
        const V p{b.x0 + r1 * b.w(), b.y0 + r2 * b.h()};
        if (!inside(test, p)) continue;
        const V d = field(p);
        const double r3 = rng.unit();
        const double r4 = rng.unit();
        const double L = (0.6 + 0.65 * r3) * Lmax, bend = (0.5 * r4 - 0.25) * L;
        // The two control points swing to opposite sides: a slight S.
        const V c1 = p + (0.4 * L) * d + bend * V{-d.y, d.x};
        const V c2 = p + (0.8 * L) * d + V{bend * d.y, -0.5 * bend * d.x};
        const V end = p + L * d;
        cairo_move_to(cr, p.x, p.y);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, end.x, end.y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeWith(cr, c, alpha, lw);
}

void owlFeather(cairo_t* cr, double x, double y, double angle, double length, double width, std::uint32_t seed,
                bool barred) {
    // B is the quill end, M the whole length towards the tip and L the half width to the side, so
    // the points below are fractions of the feather and turn with the angle.
    const V B{x, y}, axis{std::sin(angle), -std::cos(angle)}, side{std::cos(angle), std::sin(angle)};
    const V M = length * axis, L = width * side;
    // The -L side swells most at half length, the +L side nearer the quill.
    const Outline vane = smooth({B - 0.5 * L, B + 0.5 * M - L, B + 0.92 * M - 0.6 * L, B + M, B + 0.9 * M + 0.75 * L,
                                 B + 0.45 * M + 0.9 * L, B + 0.5 * L},
                                4);
    pelt(cr, vane, kWhite, 0xE6ECF8, 0x8C98C4);
    // Barbs run mostly sideways, tilted toward the tip.
    const V d = unitOf(0.9 * side + 0.4 * axis);
    fur(cr, vane, [d](V) { return d; },
        {.tries = static_cast<int>(1.2 * length),
         .length = 0.9 * width,
         .width = 0.35,
         .light = {kWhite, 0.4},
         .dark = {0x6A76A8, 0.3},
         .seed = seed});
    if (barred) {
        cairo_save(cr);
        trace(cr, vane);
        cairo_clip(cr);
        // The bar widths repeat the first draws of the barbs' stream.
        Stream bars(seed);
        for (double f : {0.45, 0.62, 0.79}) {
            // The end on the -L side is moved 1.5 * cos(angle) up, so the bar slants towards the
            // tip there, whether the feather points up or down. The clip trims what overshoots the
            // vane.
            const V a = B + f * M - 0.8 * L + V{0, -1.5 * std::cos(angle)}, b = B + f * M + 0.3 * L;
            const double r = bars.unit();
            pk::line(cr, a.x, a.y, b.x, b.y, 1.2 + 0.8 * r, 0x3A3448, 0.75);
        }
        cairo_restore(cr);
    }
    const V tip = B + 0.95 * M;
    pk::line(cr, B.x, B.y, tip.x, tip.y, 0.5, 0xB0BCD8, 0.8);
    trace(cr, vane);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeWith(cr, 0x5A6490, 0.7, 0.45);
}

// ---- shared by the painters ---------------------------------------------------------

void doubleEdgeFur(cairo_t* cr, const Outline& o, double k, std::uint32_t seed, double droop, unsigned pale,
                   unsigned white) {
    // The pale layer goes under a white one that is sparser, shorter and finer, so both show. For
    // k = 1 the spacing is 1.4 against 2 and the length 5 against 4.25. The floors keep hairs
    // visible on small parts, and seed + 7 keeps the layers from repeating each other's hairs.
    edgeFur(cr, o, 1.4 * k, 5 * k, pale, 0.85, seed, droop, std::max(0.8 * k, 0.5));
    edgeFur(cr, o, 2 * k, 4.25 * k, white, 0.55, seed + 7, droop, std::max(0.5 * k, 0.4));
}

void strokeOutline(cairo_t* cr, const Outline& o, unsigned c, double alpha, double width) {
    trace(cr, o);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    strokeWith(cr, c, alpha, width);
}

// Whatever draw paints is gathered in a group and faded as one picture: full at y0 and above, gone
// at y1 and below. Only the alpha of the gradient counts in a mask. The callback runs before this
// returns, so it may capture locals by reference.
void fadingDown(cairo_t* cr, double y0, double y1, const std::function<void()>& draw) {
    cairo_push_group(cr);
    draw();
    cairo_pop_group_to_source(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
}

namespace {

// Every painter keeps the caller's context as it found it, source included,
// and reads neither int.
template <void (*Paint)(cairo_t*)>
void kept(cairo_t* cr, int, int) {
    cairo_save(cr);
    Paint(cr);
    cairo_restore(cr);
}

}  // namespace

}  // namespace gfx::ice

namespace gfx {

SpritePainter beastPainterW4(int slot) {
    using namespace ice;
    // The position in this table is the slot number, so reordering it changes which beast a slot
    // shows. Each entry is a plain function made from the template and needs no state of its own.
    static constexpr SpritePainter kSlots[10] = {kept<penguin>, kept<snowOwl>,  kept<seal>,    kept<snowLeopard>,
                                                 kept<walrus>,  kept<polarBear>, kept<ermine>, kept<narwhal>,
                                                 kept<yak>,     kept<mammoth>};
    // A slot outside the table gets the nearest end: -3 gives the penguin and 12 the mammoth.
    return kSlots[std::clamp(slot, 0, 9)];
}

}  // namespace gfx
