#pragma once
#include <cstdint>

namespace pairlink::KuvoGame {

// The play modes. The home screen's choice selects a level container; each board also
// carries its own mode, which switches that board's rules.
enum class GameMode : int32_t {
    ClassicEasy = 0,
    ClassicMedium = 1,
    ClassicHard = 2,
    Gravity = 3,
    Explosion = 4,
    TimeChallenge = 5,
    NoMistake = 6,
};

// The mode's name as the log writes it ("Explosion"); the number for a value outside the list.
const char* ToString(GameMode mode);

}  // namespace pairlink::KuvoGame
