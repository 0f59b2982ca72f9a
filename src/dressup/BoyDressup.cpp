// The groom's dress-up: his room, the groom drawn from SetItem, and the item panel's three
// categories in the bride's panel layout.
#include "dressup/BoyDressup.h"

#include "core/CommonClass.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/IdleHint.h"
#include "core/Layout.h"
#include "core/PictureShare.h"
#include "core/SpokenLine.h"
#include "core/StillArt.h"
#include "dressup/DressupLayout.h"

#include <engine/Button.h>
#include <engine/Layer.h>
#include <engine/Sprite.h>

#include <string>

using namespace engine;

namespace {
constexpr int kHudZ = 1000;

// --- The room: decorations of each sub-level, in creation order ---
// clang-format off
constexpr Decoration kRoom1[] = {
    {"BDBgItem11.png", {910, 256}},
    {"BDBgItem12.png", {475,  45}},
    {"BDBgItem13.png", {920, 647}},
    {"BDBgItem14.png", {512, 477}},
    {"BDBgItem15.png", {109, 603}},
};
constexpr Decoration kRoom2[] = {
    {"BDBgItem21.png", {535, 484}},
    {"BDBgItem22.png", {122, 300}},
    {"BDBgItem23.png", {126, 549}},
    {"BDBgItem24.png", {475,  45}},
};
constexpr Decoration kRoom3[] = {
    {"BDBgItem31.png", {475,  45}},
    {"BDBgItem32.png", {701, 497}},
    {"BDBgItem33.png", {229, 300}},
};
constexpr Decoration kRoom4[] = {
    {"BDBgItem43.png", {527, 544}},
    {"BDBgItem41.png", {475,  45}},
    {"BDBgItem42.png", {185, 293}},
};
// clang-format on
constexpr Room kRooms[] = {{}, kRoom1, kRoom2, kRoom3, kRoom4};  // by SubNo

// --- The groom ---
constexpr float kGroomScale = 1.08f;
constexpr Vec2 kGroomAt{0, -35};
constexpr Vec2 kFaceAt{478, 632};
constexpr Vec2 kEyeBlinkAt{475, 664};
constexpr float kEyeBlinkScale = 0.62f;

// --- The categories, in button order; each dresses one layer of the groom ---
struct GroomCategory {
    int number;
    const char* button;
    float buttonY;  // x: categoryButtonX
    Vec2 layerAt;   // in the groom group
};
// clang-format off
constexpr GroomCategory kCategories[] = {
    // number  button         y    layer at
    {12,      "BDtool1.png", 546, {474, 347}},  // sherwani
    {13,      "BDtool2.png", 404, {478, 536}},  // garland
    {14,      "BDtool3.png", 245, {478, 702}},  // turban
};
// clang-format on
constexpr int kFirstCategory = kCategories[0].number;
// The sherwani's sparkle; the garland's and the turban's burst at their layer's position, taken
// as a point of the scene.
constexpr Vec2 kSherwaniSparkle{475, 451};

std::size_t indexOf(int category) {
    return static_cast<std::size_t>(category - kFirstCategory);
}

// "BDuse%d%d.png" and "BDthumb%d%d.png" number the categories from 1.
std::string groomImage(const char* kind, int category, int item) {
    return std::string(kind) + std::to_string(category - kFirstCategory + 1) +
           std::to_string(item) + ".png";
}
std::string itemImage(int category, int item) {
    return groomImage("BDuse", category, item);
}
std::string thumbnailImage(int category, int item) {
    return groomImage("BDthumb", category, item);
}
}  // namespace

bool BoyDressup::init() {
    if (!GameLayer::init()) return false;
    hud = CommonClass::create();
    addChild(hud, kHudZ);
    hud->shareButton->setScale(1);

    background = addBackdrop(this, "BDBg" + std::to_string(SubNo) + ".jpg");
    decorations = addDecorations(this, kRooms);
    addPanel();

    listenForTouches();
    setScale(iSx, iSy);
    sayOnce("BoyDressup");
    return true;
}

// The panels and buttons first, the groom over them, then the list. The room and both panels
// are drawn once: the list scrolls in a node of its own over its panel.
void BoyDressup::addPanel() {
    const DressPanels panels = addDressPanels(this);
    drawOnce(stillRoom(background, decorations, panels));
    std::vector<ItemCategory> categories;
    for (const GroomCategory& c : kCategories) {
        categories.push_back({c.number});
        ChosenIn[c.number] = SubNo;  // the later scenes of this wedding wear what he leaves on
    }
    panel = std::make_unique<ItemPanel>(ItemPanelOptions{
        .scene = this,
        .hud = hud,
        .categories = std::move(categories),
        .list = dressListLayout(addListHolder(panels.list)),
        .thumbnail = thumbnailImage,
        .choose = [this](Button& thumb, int item) { ItemSelect(thumb, item); },
    });
    for (const GroomCategory& c : kCategories) {
        panel->addCategoryButton(
            this, c.button, {categoryButtonX(ButtonColumn::Groom, &c == kCategories), c.buttonY},
            c.number);
    }
    createBody();
    panel->addScroll();
    IdleHint::attach(hud, [this] { return itemPanelStep(*panel, this); });
}

void BoyDressup::createBody() {
    groomGroup = Layer::create();
    groomGroup->setScale(kGroomScale);
    groomGroup->setPosition(kGroomAt);
    addChild(groomGroup);
    createSprite(groomGroup, "BDface.png", kFaceAt);
    addEyeBlink(groomGroup, "BaratCharEye5.png", kEyeBlinkAt, kEyeBlinkScale);
    for (const GroomCategory& c : kCategories) {
        layers[indexOf(c.number)] =
            createSprite(groomGroup, itemImage(c.number, SetItem[c.number]), c.layerAt);
    }
}

// A new item goes on and counts for its category; the one he wears already stays on.
void BoyDressup::ItemSelect(Button& thumb, int item) {
    const int category = panel->category();
    if (SetItem[category] == item) return;
    Sprite* layer = layers[indexOf(category)];
    const Vec2 sparkle = category == kFirstCategory ? kSherwaniSparkle : layer->position();
    putOn(this, *panel, thumb, item, layer, itemImage(category, item), sparkle);
}

bool BoyDressup::touchDown(Vec2 p) {
    if (takeShareTap(hud->shareButton, p)) shareAction();
    return true;
}

void BoyDressup::shareAction() {
    shareRoom(this, background, decorations, {groomGroup});
}
