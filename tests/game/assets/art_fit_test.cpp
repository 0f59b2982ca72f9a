// Generated art that must fit where the scenes place it: images that stand over one another,
// thumbnails inside their panel, tools clear of the screen edge.
#include <engine/FileSystem.h>
#include <engine/Image.h>
#include <engine/SkeletonAtlas.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace {

std::optional<engine::Image> load(const std::string& name) {
    const auto bytes = engine::FileSystem::instance().readBytes(name);
    if (!bytes) return std::nullopt;
    std::string problem;
    const auto image = engine::decodeImage(*bytes, problem);
    if (!image) return std::nullopt;
    return image->onCanvas();  // the whole picture, as the scenes place it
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

// The opaque columns of an image: first and last.
std::pair<int, int> opaqueColumns(const engine::Image& image) {
    int first = image.width, last = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a == 0) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return {first, last};
}

// The haldi list's rows are centred 15 right of the middle of their 148-wide panel: each card
// stays inside the panel's frame (x 16..132).
TEST_F(ArtFit, HaldiThumbnailCardsStayInsideTheirPanelsFrame) {
    const auto panel = load("HaldiPanel.png");
    ASSERT_TRUE(panel);
    for (int category = 4; category <= 6; ++category) {
        for (int item = 1; item <= 10; ++item) {
            const std::string name =
                "HaldThumb" + std::to_string(category) + std::to_string(item) + ".png";
            SCOPED_TRACE(name);
            const auto thumb = load(name);
            ASSERT_TRUE(thumb);
            const int left = 15 + (panel->width - thumb->width) / 2;  // in the panel
            const auto [first, last] = opaqueColumns(*thumb);
            EXPECT_GE(left + first, 16);
            EXPECT_LE(left + last, panel->width - 16);
        }
    }
}

// The haldi maker's tray stands turned a quarter at x 80: its height becomes its width on screen,
// which must not reach past the left edge. The tools inside it draw within their own images.
TEST_F(ArtFit, HaldiMakerTrayAndToolsKeepToTheLeftEdge) {
    const auto tray = load("HaldiMPanel.png");
    ASSERT_TRUE(tray);
    EXPECT_LE(tray->height / 2, 80 - 4);
    for (const char* tool : {"HaldiMTool1.png", "HaldiMTool2.png", "HaldiMTool3.png"}) {
        SCOPED_TRACE(tool);
        const auto image = load(tool);
        ASSERT_TRUE(image);
        const auto [first, last] = opaqueColumns(*image);
        EXPECT_GT(first, 0) << "nothing cut at the image's left side";
        EXPECT_LT(last, image->width - 1);
    }
}

// The mean colour of the opaque pixels of an attachment in a skeleton's atlas.
std::optional<std::array<double, 3>> attachmentColour(const std::string& skeleton,
                                                      const std::string& attachment) {
    const auto text = engine::FileSystem::instance().readText(skeleton + ".atlas");
    if (!text) return std::nullopt;
    engine::RefPtr<engine::SkeletonAtlas> atlas(engine::SkeletonAtlas::parse(*text, skeleton));
    const engine::AtlasRegion* region = atlas ? atlas->findRegion(attachment) : nullptr;
    if (!region) return std::nullopt;
    const auto page = load(atlas->pages()[static_cast<std::size_t>(region->page)].file);
    if (!page) return std::nullopt;
    std::array<double, 3> sum{};
    int count = 0;
    for (int y = region->y; y < region->y + region->height; ++y) {
        for (int x = region->x; x < region->x + region->width; ++x) {
            const auto p = page->at(x, y);
            if (p.a < 250) continue;
            sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    for (double& channel : sum) channel /= count;
    return sum;
}

// From the rites on, every scene draws the same couple: the bride's dress and the groom's coat
// are the mandap's at the ring game, the reception and in every pose of the photo shoot.
TEST_F(ArtFit, TheCoupleKeepsItsOutfitThroughTheWedding) {
    constexpr double kSameColour = 12;
    for (const char* attachment : {"b_torso", "g_torso"}) {
        const auto rites = attachmentColour("mandap", attachment);
        ASSERT_TRUE(rites) << attachment;
        std::vector<std::string> later = {"RingSearch", "reception"};
        for (int pose = 1; pose <= 10; ++pose) {
            later.push_back("photoCouple" + std::to_string(pose));
        }
        for (const std::string& skeleton : later) {
            SCOPED_TRACE(skeleton + " " + attachment);
            const auto colour = attachmentColour(skeleton, attachment);
            ASSERT_TRUE(colour);
            for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR((*colour)[c], (*rites)[c], kSameColour);
        }
    }
}

}  // namespace
