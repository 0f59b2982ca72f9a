// The idle hint in the activities: the hand shows the next step after the child has been idle,
// goes at the first touch, and comes back after a longer idle; it follows the scene's progress.
#include "ActivityFixture.h"

#include "core/CommonClass.h"
#include "core/IdleHint.h"

namespace dressup_test {
namespace {

constexpr engine::Vec2 kEmptySpot{512, 740};  // top centre: nothing there takes a tap

class IdleHintTest : public ActivityTest {
protected:
    bool handShows() const { return game->findType<CommonClass>()->hintHand->isVisible(); }
    // The hand shows after `idle` seconds and not before.
    void expectHandAfter(double idle) {
        game->wait(idle - 0.5);
        EXPECT_FALSE(handShows()) << "too early";
        game->wait(0.7);
        EXPECT_TRUE(handShows()) << "after " << idle << " s idle";
    }
};

TEST_F(IdleHintTest, ShowsAfterIdleGoesAtATouchAndComesBack) {
    struct Case {
        int level;
        const char* scene;
    };
    constexpr Case kCases[] = {
        {2, "MehndiSelection"},  {4, "MakeUp"},      {5, "GirlDressup"}, {6, "BoyDressup"},
        {7, "MandapDecoration"}, {8, "BaratView"},   {9, "Vivah"},       {10, "RingFind"},
        {11, "Reception"},       {12, "PhotoShoot"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.scene);
        open(c.level, c.scene);
        game->wait(IdleHint::kFirstWait + 0.2);
        EXPECT_TRUE(handShows());
        game->tap(kEmptySpot);
        EXPECT_FALSE(handShows()) << "hidden at the first touch";
        expectHandAfter(IdleHint::kAgainWait);
        game->wait(IdleHint::kShowFor);
        EXPECT_FALSE(handShows()) << "a hint shows for a while, then waits again";
        expectHandAfter(IdleHint::kAgainWait);
    }
}

// A choice is progress: the clock starts over at the short wait, and the next step differs.
TEST_F(IdleHintTest, AChoiceMovesTheHintOn) {
    open(5, "GirlDressup");
    game->wait(IdleHint::kFirstWait);
    const engine::Vec2 firstStep = game->findType<CommonClass>()->hintHand->position();
    choose(10);
    expectHandAfter(IdleHint::kFirstWait);
    EXPECT_NE(game->findType<CommonClass>()->hintHand->position(), firstStep);
}

// Finished, the hand points at the next button however far its beat swells and shrinks it.
TEST_F(IdleHintTest, AFinishedLevelPointsAtTheBeatingNextButton) {
    open(12, "PhotoShoot");
    choose(10);
    switchTo("PStool2.png");  // the poses
    choose(10);
    game->wait(IdleHint::kFirstWait + 1);
    ASSERT_TRUE(handShows());
    const CommonClass* hud = game->findType<CommonClass>();
    EXPECT_NEAR(hud->hintHand->position().x, hud->nextButton->position().x, 1);
    EXPECT_LT(hud->hintHand->position().y, hud->nextButton->position().y) << "hanging below it";
    EXPECT_LE(hud->hintHand->boundingBox().maxX(), 1024) << "all of it on the screen";
}

// Level 1's own hand goes at the first tap of the turmeric; the idle hint brings a hand back.
TEST_F(IdleHintTest, LevelOnesHandComesBack) {
    open(1, "HaldiMaker");
    const engine::Node* turmeric = game->find([](engine::Node& n) {  // on the panel, not its copy
        auto* s = dynamic_cast<engine::Sprite*>(&n);
        return s && s->fileName() == "HaldiMTool1.png" && s->position().x < 1024;
    });
    game->tap(turmeric->position());
    game->wait(0.5);
    EXPECT_FALSE(handShows());
    game->wait(IdleHint::kFirstWait);
    EXPECT_TRUE(handShows()) << "the turmeric again, once it is back on the panel";
}

}  // namespace
}  // namespace dressup_test
