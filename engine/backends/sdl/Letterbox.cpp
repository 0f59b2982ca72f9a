/*
 * Fits a shape into a rectangle in whole pixels: letterbox tries full width, falls back to full
 * height and centres the result, while fitInside reuses that arithmetic without the centring.
 */
#include <sdl/Letterbox.h>

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect letterbox(int surfaceWidth, int surfaceHeight, double aspect) {
    const int width = std::max(1, surfaceWidth), height = std::max(1, surfaceHeight);
    PixelRect r{0, 0, width, static_cast<int>(std::lround(width / aspect))};
    // Too tall at full width, so height decides: 1000 x 500 at aspect 1.5 first gives 667 high,
    // then 750 x 500 with x = 125.
    if (r.height > height) {
        r.height = height;
        r.width = static_cast<int>(std::lround(height * aspect));
    }
    r.width = std::clamp(r.width, 1, width);
    r.height = std::clamp(r.height, 1, height);
    r.x = (width - r.width) / 2;
    r.y = (height - r.height) / 2;
    return r;
}

PixelRect fitInside(int wantedWidth, int wantedHeight, int roomWidth, int roomHeight) {
    if (wantedWidth <= roomWidth && wantedHeight <= roomHeight) {
        return {0, 0, wantedWidth, wantedHeight};
    }
    PixelRect r = letterbox(roomWidth, roomHeight,
                            static_cast<double>(wantedWidth) / std::max(1, wantedHeight));
    r.x = r.y = 0;
    return r;
}

}  // namespace engine
