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
