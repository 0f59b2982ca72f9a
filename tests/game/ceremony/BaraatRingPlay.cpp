// Test moves shared by the baraat and the ring game.
#include "BaraatRingPlay.h"

#include "core/Globals.h"
#include "menus/LevelScreen.h"

#include <engine/FileSystem.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace ceremony_test {

using engine::Node;
using engine::Sprite;

namespace {
// Odd levels are tapped on the left page and even ones on the right, so level 7 taps {340, 411}.
constexpr engine::Vec2 kLeftPage{340, 411}, kRightPage{703, 404};
}  // namespace

void playBaraat(game_test::GameHarness& game) {
    using game_test::leftPinned, game_test::rightPinned;
    // No wait follows a tap, so the wait at the end has to outlast the shows of these five tools
    // as well as the cut.
    for (engine::Vec2 at : {leftPinned(kPopper), rightPinned(kBasket), leftPinned(kAarti),
                            rightPinned(kUmbrella), leftPinned(kBouquet)}) {
        game.tap(at);
    }
    // The scissors start from a place pinned to the right edge, but the points they are dragged
    // through are plain design points.
    game.press(rightPinned(kScissors));
    game.move({800, 300});
    game.move(kCutPoint);
    game.release(kCutPoint);
    game.wait(kLongestShow);
}

void playRingGame(game_test::GameHarness& game) {
    for (int tool = 0; tool < 3; ++tool) {
        game.drag(game_test::leftPinned(kTool[tool]), kDrop[tool], 5);
        // Of the three tools only the second needs its show to finish before the next drag.
        if (tool == 1) game.wait(kPourShow);
    }
    game.wait(kToCloseUp);
    game.drag(kJug, kOverBowl, 5);
    game.wait(kMilkShow);
    game.drag(kRing, kOverBowl, 5);
    game.wait(kToChoice);
    game.tap(kBrideIcon);
    game.wait(kToTurn);
    // Each turn waits 8 + 5 = 13 seconds, so its result is over before the next drag.
    for (int turn = 0; turn < 3; ++turn) {
        game.drag({435, 119}, {600, 60}, 20);
        game.wait(kTurn + kResult);
    }
}

void openFromLevelBook(game_test::GameHarness& game, int level) {
    isSplashScreen = false;
    SubNo = 1;
    ViewNo = level;
    game.run(LevelScreen::createScene());
    game.tap(level % 2 == 1 ? kLeftPage : kRightPage);
    game.wait(kFirstHop);
}

// `n` counts from 0, so with two matches n = 2 gives null. The filter admits sprites alone, which
// makes the downcast of the result sound.
Sprite* nthSprite(const game_test::GameHarness& game, const std::string& file, int n) {
    const auto all = game.findAll([&file](Node& node) {
        auto* s = dynamic_cast<Sprite*>(&node);
        return s && s->fileName() == file;
    });
    return n < static_cast<int>(all.size()) ? static_cast<Sprite*>(all[static_cast<std::size_t>(n)])
                                            : nullptr;
}

bool isComplete(const game_test::GameHarness& game) {
    // Finding the button is not enough, as it can be in the scene at scale 0.
    const Sprite* next = game.sprite("uiNext.png");
    return next && next->scale() > 0;
}

void expectCompleteThenNext(game_test::GameHarness& game, const game_test::MissingAssets& missing,
                            int nextLevel) {
    // A failure here returns from this function only, before the tap below dereferences the
    // button.
    ASSERT_TRUE(isComplete(game));
    EXPECT_EQ(timesPlayed(game, "Level_Complete_Done.mp3"), 1);
    game.tap(game.sprite("uiNext.png")->position());
    // Unlike kFirstHop, this hop allows for an interstitial.
    game.wait(0.5 + kAdHop);
    EXPECT_EQ(game.sceneName(), "LevelScreen");
    EXPECT_EQ(ViewNo, nextLevel);
    for (const auto& name : missing.names()) ADD_FAILURE() << "no folder holds \"" << name << "\"";
}

}  // namespace ceremony_test
