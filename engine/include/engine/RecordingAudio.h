// RecordingAudio: an AudioEngine that writes down every call, for scene tests and the automation
// trace. Alone it plays nothing and has no clock, so an effect counts as playing until stopped.
// Given an inner engine (owned by the caller, outliving this one) it forwards every call, returns
// the inner engine's ids and answers the game's queries from it, so real audio plays meanwhile.
// Given a sink too, it hands each call to the sink and keeps nothing (a long traced run).
#pragma once

#include <engine/AudioEngine.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct AudioCall {
    enum class Kind {
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
        MusicDuck,
        PlayEffect,
        StopEffect,
        PauseEffects,
        ResumeEffects,
        StopEffects,
        EffectsVolume,
        PreloadEffect,
        UnloadEffect,
    };
    Kind kind;
    std::string file{};        // play, preload and unload calls
    bool loop = false;         // play calls
    bool releaseData = false;  // StopMusic
    float pan = 0;             // PlayEffect, after clamping
    float gain = 1;            // PlayEffect, after clamping
    float volume = 1;          // volume calls, after clamping; MusicDuck: the share music plays at
    EffectId id = 0;           // PlayEffect: the id returned; StopEffect: the id asked for
};

// "play-effect", "music-volume", ...: the kind's name in traces and test messages.
std::string_view audioCallName(AudioCall::Kind kind);

class RecordingAudio final : public AudioEngine {
public:
    using Sink = std::function<void(const AudioCall&)>;

    explicit RecordingAudio(AudioEngine* inner = nullptr) : inner_(inner) {}
    // Streams the calls to `sink`: calls(), effectsPlayed() and effectsPlaying() stay empty.
    RecordingAudio(AudioEngine* inner, Sink sink) : inner_(inner), sink_(std::move(sink)) {}

    void playBackgroundMusic(std::string_view file, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void stopEffect(EffectId id) override;
    bool isEffectPlaying(EffectId id) const override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void preloadEffect(std::string_view file) override;
    void unloadEffect(std::string_view file) override;

    // What was asked, in order.
    const std::vector<AudioCall>& calls() const { return calls_; }
    // The file of every effect played, in order, including those that returned 0.
    std::vector<std::string> effectsPlayed() const;
    // How many times the effect file was played.
    int timesPlayed(std::string_view file) const;
    // The file of the last music started (empty: none yet), even if it was stopped since.
    const std::string& lastMusic() const { return lastMusic_; }
    // The files of the effects played and not stopped since, in play order, whatever the inner
    // engine says.
    std::vector<std::string> effectsPlaying() const;
    bool isMusicPaused() const { return musicPaused_; }
    bool areEffectsPaused() const { return effectsPaused_; }
    // Forgets the calls so far; the playing and paused state stays.
    void clearCalls() { calls_.clear(); }

protected:
    void stopMusic(bool releaseData) override;
    EffectId startEffect(std::string_view file, bool loop, float pan, float gain) override;
    void musicVolumeChanged() override;
    void musicDuckChanged() override;
    void effectsVolumeChanged() override;

private:
    void record(AudioCall call);

    AudioEngine* inner_;
    Sink sink_;
    std::vector<AudioCall> calls_;
    std::map<EffectId, std::string> playing_;  // ids only grow, so map order is play order
    std::string lastMusic_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    bool effectsPaused_ = false;
    EffectId lastId_ = 0;
};

}  // namespace engine
