// The small steps the piece painters share: their generators, curves and
// shaded outlines, and the save/mirror scope every piece is painted in.
#include <cairo.h>

#include "art/beasts/beasts_w1_kit.h"

namespace gfx::desert::steps {

Rng seeded(int piece, std::uint32_t base) { return Rng(static_cast<std::uint32_t>(piece) + base); }

void curve(cairo_t* cr, Pt from, Pt c1, Pt c2, Pt to) {
    cairo_new_path(cr);
    cairo_move_to(cr, from.x, from.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, to.x, to.y);
}

void shadedOutline(cairo_t* cr, const Outline& pts, unsigned colour, const Inner& inner, double lineWidth,
                   double rimAlpha) {
    smoothPath(cr, pts);
    shaded(cr, colour, bbox(pts), inner, lineWidth, rimAlpha);
}

Scope::Scope(cairo_t* cr, int mirror) : cr_(cr) {
    cairo_save(cr);
    cairo_new_path(cr);
    if (mirror != 0) cairo_scale(cr, -1, 1);
}

Scope::~Scope() { cairo_restore(cr_); }

void paintPiece(cairo_t* cr, int part, int mirror, std::uint32_t base, std::initializer_list<PiecePainter> byPart) {
    const Scope scope(cr, mirror);
    Rng rng = seeded(part, base);
    const bool named = part > 0 && static_cast<std::size_t>(part) < byPart.size();
    byPart.begin()[named ? part : 0](cr, rng);
}

}  // namespace gfx::desert::steps
