// The four furred beasts of the Volcano World, seen from above with the head
// up the screen, their coats laid stroke by stroke on jittered grids: the
// near-black fire panther with ember rosettes and gold, the ember wolf with
// its mane of glowing locks and shards down the spine, the three-headed
// cerberus with crowns of flame, and the fire bull under its gold-trimmed
// saddle. The furred shapes share `form`; the grids of their coats are the
// rows of pantherFur, wolfFur, cerberusFur and bullFur.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "art/beasts/beasts_w5_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::fire {

namespace {

double rad(double degrees) { return degrees * kPi / 180; }
// A right-side direction in degrees, and its mirror for the left side.
double sided(double degrees, int s) { return rad(s > 0 ? degrees : 180 - degrees); }

// Mirrors a limb written for the right side; s must be 1 or -1, as any other value would also
// scale it across.
Bones sidedBones(const Bones& b, int s) {
    return {{s * b.hip.x, b.hip.y}, {s * b.knee.x, b.knee.y}, {s * b.foot.x, b.foot.y}};
}

// A gold spiked collar about the origin: n spikes fanned over the side
// toward -y, a band along the ellipse (R, Q) and a gem at its middle.
void collar(cairo_t* cr, int n, double R, double Q, unsigned gem) {
    // Needs at least two spikes, since n - 1 divides the fan. With n = 5 the angles are 1.1, 1.3,
    // 1.5, 1.7 and 1.9 times pi, where 1.5 is straight up the screen. An odd n puts a spike behind
    // the gem, an even n leaves the gem between two.
    for (int j = 0; j < n; ++j) {
        const double a = kPi * (1.1 + 0.8 * j / (n - 1)), c = std::cos(a), s = std::sin(a);
        cairo_new_path(cr);
        // The spike's foot is a short step along the ellipse to either side, and its tip is 8 out
        // across but 4.8 out upwards. Both use a ratio of 0.6, so the spikes look foreshortened
        // like the band.
        cairo_move_to(cr, R * c - 1.32 * s, Q * s + 2.2 * c);
        cairo_line_to(cr, (R + 8) * c, (Q + 4.8) * s);
        cairo_line_to(cr, R * c + 1.32 * s, Q * s - 2.2 * c);
        cairo_close_path(cr);
        fillShade(cr, kGold, 0.55, 0.5);
    }
    cairo_new_path(cr);
    cairo_save(cr);
    // The scale turns a unit arc into the ellipse and is restored before stroking, because cairo
    // would otherwise stretch the pen as well.
    cairo_scale(cr, R, Q);
    cairo_arc(cr, 0, 0, 1, 1.02 * kPi, 1.98 * kPi);
    cairo_restore(cr);
    pk::src(cr, dark(kGold, 0.6), 1);
    cairo_set_line_width(cr, 5);
    // One path is stroked three times, narrowing from 5 to 3.4 to 1, which leaves a dark rim of
    // 0.8 on both edges and a highlight down the middle. The preserving calls keep the path for
    // the next stroke.
    cairo_stroke_preserve(cr);
    pk::src(cr, kGold, 1);
    cairo_set_line_width(cr, 3.4);
    cairo_stroke_preserve(cr);
    stroke(cr, light(kGold, 0.55), 0.8, 1);
    pk::gem(cr, 0, -Q, 3.6, gem);
}

// A closed outline of two cubics from `from`, six numbers each, mirrored by s.
void earPath(cairo_t* cr, int s, V from, std::initializer_list<double> v) {
    // The list must hold twelve numbers, as they are read without a check. The close draws a
    // straight edge from the second cubic's end back to `from`, and the path is left current for
    // the caller to paint.
    const double* p = v.begin();
    cairo_new_path(cr);
    cairo_move_to(cr, s * from.x, from.y);
    cairo_curve_to(cr, s * p[0], p[1], s * p[2], p[3], s * p[4], p[5]);
    cairo_curve_to(cr, s * p[6], p[7], s * p[8], p[9], s * p[10], p[11]);
    cairo_close_path(cr);
}

// ---- fire panther ---------------------------------------------------------------------------

constexpr unsigned kPanther = 0x1C1418;

// Expects the foreleg to be painted already, so that the paw and its cuff lie on top. The fur row
// has to be the one for the same side, since its grid is set about that paw.
void pantherForepaw(cairo_t* cr, const Fur& fur, int s) {
    const V P{60.0 * s, -30};
    const double b = sided(-50, s);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        // The four toes stand at 0.225 and 0.675 radians either side of the paw's direction. They
        // reach 13.2 from the centre, so about two units show beyond the pad painted over them.
        const double bi = b + 0.45 * (i - 1.5);
        ellipse(cr, P.x + 9 * std::cos(bi), P.y + 9 * std::sin(bi), 4.2, 3.6, bi);
        fillShade(cr, 0x2A2026, 0.4, 0.7);
    }
    ellipse(cr, P.x, P.y, 11, 9.5, b);
    fillShade(cr, 0x2A2026, 0.4, 0.7);
    // The paw's fur kept on the pad and toes, not spilled on the ground.
    cairo_save(cr);
    // The shapes were used up by their fills, so the pad and toes are laid again as one path, and
    // the clip takes in all five together.
    ellipse(cr, P.x, P.y, 11, 9.5, b);
    for (int i = 0; i < 4; ++i) {
        const double bi = b + 0.45 * (i - 1.5);
        ellipse(cr, P.x + 9 * std::cos(bi), P.y + 9 * std::sin(bi), 4.2, 3.6, bi);
    }
    cairo_clip(cr);
    furStrokes(cr, fur);
    cairo_restore(cr);
    // The cuff is cut square, as the fur pass leaves the caps.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Cap and join are set after the restore, which would undo them. They outlive this call, so
    // later strokes inherit them unless they set their own.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
    // Dark at 4.5, then gold at 2.8 along the same line, leaving a rim of 0.85 on both edges.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, 44 * s, -34);
        cairo_line_to(cr, 47 * s, -20);
        if (pass == 0)
            stroke(cr, dark(kGold, 0.5), 1, 4.5);
        else
            stroke(cr, kGold, 1, 2.8);
    }
    pk::gem(cr, 45.5 * s, -27, 2.4, kLava);
}

// Ears come first so that the skull covers their roots; muzzle, whiskers, nose and eyes follow.
// Coordinates are full size, and the caller shrinks the whole head.
void pantherHead(cairo_t* cr, const Fur& fur) {
    for (int s : {1, -1}) {
        earPath(cr, s, {12, -84}, {15, -94, 22, -102, 30, -104, 33, -96, 32, -84, 28, -76});
        fillShade(cr, kPanther, 0.4, 0.7);
        earPath(cr, s, {15, -85}, {18, -92, 23, -98, 28.5, -100, 30, -94, 29, -86, 26, -80});
        fill(cr, kEmber, 0.55);
        // Without a fresh path cairo would join the arc to any current point with a line.
        cairo_new_path(cr);
        cairo_arc(cr, 30 * s, -88, 3, 0, 2 * kPi);
        stroke(cr, kGold, 1, 1.3);
        pk::gem(cr, 31 * s, -84, 2, kBlotch);
    }
    cairo_new_path(cr);
    symPath(cr, -106, {8, -106, 13, -104, 15, -100, 24, -98, 30, -88, 30, -76, 30, -64, 20, -58, 12, -56});
    const Shape head(cr);
    // The tail, body and head use entries 0, 1 and 2 of both the coats and the rosettes, so the
    // two tables have to keep the same order.
    form(cr, head, kPanther, 2, &fur, [cr] { rosettes(cr, kPantherRosettes[2]); }, 6);
    for (int s : {1, -1}) {
        ellipse(cr, 5 * s, -98, 6, 5, 0);
        fillShade(cr, 0x2A2026, 0.4, 0.7);
        // Three whiskers are gathered as separate pieces of one path and stroked once. They end at
        // x = 40, beyond the skull's 30, so they are drawn after the form and not inside it.
        cairo_new_path(cr);
        cairo_move_to(cr, 8 * s, -98);
        cairo_curve_to(cr, 18 * s, -102, 28 * s, -104, 40 * s, -102);
        cairo_move_to(cr, 8 * s, -96);
        cairo_curve_to(cr, 18 * s, -99, 28 * s, -99, 40 * s, -95);
        cairo_move_to(cr, 8 * s, -94);
        cairo_curve_to(cr, 18 * s, -96, 28 * s, -94, 40 * s, -88);
        stroke(cr, kBlotch, 0.5, 0.6);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -4, -103);
    cairo_line_to(cr, 4, -103);
    cairo_line_to(cr, 0, -99);
    cairo_close_path(cr);
    fillShade(cr, 0x5A2A28, 0.4, 0.7);
    for (int s : {1, -1})
        beastEye(cr, 12 * s, -86, {.rx = 4.4, .ry = 3.2, .angle = 0.35 * s, .colour = kBlotch, .slit = true});
}

}  // namespace

// The order is a contract with paintFirePanther, which picks rows by index: tail, body, head,
// right forepaw, left forepaw. A new row belongs at the end, or the indices there must change too.
std::vector<Fur> pantherFur() {
    const std::array<unsigned, 4> tips{0x060404, kPanther, 0x4A3A40, 0x8A6A70};
    const std::array<unsigned, 4> lava{0x060404, kPanther, 0x4A3A40, kLava};
    std::vector<Fur> f;
    f.push_back({.x0 = -10, .y0 = 50, .x1 = 70, .y1 = 120, .g = 2, .L = 5,
                 .heading = [](double x, double y) { return y < 80 && x < 30 ? kPi / 2 - 0.4 : kPi / 2 + 0.3; },
                 .tones = lava, .alpha = 0.5, .seed = 191});
    // The heading combs the coat down and away from the spine. At x = 0 it is straight down; at x
    // = 32 the slope is 0.96, about 46 degrees, pointing down and to the right, with the left
    // flank mirrored.
    f.push_back({.x0 = -32, .y0 = -60, .x1 = 32, .y1 = 70, .g = 2.2, .L = 6,
                 .heading = [](double x, double) { return std::atan2(1, 0.03 * x); }, .tones = tips, .alpha = 0.5,
                 .seed = 195});
    // The muzzle's hair points forwards, up the screen.
    f.push_back({.x0 = -32, .y0 = -108, .x1 = 32, .y1 = -54, .g = 1.8, .L = 4.5,
                 .heading = [](double x, double y) { return y < -92 ? 0.05 * x - kPi / 2 : std::atan2(1, 0.06 * x); },
                 .tones = tips, .alpha = 0.5, .seed = 199});
    for (int s : {1, -1}) {
        const double b = sided(-50, s);
        // The box is 20 units square about (60 * s, -30), the paw centre used by pantherForepaw,
        // so the two must move together. The heading captures b by value because the row outlives
        // this loop.
        f.push_back({.x0 = 60.0 * s - 10, .y0 = -40, .x1 = 60.0 * s + 10, .y1 = -20, .g = 1.8, .L = 3.5,
                     .heading = [b](double, double) { return b; }, .tones = lava, .alpha = 0.4,
                     .seed = static_cast<std::uint32_t>(208 + s)});
    }
    return f;
}

// Painted from the ground up: tail, hind legs, forelegs with their paws, body, head, collar. The
// body comes after the legs so that it hides hips and shoulders.
void paintFirePanther(cairo_t* cr, int, int) {
    // The coats are built on the first call and kept for later ones, so the rows must not depend
    // on the arguments.
    static const std::vector<Fur> kFur = pantherFur();
    aura(cr, 0, -10, 110, 115, kEmber, 0.22);
    // Placed at the tail's end point and painted first, so the tail covers the flame's root.
    flame(cr, 58, 112, kPi / 2, 16, 5, 1);
    cairo_new_path(cr);
    tube(cr, {{0, 58}, {0, 98}, {60, 70}, {58, 112}}, 8, 5);
    const Shape tail(cr);
    form(cr, tail, kPanther, 2, &kFur[0], [cr] { rosettes(cr, kPantherRosettes[0]); }, 6);
    for (int s : {1, -1}) {
        limb(cr, sidedBones({{18, 36}, {44, 46}, {48, 72}}, s), 14, 6.5, kPanther, 200 + s, Skin::Fur, 0x6A5A60);
        // The paw sits five units beyond the foot bone and points almost straight down the screen,
        // turned slightly inwards on both sides.
        clawedPaw(cr, 48 * s, 77, sided(95, s), 7.5, 0x221A1E, kGold, 5);
    }
    for (int s : {1, -1}) {
        limb(cr, sidedBones({{18, -38}, {36, -18}, {54, -28}}, s), 15, 8, kPanther, 204 + s, Skin::Fur, 0x6A5A60);
        pantherForepaw(cr, kFur[s > 0 ? 3 : 4], s);
    }
    cairo_new_path(cr);
    symPath(cr, -58, {18, -60, 30, -50, 30, -34, 30, -14, 20, 8, 20, 24, 20, 38, 28, 48, 20, 60, 14, 66, 6, 68, 0, 68});
    const Shape body(cr);
    form(cr, body, kPanther, 2, &kFur[1],
         [cr] {
             rosettes(cr, kPantherRosettes[1]);
             gloss(cr, -12, -30, 8, 18, 0.2, 0.16);
             gloss(cr, -10, 40, 6, 10, 0.2, 0.12);
         },
         10);
    // The head a little smaller, about the neck.
    cairo_save(cr);
    // These three calls scale about (0, -56), which stays put: the snout at y = -106 moves to -99.
    // Cairo applies the last transform to the points first, so the order matters.
    cairo_translate(cr, 0, -56);
    cairo_scale(cr, 0.86, 0.86);
    cairo_translate(cr, 0, 56);
    pantherHead(cr, kFur[2]);
    cairo_restore(cr);
    cairo_save(cr);
    // The collar is outside the head's scaling and is painted after the head, so it lies over the
    // nape. The shift puts the origin collar works about on the neck.
    cairo_translate(cr, 0, -56);
    collar(cr, 6, 20, 6, kEmber);
    cairo_restore(cr);
    embers(cr, 22, 209, 0, 0, 100, 110, 2);
}

// ---- ember wolf -----------------------------------------------------------------------------

namespace {

constexpr unsigned kWolf = 0x2E2424;

// Three rows of sixteen locks over the neck, the first row with a flame
// under each.
void mane(cairo_t* cr) {
    // The seed is fixed, and four numbers are drawn per lock, each into its own variable, because
    // C++ leaves the order of operands open. An added or dropped draw would change the locks after
    // it.
    Rng g(87);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 16; ++i) {
            // Later rows are narrower and shorter, 34, 26 and 18 across and 46, 37 and 28 long, so
            // they lie on the first row without hiding its ends.
            const double W = 34 - 8 * j, base = 46 - 9 * j;
            const double ut = g.unit();
            // Maps the lock's index to about -1 to 1 across the neck. The jitter is at most 0.3 of
            // a slot either way, so neighbours never swap places; the end locks can reach 1.04.
            const double t = 2 * ((0.6 * ut - 0.3 + i) / 15 - 0.5);
            // The roots lie on a shallow V: the middle of the first row is at y = -66 and its ends
            // are 14 lower.
            const V R{W * t, 14 * std::abs(t) - 66 + 4 * j};
            const double ua = g.unit();
            // The middle locks hang straight down and the outer ones splay: at t = 1 the angle is
            // about 38 degrees, down and to the right, before a jitter of 0.12 radians either way.
            const double a = std::atan2(1, 1.3 * t) + 0.24 * ua - 0.12;
            const double ul = g.unit();
            const double l = (0.8 + 0.35 * ul) * base * (1 - 0.3 * std::abs(t));
            const V d{std::cos(a), std::sin(a)}, N{-d.y, d.x}, D = l * d;
            if (j == 0) {
                // The flame begins at 70% of the lock and runs half its length, so its last fifth
                // shows past the tip.
                const V f = R + (0.7 * l) * d;
                flame(cr, f.x, f.y, a, 0.5 * l, 4, 0.8);
            }
            const double ub = g.unit();
            // A sideways push of up to a quarter of the length. The second control point takes
            // half of it the other way, which gives the lock a slight S.
            const double bend = (0.5 * ub - 0.25) * l;
            cairo_new_path(cr);
            tube(cr, {R, R + 0.35 * D + bend * N, R + 0.7 * D - (0.5 * bend) * N, R + D}, 5.5 - j, 0.3);
            const V e = R + D;
            linearSource(cr, R.x, R.y, e.x, e.y,
                         {{0, j == 2 ? 0x3A2A28u : 0x1A1212u, 1},
                          {0.55, mix(0x3A2420, kEmber, 0.35), 1},
                          {0.85, kLava, 1},
                          {1, kBlotch, 1}});
            // Keeps the lock's path so that the dark edge can follow the same outline.
            cairo_fill_preserve(cr);
            stroke(cr, 0x0A0606, 0.6, 0.5);
        }
}

// The ears go down before the skull, which covers their roots. The muzzle's tint and the lit brow
// lines are part of the form, while the nose comes afterwards because it just passes the outline's
// top at y = -120.
void wolfHead(cairo_t* cr, const Fur& fur) {
    for (int s : {1, -1}) {
        earPath(cr, s, {10, -80}, {14, -90, 20, -98, 27, -102, 29, -92, 28, -82, 24, -74});
        fillShade(cr, kWolf, 0.4, 0.7);
        earPath(cr, s, {13, -81}, {17, -89, 21, -94, 25.5, -97, 26, -90, 25, -84, 22, -78});
        fill(cr, kLava, 0.7);
    }
    cairo_new_path(cr);
    symPath(cr, -120, {6, -120, 9, -116, 10, -110, 12, -102, 15, -96, 20, -88, 27, -80, 27, -68, 18, -62,
                       12, -59, 6, -58, 0, -58});
    const Shape head(cr);
    form(cr, head, kWolf, 2, &fur,
         [cr] {
             ellipse(cr, 0, -104, 6, 13, 0);
             fill(cr, 0x5A4038, 0.3);
             for (int s : {1, -1}) {
                 cairo_move_to(cr, 4 * s, -96);
                 cairo_curve_to(cr, 10 * s, -96, 16 * s, -90, 22 * s, -78);
                 stroke(cr, kLava, 0.6, 1.4);
             }
         },
         6);
    ellipse(cr, 0, -117, 4.5, 3.4, 0);
    fillShade(cr, 0x100808, 0.3, 0.7);
    gloss(cr, -1.2, -118, 1.8, 1, 0, 0.6);
    for (int s : {1, -1})
        beastEye(cr, 11 * s, -90, {.rx = 3.8, .ry = 2.6, .angle = 0.45 * s, .colour = kBlotch, .slit = false});
}

}  // namespace

// paintEmberWolf takes these by index: tail, body, head.
std::vector<Fur> wolfFur() {
    std::vector<Fur> f;
    f.push_back({.x0 = -16, .y0 = 40, .x1 = 30, .y1 = 122, .g = 2.4, .L = 7,
                 .heading = [](double x, double y) { return kPi / 2 + 0.05 * (x - 8) + (y > 90 ? -0.2 : 0.1); },
                 .tones = {0x0E0808, 0x2A1E1E, 0x5A4440, kLava}, .alpha = 0.6, .seed = 81});
    f.push_back({.x0 = -34, .y0 = -68, .x1 = 34, .y1 = 70, .g = 2.6, .L = 8,
                 .heading = [](double x, double) { return std::atan2(1, 0.03 * x); },
                 .tones = {0x0E0808, 0x2A1E1E, 0x5E4844, kLava}, .alpha = 0.6, .seed = 83});
    // Ahead of y = -98 the hair runs up the screen along the snout; behind it the strokes turn
    // back and spread outwards, so the coat parts across the face.
    f.push_back({.x0 = -28, .y0 = -122, .x1 = 28, .y1 = -56, .g = 2, .L = 5,
                 .heading = [](double x, double y) { return y < -98 ? -kPi / 2 : std::atan2(1, 0.08 * x); },
                 .tones = {0x0E0808, 0x2A1E1E, 0x6A5450, kBlotch}, .alpha = 0.55, .seed = 89});
    return f;
}

void paintEmberWolf(cairo_t* cr, int, int) {
    static const std::vector<Fur> kFur = wolfFur();
    aura(cr, 0, -10, 100, 115, kEmber, 0.22);
    // Five flames fan from the tail's end and are painted before it. Their roots move right as
    // their angles swing left, so they cross just below the tip.
    for (int i = -2; i <= 2; ++i) flame(cr, 3 * i + 8, 108, kPi / 2 + 0.28 * i, 16, 5, 1);
    cairo_new_path(cr);
    tube(cr, {{0, 50}, {0, 74}, {16, 90}, {8, 110}}, 12, 9);
    const Shape tail(cr);
    form(cr, tail, kWolf, 2, &kFur[0], [cr] { aura(cr, 8, 112, 18, 16, kBlotch, 0.75); }, 8);
    for (int s : {1, -1}) {
        limb(cr, sidedBones({{18, 40}, {42, 50}, {38, 80}}, s), 13, 6, kWolf, 90 + s, Skin::Fur, kLava);
        clawedPaw(cr, 38 * s, 85, sided(92, s), 7, 0x3A2E2E, 0x6A5A50, 5);
        limb(cr, sidedBones({{22, -40}, {42, -48}, {36, -82}}, s), 13, 6, kWolf, 94 + s, Skin::Fur, kLava);
        clawedPaw(cr, 36 * s, -87, sided(-92, s), 7, 0x3A2E2E, 0x6A5A50, 5);
    }
    cairo_new_path(cr);
    symPath(cr, -66, {18, -66, 32, -56, 32, -36, 32, -14, 22, 6, 20, 20, 20, 32, 26, 44, 20, 58, 14, 66, 6, 68, 0, 68});
    const Shape body(cr);
    form(cr, body, kWolf, 2.2, &kFur[1], [cr] { cracks(cr, -16, -20, 16, 50, 3, 0.8, 85); }, 10);
    // Shards step down the spine from y = -36 to 42. The mane is painted next, and its long middle
    // locks hang over the uppermost one.
    for (int k = 0; k < 7; ++k) shard(cr, 0, -36 + 13 * k, kPi / 2, 10, 3);
    mane(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, -58);
    // Painted after the mane but before the head, so the head overlaps the collar, unlike on the
    // panther.
    collar(cr, 7, 18, 8, kLava);
    cairo_restore(cr);
    wolfHead(cr, kFur[2]);
    embers(cr, 28, 91, 0, 0, 100, 110, 2.2);
}

// ---- cerberus ------------------------------------------------------------------------------

namespace {

constexpr unsigned kHound = 0x2A2022;
constexpr std::array<unsigned, 4> kHoundTones{0x0C0606, 0x241A1C, 0x5A4244, kLava};

// The three heads in paint order: centre, tilt, index (added to the neck
// and head seeds).
struct HeadPlace {
    V at;
    // In radians; a positive tilt turns the snout, which points to -y, toward the right.
    double phi;
    int n;
};
// The outer heads come first so that the middle one lies over them. The neck coats in cerberusFur
// follow this same order, so both change together; n doesn't follow it and runs from left to
// right.
constexpr HeadPlace kHeads[3] = {{{-70, -82}, -0.45, 0}, {{70, -82}, 0.45, 2}, {{0, -100}, 0, 1}};

// A neck from the shoulders to 18 units behind its head's centre.
struct Neck {
    V S, E;
};
// The sign of the head's x picks the shoulder. The end steps back from the head along its own
// tilt: for the right head, from (70, -82) to about (62.2, -65.8).
Neck neckOf(const HeadPlace& h) {
    const V S = h.at.x > 0 ? V{22, -32} : h.at.x < 0 ? V{-22, -32} : V{0, -36};
    return {S, {h.at.x - 18 * std::sin(h.phi), h.at.y + 18 * std::cos(h.phi)}};
}

// One hound head in its frame: snout toward -y, crown of flames round the
// back of the skull, collar down the neck.
void houndHead(cairo_t* cr, const Fur& skullFur, double x, double y, double angle, std::uint32_t seed) {
    // Zero is replaced by 1 before the seed reaches both the flames and the coat.
    seed = seed ? seed : 1;
    cairo_save(cr);
    // Moving before turning puts the frame's origin on the skull's centre, so everything below is
    // written for an upright head and tilts with it.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    Rng g(seed);
    // Eleven flames spread 1.5 radians either side of +y, behind the skull. Their roots lie inside
    // its outline, so the skull painted later hides them. Length and sway are drawn in a fixed
    // order.
    for (int k = -5; k <= 5; ++k) {
        const double t = kPi / 2 + 1.5 * k / 5;
        const double ul = g.unit();
        const double ua = g.unit();
        flame(cr, 10 * std::cos(t), 6 + 10 * std::sin(t), t + 0.3 * ua - 0.15, 20 + 8 * ul, 6, 0.85);
    }
    flame(cr, 0, -44, -kPi / 2, 18, 5, 0.85);
    cairo_save(cr);
    cairo_translate(cr, 0, 24);
    // collar fans its spikes toward -y, so the frame is flipped to send them down the neck. The
    // restore undoes the flip before the ears are drawn.
    cairo_scale(cr, 1, -1);
    collar(cr, 5, 17, 7, kLava);
    cairo_restore(cr);
    for (int s : {1, -1}) {
        earPath(cr, s, {10, 2}, {16, -8, 22, -12, 30, -16, 28, -4, 26, 6, 20, 12});
        fillShade(cr, kHound, 0.4, 0.7);
        earPath(cr, s, {13, 1}, {17, -6, 22, -9, 27, -12, 25, -3, 23, 4, 19, 8});
        fill(cr, kEmber, 0.6);
    }
    cairo_new_path(cr);
    symPath(cr, -44, {6, -44, 9, -40, 10, -34, 12, -26, 16, -18, 22, -8, 26, 2, 24, 14, 14, 20, 8, 22, 4, 22, 0, 22});
    const Shape skull(cr);
    // A copy, because the three heads share one const coat row and differ by seed; the seed stored
    // in the row is replaced here.
    Fur fur = skullFur;
    fur.seed = seed;
    form(cr, skull, kHound, 2, &fur,
         [cr] {
             ellipse(cr, 0, -32, 6, 12, 0);
             fill(cr, 0x4A3030, 0.3);
         },
         6);
    for (int s : {1, -1}) {
        // Two fangs a side, each from its root at (x, y).
        for (V f : {V{9.5, -38}, V{11.5, -29}}) {
            cairo_new_path(cr);
            // The fang's point is 4.5 units outward from its root, so the pairs stick out past the
            // sides of the snout.
            cairo_move_to(cr, f.x * s, f.y);
            cairo_line_to(cr, (f.x + 4.5) * s, f.y + 3);
            cairo_line_to(cr, f.x * s, f.y + 4);
            cairo_close_path(cr);
            fillShade(cr, 0xEEE0C0, 0.4, 0.4);
        }
        beastEye(cr, 15 * s, -10, {.rx = 3.4, .ry = 2.3, .angle = 0.5 * s, .colour = kBlotch, .slit = false});
    }
    ellipse(cr, 0, -41, 4.5, 3.4, 0);
    fillShade(cr, 0x0A0606, 0.3, 0.7);
    gloss(cr, -1.2, -42, 1.8, 1, 0, 0.6);
    setting(cr, 0, 0, 12);
    cairo_restore(cr);
}

}  // namespace

// The body is entry 0, the necks are 1 to 3 in the order of kHeads, and the skull shared by the
// three heads is 4. paintCerberus relies on these places.
std::vector<Fur> cerberusFur() {
    std::vector<Fur> f;
    f.push_back({.x0 = -60, .y0 = -50, .x1 = 60, .y1 = 86, .g = 2.8, .L = 8,
                 .heading = [](double x, double) { return std::atan2(1, 0.025 * x); }, .tones = kHoundTones,
                 .alpha = 0.55, .seed = 167});
    for (const HeadPlace& h : kHeads) {
        const Neck n = neckOf(h);
        // Combed from the head down to the body.
        const double a = std::atan2(n.S.y - n.E.y, n.S.x - n.E.x);
        // The box surrounds the neck's two ends with 24 units to spare across, enough for a
        // half-width that starts at 21. For the right neck the heading is about 140 degrees, down
        // and to the left, back to the shoulder.
        f.push_back({.x0 = std::min(n.S.x, n.E.x) - 24, .y0 = n.E.y - 10, .x1 = std::max(n.S.x, n.E.x) + 24,
                     .y1 = n.S.y + 24, .g = 2.4, .L = 7, .heading = [a](double, double) { return a; },
                     .tones = kHoundTones, .alpha = 0.55, .seed = static_cast<std::uint32_t>(171 + h.n)});
    }
    // The muzzle's hair points to the snout.
    f.push_back({.x0 = -28, .y0 = -46, .x1 = 28, .y1 = 24, .g = 2.1, .L = 5,
                 .heading = [](double x, double y) { return y < -18 ? -kPi / 2 : std::atan2(1, 0.08 * x); },
                 .tones = kHoundTones, .alpha = 0.55, .seed = 1});
    return f;
}

void paintCerberus(cairo_t* cr, int, int) {
    static const std::vector<Fur> kFur = cerberusFur();
    aura(cr, 0, -20, 140, 130, kEmber, 0.25);
    flame(cr, 34, 136, kPi / 2 + 0.1, 16, 5, 1);
    cairo_new_path(cr);
    tube(cr, {{0, 70}, {0, 104}, {44, 108}, {34, 138}}, 11, 3);
    const Shape tail(cr);
    // The tail has no coat row; scales are laid on it instead.
    form(cr, tail, 0x3A2E30, 2, nullptr, [cr] { scales(cr, -14, 66, 52, 142, 5, 0x3A2E30, 0.7); }, 6);
    for (int s : {1, -1}) {
        limb(cr, sidedBones({{36, 52}, {58, 62}, {62, 88}}, s), 14, 7, kHound, 160 + s, Skin::Fur, kLava);
        clawedPaw(cr, 62 * s, 94, sided(92, s), 8.5, 0x241A1C, 0x1A1214, 6);
        limb(cr, sidedBones({{42, -20}, {68, -22}, {80, -40}}, s), 15, 7, kHound, 164 + s, Skin::Fur, kLava);
        clawedPaw(cr, 82 * s, -45, sided(-70, s), 8.5, 0x241A1C, 0x1A1214, 6);
    }
    cairo_new_path(cr);
    symPath(cr, -46, {28, -48, 54, -38, 56, -14, 58, 10, 44, 30, 40, 50, 40, 70, 26, 82, 0, 84});
    const Shape body(cr);
    form(cr, body, kHound, 2.4, &kFur[0], [cr] { cracks(cr, -40, -10, 40, 70, 6, 0.9, 169); }, 12);
    for (int k = 0; k < 6; ++k) shard(cr, 0, -6 + 14 * k, kPi / 2, 11, 3.6);
    // The index pairs head i with coat 1 + i, which a loop over the heads alone would not give.
    for (int i = 0; i < 3; ++i) {
        const Neck n = neckOf(kHeads[i]);
        const V D = n.E - n.S;
        cairo_new_path(cr);
        // The second control point is 14 straight below the end, so the neck arrives running up
        // the screen. For the right neck the four points are (22, -32), (34, -49), (62, -52) and
        // (62, -66).
        tube(cr, {n.S, {n.S.x + 0.3 * D.x, n.S.y + 0.5 * D.y}, {n.E.x, n.E.y + 14}, n.E}, 21, 16);
        const Shape neck(cr);
        form(cr, neck, kHound, 2, &kFur[1 + i], nullptr, 8, 0.45);
    }
    // The heads wait until the three necks are done, so no neck is painted across a neighbouring
    // head.
    for (const HeadPlace& h : kHeads) houndHead(cr, kFur[4], h.at.x, h.at.y, h.phi, 181 + h.n);
    embers(cr, 30, 189, 0, -10, 130, 130, 2.4);
}

// ---- fire bull ---------------------------------------------------------------------------------

namespace {

constexpr unsigned kBull = 0x3A2422;
constexpr std::array<unsigned, 4> kBullTones{0x140A0A, 0x2E1C1A, 0x6A4038, kLava};

void saddlePath(cairo_t* cr) {
    cairo_new_path(cr);
    symPath(cr, -4, {20, -7, 40, -8, 50, -2, 56, 4, 58, 20, 54, 36, 50, 44, 36, 46, 22, 44, 10, 46, 4, 50, 0, 50});
}

// The cloth is formed first, then its gold trim, filigree, studs and middle gem go over it.
void saddle(cairo_t* cr) {
    saddlePath(cr);
    const Shape shape(cr);
    form(cr, shape, 0x1E1418, 2, nullptr,
         [cr] {
             cairo_new_path(cr);
             for (double y0 : {8, 20, 32}) {
                 // The control points are 6 lower than the ends, so a seam sags 4.5 at the middle,
                 // following the back's curve.
                 cairo_move_to(cr, -54, y0);
                 cairo_curve_to(cr, -20, y0 + 6, 20, y0 + 6, 54, y0);
             }
             stroke(cr, kLava, 0.2, 0.8);
             gloss(cr, -24, 6, 16, 6, -0.1, 0.25);
         },
         6, 0.4);
    // Lays the outline again for the trim, since painting the form and its seams replaced the
    // path. The dark stroke of 3.4 under the gold of 2 leaves an edge of 0.7 on both sides.
    shape.build(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    pk::src(cr, dark(kGold, 0.5), 1);
    cairo_set_line_width(cr, 3.4);
    cairo_stroke_preserve(cr);
    stroke(cr, kGold, 1, 2);
    for (int s : {1, -1}) {
        pk::filigree(cr, 12 * s, 18, 34 * s, 8, 0.35, kGold);
        pk::filigree(cr, 12 * s, 26, 36 * s, 36, -0.35, kGold);
        pk::filigree(cr, 38 * s, 22, 50 * s, 14, 0.3, kGold);
        for (V p : {V{16, 1}, V{27, 1}, V{38, 1}, V{49, 3}}) pk::glowDot(cr, s * p.x, p.y, 1.6, kGold, 0.95);
    }
    setting(cr, 0, 22, 10);
    pk::gem(cr, 0, 22, 7.5, kEmber);
}

void horn(cairo_t* cr, int s) {
    // The curve is kept because it is used twice: as the horn's body and to place the ridges on
    // its middle line.
    const Bez b{{30.0 * s, -76}, {40.0 * s, -76}, {50.0 * s, -64}, {56.0 * s, -54}};
    cairo_new_path(cr);
    tube(cr, b, 7, 6.5);
    linearSource(cr, 30 * s, -76, 56 * s, -54, {{0, 0x2A1C1A, 1}, {0.55, 0x6A5A4A, 1}, {1, 0xB8A888, 1}});
    cairo_fill(cr);
    for (int c = 0; c < 4; ++c) {
        // The ridges fall at 0.35, 0.52, 0.69 and 0.86 of the curve, leaving the root plain where
        // the head will cover it.
        const V p = b.at(0.35 + 0.17 * c);
        pk::line(cr, p.x - 3 * s, p.y - 6, p.x + 3 * s, p.y + 6, 0.8, 0x5A4A3A, 0.7);
    }
}

}  // namespace

// paintFireBull takes these by index: body, hump, head, forelock. The hump and forelock rows are
// laid over another coat and not given to a form of their own.
std::vector<Fur> bullFur() {
    std::vector<Fur> f;
    f.push_back({.x0 = -60, .y0 = -68, .x1 = 60, .y1 = 98, .g = 3, .L = 7,
                 .heading = [](double x, double) { return std::atan2(1, 0.025 * x); }, .tones = kBullTones,
                 .alpha = 0.55, .seed = 127});
    // Unlike the body's coat, this one leans inwards as it falls: at x = 40 it is one radian past
    // straight down, toward the midline.
    f.push_back({.x0 = -50, .y0 = -66, .x1 = 50, .y1 = -14, .g = 2.4, .L = 9,
                 .heading = [](double x, double) { return kPi / 2 + 0.025 * x; },
                 .tones = {0x0A0404, 0x241414, 0x5A3830, kBlotch}, .alpha = 0.65, .seed = 129});
    // The muzzle's hair points forwards, up the screen.
    f.push_back({.x0 = -40, .y0 = -124, .x1 = 40, .y1 = -48, .g = 2.2, .L = 5,
                 .heading = [](double x, double y) { return y < -92 ? 0.02 * x - kPi / 2 : std::atan2(1, 0.05 * x); },
                 .tones = kBullTones, .alpha = 0.55, .seed = 133});
    f.push_back({.x0 = -16, .y0 = -86, .x1 = 16, .y1 = -66, .g = 1.8, .L = 6,
                 .heading = [](double x, double) { return kPi / 2 + 0.08 * x; },
                 .tones = {0x080404, 0x1E1010, 0x4A2C26, kLava}, .alpha = 0.7, .seed = 135});
    return f;
}

// Tail and legs come first, then the body over their roots, the tassels and saddle on the back,
// and the horns and ears before the head that covers where they grow.
void paintFireBull(cairo_t* cr, int, int) {
    static const std::vector<Fur> kFur = bullFur();
    aura(cr, 0, -10, 120, 130, kEmber, 0.25);
    cairo_new_path(cr);
    tube(cr, {{0, 90}, {2, 104}, {8, 110}, {6, 116}}, 4, 2.4);
    fillShade(cr, kBull, 0.4, 0.7);
    for (int i = -2; i <= 2; ++i) flame(cr, 6, 114, kPi / 2 + 0.24 * i, 14, 4, 0.9);
    for (int s : {1, -1}) {
        limb(cr, sidedBones({{34, 66}, {52, 78}, {52, 100}}, s), 15, 8, kBull, 120 + s, Skin::Fur, kLava);
        // The hoof's centre is six units beyond the foot bone, in front as well as behind.
        hoof(cr, 52 * s, 106, sided(92, s));
        limb(cr, sidedBones({{44, -26}, {62, -32}, {62, -56}}, s), 16, 8, kBull, 124 + s, Skin::Fur, kLava);
        hoof(cr, 62 * s, -62, sided(-92, s));
    }
    cairo_new_path(cr);
    symPath(cr, -66, {30, -68, 56, -58, 58, -32, 60, -8, 48, 14, 44, 36, 44, 58, 40, 84, 22, 92, 12, 95, 4, 96, 0, 96});
    const Shape body(cr);
    form(cr, body, kBull, 2.6, &kFur[0],
         [cr] {
             for (int s : {1, -1}) {
                 // The shift of -4 is not multiplied by s, so both highlights move left instead of
                 // mirroring, as if lit from one side.
                 gloss(cr, 28 * s - 4, -40, 12, 20, 0.4 * s, 0.13);
                 gloss(cr, 30 * s - 3, 64, 9, 9, 0, 0.12);
             }
             pk::line(cr, 0, -50, 0, 86, 3, 0x0A0404, 0.35);
             furStrokes(cr, kFur[1]);  // the hump, over the body's coat
             cracks(cr, -46, -10, 46, 88, 8, 1, 131);
         },
         12);
    for (int s : {1, -1})
        for (int k = 0; k < 4; ++k) {
            // Four tassels a side step down by 11 and slightly inwards. They start at x = 54,
            // under the saddle's widest 58, so the saddle has to be painted afterwards to cover
            // their upper ends.
            pk::line(cr, (54 - 0.6 * k) * s, 4 + 11 * k, (60 - 0.6 * k) * s, 10 + 11 * k, 1.2, kGold, 0.9);
            pk::glowDot(cr, (60 - 0.6 * k) * s, 11 + 11 * k, 2.8, kLava, 0.9);
        }
    saddle(cr);
    for (int s : {1, -1}) horn(cr, s);
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        tube(cr, {{30.0 * s, -62}, {38.0 * s, -58}, {44.0 * s, -52}, {48.0 * s, -46}}, 5.5, 3);
        fillShade(cr, kBull, 0.4, 0.7);
        pk::line(cr, 34 * s, -58, 44 * s, -50, 1.6, kEmber, 0.6);
    }
    cairo_new_path(cr);
    // The head's outline is wider than the roots of horns and ears at x = 30, which is why those
    // were painted before it.
    symPath(cr, -122, {16, -123, 25, -118, 25, -106, 25, -94, 32, -86, 36, -78, 38, -64, 28, -54, 20, -52,
                       10, -50, 4, -50, 0, -50});
    const Shape head(cr);
    form(cr, head, kBull, 2.2, &kFur[2],
         [cr] {
             furStrokes(cr, kFur[3]);  // the forelock
             ellipse(cr, 0, -112, 21, 11, 0);
             fill(cr, 0x5A3A34, 0.5);
         },
         6);
    for (int s : {1, -1}) {
        // The breath goes under the dark nostril, which hides its root, and the glow comes last.
        // The tilt of 0.4 sends the two flames apart.
        flame(cr, 10 * s, -118, 0.4 * s - kPi / 2, 14, 3.5, 0.8);
        ellipse(cr, 10 * s, -114, 3.6, 2.4, 0.4 * s);
        fill(cr, 0x0A0404, 1);
        pk::glowDot(cr, 10 * s, -114, 3, kBlotch, 0.8);
    }
    cairo_new_path(cr);
    // The nose ring is centred on the muzzle's front edge at y = -122, so half of it stands clear
    // of the head. It is stroked dark, then gold on the same kept path.
    cairo_arc(cr, 0, -122, 6, 0, 2 * kPi);
    pk::src(cr, dark(kGold, 0.55), 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    stroke(cr, kGold, 1, 1.8);
    gloss(cr, -3.5, -126, 1.8, 1.2, 0, 0.8);
    for (int s : {1, -1})
        beastEye(cr, 29 * s, -84, {.rx = 4.4, .ry = 3.2, .angle = 0.5 * s, .colour = kEmber, .slit = false});
    embers(cr, 30, 139, 0, 0, 110, 120, 2.4);
}

}  // namespace gfx::fire
