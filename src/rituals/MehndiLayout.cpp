// The room and the list panel of the mehndi and ornament scenes.
#include "rituals/MehndiLayout.h"

#include "core/Helpers.h"
#include "core/Layout.h"

#include <engine/Sprite.h>

using namespace engine;

namespace {
constexpr Vec2 kSidePanelAt{83, 394};   // x − iDiffX
constexpr Vec2 kListPanelAt{946, 394};  // x + iDiffX
constexpr Vec2 kListAt{16, 35};
// The list is a window 0.86 of the panel's height over rows 2.82 of it tall, so about 3.3 windows
// of content scroll past.
constexpr float kListView = 0.86f;
constexpr float kListInner = 2.82f;
constexpr float kFirstRow = 75;
constexpr float kRowStep = 150;
}  // namespace

Sprite* addMehndiRoom(Node* scene) {
    // SubNo picks the picture: 2 gives "HMBg2.jpg", so an image must exist for each sub-level that
    // shows this room.
    return addBackdrop(scene, "HMBg" + std::to_string(SubNo) + ".jpg");
}

Sprite* addMehndiSidePanel(Node* scene) {
    return createSprite(scene, "HMPanel2.png",
                        {pinnedX(kSidePanelAt.x, Pin::Left), kSidePanelAt.y});
}

Sprite* addMehndiListPanel(Node* scene) {
    return createSprite(scene, "HMPanel1.png",
                        {pinnedX(kListPanelAt.x, Pin::Right), kListPanelAt.y});
}

// Sizes come from the panel's own content size, so the panel must already have its picture. For a
// panel 700 high the view is 602 and the inner height 1974.
ItemListLayout mehndiList(Sprite* listPanel) {
    const Size size = listPanel->contentSize();
    return {.parent = listPanel,
            .position = kListAt,
            .view = {size.width, kListView * size.height},
            .inner = {size.width, kListInner * size.height},
            .firstRow = kFirstRow,
            .rowStep = kRowStep};
}
