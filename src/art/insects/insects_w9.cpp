// The insects of Rez Ivada Ruzud: fifteen castes and brood of a hive in
// violet and near-black chitin with waxy ivory plates and spikes and a lime
// glow in eyes, stripes, gems, cells, eggs and honey, each painted in one
// still pose seen from above, head toward -y. The play field adds the
// wings, the beat and the sway from the look record. Scattered details
// (bubbles, bristles, speckles, pits) come from fixed integer hashes, so
// each picture is the same on every call and thread.
//
// No painter sets a line cap of its own before its first legs or line():
// the strokes before those keep cairo's butt cap, the later ones the round
// cap those leave set.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <tuple>

#include "art/insects/insect_legs.h"
#include "art/insects/insect_paths.h"
#include "art/insects/insects.h"
#include "gfx/core/paintkit.h"

namespace gfx {

namespace {

// ---- kit ---------------------------------------------------------------------

constexpr unsigned kPlum = 0x48206a;    // main chitin
constexpr unsigned kNight = 0x2a1040;   // legs, heads, outlines
constexpr unsigned kIvory = 0xe8e0c8;   // joints, plates, stripes, spikes
constexpr unsigned kLime = 0x7dff5a;    // glows, eyes, gems
constexpr unsigned kLilac = 0x9a70b0;   // brood skin and moth fur
constexpr unsigned kCream = 0xfffcf0;   // highlights
constexpr unsigned kInk = 0x1a0a20;     // dark mandibles, bristles
constexpr unsigned kUmber = 0x2a1a20;   // outlines of spikes and mandibles
constexpr unsigned kTaupe = 0x8a7a68;   // dark end of spike gradients
constexpr unsigned kViolet = 0x6a2a8a;  // alternate abdomen plates
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kBlack = 0x000000;

using pk::dark;
using pk::light;
using pk::mix;

// A fixed scatter sequence: detail i hashes x = start + i step (wrapping)
// as x ^ (x >> shift).
struct Scatter {
    // The three fields are all the state a sequence has, so detail i can be computed alone, in any
    // order, and adding a detail at the end leaves the earlier ones where they were. The shift
    // must lie between 1 and 31: zero would turn the hash into 0 for all i, and 32 or more is
    // undefined on a 32-bit value.
    std::uint32_t start, step;
    int shift;
    std::uint32_t at(int i) const {
        // The cast keeps the product unsigned, so it wraps modulo 2^32 where a signed product
        // would overflow. The low bits of x alone repeat quickly (bit 0 has period two at most),
        // so the shifted copy folds higher bits down into the low byte that byte(h, 0) reads.
        const std::uint32_t x = start + static_cast<std::uint32_t>(i) * step;
        return x ^ (x >> shift);
    }
};

// Odd, so multiplying by it is one to one modulo 2^32, and the xor with a shifted copy keeps that:
// two different details of one sequence cannot share a hash. A start of 3 * kGolden makes detail i
// hash (3 + i) * kGolden, so sequences meant to differ need starts whose ranges do not overlap.
constexpr std::uint32_t kGolden = 0x9E3779B1;

// Byte k of the hash as a fraction from 0 to 1, both ends included, for k from 0 to 3; k = 4 would
// shift by the full width. Subtracting .5 at the call gives a spread centred on zero.
double byte(std::uint32_t h, int k) { return ((h >> (8 * k)) & 255) / 255.0; }
// Ten-bit field k as a fraction from 0 to 1, both ends included. Fields 0 to 2 are whole; field 3
// would have two bits left. Different k read separate bits, so one hash can give both an angle and
// a distance.
double tenBits(std::uint32_t h, int k) { return ((h >> (10 * k)) & 1023) / 1023.0; }

// A waxy thorn from the base centred (x0, y0) to the tip, shaded across
// its base. The base and the tip always differ.
void spike(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    // Half the width along the normal of the axis. For the thorn (0, 24.5) to (0, 28.5) of width
    // 2.2, len is 4 and (px, py) is (-1.1, 0), so the base corners are x = -1.1 and x = 1.1. A len
    // of zero would divide by zero here. The cream edge is the (px, py) corner, which swaps sides
    // with the direction: on a thorn pointing to -y it lies at +x.
    const double px = -dy / len * width / 2, py = dx / len * width / 2;
    triangle(cr, {x0 + px, y0 + py}, {x1, y1}, {x0 - px, y0 - py});
    // The gradient runs from one base corner to the other, so the shading lies across the thorn
    // and stays constant along its length. The outline below is stroked on this same triangle, so
    // the fill has to leave the path in place.
    fillLinear(cr, x0 + px, y0 + py, x0 - px, y0 - py, {{0, kCream, 1}, {.5, kIvory, 1}, {1, kTaupe, 1}}, true);
    stroke(cr, kUmber, .85, .45);
}

// A pair of elbowed plum antennae: the scape to the elbow, an ivory knob,
// six beads to the tip, a lime glow there.
void elbowAntenna(cairo_t* cr, double bx, double by, double ex, double ey, double tx, double ty, double w) {
    for (double s : kSides) {
        pk::line(cr, s * bx, by, s * ex, ey, w + .5, dark(kPlum, .6), .9);
        pk::line(cr, s * bx, by, s * ex, ey, w, kPlum, 1);
        // The highlight is shifted by -.1 in x and y on both sides, not mirrored with s, so the
        // light falls from the same upper left on both antennae.
        pk::line(cr, s * bx - .1, by - .1, s * ex - .1, ey - .1, .35 * w, light(kPlum, .5), .6);
        newDisc(cr, s * ex, ey, .7 * w);
        fill(cr, kIvory, 1);
        for (int i = 0; i < 6; ++i) {
            // Bead i covers the first 80% of its sixth of the way from elbow to tip: bead 0 runs
            // from 0 to .133, bead 5 from .833 to .967, and the glow at the tip covers what
            // remains. At the sizes used here the round caps reach across the gaps, so it is the
            // alternating shade that parts the beads. Their width falls from .85 w to .6 w.
            const double t0 = i / 6.0, t1 = (i + .8) / 6;
            pk::line(cr, s * (ex + t0 * (tx - ex)), ey + t0 * (ty - ey), s * (ex + t1 * (tx - ex)), ey + t1 * (ty - ey),
                     (.85 - .05 * i) * w, i % 2 == 0 ? light(kPlum, .15) : kPlum, 1);
        }
        pk::glowDot(cr, s * tx, ty, 2.2 * w, kLime, .85);
    }
}

// The cubic p0 p1 p2 p3 stroked as a glowing line of width w: a wide
// faint pass and a thin bright one, round caps (left set).
void glowCurve(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3, unsigned c, double w) {
    // Set on the context and not restored, so strokes after a glowCurve() inherit round caps
    // unless an enclosing cairo_restore() undoes it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Callers often pass p1 equal to p2. The middle of the curve is then (p0 + 6 p1 + p3) / 8, so
    // it bends close to that point: (1.4, -12), (6, -8), (6, -8), (2, -1) passes through (4.925,
    // -7.625). With all points in line it is a straight stroke.
    newCubic(cr, p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    // The path must survive this pass for the bright one below. With w = .9 the faint band is 1.44
    // wide and the bright core .27.
    strokeKeep(cr, c, .35, 1.6 * w);
    stroke(cr, light(c, .5), .95, .3 * w);
}

// A lime eye stretched k times along the axis turned by `angle`.
void stretchedEye(cairo_t* cr, double x, double y, double angle, double k, double r) {
    // The stretch lives in a saved transform so it does not reach later strokes. Rotation comes
    // before scaling, which makes the stretch follow the turned axis; the other order would skew
    // the eye. Callers give k as a ratio over r: 2.4 / 1.9 with r = 1.9 makes the long half-axis
    // 2.4. They mirror the pair by giving `angle` the sign of the side.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, k, 1);
    pk::eye(cr, 0, 0, r, kLime);
    cairo_restore(cr);
}

// A mandible blade's gradient: cream to taupe (or the caller's dark end).
void fillBlade(cairo_t* cr, double x0, double y0, double x1, double y1, unsigned darkEnd = kTaupe) {
    fillLinear(cr, x0, y0, x1, y1, {{0, kCream, 1}, {.5, kIvory, 1}, {1, darkEnd, 1}}, true);
}

// ---- insects I: maggot, warrior, drone, guardian, scorpion fly, wasp, aphid ----

void paintBroodMaggot(cairo_t* cr, int, int) {
    // Three functions of the segment number h place everything on the body, so legs, glows and
    // false eyes follow its sway if a formula is changed. centreY runs from -12.5 at h = 0 to 16.3
    // at h = 8. The sine in halfWidth stays between 0 and pi for those h, so the half-width is at
    // least 5.2: about 6.4 at the front, 11.2 at h = 4 and 6.8 at the tail.
    auto centreX = [](int h) { return 1.4 * std::sin(.55 * h); };
    auto centreY = [](int h) { return 3.6 * h - 12.5; };
    auto halfWidth = [](int h) { return 6 * std::sin((.6 + h) * kPi / 9.4) + 5.2; };
    pk::glowDot(cr, 0, 2, 18, kLime, .28);
    for (int i = 2; i <= 6; ++i)
        for (double s : kSides) {
            // The stubs are placed .4 beyond the segment's half-width and drawn before the body,
            // so the segments cover their inner ends.
            const double x = s * (halfWidth(i) + .4) + centreX(i), y = centreY(i) + 1.4;
            newEllipse(cr, x, y, 1.3, 1);
            pk::chitin(cr, kPlum, x - 1.3, y - 1, x + 1.3, y + 1, .4);
            pk::line(cr, x + .6 * s, y + .6, x + 1.4 * s, y + 1, .35, kIvory, .9);
        }
    // Tail to front, so a segment overlaps the one behind it. The centres are 3.6 apart and the
    // ellipses 6.2 high, which leaves an overlap of 2.6; the opposite order would hide the front
    // edges and their highlights.
    for (int h = 8; h >= 0; --h) {
        const double cx = centreX(h), cy = centreY(h), rx = halfWidth(h);
        newEllipse(cr, cx, cy, rx, 3.1);
        const SavedPath segment(cr);
        fillRadial(cr, cx - .35 * rx, cy - 1.55, 0, cx, cy, 1.05 * rx,
                   {{0, kCream, 1}, {.35, kIvory, 1}, {.75, mix(kIvory, kLilac, .55), 1}, {1, mix(kPlum, kLilac, .3), 1}});
        // The clip holds the glow, the pits and the highlight inside this segment. It opens a
        // saved state which the cairo_restore() below closes, so the two must stay paired. The
        // outline comes after that restore, since inside the clip half of its width would be cut
        // off.
        segment.clip(cr);
        pk::glowDot(cr, cx + .5, cy + .6, .75 * rx, kLime, .55);
        if (h >= 2 && h <= 7)
            for (int j : {-1, 1}) {
                const double x = cx + .4 * j * rx, y = cy + .3;
                newEllipse(cr, x, y, 1.2, .8);
                fill(cr, dark(kLime, .45), .55);
                pk::glowDot(cr, x - .3, y - .2, .6, light(kLime, .5), .9);
            }
        newCubic(cr, cx - .8 * rx, cy - 1.3, cx - .3 * rx, cy - 2.4, cx + .3 * rx, cy - 2.4, cx + .8 * rx, cy - 1.3);
        stroke(cr, kWhite, .45, .5);
        cairo_restore(cr);
        // The details drawn inside the clip have replaced the current path, and cairo_restore()
        // does not bring a path back, so the segment's outline is loaded again from the saved
        // copy.
        segment.again(cr);
        stroke(cr, kNight, .8, .6);
        if (h >= 1 && h <= 7)
            for (double s : kSides) pk::glowDot(cr, cx + .82 * s * rx, cy + .3, 1.2, kLime, .9);
    }
    // False eyes on the tail: 1.4 either side of the last segment's centre.
    for (double s : kSides) pk::eye(cr, centreX(8) + 1.4 * s, centreY(8) + 1, .95, kLime);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double s : kSides) {
        // The jaws, like the rest of the head below, are centred on x = -.6 instead of 0. This
        // carries the body's sway on: centreX(0) is 0, and one step further forward the formula
        // gives about -.73.
        newCubic(cr, .6 * s - .6, -16.9, 2.2 * s - .6, -18.5, 1.6 * s - .6, -20.1, .4 * s - .6, -20.1);
        stroke(cr, kInk, 1, .8);
    }
    pk::segment(cr, -.6, -15.5, 2.8, 2.2, kPlum, 0);
    for (double s : kSides) pk::glowDot(cr, 1.3 * s - .6, -16.1, 1, kLime, .95);
    pk::gem(cr, -.6, -15.2, .7, kLime);
}

void paintWarrior(cairo_t* cr, int, int) {
    const unsigned joint = mix(kPlum, kLime, .45);
    legs(cr, {7, -11, 13, -14, 16.5, -20, 18, -22.5}, 2, kNight, joint);
    legs(cr, {9, -4, 17, -4, 22, 2, 23.5, 4.5}, 2, kNight, joint);
    legs(cr, {7.5, 1, 14.5, 7, 18, 16, 19, 19.5}, 2, kNight, joint);
    for (double s : kSides) {
        // These thorns stand on the middle stretches of the three legs above, with positions
        // copied by hand: (19.5, -1) is the midpoint of (17, -4) and (22, 2). Moving a leg means
        // moving its thorn.
        spike(cr, 15 * s, -16.8, 17.6 * s, -16, 1);
        spike(cr, 19.5 * s, -1, 21.8 * s, -3, 1);
        spike(cr, 16.2 * s, 11, 18.8 * s, 9.5, 1);
    }
    // The tail plate first; the plates alternate from the thorax on.
    for (int n = 5; n >= 0; --n) {
        // Plate n starts at 2.5 with a half-width of 10.5 for n = 0 and ends the row at 22 with
        // 4.25 for n = 5. A plate is 6 long but the step is 3.9, so 2.1 of it lies over the next
        // plate back. Drawing from the tail forward leaves the glowing rear edges uncovered.
        const double yt = 3.9 * n + 2.5, hw = 10.5 - 1.25 * n;
        // The side thorns start one unit inside the plate's half-width and come before it, so the
        // plate hides their bases.
        for (double s : kSides) spike(cr, s * (hw - 1), yt + 1, s * (hw + 2.6 - .2 * n), yt + 2.6, 2.2);
        mirror(cr, {0, yt - .6, .7 * hw, yt - .4, hw, yt + 1.6, .8 * hw, yt + 4.8, 0, yt + 5.4});
        pk::chitin(cr, n % 2 == 1 ? kPlum : mix(kPlum, kViolet, .4), -hw, yt - 1, hw, yt + 5.5, .8);
        glowCurve(cr, {-.75 * hw, yt + 4.6}, {0, yt + 5.6}, {0, yt + 5.6}, {.75 * hw, yt + 4.6}, kLime, .825);
    }
    spike(cr, 0, 24.5, 0, 28.5, 2.2);
    pk::glowDot(cr, 0, 28, 1.6, kLime, .9);
    for (double s : kSides) {
        spike(cr, 8.5 * s, -11, 15.5 * s, -15.5, 2.6);
        spike(cr, 9.8 * s, -5.5, 14.5 * s, -7, 2);
    }
    // Half an outline, from the midline back to the midline. The gradient box on the next line
    // spans both halves, -10 to 10, so it has to be widened along with the widest point here.
    mirror(cr, {0, -14.5, 6, -13.8, 10, -9.5, 9.5, -3.5, 6, .5, 0, 1.5});
    pk::chitin(cr, kPlum, -10, -14.5, 10, 1.5, 1);
    for (double s : kSides) {
        glowCurve(cr, {1.4 * s, -12}, {6 * s, -8}, {6 * s, -8}, {2 * s, -1}, kLime, .9);
        pk::filigree(cr, 2.5 * s, -13.5, 8.5 * s, -10, .25 * s, kIvory);
    }
    pk::gem(cr, 0, -7, 2.6, kLime);
    mirror(cr, {0, -23, 3.6, -22.6, 6.4, -19.2, 5.6, -15.6, 2, -14.2, 0, -14.4});
    pk::chitin(cr, kNight, -6.4, -23, 6.4, -14, .8);
    for (double s : kSides) stretchedEye(cr, 3.8 * s, -19.2, .9 * s, 2.4 / 1.9, 1.9);
    spike(cr, 0, -21.5, 0, -25.5, 2);
    for (double s : kSides) {
        shape(cr, {4 * s, -20.5, 13 * s, -21, 14.5 * s, -29, 2 * s, -31, 9 * s, -28, 8 * s, -24.2, 2.2 * s, -22.6});
        // The teeth below replace the current path, so the blade is kept for the outline, which
        // goes on last and lies over the roots of the teeth.
        const SavedPath blade(cr);
        fillBlade(cr, 2 * s, -30, 10 * s, -22);
        for (int j = 0; j < 4; ++j) {
            const double L = .2 * j + .2;
            // L goes .2, .4, .6, .8 along the inner edge of the blade, and the sine gives the bow
            // of that edge. L = .2 puts a tooth at about (5.56, -24.2) and L = .4 at (7.60,
            // -25.8); at 0 and 1 the formula would land near the two ends of the edge. The teeth
            // point 1.6 toward the midline, hence the minus with s.
            const double x = s * (6.2 * .95 * std::sin(kPi * L) + 2.2 - .5 * L), y = -22.6 - 8 * L;
            triangle(cr, {x, y}, {x - 1.6 * s, y + .1}, {x - .1 * s, y - 1});
            pk::src(cr, kIvory, 1);
            cairo_fill_preserve(cr);
            stroke(cr, kUmber, .7, .3);
        }
        blade.again(cr);
        stroke(cr, kUmber, .9, .6);
        newCubic(cr, 5 * s, -21.2, 11.5 * s, -22, 12.5 * s, -27, 6 * s, -29.6);
        stroke(cr, kWhite, .6, .5);
        pk::glowDot(cr, 2.2 * s, -30.8, 1.6, kLime, .95);
    }
}

void paintHiveDrone(cairo_t* cr, int, int) {
    legs(cr, {2.5, -6.5, 4.6, -5, 5.2, -2}, .5, kNight, kIvory);
    legs(cr, {2.8, -4, 5.2, -1, 5.4, 3}, .5, kNight, kIvory);
    legs(cr, {2.4, -2, 4.6, 3, 5, 8.5}, .5, kNight, kIvory);
    newCubic(cr, 0, .6, 5, 1, 5, 9, 0, 16);
    cairo_curve_to(cr, -5, 9, -5, 1, 0, .6);
    const SavedPath abdomen(cr);
    pk::chitin(cr, kPlum, -5, .5, 5, 16, .8);
    // The chevrons and the tail glow reach past the tapering abdomen and are trimmed to it here.
    // The matching cairo_restore() comes before the sting, which lies outside the outline and
    // would otherwise be cut away.
    abdomen.clip(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        // The 3. is needed: 3 * i + 2 would be an int, and a braced list of doubles does not
        // accept an int variable without a cast. The middle term is already a double through its
        // 3.8. The stripes fade toward the tail, from .85 opaque and .9 wide to .49 and .54.
        polyline(cr, {-5, 3. * i + 2, 0, 3 * i + 3.8, 5, 3. * i + 2});
        stroke(cr, kIvory, .85 - .12 * i, .9 - .12 * i);
    }
    pk::glowDot(cr, 0, 13, 3, kLime, .55);
    cairo_restore(cr);
    pk::line(cr, 0, 15.5, 0, 18.2, .7, kIvory, 1);
    pk::glowDot(cr, 0, 18.2, 1.4, kLime, .95);
    pk::segment(cr, 0, 0, 1.1, 1.4, kNight, 0);
    pk::segment(cr, 0, -5, 3.6, 4.4, kPlum, 0);
    mirror(cr, {0, -8.4, 1.8, -7.6, 2.2, -4.5, 0, -2});
    pk::chitin(cr, kIvory, -2.2, -8.4, 2.2, -2, .5);
    glowCurve(cr, {0, -7.2}, {0, -5}, {0, -5}, {0, -3}, kLime, .9);
    mirror(cr, {0, -17, 2.4, -16.6, 4.6, -13.6, 4.2, -10.4, 1.6, -9, 0, -9.3});
    pk::chitin(cr, kNight, -4.6, -17, 4.6, -9, .7);
    for (double s : kSides) stretchedEye(cr, 2.6 * s, -13, 1.1 * s, 2.5 / 1.7, 1.7);
    pk::gem(cr, 0, -15.6, .9, kLime);
    for (double s : kSides) pk::antenna(cr, s, -16.4, 5 * s, -17.6, -.4 * s, kPlum, kLime);
}

void paintGuardian(cairo_t* cr, int, int) {
    legs(cr, {8, -9, 14.5, -12.5, 17.5, -17, 18, -19.5}, 1.9, kNight, kIvory);
    legs(cr, {10.5, 0, 17.5, 1, 21, 5.5, 22, 7.5}, 1.9, kNight, kIvory);
    legs(cr, {9, 8, 15.5, 13, 18, 19, 18.5, 21.5}, 1.9, kNight, kIvory);
    pk::segment(cr, 0, -18.2, 4.2, 2.8, kNight, 0);
    for (double s : kSides) {
        newCubic(cr, 2.2 * s, -19.8, 3.6 * s, -22, 2 * s, -23.4, .6 * s, -22.4);
        stroke(cr, kIvory, 1, 1);
        pk::eye(cr, 3.2 * s, -18.6, 1.4, kLime);
    }
    for (double s : kSides) {
        // The wing cases begin .3 either side of the midline, leaving a slit .6 wide for the
        // glowing seam drawn after the loop.
        shape(cr, {.3 * s, 0, 8 * s, 0, 12 * s, 4, 11.5 * s, 11, 11 * s, 17.5, 6 * s, 22, .3 * s, 22.5});
        pk::chitin(cr, kPlum, -s, 0, 12 * s, 22.5, .9);
        // One curve serves for two ribs on a side: m multiplies x alone, so the ribs start at 3.6
        // and 7.2 with the same y values.
        for (double m : {s, 2 * s}) {
            newCubic(cr, 3.6 * m, 1, 4.2 * m, 8, 3.8 * m, 15, 2.4 * m, 20.5);
            stroke(cr, kIvory, .7, .7);
        }
    }
    glowCurve(cr, {0, 1}, {0, 12}, {0, 12}, {0, 22}, kLime, .9);
    mirror(cr, {0, -16, 5, -17.5, 11, -18.5, 15.5, -16.5, 17, -11, 16, -4, 12, 1.5, 6, 3.5, 0, 4});
    const SavedPath shield(cr);
    pk::chitin(cr, mix(kPlum, kNight, .3), -17, -18.5, 17, 4, 1);
    // The rim is two strokes on the same outline, the wide one first: ivory 1.3, then ink .4 down
    // its middle, which leaves an ivory band of .45 on either side of the ink. In the other order
    // the ivory would cover the ink line almost completely.
    shield.again(cr);
    stroke(cr, kIvory, .9, 1.3);
    shield.again(cr);
    stroke(cr, kInk, .9, .4);
    mirror(cr, {0, -13, 10.5, -14.8, 13, -10, 12, -4, 8.5, -.2, 0, 1});
    stroke(cr, kBlack, .25, .8);
    for (double s : kSides) {
        spike(cr, 14 * s, -16.5, 18.5 * s, -21, 2.6);
        spike(cr, 16.2 * s, -5, 20 * s, -6, 1.8);
    }
    pk::glowDot(cr, 0, -7, 9, kLime, .3);
    newDisc(cr, 0, -7, 4.6);
    stroke(cr, kLime, .35, 1.6);
    // stroke() uses up its path, so the ring is built again for the bright pass. The circuit lines
    // below start on this ring at x = 4.6, its radius, and need to follow if the radius changes.
    newDisc(cr, 0, -7, 4.6);
    stroke(cr, light(kLime, .55), .95, .5);
    pk::energyLine(cr, 0, -14, 0, 0, kLime, .55);
    for (double s : kSides) {
        pk::energyLine(cr, 0, -12, 3 * s, -14, kLime, .45);
        pk::energyLine(cr, 4.6 * s, -7, 8 * s, -9.5, kLime, .45);
        pk::energyLine(cr, 8 * s, -9.5, 8 * s, -5, kLime, .45);
        pk::energyLine(cr, 0, -2, 3 * s, .5, kLime, .45);
    }
    pk::gem(cr, 0, -7, 2.2, kLime);
}

// The tail curls to +x only: the one lopsided body of the hive.
void paintScorpionFly(cairo_t* cr, int, int) {
    legs(cr, {1.6, -7, 4.4, -8, 6, -10.6}, .45, kNight, kIvory);
    legs(cr, {1.8, -5, 5, -3.6, 6.6, -.6}, .45, kNight, kIvory);
    legs(cr, {1.6, -3.4, 4.2, 1, 5.2, 5.6}, .45, kNight, kIvory);
    // Ten shrinking segments: down the midline 7/3 apart, then curling right.
    const double tail[10][3] = {{0, -1, 2.6},
                                {0, 1.3333, 2.4222},
                                {0, 3.6667, 2.2444},
                                {0, 6, 2.0667},
                                {0, 8.3333, 1.8889},
                                {.1492, 10.5284, 1.7111},
                                {1.2695, 12.2154, 1.5333},
                                {3.1463, 12.9126, 1.3556},
                                {5.1705, 12.3215, 1.1778},
                                {6.6848, 10.5620, 1}};
    // Tip to base, so a segment lies over the one behind it and the joints look right along the
    // curl too.
    for (int k = 9; k >= 0; --k) {
        const double x = tail[k][0], y = tail[k][1], r = tail[k][2];
        // The floor of 1.0 acts on the last segment alone: r = 1 would give a height of .85 and
        // becomes a circle instead, while the one before it, r = 1.1778, already gives 1.0011. It
        // is written 1.0 because std::max() needs both arguments of one type.
        newEllipse(cr, x, y, r, std::max(.85 * r, 1.0));
        pk::chitin(cr, k % 2 == 1 ? kPlum : mix(kPlum, kIvory, .35), x - r, y - r, x + r, y + r, .5);
    }
    // The bulb's centre hangs from the last row of the table, here (7.0848, 8.962). The glow, the
    // bulb and both claws are placed from b, so changing that row moves them together.
    const Pt b{tail[9][0] + .4, tail[9][1] - 1.6};
    pk::glowDot(cr, b.x, b.y, 4.2, kLime, .7);
    newEllipse(cr, b.x, b.y, 2, 1.7);
    fillRadial(cr, b.x - .6, b.y - .6, 0, b.x, b.y, 2,
               {{0, kWhite, 1}, {.4, light(kLime, .4), 1}, {1, mix(kLime, kPlum, .5), 1}}, true);
    stroke(cr, kNight, .8, .35);
    for (double s : kSides) {
        // The end point has -.2 * s where the others have plus, so the claws cross by .2 past the
        // bulb's centre line and close like pincers.
        newCubic(cr, b.x + .8 * s, b.y - 1.4, b.x + 1.8 * s, b.y - 3.2, b.x + .8 * s, b.y - 4.4, b.x - .2 * s, b.y - 3.8);
        stroke(cr, kIvory, 1, .5);
    }
    mirror(cr, {0, -9.6, 1.9, -9, 2.7, -6.6, 2.4, -3, 1.2, -1.2, 0, -1});
    pk::chitin(cr, kNight, -2.7, -9.6, 2.7, -1, .6);
    for (double s : kSides) pk::line(cr, 1.2 * s, -8.4, 1.5 * s, -2.8, .35, kIvory, .7);
    pk::gem(cr, 0, -5.6, .9, kLime);
    pk::segment(cr, 0, -11.4, 2.4, 2, kPlum, 0);
    mirror(cr, {0, -19, .55, -18.6, .9, -15, 1.5, -12.6, 0, -12.2});
    pk::chitin(cr, mix(kPlum, kIvory, .25), -1.5, -19, 1.5, -12.2, .5);
    for (int k = 0; k < 3; ++k) pk::line(cr, .1 * k - .9, -14 - 1.4 * k, .9 - .1 * k, -14 - 1.4 * k, .3, kIvory, .7);
    pk::glowDot(cr, 0, -19, 1.3, kLime, .85);
    pk::eye(cr, 1.9, -11.8, 1.15, kLime);
    pk::eye(cr, -1.9, -11.8, 1.15, kLime);
    for (double s : kSides) pk::antenna(cr, 1.2 * s, -13, 8 * s, -15.5, -1.2 * s, kPlum, kLime);
}

void paintBroodWasp(cairo_t* cr, int, int) {
    // The sting and its two sheaths start at y = 12 and the gaster, drawn later, reaches 12.6, so
    // their roots are hidden under it. Drawing them after the gaster would leave cut ends on top.
    for (double s : kSides) pk::line(cr, .5 * s, 12, 1.3 * s, 19, .55, kNight, 1);
    pk::line(cr, 0, 12, 0, 19.4, .45, kIvory, 1);
    pk::glowDot(cr, 0, 19.2, 1.6, kLime, .95);
    legs(cr, {2, -3.6, 5.6, .5, 6.8, 7.5, 7.6, 14}, .55, kNight, kIvory);
    for (double s : kSides) {
        pk::line(cr, 6.4 * s, 4, 6.9 * s, 7.9, .75, kIvory, .9);
        pk::line(cr, 7.1 * s, 9.6, 7.5 * s, 12.6, .6, kIvory, .8);
    }
    legs(cr, {2.2, -6, 5, -4.6, 5.8, -.8}, .45, kNight, kIvory);
    legs(cr, {2, -8, 4.2, -9.6, 5.4, -11.8}, .45, kNight, kIvory);
    // The waist runs from -2.4 to 2.6 and is painted before its neighbours. The gaster starts at 2
    // and the thorax ends at -2.2, so both lap over its ends and no gap shows.
    newCubic(cr, -.55, -2.4, -.4, 0, -.5, 1.5, -.9, 2.6);
    cairo_line_to(cr, .9, 2.6);
    cairo_curve_to(cr, .5, 1.5, .4, 0, .55, -2.4);
    cairo_close_path(cr);
    pk::chitin(cr, kNight, -1, -2.4, 1, 2.6, .4);
    newCubic(cr, 0, 2, 4.2, 3, 4.3, 9.5, .7, 12.6);
    cairo_line_to(cr, -.7, 12.6);
    cairo_curve_to(cr, -4.3, 9.5, -4.2, 3, 0, 2);
    const SavedPath gaster(cr);
    pk::chitin(cr, kPlum, -4.3, 2, 4.3, 12.6, .7);
    gaster.clip(cr);
    for (int i = 0; i < 4; ++i) {
        // The bands are 10 wide, more than the gaster at any height, and the clip gives them its
        // curved ends. They start at y = 4, 6.2, 8.4 and 10.6, with a thin dark line along the
        // lower edge at y + .85.
        newRect(cr, -5, 2.2 * i + 4, 10, .85);
        fill(cr, kIvory, .75 - .1 * i);
        pk::line(cr, -5, 2.2 * i + 4.85, 5, 2.2 * i + 4.85, .25, kInk, .6);
    }
    pk::glowDot(cr, .4, 9.5, 3, kLime, .5);
    cairo_restore(cr);
    mirror(cr, {0, -11, 1.8, -10.6, 2.8, -8, 2.5, -4.6, 1.2, -2.4, 0, -2.2});
    pk::chitin(cr, kPlum, -2.8, -11, 2.8, -2.2, .7);
    newEllipse(cr, 0, -5, 1.2, 1.1);
    pk::chitin(cr, kIvory, -1.2, -6.1, 1.2, -3.9, .4);
    glowCurve(cr, {0, -10}, {0, -8.6}, {0, -8.6}, {0, -7}, kLime, .675);
    pk::segment(cr, 0, -13.2, 2.6, 2.2, kNight, 0);
    pk::eye(cr, 1.75, -13.6, 1.15, kLime);
    pk::eye(cr, -1.75, -13.6, 1.15, kLime);
    for (int k = -1; k <= 1; ++k) pk::glowDot(cr, .6 * k, .3 * std::abs(k) - 14.9, .45, light(kLime, .4), .95);
    for (double s : kSides) {
        newCubic(cr, .8 * s, -15, 2 * s, -19, 6 * s, -19.5, 8.2 * s, -17);
        stroke(cr, kNight, 1, .55);
        newCubic(cr, 3.2 * s, -18.55, 4 * s, -18.85, 4.8 * s, -18.8, 5.6 * s, -18.5);
        stroke(cr, kIvory, 1, .6);
        pk::glowDot(cr, 8.2 * s, -17, 1.3, kLime, .9);
    }
}

void paintHoneyAphid(cairo_t* cr, int, int) {
    legs(cr, {2, -6, 5.6, -8.4, 7.6, -11.8}, .45, kNight, kIvory);
    legs(cr, {2.4, -4, 7, -3, 9.4, .4}, .45, kNight, kIvory);
    legs(cr, {2.4, -1.6, 7.4, 4, 9, 10.4}, .45, kNight, kIvory);
    for (double s : kSides) {
        // The tubes begin well inside the body and are painted before it, so the body covers their
        // roots. The wider dark line goes first and leaves .3 of outline either side of the plum
        // one.
        pk::line(cr, 3.6 * s, 9, 6 * s, 13, 1.4, kNight, 1);
        pk::line(cr, 3.6 * s, 9, 6 * s, 13, .8, kPlum, 1);
        pk::glowDot(cr, 6.3 * s, 13.6, 2.2, kLime, .9);
        newDisc(cr, 6.3 * s, 13.6, .75);
        fill(cr, light(kLime, .7), 1);
    }
    mirror(cr, {0, 13, 1, 13.2, .4, 15, 0, 15.4});
    pk::chitin(cr, kPlum, -1, 13, 1, 15.4, .4);
    // This outline is written out for both halves, so a change to a point on one side needs the
    // same change, with x negated, on the other.
    shape(cr, {0, -3.2, 4.4, -3, 7.6, 2, 7, 7.5, 6.6, 11.8, 3, 13.8, 0, 13.8, -3, 13.8, -6.6, 11.8, -7, 7.5, -7.6, 2,
               -4.4, -3, 0, -3.2});
    const SavedPath body(cr);
    // The skin is partly transparent, .95 at the centre, .8 halfway and .92 at the rim, so the leg
    // roots and tubes beneath show through a little. The opacity belongs to the look of the body,
    // and so does drawing those parts first.
    fillRadial(cr, -2.5, 2, .3, 0, 6, 9, {{0, 0xf4ffe8, .95}, {.5, mix(kLime, kIvory, .45), .8}, {1, mix(kPlum, kLime, .3), .92}});
    body.clip(cr);
    // The decimals in 0.0 and 2.0 matter. An int there would give that tuple a different type, and
    // a braced list in a range for needs all its elements to have one type. The values are the
    // centre and size of an embryo; its two eye spots sit .35 r ahead of the centre.
    for (const auto& [x, y, r] : {std::tuple{-2.6, 4.5, 2.2}, std::tuple{2.4, 5.4, 2.4}, std::tuple{0.0, 9.6, 2.0}}) {
        pk::glowDot(cr, x, y, 1.8 * r, kLime, .55);
        newEllipse(cr, x, y, r, .8 * r);
        pk::src(cr, light(kLime, .35), .55);
        cairo_fill_preserve(cr);
        stroke(cr, dark(kLime, .4), .5, .25);
        for (double s : kSides) {
            newDisc(cr, x + .35 * s * r, y - .35 * r, .3);
            fill(cr, kNight, 1);
        }
    }
    for (int k = 0; k < 6; ++k)
        for (double s : kSides) {
            newDisc(cr, s * (.35 * k + 1.6), 2.1 * k - .6, .35);
            fill(cr, kPlum, .6);
        }
    newEllipse(cr, -3.4, 1, 1.6, 2.8);
    fill(cr, kWhite, .4);
    cairo_restore(cr);
    body.again(cr);
    stroke(cr, kNight, .85, .6);
    pk::segment(cr, 0, -5.2, 2.8, 2.2, kPlum, 0);
    pk::segment(cr, 0, -9, 2.2, 1.9, kNight, 0);
    pk::eye(cr, 1.8, -9.4, .8, kLime);
    pk::eye(cr, -1.8, -9.4, .8, kLime);
    pk::line(cr, 0, -10.6, 0, -12, .5, kIvory, 1);
    for (double s : kSides) {
        newCubic(cr, .9 * s, -10.6, 4 * s, -15, 9 * s, -12, 10.5 * s, -5);
        stroke(cr, kNight, 1, .4);
        pk::glowDot(cr, 10.5 * s, -5, 1.1, kLime, .85);
    }
}

// ---- insects II: queen runner, worker, replete, swarm fly, mite, cocoon moth,
// spitter termite, soldier ---------------------------------------------------

void paintQueenRunner(cairo_t* cr, int, int) {
    legs(cr, {2.8, -7, 9, -12, 15.5, -15, 20, -20}, 1, kNight, kIvory);
    legs(cr, {3.2, -4.5, 11, -3, 18.5, 1, 23, 0}, 1, kNight, kIvory);
    legs(cr, {2.8, -2, 9.5, 5, 15, 15, 19, 21.5}, 1, kNight, kIvory);
    newEllipse(cr, 0, 13, 5.6, 8);
    const SavedPath abdomen(cr);
    pk::chitin(cr, kPlum, -5.6, 5, 5.6, 21, .8);
    abdomen.clip(cr);
    for (double y : {9.0, 12.0, 15.0, 18.0}) {
        newCubic(cr, -6, y - 1, -2.4, y + 1, 2.4, y + 1, 6, y - 1);
        stroke(cr, kIvory, .7, .7);
    }
    cairo_restore(cr);
    // The first clip has been closed, so it is opened again for the gloss. It needs its own
    // restore, which must come before the tail tip that lies outside the abdomen.
    abdomen.clip(cr);
    newEllipse(cr, -2.2, 9.5, 1.8, 2.8);
    fill(cr, kWhite, .25);
    cairo_restore(cr);
    pk::line(cr, 0, 20.8, 0, 22.4, .7, kIvory, 1);
    pk::segment(cr, 0, 3.6, 1.6, 1.5, kNight, 0);
    spike(cr, 0, 3, 0, 1, 1.4);
    mirror(cr, {0, -9, 2.6, -8.6, 3.4, -6, 2.2, -3, 2.6, -.5, 1.4, 2.2, 0, 2.2});
    pk::chitin(cr, kPlum, -3.4, -9, 3.4, 2.2, .7);
    glowCurve(cr, {0, -8}, {0, -4}, {0, -4}, {0, 1}, kLime, .675);
    pk::segment(cr, 0, -12.4, 3.6, 3.2, kNight, 0);
    // The crown's spikes point outward: each tip a quarter further out.
    for (int k = -2; k <= 2; ++k) spike(cr, 1.3 * k, .5 * std::abs(k) - 14, 1.625 * k, std::abs(k) - 16.8, 1.1);
    pk::eye(cr, 2.8, -12.4, 1.1, kLime);
    pk::eye(cr, -2.8, -12.4, 1.1, kLime);
    pk::glowDot(cr, 0, -21, 8, kLime, .5);
    // The egg is held in front of the head and spans y from -25.6 to -16.4. The mandibles are
    // drawn after it, so they close over its sides; drawn before, they would vanish behind it.
    newEllipse(cr, 0, -21, 3.4, 4.6);
    fillRadial(cr, -1.2, -22.6, .2, 0, -21, 4.8,
               {{0, kWhite, 1}, {.35, light(kLime, .6), 1}, {.8, kLime, 1}, {1, dark(kLime, .4), 1}}, true);
    stroke(cr, dark(kLime, .55), .8, .35);
    cairo_new_path(cr);
    arc(cr, .4, -20.2, 1.6, -1, 3.6);
    stroke(cr, dark(kLime, .3), .6, .6);
    for (double s : kSides) {
        newCubic(cr, 1.6 * s, -15, 4.4 * s, -17, 4.4 * s, -21, 2.6 * s, -23.6);
        // The same curve twice, 1.3 wide in umber and then .8 in ivory, which leaves a dark edge
        // of .25 on either side. The path must be kept after the first pass.
        strokeKeep(cr, kUmber, 1, 1.3);
        stroke(cr, kIvory, 1, .8);
    }
    elbowAntenna(cr, 2.4, -14.2, 6.6, -16.2, 9.6, -21.5, .55);
}

// The crop's cells, swirls and outline come before the legs, so they keep
// the butt cap.
void paintWorker(cairo_t* cr, int, int) {
    pk::glowDot(cr, 0, 8.5, 11, kLime, .3);
    newEllipse(cr, 0, 8.5, 7.6, 8.4);
    const SavedPath crop(cr);
    fillRadial(cr, -2, 5.5, 0, 0, 8.5, 8.4,
               {{0, light(kIvory, .3), .75}, {.55, mix(kIvory, kLime, .35), .55}, {1, mix(kPlum, kLime, .3), .8}});
    crop.clip(cr);
    // Cell centres lie on an ellipse of radii 3.4 and 3.8 about (0, 9), .62 radians apart. Cell 0
    // is at angle -2.4, about (-2.51, 6.43), and cell 7 at 1.94, which leaves the ring open on one
    // side.
    auto cell = [](int n) {
        const double a = .62 * n - 2.4;
        return Pt{3.4 * std::cos(a), 9 + 3.8 * std::sin(a)};
    };
    for (int n = 7; n >= 0; --n) {
        const Pt c = cell(n);
        // The cells are largest in the middle of the row: 1.825 for n = 3 and 4, falling to 1.375
        // for n = 0 and 7. The loop runs down to 0, so cell 0 is painted last and the eye drawn
        // after the loop sits on an uncovered cell.
        const double rc = 1.9 - .15 * std::abs(n - 3.5);
        pk::glowDot(cr, c.x, c.y, 1.8 * rc, kLime, .45);
        newDisc(cr, c.x, c.y, rc);
        pk::src(cr, light(kLime, .55), .85);
        cairo_fill_preserve(cr);
        stroke(cr, dark(kLime, .5), .6, .3);
    }
    pk::eye(cr, cell(0).x - .4, cell(0).y, .7, kPlum);
    for (int i = 0; i < 6; ++i) {
        const double th = i * kPi / 3 + .3;
        // A point at fraction f of the crop's own radii, 7.6 and 8.4, turned past the swirl's
        // start angle. The four points go from the rim (f = 1) to a quarter of the radius while
        // turning 1.1 radians, and that makes the spiral. If the crop's ellipse is resized, these
        // radii must follow.
        auto at = [&](double f, double turn) { return Pt{f * 7.6 * std::cos(th + turn), 8.5 + f * 8.4 * std::sin(th + turn)}; };
        const Pt p0 = at(1, 0), p1 = at(.6, .5), p2 = at(.5, .9), p3 = at(.25, 1.1);
        newCubic(cr, p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
        stroke(cr, kPlum, .45, .35);
    }
    newEllipse(cr, -3, 4.3, 2.6, 1.3);
    fill(cr, kWhite, .4);
    cairo_restore(cr);
    crop.again(cr);
    stroke(cr, kNight, .85, .7);
    legs(cr, {3, -4, 8.5, -1, 8.6, 4, 7.2, 6.5}, .9, kNight, kIvory);
    legs(cr, {2.6, -2, 7, 6, 8, 11.5, 6, 14.5}, .9, kNight, kIvory);
    legs(cr, {3, -6, 7, -8.5, 8.5, -12}, .9, kNight, kIvory);
    pk::segment(cr, 0, .8, 3.2, 2.8, kPlum, 0);
    pk::line(cr, -2.4, 1.2, 2.4, 1.2, .6, kIvory, .8);
    pk::segment(cr, 0, -4.2, 3.6, 3, kPlum, 0);
    glowCurve(cr, {-2, -4.6}, {0, -3.2}, {0, -3.2}, {2, -4.6}, kLime, .75);
    for (double s : kSides) {
        // The mandibles come before the head, whose front edge then covers their bases.
        shape(cr, {1.6 * s, -12.5, 3.6 * s, -14.6, 2.8 * s, -16.6, .6 * s, -16.4, 2 * s, -15.4, 2.2 * s, -14, .8 * s, -12.8});
        pk::chitin(cr, kIvory, .5 * s, -16.6, 3.6 * s, -12.5, .5);
    }
    pk::segment(cr, 0, -9.6, 4.8, 3.8, kNight, 0);
    pk::eye(cr, 3.3, -10.3, 1.35, kLime);
    pk::eye(cr, -3.3, -10.3, 1.35, kLime);
    mirror(cr, {0, -12.2, 1, -11, 0, -8});
    fill(cr, kIvory, .85);
    for (double s : kSides) {
        pk::line(cr, 1.6 * s, -12.6, 4 * s, -15.2, .6, kNight, 1);
        pk::line(cr, 4 * s, -15.2, 8 * s, -16.4, .6, kNight, 1);
        pk::glowDot(cr, 8 * s, -16.4, 1.4, kLime, .9);
    }
}

void paintRepleteAnt(cairo_t* cr, int, int) {
    constexpr double R = 13.5;
    constexpr unsigned kHoney = 0xc8b878;
    pk::glowDot(cr, 0, 6.5, 1.5 * R, kLime, .28);
    legs(cr, {1.8, -14, 5, -16, 7, -19.5}, .6, kNight, kIvory);
    legs(cr, {2, -12.5, 6.5, -12, 9.5, -13.5, 11.5, -12.5}, .6, kNight, kIvory);
    legs(cr, {1.8, -11, 6, -8, 10.5, -6.5, 13, -4}, .6, kNight, kIvory);
    newEllipse(cr, 0, 6.5, R, 1.02 * R);
    const SavedPath abdomen(cr);
    fillRadial(cr, -4, 1.5, .5, 0, 6.5, R,
               {{0, light(kLime, .75), .95}, {.45, mix(kLime, kHoney, .45), .85}, {.85, mix(kLime, kPlum, .55), .9},
                {1, kNight, .95}});
    abdomen.clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -R, 9);
    // Thirteen points in steps of 2.25 run from -13.5 to 13.5, the full width 2 R, so the step is
    // tied to R. The surface of the honey waves by at most .7 about y = 9. The shape is closed at
    // y = 21, just below the abdomen's end at 20.27, and the clip cuts off the surplus.
    for (int j = 0; j <= 12; ++j) cairo_line_to(cr, 2.25 * j - R, 9 + .7 * std::sin(1.1 * j));
    cairo_line_to(cr, R, 21);
    cairo_line_to(cr, -R, 21);
    cairo_close_path(cr);
    fill(cr, dark(kLime, .35), .35);
    const Scatter bubbles{3 * kGolden, kGolden, 11};
    for (int i = 0; i < 9; ++i) {
        const std::uint32_t h = bubbles.at(i);
        // Centres fall within 9.45 of the midline and between y = 10 and 18.1, below the highest
        // and lowest points of the waving surface. Radii go from .35 to .95. A bubble near a lower
        // corner can cross the edge of the abdomen, where the clip trims it.
        newDisc(cr, (byte(h, 0) - .5) * R * 1.4, 10 + byte(h, 1) * R * .6, .35 + .6 * byte(h, 2));
        stroke(cr, light(kLime, .7), .7, .2);
    }
    for (int k = 0; k < 4; ++k) {
        const double yb = 6.5 + R * (.48 * k - .72), t = (yb - 6.5) / R;
        // The plate's half-width follows the round abdomen: 85% of the circle's half-chord at this
        // height. For k = 0, t is -.72 and hw about 7.96; for k = 1, t is -.24 and hw about 11.14.
        // The max() keeps the root real if the plates are ever spread beyond the circle; with
        // these four, t * t is .5184 at most.
        const double hw = R * .85 * std::sqrt(std::max(0.0, 1 - t * t)), hh = 1.6 - .1 * k;
        cairo_save(cr);
        // The shift is used just to build the path. Cairo stores path points already transformed,
        // so the path stays at yb after the restore, and chitin() can take its gradient box in the
        // unshifted coordinates.
        cairo_translate(cr, 0, yb);
        newCubic(cr, -hw, .6, -.5 * hw, -hh, .5 * hw, -hh, hw, .6);
        cairo_curve_to(cr, .5 * hw, -.2 * hh, -.5 * hw, -.2 * hh, -hw, .6);
        cairo_restore(cr);
        pk::chitin(cr, kPlum, -hw, yb - hh, hw, yb + .6, .4);
        for (double s : kSides)
            for (int m = 0; m < 3; ++m) {
                const double x = (.3 * m + .25) * s * hw;
                pk::line(cr, x, yb + .5, 1.02 * x, yb + 3.78, .18, kPlum, .35);
            }
    }
    newEllipse(cr, -5, 0, 4.2, 2.4);
    fill(cr, kWhite, .45);
    newEllipse(cr, -7, 2.1, 1, .6);
    fill(cr, kWhite, .75);
    cairo_restore(cr);
    abdomen.again(cr);
    stroke(cr, kNight, .9, .8);
    pk::line(cr, 0, 20, 0, 21.8, .6, kIvory, 1);
    pk::segment(cr, 0, -8, 1.6, 1.3, kNight, 0);
    pk::segment(cr, 0, -6, 1.9, 1.4, kPlum, 0);
    mirror(cr, {0, -16.2, 1.7, -15.8, 2.4, -13.4, 1.6, -11.6, 2, -10, 1, -8.8, 0, -8.8});
    pk::chitin(cr, kPlum, -2.4, -16.2, 2.4, -8.8, .6);
    pk::segment(cr, 0, -18.6, 2.8, 2.4, kNight, 0);
    pk::eye(cr, 2, -19, .95, kLime);
    pk::eye(cr, -2, -19, .95, kLime);
    for (double s : kSides) {
        newCubic(cr, .8 * s, -20.6, 2 * s, -22, 1.2 * s, -22.8, .2 * s, -22.4);
        stroke(cr, kIvory, 1, .6);
    }
    elbowAntenna(cr, 1.4, -20.4, 3.6, -22, 6.8, -21.4, .45);
}

// A fringe of n bristles round the ellipse (0, cy, rx, ry), both sides of
// each before the next, their angle and length from the scatter bytes.
void bristles(cairo_t* cr, const Scatter& hash, int n, double cy, double rx, double ry, double length) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t h = hash.at(i);
        // The angle runs over the right half, from -pi/2 to pi/2, and s mirrors it. The jitter is
        // at most .1 radian either way, against a spacing of pi/7, about .449, for n = 7, so
        // bristles keep their order. From n = 16 on, the first or last could be pushed across the
        // midline.
        const double a = (i + .5) / n * kPi - kPi / 2 + (byte(h, 0) - .5) * .2;
        // Between .7 and 1.3 times the given length, taken from a byte the angle does not use.
        // Both sides share one hash, so the fringe is symmetric.
        const double L = length * (.7 + .6 * byte(h, 1));
        for (double s : kSides) {
            const double x = rx * s * std::cos(a), y = cy + ry * std::sin(a);
            pk::line(cr, x, y, x + L * s * std::cos(a), y + L * std::sin(a), .28, kInk, .9);
        }
    }
}

void paintSwarmFly(cairo_t* cr, int, int) {
    legs(cr, {3, -6, 6.2, -7.8, 7.6, -10.6}, .75, kNight, kIvory);
    legs(cr, {3.4, -3, 7.4, -2, 8.6, 1}, .75, kNight, kIvory);
    legs(cr, {3, -.6, 6.6, 3.8, 7.4, 8.4}, .75, kNight, kIvory);
    newEllipse(cr, 0, 6.2, 5.6, 6.6);
    const SavedPath abdomen(cr);
    pk::chitin(cr, mix(kPlum, kNight, .3), -5.6, -.4, 5.6, 12.8, .8);
    abdomen.clip(cr);
    for (int k = 0; k < 4; ++k) {
        const double y = 2.6 * k + 2.6;
        newCubic(cr, -6, y - .6, -2, y + 1, 2, y + 1, 6, y - .6);
        strokeKeep(cr, kLime, .3, 1.2);
        stroke(cr, light(kLime, .5), .8, .35);
    }
    newEllipse(cr, -2.4, 3, 1.8, 1);
    fill(cr, kWhite, .35);
    cairo_restore(cr);
    // Called after the clip is closed, since the bristles start on the rim and run outward. The
    // ellipse passed here repeats the abdomen's centre and radii, and the later call repeats the
    // thorax's; the two starts, 11 and 23, keep their hash ranges apart.
    bristles(cr, {11 * kGolden, kGolden, 13}, 7, 6.2, 5.6, 6.6, .9);
    for (double s : kSides) {
        pk::line(cr, 3.2 * s, -.6, 5 * s, .4, .35, kIvory, 1);
        pk::glowDot(cr, 5.2 * s, .5, 1, kLime, .8);
        newDisc(cr, 5.2 * s, .5, .55);
        fill(cr, kIvory, 1);
    }
    newEllipse(cr, 0, -4, 4.6, 4.4);
    const SavedPath thorax(cr);
    pk::chitin(cr, kPlum, -4.6, -8.4, 4.6, .4, .8);
    thorax.clip(cr);
    for (int k = -1; k <= 1; ++k) {
        newCubic(cr, 1.8 * k, -8.4, 2.2 * k, -5, 2.2 * k, -3, 1.6 * k, .4);
        if (k == 0) stroke(cr, kIvory, .75, .7);
        else stroke(cr, kIvory, .55, .5);
    }
    cairo_restore(cr);
    bristles(cr, {23 * kGolden, kGolden, 13}, 6, -4, 4.6, 4.4, 1.1);
    pk::segment(cr, 0, -9.6, 3.4, 2.2, kNight, 0);
    for (double s : kSides) {
        // The scale is saved and restored around the eye, making it 1.15 times as tall as wide.
        // The eyes are centred 2.5 from the midline with radius 2.9, so they overlap by .4 past
        // it, and the ivory strip drawn next covers the seam.
        cairo_save(cr);
        cairo_translate(cr, 2.5 * s, -10.6);
        cairo_scale(cr, 1, 1.15);
        pk::eye(cr, 0, 0, 2.9, kLime);
        cairo_restore(cr);
    }
    mirror(cr, {0, -13.6, .5, -13, .4, -9.2, 0, -8.8});
    fill(cr, kIvory, .9);
    for (int k = -1; k <= 1; ++k) pk::glowDot(cr, .5 * k, .3 * std::abs(k) - 12.6, .35, kWhite, .9);
    pk::line(cr, 0, -13.6, 0, -15, .9, kNight, 1);
    newEllipse(cr, 0, -15.2, .9, .5);
    fill(cr, kIvory, 1);
    for (double s : kSides) {
        pk::line(cr, .6 * s, -13.3, 1.2 * s, -14.4, .6, kNight, 1);
        pk::line(cr, 1.2 * s, -14.4, 2.6 * s, -15.4, .25, kIvory, 1);
    }
}

void paintBroodMite(cairo_t* cr, int, int) {
    legs(cr, {6.5, -10, 11, -16, 13.5, -21, 13, -24}, 1.3, kNight, kIvory);
    legs(cr, {9.5, -5.5, 16, -8, 20, -11.5, 21.5, -13}, 1.5, kNight, kIvory);
    legs(cr, {10.5, 1, 17, 2.5, 21, 7, 22, 9}, 1.5, kNight, kIvory);
    legs(cr, {8.5, 7.5, 13.5, 12.5, 15.5, 18.5, 15.5, 21}, 1.5, kNight, kIvory);
    for (double s : kSides)
        for (double t : {.3, .6}) {
            // The roots of these hairs lie 30% and 60% along the middle stretch of a leg: 11 + 2.5
            // t, -16 - 5 t goes from (11, -16) to (13.5, -21), as given to legs() above. The next
            // three lines do the same for the other legs, so these numbers change together with
            // the joints.
            pk::line(cr, (11 + 2.5 * t) * s, -16 - 5 * t, (12.6 + 2.5 * t) * s, -16.6 - 5 * t, .25, kIvory, .8);
            pk::line(cr, (16 + 4 * t) * s, -8 - 3.5 * t, (16.8 + 4 * t) * s, -9.6 - 3.5 * t, .25, kIvory, .8);
            pk::line(cr, (17 + 4 * t) * s, 2.5 + 4.5 * t, (18.6 + 4 * t) * s, 2 + 4.5 * t, .25, kIvory, .8);
            pk::line(cr, (13.5 + 2 * t) * s, 12.5 + 6 * t, (15.2 + 2 * t) * s, 12.2 + 6 * t, .25, kIvory, .8);
        }
    for (double s : kSides) {
        pk::line(cr, 2.4 * s, -12, 4.6 * s, -15.6, 1.4, kNight, 1);
        pk::line(cr, 4.6 * s, -15.6, 4 * s, -18.4, 1.1, kPlum, 1);
        pk::line(cr, 4 * s, -18.4, 2.8 * s, -19.6, .8, kPlum, 1);
        newDisc(cr, 4.6 * s, -15.6, .7);
        fill(cr, kIvory, 1);
        pk::glowDot(cr, 2.8 * s, -19.6, 1, kLime, .8);
    }
    mirror(cr, {0, -17.5, 1.4, -17, 2.2, -14, 3.2, -11, 0, -10.5});
    pk::chitin(cr, kNight, -3.2, -17.5, 3.2, -10.5, .6);
    for (double s : kSides) {
        triangle(cr, {.4 * s, -16.8}, {1.2 * s, -19.6}, {.1 * s, -18.6});
        fill(cr, kIvory, 1);
    }
    newEllipse(cr, 0, 1, 13, 13.5);
    const SavedPath body(cr);
    pk::chitin(cr, kPlum, -13, -12.5, 13, 14.5, 1);
    body.clip(cr);
    newCubic(cr, -11, -4.5, -4, -1, 4, -1, 11, -4.5);
    stroke(cr, kBlack, .3, .8);
    const Scatter speckles{1013, kGolden, 13};
    for (int i = 0; i < 26; ++i) {
        const std::uint32_t h = speckles.at(i);
        // The direction comes from the first ten bits and the distance from the next ten. The
        // distance is 4 to 12 from the body's centre, which leaves the middle free for the egg
        // cluster, and the .9 hair ends at 12.9 at most, within the body's radii of 13 and 13.5.
        const double a = 2 * kPi * tenBits(h, 0), d = 4 + 8 * tenBits(h, 1);
        const double x = d * std::cos(a), y = 1 + d * std::sin(a);
        newDisc(cr, x, y, .35);
        fill(cr, light(kPlum, .35), .6);
        pk::line(cr, x, y, x + .9 * std::cos(a), y + .9 * std::sin(a), .2, kIvory, .65);
    }
    cairo_restore(cr);
    mirror(cr, {0, -11.4, 4.5, -11, 7.2, -8.4, 6.2, -6, 0, -5});
    pk::chitin(cr, kIvory, -7.2, -11.4, 7.2, -5, .6);
    pk::eye(cr, 3.6, -9, .8, kLime);
    pk::eye(cr, -3.6, -9, .8, kLime);
    pk::glowDot(cr, 0, 3.5, 9, kLime, .45);
    for (int k = 0; k < 8; ++k) {
        // Eight eggs 45 degrees apart, turned by half a step so that none lies on the midline and
        // the ring is symmetric. Neighbouring centres are more than 4 apart and an egg is 3.4
        // wide, so they do not touch.
        const double a = k * kPi / 4 + kPi / 8, x = 5.6 * std::cos(a), y = 3.5 + 5.4 * std::sin(a);
        newEllipse(cr, x, y, 1.7, 1.35);
        fillRadial(cr, x - .6, y - .5, 0, x, y, 1.8,
                   {{0, kWhite, 1}, {.4, light(kLime, .55), 1}, {1, mix(kLime, kPlum, .4), 1}}, true);
        stroke(cr, kNight, .7, .3);
    }
    newDisc(cr, 0, 3.5, 2.6);
    fill(cr, kNight, .8);
    pk::gem(cr, 0, 3.5, 1.7, kLime);
}

void paintCocoonMoth(cairo_t* cr, int, int) {
    legs(cr, {3, -9, 6, -11, 7.4, -13.6}, .8, kNight, kIvory);
    legs(cr, {3.6, -6, 7.4, -5.6, 9, -3}, .8, kNight, kIvory);
    newCubic(cr, 0, -3.5, 7.5, -3, 8, 12, .8, 21.5);
    cairo_line_to(cr, -.8, 21.5);
    cairo_curve_to(cr, -8, 12, -7.5, -3, 0, -3.5);
    cairo_close_path(cr);
    const SavedPath cocoon(cr);
    fillLinear(cr, -7, 0, 7, 0, {{0, kCream, 1}, {.45, kIvory, 1}, {1, mix(kIvory, kPlum, .55), 1}});
    cocoon.clip(cr);
    pk::glowDot(cr, 0, 9, 9, kLime, .6);
    // All values are written as doubles, 3.0 and 7.0 included, so the four tuples have one type.
    // The cells are painted before the silk, which then crosses over them.
    for (const auto& [x, y, r] : {std::tuple{-2.4, 3.0, 1.6}, std::tuple{2.8, 7.0, 1.8}, std::tuple{-2.2, 11.5, 1.5},
                                  std::tuple{1.8, 15.6, 1.2}}) {
        newEllipse(cr, x, y, 1.3 * r, r);
        fill(cr, mix(kPlum, kLime, .35), .95);
        pk::glowDot(cr, x, y, 1.2 * r, light(kLime, .3), .85);
    }
    // Silk crossed both ways; every third thread darker.
    for (double s : kSides)
        for (int j = -6; j <= 13; ++j) {
            // The rows begin far above the cocoon, at y = -15.4, and go to 20.7, since a thread
            // drops or climbs 4.6 on its way across and a shorter range could leave a corner bare.
            // The clip removes what falls outside.
            const double y = 1.9 * j - 4;
            newCubic(cr, -8, y, -3, y + 1.8 * s, 3, y + 3.6 * s, 8, y + 4.6 * s);
            // The test against 0 holds for negative j as well: -6 % 3 and -3 % 3 are both 0, so
            // the pattern runs unbroken through j = 0.
            if (j % 3 == 0) stroke(cr, mix(kIvory, kPlum, .4), .6, .5);
            else stroke(cr, kCream, .6, .3);
        }
    // The shade goes over the silk but stays inside the clip, darkening the right side from
    // nothing at x = 2 to .45 at x = 8.
    newRect(cr, 2, -4, 7, 26);
    fillLinear(cr, 2, 0, 8, 0, {{0, kBlack, 0}, {1, kNight, .45}});
    cairo_restore(cr);
    cocoon.again(cr);
    stroke(cr, mix(kIvory, kNight, .6), .8, .55);
    for (double s : kSides) {
        newCubic(cr, .3 * s, 21, 1.5 * s, 22.5, .2 * s, 23, 1.6 * s, 23.8);
        stroke(cr, kIvory, .7, .3);
    }
    // The thorax has no outline: its fur is the edge.
    newEllipse(cr, 0, -7.5, 5, 5);
    pk::chitin(cr, mix(kPlum, kLilac, .35), -5, -12.5, 5, -2.5, 0);
    const unsigned fur[] = {mix(kPlum, kLilac, .4), mix(kPlum, kLilac, .6), light(kLilac, .4)};
    for (int r = 0; r < 3; ++r) {
        // Three rings of fur from the edge inward: 22 hairs at radius 4.8, 16 at 3.3 and 10 at
        // 1.8, each ring turned by .3 r so that hairs do not line up. The rings index fur[], so a
        // fourth ring needs a fourth colour, and would also bring n down to 4 and R to .3.
        const int n = 22 - 6 * r;
        const double R = 4.8 - 1.5 * r;
        for (int k = 0; k < n; ++k) {
            const double a = 2 * k * kPi / n + .3 * r, x = R * std::cos(a), y = -7.5 + R * std::sin(a);
            pk::line(cr, x, y, x + 1.1 * std::cos(a), y + 1.1 * std::sin(a), .5, fur[r], .85);
        }
    }
    newCubic(cr, -4.6, -10.6, -2, -12.4, 2, -12.4, 4.6, -10.6);
    stroke(cr, kIvory, .9, 1.2);
    pk::segment(cr, 0, -13.6, 3.2, 2.4, mix(kPlum, kLilac, .25), 0);
    pk::eye(cr, 2.4, -14, 1.1, kLime);
    pk::eye(cr, -2.4, -14, 1.1, kLime);
    for (double s : kSides) {
        const Pt p0{s, -15.6}, p1{4 * s, -21.5}, p2{10.5 * s, -20.5};
        for (int k = 1; k <= 13; ++k) {
            // Barbs sit at t = 1/14 to 13/14, leaving both ends of the shaft bare.
            const double t = k / 14.0, u = 1 - t;
            const Pt b = quadPoint(p0, p1, p2, t);
            // The derivative of the quadratic curve, which gives the shaft's direction at t.
            // Scaled to length one it becomes (ex, ey), and turned a quarter circle it is the
            // normal (nx, ny) along which the two barbs leave. The three control points are not in
            // line, so the derivative is not zero and the division is defined.
            const double dx = 2 * u * (p1.x - p0.x) + 2 * t * (p2.x - p1.x), dy = 2 * u * (p1.y - p0.y) + 2 * t * (p2.y - p1.y);
            const double len = std::hypot(dx, dy), ex = dx / len, ey = dy / len, nx = -ey, ny = ex;
            // The barbs grow from about 1.06 at the first t to nearly 2.2 near the middle and
            // shrink to .75 at the last. The argument stays between .1 pi and .95 pi, so the
            // length remains positive and the barbs do not swap sides. The .6 along (ex, ey) leans
            // them toward the tip.
            const double barb = 2.2 * std::sin((.85 * t + .1) * kPi);
            pk::line(cr, b.x, b.y, b.x + barb * nx + .6 * ex, b.y + barb * ny + .6 * ey, .22, kIvory, .85);
            pk::line(cr, b.x, b.y, b.x - barb * nx + .6 * ex, b.y - barb * ny + .6 * ey, .22, kIvory, .85);
        }
        // The shaft is drawn after the barbs, so it covers their roots.
        quadCurve(cr, p0, p1, p2);
        stroke(cr, kNight, 1, .5);
        pk::glowDot(cr, p2.x, p2.y, 1.2, kLime, .8);
    }
}

void paintSpitterTermite(cairo_t* cr, int, int) {
    const unsigned pale = mix(kIvory, 0xb0a0c0, .25);
    legs(cr, {6, -8, 11.5, -10, 14, -14.5, 15, -16.5}, 1.6, mix(pale, kPlum, .35), kPlum);
    legs(cr, {7, -3, 13, -2.5, 16.5, 1.5, 17.5, 3.5}, 1.6, mix(pale, kPlum, .35), kPlum);
    legs(cr, {6.5, 1.5, 11.5, 6, 14, 12, 14.6, 14.5}, 1.6, mix(pale, kPlum, .35), kPlum);
    for (int k = 7; k >= 0; --k) {
        // The 1.6 and 10.2 are chosen as a pair: for k and 7 - k the sine's arguments add up to
        // pi, so the abdomen is as wide at one end as at the other, about 6.9 for k = 0 and 7 and
        // 12.9 for k = 3 and 4. The centres are 3 apart and the ellipses 5.2 high, so they overlap
        // by 2.2, front over rear.
        const double hw = 11.5 * std::sin((1.6 + k) * kPi / 10.2) + 1.5, cy = 3 * k + 4;
        newEllipse(cr, 0, cy, hw, 2.6);
        const SavedPath segment(cr);
        fillRadial(cr, -.35 * hw, cy - 1.4, 0, 0, cy, 1.05 * hw, {{0, kCream, 1}, {.5, pale, 1}, {1, mix(pale, kPlum, .55), 1}});
        segment.clip(cr);
        newEllipse(cr, 0, cy - .5, .62 * hw, 1.4);
        fill(cr, kPlum, .55);
        pk::glowDot(cr, 0, cy + .4, .55 * hw, kLime, .4);
        cairo_restore(cr);
        segment.again(cr);
        stroke(cr, kNight, .75, .55);
        for (double s : kSides) pk::glowDot(cr, .8 * s * hw, cy + .3, .9, kLime, .8);
    }
    for (double s : kSides) pk::line(cr, s, 27.2, 2.2 * s, 29.8, .7, kPlum, 1);
    for (int j = 2; j >= 0; --j) {
        // The thorax plates lie at y = 2, -1 and -4 with half-widths 6.7, 6.1 and 5.5, drawn from
        // the rear so the front one is on top. The head comes afterwards and covers the front
        // edge.
        const double y = 3 * j - 4, hw = .6 * j + 5.5;
        mirror(cr, {0, y - 1.8, .8 * hw, y - 1.7, hw, y + .2, .7 * hw, y + 1.8, 0, y + 2});
        pk::chitin(cr, j > 0 ? mix(pale, kPlum, .5) : kPlum, -hw, y - 2, hw, y + 2, .6);
    }
    mirror(cr, {0, -31, .8, -30.5, 1.4, -26, 3.4, -21.5, 7.6, -17, 8.6, -12, 7.2, -7.6, 3.6, -5.2, 0, -4.8});
    const SavedPath head(cr);
    pk::chitin(cr, kNight, -8.6, -31, 8.6, -4.8, 1);
    head.clip(cr);
    pk::glowDot(cr, 0, -13, 7.5, kLime, .55);
    cairo_new_path(cr);
    polyline(cr, {0, -16, 0, -29.5});
    strokeKeep(cr, kLime, .4, 1.4);
    stroke(cr, light(kLime, .6), .9, .4);
    const Scatter pits{77, 0x85EBCA77, 15};
    for (int i = 0; i < 14; ++i) {
        const std::uint32_t h = pits.at(i);
        // The pits fall within 6 of the midline and between y = -16.5 and -6.5. The head narrows
        // toward the back, so some can land outside it; they are drawn before the restore to be
        // trimmed.
        newDisc(cr, (tenBits(h, 0) - .5) * 12, tenBits(h, 1) * 10 - 16.5, .35);
        fill(cr, kBlack, .35);
    }
    cairo_restore(cr);
    for (int k = 0; k < 3; ++k) pk::line(cr, -(.25 * k + 1), 1.6 * k - 27, .25 * k + 1, 1.6 * k - 27, .55, kIvory, .9);
    pk::glowDot(cr, 0, -31, 3.4, kLime, .85);
    newEllipse(cr, 0, -31, .9, .6);
    fill(cr, light(kLime, .7), 1);
    for (double s : kSides) {
        newEllipse(cr, 5.4 * s, -15, 1.4, .9);
        fill(cr, kIvory, .8);
        for (int m = 0; m < 7; ++m) {
            // Seven beads without a line between them. The .08 m * m term flattens the row as it
            // goes out: y starts at -17.4, climbs .92 to the second bead and just .12 to the last,
            // at -20.52. The radius shrinks from .62 to .38.
            newDisc(cr, (6.8 + 1.1 * m) * s, -17.4 - m + .08 * m * m, .62 - .04 * m);
            pk::src(cr, m % 2 == 0 ? pale : mix(pale, kPlum, .4), 1);
            cairo_fill_preserve(cr);
            stroke(cr, kNight, .7, .2);
        }
    }
    newEllipse(cr, -3.2, -16.5, 2.2, 1.2);
    fill(cr, kWhite, .25);
    pk::gem(cr, 4, -8, 1, kLime);
    pk::gem(cr, -4, -8, 1, kLime);
}

// Drawn at 0.9 about (0, 1): the sting tip (0, 31.4) lands at (0, 29.26).
void paintSoldierAnt(cairo_t* cr, int, int) {
    // This state stays open to the end of the function, and the clips for the gaster and the head
    // nest inside it, so the last cairo_restore() must remain last. The coordinates below are
    // unscaled: y becomes 1 + .9 y. Line widths shrink too, so a leg width of 1.5 comes out as
    // 1.35.
    cairo_save(cr);
    cairo_translate(cr, 0, 1);
    cairo_scale(cr, .9, .9);
    legs(cr, {3.5, -6, 9, -9, 14, -14, 16.5, -15.5}, 1.5, kNight, kIvory);
    legs(cr, {4, -3, 11.5, -1.5, 17.5, 3, 20, 4.5}, 1.5, kNight, kIvory);
    legs(cr, {3.5, 0, 9.5, 7, 15, 15, 16.5, 19}, 1.5, kNight, kIvory);
    newEllipse(cr, 0, 19, 11, 11);
    const SavedPath gaster(cr);
    pk::chitin(cr, kPlum, -11, 8, 11, 30, 1);
    gaster.clip(cr);
    for (int k = 0; k < 4; ++k) {
        const double y = 4.6 * k + 12;
        newCubic(cr, -12, y - 2.6, -5, y + 1.6, 5, y + 1.6, 12, y - 2.6);
        strokeKeep(cr, kLime, .35, 1.8);
        stroke(cr, light(kLime, .5), .9, .45);
        newCubic(cr, -12, y - 1.6, -5, y + 2.6, 5, y + 2.6, 12, y - 1.6);
        stroke(cr, kWhite, .18, .6);
    }
    newEllipse(cr, -4, 13, 3.6, 2);
    fill(cr, kWhite, .22);
    cairo_restore(cr);
    pk::line(cr, 0, 29.6, 0, 31.4, 1, kIvory, 1);
    pk::segment(cr, 0, 4.4, 2.6, 1.8, kNight, 0);
    pk::segment(cr, 0, 7.2, 3.4, 2, kPlum, 0);
    for (double s : kSides) spike(cr, 1.6 * s, 4, 3.4 * s, 2.2, 1);
    mirror(cr, {0, -8, 3.4, -7.4, 4.6, -4.8, 3.2, -1.6, 3.6, 1, 2, 3, 0, 3});
    // The thorax is painted over the waist segments before it, and the head in turn covers the
    // front of the thorax.
    pk::chitin(cr, mix(kPlum, kNight, .35), -4.6, -8, 4.6, 3, .8);
    for (double s : kSides) spike(cr, 2.4 * s, 1.4, 5.4 * s, 3.2, 1.4);
    glowCurve(cr, {0, -7}, {0, -4}, {0, -4}, {0, -.5}, kLime, .75);
    mirror(cr, {0, -28, 6, -28.4, 10.8, -26, 12.4, -20, 11.6, -12, 9.6, -8.8, 5, -7.4, 2.2, -9, 0, -8});
    const SavedPath head(cr);
    pk::chitin(cr, kNight, -12.4, -28.4, 12.4, -7.4, 1.1);
    head.clip(cr);
    pk::line(cr, 0, -26, 0, -8.5, .6, kBlack, .35);
    for (double s : kSides) {
        newCubic(cr, 3 * s, -9.5, 6 * s, -12, 9 * s, -11, 11 * s, -14);
        stroke(cr, kBlack, .3, .6);
    }
    mirror(cr, {0, -27.6, 3, -27.4, 4, -25.2, 2, -23, 0, -22.8});
    pk::chitin(cr, mix(kPlum, kNight, .2), -4, -27.6, 4, -22.8, .4);
    pk::line(cr, -3, -27.4, 3, -27.4, .6, kIvory, .85);
    cairo_restore(cr);
    pk::glowDot(cr, 0, -17, 7, kLime, .4);
    newDisc(cr, 0, -17, 4.2);
    stroke(cr, kLime, .35, 1.6);
    newDisc(cr, 0, -17, 4.2);
    stroke(cr, light(kLime, .6), .95, .45);
    for (int k = 0; k < 6; ++k)
        pk::glowDot(cr, 4.2 * std::cos(k * kPi / 3), 4.2 * std::sin(k * kPi / 3) - 17, .9, light(kLime, .4), .9);
    pk::gem(cr, 0, -17, 2, kLime);
    pk::eye(cr, 10.6, -19, 1.3, kLime);
    pk::eye(cr, -10.6, -19, 1.3, kLime);
    // The mandibles cross in front of the head, the left one on top.
    for (double s : kSides) {
        // With s = 1 the blade is rooted at x = 8 on the right and its tip reaches -4.8, well past
        // the midline; the other blade mirrors this, and that is how they cross. The glow at the
        // tip takes -4.6 * s for the same reason.
        shape(cr, {8 * s, -26.8, 10.5 * s, -33, 4 * s, -36.8, -4.8 * s, -33.8, 2.5 * s, -34.6, 7.4 * s, -31.8, 5.4 * s, -27.2});
        const SavedPath blade(cr);
        fillBlade(cr, 7 * s, -33, 2 * s, -27, 0x7a6a58);
        for (int m = 0; m < 3; ++m) {
            // The three teeth step toward the midline at x = 6.4, 4 and 1.6, one unit further
            // forward each time, and point back at the head.
            const double x = (6.4 - 2.4 * m) * s, y = -31 - m;
            triangle(cr, {x, y}, {x - .2 * s, y + 1.1}, {x - .9 * s, y + .2});
            fill(cr, kIvory, 1);
        }
        blade.again(cr);
        stroke(cr, kUmber, .9, .55);
        pk::glowDot(cr, -4.6 * s, -33.6, 1.3, kLime, .9);
    }
    elbowAntenna(cr, 9, -25.5, 14.5, -27.5, 18.5, -22.5, .9);
    cairo_restore(cr);
}

// ---- looks -----------------------------------------------------------------------

// The fifteen looks of the hive, by index (role L, F, H, S, G by index mod
// 5; the role sets the size). Every field not named keeps the record's
// default: a wingless insect keeps the default wing colour and beat, unused
// slots (0, 0, 30, 1, 0, 0).
constexpr InsectLook kLooks[15] = {
    {.paint = paintHiveDrone, .size = 40, .wingKind = 1, .wingColor = 0x78F0A0, .wingCount = 2,
     .wings = {{2.8, -7, 18, .7, 24, 0}, {2.6, -4, 13, .65, 46, .12}}, .flapRate = 26, .flapDepth = .5, .wobble = .03},
    {.paint = paintWorker, .size = 40, .wingKind = 3, .wingColor = 0xA078D0, .wingCount = 1,
     .wings = {{3.2, -5, 15, .9, 14, 0}}, .flapRate = 22, .flapDepth = .5, .wobble = .03},
    {.paint = paintWarrior, .size = 64, .wingKind = 6, .wingColor = 0x60E090, .wingCount = 2,
     .wings = {{8, -8, 26, .75, 26, 0}, {7, -2, 20, .7, 50, .15}}, .flapRate = 18, .flapDepth = .4, .wobble = .03},
    {.paint = paintBroodMaggot, .size = 48, .wobble = .03},
    {.paint = paintGuardian, .size = 52, .wobble = .03},
    {.paint = paintBroodWasp, .size = 40, .wingKind = 1, .wingColor = 0xB090FF, .wingCount = 2,
     .wings = {{2.4, -9, 17, .6, 20, 0}, {2.2, -6.5, 12, .55, 42, .1}}, .flapRate = 30, .flapDepth = .5, .wobble = .045},
    {.paint = paintSwarmFly, .size = 40, .wingKind = 3, .wingColor = 0x60D0A0, .wingCount = 1,
     .wings = {{3.6, -5.5, 16, .95, 32, 0}}, .flapRate = 32, .flapDepth = .55, .wobble = .015},
    {.paint = paintSpitterTermite, .size = 64, .wingKind = 1, .wingColor = 0xD0C0F0, .wingCount = 2,
     .wings = {{6, -6, 30, .5, 38, 0}, {5.6, -2.5, 28, .5, 56, .12}}, .flapRate = 14, .flapDepth = .4, .wobble = .025},
    {.paint = paintRepleteAnt, .size = 48, .wobble = .04},
    {.paint = paintBroodMite, .size = 52, .wobble = .01},
    {.paint = paintScorpionFly, .size = 40, .wingKind = 3, .wingColor = 0x9ADC60, .wingCount = 2,
     .wings = {{2.4, -7.5, 16, .55, 48, 0}, {2.2, -4.5, 14, .5, 66, .15}}, .flapRate = 24, .flapDepth = .5, .wobble = .05},
    {.paint = paintHoneyAphid, .size = 40, .wingKind = 1, .wingColor = 0xD8F0C0, .wingCount = 2,
     .wings = {{2.4, -6, 16, .7, -12, 0}, {2.2, -4, 11, .6, 18, .1}}, .flapRate = 20, .flapDepth = .5, .wobble = .035},
    {.paint = paintSoldierAnt, .size = 64, .wingKind = 6, .wingColor = 0xA060E0, .wingCount = 1,
     .wings = {{4.5, -6, 26, .7, 40, 0}}, .flapRate = 16, .flapDepth = .4, .wobble = .02},
    {.paint = paintCocoonMoth, .size = 48, .wingKind = 2, .wingColor = 0x9060C0, .wingCount = 2,
     .wings = {{4, -9, 22, .95, -15, 0}, {3.8, -5, 17, .9, 30, .05}}, .flapRate = 9, .flapDepth = .55, .wobble = .03},
    {.paint = paintQueenRunner, .size = 52, .wobble = .02},
};

}  // namespace

// Gives the caller its own copy of one table row. The valid range 0 to 14 is tied to the length
// and order of kLooks: the fallback index 4 means the guardian just as long as that row stays
// fifth.
InsectLook insectLookW9(int index) {
    // The guardian stands in, whole, for any index out of range.
    if (index < 0 || index >= 15) index = 4;
    InsectLook look = kLooks[index];
    // Written after the range check, so a call with -1 or 15 stores 4, matching the guardian row
    // it was given, and not the index asked for.
    look.a = index;
    return look;
}

}  // namespace gfx
