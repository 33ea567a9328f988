// The two fire birds of the Volcano World, seen from above with the wings
// spread: the phoenix with its eyed tail plumes and crest of flames, and the
// barred fire falcon with its dark hood. One composition told twice: tail,
// wings, feathered body, chest jewel, furred head, beak, eyes, embers.
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "art/beasts/beasts_w5_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::fire {

namespace {

// The birds' bodies and heads: the lit rim is stronger on the body.
Recipe birdRecipe(unsigned skin, unsigned rim, double rimWidth) {
    // The outline and both alphas are shared by the bodies and heads of the two birds. Callers
    // vary the rim width, 10 for a body and 6 for a head.
    return {.skin = skin, .outline = 2, .rim = rim, .a0 = 0.5, .a1 = 0.15, .rimWidth = rimWidth};
}

// Rows of small overlapping feathers on the breast, seven to a row,
// alternate rows shifted half a feather; the body's clip cuts the outer.
struct Breast {
    int rows;
    // Row r starts at y0 + dy * r, counting down the screen. Length has to stay above dy or gaps
    // open between rows: the phoenix has 14 over 10.5, an overlap of 3.5.
    double y0, dy, length;
    unsigned base, tip, lateTip;  // rows from 7 on take lateTip
    unsigned edge;
    double edgeAlpha;
};
// Paints from the throat downwards, so a row covers the tips of the row before it. It relies on
// running inside the body's recipe, because the outer and lowest feathers run past the outline.
void breast(cairo_t* cr, const Breast& b) {
    for (int r = 0; r < b.rows; ++r)
        for (int m = 0; m < 7; ++m) {
            // Even rows run from x = -24 to 24, odd rows from -20 to 28. The heading then turns
            // with x: at -24 it is 0.288 radians short of straight down, which leans the feather
            // right, so both flanks comb toward the midline.
            const double x = -24 + 4 * (r % 2) + 8 * m;
            feather(cr, x, b.y0 + b.dy * r, kPi / 2 + 0.012 * x,
                    {.length = b.length,
                     .halfWidth = 5,
                     .base = b.base,
                     .tip = r <= 6 ? b.tip : b.lateTip,
                     .edge = b.edge,
                     .edgeAlpha = b.edgeAlpha,
                     .bars = false});
        }
}

// The feathered body: the outline of symPath(topY, outline) in the body
// recipe with its breast rows inside.
void birdBody(cairo_t* cr, double topY, std::initializer_list<double> outline, unsigned skin, unsigned rim,
              const Breast& b) {
    // Shape is built from the current path, so the outline has to be laid before it.
    symPath(cr, topY, outline);
    const Shape body(cr);
    recipe(cr, body, birdRecipe(skin, rim, 10), [&] { breast(cr, b); });
}

// ---- phoenix ----------------------------------------------------------------------------------

const WingCfg kPhoenixWing{.shoulderX = 22, .shoulderY = -72, .wristX = 98, .wristY = -98, .primaries = 12,
                           .primaryLength = 80, .primaryWidth = 11, .primaryFrom = -24, .primaryTo = 44,
                           .secondaries = 11, .secondaryLength = 62, .secondaryWidth = 12, .featherBase = 0xFFD468,
                           .featherTip = 0xB82010, .featherEdge = kHot, .edgeAlpha = 0.8, .bars = false, .flames = true};

// Each plume is painted in layers: a flame near its end, the feather over the flame's root, then a
// dark eye and its gem. Short feathers go on last and hide where the plumes meet.
void phoenixTail(cairo_t* cr) {
    // Outer pairs first, the middle plume on top.
    for (int j : {3, -3, 2, -2, 1, -1, 0}) {
        // The middle plume has k = 0, points straight down and is 150 long. At j = 3 the angle is
        // 0.34 past straight down, which falls on the left, and the length drops to 124.
        const double k = j / 3.0, a = kPi / 2 + 0.34 * k, L = 150 - 26 * std::abs(k);
        const V d{std::cos(a), std::sin(a)};
        flame(cr, 0.8 * L * d.x, 0.8 * L * d.y + 10, a, 0.32 * L, 9, 0.75);
        feather(cr, 0, 12, a,
                {.length = L,
                 .halfWidth = 8.5,
                 .base = 0xFFC040,
                 .tip = 0xC02810,
                 .edge = kHot,
                 .edgeAlpha = 0.75,
                 .bars = false});
        // The eye sits 82% of the way along the plume, measured from the feather's root at y = 12.
        // For the middle plume that is 123 + 12, so y = 135.
        const V Q{0.82 * L * d.x, 0.82 * L * d.y + 12};
        // Turning by a - kPi / 2 keeps the longer radius, 9, along the plume; the gem of 5.2
        // leaves a dark ring around itself.
        ellipse(cr, Q.x, Q.y, 7, 9, a - kPi / 2);
        fill(cr, 0x3A0A08, 0.9);
        pk::gem(cr, Q.x, Q.y, 5.2, std::abs(j) % 2 ? kBlotch : 0xFF5030);
    }
    for (int i = 0; i < 6; ++i) {
        // Runs from -1 to 1 in steps of 0.4. The root moves right with d while the angle swings
        // left, so the six feathers cross: at d = 1 the root is at x = 4 and the tip near -29.
        const double d = (i - 2.5) / 2.5;
        feather(cr, 4 * d, 12, kPi / 2 + 0.55 * d,
                {.length = 64,
                 .halfWidth = 10,
                 .base = 0xFFD060,
                 .tip = 0xE05020,
                 .edge = kHot,
                 .edgeAlpha = 0.6,
                 .bars = false});
    }
}

// Nine feathers fan upwards from (0, -124), up to 0.95 radians either side, shrinking from 54 in
// the middle to 40 at the ends. They are painted left to right, so a later one overlaps its
// neighbour.
void phoenixCrest(cairo_t* cr) {
    for (int k = -4; k <= 4; ++k) {
        const double a = -kPi / 2 + 0.2375 * k, L = 54 - 3.5 * std::abs(k);
        const V d{std::cos(a), std::sin(a)};
        flame(cr, 6 * d.x, 6 * d.y - 126, a, L + 10, 5.5, 0.85);
        feather(cr, 0, -124, a,
                {.length = L,
                 .halfWidth = 4.6,
                 .base = 0xFFD060,
                 .tip = kEmber,
                 .edge = kHot,
                 .edgeAlpha = 0.8,
                 .bars = false});
        // The tip of the feather just painted: its root plus L along d.
        pk::gem(cr, L * d.x, L * d.y - 124, 2.6, kHot);
    }
}

}  // namespace

// Layers run from back to front, and much of the order hides joins: the body covers the wing
// shoulders at x = 22 and the tail's roots at y = 12, and the head covers the crest's roots. The
// two integer arguments are ignored.
void paintPhoenix(cairo_t* cr, int, int) {
    aura(cr, 0, -40, 180, 140, kLava, 0.28);
    aura(cr, 0, -50, 90, 90, kBlotch, 0.3);
    phoenixTail(cr);
    for (int side : {1, -1}) birdWing(cr, side, kPhoenixWing, 0xFF9A30);
    // The twelfth breast row starts at y = 19.5 and reaches about 33, past the body's end at 30,
    // so the plumage fills the outline to the bottom. The darker lateTip begins with the row at
    // -22.5.
    birdBody(cr, -100, {14, -100, 25, -82, 25, -52, 25, -18, 18, 12, 9, 26, 5, 30, 2, 30, 0, 30}, 0xFF8A28, kHot,
             {.rows = 12, .y0 = -96, .dy = 10.5, .length = 14, .base = 0xFFE080, .tip = 0xE8501C, .lateTip = 0xC83A14,
              .edge = kHot, .edgeAlpha = 0.45});
    for (int i = 0; i < 8; ++i) {
        // Starting at an eighth of a half turn keeps the eight rays off the vertical and
        // horizontal axes. Their inner ends, 16 from the centre, come before the setting of 18
        // that is painted over them.
        const double t = kPi / 8 + i * kPi / 4, c = std::cos(t), s = std::sin(t);
        pk::filigree(cr, 16 * c, 16 * s - 70, 27 * c, 27 * s - 70, 0.4, kGold);
    }
    setting(cr, 0, -70, 18);
    pk::glowDot(cr, 0, -70, 16, kBlotch, 0.7);
    phoenixCrest(cr);
    symPath(cr, -146, {11, -146, 19, -139, 19, -128, 19, -114, 15, -102, 10, -94});
    const Shape head(cr);
    // The fur grid reaches slightly past the head's outline on all sides, so no bare margin is
    // left along the edge.
    recipe(cr, head, birdRecipe(0xFF9030, kHot, 6), [cr] {
        furStrokes(cr, {.x0 = -20, .y0 = -148, .x1 = 20, .y1 = -88, .g = 1.9, .L = 5,
                        .heading = [](double x, double) { return kPi / 2 + 0.04 * x; },
                        .tones = {0xC04018, 0xFF8A30, 0xFFD070, kHot}, .alpha = 0.55, .seed = 211});
    });
    // Drops whatever path the head left behind, which would otherwise be filled along with the
    // beak.
    cairo_new_path(cr);
    cairo_move_to(cr, -7, -142);
    cairo_curve_to(cr, -7, -152, -2, -160, 0, -164);
    cairo_curve_to(cr, 2, -160, 7, -152, 7, -142);
    cairo_close_path(cr);
    fillShade(cr, kGold, 0.55, 0.55);
    pk::line(cr, 0, -144, 0, -162, 0.6, dark(kGold, 0.5), 0.8);
    for (int s : {1, -1}) {
        beastEye(cr, 12 * s, -128, {.rx = 4, .ry = 3, .angle = 0.3 * s, .colour = kEmber, .slit = true});
        pk::filigree(cr, 14 * s, -124, 18 * s, -104, 0.3 * s, kGold);
    }
    embers(cr, 50, 213, 0, -30, 170, 150, 3);
}

namespace {

// ---- fire falcon ------------------------------------------------------------------------------

const WingCfg kFalconWing{.shoulderX = 16, .shoulderY = -46, .wristX = 70, .wristY = -56, .primaries = 11,
                          .primaryLength = 60, .primaryWidth = 10, .primaryFrom = -14, .primaryTo = 40,
                          .secondaries = 9, .secondaryLength = 46, .secondaryWidth = 11, .featherBase = 0xD04A20,
                          .featherTip = 0x6A1C12, .featherEdge = kBlotch, .edgeAlpha = 0.55, .bars = true, .flames = true};

void falconTail(cairo_t* cr) {
    // The same order as the phoenix's tail. Roots are spread too, 9 units either side, but lean
    // across the midline: for j = 4 the root is at x = 9 and the tip near -17.
    for (int j : {4, -4, 3, -3, 2, -2, 1, -1, 0}) {
        const double k = j / 4.0, a = kPi / 2 + 0.34 * k, L = 86 - 8 * std::abs(k);
        // The flame starts 85% along the feather and is 20 long, so 7 to 8 units show beyond the
        // tip once the feather covers its root.
        flame(cr, 9 * k + 0.85 * L * std::cos(a), 0.85 * L * std::sin(a) + 22, a, 20, 6, 0.75);
        feather(cr, 9 * k, 22, a,
                {.length = L,
                 .halfWidth = 12,
                 .base = 0xC84020,
                 .tip = 0x5A1A12,
                 .edge = kBlotch,
                 .edgeAlpha = 0.55,
                 .bars = true});
    }
}

void falconHead(cairo_t* cr) {
    symPath(cr, -106, {8, -106, 16, -100, 17, -88, 18, -76, 12, -66, 0, -64});
    const Shape head(cr);
    recipe(cr, head, birdRecipe(0x9A3018, kLava, 6), [cr] {
        furStrokes(cr, {.x0 = -20, .y0 = -108, .x1 = 20, .y1 = -62, .g = 2, .L = 4,
                        .heading = [](double x, double) { return kPi / 2 + 0.03 * x; },
                        .tones = {0x200C08, 0x5A2014, 0xD06030, kBlotch}, .alpha = 0.5, .seed = 31});
        // The hood and cheek stripes are painted over the fur inside the recipe, so the head's
        // outline trims the stripes' lower ends at x = 17.
        ellipse(cr, 0, -88, 11, 12, 0);
        fill(cr, 0x221A1E, 0.8);
        for (int s : {1, -1}) {
            tube(cr, {{13.0 * s, -86}, {16.0 * s, -80}, {18.0 * s, -76}, {17.0 * s, -68}}, 3, 1.5);
            fill(cr, 0x221A1E, 0.9);
        }
    });
    cairo_new_path(cr);
    cairo_move_to(cr, -7, -100);
    cairo_curve_to(cr, -7, -108, -3, -114, 0, -118);
    cairo_curve_to(cr, 3, -114, 7, -108, 7, -100);
    cairo_close_path(cr);
    fillShade(cr, kGold, 0.5, 0.6);
    // The hooked tip.
    cairo_move_to(cr, -2.5, -112);
    // The base of the dark tip bows toward the point, reaching y = -114.25 in the middle, so it
    // reads as a crescent over the last six units of the beak.
    cairo_curve_to(cr, -1, -115, 1, -115, 2.5, -112);
    cairo_line_to(cr, 0, -118);
    cairo_close_path(cr);
    fill(cr, 0x221A1E, 1);
    for (int s : {1, -1}) {
        pk::glowDot(cr, 2.5 * s, -104, 1.5, kLava, 0.9);
        beastEye(cr, 15 * s, -88, {.rx = 3, .ry = 2.8, .angle = 0.5 * s, .colour = kBlotch, .slit = false});
    }
}

}  // namespace

void paintFireFalcon(cairo_t* cr, int, int) {
    aura(cr, 0, -30, 130, 80, kEmber, 0.22);
    falconTail(cr);
    for (int side : {1, -1}) birdWing(cr, side, kFalconWing, 0xD05A24);
    // The tip and lateTip colours are equal here, so the change at row 7 doesn't show.
    birdBody(cr, -72, {12, -72, 20, -60, 21, -38, 21, -14, 15, 12, 9, 28, 5, 34, 2, 36, 0, 36}, 0xB84020, kLava,
             {.rows = 10, .y0 = -66, .dy = 10, .length = 13, .base = 0xD8642A, .tip = 0x4A1A12, .lateTip = 0x4A1A12,
              .edge = kLava, .edgeAlpha = 0.4});
    setting(cr, 0, -32, 8);
    pk::gem(cr, 0, -32, 6, kLava);
    for (int s : {1, -1}) {
        pk::filigree(cr, 6 * s, -26, 14 * s, -4, 0.3, kGold);
        pk::filigree(cr, 6 * s, -38, 14 * s, -56, -0.3, kGold);
    }
    falconHead(cr);
    embers(cr, 26, 77, 0, -10, 120, 90, 2.2);
}

}  // namespace gfx::fire
