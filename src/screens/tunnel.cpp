// The bonus tunnel between worlds: gates come toward the dragonfly on the
// beats of the world's tunnel song and the player steers the ring through
// them. The screen waits for the song, steps the tunnel in fixed 1/120 s
// ticks on the song's clock, turns its events into chimes, messages and
// sparks, draws the scene (a single perspective centred on the ring, the
// dragonfly and the lead insect as 3D models) and the HUD, counts the
// results up and pays the bonus into the run.
#include "screens/tunnel.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "app/ctx.h"
#include "app/nav.h"
#include "app/switches.h"
#include "audio/audio.h"
#include "game/progress.h"
#include "game/run.h"
#include "game/tunnel.h"
#include "gfx/core/paintkit.h"
#include "gfx/core/sprites.h"
#include "gfx/gpu/gpu.h"
#include "gfx/hud/ornament.h"
#include "i18n/i18n.h"
#include "platform/input.h"
#include "platform/log.h"
#include "screens/codes.h"
#include "screens/dragonfly3d.h"
#include "screens/screens.h"
#include "screens/sound.h"
#include "screens/tally.h"
#include "screens/widgets.h"
#include "store/store.h"

namespace screens {

namespace orn = gfx::orn;
namespace pk = gfx::pk;
using game::Vec2;

namespace {

constexpr double kTick = 1.0 / 120;
using std::numbers::pi;
constexpr double kTrickTime = 3.8;    // victory trick and fly-away before the results
constexpr double kSongWait = 0.6;     // longest wait for the song before flying on our own clock
// Sets how fast things shrink with depth: at depth 1150 the size factor is 1150 / 2300, one half.
constexpr double kEyeBack = 1150;     // camera distance behind the ring plane, tunnel units
constexpr double kGateSpeed = 975;    // units of depth per second of song time
// At kGateSpeed these depths are 11.2 s and 8 s of song time ahead.
constexpr double kFarFirst = 10920;   // the first gate shows from this deep, the others from kFar
constexpr double kFar = 7800;
// Equals 1.2 s at kGateSpeed, the lookahead drawLeadInsect uses; change the two together.
constexpr double kInsectDepth = 1170;  // the lead insect's fixed depth
// Odd multiplier used as a cheap hash: the product wraps at 32 bits and scatters neighbouring
// counters, so dust, sparks and confetti look random yet repeat exactly.
constexpr std::uint32_t kGolden = 0x9E3779B1u;

// Tint and accent of each world's tunnel.
constexpr unsigned kTunnelColor[10] = {0x2070C0, 0xA03818, 0x8020A0, 0x404890, 0x3088B0,
                                       0xA02810, 0x208848, 0x987020, 0x5070A8, 0x6028A0};
constexpr unsigned kGateColor[10] = {0x50E8FF, 0xFF8A40, 0xFF50D8, 0xA8A8FF, 0x90F0FF,
                                     0xFF6028, 0x70FF90, 0xFFD050, 0xC8E0FF, 0xC070FF};
// Opacity of the next gate and the three after it.
constexpr double kRankA[4] = {1.0, 0.75, 0.5, 0.28};
// Rhombus corners: top, right, bottom, left, top again.
constexpr double kCx[5] = {0, 1, 0, -1, 0};
// The fifth entry repeats the first so that onOutline can read corner k + 1 on the last edge
// without wrapping.
constexpr double kCy[5] = {-1, 0, 1, 0, -1};
constexpr unsigned kConfetti[6] = {0xFF5A6A, 0xFFD040, 0x50E0FF, 0x70FF90, 0xC070FF, 0xFF9A40};

// Uses floor rather than truncation, so frac(-0.25) is 0.75 and a value crossing zero does not
// jump.
double frac(double x) { return x - std::floor(x); }
double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
// Fractional position of x in [0, m): a floored modulo, so negative values
// wrap too.
double wrap(double x, double m) { return m * frac(x / m); }
// Matches the %ld formats below, since std::int64_t is not long on every platform.
long asLong(std::int64_t v) { return static_cast<long>(v); }

// "OVMOLTAVEN_AUTOPILOT": set, non-empty and not beginning with "0".
bool autopilotSwitch() {
    // The environment is read on the first call and the answer kept, so a later change of the
    // variable has no effect.
    static const bool on = [] {
        const char* v = std::getenv("OVMOLTAVEN_AUTOPILOT");
        return v && *v && *v != '0';
    }();
    return on;
}

// A point on the rhombus outline at u in 0..4 (corner index plus fraction).
Vec2 onOutline(double u) {
    // The clamp makes u = 4 the end of the last edge (k = 3, a = 1) instead of an index past the
    // tables. For u = 1.5 the result is halfway from right to bottom, (0.5, 0.5).
    const int k = std::clamp(static_cast<int>(u), 0, 3);
    const double a = u - k;
    return {kCx[k] + (kCx[k + 1] - kCx[k]) * a, kCy[k] + (kCy[k + 1] - kCy[k]) * a};
}

// ---- the gate sprite ---------------------------------------------------------

void rhombusPath(cairo_t* cr, double a, double b) {
    // Appends a closed subpath without clearing what is there, so two calls in a row can describe
    // a frame.
    cairo_move_to(cr, 0, -b);
    cairo_line_to(cr, a, 0);
    cairo_line_to(cr, 0, b);
    cairo_line_to(cr, -a, 0);
    cairo_close_path(cr);
}

void strokeRhombus(cairo_t* cr, double a, double b, double width, double r, double g, double bl, double alpha) {
    // cairo_stroke clears the path afterwards, so successive calls do not pile their outlines up.
    rhombusPath(cr, a, b);
    cairo_set_line_width(cr, width);
    cairo_set_source_rgba(cr, r, g, bl, alpha);
    cairo_stroke(cr);
}

// The studs along the edges and the jewels at the corners of the body.
void gateTrim(cairo_t* cr) {
    for (int e = 0; e < 4; ++e) {
        // Five studs at sixths of the edge leave the corners free for the jewels. They sit on the
        // middle line of the body, halfway between half-widths 30 and 25.
        for (int i = 1; i <= 5; ++i) {
            const Vec2 p = onOutline(e + i / 6.0);
            const double x = p.x * 27.5, y = p.y * 21.45;
            cairo_move_to(cr, x, y - 1);
            cairo_line_to(cr, x + 0.8, y);
            cairo_line_to(cr, x, y + 1);
            cairo_line_to(cr, x - 0.8, y);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
            // Preserving the path lets the stroke below outline the same stud.
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 0.25);
            cairo_set_source_rgba(cr, 0.1, 0.08, 0.16, 0.8);
            cairo_stroke(cr);
        }
    }
    const double greys[4] = {1.0, 0.78, 0.55, 0.85};
    for (int c = 0; c < 4; ++c) {
        const double x = kCx[c] * 30, y = kCy[c] * 23.4;
        cairo_arc(cr, x, y, 2.8, 0, 2 * pi);
        cairo_set_source_rgb(cr, 0.12, 0.1, 0.2);
        cairo_fill(cr);
        // Four triangles of different grey, each a quarter turn wide, make the jewel look cut; the
        // first covers -45 to 45 degrees, facing right.
        for (int f = 0; f < 4; ++f) {
            const double a0 = (-45 + 90 * f) * pi / 180, a1 = a0 + pi / 2;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 2.2 * std::cos(a0), y + 2.2 * std::sin(a0));
            cairo_line_to(cr, x + 2.2 * std::cos(a1), y + 2.2 * std::sin(a1));
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, greys[f], greys[f], greys[f]);
            cairo_fill(cr);
        }
        cairo_arc(cr, x - 0.6, y - 0.7, 0.55, 0, 2 * pi);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
}

// The gate in a 64-unit square: 0 the studded silver body, 1 the soft glow
// outline, 2 the thin bright outline.
void paintRhombus(cairo_t* cr, int variant, int) {
    // Save and restore keep the fill rule and line join from leaking into later drawing on this
    // context.
    cairo_save(cr);
    if (variant == 0) {
        // With the even-odd rule the inner rhombus becomes a hole, so the tunnel shows through the
        // gate.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        // The rhombi here share one proportion, height 0.78 of width (23.4 / 30, 19.5 / 25).
        // onEvent uses the same 0.78 for its sparks, so a new shape must change both.
        rhombusPath(cr, 30, 23.4);
        rhombusPath(cr, 25, 19.5);
        cairo_pattern_t* g = cairo_pattern_create_linear(-30, -23.4, 30, 23.4);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 0.72, 0.72, 0.78);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.45, 0.52);
        cairo_set_source(cr, g);
        // The fill keeps the path so that the dark stroke can edge both the outer and the inner
        // rhombus.
        cairo_fill_preserve(cr);
        // The context holds its own reference to the pattern, so dropping ours here frees it
        // later, when the source is replaced.
        cairo_pattern_destroy(g);
        cairo_set_line_width(cr, 0.8);
        cairo_set_source_rgba(cr, 0.1, 0.08, 0.16, 0.9);
        cairo_stroke(cr);
        strokeRhombus(cr, 27.6, 21.528, 0.9, 1, 1, 1, 0.9);
        strokeRhombus(cr, 27.5, 21.45, 0.55, 0.12, 0.1, 0.2, 0.75);
        strokeRhombus(cr, 31.3, 24.414, 0.4, 1, 1, 1, 0.55);
        gateTrim(cr);
    } else if (variant == 1) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Four strokes laid over each other, narrower and stronger each time, add up to a soft
        // falloff. The widest reaches 27.5 + 4.5 = 32, the edge of the square; the round join
        // keeps its corners from sticking out further.
        const double widths[4] = {9, 6, 3.5, 1.6}, alphas[4] = {0.1, 0.18, 0.35, 0.8};
        for (int i = 0; i < 4; ++i) strokeRhombus(cr, 27.5, 21.45, widths[i], 1, 1, 1, alphas[i]);
    } else {
        strokeRhombus(cr, 29, 22.62, 1.2, 1, 1, 1, 1);
    }
    cairo_restore(cr);
}

// A spark of the screen, in window pixels.
struct Particle {
    Vec2 pos;
    Vec2 vel;           // pixels per second
    double age = 0;     // seconds
    // drawSparks divides by this to fade the spark, so it must be above 0.
    double life = 0;    // seconds
    double size = 0;    // pixels
    std::uint32_t colour = 0xFFFFFF;
};

// The victory trick after the last gate, world by world: the pose's
// changes and its fly-away offset at t seconds into the finish.
void victoryTrick(int world, double t, gfx::Dragonfly3D& pose) {
    // The trick takes 2.6 s. L is its linear progress, P the same eased at both ends and H counts
    // 0 to 2 for tricks in two halves; at t = 1.3 they are 0.5, 0.5 and 1. Past 2.6 s they stay at
    // their end values while the fly-away runs.
    const double L = clamp01(t / 2.6);
    const double P = L * L * (3 - 2 * L);
    const double H = 2 * L;
    auto s = [](double x) { return x * x * (3 - 2 * x); };
    double x = 0, y0 = 0, z0 = 0;
    switch (world % 10) {
        case 0:  // a roll
            pose.bank = 2 * pi * P;
            x = 35 * std::sin(2 * pi * L);
            break;
        case 1:  // a loop
            pose.pitch = 2 * pi * P;
            y0 = 35 * (1 - std::cos(2 * pi * P));
            z0 = 70 * std::sin(2 * pi * P);
            break;
        case 2:  // two rolls along a circle
            pose.bank = 4 * pi * P;
            // Subtracting 1 makes the circle start and end at offset 0, so the dragonfly does not
            // jump when the trick begins.
            x = 45 * (std::cos(4 * pi * L) - 1);
            y0 = 45 * std::sin(4 * pi * L);
            break;
        case 3:  // half loop, then half roll
            // The halves meet without a jump: as H reaches 1, pitch reaches pi, y0 80 and z0 0,
            // which is where the second half starts.
            if (H < 1) {
                pose.pitch = pi * s(H);
                y0 = 80 * std::sin(pi * H / 2);
                z0 = 40 * std::sin(pi * H);
            } else {
                pose.pitch = pi;
                pose.bank = pi * s(H - 1);
                y0 = 80;
            }
            break;
        case 4:  // a figure of eight
            pose.bank = -0.7 * std::cos(2 * pi * L);
            x = 80 * std::sin(2 * pi * L);
            // The vertical swing has twice the frequency of the sideways one, which draws the
            // eight.
            y0 = 35 * std::sin(4 * pi * L);
            break;
        case 5:  // a climbing weave
            pose.bank = 0.8 * std::sin(4 * pi * L);
            x = 55 * std::sin(4 * pi * L);
            y0 = 110 * P;
            z0 = 40 * (1 - std::cos(4 * pi * L));
            break;
        case 6: {  // a zig-zag
            // m runs from 0 to 2 twice during the trick, and each run takes x from 60 to -60 and
            // back. The lean changes sign where x turns and fades to nothing at both ends of the
            // trick.
            const double m = std::fmod(4 * L, 2.0);
            pose.bank = (m < 1 ? 0.9 : -0.9) * std::sin(pi * L);
            x = 60 * (2 * std::abs(m - 1) - 1);
            break;
        }
        case 7:  // a flat spin
            pose.spin = 2 * pi * P;
            y0 = 30 * std::sin(pi * L);
            break;
        case 8:  // three rolls
            pose.bank = 6 * pi * P;
            y0 = -70 * std::sin(pi * L);
            break;
        default:  // a rolling loop
            pose.bank = 4 * pi * P;
            pose.pitch = 2 * pi * P;
            y0 = 30 * (1 - std::cos(2 * pi * P));
            z0 = 60 * std::sin(2 * pi * P);
            break;
    }
    // The fly-away starts at 2.6 s and takes 1.2 s, ending at 3.8 s, which is kTrickTime; longer
    // tricks need that constant raised too. The squared depth makes it accelerate: halfway
    // through, at 3.2 s, it has covered 400 of 1600 units.
    const double K = (t - 2.6) / 1.2;
    const double away = K >= 0 ? std::min(K, 1.0) : 0;
    pose.offset[0] = x;
    pose.offset[1] = y0 + 40 * away;
    pose.offset[2] = z0 + 1600 * away * away;
}

// Wraps a game::Tunnel, which holds the rules and the results, in timing, effects and drawing. As
// used here its state is 0 in the intro, 1 in flight and 2 after the last gate. A frame runs its
// ticks first, then draws the scene, then the HUD, whose buttons may leave the screen.
class TunnelScreen final : public app::Screen {
public:
    explicit TunnelScreen(int code);
    void update(app::Ctx& ctx) override;

    // -- members, in the order the game's rules name them --
    double scale = 1;       // pixels per tunnel unit on the ring plane
    double originX = 0;     // window point of the camera axis on the ring plane
    double originY = 0;
    double horizon = 0;     // vertical pull toward the vanishing point
    double camX = 0;        // camera position, tunnel units (the ring)
    double camY = 0;
    // The constructor clamps it because it indexes the ten-entry colour tables.
    int world = 0;          // 0..9
    int loop = 0;           // 1 on any later loop
    bool debug = false;     // test flight: nothing recorded, retry offered
    // Must stay declared after world and loop: members are initialised in declaration order, and
    // the constructor builds the tunnel from both. The same goes for song, which needs world.
    game::Tunnel tunnel;
    audio::Song song;
    game::Loadout loadout;  // weapon and level are drawn
    bool started = false;   // the song began or the wait timed out
    bool logged = false;    // the result line was printed
    double waitTime = 0;    // seconds waited for the song
    double stepAcc = 0;     // frame time not yet ticked
    std::vector<Particle> particles;
    // Goes up by one per spark and is not seeded from a clock, so the same events give the same
    // sparks.
    int particleSeed = 1;   // hashed for spark speeds and angles
    std::string message;    // last "perfect" or "failed" text
    double messageTime = 0; // seconds it still shows
    // Null until the trick is over; its existence also tells tick() not to build it again.
    std::unique_ptr<Tally> tally;
    bool fireLatch = true;  // fire must be released before it skips or confirms
    // drawStamp runs every frame while the stamp shows; this limits its sound to one.
    bool stampSounded = false;
    ui::Focus focus;

private:
    void tick(std::uint32_t held);
    std::uint32_t autopilot() const;
    void onEvent(const game::Tunnel::Event& e);
    Vec2 onRingPlane(Vec2 p) const;
    void ring(double x, double y, double rx, double ry, int n, unsigned colour);
    void missBurst(double x, double y);
    void buildTally();
    void leave();
    void retry();

    // The scene (GPU layer).
    void drawWorld(app::Ctx& ctx);
    void setProjection(const app::Ctx& ctx);
    static double perspective(double depth);
    Vec2 project(double x, double y, double p) const;
    void drawDust(double now) const;
    void drawGuide(double now, double pulse) const;
    void drawLeadInsect(const app::Ctx& ctx, double now, double pulse) const;
    void drawGates(const app::Ctx& ctx, double now, double pulse, double beats);
    void drawGate(std::size_t index, double now, double pulse, double beats) const;
    void drawJudged(const game::TunnelGate& g, double now) const;
    void drawDragonfly(const app::Ctx& ctx) const;
    void drawSparks() const;

    // The HUD (overlay).
    void drawHud(app::Ctx& ctx);
    void drawTop(app::Ctx& ctx) const;
    void drawIntro(app::Ctx& ctx) const;
    void drawMessage(app::Ctx& ctx) const;
    void drawResult(app::Ctx& ctx);
    void drawEmblem(app::Ctx& ctx, double W, double f, bool clean) const;
    void drawConfetti(app::Ctx& ctx, double f) const;
    void drawStamp(app::Ctx& ctx, const gfx::Rect& panel, double sigma);

    unsigned gateColor() const { return kGateColor[world]; }
    std::size_t nextGate() const;

    // Both hold indices into tunnel.gates and are refilled by drawGates.
    std::vector<std::size_t> ahead, behind;  // gate lists of the frame, kept for their capacity
};

// -- construction ---------------------------------------------------------------

TunnelScreen::TunnelScreen(int code)
    : world(std::clamp(tunnelCodeOf(code).world, 0, 9)),
      loop(tunnelCodeOf(code).loop ? 1 : 0),
      debug(tunnelCodeOf(code).test),
      tunnel(world, loop),
      song(audio::songForTunnel(world)) {
    const game::Progress& p = store::progress();
    // Inside a run the dragonfly carries that run's weapons; without one it gets the starting
    // loadout.
    loadout = p.runActive ? p.runLoadout : game::startLoadout(p, 0);
    // The qualifier is needed because the member song hides the function of that name.
    screens::song(song);
    platform::logInfo("screen", "tunnel");
    platform::logInfo("tunnel", "start world %d loop %d gates %d%s", world + 1, loop, static_cast<int>(tunnel.gates.size()),
                      debug ? " (debug)" : "");
}

// -- one frame --------------------------------------------------------------------

void TunnelScreen::update(app::Ctx& ctx) {
    ctx.playing = true;
    // After a stall one frame adds at most 0.1 s, or 12 ticks, instead of rushing through gates
    // the player did not see.
    const double dt = std::min(ctx.dt, 0.1);
    const double t = screens::songTime(song);
    if (!started) {
        waitTime += dt;
        // A negative song time counts as not begun. If the song has not begun after kSongWait, the
        // flight starts on its own clock; once set, started stays set.
        started = t >= 0 || waitTime > kSongWait;
    }
    if (started) {
        stepAcc += dt;
        // What does not fill a tick is carried over: starting from zero, a 20 ms frame runs 2
        // ticks and leaves about 3.3 ms.
        while (stepAcc >= kTick) {
            tick(ctx.held);
            stepAcc -= kTick;
        }
    }
    // The ticks move the tunnel on by frame time, and this then pulls it back to the song so that
    // gates stay on the beat. It stops at the finish, where the trick and the results run on ticks
    // alone.
    if (t >= 0 && tunnel.state < 2) tunnel.syncTo(t);
    if (tunnel.state == 2 && !logged) {
        platform::logInfo("tunnel", "cleared world %d gates %d/%d perfect %d combo %d score %ld bonus %ld credits %ld",
                          world + 1, tunnel.passed, static_cast<int>(tunnel.gates.size()), tunnel.perfect, tunnel.bestCombo,
                          asLong(tunnel.points), asLong(tunnel.bonusScore()), asLong(tunnel.bonusCredits()));
        logged = true;
    }

    // Sparks, compacted in place.
    std::size_t kept = 0;
    // kept does not overtake the element being read, so writing through it overwrites only sparks
    // already handled.
    for (Particle& s : particles) {
        s.pos = s.pos + s.vel * dt;
        // The cap on dt keeps this drag factor at 0.75 or more, so a slow frame cannot reverse a
        // spark.
        s.vel = s.vel * (1 - 2.5 * dt);
        s.age += dt;
        if (s.age < s.life) particles[kept++] = s;
    }
    particles.resize(kept);
    if (messageTime > 0) messageTime -= dt;

    drawWorld(ctx);
    drawHud(ctx);
}

// The first gate without its passed flag, in list order, or the list's size when none is left. The
// flag means judged, not flown through: drawJudged tells hits and misses apart by other fields.
std::size_t TunnelScreen::nextGate() const {
    for (std::size_t i = 0; i < tunnel.gates.size(); ++i)
        if (!tunnel.gates[i].passed) return i;
    return tunnel.gates.size();
}

// Straight at the centre of the first gate not yet judged.
std::uint32_t TunnelScreen::autopilot() const {
    const std::size_t n = nextGate();
    if (n >= tunnel.gates.size()) return 0;
    const Vec2 c = tunnel.gates[n].center;
    const double dx = c.x - tunnel.ringX, dy = c.y - tunnel.ringY;
    std::uint32_t bits = 0;
    // The 4-unit dead zone on each axis keeps the ring from twitching left and right around the
    // centre.
    if (dx < -4) bits |= input::ActLeft;
    if (dx > 4) bits |= input::ActRight;
    if (dy < -4) bits |= input::ActUp;
    if (dy > 4) bits |= input::ActDown;
    return bits;
}

void TunnelScreen::tick(std::uint32_t held) {
    // The autopilot replaces the held keys entirely; it does not mix with the player's steering.
    const bool pilot = autopilotSwitch() || app::testSwitches().bot;
    tunnel.step(pilot ? autopilot() : held);
    // Runs after every step rather than once per frame, so a frame with several ticks handles the
    // events of each.
    for (const game::Tunnel::Event& e : tunnel.events) onEvent(e);
    // The same threshold as in drawResult: the table is built on the first tick past the trick and
    // counts from there at tick speed.
    if (tunnel.state == 2 && tunnel.stateTime > kTrickTime) {
        if (!tally) buildTally();
        tally->step(kTick);
    }
}

Vec2 TunnelScreen::onRingPlane(Vec2 p) const {
    // The same result as project() with p = 1, where the horizon term vanishes.
    return {originX + (p.x - camX) * scale, originY + (p.y - camY) * scale};
}

void TunnelScreen::onEvent(const game::Tunnel::Event& e) {
    const Vec2 s = onRingPlane(e.pos);
    // Kind 2 is a missed gate, and kind 3 only plays a sound. Kinds not listed are ignored.
    switch (e.kind) {
        case 0:  // through
            ring(s.x, s.y, scale * e.size, 0.78 * scale * e.size, 26, gateColor());
            cue(Cue::Chime, 0.85, e.note);
            break;
        case 1:  // perfect: two chimes an octave apart
            ring(s.x, s.y, scale * e.size, 0.78 * scale * e.size, 40, 0xFFF0A0);
            cue(Cue::Chime, 0.75, e.note);
            cue(Cue::Chime, 0.55, e.note + 12);
            message = i18n::T("tunnel.perfect");
            // drawMessage measures the text's rise from this same 0.9 s, so change it there as
            // well.
            messageTime = 0.9;
            break;
        case 2:
            missBurst(s.x, s.y);
            cue(Cue::ShieldBreak);
            // drawMessage chooses the red ink by comparing message with this translated text, so
            // both places must use the same key.
            message = i18n::T("tunnel.failed");
            messageTime = 0.9;
            break;
        case 3:
            cue(Cue::PowerUp);
            break;
        default:
            break;
    }
}

// Sparks thrown outward from the rhombus outline of half-extents rx, ry.
void TunnelScreen::ring(double x, double y, double rx, double ry, int n, unsigned colour) {
    for (int i = 0; i < n; ++i) {
        // Spreads the sparks evenly over the four edges: with n = 40 each edge gets ten.
        const Vec2 corner = onOutline(4.0 * i / n);
        const Vec2 p{corner.x * rx, corner.y * ry};
        const double len = std::hypot(p.x, p.y);
        // The direction is outward from the centre; a point within a pixel of it is used as it is,
        // which avoids dividing by almost zero.
        const Vec2 d = len > 1 ? Vec2{p.x / len, p.y / len} : p;
        const std::uint32_t c = static_cast<std::uint32_t>(particleSeed++);
        // Gives speeds from 120 to about 179 pixels per second.
        const double speed = 120 + 0.6 * ((c * kGolden) % 100);
        Particle s;
        s.pos = {x + p.x, y + p.y};
        s.vel = d * speed;
        s.life = 0.45 + 0.1 * (i % 3);
        s.size = 4 + 2 * (i % 3);
        s.colour = colour;
        particles.push_back(s);
    }
}

void TunnelScreen::missBurst(double x, double y) {
    for (int i = 0; i < 26; ++i) {
        const std::uint32_t c = static_cast<std::uint32_t>(particleSeed++);
        // The 26 sparks are spaced evenly around the circle, and the hash-free jitter shifts each
        // by up to 2.22 steps so that the burst does not look like a wheel.
        const double angle = ((c % 7) * 0.37 + i) * 2 * pi / 26;
        // Speeds run from 168 to about 275 pixels per second, faster than those of ring(); the 0.8
        // below flattens the burst.
        const double speed = 1.2 * (140 + 0.9 * (((c + 1) * kGolden) % 100));
        Particle s;
        s.pos = {x, y};
        s.vel = {std::cos(angle) * speed, std::sin(angle) * speed * 0.8};
        s.life = 0.55 + 0.125 * (i % 3);
        s.size = 5 + 2 * (i % 4);
        s.colour = 0xFF5060;
        particles.push_back(s);
    }
}

void TunnelScreen::buildTally() {
    // drawResult sizes the panel for five rows, so a row added here must be counted there too. The
    // points row shows the same sum that leave() adds to the run.
    tally = std::make_unique<Tally>(std::vector<TallyRow>{
        {.key = "tunnel.gates", .value = tunnel.passed, .max = static_cast<std::int64_t>(tunnel.gates.size())},
        {.key = "tunnel.perfects", .value = tunnel.perfect},
        {.key = "tunnel.best_combo", .value = tunnel.bestCombo},
        {.key = "tunnel.points", .value = tunnel.points + tunnel.bonusScore()},
        {.key = "tally.credits", .value = tunnel.bonusCredits()},
    });
}

// The continue button: a test flight goes back with the title song; a real
// one pays its bonus into the run and flies on.
void TunnelScreen::leave() {
    // Returns before progress is touched, which is what keeps a test flight unrecorded.
    if (debug) {
        screens::song(audio::Song::Title);
        nav::pop();
        return;
    }
    const std::int64_t score = tunnel.points + tunnel.bonusScore();
    const std::int64_t credits = tunnel.bonusCredits();
    game::Progress& p = store::progress();
    game::addRunScore(p, score);
    game::earnCredits(p, credits);
    // Saved before the screen is replaced, so the bonus is stored whatever the next screen does.
    store::saveProgress();
    platform::logInfo("tunnel", "done world %d: score +%ld credits +%ld", world + 1, asLong(score), asLong(credits));
    // Worlds 0 to 2 lead to the map in StarFlight mode, 3 to 8 to the map in MoreSoon mode, and 9
    // to the victory screen.
    if (world <= 2) nav::replace(nav::Map, mapCode({.mode = StarFlight, .world = world}));  // on to the next world
    else if (world <= 8) nav::replace(nav::Map, mapCode({.mode = MoreSoon, .world = world}));
    else nav::replace(nav::Victory, 0);
}

// The new flight is again marked as a test, so a retry records nothing either.
void TunnelScreen::retry() { nav::replace(nav::Tunnel, tunnelCode({.world = world, .loop = loop != 0, .test = true})); }

// -- the scene ----------------------------------------------------------------------

void TunnelScreen::setProjection(const app::Ctx& ctx) {
    // Fits an area of 588 by 494 tunnel units into the window by taking the smaller ratio: at 1280
    // by 720 these are 2.18 and 1.46, so the height decides.
    scale = std::min(ctx.h / 494, ctx.w / 588);
    originX = 0.5 * ctx.w;
    originY = 0.64 * ctx.h;
    // project() lifts deep points by up to this much, so the vanishing point lies at 0.64 - 0.44 =
    // 0.20 of the window height.
    horizon = 0.44 * ctx.h;
    // The camera sits on the ring, so the ring itself lands on the origin however far it has been
    // steered.
    camX = tunnel.ringX;
    camY = tunnel.ringY;
}

// Size factor of a point `depth` units in front of the ring plane.
double TunnelScreen::perspective(double depth) {
    // Points nearer than 60 units to the eye, or behind it, get the factor at 60, about 19,
    // instead of a division by zero or a negative size. A depth of 0 gives 1.
    return kEyeBack + depth > 60 ? kEyeBack / (kEyeBack + depth) : kEyeBack / 60;
}

Vec2 TunnelScreen::project(double x, double y, double p) const {
    // p is the factor from perspective(). As it nears 0, the point moves to the vanishing point,
    // originX and originY - horizon.
    return {originX + (x - camX) * scale * p, originY + (y - camY) * scale * p - (1 - p) * horizon};
}

void TunnelScreen::drawWorld(app::Ctx& ctx) {
    drawBackdrop(ctx);
    gfx::gpuFillRect(0, 0, ctx.w, ctx.h, pk::dark(kTunnelColor[world], 0.8), 0.6);
    // Must come before the drawing calls below, which go through project() or the origin.
    setProjection(ctx);
    const double now = tunnel.time;
    // Is 1 on the beat and dies away quickly; halfway to the next beat it is about 0.08.
    const double pulse = std::exp(-5 * tunnel.beatPhase());
    const double beats = tunnel.beatsAt(now);
    drawDust(now);
    if (tunnel.state < 2) {
        drawGuide(now, pulse);
        drawLeadInsect(ctx, now, pulse);
    }
    drawGates(ctx, now, pulse, beats);
    // Drawn last so that sparks lie over the gates and the dragonfly.
    drawSparks();
}

// Motes streaming toward the camera 30 % faster than the gates.
void TunnelScreen::drawDust(double now) const {
    SDL_Texture* glow = gfx::painted("glow", gfx::paintGlow, 0, 0, 64, 2);
    // The motes are not stored: each frame works them out again from the index and the time, so
    // the loop needs no set-up.
    for (std::uint32_t k = 0; k < 90; ++k) {
        const std::uint32_t q = k * kGolden;
        // Runs from 1.25 to 2.9, which leaves the middle of the tunnel free. It takes other bits
        // of the hash than theta, so distance and angle do not go hand in hand.
        const double r = ((q >> 10) % 100) / 60.0 + 1.25;
        const double theta = (q % 1000) / 1000.0 * 2 * pi;
        // A floored remainder: the stream never runs dry, however long the flight.
        const double d = wrap(static_cast<double>((q >> 3) % 3000) - kGateSpeed * 1.3 * now + 30000, 3000) - 300;
        // Depths wrap from -300 back to 2700. A mote is invisible beyond 2600 and full from 2000,
        // then fades out between -100 and -300, so the jump is not seen.
        const double a = 0.22 * clamp01((2600 - d) / 600) * clamp01((d + 300) / 200);
        if (a <= 0) continue;
        const double p = perspective(d);
        const Vec2 at = project(420 * r * std::cos(theta), 240 * r * std::sin(theta), p);
        const double size = 24 * p;
        gfx::gpuBlitAdditive(glow, at.x - size / 2, at.y - size / 2, size, size, 0xFFFFFF, a);
    }
}

// Dotted line from the ring through the next gates.
void TunnelScreen::drawGuide(double now, double pulse) const {
    struct Point {
        double x, y, depth;
    };
    // Room for the ring and the next four gates.
    Point pts[5];
    int n = 0;
    pts[n++] = {tunnel.ringX, tunnel.ringY, 0};
    for (const game::TunnelGate& g : tunnel.gates) {
        if (g.passed) continue;
        const double d = (g.time - now) * kGateSpeed;
        // Stopping at the first gate that is too deep relies on the gates being in order of time;
        // the count test comes before the write and keeps it inside pts.
        if (d > kFar || n == 5) break;
        const Vec2 c = tunnel.gateCenter(g, now);
        pts[n++] = {c.x, c.y, d};
    }
    SDL_Texture* glow = gfx::painted("glow", gfx::paintGlow, 0, 0, 64, 2);
    const double k = 0.75 + 0.25 * pulse;
    for (int i = 0; i + 1 < n; ++i) {
        const Point& a = pts[i];
        const Point& b = pts[i + 1];
        const Vec2 sa = project(a.x, a.y, perspective(a.depth));
        const Vec2 sb = project(b.x, b.y, perspective(b.depth));
        // About one dot per 9 pixels. The minimum of 2 keeps the divisor above zero when both ends
        // meet on screen, and the maximum bounds the work.
        const int dots = std::clamp(static_cast<int>(std::hypot(sb.x - sa.x, sb.y - sa.y) / 9), 2, 80);
        for (int j = 0; j < dots; ++j) {
            // f stops short of 1 because the next stretch begins with that dot; drawing both would
            // make a bright spot at each gate.
            const double f = static_cast<double>(j) / dots;
            const double d = a.depth + (b.depth - a.depth) * f;
            const double p = perspective(d);
            // Interpolating in tunnel space and projecting afterwards makes the dots crowd
            // together with depth, as real ones would.
            const Vec2 at = project(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, p);
            // Fades with distance, to 0.1 at kFar, and near the ring, where it starts at 0.45 and
            // is full from about 50 units, so the line does not cover the dragonfly.
            const double alpha = clamp01(1.1 - d / kFar) * clamp01(d / 90 + 0.45);
            const double s = std::max(4.0, 11 * scale * p);
            gfx::gpuBlitAdditive(glow, at.x - s, at.y - s, 2 * s, 2 * s, 0x40FF70, 0.9 * alpha * k);
            gfx::gpuBlitAdditive(glow, at.x - 0.4 * s, at.y - 0.4 * s, 0.8 * s, 0.8 * s, 0xD0FFD8, 0.5 * alpha * k);
        }
    }
}

// The world's insect flies 1.2 s of song time ahead along the gates.
void TunnelScreen::drawLeadInsect(const app::Ctx& ctx, double now, double pulse) const {
    // P and T walk from the ring through the gates due before `ahead`, and the position lies
    // between the last of them and the next gate. With now = 10 and gates at 10.5 and 11.5,
    // `ahead` is 11.2 and the insect is 0.7 of the way between the two. After the last gate it
    // stays at that gate's centre.
    Vec2 P{tunnel.ringX, tunnel.ringY};
    double T = now;
    const double ahead = now + 1.2;
    for (const game::TunnelGate& g : tunnel.gates) {
        if (g.time <= now) continue;
        if (g.time >= ahead) {
            P = P + (g.center - P) * ((ahead - T) / std::max(g.time - T, 1e-6));
            break;
        }
        P = g.center;
        T = g.time;
    }
    const double p = kEyeBack / (kEyeBack + kInsectDepth);
    const Vec2 at = project(P.x + 14 * std::sin(5.3 * now), P.y + 9 * std::cos(4.1 * now), p);
    SDL_Texture* glow = gfx::painted("glow", gfx::paintGlow, 0, 0, 64, 2);
    const double halo = 80 * scale * p;
    // The first world's firefly glows with the beat; the others only shimmer.
    if (world == 0) {
        gfx::gpuBlitAdditive(glow, at.x - halo / 2, at.y - halo / 2, halo, halo, 0xFFF070, 0.6 + 0.3 * pulse);
    } else {
        gfx::gpuBlitAdditive(glow, at.x - halo / 2, at.y - halo / 2, halo, halo, 0xFFFFFF, 0.18);
    }
    gfx::Dragonfly3D pose;
    pose.time = ctx.time;
    // Bank and pitch use the frequencies of the sway above, so the insect leans in time with its
    // own movement.
    pose.bank = 0.35 * std::sin(5.3 * now);
    pose.pitch = 0.12 * std::cos(4.1 * now);
    gfx::drawBug3D(world, pose, at.x, at.y, scale * p * 4.2);
}

// Gates ahead from the deepest, the dragonfly, then the gates it has
// passed, which cover it.
void TunnelScreen::drawGates(const app::Ctx& ctx, double now, double pulse, double beats) {
    ahead.clear();
    behind.clear();
    for (std::size_t i = 0; i < tunnel.gates.size(); ++i)
        ((tunnel.gates[i].time - now) * kGateSpeed >= 0 ? ahead : behind).push_back(i);
    // Deepest first, so nearer gates are painted over farther ones; the stable sort keeps gates of
    // equal time from swapping between frames.
    std::stable_sort(ahead.begin(), ahead.end(),
                     [this](std::size_t a, std::size_t b) { return tunnel.gates[a].time > tunnel.gates[b].time; });
    for (std::size_t i : ahead) drawGate(i, now, pulse, beats);
    drawDragonfly(ctx);
    for (std::size_t i : behind) drawGate(i, now, pulse, beats);
}

void TunnelScreen::drawGate(std::size_t index, double now, double pulse, double beats) const {
    const game::TunnelGate& g = tunnel.gates[index];
    // Judged gates leave the normal path here, including those still marked as ahead.
    if (g.passed) {
        drawJudged(g, now);
        return;
    }
    const std::size_t next = nextGate();
    const double d = (g.time - now) * kGateSpeed;
    const double limit = index == 0 ? kFarFirst : kFar;
    // index < next has to be tested before the subtraction, because the indices are unsigned and
    // would wrap. The limit of 3 also keeps rank inside the four entries of kRankA.
    if (d < 0 || d > limit || next >= tunnel.gates.size() || index < next || index - next > 3) return;
    const std::size_t rank = index - next;
    const bool isNext = rank == 0;

    const double p = perspective(d);
    const Vec2 c = tunnel.gateCenter(g, now);
    const Vec2 at = project(c.x, c.y, p);
    const double I = scale * p;
    // Side of the sprite on screen. The body's half-width is 30 of the sprite's 64 units, so 64 /
    // 30 puts its corner at radiusX: with I = 0.5 and a radius of 60, Z is 64 and the corner lies
    // 30 pixels out. The last factor swells it by 5 % on the beat.
    const double Z = I * g.radiusX * 64 / 30 * (1 + 0.05 * pulse);
    // Fades in over the first 1800 units, about 1.8 s, so gates do not pop up at the limit.
    const double F = clamp01((limit - d) / 1800) * kRankA[rank];
    // In degrees; the sprites and the lights placed further down share this angle.
    const double rot = -tunnel.gateRot(g, now);
    const bool downbeat = static_cast<long>(std::floor(beats)) % 4 == 0;

    // The offset by beat makes neighbouring gates shimmer out of step.
    const double m = std::sin(2.2 * now + 0.9 * g.beat);
    const unsigned N = pk::mix(gateColor(), pk::light(gateColor(), 0.45), 0.5 + 0.5 * m);
    // Brightness of the halos: 0.4 between beats, 1 on a beat and 1.35 on every fourth.
    const double R = (0.6 * pulse + 0.4) * (downbeat ? 1.35 : 1.0);
    SDL_Texture* body = gfx::painted("tgate", paintRhombus, 0, 0, 64, 4);
    SDL_Texture* halo = gfx::painted("tgate", paintRhombus, 1, 0, 64, 4);
    SDL_Texture* thin = gfx::painted("tgate", paintRhombus, 2, 0, 64, 4);
    SDL_Texture* glow = gfx::painted("glow", gfx::paintGlow, 0, 0, 64, 2);

    unsigned C;
    double bodyFactor;
    if (isNext) {
        C = pk::light(N, 0.35);
        gfx::gpuBlitAdditiveRotated(halo, at.x, at.y, 1.08 * Z, 1.08 * Z, rot, C, 0.95 * F * R, false);
        gfx::gpuBlitAdditiveRotated(halo, at.x, at.y, 1.22 * Z, 1.22 * Z, rot, C, 0.35 * F * R, false);
        gfx::gpuBlitAdditiveRotated(thin, at.x, at.y, Z, Z, rot, 0xFFFFFF, (0.55 + 0.45 * pulse) * F, false);
        bodyFactor = 0.85;
    } else {
        C = pk::mix(N, 0x404058, 0.35);
        gfx::gpuBlitAdditiveRotated(halo, at.x, at.y, 1.08 * Z, 1.08 * Z, rot, C, 0.3 * F * R, false);
        bodyFactor = 0.5;
    }
    gfx::gpuBlitTintedRotated(body, at.x, at.y, Z, Z, rot, C, bodyFactor * F, false);
    const double ph = tunnel.beatPhase();
    // An outline that grows by 28 % while it fades, starting again on each beat like a ripple.
    gfx::gpuBlitAdditiveRotated(thin, at.x, at.y, (1 + 0.28 * ph) * Z, (1 + 0.28 * ph) * Z, rot, pk::light(C, 0.4),
                                (1 - ph) * 0.45 * F, false);
    const double cg = 14 * I + 6;
    gfx::gpuBlitAdditive(glow, at.x - cg / 2, at.y - cg / 2, cg, cg, 0x60FF90, (isNext ? 0.9 : 0.55) * F);
    if (!isNext) return;

    // Running lights around the outline and a marker on the beat's corner.
    const double rad = rot * pi / 180, cr = std::cos(rad), sr = std::sin(rad);
    // Repeats the sprite's scaling and rotation for a point of the unit rhombus, so the lights
    // stay on the outline as the gate swells and turns.
    auto place = [&](Vec2 unit) {
        const double x = unit.x * 30 * Z / 64, y = unit.y * 23.4 * Z / 64;
        return Vec2{at.x + x * cr - y * sr, at.y + x * sr + y * cr};
    };
    const double dot = std::max(9 * I, 3.0);
    for (double u0 : {0.0, 0.5}) {
        for (int j = 0; j < 6; ++j) {
            // Two lights half a lap apart, each with five dots trailing 0.018 of a lap behind one
            // another; 0.25 per beat makes a lap last four beats.
            const double u = frac(u0 + 0.25 * beats + 0.137 * g.beat - 0.018 * j) * 4;
            const Vec2 q = place(onOutline(u));
            const double half = (1.6 - 0.18 * j) * dot;
            gfx::gpuBlitAdditive(glow, q.x - half, q.y - half, 2 * half, 2 * half, j == 0 ? 0xFFFFFF : C,
                                 (1 - j / 6.0) * F * 0.9);
        }
    }
    // The marker moves one corner per beat. % keeps the sign of a negative beat, so adding 4
    // before the second % brings -1 to corner 3.
    const int corner = static_cast<int>(((static_cast<long>(std::floor(beats)) + g.beat) % 4 + 4) % 4);
    const Vec2 q = place({kCx[corner], kCy[corner]});
    const double half = (1.6 * pulse + 2.6) * dot;
    gfx::gpuBlitAdditive(glow, q.x - half, q.y - half, 2 * half, 2 * half, 0xFFFFFF, (0.65 * pulse + 0.35) * F);
}

// A judged gate flashes on the ring plane for 0.28 s.
void TunnelScreen::drawJudged(const game::TunnelGate& g, double now) const {
    const double o = (now - g.time) / 0.28;
    // A gate judged before its exact time draws nothing until now reaches that time.
    if (o < 0 || o >= 1) return;
    const Vec2 at = project(g.center.x, g.center.y, 1);
    const double Z = scale * g.radiusX * 64 / 30 * (1 + 0.9 * o);
    // Pale gold for a perfect pass, the lightened gate colour for a hit, red for a miss.
    const unsigned colour = g.perfect ? 0xFFF2B0 : g.hit ? pk::light(gateColor(), 0.6) : 0xFF4050;
    const double rot = -tunnel.gateRot(g, now);
    const double fade = (1 - o) * (1 - o);
    gfx::gpuBlitAdditiveRotated(gfx::painted("tgate", paintRhombus, 1, 0, 64, 4), at.x, at.y, 1.1 * Z, 1.1 * Z, rot,
                                colour, 0.9 * fade, false);
    gfx::gpuBlitAdditiveRotated(gfx::painted("tgate", paintRhombus, 2, 0, 64, 4), at.x, at.y, Z, Z, rot, 0xFFFFFF,
                                0.7 * fade, false);
}

// The camera follows the ring, so the dragonfly stays where it is drawn.
void TunnelScreen::drawDragonfly(const app::Ctx& ctx) const {
    const double S = scale * 1.75;
    gfx::Dragonfly3D pose;
    // Levels count from 1 in the loadout and from 0 in the pose.
    pose.level = std::clamp(loadout.level - 1, 0, 7);
    pose.weapon = loadout.weapon;
    pose.time = ctx.time;
    pose.bank = -0.55 * tunnel.bank;
    // A vertical speed of 380 gives the full tilt of 0.25; faster movement does not tilt further.
    pose.pitch = -0.25 * std::clamp(tunnel.ringVel.y / 380, -1.0, 1.0);
    if (tunnel.state == 2) victoryTrick(world, tunnel.stateTime, pose);
    const double z = pose.offset[2];
    // The glow shrinks with the fly-away and is gone at 1500 units, before the 1600 at its end.
    if (z < 1500) {
        const double N = clamp01(1 - z / 1500);
        const double w = 140 * S * N, h = 90 * S * N;
        gfx::gpuBlitAdditive(gfx::painted("glow", gfx::paintGlow, 0, 0, 64, 2), originX - w / 2, originY - h / 2, w, h,
                             gateColor(), 0.18);
    }
    gfx::drawDragonfly3D(pose, originX, originY, S);
}

void TunnelScreen::drawSparks() const {
    SDL_Texture* glow = gfx::painted("glow", gfx::paintGlow, 0, 0, 64, 2);
    for (const Particle& s : particles) {
        const double side = 4 * s.size;
        // update() drops a spark once its age reaches its life, so the opacity stays above 0.
        gfx::gpuBlitAdditive(glow, s.pos.x - side / 2, s.pos.y - side / 2, side, side, s.colour, 1 - s.age / s.life);
    }
}

// -- the HUD --------------------------------------------------------------------------

orn::Ink plainInk(double u, unsigned colour) {
    orn::Ink ink = orn::inkPlain(u, colour);
    ink.outlineWidth = std::max(1.2 * u, 1.0);
    ink.bold = false;
    return ink;
}

void TunnelScreen::drawHud(app::Ctx& ctx) {
    ui::begin(ctx, focus);
    if (ctx.overlay) {
        drawTop(ctx);
        if (tunnel.state == 0) drawIntro(ctx);
        // Limited to the flight itself, so the last gate's message does not run into the trick or
        // the results.
        if (tunnel.state == 1 && messageTime > 0) drawMessage(ctx);
        // Comes last because its buttons may leave the screen.
        if (tunnel.state == 2) drawResult(ctx);
    }
    ui::end(focus);
}

// Title, world, score, combo and the bar of gates.
void TunnelScreen::drawTop(app::Ctx& ctx) const {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale, w = ctx.w;
    orn::text(cr, 0.5 * w, 30 * u, i18n::T("tunnel.title"), 26 * u, 0.6 * w, gfx::Align::Center, orn::inkGold(u));
    char key[24];
    // The translation keys count worlds from 1.
    std::snprintf(key, sizeof key, "world.%d", world + 1);
    const orn::Ink plain = plainInk(u, 0xE8E0FF);
    orn::text(cr, 0.5 * w, 58 * u, i18n::T(key), 14 * u, 0.6 * w, gfx::Align::Center, plain);
    orn::text(cr, 30 * u, 32 * u, i18n::T("hud.score"), 13 * u, 300 * u, gfx::Align::Left, plain);
    char points[32];
    std::snprintf(points, sizeof points, "%ld", asLong(tunnel.points));
    orn::text(cr, 30 * u, 60 * u, points, 26 * u, 300 * u, gfx::Align::Left, orn::inkGold(u));
    const std::string combo = tunnelComboLine(tunnel.combo);
    if (!combo.empty()) {
        orn::Ink ink = plainInk(u, gateColor());
        ink.gloss = true;
        orn::text(cr, w - 30 * u, 46 * u, combo, 22 * u, 300 * u, gfx::Align::Right, ink);
    }
    const gfx::Rect bar{0.5 * w - 200 * u, 76 * u, 400 * u, 8 * u};
    gfx::fillRoundedRect(cr, bar, 4 * u, 0x000000, 0.5);
    const double share = tunnel.share();
    // Skips the fill at zero, where the rounded bar would have no width.
    if (share > 0) gfx::fillRoundedRect(cr, {bar.x, bar.y, share * bar.w, bar.h}, 4 * u, gateColor(), 0.95);
    gfx::strokeRoundedRect(cr, bar, 4 * u, u, 0xFFD27A, 0.7);
}

// The hint and, on beats 5 to 7, the countdown jumping in on its beat.
void TunnelScreen::drawIntro(app::Ctx& ctx) const {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    orn::text(cr, 0.5 * ctx.w, 0.3 * ctx.h, i18n::T("tunnel.hint"), 20 * u, 0.8 * ctx.w, gfx::Align::Center,
              orn::inkHeading(u));
    const char* count = tunnelCountdown(tunnel.beatsAt(tunnel.time));
    if (!*count) return;
    const double ph = tunnel.beatPhase();
    orn::Ink ink = orn::inkGold(u);
    // Over the beat the digit fades from 1 to 0.4 and shrinks from 72u to 60u, then the next one
    // jumps in at full strength.
    ink.alpha = 1 - 0.6 * ph;
    orn::text(cr, 0.5 * ctx.w, 0.42 * ctx.h, count, (1.2 - 0.2 * ph) * 60 * u, 200 * u, gfx::Align::Center, ink);
}

// "Perfect" or "missed", rising while it fades.
void TunnelScreen::drawMessage(app::Ctx& ctx) const {
    const double u = ctx.uiScale;
    orn::Ink ink = message == i18n::T("tunnel.failed") ? plainInk(u, 0xFF8090) : orn::inkGold(u);
    // Full until half a second is left, then fading to 0.
    ink.alpha = std::min(2 * messageTime, 1.0);
    orn::text(ctx.overlay, 0.5 * ctx.w, 0.24 * ctx.h - (0.9 - messageTime) * 30 * u, message, 22 * u, 300 * u,
              gfx::Align::Center, ink);
}

void TunnelScreen::drawResult(app::Ctx& ctx) {
    // Leaves the picture to the victory trick until it is over.
    if (tunnel.stateTime <= kTrickTime) return;
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale, w = ctx.w, h = ctx.h;
    // Everything fades in together within a third of a second.
    const double f = clamp01((tunnel.stateTime - kTrickTime) * 3);
    const int gates = static_cast<int>(tunnel.gates.size());
    const bool clean = tunnel.passed == gates;
    const bool flawless = clean && tunnel.perfect == gates;

    ui::dim(ctx, 0.4 * f);
    const double W = std::min(560 * u, w - 60 * u);
    drawEmblem(ctx, W, f, clean);
    char headline[48];
    std::snprintf(headline, sizeof headline, "%d / %d", tunnel.passed, gates);
    orn::Ink gold = orn::inkGold(u);
    gold.outlineWidth = std::max(2.6 * u, 1.5);
    gold.alpha = f;
    orn::text(cr, 0.5 * w, 0.24 * h - 2 * u, clean ? i18n::T("tunnel.cleared") : std::string(headline), 36 * u,
              W - 110 * u, gfx::Align::Center, gold);
    drawConfetti(ctx, f);
    if (!tally) return;

    const double R = std::min(520 * u, w - 60 * u);
    // The 5 is the number of rows in buildTally().
    const gfx::Rect panel{0.5 * w - R / 2, 0.24 * h + 70 * u, R, Tally::height(ctx, 5)};
    tally->draw(ctx, panel, {w - 60 * u, 60 * u});

    // Fire skips the count, but only once it was let go after the flight.
    const double E = tally->end();
    const bool fire = (ctx.held & input::ActFire) != 0;
    // Setting the clock to the end completes the count at once. The latch starts set and opens
    // when fire is let go, so shots still held from the flight do not skip; nor does a press in
    // the table's first 0.4 s.
    if (tally->time < E && fire && !fireLatch && tally->time > 0.4) tally->time = E;
    if (!fire) fireLatch = false;
    const double tau = tally->time;
    if (tau < E) return;

    // The stamp waits 0.15 s after the count, and its own clock starts from 0 there.
    if (flawless && tau - E >= 0.15) drawStamp(ctx, panel, tau - E - 0.15);

    const double y = panel.y + panel.h + 16 * u;
    bool go = false;
    if (debug) {
        if (ui::button(ctx, focus, {0.5 * w - 230 * u, y, 220 * u, 48 * u}, i18n::T("tunnel.retry"),
                       ui::Style::Normal, {}, true)) {
            retry();
            // The screen has been replaced, so the continue path must not run as well.
            return;
        }
        go = ui::button(ctx, focus, {0.5 * w + 10 * u, y, 220 * u, 48 * u}, i18n::T("tunnel.continue"),
                        ui::Style::Primary, {}, true);
    } else {
        go = ui::button(ctx, focus, {0.5 * w - 110 * u, y, 220 * u, 48 * u}, i18n::T("tunnel.continue"),
                        ui::Style::Primary, {}, true);
    }
    // The 0.6 s keep the press that skipped the count from also confirming at once. With the bot
    // switch the screen moves on by itself after 3 s.
    go = go || (fire && !fireLatch && tau > E + 0.6) || (app::testSwitches().bot && tau > E + 3);
    if (go) leave();
}

// Gold wings behind a ribbon with a jewel: green and gold for a clean run.
void TunnelScreen::drawEmblem(app::Ctx& ctx, double W, double f, bool clean) const {
    cairo_t* cr = ctx.overlay;
    // Width in units of u, since the context is scaled by u before anything is drawn.
    const double u = ctx.uiScale, Wu = W / u;
    cairo_save(cr);
    // The emblem is drawn opaque into a group and faded as a whole; fading its parts one by one
    // would let the wings show through the ribbon.
    cairo_push_group(cr);
    cairo_translate(cr, 0.5 * ctx.w, 0.24 * ctx.h);
    cairo_scale(cr, u, u);
    for (int s = -1; s <= 1; s += 2) {
        for (int k = 0; k < 2; ++k) {
            cairo_save(cr);
            cairo_translate(cr, 0.3 * s * Wu, k == 0 ? -8 : 10);
            // s = -1 mirrors the wing, so both sides come from the same drawing.
            cairo_scale(cr, s, 1);
            cairo_rotate(cr, k == 0 ? -0.35 : 0.35);
            cairo_scale(cr, 0.0032 * Wu, 0.0048 * Wu);
            cairo_translate(cr, 28, 0);
            pk::wing(cr, 0, 0xFFD68A);
            cairo_restore(cr);
        }
    }
    orn::ribbon(cr, 0, 0, Wu, 60, 0, 0, clean ? orn::Cloth::Green : orn::Cloth::Blue);
    orn::jewel(cr, 0, -33, 6.5, clean ? 0xFFC040 : gateColor());
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, f);
    cairo_restore(cr);
}

// Confetti falling and wrapping over the window.
void TunnelScreen::drawConfetti(app::Ctx& ctx, double f) const {
    const int n = tunnelConfetti(tunnel);
    if (n == 0) return;
    // tunnelConfetti() gives 70 pieces for a clean run and 140 for a flawless one, so the count
    // also selects the gold pieces.
    const bool flawless = n > 70;
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale, w = ctx.w, h = ctx.h;
    const double c = tunnel.stateTime - kTrickTime;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t q = static_cast<std::uint32_t>(i + 1) * kGolden;
        const double v = ((q >> 20) % 1000) / 1000.0;
        const double x = (q % 1000) / 1000.0 * w + 24 * u * std::sin((2 * v + 1.5) * c + i);
        // Falls at 70u to 130u per second. The wrapped range is 40u taller than the window and
        // shifted up by 20u, so pieces leave and return outside the visible area.
        const double y = wrap(((q >> 10) % 1000) / 1000.0 * (40 * u + h) + (60 * v + 70) * u * c, 40 * u + h) - 20 * u;
        const double angle = (6 * v + 3) * c + i;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        // Squeezing the width by a cosine makes the flat piece seem to tumble.
        cairo_scale(cr, std::cos(1.7 * angle), 1);
        cairo_rectangle(cr, -3.5 * u, -1.8 * u, 7 * u, 3.6 * u);
        gfx::setColor(cr, flawless && i % 4 == 0 ? 0xFFE070 : kConfetti[i % 6], 0.9 * f);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// The red "perfect" stamp slams onto the tally and wobbles; sigma counts
// seconds since it started to fall.
void TunnelScreen::drawStamp(app::Ctx& ctx, const gfx::Rect& panel, double sigma) {
    if (!stampSounded) {
        cue(Cue::BossPhase);
        stampSounded = true;
    }
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    // The fall lasts 0.16 s, during which the stamp shrinks from 3.2 times its size to 1 and turns
    // opaque two thirds of the way.
    const double p = sigma / 0.16;
    double size = 1, alpha = 1, wobble = 0;
    if (p < 1) {
        size = 1 + 2.2 * (1 - p) * (1 - p);
        alpha = std::min(1.5 * p, 1.0);
    } else {
        // At 0.16 s the sine has just completed a full turn (40 x 0.16 = 6.4), so the wobble
        // starts near 0 and the stamp does not jerk on landing.
        wobble = 0.05 * std::sin(40 * sigma) * std::exp(-9 * (sigma - 0.16));
    }
    const double cx = panel.x + panel.w / 2, cy = panel.y + panel.h / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 6 * u);
    cairo_rotate(cr, wobble - 0.21);
    cairo_scale(cr, size, size);
    const gfx::Rect outer{-165 * u, -55 * u, 330 * u, 110 * u};
    gfx::strokeRoundedRect(cr, outer, 14 * u, 6 * u, 0xDB1F29, 0.85 * alpha);
    const gfx::Rect inner{outer.x + 9 * u, outer.y + 9 * u, outer.w - 18 * u, outer.h - 18 * u};
    gfx::strokeRoundedRect(cr, inner, 10 * u, 3 * u, 0xDB1F29, 0.85 * alpha);
    orn::Ink ink;
    ink.top = 0xFF4A5A;
    ink.mid = 0xD81E2A;
    ink.bottom = 0xA8101C;
    ink.outline = 0x5A0008;
    ink.outlineWidth = std::max(1.2 * u, 1.0);
    ink.shadow = true;
    ink.bold = true;
    ink.alpha = alpha;
    orn::text(cr, 0, -2 * u, i18n::T("tunnel.perfect"), 52 * u, 290 * u, gfx::Align::Center, ink);
    // Worn specks where the ink did not take.
    std::uint32_t q = 0x538453D7u;
    // The hash starts from a fixed value, so the specks stay in place from frame to frame.
    for (int i = 0; i < 40; ++i, q += kGolden) {
        const double x = ((q % 1000) / 1000.0 - 0.5) * 330 * u;
        const double y = (((q >> 10) % 1000) / 1000.0 - 0.5) * 110 * u;
        gfx::fillCircle(cr, x, y, (((q >> 20) % 3) + 0.8) * u, 0x0D0D1F, 0.55 * alpha);
    }
    // Restored before the sparkles, which are placed in window coordinates and must not turn with
    // the stamp.
    cairo_restore(cr);

    const double since = sigma - 0.16;
    if (since > 0 && since < 0.6) {
        const double fade = 1 - since / 0.6;
        // From the landing on, 16 sparkles spread on a flattened ellipse from 120u to 276u while
        // they shrink and fade for 0.6 s.
        const double dist = 260 * u * since + 120 * u;
        for (int k = 0; k < 16; ++k) {
            const double a = k * pi / 8;
            orn::sparkle(cr, cx + dist * std::cos(a), cy + 0.45 * dist * std::sin(a), 7 * fade * u, fade);
        }
    }
}

}  // namespace

// -- rules shared with the tests ------------------------------------------------------

const char* tunnelCountdown(double beats) {
    static const char* const kCount[4] = {"", "3", "2", "1"};
    // Beat 5 gives "3", beat 6 "2" and beat 7 "1"; later beats keep "1" until drawIntro is no
    // longer called. Earlier beats give an empty string, which drawIntro takes as nothing to show.
    const long b = static_cast<long>(std::floor(beats));
    if (b <= 4) return kCount[0];
    return kCount[std::min<long>(b - 4, 3)];
}

std::string tunnelComboLine(int combo) {
    // A single gate is not a combo; the empty result tells drawTop to leave the line out.
    if (combo <= 1) return {};
    char line[128];
    std::snprintf(line, sizeof line, "%s ×%d", i18n::T("tunnel.combo"), combo);
    return line;
}

int tunnelConfetti(const game::Tunnel& tunnel) {
    const int gates = static_cast<int>(tunnel.gates.size());
    // One missed gate means no confetti at all.
    if (tunnel.passed != gates) return 0;
    return tunnel.perfect == gates ? 140 : 70;
}

std::unique_ptr<app::Screen> makeTunnel(int code) { return std::make_unique<TunnelScreen>(code); }

namespace testing {

TunnelParts inspectTunnel(app::Screen& s) {
    // The cast is unchecked, so the screen must come from makeTunnel(). The returned pointers lead
    // into it and are valid only while it lives.
    TunnelScreen& t = static_cast<TunnelScreen&>(s);
    return {&t.tunnel, &t.tally, &t.started, &t.fireLatch, &t.scale, &t.originX, &t.originY, &t.message,
            &t.messageTime};
}

std::size_t tunnelSparks(app::Screen& s) { return static_cast<TunnelScreen&>(s).particles.size(); }

}  // namespace testing

}  // namespace screens
