// The ten mehndi designs, each laid out over the fingers, palm and wrist of the hand or the toes,
// foot and ankle of the foot (Limbs.h), in wet paste or in the dried stain.
#pragma once

#include <cairo.h>

namespace art {

// Draws design 1..10 over both limbs, kept inside their outlines.
void drawMehndiDesign(cairo_t* cr, bool hand, int design, bool stain);
// The dyed fingertips or toe tips that every design shares.
void drawMehndiTips(cairo_t* cr, bool hand);

}  // namespace art
