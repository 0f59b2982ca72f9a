// Every shipped picture, decoded as the game decodes it, shows what assetgen drew: the same size
// and within the loss no one sees (assetgen keeps each picture as drawn, losslessly, beside the
// shipped tree); a sparse one's parts hold all it shows.
#include <engine/FileSystem.h>
#include <engine/Image.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "PictureQuality.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = GAME_TEST_ASSET_ROOT;
const fs::path kReference = GAME_TEST_ART_REFERENCE;

std::optional<engine::Image> decodeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.empty()) return std::nullopt;
    std::string problem;
    const auto image = engine::decodeImage(bytes, problem);
    if (!image) return std::nullopt;
    return image->onCanvas();  // a picture stored trimmed, back on its canvas
}

// The texels of a picture drawn by parts that would show and are not drawn: each texel that is
// not transparent, and its neighbours (which filtering blends it into), must lie in a part.
int undrawnTexels(const engine::Image& image) {
    if (image.parts.empty()) return 0;
    std::vector<bool> drawn(static_cast<std::size_t>(image.width) * size_t(image.height));
    for (const engine::ImagePart& p : image.parts) {
        for (int y = p.y; y < p.y + p.height; ++y) {
            for (int x = p.x; x < p.x + p.width; ++x) drawn[size_t(y * image.width + x)] = true;
        }
    }
    int undrawn = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a == 0) continue;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, image.height - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, image.width - 1); ++nx)
                    undrawn += drawn[size_t(ny * image.width + nx)] ? 0 : 1;
            }
        }
    }
    return undrawn;
}

class StoredPictures : public ::testing::Test {
protected:
    game_test::GameHarness game;  // the game's image decoding
};

TEST_F(StoredPictures, EveryPictureShowsWhatWasDrawn) {
    std::ifstream catalogue(kRoot / "catalogue.txt");
    int checked = 0;
    for (std::string relative; std::getline(catalogue, relative);) {
        const fs::path reference = kReference / relative;
        if (!fs::exists(reference)) continue;  // not a drawn picture (a skeleton page, a sound)
        SCOPED_TRACE(relative);
        const auto drawn = decodeFile(reference);
        const auto shipped = decodeFile(kRoot / relative);
        ASSERT_TRUE(drawn && shipped);
        ASSERT_EQ(shipped->width, drawn->width);
        ASSERT_EQ(shipped->height, drawn->height);
        EXPECT_GE(art::psnr(drawn->rgba, shipped->rgba), art::kInvisibleLossDb);
        EXPECT_EQ(undrawnTexels(*shipped), 0);
        ++checked;
    }
    EXPECT_GT(checked, 1000);
}

// The measure itself: a picture against itself, against one step off everywhere, and a
// difference where nothing is covered.
TEST(PictureQuality, MeasuresWhatShows) {
    const std::vector<std::uint8_t> grey = {128, 128, 128, 255, 128, 128, 128, 255};
    const std::vector<std::uint8_t> offByOne = {129, 129, 129, 255, 129, 129, 129, 255};
    const std::vector<std::uint8_t> clear = {0, 0, 0, 0, 255, 255, 255, 0};
    const std::vector<std::uint8_t> otherClear = {255, 0, 0, 0, 0, 255, 0, 0};
    EXPECT_TRUE(std::isinf(art::psnr(grey, grey)));
    // One step in three of four channels: MSE 0.75.
    EXPECT_NEAR(art::psnr(grey, offByOne), 10 * std::log10(255.0 * 255.0 / 0.75), 1e-9);
    EXPECT_TRUE(std::isinf(art::psnr(clear, otherClear)));
    EXPECT_LT(art::psnr(grey, clear), 10);
}

}  // namespace
