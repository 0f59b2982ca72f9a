// The SDL image codec: PNG with alpha both ways, JPEG decoding, and refusal of broken data.
#include <sdl/SdlImageCodec.h>

#include <SDL.h>
#include <SDL_image.h>

#include <harness/Graphics.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace engine;

namespace {

// Colours each pixel by its position, so swapped axes, a flipped image or exchanged channels show
// up in a comparison. Up to 16 pixels a side red and green stay within a byte (15 * 16 = 240);
// larger images wrap around.
Image gradient(int width, int height) {
    Image image = Image::filled(width, height, {});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows run from the top, four bytes to a pixel: in a 16-wide image pixel (3, 2) starts
            // at (2 * 16 + 3) * 4 = 140.
            const auto i = static_cast<std::size_t>((y * width + x) * 4);
            image.rgba[i] = static_cast<std::uint8_t>(x * 16);
            image.rgba[i + 1] = static_cast<std::uint8_t>(y * 16);
            // Blue stays 200 even where alpha is 0. A codec that multiplied colour by alpha on the
            // way would lose it there, and the round trip would no longer match.
            image.rgba[i + 2] = 200;
            image.rgba[i + 3] = static_cast<std::uint8_t>((x + y) * 8);  // 0 at the top-left
        }
    }
    return image;
}

TEST(SdlImageCodec, PngKeepsEveryPixelAndItsAlpha) {
    SdlImageCodec codec;
    const Image original = gradient(16, 9);
    const auto png = codec.encodePng(original);
    ASSERT_TRUE(png);
    const auto decoded = codec.decode(*png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 16);
    EXPECT_EQ(decoded->height, 9);
    EXPECT_EQ(decoded->rgba, original.rgba) << "straight alpha, top row first, both ways";
}

TEST(SdlImageCodec, JpegDecodesOpaque) {
    const harness::AssetFolder folder;
    const auto path = folder.path() / "codec-test.jpg";
    // RGBA32 names the byte order in memory, whatever the host's endianness. The surface is one
    // flat colour, so lossy compression has no edges to blur.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 250, 10, 10, 255));
    ASSERT_EQ(IMG_SaveJPG(surface, path.string().c_str(), 95), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});

    SdlImageCodec codec;
    const auto decoded = codec.decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 8);
    EXPECT_EQ(decoded->height, 4);
    const Color4B p = decoded->at(3, 2);
    // JPEG stores no alpha, so the decoder has to fill it in as opaque.
    EXPECT_EQ(p.a, 255);
    // The compression is lossy, so colours are compared within 8 steps rather than exactly.
    EXPECT_NEAR(p.r, 250, 8);
    EXPECT_NEAR(p.g, 10, 8);
}

TEST(SdlImageCodec, MeasuresPngJpegAndTiffHeadersWithoutDecoding) {
    SdlImageCodec codec;
    const auto png = codec.encodePng(gradient(16, 9));
    ASSERT_TRUE(png);
    // A JPEG: an application segment, then the frame header (height 300, width 4464).
    const std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF,
                                            0xC0, 0x00, 0x0B, 0x08, 0x01, 0x2C, 0x11, 0x70};
    // TIFFs of both byte orders: width 40000 as a long, length 30 as a short.
    const std::vector<std::uint8_t> tiffLittle = {
        'I', 'I',  42,   0, 8, 0,    0,    0, 2, 0, 0x00, 0x01, 4, 0,  1, 0, 0,
        0,   0x40, 0x9C, 0, 0, 0x01, 0x01, 3, 0, 1, 0,    0,    0, 30, 0, 0, 0};
    // Byte 8 starts a directory of two 12-byte entries, each with a tag, a type, a count and a
    // value. The width is a four-byte long, 0x9C40 = 40000. The height is a short and fills only
    // the first two bytes of its four-byte value field, hence 0, 30, 0, 0; a reader taking all
    // four as one number would get it wrong.
    const std::vector<std::uint8_t> tiffBig = {'M', 'M', 0, 42, 0, 0, 0, 8,  0,    2,    0x01, 0x00,
                                               0,   4,   0, 0,  0, 1, 0, 0,  0x9C, 0x40, 0x01, 0x01,
                                               0,   3,   0, 0,  0, 1, 0, 30, 0,    0};
    // The JPEG ends inside its frame header and the TIFFs hold no pixels, so a codec that decoded
    // in order to measure would fail on them.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        int width, height;
    } cases[] = {{"png", *png, 16, 9},
                 {"jpeg", jpeg, 0x1170, 300},
                 {"little-endian tiff", tiffLittle, 40000, 30},
                 {"big-endian tiff", tiffBig, 40000, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto extent = codec.measure(c.bytes);
        ASSERT_TRUE(extent);
        EXPECT_EQ(extent->width, c.width);
        EXPECT_EQ(extent->height, c.height);
    }
    const std::string bmp = "BM not read";
    EXPECT_FALSE(codec.measure(std::vector<std::uint8_t>(bmp.begin(), bmp.end())));
    // Twenty bytes of a PNG are the 8-byte signature, the chunk's length and type, and the width.
    // The height would start at the next byte, so the size cannot be known.
    EXPECT_FALSE(codec.measure(std::vector<std::uint8_t>(png->begin(), png->begin() + 20)));
}

TEST(SdlImageCodec, BrokenDataIsRefused) {
    SdlImageCodec codec;
    const auto png = codec.encodePng(gradient(8, 8));
    ASSERT_TRUE(png);
    // The signature and header chunk take 33 bytes, so the cut falls 7 bytes into the next chunk:
    // the size is readable but the pixels are not there.
    std::vector<std::uint8_t> truncated(png->begin(), png->begin() + 40);
    std::vector<std::uint8_t> hugeChunk(png->begin(), png->end());
    // Byte 8 is the highest byte of the header chunk's big-endian length, which turns 13 into
    // 0x7F00000D.
    hugeChunk[8] = 0x7f;  // the header chunk claims two gigabytes
    const std::string junk = "definitely not an image";
    // A JPEG's header with an SVG document after it: only the JPEG reader may see it.
    const std::string svgInJpeg =
        "\xFF\xD8\xFF\xC6\xFF\x01\x01\x01\x01\x01\x01<svg xmlns='http://www.w3.org/2000/svg' "
        "width='4' height='4'><rect width='4' height='4' fill='red'/></svg>";
    const std::vector<std::vector<std::uint8_t>> cases = {
        {}, {junk.begin(), junk.end()}, truncated, hugeChunk, {svgInJpeg.begin(), svgInJpeg.end()}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index names the failing case: 0 is the empty input, 3 the huge chunk.
        SCOPED_TRACE(i);
        EXPECT_FALSE(codec.decode(cases[i]));
    }
    EXPECT_FALSE(codec.encodePng(Image{}));
    // A 4 x 4 image needs 64 bytes of RGBA; three would make the encoder read past the end.
    EXPECT_FALSE(codec.encodePng(Image{4, 4, std::vector<std::uint8_t>(3)})) << "size mismatch";
}

}  // namespace
