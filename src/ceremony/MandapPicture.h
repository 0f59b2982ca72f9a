// The decorated mandap as the mandap decoration leaves it and the rites show it: four layers
// drawn from SetItem 21..24 (backdrop, pillars and dome, hanging garlands, flower stands), and the
// havan, the fire between the two halves of its kund.
#pragma once

#include <engine/Geometry.h>

#include <engine/FlatStack.h>

#include <array>
#include <initializer_list>
#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

constexpr int kFirstMandapCategory = 21;  // the SetItem slot of mandap layer 1
constexpr int kMandapLayerCount = 4;

using MandapLayers = std::array<engine::Sprite*, kMandapLayerCount>;

// The image of item t of mandap layer n (1..4).
std::string mandapImage(int layer, int item);
// The four layers, bottom to top, each showing its SetItem choice at its place; the backdrop
// (layer 1) spans the screen. The layers of the categories in `empty` are made without a picture
// (nothing loaded): the scene gives them one when the child chooses an item.
MandapLayers addMandapLayers(engine::Node* parent, std::initializer_list<int> empty = {});
// The scene's backdrop and the layers over it drawn once (they change only by a choice); the
// stack, or null.
engine::FlatStack* drawMandapOnce(engine::Sprite* background, const MandapLayers& layers);

struct Havan {
    engine::Sprite* back = nullptr;
    engine::Sprite* fire = nullptr;
    engine::Sprite* front = nullptr;
};
// The kund's back, the fire's first frame and the kund's front rim over it; unlit, their places
// only, with nothing loaded until lightHavan gives them their pictures.
Havan addHavan(engine::Node* parent, bool lit = true);
void lightHavan(const Havan& havan);
