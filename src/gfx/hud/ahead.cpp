/*
 * Draws parts of the overlay on painter threads and later copies the finished pixels in where a
 * drawing in place would give the same bytes. targetOf, key and clipPixels describe a drawing; ask
 * takes that description, notes the key and queues a job; copy looks the key up, takes the job's
 * surface and writes it to the overlay. Each frame runs reset, then ask, then copy with the same
 * key and pixel range. The key list, the switch and the counter are unlocked and belong to the
 * calling thread, while each painter has a scratch block of its own.
 */
#include "gfx/hud/ahead.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "gfx/hud/ornament.h"

namespace gfx::ahead {

namespace {

bool g_on = true;

// Keys asked for and not yet claimed. copy removes the one it looks up, so an asked drawing can be
// claimed once.
std::vector<std::string>& asked() {
    static std::vector<std::string> keys;
    return keys;
}

bool inside(int x, int y, const Pixels& px) { return x >= px.x0 && x < px.x1 && y >= px.y0 && y < px.y1; }

// A painter thread's surface as large as the overlay, which a drawing asked
// for ahead is drawn on. Only the pixels it is copied from are cleared
// before each drawing (a drawing's bytes there depend on no pixel outside),
// so the block is never cleared whole: a fresh overlay-sized surface per
// drawing is megabytes cleared every frame while the level-up's flash
// fades, and the pages no drawing reaches never become resident. Null when
// it cannot be had.
struct FreeBlock {
    // The block comes from malloc, so it must go back through free, not delete[].
    void operator()(unsigned char* p) const { std::free(p); }
};

struct Scratch {
    std::unique_ptr<unsigned char[], FreeBlock> block;
    std::size_t size = 0;
};

cairo_surface_t* scratchFor(const Target& t) {
    thread_local Scratch scratch;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, t.width);
    if (stride <= 0) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(t.height);
    // The block grows but does not shrink: a smaller overlay reuses it with its own stride. An 800
    // x 600 one needs 3200 * 600 = 1920000 bytes. A failed malloc leaves size 0, so the next call
    // tries again.
    if (scratch.size < bytes) {
        scratch.block.reset(static_cast<unsigned char*>(std::malloc(bytes)));
        scratch.size = scratch.block ? bytes : 0;
        if (!scratch.block) return nullptr;
    }
    // The surface only borrows the block: the caller destroys the surface after each drawing, and
    // the memory stays with the thread.
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(scratch.block.get(), CAIRO_FORMAT_ARGB32, t.width, t.height, stride);
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) return s;
    cairo_surface_destroy(s);
    return nullptr;
}

// Copies the rows of px from one image surface to another whose pixel
// (0, 0) is px's (x0, y0) of the first, or the other way round.
void copyRows(cairo_surface_t* from, int fx, int fy, cairo_surface_t* to, int tx, int ty, int w, int h) {
    // cairo may hold drawing back, so both surfaces are flushed before their bytes are touched
    // directly.
    cairo_surface_flush(from);
    cairo_surface_flush(to);
    const unsigned char* src = cairo_image_surface_get_data(from);
    unsigned char* dst = cairo_image_surface_get_data(to);
    const int ss = cairo_image_surface_get_stride(from), ds = cairo_image_surface_get_stride(to);
    // The two strides may differ, so rows are copied one by one, at four bytes a pixel.
    for (int y = 0; y < h; ++y)
        std::memcpy(dst + static_cast<std::size_t>(ty + y) * ds + 4 * static_cast<std::size_t>(tx),
                    src + static_cast<std::size_t>(fy + y) * ss + 4 * static_cast<std::size_t>(fx),
                    4 * static_cast<std::size_t>(w));
    cairo_surface_mark_dirty_rectangle(to, tx, ty, w, h);
}

long& copied() {
    static long n = 0;
    return n;
}

}  // namespace

// Any failed test returns the empty Target, whose width 0 makes ask do nothing. A painter starts
// from a fresh context and is given only the matrix, so every other setting checked here has to be
// at its default already.
Target targetOf(cairo_t* cr) {
    Target t;
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS || cairo_get_group_target(cr) != target ||
        cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 || cairo_get_operator(cr) != CAIRO_OPERATOR_OVER ||
        cairo_get_antialias(cr) != CAIRO_ANTIALIAS_DEFAULT || cairo_get_tolerance(cr) != 0.1 ||
        cairo_get_fill_rule(cr) != CAIRO_FILL_RULE_WINDING || cairo_get_line_cap(cr) != CAIRO_LINE_CAP_BUTT ||
        cairo_get_line_join(cr) != CAIRO_LINE_JOIN_MITER || cairo_get_miter_limit(cr) != 10 ||
        cairo_get_dash_count(cr) != 0)
        return t;
    double sx = 1, sy = 1, ox = 0, oy = 0;
    cairo_surface_get_device_scale(target, &sx, &sy);
    cairo_surface_get_device_offset(target, &ox, &oy);
    if (sx != 1 || sy != 1 || ox != 0 || oy != 0) return t;
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    bool whole = clip->status == CAIRO_STATUS_SUCCESS && clip->num_rectangles == 1;
    // The clip comes in user units, so its corners are taken to device pixels. Minimum and maximum
    // keep the test right when an axis is flipped. At scale 2 a clip of 400 x 300 from the origin
    // just covers an 800 x 600 target.
    if (whole) {
        const cairo_rectangle_t& r = clip->rectangles[0];
        double x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
        cairo_user_to_device(cr, &x0, &y0);
        cairo_user_to_device(cr, &x1, &y1);
        whole = std::min(x0, x1) <= 0 && std::min(y0, y1) <= 0 && std::max(x0, x1) >= w && std::max(y0, y1) >= h;
    }
    cairo_rectangle_list_destroy(clip);
    if (!whole || w <= 0 || h <= 0) return t;
    t.width = w;
    t.height = h;
    cairo_get_matrix(cr, &t.m);
    return t;
}

std::string key(const char* name, const std::string& bytes) {
    static const char hex[] = "0123456789abcdef";
    std::string s = name;
    s += ' ';
    // The bytes are read unsigned, or one above 127 would give a negative index into hex. Two
    // digits a byte keep zero bytes visible: 0x2f becomes "2f".
    for (const unsigned char b : bytes) {
        s += hex[b >> 4];
        s += hex[b & 15];
    }
    return s;
}

Pixels clipPixels(cairo_t* cr, const Target& t) {
    double ax = 0, ay = 0, bx = 0, by = 0;
    cairo_clip_extents(cr, &ax, &ay, &bx, &by);
    cairo_user_to_device(cr, &ax, &ay);
    cairo_user_to_device(cr, &bx, &by);
    Pixels px;
    px.x0 = static_cast<int>(std::max(0.0, std::floor(std::min(ax, bx))));
    px.y0 = static_cast<int>(std::max(0.0, std::floor(std::min(ay, by))));
    px.x1 = static_cast<int>(std::min<double>(t.width, std::ceil(std::max(ax, bx))));
    px.y1 = static_cast<int>(std::min<double>(t.height, std::ceil(std::max(ay, by))));
    if (px.x1 <= px.x0 || px.y1 <= px.y0) px = Pixels{};
    return px;
}

void ask(const std::string& key, const Target& t, const Pixels& px, std::function<void(cairo_t*)> draw) {
    if (!g_on || t.width <= 0 || px.x1 <= px.x0 || px.y1 <= px.y0) return;
    // Looks for a corner pixel outside px, keeping the first found. For an 800 x 600 target with
    // px covering x 0 to 100 at full height, both left corners are inside and (799, 0) is chosen.
    int cx = -1, cy = -1;
    for (const int x : {0, t.width - 1})
        for (const int y : {0, t.height - 1})
            if (cx < 0 && !inside(x, y, px)) {
                cx = x;
                cy = y;
            }
    if (cx < 0) return;
    asked().push_back(key);
    // The job's own surface holds px alone; the drawing is made on the
    // painter's scratch as large as the overlay, at the same coordinates.
    gpuPaintSurfaceAsync(key, px.x1 - px.x0, px.y1 - px.y0, [t, px, cx, cy, draw = std::move(draw)](cairo_t* out) {
        cairo_surface_t* full = scratchFor(t);
        if (!full) throw std::bad_alloc();
        unsigned char* data = cairo_image_surface_get_data(full);
        const int stride = cairo_image_surface_get_stride(full);
        for (int y = px.y0; y < px.y1; ++y)
            std::memset(data + static_cast<std::size_t>(y) * stride + 4 * static_cast<std::size_t>(px.x0), 0,
                        4 * static_cast<std::size_t>(px.x1 - px.x0));
        // The mark is filled before the matrix is set, since cx and cy are device pixels. Lying
        // outside px, it is not copied out.
        cairo_t* cr = cairo_create(full);
        // A surface cairo knows to be clear takes its first drawing as a
        // copy; the overlay, drawn on before, does not.
        cairo_rectangle(cr, cx, cy, 1, 1);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        cairo_set_matrix(cr, &t.m);
        cairo_save(cr);
        draw(cr);
        cairo_restore(cr);
        cairo_destroy(cr);
        copyRows(full, px.x0, px.y0, cairo_get_target(out), 0, 0, px.x1 - px.x0, px.y1 - px.y0);
        cairo_surface_destroy(full);
    });
}

bool copy(cairo_t* cr, const std::string& key, const Pixels& px) {
    std::vector<std::string>& keys = asked();
    const auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) return false;
    // The key goes before the checks, so a refused drawing is not tried again.
    keys.erase(it);
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> done(gpuTakeAsync(key), cairo_surface_destroy);
    cairo_surface_t* target = cairo_get_target(cr);
    // The null test comes first because the size calls need a real surface. The size must equal
    // px, or the rows copied below would run past the job's surface.
    if (!done || px.x1 <= px.x0 || px.y1 <= px.y0 || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_width(done.get()) != px.x1 - px.x0 ||
        cairo_image_surface_get_height(done.get()) != px.y1 - px.y0 ||
        px.x1 > cairo_image_surface_get_width(target) || px.y1 > cairo_image_surface_get_height(target) ||
        !orn::paintedOn(target))
        return false;
    const unsigned char* dst = cairo_image_surface_get_data(target);
    const int ds = cairo_image_surface_get_stride(target);
    for (int y = px.y0; y < px.y1; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(dst + static_cast<std::size_t>(y) * ds) + px.x0;
        // copyRows replaces pixels instead of blending them. That equals drawing in place only
        // over fully transparent ones, so a single nonzero pixel refuses the copy.
        for (int x = 0; x < px.x1 - px.x0; ++x)
            if (row[x] != 0) return false;
    }
    copyRows(done.get(), 0, 0, target, px.x0, px.y0, px.x1 - px.x0, px.y1 - px.y0);
    ++copied();
    return true;
}

long copies() { return copied(); }

void reset() { asked().clear(); }

// Stops new requests only; a key asked for earlier can still be copied.
void enable(bool on) { g_on = on; }

}  // namespace gfx::ahead
