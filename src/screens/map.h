// The map screen between levels and worlds: the world map of one world's
// ten stations and the star map of the ten worlds, the timed flights that
// link the nest, the levels and the bonus tunnel, browsing and choosing a
// level, and the "More soon" panel where the released campaign ends.
//
// The screen's int code (nav::Map's argument) is a screens::MapCode, see
// codes.h. Main thread only; reads and writes the stored progress.
#pragma once

#include <memory>
#include <string>

#include "app/screen.h"
#include "game/vec2.h"
#include "screens/codes.h"
#include "screens/widgets.h"

namespace game {
struct Progress;
}

namespace screens {

class NestAhead;
class PlayAhead;

// How far the stored progress reaches, computed afresh every frame.
struct MapReach {
    int reached = 0;     // R: the first level not cleared (100 after a loop)
    int selectable = 0;  // the highest level index that may be chosen: min(R, 39)
    int runWorld = 0;    // the world of the run's level (or of the next level)
};
MapReach mapReach(const game::Progress& p);
// Worlds 0..3 are released; the later ones are never chosen.
bool worldOpen(int world);

// The star map's layout in a w x h window (logical pixels).
game::Vec2 planetCentre(int k, double w, double h);
double planetRadius(int k, double w, double h);
// The route from world a to min(a + 1, 9) at parameter e (0..1): a
// quadratic curve swinging up after even worlds and down after odd ones.
// Its middle, e = 0.5, is where world a's tunnel gate stands.
game::Vec2 routePoint(int a, double e, double w, double h);

// The dragonfly over the star map at one moment.
struct StarShip {
    game::Vec2 pos;      // window pixels
    double heading = 0;  // degrees; -90 faces up
    double size = 1;     // 0.15..1: shrinks into and grows out of the gate
    double gate = 0;     // strength of the tunnel gate, 0..1
    double atPlanet = 1; // 1 hovering over its planet, 0 on the route
};
StarShip starShip(int mode, int world, double elapsed, double w, double h, double u, double t);

class Map : public app::Screen {
public:
    explicit Map(int code);
    // The map of `code` only as it will look: nothing recorded, nothing said.
    struct Preview {};
    Map(int code, Preview);
    void update(app::Ctx& ctx) override;

    // Queues on the painter threads every sprite this map will ask for at
    // ctx's size through its flight, in the order asked: its drawing code
    // runs, drawing nothing, over each tick of the flight (a browsing map's
    // first half second). Input and the window's overlay are left alone.
    // Returns the jobs queued.
    int paintAhead(const app::Ctx& ctx);

    void drawWorldMap(app::Ctx& ctx);
    void drawStarMap(app::Ctx& ctx);
    // Station i (0..9) of this map's world in field units.
    game::Vec2 stationAt(int i) const;
    // The world map's dragonfly: its path position and step direction
    // (field units); false when it is not shown.
    bool shipPath(const MapReach& r, game::Vec2* pos, game::Vec2* dir) const;
    // The number over station i: "" when cleared, the level number when it
    // is the next level or the flight's destination, else "?".
    std::string stationLabel(int i, const MapReach& r) const;
    // Browsing the star map, world k can be chosen: released and reached
    // (or not beyond the map's own world).
    bool worldChoosable(int k, const MapReach& r) const;

    int mode = 0;
    int world = 0;
    int level = 0;      // mode 0: the run's level index, else 0
    int loop = 0;       // bit 8 of the code, handed on to the tunnel
    int fromLevel = -1; // mode 0: where the flight starts, else -1
    game::Vec2 shipLabel;  // where the world map drew the dragonfly this frame
    double elapsed = 0;    // seconds since the screen was made
    bool done = false;     // the leaving request was made
    bool holdFire = true;  // fire still held from the screen before
    ui::Focus focus;
    int scoreRank = -1;    // mode 5: where the ended run's score entered the high scores
    bool aheadQueued = false;  // paintAhead has run for this screen
    // A flight to the nest draws it ahead, a part a frame (see NestAhead).
    std::shared_ptr<NestAhead> nestAhead;
    // A flight to a level draws its first frame ahead (see PlayAhead).
    std::shared_ptr<PlayAhead> playAhead;

private:
    void drawMaps(app::Ctx& ctx);
    double flightSeconds() const;
    void leaveWhenDue(app::Ctx& ctx);
    void leave();
    // The level the nest a star flight lands in opens on.
    int nestNext() const { return 10 * world + 10; }
    // spent: seconds this frame's update has taken so far.
    void drawNestAhead(const app::Ctx& ctx, double spent);
    void drawPlayAhead(const app::Ctx& ctx, double spent);
    void moreSoonPanel(app::Ctx& ctx);
    // Browsing by keys: after the back button, every world or station a
    // click could choose takes a focus index in route order, and Ok on the
    // focused one chooses it as the click does.
    void chooseByKeys(app::Ctx& ctx);
    // A click on a station (world map) or a planet (star map) that may be
    // chosen chooses it; the drawing only shows them.
    void clickStation(app::Ctx& ctx);
    void clickPlanet(app::Ctx& ctx);
    void chooseWorld(int k);
    void chooseLevel(int L);
};

// At start-up: queues on the painter threads what the map of `code` will
// ask for at ctx's size (Map::paintAhead on a preview), so that it opens
// with its pictures painted. Returns the jobs queued.
int paintAheadMap(const app::Ctx& ctx, int code);

}  // namespace screens
