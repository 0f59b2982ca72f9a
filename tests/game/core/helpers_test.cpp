// The shared helpers: sounds, praise voices, pulses and the scene skeleton's input blocking.
#include "core/Helpers.h"
#include "core/GameLayer.h"

#include <engine/Actions.h>
#include <engine/AudioEngine.h>
#include <engine/Random.h>
#include <engine/RecordingAudio.h>
#include <engine/Sprite.h>
#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using game_test::GameHarness;

namespace {

// A bare scene layer that counts the taps its listener lets through.
class TapCounter : public GameLayer {
public:
    bool init() override {
        if (!GameLayer::init()) return false;
        listenForTouches();
        return true;
    }
    // Goes up only for touches the listener delivers, so a blocked tap shows as a missing count.
    int taps = 0;

private:
    bool touchDown(Vec2) override {
        ++taps;
        return true;
    }
};

TEST(Helpers, SoundsPlayTheirFiles) {
    GameHarness game;
    tapSound();
    buttonSound();
    playSound("Mixing.mp3");
    // Compares the whole list, so an extra sound or a changed order fails as well.
    EXPECT_EQ(game.audio.effectsPlayed(),
              (std::vector<std::string>{"tap button.mp3", "Other button.mp3", "Mixing.mp3"}));
}

TEST(Helpers, RandomVoicesComeFromTheirSetsAndFollowTheSeed) {
    GameHarness game;
    const std::set<std::string> praise = {"awsome.mp3",  "excellent.mp3", "goodjob.mp3", "nice.mp3",
                                          "perfect.mp3", "weldone.mp3",   "wow.mp3"};
    // Enough rounds to hear the first and last of four particle sounds: if drawn evenly, one given
    // sound stays out of 50 draws with a chance of 0.75^50, under one in a million.
    for (int i = 0; i < 50; ++i) {
        appriciation();
        particleSound();
    }
    std::set<std::string> heard;
    for (const auto& f : game.audio.effectsPlayed()) heard.insert(f);
    for (const auto& f : heard) {
        EXPECT_TRUE(praise.contains(f) || f.starts_with("particleSound")) << f;
    }
    EXPECT_TRUE(heard.contains("particleSound1.mp3") && heard.contains("particleSound4.mp3"));
    // The prefix test above would let numbers 0 and 5 through, so both ends of the range are
    // checked here.
    EXPECT_FALSE(heard.contains("particleSound0.mp3") || heard.contains("particleSound5.mp3"));

    Random::instance().seed(7);
    appriciation();
    const std::string first = game.audio.effectsPlayed().back();
    // Seeding again right before the call makes its draw the first one after the seed, as it was
    // before.
    Random::instance().seed(7);
    appriciation();
    EXPECT_EQ(game.audio.effectsPlayed().back(), first);
}

TEST(Helpers, PraiseDucksTheMusicUntilTheVoiceEnds) {
    GameHarness game;
    game.audio.playBackgroundMusic("Level1.mp3", true);
    appriciation();
    // A reference to the live list, so calls.back() further down sees calls recorded later. Entry
    // 0 is the music start, 1 the duck and 2 the voice.
    const std::vector<AudioCall>& calls = game.audio.calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[1].kind, AudioCall::Kind::MusicDuck);
    EXPECT_FLOAT_EQ(calls[1].volume, AudioEngine::kDuckedShare);
    EXPECT_EQ(calls[2].kind, AudioCall::Kind::PlayEffect);

    game.wait(1);  // the recording audio has no clock: the voice plays until stopped
    EXPECT_TRUE(game.audio.isMusicDucked());
    game.audio.stopEffect(calls[2].id);
    // The music comes back up in the frame after the voice has ended, so one step is needed.
    game.step();
    EXPECT_FALSE(game.audio.isMusicDucked());
    EXPECT_EQ(calls.back().kind, AudioCall::Kind::MusicDuck);
    EXPECT_FLOAT_EQ(calls.back().volume, 1);
}

TEST(Helpers, PulsesReturnToTheRestScaleUnlessStartedMidPulse) {
    GameHarness game;
    game.run(GameLayer::createSceneWith<TapCounter>());
    Sprite* button = Sprite::create();
    game.layer()->addChild(button);
    SimpleEffect(button);
    game.wait(0.2);
    // The low point of the pulse, 0.2 s in; at 0.45 s it is over and the scale is back at 1.
    EXPECT_NEAR(button->scaleX(), 0.9f, 0.01f);
    game.wait(0.25);
    EXPECT_NEAR(button->scaleX(), 1.0f, 1e-4);
    EXPECT_EQ(button->numberOfRunningActions(), 0u);

    SimpleEffect(button);
    // Half way to the low point, so the scale is already under 1 when the second pulse takes it as
    // its rest.
    game.wait(0.1);
    SimpleEffect(button);  // rests at the mid-pulse scale: the button ends smaller
    game.wait(1);
    EXPECT_LT(button->scaleX(), 0.99f);

    // Undoes the smaller scale the overlapping pulses left behind.
    button->setScale(1);
    RepeatEffect(button);
    game.wait(4);
    EXPECT_EQ(button->numberOfRunningActions(), 1u) << "the endless pulse keeps going";
}

TEST(Helpers, TouchStopBlocksTapsForItsTime) {
    GameHarness game;
    game.run(GameLayer::createSceneWith<TapCounter>());
    auto* scene = static_cast<TapCounter*>(game.layer());
    scene->touchStop(1.0f);
    game.tap({100, 100});
    EXPECT_EQ(scene->taps, 0);
    // Runs 0.1 s past the block. The count of 1 afterwards shows that the earlier tap was dropped,
    // not kept for later.
    game.wait(1.1);
    game.tap({100, 100});
    EXPECT_EQ(scene->taps, 1);
}

}  // namespace
