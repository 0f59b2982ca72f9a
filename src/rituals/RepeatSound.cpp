// An effect at most once per interval, and loops.
#include "rituals/RepeatSound.h"

#include <engine/Actions.h>

using namespace engine;

// Starts an effect and ignores further plays until a delay action on the given node has run out;
// plays and loops share one id, so stop reaches only the latest.
void RepeatSound::play(Node* clock, const char* file, float interval) {
    if (armed_) return;
    armed_ = true;
    last_ = AudioEngine::instance().playEffect(file);
    clock->runAction(Sequence::create(DelayTime::create(interval),
                                      CallFunc::create([this] { armed_ = false; })));
}

void RepeatSound::loop(const char* file) {
    last_ = AudioEngine::instance().playEffect(file, true);
}

void RepeatSound::stop() {
    AudioEngine::instance().stopEffect(last_);
}
