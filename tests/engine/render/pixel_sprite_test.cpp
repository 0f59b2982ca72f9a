// Sprites drawn from copies at the window's pixels, on a window 1.40625 times the design size:
// they look as the sprite placed on whole pixels does, sampled at the nearest texel.
#include <engine/Director.h>
#include <engine/PixelSprite.h>
#include <engine/Scene.h>
#include <harness/Graphics.h>

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestSupport.h"

using namespace engine;

namespace {

constexpr float kPixelsPerUnit = 1.40625f;  // 1440 x 1080 over 1024 x 768
constexpr int kSide = 32;                   // texels: 45 pixels at scale 1
constexpr Vec2 kCorner{320, 256};           // design units: pixel (450, 360)

// Colours and alpha that change from texel to texel: any shift or blur shows.
Image softPicture() {
    Image image = Image::filled(kSide, kSide, {0, 0, 0, 255});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const auto i = static_cast<std::size_t>((y * kSide + x) * 4);
            image.rgba[i] = static_cast<std::uint8_t>(x * 255 / kSide);
            image.rgba[i + 1] = static_cast<std::uint8_t>(y * 255 / kSide);
            image.rgba[i + 2] = static_cast<std::uint8_t>((x * 37 + y * 91) % 256);
            image.rgba[i + 3] = static_cast<std::uint8_t>(64 + (x + y) * 191 / (2 * kSide));
        }
    }
    return image;
}

bool samplingNearest() {
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
    return filter == GL_NEAREST;
}

class PixelSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(h.renderer(), nullptr) << "no offscreen GL context";
        assets.writePng("Soft.png", softPicture());
        assets.writePng("Grey.png", Image::filled(4, 4, {90, 90, 90, 255}));
        scene = Scene::create();
        h.run(scene);
    }
    // A grey backdrop, so that blending shows.
    void addBackdrop() {
        Sprite* backdrop = Sprite::create("Grey.png");
        backdrop->setPosition(512, 384);
        backdrop->setScale(256, 192);
        scene->addChild(backdrop);
    }
    int drawCalls() {
        h.step();
        return h.renderer()->lastFrameStats().drawCalls;
    }

    harness::AssetFolder assets;
    harness::GraphicsHarness h{{1440, 1080}, /*drawOnDemand=*/false};
    Scene* scene = nullptr;
};

// Each case against the plain sprite with the corner of what it shows on pixel (450, 360); the
// pixel sprite is placed a third of a pixel off and lands there, and only what it shows is
// filled.
TEST_F(PixelSpriteTest, LooksLikeTheSpriteOnWholePixelsSampledNearest) {
    // Stored trimmed: the soft picture in a 40 x 40 canvas, its lower-left corner 4 and 2 in.
    const auto png = rendertest::pngWith(softPicture(), {{"caNV", {40, 40, 4, 6}}});
    assets.writeBytes("Trimmed.png", {reinterpret_cast<const char*>(png.data()), png.size()});
    struct Case {
        const char* what;
        const char* file;
        Vec2 at, scale;
        bool flipped;
        Opacity opacity;
        Color3B tint;
        bool copied;
    };
    const Color3B white{255, 255, 255}, ochre{220, 160, 40};
    constexpr float kOnePixel = 1 / kPixelsPerUnit;
    constexpr Vec2 kMiddle{kCorner.x + kSide / 2, kCorner.y + kSide / 2};
    // clang-format off
    const Case cases[] = {
        {"at its size",           "Soft.png",    kMiddle,                  {1, 1},  false, kOpaque,
         white, true},
        {"magnified, flipped",    "Soft.png",    {352, 288},               {2, 2},  true,  kOpaque,
         white, true},
        {"mirrored by its scale", "Soft.png",    kMiddle,                  {1, -1}, false, kOpaque,
         white, true},
        {"faded and tinted",      "Soft.png",    kMiddle,                  {1, 1},  false, 128,
         ochre, true},
        {"stored trimmed",        "Trimmed.png", {320 - 4 + 20, 256 - 2 + 20}, {1, 1}, false,
         kOpaque, white, true},
        {"one texel a pixel: no copy needed", "Soft.png",
         {kCorner.x + kSide / 2 * kOnePixel, kCorner.y + kSide / 2 * kOnePixel},
         {kOnePixel, kOnePixel}, false, kOpaque, white, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto place = [&c](Sprite* sprite, Vec2 off) {
            sprite->setPosition(c.at.x + off.x, c.at.y + off.y);
            sprite->setScale(c.scale.x, c.scale.y);
            sprite->setFlippedX(c.flipped);
            sprite->setOpacity(c.opacity);
            sprite->setColor(c.tint);
        };
        scene->removeAllChildren();
        addBackdrop();
        Sprite* plain = Sprite::create(c.file);
        place(plain, {0, 0});
        scene->addChild(plain);
        h.step();
        const Image expected = h.frame();

        plain->removeFromParent();
        PixelSprite* copied = PixelSprite::create(c.file);
        place(copied, {0.33f * kOnePixel, -0.3f * kOnePixel});
        scene->addChild(copied);
        h.step(5);  // the copy is made once its size has held a few frames
        EXPECT_EQ(copied->isDrawnFromCopy(), c.copied);
        EXPECT_TRUE(samplingNearest());
        EXPECT_EQ(harness::differingPixels(h.frame(), expected, 2), 0);
        const double shown = kSide * kSide * std::abs(c.scale.x * c.scale.y) * kPixelsPerUnit *
                             kPixelsPerUnit;  // pixels
        EXPECT_NEAR(h.renderer()->lastFrameStats().pixelsFilled, 1440 * 1080 + shown, 1);
    }
}

TEST_F(PixelSpriteTest, DrawsPlainWhileTurnedOrResizedAndSharesOneCopyPerSize) {
    PixelSprite* first = PixelSprite::create("Soft.png");
    PixelSprite* second = PixelSprite::create("Soft.png");
    first->setPosition(300, 300);
    second->setPosition(600, 300.3f);
    scene->addChild(first);
    scene->addChild(second);
    h.step(4);
    ASSERT_TRUE(first->isDrawnFromCopy() && second->isDrawnFromCopy());
    EXPECT_EQ(drawCalls(), 1) << "one copy for both";
    EXPECT_TRUE(samplingNearest());

    second->setRotation(10);
    EXPECT_EQ(drawCalls(), 2);
    EXPECT_FALSE(samplingNearest()) << "turned: the sprite itself, between texels";
    second->setRotation(0);
    EXPECT_EQ(drawCalls(), 1) << "upright again: the copy it kept";

    second->setScale(1.5f);
    EXPECT_EQ(drawCalls(), 2) << "a new size: drawn plain at once";
    EXPECT_FALSE(samplingNearest());
    h.step(4);
    EXPECT_TRUE(second->isDrawnFromCopy());
    EXPECT_EQ(drawCalls(), 2) << "a copy of its own at the new size";
    EXPECT_TRUE(samplingNearest());
    EXPECT_TRUE(first->isDrawnFromCopy()) << "the first keeps the one of its size";
}

TEST(PixelSpriteOnDemand, FramesDrawnOnlyWhenReadGetNoCopy) {
    harness::AssetFolder assets;
    assets.writePng("Soft.png", softPicture());
    harness::GraphicsHarness h{{1440, 1080}, /*drawOnDemand=*/true};
    if (!h.renderer()) GTEST_SKIP() << "no GL context here";
    Scene* scene = Scene::create();
    h.run(scene);
    PixelSprite* sprite = PixelSprite::create("Soft.png");
    sprite->setPosition(300, 300);
    scene->addChild(sprite);
    h.step(10);
    EXPECT_FALSE(sprite->isDrawnFromCopy());
    EXPECT_FALSE(h.frame().rgba.empty());
}

}  // namespace
