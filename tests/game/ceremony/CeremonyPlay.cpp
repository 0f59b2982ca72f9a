// Test moves through the mandap decoration and the wedding rites.
#include "CeremonyPlay.h"

#include "core/Globals.h"
#include "core/Router.h"

#include <engine/Button.h>
#include <engine/ScrollView.h>
#include <engine/Skeleton.h>
#include <engine/Sprite.h>

#include <algorithm>

namespace ceremony_test {

using engine::Button;
using engine::Node;
using engine::Skeleton;
using engine::Sprite;
using game_test::GameHarness;

int timesPlayed(const GameHarness& game, const std::string& effect) {
    return game.audio.timesPlayed(effect);
}

void tapNode(GameHarness& game, const Node* node) {
    // A bounding box is in the parent's space, while tap() takes layer coordinates, so the centre
    // goes through world space. This also holds for a thumbnail inside a scrolled list. The node
    // must have a parent.
    const Vec2 world = node->parent()->convertToWorldSpace(node->boundingBox().center());
    game.tap(game.layer()->convertToNodeSpace(world));
}

// --- The mandap decoration ---

std::string thumbnailName(int category, int item) {
    // Category 21, item 10 gives MandapThumb110.png: the tool number 1 followed directly by the
    // item.
    return "MandapThumb" + std::to_string(category - 20) + std::to_string(item) + ".png";
}

Button* thumbnail(const GameHarness& game, int item) {
    // The list has to be open already, as the search result is used without a check. A tag that no
    // child carries gives null.
    auto* list = game.findType<engine::ScrollView>();
    for (Node* n : list->innerContainer()->children()) {
        if (n->tag() == item) return static_cast<Button*>(n);
    }
    return nullptr;
}

void openCategory(GameHarness& game, int category) {
    game.tapSprite("MandapTool" + std::to_string(category - 20) + ".png");
    game.wait(0.2 + 2 * kDrawer);  // the bar leaves, the list arrives and scrolls up
}

void closeList(GameHarness& game) {
    game.tapSprite("uiClose.png");
    game.wait(0.2 + kDrawer);
}

void decorate(GameHarness& game, int category, int item) {
    openCategory(game, category);
    // The thumbnail can be looked up only after its list has opened, so the pointer is not fetched
    // in advance.
    tapNode(game, thumbnail(game, item));
    game.wait(kPulse);
    closeList(game);
}

void decorateMandap(GameHarness& game) {
    for (int category = 21; category <= 24; ++category) decorate(game, category, 10);
    game.wait(1);  // a second after the fourth category
}

// --- The wedding rites ---

Skeleton* couple(const GameHarness& game) {
    return static_cast<Skeleton*>(game.find([](Node& n) {
        auto* s = dynamic_cast<Skeleton*>(&n);
        // The slot named 23 marks the couple among the scene's skeletons; a skeleton without data
        // is passed over.
        return s && s->data() && s->data()->findSlot("23") >= 0;
    }));
}

bool showsSlot(const GameHarness& game, const char* slot) {
    return couple(game)->findSlot(slot)->color.a > 0;
}

Vec2 pinned(Vec2 at) {
    return game_test::leftPinned(at);
}

void dropOn(GameHarness& game, Vec2 from, Vec2 target) {
    game.press(pinned(from));
    // For a target at (770, 318) the finger stops at (770, 268), below the floating copy. Only the
    // start is shifted with the panel; the target stays in scene coordinates.
    game.move(target - Vec2{0, 50});
    game.release(target - Vec2{0, 50});
}

void layOfferings(GameHarness& game) {
    struct Turn {
        Vec2 tool, target;
    };
    // Each of the four tools is used twice in a row, first on the right at about x 768, then on
    // the left at about 425.
    constexpr Turn kTurns[] = {
        {{60, 532}, {770, 318}}, {{60, 532}, {430, 329}}, {{60, 367}, {767, 320}},
        {{60, 367}, {427, 328}}, {{63, 220}, {768, 321}}, {{63, 220}, {426, 330}},
        {{60, 110}, {769, 325}}, {{60, 110}, {419, 330}},
    };
    for (const Turn& t : kTurns) dropOn(game, t.tool, t.target);
}

void reachFera(GameHarness& game) {
    game.wait(0.85);  // the first panel slides in
    dropOn(game, {60, 476}, {657, 308});
    dropOn(game, {60, 210}, {423, 307});
    game.wait(0.5 + 0.85);  // the panel leaves, the popup opens and its panel slides in
    layOfferings(game);
    game.wait(0.55 + 1.35);  // the popup leaves, the second panel comes
    dropOn(game, {80, 524}, {533, 317});
    game.tap(pinned({80, 399}));
}

void reachSindoor(GameHarness& game) {
    reachFera(game);
    game.wait(3.1);  // the rounds of the fire
    dropOn(game, {80, 275}, {424, 353});
    game.tap(pinned({80, 150}));
}

void performRites(GameHarness& game) {
    reachSindoor(game);
    // The stroke runs 76 units straight up and relies on the last tap of reachSindoor having
    // opened the sindoor.
    game.drag({530, 490}, {530, 566}, 40);
    game.wait(2.1);  // the closing, then the completion
}

}  // namespace ceremony_test
