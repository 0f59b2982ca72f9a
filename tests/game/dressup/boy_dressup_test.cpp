// Level 6, the groom's dress-up, played from the level book to the next level: the items he
// wears on a fresh launch and their locks, the rewarded unlock, choices and the one celebration,
// where he stands and sparkles, and the shared picture.
#include "dressup/BoyDressup.h"

#include "DressupFixture.h"
#include "platform/demoClass.h"

using namespace engine;
using namespace dressup_test;

namespace {

// Waited after the scene opens, so that a tap lands on a thumbnail that has stopped moving.
constexpr double kSettled = 1.4;  // the list has scrolled up

// The category becomes its offset from 11 and runs straight into the item number: BDuse, 12 and 10
// give "BDuse110.png", while BDuse, 14 and 4 give "BDuse34.png".
std::string groomImage(const char* kind, int category, int item) {
    return kind + std::to_string(category - 11) + std::to_string(item) + ".png";
}

class BoyDressupTest : public DressupFixture {
protected:
    // A failed ASSERT returns from this helper alone; the test that called it carries on with its
    // next line.
    void openLevel6(Size surface = k4by3) {
        openLevel(6, surface);
        ASSERT_EQ(game->sceneName(), "BoyDressup");
        game->wait(kSettled);
    }
    ScrollView* list() const { return itemList("DressPanel.png"); }
    void switchTo(int category) {
        game->tapSprite(groomCategoryButton(category));
        game->wait(kSwitched);
    }
    // The entry is looked up by its tag, the item number, and dragged into the list's window
    // before the tap, because the tap goes through the real input and needs the thumbnail on show.
    void tapItem(int category, int item) {
        const std::string image = groomImage("BDthumb", category, item);
        ASSERT_TRUE(shows(image)) << image;
        dragIntoView(list(), entry(list(), item));
        game->tapSprite(image);
    }
    // Category 12 is the one on show when the level opens, so it gets no switch. A call for 12
    // therefore belongs before the first switch to another category.
    void choose(int category, int item) {
        if (category != 12) switchTo(category);
        tapItem(category, item);
        game->wait(kPulse);
    }
};

TEST_F(BoyDressupTest, FromTheLevelBookThroughThreeCategoriesToTheNextLevel) {
    game = std::make_unique<game_test::GameHarness>();
    game->launch();
    game->wait(kSplash);
    ViewNo = 6;
    NextScene(0);
    game->wait(kHop + 2);
    ASSERT_EQ(game->sceneName(), "LevelScreen");
    game->tapSprite("1LevelL6.png");
    game->wait(0.5 + kHop + kSettled);
    ASSERT_EQ(game->sceneName(), "BoyDressup");

    choose(12, 10);
    choose(13, 8);
    // The third category is played without choose(), whose closing pulse wait of 0.45 s would eat
    // into the second measured below.
    switchTo(14);
    tapItem(14, 4);
    EXPECT_EQ(SetItem[12], 10);
    EXPECT_EQ(SetItem[13], 8);
    EXPECT_EQ(SetItem[14], 4);
    for (const char* worn : {"BDuse110.png", "BDuse28.png", "BDuse34.png"}) {
        EXPECT_TRUE(shows(worn)) << worn;
    }
    // The two waits bracket the delay: nothing at 0.95 s after the tap, one celebration at 1.05 s.
    game->wait(0.95);
    EXPECT_EQ(played(kCelebration), 0);
    game->wait(0.1);
    EXPECT_EQ(played(kCelebration), 1) << "a second after the third category";
    // Another choice after the celebration; 1.5 s is longer than the one-second delay, so a second
    // celebration would have shown up in the count.
    tapItem(14, 10);
    game->wait(1.5);
    EXPECT_EQ(played(kCelebration), 1) << "once";

    game->tapSprite("uiNext.png");
    EXPECT_EQ(ViewNo, 7);
    game->wait(0.4 + kHop);
    EXPECT_EQ(game->sceneName(), "LevelScreen");
}

TEST_F(BoyDressupTest, HeWearsItemsOneThatAreLockedUntilARewardUnlocksTheCategory) {
    openLevel6();
    for (const char* worn : {"BDuse11.png", "BDuse21.png", "BDuse31.png"}) {
        EXPECT_TRUE(shows(worn)) << worn;
    }
    // On a fresh launch items 1, 3, 5, 7 and 9 carry a full-size lock badge, and on the even ones
    // it is scaled to 0.
    for (int item = 1; item <= 10; ++item) {
        EXPECT_EQ(badgeScale(list(), item), item % 2 == 1 ? 1.0f : 0.0f) << item;
    }
    checkReward(3);  // a video is ready
    tapItem(12, 1);
    game->passGate();
    game->wait(kPulse);
    EXPECT_EQ(calls("showRewardedAd"), 1) << "wearing it needs no unlock, choosing it does";
    // 3 reported a video as ready, 4 brings the reward. The step after it gives the scene a frame
    // in which to notice.
    checkReward(4);
    game->step();
    // Locks are keyed by level times 100 plus category, here 612.
    EXPECT_TRUE(isMyLock[6 * 100 + 12]);
    for (int item = 1; item <= 10; ++item) EXPECT_EQ(badgeScale(list(), item), 0.0f) << item;
    tapItem(12, 1);
    game->wait(kPulse);
    EXPECT_TRUE(sparkles().empty()) << "the sherwani he wears stays on";
    tapItem(12, 3);
    game->wait(kPulse);
    EXPECT_EQ(SetItem[12], 3);
    EXPECT_TRUE(shows("BDuse13.png"));

    switchTo(13);
    EXPECT_EQ(badgeScale(list(), 1), 1.0f) << "the garlands stay locked";
}

TEST_F(BoyDressupTest, TheGroomStandsEnlargedAndSparklesWhereEachItemGoes) {
    openLevel6();
    Node* face = game->sprite("BDface.png");
    EXPECT_FLOAT_EQ(face->parent()->scaleX(), 1.08f);
    EXPECT_EQ(face->parent()->position(), (Vec2{0, -35}));
    struct Case {
        int category;
        Vec2 sparkle;
    };
    // Item 10 is even, so it is free on a fresh launch, and he does not wear it yet; a single tap
    // is enough for a burst.
    for (const Case c : {Case{12, {475, 451}}, Case{13, {478, 536}}, Case{14, {478, 702}}}) {
        SCOPED_TRACE(c.category);
        if (c.category != 12) switchTo(c.category);
        tapItem(c.category, 10);
        game->step();
        const auto bursts = sparkles();
        ASSERT_FALSE(bursts.empty());
        // Bursts of the earlier categories may still be in the scene, so the newest, at the back,
        // is the one compared.
        EXPECT_EQ(bursts.back()->position(), c.sparkle);
        game->wait(kPulse);
    }
}

// --- The shared picture, drawn by the real renderer ---

class BoyDressupPictureTest : public BoyDressupTest, public ::testing::WithParamInterface<Size> {};

TEST_P(BoyDressupPictureTest, HoldsOnlyTheRoomAndTheGroomUndistorted) {
    if (!openDrawn(&BoyDressup::createScene, GetParam())) GTEST_SKIP() << "no GL context here";
    game->wait(kSettled);
    // Taking the picture changes the background's scale for a moment; the value from before is
    // kept to check that it comes back.
    const float stretched = game->sprite("BDBg1.jpg")->scaleX();
    game->tapSprite("uiShare.png");
    game->passGate();
    game->wait(0.35);
    ASSERT_EQ(calls("ShareTo"), 1);
    EXPECT_FLOAT_EQ(game->sprite("BDBg1.jpg")->scaleX(), stretched) << "restored";

    const Image picture = savedPicture();
    // The picture measures 1024 x 768 on both surfaces, the wide one included.
    ASSERT_EQ(picture.width, 1024);
    ASSERT_EQ(picture.height, 768);
    // Where the panels, the category buttons and the HUD sit on a 4:3 screen.
    expectBackgroundAt(picture, "BDBg1.jpg",
                       {{60, 300}, {128, 420}, {40, 150}, {990, 480}, {1000, 100}});
}

INSTANTIATE_TEST_SUITE_P(Surfaces, BoyDressupPictureTest, ::testing::Values(k4by3, kWide),
                         [](const auto& surface) {
                             // Test names must be unique within the suite, so a third surface
                             // needs a name of its own here: all widths other than 1024 come out
                             // as "Wide".
                             return surface.param.width == 1024 ? "FourByThree" : "Wide";
                         });

}  // namespace
