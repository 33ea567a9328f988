// Leaving out marks that a clip hides. A part that clips to its outline and
// then strews hundreds of small strokes over its box (scales, hairs) pays
// cairo's full price for every stroke, also for those wholly outside the
// outline, which change no pixel. A ClipScope keeps the outline it clips to
// on the context; clipHides then tells whether a mark near a point can show.
// The outline lives on the context, so each painter thread has its own.
#pragma once

#include <cairo.h>

#include <vector>

namespace gfx {

// Clips cr to its current path, consuming it as cairo_clip does, and keeps
// that outline on cr until the scope ends. The caller's save and restore
// still own the clip itself: end the scope before restoring. Scopes nest;
// a scope that cannot be kept (cairo out of memory) only hides nothing.
class ClipScope {
public:
    explicit ClipScope(cairo_t* cr);
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

    // See clipHides.
    bool hides(double x, double y, double radius) const;

private:
    struct Pt {
        double x, y;
    };
    cairo_t* cr_;
    const ClipScope* outer_;
    bool kept_ = false;
    std::vector<Pt> pts_;                       // flattened, through the matrix at clip time
    std::vector<std::size_t> ends_;             // one past the last point of each closed run
    double x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;  // their box
};

// True when no ink within `radius` user units of (x, y) can change a pixel:
// that disc, grown by two pixels for antialiasing and flattening, lies
// wholly outside the innermost scope's outline (at device scale 1 or more).
// False when no scope is open, so a caller may always ask.
bool clipHides(cairo_t* cr, double x, double y, double radius);

}  // namespace gfx
