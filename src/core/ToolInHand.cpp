// The fly-back of a tool in hand.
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

Action* flyBack(Node* home, float seconds, std::function<void()> landed) {
    return Sequence::create(MoveTo::create(seconds, home->position()), Place::create(kOffStage),
                            CallFunc::create(std::move(landed)));
}
