// What the bride's and the groom's dress-ups share: the room's decorations of each sub-level,
// the two "DressPanel.png" panels glued to the screen edges with the list's geometry, the eye
// blink, putting on a chosen item, and the shared picture of the room and the figure.
#pragma once

#include "core/ItemPanel.h"

#include <engine/Geometry.h>

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Button;
class Node;
class Sprite;
}  // namespace engine

struct Decoration {
    const char* image;
    engine::Vec2 position;
    bool followsFigure = false;  // moves with the figure's shift on narrow screens
};
using Room = std::span<const Decoration>;

// The decorations of the room for SubNo (rooms[SubNo]; none for a sub-level without a row), in
// creation order, those that follow the figure moved by shiftX.
std::vector<engine::Sprite*> addDecorations(engine::Node* scene, std::span<const Room> rooms,
                                            float shiftX = 0);
// The category bar at the left edge and the list panel at the right edge.
struct DressPanels {
    engine::Sprite* bar = nullptr;
    engine::Sprite* list = nullptr;
};
DressPanels addDressPanels(engine::Node* scene);
// The list's place and rows inside the list panel, or inside the node standing where it stands
// (addListHolder).
ItemListLayout dressListLayout(engine::Node* listPanel);

// The room's still art, bottom first: the background, the decorations, then `between` (the
// figure, when it lies under the panels), then the two panels.
std::vector<engine::Node*> stillRoom(engine::Sprite* background,
                                     std::span<engine::Sprite* const> decorations,
                                     const DressPanels& panels,
                                     std::initializer_list<engine::Node*> between = {});
// The x of a category button: the bride's buttons stand in one column; the groom's first one
// sits slightly right of the others.
enum class ButtonColumn { Bride, Groom };
float categoryButtonX(ButtonColumn column, bool first);

// A closed-eye image, hidden, that blinks once every few seconds for as long as the scene runs.
engine::Sprite* addEyeBlink(engine::Node* parent, const char* image, engine::Vec2 at, float scale);

// An open item that is not on yet goes on: the thumbnail pulses, SetItem[category] takes it,
// the layer shows its image, a sparkle and praise follow, and the category counts as done.
void putOn(engine::Node* scene, ItemPanel& panel, engine::Button& thumb, int item,
           engine::Sprite* layer, const std::string& image, engine::Vec2 sparkle);

// Shares the picture of the background, the decorations and the figure's nodes.
void shareRoom(engine::Node* scene, engine::Sprite* background,
               std::span<engine::Sprite* const> decorations,
               std::initializer_list<engine::Node*> figure);
