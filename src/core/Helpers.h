// Small helpers every scene uses: sprites, the game's sound effects and praise voices, button
// pulses, and showing or hiding a slot of a skeletal animation.
#pragma once

#include <engine/Geometry.h>

#include <string_view>

namespace engine {
class Node;
class Sprite;
class Skeleton;
}  // namespace engine

// A sprite of the image file added to parent at pos (design space); never null. An empty name
// gives an empty sprite: its picture is set when its step begins, so nothing is loaded before.
engine::Sprite* createSprite(engine::Node* parent, std::string_view file, engine::Vec2 pos);
engine::Sprite* createSprite(engine::Node* parent, std::string_view file, engine::Vec2 pos, int z);

void tapSound();
void buttonSound();
// One of the four particle chimes, at random.
void particleSound();
void playSound(std::string_view file);
// One of the seven praise voices, at random, with the music ducked under it.
void appriciation();

// One pulse: 0.1 smaller over 0.2 s and back over 0.2 s, from the node's current scale.
void SimpleEffect(engine::Node* node);
// Endless pulse: 0.1 smaller over 0.4 s and back over 0.4 s.
void RepeatEffect(engine::Node* node);

// Shows (on == 1) or hides (anything else) what the named slot draws, through its alpha.
void hideSloat(engine::Skeleton* skeleton, std::string_view slotName, int on);
// Seconds of the named animation; 0 for an unknown name.
float getAnimationDuration(engine::Skeleton* skeleton, std::string_view animationName);
