// The notice over the scene: a host's notice, posted from its own thread, shows on the next frame
// above the scene layer, undistorted, for about 2 s; a newer one replaces it; it takes no touches.
#include "core/Notice.h"
#include "core/Globals.h"
#include "platform/HostNotice.h"

#include <engine/Label.h>
#include <engine/Scene.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <thread>

using namespace engine;
using game_test::GameHarness;

namespace {

using game_test::kSplash;

std::vector<Label*> notices(const GameHarness& game) {
    std::vector<Label*> out;
    for (Node* n : game.findAll([](Node& n) { return dynamic_cast<Label*>(&n) != nullptr; })) {
        if (n->parent() && n->parent()->name() == "notice") out.push_back(static_cast<Label*>(n));
    }
    return out;
}

TEST(Notice, AHostsNoticeShowsOverTheSceneForAboutTwoSeconds) {
    GameHarness game({.surface = {2340, 1080}});
    game.launch();
    game.wait(kSplash);
    std::thread host([] { postHostNotice("Saved to Pictures"); });
    host.join();
    EXPECT_TRUE(notices(game).empty()) << "shown on the next frame";
    game.step();
    std::vector<Label*> shown = notices(game);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->string(), "Saved to Pictures");
    Node* notice = shown[0]->parent();
    EXPECT_EQ(notice->parent(), game.scene()) << "over the scene layer, not inside it";
    EXPECT_FLOAT_EQ(notice->scaleX(), iSx);
    EXPECT_FLOAT_EQ(notice->scaleY(), iSy);

    game.wait(1);
    EXPECT_EQ(notice->displayedOpacity(), kOpaque);
    game.wait(1.1);
    EXPECT_TRUE(notices(game).empty());
}

TEST(Notice, ANewerNoticeReplacesTheOneOnShow) {
    GameHarness game;
    game.launch();
    game.wait(kSplash);
    showNotice("Saved to Pictures");
    game.wait(1);
    postHostNotice("first");
    postHostNotice("Could not save the picture");  // before a frame: only the newer one shows
    game.step();
    std::vector<Label*> shown = notices(game);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->string(), "Could not save the picture");
    game.wait(1.5);
    EXPECT_EQ(notices(game).size(), 1u) << "its own 2 s, from when it came";
}

TEST(Notice, RunawayHostTextIsCutToTwoLinesWorth) {
    GameHarness game;
    game.launch();
    postHostNotice(std::string(70000, 'x') + "\u0936\u093e");
    game.step();
    std::vector<Label*> shown = notices(game);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->string(), std::string(72, 'x') + "\u2026");
    postHostNotice(std::string(71, 'x') + "\u0936\u093e");  // a cut inside a character
    game.step();
    EXPECT_EQ(notices(game)[0]->string(), std::string(71, 'x') + "\u0936\u2026");
}

}  // namespace
