// Picking up a tool in hand and its fly-back.
#include "core/ToolInHand.h"

#include <engine/Actions.h>

using namespace engine;

void park(Node* hand) {
    hand->setPosition(kOffStage);
}

Action* flyHome(Node* icon, float seconds) {
    return Sequence::create(MoveTo::create(seconds, icon->position()), Place::create(kOffStage),
                            CallFunc::create([icon] { icon->setVisible(true); }));
}

bool isOnPanel(const Node* icon) {
    return icon->isVisible();
}

void pickUp(Node* icon, Node* hand, Vec2 at) {
    icon->setVisible(false);
    hand->setPosition(at);
}
