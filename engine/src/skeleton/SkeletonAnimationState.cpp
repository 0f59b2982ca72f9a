// Tracks of queued animations and how they hand over to one another.
#include <engine/SkeletonAnimationState.h>

#include <engine/Log.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

// Plays animations on numbered tracks, each with a current entry and a queue waiting behind it.
// update moves time on and promotes queued entries once their delay is reached; apply then writes
// the current entries into a pose, in rising track order. replaceCurrent notes in replaced_ the
// animations whose effect the next apply has to undo. Entries store the address of the animation
// they are given, so it must outlive them.
float TrackEntry::animationTime() const {
    const float duration = animation->duration;
    // Duration 2 at track time 5 gives 1; the test for a positive duration keeps fmod from
    // dividing by zero.
    if (loop && duration > 0) return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

// The track time at which the present pass ends. A loop of duration 2 at time 5 gives 2 * (1 + 2)
// = 6; a finished or zero-length entry gives its present time.
float TrackEntry::trackEnd() const {
    const float duration = animation->duration;
    if (duration > 0) {
        if (loop) return duration * (1 + std::floor(trackTime / duration));
        if (trackTime < duration) return duration;
    }
    return trackTime;
}

SkeletonAnimationState::Track* SkeletonAnimationState::trackFor(int track) {
    if (track < 0 || track >= kMaxTracks) {
        logWarning("skeleton track " + std::to_string(track) + " is outside 0.." +
                   std::to_string(kMaxTracks - 1) + "; ignored");
        return nullptr;
    }
    // Growing may move the tracks, so a returned pointer should not be kept across another call.
    if (static_cast<std::size_t>(track) >= tracks_.size())
        tracks_.resize(static_cast<std::size_t>(track) + 1);
    return &tracks_[static_cast<std::size_t>(track)];
}

void SkeletonAnimationState::replaceCurrent(Track& track, const TrackEntry& entry) {
    // An entry that was never applied left nothing in the pose to reset.
    if (track.hasCurrent && track.current.applied) replaced_.push_back(track.current.animation);
    track.current = entry;
    track.hasCurrent = true;
}

bool SkeletonAnimationState::setAnimation(int track, const SkeletonAnimation& animation,
                                          bool loop) {
    Track* t = trackFor(track);
    if (!t) return false;
    t->queue.clear();
    replaceCurrent(*t, {.animation = &animation, .loop = loop});
    return true;
}

bool SkeletonAnimationState::addAnimation(int track, const SkeletonAnimation& animation, bool loop,
                                          float delay) {
    Track* t = trackFor(track);
    if (!t) return false;
    TrackEntry entry{.animation = &animation, .loop = loop};
    // With nothing to follow, the delay becomes a countdown to the start.
    if (!t->hasCurrent) {
        entry.delay = std::max(delay, 0.0f);
        replaceCurrent(*t, entry);
        return true;
    }
    const TrackEntry& last = t->queue.empty() ? t->current : t->queue.back();
    // A positive delay is a track time of the preceding entry; otherwise it counts from that
    // entry's end, so -0.5 after an end at 2 gives 1.5.
    entry.delay = delay > 0 ? delay : std::max(last.trackEnd() + delay, 0.0f);
    t->queue.push_back(entry);
    return true;
}

void SkeletonAnimationState::update(float dt) {
    for (Track& t : tracks_) {
        if (!t.hasCurrent) continue;
        TrackEntry& current = t.current;
        float step = dt;
        if (current.delay > 0) {
            current.delay -= step;
            if (current.delay > 0) continue;
            // The overshoot becomes playing time: delay 0.3 and step 0.5 leave 0.2.
            step = -current.delay;
            current.delay = 0;
        }
        current.trackTime += step;
        // A loop, since one long step can pass several entries; each inherits the time left over.
        while (!t.queue.empty() && t.current.trackTime >= t.queue.front().delay) {
            TrackEntry next = t.queue.front();
            t.queue.pop_front();
            next.trackTime = t.current.trackTime - next.delay;
            next.delay = 0;
            replaceCurrent(t, next);
        }
    }
}

void SkeletonAnimationState::apply(SkeletonPose& pose) {
    // Must precede the tracks, or it would wipe values they have just written.
    for (const SkeletonAnimation* animation : replaced_) pose.resetKeyedBy(*animation);
    replaced_.clear();
    pose.setBonesToSetupPose();
    // Marks the lowest track that is actually playing, which need not be track 0.
    bool first = true;
    for (Track& t : tracks_) {
        if (!t.hasCurrent || t.current.delay > 0) continue;
        pose.apply(*t.current.animation, t.current.animationTime(), first);
        t.current.applied = true;
        first = false;
    }
}

const TrackEntry* SkeletonAnimationState::current(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    const Track& t = tracks_[static_cast<std::size_t>(track)];
    return t.hasCurrent ? &t.current : nullptr;
}

std::size_t SkeletonAnimationState::queued(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return 0;
    return tracks_[static_cast<std::size_t>(track)].queue.size();
}

}  // namespace engine
