// The window icon, painted with cairo.
#pragma once

typedef struct _cairo_surface cairo_surface_t;
struct SDL_Surface;
struct SDL_Window;

namespace app {

// 128 x 128 ARGB32 picture of the icon; the caller destroys it.
cairo_surface_t* paintWindowIcon();

// A straight-alpha copy of an ARGB32 surface for SDL (cairo keeps colour
// premultiplied, SDL's icons take it straight). Null when SDL refuses.
SDL_Surface* iconToSdl(cairo_surface_t* surface);

// Paints the icon and gives it to the window; without an SDL surface the
// window keeps no icon.
void setWindowIcon(SDL_Window* window);

}  // namespace app
