// Touch and key dispatch: scene-graph priority, claiming, swallowing, disabled and off-stage
// listeners, and layer coordinates through a scaled layer.
#include <engine/Director.h>
#include <engine/EventListener.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <harness/Harness.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Puts one layer on a running scene and gathers what the listeners hear in a single log, so a test
// can check the order across listeners as well as the calls.
class TouchDispatchTest : public ::testing::Test {
protected:
    harness::Harness h;
    Scene* scene = nullptr;
    Layer* layer = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        scene = Scene::create();
        layer = Layer::create();
        scene->addChild(layer);
        h.run(scene);
    }

    // A child of the layer at z with a listener that logs and claims as told.
    TouchListener* listen(const std::string& name, int z, bool claims, bool swallows = false) {
        Node* n = Node::create();
        layer->addChild(n, z);
        auto* l = TouchListener::create();
        l->setSwallowTouches(swallows);
        // Name and answer are captured by value because the listener outlives this call. The
        // returned answer decides whether it hears the rest of the touch.
        l->onTouchBegan = [this, name, claims](Touch*, Event*) {
            log.push_back(name + " began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
        // Tying the listener to the node gives it the node's place in the drawing order, and ends
        // it when the node is cleaned up.
        Director::instance().eventDispatcher().addListener(l, n);
        return l;
    }
};

TEST_F(TouchDispatchTest, TopmostFirstAndOnlyClaimersHearTheRest) {
    listen("low", 0, true);
    listen("top", 2, true);
    listen("mid", 1, false);
    // The last argument asks for one move step. "mid" is offered the touch in its turn but
    // declines, so it hears no more.
    h.drag({10, 10}, {20, 20}, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "mid began", "low began", "top moved",
                                             "low moved", "top ended", "low ended"}));
}

TEST_F(TouchDispatchTest, SwallowingClaimerHidesTheTouchFromLowerListeners) {
    listen("low", 0, true);
    listen("swallower", 1, true, true);
    // Set to swallow but not to claim: swallowing takes effect only with a claim, so the touch
    // goes on to the next listener.
    listen("decliner", 2, false, true);
    h.tap({10, 10});
    EXPECT_EQ(log,
              (std::vector<std::string>{"decliner began", "swallower began", "swallower ended"}))
        << "a swallowing listener that declines lets the touch through";
}

TEST_F(TouchDispatchTest, DisabledAndOffStageListenersHearNothing) {
    TouchListener* off = listen("disabled", 1, true);
    off->setEnabled(false);
    listen("offstage", 2, true);
    // The node just added is both the newest child and the one with the highest z, so it is the
    // last.
    Node* offNode = layer->children().back();
    // Holds a reference while the node has no parent, as removal drops the parent's; the release
    // at the end balances it.
    offNode->retain();
    // With false the node is not cleaned up and its listener stays registered, merely silent until
    // the node is back on stage.
    offNode->removeFromParent(false);
    listen("live", 0, true);
    h.tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"live began", "live ended"}));

    log.clear();
    off->setEnabled(true);
    layer->addChild(offNode, 2);
    h.tap({10, 10});
    EXPECT_EQ(log.front(), "offstage began") << "re-entering the stage revives the listener";
    offNode->release();
}

TEST_F(TouchDispatchTest, ListenerDisabledMidTouchMissesTheEnd) {
    TouchListener* l = listen("a", 0, true);
    h.press({10, 10});
    // The touch is already claimed here, so the claim alone does not entitle a disabled listener
    // to the end.
    l->setEnabled(false);
    h.release({10, 10});
    EXPECT_EQ(log, std::vector<std::string>{"a began"});
}

TEST_F(TouchDispatchTest, ListenerDiesWithItsCleanedUpNode) {
    listen("gone", 0, true);
    EXPECT_EQ(Director::instance().eventDispatcher().listenerCount(), 1u);
    // Unlike the removal without cleanup above, this takes the listener out of the dispatcher, so
    // the count falls to 0.
    layer->removeAllChildren();
    EXPECT_EQ(Director::instance().eventDispatcher().listenerCount(), 0u);
    h.tap({10, 10});
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatchTest, HandlerMayRemoveItsOwnNodeDuringDispatch) {
    TouchListener* l = listen("self-removing", 1, true);
    l->onTouchBegan = [this, l](Touch*, Event*) {
        // Takes the listener off the stage while its own callback is running. The callback still
        // uses its captures afterwards, so the dispatcher has to keep it alive until it returns.
        // Though it claims the touch, no end follows.
        l->node()->removeFromParent();
        log.push_back("removed");
        return true;
    };
    listen("below", 0, true);
    h.tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"removed", "below began", "below ended"}));
}

TEST_F(TouchDispatchTest, CancelledClaimGetsCancelNotEnd) {
    TouchListener* button = listen("button", 1, true);
    TouchListener* scroller = listen("scroll", 0, true);
    // Replaces the logging handler. The button lies higher and hears the move first; then the
    // scroller takes its claim away, so the button gets a cancel at once and no end on release.
    scroller->onTouchMoved = [this, button](Touch* t, Event*) {
        log.push_back("scroll moved");
        Director::instance().eventDispatcher().cancelClaim(t, button);
    };
    h.drag({10, 10}, {10, 100}, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"button began", "scroll began", "button moved",
                                             "scroll moved", "button cancelled", "scroll ended"}));
}

TEST(TouchLocation, LocationsMapIntoAScaledLayer) {
    harness::Harness wide({.surface = {2340, 1080}});
    Scene* s = Scene::create();
    Layer* l = Layer::create();
    l->setScale(0.6154f, 1);
    s->addChild(l);
    wide.run(s);
    Vec2 seen;
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch* t, Event*) {
        // Converting undoes the layer's scale of 0.6154 in x; y has scale 1. The layer's own
        // coordinates should match the point tapped.
        seen = l->convertToNodeSpace(t->location());
        return true;
    };
    Director::instance().eventDispatcher().addListener(listener, l);
    wide.tap({100, 700});
    EXPECT_NEAR(seen.x, 100, 0.1);
    EXPECT_NEAR(seen.y, 700, 0.1);
}

// The scene accepts touches (or keys) while some live listener under it would get them.
TEST_F(TouchDispatchTest, AcceptsInputWhileALiveListenerWouldGetIt) {
    const EventDispatcher& events = Director::instance().eventDispatcher();
    EXPECT_FALSE(events.acceptsTouches(scene));
    TouchListener* declining = listen("declining", 0, false);
    EXPECT_TRUE(events.acceptsTouches(scene)) << "claiming or not, it is given the touch";
    EXPECT_FALSE(events.acceptsKeys(scene));
    // A new scene without listeners accepts nothing, although the dispatcher still holds a live
    // one under the other scene.
    EXPECT_FALSE(events.acceptsTouches(Scene::create())) << "only listeners under the root count";
    declining->setEnabled(false);
    EXPECT_FALSE(events.acceptsTouches(scene));
}

TEST(KeyDispatch, BackKeyReachesKeyboardListenersOnRelease) {
    harness::Harness h;
    Scene* scene = Scene::create();
    h.run(scene);
    std::vector<int> released;
    auto* keys = KeyboardListener::create();
    // Stored as int so that a mismatch prints as numbers; Back has the value 6. A single entry
    // also shows that one key press gives one release.
    keys->onKeyReleased = [&](KeyCode k, Event*) { released.push_back(static_cast<int>(k)); };
    Director::instance().eventDispatcher().addListener(keys, scene);
    h.key(KeyCode::Back);
    EXPECT_EQ(released, std::vector<int>{6});
}

}  // namespace
