// Waiting for what other threads or processes do on their own: a picture
// painted, a file written, a line logged. A wait has no deadline of its
// own; the test's timeout is the only clock, so a loaded machine makes a
// test slower but never fails it.
#pragma once

#include <chrono>
#include <thread>

namespace testsupport {

// Looks at done() until it holds; between looks runs between() (which may
// pump a queue) or, without one, sleeps a millisecond.
template <class Done, class Between>
void waitUntil(Done&& done, Between&& between) {
    while (!done()) between();
}
template <class Done>
void waitUntil(Done&& done) {
    waitUntil(done, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
}

}  // namespace testsupport
