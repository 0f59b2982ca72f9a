// Every scene has its own tune: the pitch-class profiles of any two loops, measured on the
// decoded sound, are less alike than 0.8 (cosine similarity).
#include <game/GameHarness.h>
#include <sdl/SdlAudio.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "DecodedSound.h"

namespace {

// The test fills its vector of profiles in this order, so index i in a failure message names the
// file behind profile i.
constexpr const char* kTunes[] = {
    "Level1.mp3",    "Level2.mp3",     "Level3.mp3",          "Level4.mp3",
    "subLevel.mp3",  "mainScreen.mp3", "haldiView.mp3",       "mehndiView.mp3",
    "baratView.mp3", "mandapView.mp3", "weddingComplete.mp3",
};

using Profile = std::array<double, 12>;

// Energy per pitch class: Goertzel filters on the notes G2..G6 over Hann-windowed frames.
Profile pitchClasses(const sound_test::Decoded& sound) {
    // At 22050 Hz a frame lasts about 0.37 s and resolves about 2.7 Hz. The semitone above G2 is
    // 5.8 Hz away, just past the first null of the Hann window, so a shorter frame would blur the
    // low notes together.
    constexpr std::size_t kFrame = 8192;
    std::vector<double> window(kFrame);
    for (std::size_t i = 0; i < kFrame; ++i) {
        window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kFrame);
    }
    Profile profile{};
    // Frames do not overlap, and a tail shorter than a frame is dropped.
    for (std::size_t at = 0; at + kFrame <= sound.samples.size(); at += kFrame) {
        for (int note = 43; note <= 91; ++note) {
            // MIDI numbering, where 69 is A4 at 440 Hz: note 43 gives 98 Hz and note 91 gives 1568
            // Hz.
            const double freq = 440.0 * std::pow(2.0, (note - 69) / 12.0);
            const double coeff = 2 * std::cos(2 * std::numbers::pi * freq / sound.rate);
            double s1 = 0, s2 = 0;
            for (std::size_t i = 0; i < kFrame; ++i) {
                const double s0 = sound.samples[at + i] * window[i] + coeff * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            // The squared magnitude of the filter's output. Octaves fold together: notes 43 and 55
            // both add to entry 7.
            profile[static_cast<std::size_t>(note % 12)] += s1 * s1 + s2 * s2 - coeff * s1 * s2;
        }
    }
    return profile;
}

double cosine(const Profile& a, const Profile& b) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    // Dividing by both lengths cancels loudness and duration. An all-zero profile gives NaN, which
    // fails the test's less-than check.
    return ab / std::sqrt(aa * bb);
}

TEST(DistinctTunes, NoTwoScenesShareAPitchProfile) {
    game_test::GameHarness game;  // the game's search paths
    engine::SdlAudio audio{{.frequency = 22050}};
    std::vector<Profile> profiles;
    for (const char* file : kTunes) {
        const sound_test::Decoded sound = sound_test::decode(file);
        // Fatal, so a short or empty decode never reaches the profile; what passes has at least 80
        // full frames.
        ASSERT_GT(sound.samples.size(), 30u * 22050) << file << " is under 30 s";
        EXPECT_LT(sound.samples.size(), 60u * 22050) << file << " is over 60 s";
        profiles.push_back(pitchClasses(sound));
    }
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        for (std::size_t j = i + 1; j < profiles.size(); ++j) {
            EXPECT_LT(cosine(profiles[i], profiles[j]), 0.8) << kTunes[i] << " and " << kTunes[j];
        }
    }
}

}  // namespace
