#pragma once
#include <string>

namespace pairlink {

// The stored level counter of the level trail: preference key "LEVEL", absent means 0.
struct LevelCounter {
    static constexpr const char* kKey = "LEVEL";
    static int Get();
    // The level scene of a level number: "LV" followed by the number in decimal.
    static std::string SceneName(int level) { return "LV" + std::to_string(level); }
};

}  // namespace pairlink
