/*
 * Writes a level's result under keys built from its index; LevelSelectionLogic reads through the
 * same key functions.
 */
#include "storage/Data.h"

#include "platform/prefs/PlayerPrefs.h"
#include "storage/SaveLevel.h"

namespace pairlink {

std::string Data::FinishedKey(int levelIndex) { return "isFinished" + std::to_string(levelIndex); }
std::string Data::StarsKey(int levelIndex) { return "startsCount" + std::to_string(levelIndex); }

void Data::SaveData(int levelIndex, bool isFinished, int starsCount) {
    SaveLevel::SetBool(FinishedKey(levelIndex), isFinished);
    const std::string stars = StarsKey(levelIndex);
    // An equal count is left alone too, while a first result is stored even with 0 stars.
    if (pl::PlayerPrefs::HasKey(stars) && pl::PlayerPrefs::GetInt(stars) >= starsCount) return;
    pl::PlayerPrefs::SetInt(stars, starsCount);
}

}  // namespace pairlink
