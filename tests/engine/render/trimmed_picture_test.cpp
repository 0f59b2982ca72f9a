// A picture stored trimmed to its content: read from its PNG with its canvas, drawn exactly as
// the whole picture would be (sprites however placed, cut or flipped, progress bars, particles),
// at the whole picture's size and at the stored texels' memory; a canvas that does not hold the
// pixels refused. A sparse one drawn by its parts alone shows the same, in one call, filling
// less; parts that do not fit its pixels refused.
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

// Two blobs and a bar, trimmed, with three parts: the bar's part and the lower blob's share an
// edge (a T-junction) that the content crosses; the texels around each blob are clear.
constexpr int kSparseW = 64, kSparseH = 48;
constexpr ImageCanvas kSparseBox{kSparseW, kSparseH, 1, 2};  // 60 x 44 stored at (1, 2)

Image sparseWhole() {
    Image image = Image::filled(kSparseW, kSparseH, {0, 0, 0, 0});
    const auto paint = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const auto i = static_cast<std::size_t>((y * kSparseW + x) * 4);
                image.rgba[i] = static_cast<std::uint8_t>(x * 4);
                image.rgba[i + 1] = static_cast<std::uint8_t>(y * 5);
                image.rgba[i + 2] = 90;
                image.rgba[i + 3] = static_cast<std::uint8_t>(150 + x);
            }
        }
    };
    paint(2, 3, 14, 21);    // the small blob
    paint(30, 12, 49, 24);  // the bar, above the edge at y = 24
    paint(30, 24, 61, 46);  // the large blob below it
    return image;
}

Image sparseStored() {
    const Image all = sparseWhole();
    constexpr int w = 61, h = 45;  // to x 62, y 47 of the canvas
    Image cut = Image::filled(w, h, {0, 0, 0, 0});
    for (int y = 0; y < h; ++y) {
        std::copy_n(all.rgba.begin() + ((y + kSparseBox.y) * kSparseW + kSparseBox.x) * 4, w * 4,
                    cut.rgba.begin() + y * w * 4);
    }
    cut.canvas = kSparseBox;
    // In the stored pixels: the small blob, the bar, the large blob, each a texel wider (the
    // bar's lowest row lies in the large blob's part).
    cut.parts = {{0, 0, 14, 20}, {28, 9, 21, 12}, {28, 21, 33, 24}};
    return cut;
}

std::vector<std::uint8_t> pngWithCanvas(const Image& image, const std::uint32_t (&values)[4]) {
    return rendertest::pngWith(image, {{"caNV", {values[0], values[1], values[2], values[3]}}});
}

std::vector<std::uint32_t> valuesOf(const std::vector<ImagePart>& parts) {
    std::vector<std::uint32_t> values;
    for (const ImagePart& p : parts) {
        for (const int v : {p.x, p.y, p.width, p.height})
            values.push_back(static_cast<std::uint32_t>(v));
    }
    return values;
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

    // The frame of `place` showing the texture over a grey backdrop, and what it cost.
    std::pair<Image, RenderStats> frameOf(Texture* texture,
                                          const std::function<Node*(Texture*)>& place) {
        Scene* scene = Scene::create();
        Sprite* backdrop = Sprite::createWithTexture(
            Texture::create(Image::filled(4, 4, {90, 90, 90, 255}), "grey"));
        backdrop->setScale(400);
        backdrop->setPosition({512, 384});
        scene->addChild(backdrop);
        scene->addChild(place(texture));
        h.run(scene);
        h.step();
        return {h.frame(), h.renderer()->lastFrameStats()};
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

TEST_F(TrimmedPicture, ReadsTheSparsePartsAndRefusesPartsThatDoNotFitThePixels) {
    const Image stored = sparseStored();
    const std::vector<rendertest::Chunk> canvas = {
        {"caNV", {kSparseW, kSparseH, kSparseBox.x, kSparseBox.y}}};
    std::string problem;
    std::vector<rendertest::Chunk> good = canvas;
    good.push_back({"paRT", valuesOf(stored.parts)});
    const auto read = decodeImage(rendertest::pngWith(stored, good), problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ(read->parts, stored.parts);
    EXPECT_EQ(read->onCanvas().parts.front(), (ImagePart{1, 2, 14, 20}));
    Texture* texture = Texture::create(*read, "sparse");
    ASSERT_EQ(texture->parts().size(), 3u);
    EXPECT_EQ(texture->parts()[1], (Rect{{29, 11}, {21, 12}}));
    EXPECT_EQ(texture->contentSize(), (Size{kSparseW, kSparseH}));

    const auto without = decodeImage(rendertest::pngWith(stored, canvas), problem);
    ASSERT_TRUE(without);
    EXPECT_TRUE(without->parts.empty());
    EXPECT_TRUE(Texture::create(*without, "whole")->parts().empty());

    const int w = stored.width, tall = stored.height;
    struct Bad {
        const char* what;
        std::vector<std::uint32_t> values;
    };
    const auto u = [](int v) { return static_cast<std::uint32_t>(v); };
    const Bad bad[] = {
        {"past the right edge", {u(w - 4), 0, 5, 4}},
        {"past the bottom", {0, u(tall - 2), 4, 3}},
        {"an empty part", {0, 0, 0, 4}},
        {"an offset past what fits", {0xFFFFFFF0u, 0, 0x20u, 4}},
        {"overlapping parts", {0, 0, 10, 10, 9, 9, 4, 4}},
        {"no part at all", {}},
        {"a chunk of 20 bytes", {0, 0, 4, 4, 1}},
        {"more parts than a sprite draws", std::vector<std::uint32_t>(4 * 33, 1)},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        std::vector<rendertest::Chunk> chunks = canvas;
        chunks.push_back({"paRT", b.values});
        problem.clear();
        EXPECT_FALSE(decodeImage(rendertest::pngWith(stored, chunks), problem));
        EXPECT_NE(problem.find("part"), std::string::npos) << problem;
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
    struct Picture {
        const char* what;
        Image whole, stored;
    };
    const Picture pictures[] = {{"trimmed", whole(), trimmed()},
                                {"sparse, drawn by its parts", sparseWhole(), sparseStored()}};
    for (const Picture& picture : pictures) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(picture.what) + ": " + c.what);
            const auto [expected, wholeCost] =
                frameOf(Texture::create(picture.whole, "whole"), c.place);
            const auto [drawn, storedCost] =
                frameOf(Texture::create(picture.stored, "cut"), c.place);
            // Texture coordinates interpolated over a smaller quad may round a channel the
            // other way; nothing moves.
            EXPECT_LE(largestDifference(expected, drawn), 1);
            EXPECT_LE(storedCost.drawCalls, wholeCost.drawCalls);  // the parts in one call
            EXPECT_LE(storedCost.pixelsFilled, wholeCost.pixelsFilled);
        }
        const auto fill = [&](const Image& image) {
            return frameOf(Texture::create(image, "at scale 1"), cases[0].place)
                .second.pixelsFilled;
        };
        if (!picture.stored.parts.empty()) {
            double parts = 0;
            for (const ImagePart& p : picture.stored.parts) parts += p.width * p.height;
            EXPECT_DOUBLE_EQ(fill(picture.whole) - fill(picture.stored),
                             picture.whole.width * picture.whole.height - parts);
        }
    }
}

}  // namespace
