// The title menu: the root screen of the program. Backdrop and insect
// showcase, the dragonfly hovering and cycling its weapons, the title
// logo, the slogan, a column of buttons to every part of the game and the
// version line. Made by screens::makeMenu; main thread only.
#pragma once

#include <memory>

#include "app/screen.h"
#include "game/records.h"
#include "screens/widgets.h"

namespace game {
struct Progress;
}

namespace screens {

class NestAhead;

// The button column of a w x h window at UI scale u (logical pixels).
struct MenuLayout {
    bool compact = false;  // the smaller sizes of short windows
    double width = 0;      // button width
    double gap = 0;        // between rows
    double row = 0;        // height of a normal button
    double primary = 0;    // height of "Play" or "Continue"
    double afterPrimary = 0;  // gap after the primary and the "New game" button
    double top = 0;        // the column's top
    double left = 0;       // its left edge
};
MenuLayout menuLayout(double w, double h, double u, bool runActive);

// The hovering dragonfly's gear at time t: the weapon changes every 8 s
// through all eight.
game::Loadout menuLoadout(double t);

// The level "Continue" names: counted from 1 over all loops (level index 4
// of the second loop is 105).
int continueLevel(const game::Progress& p);

class Menu : public app::Screen {
public:
    Menu();
    ~Menu() override;
    void update(app::Ctx& ctx) override;
    void resumed() override;

    ui::Focus focus;
    bool mapsQueued = false;  // the maps the menu leads to were queued

private:
    void buttons(app::Ctx& ctx, const MenuLayout& m);
    void drawNestAhead(const app::Ctx& ctx, double spent);

    // Seconds the menu must have stood before the nest is drawn ahead.
    static constexpr double kNestAheadFromS = 1.5;
    double shown = 0;  // seconds the menu has stood
    std::unique_ptr<NestAhead> nestAhead;
};

}  // namespace screens
