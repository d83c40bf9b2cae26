#include "platform/core/Random.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace pl {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 gen{0x5eed};
    return gen;
}
}  // namespace

// The generator's output is fixed by the language for a seed; the standard distributions
// are not (each library maps it its own way). Ranges are mapped here, so a seed gives the
// same numbers with any library.
int Random::Range(int bound) {
    if (bound <= 0) return 0;
    const uint64_t n = static_cast<uint64_t>(bound);
    // Outputs at or above the last whole multiple of n would favour small results: draw again.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    uint64_t x;
    do x = Gen()(); while (x >= limit);
    return static_cast<int>(x % n);
}

int Random::Range(int lo, int hi) { return hi <= lo ? lo : lo + Range(hi - lo); }

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    // The top 24 bits give every float step of [0, 1) once.
    const float unit = static_cast<float>(Gen()() >> 40) * (1.0f / 16777216.0f);
    return std::min(hi, lo + unit * (hi - lo));
}

void Random::Seed(uint64_t seed) { Gen().seed(seed); }

void Random::SeedFromEntropy() {
    std::random_device rd;
    Gen().seed((static_cast<uint64_t>(rd()) << 32) ^ rd());
}

}  // namespace pl
