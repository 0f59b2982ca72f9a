// RepeatSound: the state behind a scene's playRepetSound: an effect that starts at most once per
// interval however often it is asked for, and the id of the last effect the scene started.
#pragma once

#include <engine/AudioEngine.h>

namespace engine {
class Node;
}

class RepeatSound {
public:
    // Plays the effect once unless the last one played less than `interval` seconds ago; the
    // interval is a delay run on `clock` (the scene's layer).
    void play(engine::Node* clock, const char* file, float interval);

    // Also set by the scene for the loops it starts, so that it can stop them.
    engine::EffectId lastEffectId = 0;

private:
    bool armed_ = false;
};
