// Drawing ornamental text and measuring it: an opaque text on a whole-pixel
// scale is copied from its picture, a fading one composited through its
// layers' masks where nothing else is in the way, anything else stroked
// live; while a TextsAhead lives, only asked for ahead.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "gfx/core/paintkit.h"
#include "gfx/gpu/gpu_simd.h"
#include "gfx/hud/ornament.h"
#include "gfx/hud/ornament_internal.h"

namespace gfx::orn {

using namespace detail;

namespace {

double anchored(double x, double w, Align align) {
    if (align == Align::Center) return x - w * 0.5;
    if (align == Align::Right) return x - w;
    return x;
}

bool& masksOn() {
    static bool on = true;
    return on;
}

long& maskDraws() {
    static long n = 0;
    return n;
}

int& textsAhead() {
    static int live = 0;
    return live;
}

bool& copiesOn() {
    static bool on = true;
    return on;
}

long& copyDraws() {
    static long n = 0;
    return n;
}

#ifdef TM_AVX2
// Each channel word of d times 255 - the alpha of its pixel in s, divided
// by 255 rounded as pixman does: (t + 0x80) * 257 >> 16.
TM_AVX2_FN inline __m256i underAlpha(__m256i d, __m256i s) {
    // Each pixel's alpha word into its four channel words.
    const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15,  //
                                            6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i inverse = _mm256_xor_si256(_mm256_shuffle_epi8(s, alphas), _mm256_set1_epi16(0xFF));
    const __m256i t = _mm256_adds_epu16(_mm256_mullo_epi16(d, inverse), _mm256_set1_epi16(0x80));
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(0x101));
}

// n premultiplied pixels of src over dst, eight at a time, lane for lane
// what pixman's "over" without a mask gives: dst under src's alpha (see
// underAlpha) added to src, saturating. A clear block of src leaves dst
// unread.
TM_AVX2_FN void overRowAvx2(const std::uint32_t* src, std::uint32_t* dst, int n) {
    const __m256i zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 8 <= n; x += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
        if (_mm256_testz_si256(s, s)) continue;
        auto* to = reinterpret_cast<__m256i*>(dst + x);
        const __m256i d = _mm256_loadu_si256(to);
        const __m256i lo = underAlpha(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(s, zero));
        const __m256i hi = underAlpha(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(s, zero));
        _mm256_storeu_si256(to, _mm256_adds_epu8(s, _mm256_packus_epi16(lo, hi)));
    }
    for (; x < n; ++x) {
        const std::uint32_t s = src[x];
        if (s == 0) continue;
        const std::uint32_t inverse = 255 - (s >> 24);
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            std::uint32_t t = ((dst[x] >> shift) & 0xFF) * inverse + 0x80;
            t = (t + (t >> 8)) >> 8;
            out |= std::min<std::uint32_t>(255, ((s >> shift) & 0xFF) + t) << shift;
        }
        dst[x] = out;
    }
}
#endif

// The picture over cr's target with its corner at device pixel (dx, dy),
// the bytes filling its box from it gives (cairo hands such a fill to
// pixman's "over"), without cairo's setting up of a fill for each text.
// Only where that fill is nothing but the premultiplied over: on a plain
// ARGB32 image, outside any group, clipped to at most one rectangle. The
// rows under a picture lie a surface's stride apart, each on a page of its
// own, which the processor does not fetch ahead by itself: the next rows
// are asked for while one is blended. False when it did not copy.
bool copyDirect(cairo_t* cr, const TextPicture& p, double dx, double dy) {
#ifdef TM_AVX2
    if (!copiesOn() || !gfx::detail::hasAvx2() || !p.surface) return false;
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_get_group_target(cr) != target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 ||
        cairo_image_surface_get_format(p.surface) != CAIRO_FORMAT_ARGB32)
        return false;
    double ox = 0, oy = 0, sx = 1, sy = 1;
    cairo_surface_get_device_offset(target, &ox, &oy);
    cairo_surface_get_device_scale(target, &sx, &sy);
    if (ox != 0 || oy != 0 || sx != 1 || sy != 1 || !(std::abs(dx) < 1e9 && std::abs(dy) < 1e9)) return false;
    // The clip in device pixels, cut to the surface; a clip of any other
    // shape goes to cairo.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    const bool one = clip->status == CAIRO_STATUS_SUCCESS && clip->num_rectangles == 1;
    const cairo_rectangle_t c = one ? clip->rectangles[0] : cairo_rectangle_t{};
    cairo_rectangle_list_destroy(clip);
    if (!one) return false;
    const double l = std::max({dx, c.x, 0.0}), t = std::max({dy, c.y, 0.0});
    const double r = std::min({dx + p.width, c.x + c.width, double(cairo_image_surface_get_width(target))});
    const double b = std::min({dy + p.height, c.y + c.height, double(cairo_image_surface_get_height(target))});
    cairo_new_path(cr);
    ++copyDraws();
    if (!(r > l && b > t)) return true;
    const int x0 = int(l), y0 = int(t), w = int(r) - x0, h = int(b) - y0;
    const int sxo = x0 - int(dx), syo = y0 - int(dy);
    cairo_surface_flush(target);
    unsigned char* to = cairo_image_surface_get_data(target);
    const unsigned char* from = cairo_image_surface_get_data(p.surface);
    const std::size_t toStride = std::size_t(cairo_image_surface_get_stride(target));
    const std::size_t fromStride = std::size_t(cairo_image_surface_get_stride(p.surface));
    auto row = [&](int y) { return to + std::size_t(y0 + y) * toStride + std::size_t(x0) * 4; };
    constexpr int kAhead = 4;
    auto fetch = [&](int y) {
        const unsigned char* at = row(y);
        for (std::size_t k = 0; k < std::size_t(w) * 4; k += 64)
            _mm_prefetch(reinterpret_cast<const char*>(at + k), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(at + std::size_t(w) * 4 - 1), _MM_HINT_T0);
    };
    for (int y = 0; y < std::min(kAhead, h); ++y) fetch(y);
    for (int y = 0; y < h; ++y) {
        if (y + kAhead < h) fetch(y + kAhead);
        overRowAvx2(reinterpret_cast<const std::uint32_t*>(from + std::size_t(syo + y) * fromStride) + sxo,
                    reinterpret_cast<std::uint32_t*>(row(y)), w);
    }
    cairo_surface_mark_dirty_rectangle(target, x0, y0, w, h);
    return true;
#else
    (void)cr;
    (void)p;
    (void)dx;
    (void)dy;
    return false;
#endif
}

}  // namespace

bool detail::masksDrawOn(cairo_t* cr) {
    return masksOn() && cairo_get_tolerance(cr) == 0.1 && cairo_get_fill_rule(cr) == CAIRO_FILL_RULE_WINDING;
}

namespace {

// A fading text goes through its masks under the same conditions as a
// picture, and where nothing but the masks themselves is in the way: no
// gloss, no clip, cairo's default tolerance and fill rule.
bool masksFit(cairo_t* cr, const cairo_matrix_t& m, double x, double y, const Ink& ink) {
    Ink opaque = ink;
    opaque.alpha = 1;
    // From 0xff00 / 0xffff up cairo takes a colour as opaque and blends it
    // another way.
    if (!masksDrawOn(cr) || !(ink.alpha > 0 && ink.alpha * 65535 + 0.5 < 0xff00) || !pictureFits(cr, m, x, y, opaque))
        return false;
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 || !paintedOn(target))
        return false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_user_to_device(cr, &x1, &y1);
    cairo_user_to_device(cr, &x2, &y2);
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    const bool one = clip->status == CAIRO_STATUS_SUCCESS && clip->num_rectangles == 1;
    cairo_rectangle_list_destroy(clip);
    return one && x1 <= 0 && y1 <= 0 && x2 >= cairo_image_surface_get_width(target) &&
           y2 >= cairo_image_surface_get_height(target);
}

// Composites a fading text's layers as paintLayers draws them at (left, top)
// on cr, whose matrix is m, each colour through its mask.
void compositeMasks(cairo_t* cr, const cairo_matrix_t& m, const TextPicture& p, double left, double top,
                    const Ink& ink) {
    // Where the live path puts the glyphs, in whole device pixels.
    const double dx = std::round(left) * m.xx + m.x0 - p.ox, dy = top * m.yy + m.y0 - p.oy;
    auto through = [&](Layer which) {
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_mask_surface(cr, p.masks[which], dx, dy);
        cairo_restore(cr);
    };
    cairo_save(cr);
    cairo_new_path(cr);
    if (p.masks[ShadowStroke]) {
        pk::src(cr, 0x000000, 0.6 * ink.alpha);
        through(ShadowStroke);
        through(ShadowFill);
    }
    if (p.masks[Outline]) {
        pk::src(cr, ink.outline, ink.alpha);
        through(Outline);
    }
    // The gradient in the text's own units, as the fill sets it.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top + 0.18 * p.h, 0, top + 0.86 * p.h);
    pk::stop(g, 0.0, ink.top, ink.alpha);
    pk::stop(g, 0.5, ink.mid, ink.alpha);
    pk::stop(g, 1.0, ink.bottom, ink.alpha);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
    through(Body);
    if (p.masks[Gloss]) {
        setGloss(cr, top, p.h, ink.alpha);
        through(Gloss);
    }
    cairo_restore(cr);
}

}  // namespace

bool paintedOn(cairo_surface_t* target) {
    cairo_surface_flush(target);
    const unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    if (!data) return false;
    // The overlay is asked several times a frame, and what held paint last
    // time (the first pixel of the same HUD) mostly holds it again: looked
    // at first, it spares the scan down to it.
    struct Hint {
        const unsigned char* data = nullptr;
        int w = 0, h = 0, stride = 0, x = 0, y = 0;
    };
    static Hint hint;
    if (hint.data == data && hint.w == w && hint.h == h && hint.stride == stride &&
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(hint.y) * stride)[hint.x] != 0)
        return true;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < w; ++x)
            if (row[x] != 0) {
                hint = {data, w, h, stride, x, y};
                return true;
            }
    }
    return false;
}

TextsAhead::TextsAhead() { ++textsAhead(); }
TextsAhead::~TextsAhead() { --textsAhead(); }

double measure(cairo_t* cr, const std::string& s, double size, double maxWidth, const Ink& ink) {
    if (s.empty()) return 0;
    Ink opaque = ink;
    opaque.alpha = 1;
    if (textsAhead()) {
        textAhead(cr, s, {size}, maxWidth, opaque);
        return 0;
    }
    // A text measured before it is drawn (a value beside its icon) has its
    // width kept with its picture; the picture was laid out on these terms.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (pictureFits(cr, m, 0, 0, opaque))
        if (const TextPicture* p = picture(cr, m, s, size, maxWidth, opaque, false, false)) return p->w;
    return fitted(cr, s, size, maxWidth, ink.bold).w;
}

double text(cairo_t* cr, double x, double y, const std::string& s, double size, double maxWidth, Align align,
            const Ink& ink) {
    if (s.empty() || !(ink.alpha > 0)) return 0;
    if (textsAhead()) {
        if (ink.alpha < 1) textAhead(cr, s, {}, maxWidth, ink, {size});
        else textAhead(cr, s, {size}, maxWidth, ink);
        return 0;
    }
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (masksFit(cr, m, x, y, ink)) {
        if (const TextPicture* p = picture(cr, m, s, size, maxWidth, ink, true)) {
            compositeMasks(cr, m, *p, anchored(x, p->w, align), std::round(y - p->h * 0.5), ink);
            ++maskDraws();
            return p->w;
        }
    }
    if (pictureFits(cr, m, x, y, ink)) {
        if (const TextPicture* p = picture(cr, m, s, size, maxWidth, ink, false)) {
            const double left = std::round(anchored(x, p->w, align));
            const double top = std::round(y - p->h * 0.5);
            const double dx = left * m.xx + m.x0 - p->ox, dy = top * m.yy + m.y0 - p->oy;
            if (copyDirect(cr, *p, dx, dy)) return p->w;
            cairo_save(cr);
            cairo_identity_matrix(cr);
            cairo_set_source_surface(cr, p->surface, dx, dy);
            cairo_new_path(cr);
            cairo_rectangle(cr, dx, dy, p->width, p->height);
            cairo_fill(cr);
            cairo_restore(cr);
            return p->w;
        }
    }
    const Fitted f = fitted(cr, s, size, maxWidth, ink.bold);
    const double left = anchored(x, f.w, align);
    const double top = std::round(y - f.h * 0.5);
    cairo_path_t* glyphs = glyphPath(cr, f.layout, left, top);
    paintLayers(cr, glyphs, left, top, f.w, f.h, f.size, ink);
    cairo_path_destroy(glyphs);
    return f.w;
}

void textMasks(bool on) { masksOn() = on; }

void textCopies(bool on) { copiesOn() = on; }

long textCopyDraws() { return copyDraws(); }

long textMaskDraws() { return maskDraws(); }

}  // namespace gfx::orn
