// Skeleton JSON: animations. Keys are sorted by time (stably) and every curve is turned into the
// absolute form, so one evaluator serves the normalised curves of 3.x files and those of 4.x.
#include "skeleton/SkeletonReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Turns one animation object of a skeleton file into timelines that can be sampled by time.
// readAnimation hands each section to its own reader, and the bone and slot readers pass every key
// array they recognise to readKeys with a small callback that extracts the channel values. Names
// are looked up among the bones, slots and events the reader already knows, so those must be
// loaded before any animation. Timelines of unknown kinds are skipped, while unknown bones, slots
// or events and malformed fields throw SkeletonError.
constexpr int kMaxChannels = 4;
// Deepest place key arrays sit in an animation
// (attachments.<skin>.<slot>.<attachment>.deform = [keys]).
constexpr int kMaxKeyDepth = 6;

float keyTime(const Json& key, std::string_view where) {
    // A key without a time counts as time 0.
    const float time = number(key, "time", 0, where);
    if (time < 0) failField(where, "time", "a key time cannot be negative");
    return time;
}

// The latest "time" of the key arrays anywhere under `section`.
float latestKeyTime(const Json& section, int depth = 0) {
    if (depth > kMaxKeyDepth) return 0;
    float latest = 0;
    if (section.is_object()) {
        for (const Json& value : section)
            latest = std::max(latest, latestKeyTime(value, depth + 1));
    } else if (section.is_array()) {
        for (const Json& key : section) {
            const Json* time = member(key, "time");
            if (time && time->is_number()) {
                const double t = time->get<double>();
                if (std::isfinite(t) && t > latest && t <= std::numeric_limits<float>::max()) {
                    latest = static_cast<float>(t);
                }
            }
        }
    }
    return latest;
}

// [-180, 180): the shortest turn.
float wrapDegrees(float degrees) {
    return degrees - 360 * std::floor((degrees + 180) / 360);
}

// The timeline kind of that name in a table, or null.
template <class Kind, std::size_t N>
const Kind* findKind(const Kind (&kinds)[N], std::string_view name) {
    for (const Kind& kind : kinds) {
        // The result points into the caller's table and is good only as long as that table lives.
        if (name == kind.name) return &kind;
    }
    return nullptr;
}

// One key before sorting. It keeps a pointer to its JSON because the curve can be read only once
// the next key in time order is known; the key array must therefore outlive it.
struct RawKey {
    float time = 0;
    std::array<float, kMaxChannels> values{};
    const Json* json = nullptr;
};

// Reader of the numeric field(s) of a key, in channel order, each with its default and scale.
struct Fields {
    // A single-channel kind leaves the second name null, which is never read because the value
    // reader stops at the number of channels.
    std::array<const char*, 2> names;
    float fallback;
    float scale;
};

}  // namespace

void SkeletonReader::readAnimation(const std::string& name, const Json& json) {
    const std::string where = "animation '" + name + "'";
    if (!json.is_object()) throw SkeletonError(where + ": expected an object");
    SkeletonAnimation animation;
    animation.name = name;
    // A missing section comes back as a shared empty object or array, so the readers simply find
    // nothing to do.
    readBoneTimelines(animation, objectOf(member(json, "bones"), where + " bones"));
    readSlotTimelines(animation, objectOf(member(json, "slots"), where + " slots"));
    const Json* drawOrder = member(json, "drawOrder");
    // The lower-case spelling is consulted only when the camel-case one is absent.
    if (!drawOrder) drawOrder = member(json, "draworder");
    if (drawOrder) readDrawOrder(animation, arrayOf(drawOrder, where + " drawOrder"));

    // Events are only checked here; no event timeline is stored in the animation.
    checkEventKeys(arrayOf(member(json, "events"), where + " events"), where);
    // Over every key array, the sections and timelines this runtime does not play included.
    animation.duration = latestKeyTime(json);
    // Appended last, so an error in any section leaves the list without a half-read animation.
    data_.animations_.push_back(std::move(animation));
}

void SkeletonReader::readBoneTimelines(SkeletonAnimation& animation, const Json& bones) {
    struct Kind {
        const char* name;
        BoneProperty first;
        int channels;
        Fields fields;
    };
    const Kind kinds[] = {
        {"translate", BoneProperty::X, 2, {{"x", "y"}, 0, scale_}},
        {"translatex", BoneProperty::X, 1, {{"value", nullptr}, 0, scale_}},
        {"translatey", BoneProperty::Y, 1, {{"value", nullptr}, 0, scale_}},
        {"scale", BoneProperty::ScaleX, 2, {{"x", "y"}, 1, 1}},
        {"scalex", BoneProperty::ScaleX, 1, {{"value", nullptr}, 1, 1}},
        {"scaley", BoneProperty::ScaleY, 1, {{"value", nullptr}, 1, 1}},
        {"shear", BoneProperty::ShearX, 2, {{"x", "y"}, 0, 1}},
        {"shearx", BoneProperty::ShearX, 1, {{"value", nullptr}, 0, 1}},
        {"sheary", BoneProperty::ShearY, 1, {{"value", nullptr}, 0, 1}},
    };
    for (const auto& [boneName, timelines] : bones.items()) {
        const int bone = boneIndex(boneName);
        const std::string where = "animation '" + animation.name + "' bone '" + boneName + "'";
        if (bone < 0) throw SkeletonError(where + ": no such bone");
        for (const auto& [timelineName, keys] : objectOf(&timelines, where).items()) {
            const std::string at = where + " " + timelineName;
            const Json& list = arrayOf(&keys, at);
            if (list.empty()) continue;
            if (timelineName == "rotate") {
                // 3.x keys the angle as "angle", 4.x as "value".
                ValueReader read = [&](const Json& key, std::span<float> out) {
                    out[0] = number(key, member(key, "value") ? "value" : "angle", 0, at);
                };
                animation.bones.push_back(
                    {bone, BoneProperty::Rotation, readKeys(list, 1, read, at, true)});
                continue;
            }
            const Kind* kind = findKind(kinds, timelineName);
            if (!kind) continue;  // inherit (4.2), and names this runtime does not know
            const Fields fields = kind->fields;
            ValueReader read = [&](const Json& key, std::span<float> out) {
                for (std::size_t j = 0; j < out.size(); ++j) {
                    out[j] = number(key, fields.names[j], fields.fallback, at) * fields.scale;
                }
            };
            animation.bones.push_back(
                {bone, kind->first, readKeys(list, kind->channels, read, at, false)});
        }
    }
}

void SkeletonReader::readSlotTimelines(SkeletonAnimation& animation, const Json& slots) {
    struct Kind {
        const char* name;
        const char* field;
        int firstChannel;
        int channels;
    };
    // The two-colour kinds tint with their light colour; the dark one is not drawn.
    const Kind kinds[] = {
        {"color", "color", 0, 4}, {"rgba", "color", 0, 4},     {"rgb", "color", 0, 3},
        {"alpha", "value", 3, 1}, {"twoColor", "light", 0, 4}, {"rgba2", "light", 0, 4},
        {"rgb2", "light", 0, 3},
    };
    for (const auto& [slotName, timelines] : slots.items()) {
        const int slot = slotIndex(slotName);
        const std::string where = "animation '" + animation.name + "' slot '" + slotName + "'";
        if (slot < 0) throw SkeletonError(where + ": no such slot");
        for (const auto& [timelineName, keys] : objectOf(&timelines, where).items()) {
            const std::string at = where + " " + timelineName;
            const Json& list = arrayOf(&keys, at);
            if (list.empty()) continue;
            if (timelineName == "attachment") {
                animation.attachments.push_back(readAttachmentKeys(slot, list, at));
                continue;
            }
            const Kind* kind = findKind(kinds, timelineName);
            if (!kind) continue;
            const char* field = kind->field;
            ValueReader read;
            if (kind->channels == 1) {
                read = [&](const Json& key, std::span<float> out) {
                    out[0] = number(key, field, 0, at);
                };
            } else {
                read = [&](const Json& key, std::span<float> out) {
                    const Color4F c = color(key, field, {}, at);
                    const float channels[4] = {c.r, c.g, c.b, c.a};
                    std::copy_n(channels, out.size(), out.begin());
                };
            }
            animation.colors.push_back(
                {slot, kind->firstChannel, readKeys(list, kind->channels, read, at, false)});
        }
    }
}

AttachmentTimeline SkeletonReader::readAttachmentKeys(int slot, const Json& keys,
                                                      std::string_view where) {
    std::vector<std::pair<float, int>> sorted;
    for (const Json& key : keys) {
        const std::string name = text(key, "name", "", where);
        sorted.emplace_back(keyTime(key, where),
                            name.empty() ? -1 : attachmentIndex(slot, name, where));
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    AttachmentTimeline timeline;
    timeline.slot = slot;
    for (const auto& [time, attachment] : sorted) {
        timeline.times.push_back(time);
        timeline.attachments.push_back(attachment);
    }
    return timeline;
}

void SkeletonReader::readDrawOrder(SkeletonAnimation& animation, const Json& keys) {
    const std::string where = "animation '" + animation.name + "' drawOrder";
    const auto slotCount = data_.slots_.size();
    std::vector<std::pair<float, std::vector<int>>> sorted;
    for (const Json& key : keys) {
        const float time = keyTime(key, where);
        const Json& offsets = arrayOf(member(key, "offsets"), where + " offsets");
        if (offsets.empty()) {
            sorted.emplace_back(time, std::vector<int>());
            continue;
        }
        // Listed slots move from their setup index by their offset; the others fill the gaps
        // in setup order.
        std::vector<int> order(slotCount, -1);
        std::vector<int> unchanged;
        std::size_t original = 0;
        for (const Json& entry : offsets) {
            const std::string name = requiredText(entry, "slot", where);
            const int slot = slotIndex(name);
            if (slot < 0) throw SkeletonError(where + ": slot '" + name + "' not found");
            const auto index = static_cast<std::size_t>(slot);
            if (index < original) throw SkeletonError(where + ": offsets are not in slot order");
            while (original < index) unchanged.push_back(static_cast<int>(original++));
            const long long target =
                static_cast<long long>(original) + integer(entry, "offset", 0, where);
            if (target < 0 || target >= static_cast<long long>(slotCount) ||
                order[static_cast<std::size_t>(target)] != -1) {
                throw SkeletonError(where + ": offset of slot '" + name + "' is out of range");
            }
            order[static_cast<std::size_t>(target)] = static_cast<int>(original++);
        }
        while (original < slotCount) unchanged.push_back(static_cast<int>(original++));
        for (auto i = slotCount; i-- > 0;) {
            if (order[i] == -1) {
                order[i] = unchanged.back();
                unchanged.pop_back();
            }
        }
        sorted.emplace_back(time, std::move(order));
    }
    if (sorted.empty()) return;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    DrawOrderTimeline timeline;
    for (auto& [time, order] : sorted) {
        timeline.times.push_back(time);
        timeline.orders.push_back(std::move(order));
    }
    animation.drawOrder.push_back(std::move(timeline));
}

void SkeletonReader::checkEventKeys(const Json& keys, std::string_view where) {
    for (const Json& key : keys) {
        const std::string name = requiredText(key, "name", where);
        if (!events_.contains(name)) {
            throw SkeletonError(std::string(where) + ": event '" + name + "' is not declared");
        }
        // Called only for its check: a negative or non-numeric time throws.
        keyTime(key, where);
    }
}

KeyedValues SkeletonReader::readKeys(const Json& keys, int channels, const ValueReader& values,
                                     std::string_view where, bool angles) {
    const auto n = static_cast<std::size_t>(channels);
    std::vector<RawKey> raw;
    raw.reserve(keys.size());
    for (const Json& key : keys) {
        RawKey k{.time = keyTime(key, where), .json = &key};
        values(key, std::span<float>(k.values.data(), n));
        raw.push_back(k);
    }
    std::stable_sort(raw.begin(), raw.end(),
                     [](const RawKey& a, const RawKey& b) { return a.time < b.time; });
    // 3.x turns the short way between rotation keys: unwrap the angles so plain interpolation
    // does the same.
    if (angles && legacy_) {
        for (std::size_t k = 1; k < raw.size(); ++k) {
            raw[k].values[0] =
                raw[k - 1].values[0] + wrapDegrees(raw[k].values[0] - raw[k - 1].values[0]);
        }
    }

    KeyedValues result;
    result.channels = channels;
    for (std::size_t k = 0; k < raw.size(); ++k) {
        result.times.push_back(raw[k].time);
        result.values.insert(result.values.end(), raw[k].values.begin(),
                             raw[k].values.begin() + channels);
        std::array<Curve, kMaxChannels> curves{};
        const Json* curve = k + 1 < raw.size() ? member(*raw[k].json, "curve") : nullptr;
        if (curve && curve->is_string()) {
            if (*curve != "stepped") failField(where, "curve", "unknown curve " + curve->dump());
            curves.fill({.kind = CurveKind::Stepped});
        } else if (curve) {
            const RawKey& next = raw[k + 1];
            // Normalised (3.x): one curve for all channels from (0, 0) to (1, 1).
            std::array<float, 4> normalised{};
            bool isNormalised = true;
            if (curve->is_number()) {
                normalised = {
                    number(*raw[k].json, "curve", 0, where), number(*raw[k].json, "c2", 0, where),
                    number(*raw[k].json, "c3", 1, where), number(*raw[k].json, "c4", 1, where)};
            } else if (curve->is_array() && legacy_) {
                if (curve->size() != 4) failField(where, "curve", "expected 4 numbers");
                for (std::size_t i = 0; i < 4; ++i) normalised[i] = numberAt(*curve, i, where);
            } else if (curve->is_array()) {
                if (curve->size() != 4 * n) {
                    failField(where, "curve", "expected " + std::to_string(4 * n) + " numbers");
                }
                isNormalised = false;
                for (std::size_t j = 0; j < n; ++j) {
                    curves[j] = {CurveKind::Bezier, numberAt(*curve, 4 * j, where),
                                 numberAt(*curve, 4 * j + 1, where),
                                 numberAt(*curve, 4 * j + 2, where),
                                 numberAt(*curve, 4 * j + 3, where)};
                }
            } else {
                failField(where, "curve", "expected \"stepped\", a number or an array");
            }
            if (isNormalised) {
                const float t0 = raw[k].time;
                const float dt = next.time - t0;
                for (std::size_t j = 0; j < n; ++j) {
                    const float v0 = raw[k].values[j];
                    const float dv = next.values[j] - v0;
                    curves[j] = {CurveKind::Bezier, t0 + normalised[0] * dt,
                                 v0 + normalised[1] * dv, t0 + normalised[2] * dt,
                                 v0 + normalised[3] * dv};
                }
            }
        }
        result.curves.insert(result.curves.end(), curves.begin(), curves.begin() + channels);
    }
    return result;
}

}  // namespace engine
