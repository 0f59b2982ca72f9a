// Demangled class names of scene layers.
#include "main/SceneName.h"

#include <engine/Scene.h>

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

// A null scene gives an empty name, which the monkey treats as a hop. typeid on a reference yields
// the layer's actual class, not Node.
std::string sceneLayerName(engine::Scene* scene) {
    if (!scene) return {};
    const auto& kids = scene->children();
    const engine::Node& layer = kids.empty() ? *scene : *kids.front();
    const char* raw = typeid(layer).name();
    int status = 0;
    char* name = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : raw;
    // The demangler allocates its result with malloc; freeing null is harmless.
    std::free(name);
    return out;
}
