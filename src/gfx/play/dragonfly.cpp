// The dragonfly body: teal turning violet as the weapon level rises, with
// stripes, armour, gems, gold filigree and antennae added level by level.
#include "gfx/play/dragonfly.h"

#include <cairo.h>

#include <algorithm>

#include "gfx/core/paintkit.h"
#include "gfx/core/paintmath.h"
#include "gfx/core/sprites.h"
#include "gfx/play/insect.h"

namespace gfx {

namespace {

constexpr unsigned kGold = 0xE8C060;

// Only lays down the path and paints nothing; the chitin() call that follows each use fills it, so
// no other path may be started in between.
void quad(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3,
          double y3) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_line_to(cr, x3, y3);
    cairo_close_path(cr);
}

// Here and in the functions below, L is the level already clamped to 0..7, u the body colour and c
// the weapon's accent colour.
void abdomen(cairo_t* cr, int L, unsigned u, unsigned c) {
    pk::segment(cr, 0, 37.6, 2, 2.1, pk::light(u, 0.08), 0);
    if (L > 2) pk::line(cr, -1.5, 36.6, 1.5, 36.6, 0.6, c, 0.85);
    // Painted from the tail forwards, so each segment overlaps the one behind it. Segment 9 sits
    // at y = 32.3 with half-width 2.16, segment 0 at y = -1 with 3.6.
    for (int n = 9; n >= 0; --n) {
        const double y = 3.7 * n - 1, rx = 3.6 - 0.16 * n;
        pk::segment(cr, 0, y + 1.8, rx, 2.3, n % 2 ? u : pk::light(u, 0.08), 0);
        if (L >= 1 && n % 2 == 0) pk::line(cr, -0.8 * rx, y + 0.6, 0.8 * rx, y + 0.6, 0.7, c, 0.85);
        // Armour covers only the front seven segments, 0 to 6, and goes over the stripes of the
        // even ones.
        if (L >= 5 && n <= 6) {
            quad(cr, -0.7 * rx, y + 0.4, 0.7 * rx, y + 0.4, 0.5 * rx, y + 2.6, -0.5 * rx, y + 2.6);
            pk::chitin(cr, pk::mix(u, 0x8090A8, 0.4), -rx, y, rx, y + 3, 0.4);
            pk::line(cr, -0.7 * rx, y + 0.4, 0.7 * rx, y + 0.4, 0.45, kGold, 0.9);
        }
    }
    if (L > 2) pk::energyLine(cr, 0, 1, 0, 34, c, 0.55);
}

void thorax(cairo_t* cr, int L, unsigned u, unsigned c) {
    if (L >= 2) {
        // Here and below, s mirrors a shape by multiplying its x values.
        for (int s : {1, -1}) {
            quad(cr, 6.5 * s, -14, 9.5 * s, -22, 10.5 * s, -21, 8.4 * s, -11);
            pk::chitin(cr, L >= 4 ? pk::mix(u, kGold, 0.5) : pk::dark(u, 0.2), 6 * s, -22, 11 * s,
                       -11, 0.5);
            pk::glowDot(cr, 10 * s, -22.5, 1.8, c, 0.9);
        }
    }
    pk::segment(cr, 0, -11, 6.4, 8.4, u, 0);
    pk::line(cr, 0, -18, 0, -4, 0.6, pk::dark(u, 0.5), 0.6);
    for (int s : {1, -1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 1.2 * s, -17);
        cairo_curve_to(cr, 4.5 * s, -15, 5 * s, -9, 2.2 * s, -5);
        pk::src(cr, pk::light(c, 0.2), L == 0 ? 0.35 : 0.75);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    // Levels 0 and 1 end with the bare thorax; the plate, gems and gold all need level 2 or more.
    if (L < 2) return;
    pk::mirrored(cr, {0, -17.5, 3.6, -15.5, 4.2, -9, 0, -5.5});
    pk::chitin(cr, pk::mix(u, 0xB0C0D8, 0.35), -4, -18, 4, -5, 0.5);
    if (L <= 3) {
        pk::gem(cr, 0, -12, 1.9, c);
    } else {
        pk::gem(cr, 0, -12, 2.6, c);
        for (int s : {1, -1}) {
            // The bend changes sign with s too, otherwise both curls would lean the same way.
            pk::filigree(cr, 1.5 * s, -6, 6 * s, -9, 0.35 * s, kGold);
            pk::filigree(cr, 1.5 * s, -17, 6 * s, -14, -0.35 * s, kGold);
        }
    }
    if (L >= 5) {
        pk::gem(cr, -4.6, -11, 1.2, pk::mix(c, 0xFFFFFF, 0.3));
        pk::gem(cr, 4.6, -11, 1.2, pk::mix(c, 0xFFFFFF, 0.3));
    }
    // The filigree repeats the abdomen's spacing of 3.7, putting one piece on each even segment
    // from 0 to 8, so a change to the spacing there must be made here as well. It lies on top
    // because the abdomen is painted first.
    if (L >= 7) {
        pk::glowDot(cr, 0, -12, 7, c, 0.45);
        for (int i = 0; i <= 8; i += 2)
            pk::filigree(cr, -2.8, 3.7 * i + 1, 2.8, 3.7 * i + 2, 0.25, kGold);
    }
}

void head(cairo_t* cr, int L, unsigned u, unsigned c) {
    pk::segment(cr, 0, -21.5, 3.6, 2.6, pk::dark(u, 0.15), 0);
    // The eyes grow with the level, from a size of 3.9 at level 0 to 4.74 at level 7.
    pk::eye(cr, -3.6, -25, 3.9 + 0.12 * L, c);
    pk::eye(cr, 3.6, -25, 3.9 + 0.12 * L, c);
    pk::segment(cr, 0, -27.8, 2.4, 1.6, pk::dark(u, 0.25), 0);
    if (L >= 1)
        for (int s : {1, -1})
            pk::antenna(cr, 1.2 * s, -29, (4.5 + 0.4 * L) * s, -35 - 0.5 * L, 2 * s, u,
                        L >= 7 ? 0xFFFFFF : c);
    if (L >= 4) {
        // Three gold spikes, the middle one 1.5 units taller. The exact test against 0 holds
        // because x comes straight from the literals.
        for (double x : {-2.2, 0.0, 2.2}) {
            cairo_new_path(cr);
            cairo_move_to(cr, x - 0.9, -29.2);
            cairo_line_to(cr, x, x == 0 ? -33 : -31.5);
            cairo_line_to(cr, x + 0.9, -29.2);
            cairo_close_path(cr);
            pk::src(cr, kGold, 1);
            cairo_fill(cr);
        }
        // Painted after the spikes so that it sits on the middle one.
        if (L >= 6) pk::gem(cr, 0, -30.5, 1.3, 0xFFFFFF);
    }
}

}  // namespace

// Levels outside 0..7 are clamped. The division is by 7.0 because an integer one would keep the
// body teal until level 7. The order matters: the thorax overlaps the front of the abdomen, and
// the head overlaps the thorax.
void paintDragonfly(cairo_t* cr, int level, int weapon) {
    const int L = std::clamp(level, 0, 7);
    const unsigned u = pk::mix(0x1FA89A, 0x4A3AD8, L / 7.0);
    const unsigned c = weaponColor(weapon);
    cairo_save(cr);
    abdomen(cr, L, u, c);
    thorax(cr, L, u, c);
    head(cr, L, u, c);
    cairo_restore(cr);
}

void paintDragonflyStill(cairo_t* cr, int level, int weapon) {
    const InsectLook look = dragonflyLook(level, weapon);
    cairo_save(cr);
    // Slots are painted from last to first, which leaves slot 0 on top, and the body comes after
    // them all to cover the wing roots.
    for (int k = look.wingCount - 1; k >= 0; --k) {
        const WingSlot& w = look.wings[k];
        for (int side : {1, -1}) {
            cairo_save(cr);
            // The flip comes before the slot's shift and turn, so both are mirrored for the left
            // wing.
            cairo_scale(cr, side, 1);
            cairo_translate(cr, w.x, w.y);
            cairo_rotate(cr, w.angle * pm::kPi / 180);
            cairo_scale(cr, w.length / 56, w.aspect * w.length / 56);
            // The shift by half of 56 puts the wing's root, not its middle, at the hinge. With a
            // length of 84 the scale is 1.5 and the wing spans 0 to 84 from there.
            cairo_translate(cr, 28, 0);
            pk::wing(cr, look.wingKind, look.wingColor);
            cairo_restore(cr);
        }
    }
    paintDragonfly(cr, look.a, weapon);
    cairo_restore(cr);
}

}  // namespace gfx
