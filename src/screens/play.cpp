#include <algorithm>
#include <cstdio>

#include "app/nav.h"
#include "game/progress.h"
#include "screens/placeholder.h"
#include "screens/screens.h"
#include "store/store.h"

namespace screens {

// stub: no play screen yet: no world, no HUD, no touch controls.
std::unique_ptr<app::Screen> makePlay(int arg) {
    (void)arg;
    return makePlaceholder("play", 0x50A0E0);
}

void startNewRun(int stage, bool viaMap) {
    game::Progress& p = store::progress();
    stage = std::clamp(stage, 0, 99);
    const int tier = store::settings().difficulty;
    const int lives = game::startLives(p);
    p.runActive = true;
    p.runStage = stage;
    p.runLoop = 0;
    p.runDifficulty = tier;
    p.runScore = 0;
    p.runLives = lives;
    p.runLoadout = game::startLoadout(p, stage);
    p.runContinues = 0;
    store::saveProgress();
    std::printf("[run] new run: stage %d, difficulty %d, lives %d\n", stage + 1, tier, lives);
    std::fflush(stdout);
    nav::push(viaMap ? nav::Map : nav::Play, 0);
}

}  // namespace screens
