// Whether the window lives on an X server that no window manager runs. SDL
// asks the window manager for fullscreen; with none there the request goes
// unanswered, the window keeps its size, and SDL takes it for the screen's.
// Xlib comes from the copy SDL loaded: the program links no X library.
#include <SDL.h>
#include <SDL_syswm.h>  // last: Xlib's macros (None, Status, ...) stay out of the rest
#include <dlfcn.h>

#include "app/main.h"

namespace program {

bool withoutWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return false;
    auto internAtom = reinterpret_cast<decltype(&XInternAtom)>(dlsym(xlib, "XInternAtom"));
    auto getProperty = reinterpret_cast<decltype(&XGetWindowProperty)>(dlsym(xlib, "XGetWindowProperty"));
    auto release = reinterpret_cast<decltype(&XFree)>(dlsym(xlib, "XFree"));
    bool none = false;
    if (internAtom && getProperty && release) {
        Display* d = info.info.x11.display;
        // A window manager names its check window on the root window.
        const Atom check = internAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
        none = check == None;
        if (!none) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            const int got = getProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &data);
            none = got != Success || type != XA_WINDOW || count != 1;
            if (data) release(data);
        }
    }
    dlclose(xlib);
    return none;
#else
    (void)window;
    return false;
#endif
}

}  // namespace program
