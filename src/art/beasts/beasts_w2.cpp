// The beasts of the City of Lights: the rat, raccoon, alley cat, crow,
// opossum and bulldog assembled from the pieces the play field animates, and
// the pigeon, bat, gecko and neon dragon traced with the neon kit. Only the
// dragon reads its first int (its satellites' segment and tail looks); every
// picture is the same on every call, its randomness from literal seeds.
#include <cairo.h>

#include <cmath>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w2_kit.h"
#include "game/anatomy.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::neon {

namespace {

constexpr unsigned kYellow = 0xffe040;

using pk::mix;

// A painter's whole picture in one save and restore, so the context comes
// back with its source and line settings too.
class Scope {
public:
    // cairo_save does not cover the path, so clearing it separately keeps a caller's leftover path
    // out of the picture.
    explicit Scope(cairo_t* cr) : cr_(cr) {
        cairo_save(cr);
        cairo_new_path(cr);
    }
    ~Scope() { cairo_restore(cr_); }
    // A copy would call cairo_restore a second time for one save, hence no copying.
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    cairo_t* cr_;
};

// Draws `side` as it stands, then mirrored about x = 0 (right side first).
template <class F>
void bothSides(cairo_t* cr, F&& side) {
    // side runs twice, so an Rng it captures by reference carries on: the left side gets the next
    // draws and is a mirror image only where nothing is random. The restore after each pass keeps
    // the flip from reaching the next one.
    for (double s : {1.0, -1.0}) {
        cairo_save(cr);
        cairo_scale(cr, s, 1);
        side();
        cairo_restore(cr);
    }
}

// Leaves the closed triangle as the whole current path; the caller fills or shades it.
void triangle(cairo_t* cr, V a, V b, V c) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_close_path(cr);
}

// A new path of one cubic.
void curve(cairo_t* cr, V from, V c1, V c2, V to) {
    // The path stays open with its end as the current point, so a caller may append another cubic,
    // as the dragon's whiskers and brows do.
    cairo_new_path(cr);
    cairo_move_to(cr, from.x, from.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, to.x, to.y);
}

// ---- composed beasts --------------------------------------------------------------------

// Paints one part through a group faded to alpha as a whole, so the part's
// own overlaps stay opaque.
void faded(cairo_t* cr, SpritePainter part, int a, int b, double alpha) {
    // Two overlapping shapes painted at 0.8 each would build up to 0.96 where they cross.
    // Collected in a group first, the whole part gets 0.8. The group remains as the source
    // afterwards, until an enclosing restore.
    cairo_push_group(cr);
    part(cr, a, b);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// Part a of a piece painter at (x, y), turned by angle, faded to alpha.
void placed(cairo_t* cr, SpritePainter part, int a, double x, double y, double angle, double alpha) {
    // Translating before rotating turns the part about its own origin, which lands on (x, y). The
    // part's second int is fixed at 0.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    faded(cr, part, a, 0, alpha);
    cairo_restore(cr);
}

void paintRat(cairo_t* cr, int, int) {
    // Parts 1 and 2 appear twice: first faded to 0.8 and set 8 or 10 to the left and 2 higher,
    // then at full strength over part 0. The tail comes between, so part 0 covers its root.
    const Scope scope(cr);
    placed(cr, paintRatProfile, 1, 40, 34, 0, 0.8);
    placed(cr, paintRatProfile, 2, -50, 38, 0, 0.8);
    // From the rump out; every fourth bead ringed, the last and smallest on top.
    for (int i = 1; i <= 44; ++i) {
        // f starts at 1/44, not 0, and ends at 1. The scale k falls with it from about 0.82 to
        // 0.21, so the tail tapers.
        const double f = i / 44.0;
        const game::Vec2 p = game::ratTailPoint(1, 0.85, 1, 230, f);
        const double k = (7.5 - 5.6 * f) / 9;
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, k, k);
        paintRatProfile(cr, i % 4 == 0 ? 4 : 3, 0);
        cairo_restore(cr);
    }
    paintRatProfile(cr, 0, 0);
    placed(cr, paintRatProfile, 1, 48, 36, 0, 1);
    placed(cr, paintRatProfile, 2, -40, 40, 0, 1);
}

void paintRaccoon(cairo_t* cr, int, int) {
    const Scope scope(cr);
    // The shift comes before the scale and so counts in unscaled units: a part at x lands at 22 +
    // 0.8 x, which takes the tail's -116.5 to about -71.2.
    cairo_translate(cr, 22, 0);
    cairo_scale(cr, 0.8, 0.8);
    // One placement, its fields in the order in which placed takes them.
    struct Part {
        int part;
        double x, y, angle, alpha;
    };
    // Far legs faded, the tail turned up a little about its root.
    static constexpr Part kParts[] = {
        {.part = 1, .x = 38, .y = 42, .angle = 0, .alpha = 0.8},
        {.part = 2, .x = -46, .y = 44, .angle = 0, .alpha = 0.8},
        {.part = 3, .x = -116.5078, .y = 3.8754, .angle = -0.25, .alpha = 1},
        {.part = 0, .x = 0, .y = 0, .angle = 0, .alpha = 1},
        {.part = 1, .x = 46, .y = 44, .angle = 0, .alpha = 1},
        {.part = 2, .x = -36, .y = 46, .angle = 0, .alpha = 1},
    };
    // The table's order is the painting order: the faded pair, the tail, part 0, then the near
    // pair on top.
    for (const Part& p : kParts) placed(cr, paintRaccoonProfile, p.part, p.x, p.y, p.angle, p.alpha);
}

void paintAlleyCat(cairo_t* cr, int, int) {
    const Scope scope(cr);
    paintCatLying(cr, 0, 0);
    // This shift stays in force for parts 1 and 2, so the two copies of part 2 land at y = 10 - 9
    // = 1. They are moved to x = -40 and 40 but not mirrored.
    cairo_translate(cr, 0, 10);
    paintCatLying(cr, 1, 0);
    for (int s : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, 40 * s, -9);
        paintCatLying(cr, 2, 0);
        cairo_restore(cr);
    }
}

void paintCrow(cairo_t* cr, int, int) {
    const Scope scope(cr);
    // From its tail tips (-105) to its beak (124) the crow is wider than its
    // 220 units: drawn a little smaller and centred, the sprite cuts neither.
    cairo_translate(cr, -9, 0);
    // With both steps x becomes 0.94 x - 9: the tail tips at -105 go to -107.7 and the beak at 124
    // to 107.6, both inside 110.
    cairo_scale(cr, 0.94, 0.94);
    // Part 2 gets its own save because part 0 must return to the bird's origin. The last shift,
    // for part 1, needs none, as Scope undoes it.
    cairo_save(cr);
    cairo_translate(cr, 4, 48);
    paintCrowProfile(cr, 2, 0);
    cairo_restore(cr);
    paintCrowProfile(cr, 0, 0);
    cairo_translate(cr, 42, -28);
    paintCrowProfile(cr, 1, 0);
}

// A whole opossum, tail, legs and body, composited as one layer.
void opossumAt(cairo_t* cr, double x, double y, double k) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    cairo_push_group(cr);
    // A prehensile hook: out and down from the rump, then curling back.
    for (int i = 0; i < 30; ++i) {
        // The angle a sweeps from 20 to 165 degrees while the beads shrink from 0.78 to 0.29. The
        // tail starts at (-80, 10), passes about (-97, 45) halfway and curls back to about (-63,
        // 27).
        const double t = i / 30.0, a = (20 + 150 * t) * kPi / 180, s = (7 - 4.5 * t) / 9;
        cairo_save(cr);
        cairo_translate(cr, -80 - 60 * t * std::cos(a) - 40 * t, 10 + 70 * t * std::sin(a));
        cairo_scale(cr, s, s);
        // The first seven beads, nearest the rump, use part 4 and the rest part 3; later beads lie
        // over earlier ones.
        paintOpossumProfile(cr, i <= 6 ? 4 : 3, 0);
        cairo_restore(cr);
    }
    struct Leg {
        double x;
        int part;
    };
    // Both pairs of legs come before the body, which therefore covers all their tops; the rat's
    // near pair goes over its body instead.
    for (Leg leg : {Leg{40, 1}, Leg{-50, 2}, Leg{48, 1}, Leg{-40, 2}}) {
        cairo_save(cr);
        cairo_translate(cr, leg.x, 38);
        paintOpossumProfile(cr, leg.part, 0);
        cairo_restore(cr);
    }
    paintOpossumProfile(cr, 0, 0);
    // The finished animal becomes one source and is painted at full alpha. The closing restore
    // drops that source as well as the shift and scale.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1);
    cairo_restore(cr);
}

void paintOpossum(cairo_t* cr, int, int) {
    const Scope scope(cr);
    cairo_translate(cr, 8, 10);
    cairo_scale(cr, 0.85, 0.85);
    // The mother, then three babies on her back, each over the one before.
    opossumAt(cr, 0, 0, 1);
    // The babies are the same drawing at 0.3 of the size, spaced 38 apart, tail and legs included.
    for (V baby : {V{-44, -44}, V{-6, -48}, V{32, -44}}) opossumAt(cr, baby.x, baby.y, 0.3);
}

void paintBulldog(cairo_t* cr, int, int) {
    const Scope scope(cr);
    cairo_translate(cr, 0, -14);
    // The side goes in as the painter's second int instead of through bothSides, so both calls run
    // in unmirrored coordinates.
    for (int side : {-1, 1}) paintBulldogFront(cr, 7, side);
    paintBulldogFront(cr, 0, 0);
    cairo_save(cr);
    cairo_translate(cr, 0, 62);
    paintBulldogFront(cr, 4, 0);
    cairo_restore(cr);
    // Eight studs along the lower front of the collar, 18 to 162 degrees.
    for (int i = 0; i < 8; ++i) {
        // Angles step by 144 / 7, about 20.6 degrees, on an ellipse around (0, 62), the point
        // where part 4 was placed. The first stud lands at about (62.8, 69.4). Positive sines
        // point down, so the arc is the lower one.
        const double a = (18 + i * 144.0 / 7) * kPi / 180;
        cairo_save(cr);
        cairo_translate(cr, 66 * std::cos(a), 62 + 24 * std::sin(a));
        paintBulldogFront(cr, 3, 0);
        cairo_restore(cr);
    }
    // Adds to the shift of -14 above, so part 1 sits 20 up in all, and it is then scaled about its
    // own origin. It comes last and lies over the studs.
    cairo_translate(cr, 0, -6);
    cairo_scale(cr, 0.86, 0.86);
    paintBulldogFront(cr, 1, 0);
}

// ---- pigeon ---------------------------------------------------------------------------------

constexpr unsigned kPlumage = 0x8890ac;
constexpr unsigned kSlate = 0x4a5068;

// Builds the right wing from the long feathers to the short ones, so that each row hides the roots
// of the one before. The first two rows take one draw a feather, 20 a wing; the covert rows take
// none.
void pigeonWing(cairo_t* cr, Rng& rng) {
    const unsigned covert = light(kPlumage, 0.08);
    for (int i = 0; i <= 9; ++i) {
        const double t = i / 9.0;
        const double jitter = rng.draw();
        // The fan turns from -0.12 to 0.95 radians across the ten feathers. The jitter is centred,
        // so a draw of 0.5 leaves the angle alone.
        const double th = 1.07 * t - 0.12 + (0.04 * jitter - 0.02);
        const V anchor{66 - 10 * t, 10 * t - 28};
        // The root lies 8 units behind the anchor along the feather's own direction, which tucks
        // it under the rows painted later.
        feather(cr, anchor.x - 8 * std::cos(th), anchor.y - 8 * std::sin(th), th,
                {.length = 52 - 12 * t,
                 .halfWidth = 6.5,
                 .base = kPlumage,
                 .tip = 0x22263a,
                 .tipFraction = 0.42,
                 .accent = kMagenta,
                 .accentAlpha = i <= 2 ? 0.9 : 0.55,
                 .narrowing = 0.2});
    }
    // Secondaries hang from the arm, outermost first.
    for (int k = 9; k >= 0; --k) {
        // k counts down, so t = 1 at x = 58 comes first and the feathers nearer the body overlap
        // it. The outer ones are also shorter, 33.4 against 38, and lean further outward.
        const double t = k / 9.0;
        const double jitter = rng.draw();
        feather(cr, 18 + 40 * t, -10 - 5 * t, (kPi / 2 - 0.15) - 0.35 * t + (0.06 * jitter - 0.03),
                {.length = 38 * (1 - 0.12 * t),
                 .halfWidth = 6.4,
                 .base = kPlumage,
                 .tip = 0x1a1c2c,
                 .tipFraction = 0.22,
                 .accent = kMagenta,
                 .accentAlpha = 0.45,
                 .narrowing = 0});
    }
    for (int k = 10; k >= 0; --k) {
        // Eleven coverts at fixed angles: no draw is taken here, so this row can change without
        // moving the random sequence.
        const double t = k / 10.0;
        feather(cr, 16 + 46 * t, -19 - 6 * t, (kPi / 2 - 0.1) - 0.5 * t,
                {.length = 20.9,
                 .halfWidth = 5.76,
                 .base = covert,
                 .tip = 0x1a1c2c,
                 .tipFraction = 0.3,
                 .accent = kMagenta,
                 .accentAlpha = 0,
                 .narrowing = 0});
    }
    for (int d = 0; d <= 1; ++d)
        for (int e = 12; e >= 0; --e) {
            // Two rows of the smallest feathers, 13 each. The second starts 5 lower, is 2 shorter
            // and lies over the first.
            const double t = e / 12.0;
            feather(cr, 14 + 48 * t, (5 * d - 26) - 8.5 * t, (kPi / 2 - 0.2) - 0.6 * t,
                    {.length = 12.0 - 2 * d,
                     .halfWidth = 3.6,
                     .base = light(covert, 0.06 * d),
                     .tip = covert,
                     .tipFraction = 0.1,
                     .accent = kMagenta,
                     .accentAlpha = 0,
                     .narrowing = 0});
        }
    // The arm's outline is closed over the roots of the covert rows and so must come after them.
    cairo_new_path(cr);
    cairo_move_to(cr, 10, -30);
    cairo_curve_to(cr, 34, -36, 44, -42, 60, -38);
    cairo_curve_to(cr, 66, -35, 64, -28, 56, -29);
    cairo_curve_to(cr, 40, -32, 32, -26, 10, -18);
    cairo_close_path(cr);
    body(cr, light(covert, 0.05), 34, -33, 20, 8, kMagenta, [&] { scales(cr, 8, -48, 66, -16, 4.2, covert, 0.5); }, 0.8,
         0.65);
    curve(cr, {18, -33}, {34, -37}, {44, -43}, {60, -38});
    neon(cr, kMagenta, 0.6);
}

void paintPigeon(cairo_t* cr, int, int) {
    const Scope scope(cr);
    // The generator serves the wings first, 40 draws for the two, and then the fur of the torso
    // and the head. Another draw in pigeonWing would alter that fur as well.
    Rng rng(2303);
    // The tail fans downwards, left to right; the outer two a side glow.
    for (int j = 0; j <= 11; ++j) {
        // u runs from -1 to 1 across the fan and sets both root and angle. j = 1 gives -0.82 and j
        // = 2 gives -0.64, so the limit of 0.8 picks two feathers at each side for the stronger
        // accent.
        const double u = (j - 5.5) / 5.5;
        feather(cr, 4 * u, 34, kPi / 2 + 0.36 * u,
                {.length = 64,
                 .halfWidth = 6.2,
                 .base = mix(kPlumage, kSlate, 0.3),
                 .tip = 0x1e2030,
                 .tipFraction = 0.2,
                 .accent = kMagenta,
                 .accentAlpha = std::abs(u) > 0.8 ? 0.8 : 0.25,
                 .narrowing = 0});
    }
    // The wings go on after the tail and before the torso, which covers the roots of both.
    bothSides(cr, [&] { pigeonWing(cr, rng); });
    cairo_new_path(cr);
    sym(cr, {0, -44, 16, -44, 26, -22, 26, 2, 26, 28, 16, 46, 0, 50});
    body(
        cr, kPlumage, 0, 0, 26, 48, kCyan,
        [&] {
            fur(cr, rng, {.centre = {0, 2}, .rx = 26, .ry = 48, .root = {0, -60}, .length = 5, .count = 220}, kPlumage,
                0.55);
            scales(cr, -26, -10, 26, 48, 6.2, kPlumage, 0.35);
        },
        1.2, 0.65);
    ellipse(cr, 0, -36, 20, 18);
    body(
        cr, 0x3a6a5a, 0, -36, 20, 18, kMagenta,
        [&] {
            // The green-to-violet sheen of the neck.
            linearSource(cr, -20, -50, 20, -20,
                         {{0, 0x50ffb0, 0.65}, {0.45, 0x2a6a70, 0.1}, {0.7, 0xc040ff, 0.6}, {1, 0x6a20a0, 0.3}});
            // cairo_paint has no shape of its own; the sheen stays on the neck only because body
            // runs this callback inside the part's clip.
            cairo_paint(cr);
            scales(cr, -22, -54, 22, -18, 4.2, 0x3a6a5a, 0.45);
        },
        1.2, 0.65);
    ellipse(cr, 0, -58, 14, 15);
    body(
        cr, light(kSlate, 0.15), 0, -58, 14, 15, kCyan,
        [&] {
            fur(cr, rng, {.centre = {0, -58}, .rx = 14, .ry = 15, .root = {0, -74}, .length = 3, .count = 80}, kSlate,
                0.45);
        },
        1.2, 0.65);
    cairo_new_path(cr);
    sym(cr, {0, -82, 2, -82, 3.6, -76, 4, -70, 3, -70, 1.5, -71, 0, -71});
    plain(cr, 0x3a3440, 0, -76, 4, 6, kMagenta, 0.6);
    ellipse(cr, 0, -71, 4.2, 3);
    plain(cr, 0xf0ecf4, 0, -71, 4.2, 3, kCyan, 0.5);
    for (double x : {9.5, -9.5}) beastEye(cr, x, -61, {.rx = 3.4, .ry = 3.4, .colour = 0xff7a20, .slit = false});
    cairo_new_path(cr);
    // With y pointing down, 45 to 135 degrees is the lower arc: from (14.8, -21.2) through (0,
    // -15), just below the neck's edge at -18.
    cairo_arc(cr, 0, -36, 21, kPi / 4, 3 * kPi / 4);
    neon(cr, kYellow, 0.8);
}

// ---- bat ----------------------------------------------------------------------------------------

constexpr unsigned kMembrane = 0x3a2058;
constexpr unsigned kBone = 0x8a7aa0;
constexpr unsigned kBatFur = 0x4a3a5a;
constexpr unsigned kClaw = 0xe8e0f0;

// The wrist is the centre of the membrane's gradient, the origin of the veins and the joint where
// the arm meets the three fingers, so moving it moves them all.
constexpr V kWrist{58, -52};
// Finger tips from the outermost down. The order matters: trailingEdge assumes a start at the
// first and runs through the second and third.
constexpr V kFinger[3] = {{132, -34}, {124, 34}, {78, 66}};

// The trailing edge from the first finger tip to the foot.
void trailingEdge(cairo_t* cr) {
    // Appends to the path and expects the current point at kFinger[0]. It serves twice, as part of
    // the membrane's outline and alone as the neon edge, so the two cannot drift apart.
    cairo_curve_to(cr, 108, -10, 108, 6, kFinger[1].x, kFinger[1].y);
    cairo_curve_to(cr, 96, 30, 86, 40, kFinger[2].x, kFinger[2].y);
    cairo_curve_to(cr, 56, 46, 40, 46, 24, 56);
}

// A bone from a to b bowed 2 units towards -y, shaded as one piece.
void batLimb(cairo_t* cr, V a, V b, double w0, double w1) {
    cairo_new_path(cr);
    tube(cr, a, a + 0.33 * (b - a) - V{0, 2}, a + 0.66 * (b - a) - V{0, 2}, b, w0, w1, 14);
    // The box is centred between the ends with 3 to spare on each side, so an upright or level
    // bone still gets some extent. The bone from (16, 24) to (24, 56) has centre (20, 40) and half
    // sizes 7 and 19.
    body(cr, kBone, (a.x + b.x) / 2, (a.y + b.y) / 2, std::abs(b.x - a.x) / 2 + 3, std::abs(b.y - a.y) / 2 + 3, kCyan, {},
         0.7, 0.5);
}

// Lays down the membrane, its veins and streaks, the glowing edge, then the bones, joints and
// claws on top. It takes 28 * 3 + 40 * 4 = 244 draws a wing, and the torso's fur continues from
// there.
void batWing(cairo_t* cr, Rng& rng) {
    cairo_new_path(cr);
    cairo_move_to(cr, 12, -26);
    cairo_curve_to(cr, 28, -46, 44, -56, 58, -54);
    cairo_line_to(cr, kFinger[0].x, kFinger[0].y);
    trailingEdge(cr);
    cairo_line_to(cr, 10, 30);
    cairo_close_path(cr);
    // Clipping consumes the path and the veins replace it, yet the outline is needed twice more.
    // The copy serves both strokes and is destroyed after the second append.
    cairo_path_t* membrane = cairo_copy_path(cr);
    radialSource(cr, kWrist.x, kWrist.y, 4, kWrist.x, kWrist.y, 110,
                 {{0, light(kMembrane, 0.2), 0.97}, {0.6, kMembrane, 0.93}, {1, dark(kMembrane, 0.3), 0.9}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    for (int j = 0; j < 28; ++j) {
        // Every third vein starts and ends on the third finger: a small loop.
        const V A = kFinger[j % 3], B = kFinger[std::min(j % 3 + 1, 2)];
        // f picks how far along two neighbouring fingers the vein hangs, from 0.15 of the way
        // outward. The three draws go into named values, which fixes their order in the sequence.
        const double f = 0.15 + 0.7 * rng.draw();
        const double draw2 = rng.draw();
        const double draw3 = rng.draw();
        const V P = kWrist + f * (A - kWrist), Q = kWrist + f * (B - kWrist), M = 0.5 * (P + Q);
        curve(cr, P, {M.x - 8, M.y + 12 * draw3 - 6}, {M.x + 12 * draw2 - 6, M.y - 4}, Q);
        stroke(cr, kCyan, 0.18, 0.9);
    }
    for (int j = 0; j < 40; ++j) {
        // Streaks are strewn over a plain rectangle that ignores the wing's shape; the clip
        // removes what falls outside.
        const double x = 20 + 110 * rng.draw();
        const double y = -60 + 120 * rng.draw();
        const double dy = 4 + 5 * rng.draw();
        const double dx = -6 + 12 * rng.draw();
        pk::line(cr, x, y, x + dx, y + dy, 0.5, light(kMembrane, 0.3), 0.25);
    }
    cairo_new_path(cr);
    cairo_append_path(cr, membrane);
    // Still inside the clip, so just the inner half of this 6 wide stroke shows: a glow 3 units
    // deep along the edge.
    stroke(cr, kMagenta, 0.3, 6);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, membrane);
    cairo_path_destroy(membrane);
    // Stroked after the restore, so the dark outline keeps its full width on both sides of the
    // edge.
    stroke(cr, 0x120818, 0.95, 1.1);
    cairo_new_path(cr);
    cairo_move_to(cr, kFinger[0].x, kFinger[0].y);
    trailingEdge(cr);
    neon(cr, kMagenta, 0.8);

    batLimb(cr, {12, -22}, kWrist, 4.6, 3.4);
    // The fingers follow the arm, so their thick ends lie over its end at the wrist; the disc
    // painted later covers the whole joint.
    for (V tip : kFinger) batLimb(cr, kWrist, tip, 2.4, 0.9);
    batLimb(cr, {16, 24}, {24, 56}, 3.4, 2.4);
    for (V tip : kFinger) {
        // This is the midpoint of the straight line, while the bone bows about 1.5 above it there;
        // the joint's radius of 2.6 still covers the bone's centre line.
        const V K = 0.5 * (kWrist + tip);
        ellipse(cr, K.x, K.y, 2.6, 2.6);
        plain(cr, light(kBone, 0.1), K.x, K.y, 2.6, 2.6, kCyan, 0.5);
        pk::glowDot(cr, K.x, K.y, 3.5, kCyan, 0.5);
    }
    ellipse(cr, kWrist.x, kWrist.y, 5, 5);
    plain(cr, kBone, kWrist.x, kWrist.y, 5, 5, kCyan, 0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, 55, -55);
    cairo_curve_to(cr, 54, -64, 48, -68, 44, -67);
    cairo_curve_to(cr, 50, -63, 54, -58, 60, -55);
    cairo_close_path(cr);
    plain(cr, kClaw, 52, -61, 7, 7, kMagenta, 0.6);
    for (int b = 0; b < 4; ++b) {
        // The quadratic through (22 + 2.4b, 64) as its cubic.
        const V p0{21.0 + 2 * b, 57}, q{22 + 2.4 * b, 64}, p3{19 + 2.4 * b, 65};
        // A quadratic turns into the same cubic when each control lies two thirds of the way from
        // an end to q. For b = 0 the controls are about (21.67, 61.67) and (21, 64.33).
        curve(cr, p0, p0 + (2.0 / 3) * (q - p0), p3 + (2.0 / 3) * (q - p3), p3);
        stroke(cr, kClaw, 0.9, 1);
    }
}

void paintBat(cairo_t* cr, int, int) {
    const Scope scope(cr);
    Rng rng(2505);
    bothSides(cr, [&] { batWing(cr, rng); });
    cairo_new_path(cr);
    // The tail membrane spans the two feet, since the leg bones end at (24, 56) and its mirror
    // point. Its upper edge at y = 28 disappears under the torso, which is painted next.
    cairo_move_to(cr, -24, 56);
    cairo_curve_to(cr, -14, 72, 14, 72, 24, 56);
    cairo_line_to(cr, 10, 28);
    cairo_line_to(cr, -10, 28);
    cairo_close_path(cr);
    plain(cr, kMembrane, 0, 52, 22, 20, kMagenta, 0.9);
    cairo_new_path(cr);
    sym(cr, {0, -34, 14, -36, 22, -16, 21, 6, 20, 28, 12, 44, 0, 46});
    body(
        cr, kBatFur, 0, 4, 22, 42, kCyan,
        [&] {
            fur(cr, rng, {.centre = {0, 4}, .rx = 22, .ry = 42, .root = {0, -50}, .length = 6, .count = 260}, kBatFur,
                0.65);
        },
        1.2, 0.65);
    // The fringe round the torso: light on the upper left, dark elsewhere.
    for (int i = 0; i < 90; ++i) {
        const double a = 2 * kPi * rng.draw();
        const V dir{std::cos(a), std::sin(a)};
        // The hairs root a little inside the torso's half sizes of 22 and 42, and start 2 further
        // in, so they cross its edge. They must follow the torso, or it would hide their roots.
        const V P{18.9 * dir.x, 4 + 36.9 * dir.y};
        const V away = P - V{0, -50};
        const V d = (1 / (std::hypot(away.x, away.y) + 0.000001)) * away;
        // Blends the direction away from (0, -50) with the outward one and is not normalised, so
        // hair length varies. At the bottom both agree and n has length 1; at the top they oppose,
        // 0.45 - 0.55, and the hair shrinks to a tenth where the head will cover it.
        const V n = 0.45 * d + 0.55 * dir;
        const unsigned c = 0.6 * dir.x + 0.8 * dir.y < 0 ? light(kBatFur, 0.15) : dark(kBatFur, 0.35);
        const double L = 4.5 * (0.6 + 0.6 * rng.draw());
        const double w = 0.8 * (0.8 + 0.8 * rng.draw());
        const V from = P - 2 * dir, to = P + L * n;
        pk::line(cr, from.x, from.y, to.x, to.y, w, c, 0.9);
    }
    // Here s multiplies the x values instead of flipping the context as bothSides does, so the
    // helpers work in unmirrored coordinates for both ears.
    for (double s : {1.0, -1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 4 * s, -46);
        cairo_curve_to(cr, 6 * s, -62, 12 * s, -78, 24 * s, -88);
        cairo_curve_to(cr, 30 * s, -74, 28 * s, -52, 18 * s, -40);
        cairo_close_path(cr);
        body(
            cr, kBatFur, 16 * s, -64, 12, 24, kMagenta,
            [&] {
                cairo_new_path(cr);
                cairo_move_to(cr, 9 * s, -48);
                cairo_curve_to(cr, 10 * s, -60, 15 * s, -72, 22 * s, -80);
                cairo_curve_to(cr, 25 * s, -68, 23 * s, -54, 16 * s, -46);
                cairo_close_path(cr);
                fill(cr, 0x8a4a7a, 0.85);
                // Four ribs climb the ear and shorten with it: the first runs from x = 12 to 17,
                // the last from 18 to 21.8.
                for (int i = 0; i < 4; ++i)
                    pk::line(cr, (12 + 2 * i) * s, -50 - 6 * i, (17 + 1.6 * i) * s, -54 - 6 * i, 0.6, 0x3a1a3a, 0.7);
            },
            1.2, 0.65);
        // Repeats the outer edge of the ear's outline point for point; change both together.
        curve(cr, {24 * s, -88}, {30 * s, -74}, {28 * s, -52}, {18 * s, -40});
        neon(cr, kMagenta, 0.7);
    }
    // The head comes after the ears and hides their lower ends.
    ellipse(cr, 0, -42, 16, 15);
    body(
        cr, kBatFur, 0, -42, 16, 15, kCyan,
        [&] {
            fur(cr, rng, {.centre = {0, -42}, .rx = 16, .ry = 15, .root = {0, -58}, .length = 3.5, .count = 90},
                kBatFur, 0.5);
        },
        1.2, 0.65);
    cairo_new_path(cr);
    sym(cr, {0, -64, 3, -64, 6, -58, 5, -54, 4, -52, 2, -52, 0, -52});
    plain(cr, 0x7a4a6a, 0, -58, 5, 6, kMagenta, 0.6);
    for (double s : {1.0, -1.0}) {
        beastEye(cr, 8 * s, -46, {.rx = 3.6, .ry = 3.2, .colour = kMagenta, .slit = false});
        triangle(cr, {2.5 * s, -54}, {3.8 * s, -61}, {5 * s, -54});
        fill(cr, 0xfff6e8, 1);
    }
    pk::gem(cr, 0, -32, 3.8, kCyan);
}

// ---- gecko --------------------------------------------------------------------------------------

constexpr unsigned kSkin = 0x2aa890;

// The tail's centre line.
constexpr V kTail[4] = {{0, 34}, {-6, 74}, {50, 70}, {54, 104}};

// A band of the given half length across the cubic at t.
void crossBand(cairo_t* cr, const V (&c)[4], double t, double half, double width, unsigned colour, double alpha) {
    // The tangent is turned a quarter, to (-u.y, u.x), to get the direction across. half is a true
    // length as long as cubicTangent returns a unit vector.
    const V S = cubicAt(c[0], c[1], c[2], c[3], t), u = cubicTangent(c[0], c[1], c[2], c[3], t);
    pk::line(cr, S.x - half * u.y, S.y + half * u.x, S.x + half * u.y, S.y - half * u.x, width, colour, alpha);
}

// Points for the right side in the body's coordinates; bothSides supplies the left leg.
struct GeckoLeg {
    V shoulder, elbow, foot;
    double toes;  // the direction the toes fan around, radians
};

// Toes first, then the limb over their roots, then a round pad over the place where limb and toes
// meet.
void geckoLeg(cairo_t* cr, const GeckoLeg& leg) {
    const V f = leg.foot;
    pk::glowDot(cr, f.x + 10 * std::cos(leg.toes), f.y + 10 * std::sin(leg.toes), 20, kCyan, 0.3);
    for (int i = -2; i <= 2; ++i) {
        // Five toes stand 0.48 radians apart around the leg's toe direction. The middle one is 15
        // long, its neighbours 13.2 and the outer two 11.4.
        const double th = leg.toes + 0.48 * i, J = 15 - 1.8 * std::abs(i);
        const V dir{std::cos(th), std::sin(th)};
        const V T = f + J * dir;
        cairo_new_path(cr);
        tube(cr, f, f + (0.4 * J) * V{std::cos(th - 0.15), std::sin(th - 0.15)},
             f + (0.75 * J) * V{std::cos(th + 0.1), std::sin(th + 0.1)}, T, 2, 1.3, 10);
        plain(cr, kSkin, (f.x + T.x) / 2, (f.y + T.y) / 2, 0.5 * J, 3, kYellow, 0.6);
        ellipse(cr, T.x, T.y, 4.4, 3.2, th);
        plain(cr, light(kSkin, 0.3), T.x, T.y, 4.4, 3.4, kCyan, 0.6);
        for (int j = -1; j <= 1; ++j) {
            // Three ridges cross the toe pad, 1.3 apart along the toe and 5.2 long.
            const V C = T + (1.3 * j) * dir;
            pk::line(cr, C.x - 2.6 * dir.y, C.y + 2.6 * dir.x, C.x + 2.6 * dir.y, C.y - 2.6 * dir.x, 0.4, dark(kSkin, 0.5),
                     0.7);
        }
    }
    // The elbow serves as both inner controls, so the limb bends toward it without reaching it:
    // for the front leg the middle of the curve is (41.5, -30) against an elbow at (44, -26).
    const V limb[4] = {leg.shoulder, leg.elbow, leg.elbow, f};
    cairo_new_path(cr);
    tube(cr, limb[0], limb[1], limb[2], limb[3], 8, 4, 24);
    body(
        cr, kSkin, (leg.shoulder.x + f.x) / 2, (leg.shoulder.y + f.y) / 2, 24, 22, kYellow,
        [&] {
            // Bands sit at ninths of the limb; the third and sixth are thick and the other six
            // thin. They reach 9 to each side, more than the limb's width, and the clip ends them
            // at its edge.
            for (int i = 1; i <= 8; ++i) {
                if (i % 3 == 0)
                    crossBand(cr, limb, i / 9.0, 9, 2.2, dark(kSkin, 0.4), 0.6);
                else
                    crossBand(cr, limb, i / 9.0, 9, 0.6, dark(kSkin, 0.45), 0.5);
            }
            pk::glowDot(cr, leg.elbow.x, leg.elbow.y, 4, kMagenta, 0.8);
        },
        0.9, 0.65);
    ellipse(cr, f.x, f.y, 4.6, 4.2);
    plain(cr, kSkin, f.x, f.y, 4.6, 4.2, kYellow, 0.6);
}

void paintGecko(cairo_t* cr, int, int) {
    const Scope scope(cr);
    Rng rng(2707);
    // Scope has just cleared the path, so the tube starts from an empty one. The tail comes first
    // because the torso has to cover its root at (0, 34).
    tube(cr, kTail[0], kTail[1], kTail[2], kTail[3], 15, 2.2, 44);
    body(
        cr, kSkin, 26, 70, 40, 36, kYellow,
        [&] {
            scales(cr, -20, 30, 70, 110, 4.4, kSkin, 0.4);
            for (int k = 0; k <= 8; ++k) {
                // w follows the tube's own taper, 15 at t = 0 down to 2.2 at t = 1, so the bands
                // get shorter and thinner with the tail. If the tube's widths change, this line
                // has to follow.
                const double t = 0.08 + 0.1 * k, w = 15 - 12.8 * t;
                crossBand(cr, kTail, t, 0.6 * w, 0.4 * w, dark(kSkin, 0.5), 0.55);
            }
        },
        1.2, 0.65);
    for (int k = 0; k <= 5; ++k) {
        // Six lights sit on the tail's centre line from t = 0.1 to 0.75 and shrink from 4.5 to 2.
        // They are painted outside the clip, so their glow may pass the tail's edge.
        const V S = cubicAt(kTail[0], kTail[1], kTail[2], kTail[3], 0.1 + 0.13 * k);
        pk::glowDot(cr, S.x, S.y, 4.5 - 0.5 * k, k % 2 ? kYellow : kMagenta, 0.95);
    }
    // geckoLeg takes no draws, so the left legs mirror the right ones exactly and the sequence
    // starts with the torso's spots.
    bothSides(cr, [&] {
        geckoLeg(cr, {{14, -30}, {44, -26}, {54, -54}, -1.25});
        geckoLeg(cr, {{14, 22}, {46, 30}, {56, 60}, 1});
    });
    cairo_new_path(cr);
    sym(cr, {0, -48, 16, -48, 22, -26, 22, -6, 22, 18, 16, 36, 0, 42});
    body(
        cr, kSkin, 0, -4, 22, 46, kYellow,
        [&] {
            scales(cr, -24, -50, 24, 44, 4, kSkin, 0.45);
            // Every third spot yellow, whatever the draws.
            for (int k = 0; k < 22; ++k) {
                // Four draws a spot, 88 in all before the head's spots. Places are chosen in a
                // rectangle, and the clip cuts spots that cross the torso's edge.
                const double x = -18 + 36 * rng.draw();
                const double y = -40 + 76 * rng.draw();
                const double rx = 1.6 + 1.8 * rng.draw();
                const double ry = rx * (0.7 + 0.4 * rng.draw());
                const unsigned c = k % 3 == 0 ? kYellow : kMagenta;
                ellipse(cr, x, y, rx, ry);
                fill(cr, c, 0.85);
                pk::glowDot(cr, x, y, 2 * rx, c, 0.35);
            }
            for (double y : {-38.0, -21.0, -4.0, 13.0, 30.0}) {
                curve(cr, {-20, y}, {-8, y + 5}, {8, y + 5}, {20, y});
                stroke(cr, dark(kSkin, 0.55), 0.6, 4);
            }
        },
        1.2, 0.65);
    // Nine lights run down the back from -44 to 36. The head is painted afterwards and covers part
    // of the first.
    for (int y = -44; y <= 36; y += 10) pk::glowDot(cr, 0, y, 2.8, kCyan, 0.9);
    cairo_new_path(cr);
    sym(cr, {0, -100, 14, -100, 26, -90, 28, -74, 30, -60, 22, -46, 0, -44});
    body(
        cr, kSkin, 0, -72, 30, 30, kYellow,
        [&] {
            scales(cr, -30, -102, 30, -44, 4, kSkin, 0.4);
            for (int k = 0; k < 8; ++k) {
                const double x = -14 + 28 * rng.draw();
                const double y = -90 + 34 * rng.draw();
                ellipse(cr, x, y, 1.8, 1.6);
                fill(cr, kMagenta, 0.8);
            }
        },
        1.2, 0.65);
    for (double s : {1.0, -1.0}) {
        // The socket reaches x = 32, beyond the head's 30, so the eyes bulge over the outline;
        // this is why they are painted after the head and outside its clip. Socket, eye and
        // glowing ring are stacked in that order.
        ellipse(cr, 22 * s, -74, 10, 11);
        plain(cr, dark(kSkin, 0.2), 22 * s, -74, 10, 11, kYellow, 0.8);
        beastEye(cr, 23 * s, -74, {.rx = 7.5, .ry = 8.5, .colour = kYellow, .slit = true});
        ellipse(cr, 23 * s, -74, 10, 10);
        neon(cr, kCyan, 0.5);
    }
    for (double s : {1.0, -1.0}) {
        ellipse(cr, 4 * s, -97, 1.2, 1.2);
        fill(cr, 0x0a1a14, 1);
    }
    // The tongue starts at the snout's edge, y = -100, and the two dots at its end form the fork.
    curve(cr, {0, -100}, {2, -104}, {-2, -106}, {0, -110});
    neon(cr, 0xff5a8a, 1.6);
    for (double s : {1.0, -1.0}) {
        ellipse(cr, 2.4 * s, -111, 2.4, 2);
        fill(cr, 0xff7aa0, 1);
    }
}

// ---- neon dragon --------------------------------------------------------------------------------

constexpr unsigned kIndigo = 0x3a2a8a;
constexpr unsigned kViolet = 0x9a5cff;
constexpr unsigned kArmBone = 0xe8d8a0;

enum class BeastVariant { Main = 0, Segment = 1, Tail = 2 };

// Darkens both flanks of a segment inside its clip, the right one more.
void sideShade(cairo_t* cr, double R) {
    // The middle stays untouched from -0.4 R to 0.4 R, 18.4 each way for R = 46. cairo_paint fills
    // whatever is clipped, so call this only inside a part's clip.
    linearSource(cr, -R, 0, R, 0, {{0, 0x000000, 0.35}, {0.3, 0x000000, 0}, {0.7, 0x000000, 0}, {1, 0x000000, 0.4}});
    cairo_paint(cr);
}

// Seven curved spines down one side, one draw each for how far out the tip
// lies.
void dragonSpines(cairo_t* cr, Rng& rng, double s) {
    for (int n = 0; n <= 6; ++n) {
        // X and W place the root, from (26, -40) down to (35, 20); B takes the tip from y = 6 to
        // 90, so lower spines hang further.
        const double X = 26 + 1.5 * n, W = 10 * n - 40, B = 6 + 14 * n;
        const double out = rng.draw();
        // The draw moves the tip sideways by up to 16 as it goes from 0 to 1: for n = 0 a draw of
        // 0.5 puts it at x = 26 + 28 + 8 = 62.
        const double Y = X + 28 - 2 * n + 16 * out;
        const V p0{s * X, W}, p3{s * Y, B};
        cairo_new_path(cr);
        tube(cr, p0, {s * (X + 22), W + 4}, {s * (Y - 10), B - 22}, p3, 5.5, 0.6, 18);
        linearSource(cr, p0.x, p0.y, p3.x, p3.y,
                     {{0, n % 2 ? 0x7a2ac0u : 0xb02aa0u, 1},
                      {0.6, n % 2 ? kMagenta : kViolet, 1},
                      {1, light(kMagenta, 0.5), 1}});
        // The path is kept so that the same spine can be outlined after its gradient fill.
        cairo_fill_preserve(cr);
        stroke(cr, 0x200a30, 0.8, 0.7);
        curve(cr, {s * (X + 2), W}, {s * (X + 22), W + 3}, {s * (Y - 10), B - 23}, p3);
        neon(cr, kMagenta, 0.45);
    }
}

// The right arm; the left is the same under a mirror.
void dragonArm(cairo_t* cr) {
    // The tube, the cross bands and the spur all read this curve, but the glow at (56, 35) is
    // written out and has to be moved by hand if the arm's end changes.
    const V arm[4] = {{14, -36}, {30, -26}, {38, 6}, {56, 34}};
    cairo_new_path(cr);
    tube(cr, arm[0], arm[1], arm[2], arm[3], 6.5, 1.4, 24);
    body(
        cr, kArmBone, 34, 0, 22, 36, kYellow,
        [&] {
            for (int j = 0; j < 12; ++j) crossBand(cr, arm, 0.06 + 0.075 * j, 6, 0.7, 0x7a6a40, 0.7);
        },
        0.9, 0.65);
    // The spur grows from the arm's centre line at t = 0.45, about (32.4, -11.5), and ends 20
    // further right and 10 lower.
    const V E = cubicAt(arm[0], arm[1], arm[2], arm[3], 0.45);
    cairo_new_path(cr);
    tube(cr, E, E + V{8, -2}, E + V{14, 2}, E + V{20, 10}, 3, 1, 10);
    plain(cr, kArmBone, E.x + 10, E.y + 4, 10, 8, kYellow, 0.7);
    pk::glowDot(cr, 56, 35, 5, kYellow, 0.9);
    pk::glowDot(cr, E.x + 20, E.y + 11, 3.5, kYellow, 0.8);
}

void dragonHead(cairo_t* cr) {
    // The back of the head closes on the axis at (0, 4); its first control
    // point carries on the cheek's line from (36, -6).
    cairo_new_path(cr);
    sym(cr, {0, -106, 14, -106, 22, -102, 24, -94, 28, -80, 34, -64, 40, -50, 44, -38, 42, -22, 36, -6, 33, 2, 20, 2, 0,
             4});
    body(
        cr, kIndigo, 0, -50, 42, 56, kMagenta,
        [&] {
            scales(cr, -44, -108, 44, 6, 5.6, kIndigo, 0.55);
            cairo_new_path(cr);
            sym(cr, {0, -103, 10, -103, 15, -94, 16, -82, 17, -70, 9, -62, 0, -62});
            linearSource(cr, 0, -100, 0, -60, {{0, 0x6a3ab0, 0.9}, {1, 0x6a3ab0, 0.25}});
            cairo_fill(cr);
            // n sets both height and half width: the top rung at y = -94 reaches 11 to each side,
            // the bottom one at -66 reaches 7, narrowing down the plate.
            for (int n = 11; n >= 7; --n) pk::line(cr, -n, -7 * n - 17, n, -7 * n - 17, 0.8, dark(0x6a3ab0, 0.5), 0.6);
            for (double s : {1.0, -1.0}) {
                curve(cr, {20 * s, -101}, {25 * s, -86}, {30 * s, -70}, {38 * s, -54});
                stroke(cr, 0x0a0418, 0.9, 1.6);
            }
        },
        1.4, 0.65);
}

// The two nostril knobs are not mirror images: their rims and holes turn
// the same way round.
struct Nostril {
    double s;
    double rimFrom, rimTo;
    double holeAngle;
};

void nostril(cairo_t* cr, const Nostril& n) {
    // s is 1 or -1 and only places the knob at x = 12 or -12. The highlight sits up and to the
    // left on both, which a mirrored context would not give.
    const double x = 12 * n.s;
    ellipse(cr, x, -94, 6, 6);
    radialSource(cr, x - 1.5, -96, 0.5, x, -94, 6, {{0, light(kViolet, 0.4), 1}, {1, dark(kViolet, 0.3), 1}});
    cairo_fill(cr);
    cairo_new_path(cr);
    // Both rims sweep 1.6 pi, 288 degrees, clockwise on screen, the right from -pi and the left
    // from 0, so their gaps lie at different places.
    cairo_arc(cr, x, -94, 4.6, n.rimFrom, n.rimTo);
    stroke(cr, 0x1a0a30, 1, 0.9);
    ellipse(cr, x, -95, 2.4, 1.6, n.holeAngle);
    fill(cr, 0x0a0410, 1);
    pk::glowDot(cr, x, -98, 5, kMagenta, 0.55);
}

void dragonMain(cairo_t* cr) {
    // Moves the whole dragon 5 down, undone by the Scope in paintNeonDragon. The layers then build
    // from the torso through spines, arms, whiskers and cheek spikes to the head, which hides the
    // inner ends of the spikes.
    cairo_translate(cr, 0, 5);
    sym(cr, {0, -10, 26, -10, 34, 20, 34, 44, 34, 66, 26, 88, 0, 90});
    body(cr, kIndigo, 0, 40, 34, 50, kMagenta, [&] { scales(cr, -36, -12, 36, 92, 6.4, kIndigo, 0.6); }, 1.2, 0.65);
    flankLines(cr, 0, 86, 24, 26);
    // Made afresh on every call and used by the spines alone, right side first.
    Rng rng(3009);
    // Seven draws go to the right side and the next seven to the left, so the spine tips differ
    // between the sides. Swapping the sides would change the picture.
    for (double s : {1.0, -1.0}) dragonSpines(cr, rng, s);
    bothSides(cr, [&] { dragonArm(cr); });
    for (double s : {1.0, -1.0}) {
        curve(cr, {24 * s, -92}, {50 * s, -98}, {78 * s, -82}, {72 * s, -50});
        // Continues the open path from (72, -50) in nearly the direction in which the first cubic
        // arrives, so the whisker bends without a visible corner.
        cairo_curve_to(cr, 68 * s, -28, 80 * s, -10, 94 * s, -14);
        neon(cr, kCyan, 0.9);
        pk::glowDot(cr, 94 * s, -14, 6, kCyan, 0.9);
    }
    for (double s : {1.0, -1.0})
        for (int k = 0; k < 3; ++k) {
            // Pointing outwards, shorter downwards.
            const double y = 11 * k - 40;
            // Roots lie at x = 30 to 32, under the head painted later; the tips come in from 54 to
            // 50 and 46. The glow below sits 2 short of each tip.
            triangle(cr, {32 * s, y - 5}, {(54 - 4 * k) * s, y + 6}, {30 * s, y + 5});
            pk::chitin(cr, kViolet, 30 * s, y - 5, 54 * s, y + 6, 0.6);
            pk::glowDot(cr, (52 - 4 * k) * s, y + 5, 2.6, kMagenta, 0.8);
        }
    dragonHead(cr);
    for (double s : {1.0, -1.0})
        for (int j = 0; j < 4; ++j) {
            // The second tooth is a fang.
            const double S = 23 + 3.2 * j, U = 9 * j - 96;
            triangle(cr, {s * S, U - 2}, {s * (S + (j == 1 ? 8 : 4)), U + 1.5}, {s * S, U + 2.2});
            fill(cr, 0xfff8ec, 1);
        }
    nostril(cr, {.s = 1, .rimFrom = -kPi, .rimTo = 0.6 * kPi, .holeAngle = 0.5});
    nostril(cr, {.s = -1, .rimFrom = 0, .rimTo = 1.6 * kPi, .holeAngle = -0.5});
    for (double s : {1.0, -1.0}) {
        curve(cr, {8 * s, -62}, {18 * s, -70}, {32 * s, -58}, {40 * s, -42});
        cairo_curve_to(cr, 32 * s, -48, 20 * s, -54, 10 * s, -56);
        cairo_close_path(cr);
        pk::chitin(cr, kViolet, 8 * s, -70, 40 * s, -42, 0.8);
        // chitin has been given the closed brow, so its upper edge is built again for the neon
        // line. The points repeat those of the first cubic and have to change with them.
        curve(cr, {8 * s, -62}, {18 * s, -70}, {32 * s, -58}, {40 * s, -42});
        neon(cr, kCyan, 0.7);
    }
    for (double s : {1.0, -1.0})
        beastEye(cr, 24 * s, -46, {.rx = 7, .ry = 5.4, .colour = kYellow, .slit = true, .angle = 0.45 * s});
    for (double s : {1.0, -1.0}) {
        pk::filigree(cr, 5 * s, -62, 14 * s, -72, 0.35 * s, 0xe8c060);
        pk::filigree(cr, 5 * s, -54, 15 * s, -48, -0.35 * s, 0xe8c060);
    }
    pk::gem(cr, 0, -58, 7, kMagenta);
    dorsalCrest(cr, -30, 40, 5, 16, 20);
}

// A satellite of the dragon: its neon fins, a scaled body darker on both
// flanks, neon flank lines, a crest down its middle and its gems.
struct Fin {
    V centre;
    // A left fin is written as pi less the right one's angles, so its angle1 is the smaller of the
    // two: 0.9 on the right becomes about 2.24 on the left.
    double angle0, angle1, radius;
    int rays;
    unsigned c;
};
// One gem in a satellite's table: its place, radius and colour.
struct Gem {
    V at;
    double r;
    unsigned c;
};
// Both satellites share one painting routine and differ in this data alone. The arrays have a
// fixed size, so the counts say how many entries are real; unused ones are zero and must stay
// outside the count.
struct Satellite {
    Fin fins[4];
    int finCount;
    // Seven x, y pairs from the top of the axis to the bottom. satellite passes the length 14 as a
    // literal, so a longer outline needs both places changed.
    double outline[14];  // the right half for sym
    V centre;
    double rx, ry;
    double grid[5];  // the scales' box and size
    // Matches the widest x of the outline, 46 for the segment and 40 for the tail, so the shade is
    // darkest right at the flanks.
    double shade;    // half width of the side shade
    double flank[4];  // flankLines' y0, y1, x0, x1
    struct {
        double y0, y1;
        int count;
        double size0, size1;
    } crest;
    Gem gems[2];
    int gemCount;
};

// Mirrored fins (the left ones from pi less the right's angles).
const Satellite kSegment = {
    .fins = {{{40, 4}, -0.2, 0.9, 32, 5, kCyan}, {{-40, 4}, kPi + 0.2, kPi - 0.9, 32, 5, kCyan}},
    .finCount = 2,
    .outline = {0, -50, 30, -50, 46, -38, 46, -4, 46, 30, 32, 50, 0, 50},
    .centre = {0, 0},
    .rx = 46,
    .ry = 50,
    .grid = {-48, -52, 48, 52, 6.4},
    .shade = 46,
    .flank = {-48, 48, 30, 30},
    .crest = {.y0 = -48, .y1 = 22, .count = 4, .size0 = 22, .size1 = 22},
    .gems = {{{18, 0}, 3.6, kMagenta}, {{-18, 0}, 3.6, kMagenta}},
    .gemCount = 2,
};
// A wide fan opening downwards under a long one, side fins at the front.
const Satellite kTailPiece = {
    .fins = {{{0, 40}, kPi / 2 - 0.9, kPi / 2 + 0.9, 62, 9, kCyan},
             {{0, 30}, kPi / 2 - 0.5, kPi / 2 + 0.5, 70, 6, kMagenta},
             {{22, -26}, -0.1, 0.8, 34, 5, kCyan},
             {{-22, -26}, kPi + 0.1, kPi - 0.8, 34, 5, kCyan}},
    .finCount = 4,
    .outline = {0, -52, 26, -52, 40, -40, 40, -14, 36, 16, 16, 44, 0, 60},
    .centre = {0, -2},
    .rx = 38,
    .ry = 58,
    .grid = {-42, -56, 42, 60, 6},
    .shade = 40,
    .flank = {-48, 40, 28, 8},
    .crest = {.y0 = -50, .y1 = 26, .count = 5, .size0 = 16, .size1 = 9},
    .gems = {{{0, 46}, 5, kYellow}},
    .gemCount = 1,
};

// Fins go first, in table order, so the body covers their roots and a later fin lies over an
// earlier one. Flank lines, crest and gems follow on top. No generator is involved.
void satellite(cairo_t* cr, const Satellite& s) {
    for (int i = 0; i < s.finCount; ++i) {
        const Fin& f = s.fins[i];
        neonFin(cr, f.centre, f.angle0, f.angle1, f.radius, f.rays, f.c);
    }
    cairo_new_path(cr);
    sym(cr, s.outline, 14);
    body(
        cr, kIndigo, s.centre.x, s.centre.y, s.rx, s.ry, kMagenta,
        [&] {
            scales(cr, s.grid[0], s.grid[1], s.grid[2], s.grid[3], s.grid[4], kIndigo, 0.6);
            sideShade(cr, s.shade);
        },
        1.3, 0.65);
    flankLines(cr, s.flank[0], s.flank[1], s.flank[2], s.flank[3]);
    dorsalCrest(cr, s.crest.y0, s.crest.y1, s.crest.count, s.crest.size0, s.crest.size1);
    for (int i = 0; i < s.gemCount; ++i) pk::gem(cr, s.gems[i].at.x, s.gems[i].at.y, s.gems[i].r, s.gems[i].c);
}

void paintNeonDragon(cairo_t* cr, int variant, int) {
    const Scope scope(cr);
    // Any int may be cast to this enum, and values other than 1 and 2 fall through to the main
    // dragon.
    switch (static_cast<BeastVariant>(variant)) {
    case BeastVariant::Segment: satellite(cr, kSegment); break;
    case BeastVariant::Tail: satellite(cr, kTailPiece); break;
    default: dragonMain(cr); break;
    }
}

}  // namespace

}  // namespace gfx::neon

namespace gfx {

SpritePainter beastPainterW2(int slot) {
    static constexpr SpritePainter kSlots[9] = {neon::paintRat,   neon::paintRaccoon, neon::paintPigeon,
                                                neon::paintAlleyCat, neon::paintBat,  neon::paintCrow,
                                                neon::paintGecko, neon::paintOpossum, neon::paintBulldog};
    // The cast turns a negative slot into a huge number, so one comparison guards both ends of the
    // table: 0 to 8 pick a beast, while 9 and -1 alike give the dragon. The result is never null.
    return static_cast<unsigned>(slot) <= 8 ? kSlots[slot] : neon::paintNeonDragon;
}

}  // namespace gfx
