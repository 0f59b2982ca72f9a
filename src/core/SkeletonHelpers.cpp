// Slot visibility and animation lengths of skeletal animations, by name.
#include "core/Helpers.h"

#include <engine/Skeleton.h>

void hideSloat(engine::Skeleton* skeleton, std::string_view slotName, int on) {
    if (!skeleton) return;
    // An unknown slot is warned about by the skeleton and left alone.
    if (engine::SkeletonSlot* slot = skeleton->findSlot(slotName))
        slot->color.a = on == 1 ? 1.0f : 0.0f;
}

float getAnimationDuration(engine::Skeleton* skeleton, std::string_view animationName) {
    return skeleton ? skeleton->animationDuration(animationName) : 0;
}
