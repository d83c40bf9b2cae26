#pragma once
#include <cstdint>

namespace pl {

// The shared random generator. The platform seeds it from entropy at start-up;
// tests and tools seed it to make a deal repeatable. The game never seeds it.
class Random {
public:
    // Uniform integer in [0, bound); 0 when bound <= 0.
    static int Range(int bound);
    // Uniform integer in [lo, hi).
    static int Range(int lo, int hi);
    // Uniform float in [lo, hi].
    static float Range(float lo, float hi);
    static void Seed(uint64_t seed);
    static void SeedFromEntropy();
};

}  // namespace pl
