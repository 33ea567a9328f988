// The hive's overlay layers: glows in the tunnels, fungus, insects caught
// in resin, arches and threads over the abyss, cocoon webs and veins. Each
// is made per 400-unit band from the level state alone, so a tile and its
// neighbours make the same objects and the same choices; the cover mask of
// the tile painter trims what spills into another kind.
#include <algorithm>
#include <vector>

#include "art/ground/w9_internal.h"

namespace gfx::w9 {

namespace {

// Each painter seeds its own number stream from the level seed, one of these salts, the band and a
// tag, so extra draws in one layer don't move the objects of another. Changing a salt rearranges
// that layer in every level.
constexpr u32 kTunnelSalt = 0x05A6158A, kFungusSalt = 0x05A61396, kResinSalt = 0x05A61526,
              kArchSalt = 0x05A6145E, kThreadSalt = 0x05A61468, kCocoonSalt = 0x05A613FA, kVeinSalt = 0x05A614C2;

// The count of five is repeated in paintFungus, in both floor(5 * next()) % 5 picks. Change the
// array and those two expressions together, or some colours go unused or the index runs past the
// end.
constexpr u32 kCaps[5] = {0x5A3A72, 0x3A6466, 0x74562E, 0x6A3040, 0x4A4A6A};

// Carries no hint of its axes. The drawing code here fills it with page coordinates, where Y =
// p.top - y grows downward, while positions are chosen in level coordinates, where y grows upward.
struct P2 {
    double x, y;
};
P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }
P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
P2 operator*(double k, P2 a) { return {k * a.x, k * a.y}; }

// Unpacks 0xRRGGBB into the 0 to 1 channels cairo expects: 0x5A3A72 gives 90/255, 58/255 and
// 114/255. The source stays set on cr after the call, and several painters rely on that for the
// fills or strokes that follow.
void src(cairo_t* cr, u32 c, double alpha = 1) {
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, alpha);
}
// The glows end on a stop with alpha 0. Under the ADD operator that adds nothing, so they fade out
// at the rim without an edge.
void stop(cairo_pattern_t* p, double offset, u32 c, double alpha = 1) {
    cairo_pattern_add_color_stop_rgba(p, offset, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                                      alpha);
}
// Fills the current path with a pattern and releases it.
void fillWith(cairo_t* cr, cairo_pattern_t* p, bool preserve = false) {
    cairo_set_source(cr, p);
    // With preserve the path survives the fill, so the caller can outline the same shape with
    // stroke() or clip to it. Without it the path is gone.
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    // cairo_set_source holds its own reference, so this only gives up the caller's. The caller
    // must not use the pattern after the call.
    cairo_pattern_destroy(p);
}
// Only appends to the path. Without the new sub-path, cairo_arc would join a leftover current
// point to the circle with a straight line. Callers clear the path themselves, or rely on the fill
// before having emptied it.
void disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
}
// Drops whatever path is in progress, so it can't be called between building a shape and filling
// it. It also leaves its own colour as the source.
void fillDisc(cairo_t* cr, double x, double y, double r, u32 c, double alpha = 1) {
    cairo_new_path(cr);
    disc(cr, x, y, r);
    src(cr, c, alpha);
    cairo_fill(cr);
}
void moveTo(cairo_t* cr, P2 p) { cairo_move_to(cr, p.x, p.y); }
void lineTo(cairo_t* cr, P2 p) { cairo_line_to(cr, p.x, p.y); }
void curveTo(cairo_t* cr, P2 a, P2 b, P2 c) { cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y); }

u32 dark(u32 c, double t) { return cmix(c, 0x000000, t); }
u32 pale(u32 c, double t) { return cmix(c, 0xC8BCC0, t); }

// A stream that counts what it gives into a log.
struct Counted {
    Stream stream;
    // Null when no log is wanted. The draws are the same either way, so logging can't change the
    // picture.
    int* count;
    double operator()() {
        if (count) ++*count;
        return stream();
    }
};
// Equal seed, salt, band and tag start the same stream, which is how two tiles that both paint a
// band agree on its objects. Pass the result on by reference: a copy would hand out numbers the
// original gives again.
Counted streamOf(const Painter& p, u32 salt, int band, u32 tag, int* count) {
    return {Stream(layerSeed(p.plan->seed, salt, band, tag)), count};
}
int* valuesOf(LayerLog* log) { return log ? &log->values : nullptr; }
void drew(LayerLog* log) {
    if (log) ++log->drawn;
}

// Where a channel's centre lies at depth v, from its pair measured at x = 0.
double centreOf(const Channel& ch) { return -ch.offset * std::sqrt(1 + ch.slope * ch.slope); }
// Compares offsets as a fraction of the half width, so a wide tunnel can win over a closer narrow
// one; a tie goes to the first. Offsets 40 and 22 with half widths 30 and 14 give 1.33 against
// 1.57, so the first is taken. The result refers into p: with a temporary pair, read or copy it
// within the same expression.
const Channel& nearerTunnel(const ChannelPair& p) {
    return std::fabs(p.second.offset) / p.second.halfWidth < std::fabs(p.first.offset) / p.first.halfWidth ? p.second
                                                                                                           : p.first;
}
// Compares the distance to the bank instead, negative inside the river. The numbers used for
// nearerTunnel, 40 - 30 = 10 against 22 - 14 = 8, pick the second channel here. The result refers
// into p as well.
const Channel& nearerRiver(const ChannelPair& p) {
    return std::fabs(p.second.offset) - p.second.halfWidth < std::fabs(p.first.offset) - p.first.halfWidth ? p.second
                                                                                                         : p.first;
}

// A point of a cubic and its derivative.
P2 bezier(P2 a, P2 b, P2 c, P2 d, double t) {
    const double u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}
// Not normalised, and zero at t = 0 when a equals b, so a caller that wants a direction must guard
// its division.
P2 bezierSlope(P2 a, P2 b, P2 c, P2 d, double t) {
    const double u = 1 - t;
    return 3 * u * u * (b - a) + 6 * u * t * (c - b) + 3 * t * t * (d - c);
}

}  // namespace

// Unsigned arithmetic wraps by definition, and the cast gives negative bands seeds of their own:
// tile 0 also paints band -1, which enters as 0xFFFFFFFF. Any change to the constants or to the
// order of band and tag rearranges every layer in this namespace that seeds through it.
u32 layerSeed(u32 s, u32 salt, int band, u32 tag) {
    const u32 h = ((s + salt) ^ 0x811C9DC5u) * 0x01000193u;
    return finish(combine(combine(h, static_cast<u32>(band)), tag));
}

// Makes five tries per band. Each takes two values for its place and a third for the radius only
// after passing both tests, so a rejected try shifts the values of the later ones. Neighbouring
// tiles still agree, since the tests depend on the point and the level state.
void paintTunnelGlows(const Painter& p, int band, LayerLog* log) {
    cairo_t* cr = p.cr;
    const u32 s = p.plan->seed;
    Counted next = streamOf(p, kTunnelSalt, band, 13, valuesOf(log));
    // Two phases from 0 to 6.28 taken from overlapping bits of the level seed, not from the
    // stream, so the curve below is one continuous line across all bands.
    const double a = 6.28 * (s & 0xFFFF) / 65535, c = 6.28 * ((s >> 5) & 0xFFFF) / 65535;
    cairo_save(cr);
    // ADD lets the glow brighten what is already painted. The restore at the end brings back the
    // caller's operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int i = 0; i < 5; ++i) {
        // Depth v runs opposite to y. The channel functions take v, share() takes y, and drawing
        // uses p.top - y.
        const double y = 400.0 * band + 400 * next(), v = -y;
        // On the first tunnel's green centre vein, jittered.
        const double x =
            300 + 150 * std::sin(v / 430 + a) + 55 * std::sin(v / 167 + c) - 6 * std::sin(v / 37) + (6 * next() - 3);
        if (share(*p.plan, Tunnels, x, y) < 0.01) continue;
        // Measures the point against the real tunnel: one more than 10 units off the centre of the
        // nearer tunnel is dropped, so a glow can't land on a wall or beside the tunnel it belongs
        // to.
        if (std::fabs(nearerTunnel(tunnelPair(x, v, s)).offset) > 10) continue;
        const double r = 7 + 6 * next();
        const double Y = p.top - y;
        cairo_pattern_t* g = cairo_pattern_create_radial(x, Y, 0, x, Y, r);
        stop(g, 0, 0x9AE8A0, 0.7);
        stop(g, 0.25, 0x3A9A50, 0.45);
        stop(g, 1, 0x000000, 0);
        cairo_new_path(cr);
        disc(cr, x, Y, r);
        fillWith(cr, g);
        drew(log);
    }
    cairo_restore(cr);
}

// Makes six tries per band, each taking its four values before either test. A band therefore uses
// exactly 24 values, and a rejected insect doesn't shift the others.
void paintResinInsects(const Painter& p, int band, LayerLog* log) {
    cairo_t* cr = p.cr;
    const u32 s = p.plan->seed;
    Counted next = streamOf(p, kResinSalt, band, 11, valuesOf(log));
    for (int i = 0; i < 6; ++i) {
        const double y = 400.0 * band + 400 * next(), v = -y;
        // Measured at x = 0 because centreOf needs it so. The channel is copied, since nearerRiver
        // returns a reference into the temporary pair.
        const Channel ch = nearerRiver(riverPair(0, v, s));
        const double w = ch.halfWidth;
        // Keeps the insect within half a half-width of the centre line: with w = 40 that is at
        // most 20 units to either side along x.
        const double x = centreOf(ch) + (next() - 0.5) * w;
        const double turn = 2 * kPi * next(), S = 4 + 3 * next();
        if (share(*p.plan, Resin, x, y) < 0.01) continue;
        // Measures again at the chosen x, where the nearer river may be the other one or the
        // centre may have been estimated badly. Points too far from a centre are dropped.
        if (std::fabs(nearerRiver(riverPair(x, v, s)).offset) > 0.7 * w) continue;
        cairo_save(cr);
        cairo_translate(cr, x, p.top - y);
        cairo_rotate(cr, turn);
        src(cr, 0x1A0804, 0.5);
        // The scale lasts only while the ellipse is built. The path outlives the restore, because
        // cairo doesn't keep it in the saved state, and the head and legs are then drawn unscaled.
        cairo_save(cr);
        cairo_scale(cr, 0.7 * S, S);
        cairo_new_path(cr);
        disc(cr, 0, 0.3, 1);
        cairo_restore(cr);
        cairo_fill(cr);
        // The head just overlaps the body. With S = 5 the body starts at 1.5 - 5 = -3.5 and the
        // head ends at -5.25 + 2 = -3.25. The fill before emptied the path, so no new path is
        // needed.
        disc(cr, 0, -1.05 * S, 0.4 * S);
        cairo_fill(cr);
        cairo_set_line_width(cr, 0.8);
        // Three legs to a side, still in the half-transparent body colour. The 0.3 * S added to
        // the outer ends sweeps them all towards the tail.
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, -0.5 * S, 0.5 * k * S);
            cairo_line_to(cr, -1.3 * S, 0.7 * k * S + 0.3 * S);
            cairo_move_to(cr, 0.5 * S, 0.5 * k * S);
            cairo_line_to(cr, 1.3 * S, 0.7 * k * S + 0.3 * S);
        }
        cairo_stroke(cr);
        fillDisc(cr, -0.25 * S, -0.2 * S, 0.25 * S, 0xD09040, 0.25);
        cairo_restore(cr);
        drew(log);
    }
}

// A cluster's place and all its caps are drawn from the stream before the region test; threads,
// colours, gills and spots only after it. Adding a draw anywhere changes every cluster that
// follows in the band.
void paintFungus(const Painter& p, int band, LayerLog* log) {
    cairo_t* cr = p.cr;
    Counted next = streamOf(p, kFungusSalt, band, 3, valuesOf(log));
    struct Cap {
        double x, y, r;
    };
    // Gives 5 to 7 clusters. The remainder guards the top end: a draw of exactly 1 would give 3,
    // and % 3 turns it into 0. The other counts in these painters use the same pattern.
    const int clusters = static_cast<int>(std::floor(3 * next())) % 3 + 5;
    std::vector<Cap> caps;
    for (int k = 0; k < clusters; ++k) {
        const double cx = 20 + 560 * next(), cy = 400.0 * band + 400 * next();
        const u32 q = kCaps[static_cast<int>(std::floor(5 * next())) % 5];
        const bool glowing = next() < 0.45;
        const int m = static_cast<int>(std::floor(9 * next())) % 9 + 4;
        const double R = 26 + 34 * next();
        caps.clear();
        for (int i = 0; i < m; ++i) {
            // The square root spreads the caps evenly over the disc's area; a plain factor would
            // crowd them at the centre.
            const double angle = 2 * kPi * next(), d = R * std::sqrt(next());
            // Caps shrink towards the rim, down to 0.35 of their size. With R = 40, d = 20 and a
            // middle draw, r = 20 * (1 - 0.325) = 13.5.
            const double r = (16 + 8 * next()) * (1 - 0.65 * d / R);
            caps.push_back({cx + d * std::cos(angle), cy + d * std::sin(angle), r});
        }
        // Only the centre is tested, so a cluster is painted whole or not at all.
        if (share(*p.plan, Fungus, cx, cy) <= 0.01) continue;
        // Smallest first, so the large caps near the centre are painted over the small ones at the
        // rim. The stems below and the log's use of front() rely on this order too; front() is
        // valid because a cluster has at least four caps.
        std::sort(caps.begin(), caps.end(), [](const Cap& a, const Cap& b) { return a.r < b.r; });
        drew(log);
        if (log) log->smallestCap = std::min(log->smallestCap, caps.front().r);
        // Mycelium: fourteen wandering threads from the cluster's centre.
        cairo_new_path(cr);
        cairo_set_line_width(cr, 0.6);
        // All fourteen threads form one path and are stroked once, so the transparent colour
        // doesn't darken where they cross. Each heading turns by at most 0.6 radians per step,
        // which makes the threads wander without sharp kinks.
        for (int t = 0; t < 14; ++t) {
            double x = cx, Y = p.top - cy, heading = 2 * kPi * next();
            cairo_move_to(cr, x, Y);
            for (int seg = 0; seg < 6; ++seg) {
                heading += 1.2 * next() - 0.6;
                const double len = 10 + 10 * next();
                x += len * std::cos(heading);
                Y += len * std::sin(heading);
                cairo_line_to(cr, x, Y);
            }
        }
        src(cr, 0x9A8EA4, 0.3);
        cairo_stroke(cr);
        // Stems between the caps, smallest to largest.
        cairo_set_line_width(cr, 0.8);
        for (std::size_t i = 0; i + 1 < caps.size(); ++i) {
            const double x1 = caps[i].x, Y1 = p.top - caps[i].y, x2 = caps[i + 1].x, Y2 = p.top - caps[i + 1].y;
            cairo_move_to(cr, x1, Y1);
            cairo_curve_to(cr, x1 + 10, Y1 + 8, x2 - 8, Y2 - 10, x2, Y2);
        }
        src(cr, 0x8A7E94, 0.28);
        cairo_stroke(cr);
        // Tints the spots only. The rim and halo of a glowing cluster have colours of their own.
        const u32 accent = glowing ? 0x9AE8D0 : 0xC8B8A8;
        for (const Cap& cap : caps) {
            const double X = cap.x, Y = p.top - cap.y, r = cap.r;
            const u32 c = cmix(q, kCaps[static_cast<int>(std::floor(5 * next())) % 5], 0.2);
            // Shadow down and to the right, matching the highlight up and to the left below. A
            // fixed 1.5 units are added so that small caps show a shadow too.
            fillDisc(cr, X + 0.28 * r + 1.5, Y + 0.34 * r + 1.5, 1.04 * r, 0x050208, 0.42);
            // The halo goes under the cap, which then covers its middle and leaves a ring of light
            // outside. ADD must end with this block, or the opaque fills after it would brighten
            // instead of cover.
            if (glowing) {
                cairo_save(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
                cairo_pattern_t* g = cairo_pattern_create_radial(X, Y, 0.6 * r, X, Y, 2.3 * r);
                stop(g, 0, 0x1E6A5A, 0.55);
                stop(g, 1, 0x000000, 0);
                cairo_new_path(cr);
                disc(cr, X, Y, 2.3 * r);
                fillWith(cr, g);
                cairo_restore(cr);
            }
            // A darker disc, slightly larger and shifted, of which only a thin crescent stays
            // visible at the lower right once the cap is filled.
            fillDisc(cr, X + 0.06 * r, Y + 0.08 * r, 1.02 * r, dark(c, 0.65));
            cairo_pattern_t* g = cairo_pattern_create_radial(X - 0.38 * r, Y - 0.42 * r, 0.05 * r, X, Y, 1.1 * r);
            stop(g, 0, cmix(c, 0xD8C8C0, 0.38));
            stop(g, 0.45, c);
            stop(g, 1, dark(c, 0.55));
            cairo_new_path(cr);
            disc(cr, X, Y, r);
            fillWith(cr, g);
            // Caps of radius 7 or less get no gills and take no values for them.
            if (r > 7) {
                cairo_set_line_width(cr, std::max(0.04 * r, 0.5));
                const int k = static_cast<int>(r) + 14;
                for (int j = 0; j < k; ++j) {
                    // Even spacing with a jitter of at most 0.05 radians to each side. Even the
                    // largest cap, with about 38 gills, has steps of about 0.165, so neighbouring
                    // gills can't cross.
                    const double a = (0.1 * next() - 0.05) + 2 * kPi * j / k;
                    cairo_move_to(cr, X + 0.35 * r * std::cos(a), Y + 0.35 * r * std::sin(a));
                    cairo_line_to(cr, X + 0.95 * r * std::cos(a), Y + 0.95 * r * std::sin(a));
                }
                src(cr, dark(c, 0.5), 0.35);
                cairo_stroke(cr);
            }
            const int spots = static_cast<int>(std::floor(6 * next())) % 6 + 2;
            for (int j = 0; j < spots; ++j) {
                // The ranges keep spots inside the cap: the farthest reaches 0.72 r + 0.15 r =
                // 0.87 r. The three values are drawn in the order written, since each declarator
                // is finished before the next begins.
                const double a = 2 * kPi * next(), d = (0.2 + 0.52 * next()) * r, sr = (0.07 + 0.08 * next()) * r;
                const double sx = X + d * std::cos(a), sy = Y + d * std::sin(a);
                fillDisc(cr, sx + 0.3 * sr, sy + 0.35 * sr, sr, dark(c, 0.4), 0.5);
                fillDisc(cr, sx, sy, sr, cmix(c, accent, 0.45), 0.85);
            }
            cairo_set_line_width(cr, std::max(0.07 * r, 0.8));
            cairo_new_path(cr);
            disc(cr, X, Y, 0.97 * r);
            if (glowing)
                src(cr, 0x5AC8A8, 0.55);
            else
                src(cr, dark(c, 0.7), 0.7);
            cairo_stroke(cr);
            fillDisc(cr, X - 0.35 * r, Y - 0.38 * r, 0.22 * r, 0xE8E0F0, 0.16);
        }
    }
}

namespace {

// One sample along an arch: the point p, the normal n of unit length, and the half width w there.
// For an arch running to the right n points down the page.
struct Spine {
    P2 p, n;
    double w;
};

// The band polygon of a spine at half width k w (+ extra), shifted by d.
void bandPolygon(cairo_t* cr, const std::vector<Spine>& spine, double k, double extra, P2 d) {
    cairo_new_path(cr);
    // Walks out along the +n side and back along the other, so the outline closes without crossing
    // itself at the ends. The first lineTo acts as a move, because the path has no current point
    // yet.
    for (const Spine& s : spine) lineTo(cr, s.p + (k * s.w + extra) * s.n + d);
    for (auto it = spine.rbegin(); it != spine.rend(); ++it) lineTo(cr, it->p - (k * it->w + extra) * it->n + d);
    cairo_close_path(cr);
}

// Uses up the path and leaves its colour and width set on cr.
void stroke(cairo_t* cr, u32 c, double alpha, double width) {
    src(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Three claws at a spine end, pointing along d.
void claws(cairo_t* cr, P2 p, P2 n, P2 d, double w, u32 c) {
    constexpr struct {
        double tau, f;
    } kClaws[] = {{-0.75, 2.0}, {0, 2.6}, {0.75, 2.0}};
    // n and d are expected to have unit length. With w = 20 the middle claw reaches 52 units
    // straight along d; the side ones go 40 along and 30 across. Their bases overlap, and later
    // claws cover earlier ones.
    for (const auto& k : kClaws) {
        const double K = k.f * w;
        const P2 tip = p + K * (k.tau * n + d);
        cairo_new_path(cr);
        moveTo(cr, p + w * (0.5 * k.tau + 0.45) * n);
        // The second control point sits on the tip itself, which draws both edges into a sharp
        // point there.
        curveTo(cr, p + 0.5 * K * d + 0.45 * w * n, tip, tip);
        curveTo(cr, tip, p + 0.5 * K * d - 0.45 * w * n, p + w * (0.5 * k.tau - 0.45) * n);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(p.x - 0.45 * w, p.y - 0.45 * w, p.x + 0.45 * w, p.y + 0.45 * w);
        stop(g, 0, pale(c, 0.15));
        stop(g, 1, dark(c, 0.55));
        fillWith(cr, g, true);
        stroke(cr, 0x0A050C, 0.9, 1);
    }
}

// Silk threads with dew across the abyss; three per band, each drawn
// only where the abyss shows.
void silkThreads(const Painter& p, int band, Counted& thread, LayerLog* log) {
    cairo_t* cr = p.cr;
    const u32 s = p.plan->seed;
    for (int i = 0; i < 3; ++i) {
        const double y1 = 400.0 * band + 400 * thread(), y2 = y1 + 180 * thread() - 90, J = 80 * thread() - 40;
        // ledges() takes depth, hence the sign. Each end of the thread gets the edge at its own
        // height, since the two may differ by up to 90 units.
        const Ledges e1 = ledges(-y1, s), e2 = ledges(-y2, s);
        if (share(*p.plan, Abyss, 300, (y1 + y2) / 2) < 0.01) continue;
        // The ends lie 4 units beyond the edges, so no gap shows between thread and ledge.
        const P2 a{e1.left - 4, p.top - y1}, b{e2.right + 4, p.top - y2};
        const double m = (a.x + b.x) / 2, cy = ((p.top - y1) + (p.top - y2)) / 2 + J;
        const P2 c1{a.x + 0.6 * (m - a.x), cy}, c2{b.x - 0.6 * (b.x - m), cy};
        cairo_new_path(cr);
        moveTo(cr, a);
        curveTo(cr, c1, c2, b);
        stroke(cr, 0xA098B0, 0.22, 0.8);
        for (int k = 0; k < 9; ++k) {
            // Beads keep to the middle 90 percent of the curve, clear of both fastenings.
            const P2 d = bezier(a, c1, c2, b, 0.05 + 0.9 * thread());
            fillDisc(cr, d.x, d.y, 0.8 + 0.8 * thread(), 0x8AD0C0, 0.35);
        }
        // Threads and arches share the drawn count, while the values they use are logged apart, in
        // second and values.
        drew(log);
    }
}

// 53 samples of the arch along the cubic (P0, P1, Pb, P3) up to reach;
// the body is thickest at the ends, T wide at the waist, thinner at a break.
std::vector<Spine> archSpine(P2 P0, P2 P1, P2 Pb, P2 P3, double T, bool broken, double reach) {
    std::vector<Spine> spine;
    for (int k = 0; k <= 52; ++k) {
        const double t = k * reach / 52;
        const P2 D = bezierSlope(P0, P1, Pb, P3, t);
        // The small term avoids a division by zero where the curve has no direction.
        const double len = std::hypot(D.x, D.y) + 1e-9;
        // Follows t on the whole curve, not on the broken part. For T = 20 the half width is 25 at
        // t = 0 and 17 at t = 0.5, so a broken end stays slim instead of flaring like a rooted
        // one.
        double w = T * (1.25 - 0.4 * std::sin(kPi * t));
        // Narrows the last stretch before a break: with reach 0.5 that is t above 0.44, the last
        // seven samples.
        if (broken && t > reach - 0.06) w *= 0.8;
        spine.push_back({bezier(P0, P1, Pb, P3, t), {-D.y / len, D.x / len}, w});
    }
    return spine;
}

// One plated segment of the arch over spine[i0..i0 + 4]: side spikes now
// and then, the hood, the shell with its ridge, sometimes a green glow.
void archSegment(cairo_t* cr, const std::vector<Spine>& spine, int i0, u32 c, Counted& next) {
    const int i1 = i0 + 4;
    const Spine& M = spine[(i0 + i1) / 2];
    const P2 n = M.n;
    // Half the shell's length. As 0.62 of the chord it makes the shell 1.24 chords long, so
    // neighbouring segments overlap and leave no gap.
    const double L = 0.62 * std::hypot(spine[i1].p.x - spine[i0].p.x, spine[i1].p.y - spine[i0].p.y);
    // Turns the normal into the spine's direction, pointing back towards the start of the arch.
    // For an arch running right n is (0, 1), phi is half a turn and dphi is (-1, 0). Subtracting
    // dphi below therefore means forward.
    const double phi = std::atan2(n.x, -n.y);
    const P2 dphi{std::cos(phi), std::sin(phi)};
    const double W = (0.9 + 0.15 * next()) * M.w;
    // Spikes are painted before the hood, which reaches 1.25 W to each side. Their tips lie
    // between 1.3 W and 1.7 W, so only the points stick out.
    if (next() < 0.6) {
        for (double side : {-1.0, 1.0}) {
            const double l = (0.5 + 0.4 * next()) * W;
            const P2 Q = M.p + 0.8 * W * side * n;
            cairo_new_path(cr);
            moveTo(cr, Q - 0.35 * L * dphi);
            lineTo(cr, Q + l * side * n - 0.4 * l * dphi);
            lineTo(cr, Q + 0.35 * L * dphi);
            cairo_close_path(cr);
            src(cr, dark(c, 0.3));
            cairo_fill_preserve(cr);
            stroke(cr, 0x080408, 0.8, 0.8);
        }
    }
    const double Hh = 1.25 * W;
    const P2 E = 0.55 * L * dphi, Hn = Hh * n;
    cairo_new_path(cr);
    moveTo(cr, M.p - E);
    curveTo(cr, M.p - 0.6 * E + 0.7 * Hn, M.p - 0.2 * E + Hn, M.p + Hn + 0.15 * E);
    curveTo(cr, M.p + 0.6 * Hn + 0.5 * E, M.p + 0.8 * E, M.p + 0.8 * E);
    curveTo(cr, M.p + 0.5 * E - 0.6 * Hn, M.p - Hn + 0.15 * E, M.p - Hn + 0.15 * E);
    curveTo(cr, M.p - 0.2 * E - Hn, M.p - 0.6 * E - 0.7 * Hn, M.p - E);
    cairo_close_path(cr);
    cairo_pattern_t* g =
        cairo_pattern_create_linear(M.p.x - 0.55 * Hh, M.p.y - 0.83 * Hh, M.p.x + 0.55 * Hh, M.p.y + 0.83 * Hh);
    stop(g, 0, pale(c, 0.25));
    stop(g, 0.5, dark(c, 0.15));
    stop(g, 1, dark(c, 0.6));
    fillWith(cr, g, true);
    stroke(cr, 0x0A050C, 0.9, 1);
    // The shell: an ellipse along the spine.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, M.p.x, M.p.y);
    cairo_rotate(cr, phi);
    // Scaled for the path only. The restore comes before the outline, whose pen would otherwise be
    // stretched with the ellipse.
    cairo_scale(cr, L, 0.6 * W);
    disc(cr, 0, 0, 1);
    cairo_restore(cr);
    // Placed in page axes rather than along phi, so the light comes from the upper left whichever
    // way the segment is turned.
    g = cairo_pattern_create_radial(M.p.x - 0.27 * W, M.p.y - 0.36 * W, 0, M.p.x, M.p.y,
                                    1.15 * std::max(0.6 * W, L));
    stop(g, 0, pale(c, 0.35));
    stop(g, 0.45, c);
    stop(g, 1, dark(c, 0.65));
    fillWith(cr, g, true);
    stroke(cr, 0x0A050C, 0.9, 1.1);
    cairo_new_path(cr);
    moveTo(cr, M.p - 0.7 * L * dphi);
    lineTo(cr, M.p + 0.7 * L * dphi);
    stroke(cr, cmix(c, 0xD8CCD0, 0.3), 0.45, 1.2);
    if (next() < 0.22) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        g = cairo_pattern_create_radial(M.p.x, M.p.y, 0, M.p.x, M.p.y, 1.3 * W);
        stop(g, 0, 0x5AC070, 0.5);
        stop(g, 0.3, 0x2A7040, 0.3);
        stop(g, 1, 0x000000, 0);
        cairo_new_path(cr);
        disc(cr, M.p.x, M.p.y, 1.3 * W);
        fillWith(cr, g);
        cairo_restore(cr);
    }
}

// Threads hanging from the broken end of an arch.
void brokenThreads(cairo_t* cr, const Spine& last, Counted& next) {
    cairo_new_path(cr);
    cairo_set_line_width(cr, 0.8);
    const P2 n = last.n;
    for (int side = -2; side <= 2; ++side) {
        // Drawn into names first because the order in which a call's arguments are evaluated is
        // not fixed; calling next() inside the curve call could give different pictures from
        // different compilers.
        const double u1 = next(), u2 = next(), u3 = next();
        moveTo(cr, last.p + 0.25 * last.w * side * n);
        // The 8 and 12 added to y point down the page whatever the arch's angle, so the threads
        // hang.
        cairo_rel_curve_to(cr, -6 * n.y, 6 * n.x, -10 * n.y + 8 * u3 - 4, 10 * n.x + 8, -(8 * u2 + 10) * n.y,
                           (8 * u1 + 10) * n.x + 12);
    }
    src(cr, 0x8A7A8A, 0.5);
    cairo_stroke(cr);
}

}  // namespace

// The threads are painted first, so the arches pass in front of them. Shadow, core, rails, plates
// and claws then follow from back to front for each arch, and a second arch covers the first where
// they meet.
void paintArches(const Painter& p, int band, LayerLog* log) {
    cairo_t* cr = p.cr;
    const u32 s = p.plan->seed;
    Counted next = streamOf(p, kArchSalt, band, 7, valuesOf(log));
    Counted thread = streamOf(p, kThreadSalt, band, 8, log ? &log->second : nullptr);
    const int arches = static_cast<int>(std::floor(2 * next())) % 2 + 1;

    silkThreads(p, band, thread, log);

    for (int i = 0; i < arches; ++i) {
        // Gives each arch a slot of its own and keeps it in the middle 70 percent. With two
        // arches, i = 1 and a draw of 0.5 the result is 1.5 * 400 / 2 = 300 above the band's
        // start. Two arches are thus at least 60 units apart at their middles.
        const double ym = ((0.7 * next() + 0.15 + i) * 400) / arches + 400.0 * band;
        if (share(*p.plan, Abyss, 300, ym) < 0.01) {
            // Stands for the four values of j, bow, T and the break test, which a painted arch
            // takes next. Keep the count in step if one is added there.
            for (int k = 0; k < 4; ++k) next();
            continue;
        }
        const double j = (140 * next() - 70) * 0.5, bow = 100 * next() - 50, T = 19 + 9 * next();
        const bool broken = next() < 0.25;
        // Takes a value only when the arch is broken; it then ends after 40 to 60 percent of the
        // curve.
        const double reach = broken ? 0.4 + 0.2 * next() : 1;
        const double yA = ym - j, yB = ym + j;
        // Both ends are rooted 24 units inside the ledges. They differ in height by 2 * j, up to
        // 70 units.
        const P2 P0{ledges(-yA, s).left - 24, p.top - yA}, P3{ledges(-yB, s).right + 24, p.top - yB};
        // bow is added in page axes, so a positive value makes the arch sag and a negative one
        // lifts it.
        const P2 P1 = P0 + 0.33 * (P3 - P0) + P2{0, bow}, Pb = P0 + 0.66 * (P3 - P0) + P2{0, bow};
        const std::vector<Spine> spine = archSpine(P0, P1, Pb, P3, T, broken, reach);
        drew(log);
        // Three shadows, each 2 units narrower and 2 further off, give a soft edge. Where all
        // overlap, the darkness is 1 - 0.8 * 0.8 * 0.8, about 0.49.
        for (int k = 0; k < 3; ++k) {
            bandPolygon(cr, spine, 1, 4 - 2 * k, {20.0 + 2 * k, 26.0 + 2 * k});
            src(cr, 0x000000, 0.2);
            cairo_fill(cr);
        }
        const u32 c = cmix(0x5E4E62, 0x5A5048, next());
        // A dark core at 0.55 of the half width, which closes the spaces that the plates leave
        // open.
        bandPolygon(cr, spine, 0.55, 0, {0, 0});
        src(cr, 0x150C18);
        cairo_fill_preserve(cr);
        stroke(cr, 0x060308, 0.9, 1);
        for (double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            for (const Spine& sp : spine) lineTo(cr, sp.p + 0.35 * sp.w * side * sp.n);
            stroke(cr, dark(c, 0.35), 0.8, 1.4);
        }
        // Thirteen segments of four steps: the last uses samples 48 to 52, the end of the spine.
        for (int i0 = 0; i0 <= 48; i0 += 4) archSegment(cr, spine, i0, c, next);
        const Spine& first = spine.front();
        const Spine& last = spine.back();
        if (broken) brokenThreads(cr, last, next);
        claws(cr, first.p, first.n, {first.n.y, -first.n.x}, first.w, c);
        // A broken arch has no far root to grip, so it gets only the claws at its start.
        if (!broken) claws(cr, last.p, last.n, {-last.n.y, last.n.x}, last.w, c);
    }
}

// Place and cocoons are drawn from the stream before the region test, so a skipped web takes only
// those values. For a painted one the web comes first, then the threads, then the cocoons over
// both.
void paintCocoons(const Painter& p, int band, LayerLog* log) {
    cairo_t* cr = p.cr;
    Counted next = streamOf(p, kCocoonSalt, band, 5, valuesOf(log));
    // Y is already a page coordinate, unlike cy. rx is the long half axis, at least 20 against at
    // most 14 for ry.
    struct Cocoon {
        double x, Y, rx, ry, rot;
    };
    std::vector<Cocoon> cocoons;
    const int webs = static_cast<int>(std::floor(3 * next())) % 3 + 3;
    for (int k = 0; k < webs; ++k) {
        const double cx = 30 + 540 * next(), cy = 400.0 * band + 400 * next();
        const int m = static_cast<int>(std::floor(6 * next())) % 6 + 5;
        // One direction shared by the web. Each cocoon deviates from it by at most 0.6 radians, so
        // they lie roughly parallel.
        const double beta = kPi * next();
        cocoons.clear();
        for (int i = 0; i < m; ++i) {
            const double angle = 2 * kPi * next(), d = 62 * std::sqrt(next());
            const double rx = 20 + 14 * next(), ry = 9 + 5 * next(), rot = beta + 1.2 * next() - 0.6;
            cocoons.push_back({cx + d * std::cos(angle), p.top - (cy + d * std::sin(angle)), rx, ry, rot});
        }
        if (share(*p.plan, Cocoons, cx, cy) <= 0.01) continue;
        drew(log);
        // The web: sixteen spokes and four sagging rings.
        const P2 C{cx, p.top - cy};
        double angles[16], lengths[16];
        cairo_new_path(cr);
        cairo_set_line_width(cr, 0.7);
        for (int i = 0; i < 16; ++i) {
            // The jitter is at most 0.3 of a step, so the spokes keep their order and the rings
            // can't fold back on themselves.
            angles[i] = (i + 0.6 * next() - 0.3) * 2 * kPi / 16;
            lengths[i] = 80 + 35 * next();
            moveTo(cr, C);
            lineTo(cr, C + lengths[i] * P2{std::cos(angles[i]), std::sin(angles[i])});
        }
        for (int r = 1; r <= 4; ++r) {
            // The outermost ring lies at 4 / 4.6, about 0.87 of each spoke, which leaves the spoke
            // ends free.
            const double f = r / 4.6;
            for (int i = 1; i <= 16; ++i) {
                // For i = 16 the second index returns to 0 and closes the ring.
                const int a = i - 1, b = i % 16;
                const P2 P = C + f * lengths[a] * P2{std::cos(angles[a]), std::sin(angles[a])};
                const P2 Q = C + f * lengths[b] * P2{std::cos(angles[b]), std::sin(angles[b])};
                const P2 mid = 0.5 * (P + Q);
                // Pulled 12 percent towards the centre. Used as both control points it moves the
                // middle of the curve by 9 percent, so a piece 50 units out sags by 4.5.
                const P2 ctrl = mid + 0.12 * (C - mid);
                moveTo(cr, P);
                curveTo(cr, ctrl, ctrl, Q);
            }
        }
        src(cr, 0xA49CB0, 0.3);
        cairo_stroke(cr);
        // Threads from cocoon to cocoon, and two loose strands each.
        cairo_new_path(cr);
        for (std::size_t i = 0; i < cocoons.size(); ++i) {
            const Cocoon& a = cocoons[i];
            // The remainder ties the last cocoon back to the first.
            const Cocoon& b = cocoons[(i + 1) % cocoons.size()];
            const double mx = (a.x + b.x) / 2, my = (a.Y + b.Y) / 2;
            cairo_move_to(cr, a.x, a.Y);
            cairo_curve_to(cr, mx + 6, my + 9, mx - 4, my + 5, b.x, b.Y);
            for (int k2 = 0; k2 < 2; ++k2) {
                const double t = 2 * kPi * next();
                cairo_move_to(cr, a.x, a.Y);
                // At 1.8 times the long half axis the loose end is sure to show beyond the cocoon,
                // which is painted over its beginning.
                cairo_line_to(cr, a.x + 1.8 * a.rx * std::cos(t), a.Y + 1.8 * a.rx * std::sin(t));
            }
        }
        cairo_set_line_width(cr, 0.7);
        src(cr, 0xB0A8BC, 0.3);
        cairo_stroke(cr);
        for (const Cocoon& co : cocoons) {
            cairo_save(cr);
            cairo_translate(cr, co.x, co.Y);
            cairo_rotate(cr, co.rot);
            const bool glowing = next() < 0.35;
            // The second value is drawn only if the cocoon doesn't glow, so the two states exclude
            // each other and about 13 percent are hatched.
            const bool hatched = !glowing && next() < 0.2;
            // Replaces the current path. The scale is undone before returning, so an outline
            // stroked afterwards has the same width all round.
            const auto ellipse = [&](double cx0, double cy0, double rx, double ry) {
                cairo_save(cr);
                cairo_translate(cr, cx0, cy0);
                cairo_scale(cr, rx, ry);
                cairo_new_path(cr);
                cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
                cairo_restore(cr);
            };
            // The shadow is offset in the drawing's own axes, not the cocoon's.
            const double ct = std::cos(co.rot), sn = std::sin(co.rot);
            // Turns the page offset (4, 5) back by the cocoon's rotation. For a quarter turn it
            // becomes (5, -4), which the rotated axes put at (4, 5) on the page again.
            ellipse(ct * 4 + sn * 5, -sn * 4 + ct * 5, 1.05 * co.rx, 1.05 * co.ry);
            src(cr, 0x050208, 0.45);
            cairo_fill(cr);
            const u32 cc = cmix(0x5A4E62, 0x64584E, next());
            ellipse(0, 0, co.rx, co.ry);
            // The highlight is turned back in the same way, so it stays at the upper left of each
            // cocoon.
            cairo_pattern_t* g = cairo_pattern_create_radial((-0.5 * ct - 0.6 * sn) * 0.45 * co.rx,
                                                             (0.5 * sn - 0.6 * ct) * 0.45 * co.ry, 0, 0, 0,
                                                             1.05 * std::max(co.rx, co.ry));
            stop(g, 0, cmix(cc, 0xC8C0D0, 0.3));
            stop(g, 0.5, cc);
            stop(g, 1, dark(cc, 0.6));
            fillWith(cr, g, true);
            cairo_save(cr);
            // Holds glow and wrapping threads inside the cocoon until the matching restore. The
            // path is kept by this call, so it must be cleared before the threads, or their stroke
            // would trace the ellipse too.
            cairo_clip_preserve(cr);
            if (glowing) {
                cairo_save(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
                const u32 glow = next() < 0.5 ? 0x3A7A30 : 0x7A5A20;
                g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 0.8 * co.rx);
                stop(g, 0, glow, 0.7);
                stop(g, 1, glow, 0);
                cairo_set_source(cr, g);
                // Floods the whole clip, so no path is needed. For that reason fillWith isn't used
                // and the pattern is released by hand.
                cairo_paint(cr);
                cairo_pattern_destroy(g);
                cairo_restore(cr);
            }
            cairo_new_path(cr);
            cairo_set_line_width(cr, 0.7);
            // Between 7 and 13 for half axes of 20 to 34. It can't be zero, which the division by
            // k2 below needs.
            const int k2 = static_cast<int>(co.rx / 2.6);
            for (int i = 0; i < k2; ++i) {
                // One thread per slot of width 2 * rx / k2, slanted by zk. The ends overshoot to
                // 1.1 ry and are cut by the clip.
                const double px = (i + 0.7 * next()) * 2 * co.rx / k2 - co.rx, zk = co.ry * (next() - 0.5);
                cairo_move_to(cr, px - zk, -1.1 * co.ry);
                cairo_curve_to(cr, px - 0.3 * zk + 2, -0.3 * co.ry, px + 0.3 * zk + 2, 0.3 * co.ry, px + zk, 1.1 * co.ry);
            }
            src(cr, 0xD0C8D8, 0.22);
            cairo_stroke(cr);
            for (int i = 0; i < k2 / 2; ++i) {
                const double px = 2 * co.rx * next() - co.rx;
                cairo_move_to(cr, px - 3, -1.1 * co.ry);
                cairo_line_to(cr, px + 4, 1.1 * co.ry);
            }
            src(cr, 0x100A14, 0.25);
            cairo_stroke(cr);
            cairo_restore(cr);
            // Built again because the strokes used up the path. It is stroked after the clip is
            // lifted, which would have cut off the outer half of the line.
            ellipse(0, 0, co.rx, co.ry);
            stroke(cr, 0x140C18, 0.75, 0.9);
            if (hatched) {
                cairo_new_path(cr);
                cairo_move_to(cr, 0.45 * co.rx, 0);
                for (int i = 0; i <= 12; ++i) {
                    // Thirteen points over a half circle, alternating between 0.8 and 0.6 of ry,
                    // give the opening its torn edge.
                    const double a = i * kPi / 12 - kPi / 2, rho = 0.8 * co.ry * (i % 2 ? 0.75 : 1);
                    cairo_line_to(cr, 0.55 * co.rx + 0.9 * rho * std::cos(a), rho * std::sin(a));
                }
                cairo_close_path(cr);
                src(cr, 0x0A050C, 0.9);
                cairo_fill_preserve(cr);
                stroke(cr, 0xA898B0, 0.45, 0.8);
            }
            cairo_restore(cr);
        }
    }
}

// Grows all trees into lists first and paints them afterwards, one pass over the whole band at a
// time. That way the dark edge of one branch doesn't cut across the body of another where they
// join.
void paintVeins(const Painter& p, int band, LayerLog* log) {
    cairo_t* cr = p.cr;
    Counted next = streamOf(p, kVeinSalt, band, 9, valuesOf(log));
    // A branch still to be grown, in level coordinates. Segment and Node hold page coordinates,
    // converted by at().
    struct Branch {
        double x, y, angle, width;
        int depth;
    };
    struct Segment {
        P2 a, b, c, d;
        double w;
    };
    struct Node {
        P2 c;
        double r;
    };
    std::vector<Segment> segments;
    std::vector<Node> nodes;
    std::vector<Branch> stack;
    const int trees = static_cast<int>(std::floor(3 * next())) % 3 + 3;
    const auto at = [&](double x, double y) { return P2{x, p.top - y}; };
    for (int t = 0; t < trees; ++t) {
        const double x = 40 + 520 * next(), y = 400.0 * band + 400 * next();
        // One region test per tree: a tree rooted in its kind is drawn whole.
        const double h = share(*p.plan, Plates, x, y);
        // Values inside braces are evaluated from left to right, so the angle is drawn before the
        // width. An ordinary call would not promise that.
        stack.push_back({x, y, 2 * kPi * next(), 9 + 5 * next(), 0});
        while (!stack.empty()) {
            const Branch br = stack.back();
            stack.pop_back();
            // Shorter with depth: 30 to 55 units at the root, 0.52 of that at depth 4. The longest
            // chain is 55 * 3.8 = 209 units, so a tree stays within the neighbouring bands.
            const double L = (30 + 25 * next()) * (1 - 0.12 * br.depth);
            const double a2 = br.angle + (next() - 0.5);
            const double ex = br.x + L * std::cos(a2), ey = br.y + L * std::sin(a2);
            const double curve = 1.2 * next() - 0.6;
            // A tree outside its kind is still walked to the end, taking its growth values but not
            // those for nodes.
            if (h > 0.01) {
                // The inner control points lean by curve away from the old heading and from the
                // new one, which bends the branch into a soft S or an arc.
                segments.push_back({at(br.x, br.y),
                                    at(br.x + 0.4 * L * std::cos(br.angle + curve), br.y + 0.4 * L * std::sin(br.angle + curve)),
                                    at(ex - 0.4 * L * std::cos(a2 - curve), ey - 0.4 * L * std::sin(a2 - curve)), at(ex, ey),
                                    br.width});
                if (log) log->deepestVein = std::max(log->deepestVein, br.depth);
                if (next() < 0.4) nodes.push_back({at(ex, ey), (0.95 + 0.35 * next()) * br.width});
            }
            const double w2 = 0.82 * br.width;
            // The depth limit guarantees an end, with at most 31 branches to a tree. Thin ones
            // stop sooner: width 9 followed by side branches alone goes 5.17, 2.97, 1.70 and then
            // 1.40, below the limit.
            if (br.depth < 4 && w2 > 1.6) {
                stack.push_back({ex, ey, a2 + 0.5 * next() - 0.25, w2, br.depth + 1});
                if (next() < 0.55) {
                    const double side = next() >= 0.5 ? 1 : -1;
                    // Pushed last and so grown first, with all its own branches, before the main
                    // one goes on. Swapping the two pushes would hand out the values differently.
                    stack.push_back({ex, ey, a2 + side * (0.6 + 0.5 * next()), 0.7 * w2, br.depth + 1});
                }
            }
        }
        if (h > 0.01) drew(log);
    }
    // Nodes are only added together with a segment, so nothing at all is left to paint.
    if (segments.empty()) return;
    // Round ends fill the notch where a branch leaves its parent at an angle.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Strokes each segment in turn at widthK times its width plus widthAdd. For width 10 the
    // passes give a glow of 34, a shadow of 11.5, an edge of 11.8, a body of 10 and a core of 4.5.
    const auto pass = [&](P2 shift, double widthK, double widthAdd, double minWidth, u32 c, double alpha) {
        src(cr, c, alpha);
        for (const Segment& sg : segments) {
            cairo_new_path(cr);
            moveTo(cr, sg.a + shift);
            curveTo(cr, sg.b + shift, sg.c + shift, sg.d + shift);
            cairo_set_line_width(cr, std::max(widthK * sg.w + widthAdd, minWidth));
            cairo_stroke(cr);
        }
    };
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    pass({0, 0}, 3.4, 0, 0, 0x3A1030, 0.35);
    cairo_restore(cr);
    pass({2.5, 3.5}, 1, 1.5, 0, 0x050208, 0.45);
    pass({0, 0}, 1, 1.8, 0, 0x14060F, 1);
    pass({0, 0}, 1, 0, 0, 0x5A2650, 1);
    pass({0, 0}, 0.45, 0, 0, 0x763664, 1);
    // The sheen's shift follows each segment's own width.
    src(cr, 0xD8A0C8, 0.45);
    for (const Segment& sg : segments) {
        const P2 d{-0.22 * sg.w, -0.28 * sg.w};
        cairo_new_path(cr);
        moveTo(cr, sg.a + d);
        curveTo(cr, sg.b + d, sg.c + d, sg.d + d);
        cairo_set_line_width(cr, std::max(0.2 * sg.w, 0.6));
        cairo_stroke(cr);
    }
    // Painted last, so that the beads cover the joints. Each halo is added before its own bead,
    // which then covers the middle of it.
    for (const Node& nd : nodes) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        cairo_pattern_t* g = cairo_pattern_create_radial(nd.c.x, nd.c.y, 0, nd.c.x, nd.c.y, 3 * nd.r);
        stop(g, 0, 0x8A3070, 0.5);
        stop(g, 1, 0x000000, 0);
        cairo_new_path(cr);
        disc(cr, nd.c.x, nd.c.y, 3 * nd.r);
        fillWith(cr, g);
        cairo_restore(cr);
        g = cairo_pattern_create_radial(nd.c.x - 0.35 * nd.r, nd.c.y - 0.4 * nd.r, 0, nd.c.x, nd.c.y, nd.r);
        stop(g, 0, 0xC890B8);
        stop(g, 0.35, 0x8A3C74);
        stop(g, 1, 0x3A0C2C);
        cairo_new_path(cr);
        disc(cr, nd.c.x, nd.c.y, nd.r);
        fillWith(cr, g, true);
        stroke(cr, 0x14060F, 0.9, 1);
    }
}

// Kinds without a layer of their own return before the loop. The null log switches off counting
// only.
void paintFigures(const Painter& p, int kind) {
    using Layer = void (*)(const Painter&, int, LayerLog*);
    Layer layer = nullptr;
    switch (kind) {
        case Tunnels: layer = paintTunnelGlows; break;
        case Fungus: layer = paintFungus; break;
        case Resin: layer = paintResinInsects; break;
        case Abyss: layer = paintArches; break;
        case Cocoons: layer = paintCocoons; break;
        case Plates: layer = paintVeins; break;
        default: return;
    }
    // Objects spill over their band's edge, so the bands on both sides are painted too. The rising
    // order matters: two tiles that share a pair of bands stack their overlapping objects the same
    // way, and no seam shows.
    for (int band = p.tile - 1; band <= p.tile + 1; ++band) layer(p, band, nullptr);
}

}  // namespace gfx::w9
