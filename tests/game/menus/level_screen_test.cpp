// The level book: the pages it opens on, page turns, thumbnails, its buttons, the video lock
// with its notice and reward, the stars of finished levels kept across launches, and the Back
// key.
#include "MenuFixture.h"

#include "core/AlertPopup.h"
#include "core/GameLayer.h"
#include "core/LevelStars.h"
#include "core/Notice.h"
#include "core/Router.h"
#include "menus/LevelScreen.h"
#include "platform/demoClass.h"

#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/RecordingAudio.h>
#include <engine/Services.h>
#include <engine/Settings.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <algorithm>
#include <fstream>
#include <iterator>

using namespace engine;
using menus_test::kHop;

namespace {

// These points serve both as places to tap and as the way to find a page's sprite. pageAt compares
// positions exactly, so they must match the scene's own layout to the unit.
constexpr Vec2 kLeftPage{340, 411};
constexpr Vec2 kRightPage{703, 404};
// The leaf that is seen turning is a sprite of its own, found at this point.
constexpr Vec2 kRightFlip{698, 373};
constexpr double kFlip = 0.35;  // three frames of 0.1 s and the fade

// The tests observe the book through its sprites: file names tell which levels show, and opacity
// tells whether a lock, badge, arrow or turning leaf is visible. Actions are checked through the
// globals ViewNo and tempNext, the scene name and the recorded calls.
class LevelScreenTest : public menus_test::MenuFixture {
protected:
    // The book as the loading hop to code 0 leaves it: isMainScreen is false there.
    void openBook(int level, int sub = 1, const std::function<void()>& more = {}) {
        open(&LevelScreen::createScene, menus_test::k4by3, [&] {
            ViewNo = level;
            SubNo = sub;
            isMainScreen = false;
            // The extra setup runs last but still before the scene is created, so the locks, stars
            // or rewards it sets are there when the book first reads them.
            if (more) more();
        });
    }
    // Level 3 has the key "isRewardLevel[3]". A stored true means that it is still locked.
    static std::string keyOf(int level) { return "isRewardLevel[" + std::to_string(level) + "]"; }
    static void lockLevel(int level, bool on) { Settings::instance().setBool(keyOf(level), on); }

    Sprite* pageAt(Vec2 at) const {
        // Only sprites directly on the game layer count, so a child at the same local point is not
        // taken for a page. The result is null if nothing stands there, and the picture helpers
        // use it without a check.
        return static_cast<Sprite*>(game->find([this, at](Node& n) {
            return n.parent() == game->layer() && dynamic_cast<Sprite*>(&n) && n.position() == at;
        }));
    }
    std::string leftPicture() const { return pageAt(kLeftPage)->fileName(); }
    std::string rightPicture() const { return pageAt(kRightPage)->fileName(); }
    // The lock plate over a page and its video badge.
    Sprite* lockOf(Vec2 page) const {
        // The lock is taken as the first child of its page, and the badge as the first child of
        // the lock. Adding another child in front of either would make these helpers return the
        // wrong sprite.
        return static_cast<Sprite*>(pageAt(page)->children().front());
    }
    Sprite* markOf(Vec2 page) const {
        return static_cast<Sprite*>(lockOf(page)->children().front());
    }
    // A hidden arrow stays in the scene with opacity 0, so looking for the button alone would not
    // tell whether it shows.
    bool shows(const char* image) const { return button(image)->opacity() != 0; }
    bool hasStar(Vec2 page) const {
        // The star may be absent, because it is loaded when first needed, or present but invisible
        // after a page turn. Both read as no star.
        for (const Node* n : pageAt(page)->children()) {
            const auto* s = dynamic_cast<const Sprite*>(n);
            if (s && s->fileName() == "LevelStar.png") return s->isVisible();
        }
        return false;
    }
    // The settings file of this launch's writable folder, as the next launch finds it.
    std::string settingsFile() const {
        std::ifstream in(Settings::instance().path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void writeSettingsFile(const std::string& bytes) const {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the instance is reset.
        std::ofstream(game->writable + "/" + std::string(Settings::kFileName), std::ios::binary)
            << bytes;
        // Settings already in memory would hide the new file. Dropping the instance makes the next
        // use load it again.
        Settings::resetInstance();
    }
    AlertPopup* notice() const {
        // The result is null when no notice is open, and tests use it to check that one has
        // closed.
        return dynamic_cast<AlertPopup*>(game->layer()->childByTag(kPopupTag));
    }
    void openLeftPageAndSayYes() {
        game->tap(kLeftPage);
        ASSERT_NE(notice(), nullptr);
        // Yes does not act by itself: it brings up the gate, which is passed next.
        game->tap(notice()->yesItem->position());
        game->passGate();
    }
};

// The left page carries the odd level of a pair, so ViewNo 2 opens on 1 and 2, and 6 on 5 and 6.
// The arrow that would lead past level 1 or level 12 is hidden.
TEST_F(LevelScreenTest, OpensOnThePairHoldingViewNo) {
    struct Case {
        int viewNo, left;
        bool previous, next;
    };
    for (const Case c : {Case{1, 1, false, true}, Case{2, 1, false, true}, Case{6, 5, true, true},
                         Case{11, 11, true, false}, Case{12, 11, true, false}}) {
        SCOPED_TRACE(c.viewNo);
        // The 3 is the sub-level, which prefixes the picture names and picks the music.
        // SelectedMehndi starts at 2 so that the 0 expected below must come from the book.
        openBook(c.viewNo, 3, [] { SelectedMehndi = 2; });
        EXPECT_EQ(leftPicture(), "3LevelL" + std::to_string(c.left) + ".png");
        EXPECT_EQ(rightPicture(), "3LevelL" + std::to_string(c.left + 1) + ".png");
        EXPECT_EQ(shows("LevelBack.png"), c.previous);
        EXPECT_EQ(shows("LevelNext.png"), c.next);
        EXPECT_EQ(game->audio.lastMusic(), "Level3.mp3");
        EXPECT_EQ(SelectedMehndi, 0);
    }
}

TEST_F(LevelScreenTest, CornerButtonsMoveOutOnAWideScreen) {
    open(&LevelScreen::createScene, menus_test::kWide);
    // On this surface the corner buttons shift by 260 units: Home goes from 46 to -214 and More
    // from 978 to 1238.
    EXPECT_EQ(button("LevelHome.png")->position(), (Vec2{46 - 260, 708}));
    EXPECT_EQ(button("LevelMore.png")->position(), (Vec2{978 + 260, 708}));
    EXPECT_FLOAT_EQ(game->sprite("LevelBg.jpg")->scaleX(), bgS);
}

TEST_F(LevelScreenTest, PagesTurnRightPictureFirstLeftAfterTheFlip) {
    openBook(1);
    tapButton("LevelBack.png");
    // No sound was played, so the tap did not reach a working button.
    EXPECT_TRUE(game->audio.effectsPlayed().empty()) << "a hidden arrow takes no tap";

    tapButton("LevelNext.png");
    // Turning forward uncovers the next right page, so level 4 appears at once, while the left
    // page keeps level 1 until the leaf has landed on it.
    EXPECT_EQ(rightPicture(), "1LevelL4.png");
    EXPECT_EQ(leftPicture(), "1LevelL1.png");
    EXPECT_TRUE(shows("LevelBack.png"));
    EXPECT_EQ(pageAt(kRightFlip)->opacity(), 255) << "the right page turns";
    // If this second tap counted, the book would end on levels 5 and 6 instead of 3 and 4.
    tapButton("LevelNext.png");  // while the page turns
    game->wait(kFlip);
    EXPECT_EQ(leftPicture(), "1LevelL3.png");
    EXPECT_EQ(rightPicture(), "1LevelL4.png") << "a tap during the flip turns nothing";
    EXPECT_EQ(pageAt(kRightFlip)->opacity(), 0);

    // Four turns lead from the pair 3 and 4 to the last pair, 11 and 12.
    for (int left = 5; left <= 11; left += 2) {
        tapButton("LevelNext.png");
        game->wait(kFlip);
        EXPECT_EQ(leftPicture(), "1LevelL" + std::to_string(left) + ".png");
    }
    EXPECT_EQ(rightPicture(), "1LevelL12.png");
    EXPECT_FALSE(shows("LevelNext.png"));
    tapButton("LevelNext.png");
    game->wait(kFlip);
    EXPECT_EQ(leftPicture(), "1LevelL11.png") << "a hidden arrow takes no tap";

    tapButton("LevelBack.png");
    // Backwards the order is mirrored: the left picture is uncovered first, and the right one
    // changes when the leaf comes down.
    EXPECT_EQ(leftPicture(), "1LevelL9.png") << "turning back, the left picture changes at once";
    EXPECT_EQ(rightPicture(), "1LevelL12.png");
    game->wait(kFlip);
    EXPECT_EQ(rightPicture(), "1LevelL10.png");
    EXPECT_TRUE(shows("LevelNext.png"));
    // Four more turns go from 9 through 7, 5 and 3 to 1, where the back arrow must vanish again.
    for (int left = 7; left >= 1; left -= 2) {
        tapButton("LevelBack.png");
        game->wait(kFlip);
    }
    EXPECT_EQ(leftPicture(), "1LevelL1.png");
    EXPECT_FALSE(shows("LevelBack.png"));
}

TEST_F(LevelScreenTest, StarsMarkTheFinishedLevelsOfThisWeddingOnlyAndFollowThePageTurns) {
    openBook(1, 2, [] {
        for (const int level : {1, 4, 12}) markLevelFinished(2, level);
        // Level 2 is on the right page of the first pair. A star looked up without regard to the
        // wedding would show there, which the check on that page rules out.
        markLevelFinished(3, 2);   // another wedding's
        markLevelFinished(2, 13);  // no such level
    });
    EXPECT_TRUE(hasStar(kLeftPage));
    EXPECT_FALSE(hasStar(kRightPage));
    tapButton("LevelNext.png");
    // The star changes together with its page's picture, so the right page has it before the leaf
    // lands and the left page after.
    EXPECT_TRUE(hasStar(kRightPage)) << "the right page shows level 4 at once";
    game->wait(kFlip);
    EXPECT_FALSE(hasStar(kLeftPage));
    // One turn has been made already, so four more reach levels 11 and 12, of which 12 has its
    // star.
    for (int turn = 0; turn < 4; ++turn) {
        tapButton("LevelNext.png");
        game->wait(kFlip);
    }
    EXPECT_FALSE(hasStar(kLeftPage));
    EXPECT_TRUE(hasStar(kRightPage));
    // The book never shows a level 13, so the store is asked directly: a level outside the book
    // must not be recorded as finished.
    EXPECT_FALSE(hasLevelStar(2, 13));
}

TEST_F(LevelScreenTest, StarsSurviveARelaunchAndAnUnreadableFileShowsNone) {
    openBook(5, 1, [] { markLevelFinished(1, 5); });
    // The bytes are copied because the next openBook starts a new harness with its own writable
    // folder.
    const std::string kept = settingsFile();
    // Without this check a star that was never saved would show up only later, as a confusing
    // failure of the "kept" case.
    ASSERT_NE(kept.find("levelStar"), std::string::npos);
    struct Case {
        const char* label;
        std::string file;
        bool star;
    };
    // Nothing but a stored boolean true counts. The text "yes" and the number 1 give no star, and
    // neither does the truncated file, although the key can be read in it.
    for (const Case& c : {Case{"kept", kept, true}, Case{"missing", "", false},
                          Case{"corrupt", "{\"levelStar[1][5]\": tr", false},
                          Case{"not a bool", R"({"levelStar[1][5]": "yes"})", false},
                          Case{"a number", R"({"levelStar[1][5]": 1})", false}}) {
        SCOPED_TRACE(c.label);
        openBook(5, 1, [this, &c] {
            // An empty string here means that no file is written, which is how the missing file is
            // tested.
            if (!c.file.empty()) writeSettingsFile(c.file);
        });
        EXPECT_EQ(hasStar(kLeftPage), c.star);
        EXPECT_FALSE(hasStar(kRightPage));
    }
}

TEST_F(LevelScreenTest, ThumbnailStartsItsLevel) {
    struct Case {
        int viewNo;
        Vec2 page;
        int level;
    };
    // The page tapped decides, not the ViewNo the book opened with: opened for 8, it shows 7 and
    // 8, and a tap on the left page starts 7.
    for (const Case c : {Case{1, kLeftPage, 1}, Case{1, kRightPage, 2}, Case{8, kLeftPage, 7},
                         Case{12, kRightPage, 12}}) {
        SCOPED_TRACE(c.level);
        openBook(c.viewNo);
        game->tap(c.page);
        EXPECT_EQ(ViewNo, c.level);
        EXPECT_EQ(tempNext, c.level);
        EXPECT_EQ(game->sceneName(), "Loading");
        EXPECT_EQ(game->audio.effectsPlayed().front(), "tap button.mp3");
    }
}

TEST_F(LevelScreenTest, SubLevelButtonLeavesAfterItsPulse) {
    openBook(4);
    tapButton("LevelHome.png");
    // The target is set on the tap, while the scene changes later. In between, the book must
    // ignore further taps, so the page and the More button tapped next do nothing.
    EXPECT_EQ(ViewNo, kSubLevelScreen);
    game->tap(kLeftPage);
    tapButton("LevelMore.png");
    EXPECT_TRUE(game->services->openedUrls().empty()) << "busy once a way out was chosen";
    EXPECT_EQ(game->sceneName(), "LevelScreen");
    // Once this wait is over the loading scene is up, with the target handed on in tempNext.
    game->wait(0.4);
    EXPECT_EQ(game->sceneName(), "Loading");
    EXPECT_EQ(tempNext, kSubLevelScreen);
    game->wait(kHop);
    EXPECT_EQ(game->sceneName(), "SubLevel");
    EXPECT_EQ(ViewNo, 1);
}

TEST_F(LevelScreenTest, MoreGamesOpensTheDeveloperPageBehindTheGate) {
    openBook(1);
    tapButton("LevelMore.png");
    // The button alone opens no page; the address may be opened only after the gate.
    EXPECT_TRUE(game->services->openedUrls().empty());
    game->passGate();
    EXPECT_EQ(game->services->openedUrls(), std::vector<std::string>{GAME_DEVELOPER_URL});
}

TEST_F(LevelScreenTest, LockCoversOnlyLockableLeftPagesWhoseKeyIsTrue) {
    struct Case {
        // Levels 3 and 9 can be locked, and need their key set to true as well. Level 5 stays open
        // even with its key set. Level 4 sits on the right page, and its key must not lock level 3
        // beside it.
        int viewNo;
        int lockedKey;  // the level whose key is set true (0: none)
        bool locked;
    };
    for (const Case c : {Case{3, 3, true}, Case{9, 9, true}, Case{3, 0, false}, Case{5, 5, false},
                         Case{4, 4, false}}) {
        // The level alone would not do as a label, since 3 occurs twice with different keys.
        SCOPED_TRACE(testing::Message() << c.viewNo << " key " << c.lockedKey);
        openBook(c.viewNo, 1, [&] {
            if (c.lockedKey) lockLevel(c.lockedKey, true);
        });
        // The lock and badge sprites exist either way and are made invisible by opacity 0, so this
        // check works for unlocked pages too.
        EXPECT_EQ(lockOf(kLeftPage)->opacity(), c.locked ? 150 : 0);
        EXPECT_EQ(markOf(kLeftPage)->opacity(), c.locked ? 255 : 0);
        EXPECT_EQ(lockOf(kLeftPage)->color(), (Color3B{0, 0, 0}));
        EXPECT_EQ(lockOf(kRightPage)->opacity(), 0) << "the right page never locks";
        if (c.locked) {
            EXPECT_EQ(lockOf(kLeftPage)->fileName(), "LevelWhite1.png");
            const Size lock = lockOf(kLeftPage)->contentSize();
            // The badge is a child of the lock, so half the lock's size is its centre.
            EXPECT_EQ(markOf(kLeftPage)->position(), (Vec2{lock.width / 2, lock.height / 2}));
        }
    }
}

TEST_F(LevelScreenTest, LeavesLocksAndStarsAreLoadedWhenTheyFirstShow) {
    openBook(1);
    for (const char* hidden : {"LevelBookL2.png", "LevelBookR2.png", "LevelWhite.png",
                               "LevelWhite1.png", "WatchVideo.png", "LevelStar.png"}) {
        // The cache gives null for a picture that has not been loaded. Level 1 needs none of
        // these, so opening the book must not have fetched them.
        EXPECT_EQ(TextureCache::instance().find(hidden), nullptr) << hidden;
    }
    tapButton("LevelNext.png");
    // The first turn is what brings the leaf's picture in, and it must be there at once, on the
    // frame of the tap.
    EXPECT_EQ(pageAt(kRightFlip)->fileName(), "LevelBookR2.png") << "the leaf's first frame";
    EXPECT_EQ(pageAt(kRightFlip)->opacity(), 255);
    game->wait(kFlip);
    EXPECT_EQ(pageAt(kRightFlip)->opacity(), 0);
}

TEST_F(LevelScreenTest, LockedPageOpensTheNoticeInsteadOfTheLevel) {
    openBook(3, 1, [] { lockLevel(3, true); });
    game->tap(kLeftPage);
    AlertPopup* popup = notice();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->localZOrder(), 10000);
    const auto labels = game->findAll([](Node& n) { return dynamic_cast<Label*>(&n) != nullptr; });
    // The book may have labels of its own. The last one found is taken as the notice's text.
    EXPECT_EQ(static_cast<Label*>(labels.back())->string(),
              "Watch a short video ad to unlock level");
    EXPECT_EQ(game->audio.timesPlayed("sayExit.mp3"), 0) << "not the exit question";
    EXPECT_EQ(ViewNo, 3);
    EXPECT_EQ(game->sceneName(), "LevelScreen");
    // The arrow and the open right page are both tapped to show that the notice blocks the whole
    // book, not just the locked page.
    tapButton("LevelNext.png");
    game->tap(kRightPage);
    EXPECT_EQ(game->sceneName(), "LevelScreen") << "the notice holds the book";
    game->tap(popup->noItem->position());
    // The notice is looked for one frame after the tap, which gives it time to be removed.
    game->step();
    EXPECT_EQ(notice(), nullptr);
    EXPECT_TRUE(game->bridgeCalls.empty()) << "No asks for no video";
    game->tap(kRightPage);
    EXPECT_EQ(tempNext, 4) << "the unlocked right page still opens";
}

TEST_F(LevelScreenTest, LockFollowsThePageTurns) {
    openBook(1, 1, [] { lockLevel(3, true); });
    tapButton("LevelNext.png");
    // The lock belongs to the level shown, not to the page. It must wait for the flip, when the
    // left picture changes from level 1 to level 3.
    EXPECT_EQ(lockOf(kLeftPage)->opacity(), 0) << "level 1 is still on the left page";
    game->wait(kFlip);
    EXPECT_EQ(lockOf(kLeftPage)->opacity(), 150);
    tapButton("LevelBack.png");
    // Turning back replaces the left picture at once, so the lock has to go without waiting for
    // the flip.
    EXPECT_EQ(lockOf(kLeftPage)->opacity(), 0);
}

TEST_F(LevelScreenTest, YesAsksForARewardedVideoThenReopensTheBook) {
    for (const bool videoReady : {false, true}) {
        SCOPED_TRACE(videoReady);
        openBook(3, 1, [&] {
            lockLevel(3, true);
            // checkReward(3) makes a video available before the book opens. Yes then shows it;
            // without one, Yes asks for ads to be loaded and puts up a message.
            if (videoReady) checkReward(3);
        });
        openLeftPageAndSayYes();
        ASSERT_FALSE(game->bridgeCalls.empty());
        EXPECT_EQ(game->bridgeCalls.front().method, videoReady ? "showRewardedAd" : "loadAds");
        EXPECT_EQ(game->services->messageBoxes().size(), videoReady ? 0u : 1u);
        // The same popup can ask the exit question, so its Yes must not end the game here.
        EXPECT_EQ(game->services->endRequests(), 0);
        EXPECT_EQ(game->sceneName(), "Loading");
        EXPECT_EQ(tempNext, kLevelBook);
        game->wait(kHop);
        EXPECT_EQ(game->sceneName(), "LevelScreen");
        // Asking for the video is not enough: the book comes back with level 3 still locked in
        // both cases.
        EXPECT_EQ(lockOf(kLeftPage)->opacity(), 150) << "locked until the reward arrives";
    }
}

TEST_F(LevelScreenTest, NoVideoMessageShowsOverTheHopWhileFramesGoOn) {
    openBook(3, 1, [] {
        lockLevel(3, true);
        isRewardAd = false;
    });
    // The desktop's own services, which hand the message to the notice, as from launch.
    std::unique_ptr<Services> recording = Services::install(nullptr);
    watchNotices();
    // The label is searched for afresh on each call, since it is carried from one scene to another
    // and finally removed. A pointer kept from an earlier call could dangle.
    auto message = [this]() -> Label* {
        Node* label = game->find([](Node& n) {
            return n.parent() && n.parent()->name() == "notice" && dynamic_cast<Label*>(&n);
        });
        return static_cast<Label*>(label);
    };
    openLeftPageAndSayYes();
    game->step();
    ASSERT_NE(message(), nullptr);
    EXPECT_NE(message()->string().find("internet connection"), std::string::npos);
    game->wait(kHop);
    EXPECT_EQ(game->sceneName(), "LevelScreen") << "the frames went on under the message";
    ASSERT_NE(message(), nullptr) << "carried over the scene that came";
    // The height limit catches text that wraps into more lines than the message box can hold.
    EXPECT_LE(message()->boundingBox().size.height, 100) << "inside its box";
    game->wait(5);
    EXPECT_EQ(message(), nullptr);
    Services::install(std::move(recording));
}

TEST_F(LevelScreenTest, EarnedRewardLiftsTheLock) {
    // The reward can arrive before the new book exists, while it is open, or after a banner has
    // changed its size. The lock must lift in each case.
    enum class Arrives { DuringTheHop, InTheBook, InABookShrunkByTheBanner };
    for (const Arrives when :
         {Arrives::DuringTheHop, Arrives::InTheBook, Arrives::InABookShrunkByTheBanner}) {
        SCOPED_TRACE(static_cast<int>(when));
        openBook(3, 1, [] {
            lockLevel(3, true);
            checkReward(3);
        });
        openLeftPageAndSayYes();
        // Here the reward comes while the loading scene is up, so it has to be kept until the book
        // is there to use it.
        if (when == Arrives::DuringTheHop) checkReward(4);
        if (when == Arrives::InABookShrunkByTheBanner) checkReward(1);
        game->wait(kHop);
        ASSERT_EQ(game->sceneName(), "LevelScreen");
        if (when != Arrives::DuringTheHop) {
            game->wait(1);
            checkReward(4);
        }
        // The book gets one more frame in which to notice the reward and act on it.
        game->step();
        EXPECT_FALSE(isReward) << "the reward is consumed once";
        // The fallback is true, so this passes only if false was really stored. The level then
        // stays open beyond this visit.
        EXPECT_FALSE(Settings::instance().getBool(keyOf(3), true));
        EXPECT_EQ(lockOf(kLeftPage)->opacity(), 0);
        EXPECT_EQ(markOf(kLeftPage)->opacity(), 0);
        game->tap(kLeftPage);
        EXPECT_EQ(tempNext, 3) << "level 3 opens now";
    }
}

TEST_F(LevelScreenTest, RewardNobodyAskedTheBookForIsLeftAlone) {
    openBook(3, 1, [] { lockLevel(3, true); });
    // The reward arrives without Yes having been tapped, so the book must neither use up the flag
    // nor unlock the level on its page.
    checkReward(4);
    game->wait(0.5);
    EXPECT_TRUE(isReward) << "it belongs to the scene that asked for it";
    EXPECT_EQ(lockOf(kLeftPage)->opacity(), 150);
}

TEST_F(LevelScreenTest, BackKeyClosesTheNoticeOrGoesHomeOnceArmed) {
    openBook(3, 1, [] { lockLevel(3, true); });
    // The key is tried too early on purpose: 1.5 seconds is short of the 2 needed, and the half
    // second that follows completes them.
    game->wait(1.5);
    game->key(KeyCode::Back);
    EXPECT_EQ(game->sceneName(), "LevelScreen") << "armed after 2 s";
    game->wait(0.5);
    game->tap(kLeftPage);
    ASSERT_NE(notice(), nullptr);
    // With a notice open, Back goes to the notice first. The key is armed by now, so staying in
    // the book shows this order.
    game->key(KeyCode::Back);
    game->step();
    EXPECT_EQ(notice(), nullptr);
    EXPECT_EQ(game->sceneName(), "LevelScreen");
    // Clearing the record makes sure that the StopEffects call found below comes from this last
    // key press.
    game->audio.clearCalls();
    game->key(KeyCode::Back);
    EXPECT_EQ(game->sceneName(), "Loading");
    EXPECT_EQ(tempNext, kHomeScreen);
    // Other audio calls may be recorded on the way out, so the test looks for this one anywhere
    // among them.
    EXPECT_TRUE(std::ranges::any_of(game->audio.calls(), [](const AudioCall& c) {
        return c.kind == AudioCall::Kind::StopEffects;
    }));
}

}  // namespace
