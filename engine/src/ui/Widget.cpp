// What the widgets share: hit testing and listener registration.
#include "ui/Widget.h"

#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/ScrollView.h>

namespace engine::ui {

bool isShownInTree(const Node& node) {
    for (const Node* n = &node; n; n = n->parent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

ScrollView* enclosingScrollView(const Node& node) {
    // The search starts at the parent, so a scroll view is not its own enclosing view. This lets
    // hits() climb from one view to the next.
    for (Node* n = node.parent(); n; n = n->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(n)) return view;
    }
    return nullptr;
}

bool hits(const Node& node, Vec2 worldPoint) {
    if (!isShownInTree(node)) return false;
    if (!node.nodeToWorldTransform().applyToRect(node.contentRect()).containsPoint(worldPoint)) {
        return false;
    }
    // Nested lists are checked outwards, so an item scrolled out of any of their windows can't be
    // hit, even though its own box holds the point.
    for (const ScrollView* view = enclosingScrollView(node); view;
         view = enclosingScrollView(*view)) {
        if (!view->viewContains(worldPoint)) return false;
    }
    return true;
}

void keepListening(RefPtr<TouchListener>& listener, Node& node, TouchHandlers handlers) {
    // A listener that still has its node is kept, since a second one would deliver each touch
    // twice.
    if (listener && listener->node()) return;
    listener = TouchListener::create();
    listener->onTouchBegan = [began = std::move(handlers.began)](Touch* t, Event*) {
        return began(t);
    };
    listener->onTouchMoved = [moved = std::move(handlers.moved)](Touch* t, Event*) { moved(t); };
    // Lift and cancel share one handler: it is copied here and moved only below, where it is last
    // needed.
    listener->onTouchEnded = [ended = handlers.ended](Touch* t, Event*) { ended(t, false); };
    listener->onTouchCancelled = [ended = std::move(handlers.ended)](Touch* t, Event*) {
        ended(t, true);
    };
    Director::instance().eventDispatcher().addListener(listener.get(), &node);
}

}  // namespace engine::ui
