// Decodes the image embedded in a particle file: base64 text, inflated when the bytes carry a
// gzip or zlib header, then read by the installed image codec.
#pragma once

#include <engine/Image.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct EmbeddedImage {
    std::optional<Image> image;
    std::string error;  // why there is no image
};

EmbeddedImage decodeEmbeddedImage(std::string_view base64);

}  // namespace engine
