// The mandap decoration's shared picture on the real GL renderer: only the background, the four
// layers and the havan, undistorted, the backdrop 1.1 wide, whatever the screen's shape.
#include "CeremonyPlay.h"

#include "ceremony/MandapDecoration.h"
#include "core/AppDelegate.h"
#include "core/Globals.h"
#include "core/ScreenMetrics.h"

#include <engine/FileSystem.h>
#include <engine/Image.h>
#include <engine/RenderTarget.h>
#include <engine/Sprite.h>
#include <harness/Graphics.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace engine {
// GoogleTest finds this through the namespace of its argument, so it has to stand in engine and
// not in the anonymous namespace. Failures then show a size such as 1024x768 instead of raw bytes.
void PrintTo(Size size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}
}  // namespace engine

namespace {

using namespace ceremony_test;
using engine::Image;
using engine::Sprite;
using game_test::GameHarness;

// Bytes that cannot be decoded give a default Image, which leaves it to the size assertions in the
// test to report the failure.
Image decode(const std::vector<std::uint8_t>& bytes) {
    std::string problem;
    std::optional<Image> image = engine::decodeImage(bytes, problem);
    return image ? image->onCanvas() : Image{};
}

// The picture as it should be: drawn straight from the files at their places (the garlands
// and the flower stands, never chosen, stay hidden).
Image expectedPicture() {
    struct Part {
        std::string image;
        Vec2 at;
        float scaleX = 1;
    };
    // Listed from back to front, with the fire between the two havan pieces. The names read
    // SetItem when the function runs, so it must be called after the choice: item 10 gives
    // "Mandap210.png".
    const Part parts[] = {
        {"MandapBG1.jpg", {512, 384}},
        {"Mandap1" + std::to_string(SetItem[21]) + ".png", {522, 520}, 1.1f},
        {"Mandap2" + std::to_string(SetItem[22]) + ".png", {530, 408}},
        {"VVhavan1.png", {522, 143}},
        {"WVfire1.png", {533, 247}},
        {"VVhavan2.png", {522, 143}},
    };
    engine::RenderTarget* target = engine::RenderTarget::create(1024, 768);
    target->begin();
    for (const Part& p : parts) {
        Sprite* s = Sprite::create(p.image);
        s->setPosition(p.at);
        s->setScaleX(p.scaleX);
        target->visit(s);
    }
    target->end();
    return target->readPixels();
}

class MandapPictureTest : public ::testing::TestWithParam<Size> {};

TEST_P(MandapPictureTest, HoldsOnlyTheMandapTheHavanAndTheBackground) {
    if (!harness::graphicsRenderer()) GTEST_SKIP() << "no GL context here";
    const Size surface = GetParam();
    GameHarness game(
        game_test::GameOptions{.surface = surface, .renderer = harness::graphicsRenderer()});
    // The scene is run directly, so the metrics and globals are set here, before it is created for
    // this surface.
    computeScreenMetrics(surface.width, surface.height);
    seedSetItem();
    isSplashScreen = false;
    SubNo = 1;
    game.run(MandapDecoration::createScene());
    openCategory(game, 22);
    tapNode(game, thumbnail(game, 10));  // the havan shows; a sparkle flies over it meanwhile
    // Short enough for the sparkle to be still in flight when the picture is taken, which must
    // leave it out.
    game.wait(0.2);
    game.tapSprite("uiShare.png");
    game.passGate();
    game.wait(0.35);
    ASSERT_EQ(game.bridgeCalls.back().method, "ShareTo");

    std::ifstream in(game.writable + "/Kalvenor.png", std::ios::binary);
    const Image picture = decode({std::istreambuf_iterator<char>(in), {}});
    ASSERT_EQ(picture.width, 1024);
    ASSERT_EQ(picture.height, 768);
    const Image expected = expectedPicture();
    int differing = 0;
    // Every third pixel both ways gives 256 rows of 342 samples, enough to notice a shifted or
    // stretched part.
    for (int y = 0; y < 768; y += 3) {
        for (int x = 0; x < 1024; x += 3) {
            const auto a = picture.at(x, y), b = expected.at(x, y);
            // A channel may be off by up to 3 for rounding between the two drawings; a difference
            // of 4 counts. Alpha is not compared.
            if (std::abs(a.r - b.r) > 3 || std::abs(a.g - b.g) > 3 || std::abs(a.b - b.b) > 3) {
                ++differing;
            }
        }
    }
    EXPECT_EQ(differing, 0);
    // This reads the live scene, not the picture: sharing must leave the backdrop at its screen
    // scale.
    EXPECT_FLOAT_EQ(game.sprite("MandapBG1.jpg")->scaleX(), bgS) << "restored";
}

// Test names must be unique and free of punctuation, hence the words instead of the sizes.
INSTANTIATE_TEST_SUITE_P(Surfaces, MandapPictureTest, ::testing::Values(k4by3, kWide),
                         [](const auto& surface) {
                             return surface.param.width == 1024 ? "FourByThree" : "Wide";
                         });

}  // namespace
