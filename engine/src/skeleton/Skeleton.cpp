// The skeleton node: animation by name, slot lookup, and drawing region attachments in batches.
#include <engine/Skeleton.h>

#include <engine/Log.h>
#include <engine/SkeletonCache.h>

#include <cstdint>
#include <string>

namespace engine {
namespace {

// Page textures are premultiplied by the renderer, so these are the premultiplied forms.
BlendFunc blendOf(SlotBlend blend) {
    // Normal breaks out to the return after the switch, which also gives every path a result.
    switch (blend) {
        case SlotBlend::Normal:
            break;
        case SlotBlend::Additive:
            return kBlendAdditive;
        case SlotBlend::Multiply:
            // Source times destination, plus destination times (1 - alpha). A fully transparent
            // premultiplied texel is all zero, so it leaves the destination unchanged.
            return {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha};
        case SlotBlend::Screen:
            // Source plus destination times (1 - source): 0.5 over 0.5 gives 0.75, and the sum
            // never passes 1.
            return {BlendFactor::One, BlendFactor::OneMinusSrcColor};
    }
    return kBlendNormal;
}

// 0..1 to 0..255; out-of-range and NaN channels (from odd curves) clamp.
std::uint8_t toByte(float channel) {
    // NaN fails the first comparison and so becomes 0.
    const float clamped = channel >= 0 ? (channel <= 1 ? channel : 1) : 0;
    // Adding a half rounds to nearest, since the cast truncates: 0.5 becomes 128.
    return static_cast<std::uint8_t>(clamped * 255 + 0.5f);
}

}  // namespace

Skeleton* Skeleton::create(SkeletonOptions options) {
    return createWithData(
        SkeletonCache::instance().get(options.json, options.atlas, options.scale));
}

// Null data still yields a node, but one without a pose. The other methods test pose_ before they
// touch data_, so the two must be set together, and the pose must be built from that same data
// because slot and bone indices are shared between them.
Skeleton* Skeleton::createWithData(SkeletonData* data) {
    auto* skeleton = autoreleased(new Skeleton());
    if (data) {
        skeleton->data_ = data;
        skeleton->pose_ = std::make_unique<SkeletonPose>(*data);
    }
    return skeleton;
}

Skeleton::~Skeleton() = default;

// Without data this returns null silently; with data, an unknown name is also logged. The three
// methods below rely on it for both cases.
const SkeletonAnimation* Skeleton::findAnimation(std::string_view name) const {
    if (!pose_) return nullptr;
    const SkeletonAnimation* animation = data_->findAnimation(name);
    if (!animation) {
        logWarning("skeleton " + data_->name() + " has no animation '" + std::string(name) + "'");
    }
    return animation;
}

bool Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    const SkeletonAnimation* animation = findAnimation(name);
    return animation && state_.setAnimation(track, *animation, loop);
}

bool Skeleton::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonAnimation* animation = findAnimation(name);
    return animation && state_.addAnimation(track, *animation, loop, delay);
}

// A result of 0 can mean an unknown name as well as an animation without length.
float Skeleton::animationDuration(std::string_view name) const {
    const SkeletonAnimation* animation = findAnimation(name);
    return animation ? animation->duration : 0;
}

SkeletonSlot* Skeleton::findSlot(std::string_view name) {
    if (!pose_) return nullptr;
    const int slot = data_->findSlot(name);
    if (slot < 0) {
        logWarning("skeleton " + data_->name() + " has no slot '" + std::string(name) + "'");
        return nullptr;
    }
    // Points into the pose's own slots, so it must not be used after this node is gone.
    return &pose_->slots()[static_cast<std::size_t>(slot)];
}

void Skeleton::onEnter() {
    Node::onEnter();
    if (pose_) scheduleUpdate();
}

// The order matters: time moves first, the tracks then write the pose, and only then are the world
// transforms that draw reads computed from it.
void Skeleton::update(float dt) {
    if (!pose_) return;
    state_.update(dt);
    state_.apply(*pose_);
    pose_->updateWorldTransform();
}

// Walks the slots in draw order and gathers neighbours that share texture and blend into one
// batch. Slots are not regrouped, since that would change what covers what: textures A, A, B, A
// take three draw calls.
void Skeleton::draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) {
    if (!pose_ || opacity == kTransparent) return;
    const Color3B tint = color();
    const float nodeRed = tint.r / 255.0f, nodeGreen = tint.g / 255.0f, nodeBlue = tint.b / 255.0f;
    const float nodeAlpha = opacity / 255.0f;
    const std::vector<AtlasPage>& pages = data_->atlas().pages();
    Texture* runTexture = nullptr;
    BlendFunc runBlend;
    for (const int index : pose_->drawOrder()) {
        const auto slotIndex = static_cast<std::size_t>(index);
        const SkeletonSlot& slot = pose_->slots()[slotIndex];
        if (slot.attachment < 0) continue;
        const RegionAttachment& region =
            data_->attachments()[static_cast<std::size_t>(slot.attachment)];
        Texture* texture = pages[static_cast<std::size_t>(region.page)].texture.get();
        // Node, slot and region alpha multiply, so a zero in one of them hides the quad.
        const float alpha = nodeAlpha * slot.color.a * region.color.a;
        // Missing pages were warned about at load; alpha 0 is how the game hides a slot.
        if (!texture || !(alpha > 0)) continue;
        const SlotData& slotData = data_->slots()[slotIndex];
        const BlendFunc blend = blendOf(slotData.blend);
        // The skips above come first, so a hidden slot between two matching ones does not split
        // their run. runTexture and runBlend mean something only while batch_ is not empty.
        if (!batch_.empty() && (texture != runTexture || blend != runBlend)) {
            flush(renderer, runTexture, runBlend);
        }
        runTexture = texture;
        runBlend = blend;

        const SkeletonBone& bone = pose_->bones()[static_cast<std::size_t>(slotData.bone)];
        // The bone's b and c are passed in swapped places to suit AffineTransform's argument
        // order; corners go from bone space through the node's space to the world.
        const AffineTransform boneToWorld =
            toWorld * AffineTransform{bone.a, bone.c, bone.b, bone.d, bone.worldX, bone.worldY};
        // Premultiplied, as the renderer blends.
        const Color4B shade{toByte(nodeRed * slot.color.r * region.color.r * alpha),
                            toByte(nodeGreen * slot.color.g * region.color.g * alpha),
                            toByte(nodeBlue * slot.color.b * region.color.b * alpha),
                            toByte(alpha)};
        // Positions and texture coordinates are paired by index, so both arrays must list the
        // corners in the same order.
        const auto corner = [&](std::size_t i) {
            return Vertex{boneToWorld.apply(region.corners[i]), region.uvs[i], shade};
        };
        // Attachment corners run BL, TL, TR, BR; a quad's run BL, BR, TL, TR.
        batch_.push_back({{corner(0), corner(3), corner(1), corner(2)}});
    }
    // The last run has no later change of texture or blend to send it out.
    if (!batch_.empty()) flush(renderer, runTexture, runBlend);
}

void Skeleton::flush(Renderer& renderer, Texture* texture, BlendFunc blend) {
    renderer.drawQuads(texture, batch_, blend, globalZOrder());
    // draw takes an empty batch_ to mean that no run is open, so it has to be emptied after each
    // call.
    batch_.clear();
}

}  // namespace engine
