// Level 4, the makeup, played from a fresh launch: the ten tools reached by scrolling their
// column, the counter of used tools and the one celebration, the locks of tools 1, 3, 8 and 10,
// the pause of share taps after a choice, the bride of level 5 wearing what was chosen, the
// column's cues (tools left, ticks, more below) and the shared picture.
#include "dressup/MakeUp.h"

#include "DressupFixture.h"
#include "menus/LevelLock.h"
#include "platform/demoClass.h"

#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Settings.h>

#include <filesystem>

using namespace engine;
using namespace dressup_test;

namespace {

constexpr double kSettled = 2.5;  // the item list slid in and both lists scrolled up

std::string thumb(int k, int item) {
    return "MVthumb" + std::to_string(k) + std::to_string(item) + ".png";
}
std::string use(int k, int item) {
    return "MVuse" + std::to_string(k) + std::to_string(item) + ".png";
}

class MakeUpTest : public DressupFixture {
protected:
    void openLevel4(Size surface = k4by3) {
        openLevel(4, surface);
        ASSERT_EQ(game->sceneName(), "MakeUp");
        game->wait(kSettled);
    }

    ScrollView* toolList() const { return itemList("MVpanel.png"); }
    ScrollView* items() const { return itemList("MVpanel1.png"); }
    Sprite* background() const { return game->sprite("MVBG1.jpg"); }
    // The tool's button is in the column's window, so a tap can reach it.
    bool reachable(int k) const { return inView(toolList(), entry(toolList(), k)); }
    void chooseTool(int k) {
        chooseMakeUpTool(*game, k);
        ASSERT_EQ(entry(items(), 1)->normalImage(), thumb(k, 1));
    }
    void tapItem(int k, int item) {
        ASSERT_TRUE(shows(thumb(k, item)) && inView(items(), entry(items(), item)))
            << k << ", " << item;
        game->tapSprite(thumb(k, item));
    }
    // The number on the badge of tools left, empty while the badge does not show.
    std::string toolsLeftShown() const {
        Sprite* badge = game->sprite("MVcount.png");
        if (!badge) return "";
        for (Node* n : badge->children()) {
            if (auto* label = dynamic_cast<Label*>(n)) return label->string();
        }
        return "?";
    }
    bool ticked(int k) const {
        for (Node* n : entry(toolList(), k)->children()) {
            auto* s = dynamic_cast<Sprite*>(n);
            if (s && s->fileName() == "uiTick.png") return true;
        }
        return false;
    }
    // Drags the tool column a long way up or down and lets it settle at that end.
    void dragColumn(bool up) {
        const Vec2 centre = toolList()->parent()->position();
        const Vec2 low = centre + Vec2{0, -200}, high = centre + Vec2{0, 200};
        for (int i = 0; i < 4; ++i) game->drag(up ? low : high, up ? high : low);
        game->wait(1.5);
    }
    // The sprites of the portrait's layers in drawing order: their images.
    static std::vector<std::string> layerImages(Node* group) {
        std::vector<std::string> images;
        for (const Node* n : group->children()) {
            if (auto* s = dynamic_cast<const Sprite*>(n)) images.push_back(s->fileName());
        }
        return images;
    }
};

TEST_F(MakeUpTest, TenDifferentToolsCelebrateOnceTwoSecondsAfterTheTenth) {
    openLevel4();
    EXPECT_FALSE(reachable(10)) << "the lower tools wait below the column's window";
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        if (k != 1) chooseTool(k);
        // Even items are free in all ten tools, so item 10 can be chosen everywhere without a
        // video.
        tapItem(k, 10);
        game->wait(kPulse);
        EXPECT_EQ(SetItem[k], 10);
        EXPECT_TRUE(shows(use(k, 10)));
        EXPECT_EQ(background()->tag(), k) << "one more tool used";
        if (k == 1) {  // the same tool again does not count
            // Item 8 replaces item 10 in SetItem, but the counter stays at 1 because it counts
            // tools and not choices.
            tapItem(1, 8);
            game->wait(kPulse);
            EXPECT_EQ(SetItem[1], 8);
            EXPECT_EQ(background()->tag(), 1);
        }
    }
    EXPECT_EQ(played(kCelebration), 0);
    // The loop has already waited kPulse since the tenth tap. Taking that and 0.05 off the two
    // seconds stops at 1.95 s, just before the celebration; the next 0.1 s leads past it to 2.05
    // s.
    game->wait(2.0 - kPulse - 0.05);
    EXPECT_EQ(played(kCelebration), 0);
    EXPECT_EQ(game->sprite("uiNext.png")->scaleX(), 0);
    game->wait(0.1);
    EXPECT_EQ(played(kCelebration), 1);
    EXPECT_EQ(background()->tag(), 100);
    EXPECT_GT(game->sprite("uiNext.png")->scaleX(), 0);

    const std::size_t before = sparkles().size();
    tapItem(10, 8);
    game->wait(2.5);
    EXPECT_EQ(SetItem[10], 8);
    EXPECT_GT(sparkles().size() + 1, before) << "a later choice still sparkles";
    EXPECT_EQ(played(kCelebration), 1) << "once";
}

TEST_F(MakeUpTest, TheToolColumnCountsTheToolsLeftTicksTheUsedOnesAndShowsThatItScrolls) {
    openLevel4(kWide);
    EXPECT_EQ(toolsLeftShown(), "10");
    EXPECT_TRUE(shows("MVmore.png")) << "more tools below the window";
    dragColumn(true);
    EXPECT_FALSE(shows("MVmore.png")) << "the column's end shows";
    dragColumn(false);
    EXPECT_TRUE(shows("MVmore.png"));
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        if (k != 1) chooseTool(k);
        EXPECT_FALSE(ticked(k));
        tapItem(k, 10);
        game->wait(kPulse);
        EXPECT_TRUE(ticked(k));
        EXPECT_EQ(toolsLeftShown(), k == 10 ? "" : std::to_string(10 - k));
        if (k == 1) {  // the same tool again is not one more
            tapItem(1, 8);
            game->wait(kPulse);
            EXPECT_EQ(toolsLeftShown(), "9");
        }
    }
}

TEST_F(MakeUpTest, ChoicesAfterTheTenthToolDoNotPutTheCelebrationOff) {
    openLevel4();
    for (int k = 1; k <= 10; ++k) {
        if (k != 1) chooseTool(k);
        tapItem(k, 10);
        if (k != 10) game->wait(kPulse);
    }
    game->wait(1.5);  // the child goes on choosing every 1.5 s
    tapItem(10, 8);
    game->wait(0.55);
    EXPECT_EQ(played(kCelebration), 1) << "2 s after the tenth tool, whatever followed";
    tapItem(10, 10);
    game->wait(2.5);
    EXPECT_EQ(played(kCelebration), 1);
}

TEST_F(MakeUpTest, RetappingTheChosenItemReplaysItsSparklesAndPraise) {
    openLevel4();
    tapItem(1, 10);
    game->wait(kPulse);
    // Drops the sounds of the first choice, so the three effects counted below come from the
    // second tap alone.
    game->audio.clearCalls();
    tapItem(1, 10);
    game->step();
    EXPECT_EQ(sparkles().size(), 2u) << "a second burst at the hair";
    const auto effects = game->audio.effectsPlayed();
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[0], "Other button.mp3");
    // rfind with position 0 is a test for a prefix: the chime's name must begin with
    // particleSound, whatever follows it.
    EXPECT_EQ(effects[2].rfind("particleSound", 0), 0u) << "praise, then a chime";
    EXPECT_EQ(background()->tag(), 1);
    EXPECT_TRUE(shows(use(1, 10)));
}

TEST_F(MakeUpTest, OnlyToolsOneThreeEightAndTenLockTheirOddItems) {
    openLevel4();
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        if (k != 1) chooseTool(k);
        const bool lockable = k == 1 || k == 3 || k == 8 || k == 10;
        for (int item = 1; item <= 10; ++item) {
            // Tool 3 shows badges on items 1, 3, 5, 7 and 9 and none on 2 to 10; tool 2 shows none
            // at all.
            const bool locked = lockable && item % 2 == 1;
            EXPECT_EQ(badgeScale(items(), item), locked ? 1.0f : 0.0f) << item;
        }
    }
}

TEST_F(MakeUpTest, LockedItemAsksForAVideoAndTheRewardUnlocksTheTool) {
    openLevel4();
    checkReward(3);  // a video is ready
    game->audio.clearCalls();
    tapItem(1, 9);
    game->passGate();
    game->wait(kPulse);
    EXPECT_EQ(played("Other button.mp3"), 2) << "the item's sound, then the lock's";
    EXPECT_EQ(calls("showRewardedAd"), 1);
    EXPECT_EQ(SetItem[1], 1);
    EXPECT_EQ(background()->tag(), 0);
    checkReward(4);
    game->step();
    EXPECT_TRUE(isMyLock[4 * 100 + 1]);
    for (int item = 1; item <= 10; ++item) EXPECT_EQ(badgeScale(items(), item), 0.0f) << item;
    tapItem(1, 9);
    game->wait(kPulse);
    EXPECT_EQ(SetItem[1], 9);
    EXPECT_TRUE(shows(use(1, 9)));
}

// The child leaves during the video and earns nothing: the scene's request goes with it, and
// the book's next video pays the book.
TEST_F(MakeUpTest, ARequestLeftWithItsSceneTakesNoLaterReward) {
    engine::Settings::instance().setBool(levelLockKey(9), true);
    openLevel4();
    checkReward(3);
    tapItem(1, 9);
    game->passGate();
    game->wait(kPulse);
    game->tapSprite("uiLevel.png");
    game->wait(0.4 + kHop);
    ASSERT_EQ(game->sceneName(), "LevelScreen");
    checkReward(3);
    awaitReward(9);
    checkReward(4);
    EXPECT_EQ(grantAwaitedReward(), 9);
}

TEST_F(MakeUpTest, ShareTapsWaitAPauseAfterEachChosenItem) {
    openLevel4();
    tapItem(1, 10);
    game->wait(0.15);
    game->tapSprite("uiShare.png");
    game->wait(0.5);
    EXPECT_FALSE(game->hasGate());
    EXPECT_EQ(calls("ShareTo"), 0) << "within 0.3 s of the choice";
    game->tapSprite("uiShare.png");
    game->passGate();
    game->wait(0.35);
    EXPECT_EQ(calls("ShareTo"), 1);
    EXPECT_TRUE(std::filesystem::exists(game->writable + "/Kalvenor.png"));
}

TEST_F(MakeUpTest, TheBrideOfLevelFiveWearsTheMakeupInItsOrder) {
    openLevel4();
    // Index 0 is a filler so that chosen[k] belongs to tool k. The lockable tools 1, 3, 8 and 10
    // get even items; the nines go to tools without locks.
    const int chosen[] = {0, 8, 9, 10, 9, 8, 9, 10, 8, 9, 10};  // by tool: free items on show
    for (int k = 1; k <= 10; ++k) {
        if (k != 1) chooseTool(k);
        tapItem(k, chosen[k]);
        game->wait(kPulse);
    }
    game->wait(2);
    Node* portrait = game->sprite("MVbody.png")->parent();
    // The images are read before leaving the level, because the portrait belongs to this scene.
    // The eleven layers are the body and one for each tool.
    std::vector<std::string> makeup = layerImages(portrait);
    ASSERT_EQ(makeup.size(), 11u);

    game->tapSprite("uiNext.png");
    EXPECT_EQ(ViewNo, 5);
    game->wait(0.4 + kHop);
    ASSERT_EQ(game->sceneName(), "LevelScreen");
    game->wait(2);
    game->tapSprite("1LevelL5.png");
    game->wait(0.5 + kHop);
    ASSERT_EQ(game->sceneName(), "GirlDressup");

    Node* face = game->sprite("Dressbody.png")->parent();
    EXPECT_FLOAT_EQ(face->scaleX(), 0.3f);
    std::vector<std::string> bride = layerImages(face);
    ASSERT_EQ(bride.size(), 11u);
    EXPECT_EQ(bride.front(), "Dressbody.png");
    EXPECT_EQ(makeup.front(), "MVbody.png");
    // The bodies differ, MVbody.png here and Dressbody.png there, so the comparison starts at the
    // second layer. From there on both the images and their drawing order have to agree.
    EXPECT_EQ(std::vector(bride.begin() + 1, bride.end()),
              std::vector(makeup.begin() + 1, makeup.end()));
    for (int k = 1; k <= 10; ++k) {
        // Two portraits that both ignored the choices would also be equal, so each chosen image is
        // looked up by name as well.
        EXPECT_NE(std::find(bride.begin(), bride.end(), use(k, chosen[k])), bride.end()) << k;
    }
}

// --- The shared picture, drawn by the real renderer ---

class MakeUpPictureTest : public MakeUpTest, public ::testing::WithParamInterface<Size> {};

TEST_P(MakeUpPictureTest, HoldsOnlyTheRoomAndThePortraitUndistorted) {
    if (!openDrawn(&MakeUp::createScene, GetParam())) GTEST_SKIP() << "no GL context here";
    game->wait(kSettled);
    tapItem(1, 10);
    game->wait(0.4);
    game->tapSprite("uiShare.png");
    game->passGate();
    game->wait(0.35);
    ASSERT_EQ(calls("ShareTo"), 1);
    EXPECT_FLOAT_EQ(background()->scaleX(), bgS) << "restored";

    const Image picture = savedPicture();
    ASSERT_EQ(picture.width, 1024);
    ASSERT_EQ(picture.height, 768);
    // Where the tool column, the item list and the HUD sit on a 4:3 screen.
    expectBackgroundAt(picture, "MVBG1.jpg",
                       {{40, 300}, {60, 500}, {200, 715}, {300, 715}, {960, 200}, {960, 600}});
    // The shoulders under the necklace: the body as drawn.
    expectImageAt(picture, "MVbody.png", {519.11f, 342.76f}, 640, 690);
}

// Each surface needs its own test name made of letters and digits. The width tells the two apart.
INSTANTIATE_TEST_SUITE_P(Surfaces, MakeUpPictureTest, ::testing::Values(k4by3, kWide),
                         [](const auto& surface) {
                             return surface.param.width == 1024 ? "FourByThree" : "Wide";
                         });

}  // namespace
