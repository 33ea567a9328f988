// Pictures derived from a beast's own painter: the disc around one painted
// part, the peeking head of a burrower, the body with burnt holes where parts
// were shot off, and the bones of the rigged beast. No beast painter needs to
// know about damage.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/cutout.h"
#include "game/anatomy.h"
#include "game/bestiary.h"
#include "gfx/core/paintmath.h"

namespace gfx {

namespace {

using pm::kPi;

// The beast's picture as it looks in its fight, in the current user space.
void paintFightPicture(cairo_t* cr, int beast) { beastPainter(beast)(cr, beastFightVariant(beast), beast); }

// A disc of radius r at (x, y) filled with a radial gradient from its
// centre: stops as {offset, r, g, b, a}.
struct Stop {
    double at, r, g, b, a;
};
void radialDisc(cairo_t* cr, double x, double y, double r0, double r, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, r0, x, y, r);
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.at, s.r, s.g, s.b, s.a);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// One shot-off part: the hole, a scorched wound on the body side of it and
// a fan of embers along its rim facing outward.
void burnHole(cairo_t* cr, const CutHole& h) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    radialDisc(cr, h.x, h.y, 0.9 * h.r, h.r, {{0, 0, 0, 0, 1}, {1, 0, 0, 0, 0}});
    cairo_restore(cr);

    const double d = std::hypot(h.x, h.y);
    // A part on the centre has no inward side; its wound goes below it.
    const double ux = d > 1 ? -h.x / d : 0, uy = d > 1 ? -h.y / d : 1;
    const double wx = h.x + 0.75 * h.r * ux, wy = h.y + 0.75 * h.r * uy;
    cairo_save(cr);
    // ATOP colours only what is left of the picture.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    radialDisc(cr, wx, wy, 0, 0.8 * h.r,
               {{0, 0.08, 0.04, 0.03, 0.95}, {0.6, 0.18, 0.08, 0.04, 0.7}, {1, 0.2, 0.1, 0.05, 0}});
    const double out = std::atan2(-uy, -ux);
    for (int j = -3; j <= 3; ++j) {
        const double a = out + 0.32 * j;
        radialDisc(cr, wx + 0.32 * h.r * std::cos(a), wy + 0.32 * h.r * std::sin(a), 0, 0.16 * h.r,
                   {{0, 1, 0.85, 0.4, 0.95}, {1, 1, 0.3, 0.05, 0}});
    }
    cairo_restore(cr);
}

}  // namespace

void paintBeastPiece(cairo_t* cr, int piece, int beast) {
    double x = 0, y = 0, r = 0;
    game::PartKind kind{};
    if (!game::beastPartAt(game::beastFor(beast), piece, &x, &y, &r, &kind)) return;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1.3 * r, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_translate(cr, -x, -y);
    paintFightPicture(cr, beast);
    cairo_restore(cr);
}

void paintBeastPeek(cairo_t* cr, int beast, int /*b*/) {
    const double S = game::beastFor(beast).size;
    cairo_save(cr);
    cairo_push_group(cr);
    paintFightPicture(cr, beast);
    cairo_pattern_t* picture = cairo_pop_group(cr);
    // Fully shown within 0.11 S of the head, gone beyond 0.2 S.
    cairo_pattern_t* fade = cairo_pattern_create_radial(0, -0.34 * S, 0.11 * S, 0, -0.34 * S, 0.2 * S);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_set_source(cr, picture);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_pattern_destroy(picture);
    cairo_restore(cr);
}

void paintBeastCut(cairo_t* cr, int lostMask, int beast) {
    beastLostMask = lostMask;
    paintFightPicture(cr, beast);
    beastLostMask = 0;
    if (beastCutsSelf(beast)) return;

    const game::BeastSpec& spec = game::beastFor(beast);
    const auto lost = static_cast<unsigned>(lostMask);
    std::vector<CutHole> holes;
    double x = 0, y = 0, r = 0;
    game::PartKind kind{};
    for (int i = 0; i < 32 && game::beastPartAt(spec, i, &x, &y, &r, &kind); ++i) {
        if (!(lost >> i & 1u) || !game::partIsPainted(spec, x, y, kind)) continue;
        holes.push_back({x, y, 1.3 * r});
        burnHole(cr, holes.back());
    }
    dropCutFragments(cr, holes);
}

void dropCutFragments(cairo_t* cr, const std::vector<CutHole>& holes) {
    if (holes.empty()) return;
    cairo_surface_t* s = cairo_get_target(cr);
    if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
        return;
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    if (!data || w <= 0 || h <= 0) return;
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(s, &sx, &sy);
    auto toPixels = [&](double ux, double uy) {
        cairo_user_to_device(cr, &ux, &uy);
        return std::pair{ux * sx, uy * sy};
    };
    // Byte 3 of a native-endian ARGB32 word is its alpha on little-endian
    // machines, which is all this game builds for.
    auto alpha = [&](int px, int py) { return data[py * stride + 4 * px + 3]; };

    const auto [ox, oy] = toPixels(0, 0);
    const int seedX = std::clamp(static_cast<int>(ox), 0, w - 1);
    const int seedY = std::clamp(static_cast<int>(oy), 0, h - 1);
    if (alpha(seedX, seedY) <= 24) return;

    // The body: everything solid that touches the pixel under the centre.
    std::vector<std::uint8_t> body(static_cast<std::size_t>(w) * h, 0);
    std::vector<int> stack{seedY * w + seedX};
    body[static_cast<std::size_t>(stack.back())] = 1;
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int px = i % w, py = i / w;
        auto visit = [&](int nx, int ny) {
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) return;
            const int n = ny * w + nx;
            if (body[static_cast<std::size_t>(n)] || alpha(nx, ny) <= 24) return;
            body[static_cast<std::size_t>(n)] = 1;
            stack.push_back(n);
        };
        visit(px - 1, py);
        visit(px + 1, py);
        visit(px, py - 1);
        visit(px, py + 1);
    }

    struct Reach {
        double cx, cy, reach;
    };
    std::vector<Reach> reaches;
    for (const CutHole& hole : holes) {
        const auto [cx, cy] = toPixels(hole.x, hole.y);
        const auto [ex, ey] = toPixels(hole.x + hole.r, hole.y);
        reaches.push_back({cx, cy, 2.6 * std::hypot(ex - cx, ey - cy)});
    }
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            if (body[static_cast<std::size_t>(py) * w + px] || alpha(px, py) == 0) continue;
            const bool near = std::any_of(reaches.begin(), reaches.end(), [&](const Reach& r) {
                return std::hypot(px - r.cx, py - r.cy) < r.reach;
            });
            if (near) std::fill_n(data + py * stride + 4 * px, 4, 0);
        }
    cairo_surface_mark_dirty(s);
}

void paintRigBone(cairo_t* cr, int bone, int beast) {
    // Only world 1 has a rigged beast.
    if (beast >= 10 && beast <= 19) paintRigBoneW1(cr, bone, beast);
}

}  // namespace gfx
