// Level 9, the wedding rites: the mandap as level 7 left it, the drummers by screen shape, the
// rites in their order with drops that cost nothing when they miss, the sindoor stroke and its
// doubled guide point, and the completion, from the level book to the next level.
#include "CeremonyPlay.h"

#include "core/Globals.h"
#include "core/Router.h"

#include <engine/FileSystem.h>
#include <engine/RenderTarget.h>
#include <engine/Skeleton.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace ceremony_test;
using engine::Node;
using engine::Skeleton;
using engine::Sprite;
using game_test::GameHarness;

constexpr Vec2 kGroomGarland{60, 476};
constexpr Vec2 kOnGroom{657, 308};
constexpr Vec2 kFeraTool{80, 399};
constexpr Vec2 kSindurTool{80, 150};

// Also asks for no asset that is missing, on the way through everything the rites show.
TEST(Vivah, PlaysFromTheLevelBookToTheNextLevel) {
    game_test::MissingAssets missing;
    auto game = GameHarness::openLevel(0);
    ASSERT_EQ(game->sceneName(), "LevelScreen");
    game->wait(2);
    game->tapSprite("LevelNext.png");
    game->wait(1.5);
    game->tapSprite("LevelNext.png");
    game->wait(1.5);
    game->tapSprite("LevelNext.png");
    game->wait(1.5);
    game->tapSprite("LevelNext.png");
    game->wait(1.5);
    game->tapSprite("1LevelL9.png");
    game->wait(0.5 + kHop);
    ASSERT_EQ(game->sceneName(), "Vivah");
    EXPECT_EQ(ViewNo, 9);

    performRites(*game);
    for (const char* slot : {"23", "21", "20", "5"}) EXPECT_TRUE(showsSlot(*game, slot)) << slot;
    EXPECT_EQ(game->spriteNear("VVtoolGanth.png", {533, 317})->opacity(), 255) << "the knot";
    EXPECT_EQ(timesPlayed(*game, kCompletion), 1);
    EXPECT_EQ(game->sprite("uiShare.png")->scale(), 1);
    Sprite* next = game->sprite("uiNext.png");
    ASSERT_NE(next, nullptr);
    EXPECT_GT(next->scale(), 0);

    game->tapSprite("uiShare.png");
    game->passGate();
    game->wait(0.35);
    ASSERT_FALSE(game->bridgeCalls.empty());
    EXPECT_EQ(game->bridgeCalls.back().argument, "Kalvenor.png");

    game->tapSprite("uiNext.png");
    game->wait(0.4 + kHop);
    EXPECT_EQ(game->sceneName(), "LevelScreen");
    EXPECT_EQ(ViewNo, 10);
    for (const auto& name : missing.names()) ADD_FAILURE() << "no folder holds \"" << name << "\"";
}

// Level 7 chooses, the book leads on to level 9, and the rites draw the same four layers.
TEST(Vivah, DrawsTheMandapLevelSevenDecorated) {
    auto game = GameHarness::openLevel(7);
    decorate(*game, 21, 10);
    decorate(*game, 22, 8);
    decorate(*game, 23, 10);
    decorate(*game, 24, 8);
    game->wait(1);
    game->tapSprite("uiNext.png");
    game->wait(0.4 + kHop);
    ASSERT_EQ(game->sceneName(), "LevelScreen");
    game->wait(2);
    game->tapSprite("LevelNext.png");
    game->wait(1.5);
    game->tapSprite("1LevelL9.png");
    game->wait(0.5 + kHop);
    ASSERT_EQ(game->sceneName(), "Vivah");
    struct Layer {
        const char* image;
        Vec2 at;
    };
    for (const Layer l : {Layer{"Mandap110.png", {522, 520}}, Layer{"Mandap28.png", {530, 408}},
                          Layer{"Mandap310.png", {527, 601}}, Layer{"Mandap48.png", {543, 225}}}) {
        SCOPED_TRACE(l.image);
        Sprite* s = game->sprite(l.image);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->position(), l.at);
        EXPECT_EQ(s->opacity(), 255);
    }
    EXPECT_FLOAT_EQ(game->sprite("Mandap110.png")->scaleX(), bgS);
}

TEST(Vivah, DrummersHideOnNarrowScreensAndStepOutOnTheWidest) {
    struct Case {
        Size surface;
        float scale;
        Vec2 left, right;
    };
    for (const Case c :
         {Case{k4by3, 0, {40, 150}, {1024, 150}},
          Case{{1440, 900}, 0, {40, 150}, {1024, 150}},  // the panel's room
          Case{k16by9, 1, {40, 150}, {1024, 150}}, Case{kWide, 1, {-20, 150}, {1084, 150}}}) {
        SCOPED_TRACE(c.surface.width);
        auto game = GameHarness::openLevel(9, 1, c.surface);
        const auto drummers = game->findAll([](Node& n) {
            auto* s = dynamic_cast<Skeleton*>(&n);
            return s && s->data() && s->data()->findSlot("23") < 0;
        });
        ASSERT_EQ(drummers.size(), 2u);
        EXPECT_EQ(drummers[0]->position(), c.left);
        EXPECT_EQ(drummers[1]->position(), c.right);
        for (Node* d : drummers) EXPECT_EQ(d->scale(), c.scale);
    }
}

TEST(Vivah, AMissedDropCostsNothingAndTheNextRiteWaits) {
    auto game = GameHarness::openLevel(9);
    game->wait(0.85);
    Sprite* tool1 = game->spriteNear("VVtoolMala.png", pinned(kGroomGarland));
    EXPECT_FALSE(showsSlot(*game, "23"));
    game->press(pinned(kGroomGarland));
    game->move({300, 600});
    game->release({300, 600});
    EXPECT_EQ(tool1->opacity(), 0) << "flying back";
    game->wait(0.35);
    EXPECT_EQ(tool1->opacity(), 255);
    EXPECT_FALSE(showsSlot(*game, "23"));
    // The groom's place does not take the bride's garland (its turn has not come), nor a tap.
    dropOn(*game, {60, 210}, {423, 307});
    EXPECT_FALSE(showsSlot(*game, "21"));
    game->tap(pinned(kFeraTool));
    EXPECT_EQ(game->sprite("VVuseFera.png"), nullptr) << "the fire's rounds before their turn";

    // The copy floats 50 above the finger: the finger itself stays below the groom's place.
    dropOn(*game, kGroomGarland, kOnGroom);
    EXPECT_TRUE(showsSlot(*game, "23"));
    EXPECT_EQ(game->spriteNear("VVtoolMala.png", pinned({60, 210}))->opacity(), 255);
}

// The big pictures of the last rites load when their step begins, and show at once.
TEST(Vivah, TheLastRitesPicturesLoadWhenTheirStepBegins) {
    auto game = GameHarness::openLevel(9);
    game->wait(1);
    const auto& cache = engine::TextureCache::instance();
    for (const char* file : {"VVuseFera.png", "VVuseFera1.png", "VVuseSindur1.png"}) {
        EXPECT_EQ(cache.find(file), nullptr) << file << " at the start";
    }
    EXPECT_EQ(game->find([](Node& n) { return dynamic_cast<engine::RenderTarget*>(&n); }), nullptr)
        << "the sindoor's paint layer at the start";

    reachFera(*game);
    Sprite* fera = game->spriteNear("VVuseFera.png", {512, 384});
    ASSERT_NE(fera, nullptr);
    EXPECT_EQ(fera->opacity(), 255);
    game->wait(3.1);
    EXPECT_EQ(fera->opacity(), 0) << "the rounds are over";
    dropOn(*game, {80, 275}, {424, 353});
    game->tap(pinned(kSindurTool));
    for (const char* file : {"VVuseSindur1.png", "VVuseSindur.png", "VVuseSindur2.png"}) {
        Sprite* s = game->sprite(file);
        ASSERT_NE(s, nullptr) << file;
        EXPECT_EQ(s->opacity(), 255) << file;
    }
}

// From the opened sindoor: the probe sits still, so each move takes at most one point; the
// doubled (530, 540) needs its own move.
TEST(Vivah, SindoorTakesOneGuidePointAMoveAndTheDoubledOneTwice) {
    auto game = GameHarness::openLevel(9);
    reachSindoor(*game);
    ASSERT_EQ(game->sprite("VVuseSindur1.png")->opacity(), 255);

    // Around y 528 the probe covers 510, 519, 530 and 540 twice; 497 and 559 lie outside.
    game->press({530, 528});
    for (int move = 0; move < 4; ++move) game->move({530, move % 2 ? 529.0f : 527.0f});
    game->move({530, 505});  // 497: two points are left, one of them the second 540
    EXPECT_FALSE(showsSlot(*game, "5"));
    game->move({530, 528});
    EXPECT_TRUE(showsSlot(*game, "5")) << "six of the seven points";
    game->release({530, 528});
    game->wait(1.05);
    EXPECT_EQ(game->sprite("uiShare.png")->scale(), 1) << "the closing";
    EXPECT_EQ(timesPlayed(*game, kCompletion), 0);
    game->wait(1);
    EXPECT_EQ(timesPlayed(*game, kCompletion), 1);
}

}  // namespace
