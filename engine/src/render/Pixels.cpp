// Premultiplying, unpremultiplying and flipping RGBA8 pixel rows.
#include "render/Pixels.h"

#include <algorithm>
#include <cstddef>

namespace engine::pixels {
namespace {
// Adding 127 rounds to the nearest value where plain division would cut off: 3 at alpha 128 gives
// (384 + 127) / 255 = 2, not 1.
std::uint8_t scaled(unsigned value, unsigned alpha) {
    return static_cast<std::uint8_t>((value * alpha + 127) / 255);
}
}  // namespace

void premultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        // Scaling by 255 returns the value unchanged, so opaque pixels are skipped.
        if (a == 255) continue;
        for (std::size_t c = 0; c < 3; ++c) rgba[i + c] = scaled(rgba[i + c], a);
    }
}

// Divides by alpha, rounding to nearest: 50 at alpha 128 gives (12750 + 64) / 128 = 100. Colour
// under zero alpha is lost and becomes black.
void unpremultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) continue;
        for (std::size_t c = 0; c < 3; ++c) {
            // A premultiplied channel never exceeds alpha on the GPU; clamp what rounding left.
            rgba[i + c] =
                a == 0
                    ? 0
                    : static_cast<std::uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
        }
    }
}

void flipRows(std::span<std::uint8_t> rgba, int width) {
    const auto stride = static_cast<std::size_t>(width) * 4;
    if (stride == 0) return;
    const std::size_t rows = rgba.size() / stride;
    // Swaps rows from both ends inwards. Of three rows, 0 and 2 trade places and the middle one
    // stays.
    for (std::size_t top = 0, bottom = rows; top + 1 < bottom; ++top) {
        --bottom;
        std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(top * stride),
                         rgba.begin() + static_cast<std::ptrdiff_t>((top + 1) * stride),
                         rgba.begin() + static_cast<std::ptrdiff_t>(bottom * stride));
    }
}

}  // namespace engine::pixels
