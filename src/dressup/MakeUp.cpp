// The makeup scene: the portrait drawn from SetItem, the tool column and the item list of the
// item panel, and the counter of used tools in the background's tag.
#include "dressup/MakeUp.h"
#include "dressup/ToolColumnCue.h"

#include "core/Celebration.h"
#include "core/CommonClass.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/IdleHint.h"
#include "core/Layout.h"
#include "core/PictureShare.h"
#include "core/SpokenLine.h"
#include "core/StillArt.h"

#include <engine/Actions.h>
#include <engine/Button.h>
#include <engine/Layer.h>
#include <engine/ScrollView.h>
#include <engine/Sprite.h>

#include <initializer_list>
#include <string>

using namespace engine;

namespace {
constexpr int kHudZ = 1000;
constexpr Vec2 kMirrorAt{512, 440};  // round: not stretched with the room
constexpr int kCelebrated = 100;     // the background's tag once the task is done
constexpr float kDoneCheckDelay = 2.0f;
constexpr float kInputPause = 0.3f;  // after each accepted item

// The HUD makes room for the tool column.
constexpr float kLevelButtonShift = 150;
constexpr float kNextButtonShift = -175;
constexpr float kShareRightOfLevel = 100;

// The tools: which lock their odd items, and where each one's sparkles burst on the portrait.
struct Tool {
    bool lockable;
    std::initializer_list<Vec2> sparkles;
};
// clang-format off
const Tool kTools[] = {
    // lockable  sparkles                                   tool
    {true,  {{526.4f, 680.4f}}},                         //  1 hair
    {false, {{458.0f, 482.4f}, {594.8f, 482.4f}}},       //  2 eyeshadow
    {true,  {{404.0f, 399.6f}, {647.6f, 398.4f}}},       //  3 earrings
    {false, {{447.2f, 505.2f}, {608.0f, 507.6f}}},       //  4 eyeliner
    {false, {{446.0f, 525.6f}, {605.6f, 526.8f}}},       //  5 lashes and brows
    {false, {{525.2f, 363.6f}}},                         //  6 lipstick
    {false, {{438.8f, 406.8f}, {620.0f, 406.8f}}},       //  7 blush
    {true,  {{530.0f, 169.2f}}},                         //  8 necklace
    {false, {{526.4f, 513.6f}}},                         //  9 bindi
    {true,  {{568.4f, 396.0f}}},                         // 10 nose ring
};
// clang-format on
static_assert(std::size(kTools) == kMakeupTools);
const Tool& toolOf(int number) {
    return kTools[number - 1];
}

// The tool column: a scroll view on the left panel, tool 1 at the top of its container.
constexpr Vec2 kToolPanelAt{80.59f, 420.98f};  // x − iDiffX
constexpr Vec2 kToolListAt{-20, 36};
constexpr float kToolListView = 0.87f;   // of the panel's height
constexpr float kToolListInner = 2.92f;  // of the panel's height
constexpr float kFirstToolY = 1640;      // the bottom edge of tool 1
constexpr float kToolStep = 180;
constexpr float kToolTwoRaise = 50;
constexpr Vec2 kToolAnchor{0.5f, 0};
constexpr float kToolJump = 0.001f;
constexpr float kToolScrollDelay = 0.2f;
constexpr float kToolScrollUp = 2.0f;

// The item list: built off to the right in its panel, it slides in once, and slides out and
// back on each change of tool.
constexpr Vec2 kItemPanelAt{929.66f, 413.87f};  // x + iDiffX
constexpr Vec2 kItemListAt{326, 46};
constexpr float kItemListView = 0.85f;          // of the panel's height
constexpr float kItemListInnerWidth = 0.95f;    // of the panel's width
constexpr float kItemListInnerHeight = 2.813f;  // of the panel's height
constexpr float kFirstItemY = 84;
constexpr float kItemStep = 177;
constexpr float kItemSlide = 300;
constexpr float kItemJump = 0.001f;
constexpr float kItemSlideIn = 0.5f;
constexpr float kItemScrollUp = 1.0f;
constexpr ItemListMotion kItemMotion{.jump = 0.005f,
                                     .scrollUp = kItemScrollUp,
                                     .slideBy = kItemSlide,
                                     .slideTime = 0.3f,
                                     .slidePause = 0.1f,
                                     .refillDelay = 0.5f};

std::string toolImage(int tool) {
    return "MVtool" + std::to_string(tool) + ".png";
}

std::string thumbnailImage(int tool, int item) {
    return "MVthumb" + std::to_string(tool) + std::to_string(item) + ".png";
}
}  // namespace

bool MakeUp::init() {
    if (!GameLayer::init()) return false;
    hud = CommonClass::create();
    addChild(hud, kHudZ);
    placeHud();

    background = addBackdrop(this, "MVBG" + std::to_string(SubNo) + ".jpg");
    background->setTag(0);
    mirror = createSprite(this, "MVmirror.png", kMirrorAt);
    createBody();
    addToolList();
    addItemList();
    addToolColumnCues(toolList, *panel);

    listenForTouches();
    setScale(iSx, iSy);
    sayOnce("MakeUp");
    return true;
}

void MakeUp::placeHud() {
    Sprite* level = hud->levelButton;
    level->setPositionX(level->position().x + kLevelButtonShift);
    hud->nextButton->setPositionX(hud->nextButton->position().x + kNextButtonShift);
    hud->shareButton->setPosition(level->position() + Vec2{kShareRightOfLevel, 0});
    hud->shareButton->setScale(1);
}

void MakeUp::createBody() {
    portrait = Layer::create();
    addChild(portrait);
    layers = addPortrait(portrait, "MVbody.png");
    // The room and the portrait change only when an item is chosen: drawn once.
    drawOnce({background, mirror}, {portrait});
}

// The tools are the panel's categories; their column swallows its touches, so a drag on it
// scrolls it and a tap on a tool reaches only that tool.
void MakeUp::addToolList() {
    Sprite* toolPanel =
        createSprite(this, "MVpanel.png", {pinnedX(kToolPanelAt.x, Pin::Left), kToolPanelAt.y});
    const Size size = toolPanel->contentSize();
    toolList = ScrollView::create();
    toolList->setPosition(kToolListAt);
    toolList->setContentSize({size.width, kToolListView * size.height});
    toolList->setInnerContainerSize({size.width, kToolListInner * size.height});
    toolList->setBounceEnabled(true);
    toolList->setScrollBarEnabled(false);
    toolList->setTouchEnabled(true);
    toolList->setSwallowTouches(true);
    toolPanel->addChild(toolList);
    toolList->scrollToBottom(kToolJump, false);
    runAction(Sequence::create(DelayTime::create(kToolScrollDelay), CallFunc::create([this] {
                                   toolList->scrollToTop(kToolScrollUp, false);
                               })));
}

void MakeUp::addItemList() {
    Sprite* itemPanel =
        createSprite(this, "MVpanel1.png", {pinnedX(kItemPanelAt.x, Pin::Right), kItemPanelAt.y});
    const Size size = itemPanel->contentSize();
    std::vector<ItemCategory> tools;
    for (int tool = 1; tool <= kMakeupTools; ++tool) tools.push_back({tool, toolOf(tool).lockable});
    panel = std::make_unique<ItemPanel>(ItemPanelOptions{
        .scene = this,
        .hud = hud,
        .categories = std::move(tools),
        .list = {.parent = itemPanel,
                 .position = kItemListAt,
                 .view = {size.width, kItemListView * size.height},
                 .inner = {kItemListInnerWidth * size.width, kItemListInnerHeight * size.height},
                 .firstRow = kFirstItemY,
                 .rowStep = kItemStep,
                 .bounce = true,
                 .swallowTouches = true},
        .motion = kItemMotion,
        .scrollOnBuild = false,
        .thumbnail = thumbnailImage,
        .acceptsTap =
            [](int) {
                buttonSound();
                return true;
            },
        .choose = [this](Button& thumb, int item) { SelectItem(thumb, item); },
    });

    Node* column = toolList->innerContainer();
    const float x = toolList->contentSize().width / 2;
    for (int tool = 1; tool <= kMakeupTools; ++tool) {
        const float y = kFirstToolY - kToolStep * static_cast<float>(tool - 1) +
                        (tool == 2 ? kToolTwoRaise : 0);
        Button* button = panel->addCategoryButton(column, toolImage(tool), {x, y}, tool);
        button->setAnchorPoint(kToolAnchor);
    }

    panel->addScroll();
    IdleHint::attach(hud, [this, column] { return itemPanelStep(*panel, column); });
    panel->setButtons();  // the badges sit a quarter up each thumbnail from the start
    ScrollView* items = panel->list();
    items->scrollToBottom(kItemJump, false);
    items->runAction(
        Sequence::create(MoveBy::create(kItemSlideIn, {-kItemSlide, 0}),
                         CallFunc::create([items] { items->scrollToTop(kItemScrollUp, false); })));
}

// The item goes on the portrait (again, if it is on already) and counts its tool once.
void MakeUp::SelectItem(Button& thumb, int item) {
    const int tool = panel->category();
    touchStop(kInputPause);
    SimpleEffect(&thumb);
    if (toolUsed[static_cast<std::size_t>(tool)] == 0) {
        toolUsed[static_cast<std::size_t>(tool)] = 1;
        background->setTag(background->tag() + 1);
    }
    Sprite* layer = layers[static_cast<std::size_t>(tool)];
    layer->setTexture(makeupImage(tool, item));
    layer->setVisible(true);
    SetItem[tool] = item;
    panel->markChosen(tool);
    playParticle();
    // Each choice has its own check, so later choices cannot push the celebration back.
    runAction(Sequence::create(DelayTime::create(kDoneCheckDelay),
                               CallFunc::create([this] { ViewDone(); })));
}

void MakeUp::playParticle() {
    sparkleAndPraise(this, toolOf(panel->category()).sparkles);
}

// Celebrates once, when every tool has been used.
void MakeUp::ViewDone() {
    const int used = background->tag();
    if (used >= kCelebrated || used < kMakeupTools) return;
    background->setTag(kCelebrated);
    playCompletion(this, hud);
}

bool MakeUp::touchDown(Vec2 p) {
    if (takeShareTap(hud->shareButton, p)) shareAction();
    return true;
}

void MakeUp::shareAction() {
    const PictureLayer picture[] = {{background, 1.0f}, {mirror}, {portrait}};
    capturePicture(this, picture);
}
