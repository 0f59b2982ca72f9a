// Level 12, the photo shoot, played from a fresh launch: the backdrops of each sub-level, poses
// created once and kept, the camera's flash and saved picture, the share button, each guarded
// for 3 s, the camera taking the share button's place on completion, and the end of the road:
// next after level 12 celebrates the finished wedding once, then leads to the sub-level screen.
#include "ActivityFixture.h"

#include "core/LevelStars.h"
#include "dressup/PhotoShoot.h"

#include <engine/FileSystem.h>
#include <engine/Image.h>
#include <engine/Label.h>
#include <engine/Skeleton.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using namespace engine;
using dressup_test::ActivityTest;
using dressup_test::kCelebration;
using dressup_test::kHop;
using dressup_test::kPulse;
using dressup_test::kSwitched;

namespace {

// Seconds a HUD button ignores further taps after one it accepted. The camera test waits this long
// on top of 0.35 s, so the next tap falls clearly past the guard.
constexpr double kGuard = 3;

class PhotoShootTest : public ActivityTest {
protected:
    // The defaults give the first wedding on a surface of the stage's own size, where HUD
    // positions can be compared exactly. Tests about other weddings or wide screens override them.
    void openLevel12(int subLevel = 1, Size surface = {1024, 768}) {
        open(12, "PhotoShoot", surface, subLevel);
    }
    void showPoses() { switchTo("PStool2.png"); }
    // Collects the layer's direct skeleton children in child order, so index 0 is the opening pose
    // and later ones follow in the order they were made. Hidden poses stay in the list with
    // opacity 0: its size counts poses created, not poses visible.
    std::vector<Skeleton*> poses() const {
        std::vector<Skeleton*> out;
        for (Node* n : game->layer()->children()) {
            if (auto* s = dynamic_cast<Skeleton*>(n)) out.push_back(s);
        }
        return out;
    }
    // Tells the backdrop from other sprites at the stage centre by "PS1" in its file name:
    // "1PS110.png" matches, "PSmandala1.png" does not. The dynamic_cast must stay ahead of the
    // static_cast in the && chain, since it is what proves the node is a Sprite.
    Sprite* backdrop() const {
        return static_cast<Sprite*>(game->find([this](Node& n) {
            return n.parent() == game->layer() && dynamic_cast<Sprite*>(&n) &&
                   n.position() == Vec2{512, 384} &&
                   static_cast<Sprite&>(n).fileName().find("PS1") != std::string::npos;
        }));
    }
    // Matches the whole file name anywhere in the scene. A null result is meaningful: the floor
    // check uses it to prove that the sprite was not created.
    Sprite* hudSprite(const std::string& image) const {
        return static_cast<Sprite*>(game->find([&image](Node& n) {
            auto* s = dynamic_cast<Sprite*>(&n);
            return s && s->fileName() == image;
        }));
    }
};

// Launches by hand instead of through open(), because the way in by the level book's own button is
// what is being tested.
TEST_F(PhotoShootTest, LevelTwelveOpensFromTheLevelBook) {
    game = std::make_unique<game_test::GameHarness>();
    game->launch();
    game->wait(dressup_test::kSplash);
    ViewNo = 12;
    NextScene(kLevelBook);
    // The 2 s beyond the hop let the book's buttons arm; a tap before that would be lost.
    game->wait(kHop + 2);
    game->tapSprite("1LevelL12.png");
    game->wait(0.5 + kHop);
    EXPECT_EQ(game->sceneName(), "PhotoShoot");
}

TEST_F(PhotoShootTest, BackdropsArePngInTheFirstWeddingAndJpegInTheOthers) {
    struct Case {
        int subLevel;
        const char* start;
        const char* thumb;
        const char* chosen;
        bool floor;
    };
    // File names are sub-level, "PS", category, then item: "1PS110.png" is wedding 1, category 1,
    // item 10. Only the full backdrop changes to .jpg in wedding 3; its thumbnail stays .png.
    for (const Case& c : {Case{1, "1PS11.png", "1PSthumb110.png", "1PS110.png", true},
                          Case{3, "3PS11.jpg", "3PSthumb110.png", "3PS110.jpg", false}}) {
        SCOPED_TRACE(c.subLevel);
        // open() launches the game anew, so the second case's single sparkle is not added to the
        // first case's.
        openLevel12(c.subLevel);
        EXPECT_EQ(backdrop()->fileName(), c.start);
        EXPECT_EQ(thumbnail(10)->normalImage(), c.thumb);
        EXPECT_EQ(hudSprite("PSfloor.png") != nullptr, c.floor) << "the floor loaded for nothing";
        const std::string mandala = "PSmandala" + std::to_string(c.subLevel) + ".png";
        EXPECT_TRUE(shows(mandala)) << "the first backdrop's mandala";
        choose(10);
        EXPECT_EQ(backdrop()->fileName(), c.chosen);
        EXPECT_FALSE(shows(mandala)) << "no mandala over another backdrop";
        ASSERT_EQ(sparkles().size(), 1u) << "backdrop item 1 was never chosen: item 10 is new";
        EXPECT_EQ(sparkles()[0]->position(), (Vec2{512, 384}));
    }
}

// A pose is made on first use and kept: switching back shows the same animation, still running.
TEST_F(PhotoShootTest, PosesAreCreatedOnceAndKept) {
    openLevel12();
    // The opening pose already counts as one, so choosing two others below must give three.
    ASSERT_EQ(poses().size(), 1u);
    Skeleton* first = poses()[0];
    EXPECT_EQ(first->position(), (Vec2{493, 91}));
    showPoses();
    // The digit after "thumb" is the category, so 2 here proves that the list has switched from
    // backdrops to poses before anything is chosen.
    EXPECT_EQ(thumbnail(10)->normalImage(), "1PSthumb210.png");
    choose(10);
    choose(8);
    ASSERT_EQ(poses().size(), 3u);
    Skeleton* tenth = poses()[1];
    Skeleton* eighth = poses()[2];
    EXPECT_TRUE(tenth->isLoaded() && eighth->isLoaded());

    // Going back to pose 10 must only swap opacities. The pointers taken above stay usable because
    // no pose is removed when another replaces it.
    choose(10);
    EXPECT_EQ(poses().size(), 3u) << "pose 10 again is the one made before";
    EXPECT_EQ(tenth->opacity(), kOpaque);
    EXPECT_EQ(eighth->opacity(), 0);
    EXPECT_EQ(first->opacity(), 0);
    ASSERT_FALSE(sparkles().empty());
    // Sparkles for a pose appear 250 above its own position, so at y = 341, not at the stage
    // centre as for a backdrop.
    EXPECT_EQ(sparkles().back()->position(), (Vec2{493, 91 + 250}));
}

// Every pose has the two animations its round plays; pose 3 stands higher than the others.
TEST_F(PhotoShootTest, EveryPoseHasItsAnimationsAndPoseThreeStandsHigher) {
    // The lock index is level * 100 + category, here 1202 for the poses. It is set before the
    // scene opens so that pose 3, an odd and otherwise locked item, can be chosen without a video.
    open(12, "PhotoShoot", {1024, 768}, 1, [] { isMyLock[12 * 100 + 2] = true; });
    struct Case {
        int pose;
        const char* first;
        const char* second;
    };
    // The names don't follow one pattern: pose 3 begins with "animation2" and pose 7 ends with
    // "eb2". Changing a pose's exported file means checking its row here.
    const Case cases[] = {{1, "animation", "animation2"}, {2, "animation", "animation2"},
                          {3, "animation2", "eb"},        {4, "animation", "animation2"},
                          {5, "animation", "eb"},         {6, "animation", "eb"},
                          {7, "animation", "eb2"},        {8, "animation", "eb"},
                          {9, "animation", "eb"},         {10, "animation", "eb"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pose);
        const std::string name = "photoCouple" + std::to_string(c.pose);
        // Loads the files directly rather than choosing ten poses on screen, so a missing file or
        // animation is reported under its pose number.
        Skeleton* s = Skeleton::create({.json = name + ".json", .atlas = name + ".atlas"});
        ASSERT_TRUE(s->isLoaded());
        EXPECT_NE(s->findAnimation(c.first), nullptr);
        EXPECT_NE(s->findAnimation(c.second), nullptr);
    }
    showPoses();
    // Low item numbers sit at the bottom of the list, so pose 3 has to be scrolled into view, and
    // a frame run, before it can be tapped.
    list()->scrollToBottom(0, false);
    game->step();
    choose(3);
    ASSERT_EQ(poses().size(), 2u);
    // 291 is 200 above the 91 at which the opening pose stands; x is the same.
    EXPECT_EQ(poses()[1]->position(), (Vec2{493, 291}));
    EXPECT_EQ(poses()[1]->state().current(1)->animation->name, "animation2");
}

TEST_F(PhotoShootTest, TheCameraFlashesAndSavesAndTheShareButtonShares) {
    // A surface much wider than the stage, so that a picture taken at surface size would show up
    // in the size checks below.
    openLevel12(1, {2340, 1080});
    Sprite* camera = hudSprite("uiCamera.png");
    Sprite* flash = hudSprite("PSflash.jpg");
    EXPECT_EQ(flash->opacity(), 0);
    EXPECT_NEAR(camera->position().x, hudSprite("uiShare.png")->position().x + 100, 1e-3);

    game->audio.clearCalls();
    game->tapSprite("uiCamera.png");
    // At 0.06 s the flash is nearly full and the shutter sound is still to come. By 0.12 s the
    // sound has played, and by 0.42 s the flash has faded and the picture is saved.
    game->wait(0.06);
    EXPECT_GT(flash->opacity(), 200);
    EXPECT_EQ(played("camera.mp3"), 0);
    game->wait(0.06);
    EXPECT_EQ(played("camera.mp3"), 1);
    game->wait(0.3);
    EXPECT_EQ(flash->opacity(), 0);
    // An assertion, not an expectation, because back() on the next line needs at least one
    // recorded call.
    ASSERT_EQ(calls("saveToGallery"), 1);
    EXPECT_EQ(game->bridgeCalls.back().argument, "Kalvenor.png");
    std::ifstream in(game->writable + "/Kalvenor.png", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::optional<Image> picture = ImageCodec::instance()->decode(bytes);
    ASSERT_TRUE(picture);
    // The saved picture has the stage's size, whatever the surface measures.
    EXPECT_EQ(picture->width, 1024);
    EXPECT_EQ(picture->height, 768);

    game->tapSprite("uiCamera.png");  // within 3 s
    game->wait(0.5);
    EXPECT_EQ(calls("saveToGallery"), 1);
    EXPECT_EQ(calls("ShareTo"), 0);
    // Share has a guard of its own: it works here although the camera's 3 s are still running.
    game->tapSprite("uiShare.png");
    game->passGate();
    game->wait(0.35);
    EXPECT_EQ(calls("ShareTo"), 1);
    EXPECT_EQ(calls("saveToGallery"), 1);
    game->wait(kGuard);
    game->tapSprite("uiCamera.png");
    game->wait(0.35);
    EXPECT_EQ(calls("saveToGallery"), 2);
}

TEST_F(PhotoShootTest, APictureThatCannotBeWrittenIsNotHandedOnAndTheChildIsTold) {
    openLevel12();
    // A regular file stands where the folder should be. No path can exist beneath a file, so the
    // write fails even for root, whom permission bits would not stop.
    const std::string plainFile = game->writable + "/plain";
    std::ofstream(plainFile) << "not a folder";
    FileSystem::instance().setWritableFolder(plainFile);
    game->tapSprite("uiCamera.png");
    game->wait(0.5);
    EXPECT_EQ(calls("saveToGallery"), 0);
    // Gathers all matching labels, so a message shown twice would fail as surely as none.
    const std::vector<Node*> told = game->findAll([](Node& n) {
        auto* label = dynamic_cast<Label*>(&n);
        return label && label->parent()->name() == "notice";
    });
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(static_cast<Label*>(told[0])->string(), "Could not save the picture");
}

TEST_F(PhotoShootTest, OnCompletionTheCameraTakesTheShareButtonsPlace) {
    openLevel12();
    // Both places are noted before any choice, because completion moves the buttons.
    const Vec2 level = hudSprite("uiLevel.png")->position();
    const Vec2 share = hudSprite("uiShare.png")->position();
    choose(10);
    showPoses();
    game->audio.clearCalls();
    choose(8);
    // One backdrop and one pose complete the level, but only after a delay. Nothing has moved at
    // 0.5 s and all is done by 0.7 s, so a changed delay must stay between these two.
    game->wait(0.5);
    EXPECT_EQ(hudSprite("uiCamera.png")->position(), (share + Vec2{100, 0})) << "not yet";
    game->wait(0.2);
    EXPECT_EQ(played(kCelebration), 1);
    EXPECT_EQ(hudSprite("uiCamera.png")->position(), share);
    EXPECT_EQ(hudSprite("uiShare.png")->position(), level);
    EXPECT_GT(hudSprite("uiNext.png")->scaleX(), 0.8f) << "shown, pulsing";
}

// The opening pose counts as already chosen, unlike the opening backdrop: tapping it gives the
// button's sound and no praise, sparkle or second skeleton.
TEST_F(PhotoShootTest, UnlockedPoseOneChosenFirstOnlyPulses) {
    open(12, "PhotoShoot", {1024, 768}, 1, [] { isMyLock[12 * 100 + 2] = true; });
    showPoses();
    list()->scrollToBottom(0, false);
    game->step();
    game->audio.clearCalls();
    choose(1);
    EXPECT_EQ(played("tap button.mp3"), 1);
    EXPECT_EQ(game->audio.effectsPlayed().size(), 1u);
    EXPECT_TRUE(sparkles().empty());
    EXPECT_EQ(poses().size(), 1u);
}

TEST_F(PhotoShootTest, NextAfterLevelTwelveCelebratesTheWeddingOnceThenOpensTheWeddingChoice) {
    openLevel12(4);
    choose(10);
    showPoses();
    choose(10);
    // Long enough for the delayed completion, which is what earns the star.
    game->wait(1.2);
    EXPECT_TRUE(hasLevelStar(4, 12));
    EXPECT_FALSE(hasLevelStar(3, 12)) << "only this wedding's level";
    // Drops the level's own celebration from the record, so the counts below cover only what
    // follows the tap on next.
    game->audio.clearCalls();
    game->tapSprite("uiNext.png");
    // ViewNo is back at 1 as soon as next is tapped, before the hop has finished.
    EXPECT_EQ(ViewNo, 1);
    game->wait(0.4 + kHop);
    ASSERT_EQ(game->sceneName(), "WeddingComplete");
    game->wait(1.5);
    EXPECT_TRUE(shows("WeddingComplete.png"));
    EXPECT_TRUE(shows("MandapBG4.jpg"));
    EXPECT_NE(game->findType<Skeleton>(), nullptr) << "the couple";
    EXPECT_FALSE(game->particles("PartyParticle3.plist").empty()) << "confetti";
    EXPECT_EQ(played("FlowerDone.mp3"), 1);
    EXPECT_EQ(played(kCelebration), 0) << "no level completes here";
    const auto& effects = game->audio.effectsPlayed();
    // Which praise is spoken may vary, so the test accepts these seven and requires exactly one to
    // have played.
    const std::set<std::string> praise = {"awsome.mp3",  "excellent.mp3", "goodjob.mp3", "nice.mp3",
                                          "perfect.mp3", "weldone.mp3",   "wow.mp3"};
    EXPECT_EQ(std::count_if(effects.begin(), effects.end(),
                            [&praise](const std::string& e) { return praise.contains(e); }),
              1);

    game->tapSprite("uiNext.png");
    game->wait(0.4 + kHop);
    EXPECT_EQ(game->sceneName(), "SubLevel");
    // Stays a while to show that the sub-level screen is where the road ends and does not lead
    // back to the celebration.
    game->wait(5);
    EXPECT_EQ(game->sceneName(), "SubLevel");
    EXPECT_EQ(played("FlowerDone.mp3"), 1) << "once per finished wedding";
}

}  // namespace
