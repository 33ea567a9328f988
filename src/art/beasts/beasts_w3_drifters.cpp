// The drifters of the Asteroid Belt: the star jelly trailing its ribbons
// and the star urchin under its spines, which reads its first int (3: the
// fight look without its face).
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "art/beasts/beasts_w3_kit.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"

namespace gfx::space {

// ---- star jelly ----------------------------------------------------------------------------

namespace {

// An oral arm: its centre curve's ends, bow and widths.
struct OralArm {
    // Given for the right side; jellyArm mirrors x for the left one. The widths are full widths,
    // at the top and at the tip.
    double x0, y0, x1, y1, bow, w0, w1;
};

// The bell's lower edge: its height at x.
double bellRim(double x) { return 8 * (1 - (x / 82) * (x / 82)) + 4; }
// The ten joints of the scallops, from 82 at k = 0 to -82 at k = 9. bellRim is 4 at both ends,
// which is where the dome's curve in bellOutline begins and stops.
double bellScallop(int k) { return 82 - k * 164.0 / 9; }

// The number of draws is not fixed: a cyan strand skips the fifth one, and the lights take one to
// start and one after each light. Any change to a length or a spacing therefore shifts all later
// strands and the stars in the bell.
void jellyStrands(cairo_t* cr, Rng& g) {
    for (int i = 0; i < 18; ++i) {
        const double u1 = g.unit();
        const double u2 = g.unit();
        const double u3 = g.unit();
        const double u4 = g.unit();
        const bool cyan = i % 3 == 0;
        const double u5 = cyan ? 0 : g.unit();
        // The roots are spread evenly from -70 to 70, each up to 2 off its place, and the lengths
        // run from 78 to 112.
        const double x0 = i * 140.0 / 17 - 70 + (4 * u1 - 2), p = 6.28 * u2, a = 5 + 7 * u3, L = 78 + 34 * u4;
        const unsigned c = cyan ? kCyan : mix(kPink, kLilac, u5);
        // Strands fan out by 30 % and sway more toward the tip.
        auto at = [&](double s) { return V{x0 + 0.3 * x0 * s / L + a * std::sin(0.075 * s + p) * s / L, 12 + s}; };
        std::vector<V> line{at(0)};
        // Samples every 3 units of s. With L = 80 the last one is at 78; the rest, always under 3
        // units, is where the tip's glow and star sit.
        for (int k = 1; 3 * k <= L; ++k) line.push_back(at(3 * k));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeTwice(cr, line, {c, 0.14, 3.4}, {light(c, 0.35), 0.6, 0.9});
        // The first light is 10 to 20 down the strand, the next ones 14 to 24 apart. The draw that
        // carries s past L still counts.
        for (double s = 10 + 10 * g.unit(); s < L; s += 14 + 10 * g.unit()) {
            const V b = at(s);
            pk::glowDot(cr, b.x, b.y, 2.6, c, 0.8);
        }
        const V tip = at(L);
        // The same figures as sparkle with r = 2.4 and alpha .8: 1.3 * 2.4 = 3.12 and .55 * .8 =
        // .44.
        pk::glowDot(cr, tip.x, tip.y, 3.12, c, 0.44);
        starPath(cr, tip.x, tip.y, 2.4);
        fillWith(cr, light(c, 0.65), 0.8);
    }
}

// s is 1 or -1 and mirrors x only. The arm swings out by bow and comes back: the outer one starts
// at x = 40, with control points at 62 and 58.8, and ends at 72.
void jellyArm(cairo_t* cr, const OralArm& r, int s) {
    const Bez b{{s * r.x0, r.y0},
                {s * (r.x0 + r.bow), r.y0 + 0.35 * (r.y1 - r.y0)},
                {s * (r.x1 - 0.6 * r.bow), r.y0 + 0.7 * (r.y1 - r.y0)},
                {s * r.x1, r.y1}};
    // Two frilled membranes, one on each side of the arm.
    for (int e : {1, -1}) {
        // Each membrane runs down its frilled edge and back up the arm's centre curve, so its
        // inner part lies under the ribbon painted afterwards.
        cairo_new_path(cr);
        cairo_move_to(cr, b.p0.x, b.p0.y);
        for (int j = 0; j <= 40; ++j) {
            const double t = j / 40.0;
            const V P = b.at(t), D = b.tangent(t);
            const double l = length(D);
            const V n = l > 1e-9 ? V{-D.y / l, D.x / l} : V{1, 0};
            // The frill stays between .4 and 5.6 outside the ribbon's edge, as the wave of 2.6 is
            // smaller than the 3 it rides on; a larger wave would dip behind the arm. Adding e to
            // the phase keeps the two sides out of step.
            const V q = P + (e * ((r.w0 + t * (r.w1 - r.w0)) / 2 + 3 + 2.6 * std::sin(38 * t + e))) * n;
            cairo_line_to(cr, q.x, q.y);
        }
        for (int j = 40; j >= 0; --j) {
            const V P = b.at(j / 40.0);
            cairo_line_to(cr, P.x, P.y);
        }
        cairo_close_path(cr);
        pk::src(cr, mix(kPink, kLilac, 0.5), 0.35);
        cairo_fill_preserve(cr);
        strokeWith(cr, light(kPink, 0.5), 0.55, 0.6);
    }
    ribbon(cr, b, r.w0, r.w1);
    // ribbon has replaced the path with the arm's outline. The gradient runs straight down from y0
    // to y1 and does not follow the bow.
    linearSource(cr, 0, r.y0, 0, r.y1,
                 {{0, light(kPink, 0.3), 0.9}, {0.6, mix(kPink, kViolet, 0.45), 0.85}, {1, kViolet, 0.8}});
    cairo_fill_preserve(cr);
    strokeWith(cr, dark(kViolet, 0.4), 0.7, 0.7);
    // Dividing by 9 leaves both ends of the arm without a light.
    for (int k = 1; k <= 8; ++k) {
        const V P = b.at(k / 9.0);
        pk::glowDot(cr, P.x, P.y, 3, kCyan, 0.75);
    }
}

// The dome goes from left to right and the nine scallops come back, each starting where the last
// one stopped; the final one ends on the starting point (-82, 4).
void bellOutline(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -82, 4);
    cairo_curve_to(cr, -90, -54, -50, -104, 0, -104);
    cairo_curve_to(cr, 50, -104, 90, -54, 82, 4);
    for (int k = 0; k < 9; ++k) {
        const double xa = bellScallop(k), xb = bellScallop(k + 1);
        // Control points 13 below the rim make a scallop sag by about three quarters of that,
        // 9.75. The middle one, with its joints at y = 11.9, reaches down to about 21.7.
        cairo_curve_to(cr, xa - 2, bellRim(xa) + 13, xb + 2, bellRim(xb) + 13, xb, bellRim(xb));
    }
    cairo_close_path(cr);
}

// Inside the bell: glows, the starry sky, the mouth's shadow, canals, open
// rings, the crown star and the gloss.
void bellInside(cairo_t* cr, Rng& g) {
    // Relies on the caller's clip to the bell: the box of stars and the glows reach past the
    // outline. The stars are the only part that draws random numbers.
    pk::glowDot(cr, 18, -30, 50, kCyan, 0.25);
    pk::glowDot(cr, -30, -16, 40, kPink, 0.25);
    stars(cr, g, -84, -104, 84, 20, 90, kStar, 0.8);
    fillEllipse(cr, 0, 6, 80, 18, 0, 0x24163e, 0.45);
    for (int k = 0; k < 16; ++k) {
        // The sixteen canals fan from .04 to .96 of a half turn, so none lies quite level. Each
        // runs from a small ellipse about (0, -40) down to the rim.
        const double a = (0.04 + 0.92 * k / 15) * kPi, c = std::cos(a), s = std::sin(a);
        pk::line(cr, 12 * c, 8 * s - 40, 80 * c, 4 * s + 8 - 6 * std::abs(c), 0.8, light(kLilac, 0.4), 0.35);
    }
    for (int k = 0; k < 4; ++k) {
        // The rings stand .62 radians apart, evenly to both sides of straight up. Each covers 1.6
        // pi of its circle, which leaves a gap of 72 degrees.
        const double b = (k - 1.5) * 0.62 - kPi / 2;
        cairo_new_path(cr);
        cairo_arc(cr, 34 * std::cos(b), 22 * std::sin(b) - 18, 9, b + 0.9, b + 0.9 + 1.6 * kPi);
        pk::src(cr, kCyan, 0.25);
        cairo_set_line_width(cr, 6);
        // The path is kept, so the thin bright stroke follows the same ring as the wide faint one.
        cairo_stroke_preserve(cr);
        strokeWith(cr, light(kCyan, 0.6), 0.85, 1.6);
    }
    // The crown star.
    pk::glowDot(cr, 0, -56, 40, kGold, 0.55);
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        // Even steps give the points at radius 28, odd ones the notches at 11; taking off a
        // quarter turn puts the first point at the top.
        const V p = polar({0, -56}, k % 2 == 0 ? 28 : 11, k * kPi / 5 - kPi / 2);
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
    radialSource(cr, -6, -64, 2, 0, -56, 30, {{0, 0xffffff, 0.95}, {0.5, kGold, 0.9}, {1, 0xb07a40, 0.85}});
    cairo_fill_preserve(cr);
    strokeWith(cr, light(kGold, 0.5), 0.9, 1);
    // Steps of two pick the star's five points. The lines end at 24, four short of the tips.
    for (int k = 0; k < 10; k += 2) {
        const V p = polar({0, -56}, 24, k * kPi / 5 - kPi / 2);
        pk::energyLine(cr, 0, -56, p.x, p.y, kStar, 0.7);
    }
    pk::gem(cr, 0, -56, 7, kCyan);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -30, 66, 1.08 * kPi, 1.42 * kPi);
    strokeWith(cr, 0xffffff, 0.22, 10);
    // The narrow streak, from 66.8 to 69.2 out, lies within the broad faint one, which covers 61
    // to 71, and is shorter at both ends.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -30, 68, 1.12 * kPi, 1.36 * kPi);
    strokeWith(cr, 0xffffff, 0.55, 2.4);
}

}  // namespace

// Painted from back to front: strands and arms first, so that the bell covers their roots. The
// strands also come before the stars in the order of draws, as both use the one generator.
void starJelly(cairo_t* cr, int, int) {
    Rng g(4001);
    pk::glowDot(cr, 0, -40, 125, kViolet, 0.4);
    pk::glowDot(cr, 0, 50, 90, kPink, 0.14);
    jellyStrands(cr, g);
    static constexpr OralArm kArms[] = {{40, 8, 72, 60, 22, 15, 9}, {12, 10, 30, 74, -8, 17, 9}};
    for (const OralArm& a : kArms)
        for (int s : {1, -1}) jellyArm(cr, a, s);

    bellOutline(cr);
    const Shape bell(cr);
    // Shape emptied the current path when it took the outline, so it has to be appended again for
    // the fill.
    bell.append(cr);
    radialSource(
        cr, -26, -66, 4, 0, -36, 118,
        {{0, 0xfff0fc, 0.95}, {0.3, mix(kPink, kLilac, 0.4), 0.88}, {0.68, kViolet, 0.86}, {1, 0x24163e, 0.92}});
    cairo_fill(cr);
    // The clip is lifted again before the outline, which would otherwise lose the half of its
    // width that falls outside the bell.
    cairo_save(cr);
    bell.append(cr);
    cairo_clip(cr);
    bellInside(cr, g);
    cairo_restore(cr);
    rim(cr, bell, 3.5);
    cairo_new_path(cr);
    bell.append(cr);
    strokeWith(cr, light(kLilac, 0.5), 0.75, 1.2);
    // The lights sit on the joints between scallops, the first and last of them on the bell's two
    // corners.
    for (int k = 0; k < 10; ++k) {
        const double x = bellScallop(k), y = bellRim(x) + 1;
        pk::glowDot(cr, x, y, 5, kCyan, 0.9);
        fillDisc(cr, x, y, 1.4, 0xffffff, 1);
    }
    for (int s : {1, -1}) pk::filigree(cr, 0, -100, 28 * s, -95, 0.3 * s, kGold);
    pk::gem(cr, 0, -101, 5, kPink);
}

// ---- star urchin ---------------------------------------------------------------------------

namespace {

// The five knobs' directions: mirror-symmetric about the vertical axis,
// neighbours 61.8 and 79.5 degrees apart.
// The variant the fight asks for: its starfish face is a sprite of its own.
constexpr int kFightLook = 3;

// In degrees about -90, -28.2, 51.3, 128.7 and -151.8. urchinBody pairs each with the next, so
// they must stay in order round the body.
constexpr double kKnobs[5] = {-kPi / 2, -0.49180917598869855, 0.8960553845713439, 2.2455372690184494,
                              -2.649783477601095};

void urchinBody(cairo_t* cr, Rng& g) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 56, 0, 2 * kPi);
    const Shape body(cr);
    soft(cr, body, 0x4a2a70, 0, 0, 56, kLilac, 1.2, 1);
    cairo_save(cr);
    body.append(cr);
    cairo_clip(cr);
    // Tube feet in a row on the bisector of each pair of neighbouring knobs.
    for (int k = 0; k < 5; ++k) {
        const double e = kKnobs[k], f = kKnobs[(k + 1) % 5];
        // The plain mean is wrong only where the angles jump from pi to -pi, and there e > f. For
        // 128.7 and -151.8 degrees it is -11.6, and half a turn more gives 168.4, midway between
        // the knobs.
        const double p = (e + f) / 2 + (e > f ? kPi : 0);
        for (int ring = 0; ring < 6; ++ring) {
            // The angle between feet grows with the radius too, so a row opens outward: at r = 18
            // they are 1.2 apart and overlap, at r = 50.5 they are 9.6 apart and stand clear. The
            // outermost reach 53.6, inside the body's 56.
            const double r = 18 + 6.5 * ring, h = 0.42 * r / 56, fr = 1.6 + 0.03 * r;
            for (int j = -2; j <= 2; ++j) {
                const V c = polar({0, 0}, r, p + j * h / 2);
                cairo_new_path(cr);
                cairo_arc(cr, c.x, c.y, fr, 0, 2 * kPi);
                radialSource(cr, c.x - 0.4 * fr, c.y - 0.4 * fr, 0.1, c.x, c.y, fr,
                             {{0, 0xf0d8ff, 1}, {0.5, 0x8a5ab8, 1}, {1, 0x2a1440, 1}});
                cairo_fill(cr);
            }
        }
    }
    stars(cr, g, -56, -56, 56, 56, 40, kStar, 0.7);
    cairo_new_path(cr);
    cairo_arc(cr, -18, -18, 34, kPi, 1.5 * kPi);
    strokeWith(cr, 0xffffff, 0.25, 5);
    cairo_restore(cr);
}

// The difference is folded to the shorter way round, since a runs from 0 up and some knobs have
// negative angles: 3.61 and -2.65 differ by 6.26 but lie only .02 apart. The limit of .22 radians
// is about 12.6 degrees.
bool nearKnob(double a) {
    return std::any_of(std::begin(kKnobs), std::end(kKnobs), [a](double e) {
        const double d = std::fmod(std::abs(a - e), 2 * kPi);
        return std::min(d, 2 * kPi - d) < 0.22;
    });
}

}  // namespace

// The layers go long spines, shorter spines, body, short spines, knobs. The first two sets start
// at radius 40, so the body of radius 56 hides their bases. variant changes nothing before the
// early return, so both looks share the same draws.
void starUrchin(cairo_t* cr, int variant, int) {
    Rng g(4301);
    pk::glowDot(cr, 0, 0, 118, kViolet, 0.4);
    for (int i = 0; i < 44; ++i) {
        // The jitter of at most .04 radians either way is small against the .143 between spines,
        // so neighbours never swap places.
        const double u1 = g.unit();
        const double u2 = g.unit();
        spine(cr, i * 2 * kPi / 44 + (0.08 * u1 - 0.04), 40, 92 + 20 * u2, 6.5, i % 2 == 0 ? 0x7a4aa0 : 0x5a3a8a,
              i % 4 == 0 ? kGold : kLilac);
    }
    for (int j = 0; j < 36; ++j) {
        const double u1 = g.unit();
        const double u2 = g.unit();
        // The half step puts no spine of this ring at angle 0, where the ring behind starts, and
        // the tips end at 70 to 86, below the 92 to 112 of the longer ones.
        spine(cr, (j + 0.5) * 2 * kPi / 36 + (0.08 * u1 - 0.04), 40, 70 + 16 * u2, 6, 0x6a3a7a, j % 3 == 0 ? kCyan : kPink);
    }
    urchinBody(cr, g);
    // Short spines between the knobs; none that would cross one.
    for (int m = 0; m < 30; ++m) {
        const double a = 0.05 + m * kPi / 15;
        // The test comes before the draw, so a skipped spine takes no number: 19 of the 30 are
        // painted.
        if (nearKnob(a)) continue;
        spine(cr, a, 48, 64 + 8 * g.unit(), 4.5, 0x8a5ab0, kLilac);
    }
    for (double e : kKnobs) {
        const V P = polar({0, 0}, 62, e);
        pk::glowDot(cr, P.x, P.y, 22, kLilac, 0.55);
        cairo_new_path(cr);
        // Turned by e, the knob has its longer radius, 14, pointing away from the centre and 12
        // across.
        ellipse(cr, P.x, P.y, 14, 12, e);
        const Shape knob(cr);
        soft(cr, knob, 0x5a3a7a, P.x, P.y, 14, kCyan, 0.9, 1);
        cairo_new_path(cr);
        cairo_arc(cr, P.x, P.y, 10, 0, 2 * kPi);
        strokeWith(cr, kGold, 0.9, 1.2);
    }
    // The fight spins its own starfish on top.
    if (variant == kFightLook) return;
    // The return above comes before this save, so saves and restores stay in balance for both
    // looks.
    cairo_save(cr);
    cairo_scale(cr, 0.92, 0.92);
    paintSpinStar(cr, 0, 0xffb050);
    paintSpinStar(cr, 1, 0);
    for (int s : {-1, 1}) {
        cairo_save(cr);
        // The two copies stand at x = -7 and 9, evenly about 1 and not 0; after the scale that is
        // -6.44 and 8.28, at y = -3.68.
        cairo_translate(cr, 8 * s + 1, -4);
        paintSpinStar(cr, 2, 0);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

}  // namespace gfx::space
