// The bride's dress-up: her room, the bride drawn from SetItem, and the item panel's four
// categories (dress, necklace, bindi, nose ring).
#include "dressup/GirlDressup.h"

#include "core/Celebration.h"
#include "core/CommonClass.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/PictureShare.h"

#include <engine/Actions.h>
#include <engine/Layer.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <span>
#include <string>

using namespace engine;

namespace {
constexpr int kHudZ = 1000;
constexpr Vec2 kCentre{512, 384};
constexpr int kDress = 11;
constexpr int kPlainDress = 0;
constexpr float kNarrowScreen = 100;  // iDiffX below this: the bride moves left, clear of the panel
constexpr float kNarrowShift = -100;

// --- The room: decorations of each sub-level, in creation order ---
struct Decoration {
    const char* image;
    Vec2 position;
    bool followsBride = false;  // moves with BodyShiftX
};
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
constexpr std::span<const Decoration> kRooms[] = {{}, kRoom1, kRoom2, kRoom3, kRoom4};  // by SubNo

// --- The bride: one layer per SetItem slot, bottom to top ---
struct BodyLayer {
    int slot;  // 0: the body; else the layer shows item SetItem[slot] of that category
    Vec2 position;
    float scale = 1;
};
// The makeup portrait, at the makeup scene's own positions; the face group shows it at 0.3.
// clang-format off
constexpr BodyLayer kFace[] = {
    // slot  position
    { 0, {519.11f, 342.76f}},  // the body
    { 2, {525.75f, 486.87f}},
    { 5, {524.33f, 495.41f}},
    { 4, {525.75f, 488.77f}},
    { 6, {524.8f,  359.35f}},
    { 7, {530.01f, 387.79f}},
    { 3, {528.12f, 374.52f}},
    { 9, {526.7f,  516.27f}},
    {10, {600.18f, 426.19f}},
};
// In the bride group: the dress, then the necklace and the hair over the face.
constexpr BodyLayer kFigure[] = {
    // slot   position          scale
    {kDress, {577, 327}},
    {8,      {580, 558},       0.3f},
    {1,      {585, 602.76f},   0.3f},
};
// clang-format on
constexpr float kFaceScale = 0.3f;
constexpr Vec2 kFaceGroupAt{680, 59};
// Moves every portrait layer inside the face group so that a portrait point (x, y) lands at
// (424 + 0.3x, 507.2 + 0.3y) in the bride group: the face sits under the hair, necklace and eye
// blink, which the bride group draws at the portrait's own spots scaled by 0.3.
constexpr Vec2 kFaceShift{-2 * 1024, 598};
constexpr Vec2 kEyeBlinkAt{581, 655};
constexpr float kEyeBlinkScale = 0.72f;
constexpr float kEyesOpen = 2.5f;
constexpr float kBlinkTime = 0.2f;

// --- The panel's categories, in button order ---
struct DressCategory {
    int number;
    const char* button;
    Vec2 buttonAt;  // x − iDiffX
    float buttonScale;
    float thumbScale;
    Vec2 sparkle;                    // x + BodyShiftX
    const char* underlay = nullptr;  // a picture behind the button's own image
};
// clang-format off
constexpr DressCategory kCategories[] = {
    // number  button            at           button  thumbs  sparkle     underlay
    {kDress,  "DressTool1.png", {130, 546},  1.0f,   1.0f,   {580, 371}, "DressThumb0.png"},
    {8,       "MVtool8.png",    {125, 404},  0.8f,   0.75f,  {580, 546}},
    {9,       "MVtool9.png",    {125, 245},  1.0f,   0.75f,  {583, 660}},
    {10,      "MVtool10.png",   {125, 130},  1.0f,   0.7f,   {596, 619}},
};
// clang-format on
constexpr Vec2 kUnderlayAt{56, 31};
constexpr Vec2 kListAt{0, 47};
constexpr float kListView = 0.85f;   // of the panel's height
constexpr float kListInner = 2.16f;  // of the panel's height
constexpr float kFirstRow = 60;
constexpr float kRowStep = 135;

const DressCategory& categoryOf(int number) {
    return *std::find_if(std::begin(kCategories), std::end(kCategories),
                         [number](const DressCategory& c) { return c.number == number; });
}

std::string layerImage(int slot, int item) {
    if (slot == 0) return "Dressbody.png";
    if (slot == kDress) return "DressUse" + std::to_string(item) + ".png";
    return "MVuse" + std::to_string(slot) + std::to_string(item) + ".png";
}

std::string thumbnailImage(int category, int item) {
    if (category == kDress) return "DressThumb" + std::to_string(item) + ".png";
    return "MVthumb" + std::to_string(category) + std::to_string(item) + ".png";
}
}  // namespace

// clang-format off
constexpr SpriteRow<GirlDressup> GirlDressup::kPanels[] = {
    // member                   image             position    z  opacity  pin
    {nullptr,                  "DressPanel.png", {128, 340}, 0, kOpaque, Pin::Left},  // the bar
    {&GirlDressup::listPanel,  "DressPanel.png", {896, 340}, 0, kOpaque, Pin::Right},
};
// clang-format on

bool GirlDressup::init() {
    if (!GameLayer::init()) return false;
    hud = CommonClass::create();
    addChild(hud, kHudZ);
    hud->shareButton->setScale(1);
    BodyShiftX = iDiffX < kNarrowScreen ? kNarrowShift : 0;

    background = createSprite(this, "DressBg" + std::to_string(SubNo) + ".jpg", kCentre);
    background->setScale(bgS, 1);
    if (SubNo >= 1 && SubNo < static_cast<int>(std::size(kRooms))) {
        for (const Decoration& d : kRooms[SubNo]) {
            const Vec2 at = d.position + Vec2{d.followsBride ? BodyShiftX : 0, 0};
            decorations.push_back(createSprite(this, d.image, at));
        }
    }
    createBody();
    addPanel();

    listenForTouches();
    setScale(iSx, iSy);
    return true;
}

void GirlDressup::createBody() {
    brideGroup = Layer::create();
    brideGroup->setPosition(BodyShiftX, 0);
    addChild(brideGroup);
    Node* faceGroup = Layer::create();
    faceGroup->setScale(kFaceScale);
    faceGroup->setPosition(kFaceGroupAt);
    brideGroup->addChild(faceGroup);

    const auto addLayer = [this](Node* group, const BodyLayer& row, Vec2 shift) {
        Sprite* layer =
            createSprite(group, layerImage(row.slot, SetItem[row.slot]), row.position + shift);
        layer->setScale(row.scale);
        layers[row.slot] = layer;
    };
    for (const BodyLayer& row : kFace) addLayer(faceGroup, row, kFaceShift);
    for (const BodyLayer& row : kFigure) addLayer(brideGroup, row, {});

    Sprite* eyeBlink = createSprite(brideGroup, "HaldiEyeBlink2.png", kEyeBlinkAt);
    eyeBlink->setScale(kEyeBlinkScale);
    eyeBlink->setVisible(false);
    eyeBlink->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(kEyesOpen), Blink::create(kBlinkTime, 1))));
}

void GirlDressup::addPanel() {
    addRows<GirlDressup>(this, this, kPanels);
    std::vector<ItemCategory> categories;
    for (const DressCategory& c : kCategories) categories.push_back({c.number});
    const Size size = listPanel->contentSize();
    panel = std::make_unique<ItemPanel>(ItemPanelOptions{
        .scene = this,
        .hud = hud,
        .categories = std::move(categories),
        .list = {.parent = listPanel,
                 .position = kListAt,
                 .view = {size.width, kListView * size.height},
                 .inner = {size.width, kListInner * size.height},
                 .firstRow = kFirstRow,
                 .rowStep = kRowStep},
        .thumbnail = thumbnailImage,
        .dressThumbnail = [](Button& thumb, int category,
                             int) { thumb.setScale(categoryOf(category).thumbScale); },
        .choose = [this](Button& thumb, int item) { ItemSelect(thumb, item); },
    });
    for (const DressCategory& c : kCategories) {
        Button* button = panel->addCategoryButton(
            this, c.button, {pinnedX(c.buttonAt.x, Pin::Left), c.buttonAt.y}, c.number);
        button->setScale(c.buttonScale);
        if (c.underlay) createSprite(button, c.underlay, kUnderlayAt, -1);
    }
    panel->addScroll();
}

// A new item goes on and counts for the category; the dress on again comes off, the other
// categories keep what they wear.
void GirlDressup::ItemSelect(Button& thumb, int item) {
    const int category = panel->category();
    if (SetItem[category] == item) {
        if (category == kDress) takeOffDress(thumb);
        return;
    }
    SimpleEffect(&thumb);
    tapSound();
    SetItem[category] = item;
    Sprite* layer = layers[category];
    layer->setTexture(layerImage(category, item));
    layer->setOpacity(kOpaque);
    sparkleAndPraise(this, {categoryOf(category).sparkle + Vec2{BodyShiftX, 0}});
    panel->markDone(category);
}

void GirlDressup::takeOffDress(Button& thumb) {
    SimpleEffect(&thumb);
    tapSound();
    SetItem[kDress] = kPlainDress;
    layers[kDress]->setTexture(layerImage(kDress, kPlainDress));
}

bool GirlDressup::touchDown(Vec2 p) {
    if (takeShareTap(hud->shareButton, p)) shareAction();
    return true;
}

void GirlDressup::shareAction() {
    std::vector<PictureLayer> picture{{background, 1.0f}};
    for (Sprite* d : decorations) picture.push_back({d});
    picture.push_back({brideGroup});
    capturePicture(this, picture);
}
