// The threads libraries start through GLib (Pango's font matching, GIO's
// D-Bus worker), made to survive a refusal: see library_threads.cpp, which
// replaces GLib's g_thread_new in a program that links it.
#pragma once

namespace platform {

// Links the replacement in, starts Pango's one thread that cannot run
// where it is asked for (fontconfig's set-up) while threads can be had,
// and holds the reserve given to a thread that cannot be done without;
// false when no reserve could be had. Main thread, once, after the
// start-up check and before any text.
bool takeOverLibraryThreads();

}  // namespace platform
