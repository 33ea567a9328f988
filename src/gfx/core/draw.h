// Cairo and Pango drawing on the overlay and inside painters; font
// registration at start-up. Text functions: main thread only.
#pragma once

namespace gfx {

// Family list of all interface text, one family per bundled font file.
inline constexpr const char* kUiFamily =
    "DejaVu Sans, Tarnwick Moltaven CJK, Tarnwick Moltaven Arabic, Tarnwick Moltaven Hebrew, "
    "Tarnwick Moltaven Devanagari, Tarnwick Moltaven Bengali, Tarnwick Moltaven Thai, "
    "Tarnwick Moltaven Ethiopic, Tarnwick Moltaven Armenian, Tarnwick Moltaven Georgian, "
    "Tarnwick Moltaven Khmer, Tarnwick Moltaven Lao, Tarnwick Moltaven Myanmar, "
    "Tarnwick Moltaven Sinhala, Tarnwick Moltaven Tamil, Tarnwick Moltaven Telugu, "
    "Tarnwick Moltaven Kannada, Tarnwick Moltaven Malayalam, Tarnwick Moltaven Gujarati, "
    "Tarnwick Moltaven Gurmukhi";

// Registers the 21 bundled font files with fontconfig; true when all were.
bool registerBundledFonts();

}  // namespace gfx
