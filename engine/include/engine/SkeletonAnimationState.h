// SkeletonAnimationState: the tracks that play a skeleton's animations. Each track has a current
// entry and a queue; tracks apply in ascending order, a higher one overriding what it keys.
// Owned by its Skeleton node, which advances it each frame. Seconds throughout; switching is
// instant (no cross-fade).
#pragma once

#include <engine/SkeletonAnimation.h>
#include <engine/SkeletonPose.h>

#include <deque>
#include <vector>

namespace engine {

struct TrackEntry {
    const SkeletonAnimation* animation = nullptr;
    bool loop = false;
    // Queued: seconds after the previous entry starts at which this one starts. Current: seconds
    // still to wait before it starts playing.
    float delay = 0;
    float trackTime = 0;   // seconds played
    bool applied = false;  // has set the pose at least once

    // The animation's time: wrapped when looping, else held at the end once finished.
    float animationTime() const;
    // When a following entry queued with delay <= 0 starts, in this entry's track time: the end
    // of a non-looping animation (or now, past it), the end of the current cycle when looping.
    float trackEnd() const;
};

class SkeletonAnimationState {
public:
    static constexpr int kMaxTracks = 16;

    // Plays the animation on the track at once, dropping the track's queue. False (with a
    // warning, nothing changed) for a track outside 0 .. kMaxTracks - 1.
    bool setAnimation(int track, const SkeletonAnimation& animation, bool loop);
    // Queues the animation after the track's last entry. A delay > 0 counts from the start of
    // that entry; a delay <= 0 is added to that entry's end (so 0 starts it exactly when the
    // entry before it ends), never earlier than its start. On an empty track it plays at once,
    // after `delay` if positive.
    bool addAnimation(int track, const SkeletonAnimation& animation, bool loop, float delay);

    // Advances every track; a queued entry whose time has come becomes current and takes the
    // overshoot as its track time (several may pass in one long step).
    void update(float dt);
    // Sets the pose from every track's current entry, after returning what replaced entries had
    // keyed to the setup pose. Bones start from the setup pose each time.
    void apply(SkeletonPose& pose);

    // The track's current entry, null if none; valid until the state next changes.
    const TrackEntry* current(int track) const;
    std::size_t queued(int track) const;

private:
    struct Track {
        bool hasCurrent = false;
        TrackEntry current;
        std::deque<TrackEntry> queue;
    };

    Track* trackFor(int track);
    void replaceCurrent(Track& track, const TrackEntry& entry);

    std::vector<Track> tracks_;
    // Animations that were applied and then replaced: what they keyed returns to the setup pose.
    std::vector<const SkeletonAnimation*> replaced_;
};

}  // namespace engine
