// Small marks under a clip, at the price they need. A part that clips to
// its outline and then strews hundreds of small strokes over its box
// (scales, hairs) pays cairo's full price for each: the stroke is cut
// against the whole outline, even where it lies wholly inside, and even
// where it lies wholly outside and changes no pixel. A ClipScope keeps the
// outline it clips to on the context; clipFit then tells where a mark near
// a point lies, so that a hidden one is left out and one wholly inside
// every clip is drawn unclipped (see Unclipped), with the same pixels.
// The outline lives on the context, so each painter thread has its own.
#pragma once

#include <cairo.h>

#include <vector>

namespace gfx {

// Clips cr to its current path, consuming it as cairo_clip does, and keeps
// that outline on cr until the scope ends. The caller's save and restore
// still own the clip itself: end the scope before restoring. Scopes nest;
// one that cannot be kept on cr (cairo out of memory) leaves the answers to
// the scope around it, if any.
class ClipScope {
public:
    explicit ClipScope(cairo_t* cr);
    ~ClipScope();
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

    enum class Fit { Hidden, Across, Inside };
    // See clipFit.
    Fit fit(double x, double y, double radius) const;

private:
    struct Pt {
        double x, y;
    };
    struct Rect {
        double x0, y0, x1, y1;
    };
    // Whether f(a, b) holds for any edge of the outline, each run closed.
    template <class F>
    bool anyEdge(F&& f) const;
    int winding(Pt p) const;
    Rect clipBox() const;
    bool nearEdge(Pt p, double r) const;

    cairo_t* cr_;
    const ClipScope* outer_;
    bool kept_ = false;
    bool known_ = false;  // the outline could be read
    bool evenOdd_ = false;
    std::vector<Pt> pts_;            // flattened, through the matrix at clip time
    std::vector<std::size_t> ends_;  // one past the last point of each closed run
    Rect box_{};                     // around pts_
    // The clip before this scope, through the same matrix, when it was a
    // union of rectangles (no clip is the target's extents); else empty.
    std::vector<Rect> before_;
    Rect clipped_{};  // the clip's extents just after this scope clipped
};

// Where ink within `radius` user units of (x, y) lies against the clip,
// with a margin of two pixels for antialiasing and flattening (at device
// scale 1 or more): Hidden, wholly outside the innermost scope's outline,
// so drawing it changes no pixel; Inside, wholly inside that outline and
// every clip before it, so that it may be drawn unclipped; else Across,
// which is also the answer when no scope is open.
ClipScope::Fit clipFit(cairo_t* cr, double x, double y, double radius);

// Lifts the clip for a mark that clipFit found Inside, until it ends; the
// context's other state (source, line width, matrix...) comes back with
// the clip, so set what the caller relies on after it.
class Unclipped {
public:
    explicit Unclipped(cairo_t* cr) : cr_(cr) {
        cairo_save(cr_);
        cairo_reset_clip(cr_);
    }
    ~Unclipped() { cairo_restore(cr_); }
    Unclipped(const Unclipped&) = delete;
    Unclipped& operator=(const Unclipped&) = delete;

private:
    cairo_t* cr_;
};

}  // namespace gfx
