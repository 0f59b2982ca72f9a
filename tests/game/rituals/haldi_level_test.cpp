// Level 1 from the level book to the level book again: the paste, the painting, the
// decorating and the next button.
#include "HaldiPlay.h"

#include "core/Globals.h"
#include "menus/LevelScreen.h"

#include <engine/FileSystem.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using game_test::GameHarness;
using namespace haldi_test;

using game_test::kAdHop;
using game_test::kHop;

// Also asks for no asset that is missing, on the way through everything the two scenes show.
TEST(HaldiLevel, PlaysFromTheLevelBookToLevelTwo) {
    GameHarness game;
    game_test::MissingAssets missing;
    isSplashScreen = false;
    SubNo = 1;
    ViewNo = 1;
    game.run(LevelScreen::createScene());
    game.tapSprite("1LevelL1.png");
    game.wait(kHop);
    ASSERT_EQ(game.sceneName(), "HaldiMaker");

    playLevel(game);
    ASSERT_EQ(game.sceneName(), "HaldiView");
    engine::Sprite* next = game.sprite("uiNext.png");
    ASSERT_NE(next, nullptr);
    ASSERT_GT(next->scale(), 0) << "the level is complete";

    game.tap(next->position());
    game.wait(0.5 + kAdHop);
    EXPECT_EQ(game.sceneName(), "LevelScreen");
    EXPECT_EQ(ViewNo, 2);
    EXPECT_NE(game.sprite("1LevelL2.png"), nullptr) << "the book opens on levels 1 and 2";
    for (const auto& name : missing.names()) ADD_FAILURE() << "no folder holds \"" << name << "\"";
}

}  // namespace
