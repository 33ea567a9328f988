// What stands on the City of Lights roofs: glass roofs, equipment grids and
// stepped tops on the towers; skylights, stair houses, ducts, clutter,
// tanks, helipads, masts and signs downtown; lawns, decks, beds, pools,
// pergolas and umbrellas in the gardens. Each roof draws from its own
// generator seeded by the building, so a roof never depends on what was
// drawn before it.
#include <algorithm>
#include <cmath>

#include "art/ground/w2_internal.h"

namespace gfx::w2 {

namespace {

// The aircraft warning lights and neon rim of a tower roof.
void towerLights(Ctx& ctx, const Bld& b, Rng& rng, Lights& lights) {
    // The warning lights take two opposite corners, top left and bottom right, each as a wide dim
    // glow with a small bright core.
    const double x0 = b.x + 2.5, y0 = b.y + 2.5, x1 = b.x + b.w - 2.5, y1 = b.y + b.h - 2.5;
    lights.push_back({.x = x0, .y = y0, .r = 4, .rgb = 0xff3030, .a = 0.4});
    lights.push_back({.x = x1, .y = y1, .r = 4, .rgb = 0xff3030, .a = 0.4});
    lights.push_back({.x = x0, .y = y0, .r = 0.8, .rgb = 0xff9080, .a = 0.9});
    lights.push_back({.x = x1, .y = y1, .r = 0.8, .rgb = 0xff9080, .a = 0.9});
    // About four towers in ten go on to get a rim. The corner lights above are already in the list
    // by then.
    if (!(rng.unit() < 0.4)) return;
    const u32 col = ctx.neon[rng.pick(3)];
    cairo_t* cr = ctx.cr;
    // The save and restore keep the additive operator and the dash pattern from leaking into
    // whatever is drawn next.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_rectangle(cr, b.x + 1.6, b.y + 1.6, b.w - 3.2, b.h - 3.2);
    src(cr, col, 0.14);
    cairo_set_line_width(cr, 2.6);
    // Preserving the path lets the dashed bright line follow the same rectangle as the wide soft
    // glow beneath it.
    cairo_stroke_preserve(cr);
    const double dash[] = {1.2, 1.8};
    cairo_set_dash(cr, dash, 2, 0);
    src(cr, light(col, 0.4), 0.75);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void glassRoof(cairo_t* cr, double ix, double iy, double iw, double ih, Rng& rng) {
    cairo_rectangle(cr, ix, iy, iw, ih);
    fillLinear(cr, ix, iy, ix + iw, iy + ih, {{0, 0x1c2a40}, {1, 0x070c16}});
    // The bars start one pane in, so the roof's own edge gets none. Panes at the far side are
    // narrower when the width is no multiple of 5.
    for (double X = ix + 5; X < ix + iw; X += 5) strokeLine(cr, X, iy, X, iy + ih, 0.4, 0x3a4c66, 0.7);
    for (double Y = iy + 5; Y < iy + ih; Y += 5) strokeLine(cr, ix, Y, ix + iw, Y, 0.4, 0x3a4c66, 0.7);
    cairo_save(cr);
    cairo_rectangle(cr, ix, iy, iw, ih);
    cairo_clip(cr);
    for (int k = 0; k < 3; ++k) {
        // The strip shifts right by ih on its way up, so one starting left of the roof can still
        // cross it: with ih = 40, a foot at ix - 15 reaches ix + 25 at the top. The clip trims
        // what falls outside.
        const double gx = ix + rng.range(-iw, iw);
        const double gw = rng.range(2, 6);
        // A reflection rising to the right at 45 degrees.
        cairo_move_to(cr, gx, iy + ih);
        cairo_line_to(cr, gx + gw, iy + ih);
        cairo_line_to(cr, gx + gw + ih, iy);
        cairo_line_to(cr, gx + ih, iy);
        cairo_close_path(cr);
        src(cr, 0xa0c8ff, 0.07);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void equipmentGrid(cairo_t* cr, double ix, double iy, double iw, double ih, Rng& rng) {
    // Cells are about 13 wide and stretched to fill the roof: iw = 40 gives 3 columns of 13.3. The
    // minimum of 1 prevents a division by zero on roofs between 8 and 13.
    const int cols = std::max(static_cast<int>(iw / 13), 1), rows = std::max(static_cast<int>(ih / 13), 1);
    const double cw = iw / cols, ch = ih / rows;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            const double cx = ix + (j + 0.5) * cw, cy = iy + (i + 0.5) * ch;
            // One draw chooses for the cell: 40 percent fan, 30 percent box, 10 percent tank, and
            // the remaining 20 percent stay empty. A fan takes a further draw for its angle.
            const double u = rng.unit();
            if (u < 0.4)
                fan(cr, cx, cy, std::min(0.4 * std::min(cw, ch), 5.0), rng.range(0, 6.3));
            else if (u < 0.7)
                prop(cr, cx - 3.5, cy - 3, 7, 6, 0x4a4e58, 2);
            else if (u < 0.8)
                tank(cr, cx, cy, 4);
        }
}

// Up to three tiers, each lighter than the one below; the mast stands on
// the last.
void steppedTower(cairo_t* cr, const Bld& b, double x, double y, double w, double h, Rng& rng, Lights& lights) {
    u32 c = b.rgb;
    // Stops early once a side is 10 or less. At a ratio of 0.6 a width of 40 goes to 24, 14.4 and
    // 8.6. A roof that starts at 10 or less gets no tier, and the mast stands on the roof itself.
    for (int tier = 0; tier < 3 && w > 10 && h > 10; ++tier) {
        const double tw = rng.range(0.55, 0.75) * w;
        const double th = rng.range(0.55, 0.75) * h;
        // The tier takes between 0.2 and 0.8 of the spare width as its offset, so a ledge remains
        // on both sides. With w = 40 and tw = 24 the shift is 3.2 to 12.8.
        x += rng.range(0.2, 0.8) * (w - tw);
        y += rng.range(0.2, 0.8) * (h - th);
        c = light(c, 0.08);
        fillRect(cr, x + 3, y + 4, tw, th, 0x000000, 0.4);
        shaded(cr, x, y, tw, th, c, 0.14, 0.2);
        strokeRect(cr, x + 0.4, y + 0.4, tw - 0.8, th - 0.8, 0.7, light(c, 0.3), 0.6);
        // The next tier is measured against this one, which keeps it inside.
        w = tw;
        h = th;
    }
    const double mx = x + w / 2, my = y + h / 2;
    strokeLine(cr, mx, my, mx + 12, my + 16, 0.8, 0x000000, 0.4);
    lights.push_back({.x = mx, .y = my, .r = 7, .rgb = 0xff3030, .a = 0.5});
    lights.push_back({.x = mx, .y = my, .r = 1.1, .rgb = 0xffa090, .a = 1.0});
}

// A three-point duct path, offset by (dx, dy), the corner at (ex, ay).
void ductPath(cairo_t* cr, double ax, double ay, double ex, double ey, double dx, double dy) {
    // Only builds the path, first across and then along y. The caller sets width and colour and
    // strokes it, which lets roofCity() use it for both the shadow and the duct.
    cairo_move_to(cr, ax + dx, ay + dy);
    cairo_line_to(cr, ex + dx, ay + dy);
    cairo_line_to(cr, ex + dx, ey + dy);
}

void skylight(cairo_t* cr, double ix, double iy, double iw, double ih, Rng& rng, Lights& lights) {
    // The cap keeps a skylight from spanning a narrow roof: with iw = 12 it is at most 7.2 wide.
    // The draw is taken whether or not the cap applies.
    const double sw = std::min(rng.range(10, 22), 0.6 * iw);
    const double sh = rng.range(5, 8);
    // The maximum with 0 keeps the range from turning negative when the skylight is as large as
    // the space.
    const double sx = ix + rng.range(0, std::max(iw - sw, 0.0));
    const double sy = iy + rng.range(0, std::max(ih - sh, 0.0));
    // Drawn once and used twice, so the brighter glass and the glow in the light list go together.
    const bool lit = rng.unit() < 0.5;
    fillRect(cr, sx + 1.4, sy + 1.8, sw, sh, 0x000000, 0.35);
    fillRect(cr, sx, sy, sw, sh, 0x3a3e48);
    cairo_rectangle(cr, sx + 0.8, sy + 0.8, sw - 1.6, sh - 1.6);
    fillLinear(cr, sx, sy, sx + sw, sy + sh, {{0, lit ? 0x4a6a88u : 0x253244u}, {1, lit ? 0x203450u : 0x121a26u}});
    for (double X = sx + 3; X < sx + sw - 1; X += 3) strokeLine(cr, X, sy + 0.8, X, sy + sh - 0.8, 0.4, 0x3a3e48);
    strokeLine(cr, sx + 1.2, sy + sh - 1.4, sx + sw - 1.2, sy + 1.2, 0.5, 0xffffff, 0.12);
    if (lit)
        lights.push_back({.x = sx + sw / 2, .y = sy + sh / 2, .r = 0.8 * std::max(sw, sh), .rgb = 0x80b8f0, .a = 0.12});
}

void helipad(cairo_t* cr, const Bld& b, Lights& lights) {
    // Scaled by the shorter side, so the pad stays on the roof: 62 by 52 gives a radius of 15.6.
    const double hx = b.x + b.w / 2, hy = b.y + b.h / 2, R = 0.3 * std::min(b.w, b.h);
    fillDisc(cr, hx, hy, R, 0x2c2e36);
    cairo_new_sub_path(cr);
    cairo_arc(cr, hx, hy, 0.82 * R, 0, 2 * kPi);
    cairo_set_line_width(cr, 1.1);
    src(cr, 0xc8a040, 0.45);
    cairo_stroke(cr);
    strokeLine(cr, hx - 0.4 * R, hy, hx + 0.4 * R, hy, 1.0, 0xc8a040, 0.45);
    strokeLine(cr, hx, hy - 0.4 * R, hx, hy + 0.4 * R, 1.0, 0xc8a040, 0.45);
    for (int k = 0; k < 8; ++k) {
        // Eight lights, 45 degrees apart, on the edge of the disc.
        const double a = k * kPi / 4;
        lights.push_back({.x = hx + R * std::cos(a), .y = hy + R * std::sin(a), .r = 2.6, .rgb = 0x60ff90, .a = 0.45});
    }
}

// One roof sign, or a row of small ones along the south edge, or none.
void citySigns(Ctx& ctx, const Bld& b, double ix, double iy, double iw, double ih, Rng& rng) {
    cairo_t* cr = ctx.cr;
    const double ua = rng.unit();
    // Both values are drawn before either is tested. ub sets the size of a single sign or decides
    // on the row, so the odds are 55 percent one sign, 18 percent a row and 27 percent nothing.
    const double ub = rng.unit();
    if (ua < 0.55) {
        const double s = std::min({4 + 4 * ub, 0.3 * iw, 0.3 * ih});
        if (s <= 2.5) return;
        const u32 col = ctx.neon[rng.pick(3)];
        // Half of the signs stand straight. The angle is drawn only for the others, so the later
        // draws depend on this choice.
        const double angle = rng.unit() < 0.5 ? 0 : rng.range(-0.4, 0.4);
        const int kind = rng.pick(10);
        // Keeps the centre 1.4 times the size away from every edge. ny is drawn before nx.
        const double ny = iy + 1.4 * s + rng.range(0, std::max(ih - 2.8 * s, 0.0));
        const double nx = ix + 1.4 * s + rng.range(0, std::max(iw - 2.8 * s, 0.0));
        neonSign(cr, nx, ny, s, kind, angle, col, true);
    } else if (ub < 0.4) {
        const u32 col = ctx.neon[rng.pick(3)];
        const int k0 = rng.pick(10);
        // Signs stand 9 apart: a building 40 wide gets (40 - 8) / 9, cut to 3. The clamp gives at
        // least one and at most five.
        const int n = std::clamp(static_cast<int>((b.w - 8) / 9), 1, 5);
        // Kinds follow one another from k0 and wrap after 9. Only the first sign of the row passes
        // true as its last argument.
        for (int i = 0; i < n; ++i) neonSign(cr, b.x + 6 + 9 * i, b.y + b.h - 4, 2.6, (k0 + i) % 10, 0, col, i == 0);
    }
}

void gardenCover(cairo_t* cr, int mode, double ix, double iy, double iw, double ih, Rng& rng) {
    if (mode == 0) {
        shaded(cr, ix, iy, iw, ih, 0x18301e, 0.08, 0.3);
        strokeLine(cr, ix + iw / 2, iy, ix + iw / 2, iy + ih, 2.2, 0x4a4438, 0.9);
        strokeLine(cr, ix, iy + ih / 2, ix + iw, iy + ih / 2, 2.2, 0x4a4438, 0.9);
    } else if (mode == 1) {
        fillRect(cr, ix, iy, iw, ih, 0x3e2e22);
        for (double Y = iy + 1.6; Y < iy + ih; Y += 1.6) strokeLine(cr, ix, Y, ix + iw, Y, 0.35, 0x1e1610, 0.8);
        strokeLine(cr, ix, iy + 0.4, ix + iw, iy + 0.4, 0.6, 0x7a5a40, 0.6);
    } else {
        fillRect(cr, ix, iy, iw, ih, 0x2e2c2a);
        // Beds 4 deep at a pitch of 6 leave walkways of 2 between them.
        for (double y = iy + 2; y < iy + ih - 3; y += 6) {
            fillRect(cr, ix + 2, y, iw - 4, 4, 0x2a1e16);
            for (double px = ix + 3.5; px < ix + iw - 3; px += 2.6) {
                // One plant in five takes the flower colour. The others use a second draw to mix
                // their green, so plants consume one or two draws each.
                const u32 colour = rng.unit() < 0.2 ? 0x6a4a6a : blend(0x2e5a30, 0x4a6a30, rng.unit());
                fillDisc(cr, px, y + 2, 1.2, colour);
            }
        }
    }
}

void pool(cairo_t* cr, double ix, double iy, double iw, double ih, Rng& rng, Lights& lights) {
    const double pw = rng.range(0.35, 0.5) * iw;
    const double ph = rng.range(0.3, 0.45) * ih;
    // The ranges have no guard and rely on the caller's test for iw > 26 and ih > 22: at the
    // largest pool, 26 - 13 - 4 still leaves 9 to move in. Other callers must hold to the same
    // sizes.
    const double px = ix + 2 + rng.range(0, iw - pw - 4);
    const double py = iy + 2 + rng.range(0, ih - ph - 4);
    fillRect(cr, px - 1.5, py - 1.5, pw + 3, ph + 3, 0x5a5852);
    cairo_rectangle(cr, px, py, pw, ph);
    fillLinear(cr, px, py, px, py + ph, {{0, 0x0a2a34}, {1, 0x0f4250}});
    for (int k = 0; k < 3; ++k) {
        const double wy = py + rng.range(0.2, 0.8) * ph;
        const double wx = px + rng.range(0.1, 0.5) * pw;
        cairo_move_to(cr, wx, wy);
        cairo_curve_to(cr, wx + 2, wy - 1, wx + 4, wy + 1, wx + 6, wy);
        cairo_set_line_width(cr, 0.4);
        src(cr, 0x8ae8f0, 0.35);
        cairo_stroke(cr);
    }
    lights.push_back({.x = px + pw / 2, .y = py + ph / 2, .r = 0.6 * std::max(pw, ph), .rgb = 0x30c8e0, .a = 0.16});
}

void pergola(cairo_t* cr, double ix, double iy, double iw, double ih, double ub, Rng& rng, Lights& lights) {
    const double pw = 0.45 * iw, ph = 0.4 * ih;
    // ub slides the frame from ix + 2 to ix + 0.4 * iw, so with its width of 0.45 * iw it ends at
    // 0.85 * iw at most. The garden's minimum of 12 keeps both offsets positive.
    const double px = ix + 2 + ub * (0.4 * iw - 2);
    const double py = iy + 2 + rng.range(0, 0.4 * ih - 2);
    fillRect(cr, px + 3, py + 4, pw, ph, 0x000000, 0.25);
    for (double X = px; X <= px + pw; X += 3) strokeLine(cr, X, py, X, py + ph, 0.6, 0x7a6448, 0.9);
    strokeLine(cr, px, py, px + pw, py, 1, 0x8a7050);
    strokeLine(cr, px, py + ph, px + pw, py + ph, 1, 0x6a5038);
    // A string of bulbs swinging twice across.
    for (int k = 0; k <= 8; ++k) {
        const double t = k / 8.0;
        // Two full sine waves over nine bulbs: k = 0, 2, 4, 6 and 8 lie on the middle line, k = 1
        // and 5 at 0.85 of the height, k = 3 and 7 at 0.15.
        const double x = px + t * pw, y = py + (0.5 + 0.35 * std::sin(4 * kPi * t)) * ph;
        lights.push_back({.x = x, .y = y, .r = 3.2, .rgb = 0xffc870, .a = 0.45});
        lights.push_back({.x = x, .y = y, .r = 0.6, .rgb = 0xfff0c0, .a = 1.0});
    }
}

void umbrellas(Ctx& ctx, double ix, double iy, double iw, double ih, double ub, Rng& rng) {
    cairo_t* cr = ctx.cr;
    // Turns ub into one to three umbrellas: 0.5 gives 1 + 1 = 2. The inner limit of 2 holds the
    // count at three even if ub were to reach 1.
    const int count = std::min(static_cast<int>(3 * ub), 2) + 1;
    for (int k = 0; k < count; ++k) {
        const double cx = ix + 5 + rng.range(0, iw - 10);
        const double cy = iy + 5 + rng.range(0, ih - 10);
        const double R = rng.range(3.5, 5);
        fillDisc(cr, cx + 2, cy + 2.6, R, 0x000000, 0.35);
        const u32 A = rng.unit() < 0.5 ? 0xc8b890 : 0x8a3a3a;
        const u32 B = dark(ctx.neon[rng.pick(3)], 0.45);
        for (int q = 0; q < 8; ++q) {
            cairo_move_to(cr, cx, cy);
            // Each wedge starts at the centre and spans 45 degrees, with the two colours taking
            // turns.
            cairo_arc(cr, cx, cy, R, q * kPi / 4, (q + 1) * kPi / 4);
            cairo_close_path(cr);
            src(cr, q % 2 == 0 ? B : A);
            cairo_fill(cr);
        }
        fillDisc(cr, cx, cy, 0.6, 0xe0d8c0);
    }
}

}  // namespace

void tank(cairo_t* cr, double x, double y, double r) {
    fillDisc(cr, x + 0.6 * r, y + 0.8 * r, r, 0x000000, 0.42);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    // The small inner circle sits up and to the left, which puts the highlight opposite the
    // shadow.
    fillRadial(cr, x - 0.35 * r, y - 0.4 * r, 0.1 * r, x, y, r, {{0, 0x8a7a68}, {1, 0x3a3028}});
    for (double k : {0.35, 0.65}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, k * r, 0, 2 * kPi);
        cairo_set_line_width(cr, 0.4);
        src(cr, 0x241c16, 0.6);
        cairo_stroke(cr);
    }
    fillDisc(cr, x, y, 0.15 * r, 0x241c16);
}

void fan(cairo_t* cr, double x, double y, double r, double angle) {
    fillDisc(cr, x + 1.1, y + 1.5, r, 0x000000, 0.4);
    fillDisc(cr, x, y, r, 0x4a4e58);
    fillDisc(cr, x, y, 0.8 * r, 0x0b0c10);
    for (int k = 0; k < 5; ++k) {
        // Five blades, 72 degrees apart. Each is a triangle from the hub, reaching 0.28 radians
        // back and 0.12 forward, so the blades look swept.
        const double a = angle + 2 * k * kPi / 5;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 0.74 * r * std::cos(a - 0.28), y + 0.74 * r * std::sin(a - 0.28));
        cairo_line_to(cr, x + 0.74 * r * std::cos(a + 0.12), y + 0.74 * r * std::sin(a + 0.12));
        cairo_close_path(cr);
        src(cr, 0x40444e);
        cairo_fill(cr);
    }
    fillDisc(cr, x, y, 0.18 * r, 0x6a6e78);
    cairo_new_sub_path(cr);
    // With y pointing down, the arc from pi to 3 pi / 2 is the upper left quarter of the rim, the
    // side away from the shadow.
    cairo_arc(cr, x, y, r - 0.3, kPi, 3 * kPi / 2);
    cairo_set_line_width(cr, 0.6);
    src(cr, 0x9aa0b0, 0.6);
    cairo_stroke(cr);
}

void roofTower(Ctx& ctx, const Bld& b, Lights& lights) {
    cairo_t* cr = ctx.cr;
    // The constant differs from those in roofCity() and roofGarden(), so the same building seed
    // starts a different sequence for each kind of roof.
    Rng rng(b.seed ^ 0x70e7u);
    const int style = rng.pick(3);
    const double ix = b.x + 3, iy = b.y + 3, iw = b.w - 6, ih = b.h - 6;
    // Leaves before towerLights(), so a roof this small gets no warning lights either.
    if (iw < 8 || ih < 8) return;
    if (style == 0)
        glassRoof(cr, ix, iy, iw, ih, rng);
    else if (style == 1)
        equipmentGrid(cr, ix, iy, iw, ih, rng);
    else
        steppedTower(cr, b, ix, iy, iw, ih, rng, lights);
    // Shares the generator with the style above, so a change in how many draws a style takes also
    // changes which towers get a neon rim.
    towerLights(ctx, b, rng, lights);
}

void roofCity(Ctx& ctx, const Bld& b, Lights& lights) {
    cairo_t* cr = ctx.cr;
    Rng rng(b.seed ^ 0xa11ceu);
    const double ix = b.x + 4, iy = b.y + 4, iw = b.w - 8, ih = b.h - 8;
    if (iw < 10 || ih < 10) return;
    if (rng.unit() < 0.6) skylight(cr, ix, iy, iw, ih, rng, lights);
    if (rng.unit() < 0.7) {
        // Each draw has a statement of its own. C++ leaves the order in which function arguments
        // are evaluated open, so several draws inside one call could come out differently.
        const double bh = rng.range(6, 9);
        const double bw = rng.range(8, 13);
        const double by = iy + rng.range(0, std::max(ih - 9, 0.0));
        // The box can be wider than the 12 set aside here. At iw = 10 a width of 13 runs 3 over,
        // still inside the 4 units left free along the building's edge.
        const double bx = ix + rng.range(0, std::max(iw - 12, 0.0));
        prop(cr, bx, by, bw, bh, 0x50545e, 5);
    }
    // The seams' start is drawn even when no seam follows.
    const u32 seam = dark(b.rgb, 0.4);
    for (double X = ix + rng.range(6, 12); X < ix + iw - 2; X += 12) strokeLine(cr, X, iy, X, iy + ih, 0.35, seam, 0.6);
    for (int k = 0; k < 2; ++k) {
        const double ax = ix + rng.range(0, std::max(iw - 2, 0.0));
        const double ay = iy + rng.range(0, std::max(ih - 2, 0.0));
        const double ex = ix + rng.range(0, std::max(iw - 2, 0.0));
        const double ey = iy + rng.range(0, std::max(ih - 2, 0.0));
        // Each duct is three strokes in order: a shifted dark shadow, the body, and a thin
        // highlight moved 0.35 up and left so that it lies on the body's lit edge.
        ductPath(cr, ax, ay, ex, ey, 0.8, 1.1);
        cairo_set_line_width(cr, 1.4);
        src(cr, 0x000000, 0.4);
        cairo_stroke(cr);
        ductPath(cr, ax, ay, ex, ey, 0, 0);
        cairo_set_line_width(cr, 1.2);
        src(cr, 0x5a5e68);
        cairo_stroke(cr);
        cairo_move_to(cr, ax, ay - 0.35);
        cairo_line_to(cr, ex - 0.35, ay - 0.35);
        cairo_line_to(cr, ex - 0.35, ey);
        cairo_set_line_width(cr, 0.4);
        src(cr, 0xa0a6b4, 0.6);
        cairo_stroke(cr);
    }
    // One item for every 300 square units: 40 by 30 gives 4. Small roofs still get 2 and large
    // ones stop at 10.
    const int n = std::clamp(static_cast<int>(iw * ih / 300), 2, 10);
    for (int k = 0; k < n; ++k) {
        const double cw = rng.range(5, 11);
        const double chh = rng.range(4, 8);
        const double cx = ix + rng.range(0, std::max(iw - cw, 0.0));
        const double cy = iy + rng.range(0, std::max(ih - chh, 0.0));
        // Size and place are drawn before this choice, so both kinds use the same four draws. Only
        // the fan takes one more, for its angle.
        if (rng.unit() < 0.4) {
            fan(cr, cx + cw / 2, cy + chh / 2, 0.6 * std::min(cw, chh), rng.range(0, 6.3));
            continue;
        }
        prop(cr, cx, cy, cw, chh, 0x5e626c, 2.5);
        for (double Y = cy + 1.5; Y < cy + chh - 1; Y += 1.4)
            strokeLine(cr, cx + 1, Y, cx + cw - 1, Y, 0.4, 0x2a2c32, 0.8);
    }
    if (rng.unit() < 0.4) {
        const double tr = rng.range(3.5, 6);
        const double ty = iy + 5 + rng.range(0, std::max(ih - 10, 0.0));
        const double tx = ix + 5 + rng.range(0, std::max(iw - 10, 0.0));
        tank(cr, tx, ty, tr);
    }
    // The helipad's draw is taken only on a roof big enough for one.
    if (b.w > 60 && b.h > 50 && rng.unit() < 0.25) helipad(cr, b, lights);
    // The mast is seen from above, so its height shows only in the length of its shadow, drawn
    // before the foot and the lights.
    if (rng.unit() < 0.6) {
        const double L = rng.range(8, 18);
        const double my = iy + rng.range(0, std::max(ih - 2, 0.0));
        const double mx = ix + rng.range(0, std::max(iw - 2, 0.0));
        strokeLine(cr, mx, my, mx + 0.55 * L, my + 0.75 * L, 0.7, 0x000000, 0.45);
        strokeLine(cr, mx - 1.6, my, mx + 1.6, my, 0.5, 0x8a8e98, 0.8);
        fillDisc(cr, mx, my, 0.9, 0x9a9eaa);
        lights.push_back({.x = mx, .y = my, .r = 4.5, .rgb = 0xff3030, .a = 0.4});
        lights.push_back({.x = mx, .y = my, .r = 0.9, .rgb = 0xff8070, .a = 0.95});
    }
    citySigns(ctx, b, ix, iy, iw, ih, rng);
}

void roofGarden(Ctx& ctx, const Bld& b, Lights& lights) {
    const double iw = b.w - 7, ih = b.h - 7;
    // Below 12 the garden ranges further down would run short, so the building gets a city roof
    // instead. A width of 18.5 still leaves roofCity() 10.5 to work with, while 17.9 leaves 9.9
    // and the roof stays bare.
    if (iw < 12 || ih < 12) {
        roofCity(ctx, b, lights);
        return;
    }
    cairo_t* cr = ctx.cr;
    Rng rng(b.seed ^ 0x6a4du);
    const double ix = b.x + 3.5, iy = b.y + 3.5;
    const int mode = rng.pick(3);
    gardenCover(cr, mode, ix, iy, iw, ih, rng);
    // Beds leave no room for a pool. The tests run left to right, so the draw is taken only when
    // the mode and the size allow one.
    if (mode != 2 && iw > 26 && ih > 22 && rng.unit() < 0.6) pool(cr, ix, iy, iw, ih, rng, lights);
    // The step is drawn after each planter, so the spacing varies between 6 and 10 and the number
    // of planters depends on the draws.
    for (double x = ix + 2; x < ix + iw - 4; x += rng.range(6, 10)) {
        fillRect(cr, x, iy + 0.5, 4.5, 3.5, 0x3a2a20);
        fillDisc(cr, x + 2.2, iy + 2.2, 2, blend(0x2a4a28, 0x3e6030, rng.unit()));
    }
    const int trees = rng.pick(3) + 1;
    for (int k = 0; k < trees; ++k) {
        const u32 colour = blend(0x24502e, 0x3a5a2a, rng.unit());
        const double r = rng.range(3.5, 6);
        // Keeps the trunk at least 6 from the top edge and 5 from the others. Both ranges stay
        // positive because iw and ih are at least 12 here.
        const double ty = iy + 6 + rng.range(0, ih - 11);
        const double tx = ix + 5 + rng.range(0, iw - 10);
        tree(cr, tx, ty, r, colour, rng);
    }
    const double ua = rng.unit();
    // Drawn before the choice and read differently by each branch: the pergola takes it as its
    // position along x, the umbrellas as their number.
    const double ub = rng.unit();
    if (ua < 0.55)
        pergola(cr, ix, iy, iw, ih, ub, rng, lights);
    else
        umbrellas(ctx, ix, iy, iw, ih, ub, rng);
    // One wide, faint warm light somewhere in the middle 60 percent of the roof, whatever the
    // garden holds.
    const double gx = ix + rng.range(0.2, 0.8) * iw;
    const double gy = iy + rng.range(0.2, 0.8) * ih;
    lights.push_back({.x = gx, .y = gy, .r = 12, .rgb = 0xffc070, .a = 0.12});
}

}  // namespace gfx::w2
