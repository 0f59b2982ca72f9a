// The dress-ups' shared layout and choice.
#include "dressup/DressupLayout.h"

#include "core/Celebration.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/Layout.h"
#include "core/PictureShare.h"

#include <engine/Actions.h>
#include <engine/Button.h>
#include <engine/Sprite.h>

using namespace engine;

namespace {
constexpr Vec2 kBarAt{128, 340};                           // x − iDiffX
constexpr Vec2 kListAt{896, 340};                          // x + iDiffX
constexpr float kGroomFirstButtonX = 130, kButtonX = 125;  // x − iDiffX
constexpr Vec2 kListInPanel{0, 47};
constexpr float kListView = 0.85f;   // of the panel's height
// With the view at 0.85, a panel 600 high shows 510 of a 1296-high content, which leaves 786 to
// scroll.
constexpr float kListInner = 2.16f;  // of the panel's height
constexpr float kFirstRow = 60;
constexpr float kRowStep = 135;
constexpr float kEyesOpen = 2.5f;
constexpr float kBlinkTime = 0.2f;
}  // namespace

std::vector<Sprite*> addDecorations(Node* scene, std::span<const Room> rooms, float shiftX) {
    std::vector<Sprite*> sprites;
    // Guards the index below: with the five rows both dress-ups pass, 0 to 4 get through, and row
    // 0 is itself empty; any other value gives an empty list.
    if (SubNo < 0 || static_cast<std::size_t>(SubNo) >= rooms.size()) return sprites;
    for (const Decoration& d : rooms[static_cast<std::size_t>(SubNo)]) {
        // Only the x of a follower moves: with a shift of -100, one at {610, 79} lands at {510,
        // 79}, while the rest stay put.
        const Vec2 at = d.position + Vec2{d.followsFigure ? shiftX : 0, 0};
        sprites.push_back(createSprite(scene, d.image, at));
    }
    return sprites;
}

std::vector<Node*> stillRoom(Sprite* background, std::span<Sprite* const> decorations,
                             const DressPanels& panels, std::initializer_list<Node*> between) {
    std::vector<Node*> still{background};
    still.insert(still.end(), decorations.begin(), decorations.end());
    still.insert(still.end(), between);
    // The panels go last so that they cover whatever `between` holds; the background stays first
    // because drawOnce needs an opaque bottom.
    still.insert(still.end(), {panels.bar, panels.list});
    return still;
}

DressPanels addDressPanels(Node* scene) {
    return {createSprite(scene, "DressPanel.png", {pinnedX(kBarAt.x, Pin::Left), kBarAt.y}),
            createSprite(scene, "DressPanel.png", {pinnedX(kListAt.x, Pin::Right), kListAt.y})};
}

ItemListLayout dressListLayout(Node* listPanel) {
    const Size size = listPanel->contentSize();
    return {.parent = listPanel,
            .position = kListInPanel,
            .view = {size.width, kListView * size.height},
            .inner = {size.width, kListInner * size.height},
            .firstRow = kFirstRow,
            .rowStep = kRowStep};
}

float categoryButtonX(ButtonColumn column, bool first) {
    // `first` counts for the groom's column alone; the bride's first button keeps the common x.
    const bool shifted = column == ButtonColumn::Groom && first;
    return pinnedX(shifted ? kGroomFirstButtonX : kButtonX, Pin::Left);
}

Sprite* addEyeBlink(Node* parent, const char* image, Vec2 at, float scale) {
    Sprite* eyes = createSprite(parent, image, at);
    eyes->setScale(scale);
    eyes->setVisible(false);
    // The hidden start matters: the delay leaves visibility alone, so the closed eyes stay unseen
    // for 2.5 s, then flash within 0.2 s, a cycle of 2.7 s.
    eyes->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(kEyesOpen), Blink::create(kBlinkTime, 1))));
    return eyes;
}

// The category comes from the panel's current state, so the caller must pass the layer and image
// of that same category, and must itself turn away an item already worn.
void putOn(Node* scene, ItemPanel& panel, Button& thumb, int item, Sprite* layer,
           const std::string& image, Vec2 sparkle) {
    const int category = panel.category();
    SimpleEffect(&thumb);
    tapSound();
    // SetItem and the texture change together: the scenes build their figure from SetItem, so a
    // choice shown but not stored would be lost on the next build.
    SetItem[category] = item;
    layer->setTexture(image);
    layer->setOpacity(kOpaque);
    sparkleAndPraise(scene, {sparkle});
    panel.markDone(category);
}

void shareRoom(Node* scene, Sprite* background, std::span<Sprite* const> decorations,
               std::initializer_list<Node*> figure) {
    std::vector<PictureLayer> picture{{background, 1.0f}};
    // Only the nodes listed here are handed over, background first and figure last, so the panels,
    // the item list and the HUD are not among them.
    for (Sprite* d : decorations) picture.push_back({d});
    for (Node* node : figure) picture.push_back({node});
    capturePicture(scene, picture);
}
