// Navigation caught in screen tests: every factory records "Name arg" and
// makes a screen that does nothing, so a test sees what a screen asked for.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ctx.h"
#include "app/nav.h"
#include "app/screen.h"

namespace navtest {

inline std::vector<std::string> g_made;
inline std::vector<std::string> g_ran;  // names of the stand-ins whose frame ran

struct Blank : app::Screen {
    explicit Blank(const char* n) : name(n) {}
    void update(app::Ctx&) override { g_ran.push_back(name); }
    const char* name;
};

inline constexpr const char* kNames[nav::kIdCount] = {"Menu",   "Settings", "About",      "Licenses", "Hangar",
                                                      "Scores", "Play",     "Levels",     "Debug",    "Tunnel",
                                                      "TouchSetup", "Map",  "Victory",    "Grades"};

template <int Id>
std::unique_ptr<app::Screen> record(int arg) {
    g_made.push_back(std::string(kNames[Id]) + " " + std::to_string(arg));
    return std::make_unique<Blank>(kNames[Id]);
}

template <int... Ids>
nav::Factories recordersOf(std::integer_sequence<int, Ids...>) {
    return nav::Factories{record<Ids>...};
}

// Recorders for the listed Ids only; a request for any other Id makes
// nothing, so it leaves the stack and the record as they were.
inline nav::Factories recordersFor(std::initializer_list<int> ids) {
    const nav::Factories all = recordersOf(std::make_integer_sequence<int, nav::kIdCount>{});
    nav::Factories f{};
    for (int id : ids) f[id] = all[id];
    return f;
}

// Every Id recorded; the stack starts as one blank Menu, and the record is
// cleared.
inline void start(app::Ctx& ctx) {
    nav::setFactories(recordersOf(std::make_integer_sequence<int, nav::kIdCount>{}));
    nav::clear();
    nav::root(nav::Menu, 0);
    nav::update(ctx);
    g_made.clear();
    g_ran.clear();
}

}  // namespace navtest
