// Light maps (gpuLightMap): a render target cleared, filled and lit by added
// copies of one picture. On SDL's CPU renderer the layer makes the map in a
// picture of its own instead, with the bytes SDL gives in the target: the
// night of a beast's song adds two lights for every bullet each frame, a
// hundred stretched to several times their picture's size, and SDL
// stretches and adds each of them texel by texel, where the layer stretches
// each size once a map and adds only what shows.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "gfx/gpu/cpu_internal.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"

namespace gfx {

namespace {

using detail::state;

struct Recipe {
    double fx = 0, fy = 0, fw = 0, fh = 0;
    unsigned rgb = 0;
    SDL_Texture* light = nullptr;
    const std::vector<GpuLight>* lights = nullptr;
};

// The map as every renderer draws it: into the render target.
void drawRecipe(void* user) {
    const Recipe& r = *static_cast<const Recipe*>(user);
    gpuClearClip();
    gpuFillRect(r.fx, r.fy, r.fw, r.fh, r.rgb, 1);
    for (const GpuLight& l : *r.lights)
        gpuBlitAdditiveRotated(r.light, l.x, l.y, l.w, l.h, 0, l.rgb, l.alpha, false);
}

// Logical to device pixels as the blits place them (gpu_blit.cpp).
int dev(double v) { return static_cast<int>(std::lround(v * state().scale)); }

// One channel of rgb times the alpha clamped to 0..1, as the blits tint it.
unsigned tint(unsigned rgb, int shift, double alpha) {
    const double a = alpha >= 0 ? std::min(alpha, 1.0) : 0.0;
    return static_cast<Uint8>(((rgb >> shift) & 0xFF) * a + 0.5);
}

// The picture's size when the layer may make maps of it here: SDL's CPU
// renderer with the layer's own loops and copies at other sizes found to
// give SDL's bytes, not recording, and a smoothly sampled picture the
// layer can read.
bool ownMaps(SDL_Texture* light, int* lw, int* lh) {
    detail::State& s = state();
    if (!s.software || detail::recording()) return false;
    detail::Target t;
    if (!detail::target(t)) return false;
    if (s.scaleChecked == 0) s.scaleChecked = detail::scalesMatchSdl() ? 1 : -1;
    if (s.scaleChecked < 0) return false;
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(light, &format, &access, lw, lh) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(light, &mode);
    return mode != SDL_ScaleModeNearest;
}

// The cached entry of key when it is a picture of the given access at w x h,
// else null (an entry of another kind or size is dropped).
SDL_Texture* cached(const std::string& key, int w, int h, int access) {
    detail::State& s = state();
    auto it = s.textures.find(key);
    if (it == s.textures.end()) return nullptr;
    int has = -1;
    SDL_QueryTexture(it->second.texture, nullptr, &has, nullptr, nullptr);
    if (it->second.w == w && it->second.h == h && has == access) {
        it->second.lastUsed = s.frame;
        return it->second.texture;
    }
    gpuDrop(key);
    return nullptr;
}

// The light's picture at one size: its pixels (the picture's own at its
// size, else stretched as SDL stretches it) and each row's first and last
// texel that is not clear (first > last for a clear row): adding a clear
// texel changes no colour.
struct Sized {
    int w = 0, h = 0;
    const Uint32* px = nullptr;
    int pitch = 0;
    std::vector<Uint32> stretched;
    std::vector<std::pair<int, int>> spans;
};

void spansOf(Sized& z) {
    z.spans.resize(std::size_t(z.h));
    for (int y = 0; y < z.h; ++y) {
        const Uint32* row = z.px + std::ptrdiff_t(y) * z.pitch;
        int a = 0, b = z.w - 1;
        while (a < z.w && row[a] == 0) ++a;
        while (b > a && row[b] == 0) --b;
        z.spans[std::size_t(y)] = {a, a < z.w ? b : -1};
    }
}

// The sizes of one map's lights, made as they are first asked for: a map
// draws the same few sizes many times (the bullets of a volley alike).
class Sizes {
public:
    explicit Sizes(const detail::Picture& pic) : pic_(pic) {}
    const Sized* at(int w, int h) {
        for (std::size_t i = 0; i < used_; ++i)
            if (pool()[i].w == w && pool()[i].h == h) return &pool()[i];
        if (used_ == pool().size()) pool().emplace_back();
        Sized& z = pool()[used_];
        z.w = w;
        z.h = h;
        if (w == pic_.w && h == pic_.h) {
            z.px = pic_.px;
            z.pitch = pic_.pitch;
        } else {
            if (!detail::stretch(pic_, SDL_Rect{0, 0, pic_.w, pic_.h}, w, h, z.stretched)) return nullptr;
            z.px = z.stretched.data();
            z.pitch = w;
        }
        spansOf(z);
        ++used_;
        return &z;
    }

private:
    // Kept from map to map, their blocks reused.
    static std::vector<Sized>& pool() {
        static std::vector<Sized> p;
        return p;
    }
    const detail::Picture& pic_;
    std::size_t used_ = 0;
};

// The light z at d (map pixels) added into the map's pixels c under m, as
// SDL's CPU renderer adds a copy into a render target: the whole picture
// stretched to d's size, cut to the target and added; the colour as the
// layer adds into the window, the target's alpha kept (the loops, made for
// the window, clear it: put back over fill, where it was opaque).
void addLight(const Sized& z, const SDL_Rect& d, const detail::Mod& m, const detail::Canvas& c, const SDL_Rect& fill) {
    SDL_Rect out;
    if (!SDL_IntersectRect(&d, &c.area, &out)) return;
    for (int y = out.y; y < out.y + out.h; ++y) {
        const auto [first, last] = z.spans[std::size_t(y - d.y)];
        const int a = std::max(out.x, d.x + first), b = std::min(out.x + out.w, d.x + last + 1);
        if (b <= a) continue;
        Uint32* row = c.px + std::ptrdiff_t(y) * c.pitch;
        detail::copyRow(detail::Way::Add, z.px + std::ptrdiff_t(y - d.y) * z.pitch + (a - d.x), row + a, b - a, m);
        if (y < fill.y || y >= fill.y + fill.h) continue;
        for (int x = std::max(a, fill.x), e = std::min(b, fill.x + fill.w); x < e; ++x) row[x] |= 0xFF000000u;
    }
}

// The map drawn into tex by the layer; false when a picture cannot be had.
bool drawOwn(SDL_Texture* tex, int w, int h, const Recipe& r, int lw, int lh) {
    SDL_Renderer* renderer = state().renderer;
    // What SDL still holds queued may read the map as it was.
    detail::flushGrouped();
    detail::settleOwn();
    if (SDL_RenderFlush(renderer) != 0) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return false;
    void* lightPixels = nullptr;
    int lightPitch = 0;
    // On this renderer a streaming texture's lock hands out its own pixels.
    if (SDL_LockTexture(r.light, nullptr, &lightPixels, &lightPitch) != 0) {
        SDL_UnlockTexture(tex);
        return false;
    }
    const detail::Canvas c{static_cast<Uint32*>(pixels), pitch / 4, SDL_Rect{0, 0, w, h}};
    // Cleared, then filled: opaque, the fill replaces what is under it, and
    // SDL fills a pixel at least.
    SDL_Rect fill{};
    if (r.fw > 0 && r.fh > 0) {
        const SDL_Rect d{dev(r.fx), dev(r.fy), std::max(dev(r.fw), 1), std::max(dev(r.fh), 1)};
        if (!SDL_IntersectRect(&d, &c.area, &fill)) fill = SDL_Rect{};
    }
    const Uint32 opaque = 0xFF000000u | (r.rgb & 0xFFFFFFu);
    for (int y = 0; y < h; ++y) {
        Uint32* row = c.px + std::ptrdiff_t(y) * c.pitch;
        if (y < fill.y || y >= fill.y + fill.h) {
            std::fill_n(row, w, 0u);
            continue;
        }
        std::fill_n(row, fill.x, 0u);
        std::fill_n(row + fill.x, fill.w, opaque);
        std::fill_n(row + fill.x + fill.w, w - fill.x - fill.w, 0u);
    }
    const detail::Picture pic{static_cast<const Uint32*>(lightPixels), lightPitch / 4, lw, lh, true};
    Sizes sizes(pic);
    bool done = true;
    for (const GpuLight& l : *r.lights) {
        const SDL_Rect d{dev(l.x - l.w / 2), dev(l.y - l.h / 2), dev(l.w), dev(l.h)};
        if (d.w <= 0 || d.h <= 0) continue;
        const Sized* z = sizes.at(d.w, d.h);
        if (!z) {
            done = false;
            break;
        }
        addLight(*z, d, detail::Mod{tint(l.rgb, 16, l.alpha), tint(l.rgb, 8, l.alpha), tint(l.rgb, 0, l.alpha), 255},
                 c, fill);
    }
    SDL_UnlockTexture(r.light);
    SDL_UnlockTexture(tex);
    if (!done) return false;
    detail::dropStretched(tex);
    // Counted as the calls it stands for.
    detail::State& s = state();
    if (r.fw > 0 && r.fh > 0) ++s.drawCalls;
    s.drawCalls += static_cast<int>(r.lights->size());
    return true;
}

}  // namespace

SDL_Texture* gpuLightMap(const std::string& key, int w, int h, double fx, double fy, double fw, double fh,
                         unsigned rgb, SDL_Texture* light, const std::vector<GpuLight>& lights) {
    detail::State& s = state();
    if (!s.renderer || w <= 0 || h <= 0) return nullptr;
    const Recipe r{fx, fy, fw, fh, rgb, light, &lights};
    int lw = 0, lh = 0;
    if (light && ownMaps(light, &lw, &lh)) {
        SDL_Texture* tex = cached(key, w, h, SDL_TEXTUREACCESS_STREAMING);
        if (!tex) {
            tex = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            if (tex) {
                SDL_SetTextureBlendMode(tex, s.blend);
                s.textures.emplace(key, detail::Entry{tex, w, h, s.frame});
            }
        }
        if (tex && drawOwn(tex, w, h, r, lw, lh)) return tex;
        if (tex) gpuDrop(key);
    }
    // Drawn as a target, an entry that is none goes.
    cached(key, w, h, SDL_TEXTUREACCESS_TARGET);
    Recipe copy = r;
    return gpuRenderTarget(key, w, h, drawRecipe, &copy, true);
}

}  // namespace gfx
