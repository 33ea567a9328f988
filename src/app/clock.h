// The process clock every screen's time is measured on.
#pragma once

namespace app {

// Seconds on the steady clock since the first call (which fixes the epoch;
// thread-safe).
double nowSeconds();

// When the next frame of a loop held to `budget` seconds a frame should
// start, given when this one was due and when it started. Due times step by
// whole budgets, so sleeps cut to the millisecond don't add up to a faster
// rate; a frame a whole budget late (or the first, due 0) starts them afresh.
double nextFrameDue(double due, double frameStart, double budget);

namespace testing {
// nowSeconds answers from now instead of the steady clock; null restores it.
// Work held to a share of a frame then runs the same on a loaded machine.
void setClock(double (*now)());
}  // namespace testing

}  // namespace app
