// The two serpents of the Volcano World, each a head picture followed in the
// fight by a chain of segments and a tail: the fire salamander, speckled
// black with glowing blotches, and the basilisk, slate-scaled under a hood of
// flame with a crown and its green killing eye. Their first int picks the
// picture: 1 a segment, 2 the tail, anything else the head and fore-body.
// Only the head pictures open with a glow, so the chain sits cleanly.
#include <cairo.h>

#include <cmath>

#include "art/beasts/beasts_w5_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::fire {

namespace {

constexpr unsigned kBasiSkin = 0x4A4446;
constexpr unsigned kGaze = 0xB8FF50;

enum Look { kHead, kSegment, kTail };
// Any value but 1 and 2, zero and negatives included, falls through to the head.
Look lookOf(int a) { return a == 1 ? kSegment : a == 2 ? kTail : kHead; }

// ---- salamander -----------------------------------------------------------------------------

constexpr Recipe kSalaBody{.skin = kSalaSkin, .outline = 2, .rim = kEmber, .a0 = 0.6, .a1 = 0.18, .rimWidth = 6};

// Dark discs and, from the same seed, their highlights up and to the left.
struct Speckles {
    std::uint32_t seed;
    // Number of discs; their centres fall in the box from (x0, y0) with size w by h, and the
    // caller's clip trims what leaves the body.
    int n;
    double x0, w, y0, h;
};
// Each pass puts its discs in one path and fills it once, so overlapping discs don't add up to a
// darker spot.
void speckles(cairo_t* cr, const Speckles& s) {
    for (int pass = 0; pass < 2; ++pass) {
        // Restarting the generator in each pass gives every highlight the position and radius of
        // its disc. Both passes must therefore draw the same three numbers per disc in the same
        // order.
        Rng g(s.seed);
        cairo_new_path(cr);
        for (int i = 0; i < s.n; ++i) {
            const double ux = g.unit();
            const double uy = g.unit();
            const double ur = g.unit();
            const double x = s.x0 + s.w * ux, y = s.y0 + s.h * uy, r = 0.5 + 0.6 * ur;
            // Without this, cairo_arc would join each disc to the one before with a straight line.
            cairo_new_sub_path(cr);
            if (pass == 0)
                cairo_arc(cr, x, y, r, 0, 2 * kPi);
            else
                cairo_arc(cr, x - 0.3, y - 0.3, r / 2, 0, 2 * kPi);
        }
        if (pass == 0)
            fill(cr, 0x000000, 0.35);
        else
            fill(cr, 0xFFFFFF, 0.18);
    }
}

// Centre, half axes and turn in radians, passed on unchanged to salaBlotch.
struct Blotch {
    double x, y, rx, ry, angle;
};
// Painted in list order, so a later blotch lies over an earlier one where they meet.
void blotches(cairo_t* cr, std::initializer_list<Blotch> list) {
    for (const Blotch& b : list) salaBlotch(cr, b.x, b.y, b.rx, b.ry, b.angle);
}

void salamanderHead(cairo_t* cr) {
    aura(cr, 0, -10, 52, 50, kEmber, 0.25);
    // The legs go first so the body covers their roots. Their seeds are 12 on the right and 10 on
    // the left.
    for (int side : {1, -1}) salaLeg(cr, side, {{18, 20}, {38, 30}, {46, 6}}, -0.9, 8, side + 11);
    // Five cubics for the right half: the broad head down to y = -8, the neck about 20 wide to
    // each side, then the fore-body, ending on the axis at y = 54.
    symPath(cr, -56, {16, -57, 28, -50, 30, -36, 32, -24, 28, -14, 22, -8, 20, -4, 20, 0, 21, 6,
                      24, 16, 24, 30, 22, 40, 19, 48, 10, 54, 0, 54});
    const Shape body(cr);
    recipe(cr, body, kSalaBody, [cr] {
        speckles(cr, {.seed = 7, .n = 200, .x0 = -30, .w = 60, .y0 = -56, .h = 110});
        blotches(cr, {{0, -44, 6, 3.5, 0}, {13, 24, 5, 7, 0.4}, {-12, 34, 5.5, 6.5, -0.3}, {5, 47, 3.5, 4, 0.2}});
        gloss(cr, -13, -40, 9, 5, -0.4, 0.4);
        gloss(cr, -9, 20, 4, 12, 0.1, 0.3);
        // A thin arc along the snout, from y = -40 at the sides to about -50 in the middle.
        cairo_new_path(cr);
        cairo_move_to(cr, -25, -40);
        cairo_curve_to(cr, -18, -53, 18, -53, 25, -40);
        stroke(cr, kEmber, 0.7, 1);
    });
    // The parotoid glands behind the eyes, with their pores.
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        ellipse(cr, 16 * s, -10, 6.5, 10, 0.25 * s);
        // The -2 isn't multiplied by s, so the bright centre sits left of the middle on both
        // glands and the light keeps coming from one side instead of being mirrored.
        radialSource(cr, 15 * s - 2, -14, 0, 16 * s, -10, 11, {{0, kHot, 1}, {0.4, kBlotch, 1}, {1, kEmber, 1}});
        cairo_fill(cr);
        // Pores in two staggered columns, 14.5 and 17.5 from the axis, from y = -17 to -3. They
        // share one path and one fill, so each needs its own sub-path.
        for (int i = 0; i < 6; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, (14.5 + 3 * (i % 2)) * s, -17 + 2.8 * i, 0.8, 0, 2 * kPi);
        }
        fill(cr, 0x601808, 0.8);
    }
    for (int s : {1, -1}) {
        pk::glowDot(cr, 6 * s, -50, 3, kLava, 0.8);
        ellipse(cr, 6 * s, -50, 1.4, 1, 0);
        fill(cr, 0x0A0406, 1);
        ellipse(cr, 21 * s, -28, 8.5, 7.5, 0);
        fillShade(cr, kSalaSkin, 0.45, 0.7);
        beastEye(cr, 22 * s, -28.5, {.rx = 5.4, .ry = 5, .colour = kBlotch, .slit = false});
    }
    // Before the setting, which then covers the point at (0, -26) where both curls begin.
    for (int s : {1, -1}) pk::filigree(cr, 0, -26, 13 * s, -34, 0.25, kGold);
    setting(cr, 0, -26, 6);
    pk::gem(cr, 0, -26, 4.4, kEmber);
    pk::glowDot(cr, 0, -57, 7, kBlotch, 0.6);
}

// Has neither legs nor an opening glow, as it is repeated along the chain. The dots down the spine
// are 14 apart and go on after recipe, above its rim light.
void salamanderSegment(cairo_t* cr) {
    symPath(cr, -44, {16, -44, 25, -34, 25, -14, 25, 8, 22, 30, 15, 42, 9, 47, 4, 48, 0, 48});
    const Shape body(cr);
    recipe(cr, body, kSalaBody, [cr] {
        speckles(cr, {.seed = 3, .n = 160, .x0 = -26, .w = 52, .y0 = -46, .h = 96});
        blotches(cr, {{12, -30, 6, 8, 0.3}, {-13, -20, 5, 7.5, -0.4}, {15, 12, 5, 7, 0.5}, {-12, 24, 6, 8, -0.2},
                      {5, 40, 4, 4.5, 0.2}});
        gloss(cr, -10, -18, 6, 20, 0.12, 0.38);
    });
    for (double y : {-36, -22, -8, 6, 20, 34}) pk::glowDot(cr, 0, y, 2.8, kBlotch, 0.8);
}

void salamanderTail(cairo_t* cr) {
    // The feet point down the screen here (angle 1), where those of the head picture point up
    // (-0.9).
    for (int side : {1, -1}) salaLeg(cr, side, {{14, -30}, {34, -38}, {42, -16}}, 1, 7.5, side + 13);
    // Rooted just inside the tail's tip and painted before it, so the body hides the root. The
    // heading is down the screen and a little to the left.
    flame(cr, -4, 50, kPi / 2 + 0.3, 16, 5, 1);
    cairo_new_path(cr);
    tube(cr, {{0, -46}, {0, -6}, {16, 22}, {-4, 52}}, 21, 2.5);
    const Shape body(cr);
    recipe(cr, body, kSalaBody, [cr] {
        speckles(cr, {.seed = 5, .n = 120, .x0 = -24, .w = 48, .y0 = -48, .h = 104});
        blotches(cr, {{9, -32, 6, 8, 0.3}, {-10, -14, 5.5, 7, -0.2}, {8, 6, 4.5, 6, 0.4}, {-1, 26, 3.5, 5, 0.2}});
        gloss(cr, -8, -26, 4, 14, 0.2, 0.35);
    });
    pk::glowDot(cr, -4, 52, 6, kBlotch, 0.9);
}

// ---- basilisk ---------------------------------------------------------------------------------

// The hood's spiked fan behind the head, with a rib to every spike.
void hood(cairo_t* cr) {
    // The centre's y of -14 is written out again in the spike and notch formulas below, which also
    // take its x to be 0. Moving C means changing those too.
    const V C{0, -14};
    V P[11];
    // Eleven spikes from -0.22 pi to 1.22 pi. With y pointing down, the fan runs from the upper
    // right through the bottom (k = 5) to the upper left and stays open at the top. R is 44
    // straight down and grows toward the sides, and 0.85 flattens the fan. The count must match
    // P's size and the loop of notches.
    for (int k = 0; k <= 10; ++k) {
        const double t = (1.44 * k / 10 - 0.22) * kPi, R = 44 + 14 * std::abs(std::cos(t));
        P[k] = {R * std::cos(t), 0.85 * R * std::sin(t) - 14};
    }
    cairo_new_path(cr);
    cairo_move_to(cr, C.x, C.y);
    cairo_line_to(cr, P[0].x, P[0].y);
    for (int k = 0; k < 10; ++k) {
        // The notch between two spikes: their midpoint pulled 28 % toward C.
        cairo_line_to(cr, 0.36 * (P[k].x + P[k + 1].x), 0.72 * ((P[k].y + P[k + 1].y) / 2 + 14) - 14);
        cairo_line_to(cr, P[k + 1].x, P[k + 1].y);
    }
    cairo_close_path(cr);
    radialSource(cr, C.x, C.y, 8, C.x, C.y, 60, {{0, kHot, 0.95}, {0.35, kLava, 0.9}, {1, kEmber, 0.8}});
    // Keeps the outline for the dark edge stroked next.
    cairo_fill_preserve(cr);
    stroke(cr, dark(kEmber, 0.6), 1, 1);
    // The ribs start at C, where the body painted later hides their thick ends. Their controls lie
    // on the line to the spike, so they run straight.
    for (const V& p : P) {
        cairo_new_path(cr);
        tube(cr, {C, C + 0.35 * (p - C), C + 0.7 * (p - C), p}, 2.6, 0.5);
        fillShade(cr, 0x2A2024, 0.5, 0.7);
        pk::glowDot(cr, p.x, p.y, 3, kBlotch, 0.8);
    }
}

// Three spikes on bases 6 wide: the outer ones lean out from x = 9 to 10.5 and rise 10, the middle
// one rises 15 to y = -61. The gold band stroked afterwards in basiliskHead runs over their bases.
void crown(cairo_t* cr) {
    for (int k : {-1, 0, 1}) {
        const double yb = k ? -43.5 : -46;
        const V tip = k ? V{10.5 * k, yb - 10} : V{0, -61};
        const double half = 3;
        cairo_new_path(cr);
        cairo_move_to(cr, 9 * k - half, yb);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_line_to(cr, 9 * k + half, yb);
        cairo_close_path(cr);
        fillShade(cr, kGold, 0.55, 0.5);
        if (k)
            pk::gem(cr, tip.x, tip.y, 2, kLava);
        else
            pk::gem(cr, tip.x, tip.y, 2.6, kGaze);
    }
}

// The order carries the layering: the hood goes behind the body, the crown and its band over it,
// and the large middle eye after its rays and setting.
void basiliskHead(cairo_t* cr) {
    aura(cr, 0, -20, 66, 62, kEmber, 0.3);
    hood(cr);
    symPath(cr, -70, {8, -70, 16, -66, 21, -56, 26, -46, 31, -36, 31, -26, 31, -16, 24, -10, 16, -6,
                      13, -4, 13, 4, 14, 12, 16, 26, 18, 44, 18, 56, 17, 62, 10, 66, 0, 66});
    const Shape body(cr);
    recipe(cr, body, {.skin = kBasiSkin, .outline = 2.2, .rim = kLava, .a0 = 0.55, .a1 = 0.165, .rimWidth = 8}, [cr] {
        scales(cr, -34, -70, 34, 66, 5.5, kBasiSkin, 0.75);
        for (int s : {1, -1}) {
            ellipse(cr, 19 * s, -40, 11, 6, -0.5 * s);
            fill(cr, 0x605A5C, 0.85);
        }
        // The dark belly stripe comes before the cracks, so their glow stays on top.
        ellipse(cr, 0, 30, 7, 36, 0);
        fill(cr, 0x241E20, 0.5);
        cracks(cr, -12, 0, 12, 60, 3, 0.8, 107);
    });
    crown(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -19, -36);
    cairo_curve_to(cr, -14, -50, 14, -50, 19, -36);
    pk::src(cr, dark(kGold, 0.55), 1);
    cairo_set_line_width(cr, 4.2);
    // Keeps the arc for a second stroke: the 4.2 dark line shows as an edge 0.8 wide on each side
    // of the 2.6 gold one.
    cairo_stroke_preserve(cr);
    stroke(cr, kGold, 1, 2.6);
    for (int s : {1, -1})
        beastEye(cr, 21 * s, -42, {.rx = 4.4, .ry = 3, .angle = -0.5 * s, .colour = kBlotch, .slit = true});
    // Twelve rays 30 degrees apart, turned by 0.13 so that none lies exactly on an axis, with
    // outer radii of 21 and 16 in turn. They start at 11, just outside the setting's radius of
    // 10.5. The first runs from about (10.9, -34.6) to (20.8, -33.3).
    for (int i = 0; i < 12; ++i) {
        const double t = i * kPi / 6 + 0.13, r = i % 2 ? 16 : 21;
        pk::energyLine(cr, 11 * std::cos(t), 11 * std::sin(t) - 36, r * std::cos(t), r * std::sin(t) - 36, kGaze, 0.6);
    }
    setting(cr, 0, -36, 10.5);
    beastEye(cr, 0, -36, {.rx = 7, .ry = 7.8, .colour = kGaze, .slit = true});
    for (int s : {1, -1}) {
        ellipse(cr, 5 * s, -63, 1.3, 2, 0.4 * s);
        fill(cr, 0x0A0406, 1);
    }
    // The forked tongue.
    cairo_new_path(cr);
    // The root at y = -69 is 1 unit inside the head's outline. Both tines leave from (0, -73); the
    // second needs its own move to get back there.
    cairo_move_to(cr, 0, -69);
    cairo_curve_to(cr, 1, -71, -1, -72, 0, -73);
    cairo_line_to(cr, -3, -75);
    cairo_move_to(cr, 0, -73);
    cairo_line_to(cr, 3, -75);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, kEmber, 1, 1.4);
}

void basiliskSegment(cairo_t* cr) {
    symPath(cr, -46, {16, -46, 27, -34, 27, -12, 27, 12, 24, 32, 15, 44, 9, 48, 4, 48, 0, 48});
    const Shape body(cr);
    recipe(cr, body, {.skin = kBasiSkin, .outline = 2, .rim = kLava, .a0 = 0.6, .a1 = 0.18, .rimWidth = 10}, [cr] {
        scales(cr, -30, -48, 30, 50, 7, kBasiSkin, 0.75);
        ellipse(cr, 0, 0, 8, 48, 0);
        fill(cr, 0x241E20, 0.55);
        cracks(cr, -24, -36, 24, 40, 3, 0.8, 101);
    });
    // The spikes are 22 apart and 15 long, so they don't reach one another. The last ends at y =
    // 49, 1 unit past the outline.
    for (double y : {-32, -10, 12, 34}) shard(cr, 0, y, kPi / 2, 15, 4.6);
    for (int s : {1, -1}) {
        setting(cr, 17 * s, -6, 3.4);
        pk::gem(cr, 17 * s, -6, 2.4, kGaze);
    }
}

void basiliskTail(cairo_t* cr) {
    // Shared by the tube and the spikes below, so the spikes stay on the centre line if the curve
    // is changed.
    const Bez spine{{0, -48}, {0, -10}, {-18, 18}, {4, 46}};
    cairo_new_path(cr);
    tube(cr, spine, 26, 3);
    const Shape body(cr);
    recipe(cr, body, {.skin = kBasiSkin, .outline = 2, .rim = kLava, .a0 = 0.6, .a1 = 0.18, .rimWidth = 8}, [cr] {
        scales(cr, -30, -50, 30, 50, 6.5, kBasiSkin, 0.75);
        cracks(cr, -20, -40, 20, 30, 3, 0.8, 103);
    });
    // Stations at t = 0.08, 0.28, 0.48 and 0.68, with lengths from 14 down to 6.5. Two more would
    // pass the end of the curve at t = 1.08.
    for (int i = 0; i < 4; ++i) {
        const V p = spine.at(0.08 + 0.2 * i);
        shard(cr, p.x, p.y, kPi / 2 + 0.15, 14 - 2.5 * i, 4.4 - 0.8 * i);
    }
    // The gold blade at the tip.
    static constexpr V kBlade[] = {{4, 40}, {15, 50}, {7, 53}, {8, 66}, {0, 56}, {-9, 60}, {-4, 48}};
    cairo_new_path(cr);
    // After cairo_new_path there is no current point, so the first cairo_line_to acts as a move.
    for (const V& p : kBlade) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    fillShade(cr, kGold, 0.55, 0.55);
    // Covers the place where the blade meets the tail's tip.
    pk::gem(cr, 2, 50, 3.5, kGaze);
}

}  // namespace

void paintSalamander(cairo_t* cr, int a, int) {
    // One case per Look and no default, so a compiler can warn when a new Look is added without a
    // picture.
    switch (lookOf(a)) {
    case kSegment:
        salamanderSegment(cr);
        break;
    case kTail:
        salamanderTail(cr);
        break;
    case kHead:
        salamanderHead(cr);
        break;
    }
}

// Takes the same selector values as the salamander, through lookOf, so a chain can address either
// serpent alike.
void paintBasilisk(cairo_t* cr, int a, int) {
    switch (lookOf(a)) {
    case kSegment:
        basiliskSegment(cr);
        break;
    case kTail:
        basiliskTail(cr);
        break;
    case kHead:
        basiliskHead(cr);
        break;
    }
}

}  // namespace gfx::fire
