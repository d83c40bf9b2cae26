/*
 * Adds rendered notes into one sample buffer and finishes clips. Track::Render, in the header,
 * computes a note and passes it to Mix, which sums it onto whatever the track already holds, so
 * notes may overlap in any order. Normalize and FadeEdges rework a clip in place.
 */
#include "SynthCore.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pl::synth {

float NoteHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

// At least one attack sample keeps Next from dividing by zero. A decay of 0.1 s at 44100 Hz gives
// a tail of 22050 samples, five time constants.
Envelope::Envelope(float attack, float decay, int sampleRate)
    : attackSamples(std::max<int64_t>(1, static_cast<int64_t>(attack * sampleRate))),
      tailSamples(static_cast<int64_t>(5.0f * decay * sampleRate)),
      factor(std::exp(-1.0f / (std::max(decay, 1e-4f) * sampleRate))) {}

Track::Track(int sampleRate, double seconds, bool loops)
    : rate(sampleRate), loops(loops), samples(static_cast<size_t>(std::max(0.0, seconds * sampleRate + 0.5))) {}

void Track::Mix(int64_t begin, const std::vector<float>& note) {
    const int64_t n = Length();
    if (n == 0) return;
    size_t done = 0;
    int64_t at = begin;
    if (loops) {
        at %= n;
        if (at < 0) at += n;
    } else if (at < 0) {
        done = static_cast<size_t>(std::min<int64_t>(-at, static_cast<int64_t>(note.size())));
        at = 0;
    }
    // Copy in runs up to the end of the track; a looping track wraps to 0.
    while (done < note.size() && at < n) {
        // On a looping track of 10 samples, a 25-sample note at 8 is added in runs of 2, 10, 10
        // and 3.
        const size_t run = std::min(note.size() - done, static_cast<size_t>(n - at));
        float* dst = samples.data() + at;
        for (size_t k = 0; k < run; ++k) dst[k] += note[done + k];
        done += run;
        at += static_cast<int64_t>(run);
        if (at == n && loops) at = 0;
    }
}

void Normalize(std::vector<float>& clip, float peak) {
    float largest = 0.0f;
    for (float s : clip) largest = std::max(largest, std::fabs(s));
    if (largest <= 0.0f) return;
    const float gain = peak / largest;
    for (float& s : clip) s *= gain;
}

void FadeEdges(std::vector<float>& clip, int sampleRate, float fadeInSeconds, float fadeOutSeconds) {
    const size_t n = clip.size();
    const size_t in = std::min(n, static_cast<size_t>(fadeInSeconds * sampleRate));
    const size_t out = std::min(n, static_cast<size_t>(fadeOutSeconds * sampleRate));
    for (size_t i = 0; i < in; ++i) clip[i] *= static_cast<float>(i) / in;
    // Runs backwards from the last sample, which gets gain 0. In a clip shorter than both fades
    // together, the overlapping samples are scaled twice.
    for (size_t i = 0; i < out; ++i) clip[n - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace pl::synth
