// Replayed drawings: a part of a picture that is drawn every frame the same
// way (a control, a frame) comes out of the same start the same, so when
// the pixels under it and everything else it depends on are as they were
// when it was last drawn, the pixels it left are copied back instead of
// drawing it again. The result is byte for byte what drawing gives.
//
// What the drawing depends on besides the pixels: the caller's key (every
// value it draws from) and the context's state that a drawing reads without
// setting it (transform, clip, operator, antialiasing, tolerance, fill rule,
// line caps, joins and dashes, font options), which is added here. A
// drawing must set the source and line width it uses, and stay inside its
// box. Contexts on anything but a plain ARGB32 image surface, inside a
// group, or holding a path are always drawn.
//
// Main thread only, like the overlay it serves.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "gfx/core/draw.h"

namespace gfx {

// The bytes of the values a drawing draws from, compared whole (no hash can
// collide).
class MemoKey {
public:
    template <class T>
    MemoKey& add(const T& v) {
        return raw(&v, sizeof v);
    }
    MemoKey& add(const std::string& s) {
        add(s.size());
        return raw(s.data(), s.size());
    }
    // A text by its characters, not by where it is kept.
    MemoKey& add(const char* s) { return add(std::string(s ? s : "")); }
    const std::vector<unsigned char>& bytes() const { return bytes_; }

private:
    MemoKey& raw(const void* p, std::size_t n) {
        const std::size_t at = bytes_.size();
        bytes_.resize(at + n);
        if (n) std::memcpy(bytes_.data() + at, p, n);
        return *this;
    }

    std::vector<unsigned char> bytes_;
};

// Off, every memo draws every time and keeps nothing (tests hold the
// replayed pixels against drawn ones). On by default.
void pixelMemos(bool on);

class PixelMemo {
public:
    explicit PixelMemo(std::size_t capacity = 24) : capacity_(capacity) {}

    // Draws with draw() or replays it. box: the user-space rectangle the
    // drawing stays inside; a few device pixels are added for antialiasing.
    void draw(cairo_t* cr, const Rect& box, MemoKey key, const std::function<void()>& draw);

    // Drawings replayed and drawn since the start (tests, statistics).
    int replayed() const { return replayed_; }
    int drawn() const { return drawn_; }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        std::vector<unsigned char> key;
        // The context's font face, part of the key by address: held, so
        // that no other face takes that address while the entry lives (the
        // default face goes with the state that asked for it, and the next
        // one made would not match, or another would match wrongly).
        std::shared_ptr<cairo_font_face_t> face;
        int x = 0, y = 0, w = 0, h = 0;  // device pixels
        // The pixels under it; only their one value when they are all alike
        // (a drawing over a clear window need not keep a window of zeros).
        bool uniform = false;
        std::uint32_t fill = 0;
        std::vector<std::uint32_t> before, after;
        std::uint64_t used = 0;
        std::int64_t frame = 0;  // the GPU layer's frame at the last use
    };

    using Rows = std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>>;
    // A new entry's rows, when they would be fresh memory of at least
    // kMappedAheadWords words: true with before and after holding a pair
    // of at least words words whose pages a helper thread has mapped;
    // false (the caller draws in place) while that pair is being made.
    bool mappedRows(std::size_t words, std::vector<std::uint32_t>* before, std::vector<std::uint32_t>* after);
    // Once a new window size has settled (gpuSizeSettled), the entries not
    // drawn since it changed go, and the rest give back what they kept of
    // larger drawings.
    void letGoOfOtherSizes();

    std::size_t capacity_;
    std::vector<Entry> entries_;
    std::future<Rows> spare_;  // the pair being made, if any
    std::uint64_t clock_ = 0;
    int sizes_ = 0;  // window sizes settled when last looked
    int replayed_ = 0, drawn_ = 0;
};

}  // namespace gfx
