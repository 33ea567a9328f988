// The ornate side panels beside the field on the GPU layer: the static art
// painted once per size into one texture per panel, and over it each
// frame the live icons (lives, spores, medal, vial, portrait with its
// drones, crystals, upgrade sockets, credit coin). Their texts are the
// HUD's (hud_draw.cpp), at the same layout positions.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "game/field.h"
#include "game/world.h"
#include "gfx/core/draw.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"
#include "gfx/core/uiframe.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/ornament.h"
#include "gfx/hud/panels.h"
#include "gfx/play/ship.h"
#include "i18n/i18n.h"

namespace gfx {

namespace {

using std::numbers::pi;
// Used by spores and upgrades, both times at alpha 0.55: an unfilled slot shows the same picture
// as a filled one, only darkened, so it needs no second texture.
constexpr unsigned kDim = 0x4A5678;  // an empty socket's sprite tint

// What the panel painter receives: the layout and the panel index.
struct PanelJob {
    // Held by value, so a job queued for a painter thread keeps its own layout after the PanelArt
    // that made it is gone.
    Lay lay;
    int panel;
};

// -- static art -----------------------------------------------------------------

void goldFill(cairo_t* cr, double x0, double y0, double x1, double y1) {
    // The caller sets the path first; the box only places the gold gradient and may be smaller
    // than the shape, as it is for the socket rim. The fill uses up the path.
    orn::gold(cr, x0, y0, x1, y1);
    cairo_fill(cr);
}

// One socket: shadow, gold rim, dark well, highlight.
void socket(cairo_t* cr, double x, double y, double r) {
    // The layers go from the largest disc to the smallest, each covering the middle of the one
    // before: shadow r + 1.2, gold r + 1.1, well r - 0.5. What stays visible of the gold is a rim
    // 1.6 units wide.
    fillCircle(cr, x + 0.4, y + 1.2, r + 1.2, 0x000000, 0.5);
    cairo_arc(cr, x, y, r + 1.1, 0, 2 * pi);
    goldFill(cr, x - r, y - r, x + r, y + r);
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0.25 * r, x, y, r);
    pk::stop(g, 0, 0x1C2440, 1);
    pk::stop(g, 0.7, 0x0A0D1C, 1);
    pk::stop(g, 1, 0x020308, 1);
    cairo_arc(cr, x, y, r - 0.5, 0, 2 * pi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    // Cairo's angles run clockwise on a y-down page, so 1.1 pi to 1.6 pi goes from just above the
    // left side to just past the top: light from the upper left.
    cairo_arc(cr, x, y, r + 0.6, 1.1 * pi, 1.6 * pi);
    pk::src(cr, 0xFFF4CC, 0.6);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

// A gold bar with n sockets at pitch, centred on cx; sy stretches the
// sockets vertically.
void socketRow(cairo_t* cr, double cx, double y, int n, double pitch, double r, double sy = 1) {
    // The first and last socket centres. With n = 6 and pitch 32 they lie 80 units either side of
    // cx. Panel::slot repeats this sum for the live icons, so the two have to change together.
    const double x0 = cx - (n - 1) * pitch / 2, x1 = cx + (n - 1) * pitch / 2;
    pk::line(cr, x0, y + 0.6, x1, y + 0.6, 2.2, 0x000000, 0.5);
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    orn::gold(cr, x0, y - 2, x1, y + 2);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    for (int i = 0; i < n; ++i) {
        // Each socket is drawn at the origin of its own matrix, so sy stretches it about its
        // centre and leaves y alone. The restore keeps the shifts from adding up along the row.
        cairo_save(cr);
        cairo_translate(cr, x0 + i * pitch, y);
        cairo_scale(cr, 1, sy);
        socket(cr, 0, 0, r);
        cairo_restore(cr);
    }
}

void labelRibbon(cairo_t* cr, const Lay& L, double y) {
    orn::ribbon(cr, L.cx, y, std::min(200.0, L.rowW), 20, L.cx - L.rowW / 2, L.cx + L.rowW / 2, orn::Cloth::Crimson);
}

// A wavy gold rail down the edge that faces the field: the right edge of the left panel, the left
// edge of the right one.
void rail(cairo_t* cr, const Lay& L, bool left) {
    const double xe = left ? L.width - 7.5 : 7.5;
    // A stroke uses up its path, so the wave is built anew for each of the three strokes: dark
    // bed, gold, thin highlight. After cairo_new_path the first cairo_line_to acts as a move.
    auto path = [&] {
        cairo_new_path(cr);
        for (double y = 14; y <= L.height - 14; y += 2) cairo_line_to(cr, xe + 2.8 * std::sin(y / 19), y);
    };
    path();
    pk::src(cr, 0x120600, 0.8);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    path();
    orn::gold(cr, xe - 4, 0, xe + 4, 0.05 * L.height);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    path();
    pk::src(cr, 0xFFF2C0, 0.45);
    cairo_set_line_width(cr, 0.4);
    cairo_stroke(cr);
    // The step of 19 pi is half a wave, so the sign of the sine flips at each leaf and the leaves
    // alternate sides. The first, at y = 43.8, has sin(2.31) = 0.74 and goes to the right; the
    // next, at 103.5, has -0.74 and goes to the left.
    for (double y = 14 + 19 * pi / 2; y < L.height - 20; y += 19 * pi) {
        if (std::sin(y / 19) > 0) orn::leaf(cr, xe + 2.8, y, 5.5, -0.5);
        else orn::leaf(cr, xe - 2.8, y, 5.5, pi + 0.5);
    }
    for (double y = 150; y < L.height - 60; y += 210) orn::jewel(cr, xe, y, 2.6, 0x4AA0FF);
}

void corners(cairo_t* cr, const Lay& L) {
    for (int corner = 0; corner < 4; ++corner) {
        // Even corners are left ones and the first two are top ones; sx and sy point from the
        // corner into the panel. Corner 1, top right, gets sx = -1 and sy = 1.
        const double sx = corner % 2 == 0 ? 1 : -1, sy = corner < 2 ? 1 : -1;
        const double px = sx > 0 ? 12.4 : L.width - 12.4, py = sy > 0 ? 12.4 : L.height - 12.4;
        // Mirroring one axis turns a curve the other way, mirroring both turns it back, hence the
        // product of the signs. The second vine takes the opposite bend because it runs down the
        // other edge.
        const double bend = 0.22 * sx * sy;
        orn::vine(cr, px + 4 * sx, py + 3 * sy, px + 34 * sx, py + 7 * sy, bend, 1.4);
        orn::vine(cr, px + 3 * sx, py + 4 * sy, px + 7 * sx, py + 34 * sy, -bend, 1.4);
        orn::jewel(cr, px, py, 4.6, sy > 0 ? 0x30E09A : 0xFF3A5C);
    }
    orn::jewel(cr, L.width / 2, 7, 3.4, 0xFFC040);
    orn::jewel(cr, L.width / 2, L.height - 7, 3.4, 0xFFC040);
}

void logo(cairo_t* cr, const Lay& L) {
    const double lw = std::min(230.0, 0.72 * L.rowW);
    // The horizontal room for a wing, from its root at 0.34 lw beside the centre to 4 units past
    // the end of the row.
    const double reach = L.rowW / 2 - 0.34 * lw + 4;
    const double mid = L.logoY + L.logoH / 2;
    struct Pair {
        double dy, tilt, J;
    };
    // Chosen so that 56 units, scaled by J1 and tilted by 0.3, span reach horizontally. With rowW
    // = 300, lw is 216, reach 80.56 and J1 about 1.51. The lower pair is 0.86 as long.
    const double J1 = reach / (56 * std::cos(0.3));
    const Pair pairs[] = {{.dy = -5, .tilt = -0.26, .J = J1}, {.dy = 7, .tilt = 0.3, .J = 0.86 * J1}};
    for (int k = 0; k < 2; ++k) {
        const Pair& p = pairs[k];
        // The height follows the length only between 0.5 and 1, so wings stretched over a wide
        // panel grow longer but not thicker: J = 1.51 still gives 1.45 for the upper pair.
        const double sv = (k == 0 ? 1.45 : 1.2) * std::clamp(p.J, 0.5, 1.0);
        for (double side : {-1.0, 1.0}) {
            cairo_save(cr);
            // The order matters: the root is placed first, then the mirroring, and only then the
            // tilt, so that both sides tilt alike. The shift by 28 comes last and is therefore
            // stretched by J as well.
            cairo_translate(cr, L.cx + 0.34 * lw * side, mid + p.dy);
            cairo_scale(cr, side, 1);
            cairo_rotate(cr, p.tilt);
            cairo_scale(cr, p.J, sv);
            cairo_translate(cr, 28, 0);
            pk::wing(cr, 0, 0xFFD68A);
            cairo_restore(cr);
        }
    }
    // Drawn after the wings to cover their roots, which lie at 0.34 lw, inside its half width of
    // 0.5 lw.
    orn::cartouche(cr, L.cx - lw / 2, L.logoY + 4, lw, L.logoH - 8, 0x1D3A62, 0x0A0F26, 0);
    orn::jewel(cr, L.cx, L.logoY + 4, 4.6, 0x30E09A);
    orn::jewel(cr, L.cx, L.logoY + L.logoH - 4, 3.2, 0xB060FF);
}

void vialBed(cairo_t* cr, const Lay& L) {
    // The tube starts 0.496 H into the row, which is 0.8 of a cap's width, so each cap hides the
    // tube's rounded end. With H = 20 a cap is 12.4 wide and overlaps the tube by 2.48. The
    // function vial works out the same x0 and length for the liquid; change both together.
    const double H = L.vialH, capW = 0.62 * H;
    const double x0 = L.cx - L.rowW / 2 + 0.496 * H, len = L.rowW - 0.992 * H;
    fillRoundedRect(cr, {x0, L.vialY + 1.5, len, H}, H / 2, 0x000000, 0.45);
    roundedRectPath(cr, {x0, L.vialY, len, H}, H / 2);
    orn::fillVertical(cr, L.vialY, L.vialY + H, {{0, 0x06040C}, {0.7, 0x120A22}, {1, 0x241638}});
    for (double cx : {L.cx - L.rowW / 2 + capW / 2, L.cx + L.rowW / 2 - capW / 2}) {
        const gfx::Rect cap{cx - capW / 2, L.vialY - 2.5, capW, H + 5};
        roundedRectPath(cr, cap, 3);
        orn::fillVertical(cr, cap.y, cap.y + cap.h, {{0, 0xFFF0B0}, {0.3, 0xD6A046}, {0.7, 0x7A4C16}, {1, 0x3A2208}},
                          1, true);
        // This stroke outlines the cap on the path that the fill above left in place; nothing sets
        // a new one in between.
        pk::src(cr, 0x1A0C02, 0.9);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        for (double f : {0.33, 0.66})
            pk::line(cr, cap.x + f * capW, cap.y + 1.5, cap.x + f * capW, cap.y + cap.h - 1.5, 0.6, 0x2A1404, 0.6);
        orn::jewel(cr, cx, L.vialY + H / 2, std::min(2.6, 0.22 * capW), 0xFF4FD8);
    }
}

void keyPlaque(cairo_t* cr, const Lay& L) {
    // The sheet starts 6 units below keysY while a roller is 10 high, so the rollers, drawn last,
    // cover 4 units of it at each end.
    const gfx::Rect p{L.cx - L.rowW / 2 + 7, L.keysY + 6, L.rowW - 14, L.keysH - 12};
    fillRect(cr, {p.x + 2, p.y + 3, p.w, p.h}, 0x000000, 0.4);
    cairo_pattern_t* g = cairo_pattern_create_linear(p.x, 0, p.x + p.w, 0);
    pk::stop(g, 0, 0xC8A670, 1);
    pk::stop(g, 0.15, 0xEAD6A6, 1);
    pk::stop(g, 0.6, 0xF2E2B8, 1);
    pk::stop(g, 1, 0xC49E64, 1);
    cairo_rectangle(cr, p.x, p.y, p.w, p.h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The clip keeps stains near the border from spilling off the sheet. It has to end before the
    // rollers, which are wider than the sheet.
    cairo_save(cr);
    cairo_rectangle(cr, p.x, p.y, p.w, p.h);
    cairo_clip(cr);
    // A fixed seed, so the stains fall in the same places each time the art is painted, on
    // whichever thread. An extra draw from rng in the loop would move all the stains after it.
    PanelRng rng{632769};
    for (int i = 0; i < 14; ++i) {
        const double x = p.x + rng.next() * p.w;
        const double y = p.y + rng.next() * p.h;
        const double r = (i % 5) * 3 + 4;
        cairo_pattern_t* stain = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(stain, 0, 0.45, 0.3, 0.12, 0.13);
        cairo_pattern_add_color_stop_rgba(stain, 1, 0.45, 0.3, 0.12, 0);
        cairo_arc(cr, x, y, r, 0, 2 * pi);
        cairo_set_source(cr, stain);
        cairo_fill(cr);
        cairo_pattern_destroy(stain);
    }
    for (int edge = 0; edge < 2; ++edge) {
        // The shade runs from the sheet's edge 6 units inwards, so at the bottom y1 is above y0
        // and the rectangle starts at the smaller one. For a sheet from 100 to 160 that is y0 =
        // 160, y1 = 154 and a rectangle from 154 to 160.
        const double y0 = edge == 0 ? p.y : p.y + p.h, y1 = edge == 0 ? p.y + 6 : p.y + p.h - 6;
        cairo_pattern_t* sh = cairo_pattern_create_linear(0, y0, 0, y1);
        cairo_pattern_add_color_stop_rgba(sh, 0, 0.2, 0.1, 0.02, 0.45);
        cairo_pattern_add_color_stop_rgba(sh, 1, 0.2, 0.1, 0.02, 0);
        cairo_rectangle(cr, p.x, std::min(y0, y1), p.w, 6);
        cairo_set_source(cr, sh);
        cairo_fill(cr);
        cairo_pattern_destroy(sh);
    }
    cairo_restore(cr);
    for (double y : {L.keysY, L.keysY + L.keysH - 10}) {
        const gfx::Rect roller{L.cx - (L.rowW - 4) / 2, y, L.rowW - 4, 10};
        roundedRectPath(cr, roller, 5);
        orn::fillVertical(cr, y, y + 10, {{0, 0x7A5428}, {0.35, 0xF4E2B8}, {0.6, 0xD2B07A}, {1, 0x5A3A18}}, 1, true);
        pk::src(cr, 0x3A2208, 0.8);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        for (double s : {-1.0, 1.0}) {
            const double kx = L.cx + s * (L.rowW / 2 - 0.5), ky = y + 5;
            cairo_arc(cr, kx, ky, 3.8, 0, 2 * pi);
            orn::gold(cr, kx - 3.8, ky - 3.8, kx + 3.8, ky + 3.8);
            cairo_fill_preserve(cr);
            pk::src(cr, 0x2A1404, 0.85);
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
        }
    }
}

void medallion(cairo_t* cr, const Lay& L) {
    const double cx = L.cx, cy = L.portraitY, R = L.portraitR;
    // The gradient begins at radius R, so everything inside it has the full 0.6 and only the last
    // 8 units fade. The disc painted next is translucent and lets some of this darkness through.
    cairo_pattern_t* sh = cairo_pattern_create_radial(cx + 1.5, cy + 3, R, cx + 1.5, cy + 3, R + 8);
    cairo_pattern_add_color_stop_rgba(sh, 0, 0, 0, 0, 0.6);
    cairo_pattern_add_color_stop_rgba(sh, 1, 0, 0, 0, 0);
    cairo_arc(cr, cx + 1.5, cy + 3, R + 8, 0, 2 * pi);
    cairo_set_source(cr, sh);
    cairo_fill(cr);
    cairo_pattern_destroy(sh);
    cairo_pattern_t* night = cairo_pattern_create_radial(cx - 0.3 * R, cy - 0.35 * R, 0, cx, cy, R);
    cairo_pattern_add_color_stop_rgba(night, 0, 0.16, 0.24, 0.42, 0.55);
    cairo_pattern_add_color_stop_rgba(night, 0.55, 0.04, 0.07, 0.17, 0.8);
    cairo_pattern_add_color_stop_rgba(night, 1, 0.01, 0.01, 0.04, 0.96);
    cairo_arc(cr, cx, cy, R, 0, 2 * pi);
    cairo_set_source(cr, night);
    cairo_fill(cr);
    cairo_pattern_destroy(night);
    PanelRng rng{24301};
    for (int i = 0; i < 40; ++i) {
        const double ang = 2 * pi * rng.next();
        // The square root spreads the stars evenly over the area; without it they would crowd the
        // centre. A draw of 0.25 gives half the radius, and the circle within that holds a quarter
        // of the area.
        const double d = std::sqrt(rng.next()) * (R - 6);
        pk::glowDot(cr, cx + d * std::cos(ang), cy + d * std::sin(ang), 1.2 + 0.5 * (i % 3), 0xA8C8FF, 0.5);
    }
    auto ring = [&](double r, unsigned c, double alpha, double width) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * pi);
        pk::src(cr, c, alpha);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    ring(R - 5, 0xE0A83C, 0.45, 0.7);
    cairo_new_path(cr);
    // A stroke 8 wide centred on R + 4 covers the band from R to R + 8. The ticks, one every 5
    // degrees, stay inside it, and the two dark rings below trace its edges.
    cairo_arc(cr, cx, cy, R + 4, 0, 2 * pi);
    orn::gold(cr, cx - R, cy - R, cx + 0.8 * R, cy + 1.1 * R);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    for (int k = 0; k < 72; ++k) {
        const double a = k * pi / 36;
        pk::line(cr, cx + (R + 1.4) * std::cos(a), cy + (R + 1.4) * std::sin(a), cx + (R + 6.6) * std::cos(a),
                 cy + (R + 6.6) * std::sin(a), 0.5, 0x3A2006, 0.35);
    }
    ring(R, 0x000000, 0.7, 1.3);
    ring(R + 8, 0x1A0C02, 0.9, 1);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, R + 7.2, 1.05 * pi, 1.6 * pi);
    pk::src(cr, 0xFFF4CC, 0.6);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    for (double side : {-1.0, 1.0}) {
        for (int j = 0; j < 6; ++j) {
            // pi / 2 is the bottom of the circle on a y-down page. From there six pairs of leaves
            // climb each side, from 0.22 to 1.07 radians away, shrinking as they go.
            const double a = pi / 2 + side * (0.22 + 0.17 * j);
            const double x = cx + (R + 4) * std::cos(a), y = cy + (R + 4) * std::sin(a);
            const double dir = a + side * pi / 2;  // along the branch, climbing
            orn::leaf(cr, x, y, 13 - 0.9 * j, dir + side * 0.55);
            orn::leaf(cr, x, y, 11 - 0.8 * j, dir - side * 0.25);
        }
    }
    orn::jewel(cr, cx, cy - (R + 4), 6, 0x30E09A);
    orn::jewel(cr, cx, cy + (R + 4), 5, 0xB060FF);
    // 0.581 and 0.814 are the sides of a right triangle with hypotenuse 1, so both jewels sit on
    // the middle of the gold band, at the upper left and right.
    for (double s : {-1.0, 1.0}) orn::jewel(cr, cx + s * 0.581 * (R + 4), cy - 0.814 * (R + 4), 3.2, 0x4AA0FF);
}

// Serves both as a gpuTexture painter and, through PanelArt::ask, on painter threads. ctx must
// point to a PanelJob. Whatever is added here may depend only on that job, and a layout value that
// can change by itself belongs in panelKey too, or a stale picture would be reused.
void paintPanel(cairo_t* cr, void* ctx) {
    const PanelJob& job = *static_cast<const PanelJob*>(ctx);
    const Lay& L = job.lay;
    const bool left = job.panel == 0;
    cairo_save(cr);
    cairo_scale(cr, L.scale, L.scale);
    orn::woodPanel(cr, L.width, L.height, 14, 0x0A0D20, 0x1A1836, false);
    rail(cr, L, left);
    corners(cr, L);
    if (left) {
        logo(cr, L);
        labelRibbon(cr, L, L.scoreLabelY);
        orn::cartouche(cr, L.cx - L.rowW / 2, L.scoreBoxY, L.rowW, L.scoreBoxH, 0x05060E, 0x18203C, 0xFF3A5C);
        for (double y : {L.hiLabelY, L.stageLabelY, L.livesLabelY, L.bombsLabelY}) labelRibbon(cr, L, y);
        // The same pitch and count as in spores, so that the icons land in the sockets. At rowW =
        // 150 the pitch is 25 and the radius 10.5; from a pitch of about 30 the radius stays at
        // 12.5.
        const double p = std::min(32.0, L.rowW / 6);
        socketRow(cr, L.cx, L.bombsY, 6, p, std::min(12.5, 0.42 * p));
        labelRibbon(cr, L, L.medalLabelY);
        labelRibbon(cr, L, L.hyperLabelY);
        vialBed(cr, L);
        if (L.keysH > 0) keyPlaque(cr, L);
    } else {
        medallion(cr, L);
        labelRibbon(cr, L, L.weaponLabelY);
        const double pc = std::min(30.0, L.rowW / 8);
        socketRow(cr, L.cx, L.crystalsY, 8, pc, std::min(9.5, 0.36 * pc), 1.35);
        // This pitch and p3 below match what upgrades works out from each row's socket count, as
        // pc above matches crystals. An icon would drift off its socket if only one side changed.
        const double p4 = std::min(38.0, L.rowW / 4);
        for (const auto& [label, row] : {std::pair{L.optionsLabelY, L.optionsY}, std::pair{L.missilesLabelY, L.missilesY},
                                         std::pair{L.speedLabelY, L.speedY}}) {
            labelRibbon(cr, L, label);
            socketRow(cr, L.cx, row, 4, p4, std::min(12.5, 0.4 * p4));
        }
        labelRibbon(cr, L, L.shieldLabelY);
        const double p3 = std::min(38.0, L.rowW / 3);
        socketRow(cr, L.cx, L.shieldY, 3, p3, std::min(12.5, 0.4 * p3));
        labelRibbon(cr, L, L.creditsLabelY);
    }
    cairo_restore(cr);
}

// -- live icons -----------------------------------------------------------------

struct Panel {
    // A reference to the layout held by drawPanels, like the steady list below: a Panel is good
    // for one call only and must not be kept.
    const Lay& L;
    double x;     // the panel's pixel x
    bool rtl;
    // The icons and glows drawn at steady sizes, for one sheet of them.
    std::vector<SDL_Texture*>* steady;
    // Pixels of a panel-unit position.
    double px(double u) const { return x + u * L.scale; }
    // No offset is added, since both panels start at the top of the window.
    double py(double u) const { return u * L.scale; }
    // The i-th of n slots at pitch centred on cx, from the right in
    // right-to-left languages.
    double slot(int i, int n, double pitch) const {
        // With n = 3, pitch 40 and cx = 100 the slots are 60, 100 and 140; slot 0 is 60, or 140
        // from right to left.
        const int k = rtl ? n - 1 - i : i;
        return L.cx - (n - 1) * pitch / 2 + k * pitch;
    }
};

SDL_Texture* icon(const char* name, SpritePainter painter, int a, double sizePx) {
    return painted(name, painter, a, 0, 32, sizePx / 32);
}

// An icon centred on (ux, uy) in panel units, size in units.
void drawIcon(const Panel& P, const char* name, SpritePainter painter, int a, double ux, double uy, double size,
              double alpha = 1, unsigned tint = 0xFFFFFF) {
    // The texture is noted on every draw, so a row of equal icons enters it several times. White
    // stands for no tint and takes the plain blit.
    const double s = size * P.L.scale;
    SDL_Texture* t = icon(name, painter, a, s);
    P.steady->push_back(t);
    if (tint == 0xFFFFFF) gpuBlit(t, P.px(ux) - s / 2, P.py(uy) - s / 2, s, s, alpha);
    else gpuBlitTinted(t, P.px(ux) - s / 2, P.py(uy) - s / 2, s, s, tint, alpha);
}

// An additive glow w x h units centred on (ux, uy); steady when its size
// stays from frame to frame.
void glow(const Panel& P, double ux, double uy, double w, double h, unsigned rgb, double alpha, bool steady = true) {
    // One picture as large as the longer side is stretched to w by h, so an oblong glow needs no
    // picture of its own shape.
    const double sw = w * P.L.scale, sh = h * P.L.scale;
    SDL_Texture* t = icon("ico:glow", hudicons::paintHudGlow, 0, std::max(sw, sh));
    if (steady) P.steady->push_back(t);
    gpuBlitAdditive(t, P.px(ux) - sw / 2, P.py(uy) - sh / 2, sw, sh, rgb, alpha);
}

void lives(const Panel& P, const game::World& w, double time) {
    const Lay& L = P.L;
    const int n = w.lives;
    if (n <= 0) return;
    const double p = std::min(42.0, L.rowW / 5), s = std::min(40.0, 1.02 * p);
    // Up to five lives show one icon each, centred as a group. Beyond five a single icon stands 30
    // units to the side of the centre, on the right in right-to-left languages.
    const int shown = n > 5 ? 1 : n;
    for (int j = 0; j < shown; ++j) {
        const double x = n > 5 ? L.cx + (P.rtl ? 30 : -30) : P.slot(j, n, p);
        const double y = L.livesY + 0.8 * std::sin(0.9 * j + 2.2 * time);
        glow(P, x, y, s, s, 0x30E0C0, 0.12);
        drawIcon(P, "ico:life", hudicons::paintLife, 0, x, y, s);
    }
}

void spores(const Panel& P, const game::World& w, double time) {
    const Lay& L = P.L;
    const double p = std::min(32.0, L.rowW / 6), s = std::min(30.0, 0.98 * p);
    for (int j = 0; j < 6; ++j) {
        const double x = P.slot(j, 6, p);
        // A bomb count above six simply fills all the sockets.
        if (j < w.loadout.bombs) {
            glow(P, x, L.bombsY, 1.1 * s, 1.1 * s, 0xC040FF, 0.22 + 0.06 * std::sin(3 * time + j));
            drawIcon(P, "ico:spore", hudicons::paintSpore, 0, x, L.bombsY, s);
        } else {
            drawIcon(P, "ico:spore", hudicons::paintSpore, 0, x, L.bombsY, s, 0.55, kDim);
        }
    }
}

// The icon's x in a group of icon + gap + text centred on cx.
double groupIconX(const Panel& P, double iconW, double textW) {
    // 6 is the gap between icon and text. With an icon of 26 and a text of 40 the group is 72
    // wide; around cx = 100 it starts at 64, so the icon's centre is 77, or 123 from right to
    // left.
    const double g = 6 + iconW + textW;
    return P.rtl ? P.L.cx + g / 2 - iconW / 2 : P.L.cx - g / 2 + iconW / 2;
}

void medal(const UiFrame& ctx, const Panel& P, const game::World& w, double time) {
    const Lay& L = P.L;
    const std::string text = withSep(game::medalValue(w.medalChain));
    // Measured in pixels and divided back into panel units. Size, width limit and ink are the
    // terms orn::measure looks up the text's picture by. Without an overlay the width counts as 0
    // and the icon stands 3 units off the centre.
    const double tw = ctx.overlay ? orn::measure(ctx.overlay, text, 18 * L.scale, (L.rowW - 34) * L.scale,
                                                 orn::inkGold(L.scale)) / L.scale
                                  : 0;
    const double x = groupIconX(P, 26, tw);
    glow(P, x, L.medalY, 36, 36, 0xFFC040, 0.18 + 0.08 * std::sin(2.5 * time));
    drawIcon(P, "ico:medal", hudicons::paintMedal, 0, x, L.medalY, 28);
}

void vial(const Panel& P, const game::World& w, double time) {
    const Lay& L = P.L;
    const double H = L.vialH;
    const double x0 = L.cx - L.rowW / 2 + 0.496 * H, Lv = L.rowW - 0.992 * H;
    const bool active = w.hyperTime > 0;
    // While hyper runs the vial shows what is left of it, full from 8 upwards: a hyperTime of 6
    // gives 0.75. Otherwise it shows the meter, cut to 0..1.
    const double f = active ? std::min(1.0, w.hyperTime / 8) : std::clamp(w.hyperMeter, 0.0, 1.0);
    const bool glows = active || w.hyperMeter >= 1;
    // Texture sizes are in device pixels, hence gpuScale, while vx to vh below are in the units
    // the blits take. The size is part of the key, so another size gets its own texture.
    const int pw = static_cast<int>(std::ceil(gpuScale() * Lv * L.scale));
    const int ph = static_cast<int>(std::ceil(gpuScale() * H * L.scale));
    double dims[3] = {Lv, H, L.scale};
    char key[64];
    const double vx = P.px(x0), vy = P.py(L.vialY), vw = Lv * L.scale, vh = H * L.scale;
    if (f > 0) {
        std::snprintf(key, sizeof key, "hud.vial.liq:%d:%d", pw, ph);
        SDL_Texture* liquid = gpuTexture(key, pw, ph, hudicons::paintVialLiquid, dims);
        // The liquid is drawn at full length and cut by the clip, so its picture is not squeezed
        // as it drains. With vw = 200 and f = 0.25 the clip is 50 wide and starts at vx, or at vx
        // + 150 from right to left.
        const double fillW = vw * f;
        const double fx = P.rtl ? vx + vw - fillW : vx;
        gpuSetClip(fx, vy - 2, fillW, vh + 4);
        gpuBlit(liquid, vx, vy, vw, vh, 1);
        // Cleared before the glows, which reach past the liquid's end and would be cut off.
        gpuClearClip();
        const double edge = P.rtl ? x0 + Lv * (1 - f) : x0 + Lv * f;
        if (f < 0.995) glow(P, edge, L.vialY + H / 2, 0.9 * H, 1.4 * H, 0xFF80F0, 0.55);
        const double mid = P.rtl ? x0 + Lv * (1 - f / 2) : x0 + Lv * f / 2;
        // Its width follows the fill and changes from frame to frame, so it stays out of the sheet
        // of steady pictures.
        glow(P, mid, L.vialY + H / 2, 1.2 * Lv * f, 1.8 * H, 0xC040FF, 0.12, false);
    }
    if (glows) {
        const double pulse = active ? 0.35 + 0.25 * std::sin(14 * time) : 0.3 + 0.25 * std::sin(4.5 * time);
        glow(P, x0 + Lv / 2, L.vialY + H / 2, 1.24 * Lv, 3 * H, 0xFF50E8, pulse);
        for (int j = 0; j < 5; ++j) {
            // The fractional part runs from 0 to 1 and starts over. Each spark rises 16 units in
            // that time and has faded to nothing when it jumps back. For j = 2 at time 1 it is
            // 0.44: about 7 units up, alpha 0.34.
            const double q = 0.37 * j + 0.7 * time - std::floor(0.37 * j + 0.7 * time);
            glow(P, x0 + (0.12 + 0.19 * j) * Lv + 3 * std::sin(j + 3 * time), L.vialY - 16 * q, 6, 6, 0xFFB0FF,
                 0.6 * (1 - q));
        }
    }
    // The glass goes over the liquid and its glows, and is drawn for an empty vial too.
    std::snprintf(key, sizeof key, "hud.vial.glass:%d:%d", pw, ph);
    gpuBlit(gpuTexture(key, pw, ph, hudicons::paintVialFront, dims), vx, vy, vw, vh, 1);
}

void portrait(const Panel& P, const game::World& w, double time) {
    const Lay& L = P.L;
    const double R = L.portraitR;
    const unsigned colour = weaponColor(w.loadout.weapon);
    glow(P, L.cx, L.portraitY, 1.9 * R, 1.9 * R, colour, 0.16 + 0.05 * std::sin(2 * time));
    View v;
    // Scaled so that the medallion's radius is 66 view units; the ship and its drones then grow
    // and shrink with the portrait.
    v.scale = R * L.scale / 66;
    v.ox = P.px(L.cx);
    v.oy = P.py(L.portraitY) - 10 * v.scale;
    v.time = time;
    v.detail = 2;
    SDL_Texture* ring = painted("ring", paintRing, 0, 0, 128, std::max(0.1, 1.25 * v.scale));
    blitAdd(ring, v, {0, 0}, 112, 0, colour, 0.22 + 0.08 * std::sin(2 * time));
    drawShip(v, {0, 0}, w.loadout, 0.25 * std::sin(0.8 * time), time, 1, w.hyperTime > 0);
    constexpr double kSlots[4][2] = {{-42, 12}, {42, 12}, {-31, 38}, {31, 38}};
    SDL_Texture* drone = painted("opt", paintOption, w.loadout.weapon, 0, 30, v.scale);
    // The limit of four keeps the index inside kSlots.
    for (int j = 0; j < std::min(w.loadout.options, 4); ++j)
        blit(drone, v, {kSlots[j][0], kSlots[j][1]}, 30, 14 * std::sin(2 * j + 3.1 * time), 1);
}

void crystals(const Panel& P, const game::World& w, double time) {
    const Lay& L = P.L;
    // Hyper lights all eight crystals whatever the level; the clamp covers levels outside 0 to 8.
    const int lit = w.hyperTime > 0 ? 8 : std::clamp(w.loadout.level, 0, 8);
    const double p = std::min(30.0, L.rowW / 8), s = std::min(30.0, 1.06 * p);
    const unsigned colour = weaponColor(w.loadout.weapon);
    for (int j = 0; j < 8; ++j) {
        const double x = P.slot(j, 8, p);
        if (j < lit) {
            glow(P, x, L.crystalsY, 1.24 * s, 1.5 * s, colour, 0.32 + 0.1 * std::sin(0.8 * j + 3.2 * time));
            drawIcon(P, "ico:crystal", hudicons::paintCrystal, w.loadout.weapon, x, L.crystalsY, s);
        } else {
            // An unlit crystal has a picture of its own, asked for with 8 in place of the weapon,
            // instead of the kDim tint the other sockets use.
            drawIcon(P, "ico:crystal", hudicons::paintCrystal, 8, x, L.crystalsY, s, 0.85);
        }
    }
}

void upgrades(const Panel& P, const game::World& w, double time) {
    const Lay& L = P.L;
    struct Row {
        double y;
        int lit, sockets;
        const char* name;
        SpritePainter painter;
        int a;
        unsigned glowRgb;
    };
    const game::Loadout& l = w.loadout;
    // The socket counts must match the socketRow calls in paintPanel, which draw the wells under
    // these icons.
    const Row rows[] = {
        {L.optionsY, l.options, 4, "ico:firefly", hudicons::paintFirefly, l.weapon, weaponColor(l.weapon)},
        {L.missilesY, l.missile, 4, "ico:stinger", hudicons::paintStinger, 0, 0xFF9A30},
        {L.speedY, l.speed, 4, "ico:speed", hudicons::paintSpeed, 0, 0x50FF98},
        {L.shieldY, l.shields, 3, "ico:shield", hudicons::paintShield, 0, 0x5AA0FF},
    };
    for (const Row& r : rows) {
        const double p = std::min(38.0, L.rowW / std::max(1, r.sockets)), s = std::min(30.0, 0.9 * p);
        for (int j = 0; j < r.sockets; ++j) {
            const double x = P.slot(j, r.sockets, p);
            // A count above the row's sockets lights them all and draws nothing beyond them.
            if (j < r.lit) {
                glow(P, x, r.y, 1.2 * s, 1.2 * s, r.glowRgb, 0.2 + 0.07 * std::sin(1.3 * j + 2.6 * time));
                drawIcon(P, r.name, r.painter, r.a, x, r.y, s);
            } else {
                drawIcon(P, r.name, r.painter, r.a, x, r.y, s, 0.55, kDim);
            }
        }
    }
}

void coin(const UiFrame& ctx, const Panel& P, const game::World& w, double time, std::int64_t credits) {
    const Lay& L = P.L;
    // The width of exactly the text the HUD draws, so the coin sits beside it.
    const std::string text = creditsText(credits, w.credits);
    // The ink is part of what the text's picture is looked up by, so gloss has to be set before
    // measuring, not just for drawing.
    orn::Ink ink = orn::inkPlain(L.scale, 0x50E4FF);
    ink.gloss = true;
    const double tw =
        ctx.overlay ? orn::measure(ctx.overlay, text, 18 * L.scale, (L.rowW - 32) * L.scale, ink) / L.scale : 0;
    const double x = groupIconX(P, 24, tw);
    glow(P, x, L.creditsY, 32, 32, 0x40E0FF, 0.22 + 0.08 * std::sin(3 * time));
    drawIcon(P, "ico:credit", hudicons::paintCredit, 0, x, L.creditsY, 26);
}

std::string panelKey(int panel, const View& view, const UiFrame& ctx, const Lay& L) {
    // The column heights are part of the picture: the touch reserve can
    // change them (and drop the key plaque) without changing the scale.
    char key[128];
    // The scale goes in as whole thousandths, so 1.25 becomes 1250. The fifth number is 1 when the
    // key plaque is left out.
    std::snprintf(key, sizeof key, "hud.panel:%d:%d:%d:%d:%d:%ld:%ld", panel, static_cast<int>(view.ox),
                  static_cast<int>(ctx.h), static_cast<int>(L.scale * 1000), L.keysH > 0 ? 0 : 1,
                  std::lround(L.keysY), std::lround(L.creditsY));
    return key;
}

// Both panels' art, as the frame of ctx with view draws it.
struct PanelArt {
    // Must stay the first member: the constructor builds both keys from it.
    Lay L;
    int pw = 0, ph = 0;  // device pixels
    std::string keys[2];

    PanelArt(const UiFrame& ctx, const View& view)
        : L(layout(ctx, view)),
          pw(static_cast<int>(std::ceil(gpuScale() * view.ox))),
          ph(static_cast<int>(std::ceil(gpuScale() * ctx.h))) {
        for (int panel = 0; panel < 2; ++panel) keys[panel] = panelKey(panel, view, ctx, L);
    }
    // Hands the panels not cached to the painter threads (the art reads
    // nothing but its layout). The left one, the larger, is queued last so
    // that it is the first a thread takes.
    void ask(bool urgent) const {
        // Each job takes a copy of the layout, so it may run after this object is gone;
        // paintPanelsAhead relies on that with its temporary.
        for (int panel = 1; panel >= 0; --panel)
            if (!gpuHas(keys[panel], pw, ph))
                gpuPaintAsync(
                    keys[panel], pw, ph,
                    [job = PanelJob{L, panel}](cairo_t* cr) mutable { paintPanel(cr, &job); }, urgent);
    }
};

}  // namespace

// Queues the art without urgency before it is needed. Panels already cached are left alone, and
// nothing happens where the panels do not fit.
void paintPanelsAhead(const UiFrame& ctx, const View& view) {
    if (panelsFit(ctx, view)) PanelArt(ctx, view).ask(false);
}

void drawPanels(const UiFrame& ctx, const View& view, const game::World& world, double time, std::int64_t credits) {
    if (!panelsFit(ctx, view)) return;
    const PanelArt art(ctx, view);
    const Lay& L = art.L;
    const int pw = art.pw, ph = art.ph;
    const std::string* keys = art.keys;
    // Kept between frames to notice a change of size. The old picture is dropped as soon as the
    // key differs, so resizing does not pile up large textures.
    static std::string lastKey[2];
    for (int panel = 0; panel < 2; ++panel) {
        if (!lastKey[panel].empty() && lastKey[panel] != keys[panel]) gpuDrop(lastKey[panel]);
        lastKey[panel] = keys[panel];
    }
    // A new size: both panels go to the painter threads at once, so below
    // they paint side by side instead of one after the other on this thread.
    art.ask(true);
    // Waits for a panel a thread has started; one still queued is taken back
    // and painted here, the same pixels either way. The right one first, so
    // this thread paints it while a thread paints the left.
    for (int panel = 1; panel >= 0; --panel) {
        // Skips a panel that is cached or that a thread delivers. What remains is painted here,
        // and the texture stays in the cache for the loop below.
        if (gpuHas(keys[panel], pw, ph) || gpuAsyncClaim(keys[panel])) continue;
        PanelJob job{L, panel};
        gpuTexture(keys[panel], pw, ph, paintPanel, &job);
    }
    // Both textures exist by now, so this normally only looks them up. The art has to be down
    // before any icon is drawn over it.
    for (int panel = 0; panel < 2; ++panel) {
        PanelJob job{L, panel};
        SDL_Texture* t = gpuTexture(keys[panel], pw, ph, paintPanel, &job);
        gpuBlit(t, panel == 0 ? L.leftX : L.rightX, 0, view.ox, ctx.h, 1);
    }
    const bool rtl = i18n::rtl();
    std::vector<SDL_Texture*> steady;
    // Both panels share one list, so the icons of the two sides end up in one sheet.
    const Panel left{L, L.leftX, rtl, &steady}, right{L, L.rightX, rtl, &steady};
    lives(left, world, time);
    spores(left, world, time);
    medal(ctx, left, world, time);
    vial(left, world, time);
    portrait(right, world, time);
    crystals(right, world, time);
    upgrades(right, world, time);
    coin(ctx, right, world, time, credits);
    // Each icon is drawn over its added glow, icon after icon: from one
    // sheet they are one picture with one blend. Asked for after drawing,
    // with the pictures of this frame, it serves from the next on.
    gpuSheet(steady, true);
}

// Paints straight onto cr, without the GPU cache or painter threads. Panel 0 is the left one, any
// other number the right.
void paintPanelForTest(cairo_t* cr, const Lay& lay, int panel) {
    PanelJob job{lay, panel};
    paintPanel(cr, &job);
}

}  // namespace gfx
