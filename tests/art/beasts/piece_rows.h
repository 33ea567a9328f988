// Rows of (painter, piece) for the pieces of the hand-built beasts, and the
// checks every row gets: a picture, the same twice, the context kept, the
// second int mirroring or ignored, pieces without random draws, and the
// contact sheets at the piece's field size and twice that. Header-only, on
// painter_bench.h.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "art/beasts/painter_bench.h"

namespace piecerows {

enum class Second {
    Mirrors,  // any non-zero value flips left-right
    Unread,
};

struct Piece {
    const char* name;
    gfx::SpritePainter paint;
    int a;
    double size;  // its sprite's size on the field, in painter units
    Second second;
    bool drawless;  // takes no random draw, so no seed changes it
};

inline artbench::Picture paint(const Piece& p, int b, int logical, double scale = 1) {
    return artbench::paint(p.paint, p.a, b, p.size, logical, scale);
}

// The painter contract of one piece at `logical` pixels across.
inline void expectContract(const Piece& p, int logical) {
    SCOPED_TRACE(p.name);
    artbench::DrawCount draws;
    const artbench::Picture plain = paint(p, 0, logical);
    if (p.drawless) {
        EXPECT_EQ(draws(), 0) << "draws no random numbers";
    }
    EXPECT_FALSE(plain.blank());
    EXPECT_EQ(artbench::hash(paint(p, 0, logical)), artbench::hash(plain));
    if (p.second == Second::Mirrors) {
        const artbench::Picture flipped = paint(p, 1, logical);
        EXPECT_LT(artbench::mismatch(flipped, plain, true, false), 0.002) << "b = 1 is the mirror of b = 0";
        EXPECT_GT(artbench::mismatch(flipped, plain, false, false), 0.01) << "and not the same picture";
        for (int b : {-1, 7, INT_MIN}) EXPECT_EQ(artbench::hash(paint(p, b, logical)), artbench::hash(flipped)) << b;
    } else {
        for (int b : {7, -1, INT_MAX}) EXPECT_EQ(artbench::hash(paint(p, b, logical)), artbench::hash(plain)) << b;
    }
    for (int b : {0, 1}) artbench::expectStateKept(p.paint, p.a, b, p.size);
}

// Two first ints that paint the same piece with different seeds: near the
// same silhouette with other hairs (Twins), or the very same picture because
// both seeds draw alike (Same: the one landing on seed 0 draws as 9).
struct SeedPair {
    const char* name;
    gfx::SpritePainter paint;
    int a0, a1;
    double size;
    bool same;
    // Deep tufts move an outline's edge by units, so the furriest shapes
    // (the buffalo's hump, the raccoon's and the rat's backs) stay a little
    // further from one another.
    double minIoU = 0.97;
};

inline void expectSeedPair(const SeedPair& s) {
    SCOPED_TRACE(s.name);
    const int logical = static_cast<int>(s.size);
    const artbench::Picture p0 = artbench::paint(s.paint, s.a0, 0, s.size, logical);
    const artbench::Picture p1 = artbench::paint(s.paint, s.a1, 0, s.size, logical);
    if (s.same) {
        EXPECT_EQ(artbench::hash(p0), artbench::hash(p1));
        return;
    }
    EXPECT_NE(artbench::hash(p0), artbench::hash(p1));
    EXPECT_GT(artbench::silhouetteIoU(p0, p1), s.minIoU);
    EXPECT_GT(artbench::mismatch(p0, p1, false, false, 4), 0.01) << "other hairs";
}

// How far a piece reaches (painter units, tufts and edge hairs included)
// and whether its own sprite cuts it.
struct Reach {
    const char* name;
    gfx::SpritePainter paint;
    int a, b;
    double size;
    artbench::Box extent;
    bool rim;  // its sprite's edge cuts it
};

inline void expectReach(const Reach& r) {
    SCOPED_TRACE(r.name);
    for (double scale : {1.0, 2.0}) {
        // On a canvas wider than the sprite the whole piece shows.
        const double canvas = 1.4 * r.size + 20;
        const artbench::Picture p =
            artbench::paint(r.paint, r.a, r.b, canvas, static_cast<int>(std::max(canvas, 200.0)), scale);
        artbench::expectExtent(p, r.extent, std::max(2.0, 0.02 * r.size), r.name);
        const artbench::Picture own =
            artbench::paint(r.paint, r.a, r.b, r.size, static_cast<int>(std::max(r.size, 200.0)), scale);
        EXPECT_EQ(artbench::inkOnRim(own), r.rim);
    }
}

// Every piece, both ways round where it mirrors, at its field size and
// twice that (`zooms`), device scale 1 and 2 (`scales`), each sheet a
// family of pictures (support/picture_sheet.h): every one painted, inside
// its cell, its own, and on the first sheet the same when painted again.
// Written as <TM_SHEET_DIR>/<name>-x<zoom>-s<scale>.png when asked for.
// The pieces named in `overrun` reach past their sprites' edges, which cut
// them as in play.
inline void writeSheets(const std::string& name, const std::vector<Piece>& pieces,
                        const std::vector<std::string>& overrun, const std::vector<int>& zooms = {1, 2},
                        const std::vector<double>& scales = {1.0, 2.0}) {
    for (const std::string& o : overrun)
        EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.name == o; }))
            << name << ": no piece " << o;
    bool first = true;
    for (int zoom : zooms)
        for (double scale : scales) {
            std::vector<picturesheet::Cell> cells;
            for (const Piece& p : pieces)
                for (int b : {0, 1}) {
                    if (b == 1 && p.second == Second::Unread) continue;
                    const int logical = static_cast<int>(zoom * p.size);
                    cells.push_back(
                        artbench::sheetCell(std::string(p.name) + (b ? " b1" : ""), p.paint, p.a, b, p.size, logical, scale));
                    cells.back().overruns = std::find(overrun.begin(), overrun.end(), p.name) != overrun.end();
                }
            picturesheet::checkAndWrite(
                {.name = name + "-x" + std::to_string(zoom) + "-s" + std::to_string(static_cast<int>(scale)),
                 .cells = std::move(cells),
                 .repeat = first,
                 .columns = 4});
            first = false;
        }
}

}  // namespace piecerows
