// Small sound files written at test time: sine tones as 16-bit PCM WAV, or as MP3 through LAME.
#pragma once

#include <filesystem>

namespace audio_test {

constexpr int kSampleRate = 22050;

void writeWav(const std::filesystem::path& path, float seconds);
// False when the encoder failed; the caller skips what needs the file.
bool writeMp3(const std::filesystem::path& path, float seconds);

}  // namespace audio_test
