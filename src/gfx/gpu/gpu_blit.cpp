// Blits, rectangles, clipping and meshes of the GPU layer.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <utility>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"

namespace gfx {

namespace {

using detail::state;

// Opacity byte of an alpha; NaN counts as nothing.
Uint8 alphaByte(double alpha) {
    if (!(alpha >= 0)) return 0;
    if (alpha > 1) return 255;
    return static_cast<Uint8>(255 * alpha + 0.5);
}

double clamp01(double a) { return a >= 0 ? std::min(a, 1.0) : 0.0; }

// One channel of rgb, scaled by a clamped alpha.
Uint8 tint(unsigned rgb, int shift, double a) {
    return static_cast<Uint8>(((rgb >> shift) & 0xFF) * a + 0.5);
}

int dev(double v) { return static_cast<int>(std::lround(v * state().scale)); }

SDL_Rect place(double x, double y, double w, double h) {
    return SDL_Rect{dev(x), dev(y), dev(w), dev(h)};
}

SDL_Rect placeCentred(double cx, double cy, double w, double h) {
    return SDL_Rect{dev(cx - w / 2), dev(cy - h / 2), dev(w), dev(h)};
}

SDL_Color colourOf(unsigned rgb, Uint8 a) {
    return SDL_Color{static_cast<Uint8>(rgb >> 16 & 0xFF), static_cast<Uint8>(rgb >> 8 & 0xFF),
                     static_cast<Uint8>(rgb & 0xFF), a};
}

struct NoExtra {
    void operator()(GpuOp&) const {}
};

// Counts the call and logs it when recording; true when the call stops here
// because the recording does not pass through. extra(op) records what only
// some calls have.
template <class Extra = NoExtra>
bool logOnly(GpuOpKind kind, SDL_Texture* tex, double x, double y, double w, double h,
             double angle = 0, unsigned rgb = 0xFFFFFF, double alpha = 1, bool flip = false,
             Extra extra = {}) {
    ++state().drawCalls;
    if (!detail::recording()) return false;
    GpuOp op;
    op.kind = kind;
    op.texture = tex;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    op.angle = angle;
    op.rgb = rgb;
    op.alpha = alpha;
    op.flip = flip;
    extra(op);
    return !detail::logOp(std::move(op));
}

void modulate(SDL_Texture* tex, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    SDL_SetTextureColorMod(tex, r, g, b);
    SDL_SetTextureAlphaMod(tex, a);
}

void modulateTint(SDL_Texture* tex, unsigned rgb, double alpha, Uint8 alphaMod) {
    const double a = clamp01(alpha);
    modulate(tex, tint(rgb, 16, a), tint(rgb, 8, a), tint(rgb, 0, a), alphaMod);
}

SDL_RendererFlip flipOf(bool flip) { return flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE; }

// ---- clear margins -------------------------------------------------------
//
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
// Copies covering fewer device pixels go whole.
constexpr long kLitMinPixels = 16384;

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

// The clip rectangles a copy of a picture with the lit spans `rows` at dst
// is drawn under (see above), within clip; empty when nothing would show.
// False when the whole copy is the better deal.
bool litBands(const std::vector<detail::LitSpan>& rows, int tw, const SDL_Rect& dst, const SDL_Rect& clip,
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

// The clip rectangles of a copy at dst turned by angle degrees about its
// centre (mirrored first when flip), as litBands gives them for an unturned
// one: the lit part outlined by a few turned rectangles of rows, each
// widened by a texel and a half and a pixel, and every band of device rows
// cut to the columns those outlines reach in it, and a pixel more. Where
// the rows of one to a few of those rectangles share a clear middle, that
// middle narrowed by a texel and a half and a pixel is a turned hole: a
// band it holds from top to bottom leaves out the columns it covers there,
// and a pixel less.
bool litBandsTurned(const std::vector<detail::LitSpan>& rows, int tw, const SDL_Rect& dst, double angle, bool flip,
                    const SDL_Rect& clip, std::vector<SDL_Rect>& out) {
    out.clear();
    const int th = static_cast<int>(rows.size());
    const auto [first, end] = litRows(rows);
    if (first == end) return true;
    const double kx = double(dst.w) / tw, ky = double(dst.h) / th;
    const double cx = dst.x + 0.5 * dst.w, cy = dst.y + 0.5 * dst.h;
    const double t = angle * M_PI / 180.0, cs = std::cos(t), sn = std::sin(t);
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

// On a GPU, a blended or added copy of a picture with wide clear margins
// (turned by angle and mirrored by flip), drawn band by band by draw();
// false when it is not worth it.
template <class Draw>
bool copyLit(SDL_Texture* tex, const SDL_Rect& dst, double angle, bool flip, Draw draw) {
    if (long(dst.w) * dst.h < kLitMinPixels) return false;
    const std::vector<detail::LitSpan>* rows = detail::litRowsAsModulated(tex);
    if (!rows) return false;
    SDL_BlendMode blend;
    SDL_GetTextureBlendMode(tex, &blend);
    if (blend != state().blend && blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) return false;
    SDL_Renderer* r = state().renderer;
    const bool clipped = SDL_RenderIsClipEnabled(r);
    SDL_Rect clip{0, 0, 0, 0};
    if (clipped) {
        SDL_RenderGetClipRect(r, &clip);
    } else {
        SDL_Rect view;
        SDL_RenderGetViewport(r, &view);
        clip = {0, 0, view.w, view.h};
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    static std::vector<SDL_Rect> bands;
    const bool worth = angle == 0 && !flip ? litBands(*rows, tw, dst, clip, bands)
                                           : litBandsTurned(*rows, tw, dst, angle, flip, clip, bands);
    if (!worth) return false;
    for (const SDL_Rect& b : bands) {
        SDL_RenderSetClipRect(r, &b);
        draw();
    }
    SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
    return true;
}

// An unturned copy: blended by the layer itself where it can, else by SDL.
void plainCopy(SDL_Texture* tex, const SDL_Rect& dst) {
    if (state().software && detail::ownCopy(tex, dst)) return;
    if (!state().software) {
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        detail::sampleOneToOne(tex, tw == dst.w && th == dst.h);
        if (copyLit(tex, dst, 0, false, [&] { detail::groupCopy(tex, nullptr, dst); })) return;
    }
    detail::groupCopy(tex, nullptr, dst);
}

// On a GPU, a one-to-one copy at full alpha of a picture with an opaque
// core: the core unblended, the rim around it (the rows above and below,
// the columns beside) blended, each texel still on its own pixel. False
// when the copy is not such a one.
bool copyByCore(SDL_Texture* tex, const SDL_Rect& dst) {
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

// True when a copy of dst turned about its centre by any angle stays wholly
// outside the renderer's clip: it would draw nothing. Only asked on the CPU
// renderer, which turns the whole picture before clipping it.
bool outsideClip(const SDL_Rect& dst) {
    SDL_Renderer* r = state().renderer;
    if (!SDL_RenderIsClipEnabled(r)) return false;
    SDL_Rect clip;
    SDL_RenderGetClipRect(r, &clip);
    // Half the diagonal, and a pixel for the turned copy's rounding. Asked
    // for every copy: a plain root (hypot guards against overflows a size
    // in pixels never comes near, and costs several times more).
    const double reach = 0.5 * std::sqrt(double(dst.w) * dst.w + double(dst.h) * dst.h) + 2;
    const double cx = dst.x + 0.5 * dst.w, cy = dst.y + 0.5 * dst.h;
    return cx + reach < clip.x || cy + reach < clip.y || cx - reach > clip.x + clip.w ||
           cy - reach > clip.y + clip.h;
}

// ---- stretched copies --------------------------------------------------
//
// SDL's CPU renderer draws a picture at another size than its own by first
// stretching all of it into a fresh surface of the drawn size, then blending
// that one to one: a turned copy always (the turn works on the stretched
// surface), a plain one when it reaches past the window's edge, and, with
// smooth sampling, also when it lies wholly inside the clip. The stretch
// depends only on the picture and the size, so a copy stretched once the
// same way (SDL's own stretch into a target, nothing blended) and drawn one
// to one ends in the same pixels. Only a plain copy that stays inside the
// window but is cut by the clip stretches a part of the picture instead;
// it keeps SDL's own way, as do nearest-sampled plain copies inside the
// window, whose stretch is part of their blend.

// A stretched or turned copy asked for in this many frames is kept.
constexpr int kFramesBeforeKept = 3;

// Stretched copies may hold this many pixels, or three windows, if more.
constexpr long kStretchedPixels = 8L << 20;

long stretchBudget() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(state().renderer, &w, &h);
    return std::max(kStretchedPixels, 3L * w * h);
}

// Makes the stretched copy: tex drawn into a target of the size, unblended
// and unmodulated. Null when SDL cannot.
SDL_Texture* makeStretched(SDL_Texture* tex, int w, int h) {
    // Through the layer's own stretch, where it gives SDL's pixels: no
    // target to switch to, fill and read back.
    if (SDL_Texture* own = detail::ownMakeStretched(tex, w, h)) return own;
    SDL_Renderer* r = state().renderer;
    SDL_Texture* out = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!out) return nullptr;
    SDL_BlendMode blend;
    Uint8 cr, cg, cb, ca;
    SDL_GetTextureBlendMode(tex, &blend);
    SDL_GetTextureColorMod(tex, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(tex, &ca);
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(tex, &mode);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    bool ok = SDL_SetRenderTarget(r, out) == 0;
    const SDL_Rect all{0, 0, w, h};
    ok = ok && SDL_RenderCopy(r, tex, nullptr, &all) == 0;
    // Read back into a texture whose pixels the layer's own blending can read.
    std::vector<Uint32> px(static_cast<std::size_t>(w) * h);
    ok = ok && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) == 0;
    ok = SDL_SetRenderTarget(r, nullptr) == 0 && ok;
    SDL_SetTextureBlendMode(tex, blend);
    SDL_SetTextureColorMod(tex, cr, cg, cb);
    SDL_SetTextureAlphaMod(tex, ca);
    SDL_DestroyTexture(out);
    SDL_Texture* kept = ok ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, detail::readableAccess(), w, h) : nullptr;
    if (!kept) return nullptr;
    SDL_SetTextureScaleMode(kept, mode);  // the turn samples the way the picture would
    SDL_UpdateTexture(kept, nullptr, px.data(), w * 4);
    return kept;
}

// A kept copy of tex given tex's blend and modulation.
SDL_Texture* dressedAs(SDL_Texture* kept, SDL_Texture* tex) {
    SDL_BlendMode blend;
    Uint8 cr, cg, cb, ca;
    SDL_GetTextureBlendMode(tex, &blend);
    SDL_GetTextureColorMod(tex, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(tex, &ca);
    SDL_SetTextureBlendMode(kept, blend);
    SDL_SetTextureColorMod(kept, cr, cg, cb);
    SDL_SetTextureAlphaMod(kept, ca);
    return kept;
}

// ---- stretched copies on a GPU ------------------------------------------
//
// A GPU shades a smoothly stretched copy at about one and a half times the
// cost of a one-to-one copy per pixel (llvmpipe fetches and mixes four
// texels for each). A big plain copy drawn again and again at one size (the
// fog's lights, a ground tile one row taller than its picture) is stretched
// once into a target the same way, unblended, and then drawn one to one
// with nearest sampling: each pixel takes the texel holding its smooth
// sample, rounded to a byte once more at most.

// Smaller copies keep the picture: the savings would not pay for breaking
// the runs of one picture the renderer draws as one.
constexpr long kGpuStretchMinPixels = 1L << 16;

// While one lives, tex draws plain: unblended, unmodulated; its own blend
// and modulation come back after.
class DrawnPlain {
public:
    explicit DrawnPlain(SDL_Texture* tex) : tex_(tex) {
        SDL_GetTextureBlendMode(tex_, &blend_);
        SDL_GetTextureColorMod(tex_, &r_, &g_, &b_);
        SDL_GetTextureAlphaMod(tex_, &a_);
        SDL_SetTextureBlendMode(tex_, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(tex_, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex_, 255);
    }
    ~DrawnPlain() {
        SDL_SetTextureBlendMode(tex_, blend_);
        SDL_SetTextureColorMod(tex_, r_, g_, b_);
        SDL_SetTextureAlphaMod(tex_, a_);
    }
    DrawnPlain(const DrawnPlain&) = delete;
    DrawnPlain& operator=(const DrawnPlain&) = delete;

private:
    SDL_Texture* tex_;
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
    Uint8 r_ = 255, g_ = 255, b_ = 255, a_ = 255;
};

// The stretched copy as a target texture, sampled nearest; with the lit
// rows of a picture with clear margins read back from it. Null when SDL
// cannot.
SDL_Texture* makeStretchedOnGpu(SDL_Texture* tex, int w, int h) {
    SDL_Renderer* r = state().renderer;
    // Held copies go first: they were drawn before the target is bound.
    detail::flushGrouped();
    SDL_Texture* out = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!out) return nullptr;
    bool ok = false;
    std::vector<Uint32> px;
    {
        const DrawnPlain plain(tex);
        ok = SDL_SetRenderTarget(r, out) == 0;
        const SDL_Rect all{0, 0, w, h};
        ok = ok && SDL_RenderCopy(r, tex, nullptr, &all) == 0;
        if (ok && state().litRows.count(tex)) {
            px.resize(static_cast<std::size_t>(w) * h);
            if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) != 0) px.clear();
        }
        ok = SDL_SetRenderTarget(r, nullptr) == 0 && ok;
    }
    if (!ok) {
        SDL_DestroyTexture(out);
        return nullptr;
    }
    SDL_SetTextureScaleMode(out, SDL_ScaleModeNearest);
    if (!px.empty()) detail::noteLitRows(out, px.data(), w, w, h);
    return out;
}

// The copy of tex kept stretched to dst's size, counting this frame's ask:
// made with make once ready(entry, first ask ever) says so and the budget
// has room for it (with later, queued to be made at the next frame's
// start); tex while there is none.
template <class Make, class Ready>
SDL_Texture* keptStretch(SDL_Texture* tex, const SDL_Rect& dst, Make make, Ready ready, bool later = false) {
    detail::State& s = state();
    const auto [it, fresh] = s.stretched.try_emplace({tex, dst.w, dst.h});
    detail::Stretched& e = it->second;
    if (fresh || e.lastUsed != s.frame) ++e.framesAsked;
    e.lastUsed = s.frame;
    if (!e.texture) {
        if (e.queued || !ready(e, fresh)) return tex;
        const long px = long(dst.w) * dst.h;
        if (s.stretchedPixels + px > stretchBudget()) return tex;
        if (later) {
            e.queued = true;
            s.stretchQueue.push_back(it->first);
            return tex;
        }
        e.texture = make(tex, dst.w, dst.h);
        if (!e.texture) return tex;
        s.stretchedPixels += px;
    }
    return dressedAs(e.texture, tex);
}

// stretchedFor on a GPU, for an unturned copy.
SDL_Texture* gpuStretchedFor(SDL_Texture* tex, const SDL_Rect& dst) {
    detail::State& s = state();
    if (long(dst.w) * dst.h < kGpuStretchMinPixels) return tex;
    SDL_Renderer* r = s.renderer;
    if (SDL_GetRenderTarget(r)) return tex;  // switching targets would lose the clip
    int tw = 0, th = 0, access = 0;
    if (SDL_QueryTexture(tex, nullptr, &access, &tw, &th) != 0 || (tw == dst.w && th == dst.h)) return tex;
    // A target's pixels change in place.
    if (access == SDL_TEXTUREACCESS_TARGET) return tex;
    detail::sampleOneToOne(tex, false);
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(tex, &mode);
    if (mode == SDL_ScaleModeNearest) return tex;  // as cheap as a copy one to one
    // Made at the next frame's start: switching to a target mid-frame makes
    // a GL driver such as llvmpipe finish every pixel drawn so far first,
    // and the frame waits the whole time (10-15 ms at 1080p in a fight).
    return keptStretch(
        tex, dst, makeStretchedOnGpu,
        [](const detail::Stretched& e, bool) { return e.framesAsked >= kFramesBeforeKept; }, true);
}

// What to hand SDL for tex drawn at dst: a stretched copy carrying tex's
// blend and modulation when one is held or worth making (its size asked
// for before), else tex. turned: the copy is turned or mirrored.
SDL_Texture* stretchedFor(SDL_Texture* tex, const SDL_Rect& dst, bool turned) {
    detail::State& s = state();
    if (!s.stretchOn || dst.w <= 0 || dst.h <= 0) return tex;
    if (!s.software) return turned ? tex : gpuStretchedFor(tex, dst);
    SDL_Renderer* r = s.renderer;
    if (SDL_GetRenderTarget(r)) return tex;  // switching targets would lose the clip
    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || (tw == dst.w && th == dst.h)) return tex;
    if (!turned) {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(r, &ow, &oh);
        const bool pastEdge = dst.x < 0 || dst.y < 0 || dst.x + dst.w > ow || dst.y + dst.h > oh;
        if (!pastEdge) {
            SDL_ScaleMode mode = SDL_ScaleModeNearest;
            SDL_GetTextureScaleMode(tex, &mode);
            if (mode == SDL_ScaleModeNearest) return tex;
            if (SDL_RenderIsClipEnabled(r)) {
                SDL_Rect clip;
                SDL_RenderGetClipRect(r, &clip);
                if (dst.x < clip.x || dst.y < clip.y || dst.x + dst.w > clip.x + clip.w ||
                    dst.y + dst.h > clip.y + clip.h)
                    return tex;
            }
        }
    }
    // Where the layer blends and turns itself, kept only once asked for in
    // a third frame, as turned copies are: sizes that change every frame or
    // two (a gate rushing at the camera, drawn twice at one size in a frame)
    // would otherwise be stretched whole, allocated and uploaded for a
    // frame's use. SDL's own turns make their kept turn from a stretch kept
    // at its second request.
    return keptStretch(tex, dst, makeStretched, [&](const detail::Stretched& e, bool fresh) {
        return s.ownBlend ? e.framesAsked >= kFramesBeforeKept : !fresh;
    });
}

// ---- turned copies ------------------------------------------------------
//
// A turned copy on the CPU renderer is the (stretched) picture turned into
// a fresh surface, then blended one to one with the texture's modulation.
// Turned once into a clear target without blending, the same surface's
// pixels land there unchanged; cut to the pixels that hold anything (a clear
// pixel blends or adds nothing) and drawn one to one, the copy ends in the
// same pixels. Kept for copies asked for at the same size and angle in a
// third frame.

// The turned copy of tex at dst, made now; false when SDL cannot.
bool makeTurned(SDL_Texture* tex, const SDL_Rect& dst, double angle, bool flip, detail::Turned& out) {
    if (detail::ownMakeTurned(tex, dst, angle, flip, out)) return true;
    SDL_Renderer* r = state().renderer;
    SDL_Texture* src = stretchedFor(tex, dst, true);
    const int side = static_cast<int>(std::ceil(std::hypot(double(dst.w), double(dst.h)))) + 8;
    SDL_Texture* canvas = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side, side);
    if (!canvas) return false;
    const SDL_Rect at{(side - dst.w) / 2, (side - dst.h) / 2, dst.w, dst.h};
    std::vector<Uint32> px(static_cast<std::size_t>(side) * side);
    bool ok = false;
    {
        const DrawnPlain plain(src);
        ok = SDL_SetRenderTarget(r, canvas) == 0;
        ok = ok && SDL_RenderCopyEx(r, src, nullptr, &at, angle, nullptr, flipOf(flip)) == 0;
        ok = ok && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), side * 4) == 0;
        ok = SDL_SetRenderTarget(r, nullptr) == 0 && ok;
    }
    SDL_DestroyTexture(canvas);
    if (!ok) return false;
    int x0 = side, y0 = side, x1 = -1, y1 = -1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (px[static_cast<std::size_t>(y) * side + x]) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    out.made = true;
    if (x1 < 0) return true;  // nothing to draw
    out.w = x1 - x0 + 1;
    out.h = y1 - y0 + 1;
    out.dx = x0 - at.x;
    out.dy = y0 - at.y;
    out.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, detail::readableAccess(), out.w, out.h);
    if (!out.texture) return false;
    SDL_UpdateTexture(out.texture, nullptr, px.data() + static_cast<std::size_t>(y0) * side + x0, side * 4);
    return true;
}

// A turned copy whose turned box is more than this many times its own
// area is not kept.
constexpr double kSparseTurn = 4;

// True when a w x h copy turned by angle fills only a sliver of its turned
// box (a long thin strip turned steeply, as a beam's warning line is): a
// kept copy would be that whole box to turn, scan and blend every frame,
// up to several frames' time for a line across the field, where the
// layer's own turn on each call touches only the sliver. Either way the
// pixels are the same.
bool sparseTurn(const SDL_Rect& dst, double angle) {
    const double a = angle * (M_PI / 180);
    const double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    const double w = dst.w, h = dst.h;
    return (w * c + h * s) * (w * s + h * c) > kSparseTurn * w * h;
}

// Draws the turned copy from the kept one when there is one (or makes it
// at the second request); false when SDL must turn it itself.
bool drawTurned(SDL_Texture* tex, const SDL_Rect& dst, double angle, bool flip) {
    detail::State& s = state();
    if (!s.stretchOn || SDL_GetRenderTarget(s.renderer)) return false;
    if (s.turnChecked > 0 && sparseTurn(dst, angle)) return false;
    SDL_BlendMode blend;
    SDL_GetTextureBlendMode(tex, &blend);
    // A clear pixel changes nothing only when blended or added.
    if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) return false;
    const auto [it, fresh] = s.turned.try_emplace({tex, dst.w, dst.h, angle, flip});
    detail::Turned& e = it->second;
    if (fresh || e.lastUsed != s.frame) ++e.framesAsked;
    e.lastUsed = s.frame;
    // Kept only once asked for in a third frame: most turned copies hold
    // their angle for a frame or two (a wing and its glow drawn alike, a
    // turn that moves every other frame), and turning one whole, scanning
    // and uploading it costs more than the few copies it would serve.
    if (!e.made && e.framesAsked < kFramesBeforeKept) return false;
    if (!e.made) {
        const long side = static_cast<long>(std::hypot(double(dst.w), double(dst.h))) + 9;
        if (s.stretchedPixels + side * side > stretchBudget()) return false;
        if (!makeTurned(tex, dst, angle, flip, e)) {
            if (e.texture) SDL_DestroyTexture(e.texture);
            e = detail::Turned{};
            e.lastUsed = s.frame;
            return false;
        }
        // Making may start the entry afresh; unstamped, the next frame's
        // sweep would take it, and it would be made again every third frame.
        e.lastUsed = s.frame;
        e.framesAsked = std::max(e.framesAsked, kFramesBeforeKept);
        s.stretchedPixels += long(e.w) * e.h;
    }
    if (!e.texture) return true;
    Uint8 cr, cg, cb, ca;
    SDL_GetTextureColorMod(tex, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(tex, &ca);
    SDL_SetTextureBlendMode(e.texture, blend);
    SDL_SetTextureColorMod(e.texture, cr, cg, cb);
    SDL_SetTextureAlphaMod(e.texture, ca);
    const SDL_Rect at{dst.x + e.dx, dst.y + e.dy, e.w, e.h};
    plainCopy(e.texture, at);
    return true;
}

// A centred turned copy. On the CPU renderer an unturned one goes the plain
// way: the turned path would scale, copy the picture unturned and then
// blend it, with the same pixels at the end.
void copyEx(SDL_Texture* tex, const SDL_Rect& dst, double angle, bool flip) {
    SDL_Renderer* r = state().renderer;
    if (state().software && (outsideClip(dst) || detail::softCopy(tex, dst, angle, flip))) return;
    const detail::SoftAside aside(tex, dst, angle);
    if (state().software) {
        if (angle == 0 && !flip) {
            plainCopy(stretchedFor(tex, dst, false), dst);
            return;
        }
        if (drawTurned(tex, dst, angle, flip)) return;
    }
    SDL_Texture* src = stretchedFor(tex, dst, true);
    if (state().software && detail::ownTurned(src, dst, angle, flip)) return;
    const auto draw = [&] {
        if (state().software) {
            detail::settleOwn();
            SDL_RenderCopyEx(r, src, nullptr, &dst, angle, nullptr, flipOf(flip));
        } else {
            detail::groupCopyEx(src, dst, angle, nullptr, flipOf(flip));
        }
    };
    if (!state().software) {
        detail::sampleOneToOne(src, false);
        if (copyLit(src, dst, angle, flip, draw)) return;
    }
    draw();
}

bool bound(SDL_Texture* tex) { return tex && state().renderer; }

}  // namespace

namespace detail {

namespace {

// A word of a key mixed into h.
std::size_t mixIn(std::size_t h, std::uint64_t v) {
    v *= 0x9E3779B97F4A7C15ull;
    v ^= v >> 32;
    return h ^ (std::size_t(v) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

}  // namespace

std::size_t StretchKeyHash::operator()(const StretchKey& k) const noexcept {
    const auto [tex, w, h] = k;
    std::size_t v = mixIn(0, reinterpret_cast<std::uintptr_t>(tex));
    return mixIn(v, std::uint64_t(std::uint32_t(w)) << 32 | std::uint32_t(h));
}

std::size_t TurnKeyHash::operator()(const TurnKey& k) const noexcept {
    const auto [tex, w, h, angle, flip] = k;
    std::size_t v = StretchKeyHash{}({tex, w, h});
    const double a = angle == 0 ? 0.0 : angle;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &a, sizeof bits);
    return mixIn(mixIn(v, bits), flip);
}

namespace {

// Ends a kept stretched copy; on a GPU held copies may still take it.
void destroyKept(SDL_Texture* kept) {
    if (!state().software) {
        flushGrouped();
        state().litRows.erase(kept);
        state().faintRows.erase(kept);
    }
    SDL_DestroyTexture(kept);
}

}  // namespace

void dropStretched(SDL_Texture* tex) {
    // Held copies may read the copies kept of it.
    settleOwn();
    State& s = state();
    // Rare (a picture painted anew or destroyed): a walk over all of them.
    for (auto it = s.turned.begin(); it != s.turned.end();) {
        if (std::get<0>(it->first) != tex) {
            ++it;
            continue;
        }
        if (it->second.texture) {
            SDL_DestroyTexture(it->second.texture);
            s.stretchedPixels -= long(it->second.w) * it->second.h;
        }
        it = s.turned.erase(it);
    }
    for (auto it = s.stretched.begin(); it != s.stretched.end();) {
        if (std::get<0>(it->first) != tex) {
            ++it;
            continue;
        }
        if (it->second.texture) {
            destroyKept(it->second.texture);
            s.stretchedPixels -= long(std::get<1>(it->first)) * std::get<2>(it->first);
        }
        it = s.stretched.erase(it);
    }
}

void destroyTexture(SDL_Texture* tex) {
    flushGrouped();
    dropSheetsOf(tex);
    dropStretched(tex);
    state().opaqueCore.erase(tex);
    state().litRows.erase(tex);
    state().faintRows.erase(tex);
    state().litBox.erase(tex);
    SDL_DestroyTexture(tex);
}

void clearStretched() {
    settleOwn();
    State& s = state();
    s.stretchQueue.clear();
    for (auto& [key, e] : s.turned)
        if (e.texture) SDL_DestroyTexture(e.texture);
    s.turned.clear();
    for (auto& [key, e] : s.stretched)
        if (e.texture) destroyKept(e.texture);
    s.stretched.clear();
    s.stretchedPixels = 0;
}

void sweepStretched() {
    settleOwn();
    State& s = state();
    for (auto it = s.turned.begin(); it != s.turned.end();) {
        if (it->second.lastUsed >= s.frame - 1) {
            ++it;
            continue;
        }
        if (it->second.texture) {
            SDL_DestroyTexture(it->second.texture);
            s.stretchedPixels -= long(it->second.w) * it->second.h;
        }
        it = s.turned.erase(it);
    }
    for (auto it = s.stretched.begin(); it != s.stretched.end();) {
        if (it->second.lastUsed >= s.frame - 1) {
            ++it;
            continue;
        }
        if (it->second.texture) {
            destroyKept(it->second.texture);
            s.stretchedPixels -= long(std::get<1>(it->first)) * std::get<2>(it->first);
        }
        it = s.stretched.erase(it);
    }
}

void makeQueuedStretched() {
    State& s = state();
    for (const StretchKey& k : s.stretchQueue) {
        const auto it = s.stretched.find(k);
        // Swept, dropped with its picture, or asked for anew since.
        if (it == s.stretched.end() || !it->second.queued) continue;
        Stretched& e = it->second;
        e.queued = false;
        if (e.texture || !s.renderer || SDL_GetRenderTarget(s.renderer)) continue;
        const auto [tex, w, h] = k;
        const long px = long(w) * h;
        if (s.stretchedPixels + px > stretchBudget()) continue;
        e.texture = makeStretchedOnGpu(tex, w, h);
        if (e.texture) s.stretchedPixels += px;
    }
    s.stretchQueue.clear();
}

}  // namespace detail

long detail::bandsFrom(long cost) { return std::exchange(bandCost, cost); }

void gpuStretchedCopies(bool on) {
    state().stretchOn = on;
    if (!on) detail::clearStretched();
}

int gpuStretchedCount() {
    int n = 0;
    for (const auto& [key, e] : state().stretched) n += e.texture != nullptr;
    for (const auto& [key, e] : state().turned) n += e.texture != nullptr;
    return n;
}

void gpuBlit(SDL_Texture* tex, double x, double y, double w, double h, double alpha) {
    if (!bound(tex) || logOnly(GpuOpKind::Blit, tex, x, y, w, h, 0, 0xFFFFFF, alpha)) return;
    const Uint8 a = alphaByte(alpha);
    modulate(tex, a, a, a, a);
    const SDL_Rect d = place(x, y, w, h);
    if (a == 255 && !state().software && detail::isOpaque(tex)) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        plainCopy(stretchedFor(tex, d, false), d);
        SDL_SetTextureBlendMode(tex, state().blend);
        return;
    }
    if (a == 255 && !state().software && copyByCore(tex, d)) return;
    plainCopy(stretchedFor(tex, d, false), d);
}

void gpuBlitTinted(SDL_Texture* tex, double x, double y, double w, double h, unsigned rgb,
                   double alpha) {
    if (!bound(tex) || logOnly(GpuOpKind::BlitTinted, tex, x, y, w, h, 0, rgb, alpha)) return;
    modulateTint(tex, rgb, alpha, alphaByte(alpha));
    const SDL_Rect d = place(x, y, w, h);
    plainCopy(stretchedFor(tex, d, false), d);
}

void gpuBlitAdditive(SDL_Texture* tex, double x, double y, double w, double h, unsigned rgb,
                     double alpha) {
    if (!bound(tex) || logOnly(GpuOpKind::BlitAdditive, tex, x, y, w, h, 0, rgb, alpha)) return;
    modulateTint(tex, rgb, alpha, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    const SDL_Rect d = place(x, y, w, h);
    if (!detail::softCopy(tex, d, 0, false)) {
        const detail::SoftAside aside(tex, d, 0);
        plainCopy(stretchedFor(tex, d, false), d);
    }
    SDL_SetTextureBlendMode(tex, state().blend);
}

void gpuBlitRotated(SDL_Texture* tex, double cx, double cy, double w, double h, double angleDeg,
                    double alpha) {
    if (!bound(tex) ||
        logOnly(GpuOpKind::BlitRotated, tex, cx, cy, w, h, angleDeg, 0xFFFFFF, alpha))
        return;
    const Uint8 a = alphaByte(alpha);
    modulate(tex, a, a, a, a);
    copyEx(tex, placeCentred(cx, cy, w, h), angleDeg, false);
}

void gpuBlitAdditiveRotated(SDL_Texture* tex, double cx, double cy, double w, double h,
                            double angleDeg, unsigned rgb, double alpha, bool flip) {
    if (!bound(tex) ||
        logOnly(GpuOpKind::BlitAdditiveRotated, tex, cx, cy, w, h, angleDeg, rgb, alpha, flip))
        return;
    modulateTint(tex, rgb, alpha, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    copyEx(tex, placeCentred(cx, cy, w, h), angleDeg, flip);
    SDL_SetTextureBlendMode(tex, state().blend);
}

void gpuBlitTintedRotated(SDL_Texture* tex, double cx, double cy, double w, double h,
                          double angleDeg, unsigned rgb, double alpha, bool flip) {
    if (!bound(tex) ||
        logOnly(GpuOpKind::BlitTintedRotated, tex, cx, cy, w, h, angleDeg, rgb, alpha, flip))
        return;
    modulateTint(tex, rgb, alpha, alphaByte(alpha));
    copyEx(tex, placeCentred(cx, cy, w, h), angleDeg, flip);
}

void gpuBlitMirrored(SDL_Texture* tex, double cx, double cy, double w, double h, double angleDeg,
                     bool flip, double alpha) {
    if (!bound(tex) ||
        logOnly(GpuOpKind::BlitMirrored, tex, cx, cy, w, h, angleDeg, 0xFFFFFF, alpha, flip))
        return;
    const Uint8 a = alphaByte(alpha);
    modulate(tex, a, a, a, a);
    copyEx(tex, placeCentred(cx, cy, w, h), angleDeg, flip);
}

void gpuBlitPivot(SDL_Texture* tex, double x, double y, double w, double h, double pivotX,
                  double pivotY, double angleDeg, bool flip, double alpha) {
    const auto withPivot = [&](GpuOp& op) {
        op.pivotX = pivotX;
        op.pivotY = pivotY;
    };
    if (!bound(tex) ||
        logOnly(GpuOpKind::BlitPivot, tex, x, y, w, h, angleDeg, 0xFFFFFF, alpha, flip, withPivot))
        return;
    const Uint8 a = alphaByte(alpha);
    modulate(tex, a, a, a, a);
    const SDL_Point pivot{dev(pivotX), dev(pivotY)};
    const SDL_Rect d = place(x, y, w, h);
    if (!state().software) detail::sampleOneToOne(tex, false);
    detail::groupCopyEx(tex, d, angleDeg, &pivot, flipOf(flip));
}

void gpuBlitMultiply(SDL_Texture* tex, double x, double y, double w, double h) {
    if (!bound(tex) || logOnly(GpuOpKind::BlitMultiply, tex, x, y, w, h)) return;
    modulate(tex, 255, 255, 255, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_MOD);
    const SDL_Rect d = place(x, y, w, h);
    if (!state().software) detail::sampleOneToOne(tex, false);
    detail::groupCopy(stretchedFor(tex, d, false), nullptr, d);  // MOD: SDL's own
    SDL_SetTextureBlendMode(tex, state().blend);
}

void gpuSetClip(double x, double y, double w, double h) {
    SDL_Renderer* r = state().renderer;
    if (!r) return;
    if (detail::recording()) {
        GpuOp op;
        op.kind = GpuOpKind::SetClip;
        op.x = x;
        op.y = y;
        op.w = w;
        op.h = h;
        if (!detail::logOp(std::move(op))) return;
    }
    const SDL_Rect clip = place(x, y, w, h);
    SDL_RenderSetClipRect(r, &clip);
}

void gpuClearClip() {
    SDL_Renderer* r = state().renderer;
    if (!r) return;
    if (detail::recording()) {
        GpuOp op;
        op.kind = GpuOpKind::ClearClip;
        if (!detail::logOp(std::move(op))) return;
    }
    SDL_RenderSetClipRect(r, nullptr);
}

namespace {

// The parts of area within the clip that no copy covers, each row of the
// grid the rectangles' edges cut it into merged into runs; false when
// that cannot be known: no GPU renderer, no clip, or a copy not wholly
// opaque.
bool uncoveredParts(const std::vector<GpuCopyAt>& copies, const SDL_Rect& area, std::vector<SDL_Rect>& out) {
    out.clear();
    SDL_Renderer* r = state().renderer;
    if (!r || state().software || !SDL_RenderIsClipEnabled(r)) return false;
    SDL_Rect clip, open;
    SDL_RenderGetClipRect(r, &clip);
    if (!SDL_IntersectRect(&area, &clip, &open)) return true;  // nothing of it shows anyway
    std::vector<SDL_Rect> at;
    for (const GpuCopyAt& c : copies) {
        if (!c.tex || !detail::isOpaque(c.tex)) return false;
        const SDL_Rect d = place(c.x, c.y, c.w, c.h);
        SDL_Rect part;
        if (SDL_IntersectRect(&d, &open, &part)) at.push_back(part);
    }
    // Every cell of the grid the rectangles' edges cut the open part into
    // lies wholly inside or wholly outside each rectangle.
    std::vector<int> xs{open.x, open.x + open.w}, ys{open.y, open.y + open.h};
    for (const SDL_Rect& a : at) {
        xs.insert(xs.end(), {a.x, a.x + a.w});
        ys.insert(ys.end(), {a.y, a.y + a.h});
    }
    for (auto* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    for (std::size_t j = 0; j + 1 < ys.size(); ++j)
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const bool covered = std::any_of(at.begin(), at.end(), [&](const SDL_Rect& a) {
                return a.x <= xs[i] && xs[i + 1] <= a.x + a.w && a.y <= ys[j] && ys[j + 1] <= a.y + a.h;
            });
            if (covered) continue;
            SDL_Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            SDL_Rect* last = out.empty() ? nullptr : &out.back();
            if (last && last->y == cell.y && last->h == cell.h && last->x + last->w == cell.x)
                last->w += cell.w;
            else
                out.push_back(cell);
        }
    return true;
}

}  // namespace

bool gpuCopiesHideClip(const std::vector<GpuCopyAt>& copies) {
    SDL_Renderer* r = state().renderer;
    if (!r || !SDL_RenderIsClipEnabled(r)) return false;
    SDL_Rect clip;
    SDL_RenderGetClipRect(r, &clip);
    std::vector<SDL_Rect> open;
    return uncoveredParts(copies, clip, open) && open.empty();
}

namespace {

// Rectangles take straight colour: the renderer's draw blend, not the layer's.
bool prepareRect(GpuOpKind kind, double x, double y, double w, double h, unsigned rgb,
                 double alpha) {
    SDL_Renderer* r = state().renderer;
    if (!r || !(w > 0) || !(h > 0) || logOnly(kind, nullptr, x, y, w, h, 0, rgb, alpha))
        return false;
    detail::flushGrouped();
    const SDL_Color c = colourOf(rgb, alphaByte(alpha));
    // An opaque colour replaces what is under it either way; unblended it
    // is a plain fill.
    SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    return true;
}

}  // namespace

void gpuFillRect(double x, double y, double w, double h, unsigned rgb, double alpha) {
    if (!prepareRect(GpuOpKind::FillRect, x, y, w, h, rgb, alpha)) return;
    const SDL_Rect d = place(x, y, w, h);
    const SDL_Color c = colourOf(rgb, alphaByte(alpha));
    if (c.a < 255 && detail::ownFill(d, c)) return;
    SDL_RenderFillRect(state().renderer, &d);
}

void gpuFillUnder(double x, double y, double w, double h, unsigned rgb, double alpha,
                  const std::vector<GpuCopyAt>& copies) {
    if (gpuCopiesHideClip(copies)) return;
    if (!prepareRect(GpuOpKind::FillRect, x, y, w, h, rgb, alpha)) return;
    const SDL_Rect d = place(x, y, w, h);
    static std::vector<SDL_Rect> open;
    if (uncoveredParts(copies, d, open)) {
        for (const SDL_Rect& part : open) SDL_RenderFillRect(state().renderer, &part);
        return;
    }
    const SDL_Color c = colourOf(rgb, alphaByte(alpha));
    if (c.a < 255 && detail::ownFill(d, c)) return;
    SDL_RenderFillRect(state().renderer, &d);
}

void gpuStrokeRect(double x, double y, double w, double h, unsigned rgb, double alpha) {
    if (!prepareRect(GpuOpKind::StrokeRect, x, y, w, h, rgb, alpha)) return;
    const SDL_Rect d = place(x, y, w, h);
    SDL_RenderDrawRect(state().renderer, &d);
}

void buildWarpMesh(double cx, double cy, double w, double h, double angleDeg, double scale,
                   SDL_Color colour, WarpFn warp, const void* ctx, int grid,
                   std::vector<SDL_Vertex>& verts, std::vector<int>& idx) {
    // 32 cells per side already bend a creature smoothly; more only costs.
    const int n = std::clamp(grid, 1, 32);
    const double theta = angleDeg * M_PI / 180.0;
    const double sn = std::sin(theta), cs = std::cos(theta);
    const float fs = static_cast<float>(scale);
    verts.clear();
    idx.clear();
    for (int j = 0; j <= n; ++j) {
        const double v = static_cast<double>(j) / n;
        for (int i = 0; i <= n; ++i) {
            const double u = static_cast<double>(i) / n;
            double dx = 0, dy = 0;
            if (warp) warp(u, v, ctx, &dx, &dy);
            const double lx = (u - 0.5 + dx) * w;
            const double ly = (v - 0.5 + dy) * h;
            SDL_Vertex vx;
            vx.position.x = static_cast<float>(cx + lx * cs - ly * sn) * fs;
            vx.position.y = static_cast<float>(cy + lx * sn + ly * cs) * fs;
            vx.color = colour;
            vx.tex_coord.x = static_cast<float>(u);
            vx.tex_coord.y = static_cast<float>(v);
            verts.push_back(vx);
        }
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const int k = j * (n + 1) + i;
            for (int t : {k, k + 1, k + n + 2, k, k + n + 2, k + n + 1}) idx.push_back(t);
        }
    }
}

namespace {

// Texels on either side of a mesh cell's own that its smooth samples may
// still read, with one more against the GPU's rounding.
constexpr int kCellReach = 2;

// True when every texel of the columns [c0, c1) in the rows [r0, r1) is
// clear by the lit spans rows.
bool clearCell(const std::vector<detail::LitSpan>& rows, int r0, int r1, int c0, int c1) {
    for (int r = r0; r < r1; ++r)
        if (rows[r].first < rows[r].end && rows[r].first < c1 && c0 < rows[r].end) return false;
    return true;
}

}  // namespace

void detail::dropClearCells(SDL_Texture* tex, int grid, std::vector<int>& idx) {
    const auto it = state().litRows.find(tex);
    if (it == state().litRows.end()) return;
    const std::vector<detail::LitSpan>& rows = it->second;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || th != static_cast<int>(rows.size())) return;
    // The cells as buildWarpMesh lays them: row by row, six indices each.
    // A cell whose texels, and those its samples reach beside them, are
    // all clear blends or adds nothing under any modulation.
    const int n = std::clamp(grid, 1, 32);
    if (idx.size() != std::size_t(6) * n * n) return;
    std::size_t out = 0;
    for (int j = 0; j < n; ++j) {
        const int r0 = std::max(0, static_cast<int>(std::floor(double(j) * th / n)) - kCellReach);
        const int r1 = std::min(th, static_cast<int>(std::ceil(double(j + 1) * th / n)) + kCellReach);
        for (int i = 0; i < n; ++i) {
            const int c0 = std::max(0, static_cast<int>(std::floor(double(i) * tw / n)) - kCellReach);
            const int c1 = std::min(tw, static_cast<int>(std::ceil(double(i + 1) * tw / n)) + kCellReach);
            const std::size_t at = std::size_t(6) * (std::size_t(j) * n + i);
            if (clearCell(rows, r0, r1, c0, c1)) continue;
            for (int k = 0; k < 6; ++k) idx[out++] = idx[at + k];
        }
    }
    idx.resize(out);
}

void gpuBlitWarped(SDL_Texture* tex, double cx, double cy, double w, double h, double angleDeg,
                   WarpBlend blend, unsigned rgb, double alpha, WarpFn warp, const void* ctx,
                   int grid) {
    const auto withGrid = [&](GpuOp& op) {
        op.mode = static_cast<int>(blend);
        op.count = grid;
    };
    if (!bound(tex) ||
        logOnly(GpuOpKind::Warped, tex, cx, cy, w, h, angleDeg, rgb, alpha, false, withGrid))
        return;
    const double a = clamp01(alpha);
    const Uint8 A = alphaByte(alpha);
    SDL_Color colour;
    switch (blend) {
        case WarpBlend::Normal:
            colour = SDL_Color{A, A, A, A};
            break;
        case WarpBlend::Additive:
            colour = SDL_Color{tint(rgb, 16, a), tint(rgb, 8, a), tint(rgb, 0, a), 255};
            break;
        default:
            colour = SDL_Color{tint(rgb, 16, a), tint(rgb, 8, a), tint(rgb, 0, a), A};
            break;
    }
    detail::flushGrouped();
    modulate(tex, 255, 255, 255, 255);
    if (blend == WarpBlend::Additive) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    if (!state().software) detail::sampleOneToOne(tex, false);

    // Per thread and reused, so a busy frame of bending creatures allocates
    // nothing after the first one.
    thread_local std::vector<SDL_Vertex> verts;
    thread_local std::vector<int> idx;
    buildWarpMesh(cx, cy, w, h, angleDeg, state().scale, colour, warp, ctx, grid, verts, idx);
    if (!state().software && !detail::recording()) detail::dropClearCells(tex, grid, idx);
    if (idx.empty()) {
        if (blend == WarpBlend::Additive) SDL_SetTextureBlendMode(tex, state().blend);
        return;
    }
    const int nv = static_cast<int>(verts.size()), ni = static_cast<int>(idx.size());
    // A recording leaves the mesh to SDL, so its pixels stand as the reference.
    const bool own = !detail::recording() &&
                     gpuBlitTriangles(state().renderer, tex, verts.data(), nv, idx.data(), ni);
    if (!own) SDL_RenderGeometry(state().renderer, tex, verts.data(), nv, idx.data(), ni);
    if (blend == WarpBlend::Additive) SDL_SetTextureBlendMode(tex, state().blend);
}

bool buildShadeBand(const std::vector<double>& xs, const std::vector<double>& ys,
                    const std::vector<double>& zs, double floor, unsigned rgb, double alpha,
                    double scale, std::vector<SDL_Vertex>& verts, std::vector<int>& idx) {
    verts.clear();
    idx.clear();
    const std::size_t n = xs.size();
    if (n < 2 || ys.size() != n || zs.size() != n) return false;
    const SDL_Color edge = colourOf(rgb, 0);
    const SDL_Color body = colourOf(rgb, alphaByte(alpha));
    auto vertex = [&](double x, double y, SDL_Color c) {
        SDL_Vertex v;
        v.position.x = static_cast<float>(x * scale);
        v.position.y = static_cast<float>(y * scale);
        v.color = c;
        v.tex_coord.x = 0;
        v.tex_coord.y = 0;
        verts.push_back(v);
    };
    for (std::size_t k = 0; k < n; ++k) {
        vertex(xs[k], ys[k], edge);
        vertex(xs[k], zs[k] <= ys[k] ? ys[k] : zs[k], body);
        vertex(xs[k], zs[k] > floor ? zs[k] : floor, body);
    }
    for (int k = 1; k < static_cast<int>(n); ++k) {
        const int p = 3 * (k - 1), q = 3 * k;
        for (int t : {p, q, q + 1, p, q + 1, p + 1, p + 1, q + 1, q + 2, p + 1, q + 2, p + 2})
            idx.push_back(t);
    }
    return true;
}

void gpuShadeBand(const std::vector<double>& xs, const std::vector<double>& ys,
                  const std::vector<double>& zs, double floor, unsigned rgb, double alpha) {
    SDL_Renderer* r = state().renderer;
    if (!r) return;
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    if (!buildShadeBand(xs, ys, zs, floor, rgb, alpha, state().scale, verts, idx)) return;
    ++state().drawCalls;
    if (detail::recording()) {
        GpuOp op;
        op.kind = GpuOpKind::ShadeBand;
        op.rgb = rgb;
        op.alpha = alpha;
        op.count = static_cast<int>(xs.size());
        op.floor = floor;
        if (!detail::logOp(std::move(op))) return;
    }
    detail::flushGrouped();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

bool hasGeometry() { return true; }

int renderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                   int vertexCount, const int* indices, int indexCount) {
    if (detail::recording()) {
        GpuOp op;
        op.kind = GpuOpKind::Geometry;
        op.texture = texture;
        op.count = vertexCount;
        if (!detail::logOp(std::move(op))) return 0;
    }
    detail::flushGrouped();
    if (texture && !state().software) detail::sampleOneToOne(texture, false);
    return SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}

}  // namespace gfx
