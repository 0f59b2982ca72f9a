// HaldiBackdrop: the haldi room behind both haldi scenes, one set of items per sub-level (none
// for any other SubNo). It remembers its items so that a scene can capture them undistorted.
#pragma once

#include "core/PictureShare.h"

#include <initializer_list>
#include <vector>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class HaldiBackdrop {
public:
    // Adds the items of SubNo to `layer`, in drawing order.
    void addTo(engine::Node* layer);
    // Draws the items, and `over` (added since, never moving either), once into one picture.
    void drawOnce(std::initializer_list<engine::Node*> over = {}) const;
    // The items as parts of a picture, in drawing order, the full-width ones at their true width.
    std::vector<PictureLayer> pictureLayers() const;

private:
    std::vector<engine::Sprite*> items_;
    std::vector<bool> fullWidth_;
};
