/*
 * Turns fingers, and the mouse when touch mode is forced on, into action bits and pause requests,
 * and paints the stick, the buttons and the pause button they act on. Everything meets in one
 * file-level state: draw() lays the controls out and stores their circles, handleEvent() tests
 * presses against those circles and records which control each finger holds, and actions() reads
 * the held controls back as bits. A press therefore meets the layout of the latest draw.
 * beginFrame() has to run once a frame before the events, because it decides from the previous
 * frame's drawing whether presses count. setFrame() supplies the size, offset and rotation that
 * bring event positions into picture coordinates.
 */
#include "platform/touch.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "app/ctx.h"
#include "game/field.h"
#include "gfx/core/pixelmemo.h"
#include "gfx/core/view.h"
#include "gfx/hud/hud.h"
#include "gfx/hud/ornament.h"
#include "i18n/i18n.h"
#include "platform/input.h"
#include "store/store.h"

namespace touch {

namespace {

// Size of every table indexed by Ctl. The loops and tables rely on the stick being 0 and fire,
// bomb, hyper and focus following in that order, so a new control means extending each table.
constexpr int kCount = 5;
// Caption keys of the controls, by Ctl.
constexpr const char* kCaptions[kCount] = {nullptr, "touch.fire", "touch.bomb", "touch.hyper",
                                           "touch.focus"};

// What one finger holds. The control is fixed at the press, and later motion changes only the
// position, so a thumb that slides off its button keeps it down until it is lifted.
struct Capture {
    int ctl = Stick;
    double x = 0, y = 0;  // picture coordinates
};

struct State {
    std::map<std::int64_t, Capture> captures;  // ordered: the last stick finger decides
    // Set by the first finger down and never cleared here; in the automatic touch mode it is what
    // turns the controls on.
    bool touchSeen = false;
    bool pauseRequested = false;
    // Whether presses count in this frame. It lags one frame behind drawnLive, which draw() raises
    // and beginFrame() hands over.
    bool live = false;
    bool drawnLive = false;
    // Size given to the last draw(), standing in for the frame size until setFrame() has supplied
    // a positive one.
    double fallbackW = 0, fallbackH = 0;
    double frameW = 0, frameH = 0, offsetX = 0, offsetY = 0;
    bool rotated = false;
    // Centres and radii in picture coordinates, rewritten by each draw(). Before the first one the
    // radii are 0, and a zero radius can never be hit.
    double cx[kCount] = {}, cy[kCount] = {}, r[kCount] = {};
    double pauseX = 0, pauseY = 0, pauseR = 0;
    // The parts that look the same from frame to frame, drawn once and
    // then copied back while nothing under or about them changes.
    gfx::PixelMemo memo;
};

State g;

double effW() { return g.frameW > 0 ? g.frameW : g.fallbackW; }
double effH() { return g.frameH > 0 ? g.frameH : g.fallbackH; }

// SDL's normalised finger position to picture coordinates.
void fingerToPicture(double fx, double fy, double* px, double* py) {
    toPicture(fx * effW(), fy * effH(), px, py);
}

// Gives a new finger to at most one control. A finger that lands on none gets no capture, and
// since move() only updates existing captures, sliding onto a button afterwards does not press it.
void press(std::int64_t finger, double x, double y) {
    if (!g.live) return;
    // Pause is tested first and leaves no capture behind, so a press there cannot also fire or
    // steer. Its reach is 1.4 times the painted radius.
    if (std::hypot(x - g.pauseX, y - g.pauseY) < 1.4 * g.pauseR) {
        g.pauseRequested = true;
        return;
    }
    int best = -1;
    double bestScore = 0;
    for (int i = 0; i < kCount; ++i) {
        const double d = std::hypot(x - g.cx[i], y - g.cy[i]);
        // The stick catches from further out: a thumb drifts off it.
        const double k = (i == Stick ? 1.9 : 1.25) * g.r[i];
        // Also turns away a control of radius 0, since no distance is less than 0.
        if (!(d < k)) continue;
        // Distance as a share of the control's own reach, so that the stick's larger reach does
        // not win every overlap. A point 95 from a stick of radius 100 scores 95/190 = 0.5; if it
        // is also 30 from a button of radius 40 it scores 30/50 = 0.6 there, and the stick gets
        // it.
        const double score = d / k;
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    if (best < 0) return;
    g.captures[finger] = Capture{best, x, y};
}

void move(std::int64_t finger, double x, double y) {
    auto it = g.captures.find(finger);
    // A finger without a capture is ignored, which covers hovering mouse motion and fingers that
    // landed beside the controls.
    if (it == g.captures.end()) return;
    it->second.x = x;
    it->second.y = y;
}

const game::Settings& settings() { return store::settings(); }

// True when the margin left of the playing field is at least 130 scaled units wide. The controls
// then sit in the margins beside the field; otherwise they lie over the lower part of the picture.
bool wideLayout(const gfx::UiFrame& ctx, const gfx::View& view) {
    return view.ox >= 130 * ctx.uiScale;
}

// Splits 0xRRGGBB into shares of 1: 0xFF5040 gives 1.0, 0.314 and 0.251. Inside this function the
// parameter g hides the state of the same name.
void rgb(unsigned c, double* r, double* g, double* b) {
    *r = ((c >> 16) & 0xFF) / 255.0;
    *g = ((c >> 8) & 0xFF) / 255.0;
    *b = (c & 0xFF) / 255.0;
}

void fillTriangle(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2,
                  unsigned colour, double alpha) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_close_path(cr);
    gfx::setColor(cr, colour, alpha);
    cairo_fill(cr);
}

// The square around a circle of radius r at (x, y), a unit to spare.
gfx::Rect around(double x, double y, double r) { return {x - r - 1, y - r - 1, 2 * r + 2, 2 * r + 2}; }

void drawSideStrips(app::Ctx& ctx, const gfx::View& view) {
    cairo_t* cr = ctx.overlay;
    const double u = ctx.uiScale;
    const double fieldW = view.fieldW * view.scale;
    const double right = view.ox + fieldW;
    const gfx::Rect strips[2] = {{0, 0, view.ox, ctx.h}, {right, 0, ctx.w - right, ctx.h}};
    const double edges[2] = {view.ox, right};
    auto strip = [&](int k) {
        const gfx::Rect& s = strips[k];
        cairo_pattern_t* pat = cairo_pattern_create_linear(s.x, 0, s.x + s.w, 0);
        cairo_pattern_add_color_stop_rgba(pat, 0, 0.04, 0.04, 0.10, 0.92);
        cairo_pattern_add_color_stop_rgba(pat, 1, 0.07, 0.06, 0.14, 0.92);
        cairo_rectangle(cr, s.x, s.y, s.w, s.h);
        cairo_set_source(cr, pat);
        cairo_fill(cr);
        cairo_pattern_destroy(pat);
    };
    auto line = [&](int k) { gfx::drawLine(cr, edges[k], 0, edges[k], ctx.h, 2 * u, 0xC8A050, 0.6); };
    // A side's strip and line touch no pixel of the other side's, so side
    // after side comes out as strips first and lines after.
    if (!(fieldW > 2 * u + 8)) {
        // Each side's box below reaches u + 1 past its edge into the field, so on a very narrow
        // field the two could overlap. Both sides are then painted directly, strips before lines,
        // without the memo.
        strip(0);
        strip(1);
        line(0);
        line(1);
        return;
    }
    for (int k = 0; k < 2; ++k) {
        gfx::MemoKey key;
        // Must hold every value the painting depends on, or an outdated copy would be shown. The
        // picture width enters through the right strip's width, and k tells the two sides apart.
        key.add(k).add(strips[k]).add(edges[k]).add(ctx.h).add(u);
        const gfx::Rect box{std::min(strips[k].x, edges[k] - u) - 1, -1,
                            std::max(strips[k].w, u) + u + 2, ctx.h + 2};
        g.memo.draw(cr, box, key, [&] {
            strip(k);
            line(k);
        });
    }
}

// Where the stick's knob sits: pushed by the last finger on it.
void knob(double* kx, double* ky) {
    const double X = g.cx[Stick], Y = g.cy[Stick], R = g.r[Stick];
    *kx = X;
    *ky = Y;
    // Each later stick finger overwrites the result of the one before, so the highest finger id
    // wins. With no finger on the stick the knob rests at its centre.
    for (const auto& [finger, c] : g.captures) {
        if (c.ctl != Stick) continue;
        const double dx = c.x - X, dy = c.y - Y;
        const double L = std::hypot(dx, dy);
        // A finger exactly on the centre has no direction, and dividing by its length would give
        // NaN.
        if (L > 0.000001) {
            // The knob's travel ends at 0.62 of the radius, where drawStick() paints the inner
            // ring. With R = 100 and a finger 200 to the right, the knob sits 62 to the right.
            const double m = std::min(L, 0.62 * R);
            *kx = X + m * dx / L;
            *ky = Y + m * dy / L;
        }
    }
}

void drawStick(cairo_t* cr, double u, int highlight) {
    const double X = g.cx[Stick], Y = g.cy[Stick], R = g.r[Stick];
    double kx = 0, ky = 0;
    knob(&kx, &ky);
    gfx::MemoKey key;
    // Only whether the stick itself is highlighted goes in, so moving the highlight between two
    // buttons leaves the stick's copy valid.
    key.add(X).add(Y).add(R).add(u).add(highlight == Stick);
    // The box allows 1.5 u beyond R because half of the 3 u wide outline lies outside the circle.
    g.memo.draw(cr, around(X, Y, R + 1.5 * u), key, [&] {
        gfx::fillCircle(cr, X, Y, R, 0x101428, 0.55);
        gfx::strokeCircle(cr, X, Y, R, 3 * u, highlight == Stick ? 0xFFF0A0 : 0xC8A050, 0.85);
        gfx::strokeCircle(cr, X, Y, 0.62 * R, 1.2 * u, 0xC8A050, 0.4);
        // Four arrowheads pointing outwards. Each has its tip at 0.92 R and its two back corners
        // 2.2 radians (about 126 degrees) either side of the outward direction.
        for (int k = 0; k < 4; ++k) {
            const double a = k * std::numbers::pi / 2;
            const double ex = std::cos(a), ey = std::sin(a);
            const double bx = X + 0.82 * R * ex, by = Y + 0.82 * R * ey;
            fillTriangle(cr, bx + 0.1 * R * ex, by + 0.1 * R * ey,
                         bx + 0.09 * R * std::cos(a + 2.2), by + 0.09 * R * std::sin(a + 2.2),
                         bx + 0.09 * R * std::cos(a - 2.2), by + 0.09 * R * std::sin(a - 2.2),
                         0xE8D090, 0.7);
        }
    });
    // The knob follows the finger: drawn every frame.
    cairo_pattern_t* pat = cairo_pattern_create_radial(kx - 0.12 * R, ky - 0.14 * R, 0.04 * R,
                                                       kx, ky, 0.36 * R);
    cairo_pattern_add_color_stop_rgb(pat, 0, 0.9, 0.95, 1.0);
    cairo_pattern_add_color_stop_rgb(pat, 0.5, 0.3, 0.65, 0.85);
    cairo_pattern_add_color_stop_rgb(pat, 1, 0.08, 0.2, 0.35);
    // Drops any current point, which cairo_arc would otherwise join to the start of the circle
    // with a line.
    cairo_new_path(cr);
    cairo_arc(cr, kx, ky, 0.36 * R, 0, 2 * std::numbers::pi);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
}

// Paints the four buttons, each as a memo part of its own, so pressing one repaints that one
// alone. `pressed` holds action bits as actions() returns them; the stick's direction bits match
// no button here.
void drawButtons(cairo_t* cr, double u, int highlight, std::uint32_t pressed) {
    static const std::uint32_t bit[kCount] = {0, input::ActFire, input::ActBomb, input::ActHyper,
                                              input::ActFocus};
    static const unsigned col[kCount] = {0, 0xFF5040, 0xB060FF, 0xFF60E0, 0x50D0FF};
    gfx::orn::Ink ink = gfx::orn::inkPlain(u, 0xFFFFFF);
    ink.outlineWidth = std::max(1.0, 1.4 * u);
    for (int i = FireButton; i < kCount; ++i) {
        const double X = g.cx[i], Y = g.cy[i], R = g.r[i];
        const bool down = (pressed & bit[i]) != 0;
        const std::string caption = i18n::T(kCaptions[i]);
        gfx::MemoKey memoKey;
        // The translated caption is part of the key, so a change of language repaints the button.
        memoKey.add(i).add(X).add(Y).add(R).add(u).add(down).add(highlight == i).add(caption);
        g.memo.draw(cr, around(X, Y, R + 1.3 * u), memoKey, [&] {
            double cr_ = 0, cg = 0, cb = 0;
            rgb(col[i], &cr_, &cg, &cb);
            cairo_pattern_t* pat =
                cairo_pattern_create_radial(X - 0.3 * R, Y - 0.35 * R, 0.1 * R, X, Y, R);
            // The centre is the button's colour lightened (a channel at 0 becomes 0.4, one at 1
            // stays 1) and the rim the same colour darkened to 0.35. Pressing changes only the
            // opacity, not the hue.
            cairo_pattern_add_color_stop_rgba(pat, 0, 0.6 * cr_ + 0.4, 0.6 * cg + 0.4,
                                              0.6 * cb + 0.4, down ? 0.9 : 0.585);
            cairo_pattern_add_color_stop_rgba(pat, 1, 0.35 * cr_, 0.35 * cg, 0.35 * cb,
                                              down ? 0.8 : 0.52);
            cairo_new_path(cr);
            cairo_arc(cr, X, Y, R, 0, 2 * std::numbers::pi);
            cairo_set_source(cr, pat);
            cairo_fill(cr);
            cairo_pattern_destroy(pat);
            gfx::strokeCircle(cr, X, Y, R, 2.6 * u, highlight == i ? 0xFFF0A0 : 0xE8C060,
                              down ? 1.0 : 0.8);
            gfx::orn::text(cr, X, Y, caption, std::min(0.42 * R, 15 * u), 1.8 * R,
                           gfx::Align::Center, ink);
        });
    }
}

// Marks each control as movable while the layout is being edited. Ring and brightness follow the
// time, so nothing here goes through the memo.
void drawSetupMarks(cairo_t* cr, double u, double time, int highlight) {
    for (int j = 0; j < kCount; ++j) {
        const bool hi = highlight == j;
        const unsigned colour = hi ? 0xFFF0A0 : 0xE8C060;
        // Swings between 0.2 and 0.7, each control one radian ahead of the one before, so they do
        // not pulse together.
        const double alpha = hi ? 0.95 : 0.45 + 0.25 * std::sin(3 * time + j);
        // The dashes travel along the ring so the control reads as movable.
        const double dash[2] = {5 * u, 5 * u};
        cairo_set_dash(cr, dash, 2, -12 * u * time);
        gfx::strokeCircle(cr, g.cx[j], g.cy[j], g.r[j] + 6 * u, 1.8 * u, colour, alpha);
        // Back to solid lines; the dash setting stays in the cairo context and would break up the
        // strokes that follow.
        cairo_set_dash(cr, nullptr, 0, 0);

        // About 1/sqrt(2) of the radius both right and up, which puts the badge on the control's
        // upper right rim.
        const double o = 0.72 * (g.r[j] + 2 * u);
        const double bx = g.cx[j] + o, by = g.cy[j] - o;
        const double b = std::max(11 * u, 0.24 * g.r[j]);
        gfx::fillCircle(cr, bx, by, b, 0x101428, 0.9);
        gfx::strokeCircle(cr, bx, by, b, 1.6 * u, colour, 0.95);
        const double a = 0.62 * b;
        const double lw = std::max(1.0, 0.13 * b);
        gfx::drawLine(cr, bx - a, by, bx + a, by, lw, 0xFFF0D0, 0.95);
        gfx::drawLine(cr, bx, by - a, bx, by + a, lw, 0xFFF0D0, 0.95);
        const double h = 0.24 * b;
        // Arrowheads on the ends of the cross. Their tips reach 0.62 b + 0.144 b = 0.764 b, which
        // stays inside the badge of radius b.
        for (int k = 0; k < 4; ++k) {
            const double ex = std::cos(k * std::numbers::pi / 2), ey = std::sin(k * std::numbers::pi / 2);
            const double tip = a + 0.6 * h, base = a - h;
            fillTriangle(cr, bx + tip * ex, by + tip * ey,
                         bx + base * ex - h * ey, by + base * ey + h * ex,
                         bx + base * ex + h * ey, by + base * ey - h * ex, 0xFFF0D0, 0.95);
        }
    }
}

// Separate from the painting so that draw() can keep the pause button's hit area current when
// there is no overlay to paint on.
void placePause(const gfx::View& view, double u) {
    g.pauseX = view.ox + view.fieldW * view.scale / 2;
    g.pauseY = 26 * u;
    g.pauseR = 19 * u;
}

void drawPauseButton(cairo_t* cr, const gfx::View& view, double u) {
    placePause(view, u);
    const double x = g.pauseX, y = g.pauseY;
    gfx::MemoKey key;
    key.add(x).add(y).add(g.pauseR).add(u);
    g.memo.draw(cr, around(x, y, g.pauseR + u), key, [&] {
        gfx::fillCircle(cr, x, y, g.pauseR, 0x101428, 0.6);
        gfx::strokeCircle(cr, x, y, g.pauseR, 2 * u, 0xE8C060, 0.85);
        // Bars 5 u wide centred 5 u either side of the middle, which leaves a gap of 5 u between
        // them.
        for (double side : {-1.0, 1.0}) {
            const gfx::Rect bar{x + side * 5 * u - 2.5 * u, y - 8 * u, 5 * u, 16 * u};
            gfx::fillRoundedRect(cr, bar, 1.5 * u, 0xF0E0C0, 0.95);
        }
    });
}

}  // namespace

// Mode 1 forces the controls on and mode 2 off; with any other value they appear once a finger has
// touched the screen.
bool active() {
    switch (settings().touchMode) {
        case 1: return true;
        case 2: return false;
        default: return g.touchSeen;
    }
}

void beginFrame() {
    g.live = g.drawnLive;
    g.drawnLive = false;
    // Controls that were not live in the last frame let go of every finger. One still held when
    // they return has to be lifted and pressed again, so no action starts by itself.
    if (!g.live) g.captures.clear();
}

void handleEvent(const SDL_Event& e) {
    double x = 0, y = 0;
    switch (e.type) {
        case SDL_FINGERDOWN:
            // Noted even when the press itself will be ignored, since this touch may be what makes
            // active() true.
            g.touchSeen = true;
            fingerToPicture(e.tfinger.x, e.tfinger.y, &x, &y);
            press(e.tfinger.fingerId, x, y);
            break;
        case SDL_FINGERMOTION:
            fingerToPicture(e.tfinger.x, e.tfinger.y, &x, &y);
            move(e.tfinger.fingerId, x, y);
            break;
        case SDL_FINGERUP: g.captures.erase(e.tfinger.fingerId); break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also turns every touch into mouse events; those are
            // already handled as fingers.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID &&
                settings().touchMode == 1) {
                toPicture(e.button.x, e.button.y, &x, &y);
                press(kMouseFinger, x, y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                toPicture(e.motion.x, e.motion.y, &x, &y);
                move(kMouseFinger, x, y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID) g.captures.erase(kMouseFinger);
            break;
        default: break;
    }
}

// Joins the bits of all captures. Every stick finger counts here, although the knob shows only the
// last one, so two of them can give opposite directions at once.
std::uint32_t actions() {
    std::uint32_t bits = 0;
    for (const auto& [finger, c] : g.captures) {
        switch (c.ctl) {
            case FireButton: bits |= input::ActFire; break;
            case BombButton: bits |= input::ActBomb; break;
            case HyperButton: bits |= input::ActHyper; break;
            case FocusButton: bits |= input::ActFocus; break;
            default: {
                const double dx = c.x - g.cx[Stick], dy = c.y - g.cy[Stick];
                const double d = std::hypot(dx, dy);
                // Too close to the centre to mean a direction. Beyond it, with R = 100, an offset
                // of (60, -30) has length 67 and a threshold of 25.5, giving right and up; (60,
                // -20) has a threshold of 24 and gives right alone.
                if (d < deadZone() * g.r[Stick]) break;
                // 0.38 of the length is cos 67.7 degrees: a direction within
                // about 23 degrees of a diagonal gives both bits.
                if (dx < -0.38 * d) bits |= input::ActLeft;
                if (dx > 0.38 * d) bits |= input::ActRight;
                if (dy < -0.38 * d) bits |= input::ActUp;
                if (dy > 0.38 * d) bits |= input::ActDown;
            }
        }
    }
    return bits;
}

// Reading clears the request, so one press pauses once, and several presses before the call count
// as one.
bool takePause() {
    const bool p = g.pauseRequested;
    g.pauseRequested = false;
    return p;
}

void setFrame(double w, double h, double offsetX, double offsetY, bool rotated) {
    g.frameW = w;
    g.frameH = h;
    g.offsetX = offsetX;
    g.offsetY = offsetY;
    g.rotated = rotated;
}

void toPicture(double x, double y, double* px, double* py) {
    if (g.rotated) {
        // Undoes a quarter turn, and both results need the old x and y, hence the temporaries.
        // With a frame 720 wide, (700, 100) becomes (100, 20) before the offset is taken off.
        const double rx = y, ry = g.frameW - x;
        x = rx;
        y = ry;
    }
    *px = x - g.offsetX;
    *py = y - g.offsetY;
}

// Scales the distances of the three smaller buttons from the fire button; a setting of 0.15 leaves
// them as stored.
double spreadFactor() { return 0.85 + settings().touchSpread; }
double stickFactor() { return 0.7 + 0.6 * settings().touchSize; }
double deadZone() { return 0.2; }

gfx::Rect zone(const gfx::UiFrame& ctx, const gfx::View& view, Ctl ctl) {
    const double u = ctx.uiScale;
    const double fieldW = view.fieldW * view.scale;
    // The stick is on the left and the buttons on the right, and touchSwap exchanges the two.
    const bool left = (ctl == Stick) != settings().touchSwap;
    if (wideLayout(ctx, view)) {
        const double m = 22 * u;
        if (left) return {m, m, view.ox - 2 * m, ctx.h - 2 * m};
        return {view.ox + fieldW + m, m, ctx.w - view.ox - fieldW - 2 * m, ctx.h - 2 * m};
    }
    // In the narrow layout each zone is a lower corner, 40 percent of the height. The minimum of
    // 150 u makes the two overlap once the picture is narrower than 300 u.
    const double zw = std::max(0.45 * ctx.w, 150 * u);
    const double zh = 0.4 * ctx.h;
    return {left ? 0.0 : ctx.w - zw, ctx.h - zh, zw, zh};
}

void geometry(const gfx::UiFrame& ctx, const gfx::View& view, Ctl ctl, double* x, double* y,
              double* r) {
    const game::Settings& s = settings();
    const gfx::Rect z = zone(ctx, view, ctl);
    const double u = ctx.uiScale;
    const double sf = stickFactor();
    const double f = spreadFactor();
    const bool swap = s.touchSwap;
    if (ctl == Stick) {
        // The smallest of the three limits wins. In the narrowest wide layout the margin is 130 u
        // and the zone 86 u wide, so at most 0.42 * 86 u = 36 u is left whatever the size setting.
        const double R = std::min({0.42 * z.w, 0.3 * z.h, 74 * u * sf});
        const double px = swap ? 1 - s.touchPos[0] : s.touchPos[0];
        // The stored position is a share of the zone. The clamps below keep the whole circle
        // inside it, and their inner max keeps the upper bound from falling below the lower one,
        // which std::clamp does not allow.
        const double wx = z.x + px * z.w, wy = z.y + s.touchPos[1] * z.h;
        *x = std::clamp(wx, z.x + R, std::max(z.x + R, z.x + z.w - R));
        *y = std::clamp(wy, z.y + R, std::max(z.y + R, z.y + z.h - R));
        *r = R;
        return;
    }
    // The cluster in units of the fire button's radius: fire spans -1..1,
    // the other three sit at their offsets with 9/13 of its size.
    const double k = 9.0 / 13.0;
    double minX = -1, maxX = 1, minY = -1, maxY = 1;
    // Widens the box around fire to take in the other three. With f = 1, an offset of 1.5 pushes
    // that side out to 1.5 + 0.69 = 2.19.
    for (int j = 0; j < 3; ++j) {
        const double ox = f * s.touchOff[2 * j], oy = f * s.touchOff[2 * j + 1];
        minX = std::min(minX, ox - k);
        maxX = std::max(maxX, ox + k);
        minY = std::min(minY, oy - k);
        maxY = std::max(maxY, oy + k);
    }
    // Mirroring negates both ends and exchanges them: -1..2.19 becomes -2.19..1.
    if (swap) {
        const double m = minX;
        minX = -maxX;
        maxX = -m;
    }
    const double p = 8 * u;
    // Fire's radius, chosen so that the whole cluster fits the zone less its padding. The box
    // always includes fire's own -1..1, so neither divisor is below 2.
    const double C = std::min({(z.w - 2 * p) / (maxX - minX), (z.h - 2 * p) / (maxY - minY),
                               52 * u * sf});
    const double px = swap ? 1 - s.touchPos[2] : s.touchPos[2];
    const double wx = z.x + px * z.w, wy = z.y + s.touchPos[3] * z.h;
    // The least position of fire's centre at which the cluster still clears the padding. When C
    // fills the zone exactly, the lower and upper limits coincide and rounding may cross them; the
    // comparison below stays defined then, unlike std::clamp.
    const double lowX = z.x + p - minX * C, lowY = z.y + p - minY * C;
    const double ox = wx < lowX ? lowX : std::min(wx, z.x + z.w - p - maxX * C);
    const double oy = wy < lowY ? lowY : std::min(wy, z.y + z.h - p - maxY * C);
    if (ctl == FireButton) {
        *x = ox;
        *y = oy;
        *r = C;
        return;
    }
    // Bomb, hyper and focus take offset pairs 0, 1 and 2. Swapping mirrors only the horizontal
    // part.
    const int j = ctl - BombButton;
    const double dx = f * s.touchOff[2 * j] * C;
    *x = swap ? ox - dx : ox + dx;
    *y = oy + f * s.touchOff[2 * j + 1] * C;
    *r = k * C;
}

void draw(app::Ctx& ctx, const gfx::View& view, int highlight, bool setup, bool live) {
    g.fallbackW = ctx.w;
    g.fallbackH = ctx.h;
    // Only ever raised here, so one live draw in a frame is enough for presses to count in the
    // next.
    if (live) g.drawnLive = true;
    const double u = ctx.uiScale;
    // The hit tests follow the layout even when there is nothing to paint on.
    for (int i = 0; i < kCount; ++i) geometry(ctx, view, Ctl(i), &g.cx[i], &g.cy[i], &g.r[i]);
    cairo_t* cr = ctx.overlay;
    if (!cr) {
        if (live) placePause(view, u);
        return;
    }
    cairo_save(cr);
    if (wideLayout(ctx, view) && (setup || !gfx::panelsFit(ctx, view))) drawSideStrips(ctx, view);

    if (live) {
        drawStick(cr, u, highlight);
        // The captures are read against the circles just laid out above, so the buttons light up
        // for the fingers held now.
        drawButtons(cr, u, highlight, actions());
        if (setup) drawSetupMarks(cr, u, ctx.time, highlight);
        drawPauseButton(cr, view, u);
    } else {
        auto faded = [&] {
            // Painted as a group first, so that overlapping shapes do not show through one another
            // when the whole is faded.
            cairo_push_group(cr);  // shown faded as a whole
            drawStick(cr, u, highlight);
            drawButtons(cr, u, highlight, 0);
            if (setup) drawSetupMarks(cr, u, ctx.time, highlight);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.45);
        };
        if (setup) {
            faded();  // the marks move
        } else {
            // Still controls: the whole faded picture is one part.
            gfx::MemoKey key;
            double x0 = ctx.w, y0 = ctx.h, x1 = 0, y1 = 0;
            for (int i = 0; i < kCount; ++i) {
                key.add(g.cx[i]).add(g.cy[i]).add(g.r[i]);
                // The stick has no caption; its entry in the table is null.
                if (i > Stick) key.add(i18n::T(kCaptions[i]));
                // The widest outline, the stick's, reaches 1.5 u past its radius. The knob needs
                // no more room: 0.62 R of travel plus its 0.36 R stays within R.
                const double reach = g.r[i] + 1.5 * u;
                x0 = std::min(x0, g.cx[i] - reach);
                y0 = std::min(y0, g.cy[i] - reach);
                x1 = std::max(x1, g.cx[i] + reach);
                y1 = std::max(y1, g.cy[i] + reach);
            }
            double kx = 0, ky = 0;
            knob(&kx, &ky);
            // Here the knob is part of the copied picture, unlike in the live case, so its
            // position has to be in the key.
            key.add(kx).add(ky).add(u).add(highlight);
            g.memo.draw(cr, {x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2}, key, faded);
        }
    }
    cairo_restore(cr);
}

int partsCopied() { return g.memo.replayed(); }

}  // namespace touch
