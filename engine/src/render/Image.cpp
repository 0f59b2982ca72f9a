// Image helpers, the process-wide codec slot, and writing PNG files.
#include <engine/Image.h>

#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/Renderer.h>

#include <cstddef>

namespace engine {
namespace {
std::unique_ptr<ImageCodec>& codecSlot() {
    static std::unique_ptr<ImageCodec> codec;
    return codec;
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
    if (!image) problem = "not a readable image";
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
