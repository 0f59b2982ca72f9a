// The haldi application: its layout, the spreader and the towel painting by erasing, and the
// decorating with the item panel.
#include "rituals/HaldiView.h"

#include "core/Celebration.h"
#include "core/CommonClass.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/IdleHint.h"
#include "core/PictureShare.h"
#include "core/SpokenLine.h"
#include "core/ToolInHand.h"

#include <engine/Actions.h>
#include <engine/AudioEngine.h>
#include <engine/Button.h>
#include <engine/ScrollView.h>
#include <engine/Sprite.h>

#include <initializer_list>
#include <string>

using namespace engine;

namespace {
constexpr int kHudZ = 1000;
constexpr int kHandZ = 5;
constexpr Opacity kWaiting = 180;  // the towel before the spreader is done; used tools are dimmed

// Panel pieces are laid out 500 units outside their resting place: before pinning, the bar at x
// -426 comes to rest at 74 and the list at 1450 stops at 950.
constexpr Vec2 kRightward{500, 0}, kLeftward{-500, 0};  // how the panels slide
constexpr float kSlideTime = 0.5f;
constexpr float kFlyBack = 0.25f;
constexpr float kLeaveDelay = 0.5f;
constexpr float kBlinkEvery = 2.5f;
constexpr float kBlinkTime = 0.2f;
constexpr Vec2 kSparkleAt{511, 589};
constexpr float kShareShows = 0.6f;  // after the decorating starts

// The list: its view is as wide as the category bar and 0.85 of its height; its container
// holds ten rows of 155.
constexpr Vec2 kListAt{15, 35};
constexpr float kListView = 0.85f;
constexpr float kListInner = 2.9f;
constexpr float kListInnerTrim = 8;
constexpr float kFirstRow = 54;
constexpr float kRowStep = 155;
constexpr Vec2 kListPanelAt{1450, 384};  // x + iDiffX

// The check points over the bride: head (1-7), left arm (8-11), right arm (12-15), left foot
// (16-20), right foot (21-26).
constexpr Vec2 kDummyPoints[] = {
    {491, 638}, {536, 638}, {512, 614}, {512, 576}, {491, 545}, {530, 543}, {548, 580},
    {417, 419}, {418, 385}, {437, 346}, {451, 293}, {605, 425}, {602, 390}, {585, 350},
    {563, 286}, {456, 147}, {461, 119}, {450, 84},  {474, 68},  {446, 53},  {554, 146},
    {565, 120}, {548, 99},  {571, 81},  {543, 68},  {569, 55},
};
}  // namespace

const SpriteRow<HaldiView> HaldiView::kTools[] = {
    // member                image              position     z  opacity    pin
    {&HaldiView::categoryBar, "HaldiPanel.png", {-426, 384}, 0, kOpaque, Pin::Left},
    {&HaldiView::spreaderBase, "HaldiTool1.png", {-436, 510}, 0, kOpaque, Pin::Left},
    {&HaldiView::spreaderIcon, "HaldiTool11.png", {-413, 533}, 0, kPickable, Pin::Left},
    {&HaldiView::towelIcon, "HaldiTool2.png", {-434, 352}, 0, kWaiting, Pin::Left},
    {&HaldiView::spreaderHand, "HaldiTool12.png", kOffStage, kHandZ},
    {&HaldiView::towelHand, "HaldiTool2.png", kOffStage, kHandZ},
};

const SpriteRow<HaldiView> HaldiView::kBrides[] = {
    {&HaldiView::plainBride, "HaldiGirl.png", {495, 362}},
    {&HaldiView::haldiBride, "HaldiGirlHaldi.png", {509, 348}},
};

const SpriteRow<HaldiView> HaldiView::kOverPaint[] = {
    {&HaldiView::eyeBlink, "HaldiEyeBlink2.png", {510, 609}},
    {&HaldiView::item5, "HaldUse51.png", {509, 293}, 0, kHidden},
    {&HaldiView::item6, "HaldUse61.png", {507, 82}, 0, kHidden},
    {&HaldiView::item4, "HaldUse41.png", {509, 411}, 0, kHidden},
};

const HaldiView::Category HaldiView::kCategories[] = {
    // number button        at           scale thumbs item sprite        sparkles
    {4,
     "HaldiTool4.png",
     {-437, 509},
     1,
     1,
     &HaldiView::item4,
     {{513, 667}, {450, 330}, {565, 330}}},
    {5, "HaldiTool5.png", {-438, 376}, 0.8f, 0.75f, &HaldiView::item5, {{460, 285}, {560, 285}}},
    {6, "HaldiTool6.png", {-438, 214}, 1, 1, &HaldiView::item6, {{463, 85}, {555, 85}}},
};

// Nothing checks the range, so callers must pass 4 to 6.
const HaldiView::Category& HaldiView::categoryOf(int number) {
    return kCategories[number - kCategories[0].number];
}

const HaldiView::Brush HaldiView::kBrushes[] = {
    // icon                  in the hand                hand        stamps, done at
    // sound             every (s)
    {&HaldiView::spreaderIcon,
     &HaldiView::spreaderHand,
     {-20, -30},
     {{-35, -50}, 4},
     "Mask Spread.mp3",
     1.0f},
    {&HaldiView::towelIcon, &HaldiView::towelHand, {0, 40}, {{0, 40}, 2}, "towel rub.mp3", 0.75f},
};

bool HaldiView::init() {
    if (!GameLayer::init()) return false;
    playSceneMusic("haldiView.mp3");
    mode = kFirstCategory;
    hud = CommonClass::create();
    addChild(hud, kHudZ);

    backdrop.addTo(this);
    // The brides keep still over the room (the tools at the left never reach them): one picture
    // under the paint layer, which spans only them.
    addRows<HaldiView>(this, this, kBrides);
    backdrop.drawOnce({plainBride, haldiBride});
    addRows<HaldiView>(this, this, kTools);
    painting.addTo(this, {}, {plainBride, haldiBride});
    addRows<HaldiView>(this, this, kOverPaint);
    eyeBlink->setVisible(false);
    eyeBlink->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(kBlinkEvery), Blink::create(kBlinkTime, 1))));

    // The plain bride's copy covers the haldi bride until the spreader wipes it away.
    painting.cover({plainBride});
    addDummyPoint();
    for (Sprite* s : {categoryBar, spreaderBase, spreaderIcon, towelIcon}) {
        s->runAction(MoveBy::create(kSlideTime, kRightward));
    }
    addPanel();

    listenForTouches();
    setScale(iSx, iSy);
    sayOnce("HaldiView");
    return true;
}

void HaldiView::addDummyPoint() {
    painting.setCheckPoints(kDummyPoints);
}

// Both brushes share one RepeatSound, and finishTowel stops whatever its lastEffectId holds.
void HaldiView::playRepetSound(const char* file, float interval) {
    repeatSound.play(this, file, interval);
}

// The list panel waits off-screen at the right with the list built; the category buttons wait at
// the left.
void HaldiView::addPanel() {
    std::vector<ItemCategory> categories;
    for (const Category& c : kCategories) categories.push_back({c.number});
    // Made before the buttons, which the panel builds, but drawn after them.
    listPanel = Sprite::create("HaldiPanel.png");
    listPanel->setFlippedX(true);
    listPanel->setPosition(pinnedX(kListPanelAt.x, Pin::Right), kListPanelAt.y);
    const Size bar = categoryBar->contentSize();
    const Size list = listPanel->contentSize();
    panel = std::make_unique<ItemPanel>(ItemPanelOptions{
        .scene = this,
        .hud = hud,
        .categories = std::move(categories),
        .list = {.parent = listPanel,
                 .position = kListAt,
                 .view = {bar.width, kListView * bar.height},
                 .inner = {list.width, kListInner * list.height - kListInnerTrim},
                 .firstRow = kFirstRow,
                 .rowStep = kRowStep},
        .thumbnail =
            [](int category, int item) {
                return "HaldThumb" + std::to_string(category) + std::to_string(item) + ".png";
            },
        .dressThumbnail = [](Button& thumb, int category,
                             int) { thumb.setScale(categoryOf(category).thumbScale); },
        .badgeLowAfterRefill = false,
        .reloadSameCategory = true,
        .choose = [this](Button& thumb, int item) { ItemSelect(thumb, item); },
    });
    for (std::size_t i = 0; i < std::size(kCategories); ++i) {
        const Category& c = kCategories[i];
        categoryButtons[i] = panel->addCategoryButton(
            this, c.button, {pinnedX(c.buttonAt.x, Pin::Left), c.buttonAt.y}, c.number);
        categoryButtons[i]->setScale(c.buttonScale);
    }
    addChild(listPanel);
    panel->addScroll();
    IdleHint::attach(hud, [this] { return nextStep(); });
}

HintStep HaldiView::nextStep() {
    for (const Sprite* icon : {spreaderIcon, towelIcon}) {
        if (isPickable(icon) && isOnPanel(icon)) return paintStep(icon, painting, this);
    }
    return itemPanelStep(*panel, this);
}

bool HaldiView::touchDown(Vec2 p) {
    previousPoint = p;
    if (takeShareTap(hud->shareButton, p)) {
        shareAction();
        return true;
    }
    for (int number : {kSpreader, kTowel}) {
        const Sprite* icon = this->*kBrushes[number - 1].icon;
        if (icon->boundingBox().containsPoint(p) && isPickable(icon) && isOnPanel(icon)) {
            pickBrush(number, p);
            break;
        }
    }
    return true;
}

void HaldiView::pickBrush(int number, Vec2 p) {
    const Brush& b = kBrushes[number - 1];
    tapSound();
    SimpleEffect(this->*b.icon);
    mode = number;
    pickUp(this->*b.icon, this->*b.hand, p);
}

void HaldiView::touchMove(Vec2 p) {
    if (!isPainting()) return;
    const Brush& b = brush();
    (this->*b.hand)->setPosition(p + b.handOffset);
    const Painting::Stroke stroke = painting.stroke(previousPoint, p, b.paint);
    // Updated even when the stroke missed; otherwise the next one would start from an old point
    // and cut across ground the finger has already left.
    previousPoint = p;
    if (stroke == Painting::Stroke::Missed) return;
    playRepetSound(b.sound, b.soundInterval);
    if (stroke == Painting::Stroke::Finished) {
        if (mode == kSpreader) {
            finishSpreader();
        } else {
            finishTowel();
        }
    }
}

// After a finish mode is already 0, so the release does nothing and the finish's own flight home
// is left undisturbed. An early release does not reset the painting, so the child can pick the
// brush up again and go on.
void HaldiView::touchUp(Vec2) {
    if (!isPainting()) return;
    // Taken before mode is cleared: brush() with mode 0 would read row -1.
    const Brush& b = brush();
    mode = 0;
    (this->*b.hand)->runAction(flyHome(this->*b.icon, kFlyBack));
}

void HaldiView::finishSpreader() {
    mode = 0;
    spreaderBase->setOpacity(kDimmed);
    spreaderIcon->setOpacity(kDimmed);
    sparkleAndPraise(this, {kSparkleAt});
    // The haldi picture becomes the copy; the plain bride below comes back where the towel goes.
    spreaderHand->runAction(
        Sequence::create(flyHome(spreaderIcon, kFlyBack), CallFunc::create([this] {
                             towelIcon->setOpacity(kPickable);
                             painting.cover({haldiBride});
                             haldiBride->setVisible(false);
                             addDummyPoint();
                         })));
}

void HaldiView::finishTowel() {
    mode = 0;
    repeatSound.stop();
    sparkleAndPraise(this, {kSparkleAt});
    towelIcon->setOpacity(kDimmed);
    towelHand->runAction(Sequence::create(
        flyHome(towelIcon, kFlyBack), DelayTime::create(kLeaveDelay), CallFunc::create([this] {
            for (Sprite* s : {categoryBar, spreaderBase, spreaderIcon, towelIcon}) {
                s->runAction(MoveBy::create(kSlideTime, kLeftward));
            }
            HaldiDone();
        })));
}

void HaldiView::HaldiDone() {
    mode = kFirstCategory;
    categoryBar->runAction(MoveBy::create(kSlideTime, kRightward));
    for (Button* button : categoryButtons)
        button->runAction(MoveBy::create(kSlideTime, kRightward));
    panel->scrollUpAfter(kShareShows);
    runAction(Sequence::create(DelayTime::create(kShareShows),
                               CallFunc::create([this] { hud->shareButton->setScale(1); })));
    listPanel->runAction(MoveBy::create(kSlideTime, kLeftward));
}

// The category's item goes on the bride; her chosen item again changes nothing.
void HaldiView::ItemSelect(Button& thumb, int item) {
    // The panel's callback passes only the item number, so the category is read from the panel.
    const Category& c = categoryOf(panel->category());
    // The distance from the first row gives the index, 2 for category 6. Being a reference, chosen
    // writes the new item straight into the array.
    int& chosen = chosenItem[static_cast<std::size_t>(&c - kCategories)];
    if (chosen == item) return;
    SimpleEffect(&thumb);
    tapSound();
    chosen = item;
    Sprite* sprite = this->*c.item;
    // Category 5, item 3 loads "HaldUse53.png". One sprite serves the whole category, so a new
    // choice replaces the old one.
    sprite->setTexture("HaldUse" + std::to_string(c.number) + std::to_string(item) + ".png");
    sprite->setOpacity(kOpaque);
    sparkleAndPraise(this, c.sparkles);
    panel->markDone(c.number);
}

// Layers go in from back to front, with the items in the order of kOverPaint. The haldi bride, the
// paint layer and the blinking eyes are left out, so the picture does not depend on the moment of
// a blink. Items not chosen yet are still at kHidden.
void HaldiView::shareAction() {
    std::vector<PictureLayer> picture = backdrop.pictureLayers();
    for (Sprite* s : {plainBride, item5, item6, item4}) picture.push_back({s});
    capturePicture(this, picture);
}
