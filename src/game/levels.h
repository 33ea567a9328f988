// Stage scripts: the timed waves of a level. Nothing is stored: a script
// is rebuilt from stage, loop and difficulty by a generator of its own, so
// the waves repeat exactly on every run and machine. Pure; any thread.
#pragma once

#include <vector>

#include "game/enemies.h"
#include "game/field.h"
#include "game/paths.h"

namespace game {

// One wave of a script.
struct Spawn {
    double time = 0;                  // level time the wave starts
    EnemyType type = EnemyType::Insect;  // only Insect, Carrier, Spore, Rock
    int kind = 0;                     // insect role 0..4
    int look = -1;                    // insect number world*15 + tier*5 + role
    int altLook = -1;                 // look of every odd member, -1 none
    Move move = Move::Straight;
    int count = 1;
    double interval = 0;              // member i enters i*interval later
    double x = 0;                     // first member, 600-wide field units
    double spacing = 0;               // x step between members
    bool mirror = false;
    double y = 0;                     // move parameter; 0 = the move's default
    int prize = -1;                   // ItemKind, -1 none
    bool hasPrize = false;            // prize of the whole wave, else of the last member
    int path = -1;                    // index into StageScript::paths
    bool operator==(const Spawn&) const = default;
};

struct StageScript {
    int stage = 0;                    // 0..99 after clamping
    int world = 0;
    int style = 0;                    // wave style 0..9
    int level = 0;                    // stage % 10; also the level's mood
    double scrollSpeed = 0;           // units/s
    std::vector<Spawn> spawns;        // sorted by time, stable
    std::vector<Path> paths;
    double midBossTime = -1;          // -1 none
    double bossTime = 0;              // the beast warning starts here
    bool operator==(const StageScript&) const = default;
};

// The script of a level on a field fieldW wide; the stage is clamped to
// 0..99.
StageScript stageScript(int stage, int loop, Difficulty difficulty, double fieldW = kBaseFieldW);

// The prize cycle (Power, Option, Power, Sub, Speed, Power, Bomb, Shield):
// the entry at index & 7, then advances the index.
int nextPrize(int& index);

}  // namespace game
