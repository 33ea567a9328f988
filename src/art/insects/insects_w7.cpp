// The insects of the Orbital Shipyard: fifteen clockwork machines of brass,
// copper and steel, from the screw darter and the brass bee to the gear tick
// whose body is a 22-tooth wheel, each painted in one still pose seen from
// above, head toward -y. The play field adds the wings, the beat and the
// sway from the look record. Every body is built from the same small kit of
// jointed rods, oval plates, enamel, lenses, beads, muzzles and cog wheels;
// nothing here is random, so each picture is the same on every call and
// thread.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "art/insects/insect_paths.h"
#include "art/insects/insects.h"
#include "gfx/core/paintkit.h"

namespace gfx {

namespace {

// ---- kit ---------------------------------------------------------------------

constexpr unsigned kBrass = 0xD8A94A;
constexpr unsigned kCopper = 0xC8703A;
constexpr unsigned kSteel = 0x8C98AA;
constexpr unsigned kAmber = 0xFFB040;   // glows, lenses, muzzles
constexpr unsigned kCyan = 0x6FE6FF;    // glows and gear windows
constexpr unsigned kBore = 0x140806;    // the dark hole of a muzzle
constexpr unsigned kDial = 0xF4EEDC;    // clock and gauge faces
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kBlack = 0x000000;

using pk::dark;
using pk::light;
using pk::mix;

// A thin two-tone ring.
void haloRing(cairo_t* cr, double x, double y, double r, unsigned c) {
    newDisc(cr, x, y, r);
    stroke(cr, c, .35, .9);
    disc(cr, x, y, r);
    stroke(cr, light(c, .6), .9, .3);
}

// A glowing glass lens in a brass ring; the ring's shading spans the lens,
// not the ring.
void lens(cairo_t* cr, double x, double y, double r, unsigned c) {
    pk::glowDot(cr, x, y, 2 * r, c, .45);
    newDisc(cr, x, y, r + .55);
    pk::metal(cr, kBrass, x - r, y - r, x + r, y + r, .35);
    pk::glass(cr, x, y, r, r, c);
    pk::glowDot(cr, x, y, .5 * r, c, .8);
}

// Fills the caller's current path with enamel c shaded from (x0, y0) to
// (x1, y1), rims it in brass and lays a gloss streak across it.
void enamel(cairo_t* cr, unsigned c, double x0, double y0, double x1, double y1) {
    const SavedPath outline(cr);
    fillLinear(cr, x0, y0, x1, y1, {{0, light(c, .35), 1}, {.4, c, 1}, {1, dark(c, .55), 1}}, true);
    stroke(cr, kBrass, 1, .7);
    outline.clip(cr);
    paintLinear(cr, x0, y0, x0 + .6 * (x1 - x0), y0 + .6 * (y1 - y0),
                {{0, kWhite, 0}, {.45, kWhite, .28}, {.6, kWhite, 0}});
    cairo_restore(cr);
}

// A lit round-capped bar. The highlight always lies up and left, on
// mirrored bars too; the length floor keeps a bar of equal ends finite.
void bar(cairo_t* cr, double x0, double y0, double x1, double y1, double w, unsigned c) {
    pk::line(cr, x0, y0, x1, y1, w + .6, dark(c, .75), .95);
    pk::line(cr, x0, y0, x1, y1, w, c, 1);
    const double len = std::max(std::hypot(x1 - x0, y1 - y0), .01);
    const double hx = std::fabs(y1 - y0) / len * .22 * w, hy = std::fabs(x1 - x0) / len * .22 * w;
    pk::line(cr, x0 - hx, y0 - hy, x1 - hx, y1 - hy, .28 * w, light(c, .65), .8);
}

// n + 1 brass beads along the quadratic from (x0, y0) to (x1, y1) whose
// control point sits `bend` right of the middle, shrinking to 0.65 r.
void beads(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, int n, double r) {
    const double cx = (x0 + x1) / 2 + bend, cy = (y0 + y1) / 2;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n, u = 1 - t;
        const double x = u * u * x0 + 2 * u * t * cx + t * t * x1, y = u * u * y0 + 2 * u * t * cy + t * t * y1;
        const double q = (1 - .35 * t) * r;
        newDisc(cr, x, y, q);
        pk::metal(cr, i % 2 == 0 ? light(kBrass, .15) : kBrass, x - q, y - q, x + q, y + q, .2);
    }
}

// A brass gun muzzle with a dark bore and an amber glow.
void muzzle(cairo_t* cr, double x, double y, double r) {
    newDisc(cr, x, y, r);
    pk::metal(cr, kBrass, x - r, y - r, x + r, y + r, .3);
    newDisc(cr, x, y, .55 * r);
    fill(cr, kBore, 1);
    pk::glowDot(cr, x, y, 1.1 * r, kAmber, .6);
}

// A jointed limb through the points (at least two): each segment a fifth
// thinner than the one before, copper balls at every joint but the tip,
// and a two-pronged steel claw at the tip.
void rod(cairo_t* cr, std::initializer_list<Pt> points, double w, unsigned c) {
    const Pt* p = points.begin();
    const int m = static_cast<int>(points.size());
    for (int k = 0; k + 1 < m; ++k) {
        const double wk = (1 - .2 * k) * w;
        const Pt a = p[k], b = p[k + 1];
        pk::line(cr, a.x, a.y, b.x, b.y, wk + .7, dark(c, .75), .95);
        pk::line(cr, a.x, a.y, b.x, b.y, wk, c, 1);
        pk::line(cr, a.x - .2, a.y - .25, b.x - .2, b.y - .25, .3 * wk, light(c, .6), .8);
    }
    for (int k = 0; k + 1 < m; ++k) {
        newDisc(cr, p[k].x, p[k].y, .75 * w);
        pk::metal(cr, kCopper, p[k].x - w, p[k].y - w, p[k].x + w, p[k].y + w, .3);
    }
    const Pt a = p[m - 2], b = p[m - 1];
    const double len = std::max(std::hypot(b.x - a.x, b.y - a.y), 1e-9);
    const Pt u{(b.x - a.x) / len, (b.y - a.y) / len};
    const Pt t{b.x + 1.4 * u.x, b.y + 1.4 * u.y};
    const unsigned claw = light(kSteel, .3);
    pk::line(cr, b.x, b.y, t.x - .8 * u.y, t.y + .8 * u.x, .45, claw, 1);
    pk::line(cr, b.x, b.y, t.x + .8 * u.y, t.y - .8 * u.x, .45, claw, 1);
}

// A metal oval centred (0, y) with a highlight; its shading ends 0.6 rx
// right of the centre, so the right part reaches the darkest stop.
void plate(cairo_t* cr, double y, double rx, double ry, unsigned c, double lineWidth) {
    newEllipse(cr, 0, y, rx, ry);
    pk::metal(cr, c, -rx, y - ry, .6 * rx, y + ry, lineWidth);
    newEllipse(cr, -.35 * rx, y - .45 * ry, .35 * rx, .18 * ry);
    fill(cr, kWhite, .35);
}

// The outline of a cog wheel of n teeth about (cx, cy), tip radius R,
// tooth 0 at angle `phase`: four corners per tooth, then the root arc to
// the next tooth.
void gearOutline(cairo_t* cr, double cx, double cy, double R, int n, double phase) {
    cairo_new_path(cr);
    const double p = 2 * kPi / n;
    for (int k = 0; k < n; ++k) {
        const double a = phase + k * p;
        const double corner[4][2] = {{.8 * R, a - .25 * p}, {R, a - .15 * p}, {R, a + .15 * p}, {.8 * R, a + .25 * p}};
        for (int i = 0; i < 4; ++i) {
            const double x = cx + corner[i][0] * std::cos(corner[i][1]), y = cy + corner[i][0] * std::sin(corner[i][1]);
            if (k == 0 && i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        cairo_arc(cr, cx, cy, .8 * R, a + .25 * p, a + .75 * p);
    }
    cairo_close_path(cr);
}

// The windows are cut only in wheels of tip radius 2.4 and more; every
// smaller wheel of these insects is 1.9 or less and stays solid.
constexpr double kWindowedRadius = 2.4;

// A cog wheel with a hub and axle hole; a large one shows four windows
// filled with wc.
void gear(cairo_t* cr, double cx, double cy, double R, int n, double phase, unsigned c, unsigned wc = 0) {
    gearOutline(cr, cx, cy, R, n, phase);
    pk::metal(cr, c, cx - R, cy - R, cx + R, cy + R, std::max(.25, .08 * R));
    if (R >= kWindowedRadius) {
        for (int k = 0; k < 4; ++k) {
            const double a0 = phase + .25 + k * kPi / 2, a1 = a0 + kPi / 2 - .5;
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, .6 * R, a0, a1);
            cairo_arc_negative(cr, cx, cy, .3 * R, a1, a0);
            cairo_close_path(cr);
            fill(cr, wc, .85);
        }
    }
    newDisc(cr, cx, cy, .28 * R);
    pk::metal(cr, light(c, .15), cx - .3 * R, cy - .3 * R, cx + .3 * R, cy + .3 * R, .3);
    newDisc(cr, cx, cy, .1 * R);
    fill(cr, dark(c, .85), 1);
}

// Under a save: the frame scaled by k about (x, y); the caller restores.
void scaleAbout(cairo_t* cr, double x, double y, double k) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -x, -y);
}

// Fills the current path with a radial gradient whose stops are given as
// channel fractions (some colours of the dome and the steam are not whole
// bytes).
struct FracStop {
    double at, r, g, b, alpha;
};
void fillRadialFrac(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                    std::initializer_list<FracStop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
    for (const FracStop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.at, s.r, s.g, s.b, s.alpha);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill(cr);
}

// ---- Orbital Shipyard insects I ------------------------------------------------

constexpr unsigned kOlive = 0x5A6A3A;
constexpr unsigned kPlum = 0x6A2A6A;
constexpr unsigned kIron = 0x1C1A1E;
constexpr unsigned kLacquer = 0x1A1612;
constexpr unsigned kBone = 0xE8DCC0;

// A long-bodied fly whose crossed brass mandibles reach past its head; the
// wing roots sit on its two shoulder gears.
void paintDobsonfly(cairo_t* cr, int, int) {
    for (double s : kSides) {
        rod(cr, {{2.6 * s, -6.4}, {6.4 * s, -8.6}, {7.6 * s, -12.4}}, .6, kSteel);
        rod(cr, {{3 * s, -3}, {8 * s, -2}, {9.6 * s, 1.6}}, .6, kSteel);
        rod(cr, {{2.8 * s, 0}, {7 * s, 4.4}, {8 * s, 8.6}}, .65, kSteel);
    }
    for (double s : kSides) pk::line(cr, .6 * s, 19.2, 1.8 * s, 21.6, .6, kCopper, 1);
    for (int k = 0; k < 8; ++k) {
        const double y = 16.6 - 2.2 * k, w = 2.08 + .16 * k;
        newRect(cr, -w, y, 2 * w, 2.4);
        pk::metal(cr, k % 2 == 0 ? kCopper : light(kCopper, .08), -w, y, .6 * w, y + 2.4, .4);
        newRect(cr, -.55 * w, y + .6, 1.1 * w, 1.2);
        enamel(cr, kOlive, -.55 * w, y + .6, .55 * w, y + 1.8);
    }
    plate(cr, -2.6, 3.8, 3.8, kBrass, .7);
    for (double s : kSides) {
        gear(cr, 3.4 * s, -4.4, 1.3, 7, .2 * s, kCopper);
        gear(cr, 3.4 * s, -1, 1.2, 7, .5 * s, kCopper);
        muzzle(cr, 1.4 * s, -1.4, .8);
    }
    pk::gem(cr, 0, -4.2, .9, kAmber);
    newRect(cr, -2.8, -9.8, 5.6, 4.4);
    pk::metal(cr, mix(kIron, kCopper, .4), -2.8, -9.8, 2.8, -5.4, .5);
    pk::rivets(cr, -2, -6.2, 2, -6.2, 4, kBrass);
    for (double s : kSides) beads(cr, 2.6 * s, -13.4, 10.6 * s, -20.4, 1.4 * s, 10, .45);
    // The mandibles cross: each tip lies on the other side, the left one
    // over the right.
    for (double s : kSides) {
        shape(cr, {2.4 * s, -13.6, 3 * s, -18.6, 1 * s, -21.6, -3.4 * s, -23.4, -.6 * s, -21, 1 * s, -18.6,
                   .8 * s, -13.8});
        pk::metal(cr, s > 0 ? light(kBrass, .1) : kBrass, -3.4, -23.4, 3.4, -13.6, .45);
        pk::line(cr, 2 * s, -15.4, 1.4 * s, -19, .3, kWhite, .55);
        for (int m = 0; m < 3; ++m)
            pk::line(cr, (1 - .15 * m) * s, -15.6 - 1.6 * m, (.4 - .15 * m) * s, -15.9 - 1.6 * m, .3,
                     dark(kBrass, .5), 1);
        pk::glowDot(cr, -3.4 * s, -23.4, 1.3, kAmber, .8);
    }
    newDisc(cr, 0, -19.4, .7);
    pk::metal(cr, kCopper, -.7, -20.1, .7, -18.7, .25);
    mirror(cr, {0, -14.6, 3.2, -14.4, 4.2, -12.4, 3.8, -10.2, 0, -9.8});
    pk::metal(cr, mix(kIron, kOlive, .4), -4.2, -14.6, 4.2, -9.8, .6);
    for (double s : kSides) lens(cr, 3.4 * s, -12.2, 1.1, kAmber);
    for (const Pt o : {Pt{-.9, -12.6}, Pt{0, -13.1}, Pt{.9, -12.6}}) {
        newDisc(cr, o.x, o.y, .35);
        fill(cr, kCyan, 1);
    }
}

// A slim fly with a segmented brass tail and long clubbed antennae.
void paintOwlfly(cairo_t* cr, int, int) {
    for (double s : kSides) {
        rod(cr, {{1.8 * s, -5.4}, {4.8 * s, -7.6}, {5.6 * s, -10.6}}, .45, kSteel);
        rod(cr, {{2 * s, -3.8}, {6 * s, -3}, {7.4 * s, 0}}, .45, kSteel);
        rod(cr, {{1.8 * s, -2.2}, {4.8 * s, 1.8}, {5.6 * s, 5.4}}, .5, kSteel);
    }
    for (double s : kSides) pk::line(cr, .4 * s, 15, 1.6 * s, 17.6, .55, kCopper, 1);
    for (int k = 0; k < 8; ++k) {
        const double y = 13.35 - 1.85 * k, rx = 1.3 + .1 * k;
        plate(cr, y, rx, 1.15, k % 2 == 0 ? kBrass : light(kBrass, .1), .45);
        newEllipse(cr, 0, y + .15, .55 * rx, .45);
        enamel(cr, kPlum, -.55 * rx, y - .3, .55 * rx, y + .6);
    }
    plate(cr, -4.2, 3.2, 3.4, mix(kBrass, kCopper, .5), .7);
    for (double s : kSides) {
        gear(cr, 2.8 * s, -5.6, 1, 6, .2 * s, kCopper);
        gear(cr, 2.8 * s, -3, .9, 6, .5 * s, kCopper);
        muzzle(cr, 1.1 * s, -3.4, .75);
    }
    pk::rivets(cr, -1.6, -6.4, 1.6, -6.4, 3, dark(kBrass, .6));
    for (double s : kSides) {
        bar(cr, 1 * s, -10.4, 6.6 * s, -17.2, .4, light(kBrass, .1));
        // The ticks slope the same way on both sides.
        for (int j = 1; j <= 4; ++j) {
            const double t = j / 5.0, cx = s * (1 + 5.6 * t), cy = -10.4 - 6.8 * t;
            pk::line(cr, cx - .3, cy, cx + .3, cy + .1, .35, dark(kBrass, .5), 1);
        }
        pk::glowDot(cr, 7.1 * s, -17.8, 2.7, kAmber, .6);
        gear(cr, 7.1 * s, -17.8, 1.5, 7, .3 * s, kBrass);
    }
    plate(cr, -9, 2.4, 1.9, 0x1E1A22, .5);
    for (double s : kSides) {
        lens(cr, 2.3 * s, -10, 1.45, kAmber);
        lens(cr, 2.5 * s, -8, .8, kPlum);
    }
    pk::gem(cr, 0, -10.2, .6, kCyan);
}

// A larva of bone-white plates curled around a glowing brass wheel; not
// mirror-symmetric.
void paintGrub(cairo_t* cr, int, int) {
    constexpr double kDeg = kPi / 180;
    pk::glowDot(cr, 3, 2, 9, kCyan, .7);
    gear(cr, 3, 2, 5, 14, .1, kBrass, light(kCyan, .2));
    haloRing(cr, 3, 2, 6.2, kCyan);
    // Legs, all on the outer side of the curl.
    for (int m = 0; m < 3; ++m) {
        const double g = (-110 - 22 * m) * kDeg, cg = std::cos(g), sg = std::sin(g);
        const Pt P{2 + 14 * cg, 2 + 14 * sg};
        rod(cr, {P, {P.x + 4 * cg - 1, P.y + 4 * sg}, {P.x + 6.4 * cg - 2.4, P.y + 5 * sg + 2}}, .9, kCopper);
        rod(cr, {{P.x + 2, P.y + 1}, {P.x + 4, P.y - 1.6}, {P.x + 5.6, P.y - 1}}, .8, kCopper);
    }
    // Thirteen plates from the tail to the head, each over the one behind;
    // the four tail plates are longer and darker.
    for (int n = 12; n >= 0; --n) {
        const double a = (-95 - 215.0 * n / 12) * kDeg;
        const double h = 4.4 + .5 * std::sin(kPi * n / 12) + (n >= 9 ? .8 : 0), e = h - 1.6;
        cairo_save(cr);
        cairo_translate(cr, 2 + 11 * std::cos(a), 2 + 11 * std::sin(a));
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        cairo_arc(cr, -e, -1.2, 1.6, kPi, 1.5 * kPi);
        cairo_arc(cr, e, -1.2, 1.6, 1.5 * kPi, 2 * kPi);
        cairo_arc(cr, e, 1.2, 1.6, 0, .5 * kPi);
        cairo_arc(cr, -e, 1.2, 1.6, .5 * kPi, kPi);
        cairo_close_path(cr);
        const unsigned c = n >= 9 ? mix(kBone, 0x4A3A50, .5) : n % 2 ? kBone : light(kBone, .08);
        pk::metal(cr, c, -h, -2.8, h, 2.8, .6);
        pk::line(cr, -.9 * h, 2, .9 * h, 2, .55, kBrass, .9);
        pk::rivets(cr, -.6 * h, -.4, .6 * h, -.4, 3, dark(kBrass, .4));
        cairo_restore(cr);
    }
    for (int i = 1; i <= 11; i += 2) {
        const double a = (-95 - 215.0 * i / 12) * kDeg;
        pk::glowDot(cr, 2 + 14.6 * std::cos(a), 2 + 14.6 * std::sin(a), .9, kAmber, .9);
    }
    // The head sits over the front plate.
    const double hx = 2 + 11 * std::cos(-95 * kDeg) - .6;
    for (double s : kSides) {
        shape(cr, {hx + 1.2 * s, -15.2, hx + 3.6 * s, -17.2, hx + 2.6 * s, -19.2, hx + .6 * s, -19.4, hx + 1.6 * s, -18,
                   hx + 1.4 * s, -17, hx + .2 * s, -16.2});
        pk::metal(cr, kSteel, hx - 4, -19.6, hx + 4, -15.2, .35);
    }
    newEllipse(cr, hx, -12.6, 4.4, 3.6);
    pk::metal(cr, kCopper, hx - 4.4, -16.2, hx + 4.4, -9, .7);
    pk::line(cr, hx, -15.8, hx, -11, .35, dark(kCopper, .5), .8);
    for (double s : kSides) {
        lens(cr, hx + 2.6 * s, -13.6, .85, kAmber);
        pk::antenna(cr, hx + 1.8 * s, -15.6, hx + 5.6 * s, -18.6, .6 * s, kBrass, kAmber);
    }
}

// A lacquered beetle with red and amber enamel spots, a wheel on its back
// and very long copper forearms.
void paintLongArmBeetle(cairo_t* cr, int, int) {
    for (double s : kSides) {
        rod(cr, {{7.6 * s, 0}, {14.6 * s, 2}, {18 * s, 8.6}}, 1.2, kSteel);
        rod(cr, {{7 * s, 8}, {13 * s, 14.6}, {14.6 * s, 22.6}}, 1.2, kSteel);
    }
    for (double s : kSides) {
        rod(cr, {{6.4 * s, -10}, {19.6 * s, -12.6}, {25.6 * s, -24.6}, {22.6 * s, -30}}, 1.6, kCopper);
        for (int j = 1; j <= 4; ++j) {
            const double t = j / 5.0, x = s * (19.6 + 6 * t), y = -12.6 - 12 * t;
            pk::line(cr, x, y, x - 1.4 * s, y + .2, .45, light(kSteel, .2), 1);
        }
    }
    struct Spot {
        double x0, y0, x1, y1;
        unsigned c;
    };
    static constexpr Spot kSpots[] = {
        {.x0 = 3, .y0 = -2, .x1 = 7.6, .y1 = 3, .c = 0xB82418},
        {.x0 = 8, .y0 = 6, .x1 = 3, .y1 = 11, .c = 0xD89A28},
        {.x0 = 4, .y0 = 13, .x1 = 9, .y1 = 17, .c = 0xB82418},
        {.x0 = 1.6, .y0 = 19, .x1 = 6, .y1 = 23, .c = 0xD89A28},
        {.x0 = 1, .y0 = 5, .x1 = 4.6, .y1 = 9, .c = 0xB82418},
    };
    for (double s : {-1.0, 1.0}) {  // left elytron first
        shape(cr, {.3 * s, -5, 7 * s, -5.6, 10 * s, -2, 10 * s, 6, 10 * s, 16, 6 * s, 23, .3 * s, 24});
        const SavedPath outline(cr);
        enamel(cr, kLacquer, .3 * s, -5, 10 * s, 24);
        outline.clip(cr);
        for (const Spot& p : kSpots) {
            shape(cr, {p.x0 * s, p.y0, p.x1 * s, p.y0, p.x1 * s, p.y1, (p.x0 + p.x1) / 2 * s, p.y1, p.x0 * s, p.y1,
                       (p.x0 - .6) * s, p.y0 + 2, p.x0 * s, p.y0});
            enamel(cr, p.c, p.x0 * s, p.y0, p.x1 * s, p.y1);
        }
        cairo_restore(cr);
        outline.append(cr);
        stroke(cr, kBrass, 1, .8);
    }
    mirror(cr, {0, -14.4, 5, -14, 8.6, -11.4, 9.4, -7, 7.6, -4.6, 0, -4.2});
    pk::metal(cr, mix(kLacquer, kCopper, .35), -9.4, -14.4, 9.4, -4.2, .8);
    newDisc(cr, 0, -9.2, 3.4);
    fill(cr, 0x0C1418, 1);
    pk::glowDot(cr, 0, -9.2, 5.4, kCyan, .6);
    gear(cr, 0, -9.2, 3, 12, .1, light(kBrass, .1), light(kCyan, .2));
    haloRing(cr, 0, -9.2, 3.8, kCyan);
    for (double s : kSides) {
        newDisc(cr, 7 * s, -9, 1.4);
        pk::metal(cr, kBrass, 7 * s - 1.4, -10.4, 7 * s + 1.4, -7.6, .3);
        haloRing(cr, 7 * s, -9, 2, kCyan);
    }
    // Bowed toward the midline.
    for (double s : kSides) beads(cr, 2.4 * s, -18.6, 12 * s, -29, -3 * s, 12, .55);
    plate(cr, -17, 4, 3, mix(kLacquer, kCopper, .4), .6);
    for (double s : kSides) {
        lens(cr, 3 * s, -17.4, 1.4, kCyan);
        pk::line(cr, 1 * s, -19.6, 1.8 * s, -21.4, .8, kSteel, 1);
    }
}

// ---- Orbital Shipyard insects II -----------------------------------------------

constexpr unsigned kBlueEnamel = 0x1D3F9A;
constexpr unsigned kCrabRed = 0xE0582A;   // the mantis shrimp's clubs, telson gems, antenna tips
constexpr unsigned kTeal = 0x14907A;      // the mantis shrimp's inlays
constexpr unsigned kCrimson = 0xD02030;   // the burnet's bands
constexpr unsigned kMidnight = 0x141C34;  // the burnet's plates

// A wind-up beetle with blue enamel wing cases and a clock face on its back.
void paintClockBeetle(cairo_t* cr, int, int) {
    for (double s : kSides) {
        rod(cr, {{6 * s, -11}, {12.5 * s, -14}, {15 * s, -20}}, 1.3, kSteel);
        rod(cr, {{9.5 * s, -3}, {17 * s, -3}, {21 * s, 2.5}}, 1.3, kSteel);
        rod(cr, {{9 * s, 7}, {16 * s, 12}, {18.5 * s, 19.5}}, 1.3, kSteel);
    }
    rod(cr, {{0, 14}, {0, 18.2}}, 1.4, kBrass);
    // The key's bows: rings with a hole, one path each.
    for (double s : kSides) {
        cairo_new_path(cr);
        cairo_arc(cr, 3.4 * s, 20.3, 3, 0, 2 * kPi);
        cairo_arc_negative(cr, 3.4 * s, 20.3, 1.5, 2 * kPi, 0);
        pk::metal(cr, kBrass, 3.4 * s - 3, 17.3, 3.4 * s + 3, 23.3, .5);
    }
    newDisc(cr, 0, 19, 1.4);
    pk::metal(cr, light(kBrass, .2), -1.4, 17.6, 1.4, 20.4, .4);
    for (double s : {-1.0, 1.0}) {  // left case first
        shape(cr, {.4 * s, -8, 8.5 * s, -8.5, 12.5 * s, -3.5, 12.5 * s, 4, 12.5 * s, 11, 7 * s, 16.5, .4 * s, 17});
        enamel(cr, s > 0 ? kBlueEnamel : mix(kBlueEnamel, 0x2A2A80, .3), -s, -8, 12.5 * s, 17);
        pk::filigree(cr, 2.5 * s, 13, 9 * s, 6, .35 * s, kBrass);
        pk::filigree(cr, 3 * s, -5.5, 10 * s, -1, -.3 * s, kBrass);
        pk::gem(cr, 8.4 * s, 3.2, 1.2, 0x50E0FF);
    }
    pk::line(cr, 0, -8, 0, 17, .9, kBrass, 1);
    pk::glowDot(cr, 0, 3.5, 11.52, kAmber, .4);
    // The face covers the wheel's windows and hub: only its teeth show.
    gear(cr, 0, 3.5, 6.4, 16, .1, kCopper, light(kAmber, .2));
    newDisc(cr, 0, 3.5, 4.9);
    enamel(cr, kDial, -4.9, -1.4, 4.9, 8.4);
    for (int k = 0; k < 12; ++k) {
        const double t = k * kPi / 6, c = std::cos(t), n = std::sin(t);
        pk::line(cr, 3.7 * c, 3.5 + 3.7 * n, 4.4 * c, 3.5 + 4.4 * n, k % 3 == 0 ? .6 : .3, 0x302820, 1);
    }
    pk::line(cr, 0, 3.5, 0, .4, .5, 0x1A1410, 1);
    pk::line(cr, 0, 3.5, 2.2, 4.6, .6, 0x1A1410, 1);
    newDisc(cr, 0, 3.5, .6);
    fill(cr, kBrass, 1);
    plate(cr, -11.2, 8.4, 4.4, kBrass, .7);
    for (int k = -2; k <= 2; ++k) {
        newRect(cr, 2.2 * k - .5, -12.6, 1, 2.6);
        fill(cr, 0x2A1408, 1);
        pk::glowDot(cr, 2.2 * k, -11.3, 1.1, kAmber, .7);
    }
    pk::rivets(cr, -6.8, -9, 6.8, -9, 6, dark(kBrass, .6));
    for (double s : kSides) {
        shape(cr, {1.8 * s, -18, 4.5 * s, -20.5, 3.5 * s, -23, .8 * s, -23.2, 2.4 * s, -21.5, 2.2 * s, -20, .6 * s, -18.8});
        pk::metal(cr, kCopper, .6 * s, -23.2, 4.5 * s, -18, .4);
        pk::antenna(cr, 2.4 * s, -18.5, 7 * s, -21.6, -s, kBrass, kAmber);
    }
    plate(cr, -16.6, 4.6, 2.8, mix(kCopper, kBrass, .3), .6);
    for (double s : kSides) lens(cr, 3 * s, -17, 1.5, 0x50E0FF);
}

// A crab with one small and one large claw, a gauge on its shell and a
// wheel in the large claw; the whole drawing sits 4 units low.
void paintFiddlerCrab(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_translate(cr, 0, 4);
    for (double s : kSides)
        for (int j = 0; j < 4; ++j) {
            const double y0 = 2.6 * j - 1.6;
            rod(cr, {{9 * s, y0}, {15 * s, y0 - 2.6 + 1.2 * j}, {19.6 * s, y0 + 2.4 + 1.6 * j}}, .85, kSteel);
        }
    // The small claw, on the left.
    rod(cr, {{-6, -6}, {-8.4, -9.6}, {-7.6, -12.6}}, .9, kCopper);
    newEllipse(cr, -7.6, -13.6, 1.6, 2);
    pk::metal(cr, kBrass, -9.2, -15.6, -6, -11.6, .4);
    pk::line(cr, -8.2, -15.2, -8.6, -17, .6, kSteel, 1);
    pk::line(cr, -7, -15.2, -7, -16.8, .6, kSteel, 1);
    // The large claw, on the right, 1.15 times its drawn size.
    rod(cr, {{6, -6}, {9.6, -8}, {10.6, -10}}, 1.5, kCopper);
    scaleAbout(cr, 11, -13, 1.15);
    shape(cr, {13, -15.6, 15.6, -18.6, 15.4, -22.6, 12.6, -25.6, 12.8, -22.6, 12, -19.6, 10.6, -17.6});
    pk::metal(cr, light(kSteel, .1), 10.6, -25.6, 15.6, -15.6, .45);
    shape(cr, {9, -16.6, 7.4, -19.6, 8.4, -23, 11.6, -24.8, 10.4, -22, 10.4, -19.6, 11.4, -17.6});
    pk::metal(cr, light(kSteel, .1), 7.4, -24.8, 11.6, -16.6, .45);
    for (int k = 0; k < 4; ++k) {
        const double y = -18.6 - 1.4 * k;
        pk::line(cr, 12.6 - .1 * k, y, 11.8 - .1 * k, y - .2, .35, dark(kSteel, .45), 1);
    }
    pk::line(cr, 14.2, -18, 14, -21.6, .35, kWhite, .5);
    newEllipse(cr, 11, -13.4, 4.6, 4);
    enamel(cr, 0xD0502A, 6.4, -17.4, 15.6, -9.4);
    pk::glowDot(cr, 11, -13.2, 4.32, kCyan, .55);
    gear(cr, 11, -13.2, 2.4, 10, .2, kBrass, light(kCyan, .2));
    haloRing(cr, 11, -13.2, 3, kCyan);
    cairo_restore(cr);
    mirror(cr, {0, -9.4, 6.6, -9, 11.4, -5.6, 12, -1, 9.6, 5, 5, 8.6, 0, 9});
    const SavedPath shell(cr);
    pk::metal(cr, kCopper, -12, -9.4, 9, 9, .8);
    shell.clip(cr);
    paintRadial(cr, -4, -5, 1, 0, -1, 13, {{0, kWhite, .3}, {.5, kWhite, 0}, {1, kBlack, .5}});
    cairo_restore(cr);
    shell.append(cr);
    stroke(cr, kBrass, 1, .8);
    pk::rivets(cr, -9.6, -4.6, -6, -8, 3, kBrass);
    pk::rivets(cr, 6, -8, 9.6, -4.6, 3, kBrass);
    pk::rivets(cr, -7.6, 4.6, 7.6, 4.6, 7, dark(kCopper, .5));
    // The gauge: a scale of 252 degrees open at the bottom.
    newDisc(cr, 0, -1.6, 3.6);
    pk::metal(cr, kBrass, -3.6, -5.2, 3.6, 2, .4);
    newDisc(cr, 0, -1.6, 2.8);
    enamel(cr, kDial, -2.8, -4.4, 2.8, 1.2);
    for (int k = 0; k < 9; ++k) {
        const double t = (.8 + .175 * k) * kPi, c = std::cos(t), n = std::sin(t);
        pk::line(cr, 2 * c, 2 * n - 1.6, 2.5 * c, 2.5 * n - 1.6, .25, 0x1C1A20, 1);
    }
    pk::line(cr, 0, -1.6, 1.6, -3, .4, 0xC02020, 1);
    haloRing(cr, 6.4, .6, 1.4, kCyan);
    haloRing(cr, -6.4, .6, 1.4, kCyan);
    for (double s : kSides) {
        bar(cr, 2.4 * s, -9, 3.6 * s, -14.4, .7, kSteel);
        lens(cr, 3.6 * s, -15, 1.3, kCyan);
    }
    pk::line(cr, -1, -9.4, -1.2, -11, .5, kCopper, 1);
    pk::line(cr, 1, -9.4, 1.2, -11, .5, kCopper, 1);
    cairo_restore(cr);
}

// A slender fly with a long ringed abdomen, a wheel on the thorax and
// clubbed antennae with cyan lights.
void paintAntlionFly(cairo_t* cr, int, int) {
    for (double s : kSides) {
        rod(cr, {{1.6 * s, -9}, {4.2 * s, -10.6}, {4.8 * s, -13}}, .4, kSteel);
        rod(cr, {{1.8 * s, -7.6}, {5 * s, -7}, {6 * s, -4.6}}, .4, kSteel);
        rod(cr, {{1.6 * s, -6}, {4 * s, -3}, {4.6 * s, -.4}}, .42, kSteel);
    }
    for (int k = 8; k >= 0; --k) {
        const double w = 1.5 - .06 * k, y = 2.5 * k - 3.4;
        newRect(cr, -w, y - 1.25, 2 * w, 2.5);
        pk::metal(cr, k % 2 == 0 ? kCopper : dark(kCopper, .1), -w, y - 1.25, w, y + 1.25, .3);
        newEllipse(cr, 0, y - 1.2, w + .25, .4);
        pk::metal(cr, kBrass, -w, y - 1.6, w, y - .8, .2);
        if (k % 3 == 1) haloRing(cr, 0, y, w + .6, kCyan);
    }
    for (double s : kSides) pk::line(cr, .5 * s, 19, 1.6 * s, 20, .4, kBrass, 1);
    plate(cr, -7.4, 2.6, 3.2, mix(kBrass, kCopper, .3), .7);
    pk::glowDot(cr, 0, -7.4, 2.52, kCyan, .65);
    gear(cr, 0, -7.4, 1.4, 8, .2, light(kBrass, .1));
    pk::rivets(cr, -1.6, -4.8, 1.6, -4.8, 3, dark(kBrass, .5));
    plate(cr, -12, 2, 1.6, 0x1A1C24, .45);
    for (double s : kSides) {
        lens(cr, 1.7 * s, -12.2, .9, kCyan);
        bar(cr, .6 * s, -13.2, 2.6 * s, -17.6, .3, kBrass);
        newEllipse(cr, 2.8 * s, -18.2, .7, 1);
        pk::metal(cr, light(kBrass, .2), 2.8 * s - .7, -19.2, 2.8 * s + .7, -17.2, .2);
        pk::glowDot(cr, 2.8 * s, -18.2, 1.2, kCyan, .7);
    }
}

// A darting insect whose abdomen ends in a steel screw with copper fins,
// with a porthole and wheel on the thorax and small wheels at the shoulders.
void paintScrewDarter(cairo_t* cr, int, int) {
    // The left fin is the right one moved and turned the other way, not its
    // mirror image.
    for (double s : kSides) {
        cairo_save(cr);
        cairo_translate(cr, 4.6 * s, 15.4);
        cairo_rotate(cr, -.3 * s);
        shape(cr, {-4.4, .3, -2, -2.8, 3.5, -2.6, 5.2, -.6, 3.8, 1.6, -1.2, 2, -4.4, .3});
        cairo_restore(cr);
        pk::metal(cr, kCopper, -10 * s, 12, 10 * s, 18, .5);
        pk::line(cr, 1.5 * s, 15.2, 8.5 * s, 14, .35, light(kCopper, .6), .8);
    }
    pk::glowDot(cr, 0, 15.4, 8, kCyan, .3);
    mirror(cr, {0, 4.5, 2.1, 5, 1.6, 13, .9, 15, 0, 15.2});
    pk::metal(cr, kSteel, -2, 5, 2, 15, .5);
    for (int k = 0; k < 6; ++k) {
        const double y = 5.8 + 1.5 * k, h = 1.9 - .17 * k;
        pk::line(cr, -h, y + .6, h, y - .5, .45, dark(kSteel, .6), .9);
        pk::line(cr, -h, y + .2, h, y - .9, .3, light(kSteel, .6), .8);
    }
    newDisc(cr, 0, 15.6, 1.4);
    pk::metal(cr, kBrass, -1.4, 14.2, 1.4, 17, .4);
    for (int k = 2; k >= 0; --k) {
        const double y = 2.2 * k + .2, rx = 3.2 - .4 * k;
        plate(cr, y, rx, 1.5, k == 1 ? kBrass : light(kBrass, .1), .5);
        pk::line(cr, -.7 * rx, y + .4, .7 * rx, y + .4, .6, 0x1AA0A0, .95);
    }
    plate(cr, -5.5, 5, 5.2, kBrass, .7);
    pk::rivets(cr, -3.8, -8.3, 3.8, -8.3, 5, dark(kBrass, .6));
    pk::rivets(cr, -3.4, -1.6, 3.4, -1.6, 4, dark(kBrass, .6));
    newDisc(cr, 0, -5.2, 3);
    fill(cr, 0x0A1A24, 1);
    pk::glowDot(cr, 0, -5.2, 4.68, kCyan, .7);
    gear(cr, 0, -5.2, 2.6, 9, .2, light(kBrass, .2), light(kCyan, .2));
    newDisc(cr, 0, -5.2, 3);
    pk::src(cr, kCyan, .15);
    cairo_fill_preserve(cr);
    stroke(cr, dark(kBrass, .3), 1, .7);
    newEllipse(cr, -.9, -6.4, 1.2, .6);
    fill(cr, kWhite, .5);
    for (double s : kSides) {
        gear(cr, 3.9 * s, -7.6, 1.5, 7, .1 * s, kCopper);
        gear(cr, 3.9 * s, -3.6, 1.3, 7, .3 * s, kCopper);
    }
    plate(cr, -11.6, 3, 2, kCopper, .5);
    for (double s : kSides) {
        lens(cr, 2.4 * s, -12.8, 2.1, kAmber);
        pk::antenna(cr, .6 * s, -14, 3.2 * s, -17.4, 1.2 * s, kBrass, kCyan);
    }
    pk::gem(cr, 0, -14.3, .8, kCyan);
}

// A long segmented crustacean with a fan tail, orange club arms, a wheel on
// the carapace and stalked eyes.
void paintMantisShrimp(cairo_t* cr, int, int) {
    for (double s : kSides) {
        for (int j = 0; j < 3; ++j) rod(cr, {{7 * s, 2.4 * j - 7}, {11.6 * s, 3.0 * j - 6}, {13 * s, 3.6 * j - 2.6}}, .7, kSteel);
        for (int k = 0; k < 4; ++k) {
            const double y = 3.6 * k + .6;
            pk::line(cr, 8 * s, y, 11.4 * s, y + 1.6, .9, dark(kCopper, .2), 1);
            pk::line(cr, 8 * s, y - .2, 11.2 * s, y + 1.3, .35, light(kCopper, .4), .8);
        }
    }
    // The tail fan: on each side a copper lobe turned 0.35 rad and a brass
    // one turned 0.8 rad; the lobes rooted right lean left, so the pairs
    // cross behind the telson.
    for (double s : kSides)
        for (int m = 0; m < 2; ++m) {
            const unsigned c = m == 0 ? kCopper : kBrass;
            cairo_save(cr);
            cairo_translate(cr, 2 * s, 18.4);
            cairo_rotate(cr, (.35 + .45 * m) * s);
            newEllipse(cr, 0, 5, 2.2, 5.4);
            pk::metal(cr, c, -2.2, -.4, 2.2, 10.4, .5);
            pk::line(cr, 0, 1, 0, 9.4, .35, dark(c, .4), .9);
            pk::glowDot(cr, 0, 9, 1.4, kCyan, .7);
            cairo_restore(cr);
        }
    mirror(cr, {0, 17, 2.4, 17.4, 2, 24, 0, 26});
    pk::metal(cr, kBrass, -2.4, 17, 2.4, 26, .5);
    pk::gem(cr, .9, 21, .6, kCrabRed);
    pk::gem(cr, -.9, 21, .6, kCrabRed);
    for (int k = 5; k >= 0; --k) {
        const double y = 3.8 * k - 4, h = 8.4 - .7 * k;
        for (double s : kSides) {
            cairo_new_path(cr);
            polyline(cr, {(h - 1) * s, y - 1.6, (h + 1) * s, y + 1.6, (h - 1.4) * s, y + 1.4}, true);
            pk::metal(cr, kCopper, (h - 1.4) * s, y - 1.6, (h + 1) * s, y + 1.6, .3);
        }
        newEllipse(cr, 0, y, h, 2.4);
        pk::metal(cr, k % 2 ? kBrass : light(kBrass, .08), -h, y - 2.4, .6 * h, y + 2.4, .7);
        newEllipse(cr, 0, y + .4, .62 * h, 1);
        enamel(cr, kTeal, -.62 * h, y - .6, .62 * h, y + 1.4);
        pk::rivets(cr, -.8 * h, y - 1.4, .8 * h, y - 1.4, 5, dark(kBrass, .5));
    }
    for (double s : kSides) {
        rod(cr, {{5 * s, -12}, {11 * s, -13}, {12.4 * s, -19}}, 1.6, kCopper);
        cairo_save(cr);
        cairo_translate(cr, 12.6 * s, -21.6);
        newEllipse(cr, 0, 0, 3, 3.6);
        enamel(cr, kCrabRed, -3, -3.6, 3, 3.6);
        // The stripes slant the same way on both clubs.
        for (int k = 0; k < 5; ++k) pk::line(cr, -1.6, 1.2 * k - 2.4, 1.6, 1.2 * k - 2, .3, kBrass, .9);
        cairo_restore(cr);
        pk::line(cr, 11 * s, -24.8, 9 * s, -27.6, 1, kSteel, 1);
        pk::glowDot(cr, 12.6 * s, -21.6, 4, kCrabRed, .3);
    }
    mirror(cr, {0, -21, 4.6, -20.4, 7.6, -15, 8.4, -8, 6.6, -5.6, 0, -5.4});
    pk::metal(cr, mix(kBrass, kCopper, .4), -8.4, -21, 8.4, -5.4, .8);
    mirror(cr, {0, -19, 2.6, -18.4, 4, -13, 3.6, -8, 0, -7.4});
    enamel(cr, kTeal, -4, -19, 4, -7.4);
    pk::glowDot(cr, 0, -12.6, 4.32, kCyan, .6);
    gear(cr, 0, -12.6, 2.4, 10, 0, light(kBrass, .1), light(kCyan, .2));
    for (double s : kSides) {
        muzzle(cr, 6 * s, -11, 1.1);
        pk::rivets(cr, 4.6 * s, -18.4, 7 * s, -9, 4, dark(kBrass, .5));
    }
    for (double s : kSides) {
        newEllipse(cr, 3.6 * s, -24, 1.4, 2.6);
        pk::metal(cr, kCopper, 3.6 * s - 1.4, -26.6, 3.6 * s + 1.4, -21.4, .3);
        pk::antenna(cr, 1.4 * s, -22, 7 * s, -30, -s, kBrass, kCrabRed);
        bar(cr, .9 * s, -20.8, 1.8 * s, -25.6, .9, kSteel);
        newEllipse(cr, 1.9 * s, -26.6, 1.5, 2);
        pk::metal(cr, kBrass, 1.9 * s - 1.5, -28.6, 1.9 * s + 1.5, -24.6, .3);
        lens(cr, 1.9 * s, -26.6, 1.1, kCyan);
        pk::line(cr, .9 * s, -26.6, 2.9 * s, -26.6, .25, 0x103038, .9);
    }
}

// A moth of dark blue plates with crimson bands and curled, clubbed
// antennae.
void paintBurnet(cairo_t* cr, int, int) {
    for (double s : kSides) {
        rod(cr, {{1.8 * s, -5}, {4.6 * s, -6.4}, {5.4 * s, -8.8}}, .4, kSteel);
        rod(cr, {{2 * s, -3.4}, {5.4 * s, -2.6}, {6.4 * s, 0}}, .4, kSteel);
        rod(cr, {{1.8 * s, -1.6}, {4.6 * s, 2.2}, {5.2 * s, 5}}, .42, kSteel);
    }
    for (int k = 6; k >= 0; --k) {
        const double y = 1.8 * k + .6, h = 2.4 - .16 * k;
        plate(cr, y, h, 1.2, kMidnight, .45);
        if (k % 2 == 0) {
            newEllipse(cr, 0, y, .95 * h, .5);
            enamel(cr, kCrimson, -h, y - .5, h, y + .5);
        }
    }
    haloRing(cr, 0, 4.2, 2.8, kCrimson);
    plate(cr, -3.6, 3, 3.4, mix(kMidnight, kSteel, .2), .7);
    pk::glowDot(cr, 0, -3.4, 2.52, kCrimson, .6);
    gear(cr, 0, -3.4, 1.4, 8, .1, kBrass);
    newEllipse(cr, 0, -6.8, 2.8, .9);
    enamel(cr, kCrimson, -2.8, -7.7, 2.8, -5.9);
    plate(cr, -9, 2, 1.7, kMidnight, .45);
    for (double s : kSides) {
        lens(cr, 1.6 * s, -9, .85, kAmber);
        cairo_new_path(cr);
        cairo_move_to(cr, .8 * s, -10.2);
        cairo_curve_to(cr, 2 * s, -14.6, 7 * s, -16.6, 7.8 * s, -12.6);
        cairo_curve_to(cr, 8.2 * s, -10.4, 6 * s, -10, 5.4 * s, -11.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        pk::src(cr, dark(kBrass, .4), 1);
        cairo_set_line_width(cr, 1);
        cairo_stroke_preserve(cr);
        stroke(cr, kBrass, 1, .55);
        newEllipse(cr, 7.4 * s, -13.4, 1, 1.4);
        pk::metal(cr, light(kBrass, .2), 7.4 * s - 1, -14.8, 7.4 * s + 1, -12, .25);
        // The ticks slant the same way on both antennae.
        for (int j = 0; j < 4; ++j) {
            const double t = .3 + .15 * j, x = (.8 + 6 * t) * s, y = -10.2 - 4.6 * std::sin(kPi * t);
            pk::line(cr, x - .3, y - .2, x + .3, y + .2, .3, dark(kBrass, .6), 1);
        }
    }
}

// ---- Orbital Shipyard insects III ----------------------------------------------

constexpr unsigned kOrange = 0xFF7A20;      // the steam hornet's glows and lenses
constexpr unsigned kTickRed = 0xC01838;     // the gear tick's eyes and dial ring
constexpr unsigned kDarkEnamel = 0x1A1C2C;  // the brass bee's bands and head
constexpr unsigned kLadyRed = 0xC81C20;
constexpr unsigned kLadyBlack = 0x181418;
constexpr unsigned kNavy = 0x222A40;        // the spike beetle's cases and shield
constexpr unsigned kHornetPlate = 0x221E28;

// A bee with a banded brass abdomen, windowed gears at its wing roots and
// coil-spring antennae.
void paintBrassBee(cairo_t* cr, int, int) {
    for (double s : kSides) {
        rod(cr, {{3 * s, -6.5}, {6.5 * s, -9}, {7.5 * s, -12}}, .7, kSteel);
        rod(cr, {{3.5 * s, -3.5}, {8 * s, -2.5}, {10 * s, 1}}, .7, kSteel);
        rod(cr, {{3 * s, -1}, {7.5 * s, 4.5}, {9 * s, 9.5}}, .8, kSteel);
        pk::gem(cr, 7.6 * s, 4.6, 1, kAmber);
    }
    mirror(cr, {0, 13.5, .7, 14, 0, 18});
    pk::metal(cr, kSteel, -1, 13, 1, 18, .3);
    newEllipse(cr, 0, 6, 7.4, 8.4);
    const SavedPath abdomen(cr);
    pk::metal(cr, kBrass, -7, -2, 6, 14, .8);
    abdomen.clip(cr);
    for (int j = 0; j < 3; ++j) {
        const double y = 1.5 + 4.2 * j;
        newRect(cr, -8, y, 16, 2.1);
        enamel(cr, j == 1 ? 0x2448B8 : kDarkEnamel, -6, y, 6, y + 2.1);
        pk::rivets(cr, -6, y - .6, 6, y - .6, 7, dark(kBrass, .55));
    }
    paintRadial(cr, -2.5, 2, 2, 0, 6, 9, {{0, kWhite, .25}, {.5, kWhite, 0}, {1, kBlack, .45}});
    cairo_restore(cr);
    abdomen.append(cr);
    stroke(cr, dark(kBrass, .7), 1, .7);
    for (double s : kSides) {
        pk::glowDot(cr, 4.8 * s, -5.6, 4.32, kAmber, .6);
        gear(cr, 4.8 * s, -5.6, 2.4, 9, .15 * s, kBrass, light(kAmber, .2));
    }
    plate(cr, -4.6, 4.6, 3.9, mix(kBrass, kCopper, .4), .7);
    // Fourteen ticks over the upper half, from the left point to the right.
    for (int k = 0; k < 14; ++k) {
        const double t = kPi + k * kPi / 13, c = std::cos(t), n = std::sin(t);
        pk::line(cr, 4.2 * c, 3.5 * n - 4.6, 5.2 * c, 4.3 * n - 4.6, .35, light(kBrass, .4), .7);
    }
    pk::gem(cr, 0, -4.6, 1.5, kAmber);
    for (double s : kSides) pk::filigree(cr, s, -2, 3.6 * s, -3.8, -.3 * s, light(kBrass, .2));
    plate(cr, -10, 3.6, 2.6, kDarkEnamel, .5);
    for (double s : kSides) {
        lens(cr, 2.6 * s, -10.4, 1.7, kAmber);
        pk::line(cr, .8 * s, -12.2, .3 * s, -13.6, .7, kCopper, 1);
        // The coil's offset is not mirrored: both springs turn the same way.
        cairo_new_path(cr);
        cairo_move_to(cr, .9 * s, -12.3);
        for (int k = 1; k <= 12; ++k) {
            const double t = k / 12.0;
            cairo_line_to(cr, (.9 + 3.4 * t) * s + .45 * std::cos(6 * kPi * t), -12.3 - 4.6 * t + .45 * std::sin(6 * kPi * t));
        }
        stroke(cr, light(kBrass, .2), 1, .4);
        pk::glowDot(cr, 4.3 * s, -16.9, 1.6, kAmber, .9);
    }
}

// A disc-shaped clockwork tick: a 22-tooth wheel for a body, a crimson dial
// ring and a glass dome full of small glowing gears.
void paintGearTick(cairo_t* cr, int, int) {
    for (double s : kSides) {
        rod(cr, {{8 * s, -6}, {14 * s, -10}, {17 * s, -16.5}}, 1, kBrass);
        rod(cr, {{11 * s, -1}, {17 * s, -3.5}, {21 * s, -2}}, 1, kBrass);
        rod(cr, {{11.5 * s, 5}, {18 * s, 7.5}, {21 * s, 12.5}}, 1, kBrass);
        rod(cr, {{9 * s, 10.5}, {14 * s, 16}, {15.5 * s, 21}}, 1, kBrass);
    }
    for (double s : kSides) {
        rod(cr, {{2.6 * s, -12.5}, {4.6 * s, -16.5}, {4 * s, -19.5}}, .6, kCopper);
        pk::line(cr, .8 * s, -13, .6 * s, -20.5, .8, light(kSteel, .2), 1);
        pk::glowDot(cr, .6 * s, -20.5, 1.2, kCyan, .9);
    }
    mirror(cr, {0, -15.5, 2.2, -15, 3.6, -12, 3, -9, 0, -8.5});
    pk::metal(cr, kCopper, -3.6, -15.5, 3.6, -8.5, .6);
    pk::gem(cr, 1.6, -12, .9, kTickRed);
    pk::gem(cr, -1.6, -12, .9, kTickRed);
    gear(cr, 0, 3, 14, 22, .07, kBrass, dark(kBrass, .8));
    // One path of both circles: the ring's outline keeps the short radial
    // joint at angle 0.
    cairo_new_path(cr);
    cairo_arc(cr, 0, 3, 11, 0, 2 * kPi);
    cairo_arc_negative(cr, 0, 3, 8.3, 2 * kPi, 0);
    enamel(cr, kTickRed, -11, -8, 11, 14);
    for (int k = 0; k < 12; ++k) {
        const double t = k * kPi / 6, c = std::cos(t), n = std::sin(t);
        pk::line(cr, 8.9 * c, 3 + 8.9 * n, 10.4 * c, 3 + 10.4 * n, k % 3 == 0 ? .8 : .4, kBrass, .95);
    }
    newDisc(cr, 0, 3, 8.3);
    fill(cr, 0x0C1420, 1);
    pk::glowDot(cr, 0, 3, 9, kCyan, .4);
    pk::glowDot(cr, -2.4, .8, 7.2, kCyan, .4);
    gear(cr, -2.4, .8, 4, 12, .1, light(kBrass, .1), light(kCyan, .2));
    pk::glowDot(cr, 3.6, 3.6, 5.4, kCyan, .3);
    gear(cr, 3.6, 3.6, 3, 9, .3, kCopper, light(kCyan, .2));
    pk::glowDot(cr, -.6, 7.6, 4.32, kCyan, .3);
    gear(cr, -.6, 7.6, 2.4, 8, 0, light(kBrass, .2), light(kCyan, .2));
    gear(cr, 3, -1.8, 1.8, 7, .2, kCopper);
    newDisc(cr, 0, 3, 8.3);
    fillRadialFrac(cr, -3, -.5, .5, 0, 3, 8.5,
                   {{0, 1, 1, 1, .45}, {.3, .7, .95, 1, .08}, {1, .2, .5, .7, .35}});
    newDisc(cr, 0, 3, 8.3);
    stroke(cr, dark(kBrass, .4), 1, .8);
    newEllipse(cr, -3.4, -1.4, 2.2, 1);
    fill(cr, kWhite, .55);
}

// A red ladybird with brass-bezelled spots and clockwork under its cases.
void paintClockLadybird(cairo_t* cr, int, int) {
    for (double s : kSides) {
        rod(cr, {{3 * s, -5}, {6.6 * s, -7.2}, {7.8 * s, -10.4}}, .6, kSteel);
        rod(cr, {{4 * s, -2}, {8.6 * s, -1.4}, {10.2 * s, 1.6}}, .6, kSteel);
        rod(cr, {{3.6 * s, 1}, {7.8 * s, 5.6}, {8.6 * s, 9.4}}, .6, kSteel);
    }
    newEllipse(cr, 0, 3, 6, 7.8);
    pk::metal(cr, dark(kBrass, .2), -6, -5, 6, 11, .6);
    pk::glowDot(cr, 0, 4.6, 6.12, kAmber, .55);
    gear(cr, 0, 4.6, 3.4, 11, .1, kCopper, light(kAmber, .2));
    pk::glowDot(cr, 0, 9, 3.24, kAmber, .4);
    gear(cr, 0, 9, 1.8, 8, .2, light(kBrass, .1));
    struct Spot {
        double x, y, r;
    };
    static constexpr Spot kSpots[] = {{.x = 3.6, .y = 3, .r = 1.55}, {.x = 6, .y = 8.2, .r = 1.3}, {.x = 2.6, .y = 10.8, .r = 1.2}};
    for (double s : {-1.0, 1.0}) {  // left case first, a shade lighter
        cairo_save(cr);
        cairo_translate(cr, .6 * s, -4.2);
        cairo_rotate(cr, -.2 * s);
        shape(cr, {0, 0, 5 * s, -.8, 8.6 * s, 2.6, 8.6 * s, 7.6, 8.6 * s, 12.4, 4.6 * s, 15.4, .4 * s, 15.2});
        enamel(cr, s > 0 ? kLadyRed : light(kLadyRed, .06), -s, 0, 8.6 * s, 15.2);
        for (const Spot& p : kSpots) {
            const double x = p.x * s;
            newDisc(cr, x, p.y, p.r + .4);
            pk::metal(cr, kBrass, x - p.r, p.y - p.r, x + p.r, p.y + p.r, .25);
            newDisc(cr, x, p.y, p.r);
            fill(cr, kLadyBlack, 1);
            pk::glowDot(cr, x, p.y, .9 * p.r, kAmber, .75);
        }
        pk::line(cr, .7 * s, 1, s, 14, .35, light(kLadyRed, .5), .6);
        cairo_restore(cr);
    }
    newEllipse(cr, 0, -6.2, 5.6, 2.9);
    enamel(cr, kLadyBlack, -5.6, -9.1, 5.6, -3.3);
    for (double s : kSides) {
        newEllipse(cr, 3.4 * s, -6, 1.4, 1.2);
        enamel(cr, 0xF2ECE0, 3.4 * s - 1.4, -7.2, 3.4 * s + 1.4, -4.8);
    }
    pk::rivets(cr, -1.6, -5, 1.6, -5, 3, kBrass);
    plate(cr, -9.6, 2.9, 1.8, mix(kLadyBlack, kCopper, .3), .5);
    for (double s : kSides) {
        lens(cr, 2 * s, -9.8, 1.1, kAmber);
        beads(cr, s, -11, 4 * s, -14.6, .6 * s, 5, .42);
    }
}

// A spike of length len from base b along d, 1.6 wide at the base; a
// glowing one has an amber point.
void spike(cairo_t* cr, Pt b, Pt d, double len, unsigned c, bool glowing) {
    const double n = std::hypot(d.x, d.y);
    const Pt u{d.x / n, d.y / n}, t{b.x + len * u.x, b.y + len * u.y};
    cairo_new_path(cr);
    polyline(cr, {b.x - .8 * u.y, b.y + .8 * u.x, t.x, t.y, b.x + .8 * u.y, b.y - .8 * u.x}, true);
    pk::metal(cr, c, std::min(b.x, t.x) - 1, std::min(b.y, t.y) - 1, std::max(b.x, t.x) + 1, std::max(b.y, t.y) + 1, .3);
    if (glowing) pk::glowDot(cr, t.x, t.y, 1.4, kAmber, .9);
}

// A navy beetle armoured with brass and steel spikes and studded cases.
void paintSpikeBeetle(cairo_t* cr, int, int) {
    for (double s : kSides) {
        rod(cr, {{5 * s, -9}, {10.6 * s, -12}, {12.6 * s, -18}}, 1, kSteel);
        rod(cr, {{6 * s, -1}, {13 * s, 0}, {17 * s, 5}}, 1, kSteel);
        rod(cr, {{6 * s, 5}, {11.6 * s, 12}, {13 * s, 19.6}}, 1.1, kSteel);
    }
    for (double s : kSides)
        for (int i = 0; i < 6; ++i) {
            const bool glowing = i == 1 || i == 4;
            spike(cr, {s * (8.6 - .3 * i), 3.6 * i - 4}, {s, .08 * i - .15}, 5, glowing ? kSteel : kBrass, glowing);
        }
    for (double s : {-1.0, 1.0}) {  // left case first, a shade lighter
        cairo_new_path(cr);
        cairo_move_to(cr, .3 * s, -6);
        cairo_line_to(cr, 8.4 * s, -6);
        cairo_curve_to(cr, 9.2 * s, 6, 8 * s, 16, 4 * s, 21);
        cairo_line_to(cr, .3 * s, 21.6);
        cairo_close_path(cr);
        enamel(cr, s > 0 ? kNavy : light(kNavy, .06), .3 * s, -6, 9.2 * s, 21.6);
        // The glints are not mirrored: they point the same way on both cases.
        for (int q = 0; q < 2; ++q)
            for (int r = 0; r < 5; ++r) {
                const double x = s * (2.6 + 3 * q - .2 * r * q), y = 4.6 * r - 3 + 1.6 * q;
                newDisc(cr, x, y, 1.1);
                pk::metal(cr, dark(kBrass, .2), x - 1.1, y - 1.1, x + 1.1, y + 1.1, .25);
                triangle(cr, {x - .5, y + .3}, {x - .2, y - .9}, {x + .5, y + .3});
                fill(cr, light(kBrass, .6), 1);
            }
    }
    pk::line(cr, 0, -6, 0, 21.4, .7, kBrass, 1);
    for (double s : kSides) {
        spike(cr, {5 * s, -9.4}, {s, -.6}, 4, kBrass, false);
        spike(cr, {5.4 * s, -7}, {s, .2}, 3.4, kSteel, true);
        spike(cr, {2.6 * s, -12}, {.4 * s, -1}, 3, kBrass, false);
    }
    newEllipse(cr, 0, -9, 5.6, 3.6);
    pk::metal(cr, mix(kNavy, kCopper, .35), -5.6, -12.6, 5.6, -5.4, .7);
    pk::glowDot(cr, 0, -9, 3.24, kAmber, .5);
    gear(cr, 0, -9, 1.8, 9, .2, kBrass);
    plate(cr, -14.4, 3, 2.2, mix(0x18161C, kCopper, .3), .5);
    for (double s : kSides) {
        lens(cr, 2.2 * s, -14.6, 1, kAmber);
        beads(cr, 1.2 * s, -16, 6 * s, -22.6, -.6 * s, 8, .5);
    }
}

// A steam puff of size r at step k: a soft white disc whose visible part
// shrinks with k.
void puff(cairo_t* cr, double x, double y, double r, int k) {
    newDisc(cr, x, y, r);
    fillRadialFrac(cr, x, y, 0, x, y, r * (1 - .2 * k), {{0, 1, 1, 1, .45}, {1, .9, .95, 1, 0}});
}

// A large hornet with a copper boiler abdomen, a furnace window, exhaust
// pipes and chimneys puffing steam; all the steam drifts toward +x.
void paintSteamHornet(cairo_t* cr, int, int) {
    for (double s : kSides) {
        rod(cr, {{4.5 * s, -11}, {9.5 * s, -14}, {10.5 * s, -19.5}}, 1.4, kSteel);
        rod(cr, {{5.5 * s, -8}, {12 * s, -6.5}, {15 * s, -1.5}}, 1.4, kSteel);
        rod(cr, {{4.5 * s, -5}, {12.5 * s, 1}, {14.5 * s, 8.5}}, 1.5, kSteel);
    }
    mirror(cr, {0, 25, 2.4, 25, 1.4, 29.5, 0, 29.8});
    pk::metal(cr, kBrass, -2.4, 25, 2.4, 30, .5);
    pk::glowDot(cr, 0, 29.6, 2.4, kOrange, .9);
    mirror(cr, {0, 1, 5.5, 2, 9.5, 7, 10.5, 14, 9, 21, 5, 25.5, 0, 26.5});
    const SavedPath boiler(cr);
    pk::metal(cr, kCopper, -10, 1, 7, 27, .9);
    boiler.clip(cr);
    paintLinear(cr, -10.5, 0, 10.5, 0, {{0, kBlack, .35}, {.3, kWhite, .22}, {.55, kWhite, 0}, {1, kBlack, .5}});
    for (double y : {4.5, 9.5, 18.5, 22.5}) {  // none at the furnace
        newRect(cr, -12, y - .9, 24, 1.8);
        pk::metal(cr, kBrass, -10, y - 1, 10, y + 1, .4);
        pk::rivets(cr, -9, y, 9, y, 9, dark(kBrass, .6));
    }
    cairo_restore(cr);
    boiler.append(cr);
    stroke(cr, dark(kCopper, .7), 1, .9);
    pk::glowDot(cr, 0, 14, 7, kOrange, .55);
    newDisc(cr, 0, 14, 3.6);
    pk::metal(cr, kBrass, -3.6, 10.4, 3.6, 17.6, .5);
    newDisc(cr, 0, 14, 2.7);
    fillRadial(cr, 0, 14.6, .3, 0, 14, 2.8, {{0, 0xFFF4C0, 1}, {.45, 0xFFA030, 1}, {1, 0xB02A10, 1}});
    for (double x : {-1.2, 0.0, 1.2}) pk::line(cr, x, 11.6, x, 16.4, .4, 0x3A1A0A, .9);
    newDisc(cr, 0, 6.8, 1.7);
    enamel(cr, 0xF2EAD8, -1.7, 5.1, 1.7, 8.5);
    pk::line(cr, 0, 6.8, 1, 5.9, .3, 0xC02020, 1);
    for (double s : kSides)
        for (const Pt pipe : {Pt{10.2, 12}, Pt{9.3, 19}}) {
            const double x = pipe.x * s, y = pipe.y;
            newRect(cr, s > 0 ? x : x - 2.2, y - .8, 2.2, 1.6);
            pk::metal(cr, kBrass, x - 1, y - 1, x + 1, y + 1, .3);
            for (int k = 0; k < 3; ++k) puff(cr, x + 2.4 * s + .8 * k, y - .4 + .96 * k, 1.6, k);
        }
    rod(cr, {{0, -3}, {0, 1.5}}, 1.4, kSteel);
    for (double s : kSides) {
        newRect(cr, 4.2 * s - .9, -6, 1.8, 3.6);
        pk::metal(cr, kCopper, 4.2 * s - 1, -6, 4.2 * s + 1, -2.4, .4);
        newEllipse(cr, 4.2 * s, -2.4, 1.1, .5);
        fill(cr, 0x2A1408, 1);
        for (int k = 0; k < 3; ++k) puff(cr, 4.6 * s + .7 * k, -1 + .84 * k, 1.4, k);
    }
    newEllipse(cr, 0, -9.5, 7, 6.2);
    enamel(cr, kHornetPlate, -7, -15.7, 7, -3.3);
    newEllipse(cr, 0, -9.5, 7, 6.2);
    stroke(cr, kBrass, 1, 1);
    newDisc(cr, 0, -9.5, 3.4);
    fill(cr, 0x150A06, 1);
    pk::glowDot(cr, 0, -9.5, 5.4, kOrange, .8);
    gear(cr, 0, -9.5, 3, 10, 0, light(kBrass, .1), light(kOrange, .2));
    newDisc(cr, 0, -9.5, 3.4);
    stroke(cr, dark(kBrass, .3), 1, .7);
    for (double s : kSides) {
        gear(cr, 6.2 * s, -12, 1.9, 8, .2 * s, kCopper);
        gear(cr, 6 * s, -7.5, 1.6, 8, .4 * s, kCopper);
    }
    for (double s : kSides) {
        shape(cr, {1.4 * s, -21.5, 4 * s, -24.5, 3 * s, -27.5, .6 * s, -28, 2 * s, -26, 2 * s, -24, .2 * s, -22.5});
        pk::metal(cr, kCopper, .2 * s, -28, 4 * s, -21.5, .4);
    }
    plate(cr, -19, 6, 4, mix(kHornetPlate, kCopper, .25), .7);
    for (double s : kSides) {
        lens(cr, 3.8 * s, -19.6, 2.5, kOrange);
        pk::antenna(cr, 1.2 * s, -22.4, 6 * s, -28, 1.4 * s, kBrass, kOrange);
    }
    pk::gem(cr, 0, -18.4, 1.2, kAmber);
    pk::rivets(cr, -2, -16, 2, -16, 3, kBrass);
}

// ---- looks -----------------------------------------------------------------------

// The fifteen looks of the shipyard, by index (role L, F, H, S, G by index
// mod 5; the role sets the size). Every field not named keeps the record's
// default: a wingless insect keeps the default wing colour and beat, unused
// slots (0, 0, 30, 1, 0, 0).
constexpr InsectLook kLooks[15] = {
    {.paint = paintScrewDarter, .size = 40, .wingKind = 6, .wingColor = 0xFFAA20, .wingCount = 2,
     .wings = {{3.6, -7.6, 17, .9, -10, 0}, {3.6, -3.6, 15, .85, 20, .22}}, .flapRate = 24, .flapDepth = .5,
     .wobble = .03},
    {.paint = paintBrassBee, .size = 40, .wingKind = 1, .wingColor = 0xFFB418, .wingCount = 2,
     .wings = {{5.5, -6.6, 15, .95, -18, 0}, {5.5, -4.8, 11, .85, 12, .15}}, .flapRate = 28, .flapDepth = .55,
     .wobble = .03},
    {.paint = paintSteamHornet, .size = 64, .wingKind = 7, .wingColor = 0xFF9A48, .wingCount = 2,
     .wings = {{6.5, -12, 25, .95, -12, 0}, {6.5, -7.5, 20, .85, 14, .15}}, .flapRate = 22, .flapDepth = .5,
     .wobble = .03},
    {.paint = paintGearTick, .size = 48, .wobble = .03},
    {.paint = paintClockBeetle, .size = 52, .wobble = .03},
    {.paint = paintOwlfly, .size = 40, .wingKind = 1, .wingColor = 0xFFB040, .wingCount = 2,
     .wings = {{2.6, -5.4, 15, .75, 4, 0}, {2.6, -3, 13, .7, 26, .2}}, .flapRate = 22, .flapDepth = .5,
     .wobble = .035},
    {.paint = paintClockLadybird, .size = 40, .wingKind = 3, .wingColor = 0xFFB040, .wingCount = 1,
     .wings = {{3, -3.2, 17, .9, 28, 0}}, .flapRate = 30, .flapDepth = .6, .wobble = .015},
    {.paint = paintMantisShrimp, .size = 64, .wobble = .04},
    {.paint = paintDobsonfly, .size = 48, .wingKind = 1, .wingColor = 0xC8A060, .wingCount = 2,
     .wings = {{3.4, -4.4, 19, .75, 44, 0}, {3.4, -1, 17, .75, 62, .2}}, .flapRate = 18, .flapDepth = .45,
     .wobble = .03},
    {.paint = paintSpikeBeetle, .size = 52, .wobble = .015},
    {.paint = paintAntlionFly, .size = 40, .wingKind = 1, .wingColor = 0x6FE6FF, .wingCount = 2,
     .wings = {{2, -8.4, 18, .5, 62, 0}, {2, -6.6, 17, .45, 74, .2}}, .flapRate = 20, .flapDepth = .45,
     .wobble = .045},
    {.paint = paintBurnet, .size = 40, .wingKind = 1, .wingColor = 0xE02A20, .wingCount = 2,
     .wings = {{2.6, -4.6, 15, .55, 18, 0}, {2.6, -2.6, 11, .6, 40, .15}}, .flapRate = 24, .flapDepth = .5,
     .wobble = .025},
    {.paint = paintLongArmBeetle, .size = 64, .wingKind = 7, .wingColor = 0xFF9040, .wingCount = 1,
     .wings = {{7.6, -3, 24, .85, 34, 0}}, .flapRate = 20, .flapDepth = .5, .wobble = .02},
    {.paint = paintFiddlerCrab, .size = 48, .wobble = .01},
    {.paint = paintGrub, .size = 52, .wobble = .03},
};

}  // namespace

InsectLook insectLookW7(int index) {
    // The grub stands in for any index out of range.
    InsectLook look = kLooks[index >= 0 && index < 15 ? index : 14];
    look.a = index;
    return look;
}

}  // namespace gfx
