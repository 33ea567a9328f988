// GPU layer over the SDL renderer. It owns every texture the screens draw
// (the main loop's overlay aside): a cache of cairo-painted textures under
// string keys, render targets, the one or two background painter threads that
// fill the same cache, the blits, clips and meshes that draw them, the
// draw-call count, a small frame profiler and a recording mode for tests.
//
// Threads: every function here is main-thread only. The one exception is the
// body of an AsyncPainter, which runs on a painter thread and may use only
// cairo on its own context, pure painters and data it owns.
//
// Units: texture sizes are device pixels. Positions and sizes handed to blits,
// clips and rectangles are logical window pixels; they are multiplied by
// gpuScale() and rounded to whole device pixels (meshes keep float positions).
// A painter's surface has the GPU scale as its device scale, so painters draw
// in logical units.
//
// Textures hold colour premultiplied by alpha and carry the layer blend
// (premultiplied "over"; plain alpha blending when the renderer refuses it).
//
// Lifetime: a texture pointer is valid only within the frame it was fetched
// in. The next gpuTexture miss, gpuDrop, gpuDropPrefix, gpuRenderTarget at
// another size, upload under the same key or gpuShutdown may destroy it.
// Eviction spares every texture handed out in the current frame.
//
// How a draw call flows (files of this folder unless named otherwise):
//  - the call: counted, logged while recording (gpu_record.cpp), placed in
//    device pixels and modulated (gpu_blit.cpp); a copy at another size or
//    turned may come from one kept across frames (gpu_kept.cpp).
//  - GL path: clear margins cut into bands of lit rows, opaque cores copied
//    unblended (gpu_margins.cpp); queued and grouped with the copies of its
//    picture and state, perhaps from a sheet (gpu_group.cpp, gpu_sheet.cpp),
//    and handed to SDL at gpuFlush or at the next draw of another kind.
//  - CPU renderer: wherever the layer gives SDL's bytes (cpu_check.cpp) it
//    draws into the window surface itself: soft copies (cpu_soft.cpp); other
//    copies, fills and straight rows (cpu_copy.cpp); meshes (cpu_triangles.cpp).
//    While copies are grouped each of them is held in the frame's list
//    (cpu_copy.cpp; soft copies and meshes hold theirs through holdOther),
//    and where the frame must be whole the list is drawn band by band of
//    window rows by the main thread and the row helpers (cpu_bands.cpp),
//    stretched and turned as SDL would (cpu_scaled.cpp, cpu_stretch.cpp,
//    cpu_turn.cpp) and blended row by row (cpu_blend.cpp); light maps made
//    in pictures of its own (gpu_lightmap.cpp). The rest goes to SDL, after
//    all that is held.
//  - present: the overlay laid over the frame (through gpuBlendStraightKept
//    on the CPU renderer, its blends held after the frame's and drawn with
//    them at its gpuFlush: app/overlay.cpp), then presented
//    (app/main_frame.cpp).
// Beside them: the cache and its uploads in gpu.cpp, the painter threads in
// gpu_async.cpp, the profiler in gpu_prof.cpp; the files share their state
// through gpu_internal.h, blit_internal.h and cpu_internal.h, and the
// CPU loops their rounding through round_internal.h, all private to this folder.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace gfx {

// ---- binding, scale and frames ----------------------------------------

// Binds the renderer (after a clean gpuShutdown) and probes the premultiplied
// blend; prints "[gpu] kein vormultipliziertes Mischen ..." once when refused.
// On a GPU renderer it also keeps the process's freed heap for reuse (a CPU
// driver's per-frame memory would otherwise be faulted in anew each frame).
// own: the surface a software renderer made for a surface draws into,
// which the layer then draws into itself as into a window's.
void gpuInit(SDL_Renderer* renderer, SDL_Surface* own = nullptr);
// Joins the painter threads, drops their work, destroys every cached texture
// and unbinds the renderer. Call before destroying the renderer.
void gpuShutdown();
SDL_Renderer* gpuRenderer();
// Whether the device directory dev holds a node through which this process
// could reach a GPU: a render node (dri/renderD*) or the device of a vendor
// driver (nvidia0, ...). Without one every GL driver rasterises on the CPU.
bool gpuDeviceNode(const std::string& dev = "/dev");

// Device pixels per logical pixel; values <= 0 or NaN set 1.
void gpuSetScale(double scale);
double gpuScale();

// Starts a frame: zero draw calls, one more on the frame counter (the stamp
// of the cache).
void gpuBeginFrame();
int gpuDrawCalls();
std::int64_t gpuFrame();
// Milliseconds this frame spent painting cache misses on the main thread.
double gpuFramePaintMs();

// The blend every layer texture carries.
SDL_BlendMode gpuLayerBlend();

// ---- texture cache ------------------------------------------------------

// Paints a fresh w x h device-pixel surface; draws in logical units.
using TexturePainter = void (*)(cairo_t* cr, void* ctx);

// The cached texture of key at w x h, painted now by paint(cr, ctx) on a miss.
// Null without a renderer, for a non-positive size, when SDL or cairo fail,
// and on a miss without a painter (the cache is then left as it was).
// Past 900 entries a miss first evicts the least recently used third.
SDL_Texture* gpuTexture(const std::string& key, int w, int h, TexturePainter paint, void* ctx);
// True when key is cached at exactly w x h; does not refresh its use stamp.
bool gpuHas(const std::string& key, int w, int h);
// Destroys the entry of key; nothing when absent.
void gpuDrop(const std::string& key);
// A cached w x h render target whose content draw(user) makes with the
// ordinary calls of this layer; drawn when made and again when repaint is set.
SDL_Texture* gpuRenderTarget(const std::string& key, int w, int h, void (*draw)(void*), void* user,
                             bool repaint);
// Number of cached entries (statistics, tests).
int gpuTextureCount();
// Bytes of the pictures the cache holds, render targets and the kept
// stretched and turned copies included (statistics, tests).
long gpuHeldBytes();

// ---- pictures of window sizes no longer shown ---------------------------
// The window's output size is followed at each frame's start. Once a new
// size has held for some frames, the cache lets go of every picture not
// drawn since the size changed, scratch kept for copies of the largest
// size yet goes too, and the heap gives its free pages back; the other
// caches of pictures do the same through gpuSizeSettled.

// The frame the window took its present size at.
std::int64_t gpuSizeSince();
// True once for each size settled after the caller's last call (seen is
// the caller's own count, starting at 0, brought up to date here): then a
// cache whose entries are stamped with gpuFrame() at each use drops those
// stamped before gpuSizeSince(). Main thread only.
bool gpuSizeSettled(int& seen);

// A light added to a light map: the picture centred on (x, y), w x h
// (logical pixels of the map), times rgb x alpha.
struct GpuLight {
    double x = 0, y = 0, w = 0, h = 0;
    unsigned rgb = 0xFFFFFF;
    double alpha = 1;
};
// A cached w x h light map made anew: what gpuRenderTarget gives when its
// draw clears the clip, fills the rectangle (fx, fy, fw, fh) with rgb and
// adds every light of the picture light as gpuBlitAdditiveRotated adds it
// unturned, byte for byte; and so it is made, but on SDL's CPU renderer,
// where the layer makes it itself (SDL stretches and adds a light texel
// by texel). Null as gpuRenderTarget. (gpu_lightmap.cpp)
SDL_Texture* gpuLightMap(const std::string& key, int w, int h, double fx, double fy, double fw, double fh,
                         unsigned rgb, SDL_Texture* light, const std::vector<GpuLight>& lights);

// ---- background painter threads ------------------------------------------

// Runs on a painter thread long after the request: holds copies of all it reads.
using AsyncPainter = std::function<void(cairo_t*)>;

// Queues key to be painted in the background at w x h device pixels; urgent
// jobs go first. Ignored without a renderer, for a non-positive size, when
// already cached at that size, or while key is pending (an urgent repeat
// moves a still-queued job to the front). A painter that throws fails its job
// with a "[gpu]" line on stderr; the key is free again after the next pump.
void gpuPaintAsync(const std::string& key, int w, int h, AsyncPainter paint, bool urgent);
// Uploads at most n finished jobs, oldest first; returns the textures made.
int gpuPumpAsync(int n);
// On the software renderer, has an idle painter map ahead the memory of
// count w x h textures, less those of the size kept or asked for already;
// the next pumped upload of exactly that size takes one (see also
// GpuReserveOffer): its frame then touches no fresh pages. Eight are kept
// at most, a new one dropping the oldest, and one whose size is not asked
// for again within some seconds is freed; ignored elsewhere.
// gpuUploadReserved: one is ready.
void gpuReserveUpload(int w, int h, int count = 1);
bool gpuUploadReserved();
// While it lives on the main thread, a block gpuReserveUpload made for a
// w x h texture answers the first allocation there that SDL makes for one
// (the copy SDL's software renderer keeps of a picture stretched while
// drawing); one not taken goes back. Nothing without such a block.
class GpuReserveOffer {
public:
    GpuReserveOffer(int w, int h);
    ~GpuReserveOffer();
    GpuReserveOffer(const GpuReserveOffer&) = delete;
    GpuReserveOffer& operator=(const GpuReserveOffer&) = delete;
    // A block was offered and SDL took it.
    bool taken() const;

private:
    int w_ = 0, h_ = 0;
    double asked_ = 0;
    bool active_ = false;
    SDL_malloc_func malloc_ = nullptr;
    SDL_calloc_func calloc_ = nullptr;
    SDL_realloc_func realloc_ = nullptr;
    SDL_free_func free_ = nullptr;
};
// Forgets cached textures and queued jobs whose key begins with prefix; jobs
// of it already painting or finished are discarded at their pump.
void gpuDropPrefix(const std::string& prefix);
// Keys queued, being painted, or finished and not yet pumped.
int gpuAsyncQueued();
bool gpuAsyncBusy(const std::string& key);
// Finished jobs waiting for a pump.
int gpuAsyncFinished();
// For a cache miss about to be painted on the main thread: when key is still
// queued its job is withdrawn and false returned (the caller paints it); when
// it is being painted or finished, waits for it and uploads it, true when it
// is now cached. False when key is not pending or under the fake queue.
bool gpuAsyncClaim(const std::string& key);
// Queues key to be painted on a painter thread, first of all jobs, into a
// fresh w x h surface of device scale 1 that stays a cairo surface for
// gpuTakeAsync. Ignored while key is pending and under the fake queue. A
// surface not taken by the second pump after it is finished is discarded.
void gpuPaintSurfaceAsync(const std::string& key, int w, int h, AsyncPainter paint);
// The finished surface of gpuPaintSurfaceAsync's key, now the caller's: waits
// for it while it is being painted. Null when key is not pending, when it
// failed, and when it is still queued (withdrawn: the caller paints it).
cairo_surface_t* gpuTakeAsync(const std::string& key);
// Painter threads for a machine reporting this many hardware threads: 2 above
// two, else 1. They run nicer than the thread that starts them (by 10), so
// a busy machine gives the frame its time first.
int gpuPainterThreads(unsigned hardwareThreads);
// Painter threads running now (0 before the first request and after shutdown).
int gpuAsyncThreads();

// ---- blits, rectangles, clipping ----------------------------------------
// Null texture or no renderer: nothing drawn, nothing counted. Each call that
// draws counts one draw call. Alpha is clamped to 0..1; rgb is 0xRRGGBB.
// Angles are degrees, clockwise on screen, about the centre of the copy.

// Rectangle (x, y, w, h), faded by alpha.
void gpuBlit(SDL_Texture* tex, double x, double y, double w, double h, double alpha);
// Colour multiplied by rgb x alpha, opacity alpha (black gives a shadow).
void gpuBlitTinted(SDL_Texture* tex, double x, double y, double w, double h, unsigned rgb,
                   double alpha);
// Adds colour x rgb x alpha to the frame.
void gpuBlitAdditive(SDL_Texture* tex, double x, double y, double w, double h, unsigned rgb,
                     double alpha);
// Centred on (cx, cy), rotated, faded.
void gpuBlitRotated(SDL_Texture* tex, double cx, double cy, double w, double h, double angleDeg,
                    double alpha);
void gpuBlitAdditiveRotated(SDL_Texture* tex, double cx, double cy, double w, double h,
                            double angleDeg, unsigned rgb, double alpha, bool flip);
void gpuBlitTintedRotated(SDL_Texture* tex, double cx, double cy, double w, double h,
                          double angleDeg, unsigned rgb, double alpha, bool flip);
// flip mirrors left and right.
void gpuBlitMirrored(SDL_Texture* tex, double cx, double cy, double w, double h, double angleDeg,
                     bool flip, double alpha);
// Rectangle rotated about (pivotX, pivotY), measured from its top-left corner.
void gpuBlitPivot(SDL_Texture* tex, double x, double y, double w, double h, double pivotX,
                  double pivotY, double angleDeg, bool flip, double alpha);
// Multiplies the frame by the texture's colour (light maps).
void gpuBlitMultiply(SDL_Texture* tex, double x, double y, double w, double h);

void gpuSetClip(double x, double y, double w, double h);
void gpuClearClip();

// Where a gpuBlit of tex at full alpha would land (logical units).
struct GpuCopyAt {
    SDL_Texture* tex = nullptr;
    double x = 0, y = 0, w = 0, h = 0;
};
// True when such copies would leave no pixel of the current clip showing
// anything drawn under them, so that drawing it can be skipped: a GPU
// renderer, a clip set, every picture opaque and the device pixels the
// copies land on covering the clip. Always false on the CPU renderer.
bool gpuCopiesHideClip(const std::vector<GpuCopyAt>& copies);
// gpuFillRect under opaque copies drawn next: the same pixels, but on a GPU
// only the parts of the clip the copies leave showing are filled, and
// nothing when they hide it all.
void gpuFillUnder(double x, double y, double w, double h, unsigned rgb, double alpha,
                  const std::vector<GpuCopyAt>& copies);
// Straight-alpha rectangle and one-pixel outline; nothing when w or h <= 0.
void gpuFillRect(double x, double y, double w, double h, unsigned rgb, double alpha);
// SDL_RenderClear(r) with r's draw colour, the same pixels; on SDL's CPU
// renderer, with copies grouped, held with the frame's draws.
void gpuRenderClear(SDL_Renderer* r);
void gpuStrokeRect(double x, double y, double w, double h, unsigned rgb, double alpha);
// On SDL's CPU renderer gpuFillRects and unturned one-to-one
// copies of the layer's own pictures (uploaded, stretched or turned) are
// blended by the layer itself straight into the window surface, with
// SDL's own arithmetic and so the same pixels, several times faster; so
// are turned copies of a picture at its own size, turned the way SDL
// turns them.
// Test seam: off leaves every rectangle and copy to SDL.
void gpuOwnBlending(bool on);
// With two cores or more the draws held while copies are grouped are
// drawn band by band by the calling thread and row helpers, at any
// window size; drawn at once, the rows of those blends that cover many
// pixels (and of big meshes) are shared with them in a window of full-HD
// size or about. The bytes are the same. Test seam: Off keeps every row
// on the calling thread; Halves shares every blend of two rows or more,
// the lower half going to the helpers, a stripe each, and every held list
// with all of them.
enum class RowSplit { Off, Shared, Halves };
void gpuSplitRows(RowSplit how);
RowSplit gpuRowSplit();
// Row helper threads the CPU renderer starts for a process that may run on
// this many cores: one fewer, for the calling thread draws too, and at
// most seven; none on one core.
int gpuBandHelpers(int usableCores);
// The threads that draw those rows, the calling thread included: one more
// than gpuBandHelpers of the cores this process may run on. Test and
// benchmark seam: gpuSetBandThreads(n) makes it n (1 to 8; the calling
// thread alone for 1), 0 the cores' count again.
int gpuBandThreads();
void gpuSetBandThreads(int threads);
// Runs fn(ctx, a, b) over runs [a, b) of the rows [y0, y1) of other work
// width pixels wide whose rows are independent, shared the same way with
// the layer's row helpers; all done on return. Main thread only.
void gpuShareRows(int y0, int y1, int width, void (*fn)(void* ctx, int a, int b), void* ctx);
template <class F>
void gpuShareRows(int y0, int y1, int width, F&& f) {
    gpuShareRows(
        y0, y1, width, [](void* ctx, int a, int b) { (*static_cast<std::remove_reference_t<F>*>(ctx))(a, b); }, &f);
}
// True once the layer's own turned copies have been checked against SDL's
// and agreed (turned copies are then turned by the layer too).
bool gpuOwnTurning();
// The same for copies at another size than their picture's.
bool gpuOwnScaling();
// On SDL's CPU renderer, when r is the layer's: blends at.w x at.h
// straight-alpha ARGB8888 pixels (rows stride bytes apart) over the render
// target at `at` as SDL's blended copy of a texture of them would, without
// the texture. False when SDL must be given the copy; an empty rectangle
// (rows may then be null) only asks.
bool gpuBlendStraight(SDL_Renderer* r, const Uint32* rows, int stride, const SDL_Rect& at);
// The same, for rows that stay unchanged until the next gpuFlush: while
// copies are grouped the blend is then drawn with the frame's other held
// draws, band by band, and its rows are not copied.
bool gpuBlendStraightKept(SDL_Renderer* r, const Uint32* rows, int stride, const SDL_Rect& at);
// On SDL's CPU renderer, when r is the layer's and draws into the window:
// triangles as SDL_RenderGeometry draws them there, pixel for pixel,
// without its per-triangle surfaces and per-pixel divisions (cpu_triangles.cpp).
// Both give false, with nothing drawn, when SDL must draw them: another
// renderer or a render target, a vertex 4096 pixels or more from the
// origin, or no whole number of triangles.
// Opaque untextured triangles, three vertices each (drawn blended); also
// false for a translucent vertex or a pair SDL would draw as a rectangle.
bool gpuFillTriangles(SDL_Renderer* r, const SDL_Vertex* v, int count);
// Textured triangles, each of one colour: count indices into v's
// vertexCount vertices, or count vertices when idx is null. Pairs SDL draws
// as rectangles are drawn as SDL copies them in their place: held with the
// frame's draws while copies are grouped (where the layer's own copy gives
// SDL's bytes), else by SDL itself. Also false for a texture
// that is not a streaming ARGB8888 one, blended or added, with no colour or
// alpha of its own, or a triangle of more than one colour.
bool gpuBlitTriangles(SDL_Renderer* r, SDL_Texture* tex, const SDL_Vertex* v, int vertexCount, const int* idx,
                      int count);

// On SDL's CPU renderer a picture drawn again at a size not its own is
// stretched once to that size, and one turned again at the same size and
// angle is turned once; the copies are kept while they are drawn (the
// pixels are the same as stretching and turning on every call). On a GPU
// renderer a big unturned smooth copy drawn at one size in three frames
// running is stretched once the same way and then drawn one to one, its
// pixels within a unit of the smooth copy's. Test seam: off drops every
// kept copy and stretches and turns on each call again.
void gpuStretchedCopies(bool on);
// Stretched and turned copies held now.
int gpuStretchedCount();

// ---- soft copies ----------------------------------------------------------
// Soft pictures (the puffs, fireballs and lights of an explosion) show
// their shape, colour and motion, not the rounding of their samples. While
// a GpuSoftCopies lives (on), SDL's CPU renderer draws their turned,
// tinted and added copies its own way, each sampled straight from its
// picture through the whole stretch and turn: a run of copies blown up
// to twice their picture's size or more is
// sampled at every other pixel of the window into a layer of the run's
// own, tinted and blended there, and the layer is laid over the window,
// its pixels filled in between, when the run ends (at the next draw that
// touches it, added ones at the next that does not add); smaller copies
// are sampled at every pixel, tinted and blended in one pass. The frame
// stays within a few units of the exact copies'. Nested scopes restore
// the one around them (off inside on, a GpuExactCopies, draws a picture
// exactly). Nothing changes on a GPU renderer or while gpuExactSoftCopies
// holds.
class GpuSoftCopies {
public:
    explicit GpuSoftCopies(bool on = true);
    ~GpuSoftCopies();
    GpuSoftCopies(const GpuSoftCopies&) = delete;
    GpuSoftCopies& operator=(const GpuSoftCopies&) = delete;

private:
    bool before_;
};
// A scope whose soft pictures are drawn exactly, as SDL draws them, inside
// one that draws the rest soft: what has sharp edges. Ending, it settles
// the soft layer, as every such scope does.
class GpuExactCopies : public GpuSoftCopies {
public:
    GpuExactCopies() : GpuSoftCopies(false) {}
};
// Test seam: every soft copy drawn the exact way, as without a scope.
void gpuExactSoftCopies(bool exact);

// ---- meshes -------------------------------------------------------------

enum class WarpBlend { Normal = 0, Additive = 1, Shadow = 2 };

// Displacement at grid point (u, v) in 0..1, in fractions of the drawn width
// and height; dx and dy hold 0 on entry.
using WarpFn = void (*)(double u, double v, const void* ctx, double* dx, double* dy);

// Texture drawn on a grid of cells (grid clamped to 1..32 per side) centred on
// (cx, cy), rotated, each grid point displaced by warp (may be null). Normal
// fades, Additive adds rgb x alpha, Shadow tints by rgb x alpha.
void gpuBlitWarped(SDL_Texture* tex, double cx, double cy, double w, double h, double angleDeg,
                   WarpBlend blend, unsigned rgb, double alpha, WarpFn warp, const void* ctx,
                   int grid);
// Untextured band below the curve ys: transparent at ys, full colour from zs,
// solid down to floor. Needs at least two points and equal lengths.
void gpuShadeBand(const std::vector<double>& xs, const std::vector<double>& ys,
                  const std::vector<double>& zs, double floor, unsigned rgb, double alpha);

// The mesh of gpuBlitWarped, built into verts and idx (cleared, not shrunk):
// (n + 1)^2 vertices row by row, 6 n^2 indices, positions in device pixels.
void buildWarpMesh(double cx, double cy, double w, double h, double angleDeg, double scale,
                   SDL_Color colour, WarpFn warp, const void* ctx, int grid,
                   std::vector<SDL_Vertex>& verts, std::vector<int>& idx);
// The mesh of gpuShadeBand; false (and empty arrays) when it draws nothing.
bool buildShadeBand(const std::vector<double>& xs, const std::vector<double>& ys,
                    const std::vector<double>& zs, double floor, unsigned rgb, double alpha,
                    double scale, std::vector<SDL_Vertex>& verts, std::vector<int>& idx);

// Sets tex's filter (its copies already queued are drawn first) so that
// the renderer's own notion of the bound texture stays true.
void gpuSetFilter(SDL_Texture* tex, SDL_ScaleMode mode);

// n ARGB8888 words from src into dst (apart from them) with red and blue
// swapped (ABGR8888): GL drivers keep textures red first and swap any other
// upload themselves, texel by texel, on the calling thread.
void swapRedBlue(const std::uint32_t* src, std::uint32_t* dst, int n);

// ---- grouped copies --------------------------------------------------------
// On a GPU renderer every change of texture or blend between draws costs
// the driver's setup on this thread, and SDL draws consecutive copies of
// one texture, blend and clip as one. With grouping on, copies are held
// and handed to SDL at the next gpuFlush (or before anything else reaches
// the renderer: a rectangle, a mesh, a filter change, a render target, a
// destroyed texture, the next gpuBeginFrame), each moved back to join the
// last held copies of its texture and state unless that would take it past
// a copy that may touch one of its pixels: the frame's pixels are those of
// drawing every copy in turn. On the CPU renderer every draw the layer
// makes itself (copies, fills, soft copies, meshes, straight rows) is
// held alike, and drawn at those points by this thread and the row
// helpers, band by band of the window, in their order. Off (the default),
// they are drawn at once. Callers that draw through SDL themselves or
// read the window (the overlay, read-backs, present) call gpuFlush first.
void gpuGroupCopies(bool on);
bool gpuGroupingCopies();
void gpuFlush();
// On a GPU renderer while copies are grouped: the pictures (nulls and
// repeats skipped) are kept side by side in one texture, a sheet, and
// their smoothly sampled copies are taken from it from now on, so that
// pictures drawn in turn with one blend (a shot's glow and core, smoke's
// puffs) are drawn as one. Made on the first call with these pictures and
// kept while they live and are asked for; a picture in several sheets is
// taken from the one asked for last. Only for pictures whose pixels do not
// change in place (not render targets). Rounding of the smooth samples may
// differ from a copy of the picture itself by a unit or two. Nothing
// elsewhere or for fewer than two pictures.
void gpuSheet(std::initializer_list<SDL_Texture*> pictures);
// The same; with joinAdded the added copies (gpuBlitAdditive and its turned
// kin) of its soft pictures join the blended ones too: a glow added under
// each icon, icon after icon; their one-to-one copies are then sampled
// smoothly too. Not for a glow drawn between the added and the blended
// copies of a sharper picture: its copies would then change blend twice.
void gpuSheet(const std::vector<SDL_Texture*>& pictures, bool joinAdded);
// Changes of picture or blend between consecutive grouped copies handed to
// the renderer in this frame so far (each costs a GPU driver a state change).
int gpuPictureChanges();

// Always true: the renderer draws geometry.
bool hasGeometry();
// SDL_RenderGeometry, result passed through; counts no draw call.
int renderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                   int vertexCount, const int* indices, int indexCount);

// ---- profiler (active when "OVMOLTAVEN_STATS" is set) ----------------------

void profBegin(const char* name);
void profEnd(const char* name);
// " name ms" per entry used since the last report (mean per begin/end pair),
// in name order; resets those entries. Empty when statistics are off.
std::string profReport();

// ---- recording (test seam) ------------------------------------------------
// While recording, every blit, rectangle, clip, mesh and geometry call that
// would reach the renderer is appended to a log with its arguments as issued
// (logical pixels, alpha before clamping), and render-target redraws are
// bracketed by TargetBegin/TargetEnd. With passThrough the calls also draw;
// without it they only log (and still count draw calls). Calls that draw
// nothing (null texture, no renderer, empty rectangle) log nothing.
//
//   gfx::gpuRecordStart(false);
//   drawSomething();
//   const auto& ops = gfx::gpuRecordLog();   // ops[0].kind, ops[0].key, ...
//   gfx::gpuRecordStop();

enum class GpuOpKind {
    Blit, BlitTinted, BlitAdditive, BlitRotated, BlitAdditiveRotated, BlitTintedRotated,
    BlitMirrored, BlitPivot, BlitMultiply, FillRect, StrokeRect, Warped, ShadeBand, Geometry,
    SetClip, ClearClip, TargetBegin, TargetEnd
};

struct GpuOp {
    GpuOpKind kind = GpuOpKind::Blit;
    std::string key;             // cache key of the texture; empty when untextured or foreign
    SDL_Texture* texture = nullptr;
    double x = 0, y = 0;         // top-left; the centre for the rotated, mirrored and warped calls
    double w = 0, h = 0;         // TargetBegin: device pixels of the target
    double angle = 0;            // degrees
    double pivotX = 0, pivotY = 0;  // gpuBlitPivot
    unsigned rgb = 0xFFFFFF;     // white where the call takes no colour
    double alpha = 1;
    bool flip = false;
    int mode = 0;                // Warped: the WarpBlend
    int count = 0;               // Warped: grid as passed; ShadeBand: points; Geometry: vertices
    double floor = 0;            // ShadeBand
};

// Starts a fresh log (any earlier one is cleared).
void gpuRecordStart(bool passThrough);
// Nested inside or outside a recording: from gpuMuteBegin to gpuMuteEnd no
// call reaches the renderer and nothing is logged; the draw-call count and
// any recording in progress are as they were before.
void gpuMuteBegin();
void gpuMuteEnd();
// Stops logging; the log stays readable until the next start or clear.
void gpuRecordStop();
bool gpuRecording();
const std::vector<GpuOp>& gpuRecordLog();
void gpuRecordClear();
// ---- painter queue seam (tests) ------------------------------------------
// With the fake queue on, gpuPaintAsync hands no job to the painter threads:
// every request it would act on (renderer bound, positive size, not cached)
// is logged as issued, repeats included, and queued in the painter threads'
// order (urgent first) for gpuAsyncQueued, gpuAsyncBusy and gpuDropPrefix;
// gpuFakeAsyncRun paints queued jobs on the calling thread. Turning it on or
// off clears the fake.

struct AsyncRequest {
    std::string key;
    int w = 0, h = 0;
    bool urgent = false;
    AsyncPainter paint;
};

void gpuFakeAsync(bool on);
const std::vector<AsyncRequest>& gpuFakeAsyncLog();
// Paints and caches the first n queued jobs; returns the textures made.
int gpuFakeAsyncRun(int n);

// One line per op for test messages, e.g. "blitRotated spr:x 10,20 8x8 a=0.5 r=90".
std::string gpuOpText(const GpuOp& op);
const char* gpuOpName(GpuOpKind kind);

}  // namespace gfx
