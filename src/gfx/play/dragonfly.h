// The player's dragonfly as sprite painters: its body, and the whole
// creature with its wings spread at rest (window icon, menus, the extra-life
// item). Pure cairo on the caller's context: any thread.
#pragma once

typedef struct _cairo cairo_t;

namespace gfx {

// The body, head toward -y, about 80 units long; level 0..7 (weapon level
// - 1), weapon 0..7 its accent colour.
void paintDragonfly(cairo_t* cr, int level, int weapon);
// The body over its spread wings, in the same units; level -1 in menus.
// Changes nothing outside the cairo context.
void paintDragonflyStill(cairo_t* cr, int level, int weapon);
// What paintDragonflyStill paints lies within this many units of the
// origin along each axis, at every level and weapon (the widest wings
// reach 51): a drawing of it may be held to that square.
inline constexpr double kDragonflyStillReach = 60;

}  // namespace gfx
