// Small effects the menus share: a pulse that shrinks and comes back, and the burst of stars
// with its chime that greets a choice.
#pragma once

#include <engine/Geometry.h>

namespace engine {
class Node;
class Sequence;
}  // namespace engine

// From the node's scale now: `by` smaller over `half` seconds, then back over `half` seconds.
engine::Sequence* shrinkPulse(const engine::Node* node, float half, float by);
// "toolCompletemakeup.plist" at `at` over everything in parent (removing itself when done), and
// one of the particle chimes.
void burstAt(engine::Node* parent, engine::Vec2 at);
