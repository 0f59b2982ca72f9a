// Layer: a full-screen container node, the base of every scene's content. It covers the design
// space, its position places its bottom-left corner, and it scales and rotates about its centre
// (so a layer scaled to (1, 0.87) shrinks toward the middle of the screen).
#pragma once

#include <engine/Node.h>

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

}  // namespace engine
