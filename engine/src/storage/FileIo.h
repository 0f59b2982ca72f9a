// Whole-file reads and the keep-aside rename, the POSIX file work behind FileSystem and Settings.
#pragma once

#include <cstddef>
#include <limits>
#include <string>

namespace engine {

// Reads the regular file at `path` into `out` (a std::string or std::vector<std::uint8_t>).
// Returns 0, or an errno value: ENOENT when missing, EISDIR when not a regular file, EFBIG when
// larger than `maxBytes`.
template <typename Bytes>
int readFile(const std::string& path, Bytes& out,
             std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Moves `path` to "<path><suffix><n>" with the smallest n >= 1 not taken, never replacing an
// existing file. Returns the new path, or empty (errno set) on failure.
std::string moveAsideUnique(const std::string& path, const std::string& suffix);

// The text of an errno value, for warnings.
std::string errorText(int error);

}  // namespace engine
