// The City of Lights building site: bare dirt crossed by a haul road with
// ruts, trucks, striped barriers and amber lamps; fenced plots either side
// holding a concrete frame, a pit with an excavator, a material yard or a
// site compound; a floodlight with moths at every plot; and two tower
// cranes swinging their jibs over it all.
#include <algorithm>
#include <cmath>
#include <utility>

#include "art/ground/w2_internal.h"

namespace gfx::w2 {

namespace {

// A place in canvas coordinates, where y grows downward. plotRow stores the world height already
// negated, so floodlights can draw from it directly.
struct Point {
    double x, y;
};

int floorOf(double v) { return static_cast<int>(std::floor(v)); }

// The inner area of a plot.
struct Area {
    double x, y, w, h;
};

// Paints from the slab upward, as each layer covers the one before. Draws from p are taken in
// sequence, so adding or dropping one changes what follows it in this plot, but not in other
// plots, which have their own generators.
void frame(cairo_t* cr, const Area& a, Rng& p, Lights& site) {
    const double ix = a.x, iy = a.y, IW = a.w, IH = a.h;
    const double h = 16 + 14 * p.unit();
    fillRect(cr, ix + 0.55 * h, iy + 0.75 * h, IW, IH, 0x000000, 0.5);
    shaded(cr, ix, iy, IW, IH, 0x3a3a3e, 0.08, 0.25);
    // Cells are at least 28 units across where the slab is big enough: a height of 128 gives 128 /
    // 28 = 4 rows of 32. The lower bound of 1 keeps the divisions below from dividing by zero.
    const int cols = std::max(1, static_cast<int>(IW / 28)), rows = std::max(1, static_cast<int>(IH / 28));
    const double cw = IW / cols, ch = IH / rows;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) {
            const double bx = ix + c * IW / cols, by = iy + r * IH / rows;
            // One draw picks the cell's surface: below 0.5 plain, below 0.78 striped, otherwise a
            // two-way mesh. The plain case takes another draw for its tint.
            const double v = p.unit();
            if (v < 0.5) {
                fillRect(cr, bx + 0.5, by + 0.5, cw - 1, ch - 1, blend(0x323236, 0x3a3a3e, p.unit()));
            } else if (v < 0.78) {
                fillRect(cr, bx + 0.5, by + 0.5, cw - 1, ch - 1, 0x4a3a2a);
                for (double x = bx + 3; x < bx + cw; x += 3) {
                    cairo_move_to(cr, x, by + 0.5);
                    cairo_line_to(cr, x, by + ch - 0.5);
                }
                cairo_set_line_width(cr, 0.35);
                src(cr, 0x2a2018, 0.8);
                cairo_stroke(cr);
            } else {
                fillRect(cr, bx + 0.5, by + 0.5, cw - 1, ch - 1, 0x1e1c1c);
                for (double x = bx + 1.5; x < bx + cw; x += 2.2) {
                    cairo_move_to(cr, x, by + 0.5);
                    cairo_line_to(cr, x, by + ch - 0.5);
                }
                for (double y = by + 1.5; y < by + ch; y += 2.2) {
                    cairo_move_to(cr, bx + 0.5, y);
                    cairo_line_to(cr, bx + cw - 0.5, y);
                }
                cairo_set_line_width(cr, 0.3);
                src(cr, 0x7a4a30, 0.7);
                cairo_stroke(cr);
            }
        }
    // Columns stand on the cell corners, so both loops include the end: 4 rows need 5 lines of
    // columns. The separate loop keeps a later cell's fill from covering them, and 1.4, half their
    // side, centres them.
    for (int c = 0; c <= cols; ++c)
        for (int r = 0; r <= rows; ++r) {
            const double px = ix + c * IW / cols - 1.4, py = iy + r * IH / rows - 1.4;
            fillRect(cr, px + 1.5, py + 2, 2.8, 2.8, 0x000000, 0.4);
            fillRect(cr, px, py, 2.8, 2.8, 0x8a8a8c);
        }
    // The span leaves room for the 14 by 12 box: at its furthest the right edge is 4 + (IW - 22) +
    // 14 = IW - 4. max stops a small slab from giving a negative span.
    const double ox = ix + 4 + p.unit() * std::max(IW - 22, 0.0);
    const double oy = iy + 4 + p.unit() * std::max(IH - 20, 0.0);
    prop(cr, ox, oy, 14, 12, 0x5a5a5e, 8);
    fillRect(cr, ox + 3, oy + 3, 8, 6, 0x1a1a1c);
    for (int k = 0; k < 6; ++k) {
        const double hx = ix + 3 + p.unit() * (IW - 6);
        const double hy = iy + 3 + p.unit() * (IH - 6);
        fillDisc(cr, hx + 0.5, hy + 0.7, 1, 0x000000, 0.4);
        fillDisc(cr, hx, hy, 1, k % 3 == 0 ? 0xe0e0e0 : 0xd8b030);
    }
    const double lx = ix + (0.2 + 0.6 * p.unit()) * IW;
    const double ly = iy + (0.2 + 0.6 * p.unit()) * IH;
    site.push_back({.x = lx, .y = ly, .r = 26, .rgb = 0xfff0d0, .a = 0.14});
    strokeRect(cr, ix - 3, iy - 3, IW + 6, IH + 6, 2.4, 0x5a4630);
    cairo_set_line_width(cr, 0.5);
    src(cr, 0xa09060, 0.9);
    for (double x = ix - 3; x <= ix + IW + 3; x += 3.5) {
        for (auto [y0, y1] : {std::pair{iy - 4.5, iy - 1.5}, std::pair{iy + IH + 4.5, iy + IH + 1.5}}) {
            cairo_move_to(cr, x, y0);
            cairo_line_to(cr, x, y1);
            cairo_stroke(cr);
        }
    }
    for (double y = iy - 3; y <= iy + IH + 3; y += 3.5) {
        for (auto [x0, x1] : {std::pair{ix - 4.5, ix - 1.5}, std::pair{ix + IW + 4.5, ix + IW + 1.5}}) {
            cairo_move_to(cr, x0, y);
            cairo_line_to(cr, x1, y);
            cairo_stroke(cr);
        }
    }
}

// Depth comes from three nested rectangles, each 6 units further in and darker, with shadow strips
// along the upper and left edges of the second. The ramp reuses the rim's colour.
void pit(cairo_t* cr, const Area& a, Rng& p, Lights& site) {
    const double ix = a.x, iy = a.y, IW = a.w, IH = a.h;
    fillRect(cr, ix, iy, IW, IH, 0x3a3228);
    fillRect(cr, ix + 6, iy + 6, IW - 12, IH - 12, 0x241e16);
    fillRect(cr, ix + 12, iy + 12, IW - 24, IH - 24, 0x17130e);
    fillRect(cr, ix + 6, iy + 6, IW - 12, 8, 0x000000, 0.35);
    fillRect(cr, ix + 6, iy + 6, 8, IH - 12, 0x000000, 0.35);
    fillRect(cr, ix + 0.4 * IW, iy + IH - 12, 18, 12, 0x3a3228);
    const double px = ix + (0.3 + 0.4 * p.unit()) * IW;
    const double py = iy + (0.3 + 0.4 * p.unit()) * IH;
    // The scale applies while the arc is built and flattens the circle to an ellipse 28 wide and
    // 16.8 high. Cairo keeps the path through cairo_restore, so the fill afterwards still finds
    // it.
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_scale(cr, 1, 0.6);
    cairo_arc(cr, 0, 0, 14, 0, 2 * kPi);
    cairo_restore(cr);
    src(cr, 0x0c1622);
    cairo_fill(cr);
    strokeLine(cr, px - 6, py - 2, px + 2, py - 2, 0.5, 0x8ab0d0, 0.25);
    const double ex = ix + (0.2 + 0.6 * p.unit()) * IW;
    const double ey = iy + (0.25 + 0.5 * p.unit()) * IH;
    const double turn = 6.3 * p.unit();
    // The machine is drawn around its own origin with the arm along +x. Without the save and
    // restore, everything painted later would be moved and turned with it.
    cairo_save(cr);
    cairo_translate(cr, ex, ey);
    cairo_rotate(cr, turn);
    fillRect(cr, -4, -2, 14, 12, 0x000000, 0.45);
    fillRect(cr, -7, -6, 3, 12, 0x1e1e20);
    fillRect(cr, 4, -6, 3, 12, 0x1e1e20);
    cairo_rectangle(cr, -5, -5, 10, 10);
    fillLinear(cr, -5, -5, 5, 5, {{0, 0xc0a155}, {1, 0x7b611d}});
    fillRect(cr, -4, -4, 4, 4, 0x2a3040);
    strokeLine(cr, 2, 0, 18, 0, 2.4, 0x9a7a24);
    strokeLine(cr, 18, 0, 24, 3, 2, 0x8a6a20);
    fillRect(cr, 22, 2, 5, 4, 0x3a3a3a);
    cairo_restore(cr);
    // Uses the untransformed ex and ey, because the light is painted later, when the machine's
    // transform is gone.
    site.push_back({.x = ex, .y = ey, .r = 14, .rgb = 0xfff0d0, .a = 0.12});
}

void materials(cairo_t* cr, const Area& a, Rng& p) {
    const double ix = a.x, iy = a.y, IW = a.w, IH = a.h;
    for (int k = 0; k < 3; ++k) {
        const double px = ix + 10 + p.unit() * (IW - 40);
        const double py = iy + 10 + p.unit() * (IH - 40);
        const double R = 10 + 8 * p.unit();
        cairo_save(cr);
        cairo_translate(cr, px + 0.4 * R, py + 0.5 * R);
        cairo_scale(cr, 1, 0.75);
        cairo_arc(cr, 0, 0, R, 0, 2 * kPi);
        cairo_restore(cr);
        src(cr, 0x000000, 0.35);
        cairo_fill(cr);
        const bool sand = p.unit() < 0.5;
        cairo_arc(cr, px, py, R, 0, 2 * kPi);
        fillRadial(cr, px - 0.4 * R, py - 0.4 * R, 1, px, py, R,
                   {{0, sand ? 0x95886eu : 0x7b7b7du}, {1, sand ? 0x4f4530u : 0x3b3b3cu}});
    }
    for (int k = 0; k < 2; ++k) {
        const double sx = ix + p.unit() * (IW - 50);
        const double sy = iy + p.unit() * (IH - 20);
        for (int n = 0; n < 4; ++n) {
            const double y = sy + 4 * n;
            cairo_rectangle(cr, sx, y, 46, 3.6);
            fillLinear(cr, 0, y, 0, y + 3.6, {{0, 0x9a9ca4}, {1, 0x3a3c44}});
            fillDisc(cr, sx, y + 1.8, 1.4, 0x1a1a1e);
        }
    }
    // The number of crates follows the area: 104 by 128 gives 13312 / 260 = 51. Places are drawn
    // independently, so crates may overlap.
    const int count = static_cast<int>(IH * IW / 260);
    for (int k = 0; k < count; ++k) {
        const double x = ix + p.unit() * (IW - 10);
        const double y = iy + p.unit() * (IH - 10);
        const u32 colour = p.unit() < 0.7 ? 0x6a5038 : 0x4a4e58;
        prop(cr, x, y, 8, 8, colour, 2);
        for (double yy = y + 1.6; yy < y + 8; yy += 1.6) {
            cairo_move_to(cr, x, yy);
            cairo_line_to(cr, x + 8, yy);
        }
        cairo_set_line_width(cr, 0.35);
        src(cr, 0x3a2a1e);
        cairo_stroke(cr);
    }
}

// The number of cabins that fit decides how many draws they use, so the plot's width also changes
// the colours and places of what is drawn after them.
void compound(cairo_t* cr, const Area& a, Rng& p, Lights& site) {
    const double ix = a.x, iy = a.y, IW = a.w, IH = a.h;
    for (int j = 0; j < 6; ++j) {
        // In an area 94 wide the third column would start at 6 + 64 = 70 and end at 98, so it is
        // dropped and two columns remain.
        const double cx = ix + 6 + 32 * (j % 3), cy = iy + 10 + 22 * (j / 3);
        // A cabin that does not fit takes no draws.
        if (cx + 28 > ix + IW) continue;
        const u32 colour = p.unit() < 0.5 ? 0x5a6a7a : 0x7a6a4a;
        prop(cr, cx, cy, 28, 12, colour, j < 3 ? 8 : 4);
        for (double x = cx + 2; x < cx + 27; x += 2) {
            cairo_move_to(cr, x, cy + 0.5);
            cairo_line_to(cr, x, cy + 11.5);
        }
        cairo_set_line_width(cr, 0.3);
        src(cr, dark(colour, 0.4));
        cairo_stroke(cr);
        fillRect(cr, cx, cy + 12, 28, 3, dark(colour, 0.5));
        for (double x = cx + 3; x < cx + 25; x += 6)
            fillRect(cr, x, cy + 12.6, 3, 1.8, p.unit() < 0.6 ? 0xffd890 : 0x101014, 0.9);
        site.push_back({.x = cx + 14, .y = cy + 16, .r = 9, .rgb = 0xffd890, .a = 0.14});
    }
    for (int m = 0; m < 3; ++m) prop(cr, ix + IW - 10 - 6 * m, iy + IH - 10, 5, 5, 0x2a5a9a, 4);
    for (int k = 0; k < 4; ++k) car(cr, ix + 8 + 8 * k, iy + IH - 12, 0, carColor(p), nullptr, k == 3 ? 16 : 10);
    for (int k = 0; k < 6; ++k) {
        const double x = ix + IW / 2 + p.unit() * (IW / 2 - 10);
        const double y = iy + IH / 2 + p.unit() * (IH / 2 - 16);
        prop(cr, x, y, 7, 7, 0x6a5038, 2);
    }
}

// World height runs upward and canvas y downward, so heights are negated and the strip from lo to
// hi starts at -hi. Items are numbered by j from world height zero, not from the tile's edge, so
// neighbouring tiles work out the same ones where they meet. The loops run past both ends to catch
// items that straddle an edge.
void road(Ctx& ctx, double roadX, Lights& site) {
    cairo_t* cr = ctx.cr;
    const double lo = ctx.lo, hi = ctx.hi;
    fillRect(cr, roadX - 15, -hi, 30, hi - lo, 0x34302a);
    cairo_set_line_width(cr, 1.2);
    for (int s : {-1, 1})
        for (int p : {0, 1}) {
            for (int j = floorOf(lo / 10) - 1; j <= floorOf(hi / 10) + 1; ++j) {
                // The bend follows from j and the side, so ruts line up between tiles. The
                // furthest point is 7 + 2.4 + 2 = 11.4 from the road's centre, inside its
                // half-width of 15.
                const double x = roadX + 7 * s + 2.4 * p + 2 * std::sin(10.0 * j / 40 + s);
                if (j == floorOf(lo / 10) - 1)
                    cairo_move_to(cr, x, -10.0 * j);
                else
                    cairo_line_to(cr, x, -10.0 * j);
            }
            src(cr, 0x1a1610, 0.6);
            cairo_stroke(cr);
        }
    // Each 90-unit slot has its own generator, so skipping one leaves the others unchanged. The
    // offset is at most 50, which keeps trucks in adjacent slots at least 40 apart between
    // centres.
    for (int j = floorOf(lo / 90) - 1; j <= floorOf(hi / 90) + 1; ++j) {
        Rng t(hash4(ctx.seed, 121, static_cast<u32>(j)));
        if (!(t.unit() < 0.6)) continue;
        const bool north = t.unit() < 0.5;
        const double x = north ? roadX + 6 : roadX - 6, angle = north ? 0 : kPi, load = north ? 3 : -3;
        const double Y = 90.0 * j + 50 * t.unit();
        const u32 colour = t.unit() < 0.5 ? 0xd0a030 : 0xc8c8c8;
        car(cr, x, -Y, angle, colour, &site, 18);
        // The load sits 3 units behind the truck's centre.
        if (t.unit() < 0.5) fillDisc(cr, x, -Y + load, 2.6, 0x8a8a8c);
    }
    for (int j = floorOf(lo / 12) - 1; j <= floorOf(hi / 12) + 1; ++j) {
        // Compared with zero because j can be negative: in C++ -3 % 2 is -1, which a test for 1
        // would miss.
        const u32 c = j % 2 != 0 ? 0xb89030 : 0x1a1a1a;
        fillRect(cr, roadX - 18, -12.0 * j, 2, 12, c, 0.85);
        fillRect(cr, roadX + 16, -12.0 * j, 2, 12, c, 0.85);
    }
    for (int j = floorOf(lo / 72) - 1; j <= floorOf(hi / 72) + 1; ++j) {
        const double x = j % 2 != 0 ? roadX + 17 : roadX - 17, y = -72.0 * j;
        site.push_back({.x = x, .y = y, .r = 5, .rgb = 0xff9020, .a = 0.45});
        site.push_back({.x = x, .y = y, .r = 0.9, .rgb = 0xffd080, .a = 1.0});
    }
}

// Paints one row on both sides of the road. Floodlight places are collected in floods, not painted
// here, so that they can go over the finished plots.
void plotRow(Ctx& ctx, const SiteLayout& S, int i, std::vector<Point>& floods, Lights& site) {
    cairo_t* cr = ctx.cr;
    // The row's upper edge in world height. A plot takes 144 of the 160-unit pitch, with 8 free
    // below and above: for i = 0 and phase 0 it spans 8 to 152, and the next begins at 168.
    const double B1 = 160.0 * i + S.phase + 8 + 144;
    for (int side = 0; side < 2; ++side) {
        const std::vector<Plot> plots = plotsOf(ctx.seed, S, i, side);
        for (std::size_t k = 0; k < plots.size(); ++k) {
            const double x0 = plots[k].x0, w = plots[k].w;
            // Confines the dash pattern to this fence; otherwise later strokes would be dashed
            // too.
            cairo_save(cr);
            const double dash[] = {3, 1.2};
            cairo_set_dash(cr, dash, 2, 0);
            strokeRect(cr, x0 + 2, -B1, w - 4, 144, 0.8, 0x8a8a90, 0.5);
            cairo_restore(cr);
            const Area a{.x = x0 + 8, .y = -B1 + 8, .w = w - 16, .h = 128};
            // plotsOf returns at most three plots, so 4 * side + k is distinct within the row: 0
            // to 2 on one side, 4 to 6 on the other.
            Rng p(hash4(ctx.seed, 120, static_cast<u32>(i), static_cast<u32>(4 * side + static_cast<int>(k))));
            const int kind = static_cast<int>(4 * p.unit());
            if (kind == 0)
                frame(cr, a, p, site);
            else if (kind == 1)
                pit(cr, a, p, site);
            else if (kind == 2)
                materials(cr, a, p);
            else
                compound(cr, a, p, site);
            floods.push_back(k % 2 != 0 ? Point{x0 + w - 8, -B1 + 6} : Point{a.x, -B1 + 6});
        }
    }
}

void floodlights(Ctx& ctx, const std::vector<Point>& floods, Lights& site) {
    cairo_t* cr = ctx.cr;
    for (const Point& f : floods) {
        fillRect(cr, f.x - 2, f.y - 1, 4, 2, 0x4a4a50);
        site.push_back({.x = f.x, .y = f.y, .r = 55, .rgb = 0xfff4e0, .a = 0.2});
        site.push_back({.x = f.x, .y = f.y, .r = 3, .rgb = 0xffffff, .a = 0.8});
        // Its moths depend on the floodlight's place alone.
        Rng m(hash4(ctx.seed, 125, word(f.x), word(f.y)));
        for (int k = 0; k < 3; ++k) {
            const double angle = 6.3 * m.unit();
            const double dy = 18 * m.unit() - 9;
            const double dx = 18 * m.unit() - 9;
            moth(cr, f.x + dx, f.y + dy, angle, 1.5);
        }
    }
}

// Paints shadows first, then base, jib, counterweights and cab. The angle turns the jib and moves
// the weights around the mast, but the squares themselves stay aligned to the canvas.
void towerCrane(cairo_t* cr, double x, double y, double L, double angle, Lights& lights) {
    const double C = std::cos(angle), S = std::sin(angle);
    // The jib from 50 units behind the mast to its tip, offset by (dx, dy).
    auto jib = [&](double dx, double dy, double w, bool shadow) {
        const double kx = x + dx - 50 * C, ky = y + dy - 50 * S, tx = x + dx + L * C, ty = y + dy + L * S;
        // A vector of length w at right angles to the jib, giving its two long edges. At angle 0
        // it is (0, w) and the jib runs from x - 50 to x + L.
        const double px = -S * w, py = C * w;
        if (shadow) {
            cairo_move_to(cr, kx + px, ky + py);
            cairo_line_to(cr, tx + px, ty + py);
            cairo_line_to(cr, tx - px, ty - py);
            cairo_line_to(cr, kx - px, ky - py);
            cairo_close_path(cr);
            src(cr, 0x000000, 0.3);
            cairo_fill(cr);
            return;
        }
        strokeLine(cr, kx + px, ky + py, tx + px, ty + py, 0.9, 0xc6ab56);
        strokeLine(cr, kx - px, ky - py, tx - px, ty - py, 0.9, 0x81691f);
        // A zig-zag between the chords, measured from the mast.
        for (double m = 0; m < L + 50; m += 4) {
            // q flips at each 4-unit step, and a step ends on the side where the next begins, so
            // the strokes join. dx and dy are left out, which holds because the solid jib is drawn
            // at offset 0, 0.
            const double a = m - 50, q = static_cast<long long>(m / 4) % 2 != 0 ? 1 : -1;
            const double x0 = x + a * C + q * px, y0 = y + a * S + q * py;
            const double x1 = x + (a + 4) * C - q * px, y1 = y + (a + 4) * S - q * py;
            strokeLine(cr, x0, y0, x1, y1, 0.5, 0xb8962c, 0.9);
        }
    };
    // Uses the same offset as the jib's shadow below, so the mast's shadow runs from its foot to
    // where that shadow pivots.
    strokeLine(cr, x, y, x + 40, y + 54, 6, 0x000000, 0.25);
    jib(40, 54, 3, true);
    fillRect(cr, x - 8, y - 8, 16, 16, 0x5a5a5c);
    jib(0, 0, 2.6, false);
    fillRect(cr, x - 50 * C - 6, y - 50 * S - 6, 12, 12, 0x6a6a6e);
    fillRect(cr, x - 44 * C - 5, y - 44 * S - 5, 10, 10, 0x4a4a4c);
    shaded(cr, x - 4, y - 4, 8, 8, 0x4a5058, 0.2, 0.3);
    fillRect(cr, x - 2.5, y - 3, 5, 2, 0xffe0a0, 0.8);
    const double tx = x + 0.6 * L * C, ty = y + 0.6 * L * S;
    fillRect(cr, tx - 2.5, ty - 2.5, 5, 5, 0x3a3a3c);
    strokeLine(cr, tx, ty, tx + 16, ty + 22, 0.4, 0x000000, 0.4);
    lights.push_back({.x = x + L * C, .y = y + L * S, .r = 6, .rgb = 0xff3030, .a = 0.5});
    lights.push_back({.x = x + L * C, .y = y + L * S, .r = 0.9, .rgb = 0xffa090, .a = 1.0});
    lights.push_back({.x = x, .y = y, .r = 5, .rgb = 0xff3030, .a = 0.4});
}

}  // namespace

// Depends on the seed alone, so tiles sharing a seed agree on the layout. The road's centre falls
// between 170 and 430, and phase shifts the rows by up to one pitch.
SiteLayout siteLayout(u32 seed) {
    SiteLayout S;
    Rng r(hash4(seed, 7));
    S.roadX = 170 + 260 * r.unit();
    S.phase = 160 * r.unit();
    return S;
}

std::vector<Plot> plotsOf(u32 seed, const SiteLayout& site, int row, int side) {
    const double left = side == 0 ? -10 : site.roadX + 24, right = side == 0 ? site.roadX - 24 : 610;
    const double W = right - left;
    Rng s(hash4(seed, 119, static_cast<u32>(row), static_cast<u32>(side)));
    const double pw = 110 + 60 * s.unit();
    // With roadX 300, side 0 has W = 286; a draw of 0.5 makes pw 140, giving 2 plots of 143. The
    // lower bound covers a W below pw, such as 156 against 165, which would leave the side empty.
    const int n = std::max(std::min(static_cast<int>(W / pw), 3), 1);
    std::vector<Plot> out;
    for (int k = 0; k < n; ++k) {
        const double x0 = left + k * W / n;
        // The width is the next plot's left edge minus this one's, so neighbours meet exactly.
        out.push_back({.x0 = x0, .w = left + (k + 1) * W / n - x0});
    }
    return out;
}

void rConstruction(Ctx& ctx) {
    cairo_t* cr = ctx.cr;
    const SiteLayout S = siteLayout(ctx.seed);
    // Two lists, because the site's lights are flushed before the cranes are painted, which keeps
    // the jibs above them, and the cranes' own lamps are flushed after the jibs.
    Lights site, cranes;
    src(cr, 0x29231c);
    cairo_paint(cr);
    mottle(cr, 0.5, 0.4);
    road(ctx, S.roadX, site);
    std::vector<Point> floods;
    // The extra rows matter at the tile's edges: a floodlight sits 6 below its plot's upper edge
    // with a glow of radius 55, so it reaches 41 units into the row above.
    for (int i = floorOf((ctx.lo - S.phase) / 160) - 1; i <= floorOf((ctx.hi - S.phase) / 160) + 1; ++i)
        plotRow(ctx, S, i, floods, site);
    floodlights(ctx, floods, site);
    flush(cr, site);
    for (int c = 0; c < 2; ++c) {
        Rng q(hash4(ctx.seed, 126, static_cast<u32>(c)));
        const double Y = 150 + ctx.y0 + 520 * c + 300 * q.unit();
        const double v = q.unit();
        const double f = q.unit();
        // v picks the side of the road and f the place on it. With roadX 300 the mast lands at 60
        // to 260 or 340 to 540, at least 40 from the road's centre.
        const double x = v < 0.5 ? 60 + f * (S.roadX - 100) : S.roadX + 40 + f * (500 - S.roadX);
        // A mast well off the tile still swings its jib into it.
        if (Y + 260 < ctx.lo || Y - 260 > ctx.hi) continue;
        const double length = 150 + 80 * q.unit();
        const double angle = 6.3 * q.unit();
        towerCrane(cr, x, -Y, length, angle, cranes);
    }
    flush(cr, cranes);
}

}  // namespace gfx::w2
