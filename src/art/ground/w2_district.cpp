// City of Lights districts of blocks: avenues north to south with traffic
// and lamps, cross streets at a regular pitch, blocks cut into lots, and on
// the lots buildings seen from above (cast shadow, lit facade with windows,
// roof), now and then a parking lot or a plaza. Downtown and the gardens
// are districts; the tower canyons are one with tall towers.
#include <algorithm>
#include <cmath>

#include "art/ground/w2_internal.h"

namespace gfx::w2 {

namespace {

constexpr u32 kRoofs[8] = {0x2a2c36, 0x23262f, 0x312f37, 0x2b2b2e, 0x2f2a25, 0x232b2e, 0x332d3a, 0x282b2d};

// The street grid depends on the seed and the District alone, not on lo and hi, so sections with
// the same seed agree on it. There are cols - 1 avenues, and column c lies between ax[c - 1] and
// ax[c].
struct Plan {
    int cols = 1;
    std::vector<double> ax;  // avenue centres, west to east
    // Cross street r is centred on stage Y = r * pitch + phase, and the block north of it has the
    // same index. The pitch includes the street: 150 with a half width of 12 leaves a block 126
    // deep.
    double pitch = 0, phase = 0;
    double half = 0;  // cross streets' half width
};

Plan planOf(const Ctx& ctx, const District& d) {
    Plan p;
    Rng rng(hash4(ctx.seed, 11));
    // Both limits can come up: for 3 to 4 columns a draw of 0.6 gives int(0.6 * 2) = 1, hence 4.
    // The min keeps a product that rounds up from passing colsMax.
    p.cols = d.colsMin + std::min(static_cast<int>(rng.unit() * (d.colsMax - d.colsMin + 1)), d.colsMax - d.colsMin);
    for (int i = 1; i < p.cols; ++i) p.ax.push_back(600.0 * i / p.cols + rng.range(-22, 22));
    p.pitch = d.blockMin + rng.unit() * d.blockVar;
    p.phase = rng.unit() * p.pitch;
    p.half = 0.4 * d.avenueW;
    return p;
}

void avenue(Ctx& ctx, const District& d, int i, double ax, Lights& lights) {
    cairo_t* cr = ctx.cr;
    // Stage Y grows north while cairo's y grows down, so a strip from lo to hi starts at -hi.
    const double lo = ctx.lo, hi = ctx.hi, W = d.avenueW;
    const double left = ax - W / 2, right = ax + W / 2;
    fillRect(cr, left, -hi, W, hi - lo, 0x17181f);
    fillRect(cr, left, -hi, 4, hi - lo, 0x2c2d35);
    fillRect(cr, right - 4, -hi, 4, hi - lo, 0x2c2d35);
    fillRect(cr, left + 4, -hi, 0.9, hi - lo, 0x07070a, 0.8);
    fillRect(cr, right - 4.9, -hi, 0.9, hi - lo, 0x07070a, 0.6);
    fillRect(cr, left + 3.2, -hi, 0.6, hi - lo, 0x6a6c78, 0.5);
    const int lanes = W < 50 ? 2 : 4;
    const double LW = (W - 8) / lanes;
    const double cx = left + W / 2;
    fillRect(cr, cx - 1.5, -hi, 0.8, hi - lo, 0xc8a040, 0.5);
    fillRect(cr, cx + 0.7, -hi, 0.8, hi - lo, 0xc8a040, 0.5);
    // Dashes sit at multiples of 20 in stage Y, so they line up across sections. A dash runs 7
    // units south from its multiple, hence the extra slot in the north: with hi = 95 the dash at
    // 100 still shows from 93 to 95.
    const int j0 = static_cast<int>(std::floor(lo / 20)), j1 = static_cast<int>(std::floor(hi / 20)) + 1;
    for (int k = 1; k < lanes; ++k) {
        if (k == lanes / 2) continue;
        const double x = left + 4 + k * LW;
        for (int j = j0; j <= j1; ++j) cairo_rectangle(cr, x - 0.4, -20.0 * j, 0.8, 7);
        src(cr, 0xb0b0b8, 0.3);
        cairo_fill(cr);
    }
    const u32 A = hash4(ctx.seed, 20, static_cast<u32>(i));
    // Lane and slot number seed a car's generator, so the car looks the same whichever range is
    // drawn. The extra slots at both ends catch cars that shift or stick out into the range.
    const int s0 = static_cast<int>(std::floor(lo / 17)) - 1, s1 = static_cast<int>(std::floor(hi / 17)) + 1;
    for (int L = 0; L < lanes; ++L) {
        const double centre = left + 4 + (L + 0.5) * LW;
        const double angle = L < lanes / 2 ? kPi : 0;
        for (int j = s0; j <= s1; ++j) {
            Rng r(hash4(A, static_cast<u32>(L), static_cast<u32>(j)));
            if (!(r.unit() < d.traffic)) continue;
            const double length = r.unit() < 0.1 ? 15 : 10;
            // Keep these draws in separate statements: C++ leaves the evaluation order of function
            // arguments open, so inside the car call the values could change places.
            const u32 colour = carColor(r);
            const double y = 17.0 * j + r.range(-3, 3);
            const double x = centre + r.range(-0.6, 0.6);
            car(cr, x, -y, angle, colour, &lights, length);
        }
    }
    const int m0 = static_cast<int>(std::floor(lo / 64)) - 1, m1 = static_cast<int>(std::floor(hi / 64)) + 1;
    // Testing for != 0 alternates the sides for negative m too, where the remainder is -1.
    for (int m = m0; m <= m1; ++m) lamp(cr, m % 2 != 0 ? left + 2 : right - 2, -64.0 * m, 0xffd59a, lights, 20, 0.2);
}

void crossStreet(Ctx& ctx, const District& d, const Plan& p, int r, Lights& lights) {
    cairo_t* cr = ctx.cr;
    const double ys = r * p.pitch + p.phase;
    hStreet(cr, ys - p.half, ys + p.half, 0.6 * d.traffic, hash4(ctx.seed, 30, static_cast<u32>(r)), lights);
    for (double ax : p.ax)
        for (double x = ax - d.avenueW / 2 + 5; x < ax + d.avenueW / 2 - 5; x += 3.2) {
            // Both crossings keep 2 units clear of the street: with ys = 100 and half = 12 the
            // northern one spans 114 to 120 and the southern one 80 to 86.
            cairo_rectangle(cr, x, -(ys + p.half + 8), 1.7, 6);
            cairo_rectangle(cr, x, -(ys - p.half - 2), 1.7, 6);
        }
    src(cr, 0xb8b8c0, 0.32);
    cairo_fill(cr);
}

void parking(cairo_t* cr, double fx, double north, double fw, double fd, Rng& q, Lights& lights) {
    fillRect(cr, fx, north, fw, fd, 0x1c1d24);
    for (double ry = north + 3; ry + 12 < north + fd; ry += 14)
        for (double x = fx + 2; x + 6 < fx + fw; x += 7) {
            strokeLine(cr, x, ry, x, ry + 11, 0.5, 0xa0a0a8, 0.35);
            if (!(q.unit() < 0.55)) continue;
            const u32 colour = carColor(q);
            const double angle = q.unit() < 0.5 ? 0 : kPi;
            car(cr, x + 3.5, ry + 5.5, angle, colour, nullptr, 10);
        }
    lamp(cr, fx + fw / 2, north + fd / 2, 0xfff0d0, lights, 26, 0.16);
}

void plaza(Ctx& ctx, double fx, double north, double fw, double fd, Rng& q, Lights& lights) {
    cairo_t* cr = ctx.cr;
    cairo_save(cr);
    // cobble is given no area, so the clip is what keeps it on the lot. The restore has to come
    // before the trees and lamps, or they would be cut as well.
    cairo_rectangle(cr, fx, north, fw, fd);
    cairo_clip(cr);
    cobble(cr, 0.9);
    cairo_restore(cr);
    const double cx = fx + fw / 2, cy = north + fd / 2, R = 0.22 * std::min(fw, fd);
    if (q.unit() < 0.5) {
        fillDisc(cr, cx, cy, R + 2, 0x4a4844);
        fillDisc(cr, cx, cy, R, 0x0e3040);
        lights.push_back({.x = cx, .y = cy, .r = 1.4 * R, .rgb = 0x40c0e0, .a = 0.2});
        fillDisc(cr, cx, cy, 1.4, 0xb0f0ff, 0.8);
    } else {
        const u32 colour = ctx.neon[q.pick(3)];
        const int kind = q.pick(10);
        neonSign(cr, cx, cy, 0.6 * R, kind, 0, colour, true);
    }
    for (int i = 0; i < 4; ++i) {
        const double x = i % 2 != 0 ? fx + 8 : fx + fw - 8;
        const double y = (i & 2) != 0 ? north + 8 : north + fd - 8;
        const u32 colour = blend(0x1e4a30, 0x2e4a24, q.unit());
        const double size = 5 + 2 * q.unit();
        tree(cr, x, y, size, colour, q);
    }
    lamp(cr, fx + 3, cy, 0xffd59a, lights, 18, 0.2);
    lamp(cr, fx + fw - 3, cy, 0xffd59a, lights, 18, 0.2);
}

// Cuts block (b, c) into lots; collects the buildings, draws the rest.
void block(Ctx& ctx, const District& d, const Plan& p, int b, int c, std::vector<Bld>& blds, Lights& lights) {
    cairo_t* cr = ctx.cr;
    // Block b lies between cross streets b and b + 1. yBot is its south edge and yTop its north
    // edge, in stage Y, negated only for drawing.
    const double yBot = b * p.pitch + p.phase + p.half, yTop = (b + 1) * p.pitch + p.phase - p.half;
    const double west = c == 0 ? -40 : p.ax[static_cast<std::size_t>(c - 1)] + d.avenueW / 2;
    const double east = c == p.cols - 1 ? 640 : p.ax[static_cast<std::size_t>(c)] - d.avenueW / 2;
    const double W = east - west, D = yTop - yBot;
    fillRect(cr, west, -yTop, W, D, 0x262730);
    Rng g(hash4(ctx.seed, 40, static_cast<u32>(b), static_cast<u32>(c)));
    const double lotW = 45 + 30 * g.unit();
    const double lotD = 40 + 30 * g.unit();
    // The clamps protect the arrays below, since n lots need n + 1 edges: xs[6] holds 5 lots and
    // ys[4] holds 3. A block 170 wide with lotW = 60 gets int(162 / 60) = 2 lots.
    int nx = std::clamp(static_cast<int>((W - 8) / lotW), 1, 5);
    const int ny = std::clamp(static_cast<int>((D - 8) / lotD), 1, 3);
    if (d.roof == 1) nx = std::max(nx - 1, 1);
    double xs[6], ys[4];
    xs[0] = west + 4;
    xs[nx] = east - 4;
    // An inner edge moves by at most 8% of the usable width while five lots take 20% each, so
    // neighbouring edges stay at least 4% apart and in order.
    for (int k = 1; k < nx; ++k) xs[k] = west + 4 + k * (W - 8) / nx + g.range(-0.08 * (W - 8), 0.08 * (W - 8));
    ys[0] = yBot + 4;
    ys[ny] = yTop - 4;
    for (int k = 1; k < ny; ++k) ys[k] = yBot + 4 + k * (D - 8) / ny + g.range(-0.1 * (D - 8), 0.1 * (D - 8));
    for (int iy = 0; iy < ny; ++iy)
        for (int ix = 0; ix < nx; ++ix) {
            const double fx = xs[ix] + 1.5, fw = xs[ix + 1] - xs[ix] - 3;
            const double north = -(ys[iy + 1] - 1.5), fd = ys[iy + 1] - ys[iy] - 3;
            Rng q(hash4(ctx.seed, static_cast<u32>(16 * b + iy), static_cast<u32>(16 * c + ix), 77));
            const double u = q.unit();
            // One draw decides the use: below 0.07 parking, from there to 0.13 a plaza, otherwise
            // a building. A lot too small for its draw gets a building as well, and so does any
            // lot with roof style 1.
            if (d.roof != 1 && u < 0.07 && fw > 30 && fd > 30) {
                parking(cr, fx, north, fw, fd, q, lights);
                continue;
            }
            if (d.roof != 1 && u < 0.13 && fw > 34 && fd > 34) {
                plaza(ctx, fx, north, fw, fd, q, lights);
                continue;
            }
            Bld bld;
            bld.height = d.hMin + q.unit() * (d.hMax - d.hMin);
            // The facade strip takes its depth from the roof: a lot 50 deep with height 30 gives a
            // 12-unit strip and a 38-unit roof. facade and the shadow loop in district repeat this
            // formula and must agree with it.
            const double f = std::min(18.0, 0.4 * bld.height);
            bld.x = fx;
            bld.y = north;
            bld.w = fw;
            bld.h = std::max(fd - f, 6.0);
            bld.rgb = kRoofs[q.pick(8)];
            if (d.roof == 2) bld.rgb = blend(bld.rgb, 0x5a4a3a, 0.3);
            bld.seed = hash4(ctx.seed, static_cast<u32>(b), static_cast<u32>(8 * c + ix), static_cast<u32>(iy));
            bld.roof = d.roof;
            blds.push_back(bld);
        }
}

// The lit strip south of the roof, with its rows of windows.
void facade(Ctx& ctx, const Bld& b) {
    cairo_t* cr = ctx.cr;
    const double f = std::min(0.4 * b.height, 18.0);
    if (f < 1.5) return;
    cairo_rectangle(cr, b.x, b.y + b.h, b.w, f);
    fillLinear(cr, 0, b.y + b.h, 0, b.y + b.h + f, {{0, dark(b.rgb, 0.3)}, {1, dark(b.rgb, 0.7)}});
    Rng rng(b.seed ^ 0xfacau);
    // Counts round down and the cells then stretch to fill the strip: 40 wide gives int(37 / 4.2)
    // = 8 columns of about 4.6, and 12 deep gives 3 rows of 4.
    const int cols = std::max(static_cast<int>((b.w - 3) / 4.2), 1), rows = std::max(static_cast<int>(f / 3.6), 1);
    const double cellW = (b.w - 3) / cols, cellH = f / rows;
    const double ww = std::min(0.6 * cellW, 2.3), wh = std::min(0.6 * cellH, 2.2);
    const double lit = 0.25 + 0.5 * rng.unit();
    const double tone = rng.unit();
    const bool warm = tone < ctx.warm;
    for (int r = 0; r < rows; ++r) {
        // A dark row takes no draws for its windows.
        const double rowU = rng.unit();
        for (int c = 0; c < cols; ++c) {
            const double cx = b.x + 1.5 + (c + 0.5) * cellW, cy = b.y + b.h + (r + 0.5) * cellH;
            cairo_rectangle(cr, cx - ww / 2, cy - wh / 2, ww, wh);
            if (rowU < 0.85 && rng.unit() < lit) {
                const double variant = rng.unit();
                const bool other = variant >= 0.8;
                const u32 colour = warm ? (other ? 0xffa860 : 0xffd27a) : (other ? 0xe0f4ff : 0x9fe0ff);
                src(cr, colour, rng.range(0.6, 0.9));
            } else {
                src(cr, 0x0b0c12, 0.85);
            }
            cairo_fill(cr);
        }
    }
}

void building(Ctx& ctx, const Bld& b, Lights& roofLights) {
    cairo_t* cr = ctx.cr;
    facade(ctx, b);
    shaded(cr, b.x, b.y, b.w, b.h, b.rgb, 0.1, 0.2);
    strokeRect(cr, b.x + 1.6, b.y + 1.6, b.w - 3.2, b.h - 3.2, 1.4, dark(b.rgb, 0.45), 0.9);
    // The edge strokes are inset by half their width, which keeps them on the roof. North and west
    // are light, south and east dark, in line with shadows that fall to the south-east.
    cairo_set_line_width(cr, 0.9);
    cairo_move_to(cr, b.x + 0.45, b.y + b.h);
    cairo_line_to(cr, b.x + 0.45, b.y + 0.45);
    cairo_line_to(cr, b.x + b.w, b.y + 0.45);
    src(cr, light(b.rgb, 0.35), 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, b.x + b.w - 0.45, b.y);
    cairo_line_to(cr, b.x + b.w - 0.45, b.y + b.h - 0.45);
    cairo_line_to(cr, b.x, b.y + b.h - 0.45);
    src(cr, dark(b.rgb, 0.55), 0.9);
    cairo_stroke(cr);
    if (b.roof == 1)
        roofTower(ctx, b, roofLights);
    else if (b.roof == 2)
        roofGarden(ctx, b, roofLights);
    else
        roofCity(ctx, b, roofLights);
}

}  // namespace

void district(Ctx& ctx, const District& d) {
    cairo_t* cr = ctx.cr;
    const Plan p = planOf(ctx, d);
    src(cr, 0x14151b);
    cairo_paint(cr);
    // Street glows are flushed before the shadows and buildings, which then cover them, and roof
    // glows come last. With a single list, street lamps would shine through the roofs.
    Lights street, roofs;
    for (std::size_t i = 0; i < p.ax.size(); ++i) avenue(ctx, d, static_cast<int>(i), p.ax[i], street);
    const int r0 = static_cast<int>(std::floor((ctx.lo - p.phase) / p.pitch)) - 1;
    const int r1 = static_cast<int>(std::floor((ctx.hi - p.phase) / p.pitch)) + 1;
    for (int r = r0; r <= r1; ++r) {
        const double ys = r * p.pitch + p.phase;
        if (ys + p.half + 30 < ctx.lo || ys - p.half - 30 > ctx.hi) continue;
        crossStreet(ctx, d, p, r, street);
    }
    std::vector<Bld> blds;
    for (int b = r0; b <= r1; ++b) {
        const double yBot = b * p.pitch + p.phase + p.half, yTop = (b + 1) * p.pitch + p.phase - p.half;
        // Tall buildings' shadows reach 60 units south of their block.
        if (yTop + 10 < ctx.lo || yBot - 60 > ctx.hi) continue;
        // block paints its ground, parking lots and plazas at once but only collects the
        // buildings, because the shadows of all blocks have to be down before the first building.
        for (int c = 0; c < p.cols; ++c) block(ctx, d, p, b, c, blds, street);
    }
    flush(cr, street);
    // Every shadow first, so no shadow falls on a roof.
    for (const Bld& b : blds) {
        // dd is the whole footprint depth, roof plus facade strip. The six points outline that
        // footprint swept 0.55 H east and 0.75 H south: height 20 gives 11 and 15. The 60 in the
        // block test above has to cover this southward reach.
        const double H = b.height, dd = b.h + std::min(18.0, 0.4 * H);
        cairo_move_to(cr, b.x, b.y);
        cairo_line_to(cr, b.x + b.w, b.y);
        cairo_line_to(cr, b.x + b.w + 0.55 * H, b.y + 0.75 * H);
        cairo_line_to(cr, b.x + b.w + 0.55 * H, b.y + dd + 0.75 * H);
        cairo_line_to(cr, b.x + 0.55 * H, b.y + dd + 0.75 * H);
        cairo_line_to(cr, b.x, b.y + dd);
        cairo_close_path(cr);
        src(cr, 0x000000, 0.5);
        cairo_fill(cr);
    }
    for (const Bld& b : blds) building(ctx, b, roofs);
    flush(cr, roofs);
}

void rDowntown(Ctx& ctx) {
    district(ctx, {.colsMin = 3, .colsMax = 4, .avenueW = 30, .blockMin = 150, .blockVar = 40, .hMin = 10, .hMax = 34,
                   .traffic = 0.4, .roof = 0});
}

// Roof style 2 tints the roofs and sends them to roofGarden. Parking lots and plazas still occur
// here as they do downtown, since only style 1 rules them out.
void rGardens(Ctx& ctx) {
    district(ctx, {.colsMin = 2, .colsMax = 3, .avenueW = 26, .blockMin = 170, .blockVar = 40, .hMin = 8, .hMax = 22,
                   .traffic = 0.3, .roof = 2});
}

}  // namespace gfx::w2
