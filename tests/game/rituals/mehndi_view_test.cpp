// The mehndi tracing through the harness: the cone's check points, the counting tools and their
// zones, the order of the tools, the looped sounds, and every design traceable on both limbs.
#include "HaldiPlay.h"
#include "MehndiPlay.h"

#include "core/Globals.h"
#include "rituals/MehndiView.h"

#include <engine/FileSystem.h>
#include <engine/Image.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Sprite;
using engine::Vec2;
using game_test::GameHarness;
using haldi_test::isPlaying;
using haldi_test::spriteNear;
using haldi_test::timesPlayed;
using namespace mehndi_test;

// Each test picks the limb and the design through open() before it touches anything. A test may
// call open() more than once, and the same harness then runs the new scene in place of the old
// one.
class MehndiViewTest : public testing::Test {
protected:
    // The globals are set before createScene() so that the new scene is built for this limb and
    // design. Design 0 stands for no design chosen.
    void open(bool hand, int design = 4) {
        SubNo = 1;
        isHandMehndi = hand;
        SelectedMehndi = design;
        game.run(MehndiView::createScene());
    }
    // Tools are numbered from 1 as in the image names, while kToolIcon counts from 0, so tool 2 is
    // looked for at kToolIcon[1].
    Sprite* icon(int tool) {
        return spriteNear(game, "HMPanelTool" + std::to_string(tool) + ".png", kToolIcon[tool - 1]);
    }
    // Finds the first sprite whose image name starts with the prefix, or null. The predicate
    // accepts nothing but sprites, which is what makes the static_cast valid. A prefix ending in 1
    // would match design 10 as well as design 1.
    Sprite* design(const char* prefix) {
        return static_cast<Sprite*>(game.find([prefix](engine::Node& n) {
            auto* s = dynamic_cast<Sprite*>(&n);
            return s && s->fileName().starts_with(prefix);
        }));
    }
    // The sound stands in for the count of points taken, as the points themselves are not visible
    // from here.
    int spreads() { return timesPlayed(game, "Mask Spread.mp3"); }
    // The cone over the first `count` points in list order: each move takes the point under it.
    void traceFirst(bool hand, std::size_t count) { trace(game, checkPoints(hand).first(count)); }
    // Takes all but six points, just enough to finish: 34 - 6 = 28 on the hand. The cone is then
    // let go and the switch waited out, so the drier can be picked straight after.
    void finishCone(bool hand) {
        pick(game, 1);
        traceFirst(hand, checkPoints(hand).size() - 6);
        game.release({500, 300});
        game.wait(kToolSwitch);
    }
    // Leaves tool upTo + 1 as the one whose turn it is. The order is fixed, since a tool can be
    // picked only once the one before it is finished; upTo 1 does the cone alone.
    void finishTools(bool hand, int upTo) {
        finishCone(hand);
        for (int tool = 2; tool <= upTo; ++tool) {
            pick(game, tool);
            rubToFinish(game, tool);
            game.release({500, 300});
            game.wait(kToolSwitch);
        }
    }

    GameHarness game;
};

// Checks the limit from both sides: one point short leaves the drier dimmed, and one more point
// hands the turn over.
TEST_F(MehndiViewTest, ConeFinishesWithSixPointsLeftOnEitherLimb) {
    for (const bool hand : {true, false}) {
        SCOPED_TRACE(hand ? "hand" : "foot");
        open(hand);
        // Six points may stay untaken, so 28 of the hand's 34 are needed and 31 of the foot's 37.
        const std::size_t needed = hand ? 28 : 31;
        pick(game, 1);
        traceFirst(hand, needed - 1);
        game.wait(0.5);
        EXPECT_EQ(icon(2)->opacity(), 150) << "seven left is not yet done";
        // traceFirst took indices 0 to needed - 2, so this index is the next untaken point in list
        // order.
        probeAt(game, 1, checkPoints(hand)[needed - 1]);
        game.wait(kToolSwitch);
        EXPECT_EQ(icon(1)->opacity(), 150);
        EXPECT_EQ(icon(2)->opacity(), 255) << "the drier's turn";
        // The finished cone is let go before the loop opens the other limb's scene.
        game.release({500, 300});
    }
}

// The hand's cone finishes at 28 points, so the drier's icon shows how many were taken: 25 from
// the trace, then one for each move on the crowded spot.
TEST_F(MehndiViewTest, PointHeldTwiceNeedsTwoMovesAndTheEarlierOfTwoUnderTheProbeGoes) {
    open(true);
    pick(game, 1);
    // Points 5..29 (25); the spot (328, 620) holds points 2, 3 (the same) and 4 (366, 656).
    trace(game, checkPoints(true).subspan(4, 25));
    // If one move took both copies of the doubled point, these two moves would reach 28 and light
    // the drier's icon too early.
    for (int move = 0; move < 2; ++move) probeAt(game, 1, {328, 620});
    game.wait(0.5);
    EXPECT_EQ(icon(2)->opacity(), 150) << "27 taken: two moves took points 2 and 3";
    probeAt(game, 1, {328, 620});
    game.wait(kToolSwitch);
    EXPECT_EQ(icon(2)->opacity(), 255) << "the third took point 4";
}

// The foot's cone needs 31 points. The trace takes 29, and the probes that follow are placed so
// that the total tells which of two points a move took.
TEST_F(MehndiViewTest, OfTwoPointsUnderTheProbeTheEarlierGoes) {
    open(false);
    pick(game, 1);
    trace(game, checkPoints(false).subspan(3, 29));  // points 4..32: 29 taken
    probeAt(game, 1, {338, 260});                    // over points 1 and 2
    game.wait(1.1);
    // Had the probe before taken point 2 instead, point 1 would still be here and this move would
    // take it as the 31st, finishing the cone.
    probeAt(game, 1, {290, 266});  // over point 1 only: already gone
    game.wait(0.5);
    EXPECT_EQ(icon(2)->opacity(), 150) << "30 taken";
    probeAt(game, 1, {360, 253});  // over point 2 (and 3)
    game.wait(kToolSwitch);
    EXPECT_EQ(icon(2)->opacity(), 255) << "point 2 was still there";
}

// The paint follows the whole stroke, but points are looked for only where it ends. A quick swipe
// can therefore erase the paste over a point without counting it.
TEST_F(MehndiViewTest, FastStrokeCountsOnlyPointsUnderItsLastStamp) {
    open(true);
    pick(game, 1);
    // From (560, 300) to (800, 300) the stamps pass over (629, 317) and (713, 287); neither end
    // has a point under it.
    probeAt(game, 1, {560, 300});
    // Both points lie under the path of this single move, yet no spread sound plays because its
    // end is clear of them.
    probeAt(game, 1, {800, 300});
    EXPECT_EQ(spreads(), 0);
    probeAt(game, 1, {713, 287});
    EXPECT_EQ(spreads(), 1);
}

// The drier is judged by where its air lands and not by where the finger is. Each of the two loops
// of misses is long enough to finish the tool if its moves counted.
TEST_F(MehndiViewTest, DrierCountsWhereItsAirGoesAndOnlyInsideTheHandZones) {
    open(true);
    finishCone(true);
    pick(game, 2);
    EXPECT_TRUE(isPlaying(game, "drierRub.mp3")) << "from the touch down";
    // The finger over the left hand, the air (210 left, 30 below) off it; then the air between
    // the hands (x strictly between 500 and 600).
    for (int i = 0; i < kMovesToFinish; ++i) game.move({400.0f + static_cast<float>(i % 2), 400});
    // probeAt places the air rather than the finger, so here it is the air that lies in the gap at
    // x 550 and 551.
    for (int i = 0; i < kMovesToFinish; ++i)
        probeAt(game, 2, {550.0f + static_cast<float>(i % 2), 400});
    EXPECT_EQ(icon(3)->opacity(), 150) << "no move counted";
    // On the zone's edge (x 500) it counts: 125 moves fill it, the 126th finishes.
    for (int i = 0; i < kMovesToFinish - 1; ++i)
        probeAt(game, 2, {500, 400.0f + static_cast<float>(i % 2)});
    EXPECT_TRUE(isPlaying(game, "drierRub.mp3"));
    // The finishing move itself silences the loop, with the finger still down and before the tool
    // has switched.
    probeAt(game, 2, {500, 400});
    EXPECT_FALSE(isPlaying(game, "drierRub.mp3"));
    game.wait(kToolSwitch);
    EXPECT_EQ(icon(3)->opacity(), 255);
}

// The stain gains what the paste loses, 2 a move: after 125 moves they stand at 250 and 255 - 250
// = 5. The 126th move takes them right to 255 and 0.
TEST_F(MehndiViewTest, ShowerFadesThePasteIntoTheStainAndHandsOverToTheOrnaments) {
    open(false, 7);
    finishTools(false, 3);
    Sprite* paste = design("LMmehndi7");
    Sprite* stain = design("LMRmehndi7");
    ASSERT_NE(stain, nullptr);
    pick(game, 4);
    for (int i = 0; i < kMovesToFinish - 1; ++i)
        probeAt(game, 4, {600, 500.0f + static_cast<float>(i % 2)});
    EXPECT_EQ(stain->opacity(), 250);
    EXPECT_EQ(paste->opacity(), 5);
    probeAt(game, 4, {600, 500});
    EXPECT_EQ(stain->opacity(), 255);
    EXPECT_EQ(paste->opacity(), 0);
    EXPECT_FALSE(isPlaying(game, "Shower.mp3"));
    // The scene changes between 2.1 and 2.3 seconds after the finishing move, because the
    // two-second delay starts only when the shower is back at its icon.
    game.wait(2.1);
    EXPECT_EQ(game.sceneName(), "MehndiView") << "two seconds after the shower flew home";
    game.wait(0.2);
    EXPECT_EQ(game.sceneName(), "Ornament");
}

// The count must survive a release: 100 moves before it and 25 after make 125, one short of the
// 126 that finish the tool.
TEST_F(MehndiViewTest, ReleasingAToolKeepsItsProgress) {
    open(true);
    finishTools(true, 2);
    pick(game, 3);
    for (int i = 0; i < 100; ++i) probeAt(game, 3, {700, 400});
    game.release({700, 400});
    // Time for the tool to fly back; its icon is visible again only then, and the next pick needs
    // it.
    game.wait(0.35);
    EXPECT_TRUE(icon(3)->isVisible());
    pick(game, 3);
    for (int i = 0; i < kMovesToFinish - 101; ++i) probeAt(game, 3, {700, 400});
    game.wait(kToolSwitch);
    EXPECT_EQ(icon(4)->opacity(), 150) << "125 moves: full, not yet finished";
    probeAt(game, 3, {700, 400});
    game.wait(kToolSwitch);
    EXPECT_EQ(icon(3)->opacity(), 150);
    EXPECT_EQ(icon(4)->opacity(), 255);
}

// Covers both wrong picks: a tool whose turn has not come, and one already finished.
TEST_F(MehndiViewTest, OnlyTheNextToolsIconCanBePicked) {
    open(true);
    // The tap sound is compared with an earlier count and not with zero, so sounds from other
    // picks do not matter.
    const int taps = timesPlayed(game, "tap button.mp3");
    for (int tool = 2; tool <= 4; ++tool) {
        pick(game, tool);
        rubToFinish(game, tool);
        game.release(kToolIcon[tool - 1]);
    }
    EXPECT_EQ(timesPlayed(game, "tap button.mp3"), taps) << "dimmed icons take no touch";
    EXPECT_EQ(timesPlayed(game, "drierRub.mp3"), 0);

    finishCone(true);
    const int before = timesPlayed(game, "tap button.mp3");
    // Tracing all 34 points with a finished cone must change nothing, and the drier keeps its
    // turn.
    pick(game, 1);  // finished
    traceFirst(true, 34);
    game.release(kToolIcon[0]);
    EXPECT_EQ(timesPlayed(game, "tap button.mp3"), before);
    EXPECT_EQ(icon(2)->opacity(), 255);
}

// The loop starts at the touch, so a tool picked and let go on the spot has to stop it too, with
// no move in between to do it.
TEST_F(MehndiViewTest, LoopedSoundStopsOnReleaseWithoutAMove) {
    open(false);
    finishTools(false, 3);
    pick(game, 4);
    EXPECT_TRUE(isPlaying(game, "Shower.mp3"));
    game.release(kToolIcon[3]);
    EXPECT_FALSE(isPlaying(game, "Shower.mp3"));
}

// Without a design the cone can still be lifted and put back, but it takes no points. The 34
// probes are more than the 28 that would otherwise finish it.
TEST_F(MehndiViewTest, WithoutADesignMovesDoNothing) {
    open(true, 0);
    pick(game, 1);
    traceFirst(true, 34);
    EXPECT_EQ(spreads(), 0);
    game.release({500, 300});
    game.wait(0.35);
    EXPECT_EQ(icon(1)->opacity(), 255);
    EXPECT_TRUE(icon(1)->isVisible()) << "picked and put back";
    EXPECT_EQ(icon(2)->opacity(), 150);
}

// Every design of both limbs can be finished by tracing over its faint lines alone: the cone's
// tip walks the paste image's painted pixels row by row, and the tool must be done at the end.
TEST(MehndiDesigns, EveryDesignFinishesByTracingItsLines) {
    for (const bool hand : {true, false}) {
        for (int design = 1; design <= 10; ++design) {
            const std::string file =
                (hand ? "HMGmehndi" : "LMmehndi") + std::to_string(design) + ".png";
            SCOPED_TRACE(file);
            GameHarness game;
            SubNo = 1;
            isHandMehndi = hand;
            SelectedMehndi = design;
            game.run(MehndiView::createScene());
            const auto bytes = engine::FileSystem::instance().readBytes(file);
            ASSERT_TRUE(bytes);
            std::string problem;
            const auto stored = engine::decodeImage(*bytes, problem);
            ASSERT_TRUE(stored);
            const std::optional<engine::Image> image = stored->onCanvas();
            ASSERT_TRUE(image);
            const Sprite* paste = game.sprite(file);
            ASSERT_NE(paste, nullptr);
            // The sprite's position is its centre. The image counts y downwards and the scene
            // upwards, so half the height is added here and at() subtracts y. A 400 by 600 image
            // at (500, 400) has its top left at (300, 700), and its pixel (10, 20) lies at (310,
            // 680).
            const Vec2 topLeft = paste->position() + Vec2{-static_cast<float>(image->width) / 2,
                                                          static_cast<float>(image->height) / 2};

            // Rows and then columns 10 apart, as a child scribbles across the lines: the tip
            // stops on the painted pixels it crosses, at most every 8 units along a line.
            constexpr int kLines = 10, kAlong = 8;
            const auto painted = [&image](int x, int y) { return image->at(x, y).a >= 128; };
            const auto at = [&topLeft](int x, int y) {
                return topLeft + Vec2{static_cast<float>(x), -static_cast<float>(y)};
            };
            pick(game, 1);
            for (int row = 0; row < image->height; row += kLines) {
                // Starting last at -8 lets a painted pixel at x 0 count, as 0 - (-8) is not below
                // 8. A line painted from 0 to 20 gives stops at 0, 8 and 16.
                for (int x = 0, last = -kAlong; x < image->width; ++x) {
                    if (!painted(x, row) || x - last < kAlong) continue;
                    probeAt(game, 1, at(x, row));
                    last = x;
                }
            }
            // The rows can miss a thin level line, such as one at y 24 between rows 20 and 30; the
            // columns cross it.
            for (int column = 0; column < image->width; column += kLines) {
                for (int y = 0, last = -kAlong; y < image->height; ++y) {
                    if (!painted(column, y) || y - last < kAlong) continue;
                    probeAt(game, 1, at(column, y));
                    last = y;
                }
            }
            game.wait(kToolSwitch);
            EXPECT_EQ(spriteNear(game, "HMPanelTool2.png", kToolIcon[1])->opacity(), 255);
        }
    }
}

}  // namespace
