// The game's name and version, in one place for the window title,
// "--version", the log's start line and the crash reporter.
#pragma once

namespace app {

inline constexpr const char* kTitle = "Tarnwick Moltaven";
inline constexpr const char* kVersion = "1.0.3";
inline constexpr int kBuild = 1293;

}  // namespace app
