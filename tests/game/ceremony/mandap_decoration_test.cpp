// Level 7, the mandap decoration: the mandap at a fresh launch, the drawer opening, closing and
// opening the same category again, choices and the havan, the bursts, the one completion per
// visit, and the level book to the next level.
#include "CeremonyPlay.h"

#include "core/Globals.h"
#include "core/Router.h"
#include "platform/demoClass.h"

#include <engine/Button.h>
#include <engine/ParticleSystem.h>
#include <engine/ScrollView.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ceremony_test;
using engine::Node;
using engine::Sprite;
using game_test::GameHarness;

// Positions of the live sparkle systems in the order the harness lists them. The burst test
// compares the whole vector, so both the number and the order of the bursts count.
std::vector<Vec2> sparklesAt(const GameHarness& game) {
    std::vector<Vec2> at;
    for (Node* n : game.particles("toolCompletemakeup.plist")) at.push_back(n->position());
    return at;
}

// Finds what a mandap layer shows now, or null while the layer is empty. The first digit in the
// file name is the layer and the rest the item, so "Mandap310.png" is layer 3 with item 10. The
// exact position has to match too. `n` must be 1 to 4, as it indexes kAt unchecked.
Sprite* layer(const GameHarness& game, int n) {
    constexpr Vec2 kAt[] = {{522, 520}, {530, 408}, {527, 601}, {543, 225}};
    return static_cast<Sprite*>(game.find([n, &kAt](Node& node) {
        auto* s = dynamic_cast<Sprite*>(&node);
        return s && s->fileName().starts_with("Mandap" + std::to_string(n)) &&
               s->position() == kAt[n - 1];
    }));
}

// All three havan pieces are looked up from this one point, although the picture test draws the
// fire at (533, 247). The match therefore has to be a near one, unlike the exact one in layer().
Sprite* havan(const GameHarness& game, const char* file) {
    return game.spriteNear(file, {522, 143});
}

TEST(MandapDecoration, FreshLaunchShowsTheFirstTwoLayersAndTheBar) {
    auto game = GameHarness::openLevel(7);
    ASSERT_EQ(game->sceneName(), "MandapDecoration");
    EXPECT_EQ(layer(*game, 1)->fileName(), "Mandap11.png");
    EXPECT_EQ(layer(*game, 2)->fileName(), "Mandap21.png");
    EXPECT_EQ(layer(*game, 1)->opacity(), 255);
    EXPECT_EQ(layer(*game, 2)->opacity(), 255);
    // The garlands, the stands and the havan show from their first item, and are loaded then.
    EXPECT_EQ(layer(*game, 3), nullptr);
    EXPECT_EQ(layer(*game, 4), nullptr);
    // Asking the texture cache and not the scene also catches a sprite that is created early and
    // merely kept invisible.
    for (const char* part :
         {"Mandap31.png", "Mandap41.png", "VVhavan1.png", "WVfire1.png", "VVhavan2.png"}) {
        EXPECT_EQ(engine::TextureCache::instance().find(part), nullptr) << part;
    }
    // The bar and the list use the same panel image, so their order in the result tells them
    // apart: the bar first, the list second.
    const auto panels = game->findAll([](Node& n) {
        auto* s = dynamic_cast<Sprite*>(&n);
        return s && s->fileName() == "MandapPanel1.png";
    });
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_FLOAT_EQ(panels[0]->position().x, 80) << "the bar";
    EXPECT_FLOAT_EQ(panels[1]->position().x, 80 - 800) << "the list waits off screen";
    EXPECT_EQ(game->sprite("uiShare.png")->scale(), 1) << "sharing from the start";
    // The list already holds the pictures of category 21 before a category has been opened.
    for (int item = 1; item <= 10; ++item) {
        EXPECT_EQ(thumbnail(*game, item)->normalImage(), thumbnailName(21, item));
    }
}

TEST(MandapDecoration, DrawerOpensClosesAndOpensTheSameCategoryAgain) {
    auto game = GameHarness::openLevel(7);
    const auto panels = game->findAll([](Node& n) {
        auto* s = dynamic_cast<Sprite*>(&n);
        return s && s->fileName() == "MandapPanel1.png";
    });
    Node* bar = panels[0];
    Node* list = panels[1];
    // The sprite is only the face of the button. The button node is what slides, so its position
    // is the one to follow.
    Node* button = game->sprite("MandapTool3.png")->parent();
    game->wait(kListUp);

    // The second visit repeats the first exactly, so anything that closing fails to put back shows
    // up as a difference.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        game->tapSprite("MandapTool3.png");
        game->step();
        // Were this tap accepted, the list would come in with category 22 and the thumbnail check
        // below, which expects 23, would fail.
        game->tapSprite("MandapTool2.png");  // its button slides: ignored
        // The two panels move one after the other: half a second in, the bar and its button are
        // 800 to the left, and a quarter of a second later the list stands in the bar's place.
        game->wait(0.5);
        EXPECT_FLOAT_EQ(bar->position().x, 80 - 800);
        EXPECT_FLOAT_EQ(button->position().x, 61 - 800);
        game->wait(0.25);
        EXPECT_FLOAT_EQ(list->position().x, 80) << "the list in the bar's place";
        EXPECT_EQ(thumbnail(*game, 9)->normalImage(), thumbnailName(23, 9));

        game->wait(0.7);
        closeList(*game);
        EXPECT_FLOAT_EQ(list->position().x, 80 - 800);
        EXPECT_FLOAT_EQ(bar->position().x, 80);
        EXPECT_FLOAT_EQ(button->position().x, 61);
    }
}

TEST(MandapDecoration, ChoicesGoOnTheirLayerAndTheFirstPillarsLightTheHavan) {
    auto game = GameHarness::openLevel(7);
    decorate(*game, 23, 10);
    EXPECT_EQ(SetItem[23], 10);
    EXPECT_EQ(layer(*game, 3)->fileName(), "Mandap310.png");
    EXPECT_EQ(layer(*game, 3)->opacity(), 255);
    // Checked before a pillar is chosen, so that the havan seen further down can be put down to
    // category 22 and not to the garlands.
    EXPECT_EQ(havan(*game, "VVhavan1.png"), nullptr);

    decorate(*game, 22, 8);
    EXPECT_EQ(SetItem[22], 8);
    EXPECT_EQ(layer(*game, 2)->fileName(), "Mandap28.png");
    for (const char* part : {"VVhavan1.png", "WVfire1.png", "VVhavan2.png"}) {
        EXPECT_EQ(havan(*game, part)->opacity(), 255) << part;
    }
    decorate(*game, 22, 10);
    EXPECT_EQ(havan(*game, "WVfire1.png")->opacity(), 255) << "and stays";
}

TEST(MandapDecoration, TheChosenItemAgainOnlyPulsesAndDoesNotCount) {
    auto game = GameHarness::openLevel(7);
    // With 8 already stored, the tap on thumbnail 8 counts as choosing the current item again,
    // even though no sprite for it is on the mandap.
    SetItem[24] = 8;  // as level 9 may have left it; layer 4 still starts hidden
    openCategory(*game, 24);
    // Empties the log so that the comparison below sees the sounds of this one tap. A real choice
    // plays three, as the burst test checks.
    game->audio.clearCalls();
    tapNode(*game, thumbnail(*game, 8));
    game->wait(kPulse);
    EXPECT_EQ(game->audio.effectsPlayed(), std::vector<std::string>{"tap button.mp3"});
    EXPECT_EQ(layer(*game, 4), nullptr) << "still empty";
    EXPECT_TRUE(sparklesAt(*game).empty());

    closeList(*game);
    // With the other three categories done, a wrongly counted tap in category 24 would make four
    // and play the completion within the 1.1 s waited here.
    decorate(*game, 21, 10);
    decorate(*game, 22, 10);
    decorate(*game, 23, 10);
    game->wait(1.1);
    EXPECT_EQ(timesPlayed(*game, kCompletion), 0) << "category 24 is not done";
}

TEST(MandapDecoration, EachCategoryBurstsAtItsPoints) {
    struct Case {
        int category;
        std::vector<Vec2> bursts;
    };
    // Categories 21 and 22 burst at the same point and 24 at two points, so the expected list has
    // one or two entries.
    const Case cases[] = {
        {21, {{496, 697}}},
        {22, {{496, 697}}},
        {23, {{530, 646}}},
        {24, {{142, 174}, {938, 174}}},
    };
    auto game = GameHarness::openLevel(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        openCategory(*game, c.category);
        // Sparkles left from the previous category would otherwise be listed together with the new
        // ones and break the exact comparison.
        game->wait(2);  // earlier sparkles are gone
        game->audio.clearCalls();
        tapNode(*game, thumbnail(*game, 10));
        game->step();
        EXPECT_EQ(sparklesAt(*game), c.bursts);
        EXPECT_EQ(game->audio.effectsPlayed().size(), 3u) << "tap, praise, chime";
        closeList(*game);
    }
}

TEST(MandapDecoration, CompletesOnceASecondAfterTheFourthCategoryAndAgainOnANewVisit) {
    auto game = GameHarness::openLevel(7);
    Sprite* next = game->sprite("uiNext.png");
    decorate(*game, 21, 10);
    decorate(*game, 22, 10);
    decorate(*game, 23, 10);
    openCategory(*game, 24);
    // Tapped directly and not through decorate(), so that the time is measured from the choice
    // itself: nothing after 0.95 s, the completion after 1.05 s.
    tapNode(*game, thumbnail(*game, 10));
    game->wait(0.95);
    EXPECT_EQ(timesPlayed(*game, kCompletion), 0);
    game->wait(0.1);
    EXPECT_EQ(timesPlayed(*game, kCompletion), 1);
    EXPECT_GT(next->scale(), 0);
    // A later choice in the same visit is still stored, but must not start a second completion.
    tapNode(*game, thumbnail(*game, 8));
    game->wait(2);
    EXPECT_EQ(SetItem[24], 8);
    EXPECT_EQ(timesPlayed(*game, kCompletion), 1) << "once per visit";

    NextScene(7);
    game->wait(kHop);
    // SetItem[24] still holds 8 from the first visit, yet the layer starts empty: the stored item
    // alone does not show it.
    EXPECT_EQ(layer(*game, 4), nullptr) << "empty again until an item is chosen";
    // The items differ from those the first visit left (10, 10, 10 and 8), because choosing the
    // stored item again would not count towards the completion.
    decorate(*game, 21, 8);
    decorate(*game, 22, 8);
    decorate(*game, 23, 8);
    decorate(*game, 24, 10);
    game->wait(1.1);
    // The count runs over both visits, so 2 means one completion in each.
    EXPECT_EQ(timesPlayed(*game, kCompletion), 2);
}

TEST(MandapDecoration, LockedItemsAskForAVideoAndARewardOpensTheCategoryOnShow) {
    auto game = GameHarness::openLevel(7);
    openCategory(*game, 22);
    for (int item = 1; item <= 10; ++item) {
        // Odd items carry the lock badge at full scale and even ones have it at zero. Item 9 is
        // therefore a locked one.
        EXPECT_EQ(game_test::badgeScale(*thumbnail(*game, item)), item % 2 ? 1.0f : 0.0f) << item;
    }
    checkReward(3);  // a video is ready
    tapNode(*game, thumbnail(*game, 9));
    game->passGate();
    game->wait(kPulse);
    EXPECT_EQ(SetItem[22], 1) << "nothing changes";
    checkReward(4);  // watched to the end
    game->step();
    EXPECT_TRUE(isMyLock[722]);
    // The same tap that changed nothing before the reward now moves the choice from 1 to 9.
    tapNode(*game, thumbnail(*game, 9));
    game->wait(kPulse);
    EXPECT_EQ(SetItem[22], 9);
}

TEST(MandapDecoration, NextFromLevelSevenOpensTheBookOnSevenAndEight) {
    auto game = GameHarness::openLevel(7);
    decorateMandap(*game);
    game->tapSprite("uiNext.png");
    game->wait(0.4 + kHop);
    ASSERT_EQ(game->sceneName(), "LevelScreen");
    EXPECT_EQ(ViewNo, 8);
    EXPECT_NE(game->sprite("1LevelL7.png"), nullptr);
}

}  // namespace
