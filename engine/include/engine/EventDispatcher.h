// EventDispatcher: delivers touches and keys to listeners in scene-graph priority (the node
// drawn last is asked first). Owned by the director, which feeds it at the start of each frame.
#pragma once

#include <engine/EventListener.h>
#include <engine/Touch.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class Node;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    // Registers the listener for the node (retaining it). A listener is registered once.
    void addListener(EventListener* listener, Node* node);
    void removeListener(EventListener* listener);
    void removeListenersFor(const Node* node);
    std::size_t listenerCount() const;

    // Touch phases for the touch `id`, at a world (design) location and its view location.
    void touchBegan(int id, Vec2 viewLocation, Vec2 location, Node* root);
    void touchMoved(int id, Vec2 viewLocation, Vec2 location);
    void touchEnded(int id, Vec2 viewLocation, Vec2 location);
    void touchCancelled(int id);
    // Ends the touch for one claiming listener with a cancellation (a scroll view that starts
    // dragging takes the touch away from the button under the finger).
    void cancelClaim(Touch* touch, TouchListener* listener);
    void cancelAllTouches();

    void keyPressed(KeyCode key, Node* root);
    void keyReleased(KeyCode key, Node* root);

    // Whether a touch (or a key) delivered now would reach some live listener under `root`: a
    // soak times the stretches in which the game would ignore its input.
    bool acceptsTouches(const Node* root) const;
    bool acceptsKeys(const Node* root) const;

    void clear();

private:
    struct ActiveTouch {
        std::unique_ptr<Touch> touch;
        std::vector<TouchListener*> claimers;  // retained
    };
    template <class L>
    std::vector<L*> listenersByPriority(Node* root) const;
    void endTouch(int id, Vec2 viewLocation, Vec2 location, bool cancelled);
    using KeyHandler = std::function<void(KeyCode, Event*)>;
    void deliverKey(KeyCode key, Node* root, KeyHandler KeyboardListener::*handler);
    void compact();

    std::vector<EventListener*> listeners_;  // retained; null once removed
    std::map<int, ActiveTouch> touches_;
    int dispatching_ = 0;
};

}  // namespace engine
