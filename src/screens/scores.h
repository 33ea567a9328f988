// The high-score screen: the ten best runs of the progress record and,
// right after a game over that earned a place, three initials for the new
// entry, chosen with the keys or with touch arrows. Made by
// screens::makeScores; main thread only.
#pragma once

#include <string>

#include "app/screen.h"
#include "game/records.h"
#include "screens/widgets.h"

namespace screens {

// The characters an initial can take, in the order Up steps through them.
inline constexpr const char* kInitialAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";

// The initial after c (step +1, Up) or before it (-1, Down), wrapping; a
// character outside the alphabet counts as the place after "-".
char stepInitial(char c, int step);

// The level a table row names, counted from 1 over all loops (stage 7 of
// the second loop is 107).
int scoreLevel(const game::ScoreEntry& e);

class Scores : public app::Screen {
public:
    // rank: the place of the entry to name, -1 to only look.
    explicit Scores(int rank);
    void update(app::Ctx& ctx) override;

    int rank = -1;                 // the entry being named; -1 once named or only looking
    int cursor = 0;                // the initial being edited, 0..2
    std::string initials = "AAA";
    ui::Focus focus;

private:
    void table(app::Ctx& ctx, double x, double W);
    void entry(app::Ctx& ctx);
};

}  // namespace screens
