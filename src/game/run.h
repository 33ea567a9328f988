// The run's books: what a new run starts with, what a level brings when it
// ends, continues, the lost run's score and the run's close. The screens
// decide when; these functions say what changes in the progress record.
// Plain functions with no state of their own: no saving, no logging, no
// screen change (the caller saves and moves on); callable from any thread
// on a record no other thread touches.
#pragma once

#include <cstdint>

#include "game/records.h"

namespace game {

class World;

// Credits a level brings: its crystals c plus s x c / 40 (s the level
// index); a cleared level adds 14 s + 20, 2 s + 30 more without a life lost
// and s + 25 more with at least 90 % of its foes destroyed. A lost level
// brings only the crystal part.
std::int64_t levelReward(const World& w);

// Opens a run at `stage` (clamped to 0..99) on difficulty tier `tier`:
// loop 0, no score, no continues, the lives and gear of startLives and
// startLoadout.
void newRun(Progress& p, int stage, int tier);

// Pilot experience earned in flight, saturating.
void earnXp(Progress& p, std::int64_t xp);

// Points won outside a level (the tunnel) join the run's score, saturating.
void addRunScore(Progress& p, std::int64_t points);

// Where a cleared level leads.
enum class AfterLevel {
    Hangar,        // the next level of the same world
    WorldCleared,  // the world's last level: the star map's flight
    Tunnel,        // the hundredth level: the run goes round
};

struct LevelEnd {
    std::int64_t reward = 0;  // credits the level brought
    int cleared = 0;          // index of the level cleared, 0..99
    AfterLevel next = AfterLevel::Hangar;
};

// A cleared level, w its world: pays the reward and the play time, carries
// the score, lives and gear into the run and moves the run to the next
// level; the hundredth marks the tier cleared and starts again at level 0.
LevelEnd endLevel(Progress& p, const World& w);

// A lost level pays its reward (levelReward of a level not cleared).
void payLostLevel(Progress& p, const World& w);

// Enters the lost level's score in the high-score table as the run that got
// to w's level, named "---" and dated `time` (Unix seconds); returns its
// place, -1 when it does not rank.
int recordLostScore(Progress& p, const World& w, std::int64_t time);

// A continue after game over: the same level again from no score, with the
// lives and gear a run starts with there; counted in runContinues.
void continueRun(Progress& p);

// Flies `stage` afresh within the run (the boss test's level steps): no
// score, the lives and gear a run starts with there.
void restartAt(Progress& p, int stage);

// Moves the run to `stage` (0..99) as it is: score, lives and gear stay.
// The boss reel jumps this way, since it shows each level's beast, not a
// fresh start there.
void moveRunTo(Progress& p, int stage);

// The run is over (lost, or finished): nothing is left to continue.
void endRun(Progress& p);

}  // namespace game
