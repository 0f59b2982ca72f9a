// The pose of one skeleton instance: setup pose, applying animations, world transforms.
#include <engine/SkeletonPose.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace engine {
namespace {

// Multiply by this to turn degrees into radians, divide to go back. Angles in the pose are kept in
// degrees.
constexpr float kRadians = std::numbers::pi_v<float> / 180;

float cosDegrees(float degrees) {
    return std::cos(degrees * kRadians);
}
float sinDegrees(float degrees) {
    return std::sin(degrees * kRadians);
}
// The result lies between -180 and 180 degrees.
float atan2Degrees(float y, float x) {
    return std::atan2(y, x) / kRadians;
}

// Copies local values only. The world matrix and position stay stale until updateWorldTransform()
// runs.
void setToSetup(SkeletonBone& bone, const BoneData& data) {
    bone.x = data.x;
    bone.y = data.y;
    bone.rotation = data.rotation;
    bone.scaleX = data.scaleX;
    bone.scaleY = data.scaleY;
    bone.shearX = data.shearX;
    bone.shearY = data.shearY;
}

// Keyed bone values are relative to the setup pose: added, or multiplied for scale.
void setProperty(SkeletonBone& bone, const BoneData& setup, BoneProperty property, float value) {
    // Each value is worked out from the setup pose, not from the current one, so applying the same
    // frame twice does not add up. A setup rotation of 30 with key 15 gives 45; a setup scale of 2
    // with key 0.5 gives 1.
    switch (property) {
        case BoneProperty::Rotation:
            bone.rotation = setup.rotation + value;
            break;
        case BoneProperty::X:
            bone.x = setup.x + value;
            break;
        case BoneProperty::Y:
            bone.y = setup.y + value;
            break;
        case BoneProperty::ScaleX:
            bone.scaleX = setup.scaleX * value;
            break;
        case BoneProperty::ScaleY:
            bone.scaleY = setup.scaleY * value;
            break;
        case BoneProperty::ShearX:
            bone.shearX = setup.shearX + value;
            break;
        case BoneProperty::ShearY:
            bone.shearY = setup.shearY + value;
            break;
    }
}

// Lets colour channels be addressed by number, counting from r. This relies on Color4F holding its
// channels as adjacent floats with r first.
float* channels(Color4F& color) {
    return &color.r;
}
const float* channels(const Color4F& color) {
    return &color.r;
}

// Parent's matrix (pa pb; pc pd) with the parent's scale and reflection taken out.
void inheritWithoutRotation(const SkeletonBone& parent, SkeletonBone& bone) {
    // The parent's turn and mirroring are cancelled while its scale still acts. A parent with a 0,
    // b -2, c 2, d 0 (a quarter turn at scale 2) and an unrotated bone of scale 1 give a 2, b 0, c
    // 0, d 2.
    float pa = parent.a, pb = parent.b, pc = parent.c, pd = parent.d;
    float s = pa * pa + pc * pc;
    float parentRotation = 0;
    if (s > 0.0001f) {
        // The determinant over the squared length of the x axis gives the factor for a y axis at
        // right angles to it. Taking the absolute value is what removes a reflection.
        s = std::abs(pa * pd - pb * pc) / s;
        pb = pc * s;
        pd = pa * s;
        parentRotation = atan2Degrees(pc, pa);
    } else {
        // The parent's x axis has shrunk to almost nothing, so dividing by its length is avoided
        // and the angle comes from the y axis instead. With b 0 and d 1 it is 90 - 90 = 0.
        pa = 0;
        pc = 0;
        parentRotation = 90 - atan2Degrees(pd, pb);
    }
    const float rx = bone.rotation + bone.shearX - parentRotation;
    const float ry = bone.rotation + bone.shearY - parentRotation + 90;
    const float la = cosDegrees(rx) * bone.scaleX, lb = cosDegrees(ry) * bone.scaleY;
    const float lc = sinDegrees(rx) * bone.scaleX, ld = sinDegrees(ry) * bone.scaleY;
    bone.a = pa * la - pb * lc;
    bone.b = pa * lb - pb * ld;
    bone.c = pc * la + pd * lc;
    bone.d = pc * lb + pd * ld;
}

// The parent's rotation (and, with keepReflection, its reflection) without its scale.
void inheritWithoutScale(const SkeletonBone& parent, SkeletonBone& bone, bool keepReflection) {
    // Builds axes of unit length from the parent's direction, then applies the bone's own scale
    // and shear. A parent scaled by 2 without rotation and an unrotated bone give the axes (1, 0)
    // and (0, 1), so the 2 disappears.
    const float pa = parent.a, pb = parent.b, pc = parent.c, pd = parent.d;
    const float cosine = cosDegrees(bone.rotation), sine = sinDegrees(bone.rotation);
    float za = pa * cosine + pb * sine;
    float zc = pc * cosine + pd * sine;
    float s = std::sqrt(za * za + zc * zc);
    // A collapsed parent axis is not normalised, as that would divide by about zero. The length
    // taken again below is then near 0 and the bone collapses too; otherwise it is about 1.
    if (s > 0.00001f) {
        za /= s;
        zc /= s;
    }
    s = std::sqrt(za * za + zc * zc);
    // A negative determinant means the parent mirrors. Flipping the sign of s turns the y axis
    // round and carries the mirroring over.
    if (keepReflection && pa * pd - pb * pc < 0) s = -s;
    // The y axis is the x axis turned by a further 90 degrees, so any skew in the parent is
    // dropped.
    const float turn = 90 + atan2Degrees(zc, za);
    const float zb = cosDegrees(turn) * s, zd = sinDegrees(turn) * s;
    const float la = cosDegrees(bone.shearX) * bone.scaleX;
    const float lb = cosDegrees(90 + bone.shearY) * bone.scaleY;
    const float lc = sinDegrees(bone.shearX) * bone.scaleX;
    const float ld = sinDegrees(90 + bone.shearY) * bone.scaleY;
    bone.a = za * la + zb * lc;
    bone.b = za * lb + zb * ld;
    bone.c = zc * la + zd * lc;
    bone.d = zc * lb + zd * ld;
}

}  // namespace

// The vectors get their size here, one entry per bone and slot of the definition, and the other
// methods index them without checks. World transforms come last because they are computed from the
// local values.
SkeletonPose::SkeletonPose(SkeletonData& data)
    : data_(&data), bones_(data.bones().size()), slots_(data.slots().size()) {
    setToSetupPose();
    updateWorldTransform();
}

// Restores bones, slot colours, attachments and draw order, but not the world transforms, which
// need updateWorldTransform() afterwards.
void SkeletonPose::setToSetupPose() {
    setBonesToSetupPose();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i] = {data_->slots()[i].color, data_->slots()[i].attachment};
    }
    drawOrder_.resize(slots_.size());
    // In setup order, position i draws slot i.
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
}

void SkeletonPose::setBonesToSetupPose() {
    for (std::size_t i = 0; i < bones_.size(); ++i) setToSetup(bones_[i], data_->bones()[i]);
}

// Touches just the given range of channels: first channel 3 with count 1 restores the fourth float
// and leaves the other three as they are.
void SkeletonPose::setSlotToSetup(int slot, int firstChannel, int count) {
    const auto i = static_cast<std::size_t>(slot);
    const float* setup = channels(data_->slots()[i].color);
    float* current = channels(slots_[i].color);
    for (int j = firstChannel; j < firstChannel + count; ++j) current[j] = setup[j];
}

// Undoes what an animation may have done to slots and draw order, leaving everything it has no
// timeline for. Bones are not touched; setBonesToSetupPose() resets those.
void SkeletonPose::resetKeyedBy(const SkeletonAnimation& animation) {
    for (const ColorTimeline& t : animation.colors)
        setSlotToSetup(t.slot, t.firstChannel, t.keys.channels);
    for (const AttachmentTimeline& t : animation.attachments) {
        const auto i = static_cast<std::size_t>(t.slot);
        slots_[i].attachment = data_->slots()[i].attachment;
    }
    if (!animation.drawOrder.empty()) std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
}

// Writes local bone values, slot state and draw order for one moment. World transforms are not
// refreshed, so updateWorldTransform() has to follow once the animations are applied.
void SkeletonPose::apply(const SkeletonAnimation& animation, float time, bool first) {
    // Shared by bone and colour timelines, so no timeline may have more than four channels.
    float values[4];
    for (const BoneTimeline& t : animation.bones) {
        const auto bone = static_cast<std::size_t>(t.bone);
        const BoneData& setup = data_->bones()[bone];
        const auto n = static_cast<std::size_t>(t.keys.channels);
        if (t.keys.sample(time, {values, n})) {
            // Channels map to consecutive BoneProperty values starting at t.first, so the order of
            // that enumeration must match the order in which keys store their values.
            for (std::size_t j = 0; j < n; ++j) {
                setProperty(bones_[bone], setup,
                            static_cast<BoneProperty>(static_cast<std::size_t>(t.first) + j),
                            values[j]);
            }
        } else if (first) {
            setToSetup(bones_[bone], setup);
        }
    }
    // When a colour or attachment timeline has no value yet at this time, first decides: if set,
    // the slot goes back to its setup value; if not, what an earlier animation wrote stays.
    for (const ColorTimeline& t : animation.colors) {
        const auto n = static_cast<std::size_t>(t.keys.channels);
        if (t.keys.sample(time, {values, n})) {
            float* color = channels(slots_[static_cast<std::size_t>(t.slot)].color);
            std::copy_n(values, n, color + t.firstChannel);
        } else if (first) {
            setSlotToSetup(t.slot, t.firstChannel, t.keys.channels);
        }
    }
    for (const AttachmentTimeline& t : animation.attachments) {
        const auto slot = static_cast<std::size_t>(t.slot);
        const int key = keyAt(t.times, time);
        if (key >= 0) {
            slots_[slot].attachment = t.attachments[static_cast<std::size_t>(key)];
        } else if (first) {
            slots_[slot].attachment = data_->slots()[slot].attachment;
        }
    }
    for (const DrawOrderTimeline& t : animation.drawOrder) {
        const int key = keyAt(t.times, time);
        if (key < 0 && !first) continue;
        // An empty order stands for the setup order, as does a time before the first key when
        // first is set.
        if (key >= 0 && !t.orders[static_cast<std::size_t>(key)].empty()) {
            drawOrder_ = t.orders[static_cast<std::size_t>(key)];
        } else {
            std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
        }
    }
}

void SkeletonPose::updateWorldTransform() {
    // One pass in index order is enough because parents come before their children, so the
    // parent's matrix is already up to date here.
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        SkeletonBone& bone = bones_[i];
        const BoneData& data = data_->bones()[i];
        // The local matrix has (la, lc) as its x axis and (lb, ld) as its y axis. A rotation of 90
        // at scale 1 without shear gives la 0, lc 1, lb -1, ld 0.
        const float la = cosDegrees(bone.rotation + bone.shearX) * bone.scaleX;
        const float lb = cosDegrees(bone.rotation + 90 + bone.shearY) * bone.scaleY;
        const float lc = sinDegrees(bone.rotation + bone.shearX) * bone.scaleX;
        const float ld = sinDegrees(bone.rotation + 90 + bone.shearY) * bone.scaleY;
        if (data.parent < 0) {
            bone.a = la, bone.b = lb, bone.c = lc, bone.d = ld;
            bone.worldX = bone.x;
            bone.worldY = bone.y;
            continue;
        }
        const SkeletonBone& parent = bones_[static_cast<std::size_t>(data.parent)];
        // The position goes through the parent's full matrix in all inherit modes. The modes below
        // change just how the bone's own axes are oriented and scaled.
        bone.worldX = parent.a * bone.x + parent.b * bone.y + parent.worldX;
        bone.worldY = parent.c * bone.x + parent.d * bone.y + parent.worldY;
        switch (data.inherit) {
            case BoneInherit::Normal:
                // The parent's matrix times the local one, so rotation, scale and shear all carry
                // down the chain.
                bone.a = parent.a * la + parent.b * lc;
                bone.b = parent.a * lb + parent.b * ld;
                bone.c = parent.c * la + parent.d * lc;
                bone.d = parent.c * lb + parent.d * ld;
                break;
            case BoneInherit::OnlyTranslation:
                bone.a = la, bone.b = lb, bone.c = lc, bone.d = ld;
                break;
            case BoneInherit::NoRotationOrReflection:
                inheritWithoutRotation(parent, bone);
                break;
            case BoneInherit::NoScale:
                inheritWithoutScale(parent, bone, true);
                break;
            case BoneInherit::NoScaleOrReflection:
                inheritWithoutScale(parent, bone, false);
                break;
        }
    }
}

}  // namespace engine
