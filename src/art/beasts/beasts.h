// The beast painters: every beast picture, the pictures of detachable parts
// and their cut-outs, the bones of the rigged beast and the pieces the
// hand-built beasts are assembled from, plus the lookups the play field
// needs to ask for them. Every painter is a deterministic SpritePainter
// centred on the origin in the units of the sprite size its caller passes to
// gfx::painted; each piece's origin is the point the body drawing places.
// Pure cairo code on the caller's context: any thread, painter threads
// included.
#pragma once

#include <cairo.h>

#include "gfx/core/sprites.h"

namespace gfx {

// ---- lookups ---------------------------------------------------------------

// Painter of a beast index (world = beast / 10; below 0 as world 0, above 99
// as world 9), used as painted("beast", beastPainter(b), variant, b, size,
// density): variant 0 the whole beast, 1 and 2 the segment and tail pictures
// of beasts with satellites, 3 the star urchin's fight look.
SpritePainter beastPainter(int beast);
// 3 for "beast.starurchin", 0 for every other beast.
int beastFightVariant(int beast);
// Bit i set for each part (at most 32) painted into the beast picture itself.
unsigned paintedPartsMask(int beast);
// Size of the "bpiece" picture of a painted-in part (1.3 x 2.2 x its radius);
// 0 when the part does not exist or is a sprite of its own.
double pieceBox(int beast, int piece);
// max(length, width) + 34 of that bone of the beast's skeleton; 0 without a
// skeleton or for a bone out of range.
double rigBoneBox(int beast, int bone);

// ---- painters of the generic beast drawing (sprite name in quotes) ---------

// "bpart" 64: a detachable part of game::PartKind in the world's colours.
void paintBeastPart(cairo_t* cr, int partKind, int world);
// "barrel" 64: the gun barrel of a turret part (b ignored).
void paintBeastBarrel(cairo_t* cr, int world, int b);
// "bpiece": the beast picture within 1.3 x the part's radius of the part,
// the part centre at the origin; nothing when the part does not exist.
void paintBeastPiece(cairo_t* cr, int piece, int beast);
// "beastpeek": only the head of the fight picture shows, faded out from
// 0.11 to 0.2 of the beast's size around (0, -0.34 size) (b ignored).
void paintBeastPeek(cairo_t* cr, int beast, int b);
// "beastcut": the fight picture with the parts of lostMask left out.
void paintBeastCut(cairo_t* cr, unsigned lostMask, int beast);
// "rig": one bone of a rigged beast (nothing for beasts without bones).
void paintRigBone(cairo_t* cr, int bone, int beast);
// "camelleg", "coonpack" (0 pack, 1 lid, 2 contents), "scorptail"
// (0 segment, 1 sting); the unnamed ints are ignored.
void paintCamelLeg(cairo_t* cr, int a, int b);
void paintRaccoonPack(cairo_t* cr, int part, int b);
void paintScorpTail(cairo_t* cr, int part, int b);

// ---- pieces of the hand-built beasts (mirror != 0: mirrored left-right) -----

void paintHyenaHead(cairo_t* cr, int layer, int mirror);      // 0 head, 1 lower jaw, 2 open mouth
void paintHyenaFang(cairo_t* cr, int lower, int b);           // upper 0, lower 1
void paintBisonBody(cairo_t* cr, int part, int mirror);       // 0 body, 1 head
void paintBisonLeg(cairo_t* cr, int leg, int b);              // 0, 1
void paintRatProfile(cairo_t* cr, int part, int mirror);      // body, front leg, hind leg, tail, marked tail
void paintRaccoonProfile(cairo_t* cr, int part, int mirror);  // body, front leg, hind leg, tail
void paintCatLying(cairo_t* cr, int part, int b);             // body, head, pupil, paws
void paintCrowProfile(cairo_t* cr, int part, int mirror);     // body, head, legs, wing
void paintOpossumProfile(cairo_t* cr, int part, int mirror);  // body, front, hind, bare tail, furred tail
// 0 body, 1 head, 2 head overlay, 3 collar stud, 4 collar, 5 chain link,
// 6 post, 7 leg (b -1 left, +1 right).
void paintBulldogFront(cairo_t* cr, int part, int b);
// 0 body, 5 open mouth, 6 surfacing, 7 surfacing open mouth, 1 front leg,
// 2 hind leg, 3 tail.
void paintOtterProfile(cairo_t* cr, int part, int mirror);
void paintOtterFront(cairo_t* cr, int part, int b);           // body, head, open head, paw
void paintRhinoProfile(cairo_t* cr, int part, int mirror);    // body, head, front leg, hind leg
// 0 torso, 1 head, 4 neck, 5 leg; 2 and 3 the antlers from above and below,
// b 1 left, 0 right.
void paintStagFront(cairo_t* cr, int part, int b);

}  // namespace gfx
