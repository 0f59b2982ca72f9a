// The router's table of level codes and the scenes they build, and the scenes reached only by a
// hand-over from another scene (no level code of their own).
#pragma once

#include "core/Router.h"

#include <span>

// A scene its level's first scene replaces itself with when its task is done.
struct HandOver {
    int level;  // the ViewNo it belongs to
    engine::Scene* (*createScene)();
    void (*beforeBuilding)() = nullptr;  // the globals its maker would have set, or nothing
};

// Hands the table to the router.
void installGameRoutes();
// The table itself (the scene benchmark builds every scene in it, the monkey visits them).
std::span<const Route> gameRoutes();
std::span<const HandOver> gameHandOvers();
