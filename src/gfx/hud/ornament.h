// The ornament kit every screen and the HUD draw with: ornamental text and
// its inks, the gold, jewels, sparkles, vines, leaves, cartouches, padlocks
// and ribbons of the interface, the lacquered wood panel, and a small cache
// of cairo image surfaces for pictures that are drawn every frame.
//
// Main thread only: the text layout and the surface cache are unlocked
// process-wide state (the painter threads never draw text; textAhead's
// thread lays out on font maps of its own). Colours are
// packed 0xRRGGBB. Everything draws in the caller's current user units
// (callers translate and scale first). The shape functions set the source,
// line width and path as they draw and leave them set; vine also leaves the
// line cap round. leaf, padlock and ribbon save and restore around their own
// transforms; text restores everything it changed. The text's files and
// what each does for a call are mapped in ornament_internal.h.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "gfx/core/draw.h"

namespace gfx::orn {

// -- Ornamental text --------------------------------------------------------

// How a text is painted: a vertical three-colour gradient, an outline, an
// optional drop shadow and gloss band. A plain value; callers take one from
// a factory below and change single fields before drawing.
struct Ink {
    unsigned top = 0xFFFFFF;     // gradient colour at the top of the glyphs
    unsigned mid = 0xFFFFFF;     // ... in the middle
    unsigned bottom = 0xFFFFFF;  // ... at the bottom
    unsigned outline = 0x000000;
    double outlineWidth = 1.0;   // visible outline in pixels; 0: none
    bool shadow = true;          // drop shadow down and to the right
    bool gloss = false;          // white sheen over the upper half
    bool bold = true;            // weight 700 instead of 400
    double alpha = 1.0;          // opacity of every layer; <= 0 draws nothing
};

// Draws text and returns the pixel width drawn (0 when nothing was drawn:
// an empty text or ink.alpha <= 0). x is the left edge, middle or right
// edge by align; y is the vertical centre of the text's box. size is in
// pixels. A text wider than maxWidth (> 0) is shrunk in quarter-pixel steps,
// at most three times and never below 4 px, so it may still overflow.
// Cost: an opaque ink on a whole-pixel scale without rotation (the overlay)
// is painted once per text, size and ink and then copied (microseconds); a
// fading one there is composited from kept layer masks from its second call
// at that size on; anything else (a fractional scale, a clip) strokes its
// outline and shadow live every call, which costs a large fraction of a
// millisecond.
double text(cairo_t* cr, double x, double y, const std::string& s, double size, double maxWidth, Align align,
            const Ink& ink);
// Whether some pixel of an image surface is not clear: then cairo no longer
// takes it for a cleared surface, whose first drawing it composites by
// other arithmetic (as a copy). The scan stops at the first such pixel.
bool paintedOn(cairo_surface_t* target);
// The width text would draw with the same arguments (ink.alpha aside);
// 0 for an empty text.
double measure(cairo_t* cr, const std::string& s, double size, double maxWidth, const Ink& ink);
// Drops the pictures text keeps (tests, or to free their memory; the least
// recently used half also goes once 600 are kept or they pass 48 MB).
void dropTextPictures();
// A fading text (0 < alpha < 1) on the same terms, drawn a second time,
// keeps the coverage of each of its layers and composites its colours
// through them at each call's alpha, the same bytes as stroking it live;
// false strokes it live every call (tests compare the two).
void textMasks(bool on);
// A text laid out once names only the families its glyphs came from when
// it is laid out again (at another size: a new size is matched through
// fontconfig anew, which costs milliseconds with the whole list), and is
// matched among only the fonts its glyphs came from; false lays every text
// out with kUiFamily among all fonts (tests compare the two). Either call
// forgets the families noted so far.
void textFamilies(bool on);
// The family list text lays s out with in weight bold now: kUiFamily until
// its runs were seen at a second size, on either thread (tests).
std::string textFamilyList(const std::string& s, bool bold);
// Texts composited through masks since the start (tests).
long textMaskDraws();
// An opaque text's picture is blended onto a plain image surface by a loop
// of the kit's own, the bytes cairo's fill from it gives; false leaves
// every copy to cairo (tests compare the two).
void textCopies(bool on);
// Pictures blended by that loop since the start (tests).
long textCopyDraws();

// Has a thread of its own paint, ahead of the calls that draw them, the
// pictures text paints for s at each of sizes (opaque, on cr's scale and
// font options), and the masks a fading text is composited through at each
// of fading; text then copies a finished one instead of painting it.
// Sizes kept or asked for already are skipped; nothing is asked where text
// would not keep a picture. Main thread.
void textAhead(cairo_t* cr, const std::string& s, const std::vector<double>& sizes, double maxWidth, const Ink& ink,
               const std::vector<double>& fading = {});
// While a TextsAhead lives, text and measure draw and lay out nothing: each
// asks textAhead for the picture (fading, the masks) that text would take
// and returns 0. A screen's drawing run this way on a scratch overlay
// before its first frame leaves that frame its texts painted; measure too
// takes a picture painted ahead. Main thread.
class TextsAhead {
public:
    TextsAhead();
    ~TextsAhead();
    TextsAhead(const TextsAhead&) = delete;
    TextsAhead& operator=(const TextsAhead&) = delete;
};
// Pictures asked of that thread and those text took from it since the
// start, and those asked for and not yet finished (tests).
long textAheadAsked();
long textAheadTaken();
int textAheadPending();

// Ink factories; k is the UI scale (UiFrame::uiScale).
Ink inkHeading(double k);                // cream to amber, dark red rim
Ink inkGold(double k);                   // glossy gold, the strongest
Ink inkPlain(double k, unsigned colour); // shades of one colour
Ink inkParchment();                      // flat dark brown, no rim

// The size a text of widthAt(size) pixels is drawn at under maxWidth: the
// shrink-to-fit steps that text and measure share, written out so that
// its arithmetic can be checked without fonts. widthAt returns Pango's
// integer pixel width at a size.
template <class WidthAt>
double fitSize(double size, double maxWidth, WidthAt&& widthAt) {
    if (!(maxWidth > 0)) return size;
    for (int step = 0; step < 3; ++step) {
        const int w = widthAt(size);
        if (maxWidth >= w || w <= 0) break;
        // Quarter-pixel steps keep the glyphs on Pango's size grid; the
        // floor makes the new size fit unless hinting widens the text.
        size = std::max(4.0, std::floor(size * maxWidth / w * 4.0) / 4.0);
    }
    return size;
}

// -- Ornament shapes --------------------------------------------------------

// Ribbon cloth; any other value paints Crimson.
enum class Cloth : int { Crimson = 0, Blue = 1, Green = 2, Iron = 3 };

// A gradient stop: offset 0..1 along the gradient, colour 0xRRGGBB.
struct Stop {
    double offset;
    unsigned colour;
};
// Fills the current path with a vertical gradient from y0 to y1 through
// the stops, each at alpha; keep leaves the path for an outline.
void fillVertical(cairo_t* cr, double y0, double y1, std::initializer_list<Stop> stops, double alpha = 1,
                  bool keep = false);

// Makes the gold gradient along (x0, y0) -> (x1, y1) the current source.
void gold(cairo_t* cr, double x0, double y0, double x1, double y1);
// A cut gem of radius r in a gold bezel of radius 1.38 r.
void jewel(cairo_t* cr, double x, double y, double r, unsigned colour);
// A four-pointed white star of radius r.
void sparkle(cairo_t* cr, double x, double y, double r, double alpha);
// A gold S-shaped tendril ending in a curl; the sign of bend picks the side
// the curl turns to (0 is a straight stem curling the positive way).
void vine(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, double width);
// The box the same vine's strokes cover, in the same units.
gfx::Rect vineBox(double x0, double y0, double x1, double y1, double bend, double width);
// A gold leaf from (x, y) pointing along angle (radians).
void leaf(cairo_t* cr, double x, double y, double length, double angle);
// Only the path: a rectangle whose corners are cut by concave quarter
// circles of radius r centred on them.
void cartouchePath(cairo_t* cr, double x, double y, double w, double h, double r);
// A framed plate with a top-to-bottom gradient and, unless jewelColour is
// 0, a jewel in the middle of each side.
void cartouche(cairo_t* cr, double x, double y, double w, double h, unsigned top, unsigned bottom,
               unsigned jewelColour);
// A padlock of size units centred at (x, y), composited as one group.
void padlock(cairo_t* cr, double x, double y, double size, double alpha);
// A banner w x h centred at (cx, cy) with swallow-tailed ends reaching
// 0.45 h beyond the band and 0.25 h lower. A gold rod spans rodLeft..rodRight
// (x in the caller's units) when it reaches more than 26 ribbon units
// (h / 20 of the caller's) past the band's left end; equal values: no rod.
void ribbon(cairo_t* cr, double cx, double cy, double w, double h, double rodLeft, double rodRight, Cloth cloth);

// -- Wood panels and the surface cache --------------------------------------

// A w x h panel at the origin: a field of lacquer between colourA and
// colourB with a crackle, inside a carved wooden frame border wide; ornate
// adds gold vines and jewels in the corners. Costly (noise per sample):
// draw it through blitCached.
void woodPanel(cairo_t* cr, double w, double h, double border, unsigned colourA, unsigned colourB, bool ornate);
// How far in from the left and right edges of such an ornate panel the
// vines that climb its sides from the corners reach (their curls turn
// inwards): a text beside them, clear of the vines along the top and
// bottom, keeps to the inside of it.
double woodSideReach(double w, double h, double border);
// The panel's sampling: user units per noise sample for a device scale
// (the xx of the current matrix), and samples along a side of `units`.
double woodStep(double deviceScale);
// The helper threads a wood panel shares its noise with on a process that
// may use `usable` cores (the start check counts them).
int woodHelperThreads(unsigned usable);
int woodSamples(double units, double step);

// Draws a w x h picture in its own units (0..w, 0..h).
using Painter = std::function<void(cairo_t* cr, double w, double h)>;

// Draws the picture named key at (x, y), w x h in the current units, with
// alpha. It is painted once per device size (w and h times the current
// scale, at least 0.25) and then copied from the cache; the key must name
// everything that selects the picture except its size. Nothing is drawn
// for w or h <= 1, alpha <= 0, or a picture cairo cannot allocate. The
// least recently used half is dropped once more than 240 are kept.
void blitCached(cairo_t* cr, const std::string& key, double x, double y, double w, double h, const Painter& painter,
                double alpha);
// Pictures held (test seam), and dropping them all.
std::size_t cachedSurfaces();
void dropCachedSurfaces();

}  // namespace gfx::orn
