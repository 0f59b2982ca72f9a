// Image helpers, the process-wide codec slot, and writing PNG files.
#include <engine/Image.h>

#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/Renderer.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

namespace engine {
namespace {
std::unique_ptr<ImageCodec>& codecSlot() {
    static std::unique_ptr<ImageCodec> codec;
    return codec;
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

// The canvas chunk of a PNG, if it has one of the right length with sides and offsets an int
// holds (the codec has checked the chunks' lengths against the data already).
std::optional<ImageCanvas> readCanvasChunk(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return std::nullopt;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = bigEndian32(bytes.data() + at);
        if (length > bytes.size() - at - 12) return std::nullopt;
        const std::uint8_t* type = bytes.data() + at + 4;
        if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0) break;
        if (std::memcmp(type, "caNV", 4) == 0 && length == 16) {
            std::uint32_t v[4];
            for (std::size_t i = 0; i < 4; ++i) v[i] = bigEndian32(type + 4 + 4 * i);
            constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
            if (v[0] > kMax || v[1] > kMax || v[2] > kMax || v[3] > kMax)
                return ImageCanvas{0, 0, -1, -1};  // refused
            return ImageCanvas{static_cast<int>(v[0]), static_cast<int>(v[1]),
                               static_cast<int>(v[2]), static_cast<int>(v[3])};
        }
        at += 12 + length;
    }
    return std::nullopt;
}
}  // namespace

Image Image::filled(int width, int height, Color4B color) {
    Image image{width, height, {}};
    const auto count = static_cast<std::size_t>(width > 0 && height > 0 ? width * height : 0);
    image.rgba.reserve(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, color.a});
    }
    return image;
}

Image Image::onCanvas() const {
    if (canvas.empty()) return *this;
    Image whole = filled(canvas.width, canvas.height, {0, 0, 0, 0});
    const auto row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        const std::size_t from = static_cast<std::size_t>(y) * row;
        const std::size_t to =
            (static_cast<std::size_t>(y + canvas.y) * static_cast<std::size_t>(canvas.width) +
             static_cast<std::size_t>(canvas.x)) *
            4;
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(from), row,
                    whole.rgba.begin() + static_cast<std::ptrdiff_t>(to));
    }
    return whole;
}

Color4B Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)) *
                   4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

ImageCodec* ImageCodec::instance() {
    return codecSlot().get();
}

void ImageCodec::install(std::unique_ptr<ImageCodec> codec) {
    codecSlot() = std::move(codec);
}

std::optional<Image> decodeImage(std::span<const std::uint8_t> bytes, std::string& problem) {
    ImageCodec* codec = ImageCodec::instance();
    if (!codec) {
        problem = "cannot decode without an image codec";
        return std::nullopt;
    }
    const std::optional<ImageExtent> extent = codec->measure(bytes);
    if (!extent) {
        problem = "not a readable image";
        return std::nullopt;
    }
    const Renderer* renderer = activeRenderer();
    const int largest = renderer ? renderer->maxTextureSize() : kPortableMaxTextureSize;
    if (extent->width > largest || extent->height > largest) {
        problem = "an image of " + std::to_string(extent->width) + "x" +
                  std::to_string(extent->height) + " is larger than the largest texture (" +
                  std::to_string(largest) + "), not loaded";
        return std::nullopt;
    }
    std::optional<Image> image = codec->decode(bytes);
    if (!image) {
        problem = "not a readable image";
        return std::nullopt;
    }
    const std::optional<ImageCanvas> canvas = readCanvasChunk(bytes);
    if (canvas) {
        const bool fits = canvas->x >= 0 && canvas->y >= 0 &&
                          image->width <= canvas->width - canvas->x &&
                          image->height <= canvas->height - canvas->y;
        if (!fits) {
            problem = "pixels of " + std::to_string(image->width) + "x" +
                      std::to_string(image->height) + " at " + std::to_string(canvas->x) + "," +
                      std::to_string(canvas->y) + " outside their canvas of " +
                      std::to_string(canvas->width) + "x" + std::to_string(canvas->height);
            return std::nullopt;
        }
        image->canvas = *canvas;
    }
    return image;
}

bool savePng(const Image& image, const std::string& path) {
    ImageCodec* codec = ImageCodec::instance();
    if (!codec) {
        logWarning("cannot write " + path + ": no image codec is installed");
        return false;
    }
    if (image.width <= 0 || image.height <= 0) {
        logWarning("cannot write " + path + ": the image is empty");
        return false;
    }
    const auto bytes = codec->encodePng(image);
    if (!bytes) {
        logWarning("cannot write " + path + ": PNG encoding failed");
        return false;
    }
    return writeFileAtomically(path, *bytes);
}

}  // namespace engine
