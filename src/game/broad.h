// Fast look-ups over World::enemies: the broad phase of the hit tests and
// the index of enemies by id. Both are caches of the records, owned by the
// world; they never decide anything themselves, so every answer is the one
// a scan of all records would give, in the same order.
//
// EnemyGrid is a snapshot: a uniform grid over the field holding each
// enemy's index in the cell of its centre, beside a compact copy of what the
// first tests read (position, radius, flags). It is valid only while no
// record moves and none turns hittable; the world builds it at moments that
// promise this and drops it when they end (world.cpp). Records appended
// after the build are not in it: callers scan those themselves, after the
// candidates, which keeps the order of a full scan.
//
// IdIndex mirrors the ids of the records, kept in step by the spawner and
// the removal of the dead, and rebuilt when it finds itself out of step.
// An enemy's id never changes after its spawn.
//
// One thread per world, like the world itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

struct Enemy;

class EnemyGrid {
public:
    // What a test reads before it touches the record: a copy taken at the
    // build. Flags can only have been lost since (a death), never gained.
    struct Hot {
        double x = 0, y = 0, r = 0;
        std::uint32_t flags = 0;
    };
    enum Flag : std::uint32_t {
        Alive = 1,
        Entered = 2,  // age >= 0
        Targetable = 4,
        Invulnerable = 8,
        Hidden = 16,
        Ground = 32,
        IsPart = 64,
    };
    // What shots can touch and what the chain and burst searches look at.
    static constexpr std::uint32_t kShootable = Alive | Entered | Targetable;

    void build(const std::vector<Enemy>& enemies, double fieldW);
    void clear();
    bool built() const { return built_; }
    // Records covered: indices [0, size()).
    std::size_t size() const { return hot_.size(); }
    const Hot& hot(std::size_t i) const { return hot_[i]; }
    // The largest radius among the enemies held in cells; a disc test grows
    // its box by it.
    double reach() const { return reach_; }

    // Indices whose centre may lie in [x0, x1] x [y0, y1], ascending, in
    // `out` (replaced). Enemies outside the cells (huge, or not plain
    // numbers) are always among them; a box that is not a plain number gives
    // every index.
    void gather(double x0, double y0, double x1, double y1, std::vector<std::uint32_t>& out) const;

private:
    int col(double x) const;
    int row(double y) const;

    bool built_ = false;
    double reach_ = 0;
    int cols_ = 0, rows_ = 0;
    std::vector<Hot> hot_;
    std::vector<std::uint32_t> start_;    // per cell, into items_; one more at the end
    std::vector<std::uint32_t> items_;    // indices, ascending within a cell
    std::vector<std::uint32_t> outside_;  // indices every query returns, ascending
    std::vector<std::uint32_t> cellOf_;   // build scratch
};

// Visits, in ascending order, every index below end() that a scan of all
// records would have to look at for centres in [x0, x1] x [y0, y1]: with a
// grid, its candidates whose flags hold all of `need` and none of `refuse`,
// then the records appended since the build; without one, every index.
// end() is read again after each visit, for passes that append. `scratch`
// is the caller's, so that visits may start searches of their own.
template <class End, class Visit>
void visitNear(const EnemyGrid* grid, double x0, double y0, double x1, double y1,
               std::uint32_t need, std::uint32_t refuse, std::vector<std::uint32_t>& scratch,
               End end, Visit visit) {
    std::size_t tail = 0;
    if (grid) {
        grid->gather(x0, y0, x1, y1, scratch);
        for (const std::uint32_t i : scratch) {
            const std::uint32_t f = grid->hot(i).flags;
            if ((f & need) == need && !(f & refuse)) visit(static_cast<std::size_t>(i));
        }
        tail = grid->size();
    }
    for (std::size_t i = tail; i < end(); ++i) visit(i);
}

class IdIndex {
public:
    // The first live record with this id, or null (what a scan would find).
    const Enemy* find(const std::vector<Enemy>& enemies, int id);
    // Keeps the index in step with a record just appended.
    void appended(const std::vector<Enemy>& enemies);
    // Keeps the index in step with the removal of the dead, which moves
    // record `from` down to `to` and then cuts the list at `n`. Only for an
    // index in step with the records before the removal.
    void moved(std::size_t from, std::size_t to) { ids_[to] = ids_[from]; }
    void truncate(std::size_t n) { ids_.resize(n); }
    bool inStep(std::size_t records) const { return ids_.size() == records; }

private:
    void rebuild(const std::vector<Enemy>& enemies);

    std::vector<int> ids_;
    bool ascending_ = true;  // strictly, so each id is there once
};

}  // namespace game
