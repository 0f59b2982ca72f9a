// Level 5, the bride's dress-up, played from a fresh launch: locks and the rewarded unlock, the
// category switch, choices and the one celebration, the dress taken off, the bride drawn from
// SetItem with her face in place, the narrow-screen shift, and the shared picture.
#include "DressupPlay.h"
#include "core/AppDelegate.h"
#include "core/Globals.h"
#include "core/Router.h"
#include "core/ScreenMetrics.h"
#include "dressup/GirlDressup.h"
#include "platform/demoClass.h"

#include <engine/Button.h>
#include <engine/FileSystem.h>
#include <engine/Image.h>
#include <engine/ParticleSystem.h>
#include <engine/ScrollView.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>
#include <harness/Graphics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

using namespace engine;
using game_test::GameHarness;
using game_test::GameOptions;
using game_test::kSplash;
constexpr double kHop = game_test::kAdHop;  // the loading scene, with an interstitial

namespace engine {
// It stands in Size's own namespace because GoogleTest finds PrintTo by argument-dependent lookup.
// A failing surface then reads "1024x768" instead of raw bytes.
void PrintTo(Size size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}
}  // namespace engine

namespace {

constexpr Size k4by3{1024, 768};
constexpr Size k16by10{2560, 1600};  // iDiffX 102.4: just wide enough to keep the bride centred
constexpr Size kWide{2340, 1080};    // 19.5:9: iDiffX 320
constexpr double kSettled = 1.4;     // the list has scrolled up (0.3 s wait, 1 s scroll)
constexpr double kSwitched = 2.2;    // slide out and back, refill, scroll up
// Waited after a tap so that the button's pulse is over; a further tap on it during the pulse is
// ignored.
constexpr double kPulse = 0.45;
constexpr const char* kCelebration = "Level_Complete_Done.mp3";

using dressup_test::brideCategoryButton;
using dressup_test::brideThumbnail;

// Bytes that cannot be decoded give an empty Image and the reason is dropped, so a caller has to
// check the size before it reads pixels.
Image decode(const std::vector<std::uint8_t>& bytes) {
    std::string problem;
    std::optional<Image> image = decodeImage(bytes, problem);
    return image ? image->onCanvas() : Image{};
}

// The helpers use the harness without checking it, so a test first calls openLevel5() or builds
// the harness itself.
class GirlDressupTest : public ::testing::Test {
protected:
    // A fresh launch on the surface, then level 5 through the router, its list scrolled up.
    void openLevel5(Size surface = k4by3, const std::function<void()>& beforeOpening = {}) {
        game.reset();  // the old harness lets go of the director first
        // beforeOpening is the place to set globals that the scene reads while it is built, such
        // as SetItem. Without the reset above, the new harness would be built while the old one
        // was still alive, since an assignment evaluates its right side first.
        game = GameHarness::openLevel(5, 1, surface, beforeOpening);
        settle();
    }
    // Unlike openLevel5() this keeps the running harness, so what the launch has gathered so far,
    // unlocked categories for example, is still there when the scene is built again.
    void reenter() {
        ViewNo = 5;
        NextScene(5);
        game->wait(kHop);
        settle();
    }
    void settle() {
        ASSERT_EQ(game->sceneName(), "GirlDressup");
        game->wait(kSettled);
    }

    // For the category already on show the tap does nothing and the wait simply passes, which is
    // why choose(11, ...) works straight after opening.
    void switchTo(int category) {
        game->tapSprite(brideCategoryButton(category));
        game->wait(kSwitched);
    }
    // Taps a thumbnail of the category on show (items 8, 9 and 10 show once the list is up).
    void tapItem(int category, int item) {
        // Nothing is dragged here, so the thumbnail has to lie in the list's window already. Of
        // the three that do, 8 and 10 are free on a fresh launch and 9 is locked.
        ASSERT_NE(game->sprite(brideThumbnail(category, item)), nullptr)
            << category << ", " << item;
        game->tapSprite(brideThumbnail(category, item));
    }
    void choose(int category, int item) {
        switchTo(category);
        tapItem(category, item);
        game->wait(kPulse);
    }

    // Looks in the first ScrollView of the scene for the child whose tag is the item number. The
    // cast relies on such a child being a Button, and an unknown item gives null.
    Button* thumbnail(int item) const {
        auto* list = game->findType<ScrollView>();
        for (Node* n : list->innerContainer()->children()) {
            if (n->tag() == item) return static_cast<Button*>(n);
        }
        return nullptr;
    }
    // Dereferences the thumbnail unchecked, so the item must be in the list (1 to 10).
    float badgeScale(int item) const { return game_test::badgeScale(*thumbnail(item)); }
    bool shows(const std::string& image) const { return game->sprite(image) != nullptr; }
    int played(const std::string& effect) const { return game->audio.timesPlayed(effect); }
    int calls(const std::string& method) const { return game->callsTo(method); }
    std::vector<ParticleSystem*> particles(const std::string& file) const {
        return game->particles(file);
    }
    std::size_t sparkles() const { return particles("toolCompletemakeup.plist").size(); }
    // Where a node's position lies in the scene layer's coordinates.
    Vec2 onLayer(const Node* n) const {
        // A position is relative to the node's parent, so it goes through the parent to world
        // space and from there into the layer. Nodes in differently scaled or shifted groups
        // become comparable this way.
        return game->layer()->convertToNodeSpace(n->parent()->convertToWorldSpace(n->position()));
    }

    std::unique_ptr<GameHarness> game;
};

TEST_F(GirlDressupTest, LevelFiveOpensFromTheLevelBook) {
    game = std::make_unique<GameHarness>();
    game->launch();
    game->wait(kSplash);
    ViewNo = 5;
    NextScene(kLevelBook);
    game->wait(kHop);
    ASSERT_EQ(game->sceneName(), "LevelScreen");
    game->wait(2);  // the book's Back key and buttons arm
    game->tapSprite("1LevelL5.png");
    game->wait(0.5 + kHop);
    EXPECT_EQ(game->sceneName(), "GirlDressup");
    EXPECT_EQ(ViewNo, 5);
}

TEST_F(GirlDressupTest, FreshLaunchBadgesTheOddItemsOfEveryCategory) {
    openLevel5();
    struct Case {
        int category;
        float thumbScale;
    };
    for (const Case c : {Case{11, 1.0f}, Case{8, 0.75f}, Case{9, 0.75f}, Case{10, 0.7f}}) {
        SCOPED_TRACE(c.category);
        // The dresses, category 11, are on show when the level opens; the other three have to be
        // switched to.
        if (c.category != 11) switchTo(c.category);
        for (int item = 1; item <= 10; ++item) {
            SCOPED_TRACE(item);
            EXPECT_EQ(badgeScale(item), item % 2 == 1 ? 1.0f : 0.0f);
            // The image name shows that the list was refilled for this category and does not still
            // hold the previous one's thumbnails.
            EXPECT_EQ(thumbnail(item)->normalImage(), brideThumbnail(c.category, item));
            EXPECT_FLOAT_EQ(thumbnail(item)->scaleX(), c.thumbScale);
        }
    }
}

TEST_F(GirlDressupTest, CategorySwitchSlidesTheListOutAndBackAndIgnoresTheCurrentCategory) {
    openLevel5();
    auto* list = game->findType<ScrollView>();
    const float home = list->position().x;
    // Clears the effects heard so far, so the counts below start from zero: none for the tap on
    // the current category, then one for the two taps on MVtool8.
    game->audio.clearCalls();
    game->tapSprite("DressTool1.png");
    game->wait(kPulse);
    EXPECT_EQ(played("tap button.mp3"), 0) << "the dress is on show already";

    game->tapSprite("MVtool8.png");
    game->tapSprite("MVtool8.png");  // within its pulse: ignored
    float farthest = home;
    std::string shownOutThere;
    for (int frame = 0; frame < 70; ++frame) {
        game->step();
        // The image is noted just when the list gets farther out than before, by more than
        // rounding noise. What remains after the loop is the thumbnail seen at the far end, so a
        // refill during the way back would fail the check.
        if (list->position().x > farthest + 1e-3f) {
            farthest = list->position().x;
            shownOutThere = thumbnail(1)->normalImage();
        }
    }
    // A second slide set off by the repeated tap would show here as a larger distance, or as a
    // second tap sound below.
    EXPECT_NEAR(farthest, home + 500, 1e-3) << "out to the right by 500, once";
    EXPECT_EQ(shownOutThere, "MVthumb81.png") << "refilled while away";
    EXPECT_NEAR(list->position().x, home, 1e-3) << "and back";
    EXPECT_EQ(played("tap button.mp3"), 1);
}

TEST_F(GirlDressupTest, LockedItemAsksForAVideoAndChangesNothing) {
    openLevel5();
    // Requests made while launching and opening are in the count already, so the test compares
    // against this base.
    const int adRequests = calls("loadAds");
    game->audio.clearCalls();
    tapItem(11, 9);
    game->passGate();
    game->wait(kPulse);
    EXPECT_EQ(game->audio.effectsPlayed(), std::vector<std::string>{"Other button.mp3"});
    EXPECT_EQ(calls("loadAds"), adRequests + 1);
    // With no video ready, the locked tap ends in an alert and a new ad request; no rewarded ad is
    // shown and the dress stays 0.
    ASSERT_EQ(game->services->messageBoxes().size(), 1u);
    EXPECT_EQ(game->services->messageBoxes().back().title, "Alert");
    EXPECT_EQ(calls("showRewardedAd"), 0);
    EXPECT_EQ(SetItem[11], 0);
    EXPECT_TRUE(shows("DressUse0.png"));
    EXPECT_EQ(sparkles(), 0u);

    // The second half repeats the same tap with a video ready: the ad is shown, no further alert
    // comes, and the item remains locked because watching was not yet rewarded.
    checkReward(3);  // a video is ready now
    tapItem(11, 9);
    game->passGate();
    game->wait(kPulse);
    EXPECT_EQ(calls("showRewardedAd"), 1);
    EXPECT_EQ(game->services->messageBoxes().size(), 1u);
    EXPECT_EQ(badgeScale(9), 1.0f) << "no reward has come";
    EXPECT_EQ(SetItem[11], 0);
}

TEST_F(GirlDressupTest, RewardUnlocksTheCategoryOnScreenForThisLevelAlsoAfterReentering) {
    openLevel5();
    checkReward(3);
    tapItem(11, 9);  // asks for the video and starts watching for the reward
    game->passGate();
    game->wait(kPulse);
    // The video was asked for on the dresses, but the list shows category 8 by the time the reward
    // arrives. That tells the category on show apart from the category asked for.
    switchTo(8);
    checkReward(4);
    game->step();
    // The scene has used up the reward flag within one frame, so the same reward cannot unlock
    // another category later.
    EXPECT_FALSE(isReward);
    // The key is level times 100 plus category: 508 is set, while 511 (the dresses) and 608 (the
    // same category in level 6) stay clear.
    EXPECT_TRUE(isMyLock[5 * 100 + 8]) << "the category on show when the reward came";
    EXPECT_FALSE(isMyLock[5 * 100 + 11]);
    EXPECT_FALSE(isMyLock[6 * 100 + 8]) << "for this level only";
    for (int item = 1; item <= 10; ++item) EXPECT_EQ(badgeScale(item), 0.0f) << item;
    tapItem(8, 9);
    game->wait(kPulse);
    EXPECT_EQ(SetItem[8], 9) << "the unlocked item is applied on the next tap";
    EXPECT_TRUE(shows("MVuse89.png"));

    switchTo(11);
    EXPECT_EQ(badgeScale(9), 1.0f) << "the dresses stay locked";

    // The lock state outlives the scene: after coming back, category 8 is still free and category
    // 9 still has its badges.
    reenter();
    switchTo(8);
    for (int item = 1; item <= 10; ++item) EXPECT_EQ(badgeScale(item), 0.0f) << item;
    switchTo(9);
    EXPECT_EQ(badgeScale(9), 1.0f);
}

TEST_F(GirlDressupTest, FourCategoriesCelebrateOnceASecondAfterTheFourth) {
    openLevel5();
    // The button is in the scene from the start at scale 0, so its scale, not its presence, tells
    // whether the next level is offered.
    Sprite* next = game->sprite("uiNext.png");
    choose(11, 10);
    choose(8, 10);
    choose(9, 10);
    // The fourth choice is tapped directly, since the pulse wait inside choose() would shift the
    // 0.95 s and 1.05 s checks that follow.
    switchTo(10);
    tapItem(10, 10);
    EXPECT_EQ(SetItem[8], 10);
    EXPECT_EQ(SetItem[9], 10);
    EXPECT_EQ(SetItem[10], 10);
    EXPECT_EQ(SetItem[11], 10);
    EXPECT_TRUE(shows("MVuse1010.png"));
    game->wait(0.95);
    EXPECT_EQ(played(kCelebration), 0);
    EXPECT_EQ(next->scaleX(), 0);
    game->wait(0.1);
    EXPECT_EQ(played(kCelebration), 1);
    EXPECT_EQ(particles("Flowerpart1.plist").size(), 1u);
    EXPECT_EQ(particles("Flowerpart2.plist").size(), 1u);
    EXPECT_GT(next->scaleX(), 0) << "the HUD offers the next level";

    // Changes an item after the celebration and waits 2 s, twice the delay, to show that the
    // choice still applies but sets off nothing more.
    tapItem(10, 8);
    game->wait(2);
    EXPECT_EQ(SetItem[10], 8);
    EXPECT_EQ(played(kCelebration), 1) << "once per visit";
}

TEST_F(GirlDressupTest, RetappingTheDressTakesItOffButItStillCounts) {
    openLevel5();
    tapItem(11, 10);
    game->wait(kPulse);
    EXPECT_TRUE(shows("DressUse10.png"));
    // Taken after the first tap's own sparkle, so an equal count later means that taking the dress
    // off added none.
    const std::size_t sparklesBefore = sparkles();
    game->audio.clearCalls();
    // The second tap on the worn dress sets its slot back to 0, and the bride is drawn with
    // DressUse0.png again.
    tapItem(11, 10);
    game->wait(kPulse);
    EXPECT_EQ(SetItem[11], 0);
    EXPECT_TRUE(shows("DressUse0.png"));
    EXPECT_EQ(game->audio.effectsPlayed(), std::vector<std::string>{"tap button.mp3"})
        << "no praise";
    EXPECT_EQ(sparkles(), sparklesBefore);

    choose(8, 10);
    game->audio.clearCalls();
    // The same gesture on a necklace changes nothing and makes no sound; the dress is the one that
    // comes off.
    tapItem(8, 10);
    game->wait(kPulse);
    EXPECT_EQ(SetItem[8], 10) << "a necklace stays on";
    EXPECT_TRUE(game->audio.effectsPlayed().empty());

    // With these two the visit has had choices in 11, 8, 9 and 10. The celebration comes although
    // slot 11 is 0 by now, so it depends on categories visited with a choice and not on what she
    // wears at the end.
    choose(9, 10);
    choose(10, 10);
    game->wait(1);
    EXPECT_EQ(played(kCelebration), 1) << "the dress counted before it came off";
    EXPECT_EQ(SetItem[11], 0);
}

TEST_F(GirlDressupTest, BrideWearsTheSavedChoicesWithHerFaceUnderHerHair) {
    openLevel5(k4by3, [] {
        // The formula gives 2 to 5, so neighbouring slots differ and no slot keeps 0 or 1. Slot 1
        // gets 3, slot 8 gets 2 and slot 11 gets 5, hence MVuse13, MVuse82 and DressUse5 below.
        for (int slot = 1; slot <= 11; ++slot) SetItem[slot] = slot % 4 + 2;
    });
    for (int slot = 1; slot <= 10; ++slot) {
        const std::string image =
            "MVuse" + std::to_string(slot) + std::to_string(slot % 4 + 2) + ".png";
        EXPECT_NE(game->sprite(image), nullptr) << image;
    }
    EXPECT_NE(game->sprite("DressUse5.png"), nullptr);

    // The hair and the necklace are drawn in the bride group at the portrait's own spots scaled
    // by 0.3; the face group must put the portrait there too.
    struct Mark {
        const char* image;
        Vec2 inPortrait;
    };
    // Checked before the positions are read, because sprite() returns null for an image that is
    // not in the scene.
    ASSERT_TRUE(shows("Dressbody.png") && shows("MVuse13.png") && shows("MVuse82.png"));
    const Vec2 body = onLayer(game->sprite("Dressbody.png"));
    for (const Mark m :
         {Mark{"MVuse13.png", {539.02f, 318.58f}}, Mark{"MVuse82.png", {521.96f, 172.09f}}}) {
        SCOPED_TRACE(m.image);
        // Offsets are measured from the body, so the place of the whole figure on the screen does
        // not matter. For the hair (539.02 - 519.11, 318.58 - 342.76) times 0.3 is about (5.97,
        // -7.25); for the necklace it is about (0.86, -51.2).
        const Vec2 expected = (m.inPortrait - Vec2{519.11f, 342.76f}) * 0.3f;
        const Vec2 seen = onLayer(game->sprite(m.image)) - body;
        EXPECT_NEAR(seen.x, expected.x, 1);
        EXPECT_NEAR(seen.y, expected.y, 1);
    }
    const Vec2 dress = onLayer(game->sprite("DressUse5.png"));
    EXPECT_GT(body.y, dress.y + 250) << "the head sits on the dress's neck, not in its middle";
}

TEST_F(GirlDressupTest, NarrowScreensMoveTheBrideClearOfThePanels) {
    struct Case {
        Size surface;
        float shift;
    };
    // The shift applies while iDiffX is below 100. The 16:10 surface, at 102.4, sits just past
    // that limit and guards it from the other side.
    for (const Case c : {Case{k4by3, -100}, Case{k16by10, 0}, Case{kWide, 0}}) {
        SCOPED_TRACE(c.surface.width);
        openLevel5(c.surface);
        EXPECT_NEAR(onLayer(game->sprite("DressUse0.png")).x, 577 + c.shift, 1e-3);
        // This piece of the room moves along with the bride, on 4:3 from 610 to 510, while
        // DressBgItem11 stays at 680 on all three surfaces.
        EXPECT_NEAR(game->sprite("DressBgItem16.png")->position().x, 610 + c.shift, 1e-3);
        EXPECT_NEAR(game->sprite("DressBgItem11.png")->position().x, 680, 1e-3);
        // Both panels are drawn from the same file, so they are collected by name; the left one
        // comes first.
        const auto panels = game->findAll([](Node& n) {
            auto* s = dynamic_cast<Sprite*>(&n);
            return s && s->fileName() == "DressPanel.png";
        });
        ASSERT_EQ(panels.size(), 2u);
        // The panels keep to the screen's edges: with iDiffX 320 they stand at -192 and 1216, with
        // iDiffX 0 at 128 and 896.
        EXPECT_NEAR(panels[0]->position().x, 128 - iDiffX, 1e-3);
        EXPECT_NEAR(panels[1]->position().x, 896 + iDiffX, 1e-3);
        for (const char* button : {"DressTool1.png", "MVtool9.png"}) {
            EXPECT_NEAR(game->sprite(button)->parent()->position().x, 125 - iDiffX, 1e-3)
                << button << ": one column of buttons";
        }

        tapItem(11, 10);
        game->step();
        const auto sparkles = game->particles("toolCompletemakeup.plist");
        ASSERT_FALSE(sparkles.empty());
        // The sparkle has to follow the shifted bride, so on 4:3 it is expected at 480 and not at
        // 580.
        EXPECT_NEAR(sparkles.front()->position().x, 580 + c.shift, 1e-3);
    }
}

TEST_F(GirlDressupTest, ShareWaitsForTheGrownUpsGateEachTime) {
    openLevel5();
    game->tapSprite("uiShare.png");
    ASSERT_TRUE(game->hasGate());
    // Far longer than the 0.3 s between passing the gate and sharing, so a share that did not wait
    // for the gate would be counted here.
    game->wait(5);
    EXPECT_EQ(calls("ShareTo"), 0) << "nothing is shared before a grown-up passes the gate";
    game->passGate();
    EXPECT_EQ(calls("ShareTo"), 0) << "handed on 0.3 s later";
    game->wait(0.35);
    EXPECT_EQ(calls("ShareTo"), 1);
    EXPECT_EQ(game->bridgeCalls.back().argument, "Kalvenor.png");
    EXPECT_TRUE(std::filesystem::exists(game->writable + "/Kalvenor.png"));

    game->tapSprite("uiShare.png");
    ASSERT_TRUE(game->hasGate()) << "the next share asks again";
    // A tap beside the box closes the gate without passing it, and the count stays at the one
    // share from before.
    game->tap({60, 700});  // off the gate's box
    game->wait(1);
    EXPECT_FALSE(game->hasGate());
    EXPECT_EQ(calls("ShareTo"), 1);
}

TEST_F(GirlDressupTest, APictureThatCouldNotBeSavedIsNotShared) {
    openLevel5();
    // With a plain file in the folder's place, no file can be created beneath that path, so saving
    // the picture fails. The stream is a temporary and closes at the end of its statement, before
    // the share begins.
    std::filesystem::remove_all(game->writable);
    std::ofstream(game->writable) << "a file where the writable folder should be";
    game->tapSprite("uiShare.png");
    game->passGate();
    game->wait(0.5);
    EXPECT_EQ(calls("ShareTo"), 0) << "the Java side would share a stale or missing file";
}

TEST_F(GirlDressupTest, NextFromLevelFiveOpensTheLevelBookOnLevelsFiveAndSix) {
    openLevel5();
    choose(11, 10);
    choose(8, 10);
    choose(9, 10);
    choose(10, 10);
    // choose() has already waited 0.45 s, so the fourth choice is 1.45 s old here: the celebration
    // is past and the Next button has appeared.
    game->wait(1);
    game->tapSprite("uiNext.png");
    // The level number moves on with the tap itself, before the book is opened; the book then
    // shows the pair that holds level 6.
    EXPECT_EQ(ViewNo, 6);
    game->wait(0.4 + kHop);
    ASSERT_EQ(game->sceneName(), "LevelScreen");
    EXPECT_NE(game->sprite("1LevelL5.png"), nullptr);
    EXPECT_NE(game->sprite("1LevelL6.png"), nullptr);
}

// --- The shared picture, drawn by the real renderer ---

class SharedPictureTest : public GirlDressupTest, public ::testing::WithParamInterface<Size> {
protected:
    // Level 5 as the router builds it, without the launch and the hop (each frame is drawn).
    void openDirectly(Size surface) {
        game = std::make_unique<GameHarness>(
            GameOptions{.surface = surface, .renderer = harness::graphicsRenderer()});
        // These three lines stand in for the launch. They come before createScene() because the
        // layout depends on iDiffX and the bride is drawn from SetItem.
        computeScreenMetrics(surface.width, surface.height);
        seedSetItem();
        isSplashScreen = false;
        game->run(GirlDressup::createScene());
        game->wait(kSettled);
    }
    Image savedPicture() const {
        // A picture that was not written yields no bytes, and the test notices at its check of the
        // width.
        std::ifstream in(game->writable + "/Kalvenor.png", std::ios::binary);
        return decode({std::istreambuf_iterator<char>(in), {}});
    }
    static Image asset(const char* name) {
        auto bytes = FileSystem::instance().readBytes(name);
        return bytes ? decode(*bytes) : Image{};
    }
};

// Channels equal up to a rounding step.
bool same(Color4B a, Color4B b) {
    // Allows a difference of 2 in each of the four channels, alpha included, which absorbs
    // rounding from drawing and saving.
    const auto near = [](int x, int y) { return std::abs(x - y) <= 2; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

TEST_P(SharedPictureTest, HoldsOnlyTheRoomAndTheBrideUndistorted) {
    // Comes before anything is opened, since the picture can be checked only where a real renderer
    // exists.
    if (!harness::graphicsRenderer()) GTEST_SKIP() << "no GL context here";
    openDirectly(GetParam());
    tapItem(11, 10);  // a sparkle is flying over the dress while the picture is taken
    game->wait(0.2);
    const float stretched = game->sprite("DressBg1.jpg")->scaleX();
    game->tapSprite("uiShare.png");
    game->passGate();
    // Just past the 0.3 s after which the picture is handed on.
    game->wait(0.35);
    ASSERT_EQ(calls("ShareTo"), 1);
    EXPECT_FLOAT_EQ(game->sprite("DressBg1.jpg")->scaleX(), stretched) << "restored to bgS";

    const Image picture = savedPicture();
    ASSERT_EQ(picture.width, 1024);
    ASSERT_EQ(picture.height, 768);
    // Where the panels, category buttons and HUD sit on a 4:3 screen only the background
    // shows, at its own width.
    const Image background = asset("DressBg1.jpg");
    for (const Vec2 p : {Vec2{60, 300}, Vec2{128, 546}, Vec2{40, 700}, Vec2{980, 300},
                         Vec2{980, 650}, Vec2{900, 100}}) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        // The points are given with y upwards, as in the scene, while image rows count from the
        // top: y 300 is row 467. The same column and row serve for the background because it
        // appears there unstretched.
        const int x = static_cast<int>(p.x), row = 767 - static_cast<int>(p.y);
        EXPECT_TRUE(same(picture.at(x, row), background.at(x, row)));
    }
    // The skirt of the dress, below the face, necklace and hair, pixel for pixel.
    const Image dress = asset("DressUse10.png");
    // Left edge of the dress in the picture: its centre is at 577, or at 477 when iDiffX is below
    // 100, less half its width.
    const int left = static_cast<int>(577 + (iDiffX < 100 ? -100 : 0) - dress.width / 2);
    // The centre lies 327 above the bottom, so its row is 768 - 327 = 441, and the image begins
    // half its height above that.
    const int top = 768 - (327 + dress.height / 2);
    int compared = 0;
    // Starts at row 160 to stay clear of what is drawn over the upper dress, then samples every
    // 23rd row and 17th column instead of comparing the whole image.
    for (int y = 160; y < dress.height; y += 23) {
        for (int x = 0; x < dress.width; x += 17) {
            // Partly transparent pixels are blended with the room behind them and would not match
            // the dress image.
            if (dress.at(x, y).a != 255) continue;
            ++compared;
            EXPECT_TRUE(same(picture.at(left + x, top + y), dress.at(x, y))) << x << ", " << y;
        }
    }
    // Keeps the loop from passing on nothing, for instance if the dress image failed to load and
    // had no pixels to compare.
    EXPECT_GT(compared, 100);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, SharedPictureTest, ::testing::Values(k4by3, kWide),
                         [](const auto& surface) {
                             // The name is chosen by width alone, so a further surface would also
                             // be called "Wide" and clash, as GoogleTest wants unique names within
                             // a suite.
                             return surface.param.width == 1024 ? "FourByThree" : "Wide";
                         });

}  // namespace
