#include "app/nav.h"

#include <memory>
#include <vector>

#include "app/ctx.h"
#include "game/actions.h"

namespace nav {

namespace {

enum class Req { None, Push, Replace, Pop, Root, OverMenu };

struct Pending {
    Req type = Req::None;
    Id id = Menu;
    int arg = 0;
};

Pending g_pending;

std::vector<std::unique_ptr<app::Screen>>& stack() {
    static std::vector<std::unique_ptr<app::Screen>> s;
    return s;
}

Factories g_factories{};

// A confirm held when a screen or panel appears (fire, Return or Enter
// kept down, repeating) was meant for what came before: its Ok keys are
// dropped until it is let go, as the tally does with fire.
bool g_confirmLatch = false;

void dropHeldConfirms(app::Ctx& ctx) {
    if ((ctx.held & game::ActFire) == 0 && !ctx.okHeld) g_confirmLatch = false;
    if (g_confirmLatch) std::erase(ctx.keys, app::UiKey::Ok);
}

std::unique_ptr<app::Screen> make(Id id, int arg) {
    const Factory f = g_factories[id >= 0 && id < kIdCount ? id : Menu];
    return f ? f(arg) : nullptr;
}

// A factory may make nothing (none registered); the stack holds no nulls.
void pushMade(std::vector<std::unique_ptr<app::Screen>>& s, Id id, int arg) {
    if (auto screen = make(id, arg)) s.push_back(std::move(screen));
}

void request(Req type, Id id, int arg) { g_pending = {type, id, arg}; }

// Bottom first, each screen gone before the next is touched; the vector is
// emptied only afterwards so a destructor never sees a half-moved stack.
void destroyAll() {
    auto& s = stack();
    for (auto& screen : s) screen.reset();
    s.clear();
}

}  // namespace

void setFactories(const Factories& table) { g_factories = table; }

void push(Id id, int arg) { request(Req::Push, id, arg); }
void replace(Id id, int arg) { request(Req::Replace, id, arg); }
void pop() { request(Req::Pop, Menu, 0); }
void root(Id id, int arg) { request(Req::Root, id, arg); }
void overMenu(Id id, int arg) { request(Req::OverMenu, id, arg); }

void latchConfirm(app::Ctx& ctx) {
    g_confirmLatch = true;
    dropHeldConfirms(ctx);
}

void update(app::Ctx& ctx) {
    auto& s = stack();
    dropHeldConfirms(ctx);
    if (!s.empty()) s.back()->update(ctx);

    // Cleared before applying, so a request made by a factory, destructor or
    // resumed() survives to the next frame.
    const Pending p = g_pending;
    g_pending = Pending{};

    switch (p.type) {
        case Req::None: break;
        case Req::Push: pushMade(s, p.id, p.arg); break;
        case Req::Replace:
            if (!s.empty()) {
                s.back().reset();
                s.pop_back();
            }
            pushMade(s, p.id, p.arg);
            break;
        case Req::Pop:
            if (s.size() < 2) {
                ctx.quit = true;
                break;
            }
            s.back().reset();
            s.pop_back();
            s.back()->resumed();
            break;
        case Req::Root:
            destroyAll();
            pushMade(s, p.id, p.arg);
            break;
        case Req::OverMenu:
            destroyAll();
            pushMade(s, Menu, 0);
            pushMade(s, p.id, p.arg);
            break;
    }
    // Any request brings another screen to the top (a replacement may even
    // sit where the old one was freed): a confirm still held waits.
    if (p.type != Req::None) g_confirmLatch = true;
}

bool empty() { return stack().empty(); }

void clear() {
    destroyAll();
    g_pending = Pending{};
    g_confirmLatch = false;
}

}  // namespace nav
