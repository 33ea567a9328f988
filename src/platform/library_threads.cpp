// GLib's g_thread_new, taken over for the whole process. GLib ends the
// process (SIGTRAP, "Error creating thread") when a thread cannot be had,
// and Pango asks it for two short-lived threads for every font and size it
// has not matched before ("[pango] FcFontSetMatch", "[pango] FcFontSetSort"):
// dozens at once when a resize brings new text sizes, each on a stack of
// the default size. With the limit on processes used up by another program
// after the start, or an address space too full for one more stack, that
// ended the game in the middle of a level.
//
// Pango's matching threads each do a fontconfig match or sort on copies of
// their own and hand the result to the thread that asked, which waits for
// the match anyway: refused, the same work runs on the asking thread, and
// the text comes out the same. Pango's one other, "[pango] FcInit", is
// started with a lock held that it takes itself, so it cannot run on the
// asking thread: it is started at once, while threads can be had
// (takeOverLibraryThreads makes a font map). A thread no library can do
// without (that one, GIO's D-Bus worker, which the crash mail wakes) gets
// the reserve's place; when even that fails, the asking thread waits for
// ever and the game ends at the next frame with the message of the start
// check.
//
// The executable's definition wins over GLib's for every library that
// calls it (the linker exports it, since pangoft2 and gio ask for it);
// GLib's own calls stay GLib's.
#include <glib.h>
#include <pango/pangoft2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "platform/library_threads.h"
#include "platform/threads.h"

namespace {

// Threads whose function may run on the thread that asks for them.
bool mayRunHere(const char* name) {
    if (!name) return false;
    for (const char* known : {"[pango] FcFontSetMatch", "[pango] FcFontSetSort"})
        if (std::strcmp(name, known) == 0) return true;
    return false;
}

// A new GLib thread unless the system (or a test) refuses it; why, if so.
GThread* tryNew(const char* name, GThreadFunc func, gpointer data, std::string* why) {
    if (!platform::threadStartAllowed()) {
        *why = "refused by a test";
        return nullptr;
    }
    GError* error = nullptr;
    GThread* t = g_thread_try_new(name, func, data, &error);
    if (!t) *why = error && error->message ? error->message : "?";
    g_clear_error(&error);
    return t;
}

}  // namespace

extern "C" GThread* g_thread_new(const gchar* name, GThreadFunc func, gpointer data) {
    std::string why;
    if (GThread* t = tryNew(name, func, data, &why)) return t;
    const char* what = name ? name : "a GLib thread";
    platform::noteRefusedThread(what, why.c_str());
    if (mayRunHere(name)) {
        func(data);
        // The caller lets go of the thread it was given: this one, held once more.
        return g_thread_ref(g_thread_self());
    }
    if (platform::releaseThreadReserve())
        if (GThread* t = tryNew(name, func, data, &why)) return t;
    platform::ranOutOfThreads(what);
    // The main thread never asks for such a thread here (GIO runs on the
    // crash mail's worker only); were it to, nothing could go on.
    if (::getpid() == static_cast<pid_t>(::syscall(SYS_gettid))) std::_Exit(1);
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

namespace platform {

bool takeOverLibraryThreads() {
    // The first font map of the process starts fontconfig's set-up on
    // Pango's "[pango] FcInit", once; every later map waits for it.
    g_object_unref(pango_ft2_font_map_new());
    return holdThreadReserve();
}

}  // namespace platform
