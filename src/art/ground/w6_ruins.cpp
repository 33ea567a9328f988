// The Jungle Planet's hard things: rocks on the ground and in the water,
// fallen logs, and the ruins of the temple areas (walls, broken pillars,
// the stepped temple at the heart of its court).
#include <cmath>

#include "art/ground/w6_internal.h"
#include "gfx/core/paintkit.h"

namespace gfx::w6 {

namespace {

// Draws rocks, logs and temple ruins from seeds, as layered cairo paths lit from the upper left.
// Small helpers only add outlines to the current path, and the caller fills, strokes or clips
// them. The bevelled block is the shared building piece of walls, rubble and the temple's top, and
// vines come from the plant code. The temple is painted from the ground up in its own turned
// frame: shadow, tiers, stairs, top block, then growth and rubble, so later parts hide earlier
// ones.
void polygon(cairo_t* cr, std::initializer_list<double> xy) {
    // The list is flat x, y pairs and must hold at least one pair, as the first two values are
    // read without a test.
    const double* p = xy.begin();
    cairo_move_to(cr, p[0], p[1]);
    for (std::size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
    cairo_close_path(cr);
}

// Only adds a line to the path, so many segments can share one stroke and its opacity.
void segment(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// The two ends of the colour range for wall blocks and loose rubble; each block mixes its own
// shade between them.
constexpr u32 kRubbleA = 0x4E5244, kRubbleB = 0x666652;
constexpr u32 kTempleStone = 0x5A5C4A;

}  // namespace

// Adds a closed outline that depends only on the arguments. Rocks rely on this: repeated calls
// with one seed give the same shape for shadow, body and clip.
void rockPath(cairo_t* cr, double x, double y, double r, u32 seed) {
    Rng rng(seed ^ 0x40Cu);
    const int n = rng.count(8, 3);
    const double a0 = rng.angle();
    for (int i = 0; i < n; ++i) {
        const double a = i * kTau / n + a0;
        // Corners keep an even angle and vary only in distance, so the outline cannot cross
        // itself. With r = 20 they lie 15 to 21.6 out, before the flattening.
        const double rho = r * rng.in(0.75, 1.08);
        // Rocks are 15 % flatter than wide.
        const double px = x + rho * std::cos(a), py = y + 0.85 * rho * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

void rock(cairo_t* cr, double x, double y, double r, u32 seed, int setting) {
    if (setting == 2) {
        for (int k = 1; k <= 2; ++k) {
            // Ripple rings at 1.45 r and 1.75 r, flattened by 0.85 like the rock, with opacity
            // falling from 0.3 to 0.15.
            const double across = (1.15 + 0.3 * k) * r;
            ellipse(cr, x, y, 0, across, 0.85 * across);
            stroke(cr, 1, 0x7E9E98, 0.3 / k);
        }
        rockPath(cr, x + 0.2 * r, y + 0.25 * r, r, seed);
        fill(cr, kInk, 0.35);
    } else if (setting == 1) {
        // This setting draws foam above the rock and a wake below it instead of a dark shadow.
        ellipse(cr, x, y - 0.3 * r, 0, 1.35 * r, 0.945 * r);
        fill(cr, 0x7E9E98, 0.35);
        Rng wake(seed ^ 0x3A4Eu);
        for (int i = 0; i < 3; ++i) {
            const double f = r * wake.in(-0.7, 0.7);
            cairo_move_to(cr, x + f, y + 0.6 * r);
            // The wake lines spread as they trail toward larger y: each ends 1.4 times as far from
            // the centre line as its offset f.
            cairo_curve_to(cr, x + 1.3 * f, y + 1.6 * r, x + 0.9 * f, y + 2.3 * r, x + 1.4 * f, y + 3.2 * r);
            stroke(cr, 1.3, 0x7E9E98, 0.28);
        }
    } else {
        rockPath(cr, x + 0.28 * r, y + 0.35 * r, r, seed);
        fill(cr, kInk, 0.45);
    }
    // The body goes over the shadow or water marks, and its path is kept through the fill for the
    // outline stroke.
    rockPath(cr, x, y, r, seed);
    fillLinear(cr, x - 0.7 * r, y - 0.7 * r, x + 0.7 * r, y + 0.7 * r, {{0, 0x7A7E6A}, {0.45, 0x4E5446}, {1, 0x262A22}},
               true);
    stroke(cr, 0.9, 0x14160F, 0.9);
    // Moss and rim light stay inside the same outline.
    cairo_save(cr);
    // The outline stroke used up the path, so it is built again for the clip. The clip lasts until
    // the restore; without that, everything drawn later would be cut to this rock.
    rockPath(cr, x, y, r, seed);
    cairo_clip(cr);
    Rng moss(seed ^ 0x305u);
    // Three separate statements fix the order of the draws. C++ does not fix it between operands
    // of one expression, so merging them could move the moss.
    const double m1 = moss();
    const double m2 = moss();
    const double m3 = moss();
    circle(cr, x - r * (0.1 + 0.3 * m3), y - r * (0.2 + 0.3 * m2), r * (0.35 + 0.2 * m1));
    fill(cr, 0x3E5A2C, 0.75);
    cairo_move_to(cr, x - 0.8 * r, y + 0.05 * r);
    cairo_curve_to(cr, x - 0.7 * r, y - 0.6 * r, x - 0.2 * r, y - 0.8 * r, x + 0.4 * r, y - 0.75 * r);
    stroke(cr, 1.2, 0xA0A688, 0.35);
    cairo_restore(cr);
}

void logItem(cairo_t* cr, double x, double y, double size, u32 seed) {
    Rng r(seed ^ 0x1065u);
    const double tilt = r.in(-0.9, 0.9);
    const double lie = r();
    const double F = r.in(7, 11);  // half thickness
    // Logs lie roughly across or down the ground, then tilt by up to 0.9 radians either way.
    const double A = (lie < 0.5 ? 0 : kPi / 2) + tilt;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_save(cr);
    // The shift comes before the rotation, so the shadow falls to the lower right whatever the
    // log's angle. Cairo keeps the path through a restore, so it can be filled after the inner
    // transform is gone.
    cairo_translate(cr, 4, 5);
    cairo_rotate(cr, A);
    cairo_rectangle(cr, -size, -F, 2 * size, 2 * F);
    cairo_restore(cr);
    fill(cr, kInk, 0.45);
    cairo_rotate(cr, A);
    cairo_rectangle(cr, -size, -F, 2 * size, 2 * F);
    // The long side facing the upper left is lit.
    const double c = std::cos(A), s = std::sin(A);
    // The test asks whether the log's +y side faces the upper left. At A = 0 it gives -0.7, so the
    // light starts at -F, the top; at a quarter turn it gives 0.7, and +F is the side facing left.
    const double from = 0.7 * s - 0.7 * c > 0 ? F : -F;
    fillLinear(cr, 0, from, 0, -from, {{0, 0x7A6244}, {0.4, 0x52402C}, {1, 0x20180E}});
    for (int i = 0; i < 7; ++i) {
        const double v = r.in(-0.8 * F, 0.8 * F);
        const double w = r.in(-size, 0.4 * size);
        const double dv = r.in(-1, 1);
        const double dw = r.in(15, 45);
        segment(cr, w, v, w + dw, v + dv);
    }
    stroke(cr, 0.8, 0x1A120A, 0.7);
    // The cut face is a narrow ellipse over the log's end, painted after the grain so that it
    // hides lines reaching that far.
    ellipse(cr, size, 0, 0, 0.45 * F, F);
    fill(cr, 0x9A7C50, 1);
    // Growth rings, joined along the log's axis into one path.
    for (int n = 1; n <= 3; ++n) {
        cairo_save(cr);
        cairo_translate(cr, size, 0);
        // The scale turns a unit circle into a ring of the face's proportions, at a quarter, half
        // and three quarters of its size. It is undone before the stroke, which would otherwise
        // vary in width.
        cairo_scale(cr, 0.45 * 0.25 * n * F, 0.25 * n * F);
        cairo_arc(cr, 0, 0, 1, 0, kTau);
        cairo_restore(cr);
    }
    stroke(cr, 0.6, 0x5A4428, 0.7);
    for (int i = 0; i < 4; ++i) {
        const double rad = r.in(3, 6);
        const double v = r.in(-0.6 * F, 0);
        const double w = r.in(-0.8 * size, 0.6 * size);
        circle(cr, w, v, rad);
        fill(cr, 0x3A5A2A, 0.8);
    }
    for (int i = 0; i < 3; ++i) {
        const double w = r.in(-0.7 * size, 0.5 * size);
        const double rad = r.in(2.5, 4);
        cairo_new_sub_path(cr);
        // The arc runs from 0.05 pi to 0.95 pi, so these nearly half-round shapes stick out from
        // the log's +F edge.
        cairo_arc(cr, w, F, rad, 0.15707963267948966, 2.9845130209103035);
        cairo_close_path(cr);
        fill(cr, 0xA88A50, 1);
    }
    cairo_restore(cr);
}

// The bevel width b also sets the shadow's offset. Both w and h must exceed 2 b, or the bevel's
// inner corners would cross over.
void block(cairo_t* cr, double x, double y, double w, double h, u32 colour, double b) {
    cairo_rectangle(cr, x + 0.9 * b, y + 1.1 * b, w, h);
    fill(cr, kInk, 0.45);
    cairo_rectangle(cr, x, y, w, h);
    fill(cr, colour, 1);
    // Left and top edges as one L-shaped band, the right and bottom ones as another. They meet on
    // slanted joints at the top right and bottom left corners.
    polygon(cr, {x, y + h, x, y, x + w, y, x + w - b, y + b, x + b, y + b, x + b, y + h - b});
    fill(cr, gfx::pk::light(colour, 0.22), 1);
    polygon(cr, {x + w, y, x + w, y + h, x, y + h, x + b, y + h - b, x + w - b, y + h - b, x + w - b, y + b});
    fill(cr, gfx::pk::dark(colour, 0.35), 1);
    cairo_rectangle(cr, x, y, w, h);
    stroke(cr, 0.7, 0x14160F, 0.8);
}

void wall(cairo_t* cr, double x, double y, double size, u32 seed, double pixelSize) {
    Rng r(seed ^ 0x3A11u);
    const bool down = r() < 0.5;  // down the tile, else across it
    const int n = r.count(3, 4);
    // The second course lies half a block along and one thickness aside;
    // its length is drawn afresh at every test, so it is shorter.
    for (int j = 0; j < 2; ++j)
        for (int i = 0;; ++i) {
            const int k = r.count(1, 2);
            // For j = 0 the drawn k has no effect and the course has n places. For j = 1 with n =
            // 5, the course goes on while i < 4 if k is 1, and while i < 3 if k is 2.
            if (!(i < n - j * k)) break;
            const double gap = r();
            // A skipped place still advances i, so it leaves a gap in the wall instead of closing
            // up.
            if (gap < 0.12) continue;
            const double c = r();
            const u32 colour = gfx::pk::mix(kRubbleA, kRubbleB, c);
            if (down)
                block(cr, x - 9 + 9 * j, y - 6.5 * n + 13 * i + 6.5 * j, 9, 13, colour, 1.8);
            else
                block(cr, x - 6.5 * n + 13 * i + 6.5 * j, y - 9 + 9 * j, 13, 9, colour, 1.8);
        }
    for (int i = 0; i < 3; ++i) {
        const double px = x + (2 * r() - 1) * size;
        const double py = y + (2 * r() - 1) * size;
        const u32 colour = gfx::pk::mix(kRubbleA, kRubbleB, r());
        const double bh = r.in(4, 7);
        const double bw = r.in(5, 9);
        block(cr, px, py, bw, bh, colour, 1.3);
    }
    if (r() < 0.7) {
        const double sag = r.in(-10, 10);
        // The pixel size matters only to the vine's leaves, so the wall's stones stay the same at
        // any zoom.
        vineOver(cr, x - 0.7 * size, y - 0.4 * size, x + 0.6 * size, y + 0.5 * size, sag, seed, pixelSize);
    }
}

void pillar(cairo_t* cr, double x, double y, u32 seed) {
    Rng r(seed ^ 0x9111u);
    const double R = r.in(7, 11);  // column radius
    const double L = r.in(6, 16);  // shadow length
    const double phi = r.angle();  // where the fallen drums lie
    const double sx = 0.62 * L, sy = 0.78 * L;
    polygon(cr, {x - 0.7 * R, y - 0.7 * R, x + 0.7 * R, y + 0.7 * R, x + 0.7 * R + sx, y + 0.7 * R + sy,
                 x - 0.7 * R + sx, y - 0.7 * R + sy});
    circle(cr, x + sx, y + sy, R);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fill(cr, kInk, 0.45);
    circle(cr, x, y, R);
    fillLinear(cr, x - R, y - R, x + R, y + R, {{0, 0x7A7C66}, {1, 0x3A3E32}}, true);
    stroke(cr, 0.9, 0x14160F, 0.9);
    circle(cr, x, y, 0.62 * R);
    stroke(cr, 0.7, 0x2A2E24, 0.6);
    cairo_move_to(cr, x - 0.2 * R, y - 0.9 * R);
    cairo_line_to(cr, x + 0.1 * R, y - 0.2 * R);
    cairo_line_to(cr, x - 0.1 * R, y + 0.3 * R);
    stroke(cr, 0.7, 0x1A1C14, 0.8);
    circle(cr, x + 0.3 * R, y - 0.1 * R, 0.4 * R);
    fill(cr, 0x3A5A2A, 0.7);
    // Drums are 2 R long and lie in a line from the column with gaps of 0.2 R. With R = 10 they
    // cover 12 to 32 and 34 to 54 from its centre, and either may be missing.
    for (const double d : {2.2 * R, 4.4 * R}) {
        if (r() < 0.3) continue;
        cairo_save(cr);
        cairo_translate(cr, x + d * std::cos(phi), y + d * std::sin(phi));
        cairo_rotate(cr, phi);
        cairo_rectangle(cr, 2 - R, 3 - R, 2 * R, 2 * R);
        fill(cr, kInk, 0.4);
        cairo_rectangle(cr, -R, -R, 2 * R, 2 * R);
        fillLinear(cr, 0, -R, 0, R, {{0, 0x6E705C}, {1, 0x34382C}}, true);
        stroke(cr, 0.7, 0x14160F, 0.8);
        cairo_restore(cr);
    }
}

TempleSteps templeSteps(double H) {
    TempleSteps t;
    // Half widths shrink by 0.17 H a tier: with H = 100 they are 100, 83, 66, 49 and 32, and the
    // top riser ends at 15. The same H gives 22 steps, the last starting at 103.2.
    for (int k = 0; k < 5; ++k) t.tier[k] = H * (1 - 0.17 * k);
    t.topRiser = H * (1 - 0.17 * 5);
    // Steps of 4.2 from 0.15 H while below H + 6, counted, not summed, so
    // the last one does not depend on rounding.
    while (0.15 * H + 4.2 * t.steps < H + 6) ++t.steps;
    return t;
}

namespace {

void tier(cairo_t* cr, int k, double s, double s2, double pixelSize) {
    // The band from s in to m is the flat terrace and from m in to s2 the sloping riser. With s =
    // 100 and s2 = 83, m is 92.35.
    const double m = s2 + 0.55 * (s - s2);
    // Paints the full square, so tiers must be drawn from the widest inward; a wider one drawn
    // later would bury those above it.
    cairo_rectangle(cr, -s, -s, 2 * s, 2 * s);
    fill(cr, gfx::pk::mix(kTempleStone, 0x6A6A54, 0.12 * k), 1);
    polygon(cr, {-m, -m, m, -m, s2, -s2, -s2, -s2});
    fill(cr, gfx::pk::light(kTempleStone, 0.1), 1);
    polygon(cr, {-m, -m, -s2, -s2, -s2, s2, -m, m});
    fill(cr, gfx::pk::light(kTempleStone, 0.18), 1);
    polygon(cr, {m, -m, m, m, s2, s2, s2, -s2});
    fill(cr, gfx::pk::dark(kTempleStone, 0.45), 1);
    polygon(cr, {-m, m, -s2, s2, s2, s2, m, m});
    fill(cr, gfx::pk::dark(kTempleStone, 0.3), 1);
    // Joints need a pixel size strictly below 1.6, while vines still have leaves at exactly 1.6.
    if (pixelSize < 1.6) {
        for (double v = -s; v < s; v += 11) {
            segment(cr, v, -s, v, -m);
            segment(cr, v + 5, s, v + 5, m);
            segment(cr, -s, v, -m, v);
            segment(cr, s, v + 5, m, v + 5);
        }
        stroke(cr, 0.6, 0x1A1C14, 0.5);
    }
    cairo_rectangle(cr, -s, -s, 2 * s, 2 * s);
    cairo_rectangle(cr, -s2, -s2, 2 * s2, 2 * s2);
    stroke(cr, 0.9, 0x14160F, 0.85);
}

void stairway(cairo_t* cr, double H, const TempleSteps& t) {
    cairo_rectangle(cr, -0.2 * H, 0.12 * H, 0.4 * H, 0.88 * H + 6);
    // The stairs run toward +y over the finished tiers; this shadow reaches 6 past the lowest
    // tier's edge, where the flight also ends or slightly overshoots.
    fill(cr, kInk, 0.35);
    for (int i = 0; i < t.steps; ++i) {
        const double ys = 0.15 * H + 4.2 * i;
        cairo_rectangle(cr, -0.2 * H, ys, 0.4 * H, 4.2);
        fill(cr, gfx::pk::mix(0x6C6C56, 0x50523F, (ys - 0.15 * H) / H), 1);
        segment(cr, -0.2 * H, ys + 4.2, 0.2 * H, ys + 4.2);
        stroke(cr, 0.8, 0x1A1C14, 0.75);
    }
    // The two side walls are 4 wide and lie outside the steps, the left one lit and the right one
    // dark.
    cairo_rectangle(cr, -0.2 * H - 4, 0.12 * H, 4, 0.88 * H);
    fill(cr, gfx::pk::light(kTempleStone, 0.15), 1);
    cairo_rectangle(cr, 0.2 * H, 0.12 * H, 4, 0.88 * H);
    fill(cr, gfx::pk::dark(kTempleStone, 0.45), 1);
}

}  // namespace

void temple(cairo_t* cr, const Ctx& ctx, const Item& item, double x, double row, double pixelSize) {
    // Floor rounds toward minus infinity, so y = -100 falls in band -1; a plain cast would put it
    // in band 0 together with small positive values.
    const TempleSite T = templeOf(ctx, static_cast<int>(std::floor(item.y / 1200)));
    const double H = T.half;
    const TempleSteps steps = templeSteps(H);
    // One stream feeds moss, vines and rubble in turn, so an extra draw in one part moves all the
    // later ones.
    Rng r(item.seed);
    cairo_save(cr);
    cairo_translate(cr, x, row);
    cairo_rotate(cr, -T.angle);
    cairo_rectangle(cr, 14 - H, 18 - H, 2 * H, 2 * H);
    fill(cr, kInk, 0.5);
    // Only five half widths are stored, so the last tier takes the top riser as its inner edge
    // instead of reading past the array.
    for (int k = 0; k < 5; ++k) tier(cr, k, steps.tier[k], k < 4 ? steps.tier[k + 1] : steps.topRiser, pixelSize);
    stairway(cr, H, steps);
    const double q = 0.18 * H;
    // This block spans 0.18 H each way and covers the head of the stairs, which start at 0.15 H.
    // The dark doorway ends at its +y edge, facing them.
    block(cr, -q, -q, 2 * q, 2 * q, 0x6A6A56, 3);
    cairo_rectangle(cr, -0.35 * q, 0.2 * q, 0.7 * q, 0.8 * q);
    fill(cr, 0x080A06, 1);
    // The two dots appear in any temple when the mood's glow is above 0.4, otherwise only where
    // this seed bit is clear. No draw is taken, so the mood cannot shift the moss or vines.
    if (ctx.mood.glow > 0.4 || !(item.seed & 0x20u)) {
        circle(cr, -0.13 * q, 0.55 * q, 1.3);
        fill(cr, 0xC8D050, 0.85);
        circle(cr, 0.13 * q, 0.55 * q, 1.3);
        fill(cr, 0xC8D050, 0.85);
    }
    for (int i = 0; i < 9; ++i) {
        const double bx = (2 * r() - 1) * H;
        const double by = (2 * r() - 1) * H;
        const double rad = r.in(4, 12);
        circle(cr, bx, by, rad);
        fill(cr, 0x2E4A26, 0.55);
    }
    // Vines climb from the temple's edges toward its middle.
    for (u32 k = 0; k < 4; ++k) {
        const double x0 = (2 * r() - 1) * H;
        const double side = r() < 0.5 ? -H : H;
        const double y0 = side * r.in(0.7, 1.0);
        const double sag = r.in(-20, 20);
        const double x1 = 0.4 * x0 + r.in(-15, 15);
        // With x0 = 50 and y0 = -90 the vine ends near x = 20, within 15 either way, at y = -27.
        // Adding k gives the four vines different leaves.
        vineOver(cr, x0, y0, x1, 0.3 * y0, sag, item.seed + k, pixelSize);
    }
    const int c = r.count(0, 4);
    // The two low bits of c pick one corner, and sx and sy point outward from it.
    const double cx = (c & 1) ? H : -H, cy = (c & 2) ? H : -H;
    const double sx = cx > 0 ? 1 : -1, sy = cy > 0 ? 1 : -1;
    for (int i = 0; i < 5; ++i) {
        const u32 colour = gfx::pk::mix(kRubbleA, kRubbleB, r());
        const double bh = r.in(5, 8);
        const double bw = r.in(6, 10);
        // Offsets run from 6 inside the corner to 18 outside, so most of the rubble lies beyond
        // the temple's edge. The final shifts roughly centre each block on its point.
        const double by = cy + sy * (24 * r() - 6) - 3;
        const double bx = cx + sx * (24 * r() - 6) - 4;
        block(cr, bx, by, bw, bh, colour, 1.4);
    }
    cairo_restore(cr);
}

}  // namespace gfx::w6
