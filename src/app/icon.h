// The window icon, painted with cairo.
#pragma once

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
struct SDL_Surface;
struct SDL_Window;

namespace app {

// Side of the icon in the units paintIcon draws in.
inline constexpr int kIconSize = 128;

// The icon on a kIconSize square at the origin of cr's user space; a scale
// before it paints it at any size or onto any surface (the installed icon
// files are made that way). Leaves cr's state as it found it.
void paintIcon(cairo_t* cr);

// 128 x 128 ARGB32 picture of the icon; the caller destroys it.
cairo_surface_t* paintWindowIcon();

// A straight-alpha copy of an ARGB32 surface for SDL (cairo keeps colour
// premultiplied, SDL's icons take it straight). Null when SDL refuses.
SDL_Surface* iconToSdl(cairo_surface_t* surface);

// Paints the icon and gives it to the window; without an SDL surface the
// window keeps no icon.
void setWindowIcon(SDL_Window* window);

}  // namespace app
