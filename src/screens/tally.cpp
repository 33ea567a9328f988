/*
 * Plays a list of results as a timed count-up, row after row, with sounds and effects. The
 * constructor fixes when each row starts and how long it runs; step() advances the shared clock
 * and sends the cues whose moment has passed; draw() only reads that clock and paints the state it
 * implies. Time moves in step() alone, so drawing again without a step repeats the same picture
 * and makes no sound.
 */
#include "screens/tally.h"

#include <cairo.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "app/ctx.h"
#include "gfx/hud/ornament.h"
#include "i18n/i18n.h"
#include "screens/sound.h"
#include "screens/widgets.h"

namespace screens {

namespace orn = gfx::orn;

namespace {

constexpr double kFirstStart = 0.55;  // the panel fades in first
constexpr double kGap = 0.22;         // between one row's end and the next start
constexpr double kYesNoTime = 0.45;
constexpr double kTickGap = 0.045;    // ticks never come closer than this
constexpr double kAfterLast = 0.35;   // the last chime rings out before the end

// Larger values count for longer within limits: 0 takes 0.45 s, 10 takes 0.47 s, and anything from
// 80 up takes 1.3 s.
double durationOf(const TallyRow& r) {
    if (r.yesNo) return kYesNoTime;
    return std::clamp(0.012 * static_cast<double>(r.value) + 0.35, 0.45, 1.3);
}

// Runs draw() in a frame of u-sized units centred on (x, y).
template <class F>
void inUnits(cairo_t* cr, double x, double y, double u, F&& draw) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, u, u);
    draw();
    cairo_restore(cr);
}

// The colour fades to nothing exactly at radius r, so the filled circle shows no edge.
void radialGlow(cairo_t* cr, double x, double y, double r, double red, double green, double blue,
                double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, red, green, blue, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, red, green, blue, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    // The context holds its own reference while the pattern is its source, so this gives up only
    // the one made here.
    cairo_pattern_destroy(g);
}

// Worked out once per row in draw() and shared by the functions that paint it, so shine, label and
// value move and fade together.
struct RowFrame {
    double y;      // centre line
    double a;      // fade-in alpha
    double dx;     // slide from the right
    double since;  // seconds since the count ended (negative while counting)
    double vx;     // right edge of the value column
    bool last;
};

// For 0.45 s after the count a band of light crosses the row, dimming as it goes: halfway, its
// middle has alpha 0.175. Both end stops are transparent, so the rest of the rectangle stays
// unchanged.
void drawShine(cairo_t* cr, const gfx::Rect& R, double u, const RowFrame& f) {
    if (!(f.since > 0 && f.since < 0.45)) return;
    const double k = f.since / 0.45;
    const double x = R.x + 36 * u + (R.w - 72 * u) * k;
    cairo_pattern_t* g = cairo_pattern_create_linear(x - 60 * u, 0, x + 60 * u, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.75, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.95, 0.75, 0.35 * (1 - k));
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.75, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, R.x + 12 * u, f.y - 15 * u, R.w - 24 * u, 30 * u);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The stamp of a yes/no row, landing with a tilt.
void drawMark(cairo_t* cr, const Tally::Line& line, double time, const gfx::Rect& R, double u,
              const RowFrame& f) {
    if (time < line.start) return;
    const double p = (time - line.start) / line.duration;
    const double turn = p <= 1 ? -0.21 * p : -0.21;
    // Shrinks from 2.6 times to full size, fast at first: at p = 0.5 it is 1.4. The ink is already
    // solid at p = 0.4.
    const double grow = p <= 1 ? 1 + 1.6 * (1 - p) * (1 - p) : 1;
    const double inkAlpha = std::min(2.5 * p, 1.0);
    const double mx = f.vx - 22 * u;
    cairo_save(cr);
    cairo_translate(cr, mx, f.y);
    cairo_rotate(cr, turn);
    cairo_scale(cr, grow, grow);
    orn::Ink ink = line.row.yes ? orn::inkGold(u) : orn::inkPlain(u, 0x8A8A8A);
    ink.gloss = true;
    ink.alpha = inkAlpha * f.a;
    if (line.row.yes && p > 0.6) {
        cairo_arc(cr, 0, 0, 19 * u, 0, 2 * std::numbers::pi);
        cairo_set_source_rgba(cr, 0.9, 0.7, 0.2, 0.25 * inkAlpha);
        // Keeps the circle as the current path, which the stroke below needs for the rim.
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 1, 0.85, 0.35, 0.9 * inkAlpha);
        cairo_set_line_width(cr, 2 * u);
        cairo_stroke(cr);
    }
    orn::text(cr, 0, 0, line.row.yes ? i18n::T("tally.yes") : "-", 19 * u, 0.3 * R.w, gfx::Align::Center,
              ink);
    cairo_restore(cr);
    // Painted after the restore so that the stamp's tilt and scale do not affect it. Ten sparkles
    // move out from 18u to 63u and shrink to nothing in half a second.
    if (line.row.yes && f.since > 0 && f.since < 0.5) {
        const double r = 90 * u * f.since + 18 * u;
        for (int k = 0; k < 10; ++k) {
            const double ang = k * std::numbers::pi / 5;
            inUnits(cr, mx + std::cos(ang) * r, f.y + std::sin(ang) * 0.6 * r, u,
                    [&] { orn::sparkle(cr, 0, 0, 5 * (1 - 2 * f.since), 1 - 2 * f.since); });
        }
    }
}

// A counting row's number with its glow, pulse, sparkles and, on the last
// row, the credit gems. Returns nothing: everything is painted here.
void drawCount(cairo_t* cr, const Tally::Line& line, double time, const gfx::Rect& R, double u,
               const RowFrame& f, game::Vec2 target) {
    const std::int64_t n = time >= line.start ? Tally::countAt(line, time) : 0;
    char text[64];
    // A negative max means no limit is shown. This test comes first, so a last row with a limit
    // reads "12 / 40" and gets no plus sign.
    if (line.row.max >= 0)
        std::snprintf(text, sizeof text, "%" PRId64 " / %" PRId64, n, line.row.max);
    else if (f.last)
        std::snprintf(text, sizeof text, "+%" PRId64, n);
    else
        std::snprintf(text, sizeof text, "%" PRId64, n);

    const double glow = f.since < 0 ? 0.35 : (f.since < 0.4 ? 0.35 * (1 - f.since / 0.4) : 0);
    if (glow > 0 && time >= line.start) {
        if (f.last) radialGlow(cr, f.vx - 30 * u, f.y, 70 * u, 0.35, 0.9, 1.0, glow);
        else radialGlow(cr, f.vx - 30 * u, f.y, 70 * u, 1.0, 0.8, 0.3, glow);
    }

    // Half a sine wave: the number swells to 1.35 at 0.15 s and is back at 1 by 0.3 s. Scaling
    // about its right edge keeps it in its column.
    const double q = (f.since > 0 && f.since < 0.3) ? 1 + 0.35 * std::sin(std::numbers::pi * f.since / 0.3) : 1;
    orn::Ink ink = f.last ? orn::inkPlain(u, 0x60E8FF) : orn::inkGold(u);
    if (f.last) ink.gloss = true;
    ink.alpha = f.a;
    cairo_save(cr);
    cairo_translate(cr, f.vx, f.y);
    cairo_scale(cr, q, q);
    const double drawn = orn::text(cr, 0, 0, text, (f.last ? 22 : 18) * u, 0.3 * R.w, gfx::Align::Right, ink);
    cairo_restore(cr);
    const double tw = drawn * q;

    // A row that counted nothing gets no sparkles. The seven spread in a fan above the number,
    // from 27 to 153 degrees.
    if (line.row.value > 0 && f.since > 0 && f.since < 0.55) {
        const double k = f.since / 0.55;
        const double dist = 110 * u * f.since + 10 * u;
        for (int i = 0; i < 7; ++i) {
            const double ang = -std::numbers::pi * (0.15 + 0.7 * i / 6.0);
            inUnits(cr, f.vx - tw / 2 + std::cos(ang) * dist, f.y + std::sin(ang) * dist, u,
                    [&] { orn::sparkle(cr, 0, 0, 6 * (1 - k), 1 - k); });
        }
    }
    if (f.last && time > line.start && f.since < 0) {
        const game::Vec2 s{f.vx - tw / 2, f.y};
        for (int k = 0; k < 6; ++k) {
            // Six gems a sixth of a trip apart, each making 1.6 trips a second. Squaring fr makes
            // them speed up towards the target: at fr = 0.5 a gem is a quarter of the way there
            // and 80u above the straight line.
            const double fr = std::fmod((time - line.start) * 1.6 + k / 6.0, 1.0);
            const double m = fr * fr;
            const double gx = s.x + (target.x - s.x) * m;
            const double gy = s.y + (target.y - s.y) * m - 80 * u * std::sin(std::numbers::pi * fr);
            inUnits(cr, gx, gy, u, [&] { orn::jewel(cr, 0, 0, (1 - 0.4 * fr) * 4.5, 0x38DCFF); });
        }
    }
    if (f.last) inUnits(cr, f.vx - tw - 16 * u, f.y, u, [&] { orn::jewel(cr, 0, 0, 5, 0x38DCFF); });
}

}  // namespace

// Rows run one after another. A value of 10 followed by a yes/no row gives 0.55 to 1.02 s, then
// 1.24 to 1.69 s, and end() returns 2.04.
Tally::Tally(std::vector<TallyRow> rows) {
    double start = kFirstStart;
    lines.reserve(rows.size());
    for (const TallyRow& r : rows) {
        const double d = durationOf(r);
        lines.push_back({r, start, d});
        start += d + kGap;
    }
}

double Tally::end() const {
    // back() must not be called on an empty list.
    if (lines.empty()) return 0;
    return lines.back().start + lines.back().duration + kAfterLast;
}

// Slows down towards the end: halfway through, 200 already shows 175. The clamp gives 0 before the
// start and the exact value afterwards, and durationOf() never yields a zero to divide by.
std::int64_t Tally::countAt(const Line& line, double t) {
    const double p = std::clamp((t - line.start) / line.duration, 0.0, 1.0);
    const double q = 1 - p;
    return std::lround(static_cast<double>(line.row.value) * (1 - q * q * q));
}

// Must match the spacing in draw(): rows 37u apart with the first centre 40u down, which leaves
// 62u below the last one.
double Tally::height(const app::Ctx& ctx, std::size_t rows) {
    return (37.0 * static_cast<double>(rows) + 65) * ctx.uiScale;
}

void Tally::step(double dt) {
    const double old = time;
    time += dt;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        const double done = l.start + l.duration;
        // True in exactly one step for each row, even when dt is large; a step that passes several
        // ends sends all their cues.
        if (old < done && done <= time) {
            if (l.row.yesNo) {
                if (l.row.yes) cue(Cue::PowerUp);
            } else if (i + 1 == lines.size()) {
                cue(Cue::Buy);
            } else {
                cue(Cue::Tally);
            }
        }
        // Ticks only when the shown number changes, and the gap is measured across rows through
        // lastTick. A fast count therefore does not tick for every unit.
        if (!l.row.yesNo && l.row.value > 0 && l.start < time && time < done &&
            countAt(l, time) != countAt(l, old) && time - lastTick > kTickGap) {
            cue(Cue::Tick);
            lastTick = time;
        }
    }
}

void Tally::draw(app::Ctx& ctx, const gfx::Rect& R, game::Vec2 target) const {
    cairo_t* cr = ctx.overlay;
    if (!cr) return;
    const double u = ctx.uiScale;
    ui::panel(cr, R, 16 * u, std::min(3 * time, 1.0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // A row appears 0.25 s before its count starts and is fully opaque when it does. Starts
        // only increase, so the first row not yet due ends the loop.
        const double local = time - line.start + 0.25;
        if (local <= 0) break;
        RowFrame f;
        f.y = R.y + 40 * u + 37 * u * static_cast<double>(i);
        f.a = std::min(4 * local, 1.0);
        f.dx = 3.5 * local < 1 ? 60 * u * (1 - 3.5 * local) * (1 - 3.5 * local) : 0;
        f.since = time - (line.start + line.duration);
        f.vx = R.x + R.w - 36 * u + f.dx;
        f.last = i + 1 == lines.size();

        if (f.last) {
            cairo_save(cr);
            cairo_translate(cr, R.x + R.w / 2 + f.dx, f.y);
            cairo_scale(cr, u, u);
            // The ribbon is drawn as one group and then faded. Fading its parts separately would
            // let overlapping ones show through each other.
            cairo_push_group(cr);
            orn::ribbon(cr, 0, 0, (R.w - 43.2 * u) / u, 30, 0, 0, orn::Cloth::Blue);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, f.a);
            cairo_restore(cr);
        }
        drawShine(cr, R, u, f);

        orn::Ink label = orn::inkPlain(u, 0xF0E2C0);
        // Keeps the outline at least 1 wide when the UI scale is small.
        label.outlineWidth = std::max(1.2 * u, 1.0);
        label.alpha = f.a;
        orn::text(cr, R.x + 36 * u + f.dx, f.y, i18n::T(line.row.key), (f.last ? 17 : 15.5) * u, 0.58 * R.w,
                  gfx::Align::Left, label);

        if (line.row.yesNo) drawMark(cr, line, time, R, u, f);
        else drawCount(cr, line, time, R, u, f, target);

        if (!f.last) {
            for (double x = R.x + 36 * u; x < R.x + R.w - 36 * u; x += 7 * u)
                gfx::fillCircle(cr, x + f.dx, f.y + 14 * u, 0.9 * u, 0xE0A83C, 0.4 * f.a);
        }
    }
}

}  // namespace screens
