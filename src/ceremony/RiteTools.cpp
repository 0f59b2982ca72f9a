// Taking, carrying and returning the rites' tools.
#include "ceremony/RiteTools.h"

#include "core/ToolInHand.h"

#include <engine/Sprite.h>

using namespace engine;

namespace {
constexpr Vec2 kAboveFinger{0, 50};
constexpr float kFlyBack = 0.3f;
}  // namespace

// The test for exactly 255 leaves out dimmed tools (150), hidden ones (0) and a held one at 254.
// Numbering from 1 leaves 0 free for no tool.
int toolAt(std::span<Sprite* const> tools, Vec2 p) {
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const Sprite* tool = tools[i];
        if (tool->boundingBox().containsPoint(p) && tool->opacity() == kToolsTurn) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

bool carry(Sprite* copy, Vec2 p, const Sprite* target) {
    copy->setPosition(p + kAboveFinger);
    return copy->boundingBox().containsPoint(target->position()) &&
           target->opacity() == kTargetFree;
}

void sendBack(Sprite* copy, Sprite* tool) {
    // The turn is restored on landing, so the tool can't be taken while its copy is in the air.
    copy->runAction(flyBack(tool, kFlyBack, [tool] { tool->setOpacity(kToolsTurn); }));
}
