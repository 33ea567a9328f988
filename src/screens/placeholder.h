// A stand-in page for screens that are not built yet: a tinted frame on the
// overlay; Back leaves it.
#pragma once

#include <cstdint>
#include <memory>

#include "app/screen.h"

namespace screens {

// stub: every screen that still uses this lacks its real page. name is a
// string literal; it goes into the "[screen]" log line.
std::unique_ptr<app::Screen> makePlaceholder(const char* name, std::uint32_t rgb);

}  // namespace screens
