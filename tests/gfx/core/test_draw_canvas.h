// A cairo image surface for painter tests: pixels out, ink bounds, colour
// at a point, and a check that a painter left the context as it found it.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

namespace testcanvas {

struct Canvas {
    int w, h;
    cairo_surface_t* surface;
    cairo_t* cr;

    Canvas(int width, int height)
        : w(width), h(height), surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
          cr(cairo_create(surface)) {}
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Premultiplied ARGB words, row by row.
    std::vector<std::uint32_t> pixels() const {
        cairo_surface_flush(surface);
        std::vector<std::uint32_t> out(static_cast<size_t>(w) * h);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < h; ++y) std::memcpy(&out[static_cast<size_t>(y) * w], data + y * stride, 4u * w);
        return out;
    }
    std::uint32_t at(int x, int y) const { return pixels()[static_cast<size_t>(y) * w + x]; }
};

inline bool blank(const std::vector<std::uint32_t>& px) {
    for (std::uint32_t p : px)
        if (p != 0) return false;
    return true;
}

inline int alphaOf(std::uint32_t p) { return static_cast<int>(p >> 24); }

// Straight (unpremultiplied) colour channels 0..255 of a pixel.
struct Colour {
    int a, r, g, b;
};
inline Colour colourOf(std::uint32_t p) {
    const int a = alphaOf(p);
    if (a == 0) return {0, 0, 0, 0};
    auto un = [a](std::uint32_t v) { return static_cast<int>((v & 0xFFu) * 255u / static_cast<unsigned>(a)); };
    return {a, un(p >> 16), un(p >> 8), un(p)};
}

// Smallest pixel box holding every non-transparent pixel; empty: x0 > x1.
struct Box {
    int x0, y0, x1, y1;
};
inline Box inkBox(const std::vector<std::uint32_t>& px, int w, int h) {
    Box b{w, h, -1, -1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (alphaOf(px[static_cast<size_t>(y) * w + x]) != 0) {
                if (x < b.x0) b.x0 = x;
                if (y < b.y0) b.y0 = y;
                if (x > b.x1) b.x1 = x;
                if (y > b.y1) b.y1 = y;
            }
    return b;
}

// The context is healthy, its transformation is the one the test set
// (identity by default), no clip is left over, and its save stack is as it
// was (a restore now must fail). Leaves cr in an error state.
inline void expectBalanced(cairo_t* cr, int w, int h, const cairo_matrix_t* set = nullptr) {
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_matrix_t want;
    if (set) {
        want = *set;
    } else {
        cairo_matrix_init_identity(&want);
    }
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    EXPECT_TRUE(m.xx == want.xx && m.yy == want.yy && m.xy == want.xy && m.yx == want.yx && m.x0 == want.x0 &&
                m.y0 == want.y0)
        << "transformation changed";
    cairo_identity_matrix(cr);
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    EXPECT_TRUE(x0 == 0 && y0 == 0 && x1 == w && y1 == h) << "clip left";
    cairo_restore(cr);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_INVALID_RESTORE) << "a save was left on the stack";
}

// The current path as (element type, x, y), one entry per point; a close
// has one entry at (0, 0).
using PathPoints = std::vector<std::tuple<int, double, double>>;
inline PathPoints pathOf(cairo_t* cr) {
    PathPoints out;
    cairo_path_t* p = cairo_copy_path(cr);
    for (int i = 0; i < p->num_data; i += p->data[i].header.length) {
        const cairo_path_data_t& d = p->data[i];
        for (int k = 1; k < d.header.length; ++k) out.emplace_back(d.header.type, p->data[i + k].point.x, p->data[i + k].point.y);
        if (d.header.length == 1) out.emplace_back(d.header.type, 0.0, 0.0);
    }
    cairo_path_destroy(p);
    return out;
}

}  // namespace testcanvas
