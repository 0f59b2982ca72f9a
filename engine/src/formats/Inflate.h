// Inflates gzip or zlib data (whichever header it carries) with a bound on the output, checking
// the stream's checksum, so truncated or corrupt data fails rather than yielding garbage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

std::optional<std::vector<std::uint8_t>> inflateBounded(std::span<const std::uint8_t> compressed,
                                                        std::size_t maxBytes);

}  // namespace engine
