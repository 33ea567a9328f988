// The Ice Moon's scattered objects: crystal pits and clusters, hot springs,
// the snowfield's mounds, spikes, capped rocks and tracks, and the needle
// fields, sorted so that the nearer needles cover the farther ones.
#include <algorithm>
#include <cmath>

#include "art/ground/w4_internal.h"

namespace gfx::w4 {

namespace {

// Only adds the segment to the path; nothing is visible until the caller strokes it.
void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// ---- crystals ----------------------------------------------------------------------

constexpr u32 kPal[4] = {0x5C56A0, 0x34869E, 0x7A5296, 0x4A6AB0};

// One prism of a cluster: its direction in radians on the canvas and its size, already scaled by
// the region's strength.
struct Cr {
    double angle = 0, len = 0, width = 0;
};

void crystalPit(cairo_t* cr, double x, double Y, double s, Rng& r) {
    // The draws are taken in the order written, and the outline below continues the same sequence,
    // so a draw added or moved here changes the whole pit. The pit is opaque from s = 0.4 and
    // shrinks towards 0.4 of its size as s nears 0.
    const double L = (15 + 13 * r()) * (0.6 * s + 0.4), M = 6.28 * r(), A = std::min(1.0, 2.5 * s);
    const Pts pts = blob(r, x, -Y, L, 11, 0.15, M);
    const P c{x, -Y};
    // Stage Y grows upwards and canvas y downwards, hence -Y throughout. The rim is the same
    // outline enlarged by 1.25 about the centre and goes down first, so the pit covers all but its
    // border.
    polygon(cr, shifted(pts, 0, 0, 1.25, c));
    fill(cr, 0x43465E, A);
    polygon(cr, pts);
    fillRadial(cr, x + 0.15 * L, -Y + 0.15 * L, 0, x, -Y, L, {{0, 0x4A4A9A, A}, {0.5, 0x1C1A40, A}, {1, 0x07070F, A}});
    polygon(cr, pts);
    cairo_save(cr);
    cairo_clip(cr);
    // Inside the clip, the outline moved right and down shows its thick stroke only along the
    // upper left wall, which puts that wall in shadow. The restore has to come before the rim is
    // stroked, or the clip would cut it away.
    polygon(cr, shifted(pts, 0.25 * L, 0.25 * L, 1, {}));
    stroke(cr, 0.4 * L, 0x05050A, 0.6 * A);
    cairo_restore(cr);
    polygon(cr, shifted(pts, 0, 0, 1.25, c));
    stroke(cr, 1, 0x6A6E8A, 0.6 * A);
}

void crystalCluster(cairo_t* cr, double x, double Y, double s, Rng& r) {
    const double A = std::min(1.0, 3 * s);
    const u32 c0 = kPal[r.step() & 3];
    // At least three prisms, so the division by n - 1 below cannot be by zero.
    const int n = 3 + static_cast<int>(std::floor(3 * r()));
    const double a0 = 6.28 * r(), spread = 0.9 + 0.7 * r(), f = r() < 0.15 ? 1.5 : 1;
    std::vector<Cr> prisms;
    for (int k = 0; k < n; ++k) {
        Cr p;
        // Spreads the prisms evenly over a fan around a0: with three of them the offsets are
        // -spread, 0 and +spread, each then jittered by up to 0.15.
        p.angle = a0 + (static_cast<double>(k) / (n - 1) - 0.5) * 2 * spread + (0.3 * r() - 0.15);
        p.len = (26 + 30 * r()) * f * (0.65 * s + 0.35);
        p.width = (15 + 11 * r()) * f * (0.5 * s + 0.5);
        prisms.push_back(p);
    }
    // All shadows are drawn before any prism, so that no prism is darkened by its neighbour's
    // shadow.
    for (const Cr& p : prisms) {
        const double cs = std::cos(p.angle), sn = std::sin(p.angle), L = p.len, W = p.width;
        polygon(cr, {{x + 2 - 0.5 * W * sn, 3 - Y + 0.5 * W * cs},
                     {x + 4 + 1.15 * L * cs, 5 - Y + 1.15 * L * sn},
                     {x + 2 + 0.5 * W * sn, 3 - Y - 0.5 * W * cs}});
        fill(cr, 0x06060E, 0.45 * A);
    }
    circle(cr, x, -Y, 40);
    fillRadial(cr, x, -Y, 0, x, -Y, (0.6 * s + 0.4) * 40, {{0, mixu(c0, 0x9AB8E8, 0.3), 0.3 * A}, {1, c0, 0}});
    // Longest first, so the short prisms stand in front of the long ones and are not hidden. The
    // shadows above do not depend on this order.
    std::stable_sort(prisms.begin(), prisms.end(), [](const Cr& a, const Cr& b) { return a.len > b.len; });
    const u32 c1 = mixu(c0, 0x0C0C1E, 0.6), c2 = mixu(c0, 0xB8C8EC, 0.42);
    for (const Cr& p : prisms) {
        const double cs = std::cos(p.angle), sn = std::sin(p.angle);
        const P b{x, -Y}, d{p.len * cs, p.len * sn}, v{-p.width * sn, p.width * cs};
        // Point of the prism in its own frame: kd runs from base to tip, kv across in units of the
        // width. A width of 20 and kv = 0.42 lie 8.4 from the axis.
        auto at = [&](double kd, double kv) { return P{b.x + kd * d.x + kv * v.x, b.y + kd * d.y + kv * v.y}; };
        const P P1 = at(0, 0.42), P2 = at(0.74, 0.5), T = at(1, 0), Q2 = at(0.8, 0.17), Q1 = at(0, 0.14);
        const P P1m = at(0, -0.42), P2m = at(0.74, -0.5), Q2m = at(0.8, -0.17), Q1m = at(0, -0.14);
        // Light from the upper left on the facet at positive kv: 1 when it faces the light, 0 when
        // it faces away, 0.5 edge on. The opposite facet faces the other way and takes 1 - t.
        const double t = 0.5 + 0.5 * (0.7071 * sn - 0.7071 * cs);
        polygon(cr, {P1, P2, T, Q2, Q1});
        fill(cr, mixu(c1, c2, t), A);
        polygon(cr, {P1m, P2m, T, Q2m, Q1m});
        fill(cr, mixu(c1, c2, 1 - t), A);
        // The middle facet comes after the side ones. It shares their inner corners and fades from
        // a dark base to a bright tip.
        polygon(cr, {Q1, Q2, T, Q2m, Q1m});
        fillLinear(cr, b.x, b.y, T.x, T.y, {{0, mixu(c0, 0x2A2A48, 0.3), A}, {1, mixu(c0, 0xD0DCF4, 0.5), A}});
        cairo_move_to(cr, Q1.x, Q1.y);
        cairo_line_to(cr, Q2.x, Q2.y);
        cairo_line_to(cr, T.x, T.y);
        stroke(cr, 0.7, 0xC8D8F0, 0.45 * A);
        polygon(cr, {P1, P2, T, P2m, P1m});
        stroke(cr, 0.7, 0x0C0C20, 0.7 * A);
        circle(cr, T.x - 1.5 * cs, T.y - 1.5 * sn, 1.1);
        fill(cr, 0xD0E0F4, 0.7 * A);
    }
}

// ---- springs -----------------------------------------------------------------------

struct Spring {
    // Position and radius on the canvas, with y already turned downwards, unlike the stage Y
    // passed to the other objects.
    double x = 0, y = 0, r = 0, alpha = 0;
    Pts pts;
    // Seeds a separate generator in each of outflow, pool and steam, so one pass can change its
    // number of draws without disturbing the others.
    u32 seed = 0;
    double tone = 0;
};

void outflow(cairo_t* cr, const Spring& sp) {
    Rng rA(sp.seed * 0x9E3779B1u + 11);
    const double x = sp.x, y = sp.y, R = sp.r, A = sp.alpha;
    // Flows down the canvas, at most 0.6 radians off vertical.
    const double th = 1.2 * rA() - 0.6 + kPi / 2, cs = std::cos(th), sn = std::sin(th);
    const double L = (1.6 + 0.8 * rA()) * R;
    // A tongue of two mirrored curves: down one side to the tip at 1.1 L, back up the other,
    // closed across the spring. Its start lies under the pool, which is painted later.
    cairo_move_to(cr, x - 0.8 * R * sn, y + 0.8 * R * cs);
    cairo_curve_to(cr, x - 1.3 * R * sn + 0.5 * L * cs, y + 1.3 * R * cs + 0.5 * L * sn, x - 1.1 * R * sn + L * cs,
                   y + 1.1 * R * cs + L * sn, x + 1.1 * L * cs, y + 1.1 * L * sn);
    cairo_curve_to(cr, x + 1.1 * R * sn + L * cs, y - 1.1 * R * cs + L * sn, x + 1.3 * R * sn + 0.5 * L * cs,
                   y - 1.3 * R * cs + 0.5 * L * sn, x + 0.8 * R * sn, y - 0.8 * R * cs);
    cairo_close_path(cr);
    fillLinear(cr, x, y, x + 1.1 * L * cs, y + 1.1 * L * sn,
               {{0, 0x6E6250, 0.85 * A}, {0.6, 0x5E4A36, 0.6 * A}, {1, 0x4A3A2C, 0}});
    const int n = 4 + static_cast<int>(std::floor(3 * rA()));
    for (int i = 1; i <= n; ++i) {
        // Dividing by n + 1 keeps the terraces off both ends of the tongue: with n = 4 they sit at
        // 0.2, 0.4, 0.6 and 0.8.
        const double t = static_cast<double>(i) / (n + 1);
        const double W = (0.5 * std::sin(kPi * t) + 0.9) * R * (1 - 0.35 * t);
        const double e = 0.9 * R + 0.95 * L * t;
        const P C{x + e * cs, y + e * sn};
        Pts lip;
        for (int m = -6; m <= 6; ++m) {
            // The sine's absolute value makes five scallops across the lip, while the squared term
            // draws its ends back towards the spring.
            const double v = m / 6.0, b = 3 * std::fabs(std::sin(2.5 * kPi * v)) - 4 * v * v;
            lip.push_back({C.x + v * W * -sn + b * cs, C.y + v * W * cs + b * sn});
        }
        // The first pass is a darker, wider line moved slightly down and right; the second puts
        // the pale lip over it, so each step seems raised.
        for (int pass = 0; pass < 2; ++pass) {
            const double ox = pass ? 0 : 0.7, oy = pass ? 0 : 1.4;
            cairo_move_to(cr, lip[0].x + ox, lip[0].y + oy);
            for (std::size_t k = 1; k < lip.size(); ++k) cairo_line_to(cr, lip[k].x + ox, lip[k].y + oy);
            pass ? stroke(cr, 1, 0xA49A80, 0.55 * A * (1 - 0.6 * t)) : stroke(cr, 1.6, 0x241C16, 0.45 * A * (1 - 0.6 * t));
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    P p{x + 0.9 * R * cs, y + 0.9 * R * sn};
    double w = std::max(1.5, 0.12 * R), phi = th;
    for (int k = 0; k < 8; ++k) {
        // The rivulet's direction wanders by up to 0.35 at each step, starting from the flow
        // direction. Each piece is stroked separately since width and opacity shrink along the
        // way, and the round caps close the joints.
        phi += 0.7 * rA() - 0.35;
        const P q{p.x + 0.12 * L * std::cos(phi), p.y + 0.12 * L * std::sin(phi)};
        line(cr, p.x, p.y, q.x, q.y);
        stroke(cr, w, 0x2A6A76, 0.75 * A * (1 - 0.125 * k));
        p = q;
        w *= 0.9;
    }
    // The line cap stays set on the context, so it goes back to cairo's default for whatever is
    // drawn next.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void pool(cairo_t* cr, const Spring& sp) {
    const double x = sp.x, y = sp.y, R = sp.r, A = sp.alpha;
    const P c{x, y};
    // From the bottom up: a shadow, the mineral collar at 1.12 times the outline, then the water
    // on top, leaving only a ring of the collar.
    curvy(cr, shifted(sp.pts, 1.6, 2, 1.12, c));
    fill(cr, 0x101214, 0.55 * A);
    curvy(cr, shifted(sp.pts, 0, 0, 1.12, c));
    fillLinear(cr, x - R, y - R, x + R, y + R, {{0, 0x948A74, A}, {1, 0x5E5446, A}});
    curvy(cr, sp.pts);
    // The tone chooses between a greener and a bluer pool; the two gradients share their outer
    // stops, so the shore looks alike.
    if (sp.tone < 0.4)
        fillRadial(cr, x, y, 0, x, y, 1.08 * R,
                   {{0, 0x0E3A40, A}, {0.45, 0x1F6466, A}, {0.72, 0x3C7A66, A}, {0.86, 0x7A7A4A, A}, {1, 0x7A5A3A, A}});
    else
        fillRadial(cr, x, y, 0, x, y, 1.08 * R,
                   {{0, 0x0D304A, A}, {0.45, 0x1E5A72, A}, {0.72, 0x387A80, A}, {0.86, 0x7A7A4A, A}, {1, 0x7A5A3A, A}});
    curvy(cr, sp.pts);
    cairo_save(cr);
    cairo_clip(cr);
    // Clipped to the water, the moved outline leaves a dark line only along the upper left shore,
    // as if the collar shaded it.
    curvy(cr, shifted(sp.pts, 2.2, 2.2, 1, {}));
    stroke(cr, 4, 0x06121A, 0.35 * A);
    ellipse(cr, x - 0.25 * R, y - 0.35 * R, -0.5, 0.38 * R, 0.09 * R);
    fill(cr, 0xA8C8D4, 0.16 * A);
    Rng rB(sp.seed * 0x85EBCA77u + 3);
    for (int k = 0; k < 5; ++k) {
        // Separate statements fix the order of the three draws for each bubble.
        const double bx = x + (0.44 * rB() - 0.22) * R;
        const double by = y + (0.44 * rB() - 0.22) * R;
        const double br = 0.8 + 1.2 * rB();
        // Without a new sub-path, cairo_arc would join the current point to the start of the
        // circle with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, bx, by, br, 0, 2 * kPi);
        stroke(cr, 0.6, 0x8AC0C8, 0.5 * A);
    }
    cairo_restore(cr);
    curvy(cr, shifted(sp.pts, 0, 0, 1.12, c));
    cairo_save(cr);
    cairo_clip(cr);
    // The same trick on the collar: the clip lets the moved outline show only inside the upper
    // left edge, as a highlight.
    curvy(cr, shifted(sp.pts, 1.2, 1.2, 1.12, c));
    stroke(cr, 1.6, 0xB4AC94, 0.5 * A);
    cairo_restore(cr);
}

void steam(cairo_t* cr, const Spring& sp) {
    Rng rS(sp.seed * 0xC2B2AE3Du + 5);
    for (int k = 0; k < 4; ++k) {
        // The puffs lie from -0.3 to 0.9 of the radius across and from -1 to 0.2 down, so the
        // steam leans up and to the right of the pool.
        const double px = sp.x + (1.2 * rS() - 0.3) * sp.r;
        const double py = sp.y + (1.2 * rS() - 1) * sp.r;
        const double q = (0.5 + 0.45 * rS()) * sp.r;
        circle(cr, px, py, q);
        fillRadial(cr, px, py, 0, px, py, q, {{0, 0xBCCAD4, 0.14 * sp.alpha}, {1, 0xBCCAD4, 0}});
    }
}

// ---- snow --------------------------------------------------------------------------

void mound(cairo_t* cr, double x, double Y, double s, Rng& r) {
    // The strength s only changes the size here, from 0.4 of full upwards; a mound is not faded.
    const double R = (24 + 26 * r()) * (0.6 * s + 0.4), a0 = 6.28 * r();
    const Pts pts = blob(r, x, -Y, R, 10, 0.18, a0);
    const P c{x, -Y};
    curvy(cr, shifted(pts, 0, 0, 1.18, c));
    // Darker at the upper left and paler at the lower right, the reverse of a raised edge.
    fillLinear(cr, x - R, -Y - R, x + R, -Y + R, {{0, 0x3C5068}, {1, 0x7890A6}});
    curvy(cr, pts);
    cairo_pattern_t* g = cairo_pattern_create_radial(x - 0.2 * R, -Y - 0.2 * R, 0, x, -Y, 1.1 * R);
    cairo_pattern_add_color_stop_rgb(g, 0, 0x38 / 255.0, 0x6A / 255.0, 0x84 / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 0.7, 0x2A / 255.0, 0x52 / 255.0, 0x70 / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0x22 / 255.0, 0x3E / 255.0, 0x56 / 255.0);
    cairo_set_source(cr, g);
    // Keeps the outline as the current path, because the clip below uses it. The pattern can be
    // released right after, as the context holds its own reference to it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    cairo_clip(cr);
    const double Sx = x + (0.6 * r() - 0.3) * R;
    const double Sy = -Y + (0.6 * r() - 0.3) * R;
    // Six cracks start from one point and turn by at most half a radian per step. Their length of
    // 1.32 R can pass the rim, where the clip ends them.
    for (int k = 0; k < 6; ++k) {
        double h = 6.28 * r();
        cairo_move_to(cr, Sx, Sy);
        double px = Sx, py = Sy;
        for (int step = 0; step < 6; ++step) {
            h += r() - 0.5;
            px += 0.22 * R * std::cos(h);
            py += 0.22 * R * std::sin(h);
            cairo_line_to(cr, px, py);
        }
        stroke(cr, 0.8, 0x7EAABE, 0.45);
    }
    ellipse(cr, x - 0.3 * R, -Y - 0.3 * R, -0.6, 0.5 * R, 0.12 * R);
    fill(cr, 0x9CC0D0, 0.18);
    curvy(cr, shifted(pts, 3, 3, 1, {}));
    stroke(cr, 6, 0x0E1C2A, 0.3);
    cairo_restore(cr);
}

void frostSpikes(cairo_t* cr, double x, double Y, Rng& r) {
    const int n = 3 + static_cast<int>(std::floor(4 * r()));
    for (int k = 0; k < n; ++k) {
        // Straight up on the canvas is -pi / 2; the spikes lean up to 0.9 radians to either side
        // of it.
        const double a = 1.8 * r() - 0.9 - kPi / 2, S = 4 + 5 * r();
        const double bx = x + 6 * r() - 3;
        const double by = -Y + 4 * r() - 2;
        const P tip{bx + S * std::cos(a), by + S * std::sin(a)};
        line(cr, bx + 0.5, by, bx + 0.7 * S, by + 0.35 * S);
        stroke(cr, 1.4, 0x34485E, 0.5);
        polygon(cr, {{bx - 1.2, by}, tip, {bx + 1.2, by}});
        fill(cr, 0x4C7A94, 1);
        line(cr, bx - 0.6, by, tip.x, tip.y);
        stroke(cr, 0.6, 0xA4C8D6, 0.7);
    }
}

void cappedRocks(cairo_t* cr, double x, double Y, double s, Rng& r) {
    const int m = static_cast<int>(std::floor(3 * r()));
    // The loop includes m, so there is at least one rock. The first is the large one, 10 to 20
    // before scaling, and the later ones 5 to 12.
    for (int k = 0; k <= m; ++k) {
        const double cx = x + 28 * r() - 14;
        const double cy = -Y + 28 * r() - 14;
        const double size = k == 0 ? 10 + 10 * r() : 5 + 7 * r();
        const double R = size * (0.6 * s + 0.4), rot = 6.28 * r();
        const Pts pts = blob(r, cx, cy, R, 7, 0.25, rot);
        const P kc{cx, cy};
        // The shadow grows with the rock and is moved down and right; the snow caps below are
        // smaller copies of the outline moved towards the upper left.
        polygon(cr, shifted(pts, 0.6 * R, 0.7 * R, 1.1, kc));
        fill(cr, 0x2E4258, 0.55);
        polygon(cr, pts);
        fillLinear(cr, cx - R, cy - R, cx + R, cy + R, {{0, 0x5A6672}, {1, 0x2C333E}});
        polygon(cr, shifted(pts, -0.18 * R, -0.22 * R, 0.68, kc));
        fill(cr, 0x7890A6, 1);
        polygon(cr, shifted(pts, -0.3 * R, -0.34 * R, 0.32, kc));
        fill(cr, 0x90A6B8, 0.8);
    }
}

// The trail is a function of Y alone for a given level and p, so any tile can compute any part of
// it. It stays within 245 of the middle, and p changes both phase and period: 520, 690 and 860 for
// 0, 1 and 2.
double trackX(const Level& L, int p, double Y) {
    const double phase = unit(fin(L.seed ^ word(p) * kA ^ 0xd5168185u)) * 6.28;
    const double period = 520 + 170 * p;
    return 300 + 200 * std::sin(Y / period + phase) + 45 * std::sin(Y / 140 + 2 * phase);
}

void animalTrack(cairo_t* cr, const Level& L, double tileY, int p, double stride, double size, double offset) {
    // Starts on a whole multiple of the stride, so that neighbouring tiles place the same prints.
    // For tileY = 400 and a stride of 11 it starts at 374, not 380.
    for (double Y = std::floor((tileY - 20) / stride) * stride; Y < tileY + 420; Y += stride) {
        const double x = trackX(L, p, Y);
        double s = 0;
        if (!gate(L, Snowfield, x, Y, 0.5, &s)) continue;
        record(kTracks, x, Y);
        // Heading on the canvas, from the trail one unit further on; the -1 is that unit of Y
        // turned downwards.
        const double dir = std::atan2(-1, trackX(L, p, Y + 1) - x);
        // The step is counted from Y = 0 rather than from the start of the loop, so left and right
        // alternate the same way in every tile. Rounding absorbs small errors in Y, and testing !=
        // 0 also covers negative odd steps.
        const long step = std::lround(Y / stride);
        const double side = (step % 2 != 0) ? 1 : -1;
        // Prints start invisible at a strength of 0.5, the gate's limit, and are full at 0.75, so
        // a trail fades out towards the region's border.
        const double a = std::min(1.0, 4 * (s - 0.5));
        const double qx = x + side * offset * std::cos(dir + kPi / 2), qy = -Y + side * offset * std::sin(dir + kPi / 2);
        ellipse(cr, qx, qy, dir, 1.35 * size, size);
        fill(cr, 0x3C5068, 0.85 * a);
        ellipse(cr, qx + 0.5, qy + 0.5, dir, 0.65 * 1.35 * size, 0.65 * size);
        fill(cr, 0x6F87A0, 0.6 * a);
    }
}

void sledTracks(cairo_t* cr, const Level& L, double tileY) {
    // Two runners, each following trail 2. Every piece spans 6 units from a multiple of 6, so the
    // pieces line up across tiles.
    for (double off : {-5.0, 5.0})
        for (double Y = std::floor((tileY - 20) / 6) * 6; Y < tileY + 420; Y += 6) {
            const double x = trackX(L, 2, Y);
            if (!gate(L, Snowfield, x, Y, 0.5)) continue;
            record(kSled, x, Y);
            const double x2 = trackX(L, 2, Y + 6);
            const double o = off / std::sqrt(((x2 - x) / 6) * ((x2 - x) / 6) + 1);
            line(cr, x + o, -Y, x2 + o, -(Y + 6));
            stroke(cr, 1.6, 0x3E5268, 0.8);
            line(cr, x + o + 0.8, -Y + 0.4, x2 + o + 0.8, -(Y + 6) + 0.4);
            stroke(cr, 0.6, 0x7890A8, 0.6);
        }
}

}  // namespace

// The keep draw comes first, then x, then Y. Callers go on drawing from the same generator, so the
// order also settles the mound's look; a rejected cell returns a Spot that is not ok.
Spot moundSpot(Rng& r, int i, int j) {
    if (!keeps(r(), 0.45)) return {};
    const double x = 250 * (i + 0.2 + 0.6 * r());
    return {true, x, 250 * (j + 0.2 + 0.6 * r())};
}

// Takes no keep draw; needlesOf thins the cells itself by noise. The jitter of 0.2 to 0.8 leaves a
// distance of at least 36 along an axis between spots of adjacent cells.
Spot needleSpot(Rng& r, int i, int j) {
    const double x = 90 * (i + 0.2 + 0.6 * r());
    return {true, x, 90 * (j + 0.2 + 0.6 * r())};
}

void drawCrystals(cairo_t* cr, const Level& L, double tileY) {
    forCells(L, tileY, 210, 50, 3, 0x501a, [&](int i, int j, Rng& r) {
        if (!keeps(r(), 0.5)) return;
        const double x = 210 * (i + r()), Y = 210 * (j + r());
        double s = 0;
        // The gate also fills in s, the strength that sets the pit's size and opacity, so it has
        // to run before crystalPit.
        if (!gate(L, Crystals, x, Y, 0.1, &s)) return;
        record(kPits, x, Y);
        crystalPit(cr, x, Y, s, r);
    });
    // Clusters go in a second sweep over all cells, so that no pit is painted over a cluster.
    forCells(L, tileY, 110, 110, 6, 0xc4c4, [&](int i, int j, Rng& r) {
        if (!keeps(r(), 0.6)) return;
        const double x = 110 * (i + 0.15 + 0.7 * r()), Y = 110 * (j + 0.15 + 0.7 * r());
        double s = 0;
        if (!gate(L, Crystals, x, Y, 0.05, &s)) return;
        record(kClusters, x, Y);
        crystalCluster(cr, x, Y, s, r);
    });
}

void drawSprings(cairo_t* cr, const Level& L, double tileY) {
    // The springs are collected first because they are drawn in layers: every outflow lies under
    // every pool, and the steam over all of them. Drawing each spring whole would let one's
    // outflow run over its neighbour's water.
    std::vector<Spring> springs;
    forCells(L, tileY, 170, 170, 4, 0x5b5b, [&](int i, int j, Rng& r) {
        if (!keeps(r(), 0.6)) return;
        const double x = 170 * (i + 0.5) + 90 * r() - 45;
        const double Y = 170 * (j + 0.5) + 90 * r() - 45;
        double s = 0;
        if (!gate(L, Springs, x, Y, 0.05, &s)) return;
        record(kSpringsPass, x, Y);
        // Roughly one spring in five is large, 40 to 52, the rest 18 to 32. Both branches take one
        // further draw, so the later draws stay in step.
        const double size = r() < 0.2 ? 40 + 12 * r() : 18 + 14 * r();
        const double A = std::min(1.0, 3 * s), R = (0.65 * s + 0.35) * size, a0 = 6.28 * r();
        Spring sp{.x = x, .y = -Y, .r = R, .alpha = A, .pts = blob(r, x, -Y, R, 16, 0.1, a0)};
        sp.seed = r.step() & 0xFFFF;
        sp.tone = r();
        springs.push_back(std::move(sp));
    });
    for (const Spring& sp : springs) outflow(cr, sp);
    for (const Spring& sp : springs) pool(cr, sp);
    for (const Spring& sp : springs) steam(cr, sp);
}

void drawSnow(cairo_t* cr, const Level& L, double tileY) {
    forCells(L, tileY, 250, 70, 3, 0x7e1a, [&](int i, int j, Rng& r) {
        const Spot spot = moundSpot(r, i, j);
        if (!spot.ok) return;
        const double x = spot.x, Y = spot.Y;
        double s = 0;
        if (!gate(L, Snowfield, x, Y, 0.2, &s)) return;
        record(kMounds, x, Y);
        mound(cr, x, Y, s, r);
    });
    forCells(L, tileY, 44, 30, 14, 0x9a55, [&](int i, int j, Rng& r) {
        if (!keeps(r(), 0.22)) return;
        const double x = 44 * (i + r()), Y = 44 * (j + r());
        if (!gate(L, Snowfield, x, Y, 0.5)) return;
        record(kSpikes, x, Y);
        frostSpikes(cr, x, Y, r);
    });
    forCells(L, tileY, 130, 40, 5, 0x50c4, [&](int i, int j, Rng& r) {
        if (!keeps(r(), 0.32)) return;
        const double x = 130 * (i + r()), Y = 130 * (j + r());
        double s = 0;
        if (!gate(L, Snowfield, x, Y, 0.1, &s)) return;
        record(kCappedRocks, x, Y);
        cappedRocks(cr, x, Y, s, r);
    });
    // The tracks come last and run over the mounds and rocks. The first trail has long strides and
    // big prints, the second shorter and smaller ones.
    animalTrack(cr, L, tileY, 0, 11, 2.4, 3.5);
    animalTrack(cr, L, tileY, 1, 7, 1.5, 2.2);
    sledTracks(cr, L, tileY);
}

std::vector<Needle> needlesOf(const Level& L, double tileY) {
    std::vector<Needle> out;
    forCells(L, tileY, 90, 200, 7, 0x2eed, [&](int i, int j, Rng& r) {
        const Spot spot = needleSpot(r, i, j);
        const double x = spot.x, Y = spot.Y;
        // Chance of a clump from slow noise: none at 0.36 or below, 0.32 at 0.46, certain from
        // about 0.67. This gathers the needles into fields with clearings between them.
        const double q = 3.2 * (gfx::noise::fbm(x / 200, Y / 200, 2, L.seed ^ 0x2eeeu) - 0.36);
        if (r() > q) return;
        record(kNeedleCells, x, Y);
        const int n = 3 + static_cast<int>(std::floor(5 * r()));
        const u32 colour = mixu(0x3A7890, 0x4A6A9A, r());
        // The first needle stands at the centre, as rho is 0, but its th is still needed for the
        // lean below.
        double th = 6.28 * r(), rho = 0;
        for (int k = 0; k < n; ++k) {
            if (k > 0) {
                th = 6.28 * r();
                rho = 0.35 + 0.65 * r();
            }
            // The factor 0.7 flattens the ring of needles, as if the ground were seen at a slant.
            const double px = x + 34 * rho * std::cos(th), pY = Y + 0.7 * 34 * rho * std::sin(th);
            double s = 0;
            // A needle outside the region is skipped before its size, height and lean are drawn,
            // so the next one takes over those draws. Moving the gate would reshape the rest of
            // the clump.
            if (!gate(L, Needles, px, pY, 0.05, &s)) continue;
            record(kNeedlesPass, px, pY);
            const double size = k == 0 ? 14 + 7 * r() : 7 + 6 * r();
            const double W = (0.6 * s + 0.4) * size;
            const double h = (3.2 + 1.6 * r()) * W;
            // Leans to the side on which the needle stands, so a clump opens outwards.
            const double lean = std::cos(th) * (0.05 + 0.25 * r());
            out.push_back({px, -pY, W, h, lean, colour, std::min(1.0, 3 * s)});
        }
    });
    // Ascending canvas y puts the needles higher on the canvas first. The stable sort keeps equal
    // ones in the order they were made.
    std::stable_sort(out.begin(), out.end(), [](const Needle& a, const Needle& b) { return a.y < b.y; });
    return out;
}

void drawNeedles(cairo_t* cr, const Level& L, double tileY) {
    const std::vector<Needle> needles = needlesOf(L, tileY);
    // All shadows first, in a loop of their own, so that they fall on the ground and never over
    // another needle.
    for (const Needle& n : needles) {
        const double x = n.x, y = n.y, W = n.halfWidth, h = n.height;
        polygon(cr, {{x - 0.8 * W, y - 0.3 * W}, {x + 0.75 * h, y + 0.4 * h}, {x + 0.5 * W, y + 0.6 * W}});
        fill(cr, 0x08131E, 0.38 * n.alpha);
    }
    for (const Needle& n : needles) {
        const double x = n.x, y = n.y, W = n.halfWidth, h = n.height, a = n.alpha;
        // Three base points and a tip. Pm sits lower and left of the middle, so it reads as the
        // front edge between a lit left face and a wider, dark right face.
        const P Pl{x - W, y}, Pm{x - 0.15 * W, y + 0.45 * W}, Pr{x + W, y},
            T{x + n.lean * h - 0.08 * h, y - 0.62 * h};
        polygon(cr, {Pl, Pm, T});
        fillLinear(cr, x, y, T.x, T.y, {{0, mixu(n.colour, 0x6A9AB0, 0.5), a}, {1, mixu(n.colour, 0x9CC6D4, 0.55), a}});
        polygon(cr, {Pm, Pr, T});
        fillLinear(cr, x, y, T.x, T.y, {{0, mixu(n.colour, 0x0A1A28, 0.65), a}, {1, mixu(n.colour, 0x1A3448, 0.35), a}});
        line(cr, Pm.x, Pm.y, T.x, T.y);
        stroke(cr, 0.7, 0xB4D6E0, 0.6 * a);
        polygon(cr, {Pl, Pm, Pr, T});
        stroke(cr, 0.6, 0x0C1A26, 0.6 * a);
    }
}

}  // namespace gfx::w4
