// The 3D pipeline: transform, projection, lighting, the three primitives
// and the depth-sorted flush.
#include "screens/mesh3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <utility>

#include "gfx/core/gpu.h"
#include "screens/dragonfly3d.h"

namespace gfx::mesh3d {

namespace {

double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Unit length, or straight up when there is no length to speak of.
V3 normalised(V3 v) {
    const double len = std::sqrt(dot(v, v));
    if (len <= 1e-9) return {0, 1, 0};
    return {v.x / len, v.y / len, v.z / len};
}

// The camera: the eye behind and above the origin, looking at it. The focal
// constant is the eye's distance, so the origin is drawn at exactly `scale`
// pixels per unit.
constexpr V3 kEye{0, 62, -150};
constexpr double kFocal = 162.30834852218786;  // |kEye|
const V3 kFwd = normalised(V3{0, -62, 150});
const V3 kUp{0, kFwd.z, -kFwd.y};  // kFwd turned up by a right angle
// Fixed in camera space: it does not turn with the model.
const V3 kLight = normalised(V3{-9, 17, -7});
constexpr double kNear = 8;

// Scratch of the ellipsoid grid, kept between models.
struct Grid {
    std::vector<SDL_Vertex> verts;
    std::vector<double> depth;
    std::vector<std::uint8_t> visible;
    std::vector<double> sinPhi, cosPhi;
};

Grid& grid() {
    thread_local Grid g;
    return g;
}

std::uint8_t channel(double v) {
    const double byte = 255 * v;
    if (!(byte > 0)) return 0;
    if (byte >= 255) return 255;
    return static_cast<std::uint8_t>(byte);
}

SDL_Vertex vertex(const Projected& p, SDL_Color c, float u, float v) {
    SDL_Vertex out;
    out.position = {p.x, p.y};
    out.color = c;
    out.tex_coord = {u, v};
    return out;
}

SDL_Color unpack(unsigned rgb, std::uint8_t alpha) {
    return {static_cast<std::uint8_t>(rgb >> 16 & 0xFF), static_cast<std::uint8_t>(rgb >> 8 & 0xFF),
            static_cast<std::uint8_t>(rgb & 0xFF), alpha};
}

// ---- the runs on SDL's CPU renderer ------------------------------------------
//
// SDL's CPU renderer fills each blended triangle by scanning its whole
// bounding box into a fresh surface, dividing four times per pixel for the
// colour, and blending the box into the window; a textured one it scans
// straight in the window, dividing twice more for the texture coordinates.
// Our untextured triangles are opaque, so each one only replaces the pixels
// it covers: a run of them painted over one another into a clear tile,
// then blended once, ends in the same pixels. The wings are drawn over the
// window as SDL draws them, pixel by pixel with its arithmetic. Both scan
// span by span with the same integer edge tests and the same truncated
// divisions (stepped along the span, not divided), so every pixel is
// SDL's. Runs SDL would draw some other way (a pair of triangles it takes
// for a rectangle, see rectPair) and runs with far-off vertices or with
// anything but the models' colours and textures stay with SDL.

// Vertices are snapped as SDL does: truncated to whole pixels, doubled.
constexpr int kFixed = 1;
// Vertices this far from the origin or farther go to SDL: its edge values
// are ints, and ours must be the same numbers.
constexpr float kReach = 4096;

struct FixedPoint {
    int x = 0, y = 0;
};

FixedPoint snapped(const SDL_Vertex& v) {
    return {static_cast<int>(v.position.x) * (1 << kFixed), static_cast<int>(v.position.y) * (1 << kFixed)};
}

int cross(FixedPoint a, FixedPoint b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

bool topLeft(FixedPoint a, FixedPoint b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

bool sameColour(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b, bool textured) {
    return a.position.x == b.position.x && a.position.y == b.position.y && sameColour(a, b) &&
           (!textured || (a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y));
}

// True when SDL's CPU renderer would draw some pair of the run's triangles
// as one rectangle: it pairs each triangle with the one before it (unless
// that one went into a rectangle itself), and takes the pair when they
// share exactly two vertices, span an upright rectangle and are of one
// colour.
bool rectPair(const std::vector<SDL_Vertex>& v, bool textured) {
    const int n = static_cast<int>(v.size());
    int prev[3] = {-1, -1, -1};
    for (int i = 0; i + 2 < n; i += 3) {
        int k[3] = {i, i + 1, i + 2};
        if (prev[0] < 0) {
            for (int j = 0; j < 3; ++j) prev[j] = k[j];
            continue;
        }
        // A vertex equal to one of the previous triangle's is that one.
        for (int& kk : k) {
            for (int p : prev) {
                if (sameVertex(v[p], v[kk], textured)) {
                    kk = p;
                    break;
                }
            }
        }
        int shared = 0;
        for (int p : prev) shared += (p == k[0] || p == k[1] || p == k[2]);
        bool quad = shared == 2;
        if (quad) {
            auto xy = [&](int at) { return std::pair<float, float>{v[at].position.x, v[at].position.y}; };
            auto [x0, y0] = xy(k[0]);
            auto [x1, y1] = xy(k[1]);
            auto [x2, y2] = xy(k[2]);
            int a, b;
            if (x0 <= x1 && y0 <= y1) a = (x0 <= x2 && y0 <= y2) ? k[0] : k[2];
            else a = (x1 <= x2 && y1 <= y2) ? k[1] : k[2];
            if (x0 >= x1 && y0 >= y1) b = (x0 >= x2 && y0 >= y2) ? k[0] : k[2];
            else b = (x1 >= x2 && y1 >= y2) ? k[1] : k[2];
            const int c = (k[0] != a && k[0] != b) ? k[0] : (k[1] != a && k[1] != b) ? k[1] : k[2];
            const int c2 = (prev[0] != a && prev[0] != b) ? prev[0] : (prev[1] != a && prev[1] != b) ? prev[1] : prev[2];
            auto upright = [&](int third) {
                const auto [ax, ay] = xy(a);
                const auto [bx, by] = xy(b);
                const auto [cx, cy] = xy(third);
                return (ax == cx && by == cy) || (ay == cy && bx == cx);
            };
            quad = upright(c) && upright(c2) && sameColour(v[a], v[b]) && sameColour(v[a], v[c]) &&
                   sameColour(v[a], v[c2]);
        }
        if (quad) return true;
        for (int j = 0; j < 3; ++j) prev[j] = k[j];
    }
    return false;
}

// Floor of a / b for b > 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// One triangle's scan: its three edge values at the first pixel of `out`
// (the part of its box inside the clip), their steps, and the top-left
// rule's bias. An edge value is twice the area of the triangle the pixel
// centre makes with that edge, so inside the values sum to `area`.
struct Scan {
    SDL_Rect out{};
    int area = 0;
    std::int64_t stepX[3] = {}, stepY[3] = {}, row[3] = {};
    int bias[3] = {};

    // False when the triangle is flat or its box misses the clip.
    bool start(const FixedPoint d[3], const SDL_Rect& clip) {
        area = cross(d[0], d[1], d[2].x, d[2].y);
        if (area == 0) return false;
        // The box SDL scans: whole pixels from the least corner, as wide as
        // the corners' spread (the far column and row hold no centre inside).
        const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
        const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
        const SDL_Rect box{minX >> kFixed, minY >> kFixed, (maxX - minX) >> kFixed, (maxY - minY) >> kFixed};
        if (!SDL_IntersectRect(&box, &clip, &out)) return false;
        const bool clockwise = area > 0;
        const int sign = clockwise ? 1 : -1;
        area = std::abs(area);
        const int px = (out.x << kFixed) + (1 << kFixed) / 2, py = (out.y << kFixed) + (1 << kFixed) / 2;
        for (int e = 0; e < 3; ++e) {
            const FixedPoint a = d[(e + 1) % 3], b = d[(e + 2) % 3];
            stepX[e] = std::int64_t(sign) * ((a.y - b.y) * (1 << kFixed));
            stepY[e] = std::int64_t(sign) * ((b.x - a.x) * (1 << kFixed));
            row[e] = std::int64_t(sign) * cross(a, b, px, py);
            bias[e] = topLeft(a, b, clockwise) ? 0 : -1;
        }
        return true;
    }

    // The columns (from out.x) of the current row inside the triangle,
    // where every edge value plus its bias is at least zero; lo > hi when
    // none.
    void span(std::int64_t& lo, std::int64_t& hi) const {
        lo = 0;
        hi = out.w - 1;
        for (int e = 0; e < 3 && lo <= hi; ++e) {
            const std::int64_t need = -bias[e] - row[e];  // stepX * x >= need
            if (stepX[e] > 0) lo = std::max(lo, -floorDiv(-need, stepX[e]));
            else if (stepX[e] < 0) hi = std::min(hi, floorDiv(-need, -stepX[e]));
            else if (need > 0) hi = -1;
        }
    }

    void nextRow() {
        for (int e = 0; e < 3; ++e) row[e] += stepY[e];
    }

    // The edge values at column x of the current row weigh v0, v1, v2:
    // their sum, a multiple of area, stepping along the row.
    std::int64_t weigh(std::int64_t x, std::int64_t v0, std::int64_t v1, std::int64_t v2) const {
        return (row[0] + stepX[0] * x) * v0 + (row[1] + stepX[1] * x) * v1 + (row[2] + stepX[2] * x) * v2;
    }
    std::int64_t weighStep(std::int64_t v0, std::int64_t v1, std::int64_t v2) const {
        return stepX[0] * v0 + stepX[1] * v1 + stepX[2] * v2;
    }
};

// A step of a numerator split into whole steps of n / area and a
// remainder in [0, area).
struct Step {
    std::int64_t dq = 0, dr = 0;

    Step(std::int64_t step, std::int64_t area) : dq(floorDiv(step, area)), dr(step - dq * area) {}
};

// Truncated n / area along a span, where n grows by a fixed step per
// pixel and stays at least zero: one division at the start, then steps.
struct Quotient {
    std::int64_t q = 0, r = 0, dq = 0, dr = 0, area = 1;

    Quotient(std::int64_t n, Step step, std::int64_t a) : q(n / a), r(n - q * a), dq(step.dq), dr(step.dr), area(a) {}
    void next() {
        q += dq;
        r += dr;
        if (r >= area) {
            r -= area;
            ++q;
        }
    }
};

// The clear tile an untextured run is painted into, in window pixels.
struct Tile {
    SDL_Rect at{};
    std::vector<Uint32> px;
};

// One opaque triangle into the tile, pixel for pixel as SDL fills it.
void fillTriangle(Tile& tile, const SDL_Vertex* v) {
    const FixedPoint d[3] = {snapped(v[0]), snapped(v[1]), snapped(v[2])};
    Scan scan;
    if (!scan.start(d, tile.at)) return;
    const SDL_Color c[3] = {v[0].color, v[1].color, v[2].color};
    const bool uniform = sameColour(v[0], v[1]) && sameColour(v[1], v[2]);
    const Uint32 flat = 0xFF000000u | Uint32(c[0].r) << 16 | Uint32(c[0].g) << 8 | c[0].b;
    const Step stepR(scan.weighStep(c[0].r, c[1].r, c[2].r), scan.area);
    const Step stepG(scan.weighStep(c[0].g, c[1].g, c[2].g), scan.area);
    const Step stepB(scan.weighStep(c[0].b, c[1].b, c[2].b), scan.area);
    const SDL_Rect& out = scan.out;
    for (int y = 0; y < out.h; ++y, scan.nextRow()) {
        std::int64_t lo = 0, hi = 0;
        scan.span(lo, hi);
        if (lo > hi) continue;
        Uint32* dst = tile.px.data() + std::size_t(out.y + y - tile.at.y) * tile.at.w + (out.x - tile.at.x);
        if (uniform) {
            std::fill(dst + lo, dst + hi + 1, flat);
            continue;
        }
        Quotient r(scan.weigh(lo, c[0].r, c[1].r, c[2].r), stepR, scan.area);
        Quotient g(scan.weigh(lo, c[0].g, c[1].g, c[2].g), stepG, scan.area);
        Quotient b(scan.weigh(lo, c[0].b, c[1].b, c[2].b), stepB, scan.area);
        for (std::int64_t x = lo; x <= hi; ++x, r.next(), g.next(), b.next())
            dst[x] = 0xFF000000u | Uint32(r.q) << 16 | Uint32(g.q) << 8 | Uint32(b.q);
    }
}

// The window surface as the renderer draws into it: its pixels, where the
// viewport puts the origin, and the part that may be drawn on.
struct Window {
    SDL_Surface* surface = nullptr;
    int ox = 0, oy = 0;
    SDL_Rect area{};
};

// False unless the layer blends into the window itself (SDL's CPU
// renderer, no target, no scaling), after SDL drew all it holds queued.
bool windowOf(SDL_Renderer* renderer, Window& w) {
    if (!gfx::gpuBlendStraight(renderer, nullptr, 0, SDL_Rect{0, 0, 0, 0})) return false;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    w.surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!w.surface || w.surface->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(w.surface)) return false;
    if (SDL_RenderFlush(renderer) != 0) return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    w.ox = viewport.x;
    w.oy = viewport.y;
    w.area = viewport;
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        clip.x += viewport.x;
        clip.y += viewport.y;
        if (!SDL_IntersectRect(&viewport, &clip, &w.area)) w.area = {};
    }
    const SDL_Rect whole{0, 0, w.surface->w, w.surface->h};
    if (!SDL_IntersectRect(&w.area, &whole, &w.area)) w.area = {};
    return true;
}

// A wing texture's pixels while locked.
struct Texels {
    const Uint32* px = nullptr;
    int pitch = 0;  // in pixels
    int w = 0, h = 0;
};

// One textured triangle of one colour blended into the window as SDL's
// CPU renderer blends it: nearest texel, colour and alpha modulated,
// then blended, each step a truncated division by 255.
void blitTriangle(const Window& win, const Texels& tex, const SDL_Vertex* v) {
    FixedPoint d[3], s[3];
    for (int k = 0; k < 3; ++k) {
        d[k] = snapped(v[k]);
        d[k].x += win.ox * (1 << kFixed);
        d[k].y += win.oy * (1 << kFixed);
        s[k] = {static_cast<int>(v[k].tex_coord.x * tex.w), static_cast<int>(v[k].tex_coord.y * tex.h)};
    }
    // The texel box's far edges are pulled in by one, so the interpolation
    // never reads past the texture.
    const int maxU = std::max({s[0].x, s[1].x, s[2].x}), minU = std::min({s[0].x, s[1].x, s[2].x});
    const int maxV = std::max({s[0].y, s[1].y, s[2].y}), minV = std::min({s[0].y, s[1].y, s[2].y});
    for (FixedPoint& p : s) {
        if (maxU > minU && p.x == maxU) --p.x;
        if (maxV > minV && p.y == maxV) --p.y;
    }
    Scan scan;
    if (!scan.start(d, win.area)) return;
    const SDL_Color c = v[0].color;
    const bool modColour = c.r != 255 || c.g != 255 || c.b != 255, modAlpha = c.a != 255;
    const Step stepU(scan.weighStep(s[0].x, s[1].x, s[2].x), scan.area);
    const Step stepV(scan.weighStep(s[0].y, s[1].y, s[2].y), scan.area);
    const SDL_Rect& out = scan.out;
    auto* rows = static_cast<unsigned char*>(win.surface->pixels);
    for (int y = 0; y < out.h; ++y, scan.nextRow()) {
        std::int64_t lo = 0, hi = 0;
        scan.span(lo, hi);
        if (lo > hi) continue;
        auto* dst = reinterpret_cast<Uint32*>(rows + std::size_t(out.y + y) * win.surface->pitch) + out.x;
        Quotient u(scan.weigh(lo, s[0].x, s[1].x, s[2].x), stepU, scan.area);
        Quotient t(scan.weigh(lo, s[0].y, s[1].y, s[2].y), stepV, scan.area);
        for (std::int64_t x = lo; x <= hi; ++x, u.next(), t.next()) {
            const Uint32 p = tex.px[std::size_t(t.q) * tex.pitch + std::size_t(u.q)];
            // A clear texel leaves the colour; SDL's write still clears the
            // spare byte.
            if (p < 0x01000000u) {
                dst[x] &= 0x00FFFFFFu;
                continue;
            }
            Uint32 sa = p >> 24, sr = p >> 16 & 0xFF, sg = p >> 8 & 0xFF, sb = p & 0xFF;
            if (modColour) {
                sr = sr * c.r / 255;
                sg = sg * c.g / 255;
                sb = sb * c.b / 255;
            }
            if (modAlpha) sa = sa * c.a / 255;
            if (sa < 255) {
                sr = sr * sa / 255;
                sg = sg * sa / 255;
                sb = sb * sa / 255;
            }
            const Uint32 q = dst[x];
            const Uint32 dr = sr + (255 - sa) * (q >> 16 & 0xFF) / 255;
            const Uint32 dg = sg + (255 - sa) * (q >> 8 & 0xFF) / 255;
            const Uint32 db = sb + (255 - sa) * (q & 0xFF) / 255;
            dst[x] = dr << 16 | dg << 8 | db;
        }
    }
}

// The vertices SDL would draw as triangles only, all near enough.
bool plainTriangles(const std::vector<SDL_Vertex>& v, bool textured) {
    if (v.size() < 3 || v.size() % 3 != 0) return false;
    for (const SDL_Vertex& p : v)
        if (!(std::abs(p.position.x) < kReach && std::abs(p.position.y) < kReach)) return false;
    return !rectPair(v, textured);
}

}  // namespace

Ctx makeCtx(const Dragonfly3D& pose, double x, double y, double scale, double pixelScale,
            std::vector<Tri>* tris) {
    Ctx c;
    c.cosBank = std::cos(pose.bank);
    c.sinBank = std::sin(pose.bank);
    c.cosPitch = std::cos(pose.pitch);
    c.sinPitch = std::sin(pose.pitch);
    c.cosSpin = std::cos(pose.spin);
    c.sinSpin = std::sin(pose.spin);
    c.offset = {pose.offset[0], pose.offset[1], pose.offset[2]};
    c.screenX = x;
    c.screenY = y;
    c.scale = scale;
    c.pixelScale = pixelScale;
    c.tris = tris;
    return c;
}

V3 rotate(const Ctx& c, V3 p) {
    // Bank about z, then pitch about x, then spin about y.
    const double x1 = p.x * c.cosBank - p.y * c.sinBank;
    const double y1 = p.x * c.sinBank + p.y * c.cosBank;
    const double y2 = y1 * c.cosPitch + p.z * c.sinPitch;
    const double z2 = p.z * c.cosPitch - y1 * c.sinPitch;
    const double x3 = x1 * c.cosSpin + z2 * c.sinSpin;
    const double z3 = z2 * c.cosSpin - x1 * c.sinSpin;
    return {x3, y2, z3};
}

V3 transform(const Ctx& c, V3 p) { return rotate(c, p) + c.offset; }

Projected project(const Ctx& c, V3 w) {
    const V3 rel = w - kEye;
    Projected out;
    out.depth = dot(kFwd, rel);
    if (out.depth < kNear) return out;
    const double k = kFocal * c.scale / out.depth;
    out.x = static_cast<float>((c.screenX + rel.x * k) * c.pixelScale);
    out.y = static_cast<float>((c.screenY - dot(kUp, rel) * k) * c.pixelScale);
    out.visible = true;
    return out;
}

SDL_Color shade(unsigned rgb, V3 n, V3 p, double spec, double glow) {
    const double diffuse = std::max(0.0, dot(n, kLight));
    const V3 view = normalised(kEye - p);
    const V3 half = normalised(kLight + view);
    const double h = std::max(0.0, dot(n, half));
    const double h4 = h * h * h * h, h8 = h4 * h4;
    const double highlight = h8 * h8 * h8 * h4;  // h^28
    const double facing = dot(n, view);
    const double rim = facing > 0 ? 0.35 * std::pow(1 - facing, 3) : 0.35;
    const double lit = 0.32 + 0.78 * diffuse;
    auto one = [&](unsigned byte) {
        const double x = byte / 255.0;
        return channel((x * lit + spec * highlight + rim * x) * (1 - glow) + 1.15 * x * glow);
    };
    return {one(rgb >> 16 & 0xFF), one(rgb >> 8 & 0xFF), one(rgb & 0xFF), 255};
}

void ellipsoid(const Ctx& c, V3 centre, V3 radii, unsigned rgb, double spec, int rings, int segments,
               double glow) {
    if (rings < 1 || segments < 1) return;
    Grid& g = grid();
    const int cols = segments + 1;
    const std::size_t n = static_cast<std::size_t>(rings + 1) * cols;
    g.verts.resize(n);
    g.depth.resize(n);
    g.visible.resize(n);
    const double pi = std::numbers::pi;
    g.sinPhi.resize(cols);
    g.cosPhi.resize(cols);
    for (int j = 0; j <= segments; ++j) {
        const double phi = j * 2 * pi / segments;
        g.sinPhi[j] = std::sin(phi);
        g.cosPhi[j] = std::cos(phi);
    }
    const V3 inv{1 / (radii.x * radii.x), 1 / (radii.y * radii.y), 1 / (radii.z * radii.z)};
    for (int i = 0; i <= rings; ++i) {
        const double theta = i * pi / rings;
        const double st = std::sin(theta), ct = std::cos(theta);
        for (int j = 0; j <= segments; ++j) {
            // The poles lie on the y axis.
            const V3 q{radii.x * st * g.cosPhi[j], radii.y * ct, radii.z * st * g.sinPhi[j]};
            const V3 normal = normalised(rotate(c, {q.x * inv.x, q.y * inv.y, q.z * inv.z}));
            const V3 w = transform(c, centre + q);
            const Projected p = project(c, w);
            const std::size_t k = static_cast<std::size_t>(i) * cols + j;
            g.verts[k] = vertex(p, shade(rgb, normal, w, spec, glow), 0, 0);
            g.depth[k] = p.depth;
            g.visible[k] = p.visible;
        }
    }
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            const std::size_t a = static_cast<std::size_t>(i) * cols + j;  // (i, j)
            const std::size_t b = a + cols;                                  // (i + 1, j)
            const std::size_t d = b + 1;                                     // (i + 1, j + 1)
            const std::size_t e = a + 1;                                     // (i, j + 1)
            if (!(g.visible[a] && g.visible[b] && g.visible[d] && g.visible[e])) continue;
            c.tris->push_back({{g.verts[a], g.verts[b], g.verts[d]}, (g.depth[a] + g.depth[b] + g.depth[d]) / 3,
                               nullptr});
            c.tris->push_back({{g.verts[a], g.verts[d], g.verts[e]}, (g.depth[a] + g.depth[d] + g.depth[e]) / 3,
                               nullptr});
        }
    }
}

void limb(const Ctx& c, V3 a, V3 b, double width, unsigned rgb) {
    const Projected pa = project(c, transform(c, a));
    const Projected pb = project(c, transform(c, b));
    if (!pa.visible || !pb.visible) return;
    const double dx = pb.x - pa.x, dy = pb.y - pa.y;
    // A limb seen end-on still gets its (degenerate) quad.
    const double len = std::max(std::hypot(dx, dy), 0.001);
    const double dm = (pa.depth + pb.depth) / 2;
    const double h = 0.5 * width * c.scale * c.pixelScale * kFocal / dm;
    const float nx = static_cast<float>(-dy / len * h), ny = static_cast<float>(dx / len * h);
    const SDL_Color col = unpack(rgb, 255);
    auto at = [&](const Projected& p, float sx, float sy) {
        SDL_Vertex v;
        v.position = {p.x + sx, p.y + sy};
        v.color = col;
        v.tex_coord = {0, 0};
        return v;
    };
    c.tris->push_back({{at(pa, nx, ny), at(pa, -nx, -ny), at(pb, -nx, -ny)}, dm, nullptr});
    c.tris->push_back({{at(pa, nx, ny), at(pb, -nx, -ny), at(pb, nx, ny)}, dm, nullptr});
}

void wing(const Ctx& c, SDL_Texture* texture, V3 root, double size, double side, double flap, double sweep) {
    constexpr int kCols = 7, kRows = 3;
    const double u = size / 56;
    // The side enters the span and both angles, so a positive flap lifts
    // both tips and a negative sweep moves both forward.
    const double alpha = flap * side, beta = sweep * side;
    const double ca = std::cos(alpha), sa = std::sin(alpha), cb = std::cos(beta), sb = std::sin(beta);

    // Both faces are lit alike.
    const V3 normal = normalised(rotate(c, {-sa * cb, ca, sa * sb}));
    const double grey = (0.7 + 0.45 * std::abs(dot(normal, kLight))) * 225;
    const std::uint8_t g = grey >= 255 ? 255 : grey <= 0 ? 0 : static_cast<std::uint8_t>(grey);
    const SDL_Color col{g, g, g, 225};

    SDL_Vertex v[kCols][kRows];
    double depth[kCols][kRows];
    for (int i = 0; i < kCols; ++i) {
        // From 4 units inboard of the root to 60 units out.
        const double s = (64.0 * i / 6 - 4) * side * u;
        for (int r = 0; r < kRows; ++r) {
            const double chord = (1 - r) * 32 * u;
            const double x = s * ca, y = s * sa;
            const V3 local{x * cb + chord * sb + root.x, y + root.y, chord * cb - x * sb + root.z};
            const Projected p = project(c, transform(c, local));
            if (!p.visible) return;
            v[i][r] = vertex(p, col, static_cast<float>(i / 6.0), static_cast<float>(r / 2.0));
            depth[i][r] = p.depth;
        }
    }
    for (int j = 0; j + 1 < kCols; ++j) {
        for (int r = 0; r + 1 < kRows; ++r) {
            const double d = (depth[j][r] + depth[j + 1][r + 1]) / 2;
            c.tris->push_back({{v[j][r], v[j + 1][r], v[j + 1][r + 1]}, d, texture});
            c.tris->push_back({{v[j][r], v[j + 1][r + 1], v[j][r + 1]}, d, texture});
        }
    }
}

bool fillOpaque(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& v) {
    for (const SDL_Vertex& p : v)
        if (p.color.a != 255) return false;
    if (!plainTriangles(v, false) || !gfx::gpuBlendStraight(renderer, nullptr, 0, SDL_Rect{0, 0, 0, 0})) return false;
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0) return false;
    float x0 = kReach, y0 = kReach, x1 = -kReach, y1 = -kReach;
    for (const SDL_Vertex& p : v) {
        x0 = std::min(x0, p.position.x);
        y0 = std::min(y0, p.position.y);
        x1 = std::max(x1, p.position.x);
        y1 = std::max(y1, p.position.y);
    }
    static thread_local Tile tile;
    const SDL_Rect window{0, 0, outW, outH};
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    const SDL_Rect reach{left, top, static_cast<int>(std::ceil(x1)) + 2 - left, static_cast<int>(std::ceil(y1)) + 2 - top};
    if (!SDL_IntersectRect(&reach, &window, &tile.at)) return true;  // nothing inside the window
    tile.px.assign(std::size_t(tile.at.w) * tile.at.h, 0);
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) fillTriangle(tile, &v[i]);
    return gfx::gpuBlendStraight(renderer, tile.px.data(), tile.at.w * 4, tile.at);
}

bool blitTextured(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<SDL_Vertex>& v) {
    Uint32 format = 0;
    int access = 0;
    Texels tex;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    if (!texture || SDL_QueryTexture(texture, &format, &access, &tex.w, &tex.h) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING ||
        SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND)
        return false;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    if ((r & g & b & a) != 255) return false;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3)
        if (!sameColour(v[i], v[i + 1]) || !sameColour(v[i + 1], v[i + 2])) return false;
    if (!plainTriangles(v, true)) return false;
    Window win;
    if (!windowOf(renderer, win)) return false;
    void* pixels = nullptr;
    int pitch = 0;
    // On this renderer a streaming texture's lock hands out its own pixels.
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    tex.px = static_cast<const Uint32*>(pixels);
    tex.pitch = pitch / 4;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) blitTriangle(win, tex, &v[i]);
    SDL_UnlockTexture(texture);
    return true;
}

int flush(SDL_Renderer* renderer, std::vector<Tri>& tris) {
    if (!renderer || tris.empty()) return 0;
    std::sort(tris.begin(), tris.end(), [](const Tri& a, const Tri& b) { return a.depth > b.depth; });
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    thread_local std::vector<SDL_Vertex> batch;
    // A recording keeps every run a geometry call, so the log shows them.
    const bool own = !gfx::gpuRecording();
    int calls = 0;
    for (std::size_t i = 0; i < tris.size();) {
        SDL_Texture* tex = tris[i].texture;
        batch.clear();
        for (; i < tris.size() && tris[i].texture == tex; ++i) batch.insert(batch.end(), tris[i].v, tris[i].v + 3);
        ++calls;
        if (tex) {
            SDL_SetTextureAlphaMod(tex, 255);
            SDL_SetTextureColorMod(tex, 255, 255, 255);
        }
        if (own && (tex ? blitTextured(renderer, tex, batch) : fillOpaque(renderer, batch))) continue;
        gfx::renderGeometry(renderer, tex, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
    }
    return calls;
}

}  // namespace gfx::mesh3d
