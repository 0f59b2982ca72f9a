// Memory over long play: rounds of level 5 on the real renderer, every frame drawn, hold the
// process's resident memory and the texture memory flat, and leaving the level frees its art.
#include "core/Globals.h"
#include "core/Router.h"

#include <engine/Texture.h>
#include <engine/TextureCache.h>
#include <game/GameHarness.h>
#include <harness/Graphics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <string>

namespace {

using game_test::GameHarness;

using game_test::kSplash;
constexpr double kHop = game_test::kAdHop;  // the loading scene, with an interstitial
constexpr double kSwitched = 2.2;           // a category's list out and back in
constexpr double kPulse = 0.45;
constexpr int kRounds = 3;

// Resident memory of this process in bytes (0 where /proc is not there).
std::size_t residentBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    std::size_t kilobytes = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> kilobytes;
            break;
        }
        status.ignore(4096, '\n');
    }
    return kilobytes * 1024;
}

class LevelMemory : public ::testing::Test {
protected:
    // Steps frame by frame, keeping the round's highest resident memory.
    void wait(double seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / harness::Harness::kFrame - 1e-6));
        for (int i = 0; i < frames; ++i) {
            game.step();
            peak = std::max(peak, residentBytes());
        }
    }
    void tapSprite(const std::string& file) {
        ASSERT_NE(game.sprite(file), nullptr) << file;
        game.tapSprite(file);
        wait(kPulse);
    }
    // The level book to level 5, one item of each category, and back to the book.
    void playRound() {
        ViewNo = 5;
        NextScene(5);
        wait(kHop + 1.4);
        ASSERT_EQ(game.sceneName(), "GirlDressup");
        for (const char* category :
             {"MVtool8.png", "MVtool9.png", "MVtool10.png", "DressTool1.png"}) {
            game.tapSprite(category);
            wait(kSwitched);
        }
        tapSprite("DressThumb10.png");
        tapSprite("DressThumb8.png");
        game.key(engine::KeyCode::Back);
        wait(kHop + 1);
        ASSERT_EQ(game.sceneName(), "LevelScreen");
    }

    // A small surface keeps the software rasteriser quick; every frame is still drawn.
    GameHarness game{
        {.surface = {256, 192}, .renderer = harness::graphicsRenderer(), .drawOnDemand = false}};
    std::size_t peak = 0;
};

TEST_F(LevelMemory, RoundsOfLevelFiveStayFlat) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer keeps freed memory resident (its quarantine)";
#endif
    if (!harness::graphicsRenderer()) GTEST_SKIP() << "no offscreen GL context here";
    game.launch();
    wait(kSplash);
    std::size_t firstPeak = 0, lastPeak = 0, firstTextures = 0, lastTextures = 0;
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE(round);
        peak = 0;
        playRound();
        if (HasFatalFailure()) return;
        EXPECT_EQ(engine::TextureCache::instance().find("DressTool1.png"), nullptr)
            << "the level book does not draw the dress-up's art";
        (round == 1 ? firstPeak : lastPeak) = peak;
        (round == 1 ? firstTextures : lastTextures) = engine::Texture::liveBytes();
    }
    constexpr std::size_t kSlack = 24u << 20;  // allocator and driver noise
    EXPECT_LE(lastPeak, firstPeak + kSlack)
        << "first round peaked at " << (firstPeak >> 20) << " MB, the last at " << (lastPeak >> 20);
    EXPECT_EQ(lastTextures, firstTextures) << "texture memory back in the level book";
}

}  // namespace
