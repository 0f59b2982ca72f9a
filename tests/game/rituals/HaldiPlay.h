// Moves through the haldi scenes for tests: finding their sprites, making the paste, and
// painting over the bride's check points with the spreader or the towel.
#pragma once

#include <engine/Geometry.h>
#include <game/GameHarness.h>

#include <span>
#include <string>

namespace engine {
class Button;
class Node;
class Sprite;
}  // namespace engine

namespace haldi_test {

using engine::Vec2;

// The sprite of the image whose position is nearest to `near` (panel icons and the copies of
// them share images).
engine::Sprite* spriteNear(const game_test::GameHarness& game, const std::string& file, Vec2 near);
int timesPlayed(const game_test::GameHarness& game, const std::string& effect);
bool isPlaying(const game_test::GameHarness& game, const std::string& effect);

// Where the maker's panel tools rest, and where a drag drops them into the bowl.
constexpr Vec2 kPanelTool[] = {{80, 520}, {80, 340}, {80, 160}};
constexpr Vec2 kOverBowl{512, 400};  // the finger; the copy floats 100 above it
constexpr Vec2 kSpoonInBowl{592, 518};

// Drops the three tools in turn (waiting out each pour) and leaves the spoon in the bowl.
void prepareBowl(game_test::GameHarness& game);
// From the spoon in the bowl: stirs until the haldi application is running.
void stirToHandOver(game_test::GameHarness& game);

// The bride's 26 check points, in the order the scene tests them.
extern const Vec2 kDummyPoints[26];
constexpr Vec2 kSpreaderIcon{87, 533};
constexpr Vec2 kTowelIcon{66, 352};
constexpr Vec2 kSpreaderStamp{-35, -50};  // from the finger
constexpr Vec2 kTowelStamp{0, 40};

// One move per point, each ending with the tool's stamp on it (the tool already held).
void paintOver(game_test::GameHarness& game, std::span<const Vec2> points, Vec2 stampOffset);
// From the plain bride, once the tools are in: the spreader and the towel, until the item list
// has come in.
void paintAndWipe(game_test::GameHarness& game);

// The category buttons once they have come in, by category 4..6.
constexpr Vec2 kCategoryButton[] = {{63, 509}, {62, 376}, {62, 214}};
constexpr double kListSwitch = 2.7;  // out, refilled, back in, and scrolled up
// The item list's thumbnail of an item (1..10) of the category on show.
engine::Button* thumbnail(const game_test::GameHarness& game, int item);
// Taps the middle of a node, wherever it sits in the scene.
void tapNode(game_test::GameHarness& game, const engine::Node* node);
// Shows the category (unless it is on show) and taps the item.
void chooseItem(game_test::GameHarness& game, int category, int item);

// From the maker's first frame: the paste, the painting and an item of each category, until
// the level is complete.
void playLevel(game_test::GameHarness& game);

}  // namespace haldi_test
