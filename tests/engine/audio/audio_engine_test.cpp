// The current-engine slot and its silent default.
#include <engine/AudioEngine.h>
#include <engine/RecordingAudio.h>

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// Checks the one process-wide engine slot: with nothing installed a silent engine answers, and
// install takes ownership of the new engine and returns the old one. The slot outlives a test, so
// each test has to leave it empty for the next.
TEST(AudioEngineTest, SilentDefaultAnswersEveryCallBeforeABackendExists) {
    AudioEngine& audio = AudioEngine::instance();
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
    // The silent engine is shared by the whole process, so the volume goes back to full for later
    // tests.
    audio.setEffectsVolume(1);
}

TEST(AudioEngineTest, InstallHandsBackThePreviousEngine) {
    auto first = std::make_unique<RecordingAudio>();
    auto second = std::make_unique<RecordingAudio>();
    const AudioEngine* firstSeen = first.get();
    const AudioEngine* secondSeen = second.get();
    EXPECT_EQ(AudioEngine::install(std::move(first)), nullptr);
    EXPECT_EQ(&AudioEngine::instance(), firstSeen);
    // The returned owner is a temporary, so the first engine is destroyed at the end of this line;
    // only its address is compared.
    EXPECT_EQ(AudioEngine::install(std::move(second)).get(), firstSeen);
    EXPECT_EQ(AudioEngine::install(nullptr).get(), secondSeen);
    EXPECT_NE(&AudioEngine::instance(), secondSeen);
}

TEST(AudioEngineTest, UninstalledEngineLeavesTheSilentOneAnswering) {
    AudioEngine::install(std::make_unique<RecordingAudio>());
    AudioEngine::install(nullptr);  // destroys it
    EXPECT_EQ(AudioEngine::instance().playEffect("tap button.mp3"), 0u);
    // The silent engine is never handed out: an empty slot returns null.
    EXPECT_EQ(AudioEngine::install(nullptr), nullptr);
}

}  // namespace
}  // namespace engine
