// The City of Lights old town: a canal between stone quay walls with
// lamps, trees, boats and arched bridges; a cobbled market square with
// striped stalls, parasol tables, shoppers, garlands and one carousel; and
// the rows of small pitched-roof houses that line both.
#include <algorithm>
#include <cmath>

#include "art/ground/w2_internal.h"

namespace gfx::w2 {

namespace {

// Paints two regions, the canal and the market, for the stretch of stage Y between ctx.lo and
// ctx.hi. Stage Y grows upwards and cairo's y downwards, hence the many negated values. Repeating
// things sit in numbered slots along Y, and each slot seeds its own Rng from the section seed, a
// salt and its index, so tiles that share a slot draw it alike. Salts must therefore stay
// distinct, and the order of draws within a slot is part of the picture. The painters call
// houseRow for the houses, collect glows in two light lists, and flush those after all the solid
// painting.
constexpr u32 kRoofsCanal[6] = {0x4a2c22, 0x2c3038, 0x3a2e26, 0x2a3c38, 0x40342a, 0x46261f};
// The market's roofs are the canal's first five.
constexpr const u32* kRoofsMarket = kRoofsCanal;
// Passed to houseRow as the palette size, which keeps the sixth canal roof out of the market.
constexpr int kMarketRoofs = 5;
constexpr u32 kShoppers[6] = {0x8a5a50, 0x5a6a8a, 0x9a8a5a, 0x6a5a8a, 0xa89a8a, 0x4a7a5a};
// Five awning pairs: a strong colour, then a light one.
constexpr u32 kAwnings[10] = {0x7a2826, 0x9a8c74, 0x24503a, 0x9a8c74, 0x26345e,
                              0x948c7e, 0x8a5e1e, 0x4e2620, 0x5e2652, 0x928670};

// A row of the 16-unit grid continues the band below it unless its row
// byte says a band starts there; every third row starts one.
bool startsBand(u32 seed, u32 salt, int r) {
    // The forced start at every third row caps a band at three rows. Other rows start one when
    // their byte is 0 to 114, which is 115 of 256 values, about 45%.
    return r % 3 == 0 || (hash4(seed, salt, static_cast<u32>(r)) & 0xffu) <= 114;
}

// Rounds down for negative stage positions too, where a plain cast would put two slots on index 0.
int floorOf(double v) { return static_cast<int>(std::floor(v)); }

// One house whose roof is (x, y, w, h); the ridge along x or along y.
void house(Ctx& ctx, double x, double y, double w, double h, bool ridgeAlongX, u32 rgb, Rng& rng, Lights& lights) {
    cairo_t* cr = ctx.cr;
    const double s = 8 + 7 * rng.unit();
    fillRect(cr, x + 0.55 * s, y + 0.75 * s, w, h + 4, 0x000000, 0.45);
    // The front wall is a 4-unit strip below the roof, so a house takes up h + 4 in all. houseRow
    // allows for this.
    fillRect(cr, x, y + h, w, 4, dark(rgb, 0.6));
    for (double wx = x + 2; wx < x + w - 2; wx += 4.5) {
        u32 colour = 0x0c0c10;
        // The second draw happens only for a lit window. A warmer section gets more yellow windows
        // and fewer blue ones.
        if (rng.unit() < 0.5) colour = ctx.warm > rng.unit() ? 0xffcf78 : 0xa0e0ff;
        fillRect(cr, wx, y + h + 1, 2, 2, colour, 0.85);
    }
    cairo_rectangle(cr, x, y, w, h);
    // Two stops at the middle: a sharp ridge between a lit and a shaded slope.
    const std::initializer_list<Stop> slopes = {
        {0, light(rgb, 0.15)}, {0.5, rgb}, {0.5, dark(rgb, 0.35)}, {1, dark(rgb, 0.5)}};
    if (ridgeAlongX)
        fillLinear(cr, 0, y, 0, y + h, slopes);
    else
        fillLinear(cr, x, 0, x + w, 0, slopes);
    // The lines run along the ridge and gather in one path, which the single stroke below draws at
    // once.
    if (ridgeAlongX) {
        for (double ly = y + 2; ly < y + h - 1; ly += 2.2) {
            cairo_move_to(cr, x, ly);
            cairo_line_to(cr, x + w, ly);
        }
    } else {
        for (double lx = x + 2; lx < x + w - 1; lx += 2.2) {
            cairo_move_to(cr, lx, y);
            cairo_line_to(cr, lx, y + h);
        }
    }
    cairo_set_line_width(cr, 0.35);
    src(cr, dark(rgb, 0.6), 0.5);
    cairo_stroke(cr);
    if (ridgeAlongX)
        strokeLine(cr, x, y + h / 2, x + w, y + h / 2, 0.9, light(rgb, 0.35), 0.8);
    else
        strokeLine(cr, x + w / 2, y, x + w / 2, y + h, 0.9, light(rgb, 0.35), 0.8);
    // Inset by half the line width, so the outline doesn't spill past the roof.
    strokeRect(cr, x + 0.3, y + 0.3, w - 0.6, h - 0.6, 0.6, dark(rgb, 0.7), 0.9);
    if (rng.unit() < 0.7) {
        // The clamp stops a roof less than 10 deep from giving a negative range and pushing the
        // chimney off its top edge.
        const double cy = y + 1 + rng.unit() * std::max(h / 2 - 5, 0.0);
        const double cx = x + 2 + rng.unit() * std::max(w - 8, 0.0);
        prop(cr, cx, cy, 3.5, 3.5, 0x5a4a44, 3);
    }
    if (rng.unit() < 0.45) {
        const double sx = x + 3 + rng.unit() * std::max(w - 10, 0.0);
        const double sy = ridgeAlongX ? y + 2 : y + 2 + rng.unit() * std::max(h - 8, 0.0);
        fillRect(cr, sx, sy, 4, 3, dark(rgb, 0.2));
        fillRect(cr, sx + 0.8, sy + 0.8, 2.4, 1.6, 0xffd080, 0.9);
        // Only recorded here. The glow appears when the region painter flushes the list.
        lights.push_back({.x = sx + 2, .y = sy + 1.6, .r = 6, .rgb = 0xffc060, .a = 0.18});
    }
}

// ---- canal ------------------------------------------------------------------------

void canalWater(Ctx& ctx, double left, double W) {
    cairo_t* cr = ctx.cr;
    const double lo = ctx.lo, hi = ctx.hi, right = left + W;
    // The top edge is -hi because stage Y is flipped, and the height is hi - lo.
    cairo_rectangle(cr, left, -hi, W, hi - lo);
    fillLinear(cr, left, 0, right, 0, {{0, 0x04090f}, {0.5, 0x08121e}, {1, 0x060d17}});
    fillRect(cr, left, -hi, 7, hi - lo, 0x000000, 0.3);
    cairo_set_line_width(cr, 0.45);
    // Slots run one past the range at each end, so a ripple near the edge is drawn by both tiles
    // that show it.
    for (int j = floorOf(lo / 7) - 1; j <= floorOf(hi / 7) + 1; ++j) {
        Rng r(hash4(ctx.seed, 110, static_cast<u32>(j)));
        for (int k = 0; k < 3; ++k) {
            // The start leaves room for the longest ripple: the furthest end is 4 + (W - 14) + 8 =
            // W - 2 from the left wall.
            const double x = left + 4 + (W - 14) * r.unit();
            const double Y = 7.0 * j + 7 * r.unit();
            const double length = 3 + 5 * r.unit();
            cairo_move_to(cr, x, -Y);
            cairo_line_to(cr, x + length, -Y);
            src(cr, 0x7a9ac0, 0.05 + 0.08 * r.unit());
            cairo_stroke(cr);
        }
    }
    for (double wx : {left - 4, right}) {
        // Lit on its west face, shaded on its east one: a gradient along
        // the wall would run over the tile's range and step at every join.
        cairo_rectangle(cr, wx, -hi, 4, hi - lo);
        fillLinear(cr, wx, 0, wx + 4, 0, {{0, light(0x56524a, 0.1)}, {1, dark(0x56524a, 0.2)}});
        strokeLine(cr, wx + 0.3, -hi, wx + 0.3, -lo, 0.6, 0x8a8478, 0.7);
        for (int j = floorOf(lo / 9); j <= floorOf(hi / 9) + 1; ++j) {
            cairo_move_to(cr, wx, -9.0 * j);
            cairo_line_to(cr, wx + 4, -9.0 * j);
        }
        cairo_set_line_width(cr, 0.4);
        src(cr, 0x2a2824, 0.8);
        cairo_stroke(cr);
    }
}

// Each 48-unit slot has two places, one per bank, with the east one 24 units further on so the
// banks alternate. A place holds either a tree or a lamp with its reflection in the water.
void banks(Ctx& ctx, double left, double right, Lights& A) {
    cairo_t* cr = ctx.cr;
    for (int j = floorOf(ctx.lo / 48) - 1; j <= floorOf(ctx.hi / 48) + 1; ++j)
        for (int k = 0; k < 2; ++k) {
            const double Y = 48.0 * j + 24 * k, x = k == 0 ? left - 9 : right + 9;
            Rng r(hash4(ctx.seed, 113, static_cast<u32>(j), static_cast<u32>(k)));
            if (r.unit() < 0.3) {
                // Drawn into locals before the call, since C++ leaves the order of argument
                // evaluation open and the tree goes on to use the same Rng.
                const u32 colour = blend(0x1e4a30, 0x2e4a24, r.unit());
                const double radius = 6 + 2 * r.unit();
                tree(cr, x, -Y, radius, colour, r);
                continue;
            }
            lamp(cr, x, -Y, 0xffcf80, A, 20, 0.2);
            // The reflection lies 5 units inside the water, level with the lamp on the bank.
            const double xw = k == 0 ? left + 5 : right - 5;
            A.push_back({.x = xw, .y = -Y, .r = 6, .rgb = 0xffb860, .a = 0.16});
            for (int q = 0; q < 3; ++q) {
                const double jitter = 2 * r.unit() - 1;
                strokeLine(cr, xw - 3 + jitter, -Y + 2.5 * q - 2, xw + 3, -Y + 2.5 * q - 2, 0.5, 0xffc070, 0.35);
            }
            if (r.unit() < 0.2) {
                // Three separate statements fix the order of the draws. Inside the call's argument
                // list it could differ between compilers.
                const double ua = r.unit();
                const double ub = r.unit();
                const double uc = r.unit();
                moth(cr, x + 12 * uc - 6, -Y + 12 * ub - 6, 6.3 * ua, 1.5);
            }
        }
}

// A canal boat's hull, moved by (dx, dy).
void boatHull(cairo_t* cr, double cx, double Y, double L, double B, double dx, double dy) {
    // Builds the path only; the caller fills it. The curves reach three quarters of the way to
    // their control points, so a hull with B = 8 is 3 units wide on each side of its middle line.
    cairo_move_to(cr, cx + dx, -Y + dy);
    cairo_curve_to(cr, cx + B / 2 + dx, -Y + 0.25 * L + dy, cx + B / 2 + dx, -Y + 0.75 * L + dy, cx + dx, -Y + L + dy);
    cairo_curve_to(cr, cx - B / 2 + dx, -Y + 0.75 * L + dy, cx - B / 2 + dx, -Y + 0.25 * L + dy, cx + dx, -Y + dy);
    cairo_close_path(cr);
}

void canalBoats(Ctx& ctx, double left, double right, Lights& A) {
    cairo_t* cr = ctx.cr;
    for (int i = floorOf(ctx.lo / 70) - 1; i <= floorOf(ctx.hi / 70) + 1; ++i) {
        Rng r(hash4(ctx.seed, 114, static_cast<u32>(i)));
        if (!(r.unit() < 0.8)) continue;
        const double L = 26 + 12 * r.unit();
        const double B = 7 + 3 * r.unit();
        // Hulls in neighbouring slots can't overlap. A hull spans at most 70i - 38 to 70i + 30,
        // and the slot below ends at 70i - 40.
        const double Y = 70.0 * i + 30 * r.unit();
        // 3 units off one wall or the other.
        const double cx = r.unit() < 0.5 ? left + B / 2 + 3 : right - B / 2 - 3;
        // The same hull, shifted by 3 and 4, makes the shadow and has to be filled first.
        boatHull(cr, cx, Y, L, B, 3, 4);
        src(cr, 0x000000, 0.4);
        cairo_fill(cr);
        boatHull(cr, cx, Y, L, B, 0, 0);
        src(cr, 0x4a3424);
        cairo_fill(cr);
        fillRect(cr, cx - 0.3 * B, -Y + 0.3 * L, 0.6 * B, 0.4 * L, 0x2a1e16);
        for (double yy = -Y + 0.35 * L; yy < -Y + 0.7 * L; yy += 4) {
            cairo_move_to(cr, cx - 0.3 * B, yy);
            cairo_line_to(cr, cx + 0.3 * B, yy);
        }
        cairo_set_line_width(cr, 0.6);
        src(cr, 0x6a4a34);
        cairo_stroke(cr);
        // Two lights on one spot: a wide faint glow and a small bright core.
        A.push_back({.x = cx, .y = -Y + 0.18 * L, .r = 9, .rgb = 0xffc060, .a = 0.25});
        A.push_back({.x = cx, .y = -Y + 0.18 * L, .r = 1, .rgb = 0xfff0c0, .a = 1.0});
    }
}

void bridges(Ctx& ctx, const CanalLayout& C, Lights& B) {
    cairo_t* cr = ctx.cr;
    const double W = C.width, left = C.centre - W / 2, right = C.centre + W / 2, Pb = C.bridgePhase;
    // The phase is taken off before dividing, so i counts bridges from the section's own offset.
    // The extra index at each end catches bridges that straddle the range.
    for (int i = floorOf((ctx.lo - Pb) / 260) - 1; i <= floorOf((ctx.hi - Pb) / 260) + 1; ++i) {
        // Centres the 22-unit deck on Y and carries it 14 units past the water on both sides.
        const double Y = 260.0 * i + Pb, by = -Y - 11, bx = left - 14;
        fillRect(cr, bx + 6, by + 8, W + 28, 22, 0x000000, 0.42);
        shaded(cr, bx, by, W + 28, 22, 0x4e4a44, 0.12, 0.25);
        // The clip holds the cobbles to the strip between the parapets, and the restore lifts it
        // before the parapets and lamps are drawn.
        cairo_save(cr);
        cairo_rectangle(cr, left - 10, by + 3, W + 20, 16);
        cairo_clip(cr);
        cobble(cr, 0.5);
        cairo_restore(cr);
        strokeLine(cr, bx, by + 1.2, right + 14, by + 1.2, 2, 0x6a665e);
        strokeLine(cr, bx, by + 20.8, right + 14, by + 20.8, 2, 0x3a3832);
        strokeLine(cr, bx, by + 0.4, right + 14, by + 0.4, 0.5, 0x9a948a, 0.8);
        // Covers the four corners: the parity of q picks the bank, and q < 2 picks the upper
        // parapet.
        for (int q = 0; q < 4; ++q)
            lamp(cr, q % 2 == 0 ? left - 10 : right + 10, q < 2 ? by + 1 : by + 21, 0xffcf80, B, 18, 0.2);
    }
}

// ---- market -----------------------------------------------------------------------

void carousel(Ctx& ctx, double fx, double fy, Lights& B) {
    cairo_t* cr = ctx.cr;
    fillDisc(cr, fx + 6, fy + 8, 30, 0x000000, 0.45);
    for (int k = 0; k < 12; ++k) {
        cairo_move_to(cr, fx, fy);
        cairo_arc(cr, fx, fy, 30, k * kPi / 6, (k + 1) * kPi / 6);
        cairo_close_path(cr);
        const bool even = k % 2 == 0;
        // All wedges share one gradient placed up and to the left, so the roof reads as a single
        // lit cone and not twelve separate pieces.
        fillRadial(cr, fx - 8, fy - 8, 2, fx, fy, 30,
                   {{0, even ? 0xd0c3a7u : 0x9c4c58u}, {1, even ? 0x827863u : 0x5a1d26u}});
    }
    fillDisc(cr, fx, fy, 5, 0xc8a040);
    neonSign(cr, fx, fy, 3.4, 2, 0, ctx.neon[0], false);
    // One bulb every 15 degrees, just inside the rim. At radius 0.8 flush draws each as a solid
    // dot, without a gradient.
    for (int n = 0; n < 24; ++n)
        B.push_back({.x = fx + 29 * std::cos(n * kPi / 12), .y = fy + 29 * std::sin(n * kPi / 12), .r = 0.8,
                     .rgb = 0xfff0b0, .a = 0.95});
    B.push_back({.x = fx, .y = fy, .r = 45, .rgb = 0xffc070, .a = 0.12});
}

void parasolTable(cairo_t* cr, double cx, double cy, Rng& r, Lights& A) {
    for (int q = 0; q < 4; ++q) {
        const double t = 0.4 + q * kPi / 2;
        fillRect(cr, cx + 6 * std::cos(t) - 1.2, cy + 6 * std::sin(t) - 1.2, 2.4, 2.4, 0x4a3828);
    }
    fillDisc(cr, cx + 3, cy + 4, 8, 0x000000, 0.35);
    // Even entries of kAwnings are the strong colours, so doubling the pick skips the light ones.
    const u32 cc = kAwnings[2 * r.pick(5)];
    for (int q = 0; q < 8; ++q) {
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, 8, q * kPi / 4, (q + 1) * kPi / 4);
        cairo_close_path(cr);
        src(cr, q % 2 == 0 ? light(cc, 0.12) : cc);
        cairo_fill(cr);
    }
    fillDisc(cr, cx, cy, 0.9, 0xe0d0b0);
    A.push_back({.x = cx, .y = cy + 6, .r = 12, .rgb = 0xffc070, .a = 0.16});
}

// A stall of width w whose awning top is at user y ty, D deep.
void stall(cairo_t* cr, double x, double w, double ty, double D, u32 c0, u32 c1, Rng& r, Lights& A) {
    fillRect(cr, x + 3, ty + 4, w, D, 0x000000, 0.45);
    // Stripes are about 3.2 units wide and then stretched to fill the stall: w = 22 gives 6
    // stripes of roughly 3.67 each.
    const int n = std::max(static_cast<int>(w / 3.2), 3);
    for (int k = 0; k < n; ++k) {
        const u32 q = k % 2 == 0 ? c1 : c0;
        // A lit north slope and a shaded south slope.
        cairo_rectangle(cr, x + k * w / n, ty, w / n + 0.1, D);
        fillLinear(cr, 0, ty, 0, ty + D, {{0, light(q, 0.1)}, {0.45, q}, {0.55, dark(q, 0.3)}, {1, dark(q, 0.45)}});
    }
    strokeLine(cr, x, ty + D / 2, x + w, ty + D / 2, 0.6, 0xffffff, 0.18);
    // The scallops alternate by the parity of their x.
    for (double px = x + 1.5; px < x + w - 1; px += 3)
        fillDisc(cr, px, ty + D + 0.6, 0.9, static_cast<long long>(px) % 2 != 0 ? c0 : c1);
    for (double gx = x + 2; gx < x + w - 4; gx += 5) {
        fillRect(cr, gx, ty + D + 2, 4, 3, 0x4a3424);
        u32 goods = 0x4a7a2a;
        // The second draw is made only when the first fails, giving about 30% red, 35% yellow and
        // 35% green goods.
        if (r.unit() < 0.3)
            goods = 0xa83a2a;
        else if (r.unit() < 0.5)
            goods = 0xb88a2a;
        for (int k = 0; k < 3; ++k) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, gx + 0.8 + 1.2 * k, ty + D + 3.4, 0.6, 0, 2 * kPi);
        }
        src(cr, goods);
        cairo_fill(cr);
    }
    A.push_back({.x = x + w / 2, .y = ty + D + 3, .r = 9, .rgb = 0xffc878, .a = 0.2});
}

// The stalls, tables and trees of row Y, walking east until the row is full.
void stalls(Ctx& ctx, const MarketLayout& M, double Y, double u, Rng& r, Lights& A) {
    cairo_t* cr = ctx.cr;
    // Picks the row's style: 0 is stalls only, 1 mixes in parasol tables, 2 mixes in trees, and 3
    // has wider, deeper stalls. The min covers a draw of exactly 1, which would give 4.
    const int s = std::min(static_cast<int>(4 * u), 3);
    const double D = s == 3 ? 26 : 22, ty = -(Y + 26);
    for (double x = M.west + 8; x < M.east - 30;) {
        double w = 0;
        if (s == 1) {
            if (r.unit() < 0.35) {
                parasolTable(cr, x + 12, -(Y + 14), r, A);
                // Each branch must move x on before continue, or the loop would never end.
                x += 26;
                continue;
            }
            w = 22 + 16 * r.unit();
        } else if (s == 2) {
            if (r.unit() < 0.2) {
                const u32 colour = blend(0x1e4a30, 0x2e4a24, r.unit());
                const double radius = 9 + 3 * r.unit();
                tree(cr, x + 12, -(Y + 14), radius, colour, r);
                x += 26;
                continue;
            }
            w = 22 + 16 * r.unit();
        } else {
            w = s == 0 ? 22 + 16 * r.unit() : 40 + 20 * r.unit();
        }
        const int p = r.pick(5);
        // The first stall that doesn't fit ends the row, even if a narrower one would have fitted.
        if (x + w > M.east - 6) break;
        stall(cr, x, w, ty, D, kAwnings[2 * p], kAwnings[2 * p + 1], r, A);
        x += w + 3 + 9 * r.unit();
    }
}

void shoppers(Ctx& ctx, const MarketLayout& M, double Y, Rng& r) {
    cairo_t* cr = ctx.cr;
    for (int k = 0; k < 22; ++k) {
        const double heading = 6.3 * r.unit();
        const u32 colour = kShoppers[r.pick(6)];
        // Keeps the crowd in the 40 units below Y, in front of the stalls, whose awnings end at Y
        // or above.
        const double pY = Y - 40 + 40 * r.unit();
        const double px = M.west + 6 + r.unit() * ((M.east - 6) - (M.west + 6));
        cairo_save(cr);
        cairo_translate(cr, px, -pY);
        cairo_rotate(cr, heading);
        cairo_scale(cr, 1.6, 1.6);
        for (int body = 0; body < 2; ++body) {
            // This inner save squashes the circle into an ellipse. Restoring before the fill is
            // fine, because cairo fixes path points as they are added. The first pass is the
            // shadow, the second the body.
            cairo_save(cr);
            cairo_scale(cr, 1, 0.55);
            cairo_new_sub_path(cr);
            cairo_arc(cr, body ? 0 : 0.6, body ? 0 : 1.4, 2, 0, 2 * kPi);
            cairo_restore(cr);
            src(cr, body ? colour : 0x000000, body ? 1 : 0.35);
            cairo_fill(cr);
        }
        fillDisc(cr, 0, -0.1, 0.85, 0x2a1e18);
        cairo_restore(cr);
    }
}

void garland(Ctx& ctx, const MarketLayout& M, int j, double Y, Rng& r, Lights& B) {
    cairo_t* cr = ctx.cr;
    // The fourth colour is one of the section's neons, drawn once per row. The index below is
    // masked with & 3, which stays in 0 to 3 for negative rows too: j = -1 and v = 0 gives 3.
    const u32 Lc[4] = {0xff5a3a, 0xffa040, 0xffd060, ctx.neon[r.pick(3)]};
    const double mid = -(Y - 26);
    int v = 0;
    // Recomputed from v each time, so rounding doesn't build up and each cord ends where the next
    // begins.
    for (double xv = M.west; xv < M.east; xv = M.west + 11 * ++v) {
        const double yv = v % 2 == 0 ? mid - 6 : mid + 6, other = v % 2 == 0 ? mid + 6 : mid - 6;
        strokeLine(cr, xv, yv, xv + 11, other, 0.35, 0x1a1a1a, 0.9);
        // The colours shift by one from row to row.
        const u32 L = Lc[(j + v) & 3];
        fillDisc(cr, xv + 0.6, yv + 0.8, 1.9, 0x000000, 0.4);
        fillDisc(cr, xv, yv, 1.9, dark(L, 0.15));
        B.push_back({.x = xv, .y = yv, .r = 7, .rgb = L, .a = 0.24});
        B.push_back({.x = xv - 0.4, .y = yv - 0.4, .r = 0.8, .rgb = light(L, 0.6), .a = 0.9});
    }
}

}  // namespace

// Lists the bands that start within first to last, with each one's depth up to the next start. If
// rows 0, 2 and 3 start bands, row 0 gets 32 and row 2 gets 16. A band that started below first is
// left out, so callers must begin early enough.
std::vector<Band> houseBands(u32 seed, u32 stripSalt, int first, int last) {
    std::vector<Band> out;
    for (int r = first; r <= last; ++r) {
        if (!startsBand(seed, stripSalt, r)) continue;
        // Needs no test of a third row: if neither of the next two starts a band, the one after
        // does by the every-third-row rule.
        double E = 48;
        if (startsBand(seed, stripSalt, r + 1))
            E = 16;
        else if (startsBand(seed, stripSalt, r + 2))
            E = 32;
        out.push_back({.row = r, .depth = E});
    }
    return out;
}

// Fills a strip with houses, band by band, starting from x1 when fromRight is set and from x0
// otherwise. It uses two salts, stripSalt for the bands and stripSalt + 1 for their contents, so
// neither may be used by another strip or object in the same region.
void houseRow(Ctx& ctx, double x0, double x1, bool fromRight, u32 stripSalt, const u32* pal, int n, Lights& lights) {
    cairo_t* cr = ctx.cr;
    // Starts three rows early because a band can be 48 units deep and reach into the range from
    // below.
    for (const Band& band : houseBands(ctx.seed, stripSalt, floorOf(ctx.lo / 16) - 3, floorOf(ctx.hi / 16) + 1)) {
        const int r = band.row;
        const double E = band.depth;
        Rng g(hash4(ctx.seed, stripSalt + 1, static_cast<u32>(r)));
        if (g.unit() < 0.08) {
            const u32 colour = blend(0x1e4a30, 0x2e4a24, g.unit());
            const double radius = 6 + 3 * g.unit();
            const double x = (x0 + x1) / 2 + 0.3 * (x1 - x0) * (2 * g.unit() - 1);
            tree(cr, x, -(16 * r + E / 2), radius, colour, g);
            continue;
        }
        // Up to a quarter of the width stays empty at the far end, which makes that side of the
        // strip ragged while the starting side stays straight.
        const double inset = 0.25 * g.unit() * (x1 - x0);
        const double L = (x1 - x0) - inset;
        if (L - 12 <= 0) continue;
        double m = 0;
        bool firstHouse = true;
        do {
            const double w0 = 24 + 32 * g.unit();
            // With 40 left and a draw of 30, the remaining 10 would be too narrow for a house, so
            // this one takes all 40.
            const double rem = L - m;
            double w = std::min(rem, w0);
            // The last house swallows a remainder narrower than 14.
            if (rem - w < 14) w = rem;
            const double hx = fromRight ? x1 - m - w : x0 + m;
            // The first house has the full depth and later ones lose up to 30% of E at the front.
            // The 6 units cover a 1-unit gap above, the 4-unit front wall and 1 unit below.
            const double d = firstHouse ? E - 6 : E - 6 - 0.3 * E * g.unit();
            const u32 colour = pal[g.pick(n)];
            house(ctx, hx, -(16 * r + E) + 1, w - 1, d, w > d, colour, g, lights);
            m += w;
            firstHouse = false;
        } while (m < L - 12);
    }
}

// Depends on the seed alone, so every tile of a section finds the same canal. The water stays
// between x = 184 and x = 416, which leaves room for houses on both sides.
CanalLayout canalLayout(u32 seed) {
    CanalLayout C;
    Rng g(hash4(seed, 6));
    C.centre = 230 + 140 * g.unit();
    C.width = 72 + 20 * g.unit();
    C.bridgePhase = 260 * g.unit();
    return C;
}

MarketLayout marketLayout(const Ctx& ctx) {
    MarketLayout M;
    Rng g(hash4(ctx.seed, 5));
    M.west = 56 + 24 * g.unit();
    M.east = 600 - (56 + 24 * g.unit());
    M.rowPhase = 70 * g.unit();
    // The row holding the stage point 300 to 900 units into the section.
    M.carouselRow = floorOf((600 * g.unit() + 300 + ctx.y0 - M.rowPhase) / 70);
    return M;
}

void rCanal(Ctx& ctx) {
    cairo_t* cr = ctx.cr;
    const CanalLayout C = canalLayout(ctx.seed);
    const double left = C.centre - C.width / 2, right = C.centre + C.width / 2;
    Lights A, B;
    src(cr, 0x1a191e);
    cairo_paint(cr);
    cobble(cr, 0.6);
    // Water goes down before the houses, banks and boats, and bridges come last so that they cross
    // over the boats.
    canalWater(ctx, left, C.width);
    // Two rows a side, packed towards the canal.
    const double westMid = (-20 + left - 16) / 2, eastMid = (right + 16 + 620) / 2;
    houseRow(ctx, -20, westMid - 5, true, 111, kRoofsCanal, 6, B);
    houseRow(ctx, westMid + 5, left - 16, true, 120, kRoofsCanal, 6, B);
    houseRow(ctx, right + 16, eastMid - 5, false, 115, kRoofsCanal, 6, B);
    houseRow(ctx, eastMid + 5, 620, false, 124, kRoofsCanal, 6, B);
    banks(ctx, left, right, A);
    canalBoats(ctx, left, right, A);
    bridges(ctx, C, B);
    // Both flushes wait until the solid painting is done, because the lights add to what is
    // already there and later paint would cover them.
    flush(cr, A);
    flush(cr, B);
}

void rMarket(Ctx& ctx) {
    cairo_t* cr = ctx.cr;
    const MarketLayout M = marketLayout(ctx);
    Lights A, B;
    src(cr, 0x15141a);
    cairo_paint(cr);
    cobble(cr, 0.75);
    houseRow(ctx, -10, M.west + 2, true, 100, kRoofsMarket, kMarketRoofs, B);
    houseRow(ctx, M.east + 4, 615, false, 104, kRoofsMarket, kMarketRoofs, B);
    for (int j = floorOf((ctx.lo - M.rowPhase) / 70) - 1; j <= floorOf((ctx.hi - M.rowPhase) / 70) + 1; ++j) {
        const double Y = 70.0 * j + M.rowPhase;
        Rng r(hash4(ctx.seed, 102, static_cast<u32>(j)));
        // This one draw serves two uses: the carousel's place across the square, or the style of a
        // stall row.
        const double u = r.unit();
        if (j == M.carouselRow) {
            // Keeps the centre 40 units from either side, so the 30-unit roof clears the edges by
            // 10.
            carousel(ctx, M.west + 40 + u * ((M.east - M.west) - 80), -(Y + 20), B);
            continue;
        }
        // One Rng passes through these three calls in turn, so a change in how many draws stalls
        // makes also moves the shoppers and the garland's neon colour.
        stalls(ctx, M, Y, u, r, A);
        shoppers(ctx, M, Y, r);
        garland(ctx, M, j, Y, r, B);
    }
    // Lamps need no seed: one stands every 60 units, with the east side half a step off from the
    // west.
    for (int i = floorOf(ctx.lo / 60) - 1; i <= floorOf(ctx.hi / 60) + 1; ++i) {
        lamp(cr, M.west + 3, -60.0 * i, 0xffd59a, A, 20, 0.2);
        lamp(cr, M.east - 3, -60.0 * i - 30, 0xffd59a, A, 20, 0.2);
    }
    flush(cr, A);
    flush(cr, B);
}

}  // namespace gfx::w2
