// Scenes and layers cover the design space and pivot about its centre.
#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Scene.h>

namespace engine {
namespace {
void coverDesignSpace(Node& node) {
    node.setContentSize(Director::instance().designSize());
    node.setAnchorPoint({0.5f, 0.5f});
    node.setIgnoreAnchorPointForPosition(true);
}
}  // namespace

Scene* Scene::create() {
    return makeAutoreleased<Scene>();
}

bool Scene::init() {
    coverDesignSpace(*this);
    return true;
}

Layer* Layer::create() {
    return makeAutoreleased<Layer>();
}

bool Layer::init() {
    coverDesignSpace(*this);
    return true;
}

}  // namespace engine
