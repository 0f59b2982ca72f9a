// The home screen: the set on narrow and wide screens, the animations and the band, the sliding
// buttons and what each one does, the picture for sharing, and the exit question.
#include "MenuFixture.h"

#include "core/AlertPopup.h"
#include "core/GameLayer.h"
#include "core/Router.h"
#include "menus/MainScreen.h"

#include <engine/FileSystem.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Log.h>
#include <engine/Menu.h>
#include <engine/ParticleSystem.h>
#include <engine/Skeleton.h>
#include <engine/Sprite.h>
#include <harness/Recorders.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

using namespace engine;
using game_test::BridgeCall;
using menus_test::k4by3;
using menus_test::kHop;
using menus_test::kWide;

namespace {

constexpr double kSlidIn = 1.0;  // every button has arrived
constexpr double kPulse = 0.45;  // a tapped button's pulse is over

// Each test opens the home screen through openHome and then drives it through the fixture's game
// harness by taps, keys and waits. The helpers search the live scene instead of keeping pointers,
// because a test may open the screen several times and nodes found in an earlier scene must not be
// used for the next.
class MainScreenTest : public menus_test::MenuFixture {
protected:
    void openHome(Size surface = k4by3) { open(&MainScreen::createScene, surface); }

    // Matches on the start of the skeleton data's name, so "dhol1" also finds a longer name that
    // begins that way. Skeletons without data are skipped. The cast is sound because the search
    // accepts nothing but Skeleton nodes; no match gives null, which the tests assert against.
    Skeleton* skeleton(const std::string& name) const {
        return static_cast<Skeleton*>(game->find([&name](Node& n) {
            auto* s = dynamic_cast<Skeleton*>(&n);
            return s && s->data() && s->data()->name().starts_with(name);
        }));
    }
    // Accepts a Layer only when its direct parent is the scene's own layer, so the scene's layer
    // itself and layers nested deeper are passed over.
    Node* mandapLayer() const {
        return game->find(
            [this](Node& n) { return dynamic_cast<Layer*>(&n) && n.parent() == game->layer(); });
    }
    std::vector<Sprite*> bandTiles() const {
        std::vector<Sprite*> tiles;
        for (Node* n : game->findAll([](Node& n) {
                 auto* s = dynamic_cast<Sprite*>(&n);
                 return s && s->fileName() == "HomeFrame.png";
             })) {
            tiles.push_back(static_cast<Sprite*>(n));
        }
        return tiles;
    }
    // Compares the method name alone and ignores the argument. It looks through the whole recorded
    // list, so it tells that a call was made at some time, not that it was the latest.
    bool hasBridgeCall(const std::string& method) const {
        return std::ranges::any_of(game->bridgeCalls,
                                   [&](const BridgeCall& c) { return c.method == method; });
    }
};

TEST_F(MainScreenTest, SetFollowsTheScreenShape) {
    struct Case {
        Size surface;
        float leftDholScale, rightDholX, mandapX;
        bool bannerHidden;
    };
    // The three shapes are 4:3, 16:10 and the wide one. Only 4:3 hides the banner and shrinks the
    // left drummer to nothing. It also comes first, so the later "not hidden" cases hold only when
    // each opening starts with an empty list of bridge calls.
    for (const Case c : {Case{k4by3, 0, 875, -100, true}, Case{{2560, 1600}, 0.7f, 975, -20, false},
                         Case{kWide, 0.7f, 975, -20, false}}) {
        SCOPED_TRACE(testing::Message() << c.surface.width << "x" << c.surface.height);
        openHome(c.surface);
        EXPECT_EQ(game->audio.lastMusic(), "mainScreen.mp3");
        ASSERT_NE(skeleton("dhol1"), nullptr);
        EXPECT_FLOAT_EQ(skeleton("dhol1")->scaleX(), c.leftDholScale);
        EXPECT_EQ(skeleton("dhol3")->position(), (Vec2{c.rightDholX, 299}));
        EXPECT_EQ(hasBridgeCall("hideBanner"), c.bannerHidden);
        ASSERT_NE(mandapLayer(), nullptr);
        EXPECT_EQ(mandapLayer()->position(), (Vec2{c.mandapX, -152}));
        Sprite* backdrop = game->sprite("Mandap13.png");
        ASSERT_NE(backdrop, nullptr);
        // The backdrop is a child of the shifted layer, so its own x must cancel the shift: 616 -
        // 100 at 4:3 and 536 - 20 on the wider shapes both give 516.
        EXPECT_FLOAT_EQ(backdrop->position().x + c.mandapX, 516)
            << "the backdrop stays put on screen";
        EXPECT_FLOAT_EQ(backdrop->scaleX(), bgS);
        EXPECT_FLOAT_EQ(game->sprite("MandapBG1.jpg")->scaleX(), bgS);
    }
}

TEST_F(MainScreenTest, DrummersAndCoupleRepeatTheirRounds) {
    openHome(kWide);
    Skeleton* dhol = skeleton("dhol1");
    Skeleton* couple = skeleton("mandap");
    ASSERT_NE(couple, nullptr);
    // The rounds play on track 1, so both the name and the queue length are read from that track.
    // An animation must already be running there.
    auto playing = [](Skeleton* s) { return s->state().current(1)->animation->name; };
    EXPECT_EQ(playing(dhol), "idle");
    EXPECT_EQ(dhol->state().queued(1), 1u);
    game->wait(0.6);
    EXPECT_EQ(playing(dhol), "animation 2");
    game->wait(0.8);  // past 1.34 s: the next round was queued and has begun
    EXPECT_EQ(playing(dhol), "animation 2");
    EXPECT_EQ(dhol->state().queued(1), 2u);

    EXPECT_EQ(playing(couple), "animation");
    game->wait(0.8);  // 2.2 s
    EXPECT_EQ(playing(couple), "eb");
    game->wait(2.0);  // past 2 x 2 s
    EXPECT_EQ(playing(couple), "animation");
    EXPECT_EQ(couple->state().queued(1), 2u);

    // The couple's round (4.3 s) is longer than its period (4 s): rounds must not pile up.
    game->wait(120);
    // Each round outlasts its period by 0.3 s, so the 30 rounds begun in these 120 s would leave
    // about 9 s of backlog, some two whole rounds, if new ones were simply appended. The bound of
    // 3 catches such growth.
    EXPECT_LE(couple->state().queued(1), 3u);
    EXPECT_LE(dhol->state().queued(1), 3u);
}

TEST_F(MainScreenTest, HavanFireBurnsThroughItsFrames) {
    openHome();
    Sprite* fire = game->sprite("WVfire1.png");
    ASSERT_NE(fire, nullptr);
    std::set<std::string> shown;
    // The set keeps each file name once, so stepping many more times than there are frames is
    // harmless: repeats and further loops of the fire do not raise the count.
    for (int i = 0; i < 180; ++i) {
        game->step();
        shown.insert(fire->fileName());
    }
    EXPECT_EQ(shown.size(), 25u);

    Sprite* halo = game->sprite("HomePlayBack.png");
    ASSERT_NE(halo, nullptr);
    EXPECT_EQ(halo->parent(), button("HomePlay.png")) << "the halo turns behind the play button";
    // Only the difference counts, since the halo has been turning during the 180 steps above. A
    // quarter turn in 0.25 s means one full turn a second.
    const float turned = halo->rotation();
    game->wait(0.25);
    EXPECT_NEAR(halo->rotation() - turned, 90, 1);
}

// From the first frame on, at every shape from 4:3 to 21:9.
TEST_F(MainScreenTest, BandScrollsWithoutAGap) {
    for (const Size surface : {k4by3, Size{1280, 720}, kWide, Size{2520, 1080}}) {
        SCOPED_TRACE(surface.width);
        openHome(surface);
        const auto tiles = bandTiles();
        ASSERT_EQ(tiles.size(), 3u);
        const float firstX = tiles[0]->position().x;
        game->step();  // the first frame's update comes before its drawing
        EXPECT_FLOAT_EQ(tiles[0]->position().x, firstX - 3) << "3 units a frame";
        std::set<const Sprite*> used;
        // Starts at 1 because one step was already taken. Checking every 7th frame moves the band
        // 21 units between checks, and the whole run scrolls it about 4500 units, far enough for
        // the tiles to change places.
        for (int frame = 1; frame < 1500; frame += 7) {
            // The tiles' spans ([x - width, x], x the right edge) cover the visible width.
            std::vector<std::pair<float, float>> spans;
            for (const Sprite* t : tiles) {
                spans.emplace_back(t->position().x - t->contentSize().width, t->position().x);
                // A tile counts as used once its left edge is left of the visible right edge. A
                // tile that stays parked beyond that edge would never enter the set.
                if (t->position().x - t->contentSize().width < 1024 + iDiffX) used.insert(t);
            }
            // The single pass below needs the spans ordered by their left edge; unsorted, a later
            // span could close a hole that was already passed over.
            std::ranges::sort(spans);
            float covered = -iDiffX;
            for (const auto& [from, to] : spans) {
                // A span extends the cover only if it starts at or before the point reached so
                // far; 0.01 forgives float rounding. With cover up to 900, a tile over [900, 2000]
                // carries it to 2000, while one over [950, 2000] leaves it at 900 and the check
                // below fails. The max keeps a shorter, overlapped tile from pulling the cover
                // back.
                if (from <= covered + 0.01f) covered = std::max(covered, to);
            }
            ASSERT_GE(covered, 1024 + iDiffX) << "gap in the band at frame " << frame;
            game->step(7);
        }
        EXPECT_EQ(used.size(), 3u) << "every tile takes its turn";
    }
}

TEST_F(MainScreenTest, ButtonsSlideInAndIgnoreTapsUntilTheyArrive) {
    openHome(kWide);
    // Buttons start 500 units outside their resting place: play comes from the right, 1231 to 731,
    // and privacy from the left, -432 to 68. The 320 is added outwards on the wide screen, to the
    // right for play and to the left for privacy.
    EXPECT_NEAR(button("HomePlay.png")->position().x, 1231 + 320, 0.01);
    EXPECT_NEAR(button("HomePrivacy.png")->position().x, -432 - 320, 0.01);
    game->wait(0.74);  // the sound button is nearly in, still moving
    tapButton("uiSoundOn.png");
    EXPECT_TRUE(isSound) << "a moving button takes no tap";
    game->wait(kSlidIn);
    EXPECT_NEAR(button("HomePlay.png")->position().x, 731 + 320, 0.01);
    for (const char* image : {"uiSoundOn.png", "uiShare2.png", "uiRate.png", "uiMore.png"}) {
        EXPECT_NEAR(button(image)->position().x, 963 + 320, 0.01) << image;
    }
    EXPECT_NEAR(button("HomePrivacy.png")->position().x, 68 - 320, 0.01);
    EXPECT_EQ(button("HomePlay.png")->numberOfRunningActions(), 1u) << "play keeps pulsing";
}

TEST_F(MainScreenTest, SoundSwitchSetsBothVolumesAndItsImage) {
    openHome();
    game->wait(kSlidIn);
    tapButton("uiSoundOn.png");
    EXPECT_FALSE(isSound);
    // Buttons are looked up by their current image, so finding this one proves the picture was
    // switched, and the next tap has to use the new name.
    EXPECT_NE(button("uiSoundOff.png"), nullptr);
    EXPECT_EQ(game->audio.effectsVolume(), 0);
    EXPECT_EQ(game->audio.backgroundMusicVolume(), 0);
    tapButton("uiSoundOff.png");
    EXPECT_FALSE(isSound) << "the pulse keeps a second tap out";
    game->wait(kPulse);
    tapButton("uiSoundOff.png");
    EXPECT_TRUE(isSound);
    EXPECT_EQ(game->audio.effectsVolume(), 1);
    EXPECT_EQ(game->audio.backgroundMusicVolume(), 1);

    // A later visit in the same process starts silent.
    open(&MainScreen::createScene, k4by3, [] { isSound = false; });
    game->wait(kSlidIn);
    EXPECT_NE(button("uiSoundOff.png"), nullptr);
    EXPECT_EQ(game->audio.effectsVolume(), 0);
}

TEST_F(MainScreenTest, PageButtonsOpenTheirAddressesOnlyBehindTheGate) {
    openHome();
    game->wait(kSlidIn);
    // The first round closes every gate and must open nothing. The second passes every gate, so
    // the addresses checked at the end can come only from that round.
    for (const char* image : {"uiRate.png", "uiMore.png", "HomePrivacy.png"}) {
        tapButton(image);
        game->key(KeyCode::Back);  // Back closes the gate with nothing opened
        EXPECT_FALSE(game->hasGate()) << image;
        game->wait(kPulse);
        EXPECT_TRUE(game->services->openedUrls().empty()) << image;
    }
    for (const char* image : {"uiRate.png", "uiMore.png", "HomePrivacy.png"}) {
        tapButton(image);
        game->passGate();
        game->wait(kPulse);
    }
    // The order follows the image list: rate opens the store page, more the developer page and
    // privacy the policy.
    EXPECT_EQ(game->services->openedUrls(),
              (std::vector<std::string>{GAME_STORE_URL, GAME_DEVELOPER_URL, GAME_PRIVACY_URL}));
    // Two rounds of three buttons, with one sound for the tap and one for the gate, make 2 x 3 x 2
    // = 12.
    EXPECT_EQ(game->audio.effectsPlayed(), std::vector<std::string>(12, "Other button.mp3"))
        << "each tap and each gate";
}

TEST_F(MainScreenTest, PlayLeavesForTheSubLevelsAndEverythingElseWaits) {
    openHome();
    game->wait(0.5);  // play is still sliding in: it answers anyway
    tapButton("HomePlay.png");
    EXPECT_EQ(game->sprite("MandapBG1.jpg")->opacity(), 254);
    EXPECT_NE(game->findType<ParticleSystem>(), nullptr);
    game->wait(0.2);
    // Both taps fall between the first tap and the change of scene. A second play would add
    // sounds, and an accepted rate tap would bring up its gate and its sound, so the count of 2
    // below covers both.
    tapButton("HomePlay.png");
    tapButton("uiRate.png");
    EXPECT_TRUE(game->services->openedUrls().empty());
    EXPECT_EQ(game->audio.effectsPlayed().size(), 2u) << "one button sound and one chime";
    game->wait(0.2);
    EXPECT_EQ(game->sceneName(), "Loading");
    // Loading is a scene in between; tempNext holds the destination it will open, which the test
    // reaches after kHop.
    EXPECT_EQ(tempNext, kSubLevelScreen);
    game->wait(kHop);
    EXPECT_EQ(game->sceneName(), "SubLevel");
}

TEST_F(MainScreenTest, ShareSavesThePictureAndHandsItOnLater) {
    openHome();
    game->wait(kSlidIn);
    tapButton("uiShare2.png");
    // The tap alone writes nothing: the picture is saved once the gate is passed, and the
    // hand-over to ShareTo follows a moment later.
    EXPECT_FALSE(std::filesystem::exists(game->writable + "/Kalvenor.png"));
    game->passGate();
    EXPECT_TRUE(std::filesystem::exists(game->writable + "/Kalvenor.png"));
    EXPECT_FALSE(hasBridgeCall("ShareTo"));
    EXPECT_TRUE(button("HomePlay.png")->isVisible()) << "buttons are back after the capture";
    game->wait(0.32);
    EXPECT_EQ(game->bridgeCalls.back(), (BridgeCall{"ShareTo", "Kalvenor.png"}));
    game->wait(0.5);
    tapButton("uiShare2.png");  // the guard is over: the gate asks again
    // This point lies off the gate's box, so the tap closes the gate. The wait after it is longer
    // than the hand-over delay, so a wrongly started share would show up in the count.
    game->tap({60, 700});
    game->wait(0.5);
    EXPECT_EQ(std::ranges::count(game->bridgeCalls, BridgeCall{"ShareTo", "Kalvenor.png"}), 1);
}

TEST_F(MainScreenTest, AFailedSaveSharesNothingAndTellsThePlayer) {
    openHome();
    game->wait(kSlidIn);
    // A folder that cannot be made: its parent is a file.
    std::ofstream(game->writable + "/blocker") << "x";
    // The path runs through "blocker", which is a plain file, so the folder cannot be created and
    // the save has to fail.
    FileSystem::instance().setWritableFolder(game->writable + "/blocker/pictures");
    {
        // The capture lives only in this block, so it collects just the warnings logged by the tap
        // and the gate.
        harness::LogCapture warnings;
        tapButton("uiShare2.png");
        game->passGate();
        EXPECT_GT(warnings.mentioning("home picture"), 0) << warnings.joined();
    }
    EXPECT_NE(game->find([](Node& n) {
        auto* label = dynamic_cast<Label*>(&n);
        return label && label->string() == "Could not save the picture";
    }),
              nullptr);
    // A successful share arrives within 0.32 s, so after 0.5 s its absence is conclusive.
    game->wait(0.5);
    EXPECT_FALSE(hasBridgeCall("ShareTo")) << "an older picture would be shared";
}

TEST_F(MainScreenTest, BackKeyAsksToExitOnceArmed) {
    openHome();
    game->wait(0.3);
    game->key(KeyCode::Back);
    EXPECT_EQ(game->layer()->childByTag(kPopupTag), nullptr) << "not armed yet";
    game->wait(0.3);
    game->key(KeyCode::Back);
    auto* popup = dynamic_cast<AlertPopup*>(game->layer()->childByTag(kPopupTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->localZOrder(), 50000);
    EXPECT_EQ(popup->globalZOrder(), 100);
    EXPECT_EQ(game->audio.timesPlayed("sayExit.mp3"), 1) << "the question is spoken";
    // The buttons must have arrived first. Otherwise the tap would be ignored because they still
    // move, and the test would say nothing about the popup.
    game->wait(kSlidIn);
    tapButton("uiRate.png");
    EXPECT_TRUE(game->services->openedUrls().empty()) << "the popup holds the buttons";

    game->key(KeyCode::Back);
    // One frame is given for the popup to leave the layer before it is looked up again.
    game->step();
    EXPECT_EQ(game->layer()->childByTag(kPopupTag), nullptr) << "Back closes the popup";
    game->key(KeyCode::Back);
    popup = dynamic_cast<AlertPopup*>(game->layer()->childByTag(kPopupTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(game->audio.timesPlayed("sayExit.mp3"), 2) << "each time it asks";
    game->tap(popup->yesItem->position());
    // Yes does not end the app by itself; it raises the gate, and only passing that requests the
    // end.
    EXPECT_EQ(game->services->endRequests(), 0);
    game->passGate();
    EXPECT_EQ(game->services->endRequests(), 1);
}

}  // namespace
