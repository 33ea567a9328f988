// The nest between levels: the dragonfly on its medallion, the start
// statistics, the credits, eleven tabs of upgrade, skill and style cards,
// and the launch on to the map while a run is in progress. Every purchase
// is saved at once. Made by screens::makeHangar; main thread only; reads
// and writes the stored progress.
#pragma once

#include <cairo.h>
#include <pango/pango-layout.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/screen.h"
#include "gfx/core/draw.h"
#include "gfx/gpu/gpu.h"
#include "screens/ahead.h"
#include "screens/widgets.h"

namespace game {
struct Progress;
}

namespace screens {

// Tabs: 0 the dragonfly's upgrades, 1..8 the weapons 0..7, 9 the
// sub-weapons, 10 the fireflies.
inline constexpr int kNestTabs = 11;

// The nest's layout in a w x h window at UI scale u (logical pixels).
struct NestLayout {
    double left = 0;        // L: left column width
    double stats = 0;       // S: statistics panel height
    double radius = 0;      // R: medal radius
    double cx = 0, cy = 0;  // medal centre
    gfx::Rect statsPanel;
    double areaX = 0;       // X: the right area's left edge
    double areaW = 0;       // A: its width
    double tab = 0;         // T: tab square side
    gfx::Rect cards;        // the card area's viewport
    gfx::Rect launch;       // the launch button (run in progress only)
};
NestLayout nestLayout(double w, double h, double u, bool runActive);

// The tab a new nest opens on: "OVMOLTAVEN_NEST_TAB" (null when unset)
// clamped to 0..10, a non-number 0; always 0 for the autoplayer.
int nestStartTab(const char* env, bool bot);

// One card: an upgrade (skill -1) or a skill (upgrade -1).
struct NestCard {
    int upgrade = -1;
    int skill = -1;
};
// The cards of a tab, in showing order.
std::vector<NestCard> nestCards(int tab);

// A card's description laid out `width` wide at `size`, wrapped at words,
// cut with an ellipsis after `lines` lines, each line flush with the edge
// the language starts at (the right one in a right-to-left language). Drawn
// from its top-left corner; the caller unrefs it.
PangoLayout* descriptionLayout(cairo_t* cr, double width, const std::string& text, double size, int lines);

// What a card shows this frame.
struct CardState {
    int level = 0;     // owned level or rank
    int max = 0;
    bool open = true;  // may be bought (world and prerequisite reached)
    int style = 0;     // 1 or 2 on a weapon's style cards, else 0
    std::int64_t price = 0;  // of the next level; 0 at the maximum
};
CardState cardState(const game::Progress& p, const NestCard& card);
// Why a closed skill is closed: the world it opens in (counted from 1),
// else the skill it needs first.
std::string lockedLine(const game::Progress& p, int skill);
// Something on the tab can be bought now.
bool tabOffers(const game::Progress& p, int tab);

// Buys the card's next level with the stored progress's credits (the
// caller has checked the price and the maximum): a run in progress takes
// the new floors at once, a bought style is equipped; then saves, plays
// the purchase sound and logs "[hangar] bought ...".
void buy(const NestCard& card);
// Equips the style of a style card, or unequips it when it is equipped;
// saves, ticks and logs.
void toggleStyle(int skill);

class Hangar : public app::Screen {
public:
    explicit Hangar(int nextLevel);
    // The nest only as it will look: no song, nothing logged.
    struct Preview {};
    Hangar(int nextLevel, Preview);
    ~Hangar() override;
    void update(app::Ctx& ctx) override;
    void resumed() override;

    // Draws the next part of what update draws over the background (the
    // dragonfly only as sprites queued on the painter threads, see
    // gfx::PaintAhead) on ctx's overlay; false once the last is drawn.
    // Fills the picture caches the nest's first frame would fill, a part at
    // a time. ctx must carry no input.
    bool drawAhead(app::Ctx& ctx);

    int nextLevel = 0;     // the level that comes next; above 99: all cleared
    double botTime = 0;    // seconds since the autoplayer's last action
    bool botReady = false; // the autoplayer may buy this frame
    int tab = 0;           // open tab 0..10
    ui::Focus focus;
    ui::Scroll scroll;     // the card area's
    std::string lastBg;    // texture keys of the last frame, released once
    std::string lastMedal; // a new size takes their place
    int aheadPart = 0;     // the part drawAhead draws next
    double stood = 0;      // seconds the nest has been shown

private:
    SDL_Texture* layer(const std::string& key, std::string& last, double w, double h,
                       const gfx::AsyncPainter& paint);
    void background(app::Ctx& ctx, const NestLayout& l);
    void dragonfly(app::Ctx& ctx, const NestLayout& l);
    void credits(app::Ctx& ctx);
    void statistics(app::Ctx& ctx, const NestLayout& l);
    static int statRows(const game::Progress& p);
    void statRow(app::Ctx& ctx, const NestLayout& l, int k);
    void tabs(app::Ctx& ctx, const NestLayout& l);
    void tabButton(app::Ctx& ctx, const NestLayout& l, int i);
    void tabHeading(app::Ctx& ctx, const NestLayout& l);
    // The open tab's cards first <= k < last, in its scroll area; only
    // their panels when panelsOnly.
    void cardArea(app::Ctx& ctx, const NestLayout& l, int first = 0, int last = INT_MAX, bool panelsOnly = false);
    void card(app::Ctx& ctx, const NestCard& c, const gfx::Rect& r);
    // Part k of the tabs other than from drawn ahead (see drawAhead); false
    // past the last.
    bool tabAhead(app::Ctx& ctx, const NestLayout& l, int from, int k);
    // The pictures of card k of tab t's face painted, as its tab's first
    // frame would paint them: not drawn, nor kept as the face.
    void cardAhead(app::Ctx& ctx, const NestLayout& l, int t, int k);
    bool autoplayer(app::Ctx& ctx);
    void launch(app::Ctx& ctx, const NestLayout& l);
    void allClear(app::Ctx& ctx, const NestLayout& l);
    void drawTabsAhead(const app::Ctx& ctx, const NestLayout& l);

    // Seconds the nest stands before its other tabs are drawn ahead.
    static constexpr double kTabsAheadFromS = 1;
    bool preview = true;   // drawn ahead only (Preview)
    bool tabsAheadDone = false;
    int tabsAheadPart = 0;  // the part of tabAhead drawn next
    int tabsAheadFrom = 0;  // the tab open when it began
    ScratchOverlay tabsScratch;
    AheadTally tabsTally;
};

// Forgets the faces the nest's cards kept (their pixels, see PixelMemo).
void dropCardFaces();

// The nest drawn ahead while another screen is shown, one part a frame on
// a scratch overlay as large as the window's, so that it opens with the
// pictures its first frame would paint (panels, plaques, icons, texts)
// cached and its dragonfly's sprites queued. Main thread; the pixels the
// nest shows are those it would draw itself.
// A frame whose screen has taken this many milliseconds already draws no
// part of the nest ahead: a part costs up to some 15 ms at full HD, and the
// frame must stay within two vsyncs.
inline constexpr double kNestAheadAfterMs = 10;

class NestAhead {
public:
    explicit NestAhead(int nextLevel);
    // Drawn on `will` in place of the stored progress: what the nest will
    // find there when it opens (a level's end pays and carries the gear).
    NestAhead(int nextLevel, const game::Progress& will);
    ~NestAhead();
    NestAhead(const NestAhead&) = delete;
    NestAhead& operator=(const NestAhead&) = delete;
    // Draws the next part for a frame like frame (its size, scale, time
    // and pointer; none of its input); false once all are drawn, and then
    // the scratch overlay is freed.
    bool step(const app::Ctx& frame);

private:
    Hangar nest;
    std::unique_ptr<game::Progress> will;
    ScratchOverlay scratch;
    bool done = false;
    AheadTally tally;
};

}  // namespace screens
