// Opacity as state: the scenes keep a sprite's state in its opacity, so that the state is what the
// child sees. Only a sprite at exactly kPickable reacts to a touch; kMarked looks the same but
// records that something happened (a button taken, the completion played); kDimmed is a tool not
// yet reached, or used; kHidden a sprite taken into the hand, or a target not yet reached.
#pragma once

#include <engine/Node.h>

constexpr engine::Opacity kPickable = engine::kOpaque;
constexpr engine::Opacity kMarked = 254;
constexpr engine::Opacity kDimmed = 150;
constexpr engine::Opacity kHidden = 0;

inline bool isPickable(const engine::Node* node) {
    return node->opacity() == kPickable;
}
inline void mark(engine::Node* node) {
    node->setOpacity(kMarked);
}
inline bool isMarked(const engine::Node* node) {
    return node->opacity() == kMarked;
}
inline bool isDimmed(const engine::Node* node) {
    return node->opacity() == kDimmed;
}
inline bool isHidden(const engine::Node* node) {
    return node->opacity() == kHidden;
}
