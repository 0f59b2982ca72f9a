// WebAudio: the AudioEngine on the page's Web Audio context (web_audio.js). Files are read from
// the virtual file system and decoded by the browser (MP3 among them), once per file; an effect
// asked for before its file is decoded starts when it is. Music is one looping buffer source,
// which loops without a gap. A file that is missing or cannot be decoded warns once.
#pragma once

#include <engine/AudioEngine.h>

#include <string>
#include <unordered_set>

namespace engine {

class WebAudio final : public AudioEngine {
public:
    WebAudio();
    ~WebAudio() override;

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
    void musicDuckChanged() override;
    void effectsVolumeChanged() override;

private:
    // The file's full path, or empty with a warning (once a file) when no folder holds it.
    std::string pathOf(std::string_view file, const char* what);

    std::unordered_set<std::string> warned_;
    EffectId lastId_ = 0;
};

}  // namespace engine
