// The grown-ups' choices in the settings file, and the volumes they give.
#include "core/GrownUpChoices.h"

#include "core/Globals.h"

#include <engine/AudioEngine.h>
#include <engine/Settings.h>

namespace {
struct Stored {
    const char* key;
    bool fallback;
};
// clang-format off
constexpr Stored kStored[] = {
    // Choice::  key               default
    /* Sounds */ {"sounds",         true},
    /* Music  */ {"music",          true},
    /* NoAds  */ {"playWithoutAds", false},
    /* Gate   */ {"grownUpGate",    true},
};
// clang-format on

const Stored& stored(Choice choice) {
    // The enum value is the row number, so the rows of kStored must keep the order of Choice.
    return kStored[static_cast<int>(choice)];
}

bool read(Choice choice) {
    const Stored& s = stored(choice);
    return engine::Settings::instance().getBool(s.key, s.fallback);
}
}  // namespace

bool chosen(Choice choice) {
    // Sounds is answered from the global, so a change made straight to isSound counts here; the
    // other choices are read from the settings on each call.
    return choice == Choice::Sounds ? isSound : read(choice);
}

void choose(Choice choice, bool on) {
    // The volumes stay as they are until applyVolumes runs.
    if (choice == Choice::Sounds) isSound = on;
    engine::Settings::instance().setBool(stored(choice).key, on);
}

void restoreChoices() {
    // This uses read because chosen(Choice::Sounds) would only hand back isSound itself. It must
    // precede applyVolumes, which works from isSound.
    isSound = read(Choice::Sounds);
    applyVolumes();
}

bool musicPlays() {
    return isSound && chosen(Choice::Music);
}

void applyVolumes() {
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.setEffectsVolume(isSound ? 1.0f : 0.0f);
    audio.setBackgroundMusicVolume(musicPlays() ? 1.0f : 0.0f);
}
