// Sequences, spawns and repeats at their boundaries, and actions that outlive their node's
// place in the tree.
#include <engine/Actions.h>
#include <engine/Director.h>
#include <engine/Scene.h>
#include <harness/Harness.h>

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks how composite actions divide time between their steps, and how long nodes and actions
// live when the tree changes under them. The fixture puts a node on a running scene; start() runs
// an action and spends its starting frame, so later frame() calls count in full. Timing tests use
// steps that cross action boundaries, where leftover time must carry on. Lifetime tests use a
// Probe, whose destructor raises a flag.
class FlowActionsTest : public ::testing::Test {
protected:
    harness::Harness h;
    Scene* scene = nullptr;
    Node* node = nullptr;

    void SetUp() override {
        scene = Scene::create();
        node = Node::create();
        scene->addChild(node);
        h.run(scene);
    }
    void frame(float dt) { Director::instance().step(dt); }
    // Runs the action and takes the starting frame (0 s).
    void start(Action* a) {
        node->runAction(a);
        frame(0);
    }
};

// Of the 1.5 s step, 1 s finishes the first move and the other 0.5 s must go to the second in the
// same frame, so y is already 50.
TEST_F(FlowActionsTest, LeftoverTimeCarriesIntoNextStep) {
    start(Sequence::create(MoveBy::create(1, {100, 0}), MoveBy::create(1, {0, 100})));
    frame(1.5f);
    EXPECT_NEAR(node->position().x, 100, 1e-3);
    EXPECT_NEAR(node->position().y, 50, 1e-3);
    frame(0.5f);
    EXPECT_NEAR(node->position().y, 100, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(FlowActionsTest, CallbacksFireWhenReachedWithinOneLongStep) {
    std::vector<int> calls;
    start(Sequence::create(CallFunc::create([&] { calls.push_back(1); }), DelayTime::create(1),
                           CallFunc::create([&] { calls.push_back(2); }), DelayTime::create(1),
                           CallFunc::create([&] { calls.push_back(3); })));
    EXPECT_EQ(calls, std::vector<int>{1}) << "a leading callback fires in the starting frame";
    frame(2.5f);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

// The 2.5 s step covers two whole runs and half of the third, so x is 10 + 10 + 5. At 2.9 s the
// repeat must still be running; it ends at 3 s.
TEST_F(FlowActionsTest, RepeatRunsItsCountWithCarriedTime) {
    start(Repeat::create(MoveBy::create(1, {10, 0}), 3));
    frame(2.5f);
    EXPECT_NEAR(node->position().x, 25, 1e-3);
    frame(0.4f);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    frame(0.1f);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// The count is the largest 32-bit unsigned value. The body beats once in the starting frame and
// once at the end of each of the 10000 one-second frames, hence 10001.
TEST_F(FlowActionsTest, RepeatOfMaxCountBehavesAsForever) {
    int beats = 0;
    auto* body = Sequence::create(CallFunc::create([&] { ++beats; }), DelayTime::create(1));
    start(Repeat::create(body, 4294967295u));
    for (int i = 0; i < 10000; ++i) frame(1);
    EXPECT_EQ(beats, 10001);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(FlowActionsTest, RepeatForeverRestartsExactlyAtEachBoundary) {
    int beats = 0;
    start(RepeatForever::create(
        Sequence::create(CallFunc::create([&] { ++beats; }), DelayTime::create(0.5f))));
    EXPECT_EQ(beats, 1);
    frame(0.5f);
    EXPECT_EQ(beats, 2) << "the next run starts in the frame the previous one ended";
    // One step crosses two boundaries of the half-second body, at 1.0 s and 1.5 s, so two beats
    // are added.
    frame(1.0f);
    EXPECT_EQ(beats, 4);
}

// A body without duration uses up no time, so a loop that ran until the step was spent would never
// return. One run per frame gives 3: the starting frame and the two after it.
TEST_F(FlowActionsTest, InstantOnlyBodyRunsOncePerFrameInsteadOfSpinning) {
    int calls = 0;
    start(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    frame(1);
    frame(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(FlowActionsTest, SpawnEndsWithItsLongestAction) {
    start(Sequence::create(Spawn::create(MoveBy::create(1, {100, 0}), FadeOut::create(2)),
                           MoveBy::create(1, {0, 100})));
    frame(1.5f);
    EXPECT_NEAR(node->position().x, 100, 1e-3);
    EXPECT_EQ(node->position().y, 0) << "the spawn is still fading";
    // At 2.5 s in all, the spawn ended at 2 s with its fade, so the next move has had 0.5 s and y
    // is 50.
    frame(1.0f);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_NEAR(node->position().y, 50, 1e-3);
}

// A node whose deletion is observable.
class Probe : public Node {
public:
    // The flag must outlive the probe, since the destructor writes through the pointer without a
    // check.
    static Probe* create(bool* deleted) {
        auto* p = new Probe();
        p->deleted_ = deleted;
        return autoreleased(p);
    }

protected:
    ~Probe() override { *deleted_ = true; }

private:
    bool* deleted_ = nullptr;
};

TEST_F(FlowActionsTest, NodeRemovedInsideItsOwnCallbackLivesUntilTheFrameEnds) {
    bool deleted = false;
    Probe* probe = Probe::create(&deleted);
    node->addChild(probe);
    bool afterRemoval = false;
    // The callback still uses probe after removing it, so the node must stay alive until the
    // callback returns. The unfinished move behind it shows that removal also drops the sequence,
    // which would otherwise go on holding the probe.
    probe->runAction(Sequence::create(CallFunc::create([probe, &afterRemoval, &deleted] {
                                          probe->removeFromParent();
                                          afterRemoval = !deleted && probe->parent() == nullptr;
                                      }),
                                      MoveBy::create(1, {10, 0})));
    frame(0);
    EXPECT_TRUE(afterRemoval) << "still alive right after removing itself";
    EXPECT_TRUE(deleted) << "released once the frame drained";
}

TEST_F(FlowActionsTest, StoppingEverythingFromInsideACallbackIsSafe) {
    int after = 0;
    // The second callback would be reached in the same frame, so the sequence must notice that it
    // was stopped between two steps.
    start(Sequence::create(CallFunc::create([this] { node->stopAllActions(); }),
                           CallFunc::create([&] { ++after; })));
    frame(1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(FlowActionsTest, RunningActionKeepsItsTargetAlive) {
    bool deleted = false;
    Probe* probe = Probe::create(&deleted);
    node->addChild(probe);
    probe->runAction(MoveBy::create(1, {1, 0}));
    // The parent has let go, so the paused action alone keeps the probe alive through the next
    // frame.
    probe->removeFromParent(false);  // no cleanup: the action is only paused
    frame(0);
    EXPECT_FALSE(deleted);
    node->addChild(probe);
    frame(0);  // its first live pass
    frame(1);
    EXPECT_NEAR(probe->position().x, 1, 1e-3);
    // The move has finished and holds nothing any more, so this removal lets the probe go once the
    // next frame has run.
    probe->removeFromParent();
    frame(0);
    EXPECT_TRUE(deleted);
}

}  // namespace
