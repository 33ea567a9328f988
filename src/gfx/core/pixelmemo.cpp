#include "gfx/core/pixelmemo.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>

#include "gfx/gpu/gpu.h"
#include "platform/threads.h"

namespace gfx {

namespace {

bool g_memos = true;

// Rows of a megabyte or more are mapped ahead (see mappedRows): a page
// first touched costs several microseconds, and a drawing over half the
// window (the level's emblem, a dimmed screen) kept two such rows in one
// frame, some 3,000 fresh pages.
constexpr std::size_t kMappedAheadWords = std::size_t(1) << 18;

// The state a drawing reads without setting it. False when the context is
// one whose result cannot be replayed: not a plain image, inside a group,
// with a path begun, or clipped to a shape that is no list of rectangles.
// The font face is matched by its address, so the entry holds on to it.
bool addState(cairo_t* cr, MemoKey& key, cairo_font_face_t** face) {
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_get_group_target(cr) != target) return false;
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
        return false;
    double ox = 0, oy = 0, sx = 1, sy = 1;
    cairo_surface_get_device_offset(target, &ox, &oy);
    cairo_surface_get_device_scale(target, &sx, &sy);
    if (ox != 0 || oy != 0 || sx != 1 || sy != 1) return false;

    cairo_path_t* path = cairo_copy_path(cr);
    const bool noPath = path->status == CAIRO_STATUS_SUCCESS && path->num_data == 0;
    cairo_path_destroy(path);
    if (!noPath) return false;

    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    const bool listed = clip->status == CAIRO_STATUS_SUCCESS;
    if (listed) {
        key.add(clip->num_rectangles);
        for (int i = 0; i < clip->num_rectangles; ++i) key.add(clip->rectangles[i]);
    }
    cairo_rectangle_list_destroy(clip);
    if (!listed) return false;

    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    key.add(m);
    key.add(cairo_get_operator(cr));
    key.add(cairo_get_antialias(cr));
    key.add(cairo_get_tolerance(cr));
    key.add(cairo_get_fill_rule(cr));
    key.add(cairo_get_line_cap(cr));
    key.add(cairo_get_line_join(cr));
    key.add(cairo_get_miter_limit(cr));
    const int dashes = cairo_get_dash_count(cr);
    std::vector<double> dash(static_cast<std::size_t>(dashes));
    double offset = 0;
    cairo_get_dash(cr, dash.data(), &offset);
    key.add(dashes).add(offset);
    for (const double d : dash) key.add(d);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_get_font_options(cr, fo);
    key.add(cairo_font_options_hash(fo));
    cairo_font_options_destroy(fo);
    cairo_matrix_t fm;
    cairo_get_font_matrix(cr, &fm);
    key.add(fm);
    *face = cairo_get_font_face(cr);
    key.add(*face);
    return true;
}

// The device-pixel rectangle holding the user-space box, with room for
// antialiasing, clipped to the surface; false when nothing of it is left.
bool deviceBox(cairo_t* cr, const Rect& box, int sw, int sh, int* x, int* y, int* w, int* h) {
    const auto [x0, y0, x1, y1] = deviceExtents(cr, box.x, box.y, box.x + box.w, box.y + box.h);
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)))
        return false;
    constexpr double kSpare = 3;
    const double l = std::max(0.0, std::floor(x0 - kSpare)), t = std::max(0.0, std::floor(y0 - kSpare));
    const double r = std::min(double(sw), std::ceil(x1 + kSpare)), b = std::min(double(sh), std::ceil(y1 + kSpare));
    if (!(r > l && b > t)) return false;
    *x = static_cast<int>(l);
    *y = static_cast<int>(t);
    *w = static_cast<int>(r - l);
    *h = static_cast<int>(b - t);
    return true;
}

void readRows(cairo_surface_t* s, int x, int y, int w, int h, std::vector<std::uint32_t>& out) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    out.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int row = 0; row < h; ++row)
        std::memcpy(out.data() + static_cast<std::size_t>(row) * w,
                    data + static_cast<std::size_t>(y + row) * stride + 4 * static_cast<std::size_t>(x),
                    4 * static_cast<std::size_t>(w));
}

bool sameRows(cairo_surface_t* s, int x, int y, int w, int h, const std::vector<std::uint32_t>& in) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int row = 0; row < h; ++row)
        if (std::memcmp(in.data() + static_cast<std::size_t>(row) * w,
                        data + static_cast<std::size_t>(y + row) * stride + 4 * static_cast<std::size_t>(x),
                        4 * static_cast<std::size_t>(w)) != 0)
            return false;
    return true;
}

// True when every pixel of the rectangle is *value (the first one). The
// first row is checked in blocks of a fixed count (a few vector
// operations, leaving at the first block off), every other row is then
// compared whole with it.
bool uniformRows(cairo_surface_t* s, int x, int y, int w, int h, std::uint32_t* value) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const auto* top = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride) + x;
    const std::uint32_t first = top[0];
    constexpr int kBlock = 16;
    int i = 0;
    for (; i + kBlock <= w; i += kBlock) {
        std::uint32_t off = 0;
        for (int k = 0; k < kBlock; ++k) off |= top[i + k] ^ first;
        if (off) return false;
    }
    for (; i < w; ++i)
        if (top[i] != first) return false;
    const std::size_t bytes = 4 * static_cast<std::size_t>(w);
    for (int row = 1; row < h; ++row)
        if (std::memcmp(reinterpret_cast<const unsigned char*>(top) + static_cast<std::size_t>(row) * stride, top,
                        bytes) != 0)
            return false;
    *value = first;
    return true;
}

void writeRows(cairo_surface_t* s, int x, int y, int w, int h, const std::vector<std::uint32_t>& in) {
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int row = 0; row < h; ++row)
        std::memcpy(data + static_cast<std::size_t>(y + row) * stride + 4 * static_cast<std::size_t>(x),
                    in.data() + static_cast<std::size_t>(row) * w, 4 * static_cast<std::size_t>(w));
    cairo_surface_mark_dirty_rectangle(s, x, y, w, h);
}

}  // namespace

void pixelMemos(bool on) { g_memos = on; }

bool PixelMemo::mappedRows(std::size_t words, std::vector<std::uint32_t>* before, std::vector<std::uint32_t>* after) {
    if (spare_.valid() && spare_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Rows rows = spare_.get();
        if (rows.first.size() >= words) {
            *before = std::move(rows.first);
            *after = std::move(rows.second);
            return true;
        }
    }
    if (spare_.valid()) return false;
    // Made whole there: the vectors' clearing maps every page. As much
    // nicer as the painter threads, so that it takes no time the frames
    // need from this thread.
    errno = 0;
    const int own = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    const int nice = std::min((errno == 0 ? own : 0) + 10, 19);
    auto made = std::make_shared<std::promise<Rows>>();
    std::future<Rows> spare = made->get_future();
    const bool started = platform::startDetached("tm-spare", [made, words, nice] {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), nice);
        made->set_value(Rows{std::vector<std::uint32_t>(words), std::vector<std::uint32_t>(words)});
    });
    if (!started) return true;  // no thread to spare: the rows are made here
    spare_ = std::move(spare);
    return false;
}

void PixelMemo::draw(cairo_t* cr, const Rect& box, MemoKey key, const std::function<void()>& draw) {
    cairo_surface_t* target = cairo_get_target(cr);
    int x = 0, y = 0, w = 0, h = 0;
    cairo_font_face_t* face = nullptr;
    if (!g_memos || cairo_status(cr) != CAIRO_STATUS_SUCCESS || !addState(cr, key, &face) ||
        !deviceBox(cr, box, cairo_image_surface_get_width(target),
                   cairo_image_surface_get_height(target), &x, &y, &w, &h)) {
        draw();
        ++drawn_;
        return;
    }
    key.add(x).add(y).add(w).add(h);
    if (gpuSizeSettled(sizes_)) letGoOfOtherSizes();
    cairo_surface_flush(target);
    std::uint32_t fill = 0;
    ++clock_;
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.key == key.bytes(); });
    if (it != entries_.end() && (it->uniform ? uniformRows(target, x, y, w, h, &fill) && fill == it->fill
                                             : sameRows(target, x, y, w, h, it->before))) {
        writeRows(target, x, y, w, h, it->after);
        it->used = clock_;
        it->frame = gpuFrame();
        ++replayed_;
        return;
    }
    if (it == entries_.end()) {
        const auto oldest = entries_.size() < capacity_
                                ? entries_.end()
                                : std::min_element(entries_.begin(), entries_.end(),
                                                   [](const Entry& a, const Entry& b) { return a.used < b.used; });
        // An entry replaced keeps its rows' memory; a larger one needs more.
        const std::size_t words = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
        std::vector<std::uint32_t> before, after;
        if ((oldest == entries_.end() || oldest->after.capacity() < words) && words >= kMappedAheadWords &&
            !mappedRows(words, &before, &after)) {
            draw();
            ++drawn_;
            return;
        }
        it = oldest != entries_.end() ? oldest : entries_.insert(entries_.end(), Entry{});
        if (!after.empty()) {
            it->before = std::move(before);
            it->after = std::move(after);
        }
        it->key = key.bytes();
        it->face.reset(cairo_font_face_reference(face), cairo_font_face_destroy);
        it->x = x;
        it->y = y;
        it->w = w;
        it->h = h;
    }
    it->uniform = uniformRows(target, x, y, w, h, &it->fill);
    if (it->uniform)
        it->before.clear();
    else
        readRows(target, x, y, w, h, it->before);
    draw();
    ++drawn_;
    cairo_surface_flush(target);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        entries_.erase(it);
        return;
    }
    readRows(target, x, y, w, h, it->after);
    it->used = clock_;
    it->frame = gpuFrame();
}

void PixelMemo::letGoOfOtherSizes() {
    const std::int64_t since = gpuSizeSince();
    std::erase_if(entries_, [since](const Entry& e) { return e.frame < since; });
    // A replaced entry kept the memory of the largest drawing it held.
    for (Entry& e : entries_) {
        e.before.shrink_to_fit();
        e.after.shrink_to_fit();
    }
    spare_ = {};
}

}  // namespace gfx
