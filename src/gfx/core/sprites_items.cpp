// Pickup items: the weapon capsule, the round badges, the medal and the
// crystals in their soap bubbles. 40 units across.
#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"
#include "gfx/core/sprites_kit.h"

namespace gfx {

namespace {

using spritekit::disc;
using spritekit::fillWith;
using spritekit::kPi;

// Atomic because painter threads read it; it is set once at start-up.
std::atomic<SpritePainter> g_dragonfly{nullptr};

void white(cairo_t* cr, double alpha) { cairo_set_source_rgba(cr, 1, 1, 1, alpha); }

// Sets every pen property the glyphs depend on, since badgeBody leaves its own line width behind.
// Call it after the body is painted and before stroking.
void glyphPen(cairo_t* cr, double width) {
    white(cr, 1);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// Takes a flat list of x, y pairs and leaves the open path current, so the caller decides whether
// to close, stroke or fill it. The first pair acts as a move because the path is empty; an odd
// last number is ignored.
void polyline(cairo_t* cr, std::initializer_list<double> xy) {
    cairo_new_path(cr);
    const double* p = xy.begin();
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
}

// The sub-weapon dart, nose toward -y, filled white.
void dart(cairo_t* cr, double x, double y, double turn) {
    // The save and restore only frame the building of the path. Cairo does not keep the path in
    // the saved state, so the turned outline survives the restore and is filled below.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -6);
    cairo_curve_to(cr, 2, -2, 2, 2, 1, 4);
    cairo_line_to(cr, -1, 4);
    cairo_curve_to(cr, -2, 2, -2, -2, 0, -6);
    cairo_close_path(cr);
    cairo_restore(cr);
    white(cr, 1);
    cairo_fill(cr);
}

// Strokes or fills a glyph centred near the origin over whatever body is already there. Weapon 3
// has no case and takes the default, as do numbers out of range.
void weaponGlyph(cairo_t* cr, int weapon) {
    glyphPen(cr, 2.4);
    switch (weapon) {
        case 0:
            for (int i = -1; i <= 1; ++i) {
                // The lines start 2 units apart at y = 5 and end 5.5 apart at y = -6, which makes
                // the fan.
                polyline(cr, {2.0 * i, 5, 5.5 * i, -6});
                cairo_stroke(cr);
            }
            break;
        case 1:
            cairo_set_line_width(cr, 3.6);
            polyline(cr, {0, 7, 0, -7});
            cairo_stroke(cr);
            break;
        case 2:
            cairo_new_path(cr);
            cairo_arc(cr, 0, 8, 8, 216 * kPi / 180, 324 * kPi / 180);
            cairo_stroke(cr);
            // The stroke before this cleared the path, so the second arc starts afresh with no
            // line from the first. The arcs peak at y = 0 and y = -2.
            cairo_arc(cr, 0, 12, 14, 234 * kPi / 180, 306 * kPi / 180);
            cairo_stroke(cr);
            break;
        case 4:
            polyline(cr, {-4, -8, 2, -2, -2, 1, 4, 8});
            cairo_stroke(cr);
            break;
        case 5:
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, 7, 27 * kPi / 180, 243 * kPi / 180);
            // The crescent is the outer arc followed by a smaller, offset arc traced backwards.
            // Running the second arc forwards would take it round the other side of its circle and
            // lose the hollow.
            cairo_arc_negative(cr, 2.5, -1.5, 5, 234 * kPi / 180, 36 * kPi / 180);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 6:
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -9);
            cairo_curve_to(cr, 6, -2, 6, 6, 0, 8);
            cairo_curve_to(cr, -6, 6, -6, -2, 0, -9);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 7:
            polyline(cr, {0, -8, 6, 0, 0, 8, -6, 0});
            // polyline leaves the fourth side open; closing draws it and gives that corner a
            // proper join.
            cairo_close_path(cr);
            cairo_stroke(cr);
            break;
        default:  // homing, also for any weapon without a glyph of its own
            cairo_new_path(cr);
            cairo_move_to(cr, -6, 6);
            cairo_curve_to(cr, -6, -2, 0, -6, 6, -6);
            cairo_stroke(cr);
            // The middle point (6, -6) is also where the curve above ends, so the arrowhead and
            // the curve must move together.
            polyline(cr, {2, -9, 6, -6, 2, -3});
            cairo_stroke(cr);
            break;
    }
}

void capsule(cairo_t* cr, int b) {
    const unsigned c = weaponColor(b);
    pk::glowDot(cr, 0, 0, 20, c, 0.7);
    // The highlight centre is 6.4 units up and to the left, and with its radius of 1 stays inside
    // the outer circle. The disc stops at 12.5, just short of the darkest stop at 13.
    cairo_pattern_t* g = cairo_pattern_create_radial(-4, -5, 1, 0, 0, 13);
    pk::stop(g, 0, 0xFFFFFF, 1);
    pk::stop(g, 0.35, pk::light(c, 0.3), 1);
    pk::stop(g, 1, pk::dark(c, 0.4), 1);
    disc(cr, 0, 0, 12.5);
    fillWith(cr, g);
    // The glyph follows b itself: only the colour is clamped.
    weaponGlyph(cr, b);
}

// Colours for one badge: glow tints the halo, and s0, s1 and s2 run from the highlight through the
// middle to the rim.
struct Badge {
    unsigned glow, s0, s1, s2;
};

void badgeBody(cairo_t* cr, const Badge& k) {
    pk::glowDot(cr, 0, 0, 19, k.glow, 0.55);
    cairo_pattern_t* g = cairo_pattern_create_radial(-4, -5, 1, 0, 0, 13);
    pk::stop(g, 0, k.s0, 1);
    pk::stop(g, 0.5, k.s1, 1);
    pk::stop(g, 1, k.s2, 1);
    disc(cr, 0, 0, 12);
    // Keeps the circle so the white rim can be stroked on it; half the 1.4 width falls outside,
    // giving an outer radius of 12.7.
    fillWith(cr, g, true);
    white(cr, 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}

void subGlyph(cairo_t* cr, int sub) {
    switch (sub) {
        case 0:
            dart(cr, 0, 0, 0);
            break;
        case 1:
            // A turn of -pi / 2 swings the nose from -y to -x, so the two darts point away from
            // each other.
            dart(cr, -4, 0, -kPi / 2);
            dart(cr, 4, 0, kPi / 2);
            break;
        case 2:
            // Turning by nearly pi points both noses down and inward: they end at about x = -0.66
            // and 0.66, y = 7.5.
            dart(cr, -3, 2, kPi - 0.4);
            dart(cr, 3, 2, kPi + 0.4);
            break;
        default:
            disc(cr, 0, 0, 5);
            white(cr, 1);
            cairo_fill(cr);
            glyphPen(cr, 2.4);
            // Eight rays, 45 degrees apart, run from the disc's edge at 5 out to 8. The round caps
            // add 1.2, which still leaves them inside the body's radius of 12.
            for (int k = 0; k < 8; ++k) {
                const double ang = k * kPi / 4;
                polyline(cr, {5 * std::cos(ang), 5 * std::sin(ang), 8 * std::cos(ang), 8 * std::sin(ang)});
                cairo_stroke(cr);
            }
            break;
    }
}

void badge(cairo_t* cr, int kind, int b) {
    static const unsigned kSubCol[] = {0xFF4040, 0xFFA030, 0x40C0FF, 0x80E040};
    // Keeps the index within the four colours of kSubCol, so b = 9 uses entry 3. Only kind 3 reads
    // it; the glyph gets the same clamped value, so colour and shape agree.
    const int sub = std::clamp(b, 0, 3);
    switch (kind) {
        case 1:
            badgeBody(cr, {0xFFA020, 0xFFECD2, 0xFFA020, 0x805010});
            glyphPen(cr, 2.4);
            polyline(cr, {-6, 3, 0, -4, 6, 3});
            cairo_stroke(cr);
            polyline(cr, {-6, 8, 0, 1, 6, 8});
            cairo_stroke(cr);
            break;
        case 2:
            badgeBody(cr, {0x40D0FF, 0xD9F6FF, 0x40D0FF, 0x206880});
            disc(cr, 0, 0, 4.5);
            white(cr, 1);
            cairo_fill(cr);
            glyphPen(cr, 1.6);
            cairo_save(cr);
            cairo_scale(cr, 8.5, 3.4);
            disc(cr, 0, 0, 1);
            // Restoring before the stroke gives an ellipse of 8.5 by 3.4 with an even 1.6 line.
            // Stroking under the scale would stretch the pen as well.
            cairo_restore(cr);
            cairo_stroke(cr);
            break;
        case 3: {
            const unsigned c = kSubCol[sub];
            // The whole palette of this badge is derived from one table entry, so a new colour
            // needs a change in kSubCol only.
            badgeBody(cr, {c, pk::light(c, 0.8), c, pk::dark(c, 0.5)});
            subGlyph(cr, sub);
            break;
        }
        case 4:
            badgeBody(cr, {0x40FF90, 0xD9FFE9, 0x40FF90, 0x208048});
            glyphPen(cr, 2.4);
            polyline(cr, {-5, -6, 1, 0, -5, 6});
            cairo_stroke(cr);
            polyline(cr, {1, -6, 7, 0, 1, 6});
            cairo_stroke(cr);
            break;
        case 5:
            badgeBody(cr, {0xC040FF, 0xF2D9FF, 0xC040FF, 0x602080});
            disc(cr, -1, 2, 6);
            white(cr, 1);
            cairo_fill(cr);
            glyphPen(cr, 1.8);
            cairo_new_path(cr);
            cairo_move_to(cr, 3, -3);
            cairo_curve_to(cr, 5, -7, 7, -7, 8, -9);
            cairo_stroke(cr);
            // Sits on the end point of the curve above, (8, -9); move both together.
            pk::glowDot(cr, 8, -9, 3, 0xFFD040, 1);
            break;
        case 6:
            badgeBody(cr, {0x3A8AFF, 0xD8E8FF, 0x3A8AFF, 0x1D4580});
            glyphPen(cr, 2.4);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -8);
            cairo_line_to(cr, 7, -5);
            cairo_curve_to(cr, 7, 2, 4, 6, 0, 9);
            cairo_curve_to(cr, -4, 6, -7, 2, -7, -5);
            cairo_close_path(cr);
            cairo_stroke(cr);
            break;
        default:  // 7, the extra life
            badgeBody(cr, {0xFF3A6A, 0xFFD8E1, 0xFF3A6A, 0x801D35});
            cairo_save(cr);
            cairo_scale(cr, 0.3, 0.3);
            // The pointer is loaded once so that the null test and the call use the same value
            // even if it is replaced in between. With no painter set the badge is left without a
            // figure.
            if (const SpritePainter dragonfly = g_dragonfly.load()) dragonfly(cr, 2, 0);
            cairo_restore(cr);
            break;
    }
}

void medal(cairo_t* cr) {
    pk::glowDot(cr, 0, 0, 17, 0xFFD040, 0.5);
    cairo_pattern_t* g = cairo_pattern_create_linear(-10, -10, 10, 10);
    pk::stop(g, 0, 0xFFF4B0, 1);
    pk::stop(g, 0.45, 0xF0B020, 1);
    pk::stop(g, 1, 0x8A5A08, 1);
    disc(cr, 0, 0, 11);
    fillWith(cr, g, true);
    pk::src(cr, 0x6A4004, 1);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double ang = i * kPi / 5 - kPi / 2;
        // Ten points at 36 degree steps alternate between radius 7.2 and 3.2, giving a
        // five-pointed star. The quarter turn back puts point 0 at (0, -7.2), so one tip faces up.
        const double r = (i % 2 == 0) ? 7.2 : 3.2;
        cairo_line_to(cr, r * std::cos(ang), r * std::sin(ang));
    }
    cairo_close_path(cr);
    pk::src(cr, 0xFFF8D8, 1);
    cairo_fill(cr);
}

// Paints the bubble first and the gem over it. Only the gem, its glow and its colour depend on
// big; the bubble is the same size for both.
void crystal(cairo_t* cr, bool big) {
    cairo_pattern_t* g = cairo_pattern_create_radial(-3, -4, 1, 0, 0, 18.5);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.05);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 0.75, 0.9, 1, 0.08);
    cairo_pattern_add_color_stop_rgba(g, 0.92, 0.8, 0.95, 1, 0.32);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.55);
    disc(cr, 0, 0, 18.5);
    fillWith(cr, g);

    // The first and last colours are equal so that the ring closes at angle 0 without a jump in
    // hue.
    static const unsigned kIrid[] = {0xFF9AD8, 0xFFE08A, 0x9AFFC0, 0x8AD8FF, 0xC8A0FF, 0xFF9AD8};
    cairo_set_line_width(cr, 1.3);
    // Butt caps make each 60 degree arc end where the next begins. Longer caps would overlap, and
    // at 0.7 alpha the overlaps would show as spots.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int k = 0; k < 6; ++k) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 17.6, k * kPi / 3, (k + 1) * kPi / 3);
        pk::src(cr, kIrid[k], 0.7);
        cairo_stroke(cr);
    }

    cairo_new_path(cr);
    // Angles are in radians and y points down, so 194 to 256 degrees puts this shine at the upper
    // left. The small dot below sits opposite, at the lower right.
    cairo_arc(cr, 0, 0, 14, 3.393, 4.461);
    white(cr, 0.85);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    disc(cr, 8.88, 9.25, 1.6);
    white(cr, 0.7);
    cairo_fill(cr);

    // The big gem reaches 7 x 1.35 = 9.45 units from the centre, still well inside the bubble's
    // radius of 18.5.
    const double s = big ? 1.35 : 1;
    const unsigned gem = big ? 0xFF60D0 : 0x40F0FF;
    pk::glowDot(cr, 0, 0, 8 * s, gem, 0.45);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -7 * s);
    cairo_line_to(cr, 5 * s, -s);
    cairo_line_to(cr, 0, 7 * s);
    cairo_line_to(cr, -5 * s, -s);
    cairo_close_path(cr);
    cairo_pattern_t* f = cairo_pattern_create_linear(-5 * s, -7 * s, 5 * s, 7 * s);
    pk::stop(f, 0, 0xFFFFFF, 1);
    pk::stop(f, 0.5, gem, 1);
    pk::stop(f, 1, pk::dark(gem, 0.5), 1);
    fillWith(cr, f);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Joins the two side corners at y = -s to suggest a cut edge; the butt caps set above keep it
    // from sticking out past them.
    polyline(cr, {-5 * s, -s, 5 * s, -s});
    white(cr, 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

}  // namespace

void paintItem(cairo_t* cr, int a, int b) {
    // Only the low byte selects the item, so a = 0x103 paints kind 3 and a = -1 becomes 255. Kinds
    // from 11 up paint nothing.
    const int kind = a & 0xFF;
    if (kind == 0) {
        // b is passed on as it is: here it is the weapon, for badge kind 3 the sub-weapon, and the
        // other kinds do not use it.
        capsule(cr, b);
    } else if (kind <= 7) {
        badge(cr, kind, b);
    } else if (kind == 8) {
        medal(cr);
    } else if (kind <= 10) {
        crystal(cr, kind == 10);
    }
}

// Takes effect for badges painted after the call; pictures made earlier keep what they had.
// Passing null removes the figure again.
void setDragonflyPainter(SpritePainter painter) { g_dragonfly.store(painter); }

}  // namespace gfx
