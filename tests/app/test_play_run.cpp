// The play screen in the whole program: a screenshot of a level in flight,
// an autoplayed level to its end, and the boss reel. These play in real
// time (at most 0.1 s of play per frame), so they are few and labelled
// "realtime".
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "game_run.h"
#include "platform/fs.h"
#include "support/subprocess.h"
#include "support/tmpdir.h"

namespace {

using apptest::contains;

testsupport::RunOptions playEnv(const testsupport::TempDir& dir, double timeout) {
    testsupport::RunOptions o = apptest::gameEnv(dir, timeout);
    o.env["OVMOLTAVEN_SCREEN"] = "play:1";
    o.env["OVMOLTAVEN_AT"] = "95";
    o.env["DISPLAY"] = std::nullopt;
    o.env["WAYLAND_DISPLAY"] = std::nullopt;
    return o;
}

// Straight colour of one pixel of an ARGB32 PNG.
struct Rgb {
    int r, g, b;
};
Rgb pixel(cairo_surface_t* s, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

// The mean colour of the field (x 370..910 at 1280x720) on a coarse grid.
Rgb fieldMean(cairo_surface_t* s) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = 10; y < 710; y += 10)
        for (int x = 380; x < 900; x += 10) {
            const Rgb p = pixel(s, x, y);
            r += p.r;
            g += p.g;
            b += p.b;
            ++n;
        }
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

}  // namespace

TEST(PlayRun, ScreenshotShowsTheCentredField) {
    testsupport::TempDir dir;
    auto o = playEnv(dir, 60);
    o.env["OVMOLTAVEN_GOD"] = "1";
    o.env["OVMOLTAVEN_FIRE"] = "1";
    o.env["OVMOLTAVEN_SHOT"] = dir / "shot.png";
    o.env["OVMOLTAVEN_SHOT_AT"] = "10";
    const auto r = testsupport::run({TM_GAME_BIN, "--size", "1280x720"}, o);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(contains(r.out, "[stage] start stage 1 loop 0")) << r.out;
    cairo_surface_t* s = cairo_image_surface_create_from_png((dir / "shot.png").c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << r.out;
    ASSERT_EQ(cairo_image_surface_get_width(s), 1280);
    ASSERT_EQ(cairo_image_surface_get_height(s), 720);
    // The field spans x 370..910 at this size: its ground is lit, and it
    // changes across the field (foes, shots, the boss), unlike a blank page.
    int lit = 0, differs = 0;
    const Rgb first = pixel(s, 380, 10);
    for (int y = 10; y < 710; y += 20)
        for (int x = 380; x < 900; x += 20) {
            const Rgb p = pixel(s, x, y);
            lit += p.r + p.g + p.b > 60;
            differs += p.r != first.r || p.g != first.g || p.b != first.b;
        }
    EXPECT_GT(lit, 100);
    EXPECT_GT(differs, 10);
    cairo_surface_destroy(s);
}

TEST(PlayRun, AutoplayerClearsTheFirstLevel) {
    testsupport::TempDir dir;
    auto o = playEnv(dir, 90);
    o.env["OVMOLTAVEN_BOT"] = "1";
    o.env["OVMOLTAVEN_AUTOWIN"] = "1";
    const std::string script = apptest::signalOnceLogged("TERM", "0.2", "stage\\] cleared stage 1", 75);
    const auto r = testsupport::run({"/bin/sh", "-c", script, TM_GAME_BIN, dir.path()}, o);
    const std::string out = testsupport::readText(dir / "out.txt");
    EXPECT_TRUE(contains(r.out, "status=0")) << r.out << out;
    const char* lines[] = {"[stage] start stage 1", "[boss] warning stage 1", "[boss] down stage 1",
                           "[stage] cleared stage 1: credits +"};
    std::size_t at = 0;
    for (const char* line : lines) {
        const std::size_t found = out.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << " (in this order)\n" << out;
        if (found != std::string::npos) at = found;
    }
}

TEST(PlayRun, BossReelWritesOneShotPerLevel) {
    testsupport::TempDir dir;
    // About 10 s of play per level: 1 s to the warning, the entrance and
    // 6 s of fight.
    auto o = playEnv(dir, 100);
    o.env["OVMOLTAVEN_AT"] = std::nullopt;
    o.env["OVMOLTAVEN_BOSSREEL"] = dir.path();
    o.env["OVMOLTAVEN_REEL"] = "1-3";
    const auto r = testsupport::run({TM_GAME_BIN, "--size", "1280x720"}, o);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    for (const char* name : {"boss_001.png", "boss_002.png", "boss_003.png"})
        EXPECT_TRUE(platform::fs::isFile(dir / name)) << name << "\n" << r.out;
    EXPECT_FALSE(platform::fs::isFile(dir / "boss_004.png"));
}

// A boss reel of levels first..last: each of `beasts` enters its fight in
// this order, and every level leaves its picture. About 10 s of real time
// per level.
void expectReel(int first, int last, std::initializer_list<const char*> beasts) {
    testsupport::TempDir dir;
    auto o = playEnv(dir, 200);
    o.env["OVMOLTAVEN_AT"] = std::nullopt;
    o.env["OVMOLTAVEN_BOSSREEL"] = dir.path();
    o.env["OVMOLTAVEN_REEL"] = std::to_string(first) + "-" + std::to_string(last);
    const auto r = testsupport::run({TM_GAME_BIN, "--size", "1280x720"}, o);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    std::size_t at = 0;
    for (const char* beast : beasts) {
        const std::size_t found = r.out.find(std::string("[boss] call enter (") + beast + ")", at);
        EXPECT_NE(found, std::string::npos) << beast << " (in this order)\n" << r.out;
        if (found != std::string::npos) at = found;
    }
    for (int level = first; level <= last; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "boss_%03d.png", level);
        EXPECT_TRUE(platform::fs::isFile(dir / name)) << name << "\n" << r.out;
    }
}

// The moon hare's statues, the star urchin, the nautilus and the space whale.
TEST(PlayRun, BossReelOfTheLaterBeasts) {
    expectReel(32, 40, {"moonhare", "starurchin", "nautilus", "spacewhale"});
}

// Sampled: the group's last two levels, the star stag and the space whale.
TEST(PlayRun, SampledBossReelOfTheLaterBeasts) { expectReel(39, 40, {"starstag", "spacewhale"}); }

// The hand-built fights of worlds 1 and 2.
TEST(PlayRun, BossReelOfTheHandBuiltBeasts) {
    expectReel(18, 26, {"hyena", "buffalo", "rat", "raccoon", "alleycat", "crow"});
}

// Sampled: the buffalo, the scorpion and the rat, across the seam of the two worlds.
TEST(PlayRun, SampledBossReelOfTheHandBuiltBeasts) { expectReel(19, 21, {"buffalo", "rat"}); }

// The first level of worlds 2-4 in flight: each world's ground, layers and
// morning light give its field a colour of its own.
TEST(PlayRun, EachWorldFliesOverItsOwnGround) {
    std::vector<Rgb> means;
    for (const char* screen : {"play:11", "play:21", "play:31"}) {
        testsupport::TempDir dir;
        auto o = playEnv(dir, 60);
        o.env["OVMOLTAVEN_SCREEN"] = screen;
        o.env["OVMOLTAVEN_AT"] = "0";
        o.env["OVMOLTAVEN_GOD"] = "1";
        o.env["OVMOLTAVEN_SHOT"] = dir / "shot.png";
        // Four seconds into the flight; the slower checking builds are still
        // showing the level's title card then.
        o.env["OVMOLTAVEN_SHOT_AT"] = std::to_string(4 * testsupport::kSlowdown);
        const auto r = testsupport::run({TM_GAME_BIN, "--size", "1280x720"}, o);
        EXPECT_EQ(r.status, 0) << screen << r.out << r.err;
        cairo_surface_t* s = cairo_image_surface_create_from_png((dir / "shot.png").c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << screen << r.out;
        ASSERT_EQ(cairo_image_surface_get_width(s), 1280);
        ASSERT_EQ(cairo_image_surface_get_height(s), 720);
        means.push_back(fieldMean(s));
        cairo_surface_destroy(s);
    }
    for (std::size_t i = 0; i < means.size(); ++i)
        for (std::size_t j = i + 1; j < means.size(); ++j) {
            const int d = std::abs(means[i].r - means[j].r) + std::abs(means[i].g - means[j].g) +
                          std::abs(means[i].b - means[j].b);
            EXPECT_GT(d, 30) << "worlds " << i + 1 << " and " << j + 1 << " look alike";
        }
    // The red canyon is warm, the asteroid belt dark.
    EXPECT_GT(means[0].r, means[0].b + 30);
    EXPECT_LT(means[2].r + means[2].g + means[2].b, 150);
}

// The meerkat's arena: its burrow holes open dark in the canyon floor.
TEST(PlayRun, TheMeerkatsBurrowsShowInItsArena) {
    testsupport::TempDir dir;
    auto o = playEnv(dir, 100);
    o.env["OVMOLTAVEN_AT"] = std::nullopt;
    o.env["OVMOLTAVEN_BOSSREEL"] = dir.path();
    o.env["OVMOLTAVEN_REEL"] = "17";
    const auto r = testsupport::run({TM_GAME_BIN, "--size", "1280x720"}, o);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    cairo_surface_t* s = cairo_image_surface_create_from_png((dir / "boss_017.png").c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << r.out;
    ASSERT_EQ(cairo_image_surface_get_width(s), 1280);
    ASSERT_EQ(cairo_image_surface_get_height(s), 720);
    int black = 0;
    for (int y = 0; y < 720; y += 2)
        for (int x = 370; x < 910; x += 2) {
            const Rgb p = pixel(s, x, y);
            black += p.r + p.g + p.b < 40;
        }
    EXPECT_GT(black, 200) << "no hole in the ground";
    cairo_surface_destroy(s);
}

// The opossum and the bulldog, the meteor rhino and the star stag.
TEST(PlayRun, BossReelOfTheYardAndStarBeasts) {
    expectReel(28, 29, {"opossum", "bulldog"});
    expectReel(38, 39, {"meteorrhino", "starstag"});
}

// Sampled: the yard's pair; the star stag is in the later beasts' sample.
TEST(PlayRun, SampledBossReelOfTheYardBeasts) { expectReel(28, 29, {"opossum", "bulldog"}); }

// Rez Ivada Ruzud's ten beasts up to the swarm queen, in two halves so
// each stays well inside its time.
TEST(PlayRun, BossReelOfTheInsectEaters) {
    expectReel(91, 95, {"anteater", "shrew", "woodpecker", "swallow", "mantisshrimp"});
    expectReel(96, 100, {"pangolin", "aardvark", "hydra", "frogking", "swarmqueen"});
}

// Sampled: the frog king and the swarm queen, the world's last two levels.
TEST(PlayRun, SampledBossReelOfTheInsectEaters) { expectReel(99, 100, {"frogking", "swarmqueen"}); }

// The Cloud Sea's ten beasts up to the storm ray, in two halves.
TEST(PlayRun, BossReelOfTheSkyBeasts) {
    expectReel(81, 85, {"albatross", "flyingsquirrel", "hummingbird", "eagle", "skyfish"});
    expectReel(86, 90, {"cloudsheep", "pegasus", "griffin", "thunderbird", "stormray"});
}

// Sampled: the skyfish and the cloud sheep, across the seam of the two halves.
TEST(PlayRun, SampledBossReelOfTheSkyBeasts) { expectReel(85, 86, {"skyfish", "cloudsheep"}); }
