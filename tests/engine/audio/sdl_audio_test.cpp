// SdlAudio on SDL's dummy device, with sound files written into a temporary asset folder.
#include <sdl/SdlAudio.h>

#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/SceneSwitched.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <harness/Recorders.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "sound_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;

// The dummy device mixes in real time, so "it ends" and "it moves on" are waited for; the limit
// is far above what a loaded machine needs.
bool eventually(const std::function<bool()>& condition) {
    // The steady clock is not moved by changes of the system time, so the limit stays 5 seconds.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // The condition is tried before the limit is looked at, so one that already holds returns true
    // without sleeping.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// The sound files are written once for the whole suite, and each test builds its own SdlAudio with
// the options it needs. Tests that change a file work on a copy, so the shared ones stay as
// written.
class SdlAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = fs::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        // The lengths matter: 3 seconds outlasts the checks made while it plays, 0.4 is long
        // enough to pause in the middle, and 0.05 ends almost at once.
        audio_test::writeWav(folder_ / "long.wav", 3);
        audio_test::writeWav(folder_ / "medium.wav", 0.4f);
        audio_test::writeWav(folder_ / "short.wav", 0.05f);
        // The result is kept so that the MP3 test can skip itself if the encoder fails.
        mp3Written_ = audio_test::writeMp3(folder_ / "tone.mp3", 0.5f);
        // This file and the next exist but cannot be decoded, which is a different failure from a
        // missing file.
        std::ofstream(folder_ / "corrupt.wav", std::ios::binary) << "RIFF\x10\0\0\0WAVEjunkjunk";
        std::ofstream(folder_ / "short.mp3", std::ios::binary) << "ID3\x04\0\0\0\0\x01\0";
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    // Runs before each test, so a driver name or asset root changed by one test does not reach the
    // next.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        FileSystem::instance().reset();
        FileSystem::instance().setAssetRoot(folder_.string());
    }
    void TearDown() override { FileSystem::instance().reset(); }

    static inline fs::path folder_;
    static inline bool mp3Written_ = false;
    harness::LogCapture log_;
    // Another name for the captured lines, not a copy: clearing it empties the capture.
    std::vector<std::string>& warnings_ = log_.lines;
};

TEST_F(SdlAudioTest, EffectIdsAreDistinctNonZeroAndStopOnlyTheirOwnSound) {
    SdlAudio audio;
    ASSERT_TRUE(audio.hasDevice());
    std::vector<EffectId> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(audio.playEffect("long.wav"));
    EXPECT_EQ(std::set<EffectId>(ids.begin(), ids.end()).size(), ids.size());
    // 0 is what a refused play returns, so no playing effect may have it.
    EXPECT_FALSE(std::set<EffectId>(ids.begin(), ids.end()).contains(0));

    audio.stopEffect(ids[1]);
    // A second stop of the same id, like a stop of 0, must change nothing and log nothing.
    audio.stopEffect(ids[1]);
    audio.stopEffect(0);
    EXPECT_FALSE(audio.isEffectPlaying(ids[1]));
    for (EffectId id : {ids[0], ids[2], ids[3]}) EXPECT_TRUE(audio.isEffectPlaying(id)) << id;

    audio.stopAllEffects();
    for (EffectId id : ids) EXPECT_FALSE(audio.isEffectPlaying(id)) << id;
    EXPECT_TRUE(warnings_.empty());
}

// An id names one play, not a channel. If stopping went by channel alone, the old id would cut off
// the new sound.
TEST_F(SdlAudioTest, StaleIdDoesNotStopTheSoundThatReusedItsChannel) {
    struct Case {
        const char* name;
        const char* first;
        bool stopFirst;  // else wait until it ends by itself
    };
    const Case cases[] = {{"stopped", "long.wav", true}, {"finished", "short.wav", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdlAudio audio({.effectChannels = 1});  // one channel, so the second sound reuses it
        const EffectId stale = audio.playEffect(c.first);
        ASSERT_NE(stale, 0u);
        if (c.stopFirst) audio.stopEffect(stale);
        // Both cases go on only when the channel is free; otherwise the next play could not reuse
        // it.
        ASSERT_TRUE(eventually([&] { return !audio.isEffectPlaying(stale); }));

        const EffectId fresh = audio.playEffect("long.wav", true);
        audio.stopEffect(stale);
        EXPECT_TRUE(audio.isEffectPlaying(fresh));
        // An argument of -1 only asks for the count. It must still be 1, or the second sound may
        // have had a channel of its own and the test would prove nothing.
        EXPECT_EQ(Mix_AllocateChannels(-1), 1);
    }
}

TEST_F(SdlAudioTest, BusyChannelsGrowUpToTheLimitThenRefuseWithAWarning) {
    // Starts with one channel and may go up to three, so the three loops fit only if channels are
    // added.
    SdlAudio audio({.effectChannels = 1, .maxEffectChannels = 3});
    std::vector<EffectId> ids;
    for (int i = 0; i < 3; ++i) ids.push_back(audio.playEffect("long.wav", true));
    for (EffectId id : ids) EXPECT_TRUE(audio.isEffectPlaying(id)) << id;
    // The fourth sound finds all three busy and is refused with id 0; no loop is cut off to make
    // room.
    EXPECT_EQ(audio.playEffect("long.wav"), 0u);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_THAT(warnings_[0], HasSubstr("long.wav"));
}

TEST_F(SdlAudioTest, PauseAllEffectsHoldsThemUntilResumed) {
    SdlAudio audio;
    const EffectId a = audio.playEffect("long.wav");
    const EffectId b = audio.playEffect("medium.wav");
    audio.pauseAllEffects();
    // With -1 the mixer returns how many channels are paused, here both effects.
    EXPECT_EQ(Mix_Paused(-1), 2);
    std::this_thread::sleep_for(500ms);  // longer than all of b
    EXPECT_TRUE(audio.isEffectPlaying(b)) << "a paused effect ran to its end";
    audio.resumeAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(audio.isEffectPlaying(a));
    // The short effect must run out after the resume, which shows that it was held and not left
    // stuck.
    EXPECT_TRUE(eventually([&] { return !audio.isEffectPlaying(b); }));
}

TEST_F(SdlAudioTest, MusicResumesFromWhereItPaused) {
    SdlAudio audio;
    audio.playBackgroundMusic("long.wav", true);
    ASSERT_TRUE(audio.isBackgroundMusicPlaying());
    // Waits until the track is well past its start; at position 0 a resume and a restart would
    // look the same.
    ASSERT_TRUE(eventually([] { return Mix_GetMusicPosition(nullptr) > 0.1; }));

    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(Mix_PausedMusic(), 1);
    const double pausedAt = Mix_GetMusicPosition(nullptr);
    std::this_thread::sleep_for(100ms);
    // Time passes on the device but the position must not move at all, hence the exact comparison.
    EXPECT_DOUBLE_EQ(Mix_GetMusicPosition(nullptr), pausedAt);

    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_GE(Mix_GetMusicPosition(nullptr), pausedAt) << "resume restarted the track";
    // The check above would also pass on a track that stands still, so this one waits for it to
    // move on.
    EXPECT_TRUE(eventually([&] { return Mix_GetMusicPosition(nullptr) > pausedAt; }));
}

// Only a pause can be resumed. After a stop, with or without release, a resume stays silent, while
// a new play starts from any of these states.
TEST_F(SdlAudioTest, StoppedMusicStaysStoppedAndAPlayAlwaysStarts) {
    struct Case {
        const char* name;
        void (*then)(SdlAudio&);
        bool playing;
    };
    const auto playAgain = [](SdlAudio& a) { a.playBackgroundMusic("long.wav", true); };
    const Case cases[] = {
        {"stop, resume",
         [](SdlAudio& a) {
             a.stopBackgroundMusic();
             a.resumeBackgroundMusic();
         },
         false},
        {"pause, release, resume",
         [](SdlAudio& a) {
             a.pauseBackgroundMusic();
             a.stopBackgroundMusic(true);
             a.resumeBackgroundMusic();
         },
         false},
        {"stop, play", [](SdlAudio& a) { a.stopBackgroundMusic(); }, true},
        {"release, play", [](SdlAudio& a) { a.stopBackgroundMusic(true); }, true},
        {"pause, play", [](SdlAudio& a) { a.pauseBackgroundMusic(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdlAudio audio;
        audio.playBackgroundMusic("long.wav", true);
        c.then(audio);
        // Cases that expect music make a new play call after the step; the others must stay silent
        // without one.
        if (c.playing) playAgain(audio);
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), c.playing);
    }
}

TEST_F(SdlAudioTest, MusicPlayedOnceEnds) {
    SdlAudio audio;
    audio.playBackgroundMusic("short.wav", false);
    EXPECT_TRUE(eventually([&] { return !audio.isBackgroundMusicPlaying(); }));
}

// An effect plays at volume * gain * 128, each factor first brought into 0..1. Music has no gain,
// so the gain column must not change its result.
TEST_F(SdlAudioTest, VolumesAreClampedAndReachPlayingEffects) {
    struct Case {
        float volume;
        float gain;
        int effectMixer;  // what the mixer plays at, 0..128
        int musicMixer;
    };
    // Row three: 0.5 * 0.5 * 128 = 32 for the effect and 0.5 * 128 = 64 for the music. In the NaN
    // row the volume stays at its initial 1, so the gain of 0.5 alone gives 64.
    const Case cases[] = {
        // volume gain  effect music
        {1, 1, 128, 128}, {0.5f, 1, 64, 64}, {0.5f, 0.5f, 32, 64}, {2, 0.5f, 64, 128},
        {-1, 1, 0, 0},    {1, 3, 128, 128},  {NAN, 0.5f, 64, 128},  // NaN keeps the volume it had
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " gain " << c.gain);
        SdlAudio audio({.effectChannels = 1});
        // Started before the volumes are set, so the new volume has to reach a sound that is
        // already playing.
        audio.playEffect("long.wav", true, 1, 0, c.gain);
        audio.setEffectsVolume(c.volume);
        audio.setBackgroundMusicVolume(c.volume);
        // There is a single channel, so the effect is on channel 0; -1 reads the volume without
        // changing it.
        EXPECT_EQ(Mix_Volume(0, -1), c.effectMixer);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.musicMixer);
    }
}

TEST_F(SdlAudioTest, VoiceDucksTheMusicUntilItEnds) {
    SdlAudio audio;
    audio.setBackgroundMusicVolume(0.5f);
    const EffectId voice = audio.playVoice("medium.wav");
    ASSERT_NE(voice, 0u);
    // -10 dB is a factor of about 0.316, and 64 * 0.316 = 20.2 becomes 20.
    EXPECT_EQ(Mix_VolumeMusic(-1), 20);  // 64 at -10 dB
    audio.setBackgroundMusicVolume(1);   // the player's volume changes under the duck
    // The duck applies to the new volume: 128 * 0.316 = 40.5 becomes 40.
    EXPECT_EQ(Mix_VolumeMusic(-1), 40);
    // An update while the voice still plays must not lift the duck.
    audio.updateDuck();
    EXPECT_TRUE(audio.isMusicDucked());

    EXPECT_TRUE(eventually([&] { return !audio.isEffectPlaying(voice); }));
    // The end of the voice alone does not bring the music back; the update notices it and restores
    // the volume, now the full 128 set under the duck.
    audio.updateDuck();
    EXPECT_FALSE(audio.isMusicDucked());
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);

    // A voice that could not start must not lower the music, since no end of it would ever lift
    // the duck.
    EXPECT_EQ(audio.playVoice("missing.wav"), 0u);  // nothing to duck under
    EXPECT_FALSE(audio.isMusicDucked());
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);
}

TEST_F(SdlAudioTest, MissingOrCorruptFileWarnsOnceAndPlaysNothing) {
    for (const char* file : {"missing.wav", "corrupt.wav", "short.mp3"}) {
        SCOPED_TRACE(file);
        warnings_.clear();
        // A new engine for each file, so a failure remembered from one does not hide the warning
        // for the next.
        SdlAudio audio;
        EXPECT_EQ(audio.playEffect(file), 0u);
        EXPECT_EQ(audio.playEffect(file), 0u);
        audio.preloadEffect(file);
        // Two plays and a preload of the same bad file give one warning, not three.
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_THAT(warnings_[0], HasSubstr(file));

        warnings_.clear();
        audio.playBackgroundMusic("long.wav", true);
        audio.playBackgroundMusic(file, true);
        // The old track ends even though the new one cannot start.
        EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "the previous track kept playing";
        // Music warns for itself: the failure already remembered for the effect does not keep it
        // quiet.
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_THAT(warnings_[0], HasSubstr(file));
    }
}

// Under the sanitizers this also shows that a failed load frees what it allocated.
TEST_F(SdlAudioTest, SoundThatFailsToDecodeIsRememberedUntilUnloaded) {
    // A copy under its own name, because the test replaces the contents and the other tests need
    // the shared file as it is.
    const fs::path file = folder_ / "failing.mp3";
    fs::copy_file(folder_ / "short.mp3", file, fs::copy_options::overwrite_existing);
    SdlAudio audio;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(audio.playEffect("failing.mp3"), 0u);
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_THAT(warnings_[0], HasSubstr("failing.mp3"));

    // Not decoded again on later plays: a good file in its place is not looked at...
    fs::copy_file(folder_ / "short.wav", file, fs::copy_options::overwrite_existing);
    // The file on disk is good now, so id 0 can only come from the remembered failure.
    EXPECT_EQ(audio.playEffect("failing.mp3"), 0u);
    // ...until the game lets go of the name.
    audio.unloadEffect("failing.mp3");
    EXPECT_NE(audio.playEffect("failing.mp3"), 0u);
    // Still the one warning from the first play: neither the remembered failures nor the good load
    // added another.
    EXPECT_EQ(warnings_.size(), 1u);
    fs::remove(file);
}

// The decoded sound cannot be freed while a channel plays it, so unloading has to stop the loop
// first. The name stays usable, and the next play reads the file again.
TEST_F(SdlAudioTest, UnloadedEffectStopsAndLoadsAgainOnNextPlay) {
    SdlAudio audio;
    audio.preloadEffect("long.wav");
    const EffectId first = audio.playEffect("long.wav", true);
    audio.unloadEffect("long.wav");
    EXPECT_FALSE(audio.isEffectPlaying(first));
    EXPECT_TRUE(audio.isEffectPlaying(audio.playEffect("long.wav")));
}

// A scene switch lets go of the silent effects (decoded again when next played) and keeps the
// ones still sounding.
TEST_F(SdlAudioTest, SceneSwitchFreesSilentEffectsAndKeepsThePlayingOnes) {
    // The file is swapped for a corrupt one during the test, so the result of a play tells whether
    // it came from the cache or from disk.
    const fs::path file = folder_ / "switched.wav";
    fs::copy_file(folder_ / "short.wav", file, fs::copy_options::overwrite_existing);
    SdlAudio audio;
    const EffectId loop = audio.playEffect("long.wav", true);
    audio.playEffect("switched.wav");
    fs::copy_file(folder_ / "corrupt.wav", file, fs::copy_options::overwrite_existing);
    const EffectId again = audio.playEffect("switched.wav");
    EXPECT_NE(again, 0u) << "still cached before the switch";

    // The switch frees only effects that are silent, so the last play of this file must be over
    // before it is announced.
    ASSERT_TRUE(eventually([&] { return !audio.isEffectPlaying(again); }));
    SceneSwitched::instance().announce();
    // The loop played on through the switch, so its sound data must have been kept.
    EXPECT_TRUE(audio.isEffectPlaying(loop));
    EXPECT_EQ(audio.playEffect("switched.wav"), 0u) << "read again: the corrupt file";
    EXPECT_THAT(log_.lines, testing::Contains(HasSubstr("switched.wav")));
    fs::remove(file);
}

TEST_F(SdlAudioTest, Mp3PlaysAsEffectAndAsMusic) {
    // Without the file the checks below would fail for a reason that has nothing to do with the
    // player.
    if (!mp3Written_) GTEST_SKIP() << "the MP3 encoder failed";
    SdlAudio audio;
    EXPECT_NE(audio.playEffect("tone.mp3"), 0u);
    audio.playBackgroundMusic("tone.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(warnings_.empty()) << warnings_.front();
}

TEST_F(SdlAudioTest, OptionsOutsideTheLimitsAreBroughtInside) {
    // A frequency of a few hertz makes the dummy device sleep for minutes per buffer.
    SdlAudio audio(
        {.frequency = 1, .bufferFrames = 0, .effectChannels = 0, .maxEffectChannels = 0});
    int frequency = 0;
    Mix_QuerySpec(&frequency, nullptr, nullptr);
    // The mixer reports the rate it really opened with; the 1 asked for must have been raised to
    // at least 8000.
    EXPECT_GE(frequency, 8000);
    // With zero channels and a limit of zero no effect could start, so an id here shows that both
    // were raised.
    EXPECT_NE(audio.playEffect("short.wav"), 0u);
}

// A driver name SDL does not know must still leave a working device and log no warning. The
// variable belongs to the process, and SetUp sets it back before the next test.
TEST_F(SdlAudioTest, UnknownDriverFallsBackToTheDummyDevice) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudio audio;
    EXPECT_TRUE(audio.hasDevice());
    EXPECT_NE(audio.playEffect("short.wav"), 0u);
    EXPECT_TRUE(warnings_.empty());
}

}  // namespace
}  // namespace engine
