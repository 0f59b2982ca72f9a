// What a run leaves alive at exit, read once the director has ended the running scene: the
// soak's check that no scene, node or texture outlived the game.
#pragma once

#include <cstddef>
#include <string>

namespace automation {

struct Leftovers {
    std::size_t scenes = 0;
    std::size_t nodes = 0;
    std::size_t textureBytes = 0;

    bool clean() const { return scenes == 0 && nodes == 0 && textureBytes == 0; }
    // One line for the monkey's report.
    std::string summary() const;
};

// Lets the caches drop what nothing holds, then counts what is still alive. Called after
// Director::reset().
Leftovers countLeftovers();

}  // namespace automation
