// Skeletal-animation loops.
#include "core/SkeletonCycle.h"

#include <engine/Actions.h>
#include <engine/Skeleton.h>

using namespace engine;

namespace {
// Starting, queueing and the queued() test must all use the same track, or the test would not see
// the animations it guards against.
constexpr int kCycleTrack = 1;
}

Skeleton* addSkeleton(Node* parent, const std::string& name, Vec2 at, int z) {
    Skeleton* skeleton = Skeleton::create({.json = name + ".json", .atlas = name + ".atlas"});
    skeleton->setPosition(at);
    parent->addChild(skeleton, z);
    return skeleton;
}

void playCycle(Skeleton* skeleton, const SkeletonCycle& cycle, float period) {
    // Replaces what the track is playing; the follow-up is queued behind it. Neither loops, so the
    // track moves on by itself.
    skeleton->setAnimation(kCycleTrack, cycle.first, false);
    skeleton->addAnimation(kCycleTrack, cycle.then, false);
    auto* queueRound = CallFunc::create([skeleton, &cycle] {
        // A round longer than the period would pile up without end: wait until the last began.
        if (skeleton->state().queued(kCycleTrack) != 0) return;
        for (const char* name : cycle.round) {
            // Skips the null names that fill up a round of fewer than three.
            if (name) skeleton->addAnimation(kCycleTrack, name, false);
        }
    });
    // The delay comes first, so the first round is considered one period after the start.
    skeleton->runAction(
        Repeat::create(Sequence::create(DelayTime::create(period), queueRound), Repeat::kForever));
}
