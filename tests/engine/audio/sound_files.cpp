// Tone synthesis and the two encoders used by the audio tests.
#include "sound_files.h"

#include <lame/lame.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <numbers>
#include <vector>

namespace audio_test {
namespace {

// Rounds the sample count down to whole samples: 0.5 s at 22050 Hz gives 11025, and a length of
// zero gives an empty vector.
std::vector<std::int16_t> tone(float seconds) {
    const auto count = static_cast<std::size_t>(seconds * kSampleRate);
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double phase = 2 * std::numbers::pi * 440.0 * static_cast<double>(i) / kSampleRate;
        // A peak of 8000 is about a quarter of the 16-bit range, so the cast cannot overflow.
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(phase));
    }
    return samples;
}

// Shifts the low byte out first, so the result does not depend on the host's byte order. 22050 is
// 0x5622 and goes out in four bytes as 22 56 00 00. `bytes` may be at most 4, the width of
// `value`.
void writeLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void writeWav(const std::filesystem::path& path, float seconds) {
    const std::vector<std::int16_t> samples = tone(seconds);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of fmt chunk and 8 of
    // data header make 36, plus the samples.
    writeLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    writeLittleEndian(out, 16, 4);  // fmt chunk size
    writeLittleEndian(out, 1, 2);   // PCM
    writeLittleEndian(out, 1, 2);   // mono
    writeLittleEndian(out, kSampleRate, 4);
    writeLittleEndian(out, kSampleRate * 2, 4);  // bytes per second
    writeLittleEndian(out, 2, 2);                // bytes per frame
    writeLittleEndian(out, 16, 2);               // bits per sample
    out.write("data", 4);
    writeLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : samples) {
        writeLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
}

bool writeMp3(const std::filesystem::path& path, float seconds) {
    // The deleter closes the encoder on each return below, early failures included.
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
    if (!lame) return false;
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), 64);
    // Applies the settings made above, so they have to come before it, and encoding after it.
    if (lame_init_params(lame.get()) < 0) return false;

    std::vector<std::int16_t> samples = tone(seconds);
    // The buffer size LAME documents as always enough: 1.25 × samples + 7200.
    std::vector<unsigned char> mp3(samples.size() * 5 / 4 + 7200);
    // The mono tone is passed as both the left and right channel. The result is a byte count, or
    // negative on failure.
    const int encoded = lame_encode_buffer(lame.get(), samples.data(), samples.data(),
                                           static_cast<int>(samples.size()), mp3.data(),
                                           static_cast<int>(mp3.size()));
    if (encoded < 0) return false;
    // LAME holds back samples until a frame is full. The flush writes that remainder straight
    // after the encoded bytes, in the room still left; without it the end of the tone would be
    // missing.
    const int flushed =
        lame_encode_flush(lame.get(), mp3.data() + encoded, static_cast<int>(mp3.size()) - encoded);
    if (flushed < 0) return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(mp3.data()), encoded + flushed);
    return static_cast<bool>(out);
}

}  // namespace audio_test
