// The furred beasts of the Red Canyon: the fennec (whole and bone by bone),
// the camel with its leg sprite, and the meerkat.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w1_kit.h"
#include "game/rig.h"
#include "gfx/core/paintkit.h"


// ---- fennec ------------------------------------------------------------------------------

namespace gfx::desert {

namespace {

// Paints three desert animals with cairo, either as whole pictures or, for the fennec, one rig
// bone at a time. Each public painter saves the cairo state, lays down fur shapes and ornaments
// from back to front, and restores the state, so later layers hide the joints of earlier ones. The
// fennec as a whole uses fixed coordinates, while its bone painters scale most of theirs from the
// half length and width of the bone in the rig. Within one picture the layers share a single
// random generator with a fixed or bone-derived seed, so adding or reordering draws from it alters
// the strokes that follow.
constexpr unsigned kSand = 0xdcaa68;
constexpr unsigned kTailFur = 0xd29a58;
constexpr unsigned kPale = 0xf6e6c4;
constexpr unsigned kDarkTip = 0x3a2416;
constexpr unsigned kInnerEar = 0xd88a7a;
constexpr unsigned kEarShadow = 0x7a3a34;
constexpr unsigned kEyeGlow = 0x58f0e0;

}  // namespace

// The head points towards negative y and the tail towards positive y. Tail and legs go down first,
// then the body covers their roots, and the ears come before the head for the same reason. Moving
// a layer in this sequence exposes the joints.
void fennec(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    Rng rng(1101);
    // The tail's spine starts at y = 34 while the body outline reaches down to 46, so the body
    // painted later covers the root.
    furShape(cr, taper({{0, 34}, {6, 54}, {18, 72}, {30, 84}}, {9, 15, 15, 9}, 0.5, 0.9), kTailFur, rng, 3.2, 220,
             from(-4, 20), 8, 0.9, [&] {
                 // Two overlapping spots, strong at the end and half as strong a little nearer the
                 // root, make the dark tip fade into the fur instead of ending in a hard edge.
                 blot(cr, 32, 88, 14, 12, kDarkTip, 0.95);
                 blot(cr, 26, 80, 10, 10, kDarkTip, 0.5);
             });
    // One row of the leg table. The spine needs at least three points, because the claw code reads
    // points 1 and 2 to find the direction of the foot; w0 to w2 are the widths along it, and flow
    // is the point handed to from() to steer the hair.
    struct Leg {
        Outline spine;
        double w0, w1, w2;
        unsigned colour;
        int hairs;
        Pt flow;
        double hair;
    };
    // Front legs come first, then the hind legs, which are thicker, slightly darker and hairier.
    // Left and right rows are not mirror images, which gives the animal a stride; change a row by
    // itself rather than deriving it from its partner.
    const Leg legs[4] = {
        {{{14, -20}, {23, -34}, {25, -48}}, 7, 5.5, 4.5, kSand, 63, {14, -24}, 4.2},
        {{{-16, -18}, {-27, -20}, {-34, -12}}, 7, 5.5, 4.5, kSand, 63, {-16, -22}, 4.2},
        {{{18, 26}, {30, 30}, {35, 22}}, 9, 6.5, 5, dark(kSand, 0.08), 81, {18, 22}, 5.4},
        {{{-18, 28}, {-29, 40}, {-31, 54}}, 9, 6.5, 5, dark(kSand, 0.08), 81, {-18, 24}, 5.4},
    };
    for (const Leg& leg : legs) {
        furShape(cr, taper(leg.spine, {leg.w0, leg.w1, leg.w2}, 0.4, 0.9), leg.colour, rng, 1.4, leg.hairs,
                 from(leg.flow.x, leg.flow.y), leg.hair, 0.65);
        // E is the foot end, d the unit direction of the last spine segment and p its
        // perpendicular. For the first leg dv is (2, -14), so d is about (0.14, -0.99) and p about
        // (0.99, 0.14). The 1e-6 floor prevents a division by zero if the last two points
        // coincide.
        const Pt E = leg.spine[2], dv = E - leg.spine[1], d = (1 / std::max(length(dv), 1e-6)) * dv, p{-d.y, d.x};
        for (int i = 0; i < 3; ++i) {
            // Spreads three claws across the foot: with w2 = 4.5, t is -2.475, 0 and 2.475. The
            // same t tilts the outer claws slightly outwards, and they start 2.7 beyond E.
            const double t = (i - 1) * leg.w2 * 0.55;
            const Pt at = E + (0.6 * leg.w2) * d + t * p, dir = d + (0.06 * t) * p;
            claw(cr, at.x, at.y, dir.x, dir.y, 3, 0.7);
        }
    }
    // The list holds x, y pairs for one half of the outline, from the top of the axis to the
    // bottom. The first and last x are 0 so that the mirrored half meets it on the centre line.
    furShape(cr, mir({0, -36, 17, -32, 28, -14, 30, 8, 26, 28, 16, 42, 0, 46}), kSand, rng, 2.4, 520, backward(0.045),
             7, 0.85, [&] {
                 blot(cr, 0, 6, 9, 34, dark(kSand, 0.25), 0.45);
                 blot(cr, -14, -12, 10, 16, light(kSand, 0.3), 0.35);
             });
    furShape(cr, mir({0, -48, 15, -46, 24, -36, 20, -24, 0, -20}), kPale, rng, 2.6, 160, backward(0.08), 5, 0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, -21, -36);
    cairo_curve_to(cr, -12, -26, 12, -26, 21, -36);
    goldStroke(cr, 1.6);
    for (int k = -2; k <= 2; ++k) {
        // Pendants rise towards the sides to follow the sagging collar: the middle one starts at y
        // = -29.5, the outer ones at x = ±17 start at -32.7. The collar's lowest point is -28.5,
        // so the middle link begins just above the gold line.
        const double x = 8.5 * k, y0 = -29.5 - 1.6 * std::abs(k);
        pk::line(cr, x, y0, x, y0 + 4, 0.6, kGold, 1);
        pk::gem(cr, x, y0 + 6, k == 0 ? 3 : 2, k == 0 ? kCyanGem : kRedGem);
    }
    for (int s : {1, -1}) {
        furShape(cr, taper({{10.0 * s, -56}, {28.0 * s, -72}, {46.0 * s, -88}, {58.0 * s, -97}}, {13, 13.5, 9, 2.5}, 0.4, 1.2),
                 kSand, rng, 1.6, 120, from(6 * s, -50), 5, 0.7, [&] { blot(cr, 56 * s, -95, 7, 7, dark(kSand, 0.5), 0.6); });
        shadedOutline(
            cr, taper({{13.0 * s, -59}, {29.0 * s, -73}, {45.0 * s, -87}, {54.0 * s, -93}}, {7.5, 8.5, 5.5, 1.2}, 0.3, 1),
            kInnerEar,
            [&] {
                blot(cr, 30 * s, -74, 12, 6, kEarShadow, 0.6, -0.7 * s);
                // Scatters pale hairs along the inner ear. t slides the base point along the ear's
                // slanting axis, so t = 0.5 on the right side centres on (32, -75.5) before the
                // jitter. The end point lies lower and nearer the head, with s mirroring that
                // lean.
                for (int i = 0; i < 26; ++i) {
                    const double t = 0.05 + 0.85 * rng.unit();
                    // Each random draw has its own statement, which fixes the order in which the
                    // generator is used. Folding them into the arguments of one call would leave
                    // that order to the compiler.
                    const double x0 = s * (10 + 44 * t) + 14 * rng.unit() - 7;
                    const double y0 = -57 - 37 * t + 12 * rng.unit() - 6;
                    const double y1 = y0 + 2 + 4 * rng.unit();
                    const double x1 = x0 - s * (1 + 3 * rng.unit());
                    pk::line(cr, x0, y0, x1, y1, 0.5, kPale, 0.65);
                }
            },
            0.5, 0.3);
    }
    // Hair is steered from a point just above the nose, so it runs back over the face. The outline
    // reaches x = ±25 and covers the ear roots, which start at x = ±10.
    furShape(cr, mir({0, -92, 5, -90, 9, -82, 17, -70, 25, -58, 25, -46, 15, -36, 0, -33}), kSand, rng, 1.6, 260,
             from(0, -96), 5, 0.65, [&] {
                 blot(cr, 0, -78, 8, 14, kPale, 0.85);
                 for (int s : {1, -1}) {
                     blot(cr, 12 * s, -62, 9, 7, kPale, 0.75);
                     blot(cr, 6 * s, -70, 3, 9, dark(kSand, 0.45), 0.5, -0.35 * s);
                 }
                 blot(cr, 0, -54, 9, 9, light(kSand, 0.2), 0.4);
             });
    for (int i = 0; i < 3; ++i) stud(cr, 0, -43.5 + 3.2 * i, 1.2 - 0.2 * i);
    ringedGem(cr, 0, -50, 4.25, 1.19, 3.4, kCyanGem);
    // The tilt is multiplied by s so that the two eyes mirror each other. The designated fields
    // must stay in the order in which the struct declares them.
    for (int s : {1, -1})
        beastEye(cr, 11.5 * s, -64,
                 {.r = 5, .colour = kEyeGlow, .angle = -0.45 * s, .slitWidth = 0.16, .squash = 0.62});
    ellipse(cr, 0, -89, 4.2, 3.2);
    fillWith(cr, kNose, 1);
    fillCircle(cr, -1.3, -90.2, 1.1, 0xffffff, 0.6);
    for (int s : {1, -1})
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, 4 * s, -83 + 1.6 * i);
            // Whiskers fan out because the end points are spaced wider than the roots: from the
            // first to the last, the root moves from y = -83 to -78.2 but the end from -88 to
            // -74.5.
            cairo_curve_to(cr, 12 * s, -86 + 2 * i, 18 * s, -88 + 3 * i, (22 + i) * s, -88 + 4.5 * i);
            strokeWith(cr, 0xffffff, 0.55, 0.35);
        }
    cairo_restore(cr);
}

namespace {

// In the bone painters h is half the bone's length and W its full width, with the origin at the
// bone's centre and the head end at -h. Shape coordinates are fractions of these, while hair
// lengths and small offsets such as 4 - h stay fixed whatever the size.
void boneBody(cairo_t* cr, Rng& rng, double h, double W) {
    furShape(cr, mir({0, -h, 0.32 * W, 4 - h, 0.48 * W, -0.55 * h, 0.5 * W, -0.05 * h, 0.44 * W, 0.45 * h, 0.3 * W, 0.82 * h, 0, h}),
             kSand, rng, 2.4, 620, backward(0.045), 7, 0.85, [&] {
                 // Dark flanks, a pale line down the spine.
                 linearSource(cr, -W / 2, 0, W / 2, 0,
                              {{0, 0x2a1a0e, 0.55}, {0.28, 0x2a1a0e, 0}, {0.5, 0xfff0d0, 0.28}, {0.72, 0x2a1a0e, 0}, {1, 0x2a1a0e, 0.6}});
                 // Paint fills the whole current clip, so this step depends on the body outline
                 // being the clip while the callback runs. The gradient is transparent at 0.28 and
                 // 0.72, which leaves the fur between flanks and spine untouched.
                 cairo_paint(cr);
                 blot(cr, 0, 0, 0.1 * W, 0.85 * h, dark(kSand, 0.3), 0.45);
                 for (int s : {1, -1}) {
                     blot(cr, 0.2 * W * s, -0.55 * h, 0.14 * W, 0.2 * h, light(kSand, 0.35), 0.4);
                     blot(cr, 0.18 * W * s, 0.45 * h, 0.16 * W, 0.22 * h, light(kSand, 0.25), 0.35);
                 }
             });
}

// The fur runs 4 units past one end and 2 past the other, so that it overlaps the neighbouring
// bones. Collar and pendants are set as fractions of h and W and move with the bone's size.
void boneNeck(cairo_t* cr, Rng& rng, double h, double W) {
    furShape(cr, mir({0, -h - 4, 0.36 * W, -h, 0.5 * W, -0.1 * h, 0.42 * W, h, 0, h + 2}), kPale, rng, 2.8, 200,
             backward(0.08), 5, 0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.44 * W, 0.1 * h);
    cairo_curve_to(cr, -0.2 * W, 0.6 * h, 0.2 * W, 0.6 * h, 0.44 * W, 0.1 * h);
    goldStroke(cr, 1.8);
    for (int k = -2; k <= 2; ++k) {
        const double x = 0.17 * W * k, y0 = 0.42 * h - 2 * std::abs(k);
        pk::line(cr, x, y0, x, y0 + 4, 0.6, kGold, 1);
        pk::gem(cr, x, y0 + 6, k == 0 ? 3.2 : 2.2, k == 0 ? kCyanGem : kRedGem);
    }
}

// Repeats the face layers of the whole fennec in bone coordinates. Eyes and markings scale with
// the bone, but the whiskers and the nose highlight have fixed sizes and are anchored to the tip
// at -h, so a much narrower head keeps the same whisker reach.
void boneHead(cairo_t* cr, Rng& rng, double h, double W) {
    furShape(cr,
             mir({0, -h, 0.09 * W, 3 - h, 0.17 * W, -0.72 * h, 0.32 * W, -0.25 * h, 0.48 * W, 0.18 * h, 0.46 * W, 0.62 * h,
                  0.26 * W, 0.95 * h, 0, h}),
             kSand, rng, 1.6, 320, from(0, -h - 6), 5, 0.65, [&] {
                 blot(cr, 0, -0.45 * h, 0.15 * W, 0.42 * h, kPale, 0.85);
                 for (int s : {1, -1}) {
                     blot(cr, 0.24 * W * s, 0.1 * h, 0.17 * W, 0.2 * h, kPale, 0.75);
                     blot(cr, 0.12 * W * s, -0.15 * h, 0.05 * W, 0.26 * h, dark(kSand, 0.45), 0.5, -0.35 * s);
                 }
             });
    for (int s : {1, -1})
        beastEye(cr, 0.2 * W * s, -0.02 * h,
                 {.r = 0.085 * W, .colour = kEyeGlow, .angle = -0.45 * s, .slitWidth = 0.16, .squash = 0.62});
    ellipse(cr, 0, 4 - h, 0.075 * W, 0.055 * W);
    fillWith(cr, kNose, 1);
    fillCircle(cr, -1.6, 2.8 - h, 1.3, 0xffffff, 0.6);
    for (int s : {1, -1})
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, 5 * s, 12 - h + 2 * i);
            cairo_curve_to(cr, 16 * s, 8 - h + 2.4 * i, 24 * s, 6 - h + 3.4 * i, (31 + i) * s, 6 - h + 5 * i);
            strokeWith(cr, 0xffffff, 0.55, 0.4);
        }
    ringedGem(cr, 0, 0.55 * h, 4.5, 1.26, 3.6, kCyanGem);
}

// The ear outline is symmetrical about its own axis, so e, which is 1 or -1 for the side, affects
// nothing but the lean of the inner hairs.
void boneEar(cairo_t* cr, Rng& rng, double h, double W, int e) {
    furShape(cr, mir({0, -h, 0.18 * W, -0.7 * h, 0.38 * W, -0.05 * h, 0.5 * W, 0.55 * h, 0.32 * W, h, 0, h}), kSand, rng,
             1.6, 160, from(0, h + 4), 5, 0.7, [&] { blot(cr, 0, -0.85 * h, 0.2 * W, 0.18 * h, kDarkTip, 0.6); });
    shadedOutline(
        cr, mir({0, -0.78 * h, 0.12 * W, -0.5 * h, 0.26 * W, 0, 0.32 * W, 0.55 * h, 0, 0.8 * h}), kInnerEar,
        [&] {
            blot(cr, 0, 0.1 * h, 0.22 * W, 0.4 * h, kEarShadow, 0.55);
            for (int i = 0; i < 22; ++i) {
                const double y0 = -0.6 * h + 1.3 * h * rng.unit();
                // Narrows the spread towards the tip, which is why y0 has to be computed first. At
                // y0 = -0.6h the factor is 0.52, and at 0.7h it is 0.91, so the hairs follow the
                // tapering ear.
                const double x0 = (0.52 * W * rng.unit() - 0.26 * W) * (0.4 + 0.6 * (y0 + h) / (2 * h));
                const double y1 = y0 + 2 + 4 * rng.unit();
                const double x1 = x0 + (4 * rng.unit() - 2) * e;
                pk::line(cr, x0, y0, x1, y1, 0.5, kPale, 0.65);
            }
        },
        0.5, 0.3);
}

void boneLeg(cairo_t* cr, Rng& rng, double h, double W, int e, unsigned c) {
    furShape(cr, taper({{0, h + 10}, {3.0 * e, 0.25 * h}, {-2.0 * e, -0.35 * h}, {0, -0.72 * h}}, {0.95 * W, 0.62 * W, 0.4 * W, 0.34 * W}, 0.4, 0.5),
             c, rng, 1.8, 170, from(0, h + 10), 5, 0.75, [&] {
                 blot(cr, -0.15 * W * e, 0.45 * h, 0.3 * W, 0.35 * h, light(c, 0.28), 0.35);
                 blot(cr, 0.12 * W * e, -0.2 * h, 0.15 * W, 0.3 * h, dark(c, 0.25), 0.35);
             });
    // The paw takes its colour from kSand and not from c, so front and hind paws match even though
    // the hind fur is darker.
    const unsigned paw = dark(kSand, 0.35);
    cairo_new_path(cr);
    ellipsePath(cr, 0, -0.8 * h, 0.36 * W, 0.3 * W, 0);
    // These are the bounds of the ellipse just added to the path. The shading call receives no
    // outline of its own, so path and box have to be changed together.
    const Box pawBox{-0.36 * W, -0.8 * h - 0.3 * W, 0.36 * W, -0.8 * h + 0.3 * W};
    shaded(
        cr, paw, pawBox,
        [&] {
            for (int k = -1; k <= 1; ++k) blot(cr, 0.14 * W * k, -0.8 * h - 0.08 * W, 0.07 * W, 0.08 * W, 0x2a1a12, 0.8);
            blot(cr, 0, -0.8 * h + 0.08 * W, 0.12 * W, 0.09 * W, 0x2a1a12, 0.8);
        },
        0.6, 0.5);
    for (int k = -1; k <= 1; ++k) claw(cr, 0.13 * W * k, -0.8 * h - 0.26 * W, 0.25 * k, -1, 3, 0.8);
}

// The outline runs 14 units past both ends, so successive segments overlap and the tail stays
// closed when it bends. Segment 2 is the one that gets the dark tip, at its -h end, away from the
// root.
void boneTail(cairo_t* cr, Rng& rng, double h, double W, int segment) {
    furShape(cr, mir({0, -h - 14, 0.36 * W, -h - 4, 0.52 * W, -0.2 * h, 0.5 * W, 0.5 * h, 0.4 * W, h + 8, 0, h + 14}),
             kTailFur, rng, 3.4, 260, from(0, h + 6), 8, 0.9, [&] {
                 if (segment == 2) {
                     blot(cr, 0, -0.55 * h, 0.45 * W, 0.5 * h, kDarkTip, 0.95);
                     blot(cr, 0, -0.1 * h, 0.35 * W, 0.3 * h, kDarkTip, 0.45);
                 }
                 blot(cr, -0.15 * W, 0, 0.15 * W, 0.6 * h, light(kTailFur, 0.3), 0.35);
             });
}

}  // namespace

// Draws one bone centred on the origin in its own frame; placing and turning it is up to the
// caller's cairo matrix. The beast selects the rig, and the bone's entry there supplies size,
// type, side and tail segment.
void fennecBone(cairo_t* cr, int bone, int beast) {
    const game::Skeleton* sk = game::rigFor(beast);
    // An unknown rig or an index outside it draws nothing. The test comes before cairo_save, so
    // returning here leaves no saved state behind, and it rules out negative values before the
    // cast to size_t.
    if (!sk || bone < 0 || bone >= static_cast<int>(sk->bones.size())) return;
    const game::Bone& b = sk->bones[static_cast<std::size_t>(bone)];
    const double h = b.length / 2, W = b.width;
    // The seed depends on the bone index alone: bone 0 gets 1101, bone 1 gets 1138. A bone
    // therefore starts from the same seed on every call, while its neighbours get different ones.
    Rng rng(static_cast<std::uint32_t>(bone * 37 + 1101));
    cairo_save(cr);
    cairo_new_path(cr);
    // Cases leave with break so that they reach the cairo_restore below; a return from inside the
    // switch would leave the state unbalanced.
    switch (b.type) {
        case 0: boneBody(cr, rng, h, W); break;
        case 1: boneNeck(cr, rng, h, W); break;
        case 2: boneHead(cr, rng, h, W); break;
        // The sign of the bone's x position picks the side. A bone exactly on the centre line
        // counts as the positive side, here and for the legs.
        case 4: boneEar(cr, rng, h, W, b.x >= 0 ? 1 : -1); break;
        case 5:
        case 6: boneLeg(cr, rng, h, W, b.x < 0 ? -1 : 1, kSand); break;
        // These two leg types get the same darkening that the whole fennec gives its hind legs, so
        // keep the 0.08 equal in both places.
        case 7:
        case 8: boneLeg(cr, rng, h, W, b.x < 0 ? -1 : 1, dark(kSand, 0.08)); break;
        case 9: boneTail(cr, rng, h, W, b.segment); break;
        default: break;  // 3 and anything above 9 have no picture
    }
    cairo_restore(cr);
}

}  // namespace gfx::desert
// ---- camel ------------------------------------------------------------------------------------------

namespace gfx::desert {

namespace {

constexpr unsigned kCamel = 0xcf9f62;
constexpr unsigned kCamelMark = 0x9a6a3c;

// Paints a hump centred at cy on the axis with radius R, topped by a metal disc and gem of fixed
// size. The shadow comes first, shifted right and down, because it has to show outside the hump's
// edge.
void hump(cairo_t* cr, Rng& rng, double cy, double R) {
    blot(cr, 9, cy + 10, R + 4, R, dark(kCamel, 0.65), 0.6);
    cairo_save(cr);
    ellipse(cr, 0, cy, R, 0.92 * R);
    // The inner circle sits up and to the left of the centre, so the light seems to fall from
    // there. With R = 32 and cy = -20 the highlight is at (-11.2, -32.8).
    radialSource(cr, -0.35 * R, cy - 0.4 * R, 2, 0, cy, R, {{0, light(kCamel, 0.55), 1}, {0.5, kCamel, 1}, {1, dark(kCamel, 0.5), 1}});
    // Preserving the path lets the same ellipse serve as the clip on the next line. The clip keeps
    // hair and mark inside the hump until the restore removes it.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Short near-black hairs, not tan ones.
    fur(cr, rng, {-R, cy - R, R, cy + R}, 160, from(0, cy), 0x000007, 0.9, 0.6, 0.5);
    blot(cr, 0, cy, 0.5 * R, 0.45 * R, kCamelMark, 0.4);
    cairo_restore(cr);
    circle(cr, 0, cy, 10.5);
    pk::metal(cr, 0xb08a50, -11, cy - 11, 11, cy + 11, 1);
    for (int i = 0; i < 8; ++i) stud(cr, 9 * std::cos(i * kPi / 4), cy + 9 * std::sin(i * kPi / 4), 1);
    pk::line(cr, -7, cy, 7, cy, 1.4, 0x4a3420, 0.9);
    pk::glowDot(cr, 0, cy, 9, 0x60c8ff, 0.35);
    circle(cr, 0, cy, 2.5);
    goldStroke(cr, 0.7);
    pk::gem(cr, 0, cy, 2, 0x60c8ff);
}

}  // namespace

// Layers run from tail to head: tail, body, blanket, humps, neck, ears, then head. The legs are
// not drawn here, since paintCamelLeg paints a leg as a picture of its own.
void camel(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    Rng rng(1606);
    furShape(cr, taper({{0, 86}, {4, 104}, {6, 122}}, {6, 4, 3}, 0.3, 0.6), kCamel, rng, 1, 30, backward(0.05), 4, 0.6);
    furShape(cr, taper({{5, 118}, {7, 134}}, {5, 6}, 0.3, 1), 0x3a2a1c, rng, 2.4, 40, backward(0.05), 4, 0.6);
    furShape(cr, mir({0, -54, 22, -52, 35, -36, 39, -6, 39, 42, 33, 72, 20, 88, 0, 92}), kCamel, rng, 2, 420,
             backward(0.035), 7, 0.9, [&] { blot(cr, 0, 20, 12, 60, dark(kCamel, 0.25), 0.35); }, 1.0);
    // Kept in a variable because it is used twice, once for the shaded cloth and again for the
    // gold edge, which must trace exactly the same shape.
    const Outline blanket = mir({0, 6, 30, 4, 40, 12, 40, 24, 30, 30, 0, 28});
    shadedOutline(
        cr, blanket, 0xa82a2a,
        [&] {
            for (int i = 0; i < 9; ++i) {
                // Nine diamonds are centred from x = -36 to 36. Each is 8 wide at a step of 9,
                // which leaves a gap of 1 between them.
                const double x = -36 + 9 * i;
                polygon(cr, {{x, 12}, {x + 4, 17}, {x, 22}, {x - 4, 17}});
                fillWith(cr, kCyanGem, 0.8);
            }
        },
        0.8, 0.4);
    smoothPath(cr, blanket);
    goldStroke(cr, 1.2);
    for (int k : {1, -1})
        for (int j = 0; j < 3; ++j) {
            pk::line(cr, 40 * k, 10 + 7 * j, 46 * k, 13 + 7 * j, 0.8, kGold, 1);
            ellipse(cr, 47 * k, 14 + 7 * j, 2.2, 3, 0.6 * k);
            fillWith(cr, j == 1 ? kCyanGem : kRedGem, 1);
        }
    // The humps overlap the blanket's edges: the first reaches down to about y = 9.4 and the
    // second up to about 23.3, while the cloth spans roughly 4 to 30. Drawn earlier, they would be
    // cut off by it.
    hump(cr, rng, -20, 32);
    hump(cr, rng, 50, 29);
    furShape(cr, taper({{0, -50}, {-8, -82}, {-2, -114}, {0, -134}}, {13, 10.5, 9.5, 9}, 0.7, 0.7), kCamel, rng, 1.8, 180,
             backward(0.06), 6, 0.8, [&] {
                 // The remainder alternates between 0 and 1, so the marks zigzag between x = -3
                 // and -2 as they climb the neck from y = -60 to -125.
                 for (int i = 0; i < 6; ++i) blot(cr, (i % 2) - 3, -60 - 13 * i, 4, 6, kCamelMark, 0.45);
             });
    for (int k : {1, -1}) {
        ellipse(cr, 12 * k, -134, 3.2, 6.5, 0.55 * k);
        // The 12.0 matters: a braced initialiser rejects narrowing from a non-constant int such as
        // 12 * k to double. The empty braces mean no extra painting inside the ear.
        shaded(cr, kCamel, {12.0 * k - 5, -141, 12.0 * k + 5, -127}, {}, 0.6, 0.5);
        blot(cr, 12 * k, -134, 1.4, 3.6, dark(kCamel, 0.4), 0.6, 0.55 * k);
    }
    furShape(cr, mir({0, -176, 6, -175, 8.5, -170, 9.5, -160, 12, -150, 13, -142, 11, -135, 0, -132}), kCamel, rng, 1, 170,
             backward(0.06), 4, 0.6, [&] {
                 blot(cr, 0, -150, 7, 13, light(kCamel, 0.25), 0.55);
                 blot(cr, 0, -170, 6.5, 5, 0xe8c890, 0.75);
                 blot(cr, 0, -140, 9, 5, kCamelMark, 0.4);
             });
    for (int k : {1, -1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 1.5 * k, -173.5);
        cairo_curve_to(cr, 3.5 * k, -173, 4.8 * k, -171, 5 * k, -168.5);
        strokeWith(cr, kNose, 0.85, 1.1);
    }
    for (int k : {1, -1}) {
        ellipse(cr, 12.2 * k, -153, 2.2, 4, -0.35 * k);
        fillWith(cr, 0x2a1a10, 1);
        pk::glowDot(cr, 12.6 * k, -155, 2.2, 0x60f0e0, 0.6);
        pk::line(cr, 10.5 * k, -157.5, 13.2 * k, -158.5, 0.7, dark(kCamel, 0.5), 0.8);
    }
    cairo_new_path(cr);
    // The strap ends at x = ±9.5, y = -160, which is a point of the head outline, so reshaping the
    // head means moving these ends too.
    cairo_move_to(cr, -9.5, -160);
    cairo_curve_to(cr, -4, -162.5, 4, -162.5, 9.5, -160);
    goldStroke(cr, 0.9);
    circle(cr, 0, -161.5, 2.5);
    goldStroke(cr, 0.7);
    pk::gem(cr, 0, -161.5, 2, kCyanGem);
    cairo_restore(cr);
}

namespace {

// ---- meerkat ---------------------------------------------------------------------------------------------

constexpr unsigned kMeerkat = 0xc8a070;
constexpr unsigned kMeerkatDark = 0x3a2a1e;

}  // namespace

// Shares the fennec's layering, with tail and limbs under the body and ears under the head, but
// the limbs are exact mirror images and are built in one loop over k.
void meerkat(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    Rng rng(1707);
    furShape(cr, taper({{0, 42}, {6, 62}, {14, 78}, {10, 92}}, {7, 5, 3.5, 2}, 0.4, 0.8), kMeerkat, rng, 1, 70, from(0, 30),
             4, 0.6, [&] { blot(cr, 10, 90, 6, 7, kMeerkatDark, 0.95); });
    for (int k : {1, -1}) {
        const Outline hind = taper({{18.0 * k, 28}, {28.0 * k, 38}, {32.0 * k, 50}}, {8, 6, 4.5}, 0.7, 0.7);
        const Outline front = taper({{14.0 * k, -28}, {22.0 * k, -38}, {24.0 * k, -50}}, {6, 4.5, 3.6}, 0.7, 0.7);
        furShape(cr, hind, kMeerkat, rng, 1.2, 50, from(16 * k, 22), 4, 0.6);
        furShape(cr, front, kMeerkat, rng, 1, 40, from(12 * k, -22), 3.5, 0.55);
        for (int j = -1; j <= 1; ++j) {
            // Front claws point to negative y and hind claws to positive y, each set starting 3
            // units beyond the end of its limb's spine at ±50. The 0.3 * j fans the outer two
            // apart.
            claw(cr, 24 * k + 1.8 * j, -53, 0.3 * j, -1, 4.5, 0.6);
            claw(cr, 32 * k + 1.8 * j, 53, 0.3 * j, 1, 3.5, 0.6);
        }
    }
    furShape(cr, mir({0, -42, 16, -38, 25, -20, 27, 6, 24, 30, 13, 44, 0, 48}), kMeerkat, rng, 1.8, 420, backward(0.05), 6,
             0.75, [&] {
                 for (int j = 0; j < 7; ++j) {
                     // Seven stripes lie 6.5 apart, from m = -2 to 37. Their ends sit at m + 4 and
                     // the middle at m - 0.5, so they bow towards the head.
                     const double m = 6.5 * j - 2;
                     cairo_new_path(cr);
                     cairo_move_to(cr, -26, m + 4);
                     cairo_curve_to(cr, -10, m - 2, 10, m - 2, 26, m + 4);
                     strokeWith(cr, kMeerkatDark, 0.45, 2.4);
                 }
                 blot(cr, -10, -16, 8, 14, light(kMeerkat, 0.3), 0.35);
             });
    cairo_new_path(cr);
    cairo_move_to(cr, -25, -16);
    cairo_curve_to(cr, -10, -24, 10, -24, 25, -16);
    goldStroke(cr, 1.3);
    circle(cr, 0, -20, 7.5);
    pk::metal(cr, kGold, -7, -27, 7, -13, 0.8);
    pk::gem(cr, 0, -20, 4.4, kCyanGem);
    // Six studs stand 60 degrees apart at radius 6.2, in the band between the gem's 4.4 and the
    // disc's edge at 7.5.
    for (int j = 0; j < 6; ++j) stud(cr, 6.2 * std::cos(j * kPi / 3), -20 + 6.2 * std::sin(j * kPi / 3), 0.9);
    for (int k : {1, -1}) {
        ellipse(cr, 18 * k, -54, 4, 5.5, 0.4 * k);
        shaded(cr, kMeerkatDark, {18.0 * k - 4, -60, 18.0 * k + 4, -48}, {}, 0.5, 0.5);
    }
    furShape(cr, mir({0, -87, 5, -85, 10, -78, 16, -68, 20, -56, 16, -46, 0, -42}), light(kMeerkat, 0.1), rng, 1.2, 220,
             from(0, -90), 4, 0.55, [&] {
                 blot(cr, 0, -56, 7, 8, dark(kMeerkat, 0.3), 0.6);
                 // The dark patches share their centre with the eyes drawn after the head, so the
                 // two must be moved together.
                 for (int k : {1, -1}) blot(cr, 10.5 * k, -66, 6.5, 8.5, kMeerkatDark, 0.95, -0.35 * k);
             });
    ellipse(cr, 0, -85.5, 3, 2.3);
    fillWith(cr, kNose, 1);
    for (int k : {1, -1})
        beastEye(cr, 10.5 * k, -66, {.r = 3.6, .colour = 0xffc030, .angle = -0.5 * k, .slitWidth = 0, .squash = 0.8});
    cairo_restore(cr);
}

}  // namespace gfx::desert

namespace gfx {

// Draws a single leg in its own frame, from the joint near the origin to the foot at y = -34, so
// the caller can place and swing it about the joint. It uses the camel's own fur colour to match
// the body.
void paintCamelLeg(cairo_t* cr, int, int) {
    using namespace desert;
    cairo_save(cr);
    cairo_new_path(cr);
    Rng rng(1616);
    furShape(cr, taper({{0, 2}, {0, -16}, {0, -30}}, {9, 6.5, 5}, 0.4, 0.5), kCamel, rng, 1, 50, from(0, 2), 3, 0.6);
    blot(cr, 0, -16, 4.6, 3.6, pk::dark(kCamel, 0.3), 0.55);
    // The foot is drawn over the lower end of the leg, whose spine stops at -30, inside this
    // ellipse, so no gap shows. The line that follows runs from near its front edge to just past
    // its centre and divides the front into two toes.
    ellipse(cr, 0, -34, 7.5, 5.8);
    shaded(cr, 0x5a4030, {-8, -40, 8, -28}, {}, 0.6, 0.5);
    pk::line(cr, 0, -39.5, 0, -33, 0.8, kNose, 0.8);
    cairo_restore(cr);
}

}  // namespace gfx
