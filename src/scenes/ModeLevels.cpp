#include "scenes/ModeLevels.h"

namespace pairlink {

const ModeLevels* LevelSet::ForMode(int mode) const {
    for (auto& m : modes)
        if (m.mode == mode) return &m;
    return nullptr;
}

}  // namespace pairlink
