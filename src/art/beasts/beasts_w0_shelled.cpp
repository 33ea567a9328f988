// The shelled beasts of the Coral Coast: the crab, the sea turtle and the
// lobster, their plates set with gold and pearls.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "art/beasts/beasts_w0_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::sea {

// ---- crab -------------------------------------------------------------------------

namespace {

constexpr unsigned kCrabLeg = 0xc84a34;
// Body colour of the carapace. The claw arms start in kCrabLeg and shade into this one, so limbs
// and shell read as one animal.
constexpr unsigned kCrab = 0xe0533a;

// Tubercles: bump shading at a reduced alpha.
void tubercle(cairo_t* cr, double x, double y, double q, unsigned c, double alpha) { bumpFill(cr, x, y, q, c, alpha); }

}  // namespace

// Paints back to front: legs, claw arms, eye stalks and antennae first, then the carapace over
// their inner ends, then gold, gem and barnacles. The hips, such as (44, -8), lie inside the shell
// outline, so the joins never show; moving the shell earlier would expose them. Fixed seeds make
// the picture the same on each call.
void paintCrab(cairo_t* cr, int, int) {
    struct Leg {
        Pt hip, knee, tip;
    };
    // The right side only, in painting order. The lambda m negates x for s = -1, so an edit here
    // moves both legs of a pair.
    static constexpr Leg kLegs[4] = {{{44, -8}, {78, -20}, {104, -10}},
                                     {{50, 6}, {88, 2}, {112, 18}},
                                     {{50, 20}, {86, 28}, {106, 50}},
                                     {{44, 32}, {72, 50}, {86, 78}}};
    cairo_save(cr);
    cairo_new_path(cr);
    for (int s : {1, -1}) {
        auto m = [s](Pt p) { return Pt{s * p.x, p.y}; };
        for (const Leg& leg : kLegs) {
            const Pt hip = m(leg.hip), knee = m(leg.knee), tip = m(leg.tip);
            // The midpoint is lifted by 3 (y grows downwards) to arch the upper leg. For the first
            // leg, (44, -8) to (78, -20) has its midpoint at (61, -14), which becomes (61, -17).
            tube(cr, spline({hip, {(hip.x + knee.x) / 2, (hip.y + knee.y) / 2 - 3}, knee}, 6), 6.5, 5.5, kCrabLeg,
                 light(kCrabLeg, 0.1), 0.9);
            // The bend is worked out in right-side coordinates and only then mirrored by m. Adding
            // the 2 to an already mirrored x would push the left leg inwards instead of outwards.
            tube(cr, spline({knee, m({(leg.knee.x + leg.tip.x) / 2 + 2, (leg.knee.y + leg.tip.y) / 2 - 1}), tip}, 6), 5,
                 1.6, light(kCrabLeg, 0.05), mix(kCrabLeg, kCream, 0.5), 0.9);
            // Hides the seam between the two tubes, so it has to come after both.
            bump(cr, knee.x, knee.y, 5.2, dark(kCrabLeg, 0.1));
            // Bristles at 1/4, 1/2 and 3/4 of the straight chord from knee to tip. The chord
            // ignores the slight bow of the tube, and the factor s makes them lean outwards on
            // both sides.
            for (int j = 1; j <= 3; ++j) {
                const Pt p = knee + (j / 4.0) * (tip - knee);
                pk::line(cr, p.x, p.y, p.x + 2.5 * s, p.y - 2.5, 0.5, kCream, 0.7);
            }
        }
    }
    for (int s : {1, -1}) {
        tube(cr, spline({{36.0 * s, -24}, {52.0 * s, -12}, {64.0 * s, -12}}, 8), 9, 10, kCrabLeg, kCrab, 0.9);
        tube(cr, spline({{64.0 * s, -12}, {72.0 * s, -18}, {74.0 * s, -28}}, 8), 11, 10, kCrab, light(kCrab, 0.08), 0.9);
        bump(cr, 64 * s, -12, 9, kCrab);
        for (int i = 0; i < 4; ++i) {
            // Spikes fan from nearly upright towards the outside: for s = 1 the first leans 0.2
            // radians right of straight up. Multiplying the lean by s before subtracting the
            // quarter turn mirrors the fan. Roots lie 8 from the joint's centre, inside its bump
            // of radius 9, and tips 13 from it.
            const double a = (0.2 + 0.45 * i) * s - kPi / 2;
            const Pt b{64 * s + 8 * std::cos(a), -12 + 8 * std::sin(a)};
            cairo_new_path(cr);
            cairo_move_to(cr, b.x - 1.6, b.y);
            cairo_line_to(cr, b.x + 5 * std::cos(a), b.y + 5 * std::sin(a));
            cairo_line_to(cr, b.x + 1.6, b.y);
            cairo_close_path(cr);
            fillWith(cr, light(kCream, 0.3), 1);
        }
    }
    for (int s : {1, -1}) {
        tube(cr, {{12.0 * s, -40}, {15.0 * s, -52}, {17.0 * s, -60}}, 3.2, 2.6, kCrabLeg, light(kCrabLeg, 0.2), 0.6);
        beastEye(cr, 17 * s, -62, {.r = 5.5, .colour = kGlowCyan, .pupil = 0, .glow = 0.7});
    }
    for (int s : {1, -1}) pk::antenna(cr, 5 * s, -44, 10 * s, -72, -3 * s, kCream, kCoral);

    // Right half of the carapace, from the top of the axis to its bottom; both ends need x = 0 for
    // the mirrored halves to meet. Each addBez continues from the last point, so the order of the
    // pieces is the shape. The eight plain points between the curves make the toothed front edge.
    Curve shell{{0, -46}};
    addBez(shell, {12, -48}, {22, -46}, {28, -42}, 6);
    for (Pt p : {Pt{36, -44}, Pt{40, -36}, Pt{48, -38}, Pt{50, -30}, Pt{58, -30}, Pt{58, -22}, Pt{66, -20}, Pt{62, -10}})
        shell.push_back(p);
    addBez(shell, {66, 12}, {52, 38}, {30, 48}, 12);
    addBez(shell, {18, 54}, {8, 54}, {0, 54}, 6);
    cairo_new_path(cr);
    symPath(cr, shell);
    // dropShadow leaves the path current but skin consumes it, so the outline is laid again for
    // rim. rim keeps it too, hence the explicit new path before the clip is set up.
    dropShadow(cr, 6, 0.45);
    skin(cr, kCrab, 0, -2, 66, 52, 1.3);
    symPath(cr, shell);
    rim(cr, 7);
    cairo_new_path(cr);
    // Everything up to the matching restore is cut to the shell. The random boxes below are wider
    // than the outline in places, and the clip is what keeps their dots off the legs and
    // background.
    cairo_save(cr);
    symPath(cr, shell);
    cairo_clip(cr);
    // strokeWith consumes the first groove, so the second starts from an empty path with its own
    // width.
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 16 * s, -30);
        cairo_curve_to(cr, 10 * s, -10, 10 * s, 10, 20 * s, 32);
        strokeWith(cr, dark(kCrab, 0.5), 0.45, 2.2);
        cairo_move_to(cr, 30 * s, -24);
        cairo_curve_to(cr, 42 * s, -10, 46 * s, 6, 40 * s, 22);
        strokeWith(cr, dark(kCrab, 0.45), 0.35, 1.6);
    }
    pk::line(cr, -11, 2, 11, 2, 2, dark(kCrab, 0.5), 0.45);
    Rng rng(303);
    // Each draw has its own statement because the order in which C++ evaluates function arguments
    // is unspecified, and the sequence fixes the picture. Here it runs x, y, size, with x in
    // -62..62 and y in -44..50.
    for (int i = 0; i < 160; ++i) {
        const double x = 124 * rng.unit() - 62;
        const double y = 94 * rng.unit() - 44;
        const double q = 0.7 + 0.9 * rng.unit();
        tubercle(cr, x, y, q, light(kCrab, 0.25), 0.8);
    }
    // The order here is radius, y, x, unlike the loop above. Making the two alike would move the
    // spots, and so would a change to the number of tubercles, since both loops share one
    // generator.
    for (int i = 0; i < 30; ++i) {
        const double r = 1.5 + 1.5 * rng.unit();
        const double y = 90 * rng.unit() - 40;
        const double x = 120 * rng.unit() - 60;
        pk::glowDot(cr, x, y, r, kPearl, 0.25);
    }
    cairo_restore(cr);
    for (int s : {1, -1}) {
        pk::filigree(cr, 8 * s, -16, 26 * s, -30, 0.35 * s, kGold);
        pk::filigree(cr, 8 * s, 0, 30 * s, 6, -0.3 * s, kGold);
        pk::filigree(cr, 6 * s, 14, 22 * s, 30, 0.3 * s, kGold);
        pearl(cr, 8 * s, -40, 2.1);
        pearl(cr, 17 * s, -39.5, 2.1);
        pearl(cr, 26 * s, -39, 2.1);
    }
    // ellipse only adds a sub-path, so the path is emptied first. The gold ring of radii 9 and 10
    // leaves a margin around the gem of size 7.
    cairo_new_path(cr);
    ellipse(cr, 0, -6, 9, 10);
    goldStroke(cr, 2);
    pk::gem(cr, 0, -6, 7, kTeal);
    // The barnacles are deliberately not mirrored and sit on top of the finished shell.
    barnacle(cr, -36, 30, 5);
    barnacle(cr, -28, 38, 3.2);
    barnacle(cr, 42, 24, 4.2);
    barnacle(cr, 8, 42, 3.6);
    cairo_restore(cr);
}

// ---- sea turtle -------------------------------------------------------------------

namespace {

constexpr unsigned kTurtleSkin = 0x3f8a7a;
constexpr unsigned kShell = 0x2a7a6a;
constexpr unsigned kBronze = 0xc8903a;

// How a flipper is shaded: its skin's ellipse, the drop shadow's offset,
// the box its scales of side `cell` cover, and a rim or none.
struct FlipperLook {
    Pt centre;
    double rx, ry;
    double shadow;
    // The box has to span the whole outline: overshoot is clipped away, but a box that is too
    // small leaves bare skin at the edge.
    double x0, y0, x1, y1;
    double cell;
    bool edged;
};

// A flipper outline shaded, scaled and rimmed; the scale generator runs on.
void flipper(cairo_t* cr, const std::function<void()>& outline, const FlipperLook& f, Rng& scales) {
    // The callback must start a new path and lay the same outline each time. It runs two or three
    // times because skin and cairo_clip each consume the path, while dropShadow does not.
    outline();
    dropShadow(cr, f.shadow, 0.4);
    skin(cr, kTurtleSkin, f.centre.x, f.centre.y, f.rx, f.ry, 1);
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    scaleSkin(cr, f.x0, f.y0, f.x1, f.y1, f.cell, kTurtleSkin, scales);
    cairo_restore(cr);
    // By this point the clip is lifted and no path copy has been made, so returning early leaves
    // nothing to undo.
    if (!f.edged) return;
    outline();
    // Copied before cairo_clip empties the current path. The copy belongs to this function and is
    // destroyed after the last stroke that uses it.
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Shade: the outline moved up and left, clipped to the inside, darkens the lower right edges.
    // k runs 1, 0.7, 0.4, so widths are 4, 2.8 and 1.6; where all three overlap, their alphas of
    // about 0.117 build up to roughly 0.31.
    for (int n = 0; n < 3; ++n) {
        const double k = 1 - 0.3 * n;
        strokeMoved(cr, shape, -2 * k, -2 * k, 0x000000, 0.35 / 3, 4 * k);
    }
    // The light counterpart, moved down and right so that it shows inside the upper left edges, in
    // two strokes of width 2.4 and 1.32.
    for (double k : {1.0, 0.55}) strokeMoved(cr, shape, 1.4 * k, 1.4 * k, 0xffffff, 0.15, 2.4 * k);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_path_destroy(shape);
}

// The four flippers, front with their claws and rear, their scales drawn
// from `scales`.
void turtleFlippers(cairo_t* cr, Rng& scales) {
    const unsigned F = kTurtleSkin;
    // Right front, right rear, left front, left rear: the one scale generator runs through them in
    // this order, so swapping flippers changes their scales. The outline lambdas capture s by
    // reference and are used only within their own pass.
    for (int s : {1, -1}) {
        auto front = [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, 50 * s, -52);
            cairo_curve_to(cr, 72 * s, -76, 108 * s, -60, 122 * s, -18);
            cairo_curve_to(cr, 110 * s, -22, 82 * s, -26, 56 * s, -22);
            cairo_close_path(cr);
        };
        // The box edges are chosen by side rather than multiplied by s, which keeps x0 below x1:
        // on the left they are -124 and -48, where plain mirroring would give -48 and -124.
        flipper(cr, front,
                {.centre = {84.0 * s, -46},
                 .rx = 40,
                 .ry = 26,
                 .shadow = 4,
                 .x0 = s > 0 ? 48.0 : -124.0,
                 .y0 = -78,
                 .x1 = s > 0 ? 124.0 : -48.0,
                 .y1 = -16,
                 .cell = 7.5,
                 .edged = true},
                scales);
        // x, y and radius for the right flipper, shrinking towards its tip; only x is mirrored.
        const double claws[5][3] = {{62, -62, 3.6}, {74, -54, 3.3}, {86, -46, 3.0}, {98, -40, 2.7}, {110, -34, 2.4}};
        for (const auto& c : claws) bump(cr, c[0] * s, c[1], c[2], light(F, 0.3));
        auto rear = [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, 34 * s, 80);
            cairo_curve_to(cr, 52 * s, 86, 72 * s, 100, 74 * s, 116);
            cairo_curve_to(cr, 60 * s, 116, 40 * s, 106, 26 * s, 94);
            cairo_close_path(cr);
        };
        flipper(cr, rear,
                {.centre = {52.0 * s, 98},
                 .rx = 22,
                 .ry = 18,
                 .shadow = 3,
                 .x0 = s > 0 ? 24.0 : -78.0,
                 .y0 = 78,
                 .x1 = s > 0 ? 78.0 : -24.0,
                 .y1 = 118,
                 .cell = 6,
                 .edged = false},
                scales);
    }
}

}  // namespace

// Paints flippers, tail, neck and head before the shell, which then covers their inner ends. The
// generator seeded for the flipper scales goes on to place the marks on the shell plates, so a
// change in how many draws the flippers take alters the shell as well.
void paintSeaTurtle(cairo_t* cr, int, int) {
    const unsigned F = kTurtleSkin, S = kShell, G = kBronze;
    struct Plate {
        double x, y, rx, ry;
    };
    std::vector<Plate> plates = {{0, -56, 20, 14}, {0, -24, 22, 15}, {0, 10, 22, 15}, {0, 42, 22, 15}, {0, 72, 18, 11}};
    // Adds four plates per side to the five along the axis, 13 in all. Their order matters because
    // each plate takes 14 draws in turn from the shared generator.
    for (int s : {1, -1})
        for (Plate p : {Plate{40, -54, 16, 13}, Plate{46, -16, 15, 17}, Plate{46, 42, 15, 17}, Plate{38, 74, 14, 10}})
            plates.push_back({s * p.x, p.y, p.rx, p.ry});

    cairo_save(cr);
    cairo_new_path(cr);
    Rng scales(505);
    turtleFlippers(cr, scales);
    tube(cr, {{0, 94}, {2, 104}, {0, 112}}, 6, 2, F, dark(F, 0.1), 0.9);
    // The neck runs from under the shell's upper edge at y = -78 to behind the head, whose lower
    // edge is at -84, so both of its ends are hidden once those are painted.
    tube(cr, {{0, -70}, {0, -82}, {0, -90}}, 15, 14, F, F, 0.9);

    cairo_new_path(cr);
    cairo_move_to(cr, 0, -128);
    cairo_curve_to(cr, 14, -128, 21, -114, 20, -100);
    cairo_curve_to(cr, 19, -88, 12, -84, 0, -84);
    cairo_curve_to(cr, -12, -84, -19, -88, -20, -100);
    cairo_curve_to(cr, -21, -114, -14, -128, 0, -128);
    cairo_close_path(cr);
    dropShadow(cr, 3, 0.4);
    skin(cr, light(F, 0.05), 0, -106, 20, 22, 1.1);
    const double headScales[7][4] = {{0, -116, 6, 5}, {-8, -110, 5, 5}, {8, -110, 5, 5}, {0, -104, 5, 4},
                                     {-11, -96, 5, 5}, {11, -96, 5, 5}, {0, -94, 6, 4}};
    for (const auto& e : headScales) {
        cairo_new_path(cr);
        ellipse(cr, e[0], e[1], e[2], e[3]);
        // The fill preserves the ellipse so that strokeWith can outline the same path and then
        // consume it.
        pk::src(cr, light(F, 0.25), 0.4);
        cairo_fill_preserve(cr);
        strokeWith(cr, dark(F, 0.6), 0.75, 0.8);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, -5, -126);
    cairo_curve_to(cr, -2, -130, 2, -130, 5, -126);
    strokeWith(cr, 0x2a2420, 0.85, 1.6);
    for (int s : {1, -1}) beastEye(cr, 14 * s, -108, {.r = 4.6, .colour = 0xe8b040, .pupil = 0, .glow = 0.5});
    pk::gem(cr, 0, -112, 3.2, kCoral);

    cairo_new_path(cr);
    ellipse(cr, 0, 10, 74, 88);
    dropShadow(cr, 7, 0.5);
    skin(cr, S, 0, 6, 74, 88, 1.4);
    cairo_save(cr);
    cairo_new_path(cr);
    ellipse(cr, 0, 10, 74, 88);
    cairo_clip(cr);
    const unsigned bead = mix(S, G, 0.35);
    // 26 divisions of the shell's border. g rises by 2, so the angle steps by 2 pi / 26 and the
    // last value, 50, stops one step short of a full turn. The lines run past the 74 by 88 rim and
    // are trimmed by the clip.
    for (int g = 0; g <= 50; g += 2) {
        const double t = kPi * g / 26;
        pk::line(cr, 62 * std::cos(t), 75 * std::sin(t) + 10, 76 * std::cos(t), 90 * std::sin(t) + 10, 1.4, dark(S, 0.6),
                 0.75);
        // Half a step on from the line, so each bead sits in the middle of its cell: the first
        // line is at 0, its bead at pi / 26, the next line at 2 pi / 26.
        const double u = t + kPi / 26, cx = 68 * std::cos(u), cy = 82 * std::sin(u) + 10;
        disc(cr, cx, cy, 3.4);
        // The gradient's inner centre is shifted up and left by 0.35 and 0.4 of the radius 3.4,
        // which puts the highlight on the lit side.
        radialSource(cr, cx - 1.19, cy - 1.36, 0, cx, cy, 3.4,
                     {{0, light(bead, 0.6), 0.6}, {0.45, bead, 0.6}, {0.85, dark(bead, 0.35), 0.6}, {1, dark(bead, 0.6), 0.36}});
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // Drawn after the dividing lines to cover their inner ends, which start just inside it at
    // radii 62 and 75.
    ellipse(cr, 0, 10, 63, 76);
    strokeWith(cr, dark(S, 0.6), 0.85, 2.2);
    for (const Plate& p : plates) {
        for (int i = 0; i < 7; ++i) {
            // Within 1.3 radians either side of straight down, so the marks gather in the lower
            // part of the plate.
            const double a = kPi / 2 - 1.3 + 2.6 * scales.unit();
            const double k = 0.35 + 0.45 * scales.unit();
            cairo_save(cr);
            cairo_translate(cr, p.x + 0.5 * p.rx * std::cos(a), p.y + 0.5 * p.ry * std::sin(a));
            cairo_rotate(cr, a);
            cairo_scale(cr, k * p.rx, 0.28 * k * p.rx);
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            radialSource(cr, 0, 0, 0, 0, 0, 1, {{0, light(G, 0.15), 0.55}, {1, G, 0}});
            cairo_restore(cr);
            cairo_fill(cr);
        }
        // Nested rings from the outside in, the innermost light and the others dark. Dividing by
        // 3.4 rather than 3 keeps the largest inside the plate: for rx = 22 the radii are about
        // 19.4, 12.9 and 6.5.
        for (int m = 3; m >= 1; --m) {
            cairo_new_path(cr);
            ellipse(cr, p.x, p.y, p.rx * m / 3.4, p.ry * m / 3.4);
            strokeWith(cr, m == 1 ? light(S, 0.35) : dark(S, 0.3), 0.35, 0.9);
        }
        pk::glowDot(cr, p.x - 0.25 * p.rx, p.y - 0.3 * p.ry, 0.6 * p.rx, 0xffffff, 0.18);
    }
    cairo_restore(cr);

    cairo_save(cr);
    cairo_new_path(cr);
    ellipse(cr, 0, 10, 63, 76);
    cairo_clip(cr);
    // Heights of the cross seams, set in the gaps between the axis plates: the plate at y = -24
    // with ry = 15 spans -39 to -9 and lies between -40 and -7. Moving a plate means moving its
    // seams.
    const double bars[6] = {-70, -40, -7, 26, 58, 86};
    for (int m = 0; m < 6; ++m) {
        // These half lengths must match the x values 14 and 20 of the zigzag below, whose corners
        // land on the bar ends.
        const double h = (m == 0 || m == 5) ? 14 : 20;
        cairo_new_path(cr);
        cairo_move_to(cr, -h, bars[m]);
        cairo_line_to(cr, h, bars[m]);
        goldStroke(cr, 1.6);
    }
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 14 * s, -70);
        // Goes out to x = 26 halfway between two bars and back in to the end of the next one. The
        // first pass gives (26, -55), then (20, -40).
        for (int m = 1; m <= 5; ++m) {
            cairo_line_to(cr, 26 * s, (bars[m - 1] + bars[m]) / 2);
            cairo_line_to(cr, (m == 5 ? 14 : 20) * s, bars[m]);
        }
        goldStroke(cr, 1.6);
        // Start and end of each strap on the right side. Three of the four start on a corner of
        // the zigzag, such as (26, -55), so they have to follow any change to the bars.
        const double straps[4][4] = {{26, -55, 56, -62}, {20, -40, 66, -36}, {20, 14, 66, 14}, {20, 58, 60, 64}};
        for (const auto& st : straps) {
            cairo_new_path(cr);
            cairo_move_to(cr, st[0] * s, st[1]);
            cairo_line_to(cr, st[2] * s, st[3]);
            goldStroke(cr, 1.6);
        }
    }
    cairo_restore(cr);
    // Pearls sit on every second dividing line, between beads: angle (2k + 1) pi / 13 equals pi g
    // / 26 for g = 4k + 2, so k = 0 falls on the line at g = 2.
    for (int k = 0; k < 13; ++k) {
        const double u = (2 * k + 1) * kPi / 13;
        pearl(cr, 68 * std::cos(u), 82 * std::sin(u) + 10, 1.9);
    }
    // A generator of its own keeps the twigs independent of the scale draws. The second twig
    // continues after the 28 draws of the first, so changing the first one's depth reshapes both.
    Rng coral(77);
    coralTwig(cr, -46, 76, -2, 10, 3, kCoral, coral);
    coralTwig(cr, 54, 68, -1, 8, 2, 0xff9a7a, coral);
    barnacle(cr, -20, 86, 4);
    barnacle(cr, 24, -66, 3.5);
    barnacle(cr, 60, 20, 3);
    pk::gem(cr, 0, -24, 5, kGlowCyan);
    pk::gem(cr, 0, 42, 5, kGlowCyan);
    // The mounts use the centres of two of the side plates, (46, -16) and (46, 42), and must move
    // with them.
    for (int s : {1, -1}) {
        mount(cr, 46 * s, -16, 15, 0x2a3a3a);
        mount(cr, 46 * s, 42, 15, 0x2a3a3a);
    }
    cairo_restore(cr);
}

// ---- lobster ------------------------------------------------------------------------------

namespace {

constexpr unsigned kLobster = 0x2456b0;
constexpr unsigned kLobsterDeep = 0x2a4a90;

// A leaf-shaped tail plate from root a to tip b, 9 units wide each side.
void tailPlate(cairo_t* cr, Pt a, Pt b, unsigned c) {
    // The root and tip must differ, since the normal is divided by their distance. The offsets of
    // 9 and 9.9 belong to control points, which the curve does not reach: halfway along, it lies
    // 3/8 * 9 + 3/8 * 9.9, about 7.1, from the axis.
    const Pt d = b - a;
    const double L = length(d);
    const Pt n = (9 / L) * Pt{-d.y, d.x};
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    const Pt c1 = a + n, c2 = b + 1.1 * n, c3 = b - 1.1 * n, c4 = a - n;
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, b.x, b.y);
    cairo_curve_to(cr, c3.x, c3.y, c4.x, c4.y, a.x, a.y);
    cairo_close_path(cr);
    dropShadow(cr, 2, 0.35);
    skin(cr, c, (a.x + b.x) / 2, (a.y + b.y) / 2, L / 2, 9, 0.9);
    const Pt rib = a + 0.85 * d, glow = a + 0.8 * d;
    pk::line(cr, a.x, a.y, rib.x, rib.y, 0.8, light(c, 0.4), 0.6);
    pk::glowDot(cr, glow.x, glow.y, 6.3, kCoral, 0.35);
}

// Only lays the path, replacing the current one, so that the caller can lay it again after skin
// has consumed it. The lower corners flare 3 beyond w, giving the plate its overhanging sides.
void abdomenSegment(cairo_t* cr, double w, double y) {
    cairo_new_path(cr);
    cairo_move_to(cr, -w, y - 2);
    cairo_curve_to(cr, -w / 2, y - 9, w / 2, y - 9, w, y - 2);
    cairo_line_to(cr, w + 3, y + 10);
    cairo_line_to(cr, w - 4, y + 14);
    cairo_curve_to(cr, w / 2, y + 10, -w / 2, y + 10, 4 - w, y + 14);
    cairo_line_to(cr, -w - 3, y + 10);
    cairo_close_path(cr);
}

}  // namespace

// Works from back to front: antennae, legs, tail fan, abdomen, claws, carapace, and last the eyes.
// One generator serves the abdomen and then the carapace, so changing the number of specks on the
// abdomen moves those on the carapace.
void paintLobster(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_new_path(cr);
    Rng rng(808);
    for (int s : {1, -1}) {
        const Curve ant = bez({8.0 * s, -66}, {30.0 * s, -104}, {70.0 * s, -126}, {108.0 * s, -122}, 40);
        tube(cr, ant, 2.6, 0.7, mix(kLobster, kCoral, 0.4), kCoral, 0.5);
        // Cross ticks at every third of the 41 points, 3 to 39. Stopping short of the last index
        // means each tick has a neighbour on both sides for its normal.
        if (ant.size() > 3)
            for (int i = 3; i < static_cast<int>(ant.size()); i += 3) {
                const Pt N = normalAt(ant, i), a = ant[i] + 2 * N, b = ant[i] - 2 * N;
                pk::line(cr, a.x, a.y, b.x, b.y, 0.6, kCream, 0.6);
            }
        tube(cr, bez({4.0 * s, -68}, {8.0 * s, -84}, {16.0 * s, -92}, {24.0 * s, -98}, 14), 1.4, 0.5, kCream, kCream, 0.4);
        tube(cr, bez({4.0 * s, -68}, {4.0 * s, -86}, {8.0 * s, -96}, {10.0 * s, -104}, 14), 1.3, 0.5, kCream, kCream, 0.4);
    }
    for (int s : {1, -1})
        for (int g = 0; g < 4; ++g) {
            // Four legs at h = -30, -18, -6 and 6. The terms in g make the later ones trail
            // further back: the foot is 22 below h for the first and 31 below it for the last.
            const double h = 12 * g - 30;
            tube(cr, spline({{24.0 * s, h}, {50.0 * s, h - 8 + 2 * g}, {62.0 * s, h + 6 + 3 * g}, {66.0 * s, h + 22 + 3 * g}}, 6),
                 3.4, 1.4, kLobsterDeep, mix(kLobsterDeep, kCoral, 0.5), 0.6);
            // Placed on the spline's second input point, which a Catmull-Rom curve passes through,
            // so the joint sits on the leg.
            bump(cr, 50 * s, h - 8 + 2 * g, 3, light(kLobsterDeep, 0.1));
        }
    for (int s : {1, -1}) {
        tailPlate(cr, {10.0 * s, 96}, {40.0 * s, 120}, kLobster);
        tailPlate(cr, {6.0 * s, 98}, {22.0 * s, 128}, light(kLobster, 0.05));
    }
    {
        // The middle tail plate, painted over the side ones. Its rib and glow end at 0.85 and 0.8
        // of its length of 32, as in tailPlate: 96 + 27.2 = 123.2 and 96 + 25.6 = 121.6.
        const unsigned c = light(kLobster, 0.1);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 96);
        cairo_curve_to(cr, -10, 96, -11, 128, 0, 128);
        cairo_curve_to(cr, 11, 128, 10, 96, 0, 96);
        cairo_close_path(cr);
        dropShadow(cr, 2, 0.35);
        skin(cr, c, 0, 112, 16, 10, 0.9);
        pk::line(cr, 0, 96, 0, 123.2, 0.8, light(c, 0.4), 0.6);
        pk::glowDot(cr, 0, 121.6, 7, kCoral, 0.35);
    }
    const double halfWidths[6] = {29, 28, 27, 25, 22, 18};
    // Tail end first, so each segment overlaps the one behind it. They are 14 apart, but each
    // reaches from about y - 7 to y + 14, which leaves no gap between them.
    for (int k = 5; k >= 0; --k) {
        const double w = halfWidths[k], y = 14 + 14 * k;
        abdomenSegment(cr, w, y);
        dropShadow(cr, 3, 0.4);
        skin(cr, k % 2 == 1 ? kLobster : light(kLobster, 0.06), 0, y + 2, w, 12, 1);
        // The kit's rim at width 3.5 with a lighter shade.
        abdomenSegment(cr, w, y);
        cairo_path_t* shape = cairo_copy_path(cr);
        cairo_save(cr);
        cairo_clip(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (int i = 0; i < 3; ++i) {
            const double sc = 1 - 0.3 * i;
            strokeMoved(cr, shape, -1.75 * sc, -1.75 * sc, 0x000000, 0.4 / 3, 3.5 * sc);
        }
        for (int j = 0; j < 2; ++j) {
            const double sc = 1 - 0.45 * j;
            strokeMoved(cr, shape, 1.225 * sc, 1.225 * sc, 0xffffff, 0.175, 2.1 * sc);
        }
        cairo_restore(cr);
        cairo_new_path(cr);
        cairo_path_destroy(shape);
        cairo_move_to(cr, 4 - w, y + 11);
        cairo_curve_to(cr, -w / 2, y + 7.5, w / 2, y + 7.5, w - 4, y + 11);
        goldStroke(cr, 1.1);
        pearl(cr, 0.42 * w, y + 1, 1.6);
        pearl(cr, -0.42 * w, y + 1, 1.6);
        for (int i = 0; i < 8; ++i) {
            // The first draw sets the height and the second the x position. With no clip active,
            // the ranges themselves keep the specks on the plate: x within 0.8 w of the axis, y
            // from 4 above to 7 below the segment's y.
            const double u1 = rng.unit();
            const double u2 = rng.unit();
            pk::glowDot(cr, 1.6 * w * u2 - 0.8 * w, 11 * u1 - 4 + y, 1.4, kPearl, 0.4);
        }
    }
    // Each tube starts at the end point of the one before, with radii and the share of coral
    // growing towards the claw. A change to one end point has to be repeated in the next tube, and
    // at (46, -42) in the bump as well.
    for (int s : {1, -1}) {
        tube(cr, spline({{20.0 * s, -44}, {34.0 * s, -38}, {46.0 * s, -42}}, 8), 6.5, 8, kLobsterDeep, kLobster, 0.9);
        tube(cr, spline({{46.0 * s, -42}, {54.0 * s, -48}, {58.0 * s, -58}}, 8), 8, 9, kLobster, mix(kLobster, kCoral, 0.45), 0.9);
        tube(cr, spline({{58.0 * s, -58}, {61.0 * s, -63}, {62.0 * s, -66}}, 6), 9.5, 10.5, mix(kLobster, kCoral, 0.5),
             mix(kLobster, kCoral, 0.75), 0.9);
        bump(cr, 46 * s, -42, 8, kLobster);
        for (int m = 0; m < 4; ++m) {
            const double x = 38 * s + 6 * s * m, y = -46 - 4 * m;
            cairo_new_path(cr);
            cairo_move_to(cr, x - 1.5, y + 1);
            cairo_line_to(cr, x - 1.5 * s, y - 6);
            cairo_line_to(cr, x + 1.5, y + 1);
            cairo_close_path(cr);
            fillWith(cr, light(kCream, 0.2), 1);
        }
    }
    // Right half of the carapace from the pointed snout to the rear edge, starting and ending on x
    // = 0 for symPath. Its rear reaches y = 14, over the front of the first abdomen segment
    // painted earlier.
    Curve half{{0, -84}, {3, -74}, {8, -70}};
    addBez(half, {16, -68}, {20, -64}, {22, -58}, 6);
    addBez(half, {30, -40}, {32, -10}, {30, 4}, 10);
    addBez(half, {28, 12}, {20, 16}, {0, 14}, 8);
    cairo_new_path(cr);
    symPath(cr, half);
    dropShadow(cr, 5, 0.45);
    skin(cr, kLobster, 0, -30, 34, 50, 1.3);
    symPath(cr, half);
    rim(cr, 5);
    cairo_new_path(cr);
    cairo_save(cr);
    symPath(cr, half);
    cairo_clip(cr);
    cairo_move_to(cr, -30, -30);
    cairo_curve_to(cr, -14, -40, 14, -40, 30, -30);
    strokeWith(cr, dark(kLobster, 0.6), 0.6, 2);
    pk::line(cr, 0, -70, 0, 10, 1.2, dark(kLobster, 0.5), 0.4);
    // The box is wider than the narrow snout, so the clip trims the bumps there. Separate
    // statements fix the draw order as x, y, radius; the glow loop after it takes radius, y, x.
    for (int i = 0; i < 90; ++i) {
        const double x = rng.range(-30, 30);
        const double y = rng.range(-72, 12);
        const double r = rng.range(0.6, 1.5);
        bumpFill(cr, x, y, r, light(kLobster, 0.35), 0.75);
    }
    for (int i = 0; i < 18; ++i) {
        const double r = rng.range(1.5, 2.6);
        const double y = rng.range(-66, 8);
        const double x = rng.range(-26, 26);
        pk::glowDot(cr, x, y, r, kGlowCyan, 0.45);
    }
    cairo_restore(cr);
    for (int s : {1, -1}) {
        pk::filigree(cr, 4 * s, -20, 24 * s, -4, 0.3 * s, kGold);
        pk::filigree(cr, 4 * s, -46, 20 * s, -56, -0.35 * s, kGold);
        for (double y : {-60.0, -52.0, -44.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, 16 * s, y);
            cairo_line_to(cr, 22 * s, y - 7);
            cairo_line_to(cr, 20 * s, y + 1);
            cairo_close_path(cr);
            fillWith(cr, light(kCream, 0.3), 1);
        }
    }
    pk::gem(cr, 0, -36, 5.5, kCoral);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, -36);
    cairo_scale(cr, 7.5, 8.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // The matrix is restored before stroking so that the pen is not stretched with the circle and
    // the ring keeps an even width. The path survives because cairo does not save it with the
    // graphics state.
    cairo_restore(cr);
    goldStroke(cr, 1.3);
    // Unlike the crab's, these stalks come after the carapace and so lie on top of it. Each eye is
    // centred just past its stalk's end and covers it.
    for (int s : {1, -1}) {
        tube(cr, {{5.0 * s, -66}, {9.0 * s, -70}, {12.0 * s, -72}}, 2.6, 2.4, kLobster, kLobster, 0.5);
        beastEye(cr, 13 * s, -73, {.r = 4.4, .colour = kGlowCyan, .pupil = 0, .glow = 0.65});
    }
    cairo_restore(cr);
}

}  // namespace gfx::sea
