// The rites' tools, shared by the ceremony and its popup: a tool's opacity is its state, and a
// tool taken from the panel is carried as a drag copy floating above the finger until it covers
// its target or flies back.
#pragma once

#include <engine/Geometry.h>
#include <engine/Node.h>

#include <span>

namespace engine {
class Sprite;
}

// Only a tool at exactly this opacity reacts to a touch.
constexpr engine::Opacity kToolsTurn = 255;
constexpr engine::Opacity kToolWaiting = 150;  // not yet its turn, or used
constexpr engine::Opacity kToolTaken = 0;      // in the hand, placed or not yet shown
constexpr engine::Opacity kTargetFree = 0;     // a target takes a drop only while invisible

// The number (1..n) of the first tool under p whose turn it is; 0 for none.
int toolAt(std::span<engine::Sprite* const> tools, engine::Vec2 p);
// Moves the copy to float above the finger at p; true when it then covers the target's place
// and the target has not been used.
bool carry(engine::Sprite* copy, engine::Vec2 p, const engine::Sprite* target);
// The copy flies back onto its tool, which then takes its turn again.
void sendBack(engine::Sprite* copy, engine::Sprite* tool);
