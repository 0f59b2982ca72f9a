// The window's geometry: the frame of a fixed shape centred in a window of any shape (bars on
// two sides, never cut or stretched), and a launch size that fits the screen.
#pragma once

namespace engine {

struct PixelRect {
    int x = 0, y = 0;  // top-left corner, y down
    int width = 0, height = 0;
};

// The largest rectangle of the aspect (width / height) centred in the surface; at least 1 x 1.
PixelRect letterbox(int surfaceWidth, int surfaceHeight, double aspect);

// The wanted size scaled down, keeping its shape, until it fits the room; unchanged if it fits.
PixelRect fitInside(int wantedWidth, int wantedHeight, int roomWidth, int roomHeight);

}  // namespace engine
