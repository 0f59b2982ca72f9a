// The ceremony popup inside the rites: its turns 1, 5, 2, 6, 3, 7, 4, 8, tools that wait for
// their slide, a missed drop returning the tool, the rites and their HUD deaf while it is open,
// and the hand-over back to the rites.
#include "CeremonyPlay.h"

#include "core/GameLayer.h"
#include "core/Globals.h"

#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ceremony_test;
using engine::Node;
using engine::Sprite;
using game_test::GameHarness;

constexpr Vec2 kToolAt[] = {{60, 532}, {60, 367}, {63, 220}, {60, 110}};  // by offering
constexpr Vec2 kTargetAt[] = {{770, 318}, {767, 320}, {768, 321}, {769, 325},
                              {430, 329}, {427, 328}, {426, 330}, {419, 330}};
constexpr int kOrder[] = {1, 5, 2, 6, 3, 7, 4, 8};

// The popup's sprites of a kind, in the order it made them, leaving out the parked copies.
std::vector<Sprite*> popupSprites(const GameHarness& game, const char* prefix) {
    std::vector<Sprite*> found;
    for (Node* n : game.findByTag(kPopupTag)->children()) {
        auto* s = dynamic_cast<Sprite*>(n);
        if (s && s->fileName().starts_with(prefix) && s->position().x < 10000) found.push_back(s);
    }
    return found;
}

// Level 9 up to the moment the popup opens (its panel not yet in).
std::unique_ptr<GameHarness> openPopup() {
    auto game = GameHarness::openLevel(9);
    game->wait(0.85);
    dropOn(*game, {60, 476}, {657, 308});
    dropOn(*game, {60, 210}, {423, 307});
    game->wait(0.5);
    return game;
}

TEST(VivahPopup, OpensUnderThePopupTagAndItsToolsWaitForTheirSlide) {
    auto game = openPopup();
    ASSERT_NE(game->findByTag(kPopupTag), nullptr);
    const auto tools = popupSprites(*game, "VPtool");
    ASSERT_EQ(tools.size(), 8u);
    // Under its final place the first tool is not there yet.
    game->audio.clearCalls();
    game->tap(pinned(kToolAt[0]));
    EXPECT_TRUE(game->audio.effectsPlayed().empty());
    game->wait(0.8);
    EXPECT_EQ(tools[0]->position(), pinned(kToolAt[0]));
    for (int n = 5; n <= 8; ++n) {
        EXPECT_EQ(tools[static_cast<std::size_t>(n - 1)]->position(), pinned(kToolAt[(n - 1) % 4]));
        EXPECT_EQ(tools[static_cast<std::size_t>(n - 1)]->opacity(), 0) << "hidden until its turn";
    }
}

TEST(VivahPopup, EightPlacementsInTurnThenTheRitesBringTheirSecondPanel) {
    auto game = openPopup();
    game->wait(0.85);
    const auto tools = popupSprites(*game, "VPtool");
    const auto targets = popupSprites(*game, "VPuse");
    ASSERT_EQ(targets.size(), 8u);
    EXPECT_TRUE(targets[4]->isFlippedX());
    for (int n : kOrder) {
        SCOPED_TRACE(n);
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(tools[static_cast<std::size_t>(k - 1)]->opacity() == 255, k == n) << k;
        }
        dropOn(*game, kToolAt[(n - 1) % 4], kTargetAt[n - 1]);
        EXPECT_EQ(targets[static_cast<std::size_t>(n - 1)]->opacity(), 255);
    }
    for (Sprite* t : tools) EXPECT_NE(t->opacity(), 255);
    game->wait(0.45);
    EXPECT_NE(game->findByTag(kPopupTag), nullptr);
    game->wait(0.1);
    EXPECT_EQ(game->findByTag(kPopupTag), nullptr) << "gone 0.5 s after the eighth";
    game->wait(1.35);
    Sprite* knot = game->spriteNear("VVtoolGanth.png", pinned({80, 524}));
    EXPECT_EQ(knot->position(), pinned({80, 524}));
    EXPECT_EQ(knot->opacity(), 255) << "the knot's turn";
}

TEST(VivahPopup, AMissedDropReturnsTheToolAtFullOpacity) {
    auto game = openPopup();
    game->wait(0.85);
    const auto tools = popupSprites(*game, "VPtool");
    const auto targets = popupSprites(*game, "VPuse");
    game->press(pinned(kToolAt[0]));
    game->move({430, 279});  // over the bride's palm: not this tool's place
    game->release({430, 279});
    EXPECT_EQ(targets[4]->opacity(), 0);
    EXPECT_EQ(targets[0]->opacity(), 0);
    game->wait(0.35);
    EXPECT_EQ(tools[0]->opacity(), 255);
    EXPECT_EQ(tools[0]->position(), pinned(kToolAt[0]));
    dropOn(*game, kToolAt[0], kTargetAt[0]);
    EXPECT_EQ(targets[0]->opacity(), 255);
}

TEST(VivahPopup, TouchesWhileOpenReachNeitherTheRitesNorTheirHud) {
    auto game = openPopup();
    game->wait(0.85);
    const auto parked = game->findAll([](Node& n) {
        auto* s = dynamic_cast<Sprite*>(&n);
        return s && s->fileName().starts_with("VVtool") && s->position().x > 10000;
    });
    game->press(pinned(kToolAt[0]));
    game->move({600, 500});
    for (Node* copy : parked) EXPECT_GT(copy->position().x, 10000) << "the rites carry nothing";
    game->release({600, 500});
    game->wait(0.4);

    // The popup's own level button sits on the rites' one; only the popup's takes the tap.
    game->audio.clearCalls();
    game->tapSprite("uiLevel.png");
    EXPECT_EQ(timesPlayed(*game, "Other button.mp3"), 1);
    game->wait(0.4 + kHop);
    EXPECT_EQ(game->sceneName(), "LevelScreen");
}

TEST(VivahPopup, BackWhileOpenIsAnsweredByThePopupsHudAlone) {
    auto game = openPopup();
    game->wait(0.85);  // both HUDs armed
    game->bridgeCalls.clear();
    game->key(engine::KeyCode::Back);
    game->wait(0.2);
    EXPECT_EQ(game->sceneName(), "Loading");
    EXPECT_EQ(game->callsTo("hideBanner"), 1) << "one loading scene, not one per HUD";
    game->wait(kHop);
    EXPECT_EQ(game->sceneName(), "LevelScreen");
}

}  // namespace
