// Copies held back on a GPU renderer and handed on grouped (see
// gpuGroupCopies in gpu.h).
//
// A GPU driver pays for every change of picture or blend between two
// draws: under Mesa's llvmpipe some ten microseconds on the calling thread
// for each (its shader state copied into the frame, the draw set up and
// binned), while SDL already draws consecutive copies of one texture with
// one blend and one clip as a single draw. A frame of sprites interleaves
// a few dozen pictures (each insect's wing, glow and body in turn), so
// most of its copies start a draw of their own. Copies that touch no
// common pixel may be drawn in either order with the same bytes, as a GPU
// blends each pixel with what lies under it alone; so each held copy is
// moved back to join the last group of its picture and state as long as
// it passes no copy that may touch one of its pixels. Copies that may
// overlap keep their order, and within a group copies keep theirs.
//
// A group's copies may lie under different clips. A change of clip alone
// costs SDL a draw but llvmpipe little: the shader state it copies into
// the frame stays the same, which a change of picture or blend does not.
// So copies of one picture cut into bands by clips (see gpu_margins.cpp)
// join the other copies of that picture.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"

namespace gfx {

namespace detail {

namespace {

// A group more than this many groups back is not looked for: a frame's
// pictures repeat within a few dozen groups, and the search stays short.
constexpr int kLookBack = 48;
// A group's members are boxed in runs of this many, in order: a run whose
// box misses a copy's is passed over whole. A big group (a trail of smoke)
// spreads over the frame while its runs stay where they were drawn.
constexpr int kRun = 8;

struct Clip {
    bool on = false;
    SDL_Rect rect{0, 0, 0, 0};
    bool operator==(const Clip& o) const {
        return on == o.on && (!on || (rect.x == o.rect.x && rect.y == o.rect.y && rect.w == o.rect.w &&
                                      rect.h == o.rect.h));
    }
};

// A turned copy's lit part as the rectangle it is on screen, widened like
// its box: centre, the direction of its width (cosine and sine of the
// turn), half width and half height, in device pixels. A turned thin
// streak's box is mostly empty corners, which would keep copies apart
// that never meet.
struct Turn {
    bool on = false;
    double cx = 0, cy = 0, c = 1, s = 0, hw = 0, hh = 0;
};

// A copy as SDL was to be given it, with the texture state it had then.
struct Held {
    SDL_Texture* tex = nullptr;
    SDL_Rect src{0, 0, 0, 0}, dst{0, 0, 0, 0};
    bool hasSrc = false, turned = false, hasCentre = false;
    double angle = 0;
    SDL_Point centre{0, 0};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    int clip = 0;      // index into Queue::clips
    SDL_Rect box{0, 0, 0, 0};  // device pixels it may touch; empty when none
    Turn turn;                 // a turned copy's lit part (see boxOf)
    int next = -1;     // the next copy of its group
    // On the first copy of each run of its group: the run's box, copies,
    // and the first copy of the next run.
    SDL_Rect run{0, 0, 0, 0};
    int runSize = 0, nextRun = -1;
};

struct Group {
    SDL_Texture* tex = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Rect box{0, 0, 0, 0};  // around every member's box
    int first = -1, last = -1;
    int lastRun = -1;  // first copy of the last run
};

struct Queue {
    bool on = false;
    std::vector<Held> held;
    std::vector<Clip> clips;  // clip states met while holding, in order
    std::vector<Group> groups;
    // The picture and blend of the copy handed to SDL last, and how many
    // times they changed from copy to copy since the frame began.
    SDL_Texture* lastTex = nullptr;
    SDL_BlendMode lastBlend = SDL_BLENDMODE_NONE;
    int changes = 0;
};

Queue& queue() {
    static Queue q;
    return q;
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

Clip currentClip(SDL_Renderer* r) {
    Clip c;
    c.on = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
    if (c.on) SDL_RenderGetClipRect(r, &c.rect);
    return c;
}

// True when a clear texel drawn with blend leaves the pixel as it was.
bool clearKeeps(SDL_BlendMode blend) {
    return blend == state().blend || blend == SDL_BLENDMODE_BLEND || blend == SDL_BLENDMODE_ADD;
}

// The part of a copy's rectangle, in fractions of it, whose pixels may
// sample a texel that is not clear: around the picture's lit texels, two
// texels wider for smooth sampling; all of it when that is not known.
// False when the copy changes no pixel at all.
bool litPart(const Held& h, double& u0, double& v0, double& u1, double& v1) {
    u0 = v0 = 0;
    u1 = v1 = 1;
    if (h.hasSrc || !clearKeeps(h.blend)) return true;
    const auto it = state().litBox.find(h.tex);
    if (it == state().litBox.end()) return true;
    const SDL_Rect lit = it->second;
    if (lit.w <= 0 || lit.h <= 0) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(h.tex, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return true;
    u0 = std::max(0.0, (lit.x - 2.0) / tw);
    u1 = std::min(1.0, (lit.x + lit.w + 2.0) / tw);
    v0 = std::max(0.0, (lit.y - 2.0) / th);
    v1 = std::min(1.0, (lit.y + lit.h + 2.0) / th);
    if (h.flip & SDL_FLIP_HORIZONTAL) std::tie(u0, u1) = std::pair(1 - u1, 1 - u0);
    if (h.flip & SDL_FLIP_VERTICAL) std::tie(v0, v1) = std::pair(1 - v1, 1 - v0);
    return true;
}

// The device pixels a copy may change: the part of its rectangle that may
// show a lit texel, turned about the copy's centre, widened by two pixels
// against the rasteriser's rounding (an unturned whole rectangle shades
// exactly its own pixels), and cut by the clip.
SDL_Rect boxOf(Held& h, const Clip& clip) {
    double u0, v0, u1, v1;
    h.turn.on = false;
    if (!litPart(h, u0, v0, u1, v1)) return {0, 0, 0, 0};
    const bool turned = h.turned && std::fmod(h.angle, 360.0) != 0;
    SDL_Rect box = h.dst;
    if (turned || u0 > 0 || v0 > 0 || u1 < 1 || v1 < 1) {
        const double cx = h.hasCentre ? h.centre.x : h.dst.w / 2.0;
        const double cy = h.hasCentre ? h.centre.y : h.dst.h / 2.0;
        const double t = turned ? h.angle * std::numbers::pi / 180.0 : 0, cs = std::cos(t), sn = std::sin(t);
        double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
        for (const double u : {u0, u1})
            for (const double v : {v0, v1}) {
                const double px = u * h.dst.w - cx, py = v * h.dst.h - cy;
                const double x = h.dst.x + cx + px * cs - py * sn, y = h.dst.y + cy + px * sn + py * cs;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        box = {static_cast<int>(std::floor(x0)) - 2, static_cast<int>(std::floor(y0)) - 2, 0, 0};
        box.w = static_cast<int>(std::ceil(x1)) + 2 - box.x;
        box.h = static_cast<int>(std::ceil(y1)) + 2 - box.y;
        if (turned) {
            const double mu = (u0 + u1) / 2 * h.dst.w - cx, mv = (v0 + v1) / 2 * h.dst.h - cy;
            Turn& t = h.turn;
            t.on = true;
            t.cx = h.dst.x + cx + mu * cs - mv * sn;
            t.cy = h.dst.y + cy + mu * sn + mv * cs;
            t.c = cs;
            t.s = sn;
            t.hw = (u1 - u0) * h.dst.w / 2 + 2;
            t.hh = (v1 - v0) * h.dst.h / 2 + 2;
        } else {
            SDL_Rect cut;
            if (!SDL_IntersectRect(&box, &h.dst, &cut)) return {0, 0, 0, 0};
            box = cut;
        }
    }
    if (clip.on) {
        SDL_Rect cut;
        if (!SDL_IntersectRect(&box, &clip.rect, &cut)) return {0, 0, 0, 0};
        box = cut;
    }
    return box;
}

// A copy's turned rectangle, or its box as one unturned.
Turn turnOf(const Held& h) {
    if (h.turn.on) return h.turn;
    return {true, h.box.x + h.box.w / 2.0, h.box.y + h.box.h / 2.0, 1, 0, h.box.w / 2.0, h.box.h / 2.0};
}

// Half the extent of t along the direction (x, y).
double reach(const Turn& t, double x, double y) {
    return t.hw * std::fabs(t.c * x + t.s * y) + t.hh * std::fabs(t.c * y - t.s * x);
}

// True unless a side of either rectangle separates them.
bool turnsMeet(const Turn& a, const Turn& b) {
    const double dx = b.cx - a.cx, dy = b.cy - a.cy;
    for (const Turn* t : {&a, &b})
        for (const auto& [x, y] : {std::pair(t->c, t->s), std::pair(-t->s, t->c)})
            if (std::fabs(dx * x + dy * y) > reach(a, x, y) + reach(b, x, y)) return false;
    return true;
}

// True when two copies may touch a common pixel: their boxes meet and,
// when either is turned, their turned rectangles too.
bool copiesMeet(const Held& a, const Held& b) {
    if (!overlaps(a.box, b.box)) return false;
    return !(a.turn.on || b.turn.on) || turnsMeet(turnOf(a), turnOf(b));
}

// True when copy h may touch a pixel some member of g touches.
bool meets(const Queue& q, const Group& g, const Held& h) {
    if (!overlaps(g.box, h.box)) return false;
    for (int r = g.first; r >= 0; r = q.held[r].nextRun) {
        const Held& head = q.held[r];
        if (!overlaps(head.run, h.box)) continue;
        int k = r;
        for (int m = 0; m < head.runSize; ++m, k = q.held[k].next)
            if (copiesMeet(q.held[k], h)) return true;
    }
    return false;
}

// Adds copy i at the end of group g.
void append(Queue& q, Group& g, int i) {
    Held& h = q.held[i];
    if (g.first < 0) {
        g.first = g.last = i;
        g.box = h.box;
    } else {
        q.held[g.last].next = i;
        g.last = i;
        g.box = unite(g.box, h.box);
    }
    Held* head = g.lastRun >= 0 ? &q.held[g.lastRun] : nullptr;
    if (!head || head->runSize == kRun) {
        if (head) head->nextRun = i;
        g.lastRun = i;
        h.run = h.box;
        h.runSize = 1;
    } else {
        head->run = unite(head->run, h.box);
        ++head->runSize;
    }
}

// True when copy h may be drawn before group g's copies wherever they
// meet: both added, each pixel gets the same sum in either order (every
// copy adds what its own texel gives, and a sum held at white stays there).
bool commute(const Group& g, const Held& h) { return g.blend == SDL_BLENDMODE_ADD && h.blend == SDL_BLENDMODE_ADD; }

// Puts copy i into the last group of its picture and state it may move
// back to, or into a new group at the end.
void place(Queue& q, int i) {
    Held& h = q.held[i];
    const int n = static_cast<int>(q.groups.size());
    for (int j = n - 1; j >= 0 && j >= n - kLookBack; --j) {
        Group& g = q.groups[j];
        if (g.tex == h.tex && g.blend == h.blend) {
            append(q, g, i);
            return;
        }
        if (!commute(g, h) && meets(q, g, h)) break;
    }
    Group g;
    g.tex = h.tex;
    g.blend = h.blend;
    q.groups.push_back(g);
    append(q, q.groups.back(), i);
}

void issue(SDL_Renderer* r, const Held& h) {
    SDL_SetTextureBlendMode(h.tex, h.blend);
    SDL_SetTextureColorMod(h.tex, h.r, h.g, h.b);
    SDL_SetTextureAlphaMod(h.tex, h.a);
    const SDL_Rect* src = h.hasSrc ? &h.src : nullptr;
    if (h.turned)
        SDL_RenderCopyEx(r, h.tex, src, &h.dst, h.angle, h.hasCentre ? &h.centre : nullptr, h.flip);
    else
        SDL_RenderCopy(r, h.tex, src, &h.dst);
}

// A smoothly sampled picture kept in a sheet (gpu_sheet.cpp) is copied
// from there, so that it joins the groups of the sheet's other pictures.
// A picture sampled nearest for a one-to-one copy keeps its own texture:
// the sheet is smooth. Its box is the picture's own, taken before.
// In a sheet that joins added copies, an added copy of full alpha takes
// the picture's added texels with the layer's blend, joining the blended
// copies of the sheet: the same sums but for the rounding of colour times
// alpha, done once on the page. There one-to-one copies come from the
// sheet too (a smooth sample at a texel's centre is that texel): they
// are the icons drawn over their glows.
void fromSheet(Held& h) {
    SDL_Texture* page = nullptr;
    SDL_Rect slot;
    bool joins = false;
    if (h.hasSrc || !sheetSlot(h.tex, false, page, slot, &joins)) return;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(h.tex, &mode) != 0 || (mode != SDL_ScaleModeLinear && !joins)) return;
    const bool added = h.blend == SDL_BLENDMODE_ADD && h.a == 255 && state().blend != SDL_BLENDMODE_BLEND;
    if (added && sheetSlot(h.tex, true, page, slot)) h.blend = state().blend;
    h.tex = page;
    h.src = slot;
    h.hasSrc = true;
}

void hold(Held h) {
    Queue& q = queue();
    SDL_Renderer* r = state().renderer;
    SDL_GetTextureBlendMode(h.tex, &h.blend);
    SDL_GetTextureColorMod(h.tex, &h.r, &h.g, &h.b);
    SDL_GetTextureAlphaMod(h.tex, &h.a);
    const Clip clip = currentClip(r);
    if (q.clips.empty() || !(q.clips.back() == clip)) q.clips.push_back(clip);
    h.clip = static_cast<int>(q.clips.size()) - 1;
    h.box = boxOf(h, clip);
    fromSheet(h);
    q.held.push_back(h);
    place(q, static_cast<int>(q.held.size()) - 1);
}

bool holding() {
    const State& s = state();
    return queue().on && s.renderer && !s.software;
}

}  // namespace

void groupCopy(SDL_Texture* tex, const SDL_Rect* src, const SDL_Rect& dst) {
    if (!holding()) {
        settleOwn();
        SDL_RenderCopy(state().renderer, tex, src, &dst);
        return;
    }
    Held h;
    h.tex = tex;
    h.dst = dst;
    if (src) {
        h.src = *src;
        h.hasSrc = true;
    }
    hold(h);
}

void groupCopyEx(SDL_Texture* tex, const SDL_Rect& dst, double angle, const SDL_Point* centre,
                 SDL_RendererFlip flip) {
    if (!holding()) {
        settleOwn();
        SDL_RenderCopyEx(state().renderer, tex, nullptr, &dst, angle, centre, flip);
        return;
    }
    Held h;
    h.tex = tex;
    h.dst = dst;
    h.turned = true;
    h.angle = angle;
    h.flip = flip;
    if (centre) {
        h.centre = *centre;
        h.hasCentre = true;
    }
    hold(h);
}

void flushGrouped() {
    settleOwn();
    Queue& q = queue();
    if (q.held.empty()) return;
    SDL_Renderer* r = state().renderer;
    if (r) {
        const Clip now = currentClip(r);
        int clip = -1;
        for (const Group& g : q.groups) {
            // Each picture left with the state its callers gave it last.
            SDL_BlendMode blend;
            Uint8 cr, cg, cb, ca;
            SDL_GetTextureBlendMode(g.tex, &blend);
            SDL_GetTextureColorMod(g.tex, &cr, &cg, &cb);
            SDL_GetTextureAlphaMod(g.tex, &ca);
            for (int k = g.first; k >= 0; k = q.held[k].next) {
                const Held& h = q.held[k];
                if (h.tex != q.lastTex || h.blend != q.lastBlend) {
                    q.lastTex = h.tex;
                    q.lastBlend = h.blend;
                    ++q.changes;
                }
                if (h.clip != clip) {
                    clip = h.clip;
                    const Clip& c = q.clips[clip];
                    SDL_RenderSetClipRect(r, c.on ? &c.rect : nullptr);
                }
                issue(r, h);
            }
            SDL_SetTextureBlendMode(g.tex, blend);
            SDL_SetTextureColorMod(g.tex, cr, cg, cb);
            SDL_SetTextureAlphaMod(g.tex, ca);
        }
        SDL_RenderSetClipRect(r, now.on ? &now.rect : nullptr);
    }
    q.held.clear();
    q.clips.clear();
    q.groups.clear();
}

void dropGrouped() {
    dropOwn();
    Queue& q = queue();
    q.held.clear();
    q.clips.clear();
    q.groups.clear();
}

void countChangesAnew() {
    Queue& q = queue();
    q.lastTex = nullptr;
    q.changes = 0;
}

}  // namespace detail

int gpuPictureChanges() { return detail::queue().changes; }

void gpuGroupCopies(bool on) {
    detail::flushGrouped();
    detail::queue().on = on;
}

bool gpuGroupingCopies() { return detail::queue().on; }

void gpuFlush() { detail::flushGrouped(); }

}  // namespace gfx
