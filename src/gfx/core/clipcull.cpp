#include "gfx/core/clipcull.h"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

const cairo_user_data_key_t kScopeKey{};

// A pixel changes only where the mark's coverage and the clip's both reach
// it: that is up to a pixel's diagonal apart, and each flattening of a
// curve may stray a tenth of a pixel from it.
constexpr double kMarginPx = 2;

// The largest factor by which m stretches a length.
double stretch(const cairo_matrix_t& m) {
    const double s = m.xx * m.xx + m.yx * m.yx + m.xy * m.xy + m.yy * m.yy;
    const double det = m.xx * m.yy - m.xy * m.yx;
    return std::sqrt(0.5 * (s + std::sqrt(std::max(0.0, s * s - 4 * det * det))));
}

double distanceSquared(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, len = dx * dx + dy * dy;
    const double t = len > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len, 0.0, 1.0) : 0;
    const double ex = ax + t * dx - px, ey = ay + t * dy - py;
    return ex * ex + ey * ey;
}

}  // namespace

ClipScope::ClipScope(cairo_t* cr)
    : cr_(cr),
      outer_(static_cast<const ClipScope*>(cairo_get_user_data(cr, &kScopeKey))),
      evenOdd_(cairo_get_fill_rule(cr) == CAIRO_FILL_RULE_EVEN_ODD) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Asked without the matrix, cairo answers in the matrix's device space,
    // as a list only for a clip of rectangles. Restored rather than set
    // back, the matrix keeps the very inverse that cairo built step by step.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* rects = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    if (rects->status == CAIRO_STATUS_SUCCESS)
        for (int i = 0; i < rects->num_rectangles; ++i) {
            const cairo_rectangle_t& r = rects->rectangles[i];
            before_.push_back({r.x, r.y, r.x + r.width, r.y + r.height});
        }
    cairo_rectangle_list_destroy(rects);

    cairo_path_t* path = cairo_copy_path_flat(cr);
    known_ = path->status == CAIRO_STATUS_SUCCESS;
    if (known_) {
        const auto endRun = [this] {
            if (pts_.size() > (ends_.empty() ? 0 : ends_.back())) ends_.push_back(pts_.size());
        };
        for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
            const cairo_path_data_t& d = path->data[i];
            if (d.header.type == CAIRO_PATH_MOVE_TO) endRun();
            if (d.header.type == CAIRO_PATH_CLOSE_PATH) {
                endRun();
            } else {
                Pt p{path->data[i + 1].point.x, path->data[i + 1].point.y};
                cairo_matrix_transform_point(&m, &p.x, &p.y);
                pts_.push_back(p);
            }
        }
        endRun();
        if (!pts_.empty()) box_ = {pts_[0].x, pts_[0].y, pts_[0].x, pts_[0].y};
        for (const Pt& p : pts_)
            box_ = {std::min(box_.x0, p.x), std::min(box_.y0, p.y), std::max(box_.x1, p.x), std::max(box_.y1, p.y)};
    }
    cairo_path_destroy(path);
    kept_ = cairo_set_user_data(cr, &kScopeKey, this, nullptr) == CAIRO_STATUS_SUCCESS;
    cairo_clip(cr);
    clipped_ = clipBox();
}

// The clip's extents in the device space of cr's matrix.
ClipScope::Rect ClipScope::clipBox() const {
    Rect d;
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_clip_extents(cr_, &d.x0, &d.y0, &d.x1, &d.y1);
    cairo_restore(cr_);
    return d;
}

ClipScope::~ClipScope() {
    if (kept_) cairo_set_user_data(cr_, &kScopeKey, const_cast<ClipScope*>(outer_), nullptr);
}

template <class F>
bool ClipScope::anyEdge(F&& f) const {
    std::size_t start = 0;
    for (std::size_t end : ends_) {
        for (std::size_t i = start; i < end; ++i)
            if (f(pts_[i], pts_[i + 1 < end ? i + 1 : start])) return true;
        start = end;
    }
    return false;
}

// How often the outline winds around p.
int ClipScope::winding(Pt p) const {
    int w = 0;
    anyEdge([&](Pt a, Pt b) {
        const double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        if (a.y <= p.y) {
            if (b.y > p.y && side > 0) ++w;
        } else if (b.y <= p.y && side < 0) {
            --w;
        }
        return false;
    });
    return w;
}

bool ClipScope::nearEdge(Pt p, double r) const {
    return anyEdge([&](Pt a, Pt b) {
        // Most edges lie wholly above or below the disc.
        if ((a.y > p.y + r && b.y > p.y + r) || (a.y < p.y - r && b.y < p.y - r)) return false;
        return distanceSquared(p.x, p.y, a.x, a.y, b.x, b.y) <= r * r;
    });
}

ClipScope::Fit ClipScope::fit(double x, double y, double radius) const {
    if (!known_) return Fit::Across;
    if (pts_.empty()) return Fit::Hidden;  // an empty path clips everything
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    cairo_matrix_transform_point(&m, &x, &y);
    const double r = radius * stretch(m) + kMarginPx;
    if (x + r < box_.x0 || x - r > box_.x1 || y + r < box_.y0 || y - r > box_.y1) return Fit::Hidden;
    if (nearEdge({x, y}, r)) return Fit::Across;
    // No edge within r: the whole disc is on the centre's side.
    const int w = winding({x, y});
    if (w == 0) return Fit::Hidden;
    if (evenOdd_ && w % 2 == 0) return Fit::Hidden;
    const bool withinBefore = std::any_of(before_.begin(), before_.end(), [&](const Rect& b) {
        return x - r >= b.x0 && x + r <= b.x1 && y - r >= b.y0 && y + r <= b.y1;
    });
    if (!withinBefore) return Fit::Across;
    // A clip laid since, past any scope, shows in the extents: cairo keeps
    // them in whole device pixels.
    const Rect now = clipBox();
    constexpr double kSame = 0.01;
    const bool same = std::abs(now.x0 - clipped_.x0) < kSame && std::abs(now.y0 - clipped_.y0) < kSame &&
                      std::abs(now.x1 - clipped_.x1) < kSame && std::abs(now.y1 - clipped_.y1) < kSame;
    return same ? Fit::Inside : Fit::Across;
}

ClipScope::Fit clipFit(cairo_t* cr, double x, double y, double radius) {
    const auto* scope = static_cast<const ClipScope*>(cairo_get_user_data(cr, &kScopeKey));
    return scope ? scope->fit(x, y, radius) : ClipScope::Fit::Across;
}

}  // namespace gfx
