// Test moves through the mehndi scenes.
#include "MehndiPlay.h"

#include "HaldiPlay.h"

#include <engine/Button.h>

namespace mehndi_test {

using engine::Button;
using engine::Node;

// clang-format off
const Vec2 kHandPoints[34] = {
    {272, 552}, {328, 620}, {328, 620}, {366, 656}, {435, 648}, {478, 494},
    {496, 584}, {604, 560}, {700, 530}, {700, 662}, {802, 560}, {284, 471},
    {338, 387}, {368, 495}, {416, 393}, {638, 495}, {800, 489}, {431, 147},
    {413, 177}, {377, 189}, {431, 213}, {371, 243}, {407, 243}, {659, 155},
    {617, 197}, {701, 215}, {605, 257}, {713, 287}, {629, 317}, {677, 353},
    {761, 353}, {605, 373}, {674, 430}, {752, 434},
};
// The order counts, because traceDryRubWash takes the points from the front: of these 37 the last
// six, from {569, 390} on, stay untraced.
const Vec2 kFootPoints[37] = {
    {325, 266}, {351, 253}, {382, 241}, {424, 229}, {467, 241}, {439, 307},
    {385, 325}, {463, 355}, {337, 391}, {409, 397}, {373, 445}, {427, 463},
    {325, 481}, {385, 511}, {337, 523}, {451, 529}, {409, 559}, {355, 565},
    {439, 601}, {391, 607}, {355, 643}, {415, 685}, {587, 672}, {665, 672},
    {587, 600}, {671, 564}, {611, 546}, {563, 510}, {647, 474}, {587, 450},
    {689, 432}, {569, 390}, {671, 372}, {611, 342}, {551, 277}, {607, 278},
    {701, 276},
};
// clang-format on

std::span<const Vec2> checkPoints(bool hand) {
    // The tables differ in length, so each goes out as a span that carries its own size; the
    // arrays are static and outlive the call.
    if (hand) return kHandPoints;
    return kFootPoints;
}

Button* thumbnail(const game_test::GameHarness& game, const std::string& prefix, int item) {
    // The tag gives the item and the prefix the list, since item 10 occurs in several lists. The
    // predicate admits only Buttons, which is what makes the static_cast valid.
    return static_cast<Button*>(game.find([&prefix, item](Node& n) {
        auto* b = dynamic_cast<Button*>(&n);
        return b && b->tag() == item && b->normalImage().starts_with(prefix);
    }));
}

void tapItem(game_test::GameHarness& game, const std::string& prefix, int item) {
    haldi_test::tapNode(game, thumbnail(game, prefix, item));
}

void pick(game_test::GameHarness& game, int tool) {
    game.press(game_test::leftPinned(kToolIcon[tool - 1]));
}

void probeAt(game_test::GameHarness& game, int tool, Vec2 probe) {
    // Works back from the wanted test point to the finger: for tool 1 and the point (272, 552) the
    // finger goes to (272 + 20, 552 - 90) = (292, 462).
    game.move(probe - kProbeOffset[tool - 1]);
}

void trace(game_test::GameHarness& game, std::span<const Vec2> points) {
    for (Vec2 p : points) probeAt(game, 1, p);
}

void rubToFinish(game_test::GameHarness& game, int tool) {
    // x alternates between 400 and 401, so that each move ends somewhere other than the one before
    // while staying in the same zone.
    for (int i = 0; i < kMovesToFinish; ++i)
        probeAt(game, tool, {400.0f + static_cast<float>(i % 2), 400});
}

void traceDryRubWash(game_test::GameHarness& game, bool hand) {
    const std::span<const Vec2> points = checkPoints(hand);
    pick(game, 1);
    // Six points may stay untouched when the cone finishes: 34 - 6 = 28 for the hand, 37 - 6 = 31
    // for the foot.
    trace(game, points.first(points.size() - 6));
    game.release({500, 300});
    game.wait(kToolSwitch);
    for (int tool = 2; tool <= 4; ++tool) {
        pick(game, tool);
        rubToFinish(game, tool);
        game.release({500, 300});
        // After tool 4 there is no next tool to wake but a change of scene, hence the longer wait.
        game.wait(tool < 4 ? kToolSwitch : kToOrnaments);
    }
}

std::string designThumbs(bool hand) {
    return hand ? "HMThumb" : "LMThumb";
}

std::string ornamentThumbs(bool hand, int category) {
    // The category is a single digit, so no category's prefix is the start of another's.
    return (hand ? "HOThumb" : "LOThumb") + std::to_string(category);
}

void chooseDesign(game_test::GameHarness& game, bool hand, int item) {
    tapItem(game, designThumbs(hand), item);
    game.tapSprite("uiNext.png");
    game.step();
}

void wearOrnaments(game_test::GameHarness& game, bool hand) {
    // The category buttons' heights, by limb and category 1..3 (x: 65 − iDiffX).
    constexpr float kCategoryY[2][3] = {{580, 190, 385}, {580, 200, 390}};
    game.wait(kListSettled);
    for (int category = 1; category <= 3; ++category) {
        // Category 1 is on show when the scene opens, so only 2 and 3 need their button and the
        // wait for the list.
        if (category > 1) {
            // The bool picks the row, foot 0 and hand 1: the hand's category 3 is tapped at y 390,
            // the foot's at 385.
            game.tap(game_test::leftPinned({65, kCategoryY[hand][category - 1]}));
            game.wait(kListSwitch);
        }
        tapItem(game, ornamentThumbs(hand, category), 10);
        game.wait(0.45);
    }
    game.wait(1.1);  // a second after the third category
}

void playLevel(game_test::GameHarness& game, bool hand) {
    // chooseDesign expects a list that has already scrolled up and does not wait for it, whereas
    // wearOrnaments does its own waiting.
    game.wait(kListSettled);
    chooseDesign(game, hand, 10);
    traceDryRubWash(game, hand);
    wearOrnaments(game, hand);
}

}  // namespace mehndi_test
