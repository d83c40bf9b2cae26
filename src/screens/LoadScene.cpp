/*
 * Turns the stored counter into a scene name when the loading sequence asks.
 */
#include "screens/LoadScene.h"

#include "screens/LevelCounter.h"

namespace pairlink {

std::string LoadScene::SceneToLoad() {
    levelx = LevelCounter::Get();
    return LevelCounter::SceneName(levelx);
}

}  // namespace pairlink
