#include "screens/licenses.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/ctx.h"
#include "app/nav.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "screens/screens.h"
#include "screens/widgets.h"

namespace screens {

namespace {

// What the binary links, directly or through SDL, cairo and Pango, and the
// fonts it ships. Keep it in step with the libraries: a test compares the
// rows with what the dynamic linker loads.
constexpr Component kComponents[] = {
    {"SDL2", "zlib", "libsdl.org"},
    {"Cairo", "LGPL-2.1 / MPL-1.1", "cairographics.org"},
    {"Pango", "LGPL-2.1+", "pango.gnome.org"},
    {"GLib / GObject / GIO", "LGPL-2.1+", "gitlab.gnome.org/GNOME/glib"},
    {"HarfBuzz", "MIT", "harfbuzz.github.io"},
    {"FreeType", "FTL / GPL-2+", "freetype.org"},
    {"Fontconfig", "MIT-style", "fontconfig.org"},
    {"FriBidi", "LGPL-2.1+", "github.com/fribidi/fribidi"},
    {"Pixman", "MIT", "pixman.org"},
    {"libpng", "libpng", "libpng.org/pub/png/libpng.html"},
    {"zlib", "zlib", "zlib.net"},
    {"PulseAudio (client)", "LGPL-2.1+", "freedesktop.org/wiki/Software/PulseAudio"},
    {"ALSA (libasound)", "LGPL-2.1+", "alsa-project.org"},
    {"libsndfile", "LGPL-2.1+", "libsndfile.github.io/libsndfile"},
    {"libogg / libvorbis", "BSD-3-Clause", "xiph.org"},
    {"FLAC", "BSD-3-Clause", "xiph.org/flac"},
    {"Opus", "BSD-3-Clause", "opus-codec.org"},
    {"mpg123", "LGPL-2.1", "mpg123.de"},
    {"LAME (libmp3lame)", "LGPL-2.0", "lame.sourceforge.io"},
    {"libsamplerate", "BSD-2-Clause", "libsndfile.github.io/libsamplerate"},
    {"libasyncns", "LGPL-2.1+", "0pointer.de/lennart/projects/libasyncns"},
    {"libdecor", "MIT", "gitlab.freedesktop.org/libdecor/libdecor"},
    {"X.Org client libraries (Xlib, XCB)", "MIT / X11", "x.org"},
    {"Graphite2", "LGPL-2.1+ / MPL-1.1", "graphite.sil.org"},
    {"libthai / libdatrie", "LGPL-2.1+", "linux.thai.net/projects/libthai"},
    {"PCRE2", "BSD-3-Clause", "pcre.org"},
    {"libffi", "MIT", "sourceware.org/libffi"},
    {"libselinux", "Public Domain", "github.com/SELinuxProject/selinux"},
    {"Expat", "MIT", "libexpat.github.io"},
    {"util-linux (libblkid, libmount)", "LGPL-2.1+", "github.com/util-linux/util-linux"},
    {"XZ Utils (liblzma)", "0BSD / Public Domain", "tukaani.org/xz"},
    {"Wayland (client libraries)", "MIT", "wayland.freedesktop.org"},
    {"Brotli", "MIT", "github.com/google/brotli"},
    {"libsodium", "ISC", "libsodium.org"},
    {"DejaVu Sans", "Bitstream Vera", "dejavu-fonts.github.io"},
    {"Noto Sans", "SIL OFL 1.1", "notofonts.github.io"},
};

// Content y of the first panel; the rows follow every 60u (52u panel, 8u gap).
constexpr double kFirstPanel = 146, kRowStep = 60, kPanelH = 52, kTop = 70;

// The whole-pixel size at which a line meant for `size` stays within
// maxWidth once the text kit has shrunk it. The kit shrinks once by the ratio measured at full
// size; in a narrow window hinting leaves the intro a few pixels wider than
// the column, and the viewport's edge then cuts its first and last letters.
double fittedSize(cairo_t* cr, const std::string& s, double size, double maxWidth) {
    gfx::TextStyle st;
    st.maxWidth = maxWidth;
    double fitted = std::round(size);
    for (int i = 0; i < 4; ++i) {
        st.size = fitted;
        double w = 0, h = 0;
        gfx::measureText(cr, s, st, &w, &h);
        if (w <= maxWidth) break;
        fitted = std::min(fitted - 1, std::floor(fitted * maxWidth / w));
    }
    return fitted;
}

class Licenses : public app::Screen {
public:
    Licenses() {
        platform::logInfo("screen", "licenses");
    }
    void update(app::Ctx& ctx) override;

private:
    ui::Focus focus;
    ui::Scroll scroll;
};

void Licenses::update(app::Ctx& ctx) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale, cx = ctx.w / 2;
    drawBackdrop(ctx);
    ui::dim(ctx, 0.72);
    ui::begin(ctx, focus);
    if (ui::backButton(ctx, focus)) nav::pop();
    ui::screenTitle(ctx, i18n::T("licenses.title"));

    const LicensesLayout l = licensesLayout(ctx.w, u);
    const gfx::Rect viewport{l.x - 10 * u, kTop * u, l.width + 20 * u, ctx.h - 84 * u};
    const double keyed = licensesKeyScroll(ctx, scroll.offset, viewport.h, l.contentHeight);
    if (keyed != scroll.offset) {
        scroll.offset = keyed;
        scroll.velocity = 0;
    }
    ui::scrollBegin(ctx, scroll, viewport);
    auto text = [&](double x, double y, const std::string& s, double size, bool bold, unsigned rgb, gfx::Align align,
                    double maxWidth) {
        gfx::TextStyle st;
        st.size = std::round(size);
        st.bold = bold;
        st.rgb = rgb;
        st.align = static_cast<int>(align);
        st.maxWidth = maxWidth;
        gfx::drawText(cr, x, y, s, st);
    };
    double y = 76 * u;
    text(cx, y, i18n::T("licenses.intro"), fittedSize(cr, i18n::T("licenses.intro"), 14 * u, l.width), false,
         0xC8D2E2, gfx::Align::Center, l.width);
    y += 36 * u;
    text(cx, y, std::string(i18n::T("licenses.bundled")) + " \u00b7 Linux", 15 * u, true, 0x7EE0FF,
         gfx::Align::Center, l.width);
    y += 34 * u;
    // Names and licences are never shrunk: in a narrow window they may meet.
    for (const Component& c : kComponents) {
        ui::panel(cr, {l.x, y, l.width, kPanelH * u}, 10 * u, 1);
        text(l.x + 16 * u, y + 7 * u, c.name, 16 * u, true, 0xFFFFFF, gfx::Align::Left, 0);
        text(l.x + 16 * u, y + 30 * u, c.homePage, 12 * u, false, 0x9AA6BD, gfx::Align::Left, 0);
        text(l.x + l.width - 16 * u, y + 16 * u, c.licence, 14 * u, false, 0x7EE0FF, gfx::Align::Right, 0);
        y += kRowStep * u;
    }
    ui::scrollEnd(ctx, scroll, viewport, y - kTop * u);
    ui::end(focus);
}

}  // namespace

std::span<const Component> licensedComponents() { return kComponents; }

LicensesLayout licensesLayout(double w, double u) {
    LicensesLayout l;
    l.width = std::min(720 * u, w - 80 * u);
    l.x = (w - l.width) / 2;
    l.contentHeight = (kFirstPanel + kRowStep * std::size(kComponents) - kTop) * u;
    return l;
}

double licensesKeyScroll(const app::Ctx& ctx, double offset, double viewportHeight, double contentHeight) {
    const double row = kRowStep * ctx.uiScale;
    const double page = std::max(viewportHeight - row, row);
    // One step per key and frame, however many repeats arrived, as the
    // focus moves.
    auto has = [&ctx](app::UiKey k) { return std::find(ctx.keys.begin(), ctx.keys.end(), k) != ctx.keys.end(); };
    double o = offset;
    if (has(app::UiKey::Down)) o += row;
    if (has(app::UiKey::Up)) o -= row;
    if (ctx.next) o += page;
    if (ctx.prev) o -= page;
    if (o == offset) return offset;
    return std::clamp(o, 0.0, std::max(contentHeight - viewportHeight, 0.0));
}

std::unique_ptr<app::Screen> makeLicenses() { return std::make_unique<Licenses>(); }

}  // namespace screens
