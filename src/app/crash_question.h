// The start-up question about the previous run's crash report. Main thread,
// once the crash reporter knows the data directory.
#pragma once

struct SDL_Window;

namespace app {

// When a report waits, asks the player (through the message-box seam)
// and sends or discards it; when no box could be shown, the report and its
// log stay pending for a later start. Prints one "[crash]" line saying
// which.
void offerCrashReport(SDL_Window* parent);

// Called every frame: a report the mail worker handed on is said to be
// sent ("[crash] previous report sent"); one nothing took is said to be
// kept, and the player is told so in a box, for it was not sent.
void tellCrashSendsEnded(SDL_Window* parent);

}  // namespace app
