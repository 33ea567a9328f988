// Blending of the GPU layer's own on SDL's CPU renderer.
//
// That renderer blends one channel of one pixel at a time through general
// routines: 4 to 10 ns a pixel, most of a fight's frame at full HD. Its
// arithmetic is plain integer arithmetic, done here the same way four
// pixels at a time, straight into the window surface it draws on:
//  - a translucent fill: the colour times a/255 and each window channel
//    times (255 - a)/255, both rounded down, added; the spare byte cleared;
//  - a blended copy without modulation: a clear source pixel leaves the
//    window alone, an opaque one replaces it (spare byte included), any
//    other takes source times a >> 8 plus window times (255 - a) >> 8 in
//    each channel, the spare byte counting as a source channel of 255;
//  - a modulated blended or an added copy: source times the modulation
//    / 255, then times its alpha / 255 (all rounded down), then the window
//    times (255 - alpha) / 255 added, or the window added and capped at 255;
//    the spare byte cleared.
// Before the first use a small pattern goes through SDL and through these
// loops; unless every byte agrees (another SDL, another processor) SDL
// keeps blending everything. Turned copies are turned row by row
// (cpu_turn.cpp) and blended by the same loops, after a check of their own:
// unless it agrees, SDL keeps turning them.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>


#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"
#include "gfx/gpu/gpu_simd.h"

namespace gfx {

namespace {

using detail::state;

// x / 255 rounded down, for x <= 255 * 255: exact there, and no division.
unsigned div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

#if defined(__SSE2__)
// The same on 16-bit lanes: the products and the rounding terms (at most
// 65280) stay below 2^16.
__m128i div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
// Each pixel's alpha lane copied into its four lanes.
__m128i alphaLanes(__m128i v) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
#endif

#if defined(TM_AVX2)
int fillRowAvx2(Uint32* p, int n, unsigned inva, unsigned pr, unsigned pg, unsigned pb);
#endif

void fillRow(Uint32* p, int n, SDL_Color c) {
    const unsigned a = c.a, inva = 255 - a;
    const unsigned pr = c.r * a / 255, pg = c.g * a / 255, pb = c.b * a / 255;
    int i = 0;
#if defined(TM_AVX2)
    if (detail::hasAvx2()) i = fillRowAvx2(p, n, inva, pr, pg, pb);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), k = _mm_set1_epi16(short(inva));
    const __m128i add = _mm_setr_epi16(short(pb), short(pg), short(pr), 0, short(pb), short(pg), short(pr), 0);
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i lo = _mm_add_epi16(div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), k)), add);
        const __m128i hi = _mm_add_epi16(div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), k)), add);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_and_si128(_mm_packus_epi16(lo, hi), rgb));
    }
#endif
    for (; i < n; ++i) {
        const Uint32 d = p[i];
        p[i] = (div255(inva * (d >> 16 & 0xFF)) + pr) << 16 | (div255(inva * (d >> 8 & 0xFF)) + pg) << 8 |
               (div255(inva * (d & 0xFF)) + pb);
    }
}

Uint32 blendPixel(Uint32 s, Uint32 d) {
    const unsigned a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    Uint32 out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const unsigned sc = shift == 24 ? 255 : s >> shift & 0xFF;
        out |= (((sc * a) >> 8) + (((d >> shift & 0xFF) * (255 - a)) >> 8)) << shift;
    }
    return out;
}

#if defined(TM_AVX2)
// Eight pixels a step, lane for lane the four-pixel loops (every 256-bit
// unpack and pack works within its halves).

// x / 255 rounded down as the high half of x times 0x8081, over 2^7: exact
// for every 16-bit x, so div255's value wherever that one is exact (up to
// 255 * 255, all the loops ask), in half the instructions.
TM_AVX2_FN inline __m256i div255x8(__m256i x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(short(0x8081))), 7);
}

TM_AVX2_FN inline __m256i alphaLanesx8(__m256i v) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// The lanes of a last block short of eight that hold pixels: loads leave
// the rest zero (a clear pixel) and stores leave them alone.
TM_AVX2_FN inline __m256i tailMask(int left) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(left), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// fillRow's blocks of eight; returns where they end.
TM_AVX2_FN int fillRowAvx2(Uint32* p, int n, unsigned inva, unsigned pr, unsigned pg, unsigned pb) {
    const __m256i zero = _mm256_setzero_si256(), k = _mm256_set1_epi16(short(inva));
    const short b = short(pb), g = short(pg), r = short(pr);
    const __m256i add = _mm256_setr_epi16(b, g, r, 0, b, g, r, 0, b, g, r, 0, b, g, r, 0);
    const __m256i rgb = _mm256_set1_epi32(0x00FFFFFF);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        auto* q = reinterpret_cast<__m256i*>(p + i);
        const __m256i d = _mm256_loadu_si256(q);
        const __m256i lo = _mm256_add_epi16(div255x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), k)), add);
        const __m256i hi = _mm256_add_epi16(div255x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), k)), add);
        _mm256_storeu_si256(q, _mm256_and_si256(_mm256_packus_epi16(lo, hi), rgb));
    }
    return i;
}

// Eight window pixels d with eight source pixels s blended over them; the
// source's clear and opaque lanes as masks.
TM_AVX2_FN inline __m256i blendx8(__m256i s, __m256i d, __m256i clear, __m256i opaque) {
    const __m256i zero = _mm256_setzero_si256(), ones = _mm256_set1_epi16(255);
    const __m256i alphaByte = _mm256_set1_epi32(int(0xFF000000u));
    const __m256i s255 = _mm256_or_si256(s, alphaByte);
    const __m256i aLo = alphaLanesx8(_mm256_unpacklo_epi8(s, zero)), aHi = alphaLanesx8(_mm256_unpackhi_epi8(s, zero));
    const __m256i oLo = _mm256_add_epi16(
        _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s255, zero), aLo), 8),
        _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(ones, aLo)), 8));
    const __m256i oHi = _mm256_add_epi16(
        _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s255, zero), aHi), 8),
        _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(ones, aHi)), 8));
    __m256i o = _mm256_packus_epi16(oLo, oHi);
    o = _mm256_blendv_epi8(o, s, opaque);
    return _mm256_blendv_epi8(o, d, clear);
}

// blendRow's blocks of eight, the last one short where n is not a multiple.
TM_AVX2_FN void blendRowAvx2(const Uint32* src, Uint32* p, int n) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaByte = _mm256_set1_epi32(int(0xFF000000u));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i a = _mm256_and_si256(s, alphaByte);
        const __m256i clear = _mm256_cmpeq_epi32(a, zero), opaque = _mm256_cmpeq_epi32(a, alphaByte);
        if (_mm256_movemask_epi8(opaque) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), s);
            continue;
        }
        if (_mm256_movemask_epi8(clear) == -1) continue;
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), blendx8(s, d, clear, opaque));
    }
    if (i == n) return;
    const __m256i mask = tailMask(n - i);
    const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), mask);
    const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(p + i), mask);
    const __m256i a = _mm256_and_si256(s, alphaByte);
    const __m256i o = blendx8(s, d, _mm256_cmpeq_epi32(a, zero), _mm256_cmpeq_epi32(a, alphaByte));
    _mm256_maskstore_epi32(reinterpret_cast<int*>(p + i), mask, o);
}
#endif

void blendRow(const Uint32* src, Uint32* p, int n) {
    int i = 0;
#if defined(TM_AVX2)
    if (detail::hasAvx2()) {
        blendRowAvx2(src, p, n);
        return;
    }
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi16(255);
    const __m128i alphaByte = _mm_set1_epi32(int(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i a = _mm_and_si128(s, alphaByte);
        const __m128i clear = _mm_cmpeq_epi32(a, zero), opaque = _mm_cmpeq_epi32(a, alphaByte);
        // Ground, panels and the inside of most pictures are opaque, their
        // surroundings clear: whole blocks of either need no arithmetic.
        const int opaqueBits = _mm_movemask_epi8(opaque), clearBits = _mm_movemask_epi8(clear);
        if (opaqueBits == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), s);
            continue;
        }
        if (clearBits == 0xFFFF) continue;
        const __m128i s255 = _mm_or_si128(s, alphaByte);  // the spare byte blends as 255
        const __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
        const __m128i aLo = alphaLanes(sLo), aHi = alphaLanes(sHi);
        const __m128i oLo = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s255, zero), aLo), 8),
                                          _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero),
                                                                         _mm_sub_epi16(ones, aLo)),
                                                         8));
        const __m128i oHi = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s255, zero), aHi), 8),
                                          _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero),
                                                                         _mm_sub_epi16(ones, aHi)),
                                                         8));
        __m128i o = _mm_packus_epi16(oLo, oHi);
        o = _mm_or_si128(_mm_andnot_si128(opaque, o), _mm_and_si128(opaque, s));
        o = _mm_or_si128(_mm_andnot_si128(clear, o), _mm_and_si128(clear, d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), o);
    }
#endif
    for (; i < n; ++i) p[i] = blendPixel(src[i], p[i]);
}

// The modulation: colour mod and alpha mod, 0..255 each.
struct Mod {
    unsigned r = 255, g = 255, b = 255, a = 255;
};

// The least source alpha that shows under the alpha mod a: below it their
// product over 255 rounds to nothing. 256 when none does.
unsigned leastAlpha(unsigned a) { return a == 0 ? 256 : (a + 254) / a; }

// A source pixel modulated and multiplied by its alpha; alpha in *sa.
void modulated(Uint32 s, const Mod& m, unsigned* sr, unsigned* sg, unsigned* sb, unsigned* sa) {
    const unsigned a = div255((s >> 24) * m.a);
    *sr = div255(div255((s >> 16 & 0xFF) * m.r) * a);
    *sg = div255(div255((s >> 8 & 0xFF) * m.g) * a);
    *sb = div255(div255((s & 0xFF) * m.b) * a);
    *sa = a;
}

#if defined(TM_AVX2)
// Eight source pixels s modulated by mod (four lanes a pixel) and blended
// or added over eight window pixels d.
template <bool Add>
TM_AVX2_FN inline __m256i modx8(__m256i s, __m256i d, __m256i mod) {
    const __m256i zero = _mm256_setzero_si256(), ones = _mm256_set1_epi16(255);
    const __m256i tLo = div255x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), mod));
    const __m256i tHi = div255x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), mod));
    const __m256i aLo = alphaLanesx8(tLo), aHi = alphaLanesx8(tHi);
    const __m256i sLo = div255x8(_mm256_mullo_epi16(tLo, aLo)), sHi = div255x8(_mm256_mullo_epi16(tHi, aHi));
    __m256i o;
    if constexpr (Add) {
        o = _mm256_adds_epu8(_mm256_packus_epi16(sLo, sHi), d);
    } else {
        const __m256i dLo = div255x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(ones, aLo)));
        const __m256i dHi = div255x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(ones, aHi)));
        o = _mm256_packus_epi16(_mm256_add_epi16(sLo, dLo), _mm256_add_epi16(sHi, dHi));
    }
    return _mm256_and_si256(o, _mm256_set1_epi32(0x00FFFFFF));
}

// modRow's blocks of eight, the last one short where n is not a multiple.
template <bool Add>
TM_AVX2_FN void modRowAvx2(const Uint32* src, Uint32* p, int n, const Mod& m) {
    const __m256i zero = _mm256_setzero_si256();
    const short b = short(m.b), g = short(m.g), r = short(m.r), a = short(m.a);
    const __m256i mod = _mm256_setr_epi16(b, g, r, a, b, g, r, a, b, g, r, a, b, g, r, a);
    const __m256i rgb = _mm256_set1_epi32(0x00FFFFFF), alphaByte = _mm256_set1_epi32(int(0xFF000000u));
    // At full alpha an opaque source pixel's modulated colour times its
    // alpha over 255 is that colour again (the source's own, untinted);
    // blended, it keeps nothing of the window (255 times it over 255 goes
    // whole), added, it is added as it is.
    const bool solid = m.a == 255, untinted = solid && (m.r & m.g & m.b) == 255;
    // A source alpha below this comes out as nothing under the alpha mod
    // (its product with it under 255): the pixel adds nothing and keeps all
    // of the window, as a clear one does.
    const __m256i faint = _mm256_set1_epi32(int(leastAlpha(m.a)));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i a = _mm256_and_si256(s, alphaByte);
        if (solid && _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alphaByte)) == -1) {
            __m256i o = untinted
                            ? s
                            : _mm256_packus_epi16(div255x8(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), mod)),
                                                  div255x8(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), mod)));
            if constexpr (Add) o = _mm256_adds_epu8(o, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i)));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), _mm256_and_si256(o, rgb));
            continue;
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        if (_mm256_movemask_epi8(_mm256_cmpgt_epi32(faint, _mm256_srli_epi32(s, 24))) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), _mm256_and_si256(d, rgb));
            continue;
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), modx8<Add>(s, d, mod));
    }
    if (i == n) return;
    const __m256i mask = tailMask(n - i);
    const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), mask);
    const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(p + i), mask);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(p + i), mask, modx8<Add>(s, d, mod));
}
#endif

template <bool Add>
void modRow(const Uint32* src, Uint32* p, int n, const Mod& m) {
    int i = 0;
#if defined(TM_AVX2)
    if (detail::hasAvx2()) {
        modRowAvx2<Add>(src, p, n, m);
        return;
    }
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi16(255);
    const __m128i mod = _mm_setr_epi16(short(m.b), short(m.g), short(m.r), short(m.a), short(m.b), short(m.g),
                                       short(m.r), short(m.a));
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
    // Four lanes of one pixel: modulated, times its alpha; alpha lanes in *a.
    auto source = [&](__m128i s, __m128i* a) {
        const __m128i t = div255(_mm_mullo_epi16(s, mod));
        *a = alphaLanes(t);
        return div255(_mm_mullo_epi16(t, *a));
    };
    const __m128i alphaByte = _mm_set1_epi32(int(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // A clear source pixel adds nothing and keeps all of the window
        // (255 times it over 255 is it again): only the spare byte goes.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaByte), zero)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_and_si128(d, rgb));
            continue;
        }
        __m128i aLo, aHi;
        const __m128i sLo = source(_mm_unpacklo_epi8(s, zero), &aLo);
        const __m128i sHi = source(_mm_unpackhi_epi8(s, zero), &aHi);
        __m128i o;
        if constexpr (Add) {
            o = _mm_adds_epu8(_mm_packus_epi16(sLo, sHi), d);
        } else {
            const __m128i dLo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(ones, aLo)));
            const __m128i dHi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(ones, aHi)));
            o = _mm_packus_epi16(_mm_add_epi16(sLo, dLo), _mm_add_epi16(sHi, dHi));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_and_si128(o, rgb));
    }
#endif
    for (; i < n; ++i) {
        unsigned sr, sg, sb, sa;
        modulated(src[i], m, &sr, &sg, &sb, &sa);
        const Uint32 d = p[i];
        unsigned dr = d >> 16 & 0xFF, dg = d >> 8 & 0xFF, db = d & 0xFF;
        if constexpr (Add) {
            dr = std::min(255u, dr + sr);
            dg = std::min(255u, dg + sg);
            db = std::min(255u, db + sb);
        } else {
            dr = sr + div255((255 - sa) * dr);
            dg = sg + div255((255 - sa) * dg);
            db = sb + div255((255 - sa) * db);
        }
        p[i] = dr << 16 | dg << 8 | db;
    }
}

// How a copy blends, as SDL picks its routine.
enum class Way { Blend, ModBlend, Add };

void copyRow(Way way, const Uint32* src, Uint32* p, int n, const Mod& m) {
    switch (way) {
        case Way::Blend: blendRow(src, p, n); break;
        case Way::ModBlend: modRow<false>(src, p, n, m); break;
        case Way::Add: modRow<true>(src, p, n, m); break;
    }
}

// The window's spare byte cleared over n pixels, as a modulated or added
// copy of clear pixels leaves them.
void clearSpare(Uint32* p, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i keep = _mm_set1_epi32(0x00FFFFFF);
    for (; i + 4 <= n; i += 4) {
        auto* q = reinterpret_cast<__m128i*>(p + i);
        _mm_storeu_si128(q, _mm_and_si128(_mm_loadu_si128(q), keep));
    }
#endif
    for (; i < n; ++i) p[i] &= 0x00FFFFFF;
}

// Row y of a turned copy from column x0 on, n pixels, blended into dst.
void turnedRow(const detail::TurnPlan& p, const Uint32* src, int pitch, int y, int x0, int n, Way way,
               const Mod& m, Uint32* dst) {
    thread_local std::vector<Uint32> row;
    if (row.size() < std::size_t(n)) row.resize(std::size_t(n));
    int first = 0, end = 0;
    detail::turnRow(p, src, pitch, y, x0, row.data(), n, &first, &end);
    // Outside the span SDL's surface is clear: blended it changes nothing,
    // modulated or added it only clears the window's spare byte.
    if (way != Way::Blend) {
        clearSpare(dst, first);
        clearSpare(dst + end, n - end);
    }
    if (end > first) copyRow(way, row.data() + first, dst + first, end - first, m);
}

// ---- stretched copies ------------------------------------------------------

// A picture's pixels as the renderer holds them (pitch in pixels) and how it
// is sampled when stretched or turned.
struct Picture {
    const Uint32* px = nullptr;
    int pitch = 0, w = 0, h = 0;
    bool smooth = true;
};

// The window's rows: pixels, pitch in pixels, and the part SDL may draw on
// (the viewport cut by the clip and the surface), in surface pixels.
struct Canvas {
    Uint32* px = nullptr;
    int pitch = 0;
    SDL_Rect area{};
    // The window rows [lo, hi) this draw may write, when held copies are
    // drawn band by band; what it writes there does not depend on them.
    int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
};

// r cut to c's band of rows; false when nothing of it is left.
bool inBand(const Canvas& c, SDL_Rect& r) {
    const int top = std::max(r.y, c.lo), bottom = std::min(r.y + r.h, c.hi);
    if (bottom <= top || r.w <= 0) return false;
    r.y = top;
    r.h = bottom - top;
    return true;
}

// The least byte a texel needs to change the window's colour in a copy
// blended way under m: below it the modulated alpha rounds to nothing, or,
// unmodulated, the texel is clear. 256 when no texel can.
unsigned leastShown(Way way, const Mod& m) { return way == Way::Blend ? 1 : leastAlpha(m.a); }

// The first and the last of the w texels of row with a byte of at least
// least (least 1..255); false when there is none. Each end is looked for
// from its own side, so a picture lit across most of its rows costs a few
// blocks a row.
bool shownSpan(const Uint32* row, int w, unsigned least, int* first, int* last) {
    auto shown = [least](Uint32 v) { return std::max({v >> 24, v >> 16 & 0xFF, v >> 8 & 0xFF, v & 0xFF}) >= least; };
#if defined(__SSE2__)
    const __m128i below = _mm_set1_epi8(char(least - 1)), zero = _mm_setzero_si128();
    // Bit k set when texel x + k shows.
    auto lit = [&](int x) {
        const __m128i over = _mm_subs_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), below);
        return unsigned(~_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(over, zero))) & 0xF);
    };
#endif
    int x = 0;
    *first = -1;
#if defined(__SSE2__)
    for (; x + 4 <= w; x += 4)
        if (const unsigned bits = lit(x)) {
            *first = x + __builtin_ctz(bits);
            break;
        }
#endif
    for (; *first < 0 && x < w; ++x)
        if (shown(row[x])) *first = x;
    if (*first < 0) return false;
    int end = w;
#if defined(__SSE2__)
    for (; end - 4 > *first; end -= 4)
        if (const unsigned bits = lit(end - 4)) {
            *last = end - 4 + 31 - __builtin_clz(bits);
            return true;
        }
#endif
    for (*last = end - 1; *last > *first && !shown(row[*last]); --*last) {
    }
    return true;
}

// Per row of a picture, its first and last shown texel; first < 0 for none.
using Spans = std::vector<std::pair<int, int>>;

// The box of pic's texels with a byte of at least least; empty if none;
// each row's span into spans. A smooth sample mixes its texels byte by
// byte, so it holds no byte above theirs: samples of texels outside the
// box fall short too.
SDL_Rect shownBox(const Picture& pic, unsigned least, Spans& spans) {
    spans.assign(std::size_t(pic.h), {-1, -1});
    if (least > 255) return SDL_Rect{};
    int x0 = pic.w, x1 = -1, y0 = -1, y1 = -1;
    for (int y = 0; y < pic.h; ++y) {
        int first = 0, last = 0;
        if (!shownSpan(pic.px + std::ptrdiff_t(y) * pic.pitch, pic.w, least, &first, &last)) continue;
        spans[std::size_t(y)] = {first, last};
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        if (y0 < 0) y0 = y;
        y1 = y;
    }
    return y0 < 0 ? SDL_Rect{} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The part of a stretch of pic's part from to w x h whose samples may read
// a texel with a byte of at least least (see shownBox), in stretched
// pixels; empty when none. Every other sample holds no byte that high.
SDL_Rect shownStretch(const Picture& pic, const SDL_Rect& from, int w, int h, unsigned least) {
    thread_local Spans spans;
    const Picture part{pic.px + std::ptrdiff_t(from.y) * pic.pitch + from.x, pic.pitch, from.w, from.h, pic.smooth};
    const SDL_Rect box = shownBox(part, least, spans);
    if (box.w <= 0) return SDL_Rect{};
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    detail::Stretcher::reach(from.w, w, pic.smooth, box.x, box.x + box.w - 1, &x0, &x1);
    detail::Stretcher::reach(from.h, h, pic.smooth, box.y, box.y + box.h - 1, &y0, &y1);
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// Part from of the picture stretched to w x h with SDL's own stretch, as
// its CPU renderer stretches: into out, w pixels a row. False when SDL
// cannot.
bool sdlStretch(const Picture& pic, const SDL_Rect& from, int w, int h, std::vector<Uint32>& out) {
    out.resize(std::size_t(w) * h);
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint32*>(pic.px), pic.w, pic.h, 32,
                                                          pic.pitch * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect part = from;
    const bool ok = src && dst &&
                    (pic.smooth ? SDL_SoftStretchLinear(src, &part, dst, nullptr) : SDL_SoftStretch(src, &part, dst, nullptr)) == 0;
    if (src) SDL_FreeSurface(src);
    if (dst) SDL_FreeSurface(dst);
    return ok;
}

bool stretchesMatchSdl();

// Whether the layer's own stretch may stand in for SDL's: checked at first use.
bool ownStretching() {
    detail::State& s = state();
    if (s.stretchChecked == 0) s.stretchChecked = stretchesMatchSdl() ? 1 : -1;
    return s.stretchChecked > 0;
}

// The plan stretching part from of pic to w x h, columns x0 to x0 + n.
void planStretch(detail::Stretcher& st, const Picture& pic, const SDL_Rect& from, int w, int h, int x0, int n) {
    st.plan(pic.px + std::ptrdiff_t(from.y) * pic.pitch + from.x, pic.pitch, from.w, from.h, w, h, pic.smooth, x0,
            n);
}

// sdlStretch's pixels, by the layer's own stretch where it agrees with SDL.
bool stretch(const Picture& pic, const SDL_Rect& from, int w, int h, std::vector<Uint32>& out) {
    if (!ownStretching()) return sdlStretch(pic, from, w, h, out);
    out.resize(std::size_t(w) * h);
    thread_local detail::Stretcher st;
    planStretch(st, pic, from, w, h, 0, w);
    for (int y = 0; y < h; ++y) st.row(y, out.data() + std::size_t(y) * w);
    return true;
}

// stretch's pixels straight into rows of pitch words at dst: a kept copy's
// own memory, not a scratch block copied there after.
bool stretchInto(const Picture& pic, const SDL_Rect& from, int w, int h, Uint32* dst, int pitch) {
    if (!ownStretching()) {
        std::vector<Uint32> rows;
        if (!sdlStretch(pic, from, w, h, rows)) return false;
        for (int y = 0; y < h; ++y) std::copy_n(rows.data() + std::size_t(y) * w, w, dst + std::ptrdiff_t(y) * pitch);
        return true;
    }
    thread_local detail::Stretcher st;
    planStretch(st, pic, from, w, h, 0, w);
    for (int y = 0; y < h; ++y) st.row(y, dst + std::ptrdiff_t(y) * pitch);
    return true;
}

// SDL's rounding of a double to the nearest int, halves away from zero.
int roundToInt(double v) { return static_cast<int>(std::round(v)); }

// What a scaled copy cut by the clip draws: the picture's part from
// stretched to the window's part to; nothing unless any.
struct ScaledPart {
    SDL_Rect from{}, to{};
    bool any = false;
};

ScaledPart planScaled(int sw, int sh, const SDL_Rect& d, const SDL_Rect& clip) {
    // The renderer's scaled blit cuts the copy to the clip in doubles, the
    // picture's part in proportion, and rounds both at the end.
    const double scaleW = double(d.w) / sw, scaleH = double(d.h) / sh;
    double sx0 = 0, sy0 = 0, sx1 = sw, sy1 = sh;
    double dx0 = d.x - clip.x, dy0 = d.y - clip.y;
    double dx1 = dx0 + d.w, dy1 = dy0 + d.h;
    if (dx0 < 0) {
        sx0 -= dx0 / scaleW;
        dx0 = 0;
    }
    if (dx1 > clip.w) {
        sx1 -= (dx1 - clip.w) / scaleW;
        dx1 = clip.w;
    }
    if (dy0 < 0) {
        sy0 -= dy0 / scaleH;
        dy0 = 0;
    }
    if (dy1 > clip.h) {
        sy1 -= (dy1 - clip.h) / scaleH;
        dy1 = clip.h;
    }
    dx0 += clip.x;
    dx1 += clip.x;
    dy0 += clip.y;
    dy1 += clip.y;
    ScaledPart p;
    p.from = SDL_Rect{roundToInt(sx0), roundToInt(sy0), roundToInt(sx1 - sx0), roundToInt(sy1 - sy0)};
    p.to = SDL_Rect{roundToInt(dx0), roundToInt(dy0), roundToInt(dx1 - dx0), roundToInt(dy1 - dy0)};
    const SDL_Rect whole{0, 0, sw, sh};
    SDL_IntersectRect(&whole, &p.from, &p.from);
    SDL_IntersectRect(&clip, &p.to, &p.to);
    p.any = p.to.w > 0 && p.to.h > 0 && p.from.w > 0 && p.from.h > 0;
    return p;
}

// A thread's row of stretched pixels, n long.
Uint32* rowBuffer(int n) {
    thread_local std::vector<Uint32> row;
    if (row.size() < std::size_t(n)) row.resize(std::size_t(n));
    return row.data();
}

// Rows of a planned stretch blended into the canvas, shared with the row
// helper, which plans its own stretcher alike (a stretcher's row is not
// to be asked for on two threads at once). Rows [y0, y0 + n) of the
// stretch go to the canvas from row cy on, from column cx.
template <class Plan>
void stretchedRows(const detail::Stretcher& mine, Plan&& plan, int y0, int n, int w, int cx, int cy, Way way,
                   const Mod& m, const Canvas& c) {
    std::optional<detail::Stretcher> theirs;
    detail::splitRows(y0, y0 + n, w, [&](int a, int b, int who) {
        if (who != 0 && !theirs) plan(theirs.emplace());
        const detail::Stretcher& st = who == 0 ? mine : *theirs;
        Uint32* row = rowBuffer(w);
        for (int y = a; y < b; ++y) {
            st.row(y, row);
            copyRow(way, row, c.px + std::size_t(cy + y - y0) * c.pitch + cx, w, m);
        }
    });
}

// The window's spare byte cleared over the pixels of all outside keep (both
// in canvas pixels; keep may be empty).
void clearSpareAround(const Canvas& c, const SDL_Rect& all, const SDL_Rect& keep) {
    detail::splitRows(all.y, all.y + all.h, all.w, [&](int a, int b, int) {
        for (int y = a; y < b; ++y) {
            Uint32* row = c.px + std::size_t(y) * c.pitch + all.x;
            if (keep.w <= 0 || y < keep.y || y >= keep.y + keep.h) {
                clearSpare(row, all.w);
                continue;
            }
            clearSpare(row, keep.x - all.x);
            clearSpare(row + (keep.x + keep.w - all.x), all.x + all.w - keep.x - keep.w);
        }
    });
}

// Part win of the stretch of pic's part from to w x h (stretched pixels)
// blended over the canvas, the stretch's origin at canvas pixel (ox, oy).
// Where its samples read only texels that change no colour, nothing is
// stretched: a faded light magnified over the field is mostly such. Worked
// out only where the copy has more pixels than the part has texels.
void blendStretched(const Picture& pic, const SDL_Rect& from, int w, int h, SDL_Rect win, int ox, int oy, Way way,
                    const Mod& m, const Canvas& c) {
    // Whether to look is decided on the whole part, a band of it or not.
    const bool look = long(win.w) * win.h >= long(from.w) * from.h;
    win.y += oy;
    if (!inBand(c, win)) return;
    win.y -= oy;
    SDL_Rect live = win;
    if (look) {
        const SDL_Rect shown = shownStretch(pic, from, w, h, leastShown(way, m));
        if (!SDL_IntersectRect(&shown, &win, &live)) live = SDL_Rect{};
        // Blended plainly those pixels stay as they are; modulated or added
        // they lose the spare byte.
        if (way != Way::Blend)
            clearSpareAround(c, SDL_Rect{ox + win.x, oy + win.y, win.w, win.h},
                             SDL_Rect{ox + live.x, oy + live.y, live.w, live.h});
        if (live.w <= 0 || live.h <= 0) return;
    }
    thread_local detail::Stretcher st;
    auto plan = [&](detail::Stretcher& into) { planStretch(into, pic, from, w, h, live.x, live.w); };
    plan(st);
    stretchedRows(st, plan, live.y, live.h, live.w, ox + live.x, oy + live.y, way, m, c);
}

// A copy of pic at d (surface pixels, another size than pic's) as SDL's CPU
// renderer draws it: a copy reaching past the surface's edge stretched
// whole and then blended cut to the canvas, any other cut to the canvas
// first and the picture's matching part stretched to what is left.
bool scaledCopy(const Picture& pic, const SDL_Rect& d, bool pastEdge, Way way, const Mod& m, const Canvas& c) {
    thread_local std::vector<Uint32> buf;
    if (pastEdge) {
        SDL_Rect out;
        if (!SDL_IntersectRect(&d, &c.area, &out)) return true;
        // Only the rows and columns that land in the window are stretched.
        if (ownStretching()) {
            blendStretched(pic, SDL_Rect{0, 0, pic.w, pic.h}, d.w, d.h,
                           SDL_Rect{out.x - d.x, out.y - d.y, out.w, out.h}, d.x, d.y, way, m, c);
            return true;
        }
        if (!stretch(pic, SDL_Rect{0, 0, pic.w, pic.h}, d.w, d.h, buf)) return false;
        const Uint32* whole = buf.data();
        detail::splitRows(out.y, out.y + out.h, out.w, [&](int a, int b, int) {
            for (int y = a; y < b; ++y)
                copyRow(way, whole + std::size_t(y - d.y) * d.w + (out.x - d.x), c.px + std::size_t(y) * c.pitch + out.x,
                        out.w, m);
        });
        return true;
    }
    const ScaledPart part = planScaled(pic.w, pic.h, d, c.area);
    if (!part.any) return true;
    const SDL_Rect& to = part.to;
    if (ownStretching()) {
        blendStretched(pic, part.from, to.w, to.h, SDL_Rect{0, 0, to.w, to.h}, to.x, to.y, way, m, c);
        return true;
    }
    if (!stretch(pic, part.from, to.w, to.h, buf)) return false;
    const Uint32* whole = buf.data();
    detail::splitRows(0, to.h, to.w, [&](int a, int b, int) {
        for (int y = a; y < b; ++y)
            copyRow(way, whole + std::size_t(y) * to.w, c.px + std::size_t(to.y + y) * c.pitch + to.x, to.w, m);
    });
    return true;
}

// Turned boxes of this many pixels on get a hull (see turnedCopy).
long hullFrom = 16384;

// Sides around a smooth turn's sample points that may read a shown texel
// of pic (spans as shownBox gives them) stretched to w x h: the stretched
// pixels each shown texel reaches, widened by the pixel a sample reads
// beyond the one its point lies in, mirrored with the turn. False when no
// side cuts anything off.
bool hullOf(const Picture& pic, int w, int h, const Spans& spans, bool flip, detail::TurnHull& hull) {
    thread_local std::vector<int> colFirst, colLast, rowFirst, rowLast;
    // At its own size a texel is its own pixel.
    auto reaches = [](int src, int n, std::vector<int>& first, std::vector<int>& last) {
        if (src != n) return detail::Stretcher::reaches(src, n, true, first, last);
        first.resize(std::size_t(n));
        for (int i = 0; i < n; ++i) first[std::size_t(i)] = i;
        last = first;
    };
    reaches(pic.w, w, colFirst, colLast);
    reaches(pic.h, h, rowFirst, rowLast);
    hull = detail::TurnHull{};
    for (int r = 0; r < pic.h; ++r) {
        const auto [f, l] = spans[std::size_t(r)];
        if (f < 0 || rowFirst[std::size_t(r)] > rowLast[std::size_t(r)]) continue;
        // Samples are monotonic: the first reached column from f on gives
        // the first sample, the last one up to l the last.
        int c0 = f, c1 = l;
        while (c0 <= l && colFirst[std::size_t(c0)] > colLast[std::size_t(c0)]) ++c0;
        while (c1 >= c0 && colFirst[std::size_t(c1)] > colLast[std::size_t(c1)]) --c1;
        if (c0 > c1) continue;
        const int xa = colFirst[std::size_t(c0)], xb = colLast[std::size_t(c1)];
        // A sample at u reads columns floor(u) and the next; mirrored,
        // w - 1 - floor(u) and the next. Rows alike, unmirrored.
        const int u0 = flip ? w - 1 - xb : xa - 1, u1 = flip ? w + 1 - xa : xb + 1;
        const int v0 = rowFirst[std::size_t(r)] - 1, v1 = rowLast[std::size_t(r)] + 1;
        hull.add(v0, v1, u0, u1);
    }
    return hull.cuts();
}

// Whether the first and the last of the spans in box (as shownBox gives
// them) reach across it: then no octagon cuts a corner off.
bool fillsCorners(const Spans& spans, const SDL_Rect& box) {
    const std::pair<int, int> whole{box.x, box.x + box.w - 1};
    return spans[std::size_t(box.y)] == whole && spans[std::size_t(box.y + box.h - 1)] == whole;
}

// [*from, *to) narrowed to the columns of stretched row y (of a picture w
// wide) that a sample point inside hull may read: points on rows y - 1 and
// y read it, at u each column floor(u) and the next (mirrored, w - 1 -
// floor(u) and the next), a column spare on each side.
void hullColumns(const detail::TurnHull& hull, int y, int w, bool flip, int* from, int* to) {
    std::int64_t lo = *from, hi = *to - 1;
    // The farthest u each side allows anywhere in v's range [y - 1, y + 1].
    std::int64_t ulo = std::numeric_limits<std::int64_t>::min(), uhi = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < hull.count; ++i) {
        const detail::TurnHull::Side& side = hull.sides[std::size_t(i)];
        const std::int64_t v = side.a > 0 ? y - 1 : y + 1;
        if (side.b > 0)
            uhi = std::min(uhi, side.c - side.a * v);
        else
            ulo = std::max(ulo, side.a * v - side.c);
    }
    // u is whole at the bounds: floor(u) lies in [ulo, uhi].
    if (ulo != std::numeric_limits<std::int64_t>::min()) {
        if (flip)
            hi = std::min(hi, w - ulo + 1);
        else
            lo = std::max(lo, ulo - 1);
    }
    if (uhi != std::numeric_limits<std::int64_t>::max()) {
        if (flip)
            lo = std::max(lo, w - 2 - uhi);
        else
            hi = std::min(hi, uhi + 2);
    }
    *from = int(lo);
    *to = int(std::max(lo, hi + 1));
}

// A turned copy of pic at d's size (surface pixels): pic stretched to that
// size first when it has another, then turned and blended over the canvas.
// Only what can change the window's colour is stretched and turned: the
// texels at least leastShown, and what samples reaching them read. Every
// other pixel of the turn blends to nothing, or only clears the spare byte
// as the pixels outside the turn do.
bool turnedCopy(const Picture& pic, const SDL_Rect& d, double angle, bool flip, Way way, const Mod& m,
                const Canvas& c) {
    thread_local std::vector<Uint32> buf;
    detail::TurnPlan p = detail::planTurn(d.w, d.h, angle, flip, pic.smooth);
    const SDL_Rect at{d.x + p.box.x, d.y + p.box.y, p.box.w, p.box.h};
    SDL_Rect out;
    if (!SDL_IntersectRect(&at, &c.area, &out) || !inBand(c, out)) return true;
    // Quarter turns walk the whole picture; SDL's stretch makes all of it.
    const bool cut = p.quarter < 0 && ownStretching();
    SDL_Rect live{0, 0, d.w, d.h};
    thread_local Spans spans;
    if (cut) live = shownBox(pic, leastShown(way, m), spans);
    // Within the box only the octagon around what shows is stretched and
    // sampled: a soft puff leaves out the box's corners. Worked out for big
    // copies alone: it costs some microseconds, a small puff's corners less.
    thread_local detail::TurnHull hull;
    if (cut && pic.smooth && live.w > 0 && long(p.box.w) * p.box.h >= hullFrom && !fillsCorners(spans, live)) {
        if (hullOf(pic, d.w, d.h, spans, flip, hull)) p.hull = &hull;
    }
    Picture src = pic;
    if (pic.w != d.w || pic.h != d.h) {
        if (!cut) {
            if (!stretch(pic, SDL_Rect{0, 0, pic.w, pic.h}, d.w, d.h, buf)) return false;
        } else if (live.w > 0) {
            int x0, x1, y0, y1;
            detail::Stretcher::reach(pic.w, d.w, pic.smooth, live.x, live.x + live.w - 1, &x0, &x1);
            detail::Stretcher::reach(pic.h, d.h, pic.smooth, live.y, live.y + live.h - 1, &y0, &y1);
            live = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
            // Only a window of the stretch is made; the rest of buf is never
            // read. A row's span reaches a sample past the live ones at each
            // end, and the samples there read one texel further on.
            constexpr int kMargin = 2;
            const int sx0 = std::max(0, x0 - kMargin), sx1 = std::min(d.w, x1 + kMargin);
            // Nor are the rows no sample of out reads (a copy cut by the
            // window's edge or a band of held copies).
            int r0 = 0, r1 = 0;
            detail::turnRowsRead(p, out.y - at.y, out.y + out.h - at.y, out.x - at.x, out.w, &r0, &r1);
            const int sy0 = std::max({0, y0 - kMargin, r0}), sy1 = std::min({d.h, y1 + kMargin, r1});
            buf.resize(std::size_t(d.w) * d.h);
            // Shared with the row helper like the turn after it, each with a
            // stretcher of its own (thread-locals named in the rows below
            // would be the helper's own on its thread).
            thread_local detail::Stretcher st;
            const detail::Stretcher& mine = st;
            std::optional<detail::Stretcher> theirs;
            auto plan = [&](detail::Stretcher& into) {
                planStretch(into, pic, SDL_Rect{0, 0, pic.w, pic.h}, d.w, d.h, sx0, sx1 - sx0);
            };
            plan(st);
            Uint32* const stretched = buf.data();
            const detail::TurnHull* const cutBy = p.hull;
            // A band of held copies reads a slanting strip of the turn.
            const bool banded = out.h < at.h;
            const detail::TurnStrip strip = detail::turnStrip(p, out.y - at.y, out.y + out.h - at.y);
            detail::splitRows(sy0, sy1, sx1 - sx0, [&](int a, int b, int who) {
                if (who != 0 && !theirs) plan(theirs.emplace());
                const detail::Stretcher& by = who == 0 ? mine : *theirs;
                for (int y = a; y < b; ++y) {
                    int from = sx0, to = sx1;
                    if (cutBy) hullColumns(*cutBy, y, d.w, flip, &from, &to);
                    if (banded) {
                        int c0 = 0, c1 = 0;
                        detail::turnColumnsRead(p, strip, y, &c0, &c1);
                        from = std::max(from, c0);
                        to = std::min(to, c1);
                    }
                    if (to > from) by.row(y, stretched + std::size_t(y) * d.w + sx0, from - sx0, to - sx0);
                }
            });
        }
        src = Picture{buf.data(), d.w, d.w, d.h, pic.smooth};
    }
    p.live = live;
    detail::splitRows(out.y, out.y + out.h, out.w, [&](int a, int b, int) {
        for (int y = a; y < b; ++y)
            turnedRow(p, src.px, src.pitch, y - at.y, out.x - at.x, out.w, way, m,
                      c.px + std::size_t(y) * c.pitch + out.x);
    });
    return true;
}

// ---- copies held for the row helper ----------------------------------------
//
// While copies are grouped (gpuGroupCopies), the CPU renderer's own copies
// of a window big enough to share rows (cpu_bands.cpp) are held until
// something else is to draw, and then drawn by both threads, each taking
// bands of window rows and drawing every held copy in order, cut to its
// band. A fight's death puts a thousand puffs and sparks between two other
// draws: shared one by one, each would cost a wake-up; held, they cost
// one. Each window pixel still sees the copies in the order they came,
// each with the same arithmetic, so the bytes are those drawn one by one.
// At 1280x720 a death's frames came no sooner held, and fights took a few
// per cent more CPU: there copies are drawn at once.

struct Held {
    enum class Kind : std::uint8_t { Copy, Scaled, Turned, Other };
    Kind kind = Kind::Copy;
    // Other: a draw of another part of the layer (a soft copy), its part
    // of a band drawn by other(item, lo, hi).
    detail::HeldDraw other = nullptr;
    std::uint32_t item = 0;
    int width = 0;  // pixels a row, as work
    Picture pic;
    SDL_Rect at{};  // surface pixels
    Canvas canvas;
    Way way = Way::Blend;
    Mod mod{};
    bool pastEdge = false, flip = false;
    double angle = 0;
    int y0 = 0, y1 = 0;  // the window rows it may touch
};

struct HeldCopies {
    std::vector<Held> copies;
    long pixels = 0;
    int y0 = 0, y1 = 0;
};

Held heldAs(Held::Kind kind, const SDL_Rect& at, Way way, const Mod& mod) {
    Held h;
    h.kind = kind;
    h.at = at;
    h.way = way;
    h.mod = mod;
    return h;
}

HeldCopies& held() {
    static HeldCopies h;
    return h;
}

// Below this many pixels held in all, the main thread draws them alone:
// about what a wake-up of the helper costs.
constexpr long kShareHeldPixels = 32768;
// The held copies' rows are cut into this many bands of about the same
// work, the main thread taking them from the top, the helper from the
// bottom. A copy across a band's edge is drawn by both threads, each its
// own part, and each works out what to read for it (a turned one's band
// reads a slanting strip of its picture, a margin around it stretched
// twice): fewer bands, fewer such copies. Eight bands were slower.
constexpr int kBands = 4;

void drawHeld(const Held& h, int lo, int hi) {
    Canvas c = h.canvas;
    c.lo = lo;
    c.hi = hi;
    switch (h.kind) {
        case Held::Kind::Copy: {
            SDL_Rect out;
            if (!SDL_IntersectRect(&h.at, &c.area, &out) || !inBand(c, out)) return;
            for (int y = out.y; y < out.y + out.h; ++y)
                copyRow(h.way, h.pic.px + std::size_t(y - h.at.y) * h.pic.pitch + (out.x - h.at.x),
                        c.px + std::size_t(y) * c.pitch + out.x, out.w, h.mod);
            return;
        }
        case Held::Kind::Scaled: scaledCopy(h.pic, h.at, h.pastEdge, h.way, h.mod, c); return;
        case Held::Kind::Turned: turnedCopy(h.pic, h.at, h.angle, h.flip, h.way, h.mod, c); return;
        case Held::Kind::Other: h.other(h.item, std::max(lo, h.y0), std::min(hi, h.y1)); return;
    }
}

// Whether the layer's own copies into t are to be held now.
bool holdingOwn(const detail::Target& t) {
    // Soft copies waiting are laid over the window before any other draw.
    return gpuGroupingCopies() && detail::bandsShared() && !SDL_MUSTLOCK(t.surface) && !detail::softPending();
}

// Holds copy, to touch window rows [y0, y1) (surface pixels) of t; false
// when SDL cannot hand over what it still has queued.
bool hold(Held copy, const detail::Target& t, int y0, int y1) {
    HeldCopies& h = held();
    // Soft copies held before it are laid over the window first, unless
    // neither changes the other's pixels.
    if (copy.kind != Held::Kind::Other) detail::settleSoft();
    // What SDL still holds was asked for before anything held here.
    if (h.copies.empty() && SDL_RenderFlush(state().renderer) != 0) return false;
    copy.canvas = Canvas{static_cast<Uint32*>(t.surface->pixels), t.surface->pitch / 4, t.area};
    y0 = std::max(y0, t.area.y);
    y1 = std::min(y1, t.area.y + t.area.h);
    if (y1 <= y0) return true;
    copy.y0 = y0;
    copy.y1 = y1;
    h.y0 = h.copies.empty() ? y0 : std::min(h.y0, y0);
    h.y1 = h.copies.empty() ? y1 : std::max(h.y1, y1);
    if (copy.kind != Held::Kind::Other) copy.width = copy.at.w;
    h.pixels += long(copy.width) * (y1 - y0);
    h.copies.push_back(copy);
    return true;
}

// The pixels of a streaming texture, as held copies read them later.
bool picturesOf(SDL_Texture* tex, int w, int h, Picture* pic) {
    void* pixels = nullptr;
    int pitch = 0;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(tex, &mode);
    // On this renderer a streaming texture's lock hands out its own pixels,
    // and they stay where they are until it is changed or destroyed (both
    // settle the held copies first).
    if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return false;
    SDL_UnlockTexture(tex);
    *pic = Picture{static_cast<const Uint32*>(pixels), pitch / 4, w, h, mode != SDL_ScaleModeNearest};
    return true;
}

}  // namespace

bool detail::holdingOwnFor(const Target& t) { return holdingOwn(t); }

bool detail::holdOther(const Target& t, int y0, int y1, int width, HeldDraw draw, std::uint32_t item) {
    Held h;
    h.kind = Held::Kind::Other;
    h.other = draw;
    h.item = item;
    h.width = std::max(width, 1);
    return hold(h, t, y0, y1);
}

void detail::settleOwn() {
    detail::settleSoft();
    detail::endSoftRun();
    HeldCopies& h = held();
    if (h.copies.empty()) return;
    auto draw = [&](int a, int b) {
        for (const Held& copy : h.copies)
            if (copy.y0 < b && copy.y1 > a) drawHeld(copy, a, b);
    };
    if (h.pixels < kShareHeldPixels) {
        draw(h.y0, h.y1);
    } else {
        // Each row's work as the pixels the copies have there; the bands'
        // edges where a kBands-th of it is done.
        thread_local std::vector<long> work;
        const int rows = h.y1 - h.y0;
        work.assign(std::size_t(rows) + 1, 0);
        for (const Held& copy : h.copies) {
            work[std::size_t(copy.y0 - h.y0)] += copy.width;
            work[std::size_t(copy.y1 - h.y0)] -= copy.width;
        }
        int edges[kBands + 1];
        edges[0] = h.y0;
        long width = 0, done = 0;
        int band = 1;
        for (int y = 0; y < rows && band < kBands; ++y) {
            width += work[std::size_t(y)];
            done += width;
            while (band < kBands && done * kBands >= h.pixels * band) edges[band++] = h.y0 + y + 1;
        }
        while (band <= kBands) edges[band++] = h.y1;
        detail::shareBands(0, kBands, 1, [&](int a, int b, int) {
            for (int i = a; i < b; ++i)
                if (edges[i + 1] > edges[i]) draw(edges[i], edges[i + 1]);
        });
    }
    h.copies.clear();
    h.pixels = 0;
    detail::forgetHeldSoft();
}

void detail::dropOwn() {
    detail::dropSoft();
    held().copies.clear();
    held().pixels = 0;
    detail::forgetHeldSoft();
}

namespace {

// ---- the check against SDL ------------------------------------------------

constexpr int kProbeW = 61, kProbeH = 16;  // odd: the four-pixel loops end in a tail

Uint32 probeWord(std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed;
}

// n probe pixels with plenty of clear and opaque ones among them.
std::vector<Uint32> probePixels(std::uint32_t& seed, std::size_t n) {
    std::vector<Uint32> px(n);
    for (Uint32& v : px) {
        v = probeWord(seed);
        const unsigned a = v >> 24 & 3;
        if (a == 0) v &= 0x00FFFFFF;
        if (a == 1) v |= 0xFF000000;
    }
    return px;
}

// Whether every loop here gives SDL's bytes on this SDL and processor.
bool matchesSdl() {
    const detail::ProbeTarget probe(kProbeW, kProbeH);
    SDL_Surface* const target = probe.surface;
    SDL_Renderer* const r = probe.renderer;
    SDL_Texture* tex = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kProbeW,
                                             kProbeH)
                         : nullptr;
    bool same = tex != nullptr;
    std::uint32_t seed = 12345;
    std::vector<Uint32> src = probePixels(seed, kProbeW * kProbeH), under(src.size()), want(src.size());
    // Runs of clear and of opaque pixels too, whole blocks of the loops.
    for (int y = 2; y < 6; ++y)
        for (int x = 5; x < 30; ++x) {
            Uint32& v = src[std::size_t(y) * kProbeW + x];
            v = y < 4 ? v & 0x00FFFFFF : v | 0xFF000000;
        }
    for (Uint32& v : under) v = probeWord(seed);
    if (same) SDL_UpdateTexture(tex, nullptr, src.data(), kProbeW * 4);
    const struct {
        Way way;
        SDL_BlendMode blend;
        Mod mod;
    } copies[] = {
        {Way::Blend, SDL_BLENDMODE_BLEND, {}},
        {Way::ModBlend, SDL_BLENDMODE_BLEND, {.r = 255, .g = 255, .b = 255, .a = 77}},
        {Way::ModBlend, SDL_BLENDMODE_BLEND, {.r = 200, .g = 0, .b = 31, .a = 255}},
        {Way::ModBlend, SDL_BLENDMODE_BLEND, {.r = 1, .g = 128, .b = 254, .a = 190}},
        {Way::Add, SDL_BLENDMODE_ADD, {}},
        {Way::Add, SDL_BLENDMODE_ADD, {.r = 250, .g = 99, .b = 3, .a = 140}},
    };
    auto pixels = [&] { return static_cast<Uint32*>(target->pixels); };
    auto run = [&](auto&& sdl, auto&& own) {
        std::copy(under.begin(), under.end(), pixels());
        sdl();
        SDL_RenderFlush(r);
        std::copy(pixels(), pixels() + want.size(), want.begin());
        std::copy(under.begin(), under.end(), pixels());
        own();
        return std::equal(want.begin(), want.end(), pixels());
    };
    for (const auto& c : copies) {
        if (!same) break;
        SDL_SetTextureBlendMode(tex, c.blend);
        SDL_SetTextureColorMod(tex, Uint8(c.mod.r), Uint8(c.mod.g), Uint8(c.mod.b));
        SDL_SetTextureAlphaMod(tex, Uint8(c.mod.a));
        same = run([&] { SDL_RenderCopy(r, tex, nullptr, nullptr); },
                   [&] {
                       // Each row in two runs, split where the loops' short
                       // last blocks of every length meet.
                       for (int y = 0; y < kProbeH; ++y) {
                           const int split = y % 17;
                           copyRow(c.way, src.data() + y * kProbeW, pixels() + y * kProbeW, split, c.mod);
                           copyRow(c.way, src.data() + y * kProbeW + split, pixels() + y * kProbeW + split,
                                   kProbeW - split, c.mod);
                       }
                   });
    }
    for (const SDL_Color colour : {SDL_Color{200, 13, 255, 1}, SDL_Color{7, 90, 160, 128}, SDL_Color{255, 0, 99, 254}}) {
        if (!same) break;
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, colour.r, colour.g, colour.b, colour.a);
        same = run([&] { SDL_RenderFillRect(r, nullptr); },
                   [&] {
                       for (int y = 0; y < kProbeH; ++y) fillRow(pixels() + y * kProbeW, kProbeW, colour);
                   });
    }
    if (tex) SDL_DestroyTexture(tex);
    return same;
}

// Whether the layer's own stretch gives SDL's bytes on this SDL and
// processor: pictures of one pixel and more, parts of them, grown and
// shrunk by whole and odd factors, sampled both ways, and windows of the
// stretched picture against the whole.
bool stretchesMatchSdl() {
    std::uint32_t seed = 99;
    const struct {
        int w, h;
        SDL_Rect from;  // w 0: the whole picture
        int dw, dh;
    } cases[] = {
        {13, 9, {}, 30, 17},  {16, 21, {}, 7, 31},       {11, 14, {}, 11, 14},   {1, 1, {}, 9, 5},
        {1, 7, {}, 4, 19},    {9, 1, {}, 23, 2},         {40, 30, {}, 3, 2},      {94, 94, {}, 28, 28},
        {27, 27, {}, 70, 38}, {13, 9, {2, 1, 9, 6}, 25, 19}, {20, 16, {7, 5, 1, 3}, 6, 8}, {5, 6, {}, 1, 1},
    };
    std::vector<Uint32> want, own, row;
    detail::Stretcher st;
    for (const auto& c : cases) {
        const std::vector<Uint32> px = probePixels(seed, std::size_t(c.w) * c.h);
        const SDL_Rect from = c.from.w > 0 ? c.from : SDL_Rect{0, 0, c.w, c.h};
        for (const bool smooth : {true, false}) {
            const Picture pic{px.data(), c.w, c.w, c.h, smooth};
            if (!sdlStretch(pic, from, c.dw, c.dh, want)) return false;
            own.assign(want.size(), 0);
            planStretch(st, pic, from, c.dw, c.dh, 0, c.dw);
            for (int y = 0; y < c.dh; ++y) st.row(y, own.data() + std::size_t(y) * c.dw);
            if (own != want) return false;
            // A window of it: some middle columns of every row.
            const int x0 = c.dw / 3, n = std::max(1, c.dw / 2);
            if (x0 + n > c.dw) continue;
            row.resize(std::size_t(n));
            planStretch(st, pic, from, c.dw, c.dh, x0, n);
            for (int y = 0; y < c.dh; ++y) {
                st.row(y, row.data());
                if (!std::equal(row.begin(), row.end(), want.begin() + std::ptrdiff_t(y) * c.dw + x0)) return false;
            }
        }
    }
    return true;
}

// Whether the layer's turned copies give SDL's bytes on this SDL and
// processor: pictures of odd and even sizes, turned by plain and quarter
// angles, mirrored, sampled both ways, blended all three ways, inside the
// target and past its edges.
bool turnsMatchSdl() {
    constexpr int kW = 40, kH = 36;
    const detail::ProbeTarget probe(kW, kH);
    SDL_Surface* const target = probe.surface;
    SDL_Renderer* const r = probe.renderer;
    bool same = r != nullptr;
    std::uint32_t seed = 777;
    std::vector<Uint32> under(std::size_t(kW) * kH), want(under.size());
    for (Uint32& v : under) v = probeWord(seed);
    const struct {
        int w, h;
    } sizes[] = {{13, 9}, {12, 16}, {29, 22}};  // the last: rows of several blocks of eight
    const struct {
        double angle;
        bool flip;
        SDL_Rect at;
    } turns[] = {
        {33.5, false, {12, 10, 0, 0}}, {-71, true, {-4, 20, 0, 0}},  {118.25, false, {30, -3, 0, 0}},
        {90, false, {10, 10, 0, 0}},   {180, true, {15, 12, 0, 0}},  {-90, false, {9, 11, 0, 0}},
        {0, true, {14, 8, 0, 0}},      {359.9, false, {11, 13, 0, 0}}, {450, true, {8, 30, 0, 0}},
    };
    const struct {
        Way way;
        SDL_BlendMode blend;
        Mod mod;
    } copies[] = {
        {Way::Blend, SDL_BLENDMODE_BLEND, {}},
        {Way::ModBlend, SDL_BLENDMODE_BLEND, {.r = 200, .g = 10, .b = 255, .a = 140}},
        {Way::Add, SDL_BLENDMODE_ADD, {.r = 250, .g = 99, .b = 3, .a = 255}},
    };
    for (const auto& size : sizes) {
        SDL_Texture* tex = same ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                    size.w, size.h)
                                : nullptr;
        same = tex != nullptr;
        const std::vector<Uint32> src = probePixels(seed, std::size_t(size.w) * size.h);
        if (same) SDL_UpdateTexture(tex, nullptr, src.data(), size.w * 4);
        for (const SDL_ScaleMode mode : {SDL_ScaleModeLinear, SDL_ScaleModeNearest})
            for (const auto& t : turns)
                for (const auto& c : copies) {
                    if (!same) break;
                    SDL_SetTextureScaleMode(tex, mode);
                    SDL_SetTextureBlendMode(tex, c.blend);
                    SDL_SetTextureColorMod(tex, Uint8(c.mod.r), Uint8(c.mod.g), Uint8(c.mod.b));
                    SDL_SetTextureAlphaMod(tex, Uint8(c.mod.a));
                    const SDL_Rect d{t.at.x, t.at.y, size.w, size.h};
                    auto* pixels = static_cast<Uint32*>(target->pixels);
                    std::copy(under.begin(), under.end(), pixels);
                    SDL_RenderCopyEx(r, tex, nullptr, &d, t.angle, nullptr, t.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
                    SDL_RenderFlush(r);
                    std::copy(pixels, pixels + want.size(), want.begin());
                    std::copy(under.begin(), under.end(), pixels);
                    const detail::TurnPlan p =
                        detail::planTurn(size.w, size.h, t.angle, t.flip, mode != SDL_ScaleModeNearest);
                    const SDL_Rect at{d.x + p.box.x, d.y + p.box.y, p.box.w, p.box.h}, whole{0, 0, kW, kH};
                    SDL_Rect out;
                    if (SDL_IntersectRect(&at, &whole, &out))
                        for (int y = out.y; y < out.y + out.h; ++y)
                            turnedRow(p, src.data(), size.w, y - at.y, out.x - at.x, out.w, c.way, c.mod,
                                      pixels + y * kW + out.x);
                    same = std::equal(want.begin(), want.end(), pixels);
                }
        if (tex) SDL_DestroyTexture(tex);
    }
    return same;
}

// Whether copies at other sizes than their pictures' come out as SDL's:
// stretched up and down, each way of sampling, cut by clips, viewports and
// the target's edges, plain and turned, blended all three ways.
bool scalesMatchSdl() {
    constexpr int kW = 48, kH = 40;
    const detail::ProbeTarget probe(kW, kH);
    SDL_Surface* const target = probe.surface;
    SDL_Renderer* const r = probe.renderer;
    bool same = r != nullptr;
    std::uint32_t seed = 4242;
    std::vector<Uint32> under(std::size_t(kW) * kH), want(under.size());
    for (Uint32& v : under) v = probeWord(seed);
    const struct {
        int w, h;
        SDL_ScaleMode mode;
    } pictures[] = {{13, 9, SDL_ScaleModeLinear}, {16, 21, SDL_ScaleModeLinear}, {11, 14, SDL_ScaleModeNearest}};
    const struct {
        SDL_Rect d;
        SDL_Rect clip;      // w 0: none
        SDL_Rect viewport;  // w 0: the whole target
        double angle;       // 0 and unmirrored: a plain copy
        bool flip;
    } copies[] = {
        {{5, 4, 30, 17}, {}, {}, 0, false},
        {{9, 3, 7, 31}, {}, {}, 0, false},
        {{6, 7, 29, 23}, {11, 9, 17, 13}, {}, 0, false},
        {{2, 1, 37, 27}, {3, 5, 40, 30}, {}, 0, false},
        {{8, 2, 19, 33}, {0, 12, 48, 9}, {}, 0, false},
        {{3, 6, 33, 25}, {}, {4, 3, 30, 30}, 0, false},
        {{1, 2, 41, 29}, {5, 2, 20, 11}, {7, 9, 35, 28}, 0, false},
        {{-7, 5, 25, 19}, {}, {}, 0, false},
        {{30, 28, 27, 17}, {2, 2, 44, 36}, {}, 0, false},
        {{10, 8, 23, 19}, {}, {}, 33.5, false},
        {{12, 6, 9, 27}, {}, {}, -118, true},
        {{-5, 20, 31, 22}, {}, {}, 90, false},
        {{20, 15, 26, 14}, {4, 4, 30, 30}, {}, 200.25, true},
    };
    const struct {
        SDL_BlendMode blend;
        Mod mod;
    } blends[] = {
        {SDL_BLENDMODE_BLEND, {}},
        {SDL_BLENDMODE_BLEND, {.r = 200, .g = 10, .b = 255, .a = 140}},
        {SDL_BLENDMODE_ADD, {.r = 250, .g = 99, .b = 3, .a = 255}},
    };
    for (const auto& pic : pictures) {
        SDL_Texture* tex = same ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                    pic.w, pic.h)
                                : nullptr;
        same = tex != nullptr;
        const std::vector<Uint32> src = probePixels(seed, std::size_t(pic.w) * pic.h);
        if (same) {
            SDL_UpdateTexture(tex, nullptr, src.data(), pic.w * 4);
            SDL_SetTextureScaleMode(tex, pic.mode);
        }
        const Picture own{src.data(), pic.w, pic.w, pic.h, pic.mode != SDL_ScaleModeNearest};
        for (const auto& c : copies)
            for (const auto& b : blends) {
                if (!same) break;
                const bool turned = c.angle != 0 || c.flip;
                SDL_SetTextureBlendMode(tex, b.blend);
                SDL_SetTextureColorMod(tex, Uint8(b.mod.r), Uint8(b.mod.g), Uint8(b.mod.b));
                SDL_SetTextureAlphaMod(tex, Uint8(b.mod.a));
                SDL_RenderSetViewport(r, c.viewport.w > 0 ? &c.viewport : nullptr);
                SDL_RenderSetClipRect(r, c.clip.w > 0 ? &c.clip : nullptr);
                auto* pixels = static_cast<Uint32*>(target->pixels);
                std::copy(under.begin(), under.end(), pixels);
                if (turned) SDL_RenderCopyEx(r, tex, nullptr, &c.d, c.angle, nullptr, c.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
                else SDL_RenderCopy(r, tex, nullptr, &c.d);
                SDL_RenderFlush(r);
                std::copy(pixels, pixels + want.size(), want.begin());
                std::copy(under.begin(), under.end(), pixels);
                // The canvas as the window's own target works it out.
                const SDL_Rect whole{0, 0, kW, kH};
                SDL_Rect area = c.viewport.w > 0 ? c.viewport : whole;
                const int ox = area.x, oy = area.y;
                if (c.clip.w > 0) {
                    const SDL_Rect clip{c.clip.x + ox, c.clip.y + oy, c.clip.w, c.clip.h};
                    SDL_IntersectRect(&area, &clip, &area);
                }
                SDL_IntersectRect(&area, &whole, &area);
                const Canvas canvas{pixels, kW, area};
                const SDL_Rect at{c.d.x + ox, c.d.y + oy, c.d.w, c.d.h};
                const Way way = b.blend == SDL_BLENDMODE_ADD ? Way::Add
                                : (b.mod.r & b.mod.g & b.mod.b & b.mod.a) == 255 ? Way::Blend
                                                                                  : Way::ModBlend;
                const bool pastEdge = at.x < 0 || at.y < 0 || at.x + at.w > kW || at.y + at.h > kH;
                if (turned) turnedCopy(own, at, c.angle, c.flip, way, b.mod, canvas);
                else if (own.smooth || pastEdge) scaledCopy(own, at, pastEdge, way, b.mod, canvas);
                else continue;  // left to SDL
                same = std::equal(want.begin(), want.end(), pixels);
            }
        if (tex) SDL_DestroyTexture(tex);
    }
    return same;
}

// ---- the window -------------------------------------------------------------

using detail::Target;
using detail::target;

}  // namespace

bool detail::target(Target& t) {
    detail::State& s = state();
    if (!s.software || !s.ownBlend) return false;
    if (s.ownChecked == 0) s.ownChecked = matchesSdl() ? 1 : -1;
    if (s.ownChecked < 0) return false;
    SDL_Renderer* r = s.renderer;
    if (SDL_GetRenderTarget(r)) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r, &sx, &sy);
    SDL_Window* window = SDL_RenderGetWindow(r);
    if (sx != 1 || sy != 1 || !window) return false;
    t.surface = SDL_GetWindowSurface(window);
    if (!t.surface || t.surface->format->format != SDL_PIXELFORMAT_RGB888) return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(r, &viewport);
    t.ox = viewport.x;
    t.oy = viewport.y;
    t.area = viewport;
    if (SDL_RenderIsClipEnabled(r)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(r, &clip);
        clip.x += viewport.x;
        clip.y += viewport.y;
        t.empty = !SDL_IntersectRect(&viewport, &clip, &t.area);
    }
    const SDL_Rect whole{0, 0, t.surface->w, t.surface->h};
    t.empty = t.empty || !SDL_IntersectRect(&t.area, &whole, &t.area);
    return true;
}

namespace {

// Runs row(y, pixels of the row from out.x) over the window rows of out,
// after what SDL still holds queued, perhaps on two threads at once (row
// touches its own window row only); false when the surface cannot be had.
template <class Row>
bool eachRow(const Target& t, const SDL_Rect& out, Row&& row) {
    detail::settleOwn();
    if (SDL_RenderFlush(state().renderer) != 0) return false;
    SDL_Surface* s = t.surface;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    auto* rows = static_cast<unsigned char*>(s->pixels);
    const int pitch = s->pitch;
    detail::splitRows(out.y, out.y + out.h, out.w, [&](int a, int b, int) {
        for (int y = a; y < b; ++y) row(y, reinterpret_cast<Uint32*>(rows + std::size_t(y) * pitch) + out.x);
    });
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return true;
}

}  // namespace

namespace detail {

bool ownFill(SDL_Rect d, SDL_Color c) {
    Target t;
    if (!target(t)) return false;
    // SDL draws a rectangle at least a pixel wide and high.
    d = SDL_Rect{d.x + t.ox, d.y + t.oy, std::max(d.w, 1), std::max(d.h, 1)};
    SDL_Rect out;
    if (t.empty || !SDL_IntersectRect(&d, &t.area, &out)) return true;
    return eachRow(t, out, [&](int, Uint32* row) { fillRow(row, out.w, c); });
}

}  // namespace detail

namespace {

// How tex blends and what it holds: false unless it is a readable picture
// with a blend the layer's loops do. Its size in *w, *h.
bool wayOf(SDL_Texture* tex, Way* way, Mod* mod, int* w, int* h) {
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(tex, &format, &access, w, h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    SDL_BlendMode blend;
    Uint8 r, g, b, a;
    SDL_GetTextureBlendMode(tex, &blend);
    SDL_GetTextureColorMod(tex, &r, &g, &b);
    SDL_GetTextureAlphaMod(tex, &a);
    *mod = Mod{r, g, b, a};
    if (blend == SDL_BLENDMODE_ADD) *way = Way::Add;
    else if (blend != SDL_BLENDMODE_BLEND) return false;
    else if ((r & g & b & a) == 255) *way = Way::Blend;
    else *way = Way::ModBlend;
    return true;
}

// Whether copies at other sizes may be the layer's: checked at first use.
bool scalesChecked() {
    detail::State& s = state();
    if (s.scaleChecked == 0) s.scaleChecked = scalesMatchSdl() ? 1 : -1;
    return s.scaleChecked > 0;
}

// Runs draw(picture, canvas) with tex's pixels and the window's, after what
// SDL still holds queued; false when either cannot be had or draw fails.
template <class Draw>
bool withPixels(SDL_Texture* tex, int w, int h, const Target& t, Draw&& draw) {
    void* pixels = nullptr;
    int pitch = 0;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(tex, &mode);
    // On this renderer a streaming texture's lock hands out its own pixels.
    if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return false;
    const Picture pic{static_cast<const Uint32*>(pixels), pitch / 4, w, h, mode != SDL_ScaleModeNearest};
    SDL_Surface* s = t.surface;
    detail::settleOwn();
    bool done = SDL_RenderFlush(state().renderer) == 0 && (!SDL_MUSTLOCK(s) || SDL_LockSurface(s) == 0);
    if (done) {
        done = draw(pic, Canvas{static_cast<Uint32*>(s->pixels), s->pitch / 4, t.area});
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    }
    SDL_UnlockTexture(tex);
    return done;
}

}  // namespace

namespace detail {

bool ownCopy(SDL_Texture* tex, const SDL_Rect& d) {
    Way way;
    Mod mod;
    int w = 0, h = 0;
    if (!wayOf(tex, &way, &mod, &w, &h)) return false;
    Target t;
    if (!target(t)) return false;
    const SDL_Rect at{d.x + t.ox, d.y + t.oy, d.w, d.h};
    if (w != d.w || h != d.h) {
        if (d.w <= 0 || d.h <= 0) return false;
        const bool pastEdge = at.x < 0 || at.y < 0 || at.x + at.w > t.surface->w || at.y + at.h > t.surface->h;
        SDL_ScaleMode mode = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(tex, &mode);
        // Inside the window a nearest-sampled stretch is part of SDL's blend.
        if ((mode == SDL_ScaleModeNearest && !pastEdge) || !scalesChecked()) return false;
        if (t.empty) return true;
        if (holdingOwn(t) && ownStretching()) {
            Held copy = heldAs(Held::Kind::Scaled, at, way, mod);
            copy.pastEdge = pastEdge;
            if (picturesOf(tex, w, h, &copy.pic)) return hold(copy, t, at.y, at.y + at.h);
        }
        return withPixels(tex, w, h, t, [&](const Picture& pic, const Canvas& c) {
            return scaledCopy(pic, at, pastEdge, way, mod, c);
        });
    }
    SDL_Rect out;
    if (t.empty || !SDL_IntersectRect(&at, &t.area, &out)) return true;
    if (holdingOwn(t)) {
        Held copy = heldAs(Held::Kind::Copy, at, way, mod);
        if (picturesOf(tex, w, h, &copy.pic)) return hold(copy, t, out.y, out.y + out.h);
    }
    void* pixels = nullptr;
    int pitch = 0;
    // On this renderer a streaming texture's lock hands out its own pixels.
    if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return false;
    const auto* src = static_cast<const unsigned char*>(pixels);
    const bool done = eachRow(t, out, [&](int y, Uint32* row) {
        const auto* from = reinterpret_cast<const Uint32*>(src + std::size_t(y - at.y) * pitch) + (out.x - at.x);
        copyRow(way, from, row, out.w, mod);
    });
    SDL_UnlockTexture(tex);
    return done;
}

bool ownTurned(SDL_Texture* tex, const SDL_Rect& d, double angle, bool flip) {
    // Whole turns unmirrored SDL copies plainly.
    if (!flip && static_cast<int>(angle / 360) == angle / 360) return false;
    Way way;
    Mod mod;
    int w = 0, h = 0;
    if (!wayOf(tex, &way, &mod, &w, &h) || d.w <= 0 || d.h <= 0) return false;
    Target t;
    if (!target(t)) return false;
    detail::State& s = state();
    if (s.turnChecked == 0) s.turnChecked = turnsMatchSdl() ? 1 : -1;
    if (s.turnChecked < 0) return false;
    if ((w != d.w || h != d.h) && !scalesChecked()) return false;
    if (t.empty) return true;
    const SDL_Rect at{d.x + t.ox, d.y + t.oy, d.w, d.h};
    if (holdingOwn(t) && ownStretching()) {
        Held copy = heldAs(Held::Kind::Turned, at, way, mod);
        copy.flip = flip;
        copy.angle = angle;
        const SDL_Rect box = detail::planTurn(d.w, d.h, angle, flip, true).box;
        if (picturesOf(tex, w, h, &copy.pic)) return hold(copy, t, at.y + box.y, at.y + box.y + box.h);
    }
    return withPixels(tex, w, h, t, [&](const Picture& pic, const Canvas& c) {
        return turnedCopy(pic, at, angle, flip, way, mod, c);
    });
}

SDL_Texture* ownMakeStretched(SDL_Texture* tex, int w, int h) {
    Way way;
    Mod mod;
    int tw = 0, th = 0;
    if (!wayOf(tex, &way, &mod, &tw, &th) || w <= 0 || h <= 0) return nullptr;
    detail::State& s = state();
    if (!s.software || !s.ownBlend || !scalesChecked()) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(tex, &mode);
    // Stretched into the kept copy's own pixels: a scratch block as large
    // (ten megabytes for the menu's nebula) came as fresh pages and was
    // copied once more.
    SDL_Texture* kept = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, readableAccess(), w, h);
    if (!kept) return nullptr;
    void* out = nullptr;
    int outPitch = 0;
    bool ok = SDL_LockTexture(kept, nullptr, &out, &outPitch) == 0;
    if (ok && SDL_LockTexture(tex, nullptr, &pixels, &pitch) == 0) {
        const Picture pic{static_cast<const Uint32*>(pixels), pitch / 4, tw, th, mode != SDL_ScaleModeNearest};
        ok = stretchInto(pic, SDL_Rect{0, 0, tw, th}, w, h, static_cast<Uint32*>(out), outPitch / 4);
        SDL_UnlockTexture(tex);
    } else {
        ok = false;
    }
    if (out) SDL_UnlockTexture(kept);
    if (!ok) {
        SDL_DestroyTexture(kept);
        return nullptr;
    }
    SDL_SetTextureScaleMode(kept, mode);  // the turn samples the way the picture would
    return kept;
}

bool ownMakeTurned(SDL_Texture* tex, const SDL_Rect& d, double angle, bool flip, Turned& out) {
    Way way;
    Mod mod;
    int w = 0, h = 0;
    if (!wayOf(tex, &way, &mod, &w, &h) || d.w <= 0 || d.h <= 0) return false;
    detail::State& s = state();
    if (!s.software || !s.ownBlend) return false;
    if (s.turnChecked == 0) s.turnChecked = turnsMatchSdl() ? 1 : -1;
    if (s.turnChecked < 0 || ((w != d.w || h != d.h) && !scalesChecked())) return false;
    void* pixels = nullptr;
    int pitch = 0;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(tex, &mode);
    if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return false;
    Picture pic{static_cast<const Uint32*>(pixels), pitch / 4, w, h, mode != SDL_ScaleModeNearest};
    std::vector<Uint32> stretched;
    bool ok = true;
    if (w != d.w || h != d.h) {
        ok = stretch(pic, SDL_Rect{0, 0, w, h}, d.w, d.h, stretched);
        pic = Picture{stretched.data(), d.w, d.w, d.h, pic.smooth};
    }
    // The turned picture as SDL's turn leaves it before blending: what a
    // blend or an add of it changes is only where it is not clear.
    const TurnPlan p = planTurn(d.w, d.h, angle, flip, pic.smooth);
    std::vector<Uint32> box(std::size_t(std::max(p.box.w, 0)) * std::max(p.box.h, 0));
    int x0 = p.box.w, y0 = p.box.h, x1 = -1, y1 = -1;
    for (int y = 0; ok && y < p.box.h; ++y) {
        Uint32* row = box.data() + std::size_t(y) * p.box.w;
        int first = 0, end = 0;
        turnRow(p, pic.px, pic.pitch, y, 0, row, p.box.w, &first, &end);
        for (int x = 0; x < first; ++x) row[x] = 0;
        for (int x = end; x < p.box.w; ++x) row[x] = 0;
        for (int x = first; x < end; ++x)
            if (row[x]) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = y;
            }
    }
    SDL_UnlockTexture(tex);
    if (!ok) return false;
    out = Turned{};
    out.made = true;
    if (x1 < 0) return true;  // nothing to draw
    out.w = x1 - x0 + 1;
    out.h = y1 - y0 + 1;
    out.dx = p.box.x + x0;
    out.dy = p.box.y + y0;
    out.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, out.w, out.h);
    if (!out.texture) return false;
    SDL_SetTextureScaleMode(out.texture, mode);
    SDL_UpdateTexture(out.texture, nullptr, box.data() + std::size_t(y0) * p.box.w + x0, p.box.w * 4);
    return true;
}

bool ownBlendRows(const Uint32* rows, int stride, const SDL_Rect& at) {
    Target t;
    if (!target(t)) return false;
    const SDL_Rect placed{at.x + t.ox, at.y + t.oy, at.w, at.h};
    SDL_Rect out;
    if (t.empty || !SDL_IntersectRect(&placed, &t.area, &out)) return true;
    const auto* src = reinterpret_cast<const unsigned char*>(rows);
    return eachRow(t, out, [&](int y, Uint32* row) {
        const auto* from = reinterpret_cast<const Uint32*>(src + std::size_t(y - placed.y) * stride) +
                           (out.x - placed.x);
        blendRow(from, row, out.w);
    });
}

void modulatedRow(const Uint32* src, Uint32* p, int n, SDL_Color mod, bool add) {
    const Mod m{mod.r, mod.g, mod.b, mod.a};
    if (add) modRow<true>(src, p, n, m);
    else modRow<false>(src, p, n, m);
}

int readableAccess() {
    return state().software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
}

}  // namespace detail

long detail::turnHullsFrom(long boxPixels) { return std::exchange(hullFrom, boxPixels); }

void gpuOwnBlending(bool on) { state().ownBlend = on; }

bool gpuOwnTurning() { return state().turnChecked > 0; }

bool gpuOwnScaling() { return state().scaleChecked > 0; }

bool gpuBlendStraight(SDL_Renderer* r, const Uint32* rows, int stride, const SDL_Rect& at) {
    return r && r == state().renderer && detail::ownBlendRows(rows, stride, at);
}

}  // namespace gfx
