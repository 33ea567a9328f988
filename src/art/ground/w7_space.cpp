// The Orbital Shipyard's openings: ragged rifts torn into the hull with
// teeth, beam stubs and bridging trusses, and the open space seen through
// them (nebulae, a banded planet, stars).
#include <algorithm>
#include <cmath>

#include "art/ground/w7_internal.h"
#include "gfx/core/noise.h"

namespace gfx::w7 {

namespace {

// Clamped cubic ease from 0 to 1 with zero slope at both ends, so a taper built on it joins its
// flat part without a kink; smooth(0.5) is 0.5.
double smooth(double t) { return t < 0 ? 0 : t > 1 ? 1 : t * t * (3 - 2 * t); }

// Both palettes are indexed with a literal % 3 in spaceFill, so a colour added here also needs
// that modulus changed.
constexpr u32 kNebulae[3] = {0x2a1840, 0x10303a, 0x301a24};
constexpr u32 kStars[3] = {0xd8e0ff, 0xfff0d8, 0xb8d0ff};
constexpr u32 kSpace = 0x05060c;

}  // namespace

// The product of two eases brings the width to zero at yA and yB and outside them, and to full
// size 260 units in from either end. In an opening shorter than 520 the two tapers overlap and the
// full width is not reached.
double Opening::halfWidth(double y) const {
    const double taper = smooth((y - yA) / 260) * smooth((yB - y) / 260);
    return taper * W * (1 + 0.33 * std::sin(0.0057 * y + phaseW) + 0.44 * (gfx::noise::fbm(y / 70, 3.1, 3, noise) - 0.5));
}

double Opening::centre(double y) const { return cx + amp * std::sin(0.0031 * y + phaseC); }

// The fine jitter is not scaled by the taper, so at the tips the two edges need not meet even
// though halfWidth is zero. Left and right use different noise seeds, which keeps the sides from
// mirroring one another.
double Opening::left(double y) const {
    return centre(y) - halfWidth(y) - 18 * (gfx::noise::value(y / 23, 1.7, noise + 1) - 0.5);
}

double Opening::right(double y) const {
    return centre(y) + halfWidth(y) + 18 * (gfx::noise::value(y / 23, 5.3, noise + 2) - 0.5);
}

// Built from the seed, the section and the id, with no tile bounds, so neighbouring tiles rebuild
// the same opening. The draws are taken in a fixed order; one inserted early would change the
// later fields. A draw of 0.25 for amp gives 2 * sway * 0.25 - sway, that is -sway / 2.
Opening openingOf(const Ctx& ctx, double cx, double W, double sway, u32 id) {
    Rng G = rngFrom(hash4(ctx.seed, 0x48, id));
    Opening o;
    o.cx = cx;
    o.W = W;
    o.sway = sway;
    o.phaseW = 6.28 * G.next();
    o.phaseC = 6.28 * G.next();
    o.amp = 2 * sway * G.next() - sway;
    o.yA = ctx.secTop + 118 + 120 * G.next();
    o.yB = ctx.secBottom - 118 - 120 * G.next();
    o.noise = hash4(ctx.seed, 0x49, id);
    return o;
}

// Gives one candidate per 320-unit band, again without tile bounds. For k = 2 and a first draw of
// 0.5, y is 640 + 40 + 110 = 790. The height is filled in even when the bridge is absent, so
// callers must test present.
Bridge bridgeOf(const Ctx& ctx, u32 id, int k) {
    Rng B = rngFrom(hash4(ctx.seed, word(k), 0x4e, id));
    const double y = 320.0 * k + 40 + 220 * B.next();
    const bool present = !(B.next() < 0.35);
    return {present, y};
}

// The opening's own range, not the tile's: a bridge is drawn whole in every
// tile it reaches, or in none.
bool bridgeFits(const Opening& o, double yb) {
    // The larger margin at the lower end leaves room for the end plates, which reach 29 below yb,
    // and the width limit keeps bridges out of the tapering tips.
    return o.yA + 10 <= yb && yb <= o.yB - 30 && o.halfWidth(yb) >= 40;
}

namespace {

// The 4-unit steps of a traced edge lie on one grid of drawing y: started
// at the tile's own range they would fall elsewhere in each tile, and the
// jagged edge would shift at every tile edge.
double gridBelow(double y) { return 4 * std::floor(y / 4); }
double gridAbove(double y) { return 4 * std::ceil(y / 4); }

// Builds one closed polygon, down the left edge and back up the right, widened by d on both sides.
// It leaves the path current for the caller to fill, stroke or clip. Both sides visit the same
// rows: from 10 to 21 they use 8, 12, 16, 20 and 24.
void outline(cairo_t* cr, const Opening& o, double yStart, double yEnd, double d) {
    cairo_new_path(cr);
    bool first = true;
    for (double y = gridBelow(yStart); y <= yEnd + 4; y += 4) {
        if (first)
            cairo_move_to(cr, o.left(y) - d, y);
        else
            cairo_line_to(cr, o.left(y) - d, y);
        first = false;
    }
    for (double y = gridAbove(yEnd); y >= yStart - 4; y -= 4) cairo_line_to(cr, o.right(y) + d, y);
    cairo_close_path(cr);
}

// Rows sit on multiples of 17 and are seeded by row number, so a tooth crossing a tile edge has
// the same shape in both tiles.
void teeth(cairo_t* cr, const Ctx& ctx, const Opening& o, u32 id, double yStart, double yEnd) {
    for (int k = floorDiv(yStart, 17) - 1, last = floorDiv(yEnd, 17) + 1; k <= last; ++k) {
        const double y = 17.0 * k;
        if (!(yStart + 4 <= y && y <= yEnd - 4 && o.halfWidth(y) >= 20)) continue;
        Rng T = rngFrom(hash4(ctx.seed, word(k), 0x50, id));
        for (int s : {-1, 1}) {
            const double ex = s < 0 ? o.left(y) : o.right(y);
            // A skipped tooth uses one draw and a drawn one five, so the right tooth depends on
            // whether the left exists. This stays repeatable because T restarts for the row.
            if (T.next() < 0.45) continue;
            const double a = T.next();
            const double b = T.next();
            const double c = T.next();
            const double hb = 4 + 5 * b;
            // The sign s points out into the hull, so subtracting moves the tip into the opening:
            // on the left edge with a = 0.5 it lies 10.5 to the right of ex. The base starts 3
            // units back in the hull, leaving no gap at the ragged edge.
            const double tipX = ex - (5 + 11 * a) * s, tipY = y - 6 + 12 * c;
            cairo_new_path(cr);
            cairo_move_to(cr, ex + 3 * s, y - hb);
            cairo_line_to(cr, tipX, tipY);
            cairo_line_to(cr, ex + 3 * s, y + hb);
            cairo_close_path(cr);
            const double d = T.next();
            const u32 colour = mixc(kHullSteel, 0x4a4038, d);
            src(cr, colour);
            cairo_fill_preserve(cr);
            src(cr, kBlack, 0.6);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            cairo_move_to(cr, ex + 3 * s, y - hb);
            cairo_line_to(cr, tipX, tipY);
            src(cr, mixc(colour, kWarm, 0.35), 0.7);
            cairo_stroke(cr);
        }
    }
}

void stubs(cairo_t* cr, const Ctx& ctx, const Opening& o, u32 id, double yStart, double yEnd) {
    const u32 colour = mixc(kHullSteel, kStrut, 0.3);
    for (int k = floorDiv(yStart, 46) - 1, last = floorDiv(yEnd, 46) + 1; k <= last; ++k) {
        const double y = 46.0 * k;
        if (!(yStart + 6 <= y && y <= yEnd - 6 && o.halfWidth(y) >= 30)) continue;
        Rng S = rngFrom(hash4(ctx.seed, word(k), 0x4d, id));
        for (int s : {-1, 1}) {
            const double ex = s < 0 ? o.left(y) : o.right(y);
            if (S.next() < 0.3) continue;
            // The length is held to 45% of the half width and to 56, which leaves the middle open.
            // At a half width of 200, reach is 42 and stubs run from 14 to 56; at 30 it is -0.5,
            // so they stay close to 14.
            const double reach = std::min(0.45 * o.halfWidth(y), 56.0) - 14;
            const double len = 14 + reach * S.next();
            if (s < 0) {
                // The beam begins 14 units inside the hull so that its root covers the jagged
                // edge; the dark strip marks its free end. The other branch mirrors this.
                plate(cr, ex - 14, y - 5, len + 14, 10, colour, 1.0);
                fillRect(cr, ex + len - 2.5, y - 5, 2.5, 10, kHoleDark);
                rivet(cr, ex - 9, y, 1.3, kBrass);
            } else {
                plate(cr, ex - len, y - 5, len + 14, 10, colour, 1.0);
                fillRect(cr, ex - len, y - 5, 2.5, 10, kHoleDark);
                rivet(cr, ex + 9, y, 1.3, kBrass);
            }
        }
    }
}

void bridges(cairo_t* cr, const Ctx& ctx, const Opening& o, u32 id) {
    for (int k = floorDiv(ctx.top, 320) - 1, last = floorDiv(ctx.bottom, 320) + 1; k <= last; ++k) {
        const Bridge b = bridgeOf(ctx, id, k);
        const double yb = b.y;
        if (!b.present || !bridgeFits(o, yb)) continue;
        if (!(yb + 40 >= ctx.top - 2 && yb - 10 <= ctx.bottom + 2)) continue;
        record(ctx, kBridge, (o.left(yb) + o.right(yb)) / 2, yb - 5, yb + 36);
        // Takes the outermost edge at the truss's top and bottom, then goes 26 further, so both
        // ends rest on hull where the opening slants.
        const double xL = std::min(o.left(yb + 24), o.left(yb)) - 26;
        const double xR = std::max(o.right(yb + 24), o.right(yb)) + 26;
        trussH(cr, xL, xR, yb, 24, mixc(kHullSteel, kStrut, 0.35), false);
        for (double x : {xL, xR}) {
            fillRect(cr, x - 5, yb + 2, 20, 34, kBlack, 0.45);
            plate(cr, x - 10, yb - 5, 20, 34, kStrut, 1.2);
        }
        glow(cr, (xL + xR) / 2, yb + 12, 8, 0x902018, 0.6);
    }
}

}  // namespace

void gapHole(cairo_t* cr, const Ctx& ctx, double cx, double W, double sway, u32 id, bool withPlanet) {
    const Opening o = openingOf(ctx, cx, W, sway, id);
    // The 12-unit margin puts the polygon's straight cut ends outside the tile. With a smaller
    // one, the rim stroke would show as a line across the opening at tile edges.
    const double yStart = std::max(o.yA - 10, ctx.top - 12), yEnd = std::min(o.yB + 10, ctx.bottom + 12);
    if (yStart >= yEnd) return;
    record(ctx, kOpening, cx, o.yA, o.yB);
    // Three outlines shrinking from 9 to 6 to 0 leave a dark ring and then a steel ring around the
    // hole, so the larger ones must be painted first.
    outline(cr, o, yStart, yEnd, 9);
    src(cr, kBlack, 0.55);
    cairo_fill(cr);
    outline(cr, o, yStart, yEnd, 6);
    src(cr, mixc(kStrut, kHullSteel, 0.4));
    cairo_fill(cr);
    outline(cr, o, yStart, yEnd, 0);
    cairo_save(cr);
    cairo_clip(cr);
    spaceFill(cr, ctx, withPlanet);
    // Makes an inner shadow. Even-odd filling of a big rectangle around the shifted outline paints
    // what lies outside that outline, and the clip keeps the part inside the real one. A left edge
    // at x = 100 is shaded to 108.
    cairo_save(cr);
    cairo_translate(cr, 8, 11);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    outline(cr, o, yStart, yEnd, 0);
    // Must follow outline(), which starts a new path and would discard the rectangle.
    cairo_rectangle(cr, -40, yStart - 40, 700, yEnd - yStart + 80);
    src(cr, kBlack, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_restore(cr);
    // Stroked after the clip is gone, since the line lies outside the edge: offset 1.5 and width 3
    // cover 0 to 3 units out.
    outline(cr, o, yStart, yEnd, 1.5);
    src(cr, mixc(kBrass, kBlack, 0.2));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_new_path(cr);
    bool first = true;
    for (double y = gridBelow(yStart); y <= yEnd; y += 4) {
        if (first)
            cairo_move_to(cr, o.right(y) + 0.5, y);
        else
            cairo_line_to(cr, o.right(y) + 0.5, y);
        first = false;
    }
    src(cr, mixc(kBrass, kWarm, 0.3), 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    teeth(cr, ctx, o, id, yStart, yEnd);
    stubs(cr, ctx, o, id, yStart, yEnd);
    bridges(cr, ctx, o, id);
}

// Paints the whole current clip, so the caller must set one first. No opening id enters the
// hashes, so openings with the same context look out on one continuous sky.
void spaceFill(cairo_t* cr, const Ctx& ctx, bool withPlanet) {
    src(cr, kSpace);
    cairo_paint(cr);
    // One spare band at either end is enough because a nebula's radius stays within 220, less than
    // the 300-unit band.
    for (int j = floorDiv(ctx.top, 300) - 1, last = floorDiv(ctx.bottom, 300) + 1; j <= last; ++j) {
        Rng R = rngFrom(hash4(ctx.seed, word(j), 0x4a));
        const double nx = 150 + 300 * R.next();
        const double ny = 300.0 * j + 300 * R.next();
        const double r = 120 + 100 * R.next();
        const u32 tint = kNebulae[R.nextU32() % 3];
        cairo_pattern_t* g = cairo_pattern_create_radial(nx, ny, 0, nx, ny, r);
        stop(g, 0, tint, 0.55);
        stop(g, 1, kSpace, 0);
        fillDisc(cr, nx, ny, r, g);
    }
    Rng P = rngFrom(hash4(ctx.seed, 0x4b));
    if (withPlanet && P.next() < 0.6) {
        const double py = (ctx.secTop + ctx.secBottom) / 2 + 400 * P.next() - 200;
        const double pr = 260 + 120 * P.next();
        // Puts the centre off to one side so that a limb shows: pr = 300 gives px = -45, with the
        // disc's edge at 255, or 645 with its edge at 345.
        const double px = P.next() < 0.5 ? 180 - 0.75 * pr : 420 + 0.75 * pr;
        if (py + pr >= ctx.top - 2 && py - pr <= ctx.bottom + 2) {
            cairo_pattern_t* air = cairo_pattern_create_radial(px, py, 0.96 * pr, px, py, 1.12 * pr);
            stop(air, 0, 0x406a8a, 0.3);
            stop(air, 1, 0x406a8a, 0);
            fillDisc(cr, px, py, 1.12 * pr, air);
            cairo_pattern_t* body = cairo_pattern_create_linear(px - pr, py - pr, px + pr, py + pr);
            stop(body, 0, 0x4a5a6a);
            stop(body, 0.5, 0x22303c);
            stop(body, 1, 0x080a10);
            fillDisc(cr, px, py, pr, body);
            // The bands are plain rectangles, so the disc clip gives them round ends; translating
            // before rotating tilts them about the planet's centre.
            cairo_save(cr);
            cairo_new_path(cr);
            cairo_arc(cr, px, py, pr, 0, 2 * kPi);
            cairo_clip(cr);
            cairo_translate(cr, px, py);
            cairo_rotate(cr, P.next() - 0.5);
            for (int i = 0; i <= 8; ++i) {
                const double a = P.next();
                const double b = P.next();
                fillRect(cr, -pr, (16 * a - 8) + (0.24 * i * pr - pr), 2 * pr, 8 + 18 * b, i % 2 ? 0x9ab8c8 : 0x0a1018,
                         i % 2 ? 0.07 : 0.18);
            }
            cairo_restore(cr);
        }
    }
    for (int j = floorDiv(ctx.top, 26) - 1, last = floorDiv(ctx.bottom, 26) + 1; j <= last; ++j)
        for (int i = 0; i <= 23; ++i) {
            Rng S = rngFrom(hash4(ctx.seed, word(j), word(i), 0x4c));
            if (!(S.next() <= 0.42)) continue;
            const double x = 26.0 * i + 26 * S.next();
            const double y = 26.0 * j + 26 * S.next();
            const double c = S.next();
            const u32 colour = kStars[S.nextU32() % 3];
            // Squaring c keeps the larger stars rare: c = 0.5 gives radius 0.775, and c = 1 gives
            // 1.6.
            disc(cr, x, y, 0.5 + 1.1 * c * c, colour, 0.35 + 0.55 * c);
            if (c > 0.93) {
                cairo_save(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
                cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, 8);
                stop(g, 0, colour, 0.35);
                stop(g, 0.4, colour, 0.1225);
                stop(g, 1, colour, 0);
                fillDisc(cr, x, y, 8, g);
                cairo_restore(cr);
                cairo_move_to(cr, x - 6, y);
                cairo_line_to(cr, x + 6, y);
                cairo_move_to(cr, x, y - 6);
                cairo_line_to(cr, x, y + 6);
                src(cr, colour, 0.4);
                cairo_set_line_width(cr, 0.6);
                cairo_stroke(cr);
            }
        }
}

}  // namespace gfx::w7
