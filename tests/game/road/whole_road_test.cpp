// The whole road of each sub-level, from a fresh launch through every level to the sub-level
// screen: each level completes once and leads on, and nothing on the way is missing or warned.
#include "Road.h"

#include <gtest/gtest.h>

namespace {

class WholeRoad : public ::testing::TestWithParam<int> {};

TEST_P(WholeRoad, EveryLevelCompletesOnceAndLeadsOn) {
    game_test::GameHarness game;
    for (const std::string& fault : road::play(game, GetParam())) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(SubLevel, WholeRoad, ::testing::Range(1, 5));

}  // namespace
