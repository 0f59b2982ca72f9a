// The bride's dress-up: her room, the bride drawn from SetItem, and the item panel's four
// categories (dress, necklace, bindi, nose ring).
#include "dressup/GirlDressup.h"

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

#include <algorithm>
#include <string>

using namespace engine;

namespace {
constexpr int kHudZ = 1000;
constexpr int kDress = 11;
constexpr int kPlainDress = 0;
constexpr float kNarrowScreen = 100;  // iDiffX below this: the bride moves left, clear of the panel
constexpr float kNarrowShift = -100;

// --- The room: decorations of each sub-level, in creation order ---
// clang-format off
constexpr Decoration kRoom1[] = {
    // image                position    follows the bride
    {"DressBgItem11.png", {680, 483}},
    {"DressBgItem12.png", {216, 527}},
    {"DressBgItem13.png", {252, 241}},
    {"DressBgItem14.png", {355, 350}},
    {"DressBgItem15.png", {278, 350}},
    {"DressBgItem16.png", {610,  79}, true},
};
constexpr Decoration kRoom2[] = {
    {"DressBgItem24.png", {676, 466}},
    {"DressBgItem21.png", {657,  89}},
    {"DressBgItem22.png", {194, 262}},
    {"DressBgItem23.png", {161, 598}},
};
constexpr Decoration kRoom3[] = {
    {"DressBgItem31.png", {689, 486}},
    {"DressBgItem32.png", {260, 256}},
    {"DressBgItem33.png", {222, 566}},
    {"DressBgItem34.png", {681, 105}},
};
constexpr Decoration kRoom4[] = {
    {"DressBgItem41.png", {293, 269}},
    {"DressBgItem42.png", {679, 495}},
    {"DressBgItem43.png", {677, 104}},
    {"DressBgItem44.png", {217, 583}},
};
// clang-format on
constexpr Room kRooms[] = {{}, kRoom1, kRoom2, kRoom3, kRoom4};  // by SubNo

// --- The bride: the dress, and over it her face group holding the makeup portrait ---
constexpr Vec2 kDressAt{577, 327};
constexpr float kFaceScale = 0.3f;
constexpr Vec2 kFaceGroupAt{680, 59};
// Moves every portrait layer inside the face group so that a portrait point (x, y) lands at
// (424 + 0.3x, 507.2 + 0.3y) in the bride group: the head on the dress's neck, the necklace on
// its bodice.
constexpr Vec2 kFaceShift{-2 * 1024, 598};
constexpr Vec2 kEyeBlinkAt{581, 655};
constexpr float kEyeBlinkScale = 0.72f;

// --- The panel's categories, in button order ---
struct DressCategory {
    int number;
    const char* button;
    float buttonY;  // x: categoryButtonX
    float buttonScale;
    float thumbScale;
    Vec2 sparkle;                    // x + BodyShiftX
    const char* underlay = nullptr;  // a picture behind the button's own image
};
// clang-format off
constexpr DressCategory kCategories[] = {
    // number  button            y    button  thumbs  sparkle     underlay
    {kDress,  "DressTool1.png", 546, 1.1f,   1.0f,   {580, 371}, "DressThumb0.png"},
    {8,       "MVtool8.png",    407, 1.0f,   0.75f,  {580, 546}},
    {9,       "MVtool9.png",    269, 1.0f,   0.75f,  {583, 660}},
    {10,      "MVtool10.png",   130, 1.0f,   0.7f,   {596, 619}},
};
// clang-format on
// Evenly spaced buttons of one size (the dress button's image is 112 wide, the others 124); the
// dress button's tile is centred under it.
constexpr Vec2 kUnderlayAt{56, 56};

const DressCategory& categoryOf(int number) {
    return *std::find_if(std::begin(kCategories), std::end(kCategories),
                         [number](const DressCategory& c) { return c.number == number; });
}

std::string dressImage(int item) {
    return "DressUse" + std::to_string(item) + ".png";
}

std::string thumbnailImage(int category, int item) {
    if (category == kDress) return "DressThumb" + std::to_string(item) + ".png";
    return "MVthumb" + std::to_string(category) + std::to_string(item) + ".png";
}
}  // namespace

bool GirlDressup::init() {
    if (!GameLayer::init()) return false;
    hud = CommonClass::create();
    addChild(hud, kHudZ);
    hud->shareButton->setScale(1);
    BodyShiftX = iDiffX < kNarrowScreen ? kNarrowShift : 0;

    background = addBackdrop(this, "DressBg" + std::to_string(SubNo) + ".jpg");
    decorations = addDecorations(this, kRooms, BodyShiftX);
    createBody();
    addPanel();

    listenForTouches();
    setScale(iSx, iSy);
    sayOnce("GirlDressup");
    return true;
}

// The dress lies under the face group so that the whole portrait, hair and necklace included,
// shows in the makeup scene's own order.
void GirlDressup::createBody() {
    brideGroup = Layer::create();
    brideGroup->setPosition(BodyShiftX, 0);
    addChild(brideGroup);
    dress = createSprite(brideGroup, dressImage(SetItem[kDress]), kDressAt);
    Node* faceGroup = Layer::create();
    faceGroup->setScale(kFaceScale);
    faceGroup->setPosition(kFaceGroupAt);
    brideGroup->addChild(faceGroup);
    face = addPortrait(faceGroup, "Dressbody.png", kFaceShift);
}

// The room, the bride and both panels change only when an item is chosen: drawn once, under her
// blink (which stands over her in the scene) and the list (in a node of its own over its panel).
void GirlDressup::addPanel() {
    const DressPanels panels = addDressPanels(this);
    drawOnce(stillRoom(background, decorations, panels, {brideGroup}));
    eyes =
        addEyeBlink(this, "HaldiEyeBlink2.png", kEyeBlinkAt + Vec2{BodyShiftX, 0}, kEyeBlinkScale);
    std::vector<ItemCategory> categories;
    for (const DressCategory& c : kCategories) {
        categories.push_back({c.number});
        ChosenIn[c.number] = SubNo;  // the later scenes of this wedding wear what she leaves on
    }
    panel = std::make_unique<ItemPanel>(ItemPanelOptions{
        .scene = this,
        .hud = hud,
        .categories = std::move(categories),
        .list = dressListLayout(addListHolder(panels.list)),
        .thumbnail = thumbnailImage,
        .dressThumbnail = [](Button& thumb, int category,
                             int) { thumb.setScale(categoryOf(category).thumbScale); },
        .choose = [this](Button& thumb, int item) { ItemSelect(thumb, item); },
    });
    for (const DressCategory& c : kCategories) {
        Button* button = panel->addCategoryButton(
            this, c.button, {categoryButtonX(ButtonColumn::Bride, &c == kCategories), c.buttonY},
            c.number);
        button->setScale(c.buttonScale);
        if (c.underlay) createSprite(button, c.underlay, kUnderlayAt, -1);
    }
    panel->addScroll();
    IdleHint::attach(hud, [this] { return itemPanelStep(*panel, this); });
}

// A new item goes on and counts for the category; the dress on again comes off, the other
// categories keep what they wear.
void GirlDressup::ItemSelect(Button& thumb, int item) {
    const int category = panel->category();
    if (SetItem[category] == item) {
        if (category == kDress) takeOffDress(thumb);
        return;
    }
    const bool isDress = category == kDress;
    putOn(this, *panel, thumb, item, isDress ? dress : face[static_cast<std::size_t>(category)],
          isDress ? dressImage(item) : makeupImage(category, item),
          categoryOf(category).sparkle + Vec2{BodyShiftX, 0});
}

void GirlDressup::takeOffDress(Button& thumb) {
    SimpleEffect(&thumb);
    tapSound();
    SetItem[kDress] = kPlainDress;
    dress->setTexture(dressImage(kPlainDress));
}

bool GirlDressup::touchDown(Vec2 p) {
    if (takeShareTap(hud->shareButton, p)) shareAction();
    return true;
}

void GirlDressup::shareAction() {
    shareRoom(this, background, decorations, {brideGroup, eyes});
}
