// Shared parts of the blits' files (gpu_blit.cpp, gpu_margins.cpp and
// gpu_kept.cpp); not for other folders.
#pragma once

#include <SDL.h>

#include <vector>

#include "gfx/gpu/gpu_internal.h"

namespace gfx::detail {

inline SDL_RendererFlip flipOf(bool flip) { return flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE; }

// An unturned copy: blended by the layer itself where it can, else by SDL.
void plainCopy(SDL_Texture* tex, const SDL_Rect& dst);

// ---- clear margins (gpu_margins.cpp) ---------------------------------------

// Copies covering fewer device pixels go whole.
inline constexpr long kLitMinPixels = 16384;

// The clip rectangles a copy of a picture with the lit spans `rows` at dst
// is drawn under (see gpu_margins.cpp), within clip; empty when nothing
// would show. False when the whole copy is the better deal.
bool litBands(const std::vector<detail::LitSpan>& rows, int tw, const SDL_Rect& dst, const SDL_Rect& clip,
              std::vector<SDL_Rect>& out);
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
                    const SDL_Rect& clip, std::vector<SDL_Rect>& out);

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

// On a GPU, a one-to-one copy at full alpha of a picture with an opaque
// core: the core unblended, the rim around it (the rows above and below,
// the columns beside) blended, each texel still on its own pixel. False
// when the copy is not such a one.
bool copyByCore(SDL_Texture* tex, const SDL_Rect& dst);

// ---- kept copies (gpu_kept.cpp) --------------------------------------------

// What to hand SDL for tex drawn at dst: a stretched copy carrying tex's
// blend and modulation when one is held or worth making (its size asked
// for before), else tex. turned: the copy is turned or mirrored.
SDL_Texture* stretchedFor(SDL_Texture* tex, const SDL_Rect& dst, bool turned);
// Draws the turned copy from the kept one when there is one (or makes it
// at the second request); false when SDL must turn it itself.
bool drawTurned(SDL_Texture* tex, const SDL_Rect& dst, double angle, bool flip);

}  // namespace gfx::detail
