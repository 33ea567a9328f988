// Shared parts of the CPU renderer's own copies and fills (cpu_blend.cpp,
// cpu_scaled.cpp, cpu_check.cpp, cpu_copy.cpp and cpu_soft.cpp); not for
// other folders. The frame's held draws and their bands are cpu_copy.cpp's,
// the threads that draw them cpu_bands.cpp's (gpu_internal.h).
#pragma once

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "gfx/gpu/gpu_internal.h"

namespace gfx::detail {

// ---- row loops (cpu_blend.cpp) --------------------------------------------

// The modulation: colour mod and alpha mod, 0..255 each.
struct Mod {
    unsigned r = 255, g = 255, b = 255, a = 255;
};

// How a copy blends, as SDL picks its routine.
enum class Way { Blend, ModBlend, Add };

// The way SDL takes for a copy added or blended under the modulation m.
inline Way wayFor(bool add, const Mod& m) {
    if (add) return Way::Add;
    return (m.r & m.g & m.b & m.a) == 255 ? Way::Blend : Way::ModBlend;
}

// The least source alpha that shows under the alpha mod a: below it their
// product over 255 rounds to nothing. 256 when none does.
inline unsigned leastAlpha(unsigned a) { return a == 0 ? 256 : (a + 254) / a; }

// n window pixels at p under a translucent fill of c.
void fillRow(Uint32* p, int n, SDL_Color c);
// n source pixels blended unmodulated over the window pixels at p.
void blendRow(const Uint32* src, Uint32* p, int n);
// n source pixels blended or added over p the way way says, modulated by m.
void copyRow(Way way, const Uint32* src, Uint32* p, int n, const Mod& m);
// The window's spare byte cleared over n pixels, as a modulated or added
// copy of clear pixels leaves them.
void clearSpare(Uint32* p, int n);
// Row y of a turned copy from column x0 on, n pixels, blended into dst.
void turnedRow(const detail::TurnPlan& p, const Uint32* src, int pitch, int y, int x0, int n, Way way,
               const Mod& m, Uint32* dst);

// ---- copies at other sizes and turned copies (cpu_scaled.cpp) -------------

// A picture's pixels as the renderer holds them (pitch in pixels) and how it
// is sampled when stretched or turned.
struct Picture {
    const Uint32* px = nullptr;
    int pitch = 0, w = 0, h = 0;
    bool smooth = true;
};

// The window's rows: pixels, pitch in pixels, and the part SDL may draw on
// (the viewport cut by the clip and the surface), in surface pixels.
struct Canvas {
    Uint32* px = nullptr;
    int pitch = 0;
    SDL_Rect area{};
    // The window rows [lo, hi) this draw may write, when held copies are
    // drawn band by band; what it writes there does not depend on them.
    int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
};

// r cut to c's band of rows; false when nothing of it is left.
inline bool inBand(const Canvas& c, SDL_Rect& r) {
    const int top = std::max(r.y, c.lo), bottom = std::min(r.y + r.h, c.hi);
    if (bottom <= top || r.w <= 0) return false;
    r.y = top;
    r.h = bottom - top;
    return true;
}

// Whether the layer's own stretch may stand in for SDL's: checked at first use.
bool ownStretching();
// Part from of the picture stretched to w x h with SDL's own stretch, as
// its CPU renderer stretches: into out, w pixels a row. False when SDL
// cannot.
bool sdlStretch(const Picture& pic, const SDL_Rect& from, int w, int h, std::vector<Uint32>& out);
// The plan stretching part from of pic to w x h, columns x0 to x0 + n.
void planStretch(detail::Stretcher& st, const Picture& pic, const SDL_Rect& from, int w, int h, int x0, int n);
// sdlStretch's pixels, by the layer's own stretch where it agrees with SDL.
bool stretch(const Picture& pic, const SDL_Rect& from, int w, int h, std::vector<Uint32>& out);
// stretch's pixels straight into rows of pitch words at dst: a kept copy's
// own memory, not a scratch block copied there after.
bool stretchInto(const Picture& pic, const SDL_Rect& from, int w, int h, Uint32* dst, int pitch);
// A copy of pic at d (surface pixels, another size than pic's) as SDL's CPU
// renderer draws it: a copy reaching past the surface's edge stretched
// whole and then blended cut to the canvas, any other cut to the canvas
// first and the picture's matching part stretched to what is left.
bool scaledCopy(const Picture& pic, const SDL_Rect& d, bool pastEdge, Way way, const Mod& m, const Canvas& c);
// The same of part from of pic, as SDL copies part of a picture.
bool scaledCopy(const Picture& pic, const SDL_Rect& from, const SDL_Rect& d, bool pastEdge, Way way, const Mod& m,
                const Canvas& c);
// Part from of pic copied to d (surface pixels) as SDL's CPU renderer
// copies it, at its size or stretched (as scaledCopy), cut to the canvas.
void partCopy(const Picture& pic, const SDL_Rect& from, const SDL_Rect& d, bool pastEdge, Way way, const Mod& m,
              const Canvas& c);
// Whether partCopy gives SDL's bytes for that part on any thread: at its
// own size always; stretched where the layer's own stretch stands in for
// SDL's and SDL would not take a nearest-sampled stretch into its blend.
bool partCopiedAsSdl(const Picture& pic, const SDL_Rect& from, const SDL_Rect& d, bool pastEdge);
// A turned copy of pic at d's size (surface pixels): pic stretched to that
// size first when it has another, then turned and blended over the canvas.
// Only what can change the window's colour is stretched and turned: the
// texels at least leastShown, and what samples reaching them read. Every
// other pixel of the turn blends to nothing, or only clears the spare byte
// as the pixels outside the turn do.
bool turnedCopy(const Picture& pic, const SDL_Rect& d, double angle, bool flip, Way way, const Mod& m,
                const Canvas& c);

// The box of pic's texels that are not clear and, when it has corners clear,
// into hull the sides around the sample points of pic at its own size
// (unmirrored) that may read them (*cut then true): a smooth sample
// anywhere else comes out clear. False, live empty, when all of it is.
bool shownShape(const Picture& pic, SDL_Rect* live, TurnHull& hull, bool* cut);

// ---- checks against SDL (cpu_check.cpp) -----------------------------------
// Whether the layer's own loops, its stretches, its turned copies and its
// copies at other sizes give SDL's bytes on this SDL and processor; each
// is asked once, before the first use of its kind.

bool matchesSdl();
bool stretchesMatchSdl();
bool turnsMatchSdl();
bool scalesMatchSdl();

}  // namespace gfx::detail
