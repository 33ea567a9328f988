// The bytes a benchmark binary holds on the heap through operator new, and
// their peak: enough to weigh a painter's own buffers (cairo allocates
// through malloc and is not counted). Link heap_meter.cpp into the binary.
#pragma once

namespace heapmeter {

long live();
// Starts a new peak at the bytes live now.
void resetPeak();
long peak();

}  // namespace heapmeter
