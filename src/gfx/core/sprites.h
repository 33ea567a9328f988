// Named sprites: small cairo pictures painted once by a painter function and
// kept as GPU textures under "spr:name:a:b:size10:px" keys, drawn at
// play-field positions through a View. Also the colour tables that painters
// and drawers share, and the painters of the effect, item, shot, option, enemy and bullet sprites.
//
// Threads: painted, paintedBlocky and the blits are main-thread only (they use
// the texture cache and the renderer). The painters and paintSprite are pure
// cairo code and may run on any thread on a context of their own.
//
// A painter draws centred on the origin in its own units; `size` of those
// units spans the whole texture. The painter is not part of the key: the
// name and the two ints must carry everything that selects the picture.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <cstdint>

#include "game/vec2.h"
#include "gfx/core/view.h"

namespace gfx {

using SpritePainter = void (*)(cairo_t* cr, int a, int b);

// ---- cached sprites (main thread) ------------------------------------------

// The texture of painter(a, b) with `size` painter units drawn at `density`
// logical pixels per unit; its edge is 2 x lround(0.5 x gpuScale x size x
// density) device pixels, at least 4. Painted now on a miss. Null without a
// renderer, on an SDL failure, or when the painter leaves cairo in an error
// state or unbalanced (logged as "[sprite] <key>: ..."; nothing is cached).
SDL_Texture* painted(const char* name, SpritePainter painter, int a, int b, double size,
                     double density);
// The same texture for painters far too costly for a frame (per-pixel
// globes): when it is not cached yet, painting is queued on the painter
// threads (urgent jobs first) and null is returned until a later frame's
// pump has uploaded it. Callers draw without it meanwhile and ask again.
SDL_Texture* paintedAsync(const char* name, SpritePainter painter, int a, int b, double size,
                          double density, bool urgent);
// The same for pixel art: the edge is px device pixels (at least 2), the key
// prefix "blk:", and the texture samples nearest-neighbour when scaled.
SDL_Texture* paintedBlocky(const char* name, SpritePainter painter, int a, int b, double size,
                           int px);

// Painting ahead: while a PaintAhead lives, drawing code run over sample
// records draws nothing and paints nothing on the main thread. A sprite
// painted, paintedAsync or paintedBlocky would have to paint is queued on
// the painter threads instead (not urgent, in the order asked), and all
// three return null. So the drawing code itself says what
// a screen or level will need, at the sizes it will ask for. A painted miss
// later takes a queued job back or waits for one already painting, so
// nothing is painted twice and nothing draws missing. Does not nest.
class PaintAhead {
public:
    PaintAhead();
    ~PaintAhead();
    PaintAhead(const PaintAhead&) = delete;
    PaintAhead& operator=(const PaintAhead&) = delete;
    // Jobs queued by this scope so far.
    int queued() const { return queued_; }

private:
    friend struct AheadAccess;
    int queued_ = 0;
};

// Paints painter(cr, a, b) with its origin at the middle of the w x h box at
// cr's user origin and `size` units spanning the box. Returns
// CAIRO_STATUS_SUCCESS with cr's state as it was, the error the painter left
// cr in, or CAIRO_STATUS_INVALID_RESTORE when its saves and restores do not
// pair up; after a failure cr is of no further use.
cairo_status_t paintSprite(cairo_t* cr, SpritePainter painter, int a, int b, double size, double w,
                           double h);

// ---- world-space blits (main thread) -----------------------------------------
// Centred on the field position pos, `size` field units wide times sx and sy,
// rotated by angleDeg (clockwise) about the centre. Null texture: nothing.

void blit(SDL_Texture* texture, const View& view, game::Vec2 pos, double size, double angleDeg,
          double alpha, double sx = 1, double sy = 1);
// Additive, tinted by rgb x alpha.
void blitAdd(SDL_Texture* texture, const View& view, game::Vec2 pos, double size, double angleDeg,
             unsigned rgb, double alpha, double sx = 1, double sy = 1);
// A black shadow offset by (+16, +26) field units, size x s units square.
void blitShadow(SDL_Texture* texture, const View& view, game::Vec2 pos, double size,
                double angleDeg, double alpha, double s = 1);

// ---- shared tables -----------------------------------------------------------
// Indices are clamped into the table; colours are 0xRRGGBB.

unsigned weaponColor(int weapon);     // main weapon 0..7
unsigned bulletColor(int colour);     // enemy bullet colour 0..4
unsigned worldGlow(int world);        // world 0..9

// ---- effect and item painters ------------------------------------------------
// Name, a, b and painted extent as the callers use them:
//   "glow", "light", "spark", "beam" (64), "ring", "wave" (128): a, b ignored;
//   "smoke"/"cloud", "dust", "swirl" (64): a variant 0..3;
//   "debris" (24), "fireball" (64): a variant 0..5;
//   "item" (40): a item kind 0..10 (low byte; above 10 draws nothing),
//     b weapon 0..7 for kind 0, sub-weapon 0..3 for kind 3, else 0.
// Effect sprites are white or grey for tinted blits; items carry colour.

void paintGlow(cairo_t* cr, int a, int b);
void paintLight(cairo_t* cr, int a, int b);
void paintSpark(cairo_t* cr, int a, int b);
void paintRing(cairo_t* cr, int a, int b);
void paintSmoke(cairo_t* cr, int a, int b);
void paintDust(cairo_t* cr, int a, int b);
void paintSwirl(cairo_t* cr, int a, int b);
void paintDebris(cairo_t* cr, int a, int b);
// Writes the target image surface's pixels directly, spanning all of it
// whatever the transformation; draws nothing on other surfaces.
void paintFireball(cairo_t* cr, int a, int b);
void paintBeam(cairo_t* cr, int a, int b);
void paintWaveArc(cairo_t* cr, int a, int b);
void paintItem(cairo_t* cr, int a, int b);
// The extra-life badge carries the player's dragonfly, which the play layer
// paints (a level, b weapon, centred in dragonfly units): main registers it
// before the first paint. Unset, the badge has no dragonfly. Any thread.
void setDragonflyPainter(SpritePainter painter);

// ---- shot, option and enemy painters -------------------------------------------
//   "shot" (64): a shot kind (low byte), b extra radius of the plain glow (0);
//   "opt" (30): a main weapon;
//   "enemy" (gfx::boxFor(a) in gfx/play/render.h): a enemy type 1..4 (other values: the spore), b world;
//   "pup" (48); "googly" (24): a 0 eyeball, else pupil;
//   "starfish" (120): a 0 body, 1 face, 2 pupil, else spiral eye; b body colour.

void paintShot(cairo_t* cr, int a, int b);
void paintOption(cairo_t* cr, int a, int b);
void paintEnemy(cairo_t* cr, int a, int b);
void paintArmadilloPup(cairo_t* cr, int a, int b);
void paintGoogly(cairo_t* cr, int a, int b);
void paintSpinStar(cairo_t* cr, int a, int b);

// ---- enemy bullets ------------------------------------------------------------
//   "bul" (32): a bullet shape 0..23 (5 and anything outside: nothing),
//   b colour index (clamped to 0..4).

void paintBulletCore(cairo_t* cr, int shape, int colourIndex);

}  // namespace gfx
