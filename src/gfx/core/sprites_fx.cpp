// Effect sprites: white or grey pictures that the blits tint. Glows, sparks,
// rings, puffs, dust, swirls, debris, the noise fireball, beams, the wave arc.
#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "gfx/core/noise.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"
#include "gfx/core/sprites_kit.h"

namespace gfx {

namespace {

using spritekit::disc;
using spritekit::fillWith;
using spritekit::kPi;
using spritekit::Xor32;

// Seed (a + k) x mult, in unsigned arithmetic so any a wraps instead of
// overflowing.
std::uint32_t seedOf(int a, std::uint32_t k, std::uint32_t mult) {
    // Adding k keeps variant 0 from giving seed 0 whatever the multiplier is: a = 0 with k = 3
    // gives 3 x mult.
    return (static_cast<std::uint32_t>(a) + k) * mult;
}

void rgba(cairo_t* cr, double r, double g, double b, double alpha) {
    cairo_set_source_rgba(cr, r, g, b, alpha);
}

// A white disc of radius r whose alpha follows the stops from the centre out.
void whiteDisc(cairo_t* cr, double r, std::initializer_list<std::pair<double, double>> stops) {
    // The gradient and the disc share centre and radius, so stop offsets are fractions of r and
    // offset 1 falls on the disc's edge. A last stop with alpha 0 is what keeps that edge from
    // showing.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    for (const auto& [offset, alpha] : stops) cairo_pattern_add_color_stop_rgba(g, offset, 1, 1, 1, alpha);
    disc(cr, 0, 0, r);
    fillWith(cr, g);
}

}  // namespace

void paintGlow(cairo_t* cr, int, int) {
    // Offsets scale by 32: alpha is still 0.75 at 5.76 units from the centre and down to 0.2 at
    // 16.
    whiteDisc(cr, 32, {{0, 1}, {0.18, 0.75}, {0.5, 0.2}, {1, 0}});
}

void paintLight(cairo_t* cr, int, int) {
    // The core is narrower than in paintGlow, 0.7 at 2.56 units, but a faint tail of 0.06 reaches
    // out to 20.8 units.
    whiteDisc(cr, 32, {{0, 1}, {0.08, 0.7}, {0.3, 0.25}, {0.65, 0.06}, {1, 0}});
}

void paintSpark(cairo_t* cr, int, int) {
    cairo_save(cr);
    // The squeeze turns the disc into a streak 4.48 units to each side and 32 up and down. It must
    // stay in force until whiteDisc has filled, so that the gradient is squeezed together with the
    // path.
    cairo_scale(cr, 0.14, 1);
    whiteDisc(cr, 32, {{0, 1}, {0.4, 0.5}, {1, 0}});
    cairo_restore(cr);
}

void paintRing(cairo_t* cr, int, int) {
    // cairo pads inside the inner circle with the first stop, so the ring's
    // middle stays clear without a path of its own.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 40, 0, 0, 64);
    // Offsets run from radius 40 to radius 64, not from the centre, so the peak at 0.75 lies at 40
    // + 0.75 x 24 = 58.
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.75, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    disc(cr, 0, 0, 64);
    fillWith(cr, g);
}

void paintBeam(cairo_t* cr, int, int) {
    // Alpha varies across x only: 0.5 at x = -12.8 and 12.8, full at 0. Along y it is constant, so
    // the beam ends sharply at y = -32 and 32 instead of fading.
    cairo_pattern_t* g = cairo_pattern_create_linear(-32, 0, 32, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 1, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_new_path(cr);
    cairo_rectangle(cr, -32, -32, 64, 64);
    fillWith(cr, g);
}

void paintWaveArc(cairo_t* cr, int, int) {
    cairo_new_path(cr);
    cairo_move_to(cr, -60, 18);
    // The control points at y = -14 only pull the curve: its crest is at (18 - 3 x 14 - 3 x 14 +
    // 18) / 8 = -6.
    cairo_curve_to(cr, -30, -14, 30, -14, 60, 18);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    rgba(cr, 0.27, 0.88, 0.48, 0.55);
    cairo_set_line_width(cr, 14);
    // The path is kept so that the narrow pale core runs along exactly the same curve as the wide
    // green band. The core has to come second or the band would cover it.
    cairo_stroke_preserve(cr);
    rgba(cr, 0.85, 1, 0.9, 1);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void paintSmoke(cairo_t* cr, int a, int) {
    Xor32 rng{seedOf(a, 3, 625341585u)};
    for (int i = 0; i < 7; ++i) {
        // Each draw has its own statement because C++ does not fix the order in which function
        // arguments are evaluated. The sequence decides the picture, so adding or reordering draws
        // changes every variant.
        const double u1 = rng.u();
        const double u2 = rng.u();
        const double u3 = rng.u();
        const double x = (u1 - 0.5) * 26;
        const double y = (u2 - 0.5) * 26;
        const double r = 12 * u3 + 10;
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
        // Puffs build up where they overlap: two centres on the same spot give 1 - 0.45 x 0.45,
        // about 0.8 alpha.
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        disc(cr, x, y, r);
        fillWith(cr, g);
    }
}

void paintSwirl(cairo_t* cr, int a, int) {
    // Odd variants get four arms and even ones three; the bit test also holds for negative a.
    const int arms = (a & 1) ? 4 : 3;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int k = 0; k < arms; ++k) {
        // Arms are spread evenly over the circle, then the whole swirl is turned by 0.7 radians
        // per variant.
        const double base = 2.0 * k * kPi / arms + 0.7 * a;
        cairo_new_path(cr);
        for (int j = 0; j <= 24; ++j) {
            const double t = j / 24.0;
            // Over its 24 segments an arm turns 3.6 radians, about 206 degrees, while its radius
            // grows from 6 to 26.
            const double ang = base + 3.6 * t;
            const double r = 6 + 20 * t;
            const double x = r * std::cos(ang);
            const double y = 0.8 * r * std::sin(ang);
            if (j == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        rgba(cr, 0.35, 0.3, 0.25, 0.35);
        cairo_set_line_width(cr, 4.2);
        // The same path is stroked twice: the white line is 2 units narrower, which leaves a dark
        // edge of 1 unit on each side.
        cairo_stroke_preserve(cr);
        rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
}

void paintDust(cairo_t* cr, int a, int) {
    struct Puff {
        double x, y, r;
    };
    Xor32 rng{seedOf(a, 5, 2654435769u)};
    // Whole-number modulo, so a negative variant still gets 6..8 puffs.
    const int n = ((a % 3) + 3) % 3 + 6;
    // Sized for the largest n, 8, as with a = -1: the remainder becomes 2, plus 6. Only the first
    // n entries are filled, so loops must stop at n.
    Puff puffs[8];
    for (int i = 0; i < n; ++i) {
        const double u0 = rng.u();
        double dist = 0;
        // Puff 0 stays in the middle and takes one draw fewer than the others. Giving it a
        // distance draw too would shift all later numbers.
        if (i > 0) {
            const double ud = rng.u();
            dist = 8 * ud + 9;
        }
        // With draws in 0..1 the jitter stays below 0.6 radians, less than the narrowest slot, 2
        // pi / 8 = 0.785, so puffs keep their order round the ring.
        const double ang = 2.0 * i * kPi / n + 0.6 * u0;
        const double ur = rng.u();
        const double r = 6 * ur + 9;
        puffs[i] = {dist * std::cos(ang), 0.8 * dist * std::sin(ang) + 2, r};
    }

    // Under the winding rule overlapping circles fill as one shape; even-odd would leave holes
    // where two of them overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        // Without a new sub-path cairo would join the end of the previous circle to the start of
        // this one with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, puffs[i].x, puffs[i].y, puffs[i].r + 1.6, 0, 2 * kPi);
    }
    rgba(cr, 0.32, 0.27, 0.22, 0.85);
    cairo_fill(cr);
    // The opaque body covers the middle of the darker shape, leaving a 1.6 unit outline round the
    // cluster as a whole and none between puffs. The fill above has already cleared the path.
    for (int i = 0; i < n; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, puffs[i].x, puffs[i].y, puffs[i].r, 0, 2 * kPi);
    }
    rgba(cr, 0.62, 0.56, 0.5, 1);
    cairo_fill(cr);

    for (int i = 0; i < n; ++i) {
        const Puff& p = puffs[i];
        const double cx = p.x - 0.22 * p.r;
        const double cy = p.y - 0.26 * p.r;
        const double q = 0.78 * p.r;
        // The small start circle lies up and to the left but wholly inside the outer one (0.46q +
        // 0.1q < q), so the gradient covers the full disc. The last stop's zero alpha blends it
        // into the flat body.
        cairo_pattern_t* g = cairo_pattern_create_radial(cx - 0.3 * q, cy - 0.35 * q, 0.1 * q, cx, cy, q);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.98, 0.94, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.7, 0.88, 0.83, 0.76, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.78, 0.72, 0.65, 0);
        disc(cr, cx, cy, q);
        fillWith(cr, g);
    }

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.1);
    // Creases go on puffs 1 to 3, which exist because n is at least 6; the middle puff gets none.
    for (int i = 1; i <= 3; ++i) {
        const double u = rng.u();
        const double start = 2 * kPi * u;
        cairo_new_path(cr);
        cairo_arc(cr, puffs[i].x, puffs[i].y, 0.55 * puffs[i].r, start, start + 1.4);
        rgba(cr, 0.45, 0.39, 0.33, 0.55);
        cairo_stroke(cr);
    }

    for (int i = 0; i < 7; ++i) {
        const double ua = rng.u();
        const double ud = rng.u();
        const double ur = rng.u();
        const double ang = 2 * kPi * ua;
        const double dist = 7 * ud + 22;
        disc(cr, dist * std::cos(ang), 0.85 * dist * std::sin(ang), 0.9 * ur + 0.8);
        rgba(cr, 0.5, 0.43, 0.36, 0.8);
        cairo_fill(cr);
    }
}

void paintDebris(cairo_t* cr, int a, int) {
    Xor32 rng{seedOf(a, 1, 1759714724u)};
    // With an empty path the first cairo_line_to acts as a move, so the loop needs no special case
    // for its first corner.
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        const double u1 = rng.u();
        const double u2 = rng.u();
        // Corners are 72 degrees apart and the jitter is at most 0.5 radians, about 29 degrees, so
        // they stay in order and the outline cannot cross itself.
        const double ang = 2.0 * i * kPi / 5 + 0.5 * u1;
        const double r = 6 * u2 + 5;
        cairo_line_to(cr, r * std::cos(ang), r * std::sin(ang));
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(-8, -8, 8, 8);
    pk::stop(g, 0, 0xDCDFE1, 1);
    pk::stop(g, 0.35, 0xC0C4C8, 1);
    pk::stop(g, 0.75, 0x909396, 1);
    pk::stop(g, 1, 0x56585A, 1);
    // The path has to survive this fill because the outline stroke below uses it again.
    fillWith(cr, g, true);
    pk::src(cr, 0x3A3B3C, 0.9);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void paintFireball(cairo_t* cr, int a, int) {
    cairo_surface_t* s = cairo_get_target(cr);
    // Drawing still pending in cairo must reach the pixels before they are accessed directly;
    // cairo_surface_mark_dirty at the end tells cairo they have changed. The loop ignores the
    // transform and clip and replaces the whole surface.
    cairo_surface_flush(s);
    // The pixels are written as 32-bit premultiplied words; other targets
    // would be overrun or misread.
    if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
        return;
    unsigned char* data = cairo_image_surface_get_data(s);
    if (!data) return;
    const int width = cairo_image_surface_get_width(s);
    const int height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned base = static_cast<unsigned>(a) * 977u;
    const unsigned shapeSeed = base + 4242u;
    const unsigned grainSeed = base + 4249u;
    for (int r = 0; r < height; ++r) {
        // Stride counts bytes and may be more than 4 x width, so the row is found from the byte
        // pointer. The wider type keeps r x stride from overflowing int.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(r) * stride);
        // Pixel centres map evenly into -1..1: with a height of 64, row 0 gives -0.984 and row 63
        // gives 0.984.
        const double y = 2 * (r + 0.5) / height - 1;
        for (int c = 0; c < width; ++c) {
            const double x = 2 * (c + 0.5) / width - 1;
            const double d = std::sqrt(x * x + y * y);
            // fbm stays within 0..1, so from d = 1 outward the mask is 0.
            if (d >= 1) {
                row[c] = 0;
                continue;
            }
            const double ang = std::atan2(y, x);
            // Sampling by cosine and sine instead of the raw angle avoids a seam where atan2 jumps
            // from pi to -pi.
            const double f1 = noise::fbm(2.2 * std::cos(ang) + 5, 2.2 * std::sin(ang) + 2.5 * d, 4, shapeSeed);
            // The noise moves the edge between d = 0.62 and 1, and the mask rises to full over
            // 0.28 inward. With f1 = 0.5 it is 0 from d = 0.81 and 1 up to d = 0.53.
            double m = (0.62 + 0.38 * f1 - d) / 0.28;
            m = m < 0 ? 0 : (m > 1 ? 1 : m);
            std::uint32_t word = 0;
            if (m > 0) {
                const double f2 = noise::fbm(3 * x + 9, 3 * y, 4, grainSeed);
                const double v = std::pow((0.55 + 0.45 * f2) * m, 0.9);
                const std::uint32_t byte = v >= 1 ? 255u : static_cast<std::uint32_t>(std::lround(255 * v));
                // Equal bytes in all four channels are white premultiplied by its alpha. For f2 =
                // 0.5 and m = 1, v is about 0.795, the byte 203 and the word 0xCBCBCBCB.
                word = byte * 0x01010101u;
            }
            row[c] = word;
        }
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace gfx
