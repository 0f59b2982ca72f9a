// Every voice is understood: an offline speech recogniser, listening for any of the phrases the
// game says (and more praise besides), hears in each file the words it should say. Skips without
// the recogniser.
#include <game/GameHarness.h>
#include <sdl/SdlAudio.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "DecodedSound.h"

extern char** environ;

namespace {

constexpr std::pair<const char*, const char*> kVoices[] = {
    {"awsome.mp3", "awesome"}, {"excellent.mp3", "excellent"}, {"goodjob.mp3", "good job"},
    {"nice.mp3", "nice"},      {"perfect.mp3", "perfect"},     {"weldone.mp3", "well done"},
    {"wow.mp3", "wow"},
};

constexpr const char* kGrammar =
    "#JSGF V1.0;\ngrammar praise;\npublic <praise> = awesome | excellent | good job | nice | "
    "perfect | well done | wow | great job | beautiful | you did it | amazing | fantastic | "
    "super | brilliant | wonderful | very good | good work | nice work | hooray | terrific;\n";

// The spoken lines as the recogniser's dictionary spells them. It has no "haldi", "mehndi" or
// "mandap": those lines are heard without that word (the rest of the line must still pick its
// own); "jewellery" it knows as "jewelry".
constexpr std::pair<const char*, const char*> kLines[] = {
    {"sayHaldiMaker.mp3", "pour the turmeric into the bowl"},
    {"sayHaldiView.mp3", "spread the on the bride"},
    {"sayMehndiSelection.mp3", "choose a design"},
    {"sayMehndiView.mp3", "draw the with the cone"},
    {"sayOrnament.mp3", "choose her jewelry"},
    {"sayMakeUp.mp3", "use every makeup tool"},
    {"sayGirlDressup.mp3", "choose a dress for the bride"},
    {"sayBoyDressup.mp3", "dress up the groom"},
    {"sayMandapDecoration.mp3", "decorate the"},
    {"sayBaratView.mp3", "tap the tools to welcome the groom"},
    {"sayVivah.mp3", "put the garland on the groom"},
    {"sayRingFind.mp3", "get the bowl ready to find the ring"},
    {"sayReception.mp3", "decorate the reception"},
    {"sayPhotoShoot.mp3", "dress them up and take a photo"},
    {"sayRingChoice.mp3", "tap the groom or the bride"},
    {"sayTryAgain.mp3", "try again"},
    {"sayRingCheer.mp3", "hooray well played"},
    {"sayExit.mp3", "do you want to stop playing"},
};

// Every line, and the praise, as alternatives.
std::string linesGrammar() {
    std::string grammar = "#JSGF V1.0;\ngrammar lines;\npublic <line> = great job | well done";
    for (const auto& [file, words] : kLines) grammar += std::string(" | ") + words;
    return grammar + ";\n";
}

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// 16-bit mono PCM, as the recogniser reads it, with 0.3 s of silence either side: it measures the
// background before it listens.
void writeWav(const std::string& path, const sound_test::Decoded& sound) {
    std::ofstream out(path, std::ios::binary);
    const std::vector<float> pad(static_cast<std::size_t>(sound.rate) * 3 / 10, 0.0f);
    std::vector<float> samples = pad;
    samples.insert(samples.end(), sound.samples.begin(), sound.samples.end());
    samples.insert(samples.end(), pad.begin(), pad.end());
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sound.rate);
    out << "RIFF";
    put(out, 36 + bytes, 4);
    out << "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, 1, 2);
    put(out, rate, 4);
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out << "data";
    put(out, bytes, 4);
    for (float s : samples) {
        put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767)), 2);
    }
}

// What the recogniser heard in the file, or "(failed)".
std::string recognise(const std::string& wav, const std::string& grammar, const std::string& out) {
    std::vector<std::string> args = {POCKETSPHINX, "-infile", wav,        "-jsgf",
                                     grammar,      "-logfn",  "/dev/null"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    int status = 0;
    const bool ran = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                     waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                     WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!ran) return "(failed)";
    std::ifstream in(out);
    std::string heard((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!heard.empty() && (heard.back() == '\n' || heard.back() == ' ')) heard.pop_back();
    return heard;
}

// What the recogniser hears in each file, listening for the grammar's phrases.
void expectHeard(std::span<const std::pair<const char*, const char*>> voices,
                 const std::string& grammarText) {
    game_test::GameHarness game;  // the game's search paths and a writable folder
    engine::SdlAudio audio{{.frequency = 16000}};
    const std::string grammar = game.writable + "/voices.jsgf";
    std::ofstream(grammar) << grammarText;
    for (const auto& [file, words] : voices) {
        const sound_test::Decoded sound = sound_test::decode(file);
        ASSERT_EQ(sound.rate, 16000) << file;
        const std::string wav = game.writable + "/voice.wav";
        writeWav(wav, sound);
        EXPECT_EQ(recognise(wav, grammar, game.writable + "/heard.txt"), words) << file;
    }
}

TEST(Voices, EveryPraiseIsRecognised) {
    if (std::string(POCKETSPHINX).empty()) GTEST_SKIP() << "pocketsphinx_continuous not installed";
    expectHeard(kVoices, kGrammar);
}

TEST(Voices, EverySpokenLineIsRecognised) {
    if (std::string(POCKETSPHINX).empty()) GTEST_SKIP() << "pocketsphinx_continuous not installed";
    expectHeard(kLines, linesGrammar());
}

}  // namespace
