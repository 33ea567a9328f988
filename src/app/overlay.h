// The full-window overlay: a cairo image surface the screens paint on and
// a streaming texture of the same size, uploaded and copied over the frame
// once per frame (on the CPU renderer blended in place, the texture made
// only if a box ever needs it). Only the parts of it that were painted are
// cleared, uploaded and copied: most of a frame's overlay stays clear, and
// a clear pixel leaves the frame as it is. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
struct SDL_Renderer;
struct SDL_Texture;

namespace app {

struct Overlay {
    cairo_surface_t* surface = nullptr;  // ARGB32, premultiplied
    SDL_Texture* texture = nullptr;      // ARGB8888 (ABGR8888 when swapped), streaming; made when first needed
    int w = 0, h = 0;                    // device pixels
    // The renderer refused the premultiplied blend mode: the surface is
    // turned into straight alpha before each upload instead.
    bool straighten = false;
    // A GPU renderer's texture holds its texels red first (ABGR8888), as
    // GL drivers store them: the surface's words are uploaded with red and
    // blue swapped, which the driver then only copies.
    bool swapped = false;
    // Device-pixel rectangles that held paint at the last composite; the
    // rest of the surface is clear.
    struct Box {
        int x = 0, y = 0, w = 0, h = 0;
    };
    std::vector<Box> painted;
    // The painted boxes were cleared already, as soon as they were read.
    bool cleared = false;
    // The boxes last uploaded with red and blue swapped, each with its rows
    // as sent: the texture still holds them, so of a box in the same place
    // only the rows that now differ are sent again.
    struct Sent {
        Box box;
        std::vector<std::uint32_t> rows;
    };
    std::vector<Sent> sent;
    // Blended in place: in two planes of the window's size, the surface's
    // words as they were when last painted there and those words
    // straightened, each pixel where it lies in the window (both clear
    // where nothing was painted yet). A row the surface holds again word
    // for word (most of the HUD from frame to frame) is not straightened
    // again. A page first touched costs several microseconds: the planes
    // come clear and unmapped from the allocator and are written through a
    // slice a frame, so a screen's first frame, with its boxes in new
    // places, finds their pages mapped.
    struct FreeWords {
        void operator()(std::uint32_t* p) const;
    };
    std::unique_ptr<std::uint32_t[], FreeWords> keptRows, keptStraight;  // w x h each
    // Words of each plane written through so far.
    std::size_t mapped = 0;
};

// Makes the pair for w x h device pixels unless it already has that size.
// False (and no overlay) when the renderer cannot make a texture.
bool ensureOverlay(Overlay& o, SDL_Renderer* r, int w, int h);

// A context on the overlay, cleared to transparent and scaled by the pixel
// ratio so that it draws in logical units. The caller hands it back to
// compositeOverlay.
cairo_t* beginOverlay(Overlay& o, double ratio);

// Destroys cr, then uploads the painted parts of the surface and copies
// them over the same place of the render target. The surface may be left
// clear already (see cleared): what it held is gone once this returns.
void compositeOverlay(Overlay& o, SDL_Renderer* r, cairo_t* cr);

// The w x h ARGB32 rows (stride in bytes) cut into tiles; the tiles holding
// any non-zero word, as rectangles covering them (runs along a band of rows
// joined, equal runs of neighbouring bands merged). Empty when all is clear.
std::vector<Overlay::Box> paintedBoxes(const unsigned char* data, int stride, int w, int h);

void destroyOverlay(Overlay& o);

// n premultiplied ARGB32 pixels from src into dst (which may be src) with
// the colour of every partly transparent pixel divided by its alpha,
// rounded to nearest and capped at 255: what a straight-alpha renderer
// blends. Clear and opaque pixels pass unchanged.
void straightenPixels(const std::uint32_t* src, std::uint32_t* dst, int n);

// n words from src into dst with red and blue swapped, writing only the
// words dst does not already hold so; true when any differed.
bool swapRedBlueChanged(const std::uint32_t* src, std::uint32_t* dst, int n);

// Reads the renderer's w x h pixels back and writes them as PNG. Prints
// "[reel] shot <path>" or the reason it failed; true when the file was
// written.
bool writeScreenshot(SDL_Renderer* r, int w, int h, const std::string& path);

}  // namespace app
