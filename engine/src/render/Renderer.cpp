// The renderer the frames are drawn with.
#include <engine/Renderer.h>

namespace engine {
namespace {
Renderer* gActive = nullptr;
}  // namespace

Renderer* activeRenderer() {
    return gActive;
}
void setActiveRenderer(Renderer* renderer) {
    gActive = renderer;
}

}  // namespace engine
