// SkeletonData: a skeleton definition parsed from its JSON file against its atlas: bones, slots,
// the region attachments of the default skin and the animations. Immutable and shared by every
// Skeleton node built on it (see SkeletonCache); it keeps its atlas (and so the page textures)
// alive. Units are skeleton units times the load scale; angles degrees counter-clockwise, y up.
#pragma once

#include <engine/Geometry.h>
#include <engine/Ref.h>
#include <engine/SkeletonAnimation.h>
#include <engine/SkeletonAtlas.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a bone takes its parent's transform.
enum class BoneInherit : std::uint8_t {
    Normal,
    OnlyTranslation,
    NoRotationOrReflection,
    NoScale,
    NoScaleOrReflection,
};

enum class SlotBlend : std::uint8_t { Normal, Additive, Multiply, Screen };

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for a root
    float length = 0;
    float x = 0, y = 0;  // in the parent's space
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float shearX = 0, shearY = 0;
    BoneInherit inherit = BoneInherit::Normal;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color4F color;
    int attachment = -1;  // setup attachment (index into attachments()), -1 for none
    SlotBlend blend = SlotBlend::Normal;
};

// A textured rectangle fixed to its slot's bone.
struct RegionAttachment {
    std::string name;
    int page = 0;  // atlas page whose texture it draws
    // Bottom-left, top-left, top-right, bottom-right of the stored image in the bone's space,
    // already trimmed, rotated and offset.
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> uvs;  // matching texture coordinates, v down the page
    Color4F color;
};

class SkeletonData : public Ref {
public:
    // Parses skeleton JSON (format versions 3.7 to 4.2) and binds its region attachments to the
    // atlas, lengths multiplied by `scale`. Null with one warning naming `sourceName` and the
    // fault (parse position, element and field) when the text is malformed. Attachments that
    // cannot be drawn (meshes, missing regions) are skipped with a warning each.
    static SkeletonData* parse(std::string_view json, SkeletonAtlas& atlas, float scale,
                               std::string_view sourceName);

    const std::string& name() const { return name_; }
    const SkeletonAtlas& atlas() const { return *atlas_; }
    // Parents come before their children.
    const std::vector<BoneData>& bones() const { return bones_; }
    // In setup draw order, first drawn first.
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<RegionAttachment>& attachments() const { return attachments_; }
    const std::vector<SkeletonAnimation>& animations() const { return animations_; }

    // Index of the named bone or slot, -1 if none; the animation or null.
    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    const SkeletonAnimation* findAnimation(std::string_view name) const;

private:
    SkeletonData() = default;
    friend class SkeletonReader;

    std::string name_;
    RefPtr<SkeletonAtlas> atlas_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<RegionAttachment> attachments_;
    std::vector<SkeletonAnimation> animations_;
};

}  // namespace engine
