// The grown-ups' gate: a full hold passes it once, anything else closes it or empties its ring,
// and nothing under it takes a touch meanwhile.
#include "core/GameLayer.h"
#include "core/Globals.h"
#include "core/GrownUpGate.h"

#include <engine/ProgressTimer.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using game_test::GameHarness;

namespace {

// A scene counting the touches that reach it.
class Host : public GameLayer {
public:
    bool init() override {
        if (!GameLayer::init()) return false;
        // Without a listener the count would stay 0 and the checks that the gate keeps touches to
        // itself would prove nothing.
        listenForTouches();
        return true;
    }
    int touches = 0;

protected:
    bool touchDown(Vec2) override {
        ++touches;
        return true;
    }
};

// Each test starts with the gate open over a listening scene; passed counts how often its callback
// ran.
class GrownUpGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        isSplashScreen = false;
        game.run(GameLayer::createSceneWith<Host>());
        host = static_cast<Host*>(game.layer());
        GrownUpGate::open(host, [this] { ++passed; });
        game.step();
    }
    // Needs an open gate, as the timer it finds is used without a null check. The value runs from
    // 0 to 100.
    float ring() const { return game.findType<ProgressTimer>()->percentage(); }

    GameHarness game;
    Host* host = nullptr;
    int passed = 0;
};

TEST_F(GrownUpGateTest, AFullHoldPassesOnceAndClosesTheGate) {
    game.press(GrownUpGate::kRingCentre);
    game.wait(GrownUpGate::kHoldSeconds / 2);
    EXPECT_NEAR(ring(), 50, 2) << "the ring fills while held";
    EXPECT_EQ(passed, 0);
    // The two halves make one full hold; the two extra frames absorb the rounding of waits to
    // whole frames.
    game.wait(GrownUpGate::kHoldSeconds / 2 + 2 * GameHarness::kFrame);
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(game.hasGate());
    // This touch began on the gate, so its release must not reach the scene or pass the gate
    // again.
    game.release(GrownUpGate::kRingCentre);
    game.tap(GrownUpGate::kRingCentre);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(host->touches, 1) << "only the touch after the gate reached the scene";
}

TEST_F(GrownUpGateTest, LettingGoEarlyEmptiesTheRingAndTheGateWaits) {
    game.press(GrownUpGate::kRingCentre);
    // Stops 0.2 s before the hold is complete, when the ring is nearly full.
    game.wait(GrownUpGate::kHoldSeconds - 0.2);
    game.release(GrownUpGate::kRingCentre);
    // Read with no wait in between: the ring empties at once instead of running back.
    EXPECT_EQ(ring(), 0);
    game.wait(1);
    EXPECT_EQ(passed, 0);
    EXPECT_TRUE(game.hasGate());
    game.passGate();  // a new hold needs the whole time again
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(host->touches, 0);
}

TEST_F(GrownUpGateTest, CloseButtonOrATouchOffTheBoxCancelsWithNothingStarted) {
    const std::function<void()> cancels[] = {
        [this] { game.tap(GrownUpGate::kCloseButton); },
        [this] {
            game.tap({60, 700});
        },
        [this] {
            game.tap({512, 50});
        },  // just below the box
    };
    for (const auto& cancel : cancels) {
        // The first round uses the gate from SetUp; later rounds open a new one because the round
        // before closed it.
        if (!game.hasGate()) GrownUpGate::open(host, [this] { ++passed; });
        game.step();
        cancel();
        // Longer than a whole hold, so a countdown wrongly started by the cancelling touch would
        // have shown up in passed.
        game.wait(GrownUpGate::kHoldSeconds + 0.5);
        EXPECT_FALSE(game.hasGate());
    }
    EXPECT_EQ(passed, 0);
    EXPECT_EQ(host->touches, 0) << "the cancelling touch stays with the gate";
}

}  // namespace
