// Scene: the root of a tree the director runs. It covers the design space; the director retains
// the running scene.
#pragma once

#include <engine/Node.h>

namespace engine {

class Scene : public Node {
public:
    // Returns an autoreleased scene the size of the design space.
    static Scene* create();
    bool init() override;
};

}  // namespace engine
