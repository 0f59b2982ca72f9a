// Moves through the mandap decoration and the wedding rites for tests: opening a level from a
// fresh launch, the drawer's categories and items, and the rites' drags and taps.
#pragma once

#include <engine/Geometry.h>
#include <game/GameHarness.h>

#include <memory>
#include <string>

namespace engine {
class Button;
class Skeleton;
class Sprite;
}  // namespace engine

namespace ceremony_test {

using engine::Size;
using engine::Vec2;

constexpr Size k4by3{1024, 768};
constexpr Size k16by9{1920, 1080};
constexpr Size kWide{2340, 1080};           // 19.5:9
constexpr double kHop = game_test::kAdHop;  // the loading scene, with an interstitial
using game_test::kSplash;
constexpr double kDrawer = 0.75;  // a drawer half leaves or arrives
constexpr double kListUp = 1.4;   // the list has scrolled to its top
constexpr double kPulse = 0.45;
constexpr const char* kCompletion = "Level_Complete_Done.mp3";

int timesPlayed(const game_test::GameHarness& game, const std::string& effect);
// Taps the middle of a node, wherever it sits in the scene.
void tapNode(game_test::GameHarness& game, const engine::Node* node);

// --- The mandap decoration ---
std::string thumbnailName(int category, int item);
// The list's thumbnail of an item (1..10).
engine::Button* thumbnail(const game_test::GameHarness& game, int item);
// Opens the category's list (from the bar), waiting until it has scrolled up.
void openCategory(game_test::GameHarness& game, int category);
void closeList(game_test::GameHarness& game);
// Opens the category, taps the item (7..10 show once the list is up) and closes the list.
void decorate(game_test::GameHarness& game, int category, int item);
// From the opened level 7: item 10 of every category, until the level is complete.
void decorateMandap(game_test::GameHarness& game);

// --- The wedding rites ---
// The couple at the mandap (the drummers are skeletons too).
engine::Skeleton* couple(const game_test::GameHarness& game);
bool showsSlot(const game_test::GameHarness& game, const char* slot);
// A panel place, x − iDiffX, as design x.
Vec2 pinned(Vec2 at);
// Presses on the tool at `from` (x − iDiffX), moves so that the copy floating 50 above the
// finger covers `target`, and releases.
void dropOn(game_test::GameHarness& game, Vec2 from, Vec2 target);
// The popup's eight turns, each laid on its target.
void layOfferings(game_test::GameHarness& game);
// From the opened level 9: every rite up to the fire's rounds, just begun.
void reachFera(game_test::GameHarness& game);
// From the opened level 9: every rite up to the sindoor, opened for its stroke.
void reachSindoor(game_test::GameHarness& game);
// From the opened level 9: every rite until the level is complete.
void performRites(game_test::GameHarness& game);

}  // namespace ceremony_test
