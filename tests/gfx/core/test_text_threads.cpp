// Text while no thread can be had: Pango asks GLib for two font matching
// threads for every font and size it has not matched before, and the
// program's replacement of GLib's thread start (platform/library_threads)
// runs a refused one's matching on the asking thread.
#include <gtest/gtest.h>

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/library_threads.h"
#include "platform/threads.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// text at size pixels, laid out on a font map of its own (so its fonts
// are matched afresh), as the bytes of the picture.
std::vector<std::uint8_t> drawn(const std::string& text, double size) {
    PangoFontMap* map = pango_cairo_font_map_new();
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 320, 64);
    cairo_t* cr = cairo_create(s);
    PangoContext* context = pango_font_map_create_context(map);
    pango_cairo_update_context(cr, context);
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans, Sans");
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);
    cairo_move_to(cr, 4, 4);
    pango_cairo_show_layout(cr, layout);
    cairo_surface_flush(s);
    const std::uint8_t* data = cairo_image_surface_get_data(s);
    std::vector<std::uint8_t> bytes(data, data + std::size_t(cairo_image_surface_get_stride(s)) * 64);
    pango_font_description_free(font);
    g_object_unref(layout);
    g_object_unref(context);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    g_object_unref(map);
    return bytes;
}

}  // namespace

// A size never matched before, with every new thread refused: Pango's
// threads are refused (and said), their matching done here, and the
// picture is the one drawn with them. The first text of the process is
// drawn refused: fontconfig's set-up, which Pango starts on a thread of
// its own with a lock held that the thread takes, was started with the
// takeover. Before, GLib ended the process with SIGTRAP at the first
// refused start; run where it was asked for, the set-up would wait on
// that lock for ever.
TEST(TextThreads, RefusedFontMatchingRunsOnTheAskingThread) {
    platform::takeOverLibraryThreads();
    for (const std::string& text : {std::string("Tarnwick Moltaven"), std::string("Nest \u2014 Level 7")}) {
        SCOPED_TRACE(text);
        const int refused = platform::refusedThreadStarts();
        std::vector<std::uint8_t> without;
        {
            const platform::RefuseThreads none;
            without = drawn(text, 23.5);
        }
        EXPECT_GE(platform::refusedThreadStarts() - refused, 2) << "Pango asked for its threads";
        EXPECT_TRUE(without == drawn(text, 23.5)) << "as drawn with its threads";
        EXPECT_FALSE(platform::threadsRanOut());
    }
}
