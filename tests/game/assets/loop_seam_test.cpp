// Every looping sound, decoded the way the game decodes it, wraps without a gap or a click: the
// decoder trims the encoder's delay and padding, and the end runs into the start.
#include <game/GameHarness.h>
#include <sdl/SdlAudio.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DecodedSound.h"

namespace {

constexpr const char* kLoops[] = {
    "Level1.mp3",          "Level2.mp3",    "Level3.mp3",     "Level4.mp3",    "subLevel.mp3",
    "mainScreen.mp3",      "haldiView.mp3", "mehndiView.mp3", "baratView.mp3", "mandapView.mp3",
    "weddingComplete.mp3", "pourSolid.mp3", "pour.mp3",       "drierRub.mp3",  "Shower.mp3",
};

double rmsDb(const std::vector<float>& w, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += double(w[i]) * w[i];
    return 10 * std::log10(sum / static_cast<double>(count) + 1e-12);
}

class LoopSeam : public ::testing::TestWithParam<const char*> {
protected:
    game_test::GameHarness game;  // the game's search paths
    // The game's mixer and decoder, at the files' own rate: converting a whole chunk to another
    // rate treats its ends as silence, which is no fault of the file.
    engine::SdlAudio audio{{.frequency = 22050}};
};

TEST_P(LoopSeam, WrapsWithoutGapOrClick) {
    const auto [sound, rate] = sound_test::decode(GetParam());
    ASSERT_GT(rate, 0);
    const std::size_t side = static_cast<std::size_t>(rate) * 3 / 10;  // 0.3 s each side
    ASSERT_GT(sound.size(), 4 * side);
    // The last 0.3 s followed by the first 0.3 s: what plays across the wrap.
    std::vector<float> seam(sound.end() - static_cast<long>(side), sound.end());
    seam.insert(seam.end(), sound.begin(), sound.begin() + static_cast<long>(side));

    // No gap: every 20 ms within 100 ms of the wrap is near the quieter of the levels 100-300 ms
    // before and after it, and the 50 ms either side match. An untrimmed stream has 50-80 ms of
    // silence there.
    const std::size_t ms100 = static_cast<std::size_t>(rate) / 10;
    const double floor = std::min(rmsDb(seam, 0, 2 * ms100), rmsDb(seam, side + ms100, 2 * ms100));
    const std::size_t window = static_cast<std::size_t>(rate) / 50;
    for (std::size_t at = side - ms100; at < side + ms100; at += window / 2) {
        EXPECT_GT(rmsDb(seam, at, window), floor - 12)
            << "quiet at " << at << " of " << seam.size();
    }
    const std::size_t half = static_cast<std::size_t>(rate) / 20;
    EXPECT_NEAR(rmsDb(seam, side - half, half), rmsDb(seam, side, half), 6);

    // No click: the step across the wrap is no bigger than the sound's own steps nearby.
    float largestStep = 0;
    for (std::size_t i = 1; i < seam.size(); ++i) {
        if (i != side) largestStep = std::max(largestStep, std::fabs(seam[i] - seam[i - 1]));
    }
    EXPECT_LE(std::fabs(seam[side] - seam[side - 1]), largestStep);
}

std::string withoutExtension(const ::testing::TestParamInfo<const char*>& file) {
    const std::string name = file.param;
    return name.substr(0, name.size() - 4);
}

INSTANTIATE_TEST_SUITE_P(GeneratedLoops, LoopSeam, ::testing::ValuesIn(kLoops), withoutExtension);

}  // namespace
