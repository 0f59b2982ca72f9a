// Each scene's tune: a raga on its own Sa, a tempo, phrases A and B (four bars each) in a form,
// a lead instrument over a string drone on Sa and Pa (or Ma), and one bar of percussion repeated
// on the General MIDI drum channel standing in for dhol and tabla. Rendered with libfluidsynth.
#include "Music.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

namespace sounds {
namespace {

constexpr int kRest = 99;

struct Note {
    int degree;   // step of the raga from Sa (negative: below; past its size: the next octave)
    int eighths;  // length in eighth notes
};

// General MIDI programs, counted from 0.
enum Program : int {
    Harp = 46,
    Strings = 48,
    Trumpet = 56,
    Flute = 73,
    PanFlute = 75,
    Sitar = 104,
    Shehnai = 111
};

struct Tune {
    int sa;                   // MIDI note of the lead's Sa
    std::array<int, 7> raga;  // semitones above Sa, ascending; unused places left 0
    int drone;  // the drone's second note above Sa: 7 (Pa), or 5 (Ma) or 9 (Dha) without Pa
    int bpm;
    int lead;               // General MIDI program of the melody
    std::string_view form;  // phrases in order: A and B
    std::span<const Note> a, b;
    std::string_view drums;  // one 4/4 bar in sixteenths; see drumKey
};

constexpr int kPhraseEighths = 32;

constexpr int eighths(std::span<const Note> phrase) {
    int total = 0;
    for (const Note& n : phrase) total += n.eighths;
    return total;
}

// D dhol bass, d open low conga, t high bongo, k muted conga, s tambourine, h maracas, . rest.
int drumKey(char c) {
    switch (c) {
        case 'D':
            return 36;
        case 'd':
            return 64;
        case 't':
            return 60;
        case 'k':
            return 62;
        case 's':
            return 54;
        case 'h':
            return 70;
        default:
            return 0;
    }
}

// Bhupali on F sharp, a bright flute.
constexpr Note kBhupaliA[] = {{0, 2}, {1, 2}, {2, 4}, {3, 2}, {2, 2}, {1, 4},
                              {2, 2}, {3, 2}, {4, 2}, {5, 2}, {4, 4}, {3, 4}};
constexpr Note kBhupaliB[] = {{5, 4}, {6, 2}, {5, 2}, {4, 4}, {3, 4},
                              {4, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 8}};
// Yaman on G sharp, shehnai: the sharp Ma leaning on Pa.
constexpr Note kYamanA[] = {{-1, 2}, {1, 2}, {2, 4}, {3, 2}, {4, 6},
                            {3, 2},  {2, 2}, {1, 4}, {2, 2}, {0, 6}};
constexpr Note kYamanB[] = {{4, 2}, {5, 2}, {6, 2}, {7, 6}, {6, 2}, {5, 2},
                            {4, 4}, {3, 2}, {4, 2}, {2, 4}, {1, 4}};
// Kafi on B flat, sitar: short plucked figures.
constexpr Note kKafiA[] = {{0, 1}, {2, 1}, {3, 2}, {2, 1}, {3, 1}, {4, 2}, {3, 2}, {2, 2},
                           {1, 4}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {4, 2}, {3, 4}, {2, 4}};
constexpr Note kKafiB[] = {{7, 2}, {6, 1}, {5, 1}, {4, 2}, {5, 2}, {6, 4},
                           {4, 2}, {3, 2}, {2, 2}, {3, 2}, {1, 4}, {0, 8}};
// Durga on C, pan flute, unhurried.
constexpr Note kDurgaA[] = {{0, 4}, {1, 2}, {2, 2}, {3, 6}, {2, 2}, {4, 4}, {3, 2}, {2, 2}, {1, 8}};
constexpr Note kDurgaB[] = {{3, 2}, {4, 2}, {5, 4}, {4, 2}, {3, 2}, {2, 4}, {3, 4}, {1, 4}, {0, 8}};
// Khamaj on E, shehnai, lilting.
constexpr Note kKhamajA[] = {{2, 3}, {3, 1}, {4, 2}, {5, 2}, {6, 4}, {5, 2},
                             {4, 2}, {3, 4}, {2, 2}, {1, 2}, {2, 8}};
constexpr Note kKhamajB[] = {{7, 4}, {6, 2}, {5, 2}, {4, 2}, {5, 2},
                             {3, 4}, {2, 2}, {3, 2}, {1, 4}, {0, 8}};
// Bilawal on F, shehnai and tambourine: the festive welcome.
constexpr Note kBilawalA[] = {{0, 2}, {2, 2}, {4, 2}, {7, 2}, {6, 2}, {4, 2}, {5, 4},
                              {4, 2}, {3, 2}, {2, 2}, {1, 2}, {2, 4}, {0, 4}};
constexpr Note kBilawalB[] = {{4, 1}, {5, 1}, {6, 2}, {7, 4}, {8, 2}, {7, 2},
                              {6, 4}, {4, 2}, {5, 2}, {3, 4}, {1, 4}, {0, 4}};
// Hamsadhwani on D, sitar, skipping.
constexpr Note kHamsaA[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 4},  {3, 2}, {2, 2},
                            {3, 4}, {2, 1}, {1, 1}, {0, 2}, {-1, 4}, {0, 8}};
constexpr Note kHamsaB[] = {{5, 2}, {4, 2}, {3, 2}, {4, 2}, {5, 4}, {6, 4},
                            {5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 4}, {2, 4}};
// Malkauns on G sharp, a slow flute for the henna.
constexpr Note kMalkaunsA[] = {{0, 6}, {1, 2}, {2, 4}, {3, 4}, {2, 6}, {1, 2}, {0, 8}};
constexpr Note kMalkaunsB[] = {{3, 4}, {4, 4}, {5, 8}, {4, 4}, {3, 2}, {2, 2}, {1, 8}};
// Marwa on E flat for the procession: fast shehnai over a busy dhol.
constexpr Note kBaratA[] = {{0, 1}, {0, 1}, {2, 2}, {3, 2}, {4, 2}, {3, 1}, {4, 1},
                            {5, 2}, {4, 4}, {3, 2}, {2, 2}, {3, 2}, {1, 2}, {0, 8}};
constexpr Note kBaratB[] = {{5, 2}, {5, 2}, {6, 4}, {5, 2}, {4, 2}, {3, 4},
                            {4, 2}, {3, 2}, {2, 2}, {1, 2}, {2, 8}};
// Bhairav on B, a solemn harp for the rites.
constexpr Note kBhairavA[] = {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 8}, {3, 4}, {1, 4}};
constexpr Note kBhairavB[] = {{4, 4}, {5, 4}, {6, 4}, {7, 4}, {5, 8}, {2, 4}, {0, 4}};
// Shankara on A for the finished wedding: a brass band's trumpet over a dancing dhol.
constexpr Note kShankaraA[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 4}, {4, 2}, {3, 2},
                               {2, 4}, {3, 1}, {4, 1}, {5, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 2}};
constexpr Note kShankaraB[] = {{5, 2}, {5, 2}, {6, 2}, {7, 4}, {6, 2}, {5, 2}, {4, 4},
                               {5, 2}, {4, 1}, {3, 1}, {2, 2}, {1, 2}, {2, 2}, {0, 4}};

// clang-format off
constexpr Tune kTunes[kTuneCount] = {
    // Sa, raga, drone, bpm, lead, form, phrases, drum bar
    {66, {0, 2, 4, 7, 9}, 7, 112, Flute, "AABA", kBhupaliA, kBhupaliB, "D..tD.k.d..tD.k."},
    {56, {0, 2, 4, 6, 7, 9, 11}, 7, 100, Shehnai, "AABA", kYamanA, kYamanB, "D.k.t.k.D.k.t.kk"},
    {70, {0, 2, 3, 5, 7, 9, 10}, 7, 118, Sitar, "ABAB", kKafiA, kKafiB, "D.t.k.tkD.t.k.t."},
    {60, {0, 2, 5, 7, 9}, 7, 104, PanFlute, "AABA", kDurgaA, kDurgaB, "D...t.k.D.d.t.k."},
    {64, {0, 2, 4, 5, 7, 9, 10}, 7, 120, Shehnai, "AABA", kKhamajA, kKhamajB, "D.ttD.tkD.ttD.tk"},
    {65, {0, 2, 4, 5, 7, 9, 11}, 7, 126, Shehnai, "AABA", kBilawalA, kBilawalB, "D.sdD.sdD.sdDDsd"},
    {62, {0, 2, 4, 7, 11}, 7, 128, Sitar, "ABAB", kHamsaA, kHamsaB, "D.tkt.tkD.tkt.tk"},
    {56, {0, 3, 5, 8, 10}, 5, 88, Flute, "AABA", kMalkaunsA, kMalkaunsB, "D.......t...k..."},
    {63, {0, 1, 4, 6, 9, 11}, 9, 132, Shehnai, "AABAB", kBaratA, kBaratB, "DhtkDhtkDhDkDhtk"},
    {59, {0, 1, 4, 5, 7, 8, 11}, 7, 84, Harp, "AABA", kBhairavA, kBhairavB, "D.......d...t..."},
    {57, {0, 4, 7, 9, 11}, 7, 126, Trumpet, "AABA", kShankaraA, kShankaraB, "DhsdDhtkDhsdDDsd"},
};
// clang-format on

constexpr bool phrasesAreFourBars() {
    for (const Tune& t : kTunes) {
        if (eighths(t.a) != kPhraseEighths || eighths(t.b) != kPhraseEighths) return false;
    }
    return true;
}
static_assert(phrasesAreFourBars(), "every phrase fills four bars");

int pitch(const Tune& t, int degree) {
    const int size =
        1 + static_cast<int>(std::count_if(t.raga.begin() + 1, t.raga.end(),
                                           [](int semitones) { return semitones > 0; }));
    const int octave = static_cast<int>(std::floor(static_cast<double>(degree) / size));
    const int step = degree - octave * size;
    return t.sa + t.raga[static_cast<std::size_t>(step)] + 12 * octave;
}

enum Channel : int { LeadChannel = 0, DroneChannel = 1, DrumChannel = 9 };

struct Event {
    std::int64_t at;             // sample
    int channel, key, velocity;  // velocity 0: note off
};

// The notes of one cycle, `offset` samples in, `eighth` samples to the eighth note.
void addCycle(const Tune& t, std::int64_t offset, double eighth, std::vector<Event>& events) {
    const auto at = [&](int eighthsIn) {
        return offset + static_cast<std::int64_t>(std::lround(eighthsIn * eighth));
    };
    int pos = 0;
    for (char phrase : t.form) {
        for (const Note& n : phrase == 'A' ? t.a : t.b) {
            if (n.degree != kRest) {
                const int key = pitch(t, n.degree);
                events.push_back({at(pos), LeadChannel, key, 96});
                events.push_back({at(pos + n.eighths) - 1, LeadChannel, key, 0});
            }
            pos += n.eighths;
        }
    }
    // The drone is struck again every two bars, Sa low and the second note above it.
    for (int bar = 0; bar * 8 < pos; bar += 2) {
        for (int key : {t.sa - 24, t.sa - 24 + t.drone, t.sa - 12}) {
            events.push_back({at(bar * 8), DroneChannel, key, 44});
            events.push_back({at(bar * 8 + 16) - 1, DroneChannel, key, 0});
        }
    }
    for (int sixteenth = 0; sixteenth < pos * 2; ++sixteenth) {
        const char hit = t.drums[static_cast<std::size_t>(sixteenth) % t.drums.size()];
        if (drumKey(hit) == 0) continue;
        const std::int64_t start = offset + std::lround(sixteenth * eighth / 2);
        const int velocity = sixteenth % 4 == 0 ? 100 : 72;
        events.push_back({start, DrumChannel, drumKey(hit), velocity});
        events.push_back({start + 1, DrumChannel, drumKey(hit), 0});
    }
}

// The library fills shared tables when its first synthesiser starts and shares sample data
// between synthesisers of one file: starting, loading and closing them one at a time keeps the
// renders that run in parallel apart, and the output the same on every build.
std::mutex& libraryMutex() {
    static std::mutex mutex;
    return mutex;
}

struct SynthDeleter {
    void operator()(fluid_synth_t* s) const {
        std::lock_guard lock(libraryMutex());
        delete_fluid_synth(s);
    }
    void operator()(fluid_settings_t* s) const {
        std::lock_guard lock(libraryMutex());
        delete_fluid_settings(s);
    }
};

}  // namespace

Wave renderTune(const std::string& soundfont, int index, std::string& error) {
    const Tune& t = kTunes[static_cast<std::size_t>(index)];
    int cycleEighths = 0;
    for (char phrase : t.form) cycleEighths += phrase == 'A' ? eighths(t.a) : eighths(t.b);
    // The synthesiser starts notes on its 64-sample blocks: a cycle of whole blocks puts each note
    // of the second cycle on the same spot of its block as in the first, so the two match.
    constexpr double kBlock = 64;
    const auto cycle = static_cast<std::int64_t>(
        kBlock * std::round(cycleEighths * 30.0 * kRate / t.bpm / kBlock));

    std::unique_ptr<fluid_settings_t, SynthDeleter> settings;
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth;
    {
        std::lock_guard lock(libraryMutex());
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setnum(settings.get(), "synth.gain", 0.4);
        synth.reset(new_fluid_synth(settings.get()));
        if (!synth || fluid_synth_sfload(synth.get(), soundfont.c_str(), 1) == FLUID_FAILED) {
            error = "cannot load the soundfont " + soundfont;
            return {};
        }
        fluid_synth_program_change(synth.get(), LeadChannel, t.lead);
        fluid_synth_program_change(synth.get(), DroneChannel, Strings);
    }

    std::vector<Event> events;
    const double eighth = static_cast<double>(cycle) / cycleEighths;
    addCycle(t, 0, eighth, events);
    addCycle(t, cycle, eighth, events);
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& x, const Event& y) { return x.at < y.at; });

    // Only the first cycle's last ten seconds ring on into the second (the longest drone note and
    // the reverb's tail are shorter): rendering starts there, on a block boundary, and drops the
    // notes before.
    constexpr std::int64_t kRing = 3456 * static_cast<std::int64_t>(kBlock);  // 10.03 s
    const std::int64_t start = std::max<std::int64_t>(0, cycle - kRing);
    std::erase_if(events, [start](const Event& e) { return e.at < start; });
    std::vector<float> left(static_cast<std::size_t>(2 * cycle - start)), right(left.size());
    std::int64_t done = start;
    const auto renderTo = [&](std::int64_t until) {
        until = std::min<std::int64_t>(until, 2 * cycle);
        if (until <= done) return;
        const auto at = static_cast<std::size_t>(done - start);
        fluid_synth_write_float(synth.get(), static_cast<int>(until - done), left.data() + at, 0, 1,
                                right.data() + at, 0, 1);
        done = until;
    };
    for (const Event& e : events) {
        renderTo(e.at);
        if (e.velocity > 0)
            fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
        else
            fluid_synth_noteoff(synth.get(), e.channel, e.key);
    }
    renderTo(2 * cycle);

    // The cut falls a thirty-second note before the downbeat, between onsets, so no attack
    // straddles the wrap.
    const auto from = static_cast<std::size_t>(cycle - std::lround(eighth / 4) - start);
    Wave loop(static_cast<std::size_t>(cycle));
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const std::size_t j = from + i;
        loop[i] = (left[j] + right[j]) * 0.5f;
    }
    return loop;
}

}  // namespace sounds
