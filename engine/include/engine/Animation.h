// Frame animation from image files: Animation is the list of frames (textures loaded through
// the texture cache when it is made), the seconds each frame shows and the number of loops;
// Animate is the action that shows them in turn on a Sprite. Nothing is restored at the end: the
// sprite keeps the last frame.
#pragma once

#include <engine/Action.h>
#include <engine/Ref.h>
#include <engine/Texture.h>

#include <string>
#include <vector>

namespace engine {

class Animation : public Ref {
public:
    struct Frame {
        std::string file;
        RefPtr<Texture> texture;  // null when the file is missing: that frame shows nothing
    };

    // Returns an autoreleased animation of the files in order.
    static Animation* create(std::vector<std::string> files, float delayPerFrame,
                             unsigned loops = 1);

    const std::vector<Frame>& frames() const { return frames_; }
    float delayPerFrame() const { return delay_; }
    unsigned loops() const { return loops_; }
    // Seconds for all frames of all loops.
    float duration() const;

private:
    Animation(std::vector<Frame> frames, float delayPerFrame, unsigned loops);

    std::vector<Frame> frames_;
    float delay_;
    unsigned loops_;
};

class Animate final : public IntervalAction {
public:
    // Returns an autoreleased action playing the animation on its target (a Sprite; on any
    // other node it does nothing).
    static Animate* create(Animation* animation);

    void start(Node* target) override;
    void update(float t) override;

private:
    explicit Animate(Animation* animation);

    RefPtr<Animation> animation_;
    long shown_ = -1;  // index of the frame on the sprite, -1 before the first
};

}  // namespace engine
