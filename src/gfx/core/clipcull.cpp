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
    double t = len > 0 ? ((px - ax) * dx + (py - ay) * dy) / len : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = ax + t * dx - px, ey = ay + t * dy - py;
    return ex * ex + ey * ey;
}

}  // namespace

ClipScope::ClipScope(cairo_t* cr)
    : cr_(cr), outer_(static_cast<const ClipScope*>(cairo_get_user_data(cr, &kScopeKey))) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_path_t* path = cairo_copy_path_flat(cr);
    if (path->status == CAIRO_STATUS_SUCCESS) {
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
        if (!pts_.empty()) {
            x0_ = x1_ = pts_[0].x;
            y0_ = y1_ = pts_[0].y;
            for (const Pt& p : pts_) {
                x0_ = std::min(x0_, p.x), x1_ = std::max(x1_, p.x);
                y0_ = std::min(y0_, p.y), y1_ = std::max(y1_, p.y);
            }
            kept_ = cairo_set_user_data(cr, &kScopeKey, this, nullptr) == CAIRO_STATUS_SUCCESS;
        }
    }
    cairo_path_destroy(path);
    cairo_clip(cr);
}

ClipScope::~ClipScope() {
    if (kept_) cairo_set_user_data(cr_, &kScopeKey, const_cast<ClipScope*>(outer_), nullptr);
}

bool ClipScope::hides(double x, double y, double radius) const {
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    cairo_matrix_transform_point(&m, &x, &y);
    const double r = radius * stretch(m) + kMarginPx;
    if (x + r < x0_ || x - r > x1_ || y + r < y0_ || y - r > y1_) return true;
    // Outside when no edge comes within r and the centre winds zero times,
    // which is outside under either fill rule.
    int winding = 0;
    std::size_t start = 0;
    for (std::size_t end : ends_) {
        for (std::size_t i = start; i < end; ++i) {
            const Pt a = pts_[i], b = pts_[i + 1 < end ? i + 1 : start];
            // Most edges lie wholly above or below the disc.
            if ((a.y > y + r && b.y > y + r) || (a.y < y - r && b.y < y - r)) continue;
            if (distanceSquared(x, y, a.x, a.y, b.x, b.y) <= r * r) return false;
            const double side = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
            if (a.y <= y) {
                if (b.y > y && side > 0) ++winding;
            } else if (b.y <= y && side < 0) {
                --winding;
            }
        }
        start = end;
    }
    return winding == 0;
}

bool clipHides(cairo_t* cr, double x, double y, double radius) {
    const auto* scope = static_cast<const ClipScope*>(cairo_get_user_data(cr, &kScopeKey));
    return scope && scope->hides(x, y, radius);
}

}  // namespace gfx
