// Sparkles, praise, confetti and the completion step.
#include "core/Celebration.h"

#include "core/CommonClass.h"
#include "core/Helpers.h"

#include <engine/Director.h>
#include <engine/ParticleSystem.h>

using namespace engine;

namespace {
constexpr int kSparkleZ = 100000;
// Below the HUD's z of 1000, so the flower bursts stay behind the next button, while the sparkles
// at 100000 pass in front of it.
constexpr int kFlowersZ = 100;

void addParticles(Node* scene, const char* file, Vec2 at, int z) {
    // autoRemove lets a finished burst take itself off the scene, so no caller keeps a pointer or
    // cleans up.
    auto* particles = ParticleSystem::create({.file = file, .autoRemove = true});
    particles->setPosition(at);
    scene->addChild(particles, z);
}

void addSparkles(Node* scene, std::initializer_list<Vec2> points) {
    for (Vec2 at : points) addParticles(scene, "toolCompletemakeup.plist", at, kSparkleZ);
}
}  // namespace

void sparkleAndPraise(Node* scene, std::initializer_list<Vec2> points) {
    addSparkles(scene, points);
    appriciation();
    particleSound();
}

void sparkle(Node* scene, std::initializer_list<Vec2> points) {
    // An empty list adds no particles, but the chime below still plays.
    addSparkles(scene, points);
    particleSound();
}

void confettiCheer(Node* scene, Vec2 left, Vec2 right) {
    addParticles(scene, "PartyParticle2.plist", left, kSparkleZ);
    addParticles(scene, "PartyParticle1.plist", right, kSparkleZ);
    particleSound();
}

// Call it once per activity, with a HUD that is not null: each call adds two more bursts and runs
// ViewComplete again, which starts another pulse on the next button.
void playCompletion(Node* scene, CommonClass* hud) {
    playSound("Level_Complete_Done.mp3");
    const Size window = Director::instance().visibleSize();
    const Vec2 centre{window.width / 2, window.height / 2};
    addParticles(scene, "Flowerpart1.plist", centre, kFlowersZ);
    addParticles(scene, "Flowerpart2.plist", centre, kFlowersZ);
    hud->ViewComplete();
}
