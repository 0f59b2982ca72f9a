// The stored form of each shipped picture: the smallest file whose decoded picture stays within
// kInvisibleLossDb of the one drawn, chosen per file. A PNG becomes a palette PNG (libimagequant)
// where that holds, else stays lossless (RGB when every pixel is opaque); a JPEG takes the lowest
// quality that holds, with tables made for that loss. The name, and so the format, is the
// scene's.
#pragma once

#include <cairo.h>

#include <string>

namespace art {

enum class Loss {
    Invisible,  // the smallest form within kInvisibleLossDb
    None,       // a picture another is matched against texel for texel: stored losslessly
};

// A PNG trimmed to what it shows (with a transparent texel around, so that filtering at its
// edges stays what it was) keeps its whole size in the file for the game's loader.
enum class Trim { Yes, No };

// Writes the surface at `path` (".jpg": JPEG, else PNG). With a `reference` path it also writes
// the picture as drawn there, whole and losslessly, for the checks against what is shipped.
bool writeShipped(cairo_surface_t* surface, const std::string& path, const std::string& reference,
                  Loss loss, Trim trim, std::string& error);

}  // namespace art
