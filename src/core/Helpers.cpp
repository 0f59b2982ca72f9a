// Sprites, effects and pulses shared by the scenes.
#include "core/Helpers.h"

#include <engine/Actions.h>
#include <engine/AudioEngine.h>
#include <engine/Random.h>
#include <engine/Sprite.h>

#include <string>

namespace {
constexpr float kPulseShrink = 0.1f;
constexpr float kSimplePulseHalf = 0.2f;
constexpr float kRepeatPulseHalf = 0.4f;
constexpr const char* kPraiseVoices[] = {"awsome.mp3",  "excellent.mp3", "goodjob.mp3", "nice.mp3",
                                         "perfect.mp3", "weldone.mp3",   "wow.mp3"};
constexpr unsigned kParticleChimes = 4;

// The node's scale is read once, here, and becomes the size the pulse returns to, so start it on a
// node at rest. The shrink is subtracted from each axis, not multiplied: scale 1 dips to 0.9,
// while 0.5 dips to 0.4, a fifth of its size.
engine::Sequence* pulse(engine::Node* node, float half) {
    const float sx = node->scaleX(), sy = node->scaleY();
    return engine::Sequence::create(
        engine::ScaleTo::create(half, sx - kPulseShrink, sy - kPulseShrink),
        engine::ScaleTo::create(half, sx, sy));
}
}  // namespace

engine::Sprite* createSprite(engine::Node* parent, std::string_view file, engine::Vec2 pos) {
    return createSprite(parent, file, pos, 0);
}

engine::Sprite* createSprite(engine::Node* parent, std::string_view file, engine::Vec2 pos, int z) {
    engine::Sprite* sprite = file.empty() ? engine::Sprite::create() : engine::Sprite::create(file);
    sprite->setPosition(pos);
    // The sprite is already attached when it is returned, so callers must not add it to a parent
    // again.
    parent->addChild(sprite, z);
    return sprite;
}

void playSound(std::string_view file) {
    engine::AudioEngine::instance().playEffect(file);
}

void tapSound() {
    playSound("tap button.mp3");
}

void buttonSound() {
    playSound("Other button.mp3");
}

void particleSound() {
    // below(4) gives 0 to 3, and adding 1 matches the file names, which run from
    // particleSound1.mp3 to particleSound4.mp3.
    const unsigned n = engine::Random::instance().below(kParticleChimes) + 1;
    playSound("particleSound" + std::to_string(n) + ".mp3");
}

void appriciation() {
    // The count is taken from the array, so a voice added there joins the draw with no other
    // change.
    constexpr auto kCount = static_cast<unsigned>(std::size(kPraiseVoices));
    engine::AudioEngine::instance().playVoice(
        kPraiseVoices[engine::Random::instance().below(kCount)]);
}

void SimpleEffect(engine::Node* node) {
    node->runAction(pulse(node, kSimplePulseHalf));
}

void RepeatEffect(engine::Node* node) {
    // Both scales were fixed when the pulse was built, so the rounds of 0.8 s repeat without
    // drifting. The loop runs until the action is stopped.
    node->runAction(engine::RepeatForever::create(pulse(node, kRepeatPulseHalf)));
}
