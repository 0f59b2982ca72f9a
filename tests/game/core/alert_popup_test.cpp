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

class Host : public GameLayer {};

class AlertPopupTest : public ::testing::Test {
protected:
    // Built anew for each test along with the fixture, so end requests and played sounds start
    // from a clean count.
    GameHarness game;
    AlertPopup* popup = nullptr;
    void SetUp() override {
        isSplashScreen = false;
        game.run(GameLayer::createSceneWith<Host>());
        popup = AlertPopup::create();
        // The tag matters as much as the child itself: the tests that close the popup look it up
        // by kPopupTag and expect null afterwards.
        game.layer()->addChild(popup, 50000, kPopupTag);
        game.step();
    }
    // The item's own position goes in as the tap point, which holds only while the item's parent
    // adds no offset or scale of its own.
    void tapItem(MenuItemSprite* item) { game.tap(item->position()); }
};

TEST_F(AlertPopupTest, YesOnTheHomeScreenEndsTheAppOnce) {
    isMainScreen = true;
    tapItem(popup->yesItem);
    tapItem(popup->yesItem);
    // By now an answer has been given, so this No and the second Yes must both be swallowed.
    // Without the guard the sound count would be above 1.
    tapItem(popup->noItem);
    EXPECT_EQ(game.services->endRequests(), 1);
    EXPECT_EQ(popup->box->opacity(), 254);
    EXPECT_EQ(game.audio.effectsPlayed().size(), 1u) << "one pulse, one sound";
}

TEST_F(AlertPopupTest, YesElsewhereReopensTheLevelBook) {
    isMainScreen = false;
    tapItem(popup->yesItem);
    game.step();
    EXPECT_EQ(tempNext, kLevelBook);
    EXPECT_EQ(game.sceneName(), "Loading");
    EXPECT_EQ(game.services->endRequests(), 0);
}

TEST_F(AlertPopupTest, NoClosesThePopup) {
    tapItem(popup->noItem);
    game.step();
    EXPECT_EQ(game.layer()->childByTag(kPopupTag), nullptr);
}

TEST_F(AlertPopupTest, SecondDialogShowsItsTextOverADoubleBackdrop) {
    // The popup already holds the dialog from create(), and this call stacks another on top, hence
    // two labels and two backdrops. The newer label is read as the last one found.
    popup->createAlert("Watch a short video ad to unlock level");
    const auto labels = game.findAll([](Node& n) { return dynamic_cast<Label*>(&n) != nullptr; });
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(static_cast<Label*>(labels.back())->string(), "Watch a short video ad to unlock level");
    const auto backdrops = game.findAll([](Node& n) {
        auto* s = dynamic_cast<Sprite*>(&n);
        return s && s->fileName() == "DarkBlack.png";
    });
    EXPECT_EQ(backdrops.size(), 2u);
    // noItem is read again after createAlert, so the tap goes to the newer dialog's item.
    tapItem(popup->noItem);
    game.step();
    EXPECT_EQ(game.layer()->childByTag(kPopupTag), nullptr) << "the new No closes the whole popup";
}

}  // namespace
