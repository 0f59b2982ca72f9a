// Scene replacement, the fade transition, surface mapping, pause and end.
#include <engine/Actions.h>
#include <engine/Director.h>
#include <engine/EventListener.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <harness/Harness.h>

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The request comes from inside an action callback, so the switch has to wait until the actions
// being stepped have finished, yet still land in that same frame. One step() is therefore all the
// test allows between asking and checking.
TEST(Director, ZeroFadeSwitchesInTheFrameOfTheRequest) {
    harness::Harness h;
    Scene* first = Scene::create();
    first->retain();  // to look at it after the director lets it go
    Node* actor = Node::create();
    first->addChild(actor);
    h.run(first);
    Scene* second = Scene::create();
    std::vector<Scene*> seen;
    // Set after run(first), so the list holds just the switch under test and can be compared with
    // a single entry.
    Director::instance().setSceneObserver([&](Scene* s) { seen.push_back(s); });
    // Asked from inside a callback, as the router does.
    actor->runAction(CallFunc::create([second] { Director::instance().replaceScene(second, 0); }));
    // An endless second action keeps the actor busy behind the CallFunc, so the old scene is
    // dropped while its actor still has work pending.
    actor->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
    h.step();
    EXPECT_EQ(Director::instance().runningScene(), second);
    EXPECT_EQ(seen, std::vector<Scene*>{second});
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    first->release();
}

TEST(Director, OldSceneIsReleasedWithItsActionsAndListeners) {
    harness::Harness h;
    Scene* first = Scene::create();
    first->retain();
    Node* actor = Node::create();
    first->addChild(actor);
    // The endless move cannot finish by itself, so a count of zero later on can only come from the
    // director cleaning up the scene.
    actor->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::instance().eventDispatcher().addListener(listener, actor);
    h.run(first);
    // No fade is passed, and a single step must complete the switch, so the default has to act
    // like a fade of zero.
    Director::instance().replaceScene(Scene::create());
    h.step();
    // The actor can still be read here because the retained first scene keeps its children.
    EXPECT_EQ(actor->numberOfRunningActions(), 0u);
    EXPECT_EQ(Director::instance().eventDispatcher().listenerCount(), 0u);
    EXPECT_EQ(first->referenceCount(), 1u) << "only the test's own reference is left";
    first->release();
}

// Two routings in one frame: the scene built first never runs and must not outlive the frame,
// though it started actions and listeners while it was built (as a loading scene does).
TEST(Director, SceneReplacedBeforeItRanIsReleased) {
    harness::Harness h;
    h.run(Scene::create());
    // Baseline with one scene running. Each pass also ends with one running scene, the winner
    // having pushed out the scene before it, so the same counts hold for both passes.
    const std::size_t scenes = Scene::liveCount(), nodes = Node::liveCount();
    for (const float fade : {0.0f, 1.0f}) {
        Scene* replaced = Scene::create();
        Node* actor = Node::create();
        replaced->addChild(actor);
        actor->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
        auto* listener = TouchListener::create();
        listener->onTouchBegan = [](Touch*, Event*) { return true; };
        Director::instance().eventDispatcher().addListener(listener, actor);
        Director::instance().replaceScene(replaced, fade);
        Scene* winner = Scene::create();
        // No frame is stepped between the two requests, so the first scene is still pending when
        // the second takes its place.
        Director::instance().replaceScene(winner, fade);
        // Longer than the 1 s fade, so the transition is over for both fade values before anything
        // is counted.
        h.wait(1.5);
        EXPECT_EQ(Director::instance().runningScene(), winner);
        EXPECT_EQ(Scene::liveCount(), scenes) << "fade " << fade;
        EXPECT_EQ(Node::liveCount(), nodes) << "fade " << fade;
        EXPECT_EQ(Director::instance().eventDispatcher().listenerCount(), 0u);
    }
}

TEST(Director, FadeSwitchesHalfWayAndIgnoresInputMeanwhile) {
    harness::Harness h;
    Scene* first = Scene::create();
    int touches = 0;
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        return true;
    };
    Director::instance().eventDispatcher().addListener(listener, first);
    h.run(first);
    Scene* second = Scene::create();
    // With a fade of 1 s the switch falls at 0.5 s. The checks sit at 0.4 s (old scene), 0.6 s
    // (new scene) and 1.1 s (transition over).
    Director::instance().replaceScene(second, 1.0f);
    h.wait(0.4);
    EXPECT_EQ(Director::instance().runningScene(), first);
    EXPECT_TRUE(Director::instance().isInTransition());
    // The listener belongs to the first scene, which is still the running one, so a count of zero
    // shows that the transition blocks the tap and not a missing target.
    h.tap({512, 384});
    EXPECT_EQ(touches, 0);
    h.wait(0.2);
    EXPECT_EQ(Director::instance().runningScene(), second);
    h.wait(0.5);
    EXPECT_FALSE(Director::instance().isInTransition());
}

TEST(Director, StretchToFitMapsViewPixelsOntoTheDesignSpace) {
    // The surface has a different aspect ratio from the 1024 x 768 design space, so each axis gets
    // its own factor: x 1170 * 1024 / 2340 = 512, y 540 * 768 / 1080 = 384.
    harness::Harness h({.surface = {2340, 1080}});
    Director& d = Director::instance();
    const Vec2 centre = d.convertToGL({1170, 540});
    EXPECT_NEAR(centre.x, 512, 1e-3);
    EXPECT_NEAR(centre.y, 384, 1e-3);
    const Vec2 corner = d.convertToGL({0, 1080});
    EXPECT_NEAR(corner.x, 0, 1e-3);
    EXPECT_NEAR(corner.y, 0, 1e-3) << "view y grows downward";
    // The way back: the top right of the design space is the top right of the view, where y is 0.
    const Vec2 back = d.convertToView({1024, 768});
    EXPECT_NEAR(back.x, 2340, 1e-2);
    EXPECT_NEAR(back.y, 0, 1e-2);
    // Stretching crops nothing, so the visible size stays the full design size whatever the
    // surface measures.
    EXPECT_EQ(d.visibleSize(), (Size{1024, 768}));
}

TEST(Director, EndIsReportedToTheLoop) {
    harness::Harness h;
    h.run(Scene::create());
    EXPECT_FALSE(Director::instance().isEnded());
    // No step follows, so the flag has to be readable as soon as end() returns.
    Director::instance().end();
    EXPECT_TRUE(Director::instance().isEnded());
}

}  // namespace
