// Copies at another size than their picture's and turned copies, drawn by
// the CPU renderer's own compositor straight into the window: stretched
// (cpu_stretch.cpp) and turned (cpu_turn.cpp) the way SDL's CPU renderer
// does it, then blended by the row loops (cpu_blend.cpp). Only what can
// change the window's colour is stretched and turned: a faded light
// magnified over the field is mostly texels that blend to nothing.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "gfx/gpu/cpu_internal.h"
#include "gfx/gpu/gpu_simd.h"

namespace gfx::detail {

namespace {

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

}  // namespace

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

bool ownStretching() {
    detail::State& s = state();
    if (s.stretchChecked == 0) s.stretchChecked = stretchesMatchSdl() ? 1 : -1;
    return s.stretchChecked > 0;
}

void planStretch(detail::Stretcher& st, const Picture& pic, const SDL_Rect& from, int w, int h, int x0, int n) {
    st.plan(pic.px + std::ptrdiff_t(from.y) * pic.pitch + from.x, pic.pitch, from.w, from.h, w, h, pic.smooth, x0,
            n);
}

bool stretch(const Picture& pic, const SDL_Rect& from, int w, int h, std::vector<Uint32>& out) {
    if (!ownStretching()) return sdlStretch(pic, from, w, h, out);
    out.resize(std::size_t(w) * h);
    thread_local detail::Stretcher st;
    planStretch(st, pic, from, w, h, 0, w);
    for (int y = 0; y < h; ++y) st.row(y, out.data() + std::size_t(y) * w);
    return true;
}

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

namespace {

// SDL's rounding of a double to the nearest int, halves away from zero.
int roundToInt(double v) { return static_cast<int>(std::round(v)); }

// What a scaled copy cut by the clip draws: the picture's part from
// stretched to the window's part to; nothing unless any.
struct ScaledPart {
    SDL_Rect from{}, to{};
    bool any = false;
};

ScaledPart planScaled(int sw, int sh, const SDL_Rect& src, const SDL_Rect& d, const SDL_Rect& clip) {
    // The renderer's scaled blit cuts the copy to the clip in doubles, the
    // picture's part in proportion, and rounds both at the end.
    const double scaleW = double(d.w) / src.w, scaleH = double(d.h) / src.h;
    double sx0 = src.x, sy0 = src.y, sx1 = sx0 + src.w, sy1 = sy0 + src.h;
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

// The row helpers' own stretchers for a split, each planned by its
// helper as it first takes rows (a stretcher's row is not to be asked for
// on two threads at once).
using TheirStretchers = std::array<std::optional<detail::Stretcher>, detail::kBandThreads - 1>;

// The stretcher thread who is to use: the caller's own for the calling
// thread, else the helper's, planned alike.
template <class Plan>
const detail::Stretcher& stretcherOf(int who, const detail::Stretcher& mine, TheirStretchers& theirs, Plan&& plan) {
    if (who == 0) return mine;
    std::optional<detail::Stretcher>& own = theirs[std::size_t(who - 1)];
    if (!own) plan(own.emplace());
    return *own;
}

// Rows of a planned stretch blended into the canvas, shared with the row
// helpers, each of which plans its own stretcher alike. Rows [y0, y0 + n)
// of the stretch go to the canvas from row cy on, from column cx.
template <class Plan>
void stretchedRows(const detail::Stretcher& mine, Plan&& plan, int y0, int n, int w, int cx, int cy, Way way,
                   const Mod& m, const Canvas& c) {
    TheirStretchers theirs;
    detail::splitRows(y0, y0 + n, w, [&](int a, int b, int who) {
        const detail::Stretcher& st = stretcherOf(who, mine, theirs, plan);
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

}  // namespace

bool scaledCopy(const Picture& pic, const SDL_Rect& d, bool pastEdge, Way way, const Mod& m, const Canvas& c) {
    return scaledCopy(pic, SDL_Rect{0, 0, pic.w, pic.h}, d, pastEdge, way, m, c);
}

bool scaledCopy(const Picture& pic, const SDL_Rect& from, const SDL_Rect& d, bool pastEdge, Way way, const Mod& m,
                const Canvas& c) {
    thread_local detail::Scratch<Uint32> scratch;
    std::vector<Uint32>& buf = scratch.v;
    if (pastEdge) {
        SDL_Rect out;
        if (!SDL_IntersectRect(&d, &c.area, &out)) return true;
        // Only the rows and columns that land in the window are stretched.
        if (ownStretching()) {
            blendStretched(pic, from, d.w, d.h,
                           SDL_Rect{out.x - d.x, out.y - d.y, out.w, out.h}, d.x, d.y, way, m, c);
            return true;
        }
        if (!stretch(pic, from, d.w, d.h, buf)) return false;
        const Uint32* whole = buf.data();
        detail::splitRows(out.y, out.y + out.h, out.w, [&](int a, int b, int) {
            for (int y = a; y < b; ++y)
                copyRow(way, whole + std::size_t(y - d.y) * d.w + (out.x - d.x), c.px + std::size_t(y) * c.pitch + out.x,
                        out.w, m);
        });
        return true;
    }
    const ScaledPart part = planScaled(pic.w, pic.h, from, d, c.area);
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

namespace {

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

}  // namespace

bool shownShape(const Picture& pic, SDL_Rect* live, TurnHull& hull, bool* cut) {
    thread_local Spans spans;
    *live = shownBox(pic, 1, spans);
    *cut = live->w > 0 && !fillsCorners(spans, *live) && hullOf(pic, pic.w, pic.h, spans, false, hull);
    return live->w > 0;
}

bool turnedCopy(const Picture& pic, const SDL_Rect& d, double angle, bool flip, Way way, const Mod& m,
                const Canvas& c) {
    thread_local detail::Scratch<Uint32> scratch;
    std::vector<Uint32>& buf = scratch.v;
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
            // Shared with the row helpers like the turn after it, each with a
            // stretcher of its own (thread-locals named in the rows below
            // would be the helper's own on its thread).
            thread_local detail::Stretcher st;
            const detail::Stretcher& mine = st;
            TheirStretchers theirs;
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
                const detail::Stretcher& by = stretcherOf(who, mine, theirs, plan);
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

long turnHullsFrom(long boxPixels) { return std::exchange(hullFrom, boxPixels); }

}  // namespace gfx::detail
