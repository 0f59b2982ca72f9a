// Touch: one finger on the surface, from press to release. Locations are in world (design)
// space unless the name says view (surface pixels, y down).
#pragma once

#include <engine/Geometry.h>

namespace engine {

class Node;

// The stages of a touch: pressed, moved (any number of times), released or cancelled.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Touch {
public:
    Touch(int id, Vec2 viewLocation, Vec2 location)
        : id_(id),
          view_(viewLocation),
          location_(location),
          previous_(location),
          start_(location) {}

    int id() const { return id_; }
    Vec2 location() const { return location_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 startLocation() const { return start_; }
    Vec2 locationInView() const { return view_; }
    Vec2 delta() const { return location_ - previous_; }

    void moveTo(Vec2 viewLocation, Vec2 location) {
        previous_ = location_;
        view_ = viewLocation;
        location_ = location;
    }

private:
    int id_;
    Vec2 view_, location_, previous_, start_;
};

// What a listener is told along with the touch or key: the node it was registered with.
struct Event {
    Node* currentTarget = nullptr;
};

}  // namespace engine
