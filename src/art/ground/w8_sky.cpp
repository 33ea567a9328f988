// The Cloud Sea's sky, pixel by pixel: cloud puffs on a jittered grid
// merged into one height field, shaded from the upper left and casting
// shadows, over a cloud floor coloured per section kind; and the
// lightning of the thunder decks.
#include <algorithm>
#include <cmath>
#include <limits>

#include "art/ground/w8_internal.h"
#include "gfx/core/paintkit.h"

namespace gfx::w8 {

namespace {

// Puff rows per kind: Dusk and Cyclone take the Rift row.
constexpr PuffKind kPuffKinds[8] = {
    {0.18, 26, 58, 70},  // Dusk
    {0.12, 16, 44, 30},  // Isles
    {0.18, 26, 58, 70},  // Rift
    {0.18, 30, 62, 90},  // Thunder
    {0.12, 16, 44, 30},  // Needles
    {0.12, 16, 44, 30},  // Farms
    {0.30, 22, 50, 50},  // Rainbow
    {0.18, 26, 58, 70},  // Cyclone
};

bool islandKind(int kind) { return kind == Isles || kind == Needles || kind == Farms; }

// Splits a 0xRRGGBB word into channels from 0 to 1; bits above the low 24 are ignored.
RGB rgbOf(u32 c) { return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0}; }
RGB rgb(double r, double g, double b) { return {r / 255, g / 255, b / 255}; }
// The weight t is not clamped, so callers bring it into 0..1 first, mostly through smoothstep.
RGB lerp(RGB a, RGB b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
RGB scaled(RGB a, double k) { return {a.r * k, a.g * k, a.b * k}; }

// Distance and angle of a point from the cyclone eye of its section.
struct Polar {
    double r, a;
};
Polar fromEye(const Ctx& ctx, double x, double y) {
    const Point e = eyeAt(ctx, y);
    const double dx = x - e.x, dy = y - e.y;
    return {std::sqrt(dx * dx + dy * dy), std::atan2(dy, dx)};
}

// Joins three zones by distance from the eye. The wall is full within 120 units and gone at 210,
// the spiral arms give way to plain noise between 400 and 560, and the last factor clears the eye:
// 0 within 68, 1 from 112.
double cycloneCover(const Ctx& ctx, double x, double y) {
    const Polar p = fromEye(ctx, x, y);
    const double m = ctx.fbm(x / 120, y / 120, 3, 61);
    // The factor 2 on the angle makes two arms and also hides the jump of atan2 from pi to -pi,
    // since the sine then shifts by two whole turns. The logarithm winds the arms more slowly
    // farther out, and m bends them.
    const double spiral =
        (0.25 * m + 0.75) * smoothstep((std::sin((m - 0.5) * 1.6 + 2 * p.a - 4.4 * std::log(1 + p.r / 45)) + 0.35) / 0.9);
    const double wall = smoothstep((210 - p.r) / 90);
    const double inner = std::max(wall, spiral);
    const double outer = smoothstep((ctx.fbm(x / 220, y / 220, 3, 67) - 0.32) / 0.24);
    const double t = smoothstep((560 - p.r) / 160);
    return (inner * t + outer * (1 - t)) * smoothstep((p.r - 68) / 44);
}

// Lays the kind's own tint over the floor colour from groundColor. Dusk and Thunder weight it by c
// and so tint the covered floor; Rift, Rainbow and the default use 1 - c and show in the gaps;
// Cyclone depends on the distance to the eye alone.
RGB feature(const Ctx& ctx, int kind, double x, double y, double c, RGB col, const u32* P) {
    switch (kind) {
        case Dusk:
            return lerp(col, rgbOf(0xb07060), 0.175 * (1 - x / 600) * c);
        case Rift: {
            // R is 1 on the rift's centre line and falls linearly to 0 at 30 units past the half
            // width. With a half width of 78, a point 54 units off centre gets R = 0.5.
            const double R = std::clamp(1 - std::fabs(x - riftCentre(ctx, y)) / (riftHalfWidth(ctx, y) + 30), 0.0, 1.0);
            const double d = 0.6 * R * R;
            const double g = 0.8 * smoothstep((ctx.fbm(x / 70, y / 210, 3, 103) - 0.5) / 0.3);
            const RGB target = lerp(rgb(12 + 30 * g, 12 + 28 * g, 30 + 42 * g), rgb(5, 5, 14), d);
            return lerp(col, target, (1 - c) * R);
        }
        case Thunder:
            return lerp(col, rgb(58, 52, 104), 0.35 * smoothstep((ctx.fbm(x / 90, y / 90, 2, 107) - 0.6) / 0.2) * c);
        case Rainbow: {
            const double m = ctx.fbm(x / 300, y / 300, 3, 109), b = ctx.fbm(x / 420, y / 55, 3, 111);
            const RGB hazy = lerp(rgb(94 + 28 * m, 86 + 20 * m, 118 + 16 * m), rgb(138, 120, 136),
                                  0.6 * smoothstep((b - 0.5) / 0.06));
            // The two ramps on b do not overlap: above 0.5 the haze lightens, below 0.42 it
            // darkens, and between them it stays as mixed.
            const RGB target = lerp(hazy, rgb(72, 70, 106), 0.5 * smoothstep((0.42 - b) / 0.06));
            return lerp(col, target, 0.75 * (1 - c));
        }
        case Cyclone: {
            const Polar p = fromEye(ctx, x, y);
            const double swirl = 0.7 * smoothstep((ctx.fbm(p.r / 18, 3 * p.a + p.r / 40, 2, 113) - 0.45) / 0.35) *
                                 smoothstep((p.r - 10) / 60);
            // The dark eye covers the floor fully within 60 units and is gone at 115, just beyond
            // where cycloneCover's hole has closed at 112.
            return lerp(col, rgb(8 + 50 * swirl, 6 + 30 * swirl, 15 + 49 * swirl), smoothstep((115 - p.r) / 55));
        }
        default:  // the island kinds: open sky streaked with the lighter floor
            return lerp(col, rgbOf(P[2]), (1 - c) * 0.35 * smoothstep((ctx.fbm(x / 260, y / 90, 3, 101) - 0.45) / 0.3));
    }
}

}  // namespace

const PuffKind& puffKind(int kind) { return kPuffKinds[kind & 7]; }

// Depends on y and the seed alone, so cover and feature agree on the rift and it runs on across
// tiles. The two waves keep the centre within 300 plus or minus 170, that is 130 to 470.
double riftCentre(const Ctx& ctx, double y) {
    const double ph = (ctx.seed % 97) * 0.13;
    return 300 + 125 * std::sin(y / 330 + ph) + 45 * std::sin(y / 123 + 1.3 + ph);
}

// Runs from 46 to 110 units.
double riftHalfWidth(const Ctx& ctx, double y) { return 78 + 32 * std::sin(y / 260 + 2 + (ctx.seed % 13)); }

// One eye stands in the middle of each 1200 units of stage, at 600, 1800 and so on, and the
// nearest one is returned. For y = 1300 the quotient 0.58 rounds to 1, giving 1800; for y = 1100
// it rounds to 0, giving 600. Hashing the rounded height gives all points of a section the same x.
Point eyeAt(const Ctx& ctx, double y) {
    const double cy = 1200 * std::round((y - 600) / 1200) + 600;
    const u32 icy = word(static_cast<int>(cy));
    return {300 + 60 * (hash01(scramble(ctx.seed ^ icy * kA ^ 0x43033713u)) - 0.5), cy};
}

// The cloud density at a point, from 0 to 1. Both puffAt and groundColor read it, so the floor's
// colours follow the places where puffs grow; a change here moves both.
double cover(const Ctx& ctx, int kind, double x, double y) {
    switch (kind) {
        case Dusk:
            return smoothstep((ctx.fbm(x / 230, y / 230, 4, 11) - 0.3) / 0.26);
        case Rift:
            return smoothstep((std::fabs(x - riftCentre(ctx, y)) - riftHalfWidth(ctx, y) + 5) / 75) *
                   smoothstep((ctx.fbm(x / 190, y / 190, 3, 31) - 0.22) / 0.2);
        case Thunder:
            // stormCells repeats this formula to keep lightning inside thick cloud, so the two
            // must change together.
            return smoothstep((ctx.fbm(x / 270, y / 270, 4, 41) - 0.27) / 0.25);
        case Rainbow:
            return 0.9 * smoothstep((ctx.fbm(x / 200, y / 200, 3, 53) - 0.44) / 0.2);
        case Cyclone:
            return cycloneCover(ctx, x, y);
        default:
            return smoothstep((ctx.fbm(x / 160, y / 160, 3, static_cast<u32>(kind) + 23) - 0.54) / 0.18);
    }
}

// Goes from P[3] in the gaps to P[2] at c = 0.55, then leans toward P[1] by up to 0.45. The
// closing grain can lift a channel above 1, which byteOf clamps.
RGB groundColor(const Ctx& ctx, int kind, double x, double y) {
    const u32* P = kPal[kind & 7];
    const double c = cover(ctx, kind, x, y);
    RGB col = lerp(lerp(rgbOf(P[3]), rgbOf(P[2]), smoothstep(c / 0.55)), rgbOf(P[1]), 0.45 * c * c);
    col = feature(ctx, kind, x, y, c, col, P);
    return scaled(col, 0.9 + 0.2 * ctx.fbm(x / 34, y / 34, 2, static_cast<u32>(kind) + 97));
}

// Builds a cell's puff from the seed, column and row alone, so neighbouring tiles get the same
// puff where they overlap. Position comes first, because the kind and the cover are read there,
// and these decide size and height.
Puff puffAt(const Ctx& ctx, int col, int row) {
    const u32 h1 = scramble(word(row) * kB ^ (ctx.seed + 0x1234) ^ word(col) * kA);
    const u32 h2 = scramble(word(row) * kA ^ (ctx.seed + 0x777) ^ word(col) * kB);
    Puff p;
    // The centre keeps a fifth of a cell, 10.8 units, away from its cell's sides. Column 2 gives
    // an x between 118.8 and 151.2.
    p.x = (col + 0.2 + 0.6 * hash01(h1)) * 54;
    p.y = (row + 0.2 + 0.6 * hash01((h1 * 31) ^ (h1 >> 7))) * 54;
    // One hash settles the kind for the whole puff, so near a section border whole puffs of either
    // kind mingle instead of blending.
    const int kind = ctx.at(p.y, p.x).pick(hash01(h2));
    const double c = cover(ctx, kind, p.x, p.y);
    const PuffKind& k = puffKind(kind);
    // A zero radius marks an empty cell, which heightField skips.
    if (c < k.threshold) return {.x = 0, .y = 0, .radius = 0, .base = 0, .kind = 0, .domeScale = 1};
    // Rescales the cover above the threshold to 0..1: with a threshold of 0.12, a cover of 0.34
    // gives 0.25, and its root 0.5 goes into the radius.
    const double s = (c - k.threshold) / (1 - k.threshold);
    // The cap matters to heightField, which searches only the cells next to a point's own. A puff
    // two cells away is at least 54 + 10.8 = 64.8 units off, so a radius of at most 60.48 cannot
    // reach. Raising the cap or the jitter would cut puffs off at cell borders.
    p.radius = std::min(60.48, (0.75 + 0.25 * hash01(h1 >> 3)) * (k.maxRadius - k.minRadius) * std::sqrt(s) + k.minRadius);
    const double extra =
        islandKind(kind) ? 0 : 0.7 * k.height * smoothstep((ctx.fbm(p.x / 150, p.y / 150, 2, 501) - 0.45) / 0.27);
    // Sinks the sphere's centre by 0.45 to 0.75 of its radius, so just the upper cap rises above
    // the cloud level.
    p.base = c * k.height + extra - (0.75 - 0.3 * hash01(h1 >> 13)) * p.radius;
    p.kind = kind;
    p.domeScale = islandKind(kind) ? 0.5 : 1.0;
    return p;
}

// Covers the tile's 400 units with 80 to spare at both ends and one more row beyond, enough for
// the shadow margin and the neighbour search. For baseY = 0 the rows run from -3 to 9, 13 in all.
Clouds buildClouds(const Ctx& ctx) {
    Clouds c;
    c.row0 = floorDiv(ctx.baseY - 80, 54) - 1;
    c.rows = floorDiv(ctx.baseY + 480, 54) + 2 - c.row0;
    c.puffs.reserve(static_cast<std::size_t>(c.rows) * c.cols);
    for (int row = c.row0; row < c.row0 + c.rows; ++row)
        for (int col = c.col0; col < c.col0 + c.cols; ++col) c.puffs.push_back(puffAt(ctx, col, row));
    return c;
}

// The margin in pixels that paintSky may read outside the tile. The farthest shadow probe goes
// about 13.4 units left and 16.2 up, and the slopes need one pixel, so longer probes need a larger
// margin. A pixel size of 0.5 gives 53.
int skyMargin(double pixelSize) { return static_cast<int>(std::ceil(26 / pixelSize)) + 1; }

namespace {

// Far below any real height; paintSky tests against half of it. As a shadow caster it gives a
// hugely negative difference and so no shadow.
constexpr float kNoCloud = -1000000.0f;

// The height field of the puffs over the tile and its margin, and the
// kind of the puff on top at each cell.
struct Field {
    int w = 0, h = 0, margin = 0;
    std::vector<float> height;
    std::vector<unsigned char> kind;
    // Takes tile pixels, with i from -margin to W + margin - 1 and j likewise; nothing checks the
    // range.
    float at(int i, int j) const { return height[static_cast<std::size_t>(j + margin) * w + (i + margin)]; }
};

Field heightField(const Ctx& ctx, const Clouds& clouds, int W, int H, double ps) {
    Field f;
    f.margin = skyMargin(ps);
    f.w = W + 2 * f.margin;
    f.h = H + 2 * f.margin;
    f.height.assign(static_cast<std::size_t>(f.w) * f.h, kNoCloud);
    f.kind.assign(f.height.size(), 0);
    struct Hit {
        double h, w;
    };
    for (int j = -f.margin; j < H + f.margin; ++j) {
        // Rows run down the screen while stage y runs up, so row 0 lies just under baseY + 400.
        // paintSky uses the same formula, and the two must match or the floor slides against the
        // clouds.
        const double y = ctx.baseY + 400 - (j + 0.5) * ps;
        const int gy = floorDiv(y, clouds.cell);
        for (int i = -f.margin; i < W + f.margin; ++i) {
            const double x = (i + 0.5) * ps;
            const int gx = floorDiv(x, clouds.cell);
            Hit hits[9];
            int n = 0, top = -1, topKind = 0;
            double M = -std::numeric_limits<double>::infinity();
            for (int row = gy - 1; row <= gy + 1; ++row)
                for (int col = gx - 1; col <= gx + 1; ++col) {
                    const Puff* p = clouds.at(col, row);
                    if (!p || !(p->radius > 0)) continue;
                    const double dx = x - p->x, dy = y - p->y;
                    const double q = p->radius * p->radius - dx * dx - dy * dy;
                    if (!(q > 0)) continue;
                    const double hk = p->base + p->domeScale * std::sqrt(q);
                    // The weight fades to 0 at the puff's rim, so a lower puff enters the sum
                    // below without a step. It is full within about 0.8 of the radius.
                    hits[n] = {hk, smoothstep(q / (0.35 * p->radius * p->radius))};
                    if (hk > M) {
                        M = hk;
                        top = n;
                        topKind = p->kind;
                    }
                    ++n;
                }
            if (n == 0) continue;
            // A soft maximum: puffs near the top height swell the joint instead of leaving a sharp
            // crease. A second puff of equal height and full weight adds 4 ln 2 = 2.8, one 8 units
            // lower about 0.5. Measuring from M keeps each exponent at or below 0, so exp cannot
            // overflow.
            double sum = 0;
            for (int k = 0; k < n; ++k)
                if (k != top) sum += hits[k].w * std::exp((hits[k].h - M) / 4);
            const double height = M + 4 * std::log(1 + sum) + 1.4 * ctx.fbm(x / 22, y / 22, 2, 301);
            const std::size_t at = static_cast<std::size_t>(j + f.margin) * f.w + (i + f.margin);
            f.height[at] = static_cast<float>(height);
            f.kind[at] = static_cast<unsigned char>(topKind);
        }
    }
    return f;
}

// The colours a cloud of each kind is shaded with, mixed once.
struct CloudTones {
    RGB p0, p1, p2, dim, mid, shade, crevice, edge;
    double top;  // the height that counts as a full dome
};
// Indexes the palette directly, so kind must be 0 to 7.
CloudTones tonesOf(int kind) {
    const u32* P = kPal[kind];
    return {.p0 = rgbOf(P[0]),
            .p1 = rgbOf(P[1]),
            .p2 = rgbOf(P[2]),
            .dim = rgbOf(gfx::pk::dark(P[2], 0.2)),
            .mid = rgbOf(gfx::pk::mix(P[1], P[0], 0.55)),
            .shade = scaled(rgbOf(P[2]), 0.75),
            .crevice = rgbOf(gfx::pk::dark(P[2], 0.4)),
            .edge = rgbOf(gfx::pk::dark(P[2], 0.5)),
            .top = 1.5 * puffKind(kind).height + 20};
}

// Shades one pixel from its height and those of its four neighbours. The tone steps run from dark
// to light, each laid over the last; then come height, shadow, hollows and finally the outline,
// which therefore stays visible in all of them.
RGB cloudPixel(const CloudTones& T, double h, double left, double right, double up, double down, bool edge,
               double shadow, double ps) {
    // The neighbours are two pixels apart, so dividing by 2 ps gives a slope in stage units that
    // does not change with the resolution.
    const double gx = (right - left) / (2 * ps), gy = (down - up) / (2 * ps);
    // The dot product of the surface normal with a light from the upper left: ground rising to the
    // right or downward faces it and gains. Flat cloud gives 0.62, which passes the P[1] step and
    // stops short of the mid one.
    const double L = (0.5 * gx + 0.6 * gy + 0.62) / std::sqrt(gx * gx + gy * gy + 1);
    RGB c = lerp(T.dim, T.p2, smoothstep(L / 0.12));
    c = lerp(c, T.p1, smoothstep((L - 0.38) / 0.1));
    c = lerp(c, T.mid, smoothstep((L - 0.68) / 0.08));
    c = lerp(c, T.p0, 0.9 * smoothstep((L - 0.88) / 0.06));
    c = scaled(c, 0.7 + 0.3 * std::clamp(h / T.top, 0.0, 1.0));
    c = lerp(c, T.shade, 0.6 * shadow);
    // The discrete Laplacian, positive where the neighbours stand higher than the pixel. Creases
    // start to darken at a curvature of 0.08 and are darkest from 0.5.
    const double q = ((left + right + up + down - 4 * h) / (ps * ps) - 0.08) / 0.42;
    c = lerp(c, T.crevice, 0.7 * smoothstep(q));
    if (edge) c = lerp(c, T.edge, 0.8);
    return c;
}

// Rounds to the nearest byte, 0.5 giving 128. The range tests come before the cast because
// converting an out-of-range double to an integer is undefined.
u32 byteOf(double v) {
    const double b = 255 * v + 0.5;
    if (!(b > 0)) return 0;  // NaN too
    if (b >= 255) return 255;
    return static_cast<u32>(b);
}

}  // namespace

// Writes the surface's memory directly, so the context's transform and clip have no effect and
// each pixel is replaced. A surface that fails the fillable test is left as it was.
void paintSky(cairo_t* cr, const Ctx& ctx, const Clouds& clouds, double pixelSize) {
    cairo_surface_t* s = cairo_get_target(cr);
    // Cairo must finish pending drawing before its pixels are touched, and be told of the change
    // by the mark_dirty at the end.
    cairo_surface_flush(s);
    if (!gfx::noise::fillable(s)) return;
    const double ps = pixelSize;
    const int W = cairo_image_surface_get_width(s), H = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const Field f = heightField(ctx, clouds, W, H, ps);
    CloudTones tones[8];
    for (int k = 0; k < 8; ++k) tones[k] = tonesOf(k);
    int probe[3][2];
    for (int k = 1; k <= 3; ++k) {
        // Three probes toward the light, 7, 14 and 21 units away. At a pixel size of 1 the second
        // looks 9 pixels left and 11 up.
        const double d = 7.0 * k;
        probe[k - 1][0] = static_cast<int>(std::lround(-0.64 * d / ps));
        probe[k - 1][1] = static_cast<int>(std::lround(-0.77 * d / ps));
    }
    for (int j = 0; j < H; ++j) {
        auto* row = reinterpret_cast<u32*>(data + static_cast<std::ptrdiff_t>(j) * stride);
        const double y = ctx.baseY + 400 - (j + 0.5) * ps;
        for (int i = 0; i < W; ++i) {
            const double x = (i + 0.5) * ps;
            const double h = f.at(i, j);
            const bool cloud = h > -500000;
            // The floor counts as lying at -14, below the clouds, so that they can cast shadows on
            // it.
            const double hc = cloud ? h : -14;
            double shadow = 0;
            for (int k = 0; k < 3; ++k) {
                const double hs = f.at(i + probe[k][0], j + probe[k][1]);
                // The light ray climbs 0.75 per unit of distance, and a caster must top it by 1.
                // At the first probe the shadow starts at 6.25 units above the pixel and is full
                // at 12.25. The strongest probe counts, not the sum.
                shadow = std::max(shadow, smoothstep((hs - hc - 0.75 * 7 * (k + 1) - 1) / 6));
            }
            RGB c;
            if (!cloud) {
                const KindMix km = ctx.at(y, x);
                c = groundColor(ctx, km.from, x, y);
                // The second colour costs a full set of noise lookups, so it is worked out just
                // where two kinds blend.
                if (km.weight > 0) c = lerp(c, groundColor(ctx, km.to, x, y), km.weight);
                c = scaled(c, 1 - 0.4 * shadow);
            } else {
                bool edge = false;
                // Where a neighbour has no cloud, a height 3 pixels' worth lower stands in, since
                // the marker value would make the slope enormous. The call also sets edge, so all
                // four must run before cloudPixel is given it.
                auto neighbour = [&](int di, int dj) {
                    const double v = f.at(i + di, j + dj);
                    if (v > -500000) return v;
                    edge = true;
                    return h - 3 * ps;
                };
                const double left = neighbour(-1, 0), right = neighbour(1, 0), up = neighbour(0, -1),
                             down = neighbour(0, 1);
                const int kind = f.kind[static_cast<std::size_t>(j + f.margin) * f.w + (i + f.margin)];
                c = cloudPixel(tones[kind], h, left, right, up, down, edge, shadow, ps);
            }
            row[i] = 0xFF000000u | byteOf(c.r) << 16 | byteOf(c.g) << 8 | byteOf(c.b);
        }
    }
    cairo_surface_mark_dirty(s);
}

// Places storms on a grid of 150 by 170 units from the seed and cell alone, so tiles sharing a
// storm draw the same one. The rows reach 260 units past both tile ends, because glows of up to
// 125 units and their bolts cross the border.
std::vector<StormCell> stormCells(const Ctx& ctx) {
    std::vector<StormCell> out;
    for (int i = floorDiv(ctx.baseY - 260, 170), last = floorDiv(ctx.baseY + 660, 170); i <= last; ++i)
        for (int j = 0; j <= 3; ++j) {
            const u32 B = scramble((ctx.seed + 0x5707) ^ word(i) * kB ^ word(j) * kA);
            const double x = (j + 0.1 + 0.8 * hash01(B)) * 150;
            const double y = (i + 0.1 + 0.8 * hash01(B >> 8)) * 170;
            if (ctx.at(y, x).pick(hash01(B * 13)) != Thunder) continue;
            if (hash01(B >> 16) > 0.5) continue;
            // The same density as cover gives for Thunder; cells with less than 0.3 get no storm.
            if (smoothstep((ctx.fbm(x / 270, y / 270, 4, 41) - 0.27) / 0.25) < 0.3) continue;
            StormCell c;
            c.i = i;
            c.j = j;
            c.x = x;
            c.y = y;
            c.radius = 55 + 70 * hash01(B >> 4);
            c.colour = hash01(B >> 20) < 0.5 ? 0x4a3c90 : 0x3c4890;
            if (hash01(B >> 12) < 0.14) {
                // The bolt is a random walk in offsets from the storm's centre: seven steps of 7
                // to 13 units, each turning by at most 0.65 radians. The heading a carries over
                // from step to step, and the fork starts from its last value.
                double a = 2 * kPi * hash01(B >> 2);
                Point p{0, 0}, p4{0, 0};
                c.bolt.push_back(p);
                for (int k = 0; k <= 6; ++k) {
                    const u32 hk = scramble((word(i) * 0x9c5cd5d7u + word(j) * kB) ^ (ctx.seed + 0xb017) ^ word(k) * kA);
                    a += (hash01(hk) - 0.5) * 1.3;
                    const double step = 7 + 6 * hash01(hk >> 8);
                    p = {p.x + step * std::cos(a), p.y + step * std::sin(a)};
                    c.bolt.push_back(p);
                    if (k == 3) p4 = p;
                }
                // The fork is exactly three points, beginning with the branching point again.
                // stormLights finds it by counting three from the end, so nothing may be appended
                // after it.
                c.bolt.push_back(p4);
                c.bolt.push_back({p4.x + 12 * std::cos(a + 1.1), p4.y + 12 * std::sin(a + 1.1)});
                c.bolt.push_back({p4.x + 20 * std::cos(a + 0.7), p4.y + 22 * std::sin(a + 0.7)});
            }
            out.push_back(std::move(c));
        }
    return out;
}

// Adds light to what is already there, so the sky has to be painted first. The save and restore
// pair keeps the additive operator from leaking into later drawing.
void stormLights(cairo_t* cr, const Ctx& ctx) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (const StormCell& c : stormCells(ctx)) {
        const double cx = c.x, cy = ctx.tileY(c.y);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, c.radius);
        gfx::pk::stop(g, 0, c.colour, 0.55);
        gfx::pk::stop(g, 0.4, c.colour, 0.25);
        gfx::pk::stop(g, 1, c.colour, 0);
        cairo_set_source(cr, g);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, c.radius, 0, 2 * kPi);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so ours is dropped here.
        cairo_pattern_destroy(g);
        if (c.bolt.empty()) continue;
        // The path, then the fork from its fourth point: three points at the end.
        const std::size_t forkAt = c.bolt.size() - 3;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + c.bolt[0].x, cy + c.bolt[0].y);
        for (std::size_t k = 1; k < forkAt; ++k) cairo_line_to(cr, cx + c.bolt[k].x, cy + c.bolt[k].y);
        // A new subpath, so no line joins the bolt's tip to the fork. A full bolt has 11 points: 0
        // to 7 are the path, 8 to 10 the fork.
        cairo_move_to(cr, cx + c.bolt[forkAt].x, cy + c.bolt[forkAt].y);
        cairo_line_to(cr, cx + c.bolt[forkAt + 1].x, cy + c.bolt[forkAt + 1].y);
        cairo_line_to(cr, cx + c.bolt[forkAt + 2].x, cy + c.bolt[forkAt + 2].y);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        gfx::pk::src(cr, 0x5a4ab0, 0.35);
        cairo_set_line_width(cr, 5);
        // Keeps the path, so the thin bright core is drawn along the same line over the wide glow.
        cairo_stroke_preserve(cr);
        gfx::pk::src(cr, 0xb0a8e0, 0.7);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace gfx::w8
