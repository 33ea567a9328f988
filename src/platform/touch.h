// On-screen touch controls: a virtual stick and four buttons (fire, bomb,
// overdrive, precise flight) over the sides of the play field, plus a small
// pause button above it. The module keeps the fingers that hit a control,
// turns them into input::Action bits, lays the controls out from the touch
// settings and paints them on the overlay. Fingers only count while the
// controls were drawn live in the previous frame, so touches on any other
// screen never become game input. Main thread only.
#pragma once

#include <cstdint>

#include "gfx/core/draw.h"

union SDL_Event;

namespace app {
struct Ctx;
}
namespace gfx {
struct UiFrame;
struct View;
}

namespace touch {

// The controls; also the index of every per-control array.
enum Ctl : int { Stick = 0, FireButton = 1, BombButton = 2, HyperButton = 3, FocusButton = 4 };

// The id the mouse uses when it acts as a finger (touch mode 1).
inline constexpr long kMouseFinger = -999;

// Settings touchMode 1: yes; 2: no; 0: once a finger has been seen.
bool active();
// Start of every frame: the controls accept touches only when they were
// drawn live during the previous frame; otherwise every finger is dropped.
void beginFrame();
void handleEvent(const SDL_Event& e);
// input::Action bits of the fingers on the controls.
std::uint32_t actions();
// The pause button was tapped since the last call.
bool takePause();
// Picture transform: logical size, offsets, and a quarter turn when rotated.
void setFrame(double w, double h, double offsetX, double offsetY, bool rotated);
// Window to picture coordinates.
void toPicture(double x, double y, double* px, double* py);

// The area, in logical pixels, in which that control's side is laid out.
gfx::Rect zone(const gfx::UiFrame& ctx, const gfx::View& view, Ctl ctl);
// Centre and radius of a control in logical pixels.
void geometry(const gfx::UiFrame& ctx, const gfx::View& view, Ctl ctl, double* x, double* y,
              double* r);
double spreadFactor();  // 0.85 + touchSpread
double stickFactor();   // 0.7 + 0.6 x touchSize: size factor of the controls
double deadZone();      // of the stick, as a fraction of its radius

// Paints the controls on ctx.overlay. highlight: a Ctl to mark, -1 none;
// setup: the layout editor's view; live: accept touches next frame. The
// parts that have not changed since the last frame are copied back rather
// than painted again (gfx::PixelMemo), with the same pixels.
void draw(app::Ctx& ctx, const gfx::View& view, int highlight, bool setup, bool live);
// Parts copied back so far (tests, statistics).
int partsCopied();

}  // namespace touch
