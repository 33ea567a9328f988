// Red Canyon objects: everything that stands on a section's ground, spread
// by one scatter rule over hashed cells in stage coordinates (so an object
// cut by a tile edge goes on unchanged in the next tile), plus the props
// of the ruined houses. Placements are numbered 1..44 in drawing order.
#include <algorithm>
#include <cmath>

#include "art/ground/w1_internal.h"
#include "gfx/core/paintkit.h"

namespace gfx::w1 {

namespace {


// A point the scatter rule accepted.
struct Pt {
    // Stage y grows upwards and drawing rows grow downwards. Ground samples therefore take y and
    // painters take yd; mixing them up would test one place and paint another.
    double x, y, yd;     // stage point; its drawing row
    // Since u is always below the rule's p, an angle made from it covers only part of its nominal
    // range: 6 * u with p = 0.3 stays under 1.8 radians.
    double r3, u;        // size draw; the keep draw (below the keep probability)
    std::uint32_t h;     // cell hash
    // Draw b of stream s. The same pair always returns the same value, which is how both passes
    // agree on a shape. In stream 0, draws 1 to 3 are already used by scatter() for x, y and r3.
    // The same hash is also passed as seed to the kit painters, so their salts (2, 3, 4, 15 and
    // 17) are not used here.
    double U(std::uint32_t b, std::uint32_t s) const { return unit(hash3(h, b, s)); }
};

// One placement: cells of c units, hash stream k, kept below p. A tile
// looks for points 90 units past its edges, enough for anything whose
// drawing stays that near its point; `reach` widens that for the rest.
struct Rule {
    // Compared with ctx.only and written to the log.
    int number;
    double c;
    // Rules of one section need different values of k, as two rules with the same k would read the
    // same hash in each cell (i, j).
    std::uint32_t k;
    double p;
    double reach = 0;
};

// Tracks walk up to 221 units from their point, their prints up to 4
// units off the path: a tile must look for their points that far away,
// or a trail walking in from a neighbour stops dead at the join.
constexpr double kTrackReach = 230 - 90;

// Runs body(pt) -> drawn for every accepted point of the rule, in rows
// upwards and columns left to right.
template <class Body>
void scatter(const Ctx& ctx, const Sec& sec, const Rule& rule, Body&& body) {
    // With ctx.only at 0 every rule runs; otherwise just the one with that number.
    if (ctx.only != 0 && ctx.only != rule.number) return;
    const double yLo = ctx.yLo - rule.reach, yHi = ctx.yHi + rule.reach;
    // The range extends 130 units past the section's own bounds, because the owner test below, not
    // y0 and y1, decides which points belong to it. Clamping to the tile's window skips rows that
    // could not pass the later y test.
    const double lo = std::max(sec.y0 - 130, yLo), hi = std::min(sec.y1 + 130, yHi);
    if (lo >= hi) return;
    // floor() rather than a plain cast, which would round negative rows towards zero: -5 / 14 must
    // give row -1, not 0.
    const int firstRow = static_cast<int>(std::floor(lo / rule.c)), lastRow = static_cast<int>(std::floor(hi / rule.c));
    // Columns run from one cell left of 0 to one past the cell holding 600. With c = 14 the last
    // is 43, which ends at 616.
    const int lastCol = static_cast<int>(std::floor(600 / rule.c)) + 1;
    const std::uint32_t salt = sec.seed * 31u + rule.k;
    for (int i = firstRow; i <= lastRow; ++i)
        for (int j = -1; j <= lastCol; ++j) {
            // Negative rows and columns wrap to large unsigned values, which is well defined and
            // gives the same hash in every tile.
            const std::uint32_t h = hash3(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j), salt);
            const double u = unit(h);
            // This test comes first because it needs only the cell hash, so rejected cells cost no
            // further draws and no ground lookup.
            if (u >= rule.p) continue;
            // The point keeps a tenth of a cell away from the cell's edges, so points of
            // neighbouring cells in a row or column are at least 0.2 c apart. Row 3 with c = 14
            // and a draw of 0.5 gives y = 3.5 * 14 = 49.
            const double y = (i + 0.1 + 0.8 * unit(hash3(h, 2, 0))) * rule.c;
            if (y < yLo || y > yHi) continue;
            const double x = (j + 0.1 + 0.8 * unit(hash3(h, 1, 0))) * rule.c;
            // Near a border several sections may scan the same ground, each with its own salt.
            // Only the owner of the exact point keeps it, so their objects do not mix.
            if (whereAt(*ctx.plan, x, y).owner() != sec.index) continue;
            const Pt pt{.x = x, .y = y, .yd = ctx.y0 + 400 - y, .r3 = unit(hash3(h, 3, 0)), .u = u, .h = h};
            // The body must stay on the left of &&: it does the drawing, and has to run when there
            // is no log too. A body that returns false has drawn nothing and leaves no entry.
            if (body(pt) && ctx.log)
                ctx.log->push_back({.placement = rule.number, .section = sec.index, .shadows = ctx.shadows, .x = x, .y = y});
        }
}

// ---- own drawings of placements ----------------------------------------------

// Placement 8: a forked stick lying in the river bed.
void deadBranch(cairo_t* cr, const Pt& p, bool sh) {
    // The stick always leans between about 0.37 and 1.17 radians, and is 22 to 40 units long. Draw
    // 4 is the first one free in stream 0.
    const double a = kPi / 2 - 1.2 + 0.8 * p.U(4, 0), L = 22 + 18 * p.r3;
    const double dx = L * std::cos(a), dy = L * std::sin(a), w = 0.1 * L;
    auto figure = [&](double ox, double oy) {
        const double x0 = p.x - dx / 2 + ox, y0 = p.yd - dy / 2 + oy;
        cairo_move_to(cr, x0, y0);
        // The two control points sit on opposite sides of the straight line, by 0.06 L and 0.05 L,
        // which gives a slight S bend.
        cairo_curve_to(cr, x0 + 0.33 * dx + 0.06 * -dy, y0 + 0.33 * dy + 0.06 * dx, x0 + 0.66 * dx + 0.05 * dy,
                       y0 + 0.66 * dy + 0.05 * -dx, x0 + dx, y0 + dy);
        const double t[3] = {0.25, 0.5, 0.75};
        for (int i = 0; i < 3; ++i) {
            const double sg = hash3(p.h, static_cast<std::uint32_t>(i), 12) & 1u ? 1 : -1;
            // Twigs start on the straight line rather than on the curve. The two differ by about
            // 0.02 L at most, and the main stroke, 0.055 L to each side, hides that.
            const double qx = x0 + t[i] * dx, qy = y0 + t[i] * dy;
            segment(cr, qx, qy, qx + 0.22 * L * (0.5 * std::cos(a) - sg * std::sin(a)),
                 qy + 0.22 * L * (0.5 * std::sin(a) + sg * std::cos(a)));
        }
    };
    auto stroke = [&](double o, unsigned c, double alpha, double width) {
        figure(o, o);
        pk::src(cr, c, alpha);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    // Set before the pass is chosen, so the shadow has the same rounded ends as the body.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (sh) {
        stroke(0.8 * w, kShadow, 0.32, 1.1 * w);
        return;
    }
    stroke(0, 0x3e3026, 1, 1.5 * w);
    stroke(0, 0x7e6a56, 1, 1.1 * w);
    stroke(-0.2 * w, 0x9e8a70, 0.8, 0.4 * w);
}

// Placement 9: a round crown of overlapping lobes.
void tree(cairo_t* cr, const Pt& p, bool sh) {
    const double s = 16 + 8 * p.r3;
    const int n = 7 + static_cast<int>(hash3(p.h, 1, 11) & 3);
    // Computes lobe i from the hash alone, so the shadow pass gets the same crown as the body
    // pass. The draws use separate index blocks starting at 2, 20, 40, 60 and 100. With at most 10
    // lobes and 30 dabs the blocks do not run into each other; larger counts would need wider
    // spacing.
    auto lobe = [&](int i, double& cx, double& cy, double& rho) {
        const std::uint32_t k = static_cast<std::uint32_t>(i);
        const double th = 2 * kPi * i / n + p.U(2 + k, 11), d = s * (0.2 + 0.55 * p.U(20 + k, 11));
        cx = p.x + d * std::cos(th);
        cy = p.yd + d * std::sin(th);
        rho = s * (0.35 + 0.2 * p.U(40 + k, 11));
    };
    double cx, cy, rho;
    if (sh) {
        pk::src(cr, kShadow, 0.3);
        for (int i = 0; i < n; ++i) {
            lobe(i, cx, cy, rho);
            disc(cr, cx + 0.9 * s, cy + 0.9 * s, 1.05 * rho);
            // Each lobe is filled separately, so the translucent shadow is darker where lobes
            // overlap.
            cairo_fill(cr);
        }
        // This line joins the foot of the tree to the middle of the shifted crown shadow.
        segment(cr, p.x, p.yd, p.x + 0.9 * s, p.yd + 0.9 * s);
        cairo_set_line_width(cr, 0.1 * s);
        cairo_stroke(cr);
        return;
    }
    for (int i = 0; i < n; ++i) {
        lobe(i, cx, cy, rho);
        litBlob(cr, cx, cy, rho, 0x56602e, 1, 0);
    }
    for (int m = 0; m < 3 * n; ++m) {
        const std::uint32_t k = static_cast<std::uint32_t>(m);
        const double phi = 2 * kPi * p.U(60 + k, 11), delta = 0.8 * s * p.U(100 + k, 11);
        const double px = p.x + delta * std::cos(phi), py = p.yd + delta * std::sin(phi);
        // Brightness rises towards the upper left. A dab at the centre gets 0.4, one far to the
        // upper left reaches about 1.34 and one to the lower right about -0.54, hence the clamp.
        const double t = ((p.x - px) + (p.yd - py)) / (1.2 * s) + 0.4;
        pk::src(cr, pk::light(0x5e6a32, 0.25 * std::clamp(t, 0.0, 1.0)), 0.9);
        disc(cr, px, py, 0.1 * s);
        cairo_fill(cr);
    }
}

// Placement 17: a notched water-lily pad, body pass only.
void lilyPad(cairo_t* cr, const Pt& p) {
    const double R = 2.5 + 2 * p.r3, a0 = 2 * kPi * p.u;
    cairo_move_to(cr, p.x, p.yd);
    // The arc is meant to join the current point here: the line from the centre to its start forms
    // one side of the notch, and closing the path forms the other. The notch is 0.7 radians wide.
    cairo_arc(cr, p.x, p.yd, R, a0 + 0.35, a0 + 2 * kPi - 0.35);
    cairo_close_path(cr);
    pk::src(cr, 0x4a6436, 1);
    cairo_fill_preserve(cr);
    pk::src(cr, 0x2a3a22, 0.8);
    cairo_set_line_width(cr, 0.08 * R);
    cairo_stroke(cr);
    for (int i = 1; i <= 5; ++i) {
        // Five veins split the remaining 2 pi - 0.7 into six equal parts of about 0.93 radians, so
        // none falls on an edge of the notch.
        const double a = a0 + 0.35 + i * (2 * kPi - 0.7) / 6;
        segment(cr, p.x, p.yd, p.x + 0.85 * R * std::cos(a), p.yd + 0.85 * R * std::sin(a));
    }
    pk::src(cr, 0x6e8448, 0.7);
    cairo_set_line_width(cr, 0.05 * R);
    cairo_stroke(cr);
    // About one pad in four carries a blossom.
    if (p.U(1, 14) < 0.25) litBlob(cr, p.x + 0.3 * R, p.yd - 0.2 * R, 0.32 * R, 0xb88a90, 1, 0);
}

// Placement 18: stalks radiating from one root.
void reeds(cairo_t* cr, const Pt& p, bool sh) {
    const double s = 7 + 4 * p.r3;
    const int n = 9 + static_cast<int>(hash3(p.h, 1, 13) & 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < n; ++i) {
        const std::uint32_t k = static_cast<std::uint32_t>(i);
        const double a = 2 * kPi * p.U(2 + k, 13), l = s * (0.5 + 0.5 * p.U(30 + k, 13));
        const double tx = p.x + l * std::cos(a), ty = p.yd + l * std::sin(a);
        if (sh) {
            // The shadow's tip is shifted twice as far as its root, so the stalk seems to rise
            // from the ground.
            segment(cr, p.x + 0.3 * s, p.yd + 0.3 * s, tx + 0.6 * s, ty + 0.6 * s);
            pk::src(cr, kShadow, 0.22);
            cairo_set_line_width(cr, 0.05 * s);
            cairo_stroke(cr);
            continue;
        }
        const unsigned c = pk::mix(0x5a6a30, 0x8a8a48, p.U(60 + k, 13));
        segment(cr, p.x, p.yd, tx, ty);
        pk::src(cr, pk::dark(c, 0.3), 1);
        cairo_set_line_width(cr, 0.06 * s);
        cairo_stroke(cr);
        // The first stroke consumed the path, so the segment is added again for the lighter core,
        // half as wide.
        segment(cr, p.x, p.yd, tx, ty);
        pk::src(cr, pk::light(c, 0.15), 1);
        cairo_set_line_width(cr, 0.03 * s);
        cairo_stroke(cr);
        // Stalks 0, 4, 8 and, when there are more than twelve, 12 carry a head, turned along the
        // stalk.
        if (i % 4 == 0) litBlob(cr, tx, ty, 0.07 * s, 0x6a4430, 0.5, a);
    }
}

// Placement 27: four to seven boulders, smaller towards the cluster's rim.
void boulders(cairo_t* cr, const Pt& p, bool sh) {
    const double R = 22 + 12 * p.r3;
    // Draw 1 sets the count, so the boulders start at index 2: last is 5 to 8, giving four to
    // seven.
    const std::uint32_t last = 5 + (hash3(p.h, 1, 16) & 3);
    for (std::uint32_t m = 2; m <= last; ++m) {
        const std::uint32_t hm = hash3(p.h, m, 16);
        // The square root spreads the boulders evenly over the area; without it they would crowd
        // at the centre.
        const double a = 2 * kPi * unit(hm), rho = R * std::sqrt(unit(hash3(hm, 1, 0)));
        // The size shrinks by up to 40 percent at the rim. With R = 30, rho = 15 and a draw of 0.5
        // it is 30 * 0.425 * 0.8 = 10.2.
        const double size = R * (0.3 + 0.25 * unit(hash3(hm, 2, 0))) * (1 - 0.4 * rho / R);
        rock(cr, p.x + rho * std::cos(a), p.yd + 0.8 * rho * std::sin(a), size, hm,
             pk::mix(0x7e4430, 0x8e5236, unit(hash3(hm, 3, 0))), sh);
    }
}

// Placement 28: three standing pillars with long shadows.
void pillars(cairo_t* cr, const Pt& p, bool sh) {
    for (std::uint32_t m = 10; m <= 12; ++m) {
        // Indices 10 to 12 keep clear of draws 1 to 3, which scatter() takes from the same stream.
        const std::uint32_t hm = hash3(p.h, m, 0);
        const double s = 5.5 + 3 * unit(hash3(hm, 2, 0));
        const double px = p.x + 36 * (unit(hm) - 0.5), py = p.yd + 36 * (unit(hash3(hm, 1, 0)) - 0.5);
        if (sh) {
            pk::src(cr, kShadow, 0.36);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            // A round-capped bar from the foot ends in a wider disc, which stands for the pillar's
            // top. rock() is then called with false, as its own short shadow is not wanted.
            segment(cr, px, py, px + 2 * s, py + 2 * s);
            cairo_set_line_width(cr, 1.3 * s);
            cairo_stroke(cr);
            disc(cr, px + 2.3 * s, py + 2.3 * s, 0.95 * s);
            cairo_fill(cr);
            continue;
        }
        rock(cr, px, py, s, hm, 0x9a5638, false);
        litBlob(cr, px - 0.1 * s, py - 0.1 * s, 0.55 * s, 0x7a5a48, 1, 0);
    }
}

// Placement 32: a ribbed ball with a ring of flowers.
void barrel(cairo_t* cr, const Pt& p, bool sh) {
    const double R = 3.5 + 2 * p.r3;
    if (sh) {
        pk::src(cr, kShadow, 0.32);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // A thick line with round caps makes a capsule 1.9 R wide, stretched towards the lower
        // right.
        segment(cr, p.x + 0.3 * R, p.yd + 0.3 * R, p.x + 1.3 * R, p.yd + 1.3 * R);
        cairo_set_line_width(cr, 1.9 * R);
        cairo_stroke(cr);
        return;
    }
    const unsigned c = pk::mix(0x4e6440, 0x5e6c3e, p.U(1, 8));
    litBlob(cr, p.x, p.yd, R, c, 1, 0);
    for (int i = 0; i < 14; ++i) {
        const double a = 2 * kPi * i / 14;
        segment(cr, p.x + 0.2 * R * std::cos(a), p.yd + 0.2 * R * std::sin(a), p.x + R * std::cos(a), p.yd + R * std::sin(a));
    }
    pk::src(cr, pk::dark(c, 0.5), 0.8);
    cairo_set_line_width(cr, 0.07 * R);
    cairo_stroke(cr);
    const unsigned flower = p.U(2, 8) < 0.5 ? 0xc89a48 : 0xb85a4a;
    for (int i = 0; i < 7; ++i) {
        // The ring is turned by the keep draw, so neighbouring plants do not show their flowers at
        // the same angles.
        const double phi = 2 * kPi * i / 7 + 3 * p.u;
        litBlob(cr, p.x + 0.32 * R * std::cos(phi), p.yd + 0.32 * R * std::sin(phi), 0.17 * R, flower, 1, 0);
    }
}

// Placement 33: long curved stems with leaf dots and a red tip.
void whipStems(cairo_t* cr, const Pt& p, bool sh) {
    const double s = 14 + 6 * p.r3;
    const int n = 8 + static_cast<int>(hash3(p.h, 1, 9) % 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < n; ++i) {
        const std::uint32_t k = static_cast<std::uint32_t>(i);
        const double a = 2 * kPi * p.U(2 + k, 9), l = s * (0.7 + 0.4 * p.U(20 + k, 9));
        const double tx = p.x + l * std::cos(a), ty = p.yd + l * std::sin(a);
        // The control point is half a length out, turned by 0.25 radians, so all stems of a plant
        // bow the same way round.
        const double kx = p.x + 0.5 * l * std::cos(a + 0.25), ky = p.yd + 0.5 * l * std::sin(a + 0.25);
        if (sh) {
            cairo_move_to(cr, p.x + 0.2 * s, p.yd + 0.2 * s);
            // The second control point equals the end point, which leaves the bend to the first
            // one. The root moves by 0.2 s and the tip by 0.9 s, so the shadow draws away from the
            // plant along the stem.
            cairo_curve_to(cr, kx + 0.6 * s, ky + 0.6 * s, tx + 0.9 * s, ty + 0.9 * s, tx + 0.9 * s, ty + 0.9 * s);
            pk::src(cr, kShadow, 0.25);
            cairo_set_line_width(cr, 0.05 * s);
            cairo_stroke(cr);
            continue;
        }
        cairo_move_to(cr, p.x, p.yd);
        cairo_curve_to(cr, kx, ky, tx, ty, tx, ty);
        pk::src(cr, 0x5a5034, 1);
        cairo_set_line_width(cr, 0.06 * s);
        cairo_stroke(cr);
        const double mx = (p.x + tx) / 2, my = (p.yd + ty) / 2;
        pk::src(cr, 0x7a8048, 0.9);
        for (int d = 1; d <= 5; ++d) {
            const double t = d / 6.0;
            // The dots follow the chord from root to tip plus a parabola that is zero at both
            // ends. At d = 3, t is 0.5 and the dot is shifted by 0.6 of the control point's
            // distance from the chord's middle.
            disc(cr, p.x + t * (tx - p.x) + 2.4 * t * (1 - t) * (kx - mx), p.yd + t * (ty - p.yd) + 2.4 * t * (1 - t) * (ky - my),
                 0.04 * s);
            cairo_fill(cr);
        }
        disc(cr, tx, ty, 0.05 * s);
        pk::src(cr, 0xb04a34, 1);
        cairo_fill(cr);
    }
}

// Placement 41: a few hexagonal salt crystals.
void crystals(cairo_t* cr, const Pt& p, bool sh) {
    const double s = 5 + 4 * p.r3;
    // The index starts at 2 and ends at 4 to 7, so there are three to six crystals. Their draws
    // use m, m + 10 and m + 20, which do not overlap at these counts.
    const std::uint32_t last = 4 + (hash3(p.h, 1, 18) & 3);
    for (std::uint32_t m = 2; m <= last; ++m) {
        const double a = 2 * kPi * p.U(m, 18), d = 0.6 * s * p.U(m + 10, 18);
        const double cx = p.x + d * std::cos(a), cy = p.yd + d * std::sin(a);
        const double rho = s * (0.25 + 0.2 * p.U(m + 20, 18));
        double hx[6], hy[6];
        for (int i = 0; i < 6; ++i) {
            // The hexagon is turned by the same angle that places it, so vertex 3 points back to
            // the middle of the group and the pale facet lies on that side.
            hx[i] = cx + rho * std::cos(a + i * kPi / 3);
            hy[i] = cy + rho * std::sin(a + i * kPi / 3);
        }
        auto hexagon = [&](double o) {
            cairo_move_to(cr, hx[0] + o, hy[0] + o);
            for (int i = 1; i < 6; ++i) cairo_line_to(cr, hx[i] + o, hy[i] + o);
            cairo_close_path(cr);
        };
        if (sh) {
            hexagon(0.5 * rho);
            pk::src(cr, kShadow, 0.25);
            cairo_fill(cr);
            continue;
        }
        hexagon(0);
        pk::src(cr, 0xbcb0a8, 1);
        cairo_fill_preserve(cr);
        pk::src(cr, 0x7a6a64, 0.8);
        cairo_set_line_width(cr, 0.12 * rho);
        cairo_stroke(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, hx[3], hy[3]);
        cairo_line_to(cr, hx[4], hy[4]);
        cairo_close_path(cr);
        pk::src(cr, 0xd0c6be, 0.8);
        cairo_fill(cr);
    }
}

// ---- the kinds ---------------------------------------------------------------

void canyonObjects(const Ctx& ctx, const Sec& sec) {
    cairo_t* cr = ctx.cr;
    const bool sh = ctx.shadows;
    scatter(ctx, sec, {1, 14, 1, 0.55}, [&](const Pt& p) {
        const Sample g = canyon(sec, p.x, p.y);
        // Written as a negated comparison, this also turns away a NaN. The same form is used in
        // the other zone tests.
        if (g.zone != 0 || !(g.zoneArg < 9)) return false;
        // The angle runs up to 6 * 0.55 = 3.3 radians, which covers every position of an ellipse,
        // as it repeats after half a turn.
        pebble(cr, p.x, p.yd, 1.6 + 1.8 * p.r3, 6 * p.u, pk::mix(0x7a6656, 0x96705a, p.U(4, 0)), sh);
        return true;
    });
    scatter(ctx, sec, {2, 38, 2, 0.5}, [&](const Pt& p) {
        const Sample g = canyon(sec, p.x, p.y);
        if (!(g.zone == 0 || (g.zone == 1 && g.zoneArg < 0.5))) return false;
        rock(cr, p.x, p.yd, 4 + 7 * p.r3, p.h, pk::mix(0x8a4e34, 0x7a5a44, p.U(9, 1)), sh);
        return true;
    });
    scatter(ctx, sec, {3, 46, 3, 0.45}, [&](const Pt& p) {
        if (canyon(sec, p.x, p.y).zone != 2) return false;
        shrub(cr, p.x, p.yd, 5 + 4 * p.r3, p.h, sh, 0x6e6a38);
        return true;
    });
    scatter(ctx, sec, {4, 70, 4, 0.35}, [&](const Pt& p) {
        if (canyon(sec, p.x, p.y).zone != 2) return false;
        rock(cr, p.x, p.yd, 6 + 6 * p.r3, p.h, 0x94603e, sh);
        return true;
    });
    scatter(ctx, sec, {5, 160, 5, 0.45}, [&](const Pt& p) {
        if (canyon(sec, p.x, p.y).zone != 2) return false;
        saguaro(cr, p.x, p.yd, 4.5, p.h, sh);
        return true;
    });
}

void riverbedObjects(const Ctx& ctx, const Sec& sec) {
    cairo_t* cr = ctx.cr;
    const bool sh = ctx.shadows;
    scatter(ctx, sec, {6, 9, 1, 0.5}, [&](const Pt& p) {
        if (riverbed(sec, p.x, p.y).zone != 1) return false;
        pebble(cr, p.x, p.yd, 1.3 + 1.6 * p.r3, 6 * p.u, pk::mix(0x7e6a5a, 0xa08a74, p.U(4, 0)), sh);
        return true;
    });
    scatter(ctx, sec, {7, 48, 2, 0.35}, [&](const Pt& p) {
        // Accepts zone 1 and anything above it, unlike the pebbles, which need exactly zone 1.
        if (riverbed(sec, p.x, p.y).zone < 1) return false;
        rock(cr, p.x, p.yd, 4 + 5 * p.r3, p.h, 0x86705e, sh);
        return true;
    });
    scatter(ctx, sec, {8, 110, 3, 0.5}, [&](const Pt& p) {
        if (riverbed(sec, p.x, p.y).zone < 1) return false;
        deadBranch(cr, p, sh);
        return true;
    });
    scatter(ctx, sec, {9, 85, 4, 0.5}, [&](const Pt& p) {
        const Sample g = riverbed(sec, p.x, p.y);
        // The larger the plant, the larger the zoneArg it needs: above 18 for trees, 6 for shrubs
        // and 4 for tufts.
        if (g.zone != 0 || !(g.zoneArg > 18)) return false;
        tree(cr, p, sh);
        return true;
    });
    scatter(ctx, sec, {10, 34, 5, 0.5}, [&](const Pt& p) {
        const Sample g = riverbed(sec, p.x, p.y);
        if (g.zone != 0 || !(g.zoneArg > 6)) return false;
        shrub(cr, p.x, p.yd, 4 + 4 * p.r3, p.h, sh, 0x6e6a38);
        return true;
    });
    scatter(ctx, sec, {11, 18, 6, 0.45}, [&](const Pt& p) {
        const Sample g = riverbed(sec, p.x, p.y);
        if (g.zone != 0 || !(g.zoneArg > 4)) return false;
        tuft(cr, p.x, p.yd, 4 + 2 * p.r3, p.h, sh, 0x8a8044);
        return true;
    });
}

void dunesObjects(const Ctx& ctx, const Sec& sec) {
    cairo_t* cr = ctx.cr;
    const bool sh = ctx.shadows;
    // Tracks cast no shadow.
    if (!sh)
        scatter(ctx, sec, {12, 220, 1, 0.6, kTrackReach}, [&](const Pt& p) {
            // The longest trail, near 220, takes 69 steps and walks 220.8 units, with prints up to
            // 3.85 to the side. The search distance of 90 + kTrackReach = 230 covers that; a
            // greater length here or in saltObjects() needs a greater reach.
            tracks(cr, p.x, p.yd, 120 + 100 * p.r3, p.h);
            return true;
        });
    scatter(ctx, sec, {13, 26, 2, 0.35}, [&](const Pt& p) {
        if (dunes(sec, p.x, p.y).zone != 0) return false;
        pebble(cr, p.x, p.yd, 1.4 + 1.4 * p.r3, 6 * p.u, 0x7a5844, sh);
        return true;
    });
    scatter(ctx, sec, {14, 60, 3, 0.4}, [&](const Pt& p) {
        if (dunes(sec, p.x, p.y).zone != 0) return false;
        shrub(cr, p.x, p.yd, 4 + 4 * p.r3, p.h, sh, 0x7a6a3a);
        return true;
    });
    // No zone test: husks may lie anywhere the section owns the ground, and so may the skeletons
    // below.
    scatter(ctx, sec, {15, 240, 4, 0.4}, [&](const Pt& p) {
        husk(cr, p.x, p.yd, 7 + 3 * p.r3, 6 * p.u, sh);
        return true;
    });
    scatter(ctx, sec, {16, 560, 5, 0.3}, [&](const Pt& p) {
        // At the full length of 90 the skull's tip is about 67 units from the point, within the
        // usual 90, so the rule needs no extra reach. A length above about 120 would.
        skeleton(cr, p.x, p.yd, 60 + 30 * p.r3, 6 * p.u, sh);
        return true;
    });
}

void oasisObjects(const Ctx& ctx, const Sec& sec) {
    cairo_t* cr = ctx.cr;
    const bool sh = ctx.shadows;
    scatter(ctx, sec, {17, 13, 1, 0.3}, [&](const Pt& p) {
        // Pads lie flat on the water and cast no shadow. Returning false also keeps the shadow
        // pass out of the log.
        if (sh) return false;
        const Sample g = oasis(sec, p.x, p.y);
        if (g.zone != 3 || !(g.zoneArg > 0.55 && g.zoneArg < 0.9)) return false;
        lilyPad(cr, p);
        return true;
    });
    scatter(ctx, sec, {18, 12, 2, 0.75}, [&](const Pt& p) {
        const double pd = oasis(sec, p.x, p.y).zoneArg;
        // Only zoneArg is tested here, not the zone. The reeds end at 1.12, where the dense palms
        // of the next-but-one rule begin; those stop at 1.75, and the sparse palms start above
        // 2.0.
        if (!(pd > 0.96 && pd < 1.12)) return false;
        reeds(cr, p, sh);
        return true;
    });
    scatter(ctx, sec, {19, 13, 3, 0.55}, [&](const Pt& p) {
        if (oasis(sec, p.x, p.y).zone != 1) return false;
        tuft(cr, p.x, p.yd, 3.5 + 2 * p.r3, p.h, sh, 0x6e7a3c);
        return true;
    });
    scatter(ctx, sec, {20, 34, 4, 0.7}, [&](const Pt& p) {
        const double pd = oasis(sec, p.x, p.y).zoneArg;
        if (!(pd > 1.12 && pd < 1.75)) return false;
        palm(cr, p.x, p.yd, 24 + 12 * p.r3, p.h, sh);
        return true;
    });
    scatter(ctx, sec, {21, 170, 5, 0.3}, [&](const Pt& p) {
        if (!(oasis(sec, p.x, p.y).zoneArg > 2.0)) return false;
        palm(cr, p.x, p.yd, 18 + 8 * p.r3, p.h, sh);
        return true;
    });
    scatter(ctx, sec, {22, 55, 6, 0.4}, [&](const Pt& p) {
        if (oasis(sec, p.x, p.y).zone != 0) return false;
        rock(cr, p.x, p.yd, 3 + 4 * p.r3, p.h, 0x8a6650, sh);
        return true;
    });
    scatter(ctx, sec, {23, 44, 7, 0.4}, [&](const Pt& p) {
        if (oasis(sec, p.x, p.y).zone != 0) return false;
        shrub(cr, p.x, p.yd, 4 + 3 * p.r3, p.h, sh, 0x6e7038);
        return true;
    });
}

void mesasObjects(const Ctx& ctx, const Sec& sec) {
    cairo_t* cr = ctx.cr;
    const bool sh = ctx.shadows;
    scatter(ctx, sec, {24, 20, 1, 0.5}, [&](const Pt& p) {
        const Sample g = mesas(sec, p.x, p.y);
        if (g.zone != 1 || !(g.zoneArg > 1.02)) return false;
        rock(cr, p.x, p.yd, 3 + 5 * p.r3, p.h, pk::mix(0x8a4e34, 0x7a5a44, p.U(9, 1)), sh);
        return true;
    });
    scatter(ctx, sec, {25, 50, 2, 0.4}, [&](const Pt& p) {
        const Sample g = mesas(sec, p.x, p.y);
        if (g.zone != 0 || !(g.zoneArg > 1.5)) return false;
        shrub(cr, p.x, p.yd, 4 + 4 * p.r3, p.h, sh, 0x6e6a38);
        return true;
    });
    scatter(ctx, sec, {26, 60, 3, 0.25}, [&](const Pt& p) {
        if (mesas(sec, p.x, p.y).zone != 2) return false;
        shrub(cr, p.x, p.yd, 4 + 3 * p.r3, p.h, sh, 0x6e6a38);
        return true;
    });
    scatter(ctx, sec, {27, 200, 4, 0.55}, [&](const Pt& p) {
        // A cluster spreads its boulders up to 34 units from its point, so the ground 40 units to
        // either side is tested too, with a slightly lower limit.
        if (!(mesas(sec, p.x, p.y).zoneArg > 1.7) || !(mesas(sec, p.x + 40, p.y).zoneArg > 1.6) ||
            !(mesas(sec, p.x - 40, p.y).zoneArg > 1.6))
            return false;
        boulders(cr, p, sh);
        return true;
    });
    scatter(ctx, sec, {28, 150, 5, 0.3}, [&](const Pt& p) {
        if (!(mesas(sec, p.x, p.y).zoneArg > 1.6)) return false;
        pillars(cr, p, sh);
        return true;
    });
    scatter(ctx, sec, {29, 22, 6, 0.3}, [&](const Pt& p) {
        if (mesas(sec, p.x, p.y).zone != 0) return false;
        pebble(cr, p.x, p.yd, 1.4 + 1.4 * p.r3, 6 * p.u, 0x7a4a36, sh);
        return true;
    });
}

void cactusObjects(const Ctx& ctx, const Sec& sec) {
    cairo_t* cr = ctx.cr;
    const bool sh = ctx.shadows;
    scatter(ctx, sec, {30, 64, 1, 0.6}, [&](const Pt& p) {
        if (cactus(sec, p.x, p.y).zone != 0) return false;
        saguaro(cr, p.x, p.yd, 4.5 + 2 * p.r3, p.h, sh);
        return true;
    });
    scatter(ctx, sec, {31, 52, 2, 0.45}, [&](const Pt& p) {
        if (cactus(sec, p.x, p.y).zone != 0) return false;
        pear(cr, p.x, p.yd, 10 + 6 * p.r3, p.h, sh);
        return true;
    });
    scatter(ctx, sec, {32, 40, 3, 0.4}, [&](const Pt& p) {
        if (cactus(sec, p.x, p.y).zone != 0) return false;
        barrel(cr, p, sh);
        return true;
    });
    scatter(ctx, sec, {33, 90, 4, 0.35}, [&](const Pt& p) {
        if (cactus(sec, p.x, p.y).zone != 0) return false;
        whipStems(cr, p, sh);
        return true;
    });
    scatter(ctx, sec, {34, 44, 5, 0.4}, [&](const Pt& p) {
        const bool wash = cactus(sec, p.x, p.y).zone == 1;
        // Rocks are accepted in every zone; the zone only chooses the colour.
        rock(cr, p.x, p.yd, 3 + 5 * p.r3, p.h, wash ? 0x8a6a52u : pk::mix(0x8a4e34, 0x7a5a44, p.U(9, 1)), sh);
        return true;
    });
    scatter(ctx, sec, {35, 32, 6, 0.35}, [&](const Pt& p) {
        if (cactus(sec, p.x, p.y).zone != 0) return false;
        shrub(cr, p.x, p.yd, 3.5 + 3 * p.r3, p.h, sh, 0x6e6a38);
        return true;
    });
    scatter(ctx, sec, {36, 12, 7, 0.4}, [&](const Pt& p) {
        if (cactus(sec, p.x, p.y).zone != 1) return false;
        pebble(cr, p.x, p.yd, 1.2 + 1.3 * p.r3, 6 * p.u, 0x86664e, sh);
        return true;
    });
}

// The fallen beams, jars and bricks of roofless houses, and each well's
// beam and jars. What lies outside the tile is clipped.
void houses(const Ctx& ctx, const Sec& sec) {
    cairo_t* cr = ctx.cr;
    const bool sh = ctx.shadows;
    auto yd = [&](double y) { return ctx.y0 + 400 - y; };
    // House rows are 150 units high. One more row is taken on each side, so that props of a house
    // near the edge of the range are not missed.
    const int first = static_cast<int>(std::floor(std::max(sec.y0, ctx.yLo) / 150)) - 1;
    const int last = static_cast<int>(std::floor(std::min(sec.y1, ctx.yHi) / 150)) + 1;
    auto logged = [&](int what, double x, double y) {
        if (ctx.log) ctx.log->push_back({.placement = what, .section = sec.index, .shadows = sh, .x = x, .y = y});
    };
    for (int row = first; row <= last; ++row)
        for (int col = 0; col <= 3; ++col) {
            const House H0 = houseAt(sec, row, col);
            if (H0.kind != 1 && H0.kind != 3) continue;
            // One hash per house. Its draws are split into blocks: beams from 10, jars from 20,
            // the jars round a well from 30 and bricks from 40, so changing one count does not
            // shift the others.
            const std::uint32_t g = hash3(static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(col), sec.seed + 71);
            if (H0.kind == 3) {
                if (ctx.only != 0 && ctx.only != kHouseProps) continue;
                beam(cr, H0.cx, yd(H0.cy), 24, kPi * unit(g), sh);
                for (std::uint32_t j = 0; j < 3; ++j) {
                    const std::uint32_t v = hash3(g, 30 + j, 0);
                    const double a = 2 * kPi * unit(v);
                    // The offset on the circle of radius 16 is added in stage coordinates and
                    // flipped afterwards, like every position in this function.
                    jar(cr, H0.cx + 16 * std::cos(a), yd(H0.cy + 16 * std::sin(a)), 2.8, v, sh);
                }
                logged(kHouseProps, H0.cx, H0.cy);
                continue;
            }
            const double w = H0.x1 - H0.x0, d = H0.y1 - H0.y0;
            // Props and bricks have separate placement numbers, so ctx.only can pick either one.
            // This is why the brick test further down is repeated instead of joined to this one.
            if (ctx.only == 0 || ctx.only == kHouseProps) {
                const std::uint32_t beams = hash3(g, 1, 0) % 3 + 1;
                for (std::uint32_t i = 0; i < beams; ++i) {
                    const std::uint32_t v = hash3(g, 10 + i, 0);
                    const double bx = H0.x0 + (0.15 + 0.7 * unit(v)) * w;
                    const double by = H0.y0 + (0.15 + 0.7 * unit(hash3(v, 1, 0))) * d;
                    // Even beams lie roughly along x and odd ones across them, each up to 0.3
                    // radians off, so a second beam crosses the direction of the first.
                    const double angle = (i % 2 ? kPi / 2 : 0) + 0.6 * (unit(hash3(v, 3, 0)) - 0.5);
                    beam(cr, bx, yd(by), 16 + 14 * unit(hash3(v, 2, 0)), angle, sh);
                }
                const std::uint32_t jars = (hash3(g, 2, 0) & 3) + 1;
                for (std::uint32_t j = 0; j < jars; ++j) {
                    const std::uint32_t v = hash3(g, 20 + j, 0);
                    // Jars keep 10 units away from the walls: in a house 60 wide they stand
                    // between 10 and 50.
                    const double jx = H0.x0 + 10 + unit(v) * (w - 20);
                    const double jy = H0.y0 + 10 + unit(hash3(v, 1, 0)) * (d - 20);
                    jar(cr, jx, yd(jy), 2.6 + 1.2 * unit(hash3(v, 2, 0)), v, sh);
                }
                logged(kHouseProps, (H0.x0 + H0.x1) / 2, (H0.y0 + H0.y1) / 2);
            }
            // Loose bricks cast no shadow of their own.
            if (sh || (ctx.only != 0 && ctx.only != kBricks)) continue;
            for (std::uint32_t b = 0; b < 10; ++b) {
                const std::uint32_t v = hash3(g, 40 + b, 0);
                const double a = 2 * kPi * unit(v);
                // The circle's radius of 0.62 exceeds the half-width of 0.5, so clamping presses
                // most bricks onto the wall lines. An angle of 0 gives 1.12, clamped to 1, the
                // wall at x1; 45 degrees gives 0.94 on both axes, just inside the corner. The next
                // lines scatter them by up to 7 units.
                const double px = std::clamp(0.5 + 0.62 * std::cos(a), 0.0, 1.0) * w;
                const double py = std::clamp(0.5 + 0.62 * std::sin(a), 0.0, 1.0) * d;
                const double tx = H0.x0 + px + 14 * (unit(hash3(v, 1, 0)) - 0.5);
                const double ty = H0.y0 + py + 14 * (unit(hash3(v, 2, 0)) - 0.5);
                cairo_save(cr);
                cairo_translate(cr, tx, yd(ty));
                // Half a turn is enough, as a rectangle looks the same after it.
                cairo_rotate(cr, kPi * unit(hash3(v, 3, 0)));
                cairo_rectangle(cr, -2.4, -1.3, 4.8, 2.6);
                pk::src(cr, 0x9e6e4c, 1);
                cairo_fill_preserve(cr);
                pk::src(cr, 0x4a3022, 0.8);
                cairo_set_line_width(cr, 0.4);
                cairo_stroke(cr);
                cairo_restore(cr);
            }
            // One entry stands for all ten bricks, placed at the middle of the house.
            logged(kBricks, (H0.x0 + H0.x1) / 2, (H0.y0 + H0.y1) / 2);
        }
}

void ruinsObjects(const Ctx& ctx, const Sec& sec) {
    cairo_t* cr = ctx.cr;
    const bool sh = ctx.shadows;
    // The house props come first, so the shrubs, palms and rocks of the same pass are painted over
    // them.
    houses(ctx, sec);
    scatter(ctx, sec, {37, 50, 2, 0.4}, [&](const Pt& p) {
        if (ruins(sec, p.x, p.y).zone != 0) return false;
        shrub(cr, p.x, p.yd, 4 + 4 * p.r3, p.h, sh, 0x6e6a38);
        return true;
    });
    scatter(ctx, sec, {38, 130, 3, 0.35}, [&](const Pt& p) {
        // The palm also needs zone 0 at a second point, 12 units further along both stage axes.
        if (ruins(sec, p.x, p.y).zone != 0 || ruins(sec, p.x + 12, p.y + 12).zone != 0) return false;
        palm(cr, p.x, p.yd, 18 + 8 * p.r3, p.h, sh);
        return true;
    });
    scatter(ctx, sec, {39, 24, 4, 0.3}, [&](const Pt& p) {
        if (ruins(sec, p.x, p.y).zone != 0) return false;
        rock(cr, p.x, p.yd, 2 + 3 * p.r3, p.h, 0x8e6a50, sh);
        return true;
    });
}

void saltObjects(const Ctx& ctx, const Sec& sec) {
    cairo_t* cr = ctx.cr;
    const bool sh = ctx.shadows;
    if (!sh)
        scatter(ctx, sec, {40, 200, 1, 0.55, kTrackReach}, [&](const Pt& p) {
            // The shortest trail is 100 here, but the longest is 220 as in the dunes, so the same
            // reach serves both.
            tracks(cr, p.x, p.yd, 100 + 120 * p.r3, p.h);
            return true;
        });
    scatter(ctx, sec, {41, 30, 2, 0.5}, [&](const Pt& p) {
        const Sample g = salt(sec, p.x, p.y);
        if (!(g.zoneArg < 4) || g.zone != 0) return false;
        crystals(cr, p, sh);
        return true;
    });
    scatter(ctx, sec, {42, 90, 3, 0.3}, [&](const Pt& p) {
        rock(cr, p.x, p.yd, 4 + 6 * p.r3, p.h, 0x6a5048, sh);
        return true;
    });
    scatter(ctx, sec, {43, 520, 4, 0.3}, [&](const Pt& p) {
        skeleton(cr, p.x, p.yd, 70 + 30 * p.r3, 6 * p.u, sh);
        return true;
    });
    scatter(ctx, sec, {44, 230, 5, 0.35}, [&](const Pt& p) {
        husk(cr, p.x, p.yd, 7 + 3 * p.r3, 6 * p.u, sh);
        return true;
    });
}

}  // namespace

// One call paints one pass, chosen by ctx.shadows. The shadow pass has to run before the body
// pass, or shadows would be painted over the objects.
void objects(const Ctx& ctx, const Sec& sec) {
    switch (sec.kind) {
        case Canyon: canyonObjects(ctx, sec); break;
        case Riverbed: riverbedObjects(ctx, sec); break;
        case Dunes: dunesObjects(ctx, sec); break;
        case Oasis: oasisObjects(ctx, sec); break;
        case Mesas: mesasObjects(ctx, sec); break;
        case Cactus: cactusObjects(ctx, sec); break;
        case Ruins: ruinsObjects(ctx, sec); break;
        case Salt: saltObjects(ctx, sec); break;
        default: break;  // an unknown kind has no objects
    }
}

}  // namespace gfx::w1
