// The bare-skinned beasts of the Asteroid Belt: the tardigrade and the
// space whale, their hides laid with the same short skin strokes.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "art/beasts/beasts_w3_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::space {

// ---- skin strokes -----------------------------------------------------------------------------

namespace {

// Short curved strokes strewn over a box, eight draws each, lighter toward
// its upper left: the tardigrade's wrinkles run to the right, the whale's
// down its body, fanning out with x.
struct SkinStrokes {
    int count;
    double hx, hy, cy;  // half width, half height and centre height of the box
    // When true the strokes head downward and fan applies; when false they head along positive x
    // and fan is ignored.
    bool down;
    double fan;
    // Nominal values that each stroke scales at random: length by 0.6 to 1.25, alpha by 0.45 to 1,
    // width by 0.7 to 1.3.
    double length, alpha, width;
    unsigned darkC, lightC;
};

// The half sizes hx and hy are divisors and must not be zero. Strokes start inside the box but may
// run out of it by their own length, so callers clip first.
void skinStrokes(cairo_t* cr, Rng& g, const SkinStrokes& s) {
    for (int i = 0; i < s.count; ++i) {
        const double x = s.hx * (2 * g.unit() - 1);
        const double y = s.hy * (2 * g.unit() - 1) + s.cy;
        const double turn = 0.6 * g.unit() - 0.3;
        const double L = s.length * (0.6 + 0.65 * g.unit());
        const double bend = 0.44 * g.unit() - 0.22;
        // At the centre the shade is 0.5 give or take 0.25. The upper left corner gives about 1.4
        // and the lower right about -0.4, so the clamp is needed to keep the mix between its two
        // colours.
        const double shade = std::clamp(0.5 - 0.45 * ((y - s.cy) / s.hy + x / s.hx) + 0.5 * g.unit() - 0.25, 0.0, 1.0);
        const double alpha = s.alpha * (0.45 + 0.55 * g.unit());
        const double width = s.width * (0.7 + 0.6 * g.unit());
        // On the axis atan2(1, 0) is a quarter turn, straight down. With fan 0.006 at x = 90 it is
        // about 62 degrees, so the stroke leans outward to the right, and x = -90 mirrors it. The
        // random turn adds up to 0.3 radians either way.
        const double a = (s.down ? std::atan2(1, s.fan * x) : 0) + turn;
        const V P{x, y}, d = L * V{std::cos(a), std::sin(a)}, o = bend * V{-d.y, d.x};
        // Both controls are pushed to the same side by the same offset, so the stroke is a single
        // arch; the sign of bend picks the side.
        const V c1 = P + 0.35 * d + o, c2 = P + 0.7 * d + o, e = P + d;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, e.x, e.y);
        strokeWith(cr, mix(s.darkC, s.lightC, shade), alpha, width);
    }
}

}  // namespace

// ---- tardigrade --------------------------------------------------------------------------------

namespace {

constexpr unsigned kBear = 0x9a7a8c;

struct Plate {
    double y, w, gemR;
    unsigned gem;
};

void armourPlate(cairo_t* cr, Rng& g, const Plate& p) {
    const double y = p.y, w = p.w;
    // The height p.y is a reference line inside the plate, which reaches from 14 above it to 12.5
    // below; w is the half width at the widest point.
    symSmooth(cr, {0, y - 14, 0.6 * w, y - 12, w, y - 3, 0.85 * w, y + 8, 0.4 * w, y + 12, 0, y + 12.5});
    const Shape plate(cr);
    soft(cr, plate, mix(light(kBear, 0.1), 0xb07a40, 0.3), -0.2 * w, y - 6, 1.3 * w, 0, 0.6, 1);
    cairo_save(cr);
    plate.append(cr);
    cairo_clip(cr);
    for (int i = 0; i < 14; ++i) {
        const double cx = 1.6 * w * g.unit() - 0.8 * w;
        const double cy = y + 19 * g.unit() - 10;
        const double r = 1 + 1.2 * g.unit();
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        // The bright circle is moved toward the upper left by 0.4 r each way. That is 0.57 r plus
        // its own 0.1, still inside the outer circle for r of 1 or more, so the shade covers the
        // whole bump.
        radialSource(cr, cx - 0.4 * r, cy - 0.4 * r, 0.1, cx, cy, r,
                     {{0, light(kBear, 0.6), 1}, {1, dark(kBear, 0.25), 1}});
        cairo_fill(cr);
    }
    stars(cr, g, -w, y - 12, w, y + 12, 10, kStar, 0.7);
    // Returns to the clip the caller had set, which for the tardigrade is its body, so the gold
    // edge below is drawn at full width on both sides of the plate's outline.
    cairo_restore(cr);
    cairo_new_path(cr);
    plate.append(cr);
    strokeWith(cr, kGold, 0.6, 0.8);
    // Multiplying the bend by s as well as the x values makes the two ornaments mirror images.
    for (int s : {1, -1}) pk::filigree(cr, 5 * s, y - 1, 0.6 * w * s, y - 6, 0.3 * s, kGold);
    pk::gem(cr, 0, y - 1, p.gemR, p.gem);
}

void tardigradeMouth(cairo_t* cr) {
    const V M{0, -94};
    pk::glowDot(cr, M.x, M.y, 18, kPink, 0.5);
    cairo_new_path(cr);
    cairo_arc(cr, M.x, M.y, 10, 0, 2 * kPi);
    const Shape lip(cr);
    soft(cr, lip, light(kBear, 0.15), M.x, M.y, 10, 0, 0.8, 1);
    // Steps of pi / 7 take the 14 folds once round the lip. They start at radius 4, where the dark
    // disc painted afterwards covers their inner ends.
    for (int k = 0; k < 14; ++k) {
        const V a = polar(M, 4, k * kPi / 7), b = polar(M, 9, k * kPi / 7);
        pk::line(cr, a.x, a.y, b.x, b.y, 0.8, dark(kBear, 0.5), 0.7);
    }
    fillDisc(cr, M.x, M.y, 4, 0x1a0814, 1);
    pk::glowDot(cr, M.x, M.y, 3, kPink, 0.9);
}

}  // namespace

void tardigrade(cairo_t* cr, int, int) {
    Rng g(4501);
    pk::glowDot(cr, 0, 0, 120, kViolet, 0.32);
    // The legs come before the body so that it hides their hips; the last two pairs have claws,
    // the first two do not.
    for (int s : {1, -1}) {
        stubLeg(cr, 26 * s, -44, 52 * s, -47, 24, false);
        stubLeg(cr, 26 * s, 44, 52 * s, 47, 24, false);
        stubLeg(cr, 28 * s, 2, 56 * s, 4, 21, true);
        stubLeg(cr, 14 * s, 80, 30 * s, 104, 19, true);
    }
    symSmooth(cr, {0, -104, 18, -101, 30, -88, 33, -66, 45, -46, 41, -26, 48, -6, 44, 14, 47, 33, 41, 52, 40, 68, 32, 84,
                   24, 96, 0, 104});
    const Shape body(cr);
    soft(cr, body, kBear, 0, -4, 92, kLilac, 1.1, 1);
    cairo_save(cr);
    body.append(cr);
    cairo_clip(cr);
    // The line cap belongs to cairo's saved state, so the restore after the plates undoes it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    skinStrokes(cr, g,
                {.count = 260, .hx = 52, .hy = 104, .cy = 0, .down = false, .fan = 0, .length = 7, .alpha = 0.35,
                 .width = 0.6, .darkC = dark(kBear, 0.4), .lightC = light(kBear, 0.4)});
    // The outline narrows at y = -26, 14 and 52, and three of these folds sit 4 units below those
    // places. Each ends at h - 8 and sags to h + 2.5 in the middle.
    for (double y : {-62, -22, 18, 56, 86}) {
        // The dark wide stroke goes first and the thin light one 3 units higher over it, which
        // reads as a crease with a lit upper lip.
        for (int raised = 0; raised <= 1; ++raised) {
            const double h = y - 3 * raised;
            cairo_new_path(cr);
            cairo_move_to(cr, -50, h - 8);
            cairo_curve_to(cr, -25, h + 6, 25, h + 6, 50, h - 8);
            if (raised)
                strokeWith(cr, light(kBear, 0.45), 0.45, 1.4);
            else
                strokeWith(cr, dark(kBear, 0.55), 0.7, 2.4);
        }
    }
    // The heights fall between neighbouring folds, for example -43 between -62 and -22, so each
    // plate rides on one body segment.
    static constexpr Plate kPlates[] = {
        {-43, 32, 3.8, kCyan}, {-5, 32, 5, kPink}, {33, 32, 3.8, kCyan}, {68, 24, 3.8, kPink}};
    for (const Plate& p : kPlates) armourPlate(cr, g, p);
    cairo_restore(cr);
    // The mouth waits until the clip is lifted: its glow reaches up to y = -112, beyond the top of
    // the body at -104.
    tardigradeMouth(cr);
    for (int s : {1, -1}) {
        beastEye(cr, 15 * s, -80, {.r = 3.6, .colour = 0xff5a8a});
        pk::antenna(cr, 30 * s, -84, 44 * s, -96, 2 * s, kBear, kCyan);
        pk::antenna(cr, 22 * s, -94, 26 * s, -108, 3 * s, kBear, kCyan);
    }
}

// ---- space whale -----------------------------------------------------------------------------

namespace {

constexpr unsigned kHide = 0x2e2c6e;
constexpr unsigned kNebulaDark = 0x10102c;
constexpr unsigned kNebulaLight = 0x8a80d8;

// The side s mirrors the shape by changing the sign of x, while the Rng simply runs on, so the
// stars on the two flippers differ.
void flipper(cairo_t* cr, Rng& g, int s) {
    smooth(cr,
           {{58.0 * s, 12}, {92.0 * s, 30}, {122.0 * s, 58}, {148.0 * s, 94}, {160.0 * s, 120}, {146.0 * s, 116},
            {116.0 * s, 92}, {86.0 * s, 72}, {58.0 * s, 56}},
           1.0 / 6);
    const Shape fin(cr);
    // A rim colour of 0 skips the rim inside soft, leaving the next line to add one of a chosen
    // width.
    soft(cr, fin, kHide, 104 * s, 64, 60, 0, 1, 1);
    rim(cr, fin, kCyan, 2.5);
    cairo_save(cr);
    fin.append(cr);
    cairo_clip(cr);
    for (int k = 0; k < 6; ++k)
        pk::line(cr, (66 + 2 * k) * s, 26 + 6 * k, (120 + 6 * k) * s, 76 + 8 * k, 0.8, light(kHide, 0.3), 0.3);
    // The left edge is picked for each side, giving 60 to 160 or -160 to -60; multiplying both
    // ends by s would put them in reverse order.
    const double x0 = s > 0 ? 60 : -160;
    stars(cr, g, x0, 10, x0 + 100, 120, 30, kStar, 0.7);
    cairo_restore(cr);
    for (int i = 0; i < 7; ++i) {
        // Dividing by 6.5 rather than 6 stops the row at t = 0.92, short of the flipper's tip.
        const double t = i / 6.5;
        fillEllipse(cr, (62 + 92 * t) * s, 16 + 96 * t - 4 * std::sin(kPi * t), 3.4, 2.6, 0.7 * s, light(kHide, 0.4), 0.9);
    }
    barnacle(cr, 130 * s, 98, 3.4, 0x8a8090);
    barnacle(cr, 124 * s, 88, 2.6, 0x8a8090);
}

void flukes(cairo_t* cr, Rng& g) {
    symSmooth(cr, {0, 138, 24, 144, 66, 150, 112, 158, 150, 176, 112, 180, 64, 172, 24, 184, 0, 170});
    const Shape tail(cr);
    soft(cr, tail, kHide, 0, 156, 120, 0, 1, 1);
    rim(cr, tail, kCyan, 2.5);
    cairo_save(cr);
    tail.append(cr);
    cairo_clip(cr);
    for (int k = 0; k < 10; ++k) {
        const double x = -130 + 29 * k;
        // The upper end has 0.3 of the lower end's x, so the lines spread from the root toward the
        // edge of the flukes.
        pk::line(cr, 0.3 * x, 150, x, 170, 0.8, light(kHide, 0.35), 0.3);
    }
    stars(cr, g, -140, 136, 140, 180, 40, kStar, 0.8);
    cairo_restore(cr);
    cairo_new_path(cr);
    tail.append(cr);
    strokeWith(cr, kCyan, 0.25, 3);
}

// A harness band across the back: height a, half span b, width c.
struct Band {
    double a, b, c;
};

void harness(cairo_t* cr, const Band& h) {
    // Every stroke consumes the path, so the curve is rebuilt for each of the two passes. The
    // first is 2 units wider and leaves a dark border of 1 on either side of the metal.
    auto arc = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -h.b, h.a - 10);
        cairo_curve_to(cr, -h.b / 2, h.a + 8, h.b / 2, h.a + 8, h.b, h.a - 10);
    };
    arc();
    strokeWith(cr, dark(0xb07a40, 0.6), 0.95, h.c + 2);
    arc();
    linearSource(cr, 0, h.a - h.c, 0, h.a + h.c,
                 {{0, light(0xb07a40, 0.5), 1}, {0.5, 0xb07a40, 1}, {1, dark(0xb07a40, 0.45), 1}});
    cairo_set_line_width(cr, h.c);
    cairo_stroke(cr);
    for (int k = -4; k <= 3; ++k) {
        // Y follows the band's own curve, 3 units higher: for the band at -4 and k = 0, t is
        // 0.125, X is 9.6 and Y about -3.6. The half step keeps the eight ornaments symmetric and
        // leaves the centre free.
        const double t = (k + 0.5) / 4, X = 0.8 * h.b * t, Y = h.a - 13 + 13.5 * (1 - 0.64 * t * t);
        pk::filigree(cr, X - 7, Y, X + 7, Y, 0.35, kGold);
    }
    // The curve's middle is a quarter of h.a - 10 plus three quarters of h.a + 8, that is h.a +
    // 3.5, so the gem sits on it. Changing the curve's offsets means changing this too.
    pk::gem(cr, 0, h.a + 3.5, 5, kPink);
}

// The body's skin inside its clip: nebula, glows, strokes, stars,
// tubercles, scars, the back line and the harness.
void whaleSkin(cairo_t* cr, Rng& g) {
    for (int i = 0; i < 26; ++i) {
        const double x = 180 * g.unit() - 90;
        const double y = 320 * g.unit() - 170;
        const double turn = 3 * g.unit();
        const double ry = 4 + 8 * g.unit();
        const double rx = 6 + 12 * g.unit();
        fillEllipse(cr, x, y, rx, ry, turn, i % 3 == 0 ? kNebulaDark : kNebulaLight, 0.13);
    }
    pk::glowDot(cr, -40, -90, 60, kPink, 0.15);
    pk::glowDot(cr, 40, 40, 70, kCyan, 0.15);
    pk::glowDot(cr, -30, 90, 50, kViolet, 0.25);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    skinStrokes(cr, g,
                {.count = 300, .hx = 90, .hy = 165, .cy = -10, .down = true, .fan = 0.006, .length = 9, .alpha = 0.25,
                 .width = 0.7, .darkC = kNebulaDark, .lightC = kNebulaLight});
    stars(cr, g, -92, -178, 92, 150, 200, kStar, 0.85);
    // Tubercles: the middle column has none in the top row.
    for (int k = -1; k <= 1; ++k)
        for (int j = k == 0 ? 1 : 0; j < 6; ++j) {
            // Each side column drifts outward as it descends, from 14 to 36.5 off the axis,
            // following the widening head.
            const double x = k * (14 + 4.5 * j), y = -168 + 11 * j;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 2.6, 0, 2 * kPi);
            radialSource(cr, x - 1, y - 1, 0.2, x, y, 2.6,
                         {{0, light(kNebulaLight, 0.4), 1}, {1, dark(kHide, 0.3), 1}});
            cairo_fill(cr);
        }
    for (int i = 0; i < 4; ++i) {
        const double x = 120 * g.unit() - 60;
        const double y = 240 * g.unit() - 120;
        // The vertical offset is drawn before the horizontal one; swapping the two lines would
        // change every scar.
        const double dy = 20 * g.unit() - 10;
        const double dx = 40 * g.unit() - 20;
        pk::line(cr, x, y, x + dx, y + dy, 1.2, light(kHide, 0.5), 0.35);
    }
    // The wide dark line and a thin pale one 1.5 to its left form a groove lit from that side.
    for (const double shift : {0.0, -1.5}) {
        cairo_new_path(cr);
        cairo_move_to(cr, shift, -100);
        cairo_curve_to(cr, 2 + shift, -20, -2 + shift, 60, shift, 146);
        if (shift == 0)
            strokeWith(cr, kNebulaDark, 0.4, 4);
        else
            strokeWith(cr, kNebulaLight, 0.3, 1.2);
    }
    // The half spans are wider than the body at these heights, so the bands run off the edge and
    // the clip ends them exactly at the outline.
    static constexpr Band kBands[] = {{-4, 96, 13}, {90, 80, 11}};
    for (const Band& b : kBands) harness(cr, b);
}

void barnacleRings(cairo_t* cr, Rng& g, int s) {
    for (const V c : {V{72.0 * s, 0}, V{52.0 * s, 92}})
        for (int j = 0; j < 14; ++j) {
            // Neighbours are 0.45 radians apart and the jitter is at most 0.15 either way, so
            // barnacles keep their order round the ring.
            const double a = 2 * kPi * j / 14 + 0.3 * g.unit() - 0.15;
            const double d = 25 + 5 * g.unit();
            const double r = 3.2 + 2 * g.unit();
            const V p = polar(c, d, a);
            barnacle(cr, p.x, p.y, r);
        }
    barnacle(cr, 40 * s, -140, 5);
    barnacle(cr, 47 * s, -131);
    barnacle(cr, 35 * s, -132, 3);
    barnacle(cr, 30 * s, 128);
}

void blowhole(cairo_t* cr, Rng& g) {
    pk::glowDot(cr, 0, -50, 46, kCyan, 0.55);
    for (int i = 0; i < 18; ++i) {
        // Angles within 0.7 of straight up, at 30 to 62 units from (0, -40), make a spray above
        // the blowhole.
        const double q = -kPi / 2 + 1.4 * g.unit() - 0.7;
        const double d = 30 + 32 * g.unit();
        const double r = 1.5 + 2 * g.unit();
        const V p = polar({0, -40}, d, q);
        pk::glowDot(cr, p.x, p.y, r, kCyan, 0.8);
    }
    cairo_new_path(cr);
    ellipse(cr, 0, -48, 30, 38, 0);
    radialSource(cr, -8, -60, 2, 0, -48, 38,
                 {{0, light(kHide, 0.45), 0.7}, {0.6, light(kHide, 0.15), 0.4}, {1, kHide, 0}});
    cairo_fill(cr);
    for (int s : {1, -1}) {
        // The pale pass is 4.2 wide and the dark one 2.2, leaving a lip 1 unit wide round each
        // slit.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            cairo_move_to(cr, 2.5 * s, -84);
            cairo_curve_to(cr, 7 * s, -80, 10 * s, -74, 9 * s, -66);
            if (pass == 0)
                strokeWith(cr, light(kHide, 0.4), 0.8, 4.2);
            else
                strokeWith(cr, 0x06040e, 1, 2.2);
        }
    }
}

void whaleEye(cairo_t* cr, int s) {
    cairo_new_path(cr);
    ellipse(cr, 74 * s, -100, 10, 8, 0.3 * s);
    const Shape mound(cr);
    soft(cr, mound, light(kHide, 0.15), 74 * s, -100, 10, 0, 0.8, 1);
    beastEye(cr, 75 * s, -98, {.r = 5.4, .colour = kGold, .angle = 0.3 * s});
    cairo_new_path(cr);
    // The arc from 1.1 pi to 1.9 pi passes over the top of the eye, and its radius of 7 clears the
    // eye's 5.4, so it reads as a lid.
    cairo_arc(cr, 75 * s, -98, 7, 1.1 * kPi, 1.9 * kPi);
    strokeWith(cr, light(kHide, 0.3), 0.9, 2);
}

}  // namespace

void spaceWhale(cairo_t* cr, int, int) {
    Rng g(4901);
    pk::glowDot(cr, 0, -10, 190, kViolet, 0.35);
    pk::glowDot(cr, 0, 60, 140, kCyan, 0.12);
    // Flippers and flukes are painted first so that the body covers their roots. All parts share
    // one Rng, and the order of these calls and of the sides decides where every star and barnacle
    // lands.
    for (int s : {1, -1}) flipper(cr, g, s);
    flukes(cr, g);
    symSmooth(cr, {0, -184, 16, -182, 32, -170, 48, -146, 64, -110, 78, -66, 87, -22, 89, 10, 86, 44, 76, 84, 58, 116,
                   36, 138, 18, 150, 0, 154});
    const Shape body(cr);
    soft(cr, body, kHide, 0, -40, 160, 0, 1.4, 1);
    cairo_save(cr);
    body.append(cr);
    cairo_clip(cr);
    whaleSkin(cr, g);
    cairo_restore(cr);
    // The rim waits until the skin is finished; given to soft above, it would be painted over by
    // the nebula, strokes and harness.
    rim(cr, body, 3);
    // Barnacles and eyes are added outside the clip because they stand out past the body: a ring
    // round x = 72 reaches up to 102, where the body is at most about 89 wide on each side.
    for (int s : {1, -1}) barnacleRings(cr, g, s);
    blowhole(cr, g);
    for (int s : {1, -1}) whaleEye(cr, s);
    for (int s : {1, -1}) pk::filigree(cr, 0, -150, 26 * s, -140, 0.35 * s, kGold);
    pk::gem(cr, 0, -152, 7, kCyan);
}

}  // namespace gfx::space
