// The baraat through the harness: the six tools and their shows, the ribbon cut with the dragged
// scissors, the completion check and its timers, and the guests' blinking.
#include "BaraatRingPlay.h"

#include "ceremony/BaratView.h"
#include "core/Globals.h"

#include <engine/AudioEngine.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using engine::Sprite;
using engine::Vec2;
using game_test::GameHarness;
using game_test::GameOptions;
using namespace ceremony_test;
using game_test::MissingAssets;

constexpr Vec2 kOffStage{999999, 999999};
constexpr double kCutToDone = 2.65;  // the blades' animation and the flight back

class BaratTest : public testing::Test {
protected:
    explicit BaratTest(GameOptions options = {}) : game(options) {}
    void open() {
        game.run(BaratView::createScene());
        game.step();
        scissorsInHand = nthSprite(game, "BaratTool41.png");
        ASSERT_NE(scissorsInHand, nullptr);
    }
    Sprite* tool(const char* image) { return nthSprite(game, image); }
    // The scene's own hand over the ribbon (the HUD has another).
    Sprite* ribbonHint() {
        return static_cast<Sprite*>(game.find([this](engine::Node& n) {
            auto* s = dynamic_cast<Sprite*>(&n);
            return s && s->fileName() == "commonHint.png" && s->parent() == game.layer();
        }));
    }
    // Picks the scissors up and moves them so that the finger ends at `finger`.
    void dragScissorsTo(Vec2 finger) {
        game.press(kScissors);
        game.move(finger);
    }
    void cut() {
        dragScissorsTo(kCutPoint);
        game.release(kCutPoint);
    }
    int completions() const { return timesPlayed(game, "Level_Complete_Done.mp3"); }

    GameHarness game;
    Sprite* scissorsInHand = nullptr;
};

TEST(BaratLevel, PlaysFromTheLevelBookToLevelNine) {
    GameHarness game;
    MissingAssets missing;
    openFromLevelBook(game, 8);
    ASSERT_EQ(game.sceneName(), "BaratView");
    EXPECT_EQ(game.audio.lastMusic(), "baratView.mp3");

    playBaraat(game);
    expectCompleteThenNext(game, missing, 9);
}

TEST_F(BaratTest, TheMusicPlaysAtFullVolumeOnlyWithTheSoundOn) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        isSound = sound;
        engine::AudioEngine::instance().setBackgroundMusicVolume(sound ? 0.3f : 0);
        game.run(BaratView::createScene());
        EXPECT_EQ(engine::AudioEngine::instance().backgroundMusicVolume(), sound ? 1 : 0);
    }
}

TEST_F(BaratTest, TheCutNeedsTheScissorsBoxOverTheCutPointNotTheFinger) {
    open();
    game.tap(kCutPoint);  // nothing lies there to pick, and a touch down never cuts
    EXPECT_EQ(tool("BaratTool4.png")->opacity(), 255);

    const float reach = scissorsInHand->contentSize().width / 2;
    const Vec2 missing = kCutPoint + Vec2{reach + 2, 0};
    dragScissorsTo(missing);
    EXPECT_EQ(scissorsInHand->position(), missing);
    EXPECT_EQ(tool("BaratTool4.png")->opacity(), 255) << "the box misses the cut point";
    EXPECT_EQ(ribbonHint()->scale(), 1) << "the ribbon hint shows";

    const Vec2 covering = kCutPoint + Vec2{reach - 2, 0};
    game.move(covering);  // the finger is still off the point
    EXPECT_EQ(scissorsInHand->position(), kCutPoint);
    EXPECT_EQ(tool("BaratTool4.png")->opacity(), 150);
    EXPECT_FALSE(tool("BaratTool4.png")->isVisible());
    EXPECT_EQ(ribbonHint()->scale(), 0);

    game.move({300, 600});  // the rest of the drag and its release change nothing
    game.release({300, 600});
    EXPECT_EQ(scissorsInHand->position(), kCutPoint);
    game.wait(1);
    game.tap(kPopper);  // touches are off for 3 s
    EXPECT_EQ(tool("BaratTool1.png")->opacity(), 255);

    game.wait(2.4);
    EXPECT_EQ(timesPlayed(game, "scissor.mp3"), 2);
    EXPECT_EQ(nthSprite(game, "BaratRibbon2.png")->opacity(), 0) << "the cut ribbon has faded";
    EXPECT_EQ(scissorsInHand->position(), kOffStage);
    EXPECT_EQ(scissorsInHand->opacity(), 150);
    EXPECT_TRUE(tool("BaratTool4.png")->isVisible());
    game.tap(kPopper);
    EXPECT_EQ(tool("BaratTool1.png")->opacity(), 150);
}

TEST_F(BaratTest, ReleasedScissorsReturnUnusedAndCanBeTakenOnceBack) {
    open();
    dragScissorsTo({300, 600});
    game.release({300, 600});
    EXPECT_EQ(ribbonHint()->scale(), 0);
    game.press(kScissors);  // still flying back: nothing to take
    game.release(kScissors);
    game.wait(0.3);
    EXPECT_EQ(scissorsInHand->position(), kOffStage);
    EXPECT_TRUE(tool("BaratTool4.png")->isVisible());
    EXPECT_EQ(tool("BaratTool4.png")->opacity(), 255);

    dragScissorsTo(kCutPoint);
    EXPECT_EQ(tool("BaratTool4.png")->opacity(), 150);
}

TEST_F(BaratTest, TheCompletionWaitsForTheScissorsBackOnThePanel) {
    open();
    for (Vec2 at : {kPopper, kBasket, kAarti, kUmbrella, kBouquet}) game.tap(at);
    game.wait(kLongestShow);
    ASSERT_FALSE(isComplete(game));

    cut();
    game.wait(kCutToDone - 0.1);
    EXPECT_FALSE(isComplete(game));
    game.wait(0.15);
    EXPECT_TRUE(isComplete(game));
    EXPECT_EQ(completions(), 1);
}

// The last two tools both schedule a check: only the later one stays pending.
TEST_F(BaratTest, OneCheckIsPendingAtATime) {
    open();
    for (Vec2 at : {kAarti, kUmbrella, kBouquet}) game.tap(at);
    cut();
    game.wait(kLongestShow);
    ASSERT_FALSE(isComplete(game));

    game.tap(kPopper);  // checks 5 s later
    game.wait(1);
    game.tap(kBasket);  // replaces that by a check 2 s later
    game.wait(1.9);
    EXPECT_FALSE(isComplete(game));
    game.wait(0.2);
    EXPECT_TRUE(isComplete(game));
    game.wait(3);
    EXPECT_EQ(completions(), 1);
}

TEST_F(BaratTest, ToolsWorkOnceAndAShowThatOutlivesTheCompletionDoesNotRepeatIt) {
    open();
    game.tap(kBouquet);  // the longest show, 10.1 s
    game.tap(kBouquet);  // used: its show is not started again
    const Vec2 start = nthSprite(game, "BaratTool51.png")->position();
    for (Vec2 at : {kPopper, kPopper, kBasket, kAarti, kUmbrella}) game.tap(at);
    EXPECT_EQ(timesPlayed(game, "FlowerDone.mp3"), 2);
    EXPECT_EQ(timesPlayed(game, "tap button.mp3"), 5);
    cut();

    game.wait(5.2);  // the scissors' return found every tool used
    EXPECT_TRUE(isComplete(game));
    game.wait(5);
    EXPECT_NE(nthSprite(game, "BaratTool51.png")->position(), start);
    EXPECT_EQ(completions(), 1) << "the bouquet's end checks again";
}

TEST_F(BaratTest, TheWelcomeCharacterTakesTheFifthGuestsPlace) {
    open();
    Sprite* guest = nthSprite(game, "BaratChar5.png");
    Sprite* eyes = nthSprite(game, "BaratCharEye5.png");
    game.tap(kAarti);
    game.wait(2);
    EXPECT_EQ(guest->opacity(), 255);
    game.wait(0.2);  // the thali has been handed over
    EXPECT_EQ(guest->opacity(), 0);
    EXPECT_EQ(nthSprite(game, "BaratTool61.png")->opacity(), 0);
    for (int i = 0; i < 300; ++i) {
        game.step();
        ASSERT_FALSE(eyes->isVisible()) << "the guest's eyelids blink over her";
    }
}

// When each guest first blinks, in frames from the start.
std::array<int, 5> firstBlinks(std::uint32_t seed) {
    GameHarness game({.seed = seed});
    game.run(BaratView::createScene());
    std::array<Sprite*, 5> eyes{};
    for (int i = 0; i < 5; ++i) {
        eyes[static_cast<std::size_t>(i)] =
            nthSprite(game, "BaratCharEye" + std::to_string(i + 1) + ".png");
    }
    std::array<int, 5> frames{};
    for (int frame = 1; frame <= 4 * 60; ++frame) {
        game.step();
        for (std::size_t i = 0; i < eyes.size(); ++i) {
            if (frames[i] == 0 && eyes[i]->isVisible()) frames[i] = frame;
        }
    }
    return frames;
}

TEST(BaratBlinks, EachGuestBlinksAfterASeededDelay) {
    for (std::uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const auto frames = firstBlinks(seed);
        for (int f : frames) {
            EXPECT_GE(f, 2.2 * 60);
            EXPECT_LE(f, 3.7 * 60 + 2);
        }
        EXPECT_EQ(firstBlinks(seed), frames);
    }
    EXPECT_NE(firstBlinks(1), firstBlinks(2));
}

}  // namespace
