// A City of Lights park at night: dark lawn, two winding footpaths, a pond
// with a pier, lily pads and ripples, a round plaza with a fountain,
// flower beds, trees whose density follows a noise field, lamps with moths
// and fireflies. And the street canyons between tall towers, with an
// elevated monorail and its lit train.
#include <algorithm>
#include <cmath>

#include "art/ground/w2_internal.h"
#include "gfx/core/noise.h"

namespace gfx::w2 {

namespace {

// trees() picks its index with pick(5), so the length here and that argument have to change
// together.
constexpr u32 kTreeColours[5] = {0x1e4a30, 0x2a4a26, 0x1a3e3a, 0x2e4e2a, 0x24402e};

// Rounds towards minus infinity where a plain cast would round towards zero: -10 / 28 gives cell
// -1, not 0, so cells below Y = 0 keep an even spacing.
int floorOf(double v) { return static_cast<int>(std::floor(v)); }

// The path x = f(Y) across the visible range: a dark border, the surface
// and a lighter centre band. The round join stays set.
void pathStroke(Ctx& ctx, double (*f)(double, const double*), const double* p, double w) {
    cairo_t* cr = ctx.cr;
    // Samples sit on multiples of 8 and run past both ends, so the stroke's ends fall outside the
    // range. With lo = 100 and hi = 200, j runs from 11 to 26, which is Y = 88 to 208.
    const int j0 = floorOf(ctx.lo / 8) - 1, j1 = floorOf(ctx.hi / 8) + 1;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const struct {
        double width;
        u32 colour;
        double alpha;
    } passes[] = {{w + 3, 0x0a120e, 0.9}, {w, 0x3a3830, 1}, {0.45 * w, 0x4a4840, 0.6}};
    // cairo_stroke clears the path, so each pass lays it down again. For w = 15 the widths are 18,
    // 15 and 6.75, widest first, so that each leaves the edge of the one before showing.
    for (const auto& pass : passes) {
        for (int j = j0; j <= j1; ++j) {
            if (j == j0)
                cairo_move_to(cr, f(8.0 * j, p), -8.0 * j);
            else
                cairo_line_to(cr, f(8.0 * j, p), -8.0 * j);
        }
        cairo_set_line_width(cr, pass.width);
        src(cr, pass.colour, pass.alpha);
        cairo_stroke(cr);
    }
}

void flowerBeds(Ctx& ctx, const ParkLayout& P) {
    cairo_t* cr = ctx.cr;
    for (int i = floorOf(ctx.lo / 90) - 1; i <= floorOf(ctx.hi / 90) + 1; ++i) {
        // Each slot of 90 units seeds its own generator from its index, so a bed looks the same
        // whichever range is drawn, and a slot skipped below shifts no other bed.
        Rng s(hash4(ctx.seed, 61, static_cast<u32>(i)));
        if (!(s.unit() < 0.6)) continue;
        const double Y = 90.0 * i + 60 * s.unit();
        const double x = 30 + 540 * s.unit();
        // Measured along x from the path's centre line. The bed's half width of 14 plus half of
        // path A's 15 makes 21.5, which stays inside the limit of 30.
        if (std::fabs(x - parkPath(Y, P.A)) < 30 || std::fabs(x - parkPath(Y, P.B)) < 26) continue;
        cairo_save(cr);
        cairo_translate(cr, x, -Y);
        // The scale flattens the circle to 14 by 8.4. Cairo keeps the current path across a
        // restore, so the ellipse survives and is filled without the scale.
        cairo_scale(cr, 1, 0.6);
        cairo_arc(cr, 0, 0, 14, 0, 2 * kPi);
        cairo_restore(cr);
        src(cr, 0x241a14);
        cairo_fill(cr);
        u32 flower = 0x8a4a7a;
        // The second draw is taken only when the first fails, which gives one half, one quarter
        // and one quarter for the three colours.
        if (!(s.unit() < 0.5)) flower = s.unit() < 0.5 ? 0xa86a3a : 0x6a5aa8;
        for (int k = 0; k < 26; ++k) {
            const double t = 6.3 * s.unit();
            // The square root spreads the dots evenly over the area instead of crowding them at
            // the centre: a draw of 0.25 gives d = 6, half the radius. The factor 0.6 below
            // matches the bed's flattening.
            const double d = 12 * std::sqrt(s.unit());
            const bool leaf = s.unit() < 0.3;
            fillDisc(cr, x + d * std::cos(t), -Y + 0.6 * d * std::sin(t), 0.9, leaf ? 0x2a4a2a : flower, 0.9);
        }
    }
}

void pond(Ctx& ctx, ParkLayout& P, Lights& lights) {
    cairo_t* cr = ctx.cr;
    const double x = P.pondX, Y = P.pondY, R = P.pondR;
    // The bank, the water and the rim all take the same phase, so that their outlines agree. The
    // bank is 3 wider and shifted right and down.
    blobPath(cr, x + 1.5, 2 - Y, R + 3, P.pondPhase);
    src(cr, 0x3a3a36);
    cairo_fill(cr);
    blobPath(cr, x, -Y, R, P.pondPhase);
    fillRadial(cr, x, -Y, 0, x, -Y, R, {{0, 0x0e2236}, {1, 0x081420}});
    blobPath(cr, x, -Y, R, P.pondPhase);
    cairo_set_line_width(cr, 1.2);
    src(cr, 0x5a5a52, 0.8);
    cairo_stroke(cr);
    // Continues the generator that parkLayout() has already advanced. The other parts of the park
    // seed their own, so leaving the pond out changes nothing else.
    Rng& r = P.rest;
    for (int k = 0; k < 9; ++k) {
        const double t = 6.3 * r.unit();
        const double d = (0.2 + 0.55 * r.unit()) * R;
        const double px = x + d * std::cos(t), py = -Y + 0.8 * d * std::sin(t);
        const double pr = 2 + 1.6 * r.unit();
        // A disc with a notch.
        cairo_move_to(cr, px, py);
        // The arc starts at 0.4 radians and the path began at the centre, so closing it leaves out
        // a wedge of about 23 degrees.
        cairo_arc(cr, px, py, pr, 0.4, 2 * kPi);
        cairo_close_path(cr);
        src(cr, 0x24482a);
        cairo_fill(cr);
        if (r.unit() < 0.3) fillDisc(cr, px + 0.3 * pr, py - 0.2 * pr, 0.9, 0xd8a0c8, 0.9);
    }
    for (int k = 0; k < 6; ++k) {
        const double x1 = x + (1.2 * r.unit() - 0.6) * R;
        const double y = (r.unit() - 0.5) * R - Y;
        const double x2 = x1 + 4 + 5 * r.unit();
        strokeLine(cr, x1, y, x2, y, 0.5, 0x8ab0d0, 0.15);
    }
    const double px = x + 0.6 * R;
    fillRect(cr, px, -Y + 1, 26, 5, 0x000000, 0.4);
    fillRect(cr, px - 2, -Y - 2, 26, 5, 0x5a4434);
    // The plank joints gather in one path and are stroked together after the loop.
    for (double lx = px; lx < px + 24; lx += 2) {
        cairo_move_to(cr, lx, -Y - 2);
        cairo_line_to(cr, lx, -Y + 3);
    }
    cairo_set_line_width(cr, 0.3);
    src(cr, 0x2a2018);
    cairo_stroke(cr);
    lamp(cr, px, -Y, 0xffcf80, lights, 30, 0.22);
}

void plaza(Ctx& ctx, const ParkLayout& P, Lights& lights) {
    cairo_t* cr = ctx.cr;
    const double cx = P.plazaX, cy = -P.plazaY;
    fillDisc(cr, cx, cy, 36, 0x0a120e, 0.9);
    fillDisc(cr, cx, cy, 34, 0x3a3830);
    // The clip holds the cobbles inside the disc. The restore lifts it again, or it would cut the
    // lamps standing around the rim.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, 34, 0, 2 * kPi);
    cairo_clip(cr);
    cobble(cr, 0.6);
    cairo_restore(cr);
    fillDisc(cr, cx + 2, cy + 2.6, 15, 0x000000, 0.4);
    fillDisc(cr, cx, cy, 15, 0x6a665e);
    fillDisc(cr, cx, cy, 12.5, 0x0e3444);
    for (double r : {4.0, 7.0, 10.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        cairo_set_line_width(cr, 0.5);
        src(cr, 0x9ae8ff, 0.25);
        cairo_stroke(cr);
    }
    lights.push_back({.x = cx, .y = cy, .r = 20, .rgb = 0x40c8e8, .a = 0.22});
    lights.push_back({.x = cx, .y = cy, .r = 2, .rgb = 0xd8faff, .a = 0.8});
    for (int k = 0; k < 6; ++k) {
        const double t = kPi * k / 3 + 0.3;
        cairo_save(cr);
        cairo_translate(cr, cx + 25 * std::cos(t), cy + 25 * std::sin(t));
        // A quarter turn beyond the angle t lays the long side along the circle instead of
        // pointing it at the fountain.
        cairo_rotate(cr, t + kPi / 2);
        fillRect(cr, -4, -1.2, 8, 2.4, 0x5a4434);
        cairo_restore(cr);
        // Holds for k = 0, 2 and 4, so three lamps stand at radius 30, each turned half a radian
        // on from its seat.
        if (k % 2 == 0) lamp(cr, cx + 30 * std::cos(t + 0.5), cy + 30 * std::sin(t + 0.5), 0xffcf80, lights, 22, 0.2);
    }
}

void trees(Ctx& ctx, const ParkLayout& P) {
    cairo_t* cr = ctx.cr;
    const u32 N = hash4(ctx.seed, 62);
    for (int r = floorOf(ctx.lo / 28) - 1; r <= floorOf(ctx.hi / 28) + 1; ++r)
        for (int i = 0; i < 22; ++i) {
            // One generator per grid cell: the early exits below drop a tree without shifting the
            // draws of its neighbours.
            Rng t(hash4(ctx.seed, 50, static_cast<u32>(r), static_cast<u32>(i)));
            const double Y = 28.0 * r + 22 * t.unit();
            const double x = 28.0 * i + 22 * t.unit();
            const double v = t.unit();
            const double n = noise::fbm(x / 160, Y / 160, 2, N);
            // The noise changes over about 160 units, close to six cells, so trees gather in
            // groves: 85 percent of cells above 0.5 are kept and 12 percent elsewhere, before the
            // clearances.
            if (!(v < (n > 0.5 ? 0.85 : 0.12))) continue;
            const double R = 7 + 6 * t.unit();
            // The pond and plaza keep their clearance where they are not drawn too.
            if (std::fabs(x - parkPath(Y, P.A)) < R + 12 || std::fabs(x - parkPath(Y, P.B)) < R + 9 ||
                std::hypot(x - P.pondX, (Y - P.pondY) / 0.8) < P.pondR + R + 4 ||
                std::hypot(x - P.plazaX, Y - P.plazaY) < R + 38)
                continue;
            const u32 colour = kTreeColours[t.pick(5)];
            tree(cr, x, -Y, R, colour, t);
        }
}

void pathLamps(Ctx& ctx, const ParkLayout& P, Lights& lights) {
    cairo_t* cr = ctx.cr;
    const struct {
        const double* path;
        double side, phase;
    } paths[] = {{P.A, 10.5, 0}, {P.B, 8, 25}};
    for (int k = 0; k < 2; ++k)
        for (int j = floorOf(ctx.lo / 50) - 1; j <= floorOf(ctx.hi / 50) + 1; ++j) {
            const double Y = 50.0 * j + paths[k].phase;
            // Lamps alternate sides with j. The test is against 0 because an odd negative j leaves
            // a remainder of -1. The phase of 25 sets path B's lamps halfway between those of path
            // A.
            const double x = parkPath(Y, paths[k].path) + (j % 2 != 0 ? paths[k].side : -paths[k].side);
            lamp(cr, x, -Y, 0xffcf80, lights, 26, 0.2);
            Rng m(hash4(ctx.seed, static_cast<u32>(70 + k), static_cast<u32>(j)));
            if (!(m.unit() < 0.35)) continue;
            for (int q = 0; q < 2; ++q) {
                const double angle = 6.3 * m.unit();
                // dy is drawn before dx; swapping the two lines would move the moths.
                const double dy = 14 * m.unit() - 7;
                const double dx = 14 * m.unit() - 7;
                moth(cr, x + dx, -Y + dy, angle, 1.6);
            }
        }
}

void fireflies(Ctx& ctx, Lights& lights) {
    for (int r = floorOf(ctx.lo / 36) - 1; r <= floorOf(ctx.hi / 36) + 1; ++r)
        for (int i = 0; i < 17; ++i) {
            Rng f(hash4(ctx.seed, 80, static_cast<u32>(r), static_cast<u32>(i)));
            if (!(f.unit() < 0.22)) continue;
            const double x = 36.0 * i + 36 * f.unit();
            const double Y = 36.0 * r + 36 * f.unit();
            // Nothing is painted here. Each firefly becomes a wide dim light and a small bright
            // one, which rPark() paints with the rest at the end.
            lights.push_back({.x = x, .y = -Y, .r = 3.2, .rgb = 0xb8ff60, .a = 0.35});
            lights.push_back({.x = x, .y = -Y, .r = 0.6, .rgb = 0xf0ffb0, .a = 0.95});
        }
}

}  // namespace

double parkPath(double y, const double* p) {
    // A centre line p[0] with a wide wave of amplitude p[1] and a fixed shorter one of 30. For
    // path A, with its centre between 240 and 360, x stays within 80 to 520.
    return p[0] + p[1] * std::sin(y / p[2] + p[3]) + 30 * std::sin(y / 97 + p[4]);
}

ParkLayout parkLayout(const Ctx& ctx) {
    ParkLayout P;
    P.rest = Rng(hash4(ctx.seed, 3));
    // A reference, so every draw below advances P.rest itself. The order of the draws fixes the
    // whole layout: an extra draw in between changes everything after it.
    Rng& g = P.rest;
    P.A[0] = 240 + 120 * g.unit();
    P.A[1] = 130;
    P.A[2] = 260;
    P.A[3] = 6.3 * g.unit();
    P.A[4] = 6.3 * g.unit();
    P.B[0] = 200 + 200 * g.unit();
    P.B[1] = 200;
    P.B[2] = 410;
    P.B[3] = 6.3 * g.unit();
    P.B[4] = 6.3 * g.unit();
    P.pondY = ctx.y0 + 250 + 700 * g.unit();
    const double ax = parkPath(P.pondY, P.A), o = 120 + 50 * g.unit();
    // The pond goes to the side of path A with more room: ax = 250 and o = 140 give 390, while ax
    // = 400 gives 260.
    P.pondX = std::clamp(ax < 300 ? ax + o : ax - o, 70.0, 530.0);
    P.pondR = 48 + 24 * g.unit();
    P.pondPhase = 6.3 * g.unit();
    // Half a section away from the pond, wrapped into the section.
    P.plazaY = ctx.y0 + std::fmod(P.pondY - ctx.y0 + 600, 1200);
    P.plazaX = parkPath(P.plazaY, P.A);
    return P;
}

Monorail monorailOf(u32 seed) {
    Rng c(hash4(seed, 12));
    Monorail m;
    const double side = c.unit();
    // Either branch takes exactly one draw, so v is the third draw on both sides. The track lies
    // at 40 to 120 or at 480 to 560.
    m.x = side < 0.5 ? 40 + 80 * c.unit() : 480 + 80 * c.unit();
    m.v = c.unit();
    return m;
}

void rPark(Ctx& ctx) {
    cairo_t* cr = ctx.cr;
    ParkLayout P = parkLayout(ctx);
    Lights lights;
    src(cr, 0x10201a);
    cairo_paint(cr);
    mottle(cr, 0.45, 1.0 / 3);
    flowerBeds(ctx, P);
    if (P.pondY + P.pondR + 20 >= ctx.lo && P.pondY - P.pondR - 20 <= ctx.hi) pond(ctx, P, lights);
    // B comes first, so that A covers it where they cross. The plaza, centred on A, then covers A.
    pathStroke(ctx, parkPath, P.B, 10);
    pathStroke(ctx, parkPath, P.A, 15);
    if (P.plazaY + 50 >= ctx.lo && P.plazaY - 50 <= ctx.hi) plaza(ctx, P, lights);
    trees(ctx, P);
    pathLamps(ctx, P, lights);
    fireflies(ctx, lights);
    // The lights were only collected so far. Painting them last puts the glow over the trees and
    // paths.
    flush(cr, lights);
}

void rCanyons(Ctx& ctx) {
    district(ctx, {.colsMin = 2, .colsMax = 3, .avenueW = 58, .blockMin = 250, .blockVar = 70, .hMin = 40, .hMax = 78,
                   .traffic = 0.5, .roof = 1});
    cairo_t* cr = ctx.cr;
    const double lo = ctx.lo, hi = ctx.hi;
    const Monorail M = monorailOf(ctx.seed);
    const double X = M.x;
    Lights lights;
    fillRect(cr, X + 10, -hi, 8, hi - lo, 0x000000, 0.35);
    for (int i = floorOf(lo / 70) - 1; i <= floorOf(hi / 70) + 1; ++i)
        fillRect(cr, X - 5, -70.0 * i - 3, 10, 6, 0x3a3c44);
    cairo_rectangle(cr, X - 4, -hi, 8, hi - lo);
    fillLinear(cr, X - 4, 0, X + 4, 0, {{0, 0x6a6e7a}, {1, 0x34363e}});
    strokeLine(cr, X - 1.6, -hi, X - 1.6, -lo, 0.5, 0x9aa0ac, 0.7);
    strokeLine(cr, X + 1.6, -hi, X + 1.6, -lo, 0.5, 0x9aa0ac, 0.7);
    // A train whose nose is a little off the range still reaches into it.
    const double T = ctx.y0 + 100 + 900 * M.v;
    if (T + 10 >= lo && T - 140 <= hi) {
        for (int k = 0; k < 5; ++k) {
            // Cars are 24 long at a pitch of 26, which leaves gaps of 2. The leading car, k = 0,
            // gets rounder corners.
            const double Yk = T - 26 * k;
            rr(cr, X + 2.4, 8 - Yk, 7.2, 24, 2.5);
            src(cr, 0x000000, 0.35);
            cairo_fill(cr);
            rr(cr, X - 3.6, -Yk, 7.2, 24, k == 0 ? 3.4 : 1.6);
            src(cr, 0xb8bcc8);
            cairo_fill(cr);
            fillRect(cr, X - 2.6, 2 - Yk, 5.2, 20, 0x8a8e9a);
            // Runs from 3 to 21 in steps of 3 down the car, which makes seven pairs of windows.
            for (double wy = 3 - Yk; wy < 22 - Yk; wy += 3) {
                lights.push_back({.x = X - 3.4, .y = wy, .r = 0.7, .rgb = 0x9fe8ff, .a = 0.9});
                lights.push_back({.x = X + 3.4, .y = wy, .r = 0.7, .rgb = 0x9fe8ff, .a = 0.9});
            }
            lights.push_back({.x = X, .y = 12 - Yk, .r = 10, .rgb = 0x60d0ff, .a = 0.12});
        }
        // The direction (0, -1) points up the screen, the way the nose faces.
        lights.push_back({.x = X, .y = -T, .r = 22, .rgb = 0xfff0d0, .a = 0.18, .dx = 0, .dy = -1});
    }
    flush(cr, lights);
}

}  // namespace gfx::w2
