// Loudness as the ear weighs it (K-weighted, gated, in LUFS), and normalising a sound to it.
#pragma once

#include <vector>

namespace sounds {

// Integrated loudness of mono samples at `rate` (400 ms blocks, or one block for a shorter
// sound); -70 for silence.
double loudness(const std::vector<float>& w, int rate);

// Scales the sound to `target` LUFS, or less where its peak would pass `peakCeiling`.
void normaliseLoudness(std::vector<float>& w, int rate, double target, float peakCeiling);

}  // namespace sounds
