// stub: the insect painters of worlds 8 and 9 are not painted yet. Until
// they are, their real look tables point at this body: a segmented body in
// the world's colour shaped by the insect's role (crawler, flier, hoverer,
// shooter, guard) and its tier in dots.
#include <cairo.h>

#include <algorithm>

#include "art/insects/insects.h"
#include "art/insects/placeholder.h"
#include "gfx/core/paintkit.h"

namespace gfx {

namespace {

unsigned bodyColour(int world) {
    static constexpr unsigned k[] = {0x4A9A5A, 0xC08A40, 0x7A5A9A, 0x5A6AB0, 0x9AC8E0,
                                     0xB0402A, 0x5A9A3A, 0x8A8A98, 0xD0A070, 0x8A3A8A};
    return k[std::clamp(world, 0, 9)];
}

}  // namespace

// A placeholder body: head toward -y, the role sets the shape, the tier
// the number of marks. a is the index 0..14, b the world.
void paintInsectStub(cairo_t* cr, int a, int b) {
    const int index = std::clamp(a, 0, 14);
    const int role = index % 5, tier = index / 5;
    const unsigned c = pk::mix(bodyColour(b), 0x202020, 0.15 * role);
    const double len = role == 4 ? 22 : 18;      // guards are the bulkiest
    const double width = role == 0 ? 7 : 9 + role;  // crawlers are slim
    for (int i = 3; i >= 0; --i)
        pk::segment(cr, 0, -8 + i * len / 3, width - i * 1.2, len / 3, i % 2 ? c : pk::light(c, 0.15), 0);
    pk::segment(cr, 0, -len, width * 0.7, width * 0.6, pk::dark(c, 0.2), 0);
    pk::eye(cr, -0.45 * width, -len - 2, 2.6, worldGlow(b));
    pk::eye(cr, 0.45 * width, -len - 2, 2.6, worldGlow(b));
    for (int k = 0; k <= tier; ++k) pk::glowDot(cr, (k - tier * 0.5) * 5, 2, 2.2, 0xFFFFFF, 0.9);
    if (role == 3) pk::line(cr, 0, -len - 6, 0, -len - 14, 2, pk::light(c, 0.4), 1);
}

}  // namespace gfx
