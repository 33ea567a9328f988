// The hive's ground tile: every pixel from its region's model, then the
// vector layer of each kind 2..7 in the tile, trimmed by the kind's cover.
#include <algorithm>
#include <cassert>
#include <vector>

#include "art/ground/ground.h"
#include "art/ground/pixel_size.h"
#include "art/ground/w9_internal.h"

namespace gfx::w9 {

namespace {

u32 pack(const RGB& c) { return 0xFF000000u | (packChannel(c.r) << 16) | (packChannel(c.g) << 8) | packChannel(c.b); }

// Colours every pixel (unless only the covers are wanted) and records
// which kinds cover it.
void paintPixels(cairo_surface_t* s, const Plan& plan, int tile, double p, bool colour, Covers& covers) {
    unsigned char* data = colour ? cairo_image_surface_get_data(s) : nullptr;
    const int stride = colour ? cairo_image_surface_get_stride(s) : 0;
    const double b = 0.75 * p;
    const u32 seed = plan.seed;
    for (int row = 0; row < covers.h; ++row) {
        auto* out = colour ? reinterpret_cast<u32*>(data + static_cast<std::ptrdiff_t>(row) * stride) : nullptr;
        const double y = 400.0 * (tile + 1) - (row + 0.5) * p, v = -y;
        const std::size_t base = static_cast<std::size_t>(row) * covers.w;
        for (int col = 0; col < covers.w; ++col) {
            const double x = (col + 0.5) * p;
            const Regions r = regionsAt(plan, x, y);
            if (r.a == r.b || r.w <= 0 || r.w >= 1) {
                const int k = r.a == r.b || r.w <= 0 ? r.a : r.b;
                covers.of(k)[base + col] = 255;
                if (colour) out[col] = pack(regionPx(k, x, v, seed, b));
                continue;
            }
            covers.of(r.a)[base + col] = static_cast<unsigned char>(std::lround((1 - r.w) * 255));
            covers.of(r.b)[base + col] = static_cast<unsigned char>(std::lround(r.w * 255));
            if (!colour) continue;
            const RGB cb = regionPx(r.b, x, v, seed, b), ca = regionPx(r.a, x, v, seed, b);
            out[col] = pack(seamColour(ca, cb, r.w));
        }
    }
    if (colour) cairo_surface_mark_dirty(s);
}

void paintLayers(cairo_t* cr, const Painter& painter, Covers& covers) {
    cairo_surface_t* target = cairo_get_target(cr);
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(target, &sx, &sy);
    for (int i = 0; i < 3; ++i) {
        const int k = covers.kind[i];
        if (k < Tunnels || k > Plates) continue;
        const std::vector<unsigned char>& mask = covers.mask[i];
        // Always through a group and the mask, even where the kind covers the
        // whole tile: the additive glows come out otherwise straight on the
        // ground than in a group, and a tile inside a section would not join
        // the seam tiles beside it.
        cairo_save(cr);
        cairo_push_group(cr);
        paintFigures(painter, k);
        cairo_pop_group_to_source(cr);
        if (std::all_of(mask.begin(), mask.end(), [](unsigned char m) { return m == 255; })) {
            cairo_paint(cr);
            cairo_restore(cr);
            continue;
        }
        cairo_surface_t* a8 = cairo_image_surface_create(CAIRO_FORMAT_A8, covers.w, covers.h);
        cairo_surface_flush(a8);
        unsigned char* dst = cairo_image_surface_get_data(a8);
        const int stride = cairo_image_surface_get_stride(a8);
        if (dst)
            for (int row = 0; row < covers.h; ++row)
                std::copy_n(mask.data() + static_cast<std::size_t>(row) * covers.w, covers.w, dst + row * stride);
        cairo_surface_mark_dirty(a8);
        cairo_surface_set_device_scale(a8, sx, sy);
        cairo_identity_matrix(cr);
        cairo_mask_surface(cr, a8, 0, 0);
        cairo_surface_destroy(a8);
        cairo_restore(cr);
    }
}

}  // namespace

std::vector<unsigned char>& Covers::of(int k) {
    for (int i = 0; i < 3; ++i)
        if (kind[i] == k) return mask[i];
    for (int i = 0; i < 3; ++i)
        if (kind[i] < 0) {
            kind[i] = k;
            mask[i].assign(static_cast<std::size_t>(w) * h, 0);
            return mask[i];
        }
    assert(!"a tile meets at most two kinds");
    return mask[2];
}

RGB seamColour(const RGB& a, const RGB& b, double w) {
    // The middle of a seam is up to a fifth darker than either side.
    const double dim = 1 - 0.22 * std::sin(kPi * w);
    return {(a.r + (b.r - a.r) * w) * dim, (a.g + (b.g - a.g) * w) * dim, (a.b + (b.b - a.b) * w) * dim};
}

Covers coversOf(const Plan& plan, int tile, double pixelSize, int w, int h) {
    Covers covers;
    covers.w = w;
    covers.h = h;
    paintPixels(nullptr, plan, tile, usablePixelSize(pixelSize), false, covers);
    return covers;
}

void paintTile(cairo_t* cr, int level, int tile, double pixelSize, const Options& options) {
    const double p = usablePixelSize(pixelSize);
    const Plan plan = planOf(level, tile);
    cairo_surface_t* s = cairo_get_target(cr);
    cairo_surface_flush(s);
    // Only a 32-bit image surface takes the pixel pass; anything else gets nothing.
    if (!gfx::noise::fillable(s)) return;
    Covers covers;
    covers.w = cairo_image_surface_get_width(s);
    covers.h = cairo_image_surface_get_height(s);
    paintPixels(s, plan, tile, p, options.pixels, covers);
    if (options.layers) paintLayers(cr, {cr, &plan, tile, 400.0 * (tile + 1)}, covers);
}

}  // namespace gfx::w9

namespace gfx {

void paintGroundW9(cairo_t* cr, int level, int tile, double pixelSize) { w9::paintTile(cr, level, tile, pixelSize, {}); }

}  // namespace gfx
