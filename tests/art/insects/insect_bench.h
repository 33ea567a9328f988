// The bench every world's insect painters are tried on, through the world's
// look function (the painters themselves are file-local): each body painted
// headless as gfx::painted paints it (artbench::paint), its pixel hash, its
// alpha box in body units, the sound-body checks every painter must pass,
// the look table compared row by row, and the symbols a world's object file
// exports. Header-only; pure cairo, no SDL. The contact sheet drawn through
// the play field is in insect_sheet.h.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "art/insects/look.h"
#include "art/painter_bench.h"

namespace insectbench {

using LookFn = gfx::InsectLook (*)(int);

constexpr int kBodies = 15;

// "L0" .. "G2": the role letter of index mod 5 and the tier index / 5, as
// the contact sheet labels an insect (after its world).
inline std::string roleLabel(int index) {
    static const char* const kRoles[] = {"L", "F", "H", "S", "G"};
    return std::string(kRoles[((index % 5) + 5) % 5]) + std::to_string(index / 5);
}

// The body of look `index` painted with the look's own ints at `px` device
// pixels across (device scale `scale`), as the sprite cache paints it.
inline artbench::Picture body(LookFn looks, int index, int px, double scale = 1) {
    const gfx::InsectLook look = looks(index);
    return artbench::paint(look.paint, look.a, look.b, look.size, static_cast<int>(px / scale), scale);
}

// The box of a body's pixels with alpha above `minAlpha` at 512 px, in
// body units (pixel edges; a pixel is size / 512 units).
inline artbench::Box alphaBox(LookFn looks, int index, int minAlpha = 8) {
    return artbench::inkBox(body(looks, index, 512), minAlpha);
}

// What every body of a world must do: paint through paintSprite without an
// error or an unpaired save at 128 and 256 px, show something, give the
// same pixels for any ints and on a repeat call, and stay off the texture's
// rim at 512 px unless its index is in `touchesRim` (a glow cut on
// purpose).
inline void expectBodiesSound(LookFn looks, std::initializer_list<int> touchesRim = {}) {
    const std::set<int> rim(touchesRim);
    for (int i = 0; i < kBodies; ++i) {
        const gfx::InsectLook look = looks(i);
        const std::string what = roleLabel(i) + " (index " + std::to_string(i) + ")";
        ASSERT_NE(look.paint, nullptr) << what;
        for (int px : {128, 256}) {
            const artbench::Picture first = artbench::paint(look.paint, 0, 0, look.size, px);
            EXPECT_FALSE(first.blank()) << what << " at " << px;
            const std::uint64_t h = artbench::hash(first);
            EXPECT_EQ(h, artbench::hash(artbench::paint(look.paint, 0, 0, look.size, px))) << what << " repeated";
            EXPECT_EQ(h, artbench::hash(artbench::paint(look.paint, 7, -3, look.size, px))) << what << " (7, -3)";
            EXPECT_EQ(h, artbench::hash(artbench::paint(look.paint, INT_MAX, INT_MIN, look.size, px)))
                << what << " (INT_MAX, INT_MIN)";
        }
        EXPECT_EQ(artbench::inkOnRim(body(looks, i, 512)), rim.count(i) > 0) << what << " on the texture's rim";
    }
}

// A world's fifteen bodies at 320 px as a family of pictures
// (support/picture_sheet.h): each painted, inside its texture unless its
// index is in `cutByTheEdge` (a glow the edge cuts on purpose), its own,
// the same when painted again. Labelled "<world> <role>"; written as
// <TM_SHEET_DIR>/<name>.png when asked for.
inline void checkBodySheet(LookFn looks, const std::string& world, const std::string& name,
                           std::initializer_list<int> cutByTheEdge = {}) {
    const std::set<int> cut(cutByTheEdge);
    std::vector<picturesheet::Cell> cells;
    for (int i = 0; i < kBodies; ++i) {
        const gfx::InsectLook look = looks(i);
        cells.push_back(artbench::sheetCell(world + " " + roleLabel(i), look.paint, look.a, look.b, look.size, 320));
        cells.back().overruns = cut.count(i) > 0;
    }
    picturesheet::checkAndWrite({.name = name, .cells = std::move(cells), .columns = 5});
}

// Every body of a world painted on a turned, scaled and clipped context
// gives back the transformation and the clip it found and leaves no save
// open. The source and the line cap carry over, as in every painter.
inline void expectTransformAndClipKept(LookFn looks) {
    for (int i = 0; i < kBodies; ++i) {
        const gfx::InsectLook look = looks(i);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 96, 96);
        cairo_t* cr = cairo_create(s);
        cairo_translate(cr, 50, 44);
        cairo_rotate(cr, .3);
        cairo_scale(cr, 90 / look.size, 80 / look.size);
        cairo_rectangle(cr, -.4 * look.size, -.45 * look.size, .8 * look.size, .7 * look.size);
        cairo_clip(cr);
        cairo_matrix_t before, after;
        cairo_get_matrix(cr, &before);
        double c0[4], c1[4];
        cairo_clip_extents(cr, &c0[0], &c0[1], &c0[2], &c0[3]);
        look.paint(cr, 0, 0);
        const std::string what = insectbench::roleLabel(i);
        EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS) << what;
        cairo_get_matrix(cr, &after);
        EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << what << ": transformation changed";
        cairo_clip_extents(cr, &c1[0], &c1[1], &c1[2], &c1[3]);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(c0[k], c1[k], 1e-9) << what << ": clip changed";
        cairo_restore(cr);
        EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_INVALID_RESTORE) << what << ": a save was left open";
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
}

// Expects each channel of a colour within `tolerance` of 0xRRGGBB.
inline void expectColour(const artbench::Colour& got, unsigned want, double tolerance, const std::string& what) {
    EXPECT_NEAR(got.r, (want >> 16) & 0xFF, tolerance) << what;
    EXPECT_NEAR(got.g, (want >> 8) & 0xFF, tolerance) << what;
    EXPECT_NEAR(got.b, want & 0xFF, tolerance) << what;
}

// One body's alpha box at 512 px against the extents its painter promises,
// in body units within `slack`; a side left NaN is not pinned.
constexpr double kAny = std::numeric_limits<double>::quiet_NaN();
struct Extent {
    int index;
    const char* what;
    double x0 = kAny, y0 = kAny, x1 = kAny, y1 = kAny;
};
inline void expectExtents(LookFn looks, std::initializer_list<Extent> cases, double slack = .5) {
    for (const Extent& c : cases) {
        const artbench::Box b = alphaBox(looks, c.index, 0);
        ASSERT_FALSE(b.empty()) << c.what;
        auto edge = [&](double got, double want, const char* side) {
            if (std::isnan(want)) return;
            EXPECT_NEAR(got, want, slack) << c.what << ", " << side;
        };
        edge(b.x0, c.x0, "left");
        edge(b.y0, c.y0, "top");
        edge(b.x1, c.x1, "right");
        edge(b.y1, c.y1, "bottom");
    }
}

// A colour a body must show: the alpha-weighted mean within `radius` units
// of (x, y) at 512 px, mostly opaque, each channel within `tolerance`.
struct Probe {
    int index;
    double x, y, radius;
    unsigned colour;
    double tolerance;
    const char* what;
};
inline void expectProbes(LookFn looks, std::initializer_list<Probe> probes) {
    for (const Probe& c : probes) {
        const artbench::Colour got = artbench::meanColour(body(looks, c.index, 512), c.x, c.y, c.radius);
        EXPECT_GT(got.a, 200) << c.what;
        expectColour(got, c.colour, c.tolerance, c.what);
    }
}

// Every column of one look-table row against the look a world gives. The
// slots beyond wingCount must be the record's template (0, 0, 30, 1, 0, 0),
// spelled out here so that a changed default in the record shows too.
inline void expectLook(const gfx::InsectLook& got, const gfx::InsectLook& want, const std::string& what) {
    EXPECT_DOUBLE_EQ(got.size, want.size) << what;
    EXPECT_EQ(got.wingKind, want.wingKind) << what;
    EXPECT_EQ(got.wingColor, want.wingColor) << what;
    EXPECT_EQ(got.wingCount, want.wingCount) << what;
    for (int k = 0; k < 4; ++k) {
        const gfx::WingSlot& g = got.wings[k];
        const gfx::WingSlot w = k < want.wingCount ? want.wings[k] : gfx::WingSlot{0, 0, 30, 1, 0, 0};
        const std::string slot = what + " slot " + std::to_string(k);
        EXPECT_DOUBLE_EQ(g.x, w.x) << slot;
        EXPECT_DOUBLE_EQ(g.y, w.y) << slot;
        EXPECT_DOUBLE_EQ(g.length, w.length) << slot;
        EXPECT_DOUBLE_EQ(g.aspect, w.aspect) << slot;
        EXPECT_DOUBLE_EQ(g.angle, w.angle) << slot;
        EXPECT_DOUBLE_EQ(g.phase, w.phase) << slot;
    }
    EXPECT_DOUBLE_EQ(got.flapRate, want.flapRate) << what;
    EXPECT_DOUBLE_EQ(got.flapDepth, want.flapDepth) << what;
    EXPECT_DOUBLE_EQ(got.wobble, want.wobble) << what;
    EXPECT_EQ(got.rigid, want.rigid) << what;
    EXPECT_EQ(got.b, 0) << what << ": the play field puts the world there";
}

// A world's whole look table: row i for index i with `a` = i, fifteen
// distinct painters, and for every index outside 0..14 the row
// `fallbackRow` with `a` still the index passed.
inline void expectLookTable(LookFn looks, const gfx::InsectLook (&rows)[kBodies], int fallbackRow) {
    std::set<gfx::SpritePainter> painters;
    for (int i = 0; i < kBodies; ++i) {
        const gfx::InsectLook got = looks(i);
        expectLook(got, rows[i], roleLabel(i) + " (index " + std::to_string(i) + ")");
        EXPECT_EQ(got.a, i);
        EXPECT_NE(got.paint, nullptr) << i;
        painters.insert(got.paint);
    }
    EXPECT_EQ(painters.size(), static_cast<std::size_t>(kBodies)) << "every insect has its own painter";
    for (int index : {15, -1, 16, 100, INT_MAX, INT_MIN}) {
        const gfx::InsectLook got = looks(index);
        expectLook(got, rows[fallbackRow], "index " + std::to_string(index));
        EXPECT_EQ(got.paint, looks(fallbackRow).paint) << index;
        EXPECT_EQ(got.a, index);
    }
}

// The demangled names of the strong symbols (code and data) that the
// member `object` (such as "insects_w0.cpp.o") of the insect library
// defines for other files; weak copies of inline library code are left
// out. Read with nm from the archive the build passes as
// TM_INSECT_ARCHIVE.
inline std::set<std::string> exportedSymbols(const std::string& object) {
    std::set<std::string> names;
#ifdef TM_INSECT_ARCHIVE
    const std::string cmd = std::string("nm -g --defined-only -C '") + TM_INSECT_ARCHIVE + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    if (!pipe) return names;
    bool inObject = false;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe.get())) {
        std::string s(line);
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        if (!s.empty() && s.back() == ':') {
            inObject = s == object + ":";
            continue;
        }
        if (!inObject || s.size() < 20) continue;
        // "<address> <type> <name>"
        std::istringstream in(s);
        std::string address, type;
        in >> address >> type;
        std::string name;
        std::getline(in >> std::ws, name);
        if (type.size() == 1 && std::string("TDBRG").find(type[0]) != std::string::npos) names.insert(name);
    }
#else
    (void)object;
    ADD_FAILURE() << "TM_INSECT_ARCHIVE is not defined for this test";
#endif
    return names;
}

// ---- geometry read back from a drawing -----------------------------------------------

// One stroked sub-path: its first point and its last.
struct Segment {
    double x0, y0, x1, y1;
};

// One stroke: its sub-paths in order and its line width.
struct Stroke {
    std::vector<Segment> parts;
    double width = 0;
};

// The strokes and gradients of a piece of cairo code, read back
// from its cairo script (artbench::scriptOf draws it with the origin at
// 200, 200 of the device): path points in painter units to 1/256 of a unit,
// widths and gradient circles as set. Meant for strokes drawn under no
// transform but that translation.
struct Drawing {
    std::vector<Stroke> strokes;
    std::vector<std::array<double, 6>> radials;  // x0 y0 r0 x1 y1 r1
    std::vector<std::array<double, 4>> linears;  // x0 y0 x1 y1
};

// Reads the cairo script of a drawing (artbench::scriptOf) operator by
// operator, each with the numbers written before it.
using ScriptOp = std::function<void(const std::string& op, const std::vector<double>& nums)>;
inline void readScript(const std::function<void(cairo_t*)>& draw, const ScriptOp& each) {
    std::istringstream in(artbench::scriptOf(draw));
    std::vector<double> nums;
    for (std::string tok; in >> tok;) {
        char* end = nullptr;
        const double v = std::strtod(tok.c_str(), &end);
        if (end != tok.c_str() && *end == '\0') {
            nums.push_back(v);
            continue;
        }
        each(tok, nums);
        nums.clear();
    }
}

// The origin scriptOf draws at, in device pixels.
constexpr double kScriptOrigin = 200;

inline Drawing drawingOf(const std::function<void(cairo_t*)>& draw) {
    Drawing out;
    std::vector<Segment> path;
    double width = 0;
    readScript(draw, [&](const std::string& tok, const std::vector<double>& nums) {
        auto last = [&](std::size_t k) { return nums[nums.size() - k]; };
        if (tok == "n") {
            path.clear();
        } else if (tok == "m" && nums.size() >= 2) {
            const double x = last(2) - kScriptOrigin, y = last(1) - kScriptOrigin;
            path.push_back({x, y, x, y});
        } else if ((tok == "l" || tok == "c") && nums.size() >= 2 && !path.empty()) {
            path.back().x1 = last(2) - kScriptOrigin;
            path.back().y1 = last(1) - kScriptOrigin;
        } else if (tok == "set-line-width" && !nums.empty()) {
            width = last(1);
        } else if (tok == "stroke" || tok == "stroke+") {
            out.strokes.push_back({path, width});
        } else if (tok == "radial" && nums.size() >= 6) {
            out.radials.push_back({last(6), last(5), last(4), last(3), last(2), last(1)});
        } else if (tok == "linear" && nums.size() >= 4) {
            out.linears.push_back({last(4), last(3), last(2), last(1)});
        }
    });
    return out;
}

// The precision of drawingOf's path points, in units.
constexpr double kScriptPrecision = .01;

// Every stroke and fill of a piece of cairo code with all the points of its
// path (ends and control points, in order), read back like drawingOf.
struct Point {
    double x, y;
};
struct Mark {
    bool stroke = false;  // else a fill
    std::vector<Point> points;
    double width = 0;
    // The middle of the points' box: a circle's centre.
    Point centre() const {
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (const Point& p : points) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        return {(x0 + x1) / 2, (y0 + y1) / 2};
    }
    double radius() const {
        double x0 = 1e9, x1 = -1e9;
        for (const Point& p : points) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        return (x1 - x0) / 2;
    }
};

inline std::vector<Mark> marksOf(const std::function<void(cairo_t*)>& draw) {
    std::vector<Mark> out;
    std::vector<Point> path;
    double width = 0;
    readScript(draw, [&](const std::string& tok, const std::vector<double>& nums) {
        const std::size_t n = nums.size();
        if (tok == "n") {
            path.clear();
        } else if ((tok == "m" || tok == "l") && n >= 2) {
            path.push_back({nums[n - 2] - kScriptOrigin, nums[n - 1] - kScriptOrigin});
        } else if (tok == "c" && n >= 6) {
            for (std::size_t k = n - 6; k < n; k += 2) path.push_back({nums[k] - kScriptOrigin, nums[k + 1] - kScriptOrigin});
        } else if (tok == "set-line-width" && n >= 1) {
            width = nums[n - 1];
        } else if (tok == "stroke" || tok == "stroke+" || tok == "fill" || tok == "fill+") {
            out.push_back({tok[0] == 's', path, width});
            if (tok.back() != '+') path.clear();
        }
    });
    return out;
}

// A stroke that promises round caps and joins: drawn on a context set to
// butt caps and mitre joins, it leaves round ones, no current point and no
// error behind.
inline void expectLeavesRoundCapsAndJoins(const std::string& what, const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
    cairo_t* cr = cairo_create(s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    draw(cr);
    EXPECT_EQ(cairo_get_line_cap(cr), CAIRO_LINE_CAP_ROUND) << what;
    EXPECT_EQ(cairo_get_line_join(cr), CAIRO_LINE_JOIN_ROUND) << what;
    EXPECT_FALSE(cairo_has_current_point(cr)) << what;
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS) << what;
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

}  // namespace insectbench
