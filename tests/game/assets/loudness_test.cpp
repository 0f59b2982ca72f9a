// The generated sounds sit at their kind's loudness: voices over effects over music, each kind
// within a few LU of its level (transients a little under it, where the peak ceiling holds them).
#include <game/GameHarness.h>
#include <sdl/SdlAudio.h>

#include <Loudness.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "DecodedSound.h"

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kVoices = {"awsome.mp3",  "excellent.mp3", "goodjob.mp3", "nice.mp3",
                                       "perfect.mp3", "weldone.mp3",   "wow.mp3"};
const std::set<std::string> kMusic = {"Level1.mp3",     "Level2.mp3",         "Level3.mp3",
                                      "Level4.mp3",     "subLevel.mp3",       "mainScreen.mp3",
                                      "haldiView.mp3",  "mehndiView.mp3",     "baratView.mp3",
                                      "mandapView.mp3", "weddingComplete.mp3"};

struct Band {
    double low, high;  // LUFS
};

TEST(Loudness, EveryKindAtItsOwnLevel) {
    game_test::GameHarness game;  // the game's search paths
    engine::SdlAudio audio{{.frequency = 22050}};
    std::ifstream list(fs::path(GAME_TEST_ASSET_ROOT) / "catalogue.txt");
    int sounds = 0;
    for (std::string line; std::getline(list, line);) {
        if (!line.ends_with(".mp3")) continue;
        const std::string file = fs::path(line).filename().string();
        const bool voice = kVoices.contains(file) || file.starts_with("say");  // praise, lines
        const Band band = voice                   ? Band{-19, -15}
                          : kMusic.contains(file) ? Band{-24, -19}
                                                  : Band{-24, -17};
        const sound_test::Decoded sound = sound_test::decode(file);
        const double level = sounds::loudness(sound.samples, sound.rate);
        EXPECT_GE(level, band.low) << file;
        EXPECT_LE(level, band.high) << file;
        ++sounds;
    }
    EXPECT_GT(sounds, 30);
}

}  // namespace
