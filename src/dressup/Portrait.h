// The bride's made-up face as the makeup scene draws it: a body and the ten makeup layers, one
// per tool, each showing item SetItem[tool] of that tool. The bride dress-up draws the same
// layers again (shrunk in her face group), so she wears exactly what was chosen in the makeup.
#pragma once

#include <engine/Geometry.h>

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

constexpr int kMakeupTools = 10;

// By slot: 0 the body, 1..10 the makeup tools.
using PortraitSprites = std::array<engine::Sprite*, kMakeupTools + 1>;

// "MVuse%d%d.png": item `item` of makeup tool `tool` (item 0 is the bare state).
std::string makeupImage(int tool, int item);

// Adds the body image and the ten makeup layers to group, bottom to top, at the portrait's
// design-space points moved by `shift`, each showing the item SetItem holds for its tool.
PortraitSprites addPortrait(engine::Node* group, std::string_view body, engine::Vec2 shift = {});
