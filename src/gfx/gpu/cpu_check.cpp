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
    const struct {
        Way way;
        SDL_BlendMode blend;
        Mod mod;
    } copies[] = {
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
    const detail::ProbeTarget probe(kW, kH);
    SDL_Surface* const target = probe.surface;
    SDL_Renderer* const r = probe.renderer;
    bool same = r != nullptr;
    std::uint32_t seed = 777;
    std::vector<Uint32> under(std::size_t(kW) * kH), want(under.size());
    for (Uint32& v : under) v = probeWord(seed);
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
    const struct {
        Way way;
        SDL_BlendMode blend;
        Mod mod;
    } copies[] = {
        {Way::Blend, SDL_BLENDMODE_BLEND, {}},
        {Way::ModBlend, SDL_BLENDMODE_BLEND, {.r = 200, .g = 10, .b = 255, .a = 140}},
        {Way::Add, SDL_BLENDMODE_ADD, {.r = 250, .g = 99, .b = 3, .a = 255}},
    };
    for (const auto& size : sizes) {
        SDL_Texture* tex = same ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                    size.w, size.h)
                                : nullptr;
        same = tex != nullptr;
        const std::vector<Uint32> src = probePixels(seed, std::size_t(size.w) * size.h);
        if (same) SDL_UpdateTexture(tex, nullptr, src.data(), size.w * 4);
        for (const SDL_ScaleMode mode : {SDL_ScaleModeLinear, SDL_ScaleModeNearest})
            for (const auto& t : turns)
                for (const auto& c : copies) {
                    if (!same) break;
                    SDL_SetTextureScaleMode(tex, mode);
                    SDL_SetTextureBlendMode(tex, c.blend);
                    SDL_SetTextureColorMod(tex, Uint8(c.mod.r), Uint8(c.mod.g), Uint8(c.mod.b));
                    SDL_SetTextureAlphaMod(tex, Uint8(c.mod.a));
                    const SDL_Rect d{t.at.x, t.at.y, size.w, size.h};
                    auto* pixels = static_cast<Uint32*>(target->pixels);
                    std::copy(under.begin(), under.end(), pixels);
                    SDL_RenderCopyEx(r, tex, nullptr, &d, t.angle, nullptr, t.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
                    SDL_RenderFlush(r);
                    std::copy(pixels, pixels + want.size(), want.begin());
                    std::copy(under.begin(), under.end(), pixels);
                    const detail::TurnPlan p =
                        detail::planTurn(size.w, size.h, t.angle, t.flip, mode != SDL_ScaleModeNearest);
                    const SDL_Rect at{d.x + p.box.x, d.y + p.box.y, p.box.w, p.box.h}, whole{0, 0, kW, kH};
                    SDL_Rect out;
                    if (SDL_IntersectRect(&at, &whole, &out))
                        for (int y = out.y; y < out.y + out.h; ++y)
                            turnedRow(p, src.data(), size.w, y - at.y, out.x - at.x, out.w, c.way, c.mod,
                                      pixels + y * kW + out.x);
                    same = std::equal(want.begin(), want.end(), pixels);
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
    const detail::ProbeTarget probe(kW, kH);
    SDL_Surface* const target = probe.surface;
    SDL_Renderer* const r = probe.renderer;
    bool same = r != nullptr;
    std::uint32_t seed = 4242;
    std::vector<Uint32> under(std::size_t(kW) * kH), want(under.size());
    for (Uint32& v : under) v = probeWord(seed);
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
    const struct {
        SDL_BlendMode blend;
        Mod mod;
    } blends[] = {
        {SDL_BLENDMODE_BLEND, {}},
        {SDL_BLENDMODE_BLEND, {.r = 200, .g = 10, .b = 255, .a = 140}},
        {SDL_BLENDMODE_ADD, {.r = 250, .g = 99, .b = 3, .a = 255}},
    };
    for (const auto& pic : pictures) {
        SDL_Texture* tex = same ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                    pic.w, pic.h)
                                : nullptr;
        same = tex != nullptr;
        const std::vector<Uint32> src = probePixels(seed, std::size_t(pic.w) * pic.h);
        if (same) {
            SDL_UpdateTexture(tex, nullptr, src.data(), pic.w * 4);
            SDL_SetTextureScaleMode(tex, pic.mode);
        }
        const Picture own{src.data(), pic.w, pic.w, pic.h, pic.mode != SDL_ScaleModeNearest};
        for (const auto& c : copies)
            for (const auto& b : blends) {
                if (!same) break;
                const bool turned = c.angle != 0 || c.flip;
                SDL_SetTextureBlendMode(tex, b.blend);
                SDL_SetTextureColorMod(tex, Uint8(b.mod.r), Uint8(b.mod.g), Uint8(b.mod.b));
                SDL_SetTextureAlphaMod(tex, Uint8(b.mod.a));
                SDL_RenderSetViewport(r, c.viewport.w > 0 ? &c.viewport : nullptr);
                SDL_RenderSetClipRect(r, c.clip.w > 0 ? &c.clip : nullptr);
                auto* pixels = static_cast<Uint32*>(target->pixels);
                std::copy(under.begin(), under.end(), pixels);
                if (turned) SDL_RenderCopyEx(r, tex, nullptr, &c.d, c.angle, nullptr, c.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
                else SDL_RenderCopy(r, tex, nullptr, &c.d);
                SDL_RenderFlush(r);
                std::copy(pixels, pixels + want.size(), want.begin());
                std::copy(under.begin(), under.end(), pixels);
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
                const Way way = b.blend == SDL_BLENDMODE_ADD ? Way::Add
                                : (b.mod.r & b.mod.g & b.mod.b & b.mod.a) == 255 ? Way::Blend
                                                                                  : Way::ModBlend;
                const bool pastEdge = at.x < 0 || at.y < 0 || at.x + at.w > kW || at.y + at.h > kH;
                if (turned) turnedCopy(own, at, c.angle, c.flip, way, b.mod, canvas);
                else if (own.smooth || pastEdge) scaledCopy(own, at, pastEdge, way, b.mod, canvas);
                else continue;  // left to SDL
                same = std::equal(want.begin(), want.end(), pixels);
            }
        if (tex) SDL_DestroyTexture(tex);
    }
    return same;
}

}  // namespace gfx::detail
