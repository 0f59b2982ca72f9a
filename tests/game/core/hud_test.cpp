// The HUD overlay: corner layout, completion, hints, the next button's level arithmetic, the
// Back key's arming and the popup tag.
#include "core/CommonClass.h"
#include "core/Globals.h"
#include "core/Router.h"
#include "core/ScreenMetrics.h"

#include <engine/Sprite.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

using namespace engine;
using game_test::GameHarness;

namespace {

// An activity with nothing but its overlay.
class BareActivity : public GameLayer {
public:
    bool init() override {
        if (!GameLayer::init()) return false;
        hud = CommonClass::create();
        addChild(hud, 1000);
        return true;
    }
    CommonClass* hud = nullptr;
};

std::vector<int> gRouted;
// A route holds a plain function, which cannot capture a code, so the template makes one builder
// per code and the builders share the global list.
template <int Code>
Scene* noteScene() {
    gRouted.push_back(Code);
    return Scene::create();
}
constexpr Route kProbeRoutes[] = {{kLevelBook, &noteScene<kLevelBook>},
                                  {kWeddingComplete, &noteScene<kWeddingComplete>}};

class HudTest : public ::testing::Test {
protected:
    std::unique_ptr<GameHarness> game;
    CommonClass* hud = nullptr;

    // Starts afresh and may be called several times in one test. The metrics come before the scene
    // because the overlay's layout depends on the surface. Each call replaces the harness, so
    // sprite pointers from an earlier call must not be used again.
    void open(Size surface = {1024, 768}) {
        game.reset();  // the old harness must let go of the director first
        // Without the reset above, this assignment would build the new harness while the old one
        // still existed, because the old one is destroyed only after make_unique returns.
        game = std::make_unique<GameHarness>(game_test::GameOptions{.surface = surface});
        computeScreenMetrics(surface.width, surface.height);
        gRouted.clear();
        setRoutes(kProbeRoutes);
        isSplashScreen = false;
        game->run(GameLayer::createSceneWith<BareActivity>());
        game->step();  // the overlay's first frame on stage
        hud = static_cast<BareActivity*>(game->layer())->hud;
    }
    // Taps the centre of a HUD sprite (in the overlay's coordinates, which are the layer's).
    void tapOn(Sprite* s) { game->tap(s->position()); }
    // Past the loading hop that a button starts.
    void finishHop() { game->wait(0.4 + 4.6); }
};

TEST_F(HudTest, CreationAsksForAdsAndArmsTheInterstitial) {
    open();
    EXPECT_EQ(game->bridgeCalls.front().method, "loadAds");
    EXPECT_TRUE(isFullAd);
    EXPECT_EQ(hud->nextButton->scaleX(), 0);
    EXPECT_EQ(hud->shareButton->scaleX(), 0);
}

TEST_F(HudTest, CornerButtonsMoveOutOnAWideScreen) {
    open({1024, 768});
    // Copied as numbers because the second open() replaces the overlay they are read from.
    const float narrowLevelX = hud->levelButton->position().x;
    const float narrowNextX = hud->nextButton->position().x;
    open({2340, 1080});
    // At 2340x1080 the height of 768 shows 2340 * 768 / 1080 = 1664 units of width, 320 more on
    // each side than the 1024 design. Moving out by 260 stays within that, and the parent's scale
    // is 1024 / 1664 = 0.6154.
    EXPECT_NEAR(hud->levelButton->position().x, narrowLevelX - 260, 1e-3);
    EXPECT_NEAR(hud->nextButton->position().x, narrowNextX + 260, 1e-3);
    EXPECT_GT(hud->levelButton->boundingBox().minX(), -320) << "still on the visible area";
    EXPECT_NEAR(hud->shareButton->position().x, hud->levelButton->position().x + 100, 1e-3);
    EXPECT_NEAR(game->layer()->scaleX(), 0.6154f, 1e-3) << "the overlay scales its parent";
}

TEST_F(HudTest, LevelButtonLeavesForTheLevelBookAndIgnoresFurtherTaps) {
    open();
    tapOn(hud->levelButton);
    EXPECT_EQ(game->audio.effectsPlayed().back(), "Other button.mp3");
    // A second tap that was accepted could route twice; the single entry expected below rules that
    // out.
    tapOn(hud->levelButton);
    finishHop();
    EXPECT_EQ(gRouted, std::vector<int>{kLevelBook});
}

TEST_F(HudTest, NextButtonAdvancesTheLevel) {
    struct Case {
        int level, next, code;
    };
    // Level 5 goes to 6 and level 1 to 2, both by way of the level book; level 12 wraps to 1 and
    // goes to the wedding's completion instead.
    for (const Case c :
         {Case{5, 6, kLevelBook}, Case{12, 1, kWeddingComplete}, Case{1, 2, kLevelBook}}) {
        SCOPED_TRACE(c.level);
        open();
        ViewNo = c.level;
        tapOn(hud->nextButton);
        EXPECT_EQ(ViewNo, c.level) << "hidden until the activity completes";
        // Completion swaps the corner: the level button shrinks to nothing, the share button takes
        // its place and the next button starts to accept taps.
        hud->ViewComplete();
        EXPECT_EQ(hud->levelButton->scaleX(), 0);
        EXPECT_EQ(hud->shareButton->position(), hud->levelButton->position());
        tapOn(hud->nextButton);
        EXPECT_EQ(ViewNo, c.next);
        finishHop();
        EXPECT_EQ(gRouted, std::vector<int>{c.code});
    }
}

TEST_F(HudTest, PopupTagBlocksBothButtons) {
    open();
    // Needed first: until completion the next button ignores taps anyway, and the test would not
    // show that the popup's tag is what blocks it.
    hud->ViewComplete();
    game->layer()->addChild(Node::create(), 10000, kPopupTag);
    tapOn(hud->nextButton);
    EXPECT_EQ(ViewNo, 1);
    finishHop();
    EXPECT_TRUE(gRouted.empty());
}

TEST_F(HudTest, BackKeyIsArmedAfterHalfASecond) {
    open();
    // Pressed one frame after opening, this must be dropped and not kept for later, so nothing has
    // been routed even five seconds on.
    game->key(KeyCode::Back);
    finishHop();
    EXPECT_TRUE(gRouted.empty());
    game->wait(0.5);
    game->key(KeyCode::Back);
    game->wait(0.1 + 4.6);
    EXPECT_EQ(gRouted, std::vector<int>{kLevelBook});
}

TEST_F(HudTest, HintModes) {
    open();
    // Mode 1 slides for a second and starts again: at 0.5 s the hand is at 100 + 200 / 2 = 200,
    // and at 1.05 s it is 0.05 s into the next slide, near 110.
    hud->showHint({100, 100}, {300, 100}, 1);
    game->wait(0.5);
    EXPECT_NEAR(hud->hintHand->position().x, 200, 5) << "slides from the first point";
    game->wait(0.55);
    EXPECT_LT(hud->hintHand->position().x, 120) << "and jumps back";
    hud->hideHint();
    EXPECT_FALSE(hud->hintHand->isVisible());
    EXPECT_EQ(hud->hintHand->numberOfRunningActions(), 0u);

    // Mode 2 takes a second each way: at 1.5 s the hand is halfway back, at 300 - 100 = 200.
    hud->showHint({100, 100}, {300, 100}, 2);
    game->wait(1.5);
    EXPECT_NEAR(hud->hintHand->position().x, 200, 5) << "swings back";
    hud->hideHint();

    // Mode 0 stays at the first point and blinks there; the second point has no effect on its
    // position.
    hud->showHint({50, 60}, {300, 100}, 0);
    EXPECT_EQ(hud->hintHand->position(), (Vec2{50, 60}));
    game->wait(0.6);
    EXPECT_EQ(hud->hintHand->opacity(), 0) << "blinks out after showing";
}

}  // namespace
