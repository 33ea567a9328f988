// Soft copies on SDL's CPU renderer (see GpuSoftCopies in gpu.h).
//
// The exact way draws a picture blown up to many times its size in three
// passes over every pixel it covers: stretched into a surface of the drawn
// size, turned out of it, then blended; a beast's fall lays dozens of such
// puffs and fireballs over each other, several million pixels a frame.
// Their pictures are soft and magnified at least three times, so a sample
// at every other pixel holds all they show: each copy is sampled straight
// from its picture through the whole stretch and turn (the exact way's
// geometry and its smooth sampling), tinted and blended into a layer of
// half the window's resolution, with the exact way's arithmetic. The run
// of such copies ends at the next other draw, and only then is the layer
// laid over the window, each pixel taking the samples around it mixed,
// once for all the copies of the run:
//  - a blended run keeps colour and coverage, the copies laid over each
//    other as they came; the window then takes colour plus its own times
//    the uncovered part;
//  - an added run keeps the sum, capped at 255, which the window adds: the
//    same as adding the copies one by one, since capped adding of parts
//    that are never negative does not depend on the order.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "gfx/core/gpu.h"
#include "gfx/core/gpu_internal.h"
#include "gfx/core/gpu_simd.h"

namespace gfx {

namespace {

using detail::state;

// Window pixels from one of the layer's samples to the next.
constexpr int kStep = 2;
// The least size of a copy, in times its picture's, that is drawn soft:
// its texels then span a sample and a half or more.
constexpr int kSoftFrom = 3;

bool scopeOn = false;
bool exactSeam = false;

// The layer: samples at every kStep-th pixel of the window's area from
// its corner, a sample more to the right and below. Clear wherever no
// copy of the run has been drawn: after laying it over, the part touched
// is cleared again.
struct Layer {
    std::vector<Uint32> px;
    // Blended runs: how many copies each sample shows. Laid over one by
    // one, each copy's share of the window is rounded down on its own: a
    // loss of half a unit a copy, on the whole, which the layer then
    // takes off too, else a cloud of faint puffs comes out lighter.
    std::vector<Uint8> count;
    int pitch = 0, rows = 0;
    SDL_Rect area{};  // window pixels the run draws on
    Uint32* window = nullptr;
    int windowPitch = 0;  // in pixels
    bool add = false;
    int copies = 0;
    int i0 = 0, i1 = 0, j0 = 0, j1 = 0;  // samples touched, [i0, i1) x [j0, j1)
};

Layer& layer() {
    static Layer l;
    return l;
}

// x / 255 rounded down, for x <= 255 * 255.
inline unsigned div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

// n samples of a picture tinted by mod (r, g, b, a) laid over the layer's
// pixels p the way SDL's CPU renderer blends a modulated copy (the
// texel's colour times the tint, then times its modulated alpha), the
// coverage kept: alpha plus the layer's own times what it leaves.
void overRow(const Uint32* s, Uint32* p, int n, const unsigned mod[4]) {
    for (int i = 0; i < n; ++i) {
        const Uint32 t = s[i];
        const unsigned a = div255((t >> 24) * mod[3]);
        if (a == 0) continue;
        const Uint32 d = p[i];
        const unsigned keep = 255 - a;
        const unsigned r = div255(div255((t >> 16 & 0xFF) * mod[0]) * a) + div255((d >> 16 & 0xFF) * keep);
        const unsigned g = div255(div255((t >> 8 & 0xFF) * mod[1]) * a) + div255((d >> 8 & 0xFF) * keep);
        const unsigned b = div255(div255((t & 0xFF) * mod[2]) * a) + div255((d & 0xFF) * keep);
        const unsigned al = a + div255((d >> 24) * keep);
        p[i] = al << 24 | r << 16 | g << 8 | b;
    }
}

#if defined(TM_AVX2)
TM_AVX2_FN inline __m256i div255x8(__m256i x) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

// Four texels t (a word a channel) tinted by m and laid over four layer
// pixels d, as overRow does it.
TM_AVX2_FN inline __m256i overx4(__m256i t, __m256i d, __m256i m) {
    const __m256i alphaLanes = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6,
                                                7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    t = div255x8(_mm256_mullo_epi16(t, m));
    const __m256i al = _mm256_shuffle_epi8(t, alphaLanes);
    // Colour times alpha; the alpha lane keeps alpha itself.
    const __m256i c = _mm256_blend_epi16(div255x8(_mm256_mullo_epi16(t, al)), t, 0x88);
    return _mm256_add_epi16(c, div255x8(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), al))));
}

// overRow eight at a time, lane for lane its arithmetic.
TM_AVX2_FN void overRowAvx2(const Uint32* s, Uint32* p, int n, const unsigned mod[4]) {
    const __m256i zero = _mm256_setzero_si256();
    const short b = short(mod[2]), g = short(mod[1]), r = short(mod[0]), a = short(mod[3]);
    const __m256i m = _mm256_setr_epi16(b, g, r, a, b, g, r, a, b, g, r, a, b, g, r, a);
    const __m256i faint = _mm256_set1_epi32(int(mod[3] == 0 ? 256 : (mod[3] + 254) / mod[3]));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        if (_mm256_movemask_epi8(_mm256_cmpgt_epi32(faint, _mm256_srli_epi32(t, 24))) == -1) continue;
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        const __m256i lo = overx4(_mm256_unpacklo_epi8(t, zero), _mm256_unpacklo_epi8(d, zero), m);
        const __m256i hi = overx4(_mm256_unpackhi_epi8(t, zero), _mm256_unpackhi_epi8(d, zero), m);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + i), _mm256_packus_epi16(lo, hi));
    }
    overRow(s + i, p + i, n - i, mod);
}
#endif

void over(const Uint32* s, Uint32* p, int n, const unsigned mod[4]) {
#if defined(TM_AVX2)
    if (detail::hasAvx2()) {
        overRowAvx2(s, p, n, mod);
        return;
    }
#endif
    overRow(s, p, n, mod);
}

// Row y of the window, columns [x0, x1), taking the layer's samples: each
// pixel the mix of the two or four samples around it (rounded up, as an
// average of bytes rounds), then laid over the window as the run blends.
void layRow(const Layer& l, int y, int x0, int x1) {
    const int dy = y - l.area.y, j = dy / kStep;
    const Uint32* top = l.px.data() + std::size_t(j) * l.pitch;
    const Uint32* below = top + l.pitch;
    const Uint8* countTop = l.count.data() + std::size_t(j) * l.pitch;
    const Uint8* countBelow = countTop + l.pitch;
    const bool between = dy % kStep != 0;
    Uint32* win = l.window + std::size_t(y) * l.windowPitch;
    auto mix = [](Uint32 a, Uint32 b) {
        return ((a | b) - (((a ^ b) >> 1) & 0x7F7F7F7Fu));
    };
    for (int x = x0; x < x1; ++x) {
        const int dx = x - l.area.x, i = dx / kStep;
        Uint32 v = between ? mix(top[i], below[i]) : top[i];
        if (dx % kStep) v = mix(v, between ? mix(top[i + 1], below[i + 1]) : top[i + 1]);
        if (v == 0) continue;
        const Uint32 d = win[x];
        unsigned r = d >> 16 & 0xFF, g = d >> 8 & 0xFF, b = d & 0xFF;
        if (l.add) {
            r = std::min(255u, r + (v >> 16 & 0xFF));
            g = std::min(255u, g + (v >> 8 & 0xFF));
            b = std::min(255u, b + (v & 0xFF));
        } else {
            // The copies' count mixed as their colours are, halved.
            unsigned c = between ? (countTop[i] + countBelow[i] + 1) >> 1 : countTop[i];
            if (dx % kStep) c = (c + 1 + (between ? (countTop[i + 1] + countBelow[i + 1] + 1) >> 1 : countTop[i + 1])) >> 1;
            const unsigned loss = (c + 1) >> 1, keep = 255 - (v >> 24);
            auto kept = [&](unsigned w) {
                const unsigned k = div255(w * keep);
                return k > loss ? k - loss : 0;
            };
            r = (v >> 16 & 0xFF) + kept(r);
            g = (v >> 8 & 0xFF) + kept(g);
            b = (v & 0xFF) + kept(b);
        }
        win[x] = r << 16 | g << 8 | b;
    }
}

// The soft picture, its size and tint; false unless it is a picture the
// layer can read (streaming ARGB8888, smoothly sampled) blended or added.
struct Soft {
    const Uint32* px = nullptr;
    int pitch = 0, w = 0, h = 0;
    bool add = false;
    unsigned mod[4] = {255, 255, 255, 255};
};

bool softOf(SDL_Texture* tex, Soft& s) {
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(tex, &format, &access, &s.w, &s.h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(tex, &mode);
    SDL_BlendMode blend;
    SDL_GetTextureBlendMode(tex, &blend);
    if (mode == SDL_ScaleModeNearest || (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD)) return false;
    s.add = blend == SDL_BLENDMODE_ADD;
    Uint8 r, g, b, a;
    SDL_GetTextureColorMod(tex, &r, &g, &b);
    SDL_GetTextureAlphaMod(tex, &a);
    s.mod[0] = r;
    s.mod[1] = g;
    s.mod[2] = b;
    s.mod[3] = a;
    void* pixels = nullptr;
    // On this renderer a streaming texture's lock hands out its own pixels.
    if (SDL_LockTexture(tex, nullptr, &pixels, &s.pitch) != 0) return false;
    SDL_UnlockTexture(tex);
    s.px = static_cast<const Uint32*>(pixels);
    s.pitch /= 4;
    return true;
}

// Starts a run on the target's area, the layer clear and large enough.
void startRun(const detail::Target& t, bool add) {
    Layer& l = layer();
    l.area = t.area;
    l.window = static_cast<Uint32*>(t.surface->pixels);
    l.windowPitch = t.surface->pitch / 4;
    l.add = add;
    l.pitch = t.area.w / kStep + 2;
    l.rows = t.area.h / kStep + 2;
    const std::size_t need = std::size_t(l.pitch) * l.rows;
    if (l.px.size() < need) {
        l.px.assign(need, 0);
        l.count.assign(need, 0);
    }
    l.i0 = l.pitch;
    l.j0 = l.rows;
    l.i1 = l.j1 = 0;
}

// Draws the copy into the layer: the samples of the window's pixels
// (area.x + kStep i, area.y + kStep j) within the turned copy's box, each
// taken back through the turn and the stretch as the exact way takes it.
void drawSoft(Layer& l, const Soft& s, const SDL_Rect& at, double angle, bool flip) {
    const detail::TurnPlan turn = detail::planTurn(at.w, at.h, angle, flip, true);
    // The box with a pixel spare, in the layer's samples.
    const int bx0 = at.x + turn.box.x - 1, by0 = at.y + turn.box.y - 1;
    const int bx1 = at.x + turn.box.x + turn.box.w + 1, by1 = at.y + turn.box.y + turn.box.h + 1;
    const int i0 = std::max(0, (bx0 - l.area.x + kStep - 1) / kStep);
    const int i1 = std::min(l.pitch, (bx1 - l.area.x) / kStep + 1);
    const int j0 = std::max(0, (by0 - l.area.y + kStep - 1) / kStep);
    const int j1 = std::min(l.rows, (by1 - l.area.y) / kStep + 1);
    if (i1 <= i0 || j1 <= j0) return;
    // A window pixel's centre (x + 0.5, y + 0.5) turned back about the
    // copy's centre into the stretched picture, whose pixel centres lie
    // at whole numbers plus a half, mirrored there, then scaled into the
    // picture: u = (sx + 0.5) sw / w - 0.5, rows alike.
    const double rad = angle * (M_PI / 180.0);
    const double cs = std::cos(rad), sn = std::sin(rad);
    const double kx = double(s.w) / at.w, ky = double(s.h) / at.h;
    // Mirrored, the exact way reads the stretched picture at w - s, a
    // pixel past the mirror image of s.
    const double fx = flip ? -1 : 1, past = flip ? 1 : 0;
    auto uv = [&](double x, double y, double* u, double* v) {
        const double lx = x + 0.5 - at.x - turn.cx, ly = y + 0.5 - at.y - turn.cy;
        const double sx = cs * lx + sn * ly, sy = -sn * lx + cs * ly;
        *u = (fx * sx + turn.cx + past) * kx - 0.5;
        *v = (sy + turn.cy) * ky - 0.5;
    };
    double u0, v0, ux, vx, uy, vy;
    uv(l.area.x + kStep * i0, l.area.y + kStep * j0, &u0, &v0);
    uv(l.area.x + kStep * (i0 + 1), l.area.y + kStep * j0, &ux, &vx);
    uv(l.area.x + kStep * i0, l.area.y + kStep * (j0 + 1), &uy, &vy);
    detail::TurnPlan plan;
    plan.sw = s.w;
    plan.sh = s.h;
    plan.live = SDL_Rect{0, 0, s.w, s.h};
    plan.icos = int(std::lround((ux - u0) * 65536));
    plan.isin = int(std::lround((vx - v0) * 65536));
    const double du = uy - u0, dv = vy - v0;
    const int n = i1 - i0;
    detail::splitRows(j0, j1, n * kStep * kStep, [&](int a, int b, int) {
        thread_local std::vector<Uint32> row;
        if (row.size() < std::size_t(n)) row.resize(std::size_t(n));
        for (int j = a; j < b; ++j) {
            const double u = u0 + du * (j - j0), v = v0 + dv * (j - j0);
            int first = 0, end = 0;
            detail::sampleRow(plan, s.px, s.pitch, int(std::lround(u * 65536)), int(std::lround(v * 65536)),
                              row.data(), n, &first, &end);
            if (end <= first) continue;
            Uint32* p = l.px.data() + std::size_t(j) * l.pitch + i0;
            if (s.add) {
                const SDL_Color mod{Uint8(s.mod[0]), Uint8(s.mod[1]), Uint8(s.mod[2]), Uint8(s.mod[3])};
                detail::modulatedRow(row.data() + first, p + first, end - first, mod, true);
            } else {
                over(row.data() + first, p + first, end - first, s.mod);
                // A texel below this alpha comes out as nothing.
                const Uint32 least = s.mod[3] == 0 ? 256 : (s.mod[3] + 254) / s.mod[3];
                Uint8* c = l.count.data() + std::size_t(j) * l.pitch + i0;
                for (int i = first; i < end; ++i)
                    c[i] = Uint8(c[i] + ((row[std::size_t(i)] >> 24) >= least && c[i] < 255));
            }
        }
    });
    l.i0 = std::min(l.i0, i0);
    l.i1 = std::max(l.i1, i1);
    l.j0 = std::min(l.j0, j0);
    l.j1 = std::max(l.j1, j1);
}

}  // namespace

GpuSoftCopies::GpuSoftCopies(bool on) : before_(scopeOn) { scopeOn = on; }

GpuSoftCopies::~GpuSoftCopies() {
    scopeOn = before_;
    // What reads the window next may not come through the layer.
    detail::settleSoft();
}

void gpuExactSoftCopies(bool exact) {
    detail::settleSoft();
    exactSeam = exact;
}

namespace detail {

bool softPending() { return layer().copies > 0; }

void settleSoft() {
    Layer& l = layer();
    if (l.copies == 0) return;
    l.copies = 0;
    if (l.i1 <= l.i0 || l.j1 <= l.j0) return;
    // Each window pixel reads the samples on either side of it: those
    // between the first touched sample's and the last one's, and one more
    // on each side, mixing a touched sample with a clear one.
    const int x0 = std::max(l.area.x, l.area.x + kStep * l.i0 - kStep + 1);
    const int x1 = std::min(l.area.x + l.area.w, l.area.x + kStep * (l.i1 - 1) + kStep);
    const int y0 = std::max(l.area.y, l.area.y + kStep * l.j0 - kStep + 1);
    const int y1 = std::min(l.area.y + l.area.h, l.area.y + kStep * (l.j1 - 1) + kStep);
    if (x1 > x0 && y1 > y0)
        splitRows(y0, y1, x1 - x0, [&](int a, int b, int) {
            for (int y = a; y < b; ++y) layRow(l, y, x0, x1);
        });
    for (int j = l.j0; j < l.j1; ++j) {
        std::fill_n(l.px.data() + std::size_t(j) * l.pitch + l.i0, l.i1 - l.i0, 0u);
        std::fill_n(l.count.data() + std::size_t(j) * l.pitch + l.i0, l.i1 - l.i0, Uint8(0));
    }
}

void dropSoft() {
    Layer& l = layer();
    l.copies = 0;
    std::fill(l.px.begin(), l.px.end(), 0u);
    std::fill(l.count.begin(), l.count.end(), Uint8(0));
}

bool softCopy(SDL_Texture* tex, const SDL_Rect& dst, double angle, bool flip) {
    if (!scopeOn || exactSeam || recording()) return false;
    State& st = state();
    if (!st.software || dst.w <= 0 || dst.h <= 0) return false;
    Soft s;
    if (!softOf(tex, s) || dst.w < kSoftFrom * s.w || dst.h < kSoftFrom * s.h) return false;
    Target t;
    if (!target(t) || SDL_MUSTLOCK(t.surface)) return false;
    if (t.empty) return true;
    Layer& l = layer();
    const bool joins = l.copies > 0 && l.add == s.add && l.window == t.surface->pixels &&
                       SDL_RectEquals(&l.area, &t.area);
    if (!joins) {
        settleOwn();
        if (SDL_RenderFlush(st.renderer) != 0) return false;
        startRun(t, s.add);
    }
    const SDL_Rect at{dst.x + t.ox, dst.y + t.oy, dst.w, dst.h};
    drawSoft(l, s, at, angle, flip);
    ++l.copies;
    return true;
}

}  // namespace detail

}  // namespace gfx
