// Generated art that must fit where the scenes place it: images that stand over one another,
// thumbnails inside their panel, tools clear of the screen edge.
#include <engine/FileSystem.h>
#include <engine/Image.h>
#include <engine/SkeletonAtlas.h>
#include <engine/SkeletonData.h>
#include <game/GameHarness.h>

#include "core/OutfitColours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// One attachment of a skeleton: its pixels (straight alpha, row by row from the top) and where
// its top-left corner lies in its bone's space (y up).
struct Attachment {
    std::vector<engine::Color4B> pixels;
    int width = 0, height = 0;
    engine::Vec2 topLeft;

    // The pixel over a point of the bone's space; clear outside.
    engine::Color4B at(engine::Vec2 p) const {
        const auto x = static_cast<int>(std::floor(p.x - topLeft.x));
        const auto y = static_cast<int>(std::floor(topLeft.y - p.y));
        if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
        return pixels[static_cast<std::size_t>(y * width + x)];
    }
};

// The attachments of a skeleton's default skin, by name.
std::map<std::string, Attachment> attachments(const std::string& skeleton) {
    std::map<std::string, Attachment> out;
    const auto text = engine::FileSystem::instance().readText(skeleton + ".atlas");
    const auto json = engine::FileSystem::instance().readText(skeleton + ".json");
    if (!text || !json) return out;
    engine::RefPtr<engine::SkeletonAtlas> atlas(engine::SkeletonAtlas::parse(*text, skeleton));
    if (!atlas) return out;
    engine::RefPtr<engine::SkeletonData> data(
        engine::SkeletonData::parse(*json, *atlas, 1, skeleton));
    if (!data) return out;
    // Each page decoded once: the couple's test reads every part of every skeleton many times.
    static std::map<std::string, std::optional<engine::Image>> pages;
    for (const engine::RegionAttachment& a : data->attachments()) {
        const engine::AtlasRegion* region = atlas->findRegion(a.name);
        if (!region) continue;
        const std::string& file = atlas->pages()[static_cast<std::size_t>(region->page)].file;
        auto [entry, added] = pages.try_emplace(file);
        if (added) entry->second = load(file);
        if (!entry->second) continue;
        Attachment& to = out[a.name];
        to.width = region->width, to.height = region->height, to.topLeft = a.corners[1];
        for (int y = region->y; y < region->y + region->height; ++y) {
            for (int x = region->x; x < region->x + region->width; ++x)
                to.pixels.push_back(entry->second->at(x, y));
        }
    }
    return out;
}

std::array<double, 3> rgbOf(std::uint32_t hex) {
    return {double((hex >> 16) & 0xFF) / 255, double((hex >> 8) & 0xFF) / 255,
            double(hex & 0xFF) / 255};
}

// The mean colour of the opaque pixels of a part of the couple ("b_torso") as the game draws it
// in the outfit: the part with its tint layers, each tinted and added over it. Null when the
// part is missing.
std::optional<std::array<double, 3>> partColour(const std::string& skeleton,
                                                const std::string& part, outfit::Pair clothes) {
    const auto parts = attachments(skeleton);
    const auto plain = parts.find(part);
    if (plain == parts.end()) return std::nullopt;
    const Attachment none;
    const auto layer = [&](const char* suffix) -> const Attachment& {
        const auto it = parts.find(part + suffix);
        return it == parts.end() ? none : it->second;
    };
    const Attachment& dress = layer("_dress");
    const Attachment& drape = layer("_drape");
    const auto dressRgb = rgbOf(clothes.dress), drapeRgb = rgbOf(clothes.drape);
    const Attachment& a = plain->second;
    std::array<double, 3> sum{};
    int count = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const engine::Color4B p = a.pixels[static_cast<std::size_t>(y * a.width + x)];
            if (p.a < 250) continue;
            const engine::Vec2 at{a.topLeft.x + static_cast<float>(x) + 0.5f,
                                  a.topLeft.y - static_cast<float>(y) - 0.5f};
            const engine::Color4B d = dress.at(at), r = drape.at(at);
            const double base[3] = {double(p.r), double(p.g), double(p.b)};
            const double dressAdd[3] = {double(d.r), double(d.g), double(d.b)};
            const double drapeAdd[3] = {double(r.r), double(r.g), double(r.b)};
            for (std::size_t c = 0; c < 3; ++c) {
                sum[c] += std::min(255.0, base[c] + dressAdd[c] * d.a / 255 * dressRgb[c] +
                                              drapeAdd[c] * r.a / 255 * drapeRgb[c]);
            }
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    for (double& channel : sum) channel /= count;
    return sum;
}

// From the rites on, every scene draws the same couple, whichever outfit pair it wears (each
// wedding's own, or what the child chose in the dress-ups): tinted, the bride's dress and the
// groom's coat come out as at the mandap at the ring game, the reception and in every pose of
// the photo shoot; and the tint shows, so that the weddings' couples differ.
TEST_F(ArtFit, TheCoupleKeepsItsOutfitThroughTheWedding) {
    constexpr double kSameColour = 12, kOtherWedding = 40;
    struct Case {
        const char* outfit;
        outfit::Couple clothes;
    };
    const Case cases[] = {
        {"wedding 1", outfit::kWeddings[0]},
        {"wedding 2", outfit::kWeddings[1]},
        {"wedding 3", outfit::kWeddings[2]},
        {"wedding 4", outfit::kWeddings[3]},
        {"dress 7, sherwani 3, turban 9",
         {outfit::brideDress(7), {outfit::sherwani(3), outfit::turban(9)}}},
    };
    std::vector<std::string> later = {"RingSearch", "reception"};
    for (int pose = 1; pose <= 10; ++pose) later.push_back("photoCouple" + std::to_string(pose));
    for (const char* part : {"b_torso", "g_torso"}) {
        const bool bride = part[0] == 'b';
        const auto first =
            partColour("mandap", part, bride ? cases[0].clothes.bride : cases[0].clothes.groom);
        ASSERT_TRUE(first) << part;
        for (const Case& c : cases) {
            const outfit::Pair clothes = bride ? c.clothes.bride : c.clothes.groom;
            const auto rites = partColour("mandap", part, clothes);
            ASSERT_TRUE(rites) << part;
            if (&c != cases) {
                double distance = 0;
                for (std::size_t k = 0; k < 3; ++k) distance += std::abs((*rites)[k] - (*first)[k]);
                EXPECT_GT(distance, kOtherWedding) << part << " in " << c.outfit;
            }
            for (const std::string& skeleton : later) {
                SCOPED_TRACE(skeleton + " " + part + " in " + c.outfit);
                const auto colour = partColour(skeleton, part, clothes);
                ASSERT_TRUE(colour);
                for (std::size_t k = 0; k < 3; ++k)
                    EXPECT_NEAR((*colour)[k], (*rites)[k], kSameColour);
            }
        }
    }
}

}  // namespace
