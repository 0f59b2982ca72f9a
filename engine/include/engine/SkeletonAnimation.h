// SkeletonAnimation: one named animation of a skeleton definition, as timelines of keys. Part
// of SkeletonData (immutable, shared). Times are seconds; angles degrees counter-clockwise;
// bone values are relative to the setup pose, slot colours absolute (0..1 channels).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class CurveKind : std::uint8_t { Linear, Stepped, Bezier };

// The shape of one channel from a key to the next. Bezier control points are absolute: x in
// seconds, y in the channel's units.
struct Curve {
    CurveKind kind = CurveKind::Linear;
    float cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
};

// Keys of `channels` values that share their times, sorted by time. Key k holds values
// [k * channels, (k + 1) * channels) and the curves of the segment from key k to key k + 1.
struct KeyedValues {
    int channels = 1;
    std::vector<float> times;
    std::vector<float> values;
    std::vector<Curve> curves;

    // Writes the value of each channel at `time` into `out` (channels floats); false, leaving
    // `out` alone, before the first key. After the last key the last values hold.
    bool sample(float time, std::span<float> out) const;
};

// The index of the last key at or before `time` in sorted times, -1 before the first.
int keyAt(std::span<const float> times, float time);

// Bone properties in the order a timeline's channels follow: translate keys X then Y, and so on.
enum class BoneProperty : std::uint8_t { Rotation, X, Y, ScaleX, ScaleY, ShearX, ShearY };

struct BoneTimeline {
    int bone = 0;
    BoneProperty first = BoneProperty::Rotation;  // channel j sets property first + j
    KeyedValues keys;
};

struct ColorTimeline {
    int slot = 0;
    int firstChannel = 0;  // 0 red, 1 green, 2 blue, 3 alpha; channel j sets firstChannel + j
    KeyedValues keys;
};

// Stepped: from each key on, the slot shows the attachment (index into the definition's
// attachments, -1 for none).
struct AttachmentTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<int> attachments;
};

// Stepped: from each key on, slots draw in the order listed (slot indices); empty = setup order.
struct DrawOrderTimeline {
    std::vector<float> times;
    std::vector<std::vector<int>> orders;
};

struct SkeletonAnimation {
    std::string name;
    float duration = 0;  // the last key time over all its timelines, events included
    std::vector<BoneTimeline> bones;
    std::vector<ColorTimeline> colors;
    std::vector<AttachmentTimeline> attachments;
    std::vector<DrawOrderTimeline> drawOrder;  // at most one
};

}  // namespace engine
