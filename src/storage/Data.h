#pragma once
#include <string>

namespace pairlink {

// Writes a level's result for the level map: its finished flag and its best star count.
class Data {
public:
    Data() = delete;

    // The finished flag is always written; the star count only when it beats the stored one,
    // so a replay with fewer stars never lowers the level's best.
    static void SaveData(int levelIndex, bool isFinished, int starsCount);

    // The preference keys of a level's result ("isFinished" / "startsCount" + the index).
    static std::string FinishedKey(int levelIndex);
    static std::string StarsKey(int levelIndex);
};

}  // namespace pairlink
