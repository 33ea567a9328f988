// Turning a picture the way SDL's CPU renderer turns it.
//
// That renderer turns a copy by building a fresh surface per call: the
// box of the turned picture, each of its pixels sampled back from the
// picture in 16.16 fixed point (four neighbours mixed by the fractions
// when sampling smoothly, the nearest one otherwise; pixels that map
// outside stay clear), with an exact path for quarter turns. Done here the
// same way row by row, only over the rows and columns that can be seen,
// so the blend that follows needs no surface at all. Whether the bytes
// agree with this SDL is checked at the first use (cpu_check.cpp).
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gfx/gpu/gpu_internal.h"
#include "gfx/gpu/gpu_simd.h"

namespace gfx::detail {

namespace {

// A quarter-turn count 0..3 when angle is a whole multiple of 90 degrees,
// else -1; the test is SDL's own (the quotient against its truncation).
int quarterOf(double angle) {
    int q = static_cast<int>(angle / 90);
    if (q != angle / 90) return -1;
    q %= 4;
    return q < 0 ? q + 4 : q;
}

}  // namespace

TurnPlan planTurn(int w, int h, double angle, bool flip, bool smooth) {
    TurnPlan p;
    p.sw = w;
    p.sh = h;
    p.flip = flip;
    p.smooth = smooth;
    // The centre as the renderer takes it: half the size, in floats.
    p.cx = static_cast<double>(static_cast<float>(w) / 2.0f);
    p.cy = static_cast<double>(static_cast<float>(h) / 2.0f);
    const double rad = angle * (std::numbers::pi / 180.0);
    const double sn = std::sin(rad), cs = std::cos(rad);
    // The centres of the four corner pixels turned about the centre; the
    // box is what holds them, widened to whole pixels.
    double xs[4], ys[4];
    const double cornerX[4] = {0.5, w - 0.5, 0.5, w - 0.5}, cornerY[4] = {0.5, 0.5, h - 0.5, h - 0.5};
    for (int k = 0; k < 4; ++k) {
        const double dx = cornerX[k] - p.cx, dy = cornerY[k] - p.cy;
        xs[k] = dx * cs - dy * sn + p.cx;
        ys[k] = dx * sn + dy * cs + p.cy;
    }
    const int minx = static_cast<int>(std::floor(std::fmin(std::fmin(xs[0], xs[1]), std::fmin(xs[2], xs[3]))));
    const int maxx = static_cast<int>(std::ceil(std::fmax(std::fmax(xs[0], xs[1]), std::fmax(xs[2], xs[3]))));
    const int miny = static_cast<int>(std::floor(std::fmin(std::fmin(ys[0], ys[1]), std::fmin(ys[2], ys[3]))));
    const int maxy = static_cast<int>(std::ceil(std::fmax(std::fmax(ys[0], ys[1]), std::fmax(ys[2], ys[3]))));
    p.box = SDL_Rect{minx, miny, maxx - minx, maxy - miny};
    // Sampled backwards: the turn the other way.
    double sangle = -sn, cangle = cs;
    p.quarter = quarterOf(angle);
    if (p.quarter >= 0) {
        // The corners' rounding can be a pixel off here; the size is exact.
        if (p.quarter & 1) {
            p.box.w = h;
            p.box.h = w;
            cangle = 0;
            sangle = p.quarter == 1 ? -1 : 1;
        } else {
            p.box.w = w;
            p.box.h = h;
            cangle = p.quarter == 0 ? 1 : -1;
            sangle = 0;
        }
    }
    p.live = SDL_Rect{0, 0, w, h};
    p.isin = static_cast<int>(sangle * 65536.0);
    p.icos = static_cast<int>(cangle * 65536.0);
    return p;
}

namespace {

// A box's farthest corner along a side's outward normal.
std::int64_t farthest(const TurnHull::Side& side, int v0, int v1, int u0, int u1) {
    return side.a * (side.a > 0 ? v1 : v0) + side.b * (side.b > 0 ? u1 : u0);
}

}  // namespace

void TurnHull::add(int va, int vb, int ua, int ub) {
    // Each side moved out to the rectangle's farthest corner along it.
    for (Side& side : sides) {
        const std::int64_t far = farthest(side, va, vb, ua, ub);
        side.c = empty ? far : std::max(side.c, far);
    }
    if (empty) {
        v0 = va, v1 = vb, u0 = ua, u1 = ub;
    } else {
        v0 = std::min(v0, va), v1 = std::max(v1, vb), u0 = std::min(u0, ua), u1 = std::max(u1, ub);
    }
    empty = false;
}

bool TurnHull::cuts() {
    if (empty) return false;
    count = 0;
    for (const Side& side : sides)
        if (side.c < farthest(side, v0, v1, u0, u1)) sides[std::size_t(count++)] = side;
    return count > 0;
}

// The quotient in floating point, truncated: one instruction, where
// std::floor is a call into the library on baseline x86-64, for every row a
// copy samples. Both numbers are exact in a double and the quotient is
// rounded to the nearest, so it never crosses a whole number the true one
// does not reach: truncated, it is the floor or, below zero or rounded up
// onto a whole number, one more.
std::int64_t quickFloorDiv(std::int64_t a, std::int64_t b) {
    const auto q = std::int64_t(double(a) / double(b));
    return q * b > a ? q - 1 : q;
}

namespace {

// [*first, *end) narrowed to the columns x whose sample point (s + x * inc
// in 16.16, each axis) lies in hull; exact, in whole numbers.
void hullSpan(const TurnHull& hull, std::int64_t sx, std::int64_t sy, std::int64_t incx, std::int64_t incy, int* first,
              int* end) {
    std::int64_t a = *first, b = *end;
    for (int i = 0; i < hull.count; ++i) {
        const TurnHull::Side& side = hull.sides[std::size_t(i)];
        // side.a * v + side.b * u <= side.c, times 65536: k * x <= r.
        const std::int64_t k = side.a * incy + side.b * incx;
        const std::int64_t r = side.c * 65536 - side.a * sy - side.b * sx;
        if (k > 0)
            b = std::min(b, quickFloorDiv(r, k) + 1);
        else if (k < 0)
            a = std::max(a, -quickFloorDiv(r, -k));
        else if (r < 0)
            b = a;
    }
    if (a >= b) {
        *end = *first;
        return;
    }
    *first = int(a);
    *end = int(b);
}

// The columns x in [0, n) with lo <= s + x * inc < hi, widened by one on
// each side (the loops check every pixel again): [*first, *end).
void spanOf(std::int64_t s, std::int64_t inc, std::int64_t lo, std::int64_t hi, int n, int* first, int* end) {
    std::int64_t a = 0, b = n;
    // Asked twice for every row a copy samples: the quotients in floating
    // point, a whole division each costing as much as a row of a small puff.
    if (inc > 0) {
        a = quickFloorDiv(lo - s + inc - 1, inc);
        b = quickFloorDiv(hi - s + inc - 1, inc);
    } else if (inc < 0) {
        a = quickFloorDiv(s - hi, -inc) + 1;
        b = quickFloorDiv(s - lo, -inc) + 1;
    } else if (s < lo || s >= hi) {
        b = 0;
    }
    // Both ends inside the row: a span starting past its end is empty, and
    // callers clear what lies before it.
    a = std::clamp<std::int64_t>(a - 1, 0, n);
    b = std::min<std::int64_t>(n, b + 1);
    *first = int(a);
    *end = int(std::max(a, b));
}

#if defined(__SSE2__)
// Per 16-bit lane: ((b - a) * e >> 16) + a, the shift rounding down, for
// bytes a and b and e in 0..65535. Read as a signed word e is e - 65536
// from 32768 up, so the signed high half of (b - a) * e falls short by
// exactly b - a there.
inline __m128i lerp(__m128i a, __m128i b, __m128i e) {
    const __m128i d = _mm_sub_epi16(b, a);
    return _mm_add_epi16(_mm_add_epi16(_mm_mulhi_epi16(d, e), _mm_and_si128(d, _mm_srai_epi16(e, 15))), a);
}

// The smooth sample: each row's pair mixed by ex, then the two rows by ey.
inline Uint32 sample(Uint32 c00, Uint32 c01, Uint32 c10, Uint32 c11, int ex, int ey) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i left = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(c00)), _mm_cvtsi32_si128(int(c10))), zero);
    const __m128i right = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(c01)), _mm_cvtsi32_si128(int(c11))), zero);
    const __m128i rows = lerp(left, right, _mm_set1_epi16(short(ex)));  // top row low, bottom high
    const __m128i mixed = lerp(rows, _mm_unpackhi_epi64(rows, rows), _mm_set1_epi16(short(ey)));
    return Uint32(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
}

// Each row's pair of one sample mixed by ex: the top row low, the bottom high.
inline __m128i rowsOf(Uint32 c00, Uint32 c01, Uint32 c10, Uint32 c11, int ex) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i left = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(c00)), _mm_cvtsi32_si128(int(c10))), zero);
    const __m128i right = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(c01)), _mm_cvtsi32_si128(int(c11))), zero);
    return lerp(left, right, _mm_set1_epi16(short(ex)));
}

// Two neighbouring samples' rows (rowsOf) mixed by their ey in one go,
// into out[0] and out[1]: the same lanes as sample's, half the second mixes.
inline void samplePair(__m128i rowsA, __m128i rowsB, int eyA, int eyB, Uint32* out) {
    const __m128i tops = _mm_unpacklo_epi64(rowsA, rowsB), bottoms = _mm_unpackhi_epi64(rowsA, rowsB);
    const __m128i e = _mm_setr_epi16(short(eyA), short(eyA), short(eyA), short(eyA), short(eyB), short(eyB),
                                     short(eyB), short(eyB));
    const __m128i mixed = lerp(tops, bottoms, e);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(mixed, mixed));
}
#else
// One channel (at shift) of the smooth sample between four neighbours.
inline Uint32 mix(Uint32 c00, Uint32 c01, Uint32 c10, Uint32 c11, int ex, int ey, int shift) {
    const int a = int(c00 >> shift & 0xFF), b = int(c01 >> shift & 0xFF);
    const int c = int(c10 >> shift & 0xFF), d = int(c11 >> shift & 0xFF);
    const int t1 = ((((b - a) * ex) >> 16) + a) & 0xFF;
    const int t2 = ((((d - c) * ex) >> 16) + c) & 0xFF;
    return Uint32(((((t2 - t1) * ey) >> 16) + t1) & 0xFF) << shift;
}

inline Uint32 sample(Uint32 c00, Uint32 c01, Uint32 c10, Uint32 c11, int ex, int ey) {
    return mix(c00, c01, c10, c11, ex, ey, 0) | mix(c00, c01, c10, c11, ex, ey, 8) |
           mix(c00, c01, c10, c11, ex, ey, 16) | mix(c00, c01, c10, c11, ex, ey, 24);
}
#endif

#if defined(TM_AVX2)
// lerp's lanes sixteen at a time; high is e's top bit spread over its word.
TM_AVX2_FN inline __m256i lerpx16(__m256i a, __m256i b, __m256i e, __m256i high) {
    const __m256i d = _mm256_sub_epi16(b, a);
    return _mm256_add_epi16(_mm256_add_epi16(_mm256_mulhi_epi16(d, e), _mm256_and_si256(d, high)), a);
}

// The fractions (low words) of lanes 0, 1 and 4, 5 of v (lo) or 2, 3 and
// 6, 7 (hi), each in all four channel words of its pixel: the order
// unpacking bytes to words leaves pixels in.
TM_AVX2_FN inline __m256i fractionsLo(__m256i v) {
    return _mm256_shuffle_epi8(v, _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0, 1, 0,
                                                   1, 4, 5, 4, 5, 4, 5, 4, 5));
}
TM_AVX2_FN inline __m256i fractionsHi(__m256i v) {
    return _mm256_shuffle_epi8(v, _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8, 9,
                                                   8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13));
}

// The pixel pairs at offsets i, j (low half) and k, l (high half) of base.
TM_AVX2_FN inline __m256i pairs(const Uint32* base, int i, int j, int k, int l) {
    auto two = [&](int a, int b) {
        const __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(base + a));
        return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(lo), reinterpret_cast<const double*>(base + b)));
    };
    return _mm256_inserti128_si256(_mm256_castsi128_si256(two(i, j)), two(k, l), 1);
}

// The first and the second pixels of the pairs read as in smoothAvx2.
TM_AVX2_FN inline __m256i firsts(__m256i a, __m256i b) {
    return _mm256_castps_si256(_mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), 0x88));
}
TM_AVX2_FN inline __m256i seconds(__m256i a, __m256i b) {
    return _mm256_castps_si256(_mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), 0xDD));
}

// smoothRow's samples x .. end-1, eight at a time: the four neighbours of
// each read and mixed with the same lanes as sample's; samples outside the
// picture come out clear.
// Mirrored or not as Flip; the plan's numbers are taken once, before the
// stores to out (which could alias them).
template <bool Flip>
TM_AVX2_FN void smoothAvx2(const TurnPlan& p, const Uint32* src, int pitch, int sdx, int sdy, Uint32* out, int x,
                           int end) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i vx = _mm256_add_epi32(_mm256_set1_epi32(sdx), _mm256_mullo_epi32(lane, _mm256_set1_epi32(p.icos)));
    __m256i vy = _mm256_add_epi32(_mm256_set1_epi32(sdy), _mm256_mullo_epi32(lane, _mm256_set1_epi32(p.isin)));
    const __m256i stepX = _mm256_set1_epi32(int(unsigned(p.icos) * 8u)),
                  stepY = _mm256_set1_epi32(int(unsigned(p.isin) * 8u));
    const __m256i lastX = _mm256_set1_epi32(p.sw - 1), lastY = _mm256_set1_epi32(p.sh - 1);
    const __m256i none = _mm256_set1_epi32(-1), rows = _mm256_set1_epi32(pitch);
    const __m256i zero = _mm256_setzero_si256();
    const Uint32* top = src;
    const Uint32* bottom = src + pitch;
    for (; x < end; x += 8, vx = _mm256_add_epi32(vx, stepX), vy = _mm256_add_epi32(vy, stepY)) {
        __m256i dx = _mm256_srai_epi32(vx, 16);
        const __m256i dy = _mm256_srai_epi32(vy, 16);
        if constexpr (Flip) dx = _mm256_sub_epi32(lastX, dx);
        __m256i in = _mm256_and_si256(_mm256_cmpgt_epi32(dx, none), _mm256_cmpgt_epi32(dy, none));
        in = _mm256_and_si256(in, _mm256_and_si256(_mm256_cmpgt_epi32(lastX, dx), _mm256_cmpgt_epi32(lastY, dy)));
        const int left8 = end - x;
        const __m256i tail = _mm256_cmpgt_epi32(_mm256_set1_epi32(left8), lane);
        in = _mm256_and_si256(in, tail);
        // Each neighbour pair read as one 64-bit load, pixels 0, 1, 4, 5 into
        // one register and 2, 3, 6, 7 into the other, so that splitting the
        // pairs leaves them in order. Lanes outside read an inside lane's
        // pixels and are cleared at the end; none inside, nothing is read.
        const int bits = _mm256_movemask_ps(_mm256_castsi256_ps(in));
        if (bits == 0) {
            if (left8 >= 8)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), zero);
            else
                _mm256_maskstore_epi32(reinterpret_cast<int*>(out + x), tail, zero);
            continue;
        }
        __m256i offsets = _mm256_add_epi32(_mm256_mullo_epi32(dy, rows), dx);
        if (bits != 0xFF) {
            // A blend, not a branch per lane: which lanes lie outside follows
            // the picture's edge and predicts badly.
            const __m256i some = _mm256_permutevar8x32_epi32(offsets, _mm256_set1_epi32(__builtin_ctz(unsigned(bits))));
            offsets = _mm256_blendv_epi8(some, offsets, in);
        }
        const __m128i offLo = _mm256_castsi256_si128(offsets), offHi = _mm256_extracti128_si256(offsets, 1);
        const long long q0 = _mm_cvtsi128_si64(offLo), q1 = _mm_extract_epi64(offLo, 1);
        const long long q2 = _mm_cvtsi128_si64(offHi), q3 = _mm_extract_epi64(offHi, 1);
        const int at0 = int(q0), at1 = int(q0 >> 32), at2 = int(q1), at3 = int(q1 >> 32);
        const int at4 = int(q2), at5 = int(q2 >> 32), at6 = int(q3), at7 = int(q3 >> 32);
        const __m256i topA = pairs(top, at0, at1, at4, at5), topB = pairs(top, at2, at3, at6, at7);
        const __m256i bottomA = pairs(bottom, at0, at1, at4, at5);
        const __m256i bottomB = pairs(bottom, at2, at3, at6, at7);
        // Mirrored, the right one of a pair is the sample's first.
        const __m256i c00 = Flip ? seconds(topA, topB) : firsts(topA, topB);
        const __m256i c01 = Flip ? firsts(topA, topB) : seconds(topA, topB);
        const __m256i c10 = Flip ? seconds(bottomA, bottomB) : firsts(bottomA, bottomB);
        const __m256i c11 = Flip ? firsts(bottomA, bottomB) : seconds(bottomA, bottomB);
        const __m256i exLo = fractionsLo(vx), exHi = fractionsHi(vx);
        const __m256i eyLo = fractionsLo(vy), eyHi = fractionsHi(vy);
        const __m256i exLoHigh = _mm256_srai_epi16(exLo, 15), exHiHigh = _mm256_srai_epi16(exHi, 15);
        const __m256i mixLo =
            lerpx16(lerpx16(_mm256_unpacklo_epi8(c00, zero), _mm256_unpacklo_epi8(c01, zero), exLo, exLoHigh),
                    lerpx16(_mm256_unpacklo_epi8(c10, zero), _mm256_unpacklo_epi8(c11, zero), exLo, exLoHigh), eyLo,
                    _mm256_srai_epi16(eyLo, 15));
        const __m256i mixHi =
            lerpx16(lerpx16(_mm256_unpackhi_epi8(c00, zero), _mm256_unpackhi_epi8(c01, zero), exHi, exHiHigh),
                    lerpx16(_mm256_unpackhi_epi8(c10, zero), _mm256_unpackhi_epi8(c11, zero), exHi, exHiHigh), eyHi,
                    _mm256_srai_epi16(eyHi, 15));
        const __m256i mixed = _mm256_and_si256(_mm256_packus_epi16(mixLo, mixHi), in);
        if (left8 >= 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), mixed);
        else
            _mm256_maskstore_epi32(reinterpret_cast<int*>(out + x), tail, mixed);
    }
}
#endif

void smoothRow(const TurnPlan& p, const Uint32* src, int pitch, int sdx, int sdy, Uint32* out, int n, int* first,
               int* end) {
    constexpr std::int64_t kOne = 1 << 16;
    // Where both neighbours in x and in y lie inside the picture and one
    // pair of them reaches the live texels: a sample at dx reads dx, dx + 1.
    const int lastX = p.sw - 1;
    const int x0 = std::max(0, p.live.x - 1), x1 = std::min(p.sw - 2, p.live.x + p.live.w - 1);
    const int y0 = std::max(0, p.live.y - 1), y1 = std::min(p.sh - 2, p.live.y + p.live.h - 1);
    if (x1 < x0 || y1 < y0) {
        *first = *end = 0;
        return;
    }
    int xa, xb, ya, yb;
    if (p.flip)
        spanOf(sdx, p.icos, (lastX - x1) * kOne, (lastX - x0 + 1) * kOne, n, &xa, &xb);
    else
        spanOf(sdx, p.icos, x0 * kOne, (x1 + 1) * kOne, n, &xa, &xb);
    spanOf(sdy, p.isin, y0 * kOne, (y1 + 1) * kOne, n, &ya, &yb);
    *first = std::max(xa, ya);
    *end = std::max(*first, std::min(xb, yb));
    if (p.hull) hullSpan(*p.hull, sdx, sdy, p.icos, p.isin, first, end);
    sdx += *first * p.icos;
    sdy += *first * p.isin;
#if defined(TM_AVX2)
    if (hasAvx2()) {
        if (p.flip)
            smoothAvx2<true>(p, src, pitch, sdx, sdy, out, *first, *end);
        else
            smoothAvx2<false>(p, src, pitch, sdx, sdy, out, *first, *end);
        return;
    }
#endif
    auto inside = [&](int dx, int dy) { return dx > -1 && dy > -1 && dx < p.sw - 1 && dy < p.sh - 1; };
    for (int x = *first; x < *end; ++x, sdx += p.icos, sdy += p.isin) {
        int dx = sdx >> 16;
        const int dy = sdy >> 16;
        if (p.flip) dx = lastX - dx;
        if (!inside(dx, dy)) {
            out[x] = 0;
            continue;
        }
        const Uint32* sp = src + std::ptrdiff_t(dy) * pitch + dx;
        const int ex = sdx & 0xFFFF, ey = sdy & 0xFFFF;
#if defined(__SSE2__)
        // With its neighbour inside too, both samples' second mixes share one.
        const int sdx2 = sdx + p.icos, sdy2 = sdy + p.isin;
        const int dx2 = p.flip ? lastX - (sdx2 >> 16) : sdx2 >> 16, dy2 = sdy2 >> 16;
        if (x + 1 < *end && inside(dx2, dy2)) {
            const Uint32* sq = src + std::ptrdiff_t(dy2) * pitch + dx2;
            const int ex2 = sdx2 & 0xFFFF;
            const __m128i a = p.flip ? rowsOf(sp[1], sp[0], sp[pitch + 1], sp[pitch], ex)
                                     : rowsOf(sp[0], sp[1], sp[pitch], sp[pitch + 1], ex);
            const __m128i b = p.flip ? rowsOf(sq[1], sq[0], sq[pitch + 1], sq[pitch], ex2)
                                     : rowsOf(sq[0], sq[1], sq[pitch], sq[pitch + 1], ex2);
            samplePair(a, b, ey, sdy2 & 0xFFFF, out + x);
            ++x;
            sdx = sdx2;
            sdy = sdy2;
            continue;
        }
#endif
        out[x] = p.flip ? sample(sp[1], sp[0], sp[pitch + 1], sp[pitch], ex, ey)
                        : sample(sp[0], sp[1], sp[pitch], sp[pitch + 1], ex, ey);
    }
}

void nearestRow(const TurnPlan& p, const Uint32* src, int pitch, int sdx, int sdy, Uint32* out, int n,
                int* first, int* end) {
    constexpr std::int64_t kOne = 1 << 16;
    // Mirrored, column dx reads texel sw - 1 - dx.
    const int x0 = p.flip ? p.sw - p.live.x - p.live.w : p.live.x, y0 = p.live.y;
    if (p.live.w <= 0 || p.live.h <= 0) {
        *first = *end = 0;
        return;
    }
    int xa, xb, ya, yb;
    spanOf(sdx, p.icos, x0 * kOne, std::int64_t(x0 + p.live.w) * kOne, n, &xa, &xb);
    spanOf(sdy, p.isin, y0 * kOne, std::int64_t(y0 + p.live.h) * kOne, n, &ya, &yb);
    *first = std::max(xa, ya);
    *end = std::max(*first, std::min(xb, yb));
    sdx += *first * p.icos;
    sdy += *first * p.isin;
    for (int x = *first; x < *end; ++x, sdx += p.icos, sdy += p.isin) {
        int dx = sdx >> 16;
        const int dy = sdy >> 16;
        if (unsigned(dx) >= unsigned(p.sw) || unsigned(dy) >= unsigned(p.sh)) {
            out[x] = 0;
            continue;
        }
        if (p.flip) dx = p.sw - 1 - dx;
        out[x] = src[std::ptrdiff_t(dy) * pitch + dx];
    }
}

// A quarter turn: the source walked in whole pixels, as SDL walks it.
void quarterRow(const TurnPlan& p, const Uint32* src, int pitch, int y, int x0, Uint32* out, int n) {
    std::ptrdiff_t incX = 0, incY = 0;  // in pixels
    bool backX = false, backY = false;
    const std::ptrdiff_t step = p.flip ? -1 : 1;
    switch (p.quarter) {
        case 0:
            incX = step;
            incY = pitch - p.sw * incX;
            break;
        case 1:
            incX = -pitch;
            incY = step - incX * p.sh;
            backY = true;
            break;
        case 2:
            incX = -step;
            incY = -p.sw * incX - pitch;
            backX = backY = true;
            break;
        default:
            incX = pitch;
            incY = -incX * p.sh - step;
            backX = true;
            break;
    }
    if (p.flip) backX = !backX;
    std::ptrdiff_t at = 0;
    if (backX) at += p.sw - 1;
    if (backY) at += std::ptrdiff_t(p.sh - 1) * pitch;
    at += std::ptrdiff_t(y) * (std::ptrdiff_t(p.box.w) * incX + incY) + std::ptrdiff_t(x0) * incX;
    for (int x = 0; x < n; ++x, at += incX) out[x] = src[at];
}

}  // namespace

namespace {

// Where row y of the turned picture starts sampling, in 16.16: column 0's
// point, each column on adding (icos, isin).
void rowStart(const TurnPlan& p, int y, int* sdx, int* sdy) {
    constexpr int kHalf = 1 << 15;
    const int cx = static_cast<int>(p.cx * 65536.0), cy = static_cast<int>(p.cy * 65536.0);
    const double sx = p.box.x + 0 + 0.5 - p.cx;
    const double sy = p.box.y + y + 0.5 - p.cy;
    *sdx = static_cast<int>((p.icos * sx - p.isin * sy) + cx - kHalf);
    *sdy = static_cast<int>((p.isin * sx + p.icos * sy) + cy - kHalf);
}

}  // namespace

void turnRowsRead(const TurnPlan& p, int y0, int y1, int x0, int n, int* r0, int* r1) {
    if (p.quarter >= 0 || y1 <= y0 || n <= 0) {
        *r0 = 0;
        *r1 = p.quarter >= 0 ? p.sh : 0;
        return;
    }
    // The row read is linear along a row and steps the same way from row
    // to row: the corners hold its least and its most.
    int lo = std::numeric_limits<int>::max(), hi = std::numeric_limits<int>::min();
    for (const int y : {y0, y1 - 1}) {
        int sdx = 0, sdy = 0;
        rowStart(p, y, &sdx, &sdy);
        for (const int x : {x0, x0 + n - 1}) {
            const int row = (sdy + x * p.isin) >> 16;
            lo = std::min(lo, row);
            hi = std::max(hi, row);
        }
    }
    // A smooth sample reads its row and the next.
    *r0 = lo - 1;
    *r1 = hi + 3;
}

TurnStrip turnStrip(const TurnPlan& p, int y0, int y1) {
    TurnStrip strip;
    // Near an unturned or half-turned copy each row of the turn stays
    // within a row or two of the picture, and the rows say enough.
    strip.all = p.quarter >= 0 || std::abs(p.isin) < 256 || y1 <= y0;
    if (!strip.all) {
        rowStart(p, y0, &strip.sdx[0], &strip.sdy[0]);
        rowStart(p, y1 - 1, &strip.sdx[1], &strip.sdy[1]);
    }
    return strip;
}

void turnColumnsRead(const TurnPlan& p, const TurnStrip& strip, int v, int* c0, int* c1) {
    *c0 = 0;
    *c1 = p.sw;
    if (strip.all) return;
    // Row v is read by the points whose row is v - 1 or v: along a row of
    // the turn, the columns x where y's points lie there; the u they have
    // there, found at the first and the last row (u is linear in both).
    constexpr std::int64_t kOne = 1 << 16;
    std::int64_t lo = std::numeric_limits<std::int64_t>::max(), hi = std::numeric_limits<std::int64_t>::min();
    for (int k = 0; k < 2; ++k) {
        for (const std::int64_t at : {(v - 1) * kOne, (v + 1) * kOne}) {
            // x where the point's row coordinate reaches at, in doubles:
            // a column either way is in the margin.
            const double x = double(at - strip.sdy[k]) / p.isin;
            const std::int64_t u = strip.sdx[k] + std::int64_t(std::floor(x * p.icos));
            lo = std::min(lo, u);
            hi = std::max(hi, u);
        }
    }
    const std::int64_t first = (lo >> 16) - 2, last = (hi >> 16) + 3;
    const std::int64_t lastX = p.sw - 1;
    const std::int64_t a = p.flip ? lastX - last : first, b = p.flip ? lastX - first + 1 : last + 1;
    *c0 = int(std::clamp<std::int64_t>(a, 0, p.sw));
    *c1 = int(std::clamp<std::int64_t>(b, *c0, p.sw));
}

void sampleRow(const TurnPlan& p, const Uint32* src, int pitch, int sdx, int sdy, Uint32* out, int n, int* first,
               int* end) {
    smoothRow(p, src, pitch, sdx, sdy, out, n, first, end);
}

void turnRow(const TurnPlan& p, const Uint32* src, int pitch, int y, int x0, Uint32* out, int n, int* first,
             int* end) {
    if (p.quarter >= 0) {
        quarterRow(p, src, pitch, y, x0, out, n);
        *first = 0;
        *end = n;
        return;
    }
    int sdx = 0, sdy = 0;
    rowStart(p, y, &sdx, &sdy);
    const int startX = sdx + x0 * p.icos, startY = sdy + x0 * p.isin;
    if (p.smooth) smoothRow(p, src, pitch, startX, startY, out, n, first, end);
    else nearestRow(p, src, pitch, startX, startY, out, n, first, end);
}

}  // namespace gfx::detail
