// What the makeup and groom tests share: opening a level through the router from a fresh launch
// (or directly, drawn by the real renderer), reading the item list and its badges, what was
// played, asked of the Java side and saved.
#pragma once

#include "DressupPlay.h"
#include "core/AppDelegate.h"
#include "core/Globals.h"
#include "core/Router.h"
#include "core/ScreenMetrics.h"

#include <engine/Button.h>
#include <engine/FileSystem.h>
#include <engine/Image.h>
#include <engine/ParticleSystem.h>
#include <engine/ScrollView.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>
#include <harness/Graphics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace dressup_test {

using engine::Vec2;

constexpr engine::Size k4by3{1024, 768};
constexpr engine::Size kWide{2340, 1080};   // 19.5:9
constexpr double kHop = game_test::kAdHop;  // the loading scene, with an interstitial
using game_test::kSplash;
constexpr const char* kCelebration = "Level_Complete_Done.mp3";

inline engine::Image decode(const std::vector<std::uint8_t>& bytes) {
    std::string problem;
    std::optional<engine::Image> image = engine::decodeImage(bytes, problem);
    return image ? image->onCanvas() : engine::Image{};
}

// Channels equal up to a rounding step.
inline bool same(engine::Color4B a, engine::Color4B b) {
    const auto near = [](int x, int y) { return std::abs(x - y) <= 2; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

class DressupFixture : public ::testing::Test {
protected:
    // A fresh launch on the surface, then the level through the router.
    void openLevel(int level, engine::Size surface = k4by3,
                   const std::function<void()>& beforeOpening = {}) {
        game.reset();  // the old harness lets go of the director first
        game = game_test::GameHarness::openLevel(level, 1, surface, beforeOpening);
    }
    // The scene as the router builds it, without the launch and the hop, each frame drawn by the
    // real renderer. False when there is no GL context here.
    bool openDrawn(engine::Scene* (*create)(), engine::Size surface) {
        if (!harness::graphicsRenderer()) return false;
        game = std::make_unique<game_test::GameHarness>(
            game_test::GameOptions{.surface = surface, .renderer = harness::graphicsRenderer()});
        computeScreenMetrics(surface.width, surface.height);
        seedSetItem();
        isSplashScreen = false;
        game->run(create());
        return true;
    }

    engine::ScrollView* itemList(const std::string& panelImage) const {
        return dressup_test::itemList(*game, panelImage);
    }
    void dragIntoView(engine::ScrollView* list, engine::Node* node) {
        ASSERT_TRUE(dressup_test::dragIntoView(*game, list, node));
    }
    static float badgeScale(engine::ScrollView* list, int item) {
        return game_test::badgeScale(*entry(list, item));
    }

    bool shows(const std::string& image) const { return game->sprite(image) != nullptr; }
    int played(const std::string& effect) const { return game->audio.timesPlayed(effect); }
    int calls(const std::string& method) const { return game->callsTo(method); }
    std::vector<engine::ParticleSystem*> sparkles() const {
        return game->particles("toolCompletemakeup.plist");
    }
    // Where a node's position lies in the scene layer's coordinates.
    Vec2 onLayer(const engine::Node* n) const {
        return game->layer()->convertToNodeSpace(n->parent()->convertToWorldSpace(n->position()));
    }

    engine::Image savedPicture() const {
        std::ifstream in(game->writable + "/Kalvenor.png", std::ios::binary);
        return decode({std::istreambuf_iterator<char>(in), {}});
    }
    static engine::Image asset(const std::string& name) {
        auto bytes = engine::FileSystem::instance().readBytes(name);
        return bytes ? decode(*bytes) : engine::Image{};
    }
    // Pixels of the picture at design points (y up) that show only the background.
    void expectBackgroundAt(const engine::Image& picture, const std::string& background,
                            std::initializer_list<Vec2> points) const {
        const engine::Image bg = asset(background);
        for (const Vec2 p : points) {
            SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
            const int x = static_cast<int>(p.x), row = 767 - static_cast<int>(p.y);
            EXPECT_TRUE(same(picture.at(x, row), bg.at(x, row)));
        }
    }
    // The opaque pixels of an image the picture shows unscaled and uncovered with its centre at
    // `centre` (design space), sampled on a grid, in rows [fromRow, toRow) of the image.
    void expectImageAt(const engine::Image& picture, const std::string& image, Vec2 centre,
                       int fromRow, int toRow) const {
        const engine::Image art = asset(image);
        const int left = static_cast<int>(centre.x) - art.width / 2;
        const int top = 768 - (static_cast<int>(centre.y) + art.height / 2);
        int compared = 0;
        for (int y = fromRow; y < std::min(toRow, art.height); y += 13) {
            for (int x = 0; x < art.width; x += 11) {
                // Inside a patch of one colour, away from edges that sub-pixel placement blurs.
                const engine::Color4B c = art.at(x, y);
                if (c.a != 255 || !interior(art, x, y)) continue;
                ++compared;
                EXPECT_TRUE(same(picture.at(left + x, top + y), art.at(x, y))) << x << ", " << y;
            }
        }
        EXPECT_GT(compared, 30) << image;
    }

    std::unique_ptr<game_test::GameHarness> game;

private:
    static bool interior(const engine::Image& art, int x, int y) {
        const engine::Color4B c = art.at(x, y);
        for (const auto& [dx, dy] : {std::pair{-3, 0}, {3, 0}, {0, -3}, {0, 3}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= art.width || ny >= art.height) return false;
            if (!same(art.at(nx, ny), c)) return false;
        }
        return true;
    }
};

}  // namespace dressup_test
