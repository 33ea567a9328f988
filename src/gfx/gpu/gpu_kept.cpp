// Stretched and turned copies kept across frames, for both renderers: on
// the CPU renderer a copy at another size than its picture's, or turned,
// drawn from a copy stretched or turned once; on a GPU a big smooth copy
// drawn again and again at one size, stretched once and then drawn one to
// one. The pixels are those of stretching and turning on every call.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <tuple>
#include <vector>

#include "gfx/gpu/blit_internal.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"

namespace gfx {

namespace {

using detail::flipOf;
using detail::plainCopy;
using detail::state;
using detail::stretchedFor;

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

// The pixels a kept copy holds of that budget: a stretched one its drawn
// size, a turned one the box its turn fills.
long keptPixels(const detail::StretchKey& k, const detail::Stretched&) {
    return long(std::get<1>(k)) * std::get<2>(k);
}
long keptPixels(const detail::TurnKey&, const detail::Turned& e) { return long(e.w) * e.h; }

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
        const long px = keptPixels(it->first, e);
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

}  // namespace

SDL_Texture* detail::stretchedFor(SDL_Texture* tex, const SDL_Rect& dst, bool turned) {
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

namespace {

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
    const double a = angle * (std::numbers::pi / 180);
    const double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    const double w = dst.w, h = dst.h;
    return (w * c + h * s) * (w * s + h * c) > kSparseTurn * w * h;
}

}  // namespace

bool detail::drawTurned(SDL_Texture* tex, const SDL_Rect& dst, double angle, bool flip) {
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
        s.stretchedPixels += keptPixels(it->first, e);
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

// A kept copy's texture let go.
void letGo(Turned& e) { SDL_DestroyTexture(e.texture); }
void letGo(Stretched& e) { destroyKept(e.texture); }

// Each kept copy whose key and entry gone(key, entry) picks: its texture
// let go, what it held of the budget given back, its entry erased.
template <class Map, class Gone>
void eraseKept(Map& kept, Gone gone) {
    State& s = state();
    for (auto it = kept.begin(); it != kept.end();) {
        if (!gone(it->first, it->second)) {
            ++it;
            continue;
        }
        if (it->second.texture) {
            letGo(it->second);
            s.stretchedPixels -= keptPixels(it->first, it->second);
        }
        it = kept.erase(it);
    }
}

}  // namespace

void dropStretched(SDL_Texture* tex) {
    // Held copies may read the copies kept of it.
    settleOwn();
    forgetSoftShape(tex);
    forgetMeshTops(tex);
    State& s = state();
    // Rare (a picture painted anew or destroyed): a walk over all of them.
    const auto of = [tex](const auto& key, const auto&) { return std::get<0>(key) == tex; };
    eraseKept(s.turned, of);
    eraseKept(s.stretched, of);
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
        if (e.texture) letGo(e);
    s.turned.clear();
    for (auto& [key, e] : s.stretched)
        if (e.texture) letGo(e);
    s.stretched.clear();
    s.stretchedPixels = 0;
}

void sweepStretched() {
    settleOwn();
    State& s = state();
    const auto unused = [since = s.frame - 1](const auto&, const auto& e) { return e.lastUsed < since; };
    eraseKept(s.turned, unused);
    eraseKept(s.stretched, unused);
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
        const long px = keptPixels(k, e);
        if (s.stretchedPixels + px > stretchBudget()) continue;
        e.texture = makeStretchedOnGpu(tex, w, h);
        if (e.texture) s.stretchedPixels += px;
    }
    s.stretchQueue.clear();
}

}  // namespace detail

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

}  // namespace gfx
