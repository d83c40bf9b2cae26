/*
 * Starts on a press of button 0 and names the scene from the level counter, read at that moment.
 */
#include "screens/SceneLoader.h"

#include "platform/core/Input.h"
#include "screens/LevelCounter.h"

namespace pairlink {

bool SceneLoader::ShouldStart() { return pl::Input::GetMouseButtonDown(0); }

std::string SceneLoader::SceneToLoad() {
    levelx = LevelCounter::Get();
    return LevelCounter::SceneName(levelx);
}

}  // namespace pairlink
