// The City of Lights harbour: a straight quay wall the length of the
// section between dark water and a paved container terminal. Piers with
// moored launches, moving boats with wakes and channel buoys, and
// container ships lie on the water; the kerb with fenders and bollards,
// two rail tracks, the container yard, trucks, lamps and gantry cranes
// reaching over the water stand on land. Every element sits on a slot grid
// in absolute stage Y and seeds its own generator.
#include <algorithm>
#include <cmath>

#include "art/ground/w2_internal.h"

namespace gfx::w2 {

namespace {

// yard and ship choose from these two tables with pick(7) and pick(6), so the lengths have to stay
// in step with those calls.
constexpr u32 kYard[7] = {0x5a2e26, 0x23405a, 0x2c4a34, 0x5e4c22, 0x45454b, 0x4a2233, 0x5a3e22};
constexpr u32 kShipBoxes[6] = {0x5a2e26, 0x23405a, 0x2c4a34, 0x5e4c22, 0x45454b, 0x4a2233};

// Slots k of `pitch` units (shifted by phase) that can reach [lo, hi].
struct Slots {
    int first, last;
};
// Both first and last are to be drawn. The spare slot at each end catches elements that are offset
// within their slot or stick out of it: lo = 0, hi = 500, pitch 250 and phase 100 give -2 to 2.
// Numbers count from the phase and not from lo, so an element keeps its number, and with it its
// seed, in any section.
Slots slots(const Ctx& ctx, double pitch, double phase = 0) {
    return {static_cast<int>(std::floor((ctx.lo - phase) / pitch)) - 1,
            static_cast<int>(std::floor((ctx.hi - phase) / pitch)) + 1};
}

// The hull outline: a rounded bow at the north end, a square stern with
// rounded corners; the bow fractions always of the full length h.
void hull(cairo_t* cr, double l, double rt, double t, double b, double h) {
    // This only builds the path; the caller has to fill it before the next outline, or the two
    // would merge. The stern corners take 6 units on each side, so the hull must be wider than 12.
    const double mid = (l + rt) / 2;
    cairo_move_to(cr, mid, t);
    cairo_curve_to(cr, rt, t + 0.12 * h, rt, t + 0.2 * h, rt, t + 0.3 * h);
    cairo_line_to(cr, rt, b - 4);
    cairo_curve_to(cr, rt, b, rt - 2, b, rt - 6, b);
    cairo_line_to(cr, l + 6, b);
    cairo_curve_to(cr, l + 2, b, l, b, l, b - 4);
    cairo_line_to(cr, l, t + 0.3 * h);
    cairo_curve_to(cr, l, t + 0.2 * h, l, t + 0.12 * h, mid, t);
    cairo_close_path(cr);
}

// One moored container ship: centre line x, bow at user y, beam w, length h.
void ship(cairo_t* cr, double x, double y, double w, double h, Rng& rng, Lights& lights, const u32* neon) {
    // User y grows south, so t is the bow and b the stern.
    const double l = x - w / 2, rt = x + w / 2, t = y, b = y + h;
    hull(cr, l + 9, rt + 9, t + 12, b + 12, h);
    src(cr, 0x000000, 0.45);
    cairo_fill(cr);
    u32 c0 = 0x556158, c1 = 0x19231c;
    if (rng.unit() < 0.5) {
        c0 = 0x7b504d;
        c1 = 0x361613;
    } else if (rng.unit() < 0.5) {
        c0 = 0x4b5565;
        c1 = 0x121925;
    }
    hull(cr, l, rt, t, b, h);
    fillLinear(cr, l, 0, rt, 0, {{0, c0}, {1, c1}});
    hull(cr, l + 2.5, rt - 2.5, t + 2.5, b - 2.5, h);
    src(cr, 0x34363c);
    cairo_fill(cr);
    // The superstructure starts 18% of the length before the stern and is 12% deep, which leaves
    // 6% of open deck behind it. For a length of 180 that is 32.4, 21.6 and 10.8 units.
    const double by = b - 0.18 * h, bh = 0.12 * h;
    // Container rows are 12 deep at a step of 13, from 22% behind the bow to 4 units before the
    // superstructure: a length of 180 gives eight rows.
    for (double ct = t + 0.22 * h; ct + 12 < by - 4; ct += 13)
        for (double px = l + 4; px + 5 < rt - 3; px += 6.2) {
            if (rng.unit() < 0.12) continue;
            const u32 q = kShipBoxes[rng.pick(6)];
            shaded(cr, px, ct, 5.6, 12, q, 0.15, 0.25);
            for (double yy = ct + 1.5; yy < ct + 12; yy += 1.5) {
                cairo_move_to(cr, px + 0.4, yy);
                cairo_line_to(cr, px + 5.2, yy);
            }
            cairo_set_line_width(cr, 0.3);
            src(cr, dark(q, 0.5), 0.8);
            cairo_stroke(cr);
        }
    const double bb = w - 8, bx = x - bb / 2;
    fillRect(cr, bx + 4, by + 5, bb, bh, 0x000000, 0.4);
    shaded(cr, bx, by, bb, bh, 0x8a8c92, 0.1, 0.3);
    fillRect(cr, bx + 1, by + 1.2, bb - 2, 1.4, 0x0c1018);
    for (double wx = bx + 2; wx < x + bb / 2 - 2; wx += 2.6) cairo_rectangle(cr, wx, by + 1.4, 1.6, 1.0);
    src(cr, 0xffe0a0, 0.85);
    cairo_fill(cr);
    fillDisc(cr, x, by + 0.6 * bh, 1.8, 0x5a5c62);
    lights.push_back({.x = x, .y = by + 0.6 * bh, .r = 3.5, .rgb = 0xffffff, .a = 0.6});
    // The bow points north, so port with its red light is on the west side and starboard with the
    // green one on the east.
    lights.push_back({.x = l + 2, .y = t + 0.25 * h, .r = 4, .rgb = 0xff3030, .a = 0.6});
    lights.push_back({.x = rt - 2, .y = t + 0.25 * h, .r = 4, .rgb = 0x30ff60, .a = 0.6});
    for (double yy = t + 0.25 * h; yy < by; yy += 40)
        lights.push_back({.x = x, .y = yy, .r = 18, .rgb = 0xfff0c8, .a = 0.14});
    if (rng.unit() < 0.4) {
        const int k = rng.pick(3);
        const int kind = rng.pick(10);
        neonSign(cr, x, by + bh + 5, 3, kind, 0, neon[k], true);
    }
}

void ground(Ctx& ctx, const HarborLayout& H) {
    cairo_t* cr = ctx.cr;
    src(cr, 0x25262b);
    cairo_paint(cr);
    mottle(cr, 0.4, 1.0 / 3);
    const int j0 = static_cast<int>(std::floor(ctx.lo / 36)), j1 = static_cast<int>(std::floor(ctx.hi / 36)) + 1;
    for (int j = j0; j <= j1; ++j) {
        cairo_move_to(cr, -10, -36.0 * j);
        cairo_line_to(cr, 620, -36.0 * j);
    }
    for (int k = 0; k < 18; ++k) {
        cairo_move_to(cr, 36 * k, -ctx.hi);
        cairo_line_to(cr, 36 * k, -ctx.lo);
    }
    cairo_set_line_width(cr, 0.5);
    src(cr, 0x101114, 0.5);
    cairo_stroke(cr);
    // Side 1 puts the water west of the quay wall and the land east of it, -1 the reverse. So
    // H.edge + H.side * d lies d units inland, and H.edge - H.side * d lies d units out on the
    // water. The paving covers the whole section first and the water is laid over it.
    const double x0 = H.side > 0 ? -20 : H.edge, x1 = H.side > 0 ? H.edge : 640;
    // Darkest at the quay wall; beyond 200 units the far colour holds.
    cairo_rectangle(cr, x0, -ctx.hi, x1 - x0, ctx.hi - ctx.lo);
    fillLinear(cr, H.edge, 0, H.edge - 200 * H.side, 0, {{0, 0x050b14}, {1, 0x08121f}});
}

void ripples(Ctx& ctx, const HarborLayout& H) {
    cairo_t* cr = ctx.cr;
    cairo_set_line_width(cr, 0.5);
    const Slots rows = slots(ctx, 9);
    for (int j = rows.first; j <= rows.last; ++j)
        for (int m = 0; m < 40; ++m) {
            // A 16 by 9 cell has its own generator, so leaving one cell early does not change the
            // others.
            Rng r(hash4(ctx.seed, 90, static_cast<u32>(j), static_cast<u32>(m)));
            if (!(r.unit() < 0.35)) continue;
            const double x = 12 * r.unit() + 16 * m;
            // Only where the ripple starts 3 units out in the water.
            if (!((x - H.edge) * H.side <= -3)) continue;
            const double Y = 9 * r.unit() + 9 * j;
            const double w = 3 + 6 * r.unit();
            cairo_move_to(cr, x, -Y);
            cairo_curve_to(cr, x + 0.3 * w, -Y - 0.8, x + 0.7 * w, -Y + 0.8, x + w, -Y);
            src(cr, 0x6a90b8, 0.05 + 0.09 * r.unit());
            cairo_stroke(cr);
        }
}

void piers(Ctx& ctx, const HarborLayout& H, Lights& A) {
    cairo_t* cr = ctx.cr;
    const Slots s = slots(ctx, 330, H.pierPhase);
    for (int i = s.first; i <= s.last; ++i) {
        const double Y = 330.0 * i + H.pierPhase;
        Rng r(hash4(ctx.seed, 91, static_cast<u32>(i)));
        const double L = 110 + 50 * r.unit();
        // px is the western end for either side: edge 240, side 1 and L = 130 give 110, while with
        // side -1 the pier starts at the edge itself and runs east. The deck is 24 wide, centred
        // on Y.
        const double px = std::min(H.edge, H.edge - H.side * L), t = -Y - 12;
        fillRect(cr, px + 5, t + 7, L, 24, 0x000000, 0.4);
        shaded(cr, px, t, L, 24, 0x32343a, 0.1, 0.2);
        strokeLine(cr, px, t + 0.5, px + L, t + 0.5, 0.8, 0x6a6c74, 0.7);
        for (double bx = px + 6; bx < px + L - 3; bx += 14) {
            // Without a new sub-path cairo would join the arc to the end of the previous one with
            // a straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, bx, -Y - 10, 1, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            cairo_arc(cr, bx, -Y + 10, 1, 0, 2 * kPi);
        }
        src(cr, 0x1a1a1e);
        cairo_fill(cr);
        lamp(cr, H.edge - H.side * (L - 4), -Y, 0xfff0d0, A, 30, 0.16);
        for (int k = 0; k < 2; ++k) {
            if (!(r.unit() < 0.7)) continue;
            const double w = 28 + 18 * r.unit();
            const double u = r.unit();
            // The launch lies between 20 and L units from the wall: L = 130, w = 30 and u = 0.5
            // make it cover 60 to 90. For side 1 the computed point is its eastern end, so w comes
            // off to get the left edge.
            double bx = H.edge - H.side * (20 + (L - w - 20) * u);
            if (H.side > 0) bx -= w;
            const double by = k == 0 ? -25 - Y : 15 - Y;
            cairo_save(cr);
            rr(cr, bx + 3, by + 3, w, 10, 5);
            src(cr, 0x000000, 0.4);
            cairo_fill(cr);
            rr(cr, bx, by, w, 10, 5);
            src(cr, r.unit() < 0.5 ? 0xc8c4b8 : 0x3a4a5a);
            cairo_fill(cr);
            rr(cr, bx + 0.3 * w, by + 2, 0.4 * w, 6, 2);
            src(cr, 0x2a3040);
            cairo_fill(cr);
            cairo_restore(cr);
            A.push_back({.x = bx + 0.5 * w, .y = by + 5, .r = 8, .rgb = 0xffd8a0, .a = 0.22});
        }
    }
}

void boats(Ctx& ctx, const HarborLayout& H, Lights& A) {
    cairo_t* cr = ctx.cr;
    const Slots s = slots(ctx, 300);
    for (int i = s.first; i <= s.last; ++i) {
        Rng r(hash4(ctx.seed, 97, static_cast<u32>(i)));
        const double oy = 200 * r.unit();
        const double x = H.edge - H.side * (80 + 120 * r.unit());
        if (x < 10 || x > 590) continue;
        const double Y = 300.0 * i + oy;
        const double turn = r.unit() - 0.5;
        // The course is up to half a radian off north, or off south when the second draw turns the
        // boat round.
        const double a = turn + (r.unit() >= 0.5 ? kPi : 0);
        // In user space the heading is (sn, -cs), so angle 0 points north. The wake is laid out
        // against this direction, and the bow light lies 9 units along it, at the tip of the hull
        // drawn below.
        const double sn = std::sin(a), cs = std::cos(a);
        cairo_set_line_width(cr, 0.7);
        for (int n = 1; n <= 8; ++n) {
            // The wake is eight pairs of strokes at 7-unit steps behind the boat. From the first
            // pair to the last the sideways offset grows from 3.6 to 14.8 and the opacity falls
            // from 0.198 to 0.044.
            const double tx = x - 7 * n * sn, ty = -Y + 7 * n * cs, q = 2 + 1.6 * n;
            src(cr, 0xa0c0e0, 0.22 - 0.022 * n);
            for (double side : {1.0, -1.0}) {
                cairo_move_to(cr, tx + side * q * cs, ty + side * q * sn);
                cairo_line_to(cr, tx + side * (q + 3) * cs, ty + side * (q + 3) * sn);
                cairo_stroke(cr);
            }
        }
        cairo_save(cr);
        cairo_translate(cr, x, -Y);
        cairo_rotate(cr, a);
        rr(cr, -2, -6, 8, 18, 4);
        src(cr, 0x000000, 0.4);
        cairo_fill(cr);
        rr(cr, -4, -9, 8, 18, 4);
        src(cr, 0x3a1e1a);
        cairo_fill(cr);
        fillRect(cr, -2.5, -3, 5, 7, 0x8a8a84);
        fillRect(cr, -2, -2.4, 4, 1.2, 0xffe0a0, 0.8);
        cairo_restore(cr);
        A.push_back({.x = x + 9 * sn, .y = -Y - 9 * cs, .r = 16, .rgb = 0xfff0d0, .a = 0.14, .dx = sn, .dy = -cs});
        A.push_back({.x = x, .y = -Y, .r = 3, .rgb = 0xffffff, .a = 0.6});
        // Two buoys, green and then red, lie within 120 units north or south of the boat. Each has
        // a wide glow, a small bright core and three short reflections on its south side.
        for (int b = 0; b < 2; ++b) {
            const double bx = H.edge - H.side * (60 + 160 * r.unit());
            const double by = Y - 120 + 240 * r.unit();
            fillDisc(cr, bx, -by, 1.6, b == 0 ? 0x1a5a2a : 0x6a1a1a);
            A.push_back({.x = bx, .y = -by, .r = 7, .rgb = b == 0 ? 0x30ff60u : 0xff3030u, .a = 0.35});
            A.push_back({.x = bx, .y = -by, .r = 0.8, .rgb = b == 0 ? 0xa0ffb0u : 0xffa0a0u, .a = 1.0});
            for (int m = 1; m <= 3; ++m) {
                const double y = -by + 2 + 2.2 * m;
                strokeLine(cr, bx - 1, y, bx + 1, y, 0.5, b == 0 ? 0x50ff80 : 0xff6050, 0.15);
            }
        }
    }
}

void ships(Ctx& ctx, const HarborLayout& H, Lights& A) {
    const Slots s = slots(ctx, 600, H.shipPhase);
    for (int i = s.first; i <= s.last; ++i) {
        Rng r(hash4(ctx.seed, 92, static_cast<u32>(i)));
        const double length = 170 + 70 * r.unit();
        const double beam = 36 + 10 * r.unit();
        // Yb is the bow, and the ship extends south from it to Yb - length. The offset within the
        // slot shrinks with the length: a ship of 200 moves by at most 360.
        const double Yb = 600.0 * i + H.shipPhase + (600 - length - 40) * r.unit();
        if (Yb + 20 < ctx.lo || Yb - length - 20 > ctx.hi) continue;
        // The hull lies 6 units off the quay wall.
        ship(ctx.cr, H.edge - H.side * (beam / 2 + 6), -Yb, beam, length, r, A, ctx.neon);
    }
}

void quay(Ctx& ctx, const HarborLayout& H) {
    cairo_t* cr = ctx.cr;
    const double e = H.edge, sd = H.side, lo = ctx.lo, hi = ctx.hi;
    // The wall is centred on the edge and painted after everything afloat, so it covers the
    // landward ends of the piers.
    fillRect(cr, e - 2.5, -hi, 5, hi - lo, 0x4a4a4c);
    strokeLine(cr, e - 2.5 * sd, -hi, e - 2.5 * sd, -lo, 0.8, 0x8a8a8c, 0.7);
    const int i0 = static_cast<int>(std::floor(lo / 30)), i1 = static_cast<int>(std::floor(hi / 30)) + 1;
    for (int i = i0; i <= i1; ++i) {
        fillDisc(cr, e - 3.5 * sd, -30.0 * i, 1.8, 0x1a1a1e);
        fillDisc(cr, e + 4 * sd, -30.0 * i - 15, 1.1, 0x5a5a60);
    }
    const int j0 = static_cast<int>(std::floor(lo / 4)) - 1, j1 = static_cast<int>(std::floor(hi / 4)) + 1;
    for (double d : {46.0, 68.0}) {
        const double xr = e + sd * d;
        // The sleepers are filled before the rails are stroked, or they would hide them.
        for (int j = j0; j <= j1; ++j) cairo_rectangle(cr, xr - 4, -4.0 * j, 8, 1.6);
        src(cr, 0x2c241e, 0.9);
        cairo_fill(cr);
        strokeLine(cr, xr - 2.4, -hi, xr - 2.4, -lo, 0.7, 0x8a8a92, 0.8);
        strokeLine(cr, xr + 2.4, -hi, xr + 2.4, -lo, 0.7, 0x8a8a92, 0.8);
    }
}

void yard(Ctx& ctx, const HarborLayout& H) {
    cairo_t* cr = ctx.cr;
    const std::vector<double> columns = yardColumns();
    const Slots rows = slots(ctx, 96);
    for (int k = rows.first; k <= rows.last; ++k)
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const double d = columns[c];
            // A column reaches from d to d + 12 inland, and the min picks its western side: edge
            // 350, side -1 and d = 92 give 258 and 246, so x is 246.
            const double x = std::min(H.edge + H.side * d, H.edge + H.side * (d + 12));
            if (x < -20 || x > 620) continue;
            for (int s = 0; s < 3; ++s) {
                Rng r(hash4(ctx.seed, 93, static_cast<u32>(k), static_cast<u32>(4 * c + s)));
                if (r.unit() < 0.12) continue;
                const int h = r.pick(4) + 1;
                // Y is the north edge of a container 26 long. The three of a row lie at 6 to 32,
                // 34 to 60 and 62 to 88 within its 96 units, which leaves 14 units free before the
                // next row.
                const double Y = 96.0 * k + 28 * s + 32;
                // Taller stacks cast longer shadows and are lighter.
                fillRect(cr, x + 2.2 * h, -Y + 3 * h, 12, 26, 0x000000, 0.45);
                const u32 c1 = blend(kYard[r.pick(7)], 0x2a2a30, 0.25);
                const u32 c2 = dark(c1, 0.3 - 0.04 * h);
                shaded(cr, x, -Y, 12, 26, c2, 0.15, 0.3);
                for (double yy = -Y + 1.6; yy < -Y + 25; yy += 1.6) {
                    cairo_move_to(cr, x + 0.6, yy);
                    cairo_line_to(cr, x + 11.4, yy);
                }
                cairo_set_line_width(cr, 0.35);
                src(cr, dark(c2, 0.45), 0.8);
                cairo_stroke(cr);
                strokeRect(cr, x + 0.3, -Y + 0.3, 11.4, 25.4, 0.6, dark(c2, 0.6));
            }
        }
}

void trucksAndLamps(Ctx& ctx, const HarborLayout& H, Lights& A) {
    cairo_t* cr = ctx.cr;
    const Slots trucks = slots(ctx, 120);
    for (int i = trucks.first; i <= trucks.last; ++i) {
        Rng r(hash4(ctx.seed, 94, static_cast<u32>(i)));
        // n picks one of four aisles, 79 units apart like the column groups of yardColumns: n = 1
        // gives 240, inside the gap from 235 to 250.
        const int n = static_cast<int>(4 * r.unit());
        // The yard's aisles.
        const double d = 161 + 79 * n;
        const double Y = 120.0 * i + 100 * r.unit();
        const double angle = r.unit() >= 0.5 ? kPi : 0;
        car(cr, H.edge + H.side * d, -Y, angle, 0xb8963a, &A, 14);
    }
    const Slots lamps = slots(ctx, 150);
    for (int i = lamps.first; i <= lamps.last; ++i) {
        Rng r(hash4(ctx.seed, 95, static_cast<u32>(i)));
        const double d = r.unit() >= 0.5 ? 164 : 30;
        const double Y = 150.0 * i + 60 * r.unit();
        lamp(cr, H.edge + H.side * d, -Y, 0xfff2dc, A, 55, 0.2);
    }
}

void crane(Ctx& ctx, const HarborLayout& H, int i, Lights& B) {
    cairo_t* cr = ctx.cr;
    const double e = H.edge, sd = H.side;
    const u32 c = H.crane;
    Rng r(hash4(ctx.seed, 96, static_cast<u32>(i)));
    // A crane shifts by at most 30 from its slot's position, so neighbours 250 apart never come
    // closer than 190.
    const double Y = 250.0 * i + H.cranePhase + 60 * r.unit() - 30;
    const double o = 110 + 40 * r.unit();
    // The boom runs from o units out over the water to 62 inland. As with the piers, xl is its
    // western end on either side.
    const double x1 = e - sd * o, x2 = e + sd * 62;
    const double xl = std::min(x1, x2), bw = std::fabs(x2 - x1), cy = -Y;
    // The boom's shadow falls 30 east and 42 south of it, against 3 and 4 for the legs; the
    // difference is what makes the boom look high.
    fillRect(cr, xl + 30, cy + 37, bw, 10, 0x000000, 0.3);
    // The legs stand 10 and 54 inland, on both sides of the track at 46 and short of the one at
    // 68.
    for (double d : {54.0, 10.0})
        for (double ly : {cy - 18, cy + 18}) {
            const double qx = e + sd * d - 3, qy = ly - 3;
            fillRect(cr, qx + 3, qy + 4, 6, 6, 0x000000, 0.4);
            shaded(cr, qx, qy, 6, 6, c, 0.2, 0.3);
        }
    strokeLine(cr, e + 10 * sd, cy - 18, e + 54 * sd, cy - 18, 1.6, dark(c, 0.2));
    strokeLine(cr, e + 10 * sd, cy + 18, e + 54 * sd, cy + 18, 1.6, dark(c, 0.2));
    shaded(cr, xl, cy - 5, bw, 10, c, 0.2, 0.35);
    for (double t = 0; t < bw - 4; t += 5) {
        strokeLine(cr, xl + t, cy - 4, xl + t + 5, cy + 4, 0.5, dark(c, 0.55), 0.9);
        strokeLine(cr, xl + t + 5, cy - 4, xl + t + 5, cy + 4, 0.4, dark(c, 0.45), 0.9);
    }
    strokeLine(cr, xl, cy - 4.6, xl + bw, cy - 4.6, 0.6, light(c, 0.4), 0.8);
    // The trolley hangs between 20 units off the wall and 20 short of the boom's end: o = 130
    // gives 20 to 110.
    const double tx = e - sd * (20 + (o - 40) * r.unit());
    fillRect(cr, tx - 5, cy - 7, 10, 14, 0x3a3c44);
    fillRect(cr, tx - 4, cy - 6, 8, 3, 0xffe0a0, 0.6);
    const double mx = std::min(e + 46 * sd, e + 62 * sd), my = cy - 9;
    fillRect(cr, mx + 3.3, my + 4.5, 16, 18, 0x000000, 0.4);
    shaded(cr, mx, my, 16, 18, 0x5a5c64, 0.2, 0.2);
    strokeRect(cr, mx + 0.3, my + 0.3, 15.4, 17.4, 0.6, 0x2d2e32, 0.9);
    const double tip = e - sd * (o - 2);
    B.push_back({.x = tip, .y = cy, .r = 5, .rgb = 0xff3030, .a = 0.55});
    B.push_back({.x = tip, .y = cy, .r = 0.9, .rgb = 0xffa090, .a = 1.0});
    B.push_back({.x = tx, .y = cy + 8, .r = 24, .rgb = 0xfff0d0, .a = 0.12, .dx = 0, .dy = 1});
}

}  // namespace

// The layout depends on the seed alone, so sections with the same seed share one quay. The order
// of the draws is part of the result: a new draw in between would change the values after it.
HarborLayout harborLayout(u32 seed) {
    HarborLayout H;
    Rng g(hash4(seed, 4));
    const double u1 = g.unit();
    const double u2 = g.unit();
    // u1 settles both the side and the range of the edge, so the two always match. On the 600-wide
    // stage the water is then at least 210 wide: the edge is at 210 to 280 with water to the west,
    // or at 320 to 390 with water to the east.
    H.side = u1 < 0.5 ? 1 : -1;
    H.edge = (u1 < 0.5 ? 210 : 320) + 70 * u2;
    H.pierPhase = 330 * g.unit();
    H.shipPhase = 600 * g.unit();
    H.cranePhase = 250 * g.unit();
    H.crane = g.unit() < 0.5 ? 0xb08a34 : 0x8a3430;
    return H;
}

// 21 columns 12 wide, in groups of five with 15-unit aisles.
std::vector<double> yardColumns() {
    std::vector<double> out;
    for (int c = 0; c < 40; ++c) {
        // The integer division adds 14 units after every fifth column: column 4 starts at 144 and
        // ends at 156, column 5 starts at 171. Column 20 at 408 is the last, since the next would
        // be at 421.
        const double d = 92 + 13 * c + 14 * (c / 5);
        if (d > 420) break;
        out.push_back(d);
    }
    return out;
}

void rHarbor(Ctx& ctx) {
    const HarborLayout H = harborLayout(ctx.seed);
    Lights A, B;
    // The water and what floats on it come first, then the quay wall over their edges, then the
    // yard and trucks. The glows in A are drawn only after all of these, so that nothing on the
    // ground covers them.
    ground(ctx, H);
    ripples(ctx, H);
    piers(ctx, H, A);
    boats(ctx, H, A);
    ships(ctx, H, A);
    quay(ctx, H);
    yard(ctx, H);
    trucksAndLamps(ctx, H, A);
    flush(ctx.cr, A);
    // The cranes stand over the glows of everything below them.
    const Slots s = slots(ctx, 250, H.cranePhase);
    for (int i = s.first; i <= s.last; ++i) crane(ctx, H, i, B);
    flush(ctx.cr, B);
}

}  // namespace gfx::w2
