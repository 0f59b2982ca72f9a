// What the baraat and ring-game tests share: opening a level from the level book, finding the
// scenes' sprites, counting sounds, and checking that no asset was missing on the way.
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

// The loading scene's wait with the interstitial every activity arms, and a frame or two.
constexpr double kAdHop = 4.6;
constexpr double kFirstHop = 4.1;  // from the level book, which arms no interstitial

// The level book on the page of `level` (SubNo 1), then a tap on its picture: the level runs.
void openFromLevelBook(game_test::GameHarness& game, int level);
// The n-th sprite (in scene order) that was created from the image file.
engine::Sprite* nthSprite(const game_test::GameHarness& game, const std::string& file, int n = 0);
// The next button shows: the level is complete.
bool isComplete(const game_test::GameHarness& game);

// Records every asset name asked for that no folder holds, while it lives.
class MissingAssets {
public:
    MissingAssets();
    ~MissingAssets();
    const std::set<std::string>& names() const { return names_; }

private:
    std::set<std::string> names_;
};

// The level just played is complete (one celebration) and its next button opens the level
// book on `nextLevel`; no asset was missing on the way.
void expectCompleteThenNext(game_test::GameHarness& game, const MissingAssets& missing,
                            int nextLevel);

}  // namespace ceremony_test
