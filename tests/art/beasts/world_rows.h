// One world's ten beast painters on the bench, and the checks the world
// tests share: the selector and the dispatch, pinned pictures, ink within
// half the beast's size, and the contact sheets checked as families of
// pictures. Each failure names the world and the beast. Header-only, on
// painter_bench.h.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/painter_bench.h"
#include "game/bestiary.h"

namespace worldrows {

using artbench::Picture;

struct World {
    const char* name;  // in failure messages
    int first;         // the beast index of slot 0
    gfx::SpritePainter (*select)(int slot);

    double size(int slot) const { return game::beastFor(first + slot).size; }
    // Its key without "beast.".
    const char* beast(int slot) const { return game::beastFor(first + slot).key + 6; }
    // Slot's painter(a, first + slot) on a `logical`-pixel sprite `grow`
    // times the beast's size.
    Picture paint(int slot, int a, int logical, double scale = 1, double grow = 1) const {
        return artbench::paint(select(slot), a, first + slot, grow * size(slot), logical, scale);
    }
};

// Ten different painters, each the one the dispatch gives for its index,
// whose bestiary key is "beast." and the row's name.
template <class Row>
void expectSelector(const World& w, const Row (&rows)[10]) {
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(gfx::beastPainter(w.first + s), w.select(s)) << w.name << " slot " << s;
        for (int t = 0; t < s; ++t) EXPECT_NE(w.select(s), w.select(t)) << w.name << " slots " << s << ", " << t;
    }
    for (const Row& r : rows)
        EXPECT_EQ(std::string(game::beastFor(w.first + r.slot).key), std::string("beast.") + r.name)
            << w.name << " slot " << r.slot;
}

// Slots outside 0..9 that give slot `to`'s painter.
inline void expectFallTo(const World& w, std::initializer_list<int> slots, int to) {
    for (int slot : slots) EXPECT_EQ(w.select(slot), w.select(to)) << w.name << " slot " << slot;
}

// Look `a` of a slot at 256 px, device scale 1: a picture, and the hash it
// is pinned to (a mismatch prints the hash found). Returns that hash.
inline std::uint64_t expectPinned(const World& w, int slot, int a, std::uint64_t want, const std::string& what) {
    const Picture pic = w.paint(slot, a, 256);
    EXPECT_FALSE(pic.blank()) << w.name << " " << what;
    const std::uint64_t h = artbench::hash(pic);
    EXPECT_EQ(h, want) << w.name << " " << what << ": 0x" << std::hex << h << "ull";
    return h;
}

struct Ints {
    int a, b;
};
// The same picture, hash `h` at `logical` px, for each of these ints.
inline void expectSameFor(const World& w, int slot, std::uint64_t h, std::initializer_list<Ints> ints,
                          const std::string& what, int logical = 256) {
    for (Ints i : ints)
        EXPECT_EQ(artbench::hash(artbench::paint(w.select(slot), i.a, i.b, w.size(slot), logical)), h)
            << w.name << " " << what << " " << i.a << ", " << i.b;
}

// How far past size/2 a picture's ink may reach at the top and the bottom.
struct Over {
    double up = 0, down = 0;
};
// The ink box of look `a` (alpha above `minAlpha`) within +-size/2 and
// `over`, a device pixel of slack, at each device scale.
inline void expectInkWithinHalf(const World& w, int slot, int a, const std::string& what, Over over = {},
                                std::initializer_list<double> scales = {1.0, 2.0}, int minAlpha = 8) {
    const double S = w.size(slot);
    for (double scale : scales) {
        // On a canvas half as large again, so ink past the sprite shows.
        const Picture p = w.paint(slot, a, 384, scale, 1.5);
        const artbench::Box box = artbench::inkBox(p, minAlpha);
        const double slack = p.unitsPerPixel();
        SCOPED_TRACE(::testing::Message() << w.name << " " << what << " scale " << scale);
        ASSERT_FALSE(box.empty());
        EXPECT_GE(box.x0, -S / 2 - slack);
        EXPECT_GE(box.y0, -S / 2 - slack - over.up);
        EXPECT_LE(box.x1, S / 2 + slack);
        EXPECT_LE(box.y1, S / 2 + slack + over.down);
    }
}

// The ten beasts' sheet cells at `px`, labelled with their names. With
// `rivals`, each cell's rivals are the later slots' painters at its beast's
// size: two slots given one painter, whichever of the two was the wrong
// one, paint the earlier cell's picture twice.
inline std::vector<picturesheet::Cell> beastCells(const World& w, int px, double scale = 1, bool rivals = false) {
    std::vector<picturesheet::Cell> cells;
    for (int s = 0; s < 10; ++s) {
        cells.push_back(artbench::sheetCell(w.beast(s), w.select(s), 0, w.first + s, w.size(s), px, scale));
        for (int t = s + 1; rivals && t < 10; ++t)
            cells.back().rivals.push_back(
                {w.beast(t), artbench::sheetCell(w.beast(t), w.select(t), 0, w.first + t, w.size(s), px, scale).paint});
    }
    return cells;
}

// Marks the cells labelled as in `labels` as cut by their sprite's edge on
// purpose; each label must name a cell.
inline void markOverruns(std::vector<picturesheet::Cell>& cells, const std::vector<std::string>& labels,
                         const std::string& what) {
    for (const std::string& l : labels) {
        const auto it = std::find_if(cells.begin(), cells.end(), [&](const picturesheet::Cell& c) { return c.label == l; });
        if (it == cells.end()) {
            ADD_FAILURE() << what << ": no cell " << l;
            continue;
        }
        it->overruns = true;
    }
}

// <world>-beasts-<px>, and -x<scale> after it where a world's sheets come
// at both device scales.
inline std::string sheetName(const std::string& world, int px) { return world + "-beasts-" + std::to_string(px); }
inline std::string sheetName(const std::string& world, int px, double scale) {
    return sheetName(world, px) + "-x" + std::to_string(static_cast<int>(scale));
}

// A world's contact sheets: the ten beasts, then the cells `extra` adds, at
// each cell size of `pxs` and each device scale of `scales`; with no scales
// at scale 1 alone, and the names without the scale. Each sheet is a family
// of pictures (support/picture_sheet.h): every one painted, inside its
// cell and its own; on the first sheet only (the larger sheets paint the
// same pictures again at other sizes) the same when painted again, and no
// beast the picture another slot's painter paints at its size.
struct Sheets {
    std::string world;  // the name's first word
    std::vector<int> pxs = {128, 400};
    std::vector<double> scales = {};
    int columns = 5;      // below 400 px a cell
    int wideColumns = 5;  // from 400 px
    std::string suffix = "";
    std::function<void(std::vector<picturesheet::Cell>& cells, int px, double scale)> extra = {};
    std::vector<std::string> overrun = {};  // the cells (by label) their sprite's edge cuts
};
inline void writeSheets(const World& w, const Sheets& s) {
    bool first = true;
    const auto one = [&](int px, double scale, const std::string& name) {
        std::vector<picturesheet::Cell> cells = beastCells(w, px, scale, first);
        if (s.extra) s.extra(cells, px, scale);
        markOverruns(cells, s.overrun, name + s.suffix);
        picturesheet::checkAndWrite({.name = name + s.suffix,
                                     .cells = std::move(cells),
                                     .repeat = first,
                                     .columns = px >= 400 ? s.wideColumns : s.columns});
        first = false;
    };
    if (s.scales.empty())
        for (int px : s.pxs) one(px, 1, sheetName(s.world, px));
    for (double scale : s.scales)
        for (int px : s.pxs) one(px, scale, sheetName(s.world, px, scale));
}

}  // namespace worldrows
