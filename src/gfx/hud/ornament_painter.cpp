// The thread that paints ornamental texts ahead of the frame that draws
// them: a swelling title's next sizes, or a fading one's layer masks, are
// asked for as the frame starts and finished while the world is drawn;
// text then takes the finished picture instead of painting it.
#include <pango/pangocairo.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gfx/gpu/cores.h"
#include "gfx/hud/ornament.h"
#include "gfx/hud/ornament_internal.h"

namespace gfx::orn {

namespace detail {

namespace {

// A swelling title wants a new size every frame, and shaping and stroking
// it costs a few milliseconds there. Its size is known as the frame starts,
// so a thread of its own paints it while the world is drawn, on a font map
// of its own (Pango's maps are not to be shared between threads) with the
// family list the main thread would use (see familiesFor): the whole list,
// or once the text has come at two sizes its own families among fonts of a
// configuration of the thread's own. Either gives the glyphs the main
// thread's lists give; the shorter list matches a swell's every new size
// several times faster. A title only ever painted here (the level-up's)
// has its sizes seen through the runs this thread reports with its
// pictures.

// What a text painted ahead with the whole family list was laid out from,
// for the main thread to note when it takes the picture.
struct AheadRuns {
    bool read = false;
    double px = 0;  // the fitted size
    LaidRuns runs;
};

// One picture on its way. The painter moves stage from Queued to
// Painting, fills p (and runs) and sets Done; the main thread may move a
// queued one to Withdrawn, and then the painter leaves it.
struct AheadPicture {
    enum Stage { Queued, Painting, Done, Withdrawn };
    std::atomic<int> stage{Queued};
    std::atomic<bool> done{false};
    TextPicture p;
    AheadRuns runs;
    std::string s;  // the text and its weight, for noting runs
    bool bold = false;
    std::int64_t asked = 0;  // textAhead call that asked for it
    std::mutex mutex;
    std::condition_variable finished;
    ~AheadPicture() {
        if (done.load(std::memory_order_acquire)) release(p);
    }
    void paint(const std::function<TextPicture(AheadRuns&)>& painter) {
        int queued = Queued;
        if (!stage.compare_exchange_strong(queued, Painting)) return;
        p = painter(runs);
        {
            std::lock_guard lock(mutex);
            done.store(true, std::memory_order_release);
            stage.store(Done, std::memory_order_release);
        }
        finished.notify_all();
    }
    // True with p finished; false when it was still queued (withdrawn now).
    bool await() {
        int queued = Queued;
        if (stage.compare_exchange_strong(queued, Withdrawn)) return false;
        if (queued == Withdrawn) return false;
        std::unique_lock lock(mutex);
        finished.wait(lock, [&] { return done.load(std::memory_order_acquire); });
        return true;
    }
};

struct Ahead {
    std::unordered_map<std::string, std::shared_ptr<AheadPicture>> map;
    std::int64_t calls = 0;
    long asked = 0, taken = 0;
};

// The thread that paints them, started with the first. Its own, not the
// sprite painters': their queue is counted and drained as the frame's
// sprites. It runs as much nicer as those do, so it takes no time the
// main thread wants.
class AheadThread {
public:
    void post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            // No thread to be had: the job is done here, now, as the main
            // thread would do it when it came to wait for the picture.
            if (thread_.joinable() || startThread("tm-text", &thread_, [this] { run(); })) {
                jobs_.push_back(std::move(job));
                job = nullptr;
            }
        }
        if (job) {
            job();
            return;
        }
        cv_.notify_one();
    }
    ~AheadThread() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        cv_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

private:
    void run() {
        // Named for profilers and /proc, beside the row helper's "tm-rows".
        pthread_setname_np(pthread_self(), "tm-text");
        errno = 0;
        const int own = getpriority(PRIO_PROCESS, 0);
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), std::min((errno == 0 ? own : 0) + 10, 19));
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                cv_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
                if (stop_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> jobs_;
    Thread thread_;
    bool stop_ = false;
};

AheadThread& aheadThread() {
    static AheadThread t;
    return t;
}

Ahead& ahead() {
    static Ahead a;
    return a;
}

// What a picture painted ahead is painted from: the overlay's scale, font
// options and size, and text's arguments; faded, the layers' masks.
struct AheadText {
    cairo_matrix_t m;
    std::shared_ptr<cairo_font_options_t> fo;
    int width = 0, height = 0;
    std::string s;
    double size = 0, maxWidth = 0;
    Ink ink;
    AheadFonts fonts;
    bool faded = false;
};

// A text's picture or masks as the main thread paints them, painted on the
// painting thread on a scratch context like the overlay instead of the
// overlay. As large as the overlay, never drawn on: Pango leaves out the
// glyphs of a path that fall outside the target.
TextPicture paintAhead(const AheadText& a, AheadRuns& runs) {
    const cairo_matrix_t& m = a.m;
    const std::string& s = a.s;
    const double size = a.size, maxWidth = a.maxWidth;
    const Ink& ink = a.ink;
    // Its pixels are never read or written, so the thread keeps one block
    // for it, never cleared either: a fresh overlay-sized surface is
    // megabytes cleared per text, and even once they stay resident for
    // nothing (8 MB at full HD).
    struct FreeBytes {
        void operator()(unsigned char* p) const { std::free(p); }
    };
    thread_local std::unique_ptr<unsigned char[], FreeBytes> scratchBytes;
    thread_local std::size_t scratchSize = 0;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, a.width);
    if (stride <= 0 || a.height <= 0) return {};
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(a.height);
    if (scratchSize < bytes) {
        scratchBytes.reset(static_cast<unsigned char*>(std::malloc(bytes)));
        scratchSize = scratchBytes ? bytes : 0;
        if (!scratchBytes) return {};
    }
    cairo_surface_t* scratch =
        cairo_image_surface_create_for_data(scratchBytes.get(), CAIRO_FORMAT_ARGB32, a.width, a.height, stride);
    if (cairo_surface_status(scratch) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(scratch);
        return {};
    }
    cairo_t* cr = cairo_create(scratch);
    cairo_set_font_options(cr, a.fo.get());
    cairo_set_matrix(cr, &m);
    // One layout serves the fit, the box and the outline: a picture's or a
    // mask's context has cr's scale and font options, and Pango leaves the
    // translation out, so a layout made there would hold the same fonts.
    PangoLayout* layout = nullptr;
    double laid = -1;
    auto layoutAt = [&](double px) {
        if (px != laid) {
            if (layout) g_object_unref(layout);
            layout = painterLayout(cr, s, px, ink.bold, a.fonts);
            laid = px;
        }
        return layout;
    };
    const double final = fitSize(size, maxWidth, [&](double px) {
        int w = 0;
        pango_layout_get_pixel_size(layoutAt(px), &w, nullptr);
        return w;
    });
    Fitted f{layoutAt(final), final, 0, 0};
    pango_layout_get_pixel_size(f.layout, &f.w, &f.h);
    if (a.fonts.family.empty()) {
        runs.read = true;
        runs.px = final;
        runs.runs = laidRuns(f.layout);
    }
    auto glyphsOn = [&](cairo_t* pc) { return glyphPath(pc, f.layout, 0, 0); };
    const TextPicture p = a.faded ? paintFittedMasks(cr, m, f, ink, glyphsOn) : paintFitted(cr, m, f, ink, glyphsOn);
    g_object_unref(f.layout);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return p;
}

}  // namespace

TextPicture takeAhead(const std::string& key) {
    Ahead& a = ahead();
    const auto it = a.map.find(key);
    if (it == a.map.end()) return {};
    if (!it->second->await()) {
        a.map.erase(it);
        return {};
    }
    const AheadPicture& job = *it->second;
    if (job.runs.read) noteLaidRuns(job.s, job.runs.px, job.bold, job.runs.runs);
    TextPicture p = std::exchange(it->second->p, TextPicture{});
    a.map.erase(it);
    if (p.surface || p.masks[Body]) ++a.taken;
    return p;
}

}  // namespace detail

using namespace detail;

void textAhead(cairo_t* cr, const std::string& s, const std::vector<double>& sizes, double maxWidth, const Ink& ink,
               const std::vector<double>& fading) {
    Ahead& a = ahead();
    ++a.calls;
    // Sizes the swell stepped past are never drawn.
    std::erase_if(a.map, [&](const auto& kv) {
        return kv.second->asked + 60 < a.calls && kv.second->done.load(std::memory_order_acquire);
    });
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    Ink opaque = ink;
    opaque.alpha = 1;
    if (s.empty() || !pictureFits(cr, m, 0, 0, opaque) ||
        cairo_surface_get_type(cairo_get_target(cr)) != CAIRO_SURFACE_TYPE_IMAGE)
        return;
    // Masks are only ever composited on these terms (see masksFit); the
    // overlay's paint and clip are seen when the text is drawn.
    const bool masks = masksDrawOn(cr);
    auto ask = [&](double size, bool faded) {
        std::string key = pictureKey(cr, m, s, size, maxWidth, opaque, faded);
        if (pictureKept(key) || a.map.count(key)) return;
        auto job = std::make_shared<AheadPicture>();
        job->asked = a.calls;
        job->s = s;
        job->bold = opaque.bold;
        a.map.emplace(key, job);
        ++a.asked;
        AheadText text{.m = m,
                       .fo = std::shared_ptr<cairo_font_options_t>(fontOptionsOf(cr), cairo_font_options_destroy),
                       .width = cairo_image_surface_get_width(cairo_get_target(cr)),
                       .height = cairo_image_surface_get_height(cairo_get_target(cr)),
                       .s = s,
                       .size = size,
                       .maxWidth = maxWidth,
                       .ink = opaque,
                       .fonts = aheadFontsFor(s, opaque.bold),
                       .faded = faded};
        aheadThread().post([job, text] { job->paint([&](AheadRuns& runs) { return paintAhead(text, runs); }); });
    };
    for (double size : sizes) ask(size, false);
    if (masks)
        for (double size : fading) ask(size, true);
}

long textAheadAsked() { return ahead().asked; }
long textAheadTaken() { return ahead().taken; }

int textAheadPending() {
    int n = 0;
    for (const auto& [key, job] : ahead().map) n += job->done.load(std::memory_order_acquire) ? 0 : 1;
    return n;
}

}  // namespace gfx::orn
