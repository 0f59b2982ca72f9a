// Image decoding and PNG encoding on stb.
#include <web/WebImageCodec.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <memory>

namespace engine {
namespace {

// Wraps stb calls on memory buffers: measuring and decoding check the input length first, then
// turn any failure into an empty optional. Decoded pixels are copied from stb's buffer into the
// Image, while encoding gathers stb's output through a callback into a vector. No state is kept
// between calls.
struct FreePixels {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

// stb takes the length as an int, so a larger buffer would be cut short by the casts in measure
// and decode.
bool fitsInt(std::span<const std::uint8_t> bytes) {
    return !bytes.empty() && bytes.size() <= static_cast<std::size_t>(INT_MAX);
}

// The context is encodePng's vector. Appending keeps the result whole however many pieces stb
// writes.
void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::optional<ImageExtent> WebImageCodec::measure(std::span<const std::uint8_t> bytes) {
    if (!fitsInt(bytes)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                              &channels) == 0 ||
        width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return ImageExtent{width, height};
}

std::optional<Image> WebImageCodec::decode(std::span<const std::uint8_t> bytes) {
    if (!fitsInt(bytes)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb expand every source to RGBA, whatever channel count it reports. The
    // owner frees the buffer on each return path.
    const std::unique_ptr<stbi_uc, FreePixels> pixels(stbi_load_from_memory(
        bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4));
    if (!pixels || width <= 0 || height <= 0) return std::nullopt;
    Image image{width, height, {}};
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    image.rgba.assign(pixels.get(), pixels.get() + size);
    return image;
}

std::optional<std::vector<std::uint8_t>> WebImageCodec::encodePng(const Image& image) {
    // Negative sides count as 0 before the cast, which would otherwise wrap them to huge values. A
    // 3 by 2 image must hold exactly 24 bytes.
    const auto expected = static_cast<std::size_t>(image.width > 0 ? image.width : 0) *
                          static_cast<std::size_t>(image.height > 0 ? image.height : 0) * 4;
    if (expected == 0 || image.rgba.size() != expected) return std::nullopt;
    std::vector<std::uint8_t> png;
    if (stbi_write_png_to_func(&appendBytes, &png, image.width, image.height, 4, image.rgba.data(),
                               image.width * 4) == 0 ||
        png.empty()) {
        return std::nullopt;
    }
    return png;
}

}  // namespace engine
