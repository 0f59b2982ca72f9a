// SDL2_mixer behind the AudioEngine: device opening with the dummy fallback, the music track,
// cached effect chunks on a growing set of channels.
#include "SdlAudio.h"

#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/SceneSwitched.h>

#include <SDL.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Out-of-range settings would not fail but hang: at a few samples per second the dummy device
// sleeps for minutes per buffer, and closing waits for it.
SdlAudioOptions withinLimits(SdlAudioOptions options) {
    // Example: a request for 1 sample per second becomes 8000.
    options.frequency = std::clamp(options.frequency, 8000, 192000);
    options.bufferFrames = std::clamp(options.bufferFrames, 64, 16384);
    // The ceiling is raised to at least 1 before it serves as the upper bound below, because
    // std::clamp is undefined when its upper bound is under its lower one. With effectChannels 16
    // and maxEffectChannels 0, both end up as 1.
    options.maxEffectChannels = std::max(options.maxEffectChannels, 1);
    options.effectChannels = std::clamp(options.effectChannels, 1, options.maxEffectChannels);
    return options;
}

bool openMixer(const SdlAudioOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, options.bufferFrames) == 0) {
        return true;
    }
    // Undoes the SDL_InitSubSystem above. SDL picks its audio driver when the subsystem starts, so
    // a subsystem left running would make a second attempt ignore a changed driver hint.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// libasound writes what it finds while SDL probes its devices straight to stderr (on a machine
// without a sound card, eight lines before our one-line notice). While SDL opens the device its
// messages go nowhere; SDL's own error says what failed. Without libasound there is nothing to
// quiet. The library stays loaded: SDL loads it the same way.
class QuietAlsa {
public:
    QuietAlsa() {
        library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NODELETE);
        if (!library_) return;
        setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&ignore);
    }
    ~QuietAlsa() {
        if (setHandler_) setHandler_(nullptr);  // the library's default handler again
        if (library_) dlclose(library_);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void ignore(const char*, int, const char*, int, const char*, ...) {}

    void* library_ = nullptr;
    SetHandler setHandler_ = nullptr;
};

// A machine without a sound card (a build server, a container) still gets a running mixer on
// SDL's dummy driver, so timing and finishing behave as they do with speakers.
bool openMixerOrDummy(const SdlAudioOptions& options) {
    if (QuietAlsa quiet; openMixer(options)) return true;
    logInfo(std::string("no audio device (") + SDL_GetError() + "), using the dummy device");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = openMixer(options);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return opened;
}

// Pan as a balance: the centre leaves both sides at full strength, each step to one side
// lowers only the other.
void applyPan(int channel, float pan) {
    // Example: pan 0.5 gives left side(0.5) = 128 and right side(1.5), clamped to 255. Pan -1
    // gives 255 and 0.
    const auto side = [](float fade) {
        return static_cast<Uint8>(std::lround(255.0f * std::clamp(fade, 0.0f, 1.0f)));
    };
    Mix_SetPanning(channel, side(1 - pan), side(1 + pan));
}

}  // namespace

SdlAudio::SdlAudio(SdlAudioOptions options)
    : options_(withinLimits(options)),
      switchListener_(SceneSwitched::instance().subscribe([this] { dropSilentEffects(); })) {
    open_ = openMixerOrDummy(options_);
    if (!open_) {
        logWarning(std::string("could not open any audio device, sound is off: ") + SDL_GetError());
        return;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        logWarning(std::string("MP3 decoding unavailable: ") + Mix_GetError());
    }
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(options_.effectChannels)));
    musicVolumeChanged();
}

SdlAudio::~SdlAudio() {
    SceneSwitched::instance().unsubscribe(switchListener_);
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    chunks_.clear();
    music_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::warnOnce(std::string_view file, const std::string& message) {
    // The name stays in warned_ even after unloadEffect, so a file that fails again after being
    // unloaded is not reported a second time.
    if (warned_.insert(std::string(file)).second) logWarning(message);
}

void SdlAudio::playBackgroundMusic(std::string_view file, bool loop) {
    if (!open_) return;
    Mix_HaltMusic();
    // Asking for the file already loaded skips the lookup and decoding and simply starts it again
    // from the beginning.
    if (!music_ || musicFile_ != file) {
        // Music and name are cleared together before loading, so a failed load cannot leave a name
        // that matches a later request without music behind it.
        music_.reset();
        musicFile_.clear();
        const std::string path = FileSystem::instance().fullPath(file);
        if (path.empty()) {
            logWarning("music file not found: " + std::string(file));
            return;
        }
        music_.reset(Mix_LoadMUS(path.c_str()));
        if (!music_) {
            logWarning("could not decode music " + path + ": " + Mix_GetError());
            return;
        }
        musicFile_ = file;
    }
    // For music the count is the number of times to play: -1 repeats without end, 1 plays once.
    if (Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) {
        logWarning("could not play music " + musicFile_ + ": " + Mix_GetError());
    }
}

void SdlAudio::stopMusic(bool releaseData) {
    if (!open_) return;
    Mix_HaltMusic();
    // Without releaseData the decoded track stays in music_, and playing the same file next needs
    // no reload.
    if (releaseData) {
        music_.reset();
        musicFile_.clear();
    }
}

void SdlAudio::pauseBackgroundMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeBackgroundMusic() {
    if (open_) Mix_ResumeMusic();
}

bool SdlAudio::isBackgroundMusicPlaying() const {
    // The mixer still counts paused music as playing, so the pause has to be tested separately.
    return open_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlAudio::musicVolumeChanged() {
    if (!open_) return;
    Mix_VolumeMusic(static_cast<int>(std::lround(musicLevel() * MIX_MAX_VOLUME)));
}

// Returns the decoded sound, loading it on first use, or null on failure. The pointer is borrowed
// from chunks_ and is valid until unloadEffect or destruction.
Mix_Chunk* SdlAudio::chunk(std::string_view file) {
    if (const auto cached = chunks_.find(file); cached != chunks_.end()) {
        return cached->second.get();
    }
    if (undecodable_.contains(file)) return nullptr;
    const std::string path = FileSystem::instance().fullPath(file);
    // A missing file is not added to undecodable_, so the lookup is repeated on each request and a
    // file that appears later will be found; only the warning is held back.
    if (path.empty()) {
        warnOnce(file, "sound file not found: " + std::string(file));
        return nullptr;
    }
    // The file is closed here whatever the decoder did: some decoders that fail leave it open.
    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    // The 0 tells the decoder not to close the source, which leaves that to the single SDL_RWclose
    // below.
    Mix_Chunk* decoded = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
    if (!decoded) {
        // The error text is read before the source is closed, since closing could replace it.
        warnOnce(file, "could not decode sound " + path + ": " + Mix_GetError());
        undecodable_.emplace(file);
    }
    if (source) SDL_RWclose(source);
    if (!decoded) return nullptr;
    chunks_.emplace(std::string(file), decoded);
    return decoded;
}

int SdlAudio::idleChannel() {
    const int count = static_cast<int>(channels_.size());
    for (int channel = 0; channel < count; ++channel) {
        if (Mix_Playing(channel) == 0) return channel;
    }
    // Doubles up to the limit: with 16 busy channels and a limit of 256 it asks for 32 and returns
    // 16, the first new index. At the limit, wanted equals count and the result is -1.
    const int wanted = std::min(count * 2, options_.maxEffectChannels);
    if (wanted <= count) return -1;
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(wanted)));
    return static_cast<int>(channels_.size()) > count ? count : -1;
}

int SdlAudio::channelOf(EffectId id) const {
    // Stopped and never used channels all carry id 0, so searching for 0 would match one of them.
    if (id == 0) return -1;
    const auto found = std::find_if(channels_.begin(), channels_.end(),
                                    [id](const Channel& channel) { return channel.id == id; });
    return found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
}

int SdlAudio::mixerVolume(float gain) const {
    // Example: gain 0.5 with effects volume 0.5 gives 32 of the mixer's 128.
    return static_cast<int>(std::lround(gain * effectsVolume() * MIX_MAX_VOLUME));
}

EffectId SdlAudio::startEffect(std::string_view file, bool loop, float pan, float gain) {
    if (!open_) return 0;
    Mix_Chunk* sound = chunk(file);
    if (!sound) return 0;
    const int channel = idleChannel();
    if (channel < 0) {
        logWarning("all " + std::to_string(channels_.size()) + " sound channels busy, dropped " +
                   std::string(file));
        return 0;
    }
    // Pan and volume are set before playback starts, so the first mixed buffer already has them
    // and nothing is heard with the channel's previous settings.
    applyPan(channel, pan);
    Mix_Volume(channel, mixerVolume(gain));
    // Here the count is of extra repeats, unlike for music: 0 plays the sound once.
    if (Mix_PlayChannel(channel, sound, loop ? -1 : 0) < 0) {
        logWarning("could not play sound " + std::string(file) + ": " + Mix_GetError());
        return 0;
    }
    if (++lastId_ == 0) ++lastId_;  // wrapped around: 0 means "not played"
    // Recorded only once playback has started. This replaces the id of the finished effect that
    // last used the channel, which from then on no longer resolves in channelOf.
    channels_[static_cast<std::size_t>(channel)] = {.id = lastId_, .gain = gain};
    return lastId_;
}

void SdlAudio::stopEffect(EffectId id) {
    const int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channels_[static_cast<std::size_t>(channel)].id = 0;
}

bool SdlAudio::isEffectPlaying(EffectId id) const {
    const int channel = channelOf(id);
    // A sound that ends by itself leaves its id in channels_, so a match alone does not prove it
    // is still playing. A paused effect counts as playing.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudio::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void SdlAudio::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

void SdlAudio::stopAllEffects() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (Channel& channel : channels_) channel.id = 0;
}

void SdlAudio::effectsVolumeChanged() {
    // Each channel's own gain is kept, so a new overall volume can be applied to running sounds
    // without losing their relative loudness.
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        Mix_Volume(static_cast<int>(channel), mixerVolume(channels_[channel].gain));
    }
}

void SdlAudio::preloadEffect(std::string_view file) {
    if (open_) chunk(file);
}

void SdlAudio::dropSilentEffects() {
    std::erase_if(chunks_, [this](const auto& entry) {
        for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
            const int c = static_cast<int>(channel);
            if (Mix_Playing(c) != 0 && Mix_GetChunk(c) == entry.second.get()) return false;
        }
        return true;
    });
}

void SdlAudio::unloadEffect(std::string_view file) {
    // Forgetting the failure lets the next request try to decode the file again.
    if (const auto failed = undecodable_.find(file); failed != undecodable_.end()) {
        undecodable_.erase(failed);
    }
    const auto cached = chunks_.find(file);
    if (cached == chunks_.end()) return;
    // Channels using the sound are halted and their ids cleared before the erase below frees its
    // samples.
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        if (Mix_GetChunk(static_cast<int>(channel)) == cached->second.get()) {
            Mix_HaltChannel(static_cast<int>(channel));
            channels_[channel].id = 0;
        }
    }
    chunks_.erase(cached);
}

}  // namespace engine
