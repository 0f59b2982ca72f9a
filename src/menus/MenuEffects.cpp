// The menus' pulse and choice burst.
#include "menus/MenuEffects.h"

#include "core/Helpers.h"

#include <engine/Actions.h>
#include <engine/ParticleSystem.h>

namespace {
// Builds a scaling pulse from a node's present size and drops a particle burst into a parent,
// keeping no state between calls.
constexpr int kBurstZ = 100000;
}  // namespace

engine::Sequence* shrinkPulse(const engine::Node* node, float half, float by) {
    // Both targets are absolute: at scale 0.9 with by 0.04 it goes to 0.86, then back to 0.9.
    const float sx = node->scaleX(), sy = node->scaleY();
    return engine::Sequence::create(engine::ScaleTo::create(half, sx - by, sy - by),
                                    engine::ScaleTo::create(half, sx, sy));
}

void burstAt(engine::Node* parent, engine::Vec2 at) {
    auto* burst =
        engine::ParticleSystem::create({.file = "toolCompletemakeup.plist", .autoRemove = true});
    burst->setPosition(at);
    parent->addChild(burst, kBurstZ);
    particleSound();
}
