// What the mehndi scenes and the ornament scene share: the room, the bride's hands or feet (the
// image names and design-space positions of the limb, its designs and its nails; which one a
// scene shows follows isHandMehndi) and the list panel on the right with its ten rows.
#pragma once

#include "core/Globals.h"
#include "core/ItemPanel.h"

#include <engine/Geometry.h>
#include <engine/Node.h>

#include <string>

namespace engine {
class Sprite;
}

// The room, full width, for this sub-level.
engine::Sprite* addMehndiRoom(engine::Node* scene);
// "HMPanel2.png" at the left edge: the tools' or the ornament categories' bar.
engine::Sprite* addMehndiSidePanel(engine::Node* scene);
// "HMPanel1.png" at the right edge; the list inside it is 0.86 of its height, scrolling 2.82.
engine::Sprite* addMehndiListPanel(engine::Node* scene);
ItemListLayout mehndiList(engine::Sprite* listPanel);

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

    std::string pasteDesign(int design) const {
        return pastePrefix + std::to_string(design) + ".png";
    }
    std::string finalDesign(int design) const {
        return finalPrefix + std::to_string(design) + ".png";
    }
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
