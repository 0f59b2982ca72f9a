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

// Moves `path` to "<path><suffix>1", replacing an earlier copy, and removes the other files of
// its folder named "<path><suffix>..." (older numbered copies). Returns the new path, or empty
// (errno set) when the move fails.
std::string keepAsOnlyCopy(const std::string& path, const std::string& suffix);

// The text of an errno value, for warnings.
std::string errorText(int error);

}  // namespace engine
