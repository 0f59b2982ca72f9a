// Buttons through the real input path: phases by where the finger is lifted, swallowing, the
// press look, the touch area, and what makes a button untouchable.
#include <engine/Button.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include "UiFixture.h"

using namespace engine;

namespace {

using Phases = std::vector<TouchPhase>;
constexpr auto kBegan = TouchPhase::Began;
constexpr auto kMoved = TouchPhase::Moved;
constexpr auto kEnded = TouchPhase::Ended;
constexpr auto kCancelled = TouchPhase::Cancelled;

// The button shows "Normal.png" (100 x 60) at (300, 300): its box is (250, 270)-(350, 330).
constexpr Vec2 kOn{300, 300};
// 50 past the box's right edge at x 350 and at the same height as kOn, so a slide between the two
// leaves the button sideways.
constexpr Vec2 kOff{400, 300};

// Starts each test with one button on the layer, and `phases` as the log of what its handler was
// told. Tests that make further buttons share that log.
class ButtonTest : public uitest::UiTest {
protected:
    Button* button = nullptr;
    Phases phases;

    // The images are registered before the button that names them is made, and the base SetUp runs
    // before `layer` is used.
    void SetUp() override {
        uitest::addImage("Normal.png", 100, 60);
        uitest::addImage("Pressed.png", 110, 66);
        uitest::addImage("Disabled.png", 100, 60);
        uitest::addImage("Other.png", 40, 40);
        UiTest::SetUp();
        button = makeButton({.normal = "Normal.png"});
        button->setPosition(kOn);
        layer->addChild(button);
        h.step();
    }
    // The texture cache is a singleton that outlives the fixture, so it is reset to keep one
    // test's images out of the next.
    void TearDown() override { TextureCache::instance().reset(); }

    // Every button made here appends to the same `phases`, so a test with two buttons under one
    // finger would log both of them.
    Button* makeButton(ButtonImages images) {
        Button* b = Button::create(std::move(images));
        b->setTouchHandler([this](Button*, TouchPhase p) { phases.push_back(p); });
        return b;
    }
};

TEST_F(ButtonTest, EndsOnlyWhenLiftedOnTheButton) {
    // The last phase depends on where the finger is lifted, not on where it has been: going out
    // and back in still ends with Ended. A press that began outside never belongs to the button,
    // even if it is lifted there.
    struct Row {
        const char* name;
        std::vector<Vec2> path;  // press, moves, release
        Phases expected;
    } rows[] = {
        {"tap", {kOn, kOn}, {kBegan, kEnded}},
        {"tap on the box's corner", {{350, 330}, {350, 330}}, {kBegan, kEnded}},
        {"lifted outside", {kOn, kOff, kOff}, {kBegan, kMoved, kCancelled}},
        {"out and back in", {kOn, kOff, kOn, kOn}, {kBegan, kMoved, kMoved, kEnded}},
        {"pressed outside, lifted on it", {kOff, kOn, kOn}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        phases.clear();
        h.press(row.path.front());
        // First and last points are the press and the release, so only those between are moves:
        // {kOn, kOn} makes none, {kOn, kOff, kOff} makes one. Writing `i + 1 < size` avoids
        // subtracting from an unsigned size.
        for (std::size_t i = 1; i + 1 < row.path.size(); ++i) h.move(row.path[i]);
        h.release(row.path.back());
        EXPECT_EQ(phases, row.expected);
    }
}

TEST_F(ButtonTest, SceneListenerSeesTheTouchUnlessTheButtonSwallows) {
    h.tap(kOn);
    EXPECT_EQ(sceneSaw, (std::vector<std::string>{"began", "ended"}));
    sceneSaw.clear();
    button->setSwallowTouches(true);
    h.tap(kOn);
    EXPECT_TRUE(sceneSaw.empty());
    // The log was not cleared between the taps, so it holds both: swallowing hides the touch from
    // the scene but not from the button itself.
    EXPECT_EQ(phases, (Phases{kBegan, kEnded, kBegan, kEnded}));
}

TEST_F(ButtonTest, PressZoomsTheImageAndReleaseRestoresIt) {
    button->setScale(0.5f);  // the game's own scale is left alone
    h.press(kOn);
    // The zoom sits on the image and the game's scale on the button, so the two never overwrite
    // each other.
    EXPECT_FLOAT_EQ(button->image()->scale(), 1.1f);
    EXPECT_FLOAT_EQ(button->scale(), 0.5f);
    h.move(kOff);
    EXPECT_FLOAT_EQ(button->image()->scale(), 1.0f) << "no zoom while the finger is off it";
    h.release(kOff);

    // With 0 the pressed image stays at 1.0, so the zoom scale is an amount added to 1 and not the
    // factor itself.
    button->setZoomScale(0);
    h.press(kOn);
    EXPECT_FLOAT_EQ(button->image()->scale(), 1.0f);
    h.release(kOn);
}

TEST_F(ButtonTest, StateImagesShowWhilePressedAndWhileDisabled) {
    Button* full =
        makeButton({.normal = "Normal.png", .pressed = "Pressed.png", .disabled = "Disabled.png"});
    full->setPosition(kOn);
    layer->addChild(full, 1);
    h.press(kOn);
    EXPECT_EQ(full->image()->fileName(), "Pressed.png");
    // Pressed.png is 110 x 66. If the content size followed the shown image, the touch area would
    // grow under the finger.
    EXPECT_EQ(full->contentSize(), (Size{100, 60})) << "the touch area stays the normal image's";
    h.release(kOn);
    EXPECT_EQ(full->image()->fileName(), "Normal.png");
    full->setEnabled(false);
    EXPECT_EQ(full->image()->fileName(), "Disabled.png");
    EXPECT_EQ(full->image()->color(), Color3B{});

    // This button has only a normal image, so its dull look has to come from a tint, which must go
    // again once it is bright.
    button->setBright(false);
    EXPECT_EQ(button->image()->fileName(), "Normal.png");
    EXPECT_NE(button->image()->color(), Color3B{}) << "greyed without a disabled image";
    button->setBright(true);
    EXPECT_EQ(button->image()->color(), Color3B{});
}

TEST_F(ButtonTest, MissingStateImageFallsBackToTheNormalOne) {
    // Missing.png is never registered. The button stands at (600, 500), box (550, 470)-(650, 530),
    // clear of the fixture's button, so the log holds its phases alone.
    Button* b = makeButton({.normal = "Normal.png", .pressed = "Missing.png"});
    b->setPosition(600, 500);
    layer->addChild(b);
    h.press({600, 500});
    EXPECT_EQ(b->image()->fileName(), "Normal.png");
    EXPECT_EQ(b->image()->contentSize(), (Size{100, 60}));
    h.release({600, 500});
    EXPECT_EQ(phases, (Phases{kBegan, kEnded}));
}

TEST_F(ButtonTest, ContentSizeSetsTheTouchAreaAndSurvivesANewImage) {
    button->setContentSize({200, 150});  // box (200, 225)-(400, 375)
    EXPECT_EQ(button->image()->position(), (Vec2{100, 75})) << "the image stays centred";
    EXPECT_EQ(button->image()->contentSize(), (Size{100, 60}));
    button->loadTextureNormal("Other.png");
    EXPECT_EQ(button->contentSize(), (Size{200, 150}));
    EXPECT_EQ(button->normalImage(), "Other.png");
    // The point is inside the set 200 x 150 box but outside the first image's box, which ends at
    // (350, 330), and outside a 40 x 40 one, which would end at (320, 320). The tap lands only if
    // the set size outlived the new image.
    h.tap({390, 370});
    EXPECT_EQ(phases, (Phases{kBegan, kEnded}));

    Button* sized = makeButton({.normal = "Normal.png"});
    sized->loadTextureNormal("Other.png");
    EXPECT_EQ(sized->contentSize(), (Size{40, 40})) << "without a set size it follows the image";
}

TEST_F(ButtonTest, UntouchableButtonsReportNothing) {
    struct Row {
        const char* name;
        std::function<void(bool)> set;  // true: make it untouchable
    } rows[] = {
        {"disabled", [this](bool on) { button->setEnabled(!on); }},
        {"touch disabled", [this](bool on) { button->setTouchEnabled(!on); }},
        {"hidden", [this](bool on) { button->setVisible(!on); }},
        {"inside a hidden layer", [this](bool on) { layer->setVisible(!on); }},
        {"scaled to 0", [this](bool on) { button->setScale(on ? 0.0f : 1.0f); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        phases.clear();
        // Each row is switched on, tapped, switched off and tapped again. The second half proves
        // the state leaves nothing behind and hands the next row a working button.
        row.set(true);
        h.tap(kOn);
        EXPECT_TRUE(phases.empty());
        row.set(false);
        h.tap(kOn);
        EXPECT_EQ(phases, (Phases{kBegan, kEnded})) << "touchable again";
    }
}

TEST_F(ButtonTest, DisabledWhilePressedCancelsInsteadOfEnding) {
    h.press(kOn);
    // The finger is still on the button when it is lifted, so position alone would give Ended.
    // Being disabled has to win, and the highlight must go too.
    button->setEnabled(false);
    h.release(kOn);
    EXPECT_EQ(phases, (Phases{kBegan, kCancelled}));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTest, PressWhoseEndNeverCameDoesNotLockTheButton) {
    h.press(kOn);
    button->pause();  // its listener misses the end
    h.release(kOn);
    button->resume();
    h.tap(kOn);
    // The first Began has no partner because the paused listener missed the release. The next tap
    // must still be accepted as a new touch and run its full course.
    EXPECT_EQ(phases, (Phases{kBegan, kBegan, kEnded}));
}

TEST_F(ButtonTest, HitUnderAScaledLayerWhereItShows) {
    // Only x is scaled, about the screen centre at 512: layer x 260 shows at 512 - 252 * 0.5 =
    // 386, beyond the unscaled right edge at 350.
    layer->setScale(0.5f, 1);  // the layer's points stay the input coordinates
    h.tap({260, 300});         // inside in the layer; outside the unscaled box in world space
    EXPECT_EQ(phases, (Phases{kBegan, kEnded}));
}

TEST_F(ButtonTest, ButtonReaddedAfterCleanupStillReacts) {
    // Removal drops the layer's reference, so this one keeps the button alive until the layer
    // holds it again.
    button->retain();
    button->removeFromParent();  // cleans up its listener
    layer->addChild(button);
    button->release();
    h.tap(kOn);
    EXPECT_EQ(phases, (Phases{kBegan, kEnded}));
}

TEST_F(ButtonTest, HandlerMayRemoveTheButton) {
    // Replaces the logging handler, so it must log for itself. The button is removed while its own
    // touch is being delivered and has to stay usable until the handler returns. The second tap
    // finds nothing there.
    button->setTouchHandler([this](Button* b, TouchPhase p) {
        phases.push_back(p);
        if (p == kEnded) b->removeFromParent();
    });
    h.tap(kOn);
    h.tap(kOn);
    EXPECT_EQ(phases, (Phases{kBegan, kEnded}));
}

}  // namespace
