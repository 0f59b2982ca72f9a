// A fresh launch and one activity opened through the router, with what the item-panel scenes'
// tests read: the list's thumbnails and badges, sounds, bridge calls and particles.
#pragma once

#include "DressupPlay.h"
#include "core/Globals.h"
#include "core/Router.h"

#include <engine/Button.h>
#include <engine/ParticleSystem.h>
#include <engine/ScrollView.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace dressup_test {

constexpr double kHop = game_test::kAdHop;  // the loading scene, with an interstitial
using game_test::kSplash;
constexpr double kSettled = 1.4;  // the list has scrolled up (0.3 s wait, 1 s scroll)
constexpr const char* kCelebration = "Level_Complete_Done.mp3";

class ActivityTest : public ::testing::Test {
protected:
    // A fresh launch on the surface, then the level through the router, its list scrolled up.
    void open(int level, const std::string& scene, engine::Size surface = {1024, 768},
              int subLevel = 1, const std::function<void()>& beforeOpening = {}) {
        game.reset();  // the old harness lets go of the director first
        game = game_test::GameHarness::openLevel(level, subLevel, surface, beforeOpening);
        ASSERT_EQ(game->sceneName(), scene);
        game->wait(kSettled);
    }

    engine::ScrollView* list() const { return game->findType<engine::ScrollView>(); }
    engine::Button* thumbnail(int item) const { return entry(list(), item); }
    float badgeScale(int item) const { return game_test::badgeScale(*thumbnail(item)); }
    void switchTo(const std::string& button) {
        game->tapSprite(button);
        game->wait(kSwitched);
    }
    // Taps the item's thumbnail wherever the list has scrolled it (through the real input).
    void tapItem(int item) {
        engine::Button* thumb = thumbnail(item);
        ASSERT_NE(thumb, nullptr) << item;
        tapAt(*game, thumb);
    }
    void choose(int item) {
        tapItem(item);
        game->wait(kPulse);
    }

    int played(const std::string& effect) const { return game->audio.timesPlayed(effect); }
    int calls(const std::string& method) const { return game->callsTo(method); }
    std::vector<engine::ParticleSystem*> sparkles() const {
        return game->particles("toolCompletemakeup.plist");
    }
    bool shows(const std::string& image) const { return game->sprite(image) != nullptr; }

    std::unique_ptr<game_test::GameHarness> game;
};

}  // namespace dressup_test
