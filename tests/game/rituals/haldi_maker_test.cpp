// The haldi maker through the harness: the tools in turn, the drops, the stirring and the
// hand-over to the haldi application.
#include "HaldiPlay.h"

#include "core/Globals.h"
#include "rituals/HaldiMaker.h"

#include <engine/Director.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

namespace {

using engine::Sprite;
using engine::Vec2;
using game_test::GameHarness;
using namespace haldi_test;

// Where a drag copy rests while its tool is not held. Tests compare against it to show that
// nothing was picked.
constexpr Vec2 kOffStage{999999, 999999};

// The panel icon and its drag copy share one image, so the helpers below tell them apart by
// position. They look the sprite up anew on each call.
class HaldiMakerTest : public testing::Test {
protected:
    void open(int subNo = 1) {
        // Set before the scene is created, since the backdrop depends on it.
        SubNo = subNo;
        game.run(HaldiMaker::createScene());
        game.step();
    }
    Sprite* panelTool(int n) {
        return spriteNear(game, "HaldiMTool" + std::to_string(n) + ".png", kPanelTool[n - 1]);
    }
    Sprite* dragCopy(int n) {
        // Seen from so far away, the sprite with the larger x + y is the nearer one. A copy in use
        // is found as well: at (300, 400) it sums to 700, against 600 for tool 1's icon at (80,
        // 520). Just after a pick both stand in the same place, so the position read is right
        // either way.
        return spriteNear(game, "HaldiMTool" + std::to_string(n) + ".png", kOffStage);
    }
    Sprite* spoon() { return spriteNear(game, "HaldiMUseTool3.png", kSpoonInBowl); }

    GameHarness game;
};

TEST_F(HaldiMakerTest, ToolsOutOfTurnAreNotPicked) {
    open();
    for (int n : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "tool " << n << " before its turn");
        game.press(kPanelTool[n - 1]);
        game.move(kOverBowl);
        game.release(kOverBowl);
        EXPECT_TRUE(panelTool(n)->isVisible());
        EXPECT_EQ(dragCopy(n)->position(), kOffStage);
    }
    // Picking a tool plays this sound, so a count of zero backs up the positions checked above.
    EXPECT_EQ(timesPlayed(game, "tap button.mp3"), 0);

    prepareBowl(game);
    ASSERT_TRUE(spoon()->isVisible());
    // prepareBowl has picked tools by now, so the comparison below is with this count and not with
    // zero.
    const int taps = timesPlayed(game, "tap button.mp3");
    for (int n : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "tool " << n << " with the spoon in the bowl");
        game.press(kPanelTool[n - 1]);
        game.move({300, 300});
        game.release({300, 300});
        EXPECT_TRUE(panelTool(n)->isVisible());
        EXPECT_EQ(dragCopy(n)->position(), kOffStage);
    }
    EXPECT_EQ(timesPlayed(game, "tap button.mp3"), taps);
    // The moves with tools 1 and 2 did not drag the spoon along.
    EXPECT_EQ(spoon()->position(), kSpoonInBowl);
}

TEST_F(HaldiMakerTest, DropHappensWhileTheFingerIsStillDown) {
    open();
    game.press(kPanelTool[0]);
    game.move({300, 300});  // the copy at (300, 400) misses the bowl's drop point
    EXPECT_EQ(dragCopy(1)->position(), (Vec2{300, 400}));
    EXPECT_EQ(timesPlayed(game, "pourSolid.mp3"), 0);

    game.move(kOverBowl);  // the copy now covers (512, 500): it pours at once
    EXPECT_EQ(timesPlayed(game, "pourSolid.mp3"), 1);
    EXPECT_TRUE(isPlaying(game, "pourSolid.mp3"));
    // The latest audio call is the pour's, and it was started as a loop, so something has to stop
    // it; the end of this test and the next one check that.
    EXPECT_TRUE(game.audio.calls().back().loop);
    // The copy is made transparent, not moved off stage: it takes the place of the pouring sprite
    // and flies back from there.
    EXPECT_EQ(dragCopy(1)->opacity(), 0);
    const Vec2 pourPose = spriteNear(game, "HaldiMUseTool1.png", {624, 485})->position();
    EXPECT_EQ(dragCopy(1)->position(), pourPose);

    // Later moves and the release of the same touch change nothing.
    game.move({200, 200});
    game.release({200, 200});
    EXPECT_EQ(dragCopy(1)->position(), pourPose);
    EXPECT_FALSE(panelTool(1)->isVisible());

    game.wait(4.3);  // the pour ends, the copy flies back
    EXPECT_TRUE(panelTool(1)->isVisible());
    // A used tool is dimmed on the panel, while the next one stands at full opacity.
    EXPECT_EQ(panelTool(1)->opacity(), 150);
    EXPECT_EQ(panelTool(2)->opacity(), 255);
    EXPECT_FALSE(isPlaying(game, "pourSolid.mp3"));
}

TEST_F(HaldiMakerTest, LeavingDuringAPourStopsItsLoop) {
    open();
    game.wait(0.6);  // the HUD's Back key is armed
    game.press(kPanelTool[0]);
    game.move(kOverBowl);
    ASSERT_TRUE(isPlaying(game, "pourSolid.mp3"));
    game.key(engine::KeyCode::Back);
    game.wait(0.2);
    ASSERT_EQ(game.sceneName(), "Loading");
    // The pour had seconds left to run, so it is leaving the scene that ended the loop.
    EXPECT_FALSE(isPlaying(game, "pourSolid.mp3"));
}

TEST_F(HaldiMakerTest, ReleasedToolFliesBackAndCanBePickedAgain) {
    open();
    game.press(kPanelTool[0]);
    game.move({300, 300});
    game.release({300, 300});
    game.wait(0.2);
    EXPECT_FALSE(panelTool(1)->isVisible()) << "still flying back";
    // Half a second in all since the release, enough for the flight to end.
    game.wait(0.3);
    EXPECT_TRUE(panelTool(1)->isVisible());
    EXPECT_EQ(dragCopy(1)->position(), kOffStage);

    game.press(kPanelTool[0]);
    EXPECT_EQ(dragCopy(1)->position(), kPanelTool[0]);
    game.move(kOverBowl);
    // One pour in total: the drag that missed the bowl neither poured nor used up the tool's turn.
    EXPECT_EQ(timesPlayed(game, "pourSolid.mp3"), 1);
}

TEST_F(HaldiMakerTest, StirringCountsMovesEvenBeyondTheTrackAndKeepsTheCountOverALift) {
    open();
    prepareBowl(game);
    game.press(kSpoonInBowl);
    for (int i = 0; i < 100; ++i) {
        // Even moves go to x 950 and odd ones to 100, yet the spoon has to stay between 450 and
        // 610 at height 518.
        game.move({i % 2 ? 100.0f : 950.0f, 300});  // far past both ends of the track
        ASSERT_GE(spoon()->position().x, 450);
        ASSERT_LE(spoon()->position().x, 610);
        ASSERT_EQ(spoon()->position().y, 518);
    }
    game.release({950, 300});
    // The spoon rests where the last move left it on the track, so the press aims at its present
    // position.
    game.press(spoon()->position());
    // 100 moves before the lift and 50 after make 150, one short of the end.
    for (int i = 0; i < 50; ++i) game.move({i % 2 ? 100.0f : 950.0f, 300});
    // Longer than the 1.3 seconds a hand-over takes, so one started too early would show.
    game.wait(2);
    EXPECT_EQ(game.sceneName(), "HaldiMaker") << "150 moves are not enough";
    EXPECT_TRUE(spoon()->isVisible());

    game.move({500, 518});  // the 151st
    EXPECT_FALSE(spoon()->isVisible());
    // The stirring ends while the finger is still down: the drag copy takes the spoon's place to
    // fly back.
    EXPECT_TRUE(dragCopy(3)->isVisible());
    game.release({500, 518});
    game.wait(1.3);
    EXPECT_EQ(game.sceneName(), "HaldiView");
}

TEST_F(HaldiMakerTest, MixingSoundStartsAtMostOncePerInterval) {
    open();
    prepareBowl(game);
    game.press(kSpoonInBowl);
    std::vector<double> starts;
    // 150 moves stay one short of ending the stirring, so the scene does not change during the
    // measurement.
    for (int i = 0; i < 150; ++i) {
        const int before = timesPlayed(game, "Mixing.mp3");
        game.move({i % 2 ? 440.0f : 600.0f, 518});
        // A rise in the count across a move marks a start, and the director's clock gives its
        // time.
        if (timesPlayed(game, "Mixing.mp3") > before)
            starts.push_back(engine::Director::instance().time());
    }
    // Three starts give at least two gaps, so the loop below cannot pass with nothing to compare.
    ASSERT_GE(starts.size(), 3u);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "start " << i);
        EXPECT_GE(starts[i] - starts[i - 1], 0.65 - 1e-6);
        // A start needs a move, and moves come at frame steps, so it may fall up to two frames
        // after the interval is over.
        EXPECT_LE(starts[i] - starts[i - 1], 0.65 + 2 * GameHarness::kFrame) << "rearmed late";
    }
}

TEST_F(HaldiMakerTest, HandOverBuildsTheHaldiApplicationWithoutTheLoadingScene) {
    open();
    prepareBowl(game);
    game.press(kSpoonInBowl);
    // The moves of stirToHandOver written out, because its 1.3-second wait is split here into 1.2
    // and 0.1 to look just before and just after the change.
    for (int i = 0; i < 151; ++i) game.move({i % 2 ? 440.0f : 600.0f, 518});
    game.release({600, 518});
    game.wait(1.2);
    EXPECT_EQ(game.sceneName(), "HaldiMaker") << "the spoon flies back, then a second's rest";
    game.wait(0.1);
    EXPECT_EQ(game.sceneName(), "HaldiView");
    // The new scene is there at once, with no transition between the two.
    EXPECT_FALSE(engine::Director::instance().isInTransition());
    EXPECT_EQ(game.audio.lastMusic(), "haldiView.mp3");
}

TEST_F(HaldiMakerTest, PlaysWithoutABackdropOutsideTheFourSubLevels) {
    open(7);
    // The search returns null when no sprite's file name starts with the backdrop's prefix.
    EXPECT_EQ(game.find([](engine::Node& n) {
        auto* s = dynamic_cast<Sprite*>(&n);
        return s && s->fileName().starts_with("HaldiBgItem");
    }),
              nullptr);
    // Played through to the hand-over, to show that no later step relies on the backdrop.
    prepareBowl(game);
    stirToHandOver(game);
    EXPECT_EQ(game.sceneName(), "HaldiView");
}

}  // namespace
