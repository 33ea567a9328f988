// The game as `cmake --install` lays it out under a staging prefix: the file
// list, the installed program started far from the build tree, the desktop
// entry and metainfo through their validators, the icons against the
// window icon and the man page through man.
#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/game_run.h"
#include "app/icon.h"
#include "install/staged.h"
#include "support/subprocess.h"
#include "support/tmpdir.h"

namespace {

using installtest::Staged;

std::string which(const char* program) {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        const std::string p = std::string(dir) + "/" + program;
        if (access(p.c_str(), X_OK) == 0) return p;
    }
    return "";
}

std::string joined(const std::set<std::string>& names) {
    std::string s;
    for (const std::string& n : names) s += "  " + n + "\n";
    return s;
}

// An ARGB32 picture that frees itself.
struct Picture {
    cairo_surface_t* s = nullptr;
    explicit Picture(cairo_surface_t* surface) : s(surface) {}
    ~Picture() {
        if (s) cairo_surface_destroy(s);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
    int w() const { return cairo_image_surface_get_width(s); }
    int h() const { return cairo_image_surface_get_height(s); }
    std::uint32_t at(int x, int y) const {
        const unsigned char* d = cairo_image_surface_get_data(s);
        return reinterpret_cast<const std::uint32_t*>(d + y * cairo_image_surface_get_stride(s))[x];
    }
    // Pixels of the rectangle whose (r, g, b) pass pred.
    template <class Pred>
    int count(int x0, int y0, int x1, int y1, Pred pred) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t p = at(x, y);
                n += pred(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)) ? 1 : 0;
            }
        return n;
    }
};

// The window icon drawn at size x size from its 128 px picture; the caller
// destroys it.
cairo_surface_t* windowIconAt(int size) {
    Picture icon(app::paintWindowIcon());
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(out);
    cairo_scale(cr, double(size) / icon.w(), double(size) / icon.h());
    cairo_set_source_surface(cr, icon.s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(out);
    return out;
}

// Mean difference of two same-sized pictures per channel (alpha included),
// 0..255.
double meanDifference(const Picture& a, const Picture& b) {
    double sum = 0;
    for (int y = 0; y < a.h(); ++y)
        for (int x = 0; x < a.w(); ++x)
            for (int shift = 0; shift < 32; shift += 8)
                sum += std::abs(int(a.at(x, y) >> shift & 0xFF) - int(b.at(x, y) >> shift & 0xFF));
    return sum / (4.0 * a.w() * a.h());
}

}  // namespace

TEST(Install, PutsEachFileWhereTheSystemLooksForIt) {
    Staged s;
    installtest::install(s);
    if (HasFatalFailure()) return;
    const std::set<std::string> got = installtest::filesBelow(s.prefix());
    const std::set<std::string> want = installtest::expectedFiles(TM_INSTALL_BINDIR);
    std::set<std::string> missing, extra;
    for (const std::string& f : want)
        if (!got.count(f)) missing.insert(f);
    for (const std::string& f : got)
        if (!want.count(f)) extra.insert(f);
    EXPECT_TRUE(missing.empty()) << "missing:\n" << joined(missing);
    EXPECT_TRUE(extra.empty()) << "not expected:\n" << joined(extra);
    EXPECT_EQ(access(s.at(TM_INSTALL_BINDIR "/tarnwick-moltaven").c_str(), X_OK), 0);
    // DejaVu Sans is fonts-dejavu-core's: links to its files, which hold
    // wherever the prefix and DESTDIR put them, and no copy.
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path installed = s.at(std::string("share/ovTarnwickMoltaven/assets/fonts/") + name);
        EXPECT_TRUE(std::filesystem::is_symlink(installed));
        std::error_code ec;
        EXPECT_TRUE(std::filesystem::equivalent(installed, std::string("/usr/share/fonts/truetype/dejavu/") + name, ec))
            << ec.message();
    }
}

// Started from a directory of its own, with no way back to the build tree
// and a fontconfig that knows no system font: every letter on the menu is
// drawn by the fonts it found beside itself under the prefix.
TEST(Install, InstalledGameFindsItsFontsAndDrawsTheMenuWithText) {
    Staged s;
    installtest::install(s);
    if (HasFatalFailure()) return;
    const std::string elsewhere = s.dir / "elsewhere";
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
    testsupport::writeText(s.dir / "fonts.conf",
                           "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                           "<fontconfig><cachedir>" + s.dir / "fc-cache" + "</cachedir></fontconfig>\n");
    auto o = apptest::gameEnv(s.dir, 60);
    o.cwd = elsewhere;
    o.env["FONTCONFIG_FILE"] = s.dir / "fonts.conf";
    for (const char* v : {"OVMOLTAVEN_ASSET_DIR", "SNAP", "APPDIR", "OVMOLTAVEN_SCREEN"}) o.env[v] = std::nullopt;
    o.env["OVMOLTAVEN_SHOT"] = s.dir / "shot.png";
    o.env["OVMOLTAVEN_SHOT_AT"] = "2";
    const auto r = testsupport::run({s.at(TM_INSTALL_BINDIR "/tarnwick-moltaven"), "--size", "1280x720"}, o);
    const std::string log = r.out + r.err;
    ASSERT_EQ(r.status, 0) << log;
    EXPECT_NE(log.find("[fonts] registered from " + s.at(TM_INSTALL_BINDIR "/../share/ovTarnwickMoltaven/assets/fonts")),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("[fonts] could not register"), std::string::npos) << log;

    Picture shot(cairo_image_surface_create_from_png((s.dir / "shot.png").c_str()));
    ASSERT_TRUE(shot.ok()) << log;
    ASSERT_EQ(shot.w(), 1280);
    ASSERT_EQ(shot.h(), 720);
    cairo_surface_write_to_png(shot.s, (std::string(TM_BINARY_DIR) + "/shot_installed_menu.png").c_str());
    // Not blank: the space backdrop lights about half the window.
    const int lit = shot.count(0, 0, 1280, 720, [](int r, int g, int b) { return r + g + b > 60; });
    EXPECT_GT(lit, 1280 * 720 / 4);
    // Without a font the title and the slogan vanish (only the buttons'
    // captions would show as boxes): the title's bright letters, the
    // slogan's gold ones.
    const int title = shot.count(380, 60, 900, 135, [](int r, int g, int b) { return r + g + b > 400; });
    EXPECT_GT(title, 5000) << "the title";
    const int slogan = shot.count(400, 147, 880, 173,
                                  [](int r, int g, int b) { return r > 180 && g > 120 && b < 120; });
    EXPECT_GT(slogan, 300) << "the slogan";
}

TEST(Install, DesktopEntryAndMetainfoPassTheirValidators) {
    const std::string desktopValidate = which("desktop-file-validate");
    const std::string appstreamcli = which("appstreamcli");
    if (desktopValidate.empty() || appstreamcli.empty())
        GTEST_SKIP() << "needs desktop-file-validate (desktop-file-utils) and appstreamcli (appstream)";
    Staged s;
    installtest::install(s);
    if (HasFatalFailure()) return;
    const std::string desktop = s.at("share/applications/" TM_APP_ID ".desktop");
    const std::string metainfo = s.at("share/metainfo/" TM_APP_ID ".metainfo.xml");
    auto v = testsupport::run({desktopValidate, desktop});
    EXPECT_EQ(v.status, 0) << v.out << v.err;
    EXPECT_EQ(v.out + v.err, "");
    testsupport::RunOptions quiet;
    quiet.env["HOME"] = s.dir.path();
    v = testsupport::run({appstreamcli, "validate", "--no-net", "--explain", metainfo}, quiet);
    EXPECT_EQ(v.status, 0) << v.out << v.err;

    // What the validators do not check: the names that tie the files together.
    const std::string entry = testsupport::readText(desktop);
    EXPECT_NE(entry.find("\nExec=tarnwick-moltaven\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=" TM_APP_ID "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nCategories=Game;ArcadeGame;\n"), std::string::npos) << entry;
    // The comment in the languages the game speaks, from its own tables.
    EXPECT_NE(entry.find("\nComment=Ten worlds, a hundred beasts, one dragonfly\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nComment[de]=Zehn Welten, hundert Bestien, eine Libelle\n"), std::string::npos) << entry;
    const std::string meta = testsupport::readText(metainfo);
    EXPECT_NE(meta.find("<launchable type=\"desktop-id\">" TM_APP_ID ".desktop</launchable>"), std::string::npos);
    EXPECT_NE(meta.find("<binary>tarnwick-moltaven</binary>"), std::string::npos);
    EXPECT_NE(meta.find("<release version=\"1.0.3\""), std::string::npos) << meta;
}

// Each PNG is the window icon's picture at its directory's size, and the
// SVG draws the same picture.
TEST(Install, IconsAreTheWindowIconAtEachSize) {
    Staged s;
    installtest::install(s);
    if (HasFatalFailure()) return;
    for (int size : {16, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const std::string n = std::to_string(size);
        Picture png(cairo_image_surface_create_from_png(
            s.at("share/icons/hicolor/" + n + "x" + n + "/apps/" TM_APP_ID ".png").c_str()));
        ASSERT_TRUE(png.ok());
        ASSERT_EQ(png.w(), size);
        ASSERT_EQ(png.h(), size);
        // Painted at the size, against the 128 px picture scaled: only the
        // scaling's softness differs (up to about 5 at 512 px, where
        // another picture on the same disc differs by about 39).
        EXPECT_LT(meanDifference(png, Picture(windowIconAt(size))), 10.0);
    }
    const std::string rsvg = which("rsvg-convert");
    if (rsvg.empty()) GTEST_SKIP() << "needs rsvg-convert (librsvg2-bin) for the SVG";
    const std::string svgPng = s.dir / "svg.png";
    const auto r = testsupport::run({rsvg, "-w", "128", "-h", "128", "-o", svgPng,
                                     s.at("share/icons/hicolor/scalable/apps/" TM_APP_ID ".svg")});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    Picture svg(cairo_image_surface_create_from_png(svgPng.c_str()));
    ASSERT_TRUE(svg.ok());
    ASSERT_EQ(svg.w(), 128);
    EXPECT_LT(meanDifference(svg, Picture(windowIconAt(128))), 2.0);
}

// man renders the page without a warning, and it names every option and
// test switch that --help lists.
TEST(Install, ManPageRendersAndNamesWhatHelpLists) {
    const std::string man = which("man");
    if (man.empty()) GTEST_SKIP() << "needs man (man-db)";
    Staged s;
    installtest::install(s);
    if (HasFatalFailure()) return;
    testsupport::RunOptions o;
    o.env["MANWIDTH"] = "80";
    o.env["MANPAGER"] = "cat";
    o.env["LC_ALL"] = "C.UTF-8";
    const auto page = testsupport::run({man, "--warnings", "--nh", "--nj", "-l", s.at("share/man/man6/tarnwick-moltaven.6.gz")}, o);
    ASSERT_EQ(page.status, 0) << page.err;
    EXPECT_EQ(page.err, "");
    for (const char* heading : {"NAME", "SYNOPSIS", "OPTIONS", "ENVIRONMENT", "FILES"})
        EXPECT_NE(page.out.find(std::string("\n") + heading + "\n"), std::string::npos) << heading << "\n" << page.out;

    const auto help = testsupport::run({s.at(TM_INSTALL_BINDIR "/tarnwick-moltaven"), "--help"});
    ASSERT_EQ(help.status, 0) << help.err;
    const std::regex name(R"(--[a-z]+|OVMOLTAVEN_[A-Z_]+)");
    int names = 0;
    for (auto it = std::sregex_iterator(help.out.begin(), help.out.end(), name); it != std::sregex_iterator(); ++it) {
        ++names;
        EXPECT_NE(page.out.find(it->str()), std::string::npos) << it->str() << " is not in the man page";
    }
    EXPECT_GT(names, 10) << help.out;
}
