// The ring game through the harness: the preparation tools, the jug and the ring in the close-up,
// the character choice, the player's hand in its band, and three turns whose winners follow the
// seeded random source and nothing the player does.
#include "BaraatRingPlay.h"

#include "ceremony/RingFind.h"
#include "core/Globals.h"
#include "core/SpokenLine.h"

#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/Label.h>
#include <engine/Skeleton.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Label;
using engine::Sprite;
using engine::Vec2;
using game_test::GameHarness;
using game_test::GameOptions;
using namespace ceremony_test;
using game_test::MissingAssets;

// Where the copy of a tool that follows the finger is parked while nobody drags it.
constexpr Vec2 kOffStage{999999, 999999};
constexpr int kGroom = 1, kBride = 2;
// Resting places of the hands, indexed by player - 1: the groom's first, then the bride's.
constexpr Vec2 kHandHome[] = {{600, 165}, {435, 119}};

class RingFindTest : public testing::Test {
protected:
    void open(std::uint32_t seed = 1) {
        // Assigning the new harness alone would build it while the old one is still alive, since
        // the old one is destroyed only in the assignment.
        game.reset();  // one game at a time
        game = std::make_unique<GameHarness>(GameOptions{.seed = seed});
        game->run(RingFind::createScene());
        game->step();
    }
    // `n` picks among sprites with the same image, counted from 0. A tool and its dragged copy
    // share one, for example.
    Sprite* sprite(const char* image, int n = 0) { return nthSprite(*game, image, n); }
    void dragTo(Vec2 from, Vec2 to) {
        game->press(from);
        game->move(to);
        game->release(to);
    }
    // Goes from a fresh scene to the close-up. The tools answer only in their turn, and the third
    // has to wait until the pouring is over.
    void prepare() {
        dragTo(kTool[0], kDrop[0]);
        dragTo(kTool[1], kDrop[1]);
        game->wait(kPourShow);
        dragTo(kTool[2], kDrop[2]);
        game->wait(kToCloseUp);
    }
    // Needs the close-up that prepare() ends in, and leaves the character popup open. The milk
    // comes first because the ring is in its place only after the milk show.
    void fillBowl() {
        dragTo(kJug, kOverBowl);
        game->wait(kMilkShow);
        dragTo(kRing, kOverBowl);
        game->wait(kToChoice);
    }
    void choose(int player) {
        game->tap(player == kGroom ? kGroomIcon : kBrideIcon);
        game->wait(kToTurn);
    }
    Sprite* hand(int player) {
        return sprite(player == kGroom ? "RFPBoyHand2.png" : "RFPGirlHand2.png");
    }
    // What the result popup shows: a player's score, and the turn's text.
    engine::Node* inResult(Vec2 at) {
        // The popup's children are told apart by their exact place, so a change to the popup's
        // layout has to be repeated in the callers, which also cast the result according to that
        // place.
        engine::Node* popup = sprite("RFPring2.png")->parent();
        return game->find(
            [popup, at](engine::Node& n) { return n.parent() == popup && n.position() == at; });
    }
    std::string score(int player) {
        return static_cast<Label*>(inResult(player == kGroom ? Vec2{345, 380} : Vec2{655, 380}))
            ->string();
    }
    // The text is a picture, so its file name tells which one is shown.
    std::string resultText() { return static_cast<Sprite*>(inResult({487, 317}))->fileName(); }
    // The popup opens by scaling, and only the full scale counts as shown; a popup still growing
    // or shrinking does not.
    bool resultShown() { return sprite("RFPring2.png")->parent()->scaleX() == 1; }

    std::unique_ptr<GameHarness> game;
};

TEST(RingLevel, PlaysFromTheLevelBookToLevelEleven) {
    GameHarness game;
    MissingAssets missing;
    openFromLevelBook(game, 10);
    ASSERT_EQ(game.sceneName(), "RingFind");
    playRingGame(game);
    expectCompleteThenNext(game, missing, 11);
}

TEST_F(RingFindTest, ToolsComeInTurnAndReturnWhenDroppedAway) {
    open();
    dragTo(kTool[1], kDrop[1]);  // not its turn
    EXPECT_EQ(sprite("RFuseTool2.png")->opacity(), 0);

    // A drop away from the carpet sends the tool back. Its opacity stays 0 during the flight and
    // returns to 255 on arrival.
    dragTo(kTool[0], {300, 600});
    Sprite* tool1 = sprite("RFtool1.png");
    EXPECT_EQ(tool1->opacity(), 0) << "flying back";
    game->press(kTool[0]);  // not yet back: nothing to take
    game->release(kTool[0]);
    game->wait(0.35);
    EXPECT_EQ(tool1->opacity(), 255);
    // Sprite 1 of this image is the dragged copy; sprite 0, checked below, is the bowl that stays
    // on the carpet. The parked copy shows that the press during the flight took nothing.
    EXPECT_EQ(sprite("RFuseTool1.png", 1)->position(), kOffStage);

    dragTo(kTool[0], kDrop[0]);
    EXPECT_EQ(sprite("RFuseTool1.png")->opacity(), 255) << "the bowl is on the carpet";
    // Placing the first tool is what lights the second. Further down the same sprite at 150 means
    // used, and the third at 255 means its turn has come.
    EXPECT_EQ(sprite("RFtool2.png")->opacity(), 255);

    dragTo(kTool[1], kDrop[1]);
    EXPECT_EQ(timesPlayed(*game, "pour.mp3"), 1);
    game->wait(kPourShow);
    EXPECT_EQ(sprite("RFuseTool21.png")->opacity(), 255) << "milk in the bowl";
    EXPECT_EQ(sprite("RFtool2.png")->opacity(), 150);
    EXPECT_EQ(sprite("RFtool3.png")->opacity(), 255);
}

TEST_F(RingFindTest, CloseUpToolsDropWhenTheirBoxesMeetTheBowl) {
    open();
    prepare();
    Sprite* target = sprite("RFPtool3.png");
    Sprite* jugCopy = sprite("RFPtool2.png", 1);
    const float halfWidth = jugCopy->contentSize().width / 2;
    // The copy sits at the finger + (-25, 50); its left edge just short of the target's right.
    const float justOff = target->boundingBox().maxX() + halfWidth + 25 + 2;
    dragTo(kJug, {justOff, 250});
    EXPECT_EQ(sprite("RFPtool2.png")->opacity(), 0) << "flying back";
    game->wait(0.35);
    EXPECT_EQ(sprite("RFPtool2.png")->opacity(), 255);

    dragTo(kJug, {justOff - 4, 250});
    // Opacity 1 tells the used jug from one flying back, which has 0.
    EXPECT_EQ(sprite("RFPtool2.png")->opacity(), 1) << "in the bowl";
    game->wait(kMilkShow);
    EXPECT_EQ(sprite("RFPring.png")->position(), kRing);
    dragTo(kRing, kOverBowl);
    game->wait(kToChoice);
    EXPECT_EQ(sprite("RFPboy.png")->parent()->scaleX(), 1) << "the character popup";
}

TEST_F(RingFindTest, TheHandStaysInItsBandWhateverTheDrag) {
    struct Case {
        Vec2 finger;
        Vec2 groom, bride;  // where each player's hand goes
    };
    // The finger's x is held between 410 and 650, and the hand lands on whole units, so 140.3
    // becomes 140. A y outside the band goes to its upper end, 165 for the groom and 120 for the
    // bride, even from far below: -9000 gives 165 and 120, not the lower end.
    const Case cases[] = {
        {{520, 140.3f}, {520, 140}, {520, 120}},   // in the groom's band, above the bride's
        {{520, 60.4f}, {520, 60}, {520, 60}},      // in both bands
        {{100, 30}, {410, 165}, {410, 30}},        // left of the bowl, below the groom's band
        {{900, 700}, {650, 165}, {650, 120}},      // right of it and above both
        {{-4000, -9000}, {410, 165}, {410, 120}},  // far off the surface
    };
    for (int player : {kGroom, kBride}) {
        SCOPED_TRACE(player == kGroom ? "groom" : "bride");
        open();
        prepare();
        fillBowl();
        // The hand is already in the scene at this point. If this press took hold of it, the drag
        // would carry over into the turn.
        game->press(hand(player)->position());  // before the choice: nothing is held
        game->move({520, 60});
        game->release({520, 60});
        choose(player);
        game->press(hand(player)->position());
        for (const Case& c : cases) {
            game->move(c.finger);
            EXPECT_EQ(hand(player)->position(), player == kGroom ? c.groom : c.bride)
                << c.finger.x << ", " << c.finger.y;
        }
        game->release({-4000, -9000});  // released off the surface: the hand comes back
        const Vec2 home = kHandHome[player - 1];
        EXPECT_EQ(hand(player)->position(), home);
        EXPECT_EQ(hand(player)->opacity(), 255);
        game->press(home);
        game->move({520, 60});
        EXPECT_EQ(hand(player)->position(), (Vec2{520, 60})) << "it can be taken again";
        // A cancelled touch brings no release, so the hand has to go home on the cancel as well,
        // or it would stay where the drag left it.
        engine::Director::instance().eventDispatcher().cancelAllTouches();  // the window lost focus
        game->step();
        EXPECT_EQ(hand(player)->position(), home);
        EXPECT_EQ(hand(player)->opacity(), 255);
    }
}

TEST_F(RingFindTest, TheHandRestsDuringTheResult) {
    open();
    prepare();
    fillBowl();
    choose(kGroom);
    game->wait(kTurn);
    ASSERT_TRUE(resultShown());
    // The same press and move carry the hand to (520, 60) during a turn; here it must not leave
    // its resting place.
    game->press(kHandHome[0]);
    game->move({520, 60});
    EXPECT_EQ(hand(kGroom)->position(), kHandHome[0]);
    // Lets go before the next turn starts, so that the checks there do not run with a finger still
    // down.
    game->release({520, 60});
    game->wait(kResult);
    EXPECT_FALSE(resultShown());
    EXPECT_EQ(hand(kGroom)->opacity(), 255) << "the next turn";
}

class RingScores : public RingFindTest {
public:
    // The scores after each turn, for the seed, with or without the player's hand searching.
    std::vector<std::string> play(std::uint32_t seed, bool search) {
        // A fresh game for the seed each time, so that two calls differ in nothing but the search.
        open(seed);
        prepare();
        fillBowl();
        choose(kBride);
        std::vector<std::string> shown;
        for (int turn = 0; turn < 3; ++turn) {
            // The drag's 30 steps take half a second of the turn, which the wait below subtracts.
            // Both ways of playing therefore reach the result at the same moment.
            if (search) game->drag(kHandHome[1], {600, 50}, 30);
            const int before = std::stoi(score(kBride));
            game->wait(kTurn - (search ? 0.5 : 0));
            EXPECT_TRUE(resultShown());
            // The winner is read from the bride's score going up, and the text is then checked
            // against it. The scores themselves are not fixed here.
            const bool won = std::stoi(score(kBride)) > before;
            // A lost turn offers another try while one is left. After the third turn the text is
            // the cheer instead.
            const char* lost = turn < 2 ? "RFPTextLose.png" : "RFPTextCheer.png";
            EXPECT_EQ(resultText(), won ? "RFPTextWin.png" : lost);
            shown.push_back(score(kGroom) + ":" + score(kBride));
            game->wait(kResult);
        }
        EXPECT_TRUE(isComplete(*game));
        return shown;
    }
};

TEST_F(RingScores, OnlyATurnStillToComeSaysTryAgainAndBothSidesCheerTheLast) {
    // Scores groom:bride after each turn: seed 1 gives 1:0, 1:1, 2:1 (the bride loses the first
    // and the last), seed 4 gives 1:0, 1:1, 1:2 (she wins the last).
    for (std::uint32_t seed : {1u, 4u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        open(seed);
        prepare();
        fillBowl();
        choose(kBride);
        int tryAgains = 0;
        for (int turn = 0; turn < 3; ++turn) {
            const int before = std::stoi(score(kBride));
            game->wait(kTurn);
            ASSERT_TRUE(resultShown());
            const bool won = std::stoi(score(kBride)) > before, last = turn == 2;
            // The sound count runs over the whole game. With seed 1 the bride loses turn 0 (count
            // 1), wins turn 1 (still 1) and loses turn 2, which plays the cheer and leaves the
            // count at 1.
            if (!won && !last) ++tryAgains;
            EXPECT_EQ(timesPlayed(*game, "sayTryAgain.mp3"), tryAgains) << "turn " << turn;
            EXPECT_EQ(timesPlayed(*game, "sayRingCheer.mp3"), last && !won ? 1 : 0);
            if (last) {
                EXPECT_EQ(resultText(), won ? "RFPTextWin.png" : "RFPTextCheer.png");
                game->wait(0.2);
                for (const char* icon : {"RFPboy.png", "RFPgirl.png"}) {
                    // Index 1 is the icon in the result popup, as the character popup uses the
                    // same images. A height above 453 after 0.2 s shows it in mid-hop.
                    EXPECT_GT(sprite(icon, 1)->position().y, 453) << icon << " hops";
                }
                EXPECT_FALSE(game->particles("PartyParticle1.plist").empty());
                EXPECT_FALSE(game->particles("PartyParticle2.plist").empty());
            }
            game->wait(kResult);
        }
        ASSERT_TRUE(isComplete(*game)) << "three turns, whoever won them";
        const auto* couple = game->findType<engine::Skeleton>();
        ASSERT_NE(couple, nullptr);
        // The cheer is looked up on animation track 1, so it must be started on that track to be
        // found.
        EXPECT_EQ(couple->state().current(1)->animation->name, "cheer");
        EXPECT_EQ(score(kGroom) + ":" + score(kBride), seed == 1 ? "2:1" : "1:2");
    }
}

TEST_F(RingFindTest, TheChoiceIsPicturedAndSpokenTheFirstTimeItShows) {
    open();
    // Which lines were spoken is remembered outside the scene, so an earlier test in the same
    // process could have used this one up and the count below would stay at 0.
    forgetSpokenLines();  // as at launch
    prepare();
    dragTo(kJug, kOverBowl);
    game->wait(kMilkShow);
    dragTo(kRing, kOverBowl);
    EXPECT_EQ(timesPlayed(*game, "sayRingChoice.mp3"), 0) << "not before the popup";
    game->wait(kToChoice);
    Sprite* cue = sprite("RFPchoose.png");
    EXPECT_EQ(cue->parent()->scaleX(), 1) << "the question mark between the two";
    EXPECT_EQ(cue->opacity(), 255);
    EXPECT_EQ(timesPlayed(*game, "sayRingChoice.mp3"), 1);
    choose(kGroom);

    // Run in the same harness and not through open(), which would replace the game. The sound
    // count from the first round then still stands, and a repeated line would raise it to 2.
    game->run(RingFind::createScene());  // the game again in the same launch
    game->step();
    prepare();
    fillBowl();
    EXPECT_EQ(sprite("RFPboy.png")->parent()->scaleX(), 1);
    EXPECT_EQ(timesPlayed(*game, "sayRingChoice.mp3"), 1) << "said once a launch";
}

TEST_F(RingScores, FollowTheSeedAndNotTheHand) {
    for (std::uint32_t seed : {1u, 7u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const auto scores = play(seed, false);
        const std::string& last = scores.back();
        // Three turns with one point each always add up to 3, which leaves these four results.
        EXPECT_TRUE(last == "3:0" || last == "2:1" || last == "1:2" || last == "0:3") << last;
        // All three scores along the way are compared, not just the last, so a search that changed
        // a single turn would show.
        EXPECT_EQ(play(seed, true), scores);
    }
}

}  // namespace
