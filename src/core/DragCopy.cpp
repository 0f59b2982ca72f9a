// Carrying a dragged copy and sending it back.
#include "core/DragCopy.h"

#include "core/NodeState.h"
#include "core/ToolInHand.h"

#include <engine/Sprite.h>

using namespace engine;

bool DragCopy::carry(Node* copy, Vec2 p, Vec2 spot) const {
    // The move comes first because the hit test uses the copy's new box. With the default lift, a
    // finger at (300, 200) puts the copy at (300, 250).
    copy->setPosition(p + lift);
    return copy->boundingBox().containsPoint(spot);
}

bool DragCopy::carryOnto(Node* copy, Vec2 p, const Node* target) const {
    // carry stands on the left of && so that the copy still follows the finger when the target is
    // already showing.
    return carry(copy, p, target->position()) && isHidden(target);
}

void DragCopy::sendBack(Node* copy, Node* tool) const {
    // The tool is captured as a bare pointer, so it must outlive the flight.
    copy->runAction(flyBack(tool, returnTime, [tool] {
        tool->setVisible(true);
        tool->setOpacity(kPickable);
    }));
}

int pickableAt(std::span<Sprite* const> tools, Vec2 p) {
    for (std::size_t i = 0; i < tools.size(); ++i) {
        if (isPickable(tools[i]) && tools[i]->boundingBox().containsPoint(p)) {
            // Where tools overlap, the lowest index wins.
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}
