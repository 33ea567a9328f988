// The full-window overlay: a cairo image surface the screens paint on and
// a streaming texture of the same size, uploaded and copied over the frame
// once per frame. Main thread only.
#pragma once

#include <cstdint>
#include <string>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
struct SDL_Renderer;
struct SDL_Texture;

namespace app {

struct Overlay {
    cairo_surface_t* surface = nullptr;  // ARGB32, premultiplied
    SDL_Texture* texture = nullptr;      // ARGB8888, streaming
    int w = 0, h = 0;                    // device pixels
    // The renderer refused the premultiplied blend mode: the surface is
    // turned into straight alpha before each upload instead.
    bool straighten = false;
};

// Makes the pair for w x h device pixels unless it already has that size.
// False (and no overlay) when the renderer cannot make the texture.
bool ensureOverlay(Overlay& o, SDL_Renderer* r, int w, int h);

// A context on the overlay, cleared to transparent and scaled by the pixel
// ratio so that it draws in logical units. The caller hands it back to
// compositeOverlay.
cairo_t* beginOverlay(Overlay& o, double ratio);

// Destroys cr, uploads the whole surface in one call and copies it over the
// whole render target.
void compositeOverlay(Overlay& o, SDL_Renderer* r, cairo_t* cr);

void destroyOverlay(Overlay& o);

// n premultiplied ARGB32 pixels from src into dst (which may be src) with
// the colour of every partly transparent pixel divided by its alpha,
// rounded to nearest and capped at 255: what a straight-alpha renderer
// blends. Clear and opaque pixels pass unchanged.
void straightenPixels(const std::uint32_t* src, std::uint32_t* dst, int n);

// Reads the renderer's w x h pixels back and writes them as PNG. Prints
// "[reel] shot <path>" or the reason it failed; true when the file was
// written.
bool writeScreenshot(SDL_Renderer* r, int w, int h, const std::string& path);

}  // namespace app
