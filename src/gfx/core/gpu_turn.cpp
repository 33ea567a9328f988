// Turning a picture the way SDL's CPU renderer turns it.
//
// That renderer turns a copy by building a fresh surface per call: the
// box of the turned picture, each of its pixels sampled back from the
// picture in 16.16 fixed point (four neighbours mixed by the fractions
// when sampling smoothly, the nearest one otherwise; pixels that map
// outside stay clear), with an exact path for quarter turns. Done here the
// same way row by row, only over the rows and columns that can be seen,
// so the blend that follows needs no surface at all. Whether the bytes
// agree with this SDL is checked at the first use (gpu_own.cpp).
#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <utility>

#include "gfx/core/gpu_internal.h"

namespace gfx::detail {

namespace {

// A quarter-turn count 0..3 when angle is a whole multiple of 90 degrees,
// else -1; the test is SDL's own (the quotient against its truncation).
int quarterOf(double angle) {
    int q = static_cast<int>(angle / 90);
    if (q != angle / 90) return -1;
    q %= 4;
    return q < 0 ? q + 4 : q;
}

}  // namespace

TurnPlan planTurn(int w, int h, double angle, bool flip, bool smooth) {
    TurnPlan p;
    p.sw = w;
    p.sh = h;
    p.flip = flip;
    p.smooth = smooth;
    // The centre as the renderer takes it: half the size, in floats.
    p.cx = static_cast<double>(static_cast<float>(w) / 2.0f);
    p.cy = static_cast<double>(static_cast<float>(h) / 2.0f);
    const double rad = angle * (M_PI / 180.0);
    const double sn = std::sin(rad), cs = std::cos(rad);
    // The centres of the four corner pixels turned about the centre; the
    // box is what holds them, widened to whole pixels.
    double xs[4], ys[4];
    const double cornerX[4] = {0.5, w - 0.5, 0.5, w - 0.5}, cornerY[4] = {0.5, 0.5, h - 0.5, h - 0.5};
    for (int k = 0; k < 4; ++k) {
        const double dx = cornerX[k] - p.cx, dy = cornerY[k] - p.cy;
        xs[k] = dx * cs - dy * sn + p.cx;
        ys[k] = dx * sn + dy * cs + p.cy;
    }
    const int minx = static_cast<int>(std::floor(std::fmin(std::fmin(xs[0], xs[1]), std::fmin(xs[2], xs[3]))));
    const int maxx = static_cast<int>(std::ceil(std::fmax(std::fmax(xs[0], xs[1]), std::fmax(xs[2], xs[3]))));
    const int miny = static_cast<int>(std::floor(std::fmin(std::fmin(ys[0], ys[1]), std::fmin(ys[2], ys[3]))));
    const int maxy = static_cast<int>(std::ceil(std::fmax(std::fmax(ys[0], ys[1]), std::fmax(ys[2], ys[3]))));
    p.box = SDL_Rect{minx, miny, maxx - minx, maxy - miny};
    // Sampled backwards: the turn the other way.
    double sangle = -sn, cangle = cs;
    p.quarter = quarterOf(angle);
    if (p.quarter >= 0) {
        // The corners' rounding can be a pixel off here; the size is exact.
        if (p.quarter & 1) {
            p.box.w = h;
            p.box.h = w;
            cangle = 0;
            sangle = p.quarter == 1 ? -1 : 1;
        } else {
            p.box.w = w;
            p.box.h = h;
            cangle = p.quarter == 0 ? 1 : -1;
            sangle = 0;
        }
    }
    p.isin = static_cast<int>(sangle * 65536.0);
    p.icos = static_cast<int>(cangle * 65536.0);
    return p;
}

namespace {

// One channel (at shift) of the smooth sample between four neighbours.
inline Uint32 mix(Uint32 c00, Uint32 c01, Uint32 c10, Uint32 c11, int ex, int ey, int shift) {
    const int a = int(c00 >> shift & 0xFF), b = int(c01 >> shift & 0xFF);
    const int c = int(c10 >> shift & 0xFF), d = int(c11 >> shift & 0xFF);
    const int t1 = ((((b - a) * ex) >> 16) + a) & 0xFF;
    const int t2 = ((((d - c) * ex) >> 16) + c) & 0xFF;
    return Uint32(((((t2 - t1) * ey) >> 16) + t1) & 0xFF) << shift;
}

void smoothRow(const TurnPlan& p, const Uint32* src, int pitch, int sdx, int sdy, Uint32* out, int n) {
    const int lastX = p.sw - 1;
    for (int x = 0; x < n; ++x, sdx += p.icos, sdy += p.isin) {
        int dx = sdx >> 16;
        const int dy = sdy >> 16;
        if (p.flip) dx = lastX - dx;
        if (dx <= -1 || dy <= -1 || dx >= p.sw - 1 || dy >= p.sh - 1) continue;
        const Uint32* sp = src + std::ptrdiff_t(dy) * pitch + dx;
        Uint32 c00 = sp[0], c01 = sp[1], c10 = sp[pitch], c11 = sp[pitch + 1];
        if (p.flip) {
            std::swap(c00, c01);
            std::swap(c10, c11);
        }
        const int ex = sdx & 0xFFFF, ey = sdy & 0xFFFF;
        out[x] = mix(c00, c01, c10, c11, ex, ey, 0) | mix(c00, c01, c10, c11, ex, ey, 8) |
                 mix(c00, c01, c10, c11, ex, ey, 16) | mix(c00, c01, c10, c11, ex, ey, 24);
    }
}

void nearestRow(const TurnPlan& p, const Uint32* src, int pitch, int sdx, int sdy, Uint32* out, int n) {
    for (int x = 0; x < n; ++x, sdx += p.icos, sdy += p.isin) {
        int dx = sdx >> 16;
        const int dy = sdy >> 16;
        if (unsigned(dx) >= unsigned(p.sw) || unsigned(dy) >= unsigned(p.sh)) continue;
        if (p.flip) dx = p.sw - 1 - dx;
        out[x] = src[std::ptrdiff_t(dy) * pitch + dx];
    }
}

// A quarter turn: the source walked in whole pixels, as SDL walks it.
void quarterRow(const TurnPlan& p, const Uint32* src, int pitch, int y, int x0, Uint32* out, int n) {
    std::ptrdiff_t incX = 0, incY = 0;  // in pixels
    bool backX = false, backY = false;
    const std::ptrdiff_t step = p.flip ? -1 : 1;
    switch (p.quarter) {
        case 0:
            incX = step;
            incY = pitch - p.sw * incX;
            break;
        case 1:
            incX = -pitch;
            incY = step - incX * p.sh;
            backY = true;
            break;
        case 2:
            incX = -step;
            incY = -p.sw * incX - pitch;
            backX = backY = true;
            break;
        default:
            incX = pitch;
            incY = -incX * p.sh - step;
            backX = true;
            break;
    }
    if (p.flip) backX = !backX;
    std::ptrdiff_t at = 0;
    if (backX) at += p.sw - 1;
    if (backY) at += std::ptrdiff_t(p.sh - 1) * pitch;
    at += std::ptrdiff_t(y) * (std::ptrdiff_t(p.box.w) * incX + incY) + std::ptrdiff_t(x0) * incX;
    for (int x = 0; x < n; ++x, at += incX) out[x] = src[at];
}

}  // namespace

void turnRow(const TurnPlan& p, const Uint32* src, int pitch, int y, int x0, Uint32* out, int n) {
    if (p.quarter >= 0) {
        quarterRow(p, src, pitch, y, x0, out, n);
        return;
    }
    constexpr int kHalf = 1 << 15;
    const int cx = static_cast<int>(p.cx * 65536.0), cy = static_cast<int>(p.cy * 65536.0);
    const double sx = p.box.x + 0 + 0.5 - p.cx;
    const double sy = p.box.y + y + 0.5 - p.cy;
    const int sdx = static_cast<int>((p.icos * sx - p.isin * sy) + cx - kHalf);
    const int sdy = static_cast<int>((p.isin * sx + p.icos * sy) + cy - kHalf);
    const int startX = sdx + x0 * p.icos, startY = sdy + x0 * p.isin;
    if (p.smooth) smoothRow(p, src, pitch, startX, startY, out, n);
    else nearestRow(p, src, pitch, startX, startY, out, n);
}

}  // namespace gfx::detail
