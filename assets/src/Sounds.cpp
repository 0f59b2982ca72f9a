// Sound synthesis: effects from noise, plucked strings, bells and drums; the scenes' tunes from a
// soundfont, or without one a tanpura drone, a dhol beat and a raga-flavoured walk; praise voices
// spoken (see Voices).
#include "Sounds.h"

#include "Loudness.h"
#include "Music.h"
#include "Voices.h"

#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace sounds {

namespace {

// Each row of the sound table binds a file name to a synth function and a variant number. Calling
// render runs that function to get a mono float wave and then brings it to the loudness of its
// kind; writeMp3 encodes a wave wholly in memory before it opens the output file. Most synths
// layer short instrument notes into a wave of fixed length with mixIn and scale the sum at the
// end, while loops wrap or crossfade their tails into the start. Voice and tune variants index
// fixed tables without a check, so rows and tables must stay in step. Random numbers come from
// generators local to each call, so no sound depends on which others were rendered before it.
constexpr double kTau = 6.283185307179586;
constexpr double kDt = 1.0 / kRate;

// Rounds to the nearest sample, so 0.12 s gives 2646. The result is unsigned, so seconds must not
// be negative.
size_t samples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}

// A 32-bit xorshift generator. A state of zero would stay zero for good, which is why most users
// seed it with `seed | 1`; that also means an even seed and the odd one after it, such as 92 and
// 93, give the same noise.
struct Rng {
    std::uint32_t s;
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // Divides by 2^32, so the result stays below 1 and a cast such as `uniform() * 8` gives at
    // most 7.
    double uniform() { return static_cast<double>(next()) / 4294967296.0; }
    double noise() { return uniform() * 2 - 1; }
};

// RBJ biquad filters.
struct Biquad {
    // The defaults pass the input through unchanged. z1 and z2 are the filter's memory between
    // samples, so a copied filter carries its own history and one filter must not be shared
    // between two sounds.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    static Biquad make(int kind, double freq, double q) {
        double w = kTau * freq / kRate, cw = std::cos(w), sw = std::sin(w), alpha = sw / (2 * q);
        Biquad f;
        double a0 = 1 + alpha;
        if (kind == 0) {  // low-pass
            f.b0 = (1 - cw) / 2;
            f.b1 = 1 - cw;
            f.b2 = (1 - cw) / 2;
        } else if (kind == 1) {  // high-pass
            f.b0 = (1 + cw) / 2;
            f.b1 = -(1 + cw);
            f.b2 = (1 + cw) / 2;
        } else {  // band-pass, peak gain 1
            f.b0 = alpha;
            f.b1 = 0;
            f.b2 = -alpha;
        }
        // The feedback terms are the same for all three kinds; only the b terms above differ.
        // Everything is then divided by a0, so the per-sample step needs no division.
        f.a1 = -2 * cw;
        f.a2 = 1 - alpha;
        f.b0 /= a0;
        f.b1 /= a0;
        f.b2 /= a0;
        f.a1 /= a0;
        f.a2 /= a0;
        return f;
    }
    double operator()(double x) {
        // The order matters: y uses the old z1, the new z1 takes the z2 left by the previous
        // sample, and only then is z2 replaced.
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};
Biquad lowPass(double f, double q = 0.707) {
    return Biquad::make(0, f, q);
}
Biquad highPass(double f, double q = 0.707) {
    return Biquad::make(1, f, q);
}
Biquad bandPass(double f, double q) {
    return Biquad::make(2, f, q);
}

// Adds src into dst at time t (seconds); with wrap the tail folds back to the start (loops).
void mixIn(Wave& dst, const Wave& src, double t, double gain, bool wrap = false) {
    size_t at = samples(t);
    // Sums are not clipped here and can pass 1, so callers scale the finished wave. Without wrap,
    // whatever runs past the end is dropped; with it, the modulo folds even a source longer than
    // dst back in as often as needed.
    for (size_t i = 0; i < src.size(); ++i) {
        size_t j = at + i;
        if (j >= dst.size()) {
            if (!wrap) break;
            j %= dst.size();
        }
        dst[j] += static_cast<float>(src[i] * gain);
    }
}

// A loop from a sound `overlap` seconds longer than the loop: the extra tail is faded into the
// start, so the end runs on into the beginning wherever a filter or noise left off.
Wave seamless(Wave w, double overlap) {
    size_t n = samples(overlap);
    // A sound too short to hold the two stretches of the crossfade apart comes back unchanged, at
    // its full length.
    if (w.size() <= 2 * n) return w;
    size_t loop = w.size() - n;
    for (size_t i = 0; i < n; ++i) {
        // The start fades in by a sine while the tail fades out by a cosine. Their squares add up
        // to 1, which keeps the level of unrelated noise steady through the fade. At i = 0 the
        // result is almost purely w[loop], the sample that followed w[loop - 1], and that one is
        // now the last. A 2.1 s sound with 0.1 s overlap keeps 44100 of its 46305 samples, exactly
        // 2 s.
        double t = (static_cast<double>(i) + 0.5) / static_cast<double>(n);
        w[i] = static_cast<float>(w[i] * std::sin(t * kTau / 4) +
                                  w[loop + i] * std::cos(t * kTau / 4));
    }
    w.resize(loop);
    return w;
}

void normalise(Wave& w, double peak) {
    float m = 0;
    for (float v : w) m = std::max(m, std::fabs(v));
    // Silence or an empty wave is left alone, since there is no peak to divide by.
    if (m <= 0) return;
    float g = static_cast<float>(peak) / m;
    for (float& v : w) v *= g;
}

void fadeEdges(Wave& w, double in, double out) {
    // Each fade is capped at the length of the wave. A length of 0 skips its loop, so the division
    // by ni or no never meets zero. The outermost sample of a fade becomes exactly 0, which avoids
    // a click at that edge.
    size_t ni = std::min(w.size(), samples(in)), no = std::min(w.size(), samples(out));
    for (size_t i = 0; i < ni; ++i) w[i] *= static_cast<float>(i) / static_cast<float>(ni);
    for (size_t i = 0; i < no; ++i)
        w[w.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(no);
}

// Equal temperament around note 69 at 440 Hz: 12 notes up doubles the frequency, so 81 gives 880.
// Fractions of a note work too.
double midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12);
}

// --- Instruments

Wave pluck(double freq, double dur, std::uint32_t seed, double damp = 0.996, double bright = 0.5) {
    Wave w(samples(dur));
    // A plucked string as a ring of noise that is replayed and softened on each pass; the ring's
    // length sets the pitch. It is a whole number of samples, so the pitch only comes near freq:
    // 440 Hz gives 22050 / 440 = 50.1, cut to 50. At least 2 are kept so that each sample has a
    // neighbour.
    size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / freq));
    std::vector<double> buf(period);
    Rng rng{seed | 1};
    for (double& v : buf) v = rng.noise();
    size_t idx = 0;
    double prev = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        double cur = buf[idx];
        double nxt = buf[(idx + 1) % period];
        // Averaging with the next sample dulls the high partials a little on every pass, and damp
        // below 1 makes the whole string die away. The nearer bright is to 1, the less is averaged
        // and the longer the highs last.
        double avg = damp * (bright * cur + (1 - bright) * (cur + nxt) * 0.5);
        // A little buzz on the bridge gives the sitar-like jawari colour.
        double out = cur + 0.15 * (cur * cur * cur - prev);
        prev = cur;
        // The ring gets the averaged value and not the buzzed output, so the buzz colours the
        // sound without building up in the loop.
        buf[idx] = avg;
        idx = (idx + 1) % period;
        w[i] = static_cast<float>(out * 0.5);
    }
    // The ring starts on raw noise and the note is cut while it may still sound, so both ends need
    // a short fade against clicks.
    fadeEdges(w, 0.002, 0.03);
    return w;
}

Wave flute(double freq, double dur, std::uint32_t seed) {
    Wave w(samples(dur));
    Rng rng{seed | 1};
    Biquad breath = bandPass(freq * 2, 2);
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = static_cast<double>(i) * kDt;
        // Attack of 50 ms and release of 80 ms, multiplied so that notes shorter than both
        // together still begin at zero and end near it.
        double env = std::min(1.0, t / 0.05) * std::min(1.0, (dur - t) / 0.08);
        double vib = 1 + 0.006 * std::sin(kTau * 5.2 * t) * std::min(1.0, t / 0.3);
        // The phase is summed up sample by sample, since the vibrato keeps changing the frequency;
        // computing it as frequency times t would make the pitch swing wider as the note goes on.
        // The vibrato itself grows in over the first 0.3 s.
        phase += kTau * freq * vib * kDt;
        double s = std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
        s += 0.12 * breath(rng.noise());
        w[i] = static_cast<float>(s * env * 0.4);
    }
    return w;
}

// The step correction of a band-limited sawtooth at `t` (0..1 through the cycle), advancing `dt`
// a sample: it rounds off the drop so no harmonic folds back past half the rate.
double polyBlep(double t, double dt) {
    // Just after the drop the correction climbs from -1 to 0. The caller subtracts it, so at t = 0
    // the sawtooth's -1 becomes 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    // Just before the drop it climbs from 0 to 1, which brings the sawtooth's top value of 1 down
    // to 0 as well. Both sides thus meet in the middle instead of jumping.
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

Wave shehnai(double freq, double dur, std::uint32_t seed) {
    Wave w(samples(dur));
    Biquad body = lowPass(freq * 5, 0.9);
    Rng rng{seed | 1};
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = static_cast<double>(i) * kDt;
        double env = std::min(1.0, t / 0.04) * std::min(1.0, (dur - t) / 0.06);
        double vib = 1 + 0.01 * std::sin(kTau * 6 * t) * std::min(1.0, t / 0.2);
        phase += kTau * freq * vib * kDt;
        double cycle = std::fmod(phase / kTau, 1.0);
        // The step passed on includes the vibrato, so the corrected stretch is one sample wide on
        // each side of the drop at the pitch of that moment.
        double saw = cycle * 2 - 1 - polyBlep(cycle, freq * vib * kDt);
        double s = body(saw + 0.02 * rng.noise());
        w[i] = static_cast<float>(s * env * 0.35);
    }
    return w;
}

// Frequency modulation: a second sine at 1.41 times the pitch bends the phase of the first. As the
// ratio is not a whole number, the partials are not harmonic and sound like metal. The bending
// fades by exp(-3t), so the strike is bright and the ring purer. The level falls to exp(-4), about
// 2 %, at the end of dur whatever its length, so no closing fade is applied.
Wave bellTone(double freq, double dur, double index = 2.5) {
    Wave w(samples(dur));
    for (size_t i = 0; i < w.size(); ++i) {
        double t = static_cast<double>(i) * kDt;
        double env = std::exp(-t * 4.0 / dur) * std::min(1.0, t / 0.002);
        double mod = index * std::exp(-t * 3) * std::sin(kTau * freq * 1.41 * t);
        w[i] = static_cast<float>(std::sin(kTau * freq * t + mod) * env * 0.5);
    }
    return w;
}

Wave dhol(bool bass, std::uint32_t seed) {
    double dur = bass ? 0.38 : 0.16;
    Wave w(samples(dur));
    Rng rng{seed | 1};
    Biquad slap = bandPass(bass ? 180 : 1800, bass ? 1.5 : 1.2);
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = static_cast<double>(i) * kDt;
        if (bass) {
            // The pitch falls from 125 Hz at the strike towards 55 Hz, and is about 67 Hz after
            // 0.1 s. The noise of the stroke dies much faster than the tone, exp(-40t) against
            // exp(-9t).
            double f = 55 + 70 * std::exp(-t * 18);
            phase += kTau * f * kDt;
            double s =
                std::sin(phase) * std::exp(-t * 9) + 0.4 * slap(rng.noise()) * std::exp(-t * 40);
            w[i] = static_cast<float>(s * 0.9);
        } else {
            // The slap stays at 420 Hz and is mostly filtered noise.
            phase += kTau * 420 * kDt;
            double s =
                0.5 * std::sin(phase) * std::exp(-t * 30) + slap(rng.noise()) * std::exp(-t * 28);
            w[i] = static_cast<float>(s * 0.7);
        }
    }
    return w;
}

// Takes the filter by value, so every call starts from the caller's fresh state. The envelope gets
// the time and the full duration, so it can either keep its own pace or stretch to the length of
// the sound.
Wave noiseShaped(double dur, std::uint32_t seed, Biquad f, double (*env)(double t, double dur)) {
    Wave w(samples(dur));
    Rng rng{seed | 1};
    for (size_t i = 0; i < w.size(); ++i) {
        double t = static_cast<double>(i) * kDt;
        w[i] = static_cast<float>(f(rng.noise()) * env(t, dur));
    }
    return w;
}

// --- Effects

Wave tap(const Context&, int) {
    Wave w(samples(0.12));
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = static_cast<double>(i) * kDt;
        // The pitch rises from 700 to 1600 Hz in the first 30 ms and then holds, while the level
        // is already falling.
        phase += kTau * (700 + 900 * std::min(1.0, t / 0.03)) * kDt;
        w[i] = static_cast<float>(std::sin(phase) * std::exp(-t * 38));
    }
    normalise(w, 0.8);
    return w;
}

Wave buttonBlip(const Context&, int) {
    Wave w(samples(0.35));
    mixIn(w, bellTone(midi(88), 0.25, 1.2), 0, 0.7);
    // The second note is a fifth (7 semitones) higher and ends at 0.33 s, inside the 0.35 s wave;
    // mixIn would cut it off otherwise.
    mixIn(w, bellTone(midi(95), 0.25, 1.2), 0.08, 0.7);
    normalise(w, 0.8);
    return w;
}

Wave chimes(const Context&, int v) {
    static constexpr std::array<std::array<int, 5>, 4> kRuns = {{
        {{84, 88, 91, 96, 100}},
        {{96, 91, 88, 84, 91}},
        {{86, 89, 93, 98, 101}},
        {{81, 86, 88, 93, 98}},
    }};
    Wave w(samples(1.1));
    // Clamped, so a variant outside 1 to 4 takes the nearest run instead of reading past the
    // table.
    const auto& run = kRuns[static_cast<size_t>(std::clamp(v, 1, 4) - 1)];
    for (size_t i = 0; i < run.size(); ++i)
        mixIn(w, bellTone(midi(run[i]), 0.6, 2.0), 0.07 * static_cast<double>(i), 0.6);
    // This seed has no `| 1`, so v must not be 0, which would leave the generator stuck at zero.
    // The table passes 1 to 4, and so does the fallback in spoken.
    Rng rng{static_cast<std::uint32_t>(v * 977)};
    for (int i = 0; i < 8; ++i)
        mixIn(w, bellTone(midi(100 + static_cast<int>(rng.uniform() * 8)), 0.2, 0.5),
              0.1 + rng.uniform() * 0.6, 0.2);
    normalise(w, 0.75);
    return w;
}

Wave fanfare(const Context&, int) {
    Wave w(samples(2.6));
    // A rising D major line with a note every 0.14 s. The last note starts at 0.84 s and is held
    // for 1.2 s.
    const int notes[] = {62, 66, 69, 74, 76, 78, 81};
    for (size_t i = 0; i < std::size(notes); ++i)
        mixIn(w,
              shehnai(midi(notes[i]), i + 1 == std::size(notes) ? 1.2 : 0.2,
                      7 + static_cast<std::uint32_t>(i)),
              0.14 * static_cast<double>(i), 0.8);
    for (int i = 0; i < 6; ++i)
        mixIn(w, dhol(i % 2 == 0, 91 + static_cast<std::uint32_t>(i)), 0.14 * i, 0.6);
    // The closing bass stroke falls at 7 x 0.14 s, one step after the last note began.
    mixIn(w, dhol(true, 5), 0.98, 0.9);
    for (int i = 0; i < 10; ++i)
        mixIn(w, bellTone(midi(93 + (i * 5) % 12), 0.5, 1.5), 1.0 + 0.08 * i, 0.3);
    normalise(w, 0.85);
    return w;
}

double envSwish(double t, double) {
    // Swells three times a second between 0 and 1. The offset of -1.5 makes it start at about
    // 0.001, so it needs no attack; the first two peaks come near 0.16 and 0.50 s.
    return 0.5 + 0.5 * std::sin(kTau * 3 * t - 1.5);
}
double envRub(double t, double) {
    // The absolute value turns 3.5 cycles into 7 strokes a second, so 0.7 s holds almost five. The
    // power of 1.5 narrows each stroke.
    return std::pow(std::fabs(std::sin(kTau * 3.5 * t)), 1.5);
}
double envFlat(double, double) {
    return 1.0;
}
double envDecay(double t, double dur) {
    // Falls to exp(-6), about 0.25 %, at the end of any duration.
    return std::exp(-t * 6 / dur);
}

Wave stir(const Context&, int) {
    Wave w = noiseShaped(0.65, 11, bandPass(900, 0.8), envSwish);
    // The two clinks at 0.18 and 0.48 s sit close to the peaks of envSwish, so they move with the
    // stirring; a change of its rate would part them.
    mixIn(w, bellTone(1450, 0.12, 0.8), 0.18, 0.25);
    mixIn(w, bellTone(1320, 0.12, 0.8), 0.48, 0.2);
    fadeEdges(w, 0.02, 0.08);
    normalise(w, 0.7);
    return w;
}

Wave sand(const Context&, int) {
    Wave w(samples(2.1));
    Rng rng{21};
    Biquad f = bandPass(4200, 0.7);
    for (size_t i = 0; i < w.size(); ++i) {
        // About 8 % of the samples are loud grains, up to 3, over a quiet bed of up to 0.4. The
        // band-pass then smears each grain over its neighbours.
        double grain = rng.uniform() < 0.08 ? rng.noise() * 3 : rng.noise() * 0.4;
        w[i] = static_cast<float>(f(grain));
    }
    w = seamless(std::move(w), 0.1);
    normalise(w, 0.55);
    return w;
}

Wave waterPour(const Context&, int) {
    Wave w = noiseShaped(2.1, 31, lowPass(1400, 0.9), envFlat);
    Rng rng{33};
    for (int i = 0; i < 40; ++i) {
        // The last bubble can start just before 1.9 s and lasts 0.06 s, so it ends by 1.96 s. That
        // is before the tail from 2.0 s on, which seamless folds into the start, so no bubble is
        // heard twice.
        double t0 = rng.uniform() * 1.9, f0 = 300 + rng.uniform() * 500;
        Wave b(samples(0.06));
        double phase = 0;
        for (size_t k = 0; k < b.size(); ++k) {
            double t = static_cast<double>(k) * kDt;
            // Each bubble's pitch rises as it fades, to 1.72 times f0 at 0.06 s.
            phase += kTau * f0 * (1 + t * 12) * kDt;
            b[k] = static_cast<float>(std::sin(phase) * std::exp(-t * 50));
        }
        mixIn(w, b, t0, 0.35, true);
    }
    w = seamless(std::move(w), 0.1);
    normalise(w, 0.6);
    return w;
}

Wave putDown(const Context&, int) {
    Wave w(samples(0.35));
    for (size_t i = 0; i < w.size(); ++i) {
        double t = static_cast<double>(i) * kDt;
        // Partials at about 2.8 and 5.4 times the lowest one, so the sound is a knock and not a
        // musical note. Every sine starts at 0, so there is no click at the front.
        w[i] = static_cast<float>((std::sin(kTau * 320 * t) + 0.5 * std::sin(kTau * 910 * t) +
                                   0.25 * std::sin(kTau * 1730 * t)) *
                                  std::exp(-t * 16));
    }
    normalise(w, 0.75);
    return w;
}

Wave spread(const Context&, int) {
    Wave w(samples(0.7));
    Rng rng{41};
    Biquad sweep = lowPass(500, 3);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = static_cast<double>(i) * kDt;
        // Computing new coefficients for each sample would be wasteful, so they change every 256
        // samples, about 12 ms. The filter's memory is carried into the new one; starting it from
        // zero each time would click.
        if (i % 256 == 0) {  // the squelch opens up as the paste is pushed along
            Biquad next = lowPass(500 + 1500 * t / 0.7, 3);
            next.z1 = sweep.z1;
            next.z2 = sweep.z2;
            sweep = next;
        }
        double env = std::min(1.0, t / 0.1) * std::min(1.0, (0.7 - t) / 0.2);
        w[i] = static_cast<float>(sweep(rng.noise()) * env);
    }
    normalise(w, 0.6);
    return w;
}

Wave towelRub(const Context&, int) {
    Wave w = noiseShaped(0.7, 51, bandPass(2200, 0.9), envRub);
    fadeEdges(w, 0.01, 0.1);
    normalise(w, 0.6);
    return w;
}

Wave drier(const Context&, int) {
    Wave w(samples(2.1));
    Rng rng{61};
    Biquad air = bandPass(1500, 0.5);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = static_cast<double>(i) * kDt;
        // The hums make whole numbers of cycles in the 2 s loop that seamless leaves (240, 480 and
        // 720), so the folded tail is in phase with the start. Another loop length or pitch would
        // have to keep that.
        double hum = 0.3 * std::sin(kTau * 120 * t) + 0.15 * std::sin(kTau * 240 * t) +
                     0.08 * std::sin(kTau * 360 * t);
        w[i] = static_cast<float>(hum + air(rng.noise()) * 1.2);
    }
    w = seamless(std::move(w), 0.1);
    normalise(w, 0.5);
    return w;
}

Wave dab(const Context&, int) {
    Wave w(samples(0.38));
    Wave pat = noiseShaped(0.1, 71, lowPass(700, 1), envDecay);
    mixIn(w, pat, 0, 1);
    // The same pat again, softer; both fit, as the second ends at 0.27 s.
    mixIn(w, pat, 0.17, 0.8);
    normalise(w, 0.65);
    return w;
}

Wave shower(const Context&, int) {
    Wave w = noiseShaped(2.1, 81, highPass(2500, 0.7), envFlat);
    // Drops start before 1.95 s and last 0.04 s, so they end ahead of the tail that is folded in
    // from 2.0 s.
    Rng rng{83};
    for (int i = 0; i < 60; ++i)
        mixIn(w, bellTone(2500 + rng.uniform() * 2500, 0.04, 0.3), rng.uniform() * 1.95, 0.25,
              true);
    w = seamless(std::move(w), 0.1);
    normalise(w, 0.5);
    return w;
}

Wave shimmer(const Context&, int) {
    Wave w(samples(1.4));
    // Steps of 7 semitones folded into two octaves. Since 7 and 24 share no factor, the 14 notes
    // are all different: 79, 86, 93, 100, 83 and so on.
    for (int i = 0; i < 14; ++i)
        mixIn(w, bellTone(midi(79 + (i * 7) % 24), 0.5, 1.8), 0.06 * i, 0.45);
    normalise(w, 0.7);
    return w;
}

Wave snip(const Context&, int) {
    Wave w(samples(0.4));
    Wave click = noiseShaped(0.05, 91, bandPass(6000, 1.5), envDecay);
    mixIn(w, click, 0.0, 1);
    mixIn(w, bellTone(3100, 0.08, 0.4), 0.0, 0.4);
    mixIn(w, click, 0.16, 0.9);
    mixIn(w, bellTone(3300, 0.08, 0.4), 0.16, 0.4);
    normalise(w, 0.7);
    return w;
}

Wave shutter(const Context&, int) {
    Wave w(samples(0.5));
    Wave click = noiseShaped(0.03, 101, bandPass(3500, 1), envDecay);
    mixIn(w, click, 0, 1);
    // The whirr runs from 0.05 to 0.23 s and so fills the gap between the two clicks.
    mixIn(w, noiseShaped(0.18, 103, bandPass(900, 2), envSwish), 0.05, 0.3);
    mixIn(w, click, 0.24, 0.8);
    normalise(w, 0.75);
    return w;
}

// --- Voices

constexpr std::array<const char*, 7> kPraise = {"Awesome!", "Excellent!", "Good job!", "Nice!",
                                                "Perfect!", "Well done!", "Wow!"};

// The line in the praise voice; a chime where no voice program worked. `tag` keeps the lines'
// temporary files apart.
Wave spoken(const Context& ctx, const char* text, int tag) {
    Wave w = speak(ctx, text, tag);
    // An empty wave means no speech was made. The remainder keeps the fallback within the four
    // chimes: tag 10 gives 10 % 4 + 1 = 3.
    return w.empty() ? chimes(ctx, tag % 4 + 1) : w;
}

Wave praise(const Context& ctx, int v) {
    return spoken(ctx, kPraise[static_cast<size_t>(v)], v);
}

// What each activity asks for, said once when it first opens; in sayings order (the entries'
// variants), spoken by the praise voice.
constexpr std::array<const char*, 14> kInstructions = {
    "Pour the turmeric into the bowl!",
    "Spread the haldi on the bride!",
    "Choose a mehndi design!",
    "Draw the mehndi with the cone!",
    "Choose her jewellery!",
    "Use every makeup tool!",
    "Choose a dress for the bride!",
    "Dress up the groom!",
    "Decorate the mandap!",
    "Tap the tools to welcome the groom!",
    "Put the garland on the groom!",
    "Get the bowl ready to find the ring!",
    "Decorate the reception!",
    "Dress them up and take a photo!",
};

Wave instruction(const Context& ctx, int v) {
    // Praise uses tags 0 to 6, so the instructions take 7 to 20. Building on the array size keeps
    // the ranges apart when a praise line is added.
    const int tag = static_cast<int>(kPraise.size()) + v;  // after the praise's temp files
    return spoken(ctx, kInstructions[static_cast<size_t>(v)], tag);
}

// What a child hears where she cannot read: the ring game's choice, its "Try again!" and its
// cheer for a last turn the other side won, and the exit question.
constexpr std::array<const char*, 4> kPrompts = {
    "Tap the groom or the bride!",
    "Try again!",
    "Hooray! Well played!",
    "Do you want to stop playing?",
};

Wave prompt(const Context& ctx, int v) {
    // Follows the praise and the instructions, so prompts take tags 21 to 24.
    const int tag = static_cast<int>(kPraise.size() + kInstructions.size()) + v;
    return spoken(ctx, kPrompts[static_cast<size_t>(v)], tag);
}

// --- Music

struct Tune {
    double tonic;              // MIDI note of Sa
    std::array<int, 8> scale;  // semitones of the raga's notes, -1 past the end
    double bpm;
    // A multiple of 4 in every row of the table: the dhol pattern spans 4 beats and so ends whole
    // where the loop wraps.
    int beats;
    int lead;  // 0 flute, 1 shehnai, 2 sitar
    std::uint32_t seed;
    std::array<int, 8> beat;  // dhol pattern over 8 half-beats: 0 rest, 1 bass, 2 slap
};

// Turns a step along the raga, which may be negative or beyond one octave, into semitones above
// Sa. The scale must hold at least one note, as its count is the divisor.
int degree(const Tune& t, int step) {
    int n = 0;
    while (n < 8 && t.scale[static_cast<size_t>(n)] >= 0) ++n;
    // Rounding down, and not towards zero, keeps idx within the scale for negative steps. With the
    // notes 0, 2, 4, 7, 9, step -1 gives octave -1 and idx 4, so 9 - 12 = -3; step 7 gives octave
    // 1 and idx 2, so 16.
    int octave = static_cast<int>(std::floor(static_cast<double>(step) / n));
    int idx = step - octave * n;
    return t.scale[static_cast<size_t>(idx)] + 12 * octave;
}

Wave leadNote(const Tune& t, double freq, double dur, std::uint32_t seed) {
    if (t.lead == 0) return flute(freq, dur, seed);
    if (t.lead == 1) return shehnai(freq, dur, seed);
    // A plucked note gets 0.4 s more than its slot, so it rings on under the next one.
    return pluck(freq, dur + 0.4, seed, 0.997, 0.6);
}

Wave music(const Tune& t) {
    double beat = 60.0 / t.bpm;
    // The exact loop length: at 120 bpm, 24 beats last 12 s. Every part below is mixed with wrap,
    // so notes ringing past this point sound at the start of the next round.
    double len = beat * t.beats;
    Wave w(samples(len));
    // Tanpura: Pa, Sa', Sa', Sa plucked in turn, two beats each, ringing into the loop start.
    const int drone[4] = {7, 12, 12, 0};
    // Each pluck lasts 2.5 beats but the next comes after 2, so the drone has no gaps, and the
    // last one spills half a beat into the loop start.
    for (int i = 0; i < t.beats / 2; ++i)
        mixIn(w,
              pluck(midi(t.tonic - 12 + drone[i % 4]), beat * 2.5,
                    t.seed + 7u * static_cast<std::uint32_t>(i), 0.9985, 0.3),
              beat * 2 * i, 0.32, true);
    // Dhol: the pattern of eight half-beats, repeated.
    for (int i = 0; i < t.beats * 2; ++i) {
        int hit = t.beat[static_cast<size_t>(i % 8)];
        if (hit != 0)
            mixIn(w, dhol(hit == 1, t.seed + static_cast<std::uint32_t>(i)), beat * 0.5 * i,
                  hit == 1 ? 0.55 : 0.32, true);
    }
    // Melody: four phrases; a seeded walk over the raga, resting on Sa at the end of the loop.
    Rng rng{t.seed * 2654435761u + 1};
    int step = 0;
    double time = 0;
    const double rhythms[4][4] = {
        {1, 1, 1, 1}, {0.5, 0.5, 1, 2}, {1.5, 0.5, 1, 1}, {2, 1, 0.5, 0.5}};
    // Leaves the last two beats for the closing Sa. The small tolerance stops rounding errors in
    // the summed times from adding a last note of almost no length. Each rhythm row fills 4 beats,
    // so 24 beats take five whole rows and the first 2 beats of a sixth.
    while (time < len - beat * 2 - 1e-6) {
        const double* r = rhythms[rng.next() % 4];
        for (int k = 0; k < 4 && time < len - beat * 2 - 1e-6; ++k) {
            // Gives a move of -2 to 2.
            int move = static_cast<int>(rng.next() % 5) - 2;
            // A move of 0 counts as 1, so notes repeat only where the clamp holds the walk at an
            // end, and the line leans slightly upwards. With a five-note scale the limits reach
            // from 5 semitones below the lead's Sa to 21 above, for the notes 0, 2, 4, 7, 9.
            step = std::clamp(step + (move == 0 ? 1 : move), -2, 9);
            // Shortens the last note so that the walk ends just where the closing Sa begins.
            double d = std::min(r[k] * beat, len - beat * 2 - time);
            mixIn(w, leadNote(t, midi(t.tonic + 12 + degree(t, step)), d * 0.95, rng.next()), time,
                  0.42, true);
            time += d;
        }
    }
    // Sa is held for 1.9 of the two beats left, so the melody is at rest when the loop returns to
    // step 0, from which the walk sets off.
    mixIn(w, leadNote(t, midi(t.tonic + 12), beat * 1.9, t.seed), len - beat * 2, 0.42, true);
    normalise(w, 0.85);
    return w;
}

// The position of a row is the variant used by the music rows of kSounds. The same number goes to
// renderTune, so changing the order here changes which tune a file falls back to.
constexpr std::array<Tune, kTuneCount> kTunes = {{
    // tonic, raga notes, bpm, beats, lead, seed, dhol pattern (keherwa-like)
    {57, {{0, 2, 4, 7, 9, -1, -1, -1}}, 112, 24, 0, 101, {{1, 0, 2, 2, 1, 2, 2, 0}}},   // Level1:
                                                                                        // bhupali
    {59, {{0, 2, 4, 6, 7, 9, 11, -1}}, 104, 24, 1, 202, {{1, 2, 0, 2, 1, 0, 2, 2}}},    // Level2:
                                                                                        // yaman
    {55, {{0, 2, 3, 5, 7, 9, 10, -1}}, 118, 28, 2, 303, {{1, 0, 2, 0, 1, 2, 2, 2}}},    // Level3:
                                                                                        // kafi
    {60, {{0, 2, 5, 7, 9, -1, -1, -1}}, 100, 20, 0, 404, {{1, 2, 2, 0, 1, 0, 2, 0}}},   // Level4:
                                                                                        // durga
    {62, {{0, 4, 5, 7, 11, -1, -1, -1}}, 120, 24, 1, 505, {{1, 0, 2, 2, 1, 0, 2, 2}}},  // subLevel
    {57, {{0, 2, 4, 5, 7, 9, 11, -1}}, 124, 28, 1, 606, {{1, 2, 2, 1, 1, 2, 2, 2}}},   // mainScreen
    {60, {{0, 2, 4, 7, 9, -1, -1, -1}}, 128, 24, 2, 707, {{1, 2, 1, 2, 1, 2, 2, 2}}},  // haldiView
    {55, {{0, 3, 5, 7, 10, -1, -1, -1}}, 96, 20, 0, 808, {{1, 0, 0, 2, 1, 0, 2, 0}}},  // mehndiView
    {58, {{0, 2, 4, 5, 7, 9, 10, -1}}, 136, 28, 1, 909, {{1, 1, 2, 2, 1, 2, 1, 2}}},   // baratView
    {56, {{0, 1, 4, 5, 7, 8, 11, -1}}, 90, 20, 1, 1010, {{1, 0, 2, 0, 1, 0, 0, 2}}},   // mandapView
    {57, {{0, 4, 7, 9, 11, -1, -1, -1}}, 126, 24, 1, 1111, {{1, 2, 1, 2, 1, 1, 2, 2}}},  // finale
}};

// The scene's tune from its note tables; synthesised by hand without a soundfont.
Wave tune(const Context& ctx, int v) {
    // Without a soundfont this is the normal path, so it gives no warning; a soundfont that fails
    // to render gives one and still ends in a playable tune.
    if (ctx.soundfont.empty()) return music(kTunes[static_cast<size_t>(v)]);
    std::string error;
    Wave w = renderTune(ctx.soundfont, v, error);
    if (w.empty()) {
        std::fprintf(stderr, "assetgen: warning: %s; tune %d synthesised by hand\n", error.c_str(),
                     v);
        return music(kTunes[static_cast<size_t>(v)]);
    }
    return w;
}

using F = catalogue::Folder;
using K = Kind;

// Variants must fit what each function reads: 1 to 4 for chimes, 0 to 6 for praise, 0 to 13 for
// instruction, 0 to 3 for prompt and 0 to 10 for tune. The kind picks the loudness target in
// render.
constexpr SoundEntry kSounds[] = {
    // name, folder, kind, synth, variant, kbps, what
    {"tap button.mp3", F::Common, K::Effect, tap, 0, 56, "soft pop"},
    {"Other button.mp3", F::Common, K::Effect, buttonBlip, 0, 56, "two-note bell blip"},
    {"particleSound1.mp3", F::Common, K::Effect, chimes, 1, 56, "rising chime"},
    {"particleSound2.mp3", F::Common, K::Effect, chimes, 2, 56, "falling chime"},
    {"particleSound3.mp3", F::Common, K::Effect, chimes, 3, 56, "sparkle chime"},
    {"particleSound4.mp3", F::Common, K::Effect, chimes, 4, 56, "wind chime"},
    {"awsome.mp3", F::Common, K::Voice, praise, 0, 56, "voice: Awesome!"},
    {"excellent.mp3", F::Common, K::Voice, praise, 1, 56, "voice: Excellent!"},
    {"goodjob.mp3", F::Common, K::Voice, praise, 2, 56, "voice: Good job!"},
    {"nice.mp3", F::Common, K::Voice, praise, 3, 56, "voice: Nice!"},
    {"perfect.mp3", F::Common, K::Voice, praise, 4, 56, "voice: Perfect!"},
    {"weldone.mp3", F::Common, K::Voice, praise, 5, 56, "voice: Well done!"},
    {"wow.mp3", F::Common, K::Voice, praise, 6, 56, "voice: Wow!"},
    {"sayHaldiMaker.mp3", F::Common, K::Voice, instruction, 0, 56, "voice: the haldi paste"},
    {"sayHaldiView.mp3", F::Common, K::Voice, instruction, 1, 56, "voice: the haldi"},
    {"sayMehndiSelection.mp3", F::Common, K::Voice, instruction, 2, 56, "voice: mehndi design"},
    {"sayMehndiView.mp3", F::Common, K::Voice, instruction, 3, 56, "voice: the mehndi cone"},
    {"sayOrnament.mp3", F::Common, K::Voice, instruction, 4, 56, "voice: the jewellery"},
    {"sayMakeUp.mp3", F::Common, K::Voice, instruction, 5, 56, "voice: the makeup tools"},
    {"sayGirlDressup.mp3", F::Common, K::Voice, instruction, 6, 56, "voice: the bride's dress"},
    {"sayBoyDressup.mp3", F::Common, K::Voice, instruction, 7, 56, "voice: the groom's dress"},
    {"sayMandapDecoration.mp3", F::Common, K::Voice, instruction, 8, 56, "voice: the mandap"},
    {"sayBaratView.mp3", F::Common, K::Voice, instruction, 9, 56, "voice: the procession"},
    {"sayVivah.mp3", F::Common, K::Voice, instruction, 10, 56, "voice: the rites"},
    {"sayRingFind.mp3", F::Common, K::Voice, instruction, 11, 56, "voice: the ring game"},
    {"sayReception.mp3", F::Common, K::Voice, instruction, 12, 56, "voice: the reception"},
    {"sayPhotoShoot.mp3", F::Common, K::Voice, instruction, 13, 56, "voice: the photo shoot"},
    {"sayRingChoice.mp3", F::Common, K::Voice, prompt, 0, 56, "voice: groom or bride"},
    {"sayTryAgain.mp3", F::Common, K::Voice, prompt, 1, 56, "voice: Try again!"},
    {"sayRingCheer.mp3", F::Common, K::Voice, prompt, 2, 56, "voice: Hooray! Well played!"},
    {"sayExit.mp3", F::Common, K::Voice, prompt, 3, 56, "voice: the exit question"},
    {"Level_Complete_Done.mp3", F::Common, K::Effect, fanfare, 0, 64, "shehnai and dhol fanfare"},
    {"Mixing.mp3", F::HaldiView, K::Effect, stir, 0, 56, "spoon stirring paste"},
    {"pourSolid.mp3", F::HaldiView, K::Effect, sand, 0, 56, "powder pouring (loops)"},
    {"pour.mp3", F::HaldiView, K::Effect, waterPour, 0, 56, "water pouring (loops)"},
    {"put sound.mp3", F::HaldiView, K::Effect, putDown, 0, 56, "bowl set down"},
    {"Mask Spread.mp3", F::HaldiView, K::Effect, spread, 0, 56, "paste spreading"},
    {"towel rub.mp3", F::HaldiView, K::Effect, towelRub, 0, 56, "towel rubbing"},
    {"drierRub.mp3", F::MehndiView, K::Effect, drier, 0, 56, "hair drier (loops)"},
    {"MaskSfx.mp3", F::MehndiView, K::Effect, dab, 0, 56, "soft dabbing"},
    {"Shower.mp3", F::MehndiView, K::Effect, shower, 0, 56, "shower spray (loops)"},
    {"FlowerDone.mp3", F::BaratView, K::Effect, shimmer, 0, 56, "magic shimmer"},
    {"scissor.mp3", F::BaratView, K::Effect, snip, 0, 56, "scissors snip"},
    {"camera.mp3", F::PhotoShoot, K::Effect, shutter, 0, 56, "camera shutter"},
    {"Level1.mp3", F::MainScreen, K::Music, tune, 0, 56, "loop: bhupali flute, wedding 1, loading"},
    {"Level2.mp3", F::MainScreen, K::Music, tune, 1, 56, "loop: yaman shehnai, wedding 2"},
    {"Level3.mp3", F::MainScreen, K::Music, tune, 2, 56, "loop: kafi sitar, wedding 3"},
    {"Level4.mp3", F::MainScreen, K::Music, tune, 3, 56, "loop: durga pan flute, wedding 4"},
    {"subLevel.mp3", F::MainScreen, K::Music, tune, 4, 56, "loop: khamaj shehnai"},
    {"mainScreen.mp3", F::MainScreen, K::Music, tune, 5, 56,
     "loop: festive bilawal shehnai and dhol"},
    {"haldiView.mp3", F::HaldiView, K::Music, tune, 6, 56, "loop: playful hamsadhwani sitar"},
    {"mehndiView.mp3", F::MehndiView, K::Music, tune, 7, 56, "loop: gentle malkauns flute"},
    {"baratView.mp3", F::BaratView, K::Music, tune, 8, 56, "loop: fast marwa shehnai and dhol"},
    {"mandapView.mp3", F::MandapView, K::Music, tune, 9, 56, "loop: solemn bhairav harp"},
    {"weddingComplete.mp3", F::MainScreen, K::Music, tune, 10, 56,
     "loop: shankara brass band, the finished wedding"},
};

}  // namespace

std::span<const SoundEntry> catalogue() {
    // The span points at a constant table with static storage, so callers may keep it.
    return kSounds;
}

Wave render(const SoundEntry& entry, const Context& ctx) {
    // Targets in LUFS: speech 4 LU over the effects, the music 2 LU under them (and 14 LU under
    // speech while a voice ducks it).
    constexpr double kTarget[] = {-18, -16, -20};  // effect, voice, music
    constexpr float kPeakCeiling = 0.89f;          // -1 dBFS, room for the encoder's overshoot
    // The peak a synth sets for itself is not the final level, since the loudness step works on
    // the whole wave afterwards. The target is looked up by the enum's number, so the order of
    // Kind and of kTarget must match.
    Wave w = entry.make(ctx, entry.variant);
    normaliseLoudness(w, kRate, kTarget[static_cast<int>(entry.kind)], kPeakCeiling);
    return w;
}

bool writeMp3(const Wave& wave, int kbps, const std::string& path, std::string& error) {
    lame_global_flags* gf = lame_init();
    if (!gf) {
        error = "lame_init failed";
        return false;
    }
    lame_set_num_channels(gf, 1);
    lame_set_in_samplerate(gf, kRate);
    // Set explicitly because LAME may otherwise choose a lower output rate to suit the bit rate.
    lame_set_out_samplerate(gf, kRate);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, kbps);
    lame_set_quality(gf, 5);
    // The info tag frame carries the encoder delay and padding, so decoders trim both and loops
    // wrap without a gap. It holds no time stamp.
    lame_set_bWriteVbrTag(gf, 1);
    // Settings take effect here, so they all have to come before this call.
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        error = "lame_init_params failed";
        return false;
    }
    // LAME's worst case is 1.25 bytes a sample plus 7200; the rest leaves room for the flush. A 2
    // s loop of 44100 samples gets 55125 + 23584 = 78709 bytes.
    std::vector<unsigned char> out(wave.size() * 5 / 4 + 7200 + 16384);
    int n =
        lame_encode_buffer_ieee_float(gf, wave.data(), wave.data(), static_cast<int>(wave.size()),
                                      out.data(), static_cast<int>(out.size()));
    // A failed encode passes its negative code on to m and skips the flush, which would otherwise
    // write before the start of the buffer.
    int m = n < 0 ? n : lame_encode_flush(gf, out.data() + n, static_cast<int>(out.size()) - n);
    // The stream opens with a blank frame the size of the tag; the finished tag replaces it.
    size_t tag = m < 0 ? 0 : lame_get_lametag_frame(gf, out.data(), out.size());
    // Closed before the results are checked, so none of the returns below has to release the
    // encoder.
    lame_close(gf);
    if (n < 0 || m < 0) {
        error = "lame encoding failed for " + path;
        return false;
    }
    // LAME returns 0 when there is no tag, and the size it needs when the buffer is too small, in
    // which case nothing was copied.
    if (tag == 0 || tag > out.size()) {  // frames under 56 kb/s at 22050 Hz cannot hold it
        error = "no room for the info tag at " + std::to_string(kbps) + " kb/s in " + path;
        return false;
    }
    // Opened only once the encoding has succeeded, so a failed encode leaves an existing file as
    // it was.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot open " + path;
        return false;
    }
    // The tag took the place of the blank frame already counted in n, so its size is not added.
    size_t total = static_cast<size_t>(n + m);
    bool ok = std::fwrite(out.data(), 1, total, f) == total;
    // Closing writes out what is still buffered, so a full disk may show only here. It comes first
    // in the expression so that the file is closed even after a short write.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) error = "write failed for " + path;
    return ok;
}

}  // namespace sounds
