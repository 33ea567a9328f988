// The furred beasts of the Jungle Planet, seen from above with the head up:
// the rosetted jaguar, the monkey holding up two glowing flowers, the
// silver-chested gorilla and the sloth hanging under its mossy branch. Fur
// strands are collected and stroked by tone, three strokes a call; each
// painter's Rnd runs through its layers in paint order.
#include <cairo.h>

#include <cmath>
#include <utility>
#include <vector>

#include "art/beasts/beasts_w6_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::jungle {

namespace {

// Four toes fanned about angle a and a pad over their inner ends; with
// claws, each toe gets one at once.
struct Paw {
    // Centre, size and toe direction. The angle a is in radians with y running down, so kPi / 2
    // points the toes to the bottom of the picture and -kPi / 2 to the top.
    double cx, cy, r, a;
    unsigned c;
    bool claws = false;
};
void paw(cairo_t* cr, const Paw& p) {
    for (int i = 0; i <= 3; ++i) {
        // The toes sit at -0.57, -0.19, 0.19 and 0.57 radians from a, evenly to both sides of it.
        const double t = p.a + (i - 1.5) * 0.38;
        const V toe = V{p.cx, p.cy} + (0.95 * p.r) * dir(t);
        cairo_new_path(cr);
        ellipse(cr, toe.x, toe.y, 0.42 * p.r, 0.26 * p.r, t);
        flesh(cr, p.c, toe.x, toe.y, 0.45 * p.r);
        if (p.claws) {
            // A toe reaches 0.42 r past its centre and the claw starts at 0.3 r, so its root lies
            // inside the toe and no gap shows between them.
            const V base = toe + (0.3 * p.r) * dir(t);
            claw(cr, base.x, base.y, t, 0.55 * p.r, 0.22 * p.r, 0xe8dcc0, 0.35);
        }
    }
    cairo_new_path(cr);
    // The pad goes on last. It reaches forward to 0.7 r while the toes begin at 0.53 r, so it
    // hides their inner ends.
    ellipse(cr, p.cx - 0.1 * p.r * std::cos(p.a), p.cy - 0.1 * p.r * std::sin(p.a), 0.8 * p.r, 0.7 * p.r, p.a);
    flesh(cr, p.c, p.cx, p.cy, p.r);
}

// ---- jaguar --------------------------------------------------------------------------

constexpr unsigned kJaguar = 0xd8962e, kSpot = 0x24160c;

// Spots of about `size` scattered over a box.
struct Spots {
    int count;
    double size;
    Box box;
};

// The spots as one path of turned ellipses; five draws each.
void spots(cairo_t* cr, Rnd& rnd, const Spots& p) {
    const double k = p.size, x0 = p.box.x0, x1 = p.box.x1, y0 = p.box.y0, y1 = p.box.y1;
    cairo_new_path(cr);
    for (int i = 0; i < p.count; ++i) {
        // Three radians is nearly half a turn, which is enough because an ellipse looks the same
        // after kPi. The path is left unfilled, so the caller has to fill it before starting
        // another.
        const double rot = 3 * rnd.unit();
        const double ry = k * (0.5 + 0.4 * rnd.unit());
        const double rx = k * (0.6 + 0.6 * rnd.unit());
        const double y = y0 + rnd.unit() * (y1 - y0);
        const double x = x0 + rnd.unit() * (x1 - x0);
        ellipse(cr, x, y, rx, ry, rot);
    }
}

// A spotted furry leg; the spots keep to the leg's outline.
void jaguarLeg(cairo_t* cr, Rnd& rnd, const Points& pts, double w0, double w1, int count, const Spots& leg) {
    furTube(cr, rnd, pts, w0, w1, kJaguar, count, 5.5, 0.9);
    // A cairo clip can only be narrowed, so the save and restore pair is what lifts it again;
    // without it, later parts of the animal would be cut to this leg. With the clip in place the
    // spot box may be roomier than the leg.
    cairo_save(cr);
    cairo_new_path(cr);
    tubePath(cr, pts, w0, w1);
    cairo_clip(cr);
    spots(cr, rnd, leg);
    fillWith(cr, kSpot, 0.85);
    cairo_restore(cr);
}

// Eight rows of two rosettes a side: a rim of 4 to 6 spots with gaps, a
// darker middle and often a dot.
void rosettes(cairo_t* cr, Rnd& rnd) {
    for (int k = 0; k <= 7; ++k) {
        // Rows lie 13 apart, from -36 to 55. The outer rosette of a pair sits 6 lower, about half
        // a row, so the two columns are staggered rather than lined up.
        const double yk = -36 + 13 * k;
        for (double s : kSides)
            for (auto [c, d] : {std::pair{12.0, 0.0}, std::pair{26.0, 6.0}}) {
                const double x = s * (c + 4 * rnd.unit() - 2);
                const double y = yk + d + 4 * rnd.unit() - 2;
                const double R = 5.5 + 2 * rnd.unit();
                cairo_new_path(cr);
                circle(cr, x, y, 0.7 * R);
                fillWith(cr, dark(kJaguar, 0.2), 0.6);
                // The cast drops the fraction, giving 4, 5 or 6 evenly spaced places on the rim;
                // with 5 they are 72 degrees apart, starting from the random angle phi.
                const int n = 4 + static_cast<int>(3 * rnd.unit());
                const double phi = 6.28 * rnd.unit();
                for (int i = 0; i < n; ++i) {
                    // The draw is spent whether or not the spot is painted, so a gap leaves the
                    // numbers for the rest of the rim unchanged.
                    if (rnd.unit() < 0.15) continue;  // a gap in the ring
                    const double th = phi + 2 * kPi * i / n;
                    // Adding kPi / 2 turns the long axis along the rim instead of out from the
                    // centre.
                    ellipse(cr, x + R * std::cos(th), y + R * std::sin(th), 0.42 * R, 0.24 * R, th + kPi / 2);
                }
                fillWith(cr, kSpot, 0.88);
                if (rnd.unit() < 0.6) {
                    // These two draws happen only when there is a dot, so rosettes use different
                    // amounts of the stream: with n = 5, 11 draws without a dot and 13 with one.
                    // Changing the 0.6 would therefore also move later rosettes.
                    const double ua = rnd.unit();
                    const double ub = rnd.unit();
                    circle(cr, x + 2 * ub - 1, y + 2 * ua - 1, 0.18 * R);
                    fillWith(cr, kSpot, 0.85);
                }
            }
    }
}

}  // namespace

// Works in fixed units about the origin and leaves the two int arguments unused. Tail and legs
// come first so that the body covers where they join; the collar, head, ears and muzzle follow,
// each over what lies beneath. The fixed seed makes repeated paintings alike.
void paintJaguar(cairo_t* cr, int, int) {
    Rnd rnd(6500);
    shadow(cr, 6, 14, 82, 112);

    const Points tail = spline({{0, 54}, {4, 78}, {18, 98}, {42, 110}, {62, 102}, {70, 86}}, 6);
    furTube(cr, rnd, tail, 15, 10, kJaguar, 220, 5, 0.9);
    tubeBands(cr, tail, 15, 10, 12, 5, 3, kSpot, 0.85);

    for (double s : kSides) {
        jaguarLeg(cr, rnd, spline({{20 * s, 34}, {40 * s, 52}, {44 * s, 74}, {40 * s, 88}}, 5), 26, 15, 160,
                  {.count = 9, .size = 2.6, .box = {46 * s - 14, 40, 46 * s + 14, 88}});
        paw(cr, {.cx = 40 * s, .cy = 92, .r = 8.5, .a = kPi / 2, .c = kJaguar});
    }
    for (double s : kSides) {
        // The points are kept because the fur, the gold band and the gem must follow the same
        // curve.
        const Points leg = spline({{18 * s, -26}, {38 * s, -18}, {52 * s, -26}, {58 * s, -34}}, 5);
        jaguarLeg(cr, rnd, leg, 24, 16, 150, {.count = 8, .size = 2.4, .box = {40 * s - 18, -40, 40 * s + 18, -10}});
        // The 0.5 * s turns the front toes outward: on the right the angle is about -1.07, which
        // points up and to the right.
        paw(cr, {.cx = 59 * s, .cy = -38, .r = 9.5, .a = 0.5 * s - kPi / 2, .c = kJaguar});
        tubeBands(cr, leg, 24, 16, 13, 100, 3.4, kGold, 0.95);
        // The gem sits on the band, at the same point 13. The index is not checked, so the spline
        // must keep giving at least 14 points if its knots or steps change.
        pk::gem(cr, leg[13].x, leg[13].y, 3, kEmerald);
    }

    cairo_new_path(cr);
    symSmooth(cr, {0, -48, 22, -42, 31, -14, 29, 22, 22, 48, 0, 60});
    // The callback lays the coat first, then the rosettes and the spine spots, as fur drawn later
    // would cover the markings. The three share one Rnd, so the strand count also decides where
    // the rosettes fall.
    flesh(cr, kJaguar, 0, 4, 58, [&] {
        fur(cr, rnd, {.box = {-34, -50, 34, 62}, .count = 650, .length = 5.5, .centre = {0, -40}, .lean = {0, 0.8}},
            kJaguar, 0.9);
        rosettes(cr, rnd);
        for (int k = 0; k <= 10; ++k) {
            cairo_new_path(cr);
            ellipse(cr, 3 * rnd.unit() - 1.5, -38 + 9 * k, 2.6, 3.6);
            fillWith(cr, kSpot, 0.85);
        }
    });

    cubic(cr, {-22, -42}, {-10, -35}, {10, -35}, {22, -42});
    goldPath(cr, 4.2);
    for (int i = -2; i <= 2; ++i) pk::gem(cr, 8.5 * i, 0.4 * i * i - 38.5, 2.8, i == 0 ? kMagenta : kEmerald);

    cairo_new_path(cr);
    symSmooth(cr, {0, -100, 12, -98, 24, -88, 28, -70, 22, -52, 0, -46});
    flesh(cr, kJaguar, 0, -72, 30, [&] {
        fur(cr, rnd, {.box = {-28, -100, 28, -46}, .count = 260, .length = 4, .centre = {0, -88}, .lean = {0, 0.5}},
            kJaguar, 0.7);
        // This call only builds the path; the fill after it paints the spots, here on the back of
        // the head.
        spots(cr, rnd, {.count = 16, .size = 1.6, .box = {-20, -70, 20, -50}});
        fillWith(cr, kSpot, 0.85);
    });

    for (double s : kSides) {
        cairo_new_path(cr);
        cairo_move_to(cr, 13 * s, -60);
        cairo_curve_to(cr, 18 * s, -68, 26 * s, -74, 34 * s, -76);
        cairo_curve_to(cr, 33 * s, -68, 31 * s, -60, 26 * s, -52);
        cairo_close_path(cr);
        flesh(cr, kJaguar, 24 * s, -64, 12);
        cairo_new_path(cr);
        cairo_move_to(cr, 18 * s, -60);
        cairo_curve_to(cr, 22 * s, -66, 27 * s, -70, 31 * s, -72);
        cairo_curve_to(cr, 30 * s, -66, 28 * s, -60, 25 * s, -56);
        cairo_close_path(cr);
        fillWith(cr, 0x2a1a10, 0.9);
        ellipse(cr, 25 * s, -63, 1.8, 1.5);
        fillWith(cr, 0xf2e8d0, 0.9);
    }

    cairo_new_path(cr);
    symSmooth(cr, {0, -102, 8, -100, 13, -92, 10, -84, 0, -86});
    flesh(cr, 0xf2dcae, 0, -92, 13);
    cairo_new_path(cr);
    symSmooth(cr, {0, -100, 4, -99, 3, -95, 0, -94});
    fillWith(cr, 0xb05a5a, 1);

    for (double s : kSides) {
        for (int i = 0; i <= 3; ++i) {
            cairo_new_path(cr);
            circle(cr, (4 + 2 * i) * s, -92 + 2 * (i % 2), 0.5);
            fillWith(cr, kSpot, 0.8);
            // The whiskers fan out as i grows: the first rises from y = -92 to -98, the last drops
            // from -88.1 to -83.
            pk::line(cr, (6 + i) * s, -92 + 1.3 * i, (30 + 2 * i) * s, -98 + 5 * i, 0.4, 0xffffff, 0.6);
        }
        pk::line(cr, 6 * s, -80, 4 * s, -92, 1.2, kSpot, 0.7);
        beastEye(cr, 11 * s, -77, {.r = 4.6, .colour = 0x40ff90, .slit = true});
    }

    pk::gem(cr, 0, -70, 3.6, kGold);
    pk::filigree(cr, 0, -66, -12, -58, 0.3, kGold);
    // Mirroring a filigree takes both the end point and the bend with the opposite sign; changing
    // x alone would curl it the same way on both sides.
    pk::filigree(cr, 0, -66, 12, -58, -0.3, kGold);
}

// ---- monkey --------------------------------------------------------------------------

namespace {

constexpr unsigned kMonkey = 0x8c5a2e, kMonkeyHand = 0x5e4034, kMonkeyFace = 0xe8b890;

// A glowing six-petalled flower; its leaf points up and left on both sides.
void monkeyFlower(cairo_t* cr, double x, double y) {
    pk::glowDot(cr, x, y, 28.6, 0xffa030, 0.55);
    for (int i = 0; i <= 5; ++i) {
        const double th = i * kPi / 3 + 0.3;
        // A petal is a triangle from the centre to two points 60 degrees apart, so neighbours
        // share an edge and the six close into a hexagon of radius 11.
        const V a = V{x, y} + 11 * dir(th), b = V{x, y} + 11 * dir(th + kPi / 3);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_close_path(cr);
        // The first three petals are lightened by 0.25, 0.35 and 0.45 and the other three darkened
        // by 0.1, 0.2 and 0.3, so the flower is bright below and shaded above.
        fillWith(cr, i <= 2 ? light(0xff9a30, 0.25 + 0.1 * i) : dark(0xe86a20, 0.1 * (i - 2)), 1);
    }
    pk::gem(cr, x, y, 6.05, 0xffd060);
    leaf(cr, x + 1.1, y - 9.9, -kPi / 2 - 0.5, 12.1, 4.4, kEmerald);
}

}  // namespace

// Fixed units about the origin again, with the int arguments unused. The limbs precede the body,
// which covers the shoulders and hips, and the head comes after the leaf collar.
void paintMonkey(cairo_t* cr, int, int) {
    Rnd rnd(6100);
    shadow(cr, 6, 12, 92, 96);

    const Points tail =
        spline({{8, 42}, {22, 66}, {48, 82}, {74, 80}, {90, 62}, {84, 44}, {68, 40}, {60, 52}, {68, 62}}, 6);
    furTube(cr, rnd, tail, 13, 7, kMonkey, 260, 5.5, 0.9);
    tubeBands(cr, tail, 13, 7, 30, 8, 1.6, kGold, 0.7);

    for (double s : kSides) {
        furTube(cr, rnd, spline({{18 * s, 34}, {44 * s, 48}, {50 * s, 68}, {42 * s, 84}}, 5), 20, 12, kMonkey, 120,
                5.5, 0.9);
        // Adding 0.25 * s to a downward angle swings the toes inward, towards the middle of the
        // picture, on both sides.
        paw(cr, {.cx = 41 * s, .cy = 88, .r = 8, .a = kPi / 2 + 0.25 * s, .c = kMonkeyHand, .claws = true});
    }
    for (double s : kSides) {
        const Points arm = spline({{24 * s, -26}, {54 * s, -36}, {72 * s, -58}, {76 * s, -76}}, 5);
        furTube(cr, rnd, arm, 18, 11, kMonkey, 150, 5.5, 0.9);
        tubeBands(cr, arm, 18, 11, 11, 100, 3.2, kGold, 0.95);
        // The flower is painted before the hand so that the fingers, reaching up to about y = -90,
        // lie over its lower petals and seem to hold it.
        monkeyFlower(cr, 76 * s, -92);
        paw(cr, {.cx = 76 * s, .cy = -80, .r = 7.5, .a = -kPi / 2, .c = kMonkeyHand});
    }

    cairo_new_path(cr);
    symSmooth(cr, {0, -46, 24, -40, 35, -12, 31, 20, 18, 44, 0, 52});
    flesh(cr, kMonkey, 0, 2, 54, [&] {
        fur(cr, rnd, {.box = {-38, -48, 38, 54}, .count = 620, .length = 7, .centre = {0, -46}, .lean = {0, 0.5}},
            kMonkey, 1);
    });

    for (int i = 0; i <= 8; ++i) {
        // Dividing by 4.0 keeps the fraction, so k runs from -1 to 1. The middle leaf is 30 long
        // and hangs straight down from y = -40; the outermost are 24 long, start at -34 and lean
        // in towards the middle.
        const double k = (i - 4) / 4.0;
        leaf(cr, 22 * k, 6 * std::abs(k) - 40, kPi / 2 + 0.9 * k, 30 - 6 * std::abs(k), 9,
             i % 2 ? kEmerald : mix(kEmerald, 0x6f9a3c, 0.5));
    }
    cubic(cr, {-26, -36}, {-12, -30}, {12, -30}, {26, -36});
    goldPath(cr, 3.2);
    // The cord's midpoint is at (2 * -36 + 6 * -30) / 8 = -31.5, so the gem hangs on it. Moving
    // the curve means moving the gem by hand.
    pk::gem(cr, 0, -31, 5, kEmerald);
    pk::filigree(cr, 0, -12, -16, 14, 0.25, kGold);
    pk::filigree(cr, 0, -12, 16, 14, -0.25, kGold);
    pk::gem(cr, 0, 8, 4, kMagenta);

    // Ears come before the head, whose half width of 25 covers their inner parts from x = 16 on.
    for (double s : kSides) {
        cairo_new_path(cr);
        ellipse(cr, 26 * s, -58, 10, 12);
        flesh(cr, kMonkey, 26 * s, -58, 12);
        cairo_new_path(cr);
        ellipse(cr, 27 * s, -58, 6, 8);
        flesh(cr, kMonkeyFace, 27 * s, -58, 8);
    }
    cairo_new_path(cr);
    ellipse(cr, 0, -60, 25, 24);
    flesh(cr, kMonkey, 0, -60, 25, [&] {
        fur(cr, rnd, {.box = {-26, -84, 26, -36}, .count = 260, .length = 5, .centre = {0, -66}, .lean = {0, 0.6}},
            kMonkey, 0.9);
    });
    cairo_new_path(cr);
    symSmooth(cr, {0, -88, 10, -86, 19, -78, 20, -66, 12, -60, 0, -62});
    flesh(cr, kMonkeyFace, 0, -74, 18, [&] {
        fur(cr, rnd, {.box = {-20, -88, 20, -60}, .count = 60, .length = 2.5, .centre = {0, -66}}, kMonkeyFace, 0.5);
    });

    for (double s : kSides) {
        cubic(cr, {2 * s, -74}, {6 * s, -79}, {13 * s, -79}, {16 * s, -74});
        strokeWith(cr, dark(kMonkey, 0.5), 0.9, 2.2);
        beastEye(cr, 8.5 * s, -70, {.r = 3.8, .colour = 0xffb030, .slit = false});
        cairo_new_path(cr);
        ellipse(cr, 2.6 * s, -84, 1.2, 0.9);
        fillWith(cr, 0x2a1810, 1);
    }
    cubic(cr, {-24, -56}, {-12, -62}, {12, -62}, {24, -56});
    goldPath(cr, 3);
    pk::gem(cr, 0, -60, 5, kEmerald);
}

// ---- gorilla -------------------------------------------------------------------------

namespace {

constexpr unsigned kGorilla = 0x2e2c36, kGorillaSkin = 0x3e3846, kSilver = 0xa8aab8;

// Paints one arm from fur to cuff to fist. The right arm is written out and s mirrors its x values
// and tilts. Both arms must precede the body, which covers the shoulder ends.
void gorillaArm(cairo_t* cr, Rnd& rnd, double s) {
    // Out from the shoulder, down to the elbow and back up to the fist.
    furTube(cr, rnd, spline({{36 * s, -34}, {72 * s, -22}, {98 * s, 4}, {96 * s, -14}, {82 * s, -24}}, 6), 42, 30,
            kGorilla, 420, 7.5, 1.2);
    cairo_new_path(cr);
    tubePath(cr, spline({{99 * s, 0}, {94 * s, -14}}, 3), 32, 30);
    flesh(cr, kGold, 96 * s, -7, 18, [&] {
        cairo_new_path(cr);
        for (double dy : {0.0, 6.0, 12.0}) {
            cairo_move_to(cr, 82 * s, -20 + dy);
            cairo_line_to(cr, 112 * s, -8 + dy);
        }
        strokeWith(cr, dark(kGold, 0.5), 0.6, 0.8);
    });
    pk::gem(cr, 98 * s, -6, 5, kEmerald);
    cairo_new_path(cr);
    ellipse(cr, 78 * s, -24, 17, 14, 0.4 * s);
    flesh(cr, kGorillaSkin, 78 * s, -24, 17);
    for (int j = 0; j <= 3; ++j) {
        // The knuckles step 6.5 across and 2.5 down, a slope of about 0.37 radians, close to the
        // 0.4 tilt of the fist they sit on.
        const double x = (66 + 6.5 * j) * s, y = -35 + 2.5 * j;
        cairo_new_path(cr);
        ellipse(cr, x, y, 4.6, 3.6, 0.4 * s);
        flesh(cr, light(kGorillaSkin, 0.12), x, y, 4.6);
    }
}

void gorillaChest(cairo_t* cr, Rnd& rnd) {
    fur(cr, rnd, {.box = {-60, -56, 60, 64}, .count = 1000, .length = 8, .centre = {0, -52}, .lean = {0, 0.6}},
        kGorilla, 1.1);
    // Scaling by 42 and 40 turns a unit circle into the oval of the silver patch. The paint call
    // covers the whole clip, so the last stop must have zero alpha or the colour would spread past
    // the oval. The restore keeps the scale away from the fur and lines that follow.
    cairo_save(cr);
    cairo_translate(cr, 0, 18);
    cairo_scale(cr, 42, 40);
    radialSource(cr, -0.2, -0.3, 0, 0, 0, 1, {{0, light(kSilver, 0.25), 0.9}, {0.55, kSilver, 0.7}, {1, kSilver, 0}});
    cairo_paint(cr);
    cairo_restore(cr);
    // Its own stream, so the chest is the same whatever came before it.
    Rnd silver(6801);
    fur(cr, silver, {.box = {-34, -14, 34, 54}, .count = 420, .length = 7, .centre = {0, -24}, .lean = {0, 0.8}},
        kSilver, 0.9);
    for (double s : kSides) {
        // The first three lines share end points and form one zigzag down the side; the fourth
        // stands apart. The middle line is outside the loop because it lies on the axis and would
        // otherwise be painted twice, doubling its glow.
        pk::energyLine(cr, 6 * s, -36, 24 * s, -22, kEmerald, 1.1);
        pk::energyLine(cr, 24 * s, -22, 18 * s, -2, kEmerald, 1.1);
        pk::energyLine(cr, 18 * s, -2, 32 * s, 14, kEmerald, 1.1);
        pk::energyLine(cr, 10 * s, 22, 20 * s, 40, kEmerald, 0.9);
    }
    pk::energyLine(cr, 0, -40, 0, 46, kEmerald, 1.2);
}

}  // namespace

// Legs and arms go down before the body, then the shoulder plates over the joints, and the head
// last over the plates' inner edges. The chest has a stream of its own, but its dark fur and the
// head still draw from this Rnd.
void paintGorilla(cairo_t* cr, int, int) {
    Rnd rnd(6800);
    shadow(cr, 6, 14, 122, 108);
    for (double s : kSides) {
        furTube(cr, rnd, spline({{26 * s, 36}, {50 * s, 60}, {54 * s, 84}, {48 * s, 100}}, 5), 34, 24, kGorilla, 220,
                6.5, 1.1);
        paw(cr, {.cx = 48 * s, .cy = 104, .r = 10, .a = kPi / 2, .c = kGorillaSkin});
    }
    for (double s : kSides) gorillaArm(cr, rnd, s);

    cairo_new_path(cr);
    symSmooth(cr, {0, -52, 36, -54, 58, -36, 56, 0, 42, 36, 26, 56, 0, 62});
    flesh(cr, kGorilla, 0, 2, 66, [&] { gorillaChest(cr, rnd); });
    pk::gem(cr, 0, -8, 6.5, kEmerald);

    for (double s : kSides) {
        cairo_new_path(cr);
        smooth(cr, {{24 * s, -54}, {46 * s, -56}, {62 * s, -40}, {56 * s, -24}, {36 * s, -30}});
        flesh(cr, kGold, 44 * s, -42, 22, [&] {
            cairo_new_path(cr);
            for (double r : {14.0, 20.0, 26.0}) {
                cairo_new_sub_path(cr);
                // With y running down, these angles take in the upper part of the circle. The span
                // is even about 1.5 * kPi, so mirroring the centre is enough for the left plate.
                cairo_arc(cr, 40 * s, -30, r, 1.05 * kPi, 1.95 * kPi);
            }
            strokeWith(cr, dark(kGold, 0.5), 0.5, 0.9);
        });
        pk::gem(cr, 44 * s, -42, 5, kMagenta);
    }

    cairo_new_path(cr);
    ellipse(cr, 0, -60, 26, 25);
    flesh(cr, kGorilla, 0, -60, 26, [&] {
        fur(cr, rnd, {.box = {-27, -86, 27, -34}, .count = 260, .length = 5.5, .centre = {0, -62}, .lean = {0, 0.3}},
            kGorilla, 0.9);
    });
    cairo_new_path(cr);
    ellipse(cr, 0, -54, 9, 14);
    // The fade reaches zero at radius 14, the half height of the ellipse, so the patch has no hard
    // edge at its top and bottom.
    radialSource(cr, -3, -60, 0, 0, -54, 14, {{0, 0x6a5040, 0.7}, {1, 0x6a5040, 0}});
    cairo_fill(cr);

    cairo_new_path(cr);
    symSmooth(cr, {0, -92, 12, -91, 19, -84, 19, -74, 10, -70, 0, -71});
    flesh(cr, kGorillaSkin, 0, -82, 18, [&] {
        for (int i = 0; i <= 3; ++i) pk::line(cr, -12, -88 + 2.6 * i, 12, -88 + 2.6 * i, 0.4, 0, 0.35);
        pk::glowDot(cr, -6, -86, 6, 0xffffff, 0.3);
    });
    for (double s : kSides) {
        cairo_new_path(cr);
        ellipse(cr, 4.5 * s, -88, 3, 2, 0.4 * s);
        fillWith(cr, 0x0a0808, 1);
    }
    // The brow is a thick stroke whose lower edge overlaps the eyes' upper parts, so the eyes have
    // to be painted after it.
    cubic(cr, {-20, -71}, {-10, -79}, {10, -79}, {20, -71});
    strokeWith(cr, dark(kGorillaSkin, 0.55), 1, 4.5);
    beastEye(cr, 9, -74, {.r = 3, .colour = 0xff7020, .slit = false});
    beastEye(cr, -9, -74, {.r = 3, .colour = 0xff7020, .slit = false});
    cubic(cr, {-24, -60}, {-12, -67}, {12, -67}, {24, -60});
    goldPath(cr, 3.2);
    pk::gem(cr, 0, -65, 4.4, kEmerald);
}

// ---- sloth ---------------------------------------------------------------------------

namespace {

constexpr unsigned kSloth = 0x9c8462, kBark = 0x5a3e28, kMoss = 0x6f9a3c, kSlothClaw = 0xd8ccb0;

// One five-petalled flower turned by angle; its lip stays below the centre.
void orchid(cairo_t* cr, double x, double y, double r, double angle, unsigned c) {
    pk::glowDot(cr, x, y, 2.2 * r, c, 0.3);
    for (int k = 0; k <= 4; ++k) {
        // Taking off kPi / 2 makes the first petal point straight up when angle is 0; the others
        // follow at 72 degrees.
        const double th = 2 * kPi * k / 5 + angle - kPi / 2;
        cairo_new_path(cr);
        ellipse(cr, x + 0.55 * r * std::cos(th), y + 0.55 * r * std::sin(th), 0.58 * r, 0.32 * r, th);
        // The gradient is centred on the flower and not on the petal, so the petals share one
        // shading from pale heart to dark tip. The preserving fill keeps the path for the outline
        // stroke.
        radialSource(cr, x, y, 0, x, y, 1.1 * r, {{0, light(c, 0.7), 1}, {0.6, c, 1}, {1, dark(c, 0.3), 1}});
        cairo_fill_preserve(cr);
        strokeWith(cr, dark(c, 0.6), 0.8, 0.4);
    }
    cairo_new_path(cr);
    ellipse(cr, x, y + 0.2 * r, 0.32 * r, 0.38 * r, angle);
    fillWith(cr, mix(c, 0xffe060, 0.6), 1);
    pk::glowDot(cr, x, y, 0.5 * r, 0xfff0a0, 0.95);
}

// A fringe round the ellipse with semi-axes ax, ay: `points` points, the
// notches at `inner` of the ellipse, the tufts reaching out by `spread`,
// the lower ones hanging by up to `droop`.
struct Fringe {
    int points;
    V centre;
    double ax, ay;
    double inner;
    double spread;
    double droop;
};

// The fringe as a closed smooth outline: notches at the even points, tufts
// (one draw each) at the odd ones.
void fringed(cairo_t* cr, Rnd& rnd, const Fringe& r) {
    // The count should be even, as in both uses: with an odd one the last point and the first
    // would both be notches and the fringe would break at the seam.
    const int n = r.points;
    const double cx = r.centre.x, cy = r.centre.y, ax = r.ax, ay = r.ay, inner = r.inner, spread = r.spread,
                 droop = r.droop;
    Points pts;
    for (int k = 0; k < n; ++k) {
        const double th = 2 * kPi * k / n;
        double f = inner, d = 0;
        if (k % 2) {
            const double u = rnd.unit();
            // With a spread of 0.05 a tuft ends between 1.025 and 1.06 of the ellipse. The droop
            // applies where the sine is positive, which is the lower half as y runs down, and is
            // strongest at the bottom.
            f = 1 + spread * (0.5 + 0.7 * u);
            d = std::sin(th) > 0 ? droop * std::sin(th) : 0;
        }
        pts.push_back({cx + ax * f * std::cos(th), cy + ay * f * std::sin(th) + d});
    }
    cairo_new_path(cr);
    smooth(cr, pts);
}

// Takes the first numbers of the sloth's Rnd, so altering the strands, moss or leaves here also
// changes the animal's fur. The bark grain is made with the fur strokes for a tube.
void slothBranch(cairo_t* cr, Rnd& rnd) {
    const Points branch = spline({{-114, -74}, {-60, -82}, {0, -76}, {60, -70}, {114, -80}}, 8);
    cairo_new_path(cr);
    tubePath(cr, branch, 16, 13);
    flesh(cr, kBark, 0, -76, 110, [&] {
        strokeBuckets(cr, furTubeStrokes(rnd, branch, 16, 13, 160, 12), kBark, 0.8);
        for (int i = 0; i < 9; ++i) {
            const double r = 5 + 4 * rnd.unit();
            const double y = -84 + 12 * rnd.unit();
            const double x = -100 + 200 * rnd.unit();
            pk::glowDot(cr, x, y, r, kMoss, 0.8);
        }
    });
    for (int i = 0; i <= 6; ++i) {
        // Leaves are 33 apart with a jitter of 6 either way, so they keep their order along the
        // branch. Their angle stays within 0.6 of straight down.
        const double x = -100 + 33 * i + 12 * rnd.unit() - 6;
        const double length = 16 + 8 * rnd.unit();
        const double angle = kPi / 2 - 0.6 + 1.2 * rnd.unit();
        leaf(cr, x, -72, angle, length, 6, i % 2 ? kEmerald : kMoss);
    }
    leaf(cr, -96, -82, -kPi / 2 - 0.3, 20, 7, kEmerald);
    leaf(cr, 92, -84, -kPi / 2 + 0.4, 18, 6, kMoss);
    orchid(cr, -84, -86, 8, 0.2, 0xe466c0);
    orchid(cr, 96, -76, 7, 0.9, 0xc060f0);
}

// Three claws side by side, `spread` apart about `at`, the outer two
// turned by `turn` either way.
struct ClawFan {
    V at;
    double spread;
    double angle;
    double turn;
    double length;
    double width;
    double curl;
};

// A furred limb hooking three claws at its end.
void slothLimb(cairo_t* cr, Rnd& rnd, const Points& knots, double w0, double w1, int count, const ClawFan& c) {
    furTube(cr, rnd, spline(knots, 5), w0, w1, kSloth, count, 8, 1.1);
    // The same sign of turn works differently by direction: claws pointing down close towards each
    // other, those pointing up spread apart.
    for (int j = -1; j <= 1; ++j)
        claw(cr, c.at.x + c.spread * j, c.at.y, c.angle + c.turn * j, c.length, c.width, kSlothClaw, c.curl);
}

void luminousSpot(cairo_t* cr, double x, double y) {
    pk::glowDot(cr, x, y, 9.1, 0xc0ff60, 0.5);
    cairo_new_path(cr);
    ellipse(cr, x, y, 3.5, 2.8);
    // The bright focus lies 1.05 up and left of the centre, well inside the radius of 3.5, which
    // makes the spot look like a lit bead.
    radialSource(cr, x - 1.05, y - 1.05, 0, x, y, 3.5,
                 {{0, 0xffffe0, 1}, {0.5, 0xc0ff60, 1}, {1, dark(0xc0ff60, 0.5), 1}});
    cairo_fill(cr);
    for (int k = 0; k <= 2; ++k) circle(cr, x + 1.75 * std::cos(2.1 * k), y + 1.4 * std::sin(2.1 * k), 0.525);
    fillWith(cr, 0xffffff, 0.8);
}

}  // namespace

// The branch has to be first so that the arm claws can lie over it. The body follows the limbs and
// hides their roots, and the head comes after the body. Both int arguments are ignored.
void paintSloth(cairo_t* cr, int, int) {
    Rnd rnd(6300);
    shadow(cr, 6, 14, 100, 100);
    slothBranch(cr, rnd);

    for (double s : kSides)
        slothLimb(cr, rnd, {{26 * s, 40}, {50 * s, 60}, {60 * s, 82}, {62 * s, 94}}, 24, 17, 170,
                  {.at = {62 * s, 98},
                   .spread = 4,
                   .angle = kPi / 2,
                   .turn = 0.15,
                   .length = 13,
                   .width = 3.4,
                   .curl = -0.3 * s});
    // The arms hook their claws over the branch.
    for (double s : kSides)
        slothLimb(cr, rnd, {{26 * s, -20}, {46 * s, -44}, {54 * s, -62}, {54 * s, -70}}, 22, 16, 160,
                  {.at = {54 * s, -72},
                   .spread = 4.5,
                   .angle = -kPi / 2,
                   .turn = 0.12,
                   .length = 15,
                   .width = 3.6,
                   .curl = 0.45 * s});

    // The outline left by this call is what flesh fills next, so no other path may be started
    // between the two.
    fringed(cr, rnd,
            {.points = 72, .centre = {0, 14}, .ax = 46, .ay = 56, .inner = 0.99, .spread = 0.05, .droop = 1.68});
    flesh(cr, kSloth, 0, 14, 58, [&] {
        // The moss patches are painted before the fur, so strands run over them and they seem to
        // lie deep in the coat. Their last stop has zero alpha because the paint call covers the
        // whole clip.
        for (int i = 0; i < 7; ++i) {
            const double x = 68 * rnd.unit() - 34;
            const double y = 80 * rnd.unit() - 20;
            const double q = 8 + 6 * rnd.unit();
            const double p = 10 + 8 * rnd.unit();
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, p, q);
            radialSource(cr, 0, 0, 0, 0, 0, 1, {{0, kMoss, 0.75}, {1, kMoss, 0}});
            cairo_paint(cr);
            cairo_restore(cr);
        }
        fur(cr, rnd, {.box = {-50, -44, 50, 74}, .count = 900, .length = 10, .centre = {0, -36}, .lean = {0, 0.9}},
            kSloth, 1.1);
    });

    leaf(cr, -10, 30, 3 * kPi / 4, 22, 8, kEmerald);
    leaf(cr, 12, 26, kPi / 5, 20, 7, kMoss);
    orchid(cr, -16, 8, 9, 0.3, 0xe466c0);
    orchid(cr, 20, 44, 8, 1.1, 0xf080d0);
    for (V p : {V{8, 2}, V{-22, 40}, V{28, 18}, V{4, 56}, V{-30, 16}}) luminousSpot(cr, p.x, p.y);
    pk::gem(cr, 0, -12, 4.5, kEmerald);

    fringed(cr, rnd,
            {.points = 26, .centre = {0, -40}, .ax = 24, .ay = 21, .inner = 0.98, .spread = 0.1, .droop = 1.26});
    flesh(cr, kSloth, 0, -40, 24, [&] {
        fur(cr, rnd, {.box = {-26, -62, 26, -16}, .count = 200, .length = 5, .centre = {0, -46}, .lean = {0, 0.6}},
            kSloth, 0.9);
    });
    cairo_new_path(cr);
    ellipse(cr, 0, -47, 17, 13);
    flesh(cr, 0xeadcbc, 0, -47, 17, [&] {
        fur(cr, rnd, {.box = {-17, -60, 17, -34}, .count = 70, .length = 3, .centre = {0, -47}}, 0xeadcbc, 0.5);
    });

    for (double s : kSides) {
        cairo_new_path(cr);
        // The dark patches tilt by 0.45 * s, so they mirror each other, and are painted before the
        // eyes that sit on them.
        ellipse(cr, 8.5 * s, -47, 8, 3.6, 0.45 * s);
        fillWith(cr, 0x3a2818, 0.95);
        beastEye(cr, 8 * s, -48, {.r = 2.6, .colour = 0xffc060, .slit = false});
    }
    cairo_new_path(cr);
    ellipse(cr, 0, -55, 4, 3);
    flesh(cr, 0x2a1c14, 0, -55, 4);
    cubic(cr, {-5, -51}, {-2, -49}, {2, -49}, {5, -51});
    strokeWith(cr, 0x3a2818, 1, 0.9);
    // The garland hangs from y = -20 at its ends to -26 in the middle of the formula, which is its
    // highest point. In C++ -1 % 2 is -1, still true as a condition, so the colours match on both
    // sides; comparing with 1 would miss the left one.
    for (int R = -2; R <= 2; ++R) orchid(cr, 8 * R, 3 * std::abs(R) - 26, 4.5, 0.5 * R, R % 2 ? 0xc060f0 : 0xe466c0);
}

}  // namespace gfx::jungle
