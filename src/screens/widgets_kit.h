// The widget kit's own building blocks, for widgets written beside it
// (value rows and the like): the focus and pointer protocol every widget
// follows, the plaque painter and the pulsing focus frame. Screens use
// widgets.h; only widget code includes this. Main thread only.
#pragma once

#include <cairo.h>

#include "app/ctx.h"
#include "gfx/core/draw.h"
#include "gfx/core/pixelmemo.h"
#include "screens/widgets.h"

namespace ui::kit {

// Takes the next focus index of the group and tells whether it is focused.
// A focused widget inside a scroll area that the keys just reached asks the
// area to reveal r (content coordinates).
bool takeFocus(Focus& focus, const gfx::Rect& r);
// The pointer is inside r: scroll-corrected, and only inside the viewport
// while a scroll area is open.
bool pointerIn(const app::Ctx& ctx, const gfx::Rect& r);
// This frame's release inside r, when no earlier widget took the click and
// no scroll drag runs; sets ctx.clickTaken when true.
bool takeClick(app::Ctx& ctx, const gfx::Rect& r);
// A scroll drag runs (or ended this frame): clicks are ignored.
bool scrollDragging();
bool hasKey(const app::Ctx& ctx, app::UiKey key);

// Plaque states (part of the cache key) and styles.
enum PlaqueState : int { Plain = 0, Hot = 1, Pressed = 2, Disabled = 3 };
int plaqueStyle(Style style);  // 1 Primary, 2 Quiet, 0 otherwise
// A carved plaque filling w x h of cr's units, drawn in plaque units of
// w / scale x h / scale (scale is the UI scale).
void paintPlaque(cairo_t* cr, double w, double h, double scale, int style, int state);
// The most a button at r paints outside r when unfocused (hover glow,
// antialiasing); a focused one adds its frame.
gfx::Rect buttonReach(const gfx::Rect& r, double u);
// The kept pixels of the widgets drawn the same frame after frame (tests
// count their replays).
gfx::PixelMemo& buttonMemo();
// The pulsing gold frame around r; arrows bob at its sides when asked and
// r is at least 22u high.
void focusRing(cairo_t* cr, const app::Ctx& ctx, const gfx::Rect& r, double radius, bool arrows);

// The slider's track in a row, and the gold fill of value v in it (never
// narrower than the track is high, so a small value still shows).
gfx::Rect sliderTrack(const gfx::Rect& row, double u);
gfx::Rect sliderFill(const gfx::Rect& track, double v, double u);
// The choice box of n options in a row.
gfx::Rect choiceBox(const gfx::Rect& row, int n, double u);

}  // namespace ui::kit
