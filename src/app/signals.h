// Termination signals (SIGTERM, SIGINT, SIGHUP): the first asks the main
// loop to end after the running frame, so everything is saved as in a
// normal end. A second one hurries the end: no new frame and no orderly
// teardown, but the records in memory are still written before the
// process leaves with 128 + its number. A third exits at once.
#pragma once

namespace app {

// Installs the handler for the three signals; it stays installed.
void installTerminationHandlers();
// A first termination signal has arrived. Read once per frame.
bool terminationRequested();
// A second one has: after writing the records, leave with this status
// (128 + that signal's number); 0 while not hurried.
int hurriedExitStatus();

// While one lives, every child process forked (SDL shows a message box
// under X11 from one, and starts a helper program under Wayland) dies with
// this process, and a stop signal ends it at once: the box goes, the call
// that showed it returns, and the stop is answered as anywhere else. One
// at a time, main thread only.
struct ChildrenEndWithUs {
    ChildrenEndWithUs();
    ~ChildrenEndWithUs();
    ChildrenEndWithUs(const ChildrenEndWithUs&) = delete;
    ChildrenEndWithUs& operator=(const ChildrenEndWithUs&) = delete;
};

// SIGPIPE is ignored: a closed terminal or pipe on standard output turns
// writes into EPIPE errors instead of ending the game.
void ignoreBrokenPipes();

// SIGXFSZ never ends the game: a write past the file-size limit fails with
// EFBIG like any other failed write (the log goes on without it, a save
// keeps its notice). Caught by a handler that does nothing rather than
// ignored, so the programs the game starts get the default back.
void surviveFileSizeLimit();

}  // namespace app
