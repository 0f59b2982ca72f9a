// The scene router: every change of stage names a level code; the loading scene shows its hop
// and then builds the scene of that code. The table of codes is installed by the app (the
// scenes live above this layer).
#pragma once

#include <span>

namespace engine {
class Scene;
}

// Level codes of the stages that are not activities.
constexpr int kLevelBook = 0;
constexpr int kSubLevelScreen = 50;
constexpr int kWeddingComplete = 60;  // after level 12, before the wedding choice
constexpr int kHomeScreen = 100;

struct Route {
    int code;
    engine::Scene* (*createScene)();
    void (*beforeBuilding)() = nullptr;  // a side effect on the globals, or nothing
};

void setRoutes(std::span<const Route> routes);

// Remembers the code in tempNext and switches to a new loading scene at once. Of two routings in
// one frame (a button's delayed leave and a Back key) the later wins; the director releases the
// scene the first one built.
void NextScene(int code);
// Builds the scene of tempNext and switches to it at once. A code without a scene warns and
// opens the level book instead, so the loading scene never strands the child.
void NextScene1();
// Whether a scene is installed for the code.
bool hasRoute(int code);
