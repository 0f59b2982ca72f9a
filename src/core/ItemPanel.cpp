// The item panel's list, locks, rewarded unlock, category switch and one-shot celebration.
#include "core/ItemPanel.h"
#include "core/GrownUpGate.h"

#include "core/Celebration.h"
#include "core/GameLayer.h"
#include "core/Globals.h"
#include "core/Helpers.h"

#include <engine/Actions.h>
#include <engine/Ease.h>
#include <engine/ScrollView.h>
#include <engine/Sprite.h>

#include <algorithm>

using namespace engine;

namespace {
constexpr float kNoZoom = 0;
// Badge heights after a refill, in thumbnail heights.
constexpr float kBadgeLowY = 0.25f;
// The list is first built with its badges at this same half height, so with the mid setting a
// refill leaves them where they were.
constexpr float kBadgeMidY = 0.5f;
// One key serves both the isScheduled test and the schedule call, which keeps a single poll on the
// scene.
constexpr const char* kRewardPoll = "rewardPoll";
constexpr const char* kTickImage = "uiTick.png";
// Fractions of the button's size, so the tick follows the image: on a 200 by 100 button it sits at
// (172, 86).
constexpr Vec2 kTickAt{0.86f, 0.86f};  // of the category button: its top-right corner
constexpr float kTickPop = 0.25f;

// Items 1, 3, 5, 7 and 9 are the ones a locked category holds back; the even five are free from
// the start.
bool isOddItem(int item) {
    return item % 2 == 1;
}
}  // namespace

// Copies the whole placement, so a child given panel coordinates lands where it would on the panel
// itself. The size matters as much as the position, because the anchor is a fraction of it. The
// panel must already have a parent.
Node* addListHolder(Sprite* panel) {
    Node* holder = Node::create();
    holder->setContentSize(panel->contentSize());
    holder->setAnchorPoint(panel->anchorPoint());
    holder->setPosition(panel->position());
    holder->setScale(panel->scaleX(), panel->scaleY());
    holder->setRotation(panel->rotation());
    panel->parent()->addChild(holder, panel->localZOrder());
    return holder;
}

// The initialisers read options_, not the parameter, which has been moved from by then; this
// relies on options_ being declared before category_. With no categories the current number is 0.
// Every item counts as closed until addScroll applies the lock rule.
ItemPanel::ItemPanel(ItemPanelOptions options)
    : options_(std::move(options)),
      category_(options_.categories.empty() ? 0 : options_.categories.front().number),
      open_(kItemLockSlots, false) {}

// Category 3, item 7 gives 307. Items run from 1 to 10, so neighbouring categories never share an
// index; the result must stay below kItemLockSlots, as open_ is read without a bounds check.
std::size_t ItemPanel::lockIndex(int category, int item) {
    return static_cast<std::size_t>(category * 100 + item);
}

Button* ItemPanel::addCategoryButton(Node* parent, const std::string& image, Vec2 at, int tag) {
    Button* button = Button::create({.normal = image});
    button->setTouchEnabled(true);
    button->setTag(tag);
    button->setZoomScale(kNoZoom);
    button->setSwallowTouches(options_.list.swallowTouches);
    button->setPosition(at);
    // The handler holds a pointer to the panel, so the panel has to live as long as its buttons
    // do.
    button->setTouchHandler([this](Button* sender, TouchPhase phase) {
        if (phase == TouchPhase::Ended) categoryTapped(*sender);
    });
    parent->addChild(button);
    categoryButtons_.push_back(button);
    return button;
}

// Takes a snapshot of the locks into open_, then builds the list from it. A later change to
// isMyLock reaches the panel only through pollReward, which writes both.
void ItemPanel::addScroll() {
    for (const ItemCategory& c : options_.categories) {
        const bool unlocked = !c.lockable || isMyLock[lockSlot(c.number)];
        for (int item = 1; item <= kItemsPerCategory; ++item) {
            open_[lockIndex(c.number, item)] = unlocked || !isOddItem(item);
        }
    }

    const ItemListLayout& layout = options_.list;
    list_ = ScrollView::create();
    list_->setContentSize(layout.view);
    list_->setPosition(layout.position);
    list_->setBounceEnabled(layout.bounce);
    list_->setTouchEnabled(true);
    list_->setInnerContainerSize(layout.inner);
    list_->setScrollBarEnabled(false);
    list_->setSwallowTouches(layout.swallowTouches);
    layout.parent->addChild(list_);
    if (options_.scrollOnBuild) scrollUpAfter(options_.motion.openDelay);

    for (int item = 1; item <= kItemsPerCategory; ++item) {
        Button* thumb = Button::create({.normal = options_.thumbnail(category_, item)});
        thumb->setTouchEnabled(true);
        thumb->setTag(item);
        thumb->setContentSize({layout.view.width, layout.rowHeight});
        // The handler passes only the button: the item comes from its tag and the category is read
        // at the tap, so a refill can change the images and keep the handlers.
        thumb->setTouchHandler([this](Button* sender, TouchPhase phase) {
            if (phase == TouchPhase::Ended) itemTapped(*sender);
        });
        thumb->setPosition(rowPosition(item));
        thumb->setZoomScale(kNoZoom);
        thumb->setSwallowTouches(layout.swallowTouches);
        list_->addChild(thumb);
        // Open items get a badge too, shrunk to nothing, so that a later category can show it by
        // scale alone.
        Sprite* badge =
            createSprite(thumb, "WatchVideo.png", {layout.view.width / 2, layout.rowHeight / 2});
        if (isItemOpen(category_, item)) badge->setScale(0);
        thumbs_[slot(item)] = thumb;
        badges_[slot(item)] = badge;
    }
}

// Rows count upward from item 1: with firstRow 100 and rowStep 160, item 3 is centred at y 420.
Vec2 ItemPanel::rowPosition(int item) const {
    const ItemListLayout& layout = options_.list;
    return {layout.view.width / 2, layout.firstRow + layout.rowStep * static_cast<float>(item - 1)};
}

// The wait runs on the scene rather than the list, so it is independent of the list's own slide
// sequence. The list must exist before this is called.
void ItemPanel::scrollUpAfter(float delay) {
    list_->scrollToBottom(options_.motion.jump, false);
    ScrollView* view = list_;
    const float scrollUp = options_.motion.scrollUp;
    options_.scene->runAction(Sequence::create(
        DelayTime::create(delay),
        CallFunc::create([view, scrollUp] { view->scrollToTop(scrollUp, false); })));
}

// --- Switching category ---

bool ItemPanel::blocksTaps(const Button& button) const {
    // A button still running an action, such as its pulse, ignores further taps, and an open popup
    // blocks the whole panel.
    return button.numberOfRunningActions() != 0 || options_.scene->childByTag(kPopupTag);
}

void ItemPanel::categoryTapped(Button& button) {
    if (blocksTaps(button)) return;
    if (button.tag() == category_ && !options_.reloadSameCategory) return;
    SimpleEffect(&button);
    tapSound();
    // With the hook set, category_ is left alone here; the scene has to call setCategory or
    // slideTo for the list to follow.
    if (options_.showCategory) {
        options_.showCategory(button.tag());
    } else {
        slideTo(button.tag());
    }
}

// The category changes at once, the images only when the list is out. With the default times the
// refill comes at 0.5 s, the list is back at 1 s and starts scrolling up at 1.1 s. The two moves
// are equal and opposite, so the list ends where it began.
void ItemPanel::slideTo(int category) {
    category_ = category;
    const ItemListMotion& m = options_.motion;
    list_->runAction(Sequence::create(MoveBy::create(m.slideTime, {m.slideBy, 0}),
                                      CallFunc::create([this] { refillWhileAway(); }),
                                      DelayTime::create(m.slidePause),
                                      MoveBy::create(m.slideTime, {-m.slideBy, 0})));
}

void ItemPanel::refillWhileAway() {
    list_->scrollToBottom(options_.motion.jump, false);
    setButtons();
    scrollUpAfter(options_.motion.refillDelay);
}

// Badges are placed in a second pass, from sizes read after the new images and the scene's hook
// have been applied. A thumbnail 150 high puts its badge at 37.5, or at 75 for the centre.
void ItemPanel::setButtons() {
    for (int item = 1; item <= kItemsPerCategory; ++item) {
        Button& thumb = *thumbs_[slot(item)];
        thumb.loadTextureNormal(options_.thumbnail(category_, item));
        if (options_.dressThumbnail) options_.dressThumbnail(thumb, category_, item);
    }
    showBadges();
    const float badgeY = options_.badgeLowAfterRefill ? kBadgeLowY : kBadgeMidY;
    for (int item = 1; item <= kItemsPerCategory; ++item) {
        const Size size = thumbs_[slot(item)]->contentSize();
        badges_[slot(item)]->setPosition(size.width / 2, size.height * badgeY);
    }
}

void ItemPanel::showBadges() {
    for (int item = 1; item <= kItemsPerCategory; ++item) {
        badges_[slot(item)]->setScale(isItemOpen(category_, item) ? 0.0f : 1.0f);
    }
}

// --- Choosing an item ---

void ItemPanel::itemTapped(Button& thumb) {
    if (blocksTaps(thumb)) return;
    const int item = thumb.tag();
    // Asked before the lock test, so a tap the scene refuses never opens the grown-up gate.
    if (options_.acceptsTap && !options_.acceptsTap(item)) return;
    if (!isItemOpen(category_, item)) {
        askForVideo();
        return;
    }
    options_.choose(thumb, item);
}

void ItemPanel::askForVideo() {
    // The request is made only when the gate calls back. A second request while the poll is
    // scheduled shares it.
    GrownUpGate::open(options_.scene, [this] {
        reward_.ask();
        if (reward_.isWaiting() && !options_.scene->isScheduled(kRewardPoll)) {
            options_.scene->schedule([this](float) { pollReward(); }, kRewardPoll);
        }
    });
}

// The panel's reward goes to the category on show when it arrives, whichever item asked for it.
void ItemPanel::pollReward() {
    if (!reward_.collect()) return;
    // The global flag opens the category for panels built later; open_ must be filled as well,
    // because this panel's taps and badges read only that.
    isMyLock[lockSlot(category_)] = true;
    for (int item = 1; item <= kItemsPerCategory; ++item) open_[lockIndex(category_, item)] = true;
    showBadges();
}

// --- Completion ---

void ItemPanel::markChosen(int category) {
    // Read before the flag is set, otherwise no choice would count as the first and no tick would
    // appear. The category must be from 0 to 99, the size of done_.
    const bool first = !isCategoryDone(category);
    done_[static_cast<std::size_t>(category)] = true;
    if (first && options_.ticks) showTick(category);
}

void ItemPanel::showTick(int category) {
    // Each button carrying this tag gets a tick; a category without a button is still marked done.
    for (Button* button : categoryButtons_) {
        if (button->tag() != category) continue;
        const Size size = button->contentSize();
        Sprite* tick =
            createSprite(button, kTickImage, {kTickAt.x * size.width, kTickAt.y * size.height});
        tick->setScale(0);
        tick->runAction(EaseExponentialOut::create(ScaleTo::create(kTickPop, 1)));
    }
}

// Marks first and tests afterwards, so the choice that completes the last category counts. Only
// the categories in the options are required.
void ItemPanel::markDone(int category) {
    markChosen(category);
    const bool allDone =
        std::all_of(options_.categories.begin(), options_.categories.end(),
                    [this](const ItemCategory& c) { return isCategoryDone(c.number); });
    if (!allDone || celebrationArmed_) return;
    // Set before the delay starts, so further choices during the wait cannot queue a second
    // celebration.
    celebrationArmed_ = true;
    options_.scene->runAction(
        Sequence::create(DelayTime::create(options_.celebrationDelay), CallFunc::create([this] {
                             if (options_.beforeCelebration) options_.beforeCelebration();
                             playCompletion(options_.scene, options_.hud);
                         })));
}
