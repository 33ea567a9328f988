// Coral Coast section builders: open sea, reef, sandbank, wreck site,
// lighthouse headland and fishing village. Each sets its terrain
// parameters, lays all its blobs, then places objects on the finished
// field. Every draw is its own statement: the order is the layout.
#include <algorithm>
#include <cmath>

#include "art/ground/w0_internal.h"

namespace gfx::w0 {

namespace {

// Takes no draws. The six values are plain doubles in a fixed order, so two swapped arguments
// would compile and quietly change the terrain.
void setParams(Section& s, double depth, double shelf, double rise, double coastNoise, double surf, double waves) {
    s.depth = depth;
    s.shelf = shelf;
    s.rise = rise;
    s.coastNoise = coastNoise;
    s.surf = surf;
    s.waves = waves;
}

// The stage distance where the section starts, matching the 1200-unit step in worldOf; section -1
// starts at -1200.
double baseOf(const Section& s) { return 1200.0 * s.index; }

// For u() in [0, 1) the result runs from least to least + spread - 1: count(rng, 2, 2) is 2 or 3.
// It takes one draw whatever comes out, and the ranges given below rest on the same span of u().
int count(Rng& rng, int spread, int least) { return static_cast<int>(spread * rng.u()) + least; }

// Both ends are absolute stage positions. Equal ends make a blob without length, which is how the
// round ones are laid.
void add(Section& s, double ax, double ay, double bx, double by, double r, std::int32_t flags) {
    s.blobs.push_back({.ax = ax, .ay = ay, .bx = bx, .by = by, .r = r, .flags = flags});
}

// A blob from (x, y) to (x + dx, y + dy) with its draws in the usual order:
// x, y, r, dy, dx.
void patch(Section& s, Rng& rng, double x0, double xw, double y0, double yw, double r0, double rw, double dyw,
           double dxw, std::int32_t flags) {
    // y0 is absolute here, so callers add the section's base themselves, unlike loose(), which
    // adds it. The offsets are centred on zero: a dyw of 120 gives -60 to 60.
    const double x = x0 + xw * rng.u();
    const double y = y0 + yw * rng.u();
    const double r = r0 + rw * rng.u();
    const double dy = dyw * rng.u() - dyw / 2;
    const double dx = dxw * rng.u() - dxw / 2;
    add(s, x, y, x + dx, y + dy, r, flags);
}

// An object thrown free of the terrain: seed, angle (pi u), size, then y, x.
void loose(Section& s, Rng& rng, ObjKind kind, double size0, double sizeW, double y0, double yw, double x0,
           double xw) {
    // Takes no field test, so the position depends on the draws alone. y0 counts from the start of
    // the section.
    Obj o{.kind = kind};
    o.seed = rng.seed();
    o.angle = kPi14 * rng.u();
    o.size = size0 + sizeW * rng.u();
    o.y = baseOf(s) + y0 + yw * rng.u();
    o.x = x0 + xw * rng.u();
    s.objs.push_back(o);
}

// The draws of a Palm: seed, angle, size.
std::function<void(Obj&, Rng&)> palmDraws(double size0, double sizeW) {
    // Captures by value: the returned function runs after this call has ended, when references to
    // the parameters would dangle. The same holds for the factories below.
    return [=](Obj& o, Rng& r) {
        o.seed = r.seed();
        o.angle = k2Pi14 * r.u();
        o.size = size0 + sizeW * r.u();
    };
}
// seed, angle (pi u), size: rocks, starfish, driftwood.
std::function<void(Obj&, Rng&)> halfTurnDraws(double size0, double sizeW) {
    return [=](Obj& o, Rng& r) {
        o.seed = r.seed();
        o.angle = kPi14 * r.u();
        o.size = size0 + sizeW * r.u();
    };
}
// Takes two draws and leaves the angle untouched; adding an angle draw would shift the numbers of
// whatever is placed afterwards.
std::function<void(Obj&, Rng&)> treeDraws(double size0, double sizeW) {
    return [=](Obj& o, Rng& r) {
        o.seed = r.seed();
        o.size = size0 + sizeW * r.u();
    };
}
// The variant is fixed by the caller and costs no draw.
std::function<void(Obj&, Rng&)> boatDraws(double size0, double sizeW, int variant) {
    return [=](Obj& o, Rng& r) {
        o.seed = r.seed();
        o.angle = k2Pi14 * r.u();
        o.size = size0 + sizeW * r.u();
        o.variant = variant;
    };
}
// The variant falls in 0..4. angleW is the width of the angle range: the reef passes a full turn,
// the wreck site half a turn.
std::function<void(Obj&, Rng&)> coralDraws(double angleW, double size0, double sizeW) {
    return [=](Obj& o, Rng& r) {
        o.seed = r.seed();
        o.variant = static_cast<int>(5 * r.u());
        o.angle = angleW * r.u();
        o.size = size0 + sizeW * r.u();
    };
}

// Walks from x along `dir` (3 units a step) until the water starts; the x
// where it does, or NaN when the walk leaves the field first.
double shoreFrom(const Section& s, double x, double y, double dir) {
    // Samples every 3 units, so the x returned can lie up to 3 units past the true edge. A start
    // already in the water is returned unchanged. dir must not be 0, or the walk would never end.
    while (-40 < x && x < 640) {
        if (fieldOf(s, x, y).coast > 0) return x;
        x += 3 * dir;
    }
    // NaN fails both comparisons in the callers' test 20 < shore && shore < 580, so a missing
    // shore needs no check of its own.
    return std::nan("");
}

}  // namespace

// Nothing here consults the field, neither the objects thrown by loose() nor those placed by hand,
// so their positions come from the draws alone.
void buildOpenSea(Section& s, Rng& rng) {
    setParams(s, 0.95, 45, 22, 10, 1.3, 1.0);
    const double base = baseOf(s);
    const int shoals = count(rng, 2, 2);
    for (int k = 0; k < shoals; ++k) {
        const double x = 40 + 520 * rng.u();
        const double y = base + 60 + 1080 * rng.u();
        const double a = kPi14 * rng.u();
        const double len = 30 + 90 * rng.u();
        // The flags are settled before the radius is drawn; moving this line would swap two draws
        // and change the layout.
        const std::int32_t flags = rng.u() < 0.5 ? (Shoal | Reef) : Shoal;
        const double r = 35 + 25 * rng.u();
        add(s, x, y, x + len * std::cos(a), y + len * std::sin(a), r, flags);
    }
    const int islets = count(rng, 3, 2);
    for (int i = 0; i < islets; ++i) {
        const double cx = 40 + 520 * rng.u();
        // Each islet gets its own slice of the 1040 units and keeps a tenth clear at both ends,
        // which spreads them along the section. With 3 islets, i = 1 and a draw of 0.5 the offset
        // is 80 + 1.5 * 1040 / 3 = 600.
        const double cy = base + 80 + (0.1 + 0.8 * rng.u() + i) * 1040 / islets;
        const double r = 10 + 14 * rng.u();
        const double dy = 20 * rng.u() - 10;
        const double dx = 20 * rng.u() - 10;
        add(s, cx, cy, cx + dx, cy + dy, r, Land | Rock);
        const int rocks = count(rng, 3, 2);
        for (int k = 0; k < rocks; ++k) {
            const double phi = k2Pi14 * rng.u();
            // Measured from the first end of the islet, the rocks stand 12 to 30 units beyond its
            // radius.
            const double d = 12 + 18 * rng.u() + r;
            Obj o{.kind = ObjKind::Rock, .x = cx + d * std::cos(phi), .y = cy + d * std::sin(phi)};
            o.seed = rng.seed();
            o.angle = kPi14 * rng.u();
            o.size = 3 + 3 * rng.u();
            s.objs.push_back(o);
        }
    }
    // When the roll fails, the five draws inside are not taken, so the rest of the section is laid
    // out from different numbers. The other chance-based features work the same way.
    if (rng.u() < 0.55) {
        Obj o{.kind = ObjKind::BigFish};
        o.seed = rng.seed();
        o.angle = k2Pi14 * rng.u();
        o.size = 55 + 20 * rng.u();
        o.y = base + 300 + 600 * rng.u();
        o.x = 120 + 360 * rng.u();
        s.objs.push_back(o);
    }
    const int kelp = count(rng, 3, 2);
    for (int k = 0; k < kelp; ++k) loose(s, rng, ObjKind::Kelp, 14, 10, 180, 840, 30, 540);
    const int wood = count(rng, 3, 1);
    for (int k = 0; k < wood; ++k) loose(s, rng, ObjKind::Driftwood, 7, 5, 180, 840, 30, 540);
    const int buoys = count(rng, 3, 0);
    for (int k = 0; k < buoys; ++k) {
        Obj o{.kind = ObjKind::Buoy, .size = 3.5};
        o.seed = rng.seed();
        o.y = base + 180 + 840 * rng.u();
        o.x = 40 + 520 * rng.u();
        s.objs.push_back(o);
    }
    const int boats = count(rng, 2, 1);
    for (int k = 0; k < boats; ++k) {
        Obj o{.kind = ObjKind::Boat, .variant = 1};
        o.seed = rng.seed();
        // Jitter and heading are drawn here but combined only at the end, since size and position
        // come between them in the draw order. The boat points along 0 or half a turn, give or
        // take 0.6.
        const double j = 1.2 * rng.u() - 0.6;
        const double h = rng.u() >= 0.5 ? kPi14 : 0;
        o.size = 15 + 5 * rng.u();
        o.y = base + 250 + 700 * rng.u();
        o.x = 80 + 440 * rng.u();
        o.angle = h + j;
        s.objs.push_back(o);
    }
    // The argument is evaluated first, so the count's draw comes before whatever fishSchools
    // itself draws.
    fishSchools(s, rng, count(rng, 2, 0));
}

// Reefs and cays are laid before the first scatter because its tests read the field the blobs
// make; a blob added later would leave objects standing on terrain they were not tested against.
void buildReef(Section& s, Rng& rng) {
    setParams(s, 0.3, 110, 40, 22, 0.8, 0.2);
    const double base = baseOf(s);
    const int reefs = count(rng, 4, 7);
    for (int k = 0; k < reefs; ++k) {
        const double x = 600 * rng.u();
        const double y = base + 40 + 1120 * rng.u();
        const double a = kPi14 * rng.u();
        const double len = 60 + 160 * rng.u();
        const double r = 28 + 32 * rng.u();
        add(s, x, y, x + len * std::cos(a), y + len * std::sin(a), r, Reef);
    }
    const int cays = count(rng, 3, 0);
    for (int k = 0; k < cays; ++k) {
        const double x = 80 + 440 * rng.u();
        const double y = base + 250 + 700 * rng.u();
        const double r = 14 + 12 * rng.u();
        const double dy = 40 * rng.u() - 20;
        const double dx = 40 * rng.u() - 20;
        add(s, x, y, x + dx, y + dy, r, Land | Reef);
        const int palms = count(rng, 2, 1);
        // Palms go in without a field test. They stay within 6 units of the cay's first end on
        // each axis, at most about 8.5 away, while the radius is at least 14.
        for (int p = 0; p < palms; ++p) {
            Obj o{.kind = ObjKind::Palm};
            o.seed = rng.seed();
            o.angle = k2Pi14 * rng.u();
            o.size = 11 + 4 * rng.u();
            o.y = y + 12 * rng.u() - 6;
            o.x = x + 12 * rng.u() - 6;
            s.objs.push_back(o);
        }
    }
    // coast is positive on the water side and negative on land, as shoreFrom shows, so this keeps
    // coral more than 6 out from the shore and on reef below the surface.
    scatter(s, rng,
            {.kind = ObjKind::Coral, .attempts = 400, .max = 75, .spacing = 13, .x0 = 10, .w = 580,
             .test = [](const Field& f) { return f.reef > 0.5 && f.height < -0.02 && f.coast > 6; },
             .draws = coralDraws(k2Pi14, 5, 6)});
    // The reef limit of 0.3 lies under the coral's 0.5, so no spot passes both tests.
    scatter(s, rng,
            {.kind = ObjKind::Starfish, .attempts = 80, .max = 6, .spacing = 30, .x0 = 20, .w = 560,
             .test = [](const Field& f) { return f.reef < 0.3 && -0.3 < f.height && f.height < -0.06; },
             .draws = halfTurnDraws(2.5, 1)});
    fishSchools(s, rng, count(rng, 2, 2));
    // The roll guards the scatter as a whole: when it fails, neither the search nor its draws
    // happen.
    if (rng.u() < 0.6)
        scatter(s, rng,
                {.kind = ObjKind::Turtle, .attempts = 30, .max = 1, .spacing = 0, .x0 = 60, .w = 480,
                 .test = [](const Field& f) { return f.height < -0.15; },
                 .draws = [](Obj& o, Rng& r) {
                     o.seed = r.seed();
                     o.angle = k2Pi14 * r.u();
                     o.size = 9;
                 }});
}

// The bars carry the palms and the beach finds, so their blobs and the reefs come first, and the
// scatters then read the finished field.
void buildSandbank(Section& s, Rng& rng) {
    setParams(s, 0.55, 90, 60, 16, 0.9, 0.4);
    const double base = baseOf(s);
    const int bars = count(rng, 2, 3);
    for (int i = 0; i < bars; ++i) {
        const double cx = 90 + 420 * rng.u();
        // One bar per slice of the 960 units. With 3 bars a slice is 320 long and the 0.2 to 0.8
        // range puts bar 0 between 184 and 376 from the start of the section.
        const double cy = base + 120 + (0.2 + 0.6 * rng.u() + i) * 960 / bars;
        const double j = 1.8 * rng.u() - 0.9;
        // The bar lies roughly along x or, turned by a quarter, along y, with up to 0.9 of jitter
        // either way.
        const double h = rng.u() >= 0.5 ? kHalfPi14 : 0;
        const double half = 70 + 100 * rng.u();
        const double r = 26 + 18 * rng.u();
        const double a = h + j;
        const double dx = half * std::cos(a), dy = half * std::sin(a);
        // The centre is drawn and the ends lie half to either side, so the blob is up to 340 units
        // from end to end.
        add(s, cx - dx, cy - dy, cx + dx, cy + dy, r, Land);
        // The jungle core shares the bar's centre and heading but has 0.4 of its length and 14
        // less radius. r is at least 26, so the core's radius does not fall below 12.
        if (rng.u() < 0.6) add(s, cx - 0.4 * dx, cy - 0.4 * dy, cx + 0.4 * dx, cy + 0.4 * dy, r - 14, Jungle);
    }
    const int reefs = count(rng, 2, 1);
    for (int k = 0; k < reefs; ++k) patch(s, rng, 20, 560, base + 150, 900, 18, 12, 120, 120, Reef);
    scatter(s, rng,
            {.kind = ObjKind::Palm, .attempts = 500, .max = 34, .spacing = 14, .x0 = 10, .w = 580,
             .test = [](const Field& f) { return f.coast < -7 && f.jungle < 0.3; },
             .draws = palmDraws(11, 5)});
    // The two palm scatters split the land: this one needs jungle above 0.6, the one before it
    // below 0.3, so no spot suits both and the band between stays bare.
    scatter(s, rng,
            {.kind = ObjKind::Palm, .attempts = 200, .max = 10, .spacing = 14, .x0 = 10, .w = 580,
             .test = [](const Field& f) { return f.jungle > 0.6; },
             .draws = palmDraws(13, 4)});
    // Driftwood lies on the beach, 2 to 9 units inland of the waterline.
    scatter(s, rng,
            {.kind = ObjKind::Driftwood, .attempts = 120, .max = 4, .spacing = 30, .x0 = 10, .w = 580,
             .test = [](const Field& f) { return -9 < f.coast && f.coast < -2; },
             .draws = halfTurnDraws(7, 4)});
    scatter(s, rng,
            {.kind = ObjKind::Starfish, .attempts = 160, .max = 10, .spacing = 18, .x0 = 10, .w = 580,
             .test = [](const Field& f) { return -0.2 < f.height && f.height < -0.02; },
             .draws = halfTurnDraws(2.5, 1)});
    // At most one boat, just afloat between 3 and 8 units out from the shore. Its size and variant
    // are constants, so only seed and angle take draws here.
    scatter(s, rng,
            {.kind = ObjKind::Boat, .attempts = 60, .max = 1, .spacing = 0, .x0 = 10, .w = 580,
             .test = [](const Field& f) { return 3 < f.coast && f.coast < 8; },
             .draws = [](Obj& o, Rng& r) {
                 o.seed = r.seed();
                 o.angle = k2Pi14 * r.u();
                 o.size = 11;
                 o.variant = 2;
             }});
    fishSchools(s, rng, 1);
}

// The wreck is the centre of this section: its position and size are drawn once and the debris and
// driftwood are thrown around them, while coral, palms and starfish come from field tests.
void buildWreck(Section& s, Rng& rng) {
    setParams(s, 0.32, 90, 40, 20, 0.8, 0.25);
    const double base = baseOf(s);
    const int reefs = count(rng, 3, 3);
    for (int k = 0; k < reefs; ++k) patch(s, rng, 0, 600, base + 60, 1080, 20, 18, 120, 120, Reef);
    const int kelp = count(rng, 4, 4);
    for (int k = 0; k < kelp; ++k) loose(s, rng, ObjKind::Kelp, 14, 8, 150, 900, 20, 560);
    const int rocks = count(rng, 4, 3);
    for (int k = 0; k < rocks; ++k) loose(s, rng, ObjKind::Rock, 3, 3, 150, 900, 20, 560);
    if (rng.u() < 0.6) {
        const bool left = rng.u() < 0.5;
        // Only the chosen branch is evaluated, so either side costs one draw. The first end of the
        // islet lies at 20 to 110 or 490 to 580, clear of the wreck's x of 200 to 400.
        const double x = left ? 20 + 90 * rng.u() : 490 + 90 * rng.u();
        const double y = base + 250 + 700 * rng.u();
        const double r = 18 + 10 * rng.u();
        const double dy = 120 * rng.u() - 60;
        const double dx = 60 * rng.u() - 30;
        add(s, x, y, x + dx, y + dy, r, Land);
    }
    Obj wreck{.kind = ObjKind::Wreck};
    wreck.x = 200 + 200 * rng.u();
    wreck.y = base + 450 + 300 * rng.u();
    wreck.size = 80 + 20 * rng.u();
    // The seed draw sits between these two draws and their sum, so the angle is set last without
    // disturbing the order.
    const double j = 1.6 * rng.u() - 0.8;
    const double h = rng.u() >= 0.5 ? kHalfPi14 : 0;
    wreck.seed = rng.seed();
    wreck.angle = h + j;
    s.objs.push_back(wreck);
    const double sz = wreck.size;
    // The debris kind follows the countdown: every fifth a cannon, else
    // barrels on odd counts and crates on even ones.
    const int debris = count(rng, 7, 12);
    // With 12 pieces, k = 10 and 5 give cannons, 11, 9, 7, 3 and 1 barrels, and the other five
    // crates. The kind takes no draw, so each piece costs four.
    for (int k = debris; k >= 1; --k) {
        const double phi = k2Pi14 * rng.u();
        // The distance runs from 0.5 to 1.6 times the wreck's size: for a size of 90, from 45 to
        // 144 units.
        const double d = 0.5 * sz + (1.6 * sz - 0.5 * sz) * rng.u();
        Obj o{.x = wreck.x + d * std::cos(phi), .y = wreck.y + d * std::sin(phi)};
        o.seed = rng.seed();
        o.angle = kPi14 * rng.u();
        if (k % 5 == 0) {
            o.kind = ObjKind::Cannon;
            o.size = 7;
        } else {
            o.kind = k % 2 != 0 ? ObjKind::Barrel : ObjKind::Crate;
            o.size = 3.5;
        }
        s.objs.push_back(o);
    }
    const int wood = count(rng, 2, 2);
    for (int k = 0; k < wood; ++k) {
        const double phi = k2Pi14 * rng.u();
        // The wood stays in a slightly narrower ring, 0.6 to 1.5 times the wreck's size.
        const double d = 0.6 * sz + (1.5 * sz - 0.6 * sz) * rng.u();
        Obj o{.kind = ObjKind::Driftwood, .x = wreck.x + d * std::cos(phi), .y = wreck.y + d * std::sin(phi)};
        o.seed = rng.seed();
        o.angle = kPi14 * rng.u();
        o.size = 8 + 4 * rng.u();
        s.objs.push_back(o);
    }
    scatter(s, rng,
            {.kind = ObjKind::Coral, .attempts = 300, .max = 30, .spacing = 13, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return f.reef > 0.5 && f.height < -0.02; },
             .draws = coralDraws(kPi14, 5, 4)});
    scatter(s, rng,
            {.kind = ObjKind::Palm, .attempts = 60, .max = 3, .spacing = 40, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return f.coast < -6; },
             .draws = palmDraws(10, 3)});
    fishSchools(s, rng, 2);
    scatter(s, rng,
            {.kind = ObjKind::Starfish, .attempts = 80, .max = 6, .spacing = 20, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return f.height < -0.05; },
             .draws = halfTurnDraws(2.5, 1)});
}

// The headland comes first and the buildings hang off one another: the light off the headland's
// centre, the house off the light, the garden off the house. Moving one moves those after it.
void buildLighthouse(Section& s, Rng& rng) {
    setParams(s, 0.8, 55, 45, 18, 1.3, 0.6);
    const double base = baseOf(s);
    const double cx = 190 + 220 * rng.u();
    const double cy = base + 520 + 160 * rng.u();
    const double R = 100 + 25 * rng.u();
    const double a = kPi14 * rng.u();
    const double half = 10 + 35 * rng.u();
    const double dx = half * std::cos(a), dy = half * std::sin(a);
    add(s, cx - dx, cy - dy, cx + dx, cy + dy, R, Land | Rock);
    // The grass follows the headland's axis at 0.7 of its length and 38 less radius, which leaves
    // a rocky rim. R is 100 to 125, so the grass radius is 62 to 87.
    add(s, cx - 0.7 * dx, cy - 0.7 * dy, cx + 0.7 * dx, cy + 0.7 * dy, R - 38, Grass);
    const int knobs = count(rng, 3, 3);
    for (int k = 0; k < knobs; ++k) {
        const double phi = k2Pi14 * rng.u();
        // A knob's centre lies 10 to 40 units beyond R, measured from the middle of the headland.
        const double d = 10 + 30 * rng.u() + R;
        const double r = 10 + 12 * rng.u();
        const double x = cx + d * std::cos(phi), y = cy + d * std::sin(phi);
        add(s, x, y, x, y, r, Land | Rock);
    }
    for (int i = 0; i < 3; ++i) {
        // The short circuit means only slot 1 takes this draw; it is left out two times in five.
        if (i == 1 && rng.u() < 0.4) continue;
        // The even slots lie on the half away from the headland, slot 1 on
        // its own half.
        const bool far = (i % 2 == 0 && cx < 300) || (i % 2 != 0 && cx >= 300);
        // far picks the right-hand side. With cx = 250, slots 0 and 2 land at x 450 to 580 and
        // slot 1 at 20 to 150.
        const double x = far ? 450 + 130 * rng.u() : 20 + 130 * rng.u();
        // Slot 0 sits near the start of the section, slot 1 level with the headland to within 60,
        // slot 2 near the end.
        const double y = i == 0 ? base + 60 + 200 * rng.u() : i == 1 ? cy + 120 * rng.u() - 60 : base + 940 + 200 * rng.u();
        const double ia = kPi14 * rng.u();
        const double len = 10 + 40 * rng.u();
        const double r = 22 + 18 * rng.u();
        const std::int32_t flags = rng.u() < 0.5 ? (Land | Rock) : (Land | Jungle);
        add(s, x, y, x + len * std::cos(ia), y + len * std::sin(ia), r, flags);
    }
    Obj light{.kind = ObjKind::Lighthouse, .size = 15};
    light.x = cx + 36 * rng.u() - 18;
    light.y = cy + 10 + 30 * rng.u();
    light.seed = rng.seed();
    light.angle = k2Pi14 * rng.u();
    s.objs.push_back(light);
    Obj house{.kind = ObjKind::House, .size = 13};
    // The distance is drawn before the side. The house stands 28 to 36 units beside the light and
    // 30 to 44 nearer the start of the section.
    const double hd = 28 + 8 * rng.u();
    house.x = rng.u() < 0.5 ? light.x + hd : light.x - hd;
    house.y = light.y - (30 + 14 * rng.u());
    house.seed = rng.seed();
    house.angle = 0.6 * rng.u() - 0.3;
    s.objs.push_back(house);
    Obj garden{.kind = ObjKind::Garden, .size = 11};
    garden.seed = rng.seed();
    garden.variant = static_cast<int>(3 * rng.u());
    garden.angle = 0.4 * rng.u() - 0.2;
    garden.x = house.x + 12 * rng.u() - 6;
    garden.y = house.y - 24;
    s.objs.push_back(garden);
    Obj rack{.kind = ObjKind::NetRack, .size = 8};
    rack.seed = rng.seed();
    rack.angle = kPi14 * rng.u();
    rack.y = light.y + 30 + 10 * rng.u();
    rack.x = light.x + 60 * rng.u() - 30;
    s.objs.push_back(rack);
    // A headland at exactly 300 counts as the left one here.
    const double jy = cy - 0.2 * R;
    // The walk heads for the wider side of the field, so the jetty points towards the middle.
    const double dir = cx <= 300 ? 1 : -1;
    // Must follow the last blob, since the walk reads the field. It starts on the headland's
    // centre x, a fifth of R below its centre.
    const double shore = shoreFrom(s, cx, jy, dir);
    // Path, jetty and boat stand or fall together. Without a usable shore their draws are skipped
    // as well.
    if (20 < shore && shore < 580) {
        Obj path{.kind = ObjKind::Path, .x = house.x, .y = house.y, .size = 3, .variant = 1};
        path.seed = rng.seed();
        // The path ends 14 units inland and the jetty starts 12 inland: for a shore at 420 with
        // dir 1 that is 406 and 408.
        path.x2 = shore - 14 * dir;
        path.y2 = jy;
        s.objs.push_back(path);
        Obj jetty{.kind = ObjKind::Jetty, .x = shore - 12 * dir, .y = jy, .variant = 1};
        jetty.size = 40 + 15 * rng.u();
        jetty.seed = rng.seed();
        jetty.angle = cx <= 300 ? 0 : kPi14;
        s.objs.push_back(jetty);
        // The boat lies at 0.7 of the jetty's length, 11 to the side. The sine can be left out
        // because the jetty's angle is 0 or half a turn.
        Obj boat{.kind = ObjKind::Boat, .x = jetty.x + 0.7 * jetty.size * std::cos(jetty.angle), .y = jy - 11,
                 .size = 11, .variant = 0};
        boat.seed = rng.seed();
        boat.angle = kHalfPi14 - jetty.angle;
        s.objs.push_back(boat);
    }
    Obj walk{.kind = ObjKind::Path, .x = light.x, .y = light.y, .size = 3, .variant = 1, .x2 = house.x, .y2 = house.y};
    walk.seed = rng.seed();
    s.objs.push_back(walk);
    // Plain copies for the keep test below, which captures them by value.
    const double lx = light.x, ly = light.y, hx = house.x, hy = house.y;
    // Trees belong to pass 3 and are painted over the house of pass 2, so keep holds them more
    // than 30 units from the house and more than 40 from the light.
    scatter(s, rng,
            {.kind = ObjKind::Tree, .attempts = 200, .max = 9, .spacing = 18, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return f.grass > 0.8 && f.coast < -30; },
             .draws = treeDraws(6, 4),
             .keep = [=](double x, double y) {
                 return std::hypot(x - lx, y - ly) > 40 && std::hypot(x - hx, y - hy) > 30;
             }});
    // A belt of rocks in the shallows, 5 to 26 units off any shore, the islets' included.
    scatter(s, rng,
            {.kind = ObjKind::Rock, .attempts = 300, .max = 14, .spacing = 16, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return 5 < f.coast && f.coast < 26; },
             .draws = halfTurnDraws(3, 3)});
    scatter(s, rng,
            {.kind = ObjKind::Palm, .attempts = 100, .max = 6, .spacing = 16, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return f.jungle > 0.6; },
             .draws = palmDraws(11, 3)});
    if (rng.u() < 0.6)
        scatter(s, rng,
                {.kind = ObjKind::Boat, .attempts = 60, .max = 1, .spacing = 0, .x0 = 60, .w = 480,
                 .test = [](const Field& f) { return f.coast > 60; },
                 .draws = boatDraws(15, 3, 1)});
}

void buildVillage(Section& s, Rng& rng) {
    setParams(s, 0.6, 80, 70, 24, 0.9, 0.35);
    const double base = baseOf(s);
    // The side is settled once, before any blob, and mx only maps coordinates. Both sides
    // therefore take the same draws up to the houses.
    const bool right = rng.u() >= 0.5;
    // The shore, jungle and islet are laid out for a village on the left
    // and mirrored when it lies on the right.
    auto mx = [right](double x) { return right ? 600 - x : x; };
    const int shores = count(rng, 2, 3);
    // The previous centre, kept unmirrored because mx is applied when it is used.
    double Xp = 0, yp = 0;
    for (int i = 0; i < shores; ++i) {
        // One stretch of shore per slice of the 1120 units. With 3 stretches, i = 0 and a draw of
        // 0.5 the centre is about 227 from the start of the section.
        const double y = base + 40 + (0.3 + 0.4 * rng.u() + i) * 1120 / shores;
        const double R = 115 + 40 * rng.u();
        const double X = 10 + 120 * rng.u();
        const double dy = 180 * rng.u() - 90;
        const double dx = 60 * rng.u() - 30;
        add(s, mx(X), y, mx(X + dx), y + dy, R, Land);
        add(s, mx(X - 10), y, mx(X - 10), y, R - 30, Grass);
        // Joins each patch of grass to the one before it, so the village has continuous ground. R
        // is at least 115, so the radius runs from 65 up to the cap of 70.
        if (i > 0) add(s, mx(Xp - 10), yp, mx(X - 10), y, std::min(R - 50, 70.0), Grass);
        Xp = X;
        yp = y;
    }
    const int jungles = count(rng, 2, 2);
    for (int k = 0; k < jungles; ++k) {
        const double y = base + 150 + 900 * rng.u();
        const double r = 50 + 30 * rng.u();
        const double y2 = y + 160 * rng.u() - 80;
        // The second end is drawn before the first. Both lie between -40 and 10, at the field's
        // edge on the village side; mirrored, that is 590 to 640.
        const double x2 = 50 * rng.u() - 40;
        const double x1 = 50 * rng.u() - 40;
        add(s, mx(x1), y, mx(x2), y2, r, Jungle);
    }
    // The islet lies across the water, at 560 to 620 before mirroring.
    if (rng.u() < 0.6) {
        const double y = base + 300 + 600 * rng.u();
        const double r = 34 + 22 * rng.u();
        const double y2 = y + 120 * rng.u() - 60;
        const double x2 = 560 + 60 * rng.u();
        const double x1 = 560 + 60 * rng.u();
        add(s, mx(x1), y, mx(x2), y2, r, Land | Jungle);
    }
    // A common turn of up to half a radian either way, shared by houses and gardens so that they
    // line up.
    const double a0 = rng.u() - 0.5;
    const int houses = count(rng, 7, 14);
    std::vector<Obj> placed;
    // draws also copies each house into placed for the paths below. The copy is useful only if x
    // and y are already set when draws runs, and placed must outlive the scatter, as it is
    // captured by reference.
    scatter(s, rng,
            {.kind = ObjKind::House, .attempts = 600, .max = houses, .spacing = 24, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return f.grass > 0.9 && f.coast < -16; },
             .draws = [&placed, a0](Obj& o, Rng& r) {
                 o.seed = r.seed();
                 o.variant = static_cast<int>(4 * r.u());
                 const double h = r.u() >= 0.5 ? kHalfPi14 : 0;
                 const double j = 0.3 * r.u() - 0.15;
                 o.size = 9 + 4 * r.u();
                 o.angle = j + h + a0;
                 placed.push_back(o);
             }});
    // One chain of paths along the village, lowest house to highest.
    std::stable_sort(placed.begin(), placed.end(), [](const Obj& a, const Obj& b) { return a.y < b.y; });
    // Starts at 1 and looks back, so no path is made for zero houses or a single one.
    for (std::size_t k = 1; k < placed.size(); ++k) {
        Obj path{.kind = ObjKind::Path, .x = placed[k - 1].x, .y = placed[k - 1].y, .size = 3,
                 .x2 = placed[k].x, .y2 = placed[k].y};
        path.seed = rng.seed();
        s.objs.push_back(path);
    }
    // The count in .max is evaluated while the argument is built, so its draw comes before those
    // of the scatter. The limit is 2 to 4 gardens here, and the same order holds for the trees,
    // boats and net racks below.
    scatter(s, rng,
            {.kind = ObjKind::Garden, .attempts = 200, .max = count(rng, 3, 2), .spacing = 40, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return f.grass > 0.9 && f.coast < -20; },
             .draws = [a0](Obj& o, Rng& r) {
                 o.seed = r.seed();
                 o.variant = static_cast<int>(3 * r.u());
                 o.angle = 0.2 * r.u() - 0.1 + a0;
                 o.size = 10 + 5 * r.u();
             }});
    scatter(s, rng,
            {.kind = ObjKind::Tree, .attempts = 300, .max = count(rng, 5, 6), .spacing = 18, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return f.grass > 0.6 && f.coast < -8; },
             .draws = treeDraws(7, 4)});
    scatter(s, rng,
            {.kind = ObjKind::Palm, .attempts = 200, .max = 12, .spacing = 14, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return f.jungle > 0.5; },
             .draws = palmDraws(12, 4)});
    // Beach palms: 3 to 10 units inland and off the grass, so they stay out of the village proper.
    scatter(s, rng,
            {.kind = ObjKind::Palm, .attempts = 120, .max = 6, .spacing = 16, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return -10 < f.coast && f.coast < -3 && f.grass < 0.2; },
             .draws = palmDraws(10, 3)});
    const int jetties = count(rng, 2, 2);
    for (int i = 0; i < jetties; ++i) {
        // Each jetty has its own slice of the 760 units, so with 2 of them the slices are 380 long
        // and the jetties at least 152 apart.
        const double y = base + 220 + (0.2 + 0.6 * rng.u() + i) * 760 / jetties;
        const double dir = right ? -1 : 1;
        // Walks from the village edge towards open water. A start that is already wet comes back
        // as exactly 20 or 580 and fails the strict test that follows.
        const double shore = shoreFrom(s, right ? 580 : 20, y, dir);
        // Written as a negated range so that NaN is skipped too. The rest of this jetty's draws
        // are then not taken.
        if (!(20 < shore && shore < 580)) continue;
        Obj jetty{.kind = ObjKind::Jetty, .x = shore - 10 * dir, .y = y};
        jetty.size = (45 + 35 * rng.u()) + 10;
        jetty.angle = 0.24 * rng.u() - 0.12 + (right ? kPi14 : 0);
        jetty.variant = static_cast<int>(2 * rng.u());
        jetty.seed = rng.seed();
        s.objs.push_back(jetty);
        const double Lj = jetty.size, c = std::cos(jetty.angle), sn = std::sin(jetty.angle);
        const int boats = count(rng, 2, 1);
        // Counts down so that the last boat, k = 1, takes the positive side; a second one goes to
        // the other side of the jetty.
        for (int k = boats; k >= 1; --k) {
            const double side = k == 1 ? 1 : -1;
            const double off = side * (10 + 3 * rng.u());
            // Counted back from the jetty's tip: Lj + along runs from 0.4 of the length to 6 short
            // of the end. For a length of 70 that is 28 to 64.
            const double along = -0.6 * Lj + (0.6 * Lj - 6) * rng.u();
            Obj boat{.kind = ObjKind::Boat, .variant = 0};
            boat.seed = rng.seed();
            const double t = 0.2 * rng.u() - 0.1;
            boat.size = 10 + 3 * rng.u();
            // Moves along the jetty and then off to its side. The sine is subtracted for y because
            // angles turn in the picture, where y runs down, while stage y runs up.
            boat.x = jetty.x + (Lj + along) * c + off * sn;
            boat.y = jetty.y - (Lj + along) * sn + off * c;
            boat.angle = kHalfPi14 - jetty.angle + t;
            s.objs.push_back(boat);
        }
    }
    // The boats out on the water need both distance from the shore and depth, which keeps them out
    // of the shallows and away from the beach.
    scatter(s, rng,
            {.kind = ObjKind::Boat, .attempts = 120, .max = count(rng, 3, 2), .spacing = 60, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return f.coast > 40 && f.height < -0.25; },
             .draws = boatDraws(12, 4, 1)});
    // Net racks stand on dry beach, 5 to 14 units inland.
    scatter(s, rng,
            {.kind = ObjKind::NetRack, .attempts = 120, .max = count(rng, 2, 1), .spacing = 40, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return -14 < f.coast && f.coast < -5; },
             .draws = [](Obj& o, Rng& r) {
                 o.seed = r.seed();
                 o.angle = kPi14 * r.u();
                 o.size = 8;
             }});
    // Buoys float 10 to 40 units out. They take only a seed; the size is constant.
    scatter(s, rng,
            {.kind = ObjKind::Buoy, .attempts = 60, .max = 2, .spacing = 40, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return 10 < f.coast && f.coast < 40; },
             .draws = [](Obj& o, Rng& r) {
                 o.seed = r.seed();
                 o.size = 3.5;
             }});
}

}  // namespace gfx::w0
