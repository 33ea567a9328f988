// stub: the arena props are plain stone discs until their painters land.
#include "gfx/core/props.h"

#include <algorithm>

#include "gfx/core/paintkit.h"

namespace gfx {

namespace {

void disc(cairo_t* cr, double r, unsigned c) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 6.283185307179586);
    pk::chitin(cr, c, -r, -r, r, r, 1);
}

}  // namespace

void worldStone(int world, unsigned* stone, unsigned* accent) {
    static constexpr unsigned st[] = {0xd8c8a8, 0xa8603a, 0x6a6878, 0x7a7488, 0xc8dcea,
                                      0x3a2a26, 0x5a6a3a, 0x8a8a92, 0xe0d0e8, 0x4a2a4a};
    static constexpr unsigned ac[] = {0x60d0ff, 0xffb040, 0xffd060, 0xb080ff, 0x80d8ff,
                                      0xff6020, 0x9aff60, 0x60e0ff, 0xff90d0, 0xffb030};
    const int w = std::clamp(world, 0, 9);
    *stone = st[w];
    *accent = ac[w];
}

void stoneAt(cairo_t* cr, double, double, double r, unsigned c) {
    pk::chitin(cr, c, -r, -r, r, r, 1.1);
}

void paintTower(cairo_t* cr, int world, int) {
    unsigned s, a;
    worldStone(world, &s, &a);
    disc(cr, 30, s);
}
void paintObelisk(cairo_t* cr, int world) { paintTower(cr, world, 1); }
void paintSpikeNest(cairo_t* cr, int world) { paintTower(cr, world, 2); }
void paintHareStatue(cairo_t* cr, int) { disc(cr, 40, 0xb4b8c8); }
void paintBurrowHole(cairo_t* cr, int, int) { disc(cr, 30, 0x3a2a1a); }
void paintManhole(cairo_t* cr, int, int) { disc(cr, 30, 0x4a4a52); }
void paintTrashCan(cairo_t* cr, int, int) { disc(cr, 23, 0x8a9098); }
void paintPigeonEgg(cairo_t* cr, int, int) { disc(cr, 11, 0xdfe8ee); }
void paintCrowBomb(cairo_t* cr, int, int) { disc(cr, 12, 0x4a4a56); }
void paintSpaceCrab(cairo_t* cr, int, int) { disc(cr, 13, 0xd04a34); }
void paintMachineGun(cairo_t* cr, int, int) { disc(cr, 9, 0x3a3e46); }

}  // namespace gfx
