// A scratch directory for one test, removed with everything in it.
#pragma once

#include <string>

namespace testsupport {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& rel) const { return path_ + "/" + rel; }

private:
    std::string path_;
};

// Writes text to path (parents must exist); aborts the test run on failure.
void writeText(const std::string& path, const std::string& text);
// The whole file; "" when it is missing or unreadable, so a test compares
// contents without a separate existence check.
std::string readText(const std::string& path);

}  // namespace testsupport
