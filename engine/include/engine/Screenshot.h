// Screenshots: the frame the director's renderer drew last, read back as pixels or written as a
// PNG file. Call between frames (after Director::step, before the backend presents the frame).
#pragma once

#include <engine/Image.h>

#include <optional>
#include <string>

namespace engine {

// The last frame at the surface's pixel size (drawn now if the director skipped it) (straight
// alpha, top row first); nullopt with no graphics device.
std::optional<Image> captureFrame();
// Writes the last frame as a PNG at `path` (atomically). False with a warning when it cannot.
bool saveFrame(const std::string& path);

}  // namespace engine
