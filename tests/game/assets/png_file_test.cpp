// assetgen's PNG writer read back through the game's decoding: each kind of pixel texel for
// texel (colour rows made for each filter in turn), a palette with fewer alphas than colours,
// and the canvas and parts chunks.
#include <engine/Image.h>
#include <game/GameHarness.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PngFile.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;
using art::PngPixels;

// A hash of the coordinates, so the pixels are the same on every run and a failure can be
// repeated. The unsigned products may wrap, which is well defined. Example: noise(1, 0) is
// 73856093 >> 7 = 577000, whose low byte is 232.
std::uint8_t noise(int x, int y) {
    const unsigned n = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
    return static_cast<std::uint8_t>(n >> 7);
}

// The PNG predictor from left (a), above (b) and upper left (c). It picks the neighbour closest to
// a + b - c, and ties go to a, then b, an order the format fixes. With a = 50, b = 60, c = 40 the
// guess is 70, the distances are 20, 10 and 30, and the result is 60.
int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Rows of `bpp` bytes a pixel that each filter predicts exactly, in turn after a row of noise:
// a ramp (the left), a copy (the row above), the mean of both, the Paeth guess (from a first
// pixel unlike the one above, or it would copy the row above), and zeros (unfiltered).
Bytes filterRows(int width, int height, int bpp) {
    const size_t stride = static_cast<size_t>(width * bpp);
    Bytes rows(stride * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = rows.data() + static_cast<size_t>(y) * stride;
        const std::uint8_t* above = y > 0 ? row - stride : row;  // unread on the first row
        for (size_t i = 0; i < stride; ++i) {
            // As in the PNG format, neighbours outside the picture count as zero. "Left" means the
            // same channel of the previous pixel, hence bpp bytes back and not one.
            const int a = i >= size_t(bpp) ? row[i - size_t(bpp)] : 0;
            const int b = y > 0 ? above[i] : 0,
                      c = y > 0 && i >= size_t(bpp) ? above[i - size_t(bpp)] : 0;
            // The ramp may pass 255 and the cast below wraps it: 250 + 7 becomes 1. PNG filters
            // work modulo 256, so the difference is still 7.
            const int kinds[] = {
                noise(int(i), y), a + 7, b, (a + b) / 2, i < size_t(bpp) ? 200 : paeth(a, b, c), 0};
            // Even rows are noise. Odd rows 1, 3, 5, 7 and 9 take kinds 1 to 5, then the cycle
            // repeats: row 7 gives 1 + 3 % 5 = 4, the Paeth row. A picture needs at least 10 rows
            // to hold all five.
            row[i] = static_cast<std::uint8_t>(y % 2 == 0 ? kinds[0] : kinds[1 + (y / 2) % 5]);
        }
    }
    return rows;
}

const art::PaletteColour kPalette[] = {{255, 0, 0}, {0, 128, 255}, {10, 20, 30}, {200, 200, 9}};
const std::uint8_t kAlphas[] = {0, 77};  // the last two entries are opaque

struct Case {
    const char* name;
    PngPixels::Kind kind;
    int width;
    int height;
    PngPixels::Canvas canvas;
    std::vector<PngPixels::Part> parts;
};

class PngFileTest : public ::testing::Test {
protected:
    game_test::GameHarness game;  // the game's image decoding
    fs::path folder;

    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable string; the result is then
        // copied into folder.
        std::string pattern = (fs::temp_directory_path() / "png-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // The overload with an error code keeps a failed removal from throwing out of the
        // teardown.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

TEST_F(PngFileTest, TheGameReadsBackWhatWasWritten) {
    const Case cases[] = {
        {"rgba", PngPixels::Kind::Rgba, 37, 23, {}, {}},
        {"rgb", PngPixels::Kind::Rgb, 29, 17, {}, {}},
        {"one texel", PngPixels::Kind::Rgba, 1, 1, {}, {}},
        {"palette", PngPixels::Kind::Palette, 19, 11, {}, {}},
        {"cut, in parts",
         PngPixels::Kind::Rgba,
         24,
         12,
         {40, 30, 5, 7},
         {{0, 0, 8, 12}, {16, 2, 8, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bytes per pixel in the data handed to the writer; a palette pixel is a single index.
        const int channels = c.kind == PngPixels::Kind::Rgba  ? 4
                             : c.kind == PngPixels::Kind::Rgb ? 3
                                                              : 1;
        Bytes data = filterRows(c.width, c.height, channels);
        if (c.kind == PngPixels::Kind::Palette) {
            // Brings every index within the four entries of kPalette, which is also indexed
            // directly below.
            for (std::uint8_t& index : data) index %= 4;
        }
        // The decoder's result is compared as RGBA whatever was written. Index 1 becomes 0, 128,
        // 255, 77; index 3 lies past the two alphas and becomes 200, 200, 9, 255; an RGB pixel
        // gains an alpha of 255.
        Bytes expected;
        for (size_t i = 0; i < data.size(); i += size_t(channels)) {
            if (c.kind == PngPixels::Kind::Palette) {
                const std::uint8_t index = data[i];
                const art::PaletteColour& colour = kPalette[index];
                expected.insert(expected.end(), {colour.red, colour.green, colour.blue,
                                                 index < 2 ? kAlphas[index] : std::uint8_t{255}});
                continue;
            }
            expected.insert(expected.end(), data.begin() + long(i),
                            data.begin() + long(i) + channels);
            if (channels == 3) expected.push_back(255);
        }
        const fs::path path = folder / "picture.png";
        std::string error;
        // Each case writes over the same file and reads it back before the next one starts.
        ASSERT_TRUE(art::writePngFile(
            path.string(),
            {c.width, c.height, c.kind, data, kPalette, kAlphas, 11, c.canvas, c.parts}, error))
            << error;
        std::ifstream in(path, std::ios::binary);
        const Bytes bytes((std::istreambuf_iterator<char>(in)), {});
        std::string problem;
        const auto image = engine::decodeImage(bytes, problem);
        ASSERT_TRUE(image) << problem;
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        EXPECT_EQ(image->rgba, expected);
        EXPECT_EQ(image->canvas,
                  (engine::ImageCanvas{c.canvas.width, c.canvas.height, c.canvas.x, c.canvas.y}));
        // Converted to the engine's own type for the comparison. A case without parts expects an
        // empty list.
        std::vector<engine::ImagePart> parts;
        for (const PngPixels::Part& p : c.parts) parts.push_back({p.x, p.y, p.width, p.height});
        EXPECT_EQ(image->parts, parts);
    }
}

TEST_F(PngFileTest, RefusesPixelsThatDoNotFit) {
    const Bytes three(3);
    std::string error;
    const fs::path path = folder / "bad.png";
    // A 2 by 2 RGBA picture needs 16 bytes and gets 3.
    EXPECT_FALSE(
        art::writePngFile(path.string(), {2, 2, PngPixels::Kind::Rgba, three, {}, {}, 11}, error));
    // Here the three bytes do fit a 1 by 3 picture, but they are zeros and the palette is empty,
    // so index 0 has no colour.
    EXPECT_FALSE(art::writePngFile(path.string(),
                                   {1, 3, PngPixels::Kind::Palette, three, {}, {}, 11}, error));
    EXPECT_NE(error.find("bad.png"), std::string::npos);
    // Both refusals must leave nothing on disk under that name.
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
