// The bench every sprite painter of art/ is tried on: its picture painted
// as the sprite cache paints it (origin in the middle, `size` units across,
// device scale 1 or 2), a pixel hash, the ink box in painter units, colour
// probes, mirror and silhouette comparisons, a check that the painter leaves
// the context as it found it, a count of the drawing operations and a
// painter's cell of a contact sheet (support/picture_sheet.h). Header-only;
// pure cairo, no SDL.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>
#include <cairo-script.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/core/sprites.h"
#include "support/picture_sheet.h"

namespace artbench {

// A painted picture: px x px device pixels spanning `size` painter units.
struct Picture {
    int px = 0;
    double size = 0;
    double scale = 1;                   // device pixels per logical pixel
    std::vector<std::uint32_t> pixels;  // premultiplied ARGB, row by row

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * px + x]; }
    int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
    double unitsPerPixel() const { return size / px; }
    // The device pixel holding a painter point (clamped to the picture).
    int col(double ux) const { return std::clamp(static_cast<int>(std::floor(ux / unitsPerPixel() + px / 2.0)), 0, px - 1); }
    int row(double uy) const { return col(uy); }
    // Painter units of a pixel's centre.
    double ux(int c) const { return (c + 0.5 - px / 2.0) * unitsPerPixel(); }
    double uy(int r) const { return ux(r); }
    bool blank() const {
        return std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p == 0; });
    }
};

// painter(a, b) as gfx::painted paints it for a `logical`-pixel sprite at
// device scale `scale`. A painter that leaves cairo in an error state or
// its saves unpaired fails the test.
inline Picture paint(gfx::SpritePainter painter, int a, int b, double size, int logical, double scale = 1) {
    Picture pic;
    pic.px = static_cast<int>(std::lround(logical * scale));
    pic.size = size;
    pic.scale = scale;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.px, pic.px);
    cairo_surface_set_device_scale(s, scale, scale);
    cairo_t* cr = cairo_create(s);
    const cairo_status_t st = gfx::paintSprite(cr, painter, a, b, size, logical, logical);
    EXPECT_EQ(st, CAIRO_STATUS_SUCCESS) << cairo_status_to_string(st);
    cairo_surface_flush(s);
    pic.pixels.resize(static_cast<std::size_t>(pic.px) * pic.px);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < pic.px; ++y)
        std::memcpy(&pic.pixels[static_cast<std::size_t>(y) * pic.px], data + y * stride, 4u * pic.px);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return pic;
}

inline std::uint64_t hash(const Picture& p) { return testsupport::pixelHash(p.pixels); }

// The box of the pixels whose alpha is above `minAlpha`, in painter units
// (pixel edges); empty when x0 > x1.
struct Box {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    bool empty() const { return x0 > x1; }
};
inline Box inkBox(const Picture& p, int minAlpha = 8) {
    int c0 = p.px, r0 = p.px, c1 = -1, r1 = -1;
    for (int y = 0; y < p.px; ++y)
        for (int x = 0; x < p.px; ++x)
            if (p.alpha(x, y) > minAlpha) {
                c0 = std::min(c0, x);
                c1 = std::max(c1, x);
                r0 = std::min(r0, y);
                r1 = std::max(r1, y);
            }
    if (c1 < 0) return {};
    const double u = p.unitsPerPixel(), h = p.px / 2.0;
    return {(c0 - h) * u, (r0 - h) * u, (c1 + 1 - h) * u, (r1 + 1 - h) * u};
}
// Expects the ink box within `slack` units of the stated extent.
inline void expectExtent(const Picture& p, Box want, double slack, const std::string& what) {
    const Box b = inkBox(p);
    ASSERT_FALSE(b.empty()) << what << " is blank";
    EXPECT_NEAR(b.x0, want.x0, slack) << what << " left edge";
    EXPECT_NEAR(b.y0, want.y0, slack) << what << " top edge";
    EXPECT_NEAR(b.x1, want.x1, slack) << what << " right edge";
    EXPECT_NEAR(b.y1, want.y1, slack) << what << " bottom edge";
}

// Whether any pixel of the outermost ring has alpha above `minAlpha`: a
// picture that reaches it is cut by its texture.
inline bool inkOnRim(const Picture& p, int minAlpha = 8) {
    for (int i = 0; i < p.px; ++i)
        if (p.alpha(i, 0) > minAlpha || p.alpha(i, p.px - 1) > minAlpha || p.alpha(0, i) > minAlpha ||
            p.alpha(p.px - 1, i) > minAlpha)
            return true;
    return false;
}

// Straight colour 0..255 of one pixel.
struct Colour {
    double a = 0, r = 0, g = 0, b = 0;
    double brightness() const { return (r + g + b) / 3; }
};
inline Colour unpremultiply(std::uint32_t v) {
    const double a = v >> 24;
    if (a == 0) return {};
    auto ch = [&](int shift) { return ((v >> shift) & 0xFFu) * 255.0 / a; };
    return {a, ch(16), ch(8), ch(0)};
}
// The colour at a painter point.
inline Colour colourAt(const Picture& p, double ux, double uy) { return unpremultiply(p.at(p.col(ux), p.row(uy))); }
// Alpha-weighted mean colour of the pixels within `radius` units of a point;
// alpha is the plain mean.
inline Colour meanColour(const Picture& p, double ux, double uy, double radius) {
    double a = 0, r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = p.row(uy - radius); y <= p.row(uy + radius); ++y)
        for (int x = p.col(ux - radius); x <= p.col(ux + radius); ++x) {
            if (std::hypot(p.ux(x) - ux, p.uy(y) - uy) > radius) continue;
            const std::uint32_t v = p.at(x, y);
            a += v >> 24;
            r += (v >> 16) & 0xFFu;
            g += (v >> 8) & 0xFFu;
            b += v & 0xFFu;
            ++n;
        }
    if (n == 0 || a == 0) return {};
    return {a / n, 255 * r / a, 255 * g / a, 255 * b / a};
}

// The share of pixels of `a` that differ by more than `tolerance` in some
// channel from `b` mirrored left-right (flipX) and/or top-bottom (flipY).
inline double mismatch(const Picture& a, const Picture& b, bool flipX, bool flipY, int tolerance = 24) {
    if (a.px != b.px) return 1;
    long off = 0;
    for (int y = 0; y < a.px; ++y)
        for (int x = 0; x < a.px; ++x) {
            const std::uint32_t p = a.at(x, y), q = b.at(flipX ? a.px - 1 - x : x, flipY ? a.px - 1 - y : y);
            for (int k = 0; k < 32; k += 8)
                if (std::abs(static_cast<int>((p >> k) & 0xFFu) - static_cast<int>((q >> k) & 0xFFu)) > tolerance) {
                    ++off;
                    break;
                }
        }
    return static_cast<double>(off) / (static_cast<double>(a.px) * a.px);
}

// Intersection over union of the silhouettes (alpha above `minAlpha`), b
// mirrored as asked.
inline double silhouetteIoU(const Picture& a, const Picture& b, bool flipX = false, bool flipY = false,
                            int minAlpha = 128) {
    if (a.px != b.px) return 0;
    long both = 0, either = 0;
    for (int y = 0; y < a.px; ++y)
        for (int x = 0; x < a.px; ++x) {
            const bool p = a.alpha(x, y) > minAlpha;
            const bool q = b.alpha(flipX ? a.px - 1 - x : x, flipY ? a.px - 1 - y : y) > minAlpha;
            both += p && q;
            either += p || q;
        }
    return either ? static_cast<double>(both) / either : 1;
}

// Checks the painter contract on a context in a state no painter would set
// up: the transformation, clip, source and operator come back as they were
// and no save is left open.
inline void expectStateKept(gfx::SpritePainter painter, int a, int b, double size) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 96, 96);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, 50, 44);
    cairo_rotate(cr, 0.3);
    cairo_scale(cr, 90 / size, 80 / size);
    cairo_rectangle(cr, -0.4 * size, -0.45 * size, 0.8 * size, 0.7 * size);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_pattern_t* source = cairo_pattern_create_rgba(0.1, 0.2, 0.3, 0.4);
    cairo_set_source(cr, source);
    cairo_matrix_t before, after;
    cairo_get_matrix(cr, &before);
    double c0[4], c1[4];
    cairo_clip_extents(cr, &c0[0], &c0[1], &c0[2], &c0[3]);

    painter(cr, a, b);

    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_get_matrix(cr, &after);
    EXPECT_TRUE(std::memcmp(&before, &after, sizeof before) == 0) << "transformation changed";
    cairo_clip_extents(cr, &c1[0], &c1[1], &c1[2], &c1[3]);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(c0[k], c1[k], 1e-9) << "clip changed";
    EXPECT_EQ(cairo_get_operator(cr), CAIRO_OPERATOR_ADD) << "operator changed";
    EXPECT_EQ(cairo_get_source(cr), source) << "source changed";
    cairo_restore(cr);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_INVALID_RESTORE) << "a save was left open";
    cairo_pattern_destroy(source);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

// The cairo script of a piece of cairo code drawn with its origin at the
// middle of a 400 x 400 surface.
inline std::string scriptOf(const std::function<void(cairo_t*)>& draw) {
    std::string script;
    auto sink = [](void* closure, const unsigned char* data, unsigned int n) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), n);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_device_t* dev = cairo_script_create_for_stream(sink, &script);
    cairo_surface_t* s = cairo_script_surface_create(dev, CAIRO_CONTENT_COLOR_ALPHA, 400, 400);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, 200, 200);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_finish(s);
    cairo_surface_destroy(s);
    cairo_device_finish(dev);
    cairo_device_destroy(dev);
    return script;
}

// The drawing operations a piece of cairo code issues, read from a cairo
// script of it: each stroke, fill, paint and mask, preserving or not.
struct Ops {
    int strokes = 0, fills = 0, paints = 0, masks = 0;
};
inline Ops countOps(const std::function<void(cairo_t*)>& draw) {
    Ops ops;
    std::istringstream words(scriptOf(draw));
    for (std::string w; words >> w;) {
        ops.strokes += w == "stroke" || w == "stroke+";
        ops.fills += w == "fill" || w == "fill+";
        ops.paints += w == "paint" || w == "paint-with-alpha";
        ops.masks += w == "mask";
    }
    return ops;
}

// The current path of cr, flattened to numbers: each element's type, then
// its points' x and y.
inline std::vector<double> pathData(cairo_t* cr) {
    cairo_path_t* p = cairo_copy_path(cr);
    std::vector<double> out;
    for (int i = 0; i < p->num_data; i += p->data[i].header.length) {
        out.push_back(p->data[i].header.type);
        for (int k = 1; k < p->data[i].header.length; ++k) {
            out.push_back(p->data[i + k].point.x);
            out.push_back(p->data[i + k].point.y);
        }
    }
    cairo_path_destroy(p);
    return out;
}

// A picture as a contact sheet shows it.
inline picturesheet::Picture sheetPicture(std::string label, const Picture& p) {
    return {.label = std::move(label), .w = p.px, .h = p.px, .px = p.pixels};
}

// A contact-sheet cell of painter(a, b) as paint() paints it: a
// `logical`-pixel sprite at device scale `scale`.
inline picturesheet::Cell sheetCell(std::string label, gfx::SpritePainter painter, int a, int b, double size,
                                    int logical, double scale = 1) {
    const int px = static_cast<int>(std::lround(logical * scale));
    return {.label = std::move(label),
            .w = px,
            .h = px,
            .scale = scale,
            .paint = [=](cairo_t* cr) { return gfx::paintSprite(cr, painter, a, b, size, logical, logical); }};
}

}  // namespace artbench
