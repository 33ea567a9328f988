// Coral Coast reef and shore: coral in five forms, houses seen as their
// roofs, palms, and the lighthouse whose light brightens what lies below.
#include <cmath>

#include "art/ground/w0_draw.h"

namespace gfx::w0 {

namespace {

// The lengths of these tables are fixed in the code that reads them: paintCoral scales a draw by 6
// and paintHouse masks the variant with 3. A longer or shorter table needs the matching change
// there.
constexpr std::uint32_t kCoral[6] = {0x9c6e6a, 0xa4865a, 0x7f7193, 0x6a907a, 0xa09070, 0x8e5f74};
constexpr std::uint32_t kRoofs[4] = {0x93573f, 0x9a8352, 0x5a6470, 0x6a7248};
constexpr std::uint32_t kCoralShadow = 0x173a40;
constexpr double kCoralShadowAlpha = 0.35;
constexpr std::uint32_t kWhite = 0xffffff, kBlack = 0x000000;

// Painted from the shadow up. The shadow offset is a fixed 1.2 whatever s is, while body and
// grooves share the same 0.92 squash in height so that they stay concentric.
void brainCoral(cairo_t* cr, double s, std::uint32_t C, Rng& rng) {
    ellipse(cr, 1.2, 1.2, s, 0.92 * s);
    fill(cr, kCoralShadow, kCoralShadowAlpha);
    ellipse(cr, 0, 0, s, 0.92 * s);
    // The inner circle is a point up and left of the centre and the outer one has the full radius,
    // so the flat ellipse shades like a dome.
    cairo_pattern_t* dome = cairo_pattern_create_radial(-0.35 * s, -0.35 * s, 0, 0, 0, s);
    stop(dome, 0, mixu(C, kWhite, 0.18));
    stop(dome, 1, mixu(C, kBlack, 0.25));
    source(cr, dome);
    cairo_fill(cr);
    const double ph = 6 * rng.u();
    // Three closed grooves, at 0.3, 0.52 and 0.74 of s. The sine adds seven waves of up to 12
    // percent, so the outermost reaches 0.74 * 1.12 = 0.83 s and stays inside the outline. Seven
    // whole waves also bring the last point back onto the first.
    for (double r = 0.3 * s; r < 0.95 * s; r += 0.22 * s) {
        for (int k = 0; k <= 40; ++k) {
            const double phi = k2Pi14 * k / 40;
            const double rho = r * (1 + 0.12 * std::sin(7 * phi + ph + r));
            if (k == 0)
                cairo_move_to(cr, rho * std::cos(phi), 0.92 * rho * std::sin(phi));
            else
                cairo_line_to(cr, rho * std::cos(phi), 0.92 * rho * std::sin(phi));
        }
        cairo_close_path(cr);
    }
    stroke(cr, mixu(C, kBlack, 0.45), 0.6, 0.55);
}

// The shape comes from the seed alone, not from the caller's stream, so both calls of outline give
// the same form for shadow and body.
void boulderCoral(cairo_t* cr, double s, std::uint32_t C, std::uint32_t seed) {
    auto outline = [&](double o) {
        for (int k = 0; k <= 14; ++k) {
            const double phi = k2Pi14 * k / 14;
            // The step of a 14th turn moves the sine's argument by a quarter turn, so the radius
            // alternates between two values. With seed % 7 == 0 they are 0.78 s and s, a star of
            // seven points; with 1 they are about 0.97 s and 0.90 s, nearly round.
            const double rho = (0.78 + 0.22 * std::abs(std::sin(3.5 * phi + (seed % 7)))) * s;
            if (k == 0)
                cairo_move_to(cr, rho * std::cos(phi) + o, rho * std::sin(phi) + o);
            else
                cairo_line_to(cr, rho * std::cos(phi) + o, rho * std::sin(phi) + o);
        }
        cairo_close_path(cr);
    };
    outline(1.5);
    fill(cr, kCoralShadow, kCoralShadowAlpha);
    outline(0);
    colour(cr, C);
    // The path is kept so that the rim is stroked on exactly the filled outline.
    cairo_fill_preserve(cr);
    stroke(cr, mixu(C, kBlack, 0.4), 0.8, 0.6);
    // The spokes end at 0.75 s, just short of the smallest outline radius of 0.78 s, so they do
    // not stick out of the notches.
    for (int i = 0; i < 10; ++i)
        segment(cr, 0, 0, 0.75 * s * std::cos(k2Pi14 * i / 10), 0.75 * s * std::sin(k2Pi14 * i / 10));
    stroke(cr, mixu(C, kWhite, 0.25), 0.45, 0.5);
    ellipse(cr, -0.3 * s, -0.3 * s, 0.3 * s, 0.22 * s);
    fill(cr, mixu(C, kWhite, 0.3), 0.3);
}

// Three passes over the same branches: the shadow, a dark fringe, then
// the branches in the base colour with light tips.
void staghornCoral(cairo_t* cr, double s, std::uint32_t C, std::uint32_t seed, Rng& rng) {
    roundCaps(cr);
    // Five to seven branches, drawn from the stream once before the passes, because all three must
    // agree on the count.
    const int B = 5 + static_cast<int>(3 * rng.u());
    for (int p = 0; p < 3; ++p) {
        // Restarting the generator from the same seed in each pass is what makes the branches
        // coincide. A draw added for one pass only would shift the branches after it. The | 1u
        // keeps the state from starting at zero.
        Rng br{(seed + 3) | 1u};
        const double o = p == 0 ? 1.3 : 0;
        for (int b = 0; b < B; ++b) {
            const double phi = k2Pi14 * b / B + 0.6 * br.u() - 0.3;
            const double L1 = (0.5 + 0.2 * br.u()) * s;
            const double p1x = o + L1 * std::cos(phi), p1y = o + L1 * std::sin(phi);
            segment(cr, o, o, p1x, p1y);
            // Two twigs fork from the end of the branch, one to either side, 0.3 to 0.6 radians
            // off its direction.
            for (int k = -1; k <= 1; k += 2) {
                const double psi = phi + k * (0.3 + 0.3 * br.u());
                const double L2 = (0.3 + 0.15 * br.u()) * s;
                const double tx = p1x + L2 * std::cos(psi), ty = p1y + L2 * std::sin(psi);
                segment(cr, p1x, p1y, tx, ty);
                // The last pass strokes twig by twig because the light tip needs a fill of its
                // own. The first stroke also takes in the branch that is still in the path.
                if (p == 2) {
                    stroke(cr, C, 1, 1.9);
                    disc(cr, tx, ty, 0.9);
                    fill(cr, mixu(C, kWhite, 0.15));
                }
            }
            if (p == 2) cairo_new_path(cr);
        }
        // Here the whole coral is one path and one stroke, so the translucent shadow does not
        // darken where branches cross.
        if (p == 0) stroke(cr, kCoralShadow, kCoralShadowAlpha, 2);
        if (p == 1) stroke(cr, mixu(C, kBlack, 0.1), 1, 1.9);
    }
}

void seaFan(cairo_t* cr, double s, std::uint32_t C) {
    // Straight up, +-0.9.
    const double t0 = -2.470796326794895, t1 = -0.670796326794895;
    // The arc joins itself to this point with a line, and closing the path adds the other side,
    // which gives a wedge standing on (0, 0.5 s) and reaching up to y = -0.7 s.
    cairo_move_to(cr, 0, 0.5 * s);
    cairo_arc(cr, 0, 0.5 * s, 1.2 * s, t0, t1);
    cairo_close_path(cr);
    fill(cr, C, 0.55);
    // Nine ribs, 1.8 / 8 = 0.225 radians apart; the first and last lie on the wedge's straight
    // sides.
    for (int i = 0; i <= 8; ++i) {
        const double psi = t0 + 1.8 * i / 8;
        segment(cr, 0, 0.5 * s, 1.2 * s * std::cos(psi), 0.5 * s + 1.2 * s * std::sin(psi));
    }
    for (double r = 0.4 * s; r < 1.2 * s; r += 0.25 * s) {
        // Without a new sub-path cairo would draw a line from the end of the previous rib or arc
        // to the start of this one.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0.5 * s, r, t0, t1);
    }
    stroke(cr, mixu(C, kBlack, 0.35), 0.7, 0.45);
}

// Three to six polyps, each finished before the next begins, so a later one covers an earlier one
// and casts its shadow on it.
void polyps(cairo_t* cr, double s, std::uint32_t C, Rng& rng) {
    const int m = 3 + static_cast<int>(4 * rng.u());
    for (int i = 0; i < m; ++i) {
        const double phi = k2Pi14 * rng.u();
        // Using the draw directly as a distance, without a square root, crowds the polyps toward
        // the middle.
        const double rho = 0.6 * s * rng.u();
        const double k = (0.25 + 0.17 * rng.u()) * s;
        const double px = rho * std::cos(phi), py = rho * std::sin(phi);
        disc(cr, px + 1, py + 1, k);
        fill(cr, kCoralShadow, kCoralShadowAlpha);
        disc(cr, px, py, k);
        fill(cr, C);
        ellipse(cr, px - 0.3 * k, py - 0.3 * k, 0.5 * k, 0.4 * k);
        fill(cr, mixu(C, kWhite, 0.25), 0.5);
        disc(cr, px + 0.08 * k, py + 0.08 * k, 0.45 * k);
        fill(cr, mixu(C, kBlack, 0.6));
    }
}

// phi must be the angle on the tile, since the shading is worked out from it before the canvas is
// turned. From there on the frond lies along the x axis, with b bending it sideways.
void palmFrond(cairo_t* cr, double phi, double L, double W, double b) {
    const double lambda = (-std::cos(phi) - std::sin(phi)) * 0.7071;  // pointing up-left is lit
    // Full light or shade mixes in 0.7 of the second green. A frond at right angles to the light
    // has k = 0, so both choices meet in the base green without a jump. Pointing right, lambda is
    // -0.71 and k about 0.5 toward the dark.
    const double k = 0.7 * std::abs(lambda);
    const std::uint32_t c = lambda > 0 ? mixu(0x4f7334, 0x7d9a4a, k) : mixu(0x4f7334, 0x2c4a22, k);
    cairo_save(cr);
    cairo_rotate(cr, phi);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 0.3 * L, -W, 0.75 * L, b - 0.9 * W, L, 1.6 * b);
    cairo_curve_to(cr, 0.75 * L, b + 0.9 * W, 0.3 * L, W, 0, 0);
    cairo_close_path(cr);
    colour(cr, c);
    cairo_fill_preserve(cr);
    stroke(cr, 0x1e3016, 0.6, 0.35);
    for (int j = 0; j <= 7; ++j) {
        const double t = 0.15 + 0.11 * j;
        // The parabola reaches 1.6 b at t = 1, the same sideways shift as the leaf tip, so the
        // ribs follow the bend.
        const double px = t * L, py = 1.6 * b * t * t;
        // Ribs are longest near t = 0.4, where the leaf is broad, and shrink to 0.43 W at the last
        // one, t = 0.92. The 0.6 w sweeps them toward the tip.
        const double w = (1 - 1.1 * std::abs(t - 0.4)) * W;
        segment(cr, px, py, px + 0.6 * w, py - w);
        segment(cr, px, py, px + 0.6 * w, py + w);
    }
    stroke(cr, mixu(c, kBlack, 0.4), 0.65, 0.35);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 0.4 * L, 0, 0.7 * L, 0.6 * b, 0.98 * L, 1.55 * b);
    stroke(cr, mixu(c, kWhite, 0.35), 0.8, 0.45);
    cairo_restore(cr);
}

}  // namespace

// The colour takes the first draw of the stream and the form goes on from there, so a draw
// inserted before either changes the look of existing corals.
void paintCoral(cairo_t* cr, const Obj& o) {
    const double s = o.size;
    Rng rng = streamOf(o.seed);
    // Each coral pulled a quarter of the way toward the water's turquoise.
    const std::uint32_t C = mixu(kCoral[static_cast<int>(6 * rng.u())], 0x2c7a82, 0.25);
    cairo_save(cr);
    cairo_rotate(cr, o.angle);
    // Any variant from 4 up ends as polyps. The save around the switch also undoes the round caps
    // that staghornCoral sets.
    switch (o.variant) {
        case 0: brainCoral(cr, s, C, rng); break;
        case 1: boulderCoral(cr, s, C, o.seed); break;
        case 2: staghornCoral(cr, s, C, o.seed, rng); break;
        case 3: seaFan(cr, s, C); break;
        default: polyps(cr, s, C, rng); break;
    }
    cairo_restore(cr);
}

// s and h are half the length and half the depth of the roof, and the ridge runs along the x axis
// of the turned frame.
void paintHouse(cairo_t* cr, const Obj& o) {
    const double s = o.size, h = 0.68 * s, a = o.angle;
    const std::uint32_t R = kRoofs[o.variant & 3];
    cairo_save(cr);
    cairo_rotate(cr, a);
    // The tile offset (4, 4) in the turned frame: the shadow always falls
    // right and down on the tile.
    const double dx = 4 * (std::cos(a) + std::sin(a)), dy = 4 * (std::cos(a) - std::sin(a));
    // At a quarter turn the offset is (4, -4) here, which the rotation brings back to (4, 4) on
    // the tile.
    cairo_rectangle(cr, dx - s, dy - h, 2 * s, 2 * h);
    fill(cr, 0x1a2414, 0.4);
    // How far the upper roof half faces up-left on the tile. Unturned it is 0.71 and that half is
    // lit; at a quarter turn it is -0.71, the half faces right, and the two tones swap.
    const double lambda = (std::cos(a) - std::sin(a)) * 0.7071;
    const std::uint32_t lit = mixu(R, kWhite, 0.12), shade = mixu(R, kBlack, 0.28);
    cairo_rectangle(cr, -s, -h, 2 * s, h);
    fill(cr, lambda > 0 ? lit : shade);
    cairo_rectangle(cr, -s, 0, 2 * s, h);
    fill(cr, lambda > 0 ? shade : lit);
    if ((o.variant & 3) == 1) {
        // Thatch: short strokes, each toward the ridge.
        Rng rng = streamOf(o.seed);
        const int n = static_cast<int>(3 * s);
        for (int k = 0; k < n; ++k) {
            const double x = 2 * s * rng.u() - s;
            const double y = 2 * h * rng.u() - h;
            segment(cr, x, y, x, y >= 0 ? y - 1.6 : y + 1.6);
        }
        stroke(cr, mixu(R, kBlack, 0.4), 0.5, 0.35);
    } else {
        // Rows are laid outward from the ridge in mirrored pairs. With s = 10, h is 6.8 and the
        // rows fall at 1.8, 3.6 and 5.4 on both sides.
        for (double y = 1.8; y < h; y += 1.8) {
            segment(cr, -s, y, s, y);
            segment(cr, -s, -y, s, -y);
        }
        stroke(cr, mixu(R, kBlack, 0.45), 0.5, 0.35);
    }
    segment(cr, -s, 0, s, 0);
    stroke(cr, mixu(R, kWhite, 0.35), 1, 0.8);
    cairo_rectangle(cr, -s, -h, 2 * s, 2 * h);
    stroke(cr, 0x2a1e16, 0.85, 0.6);
    // One bit of the seed decides on the small square with a dark centre. Its size is fixed, so it
    // does not grow with the house.
    if (o.seed & 4) {
        cairo_rectangle(cr, 0.4 * s, -0.7 * h, 2.2, 2.2);
        fill(cr, 0x6a6058);
        cairo_rectangle(cr, 0.4 * s + 0.5, -0.7 * h + 0.5, 1.2, 1.2);
        fill(cr, 0x241c18);
    }
    cairo_restore(cr);
}

// The crown sits on the origin and the trunk's foot at (h, h), down and right of it. The canvas
// itself is not turned: a only shifts the angles of fronds and nuts, so light and shadow keep
// their direction.
void paintPalm(cairo_t* cr, const Obj& o) {
    const double s = o.size, a = o.angle, h = 0.55 * s;
    Rng rng = streamOf(o.seed);
    // Set outside any save, so the round cap outlasts this call.
    roundCaps(cr);
    const int n = 7 + static_cast<int>(3 * rng.u());
    segment(cr, h + 2, h + 2, 1.6 * s, 1.6 * s);
    stroke(cr, 0x1a2414, 0.25, 2.6);
    cairo_move_to(cr, h, h);
    cairo_curve_to(cr, 0.6 * h, 0.3 * h, 0.2 * h, 0.15 * h, 0, 0);
    stroke(cr, 0x6a5840, 1, 2.4);
    for (int i = 1; i <= 4; ++i) {
        const double t = 0.2 * i;
        // An approximation of the trunk's curve, with y running ahead of x toward the crown: at t
        // = 0.4 the mark lies at (0.55 h, 0.48 h).
        const double b = (1 - t) * h, px = (1 - 0.2 * t) * b, py = (1 - 0.5 * t) * b;
        segment(cr, px - 1, py + 0.9, px + 0.9, py - 1);
    }
    stroke(cr, 0x40342a, 0.7, 0.4);
    for (int i = 0; i < n; ++i) {
        // The restore brings back the transform but not the path, which cairo keeps outside the
        // saved state. The leaves therefore gather into one shape, and the single fill below
        // leaves no darker overlaps.
        cairo_save(cr);
        cairo_translate(cr, 0.75 * s, 0.75 * s);
        cairo_rotate(cr, k2Pi14 * i / n + a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 0.3 * s, -0.2 * s, 0.75 * s, -0.18 * s, s, 0);
        cairo_curve_to(cr, 0.75 * s, 0.18 * s, 0.3 * s, 0.2 * s, 0, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
    }
    fill(cr, 0x14200e, 0.3);
    for (int i = 0; i < n; ++i) {
        // The jitter of 0.15 radians either way is well below the spacing of at least 0.69 for
        // nine fronds, so neighbours cannot change places.
        const double phi = k2Pi14 * i / n + a + 0.3 * rng.u() - 0.15;
        const double L = (0.85 + 0.2 * rng.u()) * s;
        const double W = (0.17 + 0.06 * rng.u()) * s;
        const double b = 3 * rng.u() - 1.5;  // the tip's droop to the side
        palmFrond(cr, phi, L, W, b);
    }
    // 2.1 radians is close to a third of a turn, which spreads the three discs evenly around the
    // centre.
    for (int j = 0; j < 3; ++j) {
        disc(cr, 1.3 * std::cos(2.1 * j + a), 1.3 * std::sin(2.1 * j + a), 1.1);
        fill(cr, 0x5a4428);
    }
    disc(cr, -0.6, -0.6, 0.6);
    fill(cr, 0xb0a070, 0.5);
}

void paintLighthouse(cairo_t* cr, const Obj& o) {
    const double s = o.size, a = o.angle;
    // The light is added: it brightens water and land alike, never darkens.
    cairo_save(cr);
    // The save and restore around the light confine this operator; left in force it would turn the
    // tower's dark colours into light. The light also comes first so that it does not brighten the
    // tower.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    disc(cr, 0, 0, 5 * s);
    // The glow fades to nothing exactly at the disc's radius of 5 s, so no rim shows.
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0.5 * s, 0, 0, 5 * s);
    cairo_pattern_add_color_stop_rgba(glow, 0, 0.3, 0.24, 0.1, 0.28);
    cairo_pattern_add_color_stop_rgba(glow, 1, 0, 0, 0, 0);
    source(cr, glow);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 0);
    // The beam is 150 long whatever s is, and about 36 wide at its end. It is the only part that
    // turns with the angle.
    cairo_arc(cr, 0, 0, 150, a - 0.12, a + 0.12);
    cairo_close_path(cr);
    cairo_pattern_t* beam = cairo_pattern_create_radial(0, 0, s, 0, 0, 150);
    cairo_pattern_add_color_stop_rgba(beam, 0, 0.22, 0.19, 0.1, 0.3);
    cairo_pattern_add_color_stop_rgba(beam, 1, 0, 0, 0, 0);
    source(cr, beam);
    cairo_fill(cr);
    cairo_restore(cr);
    roundCaps(cr);
    // A single thick line with round ends serves as the tower's shadow, laid over the light
    // already painted.
    segment(cr, 0, 0, 3.2 * s, 3.2 * s);
    stroke(cr, 0x141c10, 0.4, 1.3 * s);
    // From here the tower is built from the widest disc inward, each later one covering the middle
    // of those before, so the order of the fills matters.
    disc(cr, 0, 0, 1.7 * s);
    colour(cr, 0x77726a);
    cairo_fill_preserve(cr);
    stroke(cr, 0x34302a, 0.8, 0.7);
    for (int i = 0; i < 16; ++i) {
        const double phi = k2Pi14 * i / 16 + 0.1 * (i & 1);  // odd joints turned a little further
        segment(cr, 1.25 * s * std::cos(phi), 1.25 * s * std::sin(phi), 1.7 * s * std::cos(phi),
                1.7 * s * std::sin(phi));
    }
    disc(cr, 0, 0, 1.25 * s);
    stroke(cr, 0x4a4640, 0.6, 0.45);
    disc(cr, 0, 0, 1.15 * s);
    fill(cr, 0xa8a090);
    // The fill used up the path, so the disc is set again for its ring. That ring spans 1.07 s to
    // 1.23 s and stays within the circle at 1.25 s.
    disc(cr, 0, 0, 1.15 * s);
    stroke(cr, 0x8a3a30, 1, 0.16 * s);
    disc(cr, 0, 0, 0.98 * s);
    fill(cr, 0x3a3836);
    // The dots stand at 0.9 s, on the dark band left visible between 0.72 s and 0.98 s.
    for (int i = 0; i < 20; ++i) {
        disc(cr, 0.9 * s * std::cos(k2Pi14 * i / 20), 0.9 * s * std::sin(k2Pi14 * i / 20), 0.5);
        fill(cr, 0x9a968c);
    }
    disc(cr, 0, 0, 0.72 * s);
    fill(cr, 0xc9a85a);
    disc(cr, 0, 0, 0.56 * s);
    cairo_pattern_t* dome = cairo_pattern_create_radial(-0.2 * s, -0.2 * s, 0, 0, 0, 0.56 * s);
    cairo_pattern_add_color_stop_rgb(dome, 0, 0.72, 0.36, 0.28);
    cairo_pattern_add_color_stop_rgb(dome, 1, 0.38, 0.15, 0.12);
    source(cr, dome);
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i)
        segment(cr, 0, 0, 0.56 * s * std::cos(k2Pi14 * i / 8), 0.56 * s * std::sin(k2Pi14 * i / 8));
    stroke(cr, 0x2a1210, 0.6, 0.4);
    disc(cr, 0, 0, 1.2);
    fill(cr, 0xb8a060);
}

}  // namespace gfx::w0
