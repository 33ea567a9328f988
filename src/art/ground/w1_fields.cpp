// Red Canyon fields of the open land: the canyon with its terraces, the
// mesas on their scree, the dry riverbed, the oasis ponds, the dunes and
// the cracked salt flat. Each turns a point of its section into height,
// colour and a zone the placements read.
#include <algorithm>
#include <cmath>

#include "art/ground/w1_internal.h"
#include "gfx/core/noise.h"

namespace gfx::w1 {

namespace {

using noise::fbm;

using noise::value;

// The canyon's strata, by terrace level.
constexpr Col kBand[5] = {hex(0x8a6244), hex(0x8a4630), hex(0x9c5e3a), hex(0x864832), hex(0xa27450)};

}  // namespace

// The terrace coordinate a decides height, colour and zone together: below 0 is the floor, above 4
// the plain, and each whole step between is one terrace. Zone 0 is the floor, with zoneArg the
// distance to the river line; zone 1 is a terrace, with zoneArg the fraction u across it; zone 2
// is the rim and the plain.
Sample canyon(const Sec& sec, double x, double y) {
    const std::uint32_t S0 = sec.seed;
    const double* p = sec.p;
    Sample out;
    Col c = kBand[0];
    const double e = edgeOf(sec, y) / 170;
    // Within 170 units of either section end this lifts a by up to 4.5 terraces, so the canyon
    // gets narrower and shallower towards the seam. Halfway, at e = 0.5, the lift is 2.25; outside
    // the section it stays at 4.5.
    const double closure = e < 0 ? 4.5 : (e > 1 ? 0 : 4.5 * (1 - e * e * (3 - 2 * e)));
    struct Row {
        double cx, half, river;
    };
    // The cached row is keyed by the section's seed, its edges and y, so the lambda must not use
    // x. Row is local to this function and so has a cache of its own; the reference is valid until
    // this thread asks for another row.
    const Row& row = rowTerms<Row>(sec, y, [&] {
        return Row{.cx = 300 + (70 + 22 * p[4]) * std::sin((0.003 + 0.00045 * p[5]) * y + p[0]) +
                         45 * std::sin(0.0105 * y + p[1]),
                   .half = 34 + 4 * p[6] + 18 * std::sin(0.007 * y + p[2]),
                   .river = 7 * std::sin(0.045 * y + p[3])};
    });
    const double cx = row.cx;
    const double w = 70 * (fbm(0.016 * x, 0.016 * y, 3, S0) - 0.5);
    const double ns = fbm(0.05 * x, 0.05 * y, 2, S0 + 1) - 0.5;
    const double half = row.half;
    // Each terrace is 30 units wide before the noise bends it. The distance is measured from the
    // wandering centre line cx, and half is the half width of the floor.
    const double a = (std::fabs(x - cx + w) - half) / 30 + 0.7 * ns + closure;
    double height = 0, u = 0;
    int k = 4;
    if (a < 0) {
        height = -60;
        k = 0;
    } else if (a > 4) {
        c = kBand[4];
    } else {
        const double F = std::floor(a);
        u = a - F;
        // The tread is level up to u = 0.6, then the riser climbs 15 units by u = 0.88. For a =
        // 1.3 the height is -15 * 3 = -45; for a = 1.95 it is -30, which is where terrace 2
        // starts, so there is no step at whole values of a. At a = 0 it meets the floor's -60.
        height = a >= 4 ? 0 : -15 * (4 - F - Sw(u, 0.6, 0.28));
        // The colour changes to the next band part way up the riser, at u = 0.76, so k can be one
        // more than the terrace the height is counted from.
        k = std::clamp(static_cast<int>(F) + (u > 0.76 ? 1 : 0), 0, 4);
        c = kBand[k];
    }
    if (a < 4) {
        // G limits the strata to the riser. On the floor u is still 0, which makes G 0. The
        // stripes are driven by the height, so they run level along the wall.
        const double G = S(0.56, 0.64, u) * (1 - S(0.86, 0.92, u));
        if (G > 0) {
            const double q = 0.5 + 0.5 * std::sin(2 * value(0.02 * x, 0.02 * y, S0 + 3) + 1.3 * height + 3.5 * ns);
            c = mix(c, bytes(106 + 42 * q, 52 + 32 * q, 36 + 20 * q), G);
        }
    }
    if (k == 4) {
        const double m = 0.3 * S(0.55, 0.75, fbm(0.02 * x, 0.02 * y, 3, S0 + 4));
        c = mix(c, bytes(138, 88, 60), m);
        const double R = noise::ridged(0.028 * x, 0.028 * y, 2, S0 + 5);
        c = times(c, 1 - 0.12 * S(0.88, 0.95, R));
        out.zone = 2;
    } else if (k >= 1) {
        out.zone = 1;
        out.zoneArg = u;
    } else {
        const double dr = std::fabs(x - cx + 0.6 * w + row.river);
        const double ripple = std::sin(5 * value(0.03 * x, 0.03 * y, S0 + 6) + 0.22 * y + 0.05 * x);
        // The river is at full strength within 3.5 units of its line and gone at 6.5. The same
        // weight lowers and darkens the bed, which keeps the two aligned.
        const double I = 1 - Sw(dr, 3.5, 3);
        height = height + 0.35 * ripple - 2.2 * I;
        c = mix(c, bytes(92, 66, 50), 0.8 * I);
        out.zone = 0;
        out.zoneArg = dr;
    }
    out.h = height;
    return finish(out, c, 0.1, x, y, S0 + 7);
}

// Each 250-unit row has two candidate mesas, drawn from hashes of the cell, so every point that
// looks at a cell finds the same mesa there. Zone 2 is a mesa top and zone 1 its wall or scree;
// zoneArg is the smallest distance to a mesa in units of its outline radius, or 9 with none near.
Sample mesas(const Sec& sec, double x, double y) {
    const std::uint32_t S0 = sec.seed;
    Sample out;
    out.zoneArg = 9;
    double height = 2.5 * fbm(0.03 * x, 0.03 * y, 2, S0);
    const double n = fbm(0.012 * x, 0.012 * y, 2, S0 + 1);
    Col c = bytes(156 + 8 * n, 102 + 8 * n, 72 + 6 * n);
    c = mix(c, bytes(110, 66, 50), 0.6 * Sw(value(0.4 * x, 0.4 * y, S0 + 2), 0.8, 0.12));
    const int row = static_cast<int>(std::floor(y / 250));
    // A mesa reaches at most 1.6 * 98, about 157 units, from its centre, and a centre lies within
    // 35 units of its row's middle. The rows next to the point's own can therefore reach it, but
    // no row farther off can.
    for (int i = row - 1; i <= row + 1; ++i)
        for (int j = 0; j <= 1; ++j) {
            const std::uint32_t R = hash3(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j), S0 + 41);
            auto w = [R](std::uint32_t k) { return unit(hash3(R, k, 0)); };
            const double cy = (i + 0.5) * 250 + 70 * (w(2) - 0.5);
            const double cx = 150 + 300 * j + 140 * (w(1) - 0.5);
            const bool butte = w(3) < 0.3;
            const double rad = butte ? 34 + 14 * w(4) : 58 + 40 * w(4);
            const bool cap = !butte && w(7) < 0.45;
            const double e = std::min(sec.y1 - cy, cy - sec.y0) / 170;
            // The eased value reaches 0.6 at e of about 0.57, so a centre must be some 96 units
            // inside the section. The next line also wants 60 units between the mesa's radius and
            // each end, and keeps about 72 percent of the draws.
            const bool inside = e >= 0 && (e > 1 || e * e * (3 - 2 * e) >= 0.6);
            if (!inside || cy - rad < sec.y0 + 60 || cy + rad > sec.y1 - 60 || unit(R) >= 0.72) continue;
            if (surelyBeyond(x - cx, y - cy, 1.6 * rad)) continue;
            const double D = std::hypot(x - cx, y - cy);
            if (D > 1.6 * rad) continue;
            const double th = std::atan2(y - cy, x - cx);
            // The outline is a circle with three-fold and seven-fold lobes, roughened by noise. U
            // is 1 on this outline, and all profiles below are written in U, so they follow its
            // shape.
            const double ro = 18 * (fbm(0.04 * x, 0.04 * y, 2, S0 + 3) - 0.5) +
                              rad * (1 + 0.16 * std::sin(6.283 * w(5) + 3 * th) + 0.09 * std::sin(6.283 * w(6) + 7 * th));
            const double U = D / ro;
            out.zoneArg = std::min(out.zoneArg, U);
            double B;
            if (U < 0.84) {
                B = 46;
            } else if (U < 0.99) {
                // The wall falls from 46 in three ledges of 8 units down to 22. At U = 0.915 the
                // smoothstep is 0.5, so q = 1.5, f = 1 and B = 22 + 8 = 30. At U = 0.84 q is 3,
                // which gives 46 and meets the top.
                const double q = 3 * (1 - S(0.84, 0.99, U));
                const double f = std::floor(q);
                B = 22 + 8 * (f + S(0.55, 0.85, q - f));
            } else {
                B = 46 * S(1.0, 0.95, U);
            }
            // A capped mesa carries a second tier of 16 units on its inner part, ending near U =
            // 0.56 to 0.6 with a noisy edge.
            if (cap) B += 16 * S(0.6, 0.56, U + 0.12 * (fbm(0.05 * x, 0.05 * y, 2, S0 + 4) - 0.5));
            const double A = (0.6 * value(0.12 * x, 0.12 * y, S0 + 5) + 0.7) * 17 *
                             std::pow(1 - Sw(U, 0.97, 0.48), 1.6);
            double M = std::max(A, B);
            // The higher surface wins, against the plain as well as a mesa handled earlier in the
            // loop. zoneArg has already been lowered by then, so it counts this mesa even where
            // its surface is not shown.
            if (!(M > height)) continue;
            if (U < 0.84) {
                const double t = 0.7 * S(0, 1, 4 * (fbm(0.03 * x, 0.03 * y, 3, S0 + 6) - 0.5));
                c = bytes(156 - 30 * t, 102 - 26 * t, 70 - 18 * t);
                const double cr = Sw(noise::ridged(0.035 * x, 0.035 * y, 3, S0 + 7), 0.78, 0.12);
                c = times(c, 1 - 0.32 * cr);
                M = M - 1.2 * cr;
                height = M;
                c = mix(c, bytes(168, 128, 90), 0.7 * S(0.62, 0.72, fbm(0.05 * x, 0.05 * y, 2, S0 + 12)));
                // Pale lines mark the edges of the top: one just inside U = 0.84 and, on a capped
                // mesa, a narrow ring around the foot of the cap at U = 0.56.
                double v = 0.5 * S(0.8, 0.84, U);
                if (cap) v += 0.4 * S(0.52, 0.56, U) * S(0.62, 0.58, U);
                c = mix(c, bytes(174, 118, 80), v);
                out.zone = 2;
            } else if (U < 1) {
                height = M;
                const double q = 0.5 + 0.5 * std::sin(3 * value(0.03 * x, 0.03 * y, S0 + 8) + 1.1 * M);
                c = bytes(108 + 54 * q, 52 + 36 * q, 36 + 22 * q);
                out.zone = 1;
            } else {
                const double v = value(0.35 * x, 0.35 * y, S0 + 9);
                c = mix(bytes(138, 80, 56), bytes(106, 58, 42), S(0.45, 0.7, v));
                c = mix(c, bytes(164, 106, 72), 0.7 * S(0.8, 0.9, v));
                height = M + 1.2 * S(0.5, 0.8, v);
                out.zone = 1;
            }
        }
    out.h = height;
    return finish(out, c, 0.09, x, y, S0 + 10);
}

// Two nested shapes are cut into the plain: B is the share of channel bed, 9 units deep, and R the
// share of the threads, up to 4 deeper. zoneArg is the distance past the channel's edge, negative
// inside it.
Sample riverbed(const Sec& sec, double x, double y) {
    const std::uint32_t s = sec.seed;
    const double* p = sec.p;
    Sample out;
    // The channel, its width and the threads' lines along this row.
    struct Row {
        double u, c, W, ck[3], wk[3];
    };
    // Towards the section ends the channel narrows to a fifth of its width and the threads' half
    // widths shrink to 0. The lambda has to set every field, as o starts without values.
    const Row& row = rowTerms<Row>(sec, y, [&] {
        Row o;
        const double e = edgeOf(sec, y) / 170;
        double D;
        if (e < 0) {
            o.u = 0;
            D = 0.2;
        } else if (e > 1) {
            o.u = 1;
            D = 1;
        } else {
            o.u = e * e * (3 - 2 * e);
            D = 0.2 + 0.8 * o.u;
        }
        o.c = 300 + 85 * std::sin(0.0036 * y + p[0]) + 40 * std::sin(0.0093 * y + p[1]);
        o.W = (118 + 30 * std::sin(0.006 * y + p[2])) * D;
        const double N = 0.011 * y + p[6], P = 0.6 * o.W;
        const double f[3] = {0.006, 0.0088, 0.0116}, q[3] = {p[3], p[4], p[5]};
        for (int k = 0; k < 3; ++k) {
            o.ck[k] = o.c + P * std::sin(f[k] * y + q[k]);
            o.wk[k] = (11 + 5 * std::sin(N + k)) * o.u;
        }
        return o;
    });
    const double M = 50 * (fbm(0.014 * x, 0.014 * y, 3, s) - 0.5);
    const double c = row.c, W = row.W;
    const double er = x - c + M, d = std::fabs(er);
    const double B = 1 - S(W - 5, W + 7, d);
    double h = -9 * B;
    const double Mt = 0.3 * M;
    double R = 0;
    for (int k = 0; k < 3; ++k) R = std::max(R, 1 - S(row.wk[k] - 3, row.wk[k] + 2, std::fabs(x - row.ck[k] + Mt)));
    // Threads fade out between 24 and 14 units inside the channel's edge, so they never cut into
    // the bank.
    R *= S(W - 14, W - 24, d);
    h = h - 4 * R;
    Col G = mix(hex(0x86663f), hex(0x6e6a3a), 0.7 * S(0.55, 0.75, fbm(0.09 * x, 0.09 * y, 2, s + 2)));
    G = mix(G, hex(0x96764c), 0.5 * S(0.5, 0.7, fbm(0.02 * x, 0.02 * y, 2, s + 3)));
    // The noise is stretched along y and the phase follows the offset er from the channel's
    // centre, so the streaks run with the channel. Height and colour share w and stay in step.
    const double w = std::sin(7 * value(0.02 * x, 0.004 * y, s + 4) + 0.35 * er);
    h = h + 0.25 * w * B;
    Col Bc = mix(hex(0xa47e5c), hex(0x917056), 0.5 + 0.3 * w);
    Bc = mix(Bc, hex(0x7c6450), 0.5 * S(0.62, 0.8, value(0.35 * x, 0.35 * y, s + 5)));
    Col C = mix(G, Bc, B);
    if (R > 0) {
        // The cell lookup is made only where a thread shows. The difference a is 0 on the border
        // between two mud plates and grows inwards.
        const Voro v = voro(x, y, 11, s + 6);
        const double a = v.d2 - v.d1, k = (v.id & 0xffffff) / 16777215.0;
        Col Pc = mix(hex(0x7a5a44), hex(0x86664c), k);
        Pc = mix(Pc, hex(0x9a7a5c), 0.6 * S(2.6, 0.9, a));
        Pc = mix(Pc, hex(0x3e2a20), S(0.8, 0.25, a));
        // The plate edges curl up: the sum is 0.5 in the crack at a = 0, about 0.92 at a = 1.6 and
        // 0.6 from a = 2.5 inwards.
        h = h + R * (0.6 * S(0.3, 1.6, a) + 0.5 * S(2.5, 1.0, a));
        C = mix(C, Pc, R);
    }
    const double L = 0.6 * S(W - 6, W, d) * (1 - S(W + 3, W + 8, d));
    C = mix(C, hex(0x6a4a34), L);
    out.h = h;
    out.zone = R > 0.5 ? 2 : (B > 0.5 ? 1 : 0);
    out.zoneArg = d - W;
    return finish(out, C, 0.1, x, y, s + 7);
}

// Everything is graded by pd, the smallest pond distance, where 1 is the shore and 9 means no pond
// near. The zone is raised in order, 1 for plants, 2 for the wet shore and 3 for water, so a later
// test overrides an earlier one.
Sample oasis(const Sec& sec, double x, double y) {
    const std::uint32_t s = sec.seed;
    Sample out;
    double pd = 9;
    for (int i = 0; i < sec.ponds && i < 2; ++i) pd = std::min(pd, pondD(sec.pond[i], x, y, s + 1));
    const double wv = 0.5 * std::sin(3 * value(0.02 * x, 0.02 * y, s + 9) + 4 * std::sin(0.012 * x + sec.p[0]) + 0.11 * y);
    double h0 = 2 * fbm(0.015 * x, 0.015 * y, 2, s + 2) + wv;
    const Col Sd = mix(hex(0xa47c56), hex(0xaa825a), fbm(0.02 * x, 0.02 * y, 2, s + 3));
    // The dune relief fades in from exactly 0 at pd = 1.4, so skipping the call nearer the pond
    // leaves no step and saves its cost.
    if (pd > 1.4) h0 = h0 + 0.45 * dunes(sec, x, y).h * S(1.4, 2.6, pd);
    Col C = Sd;
    double h = h0;
    if (pd < 2) {
        // Plants need pd below 1.9, and the added term favours them near the water: at pd = 1.1 it
        // lifts the noise by 0.36, at 1.5 by nothing.
        const double V = S(1.9, 1.35, pd) * S(0.38, 0.62, fbm(0.04 * x, 0.04 * y, 2, s + 6) + 0.9 * (1.5 - pd));
        const double Dn = S(0.4, 0.8, value(0.22 * x, 0.22 * y, s + 4));
        Col Pl = mix(hex(0x66663a), hex(0x7a7a44), Dn);
        Pl = mix(Pl, hex(0x55582e), 0.6 * S(0.6, 0.8, fbm(0.05 * x, 0.05 * y, 2, s + 5)));
        if (V > 0.4) out.zone = 1;
        const double A = S(1.1, 1.02, pd);
        h = h0 + 0.8 * V * Dn - 2.5 * S(1.12, 1.0, pd);
        if (A > 0.3) out.zone = 2;
        if (pd >= 1) {
            C = mix(mix(Sd, Pl, V), hex(0x4e3e2c), 0.9 * A);
        } else {
            Col Wc = mix(hex(0x48705e), hex(0x1e3c44), S(1, 0.35, pd));
            const double Gl = 0.2 * S(0.5, 0.8, fbm(0.012 * x + 0.004 * y, 0.02 * y, 2, s + 7));
            Wc = mix(Wc, hex(0x5a7a70), Gl);
            const double F = S(0.93, 1.0, pd);
            C = mix(Wc, hex(0x4e3e2c), F);
            h = -6;
            // With flat at 1 the pixel pass ignores slope and curvature, so open water is evenly
            // lit but still takes cast shadows. The share falls to 0 between pd = 0.93 and the
            // shore.
            out.flat = 1 - F;
            out.zone = 3;
        }
    }
    out.h = h;
    out.zoneArg = pd;
    return finish(out, C, 0.08, x, y, s + 8);
}

// P is a running phase in which each whole number starts a new dune and the fraction f is the
// place across it. Zone 0 is the trough and zone 1 the rest. The oasis field also calls this for
// its height, so it must work with that section's phases.
Sample dunes(const Sec& sec, double x, double y) {
    const std::uint32_t s = sec.seed;
    const double* p = sec.p;
    Sample out;
    const double a = S(0, 170, edgeOf(sec, y));
    const double P = 0.9 * std::sin(0.0085 * x + p[0]) + 1.4 * fbm(0.003 * x, 0.003 * y, 2, s + 9) + 0.0085 * y +
                     0.45 * std::sin(0.021 * x + 0.004 * y + p[1]) + 1.4 * (fbm(0.006 * x, 0.006 * y, 2, s) - 0.5);
    const double k = std::floor(P), f = P - k;
    // The profile climbs to 1 at f = 0.18 and falls slowly to 0 at f = 0.82; at f = 0.5 it is 0.5
    // to the power 1.8, about 0.29. The max keeps pow from a negative base, which would give NaN.
    const double prof = f < 0.18 ? std::pow(f / 0.18, 1.4) : std::pow(std::max(0.0, (0.82 - f) / 0.64), 1.8);
    // Each dune gets its own height through k, which jumps at whole P. This leaves no step because
    // prof is 0 at both ends. Near the section ends the height drops to 0.3 of its full value.
    const double hd = 17 * (0.5 + 0.45 * fbm(0.004 * x, 0.004 * y, 2, s + 1)) * (0.3 + 0.7 * a) * prof *
                      (0.55 + 0.6 * value(0.012 * x, 1.7 * k, s + 11));
    const double u = S(0.24, 0.32, f);
    // Nine ripples fit in one dune. As 9 is whole, the phase closes over each dune, and u keeps
    // the ripples off the steep side and the crest.
    const double rip = std::sin(4 * value(0.02 * x, 0.02 * y, s + 2) + 2 * kPi * 9 * P + 0.03 * x);
    out.h = hd + (0.4 + 0.6 * value(0.03 * x, 0.03 * y, s + 5)) * 0.14 * rip * u;
    const double u2 = u * S(0.22, 0.02, prof);
    Col C = mix(hex(0x9c7452), hex(0xae8660), prof);
    const Col Fc = mix(hex(0x8e664c), hex(0x7c5a44), S(0.6, 0.8, value(0.3 * x, 0.3 * y, s + 3)));
    C = mix(C, Fc, 0.85 * u2);
    const double L = 0.3 * S(0.1, 0, std::fabs(f - 0.18));
    C = mix(C, hex(0xb48e68), L);
    out.zone = u2 > 0.5 ? 0 : 1;
    out.zoneArg = f;
    return finish(out, C, 0.07, x, y, s + 4);
}

// Salt plates are cells of about 40 units, with e near 0 on their borders; zoneArg is that e, also
// inside a brine pool. Zone 1 is a pool and zone 0 everything else.
Sample salt(const Sec& sec, double x, double y) {
    const std::uint32_t s = sec.seed;
    Sample out;
    const Voro v = voro(x, y, 40, s);
    const double e = v.d2 - v.d1, G = std::exp(-e / 3.6);
    const double Bp = S(0.42, 0.3, fbm(0.006 * x, 0.006 * y, 3, s + 1));
    const double m = 1 - 0.6 * Bp;
    const Voro w = voro(x, y, 8, s + 2);
    const double Lc = 0.12 * S(0.6, 0.15, w.d2 - w.d1);
    // Each plate has a ridge along its border and a low dome around its feature point. In the
    // smooth patches given by Bp both shrink to as little as 0.4 of their height.
    double h = (1.6 * G + 1.2 * std::max(0.0, 1 - v.d1 / 28)) * m;
    const double k = (v.id & 0xffffff) / 16777215.0;
    Col C = mix(hex(0x8c7460), hex(0x947a62), k);
    C = mix(C, hex(0x725a48), 0.55 * G);
    C = times(C, 1 - (1 - G) * Lc);
    // A thin dark crack runs along the crest of the ridge, full at e = 0.25 and gone at 0.8.
    const double c = S(0.8, 0.25, e);
    C = mix(C, hex(0x4a362c), 0.85 * c);
    h = h - 0.8 * c;
    C = mix(C, mix(hex(0x84685a), hex(0x7a5e4e), value(0.05 * x, 0.05 * y, s + 3)), 0.5 * Bp);
    const int row = static_cast<int>(std::floor(y / 190)), col = static_cast<int>(std::floor(x / 200));
    // Pools are drawn per cell of 200 x 190 units, and the neighbours are searched too because a
    // pool's rim can cross into the next cell. About a third of the cells pass the draw, and the
    // centre must then lie some 108 units inside the section.
    for (int i = row - 1; i <= row + 1; ++i)
        for (int j = col - 1; j <= col + 1; ++j) {
            const std::uint32_t h3 = hash3(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j), s + 81);
            if (unit(h3) > 0.32) continue;
            auto U = [h3](std::uint32_t n) { return unit(hash3(h3, n, 0)); };
            const double cy = (i + 0.25 + 0.5 * U(2)) * 190;
            const double t = std::min(sec.y1 - cy, cy - sec.y0) / 170;
            if (!(t >= 0 && (t > 1 || t * t * (3 - 2 * t) >= 0.7))) continue;
            const Pond pool{.x = (j + 0.25 + 0.5 * U(1)) * 200, .y = cy, .r = 16 + 18 * U(3), .a = 6.283 * U(4),
                            .b = 6.283 * U(5)};
            const double pd = pondD(pool, x, y, s + 82);
            if (pd > 1.35) continue;
            if (pd < 1) {
                C = mix(hex(0x667a6c), hex(0x34504e), S(1, 0.4, pd));
                // Brine replaces the crust's height and colour outright, wiping out any ridges and
                // cracks beneath it.
                h = -1.5;
                out.zone = 1;
                out.flat = S(1, 0.94, pd);
            } else {
                // The rim is a raised crust, at its full 1.2 units between pd = 1.06 and 1.1 and
                // level with the flat again at 1.35.
                h = h + 1.2 * S(1.35, 1.1, pd) * S(0.98, 1.06, pd);
                C = mix(C, hex(0x9e8a74), 0.55 * S(1.35, 1.08, pd));
            }
        }
    out.h = h;
    out.zoneArg = e;
    return finish(out, C, 0.06, x, y, s + 4);
}

}  // namespace gfx::w1
