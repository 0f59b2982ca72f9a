// The hint hand's sprite and its blink, slide and swing.
#include "core/HintHand.h"

#include "core/Helpers.h"

#include <engine/Actions.h>
#include <engine/Director.h>
#include <engine/Sprite.h>

#include <algorithm>

using namespace engine;

namespace {
constexpr Vec2 kOffStage{999999, 999999};
constexpr Vec2 kFingertip{0.24f, 0.96f};

// The hand hangs to the right of its fingertip; where that would leave the screen it comes
// mirrored, from the left, so that all of it stays in view.
void faceIntoTheScreen(Sprite* hand, Vec2 from, Vec2 to) {
    const Vec2 farthest{std::max(from.x, to.x) + (1 - kFingertip.x) * hand->contentSize().width,
                        from.y};
    const Node* space = hand->parent();
    const float right = space ? space->convertToWorldSpace(farthest).x : farthest.x;
    hand->setScaleX(right > Director::instance().visibleSize().width ? -1.0f : 1.0f);
}
}  // namespace

Sprite* addHintHand(Node* parent, int z) {
    Sprite* hand = createSprite(parent, "commonHint.png", kOffStage, z);
    hand->setAnchorPoint(kFingertip);
    hand->setVisible(false);
    return hand;
}

void showHand(Sprite* hand, Vec2 from, Vec2 to, int mode) {
    faceIntoTheScreen(hand, from, to);
    hand->setOpacity(kOpaque);
    hand->setVisible(true);
    Action* loop = nullptr;
    if (mode == 0) {
        hand->setPosition(from);
        loop = Sequence::create(FadeIn::create(0.15f), DelayTime::create(0.4f),
                                FadeTo::create(0, kTransparent), DelayTime::create(0.2f));
    } else if (mode == 1) {
        loop = Sequence::create(Place::create(from), MoveTo::create(1, to));
    } else {
        loop =
            Sequence::create(Place::create(from), MoveTo::create(1, to), MoveTo::create(1, from));
    }
    hand->runAction(RepeatForever::create(loop));
}

void hideHand(Sprite* hand) {
    hand->setVisible(false);
    hand->stopAllActions();
    hand->setOpacity(kTransparent);
}
