// An effect at most once per interval.
#include "rituals/RepeatSound.h"

#include <engine/Actions.h>

using namespace engine;

void RepeatSound::play(Node* clock, const char* file, float interval) {
    if (armed_) return;
    armed_ = true;
    lastEffectId = AudioEngine::instance().playEffect(file);
    clock->runAction(Sequence::create(DelayTime::create(interval),
                                      CallFunc::create([this] { armed_ = false; })));
}
