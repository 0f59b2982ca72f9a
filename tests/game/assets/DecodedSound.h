// A generated sound decoded by the game's mixer, as mono samples in -1..1 at the mixer's rate.
#pragma once

#include <string>
#include <vector>

namespace sound_test {

struct Decoded {
    std::vector<float> samples;  // the left channel; empty when the file did not decode
    int rate = 0;
};

// Needs an open mixer (an engine::SdlAudio alive); `file` is a bare asset name.
Decoded decode(const std::string& file);

}  // namespace sound_test
