// Skeletons placed by name, and their endless rounds of animations.
#include "core/SceneSkeletons.h"

#include <engine/Actions.h>
#include <engine/Skeleton.h>

using namespace engine;

// The one name gives both files: "abc" loads "abc.json" and "abc.atlas".
Skeleton* addSkeleton(Node* parent, const std::string& name, Vec2 at) {
    Skeleton* skeleton = Skeleton::create({.json = name + ".json", .atlas = name + ".atlas"});
    skeleton->setPosition(at);
    parent->addChild(skeleton);
    return skeleton;
}

void playCycle(Skeleton* skeleton, const SkeletonCycle& cycle, float period) {
    skeleton->setAnimation(kCycleTrack, cycle.first, false);
    skeleton->addAnimation(kCycleTrack, cycle.then, false);
    auto* queueRound = CallFunc::create([skeleton, &cycle] {
        // While an animation still waits on the track this tick adds nothing, and the next tick
        // asks again one period later. So the queue holds at most one round, however long its
        // animations are.
        if (skeleton->state().queued(kCycleTrack) != 0) return;
        for (const char* name : cycle.round) skeleton->addAnimation(kCycleTrack, name, false);
    });
    skeleton->runAction(
        Repeat::create(Sequence::create(DelayTime::create(period), queueRound), Repeat::kForever));
}
