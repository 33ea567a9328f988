// Red Canyon fields of the settled land: the cactus field's gravel and dry
// wash, and the ruins: a cobbled road, and on a 150-unit grid roofless
// houses, towers and wells with rubble around them.
#include <algorithm>
#include <cmath>

#include "art/ground/w1_internal.h"
#include "gfx/core/noise.h"

namespace gfx::w1 {

namespace {

using noise::fbm;

using noise::value;

// Computes one ground sample at a time: given a section and a point, cactus and ruins return
// colour, height and zone through finish. Buildings aren't stored. ruins asks houseAt for the cell
// holding the point, and houseAt rebuilds the same building from the section seed and cell indices
// each time, so neighbouring points agree without shared state. Both rely on one road curve, which
// lets houseAt refuse cells that the road in ruins would cross. Ground comes first, then the road,
// then the building over both.
double roadX(const Sec& sec, double y) {
    return 300 + 110 * std::sin(0.004 * y + sec.p[0]) + 30 * std::sin(0.011 * y + sec.p[1]);
}

// Enough inside its section: at least about 108 units from either end.
bool wellInside(const Sec& sec, double y) {
    const double t = std::min(sec.y1 - y, y - sec.y0) / 170;
    // Both guards matter because the cubic only behaves for t in 0 to 1. At t = -1 it gives 5, and
    // at t = 1.5 it drops back to 0.
    return t >= 0 && (t > 1 || t * t * (3 - 2 * t) >= 0.7);
}

// Floor, not truncation, keeps the result at or above 0 for negative input: -0.25 gives 0.75.
double frac(double v) { return v - std::floor(v); }

}  // namespace

Sample cactus(const Sec& sec, double x, double y) {
    const std::uint32_t s = sec.seed;
    const double* p = sec.p;
    Sample out;
    double h = 3 * fbm(0.03 * x, 0.03 * y, 3, s);
    const Voro v = voro(x, y, 5.5, s + 1);
    const double e = v.d2 - v.d1, k = (v.id & 0xffffff) / 16777215.0;
    h = h + 0.3 * S(0.2, 1.2, e);
    Col Pc = mix(hex(0x8a5e42), hex(0x744a34), k);
    Pc = mix(Pc, hex(0x94684c), 0.6 * S(0.9, 0.3, e));
    const double cover = 0.55 + 0.3 * S(0.4, 0.7, fbm(0.015 * x, 0.015 * y, 2, s + 2));
    const Col Gc = mix(hex(0x9a6c4c), Pc, cover);
    // The wash's centre line and half width along this row.
    struct Row {
        double cw, hw;
    };
    // The lambda uses only the section and y, the same things rowTerms is given. Nothing that
    // depends on x belongs in it.
    const Row& row = rowTerms<Row>(sec, y, [&] {
        return Row{.cw = 300 + 150 * std::sin(0.005 * y + p[0]) + 60 * std::sin(0.013 * y + p[1]),
                   .hw = 26 + 10 * std::sin(0.01 * y + p[2])};
    });
    const double cw = row.cw;
    // Noise centred on 0.5 shifts x before the distance is taken, so the banks wander instead of
    // following the smooth sine curve.
    const double d = std::fabs(40 * (fbm(0.02 * x, 0.02 * y, 2, s + 3) - 0.5) + x - cw);
    const double hw = row.hw;
    const double u = 1 - S(hw - 6, hw + 4, d);
    // Blends towards a bed at -2, so the gravel relief vanishes where u reaches 1. With h = 1.5
    // and u = 0.5 the result is -0.25.
    h = h + (-2 - h) * u;
    out.zone = u > 0.5 ? 1 : 0;
    const double w = std::sin(6 * value(0.02 * x, 0.005 * y, s + 4) + 0.5 * d);
    // Ripples are added after the blend, which would otherwise flatten them, and scaling by u
    // fades them out at the banks.
    h = h + 0.2 * w * u;
    const Col Wc = mix(hex(0xa88058), hex(0x987052), 0.5 + 0.4 * w);
    out.h = h;
    // Signed distance to the bank line: negative inside the wash, positive outside.
    out.zoneArg = d - hw;
    return finish(out, mix(Gc, Wc, u), 0.08, x, y, s + 5);
}

// Returns an empty House near a section's ends or the road. Otherwise a building and its surround
// must stay inside the 150-unit cell, because ruins looks up only the cell that holds its point.
// The widest case is a well: 25 off centre + 28 radius + 14 paving = 67, under the 75 available.
House houseAt(const Sec& sec, int row, int col) {
    const double C = (row + 0.5) * 150, X = (col + 0.5) * 150;
    if (!wellInside(sec, C)) return {};
    // The road's line through this row of cells, for each of the columns.
    struct Road {
        double x[3];
    };
    const Road& road = rowTerms<Road>(sec, row, [&] {
        return Road{.x = {roadX(sec, C - 70), roadX(sec, C), roadX(sec, C + 70)}};
    });
    // The road sways within a cell, so it is tested near both ends as well as the middle.
    for (double rx : road.x)
        if (std::fabs(rx - X) < 80) return {};
    const std::uint32_t hh = hash3(static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(col), sec.seed + 61);
    const double m = unit(hh);
    // Each draw hashes its own number n, so the order of calls doesn't matter and a new n leaves
    // the other draws unchanged.
    auto u = [hh](std::uint32_t n) { return unit(hash3(hh, n, 0)); };
    House o;
    o.kind = m < 0.66 ? 1 : (m < 0.8 ? 2 : (m < 0.92 ? 3 : 0));
    const double Q = 76 + 46 * u(1), D = 70 + 50 * u(2);
    // Slides the box while keeping it within 61 units of the cell's middle. With Q = 76 and a draw
    // of 1, x0 is X - 38 + 23 = X - 15 and x1 is X + 61.
    o.x0 = X - Q / 2 + (u(3) - 0.5) * (122 - Q);
    o.x1 = o.x0 + Q;
    o.y0 = C - D / 2 + (u(4) - 0.5) * (122 - D);
    o.y1 = o.y0 + D;
    o.hasWallX = u(5) < 0.6;
    o.hasWallY = u(6) < 0.45;
    o.wallX = o.x0 + (0.38 + 0.24 * u(7)) * Q;
    o.wallY = o.y0 + (0.38 + 0.24 * u(8)) * D;
    // The 12-unit doorway starts 10 to Q - 22 units in, so it stays clear of the 8-unit side
    // walls.
    o.doorX = o.x0 + 10 + (Q - 32) * u(9);
    o.cx = X + 50 * (u(10) - 0.5);
    o.cy = C + 50 * (u(11) - 0.5);
    o.radius = 20 + 8 * u(12);
    return o;
}

Sample ruins(const Sec& sec, double x, double y) {
    const std::uint32_t s = sec.seed;
    Sample out;
    Col C = mix(hex(0x8c684a), hex(0x98744e), fbm(0.02 * x, 0.02 * y, 3, s));
    double h = 1.5 * fbm(0.04 * x, 0.04 * y, 2, s + 1);
    struct Row {
        double road, fade;
    };
    const Row& row = rowTerms<Row>(sec, y, [&] {
        return Row{.road = roadX(sec, y), .fade = S(0, 170, edgeOf(sec, y))};
    });
    const double R = (1 - S(16, 20, std::fabs(x - row.road))) * row.fade;
    if (R > 0) {
        const Voro v = voro(x, y, 7, s + 2);
        const double e = v.d2 - v.d1, k = (v.id & 0xffffff) / 16777215.0;
        // Keyed to the stone's id, so a stone is missing as a whole and the bare ground shows
        // through.
        const bool missing = unit(hash3(v.id, 3, 0)) < 0.18;
        Col St = mix(hex(0x9c8266), hex(0x8a7058), k);
        St = mix(St, hex(0x5a4434), S(0.9, 0.3, e));
        C = mix(C, missing ? C : St, R);
        if (!missing) h = h + 0.9 * R * S(0.2, 1.0, e);
        if (R > 0.5) out.zone = 3;
    }
    // Rubble and paving are added to this height, while walls and floors replace it.
    const double Hg = h;
    const House Hs = houseAt(sec, static_cast<int>(std::floor(y / 150)), static_cast<int>(std::floor(x / 150)));
    const Col Fc = mix(hex(0xae7e5a), hex(0x9c6c4c), value(0.25 * x, 0.25 * y, s + 6));
    // Wall height: crumbled stretches, else a standing wall whose profile
    // along `a` differs per wall through `b`.
    auto L = [&](double a, double b) {
        // Crumbled stretches stay at 5.5 or less and standing walls start at 17, which is what
        // lets the test against 6 below tell them apart.
        if (value(0.045 * x, 0.045 * y, s + 4) > 0.66) return 2.5 + 3 * value(0.3 * x, 0.3 * y, s + 5);
        return 17 + 6 * value(0.09 * a, b, s + 3);
    };
    if (Hs.kind == 1 && x >= Hs.x0 && x <= Hs.x1 && y >= Hs.y0 && y <= Hs.y1) {
        bool wall = false;
        double wh = 0;
        const double side = std::min({x - Hs.x0, Hs.x1 - x, y - Hs.y0, Hs.y1 - y});
        const bool door = y - Hs.y0 < 8 && x > Hs.doorX && x < Hs.doorX + 12;
        if (side < 8 && !door) {
            wall = true;
            wh = L(x + y, 0.5);
        }
        if (Hs.hasWallX && std::fabs(x - Hs.wallX) < 4 && std::fabs(y - Hs.wallY) >= 6) {
            wall = true;
            wh = std::max(wh, L(y, 3.5));
        }
        // Where both inner walls exist this one stops at the other, and it leaves a 10-unit gap as
        // its doorway.
        if (Hs.hasWallY && std::fabs(y - Hs.wallY) < 4 && (!Hs.hasWallX || x < Hs.wallX) &&
            !(x > Hs.x0 + 12 && x < Hs.x0 + 22)) {
            wall = true;
            wh = std::max(wh, L(x, 7.5));
        }
        if (wall) {
            C = wh <= 6 ? mix(Fc, hex(0x7e5a42), 0.5) : Fc;
            if (std::fabs(std::sin(0.55 * (x + y))) < 0.12) C = times(C, 0.85);
            h = wh;
            out.zone = 1;
        } else {
            const double tx = (x - Hs.x0) / 9, ty = (y - Hs.y0) / 9;
            const bool grout = frac(tx) < 0.1 || frac(ty) < 0.1;
            const std::uint32_t th = hash3(static_cast<std::uint32_t>(static_cast<int>(std::floor(tx))),
                                           static_cast<std::uint32_t>(static_cast<int>(std::floor(ty))), s + 7);
            Col T = mix(hex(0x9a785a), hex(0x8a6a50), unit(th));
            if (unit(hash3(th, 1, 0)) < 0.25) T = mix(C, T, 0.3);
            C = grout ? mix(T, hex(0x6a4e3a), 0.6) : T;
            h = grout ? 0 : 0.4;
            out.zone = 2;
        }
    } else if (Hs.kind == 1) {
        // Each term is 0 while the point is level with the house, so hypot measures to the nearest
        // side or corner. A point 6 out in x and 8 out in y is 10 away and gets no rubble.
        const double ox = std::max({Hs.x0 - x, x - Hs.x1, 0.0}), oy = std::max({Hs.y0 - y, y - Hs.y1, 0.0});
        const double q = surelyBeyond(ox, oy, 10) ? 0 : std::max(0.0, 1 - std::hypot(ox, oy) / 10);
        const double n = (value(0.15 * x, 0.15 * y, s + 8) + 0.4) * q;
        h = Hg + 3.5 * n;
        C = mix(C, mix(Fc, hex(0x7a563e), 0.5), S(0.15, 0.5, n));
    } else if (Hs.kind == 2 && !surelyBeyond(x - Hs.cx, y - Hs.cy, Hs.radius + 9)) {
        const double r = Hs.radius, d = std::hypot(x - Hs.cx, y - Hs.cy);
        const bool ring = d > r - 7 && d < r;
        const double ang = ring ? std::atan2(y - Hs.cy, x - Hs.cx) : 0;
        // Every tower's doorway faces 1 radian from +x.
        if (ring && !(std::fabs(std::remainder(ang - 1.0, 2 * kPi)) < 0.3)) {
            h = 20 + 4 * noise::value(3 * ang, 0.5, s + 9);
            C = Fc;
            out.zone = 1;
        } else if (d < r - 7) {
            C = mix(hex(0x7a5a42), hex(0x8a684c), value(0.3 * x, 0.3 * y, s + 10));
            out.zone = 2;
        } else if (d < r + 9) {
            h = Hg + (1 - (d - r) / 9) * 3 * (noise::value(0.15 * x, 0.15 * y, s + 8) + 0.4);
        }
    } else if (Hs.kind == 3 && !surelyBeyond(x - Hs.cx, y - Hs.cy, Hs.radius + 14)) {
        const double r = Hs.radius, d = std::hypot(x - Hs.cx, y - Hs.cy);
        if (d < r + 14) {
            const double ang = std::atan2(y - Hs.cy, x - Hs.cx);
            // ang * d is arc length, so q counts stones about 10.5 units long at whatever distance
            // from the well.
            const double q = ang * d * 6 / (10 * 2 * kPi);
            const bool joint = frac(d / 7) < 0.12 || q - std::floor(q) < 0.08;
            const double w = S(r + 14, r + 10, d);
            C = mix(C, hex(joint ? 0x6a5040 : 0x9a8064), w);
            h = joint ? Hg : Hg + 0.5;
            out.zone = 3;
        }
        // Comes after the paving so that the rim and shaft overwrite it.
        if (d > 6.5 && d < 10) {
            C = hex(0xa08066);
            h = 5;
            out.zone = 1;
        } else if (d <= 6.5) {
            C = hex(0x22323a);
            h = -4;
            out.flat = 0.7;
            out.zone = 1;
        }
    }
    out.h = h;
    return finish(out, C, 0.08, x, y, s + 11);
}

}  // namespace gfx::w1
