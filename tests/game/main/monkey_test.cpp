// The monkey: it closes the home screen's exit dialog instead of answering it, one seed always
// makes the same run, and it times ignored input outside the loading hops.
#include "main/Monkey.h"
#include "main/Routes.h"
#include "main/ScriptRunner.h"

#include "core/AlertPopup.h"
#include "core/GameLayer.h"
#include "core/Globals.h"
#include "core/Router.h"

#include <engine/Director.h>
#include <engine/EventListener.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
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

// A scene whose layer takes touches at once, and one that never does.
engine::Scene* openScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    auto* listener = engine::TouchListener::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::instance().eventDispatcher().addListener(listener, layer);
    return scene;
}
engine::Scene* lockedScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    return scene;
}
constexpr int kOpen = 1, kLocked = 2;
constexpr Route kProbeRoutes[] = {
    {kHomeScreen, &openScene}, {kOpen, &openScene}, {kLocked, &lockedScene}};

struct Gaps {
    double hopFree;
    double withHops;
};

// The monkey's input gaps over `seconds` after a hop with an interstitial to the scene of `code`.
Gaps watchHopTo(int code, double seconds) {
    GameHarness game;
    game.launch();
    setRoutes(kProbeRoutes);
    game.wait(3);  // the splash, then the open home scene
    Monkey monkey(40, 1, gameRoutes(), gameHandOvers(), nullptr);
    isFullAd = true;
    NextScene(code);
    for (double t = 0; t < seconds; t += GameHarness::kFrame) {
        game.step();
        monkey.afterFrame();
    }
    return {monkey.longestInputGap(), monkey.longestGapWithHops()};
}

TEST(Monkey, TimesIgnoredInputOutsideLoadingHops) {
    const Gaps open = watchHopTo(kOpen, 6);
    EXPECT_LT(open.hopFree, 0.1) << "the hop itself does not count";
    EXPECT_GT(open.withHops, 4.4) << "4 s of caption and the interstitial's half second";
    const Gaps locked = watchHopTo(kLocked, 11);
    EXPECT_NEAR(locked.hopFree, 11 - 4.5, 0.1);
    EXPECT_GT(locked.hopFree, Monkey::kMaxInputGap);
}

}  // namespace
