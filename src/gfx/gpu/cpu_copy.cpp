// Where the CPU renderer's own compositor meets the rest of the GPU layer:
// the window surface it may draw on, the fills and copies the blits hand
// it (drawn at once, or held and then drawn band by band by the drawing
// threads), and the stretched and turned copies it makes for the layer to
// keep.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "gfx/gpu/cpu_internal.h"
#include "gfx/gpu/gpu.h"

namespace gfx {

namespace {

using detail::state;

}  // namespace

namespace detail {

namespace {

// ---- the frame's draws, held and drawn band by band ------------------------
//
// While copies are grouped (gpuGroupCopies), every draw the CPU renderer's
// own compositor makes into the window (copies one to one, stretched and
// turned, fills, straight rows, soft copies and meshes held through
// holdOther) is held in a list for the frame instead of drawn at once.
// Where the frame must be whole (a draw SDL makes itself, gpuFlush, a
// render target, a texture going or changing) the list is drawn by the
// main thread and the row helpers, each taking bands of window rows and
// drawing every held draw that reaches its band, in order, cut to the
// band. Every pixel of such a draw depends only on its own window row and
// what it reads, so each band's bytes are those of the draws made one by
// one: the helpers draw at every window size, a fight's thousand small
// copies for one wake-up.

struct Held {
    enum class Kind : std::uint8_t { Copy, Scaled, Turned, Fill, Clear, Rows, Other };
    Kind kind = Kind::Copy;
    // Other: a draw of another part of the layer (a soft copy, a mesh), its
    // part of a band drawn by other(item, lo, hi). Clear: item is the
    // window's pixel it leaves.
    detail::HeldDraw other = nullptr;
    std::uint32_t item = 0;
    int width = 0;  // pixels a row, as work
    Picture pic;    // Rows: pic.px null while the rows are in the frame's store at `kept`
    std::size_t kept = 0;
    SDL_Rect at{};  // surface pixels
    Canvas canvas;
    Way way = Way::Blend;
    Mod mod{};
    SDL_Color colour{};  // Fill
    bool pastEdge = false, flip = false;
    double angle = 0;
    int y0 = 0, y1 = 0;  // the window rows it may touch
};

struct HeldCopies {
    std::vector<Held> copies;
    // Straight rows copied for draws whose rows the caller reuses.
    std::vector<Uint32> store;
    long pixels = 0;
    int y0 = 0, y1 = 0;
    // The bands' edges, and per band the draws that reach it, in order
    // (see settleOwn).
    std::vector<int> edges;
    std::vector<std::uint32_t> first, list;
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
// about what a wake-up of a helper costs.
constexpr long kShareHeldPixels = 32768;
// The held draws' rows are cut into bands of about the same work (each
// row's work the pixels the draws have there), of kLeastBand rows or
// more, taken one at a time by every thread: the main thread from the
// top, the helpers from the bottom, so the threads end within a band of
// each other however the work lies (a fight is heavy in a few rows). Two
// threads take at most kBands bands, more threads kBandsPerThread each. A
// draw across a band's edge is drawn by every thread that draws a band of
// it, each its own part, and each works out what to read for it (a turned
// copy's slanting strip of its picture, a margin around it stretched
// twice; a soft copy's sample row on the edge): at full HD a fall's big
// turned copies took more of both threads in sixteen bands of rows than
// in four of work.
constexpr int kBands = 8;
constexpr int kBandsPerThread = 4;
constexpr int kLeastBand = 24;
int bandSeam = 0;  // test seam: rows a band, 0 for the default

void drawHeld(const Held& h, int lo, int hi) {
    Canvas c = h.canvas;
    c.lo = lo;
    c.hi = hi;
    switch (h.kind) {
        case Held::Kind::Copy: partCopy(h.pic, SDL_Rect{0, 0, h.at.w, h.at.h}, h.at, false, h.way, h.mod, c); return;
        case Held::Kind::Fill: {
            SDL_Rect out = h.at;  // already cut to the area
            if (!inBand(c, out)) return;
            for (int y = out.y; y < out.y + out.h; ++y) fillRow(c.px + std::size_t(y) * c.pitch + out.x, out.w, h.colour);
            return;
        }
        case Held::Kind::Clear: {
            SDL_Rect out = h.at;
            if (!inBand(c, out)) return;
            for (int y = out.y; y < out.y + out.h; ++y)
                std::fill_n(c.px + std::size_t(y) * c.pitch + out.x, out.w, h.item);
            return;
        }
        case Held::Kind::Rows: {
            SDL_Rect out;
            if (!SDL_IntersectRect(&h.at, &c.area, &out) || !inBand(c, out)) return;
            const Uint32* rows = h.pic.px ? h.pic.px : held().store.data() + h.kept;
            for (int y = out.y; y < out.y + out.h; ++y)
                blendRow(rows + std::size_t(y - h.at.y) * h.pic.pitch + (out.x - h.at.x),
                         c.px + std::size_t(y) * c.pitch + out.x, out.w);
            return;
        }
        case Held::Kind::Scaled: scaledCopy(h.pic, h.at, h.pastEdge, h.way, h.mod, c); return;
        case Held::Kind::Turned: turnedCopy(h.pic, h.at, h.angle, h.flip, h.way, h.mod, c); return;
        case Held::Kind::Other: h.other(h.item, std::max(lo, h.y0), std::min(hi, h.y1)); return;
    }
}

// Whether the layer's own draws into t are to be held now.
bool holdingOwn(const detail::Target& t) {
    // Soft copies waiting are laid over the window before any other draw.
    return gpuGroupingCopies() && !SDL_MUSTLOCK(t.surface) && !detail::softPending();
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
    // A store of one pixel value costs a fraction of a blend a pixel; counted
    // whole, the frame's clear would pull the bands' edges off the heavy rows.
    if (copy.kind == Held::Kind::Clear) copy.width = std::max(copy.at.w / 8, 1);
    else if (copy.kind != Held::Kind::Other) copy.width = copy.at.w;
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

// The edges of the held draws' bands, from h.y0 to h.y1, for this many
// threads: one band for all where one thread draws them, unless the test
// seam cuts them.
void bandEdges(const HeldCopies& h, int threads, std::vector<int>& edges) {
    const int rows = h.y1 - h.y0;
    edges.assign(1, h.y0);
    if (bandSeam > 0) {
        for (int y = h.y0 + bandSeam; y < h.y1; y += bandSeam) edges.push_back(y);
    } else if (threads > 1) {
        const int bands = std::clamp(rows / kLeastBand, 1, threads > 2 ? kBandsPerThread * threads : kBands);
        thread_local std::vector<long> work;
        work.assign(std::size_t(rows) + 1, 0);
        for (const Held& copy : h.copies) {
            work[std::size_t(copy.y0 - h.y0)] += copy.width;
            work[std::size_t(copy.y1 - h.y0)] -= copy.width;
        }
        long width = 0, done = 0;
        int band = 1;
        for (int y = 0; y < rows && band < bands; ++y) {
            width += work[std::size_t(y)];
            done += width;
            if (done * bands >= h.pixels * band && h.y0 + y + 1 > edges.back()) {
                edges.push_back(h.y0 + y + 1);
                ++band;
            }
        }
    }
    if (edges.back() < h.y1) edges.push_back(h.y1);
}

}  // namespace

}  // namespace detail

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
    const int threads = h.pixels >= kShareHeldPixels && detail::bandsShared() ? detail::bandThreadsFor(h.pixels) : 1;
    // Read by every thread: no thread's own.
    std::vector<int>& edges = h.edges;
    bandEdges(h, threads, edges);
    const int bands = int(edges.size()) - 1;
    if (bands <= 1) {
        for (const Held& copy : h.copies) drawHeld(copy, h.y0, h.y1);
    } else {
        // The draws of each band in order, as one list: first[b] to
        // first[b + 1] of it.
        std::vector<std::uint32_t>& first = h.first;
        std::vector<std::uint32_t>& list = h.list;
        first.assign(std::size_t(bands) + 1, 0);
        auto bandOf = [&](int y) { return int(std::upper_bound(edges.begin(), edges.end(), y) - edges.begin()) - 1; };
        thread_local std::vector<std::pair<int, int>> reach;  // each draw's first and last band
        reach.clear();
        for (const Held& copy : h.copies) {
            reach.emplace_back(bandOf(copy.y0), bandOf(copy.y1 - 1));
            for (int b = reach.back().first; b <= reach.back().second; ++b) ++first[std::size_t(b) + 1];
        }
        for (int b = 0; b < bands; ++b) first[std::size_t(b) + 1] += first[std::size_t(b)];
        list.resize(first[std::size_t(bands)]);
        thread_local std::vector<std::uint32_t> at;
        at.assign(first.begin(), first.end() - 1);
        for (std::uint32_t i = 0; i < h.copies.size(); ++i)
            for (int b = reach[i].first; b <= reach[i].second; ++b) list[at[std::size_t(b)]++] = i;
        auto drawBands = [&](int a, int b, int) {
            for (int band = a; band < b; ++band)
                for (std::uint32_t k = first[std::size_t(band)]; k < first[std::size_t(band) + 1]; ++k)
                    drawHeld(h.copies[list[k]], edges[std::size_t(band)], edges[std::size_t(band) + 1]);
        };
        if (threads > 1)
            detail::shareBands(0, bands, 1, threads, drawBands);
        else
            drawBands(0, bands, 0);
    }
    h.copies.clear();
    h.store.clear();
    h.pixels = 0;
    detail::forgetHeldSoft();
    detail::forgetHeldMeshes();
}

void detail::dropOwn() {
    detail::dropSoft();
    held().copies.clear();
    held().store.clear();
    held().pixels = 0;
    detail::forgetHeldSoft();
    detail::forgetHeldMeshes();
}

int detail::heldBandRows(int rows) { return std::exchange(bandSeam, rows); }

// ---- the window -------------------------------------------------------------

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
    if (sx != 1 || sy != 1 || (!window && !s.ownSurface)) return false;
    t.surface = window ? SDL_GetWindowSurface(window) : s.ownSurface;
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

namespace detail {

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

bool ownFill(SDL_Rect d, SDL_Color c) {
    Target t;
    if (!target(t)) return false;
    // SDL draws a rectangle at least a pixel wide and high.
    d = SDL_Rect{d.x + t.ox, d.y + t.oy, std::max(d.w, 1), std::max(d.h, 1)};
    SDL_Rect out;
    if (t.empty || !SDL_IntersectRect(&d, &t.area, &out)) return true;
    // An opaque colour is what SDL's unblended fill stores: the window's
    // pixel of it.
    const Uint32 pixel = SDL_MapRGBA(t.surface->format, c.r, c.g, c.b, c.a);
    if (holdingOwn(t)) {
        Held fill = heldAs(c.a == 255 ? Held::Kind::Clear : Held::Kind::Fill, out, Way::Blend, Mod{});
        fill.colour = c;
        fill.item = pixel;
        return hold(fill, t, out.y, out.y + out.h);
    }
    if (c.a == 255) return eachRow(t, out, [&](int, Uint32* row) { std::fill_n(row, out.w, pixel); });
    return eachRow(t, out, [&](int, Uint32* row) { fillRow(row, out.w, c); });
}

bool ownClear(SDL_Color c) {
    Target t;
    if (!target(t) || t.empty || !holdingOwn(t)) return false;
    // SDL clears the whole window, whatever its clip and viewport.
    const SDL_Rect whole{0, 0, t.surface->w, t.surface->h};
    if (!SDL_RectEquals(&t.area, &whole)) return false;
    Held clear = heldAs(Held::Kind::Clear, whole, Way::Blend, Mod{});
    clear.item = SDL_MapRGBA(t.surface->format, c.r, c.g, c.b, c.a);
    return hold(clear, t, 0, whole.h);
}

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
    if (blend != SDL_BLENDMODE_ADD && blend != SDL_BLENDMODE_BLEND) return false;
    *way = wayFor(blend == SDL_BLENDMODE_ADD, *mod);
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

void partCopy(const Picture& pic, const SDL_Rect& from, const SDL_Rect& d, bool pastEdge, Way way, const Mod& m,
              const Canvas& c) {
    if (from.w != d.w || from.h != d.h) {
        scaledCopy(pic, from, d, pastEdge, way, m, c);
        return;
    }
    SDL_Rect out;
    if (!SDL_IntersectRect(&d, &c.area, &out) || !inBand(c, out)) return;
    for (int y = out.y; y < out.y + out.h; ++y)
        copyRow(way, pic.px + std::size_t(from.y + y - d.y) * pic.pitch + (from.x + out.x - d.x),
                c.px + std::size_t(y) * c.pitch + out.x, out.w, m);
}

bool partCopiedAsSdl(const Picture& pic, const SDL_Rect& from, const SDL_Rect& d, bool pastEdge) {
    if (from.w == d.w && from.h == d.h) return true;
    // Inside the window a nearest-sampled stretch is part of SDL's blend.
    return d.w > 0 && d.h > 0 && (pic.smooth || pastEdge) && scalesChecked() && ownStretching();
}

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

bool ownBlendRows(const Uint32* rows, int stride, const SDL_Rect& at, bool kept) {
    Target t;
    if (!target(t)) return false;
    const SDL_Rect placed{at.x + t.ox, at.y + t.oy, at.w, at.h};
    SDL_Rect out;
    if (t.empty || !SDL_IntersectRect(&placed, &t.area, &out)) return true;
    if (holdingOwn(t)) {
        Held blend = heldAs(Held::Kind::Rows, placed, Way::Blend, Mod{});
        if (kept) {
            blend.pic = Picture{rows, stride / 4, at.w, at.h, false};
        } else {
            // The caller's rows may change on return: the part that shows is
            // copied, a row of out.w pixels each.
            std::vector<Uint32>& store = held().store;
            blend.kept = store.size();
            blend.at = out;
            blend.pic.pitch = out.w;
            store.resize(store.size() + std::size_t(out.w) * out.h);
            for (int y = 0; y < out.h; ++y) {
                const auto* from = reinterpret_cast<const Uint32*>(reinterpret_cast<const unsigned char*>(rows) +
                                                                   std::size_t(out.y + y - placed.y) * stride) +
                                   (out.x - placed.x);
                std::copy_n(from, out.w, store.data() + blend.kept + std::size_t(y) * out.w);
            }
        }
        return hold(blend, t, out.y, out.y + out.h);
    }
    const auto* src = reinterpret_cast<const unsigned char*>(rows);
    return eachRow(t, out, [&](int y, Uint32* row) {
        const auto* from = reinterpret_cast<const Uint32*>(src + std::size_t(y - placed.y) * stride) +
                           (out.x - placed.x);
        blendRow(from, row, out.w);
    });
}

int readableAccess() {
    return state().software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
}

}  // namespace detail

void gpuOwnBlending(bool on) { state().ownBlend = on; }

bool gpuOwnTurning() { return state().turnChecked > 0; }

bool gpuOwnScaling() { return state().scaleChecked > 0; }

bool gpuBlendStraight(SDL_Renderer* r, const Uint32* rows, int stride, const SDL_Rect& at) {
    return r && r == state().renderer && detail::ownBlendRows(rows, stride, at, false);
}

bool gpuBlendStraightKept(SDL_Renderer* r, const Uint32* rows, int stride, const SDL_Rect& at) {
    return r && r == state().renderer && detail::ownBlendRows(rows, stride, at, true);
}

}  // namespace gfx
