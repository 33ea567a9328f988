// The beasts of world 9, Rez Ivada Ruzud: insect eaters, the hydra, the
// frog king and the swarm queen, painted with the insect-eater kit. Every
// picture opens with its aura and is one fixed picture, head up.
#include <cairo.h>

#include "art/beasts/beasts.h"
#include "art/beasts/beasts_w9_kit.h"

namespace gfx {

namespace {

// Each picture starts from cairo's own caps and joins, whatever context it
// is given (the kit's strokes take the caps earlier calls left), and leaves
// the context as it found it.
template <void (*Paint)(cairo_t*, int, int)>
void fresh(cairo_t* cr, int a, int b) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    Paint(cr, a, b);
    cairo_new_path(cr);
    cairo_restore(cr);
}

}  // namespace

// Slots in level order; the swarm queen answers every slot outside 0..8,
// negative ones included.
SpritePainter beastPainterW9(int slot) {
    using namespace eater;
    static constexpr SpritePainter p[9] = {
        fresh<paintAnteater>,     fresh<paintShrew>,    fresh<paintWoodpecker>,
        fresh<paintSwallow>,      fresh<paintMantisShrimp>, fresh<paintPangolin>,
        fresh<paintAardvark>,     fresh<paintHydra>,    fresh<paintFrogKing>,
    };
    return static_cast<unsigned>(slot) <= 8 ? p[slot] : fresh<paintSwarmQueen>;
}

}  // namespace gfx
