#include "board/GameMode.h"

#include <string>

namespace pairlink::KuvoGame {

const char* ToString(GameMode mode) {
    switch (mode) {
        case GameMode::ClassicEasy: return "ClassicEasy";
        case GameMode::ClassicMedium: return "ClassicMedium";
        case GameMode::ClassicHard: return "ClassicHard";
        case GameMode::Gravity: return "Gravity";
        case GameMode::Explosion: return "Explosion";
        case GameMode::TimeChallenge: return "TimeChallenge";
        case GameMode::NoMistake: return "NoMistake";
    }
    // An enumeration value without a name prints as its number, as an enum's name would.
    static thread_local std::string number;
    number = std::to_string(static_cast<int32_t>(mode));
    return number.c_str();
}

}  // namespace pairlink::KuvoGame
