// The Orbital Shipyard's hull: riveted deck plating (the floor of most
// kinds), the plated hull with girders and iris hatches, and the pipe
// works with their catwalk, runs, cross pipes, fittings and tanks.
#include <algorithm>
#include <cmath>

#include "art/ground/w7_internal.h"

namespace gfx::w7 {

namespace {

// One deck plate: left edge, top and width, with the height fixed by the 88-unit row pitch. Row
// and index are the key to its random stream, so a plate looks the same in each tile that touches
// it.
struct PlateAt {
    double x, y, w;
    int row, index;
};

// One draw d picks the fitting by bands; from 0.62 up the plate stays bare but for its side
// rivets. P is the plate's own stream, already advanced by deckPlate, and only the patch branch
// draws further from it.
void fitting(cairo_t* cr, const PlateAt& p, Rng& P, double d, u32 col, u32 rc) {
    const double x = p.x, y = p.y, w = p.w, cx = x + w / 2, cy = y + 44;
    // The side rows start one pitch in from the rows deckPlate puts at y + 5 and y + 83 (5 + 11.5
    // = 16.5, 83 - 11.5 = 71.5), so corner rivets are not set twice.
    rivetLine(cr, x + 5, y + 16.5, x + 5, y + 71.5, 11.5, 1.45, rc);
    rivetLine(cr, x + w - 5, y + 16.5, x + w - 5, y + 71.5, 11.5, 1.45, rc);
    if (d < 0.13) {
        // The limit is 0.32 of the 88-unit height. Plates from hullDeck are at least 92 wide, so
        // for them the limit decides.
        hatch(cr, cx, cy, std::min(0.32 * w, 28.16));
    } else if (d < 0.26) {
        fillRect(cr, x + 14, y + 16, w - 28, 56, kHoleDark);
        for (double sy = y + 18; sy < y + 69; sy += 6) {
            plate(cr, x + 15, sy, w - 30, 3, mixc(col, kBlack, 0.1), 0.8);
            fillRect(cr, x + 15, sy + 3, w - 30, 1.5, kBlack, 0.5);
        }
        // Both strips go into one path and are filled once, so the corner where they overlap is no
        // darker than the rest.
        cairo_rectangle(cr, x + 14, y + 16, w - 28, 3);
        cairo_rectangle(cr, x + 14, y + 16, 3, 56);
        src(cr, kBlack, 0.45);
        cairo_fill(cr);
    } else if (d < 0.34) {
        softShadow(cr, cx + 3, cy + 4, 13, 0.5);
        disc(cr, cx, cy, 13, kBrass);
        disc(cr, cx, cy, 9.36, 0x16140f);
        glow(cr, cx, cy, 11.7, 0x6a4518, 0.55);
        // Without a fresh path cairo would join a leftover current point to the arc by a straight
        // line.
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 6.5, 1.1 * kPi, 1.45 * kPi);
        src(cr, 0xfff0d0, 0.18);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        for (int k = 0; k < 8; ++k) {
            const double a = 0.4 + k * kPi / 4;
            // Radius 11.18 is midway between the brass edge at 13 and the dark glass at 9.36.
            rivet(cr, cx + 11.18 * std::cos(a), cy + 11.18 * std::sin(a), 0.9, kBrass);
        }
    } else if (d < 0.46) {
        const double e1 = P.next();
        const double e2 = P.next();
        const double e3 = P.next();
        const double e4 = P.next();
        const double e5 = P.next();
        // The patch takes 0.35 to 0.55 of the plate each way and keeps 10 units from its edges.
        // For w = 100 and e1 = 0 it is 35 wide and starts between x + 10 and x + 55.
        const double pw = w * (0.35 + 0.2 * e1), ph = 88 * (0.35 + 0.2 * e2);
        const double px = x + 10 + (w - pw - 20) * e3, py = y + 10 + (88 - ph - 20) * e4;
        fillRect(cr, px + 2, py + 3, pw, ph, kBlack, 0.35);
        const u32 c2 = e5 < 0.5 ? mixc(kCopper, kHullSteel, 0.3) : mixc(0x4a6a5c, kHullSteel, 0.4);
        plate(cr, px, py, pw, ph, c2, 1.1);
        rivetLine(cr, px + 3.5, py + 3.5, px + pw - 3.5, py + 3.5, 8, 1.0, c2);
        rivetLine(cr, px + 3.5, py + ph - 3.5, px + pw - 3.5, py + ph - 3.5, 8, 1.0, c2);
        rivetLine(cr, px + 3.5, py + 11.5, px + 3.5, py + ph - 11.5, 8, 1.0, c2);
        rivetLine(cr, px + pw - 3.5, py + 11.5, px + pw - 3.5, py + ph - 11.5, 8, 1.0, c2);
    } else if (d < 0.53) {
        const double lw = std::min(60.0, w / 2), lx = cx - lw / 2;
        fillRect(cr, lx + 2, cy - 5.5, lw, 15, kBlack, 0.4);
        plate(cr, lx, cy - 7.5, lw, 15, kBrass, 1.0);
        cairo_move_to(cr, lx + 7, cy - 2.5);
        cairo_line_to(cr, lx + lw - 7, cy - 2.5);
        cairo_move_to(cr, lx + 7, cy + 2.5);
        cairo_line_to(cr, lx + 7 + 0.6 * (lw - 14), cy + 2.5);
        src(cr, mixc(kBrass, kBlack, 0.55), 0.8);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        rivet(cr, lx + 3, cy, 1.0, kBrass);
        rivet(cr, lx + lw - 3, cy, 1.0, kBrass);
    } else if (d < 0.62) {
        cairo_rectangle(cr, x + 17, y + 17, w - 34, 54);
        src(cr, kBlack, 0.55);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        // The light line runs one unit outside the dark outline, along the bottom and right only,
        // which makes the panel look set in.
        cairo_move_to(cr, x + 18, y + 72);
        cairo_line_to(cr, x + w - 16, y + 72);
        cairo_line_to(cr, x + w - 16, y + 18);
        src(cr, mixc(col, kWarm, 0.3), 0.6);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        plate(cr, x + 13, y + 22, 8, 6, kStrut, 0.7);
        plate(cr, x + 13, y + 62, 8, 6, kStrut, 0.7);
        plate(cr, x + w - 27, cy - 7, 5, 14, kBrass, 0.7);
    }
}

// Draws tone and rivets, then either a small vent (plain) or a fitting. The order of draws from P
// is part of the look: colour first, then d.
void deckPlate(cairo_t* cr, const Ctx& ctx, const PlateAt& p, bool plain, u32 salt) {
    Rng P = rngFrom(hash4(ctx.seed, word(p.row), word(p.index), salt));
    const double a = P.next();
    const double b = P.next();
    const double c = P.next();
    u32 col = mixc(kHullSteel, c < 0.5 ? 0x45403a : 0x383c44, b);
    if (a < 0.14) {
        // Drawn only for these plates, so their d comes one draw later than on others. Drawing it
        // for all would change the fittings across the deck.
        const double rust = P.next();
        col = mixc(kStrut, kHullSteel, 0.35 + 0.2 * rust);
    } else if (a < 0.24) {
        col = mixc(kCopper, kHullSteel, 0.45);
    }
    const double x = p.x, y = p.y, w = p.w;
    // Inset by one unit all round; the dark base from hullDeck shows through as a 2-unit joint
    // between plates.
    plate(cr, x + 1, y + 1, w - 2, 86, col, 1.4);
    const u32 rc = mixc(col, kBrass, 0.35);
    rivetLine(cr, x + 5, y + 5, x + w - 5, y + 5, 11.5, 1.45, rc);
    rivetLine(cr, x + 5, y + 83, x + w - 5, y + 83, 11.5, 1.45, rc);
    const double d = P.next();
    if (plain) {
        if (d < 0.12) {
            const double cx = x + w / 2;
            fillRect(cr, cx - 16, y + 34, 32, 20, kHoleDark);
            for (int k = 0; k < 4; ++k) plate(cr, cx - 15, y + 35 + 5 * k, 30, 2.6, col, 0.7);
        }
        return;
    }
    fitting(cr, p, P, d, col, rc);
}

// Takes one draw from the caller's stream for the width, 16 to 24, so regionHull's later draws
// depend on this call having been made.
void girder(cairo_t* cr, const Ctx& ctx, double X, Rng& Q) {
    const double W = 16 + 8 * Q.next();
    fillRect(cr, X - W / 2 + 4, ctx.top - 4, W, 408, kBlack, 0.45);
    // As long as the section shows (its length and the seam band either
    // side), not cut at the tile: a plate's shading runs along its length,
    // and a tile-long plate would step at every tile edge.
    plate(cr, X - W / 2, ctx.secTop - kSeamReach, W, 1200 + 2 * kSeamReach, mixc(kBrass, kHullSteel, 0.25), 1.6);
    cairo_move_to(cr, X, ctx.top - 4);
    cairo_line_to(cr, X, ctx.bottom + 4);
    src(cr, mixc(kBrass, kBlack, 0.5), 0.7);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Rivets sit on multiples of 13 in stage coordinates and so keep their pitch over a tile edge.
    for (double rx : {X - W / 2 + 4, X + W / 2 - 4})
        for (double y = std::floor((ctx.top - 4) / 13) * 13; y < ctx.bottom + 4; y += 13) rivet(cr, rx, y, 1.4, kBrass);
}

// Each 400-unit slot holds at most one hatch, in about 45 of 100 cases. The centre lies 90 to 310
// into the slot and the hatch reaches at most 1.15 * 62 = 71.3, so hatches of neighbouring slots
// do not overlap.
void irisHatch(cairo_t* cr, const Ctx& ctx, int j) {
    Rng T = rngFrom(hash4(ctx.seed, word(j), 3));
    if (T.next() > 0.45) return;
    const double e1 = T.next();
    const double e2 = T.next();
    const double e3 = T.next();
    const double cx = 190 + 220 * e1, cy = 400.0 * j + 90 + 220 * e2, R = 46 + 16 * e3;
    if (cy + R + 10 < ctx.top - 2 || ctx.bottom + 2 < cy - R - 10) return;
    // Keeps the hatch 118 clear of the section's ends. The test depends on the section alone, so
    // two tiles agree on whether a hatch exists. In section 0 with R = 50, cy must be above
    // -175.5.
    if (!(cy - 1.15 * R > ctx.secTop + 118 && cy + 1.15 * R < ctx.secBottom - 118)) return;
    record(ctx, kIris, cx, cy - 1.15 * R, cy + 1.15 * R);  // the shadow reaches 15 units further down
    softShadow(cr, cx + 6, cy + 8, 1.1 * R, 0.6);
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx - R, cy - R, cx + R, cy + R);
    stop(rim, 0, mixc(kHullSteel, kWarm, 0.2));
    stop(rim, 1, mixc(kHullSteel, kBlack, 0.4));
    fillDisc(cr, cx, cy, 1.12 * R, rim);

    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 1.04 * R, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    // The inner circle runs the other way round, so under cairo's winding rule the two cancel
    // inside it and the clip is a ring from 0.9 to 1.04 R.
    cairo_arc_negative(cr, cx, cy, 0.9 * R, 2 * kPi, 0);
    cairo_clip(cr);
    // Ten wedges of 9 degrees, one every 36; the clip trims them to short marks on the ring.
    for (int k = 0; k <= 18; k += 2) {
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, 1.1 * R, k * kPi / 10, k * kPi / 10 + kPi / 20);
        cairo_close_path(cr);
    }
    src(cr, 0x7a6230, 0.75);
    cairo_fill(cr);
    cairo_restore(cr);

    const double phase = kPi * T.next();
    const u32 dark = mixc(kHullSteel, kBlack, 0.35), lit = mixc(kHullSteel, kWarm, 0.12);
    cairo_set_line_width(cr, 1.0);
    for (int k = 0; k < 8; ++k) {
        const double a = phase + k * kPi / 4;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, 0.88 * R, a, a + kPi / 4);
        cairo_close_path(cr);
        // Shades each blade by its middle angle, a + pi / 8. The cosine peaks where that angle
        // points up and left, so blades there are lightest and those opposite darkest.
        src(cr, mixc(dark, lit, 0.5 + 0.5 * std::cos(a + kPi / 8 + 3 * kPi / 4)));
        cairo_fill_preserve(cr);
        src(cr, kBlack, 0.6);
        cairo_stroke(cr);
    }
    disc(cr, cx, cy, 0.12 * R, kAxle);
    for (int k = 0; k < 16; ++k)
        rivet(cr, cx + 1.08 * R * std::cos(k * kPi / 8), cy + 1.08 * R * std::sin(k * kPi / 8), 1.6, kBrass);
    // 0.78 R both ways is about 1.10 R from the centre, which puts the lamp on the rim that ends
    // at 1.12 R.
    const double lx = cx + 0.78 * R, ly = cy - 0.78 * R;
    glow(cr, lx, ly, 10, 0x803010, 0.5);
    rivet(cr, lx, ly, 2.2, 0xa04030);
}

}  // namespace

// Lays rows of 88 units, numbered in stage coordinates, over the whole tile. The salt goes into
// both the row and the plate streams, so a deck with another salt gets other joints and plates
// from the same section seed.
void hullDeck(cairo_t* cr, const Ctx& ctx, bool plain, u32 salt) {
    fillRect(cr, -2, ctx.top - 2, 604, 404, kHoleDark);
    // For top = -400 the row containing it is -5 (-440 to -352); the loop starts one above as a
    // spare.
    for (int r = floorDiv(ctx.top, 88) - 1, last = floorDiv(ctx.bottom, 88); r <= last; ++r) {
        Rng R = rngFrom(hash4(ctx.seed, word(r), salt));
        // Starts up to 120 units left of the tile, so joints are staggered from row to row and the
        // first plate may be cut by the edge.
        double x = -120 * R.next();
        for (int F = 0;; ++F) {
            const double w = 92 + 80 * R.next();
            deckPlate(cr, ctx, {x, 88.0 * r, w, r, F}, plain, salt);
            // Ends only after a plate has reached 600, so no gap is left on the right. Widths are
            // at least 92, so the loop cannot run on.
            if (x + w >= 600) break;
            x += w;
        }
    }
}

void regionHull(cairo_t* cr, const Ctx& ctx) {
    hullDeck(cr, ctx, false, 1);
    // The stream is used in the order second girder or not, first position, first width, second
    // position, second width. Moving a draw or a girder call shifts everything after it.
    Rng Q = rngFrom(hash4(ctx.seed, 2));
    const u32 two = Q.nextU32() & 1u;
    const double X = 40 + 100 * Q.next();
    girder(cr, ctx, X, Q);
    if (two) {
        const double X2 = 460 + 100 * Q.next();
        girder(cr, ctx, X2, Q);
    }
    // Hatches go last, so one that reaches a girder lies on top of it. The slots either side of
    // the tile are tried too, and irisHatch rejects what does not show.
    for (int j = floorDiv(ctx.top, 400) - 1, last = floorDiv(ctx.bottom, 400) + 1; j <= last; ++j) irisHatch(cr, ctx, j);
}

// ---- pipe works --------------------------------------------------------------------------

namespace {

// The pipe colours; olive is mixed from red primer and green once.
const u32* pipeMats() {
    // Built at the first call and kept for the life of the program, so the pointer stays valid.
    // Callers index it with % 5; adding a colour means changing those too.
    static const std::array<u32, 5> mats = {kCopper, kBrass, 0x55565c, mixc(kCopper, 0x4a6a5c, 0.55), 0x6a6458};
    return mats.data();
}

// Draws one vertical run cut to the tile: end sockets first, then shadow and pipe over them, then
// collars and stripes. The sockets reach past the pipe's ends and so can show in a tile that holds
// none of the pipe itself, when ya < yb fails.
void pipeRun(cairo_t* cr, const Ctx& ctx, const Run& P) {
    const double ya = std::max(P.y0, ctx.top - 2), yb = std::min(P.y1, ctx.bottom + 2);
    for (double yE : {P.y0, P.y1}) {
        if (!(yE + 20 >= ctx.top - 2 && yE - 20 <= ctx.bottom + 2)) continue;
        const double s = P.d + 16, o = s / 2 - 3;
        fillRect(cr, P.x - s / 2 + 4, yE - s / 2 + 5, s, s, kBlack, 0.45);
        plate(cr, P.x - s / 2, yE - s / 2, s, s, 0x34353a, 1.2);
        rivet(cr, P.x - o, yE - o, 1.3, kSteel);
        rivet(cr, P.x + o, yE - o, 1.3, kSteel);
        rivet(cr, P.x - o, yE + o, 1.3, kSteel);
        rivet(cr, P.x + o, yE + o, 1.3, kSteel);
        disc(cr, P.x, yE, 0.6 * P.d, kHoleDark);
    }
    if (ya < yb) {
        // Shifted so that it shows on the right only: for d = 20 the shadow spans x - 1 to x + 19
        // while the pipe ends at x + 10.
        fillRect(cr, P.x - 0.2 * P.d + 3, ya, P.d, yb - ya, kBlack, 0.42);
        pipeV(cr, P.x, ya, yb, P.d, P.colour);
    }
    const u32 collar = mixc(P.colour, kBlack, 0.1);
    if (P.y0 + 10 >= ctx.top - 2 && P.y0 - 10 <= ctx.bottom + 2) flangeV(cr, P.x, P.y0 + 3, P.d + 2, collar);
    if (P.y1 + 10 >= ctx.top - 2 && P.y1 - 10 <= ctx.bottom + 2) flangeV(cr, P.x, P.y1 - 3, P.d + 2, collar);
    if (P.striped && ya < yb) {
        cairo_save(cr);
        cairo_rectangle(cr, P.x - P.d / 2, ya, P.d, yb - ya);
        cairo_clip(cr);
        // Stripes are anchored on multiples of 7 in the stage. The extra row above fills the
        // corner that the 4-unit slant would leave bare.
        for (double y = std::floor(ctx.top / 7) * 7 - 7; y < ctx.bottom + 10; y += 7) {
            cairo_move_to(cr, P.x - P.d / 2, y);
            cairo_line_to(cr, P.x + P.d / 2, y + 4);
        }
        src(cr, kBlack, 0.28);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void crossPipe(cairo_t* cr, const Ctx& ctx, const std::vector<Run>& runs, double X, int j) {
    Rng H = rngFrom(hash4(ctx.seed, word(j), 0x2a));
    // At least three runs are needed, which also keeps n - 1 below from being zero.
    if (H.next() < 0.35 || runs.size() < 3) return;
    const double y = 210.0 * j + 30 + 110 * H.next();
    if (!(y + 20 >= ctx.top - 2 && y - 20 <= ctx.bottom + 2 && y - 20 > ctx.secTop + 118 && y + 20 < ctx.secBottom - 118))
        return;
    const u32 n = static_cast<u32>(runs.size());
    const double e = H.next();
    const u32 i0 = H.nextU32() % (n - 1);
    const u32 span = H.nextU32() & 3u;
    const u32 colour = pipeMats()[H.nextU32() % 5];
    // The right end is one to four runs on, held to the last: with n = 5, i0 = 3 and span = 2 it
    // is min(6, 4) = 4. Since i0 is at most n - 2, i1 is always greater, and as pipeRuns lists
    // runs from left to right, B.x - A.x is positive.
    const u32 i1 = std::min(i0 + 1 + span, n - 1);
    const Run &A = runs[i0], &B = runs[i1];
    // Ends on different sides of the catwalk would take the pipe across it, so the pipe is
    // dropped.
    if ((A.x < X) != (B.x < X)) return;
    // Both runs must really exist at this height, with 24 units to spare from each of their ends.
    if (!(std::max(A.y0, B.y0) + 24 <= y && y <= std::min(A.y1, B.y1) - 24)) return;
    const double dc = 10 + 8 * e;
    record(ctx, kCrossPipe, A.x, y - dc / 2, y + dc / 2);
    fillRect(cr, A.x + 5, y - dc / 2 + 8, B.x - A.x, dc, kBlack, 0.45);
    pipeH(cr, A.x, B.x, y, dc, colour);
    for (double bx = A.x + 20; bx < B.x - 10; bx += 34)
        plate(cr, bx, y - dc / 2 - 2, 4, dc + 4, mixc(colour, kBlack, 0.2), 0.8);
}

void fittingsOf(cairo_t* cr, const Ctx& ctx, const Run& P, int i, int j) {
    Rng F = rngFrom(hash4(ctx.seed, word(j), word(i), 0x2b));
    // Collars fall within the first 70 of each 95-unit slot, so two on one run are at least 25
    // apart. The stream is keyed by the run's index, so adding or dropping a run changes the
    // fittings of those after it.
    const double y = 95.0 * j + 70 * F.next();
    if (!(y + 30 >= ctx.top - 2 && y - 30 <= ctx.bottom + 2 && P.y0 + 14 <= y && y <= P.y1 - 26)) return;
    flangeV(cr, P.x, y, P.d, mixc(P.colour, kBlack, 0.1));
    const double g = F.next();
    // A thin pipe that would have drawn a wheel falls through to the gauge instead. From g = 0.3
    // up there is only the collar.
    if (g < 0.07 && P.d > 13) {
        wheel(cr, P.x, y + 12, std::min(0.65 * P.d + 3, 13.0), 0x6a2a20, F.next());
    } else if (g < 0.1) {
        gauge(cr, P.x + P.d / 2 + 9, y + 10, 7, 0.8 * kPi + 1.4 * kPi * F.next());
    } else if (g < 0.3) {
        const double size = 12 + 10 * F.next();
        steam(cr, P.x + 6, y - 4, size, 0.16, hash4(ctx.seed, word(j), word(i), 0x2c));
    }
}

// Tries one tank per 400-unit slot and gives it up, rather than moving it, when it fails a test.
// Each slot has its own stream, so a dropped tank does not affect the others.
void tank(cairo_t* cr, const Ctx& ctx, double X, int j) {
    Rng K = rngFrom(hash4(ctx.seed, word(j), 0x2d));
    if (K.next() < 0.5) return;
    const double a = K.next();
    const double b = K.next();
    const double c = K.next();
    const double e = K.next();
    const double L = 150 + 50 * b;
    // With L = 150 the top lies 40 to 250 into the slot and the bottom no further than 400, so
    // tanks of neighbouring slots stay apart.
    const double y0 = 400.0 * j + 40 + (400 - L - 40) * e, y1 = y0 + L;
    if (!(y1 + 30 >= ctx.top - 2 && y0 - 20 <= ctx.bottom + 2 && y0 - 10 > ctx.secTop + 118 && y1 + 14 < ctx.secBottom - 118))
        return;
    const double W = 90 + 40 * a;
    const double x0 = 40 + (560 - W - 40) * c, x1 = x0 + W;
    // The tank must end before the catwalk, 46 wide from X, or begin after it: with X = 300, x1 at
    // most 300 or x0 at least 346.
    if (!(x1 <= X || X + 46 <= x0)) return;
    record(ctx, kTank, x0, y0 - 10, y1 + 14);
    const double r = W / 2, cx = x0 + r;
    // Two half circles, which cairo joins by straight sides. Length is at least 150 and width at
    // most 130, so at least 20 units of straight side remain. The path is left open to one fill,
    // first as shadow, then as body.
    auto capsule = [&](double ox, double oy) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + ox, y0 + r + oy, r, kPi, 2 * kPi);
        cairo_arc(cr, cx + ox, y1 - r + oy, r, 0, kPi);
        cairo_close_path(cr);
    };
    capsule(9, 12);
    src(cr, kBlack, 0.5);
    cairo_fill(cr);
    capsule(0, 0);
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    stop(g, 0, mixc(kCopper, kBlack, 0.5));
    stop(g, 0.25, mixc(kCopper, kWarm, 0.25));
    stop(g, 0.45, kCopper);
    stop(g, 1, mixc(kCopper, kBlack, 0.6));
    fillWith(cr, g);
    for (double y = y0 + 0.35 * W; y < y1 - 0.3 * W; y += 26) {
        fillRect(cr, x0 + 2, y + 3, W - 4, 2, kBlack, 0.4);
        plate(cr, x0 + 1, y - 3, W - 2, 5, kBrass, 0.8);
        for (double x = x0 + 8; x < x1 - 6; x += 10) rivet(cr, x, y - 0.5, 0.9, kBrass);
    }
    gauge(cr, cx, y0 + 0.32 * W, 11, 3 + 3 * K.next());
    glow(cr, x0 + 0.3 * W, y1 - 22, 16, 0x7a3a10, 0.6);
    steam(cr, x0 + 0.8 * W, y0 + 10, 24, 0.14, hash4(ctx.seed, word(j), 0x2e));
}

}  // namespace

// Works out the runs from the section alone, never the tile, so neighbouring tiles agree on them.
// They come out from left to right, which crossPipe relies on. catwalk may be null when the caller
// has no use for its position.
std::vector<Run> pipeRuns(const Ctx& ctx, double* catwalk) {
    Rng R = rngFrom(hash4(ctx.seed, 0x29));
    const double X = 170 + 220 * R.next();
    if (catwalk) *catwalk = X;
    std::vector<Run> runs;
    double x = 20 + 30 * R.next();
    while (x < 585) {
        // A pipe here could touch the catwalk, so go on to the right of it. At X + 54 the test
        // fails, so the jump happens once at most.
        if (x + 30 > X && X + 46 > x) {
            x = X + 54;
            continue;
        }
        const double a = R.next();
        const double b = R.next();
        const double d = a < 0.3 ? 8 + 4 * b : 14 + 14 * b;
        const u32 colour = pipeMats()[R.nextU32() % 5];
        const double s1 = R.next();
        const double s2 = R.next();
        const double s3 = R.next();
        const double s4 = R.next();
        const double cx = x + d / 2;
        // All draws for a pipe are made before it is judged, so a dropped one leaves a gap without
        // altering later ones. The exact width is tested again: x = X - 31 passes above, but with
        // d = 28 it ends at X - 3, inside the 4-unit clearance.
        if (s4 < 0.85 && (cx + d / 2 <= X - 4 || X + 50 <= cx - d / 2))
            runs.push_back({cx, d, ctx.secTop + 132 + 70 * s2, ctx.secBottom - 132 - 70 * s3, colour, s1 < 0.25});
        x += d + 6 + 24 * R.next();
    }
    return runs;
}

void regionPipes(cairo_t* cr, const Ctx& ctx) {
    fillRect(cr, -2, ctx.top - 2, 604, 404, 0x18191c);
    for (double y = std::floor(ctx.top / 100) * 100 - 100; y < ctx.bottom + 2; y += 100)
        for (int i = 0; i < 5; ++i) plate(cr, 120.0 * i + 1, y + 1, 118, 98, 0x26272b, 1.2);
    double X = 0;
    // Also fills X, which the catwalk, the cross pipes and the tanks below all need.
    const std::vector<Run> runs = pipeRuns(ctx, &X);

    for (double y = std::floor(ctx.top / 170) * 170 - 170; y < ctx.bottom + 20; y += 170) {
        fillRect(cr, -2, y + 8, 604, 18, kBlack, 0.45);
        plate(cr, -2, y, 604, 16, 0x34353a, 1.4);
        fillRect(cr, -2, y + 6.5, 604, 3, kBlack, 0.35);
        for (int k = 0; k < 20; ++k) rivet(cr, 10 + 30.0 * k, y + 3, 1.2, kSteel);
    }

    fillRect(cr, X + 6, ctx.top - 2, 46, 404, kBlack, 0.45);
    plate(cr, X, ctx.secTop - kSeamReach, 46, 1200 + 2 * kSeamReach, 0x2e2f33, 1.2);  // as the girders
    for (double y = std::floor(ctx.top / 6) * 6; y < ctx.bottom + 2; y += 6) {
        cairo_move_to(cr, X + 5, y);
        cairo_line_to(cr, X + 41, y);
    }
    src(cr, 0x141518, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (double x : {X + 2.5, X + 43.5}) {
        fillRect(cr, x + 3, ctx.top - 2, 2.2, 404, kBlack, 0.5);
        pipeV(cr, x, ctx.top - 2, ctx.bottom + 2, 3, kBrass);
        for (double y = std::floor(ctx.top / 32) * 32; y < ctx.bottom + 4; y += 32) rivet(cr, x, y, 2.2, kStrut);
    }

    // Drawn before the runs because a cross pipe goes from centre line to centre line; the
    // vertical pipes then cover its ends.
    for (int j = floorDiv(ctx.top, 210) - 1, last = floorDiv(ctx.bottom, 210) + 1; j <= last; ++j)
        crossPipe(cr, ctx, runs, X, j);
    for (const Run& P : runs) {
        if (P.y1 + 20 >= ctx.top - 2 && P.y0 - 20 <= ctx.bottom + 2) record(ctx, kPipe, P.x, P.y0, P.y1);
        pipeRun(cr, ctx, P);
    }
    // A separate pass after all runs, so a wheel, gauge or puff of steam that sticks out sideways
    // is not covered by the next pipe.
    for (int i = 0; i < static_cast<int>(runs.size()); ++i)
        for (int j = floorDiv(ctx.top, 95) - 1, last = floorDiv(ctx.bottom, 95) + 1; j <= last; ++j)
            fittingsOf(cr, ctx, runs[i], i, j);
    for (int j = floorDiv(ctx.top, 400) - 1, last = floorDiv(ctx.bottom, 400) + 1; j <= last; ++j) tank(cr, ctx, X, j);
}

}  // namespace gfx::w7
