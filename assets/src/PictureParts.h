// The parts of a sparse picture (a garland, a ring of lights, a frame) that can show anything:
// the game draws only them, so the transparent texels between them cost no fill.
#pragma once

#include "PngFile.h"

#include <span>
#include <vector>

namespace art {

// For straight-alpha RGBA pixels (top row first), a few rectangles of whole cells holding
// every texel that is not transparent or lies next to one (so that filtering at their edges
// reads only transparent texels beyond them); none when they would save too little of the
// picture's fill, or take too many quads.
std::vector<PngPixels::Part> sparseParts(std::span<const unsigned char> rgba, int width,
                                         int height);

}  // namespace art
