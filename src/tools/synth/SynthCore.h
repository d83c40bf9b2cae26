#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pl::synth {

constexpr float twoPi = 6.28318530718f;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float midi);

namespace detail {
constexpr int sineTableSize = 4096;

// sin(2 pi i / size) by a Taylor series, so the table is built by the compiler.
constexpr double SineAt(int i) {
    double x = 2.0 * 3.14159265358979323846 * i / sineTableSize;
    if (x > 3.14159265358979323846) x -= 2.0 * 3.14159265358979323846;
    double term = x, sum = x;
    for (int n = 1; n < 30; ++n) {
        term *= -x * x / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

struct SineTable {
    float values[sineTableSize + 1];
    constexpr SineTable() : values() {
        for (int i = 0; i <= sineTableSize; ++i) values[i] = static_cast<float>(SineAt(i));
    }
};

inline constexpr SineTable sineTable{};
}  // namespace detail

// sin(2 pi * phase) from a table; phase in cycles, any value. Inline because
// every voice calls it for every sample.
inline float SineCycles(double phase) {
    double wrapped = phase - static_cast<double>(static_cast<int64_t>(phase));
    if (wrapped < 0) wrapped += 1.0;
    const double pos = wrapped * detail::sineTableSize;
    const int i = static_cast<int>(pos);
    const float f = static_cast<float>(pos - i);
    const float* table = detail::sineTable.values;
    return table[i] + (table[i + 1] - table[i]) * f;
}

// sin(2 pi * phase) for a phase already in [0, 1).
inline float SineUnit(float phase) {
    const float pos = phase * detail::sineTableSize;
    const int i = static_cast<int>(pos);
    const float f = pos - static_cast<float>(i);
    const float* table = detail::sineTable.values;
    return table[i] + (table[i + 1] - table[i]) * f;
}

// A sine oscillator with its own phase accumulator; the step (cycles per
// sample) may change every sample for vibrato and glides.
class Oscillator {
public:
    Oscillator(float hz, int sampleRate, float startPhase = 0.0f) : phase(startPhase) { SetHz(hz, sampleRate); }
    void SetHz(float hz, int sampleRate) {
        step = hz / sampleRate;
        step -= static_cast<float>(static_cast<int>(step));  // above the sample rate it aliases anyway
    }
    float Phase() const { return phase; }
    float Next() {
        const float v = SineUnit(phase);
        phase += step;
        if (phase >= 1.0f) phase -= 1.0f;
        return v;
    }

private:
    float phase;
    float step = 0.0f;
};

// A repeatable white-noise source (xorshift), -1..1.
class Noise {
public:
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) * (2.0f / 4294967295.0f) - 1.0f;
    }

private:
    uint32_t state;
};

// Rises linearly over `attack` seconds, then decays exponentially with time
// constant `decay`. Stepped once per sample: a multiply instead of an exp(),
// which is what keeps start-up synthesis fast.
class Envelope {
public:
    Envelope(float attack, float decay, int sampleRate);
    float Next() {
        if (rising < attackSamples) return static_cast<float>(++rising) / attackSamples;
        const float v = level;
        level *= factor;
        return v;
    }
    // Samples until the envelope has fallen by 43 dB, where it can stop
    // unheard under the rest of the mix.
    int64_t Length() const { return attackSamples + tailSamples; }

private:
    int64_t attackSamples, tailSamples;
    int64_t rising = 0;
    float level = 1.0f, factor;
};

// A sample buffer that notes are mixed into. A looping track wraps what falls
// past its end back to its start, so a note held over the loop point carries
// on seamlessly when the clip repeats.
class Track {
public:
    Track(int sampleRate, double seconds, bool loops);

    int Rate() const { return rate; }
    int64_t Length() const { return static_cast<int64_t>(samples.size()); }
    int64_t At(double seconds) const { return static_cast<int64_t>(seconds * rate + 0.5); }

    // Renders one note of `count` samples, sample(i, t) giving sample i at t
    // seconds into the note, and mixes it in from `start` seconds on.
    template <typename Sample>
    void Render(double start, int64_t count, Sample&& sample) {
        std::vector<float> note(static_cast<size_t>(count > 0 ? count : 0));
        const float dt = 1.0f / static_cast<float>(rate);
        for (size_t i = 0; i < note.size(); ++i) note[i] = sample(static_cast<int64_t>(i), static_cast<float>(i) * dt);
        Mix(At(start), note);
    }
    // Adds a rendered note whose first sample falls at index `begin`.
    void Mix(int64_t begin, const std::vector<float>& note);

    void Add(int64_t index, float value) {
        const int64_t n = Length();
        if (index < 0 || index >= n) {
            if (!loops || n == 0) return;
            index %= n;
            if (index < 0) index += n;
        }
        samples[static_cast<size_t>(index)] += value;
    }

    std::vector<float>& Samples() { return samples; }

private:
    int rate;
    bool loops;
    std::vector<float> samples;
};

// Scales the clip so that its largest magnitude equals peak.
void Normalize(std::vector<float>& clip, float peak);
// Short linear fades so that a one-shot starts and ends exactly at zero.
void FadeEdges(std::vector<float>& clip, int sampleRate, float fadeInSeconds, float fadeOutSeconds);

}  // namespace pl::synth
