// Buttons inside a scroll view: taps still end, drags take the touch from the button, only the
// part of a button inside the view is touchable, and swallowing passes to the list.
#include <engine/Button.h>
#include <engine/ScrollView.h>
#include <engine/TextureCache.h>

#include "UiFixture.h"

#include <map>

using namespace engine;

namespace {

using Phases = std::vector<TouchPhase>;
constexpr auto kBegan = TouchPhase::Began;
constexpr auto kMoved = TouchPhase::Moved;
constexpr auto kEnded = TouchPhase::Ended;
constexpr auto kCancelled = TouchPhase::Cancelled;

// The view covers (100, 100)-(300, 400); rows are 150 high with row i's centre at
// 75 + 150 (i - 1) in the list. With the top of the list showing (container at y = -700), row 6
// spans (100, 150)-(300, 300) on screen and row 5 spans y 0-150, half outside the view.
constexpr Vec2 kOnRow6{200, 225};

class ButtonListTest : public uitest::UiTest {
protected:
    ScrollView* view = nullptr;
    // Reading a missing tag with [] adds an empty entry, so a row that was never touched compares
    // equal to an empty list.
    std::map<int, Phases> phases;  // by button tag

    void SetUp() override {
        // The buttons look the image up by name, so it has to be cached before they are created.
        uitest::addImage("Thumb.png", 180, 120);
        UiTest::SetUp();
        view = ScrollView::create();
        view->setPosition(100, 100);
        view->setContentSize({200, 300});
        view->setInnerContainerSize({200, 1000});
        view->setScrollBarEnabled(false);
        for (int i = 1; i <= 6; ++i) {
            Button* b = Button::create({.normal = "Thumb.png"});
            b->setContentSize({200, 150});
            // Row 6 has its centre at 75 + 750 = 825 in the list. With the container at -700 and
            // the view at 100, that is y = 225 on screen, the point kOnRow6 touches.
            b->setPosition(100, 75 + 150 * static_cast<float>(i - 1));
            b->setTag(i);
            b->setTouchHandler(
                [this](Button* sender, TouchPhase p) { phases[sender->tag()].push_back(p); });
            view->addChild(b);
        }
        layer->addChild(view);
        h.step();
    }
    // The cache is a singleton, so without the reset the image would carry over into later tests.
    void TearDown() override { TextureCache::instance().reset(); }

    Button* row(int i) const {
        // Children added to the view end up in its inner container, so they are looked up there.
        // The result is null if no button has the tag.
        return dynamic_cast<Button*>(view->innerContainer()->childByTag(i));
    }
    float listY() const { return view->innerContainerPosition().y; }
};

TEST_F(ButtonListTest, TapOnARowEndsAndLeavesTheListStill) {
    h.tap(kOnRow6);
    EXPECT_EQ(phases[6], (Phases{kBegan, kEnded}));
    EXPECT_FLOAT_EQ(listY(), -700);
    // One entry means that no other row reported a phase.
    EXPECT_EQ(phases.size(), 1u);
}

TEST_F(ButtonListTest, DragStartingOnARowCancelsItAndMovesTheList) {
    h.drag(kOnRow6, kOnRow6 + Vec2{0, 100}, 10);
    EXPECT_EQ(phases[6], (Phases{kBegan, kMoved, kCancelled}))
        << "the first move past the drag distance takes the touch; no end follows";
    EXPECT_FALSE(row(6)->isHighlighted());
    // The finger moves up by 100, which takes the list from -700 to -600. A lower bound is used
    // because the list may still be gliding.
    EXPECT_GE(listY(), -600) << "the list followed the finger (and may glide on)";
}

TEST_F(ButtonListTest, OnlyThePartOfARowInsideTheViewIsTouchable) {
    struct Case {
        const char* name;
        Vec2 at;
        Phases expected;
    } cases[] = {
        {"row 5 below the view", {200, 90}, {}},
        {"row 5 inside the view", {200, 120}, {kBegan, kEnded}},
        {"row 5 on the view's edge", {200, 100}, {kBegan, kEnded}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        phases.clear();
        h.tap(c.at);
        EXPECT_EQ(phases[5], c.expected);
    }
}

TEST_F(ButtonListTest, SwallowingRowStillLetsTheListDragAndHidesTheTouchFromTheScene) {
    row(6)->setSwallowTouches(true);
    h.drag(kOnRow6, kOnRow6 + Vec2{0, 100}, 10);
    EXPECT_GE(listY(), -600);
    EXPECT_TRUE(sceneSaw.empty());

    // The drag has moved the list, so it goes back to the top to bring row 6 under kOnRow6 again.
    view->jumpToTop();
    phases.clear();
    row(6)->setSwallowTouches(false);
    h.tap(kOnRow6);
    EXPECT_EQ(phases[6], (Phases{kBegan, kEnded}));
    // The scene's log was empty until now, so these two entries come from this tap alone.
    EXPECT_EQ(sceneSaw, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(ButtonListTest, RowOfAListThatTakesNoTouchesActsAlone) {
    view->setTouchEnabled(false);
    row(6)->setSwallowTouches(true);
    // Four moves of 25 take the finger from y = 225 to 325, past the row's top at 300. With no
    // list to take the touch over, the row gets all four moves and is cancelled when the finger
    // lifts outside it.
    h.drag(kOnRow6, kOnRow6 + Vec2{0, 100}, 4);
    EXPECT_FLOAT_EQ(listY(), -700);
    EXPECT_EQ(phases[6], (Phases{kBegan, kMoved, kMoved, kMoved, kMoved, kCancelled}))
        << "lifted off the row";
    EXPECT_TRUE(sceneSaw.empty()) << "the row swallows by itself";
}

TEST_F(ButtonListTest, RowsDrawInsideTheViewsClip) {
    // A new frame clears the recorder first, so the draws examined below come from this step.
    h.step();
    std::size_t rows = 0;
    for (const uitest::ClipRecorder::Draw& d : recorder.draws) {
        if (!d.textured) continue;
        ++rows;
        // The recorded clip is optional, and an empty one never equals a rect, so a button drawn
        // with no clip fails here too.
        EXPECT_EQ(d.clip, (Rect{{100, 100}, {200, 300}}));
    }
    // Rows 5 and 6 overlap the view. More may be drawn, since the clip hides the others.
    EXPECT_GE(rows, 2u) << "at least the rows showing are drawn";
}

}  // namespace
