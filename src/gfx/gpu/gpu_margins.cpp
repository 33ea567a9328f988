// Copies a GPU need not shade whole: pictures with wide clear margins
// drawn band by band (see copyLit in blit_internal.h), and pictures with
// an opaque core copied one to one, the core unblended.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "gfx/gpu/blit_internal.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"

namespace gfx {

namespace {

using detail::state;

// A GPU shades every pixel of a copy's rectangle, also where the picture is
// clear (the corners around a round light, a puff's margins), and blending
// or adding a clear texel leaves the pixel as it was. A copy of a picture
// with wide clear margins is drawn as the same copy several times, each cut
// by the clip to one band of rows and to the columns of that band whose
// samples may reach a lit texel: the pixels drawn are shaded exactly as the
// whole copy shades them, and those left out would not have changed.

// Bands of about this many device rows: more copies cut closer to a round
// picture's edge, each costing its setup.
constexpr int kBandRows = 32;
constexpr int kMaxBands = 16;
// llvmpipe shades blocks of 4 x 4 pixels of the target, a block a band's
// edge cuts in whole (the pixels outside masked off): where two bands meet
// inside a row of blocks, that row is shaded twice. Seams on a multiple of
// 4 rows share no block (also in GL's rows counted from the bottom, for
// windows whose height is a multiple of 4, as 720 and 1080 are).
constexpr int kSeamRows = 4;

// The top of band i of n cutting the rows [y0, y1): evenly spaced, each
// seam between two bands moved up to a multiple of kSeamRows.
int bandEdge(int y0, int y1, int n, int i) {
    if (i <= 0) return y0;
    if (i >= n) return y1;
    const int y = y0 + int(long(y1 - y0) * i / n);
    return std::max(y0, y - ((y % kSeamRows) + kSeamRows) % kSeamRows);
}

// The device pixels [lo, hi) along one axis of a copy at (at, size) of n
// texels whose samples may read any of the texels [first, end): a texel's
// own pixels, and a texel on either side more for smooth sampling, widened
// by a texel and a pixel against the GPU's rounding.
std::pair<int, int> pixelsOf(int at, int size, int n, int first, int end) {
    const double k = double(size) / n;
    const int lo = static_cast<int>(std::floor(at + (first - 1.5) * k - 0.5)) - 1;
    const int hi = static_cast<int>(std::ceil(at + (end + 1.5) * k)) + 1;
    return {std::max(lo, at - 1), std::min(hi, at + size + 1)};
}

// The texel rows [first, end) whose texels samples on the device rows
// [lo, hi) of such a copy may read (the inverse of pixelsOf, as widely).
std::pair<int, int> texelsOf(int at, int size, int n, int lo, int hi) {
    const double k = double(n) / size;
    const int first = static_cast<int>(std::floor((lo + 0.5 - at) * k - 0.5)) - 2;
    const int end = static_cast<int>(std::floor((hi - 0.5 - at) * k - 0.5)) + 3;
    return {std::max(first, 0), std::min(end, n)};
}

// The texel rows [first, end) between the picture's clear rows at the
// top and at the bottom; first == end when it is clear all over.
std::pair<int, int> litRows(const std::vector<detail::LitSpan>& rows) {
    int first = 0, end = static_cast<int>(rows.size());
    while (first < end && rows[first].first == rows[first].end) ++first;
    while (end > first && rows[end - 1].first == rows[end - 1].end) --end;
    return {first, end};
}

// The columns [c0, c1) lit in any of the rows [r0, r1); c0 >= c1 when none.
std::pair<int, int> litColumns(const std::vector<detail::LitSpan>& rows, int tw, int r0, int r1) {
    int c0 = tw, c1 = 0;
    for (int r = r0; r < r1; ++r)
        if (rows[r].first < rows[r].end) {
            c0 = std::min<int>(c0, rows[r].first);
            c1 = std::max<int>(c1, rows[r].end);
        }
    return {c0, c1};
}

// The clear columns [first, end) inside every lit one of the rows [r0, r1);
// first >= end when they share none.
std::pair<int, int> sharedHole(const std::vector<detail::LitSpan>& rows, int r0, int r1) {
    int first = 0, end = 0xFFFF;
    for (int r = r0; r < r1; ++r)
        if (rows[r].first < rows[r].end) {
            first = std::max<int>(first, rows[r].holeFirst);
            end = std::min<int>(end, rows[r].holeEnd);
        }
    return {first, end};
}

// A band is split around a hole of at least this many device columns
// (a ring's middle): the second copy costs its setup.
constexpr int kHoleMinColumns = 32;

// Adds the band of the columns [from, to) and the rows [a, b) to out;
// nothing when it is empty.
void keepBand(int from, int to, int a, int b, std::vector<SDL_Rect>& out) {
    if (from < to) out.push_back({from, a, to - from, b - a});
}

// Each band is a draw of its own under a clip of its own, which breaks the
// batch of its picture's copies. On llvmpipe every such draw costs the
// main thread some 3 microseconds (its pipeline state, 33 KB, stored
// anew), worth shading this many pixels fewer on its rasterising threads;
// cut as finely as the rows allow, a beast's death at full HD drew 1,300
// bands a frame and spent half its main thread on them.
long bandCost = 8192;

// The cut of the rows [y0, y1) that costs least: cut(n, bands) cuts them
// into n bands, tried from as many as the rows allow down to one, halving,
// each costing the pixels it keeps and bandCost a band (and one for the
// clip put back). False when the whole copy, shading `whole` pixels in its
// batch, costs less than any; true with out empty when nothing shows.
template <class Cut>
bool cheapestBands(int y0, int y1, long whole, const Cut& cut, std::vector<SDL_Rect>& out) {
    static std::vector<SDL_Rect> tried;
    long best = whole;
    bool worth = false;
    for (int n = std::clamp((y1 - y0) / kBandRows, 1, kMaxBands);; n /= 2) {
        tried.clear();
        cut(n, tried);
        if (tried.empty()) {
            out.clear();
            return true;
        }
        long cost = bandCost * long(tried.size() + 1);
        for (const SDL_Rect& b : tried) cost += long(b.w) * b.h;
        if (cost < best) {
            best = cost;
            worth = true;
            out.swap(tried);
        }
        if (n == 1) return worth;
    }
}

}  // namespace

bool detail::litBands(const std::vector<detail::LitSpan>& rows, int tw, const SDL_Rect& dst, const SDL_Rect& clip,
              std::vector<SDL_Rect>& out) {
    out.clear();
    const int th = static_cast<int>(rows.size());
    const auto [first, end] = litRows(rows);
    if (first == end) return true;  // clear all over
    const auto [top, bottom] = pixelsOf(dst.y, dst.h, th, first, end);
    const int y0 = std::max(top, clip.y), y1 = std::min(bottom, clip.y + clip.h);
    SDL_Rect whole;
    if (!SDL_IntersectRect(&dst, &clip, &whole)) return true;
    const auto cut = [&](int bands, std::vector<SDL_Rect>& kept) {
        for (int i = 0; i < bands && y0 < y1; ++i) {
            const int a = bandEdge(y0, y1, bands, i), b = bandEdge(y0, y1, bands, i + 1);
            if (a >= b) continue;
            const auto [r0, r1] = texelsOf(dst.y, dst.h, th, a, b);
            const auto [c0, c1] = litColumns(rows, tw, r0, r1);
            if (c0 >= c1) continue;
            const auto [left, right] = pixelsOf(dst.x, dst.w, tw, c0, c1);
            const int x0 = std::max(left, clip.x), x1 = std::min(right, clip.x + clip.w);
            if (x0 >= x1) continue;
            // Between the columns that may read the lit texels left of the
            // hole and those right of it, every sample reads clear ones.
            if (const auto [h0, h1] = sharedHole(rows, r0, r1); h0 < h1) {
                const int inner0 = pixelsOf(dst.x, dst.w, tw, c0, h0).second;
                const int inner1 = pixelsOf(dst.x, dst.w, tw, h1, c1).first;
                if (inner1 - inner0 >= kHoleMinColumns) {
                    keepBand(x0, std::min(inner0, x1), a, b, kept);
                    keepBand(std::max(inner1, x0), x1, a, b, kept);
                    continue;
                }
            }
            keepBand(x0, x1, a, b, kept);
        }
    };
    return cheapestBands(y0, y1, long(whole.w) * whole.h, cut, out);
}

namespace {

// A convex four-cornered outline in device pixels.
struct Quad {
    double x[4], y[4];
};

// Widens [lo, hi] to the columns where q meets the rows [ya, yb].
void stripOf(const Quad& q, double ya, double yb, double& lo, double& hi) {
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        if (q.y[i] >= ya && q.y[i] <= yb) {
            lo = std::min(lo, q.x[i]);
            hi = std::max(hi, q.x[i]);
        }
        for (double line : {ya, yb})
            if ((q.y[i] - line) * (q.y[j] - line) < 0) {
                const double x = q.x[i] + (line - q.y[i]) / (q.y[j] - q.y[i]) * (q.x[j] - q.x[i]);
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
    }
}

// Texel rows taken together for a turned copy's outline of the lit part.
constexpr int kTurnedGroups = 8;
// Holes are looked for in the rows of up to this many groups together.
constexpr int kHoleGroups = 4;

}  // namespace

bool detail::litBandsTurned(const std::vector<detail::LitSpan>& rows, int tw, const SDL_Rect& dst, double angle, bool flip,
                    const SDL_Rect& clip, std::vector<SDL_Rect>& out) {
    out.clear();
    const int th = static_cast<int>(rows.size());
    const auto [first, end] = litRows(rows);
    if (first == end) return true;
    const double kx = double(dst.w) / tw, ky = double(dst.h) / th;
    const double cx = dst.x + 0.5 * dst.w, cy = dst.y + 0.5 * dst.h;
    const double t = angle * std::numbers::pi / 180.0, cs = std::cos(t), sn = std::sin(t);
    std::vector<Quad> outline, holes;
    double top = HUGE_VAL, bottom = -HUGE_VAL;
    // The rectangle [x0, x1] x [y0, y1] from the copy's centre, unturned,
    // turned onto the window.
    auto turned = [&](double x0, double x1, double y0, double y1) {
        Quad q;
        const double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
        for (int i = 0; i < 4; ++i) {
            q.x[i] = cx + xs[i] * cs - ys[i] * sn;
            q.y[i] = cy + xs[i] * sn + ys[i] * cs;
        }
        return q;
    };
    const int groups = std::min(kTurnedGroups, end - first);
    for (int g = 0; g < groups; ++g) {
        const int r0 = first + (end - first) * g / groups, r1 = first + (end - first) * (g + 1) / groups;
        auto [c0, c1] = litColumns(rows, tw, r0, r1);
        if (c0 >= c1) continue;
        if (flip) std::tie(c0, c1) = std::pair(tw - c1, tw - c0);
        const Quad q = turned((c0 - 1.5) * kx - 1 - 0.5 * dst.w, (c1 + 1.5) * kx + 1 - 0.5 * dst.w,
                              (r0 - 1.5) * ky - 1 - 0.5 * dst.h, (r1 + 1.5) * ky + 1 - 0.5 * dst.h);
        for (int i = 0; i < 4; ++i) {
            top = std::min(top, q.y[i]);
            bottom = std::max(bottom, q.y[i]);
        }
        outline.push_back(q);
    }
    // Holes of one to a few groups' rows together: a band's rows cross
    // several groups once turned.
    for (int g = 0; g < groups; ++g)
        for (int n = 1; n <= kHoleGroups && g + n <= groups; ++n) {
            const int r0 = first + (end - first) * g / groups, r1 = first + (end - first) * (g + n) / groups;
            auto [h0, h1] = sharedHole(rows, r0, r1);
            if (h0 >= h1) break;
            if (flip) std::tie(h0, h1) = std::pair(tw - h1, tw - h0);
            const double x0 = (h0 + 1.5) * kx + 1 - 0.5 * dst.w, x1 = (h1 - 1.5) * kx - 1 - 0.5 * dst.w;
            const double y0 = (r0 + 1.5) * ky + 1 - 0.5 * dst.h, y1 = (r1 - 1.5) * ky - 1 - 0.5 * dst.h;
            if (x1 - x0 < kHoleMinColumns) break;  // more rows share less
            if (y0 < y1) holes.push_back(turned(x0, x1, y0, y1));
        }
    if (outline.empty()) return true;
    const int y0 = std::max(static_cast<int>(std::floor(top)) - 1, clip.y);
    const int y1 = std::min(static_cast<int>(std::ceil(bottom)) + 1, clip.y + clip.h);
    const auto cut = [&](int bands, std::vector<SDL_Rect>& kept) {
        for (int i = 0; i < bands && y0 < y1; ++i) {
            const int a = bandEdge(y0, y1, bands, i), b = bandEdge(y0, y1, bands, i + 1);
            if (a >= b) continue;
            double lo = HUGE_VAL, hi = -HUGE_VAL;
            for (const Quad& q : outline) stripOf(q, a, b, lo, hi);
            if (lo > hi) continue;
            const int x0 = std::max(static_cast<int>(std::floor(lo)) - 1, clip.x);
            const int x1 = std::min(static_cast<int>(std::ceil(hi)) + 1, clip.x + clip.w);
            if (x0 >= x1) continue;
            // The widest run of columns a hole covers on every row of the band:
            // a convex outline holds a column's stretch from a to b when it
            // holds both ends.
            int p0 = 0, p1 = 0;
            for (const Quad& q : holes) {
                double la = HUGE_VAL, ra = -HUGE_VAL, lb = HUGE_VAL, rb = -HUGE_VAL;
                stripOf(q, a, a, la, ra);
                stripOf(q, b, b, lb, rb);
                if (std::max(la, lb) > std::min(ra, rb)) continue;
                const int from = static_cast<int>(std::ceil(std::max(la, lb))) + 1;
                const int to = static_cast<int>(std::floor(std::min(ra, rb))) - 1;
                if (to - from > p1 - p0) std::tie(p0, p1) = std::pair(from, to);
            }
            p0 = std::max(p0, x0);
            p1 = std::min(p1, x1);
            if (p1 - p0 >= kHoleMinColumns) {
                keepBand(x0, p0, a, b, kept);
                keepBand(p1, x1, a, b, kept);
            } else {
                keepBand(x0, x1, a, b, kept);
            }
        }
    };
    // A turned copy shades about its own area, less where the clip cuts it.
    return cheapestBands(y0, y1, long(dst.w) * dst.h, cut, out);
}

bool detail::copyByCore(SDL_Texture* tex, const SDL_Rect& dst) {
    const auto it = state().opaqueCore.find(tex);
    if (it == state().opaqueCore.end()) return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    if (tw != dst.w || th != dst.h) return false;
    const SDL_Rect c = it->second;
    detail::sampleOneToOne(tex, true);
    auto part = [&](int x, int y, int w, int h) {
        if (w <= 0 || h <= 0) return;
        const SDL_Rect src{x, y, w, h}, at{dst.x + x, dst.y + y, w, h};
        detail::groupCopy(tex, &src, at);
    };
    part(0, 0, tw, c.y);
    part(0, c.y + c.h, tw, th - c.y - c.h);
    part(0, c.y, c.x, c.h);
    part(c.x + c.w, c.y, tw - c.x - c.w, c.h);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    part(c.x, c.y, c.w, c.h);
    SDL_SetTextureBlendMode(tex, state().blend);
    return true;
}

long detail::bandsFrom(long cost) { return std::exchange(bandCost, cost); }

}  // namespace gfx
