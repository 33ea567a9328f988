// The log file: once started, everything the process writes to standard
// output and standard error goes through a pipe to a background thread that
// copies it to the original standard output and into
// dataDir/ovTarnwickMoltaven.log (the previous run's log is kept as ".1").
// All calls are main-thread calls; the tee thread touches only its own
// descriptors.
#pragma once

#include <string>

namespace platform {

// Opens /dev/null on any of descriptors 0-2 that is closed, so no file the
// program opens later takes their place. Call first thing at start-up.
void ensureStdDescriptors();

// From now until logStart, a copy of everything printed through stdout and
// stderr is kept in memory (the lines still appear as they are printed);
// logStart writes it to the log first, so the log holds the whole start-up.
// Call right after ensureStdDescriptors, before any other thread starts.
void logHoldEarly();

// Rotates the old log, redirects descriptors 1 and 2 into the tee, points
// the crash reporter at the log and the data directory and prints the
// "[start]" line. When the log cannot be made, the tee still copies to the
// terminal and keeps the last lines in memory for a crash report; when the
// pipe cannot be made, output stays where it was. The program runs on.
void logStart(const std::string& dataDir);

// This run's log file, "" before logStart and when it could not be made.
const std::string& logPath();

// A line that ends the run (no display, too few resources): on standard
// error, and so in the log and on the terminal, and also on the standard
// error the process started with when the tee sends everything elsewhere.
void sayEnding(const std::string& text);

// Puts the original descriptors back and waits (a few seconds at most) for
// the tee to copy what is still in the pipe, so the last lines reach the
// file. Later output goes straight to the terminal. Safe to call when the
// tee never started, and more than once.
void logStop();

}  // namespace platform
