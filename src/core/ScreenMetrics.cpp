// Screen metrics in 32-bit floats, step by step as the layouts assume them.
#include "core/ScreenMetrics.h"

#include "core/Globals.h"

void computeScreenMetrics(float width, float height) {
    float sy = (kDesignHeight * width) / (kDesignWidth * height);
    iSx = 1.0f;
    if (sy > 1.0f) {  // wider than 4:3
        iSx = 1.0f / sy;
        sy = 1.0f;
    }
    iSy = sy;
    iDiffX = kDesignWidth * (1.0f / iSx - 1.0f) * 0.5f;
    iDiffBtnX = iDiffX > kMaxButtonShift ? kMaxButtonShift : iDiffX;
    bgS = (2.0f * iDiffX + kDesignWidth) / kDesignWidth;
}
