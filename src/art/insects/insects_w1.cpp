// The insects of the Red Canyon: fifteen desert creatures, from the sand
// wasp and the antlion in its pit to the camel spider, each painted in one
// still pose seen from above, head toward -y, in warm fills, velvet hair and
// banded wasp abdomens with a turquoise accent. The play field adds the
// flying wings, the beat and the sway from the look record; a body painter
// draws only what belongs to the resting body (wing cases, the dung ball,
// the sand pit). Every painter ignores its two ints and restarts its detail
// from a literal seed of lcgUnit, so each picture is the same on every call
// and thread.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "art/insects/insect_limb.h"
#include "art/insects/insect_paths.h"
#include "art/insects/insects.h"
#include "gfx/core/paintkit.h"

namespace gfx {

namespace {

// ---- kit ---------------------------------------------------------------------

// The canyon's tones; each painter adds a body colour or two.
constexpr unsigned kOchre = 0xD89A3A;      // legs, mandibles, antenna clubs, grains
constexpr unsigned kBrick = 0xB04A2A;      // the warm dark of mixes and shading
constexpr unsigned kUmber = 0x2A1A14;      // wasp bodies, stings, teeth, stalks
constexpr unsigned kTurquoise = 0x30D8C8;  // eyes, gems, glows, antenna tips
constexpr unsigned kSand = 0xE8C890;       // hairs, spines, stripes, sand
constexpr unsigned kGold = 0xE8C060;       // filigree, straws
constexpr unsigned kWasp = 0xF2C030;       // wasp bands and face marks

using pk::dark;
using pk::hue;
using pk::light;
using pk::mix;

// One step of the canyon's linear congruential generator: advances the
// state and returns bits 8-23 of it as 0..1, both ends included.
double lcgUnit(std::uint32_t& s) {
    // Unsigned arithmetic wraps at 2^32, and that wrap is the generator's modulus, so s has to
    // stay a 32-bit unsigned. The increment is not zero, which makes a seed of 0 usable as well.
    s = s * 1664525u + 1013904223u;
    // The low 8 bits are dropped because the low bits of a generator with a power-of-two modulus
    // repeat after very few steps. Seed 77, the first grain of the sand pit, steps to 1142072648;
    // bits 8-23 of that are 4773, so the draw is about .073.
    return ((s >> 8) & 0xFFFFu) / 65535.0;
}

// ---- strokes -------------------------------------------------------------------

// A shaded glass bead, with a halo when glow is above 0.
void droplet(cairo_t* cr, double x, double y, double r, unsigned c, double glow) {
    // The halo goes down first so that the bead covers its middle. A glow of 0 suits a caller that
    // has already painted its own halo, as the camel spider does.
    if (glow > 0) pk::glowDot(cr, x, y, 2.6 * r, c, glow);
    disc(cr, x, y, r);
    // The light spot sits .35 r left of and .4 r above the centre, about .53 r away, and so stays
    // well inside the bead. The stops are less than opaque, so what lies under the bead shows
    // through.
    fillRadial(cr, x - .35 * r, y - .4 * r, .1 * r, x, y, r,
               {{0, light(c, .85), .95}, {.5, c, .75}, {1, dark(c, .5), .9}});
    disc(cr, x - .35 * r, y - .4 * r, .3 * r);
    fill(cr, 0xFFFFFF, .85);
}

// Paints the current path as a sunlit shell lit from the upper left of
// (x, y) and outlines it.
void warmFill(cairo_t* cr, unsigned c, double x, double y, double r, double lineWidth) {
    // The shadow side is mixed half with brick before it is darkened, which keeps the shade warm
    // instead of grey. One r serves shapes that are not round, so pass the larger half-axis: the
    // tortoise beetle's 12.5 by 13.5 wing cases pass 13.5. The stroke that follows works on the
    // same path, so the fill must leave it in place.
    fillRadial(cr, x - .35 * r, y - .4 * r, .05 * r, x, y, 1.05 * r,
               {{0, light(c, .55), 1}, {.45, c, 1}, {1, dark(mix(c, kBrick, .5), .45), 1}}, true);
    stroke(cr, dark(c, .7), .9, lineWidth);
}

// n + 1 beads along the quadratic from (x0, y0) to (x1, y1), growing from
// r0 to r1, each drawn over the one before.
void beadAntenna(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, int n, double r0, double r1,
                 unsigned c) {
    // The control point is the midpoint moved sideways by bend, and a quadratic passes halfway to
    // its control point, so the middle bead moves by bend / 2. From (2, -20.5) to (6.5, -27.5)
    // with bend .4, the middle bead has x = 4.45 where a straight line has 4.25. For the left side
    // a caller negates both x values and bend.
    const double cx = (x0 + x1) / 2 + bend, cy = (y0 + y1) / 2;
    for (int i = 0; i <= n; ++i) {
        // n must be at least 1, because t divides by it. With n = 8 the steps are eighths and nine
        // beads are drawn, the first and last exactly on the end points.
        const double t = static_cast<double>(i) / n, u = 1 - t;
        const double px = u * u * x0 + 2 * u * t * cx + t * t * x1;
        const double py = u * u * y0 + 2 * u * t * cy + t * t * y1;
        // The radius runs linearly and may also shrink: the lower part of the oil beetle's antenna
        // goes from .65 to .5.
        const double r = r0 + (r1 - r0) * t;
        disc(cr, px, py, r);
        fillRadial(cr, px - .4 * r, py - .4 * r, 0, px, py, r, {{0, light(c, .5), 1}, {1, dark(c, .45), 1}});
    }
}

// n short hairs hanging down inside the box, within .7 of vertical and
// leaning a little with x; stroked at once.
void velvet(cairo_t* cr, double x0, double y0, double x1, double y1, int n, unsigned c, double alpha,
            std::uint32_t seed) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Cap, width and colour are set once for the whole patch. The path must be empty on entry,
    // since the stroke at the end would take in anything left over in this pen.
    cairo_set_line_width(cr, .28);
    pk::src(cr, c, alpha);
    std::uint32_t s = seed;
    for (int i = 0; i < n; ++i) {
        // Each draw from the generator has a statement of its own. C++ leaves the order open in
        // which function arguments are evaluated, so two draws in one call could swap places
        // between compilers and change the picture. Keep this when adding a draw, here and in the
        // other scatter loops.
        const double x = x0 + lcgUnit(s) * (x1 - x0);
        const double y = y0 + lcgUnit(s) * (y1 - y0);
        // y grows downward, so kPi / 2 points to the rear. The last term turns a hair toward the
        // line x = 0 the farther out it is rooted: at x = 5 it adds .25, and a hair of length 1
        // then leans about .25 toward the middle. The patch therefore has to lie around x = 0 for
        // the lean to look even.
        const double a = (lcgUnit(s) - .5) * 1.4 + kPi / 2 + .05 * x;
        // Hairs are .6 to 1.4 long and nothing here holds them inside the box, so one rooted at
        // the lower edge reaches up to 1.4 past it. The callers set a clip to the body first and
        // restore it afterwards.
        const double len = .6 + .8 * lcgUnit(s);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len * std::cos(a), y + len * std::sin(a));
    }
    // A single stroke covers the whole path once, so crossing hairs do not add up their alpha.
    // Stroking hair by hair would leave darker knots at the crossings.
    cairo_stroke(cr);
}

// Hairs: `count` of them about `length` long, stroked `width` wide in
// colour c at alpha, drawn from `seed`.
struct Hairs {
    // The calls name these fields, and C++ wants the names in the order of declaration, so moving
    // a field here means changing every call of fuzzRim.
    int count;
    // A middle value: each hair comes out at .5 to 1.2 times this length.
    double length;
    unsigned colour;
    double alpha;
    // Two patches with the same seed would repeat the same angles and lengths, so the patches in
    // use each have a different one.
    std::uint32_t seed;
    double width;
};

// The hairs standing out of the ellipse (cx, cy, rx, ry), each rooted at
// .82 to 1.02 of it; stroked at once.
void fuzzRim(cairo_t* cr, double cx, double cy, double rx, double ry, const Hairs& h) {
    const double len = h.length, alpha = h.alpha, lineWidth = h.width;
    const int n = h.count;
    const unsigned c = h.colour;
    const std::uint32_t seed = h.seed;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, lineWidth);
    pk::src(cr, c, alpha);
    std::uint32_t s = seed;
    for (int i = 0; i < n; ++i) {
        // a is the parameter of the ellipse, not the angle seen from its centre. On a long ellipse
        // the roots therefore crowd toward the narrow ends.
        const double a = 2 * kPi * lcgUnit(s);
        // Most roots lie inside the rim. Callers mostly draw the hairs before the body, which then
        // covers the inner ends so that the hairs seem to grow from under its edge. With rx = 5.4
        // and length 1, a hair pointing straight out along x ends at 6.7 at the most.
        const double k = .82 + .2 * lcgUnit(s);
        const double l = (.5 + .7 * lcgUnit(s)) * len;
        // Turns a hair by up to .35 radians to either side of its outward direction, so that the
        // fringe does not look combed.
        const double b = (lcgUnit(s) - .5) * .7;
        const double px = cx + rx * k * std::cos(a), py = cy + ry * k * std::sin(a);
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + l * std::cos(a + b), py + l * std::sin(a + b));
    }
    // As with velvet, one stroke keeps crossing hairs at a single alpha.
    cairo_stroke(cr);
}

// The same leg on the right, then on the left.
void legPair(cairo_t* cr, std::initializer_list<double> points, double w0, double w1, unsigned c) {
    // The points are x, y pairs written for the right side, from the body outward: {2, -9.5, 5,
    // -11.5, 7, -15.5} is a leg of two segments with its knee at (5, -11.5). The side factor s
    // does the mirroring.
    for (double s : kSides) limb(cr, s, points, w0, w1, c);
}

// k spines of length L along the leg segment a-b of side s, none at
// either end; worked out on the right and mirrored whole.
void legSpines(cairo_t* cr, double s, Pt a, Pt b, int k, double len, unsigned c) {
    // a and b must differ, since the direction is divided by their distance.
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    // d runs along the segment and n is square to it. For the spider wasp's segment from (7.8,
    // 3.5) to (9, 11.5) d is about (.15, .99) and n about (.99, -.15), so the spines of a leg that
    // runs to the rear point outward. On a leg that runs forward n turns toward the body.
    const Pt d{(b.x - a.x) / l, (b.y - a.y) / l}, n{d.y, -d.x};
    for (int i = 0; i < k; ++i) {
        // The offsets .6 and .2 place the spines evenly about the middle of the segment. With k =
        // 3 they sit at .19, .5 and .81 of its length; with k = 5 the first is at .12 and the last
        // at .88.
        const double t = (i + .6) / (k + .2);
        const Pt p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        // The tip goes out by len and on toward b by .6 len, so a spine leans to the foot and
        // measures about 1.17 len. Multiplying the finished x by s mirrors it; taking n from
        // mirrored points instead would put the left spines on the opposite edge of the leg.
        pk::line(cr, s * p.x, p.y, s * (p.x + len * n.x + .6 * len * d.x), p.y + len * n.y + .6 * len * d.y, .3, c,
                 .9);
    }
}

// A wasp's abdomen of n yellow bands of thickness f (of the pitch), inside
// the outline that `outline` builds and the box (x0, y0)-(x1, y1) centred
// on x = 0, with a turquoise sheen across the middle and a white gloss.
template <class Outline>
void bandedGaster(cairo_t* cr, Outline outline, unsigned body, double x0, double y0, double x1, double y1, int n,
                  double f) {
    // h is the half width and p the pitch from one band to the next, so n must be at least 1. The
    // sand wasp's box runs from 4.2 to 16.6 with four bands: p is 3.1 and a band with f = .5 is
    // 1.55 thick.
    const double h = (x1 - x0) / 2, p = (y1 - y0) / n;
    outline(cr);
    // The outline is needed three times, for the shell, for the clip and for the final stroke.
    // Saving the path spares calling the builder again each time.
    const SavedPath shape(cr);
    pk::chitin(cr, body, x0, y0, x1, y1, .8);
    // shape.clip and the cairo_restore further down belong together. Leaving the function between
    // them would keep the clip on for everything painted later.
    shape.clip(cr);
    for (int i = 0; i < n; ++i) {
        // The first band starts .15 of a pitch below the front edge, at 4.665 for the sand wasp. f
        // plus this offset should stay below 1 if the last band is to end inside the box.
        const double t = y0 + (i + .15) * p;
        // The ends lie 2 beyond the box on either side and are cut off by the clip, so a band
        // reaches the outline wherever that happens to run. Ends a quarter pitch lower than the
        // middle give the band its bow toward the head.
        cairo_move_to(cr, -(h + 2), t + .25 * p);
        cairo_curve_to(cr, -.4 * h, t - .1 * p, .4 * h, t - .1 * p, h + 2, t + .25 * p);
        cairo_line_to(cr, h + 2, t + .25 * p + f * p);
        cairo_curve_to(cr, .4 * h, t - .1 * p + f * p, -.4 * h, t - .1 * p + f * p, -(h + 2), t + .25 * p + f * p);
        cairo_close_path(cr);
        fillLinear(cr, -h, t, h, t + p, {{0, light(kWasp, .35), 1}, {.4, kWasp, 1}, {1, dark(kWasp, .45), 1}});
        // A thin shadow in the gap behind the band: with f = .5 it lies .7 p below t, while the
        // next band begins a whole p below.
        pk::line(cr, -h, t + (f + .2) * p, h, t + (f + .2) * p, .35, dark(kWasp, .7), .5);
    }
    // Neither glaze has a path of its own, so both must be painted while the clip is still on.
    // They come after the bands in order to tint yellow and body colour alike.
    paintLinear(cr, x0, y0, x1, y1, {{0, kTurquoise, 0}, {.5, kTurquoise, .1}, {1, kTurquoise, 0}});
    paintRadial(cr, x0 + .32 * (x1 - x0), y0 + .22 * (y1 - y0), 0, x0 + .32 * (x1 - x0), y0 + .22 * (y1 - y0),
                .6 * (x1 - x0), {{0, 0xFFFFFF, .5}, {1, 0xFFFFFF, 0}});
    cairo_restore(cr);
    // The outline is drawn after the clip is gone, because under the clip the outer half of the
    // line would be cut away. It also covers the cut ends of the bands.
    shape.append(cr);
    stroke(cr, dark(body, .8), .95, .8);
}

// ---- bodies 0-4 ------------------------------------------------------------------

// A sand wasp: slender ochre legs, a black gaster with four yellow bands and
// a turquoise-lit sting, large turquoise eyes.
void paintSandwespe(cairo_t* cr, int, int) {
    // Drops any path the caller left behind, which would otherwise join the first shape. Every
    // painter begins this way and then works from the lowest layer up: here the legs come first so
    // that the body hides their roots.
    cairo_new_path(cr);
    const unsigned legs = mix(kOchre, kUmber, .35);
    legPair(cr, {2, -9.5, 5, -11.5, 7, -15.5}, .75, .45, legs);
    legPair(cr, {2.4, -6.5, 6.5, -4.5, 9.5, -1}, .8, .45, legs);
    legPair(cr, {2.2, -4.5, 6.5, 2.5, 9, 12.5}, .9, .5, legs);
    // Three spines placed by hand on the lower hind leg, which runs from (6.5, 2.5) to (9, 12.5).
    // They root at (7, 4.5), (7.6, 7.1) and (8.2, 9.7), all close to that line, so they must move
    // along if the leg is changed.
    for (double s : kSides)
        for (int i = 0; i < 3; ++i)
            pk::line(cr, (7 + .6 * i) * s, 4.5 + 2.6 * i, (8.2 + .6 * i) * s, 4.2 + 2.6 * i, .35, kSand, .9);
    bandedGaster(
        cr, [](cairo_t* c) { curves(c, {0, 4.2, 3.8, 5, 3.6, 12.5, 0, 16.6, -3.6, 12.5, -3.8, 5, 0, 4.2}); }, kUmber,
        -3.4, 4.2, 3.4, 16.6, 4, .5);
    // The base of the sting lies .2 inside the gaster, which ends at 16.6, so no gap can show
    // between them.
    triangle(cr, {-.4, 16.4}, {0, 18.6}, {.4, 16.4});
    fill(cr, kUmber, 1);
    pk::glowDot(cr, 0, 18.4, 1.1, kTurquoise, .8);
    // The waist is two strokes on one line: brick .5 wide over dark 1.2 wide leaves a dark edge of
    // .35 on both sides. It must come before the thorax, which covers its front end, and it
    // overlaps the gaster by .6.
    pk::line(cr, 0, -3.5, 0, 4.8, 1.2, dark(kUmber, .3), 1);
    pk::line(cr, 0, -3.5, 0, 4.8, .5, kBrick, .9);
    pk::segment(cr, 0, -6.6, 3.3, 3.9, kUmber, 0);
    for (double s : kSides) {
        // Position and tilt are both multiplied by s. Without the s on the angle the two marks
        // would lean the same way instead of mirroring each other.
        ellipse(cr, 2.1 * s, -8.4, 1, .6, .3 * s);
        fill(cr, kWasp, .9);
        pk::filigree(cr, .5 * s, -4.5, 2.8 * s, -5.5, .3 * s, kGold);
    }
    pk::gem(cr, 0, -6.2, 1.1, kTurquoise);
    pk::segment(cr, 0, -12.2, 3, 2.2, kUmber, 0);
    for (double s : kSides) {
        pk::eye(cr, 2.2 * s, -12.4, 1.8, kTurquoise);
        cubic(cr, {s, -13.8}, {1.8 * s, -15.6}, {.8 * s, -16}, {.1 * s, -15.6});
        stroke(cr, kOchre, 1, .7);
        pk::antenna(cr, .9 * s, -14, 5.4 * s, -17.4, -1.2 * s, kUmber, kTurquoise);
    }
    ellipse(cr, 0, -13.6, 1.1, .7);
    fill(cr, kWasp, .95);
}

// A grasshopper: herringbone hind femora reaching back to turquoise knees,
// a nine-segment abdomen, a saddle pronotum with pale keels.
void paintHeuschrecke(cairo_t* cr, int, int) {
    cairo_new_path(cr);
    const unsigned body = mix(kOchre, kBrick, .3);
    legPair(cr, {2.2, -9, 5, -11, 6.5, -14}, .75, .5, body);
    legPair(cr, {2.6, -5.5, 6, -4, 8.5, -6.5}, .8, .5, body);
    // The rear segment is painted first, so each one laps over the one behind it. They sit 2 apart
    // with a half length of 1.35, which gives an overlap of .7. The first five keep the half width
    // 2.7, then it falls by .28 a step to 1.58 at the end.
    for (int n = 8; n >= 0; --n)
        pk::segment(cr, 0, 2 * n - 1, 2.7 - .28 * std::max(n - 4, 0), 1.35, n % 2 ? body : light(body, .1), 0);
    triangle(cr, {-.9, 16.4}, {0, 18}, {.9, 16.4});
    fill(cr, dark(body, .4), 1);
    // The distance from hip to knee: the hip is at (2.8, -2) and the knee at (7.6, 10.5), so the
    // femur is about 13.39 long. The knee glow and the tibia below use the same knee position, so
    // these numbers change together.
    const double len = std::hypot(4.8, 12.5);
    for (double s : kSides) {
        // The femur's path is the same on both sides, only turned: the left
        // one is the right one rotated, not mirrored.
        cairo_save(cr);
        cairo_translate(cr, 2.8 * s, -2);
        // Puts the local x axis along the femur, with the knee at (len, 0). The angle is about 69
        // degrees on the right and 111 on the left; atan2 handles the negative x of the left side,
        // where a plain arctangent of the quotient would point to the wrong quadrant.
        cairo_rotate(cr, std::atan2(12.5, 4.8 * s));
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, len / 5, -2.6, 3 * len / 5, -2.2, len, -.5);
        cairo_line_to(cr, len, .5);
        cairo_curve_to(cr, 3 * len / 5, 1.8, len / 5, 2.2, 0, 0);
        cairo_close_path(cr);
        pk::chitin(cr, light(body, .1), 0, -2.5, len, 2.5, .6);
        // Six V-shaped marks, len / 7.5 or about 1.79 apart. The last is at 10.71, well short of
        // the knee at 13.39, where the femur has become narrow.
        for (int j = 1; j <= 6; ++j) {
            const double x = j * len / 7.5;
            pk::line(cr, x, 0, x + .9, -1.4, .3, dark(body, .5), .7);
            pk::line(cr, x, 0, x + .9, 1.4, .3, dark(body, .5), .7);
        }
        cairo_restore(cr);
        // From here on the coordinates are those of the body again, as the turn has been restored.
        pk::glowDot(cr, 7.6 * s, 10.5, 1.4, kTurquoise, .7);
        limb(cr, s, {7.6, 10.5, 6, 17.5}, .8, .6, mix(body, kBrick, .5));
        for (int j = 0; j < 3; ++j) {
            // t runs down the tibia from (7.6, 10.5) to (6, 17.5). For t = .5 the spine roots at
            // (6.8, 14) and its tip is 1 farther out and .6 farther forward.
            const double t = .25 + .25 * j, x = 7.6 - 1.6 * t;
            pk::line(cr, x * s, 10.5 + 7 * t, (x + 1) * s, 9.9 + 7 * t, .35, kTurquoise, .9);
        }
    }
    // The saddle is painted after the hind legs so that it hides the hips, which lie at y = -2,
    // just above its rear edge.
    pk::mirrored(cr, {0, -9.5, 3, -9.2, 3.8, -6, 3.4, -2.5, 0, -1.8});
    pk::chitin(cr, mix(body, kBrick, .35), -3.8, -9.5, 3.8, -1.8, .7);
    pk::line(cr, 0, -9.3, 0, -2, .6, kSand, .9);
    for (double s : kSides) {
        pk::line(cr, 2.6 * s, -8.6, 3 * s, -3, .5, kSand, .8);
        pk::filigree(cr, .5 * s, -5.5, 2.6 * s, -7.5, .3 * s, kGold);
    }
    pk::gem(cr, 0, -5.2, 1, kTurquoise);
    pk::segment(cr, 0, -12.2, 2.8, 3, body, 0);
    pk::line(cr, 0, -14.8, 0, -10, .4, dark(body, .4), .6);
    for (double s : kSides) {
        pk::eye(cr, 2.4 * s, -12.6, 1.5, kTurquoise);
        pk::antenna(cr, s, -14.6, 3.8 * s, -17.4, .6 * s, body, kTurquoise);
    }
}

// A hornet: a big red-brown gaster with five yellow bands and a turquoise
// midline of gems, a broad head with toothed mandibles.
void paintHornisse(cairo_t* cr, int, int) {
    constexpr unsigned kRed = 0x8A3418;
    cairo_new_path(cr);
    const unsigned legs = mix(kOchre, kRed, .4);
    legPair(cr, {5.5, -13.5, 10, -16, 12.5, -21}, 1.3, .8, legs);
    legPair(cr, {6.5, -8, 13, -6, 17, -10}, 1.4, .8, legs);
    legPair(cr, {6, -4.5, 12.5, 4, 16, 14}, 1.5, .9, legs);
    for (double s : kSides) pk::glowDot(cr, 16 * s, 14, 1.4, kTurquoise, .6);
    // The sting comes before the gaster here, and its base at 27 vanishes under the gaster's end
    // at 28.
    triangle(cr, {-1, 27}, {0, 29.8}, {1, 27});
    fill(cr, kUmber, 1);
    pk::glowDot(cr, 0, 29.4, 1.5, kTurquoise, .9);
    bandedGaster(
        cr,
        [](cairo_t* c) {
            curves(c, {0, -.5, 9.5, -.5, 11.5, 9, 10.5, 15, 9.5, 22, 5, 27.5, 0, 28, -5, 27.5, -9.5, 22, -10.5, 15,
                       -11.5, 9, -9.5, -.5, 0, -.5});
        },
        kRed, -11, 1, 11, 28, 5, .55);
    // The spots are 5.4 apart, which is the pitch of the five bands in the box from 1 to 28. That
    // puts them on the second, third and fourth band: the second covers about 7.2 to 10.2 at the
    // middle and its spots lie at 8.3. A new band count or box needs new spots.
    for (double s : kSides)
        for (double y : {8.3, 13.7, 19.1}) {
            ellipse(cr, 4 * s, y, 1.1, .7);
            fill(cr, kUmber, .75);
        }
    pk::line(cr, 0, 4, 0, 24, .5, kTurquoise, .5);
    // The gems shrink toward the rear: they lie at 6.5, 13 and 19.5 with sizes 1.2, 1.05 and .9.
    for (int i = 0; i < 3; ++i) pk::gem(cr, 0, 6.5 + 6.5 * i, 1.2 - .15 * i, kTurquoise);
    pk::segment(cr, 0, -1.2, 2.2, 1.6, kUmber, 0);
    pk::segment(cr, 0, -9, 8, 7.2, kRed, 0);
    for (double s : kSides) {
        cubic(cr, {2 * s, -14.5}, {6.5 * s, -13.5}, {7 * s, -8.5}, {4 * s, -4.5});
        stroke(cr, kOchre, .9, 1.3);
        pk::filigree(cr, 1.5 * s, -5.5, 5.5 * s, -8.5, .35 * s, kGold);
        pk::filigree(cr, 1.5 * s, -12.5, 5 * s, -11, -.3 * s, kGold);
    }
    ellipse(cr, 0, -9, 2.4, 3.2);
    pk::chitin(cr, kUmber, -2.4, -12.2, 2.4, -5.8, .5);
    pk::gem(cr, 0, -9, 2, kTurquoise);
    curves(cr, {-7.5, -16, -8.2, -21.5, -5, -25, 0, -25, 5, -25, 8.2, -21.5, 7.5, -16, 4, -15, -4, -15, -7.5, -16});
    pk::chitin(cr, mix(kOchre, kRed, .35), -8, -25, 8, -15, .8);
    for (double s : kSides) {
        // A tilted dark ellipse under the eye, longer than the eye is, so that it shows in front
        // and behind as a socket.
        ellipse(cr, 5.6 * s, -19.8, 2.4, 3.8, .25 * s);
        fill(cr, dark(kTurquoise, .3), .5);
        pk::eye(cr, 5.6 * s, -19.8, 2.9, kTurquoise);
    }
    for (Pt o : {Pt{-1.7, -21.7}, Pt{0, -22.6}, Pt{1.7, -21.7}}) pk::gem(cr, o.x, o.y, .75, kTurquoise);
    for (double s : kSides) {
        // Scaled about (0, -24.5) but shifted back by 25.4: the jaws sit a
        // little lower than a plain scaling would put them.
        cairo_save(cr);
        // Cairo applies the transform set last to the points first. A point is thus moved by 25.4,
        // scaled by 1.3 and then moved by -24.5: the jaw tip at y = -30.2 lands at -30.74, which
        // is 1.17 lower than scaling about -24.5 would give. x is simply multiplied by 1.3.
        cairo_translate(cr, 0, -24.5);
        cairo_scale(cr, 1.3, 1.3);
        cairo_translate(cr, 0, 25.4);
        cairo_move_to(cr, 3.8 * s, -24);
        cairo_curve_to(cr, 6.2 * s, -26, 5.2 * s, -29.8, 1.2 * s, -30.2);
        // The straight lines between these points cut the teeth into the inner edge of the jaw.
        for (Pt q : {Pt{2, -29}, Pt{1.4, -28.4}, Pt{2.6, -27.6}, Pt{2, -26.8}}) cairo_line_to(cr, q.x * s, q.y);
        cairo_curve_to(cr, 2.8 * s, -26, 2.4 * s, -24.8, 1.4 * s, -24.4);
        cairo_close_path(cr);
        pk::chitin(cr, mix(kOchre, kUmber, .3), s, -30, 6 * s, -24, .45);
        cairo_restore(cr);
        // Drawn after the restore, so the first part of the antenna is not scaled with the jaw. It
        // ends at (6.8, -27.5), where the thin part starts.
        pk::line(cr, 3 * s, -23.8, 6.8 * s, -27.5, 1, kOchre, 1);
        pk::antenna(cr, 6.8 * s, -27.5, 12 * s, -25.5, -.4 * s, kOchre, kTurquoise);
    }
}

// An antlion larva in its sand pit: ridged funnel, grains and glints, a
// round bristled abdomen and two huge toothed sickle jaws.
void paintAmeisenloewe(cairo_t* cr, int, int) {
    cairo_new_path(cr);
    const unsigned body = mix(kSand, kBrick, .4);
    // The sand fades to alpha 0 at the rim, so the pit runs out into the ground without an edge.
    // The darkest tone lies at the centre, under the body.
    disc(cr, 0, 2, 21.5);
    fillRadial(cr, 0, 2, 1, 0, 2, 21.5,
               {{0, dark(kBrick, .6), .95}, {.45, dark(kOchre, .25), .9}, {.85, kSand, .75}, {1, light(kSand, .3), 0}});
    // Ridges at radii 6.4, 9.8, 13.2, 16.6 and 20. Angles from pi to 2 pi are the half toward the
    // head, which gets the light lines, stronger the farther out they are. The other half gets
    // dark lines moved .7 to the rear, so the slope looks lit from one side.
    for (int i = 1; i <= 5; ++i) {
        const double r = 3 + 3.4 * i;
        arc(cr, 0, 2, r, .95 * kPi, 2.05 * kPi);
        stroke(cr, light(kSand, .4), .1 + .04 * i, .5);
        arc(cr, 0, 2.7, r, .05 * kPi, .95 * kPi);
        stroke(cr, dark(kBrick, .5), .18, .5);
    }
    std::uint32_t st = 77;
    for (int i = 0; i < 46; ++i) {
        const double t = 2 * kPi * lcgUnit(st);
        // The distance is drawn evenly from 6 to 20.5, not evenly by area, so the grains thin out
        // toward the rim.
        const double d = 6 + 14.5 * lcgUnit(st);
        const double r = .25 + .4 * lcgUnit(st);
        const unsigned tone = lcgUnit(st) > .6 ? light(kSand, .5) : kOchre;
        disc(cr, d * std::cos(t), 2 + d * std::sin(t), r);
        fill(cr, tone, .8);
    }
    // Steps of 1.6 are a little more than a quarter turn. The four glints spread around the pit
    // without forming an exact square.
    for (int k = 0; k < 4; ++k) {
        const double t = .6 + 1.6 * k;
        pk::glowDot(cr, 16.5 * std::cos(t), 2 + 16.5 * std::sin(t), 1.1, kTurquoise, .7);
    }
    const unsigned legs = dark(body, .25);
    legPair(cr, {3.5, -4, 7, -5.5, 9, -3.5}, .9, .6, legs);
    legPair(cr, {4, -2, 8, -.5, 10, 2}, .9, .6, legs);
    legPair(cr, {4, 0, 8, 3.5, 10, 7}, .9, .6, legs);
    // 28 bristles, pi / 14 apart, make one full turn. They start on the outline of the abdomen and
    // reach 1.5 beyond it; painted before the ellipse, their inner ends are tucked under its edge.
    for (int k = 0; k < 28; ++k) {
        const double t = k * kPi / 14;
        pk::line(cr, 8.6 * std::cos(t), 7 + 9.2 * std::sin(t), 10.1 * std::cos(t), 7 + 10.7 * std::sin(t), .35,
                 dark(body, .5), .9);
    }
    ellipse(cr, 0, 7, 8.6, 9.2);
    pk::chitin(cr, body, -8.6, -2.2, 8.6, 16.2, .8);
    for (int j = 0; j < 4; ++j) {
        for (double s : kSides) {
            // From row to row the inner spots move out by .6 and the outer ones in by .4, so the
            // two columns draw together toward the rear.
            ellipse(cr, (2 + .6 * j) * s, 2.5 + 3.4 * j, 1.2, .8);
            fill(cr, dark(kBrick, .4), .75);
            ellipse(cr, (5.6 - .4 * j) * s, 3.5 + 3.4 * j, .8, .6);
            fill(cr, dark(kBrick, .4), .6);
        }
        // One crease per row, outside the loop over the sides because it spans both. Its half
        // width falls from 7 to 4 as the abdomen narrows.
        pk::line(cr, j - 7, 1 + 3.4 * j, 7 - j, 1 + 3.4 * j, .35, dark(body, .4), .5);
    }
    for (double s : kSides) pk::filigree(cr, .8 * s, 1, 6 * s, 12, .25 * s, kGold);
    pk::gem(cr, 0, 8, 1.8, kTurquoise);
    pk::segment(cr, 0, -2.6, 5, 3.2, body, 0);
    cairo_move_to(cr, -4, -6);
    cairo_line_to(cr, -3.6, -10.5);
    cairo_curve_to(cr, -1.5, -11.5, 1.5, -11.5, 3.6, -10.5);
    cairo_line_to(cr, 4, -6);
    cairo_curve_to(cr, 1.5, -5, -1.5, -5, -4, -6);
    cairo_close_path(cr);
    pk::chitin(cr, mix(body, kBrick, .4), -4, -11.5, 4, -5, .7);
    pk::line(cr, 0, -10.8, 0, -6, .4, dark(kBrick, .5), .7);
    for (double s : kSides) {
        // The outline goes up the outer edge to the tip at (2.2, -22) and returns along the inner
        // edge to the short stump teeth. Starting again for every side keeps the two jaws separate
        // shapes.
        cairo_move_to(cr, 1.6 * s, -10.4);
        cairo_curve_to(cr, 12.5 * s, -11.5, 13 * s, -20.5, 2.2 * s, -22);
        cairo_curve_to(cr, 8.6 * s, -19, 8.2 * s, -14.4, 3.6 * s, -13.4);
        for (Pt q : {Pt{4.6, -15}, Pt{2.6, -13.2}, Pt{3.2, -12.2}}) cairo_line_to(cr, q.x * s, q.y);
        cairo_close_path(cr);
        pk::chitin(cr, mix(kOchre, kUmber, .3), 1.5 * s, -22, 12.5 * s, -10.5, .7);
        for (int j = 0; j < 3; ++j) {
            // The large teeth root on the inner edge and point 2.2 toward the middle. That edge
            // passes about (7, -17) halfway along, and the second tooth starts at (7, -17.1).
            // Reshaping the jaw means moving them too.
            const double x = 7.6 - .6 * j, y = -15.2 - 1.9 * j;
            triangle(cr, {x * s, y}, {(x - 2.2) * s, y - .6}, {(x - .1) * s, y + 1});
            fill(cr, dark(kUmber, .2), 1);
        }
        cubic(cr, {3 * s, -11.2}, {10.5 * s, -12.2}, {10.5 * s, -18.5}, {4.5 * s, -20.6});
        stroke(cr, kTurquoise, .45, .45);
        pk::glowDot(cr, 2.4 * s, -21.7, 1.7, kTurquoise, .9);
        disc(cr, 3.9 * s, -8.8, 1.1);
        fill(cr, dark(kBrick, .3), 1);
        pk::eye(cr, 4.1 * s, -9, .7, kTurquoise);
    }
}

// A dung beetle with its ball behind it: a crumbed ball with straws, a
// green striated shell, raking front legs, a toothed head shield.
void paintPillendreher(cairo_t* cr, int, int) {
    constexpr unsigned kShell = 0x2AA860;
    cairo_new_path(cr);
    const unsigned legs = dark(kShell, .35);
    disc(cr, 0, 13.2, 10.2);
    fillRadial(cr, -3.5, 9.2, 1, 0, 13.2, 10.2,
               {{0, light(kOchre, .35), 1}, {.5, mix(kOchre, kBrick, .5), 1}, {1, dark(kBrick, .6), 1}}, true);
    stroke(cr, dark(kBrick, .75), 1, .8);
    cairo_save(cr);
    // The stroke has used up the path of the ball, so the same disc is set again for the clip.
    disc(cr, 0, 13.2, 10.2);
    cairo_clip(cr);
    std::uint32_t st = 311;
    for (int i = 0; i < 34; ++i) {
        const double t = 2 * kPi * lcgUnit(st);
        // The square root spreads the crumbs evenly over the area: a draw of .25 gives d = 4.8,
        // half the range, and that circle holds a quarter of the area. Without it they would crowd
        // in the middle.
        const double d = 9.6 * std::sqrt(lcgUnit(st));
        const double r = .4 + .9 * lcgUnit(st);
        const unsigned tone = lcgUnit(st) > .5 ? light(kSand, .2) : dark(kBrick, .4);
        // A crumb can lie 9.6 out and be 1.3 wide in radius, which reaches past the ball's 10.2.
        // The clip is what keeps the rim clean.
        disc(cr, d * std::cos(t), 13.2 + d * std::sin(t), r);
        fill(cr, tone, .55);
    }
    for (int i = 0; i < 3; ++i) {
        // The factors 3., 2. and 1. make the sums doubles. Inside braces a plain int expression
        // with i would be a narrowing conversion, which does not compile.
        cubic(cr, {3. * i - 8, 19.2 - 4 * i}, {2. * i - 3, 15.2 - 3 * i}, {1. + i, 18.2 - 4 * i}, {7, 14.2 - 3 * i});
        stroke(cr, kGold, .55, .45);
    }
    cairo_restore(cr);
    pk::gem(cr, 3.5, 17.7, 1.8, kTurquoise);
    pk::gem(cr, -4.5, 19.7, 1.1, kTurquoise);
    for (double s : kSides) {
        // The front and middle legs come before the shell, which covers their roots. The hind legs
        // follow after the wing cases, because they reach back over the shell to the ball.
        limb(cr, s, {6.5, -14, 11, -17, 13, -22.5}, 1.6, 1.1, legs);
        for (int j = 0; j < 3; ++j) {
            // The teeth step along the lower front leg, which runs from (11, -17) to (13, -22.5):
            // .6 outward for each 1.65 forward is the slope of that segment.
            const double x = 11.7 + .6 * j, y = -18.7 - 1.65 * j;
            triangle(cr, {x * s, y}, {(x + 1.7) * s, y + .3}, {x * s, y + 1.2});
            fill(cr, light(kShell, .2), 1);
        }
    }
    legPair(cr, {6, -5, 12.5, -3, 15, 3}, 1.4, .9, legs);
    // Builds the outline of the wing cases. It is called twice, once for the fill and once for the
    // clip, because filling uses up the path.
    auto cases = [](cairo_t* c) { curves(c, {-8, -8, -9, 0, -6, 6.5, 0, 7.5, 6, 6.5, 9, 0, 8, -8}); };
    cases(cr);
    pk::chitin(cr, kShell, -8, -8, 8, 7.5, .9);
    cairo_save(cr);
    cases(cr);
    cairo_clip(cr);
    for (double s : kSides)
        for (int k = 1; k <= 3; ++k) {
            // Three grooves a side start at x = 1.9, 3.8 and 5.7 and draw together to 1.2, 2.4 and
            // 3.6 at the rear. The clip trims them where the shell is rounder than they are.
            cubic(cr, {1.9 * k * s, -8}, {2.1 * k * s, -2}, {1.9 * k * s, 2}, {1.2 * k * s, 7});
            stroke(cr, dark(kShell, .5), .6, .4);
        }
    paintLinear(cr, -8, -8, 8, 7, {{0, kGold, 0}, {.55, hue(kShell, -60), .3}, {1, hue(kShell, 60), .25}});
    cairo_restore(cr);
    pk::line(cr, 0, -8, 0, 7.4, .6, dark(kShell, .7), .9);
    for (double s : kSides) pk::filigree(cr, s, -6.5, 6.5 * s, -1, .3 * s, kGold);
    // Painted over the finished shell and over the ball behind it, so the beetle seems to hold the
    // ball.
    legPair(cr, {5, 3, 11, 8.5, 8.6, 17}, 1.4, .9, legs);
    for (double s : kSides) pk::glowDot(cr, 8.6 * s, 17, 1.2, kTurquoise, .6);
    curves(cr, {-8.5, -8, -9.5, -13.5, -6.5, -16.8, 0, -17, 6.5, -16.8, 9.5, -13.5, 8.5, -8, 4, -7, -4, -7, -8.5, -8});
    pk::chitin(cr, hue(kShell, -15), -9, -17, 9, -7, .9);
    for (double s : kSides) pk::filigree(cr, 2 * s, -9, 7.5 * s, -12.5, -.3 * s, kGold);
    pk::gem(cr, 0, -12.3, 1.8, kTurquoise);
    // Seven points on a half ellipse; the alternating radii cut the teeth.
    cairo_move_to(cr, -6.5, -16);
    for (int i = 0; i <= 6; ++i) {
        // t goes from pi to 2 pi in steps of 30 degrees, which is the half toward the head. The
        // odd points have the larger radius, so three teeth stand out; the middle one is at y =
        // -16 - .75 * 7.2 = -21.4.
        const double t = kPi + i * kPi / 6, r = i % 2 ? 7.2 : 6.3;
        cairo_line_to(cr, r * std::cos(t), .75 * r * std::sin(t) - 16);
    }
    cairo_line_to(cr, 6.5, -16);
    cairo_close_path(cr);
    pk::chitin(cr, dark(kShell, .1), -7, -22, 7, -16, .7);
    for (double s : kSides) {
        pk::eye(cr, 5.6 * s, -17, 1.3, kTurquoise);
        // Three narrow plates with tilts .15, .4 and .65 open like a fan at the end of the
        // antenna.
        for (int k = 0; k < 3; ++k) {
            ellipse(cr, 8.4 * s, -20.1 + .9 * k, 1.4, .4, (.15 + .25 * k) * s);
            fill(cr, kOchre, .95);
        }
        pk::line(cr, 5 * s, -18.5, 7.2 * s, -19.2, .5, kUmber, 1);
    }
}

// ---- bodies 5-9 ------------------------------------------------------------------

// A spider wasp: long dark legs with orange spines, a blue-black gaster
// glowing brick red at the front, curled antennae.
void paintWegwespe(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x1E2A44, kLegs = 0x2A2C3C, kOrange = 0xE07A24;
    cairo_new_path(cr);
    legPair(cr, {2.4, -3.2, 7.8, 3.5, 9, 11.5, 10.6, 18.6}, 1.05, .45, kLegs);
    for (double s : kSides) {
        // The end points repeat the joints of the hind leg drawn just above. legSpines knows
        // nothing of the limb, so a moved joint has to be changed in both places.
        legSpines(cr, s, {7.8, 3.5}, {9, 11.5}, 5, 1, kOrange);
        legSpines(cr, s, {9, 11.5}, {10.6, 18.6}, 3, .7, kOrange);
        pk::glowDot(cr, 10.6 * s, 18.6, 1, kTurquoise, .7);
    }
    legPair(cr, {1.8, -9.2, 4.4, -11.4, 5.4, -15}, .7, .4, kLegs);
    legPair(cr, {2.2, -6, 6.4, -4.4, 9.2, .2}, .75, .4, kLegs);
    pk::line(cr, 0, -2.6, 0, 1.6, 1.1, dark(kBody, .4), 1);
    curves(cr, {0, 1, 3.4, 1.4, 3.6, 8.5, 0, 15.4, -3.6, 8.5, -3.4, 1.4, 0, 1});
    const SavedPath gaster(cr);
    pk::chitin(cr, kBody, -3.6, 1, 3.6, 15.4, .8);
    gaster.clip(cr);
    // The red fades out at y = 9.5, so the rear of the gaster keeps the blue-black of the shell
    // beneath. The segment lines come afterwards and stay visible across the red.
    paintLinear(cr, 0, 1, 0, 9.5, {{0, light(kBrick, .25), .95}, {.7, kBrick, .9}, {1, kBrick, 0}});
    for (int i = 0; i < 4; ++i) {
        const double y = 4.2 + 2.7 * i;
        // The lines run from -4 to 4, wider than the gaster, and the clip ends them at its
        // outline.
        cubic(cr, {-4, y + .6}, {-1.5, y - .5}, {1.5, y - .5}, {4, y + .6});
        stroke(cr, dark(kBody, .6), .75, .35);
    }
    ellipse(cr, -1.2, 4, .9, 3.2, -.15);
    fill(cr, 0xFFFFFF, .3);
    cairo_restore(cr);
    // The clip is off again, so the outline gets its full width.
    gaster.append(cr);
    stroke(cr, dark(kBody, .6), .9, .6);
    triangle(cr, {-.35, 15.2}, {0, 17.2}, {.35, 15.2});
    fill(cr, kUmber, 1);
    pk::glowDot(cr, 0, 17, 1.2, kOrange, .8);
    pk::segment(cr, 0, -6, 2.9, 3.6, kBody, 0);
    arc(cr, 0, -6.4, 2.5, 1.15 * kPi, 1.85 * kPi);
    stroke(cr, kOrange, .9, .55);
    pk::line(cr, 0, -8.2, 0, -3, .3, light(kBody, .4), .7);
    for (double s : kSides) pk::filigree(cr, .4 * s, -4, 2.4 * s, -6, .3 * s, kGold);
    pk::gem(cr, 0, -3.5, .9, kTurquoise);
    pk::segment(cr, 0, -11.3, 2.6, 2.1, kBody, 0);
    for (double s : kSides) {
        pk::eye(cr, 1.9 * s, -11.2, 1.4, kTurquoise);
        cubic(cr, {.9 * s, -13}, {1.7 * s, -14.4}, {.9 * s, -14.9}, {.15 * s, -14.4});
        stroke(cr, kOrange, 1, .6);
        // Three joined curves: out to the bend, around it, and back in a small hook. The glow
        // below sits at (5.9, -15.3), the end of the last curve.
        cairo_move_to(cr, .8 * s, -13.1);
        cairo_curve_to(cr, 2.4 * s, -16.5, 4.6 * s, -17.6, 6 * s, -16.4);
        cairo_curve_to(cr, 7 * s, -15.4, 6.4 * s, -14.2, 5.5 * s, -14.6);
        cairo_curve_to(cr, 5 * s, -14.9, 5.4 * s, -15.6, 5.9 * s, -15.3);
        // A round cap keeps the tip of the hook from ending in a square cut.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, dark(kOrange, .25), 1, .65);
        pk::glowDot(cr, 5.9 * s, -15.3, 1, kTurquoise, .6);
    }
}

// A velvet ant: a globular red abdomen crossed by a black band, dense
// velvet hair and a fringe of fuzz, black legs with pale spines.
void paintSamtameise(cairo_t* cr, int, int) {
    constexpr unsigned kRed = 0xD8462A, kBlack = 0x1C1412;
    cairo_new_path(cr);
    legPair(cr, {1.8, -8.6, 4.6, -10.6, 6, -13.6}, .8, .45, kBlack);
    legPair(cr, {2, -5.4, 6, -4.4, 8.4, -1}, .85, .45, kBlack);
    legPair(cr, {1.8, -3.4, 6.2, 2, 8, 9.5}, .9, .5, kBlack);
    for (double s : kSides) {
        // Spines on the outer segments of the middle and hind legs; the points are the same joints
        // as in the leg lists above.
        legSpines(cr, s, {6, -4.4}, {8.4, -1}, 3, .7, light(kRed, .4));
        legSpines(cr, s, {6.2, 2}, {8, 9.5}, 4, .8, light(kRed, .4));
    }
    // The fringe goes down before the abdomen and uses the same ellipse, so what remains to be
    // seen is hair standing out from the edge.
    fuzzRim(cr, 0, 7.6, 5.4, 7.6,
            {.count = 70, .length = 1, .colour = light(kRed, .2), .alpha = .8, .seed = 13, .width = .3});
    ellipse(cr, 0, 7.6, 5.4, 7.6);
    const SavedPath abdomen(cr);
    pk::chitin(cr, kRed, -5.4, 0, 5.4, 15.2, .6);
    abdomen.clip(cr);
    // The black band is 2.4 thick all along, since its lower curve is the upper one moved by 2.4.
    // It reaches x = 6 on both sides so that the clip forms its ends.
    cairo_move_to(cr, -6, 3.8);
    cairo_curve_to(cr, -2, 2.6, 2, 2.6, 6, 3.8);
    cairo_line_to(cr, 6, 6.2);
    cairo_curve_to(cr, 2, 5, -2, 5, -6, 6.2);
    cairo_close_path(cr);
    fill(cr, kBlack, .92);
    paintLinear(cr, 0, 11.5, 0, 15.5, {{0, kBlack, 0}, {1, kBlack, .7}});
    // Hair in two layers, light and then dark, over the band and the darkened tail so that the
    // markings look like fur. The seeds differ; with one seed the dark hairs would lie exactly on
    // the first 120 light ones.
    velvet(cr, -5.4, 0, 5.4, 15.2, 260, light(kRed, .35), .55, 21);
    velvet(cr, -5.4, 0, 5.4, 15.2, 120, dark(kRed, .5), .5, 22);
    pk::line(cr, 0, .6, 0, 3.4, .5, light(kSand, .3), .6);
    // A pale line .2 below the lower edge of the band, drawn after the hair so that it stays
    // sharp.
    cubic(cr, {-6, 6.4}, {-2, 5.2}, {2, 5.2}, {6, 6.4});
    stroke(cr, light(kRed, .45), .7, .35);
    cairo_restore(cr);
    abdomen.append(cr);
    stroke(cr, dark(kRed, .7), .6, .4);
    pk::glowDot(cr, 0, 15.4, 1.1, kTurquoise, .8);
    pk::segment(cr, 0, -.6, 1.1, 1.1, kBlack, 0);
    fuzzRim(cr, 0, -5.4, 2.5, 3.4,
            {.count = 34, .length = .8, .colour = light(kRed, .2), .alpha = .8, .seed = 41, .width = .3});
    pk::mirrored(cr, {0, -9, 2, -8.6, 2.7, -6.4, 2.1, -2.6, 0, -1.6});
    const SavedPath thorax(cr);
    pk::chitin(cr, kRed, -2.7, -9, 2.7, -1.6, .6);
    thorax.clip(cr);
    velvet(cr, -2.7, -9, 2.7, -1.6, 70, light(kRed, .4), .55, 43);
    cairo_restore(cr);
    pk::gem(cr, 0, -5.4, .9, kTurquoise);
    fuzzRim(cr, 0, -11.4, 2.8, 2.3,
            {.count = 26, .length = .7, .colour = 0x4A2A20, .alpha = .8, .seed = 51, .width = .3});
    pk::segment(cr, 0, -11.4, 2.8, 2.3, kBlack, 0);
    for (double s : kSides) {
        pk::eye(cr, 2 * s, -11.8, 1, kTurquoise);
        cubic(cr, {s, -13.4}, {1.9 * s, -14.8}, {.9 * s, -15.4}, {.2 * s, -14.8});
        stroke(cr, light(kRed, .2), 1, .6);
        pk::antenna(cr, .9 * s, -13.3, 4.4 * s, -16.8, -1.4 * s, 0x3A2420, kTurquoise);
    }
}

// A tortoise beetle: a wide translucent amber shield over head and legs,
// ribbed and ringed, on it a golden pronotum and domed wing cases netted
// with glowing cells.
void paintSchildkaefer(cairo_t* cr, int, int) {
    constexpr unsigned kAmber = 0xE8A040, kGilt = 0xD8A030;
    cairo_new_path(cr);
    const unsigned legs = mix(kBrick, kUmber, .4);
    legPair(cr, {6, -10, 12, -14, 15, -19.5}, 1.3, .8, legs);
    legPair(cr, {8, -2, 15, -1, 20.5, -4}, 1.3, .8, legs);
    legPair(cr, {7.5, 6, 14, 12, 17, 19.5}, 1.4, .8, legs);
    for (double s : kSides) {
        for (Pt f : {Pt{15, -19.5}, Pt{20.5, -4}, Pt{17, 19.5}}) pk::glowDot(cr, f.x * s, f.y, 1.2, kTurquoise, .6);
        beadAntenna(cr, 2 * s, -20.5, 6.5 * s, -27.5, .4 * s, 8, .55, .85, mix(kBrick, kOchre, .3));
    }
    // Legs, antennae, head and eyes are finished before the shield. The shield is translucent and
    // is laid over them, so they show through it.
    pk::segment(cr, 0, -18.4, 4.6, 3.2, dark(kBrick, .3), 0);
    for (double s : kSides) pk::eye(cr, 3.2 * s, -19, 1.5, kTurquoise);
    ellipse(cr, 0, 1.5, 19, 23.5);
    const SavedPath shield(cr);
    // The alpha values of .55, .4 and .6 let the head and the legs shine through. The shield is
    // thinnest in the ring between its bright spot and its dark rim.
    fillRadial(cr, -6, -8, 2, 0, 1.5, 24, {{0, light(kAmber, .6), .55}, {.7, kAmber, .4}, {1, dark(kAmber, .3), .6}});
    shield.clip(cr);
    for (int k = 0; k < 28; ++k) {
        // 28 ribs in one full turn, moved by .05 radians so that none falls exactly on an axis.
        // They end on an ellipse of 19.5 by 24, just outside the shield's 19 by 23.5, and the clip
        // cuts them at the rim.
        const double t = k * kPi / 14 + .05;
        pk::line(cr, 12 * std::cos(t), 1.5 + 15 * std::sin(t), 19.5 * std::cos(t), 1.5 + 24 * std::sin(t), .35,
                 dark(kAmber, .35), .55);
    }
    // Here a Pt holds the two half-axes of a ring, not a position.
    for (Pt r : {Pt{14.6, 18.2}, Pt{17, 21.1}}) {
        ellipse(cr, 0, 1.5, r.x, r.y);
        stroke(cr, dark(kAmber, .35), .4, .3);
    }
    arc(cr, -9.5, -12, 5, 1.05 * kPi, 1.45 * kPi);
    stroke(cr, 0xFFFFFF, .55, 1);
    cairo_restore(cr);
    shield.append(cr);
    pk::src(cr, light(kAmber, .4), .9);
    cairo_set_line_width(cr, .9);
    // The path is kept for a second stroke. The wide light line of .9 comes first and the dark one
    // of .4 on top, which leaves a light edge of .25 on either side; in the other order the dark
    // line would vanish.
    cairo_stroke_preserve(cr);
    stroke(cr, dark(kAmber, .55), .8, .4);
    for (int i = 0; i < 8; ++i) {
        // Eight glows, 45 degrees apart, on an ellipse just inside the rim. The start at .12 pi
        // keeps them off the axes.
        const double t = (.12 + .25 * i) * kPi;
        pk::glowDot(cr, 18.4 * std::cos(t), 1.5 + 22.8 * std::sin(t), 1, kWasp, .6);
    }
    curves(cr, {-11.5, -6, -11, -12.5, -6, -15.5, 0, -15.5, 6, -15.5, 11, -12.5, 11.5, -6, 6, -4.6, -6, -4.6, -11.5,
                -6});
    warmFill(cr, mix(kGilt, kBrick, .3), 0, -10, 11.5, .8);
    for (double s : kSides) pk::filigree(cr, s, -7, 8.5 * s, -10.5, -.3 * s, kGold);
    pk::gem(cr, 0, -10.5, 1.8, kTurquoise);
    ellipse(cr, 0, 6, 12.5, 13.5);
    // The outline is saved before warmFill, which uses up the path with its last stroke.
    const SavedPath cases(cr);
    warmFill(cr, kGilt, 0, 6, 13.5, .9);
    cases.clip(cr);
    for (int j = -2; j <= 2; ++j) {
        // The ribs bulge to the sides: for j = 2 the rib starts at x = 5.2 and reaches about 9.7
        // halfway down. j = 0 gives the straight middle rib, drawn thicker.
        cubic(cr, {2.6 * j, -7.5}, {5.6 * j, -1}, {5.6 * j, 13}, {2.6 * j, 19.5});
        stroke(cr, dark(kBrick, .3), .75, j == 0 ? 1.1 : .8);
    }
    for (int k = 0; k < 4; ++k) {
        cubic(cr, {-13, .5 + 5.4 * k}, {-5, -3.5 + 5.4 * k}, {5, -3.5 + 5.4 * k}, {13, .5 + 5.4 * k});
        stroke(cr, dark(kBrick, .3), .7, .8);
    }
    // The grid of glows sits .6 left of the centre line.
    for (int c = -2; c <= 1; ++c)
        for (int m = 0; m < 4; ++m)
            pk::glowDot(cr, 4.6 * (c + .5) * (1 - .12 * std::fabs(m - 1.5)) - .6, 5.4 * m + .4 - .6 * std::fabs(c + .5),
                        1.6, 0xFFF0C0, .45);
    // A glaze over ribs and glows together, from clear through a trace of turquoise to brick at
    // the lower right. It has no path, so it has to come before the restore.
    paintLinear(cr, -12, -7, 12, 19, {{0, kGold, 0}, {.6, kTurquoise, .12}, {1, kBrick, .3}});
    cairo_restore(cr);
    pk::line(cr, 0, -7, 0, 19.2, .6, dark(kGilt, .6), .9);
    pk::gem(cr, 0, .5, 1.2, kTurquoise);
    pk::gem(cr, 0, 7, 1.6, kTurquoise);
    pk::gem(cr, 0, 13.5, 1.2, kTurquoise);
}

// An oil beetle: a swollen violet-black abdomen with an oily sheen, golden
// oil droplets on its sides and knees, short wing cases, kinked antennae.
void paintOelkaefer(cairo_t* cr, int, int) {
    constexpr unsigned kViolet = 0x2C2A5A, kOil = 0xF2A830;
    cairo_new_path(cr);
    const unsigned legs = dark(kViolet, .25);
    legPair(cr, {3.2, -11, 7, -13, 8.6, -17.5}, 1, .6, legs);
    legPair(cr, {4, -7, 9.5, -6, 12, -2}, 1, .6, legs);
    legPair(cr, {4.5, -3, 10.5, 2, 12.5, 9}, 1.1, .6, legs);
    for (double s : kSides) {
        // The three drops sit on the knees, the middle points of the three leg lists above, and
        // must follow them if a leg is moved.
        droplet(cr, 7 * s, -13, .75, kOil, .6);
        droplet(cr, 9.5 * s, -6, .75, kOil, .6);
        droplet(cr, 10.5 * s, 2, .8, kOil, .6);
    }
    // The drop at the tail is painted before the abdomen, whose end at y = 20 covers its upper tip
    // at 19.5.
    curves(cr, {0, 19.5, 1.2, 21, 1.4, 22.6, 0, 23, -1.4, 22.6, -1.2, 21, 0, 19.5});
    fill(cr, kOil, .9);
    droplet(cr, 0, 22, .9, kOil, .9);
    ellipse(cr, 0, 7.5, 9.2, 12.5);
    const SavedPath abdomen(cr);
    pk::chitin(cr, kViolet, -9.2, -5, 9.2, 20, .8);
    abdomen.clip(cr);
    // Seven creases, 3 apart. Each is a warm line .9 wide with a thin light one .7 behind it,
    // which makes the skin look stretched over a fold.
    for (int i = 0; i < 7; ++i) {
        const double y = 3 * i - 1;
        cubic(cr, {-10, y + 1.8}, {-4, y - .4}, {4, y - .4}, {10, y + 1.8});
        stroke(cr, mix(kOchre, kBrick, .4), .65, .9);
        cubic(cr, {-10, y + 2.5}, {-4, y + .3}, {4, y + .3}, {10, y + 2.5});
        stroke(cr, light(kViolet, .45), .5, .35);
    }
    paintLinear(cr, -9, -4, 9, 18, {{0, 0x40E0C0, 0}, {.35, 0x40E0C0, .22}, {.6, 0xC040E0, .18}, {1, 0xE0A030, 0}});
    ellipse(cr, -3.5, 2, 2.5, 6, .2);
    fill(cr, 0xFFFFFF, .22);
    cairo_restore(cr);
    // Four drops a side follow the oval: the two middle ones are at 7.95 from the centre line and
    // the outer ones at 7.05. They are painted after the restore so that the clip cannot cut their
    // halos.
    for (int i = 0; i < 4; ++i)
        for (double s : kSides) droplet(cr, s * (8.4 - .9 * std::fabs(i - 1.5)), 4 * i + 2, .7, kOil, .75);
    pk::gem(cr, 0, 10, 1.6, kTurquoise);
    for (double s : kSides) {
        // Each wing case is a shape of its own and starts .4 off the centre line, so a strip of
        // the abdomen shows between them.
        cairo_move_to(cr, .4 * s, -9.2);
        cairo_curve_to(cr, 4 * s, -9.8, 6.8 * s, -8, 7 * s, -4.5);
        cairo_curve_to(cr, 7 * s, -1, 5.5 * s, 2, 3.5 * s, 2.6);
        cairo_curve_to(cr, 2.2 * s, -.5, .8 * s, -4, .4 * s, -9.2);
        cairo_close_path(cr);
        pk::chitin(cr, mix(kViolet, 0x6040A0, .3), .4 * s, -9.8, 7 * s, 2.6, .7);
        cubic(cr, {1.4 * s, -8}, {3.5 * s, -6}, {4.2 * s, -2}, {3.8 * s, 1});
        stroke(cr, dark(kViolet, .5), .6, .35);
        pk::filigree(cr, 2 * s, -8.2, 5.6 * s, -4.2, .3 * s, kGold);
    }
    pk::segment(cr, 0, -11.4, 3.4, 2.4, mix(kViolet, 0x6040A0, .2), 0);
    pk::line(cr, 0, -13.4, 0, -9.4, .4, dark(kViolet, .5), .7);
    pk::segment(cr, 0, -16.2, 3.6, 3, kViolet, 0);
    for (double s : kSides) {
        pk::eye(cr, 2.8 * s, -16.4, 1.2, kTurquoise);
        // Two parts that do not quite meet: the kink.
        beadAntenna(cr, 1.6 * s, -18.6, 5.2 * s, -20.8, .2 * s, 5, .65, .5, mix(kViolet, kOchre, .25));
        // Starts with radius .5, the size at which the first part ended, and thickens to .75 at
        // the tip.
        beadAntenna(cr, 5.4 * s, -21, 6.4 * s, -23.8, -.6 * s, 3, .5, .75, mix(kViolet, kOchre, .4));
        pk::glowDot(cr, 6.4 * s, -23.8, 1.1, kOil, .6);
    }
    ellipse(cr, 0, -18.4, 1.3, .7);
    fill(cr, kBrick, .9);
}

// Drops of morning dew on the darkling beetle's back: each the right drop
// of a pair whose left one sits .6 toward the middle and 1.4 lower than its
// mirror image.
struct Dew {
    // Centre of the right drop and radius. The left drop is worked out in the painter and not
    // stored.
    double x, y, r;
};
constexpr Dew kDew[] = {{2.9, -2, .9}, {5.8, 4.5, 1.1}, {3.3, 9, .75}, {8.2, 1, .6},
                        {6, 13.5, .95}, {2, 17.5, .65}, {8.6, 9.5, .55}};

// A darkling beetle: a big oval black shell roughened by tubercles, warm
// toward the rear, three ridges a side and pearls of dew.
void paintSchwarzkaefer(cairo_t* cr, int, int) {
    constexpr unsigned kShell = 0x3A2E2A, kLegs = 0x2A201C;
    cairo_new_path(cr);
    legPair(cr, {5, -13, 10, -16.5, 13.5, -24}, 1.2, .6, kLegs);
    legPair(cr, {7.5, -6, 15.5, -6.5, 22, -11.5}, 1.25, .6, kLegs);
    legPair(cr, {7, 2, 15, 9, 19.5, 22.5}, 1.3, .6, kLegs);
    const unsigned spines = mix(kLegs, kOchre, .4);
    for (double s : kSides) {
        // The spines sit on the outer segment of each leg, 3, 4 and 5 of them from front to rear.
        // The end points repeat the joints above.
        legSpines(cr, s, {10, -16.5}, {13.5, -24}, 3, .7, spines);
        legSpines(cr, s, {15.5, -6.5}, {22, -11.5}, 4, .7, spines);
        legSpines(cr, s, {15, 9}, {19.5, 22.5}, 5, .7, spines);
        pk::glowDot(cr, 19.5 * s, 22.5, 1.1, kTurquoise, .5);
    }
    curves(cr, {0, -9.5, 8.5, -9.5, 11.2, -3, 10.8, 5, 10.4, 15, 5.5, 21.6, 0, 22.4, -5.5, 21.6, -10.4, 15, -10.8, 5,
                -11.2, -3, -8.5, -9.5, 0, -9.5});
    const SavedPath shell(cr);
    pk::chitin(cr, kShell, -11, -9.5, 11, 22.4, .9);
    shell.clip(cr);
    // One state serves the tubercles and, later, the punctures of the pronotum. Changing the count
    // of 160 or the four draws per tubercle therefore changes the pronotum too.
    std::uint32_t st = 1209;
    for (int i = 0; i < 160; ++i) {
        // The points fill a box of 22 by 32 around the oval shell. Those in the corners fall
        // outside the clip and do not show, so fewer than 160 are seen.
        const double x = 22 * (lcgUnit(st) - .5);
        const double y = 32 * lcgUnit(st) - 9.5;
        const double r = .25 + .25 * lcgUnit(st);
        const unsigned tone = lcgUnit(st) > .5 ? dark(kShell, .5) : light(kShell, .15);
        disc(cr, x, y, r);
        fill(cr, tone, .6);
    }
    // The warm spot is centred on the rear half and fades to alpha 0 at radius 11. It comes after
    // the tubercles and tints them as well.
    paintRadial(cr, 0, 13, 1, 0, 13, 11, {{0, light(mix(kShell, kBrick, .4), .2), .45}, {1, kShell, 0}});
    for (double s : kSides)
        for (int i = 1; i <= 3; ++i) {
            // l is 2.7, 5.4 and 8.1 for the three ridges. As the first x is .9 l and the last .35
            // l, the outermost runs from 7.29 at the front to about 2.84 at the rear, and the
            // three draw together.
            const double l = 2.7 * i;
            const Pt p[4] = {{.9 * l * s, -9}, {(l + .9) * s, 0}, {(l + .6) * s, 10}, {.35 * l * s, 21.5}};
            cubic(cr, p[0], p[1], p[2], p[3]);
            stroke(cr, dark(kShell, .6), .85, 1);
            // Shifted after mirroring: the light edge lies toward -x on both sides.
            cubic(cr, {p[0].x - .35, p[0].y}, {p[1].x - .35, p[1].y}, {p[2].x - .35, p[2].y}, {p[3].x - .35, p[3].y});
            stroke(cr, light(kShell, .35), .55, .4);
        }
    cairo_restore(cr);
    shell.append(cr);
    stroke(cr, dark(kShell, .7), .95, .9);
    pk::line(cr, 0, -9, 0, 22, .6, dark(kShell, .7), .9);
    for (const Dew& d : kDew) {
        droplet(cr, d.x, d.y, d.r, kTurquoise, .45);
        // The left drop is not a plain mirror image: the entry (2.9, -2) gives a left drop at
        // (-2.3, -.6). The offset keeps the dew from looking stamped.
        droplet(cr, .6 - d.x, d.y + 1.4, d.r, kTurquoise, .45);
    }
    curves(cr, {-8, -9, -9.6, -13, -7, -17, 0, -17, 7, -17, 9.6, -13, 8, -9, 4, -8.2, -4, -8.2, -8, -9});
    pk::chitin(cr, light(kShell, .06), -9, -17, 9, -8.2, .9);
    // The punctures run on from the tubercles' state.
    for (int i = 0; i < 26; ++i) {
        // The punctures fall in a box from -7 to 7 and from -16 to -9.5. No clip is set here, so
        // the box itself has to fit the pronotum.
        const double x = 14 * (lcgUnit(st) - .5);
        const double y = 6.5 * lcgUnit(st) - 16;
        disc(cr, x, y, .35);
        fill(cr, light(kShell, .3), .5);
    }
    for (double s : kSides) pk::filigree(cr, s, -10, 6.5 * s, -14, -.3 * s, kGold);
    pk::gem(cr, 0, -12.6, 1.4, kTurquoise);
    pk::segment(cr, 0, -19.4, 4.2, 2.8, kShell, 0);
    for (double s : kSides) {
        pk::eye(cr, 3.4 * s, -19.6, 1.1, kTurquoise);
        beadAntenna(cr, 2.8 * s, -21, 6.8 * s, -25, -.8 * s, 8, .5, .75, mix(kShell, kOchre, .3));
    }
    pk::line(cr, -1.6, -21.8, 1.6, -21.8, .6, dark(kShell, .4), .9);
}

// ---- bodies 10-14 ----------------------------------------------------------------

// A pit of the cuckoo wasp's shell: a dark dimple with a light glint.
void pit(cairo_t* cr, double x, double y, unsigned c) {
    disc(cr, x, y, .32);
    fill(cr, dark(c, .6), .6);
    // The glint lies up and to the left, and its far edge is about .3 from the centre, so it stays
    // within the dimple's radius of .32.
    disc(cr, x - .12, y - .14, .12);
    fill(cr, light(c, .6), .6);
}

// A ruby-tailed cuckoo wasp: a pitted teal head and thorax, a ruby gaster
// of three domed, pitted segments, a toothed tail plate.
void paintGoldwespe(cairo_t* cr, int, int) {
    constexpr unsigned kRuby = 0xC8283A, kTeal = 0x2A9A8A;
    cairo_new_path(cr);
    const unsigned legs = dark(kTeal, .4);
    legPair(cr, {2, -8.4, 4.8, -10, 5.8, -13}, .7, .45, legs);
    legPair(cr, {2.6, -5, 6.2, -4, 8, -1}, .75, .45, legs);
    legPair(cr, {2.6, -2.6, 6, 2, 7, 7}, .8, .5, legs);
    // The tail plate comes first, and the rear segment, which reaches to y = 10.6, covers its
    // front edge at 9.6. The straight lines in the middle form three teeth, the longest at (0,
    // 14).
    cairo_move_to(cr, -3.4, 9.6);
    cairo_curve_to(cr, -3, 11.6, -2, 12.6, -1.6, 13.6);
    for (Pt q : {Pt{-.8, 12.8}, Pt{0, 14}, Pt{.8, 12.8}, Pt{1.6, 13.6}}) cairo_line_to(cr, q.x, q.y);
    cairo_curve_to(cr, 2, 12.6, 3, 11.6, 3.4, 9.6);
    cairo_close_path(cr);
    pk::chitin(cr, mix(kRuby, kGold, .25), -3.4, 9, 3.4, 14, .6);
    // From rear to front, so each dome laps over the next. The centres are 8, 4.6 and 1.2 and the
    // half length is 2.6, an overlap of 1.8; the half width grows from 3.6 to 4.6 toward the
    // front.
    for (int j = 2; j >= 0; --j) {
        const double c = 1.2 + 3.4 * j, w = 4.6 - .5 * j;
        ellipse(cr, 0, c, w, 2.6);
        pk::chitin(cr, j == 1 ? hue(kRuby, 15) : kRuby, -w, c - 2.6, w, c + 2.6, .6);
        cairo_save(cr);
        // The ellipse is set a second time, since the shell has used up the first path. Save, clip
        // and restore stay inside the loop: clips intersect, so one left on would cut the next
        // segment.
        ellipse(cr, 0, c, w, 2.6);
        cairo_clip(cr);
        // The middle segment alone is hue-shifted; its pits keep the ruby.
        std::uint32_t st = 900 + j;
        // The seed depends on j, so each segment gets a pattern of its own. The points fill the
        // whole box around the ellipse, and the clip drops those in the corners.
        for (int i = 0; i < 26; ++i) {
            const double x = w * (2 * lcgUnit(st) - 1);
            const double y = c - 2.6 + 5.2 * lcgUnit(st);
            pit(cr, x, y, kRuby);
        }
        paintLinear(cr, -w, c - 2, w, c + 2, {{0, kGold, .35}, {.5, kGold, 0}, {1, 0x8040C0, .3}});
        cairo_restore(cr);
    }
    pk::glowDot(cr, 0, 13.6, 1.3, kTurquoise, .8);
    // Builds the thorax outline from its right half. It is called for the fill and again for the
    // clip.
    auto thorax = [](cairo_t* c) { pk::mirrored(c, {0, -9.6, 3.2, -9, 4, -6, 3.4, -2.2, 1.4, -1, 0, -1.2}); };
    thorax(cr);
    pk::chitin(cr, kTeal, -4, -9.6, 4, -1, .7);
    cairo_save(cr);
    thorax(cr);
    cairo_clip(cr);
    std::uint32_t st = 911;
    for (int i = 0; i < 46; ++i) {
        const double x = 8 * lcgUnit(st) - 4;
        const double y = 8.6 * lcgUnit(st) - 9.6;
        pit(cr, x, y, kTeal);
    }
    cairo_restore(cr);
    pk::line(cr, -3, -6.4, 3, -6.4, .35, dark(kTeal, .5), .8);
    for (double s : kSides) pk::filigree(cr, .4 * s, -2.4, 2.6 * s, -4.4, .3 * s, kGold);
    pk::gem(cr, 0, -7.8, .9, kTurquoise);
    pk::segment(cr, 0, -11.4, 3.4, 2.2, hue(kTeal, -25), 0);
    for (double s : kSides) {
        pk::eye(cr, 2.4 * s, -11.4, 1.5, kGold);
        // The thick first part of the antenna ends at (1.4, -15.6), where the thin part in the
        // next line starts.
        pk::line(cr, .7 * s, -13.2, 1.4 * s, -15.6, .6, dark(kTeal, .3), 1);
        pk::antenna(cr, 1.4 * s, -15.6, 4.4 * s, -16.8, .2 * s, dark(kTeal, .2), kTurquoise);
    }
    for (Pt o : {Pt{-.8, -12.1}, Pt{0, -12.4}, Pt{.8, -12.1}}) pk::gem(cr, o.x, o.y, .35, kTurquoise);
}

// The body of a painted lady (its wings come from the look): a slim
// segmented abdomen in fuzz, a furry thorax, ringed antennae with dark
// clubs, a coiled proboscis.
void paintDistelfalter(cairo_t* cr, int, int) {
    cairo_new_path(cr);
    const unsigned body = mix(kOchre, kUmber, .35);
    const unsigned legs = mix(kSand, kUmber, .4);
    legPair(cr, {1.2, -5.6, 3.4, -7, 4.2, -9}, .4, .3, legs);
    legPair(cr, {1.4, -3.4, 3.8, -2.6, 5, -.2}, .4, .3, legs);
    // Seven segments from rear to front, 1.75 apart with a half length of 1.1, so they overlap by
    // .45. The first four keep the half width 1.6, then it falls by .22 a step to .94.
    for (int n = 6; n >= 0; --n)
        pk::segment(cr, 0, 1.75 * n + .2, 1.6 - .22 * std::max(n - 3, 0), 1.1, n % 2 ? body : mix(body, kOchre, .4),
                    0);
    // This fringe is drawn after the abdomen and so lies on top of it. The one for the thorax
    // comes before its body, and just the ends stand out.
    fuzzRim(cr, 0, 5.4, 1.6, 5.8,
            {.count = 50, .length = .7, .colour = light(kSand, .2), .alpha = .6, .seed = 111, .width = .22});
    fuzzRim(cr, 0, -3.6, 2.4, 3,
            {.count = 60, .length = 1.1, .colour = mix(kOchre, kSand, .4), .alpha = .85, .seed = 112, .width = .28});
    ellipse(cr, 0, -3.6, 2.4, 3);
    pk::chitin(cr, body, -2.4, -6.6, 2.4, -.6, .5);
    cairo_save(cr);
    ellipse(cr, 0, -3.6, 2.4, 3);
    cairo_clip(cr);
    velvet(cr, -2.4, -6.6, 2.4, -.6, 70, light(kOchre, .3), .5, 113);
    cairo_restore(cr);
    pk::gem(cr, 0, -3.4, .7, kTurquoise);
    pk::segment(cr, 0, -7.6, 1.8, 1.4, body, 0);
    for (double s : kSides) {
        pk::eye(cr, 1.3 * s, -7.8, 1, kTurquoise);
        ellipse(cr, .5 * s, -9.4, .4, .9, -.2 * s);
        fill(cr, light(kSand, .3), .9);
        const Pt a{.6 * s, -8.8}, b{5.4 * s, -18.2};
        pk::line(cr, a.x, a.y, b.x, b.y, .45, kUmber, 1);
        // Six pale rings at sevenths of the shaft from a to b, so none falls on the head or under
        // the club.
        for (int j = 1; j <= 6; ++j) {
            disc(cr, a.x + (b.x - a.x) * j / 7, a.y + (b.y - a.y) * j / 7, .22);
            fill(cr, 0xF0F0E8, .9);
        }
        // The tilt of .45 follows the shaft, which leans by atan(4.8 / 9.4), about .47, from
        // straight ahead.
        ellipse(cr, b.x, b.y, .6, 1.1, .45 * s);
        fill(cr, kUmber, 1);
        pk::glowDot(cr, 5.4 * s, -18.5, 1.4, kTurquoise, .8);
    }
    // A line down to the tip of a shrinking spiral.
    cairo_move_to(cr, 0, -8.8);
    // The coil turns .42 radians a step, about 1.6 turns in all, while r shrinks from 1.5 to .3.
    // It starts at (0, -11.75), straight ahead of the head. With more steps r would reach 0 at i =
    // 30 and then the coil would open again.
    for (int i = 0; i <= 24; ++i) {
        const double p = .42 * i + kPi / 2, r = 1.5 - .05 * i;
        cairo_line_to(cr, r * std::cos(p), -10.4 - .9 * r * std::sin(p));
    }
    stroke(cr, kOchre, .95, .3);
}

// A robber fly: a long tapering banded abdomen with side hairs, strong
// bristly legs with clawed front feet, a humped furred thorax, two huge
// turquoise eyes above a pale beard.
void paintRaubfliege(cairo_t* cr, int, int) {
    constexpr unsigned kAbdomen = 0x9A4A24, kThorax = 0x8A7A68, kLegs = 0x3A2A20;
    cairo_new_path(cr);
    // Eight segments from the tail forward, 3.8 apart with a half length of 2.4, so each laps over
    // the one behind by 1. The half width goes from 1.84 at the tail to 5.2 at the front.
    for (int i = 7; i >= 0; --i) {
        const double c = 3.8 * i - 1, w = 5.2 - .48 * i;
        ellipse(cr, 0, c, w, 2.4);
        pk::chitin(cr, i % 2 ? kAbdomen : mix(kAbdomen, kThorax, .4), -w, c - 2.4, w, c + 2.4, .7);
        cubic(cr, {-.9 * w, c + 1.4}, {-.4 * w, c + 2.4}, {.4 * w, c + 2.4}, {.9 * w, c + 1.4});
        stroke(cr, light(kSand, .3), .75, .45);
        for (double s : kSides) pk::line(cr, .95 * w * s, c, (w + 1.2) * s, c + 1, .3, light(kSand, .2), .7);
    }
    triangle(cr, {-1, 27}, {0, 30.4}, {1, 27});
    fill(cr, kUmber, 1);
    pk::glowDot(cr, 0, 29.6, 1.7, kTurquoise, .85);
    pk::line(cr, 0, 1, 0, 24, .5, kTurquoise, .35);
    // The legs are painted over the abdomen here but before the thorax, which hides their roots.
    // The order from hind to front leg puts the front pair on top.
    legPair(cr, {5, -6, 11.5, 2, 13.5, 13}, 1.6, .9, kLegs);
    legPair(cr, {6, -10, 13, -8, 17, -13}, 1.6, .9, kLegs);
    legPair(cr, {5, -14, 10.5, -18, 12, -26}, 1.7, .9, kLegs);
    for (double s : kSides) {
        legSpines(cr, s, {11.5, 2}, {13.5, 13}, 5, 1.2, kSand);
        legSpines(cr, s, {13, -8}, {17, -13}, 3, 1, kSand);
        legSpines(cr, s, {10.5, -18}, {12, -26}, 4, 1.1, kSand);
        // Two short lines from the end of the front leg at (12, -26), one inward and one outward,
        // form the claw.
        pk::line(cr, 12 * s, -26, 11.4 * s, -28, .5, kUmber, 1);
        pk::line(cr, 12 * s, -26, 13.4 * s, -28, .5, kUmber, 1);
        pk::glowDot(cr, 13.5 * s, 13, 1.3, kTurquoise, .55);
    }
    fuzzRim(cr, 0, -11, 8.2, 7.6,
            {.count = 70, .length = 1.4, .colour = mix(kThorax, kSand, .4), .alpha = .8, .seed = 71, .width = .35});
    ellipse(cr, 0, -11, 8.2, 7.6);
    const SavedPath thorax(cr);
    pk::chitin(cr, kThorax, -8.2, -18.6, 8.2, -3.4, .9);
    thorax.clip(cr);
    // Here a Pt is not a position: x is the place of the stripe and y its half width.
    for (Pt stripe : {Pt{-3.4, 1.3}, Pt{0, 1}, Pt{3.4, 1.3}}) {
        ellipse(cr, stripe.x, -11.5, stripe.y, 6);
        fill(cr, dark(kThorax, .6), .7);
    }
    velvet(cr, -8, -18.6, 8, -3.4, 140, light(kSand, .3), .35, 72);
    cairo_restore(cr);
    for (double s : kSides) {
        pk::filigree(cr, 1.5 * s, -5, 6.5 * s, -8, .3 * s, kGold);
        // Four stiff bristles a side at y = -15.5, -12.5, -9.5 and -6.5. They start inside the
        // edge of the thorax and point out and slightly forward.
        for (int k = 0; k < 4; ++k) pk::line(cr, 7.4 * s, 3 * k - 15.5, 9.6 * s, 3 * k - 16.8, .45, kUmber, .9);
    }
    pk::gem(cr, 0, -6.2, 1.8, kTurquoise);
    pk::segment(cr, 0, -21, 6.2, 3.4, dark(kThorax, .25), 0);
    for (double s : kSides) {
        ellipse(cr, 4.6 * s, -21.6, 3.6, 4.4, .15 * s);
        fill(cr, dark(kTurquoise, .5), .6);
        pk::eye(cr, 4.6 * s, -21.6, 3.8, kTurquoise);
    }
    ellipse(cr, 0, -21, 1.6, 2.6);
    fill(cr, kUmber, 1);
    // Fifteen hairs spread up to .77 radians to either side of straight ahead. Their roots spread
    // as well, up to 1.26 from the centre line, so the beard is broad at its base. For negative
    // odd k the remainder is -1, which still counts as true, so the two tones alternate on both
    // sides.
    for (int k = -7; k <= 7; ++k) {
        const double t = .11 * k - kPi / 2;
        pk::line(cr, .18 * k, -22, .18 * k + 5.2 * std::cos(t), -22 + 5.2 * std::sin(t), .35,
                 k % 2 ? light(kSand, .5) : kSand, .9);
    }
    triangle(cr, {-.7, -25}, {0, -30.4}, {.7, -25});
    fill(cr, kUmber, 1);
    pk::glowDot(cr, 0, -30, 1.3, kTurquoise, .8);
    for (Pt o : {Pt{-1, -18.2}, Pt{0, -18.6}, Pt{1, -18.2}}) pk::gem(cr, o.x, o.y, .5, kTurquoise);
    for (double s : kSides) pk::line(cr, .8 * s, -24, 2.4 * s, -27.4, .6, kUmber, .9);
}

// The three stripes across each of the horse fly's eyes, top first.
constexpr unsigned kEyeBands[] = {0xC040D0, 0xF0C040, 0x40E080};

// A horse fly: a broad ochre-brown abdomen with pale triangles and spots
// under fine hair, a striped furred thorax, a wide head almost covered by
// two great green eyes crossed by coloured stripes.
void paintBremse(cairo_t* cr, int, int) {
    constexpr unsigned kAbdomen = 0xA8582A, kThorax = 0x7A6A4A, kLegs = 0x3A2A1E;
    cairo_new_path(cr);
    legPair(cr, {3.6, -9, 7, -11, 8.6, -15}, 1, .6, kLegs);
    legPair(cr, {4.6, -5, 9.6, -4.4, 12.4, -1}, 1, .6, kLegs);
    legPair(cr, {4, -1.6, 9, 4.6, 10.6, 11}, 1.1, .6, kLegs);
    for (double s : kSides) pk::glowDot(cr, 10.6 * s, 11, 1.1, kTurquoise, .6);
    curves(cr, {-6.6, -.8, -7.8, 5, -5, 13, 0, 16.2, 5, 13, 7.8, 5, 6.6, -.8});
    const SavedPath abdomen(cr);
    pk::chitin(cr, kAbdomen, -7.8, -.8, 7.8, 16.2, .8);
    abdomen.clip(cr);
    // Six rows, 2.6 apart, each with a crease, a pale triangle pointing to the head and a spot on
    // both sides. The creases run out to 8, past the abdomen's edge, and the clip ends them.
    for (int i = 0; i < 6; ++i) {
        const double y = 1.6 + 2.6 * i;
        cubic(cr, {-8, y + 1}, {-3, y - .4}, {3, y - .4}, {8, y + 1});
        stroke(cr, dark(kAbdomen, .55), .8, .5);
        triangle(cr, {-.9, y + .3}, {0, y - 1.6}, {.9, y + .3});
        fill(cr, light(kSand, .4), .85);
        for (double s : kSides) {
            ellipse(cr, 3.6 * s, y - .6, 1.2, .6);
            fill(cr, kSand, .45);
        }
    }
    // The hair comes last under the clip and so softens the markings as well.
    velvet(cr, -7.8, -.8, 7.8, 16.2, 120, light(kSand, .2), .3, 131);
    cairo_restore(cr);
    pk::glowDot(cr, 0, 15.6, 1.4, kTurquoise, .8);
    fuzzRim(cr, 0, -5, 5.6, 4.6,
            {.count = 50, .length = 1, .colour = light(kThorax, .3), .alpha = .7, .seed = 132, .width = .28});
    ellipse(cr, 0, -5, 5.6, 4.6);
    const SavedPath thorax(cr);
    pk::chitin(cr, kThorax, -5.6, -9.6, 5.6, -.4, .8);
    thorax.clip(cr);
    for (int i = 0; i < 4; ++i) {
        // The stripes lie at x = -3, -1, 1 and 3, which leaves the centre line free.
        ellipse(cr, 2 * i - 3, -5.4, .5, 4);
        fill(cr, dark(kThorax, .55), .6);
    }
    cairo_restore(cr);
    for (double s : kSides) pk::filigree(cr, .8 * s, -1.4, 4.4 * s, -3.4, .3 * s, kGold);
    pk::gem(cr, 0, -2.4, 1.1, kTurquoise);
    curves(cr, {-7.4, -10, -7.8, -14.6, -4, -16.6, 0, -16.6, 4, -16.6, 7.8, -14.6, 7.4, -10, 3, -9, -3, -9, -7.4, -10});
    pk::chitin(cr, dark(kThorax, .3), -7.8, -16.6, 7.8, -9, .8);
    for (double s : kSides) {
        curves(cr, {.5 * s, -15.8, 4 * s, -16.4, 7.6 * s, -14.4, 7 * s, -10.4, 4.4 * s, -9.8, 1.6 * s, -10.2, .5 * s,
                    -11});
        const SavedPath eye(cr);
        // The bright spot is mirrored with the eye, so both eyes shine on the side facing the
        // middle and the head stays symmetric.
        fillRadial(cr, 3 * s, -14.6, .3, 3.6 * s, -12.8, 5, {{0, 0x60F0C0, 1}, {.6, 0x1A8A7A, 1}, {1, 0x0A3A40, 1}});
        eye.clip(cr);
        // The stripes lie at y = -15, -13.4 and -11.8 and take their colours in the order of
        // kEyeBands. The loop count has to match the length of that array.
        for (int j = 0; j < 3; ++j) {
            const double y = 1.6 * j - 15;
            cubic(cr, {.2 * s, y}, {2.4 * s, y - .9}, {4.6 * s, y + .9}, {7.6 * s, y - .2});
            stroke(cr, kEyeBands[j], .7, .55);
        }
        disc(cr, 2.6 * s, -14.4, .8);
        fill(cr, 0xFFFFFF, .65);
        // The restore must come before the loop goes on to the left eye. Clips intersect, and the
        // left eye inside the clip of the right one would not show at all.
        cairo_restore(cr);
        eye.append(cr);
        stroke(cr, 0x0A1A1A, .9, .5);
        // A wide, faint glow over the finished eye, outside the clip, so that it also lights the
        // face around it.
        pk::glowDot(cr, 4 * s, -13, 4, kTurquoise, .25);
        triangle(cr, {.5 * s, -16.2}, {1.8 * s, -19.6}, {1.1 * s, -19.8});
        fill(cr, kBrick, 1);
        pk::glowDot(cr, 1.5 * s, -19.8, 1, kTurquoise, .7);
    }
    triangle(cr, {-.6, -16}, {0, -19}, {.6, -16});
    fill(cr, kUmber, 1);
}

// A camel spider: eight long pale spiny legs, pedipalps ending in glowing
// pads, a big hairy abdomen, and two huge forward jaws with pale teeth.
void paintWalzenspinne(cairo_t* cr, int, int) {
    cairo_new_path(cr);
    const unsigned legs = mix(kSand, kOchre, .6), body = mix(kBrick, kSand, .45), hair = light(kSand, .35);
    legPair(cr, {5, 3, 11.5, 11.5, 15.5, 23.5}, 1.3, .55, legs);
    legPair(cr, {5.4, 0, 13, 4.5, 20, 12}, 1.3, .55, legs);
    legPair(cr, {5.6, -3, 13.5, -2.6, 21.5, 1}, 1.2, .55, legs);
    // The foremost pair is thinner and paler than the other three and gets no spines below.
    legPair(cr, {5.4, -6, 11.5, -10, 17, -16}, .8, .35, light(legs, .1));
    for (double s : kSides) {
        legSpines(cr, s, {11.5, 11.5}, {15.5, 23.5}, 6, 1, hair);
        legSpines(cr, s, {13, 4.5}, {20, 12}, 6, 1, hair);
        legSpines(cr, s, {13.5, -2.6}, {21.5, 1}, 6, 1, hair);
        legSpines(cr, s, {5, 3}, {11.5, 11.5}, 4, .8, hair);
    }
    // The pedipalps are thicker than the walking legs, and they stay nearly as thick to the end,
    // 1.3 against .55.
    legPair(cr, {5.6, -9, 12.5, -13, 15, -22.5}, 1.8, 1.3, mix(legs, kBrick, .3));
    for (double s : kSides) {
        legSpines(cr, s, {12.5, -13}, {15, -22.5}, 5, 1, hair);
        legSpines(cr, s, {5.6, -9}, {12.5, -13}, 4, .9, hair);
        pk::glowDot(cr, 15 * s, -23, 3.2, kTurquoise, .75);
        // The glow is 0 because the line above has already painted a wider halo. The pad at y =
        // -23 sits just beyond the limb's end at -22.5 and covers it.
        droplet(cr, 15 * s, -23, 1.2, kTurquoise, 0);
    }
    fuzzRim(cr, 0, 11, 7.4, 10.6, {.count = 110, .length = 1.3, .colour = hair, .alpha = .75, .seed = 81, .width = .3});
    ellipse(cr, 0, 11, 7.4, 10.6);
    const SavedPath abdomen(cr);
    pk::chitin(cr, body, -7.4, .4, 7.4, 21.6, .8);
    abdomen.clip(cr);
    for (int i = 0; i < 8; ++i) {
        // Eight cross bands, 2.5 apart, from y = 2 to 19.5. As they are drawn to x = 8 on both
        // sides, the clip gives them their length.
        const double y = 2 + 2.5 * i;
        cubic(cr, {-8, y + 1}, {-3, y - .6}, {3, y - .6}, {8, y + 1});
        stroke(cr, dark(kOchre, .35), .6, .55);
    }
    paintLinear(cr, 0, 4, 0, 22, {{0, kBrick, 0}, {1, dark(kBrick, .2), .55}});
    ellipse(cr, 0, 11, 2, 9);
    fill(cr, dark(kBrick, .2), .35);
    // Painted over the bands and the dark middle stripe so that both look like markings in the
    // fur.
    velvet(cr, -7.4, .4, 7.4, 21.6, 200, hair, .4, 82);
    cairo_restore(cr);
    pk::gem(cr, 0, 6, 1, kTurquoise);
    pk::gem(cr, 0, 11, 1.3, kTurquoise);
    pk::gem(cr, 0, 16, 1, kTurquoise);
    pk::segment(cr, 0, -2.4, 5.6, 3.2, mix(body, kBrick, .2), 0);
    fuzzRim(cr, 0, -11, 6.6, 4.6, {.count = 50, .length = 1, .colour = hair, .alpha = .7, .seed = 83, .width = .3});
    curves(cr, {-6.4, -7, -7.2, -12.5, -4, -15.6, 0, -15.6, 4, -15.6, 7.2, -12.5, 6.4, -7, 3, -6, -3, -6, -6.4, -7});
    pk::chitin(cr, mix(body, kBrick, .45), -7, -15.6, 7, -6, .8);
    for (double s : kSides) pk::filigree(cr, s, -7.4, 5.4 * s, -10.2, .3 * s, kGold);
    for (double s : kSides) {
        // Each jaw has two parts: this broad base, and the dark claw drawn over its front end. The
        // claw starts at y = -22.5, well inside the base, which ends at -25.6, so the joint is
        // hidden.
        curves(cr, {.4 * s, -14, .2 * s, -19, s, -23, 2.6 * s, -25.6, 4.8 * s, -24.8, 6.4 * s, -20, 5.8 * s, -14});
        pk::chitin(cr, mix(kBrick, kOchre, .35), .2 * s, -25.6, 6.4 * s, -14, .8);
        for (int j = 0; j < 4; ++j) pk::line(cr, s, -16 - 2 * j, 5.4 * s, -16.6 - 2 * j, .3, dark(kBrick, .4), .55);
        curves(cr, {2 * s, -22.5, 3.2 * s, -26, 2.6 * s, -28.8, .3 * s, -30.2, 1.2 * s, -28, s, -26, .6 * s, -24.6});
        pk::chitin(cr, dark(kBrick, .55), .3 * s, -30.2, 3.2 * s, -22.5, .5);
        // Four pale teeth along the inner edge of the claw, 1.3 apart. Their tips point to the
        // middle: the first runs from x = .9 to 0 and so meets the tooth of the other side at the
        // centre line.
        for (int j = 0; j < 4; ++j) {
            const double a = .9 - .12 * j, y = -24.6 - 1.3 * j;
            triangle(cr, {a * s, y}, {(a - .9) * s, y - .2}, {a * s, y - .8});
            fill(cr, light(kSand, .55), 1);
        }
        pk::glowDot(cr, .4 * s, -29.8, 1.2, kTurquoise, .75);
    }
    // The small hump with the two eyes is painted last, over the head plate and behind the jaws.
    pk::segment(cr, 0, -12.6, 1.8, 1.4, dark(kBrick, .4), 0);
    pk::eye(cr, .8, -12.8, .75, kTurquoise);
    pk::eye(cr, -.8, -12.8, .75, kTurquoise);
}

// ---- looks -----------------------------------------------------------------------

// The fifteen looks of the canyon, by index (role L, F, H, S, G by index
// mod 5). Every field not named keeps the record's default: a wingless
// insect keeps the default wing colour, unused slots (0, 0, 30, 1, 0, 0).
constexpr InsectLook kLooks[15] = {
    {.paint = paintSandwespe, .size = 40, .wingKind = 1, .wingColor = 0xE8A850, .wingCount = 2,
     .wings = {{2.6, -8, 15, .75, -8, 0}, {2.6, -5.5, 10, .7, 18, .1}}, .flapRate = 26, .flapDepth = .5},
    {.paint = paintHeuschrecke, .size = 40, .wingKind = 5, .wingColor = 0xB88A48, .wingCount = 2,
     .wings = {{2.6, -6.5, 17, .5, -6, 0}, {2.6, -4, 15, .9, 24, .15}}, .flapRate = 16},
    {.paint = paintHornisse, .size = 64, .wingKind = 1, .wingColor = 0xE0A040, .wingCount = 2,
     .wings = {{6, -12, 30, .75, -6, 0}, {6, -8, 21, .7, 18, .12}}, .flapRate = 20},
    {.paint = paintAmeisenloewe, .size = 48},
    {.paint = paintPillendreher, .size = 52},
    {.paint = paintWegwespe, .size = 40, .wingKind = 3, .wingColor = 0x8A3A10, .wingCount = 2,
     .wings = {{2.4, -7, 16, .8, -4, 0}, {2.4, -4.8, 11, .7, 20, .1}}, .flapRate = 28, .flapDepth = .5, .wobble = .04},
    {.paint = paintSamtameise, .size = 40, .wingKind = 3, .wingColor = 0x4A2A2A, .wingCount = 2,
     .wings = {{2.2, -6.8, 14, .75, 0, 0}, {2.2, -4.6, 10, .7, 24, .1}}, .flapRate = 24, .flapDepth = .5},
    {.paint = paintSchildkaefer, .size = 64, .wingKind = 3, .wingColor = 0xC08A3A, .wingCount = 1,
     .wings = {{11, -2, 30, .85, 14, 0}}, .flapRate = 16, .flapDepth = .4, .wobble = .01},
    {.paint = paintOelkaefer, .size = 48, .wobble = .045},
    {.paint = paintSchwarzkaefer, .size = 52, .wobble = .01},
    {.paint = paintGoldwespe, .size = 40, .wingKind = 1, .wingColor = 0x8A7A68, .wingCount = 2,
     .wings = {{2.8, -7.4, 14, .75, -2, 0}, {2.8, -5.2, 10, .7, 22, .1}}, .flapRate = 30, .flapDepth = .5,
     .wobble = .02},
    {.paint = paintDistelfalter, .size = 40, .wingKind = 2, .wingColor = 0xD88A38, .wingCount = 2,
     .wings = {{1.4, -4.8, 19, .7, -16, 0}, {1.4, -2.4, 14, .75, 24, .04}}, .flapRate = 9, .flapDepth = .65},
    {.paint = paintRaubfliege, .size = 64, .wingKind = 3, .wingColor = 0x6A5848, .wingCount = 1,
     .wings = {{7, -12, 31, .7, 30, 0}}, .flapRate = 24, .wobble = .035},
    {.paint = paintBremse, .size = 48, .wingKind = 3, .wingColor = 0x5A4A3A, .wingCount = 1,
     .wings = {{4.6, -6, 22, .8, 34, 0}}, .flapRate = 30, .flapDepth = .5, .wobble = .02},
    {.paint = paintWalzenspinne, .size = 52, .wobble = .02},
};

}  // namespace

// Returns a copy by value, so the caller can change its look without touching the constant table.
// Nothing is drawn here: the record carries a pointer to the painter, to be called later.
InsectLook insectLookW1(int index) {
    // The dung beetle stands in for any index out of range.
    InsectLook look = kLooks[index >= 0 && index < 15 ? index : 4];
    // The index as it was passed is stored, even when the table lookup fell back: index 20 returns
    // the dung beetle's look with a = 20, and -1 returns it with a = -1.
    look.a = index;
    return look;
}

}  // namespace gfx
