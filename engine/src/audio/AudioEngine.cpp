// The current-engine slot, the silent engine behind it, the clamping of every public value and
// the music's duck under voices.
#include <engine/AudioEngine.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Answers every call and plays nothing, so code that runs before a backend exists (or without
// one, in tests) never needs to check.
class SilentAudio final : public AudioEngine {
public:
    void playBackgroundMusic(std::string_view, bool) override {}
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
    bool isBackgroundMusicPlaying() const override { return false; }
    void stopEffect(EffectId) override {}
    bool isEffectPlaying(EffectId) const override { return false; }
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}
    void preloadEffect(std::string_view) override {}
    void unloadEffect(std::string_view) override {}

protected:
    void stopMusic(bool) override {}
    EffectId startEffect(std::string_view, bool, float, float) override { return 0; }
    void musicVolumeChanged() override {}
    void musicDuckChanged() override {}
    void effectsVolumeChanged() override {}
};

SilentAudio& silentAudio() {
    static SilentAudio silent;
    return silent;
}

std::unique_ptr<AudioEngine>& installed() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

// NaN (a division gone wrong upstream) becomes `fallback` instead of reaching the mixer.
float clampOr(float value, float low, float high, float fallback) {
    return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

}  // namespace

AudioEngine& AudioEngine::instance() {
    const std::unique_ptr<AudioEngine>& engine = installed();
    return engine ? *engine : silentAudio();
}

std::unique_ptr<AudioEngine> AudioEngine::install(std::unique_ptr<AudioEngine> engine) {
    return std::exchange(installed(), std::move(engine));
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampOr(volume, 0, 1, musicVolume_);
    musicVolumeChanged();
}

EffectId AudioEngine::playEffect(std::string_view file, bool loop, float /*pitch*/, float pan,
                                 float gain) {
    return startEffect(file, loop, clampOr(pan, -1, 1, 0), clampOr(gain, 0, 1, 1));
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampOr(volume, 0, 1, effectsVolume_);
    effectsVolumeChanged();
}

EffectId AudioEngine::playVoice(std::string_view file) {
    duckMusic(true);
    voice_ = playEffect(file);
    if (voice_ == 0) duckMusic(false);
    return voice_;
}

void AudioEngine::updateDuck() {
    if (ducked_ && !isEffectPlaying(voice_)) duckMusic(false);
}

void AudioEngine::duckMusic(bool ducked) {
    if (ducked == ducked_) return;
    ducked_ = ducked;
    musicDuckChanged();
}

}  // namespace engine
