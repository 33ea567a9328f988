#include "game/broad.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/enemies.h"
#include "game/field.h"

namespace game {

namespace {

// Insects are at most 34 units across their hit radius, so a 64-unit cell
// keeps a shot's box to a few cells. Enemies leave the field by up to their
// radius + 60 before they are dropped; beyond the margin they share the
// border cells, which only costs those cells' queries a little.
constexpr double kCell = 64;
constexpr double kMargin = 128;
// A beast, its larger parts and anything not a plain number stay out of
// the cells: every query returns them.
constexpr double kInCells = kCell;

std::uint32_t flagsOf(const Enemy& e) {
    std::uint32_t f = 0;
    if (e.alive) f |= EnemyGrid::Alive;
    if (e.age >= 0) f |= EnemyGrid::Entered;
    if (e.targetable) f |= EnemyGrid::Targetable;
    if (e.invulnerable) f |= EnemyGrid::Invulnerable;
    if (e.hidden) f |= EnemyGrid::Hidden;
    if (e.ground) f |= EnemyGrid::Ground;
    if (e.type == EnemyType::Part) f |= EnemyGrid::IsPart;
    return f;
}

}  // namespace

int EnemyGrid::col(double x) const {
    const double q = (x + kMargin) / kCell;
    if (!(q >= 0)) return 0;
    if (q >= cols_) return cols_ - 1;
    return static_cast<int>(q);
}

int EnemyGrid::row(double y) const {
    const double q = (y + kMargin) / kCell;
    if (!(q >= 0)) return 0;
    if (q >= rows_) return rows_ - 1;
    return static_cast<int>(q);
}

void EnemyGrid::build(const std::vector<Enemy>& enemies, double fieldW) {
    if (!(fieldW > 0 && fieldW < 1e5)) fieldW = 600;
    cols_ = static_cast<int>(std::ceil((fieldW + 2 * kMargin) / kCell));
    rows_ = static_cast<int>(std::ceil((kFieldH + 2 * kMargin) / kCell));
    const std::size_t cells = static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_);
    const std::size_t n = enemies.size();
    constexpr std::uint32_t kNone = ~0u;

    hot_.resize(n);
    cellOf_.resize(n);
    outside_.clear();
    start_.assign(cells + 1, 0);
    reach_ = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Enemy& e = enemies[i];
        Hot& h = hot_[i];
        h = {e.pos.x, e.pos.y, e.radius, flagsOf(e)};
        if (std::isfinite(h.x) && std::isfinite(h.y) && h.r >= 0 && h.r <= kInCells) {
            const std::uint32_t c = static_cast<std::uint32_t>(row(h.y) * cols_ + col(h.x));
            cellOf_[i] = c;
            ++start_[c + 1];
            reach_ = std::max(reach_, h.r);
        } else {
            cellOf_[i] = kNone;
            outside_.push_back(static_cast<std::uint32_t>(i));
        }
    }
    std::partial_sum(start_.begin(), start_.end(), start_.begin());
    items_.resize(n - outside_.size());
    // Filled in index order, so each cell's run is ascending.
    std::vector<std::uint32_t> fill(start_.begin(), start_.end() - 1);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t c = cellOf_[i];
        if (c != kNone) items_[fill[c]++] = static_cast<std::uint32_t>(i);
    }
    built_ = true;
}

void EnemyGrid::clear() {
    built_ = false;
    hot_.clear();
}

void EnemyGrid::gather(double x0, double y0, double x1, double y1,
                       std::vector<std::uint32_t>& out) const {
    out.clear();
    if (std::isnan(x0) || std::isnan(y0) || std::isnan(x1) || std::isnan(y1)) {
        out.resize(hot_.size());
        std::iota(out.begin(), out.end(), 0u);
        return;
    }
    int runs = 0;
    if (x0 <= x1 && y0 <= y1) {
        const int c0 = col(x0), c1 = col(x1);
        for (int r = row(y0), r1 = row(y1); r <= r1; ++r) {
            // A row's cells lie side by side in items_.
            const std::size_t from = start_[static_cast<std::size_t>(r * cols_ + c0)];
            const std::size_t to = start_[static_cast<std::size_t>(r * cols_ + c1 + 1)];
            if (from == to) continue;
            out.insert(out.end(), items_.begin() + static_cast<std::ptrdiff_t>(from),
                       items_.begin() + static_cast<std::ptrdiff_t>(to));
            runs += 1 + c1 - c0;
        }
    }
    if (!outside_.empty()) {
        out.insert(out.end(), outside_.begin(), outside_.end());
        ++runs;
    }
    if (runs > 1) std::sort(out.begin(), out.end());
}

void IdIndex::rebuild(const std::vector<Enemy>& enemies) {
    ids_.resize(enemies.size());
    ascending_ = true;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        ids_[i] = enemies[i].id;
        if (i > 0 && ids_[i] <= ids_[i - 1]) ascending_ = false;
    }
}

void IdIndex::appended(const std::vector<Enemy>& enemies) {
    if (ids_.size() + 1 != enemies.size()) return;  // out of step: rebuilt when next asked
    const int id = enemies.back().id;
    if (!ids_.empty() && id <= ids_.back()) ascending_ = false;
    ids_.push_back(id);
}

const Enemy* IdIndex::find(const std::vector<Enemy>& enemies, int id) {
    if (ids_.size() != enemies.size()) rebuild(enemies);
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool stale = false;
        if (ascending_) {
            const auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
            if (it == ids_.end() || *it != id) return nullptr;
            const Enemy& e = enemies[static_cast<std::size_t>(it - ids_.begin())];
            if (e.id == id) return e.alive ? &e : nullptr;
            stale = true;
        } else {
            for (std::size_t i = 0; i < ids_.size() && !stale; ++i) {
                if (ids_[i] != id) continue;
                if (enemies[i].id != id)
                    stale = true;
                else if (enemies[i].alive)
                    return &enemies[i];
            }
            if (!stale) return nullptr;
        }
        rebuild(enemies);
    }
    return nullptr;  // unreachable: a fresh index matches its records
}

}  // namespace game
