// stub: labelled silhouettes standing in for the beast pictures of worlds
// 2-9 until their painters land. The signatures are the ones the real
// painters keep.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "art/beasts/beasts.h"
#include "art/beasts/placeholder.h"
#include "game/anatomy.h"
#include "game/bestiary.h"
#include "gfx/core/paintkit.h"

namespace gfx {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Body colour per world; the accent is the world's glow.
unsigned bodyColour(int world) {
    static constexpr unsigned k[] = {0x3A8A6A, 0xB07840, 0x505070, 0x6A5A9A, 0xA8C8D8,
                                     0x6A3028, 0x4A7A3A, 0x707888, 0xC09870, 0x5A3A6A};
    return k[std::clamp(world, 0, 9)];
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// One decimal digit as seven strokes in a box h high, centred on (x, y).
void digit(cairo_t* cr, int d, double x, double y, double h, unsigned c) {
    // Segments a..g as bits, digits 0..9.
    static constexpr unsigned kSeg[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                        0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const double w = 0.5 * h, t = 0.5 * h;
    struct Line {
        double x0, y0, x1, y1;
    };
    const Line lines[7] = {{-w / 2, -t, w / 2, -t}, {w / 2, -t, w / 2, 0},   {w / 2, 0, w / 2, t},
                           {-w / 2, t, w / 2, t},   {-w / 2, 0, -w / 2, t},  {-w / 2, -t, -w / 2, 0},
                           {-w / 2, 0, w / 2, 0}};
    for (int s = 0; s < 7; ++s)
        if (kSeg[d % 10] >> s & 1)
            pk::line(cr, x + lines[s].x0, y + lines[s].y0, x + lines[s].x1, y + lines[s].y1,
                     0.14 * h, c, 1);
}

// A number in segment digits, centred on (x, y).
void label(cairo_t* cr, int n, double x, double y, double h, unsigned c) {
    n = std::max(n, 0);
    const int digits = n >= 100 ? 3 : (n >= 10 ? 2 : 1);
    const double step = 0.8 * h;
    double at = x + 0.5 * step * (digits - 1);
    for (int i = 0; i < digits; ++i, n /= 10, at -= step) digit(cr, n % 10, at, y, h, c);
}

// The silhouette of a beast: body, head, painted-in parts (those in
// `skip` left out as holes), its index on the body.
void silhouette(cairo_t* cr, int beast, unsigned skip) {
    const game::BeastSpec& spec = game::beastFor(beast);
    const double S = spec.size;
    const unsigned body = bodyColour(spec.world);
    const unsigned accent = worldGlow(spec.world);
    ellipse(cr, 0, 0.05 * S, 0.28 * S, 0.4 * S);
    pk::chitin(cr, body, -0.28 * S, -0.35 * S, 0.28 * S, 0.45 * S, 0.012 * S);
    ellipse(cr, 0, -0.34 * S, 0.13 * S, 0.11 * S);
    pk::chitin(cr, pk::light(body, 0.2), -0.13 * S, -0.45 * S, 0.13 * S, -0.23 * S, 0.01 * S);
    pk::glowDot(cr, -0.05 * S, -0.36 * S, 0.03 * S, accent, 0.9);
    pk::glowDot(cr, 0.05 * S, -0.36 * S, 0.03 * S, accent, 0.9);
    double x = 0, y = 0, r = 0;
    game::PartKind kind{};
    for (int i = 0; i < 32 && game::beastPartAt(spec, i, &x, &y, &r, &kind); ++i) {
        if (!game::partIsPainted(spec, x, y, kind)) continue;
        if (skip >> i & 1) {
            cairo_save(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            ellipse(cr, x, y, r, r);
            cairo_fill(cr);
            cairo_restore(cr);
            continue;
        }
        ellipse(cr, x, y, r, r);
        pk::chitin(cr, pk::mix(body, accent, 0.5), x - r, y - r, x + r, y + r, 0.08 * r);
    }
    // A beast drawn turned half round gets its label turned too, so it
    // reads upright on the field.
    cairo_save(cr);
    if (!spec.upright) cairo_rotate(cr, kPi);
    label(cr, beast, 0, spec.upright ? 0.08 * S : -0.08 * S, 0.12 * S, 0xFFFFFF);
    cairo_restore(cr);
}

// Variants 1 and 2: a satellite segment and the tail end.
void segmentPicture(cairo_t* cr, int variant, int beast) {
    const game::BeastSpec& spec = game::beastFor(beast);
    const double S = spec.size;
    const unsigned body = bodyColour(spec.world);
    const double r = variant == 1 ? 0.2 * S : 0.15 * S;
    ellipse(cr, 0, 0, r, r * (variant == 1 ? 1 : 1.3));
    pk::chitin(cr, body, -r, -r, r, r, 0.05 * r);
    label(cr, beast, 0, 0, 0.6 * r, 0xFFFFFF);
}

}  // namespace

namespace placeholder {

void beast(cairo_t* cr, int variant, int beast) {
    cairo_save(cr);
    if (variant == 1 || variant == 2) {
        segmentPicture(cr, variant, beast);
    } else {
        silhouette(cr, beast, beastCutsSelf(beast) ? static_cast<unsigned>(beastLostMask) : 0u);
        if (variant == 3) {
            const double S = game::beastFor(beast).size;
            ellipse(cr, 0, 0.05 * S, 0.32 * S, 0.44 * S);
            pk::src(cr, 0xFFFFFF, 0.6);
            cairo_set_line_width(cr, 0.01 * S);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace placeholder

}  // namespace gfx
