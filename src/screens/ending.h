// The ending screen in its two modes. Victory (mode 0) follows the last
// world's bonus tunnel: the credits roll every world with its ten beasts
// and then the makers over the space backdrop, and a panel offers the next
// difficulty tier or the main menu. Grades (mode 1), from the main menu,
// lists the six tiers with their state and restarts the game on a tier the
// previous one has unlocked. Made by screens::makeEnding; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "app/screen.h"
#include "game/records.h"
#include "screens/widgets.h"

namespace screens {

// The text key of a tier's name; tiers outside 0..5 take the nearest.
const char* tierKey(int tier);

// A new start of the whole game on `tier`: the progress is reset but for
// the total credits, the cleared tiers, the high scores and the play time;
// the tier becomes the settings' difficulty; both files are saved and
// "[grades] new start on tier N" is logged.
void startTier(int tier);

// What a row of the grades view says of its tier, in order of precedence.
enum class TierState : int {
    Cleared = 0,  // "grades.done"
    Current = 1,  // "grades.current" with the level reached
    Open = 2,     // "grades.open"
    Locked = 3,   // "grades.locked"
};
struct TierRow {
    bool open = false;   // tier 0..2, or the one before it is cleared: a gold name
    TierState state = TierState::Locked;
    bool start = false;  // a Start button restarts the game on it
};
// Tier t (0..5) for the stored progress and settings: the tier in use is
// the run's while one is active, else the settings' difficulty.
TierRow tierRow(int t, const game::Progress& p, const game::Settings& s);

// The victory panel's statistics line: the score and the total play time
// in hours and minutes ("Score  12345   ·   Time  3:05 h").
std::string victoryStats(std::int64_t score, std::int64_t playSeconds);

class Ending : public app::Screen {
public:
    explicit Ending(int mode);
    void update(app::Ctx& ctx) override;

    int mode = 0;                 // 0 victory, 1 grades
    int tier = 1;                 // the tier the victory panel speaks of
    std::int64_t score = 0;       // the finished run's score (victory)
    double time = 0;              // seconds since the screen, or the panel, began
    double creditsLength = 1e9;   // measured by every credits frame, pixels
    bool victoryShown = false;    // the credits are over, the panel is up
    bool fireLatch = true;        // fire held since the screen opened: no skip yet
    ui::Focus focus;

private:
    void rollCredits(app::Ctx& ctx);
    void creditsEnd(const app::Ctx& ctx);
    void victory(app::Ctx& ctx);
    void grades(app::Ctx& ctx);
};

}  // namespace screens
