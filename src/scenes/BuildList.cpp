#include "scenes/BuildList.h"

#include <string>

#include "game/GameManager.h"
#include "platform/core/Engine.h"
#include "scenes/AdsSetup.h"
#include "scenes/GameOverScene.h"
#include "scenes/HomeScene.h"
#include "scenes/LevelLeftovers.h"
#include "scenes/LevelListScene.h"
#include "scenes/LevelMapScene.h"
#include "scenes/LineEffectTemplate.h"
#include "scenes/ModeContainers.h"
#include "scenes/ModeContainers.h"
#include "scenes/Panels.h"
#include "scenes/PlayScene.h"
#include "scenes/TransitionScenes.h"
#include "scenes/WinScene.h"
#include "screens/LevelCounter.h"
#include "screens/WinControl.h"

namespace pairlink {

void BuildGamePlayScene(pl::Scene& scene) {
    PlaySceneOptions options;
    options.lineEffect = MakeLineEffectTemplate();
    options.bareMenuManager = false;
    options.board.reset();  // the mode containers bring the level boards
    PlayScene play = BuildPlayScene(scene, options);
    AddModeContainers(play.canvas, options.lineEffect);
    BuildPlayScreens(scene);
    AddPlayAdvertising(scene);  // the video offer's watch control shows the rewarded video
}

void RegisterScenes(pl::Engine& engine) {
    engine.AddScene("Home", BuildHomeScene);                                               // 0
    engine.AddScene("SelectLevel", [](pl::Scene& s) { BuildLevelMapScene(s); });          // 1
    engine.AddScene("play", BuildGamePlayScene);                                           // 2
    engine.AddScene("LoadScene", BuildLoadSceneScene);                                     // 3
    // The map's levels follow at once: "LV" + n sits at build position 3 + n, which is how
    // a won level scene names its result (GameControl).
    for (int level = kMapFirstLevel; level < kMapFirstLevel + kMapLevelCount; ++level)
        engine.AddScene(LevelCounter::SceneName(level), [level](pl::Scene& s) {
            BuildLevelScene(s, level);
            AddLevelLeftovers(s);
        });
    engine.AddScene("SceneLoader", BuildSceneLoaderScene);
    engine.AddScene("LoadMenu", BuildLoadMenuScene);
    engine.AddScene("LoadLevel", BuildLoadLevelScene);
    // The level counter runs from 0 (nothing stored) to WinControl's cap, within the map's
    // levels; 0 is a plain level screen off the map.
    static_assert(WinControl::kMaxLevel < kMapFirstLevel + kMapLevelCount);
    engine.AddScene(LevelCounter::SceneName(0), [](pl::Scene& s) { BuildLevelScene(s, 0); });
    engine.AddScene("Win", BuildWinScene);
    engine.AddScene("GameOver", BuildGameOverScene);
    engine.AddScene(GameManager::kLevelListScene, BuildLevelListScene);  // a mode's levels with their stars
}

}  // namespace pairlink
