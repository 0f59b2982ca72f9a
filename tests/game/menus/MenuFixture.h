// Opening one menu directly, as the router would, on a surface of a chosen shape; and finding
// its button widgets by image.
#pragma once

#include "core/Globals.h"
#include "core/ScreenMetrics.h"
#include "menus/LevelLock.h"

#include <engine/Button.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace menus_test {

constexpr engine::Size k4by3{1024, 768};
constexpr engine::Size kWide{2340, 1080};  // 19.5:9: iDiffX 320, iDiffBtnX 260
using game_test::kHop;

class MenuFixture : public ::testing::Test {
protected:
    // A new harness (globals as at process start, the real routes), the metrics of the surface,
    // then `prepare` for the globals and settings the scene reads, then the scene's first frame.
    void open(engine::Scene* (*create)(), engine::Size surface = k4by3,
              const std::function<void()>& prepare = {}, engine::Renderer* renderer = nullptr) {
        game.reset();  // the old harness lets go of the director first
        game = std::make_unique<game_test::GameHarness>(
            game_test::GameOptions{.surface = surface, .renderer = renderer});
        computeScreenMetrics(surface.width, surface.height);
        resetLevelLocks();
        isSplashScreen = false;
        if (prepare) prepare();
        game->run(create());
    }

    engine::Button* button(const std::string& image) const {
        return static_cast<engine::Button*>(game->find([&image](engine::Node& n) {
            auto* b = dynamic_cast<engine::Button*>(&n);
            return b && b->normalImage() == image;
        }));
    }
    // Buttons are children of the scene layer, so their position is a layer point.
    void tapButton(const std::string& image) {
        engine::Button* b = button(image);
        ASSERT_NE(b, nullptr) << image;
        game->tap(b->position());
    }

    std::unique_ptr<game_test::GameHarness> game;
};

}  // namespace menus_test
