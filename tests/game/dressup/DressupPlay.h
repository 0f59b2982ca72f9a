// Moves through the item-panel scenes for tests: finding a list and its thumbnails, dragging a
// thumbnail into the list's window, and each scene played from its settled first frame to its
// celebration.
#pragma once

#include <engine/Geometry.h>
#include <game/GameHarness.h>

#include <string>

namespace engine {
class Button;
class Node;
class ScrollView;
}  // namespace engine

namespace dressup_test {

constexpr double kSwitched = 2.2;  // slide out and back, refill, scroll up
constexpr double kPulse = 0.45;

// The item list: the scroll view on the panel drawing `panelImage`, or over it.
engine::ScrollView* itemList(const game_test::GameHarness& game, const std::string& panelImage);
// The list's entry of the tag (its item number), or null.
engine::Button* entry(const engine::ScrollView* list, int tag);
// The node's centre is inside the list's window, where a tap reaches it.
bool inView(const engine::ScrollView* list, const engine::Node* node);
// Drags the list, as a child would, until the node shows in its window (false when it never does).
bool dragIntoView(game_test::GameHarness& game, engine::ScrollView* list, engine::Node* node);
// Taps the middle of the node wherever its parents have moved it (through the real input).
void tapAt(game_test::GameHarness& game, const engine::Node* node);

// Level 4: brings the tool's column entry into view and picks it (its items come in).
void chooseMakeUpTool(game_test::GameHarness& game, int tool);
// Level 6: the category's button (12..14).
const char* groomCategoryButton(int category);
// Level 5: the category's button (8..11).
const char* brideCategoryButton(int category);
std::string brideThumbnail(int category, int item);

// Each scene from its settled first frame (lists scrolled up) to its celebration.
void playMakeUp(game_test::GameHarness& game);
void dressBride(game_test::GameHarness& game);
void dressGroom(game_test::GameHarness& game);
void dressStage(game_test::GameHarness& game);
void takePhotos(game_test::GameHarness& game);

}  // namespace dressup_test
