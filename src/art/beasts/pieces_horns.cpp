// Pieces of the horned beasts of the Asteroid Belt the play field assembles
// frame by frame: the meteor rhino in profile (body, head with its glowing
// rock horns, near and far leg) and the star stag from the front (body,
// head, antler right way up and upside down, neck, foreleg). Painted with
// the desert kit; each piece seeds its own generator from its number.
#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w1_kit.h"
#include "game/anatomy.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"

namespace gfx::desert {

namespace {

// ---- meteor rhino ------------------------------------------------------------------

constexpr unsigned kHide = 0x8e7a6a;

// A hide shape: the outline shaded, then inside it 260 pores, the reddish
// dust settling below y = dust, and the part's own details, under the rim.
// 1300 draws before the details'.
void hideShape(cairo_t* cr, Rng& rng, const Outline& P, unsigned C, double dust, const Inner& details = {}) {
    // The box limits both the pore scatter and the dust gradient, so pores fall evenly over a
    // rectangle and the outline has to cut off the corners.
    const Box B = bbox(P);
    // shaded is handed no outline, so the path traced here is the only shape it gets; keep the two
    // calls together.
    smoothPath(cr, P);
    shaded(
        cr, C, B,
        [&] {
            // Five draws per pore, each in its own statement, because C++ leaves the order of
            // evaluating function arguments open. The tone is drawn even though it only picks a
            // colour, which keeps the count fixed; about 60 in 100 pores come out dark.
            for (int i = 0; i < 260; ++i) {
                const double x = B.x0 + rng.unit() * (B.x1 - B.x0);
                const double y = B.y0 + rng.unit() * (B.y1 - B.y0);
                const double r = 0.4 + 0.9 * rng.unit();
                const double alpha = 0.15 + 0.25 * rng.unit();
                const double shade = rng.unit();
                fillCircle(cr, x, y, r, shade < 0.6 ? dark(C, 0.4) : light(C, 0.25), alpha);
            }
            // Cairo pads a gradient beyond its ends, so above y = dust the tint stays fully
            // transparent. Halfway from dust to the bottom of the box its alpha is 0.35.
            cairo_pattern_t* g = cairo_pattern_create_linear(0, dust, 0, B.y1);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.66, 0.42, 0.27, 0);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.68, 0.40, 0.24, 0.7);
            cairo_set_source(cr, g);
            // Cairo's source setting holds its own reference, so the local one can be dropped
            // before painting.
            cairo_pattern_destroy(g);
            // A paint has no path of its own; only the clip in force while this callback runs
            // keeps the dust on the hide.
            cairo_paint(cr);
            // The default argument is empty and must not be called. Details come after the dust
            // and thus lie over it.
            if (details) details();
        },
        1.0, 0.5);
}

// A skin fold through p0, p1, p2 ...: a dark crease and a faint lit edge
// above and left of it, both in the hide's colour whatever the part.
void rhinoFold(cairo_t* cr, std::initializer_list<Pt> pts, double width) {
    // Expects an odd number of points: a start, then pairs of control and end. An unpaired last
    // point is ignored, and an empty list is not allowed because p[0] is read.
    const Pt* p = pts.begin();
    const int n = static_cast<int>(pts.size());
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    struct Pass {
        Pt offset;
        unsigned colour;
        double alpha, width;
    };
    // The dark pass goes first so the thinner light line lies on top: a width of 2.6 gives a lit
    // edge of 1.56. Each control point serves twice, which pulls the curve close to it: the points
    // (30, -66), (20, -20), (30, 40) pass through (22.5, -18.25) at the halfway parameter.
    for (const Pass& pass : {Pass{{0, 0}, dark(kHide, 0.6), 0.75, width}, Pass{{-1.2, -1.4}, light(kHide, 0.3), 0.35, 0.6 * width}}) {
        const Pt o = pass.offset;
        cairo_new_path(cr);
        cairo_move_to(cr, p[0].x + o.x, p[0].y + o.y);
        // Only the end points move sideways; the controls shift up alone.
        for (int i = 1; i + 1 < n; i += 2)
            cairo_curve_to(cr, p[i].x, p[i].y + o.y, p[i].x, p[i].y + o.y, p[i + 1].x + o.x, p[i + 1].y + o.y);
        strokeWith(cr, pass.colour, pass.alpha, pass.width);
    }
}

// A horn of dark meteor rock from its base b to its tip t, bent by `bend`
// to its left, with four glowing cracks (16 draws) and a hot tip.
void meteorHorn(cairo_t* cr, Rng& rng, double bx, double by, double tx, double ty, double w, double bend) {
    // Base and tip must differ, since the length divides the normal below.
    const Pt b{bx, by}, t{tx, ty}, d = t - b;
    const double L = std::hypot(d.x, d.y);
    // n is the unit normal to the axis. For the horn from (124, -12) to (150, -70), d is (26, -58)
    // and n about (0.91, 0.41), so with y growing downward a positive bend bows the middle toward
    // the lower right.
    const Pt n{-d.y / L, d.x / L}, m = b + 0.5 * d;
    // w is half the base width: w = 11 makes the foot 22 wide. The bend is added to the controls
    // of both edges, so the horn curves as a whole instead of swelling on one side.
    const Pt start = b - w * n, c1 = m - (0.6 * w) * n + bend * n, c2 = t - 0.15 * d + (0.6 * bend) * n;
    const Pt c3 = t - 0.2 * d + (0.4 * bend) * n + (0.3 * w) * n, c4 = m + (0.7 * w) * n + bend * n, end = b + w * n;
    cairo_new_path(cr);
    cairo_move_to(cr, start.x, start.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, t.x, t.y);
    cairo_curve_to(cr, c3.x, c3.y, c4.x, c4.y, end.x, end.y);
    cairo_close_path(cr);
    // Clipping empties the current path and the cracks trace paths of their own, so the outline is
    // copied now for the rim stroke at the end.
    cairo_path_t* horn = cairo_copy_path(cr);
    linearSource(cr, b.x, b.y, t.x, t.y, {{0, 0x4a4038, 1}, {0.55, 0x6e625a, 1}, {1, 0x2a2420, 1}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) {
        // A crack starts 0.1 to 0.6 of the way up and ends 0.12 to 0.3 further on, so it stops
        // short of the tip at 0.9 or less.
        const double s = 0.1 + 0.5 * rng.unit();
        const double e = s + 0.12 + 0.18 * rng.unit();
        const double a = (rng.unit() - 0.5) * w;
        // The sideways room at the upper end shrinks toward the tip as the horn narrows: with w =
        // 11 and e = 0.5 it is at most 2.2 either way.
        const double c = (0.8 * rng.unit() - 0.4) * w * (1 - e);
        const Pt p0 = b + s * d + a * n, p1 = b + e * d + c * n;
        pk::line(cr, p0.x, p0.y, p1.x, p1.y, 1.2, 0xff9a40, 0.85);
    }
    const Pt root = b + 0.3 * d;
    // Drawn while the clip still holds, so the root's glow stays inside the rock. The tip's glow
    // comes after the restore and the rim, and may spill past the outline.
    pk::glowDot(cr, root.x, root.y, 0.9 * w, 0xff7a20, 0.35);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, horn);
    cairo_path_destroy(horn);
    strokeWith(cr, 0x1a1410, 0.9, 0.9);
    pk::glowDot(cr, t.x, t.y, 4, 0xffd090, 0.7);
}

// The tail and its tuft go first so that the hide, painted later, covers the tail's root. The
// folds and patches are passed as details and so sit above the pores and dust.
void rhinoBody(cairo_t* cr, Rng& rng) {
    cairo_new_path(cr);
    cairo_move_to(cr, -116, -18);
    cairo_curve_to(cr, -126, -4, -128, 12, -124, 26);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeWith(cr, dark(kHide, 0.3), 0.9, 3.5);
    ellipse(cr, -124, 30, 3, 6);
    fillWith(cr, 0x2a221c, 0.9);
    const Outline body = {{-118, -6}, {-114, -34}, {-96, -54}, {-62, -62}, {-22, -58}, {14, -64},
                          {42, -76},  {62, -70},   {76, -50},  {80, -22},  {76, 8},    {64, 32},
                          {38, 46},   {0, 52},     {-44, 52},  {-84, 46},  {-108, 30}};
    hideShape(cr, rng, body, kHide, 0, [&] {
        rhinoFold(cr, {{30, -66}, {20, -20}, {30, 40}}, 2.6);
        rhinoFold(cr, {{42, 10}, {50, 28}, {44, 46}}, 1.6);
        rhinoFold(cr, {{-72, -54}, {-58, -10}, {-76, 40}}, 2.2);
        rhinoFold(cr, {{-30, 44}, {-6, 50}, {22, 44}}, 1.4);
        rhinoFold(cr, {{-108, 0}, {-100, 14}, {-102, 28}}, 1.2);
        blot(cr, -20, -46, 90, 14, light(kHide, 0.3), 0.35);
        blot(cr, 0, 40, 100, 16, 0xae6a42, 0.25);
        // Seven bright specks at x from -90 to 60 and y from -50 to 10, three draws each. They
        // follow the pores on the same generator, so changing the number of pores moves them too.
        for (int i = 0; i < 7; ++i) {
            const double r = 1.2 + rng.unit();
            const double y = -50 + 60 * rng.unit();
            const double x = -90 + 150 * rng.unit();
            pk::glowDot(cr, x, y, r, 0xffe0b0, 0.6);
        }
    });
}

// Painted from back to front: ear, head, face features, then the two horns over the brow. All
// share one generator, with 1300 draws for the ear, 1300 for the head and 16 for each horn, so
// reordering these calls changes the texture.
void rhinoHead(cairo_t* cr, Rng& rng) {
    // With the dust line at -60 and the ear's lowest point at -58, the ear gets dust only at its
    // very root, which the head then covers.
    hideShape(cr, rng, {{60, -58}, {56, -84}, {60, -98}, {68, -90}, {72, -64}}, light(kHide, 0.05), -60,
              [&] { blot(cr, 62, -82, 3.5, 10, 0x4a3c34, 0.6, -0.1); });
    const Outline head = {{42, -56},  {62, -64}, {86, -56},  {104, -42}, {118, -24}, {130, -4}, {138, 16},
                          {140, 34},  {132, 46}, {114, 50},  {92, 44},   {70, 32},   {50, 14},  {40, -16}};
    hideShape(cr, rng, head, kHide, 10, [&] {
        rhinoFold(cr, {{66, -50}, {58, -20}, {64, 18}}, 2.6);
        rhinoFold(cr, {{80, -48}, {74, -18}, {80, 30}}, 1.5);
        rhinoFold(cr, {{90, -14}, {100, -6}, {112, -6}}, 1.3);
        rhinoFold(cr, {{116, 36}, {126, 40}, {136, 38}}, 1.3);
        blot(cr, 132, 40, 10, 8, dark(kHide, 0.35), 0.6);
        blot(cr, 104, -30, 24, 9, light(kHide, 0.25), 0.4, 0.8);
    });
    // From here on the features are painted after hideShape has returned, outside its details, so
    // they are not covered by pores or dust.
    ellipse(cr, 132, 14, 3.4, 2.4, 1.0);
    fillWith(cr, 0x1c1612, 0.85);
    cairo_new_path(cr);
    cairo_move_to(cr, 139, 36);
    cairo_curve_to(cr, 132, 40, 122, 41, 112, 40);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeWith(cr, 0x2a201c, 0.8, 1.3);
    ellipse(cr, 90, -20, 4.4, 3, 0.6);
    fillWith(cr, 0x241a14, 1);
    pk::glowDot(cr, 91.4, -21, 1.4, 0xffffff, 0.9);
    // Comes after the eye so that the crease lies over the eye's upper edge.
    rhinoFold(cr, {{84, -26}, {90, -28}, {97, -23}}, 1.1);
    // The smaller rear horn goes first; the larger front one then overlaps it wherever they meet.
    meteorHorn(cr, rng, 108, -32, 116, -56, 7, 3);
    meteorHorn(cr, rng, 124, -12, 150, -70, 11, 10);
}

// The legs in plain sprite units, hip at the top, toenails at y = 37.
void rhinoLeg(cairo_t* cr, Rng& rng, bool far) {
    // The two outlines differ at three points of the upper half only, where the far leg is one or
    // two units wider; from y = 12 down they are the same, so the toenails fit both.
    const Outline leg = far ? Outline{{-18, -32}, {16, -32}, {15, -4}, {11, 14}, {13, 36}, {-13, 37}, {-11, 12}, {-16, -6}}
                            : Outline{{-16, -32}, {16, -32}, {14, -4}, {11, 14}, {13, 36}, {-13, 37}, {-11, 12}, {-14, -6}};
    // The near leg is darkened slightly more than the far one. The folds keep the tone of the
    // plain hide on both.
    hideShape(cr, rng, leg, dark(kHide, far ? 0.08 : 0.12), -10, [&] {
        rhinoFold(cr, {{-12, 6}, {0, 10}, {12, 5}}, 1.4);
        rhinoFold(cr, {{-11, 18}, {0, 21}, {11, 17}}, 1.0);
    });
    // Nails at x = -8, 0 and 8. Each is 8.8 wide on a spacing of 8, so neighbours overlap a little
    // and the right one lies on top.
    for (int j = -1; j <= 1; ++j) {
        ellipse(cr, 8 * j, 37, 4.4, 2.6);
        fillWith(cr, 0x3a322c, 0.95);
        ellipse(cr, 8 * j - 0.8, 36.2, 2, 1);
        fillWith(cr, 0x8a8078, 0.6);
    }
}

// ---- star stag ------------------------------------------------------------------------

constexpr unsigned kFur = 0x9a5e36;
// Used for the ruff on the body piece and for the separate neck piece, so the two keep the same
// colour.
constexpr unsigned kRuff = 0x4e321e;
constexpr unsigned kPatch = 0xd0aa7c;
constexpr unsigned kIce = 0x9ac8ff;

// An angle of pi / 2 points down the screen, as y grows downward. The position is ignored, but the
// two parameters let it stand wherever furShape takes a flow such as faceFlow.
double straightDown(double, double) { return kPi / 2; }
// Down along the middle of the face, fanning out toward its sides.
double faceFlow(double x, double y) { return std::atan2(1 + 0.01 * y, 0.02 * x); }

// One segment of the antler along its spine: dark at the root, ivory at the
// tip, speckled (160 draws) and outlined.
void antlerSegment(cairo_t* cr, Rng& rng, const Outline& spine, std::initializer_list<double> halfWidths) {
    // Takes one half-width for each spine point; the calls below keep the two lists equally long.
    const Outline O = taper(spine, halfWidths, 0.5, 0.9);
    smoothPath(cr, O);
    const Box B = bbox(O);
    cairo_path_t* outline = cairo_copy_path(cr);
    // The gradient follows the straight line from the first to the last spine point, so a tine
    // starts dark at its own root even where the beam is already pale.
    linearSource(cr, spine.front().x, spine.front().y, spine.back().x, spine.back().y,
                 {{0, 0x4a3424, 1}, {0.55, 0x9a8466, 1}, {1, 0xf2e6cc, 1}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Four draws per speckle, with radius and y before x. Changing that order would move the
    // speckles of this segment and of those painted after it.
    for (int i = 0; i < 40; ++i) {
        const double r = 0.5 + 0.9 * rng.unit();
        const double y = B.y0 + rng.unit() * (B.y1 - B.y0);
        const double x = B.x0 + rng.unit() * (B.x1 - B.x0);
        const double shade = rng.unit();
        fillCircle(cr, x, y, r, shade < 0.5 ? 0x2a1e14 : 0xfff4dc, 0.35);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, outline);
    cairo_path_destroy(outline);
    strokeWith(cr, 0x1e1610, 0.85, 0.9);
}

// Layers from back to front: the two rear legs, the trunk over their tops, the ruff over the
// chest, then the specks.
void stagBody(cairo_t* cr, Rng& rng) {
    for (double s : {-1.0, 1.0})
        furShape(cr, taper({{40 * s, 30}, {42 * s, 90}, {38 * s, 134}}, {10, 6, 5}, 0.5, 0.5), dark(kFur, 0.4), rng, 0.6,
                 60, straightDown, 4, 0.7);
    const Outline body = {{-30, -140}, {30, -140}, {50, -108}, {64, -70}, {58, -34},  {42, 0},
                          {30, 34},    {-30, 34},  {-42, 0},   {-58, -34}, {-64, -70}, {-50, -108}};
    furShape(cr, body, kFur, rng, 1.6, 700, straightDown, 7, 1.0, [&] {
        blot(cr, 0, 10, 34, 30, kPatch, 0.5);
        blot(cr, -40, -70, 30, 40, light(kFur, 0.3), 0.35);
    });
    const Outline ruff = {{-36, -150}, {36, -150}, {44, -110}, {30, -70}, {0, -56}, {-30, -70}, {-44, -110}};
    // The ruff rises to y = -150, ten above the trunk, and so covers the trunk's upper edge.
    furShape(cr, ruff, kRuff, rng, 4.2, 320, straightDown, 11, 1.1);
    // Specks with x from -70 to 70 and y from -120 to 30. They are drawn outside any details
    // callback, so some can float beside the narrower parts of the body.
    for (int i = 0; i < 12; ++i) {
        const double r = 1 + rng.unit();
        const double y = -120 + 150 * rng.unit();
        const double x = -70 + 140 * rng.unit();
        pk::glowDot(cr, x, y, r, 0xffe8c0, 0.55);
    }
}

// The ears go first so that the face covers their roots. For each pair s flips the x values, and
// the tilts with them, which mirrors the left side.
void stagHead(cairo_t* cr, Rng& rng) {
    for (double s : {-1.0, 1.0})
        furShape(cr, {{26 * s, -40}, {48 * s, -62}, {76 * s, -70}, {70 * s, -50}, {36 * s, -28}}, kFur, rng, 1.4, 90,
                 from(26 * s, -36), 5, 0.8, [&] { blot(cr, 54 * s, -54, 14, 5, 0xead0b0, 0.6, -0.45 * s); });
    const Outline face = {{-30, -52}, {0, -58},  {30, -52}, {36, -30}, {30, -6},   {20, 24},   {14, 50},
                          {8, 66},    {0, 70},   {-8, 66},  {-14, 50}, {-20, 24},  {-30, -6},  {-36, -30}};
    furShape(cr, face, kFur, rng, 1.0, 420, faceFlow, 6, 0.9, [&] {
        blot(cr, 0, 54, 12, 14, kPatch, 0.8);
        blot(cr, 0, -34, 18, 12, dark(kFur, 0.2), 0.5);
        blot(cr, 0, 10, 8, 30, light(kFur, 0.2), 0.35);
        for (double s : {-1.0, 1.0}) blot(cr, 24 * s, -18, 8, 6, kPatch, 0.7);
    });
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, 26 * s, -18, 5, 4, 0.5 * s);
        fillWith(cr, 0x120c08, 1);
        pk::glowDot(cr, 26.5 * s, -19.5, 1.4, 0xffffff, 0.95);
        // The icy glow has radius 7, wider than the 5 by 4 eye, so it also tints the fur around
        // it.
        pk::glowDot(cr, 26 * s, -18, 7, kIce, 0.25);
    }
    ellipse(cr, 0, 64, 9, 6);
    fillWith(cr, 0x16100c, 0.95);
    pk::glowDot(cr, -3, 62, 2, 0xffffff, 0.5);
    // These dark ovals go on last because they straddle the top edge of the face, which would
    // otherwise cover their lower part.
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, 20 * s, -50, 5, 7);
        fillWith(cr, 0x3a2818, 0.95);
    }
}

// The right antler, its base 100 left of and 110 below the sprite centre;
// its beam and tine tips are the lit points the fight aims from.
void stagAntler(cairo_t* cr, Rng& rng) {
    // From here the antler's base is the origin: the beam's tip at (95, -235) lands at (-5, -125)
    // of the sprite. The shift is left in place for the caller's restore to undo.
    cairo_translate(cr, -100, 110);
    // The beam comes first, then four tines, each rooted exactly on one of the beam's spine points
    // and thinner there than the beam. Moving a beam point means moving the tine that starts on
    // it.
    antlerSegment(cr, rng, {{0, 0}, {30, -50}, {70, -100}, {100, -150}, {110, -200}, {95, -235}}, {11, 9.5, 8, 6.5, 5, 2});
    antlerSegment(cr, rng, {{30, -50}, {55, -58}, {75, -60}}, {6, 4.5, 1.6});
    antlerSegment(cr, rng, {{70, -100}, {52, -128}, {40, -150}}, {6, 4.4, 1.6});
    antlerSegment(cr, rng, {{100, -150}, {124, -160}, {140, -175}}, {5.5, 4, 1.5});
    antlerSegment(cr, rng, {{110, -200}, {122, -214}, {130, -225}}, {4.5, 3.4, 1.3});
    for (int k = 0; k <= 5; ++k) {
        // Six entries are read, in the antler's own frame, because the translation above is still
        // in force. The table does not follow the spines, so a change of shape here needs a
        // matching change there.
        const game::Vec2 p = game::kStagTines[k];
        pk::glowDot(cr, p.x, p.y, 9, kIce, 0.7);
        pk::glowDot(cr, p.x, p.y, 3, 0xffffff, 0.95);
    }
    for (int i = 0; i < 9; ++i) {
        const double r = 1 + 1.2 * rng.unit();
        const double y = -220 + 180 * rng.unit();
        const double x = 20 + 110 * rng.unit();
        pk::glowDot(cr, x, y, r, 0xffe8b0, 0.7);
    }
}

// The patch of kFur near the top brings the coat colour of head and body into the darker neck.
void stagNeck(cairo_t* cr, Rng& rng) {
    furShape(cr, {{-30, -78}, {30, -78}, {36, 0}, {32, 78}, {-32, 78}, {-36, 0}}, kRuff, rng, 2.6, 260, straightDown, 7,
             1.0, [&] { blot(cr, 0, -60, 26, 30, kFur, 0.6); });
}

void stagForeleg(cairo_t* cr, Rng& rng) {
    furShape(cr, taper({{0, -70}, {-1, -20}, {-2, 20}, {-2, 50}}, {14, 8.5, 6.5, 6}, 0.5, 0.5), kFur, rng, 0.6, 110,
             straightDown, 4, 0.8, [&] { blot(cr, -1, 16, 6, 5, dark(kFur, 0.4), 0.6); });
    // The hoof spans y = 49.5 to 58.5 and comes after the fur, so it hides the leg's cut end at y
    // = 50.
    ellipse(cr, -2, 54, 6.5, 4.5);
    fillWith(cr, 0x241812, 0.95);
}

}  // namespace

}  // namespace gfx::desert

namespace gfx {

// Part 1 is the head, 2 the near leg, 3 the far leg; other numbers give the body.
void paintRhinoProfile(cairo_t* cr, int part, int mirror) {
    using namespace desert;
    cairo_save(cr);
    // Cairo's save does not cover the current path, so one left over from the caller is dropped
    // here.
    cairo_new_path(cr);
    if (mirror) cairo_scale(cr, -1, 1);
    // The seed depends on the part alone, so a piece looks the same in every frame and mirroring
    // does not change its texture.
    Rng rng(static_cast<std::uint32_t>(part) + 3838u);
    if (part == 2 || part == 3) {
        rhinoLeg(cr, rng, part == 3);
    } else {
        // Body and head share a design frame: the neck point (56, -20) lands
        // on (38.4, -28) of the sprite.
        cairo_translate(cr, -12, -10);
        // The shift must come before the scale so that it is not shrunk itself; the other way
        // round the neck point would land on (39.6, -27).
        cairo_scale(cr, 0.9, 0.9);
        if (part == 1)
            rhinoHead(cr, rng);
        else
            rhinoBody(cr, rng);
    }
    cairo_restore(cr);
}

// Parts 1 to 5 are head, upright antler, upside-down antler, neck and foreleg; other numbers give
// the body.
void paintStagFront(cairo_t* cr, int part, int mirror) {
    using namespace desert;
    cairo_save(cr);
    cairo_new_path(cr);
    if (mirror) cairo_scale(cr, -1, 1);
    // The two antler parts get different seeds, so the upside-down one is not speckled as an exact
    // flip of the other.
    Rng rng(static_cast<std::uint32_t>(part) + 3939u);
    switch (part) {
    case 1: stagHead(cr, rng); break;
    case 2: stagAntler(cr, rng); break;
    case 3:
        // Flipping before stagAntler shifts its origin turns the shift over as well, so the base
        // lands at (-100, -110), above the centre.
        cairo_scale(cr, 1, -1);
        stagAntler(cr, rng);
        break;
    case 4: stagNeck(cr, rng); break;
    case 5: stagForeleg(cr, rng); break;
    default: stagBody(cr, rng); break;
    }
    cairo_restore(cr);
}

}  // namespace gfx
