#pragma once

namespace app {

inline constexpr const char* kTitle = "Tarnwick Moltaven";
inline constexpr const char* kVersion = "1.0.3";
inline constexpr int kBuild = 1293;

}  // namespace app
