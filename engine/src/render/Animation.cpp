// Frame animations: the frame list loaded through the texture cache, and the action showing it.
#include <engine/Animation.h>

#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <algorithm>
#include <cmath>

namespace engine {

// Plays a list of pictures on a sprite. Animation loads the textures up front and holds the
// timing; Animate maps the progress of an interval action to a frame index and touches the sprite
// only when that index changes. A frame without a texture is handed to the sprite by file name
// instead.
Animation* Animation::create(std::vector<std::string> files, float delayPerFrame, unsigned loops) {
    std::vector<Frame> frames;
    frames.reserve(files.size());
    for (std::string& file : files) {
        Texture* texture = TextureCache::instance().get(file);
        frames.push_back({std::move(file), texture});
    }
    return autoreleased(new Animation(std::move(frames), delayPerFrame, loops));
}

Animation::Animation(std::vector<Frame> frames, float delayPerFrame, unsigned loops)
    : frames_(std::move(frames)), delay_(std::max(0.0f, delayPerFrame)), loops_(loops) {}

// Covers all loops: 4 frames of 0.5 s played 3 times last 6 s.
float Animation::duration() const {
    return delay_ * static_cast<float>(frames_.size()) * static_cast<float>(loops_);
}

Animate* Animate::create(Animation* animation) {
    return animation ? autoreleased(new Animate(animation)) : nullptr;
}

// Reads the duration at once, so animation must not be null; create checks that.
Animate::Animate(Animation* animation)
    : IntervalAction(animation->duration()), animation_(animation) {}

void Animate::start(Node* target) {
    IntervalAction::start(target);
    // No frame has this index, so the first update sets a texture even when a restarted action
    // begins on the frame it last showed.
    shown_ = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target());
    const auto& frames = animation_->frames();
    const auto count = static_cast<long>(frames.size());
    const long total = count * static_cast<long>(animation_->loops());
    if (!sprite || total == 0) return;
    // With 4 frames and 2 loops, t 0.5 gives step 4, which is frame 0 of the second loop. At t 1
    // the product is 8; the clamp makes it 7, so the action ends on the last frame and does not
    // wrap to the first.
    const long step =
        std::clamp(static_cast<long>(std::floor(t * static_cast<float>(total))), 0L, total - 1);
    const long index = step % count;
    if (index == shown_) return;
    shown_ = index;
    const Animation::Frame& frame = frames[static_cast<std::size_t>(index)];
    if (frame.texture) {
        sprite->setTexture(frame.texture.get());
    } else {
        sprite->setTexture(frame.file);
    }
}

}  // namespace engine
