/*
 * Finds a mode's container by linear search; the first match wins.
 */
#include "scenes/ModeLevels.h"

namespace pairlink {

const ModeLevels* LevelSet::ForMode(KuvoGame::GameMode mode) const {
    for (auto& m : modes)
        if (m.mode == mode) return &m;
    return nullptr;
}

}  // namespace pairlink
