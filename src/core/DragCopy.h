// Dragging a copy: a tool is picked only while pickable; a copy of it then floats above the finger
// until it covers its drop spot, or flies back onto the tool when the finger lifts. Positions are
// in the scene layer's space; seconds.
#pragma once

#include <engine/Geometry.h>

#include <span>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

struct DragCopy {
    engine::Vec2 lift{0, 50};  // the copy floats this far above the finger
    float returnTime = 0.3f;   // seconds the way back takes

    // Moves the copy above the finger at p; true when it then covers `spot`.
    bool carry(engine::Node* copy, engine::Vec2 p, engine::Vec2 spot) const;
    // As carry, onto a target that takes a drop only while hidden.
    bool carryOnto(engine::Node* copy, engine::Vec2 p, const engine::Node* target) const;
    // The copy flies back onto its tool and is parked; the tool then shows, pickable again.
    void sendBack(engine::Node* copy, engine::Node* tool) const;
};

// The number (1..n) of the first pickable tool under p; 0 for none.
int pickableAt(std::span<engine::Sprite* const> tools, engine::Vec2 p);
