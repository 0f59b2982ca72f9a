// Skeleton JSON: the setup pose (bones, slots, default skin, region attachments) and the entry
// point that turns a parse or field fault into one warning.
#include <engine/SkeletonData.h>

#include <engine/Log.h>

#include "skeleton/SkeletonReader.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

// Skins under other names are passed over, so attachments found only there cannot be shown.
constexpr const char* kDefaultSkin = "default";
// Longer frame numbers than this come only from broken files.
constexpr int kMaxSequenceDigits = 16;

// Gives the label used in messages: kind "bone" and name "hip" become bone 'hip'.
std::string quoted(std::string_view kind, std::string_view name) {
    return std::string(kind) + " '" + std::string(name) + "'";
}

// An unknown mode fails the whole skeleton instead of falling back to Normal. The function has no
// return after failField, so that call must throw.
BoneInherit parseInherit(const std::string& mode, std::string_view where) {
    if (mode == "normal") return BoneInherit::Normal;
    if (mode == "onlyTranslation") return BoneInherit::OnlyTranslation;
    if (mode == "noRotationOrReflection") return BoneInherit::NoRotationOrReflection;
    if (mode == "noScale") return BoneInherit::NoScale;
    if (mode == "noScaleOrReflection") return BoneInherit::NoScaleOrReflection;
    failField(where, "inherit", "unknown mode '" + mode + "'");
}

SlotBlend parseBlend(const std::string& blend, std::string_view where) {
    if (blend == "normal") return SlotBlend::Normal;
    if (blend == "additive") return SlotBlend::Additive;
    if (blend == "multiply") return SlotBlend::Multiply;
    if (blend == "screen") return SlotBlend::Screen;
    failField(where, "blend", "unknown blend '" + blend + "'");
}

// Turns counter-clockwise with y pointing up: (1, 0) by 90 degrees becomes (0, 1).
Vec2 rotated(Vec2 p, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {p.x * cosine - p.y * sine, p.x * sine + p.y * cosine};
}

// The region name of a sequence's setup frame: path + zero-padded frame number.
std::string sequenceFrame(const std::string& path, const Json& sequence, std::string_view where) {
    // With path "run/", start 1, setup 2 and digits 4, the number is 3, padded to "0003", and the
    // region is "run/0003".
    const int start = integer(sequence, "start", 1, where);
    const int setup = integer(sequence, "setup", 0, where);
    // The clamp turns a negative width into no padding and keeps a broken file from asking for a
    // huge string.
    const int digits = std::clamp(integer(sequence, "digits", 0, where), 0, kMaxSequenceDigits);
    // Added as long long because two large int values from the file could overflow an int.
    std::string frame = std::to_string(static_cast<long long>(start) + setup);
    // The width is a minimum: frame 1234 with digits 2 stays "1234".
    if (static_cast<int>(frame.size()) < digits) {
        frame.insert(0, static_cast<std::size_t>(digits) - frame.size(), '0');
    }
    return path + frame;
}

}  // namespace

// The order matters, as later sections look up names from earlier ones: slots need bones, skins
// need slots, setup attachments need the skin, and animation event keys are checked against the
// declared events. A fault throws midway and leaves the data half filled, so the caller must
// discard it.
void SkeletonReader::read(const Json& root) {
    if (!root.is_object()) throw SkeletonError("the file is not a JSON object");
    readVersion(root);
    readBones(arrayOf(member(root, "bones"), "bones"));
    readSlots(arrayOf(member(root, "slots"), "slots"));
    if (const Json* skins = member(root, "skins")) readSkins(*skins);
    resolveSetupAttachments();
    readEvents(objectOf(member(root, "events"), "events"));
    // The first non-empty section is enough to warn; the break keeps a file with several kinds of
    // constraint to one message.
    for (const char* constraint : {"ik", "transform", "path", "physics"}) {
        const Json* section = member(root, constraint);
        if (section && !section->empty()) {
            logWarning(warningPrefix() + "constraints (ik, transform, path, physics) are ignored");
            break;
        }
    }
    for (const auto& [name, animation] :
         objectOf(member(root, "animations"), "animations").items()) {
        readAnimation(name, animation);
    }
}

void SkeletonReader::readVersion(const Json& root) {
    const Json& skeleton = objectOf(member(root, "skeleton"), "skeleton");
    const std::string version = text(skeleton, "spine", "", "skeleton");
    // Files without a version are taken as the current format.
    legacy_ = !version.empty() && version[0] >= '0' && version[0] <= '3' &&
              (version.size() == 1 || version[1] == '.');
}

// A parent must be listed before its children, because names are looked up among the bones read so
// far. This also rules out cycles and a bone being its own parent, and
// SkeletonPose::updateWorldTransform relies on it to finish in one pass.
void SkeletonReader::readBones(const Json& bones) {
    for (const Json& bone : bones) {
        // Until the name is known, faults are reported by position, such as "bone #3"; after that
        // by name.
        std::string where = "bone #" + std::to_string(data_.bones_.size());
        BoneData b;
        b.name = requiredText(bone, "name", where);
        where = quoted("bone", b.name);
        // A missing parent and an explicit null both make a root bone, which keeps a negative
        // parent index.
        if (const Json* parent = member(bone, "parent"); parent && !parent->is_null()) {
            const std::string parentName = text(bone, "parent", "", where);
            b.parent = boneIndex(parentName);
            if (b.parent < 0) {
                failField(where, "parent",
                          "bone '" + parentName + "' not found among the bones before it");
            }
        }
        // The load scale applies to lengths and positions. Rotation, scale factors and shear do
        // not depend on the size of the skeleton, so they are read unchanged.
        b.length = number(bone, "length", 0, where) * scale_;
        b.x = number(bone, "x", 0, where) * scale_;
        b.y = number(bone, "y", 0, where) * scale_;
        b.rotation = number(bone, "rotation", 0, where);
        b.scaleX = number(bone, "scaleX", 1, where);
        b.scaleY = number(bone, "scaleY", 1, where);
        b.shearX = number(bone, "shearX", 0, where);
        b.shearY = number(bone, "shearY", 0, where);
        // The mode may be stored under either key; "inherit" wins when both are present.
        const char* inheritKey = member(bone, "inherit") ? "inherit" : "transform";
        b.inherit = parseInherit(text(bone, inheritKey, "normal", where), where);
        // The size before the push is the index this bone will get, so the name must be registered
        // first. It must also happen before the move below, which may empty b.name.
        if (!bones_.try_emplace(b.name, static_cast<int>(data_.bones_.size())).second) {
            throw SkeletonError(where + " is listed twice");
        }
        data_.bones_.push_back(std::move(b));
    }
}

// Slots keep their file order, and a slot's index is used throughout to address its setup
// attachment, its skin entries and its state in a pose.
void SkeletonReader::readSlots(const Json& slots) {
    for (const Json& slot : slots) {
        std::string where = "slot #" + std::to_string(data_.slots_.size());
        SlotData s;
        s.name = requiredText(slot, "name", where);
        where = quoted("slot", s.name);
        const std::string bone = requiredText(slot, "bone", where);
        s.bone = boneIndex(bone);
        if (s.bone < 0) failField(where, "bone", "bone '" + bone + "' not found");
        s.color = color(slot, "color", {}, where);
        s.blend = parseBlend(text(slot, "blend", "normal", where), where);
        // "dark" (two-colour tint) is not drawn: the light colour alone tints.
        if (!slots_.try_emplace(s.name, static_cast<int>(data_.slots_.size())).second) {
            throw SkeletonError(where + " is listed twice");
        }
        // The name cannot be resolved yet because the skin is read later. One entry is pushed for
        // every slot, empty when it shows nothing, so that indices match data_.slots_.
        setupAttachments_.push_back(text(slot, "attachment", "", where));
        data_.slots_.push_back(std::move(s));
    }
    // Done even when the file has no skins, because attachmentIndex indexes this vector by slot
    // without a check.
    skin_.resize(data_.slots_.size());
}

void SkeletonReader::readSkins(const Json& skins) {
    // 3.8 and later: an array of named skins; 3.7 and older: an object of skins by name.
    if (skins.is_object()) {
        if (const Json* skin = member(skins, kDefaultSkin))
            readSkin(objectOf(skin, "skin 'default'"));
        // An object without a default skin is accepted and leaves the key maps empty; setup
        // attachments that name a key then get a warning and -1.
        return;
    }
    for (const Json& skin : arrayOf(&skins, "skins")) {
        if (text(skin, "name", "", "skin") == kDefaultSkin) {
            readSkin(objectOf(member(skin, "attachments"), "skin 'default' attachments"));
        }
    }
}

// The outer keys are slot names and the inner keys are the names by which setup poses and
// timelines refer to an attachment. An unknown slot is a fault, not something to skip.
void SkeletonReader::readSkin(const Json& attachments) {
    for (const auto& [slotName, entries] : attachments.items()) {
        const int slot = slotIndex(slotName);
        if (slot < 0) throw SkeletonError("skin 'default': slot '" + slotName + "' not found");
        for (const auto& [key, attachment] :
             objectOf(&entries, quoted("skin slot", slotName)).items()) {
            readAttachment(slot, key, attachment);
        }
    }
}

void SkeletonReader::readAttachment(int slot, const std::string& key, const Json& attachment) {
    const std::string& slotName = data_.slots_[static_cast<std::size_t>(slot)].name;
    const std::string where = quoted("attachment", key) + " of slot '" + slotName + "'";
    if (!attachment.is_object()) throw SkeletonError(where + ": expected an object");
    auto& keys = skin_[static_cast<std::size_t>(slot)];
    // Registered as -1 before anything can return early. A skipped attachment is thus known but
    // not drawn, and attachmentIndex returns -1 for it without the warning given for a missing
    // key. The real index replaces it at the end.
    keys[key] = -1;
    const std::string type = text(attachment, "type", "region", where);
    if (type == "mesh" || type == "linkedmesh") {
        logWarning(warningPrefix() + where + " is a mesh, which is not drawn");
        return;
    }
    // These types carry no image, so they are passed over without a warning.
    if (type == "boundingbox" || type == "path" || type == "point" || type == "clipping") return;
    if (type != "region") {
        logWarning(warningPrefix() + where + " has unknown type '" + type + "'; skipped");
        return;
    }

    // The region name falls back in steps: "path", else "name", else the skin key. An attachment
    // under key "arm" with neither field looks for region "arm".
    const std::string name = text(attachment, "name", key, where);
    std::string path = text(attachment, "path", name, where);
    if (const Json* sequence = member(attachment, "sequence"); sequence && sequence->is_object()) {
        path = sequenceFrame(path, *sequence, where);
    }
    const float x = number(attachment, "x", 0, where) * scale_;
    const float y = number(attachment, "y", 0, where) * scale_;
    const float rotation = number(attachment, "rotation", 0, where);
    const float scaleX = number(attachment, "scaleX", 1, where);
    const float scaleY = number(attachment, "scaleY", 1, where);
    // Checked separately because number() would quietly use its default of 0, giving an attachment
    // with no area.
    if (!member(attachment, "width") || !member(attachment, "height")) {
        throw SkeletonError(where + ": width and height are required");
    }
    const float width = number(attachment, "width", 0, where) * scale_;
    const float height = number(attachment, "height", 0, where) * scale_;
    const Color4F tint = color(attachment, "color", {}, where);

    const SkeletonAtlas& atlas = *data_.atlas_;
    const AtlasRegion* region = atlas.findRegion(path);
    // A missing image costs one attachment and a warning, while the rest of the skeleton still
    // loads.
    if (!region) {
        logWarning(warningPrefix() + where + ": region '" + path + "' not found in atlas " +
                   atlas.name());
        return;
    }
    // Both sizes are divisors below.
    if (region->originalWidth <= 0 || region->originalHeight <= 0) {
        logWarning(warningPrefix() + where + ": region '" + path + "' has no size");
        return;
    }
    // The stored part of the image, placed where it sat in the untrimmed original.
    const float kx = width / static_cast<float>(region->originalWidth) * scaleX;
    const float ky = height / static_cast<float>(region->originalHeight) * scaleY;
    // With width 100, original width 50 and scaleX 1, kx is 2. A stored part 40 wide at offset 5
    // then runs from -50 + 10 = -40 to -40 + 80 = 40, so the trimmed margins stay empty and the
    // image remains centred.
    const float left = -width / 2 * scaleX + static_cast<float>(region->offsetX) * kx;
    const float bottom = -height / 2 * scaleY + static_cast<float>(region->offsetY) * ky;
    const float right = left + static_cast<float>(region->width) * kx;
    const float top = bottom + static_cast<float>(region->height) * ky;
    RegionAttachment a{.name = name,
                       .page = region->page,
                       .corners = {},
                       .uvs = atlas.cornerUvs(*region),
                       .color = tint};
    // For positive scales the order is bottom-left, top-left, top-right, bottom-right. A negative
    // scale swaps sides and mirrors the image.
    const Vec2 local[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    // Rotation comes before the offset, so the image turns about its own untrimmed centre and not
    // about the point that x and y are measured from.
    for (std::size_t i = 0; i < 4; ++i) a.corners[i] = rotated(local[i], rotation) + Vec2{x, y};
    keys[key] = static_cast<int>(data_.attachments_.size());
    data_.attachments_.push_back(std::move(a));
}

// Must run after the skins are read. A slot whose setup name is empty is left as it was; a name
// that was skipped or is missing gives -1.
void SkeletonReader::resolveSetupAttachments() {
    for (std::size_t slot = 0; slot < data_.slots_.size(); ++slot) {
        if (setupAttachments_[slot].empty()) continue;
        data_.slots_[slot].attachment =
            attachmentIndex(static_cast<int>(slot), setupAttachments_[slot],
                            quoted("slot", data_.slots_[slot].name));
    }
}

int SkeletonReader::attachmentIndex(int slot, std::string_view key, std::string_view where) const {
    const auto& keys = skin_[static_cast<std::size_t>(slot)];
    const auto found = keys.find(std::string(key));
    if (found != keys.end()) return found->second;
    logWarning(warningPrefix() + std::string(where) + ": attachment '" + std::string(key) +
               "' is not in the default skin");
    return -1;
}

// Just the names are kept, for checking the event keys of animations.
void SkeletonReader::readEvents(const Json& events) {
    for (const auto& [name, event] : events.items()) events_.insert(name);
}

// Returns -1 for an unknown name. While readBones runs, that includes bones further down the file.
int SkeletonReader::boneIndex(std::string_view name) const {
    const auto found = bones_.find(std::string(name));
    return found == bones_.end() ? -1 : found->second;
}

int SkeletonReader::slotIndex(std::string_view name) const {
    const auto found = slots_.find(std::string(name));
    return found == slots_.end() ? -1 : found->second;
}

// The result is autoreleased, so a caller that wants to keep it must take its own reference. On
// failure the half-filled object is left to the autorelease pool and null is returned.
SkeletonData* SkeletonData::parse(std::string_view json, SkeletonAtlas& atlas, float scale,
                                  std::string_view sourceName) {
    auto* data = autoreleased(new SkeletonData());
    // Name and atlas must be set before reading starts: warnings use the name, and region
    // attachments are looked up in the atlas.
    data->name_ = std::string(sourceName);
    data->atlas_ = &atlas;
    // Both kinds of fault become one warning and a null result. Other exceptions pass through to
    // the caller.
    try {
        SkeletonReader(*data, scale).read(Json::parse(json));
    } catch (const Json::exception& error) {
        // Parse errors name the line and column.
        logWarning("skeleton " + data->name_ + ": " + error.what());
        return nullptr;
    } catch (const SkeletonError& error) {
        logWarning("skeleton " + data->name_ + ": " + error.what());
        return nullptr;
    }
    return data;
}

// A linear search by name returning an index, or -1 if there is none. Code that needs the same
// bone often should keep the index.
int SkeletonData::findBone(std::string_view name) const {
    const auto found = std::find_if(bones_.begin(), bones_.end(),
                                    [&](const BoneData& b) { return b.name == name; });
    return found == bones_.end() ? -1 : static_cast<int>(found - bones_.begin());
}

int SkeletonData::findSlot(std::string_view name) const {
    const auto found = std::find_if(slots_.begin(), slots_.end(),
                                    [&](const SlotData& s) { return s.name == name; });
    return found == slots_.end() ? -1 : static_cast<int>(found - slots_.begin());
}

// The pointer refers to an element of animations_, so it is valid no longer than this definition.
// Null means there is no such animation.
const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = std::find_if(animations_.begin(), animations_.end(),
                                    [&](const SkeletonAnimation& a) { return a.name == name; });
    return found == animations_.end() ? nullptr : &*found;
}

}  // namespace engine
