// The store owns the single Settings and Progress records and their sealed
// files in the data directory. Main thread only; nothing is saved
// implicitly: whoever changes a record saves it.
#pragma once

#include "game/records.h"

namespace store {

// Loads saves.dat, then settings.dat; missing or broken files leave defaults.
bool init();

game::Settings& settings();
game::Progress& progress();

void saveSettings();
void saveProgress();

}  // namespace store
