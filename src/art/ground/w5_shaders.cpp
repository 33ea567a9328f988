// The Volcano World's region shaders of lava, ash, channels, obsidian,
// sulfur and burnt forest: per-pixel colours of a stage point from the
// section seed s. Results may leave 0..1; the pixel store clamps.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "art/ground/w5_internal.h"

namespace gfx::w5 {

// Turns heat H and distance e from a crack into the brightness of its core, the glow around it and
// the share of lava colour to mix in. Hotter cracks are wider and glow further: at H = 1 the core
// falls to 37 percent at 1.8 units and the halo fades over 5.5, while at H = 0 the core's width is
// 0.55 and the halo is gone.
LavaCrack lavaCrack(double H, double e) {
    const double w = 1.25 * H + 0.55;
    LavaCrack c;
    c.core = std::exp(-e * e / (w * w));
    c.halo = 0.16 * H * std::exp(-e / (2.5 + 3 * H));
    // The share reaches its limit of 1 at the crack's centre once H passes about 0.68; a cold
    // crack keeps a quarter.
    c.weight = std::min(1.0, 0.25 + 1.1 * H) * c.core;
    return c;
}

// Builds plates of crust from cells, then lays the melt in the gaps between them. The cells are
// looked up at warped coordinates, moved by up to 11 units either way, so that their borders do
// not look straight.
RGB shadeLava(double x, double y, u32 s, const Mood& m) {
    const double wx = x + 22 * (value(x / 70, y / 70, s + 1) - 0.5);
    const double wy = y + 22 * (value(x / 70 + 9, y / 70, s + 2) - 0.5);
    const Vor V = voronoi(wx / 30, wy / 40.5, s + 3, 0.9);
    // Cells are 30 units wide and 40.5 high; scaling by 30 turns the edge distance into
    // approximate stage units, which lavaCrack expects.
    const double e = 30 * V.edge;
    const double k = unit(V.hash);
    // The hot stream wanders around the middle of the field.
    const double c = 300 + 150 * std::sin((s & 0xFFu) * 0.1 + y / 830) + 70 * (value(y / 300, 0.5, s + 4) - 0.5);
    // The stream's heat drops to 37 percent at 60 units from its centre line.
    const double near = std::exp(-(x - c) * (x - c) / 3600);
    // The fixed share of 0.2 keeps cracks faintly hot far from the stream. With noise in 0..1, H
    // runs from 0.11 up to 1.3.
    const double H = (0.75 * value(x / 120, y / 120, s + 5) + 0.55) * (0.8 * near + 0.2);
    const double a = (e - 0.6) / 3.9;
    // Plates darken towards their cracks: 45 percent of full brightness within 0.6 units of the
    // edge, full from 4.5 units on.
    const double border = a < 0 ? 0.45 : a > 1 ? 1 : 0.45 + 0.55 * S(a);
    const RGB C = tinted(lerp(plain(34, 25, 23), plain(60, 44, 36), 0.8 * k + 0.1), m.tint) *
                  (1 + 0.55 * L(V.dx, V.dy, V.d1) * S(2 * V.d1)) *
                  (1 + 0.07 * std::sin((5 * std::sin(wx / 9) + wy) / 2.6 + 20 * k) * S((V.edge - 0.08) / 0.22)) *
                  grain(x, y, s + 6, 0.05) * border;
    const LavaCrack crack = lavaCrack(H, e);
    // The core replaces the crust colour by its weight, while the halo is added on top and so also
    // brightens the plate next to the crack.
    return C + (glow(0.85 * H * crack.core + 0.15, m) - C) * crack.weight + glow(0.4, m) * crack.halo;
}

// Multiplies three brightness patterns onto a base colour: broad dunes, fine ripples and grain.
// Pebbles and dents are then set into the result.
RGB shadeAsh(double x, double y, u32 s, const Mood& m) {
    const double a = std::clamp(fbm(x / 230, y / 230, 3, s + 21), 0.0, 1.0);
    const RGB base = tinted(lerp(plain(47, 42, 39), plain(74, 67, 62), a), m.tint);
    // Counts dunes: the whole part numbers the dune, the fraction is the place across it. One dune
    // spans about 150 units, and the noise shifts the lines by up to 70, nearly half a dune.
    const double d = (70 * fbm(x / 160, y / 160, 2, s + 22) + 0.92 * y + 0.38 * x) / 150;
    const double band = std::floor(d), f = d - band;
    // The dune's number shifts the lookup, so neighbouring dunes swell and flatten at different
    // places.
    const double mask = S((value(x / 240 + 0.7 * band, y / 300, s + 27) - 0.3) / 0.3);
    // A long lit windward slope, then a short shaded lee.
    const double p = f < 0.78 ? 1 + 0.16 * f / 0.78 : 0.62 + 0.1 * (f - 0.78) / 0.22;
    // A thin bright line just before the drop at 0.78; 0.012 of a dune is about 1.8 units.
    const double cq = (f - 0.775) / 0.012;
    const double crest = std::exp(-cq * cq);
    // At a mask of 0 this is exactly 1, leaving the ground flat.
    const double dune = (p + 0.25 * crest - 1) * mask + 1;
    const double r = 7 * value(x / 90, y / 90, s + 23) + (0.85 * y + 0.4 * x) / 6.5;
    const double g = r - std::floor(r);
    // A lopsided triangle wave: it climbs from 0 to 1 over three quarters of a ripple and drops
    // back in the last quarter, so g = 0.875 gives 0.5.
    const double tri = g < 0.75 ? g / 0.75 : 4 * (1 - g);
    // q is the ripple's strength; the factor below swings between 1 - q and 1 + q.
    const double q = 0.09 * S((value(x / 200, y / 200, s + 24) - 0.25) / 0.35);
    const double rip = 1 + 2 * q * (tri - 0.5);
    RGB c = base * (dune * rip * grain(x, y, s + 25, 0.07));
    const Vor V = voronoi(x / 7, y / 7, s + 26, 0.8);
    // Of 16 equally likely values, 0 makes a pebble and 1 a dent; the other cells stay bare ash.
    const u32 n = V.hash & 0xFu;
    if (n == 0 && V.d1 < 0.28) {
        const double w = S((0.28 - V.d1) / 0.08);
        const RGB pebble = tinted(42, 37, 34, m.tint) * (1 + 0.6 * L(V.dx, V.dy, V.d1));
        c = c + (pebble - c) * w;
    } else if (n == 1 && V.d1 < 0.4) {
        // The dent's centre is moved off the cell's point by about 0.17 of a cell. Brightness
        // falls to 0.7 within 0.1 of that centre and is unchanged beyond 0.4.
        const double v = (0.4 - std::hypot(V.dx + 0.12, V.dy - 0.12)) / 0.3;
        if (v >= 0) c = c * (v > 1 ? 0.7 : 1 - 0.3 * S(v));
    }
    return c;
}

namespace {

// A channel's course across one row: its centre, slope and half width.
struct Course {
    double xc = 0, sl = 0, hw = 0;
};

// Both channels' courses on row y of section seed s. The pixel pass asks
// along a row, so each thread keeps the last row's: ten sines a row
// instead of ten a pixel, the same numbers.
const Course* coursesAt(u32 s, double y) {
    // The flag is needed because seed 0 and y = 0 form a valid key, which a fresh row would
    // otherwise seem to match with empty courses.
    struct Row {
        bool set = false;
        u32 seed = 0;
        std::uint64_t y = 0;  // the bits, so -0 and 0 stay apart
        Course c[2];
    };
    // One row per thread needs no lock. The returned pointer leads into this storage, so the next
    // call on the same thread with another seed or row overwrites what it points to.
    thread_local Row last;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(y);
    if (!last.set || last.seed != s || last.y != bits) {
        Chan ch[2];
        channels(s, ch);
        for (int k = 0; k < 2; ++k) last.c[k] = {ch[k].centre(y), ch[k].slope(y), ch[k].halfWidth(y)};
        last.set = true;
        last.seed = s;
        last.y = bits;
    }
    return last.c;
}

// One channel over colour c: lava inside, bank stones, then scorch.
RGB overChannel(RGB c, const Course& ch, int k, double x, double y, u32 s, const Mood& m) {
    const u32 sk = s + 73 + static_cast<u32>(k);
    const double xc = ch.xc, sl = ch.sl;
    // Divides the horizontal offset by the length of the slope vector to get the distance across
    // the channel. With a slope of 0.75, a point 10 units to the side is 10 / 1.25 = 8 away. The
    // sign tells the left bank, negative, from the right.
    const double sd = (x - xc) / std::sqrt(1 + sl * sl);
    const double ad = std::fabs(sd);
    const double hw = ch.hw;
    // At 30 units from the bank the added glow has faded to a factor of about 0.013, so the cut
    // hardly shows and most pixels skip the work below.
    if (ad > 30 + hw) return c;
    // Passing this test implies that hw is above zero, so the division is sound.
    if (ad < hw) {
        const double a = ad / hw;
        // Heat follows a parabola that is highest mid-channel and vanishes at the banks, where
        // about 0.24 is left.
        const double heat = (0.6 * value(x / 60, y / 90, sk + 3) + 0.6) * 0.45 * (1 - a * a) + 0.24 +
                            0.15 * (value(sd / 3, y / 26, sk) - 0.5);
        const RGB G = glow(heat, m);
        const Vor Vc = voronoi(x / 8, y / 15, sk + 1, 0.8);
        // Both factors have to be high for crust to form: a noise stretched along the flow picks
        // the areas, and the cell edges cut them into rafts.
        const double E = S((value(x / 12, y / 40, sk + 2) - 0.55) / 0.05) * S((Vc.edge - 0.06) / 0.1);
        const RGB crust = tinted(46, 28, 21, m.tint) * (1 + 0.45 * L(Vc.dx, Vc.dy, Vc.d1) * S(Vc.d1 / 0.3));
        const RGB lava = G + (crust - G) * std::min(1.0, 0.92 * E);
        // Near the banks the lava darkens.
        return lava + (glow(0.25, m) - lava) * S(4 * (a - 0.75));
    }
    const double e = ad - hw;
    // The stone rim is 4.5 units wide. The 1000 units added per channel keep the argument of fmod
    // positive for any y above -1000; a negative one would flip the sign of the remainder and
    // upset the spacing.
    if (e < 4.5) {
        // Stones 7 units long, staggered by 3 between the banks.
        const double j = (std::fabs(std::fmod(y + 1000.0 * (k + 1) + (sd > 0 ? 3 : 0), 7) - 3.5) - 0.2) / 0.6;
        // Each stone gets its own brightness of 0.9 to 1.1, and the left bank is lighter than the
        // right.
        const double b = (0.9 + 0.2 * unit(latticeHash(cellOf(y / 7), k, s + 77))) * (sd < 0 ? 1.15 : 0.8);
        // The outer 0.9 units of the rim darken from full to 60 percent, which rounds the stones
        // off.
        const double v = (4.5 - e) / 0.9;
        const double joint = j < 0 ? 0.5 : j <= 1 ? 0.5 + 0.5 * S(j) : 1;
        const double side = v < 0 ? 0.6 : v <= 1 ? 0.6 + 0.4 * S(v) : 1;
        const RGB rim = tinted(74, 62, 53, m.tint) * (b * joint * side);
        const double lip = 0.5 * S((1.5 - e) / 1.5);
        return rim + glow(0.5, m) * lip;
    }
    // The scorch starts at 65 percent brightness right behind the stones, e = 4.5, and is gone at
    // e = 7.5.
    const double v = (7.5 - e) / 3;
    const double D = v < 0 ? 1 : v > 1 ? 0.65 : 1 - 0.35 * S(v);
    return c * D + glow(0.45, m) * (0.22 * std::exp(-(e - 4.5) / 9));
}

}  // namespace

// Shades the cracked plates first and then passes the colour through both channels in turn, so
// channel 1 lies on top where the two meet.
RGB shadeChannels(double x, double y, u32 s, const Mood& m) {
    const Vor V = voronoi(x / 48, y / (48 * 0.8), s + 71, 0.7);
    const double I = 0.3 + 0.6 * unit(V.hash);
    const double theta = 6.2832 * unit16(V.hash);
    // Each plate leans its own way; its own hash seeds its texture.
    RGB P = tinted(lerp(plain(42, 34, 30), plain(62, 50, 43), I), m.tint) *
            ((1 + 0.25 * (std::cos(theta) * V.dx + std::sin(theta) * V.dy)) *
             (grain(x, y, s + 72, 0.07) + 0.16 * (fbm(x / 10, y / 10, 2, V.hash) - 0.5)));
    // One plate in three is cracked. The plate's hash seeds the pattern, so cracks stop at the
    // joint instead of running into the next plate.
    if ((V.hash >> 9) % 3 == 0) {
        const double c = (ridge(x / 26, y / 26, V.hash) - 0.9) / 0.07;
        if (c >= 0) P = P * (c > 1 ? 0.55 : 1 - 0.45 * S(c));
    }
    // Cells measure 48 by 38.4 units; 48 * 0.9 = 43.2 is the mean of the two, so e is only roughly
    // in stage units.
    const double e = 48 * 0.9 * V.edge;
    // A bevel 3 units wide: edges whose normal points to the light brighten, the opposite ones
    // darken, and the effect runs out at e = 3.
    if (e < 3) P = P * (1 + 0.5 * (-0.6 * V.nx + 0.8 * V.ny) * (1 - e / 3));
    // The joint's width wanders between 0.8 and 2. At cw = 1 the change from joint to plate takes
    // place between e = 0.4 and e = 1.2.
    const double cw = 1.2 * value(x / 30, y / 30, s + 78) + 0.8;
    const double f = S((e - 0.4 * cw) / (0.8 * cw));
    const RGB J = tinted(30, 25, 22, m.tint) * grain(x, y, s + 79, 0.15);
    RGB c = J + (P - J) * f;
    // Fetched once for both channels. The pointer stays good through the loop because overChannel
    // does not ask for another row.
    const Course* ch = coursesAt(s, y);
    for (int k = 0; k < 2; ++k) c = overChannel(c, ch[k], k, x, y, s, m);
    return c;
}

// One noise, F, divides the region into glass and cinder, and W is the share of cinder, rising
// around F = 0.625. Each material is computed only where it is needed, and both only along the
// shore. Where W is 1, glass stays black, but the final mix gives it no weight.
RGB shadeObsidian(double x, double y, u32 s, const Mood& m) {
    const double F = fbm(x / 120, y / 120, 3, s + 34);
    const double W = S((F - 0.615) / (0.635 - 0.615));
    RGB glass{0, 0, 0};
    if (W < 1) {
        const double w1 = value(x / 60, y / 60, s + 31), w2 = value(x / 60 + 4, y / 60, s + 32);
        const Vor V = voronoi((x + 16 * (w1 - 0.5)) / 36, (y + 16 * (w2 - 0.5)) / 36, s + 33, 0.95);
        const u32 h = V.hash;
        const double k = unit(h);
        const double a = 6.2831853 * k;
        // Each facet gets a random direction and tilt; t measures how far it leans towards the
        // light and drives both the base colour and the streak.
        const double t = (0.3 + 0.7 * unit16(h)) * (-0.6 * std::cos(a) + 0.8 * std::sin(a));
        const double R = std::clamp(0.5 * t + 0.4, 0.0, 1.0);
        const RGB base = tinted(lerp(plain(6, 6, 9), plain(34, 33, 42), R), m.tint);
        const double l = std::cos(a + 1.3) * V.dx + std::sin(a + 1.3) * V.dy - 0.5 * (unit(7 * h + 3) - 0.5);
        // A bright line across the facet, about 2.3 units wide to either side. Facets with t at or
        // below -0.2 get none.
        const double streak = 0.5 * std::max(t + 0.2, 0.0) * std::exp(-l * l / 0.004);
        const double P = 1 + 0.08 * std::sin(34 * V.d1 + 6 * k);
        glass = (base + plain(106, 106, 132) * streak) * P;
        const double e = 36 * V.edge;
        // Within 1.6 units of an edge the glass is mixed towards a pale colour on the side facing
        // the light and towards near black on the other. The clamps keep the mix between the two
        // colours.
        if (e < 1.6) {
            const double q = 1 - e / 1.6;
            const double n = 0.8 * V.ny - 0.6 * V.nx;
            if (n > 0)
                glass = glass + (plain(122, 120, 148) - glass) * std::clamp(0.6 * q * n, 0.0, 1.0);
            else
                glass = glass + (plain(2, 2, 3) - glass) * std::clamp(0.9 * q, 0.0, 1.0);
        }
        // F also serves as a measure of nearness to the shore, so the warm glow and the sheen
        // follow the outline of the pools.
        const double g = 0.05 * S((F - 0.55) / 0.06);
        const double sheen = 0.35 * (1 - W) * S((F - 0.6) / 0.015);
        glass = glass + glow(0.3, m) * g + plain(90, 88, 112) * sheen;
    }
    if (W <= 0) return glass;
    const Vor V = voronoi(x / 5, y / 5, s + 35, 0.85);
    const double k = unit(V.hash);
    RGB cinder = tinted(lerp(plain(28, 23, 22), plain(58, 48, 42), k), m.tint) *
                 ((1 + 0.4 * L(V.dx, V.dy, V.d1) * S(V.d1 / 0.35)) * (0.55 + 0.45 * S(V.edge / 0.12)));
    // Only cinder well away from the glass glows.
    const double Y = S((ridge(x / 80, y / 80, s + 36) - 0.93) / 0.055) * S((F - 0.64) / 0.06);
    cinder = cinder + (glow(0.7 * Y + 0.3, m) - cinder) * std::clamp(Y, 0.0, 1.0);
    // Cinder just below and right of a glass pool lies in its shade.
    const double F2 = fbm((x - 7) / 120, (y + 9) / 120, 3, s + 34);
    // F2 is the dividing noise taken 7 units left and 9 up, towards the light. It must keep the
    // seed and scale of F, or the shade would not follow the pools. The shade is full, at half
    // brightness, below F2 = 0.6 and ends at 0.625.
    const double v = (0.625 - F2) / 0.025;
    if (v >= 0) cinder = cinder * (v > 1 ? 0.5 : 1 - 0.5 * S(v));
    return glass + (cinder - glass) * std::min(W, 1.0);
}

// The crystals are not tinted: sulfur keeps its yellow on every level.
RGB sulfurDeposit(RGB c, double A, double x, double y, u32 s) {
    // Far below the threshold neither crystal nor its shadow can appear, so the second noise
    // lookup is saved.
    if (A <= 0.55) return c;
    // The same noise that the caller passed as A, taken a little towards the light. Comparing the
    // two tells on which side of a deposit's edge the point lies, so seed and scale have to match
    // the call in shadeSulfur.
    const double F = fbm((x - 3.5) / 60, (y + 4.5) / 60, 3, s + 53);
    const double G = S((A - 0.629) / (0.641 - 0.629));
    // Bare ground here, but deposit on the side of the light: the point is in the deposit's
    // shadow.
    if (G < 1 && F > 0.635) c = c * 0.55;
    if (G <= 0) return c;
    const Vor V = voronoi(x / 3.2, y / 3.2, s + 54, 0.9);
    const double k = unit(V.hash);
    // Crystals with k above 0.96, about one in 25, are paler than the yellow range of the others.
    const RGB base = k > 0.96 ? plain(164, 156, 108) : lerp(plain(94, 82, 34), plain(147, 132, 52), k);
    // Crystals brighten from 0.75 at the deposit's edge, A = 0.635, to 1.1 at A = 0.715.
    const double j = (A - 0.635) / 0.08;
    const double depth = j < 0 ? 0.75 : j > 1 ? 1.1 : 0.75 + 0.35 * S(j);
    const RGB crystal = base * ((1 + 0.2 * L(V.dx, V.dy, V.d1) * S((V.d1 - 0.05) / 0.3)) *
                                (0.7 + 0.3 * S(V.edge / 0.2)) * depth * (F < 0.635 ? 1.25 : 1.0));
    return c + (crystal - c) * std::min(G, 1.0);
}

// Layers the ground, its cobble cells and the sulfur, then looks for an acid pool that covers
// them. Each lattice cell holds at most one pool, found again for every pixel from the cell's hash
// alone.
RGB shadeSulfur(double x, double y, u32 s, const Mood& m) {
    const double Q = std::clamp(fbm(x / 160, y / 160, 3, s + 51), 0.0, 1.0);
    RGB c = tinted(lerp(plain(47, 43, 38), plain(72, 65, 58), Q), m.tint) * grain(x, y, s + 52, 0.06);
    const Vor V = voronoi(x / 20, y / 20, s + 56, 0.9);
    c = c * ((0.72 + 0.28 * S(V.edge / 0.05)) * (1 + 0.08 * L(V.dx, V.dy, V.d1) * S((V.d1 - 0.1) / 0.4)));
    c = sulfurDeposit(c, fbm(x / 60, y / 60, 3, s + 53), x, y, s);
    // Acid pools on a 210-unit lattice: the nearest by its wobbly radius.
    const std::int32_t I = cellOf(x / 210), J = cellOf(y / 210);
    // 9 stands for no pool found; the test after the loop returns the ground for anything above 2.
    double best = 9, bx = 0, by = 0;
    u32 bh = 0;
    for (std::int32_t cj = J - 1; cj <= J + 1; ++cj)
        for (std::int32_t ci = I - 1; ci <= I + 1; ++ci) {
            const u32 h = latticeHash(ci, cj, s + 55);
            // About a quarter of the cells stay empty.
            if (unit(h) > 0.75) continue;
            const double r = 20 + 26 * unit16(h);
            // Limits the random shift so that a pool's centre keeps at least 1.3 r from its cell's
            // border. The wobbly radius is at most 1.18 r, so the pool itself never leaves the
            // cell; only its stained ring can, and the search of the 3 by 3 neighbours finds that.
            const double mg = 210 - 2.6 * r;
            const double px = (ci + 0.5) * 210 + mg * (((h >> 3) % 101) / 100.0 - 0.5);
            const double py = (cj + 0.5) * 210 + mg * (((h >> 11) % 101) / 100.0 - 0.5);
            const double dx = x - px, dy = y - py;
            // 5.76 is 2.4 squared. The ring ends at q = 2, at most 2.36 r out, so this skips the
            // noise lookup without cutting anything visible.
            if (dx * dx + dy * dy > 5.76 * r * r) continue;
            const double rho = (0.36 * value(x / 22, y / 22, h) + 0.82) * r;
            const double q = std::hypot(dx, dy) / rho;
            if (q < best) {
                best = q;
                bx = dx;
                by = dy;
                bh = h;
            }
        }
    if (best > 2) return c;
    const double q = best, d = std::hypot(bx, by);
    const double l = L(bx, by, d);
    if (q >= 1) {
        // Outside the water: a grows from 0 at the shore to 1 where the ring ends. The stain's
        // bands follow a, bent a little by noise.
        const double a = q - 1;
        const double I1 = 1 - S(a);
        const double weight = std::clamp((0.35 * I1 + 0.55) * I1, 0.0, 1.0);
        const double band = std::sin(3 * value(x / 12, y / 12, bh) + 26 * a);
        const double e = 0.3 * band + 0.3;
        const RGB ring = lerp(plain(140, 122, 44), plain(138, 90, 34), e) * (1 + 0.06 * band + 0.25 * I1 * l);
        return c + (ring - c) * weight;
    }
    const RGB wall = lerp(plain(16, 58, 64), plain(61, 132, 120), S((q - 0.25) / 0.7)) *
                     (1 - 0.35 * S((q - 0.6) / 0.4) * std::max(l, 0.0));
    // A thin yellow crust just inside the shore, brightest at q = 0.95.
    const double rq = (q - 0.95);
    const double rim = std::min(1.0, 0.8 * std::exp(-rq * rq / 0.0015));
    // Recovers the wobbly radius from d = q * rho. At the very centre both are 0; the small
    // constant and the lower limit avoid dividing 0 by 0.
    const double rho = (d + 1e-6) / std::max(q, 0.001);
    // The glint sits 0.35 of a radius left of and above the pool's centre.
    const double gx = bx / rho + 0.35, gy = by / rho - 0.35;
    const double glint = 0.3 * std::exp(-(gx * gx + gy * gy) / 0.05);
    const RGB pool = wall + (plain(200, 176, 72) - wall) * rim + plain(106, 168, 160) * glint;
    const double ripple = 0.06 * std::sin(6 * unit(bh) + 30 * q) * S((0.7 - q) / 0.5);
    return pool * (1 + ripple);
}

// Puts an ember in the middle of a few 9-unit cells: the low nine bits of the hash must be zero,
// one cell in 512. All other pixels return after a single hash.
RGB forestEmber(RGB c, double x, double y, u32 s, const Mood& m) {
    const std::int32_t i = cellOf(x / 9), j = cellOf(y / 9);
    const u32 h = latticeHash(i, j, s + 66);
    if ((h & 0x1FFu) != 0) return c;
    const double d = std::hypot(x - (i + 0.5) * 9, y - (j + 0.5) * 9);
    const double core = S((2.2 - d) / 1.4);
    const double halo = 0.25 * S((5 - d) / 4);
    // The core is mixed in and hides the ground; the weaker halo is added, so the ground still
    // shows through it.
    return c + (glow(0.8 - 0.1 * d, m) - c) * core + glow(0.3, m) * halo;
}

// Mixes soil and ash, darkens the result with cracks and grain, and adds embers last so that
// neither dims them.
RGB shadeForest(double x, double y, u32 s, const Mood& m) {
    const double b = std::clamp(fbm(x / 110, y / 110, 3, s + 61), 0.0, 1.0);
    const RGB soil = tinted(lerp(plain(42, 35, 32), plain(60, 50, 44), b), m.tint);
    const double P = fbm(x / 90, y / 90, 3, s + 62);
    // Ash starts at P = 0.6 and reaches its full share of 75 percent at 0.63, so some soil colour
    // always remains.
    const double p = P < 0.6 ? 0 : P > 0.63 ? 0.75 : 0.75 * S((P - 0.6) / 0.03);
    const double cc = std::clamp(fbm(x / 10, y / 10, 2, s + 63), 0.0, 1.0);
    const RGB ash = tinted(lerp(plain(58, 53, 50), plain(74, 68, 64), cc), m.tint) *
                    (P < 0.6 ? 0.85 : 0.85 + 0.15 * S((P - 0.6) / 0.1));
    RGB c = soil + (ash - soil) * p;
    // Cracks sheared to run on a slant.
    const double r = ridge(x / 14 + y / 40, y / 14, s + 65);
    // Cracks begin where the ridge noise passes 0.88 and reach their darkest, 65 percent, at 0.96.
    const double k = (r - 0.88) / 0.08;
    c = c * (grain(x, y, s + 64, 0.08) * (k < 0 ? 1 : k > 1 ? 0.65 : 1 - 0.35 * S(k)));
    return forestEmber(c, x, y, s, m);
}

}  // namespace gfx::w5
