// Address-checking builds only: no library is unloaded before the exit.
// SDL lets go of Mesa's EGL and GLX and their software driver (and of
// D-Bus) when it shuts down, while they still hold memory through their
// own globals; once unloaded, those globals are gone and the leak check at
// exit would report that memory from an unknown module, which no
// suppression can name. Kept loaded, it stays reachable as it was.
extern "C" int dlclose(void*) noexcept { return 0; }
