// SdlAudio: the AudioEngine on SDL2_mixer. Opens the audio device, or SDL's dummy device when
// there is none, or else stays silent with a warning. Installed with AudioEngine::install (or
// wrapped by an engine that is); one at a time per process (the mixer is global). Sound files are
// found through FileSystem; decoded effects stay cached by name until unloaded, or until a scene
// switch finds them silent (a voice line is decoded for one scene), and a file's failure to decode
// until it is unloaded.
#pragma once

#include <engine/AudioEngine.h>

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Values outside sensible limits are brought inside them.
struct SdlAudioOptions {
    int frequency = 44100;        // output samples per second
    int bufferFrames = 1024;      // sample frames per mix: smaller answers sooner, wakes more
    int effectChannels = 16;      // mixing channels opened at start; doubled while all are busy
    int maxEffectChannels = 256;  // past this an effect is refused with a warning
};

class SdlAudio final : public AudioEngine {
public:
    explicit SdlAudio(SdlAudioOptions options = {});
    ~SdlAudio() override;

    // False when no device could be opened: every call is then accepted and plays nothing.
    bool hasDevice() const { return open_; }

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

protected:
    void stopMusic(bool releaseData) override;
    EffectId startEffect(std::string_view file, bool loop, float pan, float gain) override;
    void musicVolumeChanged() override;
    void musicDuckChanged() override { musicVolumeChanged(); }
    void effectsVolumeChanged() override;

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    struct FreeMusic {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    // What our side knows of a mixing channel. The mixer frees a channel when its sound ends
    // (on the audio thread); we see that by asking Mix_Playing, never through a callback.
    struct Channel {
        EffectId id = 0;  // the effect last started here; ids are never reused
        float gain = 1;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };

    Mix_Chunk* chunk(std::string_view file);
    // Frees the decoded effects no channel is playing.
    void dropSilentEffects();
    // The index of a channel with nothing playing, adding channels when all are busy; -1 when the
    // limit is reached.
    int idleChannel();
    int channelOf(EffectId id) const;
    int mixerVolume(float gain) const;
    // Warns about `file` the first time only, so a missing sound tapped all game long says it once.
    void warnOnce(std::string_view file, const std::string& message);

    SdlAudioOptions options_;
    bool open_ = false;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>, NameHash,
                       std::equal_to<>>
        chunks_;
    std::unique_ptr<Mix_Music, FreeMusic> music_;
    std::string musicFile_;  // the file music_ was loaded from
    std::vector<Channel> channels_;
    std::unordered_set<std::string, NameHash, std::equal_to<>> warned_;
    // Sounds whose file would not decode: not tried again until unloaded.
    std::unordered_set<std::string, NameHash, std::equal_to<>> undecodable_;
    EffectId lastId_ = 0;
    int switchListener_ = 0;
};

}  // namespace engine
