// The haldi application through the harness: the spreader and the towel with their check
// points, and the decorating that completes level 1.
#include "HaldiPlay.h"

#include "core/Globals.h"
#include "core/ScreenMetrics.h"
#include "platform/demoClass.h"
#include "rituals/HaldiView.h"

#include <engine/Button.h>
#include <engine/ScrollView.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace {

using engine::Sprite;
using engine::Vec2;
using game_test::GameHarness;
using namespace haldi_test;

// Tests take runs of these points with first() and subspan(), so the counts they check depend on
// the order of the table.
const std::span<const Vec2> kPoints(kDummyPoints);

// Starts each test on a fresh haldi scene with the tools at rest. The sprites are looked up anew
// at each call, so a helper reports what the scene holds at that moment.
class HaldiViewTest : public testing::Test {
protected:
    void SetUp() override {
        // The globals outlive a test, so they are set again before each scene is created.
        SubNo = 1;
        ViewNo = 1;
        game.run(HaldiView::createScene());
        game.wait(0.6);  // the tools slide in
    }
    // An icon's opacity tells the tool's state: 180 while it waits for its turn, 255 when it can
    // be picked, 150 once it is used up.
    Sprite* towelIcon() { return spriteNear(game, "HaldiTool2.png", kTowelIcon); }
    Sprite* spreaderIcon() { return spriteNear(game, "HaldiTool11.png", kSpreaderIcon); }
    Sprite* haldiBride() { return game.sprite("HaldiGirlHaldi.png"); }
    // The spreading sound stands for points taken: it lets a test count them without access to the
    // scene's own tally.
    int spreads() { return timesPlayed(game, "Mask Spread.mp3"); }

    // Leaves the scene with the towel ready to pick. The finger lifts where the last stroke ended,
    // and the wait covers the spreader's flight home, after which the towel wakes.
    void finishSpreader() {
        game.press(kSpreaderIcon);
        paintOver(game, kPoints.first(22), kSpreaderStamp);
        game.release(kPoints[21] - kSpreaderStamp);
        game.wait(0.3);
    }

    GameHarness game;
};

// The threshold is tested from both sides: 21 points leave 26 - 21 = 5 and the tool goes on, the
// 22nd leaves four and ends it.
TEST_F(HaldiViewTest, SpreaderFinishesWithTwentyTwoOfTwentySixPoints) {
    ASSERT_EQ(towelIcon()->opacity(), 180);
    game.press(kSpreaderIcon);
    paintOver(game, kPoints.first(21), kSpreaderStamp);
    // Longer than the 0.3 s of the fly-back, so a spreader that finished too early would already
    // have woken the towel.
    game.wait(0.5);
    EXPECT_EQ(towelIcon()->opacity(), 180) << "five points left is not yet done";
    EXPECT_NE(haldiBride(), nullptr);

    paintOver(game, kPoints.subspan(21, 1), kSpreaderStamp);
    // Checked before any wait: the spreader dims with the finishing move itself, while the towel
    // wakes only after the fly-back.
    EXPECT_EQ(spreaderIcon()->opacity(), 150);
    game.wait(0.3);  // the spreader flies back
    EXPECT_EQ(towelIcon()->opacity(), 255);
    EXPECT_EQ(haldiBride(), nullptr) << "its copy now covers the plain bride";
}

// The towel is stricter than the spreader: it ends with two points left, not four, so 23 points
// are too few and the 24th is enough.
TEST_F(HaldiViewTest, TowelFinishesWithTwentyFourOfTwentySixPoints) {
    finishSpreader();
    game.press(kTowelIcon);
    paintOver(game, kPoints.first(23), kTowelStamp);
    game.wait(0.5);
    EXPECT_EQ(towelIcon()->opacity(), 255) << "three points left is not yet done";

    paintOver(game, kPoints.subspan(23, 1), kTowelStamp);
    EXPECT_EQ(towelIcon()->opacity(), 150);
    EXPECT_FALSE(isPlaying(game, "towel rub.mp3")) << "the rubbing stops with the towel";
    game.wait(0.3 + 0.5 + 0.6);  // fly-back, rest, the tools slide out
    EXPECT_LT(towelIcon()->position().x, 0);
    EXPECT_LT(spreaderIcon()->position().x, 0);
}

// The second stroke takes points 10 to 21, none of them touched before. Its 12 points alone would
// fall short of 22, so the spreader finishes only if the first ten still count.
TEST_F(HaldiViewTest, ReleasingAToolKeepsItsProgress) {
    game.press(kSpreaderIcon);
    paintOver(game, kPoints.first(10), kSpreaderStamp);
    game.release(kPoints[9] - kSpreaderStamp);
    game.wait(0.5);
    ASSERT_TRUE(spreaderIcon()->isVisible());
    game.press(kSpreaderIcon);
    paintOver(game, kPoints.subspan(10, 12), kSpreaderStamp);
    EXPECT_EQ(spreaderIcon()->opacity(), 150) << "10 + 12 points finish the spreader";
}

// A move stamps the whole way from the last position to the new one, but looks for check points
// only at its end, and takes at most one of them.
TEST_F(HaldiViewTest, FastStrokeCountsOnlyPointsUnderItsLastStamp) {
    game.press(kSpreaderIcon);
    // Stamps from (300, 595) to (720, 595) pass over points 3, 4 and 7; the last misses them all.
    game.move(Vec2{300, 595} - kSpreaderStamp);
    game.move(Vec2{720, 595} - kSpreaderStamp);
    EXPECT_EQ(spreads(), 0);

    // A stamp over points 3 and 4 at once takes only 3; a second move on the spot takes 4.
    game.move(Vec2{512, 595} - kSpreaderStamp);
    EXPECT_EQ(spreads(), 1);
    game.wait(1.1);
    game.move(Vec2{512, 595} - kSpreaderStamp);
    EXPECT_EQ(spreads(), 2);
    game.wait(1.1);
    game.move(Vec2{512, 595} - kSpreaderStamp);
    EXPECT_EQ(spreads(), 2) << "nothing left under the probe";
}

TEST_F(HaldiViewTest, DimmedToolsAreNotPicked) {
    game.press(kTowelIcon);  // 180 until the spreader is done
    // Without a tool in hand these moves must do nothing, even though they put the towel's stamp
    // on all 26 points.
    paintOver(game, kPoints, kTowelStamp);
    game.release(kTowelIcon);
    EXPECT_TRUE(towelIcon()->isVisible());
    EXPECT_EQ(timesPlayed(game, "towel rub.mp3"), 0);

    finishSpreader();
    // Picking a tool plays the tap sound, and finishSpreader has picked one already, so the test
    // compares with this count and not with zero.
    const int taps = timesPlayed(game, "tap button.mp3");
    game.press(kSpreaderIcon);  // 150 once used
    paintOver(game, kPoints, kSpreaderStamp);
    game.release(kSpreaderIcon);
    EXPECT_EQ(timesPlayed(game, "tap button.mp3"), taps);
    EXPECT_TRUE(spreaderIcon()->isVisible());
}

TEST_F(HaldiViewTest, AToolFlyingBackIsPickedOnlyOnceHome) {
    game.press(kSpreaderIcon);
    paintOver(game, kPoints.first(3), kSpreaderStamp);
    game.release(kPoints[2] - kSpreaderStamp);
    game.wait(0.1);  // mid fly-back
    // The tool in the hand is a sprite of its own, apart from the icon in the panel. It is parked
    // far off-screen and not removed, so this pointer serves for the whole test.
    Sprite* hand = game.sprite("HaldiTool12.png");
    ASSERT_NE(hand, nullptr);
    const int taps = timesPlayed(game, "tap button.mp3");
    game.press(kSpreaderIcon);
    // A press during the flight must not be remembered either: moving on with the same touch still
    // picks nothing.
    game.move(kSpreaderIcon + Vec2{-40, 0});
    EXPECT_EQ(timesPlayed(game, "tap button.mp3"), taps) << "not picked while flying back";
    game.release(kSpreaderIcon + Vec2{-40, 0});
    game.wait(0.3);
    EXPECT_TRUE(spreaderIcon()->isVisible());
    EXPECT_GT(hand->position().x, 10000) << "the hand waits off-screen once home";

    game.press(kSpreaderIcon);
    EXPECT_EQ(timesPlayed(game, "tap button.mp3"), taps + 1);
    EXPECT_FALSE(spreaderIcon()->isVisible());
    game.move(kSpreaderIcon + Vec2{-40, 0});
    EXPECT_LT(hand->position().x, 1024) << "the tool stays in the hand";
}

// Builds its own harness because the fixture would have opened the scene on the default surface.
TEST(HaldiViewWide, PanelsKeepToTheScreenEdges) {
    constexpr engine::Size kWide{2340, 1080};
    GameHarness game({.surface = kWide});
    computeScreenMetrics(kWide.width, kWide.height);
    // Scaled to a height of 768, 2340 x 1080 is 1664 wide, 640 more than 1024, or 320 a side. A
    // value over 300 therefore shows that the metrics are the wide screen's.
    ASSERT_GT(iDiffX, 300);
    SubNo = 1;
    game.run(HaldiView::createScene());
    game.wait(0.6);
    // What belongs to the left edge moves out by -iDiffX, what belongs to the right by +iDiffX.
    // HaldiPanel.png is listed twice, so the position has to tell the two sprites apart.
    const struct {
        const char* image;
        Vec2 expected;
    } kRests[] = {
        {"HaldiPanel.png", {74 - iDiffX, 384}},  // the category bar, slid in
        {"HaldiTool11.png", {87 - iDiffX, 533}},
        {"HaldiTool2.png", {66 - iDiffX, 352}},
        {"HaldiPanel.png", {1450 + iDiffX, 384}},  // the list, waiting off-screen
    };
    for (const auto& rest : kRests) {
        SCOPED_TRACE(rest.image);
        EXPECT_EQ(spriteNear(game, rest.image, rest.expected)->position(), rest.expected);
    }
    const auto* button = game.find([](engine::Node& n) {
        auto* b = dynamic_cast<engine::Button*>(&n);
        return b && b->normalImage() == "HaldiTool4.png";
    });
    EXPECT_EQ(button->position(), (Vec2{-437 - iDiffX, 509}));
}

// --- Decorating ---

class HaldiDecoratingTest : public HaldiViewTest {
protected:
    // Matches whichever item of the category is worn, because the file name is category, then
    // item: HaldUse410.png is item 10 of category 4, HaldUse58.png item 8 of category 5.
    Sprite* itemSprite(int category) {
        return static_cast<Sprite*>(game.find([category](engine::Node& n) {
            auto* s = dynamic_cast<Sprite*>(&n);
            return s && s->fileName().starts_with("HaldUse" + std::to_string(category));
        }));
    }
    Sprite* nextButton() { return spriteNear(game, "uiNext.png", {1024, 768}); }
};

TEST_F(HaldiDecoratingTest, ShareButtonShowsOnlyOnceDecoratingStarts) {
    // The position near the top left corner selects the sprite; the pointer is kept to see the
    // same button grow from scale 0 to 1.
    Sprite* share = spriteNear(game, "uiShare.png", {0, 768});
    game.tap(share->position());
    EXPECT_EQ(timesPlayed(game, "Other button.mp3"), 0) << "at scale 0 it takes no tap";

    paintAndWipe(game);
    ASSERT_EQ(share->scale(), 1);
    game.tap(share->position());
    game.passGate();
    game.wait(0.4);
    EXPECT_EQ(timesPlayed(game, "Other button.mp3"), 2) << "the button's, then the gate's";
    ASSERT_FALSE(game.bridgeCalls.empty());
    EXPECT_EQ(game.bridgeCalls.back(), (game_test::BridgeCall{"ShareTo", "Kalvenor.png"}));
}

TEST_F(HaldiDecoratingTest, ChoicesDressTheBrideAndTheThirdCategoryCompletesTheLevel) {
    paintAndWipe(game);
    ASSERT_EQ(thumbnail(game, 10)->normalImage(), "HaldThumb410.png") << "category 4 on show";

    chooseItem(game, 4, 10);
    EXPECT_EQ(itemSprite(4)->fileName(), "HaldUse410.png");
    EXPECT_EQ(itemSprite(4)->opacity(), 255);
    // Choosing what she already wears must be ignored, which shows as a tap count that stays the
    // same.
    const int taps = timesPlayed(game, "tap button.mp3");
    chooseItem(game, 4, 10);  // the item she wears
    EXPECT_EQ(timesPlayed(game, "tap button.mp3"), taps);

    chooseItem(game, 5, 8);
    EXPECT_EQ(thumbnail(game, 8)->scale(), 0.75f) << "wrist thumbnails are smaller";
    EXPECT_EQ(itemSprite(5)->fileName(), "HaldUse58.png");
    // Longer than the delay of about a second before the celebration, so its absence means that
    // two categories are not enough, not that it is still to come.
    game.wait(1.5);
    EXPECT_EQ(timesPlayed(game, "Level_Complete_Done.mp3"), 0) << "two categories of three";

    chooseItem(game, 6, 10);
    EXPECT_EQ(itemSprite(6)->fileName(), "HaldUse610.png");
    // Brackets the delay: silent at 0.9 s, played by 0.9 + 0.2 = 1.1 s.
    game.wait(0.9);
    EXPECT_EQ(timesPlayed(game, "Level_Complete_Done.mp3"), 0);
    game.wait(0.2);
    EXPECT_EQ(timesPlayed(game, "Level_Complete_Done.mp3"), 1);
    EXPECT_GT(nextButton()->scale(), 0) << "it pulses";

    // Changing an item after completion must not start the celebration again; 1.2 s is enough for
    // a second one to show.
    chooseItem(game, 6, 8);
    game.wait(1.2);
    EXPECT_EQ(timesPlayed(game, "Level_Complete_Done.mp3"), 1) << "one celebration a visit";
}

// The celebration's one-shot mark is the panel's own, so a sub-level without a room completes too.
TEST(HaldiViewWithoutARoom, DecoratingStillCompletesTheLevel) {
    GameHarness game;
    SubNo = 7;
    game.run(HaldiView::createScene());
    game.wait(0.6);
    paintAndWipe(game);
    chooseItem(game, 4, 10);
    chooseItem(game, 5, 10);
    chooseItem(game, 6, 10);
    game.wait(1.1);
    EXPECT_EQ(timesPlayed(game, "Level_Complete_Done.mp3"), 1);
}

TEST_F(HaldiDecoratingTest, TappingTheCategoryOnShowReloadsTheList) {
    paintAndWipe(game);
    engine::ScrollView* list = game.findType<engine::ScrollView>();
    const float shown = list->position().x;
    game.tap(kCategoryButton[0]);
    // Halfway through the reload: the list is 500 to the right at 0.5 s and back where it started
    // at 1.1 s.
    game.wait(0.5);
    EXPECT_EQ(list->position().x, shown + 500) << "slid out";
    game.wait(0.6);
    EXPECT_EQ(list->position().x, shown) << "and back";
}

TEST_F(HaldiDecoratingTest, LockedItemWaitsForTheVideosReward) {
    checkReward(3);  // a video is ready
    paintAndWipe(game);
    engine::Button* locked = thumbnail(game, 9);
    const auto badge =
        std::find_if(locked->children().begin(), locked->children().end(), [](engine::Node* n) {
            auto* s = dynamic_cast<Sprite*>(n);
            return s && s->fileName() == "WatchVideo.png";
        });
    ASSERT_NE(badge, locked->children().end());
    EXPECT_EQ((*badge)->scale(), 1);
    tapNode(game, locked);
    game.passGate();
    ASSERT_FALSE(game.bridgeCalls.empty());
    EXPECT_EQ(game.bridgeCalls.back().method, "showRewardedAd");
    // Asking for the video does not dress her: the category's sprite stays transparent.
    EXPECT_EQ(itemSprite(4)->opacity(), 0);

    // Sets the reward flag directly in place of a real video; the next frame acts on it. The badge
    // is hidden by its scale and stays a child of the button, so the iterator found above is read
    // again.
    isReward = true;  // the video paid out
    game.step();
    EXPECT_EQ((*badge)->scale(), 0);
    // The reward only unlocks the item. It takes a second tap to put it on.
    tapNode(game, locked);
    EXPECT_EQ(itemSprite(4)->fileName(), "HaldUse49.png");
}

}  // namespace
