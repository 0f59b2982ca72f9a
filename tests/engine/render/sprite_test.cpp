// Sprites, the texture cache, frame animations and progress bars as scene logic (no GL).
#include <engine/Animation.h>
#include <engine/FileSystem.h>
#include <engine/ProgressTimer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>
#include <harness/Graphics.h>
#include <harness/Harness.h>

#include <gtest/gtest.h>

#include "RenderTestSupport.h"

using namespace engine;

namespace {

// Checks sprites, texture loading, frame animations and progress bars by their sizes, names,
// pointers and rectangles, without drawing through GL. Most tests write images into the asset
// folder, create sprites by file name and compare what the texture cache delivers, with captured
// warnings showing how failures are reported. Tests of actions put the node in a scene and run
// that scene before stepping the harness, which moves the time on. The texture limit and revealed
// part tests do without the fixture and set up what they need themselves.
class SpriteLogic : public ::testing::Test {
protected:
    harness::AssetFolder assets;
    harness::Harness h;
};

TEST_F(SpriteLogic, RealPngGivesContentSizeAndBoundingBoxWithoutGraphics) {
    assets.writePng("Bride.png", Image::filled(40, 20, {255, 0, 0, 255}));
    Sprite* sprite = Sprite::create("Bride.png");
    EXPECT_EQ(sprite->contentSize(), (Size{40, 20}));
    EXPECT_EQ(sprite->anchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->fileName(), "Bride.png");
    sprite->setPosition(100, 100);
    // The centre anchor puts the corner at 100 - 0.5 * 40 = 80 and 100 - 0.5 * 20 = 90.
    EXPECT_EQ(sprite->boundingBox(), (Rect{{80, 90}, {40, 20}}));
}

TEST_F(SpriteLogic, MissingOrCorruptImageGivesEmptySpriteAndOneWarningPerName) {
    // Starts with a valid PNG signature and then turns into text, so recognising the signature is
    // not enough to accept it.
    assets.writeBytes("Broken.png", "\x89PNG\r\n\x1a\nnot really");
    rendertest::LogCapture warnings;
    for (const char* name : {"Missing.png", "Broken.png"}) {
        SCOPED_TRACE(name);
        for (int i = 0; i < 3; ++i) {
            Sprite* sprite = Sprite::create(name);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->contentSize(), (Size{0, 0}));
            EXPECT_EQ(sprite->texture(), nullptr);
            EXPECT_EQ(sprite->fileName(), name) << "the automation still finds it by name";
        }
        // Three sprites were created from the name, yet only the first failure may be logged;
        // otherwise a missing image would flood the log.
        EXPECT_EQ(warnings.mentioning(name), 1);
    }
}

// Refused from the header alone: decoding it would take 14 GB.
TEST_F(SpriteLogic, ImageClaimingHugeDimensionsIsMissingWithOneWarningNamingIt) {
    // The file really holds 2 by 2 pixels; only the size it claims is huge.
    assets.writeBytes("DressPanel.png",
                      rendertest::pngClaiming(Image::filled(2, 2, {}), 60000, 60000));
    rendertest::LogCapture warnings;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Sprite::create("DressPanel.png")->texture(), nullptr);
    ASSERT_EQ(warnings.lines.size(), 1u) << warnings.joined();
    // This harness has no device to ask for its limit, so the portable constant applies.
    EXPECT_EQ(warnings.lines[0], "an image of 60000x60000 is larger than the largest texture (" +
                                     std::to_string(kPortableMaxTextureSize) +
                                     "), not loaded: DressPanel.png");
}

// The limit is the renderer's: what the device draws, not what the decoder manages.
TEST(TextureLimit, ImagesBeyondTheRenderersLargestTextureAreRefused) {
    // Declared before the harness so that it is destroyed after it, as the harness holds a pointer
    // to it.
    struct SmallDevice final : harness::RecordingRenderer {
        int maxTextureSize() const override { return 64; }
    } device;
    harness::AssetFolder assets;
    harness::Harness h({.renderer = &device});
    // The limit is inclusive and applies to each side separately: 64 by 64 passes, while 65 is
    // refused as a width and as a height.
    assets.writePng("Fits.png", Image::filled(64, 64, {1, 2, 3, 255}));
    assets.writePng("Wide.png", Image::filled(65, 8, {1, 2, 3, 255}));
    assets.writePng("Tall.png", Image::filled(8, 65, {1, 2, 3, 255}));
    rendertest::LogCapture warnings;
    EXPECT_EQ(Sprite::create("Fits.png")->contentSize(), (Size{64, 64}));
    EXPECT_EQ(Sprite::create("Wide.png")->texture(), nullptr);
    EXPECT_EQ(Sprite::create("Tall.png")->texture(), nullptr);
    EXPECT_EQ(warnings.mentioning("larger than the largest texture (64)"), 2) << warnings.joined();
}

TEST_F(SpriteLogic, FileThatAppearsAfterAMissIsLoaded) {
    rendertest::LogCapture warnings;
    // The miss must not be remembered as final, or the file written next would never load.
    EXPECT_EQ(TextureCache::instance().get("Late.png"), nullptr);
    assets.writePng("Late.png", Image::filled(3, 5, {0, 0, 0, 255}));
    EXPECT_EQ(Sprite::create("Late.png")->contentSize(), (Size{3, 5}));
}

TEST_F(SpriteLogic, NewImageResetsRectangleToTheWholeImage) {
    assets.writePng("A.png", Image::filled(10, 10, {0, 0, 0, 255}));
    assets.writePng("B.png", Image::filled(30, 12, {0, 0, 0, 255}));
    Sprite* sprite = Sprite::create("A.png");
    // The rectangle may reach outside the 10 by 10 image, here from -5 to 15, and the content size
    // follows the rectangle rather than the image.
    sprite->setTextureRect({{-5, 0}, {20, 10}});
    EXPECT_EQ(sprite->contentSize(), (Size{20, 10}));
    // Keeping the old rectangle would show the new image cut to 20 by 10.
    sprite->setTexture("B.png");
    EXPECT_EQ(sprite->textureRect(), (Rect{{0, 0}, {30, 12}}));
    EXPECT_EQ(sprite->contentSize(), (Size{30, 12}));
    EXPECT_EQ(sprite->fileName(), "B.png");
    sprite->setTexture("Gone.png");
    EXPECT_EQ(sprite->contentSize(), (Size{0, 0})) << "a missing new image leaves it empty";
}

TEST_F(SpriteLogic, PurgeKeepsATextureInUseAliveAndTheNextLookupReloads) {
    assets.writePng("Dress.png", Image::filled(8, 8, {0, 0, 0, 255}));
    Sprite* sprite = Sprite::create("Dress.png");
    // Without its own reference the sprite would go with the pool drain below, and its texture
    // with it.
    sprite->retain();
    Texture* before = sprite->texture();
    TextureCache::instance().purge();
    // Purging drops the cache's reference and draining drops those still pending in the pool; only
    // after both can the count be 1.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(TextureCache::instance().find("Dress.png"), nullptr);
    EXPECT_EQ(before->referenceCount(), 1u) << "only the sprite holds it now";
    EXPECT_EQ(before->contentSize(), (Size{8, 8}));
    Texture* after = TextureCache::instance().get("Dress.png");
    ASSERT_NE(after, nullptr);
    // The sprite still keeps the old texture alive, so its address cannot be reused and differing
    // pointers prove a reload.
    EXPECT_NE(after, before);
    sprite->release();
}

TEST_F(SpriteLogic, FrameAnimationShowsEachFileInTurnAndKeepsTheLast) {
    const std::vector<std::string> files = {"Fire1.png", "Fire2.png", "Fire3.png"};
    for (const std::string& file : files) assets.writePng(file, Image::filled(4, 4, {}));
    Scene* scene = Scene::create();
    Sprite* flame = Sprite::create("Fire1.png");
    scene->addChild(flame);
    h.run(scene);
    // Three files at 0.1 seconds, played twice, take 0.6 seconds; the steps below have to outlast
    // that for the action to be finished.
    flame->runAction(Animate::create(Animation::create(files, 0.1f, 2)));
    std::vector<std::string> seen;
    for (int frame = 0; frame < 48; ++frame) {
        h.step();
        // Records a name only when it changes, so the list holds the order of the frames however
        // many steps each one lasts.
        if (seen.empty() || seen.back() != flame->fileName()) seen.push_back(flame->fileName());
    }
    const std::vector<std::string> expected = {"Fire1.png", "Fire2.png", "Fire3.png",
                                               "Fire1.png", "Fire2.png", "Fire3.png"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(flame->numberOfRunningActions(), 0u);
    // The end of the animation leaves the last frame showing instead of going back to the sprite's
    // first image.
    EXPECT_EQ(flame->fileName(), "Fire3.png");
}

TEST_F(SpriteLogic, FrameAnimationWithAMissingFrameShowsNothingForThatFrame) {
    assets.writePng("Milk1.png", Image::filled(4, 4, {}));
    rendertest::LogCapture warnings;
    Scene* scene = Scene::create();
    Sprite* milk = Sprite::create("Milk1.png");
    scene->addChild(milk);
    h.run(scene);
    milk->runAction(Animate::create(Animation::create({"Milk1.png", "Milk2.png"}, 0.1f)));
    // Halfway through the second frame, which runs from 0.1 to 0.2 seconds.
    h.wait(0.15);
    EXPECT_EQ(milk->fileName(), "Milk2.png");
    EXPECT_EQ(milk->contentSize(), (Size{0, 0}));
    EXPECT_EQ(warnings.mentioning("Milk2.png"), 1);
}

TEST(ProgressBar, RevealedPartFollowsMidpointAndRate) {
    struct Case {
        Vec2 midpoint, rate;
        float percentage;
        // In fractions of the sprite with y up. Along an axis with rate 1 the size is the
        // percentage and the origin is midpoint * (1 - size); with rate 0 the whole axis shows.
        // Midpoint 0.5 at 50 percent gives 0.5 * 0.5 = 0.25.
        Rect revealed;
    };
    const Case cases[] = {
        {{0, 1}, {0, 1}, 0, {{0, 1}, {1, 0}}},           // from the top edge: nothing yet
        {{0, 1}, {0, 1}, 25, {{0, 0.75f}, {1, 0.25f}}},  // the top quarter
        {{0, 1}, {0, 1}, 100, {{0, 0}, {1, 1}}},
        {{0, 0}, {1, 0}, 50, {{0, 0}, {0.5f, 1}}},            // from the left edge
        {{0.5f, 0.5f}, {1, 0}, 50, {{0.25f, 0}, {0.5f, 1}}},  // from the middle outward
    };
    // An empty sprite will do, since the revealed part is a fraction and does not depend on an
    // image.
    Sprite* sprite = Sprite::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentage);
        ProgressTimer* bar = ProgressTimer::create(sprite);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percentage);
        const Rect r = bar->revealed();
        EXPECT_NEAR(r.minX(), c.revealed.minX(), 1e-6);
        EXPECT_NEAR(r.minY(), c.revealed.minY(), 1e-6);
        EXPECT_NEAR(r.maxX(), c.revealed.maxX(), 1e-6);
        EXPECT_NEAR(r.maxY(), c.revealed.maxY(), 1e-6);
    }
    // No harness runs here, so the test empties the pool of the sprite and bars itself.
    AutoreleasePool::instance().drain();
}

TEST_F(SpriteLogic, ProgressToMovesFromTheCurrentPercentageToTheTarget) {
    assets.writePng("Logo.png", Image::filled(10, 10, {}));
    Scene* scene = Scene::create();
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("Logo.png"));
    bar->setPercentage(20);
    scene->addChild(bar);
    h.run(scene);
    EXPECT_EQ(bar->contentSize(), (Size{10, 10}));
    bar->runAction(ProgressTo::create(2, 100));
    h.wait(1);
    // Half of the 2 seconds covers half of the way from 20 to 100: 20 + 40 = 60. The tolerance
    // allows for time moving in whole steps.
    EXPECT_NEAR(bar->percentage(), 60, 1);
    // Brings the total to 2.1 seconds, past the end, so the value must be exactly 100 and the
    // action gone.
    h.wait(1.1);
    EXPECT_FLOAT_EQ(bar->percentage(), 100);
    EXPECT_EQ(bar->numberOfRunningActions(), 0u);
}

}  // namespace
