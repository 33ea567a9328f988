/*
 * Carries results between a flown level's World and the Progress record. A cleared level goes
 * through endLevel, which pays levelReward, copies score, lives and gear back and advances
 * runStage; a lost one is only paid, through payLostLevel. Both rest on the world's phase, which
 * levelReward reads to decide on the clear bonuses.
 */
#include "game/run.h"

#include <algorithm>

#include "game/progress.h"
#include "game/world.h"

namespace game {

std::int64_t levelReward(const World& w) {
    const std::int64_t c = w.credits;
    const std::int64_t s = w.stage;
    // Multiplying before dividing drops the fraction only once: 50 crystals at stage 3 give 50 +
    // 150 / 40 = 53.
    std::int64_t reward = c + s * c / 40;
    if (w.phase != Phase::Cleared) return reward;
    reward += 14 * s + 20;
    if (w.deaths == 0) reward += 2 * s + 30;
    // Whole-number form of the 90 % test, widened to 64 bits before multiplying: 9 of 10 passes as
    // 90 >= 90. A level that spawned nothing gets no bonus.
    if (w.spawned > 0 && static_cast<std::int64_t>(w.kills) * 10 >= static_cast<std::int64_t>(w.spawned) * 9)
        reward += s + 25;
    return reward;
}

void newRun(Progress& p, int stage, int tier) {
    stage = std::clamp(stage, 0, 99);
    p.runActive = true;
    p.runStage = stage;
    p.runLoop = 0;
    p.runDifficulty = tier;
    p.runScore = 0;
    p.runLives = startLives(p);
    p.runLoadout = startLoadout(p, stage);
    p.runContinues = 0;
}

void earnXp(Progress& p, std::int64_t xp) { p.pilotXp = addSaturating(p.pilotXp, xp); }

void addRunScore(Progress& p, std::int64_t points) { p.runScore = addSaturating(p.runScore, points); }

LevelEnd endLevel(Progress& p, const World& w) {
    LevelEnd end;
    end.reward = levelReward(w);
    end.cleared = p.runStage;
    p.playSeconds = addSaturating(p.playSeconds, static_cast<std::int64_t>(w.playTime));
    earnCredits(p, end.reward);
    // The world's score replaces the run's; it is not added to it.
    p.runScore = w.score;
    p.runLives = w.lives;
    p.runLoadout = w.loadout;
    p.stagesCleared = std::max(p.stagesCleared, p.runStage + 1);

    const int s = p.runStage;
    if (s <= 98) {
        p.runStage = s + 1;
        // Index 9 gives 10 % 10 = 0, so it closes a world; index 99 has already been kept out by
        // the test above.
        end.next = (s + 1) % 10 != 0 ? AfterLevel::Hangar : AfterLevel::WorldCleared;
        return end;
    }
    p.tiersCleared |= 1 << std::clamp(p.runDifficulty, 0, 5);
    p.runStage = 0;
    end.next = AfterLevel::Tunnel;
    return end;
}

void payLostLevel(Progress& p, const World& w) { earnCredits(p, levelReward(w)); }

int recordLostScore(Progress& p, const World& w, std::int64_t time) {
    return recordScore(p, w.score, w.stage + 1, w.loop, time);
}

void continueRun(Progress& p) {
    p.runContinues += 1;
    p.runScore = 0;
    p.runLives = startLives(p);
    p.runLoadout = startLoadout(p, p.runStage);
}

void restartAt(Progress& p, int stage) {
    p.runScore = 0;
    // Must precede startLoadout, which is passed the stage from the record.
    p.runStage = stage;
    p.runLives = startLives(p);
    p.runLoadout = startLoadout(p, p.runStage);
}

void moveRunTo(Progress& p, int stage) { p.runStage = stage; }

void endRun(Progress& p) { p.runActive = false; }

}  // namespace game
