// The mandap decoration: the mandap and havan, the drawer of four categories, the choices and
// the shared picture.
#include "ceremony/MandapDecoration.h"

#include "core/Celebration.h"
#include "core/CommonClass.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/IdleHint.h"
#include "core/Layout.h"
#include "core/PictureShare.h"
#include "core/SpokenLine.h"

#include <engine/Actions.h>
#include <engine/Button.h>
#include <engine/ScrollView.h>
#include <engine/Sprite.h>

#include <initializer_list>
#include <string>

using namespace engine;

namespace {
constexpr int kHudZ = 1000;
constexpr int kCloseTag = 0;

// --- The categories, in button order ---
struct MandapCategory {
    int number;  // the SetItem slot; c − 20 is its layer
    const char* button;
    Vec2 buttonAt;  // x − iDiffX
    std::initializer_list<Vec2> bursts;
};
// clang-format off
const MandapCategory kCategories[] = {
    // number  button              at          bursts
    {21, "MandapTool1.png", {61, 536}, {{496, 697}}},
    {22, "MandapTool2.png", {61, 396}, {{496, 697}}},
    {23, "MandapTool3.png", {61, 265}, {{530, 646}}},
    {24, "MandapTool4.png", {61, 130}, {{142, 174}, {938, 174}}},
};
// clang-format on
constexpr int kHavanCategory = 22;  // its first item lights the havan
// Layers shown from their first item on, and loaded then.
constexpr std::initializer_list<int> kEmptyAtStart = {23, 24};

// --- The drawer: the bar and the list panel share one place, x − iDiffX ---
constexpr Vec2 kDrawerAt{80, 337};
constexpr float kDrawerSlide = 800;
constexpr float kSlideTime = 0.5f;
constexpr float kSwapDelay = 0.2f;  // the second half of the drawer starts after the first
constexpr float kListJump = 0.005f, kListScrollUp = 0.6f;
constexpr Vec2 kCloseAt{162, 584};  // in the list panel
constexpr Vec2 kListAt{-20, 36};    // in the list panel
constexpr float kListView = 0.87f;  // of the panel's height
constexpr float kListInner = 2.25f;
constexpr float kFirstRow = 70;
constexpr float kRowStep = 140;
constexpr float kBackdropCaptureScaleX = 1.1f;

const MandapCategory& categoryOf(int number) {
    return kCategories[number - kCategories[0].number];
}

std::string panelImage() {
    return "MandapPanel" + std::to_string(SubNo) + ".png";
}
}  // namespace

bool MandapDecoration::init() {
    if (!GameLayer::init()) return false;
    hud = CommonClass::create();
    addChild(hud, kHudZ);
    hud->shareButton->setScale(1);

    background = addBackdrop(this, "MandapBG" + std::to_string(SubNo) + ".jpg");
    createBody();
    addPanel();

    listenForTouches();
    setScale(iSx, iSy);
    sayOnce("MandapDecoration");
    return true;
}

void MandapDecoration::createBody() {
    layers = addMandapLayers(this, kEmptyAtStart);
    drawMandapOnce(background, layers);
    havan = addHavan(this, false);
}

void MandapDecoration::addPanel() {
    const float x = pinnedX(kDrawerAt.x, Pin::Left);
    categoryBar = createSprite(this, panelImage(), {x, kDrawerAt.y});
    listPanel = createSprite(this, panelImage(), {x - kDrawerSlide, kDrawerAt.y});

    std::vector<ItemCategory> categories;
    for (const MandapCategory& c : kCategories) categories.push_back({c.number});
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
        .thumbnail =
            [](int category, int item) {
                return "MandapThumb" + std::to_string(category - 20) + std::to_string(item) +
                       ".png";
            },
        // The drawer may open the category it showed last.
        .reloadSameCategory = true,
        .showCategory = [this](int tag) { MainItemSelect(tag); },
        .choose = [this](Button& thumb, int item) { ItemSelect(thumb, item); },
    });
    for (std::size_t i = 0; i < std::size(kCategories); ++i) {
        const MandapCategory& c = kCategories[i];
        categoryButtons[i] = panel->addCategoryButton(
            this, c.button, {pinnedX(c.buttonAt.x, Pin::Left), c.buttonAt.y}, c.number);
    }
    panel->addScroll();
    IdleHint::attach(hud, [this] { return itemPanelStep(*panel, this); });
    panel->addCategoryButton(listPanel, "uiClose.png", kCloseAt, kCloseTag);
}

void MandapDecoration::MainItemSelect(int tag) {
    if (tag == kCloseTag) {
        closeList();
    } else {
        openList(tag);
    }
}

// The bar leaves; the list, refilled while away, arrives at its place and scrolls up.
void MandapDecoration::openList(int category) {
    panel->setCategory(category);
    categoryBar->runAction(MoveBy::create(kSlideTime, {-kDrawerSlide, 0}));
    for (Button* b : categoryButtons) b->runAction(MoveBy::create(kSlideTime, {-kDrawerSlide, 0}));
    panel->setButtons();
    ScrollView* list = panel->list();
    listPanel->runAction(
        Sequence::create(DelayTime::create(kSwapDelay),
                         CallFunc::create([list] { list->scrollToBottom(kListJump, false); }),
                         MoveBy::create(kSlideTime, {kDrawerSlide, 0}),
                         CallFunc::create([list] { list->scrollToTop(kListScrollUp, false); })));
}

void MandapDecoration::closeList() {
    const auto back = [] {
        return Sequence::create(DelayTime::create(kSwapDelay),
                                MoveBy::create(kSlideTime, {kDrawerSlide, 0}));
    };
    categoryBar->runAction(back());
    for (Button* b : categoryButtons) b->runAction(back());
    listPanel->runAction(MoveBy::create(kSlideTime, {-kDrawerSlide, 0}));
}

// The item goes on its layer; the chosen item again only pulses.
void MandapDecoration::ItemSelect(Button& thumb, int item) {
    const int c = panel->category();
    SimpleEffect(&thumb);
    tapSound();
    if (SetItem[c] == item) return;
    SetItem[c] = item;
    Sprite* layer = layers[static_cast<std::size_t>(c - kFirstMandapCategory)];
    layer->setTexture(mandapImage(c - 20, item));
    if (c == kHavanCategory && !havan.back->texture()) lightHavan(havan);
    sparkleAndPraise(this, categoryOf(c).bursts);
    panel->markDone(c);
}

bool MandapDecoration::touchDown(Vec2 p) {
    if (takeShareTap(hud->shareButton, p)) shareAction();
    return true;
}

// The mandap and havan alone, undistorted, the backdrop stretched to 1.1 of its width.
void MandapDecoration::shareAction() {
    const PictureLayer picture[] = {
        {background, 1.0f}, {layers[0], kBackdropCaptureScaleX},
        {layers[1]},        {layers[2]},
        {layers[3]},        {havan.back},
        {havan.fire},       {havan.front},
    };
    capturePicture(this, picture);
}
