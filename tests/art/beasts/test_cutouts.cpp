// Pictures derived from a beast's painter: the piece around a painted part,
// the peeking head, the cut-out with burnt holes and its pixel pass, the
// lookups that size them, and the rig bones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "art/beasts/beasts.h"
#include "art/beasts/cutout.h"
#include "art/beasts/painter_bench.h"
#include "game/anatomy.h"
#include "game/bestiary.h"

namespace {

using artbench::Picture;

// One entry of a beast's part list. The tests measure pixel distances against x, y and r directly,
// so these are in the same user units as the pictures, with the origin at the picture's centre.
struct PartAt {
    double x = 0, y = 0, r = 0;
    game::PartKind kind{};
    bool painted = false;
};
// Asks for index 0, 1, 2 and so on, using the vector's current length as the next index, until the
// lookup returns false. A part's place in the vector is therefore its part index and its bit in a
// cut mask; filtering or sorting the result would break the mask tests.
std::vector<PartAt> partsOf(int beast) {
    const game::BeastSpec& spec = game::beastFor(beast);
    std::vector<PartAt> out;
    PartAt p;
    while (game::beastPartAt(spec, static_cast<int>(out.size()), &p.x, &p.y, &p.r, &p.kind)) {
        // The same p is reused for every part, so painted has to be worked out again after each
        // lookup, before the copy is stored.
        p.painted = game::partIsPainted(spec, p.x, p.y, p.kind);
        out.push_back(p);
    }
    return out;
}

// The reference picture the cut, the peek and the pieces are compared with. The painter's first
// number is the fight variant here, whereas the cut painter takes the mask in that place.
Picture fight(int beast, int logical, double scale) {
    return artbench::paint(gfx::beastPainter(beast), gfx::beastFightVariant(beast), beast,
                           game::beastFor(beast).size, logical, scale);
}
// Painting a cut must leave the global mask at zero, or the next plain picture painted on this
// thread could lose parts too. The check sits in this helper so that each cut made through it is
// covered.
Picture cut(int mask, int beast, int logical, double scale) {
    Picture p = artbench::paint(gfx::paintBeastCut, mask, beast, game::beastFor(beast).size, logical, scale);
    EXPECT_EQ(gfx::beastLostMask, 0) << "mask left set after the cut-out of beast " << beast;
    return p;
}

// Beasts with painted parts, upright or turned, one with unpainted parts
// before its painted ones.
constexpr int kCutBeasts[] = {2, 9, 19, 68};

// Pixels are sorted by distance from the holes. With a part radius of 10 the hole radius R is 13:
// ink must be gone within 0.85 R = 11.05, and pixels must equal the plain picture beyond 2.6 R =
// 33.8 plus one pixel. The band between is left free for the burnt edge.
TEST(BeastCutout, HolesChangeOnlyTheirSurroundings) {
    constexpr int kLogical = 180;
    for (double scale : {1.0, 2.0})
        for (int beast : kCutBeasts) {
            const auto parts = partsOf(beast);
            const Picture plain = fight(beast, kLogical, scale);
            std::vector<int> masks;
            int all = 0;
            for (std::size_t i = 0; i < parts.size(); ++i)
                if (parts[i].painted) {
                    // Each painted part is cut alone first, then all together. For painted parts 0
                    // to 5 that gives masks 1, 2, 4, 8, 16, 32 and finally 63.
                    masks.push_back(1 << i);
                    all |= 1 << i;
                }
            ASSERT_FALSE(masks.empty()) << beast;
            masks.push_back(all);
            for (int mask : masks) {
                SCOPED_TRACE(::testing::Message() << "beast " << beast << " mask " << mask << " scale " << scale);
                const Picture c = cut(mask, beast, kLogical, scale);
                // Size of a device pixel in user units; it widens the reach so that edge smoothing
                // isn't counted as a change far away.
                const double onePixel = plain.unitsPerPixel();
                long changedFar = 0, inkInside = 0;
                for (int y = 0; y < c.px; ++y)
                    for (int x = 0; x < c.px; ++x) {
                        double nearest = 1e9;  // in reaches: 1 = at 2.6 R + 1 px
                        bool inside = false;
                        for (std::size_t i = 0; i < parts.size(); ++i) {
                            // Shift binds tighter than &, so this tests bit i of the mask. Parts
                            // that are not cut don't excuse changes around them.
                            if (!(mask >> i & 1)) continue;
                            const double R = 1.3 * parts[i].r;
                            const double d = std::hypot(c.ux(x) - parts[i].x, c.uy(y) - parts[i].y);
                            // Distances are divided by each hole's own reach before taking the
                            // minimum, since holes differ in size. A pixel counts as far when it
                            // lies outside the reach of every cut part.
                            nearest = std::min(nearest, d / (2.6 * R + onePixel));
                            inside = inside || d < 0.85 * R;
                        }
                        if (nearest > 1 && c.at(x, y) != plain.at(x, y)) ++changedFar;
                        if (inside && c.alpha(x, y) != 0) ++inkInside;
                    }
                EXPECT_EQ(changedFar, 0) << "pixels changed away from the holes";
                EXPECT_EQ(inkInside, 0) << "ink left inside a hole";
                // The two counts could both be zero if the cut did nothing over an already empty
                // spot; the differing hash shows that it did alter the picture.
                EXPECT_NE(artbench::hash(c), artbench::hash(plain));
            }
        }
}

TEST(BeastCutout, MasksWithoutPaintedPartsGiveThePlainPicture) {
    struct Case {
        int beast;
        int mask;
    };
    // A bit has an effect only where it names a painted part. Mask -1 has every bit set, and 0x40
    // is bit 6, the seventh part.
    const Case cases[] = {
        {.beast = 68, .mask = 0x3},      // its first two parts are sprites of their own
        {.beast = 9, .mask = 0x40},      // the kraken's seventh part likewise
        {.beast = 9, .mask = 1 << 20},   // no such part
        {.beast = 17, .mask = -1},       // a beast without parts
        {.beast = 2, .mask = 0},
    };
    for (const Case& k : cases)
        for (double scale : {1.0, 2.0})
            EXPECT_EQ(artbench::hash(cut(k.mask, k.beast, 120, scale)), artbench::hash(fight(k.beast, 120, scale)))
                << "beast " << k.beast << " mask " << k.mask;
}

// This beast's own painter reads the lost mask, so setting the mask by hand and calling that
// painter must give the same picture as the cut painter does.
TEST(BeastCutout, TheNautilusCutsItself) {
    constexpr int kNautilus = 36;
    const double S = game::beastFor(kNautilus).size;
    for (int mask : {1, 4, 7}) {
        gfx::beastLostMask = mask;
        const Picture own = artbench::paint(gfx::beastPainter(kNautilus), 0, kNautilus, S, 160);
        // Has to come before the calls below: the plain picture from fight() would otherwise be
        // painted with the same arms lost, and the last comparison would fail.
        gfx::beastLostMask = 0;
        const Picture c = cut(mask, kNautilus, 160, 1);
        EXPECT_EQ(artbench::hash(c), artbench::hash(own)) << mask;
        EXPECT_NE(artbench::hash(c), artbench::hash(fight(kNautilus, 160, 1))) << mask;
    }
}

// The painter threads cut out beasts side by side: each cut-out reads its
// own mask (a shared one let a cut-out with other arms lost, or none, change
// the nautilus mid-picture).
TEST(BeastCutout, TwoThreadsCutOutWithTheirOwnMasks) {
    constexpr int kNautilus = 36;
    // The masks share no bit (bit 0 against bits 1 and 2), so a mask leaking from one thread to
    // the other would show in the picture.
    constexpr int kMasks[2] = {1, 6};
    std::uint64_t alone[2];
    // Reference hashes are taken one after the other, before a second thread exists.
    for (int k = 0; k < 2; ++k) alone[k] = artbench::hash(cut(kMasks[k], kNautilus, 96, 1));
    // Each thread writes its own row, so the results need no lock; they are read after the join.
    std::uint64_t together[2][3] = {};
    auto run = [&](int k) {
        for (std::uint64_t& h : together[k]) h = artbench::hash(cut(kMasks[k], kNautilus, 96, 1));
    };
    std::thread other(run, 1);
    run(0);
    other.join();
    for (int k = 0; k < 2; ++k)
        for (const std::uint64_t h : together[k]) EXPECT_EQ(h, alone[k]) << "mask " << kMasks[k];
}

TEST(BeastCutout, StateKeptAndMaskCleared) {
    for (int beast : {2, 9, 36}) {
        // This call doesn't go through cut(), so the mask is checked separately on the next line.
        artbench::expectStateKept(gfx::paintBeastCut, 0x3f, beast, game::beastFor(beast).size);
        EXPECT_EQ(gfx::beastLostMask, 0);
        artbench::expectStateKept(gfx::paintBeastPeek, beast, 0, game::beastFor(beast).size);
    }
}

// The peek is a disc centred 0.34 S above the middle. For S = 100 that is y = -34: nothing may
// show beyond 20 units from it, and within 11 units pixels must match the fight picture. The ring
// between is not compared, which leaves room for a soft rim.
TEST(BeastPeek, OnlyTheHeadShows) {
    for (double scale : {1.0, 2.0})
        for (int beast : {0, 9, 33, 36, 55}) {
            SCOPED_TRACE(::testing::Message() << "beast " << beast << " scale " << scale);
            const double S = game::beastFor(beast).size;
            const Picture peek = artbench::paint(gfx::paintBeastPeek, beast, 0, S, 160, scale);
            const Picture plain = fight(beast, 160, scale);
            const double onePixel = peek.unitsPerPixel();
            long outside = 0, unequal = 0, shown = 0;
            for (int y = 0; y < peek.px; ++y)
                for (int x = 0; x < peek.px; ++x) {
                    const double d = std::hypot(peek.ux(x), peek.uy(y) + 0.34 * S);
                    if (d > 0.2 * S + onePixel) outside += peek.alpha(x, y) != 0;
                    if (d < 0.11 * S - onePixel) {
                        unequal += peek.at(x, y) != plain.at(x, y);
                        // Guards against a false pass where both pictures are blank at the head
                        // and so agree.
                        shown += peek.alpha(x, y) != 0;
                    }
                }
            EXPECT_EQ(outside, 0);
            EXPECT_EQ(unequal, 0);
            EXPECT_GT(shown, 0);
            // The second number passed to the peek painter must not matter: 9 gives the same
            // picture as 0.
            EXPECT_EQ(artbench::hash(peek), artbench::hash(artbench::paint(gfx::paintBeastPeek, beast, 9, S, 160, scale)));
        }
}

TEST(BeastPiece, TheDiscAroundAPaintedPart) {
    for (int beast : kCutBeasts) {
        const auto parts = partsOf(beast);
        const Picture plain = fight(beast, 200, 1);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "beast " << beast << " part " << i);
            const PartAt& p = parts[i];
            // The box is 2.86 r wide while the disc has radius 1.3 r. For r = 10 the half-width is
            // 14.3 against a disc of 13, so the disc fits with a margin of 1.3 on each side.
            const double box = gfx::pieceBox(beast, static_cast<int>(i));
            if (!p.painted) {
                // A zero box is how the lookup says there is no piece to paint, for unpainted
                // parts as for indexes outside the list.
                EXPECT_EQ(box, 0);
                continue;
            }
            EXPECT_NEAR(box, 2.86 * p.r, 1e-9);
            for (double scale : {1.0, 2.0}) {
                // A piece is painted around its own origin, so the checks below measure from (0,
                // 0) and not from the part's place on the beast.
                const Picture piece = artbench::paint(gfx::paintBeastPiece, static_cast<int>(i), beast, box, 64, scale);
                EXPECT_FALSE(piece.blank());
                long outside = 0;
                for (int y = 0; y < piece.px; ++y)
                    for (int x = 0; x < piece.px; ++x)
                        if (std::hypot(piece.ux(x), piece.uy(y)) > 1.3 * p.r + piece.unitsPerPixel())
                            outside += piece.alpha(x, y) != 0;
                EXPECT_EQ(outside, 0);
                // Its middle is the beast picture at the part's centre.
                const artbench::Colour a = artbench::meanColour(piece, 0, 0, 0.6 * p.r);
                // Piece and beast are painted at different resolutions, so pixels can't be matched
                // one to one. Mean colours over the same 0.6 r disc are compared instead, with
                // some tolerance.
                const artbench::Colour b = artbench::meanColour(plain, p.x, p.y, 0.6 * p.r);
                EXPECT_NEAR(a.a, b.a, 12);
                EXPECT_NEAR(a.r, b.r, 24);
                EXPECT_NEAR(a.g, b.g, 24);
                EXPECT_NEAR(a.b, b.b, 24);
            }
        }
        // The first index past the end of the list.
        const int missing = static_cast<int>(parts.size());
        EXPECT_EQ(gfx::pieceBox(beast, missing), 0);
        EXPECT_EQ(gfx::pieceBox(beast, -1), 0);
        // The size of 40 is given by hand because the lookup returns 0 here, which could not size
        // a picture.
        EXPECT_TRUE(artbench::paint(gfx::paintBeastPiece, missing, beast, 40, 32).blank());
        artbench::expectStateKept(gfx::paintBeastPiece, 0, beast, 60);
    }
}

// Each cut beast whole, with all painted parts shot off, peeking, and its
// pieces: a family of pictures (support/picture_sheet.h), a sheet to look at.
// Beasts 9 and 68 reach past their sprites' edges, which cut them as in play.
TEST(BeastCutout, ContactSheet) {
    std::vector<picturesheet::Cell> cells;
    for (int beast : kCutBeasts) {
        const bool overruns = beast == 9 || beast == 68;
        const double S = game::beastFor(beast).size;
        const std::string n = std::to_string(beast);
        cells.push_back(artbench::sheetCell(n + " fight", gfx::beastPainter(beast), gfx::beastFightVariant(beast), beast,
                                            S, 160));
        cells.push_back(artbench::sheetCell(n + " cut", gfx::paintBeastCut, static_cast<int>(gfx::paintedPartsMask(beast)),
                                            beast, S, 160));
        cells.push_back(artbench::sheetCell(n + " peek", gfx::paintBeastPeek, beast, 0, S, 160));
        // Marks the three whole-beast cells just added. It must run before the piece cells are
        // appended, and the iterator is taken afresh here because push_back may move the vector's
        // storage.
        for (auto it = cells.end() - 3; it != cells.end(); ++it) it->overruns = overruns;
        const auto parts = partsOf(beast);
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i].painted)
                cells.push_back(artbench::sheetCell(n + " piece " + std::to_string(i), gfx::paintBeastPiece,
                                                    static_cast<int>(i), beast,
                                                    gfx::pieceBox(beast, static_cast<int>(i)), 80));
    }
    picturesheet::checkAndWrite({.name = "beast-cutouts", .cells = std::move(cells), .columns = 8});
}

TEST(BeastLookups, PaintedPartsMaskFollowsThePartList) {
    for (int beast = 0; beast < game::beastCount(); ++beast) {
        const auto parts = partsOf(beast);
        unsigned want = 0;
        // The mask has 32 bits; shifting 1u by 32 or more is undefined, so later parts are left
        // out of the expected value.
        for (std::size_t i = 0; i < parts.size() && i < 32; ++i)
            if (parts[i].painted) want |= 1u << i;
        EXPECT_EQ(gfx::paintedPartsMask(beast), want) << game::beastFor(beast).key;
    }
    EXPECT_EQ(gfx::paintedPartsMask(17), 0u) << "the hyena has no parts";
    EXPECT_EQ(gfx::paintedPartsMask(9), 0x3fu) << "the kraken's six tentacle tips";
}

TEST(BeastRig, BoneBoxesAndPainters) {
    // Box sizes of beast 10, indexed by bone. They are compared exactly, so changing a bone's box
    // means changing this table too.
    const double want[12] = {154, 82, 82, 84, 84, 76, 76, 80, 78, 100, 76, 76};
    for (int bone = 0; bone < 12; ++bone) {
        EXPECT_EQ(gfx::rigBoneBox(10, bone), want[bone]) << bone;
        const Picture p = artbench::paint(gfx::paintRigBone, bone, 10, want[bone], 64);
        EXPECT_FALSE(p.blank()) << bone;
        artbench::expectStateKept(gfx::paintRigBone, bone, 10, want[bone]);
    }
    // Indexes on either side of 0 to 11, and a beast without a rig, give a zero box.
    EXPECT_EQ(gfx::rigBoneBox(10, -1), 0);
    EXPECT_EQ(gfx::rigBoneBox(10, 12), 0);
    EXPECT_EQ(gfx::rigBoneBox(11, 0), 0);
    // Beasts without a rig must paint nothing, even when handed a usable box size and a bone index
    // that is valid for beast 10.
    for (int beast : {5, 25, -10, 11, 19})
        for (int bone : {0, 3})
            EXPECT_TRUE(artbench::paint(gfx::paintRigBone, bone, beast, 100, 48).blank()) << beast << "/" << bone;
}

// ---- the pixel pass on a hand-made picture ----------------------------------

// A 64-unit square at device scale `scale` with the user origin in its
// middle; pixels are written directly, premultiplied.
class Handmade {
public:
    // The surface is 64 pixels wide at scale 1 and 128 at scale 2, while user coordinates run from
    // -32 to 32 in both.
    explicit Handmade(double scale, cairo_format_t format = CAIRO_FORMAT_ARGB32)
        : scale_(scale), px_(static_cast<int>(64 * scale)),
          surface_(cairo_image_surface_create(format, px_, px_)), cr_(cairo_create(surface_)) {
        cairo_surface_set_device_scale(surface_, scale, scale);
        cairo_translate(cr_, 32, 32);
    }
    ~Handmade() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    // A copy would hold the same two cairo pointers and release them a second time.
    Handmade(const Handmade&) = delete;
    Handmade& operator=(const Handmade&) = delete;

    cairo_t* cr() const { return cr_; }
    // Device pixel of a user point.
    int dev(double u) const { return static_cast<int>((u + 32) * scale_); }
    // Cairo requires a flush before its pixels are touched directly and mark_dirty afterwards. The
    // stride is in bytes, so the row offset is added before the cast to 32-bit words. Nothing
    // checks the range: x and y must lie within the surface.
    void set(int x, int y, std::uint32_t argb) {
        cairo_surface_flush(surface_);
        auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                                     y * cairo_image_surface_get_stride(surface_));
        row[x] = argb;
        cairo_surface_mark_dirty(surface_);
    }
    // Flushes first so that pending drawing reaches memory, then returns the raw premultiplied
    // word.
    std::uint32_t get(int x, int y) const {
        cairo_surface_flush(surface_);
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                                                 y * cairo_image_surface_get_stride(surface_));
        return row[x];
    }
    // A solid disc of device pixels around the user origin.
    void body(std::uint32_t argb, double radius) {
        // The radius is in user units: 8 covers 8 pixels around (32, 32) at scale 1 and 16 around
        // (64, 64) at scale 2.
        for (int y = 0; y < px_; ++y)
            for (int x = 0; x < px_; ++x)
                if (std::hypot(x - 32 * scale_, y - 32 * scale_) <= radius * scale_) set(x, y, argb);
    }

private:
    // Declaration order matters: members are initialised in this order, and the surface needs px_
    // while the context needs the surface.
    double scale_;
    int px_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

TEST(BeastCutout, FragmentPassDropsOnlyLooseBitsNearHoles) {
    // Hole at user (0, -20), radius 5: its reach is 13 user units, 13 x scale
    // device pixels, from device (32, 12) x scale.
    const std::vector<gfx::CutHole> holes = {{.x = 0, .y = -20, .r = 5}};
    struct Island {
        double dx;          // user units right of the hole's centre, on its row
        bool cleared;
        const char* what;
    };
    // The reach is exclusive: at 13 units a pixel stays. At scale 1 the pixels for 12 and 13 are
    // neighbours, in columns 44 and 45, yet one goes and the other stays, so clearing is decided
    // per pixel and not per island.
    const Island islands[] = {
        {.dx = 4, .cleared = true, .what = "inside the reach"},
        {.dx = 12, .cleared = true, .what = "just inside the reach"},
        {.dx = 13, .cleared = false, .what = "exactly at the reach"},
        {.dx = -20, .cleared = false, .what = "beyond the reach"},
    };
    for (double scale : {1.0, 2.0}) {
        Handmade m(scale);
        const std::uint32_t solid = 0xFF804020;
        m.body(solid, 8);
        // A limb from the body up past the hole stays: the body reaches it.
        for (int y = m.dev(-30); y <= m.dev(0); ++y) m.set(m.dev(-6), y, solid);
        const int row = m.dev(-20);
        for (const Island& i : islands) m.set(m.dev(i.dx), row, 0xFF00FF00);
        // A faint pixel touching the limb is not part of the body.
        m.set(m.dev(-6) + 1, row, 0x10101010);
        // The pass gets the context and the holes in user units, and edits the pixels in place.
        gfx::dropCutFragments(m.cr(), holes);
        for (const Island& i : islands)
            EXPECT_EQ(m.get(m.dev(i.dx), row) == 0, i.cleared) << i.what << ", scale " << scale;
        EXPECT_EQ(m.get(m.dev(-6), row), solid) << "limb";
        EXPECT_EQ(m.get(m.dev(-6) + 1, row), 0u) << "faint pixel";
        EXPECT_EQ(m.get(m.dev(0), m.dev(0)), solid) << "body";
    }
}

// Each block places the same green pixel, 4 units from the hole, that the pass clears in the
// previous test, and changes one condition that should make the pass leave it alone.
TEST(BeastCutout, FragmentPassLeavesFaintCentresAndOtherTargets) {
    const std::vector<gfx::CutHole> holes = {{.x = 0, .y = -20, .r = 5}};
    {
        Handmade m(1);
        m.body(0x18000000, 8);  // alpha 24: no body to keep
        m.set(m.dev(4), m.dev(-20), 0xFF00FF00);
        gfx::dropCutFragments(m.cr(), holes);
        EXPECT_EQ(m.get(m.dev(4), m.dev(-20)), 0xFF00FF00u);
    }
    {
        // The body is solid this time, but this format has no alpha channel to tell ink from empty
        // space.
        Handmade m(1, CAIRO_FORMAT_RGB24);
        m.body(0xFF804020, 8);
        m.set(m.dev(4), m.dev(-20), 0xFF00FF00);
        gfx::dropCutFragments(m.cr(), holes);
        EXPECT_EQ(m.get(m.dev(4), m.dev(-20)), 0xFF00FF00u);
    }
    {
        Handmade m(1);
        m.body(0xFF804020, 8);
        m.set(m.dev(4), m.dev(-20), 0xFF00FF00);
        gfx::dropCutFragments(m.cr(), {});
        EXPECT_EQ(m.get(m.dev(4), m.dev(-20)), 0xFF00FF00u) << "no holes, no pass";
    }
    // Drawn through a recording surface, a cut-out keeps its loose bits.
    constexpr int kBeast = 9;
    const double S = game::beastFor(kBeast).size;
    // Null extents make the recording unbounded. It stores drawing commands and not pixels, so
    // there is no image for the pass to walk.
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* rcr = cairo_create(rec);
    // Maps the S units of the beast onto 160 pixels. The translation comes second and is therefore
    // in beast units: for S = 200 the scale is 0.8 and the shift of 100 lands at pixel 80, the
    // middle.
    cairo_scale(rcr, 160 / S, 160 / S);
    cairo_translate(rcr, S / 2, S / 2);
    gfx::paintBeastCut(rcr, 0x3f, kBeast);
    // Cairo errors stick to the context, so one check after painting covers the whole cut-out; it
    // must come before the context is destroyed.
    EXPECT_EQ(cairo_status(rcr), CAIRO_STATUS_SUCCESS);
    cairo_destroy(rcr);
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 160, 160);
    cairo_t* icr = cairo_create(img);
    // Replays the recorded commands onto a real image, which is where pixels first exist.
    cairo_set_source_surface(icr, rec, 0, 0);
    cairo_paint(icr);
    cairo_destroy(icr);
    cairo_surface_flush(img);
    const auto* data = cairo_image_surface_get_data(img);
    bool any = false;
    // A new image surface starts zeroed, so one non-zero byte proves that the cut-out drew
    // something.
    for (int i = 0; i < 160 * cairo_image_surface_get_stride(img) && !any; ++i) any = data[i] != 0;
    EXPECT_TRUE(any);
    cairo_surface_destroy(img);
    cairo_surface_destroy(rec);
}

}  // namespace
