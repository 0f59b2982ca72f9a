/*
 * Turns a line of text into samples by running outside speech programs and reading back the WAV
 * files they leave. speak tries festival followed by rubberband, then espeak if that gave nothing,
 * and passes the result through trimmed. Failure travels as an empty Wave: a program that cannot
 * start, a non-zero exit status or a file of the wrong format all end that way, and that is what
 * starts the fallback. Temporary files share a base name built from the tag, so calls running at
 * once need different tags.
 */
#include "Voices.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program; passing it on gives the child this process's
// environment.
extern char** environ;

namespace sounds {
namespace {

// Runs the program with its output discarded; true when it exited with status 0.
bool run(std::vector<std::string> args) {
    // These pointers lead into the strings of `args`, which is taken by value so that they are
    // writable and outlive the spawn.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument must be a path to the program, not a
    // bare name.
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// The samples of a 16-bit mono WAV file at the sound rate; empty for anything else.
Wave readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wave w;
    if (bytes.size() < 44 || std::string(bytes.data(), 4) != "RIFF") return w;
    std::uint16_t channels = 0, bits = 0;
    std::uint32_t rate = 0;
    // The first chunk follows the 12 bytes of "RIFF", the size and the form type.
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        std::string id(bytes.data() + pos, 4);
        std::uint32_t len = 0;
        std::memcpy(&len, bytes.data() + pos + 4, 4);
        pos += 8;
        if (id == "fmt " && len >= 16 && pos + 16 <= bytes.size()) {
            std::memcpy(&channels, bytes.data() + pos + 2, 2);
            std::memcpy(&rate, bytes.data() + pos + 4, 4);
            std::memcpy(&bits, bytes.data() + pos + 14, 2);
        } else if (id == "data") {
            // The format chunk has to come before the data; otherwise these are still 0 and the
            // file is refused.
            if (channels != 1 || bits != 16 || rate != kRate) return w;
            // A length larger than what the file holds is cut to the bytes that are there.
            size_t n = std::min<size_t>(len, bytes.size() - pos) / 2;
            for (size_t i = 0; i < n; ++i) {
                std::int16_t s = 0;
                std::memcpy(&s, bytes.data() + pos + 2 * i, 2);
                w.push_back(static_cast<float>(s) / 32768.0f);
            }
            break;
        }
        // Chunks are padded to an even length: one of 5 bytes takes up 6.
        pos += len + (len & 1);
    }
    return w;
}

// Cuts the silence before and after the speech, keeping 30 ms either side, with short fades.
Wave trimmed(Wave w) {
    float peak = 0;
    for (float v : w) peak = std::max(peak, std::fabs(v));
    const float floor = peak * 0.01f;  // -40 dB
    const auto loud = [floor](float v) { return std::fabs(v) > floor; };
    const auto first = std::find_if(w.begin(), w.end(), loud);
    // The comparison is strict, so a wave of zeros has no loud sample and, like an empty one,
    // comes back empty.
    if (first == w.end()) return {};
    // base() of the reverse iterator lies one past the last loud sample, which makes it an
    // exclusive end.
    const auto last = std::find_if(w.rbegin(), w.rend(), loud).base();
    const long margin = kRate * 3 / 100;
    const long from = std::max(0L, static_cast<long>(first - w.begin()) - margin);
    const long to =
        std::min(static_cast<long>(w.size()), static_cast<long>(last - w.begin()) + margin);
    Wave out(w.begin() + from, w.begin() + to);
    // A fade lasts 5 ms, or half of a very short wave, so the two never overlap.
    const size_t fade = std::min(out.size() / 2, static_cast<size_t>(kRate / 200));
    for (size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        out[i] *= g;
        out[out.size() - 1 - i] *= g;
    }
    return out;
}

Wave festival(const Context& ctx, std::string_view text, const std::string& base) {
    const std::string script = base + ".txt", spoken = base + ".wav", shaped = base + ".rb.wav";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // program reads it.
    std::ofstream(script) << text << "\n";
    // The && keeps rubberband from running when there is no speech to shape.
    const bool ok = run({ctx.festival, "-F", std::to_string(kRate), "-eval",
                         "(voice_cmu_us_slt_arctic_hts)", script, "-o", spoken}) &&
                    run({ctx.rubberband, "-q", "-3", "-F", "-p", "3", "-T", "1.1", spoken, shaped});
    Wave w = ok ? readWav(shaped) : Wave{};
    // Removed after failure too; names that were never created do no harm.
    for (const std::string& f : {script, spoken, shaped}) std::remove(f.c_str());
    return w;
}

// The text goes as one argument without a shell, so it needs no quoting and no script file.
Wave espeak(const Context& ctx, std::string_view text, const std::string& base) {
    const std::string spoken = base + ".wav";
    Wave w = run({ctx.espeak, "-v", "en-us+f3", "-s", "150", "-p", "72", "-a", "180", "-w", spoken,
                  std::string(text)})
                 ? readWav(spoken)
                 : Wave{};
    std::remove(spoken.c_str());
    return w;
}

}  // namespace

Wave speak(const Context& ctx, std::string_view text, int tag) {
    const std::string base = ctx.tempDir + "/.voice" + std::to_string(tag);
    Wave w;
    if (!ctx.festival.empty()) w = festival(ctx, text, base);
    // Also reached when festival is set but failed, not only when it is missing.
    if (w.empty() && !ctx.espeak.empty()) w = espeak(ctx, text, base);
    if (w.empty()) {
        std::fprintf(stderr, "assetgen: warning: no voice spoke \"%.*s\"\n",
                     static_cast<int>(text.size()), text.data());
    }
    return trimmed(std::move(w));
}

}  // namespace sounds
