// The settings page: framed cards of value rows in a scrolling area, one
// column or two. Sound and the two volumes (sent to the mixer as they
// move), display, controls with the way to the touch-control editor, the
// difficulty of new runs among the unlocked tiers, and the interface
// language, chosen in a full-screen list that takes all input while it is
// open. It edits game::Settings in place and writes a change once the
// mouse button is up, so a slider drag is written once. Made by
// screens::makeSettings; main thread only.
#pragma once

#include <cairo.h>

#include <string>

#include "app/screen.h"
#include "gfx/core/draw.h"
#include "screens/widgets.h"

namespace screens {

// A card's symbol; any other value draws the Sound symbol.
enum class Icon : int { Sound = 0, Display = 1, Controls = 2, Language = 3, Gear = 4, Difficulty = 5 };
// The symbol in gold strokes around (cx, cy), s being 10u.
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double s);

// Where the cards stand in a w x h window at UI scale u. The cards are in
// content coordinates of the scroll area (window y plus the offset).
struct SettingsLayout {
    int columns = 1;           // two from 1100u of width
    gfx::Rect viewport;        // the scroll area, below the title
    gfx::Rect sound, display;  // the first column
    gfx::Rect controls, difficulty, language;  // the second, or under the first
    double contentHeight = 0;  // for ui::scrollEnd
};
SettingsLayout settingsLayout(double w, double h, double u);

// A line of text: its left edge, top, the room it may take, its size and
// the smallest share of that size it may shrink to.
struct TextLine {
    double x = 0, y = 0, w = 0, size = 0, minScale = 1;
};
// The hint under the difficulty card's tier buttons, for the card at r and
// UI scale u: clear of the card's corner ornaments on either side.
TextLine difficultyHint(const gfx::Rect& card, double u);

// What the language row shows for a setting: the language's own name, or
// the text of "settings.system" for "auto" and codes not in the table.
std::string languageLabel(const std::string& setting);

class Settings : public app::Screen {
public:
    Settings();
    void update(app::Ctx& ctx) override;

    ui::Focus focus;          // the page's widgets
    ui::Focus listFocus;      // inside the language list
    ui::Scroll scroll;        // the page
    ui::Scroll listScroll;    // the language list
    bool saveDue = false;     // a change waits for the mouse button to be up
    bool languageOpen = false;

private:
    bool soundCard(app::Ctx& ctx, const gfx::Rect& r);
    bool displayCard(app::Ctx& ctx, const gfx::Rect& r);
    bool controlsCard(app::Ctx& ctx, const gfx::Rect& r);
    bool difficultyCard(app::Ctx& ctx, const gfx::Rect& r);
    void languageCard(app::Ctx& ctx, const gfx::Rect& r);
    bool languageList(app::Ctx& ctx);
};

}  // namespace screens
