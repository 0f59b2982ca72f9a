// Moves through the mehndi scenes for tests: choosing a design, the four tools of the tracing
// scene with the probe put where a move is to be tested, and the ornaments.
#pragma once

#include <engine/Geometry.h>
#include <game/GameHarness.h>

#include <span>

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace mehndi_test {

using engine::Vec2;

constexpr double kListSettled = 1.4;  // the list has scrolled up: items 8, 9 and 10 show
constexpr double kToolSwitch = 0.45;  // a finished tool flies home, the next one wakes
constexpr double kToOrnaments = 2.3;  // the shower finished: the ornament scene runs
constexpr double kListSwitch = 2.7;   // a category switch: out, refilled, back, scrolled up

// The cone's check points, in the order the scene tests them.
extern const Vec2 kHandPoints[34];
extern const Vec2 kFootPoints[37];
std::span<const Vec2> checkPoints(bool hand);

// The panel icons' centres on a 4:3 screen, by tool 1..4.
constexpr Vec2 kToolIcon[] = {{69, 596}, {68, 441}, {64, 328}, {60, 192}};
// Where each tool tests a move, from the finger (tool 1: its stamps).
constexpr Vec2 kProbeOffset[] = {{-20, 90}, {-210, -30}, {0, 50}, {-90, 20}};
constexpr int kMovesToFinish = 126;

// A thumbnail of the list on show, by the start of its image name and its item.
engine::Button* thumbnail(const game_test::GameHarness& game, const std::string& prefix, int item);
// Taps an item among the three that show once the list has scrolled up (8, 9 or 10).
void tapItem(game_test::GameHarness& game, const std::string& prefix, int item);

// Presses the icon of the tool; probes the tool's test point at `probe` with one move.
void pick(game_test::GameHarness& game, int tool);
void probeAt(game_test::GameHarness& game, int tool, Vec2 probe);
// One move of the cone onto each point, in order.
void trace(game_test::GameHarness& game, std::span<const Vec2> points);
// With the tool held: moves the test point inside a zone until the tool is finished.
void rubToFinish(game_test::GameHarness& game, int tool);

// From a new tracing scene: the cone over its 28 (hand) or 31 (foot) points, then the drier,
// the pad and the shower, until the ornament scene runs.
void traceDryRubWash(game_test::GameHarness& game, bool hand);

// The selection's design thumbnails and the ornaments' of a category (1..3), by limb.
std::string designThumbs(bool hand);
std::string ornamentThumbs(bool hand, int category);
// From the selection with its list up: taps the design and the next button; the tracing runs.
void chooseDesign(game_test::GameHarness& game, bool hand, int item);
// From a new ornament scene: item 10 of each category, until the level is complete.
void wearOrnaments(game_test::GameHarness& game, bool hand);
// From the selection's first frame: a design, the four tools and the ornaments, until the level
// is complete.
void playLevel(game_test::GameHarness& game, bool hand);

}  // namespace mehndi_test
