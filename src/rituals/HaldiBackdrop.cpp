// The haldi room of each sub-level as tables.
#include "rituals/HaldiBackdrop.h"

#include "core/Globals.h"
#include "core/Layout.h"

#include <engine/FlatStack.h>
#include <engine/Sprite.h>

#include <span>

using namespace engine;

namespace {
using Row = SpriteRow<HaldiBackdrop>;
// Doubles as a marker: addTo compares each row's pin with it to learn which items pictureLayers
// must treat as full width.
constexpr Pin kWide = Pin::FullWidth;

// Rows are added from top to bottom, so a later row is drawn over an earlier one of the same z.
// The members are null because addTo keeps the sprites in a list, not in named fields.
constexpr Row kRoom1[] = {
    // member image               position    z  opacity  pin
    {nullptr, "HaldiBgItem9.png", {512, 540}, 0, kOpaque, kWide},
    {nullptr, "HaldiBgItem8.png", {512, 552}, 0, kOpaque, kWide},
    {nullptr, "HaldiBgItem7.png", {512, 132}, 0, kOpaque, kWide},
    {nullptr, "HaldiBgItem6.png", {512, 327}, 0, kOpaque, kWide},
    {nullptr, "HaldiBgItem5.png", {526, 204}},
    {nullptr, "HaldiBgItem3.png", {272, 266}},
    {nullptr, "HaldiBgItem3.png", {776, 265}},
    {nullptr, "HaldiBgItem2.png", {519, 53}},
    {nullptr, "HaldiBgItem1.png", {511, 54}},
};
constexpr Row kRoom2[] = {
    {nullptr, "HaldiBgItem25.jpg", kDesignCentre, 0, kOpaque, kWide},
    {nullptr, "HaldiBgItem24.png", {518, 55}},
    {nullptr, "HaldiBgItem23.png", {224, 252}},
    {nullptr, "HaldiBgItem23.png", {792, 252}},
    {nullptr, "HaldiBgItem22.png", {302, 478}},
    {nullptr, "HaldiBgItem22.png", {713, 478}},
    {nullptr, "HaldiBgItem21.png", {160, 453}},
    {nullptr, "HaldiBgItem21.png", {858, 448}},
};
constexpr Row kRoom3[] = {
    {nullptr, "HaldiBgItem31.jpg", kDesignCentre, 0, kOpaque, kWide},
    {nullptr, "HaldiBgItem32.png", {204, 327}},
    {nullptr, "HaldiBgItem32.png", {797, 326}},
    {nullptr, "HaldiBgItem33.png", {514, 54}},
};
constexpr Row kRoom4[] = {
    {nullptr, "HaldiBgItem41.jpg", kDesignCentre, 0, kOpaque, kWide},
    {nullptr, "HaldiBgItem42.png", {512, 53}},
};
// By SubNo; row 0 stands for every SubNo without a room.
constexpr std::span<const Row> kRooms[] = {{}, kRoom1, kRoom2, kRoom3, kRoom4};

// The table has five rows, so 1 to 4 pick a room, while 0, -1 or 5 give the empty row and addTo
// then adds nothing.
std::span<const Row> roomOf(int subNo) {
    return subNo > 0 && subNo < static_cast<int>(std::size(kRooms)) ? kRooms[subNo] : kRooms[0];
}
}  // namespace

// Meant to run once per backdrop: both lists are appended to and never cleared, so a second call
// would add the room again.
void HaldiBackdrop::addTo(Node* layer) {
    for (const Row& row : roomOf(SubNo)) {
        items_.push_back(addRow(this, layer, row));
        // Pushed in step with items_, since pictureLayers pairs the two lists by index.
        fullWidth_.push_back(row.pin == kWide);
    }
}

void HaldiBackdrop::drawOnce(std::initializer_list<Node*> over) const {
    std::vector<Node*> still(items_.begin(), items_.end());
    // The extra nodes go behind the items in the list, keeping their place above the room. Items
    // exist only after addTo, so that has to come first.
    still.insert(still.end(), over.begin(), over.end());
    FlatStack::create(still);
}

std::vector<PictureLayer> HaldiBackdrop::pictureLayers() const {
    std::vector<PictureLayer> layers;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // In room 1 the first four items get 1 and the other five get no value.
        layers.push_back({items_[i], fullWidth_[i] ? std::optional<float>(1) : std::nullopt});
    }
    return layers;
}
