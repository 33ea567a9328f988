#include "gfx/core/sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "gfx/gpu/gpu.h"
#include "platform/log.h"

namespace gfx {

namespace {

// What the cache's painter callback needs; lives on the caller's stack for
// the one synchronous gpuTexture call.
struct Record {
    SpritePainter painter;
    int a, b;
    double size;
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
};

void paintThunk(cairo_t* cr, void* ctx) {
    Record& r = *static_cast<Record*>(ctx);
    cairo_surface_t* s = cairo_get_target(cr);
    const double g = gpuScale();
    const double w = cairo_image_surface_get_width(s) / g;
    const double h = cairo_image_surface_get_height(s) / g;
    r.status = paintSprite(cr, r.painter, r.a, r.b, r.size, w, h);
}

// Paints through the cache; a painter that failed leaves no texture behind,
// so a broken sprite shows as missing rather than as a cached blank. A miss
// first looks whether the painter threads have it in hand.
SDL_Texture* fetch(const char* key, int px, Record& rec) {
    if (SDL_Texture* hit = gpuTexture(key, px, px, nullptr, nullptr)) return hit;
    if (gpuAsyncClaim(key)) return gpuTexture(key, px, px, nullptr, nullptr);
    SDL_Texture* tex = gpuTexture(key, px, px, paintThunk, &rec);
    if (rec.status == CAIRO_STATUS_SUCCESS) return tex;
    gpuDrop(key);
    const char* why = rec.status == CAIRO_STATUS_INVALID_RESTORE
                          ? "painter saves and restores do not pair up"
                          : cairo_status_to_string(rec.status);
    platform::logError("sprite", "%s: %s", key, why);
    return nullptr;
}

template <std::size_t N>
unsigned pick(const unsigned (&table)[N], int i) {
    if (i < 0) return table[0];
    if (i >= static_cast<int>(N)) return table[N - 1];
    return table[i];
}

bool sameMatrix(const cairo_matrix_t& p, const cairo_matrix_t& q) {
    return p.xx == q.xx && p.yx == q.yx && p.xy == q.xy && p.yy == q.yy && p.x0 == q.x0 &&
           p.y0 == q.y0;
}

}  // namespace

// The live PaintAhead, null when none.
struct AheadAccess {
    static PaintAhead*& current() {
        static PaintAhead* p = nullptr;
        return p;
    }
    static void count() { ++current()->queued_; }
};

PaintAhead::PaintAhead() {
    if (AheadAccess::current()) return;
    AheadAccess::current() = this;
    gpuMuteBegin();
}

PaintAhead::~PaintAhead() {
    if (AheadAccess::current() != this) return;
    AheadAccess::current() = nullptr;
    gpuMuteEnd();
}

cairo_status_t paintSprite(cairo_t* cr, SpritePainter painter, int a, int b, double size, double w,
                           double h) {
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) return cairo_status(cr);
    cairo_matrix_t before;
    cairo_get_matrix(cr, &before);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / size, h / size);
    painter(cr, a, b);
    const cairo_status_t painted = cairo_status(cr);
    if (painted != CAIRO_STATUS_SUCCESS) return painted;
    cairo_restore(cr);
    // A painter that left a save open made this restore pop its own state,
    // not ours; the matrix then differs from the caller's.
    cairo_matrix_t after;
    cairo_get_matrix(cr, &after);
    if (!sameMatrix(before, after)) return CAIRO_STATUS_INVALID_RESTORE;
    return cairo_status(cr);
}

namespace {

// Appends text to out (at most end - 1 characters in all, as snprintf cuts).
void put(char*& out, char* end, const char* text) {
    while (*text && out + 1 < end) *out++ = *text++;
}

// Appends v in decimal, as %ld writes it.
void put(char*& out, char* end, long v) {
    char digits[24];
    char* d = digits + sizeof digits;
    *--d = 0;
    unsigned long u = v < 0 ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
    do *--d = static_cast<char>('0' + u % 10);
    while (u /= 10);
    if (v < 0) *--d = '-';
    put(out, end, d);
}

// Edge in device pixels and cache key of a painted sprite. Every draw asks
// for one, so it is written out by hand: snprintf's parsing of the format
// was a good part of a frame's lookups.
int spriteKey(char (&key)[112], const char* name, int a, int b, double size, double density) {
    // Rounded in range only: a NaN or endless size would overflow the
    // integers. NaN and tiny sizes take the smallest edge, huge ones the largest.
    constexpr double kMaxHalf = 1 << 20;
    const double half = 0.5 * gpuScale() * size * density;
    long px = 4;
    if (half >= 2) px = 2 * std::lround(std::min(half, kMaxHalf));
    const double tenths = size * 10;
    const int extent = std::abs(tenths) < 1e9 ? static_cast<int>(tenths) : 0;
    char* out = key;
    char* const end = key + sizeof key;
    put(out, end, "spr:");
    put(out, end, name);
    put(out, end, ":");
    put(out, end, long{a});
    put(out, end, ":");
    put(out, end, long{b});
    put(out, end, ":");
    put(out, end, long{extent});
    put(out, end, ":");
    put(out, end, px);
    *out = 0;
    return static_cast<int>(px);
}

}  // namespace

namespace {

// Queues the sprite of key on the painter threads unless it is cached (an
// urgent repeat moves a queued job up; looking ahead leaves it in place).
void queueSprite(const char* key, int px, SpritePainter painter, int a, int b, double size,
                 bool urgent) {
    const bool ahead = AheadAccess::current() != nullptr;
    if (gpuHas(key, px, px) || (ahead && gpuAsyncBusy(key))) return;
    const double side = px / gpuScale();  // logical units, as the job's surface draws
    gpuPaintAsync(
        key, px, px,
        [painter, a, b, size, side](cairo_t* cr) {
            const cairo_status_t st = paintSprite(cr, painter, a, b, size, side, side);
            if (st != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(st));
        },
        urgent);
    if (ahead && gpuAsyncBusy(key)) AheadAccess::count();
}

}  // namespace

SDL_Texture* painted(const char* name, SpritePainter painter, int a, int b, double size,
                     double density) {
    char key[112];
    const int px = spriteKey(key, name, a, b, size, density);
    if (AheadAccess::current()) {
        queueSprite(key, px, painter, a, b, size, false);
        return nullptr;
    }
    Record rec{painter, a, b, size};
    return fetch(key, px, rec);
}

SDL_Texture* paintedAsync(const char* name, SpritePainter painter, int a, int b, double size,
                          double density, bool urgent) {
    char key[112];
    const int px = spriteKey(key, name, a, b, size, density);
    if (AheadAccess::current()) urgent = false;
    else if (gpuHas(key, px, px)) return gpuTexture(key, px, px, nullptr, nullptr);
    queueSprite(key, px, painter, a, b, size, urgent);
    return nullptr;
}

SDL_Texture* paintedBlocky(const char* name, SpritePainter painter, int a, int b, double size,
                           int px) {
    if (px < 2) px = 2;
    char key[112];
    std::snprintf(key, sizeof key, "blk:%s:%d:%d:%d:%d", name, a, b, static_cast<int>(size * 10),
                  px);
    if (AheadAccess::current()) {
        queueSprite(key, px, painter, a, b, size, false);
        return nullptr;
    }
    // SDL fixes the sampling when a texture is created, so the hint only has
    // to hold for this one creation.
    const char* was = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    const std::string former = was ? was : "";
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    Record rec{painter, a, b, size};
    SDL_Texture* tex = fetch(key, px, rec);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, former.empty() ? "1" : former.c_str());
    // One the painter threads made was made for smooth sampling.
    if (tex) SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    return tex;
}

void blit(SDL_Texture* texture, const View& view, game::Vec2 pos, double size, double angleDeg,
          double alpha, double sx, double sy) {
    const double cx = (pos.x + view.camX) * view.scale + view.ox;
    const double cy = (pos.y + view.camY) * view.scale + view.oy;
    gpuBlitRotated(texture, cx, cy, size * view.scale * sx, size * view.scale * sy, angleDeg, alpha);
}

void blitAdd(SDL_Texture* texture, const View& view, game::Vec2 pos, double size, double angleDeg,
             unsigned rgb, double alpha, double sx, double sy) {
    const double cx = (pos.x + view.camX) * view.scale + view.ox;
    const double cy = (pos.y + view.camY) * view.scale + view.oy;
    gpuBlitAdditiveRotated(texture, cx, cy, size * view.scale * sx, size * view.scale * sy,
                           angleDeg, rgb, alpha, false);
}

void blitShadow(SDL_Texture* texture, const View& view, game::Vec2 pos, double size,
                double angleDeg, double alpha, double s) {
    // The shadow falls down and to the right, as from a light at the top left.
    const double cx = (pos.x + 16 + view.camX) * view.scale + view.ox;
    const double cy = (pos.y + 26 + view.camY) * view.scale + view.oy;
    const double side = size * view.scale * s;
    gpuBlitTintedRotated(texture, cx, cy, side, side, angleDeg, 0x000000, alpha, false);
}

unsigned weaponColor(int weapon) {
    static const unsigned k[] = {0xFF5A3C, 0x3CA8FF, 0x46E07A, 0xC066FF,
                                 0x9AF0FF, 0xFFD040, 0xFF8A1E, 0xFF6AD8};
    return pick(k, weapon);
}

unsigned bulletColor(int colour) {
    static const unsigned k[] = {0xFF4F9A, 0x4FB4FF, 0xFFA53C, 0x6CFF6A, 0xC77DFF};
    return pick(k, colour);
}

unsigned worldGlow(int world) {
    static const unsigned k[] = {0xFF6A3A, 0xFFB040, 0xFF4CE8, 0xFFA040, 0x7AE0FF,
                                 0xFF5020, 0x9AFF60, 0x60C0FF, 0xFFD080, 0x9AFF70};
    return pick(k, world);
}

}  // namespace gfx
