// Routing by level code through the loading scene.
#include "core/Router.h"

#include "core/Globals.h"
#include "core/Loading.h"

#include <engine/Director.h>

#include <algorithm>

namespace {
std::span<const Route> gRoutes;
}  // namespace

void setRoutes(std::span<const Route> routes) { gRoutes = routes; }

void NextScene(int code) {
    tempNext = code;
    engine::Director::instance().replaceScene(Loading::createScene(), 0);
}

void NextScene1() {
    const auto route = std::find_if(gRoutes.begin(), gRoutes.end(),
                                    [](const Route& r) { return r.code == tempNext; });
    if (route == gRoutes.end()) return;
    if (route->beforeBuilding) route->beforeBuilding();
    engine::Director::instance().replaceScene(route->createScene(), 0);
}
