#include "Reverb.h"

#include <algorithm>

namespace pl::synth {

Reverb::Reverb(int sampleRate, float roomSize, float damping) : feedback(roomSize), damping(damping) {
    // Mutually prime delay lengths (tuned at 44.1 kHz) avoid metallic ringing.
    static constexpr int combLengths[] = {1116, 1277, 1356, 1491};
    static constexpr int allPassLengths[] = {556, 341};
    const float scale = sampleRate / 44100.0f;
    for (int len : combLengths) combs.push_back({std::vector<float>(std::max(1, static_cast<int>(len * scale)))});
    for (int len : allPassLengths) {
        allPasses.push_back({std::vector<float>(std::max(1, static_cast<int>(len * scale)))});
    }
}

float Reverb::Process(float x) {
    const float in = x * 0.075f;
    float out = 0.0f;
    for (Comb& c : combs) {
        const float y = c.line[c.pos];
        c.store = y * (1.0f - damping) + c.store * damping;
        c.line[c.pos] = in + c.store * feedback;
        if (++c.pos == c.line.size()) c.pos = 0;
        out += y;
    }
    for (AllPass& a : allPasses) {
        const float buffered = a.line[a.pos];
        a.line[a.pos] = out + buffered * 0.5f;
        if (++a.pos == a.line.size()) a.pos = 0;
        out = buffered - out;
    }
    return out;
}

void Reverb::ApplyToLoop(std::vector<float>& loop, float wet, int sampleRate) {
    // Priming with the loop's last few seconds fills the room the way the
    // whole previous repetition would: older sound has died away by then.
    const size_t prime = std::min(loop.size(), static_cast<size_t>(primeSeconds * sampleRate));
    for (size_t i = loop.size() - prime; i < loop.size(); ++i) Process(loop[i]);
    for (float& s : loop) s += wet * Process(s);
}

}  // namespace pl::synth
