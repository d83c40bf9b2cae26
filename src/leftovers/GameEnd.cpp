/*
 * Both endings go through LeaveScene, which clears the scene's root objects and then asks the
 * engine for the next one.
 */
#include "leftovers/GameEnd.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace pairlink {

void GameEnd::GameLose() { LeaveScene(*gameObject()->scene(), "GameOver"); }
void GameEnd::GameWin() { LeaveScene(*gameObject()->scene(), "Win"); }

void GameEnd::LeaveScene(pl::Scene& scene, std::string_view next) {
    // This is a copy, so the loop holds even if Destroy changes the scene's own list.
    auto roots = scene.roots();
    for (auto* root : roots) scene.Destroy(root);
    pl::Engine::Current().LoadSceneAsync(next);
}

}  // namespace pairlink
