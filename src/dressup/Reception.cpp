// The reception stage: its layers, the couple's animation and the item panel's three categories.
#include "dressup/Reception.h"

#include "core/Celebration.h"
#include "core/CommonClass.h"
#include "core/CoupleOutfit.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/IdleHint.h"
#include "core/PictureShare.h"
#include "core/SkeletonCycle.h"
#include "core/SpokenLine.h"
#include "core/StillArt.h"

#include <engine/Skeleton.h>
#include <engine/Sprite.h>

#include <string>

using namespace engine;

namespace {
constexpr int kHudZ = 1000;
constexpr int kCategoryCount = 3;

constexpr Vec2 kFloorAt{512, 172};
constexpr Vec2 kCoupleAt{555, 174};

// --- The panel's categories, in button order ---
struct StageCategory {
    const char* button;
    Vec2 buttonAt;  // x − iDiffX
    // How far below its built row each thumbnail sits, by item: the pictures' own margins.
    std::array<float, kItemsPerCategory> thumbDrop;
};
// clang-format off
constexpr StageCategory kCategories[kCategoryCount] = {
    // button          at          thumbnails moved down, items 1..10
    {"RVtool1.png", {61, 525}, {18, 18, 18, 20, 20, 20, 20, 22, 22, 22}},  // 1 the backdrop
    {"RVtool2.png", {60, 375}, {30, 18, 27, 30, 30, 26, 30, 32, 38, 40}},  // 2 the lights
    {"RVtool3.png", {56, 228}, { 0,  5,  0,  0,  0,  0,  0,  0, 12,  5}},  // 3 the sofa
};
// clang-format on
constexpr Vec2 kListAt{12, 37};
constexpr float kListView = 0.855f;  // of the panel's height
constexpr float kListInner = 2.8f;   // of the panel's height
constexpr float kFirstRow = 74;
constexpr float kRowStep = 150;

const StageCategory& categoryOf(int number) {
    return kCategories[static_cast<std::size_t>(number - 1)];
}

std::string itemImage(int category, int item) {
    return "RV" + std::to_string(category) + std::to_string(item) + ".png";
}

std::string thumbnailImage(int category, int item) {
    return "RVthumb" + std::to_string(category) + std::to_string(item) + ".png";
}
}  // namespace

// clang-format off
constexpr SpriteRow<Reception> Reception::kStage[] = {
    // member                image        position    z  opacity  pin
    {&Reception::backdrop, "RV11.png", {512, 541}, 0, kOpaque, Pin::FullWidth},
    {&Reception::sofa,     "RV31.png", kDesignCentre},
    {&Reception::lights,   "RV21.png", kDesignCentre},  // over the sofa
};
constexpr SpriteRow<Reception> Reception::kPanels[] = {
    {&Reception::bar,       "HaldiPanel.png", {74,  384}, 0, kOpaque, Pin::Left},
    {&Reception::listPanel, "HaldiPanel.png", {950, 384}, 0, kOpaque, Pin::Right},
};
// clang-format on

bool Reception::init() {
    if (!GameLayer::init()) return false;
    createBody();
    hud = CommonClass::create();
    addChild(hud, kHudZ);
    hud->shareButton->setScale(1);
    addPanel();
    listenForTouches();
    setScale(iSx, iSy);
    sayOnce("Reception");
    return true;
}

void Reception::createBody() {
    floor = addBackdrop(this, "RVfloor" + std::to_string(SubNo) + ".png", kFloorAt);
    addRows<Reception>(this, this, kStage);
}

// The stage and the panels change only when an item is chosen: drawn once, under the couple
// (who stands clear of the panels) and the list (in a node of its own over its panel).
void Reception::addPanel() {
    addRows<Reception>(this, this, kPanels);
    listPanel->setFlippedX(true);
    drawOnce({floor, backdrop, sofa, lights, bar, listPanel});
    addCouple();
    std::vector<ItemCategory> categories;
    for (int number = 1; number <= kCategoryCount; ++number) categories.push_back({number});
    const Size size = listPanel->contentSize();
    panel = std::make_unique<ItemPanel>(ItemPanelOptions{
        .scene = this,
        .hud = hud,
        .categories = std::move(categories),
        .list = {.parent = addListHolder(listPanel),
                 .position = kListAt,
                 .view = {size.width, kListView * size.height},
                 .inner = {size.width, kListInner * size.height},
                 .firstRow = kFirstRow,
                 .rowStep = kRowStep},
        .thumbnail = thumbnailImage,
        // Each refill sets the thumbnails below their built rows by the category's amounts.
        .dressThumbnail =
            [this](Button& thumb, int category, int item) {
                const float drop =
                    categoryOf(category).thumbDrop[static_cast<std::size_t>(item - 1)];
                thumb.setPosition(panel->rowPosition(item) - Vec2{0, drop});
            },
        .choose = [this](Button& thumb, int item) { ItemSelect(thumb, item); },
    });
    for (int number = 1; number <= kCategoryCount; ++number) {
        const StageCategory& c = categoryOf(number);
        panel->addCategoryButton(this, c.button, {pinnedX(c.buttonAt.x, Pin::Left), c.buttonAt.y},
                                 number);
    }
    panel->addScroll();
    IdleHint::attach(hud, [this] { return itemPanelStep(*panel, this); });
    panel->setButtons();
}

// Every tap on an open item pulses it; a new item changes its stage layer and counts.
void Reception::ItemSelect(Button& thumb, int item) {
    SimpleEffect(&thumb);
    tapSound();
    const int category = panel->category();
    int& shown = chosen[static_cast<std::size_t>(category)];
    if (shown == item) return;
    shown = item;
    Sprite* layer = layerOf(category);
    layer->setTexture(itemImage(category, item));
    layer->setOpacity(kOpaque);
    sparkleAndPraise(this, {layer->position()});
    panel->markDone(category);
}

void Reception::addCouple() {
    couple = addSkeleton(this, "reception", kCoupleAt);
    dressCouple(couple, chosenCouple());
    playCycle(couple, kCoupleCycle, 2 * getAnimationDuration(couple, kCoupleCycle.first));
}

Sprite* Reception::layerOf(int category) const {
    switch (category) {
        case 1:
            return backdrop;
        case 2:
            return lights;
        default:
            return sofa;
    }
}

bool Reception::touchDown(Vec2 p) {
    if (takeShareTap(hud->shareButton, p)) shareAction();
    return true;
}

void Reception::shareAction() {
    const PictureLayer picture[] = {{floor, 1.0f}, {backdrop, 1.0f}, {sofa}, {lights}, {couple}};
    capturePicture(this, picture);
}
