// The 3D pipeline: transform, projection, lighting, the three primitives
// and the depth-sorted flush.
#include "screens/mesh3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

#include "gfx/gpu/gpu.h"
#include "screens/dragonfly3d.h"

namespace gfx::mesh3d {

namespace {

double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Unit length, or straight up when there is no length to speak of.
V3 normalised(V3 v) {
    const double len = std::sqrt(dot(v, v));
    // The cut-off also spares a zero-length vector from a division by zero, so callers get a unit
    // vector for any finite input.
    if (len <= 1e-9) return {0, 1, 0};
    return {v.x / len, v.y / len, v.z / len};
}

// The camera: the eye behind and above the origin, looking at it. The focal
// constant is the eye's distance, so the origin is drawn at exactly `scale`
// pixels per unit.
constexpr V3 kEye{0, 62, -150};
// This is sqrt(62² + 150²), so it has to change together with kEye. The vector normalised into
// kFwd below is kEye negated and must follow as well.
constexpr double kFocal = 162.30834852218786;  // |kEye|
const V3 kFwd = normalised(V3{0, -62, 150});
// Built from kFwd, so it has to stay declared after it: these constants are initialised in the
// order they are written.
const V3 kUp{0, kFwd.z, -kFwd.y};  // kFwd turned up by a right angle
// Fixed in camera space: it does not turn with the model.
const V3 kLight = normalised(V3{-9, 17, -7});
// The least depth, in model units along the view direction, at which a point is still projected.
// It keeps the divisor in project well above zero and limits the magnification to about 20 times
// `scale` (162.3 / 8).
constexpr double kNear = 8;

// Scratch of the ellipsoid grid, kept between models.
struct Grid {
    std::vector<SDL_Vertex> verts;
    std::vector<double> depth;
    std::vector<std::uint8_t> visible;
    std::vector<double> sinPhi, cosPhi;
};

// One grid per thread, so models can be built on several threads without locking. The next
// ellipsoid on the same thread overwrites it, so nothing may hold on to its contents after the
// triangles are copied out.
Grid& grid() {
    thread_local Grid g;
    return g;
}

// Turns a 0..1 intensity into a byte, cutting off the fraction. Lighting sums may exceed 1 and are
// clamped here; the negated test sends NaN to 0 as well, before the cast could meet it.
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

}  // namespace

// Works out the sines and cosines once per pose, since every vertex needs them. The result copies
// what it needs from the pose but only points at `tris`: that vector must outlive the context, and
// the primitives append to it until flush draws it.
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

// Turns without moving or stretching, so it serves for normals as well as points. The order of the
// three turns matters: each works on the result of the one before, so swapping them gives another
// attitude.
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

// The offset is added after the turning, so the model spins about its own origin and the offset
// keeps to the fixed axes, whatever the pose.
V3 transform(const Ctx& c, V3 p) { return rotate(c, p) + c.offset; }

// Perspective projection to physical pixels. At the origin the depth equals kFocal, so k is just
// `scale`; at twice that depth everything is half the size.
Projected project(const Ctx& c, V3 w) {
    const V3 rel = w - kEye;
    Projected out;
    out.depth = dot(kFwd, rel);
    // Too near or behind the eye: the point returns without being marked visible and without a
    // position, so callers must test `visible` before using x and y.
    if (out.depth < kNear) return out;
    const double k = kFocal * c.scale / out.depth;
    out.x = static_cast<float>((c.screenX + rel.x * k) * c.pixelScale);
    // Subtracted because window y grows downwards while model y grows upwards.
    out.y = static_cast<float>((c.screenY - dot(kUp, rel) * k) * c.pixelScale);
    out.visible = true;
    return out;
}

// Lights one point, with n a unit normal and p the position after transform. The highlight is
// added equally to all channels and so tends to white, while the rim is tinted by the base colour.
// `glow` fades from this lit colour to a flat 1.15 times the base: at glow 1 a byte of 200 comes
// out near 230 whichever way the surface faces.
SDL_Color shade(unsigned rgb, V3 n, V3 p, double spec, double glow) {
    const double diffuse = std::max(0.0, dot(n, kLight));
    const V3 view = normalised(kEye - p);
    const V3 half = normalised(kLight + view);
    const double h = std::max(0.0, dot(n, half));
    const double h4 = h * h * h * h, h8 = h4 * h4;
    const double highlight = h8 * h8 * h8 * h4;  // h^28
    const double facing = dot(n, view);
    // The rim grows as the surface turns edge-on and stays at its full 0.35 on faces turned away,
    // so there is no jump where `facing` crosses zero.
    const double rim = facing > 0 ? 0.35 * std::pow(1 - facing, 3) : 0.35;
    const double lit = 0.32 + 0.78 * diffuse;
    auto one = [&](unsigned byte) {
        const double x = byte / 255.0;
        return channel((x * lit + spec * highlight + rim * x) * (1 - glow) + 1.15 * x * glow);
    };
    return {one(rgb >> 16 & 0xFF), one(rgb >> 8 & 0xFF), one(rgb & 0xFF), 255};
}

// Appends a latitude and longitude grid of at most 2 * rings * segments triangles; 8 rings by 12
// segments make 117 vertices and up to 192 triangles. Faces turned away are kept too, and the
// far-to-near order in flush lets the near side cover them. The radii must not be zero, as their
// squares are divided by.
void ellipsoid(const Ctx& c, V3 centre, V3 radii, unsigned rgb, double spec, int rings, int segments,
               double glow) {
    if (rings < 1 || segments < 1) return;
    Grid& g = grid();
    // One column more than there are segments: the last repeats the first at a full turn, so the
    // quads need no wrap-around.
    const int cols = segments + 1;
    const std::size_t n = static_cast<std::size_t>(rings + 1) * cols;
    g.verts.resize(n);
    g.depth.resize(n);
    g.visible.resize(n);
    using std::numbers::pi;
    g.sinPhi.resize(cols);
    g.cosPhi.resize(cols);
    for (int j = 0; j <= segments; ++j) {
        const double phi = j * 2 * pi / segments;
        g.sinPhi[j] = std::sin(phi);
        g.cosPhi[j] = std::cos(phi);
    }
    // An ellipsoid's normal at q is q divided by the squared radii, component by component; q
    // itself would be right only for a sphere.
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
            // A quad with any corner nearer than kNear is dropped whole rather than clipped,
            // because that corner has no screen position.
            if (!(g.visible[a] && g.visible[b] && g.visible[d] && g.visible[e])) continue;
            c.tris->push_back({{g.verts[a], g.verts[b], g.verts[d]}, (g.depth[a] + g.depth[b] + g.depth[d]) / 3,
                               nullptr});
            c.tris->push_back({{g.verts[a], g.verts[d], g.verts[e]}, (g.depth[a] + g.depth[d] + g.depth[e]) / 3,
                               nullptr});
        }
    }
}

// A flat, unlit ribbon that always faces the viewer: the two ends are projected first and the
// width is then added at right angles on the screen.
void limb(const Ctx& c, V3 a, V3 b, double width, unsigned rgb) {
    const Projected pa = project(c, transform(c, a));
    const Projected pb = project(c, transform(c, b));
    if (!pa.visible || !pb.visible) return;
    const double dx = pb.x - pa.x, dy = pb.y - pa.y;
    // A limb seen end-on still gets its (degenerate) quad.
    const double len = std::max(std::hypot(dx, dy), 0.001);
    const double dm = (pa.depth + pb.depth) / 2;
    // Half the width in pixels at the mean depth, used at both ends so the limb does not taper.
    // Width 4 at scale 1, pixel scale 2 and depth kFocal gives 4 pixels to either side.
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

// Appends a textured sheet of 7 by 3 points, 24 triangles. `side` is the sign that mirrors one
// wing into the other, and `size` 56 makes one wing unit one model unit.
void wing(const Ctx& c, SDL_Texture* texture, V3 root, double size, double side, double flap, double sweep) {
    constexpr int kCols = 7, kRows = 3;
    const double u = size / 56;
    // The side enters the span and both angles, so a positive flap lifts
    // both tips and a negative sweep moves both forward.
    const double alpha = flap * side, beta = sweep * side;
    const double ca = std::cos(alpha), sa = std::sin(alpha), cb = std::cos(beta), sb = std::sin(beta);

    // Both faces are lit alike.
    const V3 normal = normalised(rotate(c, {-sa * cb, ca, sa * sb}));
    // The wing is flat, so one normal shades all of it. The grey runs from 157 edge-on to the
    // light up to a clamped 255, and tints the texture through the vertex colour.
    const double grey = (0.7 + 0.45 * std::abs(dot(normal, kLight))) * 225;
    const std::uint8_t g = grey >= 255 ? 255 : grey <= 0 ? 0 : static_cast<std::uint8_t>(grey);
    const SDL_Color col{g, g, g, 225};

    SDL_Vertex v[kCols][kRows];
    double depth[kCols][kRows];
    for (int i = 0; i < kCols; ++i) {
        // From 4 units inboard of the root to 60 units out.
        const double s = (64.0 * i / 6 - 4) * side * u;
        for (int r = 0; r < kRows; ++r) {
            // The three rows lie at +32, 0 and -32 units across the wing, matching texture v of 0,
            // 0.5 and 1.
            const double chord = (1 - r) * 32 * u;
            const double x = s * ca, y = s * sa;
            const V3 local{x * cb + chord * sb + root.x, y + root.y, chord * cb - x * sb + root.z};
            const Projected p = project(c, transform(c, local));
            // Nothing has been appended yet, so a wing with one point too near is left out
            // entirely, never drawn in part.
            if (!p.visible) return;
            v[i][r] = vertex(p, col, static_cast<float>(i / 6.0), static_cast<float>(r / 2.0));
            depth[i][r] = p.depth;
        }
    }
    for (int j = 0; j + 1 < kCols; ++j) {
        for (int r = 0; r + 1 < kRows; ++r) {
            // The mean of the shared diagonal's ends, given to both halves so that they sort as
            // one quad.
            const double d = (depth[j][r] + depth[j + 1][r + 1]) / 2;
            c.tris->push_back({{v[j][r], v[j + 1][r], v[j + 1][r + 1]}, d, texture});
            c.tris->push_back({{v[j][r], v[j + 1][r + 1], v[j][r + 1]}, d, texture});
        }
    }
}

// Like blitTextured, takes a plain list of three vertices per triangle without indices; a false
// result makes flush draw the batch through renderGeometry instead.
bool fillOpaque(SDL_Renderer* renderer, const std::vector<SDL_Vertex>& v) {
    return gfx::gpuFillTriangles(renderer, v.data(), static_cast<int>(v.size()));
}

bool blitTextured(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<SDL_Vertex>& v) {
    const int n = static_cast<int>(v.size());
    return gfx::gpuBlitTriangles(renderer, texture, v.data(), n, nullptr, n);
}

// Draws the collected triangles and returns the number of runs. The list is left sorted but not
// emptied, so the caller must clear it before building the next model.
int flush(SDL_Renderer* renderer, std::vector<Tri>& tris) {
    if (!renderer || tris.empty()) return 0;
    // There is no depth buffer here: farther triangles are drawn first and nearer ones paint over
    // them.
    std::sort(tris.begin(), tris.end(), [](const Tri& a, const Tri& b) { return a.depth > b.depth; });
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    thread_local std::vector<SDL_Vertex> batch;
    // A recording keeps every run a geometry call, so the log shows them.
    const bool own = !gfx::gpuRecording();
    int calls = 0;
    for (std::size_t i = 0; i < tris.size();) {
        SDL_Texture* tex = tris[i].texture;
        batch.clear();
        // Only neighbours in depth order are joined, since gathering all triangles of one texture
        // would break that order. Plain, plain, wing, plain makes three runs.
        for (; i < tris.size() && tris[i].texture == tex; ++i) batch.insert(batch.end(), tris[i].v, tris[i].v + 3);
        ++calls;
        if (tex) {
            // These settings stay with a texture between draws, so they are reset here; the wing's
            // tint and translucency come from its vertex colours alone.
            SDL_SetTextureAlphaMod(tex, 255);
            SDL_SetTextureColorMod(tex, 255, 255, 255);
        }
        if (own && (tex ? blitTextured(renderer, tex, batch) : fillOpaque(renderer, batch))) continue;
        gfx::renderGeometry(renderer, tex, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
    }
    return calls;
}

}  // namespace gfx::mesh3d
