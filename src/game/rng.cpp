// The generator is header-only; this unit keeps the library non-empty and
// checks the header compiles on its own.
#include "game/rng.h"
