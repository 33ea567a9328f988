// The widget kit: immediate-mode widgets every menu, panel and dialog is
// built from. A screen's update calls the widget functions every frame in
// painting order; each call paints its widget on the overlay (ctx.overlay,
// logical pixels) and returns what the user did to it this frame. There are
// no widget objects: a screen keeps one Focus per group of widgets and one
// Scroll per scroll area, zero-initialised members that live across frames;
// values are the caller's and are passed by pointer.
//
// Every frame, per group:
//     ui::begin(ctx, focus);
//     if (ui::backButton(ctx, focus)) nav::pop();
//     if (ui::button(ctx, focus, {x, y, 300 * u, 48 * u}, i18n::T("menu.play"), ui::Style::Primary)) ...;
//     ui::end(focus);
//
// Sizes: u is ctx.uiScale; the kit's fixed sizes are logical pixels times
// u. The protocol every focusable widget follows:
//  - It takes the next focus index of its group; the focused one (index =
//    focus.cur) reacts to keys: Ok activates, Left and Right change values.
//    Up and Down move the focus in begin, one step per frame, wrapping.
//  - A click is the release of the left button inside the widget (the
//    press may begin anywhere). The first widget to act on it sets
//    ctx.clickTaken and later widgets ignore it.
//  - Inside a scroll area rectangles are in content coordinates (screen y
//    plus the offset); the pointer counts only inside the viewport, and a
//    drag of the content (until the frame after its release) is no click.
//
// Main thread only: the open scroll area and the picture caches behind the
// panels and plaques are unlocked process-wide state.
#pragma once

#include <string>
#include <vector>

#include "gfx/core/draw.h"

namespace app {
struct Ctx;
}

namespace ui {

// Keyboard focus of one group of widgets.
struct Focus {
    int cur = 0;          // index of the focused widget
    int counter = 0;      // focusable widgets seen so far this frame
    int count = 0;        // focusable widgets of the previous frame
    bool keyNav = false;  // Up or Down moved the focus this frame
};

enum class Style : int {
    Normal = 0,   // blue enamel, cream label
    Primary = 1,  // ruby enamel, gold label, larger
    Quiet = 2,    // brown enamel, smaller label
};

// One scroll area's motion.
struct Scroll {
    double offset = 0;           // pixels scrolled; 0 is the top of the content
    double velocity = 0;         // coasting, pixels per second; > 0 moves the content up
    bool dragging = false;       // a press that began inside the viewport is under way
    double dragStartY = 0;       // pointer y at that press
    double dragStartOffset = 0;  // offset at that press
    double dragDistance = 0;     // largest vertical pointer travel of the press
};

// -- Frame and focus --------------------------------------------------------

// Starts a group for this frame and applies Up and Down to its focus. The
// focus is clamped to the previous frame's widget count, so a group that
// shrinks focuses nothing for one frame, then its last widget.
void begin(app::Ctx& ctx, Focus& focus);
void end(Focus& focus);
// Holds the focus index of a focusable widget left out this frame (the back
// button while a drop-down list is up), so the widgets after it keep theirs
// and the focus is where it was once the widget is back. For a group that
// takes no keys meanwhile: Up and Down would stop on the empty place.
void keepPlace(Focus& focus);

// -- Furniture --------------------------------------------------------------

// The lacquered wood panel filling r (painted once per size, then copied).
// radius is accepted for symmetry with the rounded shapes and not used.
void panel(cairo_t* cr, const gfx::Rect& r, double radius, double alpha);
// How far the vines that climb the sides of that panel from its corners
// reach past its frame into the field, in the units of r (0 for a panel
// too small to carry them).
double panelOrnamentWidth(const gfx::Rect& r);
// Darkens the whole overlay, more towards the corners; amount 0..1.
void dim(app::Ctx& ctx, double amount);
// A padlock centred at (x, y), 1.25 size tall.
void lockIcon(cairo_t* cr, double x, double y, double size);
// The title ribbon at the top centre of the window.
void screenTitle(app::Ctx& ctx, const std::string& text);
// The back button in the top-left corner (a focusable widget of the group);
// true when it was activated or Back was pressed, focused or not.
bool backButton(app::Ctx& ctx, Focus& focus);
// A gold diamond and a heading at (x, y) (top-left).
void sectionLabel(app::Ctx& ctx, double x, double y, const std::string& text);
// A row's left-hand label, vertically centred in r.
void rowLabel(app::Ctx& ctx, const gfx::Rect& r, const std::string& text, double maxWidth);

// -- Formatters ---------------------------------------------------------------

// The translation of key used as a printf format with n as its one int
// argument (the key's text must have exactly one int conversion). At most
// 255 bytes, cut between characters.
std::string fmt(const char* key, int n);
// The same for a text whose one conversion is a string (%s).
std::string fmt(const char* key, const std::string& s);
// One decimal with the language's separator; |v| < 0.05 is "0.0", never "-0.0".
std::string decimal1(double v);
// Whole seconds, rounded, as minutes:seconds ("62:05"); <= 0 is "0:00".
std::string clock(double seconds);

// -- Buttons ------------------------------------------------------------------

// A carved plaque with an enamel face labelled in ornamental text and an
// optional smaller second line. True when activated this frame: Ok while
// focused (even if another widget took the click), or a click. A disabled
// button is grey, takes no focus index and never activates.
bool button(app::Ctx& ctx, Focus& focus, const gfx::Rect& r, const std::string& label, Style style = Style::Normal,
            const std::string& sub = {}, bool enabled = true);

// A focusable spot over a picture that draws itself and takes its own
// clicks (a planet or a station of the map): it takes the next focus index,
// draws the focus frame around r while focused, and is true when Ok comes
// while it has the focus.
bool focusSpot(app::Ctx& ctx, Focus& focus, const gfx::Rect& r);

// -- Value rows ------------------------------------------------------------------
// A row is a label on the left of r and its control at the right edge; each
// takes one focus index and returns true when the user changed (or, for
// the drop-down field, activated) it this frame.

// An on/off switch: a release anywhere on the row, or Ok, Left or Right
// while focused, flips *value (once per frame).
bool toggle(app::Ctx& ctx, Focus& focus, const gfx::Rect& r, const std::string& label, bool* value);
// A 0..1 slider shown as a percentage: dragged while the button is held
// over its track, stepped by 0.1 with Left and Right.
bool slider(app::Ctx& ctx, Focus& focus, const gfx::Rect& r, const std::string& label, double* value);
// Side-by-side segments, one per option, 104u each; a click picks one,
// Left and Right step without wrapping.
bool choice(app::Ctx& ctx, Focus& focus, const gfx::Rect& r, const std::string& label,
            const std::vector<std::string>& options, int* index);
// A closed drop-down field showing valueText; true when activated, and the
// caller then shows dropdownList. open keeps the field lit while the list
// is up.
bool dropdown(app::Ctx& ctx, Focus& focus, const gfx::Rect& r, const std::string& label, const std::string& valueText,
              bool open);
// The sunken rounded track under the switch and the slider.
void groove(cairo_t* cr, const app::Ctx& ctx, const gfx::Rect& r);

// -- Scroll areas and drop-down lists ------------------------------------------

// Applies drag, wheel and coasting, then clips the overlay to viewport and
// shifts it by the offset: widgets drawn until scrollEnd use content
// coordinates (screen y + offset). Areas do not nest.
void scrollBegin(app::Ctx& ctx, Scroll& scroll, const gfx::Rect& viewport);
// Undoes the clip and shift, scrolls a widget that just took key focus into
// view (10u inside the edges), clamps the offset to the content and draws
// the gold thumb. Pass the viewport given to scrollBegin.
void scrollEnd(app::Ctx& ctx, Scroll& scroll, const gfx::Rect& viewport, double contentHeight);

// The modal list a drop-down field opens: a dimmed screen, a wooden panel
// titled by a ribbon, a scrolling grid of buttons (current one in ruby).
// The buttons take indices of the caller's focus group. Returns the index
// chosen this frame, -2 when dismissed (Back, or a click outside the panel)
// and -1 otherwise. The caller keeps it open, calling it every frame, until
// it returns something other than -1. Meanwhile the field's own group must
// keep its widgets (keepPlace for one it leaves out): the focus is an
// index, and it has to find the field again when the list is gone.
int dropdownList(app::Ctx& ctx, Focus& focus, Scroll& scroll, const std::string& title,
                 const std::vector<std::string>& items, int current);

}  // namespace ui
