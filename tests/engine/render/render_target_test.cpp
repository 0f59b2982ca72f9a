// Render targets on the real offscreen GL: where sprites land, the erasing blend, reading back,
// saving PNGs, and behaviour with no graphics device.
#include <engine/FileSystem.h>
#include <engine/Layer.h>
#include <engine/ProgressTimer.h>
#include <engine/RenderTarget.h>
#include <engine/Sprite.h>
#include <harness/Graphics.h>

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>

#include "RenderTestSupport.h"

using namespace engine;

namespace {

// Drives a 64 by 64 render target on an offscreen GL context and checks the pixels that come back.
// The fixture writes two small PNGs and retains a new target for each test. Most tests clear it or
// draw a node between begin and end, then read the image back and probe single pixels with y
// counted upward. The rest save PNGs, point the writable folder at places that must fail, or run
// with no renderer device at all.
constexpr int kSide = 64;
// Channels here are bytes, while RenderTarget::clear takes fractions: clearing with {0, 1, 0, 1}
// reads back as kGreen.
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kClear{0, 0, 0, 0};

// Pixel at (x, y) with y counted up from the bottom, as the target's space is.
Color4B pixel(const Image& image, int x, int y) {
    // Image rows run from the top down, so in a 64 pixel image y = 0 reads row 63 and y = 38 reads
    // row 25.
    return image.at(x, image.height - 1 - y);
}

class TargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(h.renderer(), nullptr) << "no offscreen GL context";
        assets.writePng("Quadrants.png", rendertest::quadrants(16, 16));
        assets.writePng("Stamp.png", Image::filled(4, 4, kWhite));
        target = RenderTarget::create(kSide, kSide);
        // This reference is the one TearDown gives back.
        target->retain();
    }
    void TearDown() override {
        // TearDown also runs when the assertion in SetUp fails, and then target is still null. The
        // release happens before the members are destroyed, so the harness and its GL context are
        // still there for it.
        if (target) target->release();
    }

    // Draws over whatever the target already holds; it does not clear first. The pixels are read
    // only after end.
    Image drawn(Node* node) {
        target->begin();
        target->visit(node);
        target->end();
        return target->readPixels();
    }

    harness::AssetFolder assets;
    harness::GraphicsHarness h;
    RenderTarget* target = nullptr;
};

TEST_F(TargetTest, SpriteLandsWithItsAnchorRotationScaleFlipAndTint) {
    struct Case {
        const char* what;
        Vec2 anchor{0.5f, 0.5f};
        float rotation = 0, scale = 1;
        bool flipX = false, flipY = false;
        Color3B tint{};
        Rect box;  // where it covers, target pixels, y up
        // Expected colours one pixel in from each corner of the box, which tells apart turns and
        // flips that cover the same area.
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    // clang-format off
    const Case cases[] = {
        {"centred on its position", {0.5f, 0.5f}, 0, 1, false, false, {}, {{24, 24}, {16, 16}},
         kRed, kGreen, kBlue, kWhite},
        {"anchor bottom-left", {0, 0}, 0, 1, false, false, {}, {{32, 32}, {16, 16}}, kRed, kGreen,
         kBlue, kWhite},
        {"quarter turn clockwise", {0.5f, 0.5f}, 90, 1, false, false, {}, {{24, 24}, {16, 16}},
         kBlue, kRed, kWhite, kGreen},
        {"scale 2", {0.5f, 0.5f}, 0, 2, false, false, {}, {{16, 16}, {32, 32}}, kRed, kGreen,
         kBlue, kWhite},
        {"flip x", {0.5f, 0.5f}, 0, 1, true, false, {}, {{24, 24}, {16, 16}}, kGreen, kRed, kWhite,
         kBlue},
        {"flip y", {0.5f, 0.5f}, 0, 1, false, true, {}, {{24, 24}, {16, 16}}, kBlue, kWhite, kRed,
         kGreen},
        {"red tint", {0.5f, 0.5f}, 0, 1, false, false, {255, 0, 0}, {{24, 24}, {16, 16}}, kRed,
         {0, 0, 0, 255}, {0, 0, 0, 255}, kRed},
    };  // clang-format on

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one target, so what the previous case drew has to go first.
        target->clear({0, 0, 0, 0});
        Sprite* sprite = Sprite::create("Quadrants.png");
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(32, 32);
        // Positive angles turn clockwise: at 90 the blue bottom-left quadrant moves to the top
        // left.
        sprite->setRotation(c.rotation);
        sprite->setScale(c.scale);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        // The tint multiplies each channel. Under {255, 0, 0} the red and white quadrants come out
        // red, while green and blue turn opaque black.
        sprite->setColor(c.tint);
        const Image image = drawn(sprite);
        // The far edge is exclusive: a 16 pixel box at 24 ends at 40, so its last covered column
        // is 39.
        const int x0 = static_cast<int>(c.box.minX()), x1 = static_cast<int>(c.box.maxX()) - 1;
        const int y0 = static_cast<int>(c.box.minY()), y1 = static_cast<int>(c.box.maxY()) - 1;
        EXPECT_EQ(pixel(image, x0 + 1, y1 - 1), c.topLeft);
        EXPECT_EQ(pixel(image, x1 - 1, y1 - 1), c.topRight);
        EXPECT_EQ(pixel(image, x0 + 1, y0 + 1), c.bottomLeft);
        EXPECT_EQ(pixel(image, x1 - 1, y0 + 1), c.bottomRight);
        // Exactly the box is covered.
        EXPECT_NE(pixel(image, x0, y0).a, 0);
        EXPECT_NE(pixel(image, x1, y1).a, 0);
        // One pixel beyond the left, right and top edges must be untouched, which catches a sprite
        // that is shifted or a pixel too large.
        EXPECT_EQ(pixel(image, x0 - 1, y0), kClear);
        EXPECT_EQ(pixel(image, x1 + 1, y1), kClear);
        EXPECT_EQ(pixel(image, x0, y1 + 1), kClear);
    }
}

TEST_F(TargetTest, OpacityAndTranslucencySurviveTheRoundTrip) {
    Sprite* sprite = Sprite::create("Quadrants.png");
    sprite->setPosition(32, 32);
    sprite->setOpacity(128);
    const Image image = drawn(sprite);
    // The sprite covers 24 to 40 both ways, so (26, 38) lies in its red top-left quadrant.
    const Color4B red = pixel(image, 26, 38);
    EXPECT_EQ(red.a, 128);
    // Premultiplied red would read about 128 here. The tolerance leaves room for rounding to eight
    // bits.
    EXPECT_NEAR(red.r, 255, 2) << "the read-back is straight alpha again";
    EXPECT_EQ(red.g, 0);
}

TEST_F(TargetTest, ErasingStampsClearExactlyWhereTheyAreDrawn) {
    target->clear({0, 1, 0, 1});
    const Vec2 stamps[] = {{10, 10}, {30, 50}, {50, 20}};
    target->begin();
    for (Vec2 at : stamps) {
        Sprite* stamp = Sprite::create("Stamp.png");
        stamp->setBlendFunc(kBlendErase);
        stamp->setPosition(at);
        // All three stamps go through one begin and end pair, each visited on its own.
        target->visit(stamp);  // never added to a scene
    }
    target->end();
    const Image image = target->readPixels();
    int erased = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Color4B p = pixel(image, x, y);
            // Testing pixel centres keeps the stamp edges unambiguous: for the stamp at 10,
            // covering 8 to 12, column 8 has its centre at 8.5 inside and column 12 at 12.5
            // outside.
            const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            bool inStamp = false;
            for (Vec2 at : stamps) {
                inStamp = inStamp || Rect{{at.x - 2, at.y - 2}, {4, 4}}.containsPoint(centre);
            }
            if (inStamp) {
                EXPECT_EQ(p.a, 0) << x << "," << y;
                ++erased;
            } else {
                // A fatal check, so a wrong background stops at the first bad pixel instead of
                // reporting thousands.
                ASSERT_EQ(p, kGreen) << x << "," << y;
            }
        }
    }
    // The three 4 by 4 stamps do not overlap, so 48 pixels must have been checked as erased.
    EXPECT_EQ(erased, 3 * 16);
}

TEST_F(TargetTest, HalfTransparentStampErasesHalf) {
    assets.writePng("Soft.png", Image::filled(4, 4, {255, 255, 255, 128}));
    target->clear({0, 0, 1, 1});
    Sprite* stamp = Sprite::create("Soft.png");
    stamp->setBlendFunc(kBlendErase);
    stamp->setPosition(32, 32);
    const Image image = drawn(stamp);
    // A stamp with alpha 128 leaves 255 - 128 = 127 of the opaque background.
    EXPECT_NEAR(pixel(image, 32, 32).a, 127, 1);
    // Only the alpha drops; the colour read back is still full blue.
    EXPECT_EQ(pixel(image, 32, 32).b, 255);
}

TEST_F(TargetTest, NodeIsDrawnWithItsOwnTransformOnlyAsIfTheTargetWereItsParent) {
    Layer* layer = Layer::create();
    layer->setScale(0.5f);
    // If the parent's position and half scale counted, the sprite would not land around (32, 32)
    // and both probes below would fail.
    layer->setPosition(300, 300);
    Sprite* sprite = Sprite::create("Quadrants.png");
    sprite->setPosition(32, 32);
    layer->addChild(sprite);
    const Image image = drawn(sprite);
    EXPECT_EQ(pixel(image, 26, 38), kRed);
    EXPECT_EQ(pixel(image, 38, 26), kWhite);
}

TEST_F(TargetTest, VisitOutsideBeginDrawsNothingAndWarns) {
    rendertest::LogCapture warnings;
    Sprite* sprite = Sprite::create("Quadrants.png");
    sprite->setPosition(32, 32);
    target->visit(sprite);
    // Nothing cleared the target before this, so the check also relies on a new target starting
    // out transparent.
    EXPECT_EQ(pixel(target->readPixels(), 32, 32), kClear);
    EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST_F(TargetTest, ClearFillsTheWholeTarget) {
    target->clear({1, 0, 0, 1});
    const Image image = target->readPixels();
    ASSERT_EQ(image.width, kSide);
    ASSERT_EQ(image.height, kSide);
    EXPECT_EQ(pixel(image, 0, 0), kRed);
    EXPECT_EQ(pixel(image, kSide - 1, kSide - 1), kRed);
    // Clearing replaces the contents rather than blending: transparent laid over red would leave
    // red.
    target->clear({0, 0, 0, 0});
    EXPECT_EQ(pixel(target->readPixels(), 5, 5), kClear);
}

TEST_F(TargetTest, ProgressBarRevealsTheSpriteFromTheTop) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("Quadrants.png"));
    // Midpoint and rate {0, 1} make the bar grow along y only, from the top edge down. A quarter
    // of 16 pixels is 4, so rows 36 to 39 show and everything below stays clear.
    bar->setMidpoint({0, 1});
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(25);
    bar->setPosition(32, 32);  // covers 24..40
    const Image image = drawn(bar);
    EXPECT_EQ(pixel(image, 26, 38), kRed) << "the top quarter shows its own texels";
    // Row 36 is the lowest revealed one and row 35, probed next, the first hidden one, so an error
    // of one pixel shows.
    EXPECT_EQ(pixel(image, 38, 36), kGreen);
    EXPECT_EQ(pixel(image, 26, 35), kClear) << "below the top quarter nothing yet";
    EXPECT_EQ(pixel(image, 38, 26), kClear);
}

TEST_F(TargetTest, SavedPngLoadsBackWithItsAlpha) {
    target->clear({1, 0, 0, 0.5f});
    ASSERT_TRUE(target->saveToFile("Kalvenor.png"));
    // The saved file must be found again under the same bare name through the file system's own
    // lookup.
    const auto bytes = FileSystem::instance().readBytes("Kalvenor.png");
    ASSERT_TRUE(bytes);
    const std::optional<Image> loaded = ImageCodec::instance()->decode(*bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, kSide);
    EXPECT_EQ(loaded->height, kSide);
    const Color4B p = loaded->at(3, 3);
    // Half of 255 is 127.5, so rounding either way is accepted.
    EXPECT_NEAR(p.a, 128, 1);
    EXPECT_NEAR(p.r, 255, 2);
    EXPECT_EQ(p.g, 0);
}

TEST_F(TargetTest, SaveReportsFailureWhenTheFolderCannotBeWritten) {
    namespace fs = std::filesystem;
    const fs::path base = assets.path();
    // Root writes through permission bits, so it gets a folder the kernel keeps read-only.
    const auto readOnlyFolder = [&] {
        if (geteuid() == 0) return std::string("/proc");
        fs::create_directories(base / "locked");
        // Replaces the permissions outright, leaving the owner able to list and enter the folder
        // but not to write in it.
        fs::permissions(base / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        return (base / "locked").string();
    };
    // Returns the path of an ordinary file to be used as the writable folder, so no file can be
    // created beneath it.
    const auto fileInTheWay = [&] {
        std::ofstream(base / "plain").put('x');
        return (base / "plain").string();
    };
    const std::pair<const char*, std::function<std::string()>> cases[] = {
        {"no writable folder", [] { return std::string(); }},
        {"the folder is a file", fileInTheWay},
        {"read-only folder", readOnlyFolder},
    };
    // Each folder is prepared only when its case is reached, and each case captures its own log,
    // so one case's warning cannot satisfy the next.
    for (const auto& [what, folder] : cases) {
        SCOPED_TRACE(what);
        FileSystem::instance().setWritableFolder(folder());
        rendertest::LogCapture warnings;
        EXPECT_FALSE(target->saveToFile("Kalvenor.png"));
        EXPECT_FALSE(warnings.lines.empty());
    }
    // When run as root the locked folder was never created; the error code overload reports that
    // instead of throwing.
    std::error_code ignored;
    fs::permissions(base / "locked", fs::perms::owner_all, fs::perm_options::add, ignored);
}

TEST(TargetWithoutGraphics, KeepsItsSizeReadsTransparentAndDrawsNothing) {
    harness::AssetFolder assets;
    harness::Harness h;  // no renderer device
    assets.writePng("Stamp.png", Image::filled(4, 4, kWhite));
    RenderTarget* target = RenderTarget::create(32, 16);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->contentSize(), (Size{32, 16}));
    target->begin();
    target->visit(Sprite::create("Stamp.png"));
    target->end();
    // With no device the clear has no effect either: the read-back below is a transparent image of
    // the right size, not a white one.
    target->clear({1, 1, 1, 1});
    const Image image = target->readPixels();
    EXPECT_EQ(image.width, 32);
    EXPECT_EQ(image.height, 16);
    EXPECT_EQ(image.at(5, 5), kClear);
    // Saving needs no device, since the blank image can still be encoded and written.
    EXPECT_TRUE(target->saveToFile("Blank.png"));
    // A target with a zero side is refused with null, while a missing device is not a reason to
    // refuse.
    EXPECT_EQ(RenderTarget::create(0, 10), nullptr);
}

}  // namespace
