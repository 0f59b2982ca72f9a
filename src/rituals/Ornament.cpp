// The ornaments: the limb with its mehndi, the three ornament layers, and the item panel whose
// category sprites the scene hit-tests itself.
#include "rituals/Ornament.h"

#include "core/Celebration.h"
#include "core/CommonClass.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/IdleHint.h"
#include "core/Layout.h"
#include "core/PictureShare.h"
#include "core/SpokenLine.h"
#include "core/StillArt.h"
#include "rituals/MehndiLayout.h"

#include <engine/Button.h>
#include <engine/ScrollView.h>
#include <engine/Sprite.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
constexpr int kHudZ = 1000;
constexpr float kLevelButtonShift = 150;
constexpr float kShareShift = 100;  // right of the level button
// Zero is free for the nails because categories start at 1; addLimb must test for it before it
// takes layer - 1 as an index.
constexpr int kNails = 0;           // in a drawing order, beside categories 1..3

constexpr float kCategoryX = 65;  // − iDiffX

// Category and item are joined without a separator: "use", "HO", 2 and 3 give "HOuse23.png", and
// "use", "LO", 1 and 10 give "LOuse110.png". The std::string around kind is needed, since two char
// pointers can't be added.
std::string itemImage(const char* kind, const char* prefix, int category, int item) {
    return prefix + std::string(kind) + std::to_string(category) + std::to_string(item) + ".png";
}

// The hands or the feet: their ornaments' places, the order the limb's nails and ornaments
// draw in, and where things sit on the panel and burst.
struct Variant {
    const char* prefix;  // of the ornament images: "HOuse%d%d.png", "HOThumb…", "HOmain%d.png"
    // The number must name an existing image in all three categories, as each layer loads it at
    // the start.
    int firstItem;       // the item an ornament layer is made with (invisibly)
    std::array<Vec2, 3> ornamentAt;
    // Bottom first. Each of 0 to 3 must appear exactly once: a category left out would leave its
    // entry in ornaments null, and MainItemSelect would then use it.
    std::array<int, 4> drawOrder;  // after the limb, its mehndi and the nail mehndi
    std::array<float, 3> categoryY;
    std::array<std::array<Vec2, 2>, 3> sparkles;
};

// clang-format off
const Variant kHands{
    "HO", 1,
    {{{532, 366}, {545, 548}, {534, 139}}},
    {1, 2, 3, kNails},
    {580, 200, 390},
    {{{{{375, 365}, {690, 365}}}, {{{371, 540}, {702, 540}}}, {{{376, 139}, {691, 139}}}}},
};
// The feet draw their nails under all the ornaments and put category 2 on top of category 3, while
// the hands draw the nails last, over everything.
const Variant kFeet{
    "LO", 10,
    {{{510, 490}, {510, 213}, {509, 364}}},
    {kNails, 1, 3, 2},
    {580, 190, 385},
    {{{{{404, 501}, {622, 501}}}, {{{417, 217}, {610, 210}}}, {{{418, 366}, {605, 366}}}}},
};
// clang-format on

const Variant& variant() {
    return isHandMehndi ? kHands : kFeet;
}
}  // namespace

bool Ornament::init() {
    if (!GameLayer::init()) return false;
    playSceneMusic("Level1.mp3");
    chosenItem = {};
    hud = CommonClass::create();
    addChild(hud, kHudZ);
    Sprite* level = hud->levelButton;
    level->setPositionX(level->position().x + kLevelButtonShift);
    // The share button is placed from the level button after that one has moved, so it ends 150 +
    // 100 = 250 to the right of the level button's first place. Swapping the two steps would lose
    // the 150.
    hud->shareButton->setPosition(level->position().x + kShareShift, level->position().y);
    hud->shareButton->setScale(1);

    background = addMehndiRoom(this);
    addLimb();
    // The limb and its ornaments change only when the child picks one: one picture.
    std::vector<Node*> still{background};
    // addLimb must have filled limbSprites by now; its order, put after the background, is the
    // drawing order of the whole picture.
    still.insert(still.end(), limbSprites.begin(), limbSprites.end());
    drawOnce(still);
    addPanel();

    listenForTouches();
    setScale(iSx, iSy);
    sayOnce("Ornament");
    return true;
}

// Fills limbSprites bottom first, for both init's still picture and shareAction's capture. The
// ornament layers are also kept in ornaments by category, so a choice can reach its layer whatever
// its place in the drawing order.
void Ornament::addLimb() {
    const MehndiLimb& limb = mehndiLimb();
    const Variant& v = variant();
    limbSprites.push_back(createSprite(this, limb.body, limb.bodyAt));
    limbSprites.push_back(createSprite(this, limb.finalDesign(SelectedMehndi), limb.designAt));
    limbSprites.push_back(createSprite(this, limb.nailDesign, limb.nailDesignAt));
    for (int layer : v.drawOrder) {
        if (layer == kNails) {
            limbSprites.push_back(createSprite(this, limb.nails, limb.nailsAt));
            continue;
        }
        const auto slot = static_cast<std::size_t>(layer - 1);
        Sprite* ornament =
            createSprite(this, itemImage("use", v.prefix, layer, v.firstItem), v.ornamentAt[slot]);
        // A layer stays hidden until its category gets an item, so the picture it was made with
        // doesn't show as a choice.
        ornament->setOpacity(kHidden);
        ornaments[slot] = ornament;
        limbSprites.push_back(ornament);
    }
}

void Ornament::addPanel() {
    const Variant& v = variant();
    addMehndiSidePanel(this);
    Sprite* listPanel = addMehndiListPanel(this);
    for (std::size_t i = 0; i < categorySprites.size(); ++i) {
        categorySprites[i] =
            createSprite(this, std::string(v.prefix) + "main" + std::to_string(i + 1) + ".png",
                         {pinnedX(kCategoryX, Pin::Left), v.categoryY[i]});
        // Tags run from 1 to 3, matching the category numbers given to the panel below, while the
        // array counts from 0.
        categorySprites[i]->setTag(static_cast<int>(i) + 1);  // its category, for the hint
    }
    panel = std::make_unique<ItemPanel>(ItemPanelOptions{
        .scene = this,
        .hud = hud,
        .categories = {{1}, {2}, {3}},
        .list = mehndiList(listPanel),
        .thumbnail = [](int category,
                        int item) { return itemImage("Thumb", variant().prefix, category, item); },
        .choose = [this](Button& thumb, int item) { MainItemSelect(thumb, item); },
    });
    panel->addScroll();
    IdleHint::attach(hud, [this] { return itemPanelStep(*panel, this); });
}

// Works as a toggle on the category on show. With category 2, a first tap on item 5 stores 5 in
// slot 1 and shows it, a tap on item 7 replaces it, and a second tap on 7 stores 0 and hides the
// layer.
void Ornament::MainItemSelect(Button& thumb, int item) {
    const int category = panel->category();
    const auto slot = static_cast<std::size_t>(category - 1);
    tapSound();
    SimpleEffect(&thumb);
    if (chosenItem[slot] == item) {
        chosenItem[slot] = 0;
        ornaments[slot]->setOpacity(kHidden);
        // Taking an ornament off ends here, without sparkles or praise, and the category's done
        // mark is left as it was.
        return;
    }
    const Variant& v = variant();
    chosenItem[slot] = item;
    // The texture is set on every choice, because the layer may still hold its starting picture or
    // an item taken off earlier.
    ornaments[slot]->setTexture(itemImage("use", v.prefix, category, item));
    ornaments[slot]->setOpacity(kOpaque);
    sparkleAndPraise(this, {v.sparkles[slot][0], v.sparkles[slot][1]});
    panel->markDone(category);
}

// The share button is tested before the categories, and a touch it takes goes no further.
// Thumbnail taps don't pass through here but arrive by the choose callback.
bool Ornament::touchDown(Vec2 p) {
    if (hasPopup()) return true;
    if (takeShareTap(hud->shareButton, p)) {
        shareAction();
        return true;
    }
    for (std::size_t i = 0; i < categorySprites.size(); ++i) {
        const int category = static_cast<int>(i) + 1;
        Sprite* sprite = categorySprites[i];
        // A category is passed over when the touch misses it, when it is already on show, or while
        // the list still has an action running, so a new slide can't start in the middle of
        // another.
        if (!sprite->boundingBox().containsPoint(p) || category == panel->category() ||
            panel->list()->numberOfRunningActions() != 0) {
            continue;
        }
        tapSound();
        SimpleEffect(sprite);
        panel->slideTo(category);
        // One touch opens at most one category, even if two sprites' boxes overlap.
        break;
    }
    return true;
}

// The picture is built from the room and the limb's layers in drawing order; the panels, the
// category sprites and the hud are not in the list. Layers without an item are passed too, at
// hidden opacity.
void Ornament::shareAction() {
    std::vector<PictureLayer> picture{{background, 1.0f}};
    for (Sprite* s : limbSprites) picture.push_back({s});
    capturePicture(this, picture);
}
