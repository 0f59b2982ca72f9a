// Levels 2 (foot) and 3 (hand) from the level book to the level book again: a design, the four
// tools, the ornaments of the three categories and the next button.
#include "HaldiPlay.h"
#include "MehndiPlay.h"

#include "core/Globals.h"
#include "menus/LevelScreen.h"

#include <engine/FileSystem.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace {

using game_test::GameHarness;
using haldi_test::timesPlayed;
using namespace mehndi_test;

using game_test::kAdHop;
using game_test::kHop;

struct Level {
    int number;
    const char* picture;  // on the level book's page
    bool hand;
};
// Lets a failure name the level instead of dumping the struct's bytes.
void PrintTo(const Level& level, std::ostream* out) {
    *out << "level " << level.number;
}
constexpr Level kLevels[] = {
    {2, "1LevelL2.png", false},
    {3, "1LevelL3.png", true},
};

class MehndiLevel : public testing::TestWithParam<Level> {};

// Also asks for no asset that is missing on the way.
TEST_P(MehndiLevel, PlaysFromTheLevelBookToTheNextLevel) {
    const Level& level = GetParam();
    GameHarness game;
    game_test::MissingAssets missing;
    isSplashScreen = false;
    SubNo = 1;
    ViewNo = level.number;
    game.run(LevelScreen::createScene());
    game.tapSprite(level.picture);
    game.wait(kHop);
    ASSERT_EQ(game.sceneName(), "MehndiSelection");
    EXPECT_EQ(isHandMehndi, level.hand);

    game.wait(kListSettled);
    tapItem(game, designThumbs(level.hand), 9);  // locked
    game.passGate();
    EXPECT_EQ(SelectedMehndi, 0);
    chooseDesign(game, level.hand, 10);
    ASSERT_EQ(game.sceneName(), "MehndiView");

    traceDryRubWash(game, level.hand);
    ASSERT_EQ(game.sceneName(), "Ornament");
    EXPECT_NE(game.sprite((level.hand ? "HMRmehndi" : "LMRmehndi") + std::string("10.png")),
              nullptr);
    wearOrnaments(game, level.hand);
    EXPECT_EQ(timesPlayed(game, "Level_Complete_Done.mp3"), 1);
    engine::Sprite* next = game.sprite("uiNext.png");
    ASSERT_NE(next, nullptr);
    ASSERT_GT(next->scale(), 0) << "the level is complete";

    game.tap(next->position());
    game.wait(0.5 + kAdHop);
    EXPECT_EQ(game.sceneName(), "LevelScreen");
    EXPECT_EQ(ViewNo, level.number + 1);
    for (const auto& name : missing.names()) ADD_FAILURE() << "no folder holds \"" << name << "\"";
}

INSTANTIATE_TEST_SUITE_P(FootAndHand, MehndiLevel, testing::ValuesIn(kLevels),
                         [](const auto& limb) { return limb.param.hand ? "Hand" : "Foot"; });

}  // namespace
