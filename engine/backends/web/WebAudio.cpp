// The AudioEngine calls handed to web_audio.js.
#include <web/WebAudio.h>

#include <engine/FileSystem.h>
#include <engine/Log.h>

extern "C" {
// C linkage keeps these names unmangled so that the script's functions can be linked by name.
// Flags cross the boundary as 0 or 1.
void web_audio_music_play(const char* path, int loop);
void web_audio_music_stop(int release);
void web_audio_music_pause();
void web_audio_music_resume();
int web_audio_music_playing();
void web_audio_music_volume(float volume);
void web_audio_effect_play(unsigned id, const char* path, int loop, float pan, float gain);
void web_audio_effect_stop(unsigned id);
int web_audio_effect_playing(unsigned id);
void web_audio_effects_pause(int paused);
void web_audio_effects_stop();
void web_audio_effects_volume(float volume);
void web_audio_preload(const char* path);
void web_audio_unload(const char* path);
}

namespace engine {

// Hands over the starting level before any track can play; later changes arrive through the two
// music hooks.
WebAudio::WebAudio() {
    musicVolumeChanged();
}

// Playback lives in the page, not in this object, so it has to be stopped here or it would outlast
// it.
WebAudio::~WebAudio() {
    web_audio_effects_stop();
    web_audio_music_stop(1);
}

std::string WebAudio::pathOf(std::string_view file, const char* what) {
    std::string path = FileSystem::instance().fullPath(file);
    // The name is recorded only when the lookup fails, and emplace reports true only the first
    // time. Music and sounds share the set, so a name missing as both warns once, with the first
    // caller's wording.
    if (path.empty() && warned_.emplace(file).second) {
        logWarning(std::string(what) + " file not found: " + std::string(file));
    }
    return path;
}

void WebAudio::playBackgroundMusic(std::string_view file, bool loop) {
    const std::string path = pathOf(file, "music");
    if (path.empty()) {
        // A missing track still ends the one before it, so the old music does not play on.
        web_audio_music_stop(1);
        return;
    }
    web_audio_music_play(path.c_str(), loop ? 1 : 0);
}

void WebAudio::stopMusic(bool releaseData) {
    web_audio_music_stop(releaseData ? 1 : 0);
}
void WebAudio::pauseBackgroundMusic() {
    web_audio_music_pause();
}
void WebAudio::resumeBackgroundMusic() {
    web_audio_music_resume();
}
bool WebAudio::isBackgroundMusicPlaying() const {
    return web_audio_music_playing() != 0;
}
void WebAudio::musicVolumeChanged() {
    web_audio_music_volume(musicLevel());
}
void WebAudio::musicDuckChanged() {
    web_audio_music_volume(musicLevel());
}

// The id is chosen here and passed to the script, so the caller can use it at once with stopEffect
// and isEffectPlaying. Only a file that is not found gives 0.
EffectId WebAudio::startEffect(std::string_view file, bool loop, float pan, float gain) {
    const std::string path = pathOf(file, "sound");
    if (path.empty()) return 0;
    if (++lastId_ == 0) ++lastId_;  // wrapped around: 0 means "not played"
    web_audio_effect_play(lastId_, path.c_str(), loop ? 1 : 0, pan, gain);
    return lastId_;
}

void WebAudio::stopEffect(EffectId id) {
    web_audio_effect_stop(id);
}
bool WebAudio::isEffectPlaying(EffectId id) const {
    return web_audio_effect_playing(id) != 0;
}
void WebAudio::pauseAllEffects() {
    web_audio_effects_pause(1);
}
void WebAudio::resumeAllEffects() {
    web_audio_effects_pause(0);
}
void WebAudio::stopAllEffects() {
    web_audio_effects_stop();
}
void WebAudio::effectsVolumeChanged() {
    web_audio_effects_volume(effectsVolume());
}

void WebAudio::preloadEffect(std::string_view file) {
    const std::string path = pathOf(file, "sound");
    if (!path.empty()) web_audio_preload(path.c_str());
}

void WebAudio::unloadEffect(std::string_view file) {
    // Looks the path up directly instead of through pathOf: unloading a file that does not exist
    // stays silent.
    const std::string path = FileSystem::instance().fullPath(file);
    if (!path.empty()) web_audio_unload(path.c_str());
}

}  // namespace engine
