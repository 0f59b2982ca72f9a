// Routing by level code through the loading scene.
#include "core/Router.h"

#include "core/Globals.h"
#include "core/Loading.h"

#include <engine/Director.h>
#include <engine/Log.h>

#include <algorithm>
#include <string>

namespace {
// A view, not a copy: the table given to setRoutes must outlive every later lookup.
std::span<const Route> gRoutes;

// Points into the installed table; null when no entry matches, as before setRoutes. Of duplicate
// codes the first wins.
const Route* routeFor(int code) {
    const auto route = std::find_if(gRoutes.begin(), gRoutes.end(),
                                    [code](const Route& r) { return r.code == code; });
    return route == gRoutes.end() ? nullptr : &*route;
}
}  // namespace

void setRoutes(std::span<const Route> routes) {
    gRoutes = routes;
}

void NextScene(int code) {
    tempNext = code;
    engine::Director::instance().replaceScene(Loading::createScene(), 0);
}

bool hasRoute(int code) {
    return routeFor(code) != nullptr;
}

void NextScene1() {
    const Route* route = routeFor(tempNext);
    if (!route) {
        engine::logWarning("no scene for level code " + std::to_string(tempNext) +
                           ": opening the level book");
        // Rewritten too, so that tempNext names the scene that is really built.
        tempNext = kLevelBook;
        route = routeFor(kLevelBook);
        if (!route) return;
    }
    // Runs first, so that createScene already sees the globals it changes.
    if (route->beforeBuilding) route->beforeBuilding();
    engine::Director::instance().replaceScene(route->createScene(), 0);
}
