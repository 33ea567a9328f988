// The row loops of the GPU layer's own blending on SDL's CPU renderer.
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
// Whether they give SDL's bytes is checked before their first use
// (cpu_check.cpp).
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gfx/gpu/cpu_internal.h"
#include "gfx/gpu/round_internal.h"
#include "gfx/gpu/gpu_simd.h"

namespace gfx::detail {

namespace {

#if defined(TM_AVX2)
int fillRowAvx2(Uint32* p, int n, unsigned inva, unsigned pr, unsigned pg, unsigned pb);
#endif

}  // namespace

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

namespace {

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

}  // namespace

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

namespace {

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

}  // namespace

void copyRow(Way way, const Uint32* src, Uint32* p, int n, const Mod& m) {
    switch (way) {
        case Way::Blend: blendRow(src, p, n); break;
        case Way::ModBlend: modRow<false>(src, p, n, m); break;
        case Way::Add: modRow<true>(src, p, n, m); break;
    }
}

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

void modulatedRow(const Uint32* src, Uint32* p, int n, SDL_Color mod, bool add) {
    const Mod m{mod.r, mod.g, mod.b, mod.a};
    if (add) modRow<true>(src, p, n, m);
    else modRow<false>(src, p, n, m);
}

}  // namespace gfx::detail
