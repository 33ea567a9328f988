// The swimmers of the Coral Coast: the armoured seahorse and the
// pufferfish with its spines and spots.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "art/beasts/beasts_w0_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::sea {

// ---- seahorse ---------------------------------------------------------------------

double seahorseHalfWidth(double u) {
    // The pieces meet at their ends: 16 at u = 0.1, 22 at 0.3 and 11 at 0.5. A change to one needs
    // the next adjusted, or the outline will show a step. The floor of 1.6 takes over from u =
    // 0.97 and matches the tail cap's radius in paintSeahorse.
    if (u < 0.1) return 12 + 40 * u;
    if (u < 0.3) return 16 + 30 * (u - 0.1);
    if (u < 0.5) return 22 - 55 * (u - 0.3);
    return std::max(1.6, 11 - 20 * (u - 0.5));
}

SeahorseLine seahorseLine() {
    SeahorseLine s;
    s.p = spline({{6, -52}, {10, -36}, {-2, -16}, {-12, 6}, {-8, 28}, {2, 48}, {6, 62}}, 8);
    // The tail curls into a spiral about (-8, 76).
    const Pt last = s.p.back(), C{-8, 76};
    // Angle and radius are taken from the spline's own last point, so the spiral continues from it
    // without a jump even if the control points change.
    const double a0 = std::atan2(last.y - C.y, last.x - C.x), R0 = length(last - C);
    // Counting from 1 avoids repeating that last point, which would give a segment of zero length
    // and no direction for a normal. The spiral makes 1.35 turns while its radius shrinks to 0.22
    // of R0.
    for (int j = 1; j <= 40; ++j) {
        const double t = j / 40.0, a = a0 + 2 * kPi * 1.35 * t, r = (1 - 0.78 * t) * R0;
        s.p.push_back(C + r * Pt{std::cos(a), std::sin(a)});
    }
    s.len.push_back(0);
    // len[i] is the distance along the line up to p[i]. len, halfWidth and p must stay the same
    // size, since the functions below use one index for all three.
    for (std::size_t i = 1; i < s.p.size(); ++i) s.len.push_back(s.len.back() + length(s.p[i] - s.p[i - 1]));
    s.total = s.len.back();
    // Widths depend on the fraction of the whole length, so they can be filled in only after total
    // is known. Lengthening the tail therefore also stretches the body's profile.
    for (double l : s.len) s.halfWidth.push_back(seahorseHalfWidth(l / s.total));
    return s;
}

std::vector<int> seahorseRings(const SeahorseLine& s) {
    std::vector<int> rings;
    double threshold = 4;
    for (std::size_t i = 0; i < s.p.size(); ++i) {
        if (s.len[i] < threshold) continue;
        rings.push_back(static_cast<int>(i));
        // Crowding toward the tail.
        const double f = 1.4 * s.len[i] / s.total;
        // The step falls from 6.5 near the head to 3.5 at about 0.71 of the length, then stays
        // there; halfway along it is 4.4. It is added to the threshold, not to the point's own
        // position, so the overshoot from snapping to points does not build up.
        threshold += f < 1 ? 6.5 - 3 * f : 3.5;
    }
    return rings;
}

std::vector<int> seahorseSpikes(const SeahorseLine& s) {
    std::vector<int> pairs;
    double threshold = 6;
    // Spikes stop at 0.8 of the length, leaving the end of the curl bare. s.len[i] is read before
    // the size test, so the line must have at least one point.
    for (std::size_t i = 0; s.len[i] < 0.8 * s.total && i + 1 < s.p.size(); ++i) {
        if (s.len[i] < threshold) continue;
        threshold += 7;
        pairs.push_back(static_cast<int>(i));
    }
    return pairs;
}

namespace {

constexpr unsigned kHorse = 0xf08a3a;
constexpr unsigned kFin = 0x3ac8c0;

}  // namespace

// Builds the centre line once and derives everything along the body from it: the two edges, back
// fin, shading, rings, spots and spikes. Snout, head, eye and crown use fixed coordinates instead,
// so moving the first control points would part the body from the head.
void paintSeahorse(cairo_t* cr, int, int) {
    const SeahorseLine s = seahorseLine();
    const Curve& P = s.p;
    const int N = static_cast<int>(P.size());
    std::vector<Pt> n(N), A(N), B(N);
    for (int i = 0; i < N; ++i) {
        n[i] = normalAt(P, i);
        // A and B are the two edges, one half-width either side of the centre line. The back fin,
        // the longer spikes and the pearls are on the B side.
        A[i] = P[i] + s.halfWidth[i] * n[i];
        B[i] = P[i] - s.halfWidth[i] * n[i];
    }
    auto outline = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, A[0].x, A[0].y);
        for (int i = 1; i < N; ++i) cairo_line_to(cr, A[i].x, A[i].y);
        // Running down A, round the tip and back up B gives one closed shape. The circle rounds
        // off the tail, where both edges are only 1.6 from the centre line.
        cairo_arc(cr, P[N - 1].x, P[N - 1].y, 1.6, 0, 2 * kPi);
        for (int i = N - 1; i >= 0; --i) cairo_line_to(cr, B[i].x, B[i].y);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    cairo_new_path(cr);

    Curve finBase;
    // The fin's root is set at 0.8 of the half-width, inside the outline, so the body painted next
    // covers it.
    for (int M = 14; M <= 32; M += 3) finBase.push_back(P[M] - (0.8 * s.halfWidth[M]) * n[M]);
    finFan(cr, finBase,
           {{26, -14}, {32.788, -9.556}, {34.999, -5.111}, {40.124, -0.667}, {39.787, 3.778}, {41.787, 8.222},
            {38.124, 12.667}, {36.999, 17.111}, {30.788, 21.556}, {28, 26}},
           kFin, 0.75);

    outline();
    dropShadow(cr, 5, 0.45);
    fillWith(cr, dark(kHorse, 0.4), 1);

    cairo_save(cr);
    outline();
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each pass runs the whole length before the next, so the lighter layers lie over finished
    // colour. The first two shift up and left by a share of the width, wherever the body bends,
    // which leaves the dark base showing on the far side. The third follows the normal and
    // lightens the A side.
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i + 1 < N; ++i) {
            const double w = s.halfWidth[i];
            Pt o{-0.2 * w, -0.2 * w};
            if (pass == 1) o = {-0.42 * w, -0.42 * w};
            if (pass == 2) o = (0.62 * w) * n[i];
            cairo_new_path(cr);
            cairo_move_to(cr, P[i].x + o.x, P[i].y + o.y);
            cairo_line_to(cr, P[i + 1].x + o.x, P[i + 1].y + o.y);
            if (pass == 0) strokeWith(cr, kHorse, 1, 1.56 * w);
            if (pass == 1) strokeWith(cr, light(kHorse, 0.35), 0.6, 0.6 * w);
            if (pass == 2) strokeWith(cr, mix(kHorse, kCream, 0.6), 0.35, 0.56 * w);
        }
    for (int i : seahorseRings(s)) {
        // A and B are symmetric about P, so c.x comes out as P[i].x. With both control points 1.5
        // lower, the middle of the ring sags by 1.5 * 6 / 8, about 1.1 units.
        const Pt c{2 * P[i].x - (A[i].x + B[i].x) / 2, P[i].y + 1.5};
        cairo_new_path(cr);
        cairo_move_to(cr, A[i].x, A[i].y);
        cairo_curve_to(cr, c.x, c.y, c.x, c.y, B[i].x, B[i].y);
        strokeWith(cr, dark(kHorse, 0.55), 0.55, 1.1);
        pk::line(cr, A[i].x, A[i].y - 1.2, B[i].x, B[i].y - 1.2, 0.7, light(kHorse, 0.5), 0.3);
    }
    Rng rng(404);
    for (int j = 0; j < 40; ++j) {
        // The spots keep to points between 2 and 0.55 of the count, away from the thin tail, and o
        // keeps their centres within 0.7 of the half-width.
        const int k = static_cast<int>(2 + rng.unit() * (0.55 * N - 2));
        const double o = (1.4 * rng.unit() - 0.7) * s.halfWidth[k];
        const double r = 1.2 + rng.unit();
        const Pt c = P[k] + o * n[k];
        pk::glowDot(cr, c.x, c.y, r, kPearl, 0.6);
    }
    cairo_restore(cr);

    // The edge is stroked after the clip is lifted; under the clip only the inner half of the line
    // would show.
    outline();
    strokeWith(cr, dark(kHorse, 0.8), 0.9, 1.1);

    int pair = 0;
    for (int i : seahorseSpikes(s)) {
        for (int side : {-1, 1}) {
            const Pt b = side < 0 ? B[i] : A[i];
            const double len = side < 0 ? 5.5 : 3;
            // Multiplying by side points each spike away from the body: 5.5 long from B and 3 from
            // A. Its base runs 2 units each way along the body, at right angles to n.
            const Pt tip = b + (side * len) * n[i];
            cairo_new_path(cr);
            cairo_move_to(cr, b.x - 2 * n[i].y, b.y + 2 * n[i].x);
            cairo_line_to(cr, tip.x, tip.y);
            cairo_line_to(cr, b.x + 2 * n[i].y, b.y - 2 * n[i].x);
            cairo_close_path(cr);
            pk::src(cr, light(kHorse, 0.25), 1);
            cairo_fill_preserve(cr);
            strokeWith(cr, dark(kHorse, 0.6), 0.8, 0.5);
            if (side < 0 && pair % 2 == 0) pearl(cr, tip.x, tip.y, 1.7);
        }
        ++pair;
    }

    finFan(cr, {{12, -46}, {14, -40}}, {{24, -54}, {28, -48}, {29, -42}, {27, -36}, {22, -32}}, kFin, 0.8);
    tube(cr, {{-2, -60}, {-26, -59}, {-50, -56}}, 6.5, 4.5, kHorse, light(kHorse, 0.1), 0.9);
    cairo_new_path(cr);
    ellipse(cr, -54, -56, 4.5, 6.5, 0.1);
    skin(cr, dark(kHorse, 0.1), -54, -56, 4.5, 6.5, 0.9);
    pk::line(cr, -56, -60, -56, -52, 1.2, 0x301010, 0.8);

    cairo_new_path(cr);
    cairo_move_to(cr, -8, -72);
    cairo_curve_to(cr, 4, -80, 22, -74, 20, -60);
    cairo_curve_to(cr, 20, -48, 6, -44, -6, -50);
    cairo_curve_to(cr, -14, -54, -14, -66, -8, -72);
    cairo_close_path(cr);
    dropShadow(cr, 3, 0.4);
    skin(cr, kHorse, 4, -60, 18, 16, 1);
    cairo_new_path(cr);
    cairo_arc(cr, 8, -56, 9, -0.4 * kPi, kPi / 2);
    strokeWith(cr, dark(kHorse, 0.45), 0.6, 1.2);
    for (Pt c : {Pt{18, -68}, Pt{20, -58}, Pt{12, -76}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, c.x - 2, c.y);
        cairo_line_to(cr, c.x + 5, c.y - 3);
        cairo_line_to(cr, c.x, c.y + 2);
        cairo_close_path(cr);
        fillWith(cr, light(kHorse, 0.3), 1);
    }
    pk::filigree(cr, -6, -50, 10, -48, 0.3, kGold);
    pk::filigree(cr, -18, -62, -38, -60, -0.25, kGold);
    beastEye(cr, -2, -63, {.r = 6.5, .colour = kGlowCyan, .pupil = 0, .glow = 0.6});
    disc(cr, -2, -63, 7.6);
    goldStroke(cr, 1.2);
    tube(cr, {{2, -68}, {1, -74}, {0, -80}}, 6, 7.5, kHorse, light(kHorse, 0.2), 0.8);
    cairo_new_path(cr);
    ellipse(cr, 0, -78, 9, 3.5);
    goldStroke(cr, 1.8);
    pk::glowDot(cr, 0, -80, 16, kGlowCyan, 0.45);
    cairo_restore(cr);
}

// ---- pufferfish ----------------------------------------------------------------------

namespace {

constexpr unsigned kPuffer = 0xe2bc6a;
constexpr unsigned kPufferBrown = 0x8a6a3a;

// Eyes, mouth and cheek jewels keep spots and spines off.
bool inEyeOrMouth(Pt p, double eye, double mouth) {
    // The absolute value of x folds both eyes onto the one at (30, -38). The callers pass radii
    // slightly larger than the painted shapes: 17 or 16 for an eye patch of 15 by 14, and 12 for a
    // mouth 11 wide.
    return std::hypot(std::fabs(p.x) - 30, p.y + 38) < eye || std::hypot(p.x, p.y + 62) < mouth;
}

}  // namespace

int pufferSpot(cairo_t* cr, Rng& rng) {
    const double theta = rng.range(0, 2 * kPi);
    const double u = rng.unit();
    // The square root spreads the spots evenly over the disc; using u directly would crowd them at
    // the centre. The factor 0.96 keeps their centres within 65.28 of the body's 68.
    const double rho = std::sqrt(u) * 68 * 0.96;
    const Pt p{rho * std::cos(theta), 4 + rho * std::sin(theta)};
    // The result tells what was drawn: 0 for nothing, 1 for a ring and 2 for a filled spot. The
    // paths use two, four and six draws, so a change to the blocked areas also alters later spots.
    if (inEyeOrMouth(p, 17, 12)) return 0;
    // Spots shrink toward the rim as if the surface turned away, down to about 0.66 of their drawn
    // size.
    const double size = rng.range(1.6, 4.2) * (1 - 0.35 * rho / 68);
    if (rng.unit() < 0.12) {
        disc(cr, p.x, p.y, 1.2 * size);
        strokeWith(cr, 0x2a4a48, 0.65, 0.5 * size);
        return 1;
    }
    const double rot = rng.range(0, kPi);
    const double asp = rng.range(0.7, 1);
    cairo_new_path(cr);
    ellipse(cr, p.x, p.y, size, asp * size, rot);
    fillWith(cr, 0x2a4a48, 0.6);
    return 2;
}

// Fins and rim spines go first, because the body disc of radius 68 about (0, 4) must cover their
// roots. Spots, the spines facing the viewer and glowing dots follow, then the eyes, mouth and
// jewels on top of them.
void paintPufferfish(cairo_t* cr, int, int) {
    const unsigned C = kPuffer;
    cairo_save(cr);
    cairo_new_path(cr);
    finFan(cr, {{-8, 66}, {0, 70}, {8, 66}},
           {{18.11, 90.88}, {12.96, 91.75}, {10.50, 99.00}, {4.95, 98.03}, {0, 104}, {-4.95, 98.03}, {-10.50, 99.00},
            {-12.96, 91.75}, {-18.11, 90.88}},
           mix(0x6ad0c0, kCoral, 0.35), 0.8);
    for (int s : {1, -1}) {
        Curve rimPts;
        for (int k = 0; k < 7; ++k) {
            const double g = -0.55 + 0.18 * k;
            rimPts.push_back({s * (62 + 30 * std::cos(g)), 14 + 30 * std::sin(g)});
        }
        finFan(cr, {{62.0 * s, 6}, {64.0 * s, 14}, {62.0 * s, 22}}, rimPts, 0x6ad0c0, 0.75);
    }
    for (int m = 0; m < 40; ++m) {
        const double g = m * kPi / 20 + 0.04, cg = std::cos(g), sg = std::sin(g);
        const double L = m % 2 == 0 ? 20 : 23;
        // Roots lie at radius 64, 4 units under the body's edge. Lengths alternate between 20 and
        // 23, so the tips reach 84 and 87.
        const Pt b{64 * cg, 4 + 64 * sg}, tip = b + L * Pt{cg, sg};
        cairo_new_path(cr);
        cairo_move_to(cr, b.x - 2.6 * sg, b.y + 2.6 * cg);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_line_to(cr, b.x + 2.6 * sg, b.y - 2.6 * cg);
        cairo_close_path(cr);
        linearSource(cr, b.x, b.y, tip.x, tip.y, {{0, dark(C, 0.35), 1}, {0.6, light(C, 0.3), 1}, {1, 0xffffff, 1}});
        cairo_fill(cr);
    }
    disc(cr, 0, 4, 68);
    dropShadow(cr, 6, 0.45);
    disc(cr, 0, 4, 68);
    // The light centre sits up and to the left, and the outer circle of 71.4 goes past the body's
    // 68, so the darkest colour stop is never quite reached at the rim.
    radialSource(cr, -23.8, -23.2, 2, 0, 4, 71.4,
                 {{0, light(C, 0.6), 1}, {0.35, C, 1}, {0.75, mix(C, kPufferBrown, 0.5), 1}, {1, dark(C, 0.6), 1}});
    cairo_fill(cr);

    cairo_save(cr);
    disc(cr, 0, 4, 68);
    cairo_clip(cr);
    Rng rng(606);
    for (int i = 0; i < 70; ++i) pufferSpot(cr, rng);
    cairo_restore(cr);

    struct Candidate {
        double x, y, rho;
    };
    std::vector<Candidate> kept;
    for (int j = 0; j < 170; ++j) {
        // The square root gives each candidate an equal share of the area while the angle advances
        // by a fixed step, so they spread evenly without using rng. The radius runs from about 3.5
        // to 64.5.
        const double rho = std::sqrt((j + 0.5) / 170) * 64.6, a = 2.399963229728653 * j;
        const Pt p{rho * std::cos(a), 4 + rho * std::sin(a)};
        // The last test keeps spines off the two side mounts at (62, 0) and (-62, 0). Their
        // painted size is 11, so moving or enlarging them means changing this as well.
        if (inEyeOrMouth(p, 16, 12) || std::hypot(std::fabs(p.x) - 62, p.y) < 13) continue;
        kept.push_back({p.x, p.y, rho});
    }
    // Outermost first: each inner spine lies over the outer ones.
    std::stable_sort(kept.begin(), kept.end(), [](const Candidate& a, const Candidate& b) { return a.rho > b.rho; });
    for (const Candidate& p : kept) {
        // Spines lengthen with the square of the radius, looking short where they point at the
        // viewer and long near the rim. At radius 34 the length is 13 * 0.25 + 3 = 6.25, and at
        // 64.5 it is about 14.7.
        const double len = 13 * (p.rho / 68) * (p.rho / 68) + 3;
        const double phi = std::atan2(p.y - 4, p.x), cp = std::cos(phi), sp = std::sin(phi);
        bump(cr, p.x, p.y, 2.1, light(C, 0.1));
        cairo_new_path(cr);
        cairo_move_to(cr, p.x - 1.4 * sp, p.y + 1.4 * cp);
        // Only the shadow's tip is shifted, by (1, 1.3), so the shadow starts at the spine's root
        // and parts from it toward the point.
        cairo_line_to(cr, p.x + len * cp + 1, p.y + len * sp + 1.3);
        cairo_line_to(cr, p.x + 1.4 * sp, p.y - 1.4 * cp);
        cairo_close_path(cr);
        fillWith(cr, 0x000000, 0.3);
        cairo_move_to(cr, p.x - 1.3 * sp, p.y + 1.3 * cp);
        cairo_line_to(cr, p.x + len * cp, p.y + len * sp);
        cairo_line_to(cr, p.x + 1.3 * sp, p.y - 1.3 * cp);
        cairo_close_path(cr);
        linearSource(cr, p.x, p.y, p.x + len * cp, p.y + len * sp,
                     {{0, dark(C, 0.15), 1}, {0.7, light(C, 0.45), 1}, {1, 0xffffff, 1}});
        cairo_fill(cr);
    }
    for (int i = 0; i < 14; ++i) {
        const double theta = rng.range(0, 2 * kPi);
        // These dots do not test for the eyes or mouth. They can fall there, but both are painted
        // afterwards and cover them. They continue the stream used by pufferSpot, so their places
        // depend on the spots.
        const double r = rng.range(0.3, 0.85) * 68;
        pk::glowDot(cr, r * std::cos(theta), 4 + r * std::sin(theta), 3.5, kGlowCyan, 0.55);
    }
    for (int s : {1, -1}) {
        const double x = 30 * s;
        cairo_new_path(cr);
        ellipse(cr, x, -38, 15, 14);
        skin(cr, mix(C, kPufferBrown, 0.3), x, -38, 15, 14, 0.9);
        beastEye(cr, x, -39, {.r = 11, .colour = 0x50e8a0, .pupil = 0, .glow = 0.5});
        disc(cr, x, -39, 12.3);
        goldStroke(cr, 1.3);
    }
    cairo_new_path(cr);
    ellipse(cr, 0, -63, 11, 7);
    skin(cr, mix(kCream, kCoral, 0.35), 0, -63, 11, 7, 0.9);
    cairo_move_to(cr, -10, -63);
    cairo_curve_to(cr, -4, -60, 4, -60, 10, -63);
    strokeWith(cr, 0x2a1810, 0.9, 1.3);
    pk::line(cr, 0, -69, 0, -61, 0.8, dark(kCream, 0.4), 0.6);
    pk::filigree(cr, -6, -50, -20, -54, -0.4, kGold);
    pk::filigree(cr, 6, -50, 20, -54, 0.4, kGold);
    pk::gem(cr, 0, -50, 4.2, kCoral);
    for (int s : {1, -1}) {
        pk::glowDot(cr, 62 * s, 0, 18, kCoral, 0.3);
        mount(cr, 62 * s, 0, 11, 0x4a3020);
    }
    cairo_restore(cr);
}

}  // namespace gfx::sea
