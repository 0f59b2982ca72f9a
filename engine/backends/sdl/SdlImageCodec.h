// SdlImageCodec: the ImageCodec on SDL2_image. Measures and decodes PNG, JPEG and TIFF to RGBA8
// with straight alpha; encodes PNG with alpha. Needs no window or GL context: install it with
// ImageCodec::install to load real images in logic-only runs.
#pragma once

#include <engine/Image.h>

namespace engine {

class SdlImageCodec final : public ImageCodec {
public:
    SdlImageCodec();
    ~SdlImageCodec() override;
    SdlImageCodec(const SdlImageCodec&) = delete;
    SdlImageCodec& operator=(const SdlImageCodec&) = delete;

    std::optional<ImageExtent> measure(std::span<const std::uint8_t> bytes) override;
    std::optional<Image> decode(std::span<const std::uint8_t> bytes) override;
    std::optional<std::vector<std::uint8_t>> encodePng(const Image& image) override;
};

}  // namespace engine
