// Ground tiles as families of pictures (support/picture_sheet.h): each
// tile painted through the stage's own tile job must fill its surface
// opaquely and differ from every other tile of its family. Contact strips
// and kind sheets are written for people only when TM_SHEET_DIR names a
// folder. Header-only, on tile_bench.h; GoogleTest.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "art/ground/tile_bench.h"
#include "support/picture_sheet.h"

namespace tilesheet {

// A sheet cell of one tile as the stage asks for it.
inline picturesheet::Cell cell(const tilebench::Shot& s, const std::string& label) {
    return {.label = label,
            .w = s.width(),
            .h = s.height(),
            .scale = s.device,
            .paint = [s](cairo_t* cr) {
                gfx::stageTileJob(s.paint(), s.level, s.tile, s.view())(cr);
                return CAIRO_STATUS_SUCCESS;
            }};
}

// The strips of tiles first..last of each of `levels`, all of them one
// family (painted on two threads; `repeat` paints them again), stacked as
// the stage scrolls (a higher tile above a lower one) and wrapped into
// columns of `perColumn` tiles (all in one column when 0), written as
// <TM_SHEET_DIR>/<file> when asked for.
inline void checkStrips(const std::string& file, const tilebench::Shot& shot, const std::vector<int>& levels,
                        int first, int last, int perColumn = 0, bool repeat = false) {
    const int count = last - first + 1;
    picturesheet::Family f{.name = file, .fills = true, .repeat = repeat, .threads = 2};
    for (int level : levels)
        for (int t = first; t <= last; ++t)
            f.cells.push_back(cell(shot.of(level, t), "level " + std::to_string(level) + " tile " + std::to_string(t)));
    const std::vector<picturesheet::Picture> tiles = picturesheet::check(f);
    if (picturesheet::sheetDir().empty()) return;
    if (perColumn <= 0) perColumn = count;
    const int tw = shot.width(), th = shot.height() - shot.extraRows, gap = 6;
    const int columns = (count + perColumn - 1) / perColumn;
    const int W = static_cast<int>(levels.size()) * columns * (tw + gap), H = perColumn * th;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_paint(cr);
    for (std::size_t l = 0; l < levels.size(); ++l)
        for (int i = 0; i < count; ++i) {
            const picturesheet::Picture& t = tiles[l * static_cast<std::size_t>(count) + static_cast<std::size_t>(i)];
            cairo_surface_t* img = cairo_image_surface_create_for_data(
                reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(t.px.data())), CAIRO_FORMAT_ARGB32, t.w,
                th, 4 * t.w);
            const int col = static_cast<int>(l) * columns + i / perColumn;
            const int row = perColumn - 1 - i % perColumn;
            cairo_set_source_surface(cr, img, col * (tw + gap), row * th);
            cairo_paint(cr);
            cairo_surface_destroy(img);
        }
    cairo_destroy(cr);
    const std::string path = picturesheet::sheetPath(file);
    EXPECT_EQ(cairo_surface_write_to_png(sheet, path.c_str()), CAIRO_STATUS_SUCCESS) << path;
    cairo_surface_destroy(sheet);
}

// One tile of each kind as a family, painted again for the same bytes, and
// side by side in rows of four with `gap` pixels between, written as
// <TM_SHEET_DIR>/<file> when asked for.
inline void checkKinds(const std::string& file, const std::vector<tilebench::Shot>& kinds, int gap = 6) {
    picturesheet::Family f{.name = file, .fills = true, .threads = 2};
    for (std::size_t k = 0; k < kinds.size(); ++k) f.cells.push_back(cell(kinds[k], "kind " + std::to_string(k)));
    const std::vector<picturesheet::Picture> tiles = picturesheet::check(f);
    const std::string path = picturesheet::sheetPath(file);
    if (path.empty() || tiles.empty()) return;
    const int tw = tiles[0].w, th = tiles[0].h;
    const int rows = (static_cast<int>(tiles.size()) + 3) / 4;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4 * (tw + gap), rows * (th + gap));
    cairo_t* cr = cairo_create(sheet);
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        cairo_surface_t* img = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(tiles[k].px.data())), CAIRO_FORMAT_ARGB32,
            tiles[k].w, tiles[k].h, 4 * tiles[k].w);
        cairo_set_source_surface(cr, img, static_cast<double>(k % 4) * (tw + gap), static_cast<double>(k / 4) * (th + gap));
        cairo_paint(cr);
        cairo_surface_destroy(img);
    }
    cairo_destroy(cr);
    EXPECT_EQ(cairo_surface_write_to_png(sheet, path.c_str()), CAIRO_STATUS_SUCCESS) << path;
    cairo_surface_destroy(sheet);
}

}  // namespace tilesheet
