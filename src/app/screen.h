// Base of every page of the program. A screen lives on the nav stack, runs
// one frame of input and drawing in update while it is on top, and asks nav
// for stack changes, which apply after its update returned.
#pragma once

namespace app {

struct Ctx;

class Screen {
public:
    virtual ~Screen() = default;
    virtual void update(Ctx& ctx) = 0;
    // The screen above was popped and this one is on top again.
    virtual void resumed() {}
};

}  // namespace app
