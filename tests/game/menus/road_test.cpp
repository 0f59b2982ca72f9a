// The player's road through the menus from a real launch: splash, home screen, sub-levels, the
// level book and into a level; and the Back key from each menu back home and out of the app.
#include "MenuFixture.h"

#include "core/AlertPopup.h"
#include "core/GameLayer.h"
#include "core/Router.h"

#include <engine/Menu.h>
#include <engine/RecordingAudio.h>
#include <engine/Sprite.h>

using namespace engine;
using game_test::GameHarness;
using menus_test::kHop;

namespace {

using game_test::kSplash;
constexpr double kLeave = 0.4;  // a menu's button pulse before it routes
constexpr double kPageTurn = 0.35;

// Runs the whole app from its launch instead of opening one menu, so each test inherits the scene,
// the globals and the music that the previous step left behind. Steps must therefore stay in the
// order a player could take them.
class PlayersRoad : public ::testing::Test {
protected:
    // The locks are reset before the launch so that progress from another test cannot leak in. A
    // failed ASSERT here makes GoogleTest skip the test's body, so no test taps on a screen that
    // never came up.
    void SetUp() override {
        resetLevelLocks();
        game.launch();
        game.wait(kSplash);
        ASSERT_EQ(game.sceneName(), "MainScreen");
        game.wait(1);  // the buttons have slid in
    }
    // Checks the stop at Loading but not the scene reached afterwards; callers assert that
    // themselves, since the destination differs with each image.
    void tapAndHop(const std::string& image, double before = kLeave) {
        game.tapSprite(image);
        game.wait(before);
        EXPECT_EQ(game.sceneName(), "Loading") << image;
        game.wait(kHop);
    }
    // Looks only at sprites directly on the scene's layer and needs the exact position. If nothing
    // stands there the result is an empty name, so the comparison fails with a readable message
    // instead of a crash.
    std::string picture(Vec2 at) const {
        const Node* page = game.find([this, at](Node& n) {
            return n.parent() == game.layer() && dynamic_cast<Sprite*>(&n) && n.position() == at;
        });
        return page ? static_cast<const Sprite*>(page)->fileName() : "";
    }

    GameHarness game;
};

TEST_F(PlayersRoad, HomeToSubLevelsToTheBookToALevel) {
    EXPECT_EQ(game.audio.lastMusic(), "mainScreen.mp3");
    tapAndHop("HomePlay.png");
    ASSERT_EQ(game.sceneName(), "SubLevel");
    EXPECT_EQ(game.audio.lastMusic(), "subLevel.mp3");

    tapAndHop("Sub3.png");
    ASSERT_EQ(game.sceneName(), "LevelScreen");
    EXPECT_EQ(SubNo, 3);
    EXPECT_EQ(game.audio.lastMusic(), "Level3.mp3");
    EXPECT_EQ(picture({340, 411}), "3LevelL1.png");
    EXPECT_EQ(picture({703, 404}), "3LevelL2.png");

    // The book shows two levels at a time, so after n turns the left page holds level 2n + 1: five
    // turns lead from 1 and 2 to 11 and 12.
    for (int turn = 0; turn < 5; ++turn) {
        game.tapSprite("LevelNext.png");
        game.wait(kPageTurn);
    }
    EXPECT_EQ(picture({340, 411}), "3LevelL11.png");
    EXPECT_EQ(picture({703, 404}), "3LevelL12.png");
    for (int turn = 0; turn < 5; ++turn) {
        game.tapSprite("LevelBack.png");
        game.wait(kPageTurn);
    }
    EXPECT_EQ(picture({340, 411}), "3LevelL1.png");

    // The right page of the first pair is level 2. It routes at once, without the button pulse
    // that tapAndHop allows for, and the level's number serves as the scene number too.
    game.tap({703, 404});
    EXPECT_EQ(game.sceneName(), "Loading");
    EXPECT_EQ(ViewNo, 2);
    EXPECT_EQ(tempNext, 2);
}

// The hop's track plays on into a book that asks for the same one; another book starts its own.
TEST_F(PlayersRoad, TheHopsMusicPlaysOnWhenTheNextSceneAsksForTheSameTrack) {
    const auto musicCalls = [this] {
        std::vector<std::string> calls;
        for (const AudioCall& c : game.audio.calls()) {
            if (c.kind == AudioCall::Kind::PlayMusic) calls.push_back("play " + c.file);
            if (c.kind == AudioCall::Kind::StopMusic) calls.push_back("stop");
        }
        return calls;
    };
    // The hop itself stops the old music and plays Level1. Book 1 wants that very track and adds
    // no call, while book 2 stops it and starts Level2.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Sub1.png", {"stop", "play Level1.mp3"}},
        {"Sub2.png", {"stop", "play Level1.mp3", "stop", "play Level2.mp3"}},
    };
    for (const auto& [tile, expected] : cases) {
        SCOPED_TRACE(tile);
        tapAndHop("HomePlay.png");
        // Cleared on the sub-level screen, so the list holds only what the hop into the book and
        // the book itself ask for.
        game.audio.clearCalls();
        tapAndHop(tile);
        ASSERT_EQ(game.sceneName(), "LevelScreen");
        EXPECT_EQ(musicCalls(), expected);
        EXPECT_TRUE(game.audio.isBackgroundMusicPlaying());
        game.wait(2);  // the book's Back key is armed
        game.key(KeyCode::Back);
        // The extra second lets the home buttons slide in before the next case taps play.
        game.wait(kHop + 1);
        ASSERT_EQ(game.sceneName(), "MainScreen");
    }
}

TEST_F(PlayersRoad, BackKeysLeadHomeAndOutOfTheApp) {
    tapAndHop("HomePlay.png");
    ASSERT_EQ(game.sceneName(), "SubLevel");
    game.wait(0.5);
    game.key(KeyCode::Back);
    game.wait(kHop);
    ASSERT_EQ(game.sceneName(), "MainScreen");

    game.wait(1);
    tapAndHop("HomePlay.png");
    tapAndHop("Sub1.png");
    ASSERT_EQ(game.sceneName(), "LevelScreen");
    // Pressed right after arrival, so it must be ignored; the same key works after the 2 s below.
    game.key(KeyCode::Back);
    EXPECT_EQ(game.sceneName(), "LevelScreen") << "the book's Back key waits 2 s";
    game.wait(2);
    game.key(KeyCode::Back);
    game.wait(kHop);
    ASSERT_EQ(game.sceneName(), "MainScreen");

    game.wait(0.5);
    game.key(KeyCode::Back);
    auto* popup = dynamic_cast<AlertPopup*>(game.layer()->childByTag(kPopupTag));
    ASSERT_NE(popup, nullptr);
    game.tap(popup->yesItem->position());
    game.passGate();
    EXPECT_EQ(game.services->endRequests(), 1);
}

}  // namespace
