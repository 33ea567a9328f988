// The play screen's test modes: the autoplayer, which clears tallies and
// continues lost runs by itself; the boss test, which steps through the
// levels' beasts by key; and the boss reel, which shoots each beast in turn.
#include <algorithm>
#include <cstdio>

#include "app/ctx.h"
#include "app/switches.h"
#include "game/run.h"
#include "game/world.h"
#include "platform/log.h"
#include "screens/play_screen.h"
#include "screens/tally.h"
#include "store/store.h"

namespace screens::play_screen {

using game::Phase;

// Lets a finished tally stand 2.5 seconds before leaving it. Frame time is capped at 0.1, so one
// long stall cannot use up the game-over wait.
void Play::autoplayer(app::Ctx& ctx) {
    if (state == Tallying && tally && tally->time >= tally->end() + 2.5) levelEnd();
    if (state == Over) {
        botOverWait += std::min(ctx.dt, 0.1);
        if (botOverWait > 3) autoContinue();
    }
}

void Play::autoContinue() {
    game::Progress& p = store::progress();
    botOverWait = 0;
    // The lost level must be paid and its score recorded while its world still stands: begin()
    // builds a new one. Saving after continueRun stores the run as continued.
    game::payLostLevel(p, *world);
    recordScore();
    game::continueRun(p);
    store::saveProgress();
    platform::logInfo("continue", "stage %d continues %d", p.runStage + 1, p.runContinues);
    begin();
}

void Play::startReelLevel() {
    game::moveRunTo(store::progress(), reelLevel);
    begin();
    world->skipTo(world->script.bossTime - 1);
    reelWait = 0;
}

void Play::bossReel(app::Ctx& ctx) {
    app::TestSwitches& ts = app::testSwitches();
    if (reelLevel < 0) {
        reelLevel = ts.reelFrom;
        startReelLevel();
        return;
    }
    if (reelNext) {
        // Set in an earlier call, so the frame asked for through shotPath belongs to the old level
        // before the next replaces it.
        reelNext = false;
        if (reelLevel < ts.reelTo) {
            ++reelLevel;
            startReelLevel();
        } else {
            ts.bossReelDir.clear();
            ctx.quit = true;
        }
        return;
    }
    const game::Enemy* boss = world->boss();
    if (boss && boss->fightClock >= 6) {
        char path[1024];
        std::snprintf(path, sizeof path, "%s/boss_%03d.png", ts.bossReelDir.c_str(), reelLevel + 1);
        ctx.shotPath = path;
        reelNext = true;
        return;
    }
    reelWait += std::min(ctx.dt, 0.1);
    // A level whose beast never fights long enough is skipped, so the reel cannot hang.
    if (reelWait > 60) {
        platform::logInfo("reel", "level %d: no boss after 60 s", reelLevel + 1);
        reelNext = true;
    }
}

void Play::bossTestKeys(app::Ctx& ctx) {
    const int keyStep = ctx.prev ? -1 : (ctx.next ? 1 : 0);
    const game::World& w = *world;
    bool move = false;
    int step = keyStep;
    if (state == Flying && w.phase == Phase::Cleared && w.phaseTime > 2) {
        move = true;
        step = 1;
    } else if (w.phase == Phase::GameOver && w.phaseTime > 1.5) {
        // Without a key step is 0, so a lost level restarts.
        move = true;
    } else if (keyStep != 0 || ctx.again) {
        move = true;
    }
    if (!move) return;
    game::Progress& p = store::progress();
    // Adding 100 keeps the remainder positive: back from stage 0 gives 99, and on from 99 gives 0.
    game::restartAt(p, (p.runStage + step + 100) % 100);
    begin();
}

}  // namespace screens::play_screen
