// A picture stored trimmed to its content: read from its PNG with its canvas, drawn exactly as
// the whole picture would be (sprites however placed, cut or flipped, progress bars, particles),
// at the whole picture's size and at the stored texels' memory; a canvas that does not hold the
// pixels refused.
#include <engine/ParticleSystem.h>
#include <engine/ProgressTimer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>
#include <harness/Graphics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "RenderTestSupport.h"

using namespace engine;

namespace {

constexpr int kW = 40, kH = 30;
constexpr ImageCanvas kBox{kW, kH, 9, 6};  // the stored texels: 20 x 14 at (9, 6)
constexpr int kBoxW = 20, kBoxH = 14;

// A picture with something only inside the box: a gradient, see-through at its top-left texel
// row and column as a trimmed picture's margin is.
Image whole() {
    Image image = Image::filled(kW, kH, {0, 0, 0, 0});
    for (int y = kBox.y + 1; y < kBox.y + kBoxH - 1; ++y) {
        for (int x = kBox.x + 1; x < kBox.x + kBoxW - 1; ++x) {
            const auto i = static_cast<std::size_t>((y * kW + x) * 4);
            image.rgba[i] = static_cast<std::uint8_t>(x * 6);
            image.rgba[i + 1] = static_cast<std::uint8_t>(y * 8);
            image.rgba[i + 2] = 200;
            image.rgba[i + 3] = static_cast<std::uint8_t>(120 + x * 3);
        }
    }
    return image;
}

Image trimmed() {
    const Image all = whole();
    Image cut = Image::filled(kBoxW, kBoxH, {0, 0, 0, 0});
    for (int y = 0; y < kBoxH; ++y) {
        std::copy_n(all.rgba.begin() + ((y + kBox.y) * kW + kBox.x) * 4, kBoxW * 4,
                    cut.rgba.begin() + y * kBoxW * 4);
    }
    cut.canvas = kBox;
    return cut;
}

// The PNG of `image` with a canvas chunk of the four values after its header.
std::vector<std::uint8_t> pngWithCanvas(const Image& image, const std::uint32_t (&values)[4]) {
    auto png = *ImageCodec::instance()->encodePng(image);
    std::vector<std::uint8_t> chunk = {0, 0, 0, 16, 'c', 'a', 'N', 'V'};
    for (const std::uint32_t v : values) {
        for (int shift = 24; shift >= 0; shift -= 8)
            chunk.push_back(static_cast<std::uint8_t>(v >> shift));
    }
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, chunk.data() + 4, 20));
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.push_back(static_cast<std::uint8_t>(crc >> shift));
    png.insert(png.begin() + 33, chunk.begin(), chunk.end());  // after the 8 + 25 header bytes
    return png;
}

int largestDifference(const Image& a, const Image& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        largest = std::max(largest, std::abs(a.rgba[i] - b.rgba[i]));
    return largest;
}

class TrimmedPicture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(h.renderer(), nullptr) << "no offscreen GL context"; }

    // The frame of `place` showing the texture over a grey backdrop.
    Image frameOf(Texture* texture, const std::function<Node*(Texture*)>& place) {
        Scene* scene = Scene::create();
        Sprite* backdrop = Sprite::createWithTexture(
            Texture::create(Image::filled(4, 4, {90, 90, 90, 255}), "grey"));
        backdrop->setScale(400);
        backdrop->setPosition({512, 384});
        scene->addChild(backdrop);
        scene->addChild(place(texture));
        h.run(scene);
        h.step();
        return h.frame();
    }

    harness::GraphicsHarness h{{1024, 768}, /*drawOnDemand=*/false};
};

TEST_F(TrimmedPicture, ReadFromItsPngWithItsCanvasAndRefusedWhenTheCanvasCannotHoldIt) {
    const Image cut = trimmed();
    std::string problem;
    const auto read = decodeImage(pngWithCanvas(cut, {kW, kH, kBox.x, kBox.y}), problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->canvas, kBox);
    EXPECT_EQ(read->width, kBoxW);
    EXPECT_EQ(read->onCanvas().rgba, whole().rgba);

    Texture* texture = Texture::create(*read, "cut");
    EXPECT_EQ(texture->contentSize(), (Size{kW, kH}));
    EXPECT_EQ(texture->bytes(), std::size_t{kBoxW} * kBoxH * 4);

    struct Bad {
        const char* what;
        std::uint32_t values[4];
    };
    const Bad bad[] = {
        {"past the right edge", {kW, kH, kW - kBoxW + 1, 0}},
        {"past the bottom", {kW, kH, 0, kH - kBoxH + 1}},
        {"a canvas smaller than the pixels", {kBoxW - 1, kBoxH, 0, 0}},
        {"an empty canvas", {0, 0, 0, 0}},
        {"beyond what an int holds", {0x80000000u, kH, 0, 0}},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        problem.clear();
        EXPECT_FALSE(decodeImage(pngWithCanvas(cut, b.values), problem));
        EXPECT_NE(problem.find("canvas"), std::string::npos) << problem;
    }
}

TEST_F(TrimmedPicture, DrawsAsTheWholePictureWhereverAndHoweverItIsShown) {
    struct Case {
        const char* what;
        std::function<Node*(Texture*)> place;
    };
    const auto sprite = [](Texture* t, Vec2 at, float scale, float rotation) {
        Sprite* s = Sprite::createWithTexture(t);
        s->setPosition(at);
        s->setScale(scale);
        s->setRotation(rotation);
        return s;
    };
    const Case cases[] = {
        {"at scale 1",
         [&](Texture* t) {
             return sprite(t, {200, 300}, 1, 0);
         }},
        {"enlarged, between texels and turned",
         [&](Texture* t) {
             return sprite(t, {511.3f, 402.7f}, 9.4f, 23);
         }},
        {"shrunk",
         [&](Texture* t) {
             return sprite(t, {700, 200}, 0.55f, 0);
         }},
        {"flipped both ways",
         [&](Texture* t) {
             Sprite* s = sprite(t, {500, 380}, 8, 0);
             s->setFlippedX(true);
             s->setFlippedY(true);
             return s;
         }},
        {"a rectangle cutting through the content, stretched",
         [&](Texture* t) {
             Sprite* s = sprite(t, {480, 400}, 1, 0);
             s->setTextureRect({{4, 10}, {18, 16}});
             s->setContentSize({400, 300});
             return s;
         }},
        {"a rectangle in the margin alone",
         [&](Texture* t) {
             Sprite* s = sprite(t, {480, 400}, 20, 0);
             s->setTextureRect({{0, 0}, {8, 5}});
             return s;
         }},
        {"a progress bar part revealed",
         [&](Texture* t) {
             ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(t));
             bar->setMidpoint({0, 0.5f});
             bar->setBarChangeRate({1, 0});
             bar->setPercentage(47);
             bar->setScale(10);
             bar->setPosition({512, 384});
             return bar;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image expected = frameOf(Texture::create(whole(), "whole"), c.place);
        const Image drawn = frameOf(Texture::create(trimmed(), "cut"), c.place);
        // Texture coordinates interpolated over a smaller quad may round a channel the other
        // way; nothing moves.
        EXPECT_LE(largestDifference(expected, drawn), 1);
    }
}

}  // namespace
