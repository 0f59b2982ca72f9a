// Pixel conversions between the straight alpha of images and the premultiplied alpha the GPU
// blends with, and the row order of GL read-backs.
#pragma once

#include <cstdint>
#include <span>

namespace engine::pixels {

// RGBA8 in place.
void premultiply(std::span<std::uint8_t> rgba);
void unpremultiply(std::span<std::uint8_t> rgba);
// Reverses the order of rows of `width` RGBA8 pixels.
void flipRows(std::span<std::uint8_t> rgba, int width);

}  // namespace engine::pixels
