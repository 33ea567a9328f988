// The Orbital Shipyard's works: gear chains on a grated floor, garden
// domes joined by glass tubes, a freight hall of conveyor belts, and the
// dry dock with a ship half built.
#include <algorithm>
#include <array>
#include <cmath>

#include "art/ground/w7_internal.h"

namespace gfx::w7 {

// ---- gear works ----------------------------------------------------------------------------

namespace {

// Brass, copper, dark steel and a green bronze mixed once.
const std::array<u32, 4>& gearMats() {
    // Mixed on first use and then shared. The array must keep four entries, because gearList picks
    // from it with & 3u.
    static const std::array<u32, 4> mats = {kBrass, kCopper, 0x55555a, mixc(kBrass, 0x4a6a5c, 0.4)};
    return mats;
}

}  // namespace

// Works out the gears of the whole section, not of one tile, because a gear's place depends on
// those accepted before it. Starting from a tile's range would give different chains in
// neighbouring tiles; regionGears does the tile test afterwards.
std::vector<GearSpot> gearList(const Ctx& ctx) {
    const double ylo = ctx.secTop + 122, yhi = ctx.secBottom - 122, span = yhi - ylo;
    std::vector<GearSpot> list;
    // The full radius must fit between ylo and yhi, but across the section only the centre is
    // bounded, so a gear may run over the sides. Other gears must be 6 units clear.
    auto isFree = [&](double x, double y, double R, bool skipParent) {
        if (!(y - R >= ylo && y + R <= yhi && x >= 10 && x <= 590)) return false;
        // Leaving out the last entry lets a new gear mesh with its parent while keeping clear of
        // the rest. The empty test stops the unsigned size from wrapping below zero.
        const std::size_t n = list.size() - (skipParent && !list.empty() ? 1 : 0);
        for (std::size_t i = 0; i < n; ++i)
            if (std::hypot(x - list[i].x, y - list[i].y) < R + list[i].R + 6) return false;
        return true;
    };
    Rng S = rngFrom(hash4(ctx.seed, 0x17));
    for (int i = 0; i < 8; ++i) {
        const double dx = S.next();
        // Chains start alternately in the left and right half, one per eighth of the span. With a
        // span of 960, chain 0 starts 60 below ylo, give or take 30.
        double x = (i % 2 == 0 ? 60 : 330) + 210 * dx;
        const double dy = S.next();
        double y = ylo + (i + 0.5) * span * 0.125 + (60 * dy - 30);
        const double dr = S.next();
        double R = 30 + 42 * dr;
        const double da = S.next();
        double a = 2 * kPi * da;
        double phase = S.next();
        const u32 chain = gearMats()[S.nextU32() & 3u];
        // Three to six gears is the upper limit for a chain; it ends sooner when no free place is
        // found.
        const int L = 3 + static_cast<int>(S.nextU32() & 3u);
        int k = 0;
        // The first gear is tested against the whole list. Later ones repeat the test they passed
        // as candidates, with the parent still last in the list, so a chain ends in the body
        // rather than here.
        while (isFree(x, y, R, k > 0)) {
            u32 colour = chain;
            // The extra material draw happens only on a colour change, which shifts the later
            // draws of S; changing this chance therefore moves the gears that follow as well.
            if (!(S.next() < 0.65)) colour = gearMats()[S.nextU32() & 3u];
            list.push_back({x, y, R, phase, colour, hash4(ctx.seed, word(i), word(k), 0x18)});
            // D is the overlap that lets the teeth interlock. For R = 50 it is 5.5, so a next gear
            // of radius 30 is centred 50 + 30 - 4.95 = 75.05 away, less than the sum of the radii.
            const double D = std::clamp(0.11 * R, 3.5, 8.0);
            bool found = false;
            double nx = 0, ny = 0, nR = 0, na = 0;
            // Up to eight tries, each within 1.4 radians of the current heading, so the chain
            // tends onward instead of folding back. The heading a changes only once a gear is
            // accepted.
            for (int t = 0; t < 8 && !found; ++t) {
                const double R2 = 18 + 52 * S.next();
                const double a2 = a - 1.4 + 2.8 * S.next();
                const double cx = x + (R + R2 - 0.9 * D) * std::cos(a2), cy = y + (R + R2 - 0.9 * D) * std::sin(a2);
                // The parent is the gear just appended: its teeth interlock.
                if (isFree(cx, cy, R2, true)) {
                    found = true;
                    nx = cx;
                    ny = cy;
                    nR = R2;
                    na = a2;
                }
            }
            if (!found) break;
            phase += 0.37;
            ++k;
            if (k >= L) break;
            x = nx;
            y = ny;
            R = nR;
            a = na;
        }
    }
    return list;
}

// Paints from the floor up: grating, loose plates, pipes, gears, then light. Apart from the gears,
// items are seeded by the number of their band, and the loops start a band early and end one late
// to catch those reaching in from next door.
void regionGears(cairo_t* cr, const Ctx& ctx) {
    // The height of 404 is a 400-unit tile plus 2 on either side; a taller tile would need this
    // changed.
    fillRect(cr, -2, ctx.top - 2, 604, 404, 0x1c1d21);
    cairo_set_line_width(cr, 1.2);
    for (int k = 0; k <= 66; ++k) {
        cairo_move_to(cr, 9.0 * k, ctx.top - 2);
        cairo_line_to(cr, 9.0 * k, ctx.bottom + 2);
    }
    src(cr, 0x2a2b30);
    cairo_stroke(cr);
    // Starting from a multiple of 9 makes the cross bars continue from one tile to the next.
    for (double y = 9 * std::floor(ctx.top / 9); y < ctx.bottom + 2; y += 9) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 600, y);
    }
    src(cr, 0x0c0c0f, 0.8);
    cairo_stroke(cr);

    for (int i = floorDiv(ctx.top, 200) - 1, last = floorDiv(ctx.bottom, 200) + 1; i <= last; ++i) {
        Rng R = rngFrom(hash4(ctx.seed, word(i), 0x15));
        for (int n = 0; n < 2; ++n) {
            const double w = 140 + 120 * R.next();
            const double h = 110 + 80 * R.next();
            // Plates may hang 40 over either side: w = 200 allows x from -40 to 440.
            const double x = (680 - w) * R.next() - 40;
            const double y = 200.0 * i - 20 + 140 * R.next();
            // The four draws come before these tests on purpose. Skipping earlier would leave the
            // second plate of the band with different numbers in tiles where the first is out of
            // reach.
            if (!(y + h + 10 >= ctx.top - 2 && y - 10 <= ctx.bottom + 2)) continue;
            // This test uses the section, not the tile, and keeps the plate and its shadow whole
            // and 118 clear of both section ends.
            if (!(y > ctx.secTop + 118 && y + h + 8 < ctx.secBottom - 118)) continue;
            record(ctx, kPlate, x, y, y + h + 8);
            fillRect(cr, x + 6, y + 8, w, h, kBlack, 0.4);
            plate(cr, x, y, w, h, 0x2c2d31, 1.6);
            rivetLine(cr, x + 6, y + 6, x + w - 6, y + 6, 14, 1.3, kSteel);
            rivetLine(cr, x + 6, y + h - 6, x + w - 6, y + h - 6, 14, 1.3, kSteel);
        }
    }

    for (int j = floorDiv(ctx.top, 330) - 1, last = floorDiv(ctx.bottom, 330) + 1; j <= last; ++j) {
        Rng R = rngFrom(hash4(ctx.seed, word(j), 0x16));
        if (R.next() < 0.3) continue;
        const double y = 330.0 * j + 30 + 270 * R.next();
        // The tile test and the section test can share one exit because R belongs to this band and
        // nothing after the loop body reads it.
        if (!(y + 20 >= ctx.top - 2 && y - 20 <= ctx.bottom + 2 && y - 20 > ctx.secTop + 118 &&
              y + 20 < ctx.secBottom - 118))
            continue;
        const double d = 10 + 6 * R.next();
        record(ctx, kPipe, 300, y - 20, y + 20);
        fillRect(cr, -2, y - d / 2 + 7, 604, d, kBlack, 0.45);
        pipeH(cr, -2, 602, y, d, kSteel);
        // Three brackets, each moved up to 40 from its station, so neighbours stay at least 140
        // apart and their 24-unit plates cannot collide.
        for (double p : {70.0, 290.0, 510.0}) {
            const double bx = p - 40 + 80 * R.next();
            fillRect(cr, bx - 7, y - d / 2 + 1, 24, d + 12, kBlack, 0.45);
            plate(cr, bx - 12, y - d / 2 - 6, 24, d + 12, kStrut, 1.2);
            rivet(cr, bx - 7, y - d / 2 - 2, 1.4, kBrass);
            rivet(cr, bx + 7, y + d / 2 + 2, 1.4, kBrass);
        }
    }

    for (const GearSpot& g : gearList(ctx)) {
        // The 12 units beyond R leave room for what gear() may draw outside the nominal radius.
        // Gears out of reach are not recorded for this tile either.
        if (!(g.y + g.R + 12 >= ctx.top - 2 && g.y - g.R - 12 <= ctx.bottom + 2)) continue;
        record(ctx, kGearSpot, g.x, g.y - g.R, g.y + g.R);
        gear(cr, g.x, g.y, g.R, g.colour, g.phase, g.seed);
    }

    for (int b = floorDiv(ctx.top, 260) - 1, last = floorDiv(ctx.bottom, 260) + 1; b <= last; ++b) {
        Rng R = rngFrom(hash4(ctx.seed, word(b), 0x19));
        const double gx = 40 + 520 * R.next();
        const double gy = 260.0 * b + 260 * R.next();
        if (gy + 70 >= ctx.top - 2 && gy - 70 <= ctx.bottom + 2) glow(cr, gx, gy, 70, 0x3a2810, 0.55);
    }
}

// ---- domes -------------------------------------------------------------------------------

namespace {

// A cell holds one large dome when big is set, otherwise a pair of small ones. R is filled in for
// both kinds, since the reach and section tests use it either way.
struct DomeCell {
    bool big = false;
    double cx = 0, cy = 0, R = 0;
    bool inSection = false;
};

// A pure function of the context, row and column, so regionDomes can ask about a neighbouring cell
// without having visited it and get the same answer from every tile.
DomeCell domeCell(const Ctx& ctx, int r, int c) {
    Rng A = rngFrom(hash4(ctx.seed, word(r), word(c), 0x20));
    const double a1 = A.next();
    const double a2 = A.next();
    const double a3 = A.next();
    const double a4 = A.next();
    DomeCell d;
    d.big = a1 < 0.78;
    // Odd rows move half a column to the right, giving a staggered layout. With middle draws, row
    // 1, column 0 is centred at 105 - 15 = 90; row 0, column 0 at -15.
    const double xoff = (r & 1) ? 105 : 0;
    d.cx = 210.0 * c + xoff - 15 + (36 * a2 - 18);
    d.cy = 230.0 * r + 115 + (36 * a3 - 18);
    d.R = 62 + 28 * a4;
    d.inSection = ctx.secTop + 118 < d.cy - 1.15 * d.R && d.cy + 1.15 * d.R < ctx.secBottom - 118;
    return d;
}

}  // namespace

// Runs over the cells twice: tubes first, then domes, so that the domes cover the tube ends, which
// run from centre to centre. In a single pass, a later tube would cross a dome already drawn.
void regionDomes(cairo_t* cr, const Ctx& ctx) {
    hullDeck(cr, ctx, true, 31);
    const int r0 = floorDiv(ctx.top, 230) - 1, r1 = floorDiv(ctx.bottom, 230) + 1;
    for (int r = r0; r <= r1; ++r)
        for (int c = -1; c <= 3; ++c) {
            const DomeCell d = domeCell(ctx, r, c);
            if (!d.big || !d.inSection) continue;
            Rng B = rngFrom(hash4(ctx.seed, word(r), word(c), 0x21));
            const DomeCell e = domeCell(ctx, r, c + 1);
            if (e.big && e.inSection) {
                // Drawn before the tile test, so that B stands at the same place for the downward
                // tube whichever tile is being painted. Whether it is drawn at all depends on the
                // neighbour, which does not vary by tile.
                const double v = B.next();
                if (v < 0.7 && ctx.top - 2 <= std::max(d.cy, e.cy) + 20 && std::min(d.cy, e.cy) - 20 <= ctx.bottom + 2)
                    glassTube(cr, d.cx, d.cy, e.cx, e.cy, 20);
            }
            // Picks the cell half a column to the right in the next row: c + 1 below an odd row, c
            // below an even one. Looking only right and down means a pair is considered once.
            const DomeCell s = domeCell(ctx, r + 1, (r & 1) ? c + 1 : c);
            if (s.big && s.inSection) {
                const double w = B.next();
                if (w < 0.5 && ctx.top - 2 <= s.cy + 20 && d.cy - 20 <= ctx.bottom + 2)
                    glassTube(cr, d.cx, d.cy, s.cx, s.cy, 18);
            }
        }
    for (int r = r0; r <= r1; ++r)
        for (int c = -1; c <= 3; ++c) {
            const DomeCell d = domeCell(ctx, r, c);
            // A big dome's soft shadow reaches 12 + 1.22 R below its centre,
            // further than R + 20: a tile below must still draw its tail.
            const double reach = std::max(d.R + 20, 1.25 * d.R + 12);
            if (!(d.inSection && ctx.top - 2 <= d.cy + reach && d.cy - d.R - 20 <= ctx.bottom + 2)) continue;
            record(ctx, kDome, d.cx, d.cy - 1.15 * d.R, d.cy + 1.15 * d.R);
            if (d.big) {
                dome(cr, d.cx, d.cy, d.R, hash4(ctx.seed, word(r), word(c), 0x22));
            } else {
                // The small pair has a fixed radius of 24 and is set on a diagonal about the cell
                // centre. The two use different hash tags so that they do not come out identical.
                dome(cr, d.cx - 26, d.cy - 14, 24, hash4(ctx.seed, word(r), word(c), 0x23));
                dome(cr, d.cx + 26, d.cy + 14, 24, hash4(ctx.seed, word(r), word(c), 0x24));
            }
        }
}

// ---- conveyor belts ----------------------------------------------------------------------

std::array<Belt, 3> beltLayout(const Ctx& ctx) {
    // Width is drawn before shift for each belt, from one stream, so an extra draw would move the
    // later belts. Despite the name, kCentres feeds the x from which belt() paints rightwards: the
    // first belt lies between 28 and 52.
    Rng S = rngFrom(hash4(ctx.seed, 52));
    constexpr double kCentres[3] = {40, 230, 420};
    std::array<Belt, 3> out;
    for (int i = 0; i < 3; ++i) {
        const double dw = S.next();
        const double dx = S.next();
        out[i] = {kCentres[i] - 12 + 24 * dx, 74 + 18 * dw};
    }
    return out;
}

namespace {

// U arrives already advanced by the draw that chose the kind of freight, and is taken by reference
// so that the crate goes on from there.
void crate(cairo_t* cr, double ix, double y, double iw, double h, Rng& U) {
    const u32 c = mixc(0x5a4329, 0x6a5232, U.next());
    plate(cr, ix, y, iw, h, c, 1.4);
    for (int k = 0; k < 9; ++k) {
        const double g0 = U.next();
        const double g1 = U.next();
        const double g2 = U.next();
        // Keeps the grain lines' ends 2 units inside the crate, while their control points stray
        // by up to 1.5 to bend them.
        const double yy = y + 2 + (h - 4) * g0;
        cairo_move_to(cr, ix + 2, yy);
        cairo_curve_to(cr, ix + 0.3 * iw, yy + 3 * g2 - 1.5, ix + 0.7 * iw, yy + 3 * g1 - 1.5, ix + iw - 2, yy);
    }
    src(cr, mixc(c, kBlack, 0.3), 0.35);
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
    // Gives three plank joints; stopping 2 short of the bottom leaves out a fourth on the edge
    // itself. For h = 40 they fall at 10, 20 and 30.
    for (double yy = y + h / 4; yy < y + h - 2; yy += h / 4) {
        cairo_move_to(cr, ix + 2, yy);
        cairo_line_to(cr, ix + iw - 2, yy);
    }
    src(cr, mixc(c, kBlack, 0.45), 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, ix + 3, y + 3);
    cairo_line_to(cr, ix + iw - 3, y + h - 3);
    src(cr, mixc(c, kBlack, 0.15));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double px : {ix, ix + iw - 4})
        for (double py : {y, y + h - 4}) plate(cr, px, py, 4, 4, kBrass, 0.6);
    cairo_new_path(cr);
    cairo_arc(cr, ix + 0.72 * iw, y + 0.32 * h, 0.12 * std::min(iw, h), 0, 2 * kPi);
    src(cr, 0x2A1E12, 0.55);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

void drum(cairo_t* cr, double ix, double y, double iw, double h, Rng& U) {
    // The drum is round in a slot that need not be square, so the shorter side sets its size: 50
    // by 36 gives a radius of 18, centred.
    const double cx = ix + iw / 2, cy = y + h / 2, R = std::min(iw, h) / 2;
    const u32 base = U.next() < 0.5 ? mixc(kBrass, kBlack, 0.15) : mixc(0x4a6a5c, kHullSteel, 0.3);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - R, cy - R, cx + R, cy + R);
    stop(g, 0, mixc(base, kWarm, 0.3));
    stop(g, 1, mixc(base, kBlack, 0.45));
    fillDisc(cr, cx, cy, R, g);
    for (double k : {0.82, 0.55}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, k * R, 0, 2 * kPi);
        src(cr, mixc(kBrass, kBlack, 0.5), 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    rivet(cr, cx + 0.3 * R, cy - 0.2 * R, 0.14 * R, kBrass);
}

void bundle(cairo_t* cr, double ix, double y, double iw, double h) {
    // Whole pipes only, so the rest of the width stays bare at the right: iw = 46 gives six pipes
    // filling 42. The two straps are drawn last to lie across them.
    const int n = static_cast<int>(std::floor(iw / 7));
    for (int k = 0; k < n; ++k) pipeV(cr, ix + 7 * k + 3.5, y, y + h, 6.5, k % 2 == 0 ? kCopper : kSteel);
    cairo_rectangle(cr, ix - 1, y + 0.3 * h, iw + 2, 3);
    cairo_rectangle(cr, ix - 1, y + 0.7 * h, iw + 2, 3);
    src(cr, 0x2A1E12);
    cairo_fill(cr);
}

// The bed, rails and freight are drawn under a clip to the belt's own extent; end rollers and
// drive boxes come after it is lifted because they reach outside.
void belt(cairo_t* cr, const Ctx& ctx, int i, double x, double w, double ya, double yb) {
    cairo_save(cr);
    cairo_rectangle(cr, x - 14, ya, w + 40, yb - ya);
    cairo_clip(cr);
    fillRect(cr, x + 6, ctx.top - 2, w + 16, 404, kBlack, 0.5);
    fillRect(cr, x, ctx.top - 2, w, 404, 0x17161A);
    for (double y = std::floor(ctx.top / 8) * 8 - 8; y < ctx.bottom + 8; y += 8) {
        fillRect(cr, x + 4, y, w - 8, 5.5, 0x2A2826);
        fillRect(cr, x + 4, y, w - 8, 1, 0x3A3734, 0.8);
    }
    for (double rx : {x - 9, x + w - 1}) {
        // The rail is laid out for the section and trimmed by the clip. A plate cut to the tile
        // would instead show its end edges at tile borders.
        plate(cr, rx, ctx.secTop - 4, 10, 1208, mixc(kHullSteel, kStrut, 0.35), 1.2);  // section-long
        for (double y = std::floor((ctx.top - 4) / 16) * 16; y < ctx.bottom + 4; y += 16) rivet(cr, rx + 5, y, 1.3, kBrass);
    }
    for (int j = floorDiv(ctx.top, 74) - 1, last = floorDiv(ctx.bottom, 74) + 1; j <= last; ++j) {
        Rng T = rngFrom(hash4(ctx.seed, word(j), word(i), 53));
        if (T.next() < 0.4) continue;
        const double e2 = T.next();
        const double e3 = T.next();
        const double e4 = T.next();
        const double e5 = T.next();
        // Freight takes from 50% to 78% of the belt width and keeps 5 units off both sides. With w
        // = 80 and e2 = 0.5, iw is 51.2 and ix has 18.8 units of play.
        const double iw = w * (0.5 + 0.28 * e2), h = 34 + 26 * e3;
        // An item may start so low in its 74-unit slot that half of it hangs into the next: h = 40
        // can start at 54 and end at 94. Where two overlap, the one further down is painted on
        // top.
        const double ix = x + 5 + (w - iw - 10) * e4, y = 74.0 * j + (74 - h / 2) * e5;
        // The last two conditions keep freight 30 clear of the belt ends, where the rollers are
        // drawn afterwards.
        if (!(y + h + 10 >= ctx.top - 2 && y - 5 <= ctx.bottom + 2 && y >= ya + 30 && y + h <= yb - 30)) continue;
        record(ctx, kFreight, ix, y, y + h);
        fillRect(cr, ix + 5, y + 7, iw, h, kBlack, 0.45);
        // The kind and its details come from a stream of their own, so changes inside crate() or
        // drum() leave the placement of freight untouched.
        Rng U = rngFrom(hash4(ctx.seed, word(j), word(i), 54));
        const double u1 = U.next();
        if (u1 < 0.55)
            crate(cr, ix, y, iw, h, U);
        else if (u1 < 0.8)
            drum(cr, ix, y, iw, h, U);
        else
            bundle(cr, ix, y, iw, h);
    }
    cairo_restore(cr);

    for (double e : {ya, yb}) {
        if (!(e + 30 >= ctx.top - 2 && e - 30 <= ctx.bottom + 2)) continue;
        // Mirrors the housing so that it sticks out 6 units past either end: ya - 6 to ya + 22,
        // and yb - 22 to yb + 6. The exact comparison is sound because e is a copy of ya or yb.
        const double ey = e == ya ? e - 6 : e - 22;
        fillRect(cr, x - 7, ey + 9, w + 28, 28, kBlack, 0.5);
        plate(cr, x - 14, ey, w + 28, 28, mixc(kHullSteel, kStrut, 0.45), 1.5);
        pipeH(cr, x - 4, x + w + 4, ey + 14, 14, kSteel);
        for (double gx : {x - 9, x + w + 9}) gear(cr, gx, ey + 14, 8, kBrass, 0.3, hash4(ctx.seed, word(i), 66));
    }
    for (int k = floorDiv(ctx.top, 260) - 1, last = floorDiv(ctx.bottom, 260) + 1; k <= last; ++k) {
        Rng V = rngFrom(hash4(ctx.seed, word(k), word(i), 55));
        const double by = 260.0 * k + 200 * V.next();
        // Drive boxes stay at least 40 from the belt ends, clear of the end housings.
        if (!(by + 60 >= ctx.top - 2 && by - 30 <= ctx.bottom + 2 && by >= ya + 40 && by + 50 <= yb - 40)) continue;
        // This is the outer edge of the right-hand rail, which spans x + w - 1 to x + w + 9, so
        // the box sits flush against it.
        const double bx = x + w + 9;
        fillRect(cr, bx + 5, by + 7, 30, 44, kBlack, 0.45);
        plate(cr, bx, by, 30, 44, mixc(kHullSteel, 0x4a6a5c, 0.35), 1.3);
        const double phase = V.next();
        gear(cr, bx + 15, by + 15, 10, kBrass, phase, hash4(ctx.seed, word(k), word(i), 56));
        fillRect(cr, bx + 6, by + 31, 18, 8, kBlack, 0.6);
        glow(cr, bx + 24, by + 35, 6, 0x309040, 0.55);
    }
}

// Draws one arm per 300-unit band, standing in a gap between two belts and reaching over one of
// them. It depends on beltLayout for both places, so belts that move take the arm along.
void transferArm(cairo_t* cr, const Ctx& ctx, const std::array<Belt, 3>& belts, int m, double ya, double yb) {
    Rng A = rngFrom(hash4(ctx.seed, word(m), 57));
    // Chooses the first or second gap; p is 0 or 1, so p + 1 stays within the three belts.
    const int p = static_cast<int>(A.nextU32() & 1u);
    const double ay = 300.0 * m + 40 + 220 * A.next();
    // The 90 units allow for the hand, up to 50 above or below the base, and the elbow, up to 55
    // above it, with their thickness and shadow. Returning before the remaining draws is harmless
    // because A is local.
    if (!(ay + 90 >= ctx.top - 2 && ay - 90 <= ctx.bottom + 2 && ya + 70 <= ay && ay <= yb - 70)) return;
    const Belt &b0 = belts[p], &b1 = belts[p + 1];
    const double tx = A.next() < 0.5 ? b0.x + b0.w / 2 : b1.x + b1.w / 2;
    const double bx = (b0.x + b0.w + b1.x) / 2 + 4;
    const double e = A.next();
    const double e2 = A.next();
    // The elbow is near the middle between base and hand but lifted by 30, which keeps the arm
    // bent even when both are level. With e = 0.5, ey equals ay and the elbow lies at ay - 30.
    const double ey = ay + 100 * e - 50, ex = (tx + bx) / 2 + 20 * e2 - 10, ey2 = (ey + ay) / 2 - 30;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Strokes the same two-part line with a shift, so one shape serves as shadow, body and glint;
    // the calls below must keep that order.
    auto arm = [&](double o, u32 c, double alpha, double width) {
        cairo_move_to(cr, bx + o, ay + o);
        cairo_line_to(cr, ex + o, ey2 + o);
        cairo_line_to(cr, tx + o, ey + o);
        src(cr, c, alpha);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    arm(12, kBlack, 0.4, 8);
    arm(0, kStrut, 1, 8);
    arm(-1.6, mixc(kBrass, kWarm, 0.25), 1, 2);
    // The round cap was set for the arm and would otherwise carry over to whatever is stroked next
    // on this context.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    softShadow(cr, bx + 4, ay + 5, 16, 0.5);
    gear(cr, bx, ay, 14, kBrass, 0.2, hash4(ctx.seed, word(m), 58));
    rivet(cr, ex, ey2, 4, kBrass);
    cairo_move_to(cr, tx - 7, ey + 6);
    cairo_line_to(cr, tx - 5, ey - 4);
    cairo_line_to(cr, tx + 5, ey - 4);
    cairo_line_to(cr, tx + 7, ey + 6);
    src(cr, kAxle);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    rivet(cr, tx, ey - 4, 3, kBrass);
}

}  // namespace

// The belts are painted first and the arms afterwards, so that an arm lies over both its
// neighbours and their freight. Pools of light come last and tint everything below them.
void regionBelts(cairo_t* cr, const Ctx& ctx) {
    hullDeck(cr, ctx, true, 51);
    const std::array<Belt, 3> belts = beltLayout(ctx);
    const double ya = ctx.secTop + 130, yb = ctx.secBottom - 130;
    // Skips the belts in tiles beyond their ends; the 30 units cover the housings there.
    if (yb + 30 >= ctx.top - 2 && ctx.bottom + 2 >= ya - 30)
        for (int i = 0; i < 3; ++i) belt(cr, ctx, i, belts[i].x, belts[i].w, ya, yb);
    for (int m = floorDiv(ctx.top, 300) - 1, last = floorDiv(ctx.bottom, 300) + 1; m <= last; ++m)
        transferArm(cr, ctx, belts, m, ya, yb);
    for (int n = floorDiv(ctx.top, 180) - 1, last = floorDiv(ctx.bottom, 180) + 1; n <= last; ++n) {
        Rng L = rngFrom(hash4(ctx.seed, word(n), 59));
        const u32 q = L.nextU32();
        const double ly = 180.0 * n + 180 * L.next();
        if (ly + 60 >= ctx.top - 2 && ly - 60 <= ctx.bottom + 2) glow(cr, belts[q % 3].x + 40, ly, 60, 0x3a2c14, 0.6);
    }
}

// ---- dry dock --------------------------------------------------------------------------------

Pit pitOf(const Ctx& ctx) {
    // Measures the pit and ship from the section alone. With 1200 units from secTop at 0, the pit
    // runs from 170 to 1030, the bow is at 210 and the stern at 990, and the build line falls
    // between 537.6 and 756.
    Pit p;
    p.y0 = ctx.secTop + 170;
    p.y1 = ctx.secBottom - 170;
    Rng D = rngFrom(hash4(ctx.seed, 12));
    p.x0 = 95 + 35 * D.next();
    p.x1 = 600 - (95 + 35 * D.next());
    p.bow = p.y0 + 40;
    const double L = (p.y1 - p.y0) - 80;
    p.stern = p.bow + L;
    // The pit's sides are drawn separately, so its middle can lie up to 17.5 from x = 300, on
    // which the ship is centred. Of the 42 units taken off here, at least 24.5 remain as clearance
    // on the tighter side.
    p.beam = (p.x1 - p.x0) / 2 - 42;
    p.buildLine = p.bow + L * (0.42 + 0.28 * D.next());
    return p;
}

// Gives zero outside the ship, so callers may pass any y. The pieces meet without a step: the bow
// curve reaches beam at t = 0.45, the side runs straight to 0.9, then narrows to 70% of beam at
// the stern.
double hullHalfWidth(const Pit& p, double y) {
    const double t = (y - p.bow) / (p.stern - p.bow);
    if (t < 0 || t > 1) return 0;
    // The power below 1 fills out the bow: halfway along it, the sine is 0.707 but the width is
    // already 0.77 of beam.
    if (t < 0.45) return p.beam * std::pow(std::sin(t / 0.45 * kPi / 2), 0.75);
    if (t <= 0.9) return p.beam;
    return p.beam * (1 - 3 * (t - 0.9));
}

namespace {

// Leaves a closed rounded rectangle as the current path, grown by k on all sides. Cairo joins
// successive arcs with straight lines, which form the sides. The corner radius stays 26 whatever k
// is.
void pitRim(cairo_t* cr, const Pit& p, double k) {
    const double x0 = p.x0 - k, y0 = p.y0 - k, x1 = p.x1 + k, y1 = p.y1 + k, r = 26;
    cairo_new_path(cr);
    cairo_arc(cr, x0 + r, y0 + r, r, kPi, 1.5 * kPi);
    cairo_arc(cr, x1 - r, y0 + r, r, 1.5 * kPi, 2 * kPi);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, 0.5 * kPi);
    cairo_arc(cr, x0 + r, y1 - r, r, 0.5 * kPi, kPi);
    cairo_close_path(cr);
}

// Traces the whole ship rather than the tile's part, so the points match between tiles. The offset
// serves the cast shadow.
void hullOutline(cairo_t* cr, const Pit& p, double dx, double dy) {
    std::vector<double> ys;
    for (double y = p.bow; y <= p.stern; y += 8) ys.push_back(y);
    // The 8-unit steps rarely land on the stern, so it is added to finish the hull at its true
    // length; if they do land there, the repeated point changes nothing.
    ys.push_back(p.stern);
    cairo_new_path(cr);
    for (std::size_t i = 0; i < ys.size(); ++i) {
        const double x = 300 + hullHalfWidth(p, ys[i]) + dx, y = ys[i] + dy;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    // Testing before the decrement lets the unsigned index run down to 0 and stop without
    // wrapping.
    for (std::size_t i = ys.size(); i-- > 0;) cairo_line_to(cr, 300 - hullHalfWidth(p, ys[i]) + dx, ys[i] + dy);
    cairo_close_path(cr);
}

// Draws the unplated skeleton: ribs near the tile, then the lengthwise strips and the keel over
// the full built length. It runs before the plating in ship(), which covers its lower end.
void shipFrame(cairo_t* cr, const Ctx& ctx, const Pit& p) {
    const double B = p.beam;
    for (double y = std::floor((ctx.top - 30) / 22) * 22; y < ctx.bottom + 30; y += 22) {
        const double t = (y - p.bow) / (p.stern - p.bow), h = hullHalfWidth(p, y);
        // Ribs run 30 past the build line because the plate columns start at uneven heights there
        // and leave some frame showing.
        if (!(t >= 0 && t <= 1 && h >= 4 && y <= p.buildLine + 30)) continue;
        // Rib tips sweep towards the bow in proportion to the width, by 14 at full beam and 7 at
        // half, so narrow ribs keep the same look.
        const double q = 14 * h / B;
        // Each rib in three passes: its shadow, the rib, its glint.
        for (int pass = 0; pass < 3; ++pass) {
            const double ox = pass == 0 ? 5 : 0, oy = pass == 0 ? 5 : pass == 2 ? -1.4 : 0;
            for (int s : {-1, 1}) {
                cairo_move_to(cr, 300 + ox, y + oy);
                cairo_curve_to(cr, 300 + 0.5 * s * h + ox, y + oy, 300 + 0.9 * s * h + ox, y - 0.5 * q + oy, 300 + s * h + ox,
                               y - q + oy);
            }
            if (pass == 0) {
                src(cr, kBlack, 0.45);
                cairo_set_line_width(cr, 4.5);
            } else if (pass == 1) {
                src(cr, mixc(kCopper, kBlack, 0.15));
                cairo_set_line_width(cr, 4.5);
            } else {
                src(cr, mixc(kCopper, kWarm, 0.3));
                cairo_set_line_width(cr, 1.2);
            }
            cairo_stroke(cr);
        }
    }
    for (double f : {0.45, 0.82})
        for (int s : {-1, 1}) {
            cairo_new_path(cr);
            bool first = true;
            for (double y = p.bow + 20; y < p.buildLine + 20; y += 8) {
                // Each strip keeps a fixed share of the half width, so it closes in with the hull
                // towards the bow; the lift of 6 * f follows the upward curve of the ribs.
                const double x = 300 + s * f * hullHalfWidth(p, y);
                if (first)
                    cairo_move_to(cr, x, y - 6 * f);
                else
                    cairo_line_to(cr, x, y - 6 * f);
                first = false;
            }
            src(cr, kBlack, 0.4);
            cairo_set_line_width(cr, 3);
            // The path is kept so that the narrower brass line can be stroked over the same
            // points, leaving half a unit of dark on both sides.
            cairo_stroke_preserve(cr);
            src(cr, mixc(kBrass, kHullSteel, 0.3));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    plate(cr, 296, p.bow - 6, 8, p.buildLine - p.bow + 30, kCopper, 1.0);
}

// Needs the build line more than 86 above the stern, which ship() checks; otherwise the list of
// points could be empty. It sets a clip and leaves it in place, relying on the restore in ship()
// to remove it.
void shipDeck(cairo_t* cr, const Ctx& ctx, const Pit& p) {
    const double B = p.beam, yB = p.buildLine, yE = p.stern;
    std::vector<double> ys;
    for (double y = yB + 46; y <= yE - 11; y += 6) ys.push_back(y);
    cairo_new_path(cr);
    for (std::size_t i = 0; i < ys.size(); ++i) {
        const double h = hullHalfWidth(p, ys[i]);
        // The deck edge lies 11 inside the hull and collapses onto the centre line where the hull
        // is too narrow, instead of crossing over.
        const double x = h > 11 ? 300 + (h - 11) : 300;
        if (i == 0)
            cairo_move_to(cr, x, ys[i]);
        else
            cairo_line_to(cr, x, ys[i]);
    }
    for (std::size_t i = ys.size(); i-- > 0;) {
        const double h = hullHalfWidth(p, ys[i]);
        cairo_line_to(cr, h > 11 ? 300 - (h - 11) : 300, ys[i]);
    }
    cairo_close_path(cr);
    src(cr, kBlack, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    cairo_clip(cr);
    const u32 base = mixc(0x5a4329, kAxle, 0.28);
    // Painted over the whole deck first because the 33 planks span only x 196 to 410.5, which a
    // wide ship exceeds.
    src(cr, base);
    cairo_paint(cr);
    for (int k = -16; k <= 16; ++k) {
        const double px = 300 + 6.5 * k;
        Rng P = rngFrom(hash4(ctx.seed, word(k + 40), 17));
        const double tint = P.next();
        fillRect(cr, px, ctx.top - 2, 6.5, 404, mixc(base, k % 2 == 0 ? 0x3a2c1c : 0x5e4830, 0.2 + 0.4 * tint));
        fillRect(cr, px + 6, ctx.top - 2, 0.6, 404, 0x1C140C, 0.7);
        const double off = 90 * P.next();
        // Joints repeat at 90 from an offset that belongs to the plank. Counting from that offset
        // rather than the tile's top keeps them in place from tile to tile.
        for (int i = static_cast<int>(std::floor((ctx.top - 90 - off) / 90)); ; ++i) {
            const double y = off + 90.0 * i;
            if (y >= ctx.bottom + 2) break;
            if (y > ctx.top - 90) fillRect(cr, px, y, 6.5, 0.7, 0x1C140C, 0.7);
        }
    }
    const double len = yE - (yB + 46), yH = yB + 46 + 0.42 * len, bw = 0.95 * B;
    if (yH + 114 >= ctx.top - 2 && yH - 60 <= ctx.bottom + 2) {
        fillRect(cr, 300 - bw / 2 + 7, yH + 9, bw, 74, kBlack, 0.45);
        plate(cr, 300 - bw / 2, yH, bw, 74, mixc(kHullSteel, 0x4a6a5c, 0.3), 1.6);
        rivetLine(cr, 300 - bw / 2 + 4, yH + 4, 300 + bw / 2 - 4, yH + 4, 9, 1.1, kBrass);
        // Splits the front into three equal steps with 8 units between windows: bw = 144 gives
        // steps of 40 and windows 32 wide.
        const double ww = (bw - 24) / 3 - 8;
        for (int j = 0; j < 3; ++j) {
            const double wx = 300 - bw / 2 + 12 + j * (bw - 24) / 3;
            fillRect(cr, wx, yH + 16, ww, 22, 0x14181A);
            glow(cr, wx + ww / 2, yH + 27, 0.7 * ww, 0x5a3c14, 0.6);
            fillRect(cr, wx + 1, yH + 17, 0.4 * ww, 3, 0xE0F0E8, 0.15);
        }
        const double fx = 300 + 0.18 * bw, fy = yH + 100;
        softShadow(cr, fx + 8, fy + 10, 15, 0.6);
        cairo_pattern_t* g = cairo_pattern_create_linear(fx - 14, fy - 14, fx + 14, fy + 14);
        stop(g, 0, mixc(kCopper, kWarm, 0.3));
        stop(g, 1, mixc(kCopper, kBlack, 0.5));
        fillDisc(cr, fx, fy, 14, g);
        disc(cr, fx, fy, 9.5, 0x0A0806);
        cairo_new_path(cr);
        cairo_arc(cr, fx, fy, 12, 0, 2 * kPi);
        src(cr, kBrass);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    const double hs[2][2] = {{300 - 0.35 * B, yB + 86}, {300 + 0.15 * B, yE - 40}};
    for (const auto& h : hs)
        if (h[1] + 14 >= ctx.top - 2 && h[1] - 14 <= ctx.bottom + 2) hatch(cr, h[0], h[1], 12);
}

// The order carries the effect: shadow, open frame, then plating and deck clipped to the hull, and
// the brass outline last to cover the clipped edge.
void ship(cairo_t* cr, const Ctx& ctx, const Pit& p) {
    hullOutline(cr, p, 10, 14);
    src(cr, kBlack, 0.45);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    shipFrame(cr, ctx, p);
    cairo_save(cr);
    hullOutline(cr, p, 0, 0);
    cairo_clip(cr);
    for (int c = -9; c <= 9; ++c) {
        const double x = 167 + 14.0 * (c + 9);
        Rng K = rngFrom(hash4(ctx.seed, word(c + 20), 13));
        // A random step of up to 34 plus 1.5 per column from the middle gives the unfinished edge
        // its ragged look, with the outer columns starting lower on average.
        double py = p.buildLine + 34 * K.next() + 1.5 * std::abs(c);
        // Plates run only downwards from py, so a column starting below the tile has nothing to
        // show; the unused colour draw does not matter because K belongs to this column.
        if (py > ctx.bottom + 4) continue;
        const u32 colour = mixc(0x4c4640, kStrut, 0.5 * K.next());
        // Plates are stepped from the column's own start, not from the tile, and the last may pass
        // the stern, where the hull clip trims it.
        for (; py < p.stern + 4; py += 64) {
            if (!(py + 64 >= ctx.top - 2 && py <= ctx.bottom + 2)) continue;
            plate(cr, x, py, 14, 64, colour, 1.0);
            rivetLine(cr, x + 3.5, py + 4, x + 3.5, py + 60, 7, 0.8, kBrass);
        }
    }
    if (p.buildLine + 46 < p.stern - 40) shipDeck(cr, ctx, p);
    // Drops the hull clip together with the one shipDeck() left; the outline below would otherwise
    // lose its outer half.
    cairo_restore(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    hullOutline(cr, p, 0, 0);
    src(cr, mixc(kBrass, kBlack, 0.2), 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// Places one lamp at most per 120-unit band, and none beyond the ship's ends. The side and
// distance scale with the hull's width at that height, from 30% to 100% of it, so lamps stay on
// the ship at the narrow bow.
void workLight(cairo_t* cr, const Ctx& ctx, const Pit& p, int n) {
    Rng R = rngFrom(hash4(ctx.seed, word(n), 14));
    const double ly = 120.0 * n + 120 * R.next();
    if (!(p.bow <= ly && ly <= p.stern)) return;
    const double side = R.next() >= 0.5 ? 1 : -1;
    const double lx = 300 + (0.3 + 0.7 * R.next()) * side * hullHalfWidth(p, ly);
    glow(cr, lx, ly, 46, 0x40301a, 0.5);
    // Below this cut the lamp also gets a hot core and five short sparks, 3 to 8 units long; the
    // others remain a dim pool of light.
    if (!(R.next() < 0.6)) return;
    glow(cr, lx, ly, 9, 0xffb050, 0.8);
    disc(cr, lx, ly, 1.3, 0xFFE4B0, 0.9);
    for (int k = 0; k < 5; ++k) {
        const double g = R.next();
        const double g2 = R.next();
        const double a = 2 * kPi * g, l = 3 + 5 * g2;
        cairo_move_to(cr, lx, ly);
        cairo_line_to(cr, lx + l * std::cos(a), ly + l * std::sin(a));
    }
    src(cr, 0xFFC070, 0.7);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

void gantry(cairo_t* cr, const Ctx& ctx, const Pit& p, int g) {
    Rng G = rngFrom(hash4(ctx.seed, word(g), 15));
    const double gy = 280.0 * g + 40 + 180 * G.next();
    // Tests the pit and the tile together: a gantry is left out if it would stand too near either
    // end of the pit, and otherwise drawn whole in the tiles it reaches.
    if (!(p.y0 + 30 <= gy && gy <= p.y1 - 60 && gy + 50 >= ctx.top - 2 && gy - 10 <= ctx.bottom + 2)) return;
    trussH(cr, p.x0 - 30, p.x1 + 30, gy, 22, mixc(kHullSteel, kStrut, 0.4), true);
    for (double ex : {p.x0 - 30, p.x1 + 30}) {
        plate(cr, ex - 12, gy - 6, 24, 34, mixc(kBrass, kHullSteel, 0.3), 1.4);
        rivet(cr, ex - 7, gy - 1, 1.5, kBrass);
        rivet(cr, ex + 7, gy + 23, 1.5, kBrass);
    }
    // Keeps the trolley over the pit: its left side runs from x0 + 40 to x1 - 60, so with a width
    // of 34 it ends at least 26 short of the right wall.
    const double tx = p.x0 + 40 + G.next() * ((p.x1 - 60) - (p.x0 + 40));
    fillRect(cr, tx + 6, gy + 5, 34, 30, kBlack, 0.45);
    plate(cr, tx, gy - 4, 34, 30, kStrut, 1.3);
    const double phase = G.next();
    gear(cr, tx + 17, gy + 11, 9, kBrass, phase, hash4(ctx.seed, word(g), 16));
    cairo_move_to(cr, tx + 17, gy + 26);
    cairo_line_to(cr, tx + 24, gy + 54);
    src(cr, 0x0C0C0E, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    glow(cr, tx + 30, gy - 1, 7, 0xa04020, 0.6);
}

}  // namespace

// Paints the dock from the bottom up: rim, floor, ship, wall shade, lamps, gantries. What lies in
// the pit is drawn under a clip to its rounded edge, and the gantries after it because they span
// the rim.
void regionDock(cairo_t* cr, const Ctx& ctx) {
    hullDeck(cr, ctx, true, 11);
    const Pit p = pitOf(ctx);
    if (ctx.top - 40 > p.y1 || p.y0 > ctx.bottom + 40) return;
    record(ctx, kPit, 300, p.y0, p.y1);
    const double W = p.x1 - p.x0;
    // The rings are nested by growing the same shape less each time, so the dark outer one must
    // come first and the inner clip at 0 last.
    pitRim(cr, p, 14);
    src(cr, kBlack, 0.5);
    cairo_fill(cr);
    pitRim(cr, p, 12);
    src(cr, mixc(kStrut, kHullSteel, 0.3));
    cairo_fill(cr);
    pitRim(cr, p, 8);
    src(cr, mixc(kBrass, kWarm, 0.1), 0.7);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    pitRim(cr, p, 3);
    src(cr, 0x53545A, 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    cairo_save(cr);
    pitRim(cr, p, 0);
    cairo_clip(cr);
    // Limits the floor fill to the tile and the pit; the early return above allows 40 units of
    // distance, so the height can come out negative, and the pit clip then hides the result.
    const double fy0 = std::max(ctx.top - 10, p.y0), fy1 = std::min(ctx.bottom + 10, p.y1);
    cairo_pattern_t* floor = cairo_pattern_create_linear(p.x0, 0, p.x1, 0);
    stop(floor, 0, 0x101116);
    stop(floor, 0.5, 0x1D1E23);
    stop(floor, 1, 0x15161A);
    cairo_rectangle(cr, p.x0, fy0, W, fy1 - fy0);
    fillWith(cr, floor);
    for (double x = p.x0 + 20; x < p.x1; x += 40) {
        cairo_move_to(cr, x, ctx.top - 4);
        cairo_line_to(cr, x, ctx.bottom + 4);
    }
    for (double y = std::floor(ctx.top / 40) * 40; y < ctx.bottom + 4; y += 40) {
        cairo_move_to(cr, p.x0, y);
        cairo_line_to(cr, p.x1, y);
    }
    src(cr, 0x2A2B30, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The blocks are centred on x = 300 beneath the keel and laid before the ship, so they show
    // through the open frame and vanish under the plating.
    for (double y = std::floor(ctx.top / 60) * 60; y < ctx.bottom + 30; y += 60) plate(cr, 286, y, 28, 14, 0x5a4329, 1.0);

    ship(cr, ctx, p);

    // Shades the left and upper walls over 34 units. Coming after the ship lets the shade fall on
    // it too, and coming before the lamps keeps their light undimmed.
    cairo_pattern_t* left = cairo_pattern_create_linear(p.x0, 0, p.x0 + 34, 0);
    stop(left, 0, kBlack, 0.6);
    stop(left, 1, kBlack, 0);
    cairo_rectangle(cr, p.x0, p.y0, 34, p.y1 - p.y0);
    fillWith(cr, left);
    cairo_pattern_t* upper = cairo_pattern_create_linear(0, p.y0, 0, p.y0 + 34);
    stop(upper, 0, kBlack, 0.6);
    stop(upper, 1, kBlack, 0);
    cairo_rectangle(cr, p.x0, p.y0, W, 34);
    fillWith(cr, upper);
    for (int n = floorDiv(ctx.top, 120) - 1, last = floorDiv(ctx.bottom, 120) + 1; n <= last; ++n) workLight(cr, ctx, p, n);
    cairo_restore(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);

    // Runs after the clip is lifted because the gantry's end plates stand up to 42 units outside
    // the pit walls.
    for (int g = floorDiv(ctx.top, 280) - 1, last = floorDiv(ctx.bottom, 280) + 1; g <= last; ++g) gantry(cr, ctx, p, g);
}

}  // namespace gfx::w7
