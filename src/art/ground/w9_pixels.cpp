// The hive's pixel models: every region kind coloured from its stage point
// alone, lit from the upper left, edges softened over the blur width b.
#include <algorithm>

#include "art/ground/w9_internal.h"

namespace gfx::w9 {

namespace {

// ---- colour arithmetic on doubles ----

RGB col(u32 c) { return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0}; }
RGB operator+(RGB a, RGB b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
RGB operator-(RGB a, RGB b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
RGB operator*(RGB a, double k) { return {a.r * k, a.g * k, a.b * k}; }
RGB operator*(double k, RGB a) { return a * k; }
RGB& operator+=(RGB& a, RGB b) { return a = a + b; }
RGB& operator*=(RGB& a, double k) { return a = a * k; }
RGB lerp(RGB a, RGB b, double t) { return a + (b - a) * t; }
RGB lerp(u32 a, u32 b, double t) { return lerp(col(a), col(b), t); }

// Smoothstep with clamped ends, so callers pass unclamped ramps such as (x - start) / width, and
// reverse a fade by swapping the terms or making the divisor negative. S(0.5) is 0.5.
double S(double t) { return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t); }
double N(u32 s, double x, double y) { return gfx::noise::value(x, y, s); }
double F(double x, double y, int n, u32 s) { return gfx::noise::fbm(x, y, n, s); }
double G(double x, double y, u32 s) { return gfx::noise::ridged(x, y, 2, s); }
u32 H(u32 s, int i, int j) { return gfx::noise::latticeHash(i, j, s); }
// Takes 16 bits from bit k as a fraction of 0 to 1; k above 16 would shift zeros into the top and
// shrink the range. Windows at 0, 5, 10 and 15 overlap, so values drawn from one hash are related,
// not independent.
double U(u32 h, int k) { return ((h >> k) & 0xFFFF) / 65535.0; }
// The two linear maps give every (q, r) its own lattice point. A cell must be hashed with the same
// seed wherever it is looked up, or a neighbour test would disagree with that cell's own pixels.
u32 cellHash(u32 s, const HexCell& c) { return H(s, 7 * c.q + 3, 13 * c.r + 1); }

// The z of a unit-sphere normal, 0 outside the disc.
double sphereZ(double nx, double ny) {
    // The test keeps the square root off negative numbers: scaled cell coordinates can pass 1 near
    // hexagon corners, and those points are shaded as a rim with z = 0.
    const double q = nx * nx + ny * ny;
    return q < 1 ? std::sqrt(1 - q) : 0;
}
// Diffuse light of a sphere normal against the light from the upper left.
double diffuse(double nx, double ny) { return -0.45 * nx - 0.67 * ny + 0.59 * sphereZ(nx, ny); }
double lit(double d, double base, double gain) { return d > 0 ? base + gain * d : base; }
// The hexagon distance of a cell-relative point (0 at the centre).
double hexRadius(double dx, double dy) { return std::max(std::fabs(dy), 0.8660254 * std::fabs(dx) + 0.5 * std::fabs(dy)); }
// How far a wall's face leans away from the light.
double away(const HexCell& c) { return -0.5547 * c.nx - 0.8321 * c.ny; }

// Phases of the channels from the level state.
struct Phases {
    double a, c, d, p, q;
};
Phases phases(u32 s) {
    // The multiplication by 6.28 comes first and makes each quotient floating point. Dividing the
    // integers first would leave only 0 or 1.
    return {6.28 * (s & 0xFFFF) / 65535, 6.28 * ((s >> 5) & 0xFFFF) / 65535, 6.28 * ((s >> 10) & 0xFFFF) / 65535,
            6.28 * ((s >> 15) & 0xFFFF) / 65535, 6.28 * (s >> 20) / 65535};
}
// Turns the horizontal distance from the centre line into an approximate distance across the
// channel, negative on the left. With slope 0.75 a point 50 to the right gets 50 / 1.25 = 40, so
// slanting stretches do not look wider than straight ones.
Channel channel(double x, double centre, double slope, double halfWidth) {
    return {(x - centre) / std::sqrt(1 + slope * slope), halfWidth, slope};
}

}  // namespace

// The two styles share combPx. The resin bank's threshold of 9 is out of reach for noise of order
// one, so no bank cell breaks open, and its flag gives every cell the same dark filling.
const CombStyle kComb{30, 5.5, 0x5A3E26, 0x76563A, 0.8, false};
const CombStyle kResinBank{26, 4.5, 0x3A2418, 0x4A2E1E, 9, true};

u32 packChannel(double c) { return gfx::noise::detail::channel(c); }

// Finds the flat-topped hexagon of size z that holds the point. The fractional axial coordinates
// qf and rf get a third, sf, so that the three sum to 0, and rounding must keep that sum. z must
// not be 0.
HexCell hexAt(double x, double y, double z) {
    const double qf = (2.0 / 3.0) * x / z;
    const double rf = (y * 0.5773502691896257 - x / 3) / z;
    const double sf = -qf - rf;
    double q = std::round(qf), r = std::round(rf);
    const double s = std::round(sf);
    const double eq = std::fabs(q - qf), er = std::fabs(r - rf), es = std::fabs(s - sf);
    // The coordinate with the largest rounding error is rebuilt from the other two. For qf = 0.4,
    // rf = 0.4, sf = -0.8 the rounded values 0, 0, -1 do not sum to 0; r has the larger error
    // against s and becomes 1. If s is worst, q and r already stand.
    if (eq > er && eq > es)
        q = -r - s;
    else if (er > es)
        r = -q - s;
    HexCell c;
    c.q = static_cast<int>(q);
    c.r = static_cast<int>(r);
    c.cx = 1.5 * z * q;
    // q is still a double, so q / 2 keeps the half step that offsets odd columns. For z = 30, cell
    // (1, 0) is centred at (45, 25.98).
    c.cy = 1.7320508075688772 * z * (r + q / 2);
    c.dx = x - c.cx;
    c.dy = y - c.cy;
    const double A = std::fabs(c.dy), B = 0.8660254 * std::fabs(c.dx) + 0.5 * std::fabs(c.dy);
    // A measures toward the flat top and bottom walls, B toward the slanted ones, and the larger
    // names the nearest wall. Signs test with >= so that even the centre gets a full unit normal,
    // here (0, 1).
    if (A >= B) {
        c.nx = 0;
        c.ny = c.dy >= 0 ? 1 : -1;
    } else {
        c.nx = c.dx >= 0 ? 0.8660254 : -0.8660254;
        c.ny = c.dy >= 0 ? 0.5 : -0.5;
    }
    c.inradius = 0.8660254 * z;
    // The distance to the nearest wall line: 0 on the border, the inradius at the centre. For z =
    // 30 a point 20 straight below the centre has edge 25.98 - 20 = 5.98. The cell painters
    // measure walls, gaps and bevels with it.
    c.edge = c.inradius - std::max(A, B);
    return c;
}

// The constants are the unit vector halfway between the light of diffuse and a viewer straight
// above, so this is a Blinn highlight; a larger p makes it smaller. The clamp to 0 matters because
// std::pow of a negative base can give NaN.
double spec(double nx, double ny, double p) {
    const double d = 0.891672 * sphereZ(nx, ny) - 0.25236 * nx - 0.375736 * ny;
    return std::pow(std::max(d, 0.0), p);
}

u32 cmix(u32 a, u32 b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    const RGB m = lerp(col(a), col(b), t);
    return (packChannel(m.r) << 16) | (packChannel(m.g) << 8) | packChannel(m.b);
}

RGB hiveFloor(double x, double v, u32 s) {
    const double f = F(x / 46, v / 46, 3, s + 31);
    RGB c = lerp(0x120A16, 0x281A2E, std::clamp(f, 0.0, 1.0));
    // Ridge values below 0.8 leave the floor alone; from there the tint grows to its full weight
    // of 0.6 at 0.97. The next layer is added rather than mixed, so it glows over both.
    c = lerp(c, col(0x3A2A44), 0.6 * S((G(x / 22, v / 22, s + 32) - 0.8) / 0.17));
    c += 0.55 * S((G(x / 120, v / 120, s + 33) - 0.9) / 0.07) * col(0x2E7A44);
    return c;
}

// The edges depend on v alone, so each row has one left and one right edge. With noise in 0 to 1
// the left stays in 20 to 175 and the right in 425 to 580, which keeps the gap at least 250 wide.
Ledges ledges(double v, u32 s) {
    return {20 + 120 * F(0.5, v / 240, 2, s + 100) + 26 * N(s + 101, 3.5, v / 50) + 9 * N(s + 107, 5.5, v / 14),
            580 - 120 * F(7.5, v / 240, 2, s + 102) - 26 * N(s + 103, 9.5, v / 50) - 9 * N(s + 108, 11.5, v / 14)};
}

RGB plates(double x, double v, double z, u32 s, u32 c1, u32 c2, u32 c3, double b, double ring) {
    // Moves the sample point by up to 0.21 z each way before the hexagon lookup, which bends the
    // plate borders. Colour noise in the next steps uses the cell centre, so one plate keeps one
    // base tone.
    const double px = x + 0.42 * z * (N(s + 5, x / 41, v / 41) - 0.5);
    const double pv = v + 0.42 * z * (N(s + 6, x / 41, v / 41) - 0.5);
    const HexCell cell = hexAt(px, pv, z);
    const double t = std::clamp(0.8 * N(s + 7, cell.cx / 160, cell.cy / 160) + 0.2 * U(cellHash(s, cell), 0), 0.0, 1.0);
    RGB c = lerp(c1, c2, t);
    const double l = away(cell);
    if (cell.edge < 0.22 * z) {
        // The normal points outward, so a plate reads as raised: at the very border a top wall has
        // l = 0.8321 and factor 1.44, a bottom wall 0.40.
        c *= 0.92 + 0.62 * l * (1 - 0.4 * cell.edge / (0.22 * z));
    } else {
        // Dividing by 2.6 inradii uses only the shallow middle of the sphere, at most about 0.44
        // from its centre, so the plate looks gently domed.
        const double u = cell.dx / (2.6 * cell.inradius), w = cell.dy / (2.6 * cell.inradius);
        const double light = 0.12 * (G(x / 9, v / 9, s + 8) - 0.3) + lit(diffuse(u, w), 0.5, 0.62);
        c = light * c + 0.07 * spec(1.6 * u, 1.6 * w, 30) * col(0x8A7CA0);
        // ring is an edge distance, and 0 leaves the plate plain. With z = 50 and ring = 11 the
        // bevel ends at 0.22 * 50 = 11, so the groove is darkest right there and fades out by
        // 13.4.
        if (ring > 0) {
            const double g = S((2.4 - std::fabs(cell.edge - ring)) / 2.4);
            c *= 1 - (0.3 * l + 0.45) * g;
            c += 0.5 * S(1 - std::fabs(cell.edge - ring + 1.6) / (b + 1)) * col(0x6A5228);
        }
    }
    const double B = b + 1.3;
    // The gap is laid last, over the bevel. It is full at edge 0.2 and gone at B: with b = 1, B is
    // 2.3 and edge 1.25 gives exactly half. B must stay above 0.2 for the ramp to run this way.
    const double a = S((cell.edge - B) / (0.2 - B));
    if (a > 0) c = lerp(c, lerp(0x07040A, c3, S((N(s + 9, x / 90, v / 90) - 0.66) / 0.12)), a);
    return c;
}

RGB combPx(double x, double v, u32 s, double b, const CombStyle& st) {
    const double z = st.cellSize, W = st.wallWidth;
    const HexCell cell = hexAt(x, v, z);
    const u32 h = cellHash(s, cell);
    const double T = F(x / 260, v / 260, 2, s + 11);
    const double light = 0.78 + 0.4 * T;
    // Judged from the cell centre and that cell's own hash, so all pixels of a cell agree and a
    // neighbour can be tested with the same call.
    const auto broken = [&](const HexCell& c, u32 ch) {
        return N(s + 12, c.cx / 190, c.cy / 190) + 0.06 * (ch >> 25) / 65535 > st.breakThreshold;
    };
    if (broken(cell, h)) {
        RGB c = hiveFloor(x, v, s);
        // The wall's shadow falls from the intact cell up the light.
        const HexCell up = hexAt(x + 4.9923, v + 7.4889, z);
        if (!broken(up, cellHash(s, up))) c *= 0.55;
        if (cell.edge < 0.5 * W && U(h, 10) < 0.5) c = lerp(c, 0.6 * col(st.wallColorA), 0.6);
        return c * light;
    }
    RGB wall{};
    // The wall colour is worked out only where the final blend will use it; this condition and the
    // one before that blend must stay the same, or a black wall would be mixed in.
    if (cell.edge < W + b) {
        const double k = S((1.6 - cell.edge) / 1.2);
        // The sign is opposite to that of a plate: a comb wall shows its inner face, so the wall
        // above a cell is dark (0.86 - 0.42 = 0.44) and the one below bright (1.28). k adds the
        // pale crest along the shared border.
        const double shade = (0.86 - 0.5 * away(cell)) * (1 - k) + 1.28 * k;
        wall = shade * lerp(st.wallColorA, st.wallColorB, std::clamp(0.5 * U(h, 0) + 0.5 * T, 0.0, 1.0));
    }
    // Scales the cell so that 1 is the inner side of the wall; the wall must be thinner than the
    // inradius. For the plain comb this is 25.98 - 5.5 = 20.48.
    const double inner = cell.inradius - W;
    const double u = cell.dx / inner, w = cell.dy / inner;
    const double d = std::min(hexRadius(cell.dx, cell.dy) / inner, 1.0);
    const double near = S((d - 0.8) / 0.2);
    const double glow = std::max(0.0, 0.5547 * u + 0.8321 * w);
    // L varies slowly over the comb and K is drawn per cell, so domed, grainy cells gather in
    // patches where L > 0.55. There K = 0.5 gives such a cell and K = 0.9 the last branch; where L
    // = 0.4, K picks in turn 0.05 the dark filling, 0.15 an empty cell, 0.25 a coloured dome and
    // 0.5 the last branch.
    const double L = N(s + 3, cell.cx / 150, cell.cy / 150), K = U(h, 5);
    RGB c;
    if (st.allFilled || (L < 0.55 && K < 0.09)) {
        c = lerp(0x3A1E0C, 0x1A0C08, std::min(d * d, 1.0)) + 0.12 * spec(u, w, 40) * col(0xA06A30) +
            0.3 * near * glow * col(0x6A3010);
    } else if (L > 0.55 && K < 0.86) {
        const double shade = 0.14 * (N(s + 4, x / 2.2, v / 2.2) - 0.5) + lit(diffuse(0.9 * u, 0.9 * w), 0.62, 0.5);
        c = shade * lerp(0x6A4C2C, 0x86663E, U(h, 10)) * (1 - 0.35 * near);
    } else if (K < 0.22) {
        c = lerp(0x120A08, 0x2E1C12, d) + 0.5 * S((d - 0.6) / 0.4) * glow * col(0x5A3A1C);
    } else if (K < 0.32) {
        const double shade = 0.35 * (N(s + 5, x / 1.7, v / 1.7) - 0.5) + lit(diffuse(0.8 * u, 0.8 * w), 0.7, 0.45);
        c = shade * col(U(h, 15) < 0.5 ? 0x7A3C1E : 0x6E6224);
    } else {
        const double m = (h >> 20) / 65535.0;
        c = lerp(lerp(0x9A6020, 0x6A3C12, m), col(0x3E2008), std::min(d * d, 1.0));
        // A highlight up and left of the centre, twice as wide as high: full within 0.08 of its
        // middle and gone at 0.2.
        c += 0.28 * S((0.2 - std::hypot(0.8 * (u + 0.32), 1.6 * (w + 0.36))) / 0.12) * col(0xB08440);
        c += 0.4 * S((d - 0.78) / 0.22) * glow * col(0x7A4E1C);
    }
    // The wall's shadow is the cell outline moved 5.5 down and right. In plain comb a point 20
    // above the centre gets e = -1.2 and is dimmed to 0.58, while one 20 below gets 1.85 and keeps
    // its full light. The wall is blended in afterwards so that it is not dimmed too.
    const double e = (cell.inradius - hexRadius(cell.dx - 3.05085, cell.dy - 4.57655) - (W - 0.5)) / 3;
    c *= 0.58 + 0.42 * S(e);
    if (cell.edge < W + b) c = lerp(wall, c, S((cell.edge - (W - b)) / (2 * b)));
    return c * light;
}

RGB broodPx(double x, double v, u32 s, double b) {
    const HexCell cell = hexAt(x, v, 38);
    const u32 h = cellHash(s + 40, cell);
    const double Y = F(x / 240, v / 240, 2, s + 41);
    const double light = 0.75 + 0.45 * Y;
    const auto broken = [&](const HexCell& c, u32 ch) {
        return N(s + 42, c.cx / 170, c.cy / 170) + 0.05 * (ch >> 25) / 65535 > 0.74;
    };
    if (broken(cell, h)) {
        RGB c = hiveFloor(x, v, s + 40);
        const HexCell up = hexAt(x + 5.547, v + 8.321, 38);
        if (!broken(up, cellHash(s + 40, up))) c *= 0.5;
        return c * light;
    }
    RGB wall{};
    if (cell.edge < 6.5 + b) {
        const double k = S((1.8 - cell.edge) / 1.3);
        const double shade = (0.84 - 0.5 * away(cell)) * (1 - k) + 1.3 * k;
        wall = shade * lerp(0x4A3046, 0x5E4256, std::clamp(0.4 * Y + 0.6 * U(h, 0), 0.0, 1.0));
    }
    // The wall width 6.5 also stands in the wall test, the final blend and, less 0.5, the cast
    // shadow; change them together.
    const double R = cell.inradius - 6.5;
    const double dx = cell.dx, dy = cell.dy;
    const double a = std::min(hexRadius(dx, dy) / R, 1.0);
    RGB c = lerp(0x3A2234, 0x1C0E1A, a) + 0.12 * spec(0.8 * dx / R, 0.8 * dy / R, 40) * col(0x6A5070);
    // One draw picks the content by rising thresholds. theta covers half a turn, enough for an
    // ellipse, and the larva doubles it to face any way.
    const double content = U(h, 5), theta = kPi * U(h, 10);
    const double ct = std::cos(theta), sn = std::sin(theta);
    if (content < 0.38) {
        // An egg: an ellipse turned by theta, its shadow down and right.
        const double ax = 0.62 * R, ay = 0.28 * R;
        const double sx = dx - 1.94145, sy = dy - 2.91235;
        // Turns the point into the ellipse's own axes and divides by the half-axes, so the sum of
        // squares is 1 on the outline. The shadow is full up to 0.8 and gone at 1.3.
        const double e1 = (ct * sx + sn * sy) / ax, e2 = (-sn * sx + ct * sy) / ay;
        c *= 0.55 + 0.45 * S(2 * (e1 * e1 + e2 * e2 - 0.8));
        const double f1 = (ct * dx + sn * dy) / ax, f2 = (-sn * dx + ct * dy) / ay;
        const double cover = S((f1 * f1 + f2 * f2 - 1) / (-2.2 * b / ay));
        if (cover > 0) {
            // Turns the normal back to screen axes; without this the light would rotate with each
            // egg. The factor 0.95 keeps it inside the unit disc.
            const double m1 = 0.95 * (ct * f1 - sn * f2), m2 = 0.95 * (sn * f1 + ct * f2);
            const RGB egg = lerp(0x8A7C88, 0x7E8476, 0.5 * U(h, 15));
            const RGB body = egg * lit(diffuse(m1, m2), 0.32, 0.85) + 0.12 * spec(m1, m2, 24) * col(0xE0D4E0);
            c = lerp(c, body, cover);
        }
    } else if (content < 0.66) {
        // A larva curled into a C, open where phi < 0.25.
        const double phi = std::fmod(std::atan2(dy, dx) - 2 * theta + 8 * kPi, 2 * kPi);
        // The body tapers toward both ends. Half-thickness t falls to 0.55 of its full value but
        // never to 0, so dividing by t is possible at every angle.
        const double am = S((phi - 0.35) / 0.65) * S((2 * kPi - 0.3 - phi) / 0.8);
        const double t = 0.27 * R * (0.55 + 0.45 * am);
        const double ring = 0.5 * R;
        if (std::fabs(std::hypot(dx - 1.6641, dy - 2.4963) - ring) < t && phi > 0.3) c *= 0.6;
        const double len = std::hypot(dx, dy);
        const double p = (len - ring) / t;
        const double cover = S((std::fabs(p) - 1) / (-2 * b / t)) * S((phi - 0.25) / (4 * b / R));
        if (cover > 0 && len > 0.01) {
            // p runs from -1 to 1 across the body, so p times the outward direction is the normal
            // of a round tube. The len test before it guards this division at the cell centre.
            const double k1 = 0.9 * p * dx / len, k2 = 0.9 * p * dy / len;
            const RGB larva = lerp(0x8E7C64, 0x5A3A2E, S(2 * (phi - 2 * kPi + 1)));
            // The sixth power narrows the cosine peaks to thin dark creases, 13 to a full turn,
            // each down to 0.65 of the light.
            const double segments = 1 - 0.35 * std::pow(0.5 + 0.5 * std::cos(13 * phi), 6);
            const RGB body =
                (larva * lit(diffuse(k1, k2), 0.32, 0.85) + 0.1 * spec(k1, k2, 24) * col(0xE0D4E0)) * segments;
            c = lerp(c, body, cover);
        }
    } else if (content < 0.94) {
        const double k1 = 0.9 * dx / R, k2 = 0.9 * dy / R;
        const double shade = 0.12 * (N(s + 43, x / 2.5, v / 2.5) - 0.5) + lit(diffuse(k1, k2), 0.55, 0.6);
        RGB cap = shade * lerp(0x5A3E36, 0x6A4A3E, U(h, 15));
        // A dimple in the middle of the cap: half as bright within 0.05 R, level again at 0.12 R.
        cap *= 1 - 0.5 * S((0.12 - std::hypot(dx, dy) / R) / 0.07);
        c = lerp(c, cap, S((1 - a) / 0.1));
    } else {
        c += 0.45 * (1 - a) * col(0x4A7A26) + 0.12 * spec(dx / R, dy / R, 30) * col(0xA0C080);
    }
    const double e = (cell.inradius - hexRadius(dx - 3.3282, dy - 4.9926) - 6) / 3;
    c *= 0.6 + 0.4 * S(e);
    if (cell.edge < 6.5 + b) c = lerp(wall, c, S((cell.edge - 6.5 + b) / (2 * b)));
    return c * light;
}

RGB fungusPx(double x, double v, u32 s) {
    // Pushing noise through a sine draws its contour lines as ridges, one per 0.13 of noise. The
    // second height is read 1.6 up and left with the same seed, so a rise away from the light
    // brightens: 0.6 against 0.5 gives relief 1.11.
    const double h0 = 0.5 + 0.5 * std::sin(48 * F(x / 110, v / 110, 2, s + 80));
    const double h1 = 0.5 + 0.5 * std::sin(48 * F((x - 0.88752) / 110, (v - 1.33136) / 110, 2, s + 80));
    const double relief = std::clamp((h0 - h1) * 1.1 + 1, 0.6, 1.35);
    const double t = h0 * h0;
    RGB c = lerp(lerp(0x1E1218, 0x48303C, t), lerp(0x241A14, 0x4A3A2C, t), S((F(x / 140, v / 140, 2, s + 81) - 0.45) / 0.25)) *
            relief;
    const double g = 0.5 * S((N(s + 83, x / 90, v / 90) - 0.4) / 0.22) * S((N(s + 84, x / 1.3, v / 1.3) - 0.93) / 0.06);
    return c + g * col(0x3A9A8A);
}

RGB abyssPx(double x, double v, u32 s, double b) {
    const Ledges e = ledges(v, s);
    if (x < e.left || x > e.right) {
        const RGB P = plates(x, v, 34, s + 67, 0x34263E, 0x2A3240, 0x4AA060, b, 0);
        // A light lip along the rock edge, starting 7 back and full 1 from the drop, where it
        // brightens by 0.7 * 0.45, about 32 percent. The right side gets less.
        if (x < e.left) return lerp(P, 1.45 * P, 0.7 * S((x - e.left + 7) / 6));
        return lerp(P, 1.25 * P, 0.7 * S((e.right - x + 7) / 6));
    }
    const double D = F(x / 110, v / 150, 3, s + 104);
    RGB c = lerp(0x07050C, 0x241A38, std::min(1.3 * D * D, 1.0));
    c += 0.3 * S(4 * (F(x / 60, v / 220, 2, s + 109) - 0.55)) * col(0x1A1428);
    // The reduced coordinates make these size 58 cells appear about 64 large, and they fade where
    // the haze D is thick.
    const HexCell far = hexAt(0.9 * x + 13, 0.9 * v, 58);
    c += (1 - D) * S((4 - far.edge) / 3.2) * col(0x2A1C36);
    const double k = S((x - e.right + 26) / 26);
    const RGB wall = (0.55 + 0.6 * k * (0.8 + 0.2 * N(s + 105, x / 3, v / 11))) * col(0x3E2C4A);
    c = lerp(c, wall, 0.9 * k);
    c = lerp(c, col(0x1A1222), 0.8 * S((9 - (x - e.left)) / 9));
    c *= 0.55 + 0.45 * S((x - e.left) / 70);
    const int i = static_cast<int>(std::floor(x / 34)), j = static_cast<int>(std::floor(v / 34));
    const u32 hh = H(s + 106, i, j);
    if (U(hh, 0) < 0.16) {
        // The centre stays between 11.05 and 22.95 within its square of 34, so a glow of radius 9
        // never reaches the border and no neighbouring square has to be tested.
        const double cx = (i + 0.5 + 0.35 * (U(hh, 5) - 0.5)) * 34, cy = (j + 0.5 + 0.35 * (U(hh, 10) - 0.5)) * 34;
        const double d = std::hypot(x - cx, v - cy);
        const double glow = (1 - 0.5 * D) * (S((9 - d) / 9) + 0.6 * S((1.8 - d) / 1.4));
        c += glow * col(U(hh, 15) < 0.5 ? 0x3A8A7A : 0x7A4A9A);
    }
    return c;
}

RGB silkPx(double x, double v, u32 s) {
    // Each thread layer uses turned coordinates, squeezed to 1.9 across and stretched to 38 along,
    // which draws noise out into fibres. The brighter of the two layers gives the sheen.
    const double fa = N(s + 120, (0.8 * x + 0.6 * v) / 1.9, (0.8 * v - 0.6 * x) / 38);
    const double fb = N(s + 121, (0.31 * x - 0.95 * v) / 1.9, (0.95 * x + 0.31 * v) / 38);
    const double sheen = 0.82 + 0.3 * std::max(fa, fb);
    const double f = F(x / 90, v / 90, 3, s + 122);
    RGB c = lerp(0x2A2232, 0x4C4256, std::clamp(f, 0.0, 1.0)) * sheen;
    // Thin silk opens onto the floor: the hole starts at f = 0.36 and is complete at 0.28.
    if (f < 0.36) c = lerp(c, hiveFloor(x, v, s + 123), S((0.36 - f) / 0.08));
    const double w = 0.6 * S((G(x / 70, v / 70, s + 124) - 0.9) / 0.07);
    return lerp(c, (0.9 + 0.3 * fa) * col(0x6A6072), w);
}

ChannelPair tunnelPair(double x, double v, u32 s) {
    // In both pair functions the slope is the derivative of the centre line, written out: 150 /
    // 430 = 0.3488 and 55 / 167 = 0.3293. A changed amplitude or wavelength needs its slope factor
    // changed too, or the channel's width will swell on bends.
    const Phases f = phases(s);
    return {channel(x, 300 + 150 * std::sin(v / 430 + f.a) + 55 * std::sin(v / 167 + f.c),
                    0.3488372093023256 * std::cos(v / 430 + f.a) + 0.32934131736526945 * std::cos(v / 167 + f.c),
                    92 + 26 * std::sin(v / 260 + f.d)),
            channel(x, 300 + 235 * std::sin(v / 610 + f.c + 2), 0.38524590163934425 * std::cos(v / 610 + f.c + 2),
                    46 + 12 * std::sin(v / 140 + f.a))};
}

ChannelPair riverPair(double x, double v, u32 s) {
    const Phases f = phases(s);
    return {channel(x, 300 + 145 * std::sin(v / 520 + f.p) + 48 * std::sin(v / 190 + f.q),
                    0.27884615384615385 * std::cos(v / 520 + f.p) + 0.25263157894736843 * std::cos(v / 190 + f.q),
                    78 + 22 * std::sin(v / 300 + f.q)),
            channel(x, 300 + 250 * std::sin(v / 330 + f.p + 1.7), 0.7575757575757576 * std::cos(v / 330 + f.p + 1.7),
                    26 + 8 * std::sin(v / 90))};
}

RGB tunnelOne(const Channel& ch, double x, double v, u32 s, double b) {
    const double o = ch.offset, w = ch.halfWidth, ao = std::fabs(o), g = o / w;
    if (ao > w + 20)
        return plates(x, v, 34, s + 60, 0x34263E, 0x2A3240, 0x4AA060, b, 0) * (1 - 0.45 * S((w + 30 - ao) / 10));
    if (ao > w) {
        const double e = (ao - w) / 20;
        // The lip is a rounded ridge 20 wide, with e from 0 at the floor to 1 outside. The sign
        // flips with the side so that both are lit from the left: at e = 0 the right lip has 1.40
        // and the left 0.50.
        const double shade = (o >= 0 ? 1 : -1) * 0.45 * std::cos(kPi * e) + 0.95 + 0.25 * std::sin(kPi * e);
        const RGB base = lerp(0x463454, 0x3A2C4A, N(s + 61, x / 7, v / 7));
        const double striation = 0.9 + 0.1 * std::sin(4 * N(s + 62, x / 8, v / 8) + v / 3.1);
        const double k = b / 20 + 0.1;
        return shade * base * striation * (1 - 0.5 * 0.6 * S((k - e) / k));
    }
    double light = 0.85 + 0.38 * 0.5547 * g;
    // w + o is the distance from the left wall, whose shadow halves the light at its foot and ends
    // 32 in.
    const double t = 1 - (w + o) / 32;
    if (t >= 0) light *= 1 - 0.5 * S(t);
    const RGB ground = lerp(0x2A1828, 0x3C2236, std::clamp(F(x / 18, v / 18, 2, s + 63), 0.0, 1.0));
    const double k = 0.2 * S((N(s + 64, (0.8 * x + 0.6 * v) / 5, (0.8 * v - 0.6 * x) / 7) - 0.7) / 0.2);
    const double l = S((5 - std::fabs(o + 6 * std::sin(v / 37))) / 4);
    const double vein = (0.35 + 0.35 * N(s + 65, x / 9, v / 40)) * l;
    const RGB floor = (ground + k * col(0x6A4A6A)) * light + vein * col(0x2E8A4A);
    // Ribs across the tunnel, bowed toward the walls.
    const double r = (v - 16 * g * g) / 46;
    // Ribs repeat every 46 along v, and q counts from a rib's middle in half-widths of 0.21 * 46 =
    // 9.66. std::floor keeps the pattern unbroken for negative v.
    const double q = (r - std::floor(r) - 0.5) / 0.21;
    if (std::fabs(q) < 1 + b / 9.66) {
        const double qc = std::clamp(q, -1.0, 1.0);
        RGB rib = lerp(0x5A4270, 0x4A3A62, N(s + 66, x / 30, v / 30)) * (0.88 + 0.12 * std::sin(0.25 * x + v / 9)) *
                  (0.95 - 0.55 * std::sin(kPi * qc / 2) + 0.22 * g);
        rib += 0.18 * S(-4 * (q + 0.35)) * S(4 * (q + 0.95)) * col(0xB0A0D0);
        const double cover =
            std::clamp((0.6 + 0.4 * std::cos(kPi * qc / 2)) * S((std::fabs(q) - (0.2 * b + 1)) / (0.85 - (0.2 * b + 1))) * 1.6,
                       0.0, 1.0);
        return lerp(floor, rib, cover);
    }
    // The rib's shadow lies only on its larger-v side, rising from 0.6 to full light over one more
    // half-width.
    if (q > 1 && q < 2) return floor * (0.6 + 0.4 * S(q - 1));
    return floor;
}

RGB resinOne(double o, double w, double x, double v, u32 s, double b) {
    const double ao = std::fabs(o);
    const double L = w + 12 * (N(s + 90, x / 9, v / 14) - 0.5);
    if (ao > L + 34) return 0.8 * combPx(x, v, s + 91, b, kResinBank);
    if (ao > L) {
        const double h = (ao - L) / 34;
        const double W1 = F(x / 11, v / 11, 3, s + 92), W2 = F((x - 0.83205) / 11, (v - 1.24815) / 11, 3, s + 92);
        const double relief = std::clamp((W1 - W2) * 7 + 1, 0.55, 1.4);
        const RGB c = lerp(0x4E3218, 0x2A1A0C, std::clamp(0.7 * h + 0.4 * W1, 0.0, 1.0));
        // The bump spans the first third of the bank, peaks at 1.2 for h = 1/6 and is back at 1
        // for h = 1/3, so the switch to 1 leaves no step.
        double lip = h <= 1.0 / 3 ? 1 + 0.2 * std::sin(3 * kPi * h) : 1;
        lip -= 0.35 * S((h - 0.7) / 0.3);
        return lerp(relief * lip * c, col(0x1E0E06), 0.7 * S(1 - h / (b + 0.06)));
    }
    // Inside the river r lies in -1 to 1, so depth goes from 0 at the banks to 1 in the middle and
    // is fit for the fractional power.
    const double r = o / L, depth = 1 - r * r;
    const RGB body = lerp(0x140604, 0x5A240C, std::clamp(std::pow(depth, 0.8), 0.0, 1.0));
    const HexCell sunk = hexAt(x - 0.15 * o, v, 24);
    const double dim = 1 - 0.22 * S((5 - sunk.edge) / 4.5) * depth;
    const double R = F(o / 26, v / 110, 2, s + 93);
    RGB c = dim * body * (0.82 + 0.32 * R) + 0.2 * depth * depth * R * col(0x6A300C);
    // A gloss band on the left of the river: the two ramps overlap from r = -0.92 to -0.25 and are
    // both full between -0.70 and -0.55.
    c += S((r + 0.92) / 0.22) * S((-0.25 - r) / 0.3) * (0.12 + 0.18 * S(4 * (N(s + 97, 0.5 * o, v / 40) - 0.55))) *
         col(0xA06A34);
    // Bubbles, only toward the middle of the river.
    const int i = static_cast<int>(std::floor(x / 26)), j = static_cast<int>(std::floor(v / 26));
    const u32 hh = H(s + 96, i, j);
    if ((hh & 0xFFFF) / 65535.0 < 0.35) {
        const double u = ((hh >> 5) & 0xFFFF) / 65535.0;
        // Squaring u makes small bubbles the common ones, between 1.4 and 4.4 in radius. Centres
        // keep 5.2 from the square's border, so only the own square is tested; that holds while
        // the radius plus b stays within 5.2.
        const double z = 3 * u * u + 1.4;
        const double cx = (i + 0.2 + 0.6 * ((hh >> 10) & 0xFFFF) / 65535.0) * 26;
        const double cy = (j + 0.2 + 0.6 * ((hh >> 15) & 0xFFFF) / 65535.0) * 26;
        const double p = (x - cx) / z, q = (v - cy) / z, d = std::hypot(p, q);
        const double bz = b / z, T = bz + 1;
        if (d < T) {
            const double ring = 0.3 * S((d - 0.6) / 0.35) * S((d - T) / (0.95 - T));
            const double glint = 0.25 * spec(0.9 * p, 0.9 * q, 30);
            const RGB bubble = 0.85 * c + ring * col(0x9A6030) + glint * col(0xC89858);
            c = lerp(c, bubble, std::clamp(depth * S((d - T) / (1 - bz - T)), 0.0, 1.0));
        }
    }
    return c;
}

RGB regionPx(int kind, double x, double v, u32 s, double b) {
    switch (kind) {
        case Comb:
            return combPx(x, v, s, b, kComb);
        case Brood:
            return broodPx(x, v, s, b);
        case Tunnels: {
            const ChannelPair p = tunnelPair(x, v, s);
            // Distances are compared in half-widths, so the narrow tunnel is not swallowed by the
            // wide one. At 50 of 100 against 20 of 40, m is 0 and both count half; only within
            // 0.14 of that are both painted.
            const double m = std::fabs(p.first.offset) / p.first.halfWidth - std::fabs(p.second.offset) / p.second.halfWidth;
            if (m < -0.14) return tunnelOne(p.first, x, v, s, b);
            if (m > 0.14) return tunnelOne(p.second, x, v, s, b);
            return lerp(tunnelOne(p.first, x, v, s, b), tunnelOne(p.second, x, v, s, b), S((m + 0.14) / 0.28));
        }
        case Fungus:
            return fungusPx(x, v, s);
        case Resin: {
            const ChannelPair p = riverPair(x, v, s);
            // Here the distance past each bank is compared in plain units. Ten inside the first
            // river and 4 outside the second gives m = -14, where the blend is still all first
            // river, so the early returns join without a seam.
            const double m = (std::fabs(p.first.offset) - p.first.halfWidth) - (std::fabs(p.second.offset) - p.second.halfWidth);
            const auto one = [&](const Channel& ch) { return resinOne(ch.offset, ch.halfWidth, x, v, s, b); };
            if (m < -14) return one(p.first);
            if (m > 14) return one(p.second);
            return lerp(one(p.first), one(p.second), S((m + 14) / 28));
        }
        case Abyss:
            return abyssPx(x, v, s, b);
        case Cocoons:
            return silkPx(x, v, s);
        default:
            return plates(x, v, 50, s + 140, 0x2C1E34, 0x3A2640, 0x8A6430, b, 11) * (0.82 + 0.3 * N(s + 141, x / 200, v / 200));
    }
}

}  // namespace gfx::w9
