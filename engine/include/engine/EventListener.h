// Listeners for touches and keys, registered with a node's scene-graph priority (topmost node
// first). A listener is live only while enabled and while its node runs and is not paused; it
// is removed when its node is cleaned up. Set the handlers before registering.
#pragma once

#include <engine/Ref.h>
#include <engine/Touch.h>

#include <functional>

namespace engine {

class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Node* node() const { return node_; }

protected:
    EventListener() = default;

private:
    friend class EventDispatcher;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool registered_ = false;
};

// One-by-one touches: the listener claims a touch by returning true from onTouchBegan and then
// receives its moves and its end (or cancellation). A swallowing listener that claims a touch
// hides it from the listeners below.
class TouchListener final : public EventListener {
public:
    static TouchListener* create() { return autoreleased(new TouchListener()); }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

private:
    TouchListener() = default;
    bool swallow_ = false;
};

// Engine key codes. Back is the Android back key (Escape and Backspace on desktop).
enum class KeyCode : int {
    None = 0,
    Back = 6,
    Menu = 15,
    Enter = 35,
    Space = 59,
};

class KeyboardListener final : public EventListener {
public:
    static KeyboardListener* create() { return autoreleased(new KeyboardListener()); }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    KeyboardListener() = default;
};

}  // namespace engine
