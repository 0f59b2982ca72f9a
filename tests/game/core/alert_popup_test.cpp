// The alert popup's one-answer guard and what "Yes" and "No" do.
#include "core/AlertPopup.h"
#include "core/GameLayer.h"
#include "core/Globals.h"
#include "core/Router.h"

#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

using namespace engine;
using game_test::GameHarness;

namespace {

// An empty layer to carry the popup. Its name matters too: the gate test reads it back as the
// running scene's name.
class Host : public GameLayer {};

class AlertPopupTest : public ::testing::Test {
protected:
    GameHarness game;
    AlertPopup* popup = nullptr;
    void SetUp() override {
        // A global that outlives each test, so it is set here rather than taken as an earlier test
        // left it.
        isSplashScreen = false;
        game.run(GameLayer::createSceneWith<Host>());
        popup = AlertPopup::create();
        // The tests look the popup up by this tag on the layer; a null result is how they tell
        // that it has closed.
        game.layer()->addChild(popup, 50000, kPopupTag);
        game.step();
    }
    // An item's position is relative to its parent, so this hits the item while nothing above it
    // in the tree is shifted or scaled.
    void tapItem(MenuItemSprite* item) { game.tap(item->position()); }
};

TEST_F(AlertPopupTest, YesOnTheHomeScreenEndsTheAppOnceAGrownUpPassedTheGate) {
    isMainScreen = true;
    tapItem(popup->yesItem);
    ASSERT_TRUE(game.hasGate());
    game.tap({60, 700});  // off the gate's box: the gate closes, the question stays
    EXPECT_FALSE(game.hasGate());
    EXPECT_EQ(game.services->endRequests(), 0);
    // Full opacity marks a question still open; once it is answered the box stands at 254, as the
    // end of this test checks.
    EXPECT_EQ(popup->box->opacity(), 255);

    tapItem(popup->yesItem);
    game.passGate();
    // The gate is passed by now, so this tap and the one on No must both fall flat: the end
    // requests stay at 1.
    tapItem(popup->yesItem);
    tapItem(popup->noItem);
    EXPECT_EQ(game.services->endRequests(), 1);
    EXPECT_FALSE(game.hasGate()) << "an answered question opens no second gate";
    EXPECT_EQ(popup->box->opacity(), 254);
}

TEST_F(AlertPopupTest, YesElsewhereReopensTheLevelBookBehindTheGate) {
    isMainScreen = false;
    tapItem(popup->yesItem);
    // A frame with the gate still up shows that the tap alone routes nowhere.
    game.step();
    EXPECT_EQ(game.sceneName(), "(anonymous namespace)::Host");
    game.passGate();
    game.step();
    // The destination is held in tempNext while the loading scene runs, so the level book is
    // checked here and not by scene name.
    EXPECT_EQ(tempNext, kLevelBook);
    EXPECT_EQ(game.sceneName(), "Loading");
    EXPECT_EQ(game.services->endRequests(), 0);
}

// The exit question answers in pictures; the level book's notices keep their words.
TEST_F(AlertPopupTest, ExitQuestionAnswersWithPicturesStayBeingTheBigGreenOne) {
    auto image = [](MenuItemSprite* item) {
        return static_cast<Sprite*>(item->normalImage())->fileName();
    };
    EXPECT_EQ(image(popup->noItem), "BoxStay.png");
    EXPECT_EQ(image(popup->yesItem), "BoxLeave.png");
    EXPECT_GT(popup->noItem->contentSize().width, popup->yesItem->contentSize().width);
    popup->createAlert("Watch a short video ad to unlock level");
    // The item is read from the popup again, after createAlert has set up the notice's answers.
    EXPECT_EQ(image(popup->yesItem), "BoxYes.png");
}

TEST_F(AlertPopupTest, NoClosesThePopup) {
    tapItem(popup->noItem);
    game.step();
    EXPECT_EQ(game.layer()->childByTag(kPopupTag), nullptr);
}

TEST_F(AlertPopupTest, SecondDialogShowsItsTextOverADoubleBackdrop) {
    popup->createAlert("Watch a short video ad to unlock level");
    const auto labels = game.findAll([](Node& n) { return dynamic_cast<Label*>(&n) != nullptr; });
    ASSERT_EQ(labels.size(), 2u);
    // The last label found is taken as the second dialog's, so this relies on the order in which
    // findAll walks the tree.
    EXPECT_EQ(static_cast<Label*>(labels.back())->string(),
              "Watch a short video ad to unlock level");
    const auto backdrops = game.findAll([](Node& n) {
        auto* s = dynamic_cast<Sprite*>(&n);
        return s && s->fileName() == "DarkBlack.png";
    });
    EXPECT_EQ(backdrops.size(), 2u);
    tapItem(popup->noItem);
    game.step();
    EXPECT_EQ(game.layer()->childByTag(kPopupTag), nullptr) << "the new No closes the whole popup";
}

}  // namespace
