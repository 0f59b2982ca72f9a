// The recording double: the call log, its playing and paused state, and forwarding.
#include <engine/RecordingAudio.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using Kind = AudioCall::Kind;

// Checks the recording engine through its call log and the state it derives from the calls. It is
// used in three ways: alone, where it gives out ids itself; around an inner engine, which gets the
// calls and supplies the ids; and with a sink, which gets each call in place of the log. The tests
// make calls and then compare the log, the lists of effects played and still playing, and the
// volumes, all without a sound device.
std::vector<std::string> kindNames(const RecordingAudio& audio) {
    std::vector<std::string> names;
    for (const AudioCall& call : audio.calls()) names.emplace_back(audioCallName(call.kind));
    return names;
}

TEST(RecordingAudioTest, RecordsEveryCallInOrderWithClampedArguments) {
    RecordingAudio audio;
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic("Level1.mp3", true);
    // The pan of -3 and the gain of 1.5 lie outside their ranges; the log must hold the values
    // after clamping, -1 and 1.
    const EffectId id = audio.playEffect("pour.mp3", true, 2, -3, 1.5f);
    audio.stopEffect(id);
    audio.setBackgroundMusicVolume(0.25f);
    audio.stopBackgroundMusic(true);

    EXPECT_THAT(kindNames(audio), ElementsAre("stop-music", "play-music", "play-effect",
                                              "stop-effect", "music-volume", "stop-music"));
    const std::vector<AudioCall>& calls = audio.calls();
    // The two music stops differ only in this flag: the plain call records false, the last one
    // true.
    EXPECT_FALSE(calls[0].releaseData);
    EXPECT_EQ(calls[1].file, "Level1.mp3");
    EXPECT_TRUE(calls[1].loop);
    EXPECT_EQ(calls[2].file, "pour.mp3");
    EXPECT_TRUE(calls[2].loop);
    EXPECT_FLOAT_EQ(calls[2].pan, -1);
    EXPECT_FLOAT_EQ(calls[2].gain, 1);
    EXPECT_EQ(calls[2].id, id);
    // A stop records the id it was given, so the log can tie it to the play that returned it.
    EXPECT_EQ(calls[3].id, id);
    EXPECT_FLOAT_EQ(calls[4].volume, 0.25f);
    EXPECT_TRUE(calls[5].releaseData);
}

// Stopping an id twice, stopping 0 and stopping an id never given out must all leave the other
// effects playing.
TEST(RecordingAudioTest, StopEffectStopsOnlyThatIdAndStaleIdsAreHarmless) {
    RecordingAudio audio;
    const EffectId a = audio.playEffect("a.mp3");
    const EffectId b = audio.playEffect("b.mp3");
    const EffectId c = audio.playEffect("c.mp3");
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);

    audio.stopEffect(b);
    audio.stopEffect(b);
    audio.stopEffect(0);
    // Ids up to c are the only ones given out, so this one belongs to no effect.
    audio.stopEffect(c + 100);
    EXPECT_THAT(audio.effectsPlaying(), ElementsAre("a.mp3", "c.mp3"));
    EXPECT_FALSE(audio.isEffectPlaying(b));

    // Unloading goes by file name and also ends the effect that plays from that file.
    audio.unloadEffect("c.mp3");
    EXPECT_THAT(audio.effectsPlaying(), ElementsAre("a.mp3"));
    audio.stopAllEffects();
    EXPECT_TRUE(audio.effectsPlaying().empty());
    // The history of plays is separate from what sounds now: stopping and unloading take nothing
    // out of it.
    EXPECT_THAT(audio.effectsPlayed(), ElementsAre("a.mp3", "b.mp3", "c.mp3"));
}

// Each case starts with a new engine, makes its calls and checks all three flags, so a call that
// changes a flag it should not touch is caught too.
TEST(RecordingAudioTest, PausedStateFollowsTheCalls) {
    struct Case {
        const char* name;
        void (*calls)(RecordingAudio&);
        bool musicPaused;
        bool musicPlaying;
        bool effectsPaused;
    };
    // The columns after the calls are music paused, music playing and effects paused. Paused music
    // counts as not playing, and a pause with no music leaves no paused state behind.
    const Case cases[] = {
        {"pause without music", [](RecordingAudio& a) { a.pauseBackgroundMusic(); }, false, false,
         false},
        {"pause music",
         [](RecordingAudio& a) {
             a.playBackgroundMusic("m.mp3", true);
             a.pauseBackgroundMusic();
         },
         true, false, false},
        {"pause, resume",
         [](RecordingAudio& a) {
             a.playBackgroundMusic("m.mp3", true);
             a.pauseBackgroundMusic();
             a.resumeBackgroundMusic();
         },
         false, true, false},
        {"stop clears pause",
         [](RecordingAudio& a) {
             a.playBackgroundMusic("m.mp3", true);
             a.pauseBackgroundMusic();
             a.stopBackgroundMusic();
             // After a stop there is no track to go on with, so the resume must not bring the
             // music back.
             a.resumeBackgroundMusic();
         },
         false, false, false},
        {"new track after pause plays",
         [](RecordingAudio& a) {
             a.playBackgroundMusic("m.mp3", true);
             a.pauseBackgroundMusic();
             // A new track starts playing at once and does not inherit the pause of the one
             // before.
             a.playBackgroundMusic("n.mp3", true);
         },
         false, true, false},
        {"pause effects", [](RecordingAudio& a) { a.pauseAllEffects(); }, false, false, true},
        {"pause, resume effects",
         [](RecordingAudio& a) {
             a.pauseAllEffects();
             a.resumeAllEffects();
         },
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingAudio audio;
        c.calls(audio);
        EXPECT_EQ(audio.isMusicPaused(), c.musicPaused);
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), c.musicPlaying);
        EXPECT_EQ(audio.areEffectsPaused(), c.effectsPaused);
    }
}

TEST(RecordingAudioTest, VolumesAreClampedAndNanKeepsThePreviousValue) {
    struct Case {
        float asked;
        float kept;
    };
    // NaN fails every comparison, so a plain clamp cannot be relied on to catch it; the setter
    // must keep the 0.3 set before.
    const Case cases[] = {{0.5f, 0.5f}, {0, 0}, {1, 1}, {1.5f, 1}, {-0.5f, 0}, {NAN, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        RecordingAudio audio;
        // A start value that no other case expects shows whether the setter kept the old volume or
        // fell back to some default.
        audio.setEffectsVolume(0.3f);
        audio.setBackgroundMusicVolume(0.3f);
        audio.setEffectsVolume(c.asked);
        audio.setBackgroundMusicVolume(c.asked);
        EXPECT_FLOAT_EQ(audio.effectsVolume(), c.kept);
        EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), c.kept);
        // The log holds the volume that took effect, not the one asked for: 1.5 is recorded as 1.
        EXPECT_FLOAT_EQ(audio.calls().back().volume, c.kept);
    }
}

TEST(RecordingAudioTest, NanPanAndGainFallBackToCentreAndFull) {
    RecordingAudio audio;
    audio.playEffect("a.mp3", false, 1, NAN, NAN);
    EXPECT_FLOAT_EQ(audio.calls().back().pan, 0);
    EXPECT_FLOAT_EQ(audio.calls().back().gain, 1);
}

// The inner engine must see the same calls in the same order, and the id must be its own, since a
// later stop is passed on with that id.
TEST(RecordingAudioTest, ForwardsToTheInnerEngineAndReturnsItsIds) {
    RecordingAudio inner;
    // Uses up an id in the inner engine only, so an outer engine that counted for itself would
    // return a different one.
    inner.playEffect("earlier.mp3");
    // Empties the log so that both logs can be compared whole; the ids go on from where they were.
    inner.clearCalls();
    RecordingAudio outer(&inner);

    outer.playBackgroundMusic("Level1.mp3", true);
    const EffectId id = outer.playEffect("pour.mp3", true, 1, 0.5f, 0.5f);
    outer.setEffectsVolume(0.5f);
    outer.pauseAllEffects();
    outer.stopEffect(id);

    EXPECT_EQ(kindNames(inner), kindNames(outer));
    // Index 1 is the effect, after the music call at index 0.
    EXPECT_EQ(id, inner.calls()[1].id);
    EXPECT_NE(id, 1u) << "the inner engine already handed out id 1";
    EXPECT_FLOAT_EQ(inner.calls()[1].pan, 0.5f);
    EXPECT_FLOAT_EQ(inner.effectsVolume(), 0.5f);
    EXPECT_TRUE(inner.areEffectsPaused());
    EXPECT_EQ(inner.lastMusic(), "Level1.mp3");
}

// Id 0 means that nothing sounds. The request still appears among the effects played, but not
// among those playing.
TEST(RecordingAudioTest, EffectTheInnerEngineCouldNotPlayIsRecordedWithIdZero) {
    RecordingAudio outer(&AudioEngine::instance());  // the silent engine plays nothing
    EXPECT_EQ(outer.playEffect("tap button.mp3"), 0u);
    EXPECT_EQ(outer.calls().back().id, 0u);
    EXPECT_TRUE(outer.effectsPlaying().empty());
    EXPECT_THAT(outer.effectsPlayed(), ElementsAre("tap button.mp3"));
}

// With a sink the engine's own log stays empty however long it runs, so the history read from it
// is empty too.
TEST(RecordingAudioTest, WithASinkEveryCallIsStreamedAndNoneKept) {
    RecordingAudio inner;
    std::vector<std::string> streamed;
    RecordingAudio outer(&inner, [&](const AudioCall& call) {
        streamed.push_back(std::string(audioCallName(call.kind)) + " " + call.file);
    });
    outer.playBackgroundMusic("Level1.mp3", true);
    for (int i = 0; i < 100; ++i) outer.playEffect("tap button.mp3");
    outer.stopAllEffects();

    // One music call, 100 effects and one stop make 102.
    EXPECT_EQ(streamed.size(), 102u);
    EXPECT_EQ(streamed.front(), "play-music Level1.mp3");
    EXPECT_EQ(streamed[1], "play-effect tap button.mp3");
    EXPECT_TRUE(outer.calls().empty());
    EXPECT_TRUE(outer.effectsPlayed().empty());
    EXPECT_EQ(inner.timesPlayed("tap button.mp3"), 100) << "still forwarded";
}

}  // namespace
}  // namespace engine
