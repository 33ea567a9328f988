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

// ---- dispatch --------------------------------------------------------------

// Painter of a beast index, never null: 0..99 is world x 10 + slot, -9..-1
// reach world 0 with a negative slot, below that world 0 with slot i % 10,
// from 100 on world 9 with slot i % 10. Used as painted("beast",
// beastPainter(b), variant, b, size, density): variant 0 the whole beast, 1
// and 2 the segment and tail pictures of beasts with satellites, 3 the star
// urchin's fight look. Every beast painter draws centred within +-size/2,
// is a pure function of its ints and leaves the context as it found it.
SpritePainter beastPainter(int beast);
// The world selectors, never null. Worlds 0, 2, 6 and 9 give slots 0..8
// from a table and their tenth painter for any other slot (negative ones
// too); the other worlds clamp the slot to 0..9.
SpritePainter beastPainterW0(int slot);
SpritePainter beastPainterW1(int slot);
SpritePainter beastPainterW2(int slot);
SpritePainter beastPainterW3(int slot);
SpritePainter beastPainterW4(int slot);
SpritePainter beastPainterW5(int slot);
SpritePainter beastPainterW6(int slot);
SpritePainter beastPainterW7(int slot);
SpritePainter beastPainterW8(int slot);
SpritePainter beastPainterW9(int slot);
// 3 for "beast.starurchin", 0 for every other beast: the variant its fight
// picture is painted with.
int beastFightVariant(int beast);
// True for "beast.nautilus", whose painter leaves its lost parts out by
// itself (it reads beastLostMask), so its cut-out gets no holes.
bool beastCutsSelf(int beast);
// The cut-out's lost-part mask while paintBeastCut runs the beast's painter
// on this thread, 0 at every other moment. Each thread has its own: the
// painter threads cut out two beasts at once. constinit for the reason
// beastKitDraws is (kitdraws.h).
extern thread_local constinit int beastLostMask;

// ---- lookups ---------------------------------------------------------------

// Bit i set for each part (at most 32) painted into the beast picture itself;
// the scan stops at the first part that does not exist.
unsigned paintedPartsMask(int beast);
// Size of the "bpiece" picture of a painted-in part (1.3 x 2.2 x its radius);
// 0 when the part does not exist or is a sprite of its own.
double pieceBox(int beast, int piece);
// max(length, width) + 34 of that bone of the beast's skeleton; 0 without a
// skeleton or for a bone out of range.
double rigBoneBox(int beast, int bone);

// ---- painters of the generic beast drawing (sprite name in quotes) ---------

// "bpart" 64: a detachable part of game::PartKind (the low 8 bits of
// partKind; 8 and above a plain shell) in the colours of the world (clamped
// to 0..9). Shown at 2.6 x the part's radius.
void paintBeastPart(cairo_t* cr, int partKind, int world);
// "barrel" 64: the gun barrel of a turret part (b ignored).
void paintBeastBarrel(cairo_t* cr, int world, int b);
// "bpiece": the beast picture within 1.3 x the part's radius of the part,
// the part centre at the origin; nothing when the part does not exist.
void paintBeastPiece(cairo_t* cr, int piece, int beast);
// "beastpeek": only the head of the fight picture shows, faded out from
// 0.11 to 0.2 of the beast's size around (0, -0.34 size) (b ignored).
void paintBeastPeek(cairo_t* cr, int beast, int b);
// "beastcut": the fight picture with a burnt hole for every painted part in
// lostMask (its bits taken unsigned; the caller has ANDed it with
// paintedPartsMask), and the bits of limbs the holes cut loose dropped when
// the target is an ARGB32 image surface.
void paintBeastCut(cairo_t* cr, int lostMask, int beast);
// "rig" at rigBoneBox(beast, bone): one bone of a rigged beast; only world
// 1 has one (the fennec), every other beast paints nothing.
void paintRigBone(cairo_t* cr, int bone, int beast);
// The world-1 bone painter behind paintRigBone.
void paintRigBoneW1(cairo_t* cr, int bone, int beast);
// The still pictures of world 1's slots 7 and 8, built from the pieces
// below; neither int is read.
void hyenaPortrait(cairo_t* cr, int a, int b);
void buffaloPortrait(cairo_t* cr, int a, int b);
// "camelleg", "coonpack" (0 bag, 1 lid turning about (-30, -22), 2 the
// banded tube rising from (0, 0)), "scorptail" (0 segment, 1 sting); the
// unnamed ints are ignored.
void paintCamelLeg(cairo_t* cr, int a, int b);
void paintRaccoonPack(cairo_t* cr, int part, int b);
void paintScorpTail(cairo_t* cr, int part, int b);

// ---- pieces of the hand-built beasts (mirror != 0: mirrored left-right) -----

// The first int picks the piece (a value naming none: the main piece, with
// its own seed); the pieces are drawn in their play-field sprite's units.
// "hyhead" 330: 0 head (the neck cut at the left edge), 1 lower jaw, 2 mouth
// inside; all turn about the hinge (-40, 14).
void paintHyenaHead(cairo_t* cr, int layer, int mirror);
// "hyfang" 24: lower != 0 the upper fang flipped upside down.
void paintHyenaFang(cairo_t* cr, int lower, int b);
// "bison": 0 body (270), 1 head (300, in the body's units: alone it spans
// x 74..146 with its hairs), turning about (82, 6); "bisonleg" 80: 0 hind,
// any other the fore leg, hip at (0, -28).
void paintBisonBody(cairo_t* cr, int part, int mirror);
void paintBisonLeg(cairo_t* cr, int leg, int b);
// "ratp" 220: 0 body; "ratleg" 50: 1 fore, 2 hind leg, hip at (0, -16);
// "rattail" 20: 3 a tail disc, 4 one with a ring.
void paintRatProfile(cairo_t* cr, int part, int mirror);
// "coonp" 230: 0 body; "coonleg" 56: 1 front, 2 hind leg, turning about
// (0, -22); "coontail" 120: 3, its root at (48, 0).
void paintRaccoonProfile(cairo_t* cr, int part, int mirror);
// "catl": 0 body (520), 1 head and 3 open mouth (240); "catpupil" 24: 2 the
// slit pupil. The head's eyes have none of their own.
void paintCatLying(cairo_t* cr, int part, int b);
// "crowp" 220: 0 body; "crowhead" 180: 1; "crowlegs" 80: 2; "crowwing" 200:
// 3, the spread wing turning about the origin, its first feathers cut by
// the sprite's top.
void paintCrowProfile(cairo_t* cr, int part, int mirror);
// 0 body with head, 1 front leg, 2 hind leg, 3 pink and 4 dark tail disc
// (the discs never mirrored by the play field); any other part the body.
void paintOpossumProfile(cairo_t* cr, int part, int mirror);
// Seen from the front, never mirrored: 0 body with chest, 1 head, 2 open jaw,
// 3 collar spike, 4 collar, 5 chain link, 6 post, 7 leg (b < 0 the one on
// the -x side, else the +x one); any other part the body. Seeded with
// part + b, so b also varies the body's and head's hair.
void paintBulldogFront(cairo_t* cr, int part, int b);
// 0 body with head (any part not listed too), 5 the same with the mouth
// open, 6 and 7 head and shoulders only (right of x = 14), closed and open,
// 1 front leg, 2 hind leg, 3 tail.
void paintOtterProfile(cairo_t* cr, int part, int mirror);
// Standing, seen from the front: 0 torso, 2 open head, 3 paw, any other
// part the closed head; b is ignored.
void paintOtterFront(cairo_t* cr, int part, int b);
// 0 body with tail, 1 head with horns (both about the neck point (38.4, -28)
// of the 270-unit sprite), 2 near leg, 3 far leg (80 units, hip at (0, -28)).
void paintRhinoProfile(cairo_t* cr, int part, int mirror);
// 0 body (any part not listed too), 1 head, 4 neck, 5 foreleg; 2 the antler
// and 3 the same upside down, their base at (-100, 110) and (-100, -110),
// mirror 1 the left one.
void paintStagFront(cairo_t* cr, int part, int mirror);

}  // namespace gfx
