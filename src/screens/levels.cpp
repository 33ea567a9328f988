/*
 * Draws the level-select screen and holds the rules and sizes it is built from. Each frame update
 * reads the number of cleared stages once and hands it, with a fresh layout, first to the column
 * of worlds and then to the cards, so both work from the same progress. The two share the chosen
 * world: the column sets it, the cards read it. The buttons are drawn and answered in one call and
 * share a focus, so they belong between ui::begin and ui::end. Levels and worlds count from 0
 * inside and from 1 in texts and text keys.
 */
#include "screens/levels.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/ctx.h"
#include "app/nav.h"
#include "game/bestiary.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "screens/screens.h"
#include "screens/widgets.h"
#include "store/store.h"

namespace screens {

namespace {

constexpr unsigned kWorldColour[10] = {0x3CC8D8, 0xE0703A, 0xE23CC8, 0x8A6AFF, 0x9ADCFF,
                                       0xFF5020, 0x60D050, 0xE0A040, 0xFFB090, 0x6AFF90};

unsigned worldColor(int world) { return kWorldColour[std::clamp(world, 0, 9)]; }

// The cap matters once all 100 stages are cleared: the count is then 100, but the last level is
// 99.
int reachedLevel(int stagesCleared) { return std::min(stagesCleared, 99); }

class Levels : public app::Screen {
public:
    // Worked out once, so a world picked later stays chosen for as long as the screen lives.
    Levels() : world(levelsFirstWorld(store::progress().stagesCleared)) {
        platform::logInfo("screen", "levels");
    }
    void update(app::Ctx& ctx) override;

private:
    void worldColumn(app::Ctx& ctx, const LevelsLayout& l, int cleared);
    void cards(app::Ctx& ctx, const LevelsLayout& l, int cleared);

    int world;
    ui::Focus focus;
};

void Levels::update(app::Ctx& ctx) {
    drawBackdrop(ctx);
    ui::dim(ctx, 0.5);
    const int cleared = store::progress().stagesCleared;
    const LevelsLayout l = levelsLayout(ctx.w, ctx.h, ctx.uiScale);
    ui::begin(ctx, focus);
    // The frame is still drawn to its end; the pop applies after it.
    if (ui::backButton(ctx, focus)) nav::pop();
    ui::screenTitle(ctx, i18n::T("levels.title"));
    // Runs before the cards, so a world picked in this frame already shows its own levels; its
    // button takes the Primary style a frame later.
    worldColumn(ctx, l, cleared);
    cards(ctx, l, cleared);
    ui::end(focus);
}

void Levels::worldColumn(app::Ctx& ctx, const LevelsLayout& l, int cleared) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    for (int j = 0; j < 10; ++j) {
        const gfx::Rect r{30 * u, 84 * u + j * (l.worldH + 6 * u), l.worldW, l.worldH};
        const bool open = worldOpen(j, cleared);
        const std::string name = i18n::T(("world." + std::to_string(j + 1)).c_str());
        if (ui::button(ctx, focus, r, name, j == world ? ui::Style::Primary : ui::Style::Normal, {}, open)) world = j;
        gfx::fillRect(cr, {r.x + 6 * u, r.y + 8 * u, 4 * u, r.h - 16 * u}, worldColor(j), open ? 1 : 0.3);
        if (!open) ui::lockIcon(cr, r.x + r.w - 18 * u, r.y + r.h / 2, 14 * u);
    }
}

void Levels::cards(app::Ctx& ctx, const LevelsLayout& l, int cleared) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;

    gfx::TextStyle motto;
    motto.size = std::round(14 * u);
    motto.rgb = 0xC8D2E2;
    motto.maxWidth = l.cardsW;
    gfx::drawText(cr, l.cardsX, 84 * u - 26 * u, i18n::T(("world." + std::to_string(world + 1) + "_sub").c_str()),
                  motto);

    for (int i = 0; i < 10; ++i) {
        const int level = world * 10 + i;
        const LevelCard card = levelCard(level, cleared);
        // Cards fill row by row: in two columns i = 7 lands in the right column of the fourth row.
        const gfx::Rect r{l.cardsX + (i % l.columns) * (l.cardW + 10 * u),
                          84 * u + (i / l.columns) * (l.cardH + 10 * u), l.cardW, l.cardH};
        const std::string sub = card.open ? std::string(i18n::T("levels.boss")) + ": " +
                                                i18n::T(game::beastFor(level).key)
                                          : std::string(i18n::T("levels.locked"));
        if (ui::button(ctx, focus, r, ui::fmt("levels.level", level + 1),
                       card.primary ? ui::Style::Primary : ui::Style::Normal, sub, card.open)) {
            platform::logInfo("levels", "start level %d", level + 1);
            startNewRun(level, true);
        }
        // The check mark and the lock share the top right corner but never meet, as a cleared
        // level is open too.
        if (card.cleared) {
            cairo_new_path(cr);
            cairo_move_to(cr, r.x + r.w - 30 * u, r.y + 18 * u);
            cairo_line_to(cr, r.x + r.w - 24 * u, r.y + 24 * u);
            cairo_line_to(cr, r.x + r.w - 12 * u, r.y + 10 * u);
            cairo_set_line_width(cr, 3 * u);
            gfx::setColor(cr, 0xFFD040, 1);
            cairo_stroke(cr);
        }
        if (!card.open) ui::lockIcon(cr, r.x + r.w - 20 * u, r.y + 20 * u, 14 * u);
    }
}

}  // namespace

// With 37 stages cleared, levels 0 to 36 are cleared and 37 is open as well; 29 is primary, while
// 39 is still locked and so is not.
LevelCard levelCard(int level, int stagesCleared) {
    LevelCard c;
    c.open = level <= reachedLevel(stagesCleared);
    c.cleared = level < stagesCleared;
    c.primary = c.open && level % 10 == 9;
    return c;
}

// A world opens with its first level: at 37 cleared, world 3 (from level 30) is open and world 4
// (from 40) is not.
bool worldOpen(int world, int stagesCleared) { return 10 * world <= reachedLevel(stagesCleared); }

// At 100 cleared the division gives 10, which the clamp brings back to the last world, 9.
int levelsFirstWorld(int stagesCleared) { return std::clamp(stagesCleared / 10, 0, 9); }

LevelsLayout levelsLayout(double w, double h, double u) {
    LevelsLayout l;
    l.worldW = std::min(0.28 * w, 300 * u);
    // The 84u above and 24u below are kept free; 84u must match the top used where buttons and
    // cards are drawn.
    l.worldH = std::min((h - 84 * u - 24 * u) / 10 - 6 * u, 54 * u);
    l.cardsX = 30 * u + l.worldW + 24 * u;
    l.cardsW = w - l.cardsX - 30 * u;
    l.columns = l.cardsW > 640 * u ? 2 : 1;
    // Exact for one or two columns only; three would give 3 rows, too few for ten cards.
    const int rows = 10 / l.columns;
    l.cardW = (l.cardsW - (l.columns - 1) * 10 * u) / l.columns;
    l.cardH = std::min((h - 84 * u - 24 * u) / rows - 10 * u, 96 * u);
    return l;
}

std::unique_ptr<app::Screen> makeLevels() { return std::make_unique<Levels>(); }

}  // namespace screens
