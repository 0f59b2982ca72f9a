// Test moves through the haldi scenes.
#include "HaldiPlay.h"

#include <engine/Button.h>
#include <engine/Sprite.h>

#include <algorithm>

namespace haldi_test {

using engine::Button;
using engine::Node;
using engine::Sprite;

const Vec2 kDummyPoints[26] = {
    {491, 638}, {536, 638}, {512, 614}, {512, 576}, {491, 545}, {530, 543}, {548, 580},
    {417, 419}, {418, 385}, {437, 346}, {451, 293}, {605, 425}, {602, 390}, {585, 350},
    {563, 286}, {456, 147}, {461, 119}, {450, 84},  {474, 68},  {446, 53},  {554, 146},
    {565, 120}, {548, 99},  {571, 81},  {543, 68},  {569, 55},
};

Sprite* spriteNear(const game_test::GameHarness& game, const std::string& file, Vec2 near) {
    return game.spriteNear(file, near);
}

int timesPlayed(const game_test::GameHarness& game, const std::string& effect) {
    return game.audio.timesPlayed(effect);
}

bool isPlaying(const game_test::GameHarness& game, const std::string& effect) {
    const auto playing = game.audio.effectsPlaying();
    // An effect counts only while it is in the list of those sounding now; timesPlayed also counts
    // finished ones.
    return std::find(playing.begin(), playing.end(), effect) != playing.end();
}

void prepareBowl(game_test::GameHarness& game) {
    for (int pour = 0; pour < 2; ++pour) {
        game.press(game_test::leftPinned(kPanelTool[pour]));
        game.move(kOverBowl);
        game.release(kOverBowl);
        game.wait(4.6);  // the pour, the fly-back and the touch lock
    }
    // The third tool stays out of the loop because no wait follows it: the caller goes straight on
    // to the spoon.
    game.press(game_test::leftPinned(kPanelTool[2]));
    game.move(kOverBowl);
    game.release(kOverBowl);
}

void stirToHandOver(game_test::GameHarness& game) {
    game.press(kSpoonInBowl);
    // Even steps go to x 600 and odd ones to 440, so each move after the first covers 160. Step
    // 150 is even and ends at 600, where the finger is then released without a further stroke.
    for (int i = 0; i < 151; ++i) game.move({i % 2 ? 440.0f : 600.0f, 518});
    game.release({600, 518});
    game.wait(1.3);  // the spoon flies back, one second's rest, then the hand-over
}

void paintOver(game_test::GameHarness& game, std::span<const Vec2> points, Vec2 stampOffset) {
    // The stamp sits at finger plus offset, so the offset is taken away: for the point (491, 638)
    // and the spreader's (-35, -50) the finger goes to (526, 688).
    for (Vec2 p : points) game.move(p - stampOffset);
}

void paintAndWipe(game_test::GameHarness& game) {
    const std::span<const Vec2> points(kDummyPoints);
    game.press(game_test::leftPinned(kSpreaderIcon));
    paintOver(game, points.first(22), kSpreaderStamp);
    // Index 21 is the last of the 22 points painted, so the release happens where the last move
    // ended. The towel below covers 24 points and ends on index 23; change each count and index
    // together.
    game.release(points[21] - kSpreaderStamp);
    game.wait(0.3);
    game.press(game_test::leftPinned(kTowelIcon));
    paintOver(game, points.first(24), kTowelStamp);
    game.release(points[23] - kTowelStamp);
    game.wait(0.25 + 0.5 + 1.7);  // fly-back, rest, then the list slides in and scrolls up
}

Button* thumbnail(const game_test::GameHarness& game, int item) {
    return static_cast<Button*>(game.find([item](Node& n) {
        auto* b = dynamic_cast<Button*>(&n);
        // The tag alone is not enough, so the image name must match as well. The result is null
        // when no button fits.
        return b && b->tag() == item && b->normalImage().starts_with("HaldThumb");
    }));
}

void tapNode(game_test::GameHarness& game, const Node* node) {
    // The bounding box is in the parent's space, while tap takes the layer's, so the centre goes
    // through world space. The node needs a parent.
    const Vec2 world = node->parent()->convertToWorldSpace(node->boundingBox().center());
    game.tap(game.layer()->convertToNodeSpace(world));
}

void chooseItem(game_test::GameHarness& game, int category, int item) {
    // Any thumbnail's image name tells which category is on show, so the list must already hold
    // this item number.
    if (!thumbnail(game, item)->normalImage().starts_with("HaldThumb" + std::to_string(category))) {
        game.tap(game_test::leftPinned(kCategoryButton[category - 4]));
        game.wait(kListSwitch);
    }
    // Looked up again, since switching the category refills the list.
    tapNode(game, thumbnail(game, item));
}

void playLevel(game_test::GameHarness& game) {
    prepareBowl(game);
    stirToHandOver(game);
    game.wait(0.6);  // the tools slide in
    paintAndWipe(game);
    chooseItem(game, 4, 10);
    chooseItem(game, 5, 10);
    chooseItem(game, 6, 8);
    game.wait(1.1);
}

}  // namespace haldi_test
