// The Volcano World's object painters: jittered outlines, boulders, glow
// spots, vents with steam, pumice, charred trees with forked branches,
// fallen logs, ember patches and plank bridges. Tile units (y down), one
// object around a centre from a 32-bit seed; lit from the upper left.
#include <algorithm>
#include <cmath>

#include "art/ground/w5_internal.h"

namespace gfx::w5 {

namespace {

// Full circles take 6.2832 like every angle of these painters.
constexpr double kTurn = 6.2832;

// Cairo clamps each component to 0..1, so the brightened colours passed through here and through
// stop need no clamp of their own.
void source(cairo_t* cr, RGB c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The new sub-path stops cairo_arc from drawing a line from the current point to the start of the
// circle. The caller still has to fill or stroke the result.
void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, kTurn);
}

// Takes over the caller's reference to p: cairo_set_source holds its own, so the pattern may be
// dropped as soon as the fill is done. A caller must not use or destroy p afterwards. With keep
// set, the path survives the fill so that an outline can be stroked on it.
void fillWith(cairo_t* cr, cairo_pattern_t* p, bool keep = false) {
    cairo_set_source(cr, p);
    if (keep)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void stop(cairo_pattern_t* p, double at, RGB c, double alpha = 1) {
    cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
}

// Takes a pointer to a member of Trace, so one helper serves every counter; it does nothing when
// trace() returns null.
void count(int Trace::*field) {
    if (Trace* t = trace()) ++(t->*field);
}

}  // namespace

void blobPath(cairo_t* cr, double x, double y, double r, u32 seed, int n, double jitter) {
    for (int i = 0; i <= n; ++i) {
        // The last step wraps to corner 0 and so uses the same hash, ending the outline exactly
        // where it began.
        const int k = i % n;
        const double rho = r * (1 - jitter / 2 + jitter * unit(latticeHash(k, 0, seed ^ 0x43033713u)));
        const double a = k * kTurn / n;
        const double px = x + std::cos(a) * rho, py = y + 0.85 * std::sin(a) * rho;
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

// Paints the shadow first and the stone over it. Both calls of blobPath must share seed, corner
// count and jitter, or the shadow would not match the stone. The colour is packed as 0xRRGGBB.
void boulder(cairo_t* cr, double x, double y, double r, u32 seed, u32 colour, const Mood& m) {
    blobPath(cr, x + 0.35 * r, y + 0.35 * r, r, seed, 8, 0.4);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_fill(cr);
    blobPath(cr, x, y, r, seed, 8, 0.4);
    const RGB base = tinted((colour >> 16) & 0xFFu, (colour >> 8) & 0xFFu, colour & 0xFFu, m.tint);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - r, y - r, x + 0.6 * r, y + 0.6 * r);
    stop(g, 0, base * 1.5);
    stop(g, 1, base * 0.55);
    // The path is kept because the dark outline below is stroked along the same corners.
    fillWith(cr, g, true);
    cairo_set_source_rgba(cr, 0.03, 0.02, 0.02, 0.9);
    // Small stones keep a line of at least 0.5 units; the proportional width takes over above a
    // radius of about 7.
    cairo_set_line_width(cr, std::max(0.07 * r, 0.5));
    cairo_stroke(cr);
}

// Alpha falls from full at the centre to 35 percent at 0.4 r and to nothing at r, so the circle
// shows no edge. The outer stop keeps the same colour at alpha 0, so only the opacity fades and
// not the hue.
void glowSpot(cairo_t* cr, double x, double y, double r, RGB c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    stop(g, 0, c, alpha);
    stop(g, 0.4, c, 0.35 * alpha);
    stop(g, 1, c, 0);
    circle(cr, x, y, r);
    fillWith(cr, g);
}

// Painted from back to front: ground glow, shadow, cone, mouth, steam. The glow reaches 2.4 r, so
// a ring of it stays visible around the cone that covers its middle.
void vent(cairo_t* cr, double x, double y, double r, u32 seed, const Mood& m) {
    glowSpot(cr, x, y, 2.4 * r, glow(0.4, m), 0.22);
    circle(cr, x + 0.3 * r, y + 0.3 * r, r);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);
    cairo_pattern_t* cone = cairo_pattern_create_linear(x - r, y - r, x + r, y + r);
    stop(cone, 0, tinted(90, 74, 64, m.tint));
    stop(cone, 1, tinted(26, 18, 16, m.tint));
    circle(cr, x, y, r);
    fillWith(cr, cone);
    cairo_pattern_t* mouth = cairo_pattern_create_radial(x, y, 0, x, y, 0.42 * r);
    stop(mouth, 0, glow(0.95, m));
    stop(mouth, 1, glow(0.35, m));
    circle(cr, x, y, 0.42 * r);
    fillWith(cr, mouth);
    // The plume rises from the cone's upper right.
    steam(cr, x + r, y - r, 2.2 * r, seed);
}

void steam(cairo_t* cr, double x, double y, double size, u32 seed) {
    for (int i = 0; i < 4; ++i) {
        // One hash yields all three random values of a puff; multiplying it by 5 wraps in 32 bits
        // and gives a further value without another hash.
        const u32 p = latticeHash(i, 0, seed ^ 0xd5168185u);
        const double cx = x + (unit(p) - 0.5) * size;
        const double cy = y - 0.35 * i * size + (unit16(p) - 0.5) * 0.4 * size;
        const double rho = (0.45 + 0.3 * unit(5 * p)) * size;
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, rho);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.85, 0.75, 0.10);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.85, 0.85, 0.75, 0);
        circle(cr, cx, cy, rho);
        fillWith(cr, g);
        count(&Trace::puffs);
    }
}

void pumiceStone(cairo_t* cr, double x, double y, double size, u32 seed, const Mood& m) {
    const double O = size;
    // The shadow is the same outline as the stone, 5 percent larger and shifted down and right.
    blobPath(cr, x + 0.3 * O, y + 0.3 * O, 1.05 * O, seed, 9, 0.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);
    blobPath(cr, x, y, O, seed, 9, 0.5);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - O, y - O, x + O, y + O);
    stop(g, 0, tinted(138, 128, 112, m.tint));
    stop(g, 1, tinted(74, 64, 56, m.tint));
    fillWith(cr, g, true);
    cairo_set_source_rgba(cr, 0.08, 0.06, 0.05, 0.8);
    cairo_set_line_width(cr, std::max(0.08 * O, 0.6));
    cairo_stroke(cr);
    // The division is cut to a whole number: a size of 10 gives 3 + 4 = 7 pores, and even the
    // smallest stone gets 4.
    const int pores = static_cast<int>(O / 3) + 4;
    for (int k = 0; k < pores; ++k) {
        const u32 p = latticeHash(k, 0, seed ^ 0xc909a539u);
        const double a = kTurn * unit(p);
        // The square root spreads the pores evenly over the disc; a plain random radius would
        // crowd them at the centre. They stay within 0.65 of the size.
        const double d = 0.65 * O * std::sqrt(unit16(p));
        const double px = x + std::cos(a) * d, py = y + std::sin(a) * d;
        const double rho = (0.06 + 0.08 * unit(3 * p)) * O;
        circle(cr, px, py, rho);
        cairo_set_source_rgba(cr, 0.12, 0.10, 0.09, 0.75);
        cairo_fill(cr);
        // A smaller pale disc towards the lower right brightens the side of the hollow that faces
        // the light.
        circle(cr, px + 0.35 * rho, py + 0.35 * rho, 0.6 * rho);
        cairo_set_source_rgba(cr, 0.75, 0.70, 0.62, 0.25);
        cairo_fill(cr);
        count(&Trace::pores);
    }
    circle(cr, x - 0.35 * O, y - 0.35 * O, 0.28 * O);
    cairo_set_source_rgba(cr, 1.0, 0.95, 0.85, 0.12);
    cairo_fill(cr);
}

// Draws one limb and then, while depth lasts, two side limbs from it. A limb at depth 2 makes 1 +
// 2 + 4 = 7 strokes. The shape follows wholly from the arguments, so a second call with the same
// seed and another colour retraces it. depth must not be negative, since the recursion stops only
// at exactly 0.
void branch(cairo_t* cr, double x, double y, double angle, double length, double width, u32 seed, int depth, RGB c) {
    const double dev = (unit(seed) - 0.5) * 0.7;
    // The single control point lies at half length but only half the deviation, so the limb sets
    // out closer to angle and bends towards its end.
    const double mx = x + std::cos(angle + dev / 2) * length / 2, my = y + std::sin(angle + dev / 2) * length / 2;
    const double ex = x + std::cos(angle + dev) * length, ey = y + std::sin(angle + dev) * length;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, mx, my, mx, my, ex, ey);
    source(cr, c, 1);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    count(&Trace::strokes);
    if (depth == 0) return;
    for (int k = 0; k < 2; ++k) {
        const double side = k == 0 ? -1 : 1;
        // The child's hash becomes its own seed, so each fork varies independently of its sibling.
        const u32 q = latticeHash(k, depth, seed);
        const double f = 0.45 + 0.4 * unit(q);
        // Side limbs start 45 to 85 percent along the straight line between the parent's ends,
        // which the curve follows closely, and turn off by 0.45 to 0.95 radians to either side.
        branch(cr, x + (ex - x) * f, y + (ey - y) * f, angle + dev + side * (0.45 + 0.5 * unit16(q)),
               (0.4 + 0.2 * unit(3 * q)) * length, 0.55 * width, q, depth - 1, c);
    }
}

// Works out all limbs first and then draws them as shadow, as wood and as highlight from the same
// numbers, so the three passes line up. a0 turns the whole tree, embers included.
void charredTree(cairo_t* cr, double x, double y, double X, u32 h, double a0, const Mood& m) {
    // Gives 5 to 8 limbs. The three arrays below hold 8, so a larger count would write past them.
    const int nb = static_cast<int>(h & 3u) + 5;
    u32 seeds[8];
    double angles[8], lengths[8];
    for (int i = 0; i < nb; ++i) {
        seeds[i] = latticeHash(i, 0, h ^ 0xb4768e6fu);
        // Limbs are spread evenly round the circle and then moved by up to 0.25 radians. At 8
        // limbs they stand 0.785 apart, so neighbours keep their order.
        angles[i] = a0 + kTurn * i / nb + (unit(seeds[i]) - 0.5) * 0.5;
        lengths[i] = (0.7 + 0.3 * unit16(seeds[i])) * X;
    }
    // The cast shadow is one group, so crossing branches do not darken twice.
    cairo_save(cr);
    // Inside the group the shadow is solid black; the 0.4 is applied once when the group is
    // painted. The group also saves the graphics state, so the shift below ends when it is popped.
    cairo_push_group(cr);
    cairo_translate(cr, 0.45 * X, 0.45 * X);
    blobPath(cr, x, y, 0.55 * X, h, 11, 0.6);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    for (int i = 0; i < nb; ++i) branch(cr, x, y, angles[i], lengths[i], 0.13 * X, seeds[i], 2, {0, 0, 0});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.4);
    cairo_restore(cr);
    // The same blob as in the shadow, now unshifted, makes the scorched ground under the limbs.
    blobPath(cr, x, y, 0.55 * X, h, 11, 0.6);
    cairo_set_source_rgba(cr, 0.05, 0.035, 0.03, 0.75);
    cairo_fill(cr);
    cairo_push_group(cr);
    for (int i = 0; i < nb; ++i)
        branch(cr, x, y, angles[i], lengths[i], 0.13 * X, seeds[i], 2, tinted(26, 19, 18, m.tint));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1);
    cairo_save(cr);
    cairo_translate(cr, -0.03 * X, -0.03 * X);
    // Only limbs turned to the light get a highlight: the test is the dot product with (-0.6,
    // -0.8), y down. A limb pointing left scores 0.6 and is lit, one pointing right scores -0.6
    // and is skipped. Depth 0 with the same seed retraces the main limb at 75 percent of its
    // length, without its forks.
    for (int i = 0; i < nb; ++i)
        if (-0.6 * std::cos(angles[i]) - 0.8 * std::sin(angles[i]) >= -0.2)
            branch(cr, x, y, angles[i], 0.75 * lengths[i], 0.035 * X, seeds[i], 0, tinted(74, 58, 48, m.tint));
    cairo_restore(cr);
    // Drawn after the limbs to hide the point where they all meet; the gradient's bright centre is
    // moved towards the light.
    cairo_pattern_t* stump = cairo_pattern_create_radial(x - 0.05 * X, y - 0.05 * X, 0, x, y, 0.16 * X);
    stop(stump, 0, tinted(74, 60, 52, m.tint));
    stop(stump, 1, tinted(20, 14, 12, m.tint));
    circle(cr, x, y, 0.16 * X);
    fillWith(cr, stump);
    // Two hashes in three end here, without embers; the rest get 2 to 4.
    if ((h >> 7) % 3 != 0) return;
    const int embers = static_cast<int>((h >> 9) % 3) + 2;
    for (int j = 0; j < embers; ++j) {
        const u32 e = latticeHash(j, 0, h ^ 0x93d69b59u);
        const double a = kTurn * unit(e) + a0;
        const double d = (0.2 + 0.5 * unit16(e)) * X;
        const double ex = x + std::cos(a) * d, ey = y + std::sin(a) * d;
        glowSpot(cr, ex, ey, 0.12 * X, glow(0.5, m), 0.45);
        // The constant 0.4 keeps the core of an ember visible on a very small tree.
        circle(cr, ex, ey, 0.025 * X + 0.4);
        source(cr, glow(0.9, m), 1);
        cairo_fill(cr);
    }
}

namespace {

// The log's outline around (ox, oy): hw thick at its cut (left) end,
// tapering to 0.8 hw at the right.
void logPath(cairo_t* cr, double ox, double oy, double len, double hw) {
    // Each cairo_arc begins where the line before it ends, so the outline has no extra segments.
    // The first arc bulges to the right, the second to the left.
    cairo_move_to(cr, ox - len / 2, oy - hw);
    cairo_line_to(cr, ox + len / 2, oy - 0.8 * hw);
    cairo_arc(cr, ox + len / 2, oy, 0.8 * hw, -1.5708, 1.5708);
    cairo_line_to(cr, ox - len / 2, oy + hw);
    cairo_arc(cr, ox - len / 2, oy, hw, 1.5708, 4.7124);
    cairo_close_path(cr);
}

}  // namespace

void fallenLog(cairo_t* cr, double x, double y, double len, double theta, u32 seed, const Mood& m) {
    // The thickness is 11 to 15 percent of the length, so a log of 100 units is 11 to 15 thick.
    const double T = len * (0.11 + 0.04 * unit(seed)), hw = T / 2;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, theta);
    // The shadow falls (hw, hw) away on the tile, whatever the log's turn.
    logPath(cr, hw * (std::cos(theta) + std::sin(theta)), hw * (std::cos(theta) - std::sin(theta)), len, hw);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_fill(cr);
    logPath(cr, 0, 0, len, hw);
    const RGB dark = tinted(14, 10, 9, m.tint), mid{0.11, 0.085, 0.075}, light = tinted(60, 48, 42, m.tint);
    const bool lowerLit = -0.6 * std::sin(theta) - 0.8 * std::cos(theta) > 0;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -hw, 0, hw);
    stop(g, 0, lowerLit ? dark : light);
    stop(g, 0.5, mid);
    stop(g, 1, lowerLit ? light : dark);
    fillWith(cr, g, true);
    cairo_set_source_rgba(cr, 0.02, 0.015, 0.01, 0.9);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    // A crack about every 5 units, none at the ends: a length of 40 gives n = 8 and cracks at -15,
    // -10 and so on up to 15, each moved by up to 1. Below a length of 10 the loop does not run,
    // so a zero n never divides.
    const int n = static_cast<int>(len / 5);
    for (int i = 1; i < n; ++i) {
        const u32 q = latticeHash(i, 0, seed ^ 0x7336a843u);
        const double cx = i * len / n - len / 2 + 2 * (unit(q) - 0.5);
        // 0.4 T equals 0.8 hw, the half thickness at the narrow end, so cracks do not stick out
        // there.
        cairo_move_to(cr, cx, -0.4 * T);
        cairo_line_to(cr, cx + 3 * (unit(3 * q) - 0.5), 0.4 * T);
        if (unit16(q) > 0.78) {
            // The part of the range above 0.78 is stretched to heats from 0.4 to 0.9.
            source(cr, glow(0.4 + 0.5 * (unit16(q) - 0.78) / 0.22, m), 0.9);
            cairo_set_line_width(cr, 0.9);
        } else {
            cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
            cairo_set_line_width(cr, 0.7);
        }
        cairo_stroke(cr);
        count(&Trace::cracks);
    }
    // The cut face is 0.85 of the end's radius, which leaves a rim of bark around it. The two
    // rings lie at one and two thirds of the face.
    circle(cr, -len / 2, 0, 0.85 * hw);
    source(cr, tinted(44, 34, 29, m.tint), 1);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_set_line_width(cr, 0.5);
    for (int ring = 1; ring <= 2; ++ring) {
        circle(cr, -len / 2, 0, ring * 0.85 * hw / 3);
        cairo_stroke(cr);
    }
    // Seeds whose low two bits are zero, one in four, still smoulder at the heart.
    if ((seed & 3u) == 0) {
        circle(cr, -len / 2, 0, 0.12 * T);
        source(cr, glow(0.8, m), 1);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void emberPatch(cairo_t* cr, double x, double y, double R, u32 h, const Mood& m) {
    glowSpot(cr, x, y, 2.2 * R, glow(0.4, m), 0.32);
    // Gives 6 to 10 chunks.
    const int chunks = static_cast<int>(h % 5) + 6;
    cairo_set_line_width(cr, 0.5);
    for (int k = 0; k < chunks; ++k) {
        const u32 p = latticeHash(k, 0, h ^ 0x5296b52du);
        const double a = kTurn * unit(p);
        // The square root spreads chunks evenly by area, so the hot zone inside 0.55 R takes about
        // 30 percent of them (0.55 squared). The hash p also seeds the chunk's own outline.
        const double d = R * std::sqrt(unit16(p));
        const double s = (0.18 + 0.15 * unit(7 * p)) * R;
        blobPath(cr, x + std::cos(a) * d, y + std::sin(a) * d, s, p, 6, 0.6);
        const bool hot = d < 0.55 * R;
        source(cr, hot ? glow(0.55 + 0.35 * unit(9 * p), m) : tinted(28, 20, 18, m.tint), 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, hot ? 0.5 : 0.8);
        cairo_stroke(cr);
    }
}

// Works in a frame turned by angle, with L along the bridge and D across it. The parts overlap, so
// their order matters: shadow, end beams, dark deck, planks, edge strips, outline, lava light.
void plankBridge(cairo_t* cr, double x, double y, double angle, double L, double D, u32 h, const Mood& m) {
    const RGB edgeDark{0.03, 0.02, 0.02};
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_rectangle(cr, -L / 2 + 4, -D / 2 + 5, L, D);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    // This width stays in force for the beams here and for the deck outline near the end.
    cairo_set_line_width(cr, 0.8);
    // One beam is centred on each end of the deck and sticks out 3 units on both sides; the deck
    // then covers its inner half.
    for (int j = -1; j <= 1; j += 2) {
        cairo_rectangle(cr, j * L / 2 - 5, -D / 2 - 3, 10, D + 6);
        source(cr, tinted(58, 48, 42, m.tint), 1);
        cairo_fill_preserve(cr);
        source(cr, edgeDark, 0.9);
        cairo_stroke(cr);
    }
    // This dark base shows through as the gaps between the planks, which are inset by 0.45 on each
    // side.
    cairo_rectangle(cr, -L / 2, -D / 2, L, D);
    source(cr, tinted(30, 23, 20, m.tint), 1);
    cairo_fill(cr);
    // Three rows of planks, the middle row's joints staggered; a piece
    // under one unit at a deck end is left out.
    const double rh = (D - 4.4) / 3;
    // The rows share what is left between the two edge strips of 2.2 units. D must exceed about
    // 7.1, or the inset planks would have no height.
    for (int i = 0; i < 3; ++i) {
        const double ty = -D / 2 + 2.2 + i * rh;
        // With L = 26 the outer rows hold four whole planks from -13 on. The middle row starts at
        // -16.25, so clipping leaves pieces of 3.25 at both ends and three whole planks between.
        for (double c0 = -L / 2 - (i == 1 ? 3.25 : 0); c0 < L / 2; c0 += 6.5) {
            const double x0 = std::max(c0, -L / 2), x1 = std::min(c0 + 6.5, L / 2);
            if (x1 - x0 < 1) continue;
            // The brightness, 0.8 to 1.15, is tied to the plank's position, so it stays the same
            // on every repaint. Planks start 19.5 apart after scaling by 3 and so fall into
            // different cells.
            const double f = 0.8 + 0.35 * unit(latticeHash(cellOf(3 * c0), i, h));
            cairo_pattern_t* g = cairo_pattern_create_linear(x0, ty, x1, ty + rh);
            stop(g, 0, tinted(90, 76, 64, m.tint) * f);
            stop(g, 1, tinted(58, 48, 41, m.tint) * f);
            cairo_rectangle(cr, x0 + 0.45, ty + 0.45, x1 - x0 - 0.9, rh - 0.9);
            fillWith(cr, g);
        }
    }
    cairo_rectangle(cr, -L / 2, -D / 2, L, 2.2);
    source(cr, tinted(110, 94, 80, m.tint), 1);
    cairo_fill(cr);
    cairo_rectangle(cr, -L / 2, D / 2 - 2.2, L, 2.2);
    source(cr, tinted(30, 23, 20, m.tint), 1);
    cairo_fill(cr);
    cairo_rectangle(cr, -L / 2, -D / 2, L, D);
    source(cr, edgeDark, 0.95);
    cairo_stroke(cr);
    // Lava light under the lower edge.
    cairo_rectangle(cr, -L / 2 + 6, D / 2, L - 12, 1.2);
    // The strip starts 6 units in from each end and so clears the end beams, which reach 5 units
    // inwards.
    source(cr, glow(0.6, m), 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace gfx::w5
