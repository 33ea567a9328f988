#include "gfx/gpu/gpu.h"

#include <dirent.h>
#include <malloc.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "gfx/gpu/gpu_internal.h"
#include "platform/log.h"

namespace gfx {

namespace detail {

State& state() {
    static State s;
    return s;
}

bool profOn() {
    static const bool on = std::getenv("OVMOLTAVEN_STATS") != nullptr;
    return on;
}

bool offers(const SDL_RendererInfo& info, Uint32 format) {
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == format) return true;
    return false;
}

std::string keyOf(SDL_Texture* tex) {
    for (const auto& [key, e] : state().textures)
        if (e.texture == tex) return key;
    return {};
}

namespace {

// Past this many entries a miss evicts; a frame of the busiest screen uses
// a few hundred textures, so this only trims pictures no longer shown.
constexpr std::size_t kCacheLimit = 900;

// An opaque rectangle of the w x h ARGB32 surface: the rows whose opaque run
// through the middle column is unbroken, joined while they last, as wide as
// the narrowest of them. Not the largest there is, but a panel's body;
// empty when the middle column starts translucent.
SDL_Rect opaqueCore(cairo_surface_t* surface, int w, int h) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto opaque = [](std::uint32_t p) { return p >= 0xFF000000u; };
    SDL_Rect best{0, 0, 0, 0}, run{0, 0, 0, 0};
    int lo = 0, hi = w;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        const int mid = w / 2;
        if (!opaque(row[mid])) {
            run.h = 0;
            continue;
        }
        int a = mid, b = mid + 1;
        while (a > 0 && opaque(row[a - 1])) --a;
        while (b < w && opaque(row[b])) ++b;
        if (run.h == 0) {
            run.y = y;
            lo = a;
            hi = b;
        } else {
            lo = std::max(lo, a);
            hi = std::min(hi, b);
        }
        run = {lo, run.y, hi - lo, y + 1 - run.y};
        if (run.w * run.h > best.w * best.h) best = run;
    }
    return best;
}

// Pictures below this many texels are copied whole: the copies' setup
// would cost more than the clear pixels they skip.
constexpr int kLitMinTexels = 1024;
// Worth noting when at least this share of the texels lies outside the spans.
constexpr double kLitMinClear = 0.15;

// The w x h ARGB32 words of surface into tex (ABGR8888) with red and
// blue swapped.
void uploadRedFirst(SDL_Texture* tex, int w, int h, cairo_surface_t* surface) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint32_t> px(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        swapRedBlue(reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride), px.data() + std::size_t(y) * w,
                    w);
    SDL_UpdateTexture(tex, nullptr, px.data(), w * 4);
}

SDL_Texture* uploadSurface(int w, int h, cairo_surface_t* surface) {
    State& s = state();
    const Uint32 format = s.redFirst ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* tex = SDL_CreateTexture(s.renderer, format, detail::readableAccess(), w, h);
    if (!tex) return nullptr;
    // cairo ARGB32 and SDL ARGB8888 are the same native-endian words, so the
    // premultiplied bytes go up unconverted, or only swapped for a GPU.
    if (s.redFirst)
        uploadRedFirst(tex, w, h, surface);
    else
        SDL_UpdateTexture(tex, nullptr, cairo_image_surface_get_data(surface),
                          cairo_image_surface_get_stride(surface));
    SDL_SetTextureBlendMode(tex, s.blend);
    if (!s.software) {
        const SDL_Rect core = opaqueCore(surface, w, h);
        if (core.w == w && core.h == h) {
            markOpaque(tex);
        } else {
            noteOpaqueCore(tex, core);
            const auto* px = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
            noteLitRows(tex, px, cairo_image_surface_get_stride(surface) / 4, w, h);
            noteLitBox(tex, litBox(px, cairo_image_surface_get_stride(surface) / 4, w, h), w, h);
        }
    }
    return tex;
}

void removeEntry(std::map<std::string, Entry>::iterator it) {
    destroyTexture(it->second.texture);
    state().textures.erase(it);
}

// Drops the least recently used third. Entries stamped with the current
// frame are never taken: their pointers may already be queued for drawing.
void evict() {
    State& s = state();
    const std::size_t n = s.textures.size();
    std::vector<std::pair<std::int64_t, const std::string*>> order;
    order.reserve(n);
    for (const auto& [key, e] : s.textures) order.emplace_back(e.lastUsed, &key);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return *a.second < *b.second;
    });
    std::vector<std::string> victims;
    for (std::size_t i = 0; i < n / 3 && order[i].first < s.frame; ++i)
        victims.push_back(*order[i].second);
    for (const std::string& key : victims) removeEntry(s.textures.find(key));
}

void redrawTarget(const std::string& key, SDL_Texture* tex, int w, int h, void (*draw)(void*),
                  void* user) {
    SDL_Renderer* r = state().renderer;
    if (recording()) {
        GpuOp op;
        op.kind = GpuOpKind::TargetBegin;
        op.key = key;
        op.w = w;
        op.h = h;
        recorder().log.push_back(std::move(op));
    }
    dropStretched(tex);
    // Copies held for one target are drawn before the next is bound.
    flushGrouped();
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, tex);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    if (draw) draw(user);
    flushGrouped();
    SDL_SetRenderTarget(r, previous);
    if (recording()) {
        GpuOp op;
        op.kind = GpuOpKind::TargetEnd;
        op.key = key;
        recorder().log.push_back(std::move(op));
    }
}

}  // namespace

namespace {
// A texture's marks are its user data: a pointer to the entry of this
// table that holds them, null for none.
enum Mark : unsigned char { kOpaque = 1, kNearestOneToOne = 2 };
const unsigned char kMarks[4] = {0, 1, 2, 3};

unsigned marksOf(SDL_Texture* tex) {
    const auto* m = static_cast<const unsigned char*>(SDL_GetTextureUserData(tex));
    return m ? *m : 0;
}

void setMarks(SDL_Texture* tex, unsigned marks) {
    SDL_SetTextureUserData(tex, const_cast<unsigned char*>(&kMarks[marks & 3]));
}
}  // namespace

void markOpaque(SDL_Texture* tex) { setMarks(tex, marksOf(tex) | kOpaque); }

void noteOpaqueCore(SDL_Texture* tex, const SDL_Rect& core) {
    // Up to four more copies (their setup, state changes) against the
    // blending of the core: worth it from some thousand pixels on.
    constexpr int kMinPixels = 1024;
    if (core.w * core.h >= kMinPixels) state().opaqueCore[tex] = core;
}

namespace {

// Whether every byte of texel p is at most level.
bool faintTexel(std::uint32_t p, int level) {
    for (int shift = 0; shift < 32; shift += 8)
        if (int((p >> shift) & 0xFF) > level) return false;
    return true;
}

}  // namespace

std::vector<LitSpan> litSpans(const std::uint32_t* px, int stride, int w, int h, int level) {
    const auto faint = [level](std::uint32_t p) { return p == 0 || faintTexel(p, level); };
    std::vector<LitSpan> rows(static_cast<std::size_t>(std::max(h, 0)));
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = px + std::size_t(y) * stride;
        int a = 0, b = w;
        while (a < w && faint(row[a])) ++a;
        while (b > a && faint(row[b - 1])) --b;
        rows[y] = {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
    }
    return rows;
}

void findHoles(std::vector<LitSpan>& rows, const std::uint32_t* px, int stride, int level) {
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const std::uint32_t* row = px + y * std::size_t(stride);
        const int a = rows[y].first, b = rows[y].end;
        // The widest run; a and b - 1 are lit.
        int holeFirst = 0, holeEnd = 0, from = -1;
        auto texel = [&](int x, bool clear) {
            if (clear) {
                if (from < 0) from = x;
            } else if (from >= 0) {
                if (x - from > holeEnd - holeFirst) std::tie(holeFirst, holeEnd) = std::pair(from, x);
                from = -1;
            }
        };
        int x = a + 1;
#if defined(__SSE2__)
        // Four texels a step: bit k set when texel x + k is faint.
        const __m128i most = _mm_set1_epi8(char(level)), zero = _mm_setzero_si128();
        for (; x + 4 <= b - 1; x += 4) {
            const __m128i over = _mm_subs_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), most);
            const unsigned clear = unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(over, zero))));
            if (clear == (from >= 0 ? 0xFu : 0u)) continue;  // the run, or the lit stretch, goes on
            for (int k = 0; k < 4; ++k) texel(x + k, clear >> k & 1);
        }
#endif
        for (; x < b; ++x) texel(x, faintTexel(row[x], level));
        rows[y].holeFirst = static_cast<std::uint16_t>(holeFirst);
        rows[y].holeEnd = static_cast<std::uint16_t>(holeEnd);
    }
}

namespace {

long litTexels(const std::vector<LitSpan>& rows) {
    long lit = 0;
    for (const LitSpan& r : rows) lit += r.end - r.first;
    return lit;
}

// The faint levels tried: faint copies (fog at a fifth of full strength,
// clouds at a tenth) round texels of up to 2 to 7 to nothing.
constexpr int kFaintLevels[] = {1, 2, 3, 5, 7, 10, 15};
// A level is kept when it leaves out at least this share more texels than
// the one below it.
constexpr double kFaintMinGain = 0.03;

}  // namespace

void noteLitRows(SDL_Texture* tex, const std::uint32_t* px, int stride, int w, int h) {
    if (!state().litBands || w * h < kLitMinTexels || w > 0xFFFF) return;
    std::vector<LitSpan> rows = litSpans(px, stride, w, h);
    long lit = litTexels(rows);
    if (lit > (1 - kLitMinClear) * w * h) return;
    // Holes only for the spans kept: finding them reads every texel.
    findHoles(rows, px, stride, 0);
    state().litRows[tex] = std::move(rows);
    std::vector<FaintRows> faint;
    for (int level : kFaintLevels) {
        std::vector<LitSpan> at = litSpans(px, stride, w, h, level);
        const long n = litTexels(at);
        if (n > (1 - kFaintMinGain) * lit) continue;
        lit = n;
        findHoles(at, px, stride, level);
        faint.push_back({level, std::move(at)});
    }
    if (!faint.empty()) state().faintRows[tex] = std::move(faint);
}

const std::vector<LitSpan>* litRowsAsModulated(SDL_Texture* tex) {
    const State& s = state();
    const auto it = s.litRows.find(tex);
    if (it == s.litRows.end()) return nullptr;
    const auto f = s.faintRows.find(tex);
    if (f == s.faintRows.end()) return &it->second;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(tex, &r, &g, &b);
    SDL_GetTextureAlphaMod(tex, &a);
    // A texel byte t under a mod m comes out as t m / 255 rounded: nothing
    // while t m stays below 127.5, in every channel.
    const int m = std::max({r, g, b, a});
    const int level = m > 0 ? 127 / m : 255;
    const std::vector<LitSpan>* best = &it->second;
    for (const FaintRows& fr : f->second)
        if (fr.level <= level) best = &fr.rows;
    return best;
}

SDL_Rect litBox(const std::uint32_t* px, int stride, int w, int h) {
    int x0 = w, x1 = 0, y0 = h, y1 = 0;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = px + std::size_t(y) * stride;
        int a = 0, b = w;
        while (a < w && row[a] == 0) ++a;
        if (a == w) continue;
        while (row[b - 1] == 0) --b;
        x0 = std::min(x0, a);
        x1 = std::max(x1, b);
        y0 = std::min(y0, y);
        y1 = y + 1;
    }
    return x0 < x1 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
}

void noteLitBox(SDL_Texture* tex, const SDL_Rect& box, int w, int h) {
    if (box.x > 0 || box.y > 0 || box.w < w || box.h < h) state().litBox[tex] = box;
}

bool isOpaque(SDL_Texture* tex) { return (marksOf(tex) & kOpaque) != 0; }

void sampleOneToOne(SDL_Texture* tex, bool oneToOne) {
    const unsigned marks = marksOf(tex);
    const bool switched = (marks & kNearestOneToOne) != 0;
    if (oneToOne == switched) return;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(tex, &mode);
    if (oneToOne && mode == SDL_ScaleModeNearest) return;  // nearest of its own
    gpuSetFilter(tex, oneToOne ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    setMarks(tex, oneToOne ? marks | kNearestOneToOne : marks & ~unsigned(kNearestOneToOne));
}

bool storeSurface(const std::string& key, int w, int h, cairo_surface_t* surface, std::int64_t asked) {
    State& s = state();
    SDL_Texture* tex = s.renderer ? uploadSurface(w, h, surface) : nullptr;
    cairo_surface_destroy(surface);
    if (!tex) return false;
    // One asked for at the window's size before counts as used then.
    const std::int64_t stamp = asked >= 0 && asked < s.sizeSince ? asked : s.frame;
    auto it = s.textures.find(key);
    if (it != s.textures.end()) {
        destroyTexture(it->second.texture);
        it->second = Entry{tex, w, h, stamp};
    } else {
        s.textures.emplace(key, Entry{tex, w, h, stamp});
    }
    return true;
}

namespace {

// A window size must hold this many frames before the pictures not drawn
// at it go: a picture drawn only now and then (a sprite of a wave yet to
// come back) has that long to be drawn again.
constexpr std::int64_t kSizeSettleFrames = 90;
// The heap is trimmed this many frames after a size settled: every cache
// drawn from since has let go of its pictures of other sizes.
constexpr std::int64_t kTrimAfterFrames = 3;

// Destroys the cached pictures last used before frame.
void dropUsedBefore(std::int64_t frame) {
    State& s = state();
    for (auto it = s.textures.begin(); it != s.textures.end();) {
        if (it->second.lastUsed >= frame) {
            ++it;
            continue;
        }
        destroyTexture(it->second.texture);
        it = s.textures.erase(it);
    }
}

int gSizeEpoch = 0;

struct ScratchList {
    std::mutex mutex;
    std::vector<std::pair<void*, void (*)(void*)>> all;
};

ScratchList& scratchList() {
    static ScratchList l;
    return l;
}

void releaseScratch() {
    ScratchList& l = scratchList();
    std::lock_guard lock(l.mutex);
    for (const auto& [scratch, release] : l.all) release(scratch);
}

}  // namespace

void enlistScratch(void* scratch, void (*release)(void*)) {
    ScratchList& l = scratchList();
    std::lock_guard lock(l.mutex);
    l.all.emplace_back(scratch, release);
}

void delistScratch(void* scratch) {
    ScratchList& l = scratchList();
    std::lock_guard lock(l.mutex);
    std::erase_if(l.all, [scratch](const auto& e) { return e.first == scratch; });
}

bool askedForAnotherSize(std::int64_t asked) {
    const State& s = state();
    return asked >= 0 && !s.sizeSettling && asked < s.sizeSince;
}

void followWindowSize() {
    State& s = state();
    // What other caches let go at their next use (see gpuSizeSettled) is
    // free by then; the heap keeps the pages of all that, in pieces
    // between what stays, until it is asked to give them back.
    if (s.trimAt > 0 && s.frame >= s.trimAt) {
        s.trimAt = 0;
        malloc_trim(0);
        // Pictures of the sizes before that the painters finish now are
        // thrown away as they come: once more when they have.
        s.trimWhenPainted = gpuAsyncQueued() > 0;
    } else if (s.trimWhenPainted && gpuAsyncQueued() == 0) {
        s.trimWhenPainted = false;
        malloc_trim(0);
    }
    int w = 0, h = 0;
    if (!s.renderer || SDL_GetRenderTarget(s.renderer) || SDL_GetRendererOutputSize(s.renderer, &w, &h) != 0) return;
    if (w != s.outW || h != s.outH) {
        // While the window is dragged through sizes, what the last size did
        // not draw either is of an older one. The first size is the
        // window's since the start.
        const bool first = s.outW == 0;
        if (!first) {
            dropUsedBefore(s.sizeSince);
            s.sizeSettling = true;
        }
        s.outW = w;
        s.outH = h;
        s.sizeSince = first ? 0 : s.frame;
        return;
    }
    if (!s.sizeSettling || s.frame - s.sizeSince < kSizeSettleFrames) return;
    s.sizeSettling = false;
    ++gSizeEpoch;
    dropUsedBefore(s.sizeSince);
    releaseScratch();
    withdrawAskedBefore(s.sizeSince);
    s.trimAt = s.frame + kTrimAfterFrames;
}

void keepFreedHeap() {
    // Mesa's llvmpipe copies its whole shader state, tens of kilobytes, into
    // the frame it is binning at every change of picture or blend, in blocks
    // it frees once the frame is drawn. glibc hands that freed top of the
    // heap back to the kernel at once, so the next frame faults every page
    // in again (and each give-back stops the other cores to flush their
    // TLBs): a frame of some hundred different pictures spent more there
    // than on their pixels. Kept, the same pages serve every frame; a
    // frame's worth is some tens of megabytes.
    constexpr int kKeep = 64 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeep);
    // Setting the trim threshold also stops glibc from raising its mmap
    // threshold as big blocks come and go, so every block past 128 KB the
    // driver takes for a frame would be mapped and faulted in afresh: from
    // the heap (up to glibc's ceiling) they are reused like the rest.
    constexpr int kMapAbove = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kMapAbove);
}

}  // namespace detail

using detail::state;

void gpuInit(SDL_Renderer* renderer, SDL_Surface* own) {
    gpuShutdown();
    detail::State& s = state();
    s.renderer = renderer;
    s.ownSurface = own;
    s.blend = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                         SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                         SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                         SDL_BLENDOPERATION_ADD);
    if (!renderer) return;
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
    s.software = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    s.litBands = known && !s.software;
    if (!s.software) detail::keepFreedHeap();
    s.redFirst = known && !s.software && detail::offers(info, SDL_PIXELFORMAT_ABGR8888);
    SDL_Texture* probe =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!probe) return;
    if (SDL_SetTextureBlendMode(probe, s.blend) != 0) {
        platform::logError("gpu", "kein vormultipliziertes Mischen — nehme das normale");
        s.blend = SDL_BLENDMODE_BLEND;
    }
    SDL_DestroyTexture(probe);
}

void gpuShutdown() {
    detail::dropGrouped();
    detail::clearSheets();
    detail::asyncShutdown();
    detail::splitShutdown();
    detail::State& s = state();
    for (auto& [key, e] : s.textures) detail::destroyTexture(e.texture);
    s.textures.clear();
    s.opaqueCore.clear();
    s.litRows.clear();
    s.faintRows.clear();
    s.litBox.clear();
    detail::forgetMeshTops(nullptr);
    detail::clearStretched();
    s.renderer = nullptr;
    s.ownSurface = nullptr;
    s.software = false;
    s.litBands = false;
    s.redFirst = false;
    s.outW = s.outH = 0;
    s.sizeSettling = false;
}

SDL_Renderer* gpuRenderer() { return state().renderer; }

namespace {

// Whether dir holds an entry whose name is prefix and then a digit.
bool holdsNumbered(const std::string& dir, const char* prefix) {
    DIR* d = opendir(dir.c_str());
    if (!d) return false;
    const std::size_t n = std::strlen(prefix);
    bool found = false;
    while (const dirent* e = readdir(d))
        if (std::strncmp(e->d_name, prefix, n) == 0 && e->d_name[n] >= '0' && e->d_name[n] <= '9') {
            found = true;
            break;
        }
    closedir(d);
    return found;
}

}  // namespace

bool gpuDeviceNode(const std::string& dev) {
    // A display adapter without rendering (a virtual machine's, a boot
    // frame buffer) has a card node only.
    return holdsNumbered(dev + "/dri", "renderD") || holdsNumbered(dev, "nvidia");
}

void gpuSetScale(double scale) { state().scale = scale > 0 && std::isfinite(scale) ? scale : 1.0; }

double gpuScale() { return state().scale; }

void gpuBeginFrame() {
    detail::State& s = state();
    detail::flushGrouped();
    detail::countChangesAnew();
    detail::sweepSheets();
    s.drawCalls = 0;
    s.paintMs = 0;
    ++s.frame;
    detail::followWindowSize();
    detail::sweepStretched();
    detail::makeQueuedStretched();
    int w = 0, h = 0;
    if (s.software && s.renderer && SDL_GetRendererOutputSize(s.renderer, &w, &h) == 0) detail::splitForWindow(w, h);
}

double gpuFramePaintMs() { return state().paintMs; }

int gpuDrawCalls() { return state().drawCalls; }

std::int64_t gpuFrame() { return state().frame; }

SDL_BlendMode gpuLayerBlend() { return state().blend; }

SDL_Texture* gpuTexture(const std::string& key, int w, int h, TexturePainter paint, void* ctx) {
    detail::State& s = state();
    if (!s.renderer || w <= 0 || h <= 0) return nullptr;
    auto it = s.textures.find(key);
    if (it != s.textures.end() && it->second.w == w && it->second.h == h) {
        it->second.lastUsed = s.frame;
        return it->second.texture;
    }
    // Without a painter there is nothing to make; keep what is cached.
    if (!paint) return nullptr;
    if (it != s.textures.end()) detail::removeEntry(it);
    if (s.textures.size() > detail::kCacheLimit) detail::evict();

    const auto t0 = std::chrono::steady_clock::now();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_set_device_scale(surface, s.scale, s.scale);
    cairo_t* cr = cairo_create(surface);
    paint(cr, ctx);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    s.paintMs += ms;
    if (detail::profOn() && ms > 2.0)
        platform::logError("malen", "%-14s %4dx%-4d %6.1f ms", key.c_str(), w, h, ms);

    SDL_Texture* tex = detail::uploadSurface(w, h, surface);
    cairo_surface_destroy(surface);
    if (!tex) return nullptr;
    s.textures.emplace(key, detail::Entry{tex, w, h, s.frame});
    return tex;
}

bool gpuHas(const std::string& key, int w, int h) {
    const auto& textures = state().textures;
    auto it = textures.find(key);
    return it != textures.end() && it->second.w == w && it->second.h == h;
}

void gpuDrop(const std::string& key) {
    auto& textures = state().textures;
    auto it = textures.find(key);
    if (it != textures.end()) detail::removeEntry(it);
}

SDL_Texture* gpuRenderTarget(const std::string& key, int w, int h, void (*draw)(void*), void* user,
                             bool repaint) {
    detail::State& s = state();
    if (!s.renderer || w <= 0 || h <= 0) return nullptr;
    auto it = s.textures.find(key);
    if (it != s.textures.end() && it->second.w == w && it->second.h == h) {
        // Refreshed like any hit, so eviction in this frame cannot take it.
        it->second.lastUsed = s.frame;
        SDL_Texture* tex = it->second.texture;
        if (repaint) detail::redrawTarget(key, tex, w, h, draw, user);
        return tex;
    }
    if (it != s.textures.end()) detail::removeEntry(it);
    SDL_Texture* tex =
        SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, s.blend);
    detail::redrawTarget(key, tex, w, h, draw, user);
    s.textures.emplace(key, detail::Entry{tex, w, h, s.frame});
    return tex;
}

void gpuSetFilter(SDL_Texture* tex, SDL_ScaleMode mode) {
    if (!tex) return;
    // The renderer sets the filter at once, under copies still queued.
    detail::flushGrouped();
    if (SDL_Renderer* r = state().renderer) SDL_RenderFlush(r);
    SDL_SetTextureScaleMode(tex, mode);
    // SDL's GL renderers bind the texture to set its filter without noting
    // it: left so, their next copy of the texture they think bound would
    // read this one. Unbinding through SDL makes them bind it again (other
    // renderers refuse, harmlessly).
    SDL_GL_UnbindTexture(tex);
}

namespace {

std::uint32_t swapped(std::uint32_t p) { return (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16); }

}  // namespace

void swapRedBlue(const std::uint32_t* __restrict src, std::uint32_t* __restrict dst, int n) {
    // Blocks of a fixed count, which the compiler turns into vector shifts
    // and masks; a count known only at run time it leaves scalar.
    constexpr int kBlock = 16;
    int x = 0;
    for (; x + kBlock <= n; x += kBlock)
        for (int i = 0; i < kBlock; ++i) dst[x + i] = swapped(src[x + i]);
    for (; x < n; ++x) dst[x] = swapped(src[x]);
}

int gpuTextureCount() { return static_cast<int>(state().textures.size()); }

std::int64_t gpuSizeSince() { return state().sizeSince; }

bool gpuSizeSettled(int& seen) {
    if (seen == detail::gSizeEpoch) return false;
    seen = detail::gSizeEpoch;
    return true;
}

long gpuHeldBytes() {
    const detail::State& s = state();
    long bytes = 4 * s.stretchedPixels;
    for (const auto& [key, e] : s.textures) bytes += 4L * e.w * e.h;
    return bytes;
}

}  // namespace gfx
