/*
 * Renders single notes by building oscillators, envelopes, noise and filters for one pitch, then
 * passing Track::Render a callback that computes one sample at a time. That state lives in locals
 * captured by reference, so nothing carries over from one note to the next. Held voices render for
 * length plus release and fade through Release; struck ones run for their envelope's length, and
 * Pluck for a fixed 1.5 seconds. Next and Process advance state, so a callback has to run once per
 * sample, in order.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Filters.h"

namespace pl::synth::voice {

namespace {

// A raised-cosine release over `release` seconds after `held` seconds.
float Release(float t, float held, float release) {
    if (t <= held) return 1.0f;
    const float x = (t - held) / release;
    // The quarter-cycle offset turns the sine into a cosine: the level is 1 at x = 0, 0.5 halfway
    // and 0 at x = 1.
    return x >= 1.0f ? 0.0f : 0.5f + 0.5f * SineCycles(0.5 * x + 0.25);  // cos(pi x)
}

// A held note's loudness: a linear attack, full while held, then the release.
float Held(float t, float attack, double length, float release) {
    // The two curves multiply, so a note shorter than its attack is released before it is at full
    // level: with attack 0.35 and length 0.2 it has reached only 0.57.
    return std::min(1.0f, t / attack) * Release(t, static_cast<float>(length), release);
}

int64_t Samples(const Track& track, double seconds) { return static_cast<int64_t>(seconds * track.Rate()); }

// A triangle wave from a phase accumulator in cycles, kept in [0, 1).
float Triangle(float& phase, float step) {
    phase += step;
    // One subtraction is enough only while step stays below 1, that is, while the pitch is below
    // the sample rate.
    if (phase >= 1.0f) phase -= 1.0f;
    return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
}

}  // namespace

void Pluck(Track& track, double start, float hz, float gain, float brightness, uint32_t seed) {
    const int rate = track.Rate();
    // Period = delay + half a sample of the averaging filter + the all-pass
    // fraction that tunes it exactly.
    const float period = rate / hz;
    // At 44100 Hz a 441 Hz string has a period of 100: delay is 99, frac 0.5 and apCoef 1/3. The
    // 0.001 keeps frac off zero, where apCoef would be 1 and the all-pass would ring without
    // dying. The minimum of 2 keeps the line from being empty.
    const int delay = std::max(2, static_cast<int>(period - 0.5f - 0.001f));
    const float frac = std::clamp(period - 0.5f - delay, 0.0f, 0.999f);
    const float apCoef = (1.0f - frac) / (1.0f + frac);
    std::vector<float> line(delay);
    Noise noise(seed);
    OnePole tone;
    tone.SetCutoff(1500.0f + 6000.0f * brightness, rate);
    for (float& s : line) s = tone.Process(noise.Next());
    // Remove the burst's offset so the string rings around zero.
    float mean = 0;
    for (float s : line) mean += s;
    mean /= delay;
    for (float& s : line) s -= mean;

    // Loss per trip round the string, for a ring time independent of pitch.
    const float decay = std::exp(-1.0f / (hz * (0.5f + 0.8f * brightness)));
    float prev = 0.0f, apIn = 0.0f, apOut = 0.0f;
    size_t pos = 0;
    track.Render(start, Samples(track, 1.5), [&](int64_t, float t) {
        const float cur = line[pos];
        const float avg = 0.5f * (cur + prev) * decay;
        prev = cur;
        // The all-pass needs its previous input and output, so apIn is overwritten only after this
        // step. The averaging before it also dulls the high partials first on each trip.
        apOut = apCoef * (avg - apOut) + apIn;
        apIn = avg;
        line[pos] = apOut;
        if (++pos == line.size()) pos = 0;
        // Half a millisecond of fade-in softens the jump into the noise burst, and the release
        // ends at 0.9 + 0.6 seconds, exactly the rendered length.
        return cur * gain * std::min(1.0f, t * 2000.0f) * Release(t, 0.9f, 0.6f);
    });
}

void Pad(Track& track, double start, double length, float hz, float gain) {
    const int rate = track.Rate();
    const float release = 0.9f;
    OnePole lowpass;
    lowpass.SetCutoff(std::min(1800.0f, hz * 5.0f), rate);
    // The two triangles sit 0.58% apart, so at 440 Hz they beat about 2.5 times a second.
    const float step1 = hz * 0.9971f / rate, step2 = hz * 1.0029f / rate;
    float phase1 = 0.0f, phase2 = 0.37f;
    track.Render(start, Samples(track, length + release), [&](int64_t, float t) {
        const float s = 0.5f * (Triangle(phase1, step1) + Triangle(phase2, step2));
        return lowpass.Process(s) * Held(t, 0.35f, length, release) * gain;
    });
}

void Bass(Track& track, double start, double length, float hz, float gain) {
    const int rate = track.Rate();
    const float release = 0.12f;
    Oscillator h1(hz, rate), h2(hz * 2, rate), h3(hz * 3, rate);
    Envelope swell(0.012f, 0.9f, rate);
    track.Render(start, Samples(track, length + release), [&](int64_t, float t) {
        const float s = h1.Next() + 0.25f * h2.Next() + 0.08f * h3.Next();
        // The swell already decays while the note is held; Release then takes what is left down to
        // zero.
        return s * swell.Next() * Release(t, static_cast<float>(length), release) * gain;
    });
}

void Bell(Track& track, double start, float hz, float gain, float decay) {
    const int rate = track.Rate();
    Envelope env(0.002f, decay, rate);
    Envelope brightness(0.002f, decay * 0.35f, rate);
    Envelope overtone(0.002f, 0.16f, rate);
    Oscillator carrier(hz, rate), modulator(hz * 3.5f, rate), octave(hz * 2, rate);
    track.Render(start, env.Length(), [&](int64_t, float) {
        // Phase modulation: the modulator pushes the carrier's phase around.
        float p = carrier.Phase() + 0.17f * brightness.Next() * modulator.Next();
        // Adding 1 before truncating makes the cast round down for slightly negative phases too:
        // -0.1 becomes 0.9, and 1.1 becomes 0.1.
        p -= static_cast<float>(static_cast<int>(p + 1.0f)) - 1.0f;
        // Called only to advance the phase read above; its sample is not used.
        carrier.Next();
        const float s = SineUnit(p) + 0.3f * octave.Next() * overtone.Next();
        return s * env.Next() * gain;
    });
}

void Mallet(Track& track, double start, float hz, float gain) {
    const int rate = track.Rate();
    // Low notes ring longer: 0.6 seconds up to 150 Hz, about 0.2 at 440 Hz, 0.12 from 750 Hz up.
    const float decay = std::clamp(90.0f / hz, 0.12f, 0.6f);
    Envelope body(0.002f, decay, rate);
    Envelope strike(0.001f, 0.03f, rate);
    const int64_t strikeEnd = strike.Length();
    Oscillator fundamental(hz, rate), partial(hz * 3.93f, rate);
    track.Render(start, body.Length(), [&](int64_t i, float) {
        float s = fundamental.Next() * body.Next();
        if (i < strikeEnd) s += 0.35f * partial.Next() * strike.Next();
        return s * gain;
    });
}

namespace {

// Three harmonics of one pitch that follow a vibrato together; retuned every
// 32 samples, which is far finer than the ear follows.
struct Harmonics {
    Oscillator a, b, c;
    float hz, ratioB, ratioC;
    Harmonics(float hz, float ratioB, float ratioC, int rate)
        : a(hz, rate), b(hz * ratioB, rate), c(hz * ratioC, rate), hz(hz), ratioB(ratioB), ratioC(ratioC) {}
    void Bend(int64_t i, float factor, int rate) {
        if (i % 32) return;
        a.SetHz(hz * factor, rate);
        // Each pitch is worked out from the stored base, so successive bends never add up.
        b.SetHz(hz * ratioB * factor, rate);
        c.SetHz(hz * ratioC * factor, rate);
    }
};

}  // namespace

void Flute(Track& track, double start, double length, float hz, float gain, uint32_t seed) {
    const int rate = track.Rate();
    const float release = 0.18f;
    Noise noise(seed);
    OnePole breath;
    breath.SetCutoff(hz * 2.0f, rate);
    Oscillator wobble(5.2f, rate);
    Harmonics h(hz, 2, 3, rate);
    track.Render(start, Samples(track, length + release), [&](int64_t i, float t) {
        // Vibrato is absent for the first 0.25 seconds and at its full 0.4% from about 0.58. The
        // wobble advances on each sample although Bend uses one value in 32, which keeps its speed
        // right.
        h.Bend(i, 1.0f + 0.004f * std::clamp((t - 0.25f) * 3.0f, 0.0f, 1.0f) * wobble.Next(), rate);
        const float s = h.a.Next() + 0.22f * h.b.Next() + 0.06f * h.c.Next() + 0.12f * breath.Process(noise.Next());
        return s * Held(t, 0.07f, length, release) * gain;
    });
}

void Reed(Track& track, double start, double length, float hz, float gain, float vibratoDepth) {
    const int rate = track.Rate();
    const float release = 0.15f;
    OnePole soften;
    soften.SetCutoff(1400.0f, rate);
    Oscillator wobble(5.0f, rate);
    Harmonics h(hz, 3, 5, rate);
    track.Render(start, Samples(track, length + release), [&](int64_t i, float t) {
        h.Bend(i, 1.0f + vibratoDepth * std::min(1.0f, t * 2.0f) * wobble.Next(), rate);
        const float s = h.a.Next() + 0.35f * h.b.Next() + 0.15f * h.c.Next();
        return soften.Process(s) * Held(t, 0.04f, length, release) * gain;
    });
}

void Brass(Track& track, double start, double length, float hz, float gain) {
    const int rate = track.Rate();
    const float release = 0.25f;
    StateVariable filter;
    Envelope opening(0.03f, 0.25f, rate);
    Oscillator h1(hz, rate), h2(hz * 2, rate), h3(hz * 3, rate), h4(hz * 4, rate), h5(hz * 5, rate);
    track.Render(start, Samples(track, length + release), [&](int64_t i, float t) {
        // A bright wave built from a few harmonics keeps it free of aliasing.
        const float wave = h1.Next() + 0.5f * h2.Next() + 0.33f * h3.Next() + 0.25f * h4.Next() + 0.2f * h5.Next();
        const float open = opening.Next();
        // Sample 0 passes the test, so the filter is tuned before its first use. As open falls
        // from 1 to 0, the requested cutoff drops from 5.5 to 1.5 times the pitch.
        if (i % 16 == 0) filter.Set(hz * (1.5f + 4.0f * open), 0.8f, rate);
        return filter.Process(wave).low * Held(t, 0.02f, length, release) * gain;
    });
}

void Kick(Track& track, double start, float gain) {
    const int rate = track.Rate();
    Envelope env(0.002f, 0.09f, rate);
    Envelope drop(0.0001f, 0.03f, rate);
    Oscillator tone(120.0f, rate);
    track.Render(start, env.Length(), [&](int64_t, float) {
        // The pitch falls from 120 Hz towards 45 Hz as drop decays, faster than the loudness does.
        tone.SetHz(45.0f + 75.0f * drop.Next(), rate);
        return tone.Next() * env.Next() * gain;
    });
}

void Shaker(Track& track, double start, float gain, uint32_t seed) {
    const int rate = track.Rate();
    Envelope env(0.006f, 0.025f, rate);
    Noise noise(seed);
    StateVariable filter;
    // Set caps the cutoff at a fifth of the sample rate, so 7000 Hz is reached only at rates of
    // 35000 and up.
    filter.Set(7000.0f, 1.2f, rate);
    track.Render(start, env.Length(),
                 [&](int64_t, float) { return filter.Process(noise.Next()).band * env.Next() * gain; });
}

}  // namespace pl::synth::voice
