// Endless skeletal-animation loops as the scenes play them: a first animation, then a round of
// animations queued on one track again every period, and the skeleton made from a bare name.
#pragma once

#include <engine/Geometry.h>

#include <array>
#include <string>

namespace engine {
class Node;
class Skeleton;
}  // namespace engine

struct SkeletonCycle {
    const char* first;
    const char* then;
    std::array<const char*, 3> round;
};
constexpr SkeletonCycle kDholCycle{"idle", "animation 2", {"animation 2", "idle", "animation 2"}};
constexpr float kDholPeriod = 1.34f;  // seconds
constexpr SkeletonCycle kCoupleCycle{"animation", "eb", {"animation", "eb", "animation"}};

// The skeleton "<name>.json" / "<name>.atlas" added to parent at `at`, with z order `z`.
engine::Skeleton* addSkeleton(engine::Node* parent, const std::string& name, engine::Vec2 at,
                              int z = 0);
// Plays `first` then `then` on the cycle's track, and queues the round every `period` seconds
// (in effect forever).
void playCycle(engine::Skeleton* skeleton, const SkeletonCycle& cycle, float period);
