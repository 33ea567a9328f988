#include "app/nav.h"

#include <memory>
#include <vector>

#include "app/ctx.h"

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

void update(app::Ctx& ctx) {
    auto& s = stack();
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
}

bool empty() { return stack().empty(); }

void clear() {
    destroyAll();
    g_pending = Pending{};
}

}  // namespace nav
