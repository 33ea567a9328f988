#include "store/store.h"

namespace store {

// stub: records live in memory only; files and sealing come with the store.
namespace {
game::Settings g_settings;
game::Progress g_progress;
}  // namespace

bool init() { return true; }
game::Settings& settings() { return g_settings; }
game::Progress& progress() { return g_progress; }
void saveSettings() {}
void saveProgress() {}

}  // namespace store
