// WebImageCodec: the ImageCodec on stb_image (PNG and JPEG to RGBA8, straight alpha) and
// stb_image_write (PNG with alpha), all in memory.
#pragma once

#include <engine/Image.h>

namespace engine {

class WebImageCodec final : public ImageCodec {
public:
    std::optional<ImageExtent> measure(std::span<const std::uint8_t> bytes) override;
    std::optional<Image> decode(std::span<const std::uint8_t> bytes) override;
    std::optional<std::vector<std::uint8_t>> encodePng(const Image& image) override;
};

}  // namespace engine
