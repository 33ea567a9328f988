// A family of pictures checked for what a painter fault breaks, and laid
// out as a contact sheet for people to look at. Each picture is painted
// into a cell of its own with an empty margin around it, and must come out
// painted (something inside the cell; every pixel opaque for pictures
// that fill their cell, such as ground tiles), inside its cell (nothing in
// the margin; where the cell's edge cuts a tail or a glow on purpose, as a
// sprite's texture does in play, no more than a share), its own (no two
// pictures of the family byte-equal, and none the picture of one of its
// cell's rivals) and the same bytes when painted a second time. The sheet
// is written only when TM_SHEET_DIR names a folder (`TM_SHEET_DIR=/tmp/sheets
// ctest -R Sheet`): writing it is a tool, not a check. Header-only; cairo
// and GoogleTest.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/pixel_hash.h"

namespace picturesheet {

// Paints one picture as onto a surface of its own: the context's origin is
// the cell's top left corner and its device scale the cell's. Returns the
// painter's status (a sprite's, say, counts an unpaired save).
using Paint = std::function<cairo_status_t(cairo_t* cr)>;

// A picture a cell must not come out as: another member's painter painted
// in the cell's place. Two members of other sizes never paint the same
// bytes, so only this shows a member handed another member's painter.
struct Rival {
    std::string label;  // the other member's, in failure messages
    Paint paint;
};

struct Cell {
    std::string label;
    int w = 0, h = 0;   // device pixels
    double scale = 1;   // device pixels per logical pixel
    Paint paint = {};
    bool overruns = false;  // the cell's edge cuts it on purpose (see Family::spill)
    std::vector<Rival> rivals = {};
};

struct Family {
    std::string name;  // in failure messages, and the sheet's file name
    std::vector<Cell> cells = {};
    bool fills = false;   // every pixel of every cell opaque
    // Painted within an empty margin, to see ink past the cell's edge; off
    // for painters that size themselves by their surface (and fills).
    bool margin = true;
    bool repeat = true;   // each cell painted a second time, the same bytes
    int threads = 1;      // painters that may run on several threads at once
    // The share of an overrunning cell's ink that may lie past its edge: a
    // tail or a glow cut off, not a picture painted off its place.
    double spill = 0.2;
    int columns = 5;      // of the sheet
};

// One painted cell without its margin: premultiplied ARGB, row by row.
struct Picture {
    std::string label;
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
};

// The folder TM_SHEET_DIR names (made when missing), "" when unset.
inline std::string sheetDir() {
    const char* dir = std::getenv("TM_SHEET_DIR");
    if (!dir || !*dir) return "";
    std::filesystem::create_directories(dir);
    return dir;
}

// <TM_SHEET_DIR>/<file>, "" when no folder is named.
inline std::string sheetPath(const std::string& file) {
    const std::string dir = sheetDir();
    return dir.empty() ? "" : (std::filesystem::path(dir) / file).string();
}

namespace detail {

// The empty border a cell is painted with, in device pixels: enough to
// show a picture that spills over its edge or sits off its place.
inline int margin(const Cell& c) { return std::max(4, std::min(c.w, c.h) / 8); }

struct Painted {
    Picture picture;
    long outside = 0;  // inked pixels in the margin
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
};

inline Painted paintCell(const Cell& c, int m) {
    Painted out;
    const int W = c.w + 2 * m, H = c.h + 2 * m;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_surface_set_device_scale(s, c.scale, c.scale);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, m / c.scale, m / c.scale);
    out.status = c.paint(cr);
    if (out.status == CAIRO_STATUS_SUCCESS) out.status = cairo_status(cr);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    Picture& p = out.picture;
    p.label = c.label;
    p.w = c.w;
    p.h = c.h;
    p.px.resize(static_cast<std::size_t>(c.w) * c.h);
    for (int y = 0; y < H; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        const bool inRows = y >= m && y < m + c.h;
        for (int x = 0; x < W; ++x)
            if (!inRows || x < m || x >= m + c.w) out.outside += row[x] != 0;
        if (inRows) std::memcpy(&p.px[static_cast<std::size_t>(y - m) * c.w], row + m, 4u * c.w);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return out;
}

// Each cell painted once, on `threads` threads at once; each painted cell
// goes through take(i, painted) on the thread that painted it.
template <class Take>
void paintAll(const std::vector<Cell>& cells, const std::vector<int>& margins, int threads, Take&& take) {
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < cells.size(); i = next++) take(i, paintCell(cells[i], margins[i]));
    };
    std::vector<std::thread> pool;
    for (int k = 1; k < threads; ++k) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
}

inline std::uint64_t hash(const Picture& p) { return testsupport::pixelHash(p.px); }

}  // namespace detail

// Writes the pictures in a grid of `columns` onto a mid-grey-green backdrop
// (dark and light ink both show), each centred in a cell as large as the
// largest and labelled below, as <TM_SHEET_DIR>/<name>.png. Nothing when
// TM_SHEET_DIR is unset.
inline void writeSheet(const std::string& name, const std::vector<Picture>& pictures, int columns) {
    const std::string path = sheetPath(name + ".png");
    if (path.empty() || pictures.empty()) return;
    int cw = 16, ch = 16;
    for (const Picture& p : pictures) cw = std::max(cw, p.w), ch = std::max(ch, p.h);
    const int labelH = 14, pad = 6;
    const int cols = std::max(1, std::min(columns, static_cast<int>(pictures.size())));
    const int rows = (static_cast<int>(pictures.size()) + cols - 1) / cols;
    const int w = cols * (cw + pad) + pad, h = rows * (ch + labelH + pad) + pad;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.22, 0.3, 0.28);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        const int x = pad + static_cast<int>(i % cols) * (cw + pad);
        const int y = pad + static_cast<int>(i / cols) * (ch + labelH + pad);
        cairo_surface_t* img = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(p.px.data())), CAIRO_FORMAT_ARGB32, p.w, p.h,
            4 * p.w);
        const int ox = x + (cw - p.w) / 2, oy = y + (ch - p.h) / 2;
        cairo_rectangle(cr, ox - 0.5, oy - 0.5, p.w + 1, p.h + 1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.15);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_set_source_surface(cr, img, ox, oy);
        cairo_paint(cr);
        cairo_surface_destroy(img);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
        cairo_move_to(cr, x + 2, y + ch + labelH - 3);
        cairo_show_text(cr, p.label.c_str());
    }
    EXPECT_EQ(cairo_surface_write_to_png(s, path.c_str()), CAIRO_STATUS_SUCCESS) << path;
    std::printf("[sheet] %s\n", path.c_str());
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

// Paints and checks every cell of the family; returns the pictures in the
// cells' order, margins cut off.
inline std::vector<Picture> check(const Family& f) {
    std::vector<int> margins;
    for (const Cell& c : f.cells) margins.push_back(f.fills || !f.margin ? 0 : detail::margin(c));
    std::vector<detail::Painted> first(f.cells.size());
    detail::paintAll(f.cells, margins, f.threads, [&](std::size_t i, detail::Painted p) { first[i] = std::move(p); });
    // The second paint's hashes alone: a family of large pictures need not
    // be held twice.
    std::vector<std::uint64_t> again(f.cells.size());
    if (f.repeat)
        detail::paintAll(f.cells, margins, f.threads,
                         [&](std::size_t i, const detail::Painted& p) { again[i] = detail::hash(p.picture); });
    // Each rival painted as its cell is; only whether it came out as the
    // cell's own picture is kept.
    std::vector<Cell> rivals;
    std::vector<int> rivalMargins;
    std::vector<std::size_t> rivalOf;  // the cell of each rival
    for (std::size_t i = 0; i < f.cells.size(); ++i)
        for (const Rival& r : f.cells[i].rivals) {
            Cell c = f.cells[i];
            c.paint = r.paint;
            c.rivals = {};
            rivals.push_back(std::move(c));
            rivalMargins.push_back(margins[i]);
            rivalOf.push_back(i);
        }
    std::vector<char> likeItsCell(rivals.size());
    detail::paintAll(rivals, rivalMargins, f.threads, [&](std::size_t k, const detail::Painted& p) {
        likeItsCell[k] = p.picture.px == first[rivalOf[k]].picture.px;
    });
    std::map<std::uint64_t, std::size_t> seen;
    std::vector<Picture> out;
    std::size_t rival = 0;
    for (std::size_t i = 0; i < f.cells.size(); ++i) {
        const Cell& c = f.cells[i];
        const detail::Painted& p = first[i];
        const std::string what = f.name + ": " + c.label;
        EXPECT_EQ(p.status, CAIRO_STATUS_SUCCESS) << what << ": " << cairo_status_to_string(p.status);
        const auto& px = p.picture.px;
        if (f.fills) {
            const long thin = std::count_if(px.begin(), px.end(), [](std::uint32_t v) { return (v >> 24) != 0xFF; });
            EXPECT_EQ(thin, 0) << what << ": pixels not opaque";
        } else {
            EXPECT_TRUE(std::any_of(px.begin(), px.end(), [](std::uint32_t v) { return v != 0; })) << what << " is blank";
            if (!c.overruns) {
                EXPECT_EQ(p.outside, 0) << what << ": pixels painted outside its cell";
            } else if (p.outside > 0) {
                const long in = std::count_if(px.begin(), px.end(), [](std::uint32_t v) { return v != 0; });
                EXPECT_LE(static_cast<double>(p.outside) / static_cast<double>(in + p.outside), f.spill)
                    << what << ": too much painted outside its cell";
            }
        }
        const std::uint64_t h = detail::hash(p.picture);
        const auto [at, fresh] = seen.emplace(h, i);
        if (!fresh) {
            EXPECT_NE(first[at->second].picture.px, px) << what << " paints the same as " << f.cells[at->second].label;
        }
        for (const Rival& r : c.rivals)
            EXPECT_FALSE(likeItsCell[rival++]) << what << " paints as " << r.label << "'s painter does";
        if (f.repeat) {
            EXPECT_EQ(again[i], h) << what << ": other pixels when painted again";
        }
        out.push_back(p.picture);
    }
    return out;
}

// Checks the family and writes its sheet when asked for.
inline std::vector<Picture> checkAndWrite(const Family& f) {
    std::vector<Picture> pictures = check(f);
    writeSheet(f.name, pictures, f.columns);
    return pictures;
}

}  // namespace picturesheet
