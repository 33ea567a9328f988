/*
 * Draws the icon with cairo and hands it to SDL. setWindowIcon runs the whole chain:
 * paintWindowIcon fills a cairo surface through paintIcon, iconToSdl copies that into an SDL
 * surface, and both are released after the window has been given the icon.
 */
#include "app/icon.h"

#include <SDL.h>
#include <cairo.h>
#include <cstdint>
#include <algorithm>
#include <numbers>

#include "gfx/play/dragonfly.h"

namespace app {

void paintIcon(cairo_t* cr) {
    cairo_save(cr);
    // A dark disc with a bright rim; the radius leaves room for the stroke.
    cairo_new_path(cr);
    // The stroke adds half its width of 4, so the rim ends at 62.16 of the 64 units available.
    cairo_arc(cr, 64, 64, 60.16, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(cr, 0.07, 0.05, 0.18);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.24, 0.82, 1.0);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_translate(cr, 64, 66);
    cairo_scale(cr, 1.35, 1.35);
    gfx::paintDragonflyStill(cr, 5, 1);
    cairo_restore(cr);
}

cairo_surface_t* paintWindowIcon() {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kIconSize, kIconSize);
    cairo_t* cr = cairo_create(s);
    paintIcon(cr);
    cairo_destroy(cr);
    // Pending drawing must reach memory before iconToSdl reads the pixels directly.
    cairo_surface_flush(s);
    return s;
}

SDL_Surface* iconToSdl(cairo_surface_t* surface) {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* src = cairo_image_surface_get_data(surface);
    SDL_Surface* out =
        SDL_CreateRGBSurface(0, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
    if (!out || !src) {
        if (out) SDL_FreeSurface(out);
        return nullptr;
    }
    for (int y = 0; y < h; ++y) {
        // Rows are found by each surface's own stride, since either may pad its rows.
        const auto* in = reinterpret_cast<const std::uint32_t*>(src + y * stride);
        auto* px = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(out->pixels) +
                                                    y * out->pitch);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = in[x];
            const std::uint32_t a = p >> 24;
            // Alpha 0 would divide by zero below, and at 255 premultiplied and straight colour are
            // equal.
            if (a == 0 || a == 255) {
                px[x] = a ? p : 0;
                continue;
            }
            // Undoes the premultiplication, rounding to nearest: c 64 at a 128 gives (16320 + 64)
            // / 128 = 128. The cap keeps a colour above its alpha from spilling into the next
            // channel.
            auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            px[x] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) |
                    un(p & 0xFF);
        }
    }
    return out;
}

void setWindowIcon(SDL_Window* window) {
    cairo_surface_t* s = paintWindowIcon();
    if (SDL_Surface* icon = iconToSdl(s)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    cairo_surface_destroy(s);
}

}  // namespace app
