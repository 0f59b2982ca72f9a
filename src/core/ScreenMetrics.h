// The launch-time screen metrics: how scene layers are squeezed back to true proportions, and how
// far backgrounds stretch and corner buttons move on screens wider than 4:3.
#pragma once

// The asset folders, in lookup order after the engine's default root.
inline constexpr const char* kAssetFolders[] = {
    "Resources",  "Common",    "DressupView", "MainScreen", "MakeupView", "MehndiView",
    "BoyDressup", "HaldiView", "PhotoShoot",  "Reception",  "MandapView", "Vivah",
    "BaratView",  "BGS",       "RingFind",    "Animations",
};

constexpr float kDesignWidth = 1024;
constexpr float kDesignHeight = 768;
constexpr float kMaxButtonShift = 260;  // iDiffBtnX never exceeds this

// Sets iSx, iSy, iDiffX, iDiffBtnX and bgS for a surface of width x height pixels (landscape).
void computeScreenMetrics(float width, float height);
