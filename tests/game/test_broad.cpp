// The fast look-ups over the enemies: the grid must hand back every index a
// full scan would look at, in order; the id index must find what a scan
// finds; and a world searching through them must play exactly as one that
// scans every record (the scanAll switch), hit for hit and draw for draw.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/broad.h"
#include "game/skills.h"
#include "game/world.h"
#include "world_fixture.h"

using game::Enemy;
using game::EnemyGrid;
using game::World;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A record at p with radius r; the grid reads nothing else but the flags.
Enemy at(double x, double y, double r) {
    Enemy e;
    e.pos = {x, y};
    e.radius = r;
    return e;
}

// Indices a scan finds with their centre in the box, plus those the grid
// cannot place (which it must always return).
std::vector<std::uint32_t> scan(const std::vector<Enemy>& es, double x0, double y0, double x1,
                                double y1) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < es.size(); ++i) {
        const Enemy& e = es[i];
        const bool placed = std::isfinite(e.pos.x) && std::isfinite(e.pos.y) && e.radius >= 0 &&
                            e.radius <= 64;
        if (!placed || (e.pos.x >= x0 && e.pos.x <= x1 && e.pos.y >= y0 && e.pos.y <= y1))
            out.push_back(static_cast<std::uint32_t>(i));
    }
    return out;
}

bool contains(const std::vector<std::uint32_t>& all, const std::vector<std::uint32_t>& part) {
    std::size_t j = 0;
    for (const std::uint32_t v : all)
        if (j < part.size() && part[j] == v) ++j;
    return j == part.size();
}

}  // namespace

TEST(EnemyGrid, GathersEveryCentreInTheBoxAscending) {
    // A field of enemies in and far outside the field, on cell edges, huge,
    // and with positions or radii that are not plain numbers.
    std::vector<Enemy> es;
    game::Rng rng(99);
    for (int i = 0; i < 400; ++i)
        es.push_back(at(rng.range(-400, 1000), rng.range(-500, 1300), rng.range(0, 40)));
    for (const double edge : {-128.0, -64.0, 0.0, 64.0, 512.0, 600.0, 727.9999})
        es.push_back(at(edge, edge, 10));
    es.push_back(at(300, 300, 200));   // a beast: too big for the cells
    es.push_back(at(kNaN, 300, 10));
    es.push_back(at(300, kInf, 10));
    es.push_back(at(300, 300, kNaN));
    es.push_back(at(300, 300, -5));
    es.push_back(at(1e300, -1e300, 3));
    EnemyGrid g;
    g.build(es, 600);
    ASSERT_TRUE(g.built());
    ASSERT_EQ(es.size(), g.size());
    EXPECT_GE(g.reach(), 10);
    EXPECT_LE(g.reach(), 40);

    std::vector<std::uint32_t> got;
    struct Box {
        double x0, y0, x1, y1;
        const char* note;
    };
    const Box boxes[] = {
        {.x0 = 100, .y0 = 100, .x1 = 180, .y1 = 160, .note = "a shot's box"},
        {.x0 = -64, .y0 = -64, .x1 = 0, .y1 = 0, .note = "cell edges on the sides"},
        {.x0 = -5000, .y0 = -5000, .x1 = -4000, .y1 = -4000, .note = "far outside: the border cells"},
        {.x0 = 500, .y0 = 700, .x1 = 5000, .y1 = 5000, .note = "reaching out of the grid"},
        {.x0 = -kInf, .y0 = -kInf, .x1 = kInf, .y1 = kInf, .note = "everything"},
        {.x0 = 300, .y0 = 300, .x1 = 200, .y1 = 400, .note = "empty box"},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.note);
        g.gather(b.x0, b.y0, b.x1, b.y1, got);
        EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
        EXPECT_EQ(got.end(), std::adjacent_find(got.begin(), got.end()));
        EXPECT_TRUE(contains(got, scan(es, b.x0, b.y0, b.x1, b.y1)));
    }
    // The outside ones come back even from an empty box.
    g.gather(300, 300, 200, 400, got);
    EXPECT_EQ(5u, got.size());

    g.gather(kNaN, 0, 10, 10, got);
    EXPECT_EQ(es.size(), got.size()) << "a box that is no number gives every index";

    for (int k = 0; k < 300; ++k) {
        const double x = rng.range(-300, 900), y = rng.range(-300, 1100), h = rng.range(0, 300);
        g.gather(x - h, y - h, x + h, y + h, got);
        ASSERT_TRUE(std::is_sorted(got.begin(), got.end()));
        ASSERT_TRUE(contains(got, scan(es, x - h, y - h, x + h, y + h))) << x << "," << y << " " << h;
    }
}

TEST(EnemyGrid, CopiesWhatTheTestsReadFirst) {
    std::vector<Enemy> es{at(10, 20, 5), at(30, 40, 6)};
    es[0].alive = false;
    es[1].age = -1;
    es[1].targetable = true;
    es[1].invulnerable = true;
    es[1].hidden = true;
    es[1].ground = true;
    es[1].type = game::EnemyType::Part;
    EnemyGrid g;
    g.build(es, 600);
    EXPECT_EQ(0u, g.hot(0).flags & EnemyGrid::Alive);
    EXPECT_EQ(EnemyGrid::Alive | EnemyGrid::Targetable | EnemyGrid::Invulnerable |
                  EnemyGrid::Hidden | EnemyGrid::Ground | EnemyGrid::IsPart,
              g.hot(1).flags);
    EXPECT_EQ(30, g.hot(1).x);
    EXPECT_EQ(6, g.hot(1).r);
    g.clear();
    EXPECT_FALSE(g.built());
}

TEST(IdIndex, FindsWhatAScanFinds) {
    auto w = gametest::inPlayWorld();
    std::vector<int> ids;
    for (int i = 0; i < 40; ++i)
        ids.push_back(w->spawnEnemy(game::EnemyType::Insect, {10.0 * i, 100}).id);
    EXPECT_EQ(ids[7], w->find(ids[7])->id);
    EXPECT_EQ(nullptr, w->find(0));
    EXPECT_EQ(nullptr, w->find(ids.back() + 1));

    // Dead: not found, before and after the step removes it.
    w->find(ids[3])->alive = false;
    EXPECT_EQ(nullptr, w->find(ids[3]));
    w->step(0);
    EXPECT_EQ(nullptr, w->find(ids[3]));
    for (const int id : {ids[2], ids[4], ids[39]}) {
        const Enemy* e = w->find(id);
        ASSERT_NE(nullptr, e);
        EXPECT_EQ(id, e->id);
    }

    // Records changed by hand behind the spawner's back are still found.
    Enemy odd = w->enemies.front();
    odd.id = ids[3];  // below the others: the ids are no longer in order
    w->enemies.push_back(odd);
    EXPECT_EQ(&w->enemies.back(), w->find(ids[3]));
    EXPECT_EQ(ids[20], w->find(ids[20])->id);
    w->enemies.erase(w->enemies.begin());
    EXPECT_EQ(nullptr, w->find(ids[0]));
    EXPECT_EQ(ids[39], w->find(ids[39])->id);

    // Two live records under one id: the first wins, as in a scan.
    Enemy twin = w->enemies[5];
    w->enemies.push_back(twin);
    EXPECT_EQ(&w->enemies[5], w->find(twin.id));
    w->enemies[5].alive = false;
    EXPECT_EQ(&w->enemies.back(), w->find(twin.id));
}

namespace {

struct Hasher {
    std::uint64_t h = gametest::kFnvBasis;
    template <class T>
    void operator()(const T& v) {
        gametest::fnv1a(h, &v, sizeof v);
    }
};

// Events and the state the hits change, after one step.
std::uint64_t stepHash(World& w) {
    Hasher h;
    for (const game::Event& e : w.events) {
        h(e.kind);
        h(e.pos.x);
        h(e.pos.y);
        h(e.value);
        h(e.a);
        h(e.b);
    }
    w.events.clear();
    for (const Enemy& e : w.enemies) {
        h(e.id);
        h(e.hp);
        h(e.burnRate);
        h(e.lostParts);
    }
    for (const game::Shot& s : w.shots) {
        h(s.pos.x);
        h(s.pos.y);
        h(s.targetId);
        h(s.hops);
        h(s.hitIds);
    }
    h(w.score);
    h(w.rng.state);
    h(w.bullets.size());
    return h.h;
}

game::Mods maxedSkills(int weapon, int style) {
    game::Progress p;
    for (const game::Skill& s : game::skills()) p.skillRanks.push_back(s.maxRank);
    p.variants[static_cast<std::size_t>(weapon)] = style;
    return game::mods(p);
}

// The field at saturation, topped up before each step from the test's own
// generator: insects in formation, rocks that split and spores that burst
// when shot, a few large foes, and enemy bullets, some of them shootable.
void topUp(World& w, game::Rng& noise, int step) {
    int k = static_cast<int>(w.enemies.size()) + step;
    while (w.enemies.size() < game::kMaxEnemies) {
        Enemy* e;
        if (k % 11 == 0) {
            e = &w.spawnEnemy(game::EnemyType::Rock, {noise.range(40, 560), noise.range(40, 500)});
        } else if (k % 11 == 1) {
            e = &w.spawnEnemy(game::EnemyType::Spore, {noise.range(40, 560), noise.range(40, 500)});
        } else {
            e = &w.spawnInsect(k % 5, {300, -30}, game::Move::Formation, k % 15);
            e->slot = k % 36;
        }
        e->targetable = true;
        if (k % 13 == 0) e->radius = 70;  // outside the cells
        ++k;
    }
    while (w.bullets.size() < game::kMaxBullets) {
        const double x = noise.range(20, 580), y = noise.range(420, 680), a = noise.range(0, 360);
        if (std::abs(x - w.playerPos.x) < 60 && std::abs(y - w.playerPos.y) < 60) continue;
        w.fireBullet({x, y}, a, 12, k++ % 3 == 0 ? game::BulletShape::Seed : game::BulletShape::Orb, 1, 0);
    }
    w.hyperTime = 8;
}

struct Gear {
    int weapon, style, sub;
};

std::vector<std::uint64_t> saturated(const Gear& g, bool scanAll) {
    game::Loadout lo;
    lo.weapon = static_cast<std::uint8_t>(g.weapon);
    lo.sub = static_cast<std::uint8_t>(g.sub);
    lo.level = 8;
    lo.options = 4;
    lo.missile = 4;
    World w(38, game::Difficulty::Hard, lo, 3, 0, 1, World::levelSeed(38, 1));
    w.mods = maxedSkills(g.weapon, g.style);
    w.godMode = true;
    w.scanAll = scanAll;
    w.skipTo(5);
    w.script.spawns.clear();
    w.script.bossTime = 1e9;
    w.script.midBossTime = -1;
    game::Rng noise(4242);
    std::vector<std::uint64_t> out;
    for (int step = 0; step < 240; ++step) {  // two seconds: the shots build up
        topUp(w, noise, step);
        w.step(0x10 | (step == 150 ? 0x20 : 0));  // fire, and a bomb once
        out.push_back(stepHash(w));
    }
    return out;
}

void expectSameRun(const std::vector<std::uint64_t>& grid, const std::vector<std::uint64_t>& scan) {
    ASSERT_EQ(scan.size(), grid.size());
    for (std::size_t i = 0; i < scan.size(); ++i)
        ASSERT_EQ(scan[i], grid[i]) << "the runs part at step " << i + 1;
}

// A weapon in a style with every skill at its top rank, and a sub-weapon,
// in a field at the caps: the grid runs as the scan does.
void expectSaturatedLikeAScan(int weapon, int style) {
    const Gear g{.weapon = weapon, .style = style, .sub = (weapon + style) % 4};
    SCOPED_TRACE("style " + std::to_string(style));
    expectSameRun(saturated(g, false), saturated(g, true));
}

class SaturatedLikeAScan : public ::testing::TestWithParam<int> {};
class SampledSaturatedLikeAScan : public ::testing::TestWithParam<std::pair<int, int>> {};

}  // namespace

// Every weapon and style with every skill at its top rank, and every
// sub-weapon, in a field at the caps.
TEST_P(SaturatedLikeAScan, EveryStyleAndSubWeapon) {
    const int weapon = GetParam();
    for (int style = 0; style < 3; ++style) expectSaturatedLikeAScan(weapon, style);
}
INSTANTIATE_TEST_SUITE_P(Weapons, SaturatedLikeAScan, ::testing::Range(0, 8));

// Sampled: four weapons, each style and each sub-weapon once among them.
TEST_P(SampledSaturatedLikeAScan, AStyleAndSubWeapon) { expectSaturatedLikeAScan(GetParam().first, GetParam().second); }
INSTANTIATE_TEST_SUITE_P(FourWeapons, SampledSaturatedLikeAScan,
                         ::testing::Values(std::pair{0, 0}, std::pair{2, 1}, std::pair{5, 1}, std::pair{7, 2}));

// Beast fights: parts hit before bodies, large and hidden bodies, and the
// beast's own searches, with the ship firing into them in god mode.
TEST(BroadPhase, BeastFightsLikeAScan) {
    for (const int stage : {9, 19, 29, 38, 49, 59, 76, 89, 99}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        std::vector<std::uint64_t> runs[2];
        for (const bool scanAll : {false, true}) {
            auto w = gametest::bossFight(stage);
            w->scanAll = scanAll;
            w->loadout.level = 8;
            w->loadout.options = 4;
            w->loadout.missile = 4;
            w->loadout.sub = static_cast<std::uint8_t>(stage % 4);
            w->loadout.weapon = static_cast<std::uint8_t>(stage % 8);
            w->mods = maxedSkills(stage % 8, stage % 3);
            for (int step = 0; step < 20 * 120; ++step) {
                w->step(0x10 | (step % 900 == 450 ? 0x20 : 0));
                runs[scanAll].push_back(stepHash(*w));
            }
        }
        expectSameRun(runs[0], runs[1]);
    }
}
