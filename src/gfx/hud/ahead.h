// Parts of the HUD painted ahead: a drawing on the overlay whose values are
// known before the frame's world is drawn is handed to a painter thread,
// which draws it with the same user units and clip on a surface as large
// as the overlay, so the same code on the same coordinates gives the same
// bytes. Where the overlay under it is still clear, its pixels are copied
// in; anywhere else (other values, a drawing under it, the job not yet
// started) the caller draws it in place.
//
// Main thread only; the painters run on the painter threads and must hold
// copies of all they read.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

namespace gfx::ahead {

// The overlay a drawing lands on: its size and its user units as the
// drawing starts. Empty (width 0) where painting ahead does not hold: not
// an ARGB32 image at device scale 1 without offset, inside a group, clipped,
// or drawing other than OVER with cairo's default antialiasing, tolerance,
// fill rule, line caps, joins and dashes (those a fresh context has).
struct Target {
    int width = 0, height = 0;
    cairo_matrix_t m{};
};
Target targetOf(cairo_t* cr);

// The key of a drawing: its name and the bytes of everything it draws from.
std::string key(const char* name, const std::string& bytes);

// Device pixels x0 <= x < x1, y0 <= y < y1 of the overlay.
struct Pixels {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
// The pixels a drawing held to cr's current clip may touch: the clip's
// extents rounded out to whole pixels, within the target; empty when none.
Pixels clipPixels(cairo_t* cr, const Target& t);

// Queues draw (its own clip and drawing, on a context with the target's user
// units) for the painter threads, to touch no pixel outside px. The key is
// remembered as asked for this frame; nothing when px reaches all four
// corners of the target.
void ask(const std::string& key, const Target& t, const Pixels& px, std::function<void(cairo_t*)> draw);

// Copies px of the drawing asked for as key this frame into cr's target,
// when its job is done and the target is clear under px but drawn on
// elsewhere; false when the caller draws it.
bool copy(cairo_t* cr, const std::string& key, const Pixels& px);

// Drawings copied in since the start (tests).
long copies();

// Forgets what was asked for: called as a frame starts asking.
void reset();

// Off, nothing is asked for (tests compare the two). On by default.
void enable(bool on);

}  // namespace gfx::ahead
