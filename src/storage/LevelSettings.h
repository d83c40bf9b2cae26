#pragma once
#include "platform/render/Sprite.h"

namespace pairlink {

// The pictures of one level on the map, chosen by the designer.
struct LevelSettings {
    pl::Sprite LevelUnlocked;  // the level button when it can be played
    pl::Sprite LevelLocked;    // the level button before the previous level is finished
    pl::Sprite OneStar, TwoStars, ThreeStars;  // the stars picture of a finished level
};

}  // namespace pairlink
