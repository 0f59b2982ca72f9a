// Touch and key delivery in scene-graph priority. Listeners collected for one delivery are held
// for its duration, so a handler may remove any listener (or node) safely.
#include <engine/EventDispatcher.h>
#include <engine/Node.h>

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

// Keeps a list of retained listeners and delivers touches and keys to those on live nodes, topmost
// node first. A touch is offered to listeners when it begins; those that accept become its
// claimers, and its later moves and its end or cancellation go to them alone. Removal during a
// delivery only empties a slot in the list, and compact() drops the empty slots once no delivery
// is running. Handlers may change listeners and nodes, so this liveness test is repeated before
// each call and not just when listeners are collected.
bool isLive(const EventListener* l) {
    return l && l->isEnabled() && l->node() && l->node()->isActive();
}

// Retains every listener on construction and releases it on destruction. Copying is deleted
// because a copy would release references it had not taken.
template <class L>
struct Held {
    std::vector<L*> list;
    explicit Held(std::vector<L*> l) : list(std::move(l)) {
        for (auto* x : list) x->retain();
    }
    ~Held() {
        for (auto* x : list) x->release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

}  // namespace

EventDispatcher::~EventDispatcher() {
    clear();
}

void EventDispatcher::addListener(EventListener* listener, Node* node) {
    // A listener belongs to one node at a time, so a second registration is ignored and leaves the
    // first in place.
    if (!listener || !node || listener->registered_) return;
    listener->retain();
    listener->node_ = node;
    listener->registered_ = true;
    listeners_.push_back(listener);
}

void EventDispatcher::removeListener(EventListener* listener) {
    for (auto& l : listeners_) {
        if (l == listener) {
            // Cleared before the release, which may destroy the listener. If a running delivery
            // still holds it, the null node makes isLive() false and it gets no more calls.
            l->node_ = nullptr;
            l->release();
            // The slot is emptied, not erased, so the list keeps its layout until compact().
            l = nullptr;
        }
    }
    compact();
}

void EventDispatcher::removeListenersFor(const Node* node) {
    for (auto& l : listeners_) {
        if (l && l->node_ == node) {
            l->node_ = nullptr;
            l->release();
            l = nullptr;
        }
    }
    compact();
}

std::size_t EventDispatcher::listenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [](auto* l) { return l != nullptr; }));
}

void EventDispatcher::compact() {
    // The count is a depth, not a flag, because a handler can start another delivery. Only the
    // outermost one leaves it at 0.
    if (dispatching_ == 0) std::erase(listeners_, nullptr);
}

template <class L>
std::vector<L*> EventDispatcher::listenersByPriority(Node* root) const {
    std::vector<L*> found;
    if (!root) return found;
    std::unordered_map<const Node*, int> order;
    int next = 0;
    // Numbers the nodes in draw order, so a higher number means drawn later and on top. With nodes
    // numbered 0, 1 and 2, listeners on node 2 come first.
    root->forEachInDrawOrder([&order, &next](Node& n) { order[&n] = next++; });
    for (EventListener* l : listeners_) {
        auto* typed = dynamic_cast<L*>(l);
        // A listener whose node this walk did not reach is left out, which also keeps the at()
        // calls in the sort from throwing.
        if (typed && isLive(typed) && order.contains(typed->node())) found.push_back(typed);
    }
    // Topmost node first; listeners of one node in registration order.
    std::stable_sort(found.begin(), found.end(), [&order](const L* a, const L* b) {
        return order.at(a->node()) > order.at(b->node());
    });
    return found;
}

void EventDispatcher::touchBegan(int id, Vec2 viewLocation, Vec2 location, Node* root) {
    // A second begin with the same id first cancels the old touch, so its claimers are told and
    // their references released before the entry is replaced.
    if (touches_.contains(id)) touchCancelled(id);
    ++dispatching_;
    Held held(listenersByPriority<TouchListener>(root));
    ActiveTouch active{std::make_unique<Touch>(id, viewLocation, location), {}};
    for (TouchListener* l : held.list) {
        // Checked again here, because an earlier handler may have removed or disabled this
        // listener since the list was built.
        if (!isLive(l) || !l->onTouchBegan) continue;
        Event event{l->node()};
        if (!l->onTouchBegan(active.touch.get(), &event)) continue;
        // This reference belongs to the claim and outlasts the Held list. endTouch(),
        // cancelClaim() or clear() releases it.
        l->retain();
        active.claimers.push_back(l);
        // Swallowing takes effect only for a listener that claimed the touch; one that declined
        // has already been skipped and lets the touch go on to those below.
        if (l->isSwallowTouches()) break;
    }
    // A touch nobody claimed is not stored, so its later moves and its end find no entry and are
    // ignored.
    if (!active.claimers.empty()) touches_[id] = std::move(active);
    --dispatching_;
    compact();
}

void EventDispatcher::touchMoved(int id, Vec2 viewLocation, Vec2 location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    ++dispatching_;
    Touch* touch = it->second.touch.get();
    touch->moveTo(viewLocation, location);
    Held held(it->second.claimers);  // a handler may cancel claims
    for (TouchListener* l : held.list) {
        auto& claimers = touches_[id].claimers;
        // The claim is looked up again for each listener, so one whose claim was cancelled by an
        // earlier handler gets no move.
        if (std::find(claimers.begin(), claimers.end(), l) == claimers.end()) continue;
        if (!isLive(l) || !l->onTouchMoved) continue;
        Event event{l->node()};
        l->onTouchMoved(touch, &event);
    }
    --dispatching_;
    compact();
}

void EventDispatcher::touchEnded(int id, Vec2 viewLocation, Vec2 location) {
    endTouch(id, viewLocation, location, false);
}

void EventDispatcher::touchCancelled(int id) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    const Touch& t = *it->second.touch;
    // A cancellation has no position of its own, so the last known one is used again.
    endTouch(id, t.locationInView(), t.location(), true);
}

void EventDispatcher::cancelAllTouches() {
    while (!touches_.empty()) touchCancelled(touches_.begin()->first);
}

void EventDispatcher::endTouch(int id, Vec2 viewLocation, Vec2 location, bool cancelled) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    ActiveTouch active = std::move(it->second);
    // The entry goes before any handler runs. A handler that cancels this touch or its own claim
    // then finds nothing, so no listener is notified or released twice.
    touches_.erase(it);
    ++dispatching_;
    active.touch->moveTo(viewLocation, location);
    for (TouchListener* l : active.claimers) {
        auto& handler = cancelled ? l->onTouchCancelled : l->onTouchEnded;
        if (isLive(l) && handler) {
            Event event{l->node()};
            handler(active.touch.get(), &event);
        }
    }
    // Releases every claimer, including those that were not live or had no handler, since each
    // claim took a reference.
    for (TouchListener* l : active.claimers) l->release();
    --dispatching_;
    compact();
}

void EventDispatcher::cancelClaim(Touch* touch, TouchListener* listener) {
    if (!touch) return;
    auto it = touches_.find(touch->id());
    if (it == touches_.end()) return;
    auto& claimers = it->second.claimers;
    auto pos = std::find(claimers.begin(), claimers.end(), listener);
    if (pos == claimers.end()) return;
    // Erased before the handler runs, so a nested cancelClaim() for the same pair finds no claim
    // and returns.
    claimers.erase(pos);
    if (isLive(listener) && listener->onTouchCancelled) {
        Event event{listener->node()};
        listener->onTouchCancelled(touch, &event);
    }
    // Comes last, because the claim's reference may be the one keeping the listener alive through
    // its handler.
    listener->release();
}

void EventDispatcher::keyPressed(KeyCode key, Node* root) {
    deliverKey(key, root, &KeyboardListener::onKeyPressed);
}

void EventDispatcher::keyReleased(KeyCode key, Node* root) {
    deliverKey(key, root, &KeyboardListener::onKeyReleased);
}

// Press and release share this loop, and the member pointer picks the handler. Keys have no claim
// or swallowing: every live listener with that handler gets the key.
void EventDispatcher::deliverKey(KeyCode key, Node* root, KeyHandler KeyboardListener::*handler) {
    ++dispatching_;
    Held held(listenersByPriority<KeyboardListener>(root));
    for (KeyboardListener* l : held.list) {
        if (!isLive(l) || !(l->*handler)) continue;
        Event event{l->node()};
        (l->*handler)(key, &event);
    }
    --dispatching_;
    compact();
}

namespace {
template <class L>
bool anyLiveUnder(const std::vector<EventListener*>& listeners, const Node* root) {
    for (const EventListener* l : listeners) {
        if (!dynamic_cast<const L*>(l) || !isLive(l)) continue;
        // Climbs from the listener's node to its ancestors, so a listener on root itself counts as
        // well.
        for (const Node* n = l->node(); n; n = n->parent()) {
            if (n == root) return true;
        }
    }
    return false;
}
}  // namespace

bool EventDispatcher::acceptsTouches(const Node* root) const {
    return root && anyLiveUnder<TouchListener>(listeners_, root);
}

bool EventDispatcher::acceptsKeys(const Node* root) const {
    return root && anyLiveUnder<KeyboardListener>(listeners_, root);
}

void EventDispatcher::clear() {
    // Claims hold their own references apart from the list's, so both sets are released. No cancel
    // handlers are called here.
    for (auto& [id, active] : touches_) {
        for (auto* l : active.claimers) l->release();
    }
    touches_.clear();
    for (auto& l : listeners_) {
        if (l) {
            l->node_ = nullptr;
            l->release();
            l = nullptr;
        }
    }
    compact();
}

}  // namespace engine
