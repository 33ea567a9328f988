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
        std::string file = family == "DejaVu Sans" ? "DejaVuSans.ttf"
                                                   : "TarnwickMoltaven" + family.substr(family.rfind(' ') + 1) + ".ttf";
        SCOPED_TRACE(file);
        ASSERT_TRUE(platform::fs::isFile(dir + file));
        EXPECT_EQ(familyOf(dir + file), family);
        ++checked;
    }
    EXPECT_EQ(checked, 20);
    EXPECT_EQ(familyOf(dir + "DejaVuSans-Bold.ttf"), "DejaVu Sans");
}
