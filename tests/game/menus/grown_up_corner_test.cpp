// The grown-ups' corner of the home screen: reached only through the gate, its four switches and
// what each one changes, the home sound switch showing the same state, and the choices read back
// at the next launch, a corrupt settings file or value reading as the defaults.
#include "MenuFixture.h"

#include "core/GrownUpChoices.h"
#include "core/Loading.h"
#include "core/Router.h"
#include "menus/GrownUpCorner.h"
#include "menus/MainScreen.h"

#include <engine/Settings.h>
#include <engine/Sprite.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

using namespace engine;
using menus_test::k4by3;

namespace {

constexpr double kSlidIn = 1.0;
// Both waits are in seconds of game time. openHome lets the first pass before any button is
// tapped; the second follows a press, a cancelled gate or a closed corner before the home screen
// is tapped again.
constexpr double kPulse = 0.45;

// A row ties a choice to the stem of its picture, its key in the settings file and its value when
// nothing is stored. Playing without ads is the one choice that starts off.
struct SwitchCase {
    Choice choice;
    const char* image;
    const char* key;
    bool byDefault;
};
// clang-format off
constexpr SwitchCase kSwitches[] = {
    {Choice::Sounds, "CornerSounds", "sounds",         true},
    {Choice::Music,  "CornerMusic",  "music",          true},
    {Choice::NoAds,  "CornerNoAds",  "playWithoutAds", false},
    {Choice::Gate,   "CornerGate",   "grownUpGate",    true},
};
// clang-format on

std::string shown(const SwitchCase& s, bool on) {
    // The digit before the extension is the state: Music switched on is "CornerMusic1.png" and
    // switched off "CornerMusic0.png".
    return std::string(s.image) + (on ? "1.png" : "0.png");
}

// Tests open the home screen first, then the corner, and read a choice from three places: the
// global choice, the picture shown and the settings file. relaunchWith swaps in a new harness, so
// anything needed from the old one must be copied before it is called.
class GrownUpCornerTest : public menus_test::MenuFixture {
protected:
    void openHome() {
        open(&MainScreen::createScene, k4by3);
        game->wait(kSlidIn);
    }
    bool cornerOpen() const { return game->findType<GrownUpCorner>() != nullptr; }
    void openCorner() {
        tapButton("HomeCorner.png");
        // The gate is passed only if it came up, so the same helper works after a test has
        // switched the gate off.
        if (game->hasGate()) game->passGate();
        ASSERT_TRUE(cornerOpen());
    }
    void closeCorner() {
        game->tap(GrownUpCorner::kCloseButton);
        game->wait(kPulse);
    }
    std::string settingsFile() const { return game->writable + "/settings.json"; }
    // A new process on the same settings file: launch, splash, the home screen.
    void relaunchWith(const std::string& settings) {
        // The old harness must be gone before the next one is made. The settings are written after
        // that, since the folder belongs to the new harness, and before launch, so that the launch
        // finds them.
        game.reset();
        game = std::make_unique<game_test::GameHarness>();
        // The temporary stream closes at the end of this statement, so the file is complete when
        // launch reads it.
        std::ofstream(settingsFile()) << settings;
        game->launch();
        game->wait(game_test::kSplash + kSlidIn);
        ASSERT_EQ(game->sceneName(), "MainScreen");
    }
    std::string readSettings() const {
        std::ifstream in(settingsFile());
        // A missing file gives an empty string, not an error.
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(GrownUpCornerTest, OpensOnlyBehindTheGate) {
    openHome();
    tapButton("HomeCorner.png");
    ASSERT_TRUE(game->hasGate());
    EXPECT_FALSE(cornerOpen());
    // Taps where the switches would be reach no switch while the gate is up.
    for (const GrownUpCorner::Switch& s : GrownUpCorner::kSwitches) game->tap(s.at);
    // Back cancels the gate. The checks after it prove that the taps made while it was up changed
    // no choice and did not reach the settings file either.
    game->key(KeyCode::Back);
    EXPECT_FALSE(game->hasGate());
    EXPECT_FALSE(cornerOpen()) << "a cancelled gate opens nothing";
    for (const SwitchCase& s : kSwitches) EXPECT_EQ(chosen(s.choice), s.byDefault) << s.key;
    EXPECT_FALSE(std::filesystem::exists(settingsFile())) << "nothing chosen, nothing written";

    // The button is given time to settle from its first press before it is tapped again.
    game->wait(kPulse);
    tapButton("HomeCorner.png");
    game->passGate();
    EXPECT_TRUE(cornerOpen());
    game->key(KeyCode::Back);
    EXPECT_FALSE(cornerOpen()) << "Back closes the corner";
}

TEST_F(GrownUpCornerTest, EachSwitchFlipsItsChoiceShowsItAndKeepsIt) {
    openHome();
    openCorner();
    // The corner stays open through the loop, so the flips add up. Music is still shown as on
    // after Sounds was switched off, because the two choices are stored apart.
    for (const SwitchCase& s : kSwitches) {
        SCOPED_TRACE(s.key);
        ASSERT_NE(game->sprite(shown(s, s.byDefault)), nullptr) << "shows the default";
        game->tapSprite(shown(s, s.byDefault));
        EXPECT_EQ(chosen(s.choice), !s.byDefault);
        EXPECT_NE(game->sprite(shown(s, !s.byDefault)), nullptr) << "shows the new state";
        // A separate Settings object reads the file itself, not the values in memory. Its fallback
        // is the old value, so a key that was never written fails the check.
        EXPECT_EQ(Settings(settingsFile()).getBool(s.key, s.byDefault), !s.byDefault);
    }
    EXPECT_TRUE(cornerOpen()) << "flipping leaves the corner open";
    closeCorner();
    EXPECT_FALSE(cornerOpen());
}

TEST_F(GrownUpCornerTest, SoundsAndMusicSetTheVolumesAndTheHomeSwitchFollows) {
    openHome();
    openCorner();
    // The steps build on one another. Music is heard only while both choices are on: in the third
    // step music is chosen again, but its volume stays 0 until the last step brings the sounds
    // back.
    struct Step {
        const char* tap;
        float effects, music;
        const char* homeSwitch;
    };
    // clang-format off
    const Step steps[] = {
        {"CornerMusic1.png",  1, 0, "uiSoundOn.png"},   // music off, effects on
        {"CornerSounds1.png", 0, 0, "uiSoundOff.png"},  // everything silent
        {"CornerMusic0.png",  0, 0, "uiSoundOff.png"},  // music on, but the sounds are off
        {"CornerSounds0.png", 1, 1, "uiSoundOn.png"},
    };
    // clang-format on
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tap);
        game->tapSprite(step.tap);
        EXPECT_EQ(game->audio.effectsVolume(), step.effects);
        EXPECT_EQ(game->audio.backgroundMusicVolume(), step.music);
        EXPECT_NE(button(step.homeSwitch), nullptr) << "the home switch shows the same state";
    }
    closeCorner();

    // The home switch is the corner's sounds switch.
    tapButton("uiSoundOn.png");
    // Tapping the home switch changes the same choice that the corner shows, so there is no second
    // copy of the state to keep in step.
    EXPECT_FALSE(chosen(Choice::Sounds));
    game->wait(kPulse);
    openCorner();
    EXPECT_NE(game->sprite("CornerSounds0.png"), nullptr);
    // The music switch keeps its "on" picture and is merely dimmed, since the music choice itself
    // was not changed.
    EXPECT_EQ(game->sprite("CornerMusic1.png")->opacity(), 150) << "silenced with the sounds";
}

TEST_F(GrownUpCornerTest, WithTheGateOffTheGrownUpButtonsActAtOnce) {
    openHome();
    openCorner();
    game->tapSprite("CornerGate1.png");
    closeCorner();
    tapButton("uiRate.png");
    EXPECT_FALSE(game->hasGate());
    // The whole list is compared, so the page must have been opened exactly once.
    EXPECT_EQ(game->services->openedUrls(), std::vector<std::string>{GAME_STORE_URL});
    game->wait(kPulse);
    tapButton("HomeCorner.png");
    EXPECT_TRUE(cornerOpen()) << "the corner too: the grown-up can turn the gate back on";
}

TEST_F(GrownUpCornerTest, ChoicesSurviveARelaunch) {
    openHome();
    openCorner();
    // After this loop sounds, music and gate are off and playing without ads is on, so no choice
    // could pass below by falling back to its default.
    for (const SwitchCase& s : kSwitches) game->tapSprite(shown(s, s.byDefault));
    // The text is copied now because relaunchWith throws this harness away and goes on with the
    // new one's folder.
    const std::string kept = readSettings();

    relaunchWith(kept);
    for (const SwitchCase& s : kSwitches) EXPECT_EQ(chosen(s.choice), !s.byDefault) << s.key;
    EXPECT_NE(button("uiSoundOff.png"), nullptr);
    EXPECT_EQ(game->audio.effectsVolume(), 0);
    EXPECT_EQ(game->audio.backgroundMusicVolume(), 0);
    tapButton("HomeCorner.png");
    EXPECT_FALSE(game->hasGate()) << "the gate stays off";
    EXPECT_TRUE(cornerOpen());
}

TEST_F(GrownUpCornerTest, ACorruptFileOrValueReadsAsTheDefault) {
    // The first three files are unreadable as a whole, so even the "sounds": false at the start of
    // the truncated one is ignored. In the last two the fallback works value by value:
    // playWithoutAds keeps its true beside three values of the wrong type, and sounds keeps its
    // false beside a broken music.
    struct Case {
        const char* name;
        const char* settings;
        bool sounds, music, noAds, gate;
    };
    // clang-format off
    const Case cases[] = {
        {"not JSON",       "{\"sounds\": false, \"mu",                        true,  true, false, true},
        {"not an object",  "[false, false]",                                  true,  true, false, true},
        {"empty",          "",                                                true,  true, false, true},
        {"wrong types",    R"({"sounds": 0, "music": "off", "grownUpGate": null,
                              "playWithoutAds": true})",                      true,  true, true,  true},
        {"one kept",       R"({"sounds": false, "music": [false]})",           false, true, false, true},
    };
    // clang-format on
    open(&MainScreen::createScene, k4by3);  // a first harness for relaunchWith to replace
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        relaunchWith(c.settings);
        EXPECT_EQ(chosen(Choice::Sounds), c.sounds);
        EXPECT_EQ(chosen(Choice::Music), c.music);
        EXPECT_EQ(chosen(Choice::NoAds), c.noAds);
        EXPECT_EQ(chosen(Choice::Gate), c.gate);
        EXPECT_NE(button(c.sounds ? "uiSoundOn.png" : "uiSoundOff.png"), nullptr);
        // The corner still works and writes the file again.
        openCorner();
        // The switch is tapped in the state just read. The file must then hold the opposite, which
        // shows that a damaged file was replaced by a readable one.
        game->tapSprite(c.music ? "CornerMusic1.png" : "CornerMusic0.png");
        EXPECT_EQ(Settings(settingsFile()).getBool("music", c.music), !c.music);
    }
}

// From an activity (which arms the interstitial) back to the level book: the ads of the default
// road, and none at all once a grown-up chose to play without them.
TEST_F(GrownUpCornerTest, PlayingWithoutAdsShowsNoBannerNorInterstitial) {
    // The time to wait differs by case as well as the counts, because the hop with an ad takes
    // longer than the quick one.
    struct Case {
        bool noAds;
        int banners, interstitials;
        double hop;
    };
    for (const Case c : {Case{false, 2, 1, game_test::kAdHop},
                         Case{true, 0, 0, Loading::kQuickHopWait + game_test::kSwitchFrames}}) {
        SCOPED_TRACE(c.noAds);
        game.reset();
        // The choice is made in the callback handed to openLevel, and nothing clears the recorded
        // calls afterwards. The counts therefore cover the opening of the level as well as the
        // hop, and zero means no ad call on either road.
        game = game_test::GameHarness::openLevel(1, 1, k4by3,
                                                 [&c] { choose(Choice::NoAds, c.noAds); });
        ASSERT_EQ(game->sceneName(), "HaldiMaker");
        NextScene(kLevelBook);
        game->wait(c.hop);
        EXPECT_EQ(game->sceneName(), "LevelScreen");
        EXPECT_EQ(game->callsTo("showBanner"), c.banners);
        EXPECT_EQ(game->callsTo("showInterstitialAd"), c.interstitials);
    }
}

}  // namespace
