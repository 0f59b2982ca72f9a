// The colour difference of two pictures as they show over any background.
#include "PictureQuality.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace art {

double psnr(std::span<const std::uint8_t> drawn, std::span<const std::uint8_t> stored) {
    // Sums in integers, scaled by 255 squared: exact, and quick in a debug build too.
    std::uint64_t squares = 0;
    std::uint64_t covered = 0;
    const std::size_t end = std::min(drawn.size(), stored.size()) / 4 * 4;
    const std::uint8_t* a = drawn.data();
    const std::uint8_t* b = stored.data();
    for (std::size_t i = 0; i < end; i += 4) {
        const int da = a[i + 3], sa = b[i + 3];
        if ((da | sa) == 0) continue;
        ++covered;
        const std::int64_t dr = a[i] * da - b[i] * sa, dg = a[i + 1] * da - b[i + 1] * sa,
                           db = a[i + 2] * da - b[i + 2] * sa, dal = (da - sa) * 255;
        squares += static_cast<std::uint64_t>(dr * dr + dg * dg + db * db + dal * dal);
    }
    if (covered == 0 || squares == 0) return std::numeric_limits<double>::infinity();
    const double mean =
        static_cast<double>(squares) / (255.0 * 255.0) / (4.0 * static_cast<double>(covered));
    return 10.0 * std::log10(255.0 * 255.0 / mean);
}

}  // namespace art
