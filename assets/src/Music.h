// The scenes' tunes as note tables (a raga, a tempo, two phrases in a form, a drum bar), rendered
// with a General MIDI soundfont into seamless loops.
#pragma once

#include <string>

#include "Sounds.h"

namespace sounds {

constexpr int kTuneCount = 11;

// Tune `index` as one loop of whole samples: two cycles are rendered and one cycle's length cut
// from the second, so the notes ringing at the end sound again under the start. Empty, with a
// message, on failure.
Wave renderTune(const std::string& soundfont, int index, std::string& error);

}  // namespace sounds
