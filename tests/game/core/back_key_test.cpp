// The way out: from every scene the game routes to, and from the scenes those hand over to, the
// Back key leads somewhere else even when no button of the scene can be hit (a missing image).
#include "core/GameLayer.h"
#include "core/Globals.h"
#include "core/Router.h"
#include "main/Routes.h"
#include "rituals/HaldiView.h"

#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using game_test::GameHarness;

namespace {

constexpr double kHop = game_test::kAdHop;  // the loading wait and an interstitial's
constexpr double kLeave = 0.5;              // what a scene does before it routes
constexpr double kArming = 2.1;             // the longest Back-key arming delay (the level book's)
constexpr int kLastCode = 100;              // level codes run from 0 (the level book) to 100 (home)

// Opens a scene with `open`, presses Back once it is armed and says where that led.
std::string afterBack(const std::function<void(GameHarness&)>& open, std::string& opened) {
    GameHarness game;
    isSplashScreen = false;
    open(game);
    opened = game.sceneName();
    game.wait(kArming);
    game.key(engine::KeyCode::Back);
    game.wait(kLeave + kHop);
    // The home screen asks whether to leave the game: its question is the way out.
    if (game.layer()->childByTag(kPopupTag)) return game.sceneName() + " asking to exit";
    return game.sceneName();
}

TEST(BackKey, LeadsOutOfEveryScene) {
    installGameRoutes();
    int routed = 0;
    for (int code = 0; code <= kLastCode; ++code) {
        if (!hasRoute(code)) continue;
        ++routed;
        std::string opened;
        const std::string after = afterBack(
            [code](GameHarness& game) {
                NextScene(code);
                game.wait(kHop);
            },
            opened);
        SCOPED_TRACE("code " + std::to_string(code) + ": " + opened + " -> " + after);
        EXPECT_NE(opened, "Loading");
        EXPECT_NE(after, opened);
        EXPECT_NE(after, "Loading");
    }
    EXPECT_GE(routed, 5) << "the game's own routes were installed";

    std::string opened;
    const std::string after =
        afterBack([](GameHarness& game) { game.run(HaldiView::createScene()); }, opened);
    EXPECT_EQ(opened, "HaldiView");
    EXPECT_EQ(after, "LevelScreen");
}

}  // namespace
