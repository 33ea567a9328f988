// Cairo and Pango drawing on the overlay and inside painters: colours from
// packed 0xRRGGBB values, rectangles, rounded rectangles, circles, lines, a
// soft shadow, and text with alignment and shrink-to-fit; plus the font
// registration at start-up.
//
// The shape functions keep no state and may run on any thread on its own
// context. The text functions share one cached Pango layout: main thread
// only. None of them saves or restores the context: the source, line width
// and current point they set stay set, and fills and strokes consume the
// path as cairo does. Units are the context's user units (logical pixels on
// the overlay).
#pragma once

#include <cairo.h>

#include <string>

namespace gfx {

struct Rect {
    double x = 0.0;  // left
    double y = 0.0;  // top
    double w = 0.0;
    double h = 0.0;
};

// The device-space box around the user-space box x0..x1, y0..y1 under
// cr's current transformation (its corners' least and greatest device
// coordinates; not rounded).
struct DeviceExtents {
    double x0, y0, x1, y1;
};
DeviceExtents deviceExtents(cairo_t* cr, double x0, double y0, double x1, double y1);

// Which point of the text x names: its left edge, middle or right edge.
enum class Align : int { Left = 0, Center = 1, Right = 2 };

// Family list of all interface text, one family per bundled font file.
// Each glyph comes from the first family that has it, so mixed-script
// texts need no per-language font choice.
inline constexpr const char* kUiFamily =
    "DejaVu Sans, Tarnwick Moltaven CJK, Tarnwick Moltaven Arabic, Tarnwick Moltaven Hebrew, "
    "Tarnwick Moltaven Devanagari, Tarnwick Moltaven Bengali, Tarnwick Moltaven Thai, "
    "Tarnwick Moltaven Ethiopic, Tarnwick Moltaven Armenian, Tarnwick Moltaven Georgian, "
    "Tarnwick Moltaven Khmer, Tarnwick Moltaven Lao, Tarnwick Moltaven Myanmar, "
    "Tarnwick Moltaven Sinhala, Tarnwick Moltaven Tamil, Tarnwick Moltaven Telugu, "
    "Tarnwick Moltaven Kannada, Tarnwick Moltaven Malayalam, Tarnwick Moltaven Gujarati, "
    "Tarnwick Moltaven Gurmukhi";

struct TextStyle {
    const char* family = kUiFamily;  // Pango family list; null means kUiFamily
    double size = 16.0;              // absolute size in user units, not points
    bool bold = false;
    bool italic = false;
    unsigned rgb = 0xFFFFFF;
    double alpha = 1.0;
    int align = 0;          // an Align value; anything else aligns left
    double maxWidth = 0.0;  // 0 or less: no limit
    double minScale = 0.6;  // the font never shrinks below this factor
};

void setColor(cairo_t* cr, unsigned rgb, double alpha);
void fillRect(cairo_t* cr, const Rect& r, unsigned rgb, double alpha);
// Adds a closed sub-path; the radius is limited to half the shorter side.
void roundedRectPath(cairo_t* cr, const Rect& r, double radius);
void fillRoundedRect(cairo_t* cr, const Rect& r, double radius, unsigned rgb, double alpha);
void strokeRoundedRect(cairo_t* cr, const Rect& r, double radius, double width, unsigned rgb, double alpha);
void fillCircle(cairo_t* cr, double x, double y, double radius, unsigned rgb, double alpha);
void strokeCircle(cairo_t* cr, double x, double y, double radius, double width, unsigned rgb, double alpha);
// Stroked with the context's current line cap.
void drawLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, unsigned rgb, double alpha);
// Blurred copy of the current path offset by (dx, dy), darkest at the
// outline; the path is left as it was.
void softShadowFromPath(cairo_t* cr, double dx, double dy, double blur, unsigned rgb, double alpha);

// Size of the text as drawn with style, after shrink-to-fit. An empty text
// has width 0 and the height of one line. Either pointer may be null.
void measureText(cairo_t* cr, const std::string& text, const TextStyle& style, double* w, double* h);
// UTF-8 text with its top at y, aligned on x by style.align. A text wider
// than style.maxWidth is shrunk once by maxWidth / width, but not below
// style.minScale. An empty text draws nothing.
void drawText(cairo_t* cr, double x, double y, const std::string& text, const TextStyle& style);
// As drawText, centred on (cx, cy) in both directions; style.align is ignored.
void drawTextCentered(cairo_t* cr, double cx, double cy, const std::string& text, const TextStyle& style);

// Registers the 21 bundled font files with fontconfig; true when all were.
// A file that cannot be registered prints one "[fonts]" line on stderr.
// Call once at start-up, before the first text is laid out.
bool registerBundledFonts();

}  // namespace gfx
