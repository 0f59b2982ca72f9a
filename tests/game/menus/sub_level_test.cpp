// The sub-level screen: the reset of ViewNo, the corner buttons, the four tiles and the Back key.
#include "MenuFixture.h"

#include "core/Router.h"
#include "menus/SubLevel.h"

#include <engine/ParticleSystem.h>
#include <engine/Sprite.h>

using namespace engine;
using menus_test::kHop;

namespace {

// Opens the sub-level screen by itself. Its buttons are plain sprites, so the tests tap at a
// sprite's position instead of going through a menu item.
class SubLevelTest : public menus_test::MenuFixture {
protected:
    void openSubLevels(Size surface = menus_test::k4by3) {
        // The setup sets ViewNo to 7 before the scene is created, so a 1 afterwards can only come
        // from the screen's own reset.
        open(&SubLevel::createScene, surface, [] { ViewNo = 7; });
    }
    // Uses the sprite's position directly as the touch point, and the image must be present on the
    // screen.
    void tapOn(const char* image) { game->tap(game->sprite(image)->position()); }
};

TEST_F(SubLevelTest, OpensOnLevelOneWithItsMusic) {
    openSubLevels();
    EXPECT_EQ(ViewNo, 1) << "the level book opens on levels 1-2 whatever was played before";
    EXPECT_EQ(game->audio.lastMusic(), "subLevel.mp3");
    EXPECT_FLOAT_EQ(game->sprite("SubTitle.png")->scaleX(), 0.9f);
}

TEST_F(SubLevelTest, CornerButtonsStayInTheCornersOfAWideScreen) {
    for (const Size surface : {menus_test::k4by3, menus_test::kWide}) {
        SCOPED_TRACE(surface.width);
        openSubLevels(surface);
        const Sprite* home = game->sprite("uiHome.png");
        const Sprite* more = game->sprite("LevelMore.png");
        const Size h = home->contentSize(), m = more->contentSize();
        // Offsets are fractions of the button's own size, measured from the widened edge. For
        // buttons 100 units wide, home stands at 55 - iDiffBtnX and more at 969 + iDiffBtnX.
        EXPECT_FLOAT_EQ(home->position().x, 0.55f * h.width - iDiffBtnX);
        EXPECT_FLOAT_EQ(home->position().y, 768 - 0.6f * h.height);
        EXPECT_FLOAT_EQ(more->position().x, 1024 + iDiffBtnX - 0.55f * m.width);
        EXPECT_FLOAT_EQ(more->position().y, 768 - 0.55f * m.height);
        EXPECT_EQ(home->localZOrder(), 100);
    }
}

TEST_F(SubLevelTest, TilesPulseGently) {
    openSubLevels();
    game->wait(0.8);
    for (const char* tile : {"Sub1.png", "Sub2.png", "Sub3.png", "Sub4.png"}) {
        // Half a beat takes 0.8 s: down to 0.96 here and back to 1 after the second wait. The
        // tolerance of 0.005 is small beside the swing of 0.04.
        EXPECT_NEAR(game->sprite(tile)->scaleX(), 0.96f, 0.005f) << tile;
    }
    game->wait(0.8);
    EXPECT_NEAR(game->sprite("Sub1.png")->scaleX(), 1, 0.005f);
}

TEST_F(SubLevelTest, EachTileChoosesItsSubLevelOnce) {
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        // Opened afresh for each tile, because a choice turns touches off and leaves the screen.
        openSubLevels();
        tapOn(("Sub" + std::to_string(k) + ".png").c_str());
        EXPECT_EQ(SubNo, k);
        EXPECT_NE(game->findType<ParticleSystem>(), nullptr);
        EXPECT_EQ(game->audio.effectsPlayed().front(), "tap button.mp3");
        // The second tap always goes to a different tile than k, so a touch that slipped through
        // would change SubNo.
        tapOn(k == 1 ? "Sub2.png" : "Sub1.png");
        EXPECT_EQ(SubNo, k) << "touches are off while the choice leaves";
        game->wait(0.4);
        EXPECT_EQ(game->sceneName(), "Loading");
        EXPECT_EQ(tempNext, kLevelBook);
    }
}

TEST_F(SubLevelTest, MoreGamesOpensTheDeveloperPageBehindTheGate) {
    openSubLevels();
    tapOn("LevelMore.png");
    EXPECT_TRUE(game->services->openedUrls().empty());
    game->passGate();
    EXPECT_EQ(game->services->openedUrls(), std::vector<std::string>{GAME_DEVELOPER_URL});
    // Lets the button's pulse finish so that the second tap is taken and brings up a new gate.
    game->wait(0.4);
    tapOn("LevelMore.png");
    game->tap({60, 700});  // off the gate's box: closed, nothing opened
    EXPECT_FALSE(game->hasGate());
    EXPECT_EQ(game->services->openedUrls().size(), 1u);
}

TEST_F(SubLevelTest, HomeButtonReturnsHomeAfterItsPulse) {
    openSubLevels();
    tapOn("uiHome.png");
    tapOn("Sub2.png");
    EXPECT_EQ(SubNo, 1) << "nothing else once home was chosen";
    game->wait(0.3);
    // The two checks bracket the departure: still here 0.3 s after the tap, gone by 0.35 s.
    EXPECT_EQ(game->sceneName(), "SubLevel");
    game->wait(0.05);
    EXPECT_EQ(game->sceneName(), "Loading");
    EXPECT_EQ(tempNext, kHomeScreen);
    game->wait(kHop);
    EXPECT_EQ(game->sceneName(), "MainScreen");
}

TEST_F(SubLevelTest, BackKeyGoesHomeOnceArmed) {
    openSubLevels();
    game->wait(0.3);
    game->key(KeyCode::Back);
    EXPECT_EQ(game->sceneName(), "SubLevel");
    // Arming falls between 0.3 s and 0.6 s after opening. Once armed, the key leaves at once, with
    // no pulse to wait for as with the home button.
    game->wait(0.3);
    game->key(KeyCode::Back);
    EXPECT_EQ(game->sceneName(), "Loading");
    EXPECT_EQ(tempNext, kHomeScreen);
}

}  // namespace
