// The monkey: it closes the home screen's exit dialog instead of answering it, and one seed
// always makes the same run.
#include "main/Monkey.h"
#include "main/Routes.h"
#include "main/ScriptRunner.h"

#include "core/AlertPopup.h"
#include "core/GameLayer.h"
#include "core/Globals.h"

#include <engine/Director.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using automation::Monkey;
using game_test::GameHarness;

namespace {

// The lines the monkey plays over `frames` frames of a launched game.
std::vector<std::string> play(std::uint32_t seed, int frames) {
    GameHarness game;
    game.launch();
    Monkey monkey(40, seed, gameRoutes(), gameHandOvers(), nullptr);
    std::vector<std::string> lines;
    automation::ScriptRunner runner(
        [&] {
            auto line = monkey.next();
            if (line) lines.push_back(line->text);
            return line;
        },
        [](const std::string&, const std::string&) {});
    for (int i = 0; i < frames && runner.beforeFrame(); ++i) {
        game.step();
        monkey.afterFrame();
    }
    return lines;
}

TEST(Monkey, ClosesTheExitDialogRatherThanAnswerIt) {
    GameHarness game;
    game.launch();
    game.wait(4);
    ASSERT_EQ(game.sceneName(), "MainScreen");
    game.key(engine::KeyCode::Back);
    ASSERT_NE(game.layer()->childByTag(kPopupTag), nullptr) << "the exit dialog is up";
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Monkey monkey(10, seed, gameRoutes(), gameHandOvers(), nullptr);
        EXPECT_EQ(monkey.next()->text, "key back") << "seed " << seed;
    }
}

TEST(Monkey, OneSeedMakesOneRun) {
    const std::vector<std::string> first = play(5, 1200);
    ASSERT_GT(first.size(), 40u);
    EXPECT_EQ(play(5, 1200), first);
    EXPECT_NE(play(6, 1200), first);
}

}  // namespace
