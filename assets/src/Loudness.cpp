/*
 * Measures how loud a mono sound is and scales it towards a target. Samples pass through two
 * filters in series and are squared, overlapping blocks average the squares, and two gating passes
 * drop quiet blocks before the final mean becomes LUFS. Normalising measures first, then applies
 * one gain to the whole sound.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sounds {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kSilence = -70;

// The delays z1 and z2 carry over from sample to sample, so each signal needs its own instance,
// fed in order. The output formula has no a0 because normalised() has already divided it out.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double operator()(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

// The head's high shelf (+4 dB above about 1.7 kHz).
Biquad shelf(int rate) {
    const double a = std::pow(10.0, 3.999843853973347 / 40), w = 2 * kPi * 1681.974450955533 / rate;
    const double c = std::cos(w), alpha = std::sin(w) / (2 * 0.7071752369554196),
                 r = 2 * std::sqrt(a) * alpha;
    return normalised(a * ((a + 1) + (a - 1) * c + r), -2 * a * ((a - 1) + (a + 1) * c),
                      a * ((a + 1) + (a - 1) * c - r), (a + 1) - (a - 1) * c + r,
                      2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - r);
}

// The low cut below about 38 Hz.
Biquad lowCut(int rate) {
    const double w = 2 * kPi * 38.13547087602444 / rate;
    const double c = std::cos(w), alpha = std::sin(w) / (2 * 0.5003270373238773);
    return normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

double lufs(double meanSquare) {
    // The floor keeps log10 away from zero: a mean of 0 reads as -120.691, far below the silence
    // gate.
    return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-12));
}

}  // namespace

double loudness(const std::vector<float>& w, int rate) {
    if (w.empty()) return kSilence;
    Biquad s = shelf(rate), h = lowCut(rate);
    std::vector<double> squared(w.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        const double y = h(s(w[i]));
        squared[i] = y * y;
    }
    // At 48000 Hz a block is 19200 samples and the hop 4800, so neighbours overlap by three
    // quarters.
    const std::size_t block =
                          std::min<std::size_t>(w.size(), static_cast<std::size_t>(rate) * 4 / 10),
                      hop = block / 4;
    std::vector<double> blocks;
    // A block under four samples has a hop of 0; stepping by at least 1 lets the loop end.
    for (std::size_t at = 0; at + block <= w.size(); at += std::max<std::size_t>(hop, 1)) {
        double sum = 0;
        for (std::size_t i = at; i < at + block; ++i) sum += squared[i];
        blocks.push_back(sum / static_cast<double>(block));
    }
    // Gates: blocks under -70 LUFS are silence; then those 10 LU under the rest's loudness.
    const auto gatedMean = [&blocks](double gate) {
        double sum = 0;
        int n = 0;
        for (double z : blocks) {
            if (lufs(z) > gate) {
                sum += z;
                ++n;
            }
        }
        return n == 0 ? 0.0 : sum / n;
    };
    const double ungated = gatedMean(kSilence);
    if (ungated <= 0) return kSilence;
    return lufs(gatedMean(lufs(ungated) - 10));
}

void normaliseLoudness(std::vector<float>& w, int rate, double target, float peakCeiling) {
    float peak = 0;
    for (float v : w) peak = std::max(peak, std::fabs(v));
    const double level = loudness(w, rate);
    if (peak <= 0 || level <= kSilence) return;
    // For a target of -16 and a level of -22 the gain is about 2, but a peak of 0.8 under a
    // ceiling of 0.9 limits it to 1.125.
    const double gain = std::min(std::pow(10.0, (target - level) / 20), double(peakCeiling / peak));
    for (float& v : w) v = static_cast<float>(v * gain);
}

}  // namespace sounds
