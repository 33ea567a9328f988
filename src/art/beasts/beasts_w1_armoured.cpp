// The armoured beasts of the Red Canyon: the armadillo under its plates,
// the thorny devil with its field of spikes, and the scorpion with its tail
// sprite.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w1_kit.h"
#include "gfx/core/paintkit.h"

// ---- armadillo --------------------------------------------------------------------------

namespace gfx::desert {

namespace {

constexpr unsigned kShellTan = 0xc48c56;

// One hexagon plate of size S at (x, y).
void hexPlate(cairo_t* cr, double x, double y, double S, unsigned c) {
    cairo_new_path(cr);
    for (int k = 0; k < 6; ++k) {
        const double t = kPi / 6 + k * kPi / 3;
        const double px = x + 0.5 * S * std::cos(t), py = y + 0.5 * S * std::sin(t);
        if (k == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    linearSource(cr, x - 0.4 * S, y - 0.4 * S, x + 0.4 * S, y + 0.4 * S, {{0, light(c, 0.35), 1}, {0.5, c, 1}, {1, dark(c, 0.3), 1}});
    cairo_fill_preserve(cr);
    strokeWith(cr, dark(c, 0.6), 0.9, 0.09 * S);
}

}  // namespace

void armadillo(cairo_t* cr, int, int) {
    constexpr unsigned kLegSkin = 0xc09070;
    cairo_save(cr);
    cairo_new_path(cr);
    shadedOutline(
        cr, taper({{0, 78}, {1, 96}, {3, 112}}, {13, 9, 3.5}, 0.3, 1), kShellTan,
        [&] {
            for (int j = 0; j < 8; ++j) {
                const double y = 82 + 4.2 * j;
                pk::line(cr, -14, y, 14, y + 1.2, 0.9, dark(kShellTan, 0.6), 0.8);
                pk::line(cr, -14, y + 1.2, 14, y + 2.4, 0.5, light(kShellTan, 0.4), 0.6);
            }
        },
        0.8, 0.5);
    struct Leg {
        double y0, y2, clawY, clawDir, clawLen;
    };
    for (int s : {1, -1})
        for (Leg leg : {Leg{-34, -46, -49, -1, 9}, Leg{50, 64, 67, 1, 6}}) {
            const Outline o = taper({{56.0 * s, leg.y0}, {70.0 * s, (leg.y0 + leg.y2) / 2}, {76.0 * s, leg.y2}}, {11, 9, 7}, 0.7, 0.7);
            const Box box = bbox(o);
            shadedOutline(cr, o, kLegSkin, [&] { scaleRows(cr, box, 4.0, kLegSkin, 0.7); }, 0.8, 0.5);
            for (int k = -1; k <= 1; ++k)
                claw(cr, 76 * s + 3.2 * k, leg.clawY, 0.5 * s + 0.25 * k, leg.clawDir, leg.clawLen, 1.3);
        }
    for (int s : {1, -1}) {
        ellipse(cr, 19 * s, -64, 6, 10, 0.5 * s);
        shaded(cr, 0xb07860, {19.0 * s - 7, -74, 19.0 * s + 7, -54}, [&] { blot(cr, 19 * s, -64, 3, 7, 0x6a3a30, 0.7, 0.5 * s); },
               0.6, 0.5);
    }
    const Outline shell = mir({0, -62, 34, -58, 58, -42, 70, -12, 72, 22, 64, 56, 40, 80, 0, 88});
    const Box B = bbox(shell);
    smoothPath(cr, shell);
    cairo_path_t* shellPath = cairo_copy_path(cr);
    bodyFill(cr, kShellTan, B);
    cairo_save(cr);
    cairo_clip(cr);
    scutes(cr, {B.x0, -64, B.x1, -22});
    scutes(cr, {B.x0, 46, B.x1, 92});
    for (int j = 0; j < 9; ++j) {
        const double yb = 8 * j - 24;
        const unsigned c = j % 2 == 0 ? mix(kShellTan, 0xa8482a, 0.35) : kShellTan;
        cairo_new_path(cr);
        cairo_move_to(cr, -80, yb + 7);
        cairo_curve_to(cr, -30, yb - 1, 30, yb - 1, 80, yb + 7);
        cairo_line_to(cr, 80, yb + 16);
        cairo_curve_to(cr, 30, yb + 8, -30, yb + 8, -80, yb + 16);
        cairo_close_path(cr);
        linearSource(cr, 0, yb, 0, yb + 9, {{0, light(c, 0.35), 1}, {0.45, c, 1}, {1, dark(c, 0.45), 1}});
        cairo_fill(cr);
        for (int i = 0; i < 24; ++i) {
            const double x = -76 + 6.5 * i, y = yb + 3 + 7 * (x / 80) * (x / 80);
            pk::line(cr, x, y, x + 0.6, y + 5, 0.55, dark(c, 0.55), 0.7);
            pk::line(cr, x + 1.2, y + 0.5, x + 1.6, y + 2.5, 0.4, light(c, 0.5), 0.5);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, -80, yb + 7);
        cairo_curve_to(cr, -30, yb - 1, 30, yb - 1, 80, yb + 7);
        goldStroke(cr, j == 0 ? 1.0 : 0.6);
    }
    rimShade(cr, B, 0.35);
    rimShade(cr, B, 0.45);
    cairo_restore(cr);
    strokeOutline(cr, shellPath, kShellTan, 1.1);
    cairo_path_destroy(shellPath);
    smoothPath(cr, shell);
    goldStroke(cr, 1.3);
    for (int i = 0; i < 4; ++i) ringedGem(cr, 0, 16 * i - 16, 3, 0.84, 2.4, i % 2 == 0 ? kCyanGem : kRedGem);
    for (int s : {1, -1}) {
        const double cx = 52 * s;
        pk::glowDot(cr, cx, 22, 22, 0xffb040, 0.35);
        circle(cr, cx, 22, 15);
        pk::metal(cr, kGold, cx - 15, 7, cx + 15, 37, 0.9);
        circle(cr, cx, 22, 10.5);
        shaded(cr, 0x6a2a18, {cx - 10.5, 11.5, cx + 10.5, 32.5}, {}, 0.6, 0.7);
        for (int j = 0; j < 8; ++j) {
            const double t = kPi / 8 + j * kPi / 4;
            stud(cr, cx + 12.8 * std::cos(t), 22 + 12.8 * std::sin(t), 1.2);
        }
    }
    const Outline head = mir({0, -116, 5, -113, 10, -104, 18, -92, 26, -78, 27, -64, 18, -56, 0, -53});
    const Box headBox = bbox(head);
    shadedOutline(
        cr, head, kLegSkin,
        [&] {
            scaleRows(cr, headBox, 3.6, kLegSkin, 0.5);
            cairo_save(cr);
            ellipse(cr, 0, -78, 22, 24);
            cairo_clip(cr);
            for (int r = 0; r <= 10; ++r)
                for (double x = r % 2 == 0 ? -24 : -27; x <= 30; x += 6) hexPlate(cr, x, -104 + 5.16 * r, 6, kShellTan);
            cairo_restore(cr);
        },
        0.9, 0.5);
    ellipse(cr, 0, -113, 4.2, 3.4);
    shaded(cr, 0xd89090, {-4.2, -116.4, 4.2, -109.6}, {}, 0.5, 0.5);
    for (int s : {1, -1}) {
        ellipse(cr, 1.6 * s, -113.5, 0.8, 1.1);
        fillWith(cr, kNose, 1);
        beastEye(cr, 17 * s, -88, {.r = 3.4, .colour = 0xffc040, .angle = -0.6 * s, .slitWidth = 0, .squash = 0.8});
    }
    circle(cr, 0, -76, 13.5);
    goldStroke(cr, 2.2);
    for (int s : {1, -1}) pk::filigree(cr, 6 * s, -90, 2 * s, -100, 0.4 * s, kGold);
    cairo_restore(cr);
}

void scutes(cairo_t* cr, Box b) {
    constexpr double S = 7.5;
    if (b.y1 + S < b.y0) return;
    int r = 0;
    for (double y = b.y0; y <= b.y1 + S; y += 0.86 * S, ++r)
        for (double x = r % 2 == 0 ? b.x0 : b.x0 - 0.5 * S; x <= b.x1 + S; x += S) hexPlate(cr, x, y, S, kShellTan);
}

}  // namespace gfx::desert

// ---- spikes and limb segments (scorpion, thorny devil) ------------------------------------------

namespace gfx::desert {

namespace {

constexpr unsigned kChitin = 0x7a3018;
constexpr unsigned kAmber = 0xd08038;

// A shaded spike standing on (x, y), its lit flank toward the upper left.
void cone(cairo_t* cr, double x, double y, double r, double dx, double dy, double len, unsigned c) {
    const double l = std::max(std::hypot(dx, dy), 1e-6);
    const Pt u{dx / l, dy / l}, A{x - r * u.y, y + r * u.x}, B{x + r * u.y, y - r * u.x}, T = Pt{x, y} + len * u;
    polygon(cr, {A + Pt{1.2, 1.6}, T + Pt{1.4, 1.8}, B + Pt{1.2, 1.6}});
    fillWith(cr, 0x000000, 0.25);
    fillCircle(cr, x, y, r, dark(c, 0.3), 1);
    polygon(cr, {A, T, B});
    if (u.y - u.x < 0)
        linearSource(cr, A.x, A.y, B.x, B.y, {{0, light(c, 0.55), 1}, {0.5, c, 1}, {1, dark(c, 0.45), 1}});
    else
        linearSource(cr, A.x, A.y, B.x, B.y, {{0, dark(c, 0.45), 1}, {0.5, c, 1}, {1, light(c, 0.55), 1}});
    cairo_fill_preserve(cr);
    strokeWith(cr, dark(c, 0.7), 0.8, std::max(0.12 * r, 0.25));
}

// One armoured limb segment from a to b.
void legSeg(cairo_t* cr, Pt a, Pt b, double wa, double wb, unsigned c) {
    const Outline o = taper({a, b}, {wa, wb}, 0.4, 0.4);
    smoothPath(cr, o);
    armor(cr, c, bbox(o), 0.8);
    const Pt s0 = a + 0.15 * (b - a) - Pt{0, 0.3 * wa}, s1 = a + 0.8 * (b - a) - Pt{0, 0.3 * wb};
    pk::line(cr, s0.x, s0.y, s1.x, s1.y, 0.6, light(c, 0.55), 0.5);
}

// ---- thorny devil ---------------------------------------------------------------------------------

constexpr unsigned kDevilSand = 0xd29a4a;
constexpr unsigned kDevilPale = 0xe8cc94;
constexpr unsigned kDevilRed = 0x9a4426;

}  // namespace

void thornydevil(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    const Outline tail = taper({{0, 56}, {4, 76}, {14, 94}, {24, 106}}, {15, 10, 6, 2}, 0.3, 0.8);
    const Box tailBox = bbox(tail);
    shadedOutline(
        cr, tail, kDevilSand,
        [&] {
            for (int i = 0; i < 6; ++i) blot(cr, 2 + 4 * i, 62 + 8 * i, 7, 3, i % 2 == 0 ? kDevilPale : kDevilRed, 0.7, 0.4);
            scaleRows(cr, tailBox, 4.0, kDevilSand, 0.5);
        },
        0.8, 0.5);
    for (int j = 0; j <= 6; ++j) {
        const double t = j / 7.0;
        for (int s : {1, -1}) cone(cr, s * (11 - 8 * t) + 20 * t * t, 60 + 40 * t, 1.8, s, -0.3, 5 - 2 * t, kDevilSand);
    }
    for (int s : {1, -1}) {
        for (const Outline& leg : {taper({{34.0 * s, -34}, {58.0 * s, -42}, {66.0 * s, -62}}, {9, 7, 5}, 0.7, 0.7),
                                   taper({{34.0 * s, 44}, {62.0 * s, 54}, {70.0 * s, 78}}, {11, 8, 5}, 0.7, 0.7)}) {
            const Box box = bbox(leg);
            shadedOutline(
                cr, leg, kDevilSand,
                [&] {
                    scaleRows(cr, box, 3.6, kDevilSand, 0.6);
                    blot(cr, (box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2, 6, 6, kDevilRed, 0.6);
                },
                0.8, 0.5);
        }
        for (int k = -2; k <= 2; ++k) {
            claw(cr, 66 * s, -64, 0.2 * s + 0.35 * k, -1, 7, 1, 0x5a3a24);
            claw(cr, 70 * s, 81, 0.3 * s + 0.35 * k, 1, 7, 1, 0x5a3a24);
        }
        cone(cr, 52 * s, -44, 2.2, 0.3 * s, -1, 6, kDevilPale);
        cone(cr, 56 * s, 50, 2.4, 0.3 * s, -1, 6, kDevilPale);
    }
    const Outline body = mir({0, -60, 26, -55, 44, -36, 51, -4, 49, 30, 36, 56, 0, 66});
    const Box B = bbox(body);
    const double w = B.x1 - B.x0, h = B.y1 - B.y0;
    shadedOutline(
        cr, body, kDevilSand,
        [&] {
            blot(cr, (B.x0 + B.x1) / 2, (B.y0 + B.y1) / 2, 0.12 * w, 0.6 * h, kDevilRed, 0.7);
            Rng blotches(77);
            for (int J = 0; J < 10; ++J) {
                const double x = 6 + 34 * blotches.unit();
                const double y = B.y0 + h * blotches.unit();
                const unsigned c = J % 2 == 0 ? kDevilPale : kDevilRed;
                for (int s : {1, -1}) {
                    const double u3 = blotches.unit();
                    const double u4 = blotches.unit();
                    blot(cr, s * x, y, 5 + 4 * u4, 4 + 3 * u3, c, 0.6);
                }
            }
            scaleRows(cr, B, 4.6, kDevilSand, 0.45);
        },
        1, 0.5);
    Rng spikes(311);
    thornySpikes(cr, spikes);
    for (double y : {-36.0, -16.0, 4.0, 24.0, 44.0}) ringedGem(cr, 0, y, 3.25, 0.91, 2.6, kCyanGem);
    for (int s : {1, -1})
        for (Pt k : {Pt{44.0 * s, -20}, Pt{40.0 * s, 40}}) {
            pk::glowDot(cr, k.x, k.y, 20, 0xffb040, 0.3);
            ellipse(cr, k.x, k.y, 13, 12);
            const Box kb{k.x - 13, k.y - 12, k.x + 13, k.y + 12};
            shaded(cr, kDevilRed, kb, [&] { scaleRows(cr, kb, 3.4, kDevilRed, 0.6); }, 0.8, 0.5);
            for (int g = 0; g < 7; ++g) {
                const double a = 2 * kPi * g / 7;
                cone(cr, k.x + 11 * std::cos(a), k.y + 10 * std::sin(a), 2, std::cos(a), std::sin(a) - 0.5, 7, kDevilPale);
            }
            circle(cr, k.x, k.y, 9);
            goldStroke(cr, 1);
        }
    const unsigned neck = mix(kDevilSand, kDevilRed, 0.3);
    ellipse(cr, 0, -58, 14, 10);
    const Box nb{-14, -68, 14, -48};
    shaded(cr, neck, nb, [&] { scaleRows(cr, nb, 3.4, neck, 0.6); }, 0.8, 0.5);
    for (int s : {1, -1}) cone(cr, 7 * s, -60, 3, 0.4 * s, -1, 10, kDevilPale);
    const Outline head = mir({0, -100, 8, -98, 18, -88, 24, -74, 20, -62, 0, -58});
    const Box hb = bbox(head);
    shadedOutline(
        cr, head, kDevilSand,
        [&] {
            blot(cr, 0, -82, 5, 16, kDevilRed, 0.7);
            scaleRows(cr, hb, 3.4, kDevilSand, 0.5);
        },
        0.9, 0.5);
    for (int s : {1, -1}) {
        cone(cr, 16 * s, -84, 3.6, 0.7 * s, -1, 15, kDevilPale);
        beastEye(cr, 16 * s, -77, {.r = 3.6, .colour = 0x60f0c0, .angle = -0.4 * s, .slitWidth = 0.2, .squash = 0.8});
        cone(cr, 20 * s, -68, 2.2, s, -0.2, 7, kDevilPale);
    }
    for (double y : {-94.0, -85.0, -76.0}) cone(cr, 0, y, 1.8, 0, -1, 5, kDevilPale);
    cairo_restore(cr);
}

void thornySpikes(cairo_t* cr, Rng& rng) {
    for (int y = -52; y <= 58; y += 10) {
        const int q = y / 10, m = q % 2;  // both truncate toward zero
        const int x0 = 4 + 5 * m;
        const double R = 50 * std::sqrt(std::max(0.0, 1 - (y / 66.0) * (y / 66.0))) - 6;
        for (int x = x0; x < 48; x += 10) {
            if (x > R) continue;
            const double extra = x < 12 ? 3 : 0;
            for (int s : {1, -1}) {
                const double px = s * x;
                // The ground under the flank knobs stays bare.
                if (std::hypot(px - 44 * s, y + 20) < 16 || std::hypot(px - 40 * s, y - 40) < 16) continue;
                const double u = rng.unit();
                cone(cr, px, y, 2.6, 0.35 * s, -1, 6 + 3 * u + extra, (x + y) % 3 == 0 ? kDevilSand : kDevilPale);
            }
        }
    }
}

}  // namespace gfx::desert

// ---- scorpion ----------------------------------------------------------------------------------------------

namespace gfx::desert {

namespace {

unsigned amberMix(double t) { return mix(kChitin, kAmber, t); }

// The scorpion's grit: the granule recipe with its own count and size.
void grit(cairo_t* cr, Rng& rng, Box box, int count, double size) { granules(cr, rng, box, count, size, kAmber); }

// The eight legs, the distal segments under the proximal ones.
void scorpionLegs(cairo_t* cr) {
    struct Leg {
        Pt hip, knee1, knee2, foot;
    };
    static const Leg kLegs[4] = {{{31, 0}, {66, 26}, {78, 54}, {82, 70}},
                                 {{35, -14}, {76, 0}, {94, 26}, {100, 42}},
                                 {{35, -28}, {74, -34}, {94, -16}, {102, 0}},
                                 {{30, -42}, {62, -56}, {80, -48}, {90, -36}}};
    for (int s : {1, -1})
        for (const Leg& L : kLegs) {
            auto m = [s](Pt p) { return Pt{s * p.x, p.y}; };
            const Pt hip = m(L.hip), k1 = m(L.knee1), k2 = m(L.knee2), foot = m(L.foot);
            // The distal segment first, so the proximal ones lie on top.
            legSeg(cr, k2, foot, 2.6, 1.2, amberMix(0.45));
            legSeg(cr, k1, k2, 4.4, 3.2, amberMix(0.25));
            legSeg(cr, hip, k1, 6.4, 5.2, kChitin);
            for (double t : {0.2, 0.4, 0.6, 0.8}) {
                const Pt P = k1 + t * (k2 - k1);
                pk::line(cr, P.x, P.y, P.x + 2.5 * s, P.y + 3, 0.4, light(kAmber, 0.3), 0.7);
            }
            circle(cr, k1.x, k1.y, 4.8);
            goldStroke(cr, 0.8);
            circle(cr, k2.x, k2.y, 3.4);
            goldStroke(cr, 0.8);
            const Pt d = foot - k2;
            claw(cr, foot.x, foot.y, d.x, d.y, 4, 0.8, 0x2a1410);
            pk::glowDot(cr, foot.x, foot.y, 3.6, 0xffb040, 0.6);
        }
}

// The five tail segments, the sting and its venom bulb.
void scorpionTail(cairo_t* cr) {
    double y0 = 56;
    const double bottoms[5] = {68, 80, 92, 104, 114};
    for (int i = 0; i < 5; ++i) {
        const double y1 = bottoms[i], w = 19 - 1.5 * i, yb = y1 + 3;
        cairo_new_path(cr);
        cairo_move_to(cr, -w, y0);
        cairo_curve_to(cr, -1.15 * w, y0 + 0.6 * (yb - y0), -0.8 * w, yb, 0, yb + 1);
        cairo_curve_to(cr, 0.8 * w, yb, 1.15 * w, y0 + 0.6 * (yb - y0), w, y0);
        cairo_curve_to(cr, 0.5 * w, y0 - 2, -0.5 * w, y0 - 2, -w, y0);
        cairo_close_path(cr);
        cairo_path_t* seg = cairo_copy_path(cr);
        armor(cr, i % 2 == 0 ? amberMix(0.2) : kChitin, {-w, y0 - 2, w, yb}, 1);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_append_path(cr, seg);
        cairo_clip(cr);
        for (int s : {1, -1})
            for (int j = 0; j < 3; ++j)
                for (double k : {0.45 * w, 0.75 * w}) fillCircle(cr, s * k, y0 + 3 + 3.5 * j, 0.9, light(kAmber, 0.3), 0.8);
        cairo_restore(cr);
        cairo_path_destroy(seg);
        pk::energyLine(cr, 0, y0 + 2, 0, yb - 2, kCyanGem, 0.7);
        cairo_new_path(cr);
        cairo_move_to(cr, -w, y0);
        cairo_curve_to(cr, -0.5 * w, y0 - 2, 0.5 * w, y0 - 2, w, y0);
        goldStroke(cr, 0.8);
        y0 = y1;
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -5, 128);
    cairo_curve_to(cr, -6, 140, 2, 150, 12, 156);
    cairo_curve_to(cr, 6, 146, 5, 136, 5, 128);
    cairo_close_path(cr);
    armor(cr, 0x3a1a14, {-6, 128, 12, 156}, 0.8);
    pk::glowDot(cr, 12, 156, 6, kCyanGem, 0.9);
    pk::glowDot(cr, 0, 124, 28, 0xffb040, 0.45);
    ellipse(cr, 0, 124, 16, 14);
    shaded(
        cr, 0xb04020, {-16, 110, 16, 138},
        [&] {
            blot(cr, 0, 128, 10, 8, 0xffa040, 0.6);
            for (Pt x : {Pt{-12, -10}, Pt{-6, -5}, Pt{0, 0}, Pt{6, 5}, Pt{12, 10}}) pk::line(cr, x.x, 112, x.y, 136, 0.6, 0x5a1a10, 0.5);
        },
        0.9, 0.5);
}

// The seven back plates from the tail forward, each gritted from rng.
void scorpionBack(cairo_t* cr, Rng& rng) {
    const double plateWidths[7] = {42, 48, 51, 52, 49, 42, 31};
    for (int p = 6; p >= 0; --p) {
        const double y = 50 - 10 * (6 - p), w = plateWidths[p];
        cairo_new_path(cr);
        cairo_move_to(cr, -w, y + 4.55);
        cairo_curve_to(cr, -0.6 * w, y - 1.95, 0.6 * w, y - 1.95, w, y + 4.55);
        cairo_curve_to(cr, 1.02 * w, y + 9.75, 0.8 * w, y + 13, 0.6 * w, y + 13);
        cairo_curve_to(cr, 0.3 * w, y + 10.4, -0.3 * w, y + 10.4, -0.6 * w, y + 13);
        cairo_curve_to(cr, -0.8 * w, y + 13, -1.02 * w, y + 9.75, -w, y + 4.55);
        cairo_close_path(cr);
        armor(cr, p % 2 == 0 ? amberMix(0.15) : kChitin, {-w, y - 2.6, w, y + 13}, 1);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, -w, y - 3, 2 * w, 13);
        cairo_clip(cr);
        blot(cr, -0.95 * w, y + 6, 0.25 * w, 8, dark(kChitin, 0.3), 0.6);
        blot(cr, 0.95 * w, y + 6, 0.25 * w, 8, dark(kChitin, 0.3), 0.8);
        grit(cr, rng, {-0.85 * w, y + 2, 0.85 * w, y + 9}, 18, 0.8);
        cairo_restore(cr);
        for (int s : {1, -1}) {
            pk::line(cr, 0.22 * w * s, y + 2, 0.26 * w * s, y + 9, 1, kAmber, 0.7);
            pk::line(cr, 0.55 * w * s, y + 3, 0.58 * w * s, y + 9, 0.7, kAmber, 0.5);
            pk::energyLine(cr, 0.3 * w * s, y + 6, 0.5 * w * s, y + 6.5, kCyanGem, 0.35);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, -0.9 * w, y + 1);
        cairo_curve_to(cr, -0.5 * w, y - 1.5, 0.5 * w, y - 1.5, 0.9 * w, y + 1);
        goldStroke(cr, p == 3 ? 1.2 : 0.7);
        pk::energyLine(cr, 0, y + 1, 0, y + 10, kCyanGem, 0.9);
        if (p % 2 == 0) ringedGem(cr, 0, y + 5, 3.5, 0.98, 2.8, p == 2 ? kRedGem : kCyanGem);
    }
}

// Both pincers on their arms, each hand and finger gritted from rng.
void scorpionClaws(cairo_t* cr, Rng& rng) {
    for (int s : {1, -1}) {
        legSeg(cr, {44.0 * s, -96}, {70.0 * s, -80}, 9.5, 8.5, kChitin);
        legSeg(cr, {22.0 * s, -68}, {44.0 * s, -96}, 9, 10, amberMix(0.2));
        for (Pt j : {Pt{44.0 * s, -96}, Pt{70.0 * s, -80}}) {
            circle(cr, j.x, j.y, 7.2);
            goldStroke(cr, 1.2);
            stud(cr, j.x, j.y, 2.2);
        }
        const double t = 0.35 * s - kPi / 2, X = 90 * s;
        ellipse(cr, X, -62, 21, 15, t);
        cairo_path_t* hand = cairo_copy_path(cr);
        armor(cr, amberMix(0.3), {X - 22, -78, X + 22, -46}, 1.1);
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_append_path(cr, hand);
        cairo_clip(cr);
        grit(cr, rng, {X - 20, -74, X + 20, -48}, 26, 1);
        for (int k = -1; k <= 1; ++k)
            pk::line(cr, X - 16 * std::cos(t) - 6 * k * std::sin(t), -62 - 16 * std::sin(t) + 6 * k * std::cos(t),
                     X + 14 * std::cos(t) - 6 * k * std::sin(t), -62 + 14 * std::sin(t) + 6 * k * std::cos(t), 0.9, kAmber, 0.55);
        cairo_restore(cr);
        cairo_new_path(cr);
        cairo_append_path(cr, hand);
        goldStroke(cr, 0.8);
        cairo_path_destroy(hand);
        ringedGem(cr, 82 * s, -56, 4, 1.12, 3.2, kCyanGem);
        struct Finger {
            double d, c, tipY;
            unsigned colour;
        };
        for (Finger f : {Finger{1.0 * s, 22.0 * s, -124, amberMix(0.25)}, Finger{-1.0 * s, -22.0 * s, -118, amberMix(0.4)}}) {
            const double E = X + 4 * f.d - 3 * s;
            cairo_new_path(cr);
            cairo_move_to(cr, X + f.d, -74);
            cairo_curve_to(cr, X + f.c, -92, X + 14 * f.d, -116, E, f.tipY);
            cairo_curve_to(cr, X + 5 * f.d, -110, X + f.c - 14 * f.d, -88, X - 7 * f.d, -72);
            cairo_close_path(cr);
            cairo_path_t* finger = cairo_copy_path(cr);
            const double lo = std::min(E, X + 9 * f.d), hi = std::max(E, X + 9 * f.d);
            armor(cr, f.colour, {lo - 18, f.tipY, hi + 18, -70}, 1);
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_append_path(cr, finger);
            cairo_clip(cr);
            blot(cr, E, f.tipY + 6, 7, 9, 0x2a1008, 0.85);
            granules(cr, rng, {lo - 10, f.tipY, hi + 10, -74});
            cairo_restore(cr);
            const Pt base{X - f.d, -74}, tipPt{E, f.tipY};
            for (int g = 1; g <= 4; ++g) {
                const Pt P = base + (g / 5.0) * (tipPt - base);
                polygon(cr, {P, P + Pt{-4 * f.d, -1.5}, P + Pt{0, -3}});
                fillWith(cr, 0xf0e0c0, 0.9);
            }
            cairo_new_path(cr);
            cairo_append_path(cr, finger);
            goldStroke(cr, 0.7);
            cairo_path_destroy(finger);
        }
    }
}

// The head shield with its crown, gems, eyes and mouthparts.
void scorpionHead(cairo_t* cr, Rng& rng) {
    const Outline head = mir({0, -86, 20, -86, 32, -78, 38, -58, 40, -30, 36, -10, 0, -5});
    smoothPath(cr, head);
    cairo_path_t* headPath = cairo_copy_path(cr);
    armor(cr, amberMix(0.2), {-40, -86, 40, -5}, 1.2);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, headPath);
    cairo_clip(cr);
    grit(cr, rng, {-38, -84, 38, -8}, 90, 0.9);
    pk::line(cr, 0, -84, 0, -58, 1.4, dark(kChitin, 0.3), 0.7);
    pk::line(cr, 0, -24, 0, -8, 1.4, dark(kChitin, 0.3), 0.7);
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 10 * s, -14);
        cairo_curve_to(cr, 22 * s, -30, 26 * s, -56, 18 * s, -78);
        strokeWith(cr, dark(kChitin, 0.3), 0.6, 1.2);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, headPath);
    goldStroke(cr, 1.3);
    cairo_path_destroy(headPath);
    for (int s : {1, -1}) {
        pk::filigree(cr, 8 * s, -22, 28 * s, -30, 0.3 * s, kGold);
        pk::filigree(cr, 28 * s, -30, 34 * s, -58, -0.25 * s, kGold);
    }
    pk::glowDot(cr, 0, -40, 26, kCyanGem, 0.35);
    circle(cr, 0, -40, 14);
    goldStroke(cr, 2.4);
    for (int g = 0; g < 8; ++g) stud(cr, 17.5 * std::cos(g * kPi / 4), -40 + 17.5 * std::sin(g * kPi / 4), 1.4);
    for (int g = 0; g < 4; ++g) {
        const double t = kPi / 4 + g * kPi / 2;
        pk::energyLine(cr, 20 * std::cos(t), -40 + 20 * std::sin(t), 28 * std::cos(t), -40 + 28 * std::sin(t), kCyanGem, 0.8);
    }
    for (int k = -3; k <= 3; ++k) cone(cr, 6.5 * k, 1.4 * std::abs(k) - 80, 2.2, 0.15 * k, -1, 8 - std::abs(k), kGold);
    cairo_new_path(cr);
    cairo_move_to(cr, -22, -77);
    cairo_curve_to(cr, -10, -82, 10, -82, 22, -77);
    goldStroke(cr, 1.2);
    for (int k = -1; k <= 1; ++k) {
        const double x = 13 * k, y = -76 + 0.8 * std::abs(k);
        if (k == 0)
            ringedGem(cr, x, y, 4, 1.12, 3.2, kRedGem);
        else
            ringedGem(cr, x, y, 3, 0.84, 2.4, kCyanGem);
    }
    for (int s : {1, -1}) {
        for (int j = 0; j < 3; ++j)
            beastEye(cr, (27 + 3 * j) * s, -74 + 4 * j, {.r = 2, .colour = 0xffb040, .slitWidth = 0, .squash = 1});
        smoothPath(cr, taper({{6.0 * s, -84}, {7.0 * s, -94}, {3.0 * s, -101}}, {4.4, 3.8, 1.2}, 0.3, 0.6));
        // Given reversed on the left; armor puts it right.
        armor(cr, 0x3a1a14, {2.0 * s, -101, 11.0 * s, -82}, 0.7);
    }
}

}  // namespace

void scorpion(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    Rng rng(2010);
    // The order of the parts is the order of the draws.
    scorpionLegs(cr);
    scorpionTail(cr);
    scorpionBack(cr, rng);
    scorpionClaws(cr, rng);
    scorpionHead(cr, rng);
    cairo_restore(cr);
}

}  // namespace gfx::desert

namespace gfx {

void paintScorpTail(cairo_t* cr, int part, int) {
    using namespace desert;
    cairo_save(cr);
    cairo_new_path(cr);
    // Seed 0 becomes 9 in the generator; only the segment draws.
    Rng rng(static_cast<std::uint32_t>(part) + 2011u);
    if (part == 0) {
        ellipse(cr, 0, 0, 15, 11);
        armor(cr, amberMix(0.2), {-15, -11, 15, 11}, 1);
        pk::line(cr, -10, -9, -10, 9, 1, kAmber, 0.6);
        pk::energyLine(cr, -12, 0, 12, 0, kCyanGem, 0.7);
        granules(cr, rng, {-12, -8, 12, 8});
    } else {
        pk::glowDot(cr, -2, 0, 20, 0xffb040, 0.45);
        ellipse(cr, -4, 0, 13, 11);
        shaded(cr, 0xb04020, {-17, -11, 9, 11}, [&] { blot(cr, -2, 2, 8, 6, 0xffa040, 0.6); }, 0.9, 0.5);
        cairo_new_path(cr);
        cairo_move_to(cr, 6, -5);
        cairo_curve_to(cr, 14, -6, 20, -3, 26, 4);
        cairo_curve_to(cr, 17, 2, 12, 4, 6, 5);
        cairo_close_path(cr);
        armor(cr, 0x3a1a14, {6, -6, 26, 5}, 0.8);
        pk::glowDot(cr, 26, 4, 5, kCyanGem, 0.9);
    }
    cairo_restore(cr);
}
}  // namespace gfx
