// Every action's state at its start, middle and end, and relative actions adding up.
#include <engine/Actions.h>
#include <engine/Director.h>
#include <engine/Scene.h>
#include <harness/Harness.h>

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// Runs actions on a node in a live scene and compares its state with worked values after frames of
// chosen length. A table covers single actions: a row prepares the node, makes the action and
// reads one property back as a float, so that position, scale, rotation, opacity and visibility
// share one loop. The other tests cover actions running together, a node off stage, a paused
// director and the rounding of a delay. The frame that starts an action moves it by nothing, so
// the tests spend one frame on that before they measure.
struct Row {
    const char* name;
    // One node serves all the rows, so a row must set here whatever it reads back; otherwise the
    // row before it would decide the start value.
    std::function<void(Node&)> setUp;
    // Makes a new action for each run. The timed ones last 2 seconds, which puts the middle
    // reading at 1 second.
    std::function<Action*()> make;
    std::function<float(Node&)> read;
    float atStart, atMiddle, atEnd;
};

float x(Node& n) {
    return n.position().x;
}
float y(Node& n) {
    return n.position().y;
}
float opacity(Node& n) {
    return n.opacity();
}
float visible(Node& n) {
    return n.isVisible() ? 1.0f : 0.0f;
}

// In the RotateTo row 350 is 20 degrees back from 10, so the node passes 0 at half time and ends
// at -10; the result is not brought back into 0..360.
const Row kRows[] = {
    {"MoveTo", [](Node& n) { n.setPosition(0, 0); },
     [] {
         return MoveTo::create(2, {100, 0});
     },
     x, 0, 50, 100},
    {"MoveBy", [](Node& n) { n.setPosition(10, 10); },
     [] {
         // y moves by 50 in all, so at half time it is 10 + 25 = 35.
         return MoveBy::create(2, {100, 50});
     },
     y, 10, 35, 60},
    {"JumpBy height", [](Node& n) { n.setPosition(0, 0); },
     [] {
         // Start and end are level, so y shows the arc alone: a single jump is at its full height
         // of 40 at half time.
         return JumpBy::create(2, {100, 0}, 40, 1);
     },
     y, 0, 40, 0},
    {"JumpTo x", [](Node& n) { n.setPosition(20, 0); },
     [] {
         // The jumps bend only y; x runs evenly, 20 + (120 - 20) * 0.5 = 70.
         return JumpTo::create(2, {120, 0}, 40, 2);
     },
     x, 20, 70, 120},
    {"ScaleTo", [](Node& n) { n.setScale(1); }, [] { return ScaleTo::create(2, 3); },
     [](Node& n) { return n.scaleX(); }, 1, 2, 3},
    {"ScaleBy", [](Node& n) { n.setScale(2, 1); }, [] { return ScaleBy::create(2, 3); },
     [](Node& n) { return n.scaleX(); }, 2, 4, 6},
    {"RotateTo takes the short way", [](Node& n) { n.setRotation(10); },
     [] { return RotateTo::create(2, 350); }, [](Node& n) { return n.rotation(); }, 10, 0, -10},
    {"RotateBy", [](Node& n) { n.setRotation(30); }, [] { return RotateBy::create(2, 90); },
     [](Node& n) { return n.rotation(); }, 30, 75, 120},
    {"FadeTo", [](Node& n) { n.setOpacity(200); }, [] { return FadeTo::create(2, 100); }, opacity,
     200, 150, 100},
    {"FadeIn", [](Node& n) { n.setOpacity(0); }, [] { return FadeIn::create(2); }, opacity, 0, 128,
     255},
    {"FadeOut", [](Node& n) { n.setOpacity(255); }, [] { return FadeOut::create(2); }, opacity, 255,
     128, 0},
    {"Blink restores visibility", [](Node& n) { n.setVisible(true); },
     [] { return Blink::create(2, 2); }, visible, 0, 0, 1},
    {"DelayTime changes nothing", [](Node& n) { n.setPosition(7, 7); },
     [] { return DelayTime::create(2); }, x, 7, 7, 7},
    {"Place is instant", [](Node& n) { n.setPosition(0, 0); },
     [] {
         return Place::create({5, 6});
     },
     y, 6, 6, 6},
    {"Hide is instant", [](Node& n) { n.setVisible(true); }, [] { return Hide::create(); }, visible,
     0, 0, 0},
    {"Show is instant", [](Node& n) { n.setVisible(false); }, [] { return Show::create(); },
     visible, 1, 1, 1},
    {"EaseExponentialOut", [](Node& n) { n.setPosition(0, 0); },
     [] {
         // At half time the eased progress is 1 - 2^(-10 * 0.5) = 0.96875, which puts x at 96.875.
         return EaseExponentialOut::create(MoveTo::create(2, {100, 0}));
     },
     x, 0, 96.875f, 100},
    // 2^-5 * sin((0.5 - 0.075) * 2pi / 0.3) + 1 = 1.015625: past the target, on its way back.
    {"EaseElasticOut overshoots", [](Node& n) { n.setPosition(0, 0); },
     [] {
         return EaseElasticOut::create(MoveTo::create(2, {100, 0}));
     },
     x, 0, 101.5625f, 100},
};

class ActionsTest : public ::testing::Test {
protected:
    harness::Harness h;
    Node* node = nullptr;

    void SetUp() override {
        Scene* scene = Scene::create();
        node = Node::create();
        scene->addChild(node);
        h.run(scene);
    }
    // One frame of `dt` seconds.
    void frame(float dt) { Director::instance().step(dt); }
};

TEST_F(ActionsTest, StateAtStartMiddleAndEnd) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        // A row that failed may have left its action running, and that would disturb the next row.
        node->stopAllActions();
        row.setUp(*node);
        node->runAction(row.make());
        frame(0.5f);  // the frame an action starts in does not advance it
        EXPECT_NEAR(row.read(*node), row.atStart, 1e-3);
        frame(1.0f);
        EXPECT_NEAR(row.read(*node), row.atMiddle, 1e-3);
        frame(1.0f);
        EXPECT_NEAR(row.read(*node), row.atEnd, 1e-3);
        EXPECT_EQ(node->numberOfRunningActions(), 0u) << "finished actions are removed";
    }
}

// The opposite moves cancel only if each adds its own step to the current position; if each wrote
// start plus progress, the last one would win.
TEST_F(ActionsTest, RelativeMovesStartedTogetherAddUp) {
    node->setPosition(300, 300);
    node->runAction(MoveBy::create(1, {500, 0}));
    node->runAction(MoveBy::create(1, {-500, 0}));
    node->runAction(MoveBy::create(2, {0, 100}));
    frame(0);
    // A quarter of the 2 second move is done: y = 300 + 100 * 0.25 = 325.
    frame(0.5f);
    EXPECT_NEAR(node->position().x, 300, 1e-3);
    EXPECT_NEAR(node->position().y, 325, 1e-3);
    // Longer than what is left of the 1 second moves, which must stop at their full distance and
    // still cancel.
    frame(1.5f);
    EXPECT_NEAR(node->position().x, 300, 1e-3);
    EXPECT_NEAR(node->position().y, 400, 1e-3);
}

TEST_F(ActionsTest, RelativeRotationsAndScalesAddUp) {
    node->setRotation(0);
    node->setScale(1);
    node->runAction(RotateBy::create(1, 90));
    node->runAction(RotateBy::create(1, 30));
    node->runAction(ScaleBy::create(1, 2));
    node->runAction(ScaleBy::create(1, 3));
    frame(0);
    frame(1);
    EXPECT_NEAR(node->rotation(), 120, 1e-3);
    // From scale 1, factor 2 adds 1 and factor 3 adds 2, which gives 4 and not the product 6.
    EXPECT_NEAR(node->scaleX(), 1 + 1 + 2, 1e-3) << "changes of start x (factor - 1) add";
}

TEST_F(ActionsTest, ActionStartedOffStageWaitsUntilTheNodeEnters) {
    Node* loose = Node::create();
    loose->runAction(MoveBy::create(1, {100, 0}));
    frame(0.5f);
    frame(0.5f);
    EXPECT_EQ(loose->position().x, 0) << "paused while off stage";
    // Entering the running scene through its parent is what lets the waiting action go on.
    node->addChild(loose);
    frame(0.5f);  // its first live pass starts it
    frame(0.5f);
    EXPECT_NEAR(loose->position().x, 50, 1e-3);
}

TEST_F(ActionsTest, PausedDirectorFreezesActions) {
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(1, {100, 0}));
    // Starts the action before the pause, so that the next frame would move it if the pause did
    // not hold.
    frame(0);
    Director::instance().pause();
    frame(0.5f);
    EXPECT_EQ(node->position().x, 0);
    Director::instance().resume();
    frame(0.5f);
    EXPECT_NEAR(node->position().x, 50, 1e-3);
}

TEST_F(ActionsTest, WholeDelayEndsAfterItsFramesDespiteRounding) {
    bool fired = false;
    node->runAction(
        Sequence::create(DelayTime::create(0.4f), CallFunc::create([&] { fired = true; })));
    // The first of these 24 frames only starts the delay, so 23/60 s have passed, less than 0.4 s.
    h.step(24);  // 0.4 s is 24 frames of 1/60 s after the starting frame
    EXPECT_FALSE(fired);
    // Now 24 frames of 1/60 s have counted. Their float sum may fall a hair short of 0.4, and the
    // delay must still end here and not a frame later.
    h.step(1);
    EXPECT_TRUE(fired);
}

}  // namespace
