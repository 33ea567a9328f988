// The insects of the Volcano World: fifteen creatures of fire and ash, from
// the fire wasp and the ember moth to the hermit crab in its glowing shell
// and the magma scorpion, each painted in one still pose seen from above,
// head toward -y. The play field adds the flying wings (five of them the
// ember wing), the beat and the sway from the look record; a body painter
// draws only what belongs to the resting body: wing cases, flames, lava
// cracks and sparks. The file has no random source: every irregular detail
// (fur and flame lengths, hair scatter) is fixed arithmetic on the item
// number, so each picture is the same on every call and thread.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "art/insects/insect_paths.h"
#include "art/insects/insects.h"
#include "gfx/core/paintkit.h"

namespace gfx {

namespace {

// ---- kit ---------------------------------------------------------------------

// The fire tones; each painter adds a body colour or two.
constexpr unsigned kEmber = 0xFFD060;    // glow dots, eye and antenna tips, hot spots
constexpr unsigned kOrange = 0xFF7A1A;   // knee glows, stripes, rings, crack halos
constexpr unsigned kLava = 0xFF9A30;     // crack cores
constexpr unsigned kWhiteHot = 0xFFF0B0; // crack centre lines
constexpr unsigned kRed = 0xD8301A;      // coolest flame stop, red shells
constexpr unsigned kGold = 0xE8B448;     // filigree, rims, sutures, mandibles
constexpr unsigned kCharcoal = 0x2A2230; // thorax, head and abdomen shells
constexpr unsigned kSoot = 0x08060A;     // outlines

using pk::dark;
using pk::light;
using pk::mix;

// An open path through the points.
void polyline(cairo_t* cr, std::initializer_list<Pt> points) {
    bool first = true;
    for (const Pt& p : points) {
        if (first) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
        first = false;
    }
}

// ---- strokes -------------------------------------------------------------------

// A glowing ring: a wide faint halo under a lighter line.
void ring(cairo_t* cr, double x, double y, double r, unsigned c, double w, double alpha) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    stroke(cr, c, .3 * alpha, 3.2 * w);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    stroke(cr, light(c, .45), alpha, w);
}

// A two-segment leg through root, knee and tip (mirrored by the caller)
// whose knee and tip glow. Leaves round caps and joins set.
void leg(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double w, unsigned c,
         unsigned glow = kOrange) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    polyline(cr, {{x0, y0}, {x1, y1}, {x2, y2}});
    stroke(cr, kSoot, .95, w + .6);
    polyline(cr, {{x0, y0}, {x1, y1}, {x2, y2}});
    stroke(cr, c, 1, w);
    // The shift is not mirrored: the shine lies up-left on both sides.
    const double d = -.18 * w;
    polyline(cr, {{x0 + d, y0 + d}, {x1 + d, y1 + d}, {x2 + d, y2 + d}});
    stroke(cr, light(c, .45), .6, .3 * w);
    pk::glowDot(cr, x1, y1, 1.3 * w, glow, .75);
    pk::glowDot(cr, x2, y2, .9 * w, glow, .6);
}

// A shell spine from (x, y) along `angle` with a glowing point.
void thorn(cairo_t* cr, double x, double y, double angle, double len, double w, unsigned c) {
    const double cs = std::cos(angle), sn = std::sin(angle);
    cairo_move_to(cr, x - w * sn, y + w * cs);
    cairo_line_to(cr, x + len * cs, y + len * sn);
    cairo_line_to(cr, x + w * sn, y - w * cs);
    cairo_close_path(cr);
    pk::chitin(cr, c, x - len, y - len, x + len, y + len, .4);
    pk::glowDot(cr, x + len * cs, y + len * sn, 1.4 * w, kEmber, .9);
}

// A leaning flame tongue, white-hot at its base (x, y) and gone at its
// tip; one flank bulges out near the base, the other is drawn in.
void flame(cairo_t* cr, double x, double y, double angle, double len, double w, double alpha) {
    const Pt d{std::cos(angle), std::sin(angle)};
    const Pt L{len * d.x, len * d.y};
    const Pt n{-w * d.y, w * d.x};
    auto at = [&](double fn, double fl) { return Pt{x + fn * n.x + fl * L.x, y + fn * n.y + fl * L.y}; };
    const Pt b = at(1, 0), c1 = at(1.3, .45), c2 = at(-.6, .75), tip = at(0, 1);
    const Pt c3 = at(-.2, .6), c4 = at(-1.2, .3), e = at(-1, 0);
    cairo_move_to(cr, b.x, b.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, tip.x, tip.y);
    cairo_curve_to(cr, c3.x, c3.y, c4.x, c4.y, e.x, e.y);
    cairo_close_path(cr);
    fillLinear(cr, x, y, tip.x, tip.y,
               {{0, 0xFFF4C0, alpha}, {.3, kEmber, alpha}, {.65, kOrange, .8 * alpha}, {1, kRed, 0}});
}

// A pincer at (x, y), opening to +x for side +1, with glowing finger tips.
void claw(cairo_t* cr, double x, double y, int side, double scale, unsigned c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, side * scale, scale);
    // The two finger tips are straight runs between the curves.
    cairo_move_to(cr, -1.2, 2);
    cairo_curve_to(cr, 2.4, 1.6, 3.6, -2.2, 2.6, -5.2);
    cairo_line_to(cr, 1.6, -8.6);
    cairo_curve_to(cr, 1.2, -6.8, .6, -5.8, -.2, -5.2);
    cairo_line_to(cr, -2.4, -7.6);
    cairo_curve_to(cr, -2.4, -4.6, -2.6, -2, -1.2, 2);
    cairo_close_path(cr);
    pk::chitin(cr, c, -2.6, -8.6, 3.6, 2, .7 / scale);
    for (int i = 0; i < 4; ++i) {
        disc(cr, 1.4 - .2 * i, -1 - i, .3);
        fill(cr, light(c, .4), .8);
    }
    pk::glowDot(cr, 1.6, -8.4, 1.2, kEmber, .9);
    pk::glowDot(cr, -2.3, -7.4, 1, kOrange, .9);
    cairo_restore(cr);
}

// A comb of n + 1 hairs along (x0, y0)-(x1, y1), both ends included,
// slanted toward the end; a negative len turns them to the other side.
void fringe(cairo_t* cr, double x0, double y0, double x1, double y1, int n, double len, unsigned c) {
    const Pt d{x1 - x0, y1 - y0};
    const double D = std::hypot(d.x, d.y);
    const Pt u{d.x / D, d.y / D}, v{-u.y, u.x};
    for (int i = 0; i <= n; ++i) {
        const Pt p{x0 + i * d.x / n, y0 + i * d.y / n};
        const double h = len * (.7 + .15 * (5 * i % 3));
        pk::line(cr, p.x, p.y, p.x + h * v.x + .4 * h * u.x, p.y + h * v.y + .4 * h * u.y, .25, c, .8);
    }
}

// A thin bent stalk with a soot edge and a glowing tip.
void feeler(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, double w, unsigned c, unsigned tip) {
    const Pt m{(x0 + x1) / 2 + bend, (y0 + y1) / 2};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cubic(cr, {x0, y0}, m, m, {x1, y1});
    stroke(cr, kSoot, .9, w + .35);
    cubic(cr, {x0, y0}, m, m, {x1, y1});
    stroke(cr, c, 1, w);
    pk::glowDot(cr, x1, y1, 2.6 * w, tip, .9);
}

// A ring of n tufts around the ellipse (cx, cy, rx, ry); angles and
// lengths wander by fixed steps of the tuft number, even tufts lighter.
void fur(cairo_t* cr, double cx, double cy, double rx, double ry, int n, unsigned c, double len) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n + .07 * (i % 3);
        const double h = len * (.7 + .075 * (7 * i % 5));
        const double ca = std::cos(a), sa = std::sin(a);
        pk::line(cr, cx + .85 * rx * ca, cy + .85 * ry * sa, cx + (rx + h) * ca, cy + (ry + h) * sa, .55,
                 i % 2 ? c : light(c, .2), .85);
    }
}

// A glowing crack: an orange halo, a lava core and a white-hot centre
// line. Leaves round caps and joins set.
void lavaCrack(cairo_t* cr, std::initializer_list<Pt> points, double w) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    struct Pass {
        unsigned c;
        double alpha, width;
    };
    for (const Pass p : {Pass{kOrange, .28, 3.2 * w}, Pass{kLava, .95, 1.2 * w}, Pass{kWhiteHot, .95, .45 * w}}) {
        polyline(cr, points);
        stroke(cr, p.c, p.alpha, p.width);
    }
}

// ---- bodies 0-4 ------------------------------------------------------------------

void fireWaspAbdomen(cairo_t* cr) {
    curves(cr, {0, .2, 4.2, 0, 5.6, 4.6, 5, 8.6, 4.4, 12.6, 1.6, 15.4, 0, 16.6, -1.6, 15.4, -4.4, 12.6, -5, 8.6,
                -5.6, 4.6, -4.2, 0, 0, .2});
}

// A fire wasp: a charcoal abdomen crossed by three glowing bands, a glowing
// sting, orange shoulder stripes, tall amber eyes and a yellow crest.
void paintFireWasp(cairo_t* cr, int, int) {
    constexpr unsigned kLegs = 0x2C2228;
    for (double s : kSides) leg(cr, 1.6 * s, -8.2, 5 * s, -10.4, 6.4 * s, -14.2, .7, kLegs);
    for (double s : kSides) leg(cr, 2 * s, -5, 6.4 * s, -4.2, 8.4 * s, -.4, .7, kLegs);
    for (double s : kSides) leg(cr, 1.8 * s, -3, 6.2 * s, 2.2, 8 * s, 8.4, .75, kLegs);
    fireWaspAbdomen(cr);
    pk::chitin(cr, kCharcoal, -5.6, 0, 5.6, 16.6, .8);
    cairo_save(cr);
    fireWaspAbdomen(cr);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        const double yc = 3.6 + 3.9 * i, h = 1.5 - .15 * i;
        cairo_move_to(cr, -7, yc - h);
        cairo_curve_to(cr, -2, yc - h + 1.1, 2, yc - h + 1.1, 7, yc - h);
        cairo_line_to(cr, 7, yc + h);
        cairo_curve_to(cr, 2, yc + h + 1.1, -2, yc + h + 1.1, -7, yc + h);
        cairo_close_path(cr);
        fillLinear(cr, 0, yc - h, 0, yc + h, {{0, kRed, 0}, {.35, kOrange, .95}, {.55, kEmber, 1}, {1, kRed, 0}});
        pk::glowDot(cr, -1.6, yc + .4, 1.4, 0xFFF0C0, .55);
    }
    cairo_restore(cr);
    fireWaspAbdomen(cr);
    stroke(cr, 0x0A0608, .9, .7);
    pk::line(cr, 0, 16.4, 0, 18.6, .8, 0x18100C, 1);
    pk::energyLine(cr, 0, 16.8, 0, 18.4, kOrange, .35);
    pk::glowDot(cr, 0, 18.6, 1.2, kEmber, .9);
    pk::segment(cr, 0, -1, 1, 1.2, kCharcoal, 0);
    pk::segment(cr, 0, -5.8, 3.7, 4.2, kCharcoal, 0);
    for (double s : kSides) {
        cubic(cr, {s, -8.6}, {3.6 * s, -8}, {3.4 * s, -4.2}, {1.4 * s, -2.6});
        stroke(cr, kOrange, .9, .8);
        pk::filigree(cr, .8 * s, -3.2, 3 * s, -6, .3 * s, kGold);
    }
    pk::gem(cr, 0, -6.2, 1.2, 0xFF5A20);
    for (double s : kSides) {
        cubic(cr, {.6 * s, -14}, {2 * s, -14.8}, {2.4 * s, -16}, {1.2 * s, -16.8});
        stroke(cr, kGold, 1, .8);
        pk::line(cr, s, -14.2, 2.4 * s, -16.8, .55, 0x1A1214, 1);
        pk::line(cr, 2.4 * s, -16.8, 5.6 * s, -17.6, .55, 0x1A1214, 1);
        pk::glowDot(cr, 5.6 * s, -17.6, 1.4, kOrange, .9);
    }
    pk::segment(cr, 0, -12.1, 3.4, 2.5, kCharcoal, 0);
    for (double s : kSides) {
        cairo_save(cr);
        cairo_translate(cr, 2.5 * s, -12.3);
        cairo_scale(cr, 1, 1.4);
        pk::eye(cr, 0, 0, 1.45, 0xFFA020);
        cairo_restore(cr);
    }
    pk::mirrored(cr, {0, -14.2, .9, -13.4, 0, -11.4});
    fill(cr, kEmber, .9);
}

// An ember moth: a furry dark body crossed by soot seams with paired ember
// dots, a glowing tail, a star of pale rays on the thorax, red eyes and
// feathered antennae, three loose sparks behind it.
void paintEmberMoth(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x4A3428, kLegs = 0x3A2A22;
    for (double s : kSides) leg(cr, 2.2 * s, -6.5, 5 * s, -8, 6 * s, -10.6, .6, kLegs);
    for (double s : kSides) leg(cr, 2.6 * s, -3.2, 5.6 * s, -2.2, 6.6 * s, .6, .6, kLegs);
    fur(cr, 0, 6, 3.4, 7.2, 36, dark(kBody, .2), .9);
    ellipse(cr, 0, 6, 3.6, 7.4);
    pk::chitin(cr, dark(kBody, .25), -3.6, -1.4, 3.6, 13.4, .6);
    for (int i = 0; i < 5; ++i) {
        const double y = 2.5 * i + .6, g = 3.3 - .45 * std::fabs(i - 1.5);
        pk::line(cr, -g, y, g, y, .5, 0x120A08, .6);
        for (double s : kSides) pk::glowDot(cr, .5 * g * s, y + 1.1, 1.3 - .12 * i, i % 2 ? kOrange : kEmber, .9);
    }
    pk::glowDot(cr, 0, 13.4, 1.6, kOrange, .8);
    fur(cr, 0, -5, 3.9, 3.9, 30, kBody, 1.4);
    pk::segment(cr, 0, -5, 4, 4, kBody, 0);
    pk::glowDot(cr, 0, -4.8, 3.6, kOrange, .55);
    for (int i = 0; i < 10; ++i) {
        const double a = i * kPi / 5;
        pk::line(cr, 1.2 * std::cos(a), -5 + 1.2 * std::sin(a), 3.5 * std::cos(a), -5 + 3.5 * std::sin(a), .35,
                 light(kBody, .35), .6);
    }
    pk::gem(cr, 0, -4.8, 1.3, kOrange);
    for (double s : kSides) pk::filigree(cr, 1.2 * s, -1.6, 3.6 * s, -3.8, .3 * s, kGold);
    fur(cr, 0, -10.2, 2.3, 1.8, 14, kBody, .8);
    pk::segment(cr, 0, -10.2, 2.5, 2, dark(kBody, .15), 0);
    pk::eye(cr, 2, -10.6, 1.45, 0xFF4020);
    pk::eye(cr, -2, -10.6, 1.45, 0xFF4020);
    for (double s : kSides) {
        pk::antenna(cr, .9 * s, -11.8, 7 * s, -17.6, .6 * s, 0x6A4A34, kEmber);
        // Barbs along the straight line from base to tip; the lower, outer
        // ones orange on both antennae.
        const Pt d{6.1 * s, -5.8};
        const double L = std::hypot(d.x, d.y);
        const Pt u{d.x / L, d.y / L}, n{5.8 / L, 6.1 * s / L};
        for (int j = 1; j <= 8; ++j) {
            const Pt p{.9 * s + j * d.x / 9, -11.8 + j * d.y / 9};
            const double h = .4 + 2 * std::sin(j * kPi / 9);
            for (double k : kSides)
                pk::line(cr, p.x, p.y, p.x + k * h * n.x + .8 * u.x, p.y + k * h * n.y + .8 * u.y, .3,
                         s * k > 0 ? kOrange : 0xC06030, .85);
        }
    }
    pk::glowDot(cr, -4.5, 12.5, 1, kEmber, .8);
    pk::glowDot(cr, 4, 15, .8, kOrange, .8);
    pk::glowDot(cr, 1.5, 16.8, .7, kEmber, .7);
}

void bombardierCase(cairo_t* cr, double s) {
    cairo_move_to(cr, 0, -6);
    cairo_curve_to(cr, 7 * s, -7, 13 * s, -5, 13 * s, 2);
    cairo_curve_to(cr, 13 * s, 11, 9 * s, 18, 0, 20.5);
    cairo_close_path(cr);
}

// A bombardier beetle firing a burst of flame from its tail: charcoal wing
// cases with a glowing lava patch and gold rims, a red pronotum split by
// lava cracks, a bright red head with large yellow eyes.
void paintBombardier(cairo_t* cr, int, int) {
    constexpr unsigned kLegs = 0x5A2418, kCase = 0x24243A;
    pk::glowDot(cr, 0, 26, 6.5, kOrange, .55);
    flame(cr, 0, 22.5, kPi / 2, 7, 2, .95);
    flame(cr, -.8, 23, kPi / 2 + .35, 5, 1.2, .8);
    flame(cr, .8, 23, kPi / 2 - .35, 5, 1.2, .8);
    for (double s : kSides) leg(cr, 5 * s, -11, 12 * s, -15, 14 * s, -21.5, 1.9, kLegs);
    for (double s : kSides) leg(cr, 7 * s, -2, 15.5 * s, -1.5, 20 * s, 4, 1.9, kLegs);
    for (double s : kSides) leg(cr, 7 * s, 7, 14.5 * s, 12.5, 17 * s, 21, 1.9, kLegs);
    pk::segment(cr, 0, 20.5, 5.2, 3.4, dark(kRed, .35), 0);
    disc(cr, 0, 22.4, 2.2);
    fill(cr, 0x100808, 1);
    pk::glowDot(cr, 0, 22.6, 3.2, kEmber, 1);
    for (double s : kSides) {
        disc(cr, 3.2 * s, 21, 1);
        fill(cr, kGold, .9);
    }
    for (double s : kSides) {
        bombardierCase(cr, s);
        pk::chitin(cr, kCase, -2 * s, -8, 14 * s, 21, 1);
        cairo_save(cr);
        bombardierCase(cr, s);
        cairo_clip(cr);
        for (int i = 0; i < 4; ++i) {
            const double x = (2.6 + 2.6 * i) * s;
            cubic(cr, {x, .6 * i - 5}, {x + .6 * s, 5}, {x, 11}, {x - 1.6 * s, 18 - 2.2 * i});
            stroke(cr, 0x08080E, .6, .55);
        }
        curves(cr, {4 * s, 3, 7 * s, -1, 12 * s, 2, 11 * s, 7, 10 * s, 11, 6 * s, 10, 4 * s, 3});
        fillRadial(cr, 7.5 * s, 5, 0, 7.5 * s, 5, 5, {{0, kEmber, .95}, {.45, kOrange, .9}, {1, kRed, .6}});
        cairo_restore(cr);
        bombardierCase(cr, s);
        stroke(cr, kGold, .85, .7);
        pk::filigree(cr, 2 * s, 14.5, 8 * s, 11.5, .3 * s, kGold);
        pk::filigree(cr, 2 * s, -3, 8.5 * s, -3.5, -.3 * s, kGold);
        pk::gem(cr, 7.5 * s, 5, 1.4, 0xFFE0A0);
    }
    pk::line(cr, 0, -5.5, 0, 20, .9, kGold, .9);
    pk::gem(cr, 0, 1, 1.8, kOrange);
    pk::mirrored(cr, {0, -18, 6.2, -17.5, 9.6, -13, 9.2, -7.2, 0, -5.6});
    pk::chitin(cr, kRed, -9.6, -18, 9.6, -5.6, 1);
    for (double s : kSides) {
        lavaCrack(cr, {{2.2 * s, -15.5}, {4.6 * s, -12.5}, {4 * s, -10}, {6.8 * s, -8.4}}, .4);
        pk::filigree(cr, 1.2 * s, -7, 7.5 * s, -9, -.3 * s, kGold);
    }
    pk::line(cr, 0, -17.5, 0, -6.2, .5, dark(kRed, .5), .7);
    for (double s : kSides) {
        cairo_move_to(cr, 2.2 * s, -22);
        cairo_curve_to(cr, 4.6 * s, -24.6, 4 * s, -27.2, s, -28.6);
        cairo_curve_to(cr, 2.6 * s, -26.4, 2.4 * s, -24.4, .8 * s, -23);
        cairo_close_path(cr);
        pk::chitin(cr, 0x2A1A18, .5 * s, -29, 5 * s, -22, .6);
        pk::antenna(cr, 3.4 * s, -22, 10 * s, -28.6, 2 * s, 0x8A3A20, kOrange);
    }
    pk::segment(cr, 0, -20.6, 5, 3.6, 0xE05A22, 0);
    pk::eye(cr, 4, -21.2, 2, kEmber);
    pk::eye(cr, -4, -21.2, 2, kEmber);
}

// A fire fly wrapped in its own blaze: a halo and ring, a fan of flames
// trailing from the abdomen and small flames licking forward over the
// head, glowing seams, huge red eyes.
void paintFireFly(cairo_t* cr, int, int) {
    pk::glowDot(cr, 0, 1, 19, kOrange, .4);
    cairo_arc(cr, 0, 1, 15.5, 0, 2 * kPi);
    strokeKeep(cr, kOrange, .25, 2.4);
    stroke(cr, kEmber, .55, .6);
    struct Tongue {
        double a, l;
    };
    constexpr Tongue kTail[] = {{.55, 7},  {.85, 9.5}, {1.15, 11}, {1.42, 12.5},   {1.72, 11},
                                {2, 9.5}, {2.3, 7},   {2.6, 5},   {kPi / 2, 14}};
    for (const Tongue t : kTail) flame(cr, 5 * std::cos(t.a), 6 + 5 * std::sin(t.a), t.a, t.l, 1.8, .85);
    for (int i = -2; i <= 2; ++i) {
        const double a = .38 * i - kPi / 2;
        flame(cr, 4.5 * std::cos(a), 3.2 * std::sin(a) - 10.5, a, 6.5 - std::abs(i), 1.3, .8);
    }
    constexpr unsigned kLegs = 0x24181A;
    for (double s : kSides) leg(cr, 3.5 * s, -6, 7.5 * s, -8.5, 8.5 * s, -12.5, .9, kLegs);
    for (double s : kSides) leg(cr, 4.5 * s, -2, 9 * s, -1, 10.5 * s, 3, .9, kLegs);
    for (double s : kSides) leg(cr, 3.8 * s, 1.5, 8 * s, 6, 9 * s, 11, .9, kLegs);
    pk::segment(cr, 0, 6.5, 6.4, 6.8, kCharcoal, 0);
    for (int j = 0; j < 3; ++j) {
        const double y = 3.5 + 3.2 * j, f = 5.8 - 1.2 * std::fabs(j - .6);
        lavaCrack(cr, {{-f, y - .6}, {-.4 * f, y + .6}, {.4 * f, y + .6}, {f, y - .6}}, .45);
    }
    lavaCrack(cr, {{0, 1}, {.3, 4}, {-.3, 7.5}, {.2, 11.5}}, .4);
    pk::segment(cr, 0, -3.6, 5.6, 5, 0x3A2A30, 0);
    for (int j = 0; j < 7; ++j) {
        const double a = .42 * j - 2.3;
        for (double s : kSides)
            pk::line(cr, 4.6 * s * std::cos(a), 4 * std::sin(a) - 3.6, 1.32 * 4.6 * s * std::cos(a),
                     1.32 * 4 * std::sin(a) - 3.6, .45, 0x0A0608, .95);
    }
    for (double s : kSides) {
        pk::line(cr, 1.6 * s, -7.5, 2.2 * s, -.5, .8, kOrange, .8);
        pk::filigree(cr, .6 * s, .4, 3.8 * s, -1.8, .3 * s, kGold);
    }
    pk::gem(cr, 0, -3.8, 1.5, kEmber);
    pk::segment(cr, 0, -10.6, 4.8, 3.4, 0x2A1C20, 0);
    pk::eye(cr, 2.9, -11.2, 3.2, 0xFF3A18);
    pk::eye(cr, -2.9, -11.2, 3.2, 0xFF3A18);
    pk::line(cr, 0, -13.8, 0, -9, .7, 0x2A1C20, .95);
    for (double s : kSides) pk::antenna(cr, .6 * s, -13.6, 1.8 * s, -16.2, 0, 0x5A3A2A, kEmber);
}

// A big ant whose charcoal body is split by glowing lava cracks: a
// branching crack over the gaster, a two-knot waist, heavy gold-brown
// mandibles set with glowing dots, elbowed antennae with glowing joints.
void paintLavaAnt(cairo_t* cr, int, int) {
    constexpr unsigned kLegs = 0x2E2630;
    for (double s : kSides) leg(cr, 2.6 * s, -7, 11 * s, -11.5, 15 * s, -19, 1.7, kLegs);
    for (double s : kSides) leg(cr, 3 * s, -4, 13 * s, -3.5, 19.5 * s, 2.5, 1.7, kLegs);
    for (double s : kSides) leg(cr, 2.8 * s, -1.5, 11.5 * s, 6.5, 17 * s, 17, 1.7, kLegs);
    pk::segment(cr, 0, 12.5, 7.2, 8.8, kCharcoal, 0);
    pk::glowDot(cr, 0, 13, 6.5, kRed, .35);
    lavaCrack(cr, {{0, 4.2}, {-1.2, 7.5}, {.6, 10.5}, {-.8, 14}, {.8, 17.5}, {0, 20.6}}, .55);
    lavaCrack(cr, {{-1.2, 7.5}, {-4.2, 9}, {-6.2, 8.2}}, .45);
    lavaCrack(cr, {{.6, 10.5}, {3.8, 11.8}, {5.6, 15}}, .45);
    lavaCrack(cr, {{-.8, 14}, {-3.6, 16.2}, {-4.4, 18.6}}, .4);
    lavaCrack(cr, {{3.8, 11.8}, {6.4, 10.2}}, .35);
    for (double s : kSides) pk::filigree(cr, 2.2 * s, 19, 5.6 * s, 17.4, .3 * s, kGold);
    pk::segment(cr, 0, 2.4, 1.9, 1.5, kCharcoal, 0);
    pk::segment(cr, 0, -.2, 1.6, 1.3, kCharcoal, 0);
    pk::glowDot(cr, 0, 2.4, 1, kOrange, .7);
    curves(cr, {0, -11, 3.6, -11, 4, -7, 2.8, -5.2, 3.4, -3.6, 2.6, -1.6, 0, -1.4, -2.6, -1.6, -3.4, -3.6, -2.8, -5.2,
                -4, -7, -3.6, -11, 0, -11});
    pk::chitin(cr, kCharcoal, -4, -11, 4, -1.4, .8);
    lavaCrack(cr, {{-1.6, -9.8}, {.4, -7.2}, {-.6, -4.6}, {1.2, -2.6}}, .4);
    for (double s : kSides) {
        curves(cr, {2.6 * s, -16.8, 7.4 * s, -18.4, 7.2 * s, -23.4, 1.8 * s, -24.6, 4.2 * s, -22.8, 4.6 * s, -20,
                    1.2 * s, -18.2});
        pk::chitin(cr, mix(kGold, kCharcoal, .35), s, -25, 7.5 * s, -16.5, .7);
        for (int j = 0; j < 3; ++j) {
            const double t = .3 + .2 * j;
            pk::glowDot(cr, (2 + 2.4 * std::sin(t * kPi)) * s, -18.2 - 5.4 * t, .9, kEmber, .9);
        }
        cubic(cr, {1.2 * s, -18.2}, {4.6 * s, -20}, {4.2 * s, -22.8}, {1.8 * s, -24.6});
        stroke(cr, kOrange, .9, .6);
    }
    pk::segment(cr, 0, -13.4, 5.6, 4.6, kCharcoal, 0);
    lavaCrack(cr, {{0, -17.4}, {.6, -15}, {-.4, -12.6}, {.3, -10.2}}, .45);
    lavaCrack(cr, {{.6, -15}, {3.2, -13.6}}, .35);
    lavaCrack(cr, {{-.4, -12.6}, {-3, -11.2}}, .35);
    for (double s : kSides) {
        pk::eye(cr, 4.4 * s, -14.6, 1.6, 0xFFA020);
        pk::line(cr, 2.4 * s, -17, 7 * s, -18, .8, kLegs, 1);
        pk::line(cr, 7 * s, -18, 10 * s, -22.8, .7, kLegs, 1);
        pk::glowDot(cr, 7 * s, -18, 1, kOrange, .7);
        pk::glowDot(cr, 10 * s, -22.8, 1.4, kEmber, .9);
    }
    pk::gem(cr, 0, -15.6, 1.1, kOrange);
}

// ---- bodies 5-9 ------------------------------------------------------------------

// Where hair i of the bee fly's coat starts: a fixed scatter over the body
// from unsigned 32-bit wrap-around arithmetic on i.
Pt beeFlyHair(std::uint32_t i) {
    const std::uint32_t hx = i * 2654435761u, hy = 7u + 40503u * i;
    return {(hx % 1000) / 1000.0 * 9 - 4.5, (hy % 1000) / 1000.0 * 13 - 4.4};
}

// A round furry bee fly: a plump red-brown body in a thick fringe with dark
// bands and paired ember dots, a glowing tail, a long gold-cored proboscis.
void paintBeeFly(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x8A3A1E, kLegs = 0x2A1C18;
    for (double s : kSides) leg(cr, 2.6 * s, -3.4, 5.6 * s, -2, 6.4 * s, 2.6, .4, kLegs);
    for (double s : kSides) leg(cr, 2.8 * s, -.6, 5.8 * s, 3.4, 6.2 * s, 8.8, .4, kLegs);
    for (double s : kSides) leg(cr, 2.4 * s, 2, 5 * s, 8.4, 4.8 * s, 14.6, .45, kLegs);
    fur(cr, 0, 2, 4.8, 7, 64, kBody, 1.4);
    ellipse(cr, 0, 2, 5, 7.2);
    pk::chitin(cr, kBody, -5, -5.2, 5, 9.2, .6);
    cairo_save(cr);
    ellipse(cr, 0, 2, 5, 7.2);
    cairo_clip(cr);
    for (int j = 0; j < 3; ++j) {
        const double y = 2.4 + 2.4 * j;
        cubic(cr, {-6, y}, {-2, y + 1}, {2, y + 1}, {6, y});
        stroke(cr, 0x140A08, .75, 1);
    }
    for (std::uint32_t i = 0; i < 40; ++i) {
        const Pt p = beeFlyHair(i);
        pk::line(cr, p.x, p.y, p.x + .3, p.y + .9, .22, light(kBody, .35), .6);
    }
    cairo_restore(cr);
    for (int k = 0; k < 3; ++k)
        for (double s : kSides) pk::glowDot(cr, (4.6 - .6 * k) * s, 3 + 2.4 * k, 1.1, k == 1 ? kEmber : kOrange, .9);
    pk::glowDot(cr, 0, 9.4, 1.6, kOrange, .8);
    for (const Pt p : {Pt{-1.6, -1.9}, Pt{0, -2.4}, Pt{1.6, -1.9}}) pk::glowDot(cr, p.x, p.y, 1.2, kEmber, .9);
    pk::gem(cr, 0, -2.4, .8, kOrange);
    pk::line(cr, 0, -8.4, 0, -18.6, .75, 0x120A08, 1);
    pk::line(cr, 0, -8.6, 0, -18.4, .3, kGold, .9);
    pk::glowDot(cr, 0, -18.8, 1.4, kEmber, .95);
    fur(cr, 0, -6.8, 2.4, 2, 18, kBody, .7);
    pk::segment(cr, 0, -6.8, 2.6, 2.1, dark(kBody, .35), 0);
    for (double s : kSides) {
        pk::eye(cr, 1.6 * s, -7.2, 1.35, 0xFF8A20);
        pk::line(cr, .5 * s, -8.6, 1.4 * s, -10.4, .3, kLegs, 1);
        pk::glowDot(cr, 1.4 * s, -10.4, .6, kOrange, .8);
    }
}

// A tiny furry moth fly: orange bands, glowing shoulder spots fanning
// yellow rays, long beaded antennae whose outer beads glow. Its whiskers
// all lean the same way on both antennae.
void paintMothFly(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x5A4C48, kLegs = 0x2A2224;
    for (double s : kSides) leg(cr, 1.4 * s, -4, 4 * s, -5, 4.8 * s, -7.6, .35, kLegs);
    for (double s : kSides) leg(cr, 1.6 * s, -2.4, 4.4 * s, -1.6, 5.4 * s, 1, .35, kLegs);
    for (double s : kSides) leg(cr, 1.5 * s, -.8, 4 * s, 2, 4.6 * s, 5.4, .35, kLegs);
    fur(cr, 0, 4, 1.8, 3.6, 30, kBody, .8);
    pk::segment(cr, 0, 4, 2, 3.8, kBody, 0);
    for (int i = 0; i < 3; ++i) pk::line(cr, -1.6, 2.6 + 1.5 * i, 1.6, 2.6 + 1.5 * i, .3, kOrange, .7);
    pk::glowDot(cr, 0, 7.8, 1.2, kOrange, .8);
    fur(cr, 0, -2.4, 2.6, 2.6, 28, light(kBody, .15), 1);
    pk::segment(cr, 0, -2.4, 2.6, 2.6, kBody, 0);
    for (double s : kSides) {
        pk::glowDot(cr, 2.4 * s, -3, 1.8, kOrange, .7);
        for (int e = 0; e < 5; ++e) {
            const double a = .35 * e - 2.2;
            pk::line(cr, 2.2 * s, -3, (2.2 + 2 * std::cos(a)) * s, 1.6 * std::sin(a) - 1.8, .25, kEmber, .8);
        }
    }
    pk::gem(cr, 0, -2.4, .7, kEmber);
    fur(cr, 0, -5.8, 1.5, 1.2, 14, kBody, .6);
    pk::segment(cr, 0, -5.8, 1.6, 1.3, dark(kBody, .3), 0);
    for (double s : kSides) {
        pk::eye(cr, 1.2 * s, -6, .7, 0xFF5020);
        auto P = [s](int j) { return Pt{(.6 + .55 * j) * s, -6.8 - 1.15 * j}; };
        for (int j = 0; j <= 8; ++j) {
            const Pt a = P(j), b = P(j + 1);
            pk::line(cr, a.x, a.y, b.x, b.y, .22, 0x3A2E2C, 1);
            pk::line(cr, b.x, b.y, b.x + .8, b.y + .15, .15, light(kBody, .5), .75);
            pk::line(cr, b.x, b.y, b.x - .8, b.y + .15, .15, light(kBody, .5), .75);
            disc(cr, b.x, b.y, .3);
            fill(cr, j <= 5 ? light(kBody, .3) : kOrange, 1);
        }
        pk::glowDot(cr, P(9).x, P(9).y, 1, kEmber, .9);
    }
}

// A heavy armoured ground cricket: sweeping antennae, huge hind femurs
// striped with glowing cracks, spined tibiae, six cracked abdomen plates,
// a shield of a pronotum ringed by dark gold thorns with glowing points.
void paintArmoredCricket(cairo_t* cr, int, int) {
    constexpr unsigned kShell = 0x2E2228, kLegs = 0x3A2420;
    for (double s : kSides) {
        const Pt a{2 * s, -20}, b{6 * s, -27}, c{14 * s, -29}, d{22 * s, -27};
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cubic(cr, a, b, c, d);
        stroke(cr, 0x120A08, .9, .8);
        cubic(cr, a, b, c, d);
        stroke(cr, kOrange, .8, .35);
        pk::glowDot(cr, 22 * s, -27, 1.4, kEmber, .9);
    }
    for (double s : kSides) {
        leg(cr, 5 * s, -12, 11 * s, -15, 13 * s, -20, 1.2, kLegs);
        leg(cr, 6 * s, -5, 13 * s, -5, 16 * s, 0, 1.2, kLegs);
        curves(cr, {6 * s, -1, 15 * s, -3, 24 * s, 6, 24.6 * s, 15, 23 * s, 17.6, 20 * s, 14.6, 17.4 * s, 11.4,
                    13.6 * s, 6.8, 9 * s, 4.6, 5.6 * s, 4.2});
        pk::chitin(cr, mix(kShell, kRed, .35), 5 * s, -3, 25 * s, 18, .8);
        for (int n = 0; n < 5; ++n) {
            const double g = .2 + .15 * n;
            lavaCrack(cr, {{(9 + 12 * g) * s, 11 * g + .4}, {(10.6 + 12 * g) * s, 11 * g + 2.8}}, .3);
        }
        pk::line(cr, 23.8 * s, 16, 21.6 * s, 29.6, 1.5, kSoot, 1);
        pk::line(cr, 23.8 * s, 16, 21.6 * s, 29.6, 1, kLegs, 1);
        for (int j = 0; j < 4; ++j)
            thorn(cr, (23.4 - .5 * j) * s, 18.6 + 2.6 * j, s > 0 ? .1 : kPi - .1, 1.8, .4, kLegs);
        pk::glowDot(cr, 23.8 * s, 16, 1.8, kOrange, .8);
        pk::glowDot(cr, 21.6 * s, 29.6, 1.3, kEmber, .8);
    }
    for (int m = 5; m >= 0; --m) {
        const double h = 3 + 3.2 * m, B = 9.4 - 1.2 * std::fabs(m - 1.8);
        pk::mirrored(cr, {0, h - .6, .85 * B, h - .4, B, h + 1.4, .88 * B, h + 3.4, 0, h + 3.7});
        pk::chitin(cr, kShell, -B, h - .6, B, h + 3.7, .7);
        lavaCrack(cr, {{-.8 * B, h + 3.4}, {0, h + 3.8}, {.8 * B, h + 3.4}}, .35);
    }
    pk::glowDot(cr, 0, 23, 2.2, kOrange, .7);
    pk::mirrored(cr, {0, -16, 6.4, -15.6, 10.4, -11, 11.2, -3, 8.6, 3.6, 0, 4.4});
    pk::chitin(cr, kShell, -11.2, -16, 11.2, 4.4, 1);
    constexpr Pt kRim[] = {{6.4, -15.6}, {9.2, -12.6}, {10.8, -8.2}, {11, -3.6}, {9.2, 2}};
    for (double s : kSides) {
        // Each rim thorn points away from (0, -6).
        for (const Pt p : kRim) {
            const double a = std::atan2(p.y + 6, p.x);
            thorn(cr, p.x * s, p.y, s > 0 ? a : kPi - a, 4, 1.1, mix(kShell, kGold, .3));
        }
        for (int j = 0; j < 3; ++j)
            thorn(cr, (3 + 1.8 * j) * s, 3.6 * j - 10, .4 * s - kPi / 2, 2.2, .7, mix(kShell, kRed, .4));
        pk::filigree(cr, 1.4 * s, 2.4, 7.4 * s, -.4, .3 * s, kGold);
    }
    lavaCrack(cr, {{0, -15}, {.6, -10}, {-.5, -5}, {.3, 0}, {0, 3.6}}, .45);
    pk::gem(cr, 0, -6.4, 1.5, kOrange);
    for (double s : kSides) {
        cubic(cr, {s, -22.4}, {3.6 * s, -23.4}, {3.8 * s, -25.4}, {1.2 * s, -26});
        stroke(cr, kGold, 1, .9);
    }
    pk::segment(cr, 0, -19, 5.6, 4.2, dark(kShell, .1), 0);
    pk::eye(cr, 4.2, -19.8, 1.8, 0xFFA020);
    pk::eye(cr, -4.2, -19.8, 1.8, 0xFFA020);
    lavaCrack(cr, {{0, -22.6}, {.4, -20.4}, {-.3, -17.6}}, .35);
}

void jewelCase(cairo_t* cr, double s) {
    cairo_move_to(cr, 0, -6);
    cairo_curve_to(cr, 4 * s, -6.4, 6.8 * s, -5.6, 6.8 * s, -1);
    cairo_curve_to(cr, 6.8 * s, 6, 5.4 * s, 12, 2.4 * s, 16.6);
    cairo_line_to(cr, 1.8 * s, 16);
    cairo_line_to(cr, 1.2 * s, 17.8);
    cairo_line_to(cr, .6 * s, 17.2);
    cairo_line_to(cr, 0, 19);
    cairo_close_path(cr);
}

// A jewel beetle: copper wing cases with a red-gold-green sheen, rows of
// punctures converging on a serrated tip, a copper-gold pronotum with
// ridges and a red gem, serrated antennae whose outer teeth glow.
void paintJewelBeetle(cairo_t* cr, int, int) {
    constexpr unsigned kCopper = 0xA8541E, kLegs = 0x3A2016;
    for (double s : kSides) leg(cr, 4.4 * s, -9, 8.2 * s, -10.6, 9.6 * s, -14, .8, kLegs);
    for (double s : kSides) leg(cr, 5.6 * s, -3, 9.4 * s, -2.4, 11.2 * s, .8, .8, kLegs);
    for (double s : kSides) leg(cr, 5 * s, 2, 9 * s, 6, 10 * s, 10.4, .85, kLegs);
    for (double s : kSides) {
        pk::glowDot(cr, 7.4 * s, -2.6, 3.6, kOrange, .6);
        ring(cr, 7.4 * s, -2.6, 1.1, kEmber, .3, .9);
    }
    for (double s : kSides) {
        jewelCase(cr, s);
        pk::chitin(cr, kCopper, -s, -7, 7 * s, 19, .8);
        cairo_save(cr);
        jewelCase(cr, s);
        cairo_clip(cr);
        cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, 7 * s, 0);
        pk::stop(sheen, 0, kRed, .45);
        pk::stop(sheen, .45, kGold, .25);
        pk::stop(sheen, 1, 0x58A048, .35);
        cairo_set_source(cr, sheen);
        cairo_paint(cr);
        cairo_pattern_destroy(sheen);
        for (int j = 0; j < 3; ++j) {
            const double x0 = 1.6 + 1.6 * j;
            for (int d = 0; d < 9; ++d) {
                const double y = 2.2 * d - 4;
                const double x = y <= 4 ? x0 : x0 * (1 - (y - 4) / 18);
                disc(cr, x * s, y, .32);
                fill(cr, 0x200806, .7);
            }
        }
        pk::glowDot(cr, 3.6 * s, 6, 2.2, kOrange, .7);
        cairo_restore(cr);
        jewelCase(cr, s);
        stroke(cr, 0x140604, .9, .6);
        pk::filigree(cr, .8 * s, 12, 3.6 * s, 9, .3 * s, kGold);
    }
    pk::line(cr, 0, -5.6, 0, 18.6, .5, kEmber, .8);
    pk::mirrored(cr, {0, -13.4, 4.4, -13.2, 6.6, -10, 7.2, -6.6, 0, -6});
    pk::chitin(cr, mix(kCopper, kGold, .35), -7.2, -13.4, 7.2, -6, .8);
    for (int i = 0; i < 4; ++i) {
        const double y = 1.5 * i - 12.2, w = 4 + .7 * i;
        cubic(cr, {-w, y}, {-.4 * w, y + .6}, {.4 * w, y + .6}, {w, y});
        stroke(cr, 0x2A0E06, .55, .3);
    }
    pk::glowDot(cr, 0, -9.6, 2.2, kEmber, .5);
    pk::gem(cr, 0, -9.6, 1, 0xFF4A18);
    pk::segment(cr, 0, -15, 3.6, 2.2, mix(kCopper, kRed, .3), 0);
    for (double s : kSides) {
        cairo_save(cr);
        cairo_translate(cr, 2.9 * s, -15);
        cairo_scale(cr, .8, 1.3);
        pk::eye(cr, 0, 0, 1.45, kEmber);
        cairo_restore(cr);
        pk::line(cr, 1.2 * s, -16.8, 2.1 * s, -17.7, .45, kLegs, 1);
        Pt p{2.1 * s, -17.7};
        for (int t = 0; t < 6; ++t) {
            pk::line(cr, p.x, p.y, p.x + .8 * s, p.y + .2, .4, t < 3 ? kLegs : kOrange, 1);
            if (t == 5) break;
            pk::line(cr, p.x, p.y, p.x + .9 * s, p.y - .9, .45, kLegs, 1);
            p = {p.x + .9 * s, p.y - .9};
        }
        pk::glowDot(cr, p.x, p.y, 1, kEmber, .8);
    }
}

void hermitShell(cairo_t* cr) { ellipse(cr, 1, 9, 11, 13); }

// A hermit crab in a charcoal snail shell whose spiral glows like a lava
// seam: gold-banded walking legs, a red carapace, one big and one small
// pincer (the big one on the right), eyes on stalks and long feelers.
void paintHermitCrab(cairo_t* cr, int, int) {
    constexpr unsigned kLimb = 0x8A3018, kShellRed = 0xB8401C;
    for (double s : kSides) {
        leg(cr, 4 * s, -6.4, 12 * s, -8.4, 17.6 * s, -4, 1.3, kLimb, kEmber);
        leg(cr, 4.4 * s, -3.6, 12.6 * s, -1, 16.4 * s, 5.4, 1.3, kLimb, kEmber);
        for (double u : {.35, .7}) {
            const double x0 = (4 + 8 * u) * s, y0 = -6.4 - 2 * u;
            pk::line(cr, x0, y0 - .8, x0, y0 + .8, .5, kGold, .8);
            const double x1 = (4.4 + 8.2 * u) * s, y1 = 2.6 * u - 3.6;
            pk::line(cr, x1, y1 - .8, x1, y1 + .8, .5, kGold, .8);
        }
    }
    pk::glowDot(cr, 1, 9, 14, kRed, .3);
    hermitShell(cr);
    pk::chitin(cr, kCharcoal, -10, -4, 12, 22, 1);
    cairo_save(cr);
    hermitShell(cr);
    cairo_clip(cr);
    // 1.3 clockwise turns from the top, shrinking to .12 of the radii.
    std::vector<double> spiral;
    for (int k = 0; k <= 90; ++k) {
        const double t = k / 90.0 * 2.6 * kPi - kPi / 2, f = 1 - .88 * k / 90;
        spiral.push_back(2.6 + 9 * f * std::cos(t));
        spiral.push_back(11 + 11 * f * std::sin(t));
    }
    auto spiralPath = [&] {
        cairo_move_to(cr, spiral[0], spiral[1]);
        for (std::size_t i = 2; i < spiral.size(); i += 2) cairo_line_to(cr, spiral[i], spiral[i + 1]);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    struct Pass {
        unsigned c;
        double alpha, width;
    };
    for (const Pass p : {Pass{kOrange, .3, 2.4}, Pass{kLava, .9, .9}, Pass{kWhiteHot, .9, .35}}) {
        spiralPath();
        stroke(cr, p.c, p.alpha, p.width);
    }
    for (int k = 4; k <= 69; k += 5) {
        const double t = k / 90.0 * 2.6 * kPi - kPi / 2, f = 1 - .88 * k / 90;
        const double x = spiral[2 * k], y = spiral[2 * k + 1];
        pk::line(cr, x, y, x + 2.4 * f * std::cos(t), y + 2.8 * f * std::sin(t), .3, 0x060408, .6);
    }
    pk::glowDot(cr, 2.8, 11.2, 2.6, kEmber, .9);
    cairo_restore(cr);
    hermitShell(cr);
    stroke(cr, kGold, .75, .5);
    for (int i = 0; i < 4; ++i) {
        const double a = .75 * i - .2;
        const double x = 1 + 9.6 * std::cos(a), y = 9 + 11.4 * std::sin(a);
        pk::segment(cr, x, y, 1.3, 1.3, mix(kCharcoal, kRed, .3), 0);
        pk::glowDot(cr, x, y, 1, kEmber, .95);
    }
    ellipse(cr, 0, -2.6, 6, 2.4);
    fill(cr, 0x080406, .85);
    pk::mirrored(cr, {0, -10.4, 2.6, -10, 4.6, -7.6, 4.8, -4.6, 3.6, -2.4, 0, -2});
    pk::chitin(cr, kShellRed, -4.8, -10.4, 4.8, -2, .8);
    for (double s : kSides) {
        lavaCrack(cr, {{s, -8.6}, {2.4 * s, -6.6}, {3.6 * s, -5.8}}, .25);
        pk::filigree(cr, .8 * s, -3.2, 3.8 * s, -4.4, .3 * s, kGold);
    }
    pk::gem(cr, 0, -6.4, 1, kEmber);
    leg(cr, 3.6, -8.6, 8.4, -9.4, 9.6, -11.8, 1.6, kLimb, kEmber);
    leg(cr, -3.6, -8.6, -6.8, -10.4, -7.6, -12.8, 1.2, kLimb, kEmber);
    claw(cr, 9.6, -11.4, 1, 1.6, kShellRed);
    claw(cr, -7.4, -12.4, -1, 1.2, kShellRed);
    for (double s : kSides) {
        pk::line(cr, s, -10, 2 * s, -14.6, .7, kLimb, 1);
        pk::eye(cr, 2 * s, -15, 1.1, 0xFFC040);
        feeler(cr, .6 * s, -10.2, 6 * s, -25, -2.6 * s, .3, kLimb, kOrange);
        feeler(cr, .4 * s, -10.2, 1.2 * s, -17.2, 0, .25, kLimb, kEmber);
    }
}

// ---- bodies 10-14 ----------------------------------------------------------------

// A snakefly: a slender banded abdomen ending in a long glowing
// ovipositor, the long thin neck of its kind marked by three glowing
// rings, a narrow head with amber eyes and fine glowing feelers.
void paintSnakefly(cairo_t* cr, int, int) {
    constexpr unsigned kBody = 0x3C3036, kLegs = 0x2C2228;
    for (double s : kSides) leg(cr, 1.2 * s, -3.8, 4.4 * s, -4.6, 5.6 * s, -7.8, .45, kLegs);
    for (double s : kSides) leg(cr, 1.5 * s, -1.6, 5 * s, -.8, 6.4 * s, 2.2, .45, kLegs);
    for (double s : kSides) leg(cr, 1.4 * s, .4, 4.8 * s, 3.8, 5.8 * s, 7.8, .5, kLegs);
    pk::line(cr, 0, 11.6, 0, 19, .75, 0x140C10, 1);
    pk::energyLine(cr, 0, 12, 0, 18.8, kOrange, .3);
    pk::glowDot(cr, 0, 19.2, 1.6, kEmber, .95);
    for (int n = 6; n >= 0; --n) {
        const double y = 2.6 + 1.5 * n, rx = 1.95 - .17 * std::fabs(n - 1.5);
        pk::segment(cr, 0, y, rx, 1, kBody, 0);
        pk::line(cr, -.8 * rx, y + .75, .8 * rx, y + .75, .3, kGold, .8);
    }
    pk::glowDot(cr, 0, 5, 2.4, kOrange, .4);
    pk::segment(cr, 0, -1.6, 2.3, 3, kBody, 0);
    for (double s : kSides) pk::filigree(cr, .4 * s, .8, 1.8 * s, -3.4, .3 * s, kGold);
    pk::mirrored(cr, {0, -13, .8, -12.8, .7, -9, 1, -5.6, 1.4, -4.2, 0, -4});
    pk::chitin(cr, kBody, -1.4, -13, 1.4, -4, .5);
    for (int i = 0; i < 3; ++i) ring(cr, 0, 2.6 * i - 11.2, .9 + .1 * i, kOrange, .25, .85);
    pk::mirrored(cr, {0, -18.4, 1.4, -18, 2.2, -16.6, 2, -14.4, 1, -12.6, 0, -12.4});
    pk::chitin(cr, dark(kBody, .15), -2.2, -18.4, 2.2, -12.4, .6);
    pk::line(cr, 0, -17.8, 0, -13, .3, kOrange, .8);
    for (double s : kSides) {
        pk::eye(cr, 1.6 * s, -16.6, .9, 0xFFC040);
        feeler(cr, .9 * s, -18, 4.6 * s, -19.6, .2 * s, .25, 0x5A4A50, kEmber);
        pk::line(cr, .4 * s, -18.3, .7 * s, -19.2, .35, kGold, .9);
    }
}

// One red fore wing (corium) of the firebug.
void fireBugCorium(cairo_t* cr, double s) {
    cairo_move_to(cr, .6 * s, -4.6);
    cairo_line_to(cr, 5.6 * s, -4.4);
    cairo_curve_to(cr, 6.8 * s, -.6, 6.6 * s, 4.6, 5.2 * s, 8.6);
    cairo_line_to(cr, .6 * s, 8.6);
    cairo_line_to(cr, .6 * s, 1.4);
    cairo_line_to(cr, 2.6 * s, -.6);
    cairo_close_path(cr);
}

// A red firebug: red fore wings each with a black spot in a glowing ring,
// dark membrane veins at the rear, a red pronotum with two black patches
// in glowing rings, antennae whose joints glow.
void paintFireBug(cairo_t* cr, int, int) {
    constexpr unsigned kBlack = 0x1A1216, kRedWing = 0xC8301A, kLegs = 0x221618;
    for (double s : kSides) leg(cr, 3 * s, -7.6, 6.6 * s, -9.6, 7.6 * s, -13, .6, kLegs);
    for (double s : kSides) leg(cr, 4.4 * s, -3.4, 8 * s, -2.6, 9.4 * s, .6, .6, kLegs);
    for (double s : kSides) leg(cr, 4.4 * s, .4, 8 * s, 4.4, 8.8 * s, 8.8, .65, kLegs);
    pk::mirrored(cr, {0, -5, 5.4, -4.8, 6.4, -1, 6.4, 5, 5.4, 10.4, 3, 13.4, 0, 14});
    pk::chitin(cr, kBlack, -6.4, -5, 6.4, 14, .8);
    for (double s : kSides) {
        for (int j = 0; j < 4; ++j) pk::line(cr, .6 * s, 8.4, (1 + 1.2 * j) * s, 13.4 - .6 * j, .25, 0x3A2A30, .9);
        fireBugCorium(cr, s);
        pk::chitin(cr, kRedWing, .6 * s, -4.6, 6.8 * s, 8.6, .6);
        disc(cr, 3.8 * s, 4, 1.5);
        fill(cr, kBlack, 1);
        ring(cr, 3.8 * s, 4, 1.7, kEmber, .3, .9);
        pk::glowDot(cr, 3.8 * s, 4, .7, kOrange, .9);
        disc(cr, 3.4 * s, 0, .7);
        fill(cr, kBlack, .9);
        pk::line(cr, 5.4 * s, -3.8, 6 * s, 4, .3, light(kRedWing, .4), .7);
    }
    pk::mirrored(cr, {0, -5, 2.4, -4.8, 0, 1.6});
    pk::chitin(cr, kBlack, -2.4, -5, 2.4, 1.6, .5);
    pk::glowDot(cr, 0, -2.6, 1, kOrange, .7);
    pk::mirrored(cr, {0, -9.4, 3, -9.2, 5.2, -6.6, 5.8, -4.8, 0, -4.6});
    pk::chitin(cr, kRedWing, -5.8, -9.4, 5.8, -4.6, .7);
    for (double s : kSides) {
        ellipse(cr, 1.8 * s, -6.8, 1.2, .9);
        fill(cr, kBlack, 1);
        ring(cr, 1.8 * s, -6.8, 1.35, kOrange, .22, .7);
    }
    pk::mirrored(cr, {0, -12.6, 1.2, -12.4, 2, -10.8, 1.8, -9.2, 0, -9});
    pk::chitin(cr, kBlack, -2, -12.6, 2, -9, .5);
    for (double s : kSides) {
        pk::eye(cr, 2.2 * s, -10.4, .8, 0xFF5020);
        pk::line(cr, .8 * s, -12.2, 2.6 * s, -14.6, .55, kBlack, 1);
        pk::line(cr, 2.6 * s, -14.6, 3.6 * s, -17, .5, kBlack, 1);
        pk::line(cr, 3.6 * s, -17, 5.2 * s, -18.4, .5, kBlack, 1);
        pk::glowDot(cr, 2.6 * s, -14.6, .7, kOrange, .8);
        pk::glowDot(cr, 3.6 * s, -17, .7, kOrange, .8);
        pk::glowDot(cr, 5.2 * s, -18.4, 1.2, kEmber, .9);
    }
}

void waterBugShield(cairo_t* cr) {
    pk::mirrored(cr, {0, -7, 8.4, -6.6, 11.6, -2, 12, 6, 11, 14, 7.6, 20.6, 3.2, 23.4, 0, 23.8});
}

// A giant water bug: breathing tubes glowing at the tail, hair-fringed
// swimming legs, raptorial front legs with glowing hooks, a broad shield
// whose rear glows in concentric rings, a pronotum crossed by a crack.
void paintWaterBug(cairo_t* cr, int, int) {
    constexpr unsigned kShell = 0x2E2A30, kLegs = 0x3A2E2C;
    const unsigned hair = light(kOrange, .2);
    for (double s : kSides) {
        pk::line(cr, s, 23, 1.6 * s, 28.6, .9, 0x18100E, 1);
        pk::glowDot(cr, 1.6 * s, 28.8, 1.4, kOrange, .85);
    }
    for (double s : kSides) {
        // The two fringes of one side point to opposite sides of their legs.
        leg(cr, 8 * s, 2, 16 * s, 4.5, 23.5 * s, 1, 1.7, kLegs);
        fringe(cr, 16.4 * s, 5.4, 23.6 * s, 2.2, 7, -1.6 * s, hair);
        leg(cr, 8 * s, 10, 16.5 * s, 16.5, 20.5 * s, 27, 1.9, kLegs);
        fringe(cr, 17 * s, 17.6, 20.8 * s, 27.4, 8, 1.8 * s, hair);
        pk::glowDot(cr, 22 * s, 3.6, 1.2, kEmber, .9);
        pk::glowDot(cr, 19.6 * s, 25, 1.3, kEmber, .9);
    }
    for (double s : kSides) {
        curves(cr, {4.8 * s, -12.8, 9 * s, -15.6, 13 * s, -17.6, 14.6 * s, -21, 14 * s, -23, 11 * s, -21.6, 9 * s,
                    -18.6, 7.4 * s, -16.8, 5.6 * s, -15.6, 4 * s, -15});
        pk::chitin(cr, mix(kShell, kRed, .35), 4 * s, -23, 14.6 * s, -12.8, .8);
        leg(cr, 14 * s, -21.2, 11 * s, -25.6, 6.2 * s, -27.6, 1.1, kLegs, kEmber);
        pk::line(cr, 6.2 * s, -27.6, 4.4 * s, -26.2, .7, kGold, 1);
        for (int j = 0; j < 3; ++j) pk::glowDot(cr, (12.4 - 1.8 * j) * s, -24.6 - .9 * j, .6, kEmber, .9);
    }
    waterBugShield(cr);
    pk::chitin(cr, kShell, -12, -7, 12, 24, 1.1);
    cairo_save(cr);
    waterBugShield(cr);
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) ring(cr, 0, 8, 2.2 + 3.4 * i, i % 2 ? kOrange : kRed, .45 - .05 * i, .85 - .12 * i);
    pk::glowDot(cr, 0, 8, 3.2, kEmber, .8);
    for (double s : kSides)
        for (int j = 0; j < 5; ++j) pk::line(cr, .4 * s, 16.4, (2 + 2 * j) * s, 24 - 1.2 * j, .3, 0x0E0A0C, .8);
    cairo_restore(cr);
    waterBugShield(cr);
    stroke(cr, kSoot, .9, .9);
    cubic(cr, {-10.4, 13}, {-5, 17.4}, {5, 17.4}, {10.4, 13});
    stroke(cr, kGold, .8, .55);
    for (double s : kSides) pk::filigree(cr, 9.4 * s, -2, 10.8 * s, 8, -.3 * s, kGold);
    pk::mirrored(cr, {0, -15.2, 5.6, -15, 9.6, -9.6, 9.2, -6.4, 0, -6.2});
    pk::chitin(cr, dark(kShell, .1), -9.6, -15.2, 9.6, -6.2, 1);
    lavaCrack(cr, {{-6.6, -8.4}, {-3, -9.6}, {0, -8.8}, {3, -9.6}, {6.6, -8.4}}, .4);
    pk::gem(cr, 0, -12.2, 1.4, kOrange);
    pk::mirrored(cr, {0, -22, 2, -20.6, 4.6, -16.8, 4.4, -14.8, 0, -14.6});
    pk::chitin(cr, kShell, -4.6, -22, 4.6, -14.6, .8);
    pk::line(cr, 0, -22.4, 0, -24.2, .9, 0x18100E, 1);
    pk::glowDot(cr, 0, -24.4, 1.2, kEmber, .9);
    pk::eye(cr, 3.8, -17.4, 1.7, 0xFFA020);
    pk::eye(cr, -3.8, -17.4, 1.7, 0xFFA020);
}

// An orb-weaver resting in its glowing web: radial and spiral threads,
// dew drops, glowing knee rings, a round abdomen with a column of glowing
// dots and a ringed cross, a cephalothorax split by a crack.
void paintOrbWeaver(cairo_t* cr, int, int) {
    constexpr unsigned kLegs = 0x2C2228;
    pk::glowDot(cr, 0, 2, 22, kOrange, .18);
    for (int i = 0; i < 18; ++i) {
        const double a = i * kPi / 9 + .08;
        pk::line(cr, 2 * std::cos(a), 2 + 2 * std::sin(a), 21.5 * std::cos(a), 2 + 21.5 * std::sin(a), .25, kEmber, .5);
    }
    for (int j = 0; j < 6; ++j) ring(cr, 0, 2, 5.5 + 3.1 * j, j % 2 ? kOrange : kEmber, .18, .55 - .04 * j);
    for (int c = 0; c < 12; ++c) {
        const double a = .52 * c + .3, r = 8.6 + 3.1 * (c % 4);
        pk::glowDot(cr, r * std::cos(a), 2 + r * std::sin(a), .7, 0xFFF0C0, .8);
    }
    for (double s : kSides) {
        leg(cr, 2.6 * s, -6.6, 8 * s, -13, 9.4 * s, -20, .8, kLegs);
        leg(cr, 3.4 * s, -5, 11 * s, -8.4, 17 * s, -11, .8, kLegs);
        leg(cr, 3.6 * s, -3.4, 10 * s, -1.6, 14 * s, 4, .75, kLegs);
        leg(cr, 3 * s, -2, 8.6 * s, 4.4, 10.6 * s, 13, .8, kLegs);
        for (const Pt k : {Pt{8, -13}, Pt{11, -8.4}, Pt{10, -1.6}, Pt{8.6, 4.4}}) ring(cr, k.x * s, k.y, 1, kOrange, .22, .8);
    }
    pk::segment(cr, 0, 5.6, 6.6, 7.6, kCharcoal, 0);
    pk::glowDot(cr, 0, 5.6, 5, kRed, .35);
    for (int f = 0; f < 5; ++f) {
        if (f == 1) pk::glowDot(cr, 0, 1 + 2.2 * f, 1.4, 0xFFF0C0, .95);
        else pk::glowDot(cr, 0, 1 + 2.2 * f, 1, kEmber, .95);
    }
    for (double s : kSides) {
        pk::glowDot(cr, 2 * s, 3.2, 1, kEmber, .95);
        pk::glowDot(cr, 3.6 * s, 3.6, .8, kOrange, .9);
        cubic(cr, {1.6 * s, 7.6}, {5.6 * s, 7}, {5.8 * s, 10.6}, {2 * s, 12.4});
        stroke(cr, kGold, .85, .4);
        pk::filigree(cr, 2.2 * s, -.6, 5.4 * s, 2, .3 * s, kGold);
    }
    ring(cr, 0, 3.2, 1.9, kEmber, .25, .85);
    pk::glowDot(cr, 0, 13.2, 1.4, kEmber, .9);
    pk::segment(cr, 0, -4.6, 4, 3.6, dark(kCharcoal, .1), 0);
    lavaCrack(cr, {{0, -7.6}, {.3, -5.6}, {-.2, -3}}, .3);
    for (double s : kSides) {
        pk::line(cr, .9 * s, -7.8, 1.1 * s, -9.8, .9, 0x1A1214, 1);
        pk::glowDot(cr, 1.1 * s, -9.8, .8, kOrange, .9);
        pk::eye(cr, .7 * s, -7, .55, kEmber);
        pk::eye(cr, .8 * s, -5.9, .42, 0xFFA020);
        pk::eye(cr, 2 * s, -7, .4, 0xFF6A20);
        pk::eye(cr, 2.2 * s, -6, .36, 0xFF6A20);
    }
}

// A scorpion of cooling magma: a six-segment tail curling to the right
// whose segments redden toward a glowing sting bulb, seven overlapping
// cracked plates, pedipalps with cracked pincers, a cracked carapace.
void paintMagmaScorpion(cairo_t* cr, int, int) {
    constexpr unsigned kLegs = 0x2E2430;
    for (double s : kSides) leg(cr, 4.4 * s, -8, 10 * s, -10.4, 13 * s, -13.6, 1, kLegs);
    for (double s : kSides) leg(cr, 5 * s, -5.6, 11.4 * s, -5.4, 15 * s, -2.4, 1, kLegs);
    for (double s : kSides) leg(cr, 5.2 * s, -3, 11 * s, .6, 14.2 * s, 5, 1.05, kLegs);
    for (double s : kSides) leg(cr, 4.8 * s, -.4, 9.6 * s, 5.4, 11.6 * s, 10.6, 1.1, kLegs);
    constexpr Pt kTail[] = {{0, 10.4}, {.4, 13.4}, {1.6, 16.4}, {3.8, 19}, {6.8, 20.6}, {10.2, 20.6}, {13, 18.8}};
    const unsigned tailColours[] = {kCharcoal,          mix(kCharcoal, kRed, .25), mix(kCharcoal, kRed, .45),
                                    mix(kCharcoal, kRed, .65), kRed, kRed};
    for (int i = 0; i < 6; ++i) {
        const Pt a = kTail[i], b = kTail[i + 1];
        const double dx = b.x - a.x, dy = b.y - a.y;
        pk::segment(cr, (a.x + b.x) / 2, (a.y + b.y) / 2, .62 * std::hypot(dx, dy), 2.6 - .15 * i, tailColours[i],
                    std::atan2(dy, dx));
        lavaCrack(cr, {{(3 * a.x + b.x) / 4, (3 * a.y + b.y) / 4}, {(a.x + 3 * b.x) / 4, (a.y + 3 * b.y) / 4}},
                  .25 + .03 * i);
    }
    for (int j = 1; j <= 5; ++j) ring(cr, kTail[j].x, kTail[j].y, 1.9 - .1 * j, kOrange, .25, .75);
    pk::glowDot(cr, 14.4, 16.6, 5, kOrange, .5);
    pk::segment(cr, 14.4, 16.6, 2.6, 2.1, kRed, -.9);
    pk::glowDot(cr, 14, 17, 1.6, kEmber, .9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cubic(cr, {15.6, 14.8}, {16.4, 12.6}, {15.6, 10.8}, {13.8, 10.2});
    stroke(cr, 0x100808, 1, 1);
    cubic(cr, {15.6, 14.8}, {16.4, 12.6}, {15.6, 10.8}, {13.8, 10.2});
    stroke(cr, kGold, .9, .4);
    pk::glowDot(cr, 13.8, 10.2, 1.8, kEmber, 1);
    for (int n = 6; n >= 0; --n) {
        const double w = 6 - 1.1 * std::max(n - 3, 0), o = 1.95 * n - 2.8;
        pk::mirrored(cr, {0, o - .3, .85 * w, o - .2, w, o + .9, .9 * w, o + 2.1, 0, o + 2.3});
        pk::chitin(cr, kCharcoal, -w, o - .3, w, o + 2.3, .6);
        lavaCrack(cr, {{-.8 * w, o + 2.1}, {-.3 * w, o + 2.3}, {.3 * w, o + 2.3}, {.8 * w, o + 2.1}}, .3);
    }
    lavaCrack(cr, {{0, -2.6}, {.4, 2}, {-.3, 6.4}, {.2, 10}}, .35);
    for (double s : kSides) {
        leg(cr, 3.6 * s, -10.6, 8.6 * s, -12.4, 9.4 * s, -16.4, 1.6, kLegs);
        cairo_move_to(cr, 9.6 * s, -15.4);
        cairo_curve_to(cr, 13 * s, -16.6, 13 * s, -21, 10.6 * s, -23.6);
        cairo_line_to(cr, 8.6 * s, -25.8);
        cairo_curve_to(cr, 8.8 * s, -23.6, 9 * s, -22.4, 8 * s, -21.4);
        cairo_line_to(cr, 5 * s, -24.2);
        cairo_curve_to(cr, 5.6 * s, -21.4, 6 * s, -19, 7.6 * s, -16.4);
        cairo_close_path(cr);
        pk::chitin(cr, mix(kCharcoal, kRed, .5), 5 * s, -26, 13 * s, -15.4, .8);
        lavaCrack(cr, {{10.6 * s, -17}, {11.2 * s, -19.4}, {10 * s, -21.6}}, .3);
        pk::glowDot(cr, 8.6 * s, -25.6, 1.3, kEmber, .9);
        pk::glowDot(cr, 5 * s, -24, 1.1, kOrange, .9);
        pk::filigree(cr, 8.2 * s, -16, 11.4 * s, -18.4, .3 * s, kGold);
    }
    pk::mirrored(cr, {0, -13.4, 3.6, -13, 5.6, -9, 5.8, -4.4, 4.4, -2.6, 0, -2.4});
    pk::chitin(cr, kCharcoal, -5.8, -13.4, 5.8, -2.4, .9);
    lavaCrack(cr, {{-3.6, -5}, {-1.4, -6.6}, {0, -6}, {1.4, -6.6}, {3.6, -5}}, .35);
    for (double s : kSides) {
        pk::eye(cr, .9 * s, -9.4, .85, kEmber);
        for (int k = 0; k < 3; ++k) pk::glowDot(cr, (3.6 + .6 * k) * s, -12 + .6 * k, .55, kOrange, .95);
        pk::line(cr, .8 * s, -13.2, 1.2 * s, -15.2, .8, 0x1A1214, 1);
        pk::glowDot(cr, 1.2 * s, -15.2, .8, kOrange, .8);
    }
    pk::filigree(cr, -2.4, -3.4, 2.4, -3.4, .4, kGold);
}

// ---- looks -----------------------------------------------------------------------

// The fifteen looks of the volcano, by index (role L, F, H, S, G by index
// mod 5). Every field not named keeps the record's default: a wingless
// insect keeps the default wing colour and beat, unused slots
// (0, 0, 30, 1, 0, 0). Five fly the ember wing (kind 7).
constexpr InsectLook kLooks[15] = {
    {.paint = paintFireWasp, .size = 40, .wingKind = 1, .wingColor = 0xFF8A30, .wingCount = 2,
     .wings = {{2.6, -7.5, 19, .8, -8, 0}, {2.6, -4.5, 13, .75, 18, .1}}, .flapRate = 28, .flapDepth = .55,
     .wobble = .03},
    {.paint = paintEmberMoth, .size = 40, .wingKind = 7, .wingColor = 0xFF6A20, .wingCount = 2,
     .wings = {{2.6, -5.5, 21, 1, -16, 0}, {2.6, -1.5, 15, 1, 28, .08}}, .flapRate = 11, .flapDepth = .45,
     .wobble = .03},
    {.paint = paintBombardier, .size = 64, .wingKind = 7, .wingColor = 0xFF5A1A, .wingCount = 1,
     .wings = {{7, -4, 29, .8, 28, 0}}, .flapRate = 20, .flapDepth = .5, .wobble = .03},
    {.paint = paintFireFly, .size = 48, .wingKind = 3, .wingColor = 0xFF9040, .wingCount = 1,
     .wings = {{4, -4.5, 20, .9, 26, 0}}, .flapRate = 30, .flapDepth = .5, .wobble = .03},
    {.paint = paintLavaAnt, .size = 52},
    {.paint = paintBeeFly, .size = 40, .wingKind = 3, .wingColor = 0xA05020, .wingCount = 1,
     .wings = {{3.4, -3, 17, .6, 22, 0}}, .flapRate = 34, .flapDepth = .6, .wobble = .02},
    {.paint = paintMothFly, .size = 40, .wingKind = 2, .wingColor = 0x6A5850, .wingCount = 1,
     .wings = {{2, -2.6, 16, .8, 40, 0}}, .flapRate = 16, .flapDepth = .5, .wobble = .02},
    {.paint = paintArmoredCricket, .size = 64, .wingKind = 7, .wingColor = 0xFF4A18, .wingCount = 1,
     .wings = {{6, -4, 22, .55, 20, 0}}, .flapRate = 18, .flapDepth = .5, .wobble = .02},
    {.paint = paintJewelBeetle, .size = 48, .wingKind = 3, .wingColor = 0xFFB050, .wingCount = 1,
     .wings = {{4, -4, 20, .8, 24, 0}}, .flapRate = 26, .flapDepth = .5, .wobble = .012},
    {.paint = paintHermitCrab, .size = 52, .wobble = .01},
    {.paint = paintSnakefly, .size = 40, .wingKind = 4, .wingColor = 0xFFD070, .wingCount = 2,
     .wings = {{1.8, -2.6, 16, .5, 36, 0}, {1.8, -.6, 14, .45, 52, .05}}, .flapRate = 20, .flapDepth = .5,
     .wobble = .035},
    {.paint = paintFireBug, .size = 40, .wingKind = 7, .wingColor = 0xFF5A20, .wingCount = 1,
     .wings = {{3.5, -2, 15, .7, 20, 0}}, .flapRate = 18, .flapDepth = .5, .wobble = .012},
    {.paint = paintWaterBug, .size = 64, .wingKind = 7, .wingColor = 0xFF6A20, .wingCount = 1,
     .wings = {{7, -4, 26, .8, 30, 0}}, .flapRate = 16, .flapDepth = .5, .wobble = .01},
    {.paint = paintOrbWeaver, .size = 48, .wobble = .02},
    {.paint = paintMagmaScorpion, .size = 52},
};

}  // namespace

InsectLook insectLookW5(int index) {
    // The magma scorpion stands in for any index out of range.
    InsectLook look = kLooks[index >= 0 && index < 15 ? index : 14];
    look.a = index;
    return look;
}

}  // namespace gfx
