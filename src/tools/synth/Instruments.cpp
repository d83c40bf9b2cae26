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
    return x >= 1.0f ? 0.0f : 0.5f + 0.5f * SineCycles(0.5 * x + 0.25);  // cos(pi x)
}

// A triangle wave from a phase accumulator in cycles, kept in [0, 1).
float Triangle(float& phase, float step) {
    phase += step;
    if (phase >= 1.0f) phase -= 1.0f;
    return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
}

}  // namespace

void Pluck(Track& track, double start, float hz, float gain, float brightness, uint32_t seed) {
    const int rate = track.Rate();
    // Period = delay + half a sample of the averaging filter + the all-pass
    // fraction that tunes it exactly.
    const float period = rate / hz;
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
    const int64_t begin = track.At(start);
    const int64_t length = static_cast<int64_t>(rate * 1.5f);
    std::vector<float> note(static_cast<size_t>(length));
    float prev = 0.0f, apIn = 0.0f, apOut = 0.0f;
    size_t pos = 0;
    for (int64_t i = 0; i < length; ++i) {
        const float cur = line[pos];
        const float avg = 0.5f * (cur + prev) * decay;
        prev = cur;
        apOut = apCoef * (avg - apOut) + apIn;
        apIn = avg;
        line[pos] = apOut;
        if (++pos == line.size()) pos = 0;
        const float t = static_cast<float>(i) / rate;
        const float fadeIn = std::min(1.0f, t * 2000.0f);
        note[i] = cur * gain * fadeIn * Release(t, 0.9f, 0.6f);
    }
    track.Mix(begin, note);
}

void Pad(Track& track, double start, double length, float hz, float gain) {
    const int rate = track.Rate();
    const float attack = 0.35f, release = 0.9f;
    const int64_t begin = track.At(start);
    const int64_t total = static_cast<int64_t>((length + release) * rate);
    std::vector<float> note(static_cast<size_t>(total));
    OnePole lowpass;
    lowpass.SetCutoff(std::min(1800.0f, hz * 5.0f), rate);
    const float step1 = hz * 0.9971f / rate, step2 = hz * 1.0029f / rate;
    float phase1 = 0.0f, phase2 = 0.37f;
    for (int64_t i = 0; i < total; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float env = std::min(1.0f, t / attack) * Release(t, static_cast<float>(length), release);
        const float s = 0.5f * (Triangle(phase1, step1) + Triangle(phase2, step2));
        note[i] = lowpass.Process(s) * env * gain;
    }
    track.Mix(begin, note);
}

void Bass(Track& track, double start, double length, float hz, float gain) {
    const int rate = track.Rate();
    const int64_t begin = track.At(start);
    const float release = 0.12f;
    const int64_t total = static_cast<int64_t>((length + release) * rate);
    std::vector<float> note(static_cast<size_t>(total));
    Oscillator h1(hz, rate), h2(hz * 2, rate), h3(hz * 3, rate);
    Envelope swell(0.012f, 0.9f, rate);
    for (int64_t i = 0; i < total; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float env = swell.Next() * Release(t, static_cast<float>(length), release);
        const float s = h1.Next() + 0.25f * h2.Next() + 0.08f * h3.Next();
        note[i] = s * env * gain;
    }
    track.Mix(begin, note);
}

void Bell(Track& track, double start, float hz, float gain, float decay) {
    const int rate = track.Rate();
    const int64_t begin = track.At(start);
    Envelope env(0.002f, decay, rate);
    Envelope brightness(0.002f, decay * 0.35f, rate);
    Envelope overtone(0.002f, 0.16f, rate);
    const int64_t total = env.Length();
    std::vector<float> note(static_cast<size_t>(total));
    Oscillator carrier(hz, rate), modulator(hz * 3.5f, rate), octave(hz * 2, rate);
    for (int64_t i = 0; i < total; ++i) {
        // Phase modulation: the modulator pushes the carrier's phase around.
        float p = carrier.Phase() + 0.255f * brightness.Next() * modulator.Next();
        p -= static_cast<float>(static_cast<int>(p + 1.0f)) - 1.0f;
        carrier.Next();
        const float s = SineUnit(p) + 0.3f * octave.Next() * overtone.Next();
        note[i] = s * env.Next() * gain;
    }
    track.Mix(begin, note);
}

void Mallet(Track& track, double start, float hz, float gain) {
    const int rate = track.Rate();
    const int64_t begin = track.At(start);
    const float decay = std::clamp(90.0f / hz, 0.12f, 0.6f);
    Envelope body(0.002f, decay, rate);
    Envelope strike(0.001f, 0.03f, rate);
    const int64_t strikeEnd = strike.Length();
    const int64_t total = body.Length();
    std::vector<float> note(static_cast<size_t>(total));
    Oscillator fundamental(hz, rate), partial(hz * 3.93f, rate);
    for (int64_t i = 0; i < total; ++i) {
        float s = fundamental.Next() * body.Next();
        if (i < strikeEnd) s += 0.35f * partial.Next() * strike.Next();
        note[i] = s * gain;
    }
    track.Mix(begin, note);
}

void Flute(Track& track, double start, double length, float hz, float gain, uint32_t seed) {
    const int rate = track.Rate();
    const int64_t begin = track.At(start);
    const float release = 0.18f;
    const int64_t total = static_cast<int64_t>((length + release) * rate);
    std::vector<float> note(static_cast<size_t>(total));
    Noise noise(seed);
    OnePole breath;
    breath.SetCutoff(hz * 2.0f, rate);
    Oscillator wobble(5.2f, rate), h1(hz, rate), h2(hz * 2, rate), h3(hz * 3, rate);
    for (int64_t i = 0; i < total; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float vibrato = 1.0f + 0.004f * std::min(1.0f, std::max(0.0f, t - 0.25f) * 3.0f) * wobble.Next();
        if (i % 32 == 0) {
            h1.SetHz(hz * vibrato, rate);
            h2.SetHz(hz * 2 * vibrato, rate);
            h3.SetHz(hz * 3 * vibrato, rate);
        }
        const float env = std::min(1.0f, t / 0.07f) * Release(t, static_cast<float>(length), release);
        const float s = h1.Next() + 0.22f * h2.Next() + 0.06f * h3.Next() + 0.12f * breath.Process(noise.Next());
        note[i] = s * env * gain;
    }
    track.Mix(begin, note);
}

void Reed(Track& track, double start, double length, float hz, float gain, float vibratoDepth) {
    const int rate = track.Rate();
    const int64_t begin = track.At(start);
    const float release = 0.15f;
    const int64_t total = static_cast<int64_t>((length + release) * rate);
    std::vector<float> note(static_cast<size_t>(total));
    OnePole soften;
    soften.SetCutoff(1400.0f, rate);
    Oscillator wobble(5.0f, rate), h1(hz, rate), h3(hz * 3, rate), h5(hz * 5, rate);
    for (int64_t i = 0; i < total; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float vibrato = 1.0f + vibratoDepth * std::min(1.0f, t * 2.0f) * wobble.Next();
        if (i % 32 == 0) {
            h1.SetHz(hz * vibrato, rate);
            h3.SetHz(hz * 3 * vibrato, rate);
            h5.SetHz(hz * 5 * vibrato, rate);
        }
        const float env = std::min(1.0f, t / 0.04f) * Release(t, static_cast<float>(length), release);
        const float s = h1.Next() + 0.35f * h3.Next() + 0.15f * h5.Next();
        note[i] = soften.Process(s) * env * gain;
    }
    track.Mix(begin, note);
}

void Brass(Track& track, double start, double length, float hz, float gain) {
    const int rate = track.Rate();
    const int64_t begin = track.At(start);
    const float release = 0.25f;
    const int64_t total = static_cast<int64_t>((length + release) * rate);
    std::vector<float> note(static_cast<size_t>(total));
    StateVariable filter;
    Envelope opening(0.03f, 0.25f, rate);
    Oscillator h1(hz, rate), h2(hz * 2, rate), h3(hz * 3, rate), h4(hz * 4, rate), h5(hz * 5, rate);
    for (int64_t i = 0; i < total; ++i) {
        const float t = static_cast<float>(i) / rate;
        // A bright wave built from a few harmonics keeps it free of aliasing.
        const float wave = h1.Next() + 0.5f * h2.Next() + 0.33f * h3.Next() + 0.25f * h4.Next() + 0.2f * h5.Next();
        const float open = opening.Next();
        if (i % 16 == 0) filter.Set(hz * (1.5f + 4.0f * open), 0.8f, rate);
        const float env = std::min(1.0f, t / 0.02f) * Release(t, static_cast<float>(length), release);
        note[i] = filter.Process(wave).low * env * gain;
    }
    track.Mix(begin, note);
}

void Kick(Track& track, double start, float gain) {
    const int rate = track.Rate();
    const int64_t begin = track.At(start);
    Envelope env(0.002f, 0.09f, rate);
    Envelope drop(0.0001f, 0.03f, rate);
    const int64_t total = env.Length();
    std::vector<float> note(static_cast<size_t>(total));
    Oscillator tone(120.0f, rate);
    for (int64_t i = 0; i < total; ++i) {
        tone.SetHz(45.0f + 75.0f * drop.Next(), rate);
        note[i] = tone.Next() * env.Next() * gain;
    }
    track.Mix(begin, note);
}

void Shaker(Track& track, double start, float gain, uint32_t seed) {
    const int rate = track.Rate();
    const int64_t begin = track.At(start);
    Envelope env(0.006f, 0.025f, rate);
    const int64_t total = env.Length();
    std::vector<float> note(static_cast<size_t>(total));
    Noise noise(seed);
    StateVariable filter;
    filter.Set(7000.0f, 1.2f, rate);
    for (int64_t i = 0; i < total; ++i) {
        note[i] = filter.Process(noise.Next()).band * env.Next() * gain;
    }
    track.Mix(begin, note);
}

}  // namespace pl::synth::voice
