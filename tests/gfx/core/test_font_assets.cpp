#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "gfx/core/draw.h"
#include "platform/fs.h"

namespace {

std::string familyOf(const std::string& file) {
    std::string cmd = "fc-scan --format '%{family}' '" + file + "' 2>/dev/null";
    std::string out;
    if (std::FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// ".otf" for CFF outlines, ".ttf" for TrueType ones, as the file's first
// four bytes tell; "" for neither.
std::string extensionFor(const std::string& file) {
    std::string tag(4, '\0');
    if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
        if (std::fread(tag.data(), 1, 4, f) != 4) tag.clear();
        std::fclose(f);
    }
    if (tag == "OTTO") return ".otf";
    if (tag == std::string("\0\1\0\0", 4) || tag == "true") return ".ttf";
    return "";
}

}  // namespace

// Each generated font must carry exactly the family the interface asks for,
// or Pango silently falls back to some system font.
TEST(FontAssets, FamiliesMatchTheUiList) {
    const std::string dir = std::string(TM_BINARY_DIR) + "/assets/fonts/";
    std::string list = gfx::kUiFamily;
    size_t start = 0;
    int checked = 0;
    while (start < list.size()) {
        size_t comma = list.find(',', start);
        std::string family = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        while (!family.empty() && family.front() == ' ') family.erase(0, 1);
        start = comma == std::string::npos ? list.size() : comma + 1;
        const std::string script = family.substr(family.rfind(' ') + 1);
        // CJK's outlines are CFF, the others' TrueType.
        std::string file = family == "DejaVu Sans" ? "DejaVuSans.ttf"
                                                   : "TarnwickMoltaven" + script + (script == "CJK" ? ".otf" : ".ttf");
        SCOPED_TRACE(file);
        ASSERT_TRUE(platform::fs::isFile(dir + file));
        EXPECT_EQ(familyOf(dir + file), family);
        // Debian's checks hold a font's name to its outlines.
        EXPECT_EQ(file.substr(file.size() - 4), extensionFor(dir + file));
        ++checked;
    }
    EXPECT_EQ(checked, 20);
    EXPECT_EQ(familyOf(dir + "DejaVuSans-Bold.ttf"), "DejaVu Sans");
}
