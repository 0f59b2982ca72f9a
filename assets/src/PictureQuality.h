// How far a stored picture is from the one drawn: the peak signal-to-noise ratio of the colours
// as they show (premultiplied by their alpha), over the pixels either picture covers. Shared with
// the tests that check the shipped pictures against the drawn ones.
#pragma once

#include <cstdint>
#include <span>

namespace art {

// Below this a difference may be seen; the stored forms keep every picture at or above it.
inline constexpr double kInvisibleLossDb = 40.0;

// Both buffers straight RGBA of the same pixel count. Identical pictures (or nothing covered)
// give infinity.
double psnr(std::span<const std::uint8_t> drawn, std::span<const std::uint8_t> stored);

}  // namespace art
