// Level 11, the reception stage, played from a fresh launch: opened from the level book, the
// thumbnails' per-category drop below their rows, choices and the one celebration, the re-tap
// of the shown item, the couple's endless round, and the shared picture.
#include "ActivityFixture.h"

#include "dressup/Reception.h"
#include "platform/demoClass.h"

#include <engine/FileSystem.h>
#include <engine/Image.h>
#include <engine/Skeleton.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace engine;
using dressup_test::ActivityTest;
using dressup_test::kCelebration;
using dressup_test::kHop;
using dressup_test::kPulse;

namespace {

// Height of item 1's row and the distance between rows, before the drop. Rows count upward: item
// 10's is at 74 + 150 * 9 = 1424.
constexpr float kFirstRow = 74, kRowStep = 150;

std::string tool(int category) {
    return "RVtool" + std::to_string(category) + ".png";
}

class ReceptionTest : public ActivityTest {
protected:
    // `before` is handed to open() to prepare state, such as unlocked categories, that the scene
    // must find when it is built.
    void openLevel11(int subLevel = 1, const std::function<void()>& before = {}) {
        open(11, "Reception", {1024, 768}, subLevel, before);
    }
    // Finds a direct child of the layer by exact position. rfind with start 0 can match only at
    // the beginning, so it works as a "starts with RV" test.
    Sprite* layerAt(Vec2 at) const {
        return static_cast<Sprite*>(game->find([this, at](Node& n) {
            return n.parent() == game->layer() && dynamic_cast<Sprite*>(&n) && n.position() == at &&
                   static_cast<Sprite&>(n).fileName().rfind("RV", 0) == 0;
        }));
    }
    std::string layerImage(int category) const {
        // The backdrop hangs at (512, 541); lights and sofa share (512, 384), lights drawn last.
        if (category == 1) return layerAt({512, 541})->fileName();
        // Position cannot tell these two apart, so drawing order does: index 0 is the sofa
        // (category 3), index 1 the lights (category 2). Another sprite placed at this point on
        // the layer would shift the indexes; with fewer than two, at() throws.
        std::vector<Node*> both = game->findAll([this](Node& n) {
            return n.parent() == game->layer() && dynamic_cast<Sprite*>(&n) &&
                   n.position() == Vec2{512, 384};
        });
        return static_cast<Sprite*>(both.at(category == 3 ? 0 : 1))->fileName();
    }
};

TEST_F(ReceptionTest, LevelElevenOpensFromTheLevelBook) {
    game = std::make_unique<game_test::GameHarness>();
    game->launch();
    game->wait(dressup_test::kSplash);
    // Set before the book opens, because the sub-level picks its images: the button is
    // "2LevelL11.png" and the floor "RVfloor2.png".
    SubNo = 2;
    ViewNo = 11;
    NextScene(kLevelBook);
    game->wait(kHop + 2);  // the book's buttons arm
    game->tapSprite("2LevelL11.png");
    game->wait(0.5 + kHop);
    EXPECT_EQ(game->sceneName(), "Reception");
    EXPECT_EQ(ViewNo, 11);
    EXPECT_TRUE(shows("RVfloor2.png"));
}

TEST_F(ReceptionTest, TheStageStartsWithItemOneOfEachLayerInDrawingOrder) {
    openLevel11(3);
    const std::vector<Node*>& kids = game->layer()->children();
    // Gives an image's place among the layer's children, or kids.size() if it is absent. The
    // images are compared in a chain, so a missing one counts as last and fails the comparison
    // with its successor.
    auto indexOf = [&kids](const std::string& image) {
        return std::find_if(kids.begin(), kids.end(),
                            [&image](Node* n) {
                                auto* s = dynamic_cast<Sprite*>(n);
                                return s && s->fileName() == image;
                            }) -
               kids.begin();
    };
    const auto couple =
        std::find_if(kids.begin(), kids.end(),
                     [](Node* n) { return dynamic_cast<Skeleton*>(n) != nullptr; }) -
        kids.begin();
    EXPECT_LT(indexOf("RVfloor3.png"), indexOf("RV11.png"));
    EXPECT_LT(indexOf("RV11.png"), indexOf("RV31.png"));
    EXPECT_LT(indexOf("RV31.png"), indexOf("RV21.png")) << "the lights hang over the sofa";
    EXPECT_LT(indexOf("RV21.png"), couple);
    EXPECT_EQ(kids[static_cast<std::size_t>(couple)]->position(), (Vec2{555, 174}));
}

TEST_F(ReceptionTest, ThumbnailsSitBelowTheirRowsByTheCategorysAmounts) {
    openLevel11();
    struct Case {
        int category;
        // How far each thumbnail hangs below its row; index 0 belongs to item 1.
        float drop[10];
    };
    const Case cases[] = {
        {1, {18, 18, 18, 20, 20, 20, 20, 22, 22, 22}},
        {2, {30, 18, 27, 30, 30, 26, 30, 32, 38, 40}},
        {3, {0, 5, 0, 0, 0, 0, 0, 0, 12, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // Category 1 is already open when the level starts, so only the others need their tool
        // tapped.
        if (c.category != 1) switchTo(tool(c.category));
        for (int item = 1; item <= 10; ++item) {
            SCOPED_TRACE(item);
            const Button* thumb = thumbnail(item);
            EXPECT_EQ(thumb->normalImage(),
                      "RVthumb" + std::to_string(c.category) + std::to_string(item) + ".png");
            // For example, category 2, item 10: 74 + 150 * 9 - 40 = 1384.
            EXPECT_NEAR(thumb->position().y,
                        kFirstRow + kRowStep * static_cast<float>(item - 1) - c.drop[item - 1],
                        1e-3);
            // Odd items start locked and show their badge at full scale; even ones are free. That
            // is why tests that need no video choose 8 or 10.
            EXPECT_EQ(badgeScale(item), item % 2 == 1 ? 1.0f : 0.0f);
        }
    }
}

TEST_F(ReceptionTest, OneChoiceInEachCategoryCelebratesOnce) {
    openLevel11();
    choose(10);
    EXPECT_EQ(layerImage(1), "RV110.png");
    ASSERT_EQ(sparkles().size(), 1u);
    EXPECT_EQ(sparkles()[0]->position(), (Vec2{512, 541}));
    switchTo(tool(2));
    choose(8);
    EXPECT_EQ(layerImage(2), "RV28.png");
    switchTo(tool(3));
    choose(10);
    EXPECT_EQ(layerImage(3), "RV310.png");
    // The third category is now filled, but the celebration is delayed, so it must not have played
    // yet.
    EXPECT_EQ(played(kCelebration), 0) << "1 s after the last category's first choice";
    game->wait(1);
    EXPECT_EQ(played(kCelebration), 1);
    EXPECT_GT(game->sprite("uiNext.png")->scaleX(), 0.8f) << "shown, pulsing";

    choose(8);
    // Longer than the celebration's 1 s delay, so a second one would have been heard by now.
    game->wait(1.5);
    EXPECT_EQ(layerImage(3), "RV38.png");
    EXPECT_EQ(played(kCelebration), 1) << "later choices only sparkle and praise";
}

TEST_F(ReceptionTest, ReTappingTheShownItemOnlyPulsesIt) {
    openLevel11();
    choose(10);
    // Lets the first choice's praise and chime finish before the record is cleared; otherwise they
    // could be counted against the second tap.
    game->wait(2);
    game->audio.clearCalls();
    // Compared as a count, not with zero, since sparkles of the first choice may still be there.
    const std::size_t before = sparkles().size();
    tapItem(10);
    game->step(2);
    EXPECT_NE(thumbnail(10)->numberOfRunningActions(), 0u) << "the pulse";
    EXPECT_EQ(played("tap button.mp3"), 1);
    EXPECT_EQ(game->audio.effectsPlayed().size(), 1u) << "no praise, no chime";
    EXPECT_EQ(sparkles().size(), before);
}

// The layers start with item 1, but none counts as chosen: item 1, once unlocked, is a choice.
TEST_F(ReceptionTest, UnlockedItemOneCountsAsANewChoice) {
    // Index 1101 is level 11, category 1. One entry unlocks the whole category, not a single item.
    openLevel11(1, [] { isMyLock[11 * 100 + 1] = true; });
    EXPECT_EQ(badgeScale(1), 0.0f);
    // Item 1 is in the lowest row and must be scrolled into view before it can be tapped.
    list()->scrollToBottom(0, false);
    game->step();
    game->audio.clearCalls();
    choose(1);
    EXPECT_EQ(layerImage(1), "RV11.png");
    EXPECT_EQ(sparkles().size(), 1u);
    // More than the tap sound alone, which is all that an item already chosen would give.
    EXPECT_GT(game->audio.effectsPlayed().size(), 1u) << "praise and chime";
}

TEST_F(ReceptionTest, ALockedItemAsksForAVideoAndTheRewardUnlocksTheCategory) {
    openLevel11();
    // Item 9 is odd and so locked: the tap leads to the grown-ups' gate instead of changing the
    // backdrop.
    choose(9);
    game->passGate();
    EXPECT_EQ(calls("loadAds"), 2) << "the HUD's, then the one of the missing video";
    EXPECT_EQ(layerImage(1), "RV11.png");
    checkReward(3);  // a video is ready now
    choose(9);
    game->passGate();
    EXPECT_EQ(calls("showRewardedAd"), 1);
    EXPECT_EQ(layerImage(1), "RV11.png") << "nothing until the video is watched";
    // This call stands for the video watched to its end. It unlocks the category but does not put
    // item 9 on the stage, so the item has to be chosen once more below.
    checkReward(4);
    game->step();
    EXPECT_EQ(badgeScale(9), 0.0f);
    EXPECT_TRUE(isMyLock[11 * 100 + 1]);
    choose(9);
    EXPECT_EQ(layerImage(1), "RV19.png");
}

// The couple's round is queued only once the track has nothing waiting, so it never piles up.
TEST_F(ReceptionTest, TheCouplesRoundNeverPilesUp) {
    openLevel11();
    auto* couple = game->findType<Skeleton>();
    ASSERT_TRUE(couple->isLoaded());
    // The longest queue seen on track 1, sampled once a second for two minutes. If rounds were
    // added without waiting for the track to empty, this would grow with time and pass the limit.
    std::size_t most = 0;
    for (int second = 0; second < 120; ++second) {
        game->wait(1);
        most = std::max(most, couple->state().queued(1));
    }
    EXPECT_LE(most, 3u);
    // The limit alone would also hold for a couple that had stopped, so the track must still be
    // playing something.
    ASSERT_NE(couple->state().current(1), nullptr) << "still animating after two minutes";
}

TEST_F(ReceptionTest, TheSharedPictureIsTheStageUndistorted) {
    // The surface is about 2.17 times as wide as high and the stage 1.33 times, so a picture taken
    // from the whole surface would not come out at 1024 x 768.
    open(11, "Reception", {2340, 1080});
    game->tapSprite("uiShare.png");
    game->passGate();
    game->wait(0.35);
    // Checked before the file is read: without a share there may be no picture to decode.
    ASSERT_EQ(calls("ShareTo"), 1);
    std::ifstream in(game->writable + "/Kalvenor.png", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::optional<Image> picture = ImageCodec::instance()->decode(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1024);
    EXPECT_EQ(picture->height, 768);
}

}  // namespace
