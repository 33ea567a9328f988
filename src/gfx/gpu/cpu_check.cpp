// The checks of the CPU renderer's own compositor against SDL. Before the
// first use of each of its kinds of drawing a small pattern goes through
// SDL and through the layer's own way; unless every byte agrees (another
// SDL, another processor) SDL keeps drawing that kind: its fills and
// copies, its stretches, its turned copies, its copies at other sizes.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gfx/gpu/cpu_internal.h"

namespace gfx::detail {

namespace {

constexpr int kProbeW = 61, kProbeH = 16;  // odd: the four-pixel loops end in a tail

Uint32 probeWord(std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed;
}

// n probe pixels with plenty of clear and opaque ones among them.
std::vector<Uint32> probePixels(std::uint32_t& seed, std::size_t n) {
    std::vector<Uint32> px(n);
    for (Uint32& v : px) {
        v = probeWord(seed);
        const unsigned a = v >> 24 & 3;
        if (a == 0) v &= 0x00FFFFFF;
        if (a == 1) v |= 0xFF000000;
    }
    return px;
}

// How a probe's copy blends: the layer's way, SDL's mode, the modulation.
struct Blended {
    Way way;
    SDL_BlendMode blend;
    Mod mod;
};

// A copy blended each of the three ways, as the probes of turned and
// stretched copies draw them.
constexpr Blended kThreeWays[] = {
    {Way::Blend, SDL_BLENDMODE_BLEND, {}},
    {Way::ModBlend, SDL_BLENDMODE_BLEND, {.r = 200, .g = 10, .b = 255, .a = 140}},
    {Way::Add, SDL_BLENDMODE_ADD, {.r = 250, .g = 99, .b = 3, .a = 255}},
};

// What a probe of copies against SDL stands on: SDL's CPU renderer on a
// w x h target, the target's pixels under every copy (probe words from
// seed on), and SDL's bytes of the copy to hold the layer's against.
struct Probe {
    const ProbeTarget target;
    const int w, h;
    std::uint32_t seed;
    std::vector<Uint32> under, want;

    Probe(int width, int height, std::uint32_t from)
        : target(width, height), w(width), h(height), seed(from), under(std::size_t(width) * height),
          want(under.size()) {
        for (Uint32& v : under) v = probeWord(seed);
    }
    bool ok() const { return target.renderer != nullptr; }
    Uint32* pixels() const { return static_cast<Uint32*>(target.surface->pixels); }

    // A streaming picture of pw x ph probe pixels, its pixels into src;
    // null when make is false or SDL cannot make it (src is drawn anyway,
    // so that the probe's pixels do not depend on it).
    SDL_Texture* picture(bool make, int pw, int ph, std::vector<Uint32>& src) {
        SDL_Texture* tex = make ? SDL_CreateTexture(target.renderer, SDL_PIXELFORMAT_ARGB8888,
                                                    SDL_TEXTUREACCESS_STREAMING, pw, ph)
                                : nullptr;
        src = probePixels(seed, std::size_t(pw) * ph);
        if (tex) SDL_UpdateTexture(tex, nullptr, src.data(), pw * 4);
        return tex;
    }

    // The target's pixels after SDL draws what draw asks for over the
    // pixels under into want; then the pixels under laid back, for the
    // layer's own copy.
    template <class Draw>
    void sdl(SDL_Texture* tex, SDL_BlendMode blend, const Mod& m, Draw&& draw) {
        SDL_SetTextureBlendMode(tex, blend);
        SDL_SetTextureColorMod(tex, Uint8(m.r), Uint8(m.g), Uint8(m.b));
        SDL_SetTextureAlphaMod(tex, Uint8(m.a));
        std::copy(under.begin(), under.end(), pixels());
        draw();
        SDL_RenderFlush(target.renderer);
        std::copy(pixels(), pixels() + want.size(), want.begin());
        std::copy(under.begin(), under.end(), pixels());
    }
    // Whether the layer's copy left SDL's bytes.
    bool same() const { return std::equal(want.begin(), want.end(), pixels()); }
};

}  // namespace

// Whether every loop here gives SDL's bytes on this SDL and processor.
bool matchesSdl() {
    const detail::ProbeTarget probe(kProbeW, kProbeH);
    SDL_Surface* const target = probe.surface;
    SDL_Renderer* const r = probe.renderer;
    SDL_Texture* tex = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kProbeW,
                                             kProbeH)
                         : nullptr;
    bool same = tex != nullptr;
    std::uint32_t seed = 12345;
    std::vector<Uint32> src = probePixels(seed, kProbeW * kProbeH), under(src.size()), want(src.size());
    // Runs of clear and of opaque pixels too, whole blocks of the loops.
    for (int y = 2; y < 6; ++y)
        for (int x = 5; x < 30; ++x) {
            Uint32& v = src[std::size_t(y) * kProbeW + x];
            v = y < 4 ? v & 0x00FFFFFF : v | 0xFF000000;
        }
    for (Uint32& v : under) v = probeWord(seed);
    if (same) SDL_UpdateTexture(tex, nullptr, src.data(), kProbeW * 4);
    const Blended copies[] = {
        {Way::Blend, SDL_BLENDMODE_BLEND, {}},
        {Way::ModBlend, SDL_BLENDMODE_BLEND, {.r = 255, .g = 255, .b = 255, .a = 77}},
        {Way::ModBlend, SDL_BLENDMODE_BLEND, {.r = 200, .g = 0, .b = 31, .a = 255}},
        {Way::ModBlend, SDL_BLENDMODE_BLEND, {.r = 1, .g = 128, .b = 254, .a = 190}},
        {Way::Add, SDL_BLENDMODE_ADD, {}},
        {Way::Add, SDL_BLENDMODE_ADD, {.r = 250, .g = 99, .b = 3, .a = 140}},
    };
    auto pixels = [&] { return static_cast<Uint32*>(target->pixels); };
    auto run = [&](auto&& sdl, auto&& own) {
        std::copy(under.begin(), under.end(), pixels());
        sdl();
        SDL_RenderFlush(r);
        std::copy(pixels(), pixels() + want.size(), want.begin());
        std::copy(under.begin(), under.end(), pixels());
        own();
        return std::equal(want.begin(), want.end(), pixels());
    };
    for (const auto& c : copies) {
        if (!same) break;
        SDL_SetTextureBlendMode(tex, c.blend);
        SDL_SetTextureColorMod(tex, Uint8(c.mod.r), Uint8(c.mod.g), Uint8(c.mod.b));
        SDL_SetTextureAlphaMod(tex, Uint8(c.mod.a));
        same = run([&] { SDL_RenderCopy(r, tex, nullptr, nullptr); },
                   [&] {
                       // Each row in two runs, split where the loops' short
                       // last blocks of every length meet.
                       for (int y = 0; y < kProbeH; ++y) {
                           const int split = y % 17;
                           copyRow(c.way, src.data() + y * kProbeW, pixels() + y * kProbeW, split, c.mod);
                           copyRow(c.way, src.data() + y * kProbeW + split, pixels() + y * kProbeW + split,
                                   kProbeW - split, c.mod);
                       }
                   });
    }
    for (const SDL_Color colour : {SDL_Color{200, 13, 255, 1}, SDL_Color{7, 90, 160, 128}, SDL_Color{255, 0, 99, 254}}) {
        if (!same) break;
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, colour.r, colour.g, colour.b, colour.a);
        same = run([&] { SDL_RenderFillRect(r, nullptr); },
                   [&] {
                       for (int y = 0; y < kProbeH; ++y) fillRow(pixels() + y * kProbeW, kProbeW, colour);
                   });
    }
    if (tex) SDL_DestroyTexture(tex);
    return same;
}

// Whether the layer's own stretch gives SDL's bytes on this SDL and
// processor: pictures of one pixel and more, parts of them, grown and
// shrunk by whole and odd factors, sampled both ways, and windows of the
// stretched picture against the whole.
bool stretchesMatchSdl() {
    std::uint32_t seed = 99;
    const struct {
        int w, h;
        SDL_Rect from;  // w 0: the whole picture
        int dw, dh;
    } cases[] = {
        {13, 9, {}, 30, 17},  {16, 21, {}, 7, 31},       {11, 14, {}, 11, 14},   {1, 1, {}, 9, 5},
        {1, 7, {}, 4, 19},    {9, 1, {}, 23, 2},         {40, 30, {}, 3, 2},      {94, 94, {}, 28, 28},
        {27, 27, {}, 70, 38}, {13, 9, {2, 1, 9, 6}, 25, 19}, {20, 16, {7, 5, 1, 3}, 6, 8}, {5, 6, {}, 1, 1},
    };
    std::vector<Uint32> want, own, row;
    detail::Stretcher st;
    for (const auto& c : cases) {
        const std::vector<Uint32> px = probePixels(seed, std::size_t(c.w) * c.h);
        const SDL_Rect from = c.from.w > 0 ? c.from : SDL_Rect{0, 0, c.w, c.h};
        for (const bool smooth : {true, false}) {
            const Picture pic{px.data(), c.w, c.w, c.h, smooth};
            if (!sdlStretch(pic, from, c.dw, c.dh, want)) return false;
            own.assign(want.size(), 0);
            planStretch(st, pic, from, c.dw, c.dh, 0, c.dw);
            for (int y = 0; y < c.dh; ++y) st.row(y, own.data() + std::size_t(y) * c.dw);
            if (own != want) return false;
            // A window of it: some middle columns of every row.
            const int x0 = c.dw / 3, n = std::max(1, c.dw / 2);
            if (x0 + n > c.dw) continue;
            row.resize(std::size_t(n));
            planStretch(st, pic, from, c.dw, c.dh, x0, n);
            for (int y = 0; y < c.dh; ++y) {
                st.row(y, row.data());
                if (!std::equal(row.begin(), row.end(), want.begin() + std::ptrdiff_t(y) * c.dw + x0)) return false;
            }
        }
    }
    return true;
}

// Whether the layer's turned copies give SDL's bytes on this SDL and
// processor: pictures of odd and even sizes, turned by plain and quarter
// angles, mirrored, sampled both ways, blended all three ways, inside the
// target and past its edges.
bool turnsMatchSdl() {
    constexpr int kW = 40, kH = 36;
    Probe probe(kW, kH, 777);
    SDL_Renderer* const r = probe.target.renderer;
    bool same = probe.ok();
    const struct {
        int w, h;
    } sizes[] = {{13, 9}, {12, 16}, {29, 22}};  // the last: rows of several blocks of eight
    const struct {
        double angle;
        bool flip;
        SDL_Rect at;
    } turns[] = {
        {33.5, false, {12, 10, 0, 0}}, {-71, true, {-4, 20, 0, 0}},  {118.25, false, {30, -3, 0, 0}},
        {90, false, {10, 10, 0, 0}},   {180, true, {15, 12, 0, 0}},  {-90, false, {9, 11, 0, 0}},
        {0, true, {14, 8, 0, 0}},      {359.9, false, {11, 13, 0, 0}}, {450, true, {8, 30, 0, 0}},
    };
    std::vector<Uint32> src;
    for (const auto& size : sizes) {
        SDL_Texture* tex = probe.picture(same, size.w, size.h, src);
        same = tex != nullptr;
        for (const SDL_ScaleMode mode : {SDL_ScaleModeLinear, SDL_ScaleModeNearest})
            for (const auto& t : turns)
                for (const auto& c : kThreeWays) {
                    if (!same) break;
                    SDL_SetTextureScaleMode(tex, mode);
                    const SDL_Rect d{t.at.x, t.at.y, size.w, size.h};
                    probe.sdl(tex, c.blend, c.mod, [&] {
                        SDL_RenderCopyEx(r, tex, nullptr, &d, t.angle, nullptr,
                                         t.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
                    });
                    Uint32* const pixels = probe.pixels();
                    const detail::TurnPlan p =
                        detail::planTurn(size.w, size.h, t.angle, t.flip, mode != SDL_ScaleModeNearest);
                    const SDL_Rect at{d.x + p.box.x, d.y + p.box.y, p.box.w, p.box.h}, whole{0, 0, kW, kH};
                    SDL_Rect out;
                    if (SDL_IntersectRect(&at, &whole, &out))
                        for (int y = out.y; y < out.y + out.h; ++y)
                            turnedRow(p, src.data(), size.w, y - at.y, out.x - at.x, out.w, c.way, c.mod,
                                      pixels + y * kW + out.x);
                    same = probe.same();
                }
        if (tex) SDL_DestroyTexture(tex);
    }
    return same;
}

// Whether copies at other sizes than their pictures' come out as SDL's:
// stretched up and down, each way of sampling, cut by clips, viewports and
// the target's edges, plain and turned, blended all three ways.
bool scalesMatchSdl() {
    constexpr int kW = 48, kH = 40;
    Probe probe(kW, kH, 4242);
    SDL_Renderer* const r = probe.target.renderer;
    bool same = probe.ok();
    const struct {
        int w, h;
        SDL_ScaleMode mode;
    } pictures[] = {{13, 9, SDL_ScaleModeLinear}, {16, 21, SDL_ScaleModeLinear}, {11, 14, SDL_ScaleModeNearest}};
    const struct {
        SDL_Rect d;
        SDL_Rect clip;      // w 0: none
        SDL_Rect viewport;  // w 0: the whole target
        double angle;       // 0 and unmirrored: a plain copy
        bool flip;
    } copies[] = {
        {{5, 4, 30, 17}, {}, {}, 0, false},
        {{9, 3, 7, 31}, {}, {}, 0, false},
        {{6, 7, 29, 23}, {11, 9, 17, 13}, {}, 0, false},
        {{2, 1, 37, 27}, {3, 5, 40, 30}, {}, 0, false},
        {{8, 2, 19, 33}, {0, 12, 48, 9}, {}, 0, false},
        {{3, 6, 33, 25}, {}, {4, 3, 30, 30}, 0, false},
        {{1, 2, 41, 29}, {5, 2, 20, 11}, {7, 9, 35, 28}, 0, false},
        {{-7, 5, 25, 19}, {}, {}, 0, false},
        {{30, 28, 27, 17}, {2, 2, 44, 36}, {}, 0, false},
        {{10, 8, 23, 19}, {}, {}, 33.5, false},
        {{12, 6, 9, 27}, {}, {}, -118, true},
        {{-5, 20, 31, 22}, {}, {}, 90, false},
        {{20, 15, 26, 14}, {4, 4, 30, 30}, {}, 200.25, true},
    };
    std::vector<Uint32> src;
    for (const auto& pic : pictures) {
        SDL_Texture* tex = probe.picture(same, pic.w, pic.h, src);
        same = tex != nullptr;
        if (same) SDL_SetTextureScaleMode(tex, pic.mode);
        const Picture own{src.data(), pic.w, pic.w, pic.h, pic.mode != SDL_ScaleModeNearest};
        for (const auto& c : copies)
            for (const auto& b : kThreeWays) {
                if (!same) break;
                const bool turned = c.angle != 0 || c.flip;
                SDL_RenderSetViewport(r, c.viewport.w > 0 ? &c.viewport : nullptr);
                SDL_RenderSetClipRect(r, c.clip.w > 0 ? &c.clip : nullptr);
                probe.sdl(tex, b.blend, b.mod, [&] {
                    if (turned)
                        SDL_RenderCopyEx(r, tex, nullptr, &c.d, c.angle, nullptr,
                                         c.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
                    else
                        SDL_RenderCopy(r, tex, nullptr, &c.d);
                });
                Uint32* const pixels = probe.pixels();
                // The canvas as the window's own target works it out.
                const SDL_Rect whole{0, 0, kW, kH};
                SDL_Rect area = c.viewport.w > 0 ? c.viewport : whole;
                const int ox = area.x, oy = area.y;
                if (c.clip.w > 0) {
                    const SDL_Rect clip{c.clip.x + ox, c.clip.y + oy, c.clip.w, c.clip.h};
                    SDL_IntersectRect(&area, &clip, &area);
                }
                SDL_IntersectRect(&area, &whole, &area);
                const Canvas canvas{pixels, kW, area};
                const SDL_Rect at{c.d.x + ox, c.d.y + oy, c.d.w, c.d.h};
                const bool pastEdge = at.x < 0 || at.y < 0 || at.x + at.w > kW || at.y + at.h > kH;
                if (turned) turnedCopy(own, at, c.angle, c.flip, b.way, b.mod, canvas);
                else if (own.smooth || pastEdge) scaledCopy(own, at, pastEdge, b.way, b.mod, canvas);
                else continue;  // left to SDL
                same = probe.same();
            }
        if (tex) SDL_DestroyTexture(tex);
    }
    return same;
}

}  // namespace gfx::detail
