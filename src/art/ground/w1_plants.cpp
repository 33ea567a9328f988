// Red Canyon plants seen from above: grass tufts, shrubs, prickly pears,
// saguaros with their arms, and palms of pinnate fronds. Each is fixed by
// its position, size and seed, so its shadow pass and body pass agree.
#include <algorithm>
#include <cmath>

#include "art/ground/w1_internal.h"
#include "gfx/core/paintkit.h"

namespace gfx::w1 {

namespace {

// Each plant kind hashes with its own salt, so two kinds given the same seed do not share their
// draws. Changing a salt reshapes the plants of that kind.
constexpr std::uint32_t kSaltPalm = 5, kSaltSaguaro = 6, kSaltPear = 7, kSaltShrub = 10, kSaltTuft = 19;

// The top of a saguaro's column or arm: a ribbed, spined disc.
void crown(cairo_t* cr, double cx, double cy, double rho, unsigned c) {
    litBlob(cr, cx, cy, rho, c, 1, 0);
    pk::src(cr, pk::dark(c, 0.45), 0.8);
    cairo_set_line_width(cr, 0.08 * rho);
    // The ribs form one path with a single stroke, so the translucent colour does not build up
    // where they crowd together near the middle.
    for (int k = 0; k < 10; ++k) {
        const double a = k * 36 * kPi / 180;
        segment(cr, cx + 0.25 * rho * std::cos(a), cy + 0.25 * rho * std::sin(a), cx + 0.95 * rho * std::cos(a),
                cy + 0.95 * rho * std::sin(a));
    }
    cairo_stroke(cr);
    pk::src(cr, 0xe0d8b0, 0.35);
    for (int k = 0; k < 10; ++k) {
        // The 18 degree start puts each pale dot halfway between two ribs, which stand 36 degrees
        // apart.
        const double a = (18 + k * 36) * kPi / 180;
        disc(cr, cx + 0.7 * rho * std::cos(a), cy + 0.7 * rho * std::sin(a), 0.05 * rho);
        cairo_fill(cr);
    }
}

}  // namespace

void tuft(cairo_t* cr, double x, double y, double size, unsigned seed, bool sh, unsigned colour) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.1 * size);
    // Gives 6 to 10 blades. With at most 10, the angle draws use hash numbers 2 to 11 and the
    // length draws 20 to 29, so the two never share a number.
    const int n = static_cast<int>(hash3(seed, 1, kSaltTuft) % 5) + 6;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t k = static_cast<std::uint32_t>(i);
        // Fans the blades around the -y direction, by up to 1.3 radians to either side.
        const double a = -kPi / 2 + 2.6 * (unit(hash3(seed, k + 2, kSaltTuft)) - 0.5);
        const double l = (0.6 + 0.4 * unit(hash3(seed, k + 20, kSaltTuft))) * size;
        if (sh) {
            pk::src(cr, kShadow, 0.2);
            // The foot of the shadow moves by 0.2 of the size, but its tip by 0.6 in x and 0.9 in
            // y, because the tip of a blade stands higher than its foot.
            segment(cr, x + 0.2 * size, y + 0.2 * size, x + 0.6 * size + l * std::cos(a), y + 0.9 * size + l * std::sin(a));
        } else {
            pk::src(cr, i % 2 == 0 ? pk::light(colour, 0.2) : colour, 1);
            segment(cr, x, y, x + l * std::cos(a), y + l * std::sin(a));
        }
        cairo_stroke(cr);
    }
}

void shrub(cairo_t* cr, double x, double y, double size, unsigned seed, bool sh, unsigned colour) {
    if (sh) {
        // One disc stands for the whole shadow and needs no draws, so it does not depend on the
        // twigs below.
        disc(cr, x + 0.45 * size, y + 0.45 * size, 0.85 * size);
        pk::src(cr, kShadow, 0.26);
        cairo_fill(cr);
        return;
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    pk::src(cr, 0x4a3426, 0.9);
    cairo_set_line_width(cr, std::max(0.07 * size, 0.3));
    // Gives 9 to 14 twigs, hence up to 28 leaves. The leaf angles then use hash numbers 60 to 87
    // and the leaf distances start at 90; more than 15 twigs would make the two overlap.
    const int n = static_cast<int>(hash3(seed, 1, kSaltShrub) % 6) + 9;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t k = static_cast<std::uint32_t>(i);
        const double a = 2 * kPi * unit(hash3(seed, k + 2, kSaltShrub));
        const double l = (0.6 + 0.4 * unit(hash3(seed, k + 30, kSaltShrub))) * size;
        segment(cr, x, y, x + l * std::cos(a), y + l * std::sin(a));
        // A side twig forks off at 0.55 of the length, turned by half a radian.
        segment(cr, x + 0.55 * l * std::cos(a), y + 0.55 * l * std::sin(a), x + 0.85 * l * std::cos(a + 0.5),
                y + 0.85 * l * std::sin(a + 0.5));
    }
    cairo_stroke(cr);
    for (int j = 0; j < 2 * n; ++j) {
        const std::uint32_t k = static_cast<std::uint32_t>(j);
        const double b = 2 * kPi * unit(hash3(seed, 60 + k, kSaltShrub));
        const double d = (0.25 + 0.7 * unit(hash3(seed, 90 + k, kSaltShrub))) * size;
        // How far the leaf lies toward the light at -x, -y, as a share of the size. A leaf at 0.95
        // of the size straight toward it has t = 0.95 and is lightened by about 0.24; one opposite
        // is darkened by about 0.29.
        const double t = (-d * std::cos(b) - d * std::sin(b)) / (1.4142 * size);
        pk::src(cr, t > 0 ? pk::light(colour, 0.25 * t) : pk::dark(colour, -0.3 * t), 1);
        disc(cr, x + d * std::cos(b), y + d * std::sin(b), 0.13 * size);
        cairo_fill(cr);
    }
}

// Draws 4 to 7 overlapping pads. Both passes run the same loop and derive a pad's place, turn and
// size before they part, so each shadow belongs to a pad of the body.
void pear(cairo_t* cr, double x, double y, double size, unsigned seed, bool sh) {
    const int n = static_cast<int>(hash3(seed, 1, kSaltPear) & 3) + 4;
    for (int k = 0; k < n; ++k) {
        // Quantity m of pad k hashes number 10 * m + k + 2. The blocks stay apart only while there
        // are at most ten pads.
        auto w = [&](int m) { return unit(hash3(seed, static_cast<std::uint32_t>(10 * m + k + 2), kSaltPear)); };
        // The square root spreads the pads evenly over the disc's area; a plain draw would crowd
        // them in the middle.
        const double a = 2 * kPi * w(0), rho = 0.55 * size * std::sqrt(w(1));
        const double px = x + rho * std::cos(a), py = y + rho * std::sin(a);
        const double th = kPi * w(2), R = (0.36 + 0.14 * w(3)) * size;
        if (sh) {
            ellipse(cr, px + 0.55 * R, py + 0.55 * R, R, 0.68, th);
            pk::src(cr, kShadow, 0.28);
            cairo_fill(cr);
            continue;
        }
        litBlob(cr, px, py, R, pk::mix(0x52623e, 0x606a42, w(4)), 0.68, th);
        pk::src(cr, 0xe8dcb8, 0.45);
        for (int q = 0; q < 6; ++q) {
            const double phi = th + 1.1 * q, d = (0.3 + 0.12 * (q % 3)) * R;
            const double lx = d * std::cos(phi), ly = 0.68 * d * std::sin(phi);
            disc(cr, px + lx * std::cos(th), py + lx * std::sin(th) + ly, 0.05 * R);
            cairo_fill(cr);
        }
        // The small red blob lies along the pad's short axis. At 0.6 R with radius 0.16 R it
        // reaches 0.76 R, just over the rim at 0.68 R.
        if (w(5) < 0.4)
            litBlob(cr, px + 0.6 * R * std::cos(th - kPi / 2), py + 0.6 * R * std::sin(th - kPi / 2), 0.16 * R, 0x8a3848,
                    1, 0);
    }
}

void saguaro(cairo_t* cr, double x, double y, double r, unsigned seed, bool sh) {
    auto draw = [&](std::uint32_t i) { return unit(hash3(seed, i, kSaltSaguaro)); };
    // Gives 0 to 3 arms, which is all the arrays below can hold. With none, only the column is
    // drawn.
    const int n = static_cast<int>(hash3(seed, 1, kSaltSaguaro) % 3) + (draw(9) >= 0.2 ? 1 : 0);
    double ax[3], ay[3], t[3], e[3];
    for (int j = 0; j < n; ++j) {
        const std::uint32_t k = static_cast<std::uint32_t>(j);
        // An arm ends at least 1.9 r out and its crown is at most 0.75 r wide in radius, so the
        // crown keeps clear of the column's disc of radius r.
        const double a = 2 * kPi * draw(2 + k), l = (1.9 + 0.6 * draw(5 + k)) * r;
        ax[j] = x + l * std::cos(a);
        ay[j] = y + l * std::sin(a);
        t[j] = (0.6 + 0.15 * draw(8 + k)) * r;
        e[j] = 0.35 + 0.3 * draw(11 + k);
    }
    const unsigned c = pk::mix(0x46603a, 0x566a40, draw(20));
    if (sh) {
        // The shadow is 6 r long on the diagonal, so it runs D in x and in y: r = 10 gives D of
        // about 42.4.
        const double D = 6 * r * 0.7071;
        pk::src(cr, kShadow, 0.34);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 1.9 * r);
        segment(cr, x, y, x + D, y + D);
        cairo_stroke(cr);
        for (int j = 0; j < n; ++j) {
            cairo_set_line_width(cr, 1.8 * t[j]);
            // The arm's shadow leaves the column's shadow partway along, at 0.8 * e of its length,
            // as the arm leaves the column partway up. It then follows the arm outward and turns
            // along the diagonal for the part that rises.
            const double sx = x + 0.8 * e[j] * D, sy = y + 0.8 * e[j] * D;
            const double tx = sx + (ax[j] - x), ty = sy + (ay[j] - y);
            cairo_move_to(cr, sx, sy);
            cairo_line_to(cr, tx, ty);
            cairo_line_to(cr, tx + 0.35 * D, ty + 0.35 * D);
            cairo_stroke(cr);
        }
        return;
    }
    for (int j = 0; j < n; ++j) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The dark stroke is 1.5 times as wide as the lighter one laid over it, which leaves a rim
        // of a quarter of t on each side.
        pk::src(cr, pk::dark(c, 0.45), 1);
        cairo_set_line_width(cr, 1.5 * t[j]);
        segment(cr, x, y, ax[j], ay[j]);
        cairo_stroke(cr);
        pk::src(cr, pk::dark(c, 0.15), 1);
        cairo_set_line_width(cr, t[j]);
        segment(cr, x, y, ax[j], ay[j]);
        cairo_stroke(cr);
    }
    // Crowns come after all the arms, and the column's last, so they cover the stroke ends,
    // including those that start at the column's centre.
    for (int j = 0; j < n; ++j) crown(cr, ax[j], ay[j], t[j], c);
    crown(cr, x, y, r, c);
    if (draw(30) < 0.4)
        for (std::uint32_t f = 0; f < 4; ++f) {
            const double b = 2 * kPi * draw(31 + f);
            litBlob(cr, x + 0.3 * r * std::cos(b), y + 0.3 * r * std::sin(b), 0.16 * r, 0xc8b070, 1, 0);
        }
}

void palm(cairo_t* cr, double x, double y, double size, unsigned seed, bool sh) {
    auto draw = [&](std::uint32_t i) { return unit(hash3(seed, i, kSaltPalm)); };
    // Gives 8 to 11 fronds; the arrays below hold 11, so a larger count needs larger arrays.
    const int n = static_cast<int>(hash3(seed, 1, kSaltPalm) & 3) + 8;
    // The trunk leans: its foot stays at (x, y) while the crown moves by up to a quarter of the
    // size. Both passes hang the fronds on the moved crown.
    const double lean = 2 * kPi * draw(2), d = 0.25 * size * draw(3);
    const double cx = x + d * std::cos(lean), cy = y + d * std::sin(lean);
    const double psi = 2 * kPi * draw(4);
    double alpha[11], phi[11], len[11], bend[11];
    for (int k = 0; k < n; ++k) {
        const std::uint32_t u = static_cast<std::uint32_t>(k);
        alpha[k] = psi + 2 * kPi * k / n;
        // The jitter is at most 0.175 radians each way. Even with 11 fronds, 0.571 apart,
        // neighbours cannot change places.
        phi[k] = alpha[k] + 0.35 * (draw(20 + u) - 0.5);
        len[k] = (0.8 + 0.25 * draw(10 + u)) * size;
        bend[k] = 0.5 * (draw(50 + u) - 0.5);
    }
    if (sh) {
        pk::src(cr, kShadow, 0.3);
        cairo_set_line_width(cr, 0.1 * size);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        segment(cr, x, y, cx + 0.7 * size, cy + 0.7 * size);
        cairo_stroke(cr);
        const double sx = cx + 0.7 * size, sy = cy + 0.7 * size;
        cairo_save(cr);
        // Bounds the group's surface to the area the fronds can reach. The longest is 1.05 of the
        // size before bending, so 1.4 each way leaves room for bend and width.
        cairo_rectangle(cr, sx - 1.4 * size, sy - 1.4 * size, 2.8 * size, 2.8 * size);
        cairo_clip(cr);
        // One group, so overlapping frond shadows do not darken each other.
        cairo_push_group(cr);
        // Each frond is painted opaque here; the 0.3 below sets the strength of them all together.
        for (int k = 0; k < n; ++k) frond(cr, sx, sy, phi[k], len[k], 0.27 * size, bend[k], 0, true);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.3);
        cairo_restore(cr);
        return;
    }
    // With less lean than this the trunk would hardly show from under the crown, so it is left
    // out.
    if (d > 0.08 * size) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        pk::src(cr, 0x5a4030, 1);
        cairo_set_line_width(cr, 0.14 * size);
        segment(cr, x, y, cx, cy);
        cairo_stroke(cr);
    }
    // Fronds facing the light come last, on top; equal keys keep index order.
    double key[11];
    int order[11];
    for (int k = 0; k < n; ++k) {
        key[k] = -std::cos(alpha[k]) - std::sin(alpha[k]);
        order[k] = k;
    }
    std::stable_sort(order, order + n, [&](int a, int b) { return key[a] < key[b]; });
    for (int i = 0; i < n; ++i) {
        // Draws go by the frond's own index k, not its place i in the painting order, so sorting
        // does not change its colour.
        const int k = order[i];
        const std::uint32_t u = static_cast<std::uint32_t>(k);
        const unsigned base = draw(30 + u) < 0.12 ? 0x8a6c40u : pk::mix(0x58642e, 0x7a8a42, draw(40 + u));
        // The key reaches the square root of 2, slightly more than 1.4142, so the clamp takes off
        // the excess.
        const double t = std::clamp(key[k] / 1.4142, -1.0, 1.0);
        const unsigned colour = t > 0 ? pk::light(base, 0.18 * t) : pk::dark(base, -0.3 * t);
        frond(cr, cx, cy, phi[k], len[k], 0.27 * size, bend[k], colour, false);
    }
    for (int i = 0; i < 4; ++i) {
        const double g = psi + 1.6 * i;
        litBlob(cr, cx + 0.07 * size * std::cos(g), cy + 0.07 * size * std::sin(g), 0.065 * size, 0x6a4a2a, 1, 0);
    }
}

// Builds one outline around a bent midrib, then fills it. The shadow pass stops there with opaque
// paint, since palm sets the strength; the body pass adds edge, leaflets and midrib, in that
// order, so the midrib lies on top.
void frond(cairo_t* cr, double x, double y, double angle, double length, double width, double bend,
           unsigned colour, bool sh) {
    const double c = std::cos(angle), s = std::sin(angle), L = length;
    double px[13], py[13], w[13];
    for (int i = 0; i <= 12; ++i) {
        const double tau = i / 12.0;
        // The sideways shift grows with the square of tau, so the frond leaves straight along
        // angle and curves toward its tip: bend 0.25 and length 100 put the tip 25 units aside.
        px[i] = x + c * tau * L - s * bend * L * tau * tau;
        py[i] = y + s * tau * L + c * bend * L * tau * tau;
        // Widest about halfway, closed at about 93 % of the length.
        w[i] = (0.6 + 0.4 * tau) * std::sin(std::min(1.08 * tau, 1.0) * kPi) * width;
    }
    // Odd points stand out at full width and even ones at 0.55, which gives the edge its teeth.
    // The 0.5 * w term below leans them toward the tip.
    auto f = [](int i) { return i % 2 ? 1.0 : 0.55; };
    cairo_move_to(cr, px[0], py[0]);
    for (int i = 1; i <= 12; ++i)
        cairo_line_to(cr, px[i] + f(i) * w[i] * -s + 0.5 * w[i] * c, py[i] + f(i) * w[i] * c + 0.5 * w[i] * s);
    // Returns along the other side from tip to base. The width is zero at the tip, so both sides
    // meet there.
    for (int i = 12; i >= 1; --i)
        cairo_line_to(cr, px[i] - f(i) * w[i] * -s + 0.5 * w[i] * c, py[i] - f(i) * w[i] * c + 0.5 * w[i] * s);
    cairo_close_path(cr);
    if (sh) {
        pk::src(cr, kShadow, 1);
        cairo_fill(cr);
        return;
    }
    pk::src(cr, colour, 1);
    // Keeps the path, because the stroke below outlines the same shape.
    cairo_fill_preserve(cr);
    pk::src(cr, pk::dark(colour, 0.5), 0.7);
    cairo_set_line_width(cr, 0.012 * L);
    cairo_stroke(cr);
    pk::src(cr, pk::dark(colour, 0.35), 0.8);
    cairo_set_line_width(cr, 0.012 * L);
    // One leaflet to each side of the midrib per point, skipping the base and the closed tip.
    for (int i = 2; i <= 11; ++i)
        for (double sg : {-1.0, 1.0})
            segment(cr, px[i], py[i], px[i] + 0.85 * sg * w[i] * -s + 0.6 * w[i] * c,
                    py[i] + 0.85 * sg * w[i] * c + 0.6 * w[i] * s);
    cairo_stroke(cr);
    cairo_move_to(cr, px[0], py[0]);
    for (int i = 1; i <= 12; ++i) cairo_line_to(cr, px[i], py[i]);
    pk::src(cr, pk::light(colour, 0.35), 0.9);
    cairo_set_line_width(cr, 0.025 * L);
    cairo_stroke(cr);
}

}  // namespace gfx::w1
