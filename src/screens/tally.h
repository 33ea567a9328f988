// The count-up table at the end of a level and after a bonus tunnel: a
// wooden panel whose rows slide in one after another, count their numbers
// up with an ease-out, tick while the digits change, chime when a row is
// done and send the last row's credit gems flying toward the HUD. It holds
// only timing and drawing; the owner picks the rows, steps it once per
// 1/120 s tick and decides what its end leads to. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/vec2.h"
#include "gfx/core/draw.h"

namespace app {
struct Ctx;
}

namespace screens {

struct TallyRow {
    const char* key = "";     // translation key of the label
    std::int64_t value = 0;   // final count
    std::int64_t max = -1;    // >= 0: shown as "count / max"
    bool yesNo = false;       // a yes or no mark instead of a count
    bool yes = false;         // the answer of a yes/no row
};

class Tally {
public:
    struct Line {
        TallyRow row;
        double start = 0;     // table seconds when the row starts counting
        double duration = 0;  // seconds of its count
    };

    std::vector<Line> lines;  // row order
    double time = 0;          // seconds since the table started; owners may set it (skip)
    double lastTick = -1;     // table time of the last tick sound

    explicit Tally(std::vector<TallyRow> rows);

    // Advances the clock by dt seconds and plays the rows' ticks and chimes.
    void step(double dt);
    // The time at which the table is complete; 0 without rows.
    double end() const;
    // The count a line shows at table time t (an ease-out cubic).
    static std::int64_t countAt(const Line& line, double t);
    // Panel height in logical pixels for that many rows.
    static double height(const app::Ctx& ctx, std::size_t rows);
    // Paints the panel on the overlay; target is the overlay point the
    // credit gems fly to.
    void draw(app::Ctx& ctx, const gfx::Rect& panel, game::Vec2 target) const;
};

}  // namespace screens
