// The skeletal animations the scenes place by name ("name.json" with "name.atlas"), and the
// endless rounds they play on one track: a first animation and its follow-up once, then every
// `period` seconds a round of three more, queued only once the track has nothing left waiting
// (a round longer than the period would otherwise pile up without end).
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
    std::array<const char*, 3> round;  // a shorter round leaves the last names null
};
constexpr SkeletonCycle kDholCycle{"idle", "animation 2", {"animation 2", "idle", "animation 2"}};
constexpr float kDholPeriod = 1.34f;  // seconds
constexpr SkeletonCycle kCoupleCycle{"animation", "eb", {"animation", "eb", "animation"}};

// The skeleton "name.json" / "name.atlas" at scale 1, added to parent at `at` with z order `z`;
// never null.
engine::Skeleton* addSkeleton(engine::Node* parent, const std::string& name, engine::Vec2 at,
                              int z = 0);
// Starts the cycle on the skeleton (an action on it, so it ends with the node). `cycle` must
// outlive the skeleton: pass a constant of static storage.
void playCycle(engine::Skeleton* skeleton, const SkeletonCycle& cycle, float period);
