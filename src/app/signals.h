// Termination signals (SIGTERM, SIGINT, SIGHUP): the first asks the main
// loop to end after the running frame, so everything is saved as in a
// normal end; any further one exits at once with 128 + the signal number.
#pragma once

namespace app {

// Installs the handler for the three signals; it stays installed.
void installTerminationHandlers();
// A first termination signal has arrived. Read once per frame.
bool terminationRequested();

// SIGPIPE is ignored: a closed terminal or pipe on standard output turns
// writes into EPIPE errors instead of ending the game.
void ignoreBrokenPipes();

}  // namespace app
