// stub: the insect painters of worlds 7-9 are not painted yet. Until they
// are, each of those worlds' tables holds placeholder looks: a segmented body in the
// world's colour shaped by the insect's role (crawler, flier, hoverer,
// shooter, guard), its index in dots, and plain wings. The signatures and
// the index rules are the ones the real tables keep.
#include <cairo.h>

#include <algorithm>

#include "art/insects/insects.h"
#include "gfx/core/paintkit.h"

namespace gfx {

namespace {

unsigned bodyColour(int world) {
    static constexpr unsigned k[] = {0x4A9A5A, 0xC08A40, 0x7A5A9A, 0x5A6AB0, 0x9AC8E0,
                                     0xB0402A, 0x5A9A3A, 0x8A8A98, 0xD0A070, 0x8A3A8A};
    return k[std::clamp(world, 0, 9)];
}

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

InsectLook stubLook(int world, int index, int fallback) {
    if (index < 0 || index > 14) index = fallback;
    const int role = index % 5, tier = index / 5;
    InsectLook look;
    look.paint = paintInsectStub;
    look.a = index;
    look.size = 44 + 8 * tier + (role == 4 ? 10 : 0);
    look.wingKind = (world + role) % 8;
    look.wingColor = pk::mix(0x9ADCFF, worldGlow(world), 0.3);
    look.wingCount = role == 0 ? 0 : (role == 4 ? 2 : 1 + tier % 2);
    look.wings[0] = {.x = 3, .y = -8, .length = 26, .aspect = 0.9, .angle = -10, .phase = 0};
    look.wings[1] = {.x = 3, .y = -2, .length = 22, .aspect = 0.8, .angle = 16, .phase = 0.2};
    look.flapRate = 10 + 2 * role;
    look.wobble = 0.02 + 0.01 * tier;
    return look;
}

}  // namespace

InsectLook insectLookW7(int index) { return stubLook(7, index, 14); }
InsectLook insectLookW8(int index) { return stubLook(8, index, 14); }
InsectLook insectLookW9(int index) { return stubLook(9, index, 4); }

}  // namespace gfx
