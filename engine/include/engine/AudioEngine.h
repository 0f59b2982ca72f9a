// AudioEngine: the game's sound, one looping background music track and any number of effects.
// One engine is installed for the process, and owned by the slot it is installed in; until one
// is, a silent engine answers every call. Files are bare asset names. Volumes and gain are
// 0..1, pan is -1 (left) .. 1 (right); out-of-range values are clamped. Main thread only.
#pragma once

#include <memory>
#include <string_view>

namespace engine {

// Names one playing effect; unique for the life of the process. 0: nothing was played.
using EffectId = unsigned;

class AudioEngine {
public:
    AudioEngine() = default;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;
    virtual ~AudioEngine() = default;

    static AudioEngine& instance();
    // Installs `engine` (null: the silent engine) and hands back the one installed before, or
    // null when that was the silent engine.
    static std::unique_ptr<AudioEngine> install(std::unique_ptr<AudioEngine> engine);

    // Background music. Playing replaces the current track; a file that cannot be played leaves
    // no music and logs a warning. Stopping keeps the track loaded unless `releaseData`.
    virtual void playBackgroundMusic(std::string_view file, bool loop) = 0;
    void stopBackgroundMusic(bool releaseData = false) { stopMusic(releaseData); }
    // Resuming continues from where the track paused; it does nothing when no track is paused.
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    // True while a track is playing: started, not stopped, not paused, not at its end.
    virtual bool isBackgroundMusicPlaying() const = 0;
    float backgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    // Effects. Pitch is accepted and ignored. Returns 0, with a warning, when the file cannot be
    // played. Stopping an id that finished or was never returned does nothing.
    EffectId playEffect(std::string_view file, bool loop = false, float pitch = 1, float pan = 0,
                        float gain = 1);
    virtual void stopEffect(EffectId id) = 0;
    // True from play until the effect is stopped or reaches its end; paused effects count.
    virtual bool isEffectPlaying(EffectId id) const = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    float effectsVolume() const { return effectsVolume_; }
    // Applies to playing effects too: each plays at gain × effects volume.
    void setEffectsVolume(float volume);

    // Ducking: a spoken line plays as an effect while the music drops to kDuckedShare of its
    // volume (-10 dB), and the first step after that voice ends brings the music back.
    static constexpr float kDuckedShare = 0.316f;
    EffectId playVoice(std::string_view file);
    // Lifts the duck once the last voice played has finished; the director calls it each step.
    void updateDuck();
    // Ducks or restores the music now; the setting stays until changed, whatever music plays.
    void duckMusic(bool ducked);
    bool isMusicDucked() const { return ducked_; }
    // What the music plays at: its volume, times kDuckedShare while ducked.
    float musicLevel() const { return ducked_ ? musicVolume_ * kDuckedShare : musicVolume_; }
    // Decodes a file into the effect cache ahead of its first play.
    virtual void preloadEffect(std::string_view file) = 0;
    // Stops the file's playing effects and drops it from the cache.
    virtual void unloadEffect(std::string_view file) = 0;

protected:
    // The public calls above, with arguments already clamped.
    virtual void stopMusic(bool releaseData) = 0;
    virtual EffectId startEffect(std::string_view file, bool loop, float pan, float gain) = 0;
    // Called after the stored volume changed; read it back through the getter.
    virtual void musicVolumeChanged() = 0;
    // Called after the duck changed; musicLevel() tells the level to play at.
    virtual void musicDuckChanged() = 0;
    virtual void effectsVolumeChanged() = 0;

private:
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    bool ducked_ = false;
    EffectId voice_ = 0;
};

}  // namespace engine
