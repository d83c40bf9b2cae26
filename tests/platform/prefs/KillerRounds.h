#pragma once
// What prefs_killer writes in each round, shared with the test that checks the store after a
// kill. Round r writes every value below for r; round 0 means "never written".
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace killer {

// The per-mode progress keys the game keeps, for three modes.
inline std::vector<std::string> IntKeys() {
    std::vector<std::string> keys;
    for (const char* mode : {"ClassicEasy", "ClassicMedium", "Explosion"})
        for (const char* suffix : {"Reach", "HighScore", "CurrentScore", "HINT", "SWAP"})
            keys.push_back(std::string(mode) + suffix);
    return keys;
}

// Distinct per key, so a value written under the wrong key would show.
inline int IntValue(size_t keyIndex, int round) { return round * 37 + static_cast<int>(keyIndex); }

// Encoded entries: ValueStoreX for the first two, SaveLevel for the others.
inline std::vector<int> Stars(int round) { return {round % 4, round, round + 1}; }
inline pl::Vec3 Camera(int round) { return {static_cast<float>(round), -0.5f * round, -10}; }
inline std::vector<bool> Unlocked(int round) {
    std::vector<bool> bits(40);
    for (size_t i = 0; i < bits.size(); ++i) bits[i] = (round >> (i % 31)) & 1;
    return bits;
}
inline std::vector<std::string> Names(int round) { return {"LV" + std::to_string(round), "a|b", ""}; }

}  // namespace killer
