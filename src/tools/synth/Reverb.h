#pragma once
#include <cstddef>
#include <vector>

namespace pl::synth {

// A small room (parallel combs into series all-passes, the Schroeder way)
// that puts the music in a soft space.
class Reverb {
public:
    Reverb(int sampleRate, float roomSize, float damping);

    float Process(float x);

    // Reverberates a looping clip in place. The room first hears the end of
    // the clip, so the tail of the end rings on into the start and the loop
    // point stays seamless.
    void ApplyToLoop(std::vector<float>& loop, float wet, int sampleRate);

    // Longer than the room takes to fall silent (about a second).
    static constexpr float primeSeconds = 4.0f;

private:
    struct Comb {
        std::vector<float> line;
        size_t pos = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        size_t pos = 0;
    };
    std::vector<Comb> combs;
    std::vector<AllPass> allPasses;
    float feedback, damping;
};

}  // namespace pl::synth
