// The recording double: every call appended to the log, then handed to the inner engine if any.
#include <engine/RecordingAudio.h>

namespace engine {

// Logs audio calls, keeps a small model of what is playing, and forwards to an inner engine when
// there is one. Calls go to the sink if it is set, otherwise to the stored list that the effect
// queries read. State questions are answered by the inner engine when present and by the model
// otherwise. Volume and duck changes arrive through the base class hooks, after the base has
// stored the new value.
std::string_view audioCallName(AudioCall::Kind kind) {
    using Kind = AudioCall::Kind;
    switch (kind) {
        case Kind::PlayMusic:
            return "play-music";
        case Kind::StopMusic:
            return "stop-music";
        case Kind::PauseMusic:
            return "pause-music";
        case Kind::ResumeMusic:
            return "resume-music";
        case Kind::MusicVolume:
            return "music-volume";
        case Kind::MusicDuck:
            return "music-duck";
        case Kind::PlayEffect:
            return "play-effect";
        case Kind::StopEffect:
            return "stop-effect";
        case Kind::PauseEffects:
            return "pause-effects";
        case Kind::ResumeEffects:
            return "resume-effects";
        case Kind::StopEffects:
            return "stop-effects";
        case Kind::EffectsVolume:
            return "effects-volume";
        case Kind::PreloadEffect:
            return "preload-effect";
        case Kind::UnloadEffect:
            return "unload-effect";
    }
    return "?";
}

void RecordingAudio::record(AudioCall call) {
    // With a sink nothing is stored, so effectsPlayed() and timesPlayed() do not see these calls.
    if (sink_) {
        sink_(call);
    } else {
        calls_.push_back(std::move(call));
    }
}

void RecordingAudio::playBackgroundMusic(std::string_view file, bool loop) {
    record({.kind = AudioCall::Kind::PlayMusic, .file = std::string(file), .loop = loop});
    // Stopping the music does not clear this name.
    lastMusic_ = file;
    musicPlaying_ = true;
    musicPaused_ = false;
    if (inner_) inner_->playBackgroundMusic(file, loop);
}

void RecordingAudio::stopMusic(bool releaseData) {
    record({.kind = AudioCall::Kind::StopMusic, .releaseData = releaseData});
    musicPlaying_ = false;
    musicPaused_ = false;
    if (inner_) inner_->stopBackgroundMusic(releaseData);
}

void RecordingAudio::pauseBackgroundMusic() {
    record({.kind = AudioCall::Kind::PauseMusic});
    // Pausing with no music started leaves the flag false.
    musicPaused_ = musicPlaying_;
    if (inner_) inner_->pauseBackgroundMusic();
}

void RecordingAudio::resumeBackgroundMusic() {
    record({.kind = AudioCall::Kind::ResumeMusic});
    musicPaused_ = false;
    if (inner_) inner_->resumeBackgroundMusic();
}

bool RecordingAudio::isBackgroundMusicPlaying() const {
    // The flags matter only without an inner engine: music that was started and then paused counts
    // as not playing.
    return inner_ ? inner_->isBackgroundMusicPlaying() : musicPlaying_ && !musicPaused_;
}

void RecordingAudio::musicVolumeChanged() {
    record({.kind = AudioCall::Kind::MusicVolume, .volume = backgroundMusicVolume()});
    // The inner engine keeps its own volume, so it is handed the value this one has already
    // clamped.
    if (inner_) inner_->setBackgroundMusicVolume(backgroundMusicVolume());
}

void RecordingAudio::musicDuckChanged() {
    // The log holds the share of the volume that remains: 1 when the duck ends.
    record({.kind = AudioCall::Kind::MusicDuck, .volume = isMusicDucked() ? kDuckedShare : 1});
    if (inner_) inner_->duckMusic(isMusicDucked());
}

EffectId RecordingAudio::startEffect(std::string_view file, bool loop, float pan, float gain) {
    // The effect starts before it is recorded, unlike the other calls, because the log entry
    // carries the id that starting it returns.
    EffectId id = 0;
    if (inner_) {
        // The 1 fills the pitch parameter, which playEffect() ignores.
        id = inner_->playEffect(file, loop, 1, pan, gain);
    } else {
        id = ++lastId_;
        if (id == 0) id = ++lastId_;  // wrapped around: 0 means "not played"
    }
    record({.kind = AudioCall::Kind::PlayEffect,
            .file = std::string(file),
            .loop = loop,
            .pan = pan,
            .gain = gain,
            .id = id});
    // An effect that failed to start (id 0) is not tracked, nor is any effect while a sink is set.
    // Entries leave only by a stop or an unload, so an effect that would have ended by itself
    // stays listed.
    if (id != 0 && !sink_) playing_[id] = file;
    return id;
}

void RecordingAudio::stopEffect(EffectId id) {
    record({.kind = AudioCall::Kind::StopEffect, .id = id});
    playing_.erase(id);
    if (inner_) inner_->stopEffect(id);
}

bool RecordingAudio::isEffectPlaying(EffectId id) const {
    // Without an inner engine a tracked voice counts as playing until it is stopped or unloaded,
    // so updateDuck() keeps the music ducked until then.
    return inner_ ? inner_->isEffectPlaying(id) : playing_.contains(id);
}

void RecordingAudio::pauseAllEffects() {
    record({.kind = AudioCall::Kind::PauseEffects});
    // Paused effects stay in the playing list.
    effectsPaused_ = true;
    if (inner_) inner_->pauseAllEffects();
}

void RecordingAudio::resumeAllEffects() {
    record({.kind = AudioCall::Kind::ResumeEffects});
    effectsPaused_ = false;
    if (inner_) inner_->resumeAllEffects();
}

void RecordingAudio::stopAllEffects() {
    record({.kind = AudioCall::Kind::StopEffects});
    playing_.clear();
    if (inner_) inner_->stopAllEffects();
}

void RecordingAudio::effectsVolumeChanged() {
    record({.kind = AudioCall::Kind::EffectsVolume, .volume = effectsVolume()});
    if (inner_) inner_->setEffectsVolume(effectsVolume());
}

void RecordingAudio::preloadEffect(std::string_view file) {
    record({.kind = AudioCall::Kind::PreloadEffect, .file = std::string(file)});
    if (inner_) inner_->preloadEffect(file);
}

void RecordingAudio::unloadEffect(std::string_view file) {
    record({.kind = AudioCall::Kind::UnloadEffect, .file = std::string(file)});
    // Forgets each id playing this file: with ids 1 and 3 on the same file, both go.
    std::erase_if(playing_, [file](const auto& entry) { return entry.second == file; });
    if (inner_) inner_->unloadEffect(file);
}

std::vector<std::string> RecordingAudio::effectsPlayed() const {
    // Files come in call order, repeated for each play, and include effects that failed to start,
    // since those are logged too.
    std::vector<std::string> files;
    for (const AudioCall& call : calls_) {
        if (call.kind == AudioCall::Kind::PlayEffect) files.push_back(call.file);
    }
    return files;
}

int RecordingAudio::timesPlayed(std::string_view file) const {
    int times = 0;
    for (const AudioCall& call : calls_) {
        if (call.kind == AudioCall::Kind::PlayEffect && call.file == file) ++times;
    }
    return times;
}

std::vector<std::string> RecordingAudio::effectsPlaying() const {
    // One name per tracked id, so a file playing twice appears twice.
    std::vector<std::string> files;
    for (const auto& [id, file] : playing_) files.push_back(file);
    return files;
}

}  // namespace engine
