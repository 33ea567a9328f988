/*
 * Builds a level's timed enemy waves and the paths they fly from a stage number, loop and
 * difficulty. stageScript seeds a generator and loops: a pass draws r, lets Gen::wave append waves
 * for the level's style, and moves the clock on by the gap that wave returned. The Gen helpers
 * share one clock, density, prize index and random stream, so adding, removing or reordering a
 * draw changes what follows it. The passes after the loop draw nothing: they set boss times, thin
 * the waves for Easy, sort them and fit them to a wider field.
 */
#include "game/levels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "game/items.h"

namespace game {

namespace {

// Wave style of levels 0..8 per world; level 9 always plays style 9.
constexpr int kOrder[10][9] = {
    {0, 1, 3, 2, 4, 6, 5, 7, 8}, {0, 2, 1, 3, 6, 4, 7, 5, 8},
    {0, 3, 1, 4, 2, 6, 5, 8, 7}, {0, 7, 1, 3, 6, 2, 4, 5, 8},
    {0, 1, 2, 6, 3, 5, 4, 7, 8}, {0, 2, 6, 1, 7, 3, 5, 4, 8},
    {0, 3, 2, 1, 4, 6, 7, 5, 8}, {0, 1, 5, 6, 2, 3, 4, 7, 8},
    {0, 4, 1, 3, 7, 6, 2, 5, 8}, {0, 6, 2, 4, 1, 5, 3, 7, 8},
};

// Base ground scroll speed per world, units/s.
constexpr double kScroll[10] = {55, 62, 70, 45, 58, 60, 52, 66, 50, 64};

// Eight entries, so that index & 7 wraps cleanly; a ninth would never be reached. Stored as int
// because Spawn::prize is an int with -1 for none.
constexpr std::array<int, 8> kPrizeCycle = {
    int(ItemKind::Power), int(ItemKind::Option), int(ItemKind::Power), int(ItemKind::Sub),
    int(ItemKind::Speed), int(ItemKind::Power), int(ItemKind::Bomb), int(ItemKind::Shield)};

// Every draw of the generator is its own statement: the order of the draws
// is what makes a script reproducible.
struct Gen {
    Rng rng;
    StageScript script;
    // Start time stamped on added waves. Only stageScript's loop moves it, so whatever one pass
    // adds starts together.
    double time = 3;
    // Raises member counts and shortens gaps: at 1.15 a wave of 5 becomes round(5.75) = 6.
    double density = 1;
    // -1 matches no path kind, so the first path is never redrawn.
    int lastPathKind = -1;
    int level = 0;
    int world = 0;
    int prizeIndex = 0;

    int makePath(double speed) { return game::makePath(rng, lastPathKind, script.paths, speed); }

    // a, b and c are always the three tiers 0..2 in some order, with odds of 45, 35 and 20
    // percent; role and level decide which tier is the common one. Role 2 on level 4 gives a = 0,
    // b = (0 + 1 + 1) % 3 = 2 and c = 3 - 0 - 2 = 1.
    int tierFor(int role) {
        const int a = (role + level) % 3;
        const int b = (a + 1 + (level / 3) % 2) % 3;
        const int c = 3 - a - b;
        const double u = rng.uniform();
        return u < 0.45 ? a : u < 0.80 ? b : c;
    }

    // From world 1 and level 1 on, roles 0..2 have a 25 percent chance of a look from an earlier
    // world. The test world > 0 also keeps below() from being asked for a number out of none.
    // World 3, tier 2, role 1 gives 45 + 10 + 1 = 56.
    int pickLook(int role) {
        const int tier = tierFor(role);
        int lookWorld = world;
        if (role <= 2 && world > 0 && level > 0) {
            const double u = rng.uniform();
            if (u < 0.25) lookWorld = static_cast<int>(rng.below(static_cast<std::uint64_t>(world)));
        }
        return lookWorld * 15 + tier * 5 + role;
    }

    // The returned entry is valid until the next add.
    Spawn& add(EnemyType type, int role, Move move, int count, double x, double interval) {
        Spawn s;
        s.time = time;
        s.type = type;
        s.kind = role;
        s.move = move;
        s.x = x;
        s.interval = interval;
        // Rounded, then held to at least 1, so a low density cannot empty a wave: at 0.5625 (stage
        // 0, Easy, loop 0) 5 members become 3 and a single one stays.
        s.count = std::max(1, static_cast<int>(std::round(count * density)));
        if (type == EnemyType::Insect) {
            s.look = pickLook(role);
            // Waves of three or more in roles 0..2 get a second look 60 percent of the time. Four
            // tries may all repeat the first look; altLook then stays -1 and the wave is uniform.
            if (s.count > 2 && role != 3 && role != 4) {
                const double u = rng.uniform();
                if (u < 0.6) {
                    for (int c = 0; c < 4; ++c) {
                        const int candidate = pickLook(role);
                        if (candidate != s.look) {
                            s.altLook = candidate;
                            break;
                        }
                    }
                }
            }
        }
        script.spawns.push_back(s);
        return script.spawns.back();
    }

    // hasPrize ties the prize to the whole wave. carrier() sets a prize without it, which leaves
    // the prize to the last member.
    void givePrize(Spawn& s) {
        s.prize = nextPrize(prizeIndex);
        s.hasPrize = true;
    }

    void heavy(int n) {
        // x is drawn before add and y after it, and add draws for the looks in between. Moving
        // either line changes the rest of the script.
        const double x = rng.range(100, 200);
        Spawn& s = add(EnemyType::Insect, 2, Move::Hover, n, x, 0);
        // With x = 150 the step is 300, so the partner stands at 450, as far from the right edge
        // as the first from the left.
        s.spacing = n == 2 ? 600 - 2 * x : 0;  // the partner hovers mirrored
        s.y = rng.range(120, 220);
    }

    void chain(int role, int n, bool prize) {
        const int p = makePath(role == 0 ? 1.15 : 1.0);
        Spawn& s = add(EnemyType::Insect, role, Move::Path, n, 0, role == 0 ? 0.28 : 0.34);
        s.path = p;
        s.mirror = rng.uniform() < 0.5;
        if (prize) givePrize(s);
    }

    // The tier is drawn first because it decides the move as well as the look. add still draws a
    // look of its own, which T then replaces so that look and move agree.
    void special(int n) {
        const int tier = tierFor(3);
        const int T = world * 15 + tier * 5 + 3;
        if (tier == 0 && (world == 2 || world == 3)) {
            const double x = rng.range(80, 520);
            Spawn& s = add(EnemyType::Insect, 3, Move::Seek, n, x, 0.45);
            s.look = T;
            s.spacing = rng.uniform() < 0.5 ? 40 : -40;
        } else if (tier == 0 && world == 1) {
            const double x = rng.range(80, 220);
            Spawn& s = add(EnemyType::Insect, 3, Move::Bounce, n, x, 0);
            s.look = T;
            s.spacing = rng.range(120, 160);
        } else {
            const int p = makePath(1.0);
            Spawn& s = add(EnemyType::Insect, 3, Move::Path, n, 0, 0.34);
            s.path = p;
            s.look = T;
            s.mirror = rng.uniform() < 0.5;
        }
    }

    void bounceRow(int n) {
        const double x = rng.range(60, 160);
        Spawn& s = add(EnemyType::Insect, 4, Move::Bounce, n, x, 0);
        s.spacing = rng.range(90, 140);
        s.mirror = rng.uniform() < 0.5;
    }

    void sporeRow(int n) {
        const double x = rng.range(60, 140);
        Spawn& s = add(EnemyType::Spore, 0, Move::Straight, n, x, 0);
        s.spacing = rng.range(70, 100);
    }

    void rockShower(int n) {
        const double interval = rng.range(0.4, 0.9);
        const double x = rng.range(60, 200);
        Spawn& s = add(EnemyType::Rock, 0, Move::Drift, n, x, interval);
        s.spacing = rng.range(80, 140);
    }

    // Enters from either side; mirror is set for the right-hand start at 520.
    void formation(int n, bool prize) {
        const double x = rng.uniform() < 0.5 ? 80 : 520;
        Spawn& s = add(EnemyType::Insect, 1, Move::Formation, n, x, 0.16);
        s.mirror = x > 300;
        if (prize) givePrize(s);
    }

    void pathPair(int role, int n) {
        const int p = makePath(1.0);
        // The entry a must be finished before the second add, whose push_back may move the vector
        // and leave a dangling. Both halves share one path, but their looks are drawn separately.
        Spawn& a = add(EnemyType::Insect, role, Move::Path, n, 0, 0.3);
        a.path = p;
        a.mirror = false;
        Spawn& b = add(EnemyType::Insect, role, Move::Path, n, 0, 0.3);
        b.path = p;
        b.mirror = true;
    }

    void rising(int role, int n, bool prize) {
        const double u = rng.uniform();
        Spawn* s = nullptr;
        if (u < 0.5) {
            const int p = makePath(1.0);
            // Turns the path upside down, so a start at y = -40 becomes 840 and the wave comes
            // from below. The path was made just above for this wave alone, so no other wave is
            // changed.
            for (Vec2& q : script.paths[static_cast<std::size_t>(p)].points) q.y = 800 - q.y;
            s = &add(EnemyType::Insect, role, Move::Path, n, 0, 0.32);
            s->path = p;
            s->mirror = rng.uniform() < 0.5;
        } else {
            const double x = rng.uniform() < 0.5 ? 110 : 490;
            s = &add(EnemyType::Insect, role, Move::Rise, n, x, 0.35);
            s->mirror = x > 300;
        }
        if (prize) givePrize(*s);
    }

    void carrier(int k) {
        const double x = rng.range(100, 500);
        Spawn& s = add(EnemyType::Carrier, 0, Move::Straight, 1, x, 0);
        // Undoes the density scaling in add: a carrier is always single.
        s.count = 1;
        // Carriers come at k = 2, 8, 14, 20 and so on. Those at 8 and 20 take the next prize of
        // the cycle, those at 2 and 14 bring a weapon.
        s.prize = k % 12 == 8 ? nextPrize(prizeIndex) : int(ItemKind::Weapon);
    }

    // One wave of the style by r; returns the gap to the next wave.
    double wave(int style, int k, int r) {
        // r is 0..99, so the thresholds read as percentages. Some cases use r again for a size or
        // role, which saves a draw: r % 3 + 3 in style 6 asks for 3 to 5 members.
        switch (style) {
        case 0:
            if (r < 45) chain(0, 5, true);
            else if (r < 70) chain(1, 4, false);
            else if (r < 85) bounceRow(2);
            else heavy(1);
            return rng.range(3.2, 4.6);
        case 1:
            // Every third wave is a formation whatever r says, followed by a longer gap. k = 0
            // asks for 12 members, k = 3 for 18, k = 6 for 12 again.
            if (k % 3 == 0) {
                formation(k % 2 == 1 ? 18 : 12, true);
                return rng.range(7, 9);
            }
            if (r < 50) pathPair(1, 4);
            else chain(0, 6, false);
            return rng.range(3.0, 4.2);
        case 2:
            if (r < 40) bounceRow(3);
            else if (r < 65) heavy(r % 2 + 1);
            else if (r < 85) chain(0, 5, true);
            else special(2);
            return rng.range(2.8, 4.0);
        case 3:
            if (r < 55) chain(0, 7, true);
            else if (r < 85) pathPair(0, 5);
            else chain(1, 8, false);
            return rng.range(2.0, 3.0);
        case 4:
            if (r < 40) rising(0, 5, true);
            else if (r < 65) rising(1, 4, false);
            else if (r < 85) chain(3, 3, false);
            else heavy(1);
            return rng.range(2.6, 3.8);
        case 5:
            if (r < 28) heavy(2);
            else if (r < 44) sporeRow(5);
            else if (r < 82) chain(r % 2, 5, true);
            else bounceRow(3);
            return rng.range(3.2, 4.4);
        case 6:
            if (r < 55) special(r % 3 + 3);
            else if (r < 80) chain(0, 5, true);
            else heavy(1);
            return rng.range(2.8, 3.8);
        case 7:
            if (r < 40) rockShower(4);
            else if (r < 60) sporeRow(4);
            else if (r < 85) chain(0, 6, true);
            else special(2);
            return rng.range(2.4, 3.4);
        case 8:
            if (r < 30) heavy(2);
            else if (r < 55) formation(18, true);
            else if (r < 80) pathPair(0, 6);
            else special(3);
            return rng.range(3.0, 4.4);
        default:
            if (r < 35) chain(0, 7, true);
            else if (r < 55) heavy(2);
            else if (r < 75) special(3);
            else formation(18, false);
            return rng.range(3.2, 4.4);
        }
    }
};

}  // namespace

int nextPrize(int& index) {
    // The mask keeps the lookup within 0..7 while index itself just keeps counting.
    const int p = kPrizeCycle[static_cast<std::size_t>(index & 7)];
    ++index;
    return p;
}

StageScript stageScript(int stageIn, int loop, Difficulty difficulty, double fieldW) {
    // Keeps world and level within 0..9, which the lookups in kOrder and kScroll rely on.
    const int stage = std::clamp(stageIn, 0, 99);
    // The loop term is taken as a 32-bit word so that any loop seeds alike
    // on every machine.
    const std::uint32_t loopTerm =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(loop) * 104729);
    // Difficulty is not part of the seed; it acts through density and the thinning below.
    const std::uint64_t seed = static_cast<std::uint64_t>(stage) * 7919 + loopTerm + 0x51AB0000ull;

    Gen g;
    g.rng.reseed(seed);
    g.world = stage / 10;
    g.level = stage % 10;
    g.prizeIndex = stage & 7;
    StageScript& sc = g.script;
    sc.stage = stage;
    sc.world = g.world;
    sc.level = g.level;
    sc.style = g.level == 9 ? 9 : kOrder[g.world][g.level];
    sc.scrollSpeed = (1 + 0.02 * g.level) * kScroll[g.world];
    // Stage 50 on loop 1 gives 0.75 + 0.35 + 0.2 = 1.3, and Hard raises that to 1.495.
    g.density = 0.75 + 0.007 * stage + 0.2 * loop;
    if (difficulty == Difficulty::Easy) g.density *= 0.75;
    if (difficulty == Difficulty::Hard) g.density *= 1.15;
    sc.midBossTime = -1;
    double E = 100 + 0.25 * stage;
    // No pass begins at or after L, which leaves 6 s before the boss: on stage 40 that is 104
    // against 110.
    double L = E - 6;
    if (sc.style == 8) g.density *= 1.25;
    if (sc.style == 9) {
        L = 64;
        E = 70;
    }

    // do-while: even a level shorter than one gap opens with a wave at 3 s.
    int k = 0;
    do {
        if (k % 6 == 2) g.carrier(k);
        const int r = static_cast<int>(g.rng.below(100));
        const double gap = g.wave(sc.style, k, r);
        // The square root softens the effect on timing, as density already raises the counts: at
        // 1.44 a gap of 3.6 s becomes 3.0 s.
        g.time += gap / std::sqrt(g.density);
        ++k;
    } while (g.time < L);

    sc.bossTime = E;
    if (sc.style == 2 || sc.style == 5 || sc.style == 8) sc.midBossTime = 0.55 * E;

    // Easy drops every third plain insect wave; prizes, carriers and the
    // heavy hoverers always stay.
    if (difficulty == Difficulty::Easy) {
        // Paths of dropped waves stay in sc.paths, because removing them would shift the indices
        // held by the waves that are kept.
        std::vector<Spawn> kept;
        int counted = 0;
        for (const Spawn& s : sc.spawns) {
            const bool plain = s.prize < 0 && s.type == EnemyType::Insect && s.kind != 2;
            if (plain && ++counted % 3 == 0) continue;
            kept.push_back(s);
        }
        sc.spawns = std::move(kept);
    }

    // Equal times are normal, as with a carrier and the wave of its pass; stability keeps them in
    // the order they were added.
    std::stable_sort(sc.spawns.begin(), sc.spawns.end(),
                     [](const Spawn& a, const Spawn& b) { return a.time < b.time; });

    // A field wider than 600 keeps the waves centred; paths that start
    // beyond the right edge stay beyond it.
    const double W = (fieldW - 600) / 2;
    if (W > 0) {
        // On a field 800 wide W is 100: 300 moves to 400, -40 stays, and 640 moves to 840, still
        // 40 beyond the right edge.
        auto shift = [W](double& x) {
            if (x < 0) return;
            x += x > 600 ? 2 * W : W;
        };
        for (Spawn& s : sc.spawns) shift(s.x);
        for (Path& p : sc.paths)
            for (Vec2& q : p.points) shift(q.x);
    }
    return sc;
}

}  // namespace game
