// The plain records that outlive a level: the ship's equipment, one high
// score, the player's settings and progress. The store keeps one Settings
// and one Progress for the whole run and writes them to sealed files; the
// simulation and the screens read and change them in place. Defaults here
// are the defaults of a fresh installation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Ship equipment, kept by the world during play and by the progress record
// for a run in progress.
struct Loadout {
    std::uint8_t weapon = 0;     // 0..7: vulcan laser wave homing lightning sickle flame prism
    int level = 1;               // 1..8 main weapon power
    int options = 0;             // 0..4 fireflies flying with the ship
    int missile = 0;             // 0..4 sub-weapon level, 0 = no sub-weapon fire
    int speed = 1;               // 1..4 ship speed step
    int bombs = 3;               // 0..6 in stock
    int shields = 0;             // 0..3 charges, each absorbs one hit
    std::uint8_t sub = 0;        // 0..3 homing, side, rear, spore
    std::uint8_t formation = 0;  // 0..3 trail, spread, orbit, front
    bool operator==(const Loadout&) const = default;
};

// One line of the high-score table.
struct ScoreEntry {
    std::int64_t score = 0;
    int stage = 0;           // counted from 1
    int loop = 0;
    int difficulty = 0;      // tier 0..5
    std::int64_t time = 0;   // seconds since the Unix epoch
    std::string name = "---";
    bool operator==(const ScoreEntry&) const = default;
};

struct Settings {
    std::string language = "auto";
    bool soundOn = true;
    double sfxVolume = 0.3;
    double musicVolume = 0.15;
    bool fullscreen = false;
    int effects = 2;  // 0 low, 1 medium, 2 high
    bool screenShake = true;
    bool showHitbox = true;
    int difficulty = 1;  // tier 0..5 for new runs
    bool autoFire = false;
    int windowW = 0, windowH = 0;  // 0: not stored
    int windowX = 0, windowY = 0;
    bool windowPosStored = false;
    bool maximized = false;
    int touchMode = 0;  // 0 automatic, 1 always on, 2 off
    bool touchSwap = false;
    double touchSize = 0.5;
    double touchSpread = 0.15;
    double touchStick = 0.45;
    double touchSens = 0.5;
    std::array<double, 4> touchPos{0.5, 0.8, 0.68, 0.84};
    std::array<double, 6> touchOff{-2.75, 0.3, -0.9, -2.55, -2.3, -1.45};
    // Remembered state of a developer screen this build does not contain;
    // kept so the file round-trips.
    int dbgTab = 0, dbgStart = 0, dbgFlags = 0;
    int dbgWeapon = -1, dbgStyle = -1, dbgSub = -1, dbgForm = -1;
    bool operator==(const Settings&) const = default;
};

struct Progress {
    std::int64_t credits = 0;
    std::int64_t creditsTotal = 0;
    std::array<int, 9> upgrades{};       // index = game::Upgrade
    std::vector<int> skillRanks;         // index = position in the skill table
    std::array<int, 8> variants{};       // chosen style per main weapon, 0..2
    std::int64_t pilotXp = 0;
    int stagesCleared = 0;               // 0..100
    int loopsCleared = 0;                // 0..99
    int tiersCleared = 0;                // bit t: all stages cleared on tier t
    std::vector<ScoreEntry> scores;      // best first, at most 10
    bool runActive = false;
    int runStage = 0;
    int runLoop = 0;
    int runDifficulty = 1;
    std::int64_t runScore = 0;
    int runLives = 3;
    Loadout runLoadout;
    int runContinues = 0;
    std::int64_t playSeconds = 0;
    bool operator==(const Progress&) const = default;
};

}  // namespace game
