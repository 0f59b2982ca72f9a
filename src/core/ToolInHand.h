// Tools in hand: a tool picked from a panel is a sprite of its own that follows the finger and
// waits off-screen otherwise; released or used up, it flies back to its panel icon, which then
// shows again. A tool can be picked again only once its fly-back has ended (its icon shows).
// Positions are in the scene layer's space; seconds.
#pragma once

#include <engine/Geometry.h>

#include <functional>

namespace engine {
class Action;
class Node;
}  // namespace engine

// Where a tool in hand waits while it is not held.
constexpr engine::Vec2 kOffStage{999999, 999999};

void park(engine::Node* hand);
// An action for `hand`: it moves onto `icon` over `seconds`, is parked, and the icon shows.
engine::Action* flyHome(engine::Node* icon, float seconds);
// An action for `hand`: it moves onto `home` over `seconds`, is parked, and then `landed` runs.
engine::Action* flyBack(engine::Node* home, float seconds, std::function<void()> landed);

// The tool is on its panel: neither held nor flying back. Scenes test this before a pick, along
// with its opacity state (core/NodeState.h).
bool isOnPanel(const engine::Node* icon);
// Takes the tool from its panel: its icon hides until the fly-back ends, the hand goes to `at`.
void pickUp(engine::Node* icon, engine::Node* hand, engine::Vec2 at);
