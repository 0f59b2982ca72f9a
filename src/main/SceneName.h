// The name the trace and tests give a scene: the class of its layer ("Loading", "MainScreen").
#pragma once

#include <string>

namespace engine {
class Scene;
}

// The class name of the scene's bottom-most child (its layer), or of the scene when it has none.
std::string sceneLayerName(engine::Scene* scene);
