#pragma once
#include "platform/core/Handle.h"
#include "platform/render/SpriteRenderer.h"
#include "storage/LevelSettings.h"

namespace pairlink {

// One level of the map: its button, its stars and its state.
struct LevelList {
    // The level button: its world box takes the tap, its position is where the camera goes
    // to show the newest level.
    pl::Ref<pl::SpriteRenderer> LevelObject;
    // The stars picture, on an object of its own that is shown only for a playable level.
    pl::Ref<pl::SpriteRenderer> Stats;
    int LevelIndex = 0;     // in the result keys and in the scene name "LV" + index
    bool unlocked = false;  // designer-set for the first level; otherwise earned on each visit
    bool isFinished = false;
    int starsCount = 0;
    LevelSettings levelSettings;
};

}  // namespace pairlink
