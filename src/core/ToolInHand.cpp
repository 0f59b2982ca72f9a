// Picking up a tool in hand and its fly-back.
#include "core/ToolInHand.h"

#include <engine/Actions.h>

using namespace engine;

void park(Node* hand) {
    hand->setPosition(kOffStage);
}

Action* flyHome(Node* icon, float seconds) {
    return flyBack(icon, seconds, [icon] { icon->setVisible(true); });
}

// The icon's visibility is the whole state: pickUp hides it, and flyHome's callback shows it
// again.
bool isOnPanel(const Node* icon) {
    return icon->isVisible();
}

void pickUp(Node* icon, Node* hand, Vec2 at) {
    icon->setVisible(false);
    hand->setPosition(at);
}

Action* flyBack(Node* home, float seconds, std::function<void()> landed) {
    // The target is read now, when the action is built, so moving home later does not redirect the
    // flight. The hand is parked before landed runs.
    return Sequence::create(MoveTo::create(seconds, home->position()), Place::create(kOffStage),
                            CallFunc::create(std::move(landed)));
}
