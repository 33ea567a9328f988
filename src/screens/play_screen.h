// The play screen's class, shared by its files: play.cpp runs the level and
// keeps its books, play_events.cpp turns the world's events into effects and
// sounds, play_panels.cpp draws what lies over the field, play_modes.cpp
// holds the test modes. Only these files and screens/play.h's test look
// inside; everyone else makes the screen through screens::makePlay.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/screen.h"
#include "audio/audio.h"
#include "game/bot.h"
#include "game/progress.h"
#include "game/world.h"
#include "gfx/core/pixelmemo.h"
#include "gfx/hud/ahead.h"
#include "gfx/hud/hud.h"
#include "gfx/play/fx.h"
#include "gfx/play/render.h"
#include "screens/ahead.h"
#include "screens/nest.h"
#include "screens/tally.h"
#include "screens/widgets.h"

namespace screens::play_screen {

enum State : int { Flying = 0, Tallying = 1, Over = 2 };

inline long asLong(std::int64_t v) { return static_cast<long>(v); }

// The game-over panel's pictures replayed from frame to frame, each play
// screen's own (drawGameOverAhead fills them for the panel's first frame).
struct OverPictures {
    gfx::PixelMemo title{1};  // the ribbon, its jewel and the title
    std::vector<unsigned char> titleInkedFor;  // the title's key its box was worked out for
    gfx::Rect titleInked;  // the box the title inks
    gfx::PixelMemo ship{1};  // the fallen ship
};

class Play final : public app::Screen {
public:
    Play();
    // The level the stored run stands at, only to be drawn ahead (see
    // PlayAhead): no song, nothing logged, no tiles dropped, the test
    // switches left as they are. No world without a run in progress.
    struct Preview {};
    explicit Play(Preview);
    ~Play() override;
    void update(app::Ctx& ctx) override;
    void resumed() override;

    void begin();
    void handleEvents();
    // Draws the next part of the level's first frame ahead on ctx (its
    // sprites only queued, its texts only asked for); false once the last
    // is drawn. ctx must carry no input.
    bool drawAhead(app::Ctx& ctx);

    // -- members, in the order the game's rules name them --
    double prewarmScale = 0;   // view scale the level's sprites were queued for; 0 none
    std::unique_ptr<gfx::FightAhead> fightAhead;  // the beast's fight being played ahead
    int fightAheadQueued = 0;  // sprites it has queued so far
    double fightAheadMs = 0;   // main-thread milliseconds it has taken so far
    game::Bot bot;
    double botOverWait = 0;    // seconds of game over while the autoplayer plays
    double overTime = 0;       // seconds the game-over panel has shown
    std::string overShipKey;   // its ship this frame, asked of a painter thread; empty none
    gfx::ahead::Target overShipTarget;  // the overlay it was asked for
    int overShipFrames = 0;    // frames a ship was asked for
    long overShipsAhead = 0;   // ships taken from a painter thread
    OverPictures overPictures;
    int overAhead = 0;         // parts of the game-over panel drawn ahead (drawGameOverAhead)
    ScratchOverlay overScratch;
    int reelLevel = -1;        // level of the boss reel; -1 before it starts
    double reelWait = 0;       // seconds waited for the reel level's boss
    bool reelNext = false;     // the reel moves on next frame
    double lastBossHp = -1;    // boss health with its parts at the last tick; -1 no fight
    double hurtAccum = 0;      // health lost since the last hurt cry
    double hurtCooldown = 0;   // seconds until the next hurt cry may sound
    double lastAttackCall = -10;  // play clock of the beast's last attack cry
    double wingPhase = 1.0;    // the vulture's last wing-beat phase
    int wingBossId = -1;       // the enemy wingPhase belongs to
    std::unique_ptr<game::World> world;
    gfx::Fx fx;
    double clock = 0;          // play clock: seconds simulated in this level
    double stepAccum = 0;      // frame time not yet simulated
    double tileScale = 0;      // view scale of the cached ground tiles; 0 none
    double hitCooldown = 0, shotCooldown = 0, enemyShotCooldown = 0, grazeCooldown = 0;
    std::unique_ptr<Tally> tally;
    // The nest a cleared level leads to, drawn ahead while the tally shows
    // (null before, and where the level leads elsewhere).
    std::unique_ptr<NestAhead> nestAhead;
    bool nestAheadAsked = false;                       // where the level leads has been worked out
    double frameStart = 0;                             // app::nowSeconds of this frame's update
    int pilotLevel = 1;        // pilot level the screen has acknowledged
    std::int64_t levelXp = 0;  // pilot experience earned in this level
    bool fireLatch = false;    // fire held into the tally acts only after a release
    bool paused = false;
    bool bossSongStarted = false;
    int scoreRank = -1;        // rank of the last score entry recorded here
    int state = Flying;
    ui::Focus focus;
    bool leaving = false;      // a screen change is asked for this frame
    bool preview = false;      // made to be drawn ahead only
    int aheadPart = 0;         // the part drawAhead draws next

private:
    // play.cpp
    void setUpFx();
    void makeWorld(const game::Progress& p);
    gfx::View fieldView(const app::Ctx& ctx) const;
    gfx::RenderOpts renderOpts() const;
    void readPauseKeys(app::Ctx& ctx);
    void simulate(app::Ctx& ctx);
    void tick(std::uint32_t bits);
    void takeXp();
    void flightLog() const;
    void changeState();
    void levelEnd();
    void recordScore();
    void gameOverChosen();
    void draw(app::Ctx& ctx);
    gfx::HudInfo hudInfo() const;
    void playFightAhead();
    void drawNestAhead(app::Ctx& ctx);

    // play_events.cpp: one function per group of event kinds
    void onEvent(const game::Event& e);
    void shotEvent(const game::Event& e);
    void shipEvent(const game::Event& e);
    void beastEvent(const game::Event& e);
    void groundEvent(const game::Event& e);
    void onPickup(const game::Event& e);
    void cry(audio::Call call, double intensity, bool log);
    void bossHurtCalls();
    void trailsAndDust();
    void vultureWingDust();

    // play_modes.cpp
    void autoplayer(app::Ctx& ctx);
    void autoContinue();
    void bossReel(app::Ctx& ctx);
    void startReelLevel();
    void bossTestKeys(app::Ctx& ctx);

    // play_panels.cpp
    void drawTestLines(app::Ctx& ctx, const gfx::View& view) const;
    void drawTallyPanel(app::Ctx& ctx, const gfx::View& view);
    void drawGameOver(app::Ctx& ctx, const gfx::View& view);
    void drawGameOverAhead(const app::Ctx& ctx, const gfx::View& view);
    void paintGameOverShipAhead(const app::Ctx& ctx, const gfx::View& view);
    void drawPause(app::Ctx& ctx);
};

}  // namespace screens::play_screen
