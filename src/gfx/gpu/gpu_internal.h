// Shared state of the GPU layer's source files; not for other modules.
#pragma once

#include "gfx/gpu/gpu.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gfx::detail {

struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::int64_t lastUsed = 0;
};

// A picture stretched once to the size it is drawn at, for SDL's CPU
// renderer; texture null while the size has been asked for only once.
struct Stretched {
    SDL_Texture* texture = nullptr;
    std::int64_t lastUsed = 0;
    int framesAsked = 0;  // how many frames asked for it
    bool queued = false;  // GPU renderer: to be made at the next frame's start
};
// Source texture, device width and height.
using StretchKey = std::tuple<SDL_Texture*, int, int>;

// A turned copy as SDL's CPU renderer turns it, kept with its place from
// the copy's corner; texture null until asked for in a third frame (or
// when the turn left nothing).
struct Turned {
    SDL_Texture* texture = nullptr;
    int dx = 0, dy = 0, w = 0, h = 0;
    bool made = false;
    std::int64_t lastUsed = 0;
    int framesAsked = 0;  // how many frames asked for it
};
// Source texture, device width and height, angle, mirrored.
using TurnKey = std::tuple<SDL_Texture*, int, int, double, bool>;

// Hashes for the kept copies' tables: a frame asks for hundreds of copies
// and sweeps them all, which a hashed table serves with fewer cache misses
// than a tree.
struct StretchKeyHash {
    std::size_t operator()(const StretchKey& k) const noexcept;
};
// Angles that compare equal hash alike: 0 and -0 are one key.
struct TurnKeyHash {
    std::size_t operator()(const TurnKey& k) const noexcept;
};

// The columns [first, end) of a texel row outside which it is clear;
// first == end for a clear row. [holeFirst, holeEnd) is the widest clear
// run inside them (a ring's middle), empty when none.
struct LitSpan {
    std::uint16_t first = 0, end = 0;
    std::uint16_t holeFirst = 0, holeEnd = 0;
};

// A picture's lit spans with its faint texels, those whose every byte is
// at most level, counted clear too.
struct FaintRows {
    int level = 0;
    std::vector<LitSpan> rows;
};

struct State {
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* ownSurface = nullptr;  // a software renderer's own surface (gpuInit)
    double scale = 1.0;
    int drawCalls = 0;
    std::int64_t frame = 0;
    double paintMs = 0;  // painting on misses in this frame
    std::map<std::string, Entry> textures;
    // The window's output size at the last frame, the frame it was first
    // drawn at, and whether it changed too lately for what was not drawn
    // at it to have gone (see followWindowSize).
    int outW = 0, outH = 0;
    std::int64_t sizeSince = 0;
    bool sizeSettling = false;
    std::int64_t trimAt = 0;  // the frame the heap is to be trimmed at, if any
    bool trimWhenPainted = false;  // and again once the painters are idle
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // SDL's CPU renderer: its rotated copies are built per call, so what
    // lies outside the clip or is not turned at all is worth sparing it.
    bool software = false;
    // Copies of pictures with clear margins drawn band by band (see
    // gpu_margins.cpp): on a GPU renderer. Under Mesa's llvmpipe the extra
    // copies pay only with the freed heap kept (keepFreedHeap): each of
    // them made it fault a frame's state blocks in anew.
    bool litBands = false;
    // GPU renderer offering ABGR8888: pictures go up red first, as GL
    // drivers keep textures, which they then only copy (an ARGB8888 upload
    // they swap texel by texel on the main thread).
    bool redFirst = false;
    std::unordered_map<StretchKey, Stretched, StretchKeyHash> stretched;
    // GPU renderer: stretched copies ready to be kept, made at the next
    // frame's start (see makeQueuedStretched).
    std::vector<StretchKey> stretchQueue;
    std::unordered_map<TurnKey, Turned, TurnKeyHash> turned;
    long stretchedPixels = 0;  // held by the stretched and turned copies
    bool stretchOn = true;
    bool ownBlend = true;  // blends on the CPU renderer done by the layer itself
    int ownChecked = 0;    // its loops against SDL: 0 not yet, 1 the same, -1 not
    int turnChecked = 0;   // the same for its turned copies
    int scaleChecked = 0;  // the same for its copies at other sizes
    int triChecked = 0;    // the same for its textured triangles (cpu_triangles.cpp)
    int fillChecked = 0;   // the same for its opaque untextured triangles (cpu_triangles.cpp)
    int stretchChecked = 0;  // the same for its stretches (cpu_stretch.cpp)
    // GPU renderer: uploaded pictures with translucent pixels around a large
    // opaque rectangle, in texels.
    std::map<SDL_Texture*, SDL_Rect> opaqueCore;
    // GPU renderer: uploaded pictures with wide clear margins (a round
    // light in its square), per texel row the columns outside which the row
    // is clear.
    std::map<SDL_Texture*, std::vector<LitSpan>> litRows;
    // GPU renderer: the same pictures' spans at rising faint levels (see
    // FaintRows), each kept only where it leaves out more than the one
    // before: a copy modulated so far down that those texels round to
    // nothing leaves their pixels as they were.
    std::map<SDL_Texture*, std::vector<FaintRows>> faintRows;
    // GPU renderer: uploaded pictures clear all around some rectangle, in
    // texels (empty when clear all over); their grouped copies may touch
    // only the pixels near it (gpu_group.cpp).
    std::unordered_map<SDL_Texture*, SDL_Rect> litBox;
};

// Main thread only, like everything it holds.
State& state();

// Whether the renderer described by info takes textures of format.
bool offers(const SDL_RendererInfo& info, Uint32 format);

// The statistics switch: "OVMOLTAVEN_STATS" set to anything, read once.
bool profOn();

// Destroys a texture of the cache and every stretched copy made of it.
void destroyTexture(SDL_Texture* tex);
// Forgets the stretched copies of tex (its pixels are about to change).
void dropStretched(SDL_Texture* tex);
// Ends the stretched copies left unused through the last whole frame.
void sweepStretched();
// Ends them all.
void clearStretched();
// On a GPU renderer: makes the stretched copies queued in the last frame
// that are still wanted; called at a frame's start, before anything of it
// is drawn.
void makeQueuedStretched();

// Pictures whose every pixel is opaque, marked when uploaded on a GPU
// renderer: drawn unfaded they replace what lies under them, so they may be
// drawn without blending (the same bytes; a GPU blends per pixel).
void markOpaque(SDL_Texture* tex);
bool isOpaque(SDL_Texture* tex);
// Notes the opaque rectangle of an uploaded picture that is not opaque all
// over (a panel with a soft rim): copied one to one at full alpha, that
// part needs no blending either. One too small to be worth more copies is
// not kept.
void noteOpaqueCore(SDL_Texture* tex, const SDL_Rect& core);
// Notes the lit span of each row of an uploaded picture whose clear
// margins are worth skipping (see gpu_margins.cpp); nothing for one that
// is lit nearly all over or small.
void noteLitRows(SDL_Texture* tex, const std::uint32_t* px, int stride, int w, int h);
// The texels of w x h premultiplied pixels (stride in pixels) that are not
// clear, as the rectangle around them; empty when all are clear.
SDL_Rect litBox(const std::uint32_t* px, int stride, int w, int h);
// Notes box as tex's lit rectangle when it leaves some of the w x h
// texels out.
void noteLitBox(SDL_Texture* tex, const SDL_Rect& box, int w, int h);
// On a GPU renderer: takes out of a warped mesh's indices (as buildWarpMesh
// lays a grid of cells) the cells whose texels of tex, and the ones their
// smooth samples reach, are all clear: they would change no pixel. Needs
// tex's lit spans; without them idx stays as it is.
void dropClearCells(SDL_Texture* tex, int grid, std::vector<int>& idx);
// The lit span of each row of w x h premultiplied pixels (stride in
// pixels), its hole left empty; a pixel is clear when all its bytes are at
// most level (zero by default).
std::vector<LitSpan> litSpans(const std::uint32_t* px, int stride, int w, int h, int level = 0);
// Sets the hole of each of rows, the lit spans litSpans gave of the same
// pixels at the same level.
void findHoles(std::vector<LitSpan>& rows, const std::uint32_t* px, int stride, int level = 0);
// The spans a copy of tex modulated by the colour and alpha mods it has
// now may be cut to: its faint rows of the highest level such a copy
// rounds to nothing, else its lit rows; null when it has none.
const std::vector<LitSpan>* litRowsAsModulated(SDL_Texture* tex);
// On a GPU renderer: a smoothly sampled picture drawn one to one at whole
// pixels samples every texel at its centre, where the nearest texel is the
// same value and far cheaper to take; oneToOne false gives it back its
// smooth sampling.
void sampleOneToOne(SDL_Texture* tex, bool oneToOne);

// On a GPU renderer: freed memory at the top of the heap is kept for the
// next frame instead of going back to the kernel (see gpu.cpp).
void keepFreedHeap();

// Copies for SDL_RenderCopy and SDL_RenderCopyEx (no source rectangle):
// while copies are grouped on a GPU renderer (gpuGroupCopies) they are held
// with the texture's blend, colour and alpha and the clip of the moment,
// else handed to SDL at once (gpu_group.cpp).
void groupCopy(SDL_Texture* tex, const SDL_Rect* src, const SDL_Rect& dst);
void groupCopyEx(SDL_Texture* tex, const SDL_Rect& dst, double angle, const SDL_Point* centre,
                 SDL_RendererFlip flip);
// Hands every held copy to SDL, grouped; every call that draws, uploads,
// switches the target or destroys a texture some other way calls it first.
void flushGrouped();
// Forgets the held copies unissued (the renderer is going).
void dropGrouped();
// On the CPU renderer, draws the layer's own draws held while copies are
// grouped, band by band of window rows on the drawing threads (cpu_copy.cpp);
// flushGrouped calls it, as does every draw that goes to SDL or reads the
// window some other way.
void settleOwn();
// Forgets them undrawn.
void dropOwn();
// Test seam: the held draws cut into bands of this many rows whatever the
// threads (0: as the window and the threads call for). Returns the one before.
int heldBandRows(int rows);
struct Target;
// Whether the layer's own draws into t are held now (while copies are
// grouped, into a window surface that needs no lock).
bool holdingOwnFor(const Target& t);
// Holds another part's draw among them, to touch window rows [y0, y1)
// (surface pixels) of t, width pixels a row: draw(item, lo, hi) is called
// for each band of rows [lo, hi) within them, on either thread, and must
// write only those rows. False when SDL cannot hand over what it queued.
using HeldDraw = void (*)(std::uint32_t item, int lo, int hi);
bool holdOther(const Target& t, int y0, int y1, int width, HeldDraw draw, std::uint32_t item);
// Soft copies (cpu_soft.cpp), while a GpuSoftCopies asks for them on SDL's
// CPU renderer: a copy of a picture at several times its size is sampled
// at half the window's resolution into a layer of its own, which is laid
// over the window once when the run of such copies ends; a smaller one is
// sampled, tinted and blended in one pass. True when the copy was taken
// (drawn, or nothing of it shows).
bool softCopy(SDL_Texture* tex, const SDL_Rect& dst, double angle, bool flip);
// While one lives, the draw of tex at dst turned by angle that follows a
// refused softCopy leaves the waiting soft copies waiting where neither
// changes the other's pixels: it misses them, or both add.
struct SoftAside {
    SoftAside(SDL_Texture* tex, const SDL_Rect& dst, double angle);
    ~SoftAside();
    SoftAside(const SoftAside&) = delete;
    SoftAside& operator=(const SoftAside&) = delete;
};
// Lays the waiting soft copies over the window; settleOwn calls it first.
void settleSoft();
// Whether soft copies wait to be laid over the window.
bool softPending();
// Forgets them undrawn (the renderer is going).
void dropSoft();
// Forgets what soft copies worked out of tex's pixels (they are going).
void forgetSoftShape(SDL_Texture* tex);
// Forgets what the meshes worked out of tex's pixels, or of every
// picture's for null (cpu_triangles.cpp).
void forgetMeshTops(SDL_Texture* tex);
// Ends the run of held soft copies, its laying over held after them
// (settleOwn calls it before drawing what is held).
void endSoftRun();
// The held soft copies are drawn or dropped: their records may go.
void forgetHeldSoft();
// The same for the held meshes (cpu_triangles.cpp).
void forgetHeldMeshes();
// Starts gpuPictureChanges' count of the frame at zero.
void countChangesAnew();

// Sheets of pictures (gpu_sheet.cpp): where tex's copies are to be taken
// from now, the sheet's page and tex's texels in it, or with added its
// texels as an added copy adds them (colour times alpha, alpha clear);
// false when tex is in no sheet or the page holds no such texels.
// joinsAdded, when given, tells whether the sheet joins added copies.
bool sheetSlot(SDL_Texture* tex, bool added, SDL_Texture*& page, SDL_Rect& rect, bool* joinsAdded = nullptr);
// Gives back every sheet tex is in (tex is going or changing).
void dropSheetsOf(SDL_Texture* tex);
// Gives back the sheets no frame has asked for in a while.
void sweepSheets();
// Gives back every sheet (the renderer is going).
void clearSheets();

// Turns a painted surface into the cached texture of key (replacing any
// entry of that key), stamped with the current frame; one painted in the
// background that was last asked for (in frame asked) at another window
// size than the present one is stamped then. Takes the surface.
bool storeSurface(const std::string& key, int w, int h, cairo_surface_t* surface, std::int64_t asked = -1);
// A picture asked for before the window took its present size, arriving
// after what was not drawn at that size went (see followWindowSize): it
// would only be held until evicted.
bool askedForAnotherSize(std::int64_t asked);
// At a frame's start: when the window's output size has changed, the
// cached pictures drawn at neither this size nor the one before go; once a
// size has held for some frames, those not drawn at it go too, and the
// heap gives its free pages back.
void followWindowSize();
// Scratch of another shape than a vector registers a function that
// empties it (see Scratch).
void enlistScratch(void* scratch, void (*release)(void*));
void delistScratch(void* scratch);
// Scratch kept across copies, one for each thread that draws them (the
// main thread, the row helpers): sized for the largest copy yet, it is
// given back when a window size settles, since a larger window's copies
// left it large. The main thread does that at a frame's start, when the
// helpers draw nothing.
template <class T>
class Scratch {
public:
    Scratch() { enlistScratch(this, [](void* self) { std::vector<T>().swap(static_cast<Scratch*>(self)->v); }); }
    ~Scratch() { delistScratch(this); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<T> v;
};

// On SDL's CPU renderer, a fill of d (as SDL_RenderFillRect takes it) and
// a one-to-one copy of a streaming texture at d, blended by the layer
// itself with the same bytes as SDL's (cpu_copy.cpp); false when SDL must
// draw it.
bool ownFill(SDL_Rect d, SDL_Color c);
// SDL_RenderClear's pixels held with the frame's draws: false (nothing
// held) unless the layer holds its draws into a window it may draw all of.
bool ownClear(SDL_Color c);
bool ownCopy(SDL_Texture* tex, const SDL_Rect& d);
// A turned or mirrored copy of a streaming texture at d's size, turned and
// blended by the layer itself as SDL's CPU renderer would; false when SDL
// must draw it.
bool ownTurned(SDL_Texture* tex, const SDL_Rect& d, double angle, bool flip);
// The kept copy of all of tex stretched to w x h (as makeStretched in
// gpu_kept.cpp makes it through SDL) made by the layer itself; null when
// SDL must make it.
SDL_Texture* ownMakeStretched(SDL_Texture* tex, int w, int h);
// The kept turned copy of tex at d (see Turned) made by the layer itself;
// false when SDL must make it.
bool ownMakeTurned(SDL_Texture* tex, const SDL_Rect& d, double angle, bool flip, Turned& out);
// The same for straight-alpha ARGB rows blended unmodulated at a; kept:
// the rows stay as they are until the held draws are drawn (else the part
// that shows is copied when the blend is held).
bool ownBlendRows(const Uint32* rows, int stride, const SDL_Rect& at, bool kept);
// Where the layer may draw itself on SDL's CPU renderer: the window
// surface's pixels and the part of it SDL would draw on (the viewport cut
// by the clip and the surface), and the viewport's corner, which drawing
// positions are relative to.
struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Rect area{};
    int ox = 0, oy = 0;
    bool empty = false;  // SDL would draw nothing at all
};
// False when SDL must draw: another renderer, a render target, a scale, a
// window surface of another format, or blend loops that do not match SDL
// here (cpu_copy.cpp).
bool target(Target& t);
// n source pixels modulated by mod (colour and alpha), then blended (or
// added) into p as SDL blends a modulated copy on its CPU renderer; the
// spare byte cleared. Its loops are those of the checked copies.
void modulatedRow(const Uint32* src, Uint32* p, int n, SDL_Color mod, bool add);
// A small RGB888 surface and SDL's CPU renderer drawing into it, for the
// checks of the layer's own loops against SDL at first use; either is
// null when SDL could not make it.
struct ProbeTarget {
    ProbeTarget(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
    ~ProbeTarget() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    ProbeTarget(const ProbeTarget&) = delete;
    ProbeTarget& operator=(const ProbeTarget&) = delete;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};
// The access of textures the layer fills from memory: streaming on the
// CPU renderer (their pixels can be read back for ownCopy), else static.
int readableAccess();

// a / b rounded down, b > 0, for numbers well inside a double's 53 bits
// (the turns' spans, in 16.16).
std::int64_t quickFloorDiv(std::int64_t a, std::int64_t b);

// Where a smooth turn's sample points may read a live texel (see
// TurnPlan::hull): four sides at 45 degrees in a picture's pixels,
// a * v + b * u <= c (v down, u across), that with the live box make an
// octagon. A puff's live texels fill a disc, a streak's a band: the
// corners of their box are left out.
struct TurnHull {
    struct Side {
        std::int64_t a = 0, b = 0, c = 0;
    };
    std::array<Side, 4> sides{{{1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}}};
    int count = 4;                       // the sides in use: the first count
    bool empty = true;                   // around nothing yet
    int v0 = 0, v1 = 0, u0 = 0, u1 = 0;  // the box around it
    // Widened to hold the rectangle [va, vb] x [ua, ub] too.
    void add(int va, int vb, int ua, int ub);
    // Drops the sides that cut no corner off the box (a square's): each
    // costs some arithmetic a row. Whether any is left.
    bool cuts();
};
// On a GPU, each band a copy of a picture with clear margins is cut into
// (gpu_margins.cpp) is charged as shading this many pixels: fewer bands where
// they spare less. Tests set 0 to cut as finely as the rows allow. Returns
// the cost before.
long bandsFrom(long cost);
// Turned copies whose box has this many pixels or more are sampled within
// such a hull (cpu_scaled.cpp); tests lower it to try small ones too. Returns
// the size before.
long turnHullsFrom(long boxPixels);

// How SDL's CPU renderer turns a w x h picture by angle degrees (clockwise)
// about its centre: box is the turned picture's place from the copy's
// corner and its size; the rest is its fixed-point sampling (cpu_turn.cpp).
struct TurnPlan {
    SDL_Rect box{};
    int sw = 0, sh = 0;     // the picture's size
    double cx = 0, cy = 0;  // the centre turned about
    int icos = 0, isin = 0; // the backward turn in 16.16
    int quarter = -1;       // 0..3 for whole quarter turns, else -1
    bool flip = false, smooth = true;
    // The picture's texels that may show (the whole picture unless set);
    // a sample reading none of them is left out of the row's span like one
    // outside the picture. Quarter turns take the whole picture.
    SDL_Rect live{};
    // Smooth turns only: when set, a sample point (in the picture's pixels)
    // outside it reads no live texel and is left out of the row's span too.
    const TurnHull* hull = nullptr;
};
TurnPlan planTurn(int w, int h, double angle, bool flip, bool smooth);
// Row y of the turned picture from column x0 on, n pixels, into out: only
// out[*first, *end) is written, every pixel outside it maps outside the
// picture and stays clear. pitch is the picture's row length in pixels.
void turnRow(const TurnPlan& p, const Uint32* src, int pitch, int y, int x0, Uint32* out, int n, int* first,
             int* end);
// turnRow's smooth samples taken along any line through the picture: the
// n points from (sdx, sdy) in 16.16 on, each the last one moved by (p.icos,
// p.isin), read within p.live (p.hull too when set); only out[*first,
// *end) is written, the points outside lie off the picture.
void sampleRow(const TurnPlan& p, const Uint32* src, int pitch, int sdx, int sdy, Uint32* out, int n, int* first,
               int* end);
// The picture's rows [*r0, *r1) that turnRow may read for rows [y0, y1)
// of the turned picture, columns x0 to x0 + n (a row spare at each end);
// quarter turns, all of them.
void turnRowsRead(const TurnPlan& p, int y0, int y1, int x0, int n, int* r0, int* r1);
// Where rows [y0, y1) of the turned picture start sampling, worked out
// once for turnColumnsRead's rows of the picture.
struct TurnStrip {
    bool all = true;  // every column of every row may be read
    int sdx[2] = {}, sdy[2] = {};
};
TurnStrip turnStrip(const TurnPlan& p, int y0, int y1);
// The columns [*c0, *c1) of the picture's row v that turnRow may read for
// the strip's rows of the turned picture, a few spare at each end.
void turnColumnsRead(const TurnPlan& p, const TurnStrip& strip, int v, int* c0, int* c1);

// One sample along a stretched axis: the two source pixels mixed and the
// second one's weight out of 128 (the nearest way takes lo alone).
struct StretchTap {
    int lo = 0, hi = 0, frac = 0;
};

// A sw x sh picture (pitch in pixels) stretched to dw x dh as SDL's
// software stretch does it, nearest or smooth, n columns from x0 at a time
// (cpu_stretch.cpp). Holds only the plan; the picture must outlive it.
class Stretcher {
public:
    void plan(const Uint32* px, int pitch, int sw, int sh, int dw, int dh, bool smooth, int x0, int n);
    // Row y of the stretched picture, the planned columns, into out.
    void row(int y, Uint32* out) const { row(y, out, 0, n_); }
    // Only the planned columns [from, to) of it, into out + from.
    void row(int y, Uint32* out, int from, int to) const;
    // The samples [*first, *end) of n along an axis of src pixels whose
    // taps reach source pixels lo..hi, nearest or smooth.
    static void reach(int src, int n, bool smooth, int lo, int hi, int* first, int* end);
    // reach for every source pixel r alone: the samples first[r]..last[r]
    // (none when first[r] > last[r]).
    static void reaches(int src, int n, bool smooth, std::vector<int>& first, std::vector<int>& last);

    // Where the smooth way's samples along an axis lie (cpu_stretch.cpp).
    struct Axis {
        std::int64_t start = 0;
        int step = 0, leftPad = 0, rightPad = 0;
    };

private:
    const Uint32* px_ = nullptr;
    int pitch_ = 0, sw_ = 0, sh_ = 0, dh_ = 0, n_ = 0, first_ = 0;
    bool smooth_ = true, shared_ = false;
    Axis rows_;
    std::vector<StretchTap> cols_;
    mutable std::vector<std::int16_t> mixed_;  // a row's vertical mix, four channels a column
    std::vector<std::int32_t> weights_;        // per shared column pair: the second's weight high, the first's low
};

// Stops and joins the painter threads and drops all their work.
void asyncShutdown();
// Withdraws the jobs still queued that were last asked for before frame,
// and frees the blocks mapped ahead: the window has taken another size.
void withdrawAskedBefore(std::int64_t frame);
// Blocks mapped ahead (gpuReserveUpload) whose size is not asked for again
// within this many seconds are freed; tests shorten it. Returns the time
// before.
double reserveSecondsFrom(double seconds);

// The most threads that draw a frame's rows at once: the main thread and
// up to seven row helpers (cpu_bands.cpp). A thread's `who` below runs
// from 0 (the main thread) to kBandThreads - 1.
constexpr int kBandThreads = 8;

// Rows [y0, y1) of a blend width pixels wide, run as fn(ctx, a, b, who)
// over runs [a, b) of them, some perhaps on the row helpers (who 1 and
// up, each helper its own; 0 the calling thread) when the blend is big
// enough (cpu_bands.cpp). fn must draw each row from its own window row
// and unchanging sources only, and keep what it changes besides apart by
// who; all is done on return. chunks > 0 cuts the rows into about that
// many runs (for blends whose every run costs a set-up), else runs of a
// few thousand pixels. Main thread only.
using RowsFn = void (*)(void* ctx, int y0, int y1, int who);
void splitRowsWith(int y0, int y1, int width, int chunks, RowsFn fn, void* ctx);
template <class F>
void splitRows(int y0, int y1, int width, F&& f, int chunks = 0) {
    splitRowsWith(
        y0, y1, width, chunks,
        [](void* ctx, int a, int b, int who) { (*static_cast<std::remove_reference_t<F>*>(ctx))(a, b, who); }, &f);
}
// Whether row helpers are to share a frame's held draws (more than one
// core, or the test seam's halves), at any window size.
bool bandsShared();
// How many threads, the main thread among them, draw held draws of this
// many pixels in all: one more for each sixty-four thousand, as many as
// the cores allow.
int bandThreadsFor(long pixels);
// Rows [y0, y1) run as fn(ctx, a, b, who) in bands of about bandRows,
// shared with up to threads - 1 row helpers whatever their size; splits
// asked for within fn stay on the thread that asks. Main thread only.
void shareBands(int y0, int y1, int bandRows, RowsFn fn, void* ctx, int threads);
template <class F>
void shareBands(int y0, int y1, int bandRows, int threads, F&& f) {
    shareBands(
        y0, y1, bandRows,
        [](void* ctx, int a, int b, int who) { (*static_cast<std::remove_reference_t<F>*>(ctx))(a, b, who); }, &f,
        threads);
}
// Test seam: row helpers from the n-th on (0 the first) fail to start, as
// at the process's thread limit; -1 none. Takes effect for helpers not yet
// running (splitShutdown stops them). Returns the value before.
int refuseHelperStartsFrom(int n);
// Row helpers running now.
int rowHelpersRunning();
// Stops and joins the row helpers.
void splitShutdown();
// The window drawn this frame: small ones keep their rows on the main
// thread unless the test seam says halves.
void splitForWindow(int w, int h);

// The cache key of a texture, or empty; a scan, only for recording.
std::string keyOf(SDL_Texture* tex);

struct Recorder {
    bool on = false;
    bool passThrough = true;
    std::vector<GpuOp> log;
};
Recorder& recorder();

inline bool recording() { return recorder().on; }

// Appends op to the log (call only while recording); true when the call must
// still reach SDL.
inline bool logOp(GpuOp op) {
    Recorder& r = recorder();
    if (op.texture) op.key = keyOf(op.texture);
    r.log.push_back(std::move(op));
    return r.passThrough;
}

}  // namespace gfx::detail
