// What the widgets share: hit testing of shown nodes, and keeping a touch listener registered.
#pragma once

#include <engine/EventListener.h>
#include <engine/Node.h>

#include <functional>

namespace engine {
class ScrollView;
}

namespace engine::ui {

// The node and all its ancestors are visible.
bool isShownInTree(const Node& node);
// The nearest scroll view above the node, or null.
ScrollView* enclosingScrollView(const Node& node);
// The point (world space) is on the node's bounding box in world space (an edge is inside), the
// node is shown, and the point is inside the view of every scroll view holding the node.
bool hits(const Node& node, Vec2 worldPoint);

struct TouchHandlers {
    std::function<bool(Touch*)> began;
    std::function<void(Touch*)> moved;
    std::function<void(Touch*, bool cancelled)> ended;
};
// Registers a listener for the node with the handlers, unless `listener` is still registered.
// Called from onEnter: a cleanup (removal) kills a node's listeners, and a node may be added
// again afterwards.
void keepListening(RefPtr<TouchListener>& listener, Node& node, TouchHandlers handlers);

}  // namespace engine::ui
