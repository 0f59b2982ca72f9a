// SkeletonReader: fills a SkeletonData from parsed skeleton JSON. The setup pose (bones, slots,
// default skin) is read in SkeletonJson.cpp, the animations in AnimationJson.cpp. Faults throw
// SkeletonError; what can be skipped is warned about and skipped.
#pragma once

#include <engine/SkeletonData.h>

#include "skeleton/JsonFields.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class SkeletonReader {
public:
    SkeletonReader(SkeletonData& data, float scale) : data_(data), scale_(scale) {}
    void read(const Json& root);

private:
    // Reads one key's values into out[0 .. channels).
    using ValueReader = std::function<void(const Json& key, std::span<float> out)>;

    void readVersion(const Json& root);
    void readBones(const Json& bones);
    void readSlots(const Json& slots);
    void readSkins(const Json& skins);
    void readSkin(const Json& attachments);
    void readAttachment(int slot, const std::string& key, const Json& attachment);
    void resolveSetupAttachments();
    void readEvents(const Json& events);
    std::string warningPrefix() const { return "skeleton " + data_.name_ + ": "; }

    void readAnimation(const std::string& name, const Json& animation);
    void readBoneTimelines(SkeletonAnimation& animation, const Json& bones);
    void readSlotTimelines(SkeletonAnimation& animation, const Json& slots);
    void readDrawOrder(SkeletonAnimation& animation, const Json& keys);
    // Events are not fired; their keys are checked against the declared events.
    void checkEventKeys(const Json& keys, std::string_view where);
    AttachmentTimeline readAttachmentKeys(int slot, const Json& keys, std::string_view where);
    KeyedValues readKeys(const Json& keys, int channels, const ValueReader& values,
                         std::string_view where, bool angles);
    // Index in the default skin of the slot's attachment `key`: -1 when it was skipped, or
    // (with a warning) when the skin has no such attachment.
    int attachmentIndex(int slot, std::string_view key, std::string_view where) const;

    int boneIndex(std::string_view name) const;
    int slotIndex(std::string_view name) const;

    SkeletonData& data_;
    float scale_;
    bool legacy_ = false;  // 3.x: normalised curves, rotation keys wrapped to the shortest turn
    std::unordered_map<std::string, int> bones_;
    std::unordered_map<std::string, int> slots_;
    std::vector<std::string> setupAttachments_;               // by slot; empty for none
    std::vector<std::unordered_map<std::string, int>> skin_;  // by slot: key -> attachment
    std::unordered_set<std::string> events_;
};

}  // namespace engine
