/*
 * Shows the stored score table and, when built with a rank, lets the player give that row three
 * initials. Each frame update draws the table first and then runs the entry controls, so an edit
 * shows from the next frame on. The initials live in the screen until Done copies them into the
 * stored entry, saves the progress and pops the screen. A rank of -1 means looking only, and that
 * value decides whether the back button or the entry controls appear.
 */
#include "screens/scores.h"

#include <cairo.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/ctx.h"
#include "app/nav.h"
#include "game/records.h"
#include "gfx/core/draw.h"
#include "i18n/i18n.h"
#include "platform/log.h"
#include "platform/touch.h"
#include "screens/ending.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "store/store.h"

namespace screens {

namespace {

// Must equal the length of kInitialAlphabet: 26 letters, 10 digits and "-". stepInitial wraps by
// it, so a longer alphabet needs a new number here.
constexpr int kAlphabetSize = 37;
constexpr unsigned kMedal[3] = {0xFFD040, 0xD0D8E0, 0xD08A50};  // gold, silver, bronze
constexpr unsigned kGrey = 0x9AA6BD;
constexpr unsigned kCursor = 0x3CD2FF;
// The touch arrows: cursor left, next character, previous one, cursor right.
constexpr const char* kArrow[4] = {"\u25C0", "\u25B2", "\u25BC", "\u25B6"};

// One line of table text with its top at y; size in u.
void label(app::Ctx& ctx, double x, double y, const std::string& text, double size, bool bold, unsigned rgb,
           gfx::Align align, double maxWidth = 0) {
    gfx::TextStyle s;
    s.size = std::round(size * ctx.uiScale);
    s.bold = bold;
    s.rgb = rgb;
    s.align = static_cast<int>(align);
    s.maxWidth = maxWidth;
    s.minScale = 0.6;
    gfx::drawText(ctx.overlay, x, y, text, s);
}

bool hasKey(const app::Ctx& ctx, app::UiKey key) {
    return std::find(ctx.keys.begin(), ctx.keys.end(), key) != ctx.keys.end();
}

}  // namespace

char stepInitial(char c, int step) {
    const char* at = c ? std::strchr(kInitialAlphabet, c) : nullptr;
    const int i = at ? static_cast<int>(at - kInitialAlphabet) : kAlphabetSize;
    // The remainder is taken twice because C++ keeps the sign of a negative one: from 'A' (0) a
    // step of -1 gives -1, then 36, which is '-'.
    return kInitialAlphabet[((i + step) % kAlphabetSize + kAlphabetSize) % kAlphabetSize];
}

int scoreLevel(const game::ScoreEntry& e) { return e.loop * 100 + e.stage; }

Scores::Scores(int r) : rank(r) {
    // Only a visit that names an entry starts the song; looking leaves the music as it was.
    if (rank >= 0) song(audio::Song::Hangar);
    platform::logInfo("screen", "scores");
}

void Scores::update(app::Ctx& ctx) {
    const double u = ctx.uiScale, w = ctx.w;
    const int n = static_cast<int>(store::progress().scores.size());
    // A place past the table has nothing to name: the table is only shown,
    // with its way back.
    if (rank >= n) rank = -1;

    drawBackdrop(ctx);
    ui::dim(ctx, 0.6);
    ui::begin(ctx, focus);
    // While an entry is being named there is no back button, so Done is the screen's own way out.
    if (rank < 0 && ui::backButton(ctx, focus)) nav::pop();
    ui::screenTitle(ctx, i18n::T("scores.title"));

    // At most 760u wide with at least 40u free on each side: a window 1280 wide at u = 1 gives W =
    // 760 and x = 260.
    const double W = std::min(760 * u, w - 80 * u), x = (w - W) / 2;
    if (n == 0) {
        label(ctx, w / 2, 0.4 * ctx.h, i18n::T("scores.empty"), 18, false, kGrey, gfx::Align::Center);
        // The early return has to close the ui::begin above as well.
        ui::end(focus);
        return;
    }
    table(ctx, x, W);
    if (rank >= 0) entry(ctx);
    ui::end(focus);
}

void Scores::table(app::Ctx& ctx, double x, double W) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    const std::vector<game::ScoreEntry>& scores = store::progress().scores;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const game::ScoreEntry& e = scores[i];
        const bool naming = static_cast<int>(i) == rank;
        // Rows are 44u high on a 50u pitch, so 6u stays free between them; the tenth row ends at
        // 590u.
        const double y = 96 * u + 50 * u * static_cast<double>(i);
        const gfx::Rect R{x, y, W, 44 * u};
        ui::panel(cr, R, 10 * u, naming ? 1 : 0.8);
        if (naming)
            gfx::strokeRoundedRect(cr, R, 10 * u, 2 * u, kCursor, 0.6 + 0.4 * std::sin(6 * ctx.time));

        label(ctx, x + 18 * u, y + 9 * u, std::to_string(i + 1), 20, true, i < 3 ? kMedal[i] : kGrey,
              gfx::Align::Left);
        // The row being named shows the working initials, since the stored name changes only at
        // Done.
        const std::string& name = naming ? initials : e.name;
        for (int j = 0; j < 3; ++j) {
            const double cx = x + 80 * u + 26 * u * j;
            // A stored name shorter than three characters is filled up with '-'.
            const char c = j < static_cast<int>(name.size()) ? name[static_cast<std::size_t>(j)] : '-';
            const bool edited = naming && j == cursor;
            label(ctx, cx, y + 7 * u, std::string(1, c), 22, true, edited ? kCursor : 0xFFFFFF, gfx::Align::Center);
            if (edited && std::fmod(ctx.time, 0.6) < 0.4) gfx::fillRect(cr, {cx - 9 * u, y + 36 * u, 18 * u, 3 * u}, kCursor, 1);
        }
        char score[32];
        std::snprintf(score, sizeof score, "%" PRId64, e.score);
        label(ctx, x + 0.62 * W, y + 9 * u, score, 20, true, 0xFFFFFF, gfx::Align::Right);
        // The width limit keeps this text clear of the score, whose right edge lies at 0.62 W.
        label(ctx, x + W - 16 * u, y + 6 * u, ui::fmt("scores.stage", scoreLevel(e)), 13, false, kGrey,
              gfx::Align::Right, 0.34 * W);
        label(ctx, x + W - 16 * u, y + 23 * u, i18n::T(tierKey(e.difficulty)), 13, false, kGrey, gfx::Align::Right,
              0.34 * W);
    }
}

// The initials of the new entry. The table above showed this frame's start;
// the keys change it from the next frame on.
void Scores::entry(app::Ctx& ctx) {
    const double u = ctx.uiScale, w = ctx.w, h = ctx.h;
    // Bound before Left and Right move the cursor, so Up together with Right in one frame changes
    // the initial that was marked.
    char& c = initials[static_cast<std::size_t>(cursor)];
    // Each direction once a frame, however many repeats came.
    if (hasKey(ctx, app::UiKey::Up)) {
        c = stepInitial(c, 1);
        cue(Cue::Tick);
    }
    if (hasKey(ctx, app::UiKey::Down)) {
        c = stepInitial(c, -1);
        cue(Cue::Tick);
    }
    if (hasKey(ctx, app::UiKey::Left)) cursor = std::max(0, cursor - 1);
    if (hasKey(ctx, app::UiKey::Right)) cursor = std::min(2, cursor + 1);

    if (touch::active()) {
        for (int k = 0; k < 4; ++k) {
            // Four buttons of 58u on a 70u pitch span 268u, hence the start 134u left of the
            // middle.
            const gfx::Rect r{w / 2 - 134 * u + k * 70 * u, h - 148 * u, 58 * u, 40 * u};
            if (!ui::button(ctx, focus, r, kArrow[k])) continue;
            char& now = initials[static_cast<std::size_t>(cursor)];
            if (k == 0) cursor = std::max(0, cursor - 1);
            if (k == 1 || k == 2) {
                now = stepInitial(now, k == 1 ? 1 : -1);
                cue(Cue::Tick);
            }
            if (k == 3) cursor = std::min(2, cursor + 1);
        }
    } else {
        label(ctx, w / 2, h - 130 * u, i18n::T("scores.enter"), 14, false, 0xC8D2E2, gfx::Align::Center, w - 80 * u);
    }

    if (ui::button(ctx, focus, {w / 2 - 130 * u, h - 96 * u, 260 * u, 48 * u}, i18n::T("scores.done"),
                   ui::Style::Primary)) {
        // The index is in range because update has reset any rank past the table before calling
        // here.
        game::ScoreEntry& e = store::progress().scores[static_cast<std::size_t>(rank)];
        e.name = initials;
        store::saveProgress();
        platform::logInfo("scores", "entry %d: %s %" PRId64, rank + 1, initials.c_str(), e.score);
        // Cleared only after the store and the log have used it.
        rank = -1;
        nav::pop();
    }
}

std::unique_ptr<app::Screen> makeScores(int rank) { return std::make_unique<Scores>(rank); }

}  // namespace screens
