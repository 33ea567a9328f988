// What the files of the ornamental text share (not part of the kit's
// interface). One text, from the call to its pixels:
//   ornament_text.cpp      text and measure: live, copied from a kept
//                          picture, or composited through a fading text's masks
//   ornament_fonts.cpp     the layouts and font maps it is shaped on, and
//                          shrink-to-fit; the painting thread's layouts too
//   ornament_ink.cpp       the ink factories and the layers an ink paints
//                          on a text's outline
//   ornament_pictures.cpp  the cache of finished texts and of fading texts'
//                          layer masks, and how both are painted
//   ornament_painter.cpp   the thread that paints pictures ahead of the
//                          frame that draws them
// The shapes (ornament_shapes.cpp) and the wood panel (wood.cpp) share
// nothing of this.
//
// Main thread only, except where a function says the painting thread may
// call it.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gfx/hud/ornament.h"

namespace gfx::orn::detail {

// -- Layouts and fonts (ornament_fonts.cpp) ---------------------------------

// A text laid out at its fitted size: the layout (set to the text) and its
// box in Pango's integer pixels.
struct Fitted {
    PangoLayout* layout;
    double size;
    int w, h;
};

// The one cached layout for cr, set to s at px pixels in weight bold; it
// stays the cache's.
PangoLayout* hudLayout(cairo_t* cr, const std::string& s, double px, bool bold);
// Shrink-to-fit, leaving the layout set to the text at the final size.
Fitted fitted(cairo_t* cr, const std::string& s, double size, double maxWidth, bool bold);

// What the runs of a text laid out with the whole list came from: their
// families and fonts, read on the thread that laid it out (either may) for
// the main thread to note.
struct LaidRuns {
    std::vector<std::string> families;               // as Pango names them
    std::vector<std::pair<std::string, int>> fonts;  // each run's file and face
    bool foreign = false;  // a glyph no font had, or a font outside fontconfig's
};
LaidRuns laidRuns(PangoLayout* layout);
// Main thread: notes the runs of s laid out with the whole list at px, as
// a layout here would have them noted (see hudLayout); the painting thread's
// texts learn their families this way.
void noteLaidRuns(const std::string& s, double px, bool bold, const LaidRuns& runs);

struct PickedCopy;

// The fonts a text is laid out with on the painting thread, as the main
// thread would lay it out now (see hudLayout): a text seen at two sizes
// names only its own families, sorted among the picked fonts.
struct AheadFonts {
    std::string family;                        // empty: the whole list
    std::shared_ptr<const PickedCopy> picked;  // null: the system's fonts
};

// Main thread: the fonts for s in weight bold as they are now.
AheadFonts aheadFontsFor(const std::string& s, bool bold);
// The painting thread: a new layout of s at px on that thread's font maps;
// the caller releases it.
PangoLayout* painterLayout(cairo_t* cr, const std::string& s, double px, bool bold, const AheadFonts& fonts);

// -- The layers of an ink (ornament_ink.cpp) --------------------------------

// The outline of a laid-out text with its box's top-left corner at
// (x, top), the glyphs at round(x); the caller destroys it.
cairo_path_t* glyphPath(cairo_t* cr, PangoLayout* layout, double x, double top);
// The gold ink's gloss: a white band over the top of a text's box (top,
// h tall), brightest a little above its foot; the masks' copy of a fading
// text sets the same.
constexpr double kGlossBand = 0.52;
void setGloss(cairo_t* cr, double top, double h, double alpha);
// Paints the layers of a text's outline whose box has its top-left corner
// at (x, top); the gloss band starts 4 px left of x.
void paintLayers(cairo_t* cr, const cairo_path_t* glyphs, double x, double top, double w, double h, double size,
                 const Ink& ink);

// -- Pictures of finished texts (ornament_pictures.cpp) ---------------------

// The coverage of each layer of a fading text, in paintLayers' order.
enum Layer { ShadowStroke, ShadowFill, Outline, Body, Gloss, kLayers };

struct TextPicture {
    cairo_surface_t* surface = nullptr;  // the finished text, or
    cairo_surface_t* masks[kLayers] = {};  // a fading text's layers (A8; null: no such layer)
    int ox = 0, oy = 0;  // device pixel of the text's origin inside the surface
    int width = 0, height = 0;
    double w = 0, h = 0;  // the text's box, user units
    std::int64_t tick = 0;
    std::int64_t frame = 0;  // the GPU layer's frame at the last use
};

void release(TextPicture& p);

// Pictures fit where the user units map to whole device pixels without
// rotation, the ink is opaque and nothing changes how the layers combine.
bool pictureFits(cairo_t* cr, const cairo_matrix_t& m, double x, double y, const Ink& ink);
// The font options a layout on cr is shaped with: the target's, overridden
// by the context's; the caller destroys them.
cairo_font_options_t* fontOptionsOf(cairo_t* cr);
// The key of a text's picture, or faded of its layers' masks (which do not
// depend on the ink's alpha).
std::string pictureKey(cairo_t* cr, const cairo_matrix_t& m, const std::string& s, double size, double maxWidth,
                       const Ink& ink, bool faded = false);
// Whether the cache holds the picture of key.
bool pictureKept(const std::string& key);

// A fitted text's outline drawn on the given context (a picture's or a
// mask's), which the caller destroys.
using GlyphsOn = std::function<cairo_path_t*(cairo_t*)>;
// The fitted text f at the origin in a fresh surface at cr's scale, or the
// coverage of its layers on alpha-only surfaces (the painting thread calls
// both too); an empty picture when cairo cannot make one.
TextPicture paintFitted(cairo_t* cr, const cairo_matrix_t& m, const Fitted& f, const Ink& ink,
                        const GlyphsOn& glyphsOn);
TextPicture paintFittedMasks(cairo_t* cr, const cairo_matrix_t& m, const Fitted& f, const Ink& ink,
                             const GlyphsOn& glyphsOn);

// The picture (or, faded, the layer masks) of a text, painted on first use;
// unless paint, only one kept or painted ahead. Null when there is none.
const TextPicture* picture(cairo_t* cr, const cairo_matrix_t& m, const std::string& s, double size, double maxWidth,
                           const Ink& ink, bool faded, bool paint = true);

// -- Drawing (ornament_text.cpp) --------------------------------------------

// Whether cr draws paths as the masks were painted (tolerance, fill rule).
bool masksDrawOn(cairo_t* cr);

// -- Painting ahead (ornament_painter.cpp) ----------------------------------

// The picture painted ahead as key, now the caller's. One being painted
// is waited for: it is done sooner than painting it here would be, and
// the wait costs this thread nothing. One still queued is withdrawn and
// empty returned, for the caller to paint.
TextPicture takeAhead(const std::string& key);

}  // namespace gfx::orn::detail
