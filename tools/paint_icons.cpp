// Paints the installed icons with the window icon's own painter: one PNG
// per size the desktops ask for and a scalable SVG, so the menu entry shows
// the picture the game window shows.
//
// usage: paint_icons <output directory> <size>...
// Writes <dir>/<size>.png for each size and <dir>/scalable.svg; exits with
// status 1 and a message when a file cannot be written.
#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/icon.h"

namespace {

bool paintPng(const std::string& path, int size) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(s);
    const double scale = double(size) / app::kIconSize;
    cairo_scale(cr, scale, scale);
    app::paintIcon(cr);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

bool paintSvg(const std::string& path) {
    cairo_surface_t* s = cairo_svg_surface_create(path.c_str(), app::kIconSize, app::kIconSize);
    // Pixels, not points: icon themes take the document's size as its pixel size.
    cairo_svg_surface_set_document_unit(s, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(s);
    app::paintIcon(cr);
    cairo_destroy(cr);
    cairo_surface_finish(s);
    const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output directory> <size>...\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const std::string path = dir + "/" + argv[i] + ".png";
        if (size <= 0 || !paintPng(path, size)) {
            std::fprintf(stderr, "[icons] could not write %s\n", path.c_str());
            return 1;
        }
    }
    if (!paintSvg(dir + "/scalable.svg")) {
        std::fprintf(stderr, "[icons] could not write %s/scalable.svg\n", dir.c_str());
        return 1;
    }
    return 0;
}
