// Every piece of the opossum, bulldog, space otter, meteor rhino and star
// stag in one table: the same picture twice, ink, the context left as found,
// b = 1 the left-right mirror of b = 0 where it mirrors, and contact sheets
// at the sizes the play field asks for and twice that.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/painter_bench.h"

namespace {

using artbench::Picture;

// One row of the table: a painter with the a that picks its part. The side b is not stored, as
// each test supplies its own values. Painters are shared between rows, so painter and a together
// identify the piece.
struct Piece {
    const char* beast;
    // Unique only within its beast: "body" and "head" each occur several times, so messages and
    // lookups go through label().
    const char* name;
    gfx::SpritePainter painter;
    int a;
    double size;   // the sprite size the play field paints it at
    // False does not mean that b is ignored: the bulldog's body adds b into its seed, and its leg
    // takes its side from b's sign. Such rows are left out of the mirror test.
    bool mirrors;  // b = 1 paints the left-right mirror of b = 0
};

// Rows of one beast must stay next to each other, because the contact sheets start a new group
// whenever the beast changes from one row to the next. A stray row further down would open its
// group a second time and write the same file names again. The otter's side and front views count
// as two beasts.
const Piece kPieces[] = {
    {.beast = "opossum", .name = "body", .painter = gfx::paintOpossumProfile, .a = 0, .size = 240, .mirrors = true},
    {.beast = "opossum", .name = "front leg", .painter = gfx::paintOpossumProfile, .a = 1, .size = 50, .mirrors = true},
    {.beast = "opossum", .name = "hind leg", .painter = gfx::paintOpossumProfile, .a = 2, .size = 50, .mirrors = true},
    {.beast = "opossum", .name = "pink disc", .painter = gfx::paintOpossumProfile, .a = 3, .size = 20, .mirrors = true},
    {.beast = "opossum", .name = "dark disc", .painter = gfx::paintOpossumProfile, .a = 4, .size = 20, .mirrors = true},
    {.beast = "bulldog", .name = "body", .painter = gfx::paintBulldogFront, .a = 0, .size = 300, .mirrors = false},
    {.beast = "bulldog", .name = "head", .painter = gfx::paintBulldogFront, .a = 1, .size = 220, .mirrors = false},
    {.beast = "bulldog", .name = "open jaw", .painter = gfx::paintBulldogFront, .a = 2, .size = 220, .mirrors = false},
    {.beast = "bulldog", .name = "spike", .painter = gfx::paintBulldogFront, .a = 3, .size = 20, .mirrors = false},
    {.beast = "bulldog", .name = "collar", .painter = gfx::paintBulldogFront, .a = 4, .size = 180, .mirrors = false},
    {.beast = "bulldog", .name = "chain link", .painter = gfx::paintBulldogFront, .a = 5, .size = 36, .mirrors = false},
    {.beast = "bulldog", .name = "post", .painter = gfx::paintBulldogFront, .a = 6, .size = 120, .mirrors = false},
    {.beast = "bulldog", .name = "leg", .painter = gfx::paintBulldogFront, .a = 7, .size = 300, .mirrors = false},
    {.beast = "otter side", .name = "body", .painter = gfx::paintOtterProfile, .a = 0, .size = 230, .mirrors = true},
    {.beast = "otter side", .name = "open mouth", .painter = gfx::paintOtterProfile, .a = 5, .size = 230, .mirrors = true},
    {.beast = "otter side", .name = "surfacing", .painter = gfx::paintOtterProfile, .a = 6, .size = 230, .mirrors = true},
    {.beast = "otter side", .name = "surfacing open", .painter = gfx::paintOtterProfile, .a = 7, .size = 230, .mirrors = true},
    {.beast = "otter side", .name = "front leg", .painter = gfx::paintOtterProfile, .a = 1, .size = 60, .mirrors = true},
    {.beast = "otter side", .name = "hind leg", .painter = gfx::paintOtterProfile, .a = 2, .size = 60, .mirrors = true},
    {.beast = "otter side", .name = "tail", .painter = gfx::paintOtterProfile, .a = 3, .size = 150, .mirrors = true},
    {.beast = "otter front", .name = "torso", .painter = gfx::paintOtterFront, .a = 0, .size = 200, .mirrors = false},
    {.beast = "otter front", .name = "head", .painter = gfx::paintOtterFront, .a = 1, .size = 200, .mirrors = false},
    {.beast = "otter front", .name = "open head", .painter = gfx::paintOtterFront, .a = 2, .size = 200, .mirrors = false},
    {.beast = "otter front", .name = "paw", .painter = gfx::paintOtterFront, .a = 3, .size = 40, .mirrors = false},
    {.beast = "rhino", .name = "body", .painter = gfx::paintRhinoProfile, .a = 0, .size = 270, .mirrors = true},
    {.beast = "rhino", .name = "head", .painter = gfx::paintRhinoProfile, .a = 1, .size = 270, .mirrors = true},
    {.beast = "rhino", .name = "near leg", .painter = gfx::paintRhinoProfile, .a = 2, .size = 80, .mirrors = true},
    {.beast = "rhino", .name = "far leg", .painter = gfx::paintRhinoProfile, .a = 3, .size = 80, .mirrors = true},
    {.beast = "stag", .name = "body", .painter = gfx::paintStagFront, .a = 0, .size = 300, .mirrors = true},
    {.beast = "stag", .name = "head", .painter = gfx::paintStagFront, .a = 1, .size = 160, .mirrors = true},
    {.beast = "stag", .name = "antler", .painter = gfx::paintStagFront, .a = 2, .size = 300, .mirrors = true},
    {.beast = "stag", .name = "antler down", .painter = gfx::paintStagFront, .a = 3, .size = 300, .mirrors = true},
    {.beast = "stag", .name = "neck", .painter = gfx::paintStagFront, .a = 4, .size = 160, .mirrors = true},
    {.beast = "stag", .name = "foreleg", .painter = gfx::paintStagFront, .a = 5, .size = 160, .mirrors = true},
};

// The text has to match the entries of kOverrun letter for letter, for example "otter side" and
// "open mouth" give "otter side open mouth".
std::string label(const Piece& p) { return std::string(p.beast) + " " + p.name; }

TEST(Pieces, SameTwiceInkedAndStateKept) {
    for (const Piece& p : kPieces) {
        SCOPED_TRACE(label(p));
        // Both values run for the pieces that don't mirror as well, since a repeatable picture and
        // a restored context are required of them too.
        for (int b : {0, 1}) {
            const Picture pic = artbench::paint(p.painter, p.a, b, p.size, 128);
            EXPECT_FALSE(pic.blank());
            // A painter that carried anything over from one call to the next, such as a random
            // sequence not started afresh, would change the second hash.
            EXPECT_EQ(artbench::hash(artbench::paint(p.painter, p.a, b, p.size, 128)), artbench::hash(pic)) << b;
            artbench::expectStateKept(p.painter, p.a, b, p.size);
        }
    }
}

TEST(Pieces, MirrorIsTheFlipAndKeepsTheHair) {
    for (const Piece& p : kPieces) {
        if (!p.mirrors) continue;
        SCOPED_TRACE(label(p));
        for (double scale : {1.0, 2.0}) {
            const Picture right = artbench::paint(p.painter, p.a, 0, p.size, 160, scale);
            const Picture left = artbench::paint(p.painter, p.a, 1, p.size, 160, scale);
            // Only antialiasing along the edges may differ.
            EXPECT_LT(artbench::mismatch(right, left, true, false), 0.002) << "device scale " << scale;
            // This can demand identical hashes where the flip above needs a tolerance: both
            // pictures are painted mirrored, so their edges are antialiased alike.
            EXPECT_EQ(artbench::hash(artbench::paint(p.painter, p.a, 9, p.size, 160, scale)), artbench::hash(left))
                << "any non-zero b mirrors alike";
        }
    }
}

// ---- to be looked at ------------------------------------------------------------------------

// The pieces that reach past their sprites' edges, which cut them as in play.
const std::vector<std::string> kOverrun = {
    "opossum body", "bulldog post", "bulldog leg", "otter side body", "otter side open mouth", "otter side surfacing",
    "otter side surfacing open", "stag body", "stag neck"};

// Each beast's pieces at each size a family of pictures
// (support/picture_sheet.h), the same when painted again at the first.
TEST(Pieces, ContactSheets) {
    // The lookup further down just finds nothing for a misspelt or outdated entry, so renaming a
    // piece in the table without changing kOverrun has to fail here.
    for (const std::string& o : kOverrun)
        EXPECT_TRUE(std::any_of(std::begin(kPieces), std::end(kPieces), [&](const Piece& p) { return label(p) == o; }))
            << "no piece " << o;
    std::vector<std::string> beasts;
    // Only the last name collected is compared, which is enough while the table keeps its beasts
    // together. The comparison is by text, as one side is a std::string.
    for (const Piece& p : kPieces)
        if (beasts.empty() || beasts.back() != p.beast) beasts.push_back(p.beast);
    // Six beasts at two device scales and two zooms make 24 sheets.
    for (const std::string& beast : beasts)
        for (double scale : {1.0, 2.0})
            for (double zoom : {1.0, 2.0}) {
                std::vector<picturesheet::Cell> cells;
                for (const Piece& p : kPieces) {
                    if (p.beast != beast) continue;
                    // Zoom 1 gives one pixel per painter unit, so a 240-unit body is asked for at
                    // 240 and then 480 pixels. The sizes are whole numbers, so the cast drops
                    // nothing.
                    const int px = static_cast<int>(zoom * p.size);
                    // The bulldog's b picks a leg, the otter front ignores it.
                    const std::vector<int> bs = p.painter == gfx::paintBulldogFront && p.a == 7 ? std::vector<int>{-1, 1}
                                                : p.mirrors                                    ? std::vector<int>{0, 1}
                                                                                               : std::vector<int>{0};
                    for (int b : bs) {
                        // The b in the cell's name tells the two sides apart, as in "leg b-1" and
                        // "leg b1".
                        cells.push_back(artbench::sheetCell(std::string(p.name) + " b" + std::to_string(b), p.painter,
                                                            p.a, b, p.size, px, scale));
                        // Set through back(), so it must follow the push. The label leaves b out,
                        // so both sides of a piece share the mark.
                        cells.back().overruns = std::find(kOverrun.begin(), kOverrun.end(), label(p)) != kOverrun.end();
                    }
                }
                // For example "pieces-otter side-x1-d2" before the spaces are replaced. The casts
                // keep decimals out of the name, so a fractional zoom such as 1.5 would share its
                // file name with zoom 1.
                std::string file = "pieces-" + beast + "-x" + std::to_string(static_cast<int>(zoom)) + "-d" +
                                   std::to_string(static_cast<int>(scale));
                for (char& c : file)
                    if (c == ' ') c = '-';
                // Only one of a beast's four sheets asks for the repeat, the one at scale 1 and
                // zoom 1. The cells are moved out here, which is fine because every sheet builds
                // its own vector.
                picturesheet::checkAndWrite(
                    {.name = file, .cells = std::move(cells), .repeat = scale == 1 && zoom == 1, .columns = 4});
            }
}

}  // namespace
