// The Ice Moon's object kit (outlines, fills, gradients) and the passes of
// the water and the ice streams: sea, channel, falls and glacier. Every
// object is anchored by a stage cell or a centre line, so tiles that share
// it draw it alike.
#include <algorithm>
#include <cmath>

#include "art/ground/w4_internal.h"

namespace gfx::w4 {

namespace {

void source(cairo_t* cr, u32 c, double a) {
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, a);
}

void addStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.at, ((s.c >> 16) & 0xFF) / 255.0, ((s.c >> 8) & 0xFF) / 255.0,
                                          (s.c & 0xFF) / 255.0, s.a);
}

// Clamps v to 0..1 and eases it with zero slope at both ends: 0.25 gives about 0.16, 0.5 stays
// 0.5.
double smoothstep(double v) { return v < 0 ? 0 : v > 1 ? 1 : v * v * (3 - 2 * v); }

void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

}  // namespace

// A plain fill consumes the path. With keep set the outline survives, so a following stroke or
// clip can reuse it without building it again.
void fill(cairo_t* cr, u32 c, double a, bool keep) {
    source(cr, c, a);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

void stroke(cairo_t* cr, double width, u32 c, double a) {
    cairo_set_line_width(cr, width);
    source(cr, c, a);
    cairo_stroke(cr);
}

void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops,
                bool keep) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(p, stops);
    cairo_set_source(cr, p);
    keep ? cairo_fill_preserve(cr) : cairo_fill(cr);
    // The context holds its own reference to the pattern from cairo_set_source, so this drops only
    // the creating one. Without it each gradient would leak.
    cairo_pattern_destroy(p);
}

void fillRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1);
    addStops(p, stops);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The path is not part of what cairo_save stores, so the ellipse outlives the restore while the
// matrix does not. A later stroke therefore keeps an even width instead of being squashed with the
// shape. Both scales must be nonzero, or cairo puts the context into an error state.
void ellipse(cairo_t* cr, double x, double y, double angle, double sx, double sy) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (angle != 0) cairo_rotate(cr, angle);
    cairo_scale(cr, sx, sy);
    // Without a new sub path cairo_arc would draw a straight line from the current point to the
    // start of the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// Spreads n corners evenly around the centre and jitters each by up to a quarter of a sector, so
// neighbours cannot swap order: with n = 5 they stand 72 degrees apart, give or take 18 each,
// which leaves 36 at least. Radii run from R(1 - j) to R(1 + j). It takes two draws per corner,
// angle before radius, so changing n shifts whatever the caller draws next.
Pts blob(Rng& r, double cx, double cy, double R, int n, double j, double rot) {
    Pts out;
    out.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int k = 0; k < n; ++k) {
        const double a = rot + 2 * kPi * k / n + (0.5 * r() - 0.25) * 2 * kPi / n;
        const double rho = R * (1 - j + 2 * j * r());
        out.push_back({cx + rho * std::cos(a), cy + rho * std::sin(a)});
    }
    return out;
}

// Scales by k about c, then moves by (dx, dy). With k = 1 the centre cancels out, which is why
// pure shadow offsets pass an empty point.
Pts shifted(const Pts& pts, double dx, double dy, double k, P c) {
    Pts out;
    out.reserve(pts.size());
    for (const P& p : pts) out.push_back({c.x + (p.x - c.x) * k + dx, c.y + (p.y - c.y) * k + dy});
    return out;
}

// Closed Catmull-Rom spline through the points, one Bezier per side; each inner control point lies
// a sixth of the way along the chord between the neighbours of its end. Fewer than three points
// add nothing to the path.
void curvy(cairo_t* cr, const Pts& pts) {
    const int n = static_cast<int>(pts.size());
    if (n < 3) return;
    // The double modulo wraps negative indices as well: at(-1) is the last point.
    auto at = [&](int i) { return pts[static_cast<std::size_t>(((i % n) + n) % n)]; };
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (int i = 0; i < n; ++i) {
        const P a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6,
                       c.y - (d.y - b.y) / 6, c.x, c.y);
    }
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, const Pts& pts) {
    if (pts.empty()) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

// ---- sea ---------------------------------------------------------------------------

void drawSea(cairo_t* cr, const Level& L, double tileY) {
    // Every number of a fragment comes from its cell's stream in a fixed order, so two tiles that
    // both visit the cell draw the same one. The margin of 20 covers the largest fragment, 4.5 *
    // 1.3 plus its shadow offset. Adding or reordering a draw changes all that follow in that
    // cell.
    forCells(L, tileY, 22, 20, 28, 0xb1, [&](int i, int j, Rng& r) {
        if (!keeps(r(), 0.5)) return;
        const double x = 22 * (i + r()), Y = 22 * (j + r());
        const Plate p = plateAt(L, x, Y, kSeaPlates);
        // Drift is kept on open plates or where edge is more than 2 below the gap. The crack pass
        // takes the opposite side, closed plates with edge at least 6 above it: for a gap of 8,
        // drift needs edge under 6 and cracks need 14 or more.
        if (!(p.open || p.edge < p.gap - 2)) return;
        if (!gate(L, Sea, x, Y, 0.4)) return;
        record(kDrift, x, Y);
        const double rot = 6.28 * r(), R = 1.8 + 2.7 * r();
        const Pts pts = blob(r, x, -Y, R, 5, 0.3, rot);
        polygon(cr, shifted(pts, 1.2, 1.2, 1, {}));
        fill(cr, 0x08121C, 0.5);
        polygon(cr, pts);
        fill(cr, 0x557489, 1, true);
        stroke(cr, 0.6, 0x8EAABC, 0.5);
    });
    // Starts keep to the middle 60 percent of a cell, 14.8 to 59.2 in column 0, so cracks do not
    // begin next to each other. A crack has at most eight steps of 5 units, 40 in all, which the
    // margin of 60 covers.
    forCells(L, tileY, 74, 60, 9, 0xc7a9, [&](int i, int j, Rng& r) {
        if (!keeps(r(), 0.45)) return;
        const double x = 74 * (i + 0.2 + 0.6 * r()), Y = 74 * (j + 0.2 + 0.6 * r());
        if (!gate(L, Sea, x, Y, 0.5)) return;
        const Plate p = plateAt(L, x, Y, kSeaPlates);
        if (p.open || p.edge < p.gap + 6) return;
        record(kCracks, x, Y);
        double a = 6.28 * r();
        const int n = 4 + static_cast<int>(std::floor(4 * r()));
        Pts q{{x, -Y}};
        for (int k = 1; k <= n; ++k) {
            // The heading accumulates, turning by at most 0.6 radians per step, so the crack
            // wanders rather than zigzags.
            a += 1.2 * r() - 0.6;
            q.push_back({q.back().x + 5 * std::cos(a), q.back().y + 5 * std::sin(a)});
        }
        // The dark line goes first, then a thinner pale copy 0.7 to the right and down, which
        // reads as the lit far edge of a groove.
        for (int pass = 0; pass < 2; ++pass) {
            const double o = pass ? 0.7 : 0;
            cairo_move_to(cr, q[0].x + o, q[0].y + o);
            for (std::size_t k = 1; k < q.size(); ++k) cairo_line_to(cr, q[k].x + o, q[k].y + o);
            pass ? stroke(cr, 0.5, 0x8AA6B8, 0.5) : stroke(cr, 0.9, 0x2C475C, 0.85);
        }
    });
}

// ---- channel -----------------------------------------------------------------------

namespace {

// A floe with all its draws already made, held back so that painting can run in layers over the
// whole tile.
struct Floe {
    Pts pts;
    double alpha = 0;
    u32 colour = 0;
};

}  // namespace

// Collects the floes first and paints them in two rounds, then adds the bank rocks. The margin of
// 20 holds the biggest floe: 13 * 1.3 = 16.9 plus a shadow offset of 2.2.
void drawChannel(cairo_t* cr, const Level& L, double tileY) {
    std::vector<Floe> floes;
    forCells(L, tileY, 15, 20, 40, 0xc4a7, [&](int i, int j, Rng& r) {
        const double x = 15 * (i + r()), Y = 15 * (j + r());
        // Distance from the centre line as a share of the half width, 1 being the bank. The chance
        // of a floe grows with its cube, from 0.22 in midstream through 0.31 at d = 0.5 to 0.80 at
        // d = 0.92, so ice crowds toward the banks.
        const double d = std::fabs(x - channelCentre(L, Y)) / channelHalfWidth(Y);
        if (d > 0.92) return;
        if (r() > 0.75 * d * d * d + 0.22) return;
        double s = 0;
        if (!gate(L, Channel, x, Y, 0.2, &s)) return;
        record(kFloes, x, Y);
        // Both branches take exactly one more draw, so the later draws stay in step whichever size
        // class is chosen.
        const double size = r() < 0.15 ? 8 + 5 * r() : 3 + 4.5 * r();
        const double R = (0.5 + 0.5 * s) * size;
        const double a0 = 6.28 * r();
        const int n = 5 + static_cast<int>(std::floor(2 * r()));
        Pts pts = blob(r, x, -Y, R, n, 0.3, a0);
        // Fades floes in across the seam: zero at a presence of 0.2, the gate's threshold, and
        // full from about 0.53. The radius shrinks with the same presence.
        const double alpha = std::min(1.0, 3 * (s - 0.2));
        floes.push_back({std::move(pts), alpha, mixu(0x55748A, 0x6A889C, r())});
    });
    // All shadows go down before any body, so no floe's shadow darkens a neighbouring floe.
    for (const Floe& f : floes) {
        polygon(cr, shifted(f.pts, 2, 2.2, 1, {}));
        fill(cr, 0x050C14, 0.55 * f.alpha);
    }
    for (const Floe& f : floes) {
        polygon(cr, shifted(f.pts, 0.8, 1, 1, {}));
        fill(cr, 0x2C4558, f.alpha);
        polygon(cr, f.pts);
        fill(cr, f.colour, f.alpha, true);
        // Clipping to the floe leaves only the upper left part of the shifted outline visible, as
        // a lit rim; the lower right part falls outside. The clip consumes the path kept by the
        // fill, and the save and restore pair lifts it before the next floe.
        cairo_save(cr);
        cairo_clip(cr);
        polygon(cr, shifted(f.pts, 1, 1, 1, {}));
        stroke(cr, 1.4, 0x9AB4C6, 0.6 * f.alpha);
        cairo_restore(cr);
    }
    for (int j = floorDiv(tileY - 20, 22), jn = floorDiv(tileY + 420, 22); j <= jn; ++j)
        for (int side = -1; side <= 1; side += 2) {
            // side + 40 gives the two banks different hash words, 39 and 41, and so independent
            // streams for the same row.
            Rng r(fin(L.seed ^ word(j) * kA ^ word(side + 40) * kB ^ 0x9e9eu));
            if (!keeps(r(), 0.6)) continue;
            const double Y = 22 * (j + r());
            const double x = channelCentre(L, Y) + side * (channelHalfWidth(Y) + 6 + 10 * r());
            if (!gate(L, Channel, x, Y, 0.3)) continue;
            record(kBankRocks, x, Y);
            const double R = 4 + 4 * r(), rot = 6.28 * r();
            const Pts pts = blob(r, x, -Y, R, 5, 0.25, rot);
            polygon(cr, shifted(pts, 2, 2, 1, {}));
            fill(cr, 0x14202C, 0.45);
            polygon(cr, pts);
            fillLinear(cr, x - R, -Y - R, x + R, -Y + R, {{0, 0x86A0B4}, {1, 0x40586C}});
        }
}

// ---- falls -------------------------------------------------------------------------

namespace {

// Draws at most one ledge per 340-unit row, back to front: rock face, shade under it, lit rim,
// icicles, pool, then the ice columns that fall from the lip into the pool.
void frozenLedge(cairo_t* cr, const Level& L, int j) {
    Rng r(fin(L.seed ^ word(j) * kA ^ 0x6fb0fc64u));
    // The height stays within 60 of the row's middle, 110 to 230 for row 0, so ledges of adjacent
    // rows are at least 220 apart.
    const double H = 340 * (j + 0.5) + 120 * r() - 60;
    const double cx = riverCentre(L, H);
    double pa = 0, pb = 0;
    // Tests the section 60 below and 40 above the ledge and keeps the weaker presence, so a ledge
    // whose drop would run into another kind is left out.
    if (!gate(L, Falls, cx, H - 60, 0, &pa) || !gate(L, Falls, cx, H + 40, 0, &pb)) return;
    const double C = std::min(pa, pb);
    if (C < 0.7) return;
    record(kLedge, cx, H);
    const double N = 6.28 * r(), O = 8 + 10 * r(), P_ = 20 + 10 * r(), M = 110 + 100 * r();
    const double Q = std::max(cx - M, -10.0), U = std::min(cx + M, 610.0);
    // Gives a stage height, so the drawing uses -top(x); adding to that value moves down the
    // screen.
    auto top = [&](double x) { return H + O * std::sin(x / 90 + N) + 6 * std::sin(x / 31 + 2 * N); };
    // Full thickness begins 80 units in from each end and falls smoothly to zero there, so the
    // ledge thins out instead of ending in a blunt wall.
    auto taper = [&](double x) { return smoothstep((M - std::fabs(x - cx)) / 80); };
    auto thick = [&](double x) { return (P_ + 3 * std::sin(x / 13 + N)) * taper(x); };
    auto upperWalk = [&] {
        for (double x = Q; x <= U; x += 4) cairo_line_to(cr, x, -top(x));
    };
    cairo_move_to(cr, Q, -top(Q));
    upperWalk();
    // The walk back starts at U itself, while the forward walk in steps of 4 may stop short of it.
    for (double x = U; x >= Q; x -= 4) cairo_line_to(cr, x, thick(x) - top(x));
    cairo_close_path(cr);
    fillLinear(cr, 0, -H, 0, P_ - H + O, {{0, 0x1E2731}, {1, 0x2B3542}});
    cairo_move_to(cr, Q, thick(Q) - top(Q));
    for (double x = Q; x <= U; x += 4) cairo_line_to(cr, x, thick(x) - top(x));
    for (double x = U; x >= Q; x -= 4) cairo_line_to(cr, x, thick(x) - top(x) + 7 * taper(x));
    cairo_close_path(cr);
    fill(cr, 0x0C141C, 0.35);
    cairo_move_to(cr, Q, -top(Q));
    upperWalk();
    stroke(cr, 1.6, 0x7A92A8, 0.75);
    // Icicles and columns have streams of their own because their number depends on the ledge and
    // river width; drawn from r they would disturb the pool depth drawn below.
    Rng r2(fin(L.seed ^ word(j) * kA ^ 0x8606723au));
    for (double x = Q + 4; x < U - 4;) {
        const double s = taper(x);
        // At presence up to 1 the tips stay on the rock face: for P_ = 20 the longest is 16 times
        // the taper, while the face is at least 17 times it. Those under 1.5, as near the tapered
        // ends, are skipped after their draws.
        const double len = (3 + r2() * (0.8 * P_ - 3)) * (0.6 * C + 0.4) * s;
        const double w = 1.2 + 1.2 * r2();
        if (len >= 1.5) {
            cairo_move_to(cr, x - w, -top(x));
            cairo_line_to(cr, x + w, -top(x));
            cairo_line_to(cr, x + 0.3, len - top(x));
            cairo_close_path(cr);
            fill(cr, 0x4F8AA2, 0.9);
            line(cr, x - 0.6 * w, 0.5 - top(x), x + 0.1, 0.85 * len - top(x));
            stroke(cr, 0.6, 0x9CC4D2, 0.7);
        }
        x += 3.5 + 3.5 * r2();
    }
    // P2 is the drop from the lip to the pool centre, 46 to 70 units.
    const double P2 = P_ + 26 + 14 * r(), R0 = riverHalfWidth(H) + 10;
    const double py = P2 - top(cx);
    ellipse(cr, cx, py, 0, 1.25 * R0, 0.45 * R0);
    fillRadial(cr, cx, py, 0, cx, py, 1.25 * R0, {{0, 0x163E56}, {0.75, 0x245A72}, {1, 0x3B6C84}});
    for (int i = 1; i <= 3; ++i) {
        ellipse(cr, cx, py, 0, i * 1.25 * R0 / 3.6, i * 0.45 * R0 / 3.6);
        stroke(cr, 0.7, 0x6AA0B6, 0.4);
    }
    Rng r3(fin(L.seed ^ word(j) * kA ^ 0xc909a938u));
    for (double x = cx - R0; x < cx + R0;) {
        const double t2 = -top(x) - 2;
        // Zero at the outer columns and 1 in the middle, so the feet follow a curve: edge columns
        // get three quarters of the length a central one would. The longest central column ends 2
        // units above the pool centre.
        const double a = std::sin((x - (cx - R0)) / (2 * R0) * kPi);
        const double len = (0.7 + 0.3 * r3()) * P2 * (0.25 * a + 0.75);
        const double w = 2.4 + 1.8 * r3();
        cairo_new_path(cr);
        cairo_move_to(cr, x - w, t2);
        cairo_line_to(cr, x + w, t2);
        cairo_curve_to(cr, x + w, t2 + 0.7 * len, x + 0.6 * w, t2 + len, x, t2 + len);
        cairo_curve_to(cr, x - 0.6 * w, t2 + len, x - w, t2 + 0.7 * len, x - w, t2);
        cairo_close_path(cr);
        fillLinear(cr, x - w, 0, x + w, 0, {{0, 0x6AA8BC}, {0.45, 0x3F8099}, {1, 0x1F5470}});
        line(cr, x - 0.5 * w, t2 + 1, x - 0.4 * w, t2 + 0.8 * len);
        stroke(cr, 0.7, 0xA4CCD8, 0.65);
        x += 4 + 3 * r3();
    }
}

}  // namespace

// Boulders go first and spray last, so ledges and their pools cover the stones and the droplets
// lie over the ice.
void drawFalls(cairo_t* cr, const Level& L, double tileY) {
    for (int j = floorDiv(tileY - 30, 24), jn = floorDiv(tileY + 430, 24); j <= jn; ++j)
        for (int side = -1; side <= 1; side += 2) {
            Rng r(fin(L.seed ^ word(j) * kA ^ word(side + 70) * kB ^ 0xb01du));
            if (!keeps(r(), 0.55)) continue;
            const double Y = 24 * (j + r());
            const double x = riverCentre(L, Y) + side * (riverHalfWidth(Y) + 4 + 10 * r());
            if (!gate(L, Falls, x, Y, 0.3)) continue;
            record(kBankBoulders, x, Y);
            const double R = 4 + 5 * r(), rot = 6.28 * r();
            const Pts pts = blob(r, x, -Y, R, 6, 0.25, rot);
            const P o{x, -Y};
            polygon(cr, shifted(pts, 0.4 * R, 0.45 * R, 1.05, o));
            fill(cr, 0x101820, 0.5);
            polygon(cr, pts);
            fillLinear(cr, x - R, -Y - R, x + R, -Y + R, {{0, 0x5E6A78}, {1, 0x2A313C}});
            polygon(cr, shifted(pts, -0.2 * R, -0.25 * R, 0.55, o));
            fill(cr, 0x7088A0, 0.9);
        }
    // A ledge sits at least 110 inside its own row, so with the margin of 80 any row not visited
    // has its ledge 190 or more from the tile.
    for (int j = floorDiv(tileY - 80, 340), jn = floorDiv(tileY + 480, 340); j <= jn; ++j) frozenLedge(cr, L, j);
    for (int j = floorDiv(tileY - 10, 14), jn = floorDiv(tileY + 410, 14); j <= jn; ++j) {
        Rng r(fin(L.seed ^ word(j) * kA ^ 0x226348f6u));
        const double Y = 14 * (j + r());
        const double x = riverCentre(L, Y) + (2 * r() - 1) * 0.8 * riverHalfWidth(Y);
        if (!gate(L, Falls, x, Y, 0.5)) continue;
        if (!keeps(r(), 0.6)) continue;
        record(kSpray, x, Y);
        const double d = 0.8 + 1.4 * r();
        circle(cr, x, -Y, d);
        fill(cr, 0x7FB4C6, 0.35);
        circle(cr, x - 0.3 * d, -Y - 0.3 * d, 0.35 * d);
        fill(cr, 0xB0D6E0, 0.6);
    }
}

// ---- glacier -----------------------------------------------------------------------

CrevasseCell crevasseCell(Rng& r, int i, int j) {
    CrevasseCell c;
    // An empty cell returns after one draw, a kept one after seven. The caller goes on drawing
    // from the same stream, so the count and order here fix the look of each crevasse.
    if (!keeps(r(), 0.6)) return c;
    c.empty = false;
    c.X = 200 * (i + r());
    c.Y0 = 150 * (j + r());
    c.angle = 0.7 * r() - 0.35;
    c.spacing = 24 + 12 * r();
    c.stagger = 40 * r() - 20;
    c.count = 2 + static_cast<int>(std::floor(3 * r()));
    return c;
}

void drawGlacier(cairo_t* cr, const Level& L, double tileY) {
    // Columns are 200 wide though rows are 150 high, so columns -1..3 span stage x from -200 to
    // 800.
    forCells(L, tileY, 150, 140, 3, 0x6c1a, [&](int i, int j, Rng& r) {
        const CrevasseCell cell = crevasseCell(r, i, j);
        if (cell.empty) return;
        const double X = cell.X, Y0 = cell.Y0, ang = cell.angle, F = cell.spacing, G = cell.stagger;
        const int count = cell.count;
        for (int k = 0; k < count; ++k) {
            // Centres the group on the cell's point: three crevasses get -1, 0, 1 and four get
            // -1.5 to 1.5.
            const double J = k - (count - 1) / 2.0;
            const double xk = X + J * G * std::cos(ang), Yk = Y0 + J * F + J * G * std::sin(ang);
            double N = 0, Lf = 0, Wf = 0;
            // The narrow region decides whether a crevasse exists, the wide one how far it has
            // shrunk: near a seam length drops toward 0.3 and width toward 0.4 of full.
            if (regionAt(L, xk, Yk, false).dominant() == Glacier) {
                N = regionAt(L, xk, Yk, true).presence(Glacier);
                Lf = 0.7 * N + 0.3;
                Wf = 0.6 * N + 0.4;
            }
            // Drawn before the skip below, so a crevasse left out does not change the others of
            // its group.
            const double uQ = r(), uR = r(), uS = r(), uW = r(), uX = r(), uE = r();
            if (N < 0.05) continue;
            record(kCrevasses, xk, Yk);
            const double alpha = std::min(1.0, 3 * N);
            const double a = ang + 0.16 * uS - 0.08;
            // d runs along the crevasse and n across it, pointing up the screen at these small
            // angles; A is thus the upper wall and Bp the lower.
            const P d{std::cos(a), std::sin(a)}, n{std::sin(a), -std::cos(a)};
            // The factor 4 undoes the peak of t(1 - t), which is 1/4 at the middle, so the
            // sideways bow there is 16 * uW - 8, at most 8 units.
            const double bend = 4 * (16 * uW - 8), len = (80 + 100 * uQ) * Lf, wid = (12 + 10 * uR) * Wf;
            P A[17], Bp[17], V[17];
            for (int q = 0; q <= 16; ++q) {
                const double t = q / 16.0;
                const P C{xk + (t - 0.5) * len * d.x + bend * t * (1 - t) * n.x,
                          -Yk + (t - 0.5) * len * d.y + bend * t * (1 - t) * n.y};
                // Hashed per point instead of drawn from r, so the ragged width leaves the cell's
                // stream untouched.
                const double h = unit(fin(word(131 * i + 7 * j + k) * kB ^ L.seed ^ word(q) * kA));
                const double w = wid * std::pow(std::sin(kPi * t), 0.7) * (0.85 + 0.3 * h);
                A[q] = {C.x + w / 2 * n.x, C.y + w / 2 * n.y};
                Bp[q] = {C.x - w / 2 * n.x, C.y - w / 2 * n.y};
                V[q] = {C.x - 0.05 * w * n.x, C.y - 0.05 * w * n.y};
            }
            // Uses only cairo_line_to, whose first call acts as a move when there is no current
            // point. Each outline therefore needs cairo_new_path before its first walk.
            auto walk = [&](const P* pts, bool back, double ox, double oy) {
                for (int q = 0; q <= 16; ++q) {
                    const P& p = pts[back ? 16 - q : q];
                    cairo_line_to(cr, p.x + ox, p.y + oy);
                }
            };
            cairo_new_path(cr);
            walk(A, false, -0.8, -2.2);
            walk(A, true, 0, 0);
            cairo_close_path(cr);
            fill(cr, 0x7A98AE, 0.8 * alpha);
            cairo_new_path(cr);
            walk(A, false, 0, 0);
            walk(Bp, true, 0, 0);
            cairo_close_path(cr);
            fill(cr, 0x0E2133, alpha);
            cairo_new_path(cr);
            walk(V, false, 0, 0);
            walk(Bp, true, 0, 0);
            cairo_close_path(cr);
            // The stops carry alpha themselves, since fillLinear has no overall alpha. The ramp
            // crosses the lower wall, from just above the centre line to Bp.
            fillLinear(cr, xk + 0.1 * wid * n.x, -Yk + 0.1 * wid * n.y, xk - 0.5 * wid * n.x, -Yk - 0.5 * wid * n.y,
                       {{0, 0x1A4258, alpha}, {1, 0x4A8AA4, alpha}});
            cairo_move_to(cr, A[0].x, A[0].y);
            for (int q = 1; q <= 16; ++q) cairo_line_to(cr, A[q].x - 0.3, A[q].y - 0.9);
            stroke(cr, 1.3, 0x8AA8BC, 0.7 * alpha);
            cairo_new_path(cr);
            walk(Bp, false, 0, 0);
            stroke(cr, 0.9, 0x2A4054, 0.7 * alpha);
            if (uX < 0.3) {
                // Picks a point in the middle stretch, 4 to 11 of 16 (uE = 0.5 gives 8), away from
                // the pointed ends. The bridge spans 8 units along the crevasse and overlaps both
                // walls by 1.5.
                const int q = std::clamp(static_cast<int>(std::floor((0.3 + 0.4 * uE) * 16)), 2, 14);
                polygon(cr, {{A[q].x - 4 * d.x + 1.5 * n.x, A[q].y - 4 * d.y + 1.5 * n.y},
                             {A[q].x + 4 * d.x + 1.5 * n.x, A[q].y + 4 * d.y + 1.5 * n.y},
                             {Bp[q].x + 4 * d.x - 1.5 * n.x, Bp[q].y + 4 * d.y - 1.5 * n.y},
                             {Bp[q].x - 4 * d.x - 1.5 * n.x, Bp[q].y - 4 * d.y - 1.5 * n.y}});
                fill(cr, 0x5F7D94, alpha);
                line(cr, A[q].x - 4 * d.x, A[q].y - 4 * d.y, Bp[q].x - 4 * d.x, Bp[q].y - 4 * d.y);
                stroke(cr, 1, 0x8AA8BC, 0.6 * alpha);
            }
        }
    });
    for (int j = floorDiv(tileY - 20, 30), jn = floorDiv(tileY + 420, 30); j <= jn; ++j) {
        Rng r(fin(L.seed ^ word(j) * kA ^ 0xf5b644ebu));
        if (!keeps(r(), 0.5)) continue;
        const double Y = 30 * (j + r());
        // Stones scatter up to 16 units either side of the moraine line, at most one per 30-unit
        // row.
        const double x = moraineCentre(L, Y) + 32 * r() - 16;
        if (!gate(L, Glacier, x, Y, 0.4)) continue;
        record(kMoraine, x, Y);
        const double rot = 6.28 * r(), R = 3 + 4 * r();
        const Pts pts = blob(r, x, -Y, R, 6, 0.25, rot);
        polygon(cr, shifted(pts, 2, 2, 1, {}));
        fill(cr, 0x14202C, 0.5);
        polygon(cr, pts);
        fill(cr, 0x4E535C, 1);
        polygon(cr, shifted(pts, -0.8, -0.8, 0.6, {x, -Y}));
        fill(cr, 0x6C727A, 1);
    }
}

}  // namespace gfx::w4
