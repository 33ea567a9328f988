// The Cloud Sea frame's own layers over the sky: haze streaks and rainbow
// arcs, the floating islands with their shadows and islets, the needles'
// lamps, rope bridges and moored airships, and the bird flocks. Each layer
// first collects its records from hashes of the level and grid cells, so
// two tiles that reach the same cell see the same record, then draws them.
#include <algorithm>
#include <cmath>

#include "art/ground/w8_internal.h"
#include "gfx/core/paintkit.h"

namespace gfx::w8 {

namespace {

// Builds and paints the layers over the sky in pairs: a collector turns the context into records,
// and a drawer turns those into cairo calls. Records hold stage coordinates, where y grows upward,
// and each drawer converts y with tileY when it paints. The islands' list feeds two later steps,
// as drawIslands paints it and needleExtras reads it to find piers and bridge partners, so it has
// to be collected first. What kind of object a cell holds depends on the section mix at the
// object's own height.
constexpr u32 kBand[7] = {0xa04848, 0xa87040, 0xa09a48, 0x5a9050, 0x4a70a0, 0x5a50a0, 0x7a4a98};

// The cells of a grid of `step` units whose objects can reach the tile.
template <class F>
void forCells(const Ctx& ctx, double step, F&& f) {
    // Visits the cells from 260 below baseY to 660 above it, both ends included. With baseY 0 and
    // step 340 that is cells -1, 0 and 1. An object that reaches farther than these margins would
    // be cut at a tile's edge.
    for (int k = floorDiv(ctx.baseY - 260, step), last = floorDiv(ctx.baseY + 660, step); k <= last; ++k) f(k);
}

// Leaves an ellipse as the current path. The scaling is undone before the caller paints, so
// outlines keep an even width; neither radius may be zero, as cairo cannot invert such a scale.
void ellipse(cairo_t* cr, double cx, double cy, double angle, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// A small island whose one boulder and one tree or pine are sized from it, so the whole scales
// together. ty is already a tile coordinate.
void islet(cairo_t* cr, double x, double ty, double size, u32 seed) {
    underbelly(cr, x, ty, size, seed, 5, 0x6a5a50, 1, 0.62);
    islandTop(cr, x, ty, size, seed, 0x5a7a40, 0.85);
    grassTexture(cr, x, ty, size, seed, 0x5a7a40);
    boulder(cr, x + 0.25 * size, ty + 0.1 * size, 0.22 * size);
    if (hash01(seed >> 6) < 0.7)
        tree(cr, x - 0.2 * size, ty - 0.2 * size, 0.35 * size, seed);
    else
        pine(cr, x - 0.2 * size, ty - 0.15 * size, 0.32 * size);
}

void lamps(cairo_t* cr, const Ctx& ctx, const Lamp& l) {
    // (ox, oy) is square to the pier and 7 long, half the deck's width, so the two lamps sit at
    // the corners of its end. At angle 0 they are straight above and below the point.
    const double px = l.x, py = ctx.tileY(l.y), ox = 7 * std::sin(l.angle), oy = -7 * std::cos(l.angle);
    cairo_save(cr);
    // Adding light brightens what lies beneath instead of covering it. The surrounding save and
    // restore keep this operator from leaking into later layers.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (double side : {1.0, -1.0}) {
        cairo_new_path(cr);
        gfx::pk::glowDot(cr, px + side * ox, py + side * oy, 11, 0xa86a2c, 0.55);
        gfx::pk::glowDot(cr, px + side * ox, py + side * oy, 2.2, 0xffd890, 0.9);
    }
    cairo_restore(cr);
}

void bridge(cairo_t* cr, const Ctx& ctx, const Bridge& b) {
    const double ax = b.a.x, ay = ctx.tileY(b.a.y), dx = b.b.x - ax, dy = ctx.tileY(b.b.y) - ay;
    const double L = std::hypot(dx, dy);
    // Nearly coincident ends have no usable direction, and the next line divides by L.
    if (L < 1) return;
    // The first end is the left needle of a pair, so dx is positive and this normal points down
    // the tile; the bridge therefore hangs downward.
    const double nx = -dy / L, ny = dx / L, sag = 0.06 * L;
    // A rope from A + o to B + o bowed by `bow` along the normal.
    auto rope = [&](double ox, double oy, double bow) {
        cairo_new_path(cr);
        cairo_move_to(cr, ax + ox, ay + oy);
        cairo_curve_to(cr, ax + dx / 3 + ox + nx * bow, ay + dy / 3 + oy + ny * bow, ax + 2 * dx / 3 + ox + nx * bow,
                       ay + 2 * dy / 3 + oy + ny * bow, ax + dx + ox, ay + dy + oy);
    };
    // The shadow is the same curve moved by (18, 26) and drawn wider, before the planks that may
    // cross it.
    rope(18, 26, sag);
    stroke(cr, 5, 0x06040c, 0.25);
    // Planks lie about 4.5 apart and none sits on either end: a length of 45 gives m = 10 and nine
    // planks.
    const int m = static_cast<int>(std::floor(L / 4.5));
    for (int j = 1; m > 1 && j < m; ++j) {
        const double t = static_cast<double>(j) / m, bow = 4 * t * (1 - t) * sag;
        const double cx = ax + dx * t + nx * bow, cy = ay + dy * t + ny * bow;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 3.2 * nx, cy - 3.2 * ny);
        cairo_line_to(cr, cx + 3.2 * nx, cy + 3.2 * ny);
        stroke(cr, 2.6, j % 2 ? 0x8a6a4a : 0x725638, 1);
    }
    // The hand ropes come last and run at 3.4 to either side, just outside the planks' half length
    // of 3.2.
    for (double side : {-1.0, 1.0}) {
        rope(3.4 * side * nx, 3.4 * side * ny, sag);
        stroke(cr, 0.8, 0x3a2a1a, 0.9);
    }
}

// Draws the ship in a frame with the nose along +x, from back to front: shadow, fins, hull, seams,
// ribs and sheen. The shadow is laid before the frame is turned, so its offset of (26, 38) is the
// same for any heading.
void airship(cairo_t* cr, const Ctx& ctx, const Airship& s) {
    const double cx = s.centre.x, cy = ctx.tileY(s.centre.y), L = s.halfLength, W = s.halfWidth;
    const u32 c = s.colour;
    ellipse(cr, cx + 26, cy + 38, s.heading, L, W);
    fill(cr, 0x06040c, 0.3);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, s.heading);
    // The fins mirror each other about the axis and are painted before the hull, which hides their
    // roots.
    for (double t : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, -0.7 * L, 0.4 * W * t);
        cairo_line_to(cr, -1.1 * L, 1.1 * W * t);
        cairo_line_to(cr, -1.05 * L, 0.2 * W * t);
        cairo_close_path(cr);
        fill(cr, gfx::pk::dark(c, 0.35), 1, true);
        stroke(cr, 0.7, 0x1e1418, 0.8);
    }
    ellipse(cr, 0, 0, 0, L, W);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -W, 0, W);
    gfx::pk::stop(g, 0, gfx::pk::light(c, 0.3), 1);
    gfx::pk::stop(g, 0.45, c, 1);
    gfx::pk::stop(g, 1, gfx::pk::dark(c, 0.55), 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    stroke(cr, 0.9, 0x1e1418, 0.9);
    // Seams are plotted on a unit hull so that one formula fits any length and width. The scale is
    // dropped before stroking, or the lines would be thicker along the ship than across it. The
    // middle one, b = 0, is straight.
    for (int b = -2; b <= 2; ++b) {
        cairo_save(cr);
        cairo_scale(cr, L, W);
        cairo_new_path(cr);
        cairo_move_to(cr, -0.97, 0.22 * b);
        cairo_curve_to(cr, -0.5, 0.38 * b, 0.5, 0.38 * b, 0.97, 0.22 * b);
        cairo_restore(cr);
        stroke(cr, 0.5, gfx::pk::dark(c, 0.4), 0.6);
    }
    cairo_new_path(cr);
    for (int k = -3; k <= 3; ++k) {
        // Half the ellipse's height at that station, so ribs end on the outline: at u = 0.72 it is
        // 0.69 W. The max comes into play only if more or wider spaced ribs push u past 1.
        const double u = 0.24 * k, hk = W * std::sqrt(std::max(0.0, 1 - u * u));
        cairo_move_to(cr, u * L, -hk);
        cairo_line_to(cr, u * L, hk);
    }
    stroke(cr, 0.5, 0x2a1c18, 0.45);
    ellipse(cr, -0.1 * L, -0.45 * W, 0, 0.55 * L, 0.18 * W);
    fill(cr, gfx::pk::light(c, 0.5), 0.35);
    cairo_restore(cr);
}

}  // namespace

// Offers one streak per cell of 110 and keeps it where the mix at its own height draws Rainbow.
// Testing the streak's height and not the tile's makes neighbouring tiles agree on it.
std::vector<Streak> hazeStreaks(const Ctx& ctx) {
    std::vector<Streak> out;
    forCells(ctx, 110, [&](int k) {
        const u32 h = scramble(word(k) * kA ^ ctx.seed ^ 0x31f6c217u);
        const double y = (k + hash01(h)) * 110;
        if (ctx.at(y, 300).pick(hash01(h * 7)) != Rainbow) return;
        out.push_back({.cell = k,
                       .x = 600 * hash01(h >> 4),
                       .y = y,
                       .angle = (hash01(h >> 16) - 0.5) * 0.3,
                       .sx = 80 + 90 * hash01(h >> 8),
                       .sy = 6 + 6 * hash01(h >> 12)});
    });
    return out;
}

void drawHaze(cairo_t* cr, const Ctx& ctx, const std::vector<Streak>& streaks) {
    for (const Streak& s : streaks) {
        cairo_save(cr);
        cairo_translate(cr, s.x, ctx.tileY(s.y));
        cairo_rotate(cr, s.angle);
        cairo_scale(cr, s.sx, s.sy);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // Built and filled inside the scaled frame, so the unit gradient stretches with the
        // ellipse. It reaches zero opacity at the rim, which leaves no visible edge.
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        gfx::pk::stop(g, 0, 0xa494b0, 0.32);
        gfx::pk::stop(g, 0.6, 0xa494b0, 0.14);
        gfx::pk::stop(g, 1, 0xa494b0, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_restore(cr);
    }
}

std::vector<Arc> rainbowArcs(const Ctx& ctx) {
    std::vector<Arc> out;
    // Starts at least one whole section below the tile and takes four, as an arc can reach into
    // neighbouring sections. With baseY 500 these are sections -1 to 2.
    const int first = floorDiv(ctx.baseY - 1200, 1200);
    for (int s = first; s <= first + 3; ++s) {
        if (ctx.sectionKind(s) != Rainbow) continue;
        const u32 h = scramble(ctx.seed ^ word(s) * kA ^ 0x5296b52du);
        const double d = 80 * hash01(h >> 3);
        out.push_back({.section = s,
                       .cx = (h & 1) ? -120 - d : 720 + d,
                       .cy = 1200.0 * s + 600,
                       .radius = 400 + 60 * hash01(h >> 9)});
    }
    return out;
}

void drawArcs(cairo_t* cr, const Ctx& ctx, const std::vector<Arc>& arcs) {
    for (const Arc& a : arcs) {
        const double cy = ctx.tileY(a.cy), R = a.radius;
        // Skips a ring that lies wholly above or below the tile, with 10 units to spare for the
        // width of the strokes. For example, cy = -500 and R = 450 end at -50, so nothing would
        // show.
        if (R + cy < -10 || cy - R > 410) continue;
        // Bands are 8 wide but 7 apart, so they overlap by one and leave no gaps. The first colour
        // is the outermost; full circles are drawn, of which the tile shows a part.
        for (int b = 0; b < 7; ++b) {
            cairo_new_path(cr);
            cairo_arc(cr, a.cx, cy, R - 7 * b, 0, 2 * kPi);
            stroke(cr, 8, kBand[b], 0.16);
        }
        cairo_new_path(cr);
        // A wide, faint glow from R - 85 to R - 55, inside the innermost band, which ends at R -
        // 46.
        cairo_arc(cr, a.cx, cy, R - 70, 0, 2 * kPi);
        stroke(cr, 30, 0x9a8aa8, 0.08);
    }
}

std::vector<Island> islands(const Ctx& ctx) {
    std::vector<Island> out;
    forCells(ctx, 340, [&](int k) {
        const u32 K = word(k) * kA;
        // The height stays within the middle half of the cell, 85 to 255 of 340, so base heights
        // in neighbouring cells are at least 170 apart. Height, kind and shape use different
        // salts, so that one does not dictate another.
        const double y = (k + 0.25 + 0.5 * hash01(scramble((ctx.seed + 0xabc) ^ K ^ 0xf0b6dbebu))) * 340;
        const int kind = ctx.at(y, 300).pick(hash01(scramble(ctx.seed ^ K ^ 0x070d439cu)));
        const u32 hI = scramble(ctx.seed ^ K ^ 0x1d63ab4du);
        // Cell parity swaps sides, so successive islands alternate between left and right instead
        // of piling up on one.
        const bool odd = (k & 1) != 0;
        switch (kind) {
            case Isles: {
                const double x = (odd ? 120 : 380) + 100 * hash01(hI >> 4), size = 72 + 34 * hash01(hI);
                out.push_back({x, y, size, GrassIsland, hI, k});
                if (hash01(hI >> 8) < 0.7) {
                    const double d = 60 * hash01(hI >> 12);
                    // The companion goes to the side its island leaves free, beyond the edge by 70
                    // or more. An odd cell with x = 150, size 80 and d = 30 puts it at 330.
                    out.push_back({.x = odd ? x + size + 70 + d : x - size - 70 - d,
                                   .y = y + 70 + 60 * (hash01(hI >> 14) - 0.5),
                                   .size = 20 + 12 * hash01(hI >> 16),
                                   .kind = Islet,
                                   .seed = hI * 7 + 1,
                                   .cell = k});
                }
                break;
            }
            case Rift:
                if (hash01(hI) < 0.6)
                    out.push_back({.x = riftCentre(ctx, y) + 20 * (hash01(hI >> 4) - 0.5),
                                   .y = y,
                                   .size = 26 + 14 * hash01(hI >> 7),
                                   .kind = Islet,
                                   .seed = hI,
                                   .cell = k});
                break;
            case Needles:
                out.push_back({.x = 90 + 140 * hash01(hI >> 9),
                               .y = y + 50 * (hash01(hI >> 3) - 0.5),
                               .size = 32 + 12 * hash01(hI >> 12),
                               .kind = NeedleIsland,
                               .seed = hI,
                               .cell = k});
                // The right-hand needle of the pair, 70 to 110 above the cell's base height.
                // needleExtras recognises it by this seed, hI * 5 + 3, so changing the formula
                // here alone would remove the bridges.
                out.push_back({.x = 370 + 140 * hash01(hI >> 15),
                               .y = y + 90 - 40 * (hash01(hI >> 6) - 0.5),
                               .size = 30 + 14 * hash01(hI >> 18),
                               .kind = NeedleIsland,
                               .seed = hI * 5 + 3,
                               .cell = k});
                break;
            case Farms:
                out.push_back({.x = (odd ? 170 : 360) + 70 * hash01(hI >> 4),
                               .y = y,
                               .size = 92 + 26 * hash01(hI),
                               .kind = FarmIsland,
                               .seed = hI,
                               .cell = k});
                break;
            default:  // the open kinds hold no island
                break;
        }
    });
    // Islands higher on the tile come first, so lower ones are painted over them. The ties on x
    // and seed matter because std::sort does not keep the order of equals, and tiles must overlap
    // islands the same way.
    std::sort(out.begin(), out.end(), [](const Island& a, const Island& b) {
        if (a.y != b.y) return a.y > b.y;
        if (a.x != b.x) return a.x < b.x;
        return a.seed < b.seed;
    });
    return out;
}

void drawIslands(cairo_t* cr, const Ctx& ctx, const std::vector<Island>& sorted) {
    // All shadows are laid before any island, so none falls across a neighbour's top. A needle's
    // is thrown 2.6 times as far, in keeping with its deeper rock.
    for (const Island& i : sorted) {
        const double m = i.kind == NeedleIsland ? 2.6 : 1;
        blobPath(cr, i.x + 0.5 * m * i.size, ctx.tileY(i.y) + 0.7 * m * i.size, i.size, i.seed, 0.92, 1.0);
        fill(cr, 0x08060e, 0.28);
    }
    for (const Island& i : sorted) {
        const double ty = ctx.tileY(i.y);
        // The kit leaves its line caps set; the frame's later strokes keep the defaults.
        cairo_save(cr);
        switch (i.kind) {
            case NeedleIsland: needle(cr, i.x, ty, i.size, i.seed); break;
            case FarmIsland: farmIsland(cr, i.x, ty, i.size, i.seed); break;
            case GrassIsland: grassIsland(cr, i.x, ty, i.size, i.seed); break;
            default: islet(cr, i.x, ty, i.size, i.seed); break;
        }
        cairo_restore(cr);
    }
}

// Returns one dressing per needle, in the order of the list; bridges and airships may stay empty.
// It needs the full list from islands, as a partner is looked up there.
std::vector<NeedleDressing> needleExtras(const std::vector<Island>& sorted) {
    std::vector<NeedleDressing> out;
    for (const Island& n : sorted) {
        if (n.kind != NeedleIsland) continue;
        NeedleDressing d;
        // The radius equals the pier's end, size + 30. pierAngle is measured with y down, hence
        // the minus on y: size 40 and an angle of pi / 2 put the lamps 70 below the centre in
        // stage terms.
        const double a = pierAngle(n.seed), R = 30 + n.size;
        d.lamp = {.x = n.x + R * std::cos(a), .y = n.y - R * std::sin(a), .angle = a};
        // Only the left needle of a pair can find a partner. For the right one, 25 * hI + 18 would
        // have to equal hI in 32 bits, which is impossible because 24 * hI + 18 is never a
        // multiple of 8. So no bridge is stored twice.
        if (hash01(n.seed >> 25) < 0.65)
            for (const Island& p : sorted)
                // The partner by its seed, and from the same cell: a seed met
                // again in a far cell would string a bridge across the field.
                if (&p != &n && p.kind == NeedleIsland && p.seed == n.seed * 5 + 3 && p.cell == n.cell)
                    d.bridges.push_back({.a = {n.x, n.y}, .b = {p.x, p.y}, .cell = n.cell});
        if (hash01(n.seed >> 23) < 0.7) {
            const double sd = hash01(n.seed >> 27) < 0.5 ? 1 : -1;
            // The berth is 8 short of the pier's end and 24 to one side, chosen by sd. With half
            // the deck at 7 and a hull half width of up to 15, at least 2 units stay between them.
            // The offset is in tile terms, so y is flipped when stored.
            const double dx = (R - 8) * std::cos(a) - 24 * sd * std::sin(a);
            const double dy = (R - 8) * std::sin(a) + 24 * sd * std::cos(a);
            d.airships.push_back({.centre = {n.x + dx, n.y - dy},
                                  .heading = a + kPi,
                                  .colour = hash01(n.seed >> 2) < 0.5 ? 0x9a5e48u : 0x6e6a8au,
                                  .halfLength = 34 + 10 * hash01(n.seed >> 7),
                                  .halfWidth = 12 + 3 * hash01(n.seed >> 11)});
        }
        out.push_back(std::move(d));
    }
    return out;
}

// Bridges run from centre to centre, so they need the islands painted beforehand; otherwise the
// tops would cover their ends.
void drawNeedleExtras(cairo_t* cr, const Ctx& ctx, const std::vector<NeedleDressing>& extras) {
    for (const NeedleDressing& d : extras) {
        lamps(cr, ctx, d.lamp);
        for (const Bridge& b : d.bridges) bridge(cr, ctx, b);
        for (const Airship& s : d.airships) airship(cr, ctx, s);
    }
}

std::vector<Flock> flocks(const Ctx& ctx) {
    std::vector<Flock> out;
    forCells(ctx, 520, [&](int k) {
        const u32 h = scramble(word(k) * kA ^ ctx.seed ^ 0x1156cf01u);
        const double y = (k + 0.2 + 0.6 * hash01(h)) * 520;
        const int kind = ctx.at(y, 300).pick(hash01(h * 3));
        // No birds over Thunder or Cyclone, and elsewhere about three cells in ten stay empty as
        // well.
        if (kind == Thunder || kind == Cyclone || hash01(h >> 22) < 0.3) return;
        Flock f;
        f.cell = k;
        const double lx = 100 + 400 * hash01(h >> 5);
        const int n = flockBirds(hash01(h >> 9));
        // Up the tile, give or take 0.6 radians.
        f.heading = (hash01(h >> 13) - 0.5) * 1.2 - kPi / 2;
        const double fx = std::cos(f.heading), fy = std::sin(f.heading);
        const double sx = std::cos(f.heading + kPi / 2), sy = std::sin(f.heading + kPi / 2);
        for (int j = 0; j < n; ++j) {
            // Rank within the V: bird 0 leads, 1 and 2 form the first rank, 3 and 4 the second, on
            // alternating sides. Each rank is 9 farther back and 7 farther out, so bird 3 flies 18
            // behind and 14 to the side.
            const int r = (j + 1) >> 1;
            const double g = j % 2 ? 1 : -1;
            // Tile offsets (y down) turned into stage offsets (y up).
            const double ox = -9 * r * fx + 7 * r * g * sx, oy = -9 * r * fy + 7 * r * g * sy;
            f.birds.push_back({lx + ox, y - oy});
        }
        out.push_back(std::move(f));
    });
    return out;
}

void drawFlocks(cairo_t* cr, const Ctx& ctx, const std::vector<Flock>& all) {
    for (const Flock& f : all) {
        const double fx = std::cos(f.heading), fy = std::sin(f.heading);
        const double wx = 4.2 * std::cos(f.heading + kPi / 2), wy = 4.2 * std::sin(f.heading + kPi / 2);
        // The first pass draws the flock's shadow, moved by (30, 42), and the second the birds
        // above it. Each pass is one stroke, so overlapping wings do not darken the shadow.
        for (int pass = 0; pass < 2; ++pass) {
            const double ox = pass == 0 ? 30 : 0, oy = pass == 0 ? 42 : 0;
            cairo_new_path(cr);
            for (const Point& b : f.birds) {
                const double bx = b.x + ox, by = ctx.tileY(b.y) + oy;
                // Wing tips lie 4.2 to either side and 2 behind the body, which makes each bird a
                // shallow V pointing along its heading.
                cairo_move_to(cr, bx + wx - 2 * fx, by + wy - 2 * fy);
                cairo_line_to(cr, bx, by);
                cairo_line_to(cr, bx - wx - 2 * fx, by - wy - 2 * fy);
            }
            if (pass == 0)
                stroke(cr, 1.1, 0x06040c, 0.25);
            else
                stroke(cr, 1.1, 0x241a24, 0.85);
        }
    }
}

}  // namespace gfx::w8
