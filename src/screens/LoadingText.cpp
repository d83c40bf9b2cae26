/*
 * Keeps the pulse waiting until the map exists and its `text` is set.
 */
#include "screens/LoadingText.h"

#include "storage/LevelSelectionLogic.h"

namespace pairlink {

bool LoadingText::ShouldStart() {
    const LevelSelectionLogic* level = Level.get();
    return level && level->text;
}

}  // namespace pairlink
