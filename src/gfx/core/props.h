// The props beasts put into their arena and the objects they throw: towers,
// obelisk, spike nest, the hare statue, burrow holes, manholes, the trash
// can, the pigeon egg, the crow bomb, the space crab and the machine gun of
// a turret part. Deterministic SpritePainters centred on the origin, pure
// cairo: any thread. In the render core because the moon hare's beast
// painter draws the hare statue too.
#pragma once

#include <cairo.h>

namespace gfx {

// Stone and accent colour of a world (negative: world 0, above 9: world 9).
void worldStone(int world, unsigned* stone, unsigned* accent);
// Fills the current path as stone lit from the top left, for a shape of
// radius r centred on (x, y), then outlines it; the path is consumed.
void stoneAt(cairo_t* cr, double x, double y, double r, unsigned c);

// "tower" 80/240/420: a world; b the part: 1 obelisk, 2 spike nest, 3 hare
// statue, 4 its top, 5 and 6 those 1.75 times larger, else the tower head.
void paintTower(cairo_t* cr, int world, int part);
void paintObelisk(cairo_t* cr, int world);
void paintSpikeNest(cairo_t* cr, int world);
// 1 the top piece, any other value the whole statue.
void paintHareStatue(cairo_t* cr, int part);
// "burrow" 80 (a world), "manhole" 80, "egg" 32, "crowbomb" 56, "mg" 64.
void paintBurrowHole(cairo_t* cr, int world, int b);
void paintManhole(cairo_t* cr, int a, int b);
// "bin" 64: a 0 standing, else lying and rolled by b x 45 degrees.
void paintTrashCan(cairo_t* cr, int a, int b);
void paintPigeonEgg(cairo_t* cr, int a, int b);
void paintCrowBomb(cairo_t* cr, int a, int b);
// "crab" 48: pose 0 and 1 walking, 2 claws raised.
void paintSpaceCrab(cairo_t* cr, int pose, int b);
void paintMachineGun(cairo_t* cr, int a, int b);

}  // namespace gfx
