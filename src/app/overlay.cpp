#include "app/overlay.h"

#include <SDL.h>
#include <cairo.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_simd.h"
#include "platform/log.h"

namespace app {

namespace {

// Premultiplied "over": the colour already carries its alpha.
SDL_BlendMode premultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}

// 255 / a in 16.16 fixed point, rounded; a premultiplied channel c <= a
// keeps c x entry below 2^24. Entry 0 is 0 (a clear pixel stays clear) and
// entry 255 is exactly 1.0, so opaque pixels need no branch of their own.
std::array<std::uint32_t, 256> buildUnpremultiply() {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t a = 1; a < 256; ++a) t[a] = (255u * 65536u + a / 2) / a;
    return t;
}

std::uint32_t straight(std::uint32_t p) {
    static const std::array<std::uint32_t, 256> kUnpremultiply = buildUnpremultiply();
    const std::uint32_t a = p >> 24;
    if (a == 0) return p;
    const std::uint32_t k = kUnpremultiply[a];
    const std::uint32_t r = std::min<std::uint32_t>(255, (((p >> 16) & 0xFF) * k + 32768) >> 16);
    const std::uint32_t g = std::min<std::uint32_t>(255, (((p >> 8) & 0xFF) * k + 32768) >> 16);
    const std::uint32_t b = std::min<std::uint32_t>(255, ((p & 0xFF) * k + 32768) >> 16);
    return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace

// Clear and opaque pixels are the same in both forms, and most of an
// overlay is one or the other: a block of them is only copied, found by a
// loop the compiler turns into a few vector operations. Within the rest a
// pixel is often its left neighbour again (a fill, a gradient's row), so
// the last division is kept.
void straightenPixels(const std::uint32_t* src, std::uint32_t* dst, int n) {
    constexpr int kBlock = 16;
    std::uint32_t lastIn = 0, lastOut = 0;  // a clear pixel stays clear
    int x = 0;
    for (; x + kBlock <= n; x += kBlock) {
        // (a + 1) & 0xFE is 0 exactly for a = 0 and a = 255.
        std::uint32_t partly = 0;
        for (int i = 0; i < kBlock; ++i) partly |= ((src[x + i] >> 24) + 1) & 0xFE;
        if (!partly) {
            if (dst != src) std::memcpy(dst + x, src + x, kBlock * sizeof *dst);
            continue;
        }
        for (int i = 0; i < kBlock; ++i) {
            const std::uint32_t p = src[x + i];
            if (p != lastIn) {
                lastIn = p;
                lastOut = straight(p);
            }
            dst[x + i] = lastOut;
        }
    }
    for (; x < n; ++x) dst[x] = straight(src[x]);
}

namespace {

// Tiles of 64 x 16 pixels: the HUD's texts and gauges fill a few hundred of
// the ~2,000 of a full-HD window, and finding them is one pass of wide ORs.
constexpr int kTileW = 64;
constexpr int kTileH = 16;

const std::uint32_t* rowAt(const unsigned char* data, int stride, int y) {
    return reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
}

// The OR of a whole tile's row: a fixed count the compiler turns into a
// few vector operations, which a count known only at run time is not.
std::uint32_t orTileRow(const std::uint32_t* p) {
    std::uint32_t any = 0;
    for (int i = 0; i < kTileW; ++i) any |= p[i];
    return any;
}

#ifdef TM_AVX2
TM_AVX2_FN bool anyInTileRowAvx2(const std::uint32_t* p) {
    const auto* v = reinterpret_cast<const __m256i*>(p);
    const __m256i a = _mm256_or_si256(_mm256_loadu_si256(v), _mm256_loadu_si256(v + 1));
    const __m256i b = _mm256_or_si256(_mm256_loadu_si256(v + 2), _mm256_loadu_si256(v + 3));
    const __m256i c = _mm256_or_si256(_mm256_loadu_si256(v + 4), _mm256_loadu_si256(v + 5));
    const __m256i d = _mm256_or_si256(_mm256_loadu_si256(v + 6), _mm256_loadu_si256(v + 7));
    const __m256i all = _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, d));
    return !_mm256_testz_si256(all, all);
}
#endif

bool anyInTileRow(const std::uint32_t* p, [[maybe_unused]] bool wide) {
#ifdef TM_AVX2
    if (wide) return anyInTileRowAvx2(p);
#endif
    return orTileRow(p) != 0;
}

// Which tiles of the band of rows y0..y1 hold a non-zero word.
void markBand(const unsigned char* data, int stride, int w, int y0, int y1, char* hit, int tiles) {
    std::fill(hit, hit + tiles, 0);
#ifdef TM_AVX2
    const bool wide = gfx::detail::hasAvx2();
#else
    const bool wide = false;
#endif
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* row = rowAt(data, stride, y);
        for (int t = 0; t < tiles; ++t) {
            if (hit[t]) continue;
            const int x0 = t * kTileW, n = std::min(kTileW, w - x0);
            std::uint32_t any = 0;
            if (n == kTileW) {
                any = anyInTileRow(row + x0, wide);
            } else {
                for (int i = 0; i < n; ++i) any |= row[x0 + i];
            }
            hit[t] = any != 0;
        }
    }
}

// markBand for every band, tiles flags a band; the bands shared with the
// GPU layer's second thread when share says so (each is read alone).
std::vector<char> markBands(const unsigned char* data, int stride, int w, int h, int tiles, bool share) {
    const int bands = (h + kTileH - 1) / kTileH;
    std::vector<char> hits(std::size_t(bands) * tiles);
    auto mark = [&](int b0, int b1) {
        for (int b = b0; b < b1; ++b)
            markBand(data, stride, w, b * kTileH, std::min(h, (b + 1) * kTileH), hits.data() + std::size_t(b) * tiles,
                     tiles);
    };
    if (share) gfx::gpuShareRows(0, bands, w * kTileH, mark);
    else mark(0, bands);
    return hits;
}

// The straightened rows of box into the texture (in one pass where the
// texture can be written directly).
void uploadStraightened(cairo_surface_t* s, SDL_Texture* tex, const Overlay::Box& b) {
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const SDL_Rect rect{b.x, b.y, b.w, b.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, &rect, &pixels, &pitch) == 0) {
        for (int y = 0; y < b.h; ++y)
            straightenPixels(rowAt(data, stride, b.y + y) + b.x,
                             reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(pixels) +
                                                              std::size_t(y) * pitch),
                             b.w);
        SDL_UnlockTexture(tex);
        return;
    }
    for (int y = 0; y < b.h; ++y) {
        auto* px = const_cast<std::uint32_t*>(rowAt(data, stride, b.y + y)) + b.x;
        straightenPixels(px, px, b.w);
    }
    SDL_UpdateTexture(tex, &rect, rowAt(data, stride, b.y) + b.x, stride);
}

// The boxes' rows laid end to end: box i's rows are rows first[i].. of
// all, its pixels from at[i]; width is the mean row's.
struct Packed {
    std::vector<int> first;
    std::vector<std::size_t> at;
    int rows = 0, width = 0;
};

Packed pack(const std::vector<Overlay::Box>& boxes) {
    const std::size_t n = boxes.size();
    Packed p{std::vector<int>(n + 1, 0), std::vector<std::size_t>(n + 1, 0)};
    for (std::size_t i = 0; i < n; ++i) {
        p.first[i + 1] = p.first[i] + boxes[i].h;
        p.at[i + 1] = p.at[i] + std::size_t(boxes[i].w) * boxes[i].h;
    }
    p.rows = p.first[n];
    p.width = p.rows > 0 ? int(p.at[n] / std::size_t(p.rows)) : 0;
    return p;
}

bool sameBox(const Overlay::Box& a, const Overlay::Box& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The entries of the last frame's boxes (each with a .box) moved to the
// painted boxes in the same place; known[i] says which found one. Both
// lists run in the same order, so the search goes on from the last match.
template <class T>
std::vector<T> carryOver(std::vector<T>& last, const std::vector<Overlay::Box>& boxes, std::vector<char>& known) {
    std::vector<T> next(boxes.size());
    known.assign(boxes.size(), 0);
    for (std::size_t i = 0, j = 0; i < boxes.size(); ++i) {
        std::size_t k = j;
        while (k < last.size() && !sameBox(last[k].box, boxes[i])) ++k;
        if (k == last.size()) continue;
        next[i] = std::move(last[k]);
        known[i] = 1;
        j = k + 1;
    }
    return next;
}

// fn(i, row, y, src) for every row of the boxes: box i's row y, row in
// pack's order, src its words in the surface (the caller may clear them); the rows shared with the GPU
// layer's second thread where it shares them.
template <class F>
void eachPackedRow(const Overlay& o, const Packed& p, F fn) {
    unsigned char* data = cairo_image_surface_get_data(o.surface);
    const int stride = cairo_image_surface_get_stride(o.surface);
    gfx::gpuShareRows(0, p.rows, p.width, [&](int a, int b) {
        std::size_t i = std::size_t(std::upper_bound(p.first.begin(), p.first.end(), a) - p.first.begin()) - 1;
        for (int row = a; row < b; ++row) {
            while (p.first[i + 1] <= row) ++i;
            const Overlay::Box& box = o.painted[i];
            const int y = row - p.first[i];
            fn(i, row, y, reinterpret_cast<std::uint32_t*>(data + std::size_t(box.y + y) * stride) + box.x);
        }
    });
}

constexpr int kSwapBlock = 16;

#ifdef TM_AVX2
// One block of swapRedBlueChanged: one byte shuffle per eight words does
// the swap the plain loop makes of shifts and masks.
TM_AVX2_FN bool swapBlockAvx2(const std::uint32_t* src, std::uint32_t* dst) {
    const __m256i redBlue = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15,  //
                                             2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    auto* to = reinterpret_cast<__m256i*>(dst);
    const auto* from = reinterpret_cast<const __m256i*>(src);
    const __m256i a = _mm256_shuffle_epi8(_mm256_loadu_si256(from), redBlue);
    const __m256i b = _mm256_shuffle_epi8(_mm256_loadu_si256(from + 1), redBlue);
    const __m256i diff =
        _mm256_or_si256(_mm256_xor_si256(a, _mm256_loadu_si256(to)), _mm256_xor_si256(b, _mm256_loadu_si256(to + 1)));
    if (_mm256_testz_si256(diff, diff)) return false;
    _mm256_storeu_si256(to, a);
    _mm256_storeu_si256(to + 1, b);
    return true;
}

TM_AVX2_FN bool swapRedBlueChangedAvx2(const std::uint32_t* src, std::uint32_t* dst, int n) {
    bool changed = false;
    int x = 0;
    for (; x + kSwapBlock <= n; x += kSwapBlock) changed |= swapBlockAvx2(src + x, dst + x);
    if (x < n) changed |= swapBlockAvx2(src + n - kSwapBlock, dst + n - kSwapBlock);
    return changed;
}
#endif

}  // namespace

// Blocks of a fixed count (vector operations), the last one ending at n and
// overlapping the one before it, so that no word is left to a loop of its
// own.
bool swapRedBlueChanged(const std::uint32_t* __restrict src, std::uint32_t* __restrict dst, int n) {
    constexpr int kBlock = kSwapBlock;
#ifdef TM_AVX2
    if (n >= kBlock && gfx::detail::hasAvx2()) return swapRedBlueChangedAvx2(src, dst, n);
#endif
    auto block = [&](int x) {
        std::uint32_t t[kBlock];
        std::uint32_t diff = 0;
        for (int i = 0; i < kBlock; ++i) {
            const std::uint32_t p = src[x + i];
            t[i] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
            diff |= t[i] ^ dst[x + i];
        }
        if (diff) std::memcpy(dst + x, t, sizeof t);
        return diff != 0;
    };
    if (n < kBlock) {
        std::uint32_t t[kBlock];
        gfx::swapRedBlue(src, t, n);
        if (std::memcmp(t, dst, std::size_t(n) * 4) == 0) return false;
        std::memcpy(dst, t, std::size_t(n) * 4);
        return true;
    }
    bool changed = false;
    int x = 0;
    for (; x + kBlock <= n; x += kBlock) changed |= block(x);
    if (x < n) changed |= block(n - kBlock);
    return changed;
}

namespace {

// Every box into the texture with red and blue swapped (a GL driver keeps
// an ARGB8888 texture red first and would swap each texel itself, byte by
// byte, on the calling thread). Each box's rows are swapped into a buffer
// of its own, kept with it while it stays, rather than into the texture's
// window-sized staging copy, and on both threads where the GPU layer
// shares rows; the driver copies the box from there.
//
// Most of a frame's boxes (labels, frames, values that did not change) are
// where the last frame's were and hold the same words, which the texture
// still holds: a box in the same place is swapped over its kept rows,
// writing only what differs, and only its rows from the first to the last
// that changed are sent again. That spares the driver a copy on this
// thread and a call per unchanged box. The surface is left clear.
void uploadSwapped(Overlay& o) {
    const std::size_t n = o.painted.size();
    std::vector<char> kept;
    std::vector<Overlay::Sent> next = carryOver(o.sent, o.painted, kept);
    // The buffers of boxes gone serve the new ones.
    std::vector<std::vector<std::uint32_t>> spare;
    for (Overlay::Sent& g : o.sent)
        if (g.rows.capacity()) spare.push_back(std::move(g.rows));
    for (std::size_t i = 0; i < n; ++i) {
        const Overlay::Box& b = o.painted[i];
        next[i].box = b;
        if (!kept[i] && !spare.empty()) {
            next[i].rows = std::move(spare.back());
            spare.pop_back();
        }
        next[i].rows.resize(std::size_t(b.w) * b.h);
    }
    const Packed p = pack(o.painted);
    std::vector<char> changed(std::size_t(p.rows), 0);
    eachPackedRow(o, p, [&](std::size_t i, int row, int y, std::uint32_t* src) {
        const int w = o.painted[i].w;
        std::uint32_t* dst = next[i].rows.data() + std::size_t(y) * w;
        if (kept[i]) {
            changed[std::size_t(row)] = swapRedBlueChanged(src, dst, w);
        } else {
            gfx::swapRedBlue(src, dst, w);
            changed[std::size_t(row)] = 1;
        }
        // Cleared for the next frame while the row is still in the cache.
        std::memset(src, 0, std::size_t(w) * sizeof *src);
    });
    o.cleared = true;
    for (std::size_t i = 0; i < n; ++i) {
        const Overlay::Box& b = o.painted[i];
        const char* rows = changed.data() + p.first[i];
        int y0 = 0, y1 = b.h;
        while (y0 < y1 && !rows[y0]) ++y0;
        while (y1 > y0 && !rows[y1 - 1]) --y1;
        if (y0 == y1) continue;
        const SDL_Rect rect{b.x, b.y + y0, b.w, y1 - y0};
        SDL_UpdateTexture(o.texture, &rect, next[i].rows.data() + std::size_t(y0) * b.w, b.w * 4);
    }
    o.sent = std::move(next);
}

// The texture's pixel format: red first on a GPU renderer that offers it
// (see Overlay::swapped).
Uint32 textureFormat(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return SDL_PIXELFORMAT_ARGB8888;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == SDL_PIXELFORMAT_ABGR8888) return SDL_PIXELFORMAT_ABGR8888;
    return SDL_PIXELFORMAT_ARGB8888;
}

bool softwareRenderer(SDL_Renderer* r) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The window-sized texture, made at its first use. On the CPU renderer the
// boxes are blended in place and the texture only serves a box the renderer
// would refuse: made at once, it would be a window of pixels cleared and
// kept for nothing (8 MB at full HD).
bool makeTexture(Overlay& o, SDL_Renderer* r) {
    if (o.texture) return true;
    const Uint32 format = o.swapped ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
    o.texture = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STREAMING, o.w, o.h);
    if (!o.texture) {
        platform::logError("video", "overlay texture %dx%d: %s", o.w, o.h, SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(o.texture, o.straighten ? SDL_BLENDMODE_BLEND : premultipliedOver());
    // Copied only one to one: a GPU's nearest sample is the same texel as
    // its smooth one there, and cheaper.
    if (!softwareRenderer(r)) gfx::gpuSetFilter(o.texture, SDL_ScaleModeNearest);
    return true;
}

// A surface row into its kept copy and straightened form, unless the copy
// already holds it word for word (then so does the straightened form); the
// row is then cleared for the next frame while it is still in the cache.
void refreshRow(std::uint32_t* src, std::uint32_t* rows, std::uint32_t* straight, int n) {
    const std::size_t bytes = std::size_t(n) * sizeof *src;
    if (std::memcmp(src, rows, bytes) != 0) {
        std::memcpy(rows, src, bytes);
        straightenPixels(src, straight, n);
    }
    std::memset(src, 0, bytes);
}

// Both planes at their size, clear; false when they cannot be had.
bool ensurePlanes(Overlay& o) {
    if (o.keptRows && o.keptStraight) return true;
    const std::size_t plane = std::size_t(o.w) * o.h;
    o.keptRows.reset(static_cast<std::uint32_t*>(std::calloc(plane, sizeof(std::uint32_t))));
    o.keptStraight.reset(static_cast<std::uint32_t*>(std::calloc(plane, sizeof(std::uint32_t))));
    o.mapped = 0;
    if (o.keptRows && o.keptStraight) return true;
    o.keptRows.reset();
    o.keptStraight.reset();
    return false;
}

// The next slice of both planes written through. A clear word is its own
// straightened form, so clearing a pixel in both keeps them agreeing.
void mapSlice(Overlay& o) {
    constexpr std::size_t kPageWords = 4096 / sizeof(std::uint32_t);
    // Some 1.5 ms a frame: a full-HD window's planes in about 30 frames.
    constexpr std::size_t kSliceWords = 64 * kPageWords;
    const std::size_t plane = std::size_t(o.w) * o.h;
    if (o.mapped >= plane) return;
    const std::size_t end = std::min(plane, o.mapped + kSliceWords);
    volatile std::uint32_t* rows = o.keptRows.get();
    volatile std::uint32_t* straight = o.keptStraight.get();
    for (std::size_t i = o.mapped; i < end; i += kPageWords) {
        rows[i] = 0;
        straight[i] = 0;
    }
    o.mapped = end;
}

// Blends every painted box straight from the surface, through their
// straightened rows (brought up to date on both threads where the GPU layer
// shares its rows), and leaves the surface clear. A box the renderer
// refuses to blend that way (nothing changes the answer within a frame,
// but if it did) goes through the texture.
void compositeInPlace(Overlay& o, SDL_Renderer* r) {
    const Packed p = pack(o.painted);
    eachPackedRow(o, p, [&](std::size_t i, int, int y, std::uint32_t* src) {
        const Overlay::Box& b = o.painted[i];
        const std::size_t at = std::size_t(b.y + y) * o.w + b.x;
        refreshRow(src, o.keptRows.get() + at, o.keptStraight.get() + at, b.w);
    });
    o.cleared = true;
    // The planes stay as they are until the next frame: the blends join
    // the frame's draws the GPU layer holds, band by band on both threads.
    for (const Overlay::Box& b : o.painted) {
        const SDL_Rect to{b.x, b.y, b.w, b.h};
        const std::uint32_t* straight = o.keptStraight.get() + std::size_t(b.y) * o.w + b.x;
        if (gfx::gpuBlendStraightKept(r, straight, o.w * 4, to)) continue;
        gfx::gpuFlush();
        if (!makeTexture(o, r)) continue;
        SDL_UpdateTexture(o.texture, &to, straight, o.w * 4);
        SDL_RenderCopy(r, o.texture, &to, &to);
    }
    gfx::gpuFlush();
    mapSlice(o);
}

// The painted boxes of the surface; the scan shared as markBands says.
// A GPU renderer's main thread also feeds the driver every draw of the
// frame, while the second core has no pixels of the game's to blend: the
// scan, a read of the whole window, is shared there too.
std::vector<Overlay::Box> boxesOf(const unsigned char* data, int stride, int w, int h, bool share) {
    std::vector<Overlay::Box> boxes;
    if (!data || w <= 0 || h <= 0) return boxes;
    const int tiles = (w + kTileW - 1) / kTileW;
    const std::vector<char> hits = markBands(data, stride, w, h, tiles, share);
    std::size_t open = 0;  // boxes from here on end at the band above
    for (int y0 = 0; y0 < h; y0 += kTileH) {
        const int y1 = std::min(h, y0 + kTileH);
        const char* hit = hits.data() + std::size_t(y0 / kTileH) * tiles;
        const std::size_t bandStart = boxes.size();
        for (int t = 0; t < tiles;) {
            if (!hit[t]) {
                ++t;
                continue;
            }
            int e = t;
            while (e < tiles && hit[e]) ++e;
            const int x = t * kTileW, bw = std::min(e * kTileW, w) - x;
            bool grown = false;
            for (std::size_t i = open; i < bandStart && !grown; ++i) {
                Overlay::Box& b = boxes[i];
                if (b.x == x && b.w == bw && b.y + b.h == y0) {
                    b.h += y1 - y0;
                    grown = true;
                }
            }
            if (!grown) boxes.push_back({x, y0, bw, y1 - y0});
            t = e;
        }
        // Boxes that did not reach this band are finished; the ones that
        // did stay open for the next. Keep the open ones at the end.
        std::stable_partition(boxes.begin() + std::ptrdiff_t(open), boxes.end(),
                              [y1](const Overlay::Box& b) { return b.y + b.h != y1; });
        while (open < boxes.size() && boxes[open].y + boxes[open].h != y1) ++open;
    }
    return boxes;
}

}  // namespace

std::vector<Overlay::Box> paintedBoxes(const unsigned char* data, int stride, int w, int h) {
    return boxesOf(data, stride, w, h, false);
}

bool ensureOverlay(Overlay& o, SDL_Renderer* r, int w, int h) {
    if (o.surface && o.w == w && o.h == h) return true;
    destroyOverlay(o);
    // Which blend the renderer takes does not hang on the texture's size:
    // one texel asks.
    Uint32 format = textureFormat(r);
    SDL_Texture* probe = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STREAMING, 1, 1);
    if (!probe) {
        platform::logError("video", "overlay texture: %s", SDL_GetError());
        return false;
    }
    o.straighten = SDL_SetTextureBlendMode(probe, premultipliedOver()) != 0;
    SDL_DestroyTexture(probe);
    // Straightened rows go up as the surface holds them.
    if (o.straighten) format = SDL_PIXELFORMAT_ARGB8888;
    o.swapped = format == SDL_PIXELFORMAT_ABGR8888;
    o.w = w;
    o.h = h;
    if (!softwareRenderer(r) && !makeTexture(o, r)) {
        o = Overlay{};
        return false;
    }
    o.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(o.surface) != CAIRO_STATUS_SUCCESS) {
        platform::logError("video", "overlay surface %dx%d: %s", w, h,
                           cairo_status_to_string(cairo_surface_status(o.surface)));
        destroyOverlay(o);
        return false;
    }
    return true;
}

cairo_t* beginOverlay(Overlay& o, double ratio) {
    // Only what was painted needs clearing; the rest is still clear.
    cairo_surface_flush(o.surface);
    unsigned char* data = cairo_image_surface_get_data(o.surface);
    const int stride = cairo_image_surface_get_stride(o.surface);
    if (!o.cleared)
        for (const Overlay::Box& b : o.painted)
            for (int y = b.y; y < b.y + b.h; ++y)
                std::memset(data + std::size_t(y) * stride + std::size_t(b.x) * 4, 0, std::size_t(b.w) * 4);
    o.cleared = false;
    o.painted.clear();
    cairo_surface_mark_dirty(o.surface);
    cairo_t* cr = cairo_create(o.surface);
    cairo_scale(cr, ratio, ratio);
    return cr;
}

void compositeOverlay(Overlay& o, SDL_Renderer* r, cairo_t* cr) {
    cairo_destroy(cr);
    cairo_surface_flush(o.surface);
    const unsigned char* data = cairo_image_surface_get_data(o.surface);
    const int stride = cairo_image_surface_get_stride(o.surface);
    // On the CPU renderer the boxes are blended straight from the surface
    // (straightened first) with the bytes SDL's copy would give; there the
    // second core is free to share the scan and the straightening (asked
    // with nothing to blend, so a refusal costs nothing).
    const bool inPlace = o.straighten && gfx::gpuBlendStraight(r, nullptr, 0, SDL_Rect{0, 0, 0, 0}) && ensurePlanes(o);
    SDL_RendererInfo info;
    const bool gpu = SDL_GetRendererInfo(r, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
    o.painted = boxesOf(data, stride, o.w, o.h, inPlace || gpu);
    // The draws the GPU layer still holds lie under the overlay: drawn
    // first, or with the in-place blends after them.
    if (!inPlace) gfx::gpuFlush();
    SDL_RenderSetViewport(r, nullptr);
    if (inPlace) {
        compositeInPlace(o, r);
        return;
    }
    if (!makeTexture(o, r)) return;
    // All boxes go up before any is drawn: an upload into a texture that a
    // queued copy still reads makes a GL driver finish that copy first (on
    // a CPU driver, draw the whole frame so far), once per box.
    if (o.swapped) {
        uploadSwapped(o);
    } else {
        for (const Overlay::Box& b : o.painted) {
            const SDL_Rect rect{b.x, b.y, b.w, b.h};
            if (o.straighten)
                uploadStraightened(o.surface, o.texture, b);
            else
                SDL_UpdateTexture(o.texture, &rect, data + std::size_t(b.y) * stride + std::size_t(b.x) * 4, stride);
        }
    }
    // Each box over the frame one to one (they do not overlap), so every
    // pixel meets the frame exactly as in a copy of the whole window.
    for (const Overlay::Box& b : o.painted) {
        const SDL_Rect rect{b.x, b.y, b.w, b.h};
        SDL_RenderCopy(r, o.texture, &rect, &rect);
    }
}

void Overlay::FreeWords::operator()(std::uint32_t* p) const { std::free(p); }

void destroyOverlay(Overlay& o) {
    if (o.texture) SDL_DestroyTexture(o.texture);
    if (o.surface) cairo_surface_destroy(o.surface);
    o = Overlay{};
}

bool writeScreenshot(SDL_Renderer* r, int w, int h, const std::string& path) {
    // What the GPU layer still holds is part of the frame read back.
    gfx::gpuFlush();
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(s);
    bool ok = false;
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        platform::logError("reel", "no %dx%d picture for %s: %s", w, h, path.c_str(),
                           cairo_status_to_string(cairo_surface_status(s)));
    } else if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(s),
                             cairo_image_surface_get_stride(s)) != 0) {
        platform::logError("reel", "read pixels failed: %s", SDL_GetError());
    } else {
        cairo_surface_mark_dirty(s);
        const cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
        if (st == CAIRO_STATUS_SUCCESS) {
            platform::logInfo("reel", "shot %s", path.c_str());
            ok = true;
        } else {
            platform::logError("reel", "could not write %s: %s", path.c_str(),
                               cairo_status_to_string(st));
        }
    }
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace app
