#include "platform/core/Random.h"

#include <random>

namespace pl {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 gen{0x5eed};
    return gen;
}
}  // namespace

int Random::Range(int bound) {
    if (bound <= 0) return 0;
    return std::uniform_int_distribution<int>(0, bound - 1)(Gen());
}

int Random::Range(int lo, int hi) { return hi <= lo ? lo : lo + Range(hi - lo); }

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(Gen());
}

void Random::Seed(uint64_t seed) { Gen().seed(seed); }

void Random::SeedFromEntropy() {
    std::random_device rd;
    Gen().seed((static_cast<uint64_t>(rd()) << 32) ^ rd());
}

}  // namespace pl
