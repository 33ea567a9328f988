// The nest's pictures: the wooden background with its branches and amber,
// the medallion the dragonfly hovers on, the credit crystal, the faceted
// level gem, the upgrade emblems and the icons of the tabs and cards.
//
// Fixed shapes and fixed generators: every picture comes out the same on
// every run. Nothing here keeps state or lays out text, so any thread may
// paint on its own context; the nest has the background (per-pixel work)
// and the medallion painted on the painter threads. Painters draw in the
// caller's user units (callers translate and scale).
#pragma once

#include <cairo.h>

#include <cstdint>

#include "game/progress.h"

namespace screens {

// Background parameters, logical pixels: window size, medal centre, UI scale.
struct NestBackground {
    double w = 0, h = 0;
    double cx = 0, cy = 0;
    double u = 1;
};
// A gpuTexture painter; ctx points to a NestBackground. The noise is
// sampled every 3 units and scaled up, so its grain keeps that size.
void paintNest(cairo_t* cr, void* ctx);

// Medallion parameters: medal radius R and UI scale u. The texture is
// 2R + 40u wide and 2R + 40u + 0.55R high, the medal centred at
// (20u + R, 20u + R).
struct NestMedal {
    double r = 60;
    double u = 1;
};
// A gpuTexture painter; ctx points to a NestMedal.
void paintMedallion(cairo_t* cr, void* ctx);

// The credit crystal centred at (x, y), about `size` across; glow > 0 adds
// a cyan halo of that strength.
void crystalIcon(cairo_t* cr, double x, double y, double size, double glow);
// A level gem of radius r in a gold setting: cut in colour when filled,
// else a dark empty socket.
void facetGem(cairo_t* cr, double x, double y, double r, std::uint32_t colour, bool filled);

// The round emblem of an upgrade, centred on the origin: 22 units of
// emblem inside a gold ring reaching 24.4. Values above Thrusters draw the
// overdrive star.
void paintUpgradeIcon(cairo_t* cr, game::Upgrade u);
// Two pairs of wings about the origin: with a body between them, or with
// speed arcs under them.
void iconWings(cairo_t* cr, std::uint32_t colour, bool speed);

// Icons filling a w x h box at the origin (54 icon units across), for
// gfx::orn::blitCached. Tabs 0..10; a card shows its upgrade (skill -1) or
// its skill (upgrade -1) with the skill's kind on a round badge.
void paintTabIcon(cairo_t* cr, double w, double h, int tab);
void paintCardIcon(cairo_t* cr, double w, double h, int upgrade, int skill);

}  // namespace screens
