// The look tables of the insects of worlds 0-9: fifteen looks per world
// (index = tier x 5 + role), each with its own body painter. A look's `a` is the index passed and `b` 0
// (gfx::insectLook puts the world there). An index outside 0..14 gives
// entry 4 (worlds 0-3, 6, 9; world 9 also sets `a` to 4) or entry 14
// (worlds 4, 5, 7, 8). Pure; the body painters are SpritePainters for any
// thread.
#pragma once

#include "art/insects/look.h"

namespace gfx {

InsectLook insectLookW0(int index);
InsectLook insectLookW1(int index);
InsectLook insectLookW2(int index);
InsectLook insectLookW3(int index);
InsectLook insectLookW4(int index);
InsectLook insectLookW5(int index);
InsectLook insectLookW6(int index);
InsectLook insectLookW7(int index);
InsectLook insectLookW8(int index);
InsectLook insectLookW9(int index);

}  // namespace gfx
