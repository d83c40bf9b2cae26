#pragma once
#include <algorithm>
#include <cmath>

namespace pl::synth {

// A one-pole low-pass: cheap softening of bright oscillators and noise.
class OnePole {
public:
    void SetCutoff(float hz, int sampleRate) {
        coefficient = 1.0f - std::exp(-6.2831853f * std::min(hz, 0.45f * sampleRate) / sampleRate);
    }
    float Process(float x) {
        state += coefficient * (x - state);
        return state;
    }

private:
    float coefficient = 1.0f;
    float state = 0.0f;
};

// A state-variable filter (Chamberlin, double-sampled for stability) that
// gives low, band and high pass at once; its cutoff may move every sample.
class StateVariable {
public:
    struct Out {
        float low, band, high;
    };
    void Set(float hz, float q, int sampleRate) {
        f = 2.0f * std::sin(3.14159265f * std::min(hz, 0.2f * sampleRate) / (2.0f * sampleRate));
        damping = 1.0f / std::max(q, 0.5f);
    }
    Out Process(float x) {
        Out o{};
        for (int i = 0; i < 2; ++i) {
            low += f * band;
            const float high = x - low - damping * band;
            band += f * high;
            o = {low, band, high};
        }
        return o;
    }

private:
    float f = 0.1f, damping = 1.0f;
    float low = 0.0f, band = 0.0f;
};

}  // namespace pl::synth
