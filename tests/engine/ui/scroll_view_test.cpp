// The scroll view through the real input path: dragging within the range, gliding, bounce,
// timed scrolls, what it claims and swallows, and clipping of what it draws.
#include <engine/ScrollView.h>

#include "UiFixture.h"

#include <algorithm>

using namespace engine;

namespace {

// The view covers (100, 100)-(300, 400) of the layer; the list is 1000 high, so its container
// runs from y = -700 (top of the list showing) to 0 (bottom showing).
constexpr float kTop = -700;
// The other end is the view's height less the list's, 300 - 1000 = -700. A larger y moves the list
// up and brings its lower rows into view.
constexpr float kBottom = 0;
constexpr Vec2 kInside{200, 250};

// Tests read the container's y through listY() and move it with real presses. Each starts with the
// top of the list showing, at kTop, and bounce is set by the tests that depend on it.
class ScrollViewTest : public uitest::UiTest {
protected:
    ScrollView* view = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        view = ScrollView::create();
        view->setPosition(100, 100);
        view->setContentSize({200, 300});
        view->setInnerContainerSize({200, 1000});
        // Off so that the bar adds no draws; the clipping test turns it on itself.
        view->setScrollBarEnabled(false);
        layer->addChild(view);
        h.step();
    }

    float listY() const { return view->innerContainerPosition().y; }

    // Presses at `from` and moves the finger up by `dy` over `frames` frames, still pressed.
    void pressAndMove(Vec2 from, float dy, int frames) {
        h.press(from);
        for (int i = 1; i <= frames; ++i) {
            // Each point is worked out from the start, not from the one before, so rounding does
            // not add up and the last move lands on the full travel: 100 over 5 frames gives 20,
            // 40, 60, 80, 100.
            h.move(from + Vec2{0, dy * static_cast<float>(i) / static_cast<float>(frames)});
        }
    }
    // Lifts a finger that has rested long enough to carry no speed.
    void restAndRelease(Vec2 at) {
        // The pause lets the finger's speed die away, so the release starts no glide and the
        // position can be checked exactly.
        h.wait(0.2);
        h.release(at);
    }
    // Steps `frames` frames and returns the highest container y seen.
    float highestOver(int frames) {
        // Starts from the current position, so a list that only moves down still reports where it
        // began.
        float highest = listY();
        for (int i = 0; i < frames; ++i) {
            h.step();
            highest = std::max(highest, listY());
        }
        return highest;
    }
};

TEST_F(ScrollViewTest, DragMovesTheListByTheFingersTravelWithinItsRange) {
    struct Row {
        const char* name;
        bool bounce;
        float dy;
        float expected;
    } rows[] = {
        {"follows the finger", false, 100, kTop + 100},
        {"stops at the top", false, -100, kTop},
        {"stops at the bottom", false, 900, kBottom},
        {"overscrolls at half the travel with bounce", true, -100, kTop - 50},
        {"a tap's jitter does not move it", false, 5, kTop},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        view->setBounceEnabled(row.bounce);
        // Undoes the last row's scrolling, so each expected value counts from kTop. For example,
        // 900 up from -700 would reach 200 but stops at 0, and with bounce 100 past the top shows
        // as only 50.
        view->jumpToTop();
        pressAndMove(kInside, row.dy, 10);
        EXPECT_FLOAT_EQ(listY(), row.expected);
        restAndRelease(kInside + Vec2{0, row.dy});
    }
}

TEST_F(ScrollViewTest, DirectionReversalAtTheEndMovesAtOnceWithoutBounce) {
    pressAndMove(kInside, -200, 4);  // pushes against the top
    // The finger went 200 down with the list held at -700, then comes 50 back up, and the list
    // must move those 50 at once to -650. If the blocked travel were remembered, it would have to
    // be undone first.
    h.move(kInside + Vec2{0, -150});
    EXPECT_FLOAT_EQ(listY(), kTop + 50) << "travel beyond the end must not be owed back";
    restAndRelease(kInside);
}

TEST_F(ScrollViewTest, FlickGlidesOnAfterReleaseAndComesToRest) {
    pressAndMove(kInside, 100, 5);  // 20 units a frame
    ASSERT_FLOAT_EQ(listY(), kTop + 100);
    h.release(kInside + Vec2{0, 100});
    h.step(5);
    // Released at -600 with a speed of 20 a frame, the list must go at least 50 further in five
    // frames.
    EXPECT_GT(listY(), kTop + 150) << "the list keeps moving after the finger left";
    EXPECT_TRUE(view->isMoving());
    h.wait(3);
    EXPECT_FALSE(view->isMoving());
    const float rest = listY();
    // More frames after isMoving() turned false check that it really means rest.
    h.step(10);
    EXPECT_FLOAT_EQ(listY(), rest);
    EXPECT_LT(rest, kBottom) << "the glide slows down instead of running to the end";
}

TEST_F(ScrollViewTest, FingerThatRestedBeforeReleaseLeavesTheListStill) {
    // The same drag as the flick, but with a rest before the lift: only the finger's speed at
    // release starts a glide.
    pressAndMove(kInside, 100, 5);
    restAndRelease(kInside + Vec2{0, 100});
    h.step(10);
    EXPECT_FLOAT_EQ(listY(), kTop + 100);
    EXPECT_FALSE(view->isMoving());
}

TEST_F(ScrollViewTest, GlideIntoTheEndStopsThereOrOvershootsAndSpringsBack) {
    for (bool bounce : {false, true}) {
        SCOPED_TRACE(bounce ? "bounce" : "no bounce");
        view->setBounceEnabled(bounce);
        view->jumpToBottom();
        // Brings the list to 150 short of the bottom without leaving any speed, so the flick that
        // follows starts from a known place.
        pressAndMove(kInside, -150, 10);
        restAndRelease(kInside + Vec2{0, -150});
        ASSERT_FLOAT_EQ(listY(), -150);

        pressAndMove(kInside, 100, 5);  // a flick that would carry well past the bottom
        h.release(kInside + Vec2{0, 100});
        // The flick lets go at -50, a few frames from the end. 120 frames leave time to overshoot
        // and return, so the peak tells the two modes apart while both must finish at kBottom.
        const float highest = highestOver(120);
        if (bounce) {
            EXPECT_GT(highest, kBottom);
        } else {
            EXPECT_FLOAT_EQ(highest, kBottom);
        }
        EXPECT_FLOAT_EQ(listY(), kBottom);
        EXPECT_FALSE(view->isMoving());
    }
}

TEST_F(ScrollViewTest, OverscrollSpringsBackAfterRelease) {
    view->setBounceEnabled(true);
    pressAndMove(kInside, -100, 10);
    ASSERT_LT(listY(), kTop);
    // With no speed left, only the pull back to the range can move the list now.
    restAndRelease(kInside + Vec2{0, -100});
    h.wait(0.5);
    EXPECT_FLOAT_EQ(listY(), kTop);
    EXPECT_FALSE(view->isMoving());
}

TEST_F(ScrollViewTest, TimedScrollTakesTheGivenTime) {
    for (bool attenuated : {false, true}) {
        SCOPED_TRACE(attenuated ? "attenuated" : "even");
        view->jumpToBottom();
        view->scrollToTop(1.0f, attenuated);
        h.wait(0.5);
        const float middle = (kTop + kBottom) / 2;
        if (attenuated) {
            // The list runs from 0 down to -700 here, so a value below the middle, -350, is
            // further along and not behind.
            EXPECT_LT(listY(), middle - 1) << "fast first: past the middle at half time";
            EXPECT_GT(listY(), kTop);
        } else {
            EXPECT_NEAR(listY(), middle, 0.5f);
        }
        EXPECT_TRUE(view->isMoving());
        h.wait(0.5);
        EXPECT_FLOAT_EQ(listY(), kTop);
        EXPECT_FALSE(view->isMoving());
    }
}

TEST_F(ScrollViewTest, VeryShortScrollArrivesInOneFrame) {
    // The time is shorter than a frame, so the first step must land on the end exactly and not run
    // past it.
    view->scrollToBottom(0.005f, false);
    h.step();
    EXPECT_FLOAT_EQ(listY(), kBottom);
    EXPECT_FALSE(view->isMoving());
}

TEST_F(ScrollViewTest, TimedScrollAskedBeforeTheSceneRunsStartsWithIt) {
    // Nothing but this reference holds the view while frames pass before it joins the layer.
    RefPtr<ScrollView> late = ScrollView::create();
    late->setContentSize({200, 300});
    late->setInnerContainerSize({200, 1000});
    late->scrollToBottom(1.0f, false);
    // Longer than the scroll itself: if its time ran off stage, the list would already have
    // arrived.
    h.wait(2);  // off stage: nothing moves
    EXPECT_FLOAT_EQ(late->innerContainerPosition().y, kTop);
    layer->addChild(late.get());
    h.wait(1);
    EXPECT_FLOAT_EQ(late->innerContainerPosition().y, kBottom);
}

TEST_F(ScrollViewTest, PressCatchesAMovingList) {
    view->jumpToBottom();
    view->scrollToTop(1.0f, false);
    h.wait(0.25);
    h.press(kInside);
    // Read after the press, so it is the position at which the list was caught. An uncaught scroll
    // would reach the top within the 30 frames or be well on its way.
    const float caught = listY();
    h.step(30);
    EXPECT_FLOAT_EQ(listY(), caught);
    EXPECT_FALSE(view->isMoving());
}

TEST_F(ScrollViewTest, OnlyPressesOnTheShownViewDragTheList) {
    struct Row {
        const char* name;
        Vec2 from;
        bool hideView, hideLayer, touchOff;
    } rows[] = {
        {"above the view", {200, 401}, false, false, false},
        {"left of the view", {99, 250}, false, false, false},
        {"view hidden", kInside, true, false, false},
        {"ancestor hidden", kInside, false, true, false},
        {"touch disabled", kInside, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All three states are set for every row, which also undoes the row before. The first two
        // rows press just one unit outside the view, at y 401 and x 99.
        view->setVisible(!row.hideView);
        layer->setVisible(!row.hideLayer);
        view->setTouchEnabled(!row.touchOff);
        h.drag(row.from, row.from + Vec2{0, 100});
        EXPECT_FLOAT_EQ(listY(), kTop);
    }
    view->setVisible(true);
    layer->setVisible(true);
    view->setTouchEnabled(true);
    pressAndMove({100, 400}, 50, 5);
    EXPECT_FLOAT_EQ(listY(), kTop + 50) << "the view's corner is inside it";
}

TEST_F(ScrollViewTest, SceneStillSeesTouchesUnlessTheListSwallows) {
    h.tap(kInside);
    EXPECT_EQ(sceneSaw, (std::vector<std::string>{"began", "ended"}));
    sceneSaw.clear();
    view->setSwallowTouches(true);
    h.tap(kInside);
    EXPECT_TRUE(sceneSaw.empty());
}

TEST_F(ScrollViewTest, ListIsClippedToTheViewInWorldSpaceAndTheBarDrawsOnTop) {
    layer->setScale(0.5f);  // about the screen centre (512, 384)
    auto* item = uitest::Box::create({200, 50});
    // The item's top is at 950 + 50 = 1000, the upper end of the list, so with the top showing it
    // must meet the view's upper edge.
    item->setPosition(0, 950);  // the top row of the list
    view->addChild(item);
    // Children given to the view go to its inner container, which is what makes them scroll.
    ASSERT_EQ(item->parent(), view->innerContainer());
    view->setScrollBarEnabled(true);
    h.step();

    // Points move halfway to (512, 384): x 100 and 300 become 306 and 406, y 100 and 400 become
    // 242 and 392. The clip has to be in these world coordinates, not in the layer's.
    const Rect viewOnScreen{{306, 242}, {100, 150}};
    ASSERT_EQ(recorder.draws.size(), 2u);
    // Draws are recorded in order, so the list's item comes first and the bar after it, on top.
    const auto& row = recorder.draws[0];
    ASSERT_TRUE(row.clip.has_value());
    EXPECT_EQ(*row.clip, viewOnScreen);
    EXPECT_FLOAT_EQ(row.bounds.maxY(), viewOnScreen.maxY()) << "the top row shows at the top";
    const auto& bar = recorder.draws[1];
    ASSERT_TRUE(bar.clip.has_value());
    EXPECT_EQ(*bar.clip, viewOnScreen);
    EXPECT_FALSE(bar.textured);
    EXPECT_NEAR(bar.bounds.maxY(), viewOnScreen.maxY(), 0.01);
    EXPECT_GT(bar.bounds.minX(), viewOnScreen.maxX() - 10) << "a thin bar at the right edge";
    EXPECT_EQ(recorder.depth, 0) << "every clip pushed is popped";

    view->jumpToBottom();
    h.step();
    EXPECT_NEAR(recorder.draws[1].bounds.minY(), viewOnScreen.minY(), 0.01)
        << "the bar follows the list to its bottom";

    view->setScrollBarEnabled(false);
    h.step();
    // The one left is the item. With the list at its bottom it lies above the view, yet it is
    // still drawn and left to the clip.
    EXPECT_EQ(recorder.draws.size(), 1u);
}

}  // namespace
