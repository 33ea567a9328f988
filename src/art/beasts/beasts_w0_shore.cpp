// The shore dwellers of the Coral Coast: the hedgehog under its jewelled
// spines, the toad with its saddle and warts, and the pelican.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "art/beasts/beasts_w0_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::sea {

// ---- hedgehog -------------------------------------------------------------------

std::vector<Spine> hedgehogSpines(Rng& rng, int* candidates) {
    // The rings are centred on the head at (0, -68), not on the body, so the spines fan out from
    // the face. Thirty-five rings run from radius 10 to 139.2, which passes the farthest kept
    // point: the bottom of the ellipse tested below, at y = 68, is 136 away.
    const Pt C{0, -68};
    std::vector<Spine> spines;
    int offered = 0;
    double rho = 10;
    for (int ring = 0; ring < 35; ++ring, rho += 3.8) {
        // The count grows with the radius to keep the roots about evenly spaced along each arc.
        // The first ring has 11 + 6 = 17 and the last 153 + 6 = 159. It must stay above 1, because
        // the angle below divides by n - 1.
        const int n = static_cast<int>(1.1 * rho) + 6;
        offered += n;
        for (int i = 0; i < n; ++i) {
            const double jitter = rng.unit();
            // i / (n - 1) - 0.5 runs from -0.5 to 0.5, so the ring covers 1.45 radians either side
            // of kPi / 2, which points down because y grows downward. The jitter shifts a root by
            // at most 0.03 radians.
            double angle = (static_cast<double>(i) / (n - 1) - 0.5) * 2 * 1.45 + kPi / 2 + (0.06 * jitter - 0.03);
            const Pt p = C + rho * Pt{std::cos(angle), std::sin(angle)};
            // Roots must fall in an ellipse 56 by 60 about (0, 8), which is 4 units inside the 60
            // by 64 body that paintHedgehog fills. A rejected candidate has used one random draw
            // and a kept one uses five, so changing this bound reshuffles the spines that follow.
            if (std::sqrt((p.x / 56) * (p.x / 56) + ((p.y - 8) / 60) * ((p.y - 8) / 60)) > 1) continue;
            const double lengthDraw = rng.unit();
            const double len = p.y < -40 ? 13 + 5 * lengthDraw : 18 + 6 * lengthDraw;
            const double k = rng.unit();
            // The darkening grows with distance from a lit point at (-18, -4) and stops at 0.5
            // once the root is 80 units away. At 40 units it is 0.25.
            const double d = 0.5 * std::min(1.0, length(p - Pt{-18, -4}) / 80);
            const double turn = rng.unit();
            // The extra turn comes after p is fixed, so it tilts the spine by up to 0.08 radians
            // without moving its root off the ring.
            angle += 0.16 * turn - 0.08;
            // About 7 in 100 spines get kind 1 and 3 in 100 get kind 2. drawSpine reads these as a
            // coral tip and a glowing cyan tip, and treats every other value as plain.
            const int kind = k < 0.07 ? 1 : (k < 0.1 ? 2 : 0);
            const double tone = rng.unit();
            spines.push_back({p.x, p.y, angle, len, kind, dark(mix(0x3a2416, 0x7a5236, 0.6 * tone), d)});
        }
    }
    // Farthest from the head first, so the spines at its crown lie on top.
    std::stable_sort(spines.begin(), spines.end(), [&](const Spine& a, const Spine& b) {
        // Roots were placed by radius about C, so this distance gives back the ring radius, apart
        // from rounding. In effect the outer rings are painted first and each inner ring overlaps
        // them.
        return length(Pt{a.x, a.y} - C) > length(Pt{b.x, b.y} - C);
    });
    // The count covers every candidate, including those the ellipse rejected, so it is normally
    // larger than the returned list. A null pointer skips it, as paintHedgehog does.
    if (candidates) *candidates = offered;
    return spines;
}

namespace {

void drawSpine(cairo_t* cr, const Spine& s) {
    // u points along the spine from root to tip and v is at right angles to it. All points below
    // are built from these two, so the drawing works for any angle without a cairo rotation.
    const Pt p{s.x, s.y}, u{std::cos(s.angle), std::sin(s.angle)}, v{-u.y, u.x};
    const double L = s.length;
    pk::line(cr, p.x + 1, p.y + 1.4, p.x + L * u.x + 1, p.y + L * u.y + 1.4, 1.6, 0x000000, 0.28);
    struct Band {
        double t0, w0, t1, w1;
        unsigned c;
    };
    const unsigned tip = s.kind == 1 ? kCoral : (s.kind == 2 ? kGlowCyan : 0xf0e0c0);
    // Positions are fractions of the length and widths are half-widths in picture units, so a
    // longer spine is not a thicker one. Neighbouring bands overlap by 0.02 of the length to hide
    // seams. With a length of 20, the second band runs from 5.6 to 11.6 along the spine.
    const Band bands[4] = {{0, 1.15, 0.3, 0.943, s.colour},
                           {0.28, 0.966, 0.58, 0.667, mix(0xf0e0c0, s.colour, 0.15)},
                           {0.56, 0.69, 0.86, 0.23, s.colour},
                           {0.84, 0.253, 1.0, 0.02, tip}};
    for (const Band& b : bands) {
        const Pt a0 = p + (b.t0 * L) * u, a1 = p + (b.t1 * L) * u;
        cairo_new_path(cr);
        cairo_move_to(cr, a0.x + b.w0 * v.x, a0.y + b.w0 * v.y);
        cairo_line_to(cr, a1.x + b.w1 * v.x, a1.y + b.w1 * v.y);
        cairo_line_to(cr, a1.x - b.w1 * v.x, a1.y - b.w1 * v.y);
        cairo_line_to(cr, a0.x - b.w0 * v.x, a0.y - b.w0 * v.y);
        cairo_close_path(cr);
        fillWith(cr, b.c, 1);
    }
    // The highlight sits slightly to the -v side and stops at 0.8 of the length. The spine's
    // half-width there is about 0.32, so an offset of 0.3 still keeps the line's centre on it.
    const Pt h0 = p - 0.4 * v, h1 = p + (0.8 * L) * u - 0.3 * v;
    pk::line(cr, h0.x, h0.y, h1.x, h1.y, 0.3, 0xffffff, 0.3);
    if (s.kind == 2) pk::glowDot(cr, p.x + L * u.x, p.y + L * u.y, 2.4, kGlowCyan, 0.65);
}

}  // namespace

// Paints from back to front: paws, lower fur, ears, face, then the spined body over the lower part
// of the face, and jewels last. Moving a block changes what it covers. The two int parameters are
// ignored, and all coordinates are fixed about the origin, so the caller must set any placement or
// scale on cr.
void paintHedgehog(cairo_t* cr, int, int) {
    constexpr unsigned kFur = 0xc49a6c;
    cairo_save(cr);
    // cairo_save does not store the current path, so one left by the caller must be dropped here
    // or it would join the first shape.
    cairo_new_path(cr);
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 30 * s, -50, 8, 6.5, 0.4 * s);
        dropShadow(cr, 2, 0.4);
        skin(cr, 0x8a5a48, 30 * s, -50, 8, 6.5, 0.8);
        for (int i = 0; i < 4; ++i) {
            // The claws keep to the unturned paw.
            const double a = (0.25 + 0.32 * i) * s - kPi / 2;
            const double x = 30 * s + 6.5 * std::cos(a), y = -50 + 5.5 * std::sin(a);
            pk::line(cr, x, y, x + 3.5 * std::cos(a), y + 3.5 * std::sin(a), 1.2, kPearl, 0.9);
        }
    }
    cairo_new_path(cr);
    ellipse(cr, 0, -14, 44, 30);
    skin(cr, dark(kFur, 0.1), 0, -14, 44, 30, 0);
    // The seed is constant and one stream serves the fur, the face hairs and the spines. The two
    // fur loops take 120 * 3 + 300 * 6 = 2160 draws before hedgehogSpines begins, so adding or
    // removing a draw in either changes every spine.
    Rng rng(101);
    for (int i = 0; i < 120; ++i) {
        const double a = kPi + kPi * rng.unit();
        const double f = 0.85 + 0.15 * rng.unit();
        const unsigned c = rng.unit() < 0.5 ? light(kFur, 0.3) : dark(kFur, 0.3);
        const double x = 44 * f * std::cos(a), y = 30 * f * std::sin(a) - 14;
        pk::line(cr, x, y, x + 4 * std::cos(a), y + 3 * std::sin(a), 0.8, c, 0.7);
    }
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 28 * s, -52, 7, 6.5);
        skin(cr, 0xd89a8a, 28 * s, -52, 7, 6.5, 0.8);
        cairo_new_path(cr);
        ellipse(cr, 28 * s, -52, 3.8, 3.4);
        fillWith(cr, 0x7a3a3a, 0.6);
    }
    auto face = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -31, -28);
        cairo_curve_to(cr, -35, -58, -14, -84, 0, -94);
        cairo_curve_to(cr, 14, -84, 35, -58, 31, -28);
        cairo_close_path(cr);
    };
    face();
    dropShadow(cr, 3, 0.4);
    skin(cr, kFur, 0, -62, 32, 34, 1.0);
    cairo_save(cr);
    // The outline is traced a second time for the clip, which keeps the hairs and the soft shading
    // around eyes and nose inside the face. The matching restore comes before the nose, whiskers
    // and eyes, so those may cross the edge.
    face();
    cairo_clip(cr);
    for (int i = 0; i < 300; ++i) {
        const double y0 = -92 + 62 * rng.unit();
        const double e = (96 + y0) / 46;
        // The scatter narrows toward the nose as the face does. At y0 = -92 the half-width is 33 *
        // 4 / 46, about 2.9, and from y0 = -50 downward it is the full 33.
        const double h = 33 * std::min(e, 1.0);
        const double x0 = -h + 2 * h * rng.unit();
        const double g = 0.4 * x0 / 33;
        // Dividing by the root keeps hair length independent of slant. At x0 = 33 the slope g is
        // 0.4, so a drawn length of 5 becomes 4.64 down and 1.86 across, which is 5 again before
        // the sideways jitter.
        const double L = (3.5 + 3 * rng.unit()) / std::sqrt(g * g + 1);
        const bool pale = rng.unit() < 0.5;
        const double amount = rng.unit();
        const unsigned c = pale ? light(kFur, 0.15 + 0.3 * amount) : dark(kFur, 0.15 + 0.25 * amount);
        const double j = 1.2 * rng.unit() - 0.6;
        pk::line(cr, x0, y0, x0 + g * L + j, y0 + L, 0.7, c, 0.6);
    }
    pk::glowDot(cr, 12.5, -65, 10, 0x3a2418, 0.55);
    pk::glowDot(cr, -12.5, -65, 10, 0x3a2418, 0.55);
    pk::glowDot(cr, 0, -88, 13, 0x4a2a20, 0.6);
    cairo_restore(cr);

    cairo_new_path(cr);
    ellipse(cr, 0, -93, 6, 4.8);
    skin(cr, 0x1c1214, 0, -93, 6, 4.8, 0.6);
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 2.3 * s, -92.5, 1.2, 0.95);
        fillWith(cr, 0x000000, 1);
    }
    fillDisc(cr, -2, -95.3, 1.4, 0xffffff, 0.85);
    for (int s : {1, -1})
        for (int j = 0; j < 3; ++j) {
            cairo_new_path(cr);
            cairo_move_to(cr, 5 * s, -86 + 2.5 * j);
            cairo_curve_to(cr, 14 * s, -90 + 3 * j, 20 * s, -92 + 6 * j, 27 * s, -94 + 8 * j);
            strokeWith(cr, kPearl, 0.55, 0.5);
        }
    for (int s : {1, -1}) beastEye(cr, 12.5 * s, -66, {.r = 5, .colour = kGlowCyan, .pupil = 0, .glow = 0.6});

    cairo_new_path(cr);
    ellipse(cr, 0, 8, 60, 64);
    dropShadow(cr, 6, 0.5);
    skin(cr, 0x3a2418, 0, 8, 60, 64, 0);
    for (const Spine& sp : hedgehogSpines(rng, nullptr)) drawSpine(cr, sp);

    scallop(cr, -26, 36, 8.5, -0.3, 0xf0a890);
    scallop(cr, 28, 58, 7, 0.4, kCream);
    scallop(cr, 12, -4, 6, 0.1, 0xf6c0b0);
    for (Pt p : {Pt{-12, 20}, Pt{20, 28}, Pt{-34, 0}, Pt{2, 50}, Pt{-18, 64}, Pt{36, 4}}) pearl(cr, p.x, p.y, 2.6);
    pk::filigree(cr, -3, -74, -12, -80, -0.4, kGold);
    pk::filigree(cr, 3, -74, 12, -80, 0.4, kGold);
    pk::gem(cr, 0, -74, 3.6, kCoral);
    for (int s : {1, -1}) {
        pk::glowDot(cr, 46 * s, 12, 20, kCoral, 0.35);
        mount(cr, 46 * s, 12, 12, 0x5a2a20);
    }
    cairo_restore(cr);
}

// ---- toad -----------------------------------------------------------------------

namespace {

constexpr unsigned kToad = 0x4e8a5a;
constexpr unsigned kToadLimb = 0x457e52;

}  // namespace

std::vector<Wart> toadWarts(Rng& rng) {
    std::vector<Wart> warts;
    for (int i = 0; i < 140; ++i) {
        // Candidates cover x from -74 to 74 and y from -74 to 84, and those that fail a test are
        // dropped, not redrawn, so the result holds at most 140 warts. A dropped one costs two
        // draws and a kept one four.
        const double x = 148 * rng.unit() - 74;
        const double y = 158 * rng.unit() - 74;
        // Off the saddle and its mounts, on the back, clear of the eyes.
        if (std::hypot(x - 40, y - 18) < 26 || std::hypot(x + 40, y - 18) < 26 || std::hypot(x, y - 48) < 26) continue;
        // These limits are a little wider than the painted saddle: 44 by 30 against its 42 by 26
        // ellipse, and 26 against its circles of radius 23. If the saddle is moved or enlarged,
        // both tests have to follow or warts will be cut by its edge.
        if ((x / 44) * (x / 44) + ((y - 28) / 30) * ((y - 28) / 30) < 1) continue;
        // The limit of 0.9 pulls warts in from the outline, shrinking the 72 by 82 ellipse to
        // about 68 by 78. A candidate at (0, 84) scores 0.905 and is dropped.
        if ((x / 72) * (x / 72) + ((y - 6) / 82) * ((y - 6) / 82) > 0.9) continue;
        if (std::hypot(std::fabs(x) - 36, y + 62) < 17) continue;
        const double size = 1.6 + 2.8 * rng.unit();
        const bool red = rng.unit() < 0.18;
        // Only red warts larger than 3 glow. Sizes run from 1.6 to 4.4, so that is about half of
        // the red ones.
        warts.push_back({x, y, size, red, red && size > 3});
    }
    return warts;
}

namespace {

// One webbed hand or foot; side mirrors every x.
void toadHand(cairo_t* cr, int side, Pt base, std::initializer_list<Pt> toes, unsigned colour, double size) {
    // Callers give base and toes for the right side and pass 1 or -1, so one set of numbers serves
    // both limbs of a pair.
    auto m = [side](Pt p) { return Pt{side * p.x, p.y}; };
    const Pt b = m(base);
    cairo_new_path(cr);
    cairo_move_to(cr, b.x, b.y);
    for (Pt t : toes) {
        // The web reaches 0.72 of the way to each toe, leaving the tips free. For base (94, 86)
        // and toe (78, 106) the corner is (82.48, 100.4). The toes must be listed in order around
        // the hand, because the web's edge joins them in that order.
        const Pt q = b + 0.72 * (m(t) - b);
        cairo_line_to(cr, q.x, q.y);
    }
    cairo_close_path(cr);
    pk::src(cr, mix(colour, kCream, 0.3), 0.75);
    cairo_fill_preserve(cr);
    strokeWith(cr, dark(colour, 0.6), 0.6, 0.6);
    for (Pt t0 : toes) {
        const Pt t = m(t0);
        tube(cr, {b, {(b.x + t.x) / 2, (b.y + t.y) / 2 - 1}, t}, size, 0.75 * size, colour, light(colour, 0.1), 0.6);
        bump(cr, t.x, t.y, 1.25 * size, kCream);
    }
}

}  // namespace

// Limbs come first so the body hides their inner ends, then the clipped skin pattern, warts,
// glands and eyes, and finally straps, saddle and mounts. As with the hedgehog, the int parameters
// are unused and the caller sets the position through cr.
void paintToad(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    for (int s : {1, -1}) {
        tube(cr, spline({{52.0 * s, 48}, {80.0 * s, 30}, {96.0 * s, 40}}, 8), 15, 11, kToadLimb, light(kToadLimb, 0.08), 0.9);
        tube(cr, spline({{96.0 * s, 40}, {100.0 * s, 66}, {94.0 * s, 86}}, 8), 10, 7, kToadLimb, dark(kToadLimb, 0.05), 0.9);
        toadHand(cr, s, {94, 86}, {{78, 106}, {90, 112}, {104, 110}, {114, 98}}, kToadLimb, 2.6);
    }
    for (int s : {1, -1}) {
        tube(cr, spline({{56.0 * s, -30}, {80.0 * s, -40}, {88.0 * s, -62}}, 8), 10, 7, kToadLimb, light(kToadLimb, 0.1), 0.9);
        toadHand(cr, s, {88, -64}, {{74, -82}, {86, -88}, {100, -84}, {106, -70}}, kToadLimb, 2.3);
    }

    // Only the right half of the outline is listed. It starts and ends on x = 0, at y = -90 and y
    // = 90, so the mirrored half meets it at both ends. Each addBez call continues from the last
    // point.
    Curve body{{0, -90}};
    addBez(body, {30, -92}, {48, -84}, {54, -72}, 12);
    addBez(body, {62, -58}, {58, -44}, {66, -30}, 12);
    addBez(body, {82, -6}, {86, 30}, {72, 58}, 12);
    addBez(body, {60, 80}, {30, 90}, {0, 90}, 12);
    cairo_new_path(cr);
    symPath(cr, body);
    dropShadow(cr, 6, 0.45);
    skin(cr, kToad, 0, 0, 80, 92, 1.3);
    cairo_save(cr);
    symPath(cr, body);
    cairo_clip(cr);
    // This stream also feeds toadWarts and the gland dots. The two loops of blotches take five
    // draws each time round, 200 in all, before the first wart, so changing either loop moves the
    // warts.
    Rng rng(202);
    for (int i = 0; i < 26; ++i) {
        const double x = 140 * rng.unit() - 70;
        const double y = 150 * rng.unit() - 70;
        const double angle = kPi * rng.unit();
        const double ry = 4 + 5 * rng.unit();
        const double rx = 6 + 8 * rng.unit();
        cairo_new_path(cr);
        ellipse(cr, x, y, rx, ry, angle);
        fillWith(cr, dark(kToad, 0.45), 0.35);
    }
    for (int i = 0; i < 14; ++i) {
        // Each draw has its own statement because C++ does not fix the order in which function
        // arguments are evaluated. Here angle, ry, rx, y and x are drawn in that order; swapping
        // lines would change the pattern.
        const double angle = kPi * rng.unit();
        const double ry = 3 + 3 * rng.unit();
        const double rx = 5 + 5 * rng.unit();
        const double y = 130 * rng.unit() - 60;
        const double x = 120 * rng.unit() - 60;
        cairo_new_path(cr);
        ellipse(cr, x, y, rx, ry, angle);
        fillWith(cr, kCream, 0.18);
    }
    pk::line(cr, 0, -70, 0, 86, 4, light(kCream, 0.2), 0.3);
    cairo_restore(cr);

    cairo_new_path(cr);
    cairo_move_to(cr, -52, -74);
    cairo_curve_to(cr, -30, -86, 30, -86, 52, -74);
    strokeWith(cr, dark(kToad, 0.7), 0.85, 1.6);
    cairo_move_to(cr, -50, -76);
    cairo_curve_to(cr, -30, -88, 30, -88, 50, -76);
    strokeWith(cr, kCream, 0.5, 0.8);

    for (const Wart& w : toadWarts(rng)) {
        bump(cr, w.x, w.y, w.size, w.red ? mix(kCoral, kToad, 0.25) : light(kToad, 0.15));
        if (w.glow) pk::glowDot(cr, w.x, w.y, 1.6 * w.size, kCoral, 0.25);
    }
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 42 * s, -36, 9, 17, -0.35 * s);
        skin(cr, mix(kToad, kCream, 0.3), 42 * s, -36, 9, 17, 0.9);
        for (int i = 0; i < 8; ++i) {
            const double y = -46 + 20 * rng.unit();
            const double x = 42 * s - 4 + 8 * rng.unit();
            fillDisc(cr, x, y, 0.9, dark(kToad, 0.5), 0.7);
        }
    }
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 36 * s, -61, 15, 14);
        dropShadow(cr, 2.5, 0.4);
        skin(cr, light(kToad, 0.1), 36 * s, -61, 15, 14, 1.0);
        beastEye(cr, 36 * s, -63, {.r = 10.5, .colour = 0xf0b030, .pupil = 1, .glow = 0.45});
        cairo_new_path(cr);
        // With y downward, the arc from 1.1 to 1.9 kPi passes over the top of the eye, and its
        // radius of 11.5 against the eye's 10.5 makes it a lid.
        cairo_arc(cr, 36 * s, -63, 11.5, 1.1 * kPi, 1.9 * kPi);
        strokeWith(cr, dark(kToad, 0.3), 0.9, 2.2);
    }
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 8 * s, -84, 1.8, 1.2);
        fillWith(cr, 0x101010, 0.9);
    }
    pk::filigree(cr, -4, -66, -22, -72, -0.35, kGold);
    pk::filigree(cr, 4, -66, 22, -72, 0.35, kGold);
    pk::gem(cr, 0, -66, 5, kCoral);
    for (int s : {1, -1}) {
        // The straps are drawn before the saddle so that the cloth and its gold rim cover their
        // inner ends.
        tube(cr, {{44.0 * s, 6}, {64.0 * s, 0}, {80.0 * s, -4}}, 3.2, 3.2, 0x6a4028, 0x6a4028, 0.7);
        tube(cr, {{18.0 * s, 66}, {36.0 * s, 74}, {52.0 * s, 76}}, 3.2, 3.2, 0x6a4028, 0x6a4028, 0.7);
        cairo_new_path(cr);
        cairo_rectangle(cr, 66 * s - 3.5, -6.5, 7, 9);
        goldStroke(cr, 1.4);
    }
    auto saddle = [&] {
        cairo_new_path(cr);
        for (Pt c : {Pt{40, 18}, Pt{-40, 18}, Pt{0, 50}}) {
            // Starting a new subpath stops cairo_arc from drawing a line from the previous shape
            // to the start of this circle.
            cairo_new_sub_path(cr);
            cairo_arc(cr, c.x, c.y, 23, 0, 2 * kPi);
            cairo_close_path(cr);
        }
        ellipse(cr, 0, 28, 42, 26);
    };
    saddle();
    dropShadow(cr, 4, 0.5);
    // The circles and the ellipse overlap. The winding rule joins them into one cloth, where the
    // even-odd rule would leave holes in the overlaps. It also governs the later clip and lasts
    // until the final restore.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The wide gold rim lies under the cloth, so only its outer half shows.
    pk::src(cr, dark(kGold, 0.5), 1);
    // The strokes also run along arcs inside the joined shape, which the cloth then covers.
    // Outside it, the dark stroke reaches 3.5 units and the gold one 2, leaving a dark edge of
    // 1.5. Both strokes keep the path because the cloth needs it too.
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    pk::src(cr, kGold, 1);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    skin(cr, 0x8a2440, 0, 28, 60, 44, 0);
    cairo_save(cr);
    saddle();
    cairo_clip(cr);
    for (int g = -10; g <= 62; g += 9) {
        cairo_new_path(cr);
        cairo_move_to(cr, -70, g);
        // Each zigzag alternates between g and g + 4.5, half the 9 units between rows, and runs
        // from x = -70 to 65. The clip trims it to the cloth.
        for (int j = 0; j < 14; ++j) cairo_line_to(cr, 10 * j - 65, j % 2 == 0 ? g + 4.5 : g);
        strokeWith(cr, light(0x8a2440, 0.35), 0.25, 0.7);
    }
    cairo_restore(cr);
    for (int s : {1, -1}) {
        pk::filigree(cr, 6 * s, 26, 22 * s, 34, 0.4 * s, kGold);
        pk::filigree(cr, 6 * s, 22, 20 * s, 6, -0.4 * s, kGold);
    }
    pk::gem(cr, 0, 24, 5.5, kTeal);
    for (Pt p : {Pt{40, 18}, Pt{-40, 18}, Pt{0, 48}}) mount(cr, p.x, p.y, 15, 0x3a3038);
    cairo_restore(cr);
}

// ---- pelican ----------------------------------------------------------------------

namespace {

constexpr unsigned kFlight = 0x262a36;
constexpr unsigned kPlume = 0xf2ece4;

}  // namespace

// Wings, feet and tail are painted before the body, which covers the tail's roots, and the bill
// and its pouch go over the head last. Within a wing, the long feathers come before the short rows
// and the tube that hide their roots.
void paintPelican(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    for (int s : {1, -1}) {
        for (int i = 0; i < 12; ++i) {
            // The twelve feathers turn from -8 to 97.6 degrees about the wing's end at (80, -12),
            // from slightly above sideways to just past straight down, while their length eases
            // from 42 to 33.
            const double g = (9.6 * i - 8) * kPi / 180;
            const double L = 42 - 9 * std::sin(i / 11.0 * kPi / 2);
            featherWith(cr, s * (80 + 2 * std::cos(g)), -12 + 2 * std::sin(g), s * (80 + L * std::cos(g)),
                        -12 + L * std::sin(g), 5.2, kFlight, mix(kFlight, kTeal, 0.6), 0.55, {});
        }
        // Counting down paints the outermost feather first, at x = 76, so each inner one overlaps
        // its neighbour. The angle turns from 76 to 96 degrees on the way in.
        for (int h = 10; h >= 0; --h) {
            const double a = (96 - 2 * h) * kPi / 180, K = 44 - 0.6 * h, x = 5.6 * h + 20;
            feather(cr, s * x, -10, s * (x + K * std::cos(a)), -10 + K * std::sin(a), 4.6,
                    mix(kFlight, 0x5a6070, 0.4), mix(kFlight, kTeal, 0.3), 0.5);
        }
        for (int r = 0; r < 4; ++r)
            for (int k = 13; k >= 0; --k) {
                // Odd rows shift by an extra 2.4, half the spacing of 4.8, so feathers cover the
                // gaps of the row below. The limit on the next line shortens each higher row by 5
                // to follow the wing's taper.
                const double x = 4.8 * k + 20 + 1.2 * r + 2.4 * (r % 2);
                if (x > 86 - 5 * r) continue;
                const double y0 = -8 - 4.2 * r - 0.5 * k;
                const unsigned c1 = r == 0 ? mix(kPlume, 0xc8d0d8, 0.35) : light(kPlume, 0.1);
                const unsigned c2 = r == 0 ? mix(kPlume, 0x8a98a8, 0.5) : mix(kPlume, kCream, 0.35);
                featherWith(cr, s * x, y0, s * (x + 3), y0 + 22 - 4.5 * r, 4.4 - 0.5 * r, c1, c2, 0.5,
                            {.outline = 0.35, .barb = 0.2, .shaft = 0.25});
            }
        tube(cr, spline({{18.0 * s, -15}, {48.0 * s, -24}, {82.0 * s, -19}}, 8), 4.4, 3.4, kPlume,
             mix(kPlume, kCream, 0.4), 0.7);
        pk::gem(cr, 82 * s, -19, 4.2, kTeal);
        pk::filigree(cr, 28 * s, -19, 64 * s, -24, 0.15 * s, kGold);
    }
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 7 * s, 52);
        cairo_line_to(cr, 3 * s, 72);
        cairo_line_to(cr, 9 * s, 77);
        cairo_line_to(cr, 16 * s, 70);
        cairo_close_path(cr);
        skin(cr, 0xf08a50, 9 * s, 66, 8, 10, 0.7);
    }
    for (int j = -3; j <= 3; ++j) {
        const double a = kPi / 2 + 0.17 * j;
        feather(cr, 2 * j, 44, 2 * j + 28 * std::cos(a), 44 + 28 * std::sin(a), 4.6, kPlume, mix(kPlume, 0x8a98a8, 0.55),
                0.6);
    }
    cairo_new_path(cr);
    ellipse(cr, 0, 14, 24, 38);
    dropShadow(cr, 4, 0.4);
    skin(cr, kPlume, 0, 14, 24, 38, 1);
    cairo_save(cr);
    cairo_new_path(cr);
    ellipse(cr, 0, 14, 24, 38);
    cairo_clip(cr);
    for (int j = 0; j <= 10; ++j)
        for (int m = 0; m < 9; ++m) {
            cairo_new_path(cr);
            // Each arc is the lower part of a circle, giving a scallop. Odd rows move by 3, half
            // the spacing of 6, and the clip cuts those that cross the body's edge.
            cairo_arc(cr, -24 + 3 * (j % 2) + 6 * m, 6.8 * j - 20, 4, 0.15 * kPi, 0.85 * kPi);
            strokeWith(cr, dark(kPlume, 0.35), 0.3, 0.7);
        }
    cairo_restore(cr);
    pk::filigree(cr, 0, 2, -12, 26, 0.3, kGold);
    pk::filigree(cr, 0, 2, 12, 26, -0.3, kGold);
    pk::gem(cr, 0, 4, 4.2, kCoral);

    cairo_new_path(cr);
    ellipse(cr, 0, -22, 14, 16);
    dropShadow(cr, 3, 0.4);
    skin(cr, kPlume, 0, -22, 14, 16, 0.9);
    pk::glowDot(cr, 0, -18, 10, 0xf0c860, 0.45);
    for (int h = -3; h <= 3; ++h) pk::line(cr, 2.2 * h, -30, 3.2 * h, -10, 0.6, dark(kPlume, 0.3), 0.35);
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 9 * s, -29, 4.4, 3.8);
        fillWith(cr, 0xf0a0a0, 0.85);
        beastEye(cr, 9 * s, -29, {.r = 3, .colour = 0x8ad0ff, .pupil = 0, .glow = 0.45});
    }

    cairo_new_path(cr);
    cairo_move_to(cr, -6, -36);
    cairo_curve_to(cr, -17, -44, -18, -62, -9, -84);
    cairo_curve_to(cr, -6, -94, 6, -94, 9, -84);
    cairo_curve_to(cr, 18, -62, 17, -44, 6, -36);
    cairo_close_path(cr);
    dropShadow(cr, 3, 0.35);
    skin(cr, 0xf08a50, 0, -58, 16, 28, 0.9);
    for (int k = 0; k < 8; ++k) {
        // The half-width n is greatest between the third and fourth creases, 13.35 at both, and
        // falls to 8.15 at the last one, roughly following the pouch's outline.
        const double y = -42 - 6 * k, n = 14 - 1.3 * std::fabs(k - 2.5);
        cairo_new_path(cr);
        cairo_move_to(cr, -n, y);
        cairo_curve_to(cr, -5, y - 3, 5, y + 3, n, y);
        strokeWith(cr, dark(0xf08a50, 0.35), 0.35, 0.6);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -6, -34);
    cairo_curve_to(cr, -6.5, -70, -5, -100, -2, -110);
    cairo_curve_to(cr, 0, -114, 3, -112, 3, -108);
    cairo_curve_to(cr, 5, -100, 6.5, -70, 6, -34);
    cairo_close_path(cr);
    dropShadow(cr, 2.5, 0.35);
    skin(cr, 0xe8c070, 0, -70, 8, 40, 0.9);
    pk::line(cr, 0, -40, 0, -104, 0.8, dark(0xe8c070, 0.4), 0.6);
    cairo_new_path(cr);
    ellipse(cr, 0.5, -110, 3.2, 3.6);
    skin(cr, 0xe04a3a, 0.5, -110, 3.2, 3.6, 0.6);
    cairo_new_path(cr);
    cairo_move_to(cr, -7, -36);
    cairo_curve_to(cr, -3, -40, 3, -40, 7, -36);
    goldStroke(cr, 2);
    for (double x : {-4.5, 0.0, 4.5}) pearl(cr, x, -38.5, 1.5);
    cairo_restore(cr);
}

}  // namespace gfx::sea
