#pragma once
#include "storage/TypedPrefs.h"

// The typed preference encoder as the level-result writer uses it (Data::SaveData). A class of
// static operations only: not to be confused with the game controller's GameManager::SaveLevel.
class SaveLevel : public TypedPrefs<SaveLevel> {
public:
    SaveLevel() = delete;
};

extern template class TypedPrefs<SaveLevel>;
