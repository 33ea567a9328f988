#include "gfx/hud/ornament.h"

#include <algorithm>

namespace gfx::orn {

namespace {

// Channel-wise a x (1 - t) + b x t, rounded.
unsigned blend(unsigned a, unsigned b, double t) {
    unsigned out = 0;
    for (int shift : {16, 8, 0}) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= unsigned(ca + (cb - ca) * t + 0.5) << shift;
    }
    return out;
}

}  // namespace

Ink inkPlain(double scale, unsigned rgb) {
    Ink ink;
    ink.top = blend(rgb, 0xFFFFFF, 0.25);
    ink.mid = rgb;
    ink.bottom = blend(rgb, 0x000000, 0.25);
    ink.outline = blend(rgb, 0x000000, 0.85);
    ink.outlineWidth = std::max(1.0, 1.5 * scale);
    ink.shadow = true;
    ink.bold = true;
    return ink;
}

// stub: plain text in the mid shade with a thin dark rim; the shaded fill,
// the path outline and the shadow come with the HUD's ornament kit.
void text(cairo_t* cr, double x, double yCentre, const std::string& s, double size,
          double maxWidth, Align align, const Ink& ink) {
    if (s.empty()) return;
    TextStyle st;
    st.size = size;
    st.bold = ink.bold;
    st.align = int(align);
    st.maxWidth = maxWidth;
    st.minScale = 0.3;
    double h = 0;
    measureText(cr, s, st, nullptr, &h);
    const double top = yCentre - h / 2;
    const double o = ink.outlineWidth * 0.5;
    st.rgb = ink.outline;
    st.alpha = 0.8;
    drawText(cr, x + o, top + o, s, st);
    st.rgb = ink.mid;
    st.alpha = 1.0;
    drawText(cr, x, top, s, st);
}

}  // namespace gfx::orn
