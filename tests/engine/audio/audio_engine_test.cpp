// The current-engine slot and its silent default.
#include <engine/AudioEngine.h>
#include <engine/RecordingAudio.h>

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// Covers the slot behind AudioEngine::current(): a silent engine answers while nothing is
// installed, install() swaps engines and returns the one before, and a destroyed engine leaves the
// slot by itself. Tests must leave the slot empty for the next one.
TEST(AudioEngineTest, SilentDefaultAnswersEveryCallBeforeABackendExists) {
    AudioEngine& audio = AudioEngine::current();
    audio.playBackgroundMusic("Level1.mp3", true);
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.playEffect("tap button.mp3"), 0u);
    audio.stopEffect(0);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.stopAllEffects();
    audio.setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.5f);
    // The silent engine remembers its volume, so full volume is put back.
    audio.setEffectsVolume(1);
}

TEST(AudioEngineTest, InstallReturnsThePreviousEngine) {
    RecordingAudio first;
    RecordingAudio second;
    EXPECT_EQ(AudioEngine::install(&first), nullptr);
    EXPECT_EQ(&AudioEngine::current(), &first);
    EXPECT_EQ(AudioEngine::install(&second), &first);
    // Passing null empties the slot while both local engines still exist.
    EXPECT_EQ(AudioEngine::install(nullptr), &second);
    EXPECT_NE(&AudioEngine::current(), &second);
}

TEST(AudioEngineTest, DestroyedCurrentEngineDoesNotDangle) {
    auto audio = std::make_unique<RecordingAudio>();
    AudioEngine::install(audio.get());
    audio.reset();
    EXPECT_EQ(AudioEngine::current().playEffect("tap button.mp3"), 0u);
    // A null result shows that the destructor cleared the slot, not merely that current() avoided
    // the old pointer.
    EXPECT_EQ(AudioEngine::install(nullptr), nullptr);
}

}  // namespace
}  // namespace engine
