// Test moves through the item-panel scenes.
#include "DressupPlay.h"

#include <engine/Button.h>
#include <engine/ScrollView.h>
#include <engine/Sprite.h>

#include <algorithm>

namespace dressup_test {

using engine::Button;
using engine::Node;
using engine::ScrollView;
using engine::Vec2;
using game_test::GameHarness;

namespace {
// The scene's only item list (the reception's and the photo shoot's).
ScrollView* onlyList(const GameHarness& game) {
    return game.findType<ScrollView>();
}

// Brings the item into the list's window and taps it; then its pulse.
void choose(GameHarness& game, ScrollView* list, int item) {
    Button* thumb = entry(list, item);
    // Gives up silently when the item is missing or cannot be reached; the test then notices
    // through its own expectations about the result.
    if (!thumb || !dragIntoView(game, list, thumb)) return;
    tapAt(game, thumb);
    game.wait(kPulse);
}

// Callers look the list up again after this wait and do not keep a pointer from before the switch.
void switchTo(GameHarness& game, const std::string& button) {
    game.tapSprite(button);
    game.wait(kSwitched);
}
}  // namespace

// Finds a list by its panel's image in two layouts: the list is a child of the panel sprite, or
// the list's parent lies beside a panel sprite at exactly the same position. Null when neither
// matches.
ScrollView* itemList(const GameHarness& game, const std::string& panelImage) {
    const auto isPanel = [&panelImage](const Node* n) {
        const auto* panel = dynamic_cast<const engine::Sprite*>(n);
        return panel && panel->fileName() == panelImage;
    };
    // The cast is sound because the predicate accepts only scroll views, and a null result stays
    // null.
    return static_cast<ScrollView*>(game.find([&isPanel](Node& n) {
        const Node* parent = n.parent();
        if (!dynamic_cast<ScrollView*>(&n) || !parent) return false;
        if (isPanel(parent)) return true;
        if (!parent->parent()) return false;
        const auto& beside = parent->parent()->children();
        return std::any_of(beside.begin(), beside.end(), [&](const Node* panel) {
            return isPanel(panel) && panel->position() == parent->position();
        });
    }));
}

// Looks only at direct children of the inner container and returns the first with the tag. The
// cast relies on tagged entries being buttons. A null list gives null, so a failed itemList can be
// passed straight in.
Button* entry(const ScrollView* list, int tag) {
    if (!list) return nullptr;
    for (Node* n : list->innerContainer()->children()) {
        if (n->tag() == tag) return static_cast<Button*>(n);
    }
    return nullptr;
}

// Only the centre counts, so an item cut off at the edge still passes; that is enough, as tapAt
// aims at the centre.
bool inView(const ScrollView* list, const Node* node) {
    const Vec2 centre{node->contentSize().width / 2, node->contentSize().height / 2};
    return list->viewContains(node->convertToWorldSpace(centre));
}

// Drags the list as a finger would, at most eight times, and returns whether the node's centre
// ended up in the window. The finger's path is in the scene layer's coordinates, which is what the
// harness takes.
bool dragIntoView(GameHarness& game, ScrollView* list, Node* node) {
    const Vec2 mid = game.layer()->convertToNodeSpace(
        list->convertToWorldSpace({list->contentSize().width / 2, list->contentSize().height / 2}));
    for (int tries = 0; tries < 8 && !inView(list, node); ++tries) {
        // An item whose lower edge is under the list's needs the content to move up, so the finger
        // goes up; any other item out of view is taken to be above.
        const bool below = node->convertToWorldSpace({}).y < list->convertToWorldSpace({}).y;
        const Vec2 step{0, below ? 150.0f : -150.0f};
        // Held still before the lift, so the list stops where the finger left it.
        game.press(mid - step);
        // i / 6 runs from 1/6 to 2, so twelve moves of 25 units carry the finger from mid - step
        // to mid + step, 300 in all, ending where it is lifted.
        for (float i = 1; i <= 12; ++i) game.move(mid - step + step * (i / 6));
        game.wait(0.3);
        game.release(mid + step);
        game.wait(0.5);
    }
    return inView(list, node);
}

// boundingBox is in the parent's space, so the centre goes through the parent to world and then
// into the layer, whose scale changes with the surface.
void tapAt(GameHarness& game, const Node* node) {
    const Vec2 world = node->parent()->convertToWorldSpace(node->boundingBox().center());
    game.tap(game.layer()->convertToNodeSpace(world));
}

// The tool must be dragged into view first, because tapSprite finds it by image and taps it where
// it stands.
void chooseMakeUpTool(GameHarness& game, int tool) {
    ScrollView* tools = itemList(game, "MVpanel.png");
    Button* button = entry(tools, tool);
    if (!button || !dragIntoView(game, tools, button)) return;
    game.tapSprite("MVtool" + std::to_string(tool) + ".png");
    game.wait(kSwitched);
}

const char* groomCategoryButton(int category) {
    switch (category) {
        case 13:
            return "BDtool2.png";
        case 14:
            return "BDtool3.png";
        default:
            return "BDtool1.png";
    }
}

const char* brideCategoryButton(int category) {
    switch (category) {
        case 8:
            return "MVtool8.png";
        case 9:
            return "MVtool9.png";
        case 10:
            return "MVtool10.png";
        default:
            return "DressTool1.png";
    }
}

// Category and item are joined without a separator: category 8, item 3 gives "MVthumb83.png", and
// category 10, item 8 gives "MVthumb108.png".
std::string brideThumbnail(int category, int item) {
    if (category == 11) return "DressThumb" + std::to_string(item) + ".png";
    return "MVthumb" + std::to_string(category) + std::to_string(item) + ".png";
}

// Tool 1 is not tapped, as its items are expected to be on show when the scene opens; each of the
// ten tools then gets item 10.
void playMakeUp(GameHarness& game) {
    for (int tool = 1; tool <= 10; ++tool) {
        if (tool != 1) chooseMakeUpTool(game, tool);
        choose(game, itemList(game, "MVpanel1.png"), 10);
    }
    game.wait(2.1);  // the celebration comes 2 s after the tenth tool
}

void dressBride(GameHarness& game) {
    // Items other than the makeup's 10: the one she wears already does not count.
    for (int category : {11, 8, 9, 10}) {
        // The dresses, category 11, come first because the scene is expected to open on them; the
        // other three need their button.
        if (category != 11) switchTo(game, brideCategoryButton(category));
        choose(game, onlyList(game), category == 11 ? 10 : 8);
    }
    game.wait(1.1);  // a second after the fourth category
}

void dressGroom(GameHarness& game) {
    constexpr int kChoice[] = {10, 8, 4};  // by category 12..14
    for (int category = 12; category <= 14; ++category) {
        // Category 12 needs no switch. The choices are indexed from it: 12 takes item 10, 13 takes
        // item 8 and 14 takes item 4.
        if (category != 12) switchTo(game, groomCategoryButton(category));
        choose(game, itemList(game, "DressPanel.png"), kChoice[category - 12]);
    }
    game.wait(1.1);  // a second after the third category
}

void dressStage(GameHarness& game) {
    constexpr int kChoice[] = {10, 8, 10};  // by category 1..3
    for (int category = 1; category <= 3; ++category) {
        if (category != 1) switchTo(game, "RVtool" + std::to_string(category) + ".png");
        choose(game, onlyList(game), kChoice[category - 1]);
    }
    game.wait(1.1);  // a second after the last category's first choice
}

// Chooses item 10 from the first list, then item 8 from the one behind the second button; onlyList
// is called again because the switch may have replaced the list.
void takePhotos(GameHarness& game) {
    choose(game, onlyList(game), 10);
    switchTo(game, "PStool2.png");
    choose(game, onlyList(game), 8);
    game.wait(0.8);
}

}  // namespace dressup_test
