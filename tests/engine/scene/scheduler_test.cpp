// Per-frame updates, one-shot delays and cancelling by key, through the frame clock.
#include <engine/Director.h>
#include <engine/Scene.h>
#include <harness/Harness.h>

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Gives each test a node in a running scene. The node pointer does not own anything: the scene's
// reference keeps the node alive, so a test that detaches it must retain it first.
class SchedulerTest : public ::testing::Test {
protected:
    harness::Harness h;
    Node* node = nullptr;
    void SetUp() override {
        Scene* scene = Scene::create();
        node = Node::create();
        scene->addChild(node);
        h.run(scene);
    }
};

TEST_F(SchedulerTest, OnceFiresAfterItsWholeDelay) {
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 0.5f, "arm");
    // Since the first pass does not count, 30 steps cover 29 frames of the delay and the 31st
    // completes the half second.
    h.step(30);  // the first pass only notices the new entry
    EXPECT_EQ(fired, 0);
    h.step(1);
    EXPECT_EQ(fired, 1);
    h.wait(2);
    EXPECT_EQ(fired, 1) << "once means once";
    EXPECT_FALSE(node->isScheduled("arm"));
}

TEST_F(SchedulerTest, CancelByKeyLeavesOthers) {
    int a = 0, b = 0;
    node->scheduleOnce([&](float) { ++a; }, 0.2f, "a");
    node->scheduleOnce([&](float) { ++b; }, 0.2f, "b");
    node->unschedule("a");
    h.wait(0.5);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(SchedulerTest, PerFrameCallbackRunsEveryFrameUntilItStopsItself) {
    int frames = 0;
    node->schedule(
        [&](float dt) {
            EXPECT_FLOAT_EQ(dt, harness::Harness::kFrame);
            // The callback removes its own entry while the scheduler is running it. The seven
            // further steps would push the count past 3 if the entry survived.
            if (++frames == 3) node->unschedule("tick");
        },
        "tick");
    h.step(10);
    EXPECT_EQ(frames, 3);
}

TEST_F(SchedulerTest, RescheduleUnderTheSameKeyReplaces) {
    int first = 0, second = 0;
    node->scheduleOnce([&](float) { ++first; }, 0.1f, "k");
    // Same key, so this takes the place of the waiting entry and does not queue behind it.
    node->scheduleOnce([&](float) { ++second; }, 0.1f, "k");
    h.wait(0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SchedulerTest, OffStageNodesWaitAndCleanedUpNodesForget) {
    int fired = 0;
    // Detaching drops the parent's reference, so without this one the node could be freed before
    // it is added again.
    node->retain();
    node->scheduleOnce([&](float) { ++fired; }, 0.1f, "k");
    Node* parent = node->parent();
    // Passing false keeps the scheduled entry but stops its clock: a 0.1 s delay does not fire
    // during a whole second off stage, and fires once the node is back.
    node->removeFromParent(false);
    h.wait(1);
    EXPECT_EQ(fired, 0);
    parent->addChild(node);
    h.wait(0.2);
    EXPECT_EQ(fired, 1);
    node->scheduleOnce([&](float) { ++fired; }, 0.1f, "k");
    // Passing true discards the entry, so adding the node again does not bring it back and the
    // count stays at 1.
    node->removeFromParent(true);
    parent->addChild(node);
    h.wait(0.5);
    EXPECT_EQ(fired, 1);
    node->release();
}

}  // namespace
