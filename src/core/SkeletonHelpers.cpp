// Slot visibility, animation lengths and endless rounds of skeletal animations, by name.
#include "core/Helpers.h"

#include <engine/Actions.h>
#include <engine/Skeleton.h>

namespace {
constexpr int kRoundTrack = 1;
}  // namespace

void hideSloat(engine::Skeleton* skeleton, std::string_view slotName, int on) {
    if (!skeleton) return;
    // An unknown slot is warned about by the skeleton and left alone.
    if (engine::SkeletonSlot* slot = skeleton->findSlot(slotName))
        slot->color.a = on == 1 ? 1.0f : 0.0f;
}

float getAnimationDuration(engine::Skeleton* skeleton, std::string_view animationName) {
    return skeleton ? skeleton->animationDuration(animationName) : 0;
}

void playRound(engine::Skeleton* skeleton, const SkeletonRound& cycle, float period) {
    using namespace engine;
    skeleton->setAnimation(kRoundTrack, cycle.first, false);
    skeleton->addAnimation(kRoundTrack, cycle.then, false);
    auto* queueRound = CallFunc::create([skeleton, round = cycle.round] {
        if (skeleton->state().queued(kRoundTrack) != 0) return;
        for (const char* name : round) skeleton->addAnimation(kRoundTrack, name, false);
    });
    skeleton->runAction(
        Repeat::create(Sequence::create(DelayTime::create(period), queueRound), Repeat::kForever));
}
