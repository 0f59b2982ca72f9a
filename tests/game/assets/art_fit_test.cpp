// Generated art that must fit where the scenes place it: images that stand over one another.
#include <engine/FileSystem.h>
#include <engine/Image.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::optional<engine::Image> load(const std::string& name) {
    const auto bytes = engine::FileSystem::instance().readBytes(name);
    if (!bytes) return std::nullopt;
    return engine::ImageCodec::current()->decode(*bytes);
}

class ArtFit : public ::testing::Test {
protected:
    game_test::GameHarness game;  // the game's search paths and image decoding
};

// The haldi application shows the pasted bride only where the plain bride's copy is erased, so
// before any painting none of her may show around the plain bride.
TEST_F(ArtFit, PlainBrideCoversThePastedBrideWhereverSheIsDrawn) {
    const auto plain = load("HaldiGirl.png");
    const auto pasted = load("HaldiGirlHaldi.png");
    ASSERT_TRUE(plain && pasted);
    // Centres in design space, y up: the plain bride at (495, 362), the pasted one at (509, 348).
    constexpr int kShiftX = 509 - 495, kShiftY = 362 - 348;  // pasted pixel -> plain pixel
    int uncovered = 0, drawn = 0;
    for (int y = 0; y < pasted->height; ++y) {
        for (int x = 0; x < pasted->width; ++x) {
            const int a = pasted->at(x, y).a;
            if (a == 0) continue;
            ++drawn;
            const int px = x + (pasted->width - plain->width) / 2 + kShiftX;
            const int py = y + (pasted->height - plain->height) / 2 + kShiftY;
            const bool inside = px >= 0 && py >= 0 && px < plain->width && py < plain->height;
            if (!inside || plain->at(px, py).a < a) ++uncovered;
        }
    }
    EXPECT_GT(drawn, 50000);
    EXPECT_EQ(uncovered, 0);
}

}  // namespace
