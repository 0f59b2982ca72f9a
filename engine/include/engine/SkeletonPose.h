// SkeletonPose: one instance's state of a skeleton definition: each bone's local values and
// world transform, each slot's colour and attachment, and the draw order. Owned by its Skeleton
// node; it keeps the definition alive. Skeleton space is the node's space: y up, angles in
// degrees counter-clockwise (the node's own rotation, clockwise, applies on top when drawn).
#pragma once

#include <engine/Geometry.h>
#include <engine/Ref.h>
#include <engine/SkeletonData.h>

#include <string_view>
#include <vector>

namespace engine {

struct SkeletonBone {
    // Local values, in the parent's space; reset to the setup pose before animations apply.
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float shearX = 0, shearY = 0;
    // World transform in skeleton space: a point (u, v) of the bone maps to
    // (a u + b v + worldX, c u + d v + worldY).
    float a = 1, b = 0, c = 0, d = 1;
    float worldX = 0, worldY = 0;

    Vec2 toSkeleton(Vec2 local) const {
        return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
    }
};

struct SkeletonSlot {
    // Multiplies what the slot draws; alpha 0 hides it. Game code may set it: it stays until an
    // animation keying this slot's colour applies.
    Color4F color;
    int attachment = -1;  // index into the definition's attachments, -1 draws nothing
};

class SkeletonPose {
public:
    // In the setup pose, world transforms computed.
    explicit SkeletonPose(SkeletonData& data);

    const SkeletonData& data() const { return *data_; }
    const std::vector<SkeletonBone>& bones() const { return bones_; }
    std::vector<SkeletonSlot>& slots() { return slots_; }
    const std::vector<SkeletonSlot>& slots() const { return slots_; }
    // Slot indices, first drawn first.
    const std::vector<int>& drawOrder() const { return drawOrder_; }

    void setToSetupPose();
    void setBonesToSetupPose();
    // The slots and draw order the animation keys go back to the setup pose: what an animation
    // set stops when it is replaced.
    void resetKeyedBy(const SkeletonAnimation& animation);
    // Applies the animation at `time` seconds (clamped by the caller). Where `time` is before a
    // timeline's first key, the `first` (lowest) track sets the setup value; other tracks leave
    // what is there.
    void apply(const SkeletonAnimation& animation, float time, bool first);
    // World transforms from the local values, parents first.
    void updateWorldTransform();

private:
    void setSlotToSetup(int slot, int firstChannel, int channels);

    RefPtr<SkeletonData> data_;
    std::vector<SkeletonBone> bones_;
    std::vector<SkeletonSlot> slots_;
    std::vector<int> drawOrder_;
};

}  // namespace engine
