// Stretching a picture the way SDL's software stretch does it.
//
// SDL stretches a picture into a fresh surface before blending it: the
// nearest way in 16.16 fixed point (each pixel the source pixel its step
// lands on), the smooth way in 7-bit fractions (its SSE2 routine: the two
// source rows mixed by the row fraction without rounding, then the two
// columns by the column fraction, and only then shifted down by 14). Done
// here the same way for any window of the stretched picture, row by row,
// with the columns' places worked out once per copy and, where the picture
// is not shrunk much, each row's vertical mix shared by every pixel that
// samples it; a copy needs neither the surface nor the part it does not
// show. Whether the bytes agree with this SDL is checked at the first use
// (cpu_check.cpp).
#include <SDL.h>

#include <algorithm>
#include <cstdint>


#include "gfx/gpu/gpu_internal.h"
#include "gfx/gpu/gpu_simd.h"

namespace gfx::detail {

namespace {

constexpr int kPrecision = 7;  // bits of the smooth way's fractions
constexpr int kFracOne = 1 << kPrecision;

// Where the smooth way's n samples of src source pixels lie: the first in
// 16.16, the step, and how many at each end fall before the first pixel's
// centre or past the last but one (those take the edge pixel whole).
using Axis = Stretcher::Axis;

// Whether an axis's samples go forward: its step fits an int above zero,
// as for any picture under 32768 pixels at fewer than 65536 samples each.
bool regular(const Axis& a) { return a.step > 0; }

Axis smoothAxis(int src, int n) {
    Axis a;
    a.step = int((Uint32(src) << 16) / Uint32(n));
    // Half a step, rounded as the renderer rounds it, less half a source
    // pixel: the first centre in source pixels.
    a.start = ((std::int64_t(a.step) * 0x8000 + 0x8000) >> 16) - 0x8000;
    if (!regular(a)) {
        std::int64_t at = a.start;
        for (int i = 0; i < n; ++i, at += a.step) {
            if (at < 0)
                ++a.leftPad;
            else if (int(Uint32(at) >> 16) > src - 2)
                ++a.rightPad;
        }
        return a;
    }
    // Sample i lies at start + i * step, below src << 16: those before 0
    // and those from the last pixel's start on are counted without walking
    // them (a copy asks for its axes several times).
    const std::int64_t last = std::int64_t(src - 1) << 16;
    auto before = [&](std::int64_t limit) {
        if (a.start >= limit) return 0;
        return int(std::min<std::int64_t>(n, (limit - a.start + a.step - 1) / a.step));
    };
    a.leftPad = before(0);
    a.rightPad = n - std::max(a.leftPad, before(last));
    return a;
}

// Sample i of n along an axis of src pixels.
StretchTap smoothTap(const Axis& a, int src, int n, int i) {
    if (i < a.leftPad) return StretchTap{0, 0, 0};
    if (i >= n - a.rightPad) return StretchTap{src - 1, src - 1, 0};
    const std::int64_t at = a.start + std::int64_t(i) * a.step;
    const int index = int(Uint32(at) >> 16);
    return StretchTap{index, index + 1, int(Uint32(at >> (16 - kPrecision)) & (kFracOne - 1))};
}

// The nearest way's step along an axis and the source pixel of sample i;
// unsigned arithmetic wraps as the renderer's running sum does.
Uint32 nearestStep(int src, int n) { return Uint32((src << 16) / n); }

int nearestIndex(Uint32 step, int i) { return int((step / 2 + Uint32(i) * step) >> 16); }

#if defined(__SSE2__)
// A pixel's four channels, 16 bits each, in the low half.
inline __m128i widen(Uint32 v) { return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(v)), _mm_setzero_si128()); }

// Two vertical mixes (four 16-bit lanes each, in the low halves) mixed by
// the column fraction: four 32-bit channels, still 14 bits too large.
inline __m128i across(__m128i lo, __m128i hi, int frac) {
    const __m128i w = _mm_set1_epi32(frac << 16 | (kFracOne - frac));
    return _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(lo, hi), w), 2 * kPrecision);
}

inline Uint32 packOne(__m128i v) {
    const __m128i s = _mm_packs_epi32(v, v);
    return Uint32(_mm_cvtsi128_si32(_mm_packus_epi16(s, s)));
}
#endif

#if defined(TM_AVX2)
// A shared row four pixels a step, lane for lane the arithmetic above.

// Columns [0, span) of the two rows mixed by wTop and wBottom into m, four
// columns a step; returns how many it did.
TM_AVX2_FN int downAvx2(const Uint32* t, const Uint32* b, int span, int wTop, int wBottom, std::int16_t* m) {
    const __m256i vTop = _mm256_set1_epi16(short(wTop)), vBottom = _mm256_set1_epi16(short(wBottom));
    int c = 0;
    for (; c + 4 <= span; c += 4) {
        const __m256i top = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + c)));
        const __m256i bottom = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + c)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(m + 4 * c),
                            _mm256_add_epi16(_mm256_mullo_epi16(top, vTop), _mm256_mullo_epi16(bottom, vBottom)));
    }
    return c;
}

// Output pixels [0, n) from the shared mix m, four a step, each weighing
// its column pair by weights[i] (the second column's weight high, the
// first's low) as across() does. A pair's two columns are neighbours, or
// one column twice with all weight on it, so one load holds both (the mix
// has a spare column past its end for that load). The first and third
// pixel go to the low half, so that the packs leave all four in order.
// Returns how many it did.
TM_AVX2_FN int acrossAvx2(const std::int16_t* m, const StretchTap* cols, const std::int32_t* weights, int n,
                          Uint32* out) {
    auto pair = [&](const StretchTap& p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + 4 * p.lo)); };
    // A column's four channels, then its neighbour's, interleaved channel by channel.
    const __m256i interleave = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9, 2,
                                                3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    const __m256i spreadAc = _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2), spreadBd = _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const StretchTap* p = cols + i;
        const __m256i ac = _mm256_shuffle_epi8(_mm256_setr_m128i(pair(p[0]), pair(p[2])), interleave);
        const __m256i bd = _mm256_shuffle_epi8(_mm256_setr_m128i(pair(p[1]), pair(p[3])), interleave);
        const __m256i w = _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + i)));
        const __m256i x = _mm256_srli_epi32(_mm256_madd_epi16(ac, _mm256_permutevar8x32_epi32(w, spreadAc)), 2 * kPrecision);
        const __m256i y = _mm256_srli_epi32(_mm256_madd_epi16(bd, _mm256_permutevar8x32_epi32(w, spreadBd)), 2 * kPrecision);
        const __m256i s = _mm256_packs_epi32(x, y);  // halves: a b, c d
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(s, s), _MM_SHUFFLE(3, 1, 2, 0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(bytes));
    }
    return i;
}
#endif

}  // namespace

void Stretcher::plan(const Uint32* px, int pitch, int sw, int sh, int dw, int dh, bool smooth, int x0, int n) {
    px_ = px;
    pitch_ = pitch;
    sw_ = sw;
    sh_ = sh;
    dh_ = dh;
    smooth_ = smooth;
    n_ = n;
    cols_.resize(std::size_t(std::max(n, 0)));
    if (!smooth) {
        const Uint32 step = nearestStep(sw, dw);
        for (int i = 0; i < n; ++i) cols_[std::size_t(i)].lo = nearestIndex(step, x0 + i);
        return;
    }
    const Axis a = smoothAxis(sw, dw);
    for (int i = 0; i < n; ++i) cols_[std::size_t(i)] = smoothTap(a, sw, dw, x0 + i);
    rows_ = smoothAxis(sh, dh);
    // Each source column a row samples mixed once, unless shrunk so far
    // that most columns are never sampled.
    first_ = n > 0 ? cols_.front().lo : 0;
    const int span = n > 0 ? cols_.back().hi - first_ + 1 : 0;
    shared_ = span <= 2 * n;
    if (shared_) {
        for (StretchTap& t : cols_) {
            t.lo -= first_;
            t.hi -= first_;
        }
        // A spare column past the end: the wide loop reads each pair whole.
        mixed_.assign(std::size_t(span + 1) * 4, 0);
        weights_.resize(cols_.size());
        // A tap on one column (at an edge) has no fraction: all its weight
        // is on that column, and none on the spare one read with it.
        for (std::size_t i = 0; i < cols_.size(); ++i) weights_[i] = cols_[i].frac << 16 | (kFracOne - cols_[i].frac);
    }
}

namespace {

// The taps of the n samples along an axis of src pixels, nearest or smooth.
class Taps {
public:
    Taps(int src, int n, bool smooth)
        : src_(src),
          n_(n),
          smooth_(smooth),
          axis_(smooth ? smoothAxis(src, n) : Axis{}),
          step_(smooth ? 0 : nearestStep(src, n)) {}
    StretchTap operator()(int i) const {
        if (smooth_) return smoothTap(axis_, src_, n_, i);
        const int at = nearestIndex(step_, i);
        return StretchTap{at, at, 0};
    }
    // Whether no tap goes back as i grows.
    bool forward() const { return !smooth_ || regular(axis_); }

private:
    int src_, n_;
    bool smooth_;
    Axis axis_;
    Uint32 step_;
};

// f(i, tap) for each of the n samples along an axis of src pixels.
template <class F>
void eachTap(int src, int n, bool smooth, F&& f) {
    const Taps tap(src, n, smooth);
    for (int i = 0; i < n; ++i) f(i, tap(i));
}

}  // namespace

void Stretcher::reach(int src, int n, bool smooth, int lo, int hi, int* first, int* end) {
    const Taps tap(src, n, smooth);
    if (!tap.forward()) {
        int a = n, b = 0;
        for (int i = 0; i < n; ++i) {
            const StretchTap t = tap(i);
            if (t.hi >= lo && t.lo <= hi) {
                a = std::min(a, i);
                b = i + 1;
            }
        }
        *first = a;
        *end = std::max(a, b);
        return;
    }
    // The samples reaching lo..hi run from the first whose upper tap
    // reaches lo to the last whose lower one stays within hi, each found
    // by halving.
    auto firstWhere = [&](int from, auto&& holds) {
        int to = n;
        while (from < to) {
            const int mid = from + (to - from) / 2;
            if (holds(tap(mid)))
                to = mid;
            else
                from = mid + 1;
        }
        return from;
    };
    const int a = firstWhere(0, [&](const StretchTap& t) { return t.hi >= lo; });
    const int b = firstWhere(a, [&](const StretchTap& t) { return t.lo > hi; });
    *first = a < b ? a : n;
    *end = a < b ? b : n;
}

void Stretcher::reaches(int src, int n, bool smooth, std::vector<int>& first, std::vector<int>& last) {
    first.assign(std::size_t(src), n);
    last.assign(std::size_t(src), -1);
    // A sample's two taps are neighbours or one pixel: reaching r is
    // having a tap at r.
    eachTap(src, n, smooth, [&](int i, const StretchTap& t) {
        for (const int r : {t.lo, t.hi}) {
            first[std::size_t(r)] = std::min(first[std::size_t(r)], i);
            last[std::size_t(r)] = std::max(last[std::size_t(r)], i);
        }
    });
}

void Stretcher::row(int y, Uint32* out, int from, int to) const {
    if (from >= to) return;
    if (!smooth_) {
        const Uint32* src = px_ + std::ptrdiff_t(nearestIndex(nearestStep(sh_, dh_), y)) * pitch_;
        for (int i = from; i < to; ++i) out[i] = src[cols_[std::size_t(i)].lo];
        return;
    }
    const StretchTap r = smoothTap(rows_, sh_, dh_, y);
    const Uint32* top = px_ + std::ptrdiff_t(r.lo) * pitch_;
    const Uint32* bottom = px_ + std::ptrdiff_t(r.hi) * pitch_;
    const int wTop = kFracOne - r.frac, wBottom = r.frac;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i vTop = _mm_set1_epi16(short(wTop)), vBottom = _mm_set1_epi16(short(wBottom));
    // Both rows' channels weighted and summed: at most 255 * 128, which
    // stays positive in the signed lanes the column mix multiplies.
    auto down = [&](__m128i t, __m128i b) {
        return _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), vTop),
                             _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), vBottom));
    };
    if (shared_) {
        // The mix of the columns the window's taps read, at their places.
        const int c0 = cols_[std::size_t(from)].lo, span = cols_[std::size_t(to) - 1].hi + 1 - c0;
        std::int16_t* m = mixed_.data() + 4 * c0;
        const Uint32* t = top + first_ + c0;
        const Uint32* b = bottom + first_ + c0;
        int c = 0;
#if defined(TM_AVX2)
        const bool wide = hasAvx2();
        if (wide) c = downAvx2(t, b, span, wTop, wBottom, m);
#endif
        for (; c + 2 <= span; c += 2)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(m + 4 * c),
                             down(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(t + c)),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + c))));
        for (; c < span; ++c)
            _mm_storel_epi64(reinterpret_cast<__m128i*>(m + 4 * c),
                             down(_mm_cvtsi32_si128(int(t[c])), _mm_cvtsi32_si128(int(b[c]))));
        m = mixed_.data();
        auto at = [&](int col) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(m + 4 * col)); };
        int i = from;
#if defined(TM_AVX2)
        if (wide) i += acrossAvx2(m, cols_.data() + from, weights_.data() + from, to - from, out + from);
#endif
        for (; i + 2 <= to; i += 2) {
            const StretchTap& p = cols_[std::size_t(i)];
            const StretchTap& q = cols_[std::size_t(i) + 1];
            const __m128i s = _mm_packs_epi32(across(at(p.lo), at(p.hi), p.frac), across(at(q.lo), at(q.hi), q.frac));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(s, s));
        }
        for (; i < to; ++i) {
            const StretchTap& p = cols_[std::size_t(i)];
            out[i] = packOne(across(at(p.lo), at(p.hi), p.frac));
        }
        return;
    }
    for (int i = from; i < to; ++i) {
        const StretchTap& p = cols_[std::size_t(i)];
        const __m128i lo = _mm_add_epi16(_mm_mullo_epi16(widen(top[p.lo]), vTop), _mm_mullo_epi16(widen(bottom[p.lo]), vBottom));
        const __m128i hi = _mm_add_epi16(_mm_mullo_epi16(widen(top[p.hi]), vTop), _mm_mullo_epi16(widen(bottom[p.hi]), vBottom));
        out[i] = packOne(across(lo, hi, p.frac));
    }
#else
    // Shared taps count from the first column sampled.
    const int base = shared_ ? first_ : 0;
    for (int i = from; i < to; ++i) {
        const StretchTap& p = cols_[std::size_t(i)];
        const int lo = p.lo + base, hi = p.hi + base;
        Uint32 v = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const int a = int(top[lo] >> shift & 0xFF) * wTop + int(bottom[lo] >> shift & 0xFF) * wBottom;
            const int b = int(top[hi] >> shift & 0xFF) * wTop + int(bottom[hi] >> shift & 0xFF) * wBottom;
            v |= Uint32((a * (kFracOne - p.frac) + b * p.frac) >> (2 * kPrecision)) << shift;
        }
        out[i] = v;
    }
#endif
}

}  // namespace gfx::detail
