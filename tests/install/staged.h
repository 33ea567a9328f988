// `cmake --install` of this build tree into a scratch directory (DESTDIR,
// prefix /usr), and the installed files' names relative to that prefix.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/subprocess.h"
#include "support/tmpdir.h"

namespace installtest {

struct Staged {
    testsupport::TempDir dir;
    std::string prefix() const { return dir / "stage/usr"; }
    std::string at(const std::string& rel) const { return prefix() + "/" + rel; }
};

// Fails the test when the install fails.
inline void install(const Staged& s) {
    testsupport::RunOptions o;
    o.env["DESTDIR"] = s.dir / "stage";
    o.timeoutSeconds = 60;
    const auto r = testsupport::run({TM_CMAKE, "--install", TM_BINARY_DIR, "--prefix", "/usr"}, o);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
}

// Every regular file and link below root, as paths relative to it (a
// link's own name, not its target's).
inline std::set<std::string> filesBelow(const std::string& root) {
    namespace fs = std::filesystem;
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (!e.is_directory()) out.insert(e.path().lexically_relative(root).generic_string());
    return out;
}

// What this tree installs, relative to the prefix: the program in `bindir`
// and the fonts as the build assembled them.
inline std::set<std::string> expectedFiles(const std::string& bindir) {
    const std::string id = TM_APP_ID;
    std::set<std::string> want = {
        bindir + "/tarnwick-moltaven",
        "share/applications/" + id + ".desktop",
        "share/metainfo/" + id + ".metainfo.xml",
        "share/icons/hicolor/scalable/apps/" + id + ".svg",
        "share/man/man6/tarnwick-moltaven.6.gz",
        "share/doc/" TM_PACKAGE "/copyright",
        "share/doc/" TM_PACKAGE "/changelog.gz",
    };
    for (int size : {16, 32, 48, 64, 128, 256, 512}) {
        const std::string n = std::to_string(size);
        want.insert("share/icons/hicolor/" + n + "x" + n + "/apps/" + id + ".png");
    }
    for (const std::string& f : filesBelow(std::string(TM_BINARY_DIR) + "/assets/fonts"))
        if (!f.ends_with(".part")) want.insert("share/ovTarnwickMoltaven/assets/fonts/" + f);
    return want;
}

}  // namespace installtest
