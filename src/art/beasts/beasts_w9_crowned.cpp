// Rez Ivada Ruzud's crowned beasts, seen from above with the head up: the
// frog king with his collar, crown and glowing warts, and the swarm queen,
// the last beast of all, with her wings, her glowing abdomen, her crest and
// her tiara.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "art/beasts/beasts_w9_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::eater {

namespace {

// Paints the frog king and the swarm queen on a cairo context from the lowest layer up: auras,
// limbs and wings, body, then head and crown, so that later parts hide the roots of earlier ones.
// Paired parts are drawn from right-hand numbers, with s multiplying x for the other side.
// Scattered marks come from generators with fixed seeds, so the pictures do not change from run to
// run. A body outline is held in a Kept and used as a clip for the marks inside it; the clip is
// lifted before the parts that stand past the edge.
constexpr unsigned kRed = 0xC8284A;
constexpr unsigned kWhite = 0xFFFFFF;

// The box of two points grown by g on every side, shaded.
void shadeAround(cairo_t* cr, unsigned c, double ax, double ay, double bx, double by, double g, double lineWidth,
                 double rim) {
    shade(cr, c, std::min(ax, bx) - g, std::min(ay, by) - g, std::max(ax, bx) + g, std::max(ay, by) + g, lineWidth,
          rim);
}

void disc(cairo_t* cr, unsigned c, double x, double y, double r, double lineWidth, double rim) {
    ellipse(cr, x, y, r, r);
    shade(cr, c, x - r, y - r, x + r, y + r, lineWidth, rim);
}

// ---- frog king -------------------------------------------------------------------------

constexpr unsigned kLeg = 0x46247A;
constexpr unsigned kSkin = 0x24123A;
constexpr unsigned kSpot = 0x7A44C8;

void frogFoot(cairo_t* cr, int s) {
    const double hx = 82 * s, hy = 80;
    double th[5], L[5], tx[5], ty[5];
    for (int k = 0; k < 5; ++k) {
        // The fan runs from 0.45 on the inner side of straight down to 0.75 on the outer side, and
        // s mirrors it. The middle toe, k = 2, is the longest at 36; on the right it ends near x
        // 87.4, y 112.
        th[k] = kPi / 2 - (0.15 + 0.3 * k - 0.6) * s;
        L[k] = 4 * (9 - std::abs(k - 2));
        tx[k] = hx + L[k] * std::cos(th[k]);
        ty[k] = hy + 0.9 * L[k] * std::sin(th[k]);
    }
    // A second loop, since a web needs the tip of the next toe as well. Web k is laid before toes
    // k and k + 1, so both its straight edges end up under a toe.
    for (int k = 0; k < 5; ++k) {
        if (k < 4) {
            const double phi = (th[k] + th[k + 1]) / 2;
            const double bx = (hx + tx[k]) / 2 + 0.55 * L[k] * std::cos(phi);
            const double by = (hy + ty[k]) / 2 + 0.5 * L[k] * std::sin(phi);
            cairo_move_to(cr, hx, hy);
            cairo_line_to(cr, tx[k], ty[k]);
            cairo_curve_to(cr, bx, by, bx, by, tx[k + 1], ty[k + 1]);
            cairo_close_path(cr);
            fill(cr, mix(kLeg, kAuraGreen, 0.3), 0.75);
        }
        tube(cr, {hx, hy, 3.2, tx[k], ty[k], 2.2});
        shadeAround(cr, kLeg, hx, hy, tx[k], ty[k], 3, 0.7, 0.35);
        disc(cr, light(kLeg, 0.2), tx[k], ty[k], 3.6, 0.6, 0.3);
        pk::glowDot(cr, tx[k], ty[k], 2.5, kGlow, 0.6);
    }
}

// Works from the far end inwards: foot, shin, thigh. The shin's first point and the thigh's last
// are both 90, 6, the knee, so the thigh painted last covers the joint.
void frogHindLimb(cairo_t* cr, int s) {
    frogFoot(cr, s);
    tube(cr, sideT({90, 6, 10, 98, 36, 9, 88, 74, 7}, s));
    const Span shin = span(76, 110, s);
    shade(cr, kLeg, shin.x0, -6, shin.x1, 82, 1.1, 0.35);
    tube(cr, sideT({40, 46, 22, 66, 30, 18, 90, 6, 13}, s));
    const Span thigh = span(18, 104, s);
    shade(cr, kLeg, thigh.x0, -8, thigh.x1, 68, 1.2, 0.35);
    for (int i = 0; i < 3; ++i) {
        const double px = s * (52 + 14 * i), py = 40 - 12 * i;
        pk::glowDot(cr, px, py, 7, kGlow, 0.35);
        ellipse(cr, px, py, 4.5 - 0.6 * i, 3.6 - 0.5 * i, -0.6 * s);
        shade(cr, mix(kGlow, kAuraGreen, 0.3), px - 4.5, py - 4, px + 4.5, py + 4, 0.5, 0.4);
    }
}

void frogArm(cairo_t* cr, int s) {
    tube(cr, sideT({42, -12, 10, 60, -16, 8, 70, -30, 6}, s));
    const Span x = span(32, 76, s);
    shade(cr, kLeg, x.x0, -38, x.x1, -4, 1, 0.35);
    const double wx = 70 * s, wy = -32;
    for (int j = 0; j < 4; ++j) {
        // The fan is multiplied by s before pi / 2 is taken off, so up stays up on both sides. On
        // the right, finger 3 leans 0.96 outward and ends near x 82.3, y -40.6.
        const double th = (0.42 * j - 0.3) * s - kPi / 2;
        const double fx = wx + 15 * std::cos(th), fy = wy + 15 * std::sin(th);
        tube(cr, {wx, wy, 2.4, fx, fy, 1.8});
        shadeAround(cr, kLeg, wx, wy, fx, fy, 3, 0.6, 0.35);
        disc(cr, light(kLeg, 0.2), fx, fy, 3.2, 0.6, 0.3);
    }
}

// Spots, midline, warts and bumps, all from the one stream, inside the
// body. The draws are taken in the order written.
void frogBack(cairo_t* cr) {
    // The seed fixes the whole pattern, and one draw more or fewer shifts everything after it.
    // Each draw has a statement of its own because C++ leaves open the order in which function
    // arguments are evaluated.
    Rng rng(801);
    for (int i = 0; i < 18; ++i) {
        const double cx = 112 * rng.unit() - 56;
        const double cy = 172 * rng.unit() - 110;
        const double rx = 9 + 8 * rng.unit();
        const double ry = (0.6 + 0.4 * rng.unit()) * rx;
        Points blob;
        for (int k = 0; k < 7; ++k) {
            const double m = 0.7 + 0.45 * rng.unit();
            blob.push_back(cx + m * rx * std::cos(2 * kPi * k / 7));
            blob.push_back(cy + m * ry * std::sin(2 * kPi * k / 7));
        }
        smoothPath(cr, blob, true);
        shade(cr, i % 4 == 0 ? light(kSpot, 0.15) : kSpot, cx - rx, cy - ry, cx + rx, cy + ry, 0.6, 0.25);
    }
    cairo_move_to(cr, 0, -60);
    cairo_curve_to(cr, 0, -20, 0, 20, 0, 56);
    stroke(cr, 0x100618, 0.6, 3);
    for (int i = 0; i < 9; ++i) {
        const double x = 100 * rng.unit() - 50;
        const double y = 96 * rng.unit() - 40;
        const double r = 2.5 + 2.5 * rng.unit();
        // None under the collar; such a try takes no more draws.
        if (std::abs(x) < 34 && y > -36 && y < -16) continue;
        // A try that gets this far takes two more draws, five in all against three for a skipped
        // one, so changing the collar test also moves the later warts and bumps.
        pk::glowDot(cr, x, y, 1.8 * r, kGlow, 0.35);
        const double turn = 3 * rng.unit();
        const double ry = (0.7 + 0.3 * rng.unit()) * r;
        ellipse(cr, x, y, r, ry, turn);
        shade(cr, mix(kGlow, kAuraGreen, 0.3), x - r, y - r, x + r, y + r, 0.6, 0.4);
    }
    for (int i = 0; i < 60; ++i) {
        const double x = 120 * rng.unit() - 60;
        const double y = 156 * rng.unit() - 90;
        const double r = 1 + 1.4 * rng.unit();
        disc(cr, light(kSpot, 0.15), x, y, r, 0.3, 0);
    }
}

void frogFace(cairo_t* cr) {
    cairo_move_to(cr, -48, -88);
    cairo_curve_to(cr, -30, -110, 30, -110, 48, -88);
    stroke(cr, 0x14081E, 0.85, 1.6);
    for (int s : kSides) {
        ellipse(cr, 7 * s, -104, 1.8, 1.2);
        fill(cr, 0x14081E, 1);
    }
    // The dark pass is 4.2 wide and the gold one 2.4, which leaves 0.9 of dark edge on either
    // side. The curve is built again for each pass because stroking clears the path.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, -56, -30);
        cairo_curve_to(cr, -30, -10, 30, -10, 56, -30);
        if (pass == 0)
            stroke(cr, dark(kGold, 0.4), 1, 4.2);
        else
            stroke(cr, kGold, 1, 2.4);
    }
    for (int j = -3; j <= 3; ++j) {
        const double h = (j + 3) / 6.0;
        // The collar curve's height is 60h(1 - h) - 30, so the gems hang 1 below that; the middle
        // one, h = 0.5, is at 0, -14. Going outward from it the colours are glow, red, glow, red.
        pk::gem(cr, 112 * h - 56, 60 * h * (1 - h) - 29, j == 0 ? 6 : 3.5, j != 0 && std::abs(j) % 2 ? kRed : kGlow);
    }
    rune(cr, 0, 10, 7, kGlow, 2);
    for (int s : kSides) {
        // A downward arrow; its offsets are not mirrored.
        const double X = 22 * s;
        pk::glowDot(cr, X, 30, 11, kGlow, 0.3);
        pk::energyLine(cr, X, 25, X, 35, kGlow, 1.1);
        pk::energyLine(cr, X - 3.5, 28.5, X, 31.5, kGlow, 1.1);
        pk::energyLine(cr, X + 3.5, 28.5, X, 31.5, kGlow, 1.1);
    }
    for (int s : kSides) {
        ellipse(cr, 50 * s, -80, 18, 17);
        shade(cr, light(kSpot, 0.1), 50 * s - 18, -97, 50 * s + 18, -63, 1, 0.35);
        // Both eyes lit from the same side: the gradient's centre and the
        // highlight sit left of the eye either way.
        ellipse(cr, 51 * s, -81, 13, 12);
        pk::radialSource(cr, 50 * s - 4, -85, 0, 50 * s, -80, 13,
                         {{0, light(kGold, 0.5), 1}, {0.55, kGold, 1}, {1, dark(kGold, 0.6), 1}});
        cairo_fill(cr);
        ellipse(cr, 51 * s, -81, 8, 3.6);
        fill(cr, 0x0A0410, 1);
        pk::glowDot(cr, 51 * s, -81, 6, kGlow, 0.4);
        pk::glowDot(cr, 50 * s - 4, -86, 4, kWhite, 0.95);
    }
}

void frogCrown(cairo_t* cr) {
    ellipse(cr, 0, -68, 26, 20);
    fill(cr, kDeepViolet, 0.85);
    for (int k = 0; k < 10; ++k) {
        // The ring starts at the top and is flattened, 34 across to 27 down. For k = 0 the spike
        // runs from y -85 to -95 and its gem sits at -94.2, just short of the tip. Ten being even,
        // the two gem colours alternate all the way round.
        const double a = 2 * kPi * k / 10 - kPi / 2, c = std::cos(a), s = std::sin(a);
        spike(cr, 22 * c, -68 + 17 * s, 34 * c, -68 + 27 * s, 7, kGold, 0);
        pk::gem(cr, 0.97 * 34 * c, -68 + 0.97 * 27 * s, 2.4, k % 2 ? kRed : kGlow);
    }
    ellipse(cr, 0, -68, 24, 19);
    stroke(cr, dark(kGold, 0.45), 1, 6);
    ellipse(cr, 0, -68, 24, 19);
    stroke(cr, light(kGold, 0.2), 1, 3);
    for (int s : kSides) pk::filigree(cr, 8 * s, -52, 20 * s, -60, 0.4, kGold);
    pk::glowDot(cr, 0, -68, 22, kGlow, 0.5);
}

}  // namespace

void paintFrogKing(cairo_t* cr, int, int) {
    aura(cr, 0, 0, 130, kAuraGreen, 0.14);
    for (int s : kSides) frogHindLimb(cr, s);
    for (int s : kSides) frogArm(cr, s);
    mirrorPath(cr, {0, -114, 18, -111, 36, -102, 52, -84, 60, -60, 62, -30, 57, 0, 46, 28, 28, 50, 10, 60, 0, 62});
    const Kept body(cr);
    shade(cr, kSkin, -58, -114, 58, 64, 1.4, 0.35);
    // The back's marks need the clip, but the face and crown come after the restore: the eye
    // bulges reach x 68, past the body's widest point at 62.
    body.clip();
    frogBack(cr);
    cairo_restore(cr);
    frogFace(cr);
    frogCrown(cr);
}

// ---- swarm queen ----------------------------------------------------------------------

namespace {

constexpr unsigned kViolet = 0x6A4890;
constexpr unsigned kPale = 0xD8D0B0;
constexpr unsigned kVioletGem = 0xB070FF;

// Hip, knee and foot of the right legs, fore to hind.
struct Leg {
    double hx, hy, kx, ky, fx, fy;
};
constexpr Leg kLegs[] = {
    {.hx = 30, .hy = -40, .kx = 90, .ky = -70, .fx = 110, .fy = -128},
    {.hx = 40, .hy = -18, .kx = 120, .ky = -14, .fx = 166, .fy = -46},
    {.hx = 36, .hy = 0, .kx = 124, .ky = 40, .fx = 160, .fy = 96},
};

// Wing pairs in drawing order: root, angle, length, aspect, colours.
struct WingPair {
    double x, y, angle, length, aspect;
    unsigned colour, gem;
};
constexpr WingPair kWings[] = {
    {.x = 32, .y = -8, .angle = 0.42, .length = 148, .aspect = 1.15, .colour = 0x7A60D0, .gem = kVioletGem},
    {.x = 30, .y = -30, .angle = -0.5, .length = 170, .aspect = 1.25, .colour = 0x60D0A0, .gem = kGlow},
};

void queenLeg(cairo_t* cr, const Leg& l, int s) {
    const double hx = l.hx * s, kx = l.kx * s, fx = l.fx * s;
    tube(cr, {hx, l.hy, 9, (hx + kx) / 2, (l.hy + l.ky) / 2 - 4, 8, kx, l.ky, 7});
    shadeAround(cr, kDeepViolet, hx, l.hy, kx, l.ky, 9, 1, 0.35);
    tube(cr, {kx, l.ky, 6.5, (kx + fx) / 2, (l.ky + l.fy) / 2, 5, fx, l.fy, 3});
    shadeAround(cr, light(kDeepViolet, 0.08), kx, l.ky, fx, l.fy, 7, 1, 0.35);
    disc(cr, kViolet, kx, l.ky, 7, 0.8, 0.35);
    pk::glowDot(cr, kx, l.ky, 6, kGlow, 0.5);
    // ux, uy is the lower leg's direction at length 1. D must not be 0, so a leg's knee and foot
    // may not coincide; the first right leg has dx 20, dy -58 and D about 61.4.
    const double dx = fx - kx, dy = l.fy - l.ky, D = std::hypot(dx, dy), ux = dx / D, uy = dy / D;
    // Each spike leans 6 along the leg and stands 8 out to its side.
    for (int j = 1; j <= 3; ++j) {
        const double bx = kx + 0.25 * j * dx, by = l.ky + 0.25 * j * dy;
        // The direction turned a quarter is -uy, ux; multiplying it by s keeps the spikes on the
        // mirrored side of the left legs. On the first right leg a tip stands about 9.5 right of
        // its base and 3.1 above it.
        spike(cr, bx, by, bx + 6 * ux - 8 * s * uy, by + 6 * uy + 8 * s * ux, 2.6, kBone, 0);
    }
    talon(cr, fx, l.fy, std::atan2(dy, dx), 12, 3.6, kBone, 0.2 * s);
}

void queenWing(cairo_t* cr, const WingPair& w, int s) {
    const double X = w.x, Y = w.y, A = w.angle, L = w.length, ca = std::cos(A), sa = std::sin(A);
    cairo_save(cr);
    cairo_translate(cr, s * X, Y);
    // cairo applies these steps to the wing's points in reverse order: shift, scale, turn, flip,
    // move. The flip has to be set before the rotate, so that the left wing's angle is mirrored
    // too.
    if (s < 0) cairo_scale(cr, -1, 1);
    cairo_rotate(cr, A);
    // The kit wing spans x -28..28: its root on the root point, L long.
    cairo_scale(cr, L / 56, w.aspect * L / 56);
    // Moves the root from -28 to 0, where scaling and turning leave it in place; the span 0 to 56
    // then becomes 0 to L.
    cairo_translate(cr, 28, 0);
    pk::wing(cr, 4, w.colour);
    cairo_restore(cr);
    vein(cr, {s * X, Y, s * (X + 0.5 * L * ca), Y + 0.5 * L * sa - 6, s * (X + 0.92 * L * ca), Y + 0.92 * L * sa}, 1,
         kGlow, 0.55);
    pk::gem(cr, s * (X + 0.7 * L * ca), Y + 0.7 * L * sa - 5, 4, w.gem);
}

// Spots, veins and bands inside the abdomen. The spot draws are taken in
// the order written.
void queenAbdomen(cairo_t* cr) {
    Rng rng(901);
    for (int i = 0; i < 70; ++i) {
        const double x = -96 + 192 * rng.unit();
        const double y = 20 + 166 * rng.unit();
        const double r = 5 + 4 * rng.unit();
        pk::glowDot(cr, x, y, 1.8 * r, kGlow, 0.18);
        const double turn = -0.6 + 1.2 * rng.unit();
        ellipse(cr, x, y, r, 1.35 * r, turn);
        fill(cr, mix(kPale, kGlow, 0.45), 0.55);
        pk::glowDot(cr, x - 0.3 * r, y - 0.35 * (1.35 * r), 0.4 * r, kWhite, 0.5);
    }
    for (int s : kSides) {
        vein(cr, side({4, 10, 30, 40, 50, 80, 70, 120, 60, 170}, s), 1.2, kGlow, 0.7);
        vein(cr, side({20, 30, 60, 50, 92, 90}, s), 0.8, kGlow, 0.5);
        vein(cr, side({30, 90, 20, 130, 26, 176}, s), 0.8, kGlow, 0.5);
    }
    for (int n = 0; n < 7; ++n) {
        const double yc = 25.5 * n + 10, e = (yc - 97) / 93;
        // The abdomen is treated as an ellipse about y 97, reaching 93 up and down and 104 to each
        // side; a band takes 0.7 of the half-width at its height, plus 6. For n = 3, yc is 86.5, e
        // about -0.11 and hw about 78. The max keeps the root's argument from going negative if yc
        // ever leaves 4 to 190.
        const double hw = 104 * 0.7 * std::sqrt(std::max(0.0, 1 - e * e)) + 6;
        mirrorPath(cr, {0, yc - 7, 0.6 * hw, yc - 6, hw, yc + 1, 0.9 * hw, yc + 9, 0.5 * hw, yc + 12, 0, yc + 13});
        const Kept band(cr);
        pk::chitin(cr, mix(kDeepViolet, kViolet, n % 2 ? 0.4 : 0.55), -hw, yc - 7, hw, yc + 13, 1);
        band.append();
        stroke(cr, kGold, 0.8, 1.2);
        if (n % 2 == 0) pk::gem(cr, 0, yc + 3, 3.2, kGlow);
    }
}

// A fan of fourteen points over the top, long and short in turn from its
// left end, rimmed with spikes and gems.
void queenCrest(cairo_t* cr) {
    double q[14], R[14];
    Points outline;
    for (int n = 0; n < 14; ++n) {
        // Runs from pi + 0.12 to 2 pi - 0.12, which is left to right over the top: the sine is
        // negative there and y grows downward.
        q[n] = 3.2615926535897932 + 2.901592653589793 * n / 13;
        // The cosine peaks between n = 6 and n = 7 and lowers both ends: n = 0 gives about 102, n
        // = 6 about 141 and n = 7, an odd one, about 130.
        R[n] = 142 * (0.86 + 0.14 * std::cos((n - 6.5) * 0.5)) * (n % 2 ? 0.92 : 1);
        outline.push_back(R[n] * std::cos(q[n]));
        outline.push_back(0.72 * R[n] * std::sin(q[n]) - 66);
    }
    // Goes back along the base from right to left, carrying on from the fan's right end, so that
    // the outline does not cross itself.
    outline.insert(outline.end(), {34, -60, -34, -60});
    smoothPath(cr, outline, true);
    pk::radialSource(cr, 0, -66, 34, 0, -66, 142, {{0, 0x9A60D8, 0.9}, {0.7, 0x6040B0, 0.75}, {1, kGlow, 0.55}});
    cairo_fill_preserve(cr);
    stroke(cr, kGlow, 0.7, 1.6);
    for (int n = 0; n < 14; ++n) {
        const double c = std::cos(q[n]), s = std::sin(q[n]);
        spike(cr, 34 * c, 0.72 * 34 * s - 66, (6 + R[n]) * c, 0.72 * (6 + R[n]) * s - 66, 6, kBone, 3);
        if (n % 2 == 0) pk::gem(cr, 0.78 * R[n] * c, 0.72 * 0.78 * R[n] * s - 66, 3, kGlow);
    }
}

void queenThorax(cairo_t* cr) {
    mirrorPath(cr, {0, -58, 30, -56, 52, -36, 54, -8, 42, 12, 0, 18});
    const Kept thorax(cr);
    pk::chitin(cr, kDeepViolet, -54, -58, 54, 18, 1.4);
    thorax.append();
    stroke(cr, kGold, 0.9, 1.8);
    for (int s : kSides) {
        pk::filigree(cr, 6 * s, -44, 34 * s, -30, 0.35, kGold);
        pk::filigree(cr, 6 * s, -6, 32 * s, -12, -0.35, kGold);
        spike(cr, 44 * s, -36, 66 * s, -44, 6, kBone, 2);
        // One-sided: a chevron on the right, a cross on the left.
        rune(cr, 26 * s, -20, 5, kGlow, s > 0 ? 0 : 1);
    }
    vein(cr, {0, -52, 0, -30, 0, -6, 0, 12}, 1.2, kGlow, 0.8);
    pk::gem(cr, 0, -22, 9, kGlow);
}

// The antenna's beads lie on a curve that starts 4 below and 2 inside the
// stalk's own start.
void queenAntenna(cairo_t* cr, int s) {
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 16 * s, -112);
        cairo_curve_to(cr, 30 * s, -160, 70 * s, -180, 110 * s, -186);
        // The round cap outlasts this function and can reach later strokes such as the tiara's;
        // the cairo_restore in fresh puts the old one back.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        if (pass == 0)
            stroke(cr, dark(kDeepViolet, 0.3), 1, 3.4);
        else
            stroke(cr, kViolet, 0.9, 1.6);
    }
    const double px[4] = {14.0 * s, 30.0 * s, 70.0 * s, 110.0 * s}, py[4] = {-108, -160, -180, -186};
    for (int k = 1; k <= 6; ++k) {
        const double t = k / 7.0, m = 1 - t;
        // The four weights of a cubic curve, which add up to 1. With t from 1/7 to 6/7 both ends
        // are left out; the first bead on the right is near 22.3, -128.4, and the tip gets its own
        // larger glow below.
        const double b0 = m * m * m, b1 = 3 * m * m * t, b2 = 3 * m * t * t, b3 = t * t * t;
        pk::glowDot(cr, b0 * px[0] + b1 * px[1] + b2 * px[2] + b3 * px[3],
                    b0 * py[0] + b1 * py[1] + b2 * py[2] + b3 * py[3], 2.5, kGlow, 0.6);
    }
    pk::glowDot(cr, 110 * s, -186, 8, kGlow, 0.9);
    pk::gem(cr, 110 * s, -186, 3.4, kGlow);
}

void queenHead(cairo_t* cr) {
    mirrorPath(cr, {0, -118, 24, -114, 48, -94, 54, -70, 46, -52, 20, -46, 0, -46});
    const Kept head(cr);
    pk::chitin(cr, light(kDeepViolet, 0.05), -54, -118, 54, -46, 1.4);
    head.append();
    stroke(cr, kGold, 0.7, 1.2);
    for (int s : kSides) {
        ellipse(cr, 28 * s, -72, 18, 21, 0.2 * s);
        shade(cr, dark(kDeepViolet, 0.2), 28 * s - 18, -93, 28 * s + 18, -51, 1, 0.35);
        pk::eye(cr, 28 * s, -72, 14, kGlow);
    }
    for (int s : kSides) {
        cairo_move_to(cr, 12 * s, -110);
        cairo_curve_to(cr, 36 * s, -122, 34 * s, -150, 8 * s, -162);
        cairo_curve_to(cr, 22 * s, -144, 20 * s, -128, 4 * s, -116);
        cairo_close_path(cr);
        const Span x = span(4, 36, s);
        shade(cr, kBone, x.x0, -162, x.x1, -110, 1, 0.4);
        spike(cr, 16 * s, -126, 9 * s, -128, 2.6, kBone, 0);
        spike(cr, 14 * s, -135, 7 * s, -137, 2.6, kBone, 0);
        spike(cr, 12 * s, -144, 5 * s, -146, 2.6, kBone, 0);
    }
    for (int s : kSides) queenAntenna(cr, s);
}

void queenTiara(cairo_t* cr) {
    for (int i = -3; i <= 3; ++i) {
        const double q = 0.3 * i - kPi / 2, c = std::cos(q), s = std::sin(q);
        const double qx = 30 * c, qy = 26 * s - 82;
        const double len = i == 0 ? 26 : 2 * (9 - std::abs(i));
        spike(cr, qx, qy, qx + len * c, qy + len * s, i == 0 ? 7 : 5, kBone, 2);
    }
    for (int pass = 0; pass < 2; ++pass) {
        // cairo_arc draws a straight line from the current point if there is one, so the path has
        // to be empty first.
        cairo_new_path(cr);
        cairo_arc(cr, 0, -82, 28, -kPi / 2 - 1, -kPi / 2 + 1);
        if (pass == 0)
            stroke(cr, dark(kGold, 0.45), 1, 5.5);
        else
            stroke(cr, kGold, 1, 3);
    }
    for (int j = -2; j <= 2; ++j) {
        const double q = -kPi / 2 + 0.42 * j;
        pk::gem(cr, 28 * std::cos(q), 28 * std::sin(q) - 82, j == 0 ? 6 : 3.2, std::abs(j) == 1 ? kVioletGem : kGlow);
    }
}

}  // namespace

void paintSwarmQueen(cairo_t* cr, int, int) {
    aura(cr, 0, 0, 200, kAuraGreen, 0.18);
    aura(cr, 0, -60, 110, 0x9A60FF, 0.12);
    for (int k = 0; k < 24; ++k) {
        const double q = k * kPi / 12, c = std::cos(q), s = std::sin(q);
        pk::line(cr, 60 * c, 60 * s - 20, 190 * c, 190 * s - 20, 2.2, kGlow, 0.05);
    }
    for (int s : kSides)
        for (const Leg& l : kLegs) queenLeg(cr, l, s);
    // Pair outside, side inside: both lower wings are down before either upper one, so the upper
    // pair overlaps the lower on both sides.
    for (const WingPair& w : kWings)
        for (int s : kSides) queenWing(cr, w, s);

    mirrorPath(cr, {0, 4, 50, 14, 90, 50, 104, 96, 96, 140, 66, 172, 30, 186, 0, 190});
    const Kept abdomen(cr);
    shade(cr, kPale, -104, 4, 104, 190, 1.4, 0.3);
    abdomen.clip();
    queenAbdomen(cr);
    cairo_restore(cr);
    // The outline is put back after the restore, so the rim's outer half is not cut off by the
    // clip and the line lies over the spots and bands.
    abdomen.append();
    stroke(cr, dark(kDeepViolet, 0.5), 1, 1.6);
    for (const auto& [cx, cy] : {std::pair{70.0, 70.0}, std::pair{-70.0, 70.0}, std::pair{0.0, 120.0}}) {
        pk::glowDot(cr, cx, cy, 40, kGlow, 0.35);
        ellipse(cr, cx, cy, 28, 24);
        shade(cr, mix(kPale, kRed, 0.35), cx - 28, cy - 24, cx + 28, cy + 24, 1, 0.3);
        // The same angles on all three blisters.
        for (int k = 0; k < 10; ++k) {
            const double q = k * kPi / 5, c = std::cos(q), s = std::sin(q);
            spike(cr, cx + 22 * c, cy + 19 * s, cx + 32 * c, cy + 28 * s, 4, kBone, 0);
        }
    }
    spike(cr, 0, 184, 0, 198, 8, kBone, 2);
    // From here the order sets the overlaps: the thorax covers the abdomen's top, the head covers
    // the crest's base and the thorax's front, and the tiara goes on the head.
    queenCrest(cr);
    queenThorax(cr);
    queenHead(cr);
    queenTiara(cr);
}

}  // namespace gfx::eater
