// The player's whole road through one sub-level, from a fresh launch: the home screen's play
// button, the sub-level's tile, then each level from its picture in the level book, played by
// its scene's moves to its celebration, and its next button; after level 12 the wedding's
// celebration and the sub-level screen. What went wrong on the way comes back as faults: a stage
// that did not lead on, a level that did not complete exactly once, an asset no folder holds, a
// warning in the log, a cached texture that nothing draws once a scene switch is over.
#pragma once

#include <game/GameHarness.h>

#include <functional>
#include <string>
#include <vector>

namespace road {

struct Level {
    int level;                                   // ViewNo
    const char* stage;                           // what the child does, for labels
    const char* scene;                           // the class of the scene the level opens on
    double settle;                               // scene time its moves expect before they start
    void (*play)(game_test::GameHarness& game);  // from the settled scene to its celebration
};

// The levels in their order.
const std::vector<Level>& levels();

// Runs on each level's finished picture, before its next button is tapped.
using Finished = std::function<void(const Level& level)>;

// Plays the sub-level's road in a harness that has not launched yet; returns the faults.
std::vector<std::string> play(game_test::GameHarness& game, int subLevel,
                              const Finished& finished = {});

}  // namespace road
