// Triangles of SDL's geometry call drawn by the GPU layer itself on SDL's
// CPU renderer: the tunnel's models and the bending creatures.
//
// That renderer fills each blended untextured triangle by scanning its
// whole bounding box into a fresh surface, dividing four times per pixel
// for the colour, and blending the box into the window; a textured one it
// scans straight in the window, dividing twice per pixel for the texture
// coordinates and blending one channel at a time through its general
// routine. Opaque untextured triangles only replace the pixels they cover,
// so a run of them painted over one another into a clear tile, then
// blended once, ends in the same pixels. Textured ones are blended over
// the window as SDL blends them: nearest texel, colour and alpha modulated,
// then blended or added, each step a truncated division by 255, which is
// what its modulated copies do too, so a span's texels are gathered and
// go through the copies' loops (cpu_blend.cpp). Both scan
// span by span with the same integer edge tests and the same truncated
// divisions (stepped along the span, not divided), so every pixel is
// SDL's. Pairs of triangles SDL takes for a rectangle are drawn as SDL
// copies them in their place: while the frame's draws are held, by the
// layer's own copies of the same part of the picture (an unbent beast's
// cells would otherwise make the layer draw all it holds mid-frame); else
// by SDL's copy, or they leave the whole run to SDL. A triangle reading
// only texels too faint to show (by the picture's highest alpha per block
// of texels) only clears the window's spare byte, as such texels do.
//
// Before the first textured run a probe mesh goes through SDL and through
// these loops, and before the first untextured one a probe set of
// triangles; unless every byte agrees, SDL keeps drawing that kind.
//
// Main thread only, like the rest of the layer.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "gfx/gpu/cpu_internal.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"
#include "gfx/gpu/gpu_simd.h"

namespace gfx {

namespace {

using detail::state;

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

// ---- SDL's pairing ------------------------------------------------------------
//
// SDL's CPU renderer pairs each triangle with the one before it (unless
// that one went into a rectangle itself), and draws the pair as one
// rectangle when they share exactly two vertices, span an upright
// rectangle and are of one colour. Without indices a vertex equal to one
// of the previous triangle's counts as that one.

// The number of vertex n of the walk (the nth index, or n itself after
// matching it against the previous triangle's).
int vertexOf(const SDL_Vertex* v, const int* idx, const int prev[3], int n, bool textured) {
    if (idx) return idx[n];
    if (prev[0] < 0) return n;
    for (int i = 0; i < 3; ++i)
        if (sameVertex(v[prev[i]], v[n], textured)) return prev[i];
    return n;
}

bool rectangle(const SDL_Vertex* v, const int prev[3], const int k[3], int* topLeft = nullptr,
               int* bottomRight = nullptr) {
    int shared = 0;
    for (int j = 0; j < 3; ++j) shared += (prev[j] == k[0] || prev[j] == k[1] || prev[j] == k[2]);
    if (shared != 2) return false;
    auto x = [&](int at) { return v[at].position.x; };
    auto y = [&](int at) { return v[at].position.y; };
    int a, b;
    if (x(k[0]) <= x(k[1]) && y(k[0]) <= y(k[1])) a = (x(k[0]) <= x(k[2]) && y(k[0]) <= y(k[2])) ? k[0] : k[2];
    else a = (x(k[1]) <= x(k[2]) && y(k[1]) <= y(k[2])) ? k[1] : k[2];
    if (x(k[0]) >= x(k[1]) && y(k[0]) >= y(k[1])) b = (x(k[0]) >= x(k[2]) && y(k[0]) >= y(k[2])) ? k[0] : k[2];
    else b = (x(k[1]) >= x(k[2]) && y(k[1]) >= y(k[2])) ? k[1] : k[2];
    const int c = (k[0] != a && k[0] != b) ? k[0] : (k[1] != a && k[1] != b) ? k[1] : k[2];
    const int c2 = (prev[0] != a && prev[0] != b) ? prev[0] : (prev[1] != a && prev[1] != b) ? prev[1] : prev[2];
    auto upright = [&](int third) {
        return (x(a) == x(third) && y(b) == y(third)) || (y(a) == y(third) && x(b) == x(third));
    };
    if (topLeft) *topLeft = a;
    if (bottomRight) *bottomRight = b;
    return upright(c) && upright(c2) && sameColour(v[a], v[b]) && sameColour(v[a], v[c]) && sameColour(v[a], v[c2]);
}

// Walks count indices (or vertices, idx null) as SDL does: tri(k) for each
// triangle it draws as one, quad(prev, k) for each pair it draws as a
// rectangle, in its order. Either returns false to stop the walk, which
// then returns false.
template <class Tri, class Quad>
bool walk(const SDL_Vertex* v, const int* idx, int count, bool textured, Tri&& tri, Quad&& quad) {
    int prev[3] = {-1, -1, -1};
    for (int i = 0; i + 2 < count; i += 3) {
        int k[3];
        for (int j = 0; j < 3; ++j) k[j] = vertexOf(v, idx, prev, i + j, textured);
        if (prev[0] < 0) {
            std::copy(k, k + 3, prev);
            continue;
        }
        if (rectangle(v, prev, k)) {
            if (!quad(prev, k)) return false;
            prev[0] = -1;
            continue;
        }
        if (!tri(prev)) return false;
        std::copy(k, k + 3, prev);
    }
    return prev[0] < 0 || tri(prev);
}

// ---- the scan -----------------------------------------------------------------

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
    // Per edge across a row: floor((bias + row) / |stepX|) and its
    // remainder, carried from row to row by the whole and remainder parts
    // of stepY / |stepX|, so that no row divides.
    std::int64_t edgeQ[3] = {}, edgeR[3] = {}, edgeDq[3] = {}, edgeDr[3] = {};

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
            if (stepX[e] != 0) {
                const std::int64_t den = std::abs(stepX[e]);
                edgeQ[e] = floorDiv(bias[e] + row[e], den);
                edgeR[e] = bias[e] + row[e] - edgeQ[e] * den;
                edgeDq[e] = floorDiv(stepY[e], den);
                edgeDr[e] = stepY[e] - edgeDq[e] * den;
            }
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
            // stepX * x >= -(bias + row): x from the edge's floor on one side.
            if (stepX[e] > 0) lo = std::max(lo, -edgeQ[e]);
            else if (stepX[e] < 0) hi = std::min(hi, edgeQ[e]);
            else if (bias[e] + row[e] < 0) hi = -1;
        }
    }

    void nextRow() {
        for (int e = 0; e < 3; ++e) {
            row[e] += stepY[e];
            if (stepX[e] == 0) continue;
            const std::int64_t den = std::abs(stepX[e]);
            edgeR[e] += edgeDr[e];
            const std::int64_t wrap = edgeR[e] >= den;
            edgeQ[e] += edgeDq[e] + wrap;
            edgeR[e] -= den & -wrap;
        }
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
    // Two of these steps as one, without dividing again.
    Step doubled(std::int64_t area) const {
        Step two = *this;
        two.dr += dr;
        const bool wrap = two.dr >= area;
        two.dq += dq + wrap;
        two.dr -= wrap ? area : 0;
        return two;
    }
};

// Truncated n / area along a span, where n grows by a fixed step per
// pixel and stays at least zero: one division at the start, then steps.
struct Quotient {
    std::int64_t q = 0, r = 0, dq = 0, dr = 0, area = 1;

    Quotient(std::int64_t n, Step step, std::int64_t a) : q(n / a), r(n - q * a), dq(step.dq), dr(step.dr), area(a) {}
    // From now on steps of another size.
    void stride(Step step) {
        dq = step.dq;
        dr = step.dr;
    }
    // Without a branch: whether the remainder wraps follows the slope's
    // fraction, which a processor cannot guess.
    void next() {
        r += dr;
        const std::int64_t wrap = r >= area;
        q += dq + wrap;
        r -= area & -wrap;
    }
};

// ---- untextured: the tile -----------------------------------------------------

// The clear tile an untextured run is painted into, in window pixels.
struct Tile {
    SDL_Rect at{};
    std::vector<Uint32> px;
};

// One opaque triangle into the tile, pixel for pixel as SDL fills it.
void fillTriangle(Tile& tile, const SDL_Vertex* const v[3]) {
    const FixedPoint d[3] = {snapped(*v[0]), snapped(*v[1]), snapped(*v[2])};
    Scan scan;
    if (!scan.start(d, tile.at)) return;
    const SDL_Color c[3] = {v[0]->color, v[1]->color, v[2]->color};
    const bool uniform = sameColour(*v[0], *v[1]) && sameColour(*v[1], *v[2]);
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

// ---- textured: straight into the window ---------------------------------------

// Pixels drawn on: rows pitch pixels apart, the part SDL may draw on, and
// where the viewport puts the origin.
struct Canvas {
    Uint32* px = nullptr;
    int pitch = 0;
    SDL_Rect area{};
    int ox = 0, oy = 0;
};

// A texture's pixels while locked.
struct Texels {
    const Uint32* px = nullptr;
    int pitch = 0;  // in pixels
    int w = 0, h = 0;
    // The highest alpha of each block of kTopBlock x kTopBlock texels, a
    // row of blocks after another (null: none worked out).
    const std::uint8_t* tops = nullptr;
    int topsPitch = 0;
};

constexpr int kTopBlock = 8;

// Texels' tops of a picture, worked out at its first mesh: a beast's mesh
// asks of every cell in every frame. A picture's pixels change only as it
// is painted anew or destroyed (forgetMeshTops, from dropStretched).
struct Tops {
    int w = 0, h = 0, cols = 0;
    std::vector<std::uint8_t> top;
};

std::unordered_map<SDL_Texture*, Tops>& meshTops() {
    static std::unordered_map<SDL_Texture*, Tops> m;
    return m;
}

void withTops(SDL_Texture* picture, Texels& tex) {
    auto [at, fresh] = meshTops().try_emplace(picture);
    Tops& t = at->second;
    if (fresh || t.w != tex.w || t.h != tex.h) {
        t.w = tex.w;
        t.h = tex.h;
        t.cols = (tex.w + kTopBlock - 1) / kTopBlock;
        t.top.assign(std::size_t(t.cols) * ((tex.h + kTopBlock - 1) / kTopBlock), 0);
        for (int y = 0; y < tex.h; ++y) {
            const Uint32* row = tex.px + std::size_t(y) * tex.pitch;
            std::uint8_t* top = t.top.data() + std::size_t(y / kTopBlock) * t.cols;
            for (int x = 0; x < tex.w; ++x)
                top[x / kTopBlock] = std::max(top[x / kTopBlock], static_cast<std::uint8_t>(row[x] >> 24));
        }
    }
    tex.tops = t.top.data();
    tex.topsPitch = t.cols;
}

// A span's texels, n of them from the quotients u and t of its first
// pixel on, stepping by the triangle's own steps, into out.
struct Gather {
    Step pairU, pairV;
    const Uint32* px = nullptr;
    std::size_t pitch = 0;

    void scalar(Quotient u, Quotient t, std::int64_t n, Uint32* out) const {
        // Even and odd pixels of a span step apart, two at a time: two short
        // chains of sums instead of one long one.
        Quotient uOdd = u, tOdd = t;
        uOdd.next();
        tOdd.next();
        u.stride(pairU);
        t.stride(pairV);
        uOdd.stride(pairU);
        tOdd.stride(pairV);
        std::int64_t x = 0;
        for (; x + 1 < n; x += 2, u.next(), t.next(), uOdd.next(), tOdd.next()) {
            *out++ = px[std::size_t(t.q) * pitch + std::size_t(u.q)];
            *out++ = px[std::size_t(tOdd.q) * pitch + std::size_t(uOdd.q)];
        }
        if (x < n) *out = px[std::size_t(t.q) * pitch + std::size_t(u.q)];
    }
};

#if defined(TM_AVX2)
// The same eight pixels at a time, each lane its own quotient and
// remainder in 32 bits: lane k starts at the span's first quotient plus k
// steps, and every lane then steps by eight. The remainders stay below the
// area, so one carry a step keeps each lane the exact floor the scalar
// chains hold. Only for triangles whose numbers fit (see Lanes::fit).
struct Lanes {
    std::int32_t dq[8] = {}, dr[8] = {};  // k steps, as whole texels and remainder
    std::int32_t dq8 = 0, dr8 = 0;        // eight steps

    // From one step (dr in [0, area)), each further one carried as the
    // scalar chains carry; false when a lane's sums could leave 32 bits.
    bool fit(const Step& one, std::int64_t area) {
        constexpr std::int64_t kLimit = std::int64_t(1) << 20;
        if (area <= 0 || area >= (std::int64_t(1) << 30) || one.dq <= -kLimit || one.dq >= kLimit) return false;
        std::int64_t q = 0, r = 0;
        for (int k = 0; k < 8; ++k) {
            dq[k] = std::int32_t(q);
            dr[k] = std::int32_t(r);
            r += one.dr;
            const bool wrap = r >= area;
            q += one.dq + wrap;
            r -= wrap ? area : 0;
        }
        dq8 = std::int32_t(q);
        dr8 = std::int32_t(r);
        return true;
    }
};

// Lanes' quotients and remainders from a span's first (q, r), or one
// step of eight further: remainders past area - 1 carry a texel.
TM_AVX2_FN inline void carry(__m256i& q, __m256i& r, __m256i areaLess1, __m256i area) {
    const __m256i wrap = _mm256_cmpgt_epi32(r, areaLess1);
    q = _mm256_sub_epi32(q, wrap);
    r = _mm256_sub_epi32(r, _mm256_and_si256(wrap, area));
}

TM_AVX2_FN inline __m256i lanes(const std::int32_t* v) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(v));
}

TM_AVX2_FN void gatherAvx2(const Gather& g, const Lanes& lu, const Lanes& lv, const Quotient& u, const Quotient& t,
                           std::int64_t n, Uint32* out) {
    const __m256i area = _mm256_set1_epi32(std::int32_t(u.area)),
                  areaLess1 = _mm256_set1_epi32(std::int32_t(u.area - 1));
    __m256i qu = _mm256_add_epi32(_mm256_set1_epi32(std::int32_t(u.q)), lanes(lu.dq));
    __m256i ru = _mm256_add_epi32(_mm256_set1_epi32(std::int32_t(u.r)), lanes(lu.dr));
    __m256i qv = _mm256_add_epi32(_mm256_set1_epi32(std::int32_t(t.q)), lanes(lv.dq));
    __m256i rv = _mm256_add_epi32(_mm256_set1_epi32(std::int32_t(t.r)), lanes(lv.dr));
    carry(qu, ru, areaLess1, area);
    carry(qv, rv, areaLess1, area);
    const __m256i dqu = _mm256_set1_epi32(lu.dq8), dru = _mm256_set1_epi32(lu.dr8);
    const __m256i dqv = _mm256_set1_epi32(lv.dq8), drv = _mm256_set1_epi32(lv.dr8);
    const __m256i pitch = _mm256_set1_epi32(std::int32_t(g.pitch));
    const Uint32* px = g.px;
    alignas(32) std::int32_t at[8];
    for (std::int64_t x = 0; x < n; x += 8) {
        // The texels one by one: a gather instruction costs several times
        // more on processors patched against its leaks.
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), _mm256_add_epi32(_mm256_mullo_epi32(qv, pitch), qu));
        const int m = int(std::min<std::int64_t>(n - x, 8));
        Uint32* o = out + x;
        if (m == 8) {
            o[0] = px[at[0]];
            o[1] = px[at[1]];
            o[2] = px[at[2]];
            o[3] = px[at[3]];
            o[4] = px[at[4]];
            o[5] = px[at[5]];
            o[6] = px[at[6]];
            o[7] = px[at[7]];
        } else {
            for (int k = 0; k < m; ++k) o[k] = px[at[k]];
        }
        qu = _mm256_add_epi32(qu, dqu);
        ru = _mm256_add_epi32(ru, dru);
        qv = _mm256_add_epi32(qv, dqv);
        rv = _mm256_add_epi32(rv, drv);
        carry(qu, ru, areaLess1, area);
        carry(qv, rv, areaLess1, area);
    }
}
#endif

// The window pixels [p, p + n) asked into the cache ahead of the blend that
// reads them. A mesh's spans are short and its rows a window's pitch apart,
// too little for the processor to see them coming: unasked, each span's
// first read waits for memory (bent meshes drew up to 1.7 times slower).
void prefetchRow(const Uint32* p, std::int64_t n) {
    for (std::int64_t k = 0; k < n; k += 16) __builtin_prefetch(p + k, 1);
}

// One textured triangle of one colour blended (or added) into the canvas
// as SDL's CPU renderer does it.
// The texels a triangle's samples read lie in the box of its corners'
// texels, its far edges pulled in by one so the interpolation never reads
// past the texture.
struct TexelBox {
    FixedPoint s[3];
    int u0 = 0, u1 = 0, v0 = 0, v1 = 0;  // inclusive
};

TexelBox texelBox(const Texels& tex, const SDL_Vertex* const v[3]) {
    TexelBox b;
    FixedPoint* s = b.s;
    for (int k = 0; k < 3; ++k)
        s[k] = {static_cast<int>(v[k]->tex_coord.x * tex.w), static_cast<int>(v[k]->tex_coord.y * tex.h)};
    const int maxU = std::max({s[0].x, s[1].x, s[2].x}), minU = std::min({s[0].x, s[1].x, s[2].x});
    const int maxV = std::max({s[0].y, s[1].y, s[2].y}), minV = std::min({s[0].y, s[1].y, s[2].y});
    for (int k = 0; k < 3; ++k) {
        if (maxU > minU && s[k].x == maxU) --s[k].x;
        if (maxV > minV && s[k].y == maxV) --s[k].y;
    }
    b.u0 = minU;
    b.u1 = maxU > minU ? maxU - 1 : maxU;
    b.v0 = minV;
    b.v1 = maxV > minV ? maxV - 1 : maxV;
    return b;
}

// Whether a triangle reads only texels too faint to show under its alpha
// mod a (their alpha times it under 255): each then leaves the window's
// colour and only clears its spare byte, as the copies' loops do. Asked of
// the picture's tops (none: never). The two triangles of a mesh cell read
// one box, so the last answer is kept.
struct FaintBoxes {
    int u0 = -1, u1 = -1, v0 = -1, v1 = -1;
    unsigned least = 0;
    bool faint = false;

    bool of(const Texels& tex, const TexelBox& b, unsigned alpha) {
        const unsigned l = detail::leastAlpha(alpha);
        if (b.u0 == u0 && b.u1 == u1 && b.v0 == v0 && b.v1 == v1 && l == least) return faint;
        u0 = b.u0, u1 = b.u1, v0 = b.v0, v1 = b.v1, least = l;
        faint = tex.tops != nullptr;
        const int x0 = std::max(b.u0, 0), x1 = std::min(b.u1, tex.w - 1);
        const int y0 = std::max(b.v0, 0), y1 = std::min(b.v1, tex.h - 1);
        // The blocks the box reaches into: a little more than the box.
        for (int y = y0 / kTopBlock; y <= y1 / kTopBlock && faint; ++y)
            for (int x = x0 / kTopBlock; x <= x1 / kTopBlock && faint; ++x)
                faint = tex.tops[std::size_t(y) * tex.topsPitch + x] < l;
        return faint;
    }
};

// One textured triangle into cv, as SDL's geometry call draws it; faint:
// it reads only texels too faint to show (FaintBoxes).
void blitTriangle(const Canvas& cv, const Texels& tex, const SDL_Vertex* const v[3], bool add, bool faint = false) {
    FixedPoint d[3];
    for (int k = 0; k < 3; ++k) {
        d[k] = snapped(*v[k]);
        d[k].x += cv.ox * (1 << kFixed);
        d[k].y += cv.oy * (1 << kFixed);
    }
    const TexelBox box = texelBox(tex, v);
    const FixedPoint* s = box.s;
    Scan scan;
    if (!scan.start(d, cv.area)) return;
    if (faint) {
        for (int y = 0; y < scan.out.h; ++y, scan.nextRow()) {
            std::int64_t lo = 0, hi = 0;
            scan.span(lo, hi);
            if (lo <= hi) detail::clearSpare(cv.px + std::size_t(scan.out.y + y) * cv.pitch + scan.out.x + lo, int(hi - lo + 1));
        }
        return;
    }
    const std::int64_t du = scan.weighStep(s[0].x, s[1].x, s[2].x), dv = scan.weighStep(s[0].y, s[1].y, s[2].y);
    const Step stepU(du, scan.area), stepV(dv, scan.area);
    const Gather gather{stepU.doubled(scan.area), stepV.doubled(scan.area), tex.px, std::size_t(tex.pitch)};
    const SDL_Rect& out = scan.out;
    // A span's texels, gathered first, are then blended as a copy of them
    // modulated by the colour would be: SDL blends both alike.
    thread_local std::vector<Uint32> texelRow;
    texelRow.resize(std::size_t(std::max(out.w, 0)));
#if defined(TM_AVX2)
    Lanes lanesU, lanesV;
    const bool wide = detail::hasAvx2() && std::int64_t(tex.pitch) * tex.h < (std::int64_t(1) << 31) &&
                      lanesU.fit(stepU, scan.area) && lanesV.fit(stepV, scan.area);
#endif
    for (int y = 0; y < out.h; ++y, scan.nextRow()) {
        std::int64_t lo = 0, hi = 0;
        scan.span(lo, hi);
        if (lo > hi) continue;
        Uint32* const dst = cv.px + std::size_t(out.y + y) * cv.pitch + out.x + lo;
        // Asked for while the texels are fetched, the next row's alike.
        prefetchRow(dst, hi - lo + 1);
        if (y + 1 < out.h) prefetchRow(dst + cv.pitch, hi - lo + 1);
        const Quotient u(scan.weigh(lo, s[0].x, s[1].x, s[2].x), stepU, scan.area);
        const Quotient t(scan.weigh(lo, s[0].y, s[1].y, s[2].y), stepV, scan.area);
#if defined(TM_AVX2)
        if (wide)
            gatherAvx2(gather, lanesU, lanesV, u, t, hi - lo + 1, texelRow.data());
        else
#endif
            gather.scalar(u, t, hi - lo + 1, texelRow.data());
        detail::modulatedRow(texelRow.data(), dst, int(hi - lo + 1), v[0]->color, add);
    }
}

// The checks every run makes before anything is drawn: all vertices near
// enough, a whole number of triangles, every index inside.
bool drawable(const SDL_Vertex* v, int vertexCount, const int* idx, int count) {
    if (!v || count < 3 || count % 3 != 0 || (!idx && count != vertexCount)) return false;
    for (int i = 0; i < vertexCount; ++i)
        if (!(std::abs(v[i].position.x) < kReach && std::abs(v[i].position.y) < kReach)) return false;
    if (idx)
        for (int i = 0; i < count; ++i)
            if (idx[i] < 0 || idx[i] >= vertexCount) return false;
    return true;
}

// Each triangle of one colour.
bool flatTriangles(const SDL_Vertex* v, const int* idx, int count) {
    for (int i = 0; i + 2 < count; i += 3) {
        const SDL_Vertex& a = v[idx ? idx[i] : i];
        if (!sameColour(a, v[idx ? idx[i + 1] : i + 1]) || !sameColour(a, v[idx ? idx[i + 2] : i + 2])) return false;
    }
    return true;
}

// The triangles of a textured run into cv; SDL's rectangles through
// quad(prev, k) (false stops). False when a stop came.
template <class Quad>
bool blitRun(const Canvas& cv, const Texels& tex, const SDL_Vertex* v, const int* idx, int count, bool add,
             Quad&& quad) {
    FaintBoxes faint;
    return walk(
        v, idx, count, true,
        [&](const int k[3]) {
            const SDL_Vertex* const t[3] = {&v[k[0]], &v[k[1]], &v[k[2]]};
            blitTriangle(cv, tex, t, add, faint.of(tex, texelBox(tex, t), t[0]->color.a));
            return true;
        },
        quad);
}

// The smallest and largest x and y of the vertices' places.
struct Reach {
    float x0, y0, x1, y1;
};
Reach reachOf(const SDL_Vertex* v, int n) {
    Reach r{kReach, kReach, -kReach, -kReach};
    for (int i = 0; i < n; ++i) {
        r.x0 = std::min(r.x0, v[i].position.x);
        r.y0 = std::min(r.y0, v[i].position.y);
        r.x1 = std::max(r.x1, v[i].position.x);
        r.y1 = std::max(r.y1, v[i].position.y);
    }
    return r;
}

// A run without SDL's rectangles whose box is big shared with the row
// helper: each takes bands of rows and draws every triangle cut to its
// band. A triangle's pixels do not depend on where its scan starts, so
// the bytes are those of one pass. False (nothing drawn) for a run SDL
// must take part in.
bool blitRunSplit(const Canvas& cv, const Texels& tex, const SDL_Vertex* v, int vertexCount, const int* idx,
                  int count, bool add) {
    const auto never = [](const int*, const int*) { return false; };
    if (!walk(v, idx, count, true, [](const int*) { return true; }, never)) return false;
    const auto [x0, y0, x1, y1] = reachOf(v, vertexCount);
    const int left = static_cast<int>(std::floor(x0)) - 1 + cv.ox, top = static_cast<int>(std::floor(y0)) - 1 + cv.oy;
    const SDL_Rect reach{left, top, static_cast<int>(std::ceil(x1)) + 2 + cv.ox - left,
                         static_cast<int>(std::ceil(y1)) + 2 + cv.oy - top};
    SDL_Rect box;
    if (!SDL_IntersectRect(&reach, &cv.area, &box)) return true;
    // Every band walks the whole run again: a few bands only.
    detail::splitRows(
        box.y, box.y + box.h, box.w,
        [&](int a, int b, int) {
            Canvas band = cv;
            band.area = SDL_Rect{cv.area.x, a, cv.area.w, b - a};
            blitRun(band, tex, v, idx, count, add, never);
        },
        4);
    return true;
}

// ---- the check against SDL ------------------------------------------------------

std::uint32_t probeBits(std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed ^ (seed >> 15);
}

// A wave across the probe mesh, so no pair of its triangles is upright.
void probeWave(double u, double v, const void*, double* dx, double* dy) {
    *dx = 0.09 * std::sin(6.1 * v + 0.4);
    *dy = 0.07 * std::sin(5.3 * u);
}

// Whether textured runs drawn here give SDL's bytes on this SDL and
// processor: a bent grid turned and cut by the target's edges, blended and
// added, plain, faded, tinted and translucent.
bool trianglesMatchSdl() {
    constexpr int kW = 61, kH = 47, kTexW = 23, kTexH = 19;
    const detail::ProbeTarget probe(kW, kH);
    SDL_Surface* const target = probe.surface;
    SDL_Renderer* const r = probe.renderer;
    SDL_Texture* tex =
        r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kTexW, kTexH) : nullptr;
    bool same = tex != nullptr;
    std::uint32_t seed = 2718;
    std::vector<Uint32> texels(kTexW * kTexH), under(std::size_t(kW) * kH), want(under.size());
    for (Uint32& p : texels) {
        p = probeBits(seed);
        // Plenty of clear and of opaque texels.
        if ((p >> 24 & 3) == 0) p &= 0x00FFFFFF;
        if ((p >> 24 & 3) == 1) p |= 0xFF000000;
    }
    for (Uint32& p : under) p = probeBits(seed);
    if (same) SDL_UpdateTexture(tex, nullptr, texels.data(), kTexW * 4);
    const struct {
        SDL_BlendMode blend;
        SDL_Color colour;
        double cx, cy, angle;
    } meshes[] = {
        {SDL_BLENDMODE_BLEND, {255, 255, 255, 255}, 30, 23, 17},
        {SDL_BLENDMODE_BLEND, {97, 97, 97, 97}, 8, 40, -130},
        {SDL_BLENDMODE_BLEND, {200, 90, 10, 140}, 55, 5, 200},
        {SDL_BLENDMODE_ADD, {180, 250, 30, 255}, 31, 20, 61},
        {SDL_BLENDMODE_ADD, {255, 255, 255, 255}, 0, 0, 5},
    };
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    auto* pixels = static_cast<Uint32*>(same ? target->pixels : nullptr);
    for (const auto& m : meshes) {
        if (!same) break;
        buildWarpMesh(m.cx, m.cy, 40, 34, m.angle, 1, m.colour, probeWave, nullptr, 5, v, idx);
        SDL_SetTextureBlendMode(tex, m.blend);
        std::copy(under.begin(), under.end(), pixels);
        SDL_RenderGeometry(r, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
        SDL_RenderFlush(r);
        std::copy(pixels, pixels + want.size(), want.begin());
        std::copy(under.begin(), under.end(), pixels);
        const Canvas cv{pixels, target->pitch / 4, SDL_Rect{0, 0, kW, kH}, 0, 0};
        const Texels t{texels.data(), kTexW, kTexW, kTexH};
        same = blitRun(cv, t, v.data(), idx.data(), static_cast<int>(idx.size()), m.blend == SDL_BLENDMODE_ADD,
                       [](const int*, const int*) { return false; }) &&
               std::equal(want.begin(), want.end(), pixels);
    }
    if (tex) SDL_DestroyTexture(tex);
    return same;
}

// Whether opaque untextured triangles filled here give SDL's colours on
// this SDL: flat and shaded ones, and ones cut by the target's edges. Only the colour bytes count; the tile is blended by the copies'
// loops, which check themselves.
bool fillsMatchSdl() {
    constexpr int kW = 53, kH = 41, kCount = 24 * 3;
    const detail::ProbeTarget probe(kW, kH);
    SDL_Surface* const target = probe.surface;
    SDL_Renderer* const r = probe.renderer;
    if (!r) return false;
    std::uint32_t seed = 1414;
    std::vector<SDL_Vertex> v(kCount);
    for (int i = 0; i < kCount; ++i) {
        // Corners from a little outside the target, at odd fractions of a pixel.
        v[i].position.x = static_cast<float>(probeBits(seed) % 700) / 10.0f - 8.0f;
        v[i].position.y = static_cast<float>(probeBits(seed) % 560) / 10.0f - 7.0f;
        // Every other triangle of one colour, the rest shaded.
        if ((i / 3) % 2 == 0 && i % 3 != 0) {
            v[i].color = v[i - 1].color;
        } else {
            const std::uint32_t c = probeBits(seed);
            v[i].color = SDL_Color{Uint8(c >> 16), Uint8(c >> 8), Uint8(c), 255};
        }
        v[i].tex_coord = SDL_FPoint{0, 0};
    }
    std::vector<Uint32> under(std::size_t(kW) * kH);
    for (Uint32& p : under) p = probeBits(seed);
    auto* pixels = static_cast<Uint32*>(target->pixels);
    const int pitch = target->pitch / 4;
    for (int y = 0; y < kH; ++y) std::copy_n(&under[std::size_t(y) * kW], kW, pixels + std::size_t(y) * pitch);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, nullptr, v.data(), kCount, nullptr, 0);
    SDL_RenderFlush(r);
    Tile tile;
    tile.at = SDL_Rect{0, 0, kW, kH};
    tile.px.assign(std::size_t(kW) * kH, 0);
    for (int i = 0; i + 2 < kCount; i += 3) {
        const SDL_Vertex* const t[3] = {&v[i], &v[i + 1], &v[i + 2]};
        fillTriangle(tile, t);
    }
    bool same = true;
    for (int y = 0; y < kH && same; ++y) {
        for (int x = 0; x < kW; ++x) {
            const Uint32 ours = tile.px[std::size_t(y) * kW + x];
            const Uint32 want = (ours >> 24) == 0xFF ? ours : under[std::size_t(y) * kW + x];
            if (((pixels[std::size_t(y) * pitch + x] ^ want) & 0x00FFFFFF) != 0) {
                same = false;
                break;
            }
        }
    }
    return same;
}

// The window's pixels when r is the layer's renderer drawing into it and
// SDL has drawn all it held queued; false when SDL must draw.
bool windowCanvas(SDL_Renderer* r, Canvas& cv, detail::Target& t) {
    if (!r || r != state().renderer || !detail::target(t)) return false;
    detail::settleOwn();
    if (SDL_MUSTLOCK(t.surface) || SDL_RenderFlush(r) != 0) return false;
    cv = Canvas{static_cast<Uint32*>(t.surface->pixels), t.surface->pitch / 4, t.area, t.ox, t.oy};
    return true;
}

// ---- meshes held with the layer's other draws ---------------------------------
//
// While the layer holds its draws to draw them band by band (cpu_copy.cpp),
// a textured run is held too: its triangles as the walk gives them, each
// with the window rows it may touch, drawn for each band cut to the band's
// rows in their order (see blitRunSplit), and the pairs SDL takes for a
// rectangle as the copies SDL makes of them in their place.

// SDL's copy of a rectangle pair: part `from` of the picture to `at`
// (surface pixels), modulated by the pair's colour.
struct HeldPart {
    SDL_Rect from{}, at{};
    detail::Way way = detail::Way::Blend;
    detail::Mod mod{};
    bool pastEdge = false;
};

struct HeldMesh {
    Canvas cv;
    Texels tex;
    detail::Picture pic;  // tex, as its parts read it
    bool add = false;
    std::size_t verts = 0;  // its vertices in the store, from here
    std::size_t tris = 0, count = 0;  // its triangles in heldTris, from tris
};

struct HeldTri {
    int k[3];
    int y0, y1;  // the window rows it may touch
    int part;    // a rectangle pair: its copy in HeldMeshes::parts; -1 for a triangle
    bool faint;  // a triangle reading only texels too faint to show
};

struct HeldMeshes {
    std::vector<HeldMesh> meshes;
    std::vector<SDL_Vertex> verts;
    std::vector<HeldTri> tris;
    std::vector<HeldPart> parts;
};

HeldMeshes& heldMeshes() {
    static HeldMeshes h;
    return h;
}

void drawHeldMesh(std::uint32_t item, int lo, int hi) {
    const HeldMeshes& all = heldMeshes();
    const HeldMesh& m = all.meshes[item];
    Canvas band = m.cv;
    band.area = SDL_Rect{m.cv.area.x, lo, m.cv.area.w, hi - lo};
    detail::Canvas rows{m.cv.px, m.cv.pitch, m.cv.area};
    rows.lo = lo;
    rows.hi = hi;
    const SDL_Vertex* v = all.verts.data() + m.verts;
    for (std::size_t i = m.tris; i < m.tris + m.count; ++i) {
        const HeldTri& t = all.tris[i];
        if (t.y1 <= lo || t.y0 >= hi) continue;
        if (t.part >= 0) {
            const HeldPart& p = all.parts[std::size_t(t.part)];
            detail::partCopy(m.pic, p.from, p.at, p.pastEdge, p.way, p.mod, rows);
            continue;
        }
        const SDL_Vertex* const three[3] = {&v[t.k[0]], &v[t.k[1]], &v[t.k[2]]};
        blitTriangle(band, m.tex, three, m.add, t.faint);
    }
}

// What SDL's geometry call makes of a rectangle pair with corners a (top
// left) and b (bottom right): a copy of part from of the texture to `to`
// (the viewport's pixels), both worked out in floats and truncated as SDL
// does; nothing, where the copy misses the viewport or the picture; or no
// copy at all (false), where SDL fills the pair with its colour instead
// (a part of no width) or mirrors the copy.
bool partOf(const SDL_Vertex& a, const SDL_Vertex& b, int texW, int texH, const SDL_Rect& viewport, SDL_Rect& from,
            SDL_Rect& to, bool& none) {
    const float w = static_cast<float>(texW), h = static_cast<float>(texH);
    from.x = static_cast<int>(a.tex_coord.x * w);
    from.y = static_cast<int>(a.tex_coord.y * h);
    from.w = static_cast<int>(b.tex_coord.x * w - static_cast<float>(from.x));
    from.h = static_cast<int>(b.tex_coord.y * h - static_cast<float>(from.y));
    if (from.w <= 0 || from.h <= 0) return false;
    const SDL_FRect d{a.position.x, a.position.y, b.position.x - a.position.x, b.position.y - a.position.y};
    const SDL_FRect shown{0, 0, static_cast<float>(viewport.w), static_cast<float>(viewport.h)};
    const SDL_Rect picture{0, 0, texW, texH};
    none = !SDL_IntersectRect(&from, &picture, &from) || !SDL_HasIntersectionF(&d, &shown);
    to = SDL_Rect{static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w), static_cast<int>(d.h)};
    return true;
}

// Holds the run into the window of t (its checks made); false, nothing
// held, when SDL would draw a rectangle pair another way than the layer
// can or cannot hand over what it holds.
bool holdRun(const detail::Target& t, SDL_Texture* picture, const Texels& tex, bool smooth, const SDL_Vertex* v,
             int vertexCount, const int* idx, int count, bool add) {
    HeldMeshes& all = heldMeshes();
    HeldMesh m;
    m.cv = Canvas{static_cast<Uint32*>(t.surface->pixels), t.surface->pitch / 4, t.area, t.ox, t.oy};
    m.tex = tex;
    m.pic = detail::Picture{tex.px, tex.pitch, tex.w, tex.h, smooth};
    m.add = add;
    m.verts = all.verts.size();
    m.tris = all.tris.size();
    const std::size_t parts = all.parts.size();
    int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    FaintBoxes faint;
    const auto rows = [&](const int k[3]) {
        float y0 = v[k[0]].position.y, y1 = y0;
        for (int j = 1; j < 3; ++j) {
            y0 = std::min(y0, v[k[j]].position.y);
            y1 = std::max(y1, v[k[j]].position.y);
        }
        const SDL_Vertex* const three[3] = {&v[k[0]], &v[k[1]], &v[k[2]]};
        HeldTri tri{{k[0], k[1], k[2]}, static_cast<int>(std::floor(y0)) - 1 + t.oy,
                    static_cast<int>(std::ceil(y1)) + 2 + t.oy, -1, faint.of(tex, texelBox(tex, three), three[0]->color.a)};
        top = std::min(top, tri.y0);
        bottom = std::max(bottom, tri.y1);
        all.tris.push_back(tri);
        return true;
    };
    SDL_Rect viewport;
    SDL_RenderGetViewport(state().renderer, &viewport);
    SDL_Color last{};
    bool modded = false;
    const auto pair = [&](const int prev[3], const int k[3]) {
        int a = 0, b = 0;
        rectangle(v, prev, k, &a, &b);
        HeldPart p;
        bool none = false;
        SDL_Rect to;
        if (!partOf(v[a], v[b], tex.w, tex.h, viewport, p.from, to, none)) return false;
        // SDL leaves the pair's colour on the picture as its modulation.
        last = v[k[0]].color;
        modded = true;
        if (none) return true;
        p.at = SDL_Rect{to.x + t.ox, to.y + t.oy, to.w, to.h};
        p.pastEdge = p.at.x < 0 || p.at.y < 0 || p.at.x + p.at.w > t.surface->w || p.at.y + p.at.h > t.surface->h;
        if (!detail::partCopiedAsSdl(m.pic, p.from, p.at, p.pastEdge)) return false;
        p.mod = detail::Mod{last.r, last.g, last.b, last.a};
        p.way = detail::wayFor(add, p.mod);
        SDL_Rect out;
        if (!SDL_IntersectRect(&p.at, &t.area, &out)) return true;
        HeldTri tri{{k[0], k[1], k[2]}, out.y, out.y + out.h, static_cast<int>(all.parts.size()), false};
        top = std::min(top, tri.y0);
        bottom = std::max(bottom, tri.y1);
        all.parts.push_back(p);
        all.tris.push_back(tri);
        return true;
    };
    const auto undo = [&] {
        all.tris.resize(m.tris);
        all.parts.resize(parts);
    };
    if (!walk(v, idx, count, true, rows, pair)) {
        undo();
        return false;
    }
    m.count = all.tris.size() - m.tris;
    if (m.count > 0) {
        all.verts.insert(all.verts.end(), v, v + vertexCount);
        all.meshes.push_back(m);
        const auto [x0, y0, x1, y1] = reachOf(v, vertexCount);
        const int width = std::max(1, static_cast<int>(std::ceil(x1) - std::floor(x0)) + 3);
        if (!detail::holdOther(t, top, bottom, std::min(width, t.area.w), drawHeldMesh,
                               static_cast<std::uint32_t>(all.meshes.size() - 1))) {
            all.meshes.pop_back();
            all.verts.resize(m.verts);
            undo();
            return false;
        }
    }
    if (modded) {
        SDL_SetTextureColorMod(picture, last.r, last.g, last.b);
        SDL_SetTextureAlphaMod(picture, last.a);
    }
    return true;
}

}  // namespace

void detail::forgetMeshTops(SDL_Texture* tex) {
    if (tex) meshTops().erase(tex);
    else meshTops().clear();
}

void detail::forgetHeldMeshes() {
    HeldMeshes& all = heldMeshes();
    all.meshes.clear();
    all.verts.clear();
    all.tris.clear();
    all.parts.clear();
}

bool gpuFillTriangles(SDL_Renderer* r, const SDL_Vertex* v, int count) {
    if (!drawable(v, count, nullptr, count)) return false;
    for (int i = 0; i < count; ++i)
        if (v[i].color.a != 255) return false;
    const auto never = [](const int*, const int*) { return false; };
    if (!walk(v, nullptr, count, false, [](const int*) { return true; }, never)) return false;
    if (!gpuBlendStraight(r, nullptr, 0, SDL_Rect{0, 0, 0, 0})) return false;
    detail::State& s = state();
    if (s.fillChecked == 0) s.fillChecked = fillsMatchSdl() ? 1 : -1;
    if (s.fillChecked < 0) return false;
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(r, &outW, &outH) != 0) return false;
    const auto [x0, y0, x1, y1] = reachOf(v, count);
    static Tile tile;
    const SDL_Rect window{0, 0, outW, outH};
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    const SDL_Rect reach{left, top, static_cast<int>(std::ceil(x1)) + 2 - left, static_cast<int>(std::ceil(y1)) + 2 - top};
    if (!SDL_IntersectRect(&reach, &window, &tile.at)) return true;  // nothing inside the window
    tile.px.assign(std::size_t(tile.at.w) * tile.at.h, 0);
    for (int i = 0; i + 2 < count; i += 3) {
        const SDL_Vertex* const t[3] = {&v[i], &v[i + 1], &v[i + 2]};
        fillTriangle(tile, t);
    }
    return gpuBlendStraight(r, tile.px.data(), tile.at.w * 4, tile.at);
}

bool gpuBlitTriangles(SDL_Renderer* r, SDL_Texture* tex, const SDL_Vertex* v, int vertexCount, const int* idx,
                      int count) {
    Uint32 format = 0;
    int access = 0;
    Texels texels;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 cr = 0, cg = 0, cb = 0, ca = 0;
    if (!tex || SDL_QueryTexture(tex, &format, &access, &texels.w, &texels.h) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING ||
        SDL_GetTextureBlendMode(tex, &blend) != 0 || (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD))
        return false;
    SDL_GetTextureColorMod(tex, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(tex, &ca);
    if ((cr & cg & cb & ca) != 255 || !drawable(v, vertexCount, idx, count) || !flatTriangles(v, idx, count))
        return false;
    // SDL refuses the whole call for a texture coordinate outside 0..1.
    for (int i = 0; i < vertexCount; ++i) {
        const SDL_FPoint uv = v[i].tex_coord;
        if (!(uv.x >= 0 && uv.y >= 0 && uv.x <= 1 && uv.y <= 1)) return false;
    }
    Canvas cv;
    detail::Target t;
    detail::State& s = state();
    if (r && r == s.renderer && detail::target(t) && detail::holdingOwnFor(t)) {
        if (s.triChecked == 0) s.triChecked = trianglesMatchSdl() ? 1 : -1;
        if (s.triChecked < 0) return false;
        void* pixels = nullptr;
        int pitch = 0;
        // On this renderer a streaming texture's lock hands out its own
        // pixels, and they stay until it changes or goes (both settle the
        // held draws first).
        if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return false;
        SDL_UnlockTexture(tex);
        texels.px = static_cast<const Uint32*>(pixels);
        texels.pitch = pitch / 4;
        withTops(tex, texels);
        if (t.empty && walk(v, idx, count, true, [](const int*) { return true; },
                            [](const int*, const int*) { return false; }))
            return true;
        SDL_ScaleMode mode = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(tex, &mode);
        if (!t.empty && holdRun(t, tex, texels, mode != SDL_ScaleModeNearest, v, vertexCount, idx, count,
                                blend == SDL_BLENDMODE_ADD))
            return true;
    }
    if (!windowCanvas(r, cv, t)) return false;
    if (s.triChecked == 0) s.triChecked = trianglesMatchSdl() ? 1 : -1;
    if (s.triChecked < 0) return false;
    // Even with nothing to draw on, SDL's rectangles go to SDL, which sets
    // the texture's modulation for them.
    if (t.empty) cv.area = SDL_Rect{0, 0, 0, 0};
    void* pixels = nullptr;
    int pitch = 0;
    // On this renderer a streaming texture's lock hands out its own pixels.
    if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return false;
    texels.px = static_cast<const Uint32*>(pixels);
    texels.pitch = pitch / 4;
    withTops(tex, texels);
    const bool add = blend == SDL_BLENDMODE_ADD;
    if (blitRunSplit(cv, texels, v, vertexCount, idx, count, add)) {
        SDL_UnlockTexture(tex);
        return true;
    }
    blitRun(cv, texels, v, idx, count, add, [&](const int prev[3], const int k[3]) {
        // SDL's rectangle copy, in its place among the triangles.
        SDL_UnlockTexture(tex);
        if (idx) {
            const int six[6] = {prev[0], prev[1], prev[2], k[0], k[1], k[2]};
            SDL_RenderGeometry(r, tex, v, vertexCount, six, 6);
        } else {
            const SDL_Vertex six[6] = {v[prev[0]], v[prev[1]], v[prev[2]], v[k[0]], v[k[1]], v[k[2]]};
            SDL_RenderGeometry(r, tex, six, 6, nullptr, 0);
        }
        SDL_RenderFlush(r);
        return SDL_LockTexture(tex, nullptr, &pixels, &pitch) == 0 || (texels.px = nullptr, false);
    });
    if (texels.px) SDL_UnlockTexture(tex);
    return true;
}

}  // namespace gfx
