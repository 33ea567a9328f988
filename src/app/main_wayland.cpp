// SDL's software renderer on a Wayland compositor, which gives SDL no frame
// buffer of its own: SDL would hand every frame to the compositor through a
// GL texture, which without a GPU means Mesa's CPU rasteriser drawing one
// more window-sized copy (some 10 ms of a 720p frame on two cores). The
// renderer draws into a surface the program owns instead, whose pixels go
// to the compositor in shared memory, as SDL's X11 frame buffer goes to the
// X server. The Wayland library comes from the copy SDL loaded: the
// program links none.
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/main.h"
#include "platform/log.h"

#if defined(SDL_VIDEO_DRIVER_WAYLAND) && __has_include(<wayland-client.h>)
#define TM_OWN_WAYLAND_FRAME 1
#endif

#if TM_OWN_WAYLAND_FRAME
// The calls the protocol's inline requests make, through pointers found in
// SDL's copy of the library (see loadWayland).
#define wl_proxy_marshal_flags (*tmWlMarshalFlags)
#define wl_proxy_get_version (*tmWlGetVersion)
#define wl_proxy_add_listener (*tmWlAddListener)
#define wl_proxy_destroy (*tmWlDestroy)
#define wl_proxy_set_queue (*tmWlSetQueue)
#define wl_proxy_create_wrapper (*tmWlCreateWrapper)
#define wl_proxy_wrapper_destroy (*tmWlWrapperDestroy)
#define wl_display_create_queue (*tmWlCreateQueue)
#define wl_event_queue_destroy (*tmWlQueueDestroy)
#define wl_display_dispatch_queue_pending (*tmWlDispatchPending)
#define wl_display_roundtrip_queue (*tmWlRoundtrip)
#define wl_display_flush (*tmWlFlush)
#define wl_registry_interface (*tmWlRegistryInterface)
#define wl_shm_interface (*tmWlShmInterface)
#define wl_shm_pool_interface (*tmWlShmPoolInterface)
#define wl_buffer_interface (*tmWlBufferInterface)
// With the names above, the headers declare the pointers themselves (in
// the parentheses the names bring); the interfaces' are defined here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wparentheses"
#include <wayland-client.h>
#pragma GCC diagnostic pop

extern "C" {
const struct wl_interface* tmWlRegistryInterface = nullptr;
const struct wl_interface* tmWlShmInterface = nullptr;
const struct wl_interface* tmWlShmPoolInterface = nullptr;
const struct wl_interface* tmWlBufferInterface = nullptr;
}
#endif

namespace program {

namespace {

// How long a compositor may take to answer a first request.
constexpr int kAnswerMs = 4000;

bool sentToX11 = false;

// The socket libwayland would connect to, as it finds it: WAYLAND_DISPLAY
// (or "wayland-0"), absolute or in XDG_RUNTIME_DIR; "" when it would find
// none or is handed a descriptor (WAYLAND_SOCKET).
std::string waylandSocket() {
    if (const char* fd = std::getenv("WAYLAND_SOCKET"); fd && *fd) return {};
    const char* name = std::getenv("WAYLAND_DISPLAY");
    const std::string display = name && *name ? name : "wayland-0";
    if (display.front() == '/') return display;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || *runtime != '/') return {};
    return std::string(runtime) + "/" + display;
}

int msLeft(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? int(left.count()) : 0;
}

// Whether fd becomes ready for events before the deadline.
bool readyBefore(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        pollfd p{.fd = fd, .events = events, .revents = 0};
        const int n = ::poll(&p, 1, msLeft(deadline));
        if (n < 0 && errno == EINTR) continue;
        return n > 0 && (p.revents & events);
    }
}

enum class Compositor { Absent, Answers, Silent };

// A connection to path and one roundtrip on it (wl_display.sync, which a
// compositor answers with wl_callback.done), spoken by hand: libwayland's
// connect and roundtrip wait without a deadline, and so does SDL's.
Compositor probe(const std::string& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) return Compositor::Absent;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return Compositor::Absent;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMs);
    const auto found = [fd](Compositor c) {
        ::close(fd);
        return c;
    };
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        // A listener whose queue is full keeps the connect waiting.
        if (errno != EAGAIN && errno != EINPROGRESS) return found(Compositor::Absent);
        if (!readyBefore(fd, POLLOUT, deadline)) return found(Compositor::Silent);
        int err = 0;
        socklen_t len = sizeof err;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) return found(Compositor::Absent);
    }
    // Object 1 (the display), request 0 (sync), 12 bytes, new callback id 2.
    const std::uint32_t sync[3] = {1, 12u << 16, 2};
    if (::send(fd, sync, sizeof sync, MSG_NOSIGNAL) != ssize_t(sizeof sync)) return found(Compositor::Absent);
    if (!readyBefore(fd, POLLIN, deadline)) return found(Compositor::Silent);
    char reply[64];
    return found(::recv(fd, reply, sizeof reply, 0) > 0 ? Compositor::Answers : Compositor::Absent);
}

}  // namespace

bool waylandAnswersOrAvoided() {
    sentToX11 = false;
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (named && *named && !std::strstr(named, "wayland")) return true;
    const std::string path = waylandSocket();
    if (path.empty() || probe(path) != Compositor::Silent) return true;
    const char* x11 = std::getenv("DISPLAY");
    platform::logError("video", "the Wayland compositor at %s does not answer within %d s%s", path.c_str(),
                       kAnswerMs / 1000, !named && x11 && *x11 ? " - trying X11 alone" : " - not starting");
    if (named || !x11 || !*x11) return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    sentToX11 = true;
    return true;
}

bool sentAwayFromWayland() { return sentToX11; }

#if TM_OWN_WAYLAND_FRAME

namespace {

template <class T>
bool found(void* lib, const char* name, T& to) {
    to = reinterpret_cast<T>(dlsym(lib, name));
    return to != nullptr;
}

// The Wayland calls, from the library SDL has loaded; false when it has
// none (another video driver) or one too old for them.
bool loadWayland() {
    void* lib = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib) return false;
    // The handle stays open: the pointers are used for the rest of the run.
    return found(lib, "wl_proxy_marshal_flags", tmWlMarshalFlags) &&
           found(lib, "wl_proxy_get_version", tmWlGetVersion) && found(lib, "wl_proxy_add_listener", tmWlAddListener) &&
           found(lib, "wl_proxy_destroy", tmWlDestroy) && found(lib, "wl_proxy_set_queue", tmWlSetQueue) &&
           found(lib, "wl_proxy_create_wrapper", tmWlCreateWrapper) &&
           found(lib, "wl_proxy_wrapper_destroy", tmWlWrapperDestroy) &&
           found(lib, "wl_display_create_queue", tmWlCreateQueue) &&
           found(lib, "wl_event_queue_destroy", tmWlQueueDestroy) &&
           found(lib, "wl_display_dispatch_queue_pending", tmWlDispatchPending) &&
           found(lib, "wl_display_roundtrip_queue", tmWlRoundtrip) && found(lib, "wl_display_flush", tmWlFlush) &&
           found(lib, "wl_registry_interface", tmWlRegistryInterface) &&
           found(lib, "wl_shm_interface", tmWlShmInterface) &&
           found(lib, "wl_shm_pool_interface", tmWlShmPoolInterface) &&
           found(lib, "wl_buffer_interface", tmWlBufferInterface);
}

// A buffer in shared memory the compositor reads a frame from.
struct Buffer {
    wl_buffer* buffer = nullptr;
    void* data = nullptr;
    std::size_t bytes = 0;
    int w = 0, h = 0;
    bool busy = false;  // the compositor holds it
};

// Frames on the way to the compositor at most: one shown, one waiting, one
// being written.
constexpr std::size_t kBuffers = 3;

struct OwnFrame {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the renderer's, over pixels
    std::vector<Uint32> pixels;
    wl_display* display = nullptr;
    wl_surface* target = nullptr;  // the window's, SDL's own
    wl_event_queue* queue = nullptr;
    wl_shm* shm = nullptr;
    std::vector<Buffer> buffers;
};

OwnFrame sFrame;

void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* f = static_cast<OwnFrame*>(data);
    if (!f->shm && std::strcmp(interface, "wl_shm") == 0)
        f->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
}

void onGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistry = {onGlobal, onGlobalRemove};

void onRelease(void* data, wl_buffer*) { static_cast<Buffer*>(data)->busy = false; }

const wl_buffer_listener kBufferListener = {onRelease};

void dropBuffer(Buffer& b) {
    if (b.buffer) wl_buffer_destroy(b.buffer);
    if (b.data) munmap(b.data, b.bytes);
    b = Buffer{};
}

// A w x h buffer of shared memory, mapped here too; false when none can be had.
bool makeBuffer(OwnFrame& f, int w, int h, Buffer& b) {
    const std::size_t bytes = std::size_t(w) * h * 4;
    const int fd = memfd_create("frame", MFD_CLOEXEC);
    if (fd < 0) return false;
    void* data = ftruncate(fd, off_t(bytes)) == 0 ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                                                  : MAP_FAILED;
    if (data == MAP_FAILED) {
        close(fd);
        return false;
    }
    wl_shm_pool* pool = wl_shm_create_pool(f.shm, fd, int32_t(bytes));
    b.buffer = wl_shm_pool_create_buffer(pool, 0, w, h, w * 4, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    b.data = data;
    b.bytes = bytes;
    b.w = w;
    b.h = h;
    b.busy = false;
    wl_buffer_add_listener(b.buffer, &kBufferListener, &b);
    return true;
}

// A buffer of the surface's size the compositor does not hold, made when
// none is free; null when it cannot be had.
Buffer* freeBuffer(OwnFrame& f, int w, int h) {
    wl_display_dispatch_queue_pending(f.display, f.queue);
    for (int tries = 0; tries < 2; ++tries) {
        // Buffers of another size go once the compositor lets them go.
        for (Buffer& b : f.buffers)
            if (b.buffer && !b.busy && (b.w != w || b.h != h)) dropBuffer(b);
        for (Buffer& b : f.buffers)
            if (b.buffer && !b.busy) return &b;
        for (Buffer& b : f.buffers)
            if (!b.buffer) return makeBuffer(f, w, h, b) ? &b : nullptr;
        // All on their way: wait for the compositor to give one back.
        if (wl_display_roundtrip_queue(f.display, f.queue) < 0) return nullptr;
    }
    return nullptr;
}

// The frame surface's pixels at w x h, all clear.
void sizePixels(OwnFrame& f, int w, int h) {
    f.pixels.assign(std::size_t(w) * h, 0);
    SDL_Surface* s = f.surface;
    s->pixels = f.pixels.data();
    s->w = w;
    s->h = h;
    s->pitch = w * 4;
    SDL_SetClipRect(s, nullptr);
}

}  // namespace

SDL_Renderer* createOwnFrameRenderer(SDL_Window* window) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "wayland") != 0 || !loadWayland()) return nullptr;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return nullptr;
    OwnFrame& f = sFrame;
    f.display = info.info.wl.display;
    f.target = info.info.wl.surface;
    // Its own queue: the buffers' releases are read with SDL's events but
    // handled here, and waiting for one leaves SDL's events to SDL.
    f.queue = wl_display_create_queue(f.display);
    auto* display = static_cast<wl_display*>(wl_proxy_create_wrapper(f.display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(display), f.queue);
    wl_registry* registry = wl_display_get_registry(display);
    wl_proxy_wrapper_destroy(display);
    wl_registry_add_listener(registry, &kRegistry, &f);
    wl_display_roundtrip_queue(f.display, f.queue);
    wl_registry_destroy(registry);
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    f.pixels.assign(std::size_t(std::max(w, 1)) * std::max(h, 1), 0);
    f.surface = f.shm ? SDL_CreateRGBSurfaceWithFormatFrom(f.pixels.data(), std::max(w, 1), std::max(h, 1), 32,
                                                          std::max(w, 1) * 4, SDL_PIXELFORMAT_RGB888)
                      : nullptr;
    SDL_Renderer* r = f.surface ? SDL_CreateSoftwareRenderer(f.surface) : nullptr;
    if (!r) {
        releaseOwnFrame();
        return nullptr;
    }
    f.window = window;
    f.buffers.resize(kBuffers);
    return r;
}

void fitOwnFrame(SDL_Renderer* renderer) {
    OwnFrame& f = sFrame;
    if (!f.surface) return;
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(f.window, &w, &h);
    if (w <= 0 || h <= 0 || (w == f.surface->w && h == f.surface->h)) return;
    // The renderer keeps drawing into the same surface, which SDL reads
    // afresh at every draw; its viewport follows.
    SDL_RenderFlush(renderer);
    sizePixels(f, w, h);
    SDL_RenderSetViewport(renderer, nullptr);
}

void presentOwnFrame() {
    OwnFrame& f = sFrame;
    if (!f.surface) return;
    const int w = f.surface->w, h = f.surface->h;
    Buffer* b = freeBuffer(f, w, h);
    if (!b) return;
    std::memcpy(b->data, f.pixels.data(), b->bytes);
    b->busy = true;
    wl_surface_attach(f.target, b->buffer, 0, 0);
    if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(f.target)) >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION)
        wl_surface_damage_buffer(f.target, 0, 0, w, h);
    else
        wl_surface_damage(f.target, 0, 0, w, h);
    wl_surface_commit(f.target);
    wl_display_flush(f.display);
}

SDL_Surface* ownFrameSurface() { return sFrame.surface; }

void releaseOwnFrame() {
    OwnFrame& f = sFrame;
    for (Buffer& b : f.buffers) dropBuffer(b);
    if (f.shm) wl_shm_destroy(f.shm);
    if (f.queue) wl_event_queue_destroy(f.queue);
    if (f.surface) SDL_FreeSurface(f.surface);
    f = OwnFrame{};
}

#else

SDL_Renderer* createOwnFrameRenderer(SDL_Window*) { return nullptr; }
void fitOwnFrame(SDL_Renderer*) {}
void presentOwnFrame() {}
SDL_Surface* ownFrameSurface() { return nullptr; }
void releaseOwnFrame() {}

#endif

}  // namespace program
