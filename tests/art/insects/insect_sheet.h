// A world's contact sheet as the play field draws its insects: the fifteen
// looks through gfx::drawInsect on a hidden window (the dummy video driver
// with the software renderer), wings at one fixed beat time, first at the
// play size of a 1080-line window (view scale 1.35), then 2.4 times that
// (a mid-boss), five roles across and three tiers down, each labelled as
// gfx::insectSheet labels it. Written as <build>/art-sheets/insects-w<N>.png
// to be looked at (insects-w<N>-gl.png under the offscreen GL driver: the
// software renderer shows the warp grid's seams and darker wings, GL not).
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/play/frame_fixture.h"
#include "gfx/play/insect.h"

namespace insectbench {

constexpr double kPlayScale = 1.35;  // view scale of the play field at 1080 lines
constexpr double kBossScale = 2.4;   // a mid-boss insect's scale on the field
constexpr double kBeatTime = 0.0;    // every wing half-way through its beat
constexpr int kLabelH = 16;

// Body units from a look's centre to the farthest tip of its body square or
// of its wings at full stretch.
inline double reach(const gfx::InsectLook& look) {
    double r = look.size / 2 * std::sqrt(2.0);
    for (int k = 0; k < std::min(look.wingCount, 4); ++k) {
        const gfx::WingSlot& w = look.wings[k];
        const double wing = w.length * 64 / 56;
        r = std::max(r, std::hypot(w.x, w.y) + std::hypot(wing, wing * w.aspect / 2));
    }
    return r;
}

class InsectSheetTest : public framefix::FrameTest {
protected:
    struct Layout {
        int play = 0, boss = 0;  // cell edges in pixels
    };

    // The looks of one world in index order, with their sheet labels.
    static std::vector<gfx::SheetItem> worldItems(int world) {
        const std::vector<gfx::SheetItem> all = gfx::insectSheet();
        return {all.begin() + world * 15, all.begin() + world * 15 + 15};
    }

    static Layout layoutFor(const std::vector<gfx::SheetItem>& items) {
        double r = 0;
        for (const gfx::SheetItem& it : items) r = std::max(r, reach(it.look));
        return {static_cast<int>(std::ceil(2 * r * kPlayScale)) + 8,
                static_cast<int>(std::ceil(2 * r * kPlayScale * kBossScale)) + 8};
    }

    // Sizes the window for a world's sheet; call from the constructor.
    void sizeFor(int world) {
        const Layout l = layoutFor(worldItems(world));
        kW = 5 * l.boss;
        kH = 3 * (l.play + kLabelH) + 3 * (l.boss + kLabelH);
    }

    // Top-left corner of the cell of index i at play size (boss false) or
    // as a mid-boss.
    static void cellAt(const Layout& l, int i, bool boss, int& x, int& y) {
        const int cell = boss ? l.boss : l.play;
        x = (i % 5) * cell;
        y = (i / 5) * (cell + kLabelH) + (boss ? 3 * (l.play + kLabelH) : 0);
    }

    std::vector<std::uint32_t> draw(const std::vector<gfx::SheetItem>& items, const Layout& l) {
        begin();
        SDL_SetRenderDrawColor(renderer_, 0x20, 0x30, 0x28, 255);
        SDL_RenderClear(renderer_);
        for (bool boss : {false, true})
            for (int i = 0; i < 15; ++i) {
                int x = 0, y = 0;
                cellAt(l, i, boss, x, y);
                const int cell = boss ? l.boss : l.play;
                gfx::View v;
                v.scale = kPlayScale;
                v.time = kBeatTime;
                const game::Vec2 centre{(x + cell / 2.0) / v.scale, (y + cell / 2.0) / v.scale};
                gfx::drawInsect(v, centre, items[static_cast<std::size_t>(i)].look, 0, kBeatTime, 0, 1,
                                boss ? kBossScale : 1, 0);
            }
        return pixels();
    }

    // Pixels of a cell unlike the backdrop; those on its outermost ring too.
    void inked(const std::vector<std::uint32_t>& px, int x0, int y0, int cell, int& all, int& rim) const {
        all = rim = 0;
        for (int y = y0; y < y0 + cell; ++y)
            for (int x = x0; x < x0 + cell; ++x) {
                if (px[static_cast<std::size_t>(y) * kW + x] == 0xFF203028u) continue;
                ++all;
                rim += x == x0 || y == y0 || x == x0 + cell - 1 || y == y0 + cell - 1;
            }
    }

    // Draws the sheet twice (same pixels), checks that every insect shows
    // and stays inside its cell at both sizes, labels it and writes the
    // PNG (`suffix` ends its name); returns its path.
    std::string expectWorldSheet(int world, const std::string& suffix = "") {
        const std::vector<gfx::SheetItem> items = worldItems(world);
        const Layout l = layoutFor(items);
        std::vector<std::uint32_t> px = draw(items, l);
        EXPECT_EQ(hash(px), hash(draw(items, l))) << "the same sheet twice";
        for (bool boss : {false, true})
            for (int i = 0; i < 15; ++i) {
                int x = 0, y = 0, all = 0, rim = 0;
                cellAt(l, i, boss, x, y);
                const int cell = boss ? l.boss : l.play;
                inked(px, x, y, cell, all, rim);
                const std::string what = items[static_cast<std::size_t>(i)].label + (boss ? " as a mid-boss" : "");
                EXPECT_GT(all, cell * cell / 40) << what << " hardly shows";
                EXPECT_EQ(rim, 0) << what << " reaches out of its cell";
            }
        const char* group = std::getenv("TM_TEST_GROUP");
        const bool gl = group && std::string(group) == "gl";
        return writeLabelled(px, items, l, "insects-w" + std::to_string(world) + (gl ? "-gl" : "") + suffix);
    }

    std::string writeLabelled(std::vector<std::uint32_t>& px, const std::vector<gfx::SheetItem>& items,
                              const Layout& l, const std::string& name) {
        cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(px.data()),
                                                                 CAIRO_FORMAT_RGB24, kW, kH, kW * 4);
        cairo_t* cr = cairo_create(s);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 11);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
        for (bool boss : {false, true})
            for (int i = 0; i < 15; ++i) {
                int x = 0, y = 0;
                cellAt(l, i, boss, x, y);
                const int cell = boss ? l.boss : l.play;
                cairo_move_to(cr, x + 4, y + cell + kLabelH - 4);
                cairo_show_text(cr, items[static_cast<std::size_t>(i)].label.c_str());
            }
        cairo_destroy(cr);
        const std::filesystem::path dir = std::filesystem::path(TM_BINARY_DIR) / "art-sheets";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        EXPECT_EQ(cairo_surface_write_to_png(s, path.c_str()), CAIRO_STATUS_SUCCESS) << path;
        cairo_surface_destroy(s);
        return path;
    }
};

}  // namespace insectbench
