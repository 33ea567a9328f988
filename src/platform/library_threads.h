// The threads libraries start through GLib (Pango's font matching, GIO's
// D-Bus worker), made to survive a refusal: see library_threads.cpp, which
// replaces GLib's g_thread_new in a program that links it.
#pragma once

namespace platform {

// Links the replacement in and holds the reserve it gives to a thread that
// cannot be done without; false when no reserve could be had. Main thread,
// once, after the start-up check.
bool takeOverLibraryThreads();

}  // namespace platform
