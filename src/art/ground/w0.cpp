// The Coral Coast ground tile: the two sections in reach, the pixel pass,
// the objects in four passes with the wave crests after the first, and the
// level's grade over all of it.
#include <cmath>

#include "art/ground/ground.h"
#include "art/ground/w0_draw.h"

namespace gfx::w0 {

namespace {

// The tint of each level's place in the world.
constexpr std::uint32_t kGrade[10] = {0xf4f0e8, 0xf0f2f2, 0xf6ead8, 0xe6eef2, 0xf2ece4,
                                      0xece8f0, 0xf6e6d6, 0xe8f0ea, 0xf0eadc, 0xe4e8ee};

// How far beyond its anchor (stage y) an object may draw.
double reachOf(const Obj& o) {
    // paintPass adds this margin on both sides of the anchor when it culls. Too small a value cuts
    // an object off at a tile seam, because the neighbouring tile would skip its share; too large
    // a value only costs time.
    switch (o.kind) {
        case ObjKind::Path: return std::hypot(o.x2 - o.x, o.y2 - o.y) + 8;
        case ObjKind::Wreck: return 1.6 * o.size + 20;
        case ObjKind::Jetty: return o.size + 16;
        case ObjKind::Lighthouse: return 160;  // its beam, whatever its size
        default: return 1.6 * o.size + 10;
    }
}

}  // namespace

// Sections are 1200 units long, and the range asked for is the tile with 400 units of margin on
// either side, which spans two sections. Tile 0 gets sections -1 and 0; tile 2 (T = 800) gets
// floor(400 / 1200) = 0 and floor(1600 / 1200) = 1. The floor, not a cast, keeps negative
// distances in the right section.
World worldOf(int level, int tile) {
    const double T = 400.0 * tile;
    World w;
    w.first = static_cast<std::int32_t>(std::floor((T - 400) / 1200));
    const int last = static_cast<int>(std::floor((T + 800) / 1200));
    for (int s = w.first; s <= last; ++s) w.sections.push_back(buildSection(level, s));
    return w;
}

// The double remainder keeps the index in 0..9 for negative levels too: -1 gives 9.
std::uint32_t gradeOf(int level) { return kGrade[((level % 10) + 10) % 10]; }

// Pass 0 is painted before the wave crests, passes 1 to 3 after them, so a later pass covers an
// earlier one. Trees, palms and the lighthouse fall to the default, on top.
int passOf(ObjKind kind) {
    switch (kind) {
        case ObjKind::BigFish:
        case ObjKind::Kelp:
        case ObjKind::Coral:
        case ObjKind::Fish:
        case ObjKind::Turtle:
        case ObjKind::Starfish:
        case ObjKind::Cannon: return 0;
        case ObjKind::Wreck:
        case ObjKind::Rock:
        case ObjKind::Driftwood:
        case ObjKind::Buoy:
        case ObjKind::Boat:
        case ObjKind::Jetty:
        case ObjKind::Barrel:
        case ObjKind::Crate:
        case ObjKind::Roots: return 1;
        case ObjKind::Path:
        case ObjKind::Garden:
        case ObjKind::NetRack:
        case ObjKind::House: return 2;
        default: return 3;
    }
}

// Within a pass the order is section by section, then the order in which the builder pushed the
// objects.
void paintPass(cairo_t* cr, const World& w, int tile, int pass, ObjDraw draw) {
    const double T = 400.0 * tile, top = T + 400;
    for (const Section& s : w.sections)
        for (const Obj& o : s.objs) {
            if (passOf(o.kind) != pass) continue;
            const double R = reachOf(o);
            const double lo = o.kind == ObjKind::Path ? std::min(o.y, o.y2) : o.y;
            const double hi = o.kind == ObjKind::Path ? std::max(o.y, o.y2) : o.y;
            if (hi + R < T || lo - R > top) continue;
            // A path has two ends in stage units, so it is drawn without a translated origin and
            // converts them itself with the help of top.
            if (o.kind == ObjKind::Path) {
                draw(cr, o, s, top);
                continue;
            }
            cairo_save(cr);
            // Puts the origin on the anchor and flips stage y: in tile 2, top is 1200, so an
            // object at y 900 lands at 300.
            cairo_translate(cr, o.x, top - o.y);
            draw(cr, o, s, top);
            cairo_restore(cr);
        }
}

void paintObject(cairo_t* cr, const Obj& o, const Section& s, double top) {
    switch (o.kind) {
        case ObjKind::BigFish: paintBigFish(cr, o); break;
        case ObjKind::Kelp: paintKelp(cr, o); break;
        case ObjKind::Coral: paintCoral(cr, o); break;
        case ObjKind::Fish: paintFish(cr, o); break;
        case ObjKind::Turtle: paintTurtle(cr, o); break;
        case ObjKind::Starfish: paintStarfish(cr, o); break;
        case ObjKind::Wreck: paintWreck(cr, o); break;
        case ObjKind::Cannon: paintCannon(cr, o); break;
        case ObjKind::Rock: paintRock(cr, o); break;
        case ObjKind::Driftwood: paintDriftwood(cr, o); break;
        case ObjKind::Buoy: paintBuoy(cr, o); break;
        case ObjKind::Boat: paintBoat(cr, o); break;
        case ObjKind::Jetty: paintJetty(cr, o); break;
        case ObjKind::Barrel: paintBarrel(cr, o, false); break;
        case ObjKind::Crate: paintBarrel(cr, o, true); break;
        case ObjKind::Roots: paintRoots(cr, o, s); break;
        case ObjKind::Path: paintPath(cr, o, top); break;
        case ObjKind::Garden: paintGarden(cr, o); break;
        case ObjKind::NetRack: paintNetRack(cr, o); break;
        case ObjKind::House: paintHouse(cr, o); break;
        case ObjKind::Tree: paintTree(cr, o); break;
        case ObjKind::Palm: paintPalm(cr, o); break;
        case ObjKind::Lighthouse: paintLighthouse(cr, o); break;
        default: break;  // a kind from a later layout draws nothing
    }
}

// One World serves the pixel fill and the passes, so objects and terrain agree.
void paintTile(cairo_t* cr, int level, int tile, double pixelSize, ObjDraw draw) {
    const World w = worldOf(level, tile);
    fillPixels(cr, w, tile, pixelSize, level);
    paintPass(cr, w, tile, 0, draw);
    paintCrests(cr, w, tile, level);
    for (int pass = 1; pass <= 3; ++pass) paintPass(cr, w, tile, pass, draw);
    const std::uint32_t grade = gradeOf(level);
    cairo_save(cr);
    // Multiplying only darkens: level 0's red, 0xf4, scales by 244 / 255 = 0.957. It has to come
    // last to tint objects and ground alike, and the save and restore keep the operator from
    // leaking out.
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_rgba(cr, ((grade >> 16) & 0xFF) / 255.0, ((grade >> 8) & 0xFF) / 255.0, (grade & 0xFF) / 255.0,
                          1);
    cairo_rectangle(cr, 0, 0, 600, 400);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace gfx::w0

namespace gfx {

void paintGroundW0(cairo_t* cr, int level, int tile, double pixelSize) {
    w0::paintTile(cr, level, tile, pixelSize, w0::paintObject);
}

}  // namespace gfx
