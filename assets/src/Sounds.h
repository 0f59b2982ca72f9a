// The sound catalogue (effects, praise voices, looping music) and the MP3 writer.
// Everything is mono at 22050 Hz; synthesis is seeded so the same sources give the same bytes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Catalogue.h"

namespace sounds {

constexpr int kRate = 22050;
using Wave = std::vector<float>;

struct Context {
    std::string festival;    // festival's text2wave; empty: voices from espeak-ng
    std::string rubberband;  // the rubberband program, shaping festival's voice
    std::string espeak;      // path of the espeak-ng program; empty too: voices are chimes
    std::string soundfont;   // a General MIDI soundfont; empty: the music is synthesised by hand
    std::string tempDir;
};

using SoundFn = Wave (*)(const Context&, int variant);

// Each kind is brought to its own loudness: voices stand out, effects sit over the music.
enum class Kind { Effect, Voice, Music };

struct SoundEntry {
    std::string_view name;
    catalogue::Folder folder;
    Kind kind;
    SoundFn make;
    int variant;
    int kbps;
    std::string_view what;
};

std::span<const SoundEntry> catalogue();

// The entry's sound, at its kind's loudness.
Wave render(const SoundEntry& entry, const Context& ctx);

// Encodes with LAME, with the info tag frame (delay and padding, for gapless loops) and no ID3
// tag. False with a message on failure.
bool writeMp3(const Wave& wave, int kbps, const std::string& path, std::string& error);

}  // namespace sounds
