// Coral Coast sections: which region a section shows, its seed, and the
// two regions laid out here (isles, atoll); the scatter the builders share.
#include <algorithm>
#include <array>
#include <cmath>

#include "art/ground/w0_internal.h"

namespace gfx::w0 {

namespace {

// Rounds toward minus infinity, where int division rounds toward zero: section -1 belongs to block
// -1, not to block 0.
int floorDiv(int a, int b) { return static_cast<int>(std::floor(static_cast<double>(a) / b)); }

// The shuffled order of the eight region kinds in block b of a level.
std::array<int, 8> blockOrder(int level, int b) {
    const std::uint32_t h0 = static_cast<std::uint32_t>(level) * 0x27d4eb2du ^ 0x78f74c44u;
    // The low bit is forced on because xorshift maps 0 to 0 and would then return nothing else.
    Rng rng{fmix(h0 ^ static_cast<std::uint32_t>(b) * 0x165667b1u) | 1u};
    std::array<int, 8> a{0, 1, 2, 3, 4, 5, 6, 7};
    // A Fisher-Yates shuffle: each draw is below 1, so j falls in 0..k and each kind stays in the
    // order exactly once.
    for (int k = 7; k >= 1; --k) {
        const double u = rng.u();
        const int j = static_cast<int>(u * (k + 1));
        std::swap(a[k], a[j]);
    }
    return a;
}

Blob capsule(double ax, double ay, double bx, double by, double r, std::int32_t flags) {
    return {.ax = ax, .ay = ay, .bx = bx, .by = by, .r = r, .flags = flags};
}

// Two or three large rocky isles stand at the sides and small islets between them. All land is
// added before the first scatter, because the scatters test the field this section yields. The
// order of the draws is part of the layout: one more or one fewer reshuffles everything after it.
void buildIsles(Section& s, Rng& rng) {
    s.depth = 0.85;
    s.shelf = 35;
    s.rise = 22;
    s.coastNoise = 30;
    s.surf = 1.7;
    s.waves = 0.7;
    const double base = 1200.0 * s.index;
    const int n = 2 + static_cast<int>(2 * rng.u());
    for (int j = 0; j < n; ++j) {
        // Parity picks the side: odd puts the isle's first end at x 480..590, even at 10..120. The
        // draw adds 0 or 1, so successive isles may share a side.
        const int side = j + static_cast<int>(2 * rng.u());
        // The 1080 units are split into n slots and the isle starts in the middle 60% of its own.
        // With n = 2 a slot is 540 long, and the first isle begins 168 to 492 units above the
        // base.
        const double yc = base + 60 + (j + 0.2 + (0.8 - 0.2) * rng.u()) * 1080 / n;
        const double R = 95 + 45 * rng.u();
        const double xc = (side % 2 != 0 ? 480 : 10) + 110 * rng.u();
        const double y2 = yc + 240 * rng.u() - 120;
        const double x2 = xc + 40 * rng.u() - 20;
        s.blobs.push_back(capsule(xc, yc, x2, y2, R, Land | Rock));
        if (rng.u() < 0.75) {
            // The jungle is 48 narrower than the isle and shifted 14 away from the middle, so the
            // bare rock rim is wider on the side facing the channel.
            const double e = side % 2 != 0 ? 14 : -14;
            s.blobs.push_back(capsule(xc + e, yc, xc + e, y2, R - 48, Jungle));
        }
    }
    const int m = 3 + static_cast<int>(4 * rng.u());
    for (int k = 0; k < m; ++k) {
        const double x = 150 + 300 * rng.u();
        const double y = base + 150 + 900 * rng.u();
        const double r = 14 + 16 * rng.u();
        const double y2 = y + 28 * rng.u() - 14;
        const double x2 = x + 28 * rng.u() - 14;
        s.blobs.push_back(capsule(x, y, x2, y2, r, Land | Rock));
    }
    // Coast distance is positive over water, so these rocks stand 6 to 30 units offshore.
    scatter(s, rng,
            {.kind = ObjKind::Rock, .attempts = 300, .max = 14, .spacing = 18, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return 6 < f.coast && f.coast < 30; },
             .draws = [](Obj& o, Rng& r) {
                 o.seed = r.seed();
                 o.angle = kPi14 * r.u();
                 o.size = 3 + 4 * r.u();
             }});
    scatter(s, rng,
            {.kind = ObjKind::Tree, .attempts = 200, .max = 8, .spacing = 16, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return f.jungle > 0.7; },
             .draws = [](Obj& o, Rng& r) {
                 o.seed = r.seed();
                 o.size = 9 + 4 * r.u();
                 o.variant = 1;
             }});
    // This draw is taken whether or not a boat follows. Even then there may be none, if all 60
    // attempts miss water more than 50 units from the coast.
    if (rng.u() < 0.5)
        scatter(s, rng,
                {.kind = ObjKind::Boat, .attempts = 60, .max = 1, .spacing = 0, .x0 = 120, .w = 360,
                 .test = [](const Field& f) { return f.coast > 50; },
                 .draws = [](Obj& o, Rng& r) {
                     o.seed = r.seed();
                     o.angle = k2Pi14 * r.u();
                     o.size = 15 + 4 * r.u();
                     o.variant = 1;
                 }});
}

// A ring of land capsules on an ellipse encloses a shallow lagoon with reefs, mangrove clumps and
// sometimes an islet. The rise is not set here and keeps the Section default. As with the isles,
// the blobs must be complete before the scatters test the field.
void buildAtoll(Section& s, Rng& rng) {
    s.depth = 0.7;
    s.shelf = 55;
    s.coastNoise = 16;
    s.surf = 0.8;
    s.waves = 0.25;
    const double base = 1200.0 * s.index;
    const double cx = 220 + 160 * rng.u();
    const double cy = base + 600;
    const double rx = 200 + 50 * rng.u();
    const double ry = 330 + 70 * rng.u();
    const int n = 11 + static_cast<int>(4 * rng.u());
    const int gap = static_cast<int>(n * rng.u());
    // The second gap lies opposite the first, give or take one arc: with n = 12 and gap = 3 it is
    // 8, 9 or 10. The offset is at least 4 and at most 8 while n is at least 11, so the two cannot
    // coincide.
    const int gap2 = (static_cast<int>(3 * rng.u()) + n / 2 + gap - 1) % n;
    const double phase = k2Pi14 * rng.u();
    for (int i = 0; i < n; ++i) {
        if (i == gap) continue;
        // The draw happens only when i is gap2, and then leaves the arc out 60% of the time.
        if (i == gap2 && rng.u() < 0.6) continue;
        const double a = k2Pi14 * i / n + phase;
        // Each arc is a straight capsule over 85% of its slot. The remaining 15% is at most about
        // 34 units, less than the 40 or more that two neighbouring radii add up to, so they
        // overlap and only a skipped arc breaks the ring.
        const double b = k2Pi14 * (i + 0.85) / n + phase;
        const double r = 20 + 12 * rng.u();
        const std::int32_t flags = rng.u() < 0.6 ? (Land | Jungle) : Land;
        s.blobs.push_back(
            capsule(cx + rx * std::cos(a), cy + ry * std::sin(a), cx + rx * std::cos(b), cy + ry * std::sin(b), r, flags));
    }
    // An upright capsule that stays 40 units inside the ellipse at its top, bottom and sides: rx =
    // 220 and ry = 360 give radius 180 and ends at +-140, reaching 320. As ry exceeds rx by at
    // least 80, the ends keep their order.
    s.blobs.push_back(capsule(cx, cy - (ry - rx), cx, cy + (ry - rx), rx - 40, Lagoon));
    const int reefs = 4 + static_cast<int>(4 * rng.u());
    for (int k = 0; k < reefs; ++k) {
        const double a = k2Pi14 * rng.u();
        const double t = 0.55 * rng.u();
        const double px = cx + rx * t * std::cos(a), py = cy + ry * t * std::sin(a);
        const double r = 12 + 12 * rng.u();
        const double y2 = py + 60 * rng.u() - 30;
        const double x2 = px + 60 * rng.u() - 30;
        s.blobs.push_back(capsule(px, py, x2, y2, r, Reef));
    }
    const int clumps = 7 + static_cast<int>(5 * rng.u());
    // Clumps sit at 78% to 88% of the way out to the ring, along its inner shore. Mud 10 wider
    // than the mangrove goes under each, and a Roots object with the same centre and radius is
    // added directly, without scatter's spacing or field tests.
    for (int k = 0; k < clumps; ++k) {
        const double a = k2Pi14 * rng.u();
        const double f = 0.78 + (0.88 - 0.78) * rng.u();
        const double px = cx + rx * f * std::cos(a), py = cy + ry * f * std::sin(a);
        const double r = 16 + 12 * rng.u();
        const double my2 = py + 28 * rng.u() - 14;
        const double mx2 = px + 28 * rng.u() - 14;
        s.blobs.push_back(capsule(px, py, mx2, my2, r + 10, Mud));
        const double gy2 = py + 28 * rng.u() - 14;
        const double gx2 = px + 28 * rng.u() - 14;
        s.blobs.push_back(capsule(px, py, gx2, gy2, r, Mangrove));
        const std::uint32_t seed = rng.seed();
        s.objs.push_back({.kind = ObjKind::Roots, .x = px, .y = py, .size = r, .seed = seed});
    }
    if (rng.u() < 0.6) {
        const double x = cx + 120 * rng.u() - 60;
        const double y = cy + 240 * rng.u() - 120;
        const double r = 20 + 14 * rng.u();
        const double y2 = y + 40 * rng.u() - 20;
        const double x2 = x + 40 * rng.u() - 20;
        s.blobs.push_back(capsule(x, y, x2, y2, r, Land | Jungle));
    }
    auto inLagoon = [](const Field& f) { return f.lagoon > 0.8 && f.mangrove < 0.05; };
    scatter(s, rng,
            {.kind = ObjKind::Palm, .attempts = 200, .max = 10, .spacing = 16, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return f.coast < -6 && f.jungle < 0.3; },
             .draws = [](Obj& o, Rng& r) {
                 o.seed = r.seed();
                 o.angle = k2Pi14 * r.u();
                 o.size = 10 + 4 * r.u();
             }});
    // Variant 3 is the one paintBoat draws as a dugout.
    scatter(s, rng,
            {.kind = ObjKind::Boat, .attempts = 60, .max = 1, .spacing = 0, .x0 = 0, .w = 600, .test = inLagoon,
             .draws = [](Obj& o, Rng& r) {
                 o.seed = r.seed();
                 o.angle = k2Pi14 * r.u();
                 o.size = 10;
                 o.variant = 3;
             }});
    scatter(s, rng,
            {.kind = ObjKind::Fish, .attempts = 80, .max = 2, .spacing = 80, .x0 = 0, .w = 600, .test = inLagoon,
             .draws = [](Obj& o, Rng& r) {
                 o.seed = r.seed();
                 // The draw gives 10..18 fish, fewer than the 22..38 of fishSchools.
                 o.variant = 10 + static_cast<int>(9 * r.u());
                 o.angle = k2Pi14 * r.u();
                 o.size = 14 + 6 * r.u();
             }});
    scatter(s, rng,
            {.kind = ObjKind::Coral, .attempts = 200, .max = 12, .spacing = 14, .x0 = 0, .w = 600,
             .test = [](const Field& f) { return f.lagoon > 0.5 && f.height < -0.05 && f.mangrove < 0.05; },
             .draws = [](Obj& o, Rng& r) {
                 o.seed = r.seed();
                 o.variant = static_cast<int>(5 * r.u());
                 o.angle = kPi14 * r.u();
                 o.size = 4 + 3 * r.u();
             }});
    // Spacing is checked within one pass, so this school may lie close to those already in the
    // lagoon.
    fishSchools(s, rng, 1);
}

// Shallow patches over the sandier regions.
void extraShoals(Section& s, Rng& rng) {
    const double base = 1200.0 * s.index;
    // Gives 0, 1 or 2 patches, each a capsule 20 to 90 long at a random slant.
    const int n = static_cast<int>(3 * rng.u());
    for (int k = 0; k < n; ++k) {
        const double x = 60 + 480 * rng.u();
        const double y = base + 80 + 1040 * rng.u();
        const double a = kPi14 * rng.u();
        const double len = 20 + 70 * rng.u();
        const double r = 25 + 20 * rng.u();
        s.blobs.push_back(capsule(x, y, x + len * std::cos(a), y + len * std::sin(a), r, Shoal));
    }
}

}  // namespace

// Sections are dealt in blocks of eight, each kind once per block. Section -1 is entry 7 of block
// -1.
RegionKind regionKind(int level, int s) {
    const int b = floorDiv(s, 8);
    const int i = s - 8 * b;
    // The swap below touches entries 0 and 1 alone, so the unswapped order of the block before
    // still gives its true last kind at entry 7. Extending the swap to the last entry would break
    // that comparison.
    std::array<int, 8> a = blockOrder(level, b);
    // A block never opens with the kind the block before closed on.
    if (a[0] == blockOrder(level, b - 1)[7]) std::swap(a[0], a[1]);
    return static_cast<RegionKind>(a[i]);
}

// Each attempt takes two draws even if it is refused, so a change to spacing or test also changes
// what later passes draw. The test sees this section's own field, without the blend into its
// neighbours, and running out of attempts simply leaves fewer objects.
std::vector<std::pair<double, double>> scatter(Section& s, Rng& rng, const Scatter& pass) {
    const double base = 1200.0 * s.index;
    std::vector<std::pair<double, double>> accepted;
    for (int attempt = 0; attempt < pass.attempts && static_cast<int>(accepted.size()) < pass.max; ++attempt) {
        const double x = pass.x0 + pass.w * rng.u();
        const double y = base + 150 + 900 * rng.u();
        // Distance first: it is the cheap test, and crowded spots are common.
        const bool crowded = std::any_of(accepted.begin(), accepted.end(), [&](const auto& p) {
            return std::hypot(x - p.first, y - p.second) < pass.spacing;
        });
        if (crowded) continue;
        if (!pass.test(fieldOf(s, x, y))) continue;
        // Recorded before keep is asked, so a refused spot still blocks its surroundings, uses up
        // one of max and appears in the result, but takes none of the object's own draws.
        accepted.emplace_back(x, y);
        if (pass.keep && !pass.keep(x, y)) continue;
        Obj o{.kind = pass.kind, .x = x, .y = y};
        pass.draws(o, rng);
        s.objs.push_back(o);
    }
    return accepted;
}

void fishSchools(Section& s, Rng& rng, int count) {
    scatter(s, rng,
            {.kind = ObjKind::Fish, .attempts = 40, .max = count, .spacing = 120, .x0 = 40, .w = 520,
             .test = [](const Field& f) { return f.height < -0.1 && f.mangrove < 0.1; },
             .draws = [](Obj& o, Rng& r) {
                 o.seed = r.seed();
                 o.variant = static_cast<int>(17 * r.u()) + 22;
                 o.angle = k2Pi14 * r.u();
                 o.size = 26 + 14 * r.u();
             }});
}

Section buildSection(int level, int s) {
    Section sec;
    sec.index = s;
    sec.kind = regionKind(level, s);
    // Set before the builder runs, because the seed also drives the section's noise and the
    // scatters test the field.
    sec.seed = fmix(static_cast<std::uint32_t>(level) * 0x27d4eb2du ^ static_cast<std::uint32_t>(s) * 0x165667b1u ^
                    0x239213f4u);
    Rng rng{(sec.seed ^ 0x5bd1e995u) | 1u};
    switch (sec.kind) {
        case RegionKind::OpenSea: buildOpenSea(sec, rng); break;
        case RegionKind::Reef: buildReef(sec, rng); break;
        case RegionKind::Sandbank: buildSandbank(sec, rng); break;
        case RegionKind::Village: buildVillage(sec, rng); break;
        case RegionKind::Isles: buildIsles(sec, rng); break;
        case RegionKind::Atoll: buildAtoll(sec, rng); break;
        case RegionKind::WreckSite: buildWreck(sec, rng); break;
        default: buildLighthouse(sec, rng); break;
    }
    // Runs after the builder, so its draws come last and leave the builder's layout as it was.
    // Moving it earlier would shift that random stream and alter the field the scatters test.
    if (sec.kind != RegionKind::OpenSea && sec.kind != RegionKind::Reef && sec.kind != RegionKind::WreckSite)
        extraShoals(sec, rng);
    // Objects stay clear of the band where two sections' fields blend
    // (half-width 100, warped by up to 60), or a tile would show half of one.
    const double base = 1200.0 * s;
    // Erasing at the end costs no draws and keeps the drawing order of the rest. Only the anchor's
    // y is compared, and the limits 170 and 1030 themselves stay.
    std::erase_if(sec.objs, [&](const Obj& o) { return o.y < base + 170 || o.y > base + 1030; });
    return sec;
}

}  // namespace gfx::w0
