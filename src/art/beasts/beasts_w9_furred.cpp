// Rez Ivada Ruzud's furred insect eaters, seen from above with the snout
// up: the shrew with its spined back and fanned whiskers, the aardvark with
// its digging claws and great ears, and the giant anteater with its bushy
// tail and striped shoulders. Their fur is kit hair laid in three tones and
// fringed along the outlines.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "art/beasts/beasts_w9_kit.h"
#include "gfx/core/paintkit.h"

namespace gfx::eater {

namespace {

// ---- shrew -----------------------------------------------------------------------------

constexpr unsigned kPinkSkin = 0xC898B0;
constexpr unsigned kShrewFur = 0x4E3C5C;

// The ringed tail curls to the right; it is drawn once.
void shrewTail(cairo_t* cr) {
    // Each triple is x, y and half-width, so the tail thins from 6 to 1.4. Its root begins above y
    // = 40, well inside the body outline that ends at y = 56, and the body painted later hides the
    // join.
    tube(cr, {0, 40, 6, 6, 62, 5, 18, 82, 3.5, 30, 96, 2.2, 42, 100, 1.4});
    // The outline is kept before shading because shade fills the current path and so uses it up,
    // while the rings still need it as a clip. The restore at the end undoes that clip.
    const Kept tail(cr);
    shade(cr, dark(kPinkSkin, 0.35), -6, 40, 44, 102, 0.8, 0.35);
    tail.clip();
    for (int j = 0; j < 16; ++j) {
        // Ring centres follow the tube only roughly: t = 0 gives (2, 46), t = 0.25 gives about
        // (4.9, 73) and the last ring lies near (37, 98). The square root makes the rings crowd
        // together toward the tip.
        const double t = j / 16.0, cx = 38 * t * t + 2 + 2 * t, cy = 54 * std::sqrt(t) + 46;
        // At 12 units across, each slanted ring is wider than the tail, so the clip is what makes
        // it end at the outline.
        pk::line(cr, cx - 6, cy - 2, cx + 6, cy + 3, 0.5, dark(kPinkSkin, 0.6), 0.6);
    }
    cairo_restore(cr);
}

void shrewFoot(cairo_t* cr, double fx, double fy, int s) {
    ellipse(cr, fx, fy, 7, 6);
    shade(cr, kPinkSkin, fx - 7, fy - 6, fx + 7, fy + 6, 0.7, 0.2);
    // All four toes point forward, up the picture.
    for (int k = 0; k < 4; ++k) {
        // Subtracting a quarter turn makes 0 mean up, since y grows downward. The toes fan from
        // 0.3 to 1.26 rad off vertical toward side s, so s = -1 gives the mirrored fan.
        const double q = s * (0.32 * k + 0.3) - kPi / 2, c = std::cos(q), sn = std::sin(q);
        const double tx = fx + 7 * c, ty = fy + 6 * sn;
        ellipse(cr, tx, ty, 2, 2.6, q);
        shade(cr, light(kPinkSkin, 0.1), tx - 2, ty - 2.6, tx + 2, ty + 2.6, 0.5, 0);
        // The claw starts 1.5 units out from the toe's centre, inside its 2 unit radius, so no gap
        // shows between them. The hook is not multiplied by s, so claws bend the same way round on
        // both feet.
        talon(cr, tx + 1.5 * c, ty + 1.5 * sn, q, 3.5, 1.2, kBone, 0.2);
    }
}

void shrewBack(cairo_t* cr) {
    cairo_save(cr);
    ellipse(cr, -10, -14, 18, 40, -0.1);
    // The gradient is a circle of radius 40 but the ellipse is only 18 wide to each side. The glow
    // fades to nothing at its ends, yet still has an alpha of about 0.12 where its long sides are
    // cut.
    pk::radialSource(cr, -10, -14, 0, -10, -14, 40, {{0, 0xC0A0FF, 0.22}, {1, 0xC0A0FF, 0}});
    cairo_fill(cr);
    cairo_restore(cr);
    // Rows run from the rear forward. Each scale is 14 long and the rows are 9.5 apart, so a
    // scale's tip covers the root of the one behind it by 4.5 units; counting upward would reverse
    // the overlap.
    for (int k = 7; k >= 0; --k) {
        // The width peaks at 15 for k = 3 and falls to 10.8 at the front and 9.4 at the rear.
        const double y = 9.5 * k - 44, w = 15 - 1.4 * std::abs(k - 3);
        scale(cr, 0, y, w, 14, 0, k % 2 ? kDeepViolet : light(kDeepViolet, 0.08), kGlow, 0.45);
        for (int s : kSides) spike(cr, 0.4 * w * s, y + 6, (0.5 * w + 7) * s, y + 12, 2.6, kBone, 0);
    }
    for (int s : kSides) {
        pk::glowDot(cr, 26 * s, 4, 16, kGlow, 0.45);
        ellipse(cr, 26 * s, 4, 7, 10, 0.2 * s);
        shade(cr, mix(kGlow, kAuraGreen, 0.5), 26 * s - 7, -6, 26 * s + 7, 14, 0.8, 0.5);
        // The four white dots zigzag down the gland: 24, 28, 24, 28 from the midline, at y = -2,
        // 2, 6 and 10.
        for (int n = 0; n < 4; ++n) pk::glowDot(cr, s * (24 + 4 * (n % 2)), 4 * n - 2, 2.2, 0xFFFFFF, 0.6);
        // The same angles on both sides: the left ring is no mirror image.
        for (int j = 0; j < 7; ++j) {
            const double f = 2 * kPi * j / 7, c = std::cos(f), sn = std::sin(f);
            spike(cr, 26 * s + 6 * c, 4 + 9 * sn, 26 * s + 11 * c, 4 + 14 * sn, 2.4, kBone, 0);
        }
    }
    vein(cr, {0, 26, 0, 40, 0, 48}, 0.9, kGlow, 0.6);
}

void shrewHead(cairo_t* cr) {
    const unsigned H = light(kShrewFur, 0.05);
    mirrorPath(cr, {0, -102, 4, -99, 9, -88, 16, -76, 24, -64, 28, -54, 20, -46, 0, -44});
    {
        // Shading, fur and fringe all work from this one outline. The fringe comes after the fill,
        // as furFill cuts its hairs at the outline and only furEdge lets them cross it.
        const Kept head(cr);
        shade(cr, H, -28, -100, 28, -46, 1, 0.35);
        furFill(cr, head.path(), 380, 203, {-28, -100, 56, 54}, 4.5, 40, H, 0.5, 0.7);
        furEdge(cr, head.path(), 2, 3.5, 0.7, dark(kShrewFur, 0.3), 204, 0.7, 0.6);
    }
    for (int s : kSides) {
        ellipse(cr, 24 * s, -56, 6, 5, 0.4 * s);
        shade(cr, dark(kPinkSkin, 0.2), 24 * s - 6, -61, 24 * s + 6, -51, 0.7, 0.15);
    }
    tube(cr, {0, -90, 4, 0, -99, 3, 0, -104, 2.4});
    shade(cr, kPinkSkin, -4, -106, 4, -90, 0.6, 0.3);
    pk::glowDot(cr, 0, -104, 6, kGlow, 0.8);
    for (int s : kSides) {
        vein(cr, {3.0 * s, -94, 5.0 * s, -90, 6.0 * s, -84}, 0.8, kGlow, 0.85);
        pk::glowDot(cr, 6 * s, -83, 2.5, kGlow, 0.9);
    }
    // One stream for both sides in turn: the left whiskers differ from the
    // right ones. The upper ones reach past the sprite's top.
    Rng rng(205);
    for (int s : kSides)
        for (int i = 0; i < 8; ++i) {
            // Every whisker takes two draws, jitter first and then length. Adding, dropping or
            // swapping a draw changes all whiskers after it.
            const double jitter = 0.1 * rng.unit() - 0.05;
            const double l = 30 + 22 * rng.unit();
            // The whiskers open from 0.55 rad off vertical at i = 0 to 1.74 at i = 7, just past
            // horizontal, so the lowest ones trail slightly backward. The jitter of up to 0.05 is
            // added after the mirroring.
            const double q = s * (0.55 + 0.17 * i) - kPi / 2 + jitter;
            const double px = 4 * s, py = 1.2 * i - 92, vx = l * std::cos(q), vy = l * std::sin(q);
            cairo_move_to(cr, px, py);
            cairo_curve_to(cr, px + vx / 2, py + vy / 2 - 3, px + vx, py + vy + 1, px + vx, py + vy);
            stroke(cr, light(kBone, 0.2), 0.75, 0.55);
        }
    beastEye(cr, 11, -72, {.r = 3, .colour = kGlow});
    beastEye(cr, -11, -72, {.r = 3, .colour = kGlow});
}

}  // namespace

// Paints from the lowest layer up, with x = 0 as the midline and the snout toward -y. Tail and
// feet come first so that the body covers their roots, the back plates lie on the finished fur,
// and the head goes last to cover the front edge of the body.
void paintShrew(cairo_t* cr, int, int) {
    aura(cr, 0, 0, 108, kAuraGreen, 0.12);
    shrewTail(cr);
    for (int s : kSides) {
        shrewFoot(cr, 32 * s, -26, s);
        shrewFoot(cr, 36 * s, 36, s);
    }
    // Only the right half is listed, from the top of the midline to its bottom. The first and last
    // points must stay at x = 0, because mirrorPath does not reflect them.
    mirrorPath(cr, {0, -64, 22, -58, 34, -38, 40, -6, 39, 24, 29, 46, 0, 56});
    {
        const Kept body(cr);
        shade(cr, kShrewFur, -40, -64, 40, 56, 1, 0.35);
        furFill(cr, body.path(), 650, 201, {-40, -64, 80, 120}, 6, 60, kShrewFur, 0.55, 1);
        // The last argument pulls hairs toward the tail. On a flank facing right, the normal (1,
        // 0) plus 0.9 downward becomes about (0.74, 0.67), so the fringe sweeps back instead of
        // standing straight out.
        furEdge(cr, body.path(), 2, 4.5, 0.8, dark(kShrewFur, 0.35), 202, 0.75, 0.9);
    }
    shrewBack(cr);
    shrewHead(cr);
}

// ---- aardvark --------------------------------------------------------------------------

namespace {

constexpr unsigned kAardFur = 0x8A6E82;
constexpr unsigned kPad = 0xD8A0B8;

void aardvarkLegs(cairo_t* cr, int s) {
    const unsigned leg = dark(kAardFur, 0.1);
    tube(cr, sideT({38, 36, 15, 52, 48, 13, 58, 62, 10}, s));
    // The box runs left to right on either side because shade measures its highlight from x0. Both
    // legs are therefore lit from the upper left rather than as mirror images.
    const Span hind = span(24, 70, s);
    shade(cr, leg, hind.x0, 22, hind.x1, 72, 1, 0.35);
    // The hind claws fan around straight down: k = 0 turns 0.3 rad toward the midline, k = 1 not
    // at all and k = 2 turns 0.3 rad outward.
    for (int k = 0; k < 3; ++k) talon(cr, s * (54 + 5 * k), 68, kPi / 2 + 0.3 * (1 - k) * s, 10, 3.5, kBone, 0.25);
    tube(cr, sideT({32, -16, 15, 48, -24, 13, 60, -34, 11}, s));
    const Span fore = span(18, 72, s);
    shade(cr, leg, fore.x0, -46, fore.x1, -2, 1, 0.35);
    // Long digging claws pointing up, shorter outward, hooked inward.
    for (int k = 0; k < 4; ++k)
        talon(cr, s * (56 + 4 * k), 1.5 * k - 40, (0.32 * k - 0.1) * s - kPi / 2, 18 - 2 * k, 5.2, kBone, -0.2 * s);
}

void aardvarkBody(cairo_t* cr) {
    mirrorPath(cr, {0, -58, 20, -52, 34, -30, 42, 0, 46, 30, 40, 54, 0, 64});
    const Kept B(cr);
    shade(cr, kAardFur, -46, -58, 46, 62, 1.2, 0.35);
    B.clip();
    // Skin folds span x = -50 to 50, wider than the body, and are trimmed by the clip. Each bows
    // toward the head: for y0 = -30 the ends lie at -22 and the middle at -31. They precede the
    // fur so that hairs lie over them.
    for (double y0 : {-30.0, -12.0, 6.0, 24.0, 42.0}) {
        cairo_move_to(cr, -50, y0 + 8);
        cairo_curve_to(cr, -20, y0 - 4, 20, y0 - 4, 50, y0 + 8);
        stroke(cr, dark(kAardFur, 0.5), 0.25, 2.2);
    }
    // The clip has to go before the fringe is drawn, or the hairs would be cut off at the outline.
    cairo_restore(cr);
    furFill(cr, B.path(), 420, 602, {-46, -58, 92, 120}, 6, 80, kAardFur, 0.45, 0.7);
    furEdge(cr, B.path(), 5, 5, 0.7, dark(kAardFur, 0.4), 603, 0.6, 0.6);
}

void aardvarkHead(cairo_t* cr) {
    mirrorPath(cr, {0, -122, 8, -120, 9, -110, 11, -98, 16, -84, 23, -68, 22, -54, 0, -48});
    {
        const Kept E(cr);
        shade(cr, kAardFur, -23, -122, 23, -48, 1, 0.35);
        furFill(cr, E.path(), 160, 604, {-23, -122, 46, 74}, 4, kNoLean, kAardFur, 0.4, 0.6);
    }
    for (double p : {-100.0, -105.0, -110.0, -115.0}) {
        cairo_move_to(cr, -9, p + 1.5);
        cairo_curve_to(cr, -4, p - 0.5, 4, p - 0.5, 9, p + 1.5);
        stroke(cr, dark(kAardFur, 0.45), 0.4, 0.7);
    }
    ellipse(cr, 0, -121, 9.5, 5);
    shade(cr, kPad, -9.5, -126, 9.5, -116, 0.9, 0.4);
    for (int s : kSides) {
        ellipse(cr, 3.6 * s, -121, 2.2, 1.7);
        fill(cr, 0x200C18, 1);
        pk::glowDot(cr, 3.6 * s, -122, 3, kGlow, 0.6);
    }
    beastEye(cr, 11, -89, {.r = 3, .colour = kGlow});
    beastEye(cr, -11, -89, {.r = 3, .colour = kGlow});
    for (int s : kSides) {
        // An ear does not straddle the midline, so its whole loop is listed and closed here
        // instead of being built by mirrorPath; side only flips the x values.
        smoothPath(cr, side({8, -72, 18, -80, 36, -68, 52, -46, 58, -30, 50, -30, 32, -46, 14, -60}, s), true);
        const Span ear = span(8, 58, s);
        shade(cr, kAardFur, ear.x0, -80, ear.x1, -30, 1, 0.35);
        smoothPath(cr, side({16, -72, 31, -64, 46, -46, 51, -36, 36, -50, 20, -62}, s), true);
        const Span inner = span(16, 51, s);
        shade(cr, kPad, inner.x0, -72, inner.x1, -36, 0.6, 0.2);
        vein(cr, side({22, -66, 36, -56, 46, -42}, s), 0.7, kGlow, 0.5);
    }
    pk::gem(cr, 0, -66, 5, kGlow);
}

}  // namespace

// Tail and legs are laid down before the body, which hides where they join. The spikes, veins and
// runes then sit on the fur, and the head with its backswept ears covers the shoulders last.
void paintAardvark(cairo_t* cr, int, int) {
    aura(cr, 0, 0, 130, kAuraGreen, 0.1);
    tube(cr, {0, 44, 18, 4, 70, 14, 10, 94, 9, 14, 114, 5, 14, 124, 2.5});
    {
        const Kept T(cr);
        shade(cr, kAardFur, -18, 44, 32, 126, 1, 0.35);
        furFill(cr, T.path(), 120, 601, {-18, 44, 50, 82}, 5, kNoLean, kAardFur, 0.4, 0.6);
    }
    for (int s : kSides) aardvarkLegs(cr, s);
    aardvarkBody(cr);
    // Seven spikes run down the spine, each 13 long and starting where the one before ends. The
    // middle one, at y = -3, is 7 wide and the outermost are 4.6. Each has its shadow drawn just
    // before it, offset to the lower right.
    for (int i = -3; i <= 3; ++i) {
        const double m = 13 * i - 3;
        pk::line(cr, 1.5, m + 1.5, 1.5, m + 13.5, 4, 0x100818, 0.35);
        spike(cr, 0, m, 0, m + 13, 7 - 0.8 * std::abs(i), kBone, 1);
    }
    for (int s : kSides) {
        vein(cr, side({8, -30, 24, -16, 30, 10, 22, 34}, s), 0.9, kGlow, 0.6);
        rune(cr, 28 * s, 2, 5, kGlow, 2);
    }
    aardvarkHead(cr);
}

// ---- anteater --------------------------------------------------------------------------

namespace {

constexpr unsigned kAntFur = 0x6E5E72;
constexpr unsigned kAntSkin = 0x8A8096;
constexpr unsigned kBlack = 0x1C1424;

// The bushy tail; its long tip hairs reach a little past the sprite.
void anteaterTail(cairo_t* cr) {
    mirrorPath(cr, {0, 26, 24, 40, 40, 66, 48, 96, 40, 120, 18, 136, 0, 140});
    const Kept T(cr);
    shade(cr, dark(kAntFur, 0.2), -50, 26, 50, 134, 1, 0.2);
    // The box stops at y = 134 although the outline reaches 140, because hairs grow downward from
    // their roots and are 18 to 37 units long.
    furFill(cr, T.path(), 400, 101, {-50, 20, 100, 114}, 30, 70, dark(kAntFur, 0.1), 0.6, 1.7);
    // A lean of 1.6 outweighs the unit normal, so even where the outline faces up the hairs point
    // rearward (-1 + 1.6 = 0.6). The longest reach about 12 units past the outline.
    furEdge(cr, T.path(), 2.6, 16, 1.3, dark(kAntFur, 0.4), 102, 0.85, 1.6);
    // A shorter, lighter fringe with its own seed goes over the dark one, so the two sets of hairs
    // do not coincide.
    furEdge(cr, T.path(), 4, 11, 0.8, light(kAntFur, 0.15), 107, 0.6, 1.6);
    vein(cr, {0, 40, -2, 80, 0, 120, 0, 132}, 1, kGlow, 0.5);
}

void anteaterLegs(cairo_t* cr, int s) {
    tube(cr, sideT({40, 44, 15, 54, 62, 13, 62, 78, 10}, s));
    const Span hind = span(30, 72, s);
    shade(cr, kAntSkin, hind.x0, 34, hind.x1, 88, 1, 0.35);
    for (int i = 0; i < 3; ++i) talon(cr, s * (58 + 5 * i), 84, s * (0.2 - 0.2 * i) + kPi / 2, 10, 3.4, kBone, 0.25);
    tube(cr, sideT({38, -30, 16, 54, -46, 13, 58, -66, 11}, s));
    {
        const Kept fore(cr);
        const Span x = span(24, 70, s);
        shade(cr, kAntSkin, x.x0, -76, x.x1, -20, 1, 0.35);
        // The dark band is a plain rectangle; the clip gives it the leg's outline. It is lifted
        // before the claws, which stick out beyond the leg.
        fore.clip();
        const Span band = span(30, 80, s);
        cairo_rectangle(cr, band.x0, -58, band.x1 - band.x0, 7);
        fill(cr, kBlack, 0.85);
        cairo_restore(cr);
    }
    talon(cr, 54 * s, -72, -kPi / 2 - 0.55 * s, 20, 6, kBone, -0.35 * s);
    talon(cr, 60 * s, -72, -kPi / 2 - 0.25 * s, 16, 5, kBone, -0.35 * s);
    talon(cr, 64 * s, -68, -kPi / 2 + 0.05 * s, 11, 4, kBone, -0.3 * s);
}

void anteaterBody(cairo_t* cr) {
    mirrorPath(cr, {0, -66, 26, -60, 46, -40, 56, -6, 54, 28, 40, 54, 0, 64});
    const Kept B(cr);
    shade(cr, kAntFur, -56, -66, 56, 64, 1.2, 0.35);
    furFill(cr, B.path(), 520, 103, {-56, -66, 112, 130}, 14, 70, kAntFur, 0.6, 1.4);
    // The stripe points start as far up as y = -70, outside the body, so the stripes need this
    // clip. The fringe waits until it has been restored.
    B.clip();
    for (int s : kSides) {
        smoothPath(cr, side({18, -66, 44, -52, 60, -40, 54, -30, 30, -10, 6, 6, 2, -6, 24, -26, 34, -40, 14, -56}, s),
                   true);
        fill(cr, kBone, 0.92);
        // The black stripe lies further forward than the pale one, for instance y = -22 against
        // -10 at x = 30, which leaves a pale band showing along its rear edge.
        smoothPath(cr, side({16, -70, 42, -58, 62, -46, 58, -40, 30, -22, 4, -6, 2, -14, 22, -34, 30, -46, 12, -60}, s),
                   true);
        // Filling uses up the path, so it is kept for the hair that follows. The seed comes out as
        // 103 on the left and 105 on the right, giving each shoulder its own pattern.
        const Kept stripe(cr);
        fill(cr, kBlack, 0.95);
        // The box covers both shoulders; the stripe's clip keeps its own.
        furFill(cr, stripe.path(), 120, static_cast<std::uint32_t>(104 + s), {-64, -76, 128, 102}, 9, 60, 0x2A2034, 0.7,
                1);
    }
    cairo_restore(cr);
    furEdge(cr, B.path(), 3.5, 7, 1, dark(kAntFur, 0.3), 105, 0.7, 0.8);
}

void anteaterHead(cairo_t* cr) {
    mirrorPath(cr, {0, -108, 7, -105, 12, -94, 18, -80, 24, -66, 26, -58, 0, -54});
    {
        const Kept head(cr);
        shade(cr, kAntSkin, -26, -108, 26, -54, 1.1, 0.35);
        furFill(cr, head.path(), 200, 106, {-26, -108, 52, 54}, 7, 50, kAntSkin, 0.55, 0.9);
    }
    tube(cr, {0, -98, 8, 0, -112, 6, 0, -126, 4.6, 0, -136, 3.6});
    shade(cr, light(kAntSkin, 0.1), -8, -140, 8, -96, 1, 0.35);
    for (int k = 0; k < 6; ++k) {
        // The creases shrink with the snout, from a half-width of 5.2 at y = -104 to 3.2 at y =
        // -131.5. They stay inside its outline, so no clip is needed.
        const double y = -104 - 5.5 * k, w = 0.8 * (6.5 - 0.5 * k);
        pk::line(cr, -w, y, w, y + 1.5, 0.5, dark(kAntSkin, 0.4), 0.3);
    }
    ellipse(cr, 0, -138, 3.6, 2.4);
    fill(cr, 0x1A1020, 1);
    // The tongue flicks to the left.
    vein(cr, {0, -139, -6, -143, -14, -142, -20, -137}, 1.4, kGlow, 1);
    // The glow is centred on the last point of the tongue's curve; move both together.
    pk::glowDot(cr, -20, -137, 5, kGlow, 0.9);
    for (int s : kSides) {
        ellipse(cr, 21 * s, -66, 5.5, 4, 0.5 * s);
        shade(cr, dark(kAntSkin, 0.2), 21 * s - 6, -70, 21 * s + 6, -62, 0.8, 0);
        beastEye(cr, 11 * s, -86, {.r = 3, .colour = kGlow});
    }
    // The gold band's middle comes to y = -78.5, so the gem at -78 sits on it.
    cairo_move_to(cr, -15, -74);
    cairo_curve_to(cr, -8, -80, 8, -80, 15, -74);
    stroke(cr, kGold, 0.9, 2);
    pk::gem(cr, 0, -78, 4, kGlow);
}

}  // namespace

// The body covers the roots of tail and legs, and the head covers the front of the body. The
// plate, rune and spikes between them lie along the midline on top of the body fur.
void paintAnteater(cairo_t* cr, int, int) {
    aura(cr, 0, 0, 150, kAuraGreen, 0.12);
    anteaterTail(cr);
    for (int s : kSides) anteaterLegs(cr, s);
    anteaterBody(cr);
    mirrorPath(cr, {0, 22, 12, 24, 18, 36, 14, 46, 0, 50});
    {
        const Kept plate(cr);
        pk::chitin(cr, kDeepViolet, -18, 22, 18, 50, 1.2);
        // The outline is put back for the gold edge, which goes on after the plate has been
        // painted.
        plate.append();
        stroke(cr, kGold, 0.85, 0.9);
    }
    rune(cr, 0, 36, 5.5, kGlow, 0);
    // Spikes are 10 long but only 6 apart, so each root covers the tip in front of it. The last
    // one ends at y = 26, just over the plate's front edge at 22.
    for (int k = 0; k < 4; ++k) spike(cr, 0, 6 * k - 2, 0, 6 * k + 8, 3.2 - 0.4 * k, kBone, 0);
    anteaterHead(cr);
}

}  // namespace gfx::eater
