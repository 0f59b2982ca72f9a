// Launch, the splash and the routing hop of the loading scene.
#include "core/AppDelegate.h"
#include "core/Globals.h"
#include "core/GrownUpChoices.h"
#include "core/Router.h"

#include <engine/FileSystem.h>
#include <engine/Label.h>
#include <engine/ProgressTimer.h>
#include <engine/Scene.h>
#include <game/GameHarness.h>
#include <harness/Recorders.h>

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using game_test::BridgeCall;
using game_test::GameHarness;

namespace {

// Routes to empty scenes that note their code, to see where the router goes.
std::vector<int> gBuilt;
template <int Code>
Scene* noteScene() {
    gBuilt.push_back(Code);
    return Scene::create();
}
// The optional third member runs when the route is taken. Codes 2 and 3 use it to set
// isHandMehndi, and a code that is not listed, such as 77, takes the router's fallback.
constexpr Route kProbeRoutes[] = {
    {kLevelBook, &noteScene<kLevelBook>},
    {2, &noteScene<2>, [] { isHandMehndi = false; }},
    {3, &noteScene<3>, [] { isHandMehndi = true; }},
    {kHomeScreen, &noteScene<kHomeScreen>},
};

class LoadingTest : public ::testing::Test {
protected:
    GameHarness game;
    void SetUp() override {
        gBuilt.clear();
        // Set before the launch, because the splash leaves through these routes for the home
        // screen.
        setRoutes(kProbeRoutes);
        game.launch();
    }
    // Null when the scene has no label, which is how the tests tell a hop without a caption.
    Label* caption() { return game.findType<Label>(); }
};

TEST_F(LoadingTest, LaunchSeedsStateAndRegistersTheAssetFolders) {
    EXPECT_EQ(game.sceneName(), "Loading");
    // Slot 0 is only a placeholder that keeps the indices aligned; the loop starts at 1.
    const int seeded[25] = {0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0, 1,
                            1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    for (int i = 1; i < 25; ++i) EXPECT_EQ(SetItem[i], seeded[i]) << "slot " << i;
    EXPECT_FALSE(isHandMehndi);
    const auto& paths = FileSystem::instance().searchPaths();
    ASSERT_EQ(paths.size(), 16u);
    EXPECT_EQ(paths.front(), "Resources");
    EXPECT_EQ(paths.back(), "Animations");
}

TEST_F(LoadingTest, SplashFillsTheLogoThenOpensTheHomeScreenWithoutAHop) {
    EXPECT_FALSE(isSplashScreen);
    EXPECT_EQ(caption(), nullptr) << "no caption on the splash";
    EXPECT_TRUE(game.audio.lastMusic().empty()) << "no music from the splash";
    auto* bar = game.findType<ProgressTimer>();
    ASSERT_NE(bar, nullptr);
    // Half full after 1 s means full at about 2 s. The home screen is still unbuilt at 2.4 s and
    // built by 2.55 s, so the other tests wait 2.6 s to get past the splash.
    game.wait(1.0);
    EXPECT_NEAR(bar->percentage(), 50, 2);
    game.wait(1.4);
    EXPECT_TRUE(gBuilt.empty());
    game.wait(0.15);
    EXPECT_EQ(gBuilt, std::vector<int>{kHomeScreen});
    EXPECT_TRUE(game.bridgeCalls.empty()) << "the banner is not touched";
}

// The caption's longest text, outline and shadow included, fits between its start at x 300 and
// the right edge of a 4:3 screen.
TEST_F(LoadingTest, CaptionWithThreeDotsFitsA4by3Screen) {
    game.wait(2.6);
    NextScene(kLevelBook);
    game.step();
    Label* text = caption();
    ASSERT_NE(text, nullptr);
    // The third dot is there by 0.9 s; the text is asserted first because the width of a shorter
    // caption would prove nothing.
    game.wait(0.9);
    ASSERT_EQ(text->string(), "Loading Ad...");
    const Rect box = text->boundingBox();
    EXPECT_GT(box.size.width, 400) << "drawn from the bundled font";
    EXPECT_GE(box.origin.x, 299);
    EXPECT_LE(box.origin.x + box.size.width, 1024 - 8) << "room for the last dot's outline";
}

TEST_F(LoadingTest, RoutingHopShowsTheCaptionForFourSeconds) {
    game.wait(2.6);  // past the splash
    // Drops whatever was recorded before, so the exact comparison below covers this hop alone.
    game.bridgeCalls.clear();
    NextScene(kLevelBook);
    // The loading scene takes over on the next frame, so a step is needed before its name or
    // caption can be read.
    game.step();
    EXPECT_EQ(game.sceneName(), "Loading");
    EXPECT_EQ(game.audio.lastMusic(), "Level1.mp3");
    EXPECT_FALSE(isMainScreen);
    Label* text = caption();
    ASSERT_NE(text, nullptr);
    game.wait(0.5);
    EXPECT_EQ(text->string(), "Loading Ad..");
    game.wait(0.4);
    EXPECT_EQ(text->string(), "Loading Ad...");
    EXPECT_EQ(game.bridgeCalls, (std::vector<BridgeCall>{{"hideBanner", ""}}));
    // The splash has already noted the home screen here; without clearing, the list would hold two
    // codes.
    gBuilt.clear();
    // With the 0.5 s and 0.4 s above this makes 4.1 s, just past the hop's 4 s.
    game.wait(3.2);  // 4 s after the hop's first frame
    EXPECT_EQ(gBuilt, std::vector<int>{kLevelBook});
    EXPECT_EQ(game.bridgeCalls.back(), (BridgeCall{"showBanner", ""}));
}

TEST_F(LoadingTest, ArmedHopShowsAnInterstitialAndWaitsHalfASecondMore) {
    game.wait(2.6);
    // Armed after the splash and before NextScene, so this hop is the one that uses it up: the ad
    // is asked for by 4.05 s, the flag is down again, and the scene follows by 4.55 s.
    isFullAd = true;
    NextScene(kHomeScreen);
    game.step();
    EXPECT_TRUE(isMainScreen);
    gBuilt.clear();
    game.wait(4.05);
    EXPECT_TRUE(gBuilt.empty());
    EXPECT_EQ(game.bridgeCalls.back(), (BridgeCall{"showInterstitialAd", ""}));
    EXPECT_FALSE(isFullAd);
    game.wait(0.5);
    EXPECT_EQ(gBuilt, std::vector<int>{kHomeScreen});
}

// A grown-up's "play without ads": a one-second hop, no caption and not one ad call, even armed.
TEST_F(LoadingTest, WithoutAdsTheHopTakesASecondAndAsksForNoAd) {
    game.wait(2.6);
    choose(Choice::NoAds, true);
    game.bridgeCalls.clear();
    // The two codes check isMainScreen both ways. The second hop starts from the empty scene the
    // first one opened, and each is bracketed at 0.85 s and 1.05 s around its one second.
    for (const int code : {kLevelBook, kHomeScreen}) {
        SCOPED_TRACE(code);
        isFullAd = true;  // as every activity arms it
        gBuilt.clear();
        NextScene(code);
        game.step();
        EXPECT_EQ(game.sceneName(), "Loading");
        EXPECT_EQ(caption(), nullptr);
        EXPECT_EQ(game.audio.lastMusic(), "Level1.mp3");
        EXPECT_EQ(isMainScreen, code == kHomeScreen);
        game.wait(0.85);
        EXPECT_TRUE(gBuilt.empty());
        game.wait(0.2);
        EXPECT_EQ(gBuilt, std::vector<int>{code});
        EXPECT_FALSE(isFullAd);
    }
    // The calls were cleared once, before the loop, so this covers both hops.
    EXPECT_TRUE(game.bridgeCalls.empty());
}

TEST_F(LoadingTest, MehndiCodesChooseFootOrHand) {
    game.wait(2.6);
    for (const auto& [code, hand] : {std::pair{2, false}, std::pair{3, true}}) {
        SCOPED_TRACE(code);
        // Starts at the opposite value, so the check passes only if the route's own step has
        // changed it.
        isHandMehndi = !hand;
        NextScene(code);
        game.wait(4.1);
        EXPECT_EQ(isHandMehndi, hand);
    }
}

TEST_F(LoadingTest, CodeWithoutASceneWarnsOnceAndOpensTheLevelBook) {
    game.wait(2.6);
    gBuilt.clear();
    // Capturing starts after the splash, so the exact comparison sees only the warning from this
    // hop.
    harness::LogCapture warnings;
    NextScene(77);
    game.wait(4.1);
    EXPECT_EQ(gBuilt, std::vector<int>{kLevelBook}) << "not stranded on the loading scene";
    EXPECT_EQ(warnings.lines,
              std::vector<std::string>{"no scene for level code 77: opening the level book"});
    // The fallback also rewrites the stored destination, so 77 does not linger as the next code.
    EXPECT_EQ(tempNext, kLevelBook);
}

TEST_F(LoadingTest, BackgroundPausesAndForegroundResumesMusic) {
    game.wait(2.6);
    // The splash plays no music, so a hop has to start some before there is anything to pause.
    NextScene(kLevelBook);
    game.step();
    AppDelegate::instance()->applicationDidEnterBackground();
    EXPECT_TRUE(game.audio.isMusicPaused());
    EXPECT_TRUE(game.audio.areEffectsPaused());
    EXPECT_TRUE(Director::instance().isPaused());
    AppDelegate::instance()->applicationWillEnterForeground();
    EXPECT_FALSE(game.audio.isMusicPaused());
    EXPECT_FALSE(Director::instance().isPaused());
}

}  // namespace
