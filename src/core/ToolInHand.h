// Tools in hand: a tool picked from a panel is a sprite of its own that follows the finger and
// waits off-screen otherwise; released or used up, it flies back to its panel icon, which then
// shows again. Positions are in the scene layer's space; seconds.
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
