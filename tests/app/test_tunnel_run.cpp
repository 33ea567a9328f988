// The bonus tunnel in the whole program, with sound on (SDL's dummy audio
// driver plays the song, so the tunnel runs on the song's clock): the
// autopilot flies world 1's tunnel and a screenshot mid-flight shows the
// gates, the dragonfly and the HUD. Plays in real time, so it sits in the
// "realtime" label. The picture is kept in the build tree to be looked at.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <string>

#include "game_run.h"
#include "support/subprocess.h"
#include "support/tmpdir.h"

namespace {

struct Rgb {
    int r, g, b;
};

class Shot {
public:
    explicit Shot(const std::string& path) : s_(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Shot() { cairo_surface_destroy(s_); }
    bool ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
    int w() const { return cairo_image_surface_get_width(s_); }
    int h() const { return cairo_image_surface_get_height(s_); }
    Rgb at(int x, int y) const {
        const unsigned char* row = cairo_image_surface_get_data(s_) + y * cairo_image_surface_get_stride(s_);
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
    }
    // Pixels in the box [x0, x1) x [y0, y1) that match.
    template <class F>
    int count(int x0, int y0, int x1, int y1, F&& match) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += match(at(x, y));
        return n;
    }
    void save(const std::string& path) const { cairo_surface_write_to_png(s_, path.c_str()); }

private:
    cairo_surface_t* s_;
};

}  // namespace

TEST(TunnelRun, AutopilotMidFlightShowsGatesDragonflyAndHud) {
    testsupport::TempDir dir;
    auto o = apptest::gameEnv(dir, 90);
    o.env["OVMOLTAVEN_MUTE"] = std::nullopt;  // the song's clock drives the tunnel
    o.env["DISPLAY"] = std::nullopt;
    o.env["WAYLAND_DISPLAY"] = std::nullopt;
    // Named, or llvmpipe would give way to SDL's own renderer.
    o.env["SDL_RENDER_DRIVER"] = "opengl";
    o.env["OVMOLTAVEN_SCREEN"] = "tunnel:1";
    o.env["OVMOLTAVEN_AUTOPILOT"] = "1";
    o.env["OVMOLTAVEN_SHOT"] = dir / "shot.png";
    // In the song's first run of gates. The checking builds start some
    // seconds later (fonts, first paints), then the song keeps its own time.
    o.env["OVMOLTAVEN_SHOT_AT"] = testsupport::kSlowdown > 1 ? "22" : "14";
    const auto r = testsupport::run({TM_GAME_BIN, "--size", "1280x720"}, o);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("[audio] device open"), std::string::npos) << r.out << r.err;
    EXPECT_NE(r.out.find("[tunnel] start world 1 loop 0"), std::string::npos) << r.out;
    EXPECT_EQ(r.err.find("[audio]"), std::string::npos) << r.err;

    Shot shot(dir / "shot.png");
    ASSERT_TRUE(shot.ok()) << r.out;
    ASSERT_EQ(shot.w(), 1280);
    ASSERT_EQ(shot.h(), 720);
    shot.save(std::string(TM_BINARY_DIR) + "/shot_tunnel.png");

    // Gates: the silver frames tinted in the first world's pale cyan. Two far
    // gates give some 1,500 such pixels, a gate passing close ten times more;
    // which one the shot catches depends on how fast the game started. The
    // sparks alone give a few hundred. A missed gate is drawn dim: the
    // checking builds, whose frames come slowly under load, can fall off the
    // beat, so only the plain build is held to passing them.
    const int gates = shot.count(0, 90, 1280, 720, [](Rgb c) { return c.b > 150 && c.g > 150 && c.r < c.g - 25; });
    if (testsupport::kSlowdown == 1) {
        EXPECT_GT(gates, 1000);
    }
    // The dragonfly at (640, 460.8): its teal body and red eyes.
    const int body = shot.count(610, 420, 670, 560, [](Rgb c) { return c.g > c.r + 40 && c.b > c.r + 20 && c.g > 70; });
    const int eyes = shot.count(600, 410, 680, 470, [](Rgb c) { return c.r > 150 && c.g < 90 && c.b < 110; });
    EXPECT_GT(body, 150);
    EXPECT_GT(eyes, 10);
    // The HUD: the gold title at the top and the gold score on the left.
    auto gold = [](Rgb c) { return c.r > 200 && c.g > 120 && c.b < 130; };
    EXPECT_GT(shot.count(520, 12, 760, 48, gold), 300);
    EXPECT_GT(shot.count(25, 45, 200, 75, gold), 100);
}
