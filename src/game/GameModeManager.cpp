/*
 * Awake switches the linked containers off and then one on, picked by GlobalValue::gameMode, so a
 * container left active in the scene does not play beside the chosen one.
 */
#include "game/GameModeManager.h"

#include "game/GlobalValue.h"
#include "platform/core/GameObject.h"

namespace pairlink {

void GameModeManager::Awake() {
    for (auto* c : {&_ClassicEasy, &_ClassicMedium, &_ClassicHard, &ArcadeNoMistake, &ArcadeExplosion,
                    &ArcadeTimeChallenge})
        if (pl::GameObject* obj = c->get()) obj->SetActive(false);

    using KuvoGame::GameMode;
    pl::Ref<pl::GameObject>* chosen = &_ClassicEasy;  // also Gravity and any value outside the list
    switch (GlobalValue::gameMode) {
        case GameMode::ClassicMedium: chosen = &_ClassicMedium; break;
        case GameMode::ClassicHard: chosen = &_ClassicHard; break;
        case GameMode::Explosion: chosen = &ArcadeExplosion; break;
        case GameMode::TimeChallenge: chosen = &ArcadeTimeChallenge; break;
        case GameMode::NoMistake: chosen = &ArcadeNoMistake; break;
        default: break;
    }
    // An unset container leaves the scene with none of the six active; no other one steps in.
    if (pl::GameObject* obj = chosen->get()) obj->SetActive(true);
}

}  // namespace pairlink
