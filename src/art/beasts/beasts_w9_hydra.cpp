// Rez Ivada Ruzud's five-headed hydra, seen from above with its heads up:
// a scaled body on four clawed legs, a tail curling to the right, two long
// outer necks behind the body and three in front, each ending in a horned
// head.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/beasts/beasts_w9_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::eater {

namespace {

constexpr unsigned kHide = 0x3E3268;
constexpr unsigned kBrow = 0x100818;

// One neck: where it leaves the body, its head end and its half-thickness
// at both. Its two ends differ.
struct Neck {
    double baseX, baseY;
    double headX, headY;
    double baseR;
    double headR;
};
constexpr Neck kOuterRight = {.baseX = 46, .baseY = -6, .headX = 118, .headY = -34, .baseR = 15, .headR = 9};
constexpr Neck kOuterLeft = {.baseX = -46, .baseY = -6, .headX = -118, .headY = -34, .baseR = 15, .headR = 9};
constexpr Neck kInnerRight = {.baseX = 28, .baseY = -30, .headX = 76, .headY = -90, .baseR = 20, .headR = 13};
constexpr Neck kInnerLeft = {.baseX = -28, .baseY = -30, .headX = -76, .headY = -90, .baseR = 20, .headR = 13};
constexpr Neck kCentre = {.baseX = 0, .baseY = -36, .headX = 0, .headY = -116, .baseR = 22, .headR = 14};

// A neck bowed by .08 of its length, scaled from the head end back and
// spiked along its centre line toward the body.
void drawNeck(cairo_t* cr, const Neck& n, std::uint32_t seed) {
    const double x0 = n.baseX, y0 = n.baseY, x1 = n.headX, y1 = n.headY, r0 = n.baseR, r1 = n.headR;
    const double dx = x1 - x0, dy = y1 - y0, D = std::hypot(dx, dy);
    const double bx = -0.08 * dy, by = 0.08 * dx;
    tube(cr, {x0, y0, r0, (x0 + x1) / 2 + bx, (y0 + y1) / 2 + by, (r0 + r1) / 2, x1, y1, r1});
    const Kept P(cr);
    shade(cr, kHide, std::min(x0, x1) - r0, std::min(y0, y1) - r0, std::max(x0, x1) + r0, std::max(y0, y1) + r0, 1.1,
          0.35);
    const double phi = std::atan2(dy, dx) - kPi / 2, cp = std::cos(phi), sp = std::sin(phi);
    auto cx = [&](double t) { return x0 + t * dx + 4 * t * (1 - t) * bx; };
    auto cy = [&](double t) { return y0 + t * dy + 4 * t * (1 - t) * by; };
    auto r = [&](double t) { return r0 + t * (r1 - r0); };
    Rng rng(seed);
    P.clip();
    for (int k = 9; k >= 0; --k) {
        const double t = k / 9.0, rt = r(t);
        for (int i = -1; i <= 1; ++i) {
            const double u = rng.unit();
            scale(cr, cx(t) + 0.6 * i * rt * cp, cy(t) + 0.6 * i * rt * sp, 0.75 * rt, 0.8 * rt, kPi + phi,
                  light(kHide, 0.1 * u), light(kHide, 0.4), 0.3);
        }
    }
    cairo_restore(cr);
    for (int i = 1; i <= 5; ++i) {
        const double t = i / 6.0, h = 0.5 * r(t), x = cx(t), y = cy(t);
        spike(cr, x, y, x - 0.4 * h * cp - 1.6 * h * dx / D, y - 0.4 * h * sp - 1.6 * h * dy / D, 0.6 * h, kBone, 0);
    }
}

// A horned head, snout toward -y at angle 0. The gemmed face has side eyes
// and a gem, the other a gold ring and two small forward eyes.
void hydraHead(cairo_t* cr, double x, double y, double angle, double headScale, unsigned c, bool gemmed) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, headScale, headScale);
    for (int s : kSides) {
        spike(cr, 12 * s, 6, 26 * s, 26, 6, kBone, 3);
        spike(cr, 14 * s, -2, 24 * s, 8, 4, kBone, 1);
    }
    mirrorPath(cr, {0, -34, 7, -32, 11, -20, 17, -4, 18, 10, 10, 20, 0, 22});
    const Kept P(cr);
    // 1.2 units wide in the painter's frame, whatever the head's scale.
    shade(cr, c, -18, -34, 18, 22, 1.2 / headScale, 0.35);
    P.clip();
    const double rowY[] = {13, 6, -1, -8, -15, -22};
    for (int row = 0; row < 6; ++row)
        for (int k = 0; k < 5; ++k) {
            const double sx = row % 2 ? -12 + 6 * k : -9 + 6 * k;
            scale(cr, sx, rowY[row], 7, 8, 0, light(c, 0.06), light(c, 0.4), 0.3);
        }
    cairo_restore(cr);
    P.append();
    stroke(cr, dark(c, 0.85), 0.9, 1);
    for (int s : kSides) {
        cairo_move_to(cr, 5 * s, -30);
        cairo_curve_to(cr, 10 * s, -22, 14 * s, -10, 15 * s, 0);
        stroke(cr, kBrow, 0.8, 1.2);
        spike(cr, 9.5 * s, -20, 13 * s, -30, 3, kBone, 0);
        pk::glowDot(cr, 13 * s, -30, 2.5, kGlow, 0.8);
    }
    for (int s : kSides) {
        ellipse(cr, 4 * s, -29, 1.6, 2.4, 0.3 * s);
        fill(cr, kBrow, 1);
        pk::glowDot(cr, 4 * s, -31, 4, kGlow, 0.6);
    }
    for (int s : kSides) {
        spike(cr, 9 * s, -12, 15 * s, -2, 3.5, kBone, 0);
        if (gemmed) beastEye(cr, 11 * s, -8, {.r = 3.6, .colour = kGlow});
    }
    if (gemmed) {
        pk::gem(cr, 0, 0, 3.5, kGlow);
    } else {
        cairo_new_path(cr);
        cairo_arc(cr, 0, 2, 13, 0, 2 * kPi);
        stroke(cr, kGold, 0.85, 2);
        beastEye(cr, 13, -14, {.r = 2.6, .colour = kGlow});
        beastEye(cr, -13, -14, {.r = 2.6, .colour = kGlow});
    }
    cairo_restore(cr);
}

// Leg scales over the box X0..X1, Y0..Y1 (both sides laid left to right,
// rows from the bottom up), shaded lighter toward the box's left and top
// with a little noise; the left leg repeats the right one's shading
// shifted, not mirrored. The mix clamps shades past 0..1.
void legScales(cairo_t* cr, std::uint32_t seed, Span x, double Y0, double Y1, int rows) {
    const unsigned darkHide = dark(kHide, 0.25), lightHide = light(kHide, 0.2);
    Rng rng(seed);
    for (int L = 0; L < rows; ++L) {
        const double y = Y1 - 6.65 * L;
        for (double sx = x.x0 + 4.75 * (L % 2); sx < x.x1 + 9.5; sx += 9.5) {
            const double u = rng.unit();
            const double f = 1 - 0.5 * ((sx - x.x0) / (x.x1 - x.x0) + (y - Y0) / (Y1 - Y0)) + (0.2 * u - 0.1);
            scale(cr, sx, y, 9.5, 8.55, 0, mix(darkHide, lightHide, f), light(kHide, 0.35), 0.3);
        }
    }
}

void scaledLeg(cairo_t* cr, const Points& triples, std::uint32_t seed, Span x, double Y0, double Y1, int rows) {
    tube(cr, triples);
    const Kept P(cr);
    shade(cr, kHide, x.x0, Y0, x.x1, Y1, 1, 0.35);
    P.clip();
    legScales(cr, seed, x, Y0, Y1, rows);
    cairo_restore(cr);
    P.append();
    stroke(cr, dark(kHide, 0.85), 0.9, 1);
}

void hydraLegs(cairo_t* cr, int s) {
    scaledLeg(cr, sideT({50, 0, 16, 76, -6, 14, 92, -18, 11}, s), 731, span(34, 104, s), -28, 16, 9);
    for (int k = 0; k < 3; ++k) {
        const double a = 0.6 * (k - 1);
        talon(cr, s * (92 + 3 * k), 6 * k - 24, s > 0 ? a : kPi - a, 12, 4, kBone, 0.25);
    }
    scaledLeg(cr, sideT({48, 52, 16, 70, 66, 14, 84, 82, 11}, s), 733, span(32, 98, s), 36, 96, 11);
    for (int k = 0; k < 3; ++k) talon(cr, s * (84 + 4 * k), 88, kPi / 2 - (0.6 - 0.5 * k) * s, 11, 4, kBone, 0.25);
}

void hydraTail(cairo_t* cr) {
    tube(cr, {0, 50, 28, 8, 84, 20, 20, 112, 13, 30, 134, 7, 24, 148, 3});
    const Kept T(cr);
    shade(cr, kHide, -28, 50, 36, 148, 1.2, 0.35);
    auto mid = [](double t) { return 30 * t * t - 2 + 8 * std::sin(3 * t); };
    T.clip();
    for (int i = 0; i < 12; ++i) {
        const double t = i / 12.0;
        scale(cr, mid(t), 54 + 92 * t, 16 - 10 * t, 12 - 5 * t, 0, light(kHide, 0.05), light(kHide, 0.4), 0.3);
    }
    cairo_restore(cr);
    for (int j = 0; j < 6; ++j) {
        const double t = (j + 0.5) / 7, m = mid(t);
        spike(cr, m - 4, 56 + 90 * t, m + 2, 48 + 90 * t, 5 - 3 * t, kBone, 0);
    }
}

void hydraBody(cairo_t* cr) {
    mirrorPath(cr, {0, -52, 40, -46, 64, -20, 70, 14, 62, 50, 36, 70, 0, 76});
    const Kept B(cr);
    shade(cr, kHide, -70, -52, 70, 76, 1.4, 0.35);
    B.clip();
    // From the rump row up, each scale tilted away from the midline.
    for (int k = 12; k >= 0; --k) {
        const double y = 11 * k - 56, shift = k % 2 ? 5.2 : 0;
        for (int J = -7; J <= 7; ++J) {
            const double x = 10.5 * J + shift;
            scale(cr, x, y, 13, 14, -x / 140, mix(kHide, pk::hue(kHide, -30), 0.5 + 0.5 * std::sin(0.9 * J + 0.7 * k)),
                  light(kHide, 0.45), 0.35);
        }
    }
    cairo_restore(cr);
    B.append();
    stroke(cr, dark(kHide, 0.85), 1, 1.4);
    for (int i = 0; i < 6; ++i) spike(cr, 0, 17 * i - 30, 0, 17 * i - 46, 9 - 0.6 * i, kBone, 2);
    for (int s : kSides) {
        vein(cr, side({14, -40, 34, -10, 40, 30, 26, 60}, s), 1.1, kGlow, 0.6);
        // A downward arrow; its offsets are not mirrored.
        const double X = 44 * s;
        pk::glowDot(cr, X, 10, 13.2, kGlow, 0.3);
        pk::energyLine(cr, X, 4, X, 16, kGlow, 1.32);
        pk::energyLine(cr, X - 4.2, 8.2, X, 11.8, kGlow, 1.32);
        pk::energyLine(cr, X + 4.2, 8.2, X, 11.8, kGlow, 1.32);
    }
}

}  // namespace

void paintHydra(cairo_t* cr, int, int) {
    aura(cr, 0, -20, 165, kAuraGreen, 0.13);
    hydraTail(cr);
    for (int s : kSides) hydraLegs(cr, s);
    drawNeck(cr, kOuterRight, 701);
    drawNeck(cr, kOuterLeft, 702);
    hydraBody(cr);
    drawNeck(cr, kInnerRight, 711);
    drawNeck(cr, kInnerLeft, 712);
    drawNeck(cr, kCentre, 713);
    hydraHead(cr, 124, -40, 1.15, 0.8, kHide, true);
    hydraHead(cr, -124, -40, -1.15, 0.8, kHide, true);
    hydraHead(cr, 74.5, -91.5, 0.68, 1.15, light(kHide, 0.05), false);
    hydraHead(cr, -74.5, -91.5, -0.68, 1.15, light(kHide, 0.05), false);
    hydraHead(cr, 0, -118, 0, 1.18, light(kHide, 0.08), false);
}

}  // namespace gfx::eater
