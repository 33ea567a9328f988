// The otter's lake: the still picture (beach, pebbles, water, colour pools,
// reflected stars, ripple strokes, shore glow and line, foam, rocks) and the
// animated layers over it (wave glints, sparkles, shore foam, ripple rings).
// The picture costs about 1,400 shapes, so it is painted once per pixel
// size on a painter thread, well before it scrolls into view; a frame then
// costs one texture blit and a few hundred additive sprite blits.
#include "gfx/play/lake.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "game/anatomy.h"
#include "game/field.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"
#include "gfx/play/playkit.h"

namespace gfx {

using namespace playkit;

namespace {

constexpr double kLakeH = kLakeBottom - kLakeTop;  // 655 units of picture
// The picture is asked for this far ahead of where it may be drawn, so a
// painter thread has it ready before it scrolls into view.
constexpr double kAskFrom = -1500, kDrawFrom = -1455, kDrawTo = 920;

double shore(double x) { return game::lakeShoreY(x); }

// ---- the still picture ------------------------------------------------------

// The picture's own random sequence (32-bit LCG from 3517), running on from
// one layer to the next, so the picture is the same at every size.
struct Sequence {
    std::uint32_t s = 3517;
    double next() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0;
    }
};

// The shore polyline x = -8, -4, ... <= width + 8 at shore(x) - lift, as a
// fresh path (or continued from the current point).
void shorePath(cairo_t* cr, double width, double lift, bool fresh) {
    for (double x = -8; x <= width + 8; x += 4) {
        if (fresh && x == -8)
            cairo_move_to(cr, x, shore(x) - lift);
        else
            cairo_line_to(cr, x, shore(x) - lift);
    }
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void fill(cairo_t* cr, unsigned c, double alpha) {
    pk::src(cr, c, alpha);
    cairo_fill(cr);
}

// A shallow arc from (x - h, y) over two control points lifted by `bow`.
void arc(cairo_t* cr, double x, double y, double h, double inner, double bow, double width, unsigned c,
         double alpha) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - h, y);
    cairo_curve_to(cr, x - inner, y - bow, x + inner, y - bow, x + h, y);
    cairo_set_line_width(cr, width);
    pk::src(cr, c, alpha);
    cairo_stroke(cr);
}

void paintGradient(cairo_t* cr, cairo_pattern_t* g) {
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
    cairo_paint(cr);
}

void beach(cairo_t* cr, double W) {
    cairo_new_path(cr);
    shorePath(cr, W, 2, true);
    cairo_line_to(cr, W + 8, kLakeBottom);
    cairo_line_to(cr, -8, kLakeBottom);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 485, 0, 580);
    pk::stop(g, 0, 0x2a2834, 0.92);
    pk::stop(g, 0.45, 0x47444e, 0.6);
    pk::stop(g, 1, 0x605c64, 0);
    paintGradient(cr, g);
}

void pebbles(cairo_t* cr, double W, Sequence& u) {
    for (int i = 0; i < 260; ++i) {
        const double x = u.next() * (W + 10) - 5;
        const double d = 52 * std::pow(u.next(), 1.6);  // depth below the shore
        const double r = (1.2 + 2.4 * u.next()) * (1 - d / 90);
        const double angle = kPi * u.next();
        const double squash = 0.6 + 0.3 * u.next();
        unsigned c = pk::mix(0x6a6670, 0x9a96a0, u.next());
        const double highlight = u.next();
        const double y = shore(x) + 3 + d;
        if (d < 10) c = pk::dark(c, 0.35);  // wet by the water
        const double fade = 1 - d / 70;
        cairo_new_path(cr);
        ellipse(cr, x, y, r, squash * r, angle);
        fill(cr, c, 0.9 * fade);
        if (highlight < 0.6) {
            cairo_new_path(cr);
            cairo_arc(cr, x - 0.3 * r, y - 0.35 * r, 0.35 * r, 0, 2 * kPi);
            fill(cr, 0xe8eef8, 0.45 * fade);
        }
    }
}

void water(cairo_t* cr, double W) {
    cairo_new_path(cr);
    cairo_move_to(cr, -8, -80);
    cairo_line_to(cr, W + 8, -80);
    for (double x = W + 8; x >= -8; x -= 4) cairo_line_to(cr, x, shore(x));
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -60, 0, 525);
    pk::stop(g, 0, 0x0c0c2c, 1);
    pk::stop(g, 0.35, 0x162458, 1);
    pk::stop(g, 0.72, 0x1c4878, 1);
    pk::stop(g, 0.92, 0x23708e, 1);
    pk::stop(g, 1, 0x3c98a8, 1);
    paintGradient(cr, g);
}

// Soft patches of colour in the water, from the nebulae above it.
void colourPools(cairo_t* cr, double W) {
    struct Pool {
        double fx, y, R;
        unsigned c;
        double alpha;
    };
    static constexpr Pool kPools[] = {
        {.fx = 0.22, .y = 90, .R = 210, .c = 0x7a3aa8, .alpha = 0.22},
        {.fx = 0.78, .y = 40, .R = 180, .c = 0xb04a90, .alpha = 0.14},
        {.fx = 0.6, .y = 260, .R = 240, .c = 0x2a8ab0, .alpha = 0.14},
        {.fx = 0.15, .y = 330, .R = 160, .c = 0x5a3ab0, .alpha = 0.14},
        {.fx = 0.9, .y = 380, .R = 150, .c = 0x30b0b0, .alpha = 0.1},
    };
    for (const Pool& p : kPools) {
        cairo_pattern_t* g = cairo_pattern_create_radial(p.fx * W, p.y, 0, p.fx * W, p.y, p.R);
        pk::stop(g, 0, p.c, p.alpha);
        pk::stop(g, 1, p.c, 0);
        paintGradient(cr, g);
    }
}

void starReflections(cairo_t* cr, double W, Sequence& u) {
    for (int i = 0; i < 190; ++i) {
        const double x = u.next() * W;
        const double y = 525 * u.next() - 50;
        const double k = u.next();
        const double r = 1.8 * k * k * k + 0.4;
        const double tint = u.next();
        unsigned c = 0xffffff;
        if (tint >= 0.7) {
            const double warm = u.next();
            c = warm < 0.5 ? 0xbfe0ff : 0xffe0c0;
        }
        double a = 0.35 + 0.55 * u.next();
        if (y > 300) a *= 1 - (y - 300) / 400;  // fainter toward the shore
        if (r > 1.4) pk::glowDot(cr, x, y, 4 * r, c, 0.35 * a);
        cairo_new_path(cr);
        ellipse(cr, x, y, 1.5 * r, r, 0);
        fill(cr, c, a);
        if (r > 1.8) {
            pk::line(cr, x - 5 * r, y, x + 5 * r, y, 0.6, c, 0.6 * a);
            pk::line(cr, x, y - 3 * r, x, y + 3 * r, 0.6, c, 0.5 * a);
        }
    }
}

void rippleStrokes(cairo_t* cr, double W, Sequence& u) {
    for (int i = 0; i < 300; ++i) {
        const double x = u.next() * (W + 20) - 10;
        const double y = 555 * u.next() - 50;
        const double h = (8 + 18 * u.next()) * (y / 900 + 0.6);
        const double a = (0.06 + 0.1 * u.next()) * (y / 1000 + 0.7);
        arc(cr, x, y + 1.5, h, 0.4 * h, 3.3, 1.6, 0x041028, 1.2 * a);
        arc(cr, x, y, h, 0.4 * h, 3, 1, 0xa8e0ff, a);
    }
}

void darkShallows(cairo_t* cr, double W, Sequence& u) {
    for (int i = 0; i < 26; ++i) {
        const double x = u.next() * W;
        const double lift = 6 + 40 * u.next();
        const double r = 5 + 8 * u.next();
        pk::glowDot(cr, x, shore(x) - lift, r, 0x0a2030, 0.35);
    }
}

void strokeShore(cairo_t* cr, double W, double lift, double width, unsigned c, double alpha) {
    cairo_new_path(cr);
    shorePath(cr, W, lift, true);
    cairo_set_line_width(cr, width);
    pk::src(cr, c, alpha);
    cairo_stroke(cr);
}

void foam(cairo_t* cr, double W, Sequence& u) {
    for (int i = 0; i < 120; ++i) {
        const double x = u.next() * W;
        const double y = shore(x) + 1 - 7 * u.next();
        const double r = 0.6 + u.next();
        const double alpha = 0.4 + 0.4 * u.next();
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        fill(cr, 0xf4ffff, alpha);
    }
}

void rocks(cairo_t* cr, double W, Sequence& u) {
    for (int i = 0; i < 6; ++i) {
        const double x = 36 * u.next() - 18 + (0.07 + 0.172 * i) * W;
        const double y = shore(x) + 12 * u.next() - 6;
        const double r = 10 + 7 * u.next();
        cairo_new_path(cr);
        ellipse(cr, x, y, 1.25 * r, 0.85 * r, 0);
        cairo_pattern_t* g = cairo_pattern_create_radial(x - 0.45 * r, y - 0.5 * r, 1, x, y, 1.3 * r);
        pk::stop(g, 0, 0xa8a4b0, 1);
        pk::stop(g, 0.55, 0x5e5a68, 1);
        pk::stop(g, 1, 0x26242c, 1);
        cairo_set_source(cr, g);
        cairo_pattern_destroy(g);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.9);
        pk::src(cr, 0x16141a, 0.85);
        cairo_stroke(cr);
        // The wet shine along its top.
        cairo_new_path(cr);
        cairo_move_to(cr, x - 1.25 * r, y - 0.25 * r);
        cairo_curve_to(cr, x - 0.4 * r, y - 0.55 * r, x + 0.4 * r, y - 0.55 * r, x + 1.25 * r, y - 0.25 * r);
        cairo_set_line_width(cr, 1.4);
        pk::src(cr, 0xe8fbff, 0.5);
        cairo_stroke(cr);
    }
}

// ---- the animated layers ------------------------------------------------------

constexpr std::uint32_t kP = 19349663u, kQ = 73856093u;

// The animation's hash of a word: 0..1.
double H(std::uint32_t v) {
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    return (v & 0xffffff) / 16777216.0;
}

std::uint32_t word(int i) { return static_cast<std::uint32_t>(i); }

void paintWaveGlint(cairo_t* cr, int, int) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    static constexpr struct {
        double alpha, width;
    } kStrokes[] = {{0.18, 7}, {0.35, 3.6}, {0.9, 1.4}};
    for (const auto& s : kStrokes) {
        cairo_new_path(cr);
        cairo_move_to(cr, -28, 3);
        cairo_curve_to(cr, -12, -4, 12, -4, 28, 3);
        cairo_set_line_width(cr, s.width);
        cairo_set_source_rgba(cr, 1, 1, 1, s.alpha);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Rows of glints drifting down toward the shore, fading in above it.
void waveGlints(const View& v, SDL_Texture* glint, double W, double offset, double t) {
    const int n = static_cast<int>(W / 60);
    for (int r = -1; r <= 15; ++r) {
        for (int i = 0; i <= n; ++i) {
            const double u1 = H((word(i) * kP) ^ (word(r) * kQ));
            const double u2 = H((word(i + 91) * kQ) ^ (word(r + 17) * kP));
            const double x = (i + 0.5) * 60 + (r % 2 != 0 ? 30 : 0) + (u1 - 0.5) * 30 + 8 * std::sin(0.4 * t + r);
            const double y0 = std::fmod(7 * t + 34 * u1, 34) + 16 * u2 + 34 * r;
            const double ys = shore(x);
            if (y0 < -60 || y0 > ys - 12) continue;
            const double d = clamp01((y0 + 60) / (ys + 60));
            const double w = std::sin((u2 + 0.9) * t + 6.283 * u1);
            const double twinkle = w > 0 ? 0.3 * w * w + 0.12 : 0.12;
            const double edge = clamp01((ys - 12 - y0) / 30);
            blitAdd(glint, v, {x, y0 + offset}, 36 + 30 * u2 + 20 * d, 0, d > 0.75 ? 0xc8f4ff : 0x9ac8ff,
                    edge * twinkle * (0.5 + 0.5 * d), 1, 0.55);
        }
    }
}

void sparkles(const View& v, SDL_Texture* light, SDL_Texture* glint, double W, double offset, double t) {
    for (int i = 0; i < 22; ++i) {
        const std::uint32_t p = word(i) * kP, q = word(i) * kQ;
        const double s = std::sin((H(p ^ q) + 1.1) * t + i);
        if (s <= 0) continue;
        const double g = std::pow(s, 8);
        if (g <= 0.02) continue;
        const game::Vec2 at{H(q ^ 0x812c459u) * W, H(p ^ 0xd34dd17u) * 425 - 40 + offset};
        blitAdd(light, v, at, 16 * g + 10, 0, 0xffffff, 0.8 * g);
        blitAdd(glint, v, at, 22 * g, 0, 0xffffff, 0.5 * g, 1, 0.25);
    }
}

void shoreFoam(const View& v, SDL_Texture* light, double W, double offset, double t) {
    if (W <= 6) return;
    for (double x = 6; x < W; x += 16) {
        const double s = std::sin(0.045 * x + 1.3 * t);
        blitAdd(light, v, {x, shore(x) - 2 + 3 * s + offset}, 20 + 6 * s, 0, 0xe8fbff, 0.22 + 0.14 * s, 1, 0.4);
    }
}

// Four rings, each living 3.6 s, 0.9 s apart, in a new place every cycle.
void rippleRings(const View& v, SDL_Texture* ring, double W, double offset, double t) {
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t p = word(i) * kP, q = word(i) * kQ;
        const double phi = 0.25 * i + t / 3.6;
        const double c = std::floor(phi), f = phi - c;
        const std::uint32_t cycle = word(static_cast<int>(c));
        const double x = H((cycle * kQ) ^ p) * (W - 80) + 40;
        const double y = (shore(x) - 120) * H(((cycle + 5) * kP) ^ q) + 40 + offset;
        blitAdd(ring, v, {x, y}, 12 + 80 * std::sqrt(f), 0, 0xbfe8ff, 0.35 * (1 - f), 1, 0.42);
    }
}

std::string lakeKey(int w, int h) {
    char key[40];
    std::snprintf(key, sizeof key, "lake-%dx%d", w, h);
    return key;
}

}  // namespace

void paintLake(cairo_t* cr, double W) {
    Sequence u;
    cairo_save(cr);
    beach(cr, W);
    pebbles(cr, W, u);
    cairo_restore(cr);

    cairo_save(cr);
    water(cr, W);
    colourPools(cr, W);
    starReflections(cr, W, u);
    rippleStrokes(cr, W, u);
    darkShallows(cr, W, u);
    // Clipped to the water, only the water half of the glow shows.
    static constexpr struct {
        double width, alpha;
    } kGlow[] = {{70, 0.12}, {34, 0.16}, {14, 0.22}};
    for (const auto& g : kGlow) strokeShore(cr, W, 0, g.width, 0x6ad0d0, g.alpha);
    cairo_restore(cr);

    cairo_save(cr);
    strokeShore(cr, W, 1, 2.2, 0xe8fbff, 0.55);
    foam(cr, W, u);
    rocks(cr, W, u);
    cairo_restore(cr);
}

AsyncPainter lakeJob(double width, double scale) {
    return [width, scale](cairo_t* cr) {
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, 0, -kLakeTop);
        paintLake(cr, width);
    };
}

void drawLake(const View& v, double offset, double t) {
    if (offset < kAskFrom || offset > kDrawTo) return;
    const double W = v.fieldW;
    const int pw = static_cast<int>(std::lround(gpuScale() * W * v.scale));
    const int ph = static_cast<int>(std::lround(gpuScale() * kLakeH * v.scale));
    const std::string key = lakeKey(pw, ph);
    gpuPaintAsync(key, pw, ph, lakeJob(W, v.scale), offset > kDrawFrom);
    // Until the picture exists nothing of the lake shows, glints neither.
    if (offset <= kDrawFrom || !gpuHas(key, pw, ph)) return;
    gpuBlit(gpuTexture(key, pw, ph, nullptr, nullptr), v.ox + v.camX * v.scale,
            v.oy + (offset + kLakeTop + v.camY) * v.scale, W * v.scale, kLakeH * v.scale + 0.5, 1);
    SDL_Texture* glint = sized("waveglint", paintWaveGlint, 0, 60, v);
    SDL_Texture* light = lightTex(v, 40);
    SDL_Texture* ring = ringTex(v, 160);
    waveGlints(v, glint, W, offset, t);
    sparkles(v, light, glint, W, offset, t);
    shoreFoam(v, light, W, offset, t);
    rippleRings(v, ring, W, offset, t);
}

bool lakeHides(const View& v, double offset, double& x, double& y, double& w, double& h) {
    if (offset <= kDrawFrom || offset > kDrawTo) return false;
    SDL_RendererInfo info;
    if (!gpuRenderer() || SDL_GetRendererInfo(gpuRenderer(), &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE))
        return false;
    const double W = v.fieldW;
    const int pw = static_cast<int>(std::lround(gpuScale() * W * v.scale));
    const int ph = static_cast<int>(std::lround(gpuScale() * kLakeH * v.scale));
    if (!gpuHas(lakeKey(pw, ph), pw, ph)) return false;
    // The water is painted opaque from above the picture down to the shore
    // polyline, whose highest corner bounds it.
    double water = kLakeBottom;
    for (double sx = -8; sx <= W + 8; sx += 4) water = std::min(water, shore(sx));
    // Kept two units above the shore (its smoothed edge, and the samples of
    // the stretched picture reaching a row down) and a pixel inside the
    // other edges (the copy's rounding to whole pixels), then cut to whole
    // device pixels inside that.
    const double g = gpuScale();
    const double x0 = (v.ox + v.camX * v.scale + 1) * g, x1 = x0 + (W * v.scale - 2) * g;
    const double y0 = (v.oy + (offset + kLakeTop + v.camY) * v.scale + 1) * g;
    const double y1 = (v.oy + (offset + water - 2 + v.camY) * v.scale) * g;
    x = std::ceil(x0) / g;
    y = std::ceil(y0) / g;
    w = (std::floor(x1) - std::ceil(x0)) / g;
    h = (std::floor(y1) - std::ceil(y0)) / g;
    return w > 0 && h > 0;
}

void dropLakePictures() { gpuDropPrefix("lake-"); }

}  // namespace gfx
