// Pictures kept side by side in one texture on a GPU renderer (see
// gpuSheet in gpu.h).
//
// Under Mesa's llvmpipe every change of picture between two draws copies
// the whole shader state into the frame on the calling thread, and copies
// that overlap must keep their order: a shot's glow, streak and core drawn
// in turn, shot after shot, change picture at every copy however they are
// grouped. Taken from one texture they stay one picture, and copies with
// one blend become one draw.
//
// A sheet is a render target the members are copied into one to one,
// unblended and unfiltered (the same texels), each with a gutter of its own
// edge texels around it: a smooth sample at a member's rim then reads what
// the member's own texture, clamped at its edge, would give.
//
// A glow added over the frame and a body blended over it differ in blend,
// which costs llvmpipe as much as a change of picture. So below the members
// the page holds each member once more as it adds: colour times alpha,
// alpha clear. Blended with the layer's premultiplied "over" such a texel
// adds its colour and covers nothing, which is what the added copy does.
// A smooth sample of those products is not the product of the smooth
// samples, though: they differ by up to a quarter of colour's times
// alpha's spread over the four texels sampled. So a member whose
// neighbouring texels differ much in both (a speckled or hard-edged
// picture, not a soft glow) keeps being added as before.

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gfx/gpu/gpu.h"
#include "gfx/gpu/gpu_internal.h"

namespace gfx {

namespace detail {

namespace {

// Texels of edge repeated around each member: a smooth sample reads one
// texel beyond the rim at most; one more against rounding.
constexpr int kGutter = 2;
// The most a smooth sample of a member's added texels may differ from the
// product of its smooth samples, in units of a channel: the HUD's glows
// reach 0.8, and with the rounding on top stay within the sheet's two.
constexpr double kAddedSpread = 1.0;
// A sheet not asked for in this many frames is given back.
constexpr std::int64_t kUnusedFrames = 120;

struct Sheet {
    std::vector<SDL_Texture*> members;
    std::vector<SDL_Rect> slots;  // texels of each member in the page
    bool joinAdded = false;       // added copies are drawn from added texels below
    std::vector<SDL_Rect> added;  // texels of each member as it adds; empty when not made
    SDL_Texture* page = nullptr;
    std::int64_t lastUsed = 0;
};

struct Slot {
    SDL_Texture* page = nullptr;
    SDL_Rect rect{0, 0, 0, 0};
    SDL_Rect added{0, 0, 0, 0};  // empty when the page holds no added texels
    bool joinAdded = false;
};

struct Sheets {
    std::vector<Sheet> sheets;
    // Where each member's copies are taken from now: the sheet asked for last.
    std::unordered_map<SDL_Texture*, Slot> slot;
};

Sheets& sheets() {
    static Sheets s;
    return s;
}

void forget(Sheets& all, std::size_t i) {
    flushGrouped();
    for (auto it = all.slot.begin(); it != all.slot.end();)
        it = it->second.page == all.sheets[i].page ? all.slot.erase(it) : std::next(it);
    SDL_DestroyTexture(all.sheets[i].page);
    all.sheets.erase(all.sheets.begin() + static_cast<std::ptrdiff_t>(i));
}

// Copies src's texels (x, y, w, h) stretched to dst in the page, unblended;
// the caller has set the member's filter to nearest.
void put(SDL_Renderer* r, SDL_Texture* tex, SDL_Rect src, SDL_Rect dst) { SDL_RenderCopy(r, tex, &src, &dst); }

// The member's texels, and its edges and corners stretched into the gutter.
void copyMember(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& at) {
    const int w = at.w, h = at.h, g = kGutter;
    const int x0 = at.x, y0 = at.y, x1 = at.x + w, y1 = at.y + h;
    put(r, tex, {0, 0, w, h}, at);
    put(r, tex, {0, 0, w, 1}, {x0, y0 - g, w, g});
    put(r, tex, {0, h - 1, w, 1}, {x0, y1, w, g});
    put(r, tex, {0, 0, 1, h}, {x0 - g, y0, g, h});
    put(r, tex, {w - 1, 0, 1, h}, {x1, y0, g, h});
    put(r, tex, {0, 0, 1, 1}, {x0 - g, y0 - g, g, g});
    put(r, tex, {w - 1, 0, 1, 1}, {x1, y0 - g, g, g});
    put(r, tex, {0, h - 1, 1, 1}, {x0 - g, y1, g, g});
    put(r, tex, {w - 1, h - 1, 1, 1}, {x1, y1, g, g});
}

// Drawn onto the clear page, a texel as an added copy adds it: colour
// times alpha, alpha clear.
SDL_BlendMode addedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
}

// The most that smooth samples within the w x h texels at px (rows
// stride pixels apart, premultiplied ARGB) and of their added texels may
// differ (see above), in units of a channel.
double addedSpread(const Uint32* px, int stride, int w, int h) {
    int most = 0;
    for (int y = 0; y + 1 < h; ++y)
        for (int x = 0; x + 1 < w; ++x) {
            const Uint32 q[4] = {px[y * stride + x], px[y * stride + x + 1], px[(y + 1) * stride + x],
                                 px[(y + 1) * stride + x + 1]};
            int lo[4] = {255, 255, 255, 255}, hi[4] = {0, 0, 0, 0};
            for (const Uint32 t : q)
                for (int c = 0; c < 4; ++c) {
                    const int v = static_cast<int>(t >> (8 * c) & 0xFF);
                    lo[c] = std::min(lo[c], v);
                    hi[c] = std::max(hi[c], v);
                }
            const int alpha = hi[3] - lo[3];
            for (int c = 0; c < 3; ++c) most = std::max(most, (hi[c] - lo[c]) * alpha);
        }
    return most / (4.0 * 255.0);
}

// Keeps the added texels of the members smooth enough for them (see
// above), read back from the page while it is the target.
void keepSmoothAdded(SDL_Renderer* r, Sheet& sh, int W, int H) {
    std::vector<Uint32> px(static_cast<std::size_t>(W) * H);
    const SDL_Rect all{0, 0, W, H};
    if (SDL_RenderReadPixels(r, &all, SDL_PIXELFORMAT_ARGB8888, px.data(), W * 4) != 0) {
        sh.added.clear();
        return;
    }
    for (std::size_t i = 0; i < sh.slots.size(); ++i) {
        // One texel of gutter around: a sample at the rim reads it.
        const SDL_Rect& at = sh.slots[i];
        const Uint32* corner = px.data() + static_cast<std::ptrdiff_t>(at.y - 1) * W + (at.x - 1);
        const double spread = addedSpread(corner, W, at.w + 2, at.h + 2);
        if (spread > kAddedSpread) sh.added[i] = {0, 0, 0, 0};
    }
}

// The page of members laid out in a row, their added texels in a row
// below; false when SDL could not make it.
bool build(Sheet& sh) {
    SDL_Renderer* r = state().renderer;
    int W = 0, H = 0;
    for (SDL_Texture* tex : sh.members) {
        int w = 0, h = 0;
        if (SDL_QueryTexture(tex, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return false;
        sh.slots.push_back({W + kGutter, kGutter, w, h});
        W += w + 2 * kGutter;
        H = std::max(H, h + 2 * kGutter);
    }
    if (sh.joinAdded)
        for (const SDL_Rect& at : sh.slots) sh.added.push_back({at.x, at.y + H, at.w, at.h});
    sh.page = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, W, sh.joinAdded ? 2 * H : H);
    if (!sh.page) return false;
    gpuSetFilter(sh.page, SDL_ScaleModeLinear);
    flushGrouped();
    // Back on a render target SDL would forget its clip.
    const bool clipped = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
    SDL_Rect clip{0, 0, 0, 0};
    if (clipped) SDL_RenderGetClipRect(r, &clip);
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, sh.page);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    for (std::size_t i = 0; i < sh.members.size(); ++i) {
        SDL_Texture* tex = sh.members[i];
        SDL_BlendMode blend;
        Uint8 cr, cg, cb, ca;
        SDL_ScaleMode mode = SDL_ScaleModeLinear;
        SDL_GetTextureBlendMode(tex, &blend);
        SDL_GetTextureColorMod(tex, &cr, &cg, &cb);
        SDL_GetTextureAlphaMod(tex, &ca);
        SDL_GetTextureScaleMode(tex, &mode);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        if (mode != SDL_ScaleModeNearest) gpuSetFilter(tex, SDL_ScaleModeNearest);
        copyMember(r, tex, sh.slots[i]);
        if (!sh.added.empty() && SDL_SetTextureBlendMode(tex, addedBlend()) == 0)
            copyMember(r, tex, sh.added[i]);
        else
            sh.added.clear();
        if (mode != SDL_ScaleModeNearest) gpuSetFilter(tex, mode);
        SDL_SetTextureBlendMode(tex, blend);
        SDL_SetTextureColorMod(tex, cr, cg, cb);
        SDL_SetTextureAlphaMod(tex, ca);
    }
    if (!sh.added.empty()) keepSmoothAdded(r, sh, W, H);
    SDL_SetRenderTarget(r, previous);
    SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
    return true;
}

}  // namespace

bool sheetSlot(SDL_Texture* tex, bool added, SDL_Texture*& page, SDL_Rect& rect, bool* joinsAdded) {
    const Sheets& all = sheets();
    if (all.slot.empty()) return false;
    const auto it = all.slot.find(tex);
    if (it == all.slot.end()) return false;
    const SDL_Rect& at = added ? it->second.added : it->second.rect;
    if (at.w <= 0) return false;
    page = it->second.page;
    rect = at;
    if (joinsAdded) *joinsAdded = it->second.joinAdded;
    return true;
}

void dropSheetsOf(SDL_Texture* tex) {
    Sheets& all = sheets();
    for (std::size_t i = all.sheets.size(); i-- > 0;) {
        const auto& m = all.sheets[i].members;
        if (std::find(m.begin(), m.end(), tex) != m.end()) forget(all, i);
    }
}

void sweepSheets() {
    Sheets& all = sheets();
    for (std::size_t i = all.sheets.size(); i-- > 0;)
        if (all.sheets[i].lastUsed < state().frame - kUnusedFrames) forget(all, i);
}

void clearSheets() {
    Sheets& all = sheets();
    for (Sheet& sh : all.sheets) SDL_DestroyTexture(sh.page);
    all.sheets.clear();
    all.slot.clear();
}

}  // namespace detail

void gpuSheet(std::initializer_list<SDL_Texture*> pictures) { gpuSheet(std::vector<SDL_Texture*>(pictures), false); }

void gpuSheet(const std::vector<SDL_Texture*>& pictures, bool joinAdded) {
    const detail::State& s = detail::state();
    if (!s.renderer || s.software || !gpuGroupingCopies()) return;
    std::vector<SDL_Texture*> members;
    for (SDL_Texture* tex : pictures)
        if (tex && std::find(members.begin(), members.end(), tex) == members.end()) members.push_back(tex);
    if (members.size() < 2) return;
    detail::Sheets& all = detail::sheets();
    auto it = std::find_if(all.sheets.begin(), all.sheets.end(),
                           [&](const detail::Sheet& sh) { return sh.members == members && sh.joinAdded == joinAdded; });
    if (it == all.sheets.end()) {
        detail::Sheet sh;
        sh.members = std::move(members);
        sh.joinAdded = joinAdded;
        if (!detail::build(sh)) {
            if (sh.page) SDL_DestroyTexture(sh.page);
            return;
        }
        all.sheets.push_back(std::move(sh));
        it = all.sheets.end() - 1;
    }
    it->lastUsed = s.frame;
    for (std::size_t i = 0; i < it->members.size(); ++i)
        all.slot[it->members[i]] = {it->page, it->slots[i], it->added.empty() ? SDL_Rect{0, 0, 0, 0} : it->added[i],
                                    it->joinAdded};
}

}  // namespace gfx
