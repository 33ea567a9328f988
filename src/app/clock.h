// The process clock every screen's time is measured on.
#pragma once

namespace app {

// Seconds on the steady clock since the first call (which fixes the epoch;
// thread-safe).
double nowSeconds();

}  // namespace app
