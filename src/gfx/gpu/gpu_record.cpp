// Recording mode: a log of the drawing calls for tests of what is drawn.

#include <cstdio>
#include <string>
#include <utility>

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"

namespace gfx {

namespace detail {

// Keeps one process-wide log of drawing operations and turns single entries into text. Starting
// empties the log and switches it on; stopping leaves the entries in place to be read. Muting
// borrows the same recorder: its begin moves the current one aside with the draw call count and
// installs a blocking one, and its end puts both back, so a recording under way resumes with its
// earlier entries.
Recorder& recorder() {
    static Recorder r;
    return r;
}

}  // namespace detail

namespace {

// What gpuMuteBegin set aside; mutes do not nest.
struct Muted {
    bool on = false;
    detail::Recorder recorder;
    int drawCalls = 0;
};

Muted& muted() {
    static Muted m;
    return m;
}

}  // namespace

// A second begin returns early, since saving again would overwrite the caller's recorder with the
// muting one. The first end therefore unmutes, however many begins came before.
void gpuMuteBegin() {
    Muted& m = muted();
    if (m.on) return;
    m.on = true;
    m.recorder = std::move(detail::recorder());
    m.drawCalls = detail::state().drawCalls;
    // A log that lets nothing through is the one switch every call already
    // honours.
    detail::recorder() = detail::Recorder{.on = true, .passThrough = false, .log = {}};
}

// Whatever was logged while muted is dropped here, as the saved recorder replaces the muting one.
// Without a begin this does nothing.
void gpuMuteEnd() {
    Muted& m = muted();
    if (!m.on) return;
    m.on = false;
    detail::recorder() = std::move(m.recorder);
    m.recorder = {};
    detail::state().drawCalls = m.drawCalls;
}

void gpuRecordStart(bool passThrough) {
    detail::Recorder& r = detail::recorder();
    r.log.clear();
    r.on = true;
    r.passThrough = passThrough;
}

void gpuRecordStop() { detail::recorder().on = false; }

// Also true between gpuMuteBegin and gpuMuteEnd, when the muting recorder is on.
bool gpuRecording() { return detail::recorder().on; }

// A reference to the live log: starting, clearing or muting changes what it shows, so copy entries
// that must outlast those.
const std::vector<GpuOp>& gpuRecordLog() { return detail::recorder().log; }

void gpuRecordClear() { detail::recorder().log.clear(); }

const char* gpuOpName(GpuOpKind kind) {
    switch (kind) {
        case GpuOpKind::Blit: return "blit";
        case GpuOpKind::BlitTinted: return "blitTinted";
        case GpuOpKind::BlitAdditive: return "blitAdditive";
        case GpuOpKind::BlitRotated: return "blitRotated";
        case GpuOpKind::BlitAdditiveRotated: return "blitAdditiveRotated";
        case GpuOpKind::BlitTintedRotated: return "blitTintedRotated";
        case GpuOpKind::BlitMirrored: return "blitMirrored";
        case GpuOpKind::BlitPivot: return "blitPivot";
        case GpuOpKind::BlitMultiply: return "blitMultiply";
        case GpuOpKind::FillRect: return "fillRect";
        case GpuOpKind::StrokeRect: return "strokeRect";
        case GpuOpKind::Warped: return "warped";
        case GpuOpKind::ShadeBand: return "shadeBand";
        case GpuOpKind::Geometry: return "geometry";
        case GpuOpKind::SetClip: return "setClip";
        case GpuOpKind::ClearClip: return "clearClip";
        case GpuOpKind::TargetBegin: return "targetBegin";
        case GpuOpKind::TargetEnd: return "targetEnd";
    }
    return "?";
}

// Optional fields appear only when they differ from plain drawing: a white, unturned, unflipped
// Blit without a key at 10,20 sized 30x40 with alpha 0.5 gives "blit - 10,20 30x40 a=0.5".
std::string gpuOpText(const GpuOp& op) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "%s %s %g,%g %gx%g", gpuOpName(op.kind),
                  op.key.empty() ? "-" : op.key.c_str(), op.x, op.y, op.w, op.h);
    std::string out = buf;
    auto add = [&](const char* fmt, auto... v) {
        std::snprintf(buf, sizeof buf, fmt, v...);
        out += buf;
    };
    if (op.rgb != 0xFFFFFF) add(" #%06x", op.rgb);
    if (op.alpha != 1) add(" a=%g", op.alpha);
    if (op.angle != 0) add(" r=%g", op.angle);
    if (op.kind == GpuOpKind::BlitPivot) add(" pivot=%g,%g", op.pivotX, op.pivotY);
    if (op.flip) out += " flip";
    if (op.kind == GpuOpKind::Warped) add(" mode=%d grid=%d", op.mode, op.count);
    if (op.kind == GpuOpKind::ShadeBand) add(" n=%d floor=%g", op.count, op.floor);
    if (op.kind == GpuOpKind::Geometry) add(" n=%d", op.count);
    return out;
}

}  // namespace gfx
