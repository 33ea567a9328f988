// A screenshot of the whole program: runs the game binary in a throw-away
// home with the switches a test chooses, loads the frame it saved through
// "OVMOLTAVEN_SHOT" and keeps a copy in the build tree to be looked at.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <map>
#include <string>

#include "app/game_run.h"
#include "support/subprocess.h"
#include "support/tmpdir.h"

namespace shottest {

struct Shot {
    cairo_surface_t* png = nullptr;
    int w = 0, h = 0, stride = 0;
    const unsigned char* data = nullptr;
    std::string out;  // what the game printed

    Shot() = default;
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;
    ~Shot() {
        if (png) cairo_surface_destroy(png);
    }
    struct Rgb {
        int r, g, b;
        int sum() const { return r + g + b; }
    };
    Rgb at(int x, int y) const {
        const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x);
        return {int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)};
    }
    // Pixels of the rectangle for which pred(rgb) holds.
    template <class Pred>
    int count(int x0, int y0, int x1, int y1, Pred pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += pred(at(x, y)) ? 1 : 0;
        return n;
    }
};

struct ShotRequest {
    std::map<std::string, std::string> env;  // the game's switches
    int w = 1280, h = 720;
    std::string at = "6";                    // second of the shot
    double timeout = 90;
};

// Shoots and loads; `name` is the copy in the build tree. Fails the test
// when the game fails or writes no picture of the asked size.
inline void shoot(const ShotRequest& req, const std::string& name, Shot* shot) {
    testsupport::TempDir dir;
    auto o = apptest::gameEnv(dir, req.timeout);
    for (const auto& [k, v] : req.env) o.env[k] = v;
    o.env["OVMOLTAVEN_SHOT"] = dir / "shot.png";
    o.env["OVMOLTAVEN_SHOT_AT"] = req.at;
    const std::string size = std::to_string(req.w) + "x" + std::to_string(req.h);
    const auto r = testsupport::run({TM_GAME_BIN, "--size", size}, o);
    shot->out = r.out + r.err;
    ASSERT_EQ(r.status, 0) << shot->out;
    shot->png = cairo_image_surface_create_from_png((dir / "shot.png").c_str());
    ASSERT_EQ(cairo_surface_status(shot->png), CAIRO_STATUS_SUCCESS) << shot->out;
    shot->w = cairo_image_surface_get_width(shot->png);
    shot->h = cairo_image_surface_get_height(shot->png);
    ASSERT_EQ(shot->w, req.w);
    ASSERT_EQ(shot->h, req.h);
    shot->stride = cairo_image_surface_get_stride(shot->png);
    shot->data = cairo_image_surface_get_data(shot->png);
    cairo_surface_write_to_png(shot->png, (std::string(TM_BINARY_DIR) + "/" + name).c_str());
}

}  // namespace shottest
