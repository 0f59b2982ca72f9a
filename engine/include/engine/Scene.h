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
    // The scenes alive in the process: one while a scene runs, two only during a switch.
    static std::size_t liveCount() { return liveCount_; }

    Scene() { ++liveCount_; }

protected:
    ~Scene() override { --liveCount_; }

private:
    static inline std::size_t liveCount_ = 0;
};

}  // namespace engine
