// Two routings that meet in one frame (a tile's delayed leave and the Back key) leave one scene
// alive, not the loading scene the first one built and the level it would have opened.
#include "core/Globals.h"
#include "core/Router.h"
#include "main/Routes.h"

#include <engine/Scene.h>
#include <engine/Texture.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

using game_test::GameHarness;

namespace {

constexpr double kHop = 4.6;  // the loading wait, an interstitial's half second, a frame
constexpr engine::Vec2 kFirstTile{256, 516};

TEST(DoubleRouting, LeavesOnlyTheRunningScene) {
    installGameRoutes();
    GameHarness game;
    isSplashScreen = false;
    auto openSubLevels = [&game] {
        NextScene(kSubLevelScreen);
        game.wait(kHop + 1);
        ASSERT_EQ(game.sceneName(), "SubLevel");
    };
    openSubLevels();
    const std::size_t nodes = engine::Node::liveCount();
    const std::size_t textureBytes = engine::Texture::liveBytes();
    // The tile leaves 0.4 s after its tap; Back presses around then meet it in one frame.
    for (int frames = 20; frames <= 28; ++frames) {
        game.tap(kFirstTile);
        game.step(frames);
        game.key(engine::KeyCode::Back);
        game.wait(2 * kHop);
        EXPECT_EQ(engine::Scene::liveCount(), 1u) << "Back " << frames << " frames after the tap";
        openSubLevels();
    }
    EXPECT_EQ(engine::Node::liveCount(), nodes);
    EXPECT_EQ(engine::Texture::liveBytes(), textureBytes);
}

}  // namespace
