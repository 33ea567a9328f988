// Blits, rectangles, clipping and meshes of the GPU layer: where every
// draw call starts (gpu.h maps where each goes from here).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "gfx/gpu/blit_internal.h"
#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"

namespace gfx {

namespace {

using detail::copyByCore;
using detail::copyLit;
using detail::drawTurned;
using detail::flipOf;
using detail::plainCopy;
using detail::state;
using detail::stretchedFor;

// Opacity byte of an alpha; NaN counts as nothing.
Uint8 alphaByte(double alpha) {
    if (!(alpha >= 0)) return 0;
    if (alpha > 1) return 255;
    return static_cast<Uint8>(255 * alpha + 0.5);
}

double clamp01(double a) { return a >= 0 ? std::min(a, 1.0) : 0.0; }

// One channel of rgb, scaled by a clamped alpha.
Uint8 tint(unsigned rgb, int shift, double a) {
    return static_cast<Uint8>(((rgb >> shift) & 0xFF) * a + 0.5);
}

int dev(double v) { return static_cast<int>(std::lround(v * state().scale)); }

SDL_Rect place(double x, double y, double w, double h) {
    return SDL_Rect{dev(x), dev(y), dev(w), dev(h)};
}

SDL_Rect placeCentred(double cx, double cy, double w, double h) {
    return SDL_Rect{dev(cx - w / 2), dev(cy - h / 2), dev(w), dev(h)};
}

SDL_Color colourOf(unsigned rgb, Uint8 a) {
    return SDL_Color{static_cast<Uint8>(rgb >> 16 & 0xFF), static_cast<Uint8>(rgb >> 8 & 0xFF),
                     static_cast<Uint8>(rgb & 0xFF), a};
}

struct NoExtra {
    void operator()(GpuOp&) const {}
};

// Counts the call and logs it when recording; true when the call stops here
// because the recording does not pass through. extra(op) records what only
// some calls have.
template <class Extra = NoExtra>
bool logOnly(GpuOpKind kind, SDL_Texture* tex, double x, double y, double w, double h,
             double angle = 0, unsigned rgb = 0xFFFFFF, double alpha = 1, bool flip = false,
             Extra extra = {}) {
    ++state().drawCalls;
    if (!detail::recording()) return false;
    GpuOp op;
    op.kind = kind;
    op.texture = tex;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    op.angle = angle;
    op.rgb = rgb;
    op.alpha = alpha;
    op.flip = flip;
    extra(op);
    return !detail::logOp(std::move(op));
}

void modulate(SDL_Texture* tex, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    SDL_SetTextureColorMod(tex, r, g, b);
    SDL_SetTextureAlphaMod(tex, a);
}

void modulateTint(SDL_Texture* tex, unsigned rgb, double alpha, Uint8 alphaMod) {
    const double a = clamp01(alpha);
    modulate(tex, tint(rgb, 16, a), tint(rgb, 8, a), tint(rgb, 0, a), alphaMod);
}

}  // namespace

void detail::plainCopy(SDL_Texture* tex, const SDL_Rect& dst) {
    if (state().software && detail::ownCopy(tex, dst)) return;
    if (!state().software) {
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        detail::sampleOneToOne(tex, tw == dst.w && th == dst.h);
        if (copyLit(tex, dst, 0, false, [&] { detail::groupCopy(tex, nullptr, dst); })) return;
    }
    detail::groupCopy(tex, nullptr, dst);
}

namespace {

// True when a copy of dst turned about its centre by any angle stays wholly
// outside the renderer's clip: it would draw nothing. Only asked on the CPU
// renderer, which turns the whole picture before clipping it.
bool outsideClip(const SDL_Rect& dst) {
    SDL_Renderer* r = state().renderer;
    if (!SDL_RenderIsClipEnabled(r)) return false;
    SDL_Rect clip;
    SDL_RenderGetClipRect(r, &clip);
    // Half the diagonal, and a pixel for the turned copy's rounding. Asked
    // for every copy: a plain root (hypot guards against overflows a size
    // in pixels never comes near, and costs several times more).
    const double reach = 0.5 * std::sqrt(double(dst.w) * dst.w + double(dst.h) * dst.h) + 2;
    const double cx = dst.x + 0.5 * dst.w, cy = dst.y + 0.5 * dst.h;
    return cx + reach < clip.x || cy + reach < clip.y || cx - reach > clip.x + clip.w ||
           cy - reach > clip.y + clip.h;
}

// A centred turned copy. On the CPU renderer an unturned one goes the plain
// way: the turned path would scale, copy the picture unturned and then
// blend it, with the same pixels at the end.
void copyEx(SDL_Texture* tex, const SDL_Rect& dst, double angle, bool flip) {
    SDL_Renderer* r = state().renderer;
    if (state().software && (outsideClip(dst) || detail::softCopy(tex, dst, angle, flip))) return;
    const detail::SoftAside aside(tex, dst, angle);
    if (state().software) {
        if (angle == 0 && !flip) {
            plainCopy(stretchedFor(tex, dst, false), dst);
            return;
        }
        if (drawTurned(tex, dst, angle, flip)) return;
    }
    SDL_Texture* src = stretchedFor(tex, dst, true);
    if (state().software && detail::ownTurned(src, dst, angle, flip)) return;
    const auto draw = [&] {
        if (state().software) {
            detail::settleOwn();
            SDL_RenderCopyEx(r, src, nullptr, &dst, angle, nullptr, flipOf(flip));
        } else {
            detail::groupCopyEx(src, dst, angle, nullptr, flipOf(flip));
        }
    };
    if (!state().software) {
        detail::sampleOneToOne(src, false);
        if (copyLit(src, dst, angle, flip, draw)) return;
    }
    draw();
}

bool bound(SDL_Texture* tex) { return tex && state().renderer; }

}  // namespace

void gpuBlit(SDL_Texture* tex, double x, double y, double w, double h, double alpha) {
    if (!bound(tex) || logOnly(GpuOpKind::Blit, tex, x, y, w, h, 0, 0xFFFFFF, alpha)) return;
    const Uint8 a = alphaByte(alpha);
    modulate(tex, a, a, a, a);
    const SDL_Rect d = place(x, y, w, h);
    if (a == 255 && !state().software && detail::isOpaque(tex)) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        plainCopy(stretchedFor(tex, d, false), d);
        SDL_SetTextureBlendMode(tex, state().blend);
        return;
    }
    if (a == 255 && !state().software && copyByCore(tex, d)) return;
    plainCopy(stretchedFor(tex, d, false), d);
}

void gpuBlitTinted(SDL_Texture* tex, double x, double y, double w, double h, unsigned rgb,
                   double alpha) {
    if (!bound(tex) || logOnly(GpuOpKind::BlitTinted, tex, x, y, w, h, 0, rgb, alpha)) return;
    modulateTint(tex, rgb, alpha, alphaByte(alpha));
    const SDL_Rect d = place(x, y, w, h);
    plainCopy(stretchedFor(tex, d, false), d);
}

void gpuBlitAdditive(SDL_Texture* tex, double x, double y, double w, double h, unsigned rgb,
                     double alpha) {
    if (!bound(tex) || logOnly(GpuOpKind::BlitAdditive, tex, x, y, w, h, 0, rgb, alpha)) return;
    modulateTint(tex, rgb, alpha, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    const SDL_Rect d = place(x, y, w, h);
    if (!detail::softCopy(tex, d, 0, false)) {
        const detail::SoftAside aside(tex, d, 0);
        plainCopy(stretchedFor(tex, d, false), d);
    }
    SDL_SetTextureBlendMode(tex, state().blend);
}

void gpuBlitRotated(SDL_Texture* tex, double cx, double cy, double w, double h, double angleDeg,
                    double alpha) {
    if (!bound(tex) ||
        logOnly(GpuOpKind::BlitRotated, tex, cx, cy, w, h, angleDeg, 0xFFFFFF, alpha))
        return;
    const Uint8 a = alphaByte(alpha);
    modulate(tex, a, a, a, a);
    copyEx(tex, placeCentred(cx, cy, w, h), angleDeg, false);
}

void gpuBlitAdditiveRotated(SDL_Texture* tex, double cx, double cy, double w, double h,
                            double angleDeg, unsigned rgb, double alpha, bool flip) {
    if (!bound(tex) ||
        logOnly(GpuOpKind::BlitAdditiveRotated, tex, cx, cy, w, h, angleDeg, rgb, alpha, flip))
        return;
    modulateTint(tex, rgb, alpha, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    copyEx(tex, placeCentred(cx, cy, w, h), angleDeg, flip);
    SDL_SetTextureBlendMode(tex, state().blend);
}

void gpuBlitTintedRotated(SDL_Texture* tex, double cx, double cy, double w, double h,
                          double angleDeg, unsigned rgb, double alpha, bool flip) {
    if (!bound(tex) ||
        logOnly(GpuOpKind::BlitTintedRotated, tex, cx, cy, w, h, angleDeg, rgb, alpha, flip))
        return;
    modulateTint(tex, rgb, alpha, alphaByte(alpha));
    copyEx(tex, placeCentred(cx, cy, w, h), angleDeg, flip);
}

void gpuBlitMirrored(SDL_Texture* tex, double cx, double cy, double w, double h, double angleDeg,
                     bool flip, double alpha) {
    if (!bound(tex) ||
        logOnly(GpuOpKind::BlitMirrored, tex, cx, cy, w, h, angleDeg, 0xFFFFFF, alpha, flip))
        return;
    const Uint8 a = alphaByte(alpha);
    modulate(tex, a, a, a, a);
    copyEx(tex, placeCentred(cx, cy, w, h), angleDeg, flip);
}

void gpuBlitPivot(SDL_Texture* tex, double x, double y, double w, double h, double pivotX,
                  double pivotY, double angleDeg, bool flip, double alpha) {
    const auto withPivot = [&](GpuOp& op) {
        op.pivotX = pivotX;
        op.pivotY = pivotY;
    };
    if (!bound(tex) ||
        logOnly(GpuOpKind::BlitPivot, tex, x, y, w, h, angleDeg, 0xFFFFFF, alpha, flip, withPivot))
        return;
    const Uint8 a = alphaByte(alpha);
    modulate(tex, a, a, a, a);
    const SDL_Point pivot{dev(pivotX), dev(pivotY)};
    const SDL_Rect d = place(x, y, w, h);
    if (!state().software) detail::sampleOneToOne(tex, false);
    detail::groupCopyEx(tex, d, angleDeg, &pivot, flipOf(flip));
}

void gpuBlitMultiply(SDL_Texture* tex, double x, double y, double w, double h) {
    if (!bound(tex) || logOnly(GpuOpKind::BlitMultiply, tex, x, y, w, h)) return;
    modulate(tex, 255, 255, 255, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_MOD);
    const SDL_Rect d = place(x, y, w, h);
    if (!state().software) detail::sampleOneToOne(tex, false);
    detail::groupCopy(stretchedFor(tex, d, false), nullptr, d);  // MOD: SDL's own
    SDL_SetTextureBlendMode(tex, state().blend);
}

void gpuSetClip(double x, double y, double w, double h) {
    SDL_Renderer* r = state().renderer;
    if (!r) return;
    if (detail::recording()) {
        GpuOp op;
        op.kind = GpuOpKind::SetClip;
        op.x = x;
        op.y = y;
        op.w = w;
        op.h = h;
        if (!detail::logOp(std::move(op))) return;
    }
    const SDL_Rect clip = place(x, y, w, h);
    SDL_RenderSetClipRect(r, &clip);
}

void gpuClearClip() {
    SDL_Renderer* r = state().renderer;
    if (!r) return;
    if (detail::recording()) {
        GpuOp op;
        op.kind = GpuOpKind::ClearClip;
        if (!detail::logOp(std::move(op))) return;
    }
    SDL_RenderSetClipRect(r, nullptr);
}

namespace {

// The parts of area within the clip that no copy covers, each row of the
// grid the rectangles' edges cut it into merged into runs; false when
// that cannot be known: no GPU renderer, no clip, or a copy not wholly
// opaque.
bool uncoveredParts(const std::vector<GpuCopyAt>& copies, const SDL_Rect& area, std::vector<SDL_Rect>& out) {
    out.clear();
    SDL_Renderer* r = state().renderer;
    if (!r || state().software || !SDL_RenderIsClipEnabled(r)) return false;
    SDL_Rect clip, open;
    SDL_RenderGetClipRect(r, &clip);
    if (!SDL_IntersectRect(&area, &clip, &open)) return true;  // nothing of it shows anyway
    std::vector<SDL_Rect> at;
    for (const GpuCopyAt& c : copies) {
        if (!c.tex || !detail::isOpaque(c.tex)) return false;
        const SDL_Rect d = place(c.x, c.y, c.w, c.h);
        SDL_Rect part;
        if (SDL_IntersectRect(&d, &open, &part)) at.push_back(part);
    }
    // Every cell of the grid the rectangles' edges cut the open part into
    // lies wholly inside or wholly outside each rectangle.
    std::vector<int> xs{open.x, open.x + open.w}, ys{open.y, open.y + open.h};
    for (const SDL_Rect& a : at) {
        xs.insert(xs.end(), {a.x, a.x + a.w});
        ys.insert(ys.end(), {a.y, a.y + a.h});
    }
    for (auto* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    for (std::size_t j = 0; j + 1 < ys.size(); ++j)
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const bool covered = std::any_of(at.begin(), at.end(), [&](const SDL_Rect& a) {
                return a.x <= xs[i] && xs[i + 1] <= a.x + a.w && a.y <= ys[j] && ys[j + 1] <= a.y + a.h;
            });
            if (covered) continue;
            SDL_Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            SDL_Rect* last = out.empty() ? nullptr : &out.back();
            if (last && last->y == cell.y && last->h == cell.h && last->x + last->w == cell.x)
                last->w += cell.w;
            else
                out.push_back(cell);
        }
    return true;
}

}  // namespace

bool gpuCopiesHideClip(const std::vector<GpuCopyAt>& copies) {
    SDL_Renderer* r = state().renderer;
    if (!r || !SDL_RenderIsClipEnabled(r)) return false;
    SDL_Rect clip;
    SDL_RenderGetClipRect(r, &clip);
    std::vector<SDL_Rect> open;
    return uncoveredParts(copies, clip, open) && open.empty();
}

namespace {

// Rectangles take straight colour: the renderer's draw blend, not the layer's.
bool prepareRect(GpuOpKind kind, double x, double y, double w, double h, unsigned rgb,
                 double alpha) {
    SDL_Renderer* r = state().renderer;
    if (!r || !(w > 0) || !(h > 0) || logOnly(kind, nullptr, x, y, w, h, 0, rgb, alpha))
        return false;
    // On the CPU renderer a fill the layer draws itself joins its held
    // draws; one SDL draws is preceded by them (toSdl).
    if (!state().software) detail::flushGrouped();
    const SDL_Color c = colourOf(rgb, alphaByte(alpha));
    // An opaque colour replaces what is under it either way; unblended it
    // is a plain fill.
    SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    return true;
}

// What SDL is to draw next comes after the draws the layer holds.
SDL_Renderer* toSdl() {
    detail::flushGrouped();
    return state().renderer;
}

}  // namespace

void gpuFillRect(double x, double y, double w, double h, unsigned rgb, double alpha) {
    if (!prepareRect(GpuOpKind::FillRect, x, y, w, h, rgb, alpha)) return;
    const SDL_Rect d = place(x, y, w, h);
    const SDL_Color c = colourOf(rgb, alphaByte(alpha));
    if (detail::ownFill(d, c)) return;
    SDL_RenderFillRect(toSdl(), &d);
}

void gpuFillUnder(double x, double y, double w, double h, unsigned rgb, double alpha,
                  const std::vector<GpuCopyAt>& copies) {
    if (gpuCopiesHideClip(copies)) return;
    if (!prepareRect(GpuOpKind::FillRect, x, y, w, h, rgb, alpha)) return;
    const SDL_Rect d = place(x, y, w, h);
    static std::vector<SDL_Rect> open;
    if (uncoveredParts(copies, d, open)) {
        for (const SDL_Rect& part : open) SDL_RenderFillRect(toSdl(), &part);
        return;
    }
    const SDL_Color c = colourOf(rgb, alphaByte(alpha));
    if (detail::ownFill(d, c)) return;
    SDL_RenderFillRect(toSdl(), &d);
}

void gpuRenderClear(SDL_Renderer* r) {
    SDL_Color c{};
    // On the CPU renderer the clear joins the frame's held draws: drawn band
    // by band with them, not by SDL on the main thread alone.
    if (r && r == state().renderer && state().software && SDL_GetRenderDrawColor(r, &c.r, &c.g, &c.b, &c.a) == 0 &&
        detail::ownClear(c))
        return;
    SDL_RenderClear(r);
}

void gpuStrokeRect(double x, double y, double w, double h, unsigned rgb, double alpha) {
    if (!prepareRect(GpuOpKind::StrokeRect, x, y, w, h, rgb, alpha)) return;
    const SDL_Rect d = place(x, y, w, h);
    SDL_RenderDrawRect(toSdl(), &d);
}

void buildWarpMesh(double cx, double cy, double w, double h, double angleDeg, double scale,
                   SDL_Color colour, WarpFn warp, const void* ctx, int grid,
                   std::vector<SDL_Vertex>& verts, std::vector<int>& idx) {
    // 32 cells per side already bend a creature smoothly; more only costs.
    const int n = std::clamp(grid, 1, 32);
    const double theta = angleDeg * std::numbers::pi / 180.0;
    const double sn = std::sin(theta), cs = std::cos(theta);
    const float fs = static_cast<float>(scale);
    verts.clear();
    idx.clear();
    for (int j = 0; j <= n; ++j) {
        const double v = static_cast<double>(j) / n;
        for (int i = 0; i <= n; ++i) {
            const double u = static_cast<double>(i) / n;
            double dx = 0, dy = 0;
            if (warp) warp(u, v, ctx, &dx, &dy);
            const double lx = (u - 0.5 + dx) * w;
            const double ly = (v - 0.5 + dy) * h;
            SDL_Vertex vx;
            vx.position.x = static_cast<float>(cx + lx * cs - ly * sn) * fs;
            vx.position.y = static_cast<float>(cy + lx * sn + ly * cs) * fs;
            vx.color = colour;
            vx.tex_coord.x = static_cast<float>(u);
            vx.tex_coord.y = static_cast<float>(v);
            verts.push_back(vx);
        }
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const int k = j * (n + 1) + i;
            for (int t : {k, k + 1, k + n + 2, k, k + n + 2, k + n + 1}) idx.push_back(t);
        }
    }
}

namespace {

// Texels on either side of a mesh cell's own that its smooth samples may
// still read, with one more against the GPU's rounding.
constexpr int kCellReach = 2;

// True when every texel of the columns [c0, c1) in the rows [r0, r1) is
// clear by the lit spans rows.
bool clearCell(const std::vector<detail::LitSpan>& rows, int r0, int r1, int c0, int c1) {
    for (int r = r0; r < r1; ++r)
        if (rows[r].first < rows[r].end && rows[r].first < c1 && c0 < rows[r].end) return false;
    return true;
}

}  // namespace

void detail::dropClearCells(SDL_Texture* tex, int grid, std::vector<int>& idx) {
    const auto it = state().litRows.find(tex);
    if (it == state().litRows.end()) return;
    const std::vector<detail::LitSpan>& rows = it->second;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || th != static_cast<int>(rows.size())) return;
    // The cells as buildWarpMesh lays them: row by row, six indices each.
    // A cell whose texels, and those its samples reach beside them, are
    // all clear blends or adds nothing under any modulation.
    const int n = std::clamp(grid, 1, 32);
    if (idx.size() != std::size_t(6) * n * n) return;
    std::size_t out = 0;
    for (int j = 0; j < n; ++j) {
        const int r0 = std::max(0, static_cast<int>(std::floor(double(j) * th / n)) - kCellReach);
        const int r1 = std::min(th, static_cast<int>(std::ceil(double(j + 1) * th / n)) + kCellReach);
        for (int i = 0; i < n; ++i) {
            const int c0 = std::max(0, static_cast<int>(std::floor(double(i) * tw / n)) - kCellReach);
            const int c1 = std::min(tw, static_cast<int>(std::ceil(double(i + 1) * tw / n)) + kCellReach);
            const std::size_t at = std::size_t(6) * (std::size_t(j) * n + i);
            if (clearCell(rows, r0, r1, c0, c1)) continue;
            for (int k = 0; k < 6; ++k) idx[out++] = idx[at + k];
        }
    }
    idx.resize(out);
}

void gpuBlitWarped(SDL_Texture* tex, double cx, double cy, double w, double h, double angleDeg,
                   WarpBlend blend, unsigned rgb, double alpha, WarpFn warp, const void* ctx,
                   int grid) {
    const auto withGrid = [&](GpuOp& op) {
        op.mode = static_cast<int>(blend);
        op.count = grid;
    };
    if (!bound(tex) ||
        logOnly(GpuOpKind::Warped, tex, cx, cy, w, h, angleDeg, rgb, alpha, false, withGrid))
        return;
    const double a = clamp01(alpha);
    const Uint8 A = alphaByte(alpha);
    SDL_Color colour;
    switch (blend) {
        case WarpBlend::Normal:
            colour = SDL_Color{A, A, A, A};
            break;
        case WarpBlend::Additive:
            colour = SDL_Color{tint(rgb, 16, a), tint(rgb, 8, a), tint(rgb, 0, a), 255};
            break;
        default:
            colour = SDL_Color{tint(rgb, 16, a), tint(rgb, 8, a), tint(rgb, 0, a), A};
            break;
    }
    // On the CPU renderer a mesh the layer draws itself may join its held
    // draws; one SDL draws is preceded by them.
    if (!state().software) detail::flushGrouped();
    modulate(tex, 255, 255, 255, 255);
    if (blend == WarpBlend::Additive) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_ADD);
    if (!state().software) detail::sampleOneToOne(tex, false);

    // Per thread and reused, so a busy frame of bending creatures allocates
    // nothing after the first one.
    thread_local std::vector<SDL_Vertex> verts;
    thread_local std::vector<int> idx;
    buildWarpMesh(cx, cy, w, h, angleDeg, state().scale, colour, warp, ctx, grid, verts, idx);
    if (!state().software && !detail::recording()) detail::dropClearCells(tex, grid, idx);
    if (idx.empty()) {
        if (blend == WarpBlend::Additive) SDL_SetTextureBlendMode(tex, state().blend);
        return;
    }
    const int nv = static_cast<int>(verts.size()), ni = static_cast<int>(idx.size());
    // A recording leaves the mesh to SDL, so its pixels stand as the reference.
    const bool own = !detail::recording() &&
                     gpuBlitTriangles(state().renderer, tex, verts.data(), nv, idx.data(), ni);
    if (!own) SDL_RenderGeometry(toSdl(), tex, verts.data(), nv, idx.data(), ni);
    if (blend == WarpBlend::Additive) SDL_SetTextureBlendMode(tex, state().blend);
}

bool buildShadeBand(const std::vector<double>& xs, const std::vector<double>& ys,
                    const std::vector<double>& zs, double floor, unsigned rgb, double alpha,
                    double scale, std::vector<SDL_Vertex>& verts, std::vector<int>& idx) {
    verts.clear();
    idx.clear();
    const std::size_t n = xs.size();
    if (n < 2 || ys.size() != n || zs.size() != n) return false;
    const SDL_Color edge = colourOf(rgb, 0);
    const SDL_Color body = colourOf(rgb, alphaByte(alpha));
    auto vertex = [&](double x, double y, SDL_Color c) {
        SDL_Vertex v;
        v.position.x = static_cast<float>(x * scale);
        v.position.y = static_cast<float>(y * scale);
        v.color = c;
        v.tex_coord.x = 0;
        v.tex_coord.y = 0;
        verts.push_back(v);
    };
    for (std::size_t k = 0; k < n; ++k) {
        vertex(xs[k], ys[k], edge);
        vertex(xs[k], zs[k] <= ys[k] ? ys[k] : zs[k], body);
        vertex(xs[k], zs[k] > floor ? zs[k] : floor, body);
    }
    for (int k = 1; k < static_cast<int>(n); ++k) {
        const int p = 3 * (k - 1), q = 3 * k;
        for (int t : {p, q, q + 1, p, q + 1, p + 1, p + 1, q + 1, q + 2, p + 1, q + 2, p + 2})
            idx.push_back(t);
    }
    return true;
}

void gpuShadeBand(const std::vector<double>& xs, const std::vector<double>& ys,
                  const std::vector<double>& zs, double floor, unsigned rgb, double alpha) {
    SDL_Renderer* r = state().renderer;
    if (!r) return;
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    if (!buildShadeBand(xs, ys, zs, floor, rgb, alpha, state().scale, verts, idx)) return;
    ++state().drawCalls;
    if (detail::recording()) {
        GpuOp op;
        op.kind = GpuOpKind::ShadeBand;
        op.rgb = rgb;
        op.alpha = alpha;
        op.count = static_cast<int>(xs.size());
        op.floor = floor;
        if (!detail::logOp(std::move(op))) return;
    }
    detail::flushGrouped();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

bool hasGeometry() { return true; }

int renderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                   int vertexCount, const int* indices, int indexCount) {
    if (detail::recording()) {
        GpuOp op;
        op.kind = GpuOpKind::Geometry;
        op.texture = texture;
        op.count = vertexCount;
        if (!detail::logOp(std::move(op))) return 0;
    }
    detail::flushGrouped();
    if (texture && !state().software) detail::sampleOneToOne(texture, false);
    return SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}

}  // namespace gfx
