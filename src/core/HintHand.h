// HintHand: the pointing hand of the hints, its fingertip on the point it shows, and its moves.
// The HUD carries one; a scene without a HUD gets one from its idle hint.
#pragma once

#include <engine/Geometry.h>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Hidden until a hint shows it.
engine::Sprite* addHintHand(engine::Node* parent, int z);
// Mode 0 blinks at `from`; 1 slides from `from` to `to` and jumps back; any other swings between
// them. Moves add up: hide the hand before a new one.
void showHand(engine::Sprite* hand, engine::Vec2 from, engine::Vec2 to, int mode);
void hideHand(engine::Sprite* hand);
