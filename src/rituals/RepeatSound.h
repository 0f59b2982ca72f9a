// RepeatSound: the sound behind a scene's playRepetSound: an effect that starts at most once per
// interval however often it is asked for, and the loops the scene starts; stop ends whichever of
// them started last.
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
    // Starts the effect looping until stop.
    void loop(const char* file);
    // Stops the effect started last, looping or not.
    void stop();

private:
    engine::EffectId last_ = 0;
    bool armed_ = false;
};
