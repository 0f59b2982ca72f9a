// What the baraat and ring-game tests share: opening a level from the level book, finding the
// scenes' sprites, counting sounds, checking that no asset was missing on the way, and each
// level played through.
#pragma once

#include "CeremonyPlay.h"

#include <engine/Geometry.h>
#include <game/GameHarness.h>

#include <set>
#include <string>

namespace engine {
class Sprite;
}

namespace ceremony_test {

using game_test::kAdHop;
constexpr double kFirstHop = game_test::kHop;  // from the level book, which arms no interstitial

// --- The baraat ---
// The panel tools on a 4:3 screen, and where the ribbon is cut.
constexpr engine::Vec2 kPopper{60, 91}, kUmbrella{956, 445}, kBasket{962, 93}, kScissors{964, 256},
    kAarti{57, 267}, kBouquet{65, 423};
constexpr engine::Vec2 kCutPoint{625, 317};
constexpr double kLongestShow = 10.2;
// From the scene's first frame: every tool's show and the ribbon cut, until the level is
// complete.
void playBaraat(game_test::GameHarness& game);

// --- The ring game ---
constexpr engine::Vec2 kTool[] = {{61, 496}, {59, 372}, {58, 189}};
// Where the finger drops each preparation tool: its copy floats 50 above, over the target.
constexpr engine::Vec2 kDrop[] = {{494, 80}, {637, 202}, {494, 123}};
constexpr engine::Vec2 kJug{960, 156}, kRing{849, 570};
constexpr engine::Vec2 kOverBowl{560, 250};
constexpr engine::Vec2 kGroomIcon{351, 380}, kBrideIcon{645, 380};
constexpr double kPourShow = 3.4;   // milk fills the bowl, the jug flies back
constexpr double kToCloseUp = 2.4;  // the panel leaves, the close-up opens, the jug slides in
constexpr double kMilkShow = 3.2;   // the tilt, the milk animation, the ring slides in
constexpr double kToChoice = 1.1;
constexpr double kToTurn = 2.6;  // the popup closes and the hands rise
constexpr double kTurn = 8, kResult = 5;
// From the scene's first frame: the preparation, the bride chosen and three turns, until the
// level is complete.
void playRingGame(game_test::GameHarness& game);

// The level book on the page of `level` (SubNo 1), then a tap on its picture: the level runs.
void openFromLevelBook(game_test::GameHarness& game, int level);
// The n-th sprite (in scene order) that was created from the image file.
engine::Sprite* nthSprite(const game_test::GameHarness& game, const std::string& file, int n = 0);
// The next button shows: the level is complete.
bool isComplete(const game_test::GameHarness& game);

// The level just played is complete (one celebration) and its next button opens the level
// book on `nextLevel`; no asset was missing on the way.
void expectCompleteThenNext(game_test::GameHarness& game, const game_test::MissingAssets& missing,
                            int nextLevel);

}  // namespace ceremony_test
