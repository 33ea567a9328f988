// A look inside a running play screen for the tests (the screen itself is
// made by screens::makePlay; the run's books it keeps are in game/run.h).
#pragma once

#include <cstdint>

#include "app/screen.h"

namespace game {
class World;
struct Bot;
}

namespace gfx {
class Fx;
}

namespace screens {

class Tally;

namespace testing {

// The parts of a play screen a test drives or checks. Valid while the
// screen lives; world is rebuilt by every level start.
struct PlayParts {
    game::World* world;
    gfx::Fx* fx;
    Tally* tally;          // null before the level's tally opens
    int* state;            // 0 flying, 1 tally, 2 game over
    bool* paused;
    bool* fireLatch;
    double* clock;         // play clock, seconds
    std::int64_t* levelXp;
    int* scoreRank;
};
// s must come from screens::makePlay.
PlayParts inspect(app::Screen& s);
// Handles and clears the world's queued events as a tick would.
void handleEvents(app::Screen& s);
// Falling ships of the game-over panel taken from a painter thread by the
// play screen s (from screens::makePlay) since it was made.
long gameOverShipsAhead(app::Screen& s);

}  // namespace testing

}  // namespace screens
