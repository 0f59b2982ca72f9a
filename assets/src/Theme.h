// Colour themes of the four sub-levels: each variant of the wedding has its own palette.
#pragma once

#include "Paint.h"

namespace art {

struct Theme {
    const char* name;
    Rgb primary;            // main festive colour (outfits, drapes)
    Rgb secondary;          // soft companion colour
    Rgb accent;             // contrasting highlight
    Rgb deep;               // dark tone for frames and shadows
    Rgb skyTop, skyBottom;  // background gradient
    Rgb floor;
    Rgb flower;  // marigold / rose / lotus colour of the variant
};

// Sub-levels 1..4; anything else falls back to 1.
const Theme& theme(int subLevel);

}  // namespace art
