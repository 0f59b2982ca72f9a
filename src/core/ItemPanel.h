// ItemPanel: how the item-choosing scenes (dress-ups, makeup, ornaments, haldi items, mehndi
// designs, mandap, reception, photo shoot) offer their choices. The scene owns one as a member
// and configures it with its constants and hooks; the panel builds category buttons and the
// scrolling list of ten thumbnails with lock badges, keeps the lock rule, asks for a video on a
// locked item and unlocks the category when the reward arrives (polled per frame), switches
// categories with the list's slide and refill, and arms the scene's one celebration once every
// category has been used; each used category's button wears a tick. What a choice does to the
// picture stays in the scene (`choose`). Positions are design-space points in the parent named;
// times are seconds.
#pragma once

#include <engine/Button.h>
#include <engine/Geometry.h>

#include "platform/RewardRequests.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class ScrollView;
class Sprite;
}  // namespace engine
class CommonClass;

constexpr int kItemsPerCategory = 10;

// A category's number is global to the game: the SetItem slot of the dress-ups and the second
// half of the isMyLock index (lockSlot).
struct ItemCategory {
    int number = 0;
    bool lockable = true;  // odd items stay locked until a rewarded video unlocks the category
};

// Where the list sits and how its ten rows are spaced. Item 1 is the bottom row.
struct ItemListLayout {
    engine::Node* parent = nullptr;  // the list panel, or the scene layer for a free list
    engine::Vec2 position{};         // the view's bottom-left corner in the parent
    engine::Size view{};
    engine::Size inner{};  // the scrolled container
    float firstRow = 0;    // y of item 1's centre in the container
    float rowStep = 0;
    float rowHeight = 150;  // a thumbnail's touch height; its width is the view's
    bool bounce = false;
    // For the list, its thumbnails and the category buttons. Off (most scenes): the scene's own
    // listener and the HUD see every touch too.
    bool swallowTouches = false;
};

// The list's moves.
struct ItemListMotion {
    float jump = 0.005f;       // to the bottom, before each scroll up
    float openDelay = 0.3f;    // after the list is built, before it first scrolls up
    float scrollUp = 1.0f;     // to the top, showing the items pass
    float slideBy = 500;       // a category switch moves the list out to the right by this
    float slideTime = 0.5f;    // each way
    float slidePause = 0;      // out of sight after the refill, before coming back
    float refillDelay = 0.6f;  // after a refill, before the scroll up
};

struct ItemPanelOptions {
    engine::Node* scene = nullptr;  // the scene layer: actions, the popup test, celebrations
    CommonClass* hud = nullptr;     // completed by the celebration (needed once markDone is used)
    std::vector<ItemCategory> categories{};  // the first one is on the list at the start
    ItemListLayout list{};
    ItemListMotion motion{};
    bool scrollOnBuild = true;  // the list scrolls up once when built (else the scene moves it)

    // Required. The thumbnail image of an item (1..10) of a category.
    std::function<std::string(int category, int item)> thumbnail{};
    // Called for each thumbnail once a refill has loaded its image: the scene's scale or nudge.
    std::function<void(engine::Button& thumb, int category, int item)> dressThumbnail{};
    // Where a refill puts the badges: a quarter up the thumbnail (most scenes), or its centre.
    bool badgeLowAfterRefill = true;

    // A tap on the button of the category on show is ignored, unless this is set (the list then
    // slides and reloads the same items).
    bool reloadSameCategory = false;
    // A category button was tapped (after its guards, pulse and tap sound). Unset: the list takes
    // the tag as its category and slides out, refills and comes back.
    std::function<void(int tag)> showCategory{};

    // Runs first on each item tap that passed the guards; false ignores the tap.
    std::function<bool(int item)> acceptsTap{};
    // Required. An open item was tapped: the scene's choice, with its own pulse and sounds.
    std::function<void(engine::Button& thumb, int item)> choose{};

    // Seconds from the last category's first use to the celebration.
    float celebrationDelay = 1;
    // Runs just before the celebration.
    std::function<void()> beforeCelebration{};
    // A small tick pops up on a category's button once a choice was made in it, and stays for
    // the visit.
    bool ticks = true;
};

// A bare node standing where `panel` stands, beside it in its parent: the list's parent for a
// panel drawn once with the still art under it (the panel's art then has no children, while
// the list slides and scrolls in the node over it).
engine::Node* addListHolder(engine::Sprite* panel);

class ItemPanel {
public:
    // Nothing is built yet: add the category buttons, then addScroll.
    explicit ItemPanel(ItemPanelOptions options);
    ItemPanel(const ItemPanel&) = delete;
    ItemPanel& operator=(const ItemPanel&) = delete;

    // --- Building ---
    // A category button from the image at `at` in parent, tag = the category number (or the
    // scene's own tag, e.g. 0 for a close button). Its taps go through the category guards.
    engine::Button* addCategoryButton(engine::Node* parent, const std::string& image,
                                      engine::Vec2 at, int tag);
    // Applies the lock rule and builds the list of the current category's ten thumbnails, each
    // with its badge at its centre; then the list scrolls up once (scrollOnBuild).
    void addScroll();

    // --- The list ---
    // CategoryNo: the category whose items the list shows.
    int category() const { return category_; }
    void setCategory(int category) { category_ = category; }
    // The switch of the category buttons: the list slides out, refills and comes back.
    void slideTo(int category);
    // Reloads the ten thumbnails and badges of the current category in place.
    void setButtons();
    // Jumps to the bottom and, after `delay`, scrolls up through the items.
    void scrollUpAfter(float delay);
    engine::ScrollView* list() const { return list_; }
    // Where an item's row was built in the list's container.
    engine::Vec2 rowPosition(int item) const;

    // --- Locks and completion ---
    // isItemOpen: the item is free to use in this visit.
    bool isItemOpen(int category, int item) const { return open_[lockIndex(category, item)]; }
    // isCategoryDone: an item of the category was applied in this visit.
    bool isCategoryDone(int category) const { return done_[static_cast<std::size_t>(category)]; }
    // An item of the category was applied: the category counts as done and its button shows
    // its tick. Once every category is done the celebration runs, once per visit,
    // celebrationDelay later.
    void markDone(int category);
    // The same for a scene that celebrates by its own rule: done and ticked, no celebration.
    void markChosen(int category);

private:
    static std::size_t slot(int item) { return static_cast<std::size_t>(item - 1); }
    static std::size_t lockIndex(int category, int item);

    void categoryTapped(engine::Button& button);
    void itemTapped(engine::Button& thumb);
    bool blocksTaps(const engine::Button& button) const;
    void askForVideo();
    void pollReward();
    void refillWhileAway();
    void showBadges();
    void showTick(int category);

    ItemPanelOptions options_;
    int category_ = 0;
    engine::ScrollView* list_ = nullptr;
    std::array<engine::Button*, kItemsPerCategory> thumbs_{};
    std::array<engine::Sprite*, kItemsPerCategory> badges_{};
    std::vector<engine::Button*> categoryButtons_;
    std::vector<bool> open_;  // by category * 100 + item
    std::array<bool, 100> done_{};
    bool celebrationArmed_ = false;
    RewardRequester reward_;  // the videos this panel asked for
};
