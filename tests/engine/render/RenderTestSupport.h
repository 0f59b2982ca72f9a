// Shared pieces of the render tests: captured warnings and image fixtures.
#pragma once

#include <engine/Image.h>
#include <engine/Log.h>
#include <harness/Recorders.h>

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace rendertest {

using harness::LogCapture;

// An image whose four quadrants have distinct colours, to see orientation: red top-left,
// green top-right, blue bottom-left, white bottom-right.
inline engine::Image quadrants(int width, int height) {
    engine::Image image = engine::Image::filled(width, height, {0, 0, 0, 255});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2, bottom = y >= height / 2;
            const engine::Color4B c = !bottom ? (right ? engine::Color4B{0, 255, 0, 255}
                                                       : engine::Color4B{255, 0, 0, 255})
                                              : (right ? engine::Color4B{255, 255, 255, 255}
                                                       : engine::Color4B{0, 0, 255, 255});
            const auto i = static_cast<std::size_t>((y * width + x) * 4);
            image.rgba[i] = c.r;
            image.rgba[i + 1] = c.g;
            image.rgba[i + 2] = c.b;
            image.rgba[i + 3] = c.a;
        }
    }
    return image;
}

// A PNG of `image` whose header, with a valid checksum, claims `width` x `height` instead: a
// decoder believing it allocates for that many pixels.
inline std::string pngClaiming(const engine::Image& image, std::uint32_t width,
                               std::uint32_t height) {
    const auto png = engine::ImageCodec::instance()->encodePng(image);
    if (!png) return {};
    std::string bytes(png->begin(), png->end());
    const auto put = [&bytes](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
    };
    put(16, width);
    put(20, height);
    // The checksum covers the chunk's type and its 13 bytes of data.
    const auto* header = reinterpret_cast<const Bytef*>(bytes.data() + 12);
    put(29, static_cast<std::uint32_t>(crc32(0, header, 17)));
    return bytes;
}

struct Chunk {
    const char* type;
    std::vector<std::uint32_t> values;
};

// The PNG of `image` with the chunks after its header.
inline std::vector<std::uint8_t> pngWith(const engine::Image& image,
                                         const std::vector<Chunk>& chunks) {
    auto png = *engine::ImageCodec::instance()->encodePng(image);
    auto at = png.begin() + 33;  // after the 8 + 25 header bytes
    for (const Chunk& c : chunks) {
        std::vector<std::uint8_t> chunk;
        auto put = [&chunk](std::uint32_t v) {
            for (int shift = 24; shift >= 0; shift -= 8)
                chunk.push_back(static_cast<std::uint8_t>(v >> shift));
        };
        put(static_cast<std::uint32_t>(c.values.size() * 4));
        for (int i = 0; i < 4; ++i) chunk.push_back(static_cast<std::uint8_t>(c.type[i]));
        for (const std::uint32_t v : c.values) put(v);
        put(static_cast<std::uint32_t>(
            crc32(0, chunk.data() + 4, static_cast<unsigned>(chunk.size() - 4))));
        at = png.insert(at, chunk.begin(), chunk.end()) + static_cast<std::ptrdiff_t>(chunk.size());
    }
    return png;
}

}  // namespace rendertest
