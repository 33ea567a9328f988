// Soft copies on SDL's CPU renderer (see GpuSoftCopies in gpu.h).
//
// The exact way draws a picture blown up to many times its size in three
// passes over every pixel it covers: stretched into a surface of the drawn
// size, turned out of it, then blended; a beast's fall lays dozens of such
// puffs and fireballs over each other, several million pixels a frame.
// Their pictures are soft, so each copy is sampled straight from its
// picture through the whole stretch and turn (the exact way's geometry and
// its smooth sampling) and tinted and blended with the exact way's
// arithmetic. A smaller copy is blended into the window so, in one pass.
// Magnified twice or more, a sample at every other
// pixel holds all a copy shows: it is blended into a layer of half the
// window's resolution. The run of such copies ends at the next draw that
// touches it (or, for added ones, that does not add), and only then is
// the layer laid over the window, each pixel taking the samples around it
// mixed, once for all the copies of the run:
//  - a blended run keeps colour and coverage, the copies laid over each
//    other as they came; the window then takes colour plus its own times
//    the uncovered part;
//  - an added run keeps the sum, capped at 255, which the window adds: the
//    same as adding the copies one by one, since capped adding of parts
//    that are never negative does not depend on the order.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "gfx/gpu/cpu_internal.h"
#include "gfx/gpu/round_internal.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"
#include "gfx/gpu/gpu_simd.h"

namespace gfx {

namespace {

using detail::div255;
#if defined(TM_AVX2)
using detail::div255x8;
#endif
using detail::state;

// Window pixels from one of the layer's samples to the next.
constexpr int kStep = 2;
// The least size of a copy, in times its picture's, that goes into the
// layer: its texels then span a sample or more. Added ones alike. Below
// that a copy sampled at every pixel came as cheap (a neon dragon's puffs
// at one to three times their size: at twice, the layer took a third less
// a pixel); a copy's rows then cost more than its samples, and the layer
// is laid over all its pixels either way. (Sampled at every pixel into a
// layer, smaller puffs came no cheaper: scattered over the field, each
// run's layer reaches across most of it.)
constexpr int kSoftFrom = 2, kAddedFrom = 2;
// From this size on (added ones from kCoarseAddedFrom) a copy is sampled
// at every other sample of the layer, each sample between them the mix
// of its neighbours: its texels then still span a sample and a half of
// that grid. The biggest smoke and the lights of an explosion, up to
// thirteen times their pictures' size, took most of the layer's samples.
constexpr int kCoarseFrom = 6, kCoarseAddedFrom = 4;

// Rows of this many samples on are cut to the shape's sides: a shorter
// one spares fewer samples than working out where they cut it costs.
constexpr int kHullFrom = 64;

// A run of copies into a layer: where it lies and the samples touched.
struct Run {
    SDL_Rect area{};  // window pixels the run draws on
    int ox = 0, oy = 0;  // the viewport's corner in them
    Uint32* window = nullptr;  // the window's pixels
    int windowPitch = 0;  // in pixels
    bool add = false;
    int i0 = 0, i1 = 0, j0 = 0, j1 = 0;  // samples touched, [i0, i1) x [j0, j1)
};

// The draw a SoftAside stands for, while it waits with a run not yet laid
// over.
struct Aside {
    bool on = false, add = false;
    SDL_Rect box{};  // viewport pixels
    // Stands for a draw of dst (viewport pixels), turned by angle.
    void set(bool adds, const SDL_Rect& dst, double angle);
    // Whether it leaves the run's pixels as they are, or both add: then
    // either may go first.
    bool commutes(const Run& r) const;
};

// The layer: samples at every kStep-th pixel of the window's area from
// its corner, a sample more to the right and below. Clear wherever no
// copy of the run has been drawn: after laying it over, the part touched
// is cleared again.
struct Layer : Run {
    std::vector<Uint32> px;
    // Blended runs: how many copies each sample shows. Laid over one by
    // one, each copy's share of the window is rounded down on its own: a
    // loss of half a unit a copy, on the whole, which the layer then
    // takes off too, else a cloud of faint puffs comes out lighter.
    std::vector<Uint8> count;
    // Each sample row's samples touched, [from, to): scattered over the
    // field, a run's copies touch a small part of its box, and only that
    // part is laid over and cleared.
    std::vector<int> from, to;
    int pitch = 0, rows = 0;
    int copies = 0;
};

// A layer given back with the other scratch (see detail::Scratch): it is
// clear then, every run's rows cleared where the run ended.
struct LayerScratch {
    Layer layer;
    LayerScratch() {
        detail::enlistScratch(this, [](void* self) {
            Layer& l = static_cast<LayerScratch*>(self)->layer;
            l.px = {};
            l.count = {};
            l.from = {};
            l.to = {};
        });
    }
    ~LayerScratch() { detail::delistScratch(this); }
    LayerScratch(const LayerScratch&) = delete;
    LayerScratch& operator=(const LayerScratch&) = delete;
};

constexpr int kNone = std::numeric_limits<int>::max();

// Marks every sample row of l untouched.
void untouched(Layer& l) {
    l.from.assign(std::size_t(l.rows), kNone);
    l.to.assign(std::size_t(l.rows), 0);
}

// Whether the layer's wide loops may run (not while the plain ones are
// forced, so that both are tested).
inline bool wide() { return detail::wideAllowed().load(std::memory_order_relaxed); }

// n samples of a picture tinted by mod (r, g, b, a) laid over the layer's
// pixels p the way SDL's CPU renderer blends a modulated copy (the
// texel's colour times the tint, then times its modulated alpha), the
// coverage kept: alpha plus the layer's own times what it leaves.
void overRow(const Uint32* s, Uint32* p, int n, const unsigned mod[4]) {
    for (int i = 0; i < n; ++i) {
        const Uint32 t = s[i];
        const unsigned a = div255((t >> 24) * mod[3]);
        if (a == 0) continue;
        const Uint32 d = p[i];
        const unsigned keep = 255 - a;
        const unsigned r = div255(div255((t >> 16 & 0xFF) * mod[0]) * a) + div255((d >> 16 & 0xFF) * keep);
        const unsigned g = div255(div255((t >> 8 & 0xFF) * mod[1]) * a) + div255((d >> 8 & 0xFF) * keep);
        const unsigned b = div255(div255((t & 0xFF) * mod[2]) * a) + div255((d & 0xFF) * keep);
        const unsigned al = a + div255((d >> 24) * keep);
        p[i] = al << 24 | r << 16 | g << 8 | b;
    }
}

#if defined(TM_AVX2)
// Four texels t (a word a channel) tinted by m and laid over four layer
// pixels d, as overRow does it.
TM_AVX2_FN inline __m256i overx4(__m256i t, __m256i d, __m256i m) {
    const __m256i alphaLanes = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6,
                                                7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    t = div255x8(_mm256_mullo_epi16(t, m));
    const __m256i al = _mm256_shuffle_epi8(t, alphaLanes);
    // Colour times alpha; the alpha lane keeps alpha itself.
    const __m256i c = _mm256_blend_epi16(div255x8(_mm256_mullo_epi16(t, al)), t, 0x88);
    return _mm256_add_epi16(c, div255x8(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), al))));
}

// overRow eight at a time, lane for lane its arithmetic.
TM_AVX2_FN void overRowAvx2(const Uint32* s, Uint32* p, int n, const unsigned mod[4]) {
    const __m256i zero = _mm256_setzero_si256();
    const short b = short(mod[2]), g = short(mod[1]), r = short(mod[0]), a = short(mod[3]);
    const __m256i m = _mm256_setr_epi16(b, g, r, a, b, g, r, a, b, g, r, a, b, g, r, a);
    const __m256i faint = _mm256_set1_epi32(int(detail::leastAlpha(mod[3])));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        if (_mm256_movemask_epi8(_mm256_cmpgt_epi32(faint, _mm256_srli_epi32(t, 24))) == -1) continue;
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        const __m256i lo = overx4(_mm256_unpacklo_epi8(t, zero), _mm256_unpacklo_epi8(d, zero), m);
        const __m256i hi = overx4(_mm256_unpackhi_epi8(t, zero), _mm256_unpackhi_epi8(d, zero), m);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), _mm256_packus_epi16(lo, hi));
    }
    overRow(s + i, p + i, n - i, mod);
}
#endif

void over(const Uint32* s, Uint32* p, int n, const unsigned mod[4]) {
#if defined(TM_AVX2)
    if (detail::hasAvx2()) {
        overRowAvx2(s, p, n, mod);
        return;
    }
#endif
    overRow(s, p, n, mod);
}

// An average of bytes rounded up, four to a word.
inline Uint32 mix(Uint32 a, Uint32 b) { return (a | b) - (((a ^ b) >> 1) & 0x7F7F7F7Fu); }

// n samples, each the mix of a and b (b null: a's own).
void mixRows(const Uint32* a, const Uint32* b, Uint32* out, int n) {
    int i = 0;
    if (b) {
#if defined(__SSE2__)
        for (; i + 4 <= n; i += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                             _mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i)),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i))));
#endif
        for (; i < n; ++i) out[i] = mix(a[i], b[i]);
    } else {
        std::copy_n(a, n, out);
    }
}

// The n + 1 samples col widened to kStep n pixels: each pixel between two
// samples their mix.
void widen(const Uint32* col, Uint32* out, int n) {
    static_assert(kStep == 2, "two pixels a sample");
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        const __m128i even = _mm_loadu_si128(reinterpret_cast<const __m128i*>(col + i));
        const __m128i odd = _mm_avg_epu8(even, _mm_loadu_si128(reinterpret_cast<const __m128i*>(col + i + 1)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i), _mm_unpacklo_epi32(even, odd));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i + 4), _mm_unpackhi_epi32(even, odd));
    }
#endif
    for (; i < n; ++i) {
        out[2 * i] = col[i];
        out[2 * i + 1] = mix(col[i], col[i + 1]);
    }
}

// The copies' counts the same way, a byte a sample.
void widenCounts(const Uint8* a, const Uint8* b, Uint8* out, int n) {
    auto at = [&](int i) { return b ? unsigned(a[i] + b[i] + 1) >> 1 : unsigned(a[i]); };
    int i = 0;
#if defined(__SSE2__)
    // Sixteen at a time, the byte average rounding up as at's does.
    for (const bool w = wide(); w && i + 17 <= n + 1; i += 16) {
        __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i + 1));
        if (b) {
            c = _mm_avg_epu8(c, _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)));
            next = _mm_avg_epu8(next, _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i + 1)));
        }
        const __m128i between = _mm_avg_epu8(c, next);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i), _mm_unpacklo_epi8(c, between));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i + 16), _mm_unpackhi_epi8(c, between));
    }
#endif
    for (; i < n; ++i) {
        const unsigned c = at(i);
        out[2 * i] = Uint8(c);
        out[2 * i + 1] = Uint8((c + at(i + 1) + 1) >> 1);
    }
}

// n window pixels p under the layer's pixels v of an added run.
void addOver(const Uint32* v, Uint32* p, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF), zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;
        auto* q = reinterpret_cast<__m128i*>(p + i);
        _mm_storeu_si128(q, _mm_and_si128(_mm_adds_epu8(_mm_loadu_si128(q), s), rgb));
    }
#endif
    for (; i < n; ++i) {
        if (v[i] == 0) continue;
        const Uint32 d = p[i], s = v[i];
        const unsigned r = std::min(255u, (d >> 16 & 0xFF) + (s >> 16 & 0xFF));
        const unsigned g = std::min(255u, (d >> 8 & 0xFF) + (s >> 8 & 0xFF));
        const unsigned b = std::min(255u, (d & 0xFF) + (s & 0xFF));
        p[i] = r << 16 | g << 8 | b;
    }
}

// n window pixels p under the layer's pixels v of a blended run, counts c:
// colour plus the window times what the run leaves uncovered, less half a
// unit for each copy laid over it (see Layer::count).
void blendOver(const Uint32* v, const Uint8* c, Uint32* p, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi16(255), one = _mm_set1_epi16(1);
    // Two pixels' colours s over d, each less its loss (a word in all four
    // of its lanes).
    auto two = [&](__m128i s, __m128i d, __m128i loss) {
        const __m128i k = div255(_mm_mullo_epi16(d, _mm_sub_epi16(ones, detail::alphaLanes(s))));
        return _mm_add_epi16(s, _mm_subs_epu16(k, loss));
    };
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
    for (const bool w = wide(); w && i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(v + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;
        auto* q = reinterpret_cast<__m128i*>(p + i);
        const __m128i d = _mm_loadu_si128(q);
        // The four counts' losses, (c + 1) / 2, each spread over its pixel's words.
        int four = 0;
        std::memcpy(&four, c + i, 4);
        const __m128i words = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero), one), 1);
        const __m128i pairs = _mm_unpacklo_epi16(words, words);
        const __m128i lo = two(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(pairs, pairs));
        const __m128i hi = two(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(pairs, pairs));
        _mm_storeu_si128(q, _mm_and_si128(_mm_packus_epi16(lo, hi), rgb));
    }
#endif
    for (; i < n; ++i) {
        const Uint32 s = v[i];
        if (s == 0) continue;
        const unsigned loss = (c[i] + 1u) >> 1, keep = 255 - (s >> 24);
        auto kept = [&](unsigned w) {
            const unsigned k = div255(w * keep);
            return k > loss ? k - loss : 0;
        };
        const Uint32 d = p[i];
        p[i] = ((s >> 16 & 0xFF) + kept(d >> 16 & 0xFF)) << 16 | ((s >> 8 & 0xFF) + kept(d >> 8 & 0xFF)) << 8 |
               ((s & 0xFF) + kept(d & 0xFF));
    }
}

// Row y of the window, columns [x0, x1), taking the layer's samples: each
// pixel the mix of the two or four samples around it (rounded up, as an
// average of bytes rounds), then laid over the window as the run blends.
void layRow(const Layer& l, int y, int x0, int x1) {
    const int dy = y - l.area.y, j = dy / kStep;
    const bool between = dy % kStep != 0;
    Uint32* win = l.window + std::size_t(y) * l.windowPitch + x0;
    // The samples [ia, ib] reach the row's pixels, from pixel xs on.
    const int ia = (x0 - l.area.x) / kStep, ib = (x1 - 1 - l.area.x) / kStep + 1;
    const int n = ib - ia, xs = l.area.x + kStep * ia;
    const std::size_t at = std::size_t(j) * l.pitch + ia;
    thread_local std::vector<Uint32> col, row;
    thread_local std::vector<Uint8> counts;
    col.resize(std::size_t(n) + 1);
    row.resize(std::size_t(kStep) * n);
    mixRows(l.px.data() + at, between ? l.px.data() + at + l.pitch : nullptr, col.data(), n + 1);
    widen(col.data(), row.data(), n);
    if (l.add) {
        addOver(row.data() + (x0 - xs), win, x1 - x0);
        return;
    }
    counts.resize(std::size_t(kStep) * n);
    widenCounts(l.count.data() + at, between ? l.count.data() + at + l.pitch : nullptr, counts.data(), n);
    blendOver(row.data() + (x0 - xs), counts.data() + (x0 - xs), win, x1 - x0);
}

// What of a picture shows: its texels that are not clear, and the sides
// around the samples that may read them where its corners are clear. A
// round puff leaves a fifth of its square out, more turned; samples
// elsewhere come out clear and change no colour.
struct Shape {
    SDL_Rect live{};
    bool cut = false;
    detail::TurnHull hull;
};

// Worked out once a picture: a fall draws the same few pictures a
// thousand times a frame. A picture's pixels change only as it is
// destroyed (forgetSoftShape).
std::unordered_map<SDL_Texture*, Shape>& shapes() {
    static std::unordered_map<SDL_Texture*, Shape> m;
    return m;
}

// The soft picture, its size, tint and shape; false unless it is a
// picture the layer can read (streaming ARGB8888, smoothly sampled)
// blended or added.
struct Soft {
    const Uint32* px = nullptr;
    int pitch = 0, w = 0, h = 0;
    bool add = false;
    unsigned mod[4] = {255, 255, 255, 255};
    Shape shape;
};

bool softOf(SDL_Texture* tex, Soft& s) {
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(tex, &format, &access, &s.w, &s.h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(tex, &mode);
    SDL_BlendMode blend;
    SDL_GetTextureBlendMode(tex, &blend);
    if (mode == SDL_ScaleModeNearest || (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD)) return false;
    s.add = blend == SDL_BLENDMODE_ADD;
    Uint8 r, g, b, a;
    SDL_GetTextureColorMod(tex, &r, &g, &b);
    SDL_GetTextureAlphaMod(tex, &a);
    s.mod[0] = r;
    s.mod[1] = g;
    s.mod[2] = b;
    s.mod[3] = a;
    void* pixels = nullptr;
    // On this renderer a streaming texture's lock hands out its own pixels.
    if (SDL_LockTexture(tex, nullptr, &pixels, &s.pitch) != 0) return false;
    SDL_UnlockTexture(tex);
    s.px = static_cast<const Uint32*>(pixels);
    s.pitch /= 4;
    auto [at, fresh] = shapes().try_emplace(tex);
    if (fresh) shownShape(detail::Picture{s.px, s.pitch, s.w, s.h, true}, &at->second.live, at->second.hull,
                          &at->second.cut);
    s.shape = at->second;
    return true;
}

// Starts r on the target's area, no sample touched yet.
void startOn(Run& r, const detail::Target& t, bool add) {
    r.area = t.area;
    r.ox = t.ox;
    r.oy = t.oy;
    r.window = static_cast<Uint32*>(t.surface->pixels);
    r.windowPitch = t.surface->pitch / 4;
    r.add = add;
    r.i0 = t.area.w / kStep + 2;
    r.j0 = t.area.h / kStep + 2;
    r.i1 = r.j1 = 0;
}

// Starts a run of l on the target's area, the layer clear and large enough.
void startRun(Layer& l, const detail::Target& t, bool add) {
    startOn(l, t, add);
    l.pitch = t.area.w / kStep + 2;
    l.rows = t.area.h / kStep + 2;
    const std::size_t need = std::size_t(l.pitch) * l.rows;
    if (l.px.size() < need) {
        l.px.assign(need, 0);
        l.count.assign(need, 0);
    }
    untouched(l);
}

// Whether a copy of s onto t may join the run r: it blends the same way,
// onto the same window's same area.
bool joins(const Run& r, const Soft& s, const detail::Target& t) {
    return r.add == s.add && r.window == t.surface->pixels && SDL_RectEquals(&r.area, &t.area);
}

// Whether a copy of s drawn as dst is sampled at every pixel and blended
// into the window at once, else into a run's layer: below kSoftFrom
// (added: kAddedFrom) times its picture's size either way.
bool drawnDirect(const Soft& s, const SDL_Rect& dst) {
    const int from = s.add ? kAddedFrom : kSoftFrom;
    return dst.w < from * s.w || dst.h < from * s.h;
}

// std::lround's whole number for |x| below 2^31, without the call: taken
// for every row a copy samples. x less its truncation is exact there.
inline int roundHalfOut(double x) {
    const auto whole = static_cast<std::int64_t>(x);
    const double part = x - static_cast<double>(whole);
    return int(whole + (part >= 0.5) - (part <= -0.5));
}

// How a copy of s at at (surface pixels), turned and mirrored, samples its
// picture: the window's pixels (x0 + step i, y0 + step j) in the turned
// copy's box, each taken back through the turn and the stretch as the
// exact way takes it.
struct Sampling {
    detail::TurnPlan plan;  // the picture, and the steps along a row
    double u0 = 0, v0 = 0;  // the first point, in the picture's texels
    double du = 0, dv = 0;  // from a row to the next
    // The samples the box (and a pixel spare around it) holds.
    int i0 = 0, i1 = 0, j0 = 0, j1 = 0;

    // Row j's points, from i0 on, into out: only out[*first, *end), the
    // points that may read what of s shows.
    void row(const Soft& s, int j, Uint32* out, int* first, int* end) const {
        const double u = u0 + du * (j - j0), v = v0 + dv * (j - j0);
        detail::TurnPlan p = plan;
        if (s.shape.cut && i1 - i0 >= kHullFrom) p.hull = &s.shape.hull;
        detail::sampleRow(p, s.px, s.pitch, roundHalfOut(u * 65536), roundHalfOut(v * 65536), out,
                          i1 - i0, first, end);
    }
};

// False when no sample of the grid within [0, cols) x [0, rows) lies in
// the box.
bool sampling(const Soft& s, const SDL_Rect& at, double angle, bool flip, int x0, int y0, int step, int cols,
              int rows, Sampling& out) {
    const detail::TurnPlan turn = detail::planTurn(at.w, at.h, angle, flip, true);
    const int bx0 = at.x + turn.box.x - 1, by0 = at.y + turn.box.y - 1;
    const int bx1 = at.x + turn.box.x + turn.box.w + 1, by1 = at.y + turn.box.y + turn.box.h + 1;
    out.i0 = std::max(0, (bx0 - x0 + step - 1) / step);
    out.i1 = std::min(cols, (bx1 - x0) / step + 1);
    out.j0 = std::max(0, (by0 - y0 + step - 1) / step);
    out.j1 = std::min(rows, (by1 - y0) / step + 1);
    if (out.i1 <= out.i0 || out.j1 <= out.j0) return false;
    // A window pixel's centre (x + 0.5, y + 0.5) turned back about the
    // copy's centre into the stretched picture, whose pixel centres lie
    // at whole numbers plus a half, mirrored there, then scaled into the
    // picture: u = (sx + 0.5) sw / w - 0.5, rows alike.
    const double rad = angle * (std::numbers::pi / 180.0);
    const double cs = std::cos(rad), sn = std::sin(rad);
    const double kx = double(s.w) / at.w, ky = double(s.h) / at.h;
    // Mirrored, the exact way reads the stretched picture at w - s, a
    // pixel past the mirror image of s.
    const double fx = flip ? -1 : 1, past = flip ? 1 : 0;
    auto uv = [&](double x, double y, double* u, double* v) {
        const double lx = x + 0.5 - at.x - turn.cx, ly = y + 0.5 - at.y - turn.cy;
        const double sx = cs * lx + sn * ly, sy = -sn * lx + cs * ly;
        *u = (fx * sx + turn.cx + past) * kx - 0.5;
        *v = (sy + turn.cy) * ky - 0.5;
    };
    double ux, vx, uy, vy;
    uv(x0 + step * out.i0, y0 + step * out.j0, &out.u0, &out.v0);
    uv(x0 + step * (out.i0 + 1), y0 + step * out.j0, &ux, &vx);
    uv(x0 + step * out.i0, y0 + step * (out.j0 + 1), &uy, &vy);
    out.plan = detail::TurnPlan{};
    out.plan.sw = s.w;
    out.plan.sh = s.h;
    out.plan.live = s.shape.live;
    out.plan.icos = int(std::lround((ux - out.u0) * 65536));
    out.plan.isin = int(std::lround((vx - out.v0) * 65536));
    out.du = uy - out.u0;
    out.dv = vy - out.v0;
    return true;
}

SDL_Color colourOf(const Soft& s) { return SDL_Color{Uint8(s.mod[0]), Uint8(s.mod[1]), Uint8(s.mod[2]), Uint8(s.mod[3])}; }

// Runs blend(j, samples, first, end) over the rows [ja, jb) of g, each
// row's samples taken from s (only samples[first, end) are set).
template <class Blend>
void sampledRows(const Sampling& g, const Soft& s, int ja, int jb, Blend&& blend) {
    thread_local std::vector<Uint32> row;
    if (row.size() < std::size_t(g.i1 - g.i0)) row.resize(std::size_t(g.i1 - g.i0));
    for (int j = ja; j < jb; ++j) {
        int first = 0, end = 0;
        g.row(s, j, row.data(), &first, &end);
        if (end > first) blend(j, row.data(), first, end);
    }
}

// sampledRows over all of g's rows, shared with the row helpers as work
// worth pixels a row.
template <class Blend>
void eachRow(const Sampling& g, const Soft& s, int pixels, Blend&& blend) {
    detail::splitRows(g.j0, g.j1, pixels, [&](int a, int b, int) { sampledRows(g, s, a, b, blend); });
}

// Row j of a copy's samples, from sample i0 on, blended into the layer.
void intoLayer(Layer& l, const Soft& s, int i0, int j, const Uint32* row, int first, int end) {
    l.from[std::size_t(j)] = std::min(l.from[std::size_t(j)], i0 + first);
    l.to[std::size_t(j)] = std::max(l.to[std::size_t(j)], i0 + end);
    Uint32* p = l.px.data() + std::size_t(j) * l.pitch + i0;
    if (s.add) {
        detail::modulatedRow(row + first, p + first, end - first, colourOf(s), true);
        return;
    }
    over(row + first, p + first, end - first, s.mod);
    // A texel below this alpha comes out as nothing.
    const Uint32 least = detail::leastAlpha(s.mod[3]);
    Uint8* c = l.count.data() + std::size_t(j) * l.pitch + i0;
    int i = first;
#if defined(__SSE2__)
    // Sixteen at a time: a byte of ones where the texel shows, added with
    // saturation, stops at 255 as the loop below does.
    const __m128i below = _mm_set1_epi32(int(least) - 1), unit = _mm_set1_epi8(1);
    auto shows = [&](int k) {
        return _mm_cmpgt_epi32(_mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + k)), 24), below);
    };
    for (const bool w = wide(); w && i + 16 <= end; i += 16) {
        const __m128i mask = _mm_packs_epi16(_mm_packs_epi32(shows(i), shows(i + 4)), _mm_packs_epi32(shows(i + 8), shows(i + 12)));
        auto* q = reinterpret_cast<__m128i*>(c + i);
        _mm_storeu_si128(q, _mm_adds_epu8(_mm_loadu_si128(q), _mm_and_si128(mask, unit)));
    }
#endif
    for (; i < end; ++i) c[i] = Uint8(c[i] + ((row[i] >> 24) >= least && c[i] < 255));
}

// A copy into the layer: its samples on the layer's grid, or on every
// other sample of it (coarse).
struct LayerCopy {
    Sampling g;
    bool coarse = false;
    // The layer samples it touches, [i0, i1) x [j0, j1).
    int i0() const { return coarse ? 2 * g.i0 : g.i0; }
    int i1() const { return coarse ? 2 * g.i1 - 1 : g.i1; }
    int j0() const { return coarse ? 2 * g.j0 : g.j0; }
    int j1() const { return coarse ? 2 * g.j1 - 1 : g.j1; }
};

// How a copy at at samples the layer's grid over area; false when no
// sample lies in its box.
bool layerSampling(const Soft& s, const SDL_Rect& area, const SDL_Rect& at, double angle, bool flip, LayerCopy& c) {
    const int from = s.add ? kCoarseAddedFrom : kCoarseFrom;
    c.coarse = at.w >= from * s.w && at.h >= from * s.h;
    const int cols = area.w / kStep + 2, rows = area.h / kStep + 2;
    if (c.coarse)  // every other one, none past the layer's
        return sampling(s, at, angle, flip, area.x, area.y, 2 * kStep, (cols + 1) / 2, (rows + 1) / 2, c.g);
    return sampling(s, at, angle, flip, area.x, area.y, kStep, cols, rows, c.g);
}

void touch(Run& r, const LayerCopy& c) {
    r.i0 = std::min(r.i0, c.i0());
    r.i1 = std::max(r.i1, c.i1());
    r.j0 = std::min(r.j0, c.j0());
    r.j1 = std::max(r.j1, c.j1());
}

// Row k of a coarse copy's samples into out, clear outside [*first, *end).
void coarseRow(const Soft& s, const Sampling& g, int k, std::vector<Uint32>& out, int* first, int* end) {
    g.row(s, k, out.data(), first, end);
    if (*end <= *first) *first = *end = 0;
    std::fill(out.begin(), out.begin() + *first, 0u);
    std::fill(out.begin() + *end, out.end(), 0u);
}

// The layer rows [ja, jb) of a coarse copy: each layer sample between its
// samples, across and down, their mix.
void coarseRows(Layer& l, const Soft& s, const Sampling& g, int ja, int jb) {
    ja = std::max(ja, 2 * g.j0);
    jb = std::min(jb, 2 * g.j1 - 1);
    const int n = g.i1 - g.i0;
    thread_local std::vector<Uint32> upper, lower, mixed, wide;
    upper.resize(std::size_t(n));
    lower.resize(std::size_t(n));
    mixed.resize(std::size_t(n) + 1);
    wide.resize(2 * std::size_t(n));
    // The copy's rows in upper and lower, and where they are set.
    int ku = -1, kl = -1, fu = 0, eu = 0, fl = 0, el = 0;
    for (int j = ja; j < jb; ++j) {
        const int k = j / 2;
        const bool between = j % 2 != 0;
        if (ku != k) {
            if (kl == k) {
                std::swap(upper, lower);
                std::swap(fu, fl);
                std::swap(eu, el);
                kl = -1;
            } else {
                coarseRow(s, g, k, upper, &fu, &eu);
            }
            ku = k;
        }
        int first = fu, end = eu;
        if (between) {
            if (kl != k + 1) coarseRow(s, g, k + 1, lower, &fl, &el);
            kl = k + 1;
            if (el > fl) {
                first = end > first ? std::min(first, fl) : fl;
                end = std::max(end, el);
            }
        }
        if (end <= first) continue;
        mixRows(upper.data(), between ? lower.data() : nullptr, mixed.data(), n);
        mixed[std::size_t(n)] = 0;
        widen(mixed.data(), wide.data(), n);
        // A layer sample between two of the copy's is set where either is.
        intoLayer(l, s, 2 * g.i0, j, wide.data(), std::max(0, 2 * first - 1), std::min(2 * n - 1, 2 * end));
    }
}

// The layer rows [ja, jb) of the copy (those it has among them).
void layerRows(Layer& l, const Soft& s, const LayerCopy& c, int ja, int jb) {
    if (c.coarse) {
        coarseRows(l, s, c.g, ja, jb);
        return;
    }
    sampledRows(c.g, s, std::max(ja, c.g.j0), std::min(jb, c.g.j1),
                [&](int j, const Uint32* row, int first, int end) { intoLayer(l, s, c.g.i0, j, row, first, end); });
}

// Draws the copy into the layer at its samples.
void drawSoft(Layer& l, const Soft& s, const SDL_Rect& at, double angle, bool flip) {
    LayerCopy c;
    if (!layerSampling(s, l.area, at, angle, flip, c)) return;
    detail::splitRows(c.j0(), c.j1(), (c.i1() - c.i0()) * kStep * kStep,
                      [&](int a, int b, int) { layerRows(l, s, c, a, b); });
    touch(l, c);
}

// Row j of a smaller copy's samples, tinted and blended into the window
// (window pixels, pitch pixels a row) at once.
void intoWindow(Uint32* window, int pitch, const SDL_Rect& area, const Soft& s, const Sampling& g, int j,
                const Uint32* row, int first, int end) {
    Uint32* p = window + std::size_t(area.y + j) * pitch + area.x + g.i0;
    detail::modulatedRow(row + first, p + first, end - first, colourOf(s), s.add);
    // The next row's pixels asked for while its samples are worked out: a
    // small puff's rows lie far apart in the window, each read from memory.
    if (j + 1 < g.j1)
        for (const Uint32* q = p + pitch + first; q < p + pitch + end; q += 16) __builtin_prefetch(q, 1);
}

// A smaller soft copy, sampled at every pixel of its box straight from
// its picture, tinted and blended into the window at once with the exact
// way's arithmetic: no stretched picture, no turned one.
bool directSampling(const Soft& s, const SDL_Rect& at, double angle, bool flip, const SDL_Rect& area,
                    Sampling& g) {
    return sampling(s, at, angle, flip, area.x, area.y, 1, area.w, area.h, g);
}

void drawDirect(const Soft& s, const SDL_Rect& at, double angle, bool flip, const detail::Target& t) {
    Sampling g;
    if (!directSampling(s, at, angle, flip, t.area, g)) return;
    auto* window = static_cast<Uint32*>(t.surface->pixels);
    const int pitch = t.surface->pitch / 4;
    eachRow(g, s, g.i1 - g.i0, [&](int j, const Uint32* row, int first, int end) {
        intoWindow(window, pitch, t.area, s, g, j, row, first, end);
    });
}

// The window pixels a run's layer is laid over: [*x0, *x1) x [*y0, *y1).
// Each reads the samples on either side of it: those between the first
// touched sample's and the last one's, and one more on each side, mixing
// a touched sample with a clear one.
void laidBox(const Run& r, int* x0, int* x1, int* y0, int* y1) {
    *x0 = std::max(r.area.x, r.area.x + kStep * r.i0 - kStep + 1);
    *x1 = std::min(r.area.x + r.area.w, r.area.x + kStep * (r.i1 - 1) + kStep);
    *y0 = std::max(r.area.y, r.area.y + kStep * r.j0 - kStep + 1);
    *y1 = std::min(r.area.y + r.area.h, r.area.y + kStep * (r.j1 - 1) + kStep);
}

// Clears the samples touched in the layer's rows [ja, jb).
void clearRows(Layer& l, int ja, int jb) {
    for (std::size_t j = std::size_t(ja); j < std::size_t(std::max(ja, jb)); ++j) {
        const int a = l.from[j], n = l.to[j] - a;
        if (n <= 0) continue;
        std::fill_n(l.px.data() + j * l.pitch + a, n, 0u);
        std::fill_n(l.count.data() + j * l.pitch + a, n, Uint8(0));
        l.from[j] = kNone;
        l.to[j] = 0;
    }
}

// Window rows [ya, yb) of the run, columns [x0, x1), under the layer, only
// where the samples they read were touched: the rest stays as it is.
void layRows(const Layer& l, int ya, int yb, int x0, int x1) {
    for (int y = ya; y < yb; ++y) {
        const std::size_t j = std::size_t((y - l.area.y) / kStep);
        int a = l.from[j], b = l.to[j];
        if ((y - l.area.y) % kStep != 0) {
            a = std::min(a, l.from[j + 1]);
            b = std::max(b, l.to[j + 1]);
        }
        if (b <= a) continue;
        // A pixel reads the samples on either side of it.
        const int xa = std::max(x0, l.area.x + kStep * a - kStep + 1), xb = std::min(x1, l.area.x + kStep * b);
        if (xb > xa) layRow(l, y, xa, xb);
    }
}

bool Aside::commutes(const Run& l) const {
    if (!on) return false;
    if (l.add && add) return true;
    // The pixels the run may change: its samples' and a pixel around.
    const SDL_Rect run{l.area.x + kStep * l.i0 - kStep, l.area.y + kStep * l.j0 - kStep,
                       kStep * (l.i1 - l.i0) + 2 * kStep, kStep * (l.j1 - l.j0) + 2 * kStep};
    const SDL_Rect near{box.x + l.ox - 1, box.y + l.oy - 1, box.w + 2, box.h + 2};
    return !SDL_HasIntersection(&run, &near);
}

void Aside::set(bool adds, const SDL_Rect& dst, double angle) {
    on = true;
    add = adds;
    box = dst;
    if (angle != 0) {
        // Turned, it stays within the circle through its corners.
        const int r = int(std::ceil(std::hypot(double(dst.w), double(dst.h)) / 2)) + 1;
        box = SDL_Rect{dst.x + dst.w / 2 - r, dst.y + dst.h / 2 - r, 2 * r, 2 * r};
    }
}

// ---- soft copies held for the row helpers ---------------------------------
//
// Where the layer's own copies are held to be drawn band by band by the
// drawing threads (cpu_copy.cpp), soft copies are held among them: a
// thousand puffs and sparks of a fall then cost one wake-up of the helpers,
// not one each, and every thread draws them. Each thread samples the
// copies of a run into a layer of its own, only the sample rows its band's
// pixels read (a row on a band's edge is sampled for both bands), and
// lays it over its band's rows
// where the run ends. Where a run ends is decided as the copies come, as
// for copies drawn at once, so every pixel comes out the same.

struct HeldSoft {
    enum class Kind : std::uint8_t { Direct, Layer, Lay };
    Kind kind = Kind::Direct;
    Soft s;
    Sampling g;  // Direct
    LayerCopy c;  // Layer
    Run run;  // the window and its area; Lay: the samples touched
};

// The run of held soft copies not yet ended.
struct HeldRun : Run {
    bool open = false;
    detail::Target target;
};

// The soft copies' state, changed on the main thread only (the row helpers
// read the held copies while the frame's held draws are drawn): what the
// scopes ask for, the draw set aside meanwhile, and the two runs whose
// pixels wait in a layer until whatever reads their window next settles
// them (settleSoft): the run drawn at once into the main thread's layer,
// and the run held among the frame's held draws, each thread with a layer
// of its own (bandLayer).
struct SoftRuns {
    bool scopeOn = false;    // inside a GpuSoftCopies that asks for soft copies
    bool exactSeam = false;  // gpuExactSoftCopies: every copy the exact way
    Aside aside;
    LayerScratch drawn;  // the run drawn at once: its layer
    HeldRun held;
    std::vector<HeldSoft> heldCopies;  // the frame's held soft draws, by item
};

SoftRuns& runs() {
    static SoftRuns r;
    return r;
}

// The layer sample rows window rows [lo, hi) of a run on area read.
void rowsRead(const SDL_Rect& area, int lo, int hi, int* ja, int* jb) {
    *ja = (lo - area.y) / kStep;
    *jb = (hi - 1 - area.y) / kStep + 2;
}

// This thread's layer for the held run h belongs to.
Layer& bandLayer(const HeldSoft& h) {
    thread_local LayerScratch scratch;
    Layer& l = scratch.layer;
    l.area = h.run.area;
    l.add = h.run.add;
    l.pitch = h.run.area.w / kStep + 2;
    l.rows = h.run.area.h / kStep + 2;
    l.window = h.run.window;
    l.windowPitch = h.run.windowPitch;
    // Grown, it is still clear: every run's rows are cleared where it ends.
    const std::size_t need = std::size_t(l.pitch) * l.rows;
    if (l.px.size() < need) {
        l.px.resize(need, 0);
        l.count.resize(need, 0);
    }
    if (l.from.size() < std::size_t(l.rows)) {
        l.from.resize(std::size_t(l.rows), kNone);
        l.to.resize(std::size_t(l.rows), 0);
    }
    return l;
}

void drawHeldSoft(std::uint32_t item, int lo, int hi) {
    const HeldSoft& h = runs().heldCopies[item];
    const Sampling& g = h.g;
    switch (h.kind) {
        case HeldSoft::Kind::Direct:
            sampledRows(g, h.s, std::max(g.j0, lo - h.run.area.y), std::min(g.j1, hi - h.run.area.y),
                        [&](int j, const Uint32* row, int first, int end) {
                            intoWindow(h.run.window, h.run.windowPitch, h.run.area, h.s, g, j, row, first, end);
                        });
            return;
        case HeldSoft::Kind::Layer: {
            Layer& l = bandLayer(h);
            int ja, jb;
            rowsRead(h.run.area, lo, hi, &ja, &jb);
            layerRows(l, h.s, h.c, ja, jb);
            return;
        }
        case HeldSoft::Kind::Lay: {
            Layer& l = bandLayer(h);
            int x0, x1, y0, y1, ja, jb;
            laidBox(h.run, &x0, &x1, &y0, &y1);
            if (x1 > x0) layRows(l, lo, hi, x0, x1);
            rowsRead(h.run.area, lo, hi, &ja, &jb);
            clearRows(l, std::max(h.run.j0, ja), std::min(h.run.j1, jb));
            return;
        }
    }
}

// Holds h to touch window rows [y0, y1) of t, width pixels a row.
bool holdSoft(const detail::Target& t, const HeldSoft& h, int y0, int y1, int width) {
    std::vector<HeldSoft>& all = runs().heldCopies;
    all.push_back(h);
    if (detail::holdOther(t, y0, y1, width, drawHeldSoft, std::uint32_t(all.size() - 1))) return true;
    all.pop_back();
    return false;
}

HeldSoft heldFor(const detail::Target& t, const Soft& s) {
    HeldSoft h;
    h.s = s;
    startOn(h.run, t, s.add);
    return h;
}

// Ends the held run: its laying over is held after its copies.
void endHeldRun() {
    HeldRun& held = runs().held;
    if (!held.open) return;
    held.open = false;
    if (held.i1 <= held.i0 || held.j1 <= held.j0) return;
    HeldSoft h;
    h.kind = HeldSoft::Kind::Lay;
    h.run = held;
    int x0, x1, y0, y1;
    laidBox(held, &x0, &x1, &y0, &y1);
    // After its own copies nothing is flushed: this cannot fail.
    holdSoft(held.target, h, y0, y1, std::max(1, (x1 - x0) / 2));
}

// Holds a soft copy of s at at (surface pixels), drawn as dst: sampled at
// every pixel, or into the held run's layer.
bool holdCopy(const Soft& s, const detail::Target& t, const SDL_Rect& at, const SDL_Rect& dst, double angle,
              bool flip) {
    SoftRuns& r = runs();
    HeldSoft h = heldFor(t, s);
    if (drawnDirect(s, dst)) {
        r.aside.set(s.add, dst, angle);
        detail::settleSoft();
        r.aside.on = false;
        if (!directSampling(s, at, angle, flip, t.area, h.g)) return true;
        return holdSoft(t, h, t.area.y + h.g.j0, t.area.y + h.g.j1, h.g.i1 - h.g.i0);
    }
    if (!r.held.open || !joins(r.held, s, t)) {
        endHeldRun();
        startOn(r.held, t, s.add);
        r.held.target = t;
        r.held.open = true;
    }
    h.kind = HeldSoft::Kind::Layer;
    if (!layerSampling(s, t.area, at, angle, flip, h.c)) return true;
    const int y0 = t.area.y + kStep * h.c.j0() - kStep + 1, y1 = t.area.y + kStep * h.c.j1();
    if (!holdSoft(t, h, y0, y1, (h.c.i1() - h.c.i0()) / (h.c.coarse ? 2 : 1))) return false;
    touch(r.held, h.c);
    return true;
}

}  // namespace

GpuSoftCopies::GpuSoftCopies(bool on) : before_(runs().scopeOn) { runs().scopeOn = on; }

GpuSoftCopies::~GpuSoftCopies() {
    SoftRuns& r = runs();
    r.scopeOn = before_;
    r.aside.on = false;
    // What reads the window next may not come through the layer.
    detail::settleSoft();
}

void gpuExactSoftCopies(bool exact) {
    detail::settleSoft();
    runs().exactSeam = exact;
}

namespace detail {

void forgetSoftShape(SDL_Texture* tex) { shapes().erase(tex); }

bool softPending() { return runs().drawn.layer.copies > 0; }

SoftAside::SoftAside(SDL_Texture* tex, const SDL_Rect& dst, double angle) {
    if (!softPending() && !runs().held.open) return;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(tex, &blend);
    runs().aside.set(blend == SDL_BLENDMODE_ADD, dst, angle);
}

SoftAside::~SoftAside() { runs().aside.on = false; }

void settleSoft() {
    SoftRuns& r = runs();
    if (r.held.open && !r.aside.commutes(r.held)) endHeldRun();
    Layer& l = r.drawn.layer;
    if (l.copies == 0 || r.aside.commutes(l)) return;
    l.copies = 0;
    // Draws that went aside may still wait in SDL's queue.
    SDL_RenderFlush(state().renderer);
    if (l.i1 <= l.i0 || l.j1 <= l.j0) return;
    int x0, x1, y0, y1;
    laidBox(l, &x0, &x1, &y0, &y1);
    if (x1 > x0 && y1 > y0)
        splitRows(y0, y1, x1 - x0, [&](int a, int b, int) {
            layRows(l, a, b, x0, x1);
        });
    clearRows(l, l.j0, l.j1);
}

void endSoftRun() { endHeldRun(); }

void forgetHeldSoft() {
    runs().heldCopies.clear();
    runs().held.open = false;
}

void dropSoft() {
    Layer& l = runs().drawn.layer;
    l.copies = 0;
    std::fill(l.px.begin(), l.px.end(), 0u);
    std::fill(l.count.begin(), l.count.end(), Uint8(0));
    untouched(l);
}

bool softCopy(SDL_Texture* tex, const SDL_Rect& dst, double angle, bool flip) {
    SoftRuns& r = runs();
    if (!r.scopeOn || r.exactSeam || recording()) return false;
    State& st = state();
    if (!st.software || dst.w <= 0 || dst.h <= 0) return false;
    Soft s;
    if (!softOf(tex, s)) return false;
    Target t;
    if (!target(t) || SDL_MUSTLOCK(t.surface)) return false;
    if (t.empty) return true;
    const SDL_Rect at{dst.x + t.ox, dst.y + t.oy, dst.w, dst.h};
    if (holdingOwnFor(t)) return holdCopy(s, t, at, dst, angle, flip);
    if (drawnDirect(s, dst)) {
        const SoftAside aside(tex, dst, angle);
        settleOwn();
        if (SDL_RenderFlush(st.renderer) != 0) return false;
        drawDirect(s, at, angle, flip, t);
        return true;
    }
    Layer& l = r.drawn.layer;
    if (l.copies == 0 || !joins(l, s, t)) {
        settleOwn();
        if (SDL_RenderFlush(st.renderer) != 0) return false;
        startRun(l, t, s.add);
    }
    drawSoft(l, s, at, angle, flip);
    ++l.copies;
    return true;
}

}  // namespace detail

}  // namespace gfx
