// The bride's hands or feet as the mehndi scenes and the ornament scene draw them: the image
// names and design-space positions of the limb, its designs and its nails. Which one a scene
// shows follows isHandMehndi.
#pragma once

#include "core/Globals.h"

#include <engine/Geometry.h>

#include <string>

struct MehndiLimb {
    const char* body;
    engine::Vec2 bodyAt;
    const char* pastePrefix;  // + design number + ".png": the wet paste
    const char* finalPrefix;  // the dried stain
    engine::Vec2 designAt;
    const char* nailDesign;
    engine::Vec2 nailDesignAt;
    const char* nails;
    engine::Vec2 nailsAt;

    std::string pasteDesign(int design) const { return pastePrefix + std::to_string(design) + ".png"; }
    std::string finalDesign(int design) const { return finalPrefix + std::to_string(design) + ".png"; }
};

// clang-format off
constexpr MehndiLimb kMehndiHand{
    "HMHand.png", {534, 358}, "HMGmehndi", "HMRmehndi", {535, 352},
    "HMNailMehndi.png", {535, 591}, "HMNail.png", {535, 597}};
constexpr MehndiLimb kMehndiFoot{
    "LMLeg.png", {510, 455}, "LMmehndi", "LMRmehndi", {510, 482},
    "LMNailMehndi.png", {510, 193}, "LMNail.png", {511, 190}};
// clang-format on

inline const MehndiLimb& mehndiLimb() {
    return isHandMehndi ? kMehndiHand : kMehndiFoot;
}
