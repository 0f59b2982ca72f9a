// Skeleton: a node that plays a skeletal animation from a skeleton JSON file and its atlas. The
// skeleton's origin is the node's origin and its space the node's (y up; the skeleton's angles
// are counter-clockwise inside it, the node's rotation clockwise as for every node). Time
// follows the director's clock from onEnter; the slots' colours multiply with the node's colour
// and displayed opacity. A skeleton whose files are missing or malformed is empty: it draws
// nothing and ignores every call, and is never null.
#pragma once

#include <engine/Node.h>
#include <engine/Renderer.h>
#include <engine/SkeletonAnimationState.h>
#include <engine/SkeletonData.h>
#include <engine/SkeletonPose.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SkeletonOptions {
    std::string json;   // bare name of the skeleton JSON file
    std::string atlas;  // bare name of its atlas
    float scale = 1;    // skeleton units to node units, applied at load
};

class Skeleton : public Node {
public:
    // Returns an autoreleased skeleton in its setup pose, sharing the cached definition.
    static Skeleton* create(SkeletonOptions options);
    // Returns an autoreleased skeleton of the definition (null gives an empty skeleton).
    static Skeleton* createWithData(SkeletonData* data);

    // False for an empty skeleton.
    bool isLoaded() const { return pose_ != nullptr; }

    // --- Animations (names are warned about when unknown, and the call does nothing) ---
    // Plays the animation on the track at once, dropping what was queued there.
    bool setAnimation(int track, std::string_view name, bool loop);
    // Queues the animation on the track: delay 0 starts it when the entry before it ends, a
    // negative delay that many seconds earlier, a positive one that long after that entry started.
    bool addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    const SkeletonAnimation* findAnimation(std::string_view name) const;
    // Seconds; 0 for an unknown name.
    float animationDuration(std::string_view name) const;

    // --- Slots ---
    // The slot, to read or set its colour (alpha 0 hides what it draws); null if none.
    SkeletonSlot* findSlot(std::string_view name);

    // --- For tests and tools ---
    const SkeletonData* data() const { return data_.get(); }
    const SkeletonPose* pose() const { return pose_.get(); }
    const SkeletonAnimationState& state() const { return state_; }

    void onEnter() override;
    // Advances the tracks by dt seconds and poses the skeleton.
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) override;

protected:
    Skeleton() = default;
    ~Skeleton() override;

private:
    void flush(Renderer& renderer, Texture* texture, BlendFunc blend);

    RefPtr<SkeletonData> data_;
    std::unique_ptr<SkeletonPose> pose_;
    SkeletonAnimationState state_;
    std::vector<Quad> batch_;  // reused between frames
};

}  // namespace engine
