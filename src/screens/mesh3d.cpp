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

// ---- the untextured runs on SDL's CPU renderer ----------------------------
//
// SDL's CPU renderer fills each blended triangle by scanning its whole
// bounding box into a fresh surface, dividing four times per pixel for the
// colour, and blending the box into the window. Our triangles are opaque,
// so each one only replaces the pixels it covers: a run of them painted
// over one another into a clear tile, then blended once, ends in the same
// pixels. The tile is painted span by span with the same integer edge
// tests and the same truncated colour division (stepped, not divided),
// so every pixel is SDL's. Runs SDL would draw some other way (a pair of
// triangles it takes for a rectangle, see rectPair) and runs with
// translucent or far-off vertices stay with SDL.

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

bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

bool sameColour(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

// True when SDL's CPU renderer would draw some pair of the run's triangles
// as one filled rectangle: it pairs each triangle with the one before it
// (unless that one went into a rectangle itself), and takes the pair when
// they share exactly two vertices, span an upright rectangle and are of
// one colour.
bool rectPair(const std::vector<SDL_Vertex>& v) {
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
                if (sameVertex(v[p], v[kk])) {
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

// The clear tile a run is painted into, in window pixels.
struct Tile {
    SDL_Rect at{};
    std::vector<Uint32> px;
};

// One opaque triangle into the tile, pixel for pixel as SDL fills it.
void fillTriangle(Tile& tile, const SDL_Vertex* v) {
    const FixedPoint d0 = snapped(v[0]), d1 = snapped(v[1]), d2 = snapped(v[2]);
    int area = cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;
    // The box SDL scans: whole pixels from the least corner, its width the
    // corners' spread (the far column and row hold no pixel centre inside).
    const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
    SDL_Rect box{minX >> kFixed, minY >> kFixed, (maxX - minX) >> kFixed, (maxY - minY) >> kFixed};
    SDL_Rect out;
    if (!SDL_IntersectRect(&box, &tile.at, &out)) return;

    const bool clockwise = area > 0;
    const int sign = clockwise ? 1 : -1;
    area = std::abs(area);
    // Edge values step by these per pixel across and down.
    const std::int64_t stepX[3] = {std::int64_t(sign) * ((d1.y - d2.y) << kFixed),
                                   std::int64_t(sign) * ((d2.y - d0.y) << kFixed),
                                   std::int64_t(sign) * ((d0.y - d1.y) << kFixed)};
    const std::int64_t stepY[3] = {std::int64_t(sign) * ((d2.x - d1.x) << kFixed),
                                   std::int64_t(sign) * ((d0.x - d2.x) << kFixed),
                                   std::int64_t(sign) * ((d1.x - d0.x) << kFixed)};
    // The values at the centre of the box's first pixel, then at out's.
    const int px = (box.x << kFixed) + (1 << kFixed) / 2, py = (box.y << kFixed) + (1 << kFixed) / 2;
    std::int64_t row[3] = {std::int64_t(sign) * cross(d1, d2, px, py), std::int64_t(sign) * cross(d2, d0, px, py),
                           std::int64_t(sign) * cross(d0, d1, px, py)};
    const int bias[3] = {topLeft(d1, d2, clockwise) ? 0 : -1, topLeft(d2, d0, clockwise) ? 0 : -1,
                         topLeft(d0, d1, clockwise) ? 0 : -1};
    for (int e = 0; e < 3; ++e) row[e] += stepX[e] * (out.x - box.x) + stepY[e] * (out.y - box.y);

    const SDL_Color c[3] = {v[0].color, v[1].color, v[2].color};
    const bool uniform = sameColour(v[0], v[1]) && sameColour(v[1], v[2]);
    const Uint32 flat = 0xFF000000u | Uint32(c[0].r) << 16 | Uint32(c[0].g) << 8 | c[0].b;
    auto channel = [&](int e, int ch) -> std::int64_t {
        return ch == 0 ? c[e].r : ch == 1 ? c[e].g : c[e].b;
    };
    // Per channel: the numerator's step across, split into whole steps of
    // the colour and a remainder in [0, area).
    std::int64_t stepQ[3], stepR[3];
    for (int ch = 0; ch < 3; ++ch) {
        const std::int64_t n = stepX[0] * channel(0, ch) + stepX[1] * channel(1, ch) + stepX[2] * channel(2, ch);
        stepQ[ch] = floorDiv(n, area);
        stepR[ch] = n - stepQ[ch] * area;
    }

    for (int y = 0; y < out.h; ++y) {
        // The span of x (from out.x) where every edge value plus its bias
        // is at least zero.
        std::int64_t lo = 0, hi = out.w - 1;
        for (int e = 0; e < 3 && lo <= hi; ++e) {
            const std::int64_t need = -bias[e] - row[e];  // step * x >= need
            if (stepX[e] > 0) lo = std::max(lo, -floorDiv(-need, stepX[e]));
            else if (stepX[e] < 0) hi = std::min(hi, floorDiv(-need, -stepX[e]));
            else if (need > 0) hi = -1;
        }
        if (lo <= hi) {
            Uint32* dst = tile.px.data() + std::size_t(out.y + y - tile.at.y) * tile.at.w + (out.x - tile.at.x);
            if (uniform) {
                std::fill(dst + lo, dst + hi + 1, flat);
            } else {
                std::int64_t q[3], r[3];
                for (int ch = 0; ch < 3; ++ch) {
                    std::int64_t n = 0;
                    for (int e = 0; e < 3; ++e) n += (row[e] + stepX[e] * lo) * channel(e, ch);
                    q[ch] = n / area;  // n >= 0 inside the triangle
                    r[ch] = n - q[ch] * area;
                }
                for (std::int64_t x = lo; x <= hi; ++x) {
                    dst[x] = 0xFF000000u | Uint32(q[0]) << 16 | Uint32(q[1]) << 8 | Uint32(q[2]);
                    for (int ch = 0; ch < 3; ++ch) {
                        q[ch] += stepQ[ch];
                        r[ch] += stepR[ch];
                        if (r[ch] >= area) {
                            r[ch] -= area;
                            ++q[ch];
                        }
                    }
                }
            }
        }
        for (int e = 0; e < 3; ++e) row[e] += stepY[e];
    }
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
    if (v.size() < 3 || !gfx::gpuBlendStraight(renderer, nullptr, 0, SDL_Rect{0, 0, 0, 0})) return false;
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0) return false;
    float x0 = kReach, y0 = kReach, x1 = -kReach, y1 = -kReach;
    for (const SDL_Vertex& p : v) {
        if (p.color.a != 255 || !(std::abs(p.position.x) < kReach && std::abs(p.position.y) < kReach)) return false;
        x0 = std::min(x0, p.position.x);
        y0 = std::min(y0, p.position.y);
        x1 = std::max(x1, p.position.x);
        y1 = std::max(y1, p.position.y);
    }
    if (rectPair(v)) return false;
    static thread_local Tile tile;
    const SDL_Rect window{0, 0, outW, outH};
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    const SDL_Rect reach{left, top, static_cast<int>(std::ceil(x1)) + 2 - left, static_cast<int>(std::ceil(y1)) + 2 - top};
    if (!SDL_IntersectRect(&reach, &window, &tile.at)) return true;  // nothing inside the window
    tile.px.assign(std::size_t(tile.at.w) * tile.at.h, 0);
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) fillTriangle(tile, &v[i]);
    return gfx::gpuBlendStraight(renderer, tile.px.data(), tile.at.w * 4, tile.at);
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
        if (!tex && own && fillOpaque(renderer, batch)) continue;
        if (tex) {
            SDL_SetTextureAlphaMod(tex, 255);
            SDL_SetTextureColorMod(tex, 255, 255, 255);
        }
        gfx::renderGeometry(renderer, tex, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
    }
    return calls;
}

}  // namespace gfx::mesh3d
