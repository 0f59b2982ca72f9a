// Spoken lines: festival's HTS voice made a little brighter and faster by rubberband (formants
// kept), or espeak-ng where festival is missing; trimmed of silence, at the sound rate.
#pragma once

#include <string_view>

#include "Sounds.h"

namespace sounds {

// The line spoken by the best voice the context offers; `tag` keeps concurrent calls' temporary
// files apart. Empty, with a warning, when no voice program worked.
Wave speak(const Context& ctx, std::string_view text, int tag);

}  // namespace sounds
