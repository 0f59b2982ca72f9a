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
constexpr engine::Vec2 kLeftPage{340, 411}, kRightPage{703, 404};
}  // namespace

void openFromLevelBook(game_test::GameHarness& game, int level) {
    isSplashScreen = false;
    SubNo = 1;
    ViewNo = level;
    game.run(LevelScreen::createScene());
    game.tap(level % 2 == 1 ? kLeftPage : kRightPage);
    game.wait(kFirstHop);
}

Sprite* nthSprite(const game_test::GameHarness& game, const std::string& file, int n) {
    const auto all = game.findAll([&file](Node& node) {
        auto* s = dynamic_cast<Sprite*>(&node);
        return s && s->fileName() == file;
    });
    return n < static_cast<int>(all.size()) ? static_cast<Sprite*>(all[static_cast<std::size_t>(n)])
                                            : nullptr;
}

bool isComplete(const game_test::GameHarness& game) {
    const Sprite* next = game.sprite("uiNext.png");
    return next && next->scale() > 0;
}

void expectCompleteThenNext(game_test::GameHarness& game, const MissingAssets& missing,
                            int nextLevel) {
    ASSERT_TRUE(isComplete(game));
    EXPECT_EQ(timesPlayed(game, "Level_Complete_Done.mp3"), 1);
    game.tap(game.sprite("uiNext.png")->position());
    game.wait(0.5 + kAdHop);
    EXPECT_EQ(game.sceneName(), "LevelScreen");
    EXPECT_EQ(ViewNo, nextLevel);
    for (const auto& name : missing.names()) ADD_FAILURE() << "no folder holds \"" << name << "\"";
}

MissingAssets::MissingAssets() {
    engine::FileSystem::instance().setMissObserver(
        [this](std::string_view name) { names_.emplace(name); });
}

MissingAssets::~MissingAssets() {
    engine::FileSystem::instance().setMissObserver(nullptr);
}

}  // namespace ceremony_test
